// Die zeichnenden Formate von "analyse" (png, pdf): nur im Zeichenprogramm tessaril-zeichnen,
// damit tessaril-cli ohne QtGui startet.
#pragma once

#include <string>

struct Verteilungsbild;

// Schreibt den Streifen als PNG (pdf false) oder PDF nach ausgabe (atomar). Exit-Status 0 oder 2.
int AnalyseZeichnen(const Verteilungsbild& bild, bool pdf, int breite, const std::string& ausgabe);

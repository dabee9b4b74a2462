// Der Verteilungsstreifen der Fundanalyse: je Zeile ein duenner Strich je Fundvers ueber dem
// durchsuchten Bereich, Buchgrenzen als wechselnde Toenung und senkrechte Linien, Buchnamen oben,
// soweit Platz ist, darueber die Abschnitte der Bibel. Gezeichnet mit QPainter (Fenster, PNG, PDF).
#pragma once

#include "analysis/Fundanalyse.h"

#include <QImage>

#include <cstdint>
#include <string>

class QPainter;

// Masse in Pixeln.
inline constexpr int kStreifenNamen = 150;  // Spalte der Zeilennamen
inline constexpr int kStreifenAbschnitte = 18;           // Abschnittsnamen
inline constexpr int kStreifenKopf = kStreifenAbschnitte + 22;  // Abschnitts- und Buchnamen
inline constexpr int kStreifenZeile = 30;
inline constexpr int kStreifenAbstand = 6;
inline constexpr int kStreifenRand = 6;

int VerteilungHoehe(const Verteilungsbild& d);

// Versindex unter dem Punkt (x, y) des Bildes der Breite breite: der naechste Fundvers der Zeile
// im Umkreis von zwei Pixeln; -1, wenn dort keiner ist. zeile erhaelt die Zeile (-1: keine).
std::int32_t VersAnStelle(const Verteilungsbild& d, int breite, int x, int y, int* zeile = nullptr);

// Zeichnet den Streifen in [0, breite) x [0, VerteilungHoehe).
void VerteilungMalen(QPainter& p, const Verteilungsbild& d, int breite);
QImage VerteilungBild(const Verteilungsbild& d, int breite);

// PNG- bzw. PDF-Daten des Streifens; false, wenn Qt sie nicht erzeugen konnte.
bool VerteilungPng(const Verteilungsbild& d, int breite, std::string& daten);
bool VerteilungPdf(const Verteilungsbild& d, int breite, std::string& daten);

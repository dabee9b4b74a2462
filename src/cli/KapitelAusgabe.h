// Ausgabeformate von "tessaril-cli kapitel": die Memozeilen als UTF8 oder ANSI, das HTML-Dokument,
// die Seitenbilder der Druckversion oder ihr Druck in eine PDF-Datei.
#pragma once

#include <string>
#include <vector>

enum class Kapitelformat { Ut8, Txt, Htm, Bmp, Pdf };

// "ut8", "txt", "htm", "bmp", "pdf"; false bei allem anderen.
bool KapitelformatLesen(const std::string& text, Kapitelformat& f);

// Schreibt das Kapitel. ausgabe leer: Standardausgabe (nur ut8, txt, htm). Bmp schreibt
// 'ausgabe 000.bmp' ... wie "Speichern der Druckversion". Rueckgabe ist der Exit-Status: 1 bei
// Schreibfehlern, 2 ohne noetige Ausgabedatei; Fehler stehen auf der Fehlerausgabe.
// Die Formate bmp und pdf (ausgabe nicht leer). Nur das Zeichenprogramm tessaril-zeichnen
// enthaelt sie; tessaril-cli gibt solche Auftraege an es weiter.
int KapitelZeichnen(Kapitelformat f, const std::vector<std::string>& zeilen, const std::vector<std::string>& formate,
                    const std::string& ausgabe);

int KapitelAusgeben(Kapitelformat f, const std::vector<std::string>& zeilen, const std::vector<std::string>& formate,
                    const std::vector<std::string>& memozeilen, const std::string& ausgabe);

// Haeufigkeitsstatistik der Fundliste je Bereich, Buch und Kapitel (Kern, ohne Fenster).
// Das Statistikfenster zeigt nur, was diese Funktionen liefern; die Druckseiten lesen dieselben
// Raster. Alle Funktionen erwarten, dass AnalyseAuftreten die Treffer zuvor neu gezaehlt hat.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Bibeldaten;

// Zellentexte einer Tabelle des Statistikfensters: [Zeile][Spalte], Zeile 0 ist die Kopfzeile,
// jede Zeile hat 10 Spalten.
using Raster = std::vector<std::vector<std::string>>;

// Ein Abschnitt der Bibel: erstes Buch (0-basiert) und Zahl der Buecher.
struct StatBereich {
  const char* Name;
  int32_t Anfang;
  int32_t Buecher;
};

// Die neun Bereiche in der Reihenfolge der Tabelle ("Bibel", "Altes Testament", ...).
const std::array<StatBereich, 9>& StatistikBereiche();

// Liest die Genauigkeit aus dem Text des Feldes AnzSt: unter 0 gibt 0, ueber 6 gibt 6. Ist der
// Text keine ganze Zahl, gilt ersatz und text wird auf dessen Dezimaltext gesetzt.
int GenauigkeitLesen(std::string& text, int ersatz);

// Relative Haeufigkeit treffer * 100 / verse als Text mit genauigkeit Nachkommastellen, links mit
// Leerzeichen auf genauigkeit + 4 Zeichen aufgefuellt, immer mit Dezimalkomma ("  1,50").
std::string RelativeHaeufigkeit(int32_t treffer, int32_t verse, int genauigkeit);

// Die Bereichstabelle BUeBib: 10 Zeilen (Kopf und neun Bereiche) zu 10 Spalten.
Raster UeberblickRaster(const Bibeldaten& b, int genauigkeit);

// Die Buecherliste BUe: Kopf und eine Zeile je vorhandenem Buch.
Raster BuecherRaster(const Bibeldaten& b, int genauigkeit);

// Die Kapiteltabelle BUe des Buchs buch (1-basiert) fuer die Kapitel von..bis: Kopf, Zeile 1 das
// ganze Buch, dann je Kapitel eine Zeile. Fuer jedes Kapitel ohne Verse erhaelt meldungen (wenn
// gegeben) die Meldung des Statistikfensters; seine relative Haeufigkeit bleibt leer.
Raster KapitelRaster(const Bibeldaten& b, int32_t buch, int32_t von, int32_t bis, int genauigkeit,
                     std::vector<std::string>* meldungen);

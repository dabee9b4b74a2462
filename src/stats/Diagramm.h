// Balkendiagramme neben den Statistiktabellen: ein roter Balken je Tabellenzeile, gelesen aus den
// Zellentexten, damit das Bild immer zur Tabelle daneben passt.
#pragma once

#include "stats/Statistik.h"

#include <QImage>

#include <string>

// Zahl einer Zelle mit Dezimalkomma, Leerzeichen am Rand erlaubt; was keine Zahl ist, gibt 0.
double ZellenWert(const std::string& text);

// Diagramm der Tabelle r in einem Bild von breite x hoehe. Relativ: Spalte 8, Balken fuer die
// Zeilen 1 bis zur letzten; absolut: Spalte 7 ab Zeile 2 (die erste Datenzeile bleibt aussen vor).
QImage StatistikDiagramm(const Raster& r, int breite, int hoehe, bool relativ);

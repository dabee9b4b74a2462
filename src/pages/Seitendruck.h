// Drucken und Speichern der Seiten: der Druck zeichnet jede Seite in der Aufloesung des Geraets in
// sein druckbares Rechteck; gespeichert wird jede Seite als BMP von 840 x 1188 Pixeln.
#pragma once

#include "pages/Seite.h"
#include "text/Dateien.h"

#include <cstdint>
#include <string>
#include <vector>

class QPagedPaintDevice;

// Zeichnet die gewaehlten Seiten (Slots) der Reihe nach, jede auf ein eigenes Blatt und gestreckt
// in das druckbare Rechteck. Ohne Auswahl entsteht kein Druckauftrag. Bei Fehler: Fehlertext.
DateiErgebnis SeitenDrucken(QPagedPaintDevice& geraet, const std::vector<Seite>& seiten,
                            const std::vector<int32_t>& auswahl);

// Schreibt Seite i als BMP unter namen[i] (atomar); endet beim ersten Fehler.
DateiErgebnis SeitenSpeichern(const std::vector<Seite>& seiten, const std::vector<std::string>& namen);

// Was die untere Tabelle des Statistikfensters zeigt: Buecherliste oder die Kapitel eines Buchs,
// bei Buechern mit mehr als 75 Kapiteln in zwei Haelften.
#pragma once

#include "stats/Statistik.h"

#include <cstdint>
#include <string>

struct Bibeldaten;

// Kapitel je Haelfte eines geteilten Buchs.
inline constexpr int32_t kKapitelJeHaelfte = 75;

struct StatAnsicht {
  bool BuecherAngezeigt = false;
  int32_t AngezeigtesBuch = -1;  // 1-basiert in der Kapiteltabelle; 0 bei der Buecherliste
  bool TeilungsModus = false;
  bool ErsteHaelfte = false;  // im TeilungsModus: Kapitel 1..75 werden gezeigt
  int32_t TeilungsBuch = 0;
};

struct Kapitelwahl {
  int32_t Von = 1;
  int32_t Bis = 0;
};

// Hoechste Kapitelnummer des Buchs (1-basiert); bei Luecken groesser als AnzBuchKapitel.
int32_t LetztesKapitel(const Bibeldaten& b, int32_t buch);

// Kapitelbereich fuer die Kapiteltabelle von buch und neuer Teilungszustand. Zeigt die Tabelle
// schon eine Haelfte dieses Buchs, schaltet umschalten auf die andere, sonst bleibt sie.
Kapitelwahl KapitelWaehlen(StatAnsicht& a, const Bibeldaten& b, int32_t buch, bool umschalten);

// Zeile von BUe als Buchnummer: unter 1 wird 1, ueber zeilen - 1 wird zeilen - 1.
int32_t ZeileBegrenzen(int32_t zeile, int32_t zeilen);

// "Überblick über die Bücher der Bibel" oder "Überblick über die Kapitel des Buches " + Name und
// bei geteilten Buechern " Kapitel 1..75" bzw. " Kapitel 76.." + letztes Kapitel. Der Name kommt
// aus Zeile 1 der Kapiteltabelle, das letzte Kapitel aus ihrer Zeilenzahl.
std::string DetailBeschreibung(const StatAnsicht& a, const Raster& detail);

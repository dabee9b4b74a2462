// Unsere deutsche Buchnamentabelle: die 66 Buecher des evangelischen Kanons in kanonischer
// Folge, danach die deuterokanonischen Buecher, jeweils in den fuenf Formen eines
// Bibelverzeichnisses. Kein Name steht in irgendeiner Form fuer zwei verschiedene Buecher.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct BuchEintrag {
  const char* Osis;        // OSIS-Kennung (SWORD)
  int Zefania;             // Buchnummer in Zefania-XML, 0 = keine feste
  const char* Kurz;        // "1Mo"
  const char* KurzMPkt;    // "1.Mo."
  const char* Lang;        // "1. Mose"
  const char* Gehoben;     // "Genesis"
  const char* Weitere;     // weitere uebliche Namen, durch '|' getrennt (nur zum Erkennen)
  bool Deuterokanonisch;
};

// Alle Buecher; Index = Platz in der Reihenfolge des Bibelverzeichnisses.
const std::vector<BuchEintrag>& BuchTabelle();

// Index des Buches oder -1. Der Name darf jede der fuenf Formen, ein weiterer Name oder die
// OSIS-Kennung sein; verglichen wird ohne Gross-/Kleinschreibung, Leerzeichen und Punkte.
int BuchSuchen(std::string_view name);
int BuchNachOsis(std::string_view osis);
int BuchNachZefania(int nummer);

// Vergleichsform eines Buchnamens: klein, ohne Leerzeichen, Punkte, Bindestriche, Unterstriche.
std::string BuchnameNormalisiert(std::string_view name);

// Buecher und Kapitel ueber den Verslisten: Buchnamenformen, Anzahlen und Anfaenge der
// Kapitel und Verse, Woerter und Treffer je Buch und Kapitel.
#pragma once

#include "corpus/Bibeldaten.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Zustand;
class Dialoge;

// Groesste Kapitelnummer, die das Programm annimmt; groessere Zahlen sind Datenfehler.
inline constexpr int32_t kHoechstesKapitel = 1000;

// Die fuenf Formen eines Buchnamens in der Reihenfolge Original, kurz, kurzmPkt, lang, gehoben.
struct BuchnamenFormen {
  std::array<std::string, 5> Form{"Fehler", "Fehler", "Fehler", "Fehler", "Fehler"};
  bool Gefunden = false;
  const std::string& Lang() const { return Form[BnLang]; }
};

// Sucht name in allen fuenf Tabellen (Variante fuer Variante, Buch fuer Buch; der erste Treffer
// gilt). Ohne BuchnamenOK oder ohne Treffer: fuenfmal "Fehler".
BuchnamenFormen BuchnamenVarianten(const Bibeldaten& b, std::string_view name);

// Die Zeilen der Diagnosedateien KapUe1 und KapUe2. Sie werden nicht geschrieben (sie laegen
// neben dem Bibelverzeichnis), sondern nur aufbewahrt; tessaril-cli pruefen --laufzeit zeigt sie.
struct KapitelDiagnose {
  bool Bestimmt = false;  // der Gang ueber die Verse lief
  std::vector<std::string> KapUe1;
  std::vector<std::string> KapUe2;
};

// Baut Buecher und Kapitel aus den Verslisten (AnzBuecher, AnzBuchKapitel, AnzVerse, KapAnfang
// ...). Warnt und laesst alles leer, wenn Verslisten oder Buchnamen nicht gueltig sind.
KapitelDiagnose AnzKapVerserz(Zustand& z, Dialoge& d);

// Zaehlt die Treffer der Fundliste je Vers neu und summiert Woerter und Treffer je Buch und
// Kapitel. Eintraege der Fundliste ohne Vers in den Verslisten werden uebergangen.
void AnalyseAuftreten(Zustand& z);

// Kern der Knoepfe "Wortliste erzeugen", "Wortliste einlesen" und "Wortliste speichern":
// Bereich lesen, Listen berechnen, Dateien lesen und schreiben. Fenster und Kommandozeile
// teilen sich diese Funktionen.
#pragma once

#include "text/Dateien.h"
#include "wordfield/Wortliste.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;

// Liest eine ganze Zahl (Vorzeichen erlaubt, keine Leerzeichen). 0 bei Erfolg, sonst die
// 1-basierte Position des ersten Zeichens, das nicht zur Zahl gehoert (1 bei leerem Text,
// hinter dem Text bei einem Vorzeichen allein, die Ziffer, mit der die Zahl zu gross wird).
int GanzzahlLesen(std::string_view text, std::int32_t& wert);

// Schritte 1 und 2 von "Wortliste erzeugen": die beiden Versnummern als Versindizes.
// Fehler: der Text der Warnung ("Fehler an Position: ..." bzw. "Fehler an Position bis: ...").
struct Versbereich {
  std::int32_t VonIndex = 0;
  std::int32_t BisIndex = 0;
  std::string Fehler;
};
Versbereich VersbereichLesen(std::string_view versNummer, std::string_view versNummerbis);

// Berechnet beide Listen fuer den Bereich (begrenzt wie beschrieben) und legt sie samt
// Anzahlen in b ab. false ohne Bibeltext; dann bleibt alles, wie es war.
bool WortlisteErzeugen(Bibeldaten& b, std::int32_t vonIndex, std::int32_t bisIndex,
                       WortlistenErgebnis& ergebnis, const WortlistenFortschritt& fortschritt = {});

// Liest eine Wortlistendatei ganz (jede Zeile ein Eintrag). berechnet: sortiert und ohne
// byteweise Doppelte; sonst in Dateireihenfolge. Bei Fehler bleibt liste leer.
DateiErgebnis WortlisteEinlesen(const std::string& pfad, std::vector<std::string>& liste, bool berechnet);

// Die Liste, wie das sortierte Listenfeld sie zeigt (eine berechnete ist schon sortiert).
std::vector<std::string> WortlisteFuerAnzeige(const std::vector<std::string>& liste);

// "1234 Wörter" bzw. "56 Hauptwörter" fuer die Zaehlbeschriftung der Wortliste.
std::string WoerterText(std::size_t anzahl, bool hauptwoerter);

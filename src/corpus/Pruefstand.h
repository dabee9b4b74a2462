// Gemerktes Ergebnis von "tessaril-cli pruefen": ruhen alle Dateien eines Bibelverzeichnisses seit
// der letzten vollen Pruefung (gleicher Name, gleiche Groesse, Aenderungs- und Statuszeit, Inode,
// keine hinzu, keine weg), gibt der Befehl dasselbe aus, ohne 18 MB zu lesen. Die abgeleitete
// Datei wird nie blind geglaubt: Kennung, Pruefsumme und jedes Feld werden geprueft; was nicht
// passt, fuehrt zur vollen Pruefung und wird ersetzt.
#pragma once

#include "text/Dateien.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr const char* kPruefstanddatei = ".tessaril-pruefung";

struct Pruefstand {
  std::string Verzeichnis;     // wie angegeben (steht so in der Ausgabe)
  std::string Arbeitsordner;   // dort steht Tessaril.ini
  std::vector<std::pair<std::string, Dateistand>> Dateien;  // nach Name
  std::string Ausgabe;         // Standardausgabe des Befehls
  std::int32_t Status = 0;
  bool operator==(const Pruefstand&) const = default;
};

// Alle gewoehnlichen Dateien des Ordners (ohne die, deren Name mit "." beginnt) mit ihrem Stand,
// nach Name; dazu Tessaril.ini des Arbeitsordners, die das Laden liest. false, wenn sich der Ordner
// nicht lesen laesst.
bool DateienErfassen(const std::string& verzeichnis, const std::string& arbeitsordner,
                     std::vector<std::pair<std::string, Dateistand>>& dateien);

// Ruht jede Datei seit mindestens zwei Sekunden? Eine eben geschriebene Datei kann sich in
// derselben Zeitmarke noch einmal aendern.
bool DateienRuhen(const std::vector<std::pair<std::string, Dateistand>>& dateien);

std::string PruefstandSchreiben(const Pruefstand& p);
// false, wenn der Inhalt nicht genau dem Format entspricht.
bool PruefstandLesen(std::string_view inhalt, Pruefstand& p);

// Gemerkte Vermessungen (Zeilenzahl und Sprungmarken, siehe ZeilenVermessen) der grossen
// Adressdateien eines Bibelverzeichnisses, damit ein Befehl sie nicht jedes Mal ganz liest. Die
// Textdateien bleiben das Bibelverzeichnis: die abgeleitete Datei gilt nur fuer eine Datei, deren
// Stand (Groesse, Aenderungs- und Statuszeit, Inode) genau dem gemerkten gleicht; sonst wird neu
// vermessen und die Datei ersetzt. Was sie nicht lesen kann (kaputt, fremd, zu kurz), verwirft sie.
#pragma once

#include "text/Dateien.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Vermessung {
  std::string Name;  // Dateiname im Bibelverzeichnis
  Dateistand Stand;
  std::uint64_t Jede = 0;                // Abstand der Marken in Zeilen
  std::uint64_t Zeilen = 0;
  std::vector<std::uint64_t> Marken;     // Marken[k]: Anfang von Zeile k * Jede
};

// Name der abgeleiteten Datei im Bibelverzeichnis.
inline constexpr const char* kVermessungsdatei = ".tessaril-vermessung";

// Liest den Inhalt der abgeleiteten Datei; false (und leere Liste), wenn er nicht genau dem
// Format entspricht: Kennung, Pruefsumme, Laengen, Marken aufsteigend innerhalb der Datei, eine
// Marke je angefangene Jede Zeilen.
bool VermessungenLesen(std::string_view inhalt, std::vector<Vermessung>& liste);
std::string VermessungenSchreiben(const std::vector<Vermessung>& liste);

// Die Sprache eines Bibelverzeichnisses: die Datei "Sprache.txt" mit einer Zeile, dem Code nach
// ISO 639-1 ("de", "en"). Der Importer schreibt sie; aeltere Bibelverzeichnisse haben keine und
// gelten als deutsch.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kSprachdatei[] = "Sprache.txt";
inline constexpr char kVorgabesprache[] = "de";

// Macht aus der Sprachangabe einer Quelle einen Code: "de", "de-DE", "GER", "deu", "German" und
// "Deutsch" werden "de"; Codes nach ISO 639-2 werden, soweit es einen gibt, der Code nach
// ISO 639-1, sonst bleiben sie (klein geschrieben). Leer, wenn die Angabe kein Sprachcode ist.
std::string SprachcodeNormalisieren(std::string_view angabe);

// Die Sprache des Bibelverzeichnisses nach Sprache.txt (erste Zeile, wie SprachcodeNormalisieren);
// fehlt die Datei oder sagt sie nichts Brauchbares: "de".
std::string BibelspracheLesen(const std::string& bibelverzeichnis);

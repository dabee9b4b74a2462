// Die Eintraege der Ergebnisliste (SuchErgeb) und der Sprung von einem Eintrag zu seinem Vers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bibeldaten;

// Adresse eines Verses aus seiner ersten Anzeigezeile: AdrBuch + " " + AdrKapitel + "," + AdrVers.
// Ohne gueltige Anzeigezeilen die Adresse aus Originaltext (leer, wenn es den Vers nicht gibt).
std::string VersAdresse(const Bibeldaten& b, std::int32_t versindex);

// Eintraege von SuchErgeb: je Fund die Kopfzeile Adresse + " (" + laufende Nummer + ") " +
// Eintrag der Fundliste, dann die Anzeigezeilen des Verses.
std::vector<std::string> ErgebnislisteZeilen(const Bibeldaten& b, const std::vector<std::string>& fundliste);

// Die Zahl zwischen der ersten "(" und der ersten ")" ab dem zweiten Zeichen danach; -1, wenn
// es keine gibt oder der Text dazwischen keine ganze Zahl ist.
std::int64_t KlammerNummer(const std::string& zeile);

// Sprung von Eintrag index der Ergebnisliste: der Vers der naechsten Kopfzeile darueber (oder
// des Eintrags selbst). Ohne Ziel steht in Meldung der Text fuer den Benutzer.
struct Sprungziel {
  bool Gefunden = false;
  std::int32_t Versindex = -1;
  std::string Meldung;
};
Sprungziel ErgebnisSprungziel(const std::vector<std::string>& eintraege, int index,
                              const std::vector<std::string>& fundliste);

// Von Fund zu Fund: der Eintrag der naechsten (richtung > 0) oder vorigen Kopfzeile vor bzw.
// hinter index, deren Nummer in der Fundliste steht. Von einer Anzeigezeile aus ist die vorige
// Kopfzeile die ihres eigenen Verses. Ohne eine solche Kopfzeile bleibt es bei index.
int NachbarFund(const std::vector<std::string>& eintraege, int index, int richtung, size_t fundzahl);

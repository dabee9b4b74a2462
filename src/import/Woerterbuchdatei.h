// Die Dateien eines komprimierten SWORD-Woerterbuchs (Treiber zLD) unmittelbar gelesen: libsword
// sucht jeden Schluessel im Index Byte fuer Byte und brauchte fuer die Eintraege aller
// Strong-Nummern einer Bibel Sekunden; hier sind es die vier Dateien je einmal ganz.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Die Rohtexte der gesuchten Schluessel (fehlt einer, fehlt er im Ergebnis). basis: Pfad ohne
// Endung (".../strongsgreek/dict" fuer dict.idx, dict.dat, dict.zdx, dict.zdt). Nichts, wenn
// eine Datei fehlt oder nicht dem Format entspricht: dann bleibt der Weg ueber libsword.
std::optional<std::unordered_map<std::string, std::string>> ZldEintraege(
    const std::string& basis, const std::unordered_set<std::string>& schluessel);

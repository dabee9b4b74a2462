// Die eine Woerterbuchordnung des Programms: fuer alle sortierten Listen (Listboxen, Dateien,
// Ausgaben der Kommandozeile).
//
// Zuerst wird ohne Gross-/Kleinschreibung verglichen, Umlaute stehen bei ihren Grundbuchstaben
// (ä = a, ö = o, ü = u, ß = ss); bei Gleichheit entscheidet die Bytefolge. So ist die Ordnung
// total und stabil: nur byteweise gleiche Texte sind gleich.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// <0, wenn a vor b steht; 0, wenn a und b byteweise gleich sind; >0 sonst.
int WoerterbuchVergleich(std::string_view a, std::string_view b);

// Fuer std::sort, std::map, std::lower_bound usw.
struct WoerterbuchKleiner {
  bool operator()(std::string_view a, std::string_view b) const {
    return WoerterbuchVergleich(a, b) < 0;
  }
};

// Der Vergleichsschluessel der ersten Stufe (ohne Schreibweise, Umlaute gefaltet). Zwei Texte
// mit gleichem Schluessel unterscheidet erst die Bytefolge.
std::string WoerterbuchSchluessel(std::string_view text);

// Die ersten acht Bytes des Schluessels als Zahl (das erste Byte oben, kuerzere mit Nullen
// aufgefuellt): ungleiche Zahlen ordnen wie die Texte, gleiche sagen nichts. Zum Sortieren
// grosser Listen ohne einen Schluessel je Eintrag.
std::uint64_t WoerterbuchPraefix(std::string_view text);

// Sortiert die Liste in Woerterbuchordnung (Schluessel werden einmal berechnet).
void WoerterbuchSortieren(std::vector<std::string>& liste);

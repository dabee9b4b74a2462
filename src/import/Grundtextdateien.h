// Die Zeilen von Grundtext.txt und Grundwoerter.txt eines Bibelverzeichnisses aus einem Text mit
// Strong-Nummern: welche Nummern jedes Wort des Verstexts traegt, und was die Woerterbuecher
// zu jeder Nummer sagen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Die Nummern eines Verses, waehrend sein Klartext entsteht: Spannen des Klartexts mit den
// Nummern des <w>, aus dem sie stammen, und Nummern ausserhalb des Verstexts (Psalmtitel, die
// als Ueberschrift wegfallen).
struct VersNummern {
  struct Spanne {
    std::uint32_t Anfang, Ende;   // Bytes des Klartexts, Ende ausgeschlossen
    std::uint32_t Erste, Anzahl;  // in Nummern
  };
  std::vector<Spanne> Spannen;
  std::vector<std::string> Nummern;
  std::vector<std::string> Aussen;
  // Jede Nummer gilt als ausserhalb (Einleitung eines Kapitels: ihr Psalmtitel gehoert zu Vers 1).
  bool AllesAussen = false;
  bool Leer() const { return Spannen.empty() && Aussen.empty(); }
};

// Eine Zeile von Grundtext.txt: je Wort des Texts (Wortregeln der Wortliste) "-" oder seine
// Nummern mit "+" verbunden, durch Leerzeichen getrennt; gibt es Nummern ausserhalb des
// Verstexts, folgen ein Tabulator und sie, durch Leerzeichen getrennt. text darf Zeilenenden
// und mehrfache Leerzeichen enthalten: die Woerter sind dieselben wie im bereinigten Vers.
std::string GrundtextZeile(std::string_view text, const VersNummern& nummern,
                           std::vector<std::uint32_t>& puffer);

// Die Nummern einer Zeile von Grundtext.txt, mit Wiederholungen.
template <class F>
void GrundtextNummern(std::string_view zeile, F&& f) {
  std::size_t p = 0;
  while (p < zeile.size()) {
    const std::size_t e = zeile.find_first_of(" +\t", p);
    const std::string_view n = zeile.substr(p, e == std::string_view::npos ? e : e - p);
    if (!n.empty() && n != "-") f(n);
    if (e == std::string_view::npos) break;
    p = e + 1;
  }
}

// Was eine Zeile von Grundwoerter.txt zu einer Nummer sagt.
struct Grundworteintrag {
  std::string Grundwort;   // erstes <orth> ohne type
  std::string Umschrift;   // erstes <orth type="trans">
  std::string Bedeutung;   // <def> bis zur Liste der KJV-Wiedergaben (":--" bzw. ": -")
  std::string Eintrag;     // der ganze Eintrag als Text, Zeilen durch '\n' getrennt
};

// Liest einen Eintrag der Strong-Woerterbuecher (TEI, wie libsword ihn roh liefert).
Grundworteintrag GrundworteintragLesen(std::string_view tei);

// Nummer und die vier Felder durch Tabulatoren getrennt; im Eintrag stehen Zeilenumbrueche als
// "\n" und ein Rueckstrich als "\\".
std::string GrundwoerterZeile(const std::string& nummer, const Grundworteintrag& eintrag);

// Schlankes Laden fuer die Suche von der Kommandozeile: nur die Dateien, die Suche und
// Ergebnisdatei brauchen (Originaltext, Text mit Adressen, fuer UND/NICHT die Verstexte), mit
// denselben Pruefungen des Textes mit Adressen wie beim Programmstart. Der Text mit Adressen
// bleibt als abgebildete Datei liegen; in Bibeldaten kommen erst nach der Suche die Anzeigezeilen
// der gefundenen Verse. Das volle Laden liest auch Buchnamen, Verslisten und Wortlisten, zaehlt
// Woerter und legt jede Zeile als eigenen Text an; das kostet hier nur Zeit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;
struct Zustand;

class Suchdaten {
 public:
  Suchdaten();
  ~Suchdaten();

  // Bildet Originaltext.txt ab (Zugriff ueber Originalzeilen(); z.Bibel.Originaltext bleibt leer
  // bis AnzeigezeilenEintragen), liest mit verstexte die Verstexte, setzt LetzterVersIndex und
  // TextMitAdressenOK. false mit Fehler(), wenn Originaltext.txt nicht lesbar ist.
  bool Laden(Zustand& z, bool verstexte);
  // Zeilen von Originaltext fuer die ODER-Suche, ohne sie zu kopieren.
  std::string_view Originalzeile(std::int32_t v) const;
  const std::string& Fehler() const { return fehler_; }

  // Traegt die Originalzeilen, Adressen und Anzeigezeilen der Verse der Fundliste in b ein (die
  // Anzeigezeilen neu nummeriert, nur die gebrauchten).
  void AnzeigezeilenEintragen(Bibeldaten& b, const std::vector<std::string>& fundliste) const;

 private:
  struct Datei;
  std::unique_ptr<Datei> original_;
  std::array<std::unique_ptr<Datei>, 6> adressen_;
  std::string fehler_;
};

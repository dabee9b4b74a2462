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

  // Fuellt z.Bibel.Originaltext (und mit verstexte die Verstexte) aus z.Bibelverzeichnis und
  // setzt TextMitAdressenOK. false mit Fehler(), wenn Originaltext.txt nicht lesbar ist.
  bool Laden(Zustand& z, bool verstexte);
  const std::string& Fehler() const { return fehler_; }

  // Traegt die Adressen und Anzeigezeilen der Verse der Fundliste in b ein (die Anzeigezeilen
  // neu nummeriert, nur die gebrauchten).
  void AnzeigezeilenEintragen(Bibeldaten& b, const std::vector<std::string>& fundliste) const;

 private:
  struct Datei;
  std::array<std::unique_ptr<Datei>, 6> adressen_;
  std::string fehler_;
};

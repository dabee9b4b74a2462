// Schlankes Laden fuer die Suche von der Kommandozeile: nur die Dateien, die Suche und
// Ergebnisdatei brauchen (Originaltext, Text mit Adressen, fuer UND/NICHT die Verstexte), mit
// denselben Pruefungen des Textes mit Adressen wie beim Programmstart. Das volle Laden liest auch
// Buchnamen, Verslisten und Wortlisten und zaehlt Woerter; das kostet hier nur Zeit.
#pragma once

#include "search/Export.h"
#include "search/Suche.h"
#include "text/Zeilenliste.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Zustand;

// Das ODER-Wortfeld schon beim Lesen pruefen: Originaltext und Anzeigetexte mit ihren Adressen
// (fast alle Daten) bleiben dann nicht im Speicher; von ihnen werden nur die Zeilen der Funde
// nachgelesen.
struct Stromsuche {
  const std::vector<std::string>* Wortfeld = nullptr;
  Suchmodus Modus;
  Vorabsuche Ergebnis;  // nach SuchdatenLaden
  // Die ersten kVermessen Adressdateien (Text, Buch, Vers, Kapitel) werden nur vermessen: die
  // Position jeder kSprungweite-ten Zeile, fuer das Nachlesen.
  static constexpr std::size_t kVermessen = 4;
  static constexpr std::size_t kSprungweite = 64;
  std::array<std::vector<std::uint64_t>, kVermessen> Sprungmarken;
  std::array<std::size_t, kVermessen> Zeilen{};
};

// Fuellt z.Bibel (Originaltext, LetzterVersIndex, Text mit Adressen und TextMitAdressenOK, mit
// verstexte auch VerslisteS[VsText]). false mit dem Fehlertext, wenn Originaltext.txt nicht
// lesbar ist. Mit strom bleiben Originaltext, AdrText, AdrBuch, AdrVers und AdrKapitel leer; das
// Suchergebnis steht in strom->Ergebnis, die Zeilenzahlen in strom->Zeilen.
bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler, Stromsuche* strom = nullptr);

// Die nachgelesenen Anzeigezeilen und Adressen der Funde: bei wenigen Funden dicht nummeriert (nur
// diese Zeilen), bei vielen die ganzen Dateien.
struct Fundtexte {
  std::array<Zeilenliste, Stromsuche::kVermessen> Listen;  // Text, Buch, Vers, Kapitel
  struct Vers {
    std::int32_t Index;
    std::size_t Von, Bis;  // erste und letzte Zeile in Listen
  };
  std::vector<Vers> Verse;  // nach Index
  // Adresse und Anzeigezeilen wie aus den vollen Listen; leer fuer einen Vers ohne Fund.
  Fundanzeige Anzeige(std::int32_t versindex) const;
  // Der Eintrag von versindex in Verse; nullptr fuer einen Vers ohne Fund.
  const Vers* Finden(std::int32_t versindex) const;
};

// Fuer "Und" im Umkreis: liest Buch (VerslisteS[VsBuch]) und Kapitel (VerslisteI[ViKapitel]) jedes
// Verses nach. false mit dem Fehlertext, wenn eine der Dateien nicht lesbar ist.
bool KapitelzuordnungLaden(Zustand& z, std::string& fehler);

// Bei vielen Funden: Anzeigezeilen und Adressen ganz lesen, auf einem eigenen Faden, waehrend der
// Befehl die Fundliste baut. Beginnen nach SuchdatenLaden, wenn das ODER-Wortfeld mindestens ein
// Drittel der Verse fand; AnzeigezeilenNachladen nimmt das Ergebnis.
class GanzeAnzeigetexte {
 public:
  GanzeAnzeigetexte();
  ~GanzeAnzeigetexte();
  GanzeAnzeigetexte(const GanzeAnzeigetexte&) = delete;
  GanzeAnzeigetexte& operator=(const GanzeAnzeigetexte&) = delete;
  void Beginnen(const std::string& bibelverzeichnis);
  bool Begonnen() const;
  // Wartet auf das Lesen; eine nicht lesbare Datei ergibt eine leere Liste. Wirft std::bad_alloc,
  // wenn der Speicher nicht reichte.
  std::array<Zeilenliste, Stromsuche::kVermessen> Nehmen();

 private:
  struct Innen;
  std::unique_ptr<Innen> innen_;
};

// Nach SuchdatenLaden mit strom: liest Anzeigezeilen und Adressen der Verse in z.Fundliste nach.
// Hat sich eine Datei inzwischen geaendert, bleiben fehlende Zeilen leer.
Fundtexte AnzeigezeilenNachladen(const Zustand& z, const Stromsuche& strom, GanzeAnzeigetexte* ganz = nullptr);

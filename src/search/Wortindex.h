// Wortindex: die Verse jedes Wortes im Verstext (VerslisteS[VsText]), nach denselben Wortregeln
// wie die Suche nach ganzen Woertern. Einmal je Bibel gebaut; danach findet UND und NICHT die
// Verse eines Wortfeldes, ohne einen Vers zu lesen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;

class Wortindex {
 public:
  // Aus b.VerslisteS[VsText]; mit vollstaendiger Kapitelzuordnung (Buch und Kapitel jedes Verses)
  // merkt er sich auch die Kapitelanfaenge fuer "Und" im Umkreis.
  explicit Wortindex(const Bibeldaten& b);

  // Zahl der Verse, fuer die der Index gebaut ist.
  std::size_t Verse() const { return verse_; }
  // Ein Bit je Vers (Bit v%64 von Wort v/64): gesetzt, wenn der Vers ein Wort des Feldes enthaelt,
  // genau wie Wortfeldsuche::Passt mit ganzen Woertern.
  std::vector<std::uint64_t> Treffer(const std::vector<std::string>& wortfeld) const;
  // Setzt in treffer auch jeden Vers, der hoechstens umkreis Verse von einem gesetzten im selben
  // Kapitel steht. false (treffer unveraendert), wenn der Index keine Kapitelanfaenge kennt.
  bool UmkreisErweitern(std::vector<std::uint64_t>& treffer, std::int32_t umkreis) const;

 private:
  std::int64_t Nummer(std::string_view wort) const;  // -1: kommt nicht vor
  std::size_t verse_ = 0;
  std::string woerter_;                 // alle Woerter hintereinander
  std::vector<std::uint32_t> wortende_; // Wort i: [wortende_[i], wortende_[i+1])
  std::vector<std::uint64_t> kennungen_;
  std::vector<std::uint32_t> tabelle_;  // Wortnummer + 1, 0 frei
  std::uint64_t maske_ = 0;
  std::vector<std::uint32_t> listenanfang_;  // Verse von Wort i: [listenanfang_[i], listenanfang_[i+1])
  std::vector<std::int32_t> versliste_;
  std::vector<std::uint64_t> kapitelanfang_;  // Bit v: Vers v beginnt ein Kapitel; leer: unbekannt
};

// Dialoge, die nichts zeigen und nichts aufzeichnen: fuer Benchmarks, in denen Meldungen nicht
// interessieren. Fragen gelten als "Nein", Dialoge als abgebrochen.
#pragma once

#include "app/Dialoge.h"

class StilleDialoge : public Dialoge {
 public:
  void Meldung(MeldungsArt, const std::string&) override {}
  bool Frage(const std::string&) override { return false; }
  Antwort FrageMitAbbruch(const std::string&) override { return Antwort::Nein; }
  std::optional<DateiAuswahl> DateiOeffnen(const DateiDialog&) override { return std::nullopt; }
  std::optional<DateiAuswahl> DateiSpeichern(const DateiDialog&) override { return std::nullopt; }
  std::optional<std::string> OrdnerWaehlen(const std::string&, const std::string&) override { return std::nullopt; }
  bool DruckerWaehlen(QPrinter&, const std::string&) override { return false; }
};

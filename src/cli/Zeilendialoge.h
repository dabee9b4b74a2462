// Dialoge der Kommandozeile: jede Meldung als eine Zeile (Zeilenumbrueche darin werden zu
// " / "); Fragen gelten als "Nein", Datei- und Druckdialoge als abgebrochen.
#pragma once

#include "app/Dialoge.h"

#include <ostream>
#include <string>

class Zeilendialoge : public Dialoge {
 public:
  Zeilendialoge(std::ostream& aus, std::string vorsatz) : aus_(aus), vorsatz_(std::move(vorsatz)) {}

  void Meldung(MeldungsArt, const std::string& text) override {
    std::string zeile;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\r' || c == '\n') {
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        zeile += " / ";
      } else {
        zeile += c;
      }
    }
    aus_ << vorsatz_ << zeile << "\n";
  }
  bool Frage(const std::string& text) override {
    Meldung(MeldungsArt::Bestaetigung, text);
    return false;
  }
  Antwort FrageMitAbbruch(const std::string& text) override {
    Meldung(MeldungsArt::Bestaetigung, text);
    return Antwort::Nein;
  }
  std::optional<DateiAuswahl> DateiOeffnen(const DateiDialog&) override { return std::nullopt; }
  std::optional<DateiAuswahl> DateiSpeichern(const DateiDialog&) override { return std::nullopt; }
  std::optional<std::string> OrdnerWaehlen(const std::string&, const std::string&) override { return std::nullopt; }
  bool DruckerWaehlen(QPrinter&, const std::string&) override { return false; }

 private:
  std::ostream& aus_;
  std::string vorsatz_;
};

// Beim Laden: Warnungen und Fehler auf die Fehlerausgabe, schlichte Hinweise (der Rechtetext,
// fehlender Text mit Adressen, den die Suche selbst meldet) nicht.
class Ladedialoge : public Zeilendialoge {
 public:
  using Zeilendialoge::Zeilendialoge;
  void Meldung(MeldungsArt art, const std::string& text) override {
    if (art != MeldungsArt::Einfach) Zeilendialoge::Meldung(art, text);
  }
};


// Alle Meldungen und Dialoge laufen ueber diese Schnittstelle: das Programm nutzt die
// Qt-Umsetzung, Tests eine gescriptete, die jede Meldung aufzeichnet.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPrinter;

enum class MeldungsArt {
  Einfach,       // schlichte Meldung mit OK
  Information,   // Informationsmeldung mit OK
  Warnung,       // Warnung mit OK
  Bestaetigung,  // Bestaetigungsart, nur OK
  Fehler,        // Fehlerbericht der Plattform (Dateifehler u. ae.)
};

// Antwort auf eine Frage mit drei Schaltern.
enum class Antwort { Ja, Nein, Abbrechen };

struct DateiDialog {
  std::string Titel;
  std::string Startordner;
  std::string Dateiname;  // Vorschlag
  // Filter als Paare (Beschreibung, Muster wie "*.txt"); FilterIndex zaehlt ab 1.
  std::vector<std::pair<std::string, std::string>> Filter;
  int FilterIndex = 1;
  std::string Standarderweiterung;  // ohne Punkt, z. B. "txt"
};

struct DateiAuswahl {
  std::string Pfad;
  int FilterIndex = 1;
};

class Dialoge {
 public:
  virtual ~Dialoge() = default;

  virtual void Meldung(MeldungsArt art, const std::string& text) = 0;
  // Ja/Nein-Frage; true fuer Ja.
  virtual bool Frage(const std::string& text) = 0;
  // Ja/Nein/Abbrechen-Frage; Abbrechen (auch Schliessen der Meldung) heisst: zurueck, nichts tun.
  virtual Antwort FrageMitAbbruch(const std::string& text) = 0;
  virtual std::optional<DateiAuswahl> DateiOeffnen(const DateiDialog& d) = 0;
  virtual std::optional<DateiAuswahl> DateiSpeichern(const DateiDialog& d) = 0;
  virtual std::optional<std::string> OrdnerWaehlen(const std::string& titel,
                                                   const std::string& startordner) = 0;
  // Druckerauswahl mit dem Titel des Druckdialogs; false bei Abbruch.
  virtual bool DruckerWaehlen(QPrinter& drucker, const std::string& titel) = 0;
  // Vorschlag fuer "Drucken in eine Datei" beim naechsten DruckerWaehlen (voller Pfad; leer:
  // keiner). DruckerWaehlen verbraucht ihn.
  std::string Druckdateivorschlag;

  void Zeige(const std::string& text) { Meldung(MeldungsArt::Einfach, text); }
  void Fehlerbericht(const std::string& text) { Meldung(MeldungsArt::Fehler, text); }
};

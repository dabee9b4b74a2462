// Gescriptete Dialoge fuer Tests: zeichnet jede Meldung (Art und Text) und jeden
// Dialogaufruf auf und beantwortet Dialoge aus Warteschlangen.
#pragma once

#include "app/Dialoge.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Aufzeichnung {
  MeldungsArt Art;
  std::string Text;
};

struct Dialogaufruf {
  std::string Art;  // "oeffnen", "speichern", "ordner", "drucker"
  DateiDialog Dialog;  // bei "ordner" und "drucker": Titel (und Startordner)
};

class SkriptDialoge : public Dialoge {
 public:
  void Meldung(MeldungsArt art, const std::string& text) override;
  bool Frage(const std::string& text) override;
  Antwort FrageMitAbbruch(const std::string& text) override;
  std::optional<DateiAuswahl> DateiOeffnen(const DateiDialog& d) override;
  std::optional<DateiAuswahl> DateiSpeichern(const DateiDialog& d) override;
  std::optional<std::string> OrdnerWaehlen(const std::string& titel,
                                           const std::string& startordner) override;
  bool DruckerWaehlen(QPrinter& drucker, const std::string& titel) override;

  // Wird vor jedem Datei- und Ordnerdialog gerufen, z. B. um das Verlassen des Fensters
  // nachzustellen, das ein echter Dialog ausloest.
  std::function<void()> VorDialog;

  // Antworten; eine leere Schlange heisst: Nein bzw. Abbruch.
  std::deque<bool> Antworten;
  // Fuer Fragen mit Abbrechen; ist die Schlange leer, gilt die naechste aus Antworten (Ja/Nein).
  std::deque<Antwort> Wahlen;
  std::deque<std::optional<DateiAuswahl>> Dateien;
  std::deque<std::optional<std::string>> Ordner;
  std::deque<bool> Drucker;
  // Bei bestaetigtem Druckdialog: druckt in diese PDF-Datei (leer: Drucker bleibt, wie er ist).
  std::deque<std::string> DruckDateien;

  std::vector<Aufzeichnung> Meldungen;  // Fragen stehen hier mit Art Bestaetigung und "?" davor
  std::vector<Dialogaufruf> Aufrufe;

  // Bequemlichkeiten fuer Tests
  std::vector<std::string> Texte() const;
  std::string LetzterText() const;
  void Leeren();
};

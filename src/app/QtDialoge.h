// Qt-Umsetzung der Dialoge-Schnittstelle.
#pragma once

#include "app/Dialoge.h"

// Lets code that takes a Dialoge reference, such as AnmerkungenSpeichern, open real Qt dialogs
// without knowing Qt types; those callers take an empty optional from the file dialogs as "nothing
// chosen".
class QWidget;

class QtDialoge : public Dialoge {
 public:
  void Meldung(MeldungsArt art, const std::string& text) override;
  bool Frage(const std::string& text) override;
  Antwort FrageMitAbbruch(const std::string& text) override;
  std::optional<DateiAuswahl> DateiOeffnen(const DateiDialog& d) override;
  std::optional<DateiAuswahl> DateiSpeichern(const DateiDialog& d) override;
  std::optional<std::string> OrdnerWaehlen(const std::string& titel,
                                           const std::string& startordner) override;
  bool DruckerWaehlen(QPrinter& drucker, const std::string& titel) override;
};

/*
 * Plays the user in tests, which fill the public queues beforehand. A dialog call first records
 * itself and then takes its answer from the front of the matching queue, so answers must be queued
 * in the order in which the tested code asks. Open and save dialogs share the queue Dateien.
 */
#include "support/SkriptDialoge.h"

#include <QPrinter>

void SkriptDialoge::Meldung(MeldungsArt art, const std::string& text) {
  Meldungen.push_back({art, text});
}

bool SkriptDialoge::Frage(const std::string& text) {
  Meldungen.push_back({MeldungsArt::Bestaetigung, "?" + text});
  if (Antworten.empty()) return false;
  bool a = Antworten.front();
  Antworten.pop_front();
  return a;
}

Antwort SkriptDialoge::FrageMitAbbruch(const std::string& text) {
  // Delegating before anything is recorded keeps the question from appearing twice in Meldungen,
  // since Frage records it itself.
  if (Wahlen.empty()) return Frage(text) ? Antwort::Ja : Antwort::Nein;
  Meldungen.push_back({MeldungsArt::Bestaetigung, "?" + text});
  const Antwort a = Wahlen.front();
  Wahlen.pop_front();
  return a;
}

std::optional<DateiAuswahl> SkriptDialoge::DateiOeffnen(const DateiDialog& d) {
  // The hook runs before the queue is checked, so it can still supply the answer to this very
  // dialog.
  if (VorDialog) VorDialog();
  Aufrufe.push_back({"oeffnen", d});
  // A queued nullopt also cancels, which allows a cancel between two answered dialogs.
  if (Dateien.empty()) return std::nullopt;
  auto a = Dateien.front();
  Dateien.pop_front();
  return a;
}

std::optional<DateiAuswahl> SkriptDialoge::DateiSpeichern(const DateiDialog& d) {
  if (VorDialog) VorDialog();
  Aufrufe.push_back({"speichern", d});
  if (Dateien.empty()) return std::nullopt;
  auto a = Dateien.front();
  Dateien.pop_front();
  return a;
}

std::optional<std::string> SkriptDialoge::OrdnerWaehlen(const std::string& titel,
                                                        const std::string& startordner) {
  DateiDialog d;
  d.Titel = titel;
  d.Startordner = startordner;
  if (VorDialog) VorDialog();
  Aufrufe.push_back({"ordner", d});
  if (Ordner.empty()) return std::nullopt;
  auto a = Ordner.front();
  Ordner.pop_front();
  return a;
}

bool SkriptDialoge::DruckerWaehlen(QPrinter& drucker, const std::string& titel) {
  DateiDialog d;
  d.Titel = titel;
  d.Dateiname = Druckdateivorschlag;
  // The suggestion counts for one call only; left in place, it would show up in the record of the
  // next print dialog.
  Druckdateivorschlag.clear();
  Aufrufe.push_back({"drucker", d});
  if (Drucker.empty()) return false;
  bool a = Drucker.front();
  Drucker.pop_front();
  // A declined dialog uses up no file: with Drucker {false, true} and one entry in DruckDateien,
  // the second call gets that file.
  if (a && !DruckDateien.empty()) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(DruckDateien.front()));
    DruckDateien.pop_front();
  }
  return a;
}

std::vector<std::string> SkriptDialoge::Texte() const {
  std::vector<std::string> t;
  for (const auto& m : Meldungen) t.push_back(m.Text);
  return t;
}

std::string SkriptDialoge::LetzterText() const { return Meldungen.empty() ? std::string() : Meldungen.back().Text; }

// Drops only the records; queued answers stay and serve the next dialogs.
void SkriptDialoge::Leeren() {
  Meldungen.clear();
  Aufrufe.clear();
}

/*
 * Puts messages, yes/no questions and the choice of files, folders and printers to the user
 * through Qt's modal dialogs. Each takes the active window as its parent and blocks until it is
 * answered. For files, the filter list becomes one Qt filter string, and the entry Qt reports back
 * is turned into a number again, counted from 1. A cancelled file or folder dialog gives nullopt,
 * a cancelled printer dialog false.
 */
#include "app/QtDialoge.h"

#include "app/Steuerelemente.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* Eltern() { return QApplication::activeWindow(); }

// Zeilenumbrueche der Meldungen sind CR; Qt zeigt LF.
QString Meldungstext(const std::string& text) {
  QString t = Q(text);
  // The pairs go first: replacing single CRs first would turn each CR LF into two line breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

// The entry "Text" with "*.txt;*.asc" becomes "Text (*.txt *.asc)", since Qt reads the patterns
// from the parentheses, separated by spaces. A name that already has a parenthesis is taken
// unchanged.
QString FilterText(const DateiDialog& d, QString* gewaehlt) {
  QStringList teile;
  for (size_t i = 0; i < d.Filter.size(); ++i) {
    QString muster = Q(d.Filter[i].second);
    muster.replace(QChar(';'), QChar(' '));
    QString eintrag = Q(d.Filter[i].first);
    if (!eintrag.contains(QChar('('))) eintrag += QStringLiteral(" (") + muster + QStringLiteral(")");
    teile << eintrag;
    // FilterIndex counts from 1; if it matches no entry, gewaehlt stays empty and nothing is
    // preselected.
    if (static_cast<int>(i) + 1 == d.FilterIndex) *gewaehlt = eintrag;
  }
  return teile.join(QStringLiteral(";;"));
}

// Builds the same string again and looks up the chosen entry, so the texts must match exactly. The
// second entry gives 2; an unknown one keeps the preset number.
int FilterIndex(const DateiDialog& d, const QString& gewaehlt) {
  QString dummy;
  QStringList teile = FilterText(d, &dummy).split(QStringLiteral(";;"));
  int i = static_cast<int>(teile.indexOf(gewaehlt));
  return i < 0 ? d.FilterIndex : i + 1;
}

QString Startpfad(const DateiDialog& d) {
  if (d.Dateiname.empty()) return Q(d.Startordner);
  // Ein Vorschlag mit Pfad (etwa neben der eben gewaehlten Datei) gilt, wie er ist.
  if (d.Dateiname.front() == '/') return Q(d.Dateiname);
  // Folder "/home/texte" and name "liste.txt" give "/home/texte/liste.txt"; without a name the
  // dialog just opens in the folder.
  return Q(d.Startordner) + QStringLiteral("/") + Q(d.Dateiname);
}

}  // namespace

void QtDialoge::Meldung(MeldungsArt art, const std::string& text) {
  const QString titel = QStringLiteral("Tessaril");
  const QString t = Meldungstext(text);
  switch (art) {
    case MeldungsArt::Einfach: {
      QMessageBox box(QMessageBox::NoIcon, titel, t, QMessageBox::Ok, Eltern());
      box.exec();
      break;
    }
    case MeldungsArt::Information: QMessageBox::information(Eltern(), titel, t); break;
    case MeldungsArt::Warnung: QMessageBox::warning(Eltern(), titel, t); break;
    // Built by hand because QMessageBox::question offers Yes and No by default, while here there
    // is only something to acknowledge.
    case MeldungsArt::Bestaetigung: {
      QMessageBox box(QMessageBox::Question, titel, t, QMessageBox::Ok, Eltern());
      box.exec();
      break;
    }
    case MeldungsArt::Fehler: QMessageBox::critical(Eltern(), titel, t); break;
  }
}

// Only Yes gives true; closing the box with Esc counts as No.
bool QtDialoge::Frage(const std::string& text) {
  return QMessageBox::question(Eltern(), QStringLiteral("Tessaril"), Meldungstext(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Antwort QtDialoge::FrageMitAbbruch(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Tessaril"), Meldungstext(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Eltern());
  box.setDefaultButton(QMessageBox::Yes);
  // Esc and the window's close button act as Cancel, so leaving the box is not taken for a No.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    default: return Antwort::Abbrechen;
  }
}

std::optional<DateiAuswahl> QtDialoge::DateiOeffnen(const DateiDialog& d) {
  QString gewaehlt;
  QString filter = FilterText(d, &gewaehlt);
  // gewaehlt works both ways: it goes in as the preselected filter and comes back as the one the
  // user left set.
  QString pfad = QFileDialog::getOpenFileName(Eltern(), Q(d.Titel), Startpfad(d), filter, &gewaehlt);
  if (pfad.isEmpty()) return std::nullopt;
  return DateiAuswahl{S(pfad), FilterIndex(d, gewaehlt)};
}

// Choosing an existing file raises no question here, as the name may still get its extension
// afterwards.
std::optional<DateiAuswahl> QtDialoge::DateiSpeichern(const DateiDialog& d) {
  QString gewaehlt;
  QString filter = FilterText(d, &gewaehlt);
  // Die Erweiterung haengt das Programm selbst an; der Dialog soll nichts ergaenzen.
  QString pfad = QFileDialog::getSaveFileName(Eltern(), Q(d.Titel), Startpfad(d), filter, &gewaehlt,
                                              QFileDialog::DontConfirmOverwrite);
  if (pfad.isEmpty()) return std::nullopt;
  return DateiAuswahl{S(pfad), FilterIndex(d, gewaehlt)};
}

std::optional<std::string> QtDialoge::OrdnerWaehlen(const std::string& titel,
                                                    const std::string& startordner) {
  QString pfad = QFileDialog::getExistingDirectory(Eltern(), Q(titel), Q(startordner));
  if (pfad.isEmpty()) return std::nullopt;
  return S(pfad);
}

bool QtDialoge::DruckerWaehlen(QPrinter& drucker, const std::string& titel) {
  const QString vorschlag = Q(Druckdateivorschlag);
  // The suggestion holds for one call only, even a cancelled one; the next print job must set its
  // own.
  Druckdateivorschlag.clear();
  // Der Name ohne Ordner und ".pdf" ist auch der Name des Druckauftrags.
  if (!vorschlag.isEmpty()) drucker.setDocName(QFileInfo(vorschlag).completeBaseName());
  // If this dialog has no "filename" field, the suggested path is not used and only the job name
  // remains.
  QPrintDialog dialog(&drucker, Eltern());
  if (!titel.empty()) dialog.setWindowTitle(Q(titel));
  // Qt schlaegt sonst den Heimatordner und "print.pdf" vor. Das Dateifeld setzen statt
  // setOutputFileName: das waehlte schon die PDF-Ausgabe statt des Druckers.
  if (!vorschlag.isEmpty())
    if (auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) feld->setText(vorschlag);
  return dialog.exec() == QDialog::Accepted;
}

#include "cli/KapitelAusgabe.h"

#include "chapter/Druckversion.h"
#include "chapter/Kapitelexport.h"
#include "cli/Zeilenausgabe.h"
#include "text/Dateien.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Nur die zeichnenden Formate brauchen Schriften und damit eine QGuiApplication, immer ohne
// Bildschirm; alle anderen Befehle starten ohne Qt-Anwendung.
std::unique_ptr<QGuiApplication> Zeichenanwendung() {
  if (QCoreApplication::instance()) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tessaril-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

bool KapitelformatLesen(const std::string& text, Kapitelformat& f) {
  if (text == "ut8") f = Kapitelformat::Ut8;
  else if (text == "txt") f = Kapitelformat::Txt;
  else if (text == "htm") f = Kapitelformat::Htm;
  else if (text == "bmp") f = Kapitelformat::Bmp;
  else if (text == "pdf") f = Kapitelformat::Pdf;
  else return false;
  return true;
}

int KapitelAusgeben(Kapitelformat f, const std::vector<std::string>& zeilen, const std::vector<std::string>& formate,
                    const std::vector<std::string>& memozeilen, const std::string& ausgabe) {
  switch (f) {
    // Ein Schreibfehler gibt 1 wie die uebrigen Fehler des Befehls.
    case Kapitelformat::Ut8: return ZeilenAusgeben(KapitelTextZeilen(memozeilen, false), ausgabe) == 0 ? 0 : 1;
    case Kapitelformat::Txt: return ZeilenAusgeben(KapitelTextZeilen(memozeilen, true), ausgabe) == 0 ? 0 : 1;
    case Kapitelformat::Htm: return ZeilenAusgeben(KapitelHtmlZeilen(zeilen, formate), ausgabe) == 0 ? 0 : 1;
    case Kapitelformat::Bmp:
    case Kapitelformat::Pdf: break;
  }
  if (ausgabe.empty()) {
    std::cerr << "Für bmp und pdf ist mit -o eine Ausgabedatei anzugeben.\n";
    return 2;
  }
  const std::unique_ptr<QGuiApplication> app = Zeichenanwendung();
  Druckversion dv;
  dv.Rendern(zeilen, formate);
  if (f == Kapitelformat::Bmp) {
    if (DateiErgebnis e = SeitenbilderSchreiben(dv, ausgabe); !e) {
      std::cerr << e.Fehler << "\n";
      return 1;
    }
    return 0;
  }
  // Erst vollstaendig unter einem Hilfsnamen drucken, dann ersetzen: nie ein halbes PDF.
  const std::string hilfsname = ausgabe + ".tmp-druck";
  bool ok = false;
  {
    QPdfWriter pdf(QString::fromStdString(hilfsname));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QStringLiteral("Ausdruck des angezeigten Bibeltextes"));
    ok = dv.Drucken(pdf);
  }
  if (!ok) {
    DateiLoeschen(hilfsname);
    std::cerr << "Die Druckversion konnte nicht in " << ausgabe << " gedruckt werden.\n";
    return 1;
  }
  if (DateiErgebnis e = DateiUmbenennen(hilfsname, ausgabe); !e) {
    DateiLoeschen(hilfsname);
    std::cerr << e.Fehler << "\n";
    return 1;
  }
  return 0;
}

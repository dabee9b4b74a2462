#include "app/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

bool DeutschEinrichten(QCoreApplication& app) {
  const QLocale deutsch(QLocale::German, QLocale::Germany);
  QLocale::setDefault(deutsch);
  auto* uebersetzung = new QTranslator(&app);
  if (!uebersetzung->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  QCoreApplication::installTranslator(uebersetzung);
  return true;
}

std::string DeutscheUmgebung() {
  // So stuende die C-Bibliothek nach dem Start von Qt; Zahlen in Dateien haengen an ihr.
  const char* c = std::setlocale(LC_ALL, "");
  std::string gespeichert = c ? c : "C";
  // Der Name genuegt Qt, auch wenn die C-Bibliothek das Gebietsschema nicht kennt.
  qputenv("LC_ALL", QByteArrayLiteral("de_DE.UTF-8"));
  return gespeichert;
}

void GebietsschemaDerCBibliothek(const std::string& gespeichert) { std::setlocale(LC_ALL, gespeichert.c_str()); }

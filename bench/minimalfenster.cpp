// Vergleichsmass fuer die Startzeit: ein schlichtes Qt-Programm, das die Wortliste eines
// Bibelverzeichnisses in eine Listenansicht liest (ein Eintrag je Zeile) und das Fenster zeigt.
//   minimalfenster BIBELVERZEICHNIS
// Mit TESSARIL_STARTMESSUNG=1 endet es am selben Messpunkt wie tessaril.
#include "app/Startmessung.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QListWidget liste;
  QFile datei(QString::fromLocal8Bit(argc > 1 ? argv[1] : ".") + QStringLiteral("/Wortliste.txt"));
  if (datei.open(QIODevice::ReadOnly)) {
    QStringList zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!zeilen.isEmpty()) zeilen.removeFirst();  // die Informationszeile
    liste.addItems(zeilen);
  }
  Startmessung::Einrichten(&liste, [&liste] { return liste.count() > 0; });
  liste.resize(400, 800);
  liste.show();
  return app.exec();
}

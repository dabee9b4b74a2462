// Vergleichsmass fuer die Startzeit: ein schlichtes Qt-Programm, das die Wortliste eines
// Bibelverzeichnisses in eine Listenansicht liest (ein Eintrag je Zeile) und das Fenster zeigt.
//   minimalfenster BIBELVERZEICHNIS [--modell]
// Vorgabe ist ein QListWidget mit einem Eintrag je Wort; mit --modell eine QListView ueber einem
// QStringListModel mit gleich hohen Zeilen, wie man es fuer grosse Listen schreibt.
// Mit TESSARIL_STARTMESSUNG=1 endet es am selben Messpunkt wie tessaril.
#include "app/Startmessung.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QStringListModel>

#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool modell = argc > 2 && QByteArray(argv[2]) == "--modell";
  QStringList zeilen;
  QFile datei(QString::fromLocal8Bit(argc > 1 ? argv[1] : ".") + QStringLiteral("/Wortliste.txt"));
  if (datei.open(QIODevice::ReadOnly)) {
    zeilen = QString::fromUtf8(datei.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!zeilen.isEmpty()) zeilen.removeFirst();  // die Informationszeile
  }
  QStringListModel daten;
  std::unique_ptr<QAbstractItemView> fenster;
  if (modell) {
    auto* ansicht = new QListView;
    ansicht->setUniformItemSizes(true);
    daten.setStringList(zeilen);
    ansicht->setModel(&daten);
    fenster.reset(ansicht);
  } else {
    auto* liste = new QListWidget;
    liste->addItems(zeilen);
    fenster.reset(liste);
  }
  QAbstractItemView* f = fenster.get();
  Startmessung::Einrichten(f, [f] { return f->model()->rowCount() > 0; });
  fenster->resize(400, 800);
  fenster->show();
  return app.exec();
}

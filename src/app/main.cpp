// Tessaril: Programmstart. Das Arbeitsverzeichnis des Prozesses ist das Programmverzeichnis.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/QtDialoge.h"
#include "app/Sprache.h"
#include "app/Startmessung.h"
#include "app/starthinweis.h"
#include "corpus/Laden.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <csignal>

int main(int argc, char** argv) {
  // Eine Dateigroessengrenze (ulimit -f) beendete das Programm beim Speichern still; so scheitert
  // nur das Schreiben und wird gemeldet.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string programmverzeichnis = QDir::currentPath().toUtf8().toStdString();
  const std::string cGebietsschema = DeutscheUmgebung();
  QApplication app(argc, argv);
  GebietsschemaDerCBibliothek(cGebietsschema);
  // Die Bibel wird schon gelesen, waehrend die Fenster entstehen. Erst nach dem Start von Qt:
  // gleichzeitig damit behinderten sich beide auf einem belasteten Rechner.
  BibelVorlesen(programmverzeichnis);
  QApplication::setApplicationName(QStringLiteral("Tessaril"));
  // Ordnet die Fenster dem Menueeintrag tessaril.desktop zu (Symbol in der Fensterleiste).
  QGuiApplication::setDesktopFileName(QStringLiteral("tessaril"));
  DeutschEinrichten(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(EingangsbildZeichnen())));
  // Das Programm endet mit dem Hauptfenster, nicht mit dem letzten Fenster.
  app.setQuitOnLastWindowClosed(false);

  QtDialoge dialoge;
  // Die unsichtbaren Nebenfenster entstehen erst nach dem ersten Bild des Hauptfensters.
  TKonkordanz* k = FensterErzeugen(dialoge, programmverzeichnis, true);
  Startmessung::Einrichten(k->WortListBox, [k] { return !k->Erstaktivierung; });
  k->show();
  // Ohne Fensterverwaltung kommt keine Aktivierung: dann beginnt der Start hier.
  QTimer::singleShot(0, k, [k] {
    k->activateWindow();
    k->FormActivate();
  });
  int rc = app.exec();
  if (k->SpeicherFehlt) rc = 1;
  FensterFreigeben();
  return rc;
}

// Die Qt-Anwendung der zeichnenden Befehle (Schriften brauchen eine QGuiApplication), immer ohne
// Bildschirm. Angelegt beim ersten Gebrauch und mit Absicht nie abgebaut: der Prozess lebt fuer
// einen Befehl, und der Abbau raeumt fontconfig auf, das bei Speichermangel dabei abstuerzt.
#pragma once

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

inline void ZeichenanwendungBereitstellen() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Hinweise von Qt (etwa zu fehlenden Laufzeitordnern) gehoeren nicht in die Ausgabe des Befehls.
  qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::cerr << text.toStdString() << "\n";
  });
  static int argc = 1;
  static char name[] = "tessaril-cli";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

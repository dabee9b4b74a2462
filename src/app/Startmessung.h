// Messpunkt fuer die Startzeit (bench/tempo.sh): mit TESSARIL_STARTMESSUNG=1 endet der Prozess,
// sobald die beobachtete Liste zum ersten Mal gefuellt gezeichnet ist; Meldungen des Starts
// werden dabei gleich bestaetigt, weil niemand davorsitzt. Ohne die Variable geschieht nichts.
// Nur Kopfdatei: das Vergleichsprogramm in bench/ nimmt denselben Messpunkt.
#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <functional>

class Startmessung : public QObject {
 public:
  // gefuellt sagt, ob die Liste ihren Inhalt hat; erst ein Zeichnen danach zaehlt.
  static void Einrichten(QAbstractItemView* liste, std::function<bool()> gefuellt) {
    const char* v = std::getenv("TESSARIL_STARTMESSUNG");
    if (!v || !*v || *v == '0') return;
    auto* m = new Startmessung(liste->viewport(), std::move(gefuellt));
    QCoreApplication::instance()->installEventFilter(m);
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* d = qobject_cast<QDialog*>(o)) QTimer::singleShot(0, d, &QDialog::accept);
    } else if (e->type() == QEvent::Paint && o == flaeche_ && !fertig_ && gefuellt_()) {
      // Nach dem Zeichnen ist das Bild an den Bildschirm gegangen; der Abbau des Prozesses
      // gehoert nicht mehr zum Start.
      fertig_ = true;
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  Startmessung(QObject* flaeche, std::function<bool()> gefuellt)
      : QObject(QCoreApplication::instance()), flaeche_(flaeche), gefuellt_(std::move(gefuellt)) {}
  QObject* flaeche_;
  std::function<bool()> gefuellt_;
  bool fertig_ = false;
};

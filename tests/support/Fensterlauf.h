// Ein Programmlauf fuer Fenstertests: die sechs Fenster ueber einem Programmverzeichnis, mit
// gescripteten Dialogen; am Ende wird das Hauptfenster geschlossen wie beim Programmende.
#pragma once

#include "app/Fenster.h"
#include "app/Konkor.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

class Fensterlauf {
 public:
  // Programmverzeichnis ist der eigene temporaere Ordner.
  Fensterlauf() : verzeichnis_(ordner.Pfad()) {}
  // Programmverzeichnis von aussen, etwa fuer mehrere Laeufe nacheinander.
  explicit Fensterlauf(std::string programmverzeichnis) : verzeichnis_(std::move(programmverzeichnis)) {}
  virtual ~Fensterlauf() {
    if (Fenster().Konkordanz) {
      Fenster().Konkordanz->close();
      FensterFreigeben();
    }
  }
  Fensterlauf(const Fensterlauf&) = delete;
  Fensterlauf& operator=(const Fensterlauf&) = delete;

  // Erzeugt die Fenster; mit aktivieren laeuft die erste Aktivierung (Laden) gleich mit.
  void Starten(bool aktivieren = true) {
    FensterErzeugen(dialoge, verzeichnis_);
    if (aktivieren) K()->FormActivate();
  }

  // Schreibt eine Testbibel nach ordner/Bibel, traegt sie (und weitere Zeilen des Abschnitts
  // "Verzeichnisse") in Tessaril.ini ein und startet mit der ersten Aktivierung; mit vorlesen
  // wie das Programm, das die Bibel schon vor den Fenstern zu lesen beginnt. Gibt den Pfad der
  // Bibel zurueck.
  std::string MitTestbibelStarten(const Bibeldateien& dateien, const std::string& weitereZeilen = "",
                                  bool vorlesen = false) {
    const std::string bibel = ordner / "Bibel";
    TestbibelSchreiben(bibel, dateien);
    DateiSchreiben(ordner / "Tessaril.ini", "[Verzeichnisse]\r\nBibel-Verzeichnis=" + bibel + "\r\n" + weitereZeilen);
    if (vorlesen) BibelVorlesen(ordner.Pfad());
    Starten();
    return bibel;
  }

  TKonkordanz* K() const { return Fenster().Konkordanz; }
  Zustand& Z() const { return K()->Z(); }
  template <class T>
  T* Finde(const char* name) const {
    T* w = K()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Klick(const char* name) const {
    QPushButton* k = Finde<QPushButton>(name);
    ASSERT_NE(k, nullptr) << name;
    QTest::mouseClick(k, Qt::LeftButton);
  }

  TempOrdner ordner;
  SkriptDialoge dialoge;

 private:
  std::string verzeichnis_;
};

// Ganze Datei als Text; leer, wenn sie fehlt.
inline std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

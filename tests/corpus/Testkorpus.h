// Ein geladenes Testbibelverzeichnis fuer die Korpustests.
#pragma once

#include "app/Zustand.h"
#include "corpus/Bereich.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Wie beim Programmstart: Tessaril.ini im Programmverzeichnis zeigt auf das Bibelverzeichnis,
// und das Vorlesen beginnt.
inline void VorlesenWieBeimStart(const std::string& programm, const std::string& bibel) {
  ASSERT_TRUE(DateiSchreiben(PfadVerbinden(programm, "Tessaril.ini"),
                             "[Verzeichnisse]\r\nBibel-Verzeichnis=" + bibel + "\r\n"));
  BibelVorlesen(programm);
}

struct Testkorpus {
  TempOrdner Ordner;
  std::string Verzeichnis;
  Zustand Z;
  SkriptDialoge D;
  Bereichsauswahl Bereich{Z};
  Ladeergebnis Ergebnis;

  // Schreibt die Dateien nach <tmp>/Bibel und laedt sie wie das Hauptfenster (mit Bereich);
  // mit vorlesen wie beim Programmstart, der die Bibel aus Tessaril.ini schon vorab liest.
  explicit Testkorpus(const Bibeldateien& dateien = TestbibelDateien(), bool mitBereich = true,
                      bool vorlesen = false) {
    Verzeichnis = Ordner / "Bibel";
    TestbibelSchreiben(Verzeichnis, dateien);
    if (vorlesen) VorlesenWieBeimStart(Ordner.Pfad(), Verzeichnis);
    Z.Programmverzeichnis = Ordner.Pfad();
    Z.Einstellungsdatei.Oeffnen(Ordner / "Tessaril.ini");
    Z.Bibelverzeichnis = Verzeichnis;
    Z.Projektverzeichnis = Ordner / "Projekt";
    Z.Projektname = "Allgemein";
    Ergebnis = BibelLaden(Z, D, mitBereich ? &Bereich : nullptr);
    Bereich.OrdnungHalten = true;
  }

  bool ImProtokoll(const std::string& zeile) const {
    return std::find(Z.Ladeprotokoll.begin(), Z.Ladeprotokoll.end(), zeile) != Z.Ladeprotokoll.end();
  }
  bool InLaufzeit(const std::string& zeile) const {
    return std::find(Z.Laufzeitinformation.begin(), Z.Laufzeitinformation.end(), zeile) !=
           Z.Laufzeitinformation.end();
  }
};

inline std::unique_ptr<Testkorpus> Laden(const Bibeldateien& dateien = TestbibelDateien(),
                                         bool mitBereich = true, bool vorlesen = false) {
  return std::make_unique<Testkorpus>(dateien, mitBereich, vorlesen);
}

// Eine geladene Testbibel fuer die Suchtests, deren Verstexte ein Test frei setzen kann.
#pragma once

#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <memory>
#include <string>
#include <vector>

struct Suchkorpus {
  TempOrdner Ordner;
  Zustand Z;
  SkriptDialoge D;

  explicit Suchkorpus(const std::vector<TestBuch>& buecher = StandardBuecher()) {
    const std::string bibel = Ordner / "Bibel";
    TestbibelSchreiben(bibel, TestbibelDateien(buecher));
    Z.Programmverzeichnis = Ordner.Pfad();
    Z.Bibelverzeichnis = bibel;
    Z.Projektverzeichnis = Ordner / "Projekt";
    Z.Projektname = "Allgemein";
    BibelLaden(Z, D);
    D.Leeren();
  }

  // Setzt den Verstext von Vers v in Originaltext, Versliste und erster Anzeigezeile
  // (weitere Anzeigezeilen bleiben).
  void Vers(int32_t v, const std::string& text) {
    Bibeldaten& b = Z.Bibel;
    b.Originaltext.Setzen(v, BibelStelle(b.Originaltext[v]) + " " + text);
    b.VerslisteS[VsText].Setzen(v, text);
    b.Index.reset();  // gilt nur fuer den Text, aus dem er gebaut ist
    b.Gefaltet.reset();
    int32_t von = 0, bis = 0;
    if (Anzeigezeilen(b, v, von, bis)) b.AdrText.Setzen(von, text);
  }
};

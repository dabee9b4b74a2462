// Eine geladene kleine Bibel fuer die Kapiteltests: "Genesis" ("1. Mose") mit sechs Kapiteln (Kapitel 5 hat
// 20 Verse) und "Exodus" mit zwei Kapiteln.
#pragma once

#include "app/Zustand.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"

#include <string>
#include <vector>

inline std::vector<TestBuch> KapitelBuecher() {
  return {
      {{"1. Mose", "1Mo", "1.Mo.", "Genesis", "Das erste Buch Mose"}, {3, 4, 2, 6, 20, 8}, 0},
      {{"2. Mose", "2Mo", "2.Mo.", "Exodus", "Das zweite Buch Mose"}, {2, 5}, 0},
  };
}

// Versindex von Kapitel c, Vers v der Buecher oben (buch 1 oder 2).
inline int32_t KapitelVers(int buch, int c, int v) {
  const std::vector<TestBuch> b = KapitelBuecher();
  int32_t n = 0;
  for (int i = 0; i < buch - 1; ++i)
    for (int k : b[i].Verse) n += k;
  for (int k = 0; k < c - 1; ++k) n += b[buch - 1].Verse[k];
  return n + v - 1;
}

struct Kapitelkorpus {
  TempOrdner Ordner;
  Zustand Z;
  SkriptDialoge D;

  Kapitelkorpus() {
    const std::string bibel = Ordner / "Bibel";
    TestbibelSchreiben(bibel, TestbibelDateien(KapitelBuecher()));
    Z.Programmverzeichnis = Ordner.Pfad();
    Z.Bibelverzeichnis = bibel;
    Z.Projektverzeichnis = Ordner.Pfad();
    Z.Projektname = "Projekt";
    BibelLaden(Z, D);
    D.Leeren();
  }
};

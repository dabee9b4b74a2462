// Wortindex: dieselben Verse wie die Suche nach ganzen Woertern, UND und NICHT mit und ohne ihn
// gleich, und er entsteht erst, wenn er sich lohnt.
#include "corpus/Bibeldaten.h"
#include "search/Suche.h"
#include "search/Wortindex.h"

#include "search/Suchkorpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

const Suchmodus kGanz{false, false};

// Zufallstexte aus Woertern, Umlauten, anderen Zeichen und verworfenen Bytes (die Woerter
// verbinden); dazu Buch und Kapitel je Vers mit zufaelligen Wechseln, auch Kapitelnummern, die
// in einem anderen Buch gleich weiterlaufen oder zurueckspringen.
Bibeldaten Zufallsbibel(std::mt19937& zufall, std::size_t verse) {
  static const char* const kTeile[] = {"Gott", "gott", "Herr", "HERR", "Öl", "öl", "Fuß", "Söhne", "é",
                                       "\xC3", "\x80", "Go\x80tt", " ", " ", ", ", ".", "-", "Israels"};
  Bibeldaten b;
  std::int32_t kapitel = 1;
  std::string buch = "A";
  for (std::size_t v = 0; v < verse; ++v) {
    std::string text;
    for (int i = 0, n = static_cast<int>(zufall() % 12); i < n; ++i) text += kTeile[zufall() % std::size(kTeile)];
    b.VerslisteS[VsText].push_back(text);
    switch (zufall() % 9) {
      case 0: ++kapitel; break;
      case 1: buch = buch == "A" ? "B" : "A"; break;
      case 2: kapitel = 1; break;
      default: break;
    }
    b.VerslisteS[VsBuch].push_back(buch);
    b.VerslisteI[ViKapitel].push_back(kapitel);
  }
  return b;
}

std::vector<std::string> Zufallsfeld(std::mt19937& zufall) {
  static const char* const kWoerter[] = {"Gott", "gott", "GoTT", "Herr", "HERR", "Öl", "öl", "Fuß", "Söhne",
                                         "Israels", "Go", "tt", "", "Gott tt", "é", "Söhne-", "Gott\x80"};
  std::vector<std::string> feld;
  for (int i = 0, n = 1 + static_cast<int>(zufall() % 4); i < n; ++i) feld.push_back(kWoerter[zufall() % std::size(kWoerter)]);
  return feld;
}

}  // namespace

TEST(Wortindex, FindetDieselbenVerseWieDieSuche) {
  std::mt19937 zufall(11);
  const Bibeldaten b = Zufallsbibel(zufall, 700);  // mehr als zehn Worte des Bitfelds, krummer Rest
  const Wortindex index(b);
  ASSERT_EQ(index.Verse(), 700u);
  for (int runde = 0; runde < 300; ++runde) {
    const std::vector<std::string> feld = Zufallsfeld(zufall);
    const Wortfeldsuche suche(feld, kGanz);
    const std::vector<std::uint64_t> bits = index.Treffer(feld);
    ASSERT_EQ(bits.size(), 11u);
    for (std::size_t v = 0; v < 700; ++v)
      ASSERT_EQ((bits[v / 64] >> (v % 64)) & 1u, suche.Passt(b.VerslisteS[VsText][v]) ? 1u : 0u)
          << "Vers '" << b.VerslisteS[VsText][v] << "' Feld[0] '" << feld[0] << "'";
    for (std::size_t v = 700; v < 704; ++v) ASSERT_EQ((bits[v / 64] >> (v % 64)) & 1u, 0u);
  }
}

// UND (mit Umkreis 0 bis 4) und NICHT liefern mit dem Index genau das Ergebnis ohne ihn, auch fuer
// doppelte, fehlende und unlesbare Eintraege, und wenn die Kapitelzuordnung nicht bis zum Ende reicht.
TEST(Wortindex, UndUndNichtWieOhneIndex) {
  std::mt19937 zufall(5);
  for (const bool kurzeKapitel : {false, true}) {
    Bibeldaten ohne = Zufallsbibel(zufall, 300);
    if (kurzeKapitel) ohne.VerslisteI[ViKapitel].resize(250);
    Bibeldaten mit = ohne;
    mit.Index = std::make_shared<const Wortindex>(mit);
    for (int runde = 0; runde < 200; ++runde) {
      const std::vector<std::string> feld = Zufallsfeld(zufall);
      std::vector<std::string> liste;
      for (int i = 0, n = static_cast<int>(zufall() % 80); i < n; ++i) {
        const auto v = static_cast<std::int32_t>(zufall() % 310);
        liste.push_back(zufall() % 40 ? FundlistenEintrag(v) : "x");
      }
      Suchauftrag a;
      a.Modus = kGanz;
      a.Schritt = runde % 5 ? Suchschritt::Und : Suchschritt::Nicht;
      a.Umkreis = runde % 5;
      const Suchergebnis erwartet = Suchen(ohne, feld, a, liste);
      const Suchergebnis e = Suchen(mit, feld, a, liste);
      ASSERT_EQ(e.Fundliste, erwartet.Fundliste) << "Runde " << runde << " Umkreis " << a.Umkreis;
      EXPECT_EQ(e.Anzahl, erwartet.Anzahl);
      EXPECT_EQ(e.Untersucht, erwartet.Untersucht);
      EXPECT_EQ(e.Gelesen, 0);
    }
  }
}

TEST(Wortindex, EntstehtErstWennErSichLohnt) {
  Suchkorpus k;  // StandardBuecher
  const auto verse = static_cast<std::int64_t>(k.Z.Bibel.VerslisteS[VsText].size());
  k.Vers(3, "Gott spricht");
  std::vector<std::string> alle;
  for (std::int32_t v = 0; v < verse; ++v) alle.push_back(FundlistenEintrag(v));
  // Fragmente und ODER lesen nicht mit; ganze Woerter mit UND und NICHT zaehlen jeden gelesenen Vers.
  k.Z.Fundliste = alle;
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"Gott"}, Suchmodus{true, false});
  EXPECT_EQ(k.Z.Bibel.OhneIndexGelesen, 0);
  std::int64_t gelesen = 0;
  while (gelesen < kIndexKosten * verse) {
    ASSERT_FALSE(k.Z.Bibel.Index);
    k.Z.Fundliste = alle;
    BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz);
    gelesen += verse;
    EXPECT_EQ(k.Z.Bibel.OhneIndexGelesen, gelesen);
    EXPECT_EQ(k.Z.Fundliste, std::vector<std::string>{"00000003"});
  }
  // Die naechste Suche baut ihn und liest keinen Vers mehr; Vers 3 beginnt das zweite Kapitel.
  k.Z.Fundliste = alle;
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz, {}, {}, {}, nullptr, 1);
  ASSERT_TRUE(k.Z.Bibel.Index);
  EXPECT_EQ(k.Z.Bibel.OhneIndexGelesen, gelesen);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000003", "00000004"}));
}

// Mit TESSARIL_BIBEL=<Bibelverzeichnis>: auf einer ganzen Bibel fuer Felder aus ihrer Wortliste
// dieselben Verse wie die Suche, und UND (Umkreis 0 bis 3) und NICHT ueber alle Verse gleich.
TEST(Wortindex, GanzeBibel) {
  const char* verzeichnis = std::getenv("TESSARIL_BIBEL");
  if (!verzeichnis) GTEST_SKIP() << "TESSARIL_BIBEL nicht gesetzt";
  TempOrdner o;
  Zustand z;
  z.Bibelverzeichnis = verzeichnis;
  z.Programmverzeichnis = o.Pfad();
  SkriptDialoge d;
  BibelLaden(z, d);
  const Bibeldaten& ohne = z.Bibel;
  ASSERT_TRUE(ohne.TextMitAdressenOK);
  Bibeldaten mit = ohne;
  mit.Index = std::make_shared<const Wortindex>(mit);
  const Zeilenliste& texte = ohne.VerslisteS[VsText];
  std::vector<std::string> alle;
  for (std::size_t v = 0; v < texte.size(); ++v) alle.push_back(FundlistenEintrag(static_cast<std::int32_t>(v)));
  for (std::size_t start = 0; start < 7; ++start) {
    // Jedes 37. Wort der Wortliste ab start, bis zu 150; das erste Feld auch mit kleinen Woertern.
    std::vector<std::string> feld;
    for (std::size_t i = start; i < ohne.Wortliste.size() && feld.size() < 150; i += 37) feld.push_back(ohne.Wortliste[i]);
    if (start == 0) feld.insert(feld.end(), {"und", "der", "Gott", "HERR", "ß"});
    const Wortfeldsuche suche(feld, kGanz);
    const std::vector<std::uint64_t> bits = mit.Index->Treffer(feld);
    for (std::size_t v = 0; v < texte.size(); ++v)
      ASSERT_EQ((bits[v / 64] >> (v % 64)) & 1u, suche.Passt(texte[v]) ? 1u : 0u) << "Vers " << v << ": " << texte[v];
    for (std::int32_t umkreis = 0; umkreis <= 3; ++umkreis) {
      Suchauftrag a;
      a.Modus = kGanz;
      a.Schritt = Suchschritt::Und;
      a.Umkreis = umkreis;
      EXPECT_EQ(Suchen(mit, feld, a, alle).Fundliste, Suchen(ohne, feld, a, alle).Fundliste) << umkreis;
    }
    Suchauftrag a;
    a.Modus = kGanz;
    a.Schritt = Suchschritt::Nicht;
    EXPECT_EQ(Suchen(mit, feld, a, alle).Fundliste, Suchen(ohne, feld, a, alle).Fundliste);
  }
}

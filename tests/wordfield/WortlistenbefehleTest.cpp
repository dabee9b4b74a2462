// Bereich lesen, Wortliste erzeugen, Wortlistendateien lesen; dazu der Vergleich mit einer
// unabhaengigen Berechnung ueber eine ganze Bibel (nur mit TESSARIL_BIBEL oder TESSARIL_KORPUS).
#include "corpus/Bibeldaten.h"
#include "support/Umgebungsbibel.h"
#include "support/TempOrdner.h"
#include "UnabhaengigeWortliste.h"
#include "text/Dateien.h"
#include "text/Zeichen.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortlistenbefehle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The return value is 0 on success, otherwise the 1-based position of the character where reading
// stopped. Text that ends too early reports the place just past its end: "" gives 1 and "-" gives
// 2.
TEST(Wortlistenbefehle, GanzzahlLesen) {
  struct Fall {
    const char* text;
    int fehler;
    int32_t wert;
  };
  // Overflow is reported at the digit that leaves the int32_t range, not at the end of the text:
  // "99999999999" has eleven digits but fails at 10, just like the ten-digit "2147483648".
  const Fall faelle[] = {
      {"1", 0, 1},          {"31102", 0, 31102}, {"-5", 0, -5},      {"+7", 0, 7},
      {"007", 0, 7},        {"", 1, 0},          {"12a", 3, 0},      {"a", 1, 0},
      {" 1", 1, 0},         {"1 ", 2, 0},        {"-", 2, 0},        {"+", 2, 0},
      {"2147483647", 0, 2147483647},             {"2147483648", 10, 0},
      {"-2147483648", 0, -2147483647 - 1},       {"99999999999", 10, 0},
      {"1,5", 2, 0},
  };
  for (const Fall& f : faelle) {
    int32_t w = 0;
    EXPECT_EQ(GanzzahlLesen(f.text, w), f.fehler) << f.text;
    // The number is compared only after a successful read, so the test leaves open what w holds
    // after an error.
    if (f.fehler == 0) {
      EXPECT_EQ(w, f.wert) << f.text;
    }
  }
}

// Verse numbers typed by the user count from 1, the indices from 0, so "3" to "10" becomes 2 to 9.
// The error text tells by "bis" which of the two fields is meant.
TEST(Wortlistenbefehle, VersbereichLesen) {
  Versbereich b = VersbereichLesen("3", "10");
  EXPECT_TRUE(b.Fehler.empty());
  EXPECT_EQ(b.VonIndex, 2);
  EXPECT_EQ(b.BisIndex, 9);
  EXPECT_EQ(VersbereichLesen("", "10").Fehler, "Fehler an Position: 1");
  EXPECT_EQ(VersbereichLesen("12a", "").Fehler, "Fehler an Position: 3");  // der Anfang zuerst
  EXPECT_EQ(VersbereichLesen("1", "4x").Fehler, "Fehler an Position bis: 2");
  // Die kleinste Zahl laeuft nicht ueber; begrenzt wird spaeter.
  b = VersbereichLesen("-2147483648", "0");
  EXPECT_LT(b.VonIndex, 0);
  EXPECT_EQ(b.BisIndex, -1);
}

TEST(Wortlistenbefehle, ErzeugenSetztListenUndAnzahlen) {
  Bibeldaten b;
  b.Wortliste = {"alt"};
  WortlistenErgebnis e;
  EXPECT_FALSE(WortlisteErzeugen(b, 0, 0, e));  // ohne Bibeltext bleibt alles
  EXPECT_THAT(b.Wortliste, ElementsAre("alt"));

  b.Originaltext = {"1Mo 1,1 Im Anfang schuf Gott die Himmel und die Erde.", "1Mo 1,2 Und die Erde war wüst."};
  b.LetzterVersIndex = 1;
  ASSERT_TRUE(WortlisteErzeugen(b, 0, 0, e));
  // Verse 1 has nine words after its reference, but "die" occurs twice, which leaves eight. The
  // reference "1Mo 1,1" is not counted.
  EXPECT_EQ(b.AnzWoerter, 8);
  // A capital letter alone is not enough for this list: "Im" is missing here, and so is "Und" in
  // the count for verse 2 below.
  EXPECT_THAT(b.GrWortliste, ElementsAre("Anfang", "Erde", "Gott", "Himmel"));
  EXPECT_EQ(b.AnzGrWoerter, 4);
  // Anfang hinter Ende: nur der Anfangsvers.
  ASSERT_TRUE(WortlisteErzeugen(b, 1, 0, e));
  EXPECT_THAT(b.Wortliste, ElementsAre("die", "Erde", "Und", "war", "wüst"));
  EXPECT_EQ(e.Abschluss, "Wortliste zu 1Mo 1,2 bis 1Mo 1,2 aus 5 Wörtern mit 5 Wörtern, davon 1 Hauptwörtern");
}

// Woerter, die der Scanner aus Stuecken zusammensetzt (verworfene Bytes mitten im Wort), und
// mehr verschiedene Woerter, als die Streutabelle anfangs fasst.
TEST(Wortlistenbefehle, ZusammengesetzteWoerterUndVieleWoerter) {
  // All four spellings must collapse into "Gott" once the stray bytes are dropped. A hex escape
  // swallows every hex digit that follows, so the letter after it must not be one of a to f.
  const std::vector<std::string> text = {"Ps 1,1 Go\x80tt und Gott, G\x80ott und Got\xBFt."};
  const WortlistenErgebnis e = WortlisteBerechnen(text, 0, 0);
  EXPECT_THAT(e.Wortliste, ElementsAre("Gott", "und"));
  EXPECT_THAT(e.GrWortliste, ElementsAre("Gott"));

  std::vector<std::string> viele;
  std::set<std::string> erwartet;
  for (int v = 0; v < 300; ++v) {
    std::string zeile = "Ps 2," + std::to_string(v + 1);
    for (int k = 0; k < 300; ++k) {
      int n = v * 300 + k;
      std::string w;
      // Writes n in base 26 with the lowest digit first: 0 gives "a", 26 gives "ab", 27 gives
      // "bb". The do loop is needed so that 0 still yields a letter. No two numbers share a word,
      // so 300 times 300 gives 90000 different ones.
      do {
        w += static_cast<char>('a' + n % 26);
        n /= 26;
      } while (n);
      zeile += " " + w;
      erwartet.insert(w);
    }
    viele.push_back(zeile);
  }
  const WortlistenErgebnis g = WortlisteBerechnen(viele, 0, 299);
  EXPECT_EQ(g.Wortliste.size(), 90000u);
  // The size check above would expose duplicates, which the set hides; the set in turn proves the
  // content. "Ps" is not expected, so the reference must be skipped in each verse.
  EXPECT_EQ(std::set<std::string>(g.Wortliste.begin(), g.Wortliste.end()), erwartet);
}

TEST(Wortlistenbefehle, DateiLesenInBeidenModi) {
  TempOrdner o;
  const std::string datei = o / "liste.txt";
  ASSERT_TRUE(DateiSchreiben(datei, "Information\r\nzu\r\nAbend\r\nzu\r\nabend\r\n"));
  std::vector<std::string> l = {"vorher"};
  // Without sorting, the file replaces the old content of the list and keeps its order and
  // duplicates.
  ASSERT_TRUE(WortlisteEinlesen(datei, l, false));
  EXPECT_THAT(l, ElementsAre("Information", "zu", "Abend", "zu", "abend"));
  ASSERT_TRUE(WortlisteEinlesen(datei, l, true));
  // With sorting, only exact duplicates go: the second "zu" disappears, while "Abend" and "abend"
  // both stay, capital first.
  EXPECT_THAT(l, ElementsAre("Abend", "abend", "Information", "zu"));
  // A failed read also empties the list, so the entries from the previous call do not survive.
  EXPECT_FALSE(WortlisteEinlesen(o / "fehlt.txt", l, false));
  EXPECT_THAT(l, IsEmpty());

  // Speichern und wieder lesen ergibt dieselben Eintraege.
  const std::vector<std::string> woerter = {"Abend", "Ärger", "über", "zu"};
  // The round trip is only equal because the words are already in dictionary order and unique.
  // Plain byte order would put "Ärger" and "über" after "zu".
  ASSERT_TRUE(ZeilenSchreiben(o / "gespeichert.txt", woerter));
  ASSERT_TRUE(WortlisteEinlesen(o / "gespeichert.txt", l, true));
  EXPECT_EQ(l, woerter);
}

TEST(Wortlistenbefehle, UngewoehnlicheDateien) {
  TempOrdner o;
  // Fehlgeformtes UTF-8 und nur CR als Zeilenende.
  ASSERT_TRUE(DateiSchreiben(o / "kaputt.txt", std::string("gut\rb\xC3\rx\xFF\xFEy\r\xE2\x82\r\xC3\xA4")));
  std::vector<std::string> l;
  ASSERT_TRUE(WortlisteEinlesen(o / "kaputt.txt", l, false));
  // Broken bytes neither split nor remove a line, and the last entry counts although no CR follows
  // it.
  EXPECT_EQ(l.size(), 5u);
  ASSERT_TRUE(WortlisteEinlesen(o / "kaputt.txt", l, true));
  EXPECT_EQ(l.size(), 5u);
  EXPECT_TRUE(std::is_sorted(l.begin(), l.end(), WoerterbuchKleiner{}));
  EXPECT_EQ(WortlisteFuerAnzeige(l), l);

  // 200.000 Zeilen, viele doppelt.
  std::string gross;
  // The remainder makes Wort0 to Wort49999 appear four times each, hence 200000 lines but 50000
  // entries after sorting.
  for (int i = 0; i < 200000; ++i) gross += "Wort" + std::to_string(i % 50000) + "\r\n";
  ASSERT_TRUE(DateiSchreiben(o / "gross.txt", gross));
  ASSERT_TRUE(WortlisteEinlesen(o / "gross.txt", l, false));
  EXPECT_EQ(l.size(), 200000u);
  // Preparing the list for display keeps duplicates; only reading in sorted mode removes them.
  EXPECT_EQ(WortlisteFuerAnzeige(l).size(), 200000u);
  ASSERT_TRUE(WortlisteEinlesen(o / "gross.txt", l, true));
  EXPECT_EQ(l.size(), 50000u);
  EXPECT_EQ(WoerterText(l.size(), false), "50000 Wörter");
  EXPECT_EQ(WoerterText(1, true), "1 Hauptwörter");
}


// Vergleich mit der unabhaengigen Rechnung nach der Beschreibung ueber eine ganze Bibel.
TEST(Wortlistenbefehle, GanzeBibelWieUnabhaengigBerechnet) {
  const std::vector<std::string> text = VerseAusUmgebung();
  // The skip has to come before the calls below, since size() - 1 on an empty text would wrap
  // around to a huge index.
  if (text.empty()) GTEST_SKIP() << "TESSARIL_BIBEL oder TESSARIL_KORPUS nicht gesetzt";
  const UnabhaengigeWortliste u = WortlisteUnabhaengig(text, 0, text.size() - 1);
  const WortlistenErgebnis e = WortlisteBerechnen(text, 0, static_cast<int32_t>(text.size()) - 1);
  EXPECT_EQ(e.WortSumme, u.Summe);
  EXPECT_EQ(std::set<std::string>(e.Wortliste.begin(), e.Wortliste.end()), u.Woerter);
  EXPECT_EQ(std::set<std::string>(e.GrWortliste.begin(), e.GrWortliste.end()), u.Hauptwoerter);
  // Comparing as sets hides repeated words, so the size is checked separately, and the order after
  // that.
  EXPECT_EQ(e.Wortliste.size(), u.Woerter.size());
  EXPECT_TRUE(std::is_sorted(e.Wortliste.begin(), e.Wortliste.end(), WoerterbuchKleiner{}));
}

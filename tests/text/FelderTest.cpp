/*
 * Checks two parsers: one splits a text into numbered fields, the other reads a number or a range
 * such as 12-15 from a given position. Tables of cases drive most checks, one loop per table. Both
 * parsers count from 1, and field 0 holds the number of fields as text.
 */
#include "text/Felder.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Felder, Zerlegen) {
  struct Fall {
    std::string trenner, text;
    int erster, letzter;
    bool ueberspringen;
    std::vector<std::string> felder;  // ab Index 1
    // The highest index filled rather than the number of pieces found: "a;b" stored from index 3
    // gives 4, with fields 1 and 2 empty.
    int anzahl;
    // What remains unsplit after field letzter: "a;b;c;d" with 1 to 2 leaves "c;d".
    std::string rest;
  };
  const Fall faelle[] = {
      {";", "a;b;c", 1, 10, false, {"a", "b", "c"}, 3, ""},
      {";", "a;;b", 1, 10, false, {"a", "", "b"}, 3, ""},
      {";", "a;;b", 1, 10, true, {"a", "b"}, 2, ""},
      {";", "a;b;c;d", 1, 2, false, {"a", "b"}, 2, "c;d"},
      {";", "a;b;", 1, 10, false, {"a", "b"}, 2, ""},      // kein leeres letztes Feld
      {";", ";a", 1, 10, false, {"", "a"}, 2, ""},
      {";", ";a", 1, 10, true, {"a"}, 1, ""},
      {";", "a;;", 1, 10, true, {"a"}, 1, ""},             // uebersprungene Felder zaehlen nicht
      {";", ";;", 1, 10, true, {}, 0, ""},
      {";", "abc", 1, 10, false, {"abc"}, 1, ""},
      {";", "", 1, 10, false, {}, 0, ""},
      {";", "a;b", 3, 2, false, {}, 0, "a;b"},             // erster Index schon hinter dem letzten
      {";", "a;b", 0, 10, false, {"a", "b"}, 2, ""},       // unter 1 zaehlt als 1
      {";", "a;b", 3, 10, false, {"", "", "a", "b"}, 4, ""},
      {"", "a;b", 1, 10, false, {"a;b"}, 1, ""},           // leerer Trenner: alles ein Feld
      {" | ", "Licht | Welt | ", 1, 10, false, {"Licht", "Welt"}, 2, ""},
  };
  for (const Fall& f : faelle) {
    // Names the failing row, because EXPECT_EQ lets the loop run on after a failure.
    SCOPED_TRACE(f.text + " / " + f.trenner + " " + std::to_string(f.erster) + ".." +
                 std::to_string(f.letzter) + (f.ueberspringen ? " ohne leere" : ""));
    const FelderErgebnis e = FelderZerlegen(f.trenner, f.text, f.erster, f.letzter, f.ueberspringen);
    EXPECT_EQ(e.Anzahl, f.anzahl);
    EXPECT_EQ(e.Feld(0), std::to_string(f.anzahl));
    EXPECT_EQ(e.Rest, f.rest);
    for (std::size_t i = 0; i < f.felder.size(); ++i) EXPECT_EQ(e.Feld(static_cast<int>(i) + 1), f.felder[i]) << i + 1;
    EXPECT_EQ(e.Feld(static_cast<int>(f.felder.size()) + 1), "");
  }
}

TEST(Felder, ElementeBisZumLetztenIndex) {
  const FelderErgebnis e = FelderZerlegen(";", "a;b;c", 1, 10, false);
  // Indices 0 to 10: the size follows the requested last index, although only three fields were
  // found.
  ASSERT_EQ(e.Felder.size(), 11u);
  EXPECT_EQ(e.Felder[3], "c");
  EXPECT_EQ(e.Felder[10], "");
  // Ein riesiger letzter Index ("bis zum Ende") legt keinen riesigen Vektor an.
  const FelderErgebnis alle = FelderZerlegen(";", "a;b;c", 1, INT_MAX, false);
  EXPECT_EQ(alle.Anzahl, 3);
  // Only a loose upper bound, so the exact size for an open-ended request is not fixed here.
  EXPECT_LT(alle.Felder.size(), 100000u);
  // Feld must accept an index beyond the vector or below zero, where direct access to Felder would
  // be undefined.
  EXPECT_EQ(alle.Feld(INT_MAX), "");
  EXPECT_EQ(alle.Feld(-1), "");
}

TEST(Felder, ZahlenBereich) {
  struct Fall {
    std::string text;
    // weiter is the position for the next call, 0 once the text is used up and -1 if no number was
    // found. In "12-15,20" the first call returns 6, the comma, and a call from there skips it and
    // reads 20. A missing second number is -1, and a number too large for int is capped at
    // INT_MAX.
    int start, erste, zweite, weiter;
  };
  const Fall faelle[] = {
      {"12-15,20", 1, 12, 15, 6},
      {"12-15,20", 7, 20, -1, 0},
      {"12-15,20", 6, 20, -1, 0},
      {"abc", 1, -1, -1, -1},
      {"", 1, -1, -1, -1},
      {"7", 0, 7, -1, 0},          // Start unter 1 zaehlt als 1
      {"12", 3, -1, -1, -1},       // Start hinter dem Ende
      {"Seite 3", 1, 3, -1, 0},
      {"5,7", 1, 5, -1, 2},
      {"5-", 1, 5, -1, 0},
      {"3-4", 1, 3, 4, 0},
      {"3-4 ", 1, 3, 4, 4},
      {"5-x", 1, 5, -1, 2},        // kein Bereich: weiter beim "-"
      {"99999999999999999999", 1, INT_MAX, -1, 0},
  };
  for (const Fall& f : faelle) {
    const ZahlenBereich z = ZahlenBereichLesen(f.text, f.start);
    EXPECT_EQ(z.Erste, f.erste) << f.text << " @" << f.start;
    EXPECT_EQ(z.Zweite, f.zweite) << f.text << " @" << f.start;
    EXPECT_EQ(z.Weiter, f.weiter) << f.text << " @" << f.start;
  }
}

#include "wordfield/Wortliste.h"

#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {
bool Enthaelt(const std::vector<std::string>& liste, const std::string& wort) {
  for (const auto& w : liste)
    if (w == wort) return true;
  return false;
}
}  // namespace

TEST(Wortliste, EinVers) {
  const std::vector<std::string> text = {"1Mo 1,1 Im Anfang schuf Gott die Himmel und die Erde."};
  const auto e = WortlisteBerechnen(text, 0, 0);
  EXPECT_EQ(e.Wortliste.size(), 8u);
  EXPECT_THAT(e.GrWortliste, ElementsAre("Anfang", "Erde", "Gott", "Himmel"));
  EXPECT_EQ(e.WortSumme, 9);
  EXPECT_EQ(e.Abschluss,
            "Wortliste zu 1Mo 1,1 bis 1Mo 1,1 aus 9 Wörtern mit 8 Wörtern, davon 4 Hauptwörtern");
}

TEST(Wortliste, HauptwortkandidatenAmVersanfang) {
  struct Fall {
    const char* vorvers;
    bool hauptwort;  // wird "Licht" am Anfang des zweiten Verses ein Hauptwort?
  };
  const Fall faelle[] = {
      {"1Mo 1,1 Es war finster.", false}, {"1Mo 1,1 Es war finster!", false},
      {"1Mo 1,1 Es war finster:", false}, {"1Mo 1,1 Es war finster?", false},
      {"1Mo 1,1 Es war finster,", true},  {"1Mo 1,1 Er sprach: »Es war finster«", true},
      {"1Mo 1,1 Es war finster.   ", false},  // Leerzeichen am Ende zaehlen nicht
      {"1Mo 1,1 ", true},                  // leerer Vers endet keinen Satz
  };
  for (const Fall& f : faelle) {
    const std::vector<std::string> text = {f.vorvers, "1Mo 1,2 Licht ward."};
    const auto e = WortlisteBerechnen(text, 0, 1);
    EXPECT_EQ(Enthaelt(e.GrWortliste, "Licht"), f.hauptwort) << f.vorvers;
  }
  // Das erste Wort des Bereichs ist nie ein Kandidat, auch mitten im Text.
  const std::vector<std::string> text = {"1Mo 1,1 und es war,", "1Mo 1,2 Licht ward."};
  EXPECT_FALSE(Enthaelt(WortlisteBerechnen(text, 1, 1).GrWortliste, "Licht"));
}

TEST(Wortliste, SchreibweiseZaehltUndBereichWirdBegrenzt) {
  const std::vector<std::string> text = {"Ps 1,1 Gott, gott und Gott.", "Ps 1,2 Zweiter Vers.",
                                         "Ps 1,3 Dritter Vers."};
  const auto e = WortlisteBerechnen(text, 0, 0);
  EXPECT_THAT(e.Wortliste, ElementsAre("Gott", "gott", "und"));
  EXPECT_THAT(e.GrWortliste, ElementsAre("Gott"));

  // Anfang hinter Ende: nur der Anfangsvers; Werte ausserhalb werden begrenzt.
  auto r = WortlisteBerechnen(text, 2, 0);
  EXPECT_THAT(r.Wortliste, UnorderedElementsAre("Dritter", "Vers"));
  EXPECT_EQ(r.VonIndex, 2);
  EXPECT_EQ(r.BisIndex, 2);
  r = WortlisteBerechnen(text, -5, 99);
  EXPECT_EQ(r.VonIndex, 0);
  EXPECT_EQ(r.BisIndex, 2);
  EXPECT_EQ(r.WortSumme, 8);
  EXPECT_TRUE(WortlisteBerechnen(std::vector<std::string>{}, 0, 0).Abschluss.empty());
}

TEST(Wortliste, ZwischenstandAlleTausendVerse) {
  std::vector<std::string> text;
  for (int i = 0; i < 3500; ++i) text.push_back("Mt 1," + std::to_string(i + 1) + " Wort");
  std::vector<std::string> meldungen;
  WortlisteBerechnen(text, 0, 3499, [&](const std::string& s) { meldungen.push_back(s); });
  ASSERT_EQ(meldungen.size(), 3u);
  EXPECT_EQ(meldungen[0],
            "Zwischenstand 1001 bei Mt 1,1002 zu Mt 1,1 bis Mt 1,3500 aus 1002 Wörtern mit 1 "
            "Wörtern");
  EXPECT_EQ(meldungen[1].rfind("Zwischenstand 2001 ", 0), 0u);
  EXPECT_EQ(meldungen[2].rfind("Zwischenstand 3001 ", 0), 0u);

  // Beginnt der Bereich hinter 1000, holt die Schwelle Vers fuer Vers auf.
  meldungen.clear();
  WortlisteBerechnen(text, 2998, 3003, [&](const std::string& s) { meldungen.push_back(s); });
  ASSERT_EQ(meldungen.size(), 3u);  // bei 2998 (>1000), 2999 (>2000), 3001 (>3000)
  EXPECT_EQ(meldungen[0].rfind("Zwischenstand 2998 ", 0), 0u);
  EXPECT_EQ(meldungen[1].rfind("Zwischenstand 2999 ", 0), 0u);
  EXPECT_EQ(meldungen[2].rfind("Zwischenstand 3001 ", 0), 0u);
}

TEST(Wortliste, LangerBereichGleichMitUndOhneZwischenstand) {
  // Ohne Zwischenstand zaehlen lange Bereiche in zwei Haelften; jede Teilung muss dieselben
  // Listen ergeben wie der Durchlauf in einem Stueck, auch an den Grenzen: ob ein Wort am
  // Versanfang ein Hauptwort ist, haengt am Ende des Verses davor. Jeder Vers endet daher mal
  // mit, mal ohne Satzende und beginnt mit einem nur hier vorkommenden grossen Wort.
  std::vector<std::string> text;
  for (int i = 0; i < 20000; ++i) {
    const std::string n = std::to_string(i);
    text.push_back("1Mo 1," + n + " Anfang" + n + " und wort" + std::to_string(i % 977) + " Ä" + n +
                   (i % 3 == 0 ? " ende." : " weiter,"));
  }
  const std::pair<int, int> bereiche[] = {{0, 19999}, {1, 19998}, {5, 9000}, {3000, 19999}, {0, 8300}};
  for (const auto& [von, bis] : bereiche) {
    const auto geteilt = WortlisteBerechnen(text, von, bis);
    const auto amStueck = WortlisteBerechnen(text, von, bis, [](const std::string&) {});
    EXPECT_EQ(geteilt.Wortliste, amStueck.Wortliste) << von << ".." << bis;
    EXPECT_EQ(geteilt.GrWortliste, amStueck.GrWortliste) << von << ".." << bis;
    EXPECT_EQ(geteilt.WortSumme, amStueck.WortSumme);
    EXPECT_EQ(geteilt.Abschluss, amStueck.Abschluss);
  }
}

TEST(Wortliste, StromOhneDateiOderOhneZeilen) {
  TempOrdner o;
  ASSERT_TRUE(DateiSchreiben(o / "leer.txt", ""));
  for (const std::string& pfad : {o / "fehlt.txt", o.Pfad(), o / "leer.txt"}) {
    std::vector<std::string> zeilen;
    const DateiErgebnis gelesen = ZeilenLesen(pfad, zeilen);
    bool gerufen = false;
    WortlistenErgebnis s;
    s.Abschluss = "alt";
    const DateiErgebnis d = WortlisteStroemen(pfad, 0, INT32_MAX, false, [&](std::string_view) { gerufen = true; }, s);
    // Dieselben Fehler wie beim Einlesen; eine leere Datei ist kein Fehler, aber ohne Ergebnis.
    EXPECT_EQ(d.Ok, gelesen.Ok) << pfad;
    EXPECT_EQ(d.Fehler, gelesen.Fehler);
    EXPECT_FALSE(gerufen);
    EXPECT_TRUE(s.Abschluss.empty());
  }
}

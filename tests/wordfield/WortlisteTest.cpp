#include "wordfield/Wortliste.h"

#include "UnabhaengigeWortliste.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "wordfield/Sortierung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {
bool Enthaelt(const std::vector<std::string>& liste, const std::string& wort) {
  for (const auto& w : liste)
    if (w == wort) return true;
  return false;
}

// Ein Bibeltext aus Stuecken, an denen Wortgrenzen haengen: Umlaute, Woerter um acht Bytes und
// laenger, andere Zeichen, Satzenden, fehlgeformte Folgen (die Woerter verbinden oder Zeichen
// verschlucken), Folgen ab vier Bytes; Zeilenenden CR LF, LF und CR. Jeder Vers beginnt mit einem
// nur dort vorkommenden grossen Wort und endet mal mit, mal ohne Satzende: wo immer die Arbeit
// geteilt wird, zeigt sich, ob das erste Wort hinter der Grenze richtig entschieden ist.
std::string Zufallsbibel(int verse, unsigned saat) {
  static const char* const stuecke[] = {
      "und", "Gott", "sprach", "Herrlichkeiten", "Israelit", "Israeliten", "Erstgeborenen", "Ärger",
      "über", "Größe", "Straße", "ÖL", "Übermut", "Noë", "Jesu-Christi", "Abcdefghijklmnopqrstuvwxyz",
      " ", " ", " ", ", ", ". ", "! ", ": ", "? ", " »", "« ", "\xC2\xA0", " \xE2\x80\x93 ", "{= ", "}", "12",
      "\xC3\xA9", "a\xCC\x88", "\x80", "\xC3", "\xE2\x80", "\xF0\x9F\x98\x80", "\xC3\xC3\xA4", "\xF8\x80\x80\x80\x80",
  };
  const char* const zeilenenden[] = {"\r\n", "\n", "\r"};
  std::mt19937 zufall(saat);
  std::string text;
  for (int v = 0; v < verse; ++v) {
    std::string name = "Vers";
    for (int n = v;; n /= 26) {
      name += static_cast<char>('a' + n % 26);
      if (n < 26) break;
    }
    text += "Buch " + std::to_string(v / 50 + 1) + "," + std::to_string(v % 50 + 1) + " " + name;
    for (unsigned k = zufall() % 12; k > 0; --k) text += stuecke[zufall() % std::size(stuecke)];
    text += v % 3 == 0 ? "." : (v % 3 == 1 ? "," : "  ");
    text += zeilenenden[zufall() % 3];
  }
  return text;
}

std::vector<std::string> Geordnet(const std::set<std::string>& menge) {
  std::vector<std::string> liste(menge.begin(), menge.end());
  WoerterbuchSortieren(liste);
  return liste;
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

TEST(Wortliste, ImSpeicherUndImStromWieUnabhaengigBerechnet) {
  // Ueber 1 MB und 8192 Verse: beide Wege teilen die Arbeit auf zwei Faeden.
  TempOrdner o;
  const std::string pfad = o / "Originaltext.txt";
  ASSERT_TRUE(DateiSchreiben(pfad, "OhneLeerzeichen\r\nEin Leerzeichen.\n" + Zufallsbibel(20000, 11)));
  std::vector<std::string> text;
  ASSERT_TRUE(ZeilenLesen(pfad, text));
  const auto letzter = static_cast<int32_t>(text.size()) - 1;
  const std::pair<int32_t, int32_t> bereiche[] = {
      {0, letzter}, {-3, INT32_MAX}, {1, 2}, {7, 3}, {letzter + 5, 0}, {3001, 15999}, {9000, letzter}, {0, 9999}};
  for (const auto& [von, bis] : bereiche) {
    const int32_t a = std::clamp(von, 0, letzter), b = std::max(std::clamp(bis, 0, letzter), a);
    const UnabhaengigeWortliste u = WortlisteUnabhaengig(text, static_cast<size_t>(a), static_cast<size_t>(b));
    const WortlistenErgebnis e = WortlisteBerechnen(text, von, bis);
    EXPECT_EQ(e.Wortliste, Geordnet(u.Woerter)) << von << ".." << bis;
    EXPECT_EQ(e.GrWortliste, Geordnet(u.Hauptwoerter)) << von << ".." << bis;
    EXPECT_EQ(e.WortSumme, u.Summe);
    for (const bool hauptwoerter : {false, true}) {
      std::vector<std::string> gestroemt;
      WortlistenErgebnis s;
      const DateiErgebnis d = WortlisteStroemen(
          pfad, von, bis, hauptwoerter, [&](std::string_view w) { gestroemt.emplace_back(w); }, s);
      ASSERT_TRUE(d) << d.Fehler;
      EXPECT_EQ(gestroemt, hauptwoerter ? e.GrWortliste : e.Wortliste) << von << ".." << bis;
      EXPECT_EQ(s.Abschluss, e.Abschluss);
      EXPECT_EQ(s.WortSumme, e.WortSumme);
      EXPECT_EQ(s.VonIndex, e.VonIndex);
      EXPECT_EQ(s.BisIndex, e.BisIndex);
      EXPECT_TRUE(s.Wortliste.empty() && s.GrWortliste.empty());
    }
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

// Kern der Fundanalyse auf der kleinen Testbibel: Wortanteile, Konkordanzzeilen, Verteilung.
#include "analysis/Fundanalyse.h"
#include "analysis/Verteilungsbild.h"
#include "corpus/Bibeldaten.h"
#include "fixtures/Testbibel.h"
#include "search/Suchkorpus.h"
#include "search/Suche.h"

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

std::vector<std::string> Fundliste(std::initializer_list<std::int32_t> verse) {
  std::vector<std::string> f;
  for (std::int32_t v : verse) f.push_back(FundlistenEintrag(v));
  return f;
}

// Genesis 1,1 = 0 .. 3,4 = 8; Exodus 1,1 = 9 .. 2,3 = 13; Ruth 1,1 = 14 .. 2,2 = 16.
struct Analysekorpus : Suchkorpus {
  Analysekorpus() {
    Vers(0, "Gott sprach zu Gott und zum Herrn.");
    Vers(2, "Der HERR ist Gottes Knecht; gott weiß es.");
    Vers(10, "Und Mose sprach\tzum Herrn: Gott!");
    Vers(15, "Da sagte Ruth: Ärger über Ärger.");
  }
  const Bibeldaten& B() const { return Z.Bibel; }
};

std::vector<std::string> Zeile(const Wortanteil& w) {
  std::vector<std::string> z = {w.Wort, std::to_string(w.Verse), std::to_string(w.Vorkommen)};
  for (auto n : w.JeBuch) z.push_back(std::to_string(n));
  return z;
}

TEST(Wortanteile, GanzeWoerterZaehlenVerseVorkommenUndBuecher) {
  Analysekorpus k;
  // Doppelte Fundverse und ein leerer Eintrag zaehlen nicht; "Engel" kommt nie vor.
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({10, 0, 2, 0, 15}), {"Gott", "Herrn", "", "Engel", "Gott"},
                                         Suchmodus{});
  EXPECT_EQ(a.Verse, (std::vector<std::int32_t>{0, 2, 10, 15}));
  const Wortanteile w = WortanteileBerechnen(a);
  EXPECT_EQ(w.Buecher, (L{"1Mo", "2Mo"}));  // Ruth hat keinen Treffer
  ASSERT_EQ(w.Zeilen.size(), 3u);
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"Gott", "2", "3", "2", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[1]), (L{"Herrn", "2", "2", "1", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[2]), (L{"Engel", "0", "0", "0", "0"}));
  EXPECT_EQ(Zeile(w.Summe), (L{"Summe", "4", "5", "3", "2"}));
}

// Die gezeigte Reihenfolge: nach jeder Spalte, Woerter ohne Treffer am Ende; eine Spalte, die es
// nicht gibt, laesst die berechnete. Gespeichert wird in eben dieser Reihenfolge.
TEST(Wortanteile, OrdnenUndTabelleInGezeigterReihenfolge) {
  Analysekorpus k;
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({0, 2, 10, 15}), {"Herrn", "Gott", "Engel", "Ärger"},
                                         Suchmodus{});
  const Wortanteile w = WortanteileBerechnen(a);
  ASSERT_EQ(w.Buecher, (L{"1Mo", "2Mo", "Rt"}));
  auto woerter = [&](const std::vector<std::size_t>& r) {
    L v;
    for (std::size_t i : r) v.push_back(w.Zeilen[i].Wort);
    return v;
  };
  struct Fall {
    int spalte;
    bool auf;
    L erwartet;
  };
  const Fall faelle[] = {
      {-1, false, {"Gott", "Herrn", "Ärger", "Engel"}},
      {99, true, {"Gott", "Herrn", "Ärger", "Engel"}},
      {0, true, {"Ärger", "Gott", "Herrn", "Engel"}},  // Woerterbuch: Ä wie A
      {0, false, {"Herrn", "Gott", "Ärger", "Engel"}},
      {2, true, {"Herrn", "Ärger", "Gott", "Engel"}},
      {5, false, {"Ärger", "Gott", "Herrn", "Engel"}},  // Buch Rt
      {4, true, {"Ärger", "Gott", "Herrn", "Engel"}},   // 2Mo: 0, 1, 1 (gleich: berechnet)
  };
  for (const Fall& f : faelle) EXPECT_EQ(woerter(WortanteileOrdnen(w, f.spalte, f.auf)), f.erwartet) << f.spalte;

  const Analysetabelle t = WoerterTabelle(w, WortanteileOrdnen(w, 0, true));
  ASSERT_EQ(t.Zeilen.size(), 6u);
  EXPECT_EQ(t.Zeilen[1][0], "Ärger");
  EXPECT_EQ(t.Zeilen[4][0], "Engel");
  EXPECT_EQ(t.Zeilen[5][0], "Summe");
  EXPECT_EQ(WoerterTabelle(w).Zeilen, WoerterTabelle(w, WortanteileOrdnen(w, -1, true)).Zeilen);
}

TEST(Wortanteile, FragmenteMitUndOhneGrossschreibung) {
  Analysekorpus k;
  const auto funde = Fundliste({0, 2, 10});
  // "gott" trifft ohne "gross" Gott, Gottes, gott; "Gott" und "ott" treffen dieselben Woerter:
  // in der Summe zaehlt jedes Wort einmal.
  Wortanteile w = WortanteileBerechnen(FundeAnalysieren(k.B(), funde, {"gott", "ott", "err"}, {true, false}));
  ASSERT_EQ(w.Zeilen.size(), 3u);
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"gott", "3", "5", "4", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[1]), (L{"ott", "3", "5", "4", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[2]), (L{"err", "3", "3", "2", "1"}));
  EXPECT_EQ(Zeile(w.Summe), (L{"Summe", "3", "8", "6", "2"}));
  // Mit "gross": "gott" nur das kleine, "err" nicht in "HERR".
  w = WortanteileBerechnen(FundeAnalysieren(k.B(), funde, {"gott", "err"}, {true, true}));
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"err", "2", "2", "1", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[1]), (L{"gott", "1", "1", "1", "0"}));
  // Ganze Woerter beachten immer die Schreibung.
  w = WortanteileBerechnen(FundeAnalysieren(k.B(), funde, {"gott"}, {false, false}));
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"gott", "1", "1", "1"}));
}

TEST(Wortanteile, LeereFundlisteGibtNurDieSumme) {
  Analysekorpus k;
  const Wortanteile w = WortanteileBerechnen(FundeAnalysieren(k.B(), {}, {"Gott"}, {}));
  EXPECT_TRUE(w.Buecher.empty());
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"Gott", "0", "0"}));
  EXPECT_EQ(Zeile(w.Summe), (L{"Summe", "0", "0"}));
}

// Ein verworfenes Byte (einzelnes Folgebyte) trennt keine Woerter: "Sa\x80lbe" ist das Wort
// "Salbe" ueber sechs Bytes. Der Text solcher Woerter steht nicht am Stueck im Vers; Treffer,
// Konkordanz und Kollokationen zaehlen es trotzdem als "Salbe".
TEST(Wortanteile, VerworfeneBytesImWort) {
  Analysekorpus k;
  k.Vers(4, "Sa\x80lbe und Sa\x80lbe");
  k.Vers(5, "Salbe hier");
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({4, 5}), {"Salbe"}, {});
  ASSERT_EQ(a.Woerter.size(), 3u);
  EXPECT_EQ(a.Woerter[0].Anfang, 0u);
  EXPECT_EQ(a.Woerter[0].Ende, 6u);
  EXPECT_EQ(a.Woerter[0].Nachbar[2][0], 7u);  // 1R: "und"
  EXPECT_EQ(a.Woerter[1].Anfang, 11u);
  EXPECT_EQ(KonkordanzZeile(k.B(), a.Woerter[1], 4).Links, "und ");
  EXPECT_EQ(Zeile(WortanteileBerechnen(a).Zeilen[0]), (L{"Salbe", "2", "3", "3"}));
  // Kollokationen der Fundverse {4} gegen die ganze Bibel: "Salbe" zweimal in F, einmal im Rest.
  const std::vector<Kollokation> kol = KollokationenBerechnen(k.B(), {4}, {"und"}, {}, 0, k.B().LetzterVersIndex, 1);
  ASSERT_FALSE(kol.empty());
  EXPECT_EQ(kol[0].Wort, "Salbe");
  EXPECT_EQ(kol[0].InFunden, 2);
  EXPECT_EQ(kol[0].ImRest, 1);
}

TEST(Konkordanz, KontextInZeichenUndTabulatorAlsLeerzeichen) {
  Analysekorpus k;
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({10, 15}), {"Herrn", "Ärger"}, {});
  ASSERT_EQ(a.Woerter.size(), 3u);
  const Konkordanzzeile z = KonkordanzZeile(k.B(), a.Woerter[0], 8);
  EXPECT_EQ(z.Stelle, "2Mo 1,2");
  EXPECT_EQ(z.Links, "ach zum ");  // der Tabulator vor "zum" faellt hinter die acht Zeichen
  EXPECT_EQ(z.Wort, "Herrn");
  EXPECT_EQ(z.Rechts, ": Gott!");
  EXPECT_EQ(KonkordanzZeile(k.B(), a.Woerter[0], 10).Links, "prach zum ");
  // Zeichen, nicht Bytes: "Ärger über " sind elf Zeichen.
  const Konkordanzzeile r = KonkordanzZeile(k.B(), a.Woerter[2], 6);
  EXPECT_EQ(r.Links, " über ");
  EXPECT_EQ(r.Rechts, ".");
  EXPECT_EQ(KonkordanzZeile(k.B(), a.Woerter[1], 0).Links, "");
  EXPECT_EQ(KonkordanzZeile(k.B(), a.Woerter[1], 3).Links, "h: ");
  // Eine Stelle hinter dem Versende (der Vers ist inzwischen kuerzer) gibt leere Teile.
  Fundwort fern = a.Woerter[2];
  fern.Anfang = 500;
  fern.Ende = 505;
  const Konkordanzzeile leer = KonkordanzZeile(k.B(), fern, 6);
  EXPECT_EQ(leer.Links + leer.Wort + leer.Rechts, "");
  EXPECT_EQ(leer.Stelle, "Rt 2,1");
}

TEST(Wortanteile, FragmenteFaltenJedenBuchstaben) {
  Analysekorpus k;
  k.Vers(4, "ὁ ΛΟΓΟΣ und der λογος; GROẞE Ärgernis");
  const auto funde = Fundliste({4, 15});
  // "ärger" trifft ohne "gross" Ärger (zweimal) und Ärgernis, "λογος" beide Schreibungen, "große" GROẞE.
  Wortanteile w = WortanteileBerechnen(FundeAnalysieren(k.B(), funde, {"ärger", "λογος", "große"}, {true, false}));
  ASSERT_EQ(w.Zeilen.size(), 3u);
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"ärger", "2", "3", "1", "2"}));
  EXPECT_EQ(Zeile(w.Zeilen[1]), (L{"λογος", "1", "2", "2", "0"}));
  EXPECT_EQ(Zeile(w.Zeilen[2]), (L{"große", "1", "1", "1", "0"}));
  w = WortanteileBerechnen(FundeAnalysieren(k.B(), funde, {"ärger", "λογος"}, {true, true}));
  EXPECT_EQ(Zeile(w.Zeilen[0]), (L{"λογος", "1", "1", "1"}));
  EXPECT_EQ(Zeile(w.Zeilen[1]), (L{"ärger", "0", "0", "0"}));
}

TEST(Konkordanz, SortierungFaltetUndStellenBleibenImOriginal) {
  Analysekorpus k;
  // ẞ und das Kelvinzeichen falten zu kuerzeren Bytefolgen; die Stellen bleiben die des Verses.
  k.Vers(4, "GROẞE \u212Aunde, große Kunde, Ärger");
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({4}), {"große", "kunde", "ärger"}, {true, false});
  std::string r;
  for (auto i : KonkordanzOrdnen(k.B(), a, KonkordanzSortierung::Wort, -1)) {
    const Konkordanzzeile z = KonkordanzZeile(k.B(), a.Woerter[i], 3);
    r += std::to_string(a.Woerter[i].Anfang) + ":" + z.Wort + " ";
  }
  // Nach dem gefalteten Wort byteweise (große = große < kunde = kunde < ärger), dann die Stelle.
  EXPECT_EQ(r, "0:GROẞE 17:große 8:\u212Aunde 24:Kunde 31:Ärger ");
}

TEST(Konkordanz, SechsSortierungen) {
  Analysekorpus k;
  k.Vers(3, "aber Gott sah Herrn an");
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({0, 2, 3, 10}), {"Gott", "Herrn", "gott"}, {});
  // Verse 0: Gott(0) sprach zu Gott(15) und zum Herrn(28).  2: ... Knecht; gott(28) weiß es.
  // 3: aber Gott(5) sah Herrn(14) an.  10: Und Mose sprach zum Herrn(20): Gott(27)!
  auto reihe = [&](KonkordanzSortierung s, std::int32_t eintrag = -1) {
    std::string r;
    for (auto i : KonkordanzOrdnen(k.B(), a, s, eintrag)) {
      const Fundwort& w = a.Woerter[i];
      r += std::to_string(w.Vers) + ":" + std::to_string(w.Anfang) + " ";
    }
    return r;
  };
  const struct {
    KonkordanzSortierung s;
    const char* erwartet;
  } faelle[] = {
      {KonkordanzSortierung::Stelle, "0:0 0:15 0:28 2:28 3:5 3:14 10:20 10:27 "},
      // gott und Gott fallen zusammen, dann die Stelle.
      {KonkordanzSortierung::Wort, "0:0 0:15 2:28 3:5 10:27 0:28 3:14 10:20 "},
      // 1L: "" aber Herrn Knecht sah zu zum zum
      {KonkordanzSortierung::Links1, "0:0 3:5 10:27 2:28 3:14 0:15 0:28 10:20 "},
      // 2L: "" "" Gott Gottes sprach/zu sprach/zum und zum
      {KonkordanzSortierung::Links2, "0:0 3:5 3:14 2:28 0:15 10:20 0:28 10:27 "},
      // 1R: ""/Gott ""/Herrn an Gott sah sprach und weiß
      {KonkordanzSortierung::Rechts1, "10:27 0:28 3:14 10:20 3:5 0:0 0:15 2:28 "},
      // 2R: ""/""/Gott ""/""/Herrn ""/an ""/Gott es Herrn zu zum
      {KonkordanzSortierung::Rechts2, "10:27 0:28 3:14 10:20 2:28 3:5 0:0 0:15 "},
  };
  for (const auto& f : faelle) EXPECT_EQ(reihe(f.s), f.erwartet) << static_cast<int>(f.s);
  // Nur die Treffer eines Eintrags (Index in a.Eintraege: "Herrn" = 1).
  EXPECT_EQ(reihe(KonkordanzSortierung::Stelle, 1), "0:28 3:14 10:20 ");
  KonkordanzSortierung s;
  EXPECT_TRUE(SortierungLesen("2R", s));
  EXPECT_EQ(s, KonkordanzSortierung::Rechts2);
  EXPECT_FALSE(SortierungLesen("3L", s));
}

TEST(Verteilung, TabelleUndBuchgrenzen) {
  Analysekorpus k;
  const Fundanalyse a = FundeAnalysieren(k.B(), Fundliste({15, 2}), {"Gott"}, {});
  const Analysetabelle t = VerteilungTabelle(k.B(), a);
  EXPECT_EQ(t.Zeilen, (std::vector<L>{{"Versnummer", "Stelle"}, {"3", "1Mo 1,3"}, {"16", "Rt 2,1"}}));
  const auto g = Buchgrenzen(k.B(), 5, 16);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].Vers, 5);
  EXPECT_EQ(g[1].Vers, 9);
  EXPECT_EQ(g[1].Name, "2Mo");
  EXPECT_EQ(g[2].Vers, 14);
  // Weitere Zeilen suchen wie ODER (ganzer Originaltext, im Bereich).
  EXPECT_EQ(VerteilungSuchen(k.B(), {"Gott"}, {}, 1, 16), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(VerteilungSuchen(k.B(), {"gott"}, {true, false}, 0, 16), (std::vector<std::int32_t>{0, 2, 10}));
}

// Ein Klick trifft nur gezeichnete Striche: Verse ausserhalb des Bereichs (etwa einer Zeile aus
// einer Ergebnisdatei) sind nicht zu sehen und nicht zu treffen.
TEST(Verteilung, VersAnStelleNurImBereich) {
  Verteilungsbild d;
  d.Von = 100;
  d.Bis = 1099;  // 1000 Verse auf 1000 Pixeln
  d.Zeilen = {{"a", {99, 100, 1099, 1100}}, {"b", {99}}};
  const int breite = 1000 + kStreifenNamen + kStreifenRand;
  const int y0 = kStreifenKopf + 5, y1 = kStreifenKopf + kStreifenZeile + kStreifenAbstand + 5;
  EXPECT_EQ(VersAnStelle(d, breite, kStreifenNamen, y0), 100);
  EXPECT_EQ(VersAnStelle(d, breite, kStreifenNamen - 1, y0), 100);
  EXPECT_EQ(VersAnStelle(d, breite, kStreifenNamen + 1000, y0), 1099);
  EXPECT_EQ(VersAnStelle(d, breite, kStreifenNamen - 1, y1), -1);
}

TEST(Verteilung, AbschnitteWieInDerStatistik) {
  Suchkorpus k(KanonBuecher(1));
  const Bibeldaten& b = k.Z.Bibel;
  auto anfang = [&](std::size_t buch) { return b.BuchAnfang[buch] - 1; };
  const auto alle = Abschnittsgrenzen(b, 0, b.LetzterVersIndex);
  const std::vector<std::string> namen = {"AT Geschichtsb.", "AT Lehrbücher", "AT Prophetische B.",
                                          "NT Geschichtsb.", "NT Lehrbücher", "NT Prophetische B."};
  const std::vector<std::size_t> buecher = {0, 17, 22, 39, 44, 65};  // erstes Buch je Abschnitt
  ASSERT_EQ(alle.size(), namen.size());
  for (std::size_t i = 0; i < alle.size(); ++i) {
    EXPECT_EQ(alle[i].Name, namen[i]);
    EXPECT_EQ(alle[i].Vers, anfang(buecher[i])) << namen[i];
  }
  // Ein Bereich mitten in den Lehrbuechern bis in die Propheten: der erste beginnt am Bereich.
  const auto teil = Abschnittsgrenzen(b, anfang(18) + 1, anfang(23));
  ASSERT_EQ(teil.size(), 2u);
  EXPECT_EQ(teil[0].Vers, anfang(18) + 1);
  EXPECT_EQ(teil[0].Name, "AT Lehrbücher");
  EXPECT_EQ(teil[1].Vers, anfang(22));
  // Ohne die 66 Buecher gilt die Zuordnung nicht: keine Abschnitte.
  Analysekorpus klein;
  EXPECT_TRUE(Abschnittsgrenzen(klein.B(), 0, 16).empty());
}

// Eine Datei fuer eine weitere Zeile des Streifens: Ergebnisliste (Kopfzeilen mit Versnummer im
// Bereich der Bibel) oder Wortfeld.
TEST(Verteilung, StreifenquelleErgebnisOderWortfeld) {
  struct Fall {
    const char* name;
    L zeilen;
    bool ansi;
    bool ergebnis;
    std::vector<std::int32_t> verse;
    L wortfeld;
  };
  const Fall faelle[] = {
      {"Ergebnis", {"00000010 2Mo 1,2 (1)", "Text", "00000002 1Mo 1,3 (2)", "Text", "00000010 2Mo 1,2 (3)"}, false, true,
       {2, 10}, {}},
      {"Ergebnis ANSI", {"00000015 Rt 2,1 (1)", "\xC4rger"}, true, true, {15}, {}},
      {"Wortfeld", {"Gott;Herrn", "Engel"}, false, false, {}, {"Gott", "Herrn", "Engel"}},
      {"Wortfeld ANSI", {"\xC4rger"}, true, false, {}, {"Ärger"}},
      {"Versnummer hinter dem Ende", {"00000017 x"}, false, false, {}, {"00000017 x"}},
      {"leer", {""}, false, false, {}, {}},
  };
  for (const Fall& f : faelle) {
    const Streifenquelle q = StreifenquelleLesen(f.zeilen, f.ansi, 16);
    EXPECT_EQ(q.Ergebnis, f.ergebnis) << f.name;
    EXPECT_EQ(q.Verse, f.verse) << f.name;
    EXPECT_EQ(q.Wortfeld, f.wortfeld) << f.name;
    EXPECT_EQ(q.Leer(), f.verse.empty() && f.wortfeld.empty()) << f.name;
  }
}

TEST(Tabellen, TsvAnsiUndHtml) {
  Analysetabelle t;
  t.Wortspalte = 1;
  t.Zeilen = {{"Stelle", "Wort"}, {"Rt 1,1", "<Ärger & Co>"}};
  EXPECT_EQ(TabellenZeilen(t, Tabellenformat::Tsv, "x"), (L{"Stelle\tWort", "Rt 1,1\t<Ärger & Co>"}));
  EXPECT_EQ(TabellenZeilen(t, Tabellenformat::Ansi, "x")[1], "Rt 1,1\t<\xC4rger & Co>");
  const L h = TabellenZeilen(t, Tabellenformat::Html, "Wörter <1>");
  EXPECT_EQ(h[1], "<html><head><meta charset=\"utf-8\"><title>Wörter &lt;1&gt;</title></head><body>");
  EXPECT_EQ(h[3], "<tr><th>Stelle</th><th>Wort</th></tr>");
  EXPECT_EQ(h[4], "<tr><td>Rt 1,1</td><td><b>&lt;Ärger &amp; Co&gt;</b></td></tr>");
  EXPECT_EQ(h.back(), "</body></html>");
}

}  // namespace

// Statistikkern: Bereiche, Genauigkeit, relative Haeufigkeit, die drei Tabellen, Teilung grosser
// Buecher, Exporte und Diagramme.
#include "corpus/Buchstruktur.h"
#include "search/Suche.h"
#include "search/Suchkorpus.h"
#include "stats/Ansicht.h"
#include "stats/Diagramm.h"
#include "stats/Statistik.h"
#include "stats/StatistikExport.h"
#include "text/Kodierung.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using L = std::vector<std::string>;

// Zaehlt die Fundliste neu wie das Statistikfenster vor jeder Tabelle.
void Funde(Suchkorpus& k, const std::vector<int32_t>& verse) {
  // Replaces the hit list and recounts. The tables read only k.Z.Bibel, so without
  // AnalyseAuftreten they would still show the previous counts. Verse indexes are 0-based;
  // duplicates are kept and count again, and an empty list sets the counts to zero.
  k.Z.Fundliste.clear();
  for (int32_t v : verse) k.Z.Fundliste.push_back(FundlistenEintrag(v));
  AnalyseAuftreten(k.Z);
}

// Words of one chapter with the given number of verses: 3 verses give 5 + 6 + 7 = 18. Numbering
// restarts in each chapter, so a book needs the sum over its chapters, not one call with its
// total.
int Woerter(int verse) {  // Testverse haben v + 4 Woerter
  int w = 0;
  for (int v = 1; v <= verse; ++v) w += v + 4;
  return w;
}

}  // namespace

TEST(Statistik, BereicheAusDenGrundzahlen) {
  const auto& b = StatistikBereiche();
  // Each entry holds the name, the 0-based first book and the number of books. The parts add up to
  // their testament: 17 + 5 + 17 = 39 and 5 + 21 + 1 = 27.
  const std::tuple<const char*, int, int> erwartet[9] = {
      {"Bibel", 0, 66},           {"Altes Testament", 0, 39}, {"AT Geschichtsb.", 0, 17},
      {"AT Lehrbücher", 17, 5},   {"AT Prophetische B.", 22, 17}, {"Neues Testament", 39, 27},
      {"NT Geschichtsb.", 39, 5}, {"NT Lehrbücher", 44, 21},  {"NT Prophetische B.", 65, 1}};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_STREQ(b[i].Name, std::get<0>(erwartet[i]));
    EXPECT_EQ(b[i].Anfang, std::get<1>(erwartet[i])) << i;
    EXPECT_EQ(b[i].Buecher, std::get<2>(erwartet[i])) << i;
  }
}

TEST(Statistik, GenauigkeitLesen) {
  struct Fall {
    const char* text;
    int ersatz, stellen;
    const char* danach;
  };
  // Readable numbers are limited to 0 to 6 while the text stays as typed: "9" gives 6 but remains
  // "9". Unreadable input gives the fallback and is overwritten with it. "2,5" and a number too
  // large for an int count as unreadable, not as 2 or as the limit.
  const Fall faelle[] = {{"2", 6, 2, "2"},   {"abc", 6, 6, "6"}, {"-3", 6, 0, "-3"}, {"9", 6, 6, "9"},
                         {"0", 6, 0, "0"},   {"", 6, 6, "6"},    {"abc", 2, 2, "2"}, {"2,5", 6, 6, "6"},
                         {"99999999999", 6, 6, "6"}};
  for (const Fall& f : faelle) {
    // A copy, because the function may rewrite the text passed to it.
    std::string text = f.text;
    EXPECT_EQ(GenauigkeitLesen(text, f.ersatz), f.stellen) << f.text;
    EXPECT_EQ(text, f.danach) << f.text;
  }
}

TEST(Statistik, RelativeHaeufigkeitMitKommaUnabhaengigVomGebietsschema) {
  struct Fall {
    int32_t treffer, verse;
    int stellen;
    const char* text;
  };
  // The width is the number of places plus 4, so 0 places give "  33" and 6 places give ten
  // characters. A value that needs more room, such as 25000,00, is not cut. Zero verses give an
  // empty text, unlike zero hits.
  const Fall faelle[] = {{3, 200, 2, "  1,50"},   {0, 100, 2, "  0,00"},      {1, 3, 0, "  33"},
                         {2, 3, 6, " 66,666667"},  {1, 8, 2, " 12,50"},        {250, 1, 2, "25000,00"},
                         {1, 1, 2, "100,00"},     {5, 0, 2, ""},              {2, 3, 1, " 66,7"}};
  const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because a later setlocale call may invalidate the returned pointer.
  const std::string gemerkt = vorher ? vorher : "C";
  for (const char* schema : {"C", "de_DE.UTF-8", "en_US.UTF-8"}) {
    // A locale that is not installed is skipped. "C" always exists, so the cases run at least
    // once.
    if (!std::setlocale(LC_NUMERIC, schema)) continue;
    for (const Fall& f : faelle)
      EXPECT_EQ(RelativeHaeufigkeit(f.treffer, f.verse, f.stellen), f.text) << f.treffer << "/" << f.verse << " " << schema;
  }
  // The locale belongs to the whole process; left changed, it would affect the tests that follow.
  std::setlocale(LC_NUMERIC, gemerkt.c_str());
}

TEST(Statistik, UeberblickEinerGanzenBibel) {
  Suchkorpus k(KanonBuecher(3));
  // Vers 0 (Buch 1) doppelt, ein Vers in Buch 18 (Lehrbuch) und der letzte Vers (Offenbarung).
  const int32_t letzter = k.Z.Bibel.LetzterVersIndex;
  // BuchAnfang holds 1-based positions, while the hit list takes 0-based indexes, hence the minus
  // 1. The result is the first verse of book 18.
  const int32_t hiob = k.Z.Bibel.BuchAnfang[17] - 1;
  Funde(k, {0, 0, hiob, letzter});
  const Raster r = UeberblickRaster(k.Z.Bibel, 2);
  // The column line and nine ranges; row i + 1 therefore belongs to range i.
  ASSERT_EQ(r.size(), 10u);
  EXPECT_EQ(r[0], (L{"Bereich", "Position von", "Position bis", "Anzahl Bücher", "Anzahl Kapitel", "Anzahl Verse",
                     "Anzahl Wörter", "abs.Häufigkeit", "rel.Häufigkeit in %", "Bereich"}));
  const int verse = letzter + 1;
  EXPECT_EQ(verse, 1189 * 3);
  // Each of the 1189 chapters has 3 verses with 18 words together, so 21402 words.
  const std::string w = std::to_string(1189 * Woerter(3));
  EXPECT_EQ(r[1], (L{"Bibel", "1", std::to_string(verse), "66", "1189", std::to_string(verse), w, "4",
                     RelativeHaeufigkeit(4, verse, 2), "Bibel"}));
  // 4 hits in 3567 verses are 0.112 percent.
  EXPECT_EQ(r[1][8], "  0,11");
  // Altes Testament: 929 Kapitel; Neues: 260.
  EXPECT_EQ(r[2][3], "39");
  EXPECT_EQ(r[2][4], "929");
  // Two for the repeated verse 0 and one for the verse in book 18; the last verse belongs to the
  // New Testament.
  EXPECT_EQ(r[2][7], "3");
  EXPECT_EQ(r[6][4], "260");
  // The 929 chapters of 3 verses before it end at position 2787, so the New Testament starts at
  // 2788.
  EXPECT_EQ(r[6][1], std::to_string(929 * 3 + 1));
  EXPECT_EQ(r[6][2], std::to_string(verse));
  EXPECT_EQ(r[3][7], "2");  // der doppelte Vers zaehlt zweimal
  EXPECT_EQ(r[4][7], "1");
  EXPECT_EQ(r[9][3], "1");
  EXPECT_EQ(r[9][4], "22");
  EXPECT_EQ(r[9][7], "1");
  // The last book has 22 chapters of 3 verses, hence 66 verses.
  EXPECT_EQ(r[9][8], RelativeHaeufigkeit(1, 66, 2));
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(r[i][9], r[i][0]);
  // Die Summen der Teilbereiche ergeben die Testamente.
  for (size_t s : {4u, 5u, 6u, 7u}) {
    // Columns 4 to 7 are chapters, verses, words and hits, which can be added up. The rate in
    // column 8 cannot, so it is left out.
    EXPECT_EQ(std::stoll(r[2][s]), std::stoll(r[3][s]) + std::stoll(r[4][s]) + std::stoll(r[5][s])) << s;
    EXPECT_EQ(std::stoll(r[6][s]), std::stoll(r[7][s]) + std::stoll(r[8][s]) + std::stoll(r[9][s])) << s;
  }
}

TEST(Statistik, LeereFundlisteGibtNullUeberall) {
  Suchkorpus k(KanonBuecher(1));
  Funde(k, {});
  for (const Raster& r : {UeberblickRaster(k.Z.Bibel, 2), BuecherRaster(k.Z.Bibel, 2)}) {
    for (size_t i = 1; i < r.size(); ++i) {
      EXPECT_EQ(r[i][7], "0");
      // Zero hits in existing verses give a written zero; the empty cell is kept for ranges
      // without verses.
      EXPECT_EQ(r[i][8], "  0,00");
    }
  }
}

TEST(Statistik, KurzeBibelLiestNieUeberDieBuecherHinaus) {
  Suchkorpus k;  // drei Buecher
  Funde(k, {3});
  const Raster r = UeberblickRaster(k.Z.Bibel, 2);
  // The range is defined with 66 books but reports the 3 present ones, and its last position is
  // the last verse there is.
  EXPECT_EQ(r[1], (L{"Bibel", "1", "17", "3", "7", "17", r[1][6], "1", RelativeHaeufigkeit(1, 17, 2), "Bibel"}));
  EXPECT_EQ(r[3][3], "3");  // die vorhandenen Buecher zaehlen zu ihrem Bereich
  EXPECT_EQ(r[3][5], "17");
  for (size_t i : {4u, 6u, 7u, 8u, 9u}) {
    // A range that begins after the last book has no positions and no rate, but its counts are
    // written as 0.
    EXPECT_EQ(r[i], (L{r[i][0], "", "", "0", "0", "0", "0", "0", "", r[i][0]})) << r[i][0];
  }
  const Raster bu = BuecherRaster(k.Z.Bibel, 2);
  ASSERT_EQ(bu.size(), 4u);
  // Genesis ends at position 9, so Exodus takes 10 to 14. Its chapters of 2 and 3 verses have 11 +
  // 18 = 29 words.
  EXPECT_EQ(bu[2], (L{"2", "Exodus", "10", "14", "2", "5", std::to_string(Woerter(2) + Woerter(3)), "0", "  0,00",
                      "Exodus"}));
  // Buchfelder, die nicht zur Buchzahl passen, werden nicht gelesen.
  k.Z.Bibel.AnzBuchTreffer.pop_back();
  // With one hit count fewer, the book table is reduced to the column line and two books, while
  // the overview still reports three.
  EXPECT_EQ(BuecherRaster(k.Z.Bibel, 2).size(), 3u);
  EXPECT_EQ(UeberblickRaster(k.Z.Bibel, 2)[1][3], "3");
}

TEST(Statistik, BuecherlisteEinerGanzenBibel) {
  Suchkorpus k(KanonBuecher(2));
  Funde(k, {0, 0, 1});
  const Raster r = BuecherRaster(k.Z.Bibel, 1);
  ASSERT_EQ(r.size(), 67u);
  EXPECT_EQ(r[0], (L{"Nr", "Buch", "Position von", "Position bis", "Anzahl Kapitel", "Anzahl Verse", "Anzahl Wörter",
                     "abs.Häufigkeit", "rel.Häufigkeit in %", "Buch"}));
  // 50 chapters of 2 verses are 100 verses with 50 * 11 = 550 words. The repeated verse 0 counts
  // twice, so there are 3 hits and a rate of 3,0.
  EXPECT_EQ(r[1], (L{"1", "Buch Nummer 1", "1", "100", "50", "100", std::to_string(50 * Woerter(2)), "3", "  3,0",
                     "Buch Nummer 1"}));
  EXPECT_EQ(r[66][0], "66");
  // LetzterVersIndex is 0-based while positions start at 1.
  EXPECT_EQ(r[66][3], std::to_string(k.Z.Bibel.LetzterVersIndex + 1));
}

TEST(Statistik, KapiteltabelleMitLueckeUndBereichsgrenzen) {
  std::vector<TestBuch> buecher = StandardBuecher();
  // Zero verses create the gap. Chapter 1 then has the verse indexes 0 to 2 and chapter 3 has 3 to
  // 6, so all three hits below fall into chapter 3.
  buecher[0].Verse = {3, 0, 4};  // Kapitel 2 fehlt
  Suchkorpus k(buecher);
  Funde(k, {3, 4, 4});
  L meldungen;
  const Raster r = KapitelRaster(k.Z.Bibel, 1, 1, 3, 2, &meldungen);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], (L{"Nr", "Buch", "Kapitel", "Position von", "Position bis", "Anzahl Verse", "Anzahl Wörter",
                     "Abs.Häufigkeit", "Rel.Häufigkeit in %", "Buch, Kapitel"}));
  // The book row counts the 2 chapters that have verses, although the highest chapter number is 3.
  EXPECT_EQ(r[1], (L{"1", "Genesis", "2", "1", "7", "7", std::to_string(Woerter(3) + Woerter(4)), "3",
                     RelativeHaeufigkeit(3, 7, 2), "Genesis"}));
  EXPECT_EQ(r[2], (L{"1", "Genesis", "1", "1", "3", "3", std::to_string(Woerter(3)), "0", "  0,00", "Genesis, 1"}));
  // The missing chapter keeps its row, so the rows still follow the chapter numbers, but without
  // verses it has no rate.
  EXPECT_EQ(r[3][8], "");
  EXPECT_EQ(r[3][5], "0");
  EXPECT_EQ(r[3][9], "Genesis, 2");
  // 3 hits in 4 verses are 75 percent; the repeated verse counts twice here as well.
  EXPECT_EQ(r[4], (L{"3", "Genesis", "3", "4", "7", "4", std::to_string(Woerter(4)), "3", " 75,00", "Genesis, 3"}));
  // Only the chapter without verses is reported. The calls below pass nullptr, so the message list
  // is optional.
  EXPECT_EQ(meldungen, (L{"Genesis 2 AA=0 AV=0"}));
  // Bereiche ueber das Buch hinaus werden gekappt; ein Buch, das es nicht gibt, gibt nur den Kopf.
  EXPECT_EQ(KapitelRaster(k.Z.Bibel, 3, 1, 99, 2, nullptr).size(), 4u);
  // Books are numbered from 1, so with three books both 4 and 0 are out of range.
  EXPECT_EQ(KapitelRaster(k.Z.Bibel, 4, 1, 2, 2, nullptr).size(), 1u);
  EXPECT_EQ(KapitelRaster(k.Z.Bibel, 0, 1, 2, 2, nullptr).size(), 1u);
  // Returns the highest chapter number, not the number of chapters that have verses.
  EXPECT_EQ(LetztesKapitel(k.Z.Bibel, 1), 3);
}

TEST(Statistik, HaelftenEinesBuchsMit150Kapiteln) {
  Suchkorpus k(KanonBuecher(1));
  StatAnsicht a;
  struct Schritt {
    int32_t buch;
    bool umschalten;
    int32_t von, bis;
    bool teilung, erste;
  };
  // The steps share one state, so their order matters. Selecting the same book again keeps the
  // half shown, and toggling switches it. Coming from another book starts with the first half even
  // when toggling, as in the step back from book 1 to 19. Book 18 with 42 chapters is not split,
  // so toggling has no effect on its span.
  const Schritt schritte[] = {
      {19, false, 1, 75, true, true},    {19, true, 76, 150, true, false}, {19, true, 1, 75, true, true},
      {19, true, 76, 150, true, false},  {19, false, 76, 150, true, false}, {1, false, 1, 50, false, false},
      {19, true, 1, 75, true, true},     {18, true, 1, 42, false, true}};
  for (const Schritt& s : schritte) {
    const Kapitelwahl w = KapitelWaehlen(a, k.Z.Bibel, s.buch, s.umschalten);
    EXPECT_EQ(w.Von, s.von) << s.buch;
    EXPECT_EQ(w.Bis, s.bis) << s.buch;
    EXPECT_EQ(a.TeilungsModus, s.teilung) << s.buch;
    // In a book that is not split, the half is not compared.
    if (s.teilung) {
      EXPECT_EQ(a.ErsteHaelfte, s.erste);
    }
  }
  Raster r = KapitelRaster(k.Z.Bibel, 19, 76, 150, 2, nullptr);
  // Chapters 76 to 150 are 75 rows, plus the column line and the book row.
  EXPECT_EQ(r.size(), 77u);
  a = StatAnsicht{false, 19, true, false, 19};
  EXPECT_EQ(DetailBeschreibung(a, r), "Überblick über die Kapitel des Buches Buch Nummer 19 Kapitel 76..150");
  a.ErsteHaelfte = true;
  // The table still holds chapters 76 to 150, yet the text names 1..75: the half comes from the
  // state and not from the rows.
  EXPECT_EQ(DetailBeschreibung(a, r), "Überblick über die Kapitel des Buches Buch Nummer 19 Kapitel 1..75");
  a.TeilungsModus = false;
  EXPECT_EQ(DetailBeschreibung(a, r), "Überblick über die Kapitel des Buches Buch Nummer 19");
  // Book 0 stands for the list of books.
  a.AngezeigtesBuch = 0;
  EXPECT_EQ(DetailBeschreibung(a, r), "Überblick über die Bücher der Bibel");
  // Row 0 is the column line, so the result lies between 1 and the number of rows minus 1: row 80
  // of 67 becomes 66. If there is only the column line, the result is still 1.
  for (auto [zeile, zeilen, ergebnis] : {std::tuple{0, 67, 1}, {-5, 67, 1}, {12, 67, 12}, {80, 67, 66}, {3, 1, 1}})
    EXPECT_EQ(ZeileBegrenzen(zeile, zeilen), ergebnis);
}

TEST(StatistikExport, TextformenMitUeberschriften) {
  const Raster r = {{"Bereich", "Position von", "b", "c", "d", "e", "f", "g", "rel.Häufigkeit in %", "Bereich"},
                    {"AT Lehrbücher", "1", "2", "3", "4", "5", "6", "7", "  1,50", "AT Lehrbücher"}};
  // The overview has no description line, so the last argument must not appear in the output.
  const L utf8 = StatistikExportZeilen(r, Ausgabeformat::Utf8, StatTabelle::Ueberblick, "Psalmen", "unbenutzt");
  EXPECT_EQ(utf8, (L{"Statistik zum Wortfeld Psalmen", "Gesamtüberblick",
                     "Bereich;Position von;b;c;d;e;f;g;rel.Häufigkeit in %;Bereich",
                     "AT Lehrbücher;1;2;3;4;5;6;7;  1,50;AT Lehrbücher"}));
  const L ansi = StatistikExportZeilen(r, Ausgabeformat::Ansi, StatTabelle::Ueberblick, "Psalmen", "unbenutzt");
  ASSERT_EQ(ansi.size(), utf8.size());
  for (size_t i = 0; i < ansi.size(); ++i) EXPECT_EQ(ansi[i], Utf8NachAnsi(utf8[i]));
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(ansi[1], "Gesamt\xFC" "berblick");
  // Detailansicht: ohne Namen drei Ueberschriften, mit Namen zwei.
  EXPECT_EQ(StatistikExportZeilen(r, Ausgabeformat::Utf8, StatTabelle::Detail, "WFName", "V")[0] +
                "|" + StatistikExportZeilen(r, Ausgabeformat::Utf8, StatTabelle::Detail, "WFName", "V")[2],
            "Statistik zum Wortfeld|V");
  // With a name set, the column line already follows as the third line and "V" is missing.
  EXPECT_EQ(StatistikExportZeilen(r, Ausgabeformat::Utf8, StatTabelle::Detail, "Liebe", "V")[2].substr(0, 8),
            "Bereich;");
  // The overview leaves the description out even when no name is set.
  EXPECT_EQ(StatistikExportZeilen(r, Ausgabeformat::Utf8, StatTabelle::Ueberblick, "WFName", "V")[2].substr(0, 8),
            "Bereich;");
}

TEST(StatistikExport, HtmlMitMaskierung) {
  const Raster r = {{"Nr", "a<b", "c", "d", "e", "f", "g", "h", "i", "R&D"}};
  // The first and last cells are left-aligned, the others right-aligned. Names, cells and the
  // description are masked before umlauts become entities, so the ampersand of &Uuml; stays
  // intact.
  EXPECT_EQ(StatistikExportZeilen(r, Ausgabeformat::Html, StatTabelle::Detail, "WFName", "Überblick <x>"),
            (L{"<TABLE CELLSPACING=5 border=\"3\"  bordercolordark COLS=10 cellpadding=\"5\">",
               "<FONT SIZE=3>Statistik zum Wortfeld<BR>", "Detailansicht<BR></FONT>",
               "&Uuml;berblick &lt;x&gt;<BR></FONT>", "<FONT SIZE=2>", "<!-- &Uuml;berschriftenzeile -->", "<TR>",
               "<TD align=\"left\">Nr</TD>", "<TD align=\"right\">a&lt;b</TD>", "<TD align=\"right\">c</TD>",
               "<TD align=\"right\">d</TD>", "<TD align=\"right\">e</TD>", "<TD align=\"right\">f</TD>",
               "<TD align=\"right\">g</TD>", "<TD align=\"right\">h</TD>", "<TD align=\"right\">i</TD>",
               "<TD align=\"left\">R&amp;D</TD>", "</TR>", "</FONT></TABLE>"}));
  const L mitName = StatistikExportZeilen(r, Ausgabeformat::Html, StatTabelle::Ueberblick, "Lü<be>", "V");
  // TBODY is opened only in the form with a name.
  EXPECT_EQ(mitName[1], "<TBODY><FONT SIZE=3>Statistik zum Wortfeld L&uuml;&lt;be&gt;<BR>");
  EXPECT_EQ(mitName[2], "Gesamt&uuml;berblick<BR></FONT>");
  EXPECT_EQ(mitName[3], "<FONT SIZE=2>");
}

TEST(StatistikExport, SpeichernMitDialogUndErweiterung) {
  TempOrdner o;
  Zustand z;
  z.Projektverzeichnis = o.Pfad();
  z.Projektname = "Allgemein";
  const Raster r = {{"a", "b"}, {"c", "  1,50"}};
  SkriptDialoge d;
  struct Fall {
    Ausgabeformat f;
    StatTabelle t;
    const char* gewaehlt;
    const char* datei;
    const char* filter;
  };
  // The ending is compared with regard to case and is appended when it differs, never exchanged:
  // stat.TXT becomes stat.TXT.txt, while u.ut8 stays as it is. For ANSI and UTF-8 the filter text
  // also depends on the table.
  const Fall faelle[] = {
      {Ausgabeformat::Ansi, StatTabelle::Ueberblick, "stat.TXT", "stat.TXT.txt", "ANSI-Text"},
      {Ausgabeformat::Ansi, StatTabelle::Detail, "stat.csv", "stat.csv.txt", "ANSI-Datei"},
      {Ausgabeformat::Utf8, StatTabelle::Ueberblick, "u.ut8", "u.ut8", "UTF8-Text"},
      {Ausgabeformat::Utf8, StatTabelle::Detail, "u2", "u2.ut8", "UTF8-Datei"},
      {Ausgabeformat::Html, StatTabelle::Detail, "h.HTM", "h.HTM.htm", "HTML"},
  };
  for (const Fall& f : faelle) {
    // Clears the recorded calls too; otherwise the check for exactly one call would fail from the
    // second case on.
    d.Leeren();
    d.Dateien.push_back(DateiAuswahl{o / f.gewaehlt, 1});
    EXPECT_TRUE(StatistikSpeichern(z, d, r, f.f, f.t, "Lü/be", "V"));
    ASSERT_EQ(d.Aufrufe.size(), 1u);
    const DateiDialog& dlg = d.Aufrufe[0].Dialog;
    EXPECT_EQ(dlg.Titel, "Bibelstatistk sichern als");
    EXPECT_EQ(dlg.Startordner, o / "Allgemein");
    // The slash cannot be part of a file name and becomes an underscore in the suggestion. The
    // content written below keeps the name unchanged.
    EXPECT_EQ(dlg.Dateiname, f.t == StatTabelle::Ueberblick ? "Statistikueberblick zum Wortfeld Lü_be"
                                                            : "Einzelstatistikueberblick zum Wortfeld Lü_be");
    ASSERT_EQ(dlg.Filter.size(), 2u);
    EXPECT_EQ(dlg.Filter[0].first, f.filter);
    EXPECT_EQ(dlg.Filter[1], (std::pair<std::string, std::string>{"Alle Dateien", "*.*"}));
    EXPECT_EQ(dlg.FilterIndex, 1);
    std::string inhalt;
    ASSERT_TRUE(DateiLesen(o / f.datei, inhalt)) << f.datei;
    std::string erwartet;
    for (const std::string& zeile : StatistikExportZeilen(r, f.f, f.t, "Lü/be", "V")) erwartet += zeile + "\r\n";
    EXPECT_EQ(inhalt, erwartet);
  }
  // Abbruch schreibt nichts; ein Schreibfehler geht an den Fehlerbericht.
  d.Leeren();
  // No file choice is queued after the clearing, which the scripted dialog treats as a cancel.
  EXPECT_FALSE(StatistikSpeichern(z, d, r, Ausgabeformat::Utf8, StatTabelle::Detail, "x", "V"));
  EXPECT_TRUE(d.Meldungen.empty());
  // The directory "fehlt" does not exist, so the choice is accepted but writing fails.
  d.Dateien.push_back(DateiAuswahl{o / "fehlt/x", 1});
  EXPECT_FALSE(StatistikSpeichern(z, d, r, Ausgabeformat::Utf8, StatTabelle::Detail, "x", "V"));
  ASSERT_EQ(d.Meldungen.size(), 1u);
  EXPECT_EQ(d.Meldungen[0].Art, MeldungsArt::Fehler);
}

TEST(StatistikDiagramm, ZellenWerte) {
  // Blanks around the number are ignored and the comma is the decimal sign. A text that is not a
  // number throughout gives 0 and not its readable beginning: "1,5x" and "1.5" are both 0. Empty
  // rates thus count as 0 in the diagram.
  const std::pair<const char*, double> faelle[] = {{"  1,50", 1.5}, {"12", 12},  {"0,001", 0.001}, {"", 0},
                                                    {"abc", 0},      {"1.5", 0}, {"  3 ", 3},       {"1,5x", 0}};
  for (const auto& [text, wert] : faelle) EXPECT_DOUBLE_EQ(ZellenWert(text), wert) << text;
}

namespace {

// Laenge des roten Balkens in Tabellenzeile i (Pixel ab x = 5).
int Balken(const QImage& bild, int i) {
  // The bar of row i covers y from 20 * i + 2 to 20 * i + 17, so this line runs through its
  // middle.
  const int y = 20 * i + 10;
  int n = 0;
  while (5 + n < bild.width() && bild.pixel(5 + n, y) == qRgb(255, 0, 0)) ++n;
  return n;
}

// Only columns 7 and 8, the absolute and the relative frequency, get real values; the others are
// filler. Row 0 is the column line, so the first pair ends up in row 1.
Raster Werte(const std::vector<std::pair<std::string, std::string>>& zeilen) {
  Raster r{L(10, "Kopf")};
  for (const auto& [abs, rel] : zeilen) {
    L z(10, "x");
    z[7] = abs;
    z[8] = rel;
    r.push_back(z);
  }
  return r;
}

}  // namespace

TEST(StatistikDiagramm, BalkenRelativUndAbsolut) {
  // Wie die Bereichstabelle: Zeile 1 ("Bibel") hat die meisten Treffer, Zeile 3 die hoechste Rate.
  const Raster r = Werte({{"40", "  1,00"}, {"30", "  0,50"}, {"10", "  2,00"}, {"20", "  1,50"}});
  const QImage rel = StatistikDiagramm(r, 138, 205, true);
  EXPECT_EQ(rel.size(), QSize(138, 205));
  // The largest value gets the image width minus 10, here 128 pixels, and the others are in
  // proportion: 1,00 of 2,00 gives 64 and 1,50 gives 96.
  EXPECT_EQ(Balken(rel, 3), 128);
  EXPECT_EQ(Balken(rel, 1), 64);
  EXPECT_EQ(Balken(rel, 2), 32);
  EXPECT_EQ(Balken(rel, 4), 96);
  // Balken 16 Pixel hoch, von y = 20 i + 2 an.
  EXPECT_EQ(rel.pixel(5, 62), qRgb(255, 0, 0));
  EXPECT_EQ(rel.pixel(5, 77), qRgb(255, 0, 0));
  EXPECT_EQ(rel.pixel(5, 78), qRgb(255, 255, 255));
  EXPECT_EQ(rel.pixel(5, 61), qRgb(255, 255, 255));
  const QImage abs = StatistikDiagramm(r, 138, 205, false);
  EXPECT_EQ(Balken(abs, 1), 0);  // die erste Datenzeile bleibt aussen vor
  // The first data row, with 40, does not count towards the maximum either, so 30 gets the full
  // 128 pixels and 10 gets 42.67, rounded to 43.
  EXPECT_EQ(Balken(abs, 2), 128);
  EXPECT_EQ(Balken(abs, 3), 43);
  // Lauter Nullen zeichnen nichts.
  const QImage leer = StatistikDiagramm(Werte({{"0", "  0,00"}, {"0", "  0,00"}}), 138, 205, true);
  EXPECT_EQ(Balken(leer, 1), 0);
  EXPECT_EQ(Balken(leer, 2), 0);
}

TEST(StatistikDiagramm, HoheBuecherlisteLetzterBalken) {
  Suchkorpus k(KanonBuecher(1));
  Funde(k, {k.Z.Bibel.LetzterVersIndex});
  const Raster r = BuecherRaster(k.Z.Bibel, 2);
  // 67 table rows of 20 pixels plus 5 are 1345, enough for the bar of the last row.
  const int hoehe = static_cast<int>(r.size()) * 20 + 5;
  EXPECT_EQ(hoehe, 1345);
  const QImage bild = StatistikDiagramm(r, 136, hoehe, true);
  EXPECT_EQ(bild.pixel(5, 1321), qRgb(255, 255, 255));
  // Row 66 starts at 20 * 66 + 2 = 1322, so the line above it is still white.
  EXPECT_EQ(bild.pixel(5, 1322), qRgb(255, 0, 0));
  // The only hit lies in the last book, so its rate is the maximum and its bar takes the full 136
  // - 10 pixels.
  EXPECT_EQ(Balken(bild, 66), 126);
}

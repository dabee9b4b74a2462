// Seitensatz, Historien- und Versseiten, Seitenwahl, Drucken und Speichern (Kern, ohne Fenster).
#include "corpus/Bibeldaten.h"
#include "pages/Seitendruck.h"
#include "pages/Seitensatz.h"
#include "pages/Pdfseiten.h"
#include "stats/Statistik.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>

#include <cmath>

#include <gtest/gtest.h>


namespace {

using L = std::vector<std::string>;

// Historieneintrag: [L, art, woerter...].
L Eintrag(const std::string& art, int woerter) {
  // The leading number counts the whole entry including itself: three words give "5", then the
  // kind, then w1 to w3.
  L e{std::to_string(woerter + 2), art};
  for (int i = 1; i <= woerter; ++i) e.push_back("w" + std::to_string(i));
  return e;
}

bool HatText(const Seite& s, int x, int y, const std::string& text) {
  for (const auto& t : s.Texte())
    if (t.x == x && t.y == y && t.text == text) return true;
  return false;
}

// Text der Stelle (x, y) oder leer.
std::string TextBei(const Seite& s, int x, int y) {
  for (const auto& t : s.Texte())
    if (t.x == x && t.y == y) return t.text;
  return {};
}

// The threshold accepts only clearly dark pixels, so pale edges from smoothed text count as
// background.
bool Dunkel(const QImage& b, int x, int y) { return qGray(b.pixel(x, y)) < 100; }

// Bibeldaten nur mit dem Text mit Adressen: Vers i hat zeilen[i] Anzeigezeilen.
Bibeldaten Adressbibel(const std::vector<int>& zeilen) {
  Bibeldaten b;
  int z = 0;
  for (size_t v = 0; v < zeilen.size(); ++v) {
    // Line numbers are stored as decimal strings and run on across verses: {2, 1} gives starts
    // "0", "2" and ends "1", "2".
    b.AdrZeileVon.push_back(std::to_string(z));
    for (int k = 0; k < zeilen[v]; ++k, ++z) {
      b.AdrBuch.push_back("Mt");
      b.AdrKapitel.push_back("5");
      b.AdrVers.push_back(std::to_string(v + 1));
      b.AdrText.push_back("Zeile " + std::to_string(k + 1) + " von Vers " + std::to_string(v + 1));
    }
    // z already points at the next verse's first line, hence the minus one; the end is inclusive.
    b.AdrZeileBis.push_back(std::to_string(z - 1));
  }
  return b;
}

// Finds are zero-based verse indices padded to eight digits, so n = 25 ends with "00000024".
L Fundliste(int n) {
  L f;
  for (int i = 0; i < n; ++i) {
    char s[16];
    std::snprintf(s, sizeof s, "%8.8d", i);
    f.push_back(s);
  }
  return f;
}

struct Satz : ::testing::Test {
  SkriptDialoge D;
  // Declared after D because it is constructed with a reference to it.
  Seitensatz S{D};
  void SetUp() override { S.Zuruecksetzen(); }
  // n Versseiten: je 38 Verse mit einer Zeile fuellen eine Spalte (18 + 23 je Vers).
  void Versseiten(int spalten) {
    // Built once and shared by all calls. 400 verses are enough for 16 columns of 25; the tests
    // use at most six.
    static Bibeldaten b = Adressbibel(std::vector<int>(400, 1));
    // 25 Bloecke zu 41 Pixeln passen in eine Spalte (100 + 25 * 41 = 1125 <= 1138 - 18).
    S.BibelstellenAnzeigen(b, Fundliste(25 * spalten));
  }
};

// Die Seiten messen Texte aus gemerkten Zeichen- und Paarbreiten; das muss genau die Breite der
// Schrift selbst sein (mit Unterschneidung und Ligaturen), sonst braechen Verszeilen anders um.
// Texte ausserhalb des lateinischen Bereichs misst die Schrift selbst.
TEST(Seitenschrift, TextbreitenWieDieSchrift) {
  // Serves only as a measuring device: 3780 dots per metre are about 96 dpi, which fixes how many
  // pixels a point size takes.
  QImage geraet(1, 1, QImage::Format_RGB32);
  geraet.setDotsPerMeterX(3780);
  geraet.setDotsPerMeterY(3780);
  const std::string texte[] = {
      "",
      "AVATAR Tyrann, Wolf. \"Yo\" r. y, f; P. L'T Te To Ta Yo y. W. F. ff ffi ffl fi fl",
      "Und Gott sprach: Es werde Licht! Und es ward Licht. Und Gott sah das Licht, daß es gut war.",
      "„Wärme“ – ‚Tür‘ — «Vögel» … ÄÖÜäöüß Œuvre ſ ĳ 1.234.567,89 % § (Mt 5,3–12)",
      "Wörter mit weichem Trenn\u00ADzeichen und\tTabulator",
      "Griechisch λόγος und Hebräisch בְּרֵאשִׁית im selben Satz",
      "AAAA TTTT aaaa VVVV .... ,,,, '''' Ŀŀ",
  };
  for (const int punkte : {8, 16}) {
    const QFontMetricsF m(Seitenschrift(punkte), &geraet);
    Seite s;
    s.Schriftgroesse(punkte);
    for (const std::string& t : texte) {
      // Jeder Anfang bis zu einem Leerzeichen, wie beim Umbrechen, und der ganze Text.
      for (size_t p = 0; p <= t.size(); ++p) {
        // Cutting at a space byte cannot split a character, because UTF-8 multi-byte sequences
        // never contain that byte. The empty text is still measured once, since p then equals its
        // size.
        if (p < t.size() && t[p] != ' ') continue;
        const std::string a = t.substr(0, p);
        const QString q = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
        // The reference width is rounded once for the whole prefix, so rounding errors added up
        // per character would show here.
        EXPECT_EQ(s.Textbreite(a), std::lround(m.horizontalAdvance(q))) << punkte << " Punkt: " << a;
      }
    }
  }
}

TEST_F(Satz, ErzeugenUndZuruecksetzen) {
  SkriptDialoge d;
  // A second object is needed to see the constructor's values, because SetUp has already reset S.
  Seitensatz neu(d);
  EXPECT_EQ(neu.MaxBilder, 30);
  EXPECT_EQ(neu.MaxDurchlaeufe, 1);
  EXPECT_EQ(neu.Seitenslot, -1);
  EXPECT_EQ(neu.Seitenzaehler, -1);
  EXPECT_EQ(neu.Seiten.size(), 1u);

  S.WortfeldHistorieAnzeigen({Eintrag("ODER", 3)}, 1);
  Versseiten(4);
  EXPECT_EQ(S.Beschriftungen, (L{"Wortfeld (1)", "Verse (2)", "Verse (3)"}));
  // Set by hand to imitate a run that was stopped in its second round; the reset has to clear
  // both.
  S.Abbruch = true;
  S.Durchlauf = 2;
  S.Zuruecksetzen();
  EXPECT_EQ(S.Beschriftungen, L{"Leer"});
  EXPECT_EQ(S.Seiten.size(), 1u);
  EXPECT_EQ(S.Seiten[0].Befehle(), 0u);
  EXPECT_EQ(S.Info, "Alle Bilder gelöscht.");
  EXPECT_EQ(S.Durchlauf, 1);
  EXPECT_FALSE(S.Abbruch);
  // Die naechste Seite geht in Slot 0 mit ihrer ersten Beschriftung.
  Versseiten(1);
  EXPECT_EQ(S.Beschriftungen, L{"Verse (1)"});
  EXPECT_TRUE(HatText(S.Seiten[0], 50, 30, "Verse (1)"));
}

TEST_F(Satz, RingMitZweiSlotsUndEinemDurchlaufBrichtAb) {
  S.MaxBilder = 2;
  Versseiten(6);  // braeuchte drei Seiten
  EXPECT_EQ(S.Beschriftungen, (L{"Verse (1)", "Verse (2)"}));
  EXPECT_TRUE(S.Abbruch);
  // The slot stays on the last page drawn. Six columns hold 150 finds and two pages take 100, so
  // finds 101 to 150 are the 50 reported as missing.
  EXPECT_EQ(S.Seitenslot, 1);
  // Die Meldung sagt, wie weit die Seiten reichen und was man tun kann.
  EXPECT_EQ(D.Texte(), L{"Die Erzeugung der Bilder wurde nach 1 Durchlauf abgebrochen.\rEs wurden 2 Seiten "
                         "erzeugt; nicht darauf stehen die Verse ab Fund 101 (Mt 5,101) bis Fund 150 (Mt 5,150), "
                         "50 Verse.\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu."});
  EXPECT_EQ(S.Seiten.size(), 2u);
}

TEST_F(Satz, RingMitZweiDurchlaeufenUeberschreibtSlotNull) {
  S.MaxBilder = 2;
  S.MaxDurchlaeufe = 2;
  Versseiten(6);
  // Two slots in two rounds allow four pages. The third page goes back to slot 0 and replaces page
  // 1, while slot 1 keeps page 2.
  EXPECT_EQ(S.Beschriftungen, (L{"Verse (3)", "Verse (2)"}));
  EXPECT_TRUE(HatText(S.Seiten[0], 50, 30, "Verse (3)"));
  EXPECT_FALSE(S.Abbruch);
  EXPECT_TRUE(D.Texte().empty());
  // Eine dritte Runde beginnt nicht: nach Seite 4 ist Schluss, mit der Zahl 2.
  Versseiten(6);
  // Numbering and rounds carry on from the first call, so only page 4 is left. It takes finds 1 to
  // 50 of this call, and 51 to 150 stay undrawn.
  EXPECT_TRUE(S.Abbruch);
  EXPECT_EQ(D.LetzterText(), "Die Erzeugung der Bilder wurde nach 2 Durchläufen abgebrochen.\rEs wurden 2 Seiten "
                             "erzeugt; nicht darauf stehen die Verse ab Fund 51 (Mt 5,51) bis Fund 150 (Mt 5,150), "
                             "100 Verse. Frühere Seiten wurden dabei überschrieben.\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu.");
  // Slot 0 still shows page 3 of the first call; only slot 1 was overwritten.
  EXPECT_EQ(S.Beschriftungen, (L{"Verse (3)", "Verse (4)"}));
}

TEST_F(Satz, ZweimalGedrueckterZeichnerZaehltWeiter) {
  Versseiten(2);
  // No reset in between: the second call starts a new page instead of filling up or replacing the
  // first.
  Versseiten(2);
  EXPECT_EQ(S.Beschriftungen, (L{"Verse (1)", "Verse (2)"}));
  EXPECT_TRUE(HatText(S.Seiten[1], 50, 30, "Verse (2)"));
}

TEST_F(Satz, HistorieEinSchrittMitDreiWoertern) {
  S.WortfeldHistorieAnzeigen({Eintrag("ODER", 3)}, 1);
  ASSERT_EQ(S.Beschriftungen, L{"Wortfeld (1)"});
  const Seite& s = S.Seiten[0];
  EXPECT_TRUE(HatText(s, 50, 30, "Wortfeld (1)"));
  // Text sits 5 pixels inside its cell and rows are 25 pixels high: kind at 105, word count at
  // 130, first word at 155, so w3 is at 155 + 2 * 25 = 205.
  EXPECT_EQ(TextBei(s, 50, 105), "ODER");
  EXPECT_EQ(TextBei(s, 50, 130), "3");
  EXPECT_EQ(TextBei(s, 50, 155), "w1");
  EXPECT_EQ(TextBei(s, 50, 205), "w3");
  EXPECT_EQ(TextBei(s, 50, 230), "");
  EXPECT_EQ(S.Gewaehlt, 0);

  // Das Gitter: 6 senkrechte und 41 waagrechte Linien.
  const QImage b = s.Bild();
  ASSERT_EQ(b.size(), QSize(840, 1188));
  for (int k = 0; k <= 5; ++k) {
    // y = 1012 lies between the horizontal lines at 1000 and 1025, so only vertical lines can be
    // dark here. The pixel to the right must be light, which fixes the line width at one pixel.
    EXPECT_TRUE(Dunkel(b, 45 + 150 * k, 1012)) << k;
    EXPECT_FALSE(Dunkel(b, 46 + 150 * k, 1012)) << k;
  }
  // x = 700 lies between the vertical lines at 645 and 795, clear of both.
  for (int k = 0; k <= 40; ++k) EXPECT_TRUE(Dunkel(b, 700, 100 + 25 * k)) << k;
  EXPECT_FALSE(Dunkel(b, 700, 1101));
  // y = 500 is itself a horizontal line (100 + 16 * 25), so this and the next check notice a line
  // that sticks out of the grid by a single pixel.
  EXPECT_FALSE(Dunkel(b, 44, 500));
  EXPECT_FALSE(Dunkel(b, 796, 500));
}

TEST_F(Satz, HistorieSechsWortfelderUndAchtzigWoerter) {
  std::vector<L> h;
  for (int i = 0; i < 6; ++i) h.push_back(Eintrag(i % 2 ? "UND" : "ODER", 2));
  h.push_back(Eintrag("NICHT", 0));  // nimmt keine Spalte
  h.push_back(Eintrag("ODER", 80));
  // Each page has five columns. Five short fields fill page 1, the sixth opens page 2, and the 80
  // words follow in the columns after it.
  S.WortfeldHistorieAnzeigen(h, 8);
  ASSERT_EQ(S.Beschriftungen, (L{"Wortfeld (1)", "Wortfeld (2)"}));
  EXPECT_EQ(TextBei(S.Seiten[0], 650, 105), "ODER");
  EXPECT_TRUE(HatText(S.Seiten[1], 50, 30, "Historie der Wortfelder (2)"));
  EXPECT_EQ(TextBei(S.Seiten[1], 50, 105), "UND");
  // Das Feld von 80 Woertern in den Spalten 2 bis 4 der zweiten Seite.
  const Seite& s = S.Seiten[1];
  EXPECT_EQ(TextBei(s, 200, 105), "ODER");
  EXPECT_EQ(TextBei(s, 200, 130), "80");
  EXPECT_EQ(TextBei(s, 200, 155), "w1");
  // 40 rows less kind and count leave 38 words per column: w38 is at 155 + 37 * 25 = 1080.
  // Continuation columns leave the top two rows blank, and the last four words end at 155 + 3 * 25
  // = 230.
  EXPECT_EQ(TextBei(s, 200, 1080), "w38");
  EXPECT_EQ(TextBei(s, 350, 105), "");
  EXPECT_EQ(TextBei(s, 350, 155), "w39");
  EXPECT_EQ(TextBei(s, 350, 1080), "w76");
  EXPECT_EQ(TextBei(s, 500, 155), "w77");
  EXPECT_EQ(TextBei(s, 500, 230), "w80");
  EXPECT_EQ(TextBei(s, 500, 255), "");
  EXPECT_EQ(S.Gewaehlt, 1);
  // Historie ohne Eintraege: keine Seite.
  S.Zuruecksetzen();
  // The second argument limits how many entries are drawn, so 0 yields no page even though h is
  // filled.
  S.WortfeldHistorieAnzeigen(h, 0);
  EXPECT_EQ(S.Beschriftungen, L{"Leer"});
}

TEST_F(Satz, VerseKopfBlockUndRahmen) {
  const Bibeldaten b = Adressbibel({2, 1});
  S.WortfeldHistorieAnzeigen({Eintrag("ODER", 1)}, 1);
  S.WortfeldHistorieAnzeigen({Eintrag("ODER", 1)}, 1);
  // Drawing the history moves the selection to its page; it is set back here to show that drawing
  // verses leaves it alone.
  S.Gewaehlt = 0;
  // The third find points past the two verses and must be skipped without a block: the frame ends
  // after block 2, at 154 + 18 + 23 = 195.
  S.BibelstellenAnzeigen(b, {"00000000", "00000001", "00000009"});
  ASSERT_EQ(S.Beschriftungen, (L{"Wortfeld (1)", "Wortfeld (2)", "Verse (3)"}));
  EXPECT_EQ(S.Gewaehlt, 0);  // die Anzeige springt nicht
  const Seite& s = S.Seiten[2];
  EXPECT_TRUE(HatText(s, 50, 30, "Verse (3)"));
  // The heading holds the address, the running number of the find in brackets, and the verse index
  // as it stands in the find list.
  EXPECT_TRUE(HatText(s, 50, 105, "Mt 5,1 (1) 00000000"));
  EXPECT_TRUE(HatText(s, 50, 123, "Zeile 1 von Vers 1"));
  EXPECT_TRUE(HatText(s, 50, 136, "Zeile 2 von Vers 1"));
  // Block 1 endet bei 100 + 18 + 13 + 23 = 154; Block 2 beginnt dort.
  EXPECT_TRUE(HatText(s, 50, 159, "Mt 5,2 (2) 00000001"));
  const QImage bild = s.Bild();
  for (int y : {100, 154, 195}) EXPECT_TRUE(Dunkel(bild, 200, y)) << y;
  EXPECT_FALSE(Dunkel(bild, 200, 196));
  for (int x : {45, 375}) EXPECT_TRUE(Dunkel(bild, x, 120)) << x;
  EXPECT_FALSE(Dunkel(bild, 376, 120));
}

TEST_F(Satz, VerseMitVierZeilenBei1080WandernNachRechtsUndAufNeueSeite) {
  // 24 einzeilige Bloecke zu 41 Pixeln: der 25. Block beginnt bei 100 + 24 * 41 = 1084.
  std::vector<int> zeilen(24, 1);
  zeilen.push_back(4);
  const Bibeldaten b = Adressbibel(zeilen);
  L fund = Fundliste(25);
  // 1084 + 4 * 18 > 1138: nach rechts oben.
  S.BibelstellenAnzeigen(b, fund);
  EXPECT_TRUE(HatText(S.Seiten[0], 470, 105, "Mt 5,25 (25) 00000024"));
  // Rechts ebenso voll: auf eine neue Seite, links oben.
  for (int i = 0; i < 25; ++i) fund.insert(fund.end() - 1, "00000000");
  S.Zuruecksetzen();
  S.BibelstellenAnzeigen(b, fund);
  ASSERT_EQ(S.Beschriftungen.size(), 2u);
  EXPECT_TRUE(HatText(S.Seiten[1], 50, 105, "Mt 5,25 (50) 00000024"));
}

// Lange Woerter: jede Zeile bleibt in ihrem Kasten von 330 Pixeln, in der linken wie in der
// rechten Spalte; kein Wort geht verloren, und die Kaesten werden so hoch wie ihre Zeilen.
TEST_F(Satz, VerseBleibenInIhremKasten) {
  const std::string lang = "Gerechtigkeitsoffenbarungen Unvergänglichkeitserwartungen Heilsgeschichtsbetrachtungen";
  // Without a space there is nowhere to wrap, so the word itself has to be split to stay in the
  // box.
  const std::string riesig(120, 'W');  // ein Wort, breiter als der Kasten
  Bibeldaten b;
  const std::vector<L> verse = {{lang, lang + " " + riesig}, {"kurz"}};
  for (size_t v = 0; v < verse.size(); ++v) {
    b.AdrZeileVon.push_back(std::to_string(b.AdrText.size()));
    for (const std::string& zeile : verse[v]) {
      b.AdrBuch.push_back("Mt");
      b.AdrKapitel.push_back("5");
      b.AdrVers.push_back(std::to_string(v + 1));
      b.AdrText.push_back(zeile);
    }
    b.AdrZeileBis.push_back(std::to_string(b.AdrText.size() - 1));
  }
  // Der erste Vers fuellt fast die linke Spalte, damit der letzte rechts steht.
  L fund = Fundliste(2);
  // Goes between the two finds, so the tall verse stays at the top and the short ones push the
  // last block into the right column.
  for (int i = 0; i < 22; ++i) fund.insert(fund.begin() + 1, "00000001");
  S.BibelstellenAnzeigen(b, fund);
  ASSERT_EQ(S.Beschriftungen, L{"Verse (1)"});
  const Seite& s = S.Seiten[0];
  std::string woerter;
  int rechts = 0;
  for (const auto& t : s.Texte()) {
    if (t.y < 100) continue;
    // 330 pixels of box less an indent of 5 on either side.
    EXPECT_LE(s.Textbreite(t.text), 320) << t.text;
    if (t.x == 470) ++rechts;
    if (t.y == 123 && t.x == 50) woerter = t.text;
  }
  // Guards the test itself: with nothing in the right column, the checks on that side would pass
  // without proving anything.
  EXPECT_GT(rechts, 0);
  EXPECT_EQ(woerter, "Gerechtigkeitsoffenbarungen Unvergänglichkeitserwartungen");
  // Zwischen und neben den Spalten bleibt alles weiss, auch unter dem gedruckten Text.
  const QImage bild = s.Bild();
  // Starts just below the top frame line at 100. The left box ends at 375 and the right one spans
  // 465 to 795, so the two x ranges are the gap and the right margin.
  for (int y = 101; y < 1180; ++y) {
    for (int x = 376; x < 465; ++x) ASSERT_FALSE(Dunkel(bild, x, y)) << x << "," << y;
    for (int x = 796; x < 840; ++x) ASSERT_FALSE(Dunkel(bild, x, y)) << x << "," << y;
    // Innen am Rahmen nur Rahmenlinien, kein Text.
    for (int x0 : {45, 465}) {
      // Two dark pixels side by side right next to the frame mean a block border in this row. In
      // other rows the text keeps 5 pixels away, so the pixels beside the frame must be light.
      if (Dunkel(bild, x0 + 1, y) && Dunkel(bild, x0 + 2, y)) continue;  // waagrechte Linie
      for (int x : {x0 + 1, x0 + 2, x0 + 328, x0 + 329}) ASSERT_FALSE(Dunkel(bild, x, y)) << x << "," << y;
    }
  }
}

TEST(Seitenwahl, AngegebeneSeiten) {
  // Input counts from 1 and the result from 0. Ranges are cut to the five pages ("2-99" gives 1 to
  // 4), numbers outside vanish, reversed ranges are empty, and order and repeats are kept. Other
  // characters only separate, as in "x5y".
  struct Fall {
    const char* text;
    std::vector<int32_t> seiten;
  } faelle[] = {
      {"2-99", {1, 2, 3, 4}}, {"3-3", {2}},      {"5-3", {}},           {"0", {}},
      {"7", {}},              {"4,1", {3, 0}},   {"-", {}},             {"1,2,3-5", {0, 1, 2, 3, 4}},
      {"1 2;2", {0, 1, 1}},   {"1-1", {0}},      {"", {}},              {"x5y", {4}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(AngegebeneSeiten(f.text, 5), f.seiten) << f.text;
  // The kind is matched against the start of the caption, so "Sta" finds both the overall and the
  // per-book statistics.
  EXPECT_EQ(SeitenDerArt({"Wortfeld (1)", "Verse (2)", "Statistik (3)", "Statistik zu 1.Mo.(4)", "Ver"}, "Sta"),
            (std::vector<int32_t>{2, 3}));
}

TEST(Seitenwahl, SeitenlisteFolgtBisZurEingabe) {
  std::string liste = "1-1", feld = "1-1";
  // As long as field and list agree, the field counts as untouched and grows with the number of
  // pages.
  SeitenlisteAktualisieren(liste, feld, 3);
  EXPECT_EQ(feld, "1-3");
  EXPECT_EQ(liste, "1-3");
  feld = "2";
  SeitenlisteAktualisieren(liste, feld, 5);
  EXPECT_EQ(feld, "2");
  // Auch wenn der Benutzer wieder genau "1-5" schreibt, bleibt das Feld seins.
  feld = "1-5";
  SeitenlisteAktualisieren(liste, feld, 6);
  EXPECT_EQ(feld, "1-5");
}

TEST(Seitenwahl, Springen) {
  // Jumps stop at the first and last page: 3 - 10 becomes 0, and 3 + 10 becomes 7 with eight
  // pages.
  EXPECT_EQ(Springen(Sprung::Minus10, 3, 8), 0);
  EXPECT_EQ(Springen(Sprung::Plus10, 3, 8), 7);
  EXPECT_EQ(Springen(Sprung::Plus1, 7, 8), 7);
  EXPECT_EQ(Springen(Sprung::Minus1, 0, 8), 0);
  EXPECT_EQ(Springen(Sprung::Anfang, 5, 8), 0);
  EXPECT_EQ(Springen(Sprung::Ende, 0, 8), 7);
  // With no pages there is no valid index, and -1 stands for no selection.
  EXPECT_EQ(Springen(Sprung::Ende, 0, 0), -1);
}

TEST(Seitenwahl, Dateinamen) {
  // The extension is dropped before the caption is added. Slash and tab within a caption become
  // "_", while the folder separators of the path stay.
  EXPECT_EQ(Seitendateinamen("/p/Auswertung.bmp", {"Verse (2)", "Statistik zu 1/2\tx(3)"}),
            (L{"/p/AuswertungVerse (2).bmp", "/p/AuswertungStatistik zu 1_2_x(3).bmp"}));
  // Only lower-case ".bmp" is removed; ".BMP" remains part of the name.
  EXPECT_EQ(Seitendateinamen("/p/A.BMP", {"Leer"}), L{"/p/A.BMPLeer.bmp"});
}

TEST(Seitenwahl, Buchgruppen) {
  // Each range is a zero-based first book and a count, so {17, 5} covers books 17 to 21.
  const std::array<StatBereich, 9> bereiche{{{"Bibel", 0, 66},
                                             {"Altes Testament", 0, 39},
                                             {"AT Geschichtsb.", 0, 17},
                                             {"AT Lehrbücher", 17, 5},
                                             {"AT Prophetische B.", 22, 17},
                                             {"Neues Testament", 39, 27},
                                             {"NT Geschichtsb.", 39, 5},
                                             {"NT Lehrbücher", 44, 21},
                                             {"NT Prophetische B.", 65, 1}}};
  // With 66 books, indices 0 to 65 are single books, 66 to 74 the nine ranges above, and 75 to 78
  // four further groups.
  struct Fall {
    int index, von, bis;
  } faelle[] = {{0, 0, 0},     {65, 65, 65},  {66, 0, 65},  {67, 0, 38},  {68, 39, 65},
                {69, 0, 16},   {70, 17, 21},  {71, 22, 38}, {72, 39, 43}, {73, 44, 64},
                {74, 65, 65},  {75, 0, 4},    {76, 18, 18}, {77, 39, 42}, {78, 44, 56}};
  for (const Fall& f : faelle) {
    // Starting at -1, which is no valid book, reveals an output that was not written.
    int32_t von = -1, bis = -1;
    ASSERT_TRUE(BuchgruppeWaehlen(f.index, 66, bereiche, von, bis)) << f.index;
    EXPECT_EQ(von, f.von) << f.index;
    EXPECT_EQ(bis, f.bis) << f.index;
  }
  int32_t von = 0, bis = 0;
  // 66 books and 13 groups make 79 choices, so 78 is the last valid index.
  EXPECT_FALSE(BuchgruppeWaehlen(79, 66, bereiche, von, bis));
  EXPECT_FALSE(BuchgruppeWaehlen(-1, 66, bereiche, von, bis));
  // Mit drei Buechern folgen die Gruppen gleich auf die Buchnamen.
  ASSERT_TRUE(BuchgruppeWaehlen(3, 3, bereiche, von, bis));
  // Index 3 is the first group, "Bibel". Its end comes from the range table (0 + 66 - 1) and is
  // not cut to the three books.
  EXPECT_EQ(bis, 65);
  EXPECT_EQ(Buchgruppen()[12], std::string("Paulinische Briefe"));
}

TEST_F(Satz, DruckenInPdfUndSpeichernAlsBmp) {
  Versseiten(6);
  ASSERT_EQ(S.Anzahl(), 3);
  TempOrdner ordner;
  const std::string pdf = ordner / "seiten.pdf";
  {
    QPdfWriter w(QString::fromStdString(pdf));
    w.setResolution(600);
    // The list gives page indices in print order, and page 2 may appear twice: four entries, four
    // PDF pages. The enclosing block destroys the writer before the file is read.
    ASSERT_TRUE(SeitenDrucken(w, S.Seiten, {2, 0, 2, 1}));
  }
  EXPECT_EQ(PdfSeiten(pdf), 4);
  // Ohne Seiten kein Auftrag.
  const std::string leer = ordner / "leer.pdf";
  {
    QPdfWriter w(QString::fromStdString(leer));
    // Returns success, yet nothing may be painted: the writer creates its file only when painting
    // begins.
    ASSERT_TRUE(SeitenDrucken(w, S.Seiten, {}));
  }
  EXPECT_FALSE(DateiExistiert(leer));

  const L namen = Seitendateinamen(ordner / "Auswertung.bmp", S.Beschriftungen);
  ASSERT_TRUE(SeitenSpeichern(S.Seiten, namen));
  const QImage b(QString::fromStdString(ordner / "AuswertungVerse (3).bmp"));
  EXPECT_EQ(b.size(), QSize(840, 1188));
  // A pixel on the left frame of the first column shows that the drawing was saved, not just a
  // blank image of the right size.
  EXPECT_TRUE(Dunkel(b, 45, 300));
  // Ein Fehler wird gemeldet.
  EXPECT_FALSE(SeitenSpeichern(S.Seiten, {ordner / "fehlt/x.bmp"}));
}

}  // namespace

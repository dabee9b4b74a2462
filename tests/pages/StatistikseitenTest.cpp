// Statistikseiten: Tabellen, Legenden und Balken; Kapitelseiten mit Seitenumbruch und Abbruch.
#include "pages/Seitensatz.h"
#include "search/Suchkorpus.h"
#include "search/Suche.h"
#include "stats/Statistik.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

struct Masse {
  int dl, db;
};
Masse Diagramm() {
  Seite s;
  const int zahl = s.Textbreite("777777") + 10;
  const int name = s.Textbreite("NT Prophetische B.") + 10;
  return {45 + name + 8 * zahl, 795 - (45 + name + 8 * zahl)};
}

bool Rot(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool Blau(QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; }

// Laenge des farbigen Balkens ab Diagrammlinks in Zeile y.
int Balken(const QImage& b, int y, bool (*farbe)(QRgb)) {
  const int dl = Diagramm().dl;
  int n = 0;
  while (dl + n < b.width() && farbe(b.pixel(dl + n, y))) ++n;
  return n;
}

std::string TextBei(const Seite& s, int x, int y) {
  for (const auto& t : s.Texte())
    if (t.x == x && t.y == y) return t.text;
  return {};
}
bool TextBeiY(const Seite& s, int y, const std::string& text) {
  for (const auto& t : s.Texte())
    if (t.y == y && t.text == text) return true;
  return false;
}

// Ein Raster mit Kopf und n Zeilen; Zeile r hat Treffer a[r-1] und Verse v[r-1].
Raster Tabelle(int n, const std::vector<int>& a, const std::vector<int>& v) {
  Raster r(static_cast<size_t>(n) + 1, L(10));
  for (int i = 1; i <= n; ++i) {
    L& z = r[static_cast<size_t>(i)];
    z[0] = "Z" + std::to_string(i);
    z[1] = "Name " + std::to_string(i);
    z[5] = std::to_string(v[static_cast<size_t>(i - 1) % v.size()]);
    z[7] = std::to_string(a[static_cast<size_t>(i - 1) % a.size()]);
    z[8] = "  1,00";
  }
  return r;
}

struct Statistikseiten : ::testing::Test {
  SkriptDialoge D;
  Seitensatz S{D};
  void SetUp() override { S.Zuruecksetzen(); }
};

TEST_F(Statistikseiten, BereicheUndBuecherMitBalken) {
  // Bereiche: "Bibel" 100 in 1000, Zeile 2: 50 in 250 (groesste relative), sonst 10 in 1000.
  const Raster ueber = Tabelle(9, {100, 50, 10, 10, 10, 10, 10, 10, 10}, {1000, 250, 1000});
  const Raster buecher = Tabelle(66, {5, 0}, {100});
  S.StatistikAnzeigen(ueber, buecher);
  ASSERT_EQ(S.Beschriftungen, (L{"Statistik (1)", "Statistik (2)"}));
  const Masse m = Diagramm();
  const QImage b = S.Seiten[0].Bild();
  // Datenzeile 0 beginnt bei 146: rot ganz, blau (10 %) halb so lang wie Zeile 1 (20 %).
  EXPECT_EQ(Balken(b, 150, Rot), m.db);
  EXPECT_EQ(Balken(b, 150 + 11, Blau), m.db / 2);
  EXPECT_EQ(Balken(b, 150 + 23, Rot), 50 * m.db / 100);
  EXPECT_EQ(Balken(b, 150 + 23 + 11, Blau), m.db);
  // Legenden: rote Flaeche links der Beschriftung in der ersten Kopfzeile, blaue in der zweiten.
  EXPECT_TRUE(Rot(b.pixel(m.dl + 2, 110)));
  EXPECT_TRUE(Blau(b.pixel(m.dl + 2, 133)));
  EXPECT_TRUE(TextBeiY(S.Seiten[0], 105, "absolute Häufigkeit"));
  EXPECT_TRUE(TextBeiY(S.Seiten[0], 128, "relative Häufigkeit"));
  // Zellen: Spalte 0 links mit Einzug 5, Kopf "Position" ueber zwei Spalten.
  EXPECT_EQ(TextBei(S.Seiten[0], 50, 151), "Z1");
  EXPECT_TRUE(TextBeiY(S.Seiten[0], 151 + 8 * 23, "Name 9"));
  EXPECT_EQ(TextBei(S.Seiten[0], 50, 399 + 46 + 5), "Z40");
  EXPECT_TRUE(TextBeiY(S.Seiten[0], 399 + 46 + 26 * 23 + 5, "Name 66"));
  // Buecher 40..66: ungerade Zeilen haben 5 Treffer, gerade keinen.
  const int zeile40 = 399 + 46;
  EXPECT_EQ(Balken(b, zeile40 + 3, Rot), 0);  // Buch 40: kein Treffer
  EXPECT_EQ(Balken(b, zeile40 + 23 + 3, Rot), m.db);
  // Seite 2: AT-Buecher 1..39.
  EXPECT_EQ(TextBei(S.Seiten[1], 50, 151), "Z1");
  EXPECT_TRUE(TextBeiY(S.Seiten[1], 151 + 38 * 23, "Name 39"));
  EXPECT_FALSE(TextBeiY(S.Seiten[1], 151 + 39 * 23, "Name 40"));
}

TEST_F(Statistikseiten, OhneTrefferRahmenUndLegendenAberKeineBalken) {
  S.StatistikAnzeigen(Tabelle(9, {0}, {10}), Tabelle(66, {0}, {10}));
  const Masse m = Diagramm();
  const QImage b = S.Seiten[0].Bild();
  EXPECT_EQ(Balken(b, 150, Rot), 0);
  EXPECT_EQ(Balken(b, 161, Blau), 0);
  EXPECT_TRUE(Rot(b.pixel(m.dl + 2, 110)));
  // Rahmen des Diagramms bis zur Unterkante der letzten Zeile.
  EXPECT_LT(qGray(b.pixel(795, 300)), 100);
  EXPECT_LT(qGray(b.pixel(700, 146 + 9 * 23)), 100);
}

// Eine Bibel mit Buechern von 44 und 45 Kapiteln (zwei Verse je Kapitel) und einer Luecke.
std::vector<TestBuch> KapitelBuecher() {
  std::vector<int> luecke(5, 2);
  luecke[2] = 0;
  return {{{"Vier", "V", "V.", "Vierundvierzig", "Das Buch Vier"}, std::vector<int>(44, 2), 0},
          {{"Fuenf", "F", "F.", "Fuenfundvierzig", "Das Buch Fuenf"}, std::vector<int>(45, 2), 0},
          {{"Luecke", "Lu", "Lu.", "Lueckenbuch", "Das Buch mit Luecke"}, luecke, 0}};
}

std::string Prozent(int32_t a, int32_t v) { return std::to_string(a) + "/" + std::to_string(v); }

TEST_F(Statistikseiten, KapitelseitenBrechenNach44Kapiteln) {
  Suchkorpus k(KapitelBuecher());
  Zustand& z = k.Z;
  // Treffer: Kapitel 1 des ersten Buchs zweimal, Kapitel 45 des zweiten einmal.
  z.Fundliste = {FundlistenEintrag(0), FundlistenEintrag(0), FundlistenEintrag(88 + 88)};
  AnalyseAuftreten(z);
  S.KapitelStatistikAnzeigen(z.Bibel, 0, Prozent);
  ASSERT_EQ(S.Beschriftungen, L{"Statistik zu V. (1)"});
  const Seite& s0 = S.Seiten[0];
  EXPECT_TRUE(TextBeiY(s0, 30, "Statistik zu V. (1)"));
  EXPECT_EQ(TextBei(s0, 50, 151), "1");
  EXPECT_TRUE(TextBeiY(s0, 151, "Vierundvierzig"));
  EXPECT_TRUE(TextBeiY(s0, 151, "2/2"));
  EXPECT_TRUE(TextBeiY(s0, 151 + 43 * 23, "44"));
  const QImage b0 = s0.Bild();
  EXPECT_EQ(Balken(b0, 150, Rot), Diagramm().db);
  EXPECT_EQ(Balken(b0, 150 + 23, Rot), 0);

  S.KapitelStatistikAnzeigen(z.Bibel, 1, Prozent);
  ASSERT_EQ(S.Beschriftungen, (L{"Statistik zu V. (1)", "Statistik zu F.(2)", "Statistik zu F.(3)"}));
  EXPECT_TRUE(TextBeiY(S.Seiten[2], 30, "Statistik zu: Das Buch Fuenf (3)"));
  const Seite& s2 = S.Seiten[2];
  EXPECT_EQ(TextBei(s2, 50, 151), "45");
  EXPECT_TRUE(TextBeiY(s2, 151, "1/2"));
  EXPECT_EQ(TextBei(s2, 50, 174), "");
  // Die Maxima gelten fuer das ganze Buch: Kapitel 45 hat sie allein.
  EXPECT_EQ(Balken(s2.Bild(), 150, Rot), Diagramm().db);
}

TEST_F(Statistikseiten, KapitelOhneVerseZeigtNullUndKeinenBlauenBalken) {
  Suchkorpus k(KapitelBuecher());
  Zustand& z = k.Z;
  z.Fundliste = {FundlistenEintrag(88 + 90)};  // Buch 3, Kapitel 1
  AnalyseAuftreten(z);
  S.KapitelStatistikAnzeigen(z.Bibel, 2, Prozent);
  const Seite& s = S.Seiten[0];
  // Zeile des Kapitels 3 (ohne Verse): relative Haeufigkeit "0".
  const int y = 151 + 2 * 23;
  EXPECT_EQ(TextBei(s, 50, y), "3");
  EXPECT_EQ(TextBei(s, Diagramm().dl - 5 - Seite().Textbreite("0"), y), "0");
  EXPECT_EQ(Balken(s.Bild(), y + 11, Blau), 0);
  EXPECT_EQ(Balken(s.Bild(), 150 + 11, Blau), Diagramm().db);
  // Ein Buch, das es nicht gibt, zeichnet nichts.
  S.KapitelStatistikAnzeigen(z.Bibel, 3, Prozent);
  EXPECT_EQ(S.Anzahl(), 1);
}

TEST_F(Statistikseiten, GesamteBibelEndetAmEinunddreissigstenSlot) {
  Suchkorpus k(KanonBuecher(1));
  Zustand& z = k.Z;
  z.Fundliste = {FundlistenEintrag(0)};
  AnalyseAuftreten(z);
  for (int32_t b = 0; b <= 65; ++b) S.KapitelStatistikAnzeigen(z.Bibel, b, Prozent);
  EXPECT_EQ(S.Anzahl(), 30);
  EXPECT_TRUE(S.Abbruch);
  EXPECT_EQ(S.Seitenslot, 29);
  EXPECT_EQ(D.Texte(), L{"Die Erzeugung der Bilder wurde nach 1 Durchlauf abgebrochen.\rEs wurden 30 Seiten "
                         "erzeugt.\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu."});
}

}  // namespace

// tessaril-cli analyse auf der kleinen Testbibel: Aufruffehler und die Bytes der drei Ansichten.
#include "cli/Befehle.h"
#include "fixtures/Testbibel.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include "analysis/Verteilungsbild.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace {

using L = std::vector<std::string>;

Aufruf Analyse(std::vector<std::string> args) { return Befehlslauf(BefehlAnalyse, "analyse", std::move(args)); }

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

struct Analysebibel {
  TempOrdner o;
  std::string bibel = o / "Bibel";
  Analysebibel() {
    Bibeldateien d = TestbibelDateien();
    // Verse 0, 2, 10 und 15 (1Mo 1,1; 1Mo 1,3; 2Mo 1,2; Rt 2,1), Originaltext samt Adresse.
    const std::vector<std::pair<int, std::string>> texte = {
        {0, "Gott sprach zu Gott und zum Herrn."},
        {2, "Der HERR ist Gottes Knecht; gott weiß es."},
        {10, "Und Mose sprach\tzum Herrn: <Gott>!"},
        {15, "Da sagte Ruth: Ärger über Ärger."}};
    for (const auto& [v, t] : texte) {
      auto& o = d["Originaltext.txt"][static_cast<std::size_t>(v)];
      o = o.substr(0, o.find(' ', o.find(' ') + 1) + 1) + t;
      d["VersListe_Text.txt"][static_cast<std::size_t>(v)] = t;
    }
    TestbibelSchreiben(bibel, d);
    DateiSchreiben(o / "feld.ut8", "Gott;Herrn;Engel\r\n");
    DateiSchreiben(o / "gott.ut8", "gott\r\n");
    DateiSchreiben(o / "herrn.ut8", "Herrn\r\n");
    DateiSchreiben(o / "kapitel.txt", "Kapitel\r\n");
  }
};

TEST(AnalyseCli, AufrufFehler) {
  Analysebibel k;
  const std::string f = k.o / "feld.ut8";
  const L faelle[] = {
      {},
      {k.bibel, f},  // --ansicht fehlt
      {k.bibel, f, "--ansicht", "tabelle"},
      {k.bibel, f, "--ansicht", "kwic", "--sortierung", "3L"},
      {k.bibel, f, "--ansicht", "kwic", "--kontext", "x"},
      {k.bibel, f, "--ansicht", "kwic", "--format", "png", "-o", k.o / "a.png"},
      {k.bibel, f, "--ansicht", "verteilung", "--format", "png"},
      {k.bibel, f, "--ansicht", "verteilung", "--format", "bmp"},
      {k.bibel, f, "--ansicht", "verteilung", "--breite", "10"},
      {k.bibel, f, "--ansicht", "woerter", "--gibtsnicht"},
      {k.bibel, f, "--ansicht", "woerter", "--zeile", f, "--zeile", f, "--zeile", f, "--zeile", f, "--zeile", f,
       "--zeile", f, "--zeile", f, "--zeile", f},
  };
  for (const L& args : faelle) {
    const Aufruf a = Analyse(args);
    EXPECT_EQ(a.Status, 2) << testing::PrintToString(args);
    EXPECT_FALSE(a.Fehlerausgabe.empty());
  }
  // Nicht lesbare Daten sind kein falscher Aufruf: Status 1 wie bei den anderen Befehlen.
  for (const L& args : {L{k.bibel, k.o / "fehlt.ut8", "--ansicht", "woerter"},
                        L{k.o / "keineBibel", f, "--ansicht", "woerter"}}) {
    const Aufruf a = Analyse(args);
    EXPECT_EQ(a.Status, 1) << testing::PrintToString(args);
    EXPECT_FALSE(a.Fehlerausgabe.empty());
  }
  EXPECT_EQ(Analyse({k.bibel, f, "--ansicht", "tabelle"}).Fehlerausgabe.substr(0, 32), "Fehler: Unbekannte Ansicht tabel");
}

TEST(AnalyseCli, WoerterTsvUndHtml) {
  Analysebibel k;
  Aufruf a = Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "woerter", "-o", k.o / "w.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(Lesen(k.o / "w.tsv"),
            "Wort\tVerse\tVorkommen\t1Mo\t2Mo\r\n"
            "Gott\t2\t3\t2\t1\r\n"
            "Herrn\t2\t2\t1\t1\r\n"
            "Engel\t0\t0\t0\t0\r\n"
            "Summe\t2\t5\t3\t2\r\n");
  // Fragmente ohne "gross", dann nur die Verse mit "Herrn": Vers 2 faellt weg.
  a = Analyse({k.bibel, k.o / "gott.ut8", "--fragmente", "--und", k.o / "herrn.ut8", "--ansicht", "woerter",
               "--format", "htm", "-o", k.o / "w.htm"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(Lesen(k.o / "w.htm"),
            "<!DOCTYPE html>\r\n"
            "<html><head><meta charset=\"utf-8\"><title>Fundanalyse: Wörter</title></head><body>\r\n"
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n"
            "<tr><th>Wort</th><th>Verse</th><th>Vorkommen</th><th>1Mo</th><th>2Mo</th></tr>\r\n"
            "<tr><td>gott</td><td>2</td><td>3</td><td>2</td><td>1</td></tr>\r\n"
            "<tr><td>Summe</td><td>2</td><td>3</td><td>2</td><td>1</td></tr>\r\n"
            "</table>\r\n"
            "</body></html>\r\n");
}

TEST(AnalyseCli, KwicSortiertMitKontext) {
  Analysebibel k;
  const Aufruf a = Analyse({k.bibel, k.o / "feld.ut8", "--nicht", k.o / "kapitel.txt", "--ansicht", "kwic",
                            "--sortierung", "1R", "--kontext", "6", "-o", k.o / "k.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // Nach dem Wort rechts: "" (Herrn., <Gott>!), dann Gott (2Mo 1,2), sprach, und.
  EXPECT_EQ(Lesen(k.o / "k.tsv"),
            "Stelle\tlinks\tWort\trechts\r\n"
            "2Mo 1,2\trrn: <\tGott\t>!\r\n"
            "1Mo 1,1\td zum \tHerrn\t.\r\n"
            "2Mo 1,2\th zum \tHerrn\t: <Got\r\n"
            "1Mo 1,1\t\tGott\t sprac\r\n"
            "1Mo 1,1\tch zu \tGott\t und z\r\n");
  // HTML: maskiert, das Wort fett.
  Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "kwic", "--kontext", "3", "--format", "htm", "-o", k.o / "k.htm"});
  EXPECT_NE(Lesen(k.o / "k.htm").find("<tr><td>2Mo 1,2</td><td>: &lt;</td><td><b>Gott</b></td><td>&gt;!</td></tr>"),
            std::string::npos);
}

TEST(AnalyseCli, VerteilungTabelleUndBilder) {
  Analysebibel k;
  Aufruf a = Analyse({k.bibel, k.o / "feld.ut8", "--von", "2", "--ansicht", "verteilung", "-o", k.o / "v.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(Lesen(k.o / "v.tsv"), "Versnummer\tStelle\r\n11\t2Mo 1,2\r\n");
  a = Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "verteilung", "--zeile", k.o / "gott.ut8", "--zeile",
               k.o / "kapitel.txt", "--format", "png", "--breite", "640", "-o", k.o / "v.png"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  QImage bild(QString::fromStdString(k.o / "v.png"));
  EXPECT_EQ(bild.width(), 640);
  EXPECT_EQ(bild.height(), 18 + 22 + 3 * 36 + 6);  // Kopf: Abschnitte und Buchnamen
  a = Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "verteilung", "--format", "pdf", "-o", k.o / "v.pdf"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(Lesen(k.o / "v.pdf").substr(0, 5), "%PDF-");
}

// Eine gespeicherte Ergebnisliste als --zeile zeigt ihre Verse, wie "Zeile hinzufügen" im Fenster:
// dasselbe Bild wie das Wortfeld, das genau diese Verse findet; ein Ergebnis mit anderen Versen
// gibt ein anderes Bild. Eine Datei ohne Woerter und Stellen ist ein Fehler.
TEST(AnalyseCli, ZeileAusErgebnisdatei) {
  Analysebibel k;
  std::filesystem::create_directories(k.o / "ergebnis");
  // "gott" steht genau so nur in Vers 2.
  DateiSchreiben(k.o / "ergebnis/gott.ut8", "00000002 1Mo 1,3 (1)\r\nDer HERR ist Gottes Knecht; gott weiß es.\r\n");
  std::filesystem::create_directories(k.o / "anders");
  DateiSchreiben(k.o / "anders/gott.ut8", "00000015 Rt 2,1 (1)\r\n");
  DateiSchreiben(k.o / "leer.ut8", "\r\n");
  auto bild = [&](const std::string& zeile, const std::string& aus) {
    Aufruf a = Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "verteilung", "--zeile", zeile, "--format", "png",
                        "--breite", "640", "-o", k.o / aus});
    EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
    return Lesen(k.o / aus);
  };
  const std::string wortfeld = bild(k.o / "gott.ut8", "w.png");
  ASSERT_FALSE(wortfeld.empty());
  // Bytes vergleichen, ohne sie im Fehlerfall auszugeben.
  EXPECT_TRUE(bild(k.o / "ergebnis/gott.ut8", "e.png") == wortfeld);
  EXPECT_FALSE(bild(k.o / "anders/gott.ut8", "a.png") == wortfeld);

  const Aufruf a = Analyse({k.bibel, k.o / "feld.ut8", "--ansicht", "verteilung", "--zeile", k.o / "leer.ut8",
                            "--format", "png", "-o", k.o / "l.png"});
  EXPECT_EQ(a.Status, 1);
  EXPECT_NE(a.Fehlerausgabe.find("enthält weder Wörter noch Bibelstellen"), std::string::npos) << a.Fehlerausgabe;
}

}  // namespace

TEST(AnalyseCli, Kollokationen) {
  // F = Verse 0 und 1 (je "Gott Gott Hirte Hirte Schaf", c = 10), Rest = Vers 2 "Hirte Schaf Schaf"
  // und 14 Mal "Feld" (d = 17). Gott trifft das Wortfeld und faellt weg.
  TempOrdner o;
  const std::string bibel = o / "Bibel";
  Bibeldateien d = TestbibelDateien();
  for (std::size_t v = 0; v < 17; ++v) {
    const std::string t = v < 2 ? "Gott Gott Hirte Hirte Schaf" : v == 2 ? "Hirte Schaf Schaf" : "Feld";
    auto& z = d["Originaltext.txt"][v];
    z = z.substr(0, z.find(' ', z.find(' ') + 1) + 1) + t;
    d["VersListe_Text.txt"][v] = t;
  }
  TestbibelSchreiben(bibel, d);
  DateiSchreiben(o / "gott.ut8", "Gott\r\n");
  struct Fall {
    L args;
    std::string aus;
  };
  const Fall faelle[] = {
      // Hirte: a = 4, b = 1, G² = 3,867...; Schaf: a = 2 unter der Vorgabe 3.
      {{}, "Wort\tin Funden\tim Rest\tLog-Likelihood\r\nHirte\t4\t1\t3,87\r\n"},
      {{"--mindestens", "1"}, "Wort\tin Funden\tim Rest\tLog-Likelihood\r\nHirte\t4\t1\t3,87\r\nSchaf\t2\t2\t0,28\r\n"},
      {{"--mindestens", "1", "--anzahl", "1"}, "Wort\tin Funden\tim Rest\tLog-Likelihood\r\nHirte\t4\t1\t3,87\r\n"},
      // Der Bereich ist nur F: kein Rest, keine Kollokationen.
      {{"--von", "1", "--bis", "2"}, "Wort\tin Funden\tim Rest\tLog-Likelihood\r\n"},
      // Bereich ab dem vierten Vers: kein Fund, c = 0.
      {{"--von", "4", "--mindestens", "1"}, "Wort\tin Funden\tim Rest\tLog-Likelihood\r\n"},
  };
  for (const Fall& f : faelle) {
    L args{bibel, o / "gott.ut8", "--ansicht", "kollokationen", "-o", o / "k.tsv"};
    args.insert(args.end(), f.args.begin(), f.args.end());
    const Aufruf a = Analyse(args);
    ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
    EXPECT_EQ(Lesen(o / "k.tsv"), f.aus) << testing::PrintToString(f.args);
  }
  for (const char* falsch : {"0", "x"}) {
    EXPECT_EQ(Analyse({bibel, o / "gott.ut8", "--ansicht", "kollokationen", "--mindestens", falsch}).Status, 2);
    EXPECT_EQ(Analyse({bibel, o / "gott.ut8", "--ansicht", "kollokationen", "--anzahl", falsch}).Status, 2);
  }
}

// Die Abschnittsnamen des Streifens: bei 828 Pixeln hat jeder Abschnitt einen sichtbaren Namen,
// ganz oder mit "…" gekuerzt, auch die schmale Offenbarung; keiner ueberdeckt einen anderen oder
// ragt aus dem Streifen.
TEST(Verteilung, AbschnittsnamenPassenOderSindSichtbarGekuerzt) {
  Verteilungsbild d;
  d.Von = 0;
  d.Bis = 31101;
  // Anteile wie in einer ganzen Bibel (Verse je Abschnitt).
  d.Abschnitte = {{0, "AT Geschichtsb."},     {12583, "AT Lehrbücher"},      {17246, "AT Prophetische B."},
                  {23145, "NT Geschichtsb."}, {27924, "NT Lehrbücher"},       {30698, "NT Prophetische B."}};
  d.Zeilen = {{"a", {}}};
  const QFontMetrics fm(VerteilungSchrift());
  for (const int breite : {828, 1600, 2400}) {
    const auto namen = AbschnittsnamenSetzen(d, breite, fm);
    ASSERT_EQ(namen.size(), d.Abschnitte.size()) << breite;
    for (std::size_t i = 0; i < namen.size(); ++i) {
      const QString voll = QString::fromStdString(d.Abschnitte[i].Name);
      EXPECT_TRUE(namen[i].Text == voll || namen[i].Text.endsWith(QStringLiteral("…"))) << breite << " " << i;
      // Breit genug stehen alle ganz; bei 1600 Pixeln teilen sich die letzten beiden den Platz.
      if (breite == 2400 || (breite == 1600 && i + 2 < namen.size())) {
        EXPECT_EQ(namen[i].Text, voll) << breite << " " << i;
      }
      const int ende = namen[i].X + fm.horizontalAdvance(namen[i].Text);
      EXPECT_LE(ende, breite - kStreifenRand) << breite << " " << i;
      EXPECT_GE(namen[i].X, kStreifenNamen);
      if (i + 1 < namen.size()) {
        EXPECT_LE(ende, namen[i + 1].X) << breite << " " << i;
      }
    }
  }
}

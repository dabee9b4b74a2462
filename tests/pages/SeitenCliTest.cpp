// tessaril-cli seiten: Aufruf, Seiten wie im Fenster, Abbruch des Rings, PDF und BMP.
#include "cli/Befehle.h"
#include "fixtures/Testbibel.h"
#include "pages/Pdfseiten.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Exercises the page command in two ways. Most tests call BefehlSeiten in-process through
// Befehlslauf and check the returned status and error output; the last two start the real program
// with std::system and see only its exit status. The fixture writes a small Bible and a word file
// into a temporary folder first, and the output goes to the same folder. Results are then judged
// there by PDF page count, image size or the mere presence of a file.
Aufruf Seiten(std::vector<std::string> args) { return Befehlslauf(BefehlSeiten, "seiten", std::move(args)); }

struct SeitenCli : ::testing::Test {
  // Must stay the first member: bibel and feld build their paths from it, and members are
  // initialised in the order of declaration.
  TempOrdner ordner;
  std::string bibel = ordner / "Bibel";
  std::string feld = ordner / "Vers.ut8";
  void SetUp() override {
    TestbibelSchreiben(bibel, TestbibelDateien(KanonBuecher(1)));
    ZeilenSchreiben(feld, {"Vers"});
  }
  bool Bild(const std::string& name) {
    // A missing or unreadable file gives a null QImage of size 0 x 0, so this one comparison also
    // covers existence.
    return QImage(QString::fromStdString(ordner / name)).size() == QSize(840, 1188);
  }
};

TEST_F(SeitenCli, FalscherAufruf) {
  // In turn: no -o, a group index past the end (78 is the last one for 66 books), no word file, a
  // page limit that is not a number, and an unknown option.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{bibel, feld}, {bibel, feld, "--buchstatistik", "79", "-o", "x.pdf"},
        {bibel, "-o", "x.pdf"}, {bibel, feld, "--max-bilder", "x", "-o", "x.pdf"}, {bibel, feld, "--weg", "-o", "x"}}) {
    const Aufruf a = Seiten(args);
    EXPECT_EQ(a.Status, 2);
    EXPECT_NE(a.Fehlerausgabe.find("Aufruf: tessaril-cli seiten"), std::string::npos);
  }
  // The fixture never writes feld.doc. The call has to end with status 2 and leave no PDF behind.
  const Aufruf a = Seiten({bibel, ordner / "feld.doc", "-o", ordner / "x.pdf"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_FALSE(DateiExistiert(ordner / "x.pdf"));
}

TEST_F(SeitenCli, PdfMitStatistikInDerGegebenenReihenfolge) {
  const std::string pdf = ordner / "seiten.pdf";
  const Aufruf a = Seiten({bibel, feld, "--von", "1", "--bis", "3", "--buchstatistik", "0", "--statistik", "-o", pdf});
  EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // Historie, Verse, zwei Seiten Buch 1 (50 Kapitel), zwei Seiten Statistik.
  EXPECT_EQ(PdfSeiten(pdf), 6);
  EXPECT_NE(a.Fehlerausgabe.find("6 Seiten geschrieben."), std::string::npos) << a.Fehlerausgabe;
}

TEST_F(SeitenCli, RingBrichtAbUndSpeichertBisDahin) {
  // Alle 1189 Verse brauchen mehr als drei Seiten.
  const Aufruf a = Seiten({bibel, feld, "--max-bilder", "3", "--statistik", "-o", ordner / "Z.bmp"});
  EXPECT_EQ(a.Status, 1);
  // The history takes one of the three slots, so two pages remain for verses. At 38 verses each
  // they reach find 76, and the first one missing is 77. On the console " / " stands where the
  // dialog text has a line break.
  EXPECT_NE(a.Fehlerausgabe.find("Die Erzeugung der Bilder wurde nach 1 Durchlauf abgebrochen. / Es wurden 3 "
                                 "Seiten erzeugt; nicht darauf stehen die Verse ab Fund 77 "),
            std::string::npos)
      << a.Fehlerausgabe;
  EXPECT_TRUE(Bild("ZWortfeld (1).bmp"));
  EXPECT_TRUE(Bild("ZVerse (2).bmp"));
  EXPECT_TRUE(Bild("ZVerse (3).bmp"));
  EXPECT_FALSE(DateiExistiert(ordner / "ZVerse (4).bmp"));
  // The statistics were requested too, but after the ring has stopped they must not appear as a
  // fourth page.
  EXPECT_FALSE(DateiExistiert(ordner / "ZStatistik (4).bmp"));
}

TEST_F(SeitenCli, OhneFundeEineLeereSeite) {
  ZeilenSchreiben(feld, {"Nirgends"});
  const Aufruf a = Seiten({bibel, feld, "--statistik", "-o", ordner / "L"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_NE(a.Fehlerausgabe.find("Es sind keine Bibelstellen gefunden worden."), std::string::npos);
  // The prefix "L" has no extension; the page caption "Leer" and ".bmp" are appended to it.
  EXPECT_TRUE(Bild("LLeer.bmp"));
}

TEST_F(SeitenCli, UeberTessarilCli) {
  // tessaril-cli selbst laedt kein QtGui; es startet tessaril-zeichnen neben sich.
  const std::string pdf = ordner / "cli.pdf";
  const std::string befehl = std::string("'") + TESSARIL_CLI + "' seiten '" + bibel + "' '" + feld +
                             "' --von 1 --bis 2 -o '" + pdf + "' 2> /dev/null";
  EXPECT_EQ(std::system(befehl.c_str()), 0);
  // One history page and one verse page, since no statistics were requested.
  EXPECT_EQ(PdfSeiten(pdf), 2);
}

// "kapitel" mit bmp oder pdf zeichnet ebenfalls tessaril-zeichnen; die Textformate bleiben in
// tessaril-cli.
TEST_F(SeitenCli, KapitelZeichnenUeberTessarilCli) {
  const std::string pdf = ordner / "kapitel.pdf";
  const std::string cli = std::string("'") + TESSARIL_CLI + "' kapitel '" + bibel + "' 1 ";
  EXPECT_EQ(std::system((cli + "--format pdf -o '" + pdf + "' 2> /dev/null").c_str()), 0);
  EXPECT_GE(PdfSeiten(pdf), 1);
  EXPECT_EQ(std::system((cli + "--format bmp -o '" + ordner / "K" + "' 2> /dev/null").c_str()), 0);
  // Chapter images get the prefix, a space and a three-digit number starting at 000.
  EXPECT_TRUE(DateiExistiert(ordner / "K 000.bmp"));
  EXPECT_EQ(std::system((cli + "--format htm -o '" + ordner / "k.htm" + "' 2> /dev/null").c_str()), 0);
  EXPECT_TRUE(DateiExistiert(ordner / "k.htm"));
}

}  // namespace

/*
 * Checks how chapter rows become HTML, plain text and numbered page images, and how these are
 * saved. Rows and format codes are paired by index; the converters return lists of lines, and
 * saving adds the line ends and the file extension. The saving tests put the chosen path into
 * SkriptDialoge beforehand and read the dialog calls and messages from it afterwards. Page images
 * need a Druckversion that has already been rendered.
 */
#include "chapter/Kapitelexport.h"

#include "chapter/Druckversion.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first three letters decide the DIV: HUe gives HUe, SUe gives SHUe, Ueb gives Ue and Bib
// gives BibT.
const char kHUe[] = "HUeFNNS032I000A064Z048Arial";
const char kSUe[] = "SUeFNNS024I000A072Z036Arial";
const char kUeb[] = "UebFKNS024I000A092Z036Arial";
const char kBib[] = "BibFNNS020I000A040Z030Arial";

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

DateiAuswahl Wahl(const std::string& pfad) { return DateiAuswahl{pfad, 1}; }

}  // namespace

TEST(KapitelHtml, KopfUndEineZeileJeAbsatz) {
  const std::vector<std::string> zeilen{
      "Schöpfung", "Genesis 1,1   bis   Genesis 1,3", "   ", "Am Anfang", "(1,1) Im Anfang schuf Gott ",
      "Erster", "Zweiter", "Dritter", "fremd", "kurz"};
  // Kom, KoI and KoE all end up as Komm. The unknown "Xyz" drops its row altogether, while "Bi",
  // too short for three letters, counts as Bible text.
  const std::vector<std::string> formate{
      kHUe, kSUe, kSUe, kUeb, kBib, "KomNKNS020I080A030Z030Arial", "KoINKNS020I080A030Z030Arial",
      "KoENKNS020I080A030Z030Arial", "XyzNNNS020", "Bi"};
  const std::vector<std::string> html = KapitelHtmlZeilen(zeilen, formate);
  ASSERT_EQ(KapitelHtmlKopf().size(), 57u);
  // 57 header lines, 9 of the 10 rows because "fremd" is dropped, and 2 closing lines. ASSERT,
  // since the fixed indices below rely on this length.
  ASSERT_EQ(html.size(), 57u + 9 + 2);
  EXPECT_EQ(html[0], "<HTML>");
  EXPECT_EQ(html[2], "  <TITLE>Test </TITLE>");
  EXPECT_EQ(html[3], "  <style type=\"text/css\">");
  EXPECT_EQ(html[26], "  text-decoration:underline;");
  EXPECT_EQ(html[49], "  }");
  EXPECT_EQ(html[52], "");
  EXPECT_EQ(html[53], "</HEAD>");
  EXPECT_EQ(html[55],
            "<BODY style=\"color: rgb(0, 0, 0); background-color: rgb(192, 192, 192);\" alink=\"#ff0000\" "
            "link=\"#0000ff\" vlink=\"#800080\">");
  EXPECT_EQ(html[56], "");
  const std::vector<std::string> rumpf(html.begin() + 57, html.end());
  EXPECT_EQ(rumpf, (std::vector<std::string>{
                       "<DIV id=HUe><BR>Sch&ouml;pfung</DIV>",
                       "<DIV id=SHUe><BR>Genesis 1,1   bis   Genesis 1,3</DIV>",
                       "<DIV id=SHUe><BR>   </DIV>",
                       "<DIV id=Ue><BR>Am Anfang</DIV>",
                       "<DIV id=BibT><BR>(1,1) Im Anfang schuf Gott </DIV>",
                       "<DIV id=Komm>Erster</DIV>",
                       "<DIV id=Komm>Zweiter</DIV>",
                       "<DIV id=Komm>Dritter</DIV>",
                       "<DIV id=BibT><BR>kurz</DIV>",  // Code ohne lesbare Art gilt als Bibeltext
                       "</BODY>",
                       "</HTML>",
                   }));
}

TEST(KapitelHtml, TextWirdMaskiert) {
  const auto html = KapitelHtmlZeilen({"a<b> & <script>ß€"}, {"KomNKNS020I080A030Z030Arial"});
  // Index 57 is the first line after the header. The euro sign is written with its Windows-1252
  // byte value 128, not its Unicode number 8364.
  EXPECT_EQ(html[57], "<DIV id=Komm>a&lt;b&gt; &amp; &lt;script&gt;&szlig;&#128;</DIV>");
  // Without the cast a signed char above 127 would be negative, and the check would pass for any
  // byte.
  for (const std::string& z : html)
    for (char c : z) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << z;  // nur ASCII
}

TEST(KapitelText, MemozeilenAlsUtf8UndAnsi) {
  const std::vector<std::string> memo{"Kommentar", "Grüße € ✝", "   "};
  EXPECT_EQ(KapitelTextZeilen(memo, false), memo);
  // The cross has no ANSI character and turns into "?". The literal is split after \xDF because
  // the following e would otherwise be read as another hex digit.
  EXPECT_EQ(KapitelTextZeilen(memo, true), (std::vector<std::string>{"Kommentar", "Gr\xFC\xDF" "e \x80 ?", "   "}));
}

TEST(KapitelSpeichern, ErweiterungUndDialog) {
  TempOrdner ordner;
  struct Fall {
    const char* gewaehlt;
    const char* geschrieben;
  };
  // The extension is compared with regard to case: ".htm" is kept, ".HTM" does not count and gets
  // ".htm" appended.
  const Fall faelle[] = {{"kapitel", "kapitel.htm"}, {"kapitel.htm", "kapitel.htm"}, {"kapitel.HTM", "kapitel.HTM.htm"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gewaehlt);
    SkriptDialoge d;
    d.Dateien.push_back(Wahl(ordner / f.gewaehlt));
    // The project folder only serves as the dialog's starting point; the file goes to the chosen
    // path.
    EXPECT_EQ(KapitelSpeichern(d, "/projekte/Allgemein", {"<HTML>", "</HTML>"}, ".htm"), Speicherstatus::Gespeichert);
    EXPECT_EQ(Lesen(ordner / f.geschrieben), "<HTML>\r\n</HTML>\r\n");
    ASSERT_EQ(d.Aufrufe.size(), 1u);
    EXPECT_EQ(d.Aufrufe[0].Art, "speichern");
    EXPECT_EQ(d.Aufrufe[0].Dialog.Startordner, "/projekte/Allgemein");
    EXPECT_TRUE(d.Aufrufe[0].Dialog.Titel.empty());
    EXPECT_TRUE(d.Aufrufe[0].Dialog.Filter.empty());
    EXPECT_TRUE(d.Meldungen.empty());
  }

  // Abbruch schreibt nichts; ein Schreibfehler geht an den Fehlerbericht.
  SkriptDialoge d;
  // No path has been queued, which the dialog answers like a cancel.
  EXPECT_EQ(KapitelSpeichern(d, ordner.Pfad(), {"x"}, ".ut8"), Speicherstatus::Abgebrochen);
  d.Dateien.push_back(Wahl(ordner / "fehlt/kapitel"));
  EXPECT_EQ(KapitelSpeichern(d, ordner.Pfad(), {"x"}, ".ut8"), Speicherstatus::Fehler);
  // Exactly one message after both calls means the cancelled one reported nothing.
  ASSERT_EQ(d.Meldungen.size(), 1u);
  EXPECT_EQ(d.Meldungen[0].Art, MeldungsArt::Fehler);
  EXPECT_FALSE(DateiExistiert(ordner / "fehlt/kapitel.ut8"));
}

// Pages count from 0. Three digits are a minimum, so 1234 stays whole, and only a lower-case
// ".bmp" is taken off before the number is added.
TEST(Seitenbilder, NamenMitDreistelligerSeitennummer) {
  EXPECT_EQ(SeitenbildName("Genesis 1.bmp", 0), "Genesis 1 000.bmp");
  EXPECT_EQ(SeitenbildName("Genesis 1", 2), "Genesis 1 002.bmp");
  EXPECT_EQ(SeitenbildName("Genesis 1.BMP", 12), "Genesis 1.BMP 012.bmp");
  EXPECT_EQ(SeitenbildName("x", 1234), "x 1234.bmp");
}

TEST(Seitenbilder, DreiSeitenAlsDreiDateien) {
  Druckversion dv;
  std::vector<std::string> zeilen(130, "Vers mit etwas Text");
  dv.Rendern(zeilen, std::vector<std::string>(zeilen.size(), kBib));
  // LetzteSeite is an index from 0, so 2 means three pages.
  ASSERT_EQ(dv.LetzteSeite(), 2);

  TempOrdner ordner;
  SkriptDialoge d;
  d.Dateien.push_back(Wahl(ordner / "Genesis 1.bmp"));
  EXPECT_EQ(SeitenbilderSpeichern(d, ordner.Pfad(), dv), Speicherstatus::Gespeichert);
  for (const char* name : {"Genesis 1 000.bmp", "Genesis 1 001.bmp", "Genesis 1 002.bmp"}) {
    QImage bild;
    ASSERT_TRUE(bild.load(QString::fromStdString(ordner / name), "BMP")) << name;
    EXPECT_EQ(bild.size(), QSize(1680, 2376));
    // A point in the page corner, outside the text, must be white; an image whose background was
    // never filled would fail here.
    EXPECT_EQ(qGray(bild.pixel(5, 5)), 255);
  }
  EXPECT_FALSE(DateiExistiert(ordner / "Genesis 1 003.bmp"));
  // The chosen name only supplies the stem and is not written as a file itself.
  EXPECT_FALSE(DateiExistiert(ordner / "Genesis 1.bmp"));

  d.Dateien.push_back(Wahl(ordner / "fehlt/Genesis 1"));
  EXPECT_EQ(SeitenbilderSpeichern(d, ordner.Pfad(), dv), Speicherstatus::Fehler);
  // The same dialog object served the successful run, so a count of 1 also shows that run gave no
  // message.
  EXPECT_EQ(d.Meldungen.size(), 1u);
}

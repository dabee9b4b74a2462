// Ausgabeformate von "tessaril-cli kapitel".
#include "cli/KapitelAusgabe.h"

#include "Druckpruefung.h"
#include "Kapitelkorpus.h"

#include "support/TempOrdner.h"
#include "chapter/Kapitelexport.h"
#include "text/Dateien.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row i here belongs to format code i in kFormate, so the two lists must keep the same length. The
// third row is three blanks and the fourth ends in a blank on purpose, since the exact comparisons
// below notice trimming.
const std::vector<std::string> kZeilen{"Schöpfung", "Genesis 1,1   bis   Genesis 1,2", "   ",
                                       "(1,1) Im Anfang schuf Gott <Himmel> & Erde. ", "Gut"};
const std::vector<std::string> kFormate{"HUeFNNS032I000A064Z048Arial", "SUeFNNS024I000A072Z036Arial",
                                        "SUeFNNS024I000A072Z036Arial", "BibFNNS020I000A040Z030Arial",
                                        "KomNKNS020I080A030Z030Arial"};
// Source for the text formats, with one row more than kZeilen: the extra "Kommentar" shows in the
// output which of the two lists a format was built from.
const std::vector<std::string> kMemo{"Schöpfung", "Genesis 1,1   bis   Genesis 1,2", "   ",
                                     "(1,1) Im Anfang schuf Gott <Himmel> & Erde. ", "Kommentar", "Gut"};

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

}  // namespace

TEST(KapitelAusgabe, FormateLesen) {
  Kapitelformat f{};
  for (const char* g : {"ut8", "txt", "htm", "bmp", "pdf"}) EXPECT_TRUE(KapitelformatLesen(g, f)) << g;
  // The loop looks at the return value alone; this call also checks the value written to f.
  EXPECT_TRUE(KapitelformatLesen("pdf", f));
  EXPECT_EQ(f, Kapitelformat::Pdf);
  for (const char* g : {"", "PDF", "html", "ut"}) EXPECT_FALSE(KapitelformatLesen(g, f)) << g;
}

TEST(KapitelAusgabe, TextformateAufStandardausgabeUndInDateien) {
  testing::internal::CaptureStdout();
  // An empty path sends the text to standard output, so the capture has to be running before this
  // call.
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Ut8, kZeilen, kFormate, kMemo, ""), 0);
  const std::string aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(aus, "Schöpfung\r\nGenesis 1,1   bis   Genesis 1,2\r\n   \r\n(1,1) Im Anfang schuf Gott <Himmel> & Erde. "
                 "\r\nKommentar\r\nGut\r\n");

  TempOrdner ordner;
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Txt, kZeilen, kFormate, kMemo, ordner / "k.txt"), 0);
  // The ö is the single byte F6 here, which makes 9 bytes for the word plus CR and LF, 11 in all.
  // UTF-8 would need 12.
  EXPECT_EQ(Lesen(ordner / "k.txt").substr(0, 11), "Sch\xF6pfung\r\n");
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Htm, kZeilen, kFormate, kMemo, ordner / "k.htm"), 0);
  const std::string html = Lesen(ordner / "k.htm");
  // The row "Gut" follows the verse directly, without "Kommentar" between them, so HTML is built
  // from kZeilen and kFormate and not from kMemo.
  EXPECT_NE(html.find("<DIV id=BibT><BR>(1,1) Im Anfang schuf Gott &lt;Himmel&gt; &amp; Erde. </DIV>\r\n"
                      "<DIV id=Komm>Gut</DIV>\r\n</BODY>\r\n</HTML>\r\n"),
            std::string::npos);
}

TEST(KapitelAusgabe, SeitenbilderUndPdf) {
  TempOrdner ordner;
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Bmp, kZeilen, kFormate, kMemo, ordner / "Genesis 1.bmp"), 0);
  QImage bild;
  // The page number goes between name and extension, so "Genesis 1.bmp" becomes "Genesis 1
  // 000.bmp". ASSERT, because the size of an image that did not load says nothing.
  ASSERT_TRUE(bild.load(QString::fromStdString(ordner / "Genesis 1 000.bmp")));
  EXPECT_EQ(bild.size(), QSize(1680, 2376));
  EXPECT_FALSE(DateiExistiert(ordner / "Genesis 1 001.bmp"));

  // Both copies grow together to 5 + 80 = 85 rows, which is enough for a second page but not for a
  // third.
  std::vector<std::string> zeilen = kZeilen, formate = kFormate;
  for (int i = 0; i < 80; ++i) {
    zeilen.push_back("Vers " + std::to_string(i));
    formate.push_back(kFormate[3]);
  }
  ASSERT_EQ(KapitelAusgeben(Kapitelformat::Pdf, zeilen, formate, kMemo, ordner / "k.pdf"), 0);
  EXPECT_EQ(PdfSeiten(ordner / "k.pdf"), 2);
  // No working file named after the target may remain once the PDF is finished.
  EXPECT_FALSE(DateiExistiert(ordner / "k.pdf.tmp-druck"));
}

TEST(KapitelAusgabe, FehlerMitMeldung) {
  TempOrdner ordner;
  // One capture spans all four failing calls, so the messages arrive joined together and are
  // searched for instead of compared whole.
  testing::internal::CaptureStderr();
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Bmp, kZeilen, kFormate, kMemo, ""), 2);
  // Schreibfehler geben 2 wie bei allen Befehlen.
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Pdf, kZeilen, kFormate, kMemo, ordner / "fehlt/k.pdf"), 2);
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Ut8, kZeilen, kFormate, kMemo, ordner / "fehlt/k.ut8"), 2);
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Bmp, kZeilen, kFormate, kMemo, ordner / "fehlt/k"), 2);
  const std::string fehler = testing::internal::GetCapturedStderr();
  EXPECT_NE(fehler.find("Für bmp und pdf ist mit -o eine Ausgabedatei anzugeben."), std::string::npos) << fehler;
  // The slash binds tighter than the plus, so the path is put together first and then set between
  // the quotation marks.
  EXPECT_NE(fehler.find("Das Schreiben der Datei \"" + ordner / "fehlt/k.pdf" + "\" ist nicht möglich"),
            std::string::npos)
      << fehler;
}

// tessaril-cli kapitel --format: dieselben Bytes wie die Exporte des Fensters.
TEST(KapitelAusgabe, BefehlKapitelMitFormat) {
  Kapitelkorpus k;
  const std::string bibel = k.Z.Bibelverzeichnis;
  // KapitelVers gives an index counted from 0, while the command expects verse numbers from 1.
  const std::string vers = std::to_string(KapitelVers(1, 5, 7) + 1);

  Kapitelaufruf a = KapitelBefehl({bibel, vers, "--format", "htm", "-o", k.Ordner / "k.htm"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  const std::string html = Lesen(k.Ordner / "k.htm");
  EXPECT_EQ(html.substr(0, 16), "<HTML>\r\n<HEAD>\r\n");
  EXPECT_NE(html.find("<DIV id=SHUe><BR>   </DIV>\r\n<DIV id=BibT><BR>(5,1) "), std::string::npos) << html;

  testing::internal::CaptureStdout();
  a = KapitelBefehl({bibel, vers, "--format", "txt"});
  const std::string ansi = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a.Status, 0);
  // GoogleTest allows one stdout capture at a time, so the first must be fetched before this one
  // starts.
  testing::internal::CaptureStdout();
  a = KapitelBefehl({bibel, vers});
  const std::string utf8 = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(utf8.empty());
  // The whole UTF-8 output goes in as a single element, line ends included, so element 0 is the
  // complete ANSI text to compare with. This also pins UTF-8 as the format when --format is
  // missing.
  EXPECT_EQ(ansi, KapitelTextZeilen({utf8}, true)[0]);

  a = KapitelBefehl({bibel, vers, "--format", "bmp", "-o", k.Ordner / "Genesis 5.bmp"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_TRUE(DateiExistiert(k.Ordner / "Genesis 5 000.bmp"));
  EXPECT_FALSE(DateiExistiert(k.Ordner / "Genesis 5 001.bmp"));

  a = KapitelBefehl({bibel, vers, "--format", "pdf", "-o", k.Ordner / "k.pdf"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(PdfSeiten(k.Ordner / "k.pdf"), 1);

  a = KapitelBefehl({bibel, vers, "--format", "rtf"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe.substr(0, 7), "Aufruf:");
  // An unknown format gives the usage text, a known one that lacks -o its own message; both end
  // with status 2.
  a = KapitelBefehl({bibel, vers, "--format", "pdf"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe, "Für bmp und pdf ist mit -o eine Ausgabedatei anzugeben.\n");
}

// Ausgabeformate von "tessaril-cli kapitel".
#include "cli/KapitelAusgabe.h"

#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QImage>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kZeilen{"Schöpfung", "Genesis 1,1   bis   Genesis 1,2", "   ",
                                       "(1,1) Im Anfang schuf Gott <Himmel> & Erde. ", "Gut"};
const std::vector<std::string> kFormate{"HUeFNNS032I000A064Z048Arial", "SUeFNNS024I000A072Z036Arial",
                                        "SUeFNNS024I000A072Z036Arial", "BibFNNS020I000A040Z030Arial",
                                        "KomNKNS020I080A030Z030Arial"};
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
  EXPECT_TRUE(KapitelformatLesen("pdf", f));
  EXPECT_EQ(f, Kapitelformat::Pdf);
  for (const char* g : {"", "PDF", "html", "ut"}) EXPECT_FALSE(KapitelformatLesen(g, f)) << g;
}

TEST(KapitelAusgabe, TextformateAufStandardausgabeUndInDateien) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Ut8, kZeilen, kFormate, kMemo, ""), 0);
  const std::string aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(aus, "Schöpfung\r\nGenesis 1,1   bis   Genesis 1,2\r\n   \r\n(1,1) Im Anfang schuf Gott <Himmel> & Erde. "
                 "\r\nKommentar\r\nGut\r\n");

  TempOrdner ordner;
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Txt, kZeilen, kFormate, kMemo, ordner / "k.txt"), 0);
  EXPECT_EQ(Lesen(ordner / "k.txt").substr(0, 11), "Sch\xF6pfung\r\n");
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Htm, kZeilen, kFormate, kMemo, ordner / "k.htm"), 0);
  const std::string html = Lesen(ordner / "k.htm");
  EXPECT_NE(html.find("<DIV id=BibT><BR>(1,1) Im Anfang schuf Gott &lt;Himmel&gt; &amp; Erde. </DIV>\r\n"
                      "<DIV id=Komm>Gut</DIV>\r\n</BODY>\r\n</HTML>\r\n"),
            std::string::npos);
}

TEST(KapitelAusgabe, SeitenbilderUndPdf) {
  TempOrdner ordner;
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Bmp, kZeilen, kFormate, kMemo, ordner / "Genesis 1.bmp"), 0);
  QImage bild;
  ASSERT_TRUE(bild.load(QString::fromStdString(ordner / "Genesis 1 000.bmp")));
  EXPECT_EQ(bild.size(), QSize(1680, 2376));
  EXPECT_FALSE(DateiExistiert(ordner / "Genesis 1 001.bmp"));

  std::vector<std::string> zeilen = kZeilen, formate = kFormate;
  for (int i = 0; i < 80; ++i) {
    zeilen.push_back("Vers " + std::to_string(i));
    formate.push_back(kFormate[3]);
  }
  ASSERT_EQ(KapitelAusgeben(Kapitelformat::Pdf, zeilen, formate, kMemo, ordner / "k.pdf"), 0);
  const std::string pdf = Lesen(ordner / "k.pdf");
  const std::regex seite("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()), 2);
  EXPECT_FALSE(DateiExistiert(ordner / "k.pdf.tmp-druck"));
}

TEST(KapitelAusgabe, FehlerMitMeldung) {
  TempOrdner ordner;
  testing::internal::CaptureStderr();
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Bmp, kZeilen, kFormate, kMemo, ""), 2);
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Pdf, kZeilen, kFormate, kMemo, ordner / "fehlt/k.pdf"), 2);
  EXPECT_EQ(KapitelAusgeben(Kapitelformat::Ut8, kZeilen, kFormate, kMemo, ordner / "fehlt/k.ut8"), 2);
  const std::string fehler = testing::internal::GetCapturedStderr();
  EXPECT_NE(fehler.find("Für bmp und pdf ist mit -o eine Ausgabedatei anzugeben."), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("nicht in " + ordner / "fehlt/k.pdf" + " gedruckt"), std::string::npos) << fehler;
}

// Buecher und Kapitel: BuchnamenVarianten und AnzKapVerserz.
#include "corpus/Buchstruktur.h"

#include "Testkorpus.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zahlen = std::vector<int32_t>;
using Tabelle = std::vector<std::vector<int32_t>>;

// Each row describes the structure expected after loading the damaged files. The chapter tables
// reach up to the highest chapter number of a book, so a missing chapter keeps its column and
// later ones do not shift.
struct StrukturFall {
  const char* Name;
  std::function<void(Bibeldateien&)> Verderben;
  // Counts the chapters that have verses, not the highest number: chapters 1, 2 and 4 give 3, and
  // a book with chapter 2 alone gives 1.
  Zahlen AnzBuchKapitel;
  Zahlen AnzBuchVerse;
  // One-based number of the first verse of each book. After 9 verses of Genesis, Exodus starts at
  // 10.
  Zahlen BuchAnfang;
  Tabelle AnzVerse;
  // First verse number of each chapter, 0 where the chapter has no verses. If a chapter number
  // comes back later, the first start stays: for 1 2 1 3, chapter 1 counts 3 + 1 = 4 verses and
  // still starts at 1.
  Tabelle KapAnfang;
  std::vector<std::string> Buecher;  // VerslisteS[0] am Anfang jedes Buches
  // A message is expected when the number of books found differs from the number of names defined.
  // Splitting Genesis gives 5 against 3; an unknown name leaves 3 books and therefore no message.
  std::string Meldung;               // letzte Meldung ("" = nur der Rechtetext)
};

std::vector<TestBuch> MitGenesis(std::vector<int> verse) {
  auto b = StandardBuecher();
  b[0].Verse = std::move(verse);
  return b;
}

const StrukturFall kStruktur[] = {
    {"drei Buecher", [](Bibeldateien&) {},
     {3, 2, 2}, {9, 5, 3}, {1, 10, 15},
     {{3, 2, 4}, {2, 3}, {1, 2}}, {{1, 4, 6}, {10, 12}, {15, 16}},
     {"Genesis", "Exodus", "Ruth"}, ""},
    {"Kapitel 1 2 4", [](Bibeldateien& d) { d = TestbibelDateien(MitGenesis({2, 1, 0, 2})); },
     {3, 2, 2}, {5, 5, 3}, {1, 6, 11},
     {{2, 1, 0, 2}, {2, 3}, {1, 2}}, {{1, 3, 0, 4}, {6, 8}, {11, 12}},
     {"Genesis", "Exodus", "Ruth"}, ""},
    {"Buch beginnt mit Kapitel 2", [](Bibeldateien& d) { d = TestbibelDateien(MitGenesis({0, 2})); },
     {1, 2, 2}, {2, 5, 3}, {1, 3, 8},
     {{0, 2}, {2, 3}, {1, 2}}, {{0, 1}, {3, 5}, {8, 9}},
     {"Genesis", "Exodus", "Ruth"}, ""},
    {"Kapitel faellt 1 2 1 3", [](Bibeldateien& d) { d["VersListe_Kapitel.txt"][5] = "1"; },
     {3, 2, 2}, {9, 5, 3}, {1, 10, 15},
     {{4, 2, 3}, {2, 3}, {1, 2}}, {{1, 4, 7}, {10, 12}, {15, 16}},
     {"Genesis", "Exodus", "Ruth"}, ""},
    {"Buch in zwei Laeufen", [](Bibeldateien& d) { d["VersListe_Buch.txt"][4] = "2. Mose"; },
     {2, 1, 1, 2, 2}, {4, 1, 4, 5, 3}, {1, 5, 6, 10, 15},
     {{3, 1}, {0, 1}, {0, 0, 4}, {2, 3}, {1, 2}}, {{1, 4}, {0, 5}, {0, 0, 6}, {10, 12}, {15, 16}},
     {"Genesis", "Exodus", "Genesis", "Exodus", "Ruth"},
     "Fehler:\rAnzahl der definierten Buchnamen 3\rAnzahl der Bücher der eingelesenen Bibelversion 5"},
    {"Name nur in gehobener Form", [](Bibeldateien& d) {
       // Indices 14 to 16 are all the verses of Ruth. Changing only some of them would split the
       // book into runs.
       for (int i = 14; i < 17; ++i) d["VersListe_Buch.txt"][i] = "Das Buch Ruth";
     },
     {3, 2, 2}, {9, 5, 3}, {1, 10, 15},
     {{3, 2, 4}, {2, 3}, {1, 2}}, {{1, 4, 6}, {10, 12}, {15, 16}},
     {"Genesis", "Exodus", "Ruth"}, ""},
    {"unbekannter Name wird Buch Fehler", [](Bibeldateien& d) {
       // The verses keep their structure because they still form one run; only the name shown for
       // the book becomes "Fehler".
       for (int i = 14; i < 17; ++i) d["VersListe_Buch.txt"][i] = "Rutt";
     },
     {3, 2, 2}, {9, 5, 3}, {1, 10, 15},
     {{3, 2, 4}, {2, 3}, {1, 2}}, {{1, 4, 6}, {10, 12}, {15, 16}},
     {"Genesis", "Exodus", "Fehler"}, ""},
};

void PrintTo(const StrukturFall& f, std::ostream* os) { *os << f.Name; }

// The instantiated suite is called "Kantenfaelle/Struktur", so the plain tests below can use the
// name Struktur without mixing fixtures in one suite.
class Struktur : public ::testing::TestWithParam<StrukturFall> {};

TEST_P(Struktur, BuecherUndKapitel) {
  const StrukturFall& f = GetParam();
  Bibeldateien d = TestbibelDateien();
  f.Verderben(d);
  auto k = Laden(d);
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_EQ(b.AnzBuecher, static_cast<int32_t>(f.AnzBuchKapitel.size()));
  EXPECT_EQ(b.AnzBuchKapitel, f.AnzBuchKapitel);
  EXPECT_EQ(b.AnzBuchVerse, f.AnzBuchVerse);
  EXPECT_EQ(b.BuchAnfang, f.BuchAnfang);
  EXPECT_EQ(b.AnzVerse, f.AnzVerse);
  EXPECT_EQ(b.KapAnfang, f.KapAnfang);
  std::vector<std::string> buecher;
  // BuchAnfang is one-based and the verse lists are zero-based, hence the subtraction.
  for (int32_t anfang : b.BuchAnfang) buecher.emplace_back(b.VerslisteS[VsBuch][anfang - 1]);
  EXPECT_EQ(buecher, f.Buecher);
  // Woerter und Treffer haben dieselbe Form wie die Verse.
  ASSERT_EQ(b.AnzKapWoerter.size(), b.AnzVerse.size());
  // AnalyseAuftreten fills these tables by the same book and chapter positions, so every row needs
  // the same length as in AnzVerse.
  for (size_t i = 0; i < b.AnzVerse.size(); ++i) {
    EXPECT_EQ(b.AnzKapWoerter[i].size(), b.AnzVerse[i].size());
    EXPECT_EQ(b.AnzKapTreffer[i].size(), b.AnzVerse[i].size());
  }
  // LetzterText sees only the newest message. Without a structure error that is still the rights
  // text shown during loading.
  EXPECT_EQ(k->D.LetzterText(), f.Meldung.empty() ? "Testbibel\rFrei für Tests." : f.Meldung);
}

INSTANTIATE_TEST_SUITE_P(Kantenfaelle, Struktur, ::testing::ValuesIn(kStruktur),
                         [](const ::testing::TestParamInfo<StrukturFall>& i) {
                           std::string n;
                           for (char c : std::string(i.param.Name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(Struktur, NameNurGehobenErgibtAlleFuenfFormen) {
  auto k = Laden();
  // The search accepts a name in its last form and returns the complete set for that book,
  // including the short forms that the files did not use.
  const BuchnamenFormen f = BuchnamenVarianten(k->Z.Bibel, "Das Buch Ruth");
  EXPECT_TRUE(f.Gefunden);
  EXPECT_EQ(f.Form, (std::array<std::string, 5>{"Rut", "Rt", "Rt.", "Ruth", "Das Buch Ruth"}));
}

TEST(Struktur, BuchnamenVariantenErsterTrefferGilt) {
  Bibeldaten b;
  b.BuchnamenOK = true;
  // The outer index is the form, the inner one the book. Book 0 and book 1 carry each other's
  // short name on purpose, so a lookup has two candidates and the order of the search decides.
  b.Buchnamen = {{{"Mk", "Mt"}, {"Mt", "Mk"}, {"Mt.", "Mk."}, {"Matthäus", "Markus"}, {"Ev. Mt", "Ev. Mk"}}};
  struct {
    const char* Name;
    bool Gefunden;
    const char* Lang;
  } faelle[] = {
      {"Mk", true, "Matthäus"},      // Original von Buch 0 vor kurz von Buch 1
      {"Mt", true, "Markus"},        // Original von Buch 1
      {"Mk.", true, "Markus"},
      {"Ev. Mk", true, "Markus"},
      {"mk", false, "Fehler"},       // Gross- und Kleinschreibung zaehlt
      {" Mk", false, "Fehler"},      // kein Kuerzen bei der Suche
      {"", false, "Fehler"},
  };
  // "Mt" fixes that order: all books are tried in the first form before the second form is looked
  // at. Going book by book would find the short form of book 0 and return "Matthäus" instead of
  // "Markus".
  for (const auto& f : faelle) {
    const BuchnamenFormen r = BuchnamenVarianten(b, f.Name);
    EXPECT_EQ(r.Gefunden, f.Gefunden) << f.Name;
    EXPECT_EQ(r.Lang(), f.Lang) << f.Name;
  }
  // Without valid book names the table is not consulted, even though "Mt" is still in it, and each
  // of the five forms reads "Fehler".
  b.BuchnamenOK = false;
  const BuchnamenFormen r = BuchnamenVarianten(b, "Mt");
  EXPECT_FALSE(r.Gefunden);
  for (const auto& form : r.Form) EXPECT_EQ(form, "Fehler");
}

TEST(Struktur, OhneGueltigeVerslistenBleibtAllesLeer) {
  Bibeldateien d = TestbibelDateien();
  // One entry that is not a number is enough to drop the whole structure; no partial counts are
  // kept.
  d["VersListe_Vers.txt"][0] = "x";
  auto k = Laden(d);
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_EQ(b.AnzBuecher, 0);
  EXPECT_TRUE(b.AnzBuchKapitel.empty());
  EXPECT_TRUE(b.KapAnfang.empty());
  EXPECT_TRUE(k->ImProtokoll("Anzahlen der Kapitel und Verse konnten nicht bestimmt werden."));
  EXPECT_FALSE(k->ImProtokoll("Anzahlen und Positionen der Kapitel und Verse wurden bestimmt."));
  EXPECT_FALSE(k->Ergebnis.Diagnose.Bestimmt);
  EXPECT_TRUE(k->Ergebnis.Diagnose.KapUe1.empty());
  EXPECT_TRUE(k->InLaufzeit("StrL erz"));
  EXPECT_FALSE(k->InLaufzeit("StrL Schluss"));
  // Der Bereich hat nichts anzubieten.
  EXPECT_TRUE(k->Bereich.KapVon.Items.empty());
  EXPECT_TRUE(k->Bereich.VersNummer.empty());
}

TEST(Struktur, DiagnoseZeilenOhneDateienNebenDemVerzeichnis) {
  auto k = Laden();
  const KapitelDiagnose& d = k->Ergebnis.Diagnose;
  EXPECT_TRUE(d.Bestimmt);
  // The checks below index from the front and from the back, so the test has to stop here if the
  // list is too short.
  ASSERT_GE(d.KapUe1.size(), 4u);
  EXPECT_EQ(d.KapUe1[0], "Neues Buch Genesis0 1 1");
  // Die Zeile des Originaltextes mit dem Index der Versnummer (also der folgende Vers).
  EXPECT_EQ(d.KapUe1[1], "1Mo 1,2 Vers 2 im Kapitel 1 steht hier Wort");
  EXPECT_EQ(d.KapUe1[2], "Neues Kapitel Genesis1 2 1");
  EXPECT_EQ(d.KapUe1[d.KapUe1.size() - 2], "Low(AnzBuchKapitel)=0");
  EXPECT_EQ(d.KapUe1.back(), "High(AnzBuchKapitel)=2");
  // One line per book with its number of chapters.
  EXPECT_EQ(d.KapUe2, (std::vector<std::string>{"3", "2", "2"}));
  // Die letzte Buchanfangszeile zeigt auf den Vers hinter dem letzten: leer, kein Absturz.
  EXPECT_FALSE(DateiExistiert(k->Verzeichnis + "KapUe1"));
  EXPECT_FALSE(DateiExistiert(k->Verzeichnis + "KapUe2"));
  EXPECT_TRUE(k->InLaufzeit("AnzBuchKapitel 1 2"));
  // Book index, chapter index and number of verses: Genesis 3 has 4 verses.
  EXPECT_TRUE(k->InLaufzeit("AnzVerse 0 2 4"));
  EXPECT_TRUE(k->InLaufzeit("VerslisteS= Ruth*17*2*2*Vers 2 im Kapitel 2 steht hier Wort"));
  EXPECT_TRUE(k->ImProtokoll("Anzahlen und Positionen der Kapitel und Verse wurden bestimmt."));
}

TEST(Struktur, LaufzeitzeilenAbBuch61) {
  auto k = Laden(TestbibelDateien(KanonBuecher(1)));
  EXPECT_EQ(k->Z.Bibel.AnzBuecher, 66);
  EXPECT_FALSE(k->InLaufzeit("StrL Neues BuchBuch Nummer 6160"));
  // The number stuck to the name is the count of books so far. When book 62 begins it still reads
  // 61, while book 61 begins with 60 and is not logged.
  EXPECT_TRUE(k->InLaufzeit("StrL Neues BuchBuch Nummer 6261"));
  // Within a book the count already includes that book, so chapter 2 of book 61 is the first
  // chapter line with 61.
  EXPECT_TRUE(k->InLaufzeit("StrL Neues KapitelBuch Nummer 6161,2"));
  EXPECT_FALSE(k->InLaufzeit("StrL Neues KapitelBuch Nummer 6060,2"));
  int verseZeilen = 0;
  // rfind with position 0 can match only at the start, so this counts the lines that begin with
  // the prefix.
  for (const auto& z : k->Z.Laufzeitinformation) verseZeilen += z.rfind("VerslisteS= ", 0) == 0;
  EXPECT_EQ(verseZeilen, 71);
}

}  // namespace

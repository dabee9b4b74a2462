// Treffer und Woerter je Vers, Kapitel und Buch (AnalyseAuftreten).
#include "corpus/Buchstruktur.h"

#include "Testkorpus.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zahlen = std::vector<int32_t>;
using Tabelle = std::vector<std::vector<int32_t>>;

// Each row damages the files, sets a hit list and states the sums expected afterwards. Chapter
// columns follow the chapter number minus 1 and are padded with zeros, so a run holding only
// Genesis 3 expects {0, 0, 26}.
struct AuftretenFall {
  const char* Name;
  std::function<void(Bibeldateien&)> Verderben;
  // Entries are zero-based verse indices written as text: "00000003" is the fourth verse, Genesis
  // 2,1. With 17 verses "00000016" is the last that counts, so "00000017" is passed over just like
  // "abc", "-1" and a number too large for int32.
  std::vector<std::string> Fundliste;
  // Genesis has 3, 2 and 4 verses, hence (5+6+7) + (5+6) + (5+6+7+8) = 55 words.
  Zahlen BuchWoerter, BuchTreffer;
  Tabelle KapWoerter, KapTreffer;
};

void PrintTo(const AuftretenFall& f, std::ostream* os) { *os << f.Name; }

// Woerter der Testbibel: Vers v hat v + 4 Woerter.
const AuftretenFall kAuftreten[] = {
    {"leere Fundliste", [](Bibeldateien&) {}, {},
     {55, 29, 16}, {0, 0, 0},
     {{18, 11, 26}, {11, 18}, {5, 11}}, {{0, 0, 0}, {0, 0}, {0, 0}}},
    {"doppelter Vers zaehlt zweimal", [](Bibeldateien&) {}, {"00000003", "00000003", "00000010"},
     {55, 29, 16}, {2, 1, 0},
     {{18, 11, 26}, {11, 18}, {5, 11}}, {{0, 2, 0}, {1, 0}, {0, 0}}},
    {"Kapitel 1 und 3", [](Bibeldateien& d) {
       auto b = StandardBuecher();
       // Genesis 2 gets no verses, so index 2 is already Genesis 3,1. Its hit belongs in the third
       // column, and the empty chapter keeps its place with 0.
       b[0].Verse = {2, 0, 1};
       d = TestbibelDateien(b);
     },
     {"00000002"},
     {16, 29, 16}, {1, 0, 0},
     {{11, 0, 5}, {11, 18}, {5, 11}}, {{0, 0, 1}, {0, 0}, {0, 0}}},
    {"kleinere Kapitelnummer zaehlt zu ihrem Kapitel", [](Bibeldateien& d) { d["VersListe_Kapitel.txt"][5] = "1"; },
     {"00000005"},
     {55, 29, 16}, {1, 0, 0},
     {{23, 11, 21}, {11, 18}, {5, 11}}, {{1, 0, 0}, {0, 0}, {0, 0}}},
    {"unterbrochenes Buch ergibt zwei Eintraege", [](Bibeldateien& d) { d["VersListe_Buch.txt"][4] = "2. Mose"; },
     {"00000004", "00000005"},
     {23, 6, 26, 29, 16}, {0, 1, 1, 0, 0},
     {{18, 5}, {0, 6}, {0, 0, 26}, {11, 18}, {5, 11}}, {{0, 0}, {0, 1}, {0, 0, 1}, {0, 0}, {0, 0}}},
    {"Eintraege ohne Vers werden uebergangen", [](Bibeldateien&) {},
     {"00000017", "abc", "-1", "", "00000000", "99999999999"},
     {55, 29, 16}, {1, 0, 0},
     {{18, 11, 26}, {11, 18}, {5, 11}}, {{1, 0, 0}, {0, 0}, {0, 0}}},
};

class Auftreten : public ::testing::TestWithParam<AuftretenFall> {};

TEST_P(Auftreten, SummenJeBuchUndKapitel) {
  const AuftretenFall& f = GetParam();
  Bibeldateien d = TestbibelDateien();
  f.Verderben(d);
  auto k = Laden(d);
  k->Z.Fundliste = f.Fundliste;
  AnalyseAuftreten(k->Z);
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_EQ(b.AnzBuchWoerter, f.BuchWoerter);
  EXPECT_EQ(b.AnzBuchTreffer, f.BuchTreffer);
  EXPECT_EQ(b.AnzKapWoerter, f.KapWoerter);
  EXPECT_EQ(b.AnzKapTreffer, f.KapTreffer);
  // The hits per verse must add up to the hits per book, so none is lost or added on the way from
  // verse to book.
  int32_t summe = 0;
  for (int32_t t : b.VerslisteI[ViTreffer]) summe += t;
  int32_t soll = 0;
  for (int32_t t : f.BuchTreffer) soll += t;
  EXPECT_EQ(summe, soll);
}

INSTANTIATE_TEST_SUITE_P(Kantenfaelle, Auftreten, ::testing::ValuesIn(kAuftreten),
                         [](const ::testing::TestParamInfo<AuftretenFall>& i) {
                           std::string n;
                           // GoogleTest rejects blanks in test names, so "Kapitel 1 und 3" becomes
                           // "Kapitel_1_und_3". The cast matters because std::isalnum is undefined
                           // for negative char values.
                           for (char c : std::string(i.param.Name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(AuftretenZaehlen, NeuerAufrufZaehltVonVorn) {
  auto k = Laden();
  k->Z.Fundliste = {"00000001", "00000001"};
  AnalyseAuftreten(k->Z);
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViTreffer][1], 2);
  // Index 1 must fall from 2 back to 0: each analysis starts its counters afresh instead of adding
  // to the previous run.
  k->Z.Fundliste = {"00000002"};
  AnalyseAuftreten(k->Z);
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViTreffer][1], 0);
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViTreffer][2], 1);
  EXPECT_EQ(k->Z.Bibel.AnzBuchTreffer, (Zahlen{1, 0, 0}));
}

TEST(AuftretenZaehlen, UebergangeneEintraegeImProtokoll) {
  auto k = Laden();
  // Index 17 lies one past the end and "x" is no number, which makes the two entries in the log
  // line; index 16 still counts.
  k->Z.Fundliste = {"00000017", "x", "00000016"};
  AnalyseAuftreten(k->Z);
  EXPECT_TRUE(k->ImProtokoll("Fundliste: 2 Einträge ohne Vers in den Verslisten übergangen."));
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViTreffer][16], 1);
}

TEST(AuftretenZaehlen, LaengererBibeltextNachWechselOhneAbsturz) {
  // Nach einem neuen Bibeltext kann LetzterVersIndex ueber die Verslisten hinausreichen.
  auto k = Laden();
  // The text grows to 22 lines while the verse lists keep 17 entries. Hit 20 is then a valid text
  // line without a list entry and has to be skipped.
  for (int i = 0; i < 5; ++i) k->Z.Bibel.Originaltext.push_back("Neu 1,1 Text");
  k->Z.Bibel.LetzterVersIndex = static_cast<int32_t>(k->Z.Bibel.Originaltext.size()) - 1;
  k->Z.Fundliste = {"00000020", "00000016"};
  AnalyseAuftreten(k->Z);
  EXPECT_EQ(LetzterListenIndex(k->Z.Bibel), 16);
  EXPECT_EQ(k->Z.Bibel.AnzBuchTreffer, (Zahlen{0, 0, 1}));
}

TEST(AuftretenZaehlen, OhneGueltigeVerslistenKeinAbsturz) {
  Bibeldateien d = TestbibelDateien();
  d["VersListe_Kapitel.txt"].pop_back();  // alle Kapitel bleiben 0
  auto k = Laden(d);
  k->Z.Fundliste = {"00000001"};
  AnalyseAuftreten(k->Z);
  EXPECT_TRUE(k->Z.Bibel.AnzBuchWoerter.empty());
  // Hits per verse are counted even when there is no book structure to sum them into.
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViTreffer][1], 1);
}

}  // namespace

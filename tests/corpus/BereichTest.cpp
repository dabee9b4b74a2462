// Bereichswahl: Buch, Kapitel, Vers von Anfang und Ende, Reihenfolge, Schnellwahl, Direkteinstieg.
#include "corpus/Bereich.h"

#include "Testkorpus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>

namespace {

// Erste und letzte Versnummer der Buecher erstes..letztes, aus der Beschreibung der Testbibel.
std::pair<int, int> Versnummern(const std::vector<TestBuch>& buecher, int erstes, int letztes) {
  // Both counters run from book 0, because verse numbers are consecutive through the whole Bible.
  // For book 1 alone in the standard Bible, vor is 9 and bis is 14, which gives the inclusive pair
  // {10, 14}. The last book index must exist in the list.
  int vor = 0, bis = 0;
  for (int i = 0; i <= letztes; ++i) {
    const int n = std::accumulate(buecher[i].Verse.begin(), buecher[i].Verse.end(), 0);
    if (i < erstes) vor += n;
    bis += n;
  }
  return {vor + 1, bis};
}

// A row loads its own Bible, runs its steps on the selection and compares the resulting range. Von
// and Bis are one-based verse numbers over the whole Bible; BuchVon and BuchBis are zero-based
// list positions.
struct BereichFall {
  const char* Name;
  std::vector<TestBuch> Buecher;
  // With true, a start behind the end is corrected by moving the side that was not just chosen;
  // with false both values stay as selected, even if reversed.
  bool OrdnungHalten;
  std::function<void(Bereichsauswahl&)> Schritte;
  int Von, Bis;
  int BuchVon, BuchBis;
};

std::vector<TestBuch> Genesis(std::vector<int> verse) {
  auto b = StandardBuecher();
  b[0].Verse = std::move(verse);
  return b;
}

std::vector<TestBuch> Kanon() { return KanonBuecher(3); }
std::vector<TestBuch> Kanon40() {
  auto b = KanonBuecher(3);
  b.resize(40);
  return b;
}

// This must stand before kBereich, whose rows copy it: objects at namespace scope in one source
// file are initialised in the order of their definition.
const auto kStandard = StandardBuecher();

const BereichFall kBereich[] = {
    {"nach dem Laden die ganze Bibel", kStandard, true, [](Bereichsauswahl&) {}, 1, 17, 0, 2},
    {"Anfangsbuch Exodus", kStandard, true, [](Bereichsauswahl& m) { m.BuchVonWaehlen(1); }, 10, 17, 1, 2},
    {"Endkapitel 1 von Ruth", kStandard, true, [](Bereichsauswahl& m) { m.KapBisWaehlen(0); }, 1, 15, 0, 2},
    {"Anfangsbuch hinter dem Endbuch", kStandard, true,
     [](Bereichsauswahl& m) {
       // The end first drops to 9, the last verse of Genesis. Ruth then starts at 15, behind that
       // end, so the end follows to the last verse of Ruth, 17.
       m.BuchBisWaehlen(0);
       m.BuchVonWaehlen(2);
     },
     15, 17, 2, 2},
    {"Endvers vor dem Anfangsvers im selben Kapitel", kStandard, true,
     [](Bereichsauswahl& m) {
       // The steps put the start on 6, then 8, and the end on 9. Choosing end verse 1 gives 6,
       // which is before 8, so the start falls back to the beginning of Genesis, 1, and not merely
       // to verse 6.
       m.KapVonWaehlen(2);
       m.VersVonWaehlen(2);  // Genesis 3,3 = 8
       m.BuchBisWaehlen(0);
       m.KapBisWaehlen(2);
       m.VersBisWaehlen(0);  // Genesis 3,1 = 6
     },
     1, 6, 0, 0},
    {"KapDE setzt den Anfang auf Vers 1 des Anfangskapitels", kStandard, true,
     [](Bereichsauswahl& m) {
       // The start goes to verse 3 and then back to 1. The chapter picked in KapDE does not move
       // the start there: index 2 would be Genesis 3,1 with number 6.
       m.VersVonWaehlen(2);  // Genesis 1,3
       m.KapDEWaehlen(2);
     },
     1, 17, 0, 2},
    {"waehrend der Erstaktivierung keine Ordnung", kStandard, false,
     [](Bereichsauswahl& m) {
       // The same steps as in the case with ordering end at 15 and 9 here, since neither side is
       // moved to repair the other.
       m.BuchBisWaehlen(0);
       m.BuchVonWaehlen(2);
     },
     15, 9, 2, 0},
    {"fehlendes Kapitel als Ende endet mit dem vorigen", Genesis({2, 0, 1}), true,
     [](Bereichsauswahl& m) {
       // Chapter 2 has no verses of its own, so the end is the last verse before it, Genesis 1,2
       // with number 2.
       m.BuchBisWaehlen(0);
       m.KapBisWaehlen(1);
     },
     1, 2, 0, 0},
    {"fehlendes Kapitel als Anfang beginnt mit dem naechsten", Genesis({2, 0, 1}), true,
     [](Bereichsauswahl& m) { m.KapVonWaehlen(1); }, 3, 11, 0, 2},
    {"fehlende Kapitel bringen die Ordnung nicht ins Kreisen", Genesis({2, 0, 1}), true,
     [](Bereichsauswahl& m) {
       // The two sides resolve an empty chapter in opposite directions, which puts the start one
       // behind the end. Moving the end to the last verse of Genesis, 3, settles it in a single
       // correction.
       m.BuchBisWaehlen(0);
       m.KapBisWaehlen(1);  // Ende 2
       m.KapVonWaehlen(1);  // Anfang 3 > 2: Ende ans Ende von Genesis
     },
     3, 3, 0, 0},
    {"Buch ohne Kapitel 1", Genesis({0, 2}), true, [](Bereichsauswahl& m) { m.BuchVonWaehlen(0); }, 1, 10,
     0, 2},
    {"Schnellwahl Buecher Mose bei drei Buechern", kStandard, true,
     [](Bereichsauswahl& m) {
       // Starting from Exodus shows that the quick choice resets the start as well. Its group is
       // cut off at the last book present, here index 2.
       m.BuchVonWaehlen(1);
       EXPECT_TRUE(m.SchnellwahlWaehlen(9));
     },
     1, 17, 0, 2},
    {"Schnellwahl Neues Testament bei drei Buechern tut nichts", kStandard, true,
     [](Bereichsauswahl& m) {
       // The group begins at book index 39, which three books do not reach. The call reports false
       // and leaves the earlier start at 10.
       m.BuchVonWaehlen(1);
       EXPECT_FALSE(m.SchnellwahlWaehlen(2));
     },
     10, 17, 1, 2},
    {"Schnellwahl Psalmen", Kanon(), true, [](Bereichsauswahl& m) { EXPECT_TRUE(m.SchnellwahlWaehlen(10)); },
     Versnummern(Kanon(), 18, 18).first, Versnummern(Kanon(), 18, 18).second, 18, 18},
    {"Schnellwahl Evangelien", Kanon(), true, [](Bereichsauswahl& m) { EXPECT_TRUE(m.SchnellwahlWaehlen(11)); },
     Versnummern(Kanon(), 39, 42).first, Versnummern(Kanon(), 39, 42).second, 39, 42},
    {"Schnellwahl NT prophetisches Buch", Kanon(), true,
     [](Bereichsauswahl& m) {
       // The start is moved away first, so the expected single book 65 proves that both sides were
       // set.
       m.BuchVonWaehlen(3);
       EXPECT_TRUE(m.SchnellwahlWaehlen(8));
     },
     Versnummern(Kanon(), 65, 65).first, Versnummern(Kanon(), 65, 65).second, 65, 65},
    {"Schnellwahl Neues Testament bei 40 Buechern endet beim letzten", Kanon40(), true,
     [](Bereichsauswahl& m) { EXPECT_TRUE(m.SchnellwahlWaehlen(2)); },
     Versnummern(Kanon40(), 39, 39).first, Versnummern(Kanon40(), 39, 39).second, 39, 39},
    {"Schnellwahl NT Lehrbuecher bei 40 Buechern tut nichts", Kanon40(), true,
     [](Bereichsauswahl& m) { EXPECT_FALSE(m.SchnellwahlWaehlen(7)); },
     1, Versnummern(Kanon40(), 0, 39).second, 0, 39},
};

void PrintTo(const BereichFall& f, std::ostream* os) { *os << f.Name; }

class Bereich : public ::testing::TestWithParam<BereichFall> {};

TEST_P(Bereich, Versnummern) {
  const BereichFall& f = GetParam();
  auto k = Laden(TestbibelDateien(f.Buecher));
  Bereichsauswahl& m = k->Bereich;
  // Set after loading and before the steps, so it governs the steps alone.
  m.OrdnungHalten = f.OrdnungHalten;
  f.Schritte(m);
  EXPECT_EQ(m.VersNummer, std::to_string(f.Von));
  EXPECT_EQ(m.VersNummerbis, std::to_string(f.Bis));
  EXPECT_EQ(m.BuchVon.ItemIndex, f.BuchVon);
  EXPECT_EQ(m.BuchBis.ItemIndex, f.BuchBis);
  // Die Auswahl zeigt immer den Bereich: Eintraege passen zum gewaehlten Buch und Kapitel.
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_EQ(m.KapVon.Items.size(), b.AnzVerse[m.BuchVon.ItemIndex].size());
  EXPECT_EQ(m.KapBis.Items.size(), b.AnzVerse[m.BuchBis.ItemIndex].size());
  // For a missing end chapter this size is 0: the verse list is empty although the end still has a
  // verse number.
  EXPECT_EQ(m.VersBis.Items.size(),
            static_cast<size_t>(b.AnzVerse[m.BuchBis.ItemIndex][m.KapBis.ItemIndex]));
}

INSTANTIATE_TEST_SUITE_P(Kantenfaelle, Bereich, ::testing::ValuesIn(kBereich),
                         [](const ::testing::TestParamInfo<BereichFall>& i) {
                           std::string n;
                           for (char c : std::string(i.param.Name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(BereichAuswahl, ListenNachDemLaden) {
  auto k = Laden();
  const Bereichsauswahl& m = k->Bereich;
  using L = std::vector<std::string>;
  EXPECT_EQ(m.KapVon.Items, (L{"1", "2", "3"}));
  EXPECT_EQ(m.KapVon.ItemIndex, 0);
  EXPECT_EQ(m.VersVon.Items, (L{"1", "2", "3"}));
  EXPECT_EQ(m.VersVon.ItemIndex, 0);
  // The end side lists the chapters of the last book, Ruth, and selects the last entry, while the
  // start side lists Genesis and selects the first.
  EXPECT_EQ(m.KapBis.Items, (L{"1", "2"}));
  EXPECT_EQ(m.KapBis.ItemIndex, 1);
  EXPECT_EQ(m.VersBis.Items, (L{"1", "2"}));
  EXPECT_EQ(m.VersBis.ItemIndex, 1);
  EXPECT_EQ(m.BuchDE.Items, (L{"Genesis", "Exodus", "Ruth"}));
  EXPECT_EQ(m.BuchDE.ItemIndex, 0);
  EXPECT_EQ(m.KapDE.Items, (L{"1", "2", "3"}));
  EXPECT_EQ(m.KapDE.ItemIndex, 0);
  EXPECT_EQ(m.Schnellwahl, 0);
  EXPECT_EQ(kSchnellwahl[0].Titel, std::string("Gesamte Bibel"));
  EXPECT_EQ(kSchnellwahl[12].Titel, std::string("Paulinische Briefe"));
}

TEST(BereichAuswahl, Laufzeitprotokoll) {
  auto k = Laden();
  Bereichsauswahl& m = k->Bereich;
  const auto o = k->Z.Bibel.Originaltext.Kopie();
  // This is a reference to the live log. Clearing it before each step limits the comparison to the
  // lines of that step.
  auto& lauf = k->Z.Laufzeitinformation;

  lauf.clear();
  m.BuchVonWaehlen(1);  // Versnummer 10: Zeilen 8, 9, 10
  EXPECT_EQ(lauf, (std::vector<std::string>{" BuchVon ItemIndex=1 Exodus", " Anz Kapitel in Buch=2", o[8], o[9], o[10]}));

  lauf.clear();
  // Verse 17 sits at index 16, so the usual three lines would be 15, 16 and 17. The window shifts
  // back by one to stay inside the text and still shows three lines.
  m.VersVonWaehlen(1);  // protokolliert um das Ende (17, hoechstens Index 16)
  EXPECT_EQ(lauf, (std::vector<std::string>{o[14], o[15], o[16]}));

  lauf.clear();
  m.BuchBisWaehlen(0);  // Ende 9 vor Anfang 11: der Anfang springt an den Anfang von Genesis
  EXPECT_EQ(m.VersNummer, "1");
  // The order of the lines shows the order of the work: the chosen end book is logged first, then
  // the start book moved by the correction, and last the text around the end.
  EXPECT_EQ(lauf.front(), " BuchBis ItemIndex=0 Genesis");
  EXPECT_EQ(lauf[1], " Anz Kapitel in Buch=3");
  EXPECT_EQ(lauf[2], " BuchVon ItemIndex=0 Genesis");
  EXPECT_EQ(lauf.back(), o[9]);  // Umgebung des Endes 9: Zeilen 7, 8, 9

  lauf.clear();
  m.BuchDEWaehlen(2);
  // BuchDE only refills its chapter list, so no text lines follow; the range is not touched.
  EXPECT_EQ(lauf, (std::vector<std::string>{" BuchDE ItemIndex=2 Ruth", " Anz Kapitel in Buch=2"}));
  EXPECT_EQ(m.KapDE.Items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(m.KapDE.ItemIndex, 0);
}

TEST(BereichAuswahl, KleineBibelUndLeereAuswahl) {
  // Ein Vers: die Umgebung hat nur eine Zeile.
  std::vector<TestBuch> eins = {{{"Ob", "Ob", "Ob.", "Obadja", "Das Buch Obadja"}, {1}, 0}};
  auto k = Laden(TestbibelDateien(eins));
  EXPECT_EQ(k->Bereich.VersNummer, "1");
  EXPECT_EQ(k->Bereich.VersNummerbis, "1");
  k->Bereich.KapBisWaehlen(0);
  EXPECT_EQ(k->Z.Laufzeitinformation.back(), k->Z.Bibel.Originaltext[0]);
  // Keine Auswahl zaehlt als Buch 0.
  k->Bereich.BuchVon.ItemIndex = -1;
  k->Bereich.BuchVonSelect();
  EXPECT_EQ(k->Bereich.VersNummer, "1");

  // Ohne Buecher tun die Handler nichts.
  Zustand z;
  // This selection has a state without a loaded Bible, so its lists are empty and any index given
  // to it is out of range. The handlers must return before they index a list or write to the log.
  Bereichsauswahl leer(z);
  leer.OrdnungHalten = true;
  leer.BuchVonWaehlen(0);
  leer.BuchBisWaehlen(3);
  leer.KapVonWaehlen(0);
  leer.VersBisWaehlen(0);
  leer.BuchDEWaehlen(0);
  EXPECT_FALSE(leer.SchnellwahlWaehlen(0));
  EXPECT_TRUE(leer.VersNummer.empty());
  EXPECT_TRUE(z.Laufzeitinformation.empty());
}

TEST(BereichAuswahl, MehrEintraegeAlsBuecher) {
  // "1Mo" und "1. Mose" stehen fuer dasselbe Buch: zwei Eintraege, ein Buch im Gang ueber die Verse.
  Bibeldateien d = TestbibelDateien();
  // The names change at index 1 and again at index 3, so Genesis falls into three runs. With
  // Exodus and Ruth that makes five entries against three books.
  d["VersListe_Buch.txt"][1] = "1Mo";
  d["VersListe_Buch.txt"][2] = "1Mo";
  auto k = Laden(d);
  EXPECT_EQ(k->Bereich.BuchVon.Items.size(), 5u);
  EXPECT_EQ(k->Z.Bibel.AnzBuecher, 3);
  // Eintrag 4 hat kein Buch: nichts aendert sich.
  const std::string bis = k->Bereich.VersNummerbis;
  k->Bereich.BuchBisWaehlen(4);
  EXPECT_EQ(k->Bereich.VersNummerbis, bis);
  EXPECT_TRUE(k->Bereich.SchnellwahlWaehlen(0));
  // The whole Bible ends at the last book, index 2, and not at the last list entry, index 4.
  EXPECT_EQ(k->Bereich.BuchBis.ItemIndex, 2);
}

TEST(BereichAuswahl, WiderspruechlicheVersnummernKreisenNicht) {
  // Das Laden weist falsche Versnummern ab; die Bereichswahl bleibt auch ohne diese Pruefung
  // endlich: Genesis 1,1 beginnt hier bei 100, Genesis endet bei 9.
  auto k = Laden(TestbibelDateien());
  // With this start no correction can ever bring start and end into order, so repeating the
  // correction until they agree would not finish.
  k->Z.Bibel.KapAnfang[0][0] = 100;
  Bereichsauswahl& m = k->Bereich;
  m.BuchVonWaehlen(0);
  EXPECT_EQ(m.VersNummer, "100");
  m.BuchBisWaehlen(0);  // Ende 9 < Anfang 100; der Anfang wird Genesis, bleibt aber 100
  EXPECT_EQ(m.VersNummer, "100");
  EXPECT_EQ(m.VersNummerbis, "9");
  m.VersBisWaehlen(0);
  // KapBis stands on Genesis 3 after the book choice, and that chapter still starts at 6.
  EXPECT_EQ(m.VersNummerbis, "6");
}

TEST(BereichAuswahl, GrosseVersnummernLaufenNichtUeber) {
  // Kapitelanfang am Rand von int32: Anfang + Vers und Anfang + Verszahl - 1 bleiben im Bereich.
  auto k = Laden(TestbibelDateien());
  k->Z.Bibel.KapAnfang[0][0] = INT32_MAX;
  Bereichsauswahl& m = k->Bereich;
  // Ordering is switched off so that no correction replaces the extreme values and only the
  // additions are tested.
  m.OrdnungHalten = false;
  m.BuchVonWaehlen(0);
  m.VersVonWaehlen(2);
  // INT32_MAX + 2 would overflow; the result stays at the limit.
  EXPECT_EQ(m.VersNummer, "2147483647");
  m.BuchBisWaehlen(0);
  m.KapBisWaehlen(0);
  EXPECT_EQ(m.VersNummerbis, "2147483647");
}

}  // namespace

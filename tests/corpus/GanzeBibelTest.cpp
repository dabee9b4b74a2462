// Eine ganze Bibel, wenn TESSARIL_BIBEL auf ein Bibelverzeichnis zeigt (sonst uebersprungen).
#include "app/Zustand.h"
#include "corpus/Laden.h"
#include "support/SkriptDialoge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

TEST(GanzeBibel, SechsundsechzigBuecherMitKapitelnUndVersen) {
  const char* pfad = std::getenv("TESSARIL_BIBEL");
  // An unset and an empty variable both skip the test, so it runs only where a full Bible is
  // available.
  if (!pfad || !*pfad) GTEST_SKIP() << "TESSARIL_BIBEL nicht gesetzt";
  Zustand z;
  z.Bibelverzeichnis = pfad;
  SkriptDialoge d;
  const Ladeergebnis erg = BibelLaden(z, d);
  const Bibeldaten& b = z.Bibel;
  ASSERT_TRUE(erg.OriginaltextGelesen);
  EXPECT_TRUE(b.BuchnamenOK);
  EXPECT_TRUE(b.VerslistenOK);
  EXPECT_TRUE(b.TextMitAdressenOK);
  // A fatal check, because the loops below index 66 books.
  ASSERT_EQ(b.AnzBuecher, 66);
  EXPECT_EQ(b.AnzBuchnamen, 66);
  EXPECT_EQ(d.Meldungen.size(), 1u) << "nur der Rechtetext";

  // Kapitel und Verse je Kapitel, unabhaengig gezaehlt aus den Adressen des Originaltextes. Die
  // Kapitelzahlen kommen aus der Bibel selbst: Uebersetzungen zaehlen verschieden (Joel, Maleachi).
  std::vector<std::map<int, int>> gezaehlt;
  std::string vorBuch;
  for (std::string_view zeile : b.Originaltext) {
    const std::string stelle = BibelStelle(zeile);
    const size_t leer = stelle.find(' ');
    const std::string buch = stelle.substr(0, leer);
    // atoi stops at the comma, so "1Mo 3,5" yields chapter 3.
    const int kapitel = std::atoi(stelle.c_str() + leer + 1);
    // A new map starts whenever the book name changes. A book split into two runs would therefore
    // give an extra entry and fail the count of 66.
    if (gezaehlt.empty() || buch != vorBuch) gezaehlt.emplace_back();
    vorBuch = buch;
    ++gezaehlt.back()[kapitel];
  }
  ASSERT_EQ(gezaehlt.size(), 66u);
  int32_t summe = 0;
  for (int i = 0; i < 66; ++i) {
    int32_t verse = 0;
    for (const auto& [kapitel, n] : gezaehlt[i]) {
      // This stops the test before a chapter beyond the table is used as an index.
      ASSERT_LE(kapitel, static_cast<int>(b.AnzVerse[i].size()));
      EXPECT_EQ(b.AnzVerse[i][kapitel - 1], n) << b.Buchnamen[BnLang][i] << " " << kapitel;
      verse += n;
    }
    EXPECT_EQ(b.AnzBuchVerse[i], verse) << b.Buchnamen[BnLang][i];
    // The highest chapter number equals the number of chapters only as long as no chapter is
    // missing in between.
    EXPECT_EQ(b.AnzBuchKapitel[i], gezaehlt[i].rbegin()->first) << b.Buchnamen[BnLang][i];
    // summe holds the verses of all earlier books, so the next book starts one after it.
    EXPECT_EQ(b.BuchAnfang[i], summe + 1);
    summe += verse;
  }
  EXPECT_EQ(summe, b.LetzterVersIndex + 1);
  EXPECT_EQ(b.AnzVerse[18].size(), 150u);  // Psalmen
}

}  // namespace

/*
 * Checks the dictionary order through sorting, pairwise comparison, the folded key and the 64-bit
 * prefix. Words compare by key first, and the bytes of the original spelling break ties. The tests
 * hold these views against each other, so a change to the folding in one of them must be made in
 * all.
 */
#include "wordfield/Sortierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

TEST(Sortierung, DeutscheWoerterbuchordnung) {
  std::vector<std::string> liste = {"Zorn", "Ärger", "abend", "Abend", "Straße", "Strasse",
                                    "Ofen", "öl", "Öl", "über", "Ubung", "arg", "1", "Ähre",
                                    "Strassen", "", "zu", "Éva", "Ölung"};
  WoerterbuchSortieren(liste);
  // Umlauts sort as their base vowel: "Ähre" goes before "arg" because h < r. "Abend" and "abend"
  // share a key, so the smaller byte A wins. É is not folded and lands behind z.
  const std::vector<std::string> erwartet = {
      "",      "1",     "Abend", "abend", "Ähre",    "arg",    "Ärger",    "Ofen", "Öl", "öl",
      "Ölung", "Strasse", "Straße", "Strassen", "über", "Ubung", "Zorn", "zu", "Éva"};
  EXPECT_EQ(liste, erwartet);
}

TEST(Sortierung, VergleichIstTotalUndPasstZumSortieren) {
  const std::vector<std::string> woerter = {"Gott", "gott", "GOTT", "Götter", "Gotteslob",
                                            "Maß", "Mass", "Masse", "Maße", "massig", "ä", "a",
                                            "Ä", "b", "ß", "ss", "st", "Z", "z"};
  for (const auto& a : woerter) {
    EXPECT_EQ(WoerterbuchVergleich(a, a), 0);
    for (const auto& b : woerter) {
      if (a == b) continue;
      const int ab = WoerterbuchVergleich(a, b);
      EXPECT_NE(ab, 0) << a << " / " << b;
      // Demands the exact negative, not just the opposite sign, so both directions must return the
      // same magnitude.
      EXPECT_EQ(ab, -WoerterbuchVergleich(b, a)) << a << " / " << b;
    }
  }
  // Sortieren mit Schluesseln und Sortieren mit dem Vergleich ergeben dieselbe Folge.
  std::vector<std::string> v1 = woerter, v2 = woerter;
  std::mt19937 zufall(7);
  std::shuffle(v1.begin(), v1.end(), zufall);
  WoerterbuchSortieren(v1);
  // std::sort is not stable; the sequences can only match because no two different words compare
  // as 0.
  std::sort(v2.begin(), v2.end(), WoerterbuchKleiner{});
  EXPECT_EQ(v1, v2);
}

TEST(Sortierung, SzSortiertWieSs) {
  EXPECT_LT(WoerterbuchVergleich("Masse", "Maße"), 0);   // gleicher Schluessel, Bytes entscheiden
  EXPECT_LT(WoerterbuchVergleich("Maße", "Massen"), 0);  // "masse" < "massen"
  EXPECT_LT(WoerterbuchVergleich("Maß", "Mast"), 0);     // "mass" < "mast"
  EXPECT_EQ(WoerterbuchSchluessel("Großvater"), "grossvater");
}

TEST(Sortierung, PraefixOrdnetWieDerVergleich) {
  // Ungleiche Praefixe ordnen wie der ganze Vergleich; gleiche entscheiden nichts.
  const std::vector<std::string> woerter = {"", "a", "A", "ä", "ab", "Abend", "abendlich", "Abendmahl",
                                            "Abendmahls", "Maß", "Mass", "Maße", "Masse", "Straßenrand",
                                            "Strassenrand", "Strassenränder", "über", "Ubung", "zz", "Éva"};
  for (const auto& a : woerter)
    for (const auto& b : woerter) {
      const std::uint64_t pa = WoerterbuchPraefix(a), pb = WoerterbuchPraefix(b);
      if (pa != pb) {
        EXPECT_EQ(pa < pb, WoerterbuchVergleich(a, b) < 0) << a << " / " << b;
      }
    }
  EXPECT_EQ(WoerterbuchPraefix("Maß"), WoerterbuchPraefix("mass"));
  // The words differ only in the eighth letter, so the prefix must still take in that byte.
  EXPECT_NE(WoerterbuchPraefix("Abendmah"), WoerterbuchPraefix("Abendma"));
}

/*
 * Pins the order and spelling of the entries returned by BuchTabelle() and checks BuchSuchen,
 * BuchNachOsis and BuchNachZefania against them. A book is identified by its index in the table,
 * so the lookups are expected to give back that index, and BuchSuchen gives -1 for an unknown or
 * empty name.
 */
#include "import/Buchtabelle.h"

#include <gtest/gtest.h>

#include <map>

TEST(Buchtabelle, KanonUndReihenfolge) {
  const auto& t = BuchTabelle();
  ASSERT_GT(t.size(), 66u);
  for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].Deuterokanonisch, i >= 66) << t[i].Lang;
  EXPECT_STREQ(t[0].Lang, "1. Mose");
  EXPECT_STREQ(t[0].Gehoben, "Genesis");
  EXPECT_STREQ(t[39].Kurz, "Mt");
  EXPECT_STREQ(t[39].KurzMPkt, "Mt.");
  EXPECT_STREQ(t[65].Lang, "Offenbarung");
}

// Kein Name steht in irgendeiner Form fuer zwei Buecher - auch nicht ohne Schreibweise,
// Leerzeichen und Punkte - und jeder Name fuehrt zu seinem eigenen Buch zurueck.
TEST(Buchtabelle, JederNameBezeichnetGenauEinBuch) {
  const auto& t = BuchTabelle();
  std::map<std::string, int> vergeben;
  for (int i = 0; i < static_cast<int>(t.size()); ++i) {
    const BuchEintrag& b = t[i];
    EXPECT_EQ(std::string(b.Kurz).find(' '), std::string::npos) << b.Kurz;  // Buchzeichen ohne Leerzeichen
    std::vector<std::string> namen = {b.Osis, b.Kurz, b.KurzMPkt, b.Lang, b.Gehoben};
    std::string weitere = b.Weitere;
    // Weitere holds names separated by '|'. Without a further '|', substr(0, npos) takes the whole
    // remainder and the string is emptied, which ends the loop.
    for (std::size_t p; !weitere.empty();) {
      p = weitere.find('|');
      namen.push_back(weitere.substr(0, p));
      weitere = p == std::string::npos ? "" : weitere.substr(p + 1);
    }
    for (const std::string& n : namen) {
      // emplace keeps the first owner of a normalised name. Repeats within one book, such as "Mt"
      // and "Mt.", are accepted through it->second == i.
      const auto [it, neu] = vergeben.emplace(BuchnameNormalisiert(n), i);
      EXPECT_TRUE(neu || it->second == i) << n << " steht für " << t[it->second].Lang << " und "
                                          << b.Lang;
      EXPECT_EQ(BuchSuchen(n), i) << n;
    }
    EXPECT_EQ(BuchNachOsis(b.Osis), i);
    // Entries whose Zefania is 0 or less are left out of this lookup.
    if (b.Zefania > 0) {
      EXPECT_EQ(BuchNachZefania(b.Zefania), i);
    }
  }
}

TEST(Buchtabelle, ErkenntUeblicheSchreibweisen) {
  const struct {
    const char* name;
    const char* lang;
  } faelle[] = {{"1. Samuel", "1. Samuel"}, {"1 Korinther", "1. Korinther"},
                {"1.Kor", "1. Korinther"},  {"Psalm", "Psalmen"},
                {"römer", "Römer"},         {"RÖMER", "Römer"},
                {"Zusätze Ester", "Zusätze zu Ester"}, {"Brief Jeremias", "Brief des Jeremia"},
                {"Hoheslied", "Hoheslied"}, {"Gebet Manasses", "Gebet Manasses"}};
  for (const auto& f : faelle) {
    const int b = BuchSuchen(f.name);
    ASSERT_GE(b, 0) << f.name;
    EXPECT_STREQ(BuchTabelle()[b].Lang, f.lang) << f.name;
  }
  EXPECT_EQ(BuchSuchen("Evangelium"), -1);
  EXPECT_EQ(BuchSuchen(""), -1);
}

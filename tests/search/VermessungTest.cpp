/*
 * Checks that measurement records survive being written to a string and read back, and that the
 * reader refuses records whose values contradict each other as well as damaged strings. Both tests
 * start from one consistent sample, so a rejection can be traced to the single change made to it.
 */
#include "search/Vermessung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Vermessung Beispiel() {
  Vermessung v;
  v.Name = "TextMitAdressen_Text.txt";
  v.Stand = {1000, 77, 3, 123456789, 987654321};
  v.Jede = 64;
  v.Zeilen = 130;
  v.Marken = {0, 400, 800};
  return v;
}

}  // namespace

TEST(Vermessung, HinUndZurueck) {
  const std::vector<Vermessung> liste = {Beispiel(), Beispiel()};
  std::vector<Vermessung> gelesen;
  ASSERT_TRUE(VermessungenLesen(VermessungenSchreiben(liste), gelesen));
  ASSERT_EQ(gelesen.size(), 2u);
  // Comparing the second entry also shows that reading continues at the right place after the
  // first.
  EXPECT_EQ(gelesen[1].Name, liste[1].Name);
  EXPECT_TRUE(gelesen[1].Stand == liste[1].Stand);
  EXPECT_EQ(gelesen[1].Zeilen, 130u);
  EXPECT_EQ(gelesen[1].Marken, liste[1].Marken);
}

TEST(Vermessung, VerwirftWasNichtGenauPasst) {
  // Jede Verfaelschung, auch mit neu berechneter Pruefsumme, fuehrt zu einer leeren Liste.
  struct Fall {
    const char* was;
    void (*aendern)(Vermessung&);
  };
  // Limits are hit exactly: offset 1000 is already outside, and a repeated 400 counts as not
  // ascending.
  const Fall faelle[] = {
      {"Marke ausserhalb der Datei", [](Vermessung& v) { v.Marken.back() = 1000; }},
      {"Marken nicht aufsteigend", [](Vermessung& v) { v.Marken[2] = 400; }},
      {"erste Marke nicht am Anfang", [](Vermessung& v) { v.Marken[0] = 1; }},
      {"eine Marke zu wenig", [](Vermessung& v) { v.Marken.pop_back(); }},
      {"mehr Zeilen als Bytes", [](Vermessung& v) { v.Zeilen = 1001; }},
      {"Abstand null", [](Vermessung& v) { v.Jede = 0; }},
      {"Name mit Pfad", [](Vermessung& v) { v.Name = "../Originaltext.txt"; }},
      {"leerer Name", [](Vermessung& v) { v.Name.clear(); }},
  };
  std::vector<Vermessung> gelesen;
  for (const Fall& f : faelle) {
    Vermessung v = Beispiel();
    f.aendern(v);
    EXPECT_FALSE(VermessungenLesen(VermessungenSchreiben({v}), gelesen)) << f.was;
    EXPECT_TRUE(gelesen.empty()) << f.was;
  }
  // Abgeschnitten, ein Byte verfaelscht, fremde Kennung, leer.
  const std::string gut = VermessungenSchreiben({Beispiel()});
  std::string kaputt = gut;
  // Flips one bit and keeps the length; the string must be longer than 40 bytes.
  kaputt[40] = static_cast<char>(kaputt[40] ^ 1);
  for (const std::string& inhalt : {gut.substr(0, gut.size() - 1), kaputt, "X" + gut.substr(1), std::string()})
    EXPECT_FALSE(VermessungenLesen(inhalt, gelesen));
}

// tessaril-cli grundtext, wiedergaben und suche --nummern auf kleinen Testbibeln: Aufruffehler,
// Exit-Status und die Bytes der Tabellen.
#include "cli/Befehle.h"
#include "fixtures/Testbibel.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "support/OhneNummern.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using L = std::vector<std::string>;

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// "Mit": englische Testbibel mit Nummern; "Ohne": dieselbe deutsch ohne Nummern.
struct Grundbibeln {
  // The folder must be declared before the two paths, because members are initialised in this
  // order and both paths are built from it.
  TempOrdner o;
  std::string mit = o / "Mit", ohne = o / "Ohne";
  Grundbibeln() {
    // The key is the verse index counted from 0, the value the text and its numbers. The numbers
    // run parallel to the words: in "We love him" with "- G25 G846", "We" has none and "love" has
    // G25. A plus sign gives one word two numbers, as "love" in verse 15 with G26+G25.
    const std::map<int, std::pair<std::string, std::string>> englisch = {
        {0, {"God so loved the world", "G2316 G3779 G25 G2889 G2889"}},
        {2, {"Love is patient, love is kind", "G26 - G3114 G26 - G5541"}},
        {10, {"We love him", "- G25 G846"}},
        {15, {"beloved love", "G27 G26+G25"}}};
    const std::map<int, std::string> deutsch = {
        {0, "Gott hat die Welt so geliebt"}, {2, "Die Liebe ist langmütig, die Liebe ist freundlich"},
        {10, "Wir lieben ihn"}, {15, "Geliebte Liebe"}};
    auto setzen = [](Bibeldateien& d, int v, const std::string& t) {
      auto& z = d["Originaltext.txt"][static_cast<std::size_t>(v)];
      // Everything up to and including the second blank is kept and the rest replaced, so "a b c
      // d" becomes "a b " plus the new text. A line with fewer than two blanks would be replaced
      // whole, because npos + 1 wraps to 0.
      z = z.substr(0, z.find(' ', z.find(' ') + 1) + 1) + t;
      d["VersListe_Text.txt"][static_cast<std::size_t>(v)] = t;
    };
    Bibeldateien m = TestbibelDateien();
    for (const auto& [v, tn] : englisch) setzen(m, v, tn.first);
    L zeilen;
    // Grundtext.txt gets exactly one line per verse, in verse order. Verses outside the table get
    // a line from OhneNummern, built from their own text, so that the later lines do not shift.
    for (std::size_t v = 0; v < m["VersListe_Text.txt"].size(); ++v) {
      const auto it = englisch.find(static_cast<int>(v));
      zeilen.push_back(it != englisch.end() ? it->second.second : OhneNummern(m["VersListe_Text.txt"][v]));
    }
    m["Grundtext.txt"] = zeilen;
    // Only G25 and G26 have an entry. G27 is used in verse 15 but left out here on purpose of the
    // table test, which expects empty columns for it.
    m["Grundwoerter.txt"] = {"G25\tἀγαπάω\tagapáō\tto love\tganz", "G26\tἀγάπη\tagápē\tlove\tganz"};
    TestbibelSchreiben(mit, m);
    Bibeldateien d = TestbibelDateien();
    for (const auto& [v, t] : deutsch) setzen(d, v, t);
    TestbibelSchreiben(ohne, d);
    DateiSchreiben(o / "lov.ut8", "lov\r\n");
    DateiSchreiben(o / "lieb.ut8", "Liebe\r\nlieben\r\ngeliebt\r\nGeliebte\r\n");
    // G26 occurs in the English Bible, H157 nowhere, so this field covers a hit and a miss
    // together.
    DateiSchreiben(o / "nr.ut8", "G26\r\nH157\r\n");
  }
};

Aufruf Grundtext(L args) { return Befehlslauf(BefehlGrundtext, "grundtext", std::move(args)); }
Aufruf Wiedergaben(L args) { return Befehlslauf(BefehlWiedergaben, "wiedergaben", std::move(args)); }
Aufruf Suche(L args) { return Befehlslauf(BefehlSuche, "suche", std::move(args)); }

TEST(GrundtextCli, AufrufFehlerUndDatenfehler) {
  Grundbibeln k;
  const std::string f = k.o / "lov.ut8";
  // The Bible used here has numbers and the field file exists, so status 2 can only come from the
  // arguments: missing ones, values out of range or not numeric, an unknown format or switch, an
  // option without its value, and two switches that exclude each other.
  for (const L& args : {L{}, L{k.mit}, L{k.mit, f, "--mindestens", "0"}, L{k.mit, f, "--anzahl", "x"},
                        L{k.mit, f, "--format", "txt"}, L{k.mit, f, "--vergleich"}, L{k.mit, f, "--gibtsnicht"},
                        L{k.mit, f, "--nummern", "--fragmente"}}) {
    const Aufruf a = Grundtext(args);
    EXPECT_EQ(a.Status, 2) << testing::PrintToString(args);
    EXPECT_FALSE(a.Fehlerausgabe.empty());
  }
  for (const L& args : {L{k.mit}, L{k.mit, "G0"}, L{k.mit, "Liebe"}, L{k.mit, "G26", "--format", "pdf"}}) {
    const Aufruf a = Wiedergaben(args);
    EXPECT_EQ(a.Status, 2) << testing::PrintToString(args);
  }
  // Ohne Nummern und ohne --vergleich: Status 1, die Meldung nennt --vergleich.
  const Aufruf ohne = Grundtext({k.ohne, k.o / "lieb.ut8"});
  // Status 1 stands for unsuitable data under a well-formed call, in contrast to the 2 above.
  EXPECT_EQ(ohne.Status, 1);
  EXPECT_NE(ohne.Fehlerausgabe.find("--vergleich"), std::string::npos) << ohne.Fehlerausgabe;
  EXPECT_EQ(Wiedergaben({k.ohne, "G26"}).Status, 1);
  // Eine Vergleichsbibel ohne Nummern, eine fehlende Bibel, --nummern ohne Nummern: Status 1.
  EXPECT_EQ(Grundtext({k.ohne, k.o / "lieb.ut8", "--vergleich", k.ohne}).Status, 1);
  EXPECT_EQ(Grundtext({k.o / "fehlt", f}).Status, 1);
  const Aufruf n = Suche({k.ohne, k.o / "nr.ut8", "--nummern"});
  EXPECT_EQ(n.Status, 1);
  EXPECT_NE(n.Fehlerausgabe.find("keine Grundtextnummern"), std::string::npos) << n.Fehlerausgabe;
}

TEST(GrundtextCli, DirektUndUeberDieVergleichsbibel) {
  Grundbibeln k;
  Aufruf a = Grundtext({k.mit, k.o / "lov.ut8", "--fragmente", "-o", k.o / "d.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // G25 stands at "loved" in verse 0 and at "love" in verses 10 and 15: 3 occurrences in 3 verses.
  // G26 stands twice in verse 2 and once in verse 15: 3 in 2. The "love" of verse 15 counts for
  // both numbers. "Love" and "love" are counted apart.
  EXPECT_EQ(Lesen(k.o / "d.tsv"),
            "Nummer\tGrundwort\tUmschrift\tBedeutung\tVorkommen\tVerse\tWörter\r\n"
            "G25\tἀγαπάω\tagapáō\tto love\t3\t3\tlove 2, loved 1\r\n"
            "G26\tἀγάπη\tagápē\tlove\t3\t2\tlove 2, Love 1\r\n"
            "G27\t\t\t\t1\t1\tbeloved 1\r\n");
  EXPECT_NE(a.Fehlerausgabe.find("Direkt aus den Grundtextnummern dieser Bibel."), std::string::npos);
  // Die deutsche Bibel an der englischen gemessen: G26 in zwei der vier Fundverse, sonst nirgends.
  a = Grundtext({k.ohne, k.o / "lieb.ut8", "--vergleich", k.mit, "--mindestens", "1", "-o", k.o / "v.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  const std::string v = Lesen(k.o / "v.tsv");
  EXPECT_EQ(v.substr(0, v.find("\r\n")), "Nummer\tGrundwort\tUmschrift\tBedeutung\tVerse in Funden\tVerse im Rest\tG2");
  EXPECT_NE(v.find("\r\nG26\tἀγάπη\tagápē\tlove\t2\t0\t"), std::string::npos) << v;
  // The field hits "geliebt", "Liebe", "lieben" and "Geliebte" in verses 0, 2, 10 and 15. That
  // makes 4 of the 17 verses, leaving 13. G26 lies in verses 2 and 15 of the English Bible, hence
  // 2 in the hits and 0 in the rest.
  EXPECT_NE(a.Fehlerausgabe.find("4 Fundverse und 13 weitere Verse zugeordnet"), std::string::npos) << a.Fehlerausgabe;
  // HTML
  a = Grundtext({k.mit, k.o / "lov.ut8", "--fragmente", "--format", "htm", "-o", k.o / "d.htm"});
  ASSERT_EQ(a.Status, 0);
  EXPECT_NE(Lesen(k.o / "d.htm").find("<title>Grundtext</title>"), std::string::npos);
}

TEST(GrundtextCli, WiedergabenUndSucheNachNummern) {
  Grundbibeln k;
  Aufruf a = Wiedergaben({k.mit, "G25", "H157", "-o", k.o / "w.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_EQ(Lesen(k.o / "w.tsv"), "Wort\tVorkommen\tVerse\r\nlove\t2\t2\r\nloved\t1\t1\r\n");
  // A number that does not occur only causes a warning; the status stays 0 as the other number has
  // results.
  EXPECT_NE(a.Fehlerausgabe.find("Warnung: H157 kommt in dieser Bibel nicht vor."), std::string::npos);
  a = Wiedergaben({k.mit, "g0025", "--von", "3", "--bis", "12", "-o", k.o / "b.tsv"});
  // "g0025" is taken as G25 despite the small letter and the zeros. Of verses 0, 10 and 15 only
  // verse 10 lies in the range, so a single "love" remains.
  EXPECT_EQ(Lesen(k.o / "b.tsv"), "Wort\tVorkommen\tVerse\r\nlove\t1\t1\r\n");
  a = Wiedergaben({k.ohne, "G26", "--vergleich", k.mit, "--mindestens", "1", "-o", k.o / "k.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  const std::string kw = Lesen(k.o / "k.tsv");
  EXPECT_EQ(kw.substr(0, kw.find("\r\n")), "Wort\tin Funden\tim Rest\tLog-Likelihood");
  // The English Bible supplies the verses with G26, 2 and 15, and the words are counted in the
  // German text: "Liebe" twice in verse 2 and once in verse 15 gives 3, with none elsewhere.
  EXPECT_NE(kw.find("\r\nLiebe\t3\t0\t"), std::string::npos) << kw;

  a = Suche({k.mit, k.o / "nr.ut8", "--nummern", "--format", "ut8", "-o", k.o / "s.ut8"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  const std::string s = Lesen(k.o / "s.ut8");
  // The leading number is the verse index from 0, so 00000002 is the third verse. Verse 0 has
  // numbers but no G26 and must not appear.
  EXPECT_EQ(s.rfind("00000002 1Mo 1,3 (1)\r\n", 0), 0u) << s;
  EXPECT_NE(s.find("\r\n00000015 Rt 2,1 (2)\r\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("00000000 "), std::string::npos) << s;
}

}  // namespace

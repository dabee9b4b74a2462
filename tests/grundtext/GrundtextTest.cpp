// Strong-Nummern: Dateien lesen und pruefen, direkt zaehlen, ueber eine Vergleichsbibel messen,
// Wiedergaben und die Suche nach Nummern.
#include "analysis/Fundanalyse.h"
#include "corpus/Bibeldaten.h"
#include "fixtures/Testbibel.h"
#include "grundtext/Grundtext.h"
#include "grundtext/Grundtextanalyse.h"
#include "search/Suche.h"
#include "search/Suchkorpus.h"
#include "support/OhneNummern.h"
#include "text/Zeilenliste.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using L = std::vector<std::string>;

// Turns verse numbers into the text entries a hit list consists of, one FundlistenEintrag per
// number in the order given. Nothing is sorted or merged, so an expected list must name its verses
// in the order the search returns them, which is ascending in the checks below.
std::vector<std::string> Fundliste(std::initializer_list<std::int32_t> verse) {
  std::vector<std::string> f;
  for (std::int32_t v : verse) f.push_back(FundlistenEintrag(v));
  return f;
}

TEST(Grundtextnummer, NormalformUndOrdnung) {
  struct Fall {
    const char* Text;
    const char* Nummer;  // nullptr: keine Nummer
  };
  // The normal form has an upper-case letter, no leading zeros and at most one trailing letter,
  // which stays as written: "H01234a" becomes "H1234a". Nothing is left of "G0" once its zero is
  // dropped, so it is refused like a bare "G". Six digits, two trailing letters, a hyphen and
  // ordinary words are refused as well.
  for (const Fall& f : {Fall{"G0025", "G25"}, Fall{"g26", "G26"}, Fall{"H157", "H157"}, Fall{"H01234a", "H1234a"},
                        Fall{"h7225", "H7225"}, Fall{"G0", nullptr}, Fall{"G", nullptr}, Fall{"X12", nullptr},
                        Fall{"G12ab", nullptr}, Fall{"G1-2", nullptr}, Fall{"G123456", nullptr}, Fall{"", nullptr},
                        Fall{"Liebe", nullptr}}) {
    std::string n;
    EXPECT_EQ(NummerNormalisieren(f.Text, n), f.Nummer != nullptr) << f.Text;
    if (f.Nummer) {
      EXPECT_EQ(n, f.Nummer) << f.Text;
    }
  }
  // The order is G before H, then the number by its value and not as text, so G9 comes before G10.
  // With equal numbers the form without a trailing letter comes first: H1234, then H1234a.
  L reihe = {"H157", "G26", "H1234a", "G9", "H1234", "G10"};
  std::sort(reihe.begin(), reihe.end(), [](const std::string& a, const std::string& b) { return NummerVor(a, b); });
  EXPECT_EQ(reihe, (L{"G9", "G10", "G26", "H157", "H1234", "H1234a"}));
}

TEST(Grundtextdatei, DeutenOrdnetNummernUndSammeltVerse) {
  const Zeilenliste texte{"In the beginning God created", "Love, love.", "", "LORD"};
  // Each line answers one verse and has one entry per word, separated by single spaces: "-" for a
  // word without a number, "+" between several numbers of one word. Whatever follows a tab counts
  // for the verse as a whole. So "LORD" has the single word entry H3068, and H4210 and H430 belong
  // only to its verse.
  const L grundtext = {"- - H7225 H430 H1254", "G26 G26+G25", "", "H3068\tH4210 H430"};
  // The fields are number, word, transliteration, meaning and entry, separated by tabs. Inside the
  // entry a backslash with n stands for a line break and a double backslash for a single one. A
  // number that occurs in no verse (H999) and a line without fields ("kaputt") do not make the
  // reading fail.
  const L woerter = {"G26\tἀγάπη\tagápē\tlove\tfrom G25;\\nlove, i.e. affection \\\\ x", "H999\tx\ty\tz\tw", "kaputt"};
  Grundtext g;
  std::string fehler;
  ASSERT_TRUE(GrundtextDeuten(grundtext, woerter, texte, g, fehler)) << fehler;
  // The list is sorted and free of duplicates although G26 occurs twice in verse 1. A number's
  // position in it is its Kennung, the index used by Woerter and NummerAnfang, so H430 has Kennung
  // 2 here.
  EXPECT_EQ(g.Nummern, (L{"G25", "G26", "H430", "H1254", "H3068", "H4210", "H7225"}));
  ASSERT_EQ(g.Verse(), 4u);
  EXPECT_EQ(g.WoerterIm(0), 5u);
  // WortNummern returns a half-open range of Kennungen for one word. They are translated back into
  // names so that the checks read like the file. The order within a word is that of the file:
  // "G26+G25" gives G26 first, although G25 has the smaller Kennung.
  auto nummern = [&](std::size_t v, std::size_t w) {
    L r;
    for (auto [a, e] = g.WortNummern(v, w); a != e; ++a) r.push_back(g.Nummern[*a]);
    return r;
  };
  EXPECT_EQ(nummern(0, 0), L{});
  EXPECT_EQ(nummern(0, 3), L{"H430"});
  EXPECT_EQ(nummern(1, 1), (L{"G26", "G25"}));
  // Nummern ausserhalb des Textes gehoeren zum Vers, nicht zu einem Wort.
  EXPECT_EQ(g.WoerterIm(3), 1u);
  // NummerVerse holds the verses of all numbers one after another, and NummerAnfang says where
  // each number's part begins. The verses of Kennung 2 lie between NummerAnfang[2] and
  // NummerAnfang[3]. Verse 3 appears there because of the H430 after the tab, so numbers outside
  // the words are found too.
  std::vector<std::int32_t> verseH430(g.NummerVerse.begin() + g.NummerAnfang[2], g.NummerVerse.begin() + g.NummerAnfang[3]);
  EXPECT_EQ(verseH430, (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(g.Kennung("h0430"), 2);
  EXPECT_EQ(g.Kennung("G27"), -1);
  EXPECT_EQ(g.Woerter[1].Wort, "ἀγάπη");
  EXPECT_EQ(g.Woerter[1].Eintrag, "from G25;\nlove, i.e. affection \\ x");
  EXPECT_EQ(g.Woerter[0].Wort, "");  // ohne Eintrag
}

TEST(Grundtextdatei, PasstNichtZumText) {
  const Zeilenliste texte{"In the beginning", "Love"};
  struct Fall {
    L Grundtext;
    const char* Meldung;
  };
  // A wrong number of lines is reported for the whole file, the other errors with a line counted
  // from 1. The message quotes the complete line, including a part after a tab. Two spaces in a
  // row enclose an empty entry, and that is reported as a missing number, not as a wrong word
  // count.
  for (const Fall& f : {Fall{{"- - H7225"}, "Grundtext.txt passt nicht zum Bibeltext: 1 Zeilen statt 2."},
                        Fall{{"- H7225", "G26"}, "Grundtext.txt, Zeile 1: 2 Wörter statt 3 wie im Verstext; die Datei passt nicht zum Bibeltext."},
                        Fall{{"- - H7225", "Liebe"}, "Grundtext.txt, Zeile 2: keine Grundtextnummer in „Liebe“."},
                        Fall{{"- - H7225", "G26\tX"}, "Grundtext.txt, Zeile 2: keine Grundtextnummer in „G26\tX“."},
                        Fall{{"-  - H7225", "G26"}, "Grundtext.txt, Zeile 1: keine Grundtextnummer in „-  - H7225“."}}) {
    Grundtext g;
    std::string fehler;
    EXPECT_FALSE(GrundtextDeuten(f.Grundtext, {}, texte, g, fehler));
    EXPECT_EQ(fehler, f.Meldung);
  }
}

// Eine kleine englische Bibel mit Nummern (Genesis 1,1 = 0 .. 3,4 = 8; Exodus 9 .. 13; Ruth 14 .. 16).
struct Nummernbibel : Suchkorpus {
  Nummernbibel() {
    Vers(0, "For God so loved the world");
    Vers(2, "Love is patient, love is kind");
    Vers(10, "We love him");
    Vers(15, "beloved love");
    const std::map<std::int32_t, std::string> nummern = {{0, "G1063 G2316 G3779 G25 G2889 G2889"},
                                                         {2, "G26 - G3114 G26 - G5541"},
                                                         {10, "- G25 G846"},
                                                         {15, "G27 G26+G25"}};
    L zeilen;
    const Zeilenliste& texte = Z.Bibel.VerslisteS[VsText];
    for (std::size_t v = 0; v < texte.size(); ++v) {
      const auto it = nummern.find(static_cast<std::int32_t>(v));
      // GrundtextDeuten wants a line for every verse and an entry for every word. Verses without
      // numbers of their own therefore get the line OhneNummern builds from their text; a shorter
      // list would be refused because of its line count.
      zeilen.push_back(it != nummern.end() ? it->second : OhneNummern(texte[v]));
    }
    auto g = std::make_shared<Grundtext>();
    std::string fehler;
    EXPECT_TRUE(GrundtextDeuten(zeilen, {"G25\tἀγαπάω\tagapáō\tto love\tganz"}, texte, *g, fehler)) << fehler;
    // The numbers are attached only after they have been read completely. G() dereferences this
    // pointer without checking it, so it may be called only once the constructor has come this
    // far.
    Z.Bibel.Grundnummern = g;
  }
  const Grundtext& G() const { return *Z.Bibel.Grundnummern; }
};

TEST(GrundtextDirekt, JeNummerVorkommenVerseUndWortformen) {
  Nummernbibel k;
  Suchmodus fragmente;
  fragmente.Fragmente = true;
  // The fragment "lov" hits "loved" in verse 0, "Love" and "love" in verse 2, "love" in verse 10,
  // and both words of verse 15. The "love" in verse 15 carries G26+G25 and counts once for each.
  // So G25 has 1 + 1 + 1 = 3 occurrences in three verses, and G26 has 2 + 1 = 3 in two.
  const Fundanalyse a = FundeAnalysieren(k.Z.Bibel, Fundliste({0, 2, 10, 15}), {"lov"}, fragmente);
  const Grundtextergebnis e = GrundtextDirekt(k.Z.Bibel, k.G(), a);
  const Analysetabelle t = GrundtextTabelle(k.G(), e);
  EXPECT_EQ(t.Zeilen, (std::vector<L>{{"Nummer", "Grundwort", "Umschrift", "Bedeutung", "Vorkommen", "Verse", "Wörter"},
                                       {"G25", "ἀγαπάω", "agapáō", "to love", "3", "3", "love 2, loved 1"},
                                       {"G26", "", "", "", "3", "2", "love 2, Love 1"},
                                       {"G27", "", "", "", "1", "1", "beloved 1"}}));
  // Ganze Woerter: nur "love" selbst (nicht "Love"); G25 und G26 je zweimal, G25 zuerst.
  const Fundanalyse ganz = FundeAnalysieren(k.Z.Bibel, Fundliste({2, 10, 15}), {"love"}, Suchmodus{});
  // The last argument limits the number of rows. With G25 and G26 level at two occurrences in two
  // verses each, the order of the numbers decides which row survives the cut.
  const Grundtextergebnis d = GrundtextDirekt(k.Z.Bibel, k.G(), ganz, 1);
  ASSERT_EQ(d.Zeilen.size(), 1u);
  EXPECT_EQ(k.G().Nummern[d.Zeilen[0].Kennung], "G25");
  EXPECT_EQ(d.Zeilen[0].Vorkommen, 2);
}

TEST(GrundtextWiedergaben, DirektJedeFormMitVorkommenUndVersen) {
  Nummernbibel k;
  std::vector<std::string> unbekannt;
  // "G25" and "G0025" are the same number and must not count twice, which the single occurrence of
  // "loved" below confirms. H1 is well formed but occurs nowhere in this Bible, so it goes into
  // the list of unknown numbers.
  const auto kennungen = NummernKennungen(k.G(), {"G25", "G0025", "H1"}, &unbekannt);
  EXPECT_EQ(unbekannt, L{"H1"});
  const auto w = WiedergabenDirekt(k.Z.Bibel, k.G(), kennungen, 0, 16);
  EXPECT_EQ(WiedergabenTabelle(w).Zeilen,
            (std::vector<L>{{"Wort", "Vorkommen", "Verse"}, {"love", "2", "2"}, {"loved", "1", "1"}}));
  // Der Bereich begrenzt.
  EXPECT_EQ(WiedergabenDirekt(k.Z.Bibel, k.G(), kennungen, 1, 12).size(), 1u);
}

TEST(GrundtextSuche, NummernMitOderUndNichtUndBereich) {
  Nummernbibel k;
  Suchauftrag a;
  a.Modus.Nummern = true;
  a.Bis = 16;
  // The lambda holds the order by reference, so the later changes to Von, Bis and Umkreis take
  // effect in the following calls. The step and the previous hit list are set anew for each call.
  auto suchen = [&](const L& feld, Suchschritt s, L liste) {
    a.Schritt = s;
    return Suchen(k.Z.Bibel, feld, a, std::move(liste)).Fundliste;
  };
  EXPECT_EQ(suchen({"G25"}, Suchschritt::Oder, {}), Fundliste({0, 10, 15}));
  EXPECT_EQ(suchen({"g26", "Liebe", "G25"}, Suchschritt::Oder, {}), Fundliste({0, 2, 10, 15}));
  a.Von = 1;
  a.Bis = 12;
  EXPECT_EQ(suchen({"G25"}, Suchschritt::Oder, {}), Fundliste({10}));
  // The range is still 1 to 12 here, yet verse 15 stays in the result, and the next line keeps
  // verse 0. With Und and Nicht the given list decides which verses are examined; only Oder
  // gathers new verses from the range.
  EXPECT_EQ(suchen({"G26"}, Suchschritt::Und, Fundliste({0, 2, 15})), Fundliste({2, 15}));
  EXPECT_EQ(suchen({"G26"}, Suchschritt::Nicht, Fundliste({0, 2, 15})), Fundliste({0}));
  // Umkreis: Genesis 1,1 liegt neben 1,3 (Vers 2) im selben Kapitel.
  a.Umkreis = 2;
  EXPECT_EQ(suchen({"G26"}, Suchschritt::Und, Fundliste({0, 9})), Fundliste({0}));
  EXPECT_EQ(KeineNummerHinweis({"G26", "Liebe", "", "Liebe"}),
            "Dieser Eintrag ist keine Grundtextnummer (wie G26 oder H157) und findet nichts: Liebe");
  EXPECT_EQ(KeineNummerHinweis({"H157"}), "");
}

// Vergleichsbibel: Genesis und Ruth, kein Exodus. Die deutsche Testbibel hat 17 Verse.
struct Vergleichsfall {
  TempOrdner Ordner;
  Suchkorpus Gesucht;
  Vergleichsbibel K;
  explicit Vergleichsfall(const std::map<int, std::string>& nummern) {
    const std::vector<TestBuch> alle = StandardBuecher();
    Bibeldateien d = TestbibelDateien({alle[0], alle[2]});
    const L& texte = d["VersListe_Text.txt"];
    L zeilen;
    for (std::size_t v = 0; v < texte.size(); ++v) {
      std::string z = OhneNummern(texte[v]);
      // The numbers go behind a tab and so belong to the verse only. That is enough for a
      // comparison that counts verses, and it spares matching them to words, for which OhneNummern
      // has already written the required entries.
      if (const auto it = nummern.find(static_cast<int>(v)); it != nummern.end()) z += "\t" + it->second;
      zeilen.push_back(z);
    }
    d["Grundtext.txt"] = zeilen;
    d["Grundwoerter.txt"] = {"H10\tאב\tab\tVater\tEintrag"};
    TestbibelSchreiben(Ordner / "Vergleich", d);
    std::string fehler;
    EXPECT_TRUE(VergleichsbibelLaden(Ordner / "Vergleich", K, fehler)) << fehler;
  }
};

TEST(GrundtextVergleich, LogLikelihoodUeberAdressen) {
  // Ergebnis: Genesis 1,1-1,3 (Verse 0-2). Rest: 14 Verse, davon 5 im Exodus ohne Gegenstueck.
  // H10 und G500 nur in den Fundversen (a = 3, b = 0), G7 in ihnen und einem weiteren (a = 3,
  // b = 1), G8 nur in einem Fundvers und fuenf weiteren.
  Vergleichsfall f({{0, "H10 G500 G7 G8"}, {1, "H10 G500 G7"}, {2, "H10 G500 G7"}, {5, "G7 G8"}, {6, "G8"}, {7, "G8"},
                    {8, "G8"}, {9, "G8"}});
  EXPECT_EQ(f.K.Titel, TestbibelDateien()["Rechte.txt"][0]);
  // The hit verses arrive unsorted and with verse 1 twice; they still count as three. The range 0
  // to 16 has 17 verses, so 14 remain, and without the five from Exodus there are 9. Keys in the
  // comparison Bible are its own verse numbers: its verse 9 is the first of Ruth, which is verse
  // 14 in the searched text.
  const Grundtextergebnis e = GrundtextVergleichen(f.Gesucht.Z.Bibel, f.K, {2, 0, 1, 1}, 0, 16);
  EXPECT_EQ(e.Fundverse, 3);
  EXPECT_EQ(e.Restverse, 9);
  EXPECT_EQ(e.OhneGegenstueck, 5);
  // E1 = 3·3/12, G² = 2·3·ln 4 = 8,32; G7: E1 = 1, E2 = 3, G² = 2·(3 ln 3 + ln 1/3) = 4,39.
  // Gleiches G²: G vor H. G8 faellt weg (a < 3 und seltener als im Rest).
  const Analysetabelle t = GrundtextTabelle(f.K.G, e);
  EXPECT_EQ(t.Zeilen, (std::vector<L>{{"Nummer", "Grundwort", "Umschrift", "Bedeutung", "Verse in Funden", "Verse im Rest", "G2"},
                                       {"G500", "", "", "", "3", "0", "8,32"},
                                       {"H10", "אב", "ab", "Vater", "3", "0", "8,32"},
                                       {"G7", "", "", "", "3", "1", "4,39"}}));
  EXPECT_EQ(GrundtextWegText(e, "KJV"),
            "Über die Vergleichsbibel „KJV“: 3 Fundverse und 9 weitere Verse zugeordnet, 5 Verse ohne Gegenstück weggelassen.");
  // mindestens und anzahl.
  EXPECT_EQ(GrundtextVergleichen(f.Gesucht.Z.Bibel, f.K, {0, 1, 2}, 0, 16, 4).Zeilen.size(), 0u);
  EXPECT_EQ(GrundtextVergleichen(f.Gesucht.Z.Bibel, f.K, {0, 1, 2}, 0, 16, 3, 1).Zeilen.size(), 1u);
}

TEST(GrundtextVergleich, WiedergabenUeberDieVergleichsbibel) {
  Vergleichsfall f({{9, "G26"}, {10, "G26"}, {11, "G26"}});  // Ruth in der Vergleichsbibel
  // Ruth im gesuchten Text: "Liebe" in allen drei Versen mit G26 im Gegenstueck.
  for (std::int32_t v : {14, 15, 16}) f.Gesucht.Vers(v, "die Liebe bleibt " + std::to_string(v));
  std::vector<std::int32_t> verse;
  const auto kennungen = NummernKennungen(f.K.G, {"G26"});
  // The way leads from the number to verses 9 to 11 of the comparison Bible, over their addresses
  // to verses 14 to 16 of the searched text, and there to the words that stand out against the
  // rest of the range. The last argument receives the verses found, which serve as input for the
  // direct calculation below.
  const auto w = WiedergabenVergleich(f.Gesucht.Z.Bibel, f.K, kennungen, 0, 16, 3, 50, &verse);
  EXPECT_EQ(verse, (std::vector<std::int32_t>{14, 15, 16}));
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w[0].Wort, "Liebe");
  EXPECT_EQ(w[0].InFunden, 3);
  // Genau die Kollokationen dieser Verse; die behaltene Zaehlung des Bereichs aendert nichts,
  // auch nicht nach einem anderen Bereich.
  auto gleich = [](const std::vector<Kollokation>& x, const std::vector<Kollokation>& y) {
    // Different lengths must end the lambda here, otherwise the loop would read past the end of y.
    // The ASSERT leaves only the lambda, not the test around it.
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_EQ(x[i].Wort, y[i].Wort);
      EXPECT_EQ(x[i].InFunden, y[i].InFunden);
      EXPECT_EQ(x[i].ImRest, y[i].ImRest);
      EXPECT_DOUBLE_EQ(x[i].LogLikelihood, y[i].LogLikelihood);
    }
  };
  for (const std::int32_t mindestens : {1, 3}) {
    Bereichswoerter bereich;
    gleich(WiedergabenVergleich(f.Gesucht.Z.Bibel, f.K, kennungen, 0, 16, mindestens, 50, nullptr, &bereich),
           KollokationenBerechnen(f.Gesucht.Z.Bibel, verse, {}, Suchmodus{}, 0, 16, mindestens, 50));
    // This call uses the same Bereichswoerter with the range 5 to 15, and its result does not
    // matter. If the kept count were not tied to its range, the following call for 0 to 16 would
    // calculate with the words of the smaller one.
    WiedergabenVergleich(f.Gesucht.Z.Bibel, f.K, kennungen, 5, 15, mindestens, 50, nullptr, &bereich);
    gleich(WiedergabenVergleich(f.Gesucht.Z.Bibel, f.K, kennungen, 0, 16, mindestens, 50, nullptr, &bereich),
           KollokationenBerechnen(f.Gesucht.Z.Bibel, verse, {}, Suchmodus{}, 0, 16, mindestens, 50));
  }
}

TEST(GrundtextVergleich, KeineBrauchbareVergleichsbibel) {
  TempOrdner o;
  Vergleichsbibel k;
  std::string fehler;
  EXPECT_FALSE(VergleichsbibelLaden(o / "fehlt", k, fehler));
  EXPECT_EQ(fehler, "Die Vergleichsbibel " + (o / "fehlt") + " gibt es nicht.");
  // This is a complete test Bible without Grundtext.txt, so the folder exists and only the numbers
  // are missing. The message then wraps the reason given for the Bible folder, which is why the
  // path appears twice in it.
  TestbibelSchreiben(o / "ohne", TestbibelDateien());
  EXPECT_FALSE(VergleichsbibelLaden(o / "ohne", k, fehler));
  EXPECT_EQ(fehler, "Die Vergleichsbibel " + (o / "ohne") + " taugt nicht: Das Bibelverzeichnis " + (o / "ohne") +
                        " hat keine Grundtextnummern (Grundtext.txt fehlt).");
}

}  // namespace

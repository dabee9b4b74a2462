/*
 * Checks how text is wrapped for display, how markup is taken out of a text line and how book
 * names are chosen. The first two tests run tables of input and expected output through one
 * function each; the last builds a directory from an ImportBibel in memory and reads one list back
 * out of the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/Bibelschreiber.h"
#include "import/Leser.h"

using ::testing::ElementsAre;

TEST(AnzeigeUmbrechen, ZeichenNichtBytes) {
  const std::string a63(63, 'a');
  // Each ä takes two bytes in UTF-8, so this string has 32 characters but 64 bytes. Wrapping by
  // bytes would therefore give other results below than wrapping by characters.
  const std::string ae32 = [] {
    std::string s;
    for (int i = 0; i < 32; ++i) s += "ä";
    return s;
  }();
  const struct {
    std::string zeile;
    std::vector<std::string> erwartet;
  } faelle[] = {
      {"", {""}},
      {"kurz", {"kurz"}},
      {a63 + " b", {a63, "b"}},            // 65 Zeichen: umbrechen
      {a63 + "b", {a63 + "b"}},            // genau 64 Zeichen
      {std::string(70, 'x'), {std::string(64, 'x'), std::string(6, 'x')}},  // hart geteilt
      {"  zwei   Woerter  ", {"zwei Woerter"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(AnzeigeUmbrechen(f.zeile), f.erwartet) << f.zeile;
  // 32 + 1 + 32 = 65 Zeichen (aber 129 Bytes): zwei Zeilen, jede mit 32 Zeichen.
  EXPECT_THAT(AnzeigeUmbrechen(ae32 + " " + ae32), ElementsAre(ae32, ae32));
  // 31 + 1 + 32 = 64 Zeichen: eine Zeile, obwohl sie 127 Bytes hat.
  const std::string ae31 = ae32.substr(2);
  EXPECT_THAT(AnzeigeUmbrechen(ae31 + " " + ae32), ElementsAre(ae31 + " " + ae32));
}

TEST(TextzeileBereinigen, FussnotenMarkenUndQuerverweise) {
  // Braces go when they hold just references, with or without a leading "vgl."; braces with words
  // of their own, such as {in Jerusalem; vgl. 8,4}, stay whole. The space before a removed brace
  // goes as well.
  const struct {
    const char* roh;
    const char* erwartet;
  } faelle[] = {
      {"und er erhört mich<span data-param=\"f1\" class=\"fussnote\">A</span> vom Berge.",
       "und er erhört mich vom Berge."},
      {"verkündigt<sup title=\"<a class=\"x\" href=\"/y\">Gen 12,3</a>\">&#x2732;</sup>: »In dir",
       "verkündigt: »In dir"},
      {"ihr Götter<span class=\"auslegung\"> (= ihr Gewaltigen)</span>?",
       "ihr Götter (= ihr Gewaltigen)?"},
      {"1 <em>Ein Psalm Davids.</em>", "1 Ein Psalm Davids."},
      {"Brot &amp; Wein", "Brot & Wein"},
      {"die ihn fürchten {Ps 103,17}.", "die ihn fürchten."},
      {"leer ausgehen {Ps 107,9; 34,11; 1.Sam 2,5.7-8}.", "leer ausgehen."},
      {"im Geist {vgl. Röm 1,3-4; 4,25}, erschienen", "im Geist, erschienen"},
      {"wie verheißen {vgl. V.26}, im Frieden", "wie verheißen, im Frieden"},
      {"die Völker {= Heiden} und {oder: Leuchten} {?}", "die Völker {= Heiden} und {oder: Leuchten} {?}"},
      {"des Südens {in Jerusalem; vgl. 8,4}", "des Südens {in Jerusalem; vgl. 8,4}"},
      {"a < b", "a < b"},
  };
  for (const auto& f : faelle) EXPECT_EQ(TextzeileBereinigen(f.roh), f.erwartet) << f.roh;
}

TEST(VerzeichnisBauen, OriginalnameDerQuelleNurWennEindeutig) {
  ImportBibel bibel;
  bibel.Titel = "T";
  ImportVers v{1, {"Text"}};
  ImportKapitel k{1, {v}};
  // Book numbers count from 0 here: 39 is Matthew, 40 Mark and 41 Luke, one less than the bnumber
  // 40 that a Zefania file uses for Matthew.
  bibel.Buecher = {{39, "Matthaeus-Evangelium", {k}},  // unbekannt, aber eindeutig: bleibt
                   {40, "Mt", {k}},                    // steht schon fuer Matthaeus: "Markus"
                   {41, "", {k}}};                     // ohne Namen: lang
  VerzeichnisInhalt inhalt;
  ASSERT_TRUE(VerzeichnisBauen(bibel, false, inhalt));
  EXPECT_THAT(*inhalt.Datei("Buchnamen_Original.txt"),
              ElementsAre("Matthaeus-Evangelium", "Markus", "Lukas"));
}

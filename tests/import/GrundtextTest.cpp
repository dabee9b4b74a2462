// Strong-Nummern beim Vorbereiten: Grundtext.txt Wort fuer Wort, Grundwoerter.txt aus kleinen
// Woerterbuechern (eines zLD, eines RawLD mit doppelt kodiertem Hebraeisch), und dass alle
// anderen Dateien des Bibelverzeichnisses dieselben bleiben.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "import/Quellen.h"
#include "import/Strongnummern.h"
#include "import/Vorbereiten.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"
#include "text/Wortgrenzen.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

#if defined(TESSARIL_OSIS2MOD) && defined(TESSARIL_IMP2LD)
// Uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a function that returns a value. After a
// failed read the test goes on with whatever z holds, and the file name is in the message.
std::vector<std::string> Zeilen(const std::string& ordner, const std::string& datei) {
  std::vector<std::string> z;
  EXPECT_TRUE(ZeilenLesen(PfadVerbinden(ordner, datei), z)) << datei;
  return z;
}

// Alles, was sich an Strong-Nummern im Text zeigen kann: Woerter ohne Nummer, ein <w> ueber zwei
// Woerter, zwei Nummern in einem lemma, ein Anhang, ein <w> in einer Fussnote, zwei <w> in einem
// Wort, der Gottesname, ein Vers ohne Woerter, ein Psalmtitel, der Verstext bleibt (kanonisch),
// einer, der als Ueberschrift wegfaellt, und einer vor dem ersten Vers.
const char* const kBuecher =
    "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">\n"
    "<verse osisID=\"Gen.1.1\">In the <w lemma=\"strong:H7225\">beginning</w> <w "
    "lemma=\"strong:H0430\">God</w> <w lemma=\"strong:H0853 strong:H7225 lemma.TR:x\">and</w> "
    "created<note placement=\"foot\">Heb. <w lemma=\"strong:H9999\">bara</w></note> the "
    "<w lemma=\"strong:H8064\">heaven</w>.</verse>\n"
    "<verse osisID=\"Gen.1.2\"><w lemma=\"strong:H1234a\">cleave</w> <w lemma=\"strong:G1\">ab</w>"
    "<w lemma=\"strong:G2\">cd</w> ¶</verse>\n"
    "<verse osisID=\"Gen.1.3\">¶</verse>\n"
    "</chapter></div>\n"
    "<div type=\"book\" osisID=\"Ps\"><chapter osisID=\"Ps.3\">\n"
    "<verse osisID=\"Ps.3.1\"><title canonical=\"true\" type=\"psalm\">A <w lemma=\"strong:H4210\">"
    "Psalm</w> of <w lemma=\"strong:H1732\">David</w>.</title> <divineName><w "
    "lemma=\"strong:H3068\">Lord</w></divineName>, how are they <w lemma=\"strong:H7231\">increased"
    "</w>!</verse>\n"
    "</chapter><chapter osisID=\"Ps.4\">\n"
    "<verse osisID=\"Ps.4.1\"><title type=\"psalm\">To the <w lemma=\"strong:H5329\">chief Musician"
    "</w>, a <w lemma=\"strong:H4210\">Psalm</w>.</title>Hear me <w lemma=\"strong:H6030\">when</w> "
    "I call.</verse>\n"
    "</chapter><chapter osisID=\"Ps.5\">\n"
    "<title type=\"psalm\"><w lemma=\"strong:H5329\">To the chief</w></title>\n"
    "<verse osisID=\"Ps.5.1\">Give <w lemma=\"strong:H0238\">ear</w>.</verse>\n"
    "</chapter></div>\n"
    "<div type=\"book\" osisID=\"John\"><chapter osisID=\"John.3\">\n"
    "<verse osisID=\"John.3.16\"><w lemma=\"strong:G1063\">For</w> <w lemma=\"strong:G2316\">God</w> "
    "<w lemma=\"strong:G3779\">so</w> <w lemma=\"strong:G0025\">loved</w> <w "
    "lemma=\"strong:G2889\">the world</w>.</verse>\n"
    "</chapter></div>\n";

// Ein Woerterbuch aus einer imp-Datei mit imp2ld; zld: komprimiert (zLD), sonst RawLD.
std::string WoerterbuchAnlegen(const std::string& ordner, const std::string& name, bool zld,
                               const std::string& imp) {
  // The same art and klein go into the directory, the DataPath of the conf file and the imp2ld
  // output path, so the three have to be changed together. Names other than "StrongsGreek" are
  // filed under strongshebrew.
  const std::string art = zld ? "zld" : "rawld";
  const std::string klein = name == "StrongsGreek" ? "strongsgreek" : "strongshebrew";
  const std::string daten = ordner + "/modules/lexdict/" + art + "/" + klein;
  QuelldateiSchreiben(ordner + "/" + klein + ".imp", imp);
  // Wie die Pakete von Debian: das hebraeische ohne Encoding (libsword nimmt dann Latin-1 an).
  QuelldateiSchreiben(ordner + "/mods.d/" + klein + ".conf",
                      "[" + name + "]\nDataPath=./modules/lexdict/" + art + "/" + klein + "/dict\n" +
                          "ModDrv=" + (zld ? "zLD\nCompressType=ZIP\nEncoding=UTF-8\n" : "RawLD\n") +
                          "SourceType=TEI\nLang=en\nDescription=" + name + "\n");
  // The directory is created before imp2ld runs because the output path given with -o lies inside
  // it.
  std::error_code f;
  fs::create_directories(daten, f);
  const std::string befehl = std::string("'") + TESSARIL_IMP2LD + "' '" + ordner + "/" + klein + ".imp' -o '" +
                             daten + "/dict'" + (zld ? " -z z" : "") + " > /dev/null 2>&1";
  // An empty string means success; otherwise the whole command is returned. Callers compare with
  // "", so a failed assertion prints the command that went wrong.
  if (std::system(befehl.c_str()) != 0) return "imp2ld ist gescheitert: " + befehl;
  return {};
}

// The keys have five digits and the entries are deliberately not in numeric order. The backslash
// and the tab in the entry for 01063 test escaping: in the definition field the tab becomes a
// space and the backslash stays single, while the last field doubles the backslash because it
// writes line breaks as \n.
const char* const kGriechisch =
    "$$$00025\n<entryFree n=\"00025\">     <orth>ἀγαπάω</orth> <orth type=\"writing\">A)GAPA/W</orth>   "
    "<orth rend=\"bold\" type=\"trans\">agapáō</orth>    <pron rend=\"italic\">ag-ap-ah'-o</pron><lb/> "
    "<lb/> perhaps from  <orth>ἄγαν</orth> (much);<lb/> <def>to love (in a social or moral "
    "sense):--(be-)love(-ed). Compare <ref target=\"StrongsGreek:5368\">G5368</ref>. </def> "
    "</entryFree>\n"
    "$$$00001\n<entryFree n=\"00001\"><orth>Α</orth> <orth type=\"trans\">A</orth> <def>the first "
    "letter &amp; a particle</def></entryFree>\n"
    "$$$01063\n<entryFree n=\"01063\"><orth>γάρ</orth> <orth type=\"trans\">gár</orth><lb/><def>"
    "properly, a reason (C:\\dir\tx):--and, as.</def></entryFree>\n";

// Hebraeisch wie in manchen Ausgaben: UTF-8, einmal als Windows-1252 gelesen und wieder
// geschrieben.
std::string Hebraeisch() {
  // Only the entry for 07225 passes through AnsiNachUtf8 and is therefore encoded twice; the entry
  // for 01234 is plain UTF-8. The expected Grundwoerter.txt shows both in readable Hebrew, so the
  // repair has to be decided per entry and must leave correct text alone.
  return "$$$07225\n" +
         AnsiNachUtf8("<entryFree n=\"7225\"> \t\t<orth>ראשׁית</orth><lb/> \t\t<orth rend=\"bold\" "
                      "type=\"trans\">rê'shîyth</orth><lb/> <def>From the same as <ref "
                      "target=\"StrongsHebrew:7218\">H7218</ref>; the <hi rend=\"italic\">first</hi>: - "
                      "beginning.</def>\t</entryFree>") +
         "\n$$$01234\n<entryFree n=\"1234\"><orth>בּקע</orth> <orth type=\"trans\">bâqa‛</orth> "
         "<def>A primitive root; to cleave: - break.</def></entryFree>\n";
}

#endif

}  // namespace

// Normalising raises the prefix letter to upper case, drops leading zeros and keeps one trailing
// letter: "g26" becomes "G26", "H0000" becomes "H0". Malformed values give an empty string. The
// dictionary key is the number padded to five digits without that letter, so "H1234a" gives
// "01234", while "G123456" has too many digits and gives no key.
TEST(Strongnummern, SchreibweiseOrdnungUndSchluessel) {
  const struct {
    const char* wert;
    const char* nummer;
    const char* schluessel;
  } faelle[] = {
      {"G0025", "G25", "00025"},     {"H07225", "H7225", "07225"}, {"g26", "G26", "00026"},
      {"H1234a", "H1234a", "01234"}, {"H0000", "H0", "00000"},     {"G123456", "G123456", ""},
      {"X12", "", ""},               {"G", "", ""},                {"G12-3", "", ""},
      {"H12a3", "", ""},             {"", "", ""},                 {"Ga", "", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(StrongNummerNormalisieren(f.wert), f.nummer) << f.wert;
    // Rejected values have no normalised number, so there is no key to test for them.
    if (*f.nummer) {
      EXPECT_EQ(StrongSchluessel(f.nummer), f.schluessel) << f.wert;
    }
  }
  std::vector<std::string> nummern{"H157", "G26", "H1234a", "G3", "H1234", "G25", "H99", "H1234b"};
  // The order is G before H, then the numeric value, then the suffix, with the bare number first.
  // A plain string comparison would put "G25" before "G3".
  std::sort(nummern.begin(), nummern.end(), StrongNummerVor);
  EXPECT_THAT(nummern, ElementsAre("G3", "G25", "G26", "H99", "H157", "H1234", "H1234a", "H1234b"));
  // Die Menge einer ganzen Bibel gibt jede Nummer einmal, in derselben Ordnung.
  StrongNummernMenge menge;
  // G26 and H1234a are inserted twice, so 14 insertions give 12 numbers. H0, H99999 and G123456
  // cover zero, the largest five-digit number and one beyond it; a suffix at the upper end,
  // H99999a, has to sort directly after H99999.
  for (const char* n : {"H1234b", "G26", "H157", "G123456", "H1234a", "G3", "H0", "G26", "H1234", "H99999a", "H99999",
                        "H1234a", "G25", "H99"})
    menge.Einfuegen(n);
  EXPECT_THAT(menge.Geordnet(), ElementsAre("G3", "G25", "G26", "G123456", "H0", "H99", "H157", "H1234", "H1234a",
                                            "H1234b", "H99999", "H99999a"));

  std::vector<std::string> lemma;
  // Only words with the exact prefix "strong:" count, so "lemma.TR:ho" and "strongs:G1" are passed
  // over, as is "strong:X1" with its invalid number. The callback receives normalised numbers in
  // the order of the attribute.
  LemmaNummern("strong:H0853 lemma.TR:ho strong:H7225 strong:X1 strongs:G1 strong:g0026",
               [&](std::string n) { lemma.push_back(n); });
  EXPECT_THAT(lemma, ElementsAre("H853", "H7225", "G26"));
}

TEST(Grundtext, VorbereitenSchreibtNummernJeWort) {
#if !defined(TESSARIL_OSIS2MOD) || !defined(TESSARIL_IMP2LD)
  // The helper functions and sample texts above are compiled under the same condition, so both
  // conditions have to stay in step or the test will not build.
  GTEST_SKIP() << "osis2mod oder imp2ld nicht gefunden";
#else
  TempOrdner tmp;
  const std::string mods = tmp / "sword";
  // The Bible and both dictionaries go into one SWORD directory, since BibeltextVorbereiten is
  // given only this one path and has to find the dictionaries there.
  ASSERT_EQ(SwordModulAusOsisAnlegen(mods, TESSARIL_OSIS2MOD, kBuecher), "");
  ASSERT_EQ(WoerterbuchAnlegen(mods, "StrongsGreek", true, kGriechisch), "");
  ASSERT_EQ(WoerterbuchAnlegen(mods, "StrongsHebrew", false, Hebraeisch()), "");

  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  o.Quelle = "Testbibel";
  o.SwordPfad = mods;
  o.Ziel = tmp / "mit";
  std::vector<std::string> berichtMit, berichtOhne;
  ASSERT_TRUE(BibeltextVorbereiten(o, berichtMit));
  // A copy, because o.Ziel is pointed at a second directory further down.
  const std::string z = o.Ziel;
  const auto original = Zeilen(z, "Originaltext.txt");
  // The footnote is gone from Genesis 1,1 and the non-canonical title from Psalm 4,1, whereas the
  // canonical title of Psalm 3 stays in the verse. The numbers expected below have to follow
  // exactly this text.
  EXPECT_THAT(original, ElementsAre("1Mo 1,1 In the beginning God and created the heaven.",
                                    "1Mo 1,2 cleave abcd ¶", "1Mo 1,3 ¶",
                                    "Ps 3,1 A Psalm of David. LORD, how are they increased!",
                                    "Ps 4,1 Hear me when I call.", "Ps 5,1 Give ear.",
                                    "Joh 3,16 For God so loved the world."));
  const auto grundtext = Zeilen(z, "Grundtext.txt");
  // Signs are separated by spaces: "-" is a word without a number and "+" joins several numbers of
  // one word, as in "G1+G2" for "abcd". A <w> over two words repeats its number, hence G2889 twice
  // for "the world". Numbers from a dropped title follow after a tab, without dashes for its other
  // words. The number in the footnote, H9999, does not appear, and a verse without words leaves an
  // empty line so that line numbers still match the text.
  EXPECT_THAT(grundtext, ElementsAre("- - H7225 H430 H853+H7225 - - H8064", "H1234a G1+G2", "",
                                     "- H4210 - H1732 H3068 - - - H7231", "- - H6030 - -\tH5329 H4210",
                                     "- H238\tH5329", "G1063 G2316 G3779 G25 G2889 G2889"));
  // Ein Zeichen je Wort des Verstexts, nach den Wortregeln der Wortliste.
  const auto text = Zeilen(z, "VersListe_Text.txt");
  // The loop uses one index for both files, so a differing line count has to stop the test here.
  ASSERT_EQ(text.size(), grundtext.size());
  std::vector<std::uint32_t> puffer;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t woerter = 0, zeichen = 0;
    WoerterDurchgehen(text[i], puffer, [&](std::string_view, std::uint32_t, std::uint32_t) { ++woerter; });
    // What follows the tab belongs to a title that is not in the verse text and must not be
    // counted. Without a tab, find gives npos and substr keeps the whole line.
    const std::string verstext = grundtext[i].substr(0, grundtext[i].find('\t'));
    // Signs are the spaces plus one: "- H238" has one space and so two signs, matching "Give ear."
    // An empty line stays at 0, where the formula would give 1.
    if (!verstext.empty()) zeichen = static_cast<std::size_t>(std::count(verstext.begin(), verstext.end(), ' ')) + 1;
    EXPECT_EQ(zeichen, woerter) << text[i];
  }

  // Ohne Eintrag im Woerterbuch: die Nummer und vier leere Felder.
  EXPECT_THAT(
      Zeilen(z, "Grundwoerter.txt"),
      ElementsAre("G1\tΑ\tA\tthe first letter & a particle\tΑ A the first letter & a particle", "G2\t\t\t\t",
                  "G25\tἀγαπάω\tagapáō\tto love (in a social or moral sense)\tἀγαπάω A)GAPA/W agapáō "
                  "ag-ap-ah'-o\\n\\nperhaps from ἄγαν (much);\\nto love (in a social or moral "
                  "sense):--(be-)love(-ed). Compare G5368.",
                  "G1063\tγάρ\tgár\tproperly, a reason (C:\\dir x)\tγάρ gár\\nproperly, a reason (C:\\\\dir "
                  "x):--and, as.",
                  "G2316\t\t\t\t", "G2889\t\t\t\t", "G3779\t\t\t\t", "H238\t\t\t\t", "H430\t\t\t\t",
                  "H853\t\t\t\t", "H1234a\tבּקע\tbâqa‛\tA primitive root; to cleave\tבּקע bâqa‛ A primitive "
                  "root; to cleave: - break.",
                  "H1732\t\t\t\t", "H3068\t\t\t\t", "H4210\t\t\t\t", "H5329\t\t\t\t", "H6030\t\t\t\t",
                  "H7225\tראשׁית\trê'shîyth\tFrom the same as H7218; the first\tראשׁית\\nrê'shîyth\\nFrom the "
                  "same as H7218; the first: - beginning.",
                  "H7231\t\t\t\t", "H8064\t\t\t\t"));
  // The 18 and 32 count words of the verse text: 4 of 8, 2 of 2, 0 of 0, 4 of 9, 1 of 5, 1 of 2
  // and 6 of 6. The 19 numbers also include those from titles, such as H5329, which occurs nowhere
  // else. The five entries found are G1, G25, G1063, H1234a and H7225; H1234a is found under the
  // key 01234.
  EXPECT_THAT(berichtMit, ::testing::Contains("Grundtext: 18 von 32 Wörtern mit Strong-Nummern, 19 "
                                              "verschiedene Nummern, 5 davon mit Wörterbucheintrag"));

  // Ohne Nummern: alle anderen Dateien Byte fuer Byte gleich, der Bericht bis auf seine Zeile.
  o.Grundtext = false;
  // A separate target keeps the first result untouched for the comparison. As the reports are
  // compared too, their remaining lines must not depend on the target path.
  o.Ziel = tmp / "ohne";
  ASSERT_TRUE(BibeltextVorbereiten(o, berichtOhne));
  std::vector<std::string> dateienMit, dateienOhne;
  for (const auto& e : fs::directory_iterator(tmp / "mit")) dateienMit.push_back(e.path().filename());
  for (const auto& e : fs::directory_iterator(tmp / "ohne")) dateienOhne.push_back(e.path().filename());
  // directory_iterator gives no particular order, so both lists are sorted before they are
  // compared.
  std::sort(dateienMit.begin(), dateienMit.end());
  std::sort(dateienOhne.begin(), dateienOhne.end());
  std::erase(dateienMit, "Grundtext.txt");
  std::erase(dateienMit, "Grundwoerter.txt");
  // Must hold before the loop, which reads each name from both directories.
  ASSERT_EQ(dateienMit, dateienOhne);
  // Pins the number of files written without Strong numbers; another output file means changing
  // this value.
  EXPECT_EQ(dateienOhne.size(), 21u);
  for (const std::string& d : dateienOhne) {
    std::string a, b;
    ASSERT_TRUE(DateiLesen(tmp / ("mit/" + d), a));
    ASSERT_TRUE(DateiLesen(tmp / ("ohne/" + d), b));
    EXPECT_EQ(a, b) << d;
  }
  // rfind with position 0 can match only at the start, so this removes just the lines beginning
  // with "Grundtext: ".
  std::erase_if(berichtMit, [](const std::string& z) { return z.rfind("Grundtext: ", 0) == 0; });
  EXPECT_EQ(berichtMit, berichtOhne);
#endif
}

// Ohne Strong-Nummern im Text und in der Moduldatei: keine der beiden Dateien.
TEST(Grundtext, ModulOhneNummernSchreibtKeine) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  TempOrdner tmp;
  // The <w> carries only a morph attribute, so a <w> element alone must not be enough to produce
  // the two files.
  ASSERT_EQ(SwordModulAusOsisAnlegen(tmp / "sword", TESSARIL_OSIS2MOD,
                                     "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">\n"
                                     "<verse osisID=\"Gen.1.1\">In the <w morph=\"x\">beginning</w>."
                                     "</verse>\n</chapter></div>\n"),
            "");
  std::vector<std::string> bericht;
  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  o.Quelle = "Testbibel";
  o.SwordPfad = tmp / "sword";
  o.Ziel = tmp / "ziel";
  ASSERT_TRUE(BibeltextVorbereiten(o, bericht));
  EXPECT_TRUE(fs::exists(tmp / "ziel/Originaltext.txt"));
  EXPECT_FALSE(fs::exists(tmp / "ziel/Grundtext.txt"));
  EXPECT_FALSE(fs::exists(tmp / "ziel/Grundwoerter.txt"));
  // The report must not mention Strong numbers at all here, not even as skipped or as a count of
  // zero.
  EXPECT_THAT(bericht, ::testing::Not(::testing::Contains(HasSubstr("Strong"))));
#endif
}

// Ein Modul in ThML, dessen Moduldatei Strong-Nummern nennt: die liest nur der OSIS-Weg; der
// Bericht sagt es, statt eine Datei voller Striche zu schreiben.
TEST(Grundtext, NummernAusThmlNichtUebernommen) {
#ifndef TESSARIL_IMP2VS
  GTEST_SKIP() << "imp2vs nicht gefunden";
#else
  TempOrdner tmp;
  const std::string mods = tmp / "sword";
  // The number sits in a <sync> element after the word, the ThML form, and not in the lemma of a
  // <w>.
  ASSERT_EQ(SwordModulAusImpAnlegen(mods, TESSARIL_IMP2VS, "thml", "ThML",
                                    "$$$Genesis 1:1\nIn the beginning<sync type=\"Strongs\" value=\"H7225\"/>.\n"),
            "");
  std::string konf;
  ASSERT_TRUE(DateiLesen(mods + "/mods.d/thml.conf", konf));
  // The conf file is extended before BibeltextVorbereiten runs. These lines declare Strong numbers
  // for the module, which is what separates this case from a module that has none and gets no
  // message.
  QuelldateiSchreiben(mods + "/mods.d/thml.conf", konf + "Feature=StrongsNumbers\nGlobalOptionFilter=ThMLStrongs\n");
  std::vector<std::string> bericht;
  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  o.Quelle = "thml";
  o.SwordPfad = mods;
  o.Ziel = tmp / "ziel";
  ASSERT_TRUE(BibeltextVorbereiten(o, bericht));
  EXPECT_FALSE(fs::exists(tmp / "ziel/Grundtext.txt"));
  EXPECT_FALSE(fs::exists(tmp / "ziel/Grundwoerter.txt"));
  // Contains with a plain string compares whole report lines, so the two leading spaces and the
  // module type in brackets are part of what is checked.
  EXPECT_THAT(bericht, ::testing::Contains("  Strong-Nummern übergangen: Sie werden nur aus Modulen in OSIS "
                                           "übernommen (dieses Modul: ThML)."));
#endif
}

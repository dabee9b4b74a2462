// Vorbereiten aus allen drei Quellformaten: die geschriebenen Dateien Zeile fuer Zeile, die
// Zeilenparallelitaet des Bibelverzeichnisses und die Fehlerfaelle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "import/Leser.h"
#include "import/Vorbereiten.h"
#include "import/Quellen.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The unnamed namespace gives this helper internal linkage, so it does not clash with the function
// of the same name in Quellen.cpp.
void Schreiben(const std::string& pfad, const std::string& inhalt) { QuelldateiSchreiben(pfad, inhalt); }

// Uses EXPECT rather than ASSERT because ASSERT can only stand in a function that returns void.
// After a failed read the test goes on with whatever z holds, so callers that index into the
// result should check its size first.
std::vector<std::string> Zeilen(const std::string& ordner, const std::string& datei) {
  std::vector<std::string> z;
  EXPECT_TRUE(ZeilenLesen(PfadVerbinden(ordner, datei), z)) << datei;
  return z;
}

// The files whose byte format is checked in ZeilenparallelPruefen. Sprache.txt is not among them;
// the tests that care about it read it on their own.
const char* const kDateien[] = {
    "Originaltext.txt", "Buchnamen_Original.txt", "Buchnamen_kurz.txt",
    "Buchnamen_kurzmPkt.txt", "Buchnamen_lang.txt", "Buchnamen_gehoben.txt",
    "VersListe_Nummer.txt", "VersListe_Kapitel.txt", "VersListe_Vers.txt",
    "VersListe_Buch.txt", "VersListe_Text.txt", "TextMitAdressen_ZeileVon.txt",
    "TextMitAdressen_ZeileBis.txt", "TextMitAdressen_Buch.txt", "TextMitAdressen_Kapitel.txt",
    "TextMitAdressen_Vers.txt", "TextMitAdressen_Text.txt", "Wortliste.txt",
    "GrWortliste.txt", "Rechte.txt"};

// Die Regeln, nach denen das Programm ein Bibelverzeichnis laedt: gleiche Zeilenzahlen,
// fortlaufende Nummern, Adresse und Text passen zu den Verslisten, jeder Vers hat seine
// Anzeigezeilen, Dateien in UTF-8 mit CR LF ohne BOM.
void ZeilenparallelPruefen(const std::string& ordner) {
  // ASSERT leaves just this function, not the test that called it; the test is marked as failed
  // and runs on. The raw bytes are checked first, since reading by lines would hide the line ends.
  for (const char* d : kDateien) {
    std::string roh;
    ASSERT_TRUE(DateiLesen(PfadVerbinden(ordner, d), roh)) << d;
    // rfind with start position 0 can match at the very beginning only, so this is a test for a
    // prefix that does not search the whole file.
    EXPECT_NE(roh.rfind("\xEF\xBB\xBF", 0), 0u) << d;
    // The size test comes first so that compare never gets a position before the start. An empty
    // file fails here too, which means each listed file must have at least one finished line.
    EXPECT_TRUE(roh.size() >= 2 && roh.compare(roh.size() - 2, 2, "\r\n") == 0) << d;
    // Visits each LF in turn; the ++p steps past the one just found, otherwise find would return
    // the same position forever. The test p > 0 guards the access to the byte before it.
    for (std::size_t p = 0; (p = roh.find('\n', p)) != std::string::npos; ++p)
      ASSERT_TRUE(p > 0 && roh[p - 1] == '\r') << d << ": LF ohne CR";
  }
  const auto original = Zeilen(ordner, "Originaltext.txt");
  const auto nummer = Zeilen(ordner, "VersListe_Nummer.txt");
  const auto kapitel = Zeilen(ordner, "VersListe_Kapitel.txt");
  const auto vers = Zeilen(ordner, "VersListe_Vers.txt");
  const auto buch = Zeilen(ordner, "VersListe_Buch.txt");
  const auto text = Zeilen(ordner, "VersListe_Text.txt");
  const auto von = Zeilen(ordner, "TextMitAdressen_ZeileVon.txt");
  const auto bis = Zeilen(ordner, "TextMitAdressen_ZeileBis.txt");
  const auto adrKapitel = Zeilen(ordner, "TextMitAdressen_Kapitel.txt");
  const auto adrVers = Zeilen(ordner, "TextMitAdressen_Vers.txt");
  const auto adrText = Zeilen(ordner, "TextMitAdressen_Text.txt");
  const std::size_t n = original.size();
  // The loop further down reads all these lists with the index i, so their sizes must agree with
  // the number of verses before it starts. That is why this is ASSERT and not EXPECT.
  for (const auto* l : {&nummer, &kapitel, &vers, &buch, &text, &von, &bis})
    ASSERT_EQ(l->size(), n);
  // The second group of files has one line per display line instead of one per verse, so it is
  // measured against adrText and may be longer than n.
  ASSERT_EQ(Zeilen(ordner, "TextMitAdressen_Buch.txt").size(), adrText.size());
  ASSERT_EQ(adrKapitel.size(), adrText.size());
  ASSERT_EQ(adrVers.size(), adrText.size());
  const auto lang = Zeilen(ordner, "Buchnamen_lang.txt");
  // The five name files have one line per book and belong together by line number; a missing name
  // in one would shift the names after it.
  for (const char* d : {"Buchnamen_Original.txt", "Buchnamen_kurz.txt",
                        "Buchnamen_kurzmPkt.txt", "Buchnamen_gehoben.txt"})
    EXPECT_EQ(Zeilen(ordner, d).size(), lang.size()) << d;

  std::vector<std::string> buecher;
  int naechsteZeile = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The numbers in this file count from 1, while the line numbers in ZeileVon and ZeileBis count
    // from 0.
    EXPECT_EQ(nummer[i], std::to_string(i + 1));
    const std::string adresse = kapitel[i] + "," + vers[i];
    // The abbreviation ends at the first space, so it must not contain one itself. For "1Mo 1,1 Im
    // Anfang" p1 is 3, the address "1,1 " is read from position 4, and the text starts at 3 + 3 +
    // 2 = 8.
    const std::size_t p1 = original[i].find(' ');
    ASSERT_NE(p1, std::string::npos);
    EXPECT_EQ(original[i].substr(p1 + 1, adresse.size() + 1), adresse + " ") << original[i];
    // An empty verse such as "Mt 1,3 " works as well: the text would start at 2 + 3 + 2 = 7, which
    // is the length of the line, and substr then returns an empty string instead of throwing.
    EXPECT_EQ(original[i].substr(p1 + adresse.size() + 2), text[i]);
    // Takes down a book name whenever it differs from the one before. A book whose verses lie in
    // two separate places would be listed twice and so fail the comparison with the long names at
    // the end.
    if (buecher.empty() || buecher.back() != buch[i]) buecher.push_back(buch[i]);
    // The first and last display line of the verse, both included. The ranges must follow each
    // other without gap or overlap: with 0 to 0, 1 to 3 and 4 to 4, naechsteZeile goes from 0 to
    // 1, 4 and 5.
    const int a = std::stoi(von[i]), e = std::stoi(bis[i]);
    EXPECT_EQ(a, naechsteZeile);
    // A verse needs at least one display line, even when it has no text; an empty verse owns one
    // empty line.
    ASSERT_LE(a, e);
    for (int z = a; z <= e; ++z) {
      EXPECT_EQ(adrKapitel[z], kapitel[i]);
      EXPECT_EQ(adrVers[z], vers[i]);
    }
    naechsteZeile = e + 1;
  }
  // After the last verse no display line may be left over that belongs to no verse.
  EXPECT_EQ(naechsteZeile, static_cast<int>(adrText.size()));
  EXPECT_EQ(buecher, lang);
}

// Keine Reste eines abgebrochenen Laufs neben dem Ziel.
bool KeineReste(const std::string& eltern) {
  // A name with a leading dot counts as a remnant, because the helper folders of a run are named
  // like .ziel.neu-Ab12Cd. The parent folder must therefore hold no hidden entries of its own, or
  // the result is false.
  std::error_code f;
  for (const auto& e : fs::directory_iterator(eltern, f))
    if (e.path().filename().string().rfind('.', 0) == 0) return false;
  return true;
}

ImportErgebnis Vorbereiten(VorbereitenOptionen o, std::vector<std::string>* bericht = nullptr) {
  // Each call starts with a fresh list and then overwrites the caller's. A test that passes the
  // same bericht to several runs thus sees the lines of the latest run, not a mixture.
  std::vector<std::string> b;
  const ImportErgebnis e = BibeltextVorbereiten(o, b);
  if (bericht) *bericht = b;
  return e;
}

// Die Optionen der meisten Faelle; alles Weitere bleibt bei der Vorgabe.
VorbereitenOptionen Optionen(QuellArt art, std::string quelle, std::string swordPfad, std::string ziel) {
  // The fields are set by name, so this helper does not depend on their order in the struct,
  // unlike the brace lists in some tests below.
  VorbereitenOptionen o;
  o.Art = art;
  o.Quelle = std::move(quelle);
  o.SwordPfad = std::move(swordPfad);
  o.Ziel = std::move(ziel);
  return o;
}

}  // namespace

// Follows one source through to the written files and pins their content line by line. The
// expected values depend on the exact text in TextordnerAnlegen, so a change there has to be
// carried over here.
TEST(Vorbereiten, Textordner) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  std::vector<std::string> bericht;
  VorbereitenOptionen o = Optionen(QuellArt::Text, tmp / "quelle", "", tmp / "ziel");
  // A text folder brings no title along in this test; the one set here reappears in the first line
  // of Rechte.txt and in the head of Wortliste.txt.
  o.Titel = "Kleine Bibel";
  const auto e = Vorbereiten(o, &bericht);
  ASSERT_TRUE(e) << e.Fehler;
  const std::string z = tmp / "ziel";
  ZeilenparallelPruefen(z);
  // In this file a verse is one line, with its display lines joined by single spaces. Verse 2 is
  // joined from three parts, and the footnote mark in 2,1 and the em tags in Matthew are gone.
  EXPECT_THAT(Zeilen(z, "Originaltext.txt"),
              ElementsAre("1Mo 1,1 Im Anfang schuf Gott die Himmel und die Erde.",
                          "1Mo 1,2 Und die Erde war wüst und leer. und Finsternis lag auf der "
                          "Tiefe; b Und der Geist Gottes schwebte.",
                          "1Mo 2,1 So wurden vollendet Himmel und Erde.",
                          "Mt 1,1 Das Buch vom Ursprung Jesu Christi."));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Text.txt"),
              ElementsAre("Im Anfang schuf Gott die Himmel und die Erde.",
                          "Und die Erde war wüst und leer.", "und Finsternis lag auf der Tiefe;",
                          "b Und der Geist Gottes schwebte.",
                          "So wurden vollendet Himmel und Erde.",
                          "Das Buch vom Ursprung Jesu Christi."));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Buch.txt"),
              ElementsAre("1.Mo.", "1.Mo.", "1.Mo.", "1.Mo.", "1.Mo.", "Mt."));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Kapitel.txt"), ElementsAre("1", "1", "1", "1", "2", "1"));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Vers.txt"), ElementsAre("1", "2", "2", "2", "1", "1"));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_ZeileVon.txt"), ElementsAre("0", "1", "4", "5"));
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_ZeileBis.txt"), ElementsAre("0", "3", "4", "5"));
  EXPECT_THAT(Zeilen(z, "VersListe_Buch.txt"), ElementsAre("1. Mose", "1. Mose", "1. Mose", "Matthäus"));
  // The original names come from the file names: "01 - Genesis.txt" gives "Genesis" without number
  // and ending. The short, long and formal names below follow the program's own naming, hence "1.
  // Mose" for the same book.
  EXPECT_THAT(Zeilen(z, "Buchnamen_Original.txt"), ElementsAre("Genesis", "Matthäus"));
  EXPECT_THAT(Zeilen(z, "Buchnamen_kurz.txt"), ElementsAre("1Mo", "Mt"));
  EXPECT_THAT(Zeilen(z, "Buchnamen_kurzmPkt.txt"), ElementsAre("1.Mo.", "Mt."));
  EXPECT_THAT(Zeilen(z, "Buchnamen_lang.txt"), ElementsAre("1. Mose", "Matthäus"));
  EXPECT_THAT(Zeilen(z, "Buchnamen_gehoben.txt"),
              ElementsAre("Genesis", "Das Evangelium nach Matthäus"));
  EXPECT_THAT(Zeilen(z, "Rechte.txt"), ElementsAre("Kleine Bibel", "Gemeinfreier Text."));
  // Ein Textordner sagt seine Sprache nicht: deutsch, wenn nichts anderes gewaehlt ist.
  EXPECT_THAT(Zeilen(z, "Sprache.txt"), ElementsAre("de"));
  const auto wl = Zeilen(z, "Wortliste.txt");
  ASSERT_FALSE(wl.empty());
  EXPECT_THAT(wl[0], HasSubstr("Kleine Bibel"));
  EXPECT_EQ(std::vector<std::string>(wl.begin() + 1, wl.begin() + 4),
            (std::vector<std::string>{"Anfang", "auf", "b"}));
  // "Und" am Versanfang nach "...Erde." beginnt einen Satz, "b Und" nach "Tiefe;" nicht.
  const auto gr = Zeilen(z, "GrWortliste.txt");
  // Only words written with a capital inside a sentence are listed. "Im", "So" and "Das" occur in
  // this source just at the start of a sentence and are therefore absent.
  EXPECT_THAT(std::vector<std::string>(gr.begin() + 1, gr.end()),
              ElementsAre("Anfang", "Buch", "Christi", "Erde", "Finsternis", "Geist", "Gott",
                          "Gottes", "Himmel", "Jesu", "Tiefe", "Und", "Ursprung"));
  // Der Bericht nennt Buecher und alles Uebergangene.
  EXPECT_THAT(bericht, ::testing::Contains(HasSubstr("1. Mose: 2 Kapitel, 3 Verse")));
  EXPECT_THAT(bericht, ::testing::Contains(HasSubstr("notizen.txt")));
  EXPECT_THAT(bericht, ::testing::Contains(HasSubstr("Tobit ist deuterokanonisch")));
  // The three are the book title, "Die Schöpfung" and "b) Zweiter Abschnitt". The bracket makes
  // the difference: the line "b Und der Geist" has none and stays verse text.
  EXPECT_THAT(bericht, ::testing::Contains(HasSubstr("1. Mose: 3 Überschriften")));
  EXPECT_TRUE(KeineReste(tmp.Pfad()));
}

// tessaril-cli startet fuer "vorbereiten" das Programm neben sich; der Weg ueber die
// Kommandozeile muss dasselbe Verzeichnis ergeben.
TEST(Vorbereiten, UeberDieKommandozeile) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  // The paths are put in single quotes for the shell. The language is given as EN in capitals,
  // while Sprache.txt is expected to hold the lower-case code.
  const std::string befehl = std::string("'") + TESSARIL_CLI + "' vorbereiten --text '" + (tmp / "quelle") +
                             "' --titel 'Kleine Bibel' --sprache EN '" + (tmp / "ziel") + "' > /dev/null 2>&1";
  const int status = std::system(befehl.c_str());
  // std::system returns a wait status, not the exit code. WEXITSTATUS has a meaning only after
  // WIFEXITED is true, hence the ASSERT before it.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Zeilen(tmp / "ziel", "Originaltext.txt").size(), 4u);
  EXPECT_THAT(Zeilen(tmp / "ziel", "Sprache.txt"), ElementsAre("en"));
  // Kein Sprachcode: Aufruffehler, nichts geschrieben.
  const int falsch = std::system((std::string("'") + TESSARIL_CLI + "' vorbereiten --text '" + (tmp / "quelle") +
                                  "' --sprache 'Klingonisch!' '" + (tmp / "ziel2") + "' > /dev/null 2>&1")
                                     .c_str());
  ASSERT_TRUE(WIFEXITED(falsch));
  EXPECT_EQ(WEXITSTATUS(falsch), 2);
  // A target of its own, so that the directory written by the first call cannot disturb this
  // check.
  EXPECT_FALSE(std::filesystem::exists(tmp / "ziel2"));
  // Ohne Quelle: Aufruffehler des Befehls selbst, nicht "kann nicht gestartet werden".
  const int fehler = std::system((std::string("'") + TESSARIL_CLI + "' vorbereiten > /dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(fehler));
  EXPECT_NE(WEXITSTATUS(fehler), 0);
}

// The same source is imported twice, once with the default options and once with apocrypha, each
// into its own target because a filled one would be refused.
TEST(Vorbereiten, ZefaniaMitUndOhneApokryphen) {
  TempOrdner tmp;
  ZefaniaAnlegen(tmp / "bibel.xml");
  ASSERT_TRUE(Vorbereiten(Optionen(QuellArt::Zefania, tmp / "bibel.xml", "", tmp / "ohne")));
  const std::string z = tmp / "ohne";
  ZeilenparallelPruefen(z);
  // Kanonische Folge (Psalmen vor Matthaeus), leerer Vers bleibt, Anmerkung faellt weg.
  EXPECT_THAT(Zeilen(z, "Originaltext.txt"),
              ElementsAre("Ps 1,1 Wohl dem Mann.", "Mt 1,1 Dies ist das Buch.",
                          "Mt 1,2 Abraham zeugte Isaak. Isaak zeugte Jakob.", "Mt 1,3 "));
  // The BR element splits verse 2 into two display lines, which the verse line above joins again
  // with a space. The last, empty entry is the display line of the empty verse 3.
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Text.txt"),
              ElementsAre("Wohl dem Mann.", "Dies ist das Buch.", "Abraham zeugte Isaak.",
                          "Isaak zeugte Jakob.", ""));
  EXPECT_THAT(Zeilen(z, "Buchnamen_Original.txt"), ElementsAre("Psalm", "Matthäus"));
  // The title comes from the INFORMATION block of the source, since no title is set in the
  // options.
  EXPECT_THAT(Zeilen(z, "Rechte.txt")[0], "Kleine Bibel");
  EXPECT_THAT(Zeilen(z, "Rechte.txt"), ::testing::Contains("Rechte: gemeinfrei"));
  // <language>GER</language> als Code nach ISO 639-1.
  EXPECT_THAT(Zeilen(z, "Sprache.txt"), ElementsAre("de"));

  VorbereitenOptionen o = Optionen(QuellArt::Zefania, tmp / "bibel.xml", "", tmp / "mit");
  o.MitApokryphen = true;
  ASSERT_TRUE(Vorbereiten(o));
  ZeilenparallelPruefen(tmp / "mit");
  // Judit has number 67 and comes after the New Testament, so adding the apocrypha leaves the
  // lines of the books before it where they were.
  EXPECT_THAT(Zeilen(tmp / "mit", "Buchnamen_lang.txt"), ElementsAre("Psalmen", "Matthäus", "Judit"));
  EXPECT_EQ(Zeilen(tmp / "mit", "Originaltext.txt").back(), "Jdt 1,1 Judit spricht.");
}

TEST(Vorbereiten, SwordModulAusOsis) {
#ifndef TESSARIL_OSIS2MOD
  // The macro decides at compile time. Without it the test is reported as skipped, and the body,
  // which needs the path of the tool, is not compiled at all.
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  TempOrdner tmp;
  const std::string mods = tmp / "sword";
  const std::string grund = SwordModulAnlegen(mods, TESSARIL_OSIS2MOD);
  // The builder's reason is shown as the message, so a failing tool can be told apart from a
  // failing import.
  ASSERT_TRUE(grund.empty()) << grund;

  std::vector<std::string> bericht;
  // Gefunden ueber die Abkuerzung, wie "--sword WEB".
  ASSERT_TRUE(Vorbereiten(Optionen(QuellArt::Sword, "TB", mods, tmp / "ziel"), &bericht));
  const std::string z = tmp / "ziel";
  ZeilenparallelPruefen(z);
  // "Die Schöpfung" is missing because a title before the verse is a heading, while the canonical
  // psalm title belongs to Ps 23,1. There is a space between "wüst" and "und" although the source
  // has only a note there.
  EXPECT_THAT(Zeilen(z, "Originaltext.txt"),
              ElementsAre("1Mo 1,1 Im Anfang schuf Gott die Himmel und die Erde.",
                          "1Mo 1,2 Und die Erde war wüst und leer.",
                          "Ps 23,1 Ein Psalm Davids. Der HERR ist mein Hirte, mir wird nichts "
                          "mangeln.",
                          "Mt 1,1 Dies ist das Buch von der Geschichte Jesu Christi."));
  // The psalm title and the two l elements become three display lines of the one verse Ps 23,1.
  EXPECT_THAT(Zeilen(z, "TextMitAdressen_Text.txt"),
              ElementsAre("Im Anfang schuf Gott die Himmel und die Erde.",
                          "Und die Erde war wüst und leer.", "Ein Psalm Davids.",
                          "Der HERR ist mein Hirte,", "mir wird nichts mangeln.",
                          "Dies ist das Buch von der Geschichte Jesu Christi."));
  // The module gives the books as ids such as Gen and Ps, not as names, and the long names stand
  // in their place.
  EXPECT_THAT(Zeilen(z, "Buchnamen_Original.txt"), ElementsAre("1. Mose", "Psalmen", "Matthäus"));
  EXPECT_THAT(Zeilen(z, "Rechte.txt"),
              ElementsAre("Testbibel für Tessaril", "Lizenz: Public Domain",
                          "Quelle: SWORD-Modul Testbibel"));
  EXPECT_THAT(Zeilen(z, "Sprache.txt"), ElementsAre("de"));  // Lang=de der Moduldatei
  EXPECT_THAT(bericht, ::testing::Contains(HasSubstr("Tobit“ übergangen: deuterokanonisch")));

  // This time the module is looked up as "testbibel", although its section is written [Testbibel].
  VorbereitenOptionen o = Optionen(QuellArt::Sword, "testbibel", mods, tmp / "mit");
  o.MitApokryphen = true;
  ASSERT_TRUE(Vorbereiten(o));
  EXPECT_EQ(Zeilen(tmp / "mit", "Originaltext.txt").back(), "Tob 1,1 Tobit aus dem Stamm Naftali.");
#endif
}

// Nur der Verstext kommt ins Verzeichnis; der Bericht zaehlt, was wegfiel, und nennt Beispiele.
TEST(Vorbereiten, SwordNurVerstextUndBerichtDesWeggelassenen) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  TempOrdner tmp;
  std::vector<std::string> bericht;
  // Die Testbibel: Fussnoten, ein Querverweis, eine Ueberschrift.
  ASSERT_TRUE(SwordModulAnlegen(tmp / "test", TESSARIL_OSIS2MOD).empty());
  // The brace list fills the fields by position: art, source, SWORD path, a fourth left empty,
  // then the target. Reordering VorbereitenOptionen would silently change what such calls mean, as
  // several of these fields take strings.
  ASSERT_TRUE(Vorbereiten({QuellArt::Sword, "TB", tmp / "test", "", tmp / "z1"}, &bericht));
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  2 Fußnoten übergangen (kein Verstext): 1.Mo. 1,1 „Hebr. Elohim“; "
                           "1.Mo. 1,2 „oder: öde“"));
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  1 Querverweis übergangen (kein Verstext): 1.Mo. 1,2 „Jer 4,23“"));
  // The title stands between the chapter start and the first verse, so no verse contains it; the
  // report gives its place as "vor" the verse that follows.
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  1 Überschrift übergangen (kein Verstext): vor 1.Mo. 1,1 „Die Schöpfung“"));
  EXPECT_THAT(bericht, ::testing::Not(::testing::Contains("Nichts übergangen.")));

  // Sprecherangaben, der Gottesname, eine Buchvorrede und ein Anhang hinter dem letzten Kapitel.
  const std::string grund = SwordModulAusOsisAnlegen(
      tmp / "auszeichnung", TESSARIL_OSIS2MOD,
      "<div type=\"book\" osisID=\"Num\"><title>Numeri</title><p>Vorwort zum Buch.</p>\n"
      "<chapter osisID=\"Num.23\">\n"
      "<verse osisID=\"Num.23.15\">while I meet <transChange type=\"added\">the <seg "
      "type=\"x-nested\"><divineName>Lord</divineName></seg></transChange> yonder.</verse>\n"
      "<verse osisID=\"Num.23.16\">So spricht <divineName><w lemma=\"strong:H3068\">Jahwä"
      "</w></divineName> zu Bileam, der <divineName>Herr</divineName>.<note placement=\"foot\">"
      "<reference type=\"annotateRef\">23:16 </reference>Gottesname</note></verse>\n"
      "</chapter></div>\n"
      "<div type=\"book\" osisID=\"Song\"><chapter osisID=\"Song.1\">\n"
      "<verse osisID=\"Song.1.1\"><speaker>Beloved</speaker> <lg><l>Let him kiss me;</l></lg> "
      "<speaker>Friends</speaker> <lg><l>We will be glad.</l></lg></verse>\n"
      "</chapter><chapter osisID=\"Song.2\"><speaker>Lover</speaker>\n"
      "<verse osisID=\"Song.2.1\">If you don’t know.</verse>\n"
      "</chapter></div>\n"
      "<div type=\"book\" osisID=\"Rev\"><chapter osisID=\"Rev.22\">\n"
      "<verse osisID=\"Rev.22.21\">Amen.</verse>\n</chapter></div>\n"
      "<div type=\"glossary\"><title>Glossar</title><p>Abba heißt Vater.</p></div>\n");
  ASSERT_TRUE(grund.empty()) << grund;
  // "TB" names the other module here, because both are written with the same conf file, each in
  // its own folder. The folder passed as SWORD path decides which one is read.
  ASSERT_TRUE(Vorbereiten({QuellArt::Sword, "TB", tmp / "auszeichnung", "", tmp / "z2"}, &bericht));
  ZeilenparallelPruefen(tmp / "z2");
  // The name of God is put in capitals wherever the element sits, inside seg as well as around w,
  // and "Jahwä" becoming "JAHWÄ" shows that this covers umlauts too. Speakers vanish without
  // leaving a double space.
  EXPECT_THAT(Zeilen(tmp / "z2", "Originaltext.txt"),
              ElementsAre("4Mo 23,15 while I meet the LORD yonder.",
                          "4Mo 23,16 So spricht JAHWÄ zu Bileam, der HERR.",
                          "Hld 1,1 Let him kiss me; We will be glad.", "Hld 2,1 If you don’t know.",
                          "Offb 22,21 Amen."));
  // Two speakers are inside Song 1,1 and are counted separately; the third stands before the first
  // verse of chapter 2 and is therefore given with "vor".
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  3 Sprecherangaben übergangen (kein Verstext): Hld. 1,1 „Beloved“; "
                           "Hld. 1,1 „Friends“; vor Hld. 2,1 „Lover“"));
  // Text before the first chapter is placed at the start of the book, text after the last chapter
  // behind the last verse. The glossary's title and paragraph count as one text, whereas the title
  // at the start of Numbers is counted as a heading below.
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  2 Texte außerhalb der Verse übergangen: 4.Mo. (Buchanfang) „Vorwort zum "
                           "Buch.“; nach Offb. 22,21 „Glossar Abba heißt Vater.“"));
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  1 Überschrift übergangen (kein Verstext): 4.Mo. (Buchanfang) „Numeri“"));
  // Die Stellenangabe einer Fussnote ist nicht ihr Text.
  EXPECT_THAT(bericht, ::testing::Contains(
                           "  1 Fußnote übergangen (kein Verstext): 4.Mo. 23,16 „Gottesname“"));
#endif
}

// ThML und GBF: Fussnoten und Ueberschriften fallen weg, auch wenn die Moduldatei die Filter
// dafuer nicht nennt, und der Bericht zaehlt sie.
TEST(Vorbereiten, SwordThmlUndGbf) {
#ifndef TESSARIL_IMP2VS
  GTEST_SKIP() << "imp2vs nicht gefunden";
#else
  TempOrdner tmp;
  // Both cases carry the same content in different markup, so they share the expected verses and
  // report lines. The name serves as folder, module name and search term alike.
  const struct {
    const char* name;
    const char* quellart;
    const char* imp;
  } faelle[] = {
      {"thml", "ThML",
       "$$$Genesis 1:1\nIm Anfang<note n=\"a\">Hebr. bereschit</note> schuf Gott.\n"
       "$$$Genesis 1:2\n<div class=\"sechead\">Die Erde</div>Und die Erde war wüst.\n"},
      {"gbf", "GBF",
       "$$$Genesis 1:1\nIm Anfang<RF>Hebr. bereschit<Rf> schuf <FI>Gott<Fi>.\n"
       "$$$Genesis 1:2\n<TS>Die Erde<Ts>Und die Erde war wüst.<CM>\n"},
  };
  for (const auto& f : faelle) {
    // Each case has its own module folder and target, so the conf file and t.imp of the first are
    // not visible to the second.
    const std::string mods = tmp / f.name, ziel = tmp / (std::string(f.name) + "-ziel");
    const std::string grund = SwordModulAusImpAnlegen(mods, TESSARIL_IMP2VS, f.name, f.quellart, f.imp);
    ASSERT_TRUE(grund.empty()) << grund;
    std::vector<std::string> bericht;
    ASSERT_TRUE(Vorbereiten({QuellArt::Sword, f.name, mods, "", ziel}, &bericht)) << f.name;
    // The GBF tags FI and CM disappear, but the word between the FI tags stays: markup for
    // emphasis loses its tags only, while notes and headings lose their text as well.
    EXPECT_THAT(Zeilen(ziel, "Originaltext.txt"),
                ElementsAre("1Mo 1,1 Im Anfang schuf Gott.", "1Mo 1,2 Und die Erde war wüst."))
        << f.name;
    EXPECT_THAT(bericht, ::testing::Contains(
                             "  1 Fußnote übergangen (kein Verstext): 1.Mo. 1,1 „Hebr. bereschit“"))
        << f.name;
    // Here the heading lies in the entry of verse 2 itself, so the report gives 1,2 without "vor",
    // unlike the OSIS title that stands ahead of its verse.
    EXPECT_THAT(bericht, ::testing::Contains(
                             "  1 Überschrift übergangen (kein Verstext): 1.Mo. 1,2 „Die Erde“"))
        << f.name;
  }
#endif
}

// Ohne Weggelassenes sagt der Bericht "Nichts übergangen.", sonst zaehlt er je Art.
TEST(Vorbereiten, BerichtNenntWeggelassenesJeArt) {
  TempOrdner tmp;
  // The smallest Zefania source with one verse; nothing in it can be left out, which is the
  // condition for the closing line of the report.
  Schreiben(tmp / "sauber.xml",
            "<XMLBIBLE biblename=\"S\"><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
            "<VERS vnumber=\"1\">Im Anfang.</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>");
  std::vector<std::string> bericht;
  ASSERT_TRUE(Vorbereiten({QuellArt::Zefania, tmp / "sauber.xml", "", "", tmp / "z1"}, &bericht));
  EXPECT_EQ(bericht.back(), "Nichts übergangen.");

  ZefaniaAnlegen(tmp / "bibel.xml");
  ASSERT_TRUE(Vorbereiten({QuellArt::Zefania, tmp / "bibel.xml", "", "", tmp / "z2"}, &bericht));
  EXPECT_THAT(bericht, ::testing::Contains("  1 Fußnote übergangen (kein Verstext): Mt. 1,1 „Anmerkung“"));
  // The CAPTION stands before the VERS element but names the verse through vref, and the report
  // places it at Mt. 1,1.
  EXPECT_THAT(bericht, ::testing::Contains("  1 Überschrift übergangen (kein Verstext): Mt. 1,1 „Stammbaum“"));
  EXPECT_THAT(bericht, ::testing::Not(::testing::Contains("Nichts übergangen.")));

  TextordnerAnlegen(tmp / "text");
  ASSERT_TRUE(Vorbereiten({QuellArt::Text, tmp / "text", "", "", tmp / "z3"}, &bericht));
  // In a text folder the footnote is just its mark, so the report can quote no more than "A".
  EXPECT_THAT(bericht, ::testing::Contains("  1 Fußnote übergangen (kein Verstext): 1.Mo. 2,1 „A“"));
  // The reference is quoted together with its braces, exactly as it was cut from the line.
  EXPECT_THAT(bericht, ::testing::Contains("  1 Querverweis übergangen (kein Verstext): 1.Mo. 1,2 „{Jer 4,23}“"));
}

// Ein Kapitel, das die Quelle zweimal beginnt, wird eines; eine doppelte Versadresse steht
// einmal im Bericht, und nur ihr erster Vers bleibt. Gilt fuer jede Quelle, die so etwas haben
// kann (ein SWORD-Modul hat jede Adresse hoechstens einmal).
TEST(Vorbereiten, DoppelteVersadressen) {
  TempOrdner tmp;
  // Chapter 2 starts twice and its parts complement each other: verse 1 in the first, 2 to 4 in
  // the second. Verse 3 comes three times with the same text, verse 4 twice with different texts.
  Schreiben(tmp / "text/Daniel.txt",
            "Kapitel 1\n1 Erster.\nKapitel 2\n1 Eins.\nKapitel 2\n2 Zwei.\n3 Drei.\n"
            "3 Drei.\n3 Drei.\n4 Vier.\n4 Anders.\n");
  // The same chapters and verses as Zefania, so that one set of expectations can serve both
  // readers.
  Schreiben(tmp / "bibel.xml",
            "<XMLBIBLE><BIBLEBOOK bnumber=\"27\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">Erster."
            "</VERS></CHAPTER><CHAPTER cnumber=\"2\"><VERS vnumber=\"1\">Eins.</VERS></CHAPTER>"
            "<CHAPTER cnumber=\"2\"><VERS vnumber=\"2\">Zwei.</VERS><VERS vnumber=\"3\">Drei.</VERS>"
            "<VERS vnumber=\"3\">Drei.</VERS><VERS vnumber=\"3\">Drei.</VERS>"
            "<VERS vnumber=\"4\">Vier.</VERS><VERS vnumber=\"4\">Anders.</VERS></CHAPTER>"
            "</BIBLEBOOK></XMLBIBLE>");
  const struct {
    const char* name;
    VorbereitenOptionen optionen;
  } faelle[] = {
      {"Textordner", {QuellArt::Text, tmp / "text", "", "", tmp / "z1"}},
      {"Zefania", {QuellArt::Zefania, tmp / "bibel.xml", "", "", tmp / "z2"}},
  };
  for (const auto& f : faelle) {
    std::vector<std::string> bericht;
    ASSERT_TRUE(Vorbereiten(f.optionen, &bericht)) << f.name;
    ZeilenparallelPruefen(f.optionen.Ziel);
    EXPECT_THAT(Zeilen(f.optionen.Ziel, "Originaltext.txt"),
                ElementsAre("Dan 1,1 Erster.", "Dan 2,1 Eins.", "Dan 2,2 Zwei.", "Dan 2,3 Drei.",
                            "Dan 2,4 Vier."))
        << f.name;
    // Dan. 2,3 appears once although it was repeated twice, and without an addition, because the
    // text was the same. For 2,4 the dropped text is quoted, since there something would otherwise
    // be lost unnoticed.
    EXPECT_THAT(bericht, ::testing::Contains(
                             "  Daniel: Versadressen stehen in der Quelle mehrmals, behalten ist "
                             "jeweils der erste Vers: Dan. 2,3; Dan. 2,4 (anderer Text: „Anders.“)"))
        << f.name;
    EXPECT_THAT(bericht, ::testing::Contains(
                             "  Dan. 2: Das Kapitel beginnt in der Quelle mehrmals; die Teile sind "
                             "ein Kapitel."))
        << f.name;
    // Starting chapter 2 again must not be reported as a break in the chapter order as well,
    // because the parts have been merged.
    EXPECT_THAT(bericht, ::testing::Not(::testing::Contains(HasSubstr("Kapitelfolge")))) << f.name;
  }
}

TEST(Vorbereiten, FehlerHinterlassenKeinVerzeichnis) {
  TempOrdner tmp;
  Schreiben(tmp / "kaputt.xml", "<XMLBIBLE><BIBLEBOOK bnumber=\"1\"><CHAPTER cnumber=\"1\">"
                                "<VERS vnumber=\"1\">x</CHAPTER></XMLBIBLE>");
  Schreiben(tmp / "html.xml", "<html><body/></html>");
  // The content looks like a valid chapter, but the name is not that of a book; recognition goes
  // by the file name.
  Schreiben(tmp / "ohnebuecher/notizen.txt", "Kapitel 1\n1 Text\n");
  Schreiben(tmp / "ohnekapitel/Genesis.txt", "1 Im Anfang schuf Gott.\n");
  // Used in two ways: as a target that is a file, and as the parent of a target, where no folder
  // can be created.
  Schreiben(tmp / "datei", "keine Bibel");
  Schreiben(tmp / "gut/Genesis.txt", "Kapitel 1\n1 Im Anfang.\n");
  fs::create_directories(tmp / "leer/mods.d");
  // The case "Ziel ist Datei" takes the source without chapters, which would fail by itself. The
  // expected message about the target shows that the target is checked before that fault in the
  // source is reported.
  const struct {
    const char* name;
    VorbereitenOptionen optionen;
    const char* meldung;
  } faelle[] = {
      {"fehlendes Modul", Optionen(QuellArt::Sword, "Gibtsnicht", tmp / "leer", tmp / "z"),
       "wurde nicht gefunden"},
      {"fehlende XML-Datei", Optionen(QuellArt::Zefania, tmp / "fehlt.xml", "", tmp / "z"),
       "kann nicht gelesen werden"},
      {"fehlerhaftes XML", Optionen(QuellArt::Zefania, tmp / "kaputt.xml", "", tmp / "z"),
       "kein gültiges XML (Zeile 1"},
      {"kein Zefania", Optionen(QuellArt::Zefania, tmp / "html.xml", "", tmp / "z"),
       "keine Zefania-XML-Bibel"},
      {"fehlender Textordner", Optionen(QuellArt::Text, tmp / "gibtsnicht", "", tmp / "z"),
       "existiert nicht"},
      {"keine Buecher", Optionen(QuellArt::Text, tmp / "ohnebuecher", "", tmp / "z"),
       "wurde kein Bibelbuch erkannt"},
      {"keine Kapitel", Optionen(QuellArt::Text, tmp / "ohnekapitel", "", tmp / "z"),
       "enthält keine Kapitel"},
      {"Ziel ist Datei", Optionen(QuellArt::Text, tmp / "ohnekapitel", "", tmp / "datei"),
       "ist eine Datei"},
      {"Ziel nicht schreibbar", Optionen(QuellArt::Text, tmp / "gut", "", tmp / "datei/z"),
       "kann nicht angelegt werden"},
  };
  for (const auto& f : faelle) {
    const ImportErgebnis e = Vorbereiten(f.optionen);
    EXPECT_FALSE(e) << f.name;
    EXPECT_THAT(e.Fehler, HasSubstr(f.meldung)) << f.name;
    // Most cases share the target z. It must be gone after each failure, otherwise the next case
    // would start with a different state.
    EXPECT_FALSE(fs::exists(tmp / "z")) << f.name;
    EXPECT_TRUE(KeineReste(tmp.Pfad())) << f.name;
  }
}

TEST(Vorbereiten, ZielWirdNurMitErsetzenErsetzt) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  // The target holds a file that does not come from an import, so it is neither empty nor a Bible
  // directory.
  Schreiben(tmp / "ziel/alt.txt", "alt");
  VorbereitenOptionen o = Optionen(QuellArt::Text, tmp / "quelle", "", tmp / "ziel");
  ImportErgebnis e = Vorbereiten(o);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("ist nicht leer. Mit --ersetzen"));
  EXPECT_TRUE(fs::exists(tmp / "ziel/alt.txt"));

  // Auch mit --ersetzen bleibt ein Ordner, der kein Bibelverzeichnis ist.
  o.Ersetzen = true;
  e = Vorbereiten(o);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("enthält kein Bibelverzeichnis (keine Datei „Originaltext.txt“)"));
  EXPECT_TRUE(fs::exists(tmp / "ziel/alt.txt"));

  // The presence of Originaltext.txt is what lets the folder pass as a Bible directory, although
  // the rest of the files are missing. Now the same options succeed.
  Schreiben(tmp / "ziel/Originaltext.txt", "1Mo 1,1 alt\r\n");
  ASSERT_TRUE(Vorbereiten(o));
  // The old folder is replaced as a whole and not merged with the new files, so a foreign file
  // inside it is lost too.
  EXPECT_FALSE(fs::exists(tmp / "ziel/alt.txt"));
  ZeilenparallelPruefen(tmp / "ziel");
  EXPECT_TRUE(KeineReste(tmp.Pfad()));

  // Ein leerer Zielordner braucht kein --ersetzen; ein fehlender Elternordner wird angelegt.
  fs::create_directories(tmp / "leer");
  EXPECT_TRUE(Vorbereiten(Optionen(QuellArt::Text, tmp / "quelle", "", tmp / "leer")));
  EXPECT_TRUE(Vorbereiten(Optionen(QuellArt::Text, tmp / "quelle", "", tmp / "a/b/ziel")));
  ZeilenparallelPruefen(tmp / "a/b/ziel");
}

// Mit TESSARIL_KORPUS_TEXT=<Textordner der Menge-Bibel> auch am grossen Text.
TEST(Vorbereiten, GrosserTextordnerAusUmgebung) {
  const char* korpus = std::getenv("TESSARIL_KORPUS_TEXT");
  // An unset variable and an empty one both skip the test; the pointer has to be tested before it
  // is read.
  if (!korpus || !*korpus) GTEST_SKIP() << "TESSARIL_KORPUS_TEXT nicht gesetzt";
  TempOrdner tmp;
  ASSERT_TRUE(Vorbereiten(Optionen(QuellArt::Text, korpus, "", tmp / "ziel")));
  ZeilenparallelPruefen(tmp / "ziel");
  // 66 is the number of books without the apocrypha, which the default options leave out.
  EXPECT_EQ(Zeilen(tmp / "ziel", "Buchnamen_lang.txt").size(), 66u);
}

// Rechte, Reste abgebrochener Laeufe, deutsche Fehlertexte und die Kapitelgrenze des Ladens.
TEST(Vorbereiten, OrdnerRechteUndReste) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  // Ein abgebrochener Lauf hinterliess seine Hilfsordner; ein fremder Ordner bleibt.
  fs::create_directories(tmp / ".ziel.neu-Ab12Cd/x");
  // The helper folders are named after the target, with neu or alt and six characters at the end.
  // "anderer" has seven, so that folder does not fit the pattern and must survive.
  fs::create_directories(tmp / ".ziel.alt-Xy34Zw");
  fs::create_directories(tmp / ".ziel.neu-anderer");
  // The umask is set to a known value, because the expected mode depends on it: 0777 without the
  // bits of 022 gives 0755. It is restored before the first ASSERT, which could leave the test
  // early and pass the changed value on to later tests.
  const mode_t alt = ::umask(022);
  const ImportErgebnis e = Vorbereiten(Optionen(QuellArt::Text, tmp / "quelle", "", tmp / "ziel"));
  ::umask(alt);
  ASSERT_TRUE(e) << e.Fehler;
  EXPECT_EQ(fs::status(tmp / "ziel").permissions(), fs::perms(0755));
  EXPECT_FALSE(fs::exists(tmp / ".ziel.neu-Ab12Cd"));
  EXPECT_FALSE(fs::exists(tmp / ".ziel.alt-Xy34Zw"));
  EXPECT_TRUE(fs::exists(tmp / ".ziel.neu-anderer"));
}

TEST(Vorbereiten, FehlertexteSindDeutsch) {
  TempOrdner tmp;
  Schreiben(tmp / "gut/Genesis.txt", "Kapitel 1\n1 Im Anfang.\n");
  Schreiben(tmp / "datei", "keine Bibel");
  ::mkfifo((tmp / "fifo.xml").c_str(), 0600);
  // The FIFO has no writer, so simply opening it for reading would block. The reader has to
  // recognise the file type beforehand, or the test would hang instead of failing.
  const struct {
    VorbereitenOptionen optionen;
    const char* meldung;
  } faelle[] = {
      {Optionen(QuellArt::Text, tmp / "gut", "", tmp / "datei/unter/z"), "Kein Verzeichnis"},
      {Optionen(QuellArt::Zefania, tmp / "fehlt.xml", "", tmp / "z"), "Datei oder Verzeichnis nicht gefunden"},
      {Optionen(QuellArt::Zefania, tmp / "fifo.xml", "", tmp / "z"), "Keine gewöhnliche Datei"},
      {Optionen(QuellArt::Zefania, tmp / "datei", "", tmp / "z"), "Das XML ist nicht wohlgeformt"},
  };
  for (const auto& f : faelle) {
    const ImportErgebnis e = Vorbereiten(f.optionen);
    EXPECT_FALSE(e);
    EXPECT_THAT(e.Fehler, HasSubstr(f.meldung));
  }
}

TEST(Vorbereiten, KapitelUeberDerGrenzeDesLadens) {
  TempOrdner tmp;
  // 1001 is the first number above the limit. The valid chapter 1 before it does not save the
  // import: it fails as a whole and writes no target.
  Schreiben(tmp / "text/Genesis.txt", "Kapitel 1\n1 Im Anfang.\nKapitel 1001\n1 Zu weit.\n");
  Schreiben(tmp / "bibel.xml", "<XMLBIBLE><BIBLEBOOK bnumber=\"2\"><CHAPTER cnumber=\"5000\">"
                               "<VERS vnumber=\"1\">x</VERS></CHAPTER></BIBLEBOOK></XMLBIBLE>");
  const struct {
    VorbereitenOptionen optionen;
    const char* meldung;
  } faelle[] = {
      {Optionen(QuellArt::Text, tmp / "text", "", tmp / "z"), "Buch „1. Mose“, Kapitel 1001: Kapitelnummern müssen zwischen 1 und 1000 liegen."},
      {Optionen(QuellArt::Zefania, tmp / "bibel.xml", "", tmp / "z"), "Buch „2. Mose“, Kapitel 5000: Kapitelnummern müssen zwischen 1 und 1000 liegen."},
  };
  for (const auto& f : faelle) {
    const ImportErgebnis e = Vorbereiten(f.optionen);
    EXPECT_FALSE(e);
    // The whole message is compared here, not a part. The Zefania source has no book name, so "2.
    // Mose" must come from bnumber 2.
    EXPECT_EQ(e.Fehler, f.meldung);
    EXPECT_FALSE(fs::exists(tmp / "z"));
  }
}

// Der Rechtetext eines Textordners aus HERKUNFT.md erscheint als Text, nicht als Markdown.
TEST(Vorbereiten, MarkdownDesRechtetexts) {
  // Markup is removed only where it is complete: a # needs a space after it, a [ needs its closing
  // part, and the underscore inside Menge_Bibel is no emphasis. A link keeps its target in round
  // brackets after the text.
  const struct {
    const char* md;
    const char* text;
  } faelle[] = {
      {"# Menge-Bibel (Textfassung)", "Menge-Bibel (Textfassung)"},
      {"## Lizenz", "Lizenz"},
      {"seit 2010 [gemeinfrei](https://de.wikipedia.org/wiki/G) und _in Deutschland_ frei",
       "seit 2010 gemeinfrei (https://de.wikipedia.org/wiki/G) und in Deutschland frei"},
      {"Ordner `Bibel.txt`, **fett**, Menge_Bibel", "Ordner Bibel.txt, fett, Menge_Bibel"},
      {"#hashtag ohne Leerzeichen", "#hashtag ohne Leerzeichen"},
      {"[offen ohne Ende", "[offen ohne Ende"},
  };
  for (const auto& f : faelle) EXPECT_EQ(MarkdownAlsText(f.md), f.text) << f.md;
}

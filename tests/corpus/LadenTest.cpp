// Laden und Pruefen eines Bibelverzeichnisses.
#include "corpus/Laden.h"

#include "Testkorpus.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

std::string Ersetzt(std::string s, const Testkorpus& k) {
  // The element type of the braced list is deduced from the first entry, which therefore spells
  // out its pair type; the other two entries are converted to it.
  for (const auto& [platz, wert] : {std::pair<std::string, std::string>{"%D", k.Verzeichnis},
                                    {"%I", k.Z.Einstellungsdatei.Dateiname()},
                                    {"%P", k.Z.Projektverzeichnis}}) {
    // The search restarts at the beginning after a replacement, so several occurrences are
    // handled, but a value must not contain its own placeholder or the loop would not end.
    for (size_t p; (p = s.find(platz)) != std::string::npos;) s.replace(p, platz.size(), wert);
  }
  return s;
}

// Loads the undamaged test Bible and compares the complete log, so an additional, missing or moved
// line fails the test as well. The lengths fit together: 3 book names, 17 verses and 24 display
// lines, whose indexes run from 0 to 23 in ZeileVon and ZeileBis.
TEST(Laden, GueltigesVerzeichnisSchreibtDasGanzeLadeprotokoll) {
  auto k = Laden();
  // The word list files count their information line: 7 lines are 1 information line and 6 words,
  // 4 lines are 1 and 3. For VersListe_Buch the log shows the name as it stands in the file, "1.
  // Mose", although the loaded list holds "Genesis" afterwards.
  const std::vector<std::string> erwartet = {
      "INI-Datei %I",
      "Bibeltext aus %D/Originaltext.txt",
      "Projektverzeichnis %P",
      "Projekt Allgemein",
      "Bibeltext eingelesen aus %D",
      "Erste Zeile: 1Mo 1,1 Vers 1 im Kapitel 1 steht hier",
      "Letzte Zeile: Rt 2,2 Vers 2 im Kapitel 2 steht hier Wort",
      "Buchnamen_Original eingelesen aus %D", "Dateilänge 3", "Erste Zeile: 1. Mose", "Letzte Zeile: Rut",
      "Buchnamen_kurz eingelesen aus %D", "Dateilänge 3", "Erste Zeile: 1Mo", "Letzte Zeile: Rt",
      "Buchnamen_kurzmPkt eingelesen aus %D", "Dateilänge 3", "Erste Zeile: 1.Mo.", "Letzte Zeile: Rt.",
      "Buchnamen_lang eingelesen aus %D", "Dateilänge 3", "Erste Zeile: Genesis", "Letzte Zeile: Ruth",
      "Buchnamen_gehoben eingelesen aus %D", "Dateilänge 3", "Erste Zeile: Das erste Buch Mose",
      "Letzte Zeile: Das Buch Ruth",
      "Buchnamen erfolgreich eingelesen aus %D",
      "VersListe_Nummer eingelesen aus %D", "Dateilänge 17", "Erste Zeile: 1", "Letzte Zeile: 17",
      "VersListe_Kapitel eingelesen aus %D", "Dateilänge 17", "Erste Zeile: 1", "Letzte Zeile: 2",
      "VersListe_Verse eingelesen aus %D", "Dateilänge 17", "Erste Zeile: 1", "Letzte Zeile: 2",
      "VersListe_Buch eingelesen aus %D", "Dateilänge 17", "Erste Zeile: 1. Mose", "Letzte Zeile: Rut",
      "VersListe_Text eingelesen aus %D", "Dateilänge 17", "Erste Zeile: Vers 1 im Kapitel 1 steht hier",
      "Letzte Zeile: Vers 2 im Kapitel 2 steht hier Wort",
      "Verslisten erfolgreich eingelesen aus %D",
      "Wortliste erfolgreich eingelesen aus %D/Wortliste.txt", "Dateilänge 7",
      "Informationszeile: Wortliste der Testbibel", "Erste Zeile: Kapitel", "Letzte Zeile: steht",
      "Wortliste der Hauptwörter erfolgreich eingelesen aus %D/GrWortliste.txt", "Dateilänge 4",
      "Informationszeile: Hauptwörter der Testbibel", "Erste Zeile: Kapitel", "Letzte Zeile: Wort",
      "Anzahlen und Positionen der Kapitel und Verse wurden bestimmt.",
      "Text mit Adressen ZeileVon erfolgreich eingelesen aus %D/TextMitAdressen_ZeileVon.txt",
      "Dateilänge 17", "Erste Zeile: 0", "Letzte Zeile: 23",
      "Text mit Adressen ZeileBis erfolgreich eingelesen aus %D/TextMitAdressen_ZeileBis.txt",
      "Dateilänge 17", "Erste Zeile: 1", "Letzte Zeile: 23",
      "Text mit Adressen - Buch - erfolgreich eingelesen aus %D/TextMitAdressen_Buch.txt",
      "Dateilänge 24", "Erste Zeile: 1Mo", "Letzte Zeile: Rt",
      "Text mit Adressen - Kapitel - erfolgreich eingelesen aus %D/TextMitAdressen_Kapitel.txt",
      "Dateilänge 24", "Erste Zeile: 1", "Letzte Zeile: 2",
      "Text mit Adressen - Vers - erfolgreich eingelesen aus %D/TextMitAdressen_Vers.txt",
      "Dateilänge 24", "Erste Zeile: 1", "Letzte Zeile: 2",
      "Text mit Adressen - Text - erfolgreich eingelesen aus %D/TextMitAdressen_Text.txt",
      "Dateilänge 24", "Erste Zeile: Vers 1 im Kapitel 1", "Letzte Zeile: Vers 2 im Kapitel 2 steht hier Wort",
  };
  // The paths are known only once the corpus exists, so the expected lines are expanded after
  // loading.
  std::vector<std::string> soll;
  for (const auto& z : erwartet) soll.push_back(Ersetzt(z, *k));
  EXPECT_EQ(k->Z.Ladeprotokoll, soll);
  // Nur der Rechtetext wird gezeigt.
  ASSERT_EQ(k->D.Meldungen.size(), 1u);
  EXPECT_EQ(k->D.Meldungen[0].Art, MeldungsArt::Einfach);
  EXPECT_EQ(k->D.Meldungen[0].Text, "Testbibel\rFrei für Tests.");
}

// Checks the loaded data itself rather than the log: flags, counts, the mapping of book names to
// their long form, and the start values of the number lists.
TEST(Laden, GueltigesVerzeichnisFuelltBibeldaten) {
  auto k = Laden();
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_TRUE(b.BuchnamenOK);
  EXPECT_TRUE(b.VerslistenOK);
  EXPECT_TRUE(b.TextMitAdressenOK);
  // 17 verses give the last index 16; the index is zero-based, whereas the verse numbers in
  // ViNummer start at 1.
  EXPECT_EQ(b.LetzterVersIndex, 16);
  EXPECT_EQ(b.AnzBuchnamen, 3);
  EXPECT_EQ(b.Buchnamen[BnLang], (std::vector<std::string>{"Genesis", "Exodus", "Ruth"}));
  EXPECT_EQ(k->Ergebnis.Buecher, (std::vector<std::string>{"Genesis", "Exodus", "Ruth"}));
  // The three places lie in different books: indexes 0 to 8 belong to Genesis, 9 to 13 to Exodus
  // and 14 to 16 to Ruth. The files use the form "1. Mose" or "Rut", so these checks also prove
  // the conversion to the long names.
  EXPECT_EQ(b.VerslisteS[VsBuch][0], "Genesis");
  EXPECT_EQ(b.VerslisteS[VsBuch][9], "Exodus");
  EXPECT_EQ(b.VerslisteS[VsBuch][16], "Ruth");
  EXPECT_EQ(b.VerslisteS[VsText][16], "Vers 2 im Kapitel 2 steht hier Wort");
  for (int i = 0; i <= b.LetzterVersIndex; ++i) {
    EXPECT_EQ(b.VerslisteI[ViNummer][i], i + 1);
    // The numerals in the verse text do not count as words. "Vers 1 im Kapitel 1 steht hier" has 5
    // words, which is verse 1 + 4; "Vers 2 im Kapitel 2 steht hier Wort" has 6, which is 2 + 4.
    EXPECT_EQ(b.VerslisteI[ViWoerter][i], b.VerslisteI[ViVers][i] + 4) << i;
    EXPECT_EQ(b.VerslisteI[ViTreffer][i], 0);
  }
  // The information line is gone, and capitals come before small letters here, unlike in
  // Ergebnis.WortlisteSortiert, where case does not separate the words.
  EXPECT_EQ(b.Wortliste, (std::vector<std::string>{"Kapitel", "Vers", "Wort", "hier", "im", "steht"}));
  EXPECT_EQ(b.AnzWoerter, 6);
  EXPECT_EQ(b.AnzGrWoerter, 3);
  EXPECT_EQ(b.AdrText.size(), 24u);
  EXPECT_TRUE(k->Z.Fundliste.empty());
  EXPECT_TRUE(k->Ergebnis.WortlisteGelesen);
  // Laufzeitinformation: Buchnamen und Zuordnung.
  EXPECT_TRUE(k->InLaufzeit("1. Mose * 1Mo * 1.Mo. * Genesis * Das erste Buch Mose"));
  EXPECT_TRUE(k->InLaufzeit("Es beginnt die Zuordnung der Buchnamen"));
  // After "iO" comes the name as read from the verse list, then the five forms of the book it was
  // matched with. A name without a match gives "niO" and five times "Fehler".
  EXPECT_TRUE(k->InLaufzeit("iO 2. Mose*2. Mose*2Mo*2.Mo.*Exodus*Das zweite Buch Mose"));
}

// Overwrites two number lists of a complete test Bible with other line endings and expects the
// same result as before.
TEST(Laden, DateienUndZeilenendenWieGeschrieben) {
  // Zeilenenden LF und CR werden wie CR LF gelesen; eine Markierung am Anfang bleibt Teil der Zeile.
  TempOrdner o;
  Bibeldateien d = TestbibelDateien();
  TestbibelSchreiben(o / "B", d);
  std::string inhalt;
  for (const auto& z : d["VersListe_Kapitel.txt"]) inhalt += z + "\n";
  // The write must succeed, since otherwise the file from TestbibelSchreiben would still be there
  // and the test would pass without having read a bare LF.
  ASSERT_TRUE(DateiSchreiben(o / "B/VersListe_Kapitel.txt", inhalt));
  // The buffer is used again for the second file and must not carry over the chapter lines.
  inhalt.clear();
  for (const auto& z : d["VersListe_Vers.txt"]) inhalt += z + "\r";
  ASSERT_TRUE(DateiSchreiben(o / "B/VersListe_Vers.txt", inhalt));
  Zustand z;
  // The files were laid out by hand, so BibelLaden is called directly on this folder instead of
  // going through the helper Laden.
  z.Bibelverzeichnis = o / "B";
  SkriptDialoge dlg;
  BibelLaden(z, dlg);
  // Without a split at CR the verse file would be one single line, too short for 17 verses, and
  // the flag would be false.
  EXPECT_TRUE(z.Bibel.VerslistenOK);
  EXPECT_EQ(z.Bibel.VerslisteI[ViVers][16], 2);
}

// Kantenfaelle: die Dateien verderben, laden, Merkmale, Meldungen und Protokollzeilen pruefen.
struct Fall {
  // Also becomes the name of the test, with other characters than letters and digits turned into
  // '_'; two cases must therefore still differ after that conversion.
  const char* Name;
  // Changes the file map (file name to lines) before it is written to disk. Erasing an entry means
  // a missing file, clearing its lines means an empty one. Index n in the map is line n + 1 in the
  // messages.
  std::function<void(Bibeldateien&)> Verderben;
  // Expected flags of Bibeldaten; they are independent of each other, so a broken book name file
  // leaves the verse lists valid.
  bool BuchnamenOK, VerslistenOK, TextMitAdressenOK;
  std::vector<std::string> Meldungen;  // alle Meldungen in Reihenfolge (%D: Verzeichnis)
  // A selection in no particular order, unlike Meldungen, which is compared as a whole; an empty
  // list checks nothing here.
  std::vector<std::string> Protokoll;  // diese Zeilen stehen im Ladeprotokoll
  std::vector<std::string> Buecher;    // Eintraege von BuchVon/BuchBis
};

// These constants must stay above kFaelle: objects of one source file are initialised in the order
// of their definition, and the table copies their contents at that moment.
const std::string kRechte = "Testbibel\rFrei für Tests.";
// Expected in the table exactly where BuchnamenOK or VerslistenOK is false. The message says
// "können", the matching log line "konnten"; the two texts are not interchangeable.
const std::string kKeineStruktur =
    "Anzahlen der Kapitel und Verse können nicht bestimmt werden.\r"
    "Buchnamen oder Verslisten sind nicht vollständig vorhanden.";
// Follows kKeineStruktur in the table: without the structure the number of books stays 0, which is
// then reported against the 3 defined names.
const std::string kBuchzahl0 =
    "Fehler:\rAnzahl der definierten Buchnamen 3\rAnzahl der Bücher der eingelesenen Bibelversion 0";
const std::string kAdressen = "Text mit Adressen wurde nicht korrekt eingelesen.";
const std::vector<std::string> kDrei = {"Genesis", "Exodus", "Ruth"};

const Fall kFaelle[] = {
    {"kurz hat eine Zeile mehr",
     [](Bibeldateien& d) { d["Buchnamen_kurz.txt"].push_back("Zu"); },
     false, true, true,
     {kRechte,
      "Buchnamen ... %D/Buchnamen_kurz.txt\r Länge der Datei: 4\r Länge bisher: 3\r"
      " Die Dateien passen offenbar nicht zusammen.",
      "Buchnamen ... %D/Buchnamen_kurzmPkt.txt\r Länge der Datei: 3\r Länge bisher: 4\r"
      " Die Dateien passen offenbar nicht zusammen.",
      kKeineStruktur, kBuchzahl0},
     {"Buchnamen eingelesen aus %D", "Fehler: Ungleiche Dateilänge.",
      "Anzahlen der Kapitel und Verse konnten nicht bestimmt werden."},
     {"Fehler", "Fehler", "Fehler"}},
    {"gehoben fehlt",
     [](Bibeldateien& d) { d.erase("Buchnamen_gehoben.txt"); },
     false, true, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Probleme beim Einlesen der Buchnamen aus %D"},
     {"Fehler", "Fehler", "Fehler"}},
    {"Vers mit 12a",
     [](Bibeldateien& d) { d["VersListe_Vers.txt"][4] = "12a"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Ungültige Zahl in Zeile 5 von %D/VersListe_Vers.txt: 12a",
      "Probleme beim Einlesen der Verslisten aus %D"},
     {}},
    {"Kapitel 0",
     [](Bibeldateien& d) { d["VersListe_Kapitel.txt"][2] = "0"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Ungültige Zahl in Zeile 3 von %D/VersListe_Kapitel.txt: 0",
      "Probleme beim Einlesen der Verslisten aus %D"},
     {}},
    {"Kapitel 1001",
     [](Bibeldateien& d) { d["VersListe_Kapitel.txt"][16] = "1001"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Ungültige Zahl in Zeile 17 von %D/VersListe_Kapitel.txt: 1001"},
     {}},
    // Versnummern, die nicht zu ihrer Zeile passen, rechnete die Bereichswahl weiter (Ueberlauf).
    {"Versnummer groesster int",
     [](Bibeldateien& d) { d["VersListe_Nummer.txt"][0] = "2147483647"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Versnummer passt nicht zur Zeile 1 von %D/VersListe_Nummer.txt: 2147483647",
      "Probleme beim Einlesen der Verslisten aus %D"},
     {}},
    {"Versnummer 99999999",
     [](Bibeldateien& d) { d["VersListe_Nummer.txt"][16] = "99999999"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Versnummer passt nicht zur Zeile 17 von %D/VersListe_Nummer.txt: 99999999"},
     {}},
    {"Versnummer einer anderen Zeile",
     [](Bibeldateien& d) { d["VersListe_Nummer.txt"][5] = "5"; },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Versnummer passt nicht zur Zeile 6 von %D/VersListe_Nummer.txt: 5"},
     {}},
    {"Verstext eine Zeile zu kurz",
     [](Bibeldateien& d) { d["VersListe_Text.txt"].pop_back(); },
     true, false, true,
     {kRechte,
      "Versliste ... %D/VersListe_Text.txt\r Länge der Datei: 16\r Anzahl Bibelverse: 17\r"
      " Die Dateien passen offenbar nicht zusammen.",
      kKeineStruktur, kBuchzahl0},
     {"VersListe_Text eingelesen aus %D", "Probleme beim Einlesen der Verslisten aus %D"},
     kDrei},
    {"Versbuchliste endet vor Ruth",
     [](Bibeldateien& d) { d["VersListe_Buch.txt"].resize(14); },
     true, false, true,
     {kRechte,
      "Versliste ... %D/VersListe_Buch.txt\r Länge der Datei: 14\r Anzahl Bibelverse: 17\r"
      " Die Dateien passen offenbar nicht zusammen.",
      kKeineStruktur, kBuchzahl0},
     {"Probleme beim Einlesen der Verslisten aus %D"},
     {"Genesis", "Exodus"}},
    {"Nummernliste fehlt",
     [](Bibeldateien& d) { d.erase("VersListe_Nummer.txt"); },
     true, false, true,
     {kRechte, kKeineStruktur, kBuchzahl0},
     {"Probleme beim Einlesen der Verslisten aus %D"},
     {}},
    {"Verslisten laenger als der Bibeltext",
     [](Bibeldateien& d) {
       // The five lists get an 18th line for 17 verses. Surplus lines are accepted and not
       // interpreted, because "x" in a number list would otherwise count as an invalid number and
       // clear VerslistenOK.
       for (const char* n : {"VersListe_Nummer.txt", "VersListe_Kapitel.txt", "VersListe_Vers.txt",
                             "VersListe_Buch.txt", "VersListe_Text.txt"})
         d[n].push_back("x");
     },
     true, true, true, {kRechte}, {"Verslisten erfolgreich eingelesen aus %D"}, kDrei},
    {"unbekannter Buchname",
     [](Bibeldateien& d) { d["VersListe_Buch.txt"][16] = "Ruht"; },
     true, true, true,
     {kRechte,
      "Fehler:\rAnzahl der definierten Buchnamen 3\rAnzahl der Bücher der eingelesenen Bibelversion 4"},
     {},
     {"Genesis", "Exodus", "Ruth", "Fehler"}},
    {"Buchnamen in anderen Formen und mit Leerzeichen",
     [](Bibeldateien& d) {
       auto& b = d["VersListe_Buch.txt"];
       for (int i = 0; i < 9; ++i) b[i] = "  Das erste Buch Mose ";
       for (int i = 9; i < 14; ++i) b[i] = "2.Mo.";
       // Blanks in the definition file are dropped too; otherwise the list of books would show "
       // Ruth  " instead of "Ruth".
       d["Buchnamen_lang.txt"][2] = " Ruth  ";
     },
     true, true, true, {kRechte}, {}, kDrei},
    {"Wortliste nur mit Informationszeile",
     [](Bibeldateien& d) { d["Wortliste.txt"].resize(1); },
     true, true, true, {kRechte},
     {"Wortliste erfolgreich eingelesen aus %D/Wortliste.txt", "Dateilänge 1", "Erste Zeile: ",
      "Letzte Zeile: Wortliste der Testbibel"},
     kDrei},
    {"Wortlisten fehlen",
     [](Bibeldateien& d) {
       // Missing word lists leave the three flags true and raise no message; they appear in the
       // log alone.
       d.erase("Wortliste.txt");
       d.erase("GrWortliste.txt");
     },
     true, true, true, {kRechte},
     {"Probleme beim Einlesen der Wortliste aus %D/Wortliste.txt",
      "Probleme beim Einlesen der Wortliste der Hauptwörter aus %D/GrWortliste.txt"},
     kDrei},
    {"Anzeigetext eine Zeile zu kurz",
     [](Bibeldateien& d) { d["TextMitAdressen_Text.txt"].pop_back(); },
     true, true, false, {kRechte, kAdressen}, {}, kDrei},
    {"ZeileBis fehlt",
     [](Bibeldateien& d) { d.erase("TextMitAdressen_ZeileBis.txt"); },
     true, true, false, {kRechte, kAdressen},
     {"Probleme beim Einlesen des Textes mit Adressen ZeileBis aus %D/TextMitAdressen_ZeileBis.txt"},
     kDrei},
    {"Kapitelzeilen fehlen",
     [](Bibeldateien& d) { d.erase("TextMitAdressen_Kapitel.txt"); },
     true, true, false, {kRechte, kAdressen},
     {"Probleme beim Einlesen des Textes mit Adressen - Kapitel - aus %D/TextMitAdressen_Kapitel.txt"},
     kDrei},
    {"ZeileBis hinter der letzten Anzeigezeile",
     [](Bibeldateien& d) { d["TextMitAdressen_ZeileBis.txt"][16] = "24"; },
     true, true, false, {kRechte, kAdressen},
     {"Text mit Adressen: 1 Verse ohne gültige Anzeigezeilen, zuerst Versindex 16."},
     kDrei},
    {"ZeileVon keine Zahl",
     [](Bibeldateien& d) { d["TextMitAdressen_ZeileVon.txt"][3] = "drei"; },
     true, true, false, {kRechte, kAdressen},
     {"Text mit Adressen: 1 Verse ohne gültige Anzeigezeilen, zuerst Versindex 3."},
     kDrei},
    {"ZeileVon kuerzer als die Verse",
     [](Bibeldateien& d) {
       // Both lists are shortened to 16 lines so that they still match each other; what fails is
       // the comparison with the 17 verses.
       d["TextMitAdressen_ZeileVon.txt"].pop_back();
       d["TextMitAdressen_ZeileBis.txt"].pop_back();
     },
     true, true, false, {kRechte, kAdressen},
     {"Text mit Adressen: ZeileVon hat 16 Zeilen für 17 Verse."},
     kDrei},
    {"keine Rechtedatei",
     [](Bibeldateien& d) { d.erase("Rechte.txt"); },
     true, true, true, {"Es liegt keine Rechtedatei vor."}, {}, kDrei},
};

// GoogleTest finds this function through the namespace of Fall and prints the case name on
// failure; without it the parameter would appear as raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.Name; }

// Has no state of its own; it carries the parameter, so that both TEST_P bodies run over the whole
// table.
class LadenFall : public ::testing::TestWithParam<Fall> {};

// Damages a fresh set of files, loads it and compares flags, messages, log and the book lists of
// the range selection with the table entry.
TEST_P(LadenFall, MerkmaleMeldungenProtokoll) {
  const Fall& f = GetParam();
  Bibeldateien d = TestbibelDateien();
  // Must come before Laden, which writes the files from this map.
  f.Verderben(d);
  auto k = Laden(d);
  const Bibeldaten& b = k->Z.Bibel;
  EXPECT_EQ(b.BuchnamenOK, f.BuchnamenOK);
  EXPECT_EQ(b.VerslistenOK, f.VerslistenOK);
  EXPECT_EQ(b.TextMitAdressenOK, f.TextMitAdressenOK);
  std::vector<std::string> soll;
  for (const auto& m : f.Meldungen) soll.push_back(Ersetzt(m, *k));
  // Compares number, order and wording of the messages, so an unexpected extra message fails the
  // case as well.
  EXPECT_EQ(k->D.Texte(), soll);
  // The kind follows from the beginning of the text: rfind with position 0 tests for a prefix.
  // Length conflicts and the missing structure are warnings; the rest is Einfach, including the
  // text that starts with "Fehler:".
  for (const auto& m : k->D.Meldungen)
    if (m.Text.rfind("Buchnamen ...", 0) == 0 || m.Text.rfind("Versliste ...", 0) == 0 ||
        m.Text.rfind("Anzahlen", 0) == 0)
      EXPECT_EQ(m.Art, MeldungsArt::Warnung) << m.Text;
    else
      EXPECT_EQ(m.Art, MeldungsArt::Einfach) << m.Text;
  // The expanded line is repeated as failure text, because the check itself would only report
  // false.
  for (const auto& z : f.Protokoll) EXPECT_TRUE(k->ImProtokoll(Ersetzt(z, *k))) << Ersetzt(z, *k);
  EXPECT_EQ(k->Ergebnis.Buecher, f.Buecher);
  // The lists offered for selection must hold the same books as the load result, including the
  // "Fehler" entries.
  EXPECT_EQ(k->Bereich.BuchVon.Items, f.Buecher);
  EXPECT_EQ(k->Bereich.BuchDE.Items, f.Buecher);
  // Was das Laden auch findet: jede Liste hat eine Laenge, in der die Verbraucher sicher sind.
  for (const auto& l : b.VerslisteI) EXPECT_EQ(l.size(), 17u);
  for (const auto& l : b.VerslisteS) EXPECT_EQ(l.size(), 17u);
}

// Vorgelesen beim Programmstart: dieselben Daten, Meldungen und Protokollzeilen wie ohne.
std::vector<std::string> Ortlos(std::vector<std::string> zeilen, const Testkorpus& k) {
  // Two corpora lie in different folders, so their log lines can be compared only after the folder
  // path has been replaced by %O. The path must not be empty, since an empty search text is found
  // again and again.
  const std::string ordner = k.Ordner.Pfad();
  for (auto& z : zeilen)
    for (size_t p; (p = z.find(ordner)) != std::string::npos;) z.replace(p, ordner.size(), "%O");
  return zeilen;
}

// Compares two loaded corpora field by field. The checks are EXPECT, so one run shows all the
// differences, not just the first.
void GleichGeladen(const Testkorpus& a, const Testkorpus& b) {
  EXPECT_EQ(Ortlos(a.Z.Ladeprotokoll, a), Ortlos(b.Z.Ladeprotokoll, b));
  EXPECT_EQ(Ortlos(a.D.Texte(), a), Ortlos(b.D.Texte(), b));
  // Texte() yields the wording alone; the kinds are collected separately, so that a warning turned
  // into a plain message is noticed.
  std::vector<MeldungsArt> artenA, artenB;
  for (const auto& m : a.D.Meldungen) artenA.push_back(m.Art);
  for (const auto& m : b.D.Meldungen) artenB.push_back(m.Art);
  EXPECT_EQ(artenA, artenB);
  // Compared without Ortlos, so this text must not contain a path of the corpus.
  EXPECT_EQ(a.Z.Laufzeitinformation, b.Z.Laufzeitinformation);
  EXPECT_EQ(a.Ergebnis.OriginaltextGelesen, b.Ergebnis.OriginaltextGelesen);
  EXPECT_EQ(a.Ergebnis.WortlisteGelesen, b.Ergebnis.WortlisteGelesen);
  EXPECT_EQ(a.Ergebnis.Buecher, b.Ergebnis.Buecher);
  EXPECT_EQ(a.Ergebnis.WortlisteSortiert, b.Ergebnis.WortlisteSortiert);
  const Bibeldaten& x = a.Z.Bibel;
  const Bibeldaten& y = b.Z.Bibel;
  EXPECT_EQ(x.BuchnamenOK, y.BuchnamenOK);
  EXPECT_EQ(x.VerslistenOK, y.VerslistenOK);
  EXPECT_EQ(x.TextMitAdressenOK, y.TextMitAdressenOK);
  EXPECT_EQ(x.LetzterVersIndex, y.LetzterVersIndex);
  // Comparing inside EXPECT_TRUE keeps a failure to one short line, where EXPECT_EQ would try to
  // print both lists.
  EXPECT_TRUE(x.Originaltext == y.Originaltext);
  EXPECT_EQ(x.Buchnamen, y.Buchnamen);
  EXPECT_EQ(x.VerslisteI, y.VerslisteI);
  EXPECT_TRUE(x.VerslisteS[VsBuch] == y.VerslisteS[VsBuch]);
  EXPECT_TRUE(x.VerslisteS[VsText] == y.VerslisteS[VsText]);
  EXPECT_EQ(x.AnzVerse, y.AnzVerse);
  EXPECT_EQ(x.KapAnfang, y.KapAnfang);
  // Walks over the six address lists through pointers to members; this works because they share
  // one type, and a list of another type would need its own line.
  for (auto liste : {&Bibeldaten::AdrZeileVon, &Bibeldaten::AdrZeileBis, &Bibeldaten::AdrBuch,
                     &Bibeldaten::AdrKapitel, &Bibeldaten::AdrVers, &Bibeldaten::AdrText})
    EXPECT_TRUE(x.*liste == y.*liste);
  EXPECT_EQ(x.Wortliste, y.Wortliste);
  EXPECT_EQ(x.GrWortliste, y.GrWortliste);
}

// Runs the same damaged files once without and once with reading ahead. Errors found early must
// therefore lead to the same messages in the same order as errors found while loading.
TEST_P(LadenFall, VorgelesenGenauso) {
  Bibeldateien d = TestbibelDateien();
  GetParam().Verderben(d);
  auto ohne = Laden(d);
  auto vorgelesen = Laden(d, true, true);
  GleichGeladen(*ohne, *vorgelesen);
}

// Creates both parameterised tests for the entries of kFaelle; a new entry in the table is picked
// up without further changes.
INSTANTIATE_TEST_SUITE_P(Kantenfaelle, LadenFall, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                           std::string n;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names: "Vers mit 12a" becomes "Vers_mit_12a". The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char c : std::string(i.param.Name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(Laden, UnbekannterNameWirdBuchFehler) {
  Bibeldateien d = TestbibelDateien();
  // Only the last verse gets the unknown name; the two verses of Ruth before it stay valid, which
  // is why 4 books are counted: Genesis, Exodus, Ruth and "Fehler".
  d["VersListe_Buch.txt"][16] = "Ruht";
  auto k = Laden(d);
  EXPECT_EQ(k->Z.Bibel.VerslisteS[VsBuch][16], "Fehler");
  EXPECT_EQ(k->Z.Bibel.AnzBuecher, 4);
  EXPECT_TRUE(k->InLaufzeit("niO Ruht*Fehler*Fehler*Fehler*Fehler*Fehler"));
}

// A number list that is too short is not taken over in part: 16 of 17 lines leave the whole list
// at 0.
TEST(Laden, KurzeVerslisteBleibtNull) {
  Bibeldateien d = TestbibelDateien();
  d["VersListe_Kapitel.txt"].pop_back();
  auto k = Laden(d);
  EXPECT_FALSE(k->Z.Bibel.VerslistenOK);
  for (int32_t c : k->Z.Bibel.VerslisteI[ViKapitel]) EXPECT_EQ(c, 0);
  // Vers- und Textliste werden trotzdem gelesen.
  EXPECT_EQ(k->Z.Bibel.VerslisteI[ViVers][16], 2);
  // The book names are mapped even though VerslistenOK is false, but without chapters no books are
  // counted and the chapter selection stays empty.
  EXPECT_EQ(k->Z.Bibel.VerslisteS[VsBuch][16], "Ruth");
  EXPECT_EQ(k->Z.Bibel.AnzBuecher, 0);
  EXPECT_TRUE(k->Bereich.KapVon.Items.empty());
}

// The Bible text is the one file that loading cannot do without: one error message appears, the
// rights text is not shown, and book names and selection lists remain unfilled.
TEST(Laden, OhneOriginaltextBrichtAb) {
  Bibeldateien d = TestbibelDateien();
  d.erase("Originaltext.txt");
  auto k = Laden(d);
  EXPECT_FALSE(k->Ergebnis.OriginaltextGelesen);
  // -1 stands for no verse, so loops up to and including LetzterVersIndex do not run.
  EXPECT_EQ(k->Z.Bibel.LetzterVersIndex, -1);
  ASSERT_EQ(k->D.Meldungen.size(), 1u);
  EXPECT_EQ(k->D.Meldungen[0].Art, MeldungsArt::Fehler);
  EXPECT_TRUE(k->ImProtokoll("Probleme beim Einlesen des Bibeltextes aus " + k->Verzeichnis + "/Originaltext.txt"));
  EXPECT_FALSE(k->Z.Bibel.BuchnamenOK);
  EXPECT_TRUE(k->Bereich.BuchVon.Items.empty());
}

// An empty file is different from a missing one: it counts as read, yet LetzterVersIndex is -1 in
// both cases. OriginaltextGelesen is what tells them apart.
TEST(Laden, LeererBibeltextStuerztNicht) {
  Bibeldateien d = TestbibelDateien();
  d["Originaltext.txt"].clear();
  auto k = Laden(d);
  EXPECT_TRUE(k->Ergebnis.OriginaltextGelesen);
  EXPECT_EQ(k->Z.Bibel.LetzterVersIndex, -1);
  EXPECT_EQ(k->Z.Bibel.AnzBuecher, 0);
}

// Kein Speicher fuer eine Datei (duenn besetzt, 8 TB): das Laden meldet sie wie eine unlesbare
// Datei, auch auf dem Vorlesefaden, statt das Programm zu beenden.
TEST(Laden, KeinSpeicherFuerEineDatei) {
#ifdef TESSARIL_SANITIZER
  // Unter ASan bricht eine Anforderung von 8 TB auf dem Vorlesefaden trotz
  // allocator_may_return_null ab (auf dem Hauptfaden nicht, siehe test_text); der Fall laeuft
  // nur im gewoehnlichen Bau.
  GTEST_SKIP() << "8 TB und AddressSanitizer vertragen sich nicht";
#endif
  struct Lauf {
    const char* datei;
    bool vorlesen;
  };
  // Three files, each without and with reading ahead, give six runs.
  std::vector<Lauf> laeufe;
  for (const bool vorlesen : {false, true})
    for (const char* datei : {"VersListe_Text.txt", "TextMitAdressen_Text.txt", "Originaltext.txt"})
      laeufe.push_back({datei, vorlesen});
  for (const auto& [datei, vorlesen] : laeufe) {
    SCOPED_TRACE(vorlesen ? "vorgelesen" : "beim Laden gelesen");
    // A new folder per run, so the enlarged file of one run cannot influence the next.
    TempOrdner o;
    TestbibelSchreiben(o / "Bibel", TestbibelDateien());
    // Extends the file to 8 * 2^40 bytes without writing data, so it takes hardly any disk space
    // but needs that size in memory when read. The assertion also stops the test where the file
    // system refuses such a length.
    ASSERT_EQ(::truncate((o / ("Bibel/" + std::string(datei))).c_str(), off_t{8} << 40), 0);
    // Has to follow truncate, so that the reading thread already meets the enlarged file.
    if (vorlesen) VorlesenWieBeimStart(o.Pfad(), o / "Bibel");
    Zustand z;
    z.Bibelverzeichnis = o / "Bibel";
    SkriptDialoge d;
    const Ladeergebnis erg = BibelLaden(z, d);
    // Other messages, such as the rights text, may appear as well; only those of kind Fehler are
    // kept.
    std::vector<std::string> fehler;
    for (const auto& m : d.Meldungen)
      if (m.Art == MeldungsArt::Fehler) fehler.push_back(m.Text);
    // As std::string, so that the comparisons below look at the characters and not at the
    // addresses of the literals.
    const std::string original = datei;
    EXPECT_TRUE(erg.SpeicherFehlte) << datei;
    if (original == "Originaltext.txt") {
      EXPECT_FALSE(erg.OriginaltextGelesen);
      ASSERT_EQ(fehler.size(), 1u);
      EXPECT_NE(fehler[0].find("Nicht genügend Speicher"), std::string::npos) << fehler[0];
    } else {
      EXPECT_TRUE(erg.OriginaltextGelesen);
      // The missing memory affects only the group the file belongs to: VersListe_Text clears
      // VerslistenOK, TextMitAdressen_Text clears TextMitAdressenOK, and the Bible text is still
      // read.
      EXPECT_FALSE(original == "VersListe_Text.txt" ? z.Bibel.VerslistenOK : z.Bibel.TextMitAdressenOK) << datei;
    }
  }
}

// Ohne Bibeltext bricht das Laden ab, ob vorgelesen oder nicht; auch die Wortliste fuer
// WortListBox ist dieselbe (sortiert, ohne Informationszeile), ob die Datei sortiert war oder nicht.
TEST(Laden, VorgelesenOhneOderMitLeeremBibeltextUndMitWortliste) {
  // The first two cases end without a usable Bible text; the last two hold the same words, once
  // unsorted and once already in the expected order.
  const std::function<void(Bibeldateien&)> faelle[] = {
      [](Bibeldateien& d) { d.erase("Originaltext.txt"); },
      [](Bibeldateien& d) { d["Originaltext.txt"].clear(); },
      [](Bibeldateien& d) { d["Wortliste.txt"] = {"Info", "zwei", "Äpfel", "Apfel", "eins", "Zelt"}; },
      [](Bibeldateien& d) { d["Wortliste.txt"] = {"Info", "Apfel", "Äpfel", "eins", "Zelt", "zwei"}; },
  };
  for (const auto& verderben : faelle) {
    Bibeldateien d = TestbibelDateien();
    verderben(d);
    auto ohne = Laden(d);
    auto vorgelesen = Laden(d, true, true);
    GleichGeladen(*ohne, *vorgelesen);
    // count comes first because operator[] would create the erased entry anew. Without Bible text
    // no word list is expected, so its content is checked only for the other two cases.
    if (d.count("Originaltext.txt") && !d["Originaltext.txt"].empty()) {
      EXPECT_EQ(vorgelesen->Ergebnis.WortlisteSortiert,
                (std::vector<std::string>{"Apfel", "Äpfel", "eins", "Zelt", "zwei"}));
    }
  }
}

// Das Vorgelesene gilt einmal und nur fuer sein Verzeichnis: ein Laden aus einem anderen
// Verzeichnis liest dieses, und ein zweites Laden liest die Dateien neu.
TEST(Laden, VorgelesenesNurEinmalUndNurFuerSeinVerzeichnis) {
  TempOrdner o;
  Bibeldateien andere = TestbibelDateien();
  // Makes the first line of the other Bible recognisable, so that the result shows which folder
  // was read.
  andere["Originaltext.txt"][0] = "1Mo 1,1 aus dem anderen Verzeichnis";
  TestbibelSchreiben(o / "Andere", andere);
  TestbibelSchreiben(o / "Bibel", TestbibelDateien());
  VorlesenWieBeimStart(o.Pfad(), o / "Andere");
  // Uses a new Zustand per call, so whatever carries over between two calls can only be the data
  // read ahead. The first verse is returned as a string of its own, since z ends with the call.
  auto laden = [&o] {
    Zustand z;
    z.Bibelverzeichnis = o / "Bibel";
    SkriptDialoge d;
    BibelLaden(z, d);
    return std::string(z.Bibel.Originaltext[0]);
  };
  // Read ahead was "Andere", loaded is "Bibel": the prepared data must not be used here.
  EXPECT_EQ(laden(), "1Mo 1,1 Vers 1 im Kapitel 1 steht hier");

  VorlesenWieBeimStart(o.Pfad(), o / "Bibel");
  // This load uses up the prepared data; only then does the change on disk below show whether the
  // next load really reads the file again.
  EXPECT_EQ(laden(), "1Mo 1,1 Vers 1 im Kapitel 1 steht hier");
  ASSERT_TRUE(DateiSchreiben(o / "Bibel/Originaltext.txt", "1Mo 1,1 danach geaendert\r\n"));
  EXPECT_EQ(laden(), "1Mo 1,1 danach geaendert");
}

}  // namespace

// Modell der Kommentare und Ueberschriften, ihre Dateien und Auflistungen.
#include "app/Einstellungen.h"
#include "chapter/Anmerkungen.h"
#include "text/Dateien.h"
#include "Kapitelkorpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

using L = std::vector<std::string>;

// The result of DateiLesen is dropped, so this compares content and does not prove that a file
// exists; tests that need that check it separately.
std::string Lesen(const std::string& pfad) {
  std::string s;
  DateiLesen(pfad, s);
  return s;
}

// The seven header lines that precede the text of a record. Just the verse number varies: the
// reader holds it against a limit but does not compare it with the place named in the other lines,
// so the same place serves for any number.
L Kopf(const std::string& vers) { return {"aktiv", vers, "Genesis", "1", "50", "26", "verse text"}; }

// Builds a record as it stands in a file: first the number of lines N, then the verse, then N
// lines of header and text. The two leading lines are not counted, so one text line gives N = 7 +
// 1 = 8 and ten lines in total. The verse appears twice, in front and again in the header.
L Datensatz(const std::string& vers, const L& text) {
  L d = Kopf(vers);
  d.insert(d.end(), text.begin(), text.end());
  L datei{std::to_string(d.size()), vers};
  datei.insert(datei.end(), d.begin(), d.end());
  return datei;
}

L Plus(L a, const L& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Anmerkungen, KomDateiLesenUndByteGenauSchreiben) {
  // Written out by hand instead of through Datensatz, so the layout is pinned independently of the
  // helper: 9 = 7 header lines + 2 text lines.
  const L datei = {"9", "1532", "aktiv", "1532", "Genesis", "1", "50", "26", "verse text", "line A", "line B"};
  Anmerkungen a;
  // The third argument is the limit for verse numbers; 1532 lies below 2000.
  ASSERT_TRUE(DateiZeilenEinlesen(Anmerkungsart::Kommentar, datei, 2000, a));
  EXPECT_EQ(a.NBibKomm, 1);
  // Positions count in KommZeilen, which holds the records without their two leading lines. The
  // first record therefore starts at 0 and not at 2.
  EXPECT_EQ(a.KommStart, (std::vector<int32_t>{0}));
  EXPECT_EQ(a.KommVers, (std::vector<int32_t>{1532}));
  EXPECT_EQ(a.KommLaenge, (std::vector<int32_t>{9}));
  const KommFund f = a.KommSchreiben(1532);
  EXPECT_TRUE(f.Gefunden);
  // The text begins after the header, at 0 + 7 = 7, and ends with the record, at 0 + 9 - 1 = 8.
  EXPECT_EQ(f.Erste, 7);
  EXPECT_EQ(f.Letzte, 8);
  EXPECT_FALSE(a.KommGeaendert);

  // Geschrieben, gelesen und wieder geschrieben: Byte fuer Byte gleich, jede Zeile mit CR LF.
  TempOrdner o;
  // The second record holds what a careless reader would lose: an empty line, leading and trailing
  // blanks, and non-ASCII characters. The empty line counts as text, so N = 7 + 3 = 10.
  const L zwei = Plus(datei, Datensatz("7", {"", "  eingerueckt ", "Umlaute äöü"}));
  ASSERT_TRUE(ZeilenSchreiben(o / "a.kom", zwei));
  std::string meldung;
  Anmerkungen b;
  ASSERT_TRUE(AnmerkungsdateiLesen(Anmerkungsart::Kommentar, o / "a.kom", 2000, b, meldung));
  EXPECT_EQ(b.NBibKomm, 2);
  // The model does not keep the leading lines N and verse; KomDateiZeilen puts them back from
  // KommLaenge and KommVers, or from equal values, before the bytes are compared.
  ASSERT_TRUE(ZeilenSchreiben(o / "b.kom", KomDateiZeilen(b)));
  EXPECT_EQ(Lesen(o / "b.kom"), Lesen(o / "a.kom"));
  EXPECT_EQ(Lesen(o / "b.kom").substr(Lesen(o / "b.kom").size() - 2), "\r\n");

  // Eine Datei mit einer Zeile enthaelt keinen Kommentar und ist kein Fehler.
  ASSERT_TRUE(DateiZeilenEinlesen(Anmerkungsart::Kommentar, {"9"}, 2000, b));
  // b held two comments until now, so the count of 0 shows that reading replaces the content
  // instead of appending to it.
  EXPECT_EQ(b.NBibKomm, 0);
  EXPECT_TRUE(b.KommZeilen.empty());
  // Ein leeres Modell ergibt eine leere Datei.
  EXPECT_TRUE(KomDateiZeilen(b).empty());
}

TEST(Anmerkungen, FehlerhafteDatensaetze) {
  const L gut = Datensatz("3", {"Text"});
  struct Fall {
    const char* name;
    Anmerkungsart art;
    L rest;
  };
  // Each rest is put behind a good record. "9" promises nine lines where two follow; "2" has its
  // two lines but cannot hold the seven of the header. A heading has exactly one text line, so N
  // must be 8: two text lines give 9 and none gives 7, and both are refused.
  const Fall faelle[] = {
      {"N keine Zahl", Anmerkungsart::Kommentar, {"x", "3", "a", "b"}},
      {"Vers keine Zahl", Anmerkungsart::Kommentar, {"8", "drei", "a", "b"}},
      {"N negativ", Anmerkungsart::Kommentar, {"-2", "3", "a", "b"}},
      {"ueber das Ende", Anmerkungsart::Kommentar, {"9", "3", "aktiv", "3"}},
      {"zu kurz fuer den Kopf", Anmerkungsart::Kommentar, {"2", "3", "aktiv", "3"}},
      {"Ueberschrift mit zwei Textzeilen", Anmerkungsart::Ueberschrift, Datensatz("3", {"a", "b"})},
      {"Ueberschrift ohne Text", Anmerkungsart::Ueberschrift, Datensatz("3", {})},
      {"Vers ausserhalb der Bibel", Anmerkungsart::Kommentar, Datensatz("40", {"a"})},
      {"Vers negativ", Anmerkungsart::Ueberschrift, Datensatz("-1", {"a"})},
  };
  for (const Fall& f : faelle) {
    // The good record in front must suit the kind being read. Both variants have one text line and
    // so the same length, which lets one expected size serve both kinds below.
    L datei = f.art == Anmerkungsart::Kommentar ? gut : Datensatz("3", {"Titel"});
    datei.insert(datei.end(), f.rest.begin(), f.rest.end());
    Anmerkungen a;
    a.KommGeaendert = true;
    // With 39 as the limit, verse 40 is just outside while the good record with verse 3 passes.
    EXPECT_FALSE(DateiZeilenEinlesen(f.art, datei, 39, a)) << f.name;
    // Der Datensatz davor bleibt, vom fehlerhaften nichts.
    EXPECT_EQ(a.Anzahl(f.art), 1) << f.name;
    // 8 = 7 header lines + 1 text line of the good record; a half-read bad record would make the
    // list longer.
    EXPECT_EQ(f.art == Anmerkungsart::Kommentar ? a.KommZeilen.size() : a.UeZeilen.size(), 8u) << f.name;
  }
  // Messages separate their lines with a bare CR, unlike the files, which use CR LF.
  EXPECT_EQ(SyntaxfehlerMeldung(Anmerkungsart::Kommentar, "/p/x.kom"),
            "Fehler beim Einlesen von /p/x.kom\rOffenbar keine korrekte Syntax für Kommentardateien.");
  EXPECT_EQ(SyntaxfehlerMeldung(Anmerkungsart::Ueberschrift, "/p/x.ueb"),
            "Fehler beim Einlesen von /p/x.ueb\rOffenbar keine korrekte Syntax für Überschriftsdateien.");
}

TEST(Anmerkungen, ErsetzenAusblendenLoeschen) {
  Kapitelkorpus k;
  Anmerkungen a;
  // The third argument is the verse index in the list and starts at 0: index 1 yields "Vers 2 im
  // Kapitel 1" below. KommVers and the header store this index, not the verse number within the
  // chapter.
  a.KommentarAnhaengen(k.Z.Bibel, 1, 0, {"eins"});
  a.KommentarAnhaengen(k.Z.Bibel, 1, 1, {"zwei a", "zwei b", "zwei c"});
  a.KommentarAnhaengen(k.Z.Bibel, 1, 2, {"drei"});
  EXPECT_EQ(a.Datensatz(Anmerkungsart::Kommentar, 1),
            (L{"aktiv", "1", "Genesis", "1", "1", "2", "Vers 2 im Kapitel 1 steht hier Wort", "zwei a", "zwei b",
               "zwei c"}));
  // The lengths are 7 + 1 = 8, 7 + 3 = 10 and 8, so the starts are 0, 0 + 8 = 8 and 8 + 10 = 18.
  EXPECT_EQ(a.KommStart, (std::vector<int32_t>{0, 8, 18}));
  a.KommentarErsetzen(1, {"kurz"});
  // Three text lines became one, so the record shrinks from 10 to 8 lines and the start of the one
  // behind it must move from 18 to 16.
  EXPECT_EQ(a.KommStart, (std::vector<int32_t>{0, 8, 16}));
  EXPECT_EQ(a.KommLaenge, (std::vector<int32_t>{8, 8, 8}));
  // In the file the first record takes 2 + 8 = 10 lines, so index 10 is the N of the second. It
  // has to follow the new length, or the file could not be read back.
  EXPECT_EQ(KomDateiZeilen(a)[10], "8");
  EXPECT_EQ(a.Textzeilen(Anmerkungsart::Kommentar, 2), (L{"drei"}));

  // The 0 here is the position of the record in the model, whereas KommSchreiben takes a verse
  // index. For this record the two happen to be equal.
  a.AktivSetzen(Anmerkungsart::Kommentar, 0, false);
  EXPECT_EQ(a.KommZeilen[0], "nicht aktiv");
  // A switched-off comment stays in the model but is not found for output, so hiding it loses no
  // text.
  EXPECT_FALSE(a.KommSchreiben(0).Gefunden);
  a.AktivSetzen(Anmerkungsart::Kommentar, 0, true);
  EXPECT_TRUE(a.KommSchreiben(0).Gefunden);

  a.Loeschen(Anmerkungsart::Kommentar, 0);
  EXPECT_EQ(a.NBibKomm, 2);
  // With the first eight lines gone, the starts 8 and 16 move down to 0 and 8. The verse indices
  // belong to the text and stay as they were.
  EXPECT_EQ(a.KommStart, (std::vector<int32_t>{0, 8}));
  EXPECT_EQ(a.KommVers, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(a.KommZeilen.size(), 16u);

  a.UeberschriftAnhaengen(k.Z.Bibel, 1, 4, "Titel");
  a.UeberschriftAnhaengen(k.Z.Bibel, 1, 5, "Zweiter");
  a.UeberschriftErsetzen(0, "Neu");
  EXPECT_EQ(a.UeZeilen[7], "Neu");
  // The argument is the verse index; the result is the line of the text: the second heading starts
  // at 8, and 8 + 7 = 15. Once the first is deleted it starts at 0, and the same call gives 7.
  EXPECT_EQ(a.UeSchreiben(5).Zeile, 15);
  a.Loeschen(Anmerkungsart::Ueberschrift, 0);
  EXPECT_EQ(a.UeStart, (std::vector<int32_t>{0}));
  EXPECT_EQ(a.UeSchreiben(5).Zeile, 7);
  a.Loeschen(Anmerkungsart::Ueberschrift, 0);
  EXPECT_EQ(a.NBibUe, 0);
  EXPECT_FALSE(a.UeSchreiben(5).Gefunden);
  EXPECT_TRUE(a.UeGeaendert);

  // Pos is the start, Nr the verse index and Anz the length of a record; the stored lines follow.
  // The listing for headings below has no Anz, as their length is fixed at 8.
  EXPECT_EQ(KommAnzText(a, 1), "Angezeigter Kommentar: 1\rAnzahl der Kommentare: 2\r Pos=0 * Nr=1 * Anz=8\r"
                               " Pos=8 * Nr=2 * Anz=8\raktiv\r1\rGenesis\r1\r1\r2\rVers 2 im Kapitel 1 steht hier "
                               "Wort\rkurz\raktiv\r2\rGenesis\r1\r1\r3\rVers 3 im Kapitel 1 steht hier Wort Wort\r"
                               "drei\r");
  a.UeberschriftAnhaengen(k.Z.Bibel, 1, 4, "T");
  // The number of the displayed entry is printed as passed in, so -1 appears unchanged.
  EXPECT_EQ(UeAnzText(a, -1), "Angezeigte Überschrift: -1\rAnzahl der Überschriften: 1\r Pos=0 * Nr=4\raktiv\r4\r"
                              "Genesis\r1\r2\r2\rVers 2 im Kapitel 2 steht hier Wort\rT\r");
}

TEST(Anmerkungen, SpeichernMitDreiDialogen) {
  Kapitelkorpus k;
  Anmerkungen a;
  a.KommentarAnhaengen(k.Z.Bibel, 1, 0, {"eins"});
  a.UeberschriftAnhaengen(k.Z.Bibel, 1, 1, "Titel");
  const std::string ordner = k.Z.Projektordner();
  std::filesystem::create_directories(ordner);
  struct Fall {
    std::string wahl;
    std::string kom;
    std::string vorschlag;
  };
  // A chosen ".kom" is not doubled, and it is removed before the next names are suggested. The
  // comparison is case-sensitive: "x.KOM" counts as a name without the ending, becomes
  // "x.KOM.kom", and the suggestions keep "x.KOM" as their base.
  const Fall faelle[] = {{"x", "x.kom", "x"}, {"x.kom", "x.kom", "x"}, {"x.KOM", "x.KOM.kom", "x.KOM"}};
  for (const Fall& f : faelle) {
    k.D.Leeren();
    const std::string basis = ordner + "/" + f.vorschlag;
    // The test dialogs hand out these answers in order of the calls: comments, headings, main
    // heading.
    k.D.Dateien = {DateiAuswahl{ordner + "/" + f.wahl, 1}, DateiAuswahl{basis + ".ueb", 1},
                   DateiAuswahl{basis + ".hue", 1}};
    // The main heading is passed as unchanged and its file is written all the same: having a text
    // is enough.
    const SpeicherErgebnis e = AnmerkungenSpeichern(a, "Haupt", false, ordner, k.D);
    EXPECT_TRUE(e.Komm && e.Ueb && e.Hue && !e.Fehler) << f.wahl;
    EXPECT_TRUE(DateiExistiert(ordner + "/" + f.kom)) << f.wahl;
    // ASSERT and not EXPECT, because the lines below index into the list of calls.
    ASSERT_EQ(k.D.Aufrufe.size(), 3u);
    EXPECT_EQ(k.D.Aufrufe[0].Dialog.Titel, "Kommentare sichern");
    EXPECT_EQ(k.D.Aufrufe[0].Dialog.Startordner, ordner);
    EXPECT_EQ(k.D.Aufrufe[1].Dialog.Titel, "Überschriften sichern");
    EXPECT_EQ(k.D.Aufrufe[1].Dialog.Dateiname, basis + ".ueb") << f.wahl;
    EXPECT_EQ(k.D.Aufrufe[2].Dialog.Titel, "Hauptüberschrift sichern");
    EXPECT_EQ(k.D.Aufrufe[2].Dialog.Dateiname, basis + ".hue") << f.wahl;
  }
  EXPECT_EQ(Lesen(ordner + "/x.hue"), "Haupt\r\n");
  // The heading file has the same record layout as the comment file: N = 8, the verse index 1,
  // then the eight lines.
  EXPECT_EQ(Lesen(ordner + "/x.ueb"),
            "8\r\n1\r\naktiv\r\n1\r\nGenesis\r\n1\r\n1\r\n2\r\nVers 2 im Kapitel 1 steht hier Wort\r\nTitel\r\n");
  // A successful save resets the change flags of both kinds.
  EXPECT_FALSE(a.KommGeaendert || a.UeGeaendert);

  // Abbruch des ersten Dialogs beendet das Speichern: keine weiteren Dialoge, nichts geschrieben.
  k.D.Leeren();
  // The saves above cleared the flag. It is set again by hand so that the check below can see it
  // survive the cancel.
  a.KommGeaendert = true;
  // Answers two and three are there on purpose although they must not be fetched: if saving went
  // on after the cancel, y.ueb and y.hue would appear.
  k.D.Dateien = {std::nullopt, DateiAuswahl{ordner + "/y.ueb", 1}, DateiAuswahl{ordner + "/y.hue", 1}};
  SpeicherErgebnis e = AnmerkungenSpeichern(a, "Neu", true, ordner, k.D);
  EXPECT_TRUE(e.Abgebrochen);
  EXPECT_FALSE(e.Komm || e.Ueb || e.Hue || e.Fehler);
  EXPECT_EQ(k.D.Aufrufe.size(), 1u);
  EXPECT_TRUE(k.D.Meldungen.empty());
  EXPECT_FALSE(DateiExistiert(ordner + "/y.ueb") || DateiExistiert(ordner + "/y.hue"));
  EXPECT_TRUE(a.KommGeaendert);

  // Ein spaeterer Abbruch ueberspringt nur seine Datei. Ein Schreibfehler wird gemeldet, und die
  // alte Datei bleibt.
  k.D.Leeren();
  // The folder "fehlt" does not exist, so writing the comment file must fail.
  k.D.Dateien = {DateiAuswahl{ordner + "/fehlt/y.kom", 1}, std::nullopt, DateiAuswahl{ordner + "/x.hue", 1}};
  e = AnmerkungenSpeichern(a, "Neu", true, ordner, k.D);
  EXPECT_TRUE(e.Fehler);
  EXPECT_FALSE(e.Komm || e.Ueb || e.Abgebrochen);
  EXPECT_TRUE(e.Hue);
  ASSERT_EQ(k.D.Aufrufe.size(), 3u);
  // The suggestion follows the name chosen in the dialog before, even though writing that file
  // failed.
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Dateiname, ordner + "/fehlt/y.ueb");
  // The heading dialog was cancelled, so there is no name to build on and just the ending is
  // suggested.
  EXPECT_EQ(k.D.Aufrufe[2].Dialog.Dateiname, ".hue");
  ASSERT_EQ(k.D.Meldungen.size(), 1u);
  EXPECT_EQ(k.D.Meldungen[0].Art, MeldungsArt::Fehler);
  // The comments were not written, so they must still count as unsaved.
  EXPECT_TRUE(a.KommGeaendert);
  EXPECT_EQ(Lesen(ordner + "/x.hue"), "Neu\r\n");
}

// Geschrieben werden nur Dateien mit Inhalt, und eine leere nur, wenn der Anwender alles
// geloescht hat: dann ersetzt sie die alte Datei, die das Geloeschte sonst zurueckbraechte.
TEST(Anmerkungen, NurDateienMitInhaltOderGeloeschtem) {
  Kapitelkorpus k;
  const std::string ordner = k.Z.Projektordner();
  std::filesystem::create_directories(ordner);
  struct Fall {
    const char* name;
    bool komm, ue;               // je ein Eintrag im Modell
    bool kommWeg, ueWeg;         // ein eingelesener Eintrag wurde geloescht
    const char* hue;
    bool hueGeaendert;
    std::vector<std::string> titel;  // gezeigte Dialoge
    std::vector<std::string> dateien;  // geschriebene Dateien
  };
  // The hint shown in the empty field is not a main heading, and neither is "@": passed as
  // unchanged, both count as nothing to save. The last case passes the hint as changed, which
  // means the user removed a heading, and then its file is written.
  const std::string hinweis = "Hier können Sie eine Hauptüberschrift eingeben";
  // titel lists the dialogs in the order they are shown, dateien the names in alphabetical order,
  // because the found names are sorted before the comparison.
  const Fall faelle[] = {
      {"nur Kommentar", true, false, false, false, "@", false, {"Kommentare sichern"}, {"a.kom"}},
      {"Kommentar, Hinweis", true, false, false, false, hinweis.c_str(), false, {"Kommentare sichern"}, {"a.kom"}},
      {"nur Ueberschrift", false, true, false, false, "@", false, {"Überschriften sichern"}, {"a.ueb"}},
      {"nur Hauptueberschrift", false, false, false, false, "Haupt", false, {"Hauptüberschrift sichern"}, {"a.hue"}},
      {"alles", true, true, false, false, "Haupt", false,
       {"Kommentare sichern", "Überschriften sichern", "Hauptüberschrift sichern"}, {"a.hue", "a.kom", "a.ueb"}},
      {"Ueberschriften geloescht", true, false, false, true, "@", false,
       {"Kommentare sichern", "Überschriften sichern"}, {"a.kom", "a.ueb"}},
      {"Kommentare geloescht", false, false, true, false, "@", false, {"Kommentare sichern"}, {"a.kom"}},
      {"Hauptueberschrift geloescht", true, false, false, false, hinweis.c_str(), true,
       {"Kommentare sichern", "Hauptüberschrift sichern"}, {"a.hue", "a.kom"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    // Was frueher gespeichert wurde: je eine alte Datei mit Inhalt.
    for (const char* n : {"a.kom", "a.ueb"}) ZeilenSchreiben(ordner + "/" + n, Datensatz("3", {"alt"}));
    Anmerkungen a;
    // Reading a record and deleting it leaves an empty model that knows something was removed.
    // That differs from a fresh empty model, for which no dialog appears in the case "nur
    // Ueberschrift".
    if (f.kommWeg) {
      DateiZeilenEinlesen(Anmerkungsart::Kommentar, Datensatz("3", {"alt"}), 100, a);
      a.Loeschen(Anmerkungsart::Kommentar, 0);
    }
    if (f.ueWeg) {
      DateiZeilenEinlesen(Anmerkungsart::Ueberschrift, Datensatz("3", {"alt"}), 100, a);
      a.Loeschen(Anmerkungsart::Ueberschrift, 0);
    }
    if (f.komm) a.KommentarAnhaengen(k.Z.Bibel, 1, 0, {"neu"});
    if (f.ue) a.UeberschriftAnhaengen(k.Z.Bibel, 1, 1, "Neu");
    const auto vorher = std::filesystem::last_write_time(ordner + "/a.kom");
    // Written files are recognised by their time. Both old files get the same time an hour back,
    // so a write during the test cannot fall on the same stamp by chance.
    std::filesystem::last_write_time(ordner + "/a.kom", vorher - std::chrono::hours(1));
    std::filesystem::last_write_time(ordner + "/a.ueb", vorher - std::chrono::hours(1));
    // Read back instead of computed, since the file system may store times more coarsely than the
    // clock gives them.
    const auto alt = std::filesystem::last_write_time(ordner + "/a.kom");
    k.D.Leeren();
    // Ohne Endung gewaehlt: jeder Dialog haengt seine an.
    k.D.Dateien = {DateiAuswahl{ordner + "/a", 1}, DateiAuswahl{ordner + "/a", 1}, DateiAuswahl{ordner + "/a", 1}};
    const SpeicherErgebnis e = AnmerkungenSpeichern(a, f.hue, f.hueGeaendert, ordner, k.D);
    std::vector<std::string> titel, dateien;
    for (const Dialogaufruf& d : k.D.Aufrufe) titel.push_back(d.Dialog.Titel);
    EXPECT_EQ(titel, f.titel);
    for (const auto& d : std::filesystem::directory_iterator(ordner))
      if (std::filesystem::last_write_time(d.path()) != alt) dateien.push_back(d.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, f.dateien);
    EXPECT_FALSE(e.Fehler || e.Abgebrochen);
    EXPECT_FALSE(a.KommGeaendert || a.UeGeaendert);
    // Eine geloeschte Art hinterlaesst eine leere Datei: Einlesen bringt nichts zurueck.
    if (f.ueWeg) {
      // The empty string alone would not prove the file is there; the comparison of dateien above
      // already showed that it was rewritten.
      EXPECT_EQ(Lesen(ordner + "/a.ueb"), "");
    }
    if (f.kommWeg) {
      EXPECT_EQ(Lesen(ordner + "/a.kom"), "");
    }
  }

  // Nichts zu speichern: kein Dialog, keine Datei, eine Meldung.
  Anmerkungen leer;
  k.D.Leeren();
  // leer was neither filled nor emptied by a deletion, and "@" is no heading, so none of the three
  // kinds has a reason to ask for a file.
  const SpeicherErgebnis e = AnmerkungenSpeichern(leer, "@", false, ordner + "/neu", k.D);
  EXPECT_TRUE(k.D.Aufrufe.empty());
  EXPECT_EQ(k.D.Texte(), L{kNichtsZuSpeichern});
  EXPECT_FALSE(e.Komm || e.Ueb || e.Hue);
}

TEST(Anmerkungen, EinlesenMitDreiDialogen) {
  Kapitelkorpus k;
  const std::string ordner = k.Z.Projektordner();
  std::filesystem::create_directories(ordner);
  // Behind the good record stands a broken one. The checks below expect the step to count as read,
  // with the one comment in front of the break.
  ZeilenSchreiben(ordner + "/a.kom", Plus(Datensatz("2", {"eins"}), {"5", "x"}));
  // Andere Namen als die Kommentardatei: je ein Dialog.
  ZeilenSchreiben(ordner + "/b.ueb", Datensatz("3", {"Titel"}));
  // A file without a single line is no valid main heading: its step reports an error and hue keeps
  // "vorher".
  ZeilenSchreiben(ordner + "/b.hue", {});
  Anmerkungen a;
  // This comment must be gone after reading; the count of 1 and the text "eins" show that the file
  // replaces the model.
  a.KommentarAnhaengen(k.Z.Bibel, 1, 0, {"alt"});
  std::string hue = "vorher";
  int aufbauten = 0;
  k.D.Dateien = {DateiAuswahl{ordner + "/a.kom", 1}, DateiAuswahl{ordner + "/b.ueb", 2},
                 DateiAuswahl{ordner + "/b.hue", 3}};
  const EinleseErgebnis e = AnmerkungenEinlesen(a, hue, LetzterListenIndex(k.Z.Bibel), ordner, k.D, [&] { ++aufbauten; });
  // The callback runs once for each of the three steps, including the main heading whose file was
  // refused.
  EXPECT_EQ(aufbauten, 3);
  EXPECT_TRUE(e.KommGelesen && e.UebGelesen);
  EXPECT_FALSE(e.HueGelesen);
  EXPECT_EQ(a.NBibKomm, 1);
  EXPECT_EQ(a.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"eins"}));
  EXPECT_EQ(a.NBibUe, 1);
  EXPECT_EQ(hue, "vorher");
  EXPECT_EQ(k.D.Texte(), (L{"Fehler beim Einlesen von " + ordner + "/b.hue\rOffenbar keine korrekte Syntax für "
                                                                   "Hauptüberschriftsdateien."}));
  ASSERT_EQ(k.D.Aufrufe.size(), 3u);
  EXPECT_EQ(k.D.Aufrufe[0].Dialog.Titel, "Kommentardateien öffnen");
  // Each kind preselects its own filter: 1 for comments, 2 for headings and 3 for the main
  // heading.
  EXPECT_EQ(k.D.Aufrufe[0].Dialog.FilterIndex, 1);
  EXPECT_EQ(k.D.Aufrufe[0].Dialog.Filter.size(), 4u);
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Titel, "Überschriftdateien öffnen");
  // The name is derived from the chosen comment file, although no a.ueb exists there.
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Dateiname, ordner + "/a.ueb");
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.FilterIndex, 2);
  EXPECT_EQ(k.D.Aufrufe[2].Dialog.Titel, "Hauptüberschriftdateien öffnen");
  EXPECT_EQ(k.D.Aufrufe[2].Dialog.FilterIndex, 3);
  // A file that failed leaves its path empty, so the result names b.ueb but not b.hue.
  EXPECT_EQ(e.Dateien, (Anmerkungsdateien{ordner + "/a.kom", ordner + "/b.ueb", ""}));

  // Alle abgebrochen: Kommentar- und Hauptueberschriftsschritt bauen trotzdem neu auf.
  k.D.Leeren();
  aufbauten = 0;
  // No answers are queued after Leeren, which the test dialogs treat as a cancel.
  AnmerkungenEinlesen(a, hue, 100, ordner, k.D, [&] { ++aufbauten; });
  // The cancelled heading step does not call back, hence 2 and not 3.
  EXPECT_EQ(aufbauten, 2);
  EXPECT_EQ(a.NBibKomm, 1);
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Dateiname, ".ueb");

  // Eine fehlende Datei laesst das Modell, wie es ist.
  k.D.Leeren();
  k.D.Dateien = {DateiAuswahl{ordner + "/nicht.kom", 1}};
  AnmerkungenEinlesen(a, hue, 100, ordner, k.D, [] {});
  EXPECT_EQ(a.NBibKomm, 1);
  ASSERT_EQ(k.D.Meldungen.size(), 1u);
  EXPECT_EQ(k.D.Meldungen[0].Art, MeldungsArt::Fehler);
}

// "Kommentar einlesen" mit einer Wahl: ".ueb" und ".hue" gleichen Namens daneben werden ohne
// Dialog gelesen; fehlt eine, fragt ihr Dialog wie bisher.
TEST(Anmerkungen, EinlesenNimmtUeberschriftenDaneben) {
  Kapitelkorpus k;
  const std::string ordner = k.Z.Projektordner();
  std::filesystem::create_directories(ordner);
  ZeilenSchreiben(ordner + "/a.kom", Datensatz("2", {"eins"}));
  ZeilenSchreiben(ordner + "/a.ueb", Datensatz("3", {"Titel"}));
  ZeilenSchreiben(ordner + "/a.hue", {"Haupt"});
  Anmerkungen a;
  std::string hue = "vorher";
  int aufbauten = 0;
  // One answer is enough here: a second dialog would find none and count as cancelled, and its
  // file would not be read.
  k.D.Dateien = {DateiAuswahl{ordner + "/a.kom", 1}};
  EinleseErgebnis e = AnmerkungenEinlesen(a, hue, LetzterListenIndex(k.Z.Bibel), ordner, k.D, [&] { ++aufbauten; });
  EXPECT_EQ(k.D.Aufrufe.size(), 1u);
  EXPECT_TRUE(e.KommGelesen && e.UebGelesen && e.HueGelesen);
  EXPECT_EQ(a.NBibUe, 1);
  EXPECT_EQ(hue, "Haupt");
  EXPECT_EQ(aufbauten, 3);
  EXPECT_EQ(e.Dateien, (Anmerkungsdateien{ordner + "/a.kom", ordner + "/a.ueb", ordner + "/a.hue"}));
  EXPECT_TRUE(k.D.Meldungen.empty());

  // Nur die Hauptueberschrift liegt daneben: der Ueberschriftendialog kommt (Abbruch).
  std::filesystem::remove(ordner + "/a.ueb");
  k.D.Leeren();
  // a.hue still lies beside the comment file and is read without a dialog, so two answers suffice.
  // The cancelled heading dialog does not stop the main heading after it.
  k.D.Dateien = {DateiAuswahl{ordner + "/a.kom", 1}, std::nullopt};
  e = AnmerkungenEinlesen(a, hue, LetzterListenIndex(k.Z.Bibel), ordner, k.D, [] {});
  ASSERT_EQ(k.D.Aufrufe.size(), 2u);
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Titel, "Überschriftdateien öffnen");
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Dateiname, ordner + "/a.ueb");
  EXPECT_TRUE(e.KommGelesen && !e.UebGelesen && e.HueGelesen);
}

// Die Dateien eines Projekts: gemerkt in der Einstellungsdatei, beim Start ohne Dialog gelesen.
TEST(Anmerkungen, DateienMerkenUndWiederLesen) {
  Kapitelkorpus k;
  const std::string ordner = k.Z.Projektordner();
  std::filesystem::create_directories(ordner);
  ZeilenSchreiben(ordner + "/a.kom", Datensatz("2", {"eins"}));
  ZeilenSchreiben(ordner + "/a.hue", {"Haupt"});
  Einstellungen ini;
  // a.ueb was never created. Remembering stores the path without looking for the file; the gap
  // shows up when reading again.
  AnmerkungsdateienMerken(ini, ordner, {ordner + "/a.kom", ordner + "/a.ueb", ""});
  AnmerkungsdateienMerken(ini, ordner, {"", "", ordner + "/a.hue"});  // leere Pfade bleiben, wie sie waren
  AnmerkungsdateienMerken(ini, "/anderes", {"/anderes/x.kom", "", ""});
  AnmerkungsdateienMerken(ini, "/mit=gleich", {"/y.kom", "", ""});  // wuerde die Datei zerbrechen
  const Anmerkungsdateien gemerkt = GemerkteAnmerkungsdateien(ini, ordner);
  // The second call added the main heading and left the two other paths alone, so the entry is the
  // sum of both calls.
  EXPECT_EQ(gemerkt, (Anmerkungsdateien{ordner + "/a.kom", ordner + "/a.ueb", ordner + "/a.hue"}));
  EXPECT_EQ(GemerkteAnmerkungsdateien(ini, "/anderes").Kom, "/anderes/x.kom");
  // The folder with "=" was not stored at all, and it answers just like a folder that was never
  // remembered.
  EXPECT_TRUE(GemerkteAnmerkungsdateien(ini, "/mit=gleich").Leer());
  EXPECT_TRUE(GemerkteAnmerkungsdateien(ini, "/nie").Leer());

  Anmerkungen a;
  std::string hue = "@", info;
  // Takes no dialog object: what was read and what failed comes back in info, so starting a
  // project is not interrupted by questions or messages.
  const EinleseErgebnis e = AnmerkungsdateienWiederLesen(gemerkt, LetzterListenIndex(k.Z.Bibel), a, hue, info);
  EXPECT_TRUE(e.KommGelesen && !e.UebGelesen && e.HueGelesen);
  EXPECT_EQ(a.NBibKomm, 1);
  EXPECT_EQ(hue, "Haupt");
  // Reading the remembered files is not an edit, so the comments do not count as unsaved
  // afterwards.
  EXPECT_FALSE(a.KommGeaendert);
  // Names appear without their folder, first those that were read, then those that failed. One
  // missing file does not keep the others from being read.
  EXPECT_EQ(info, "Kommentare und Überschriften des Projekts wieder eingelesen: a.kom, a.hue; "
                  "nicht lesbar oder fehlerhaft: a.ueb");
  EXPECT_TRUE(k.D.Meldungen.empty());
}

}  // namespace

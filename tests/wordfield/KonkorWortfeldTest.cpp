// Fenstertests fuer Wortliste, Teilwortfeldliste und Wortfeld: Knoepfe per Objektname klicken,
// Meldungen ueber die gescripteten Dialoge pruefen.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "fixtures/Testbibel.h"
#include "app/Steuerelemente.h"
#include "support/Fensterlauf.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortliste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Liste = std::vector<std::string>;

namespace {


// Drives the main window by object name and checks how words move from the Bible's word list into
// the Teilwortfeldliste and on into the Wortfeld. Each test builds its own Lauf, which writes a
// small test Bible, starts the program on it and clears the dialogs recorded so far. Buttons are
// then clicked, and list entries, count labels, messages and the load log are compared. File
// dialogs take their answers from a queue that must be filled before the click; with an empty
// queue the dialog counts as cancelled.
Liste Sortiert(Liste l) {
  WoerterbuchSortieren(l);
  return l;
}

// Testbibel mit eigenen Wortlisten (geladener Modus: Dateireihenfolge, Doppelte bleiben) und
// drei eigenen Versen am Anfang.
Bibeldateien Dateien() {
  // The words are chosen for the searches below: "Liebe", "blieb" and "geliebt" contain "lieb"
  // while "Leib" does not, "Gott" and "gott" differ only in case, and "Liebe" stands twice.
  // Changing a word or its count shifts expected numbers and list indexes in several tests.
  Bibeldateien d = TestbibelDateien();
  auto& o = d["Originaltext.txt"];
  o[0] = "Gen 1,1 Im Anfang war die Liebe.";
  o[1] = "Gen 1,2 Er blieb und liebte, geliebt vom Leib";
  o[2] = "Gen 1,3 Gott ist gut, Heil und Heiland.";
  // The first line is an information line, not a word. Loading at the start skips it and gives 8
  // words; reading the same file through "Wortliste einlesen" keeps it and gives 9.
  d["Wortliste.txt"] = {"Wortliste zum Test", "Liebe", "blieb", "geliebt", "Leib", "Gott", "gott", "Heil", "Liebe"};
  d["GrWortliste.txt"] = {"Hauptwörter zum Test", "Liebe", "Leib", "Gott", "Heil"};
  return d;
}

// Ein Programmlauf mit geladener Testbibel im Ordner "Bibeltext" des Programmverzeichnisses.
class Lauf : public Fensterlauf {
 public:
  // The files must be on disk before Starten, because the program reads them while starting.
  // Leeren comes last, so that the tests count only messages and dialog calls they cause
  // themselves.
  explicit Lauf(const Bibeldateien& dateien = Dateien(), const Liste& suchwoerter = {}) {
    TestbibelSchreiben(ordner / "Bibeltext", dateien);
    if (!suchwoerter.empty()) ZeilenSchreiben(ordner / "Suchwoerter.txt", suchwoerter);
    Starten();
    dialoge.Leeren();
  }
  std::string Text(const char* label) { return S(Finde<QLabel>(label)->text()); }
  // Sets the edit text directly, without focus or key events, so the search history is not touched
  // as it would be on leaving the box.
  void Suchtext(const std::string& t) { K()->SuchBox->setEditText(Q(t)); }
  Liste Eintraege(const char* liste) { return Finde<Listenfeld>(liste)->Eintraege(); }
  // Drops the old selection first, so that afterwards exactly the given rows are selected. The
  // indexes count from 0 in the displayed order, which is sorted and differs from the order in the
  // file.
  void Auswaehlen(const char* liste, std::initializer_list<int> indizes) {
    Listenfeld* l = Finde<Listenfeld>(liste);
    l->clearSelection();
    for (int i : indizes) l->Auswaehlen(i, true);
  }
  void Haken(const char* name, bool an) { Finde<QCheckBox>(name)->setChecked(an); }

};

}  // namespace

// Guards wording, hints and placement of the buttons as well as the state right after the start.
// Texts are compared literally, including the runs of spaces in some labels, so a change of
// wording in the window needs the same change here.
TEST(KonkorWortfeld, KnoepfeBeschriftungenUndHinweise) {
  Lauf l;
  struct Knopf {
    const char* name;
    const char* text;
    const char* hinweis;  // nullptr: keiner vorgeschrieben
  };
  const Knopf knoepfe[] = {
      {"OderBtn", "oder", "Fügt die über \"Suchtext eingeben\" gefundenen Wörter zusätzlich ein. (Logisches ODER)"},
      {"UndBtn", "und",
       "Belässt nur solche Wörter, die auch der in \"Suchtext eingeben\" vorgegebenen Bedingung genügen. "
       "(Logisches UND)"},
      {"NichtBtn", "nicht",
       "Belässt nur solche Wörter, die der durch \"Suchtext eingeben\" gegebenen Bedingung nicht gehorchen. "
       "(Logisches UND NICHT)"},
      {"NeuBtn", "Neu", "Löscht die alte Wortliste und fügt alle passenden aus \"Suchtext eingeben\" ein."},
      {"TextEinf", "V", "Übernimmt den Text aus \"Suchtext eingeben\" in die Teilwortfeldliste"},
      {"NurHWBtn", "Nur Hauptwörter", "Belässt nur Wörter, die auch in der Wortliste für Hauptwörter stehen."},
      {"AlleX", "X", "Löscht alle Einträge der Teilwortfeldliste"},
      {"AuswX", "A X", "Löscht alle ausgewählten Einträge der Teilwortfeldliste"},
      {"NichtAuswX", "NAX", "Löscht alle nicht ausgewählten Einträge der Teilwortfeldliste"},
      {"WLHinein", "--->", nullptr},
      {"WLSelHinein", "A-->", nullptr},
      {"NeuHinein", "Neu ->", nullptr},
      {"Hinein", "--->", nullptr},
      {"Heraus", "X", nullptr},
      {"WFAuswLBtn", "Ax", nullptr},
      {"WLAllesWeg", "X!", nullptr},
      {"WLZurueck", "<---", nullptr},
      {"WLErz", "Wortliste erzeugen", nullptr},
      {"WLErz2", "Wortliste erzeugen", nullptr},
      {"WLEinl", "Wortliste einlesen", nullptr},
      {"WLEinl2", "Wortliste einlesen", nullptr},
      {"WLSp", "Wortliste speichern", nullptr},
      {"WLSp2", "Wortliste speichern", nullptr},
  };
  for (const Knopf& k : knoepfe) {
    QPushButton* b = l.Finde<QPushButton>(k.name);
    if (!b) continue;
    EXPECT_EQ(S(b->text()), k.text) << k.name;
    // A nullptr means that no hint is prescribed; such a button may have one without failing the
    // test.
    if (k.hinweis) {
      EXPECT_EQ(S(b->toolTip()), k.hinweis) << k.name;
    }
    // Die Knoepfe der Arbeitsflaeche sind sichtbar und liegen innerhalb.
    if (b->parentWidget() == l.K()->HauptPanel) {
      // isVisibleTo asks whether the button would be visible once the window is shown, so the test
      // need not show the window. The geometry check works only for direct children of HauptPanel,
      // since geometry() is given in the coordinates of the parent.
      EXPECT_TRUE(b->isVisibleTo(l.K())) << k.name;
      EXPECT_TRUE(l.K()->HauptPanel->rect().contains(b->geometry())) << k.name;
    }
  }
  // Die erklaerenden Texte neben den Knoepfen.
  Liste texte;
  // findChildren searches recursively, so labels inside nested panels count too. The texts are
  // collected first because the labels are looked up by their wording and not by object name.
  for (QLabel* lb : l.K()->HauptPanel->findChildren<QLabel*>()) texte.push_back(S(lb->text()));
  for (const char* t : {"Gesamte Wortliste nach rechts zur weiteren Bearbeitung",
                        "Aus- gewählte Wörter    nach rechts zur weiteren Bearbeitung",
                        "Wortfeld löschen und Wörter von links nach rechts übertragen", "Begriffe von links",
                        "in die rechte Liste einfügen", "in der rechten Liste löschen",
                        "Auswahl in der rechten Liste löschen", "Die gesamte rechte Liste löschen",
                        "Gesamte rechte Liste zurück in die linke Liste"})
    EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
  // Anfangszustand: "Suchtext eingeben" ist ein Hinweis, der beim Tippen verschwindet.
  EXPECT_EQ(S(l.K()->SuchBox->currentText()), "");
  EXPECT_EQ(S(l.K()->SuchBox->lineEdit()->placeholderText()), "Suchtext eingeben");
  // The edit text is empty and the wording is only a placeholder, yet Suchtext() returns that
  // wording. Code that uses Suchtext() therefore has to treat this value as "nothing entered".
  EXPECT_EQ(l.K()->Suchtext(), "Suchtext eingeben");
  EXPECT_EQ(S(l.Finde<QLineEdit>("WFName")->text()), "WFName");
  EXPECT_EQ(l.Text("Label13"), "0 Einträge");
  EXPECT_EQ(l.Text("Label21"), "0 Einträge");
}

// Switching "Nur Hauptwörter" only changes which of the two loaded lists is displayed. Sorting
// happens for the display alone, and the last check makes sure that it does not reach the list in
// the state.
TEST(KonkorWortfeld, GeladeneListenUndNurHauptwoerter) {
  Lauf l;
  // Der Start zeigt die Wortliste sortiert, mit ihrem Doppelten.
  EXPECT_EQ(l.Eintraege("WortListBox"),
            Sortiert({"Liebe", "blieb", "geliebt", "Leib", "Gott", "gott", "Heil", "Liebe"}));
  EXPECT_EQ(l.Text("Label14"), "8 Wörter");
  l.Haken("NurHW", true);
  EXPECT_EQ(l.Eintraege("WortListBox"), Sortiert({"Liebe", "Leib", "Gott", "Heil"}));
  EXPECT_EQ(l.Text("Label14"), "4 Hauptwörter");
  l.Haken("NurHW", false);
  EXPECT_EQ(l.Text("Label14"), "8 Wörter");
  // Die Liste im Zustand bleibt in Dateireihenfolge.
  EXPECT_THAT(l.K()->Z().Bibel.Wortliste,
              ElementsAre("Liebe", "blieb", "geliebt", "Leib", "Gott", "gott", "Heil", "Liebe"));
}

TEST(KonkorWortfeld, SucheLiebeOhneBliebUndNameAutomatisch) {
  Lauf l;
  // Case is ignored at first, so "lieb" finds "Liebe", "blieb" and "geliebt". "Liebe" stands twice
  // in the word list but enters the Teilwortfeldliste once, hence 3 entries and not 4.
  l.Suchtext("lieb");
  l.Klick("NeuBtn");
  EXPECT_EQ(l.Eintraege("Teilwortfeldliste"), Sortiert({"Liebe", "blieb", "geliebt"}));
  EXPECT_EQ(l.Text("Label13"), "3 Einträge");
  l.Suchtext("blieb");
  l.Klick("NichtBtn");
  EXPECT_EQ(l.Eintraege("Teilwortfeldliste"), Sortiert({"Liebe", "geliebt"}));
  EXPECT_EQ(l.Text("Label13"), "2 Einträge");

  l.Haken("WFNameAuto", true);
  // The last search was for "blieb", but the name takes what stands in the box when "Hinein" is
  // clicked. Each click appends "_" and this text, even if no new word arrives.
  l.Suchtext("lieb");
  l.Klick("Hinein");
  l.Klick("Hinein");  // zweimal: jedes Wort einmal, der Name waechst trotzdem
  EXPECT_EQ(l.Eintraege("Wortfeldliste"), Sortiert({"Liebe", "geliebt"}));
  EXPECT_EQ(l.Text("Label21"), "2 Einträge");
  EXPECT_EQ(S(l.K()->WFName->text()), "WFName_lieb_lieb");
  // Back to the bare name, so that the next two transfers show one suffix each: first "_lieb",
  // which is still in the box, then "_heil". The Wortfeld itself is not emptied and only gains
  // "Heil".
  l.K()->WFName->setText("WFName");
  l.Klick("Hinein");
  l.Suchtext("heil");
  l.Klick("NeuBtn");
  l.Klick("Hinein");
  EXPECT_EQ(S(l.K()->WFName->text()), "WFName_lieb_heil");
  EXPECT_EQ(l.Eintraege("Wortfeldliste"), Sortiert({"Liebe", "geliebt", "Heil"}));

  // Mit "Großbuchstaben beachten" findet "lieb" nicht "Liebe"; "oder" zweimal, jedes einmal.
  l.Haken("GrKl", true);
  l.Suchtext("lieb");
  l.Klick("NeuBtn");
  l.Klick("OderBtn");
  EXPECT_EQ(l.Eintraege("Teilwortfeldliste"), Sortiert({"blieb", "geliebt"}));
  // The asterisk stands for a run of characters: "ge*t" matches "geliebt" but not "blieb", and
  // "und" keeps only what matches.
  l.Suchtext("ge*t");
  l.Klick("UndBtn");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("geliebt"));
  EXPECT_EQ(l.Text("Label13"), "1 Eintrag");

  // "Neu" mit dem Vorgabetext leert.
  l.Suchtext("Suchtext eingeben");
  l.Klick("NeuBtn");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), IsEmpty());
  EXPECT_EQ(l.Text("Label13"), "0 Einträge");
}

TEST(KonkorWortfeld, TextUebernehmenUndNurHauptwoerter) {
  Lauf l;
  l.Suchtext("gott");
  l.Klick("NeuBtn");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("Gott", "gott"));
  l.Suchtext("GOTT");
  l.Klick("TextEinf");  // gleich bis auf A-Z: nichts
  EXPECT_EQ(l.Text("Label13"), "2 Einträge");
  // The text goes in as a single entry, blank included, although no such entry is in the word
  // list; "V" does not search.
  l.Suchtext("eingeborenen Sohn");
  l.Klick("TextEinf");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("eingeborenen Sohn", "Gott", "gott"));
  EXPECT_EQ(l.Text("Label13"), "3 Einträge");
  // Geladene Hauptwortliste: ohne Beachtung der Schreibweise.
  l.Klick("NurHWBtn");
  // The loaded list of nouns holds "Gott" only, but comparison ignores case, so "gott" stays as
  // well. "eingeborenen Sohn" is in no list and goes.
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("Gott", "gott"));
  // Nach "Wortliste erzeugen" genau: "gott" ist kein Hauptwort.
  l.Klick("WLErz");
  // This flag separates the two modes: with loaded lists nouns are compared without regard to
  // case, with computed lists exactly. The click on "Wortliste erzeugen" has to come before the
  // same filter is tried again.
  ASSERT_TRUE(l.K()->WortlistenBerechnet);
  l.K()->TeilwortfeldSetzen({"Gott", "gott", "und"});
  l.Klick("NurHWBtn");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("Gott"));
  EXPECT_EQ(l.Text("Label13"), "1 Eintrag");
}

// Compares the window with a direct call of WortlisteBerechnen on the same verses, so state,
// counts, display and closing line must all come from one result. Afterwards it covers a single
// verse and verse numbers that cannot be read.
TEST(KonkorWortfeld, WortlisteErzeugen) {
  Lauf l;
  Zustand& z = l.K()->Z();
  // The fields show verse numbers from 1 to the number of verses, while WortlisteBerechnen expects
  // indexes from 0 with the last one included. The full range is therefore 0 to size - 1.
  const std::vector<std::string> text = z.Bibel.Originaltext.Kopie();
  ASSERT_EQ(S(l.K()->VersNummer->text()), "1");
  ASSERT_EQ(S(l.K()->VersNummerbis->text()), std::to_string(text.size()));
  l.Klick("WLErz2");
  const WortlistenErgebnis e = WortlisteBerechnen(text, 0, static_cast<int32_t>(text.size()) - 1);
  EXPECT_EQ(z.Bibel.Wortliste, e.Wortliste);
  EXPECT_EQ(z.Bibel.GrWortliste, e.GrWortliste);
  EXPECT_EQ(z.Bibel.AnzWoerter, static_cast<int32_t>(e.Wortliste.size()));
  EXPECT_EQ(z.Bibel.AnzGrWoerter, static_cast<int32_t>(e.GrWortliste.size()));
  EXPECT_EQ(l.Eintraege("WortListBox"), e.Wortliste);
  EXPECT_EQ(l.Text("Label14"), std::to_string(e.Wortliste.size()) + " Wörter");
  EXPECT_EQ(l.Text("SuchErgebnisse"), e.Abschluss);
  EXPECT_EQ(z.Ladeprotokoll.back(), "Wortliste berechnet aus Bibeltext " + z.Bibelverzeichnis);
  // "Leib" folgt einem Vers ohne Satzende: Hauptwort; "Gott" am Versanfang danach ebenso.
  EXPECT_NE(std::find(z.Bibel.GrWortliste.begin(), z.Bibel.GrWortliste.end(), "Gott"), z.Bibel.GrWortliste.end());

  // Mit "Nur Hauptwörter" zeigt die Liste die Hauptwoerter.
  l.Haken("NurHW", true);
  l.Klick("WLErz");
  EXPECT_EQ(l.Eintraege("WortListBox"), e.GrWortliste);
  EXPECT_EQ(l.Text("Label14"), std::to_string(e.GrWortliste.size()) + " Hauptwörter");
  l.Haken("NurHW", false);

  // Ein Vers: "Im Anfang war die Liebe."
  {
    // The blockers keep setText from emitting signals, so nothing connected to the fields reacts
    // while only one of the two has its new value. The inner block ends before the click, which
    // then runs with signals restored.
    const QSignalBlocker s1(l.K()->VersNummer), s2(l.K()->VersNummerbis);
    l.K()->VersNummer->setText("1");
    l.K()->VersNummerbis->setText("1");
  }
  l.Klick("WLErz");
  // All five words differ, so 5 words remain 5. The two nouns are "Anfang" and "Liebe"; "Im" is
  // capital only because it opens the verse.
  EXPECT_EQ(l.Eintraege("WortListBox"), Sortiert({"Im", "Anfang", "war", "die", "Liebe"}));
  EXPECT_EQ(l.Text("SuchErgebnisse"),
            "Wortliste zu Gen 1,1 bis Gen 1,1 aus 5 Wörtern mit 5 Wörtern, davon 2 Hauptwörtern");

  // Keine Zahl: Warnung, nichts aendert sich.
  const auto vorher = z.Bibel.Wortliste;
  // The log length is kept along with the list, because a rejected input must not leave a log
  // entry either.
  const size_t protokoll = z.Ladeprotokoll.size();
  struct Fall {
    const char* von;
    const char* bis;
    const char* meldung;
  };
  // The position counts from 1 and names the first character that does not fit: in "12a" it is 3,
  // in an empty field 1. The word "bis" in the message tells the second field from the first.
  const Fall faelle[] = {
      {"12a", "3", "Fehler an Position: 3"},
      {"", "3", "Fehler an Position: 1"},
      {"1", "x", "Fehler an Position bis: 1"},
  };
  for (const Fall& f : faelle) {
    {
      const QSignalBlocker s1(l.K()->VersNummer), s2(l.K()->VersNummerbis);
      l.K()->VersNummer->setText(f.von);
      l.K()->VersNummerbis->setText(f.bis);
    }
    // Cleared in each round, so that exactly one message per case can be demanded.
    l.dialoge.Leeren();
    l.Klick("WLErz");
    ASSERT_EQ(l.dialoge.Meldungen.size(), 1u);
    EXPECT_EQ(l.dialoge.Meldungen[0].Art, MeldungsArt::Warnung);
    EXPECT_EQ(l.dialoge.Meldungen[0].Text, f.meldung);
  }
  EXPECT_EQ(z.Bibel.Wortliste, vorher);
  EXPECT_EQ(z.Ladeprotokoll.size(), protokoll);
  // The five words of the single verse are still displayed, so the failed runs have not touched
  // the list box.
  EXPECT_EQ(l.Eintraege("WortListBox").size(), 5u);
}

// Walks through one cancelled, several successful and one failed reading. "Nur Hauptwörter"
// decides which of the two lists is replaced, and whether the lists were loaded or computed
// decides if the words are kept as they stand in the file.
TEST(KonkorWortfeld, WortlisteEinlesen) {
  Lauf l;
  Zustand& z = l.K()->Z();
  // Abbruch
  l.Klick("WLEinl");
  ASSERT_EQ(l.dialoge.Aufrufe.size(), 1u);
  EXPECT_EQ(l.dialoge.Aufrufe[0].Art, "oeffnen");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Startordner, z.Bibelverzeichnis);
  // No filter is set, so files with other endings can be chosen too.
  EXPECT_TRUE(l.dialoge.Aufrufe[0].Dialog.Filter.empty());
  EXPECT_EQ(l.dialoge.LetzterText(), "Es wurde keine Wortliste eingelesen.");

  // Die Wortliste.txt des Bibelverzeichnisses: die Informationszeile wird ein Eintrag.
  const std::string wl = PfadVerbinden(z.Bibelverzeichnis, "Wortliste.txt");
  l.dialoge.Dateien.push_back(DateiAuswahl{wl, 1});
  l.Klick("WLEinl2");
  EXPECT_EQ(z.Bibel.Wortliste.size(), 9u);
  EXPECT_EQ(z.Bibel.Wortliste[0], "Wortliste zum Test");
  EXPECT_EQ(z.Bibel.AnzWoerter, 9);
  EXPECT_EQ(z.Bibel.Wortlistendatei, wl);
  EXPECT_EQ(l.Text("Label14"), "9 Wörter");
  EXPECT_EQ(z.Ladeprotokoll.back(), "Wortliste aus " + wl);
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Bestaetigung);
  EXPECT_EQ(l.dialoge.LetzterText(), "Die Wortliste der Bibel wurde von " + wl + " eingelesen.");

  // Mit "Nur Hauptwörter" nur die Hauptwortliste; die andere bleibt.
  const std::string datei = l.ordner / "hw.txt";
  // Unsorted and with a double on purpose: only such a file shows the difference between the two
  // modes. Loaded mode keeps Zion, Abend, Zion in the state and sorts just the display; computed
  // mode stores Abend, Zion.
  ASSERT_TRUE(ZeilenSchreiben(datei, {"Zion", "Abend", "Zion"}));
  l.Haken("NurHW", true);
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("WLEinl");
  EXPECT_THAT(z.Bibel.GrWortliste, ElementsAre("Zion", "Abend", "Zion"));  // geladener Modus
  EXPECT_EQ(z.Bibel.GrWortlistendatei, datei);
  EXPECT_EQ(l.Eintraege("WortListBox"), Liste({"Abend", "Zion", "Zion"}));
  EXPECT_EQ(l.Text("Label14"), "3 Hauptwörter");
  EXPECT_EQ(z.Ladeprotokoll.back(), "Wortliste für Hauptwörter aus " + datei);
  EXPECT_EQ(l.dialoge.LetzterText(), "Die Wortliste für Hauptwörter der Bibel wurde von " + datei + " eingelesen.");
  l.Haken("NurHW", false);
  // Still 9 from the reading before, which proves that the file with nouns replaced only the other
  // list.
  EXPECT_EQ(l.Text("Label14"), "9 Wörter");

  // Im berechneten Modus faellt das Doppelte weg.
  l.Klick("WLErz");
  l.Haken("NurHW", true);
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("WLEinl");
  EXPECT_THAT(z.Bibel.GrWortliste, ElementsAre("Abend", "Zion"));
  EXPECT_EQ(l.Text("Label14"), "2 Hauptwörter");

  // Nicht lesbar (ein Ordner): Liste leer, Anzeige und Anzahl bleiben.
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner.Pfad(), 1});
  l.Klick("WLEinl");
  EXPECT_THAT(z.Bibel.GrWortliste, IsEmpty());
  EXPECT_EQ(z.Bibel.AnzGrWoerter, 2);
  EXPECT_EQ(l.Text("Label14"), "2 Hauptwörter");
  EXPECT_EQ(l.Eintraege("WortListBox").size(), 2u);
  EXPECT_EQ(z.Ladeprotokoll.back(), "Fehlschlag: Kein Einlesen der Wortliste aus " + l.ordner.Pfad());
  EXPECT_EQ(l.dialoge.LetzterText(),
            "Die Wortliste der Bibel konnte von " + l.ordner.Pfad() + " nicht eingelesen werden.");
}

TEST(KonkorWortfeld, UngewoehnlicheWortlistendateiWirdGezeigt) {
  Lauf l;
  // Four lines ended by a lone CR, three of them with bytes that are not valid UTF-8: a lead byte
  // without its successor, two bytes that never occur in UTF-8, and a sequence cut short. With the
  // 200000 lines ended by LF this makes 200004 entries; none may be dropped.
  std::string inhalt = "b\xC3\rx\xFF\xFEy\r\xE2\x82\rgut\r";
  for (int i = 0; i < 200000; ++i) inhalt += "W" + std::to_string(i) + "\n";
  const std::string datei = l.ordner / "gross.txt";
  ASSERT_TRUE(DateiSchreiben(datei, inhalt));
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("WLEinl");
  EXPECT_EQ(l.Text("Label14"), "200004 Wörter");
  EXPECT_EQ(l.Finde<Listenfeld>("WortListBox")->Anzahl(), 200004);
  // Die Liste laesst sich weiter bearbeiten.
  l.Suchtext("w1999?9");
  l.Klick("NeuBtn");
  EXPECT_EQ(l.Text("Label13"), "10 Einträge");  // W199909, W199919, ..., W199999
}

// Saves what the list box shows, not the list in the state. The checks cover a cancelled dialog, a
// round trip through a file and a path that cannot be written.
TEST(KonkorWortfeld, WortlisteSpeichern) {
  Lauf l;
  Zustand& z = l.K()->Z();
  l.Klick("WLSp2");
  ASSERT_EQ(l.dialoge.Aufrufe.size(), 1u);
  EXPECT_EQ(l.dialoge.Aufrufe[0].Art, "speichern");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Titel, "Inhalt der ListBox \"Wortliste der Bibel\" speichern");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Startordner, z.Bibelverzeichnis);
  EXPECT_TRUE(l.dialoge.Aufrufe[0].Dialog.Standarderweiterung.empty());
  EXPECT_EQ(l.dialoge.LetzterText(), "Die Wortliste aus \"Wortliste der Bibel\" wurde nicht gespeichert.");
  EXPECT_EQ(z.Ladeprotokoll.back(), "Fehlschlag, \"Wortliste der Bibel\" zu speichern");

  // Speichern (die Hauptwoerter, weil sie gezeigt werden) und wieder einlesen.
  l.Haken("NurHW", true);
  const Liste gezeigt = l.Eintraege("WortListBox");
  // Without an ending, and the file is read back under exactly this name, so none is appended.
  const std::string datei = l.ordner / "liste";
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("WLSp");
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(datei, inhalt));
  // The order is the sorted one of the display; the source file had Liebe, Leib, Gott, Heil. Lines
  // end in CR LF and there is no information line, which is why reading the file back gives the
  // same four entries.
  EXPECT_EQ(inhalt, "Gott\r\nHeil\r\nLeib\r\nLiebe\r\n");
  EXPECT_EQ(l.dialoge.LetzterText(), "Die Wortliste aus \"Wortliste der Bibel\" wurde gespeichert: \r" + datei +
                                         "\rBei Bedarf muss die zweite Liste ebenfalls gespeichert werden.\r"
                                         "Dies erfolgt nicht automatisch.");
  EXPECT_EQ(z.Ladeprotokoll.back(), "WortListBox gespeichert unter " + datei);
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("WLEinl");
  EXPECT_EQ(l.Eintraege("WortListBox"), gezeigt);

  // Nicht schreibbar
  const std::string falsch = l.ordner / "fehlt/liste.txt";
  l.dialoge.Dateien.push_back(DateiAuswahl{falsch, 1});
  l.Klick("WLSp");
  EXPECT_EQ(l.dialoge.LetzterText(),
            "Die Wortliste aus \"Wortliste der Bibel\" konnte nicht gespeichert werden.\r Versuch mit Datei " + falsch);
  EXPECT_EQ(z.Ladeprotokoll.back(), "Fehlschlag, \"Wortliste der Bibel\" zu speichern unter" + falsch);
}

// Goes through the transfer and delete buttons in one run, so later steps build on the lists left
// by earlier ones. WortfeldSetzen and TeilwortfeldSetzen create a known starting point where a
// step needs one.
TEST(KonkorWortfeld, Uebertragungen) {
  Lauf l;
  // "--->" links: alles (mit dem Doppelten der geladenen Liste).
  l.Klick("WLHinein");
  EXPECT_EQ(l.Eintraege("Teilwortfeldliste"), l.Eintraege("WortListBox"));
  EXPECT_EQ(l.Text("Label13"), "8 Einträge");
  l.Klick("AlleX");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), IsEmpty());
  EXPECT_EQ(l.Text("Label13"), "0 Einträge");

  // "A-->": nur die Auswahl, ohne Doppelte.
  const Liste wl = l.Eintraege("WortListBox");  // blieb geliebt Gott gott Heil Leib Liebe Liebe
  // Row 0 is "blieb", rows 6 and 7 are both "Liebe". Three selected rows and two clicks still give
  // two entries, unlike "--->", which copies the double.
  l.Auswaehlen("WortListBox", {0, 6, 7});
  l.Klick("WLSelHinein");
  l.Klick("WLSelHinein");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("blieb", "Liebe"));

  // "Neu ->" mit leerer Teilwortfeldliste leert das Wortfeld.
  l.K()->WortfeldSetzen({"alt"});
  l.Klick("AlleX");
  l.Klick("NeuHinein");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), IsEmpty());
  EXPECT_EQ(l.Text("Label21"), "0 Einträge");

  // Auswahl loeschen und Nicht-Auswahl loeschen
  l.K()->TeilwortfeldSetzen({"a", "b", "c", "d"});
  l.Auswaehlen("Teilwortfeldliste", {1, 2});
  l.Klick("AuswX");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("a", "d"));
  // Only "a" and "d" are left, so index 1 now means "d".
  l.Auswaehlen("Teilwortfeldliste", {1});
  l.Klick("NichtAuswX");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("d"));
  EXPECT_EQ(l.Text("Label13"), "1 Eintrag");

  // "Neu ->" ersetzt das Wortfeld
  l.K()->WortfeldSetzen({"x", "y"});
  l.Klick("NeuHinein");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), ElementsAre("d"));
  EXPECT_EQ(l.Text("Label21"), "1 Eintrag");

  // "X" rechts mit und ohne Beachtung der Schreibweise
  l.K()->WortfeldSetzen({"Gott", "gott", "Herr"});
  l.K()->TeilwortfeldSetzen({"GOTT"});
  // With case respected "GOTT" equals neither entry and nothing is removed; without it both "Gott"
  // and "gott" go.
  l.Haken("GrKl", true);
  l.Klick("Heraus");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), ElementsAre("Gott", "gott", "Herr"));
  l.Haken("GrKl", false);
  l.Klick("Heraus");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), ElementsAre("Herr"));
  EXPECT_EQ(l.Text("Label21"), "1 Eintrag");

  // "<---": das Wortfeld bleibt, die Teilwortfeldliste bekommt seine Woerter ohne Doppelte.
  l.K()->WortfeldSetzen({"Gott", "Herr"});
  // "Herr" is in both lists and must appear once afterwards; "Vater" shows that the old entries
  // are kept.
  l.K()->TeilwortfeldSetzen({"Herr", "Vater"});
  l.Klick("WLZurueck");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), ElementsAre("Gott", "Herr"));
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("Gott", "Herr", "Vater"));
  EXPECT_EQ(l.Text("Label13"), "3 Einträge");

  // "Ax" und "X!"
  l.Auswaehlen("Wortfeldliste", {0});
  l.Klick("WFAuswLBtn");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), ElementsAre("Herr"));
  l.Klick("WLAllesWeg");
  EXPECT_THAT(l.Eintraege("Wortfeldliste"), IsEmpty());
  EXPECT_EQ(l.Text("Label21"), "0 Einträge");

  // "--->" links mit leerer Wortliste aendert nichts.
  l.K()->Z().Bibel.Wortliste.clear();
  // The state was cleared directly, so the list box has to be refreshed before the click. Unlike
  // "Neu ->", an empty source leaves the target as it is here.
  l.K()->WortlisteAnzeigen();
  l.Klick("WLHinein");
  EXPECT_THAT(l.Eintraege("Teilwortfeldliste"), ElementsAre("Gott", "Herr", "Vater"));
}

TEST(KonkorWortfeld, SuchverlaufBeimVerlassen) {
  // The two words are written to Suchwoerter.txt before the start and fill the drop-down list in
  // file order.
  Lauf l(Dateien(), {"heil", "lieb"});
  QComboBox* box = l.K()->SuchBox;
  // Der Verlauf von der Platte aendert den Vorgabetext nicht.
  EXPECT_EQ(S(box->currentText()), "");
  EXPECT_EQ(l.K()->Suchtext(), "Suchtext eingeben");
  ASSERT_EQ(box->count(), 2);

  // Den Fokus wirklich wechseln: das Fenster muss dafuer aktiv sein.
  l.K()->show();
  l.K()->activateWindow();
  // Without an active window Qt delivers no focus change, and the steps below that rely on leaving
  // the box would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(l.K()));
  // Hineinklicken und tippen: der Hinweis steht nicht im Text ("Suchtext eilovngeben").
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
  QTest::keyClicks(box->lineEdit(), "lov");
  EXPECT_EQ(S(box->currentText()), "lov");
  box->setFocus(Qt::OtherFocusReason);
  box->setEditText("lieb");
  // Moving the focus away makes the box take its text into the history. "lieb" is already there,
  // so it moves to the front and the count stays 2; the overwritten "lov" leaves no trace.
  l.Finde<QLineEdit>("WFName")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(S(box->itemText(0)), "lieb");
  EXPECT_EQ(S(box->itemText(1)), "heil");
  EXPECT_EQ(S(box->currentText()), "lieb");

  // Der Vorgabetext kommt nicht in den Verlauf.
  box->setEditText("Suchtext eingeben");
  // Called directly from here on, which tests the same step without depending on the focus.
  l.K()->SuchBoxExit();
  EXPECT_EQ(box->count(), 2);
  EXPECT_EQ(S(box->currentText()), "Suchtext eingeben");
  box->setEditText("Gnade");
  l.K()->SuchBoxExit();
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(S(box->itemText(0)), "Gnade");
  EXPECT_EQ(S(box->currentText()), "Gnade");

  // "Ende" schreibt den Verlauf.
  l.Klick("EndeBtnA");
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(l.ordner / "Suchwoerter.txt", inhalt));
  EXPECT_EQ(inhalt, "Gnade\r\nlieb\r\nheil\r\n");
}

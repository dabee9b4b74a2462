// Fenstertests: Suchknoepfe, Ergebnisliste und Sprung ins Kapitelfenster, Direkteinstieg,
// Speichern und Einlesen auf "Sonstiges", Historie.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Einstellungen.h"
#include "app/Listenfeld.h"
#include "chapter/Bibelkapitel.h"
#include "fixtures/Testbibel.h"
#include "app/Steuerelemente.h"
#include "support/Fensterlauf.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;



// Ein Programmlauf mit der Testbibel (17 Verse; ab Vers 2 eines Kapitels steht "Wort" im Text).
class Lauf : public Fensterlauf {
 public:
  // Clears what the scripted dialogs recorded during the start, so that a test can compare the
  // complete list of messages with its own clicks alone.
  Lauf() {
    MitTestbibelStarten(TestbibelDateien());
    dialoge.Leeren();
  }
  std::string Text(const char* name) { return S(Finde<QLabel>(name)->text()); }
  void Wortfeld(const L& woerter) { K()->WortfeldSetzen(woerter); }
  // Returns a reference to the live entries of the list, so each call after a click sees the new
  // content; a copy is needed to compare old with new.
  const L& Ergebnis() { return K()->SuchErgeb->Eintraege(); }

};

}  // namespace

TEST(SucheFenster, KnoepfeBeschriftungenUndVorgaben) {
  Lauf l;
  const std::pair<const char*, const char*> knoepfe[] = {
      {"NeuBibelstellenSuch", "Neu ->"}, {"BibelstellenSuch", "--->"}, {"BibelstellenUnd", "Und"},
      {"BibelstellenEliminieren", "-"},  {"ErgebLLoe", "X!"},         {"ErgSpBtn", "Speichern"},
      {"ErgEinlesBtn", "Einlesen"},      {"SpWF", "Speichern"},       {"EinlesWF", "Einlesen"},
      {"SprungBT", "-->"}};
  for (const auto& [name, text] : knoepfe) EXPECT_EQ(S(l.Finde<QPushButton>(name)->text()), text) << name;
  const std::pair<const char*, const char*> labels[] = {
      {"LabelNeuBibelstellenSuch", "Bibelstellen löschen und neue Suche zum Wortfeld beginnen"},
      {"LabelBibelstellenSuch", "Bibelstellen zum Wortfeld suchen oder hinzufügen: ODER"},
      {"LabelBibelstellenUnd", "Nur die Bibelstellen stehenlassen, in denen auch noch das linke Wortfeld vorkommt"},
      {"LabelBibelstellenEliminieren", "Bibelstellen zum Wortfeld aus der Liste eliminieren"},
      {"LabelErgebLLoe", "Alle Bibelverse löschen"},
      {"LabelWFragChB", "fragmente suchen"},
      {"LabelAnzSp", "Anzahl der Spalten"},
      {"LabelDirekteinstieg", "unterstützt Gliederung und\nKommentierung des Bibeltextes\n(max ein Buch der Bibel)"},
      {"Label26", "0 Einträge"}};
  for (const auto& [name, text] : labels) EXPECT_EQ(l.Text(name), text) << name;
  // Die Knoepfe stehen in der Luecke zwischen Wortfeld und Ergebnisliste.
  for (const char* name : {"NeuBibelstellenSuch", "BibelstellenSuch", "BibelstellenUnd", "BibelstellenEliminieren", "ErgebLLoe"}) {
    const QRect r = l.Finde<QPushButton>(name)->geometry();
    EXPECT_GE(r.left(), 790);
    EXPECT_LE(r.right(), 874);
  }
  EXPECT_EQ(S(l.Finde<QCheckBox>("WFragChB")->text()), "Wort-");
  EXPECT_EQ(S(l.Finde<QGroupBox>("SpErgebVL")->title()), "Speichern des Ergebnisses (Versliste)");
  EXPECT_EQ(S(l.Finde<QGroupBox>("SpWortfeldGB")->title()), "Speichern des Wortfeldes");
  EXPECT_EQ(S(l.Finde<QGroupBox>("FormatGruppe")->title()), "Format");
  EXPECT_TRUE(l.Finde<QRadioButton>("ErgAnsi")->isChecked());
  EXPECT_TRUE(l.Finde<QRadioButton>("AnsiDr")->isChecked());
  EXPECT_EQ(S(l.Finde<QRadioButton>("ErgHtml")->toolTip()),
            "HTML-Text kann nicht wieder sinnvoll in die Ergebnisliste eingelesen werden");
  EXPECT_EQ(S(l.Finde<QCheckBox>("MehrSpaltigChB")->toolTip()),
            "Achtung: Nur einspaltiger Text kann sinnvoll wieder in die Ergebnisliste eingelesen werden");
  EXPECT_EQ(S(l.Finde<QLineEdit>("AnzSp")->text()), "1");
  // Beide Formatgruppen waehlen unabhaengig voneinander.
  l.Finde<QRadioButton>("Utf8Dr")->setChecked(true);
  // Qt makes radio buttons with the same parent exclude each other. ErgAnsi stays checked only
  // because the two groups have separate parents or button groups.
  EXPECT_TRUE(l.Finde<QRadioButton>("ErgAnsi")->isChecked());
}

TEST(SucheFenster, SuchenZaehlenUndHistorie) {
  Lauf l;
  l.Wortfeld({"Wort"});
  l.Klick("NeuBibelstellenSuch");
  EXPECT_EQ(l.Text("Label26"), "10 Einträge");
  EXPECT_EQ(l.Text("SuchErgebnisse"), "Neue Suchergebnisse zum Wortfeld:   10 bisher insgesamt 10 Vorkommen aus 17 Versen");
  ASSERT_GE(l.Ergebnis().size(), 2u);
  EXPECT_EQ(l.Ergebnis()[0], "1Mo 1,2 (1) 00000001");
  EXPECT_EQ(l.Ergebnis()[1], "Vers 2 im Kapitel 1 steht hier Wort");
  // This search adds to the list without merging duplicates, so the same ten verses appear twice
  // and the count rises to 20.
  l.Klick("BibelstellenSuch");
  EXPECT_EQ(l.Text("Label26"), "20 Einträge");
  // Ten finds of two lines each fill the entries 0 to 19. Entry 20 is therefore the head line of
  // the eleventh find, which is verse 1 again with a running number that carries on.
  EXPECT_EQ(l.Ergebnis()[20], "1Mo 1,2 (11) 00000001");

  // Die erste NICHT- oder UND-Suche mit ganzen Woertern baut den Wortindex.
  EXPECT_FALSE(l.Z().Bibel.Index);
  l.Wortfeld({"Kapitel"});
  l.Klick("BibelstellenEliminieren");
  EXPECT_TRUE(l.Z().Bibel.Index);
  EXPECT_EQ(l.Text("Label26"), "0 Einträge");
  // The 20 at the end counts the finds that were examined, not the 17 verses of the Bible:
  // eliminating works on the existing list.
  EXPECT_EQ(l.Text("SuchErgebnisse"), "Neue Suchergebnisse zum Wortfeld: 20 bisher, aber insgesamt 0 Vorkommen aus 20 Versen");
  EXPECT_TRUE(l.Ergebnis().empty());
  EXPECT_EQ(l.Z().HistorieAnzahl, 3);

  // Fragmente ohne Gross-/Kleinschreibung finden "wort" in "Wort", mit ihr nicht.
  l.Wortfeld({"wort"});
  l.Finde<QCheckBox>("WFragChB")->setChecked(true);
  l.Klick("NeuBibelstellenSuch");
  EXPECT_EQ(l.Text("Label26"), "10 Einträge");
  // A new search drops the three earlier steps and starts the history again with itself as the
  // first.
  EXPECT_EQ(l.Z().HistorieAnzahl, 1);
  l.Finde<QCheckBox>("GrKl")->setChecked(true);
  l.Klick("NeuBibelstellenSuch");
  EXPECT_EQ(l.Text("Label26"), "0 Einträge");

  l.Klick("ErgebLLoe");
  EXPECT_EQ(l.Z().HistorieAnzahl, 0);
  l.Klick("HistWFsp");
  EXPECT_EQ(l.dialoge.Texte(), L{"Es liegt keine Historie vor."});
  EXPECT_TRUE(l.dialoge.Aufrufe.empty());

  l.Finde<QCheckBox>("WFragChB")->setChecked(false);
  l.Wortfeld({"Wort", "hier"});
  l.Klick("BibelstellenSuch");
  l.Wortfeld({"Kapitel"});
  l.Klick("BibelstellenUnd");
  const std::string datei = l.ordner / "historie.txt";
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("HistWFsp");
  // The history has one column per search step: the second line names the operation, the lines
  // below hold the words in sorted order, so "hier" comes before "Wort" although it was set after
  // it. The step with one word is padded with an empty field, which keeps the columns aligned.
  EXPECT_EQ(Lesen(datei), "4;3\r\nODER;UND\r\nhier;Kapitel\r\nWort;\r\n");
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Titel, "Historie der Wortfelder speichern");
}

// "Und" im Umkreis: Gen 3,4 hat kein "Vers 2 ", erst Gen 3,2 zwei Verse davor.
// Der Umkreis kommt aus Tessaril.ini und geht mit "Ende" wieder hinein.
TEST(SucheFenster, UndImUmkreisGespeichertUndInDerHistorie) {
  // A missing or unreadable value gives 0, and 99 is cut to 10, the maximum of the field.
  const struct {
    const char* Eintrag;  // Zeilen im Abschnitt "Suche"
    int Umkreis;          // im Feld nach dem Start
  } faelle[] = {{"", 0}, {"[Suche]\r\nUnd-Umkreis=2\r\n", 2}, {"[Suche]\r\nUnd-Umkreis=99\r\n", 10},
                {"[Suche]\r\nUnd-Umkreis=abc\r\n", 0}};
  for (const auto& f : faelle) {
    // The value is read at program start, so each case needs a run of its own. Lauf does not fit
    // here, because its constructor starts the program without an entry for the ini file.
    Fensterlauf l;
    l.MitTestbibelStarten(TestbibelDateien(), f.Eintrag);
    EXPECT_EQ(l.Finde<QSpinBox>("Umkreis")->value(), f.Umkreis) << f.Eintrag;
  }

  Fensterlauf l;
  l.MitTestbibelStarten(TestbibelDateien());
  l.dialoge.Leeren();
  // Fragmente: "Vers 4 " steht nur in Gen 3,4.
  l.Finde<QCheckBox>("WFragChB")->setChecked(true);
  QSpinBox* umkreis = l.Finde<QSpinBox>("Umkreis");
  EXPECT_EQ(umkreis->maximum(), 10);
  // Beschriftung und Feld passen in die Knopfspalte.
  QLabel* beschriftung = l.Finde<QLabel>("LabelUmkreis");
  EXPECT_GE(beschriftung->width(), beschriftung->sizeHint().width());
  EXPECT_LE(umkreis->geometry().right(), 874);
  // The distance counts verses: from Gen 3,4 a radius of 1 reaches 3,3, which lacks the fragment,
  // and 2 reaches 3,2, which has it. The find is then kept with its head line and text line, hence
  // 2 entries. A radius of 10 still gives 2, since neighbours decide about a find but are not
  // added themselves.
  const struct {
    int Umkreis;
    size_t Zeilen;  // der Ergebnisliste nach "Und"
  } schritte[] = {{0, 0}, {1, 0}, {2, 2}, {10, 2}};
  for (const auto& s : schritte) {
    l.K()->WortfeldSetzen({"Vers 4 "});
    // "Und" shrinks the list, so each round has to rebuild the single find first.
    l.Klick("NeuBibelstellenSuch");
    ASSERT_EQ(l.K()->SuchErgeb->Eintraege().size(), 2u);
    umkreis->setValue(s.Umkreis);
    l.K()->WortfeldSetzen({"Vers 2 "});
    l.Klick("BibelstellenUnd");
    EXPECT_EQ(l.K()->SuchErgeb->Eintraege().size(), s.Zeilen) << s.Umkreis;
    if (s.Zeilen > 0) {
      // The verse that stays is the one from the first search, not the neighbour in which "Vers 2
      // " was found.
      EXPECT_EQ(l.K()->SuchErgeb->Eintraege()[0].substr(0, 7), "1Mo 3,4") << s.Umkreis;
    }
  }
  // "Und" mit Umkreis 2 schreibt "UND ±2" in die Historie, ohne Umkreis "UND".
  l.K()->WortfeldSetzen({"Vers 4 "});
  l.Klick("NeuBibelstellenSuch");
  umkreis->setValue(2);
  l.K()->WortfeldSetzen({"Vers 2 "});
  l.Klick("BibelstellenUnd");
  umkreis->setValue(0);
  l.K()->WortfeldSetzen({"Vers"});
  l.Klick("BibelstellenUnd");
  const std::string datei = l.ordner / "historie.txt";
  l.dialoge.Dateien.push_back(DateiAuswahl{datei, 1});
  l.Klick("HistWFsp");
  // The bytes C2 B1 are the UTF-8 form of ±. The literal is split before the 2 because a hex
  // escape takes in all hex digits that follow, and the 2 would become part of it. The line breaks
  // on both sides make sure that the whole line is matched.
  EXPECT_NE(Lesen(datei).find("\r\nODER;UND \xc2\xb1" "2;UND\r\n"), std::string::npos) << Lesen(datei);

  umkreis->setValue(3);
  l.K()->EndeBtnClick();
  Einstellungen e;
  e.Oeffnen(l.ordner / "Tessaril.ini");
  // Read from disk by a separate object. The default of -1 lies outside the range of the field, so
  // a missing entry cannot pass for a stored value.
  EXPECT_EQ(e.LeseZahl("Suche", "Und-Umkreis", -1), 3);
}

TEST(SucheFenster, VerkehrterBereichUndLeeresWortfeld) {
  Lauf l;
  l.Wortfeld({});
  l.Klick("BibelstellenSuch");
  EXPECT_EQ(l.Text("SuchErgebnisse"), "Informationstext");
  EXPECT_TRUE(l.dialoge.Meldungen.empty());

  l.Wortfeld({"Wort"});
  {
    // Die Felder direkt setzen, ohne dass die Bereichswahl die Reihenfolge wiederherstellt.
    const QSignalBlocker a(l.K()->VersNummer), b(l.K()->VersNummerbis);
    // Verse 6 to verse 5 is a range that ends before it starts. The blockers live only in this
    // inner block, so the fields send their signals again before the click.
    l.K()->VersNummer->setText("6");
    l.K()->VersNummerbis->setText("5");
  }
  l.Klick("BibelstellenSuch");
  EXPECT_EQ(l.dialoge.LetzterText(), "Anfang ber Auswertung ist nach dem Ende der Auswertung.\rFehler\rBereich neu einstellen.");
  EXPECT_EQ(l.Text("SuchErgebnisse"), "Suchergebnisse zum Wortfeld");
  // A search that stops at the range check leaves no step in the history.
  EXPECT_EQ(l.Z().HistorieAnzahl, 0);
  EXPECT_EQ(l.Text("Label26"), "0 Einträge");
}

TEST(SucheFenster, AuswahlOeffnetDasKapitelDesVerses) {
  Lauf l;
  l.Wortfeld({"Wort"});
  l.Klick("NeuBibelstellenSuch");
  // Dritter Fund: 1Mo 2,2 (Versindex 4); Eintraege 4 und 5 sind Kopf- und Anzeigezeile.
  ASSERT_EQ(l.Ergebnis()[4], "1Mo 2,2 (3) 00000004");
  // Entry 5 is the text line of the third find; it must lead to the same verse as its head line,
  // entry 4.
  l.K()->SuchErgeb->SetzeItemIndex(5);
  EXPECT_EQ(l.Z().BibKapVers, 4);
  EXPECT_FALSE(l.Z().Direkteinstieg);
  // Das Kapitelfenster folgt sofort (ohne aktiviert zu werden) und hat die Anfrage verbraucht.
  EXPECT_FALSE(l.Z().NeuesKapitel);
  EXPECT_EQ(Fenster().Bibeltext->Ansicht.Label1, "Genesis 2, 2");
  EXPECT_TRUE(Fenster().Bibeltext->isVisible());
  EXPECT_EQ(S(Fenster().Bibeltext->windowTitle()), "Bibeltext");
  l.K()->SuchErgeb->SetzeItemIndex(0);
  EXPECT_EQ(l.Z().BibKapVers, 1);

  // Leere Liste: Meldung.
  l.Klick("ErgebLLoe");
  // An empty list has no entry to select, so the handler is called directly to reach its message.
  l.K()->SuchErgebSelectionChange();
  EXPECT_EQ(l.dialoge.LetzterText(),
            "Subroutine SuchErgebSelectionChange\rAus einer leeren Ergebnisliste wurde eine Suche ausgelöst.");

  // Direkteinstieg: Exodus, Kapitel 2 -> Versindex 11.
  QComboBox* buch = l.Finde<QComboBox>("BuchDE");
  buch->setCurrentIndex(1);
  // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the test has to
  // emit it for the handler to run.
  Q_EMIT buch->activated(1);
  QComboBox* kap = l.Finde<QComboBox>("KapDE");
  kap->setCurrentIndex(1);
  Q_EMIT kap->activated(1);
  // Reset, so that the true below can only come from the click. Unlike a selection in the list,
  // the direct jump leaves the request open after the click, and Direkteinstieg tells the two
  // apart.
  l.Z().NeuesKapitel = false;
  l.Klick("SprungBT");
  EXPECT_EQ(l.Z().BibKapVers, 11);
  EXPECT_TRUE(l.Z().Direkteinstieg);
  EXPECT_TRUE(l.Z().NeuesKapitel);
}

TEST(SucheFenster, SpeichernUndEinlesen) {
  Lauf l;
  const std::string o = l.ordner.Pfad();
  l.Klick("ErgSpBtn");
  EXPECT_EQ(l.dialoge.Texte(), L{"Die Liste der Suchergebnisse ist leer."});

  l.Wortfeld({"Wort"});
  l.K()->WFName->setText("Wörter");
  l.Klick("NeuBibelstellenSuch");
  l.Finde<QRadioButton>("ErgUtf8")->setChecked(true);
  l.dialoge.Dateien.push_back(DateiAuswahl{o + "/verse", 3});
  l.Klick("ErgSpBtn");
  const DateiDialog& d = l.dialoge.Aufrufe.back().Dialog;
  EXPECT_EQ(d.FilterIndex, 3);
  EXPECT_EQ(d.Dateiname, "Verse zum Wortfeld Wörter");
  EXPECT_EQ(d.Startordner, l.Z().Projektordner());
  const std::string inhalt = Lesen(o + "/verse.ut8");
  // The head line has 20 characters, plus CRLF makes 22. In the file the verse index comes first,
  // whereas the list after a search shows it last.
  EXPECT_EQ(inhalt.substr(0, 22), "00000001 1Mo 1,2 (1)\r\n");

  // Einlesen: die Liste zeigt die Zeilen der Datei, die Fundliste ist wieder dieselbe.
  const std::vector<std::string> fund = l.Z().Fundliste;
  l.Klick("ErgebLLoe");
  l.dialoge.Dateien.push_back(DateiAuswahl{o + "/verse.ut8", 3});
  l.Klick("ErgEinlesBtn");
  EXPECT_EQ(l.Z().Fundliste, fund);
  // After reading, the list shows the lines as they stand in the file, with the index in front.
  // Selecting an entry therefore has to work with both forms of head line.
  EXPECT_EQ(l.Ergebnis(), ZeilenTeilen(inhalt));
  EXPECT_EQ(l.Text("Label26"), "10 Einträge");
  EXPECT_EQ(l.dialoge.LetzterText(), o + "/verse.ut8 ist eingelesen und auf die Liste der Suchergebnisse geschrieben.");
  l.K()->SuchErgeb->SetzeItemIndex(3);  // Anzeigezeile unter "00000002 1Mo 1,3 (2)"
  EXPECT_EQ(l.Z().BibKapVers, 2);
  // Abbruch: die Liste bleibt leer.
  l.Klick("ErgEinlesBtn");
  EXPECT_TRUE(l.Ergebnis().empty());
  EXPECT_TRUE(l.Z().Fundliste.empty());
  EXPECT_EQ(l.Text("Label26"), "0 Einträge");

  // Schlechte Datei: fehlgeformtes UTF-8, eine Zeile von Megabytes, Nummern jenseits der Bibel.
  const std::string riesig = "00000003 " + std::string(3 << 20, 'x');
  // LF, CR and CRLF split this into four lines. Only the first gives a find: the second has no
  // index, and 17 and 99999999 lie beyond the last verse, 16.
  ASSERT_TRUE(DateiSchreiben(o + "/schlecht.ut8", riesig + "\n\x80\xC3 (1)\r00000017 zu gross\r\n99999999"));
  l.dialoge.Dateien.push_back(DateiAuswahl{o + "/schlecht.ut8", 3});
  // The window is shown so that the list really has to paint the huge and the malformed line when
  // the events are processed.
  l.K()->show();
  l.Klick("ErgEinlesBtn");
  QApplication::processEvents();
  EXPECT_EQ(l.Z().Fundliste, L{"00000003"});
  EXPECT_EQ(l.Ergebnis().size(), 4u);
  EXPECT_EQ(l.Text("Label26"), "1 Eintrag");
  // The line has no index of its own, but its "(1)" refers to the first find, which is verse 3.
  l.K()->SuchErgeb->SetzeItemIndex(1);  // "(1)" in der kaputten Zeile
  EXPECT_EQ(l.Z().BibKapVers, 3);
  l.K()->hide();

  // Wortfeld: erst einen Namen geben.
  l.dialoge.Leeren();
  l.K()->WFName->setText("WFName");
  l.Klick("SpWF");
  EXPECT_EQ(l.dialoge.Texte(), L{"Zunächst dem Wortfeld einen Namen geben."});
  EXPECT_TRUE(l.dialoge.Aufrufe.empty());
  l.K()->WFName->setText("Drei");
  l.Wortfeld({"c", "a", "b"});
  l.Finde<QLineEdit>("AnzSp")->setText("0");
  EXPECT_EQ(S(l.Finde<QLineEdit>("AnzSp")->text()), "1");
  l.Finde<QLineEdit>("AnzSp")->setText("2");
  l.Finde<QRadioButton>("HtmlDr")->setChecked(true);
  l.dialoge.Dateien.push_back(DateiAuswahl{o + "/drei", 1});
  l.Klick("SpWF");
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.FilterIndex, 1);
  // The words are sorted first, then fill the columns downwards: a and b on the left, c on the
  // right. The second row therefore has a single cell and no empty one beside it.
  EXPECT_EQ(Lesen(o + "/drei.htm"),
            "<TABLE FRAME=VOID CELLSPACING=0 COLS=2 RULES=GROUPS BORDER=1>\r\n"
            "<TBODY><FONT SIZE=3>Das Wortfeld Drei in der Bibel</FONT>\r\n<FONT SIZE=2>\r\n"
            "<COLGROUP><COL WIDTH=280></COLGROUP>\r\n"
            "<TR><TD HEIGHT=17 ALIGN=CENTER>a</TD><TD HEIGHT=17 ALIGN=CENTER>c</TD></TR>\r\n"
            "<TR><TD HEIGHT=17 ALIGN=CENTER>b</TD></TR>\r\n</FONT></TBODY></TABLE>\r\n");

  // Wortfeld einlesen: in die Kandidatenliste, Filter von der Ergebnisgruppe (UTF8).
  ASSERT_TRUE(DateiSchreiben(o + "/wf.ut8", "Liebe;Hoffnung;;Glaube\r\n"));
  l.dialoge.Dateien.push_back(DateiAuswahl{o + "/wf.ut8", 3});
  l.Klick("EinlesWF");
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.FilterIndex, 3);
  EXPECT_EQ(l.K()->Teilwortfeldliste->Eintraege(), (L{"Glaube", "Hoffnung", "Liebe"}));
  EXPECT_EQ(l.Text("Label13"), "3 Einträge");
  EXPECT_EQ(l.dialoge.LetzterText(), o + "/wf.ut8 ist eingelesen und auf die Teilwortfeldliste geschrieben.");
}

// "Anzahl der Spalten": ein Klick irgendwohin ins Feld waehlt die Ziffer, Tippen ersetzt sie,
// auch wenn das Feld den Fokus schon hat.
TEST(SucheFenster, AnzahlDerSpaltenKlickWaehltDieZiffer) {
  Lauf l;
  l.K()->show();
  // Key presses reach the field only in an active window with the right tab in front, so both are
  // set before the first click.
  QApplication::setActiveWindow(l.K());
  l.K()->Steuerung->setCurrentWidget(l.K()->TabSonstiges);
  QLineEdit* anz = l.Finde<QLineEdit>("AnzSp");
  for (const char ziffer : {'3', '7'}) {
    // The click lands three pixels from the right edge, beyond the digit. If it merely placed the
    // cursor, the 7 of the second round would be added to the 3 instead of replacing it.
    QTest::mouseClick(anz, Qt::LeftButton, {}, QPoint(anz->width() - 3, anz->height() / 2));
    QApplication::processEvents();
    QTest::keyClick(anz, ziffer);
    EXPECT_EQ(S(anz->text()), std::string(1, ziffer));
  }
  // Rueckschritt nach einem Klick loescht die Ziffer; die naechste Ziffer gilt.
  QTest::mouseClick(anz, Qt::LeftButton, {}, QPoint(anz->width() - 3, anz->height() / 2));
  QApplication::processEvents();
  // Empty input counts as "1" elsewhere, but the 5 typed next must stand alone and not be joined
  // to a 1 filled in meanwhile.
  QTest::keyClick(anz, Qt::Key_Backspace);
  QTest::keyClick(anz, '5');
  EXPECT_EQ(S(anz->text()), "5");
}

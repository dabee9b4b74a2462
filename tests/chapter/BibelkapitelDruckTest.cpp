// Fenstertests der Druckversion und der Exporte des Kapitelfensters: Anzeigen und Blaettern,
// veraltete Druckversion, Drucken in eine PDF-Datei, Projektanzeige und die vier Exporte.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Steuerelemente.h"
#include "chapter/Bibelkapitel.h"
#include "chapter/Druckversion.h"
#include "chapter/Kapitelexport.h"
#include "support/Fensterlauf.h"
#include "Druckpruefung.h"
#include "Kapitelkorpus.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using L = std::vector<std::string>;

// Fixture that each test builds for itself: it starts the program on the test Bible and leaves the
// chapter window open on a verse of chapter 4. Dialogs are scripted, so a test queues its answers
// in dialoge before the click that uses them and reads the recorded calls and messages afterwards.
class Lauf : public Fensterlauf {
 public:
  // The project folder has to exist before an export can write into it. Emptying dialoge after the
  // start drops whatever the start recorded, so tests can count calls and messages from zero.
  Lauf() {
    std::filesystem::create_directories(ordner / "Projekt/Allgemein");
    MitTestbibelStarten(TestbibelDateien(KapitelBuecher()));
    dialoge.Leeren();
    Z().Direkteinstieg = false;
    K()->BibelKapitelZeige(KapitelVers(1, 4, 2));
  }
  TBibeltext* T() const { return Fenster().Bibeltext; }
  std::string Label9() const { return S(T()->Label9->text()); }
  std::string Projekt(const std::string& name) const { return ordner / ("Projekt/Allgemein/" + name); }
  // Ein Kommentar zu Eintrag i von KommCBox, wie im Editor geschrieben.
  void Kommentar(int i, const std::string& text) {
    T()->KommCBox->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would not
    // select the verse for the comment; the signal is sent by hand. KommMemoExit then stands in
    // for leaving the field, which stores the text.
    Q_EMIT T()->KommCBox->activated(i);
    T()->KommMemo->setPlainText(Q(text));
    T()->KommMemoExit();
  }
  // Ein Kommentar aus n Absaetzen: genug fuer drei Seiten.
  void LangerKommentar() {
    std::string text;
    // The "@" before the line break keeps each paragraph on a memo line of its own; without it,
    // consecutive lines are joined into one.
    for (int i = 0; i < 150; ++i) text += "Absatz " + std::to_string(i) + " des langen Kommentars@\n";
    Kommentar(0, text);
  }
  // Saves nothing itself: it queues the answer for the next file dialog, so it must come before
  // the click. A dialog that finds no queued answer counts as cancelled.
  void Speichern(const std::string& name) { dialoge.Dateien.push_back(DateiAuswahl{Projekt(name), 1}); }
};

// Expected file content: every line ends in CR LF, the last one included; an empty list gives an
// empty string.
std::string Crlf(const L& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z + "\r\n";
  return s;
}

}  // namespace

TEST(KapitelDruckversion, AnzeigenUndBlaettern) {
  Lauf l;
  TBibeltext* t = l.T();
  EXPECT_EQ(l.Label9(), "Noch keine Druckversion");
  EXPECT_TRUE(t->Image1->isHidden());
  l.LangerKommentar();
  ASSERT_GE(t->Zeilen.size(), 150u);

  t->DrVAnzeigen->click();
  EXPECT_TRUE(t->DruckversionVorhanden);
  EXPECT_FALSE(t->Image1->isHidden());
  // Image1 and KommGBox share the same rectangle, so showing one requires hiding the other.
  EXPECT_TRUE(t->KommGBox->isHidden());
  // LetzteSeite counts from 0, hence the + 1. At least three pages are needed because the steps
  // below go forward to page 3.
  const int n = t->Druck->LetzteSeite() + 1;
  ASSERT_GE(n, 3);
  // A freshly set print version opens on its last page, not on the first.
  EXPECT_EQ(l.Label9(), "Bild " + std::to_string(n) + " von " + std::to_string(n));
  EXPECT_EQ(t->Image1->pixmap().size(), QSize(596, 662));

  struct Schritt {
    QPushButton* knopf;
    int seite;
  };
  // The order matters, since each step starts from the page the previous one left. With n = 3 the
  // pages are 1, 1, 2, 3, 3, 3, 2: paging stops at both ends and does not wrap around.
  const Schritt schritte[] = {{t->DV1, 1}, {t->BlMinusBtn, 1}, {t->BlPlusBtn, 2}, {t->BlPlusBtn, 3},
                              {t->DVL, n}, {t->BlPlusBtn, n}, {t->BlMinusBtn, n - 1}};
  for (const Schritt& s : schritte) {
    s.knopf->click();
    EXPECT_EQ(l.Label9(), "Bild " + std::to_string(s.seite) + " von " + std::to_string(n)) << S(s.knopf->objectName());
  }

  // Seite 1 in Image1: Schrift oben links, nicht leer.
  t->DV1->click();
  const QImage bild = t->Image1->pixmap().toImage();
  // Counts pixels darker than grey 160 in the top left corner; a blank page would give 0.
  int dunkel = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 30; x < 300; ++x) dunkel += qGray(bild.pixel(x, y)) < 160;
  EXPECT_GT(dunkel, 50);

  // Editor sichtbar, Druckversion aktuell: die Knoepfe blaettern nur im verborgenen Image1.
  t->KAnzClick();
  EXPECT_TRUE(t->Image1->isHidden());
  t->DVL->click();
  EXPECT_TRUE(t->Image1->isHidden());
  EXPECT_EQ(l.Label9(), "Bild " + std::to_string(n) + " von " + std::to_string(n));
  t->DAnz->click();
  EXPECT_FALSE(t->Image1->isHidden());
  EXPECT_TRUE(t->KommGBox->isHidden());
}

TEST(KapitelDruckversion, JedeAenderungDesMemosMachtSieVeraltet) {
  Lauf l;
  TBibeltext* t = l.T();
  t->DrVAnzeigen->click();
  EXPECT_EQ(l.Label9(), "Bild 1 von 1");
  t->KAnzClick();

  l.LangerKommentar();  // baut den Text neu auf
  EXPECT_FALSE(t->DruckversionVorhanden);
  // The value 0 also stands for a version of one page, so only DruckversionVorhanden tells whether
  // one exists.
  EXPECT_EQ(t->Druck->LetzteSeite(), 0);
  t->DV1->click();  // setzt zuerst neu und zeigt Image1
  EXPECT_TRUE(t->DruckversionVorhanden);
  EXPECT_FALSE(t->Image1->isHidden());
  EXPECT_GE(t->Druck->LetzteSeite(), 2);
  EXPECT_EQ(l.Label9(), "Bild 1 von " + std::to_string(t->Druck->LetzteSeite() + 1));

  // Changes the memo directly, without going through a comment; this must invalidate the print
  // version as well.
  t->BibKapMemo->appendPlainText("getippt");
  EXPECT_FALSE(t->DruckversionVorhanden);
}

TEST(KapitelDruckversion, DruckenInEinePdfDatei) {
  Lauf l;
  TBibeltext* t = l.T();
  l.LangerKommentar();
  // One answer for the printer dialog and one for the file: the first click uses up both, so the
  // second click below meets a cancelled dialog.
  l.dialoge.Drucker.push_back(true);
  l.dialoge.DruckDateien.push_back(l.ordner / "druck.pdf");
  t->DruckMemo->click();
  EXPECT_TRUE(t->DruckversionVorhanden);
  ASSERT_EQ(l.dialoge.Aufrufe.size(), 1u);
  EXPECT_EQ(l.dialoge.Aufrufe[0].Art, "drucker");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Titel, "Ausdruck des angezeigten Bibeltextes");
  // Vorschlag fuer eine Datei: Projektordner und Bereich (mit Hauptueberschrift diese).
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Dateiname, l.Z().Projektordner() + "/Genesis 4,1 bis Genesis 4,6.pdf");
  // The PDF must have as many pages as the print version shown in the window.
  EXPECT_EQ(PdfSeiten(l.ordner / "druck.pdf"), t->Druck->LetzteSeite() + 1);
  EXPECT_GE(t->Druck->LetzteSeite(), 2);

  // Abbruch: nichts gedruckt, keine Meldung.
  t->DruckMemo->click();
  EXPECT_FALSE(DateiExistiert(l.ordner / "druck2.pdf"));
  EXPECT_TRUE(l.dialoge.Meldungen.empty());
}

TEST(KapitelExport, ProjektAnzeigeUndNeuesProjekt) {
  Lauf l;
  TBibeltext* t = l.T();
  // Beim Oeffnen ist "Speichern" der sichtbare Reiter: die Beschriftungen stehen schon.
  t->show();
  ASSERT_EQ(t->PageControl1->currentWidget(), t->TabSpeichern);
  EXPECT_EQ(S(t->Label10->text()), l.ordner / "Projekt");
  EXPECT_EQ(S(t->Label11->text()), "Allgemein");
  // Ein anderes Projekt (etwa aus dem Hauptfenster) zeigt der Reiter, sobald er wieder erscheint.
  t->PageControl1->setCurrentWidget(t->TabBearbeiten);
  l.Z().Projektname = "Anders";
  t->PageControl1->setCurrentWidget(t->TabSpeichern);
  EXPECT_EQ(S(t->Label11->text()), "Anders");
  l.Z().Projektname = "Allgemein";
  // The labels are refreshed when the tab appears, so it has to be left and entered again;
  // selecting the tab already shown would change nothing.
  t->PageControl1->setCurrentWidget(t->TabBearbeiten);
  t->PageControl1->setCurrentWidget(t->TabSpeichern);
  EXPECT_EQ(S(t->Label10->text()), l.ordner / "Projekt");
  EXPECT_EQ(S(t->Label10->toolTip()), l.ordner / "Projekt");
  EXPECT_EQ(S(t->Label11->text()), "Allgemein");

  std::filesystem::create_directories(l.ordner / "Studien/Heilig");
  // The chosen folder is split at its last part: "Studien" becomes the project directory and
  // "Heilig" the project name.
  l.dialoge.Ordner.push_back(l.ordner / "Studien/Heilig");
  t->NeuProjDef->click();
  EXPECT_EQ(S(t->Label10->text()), l.ordner / "Studien");
  EXPECT_EQ(S(t->Label11->text()), "Heilig");
  EXPECT_EQ(S(t->Label11->toolTip()), "Heilig");
  EXPECT_EQ(l.dialoge.LetzterText().substr(0, 37), "Es wurde ein neues Projekt definiert.");

  // Die naechste Speicherung beginnt im neuen Projektordner.
  t->SpUTF8->click();
  ASSERT_EQ(l.dialoge.Aufrufe.back().Art, "speichern");
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Startordner, l.ordner / "Studien/Heilig");
}

TEST(KapitelExport, TextHtmlUndSeitenbilder) {
  Lauf l;
  TBibeltext* t = l.T();
  t->HUe->setText(Q("Schöpfung"));
  t->HUeExit();
  // Three paragraphs with characters that HTML must escape.
  l.Kommentar(1, "Erster <Teil>@\nZweiter & Dritter@\nVierter");

  // Vorher eine andere Ausgabe: die Textdateien enthalten trotzdem genau die Memozeilen.
  l.Speichern("kapitel.HTM");
  t->SpHTML->click();
  // The upper-case ".HTM" does not count as the extension, so ".htm" is appended; "kapitel.txt"
  // further down keeps its name.
  const std::string html = Lesen(l.Projekt("kapitel.HTM.htm"));
  EXPECT_EQ(html.substr(0, 16), "<HTML>\r\n<HEAD>\r\n");
  EXPECT_NE(html.find("\r\n<DIV id=HUe><BR>Sch&ouml;pfung</DIV>\r\n"), std::string::npos);
  EXPECT_NE(html.find("\r\n<DIV id=SHUe><BR>   </DIV>\r\n"), std::string::npos);
  EXPECT_NE(html.find("\r\n<DIV id=Komm>Erster &lt;Teil&gt;</DIV>\r\n<DIV id=Komm>Zweiter &amp; Dritter</DIV>\r\n"
                      "<DIV id=Komm>Vierter</DIV>\r\n"),
            std::string::npos)
      << html;
  EXPECT_EQ(html.substr(html.size() - 18), "</BODY>\r\n</HTML>\r\n");

  const L memo = t->MemoZeilen();
  // The heading stands once above the whole comment, however many paragraphs it has.
  EXPECT_EQ(std::count(memo.begin(), memo.end(), "Kommentar"), 1);
  l.Speichern("kapitel");
  t->SpUTF8->click();
  EXPECT_EQ(Lesen(l.Projekt("kapitel.ut8")), Crlf(memo));
  l.Speichern("kapitel.txt");
  t->SpANSI->click();
  EXPECT_EQ(Lesen(l.Projekt("kapitel.txt")), Crlf(KapitelTextZeilen(memo, true)));
  // In the ANSI file "ö" is the single byte F6; UTF-8 would write C3 B6.
  EXPECT_NE(Lesen(l.Projekt("kapitel.txt")).find("Sch\xF6pfung\r\n"), std::string::npos);

  // Jeder Dialog: kein Titel, kein Filter, Start im Projektordner.
  for (const Dialogaufruf& a : l.dialoge.Aufrufe) {
    EXPECT_EQ(a.Dialog.Startordner, l.ordner / "Projekt/Allgemein");
    EXPECT_TRUE(a.Dialog.Titel.empty());
    EXPECT_TRUE(a.Dialog.Filter.empty());
  }

  // Seitenbilder: die veraltete Druckversion wird erst gesetzt.
  EXPECT_FALSE(t->DruckversionVorhanden);
  l.Speichern("Genesis 4.bmp");
  t->SpDrV->click();
  EXPECT_TRUE(t->DruckversionVorhanden);
  EXPECT_FALSE(t->Image1->isHidden());
  ASSERT_EQ(t->Druck->LetzteSeite(), 0);
  QImage bild;
  // The page number goes before the extension, with three digits and counted from 0, so a single
  // page gives only "000".
  EXPECT_TRUE(bild.load(QString::fromStdString(l.Projekt("Genesis 4 000.bmp"))));
  EXPECT_EQ(bild.size(), QSize(1680, 2376));
  EXPECT_FALSE(DateiExistiert(l.Projekt("Genesis 4 001.bmp")));

  // Abbruch schreibt nichts; ein Schreibfehler wird gemeldet.
  const size_t vorher = l.dialoge.Meldungen.size();
  t->SpUTF8->click();
  // The folder "fehlt" does not exist, so the file cannot be opened. Exactly one new message
  // across both clicks also shows that the cancelled one stayed silent.
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "fehlt/kapitel", 1});
  t->SpHTML->click();
  ASSERT_EQ(l.dialoge.Meldungen.size(), vorher + 1);
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Fehler);
}

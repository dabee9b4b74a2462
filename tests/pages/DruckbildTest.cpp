// Fenstertests des Druckbild-Fensters: erste Aktivierung, Zeichnerknoepfe, Ring und Abbruch,
// Blaettern, Seitenliste, Drucken in eine PDF-Datei, Speichern als BMP, Hilfe.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Steuerelemente.h"
#include "fixtures/Testbibel.h"
#include "pages/Druckbild.h"
#include "pages/Pdfseiten.h"
#include "search/Historie.h"
#include "search/Suche.h"
#include "stats/BuchStatistik.h"
#include "support/Fensterlauf.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

// Starts the program with a test Bible and drives the print preview through its real buttons.
// Dialog answers are queued beforehand in dialoge, which also records messages and calls for the
// later checks.
class Lauf : public Fensterlauf {
 public:
  explicit Lauf(std::vector<TestBuch> buecher = KanonBuecher(1)) {
    MitTestbibelStarten(TestbibelDateien(buecher));
    // Discards what the start itself recorded, so the tests can compare the complete list of
    // messages.
    dialoge.Leeren();
    d = Fenster().DrBild;
  }
  static void Senden(QWidget* w, QEvent::Type t) {
    // sendEvent delivers synchronously and does not take ownership, so the event may live on the
    // stack and its effects are complete on return.
    QEvent e(t);
    QApplication::sendEvent(w, &e);
  }
  void Aktivieren() { Senden(d, QEvent::WindowActivate); }
  // Ein Suchschritt mit drei Woertern und die Verse als Fundliste.
  void Funde(const std::vector<int32_t>& verse) {
    // Sets the state directly instead of running a search. The hit list feeds the verse and
    // statistics pages, the history feeds the word field page, and tests can empty the two
    // separately.
    Z().Fundliste.clear();
    for (int32_t v : verse) Z().Fundliste.push_back(FundlistenEintrag(v));
    HistorieErweitern(Z(), "ODER", {"Vers", "Kapitel", "hier"});
    Z().ErgebnisGeaendert = true;
  }
  void Klicke(QPushButton* k) { QTest::mouseClick(k, Qt::LeftButton); }
  L Reiter() const {
    L r;
    for (int i = 0; i < d->DruckTab->count(); ++i) r.push_back(S(d->DruckTab->tabText(i)));
    return r;
  }
  // Zero-based, unlike the page numbers in the titles: index 0 is the first tab.
  int Gewaehlt() const { return d->DruckTab->currentIndex(); }
  // Druckt mit bestaetigtem Dialog in eine neue PDF-Datei und gibt ihre Seitenzahl.
  int Drucke(QPushButton* k, const std::string& name) {
    const std::string pdf = ordner / name;
    // Both answers must be queued before the click, because the dialog is handled inside it.
    dialoge.Drucker.push_back(true);
    dialoge.DruckDateien.push_back(pdf);
    Klicke(k);
    // Gives 0 if nothing was printed, which the test with an empty page list relies on.
    return PdfSeiten(pdf);
  }
  TDrBild* d = nullptr;
};

TEST(Druckbild, SteuerelementeUndVorgaben) {
  Lauf l;
  EXPECT_EQ(S(l.d->windowTitle()), "Druckbild der Buchstatistik");
  EXPECT_EQ(S(l.d->MaxB->text()), "30");
  EXPECT_EQ(S(l.d->DLB->text()), "1");
  EXPECT_EQ(S(l.d->DrSeiten->text()), "-");
  EXPECT_TRUE(l.d->AktBtn->isHidden());
  // Before the first activation the list holds just the 13 fixed entries; the 66 books are added
  // in front of them later.
  EXPECT_EQ(l.d->DrBStatCB->count(), 13);
  // Pairs of object name and caption. The buttons are looked up by object name, so renaming one in
  // the window breaks this test even if its caption stays.
  const std::pair<const char*, const char*> knoepfe[] = {
      {"SprgAnf", "<<"}, {"SprM10", "<10"}, {"SprgM1", "<"}, {"SprgP1", ">"}, {"SprP10", "10>"},
      {"SprgEnde", ">>"}, {"DrWFBtn", "Wortfeld"}, {"DrBVersBtn", "Bibelverse"}, {"DrStatBtn", "Statistik"},
      {"DrBuchStatBtn", "Buchstatistik"}, {"DrBLoeBtn", "Alle Bilder löschen"}, {"DrSpBtn", "Speichern"},
      {"SchlieBtn", "schließen"}, {"DrBildHilfe", "Hilfe"}, {"DrAlle", "Alle Seiten"},
      {"DrWF", "Drucke Wortfeld"}, {"DrVerse", "Drucke Verse"}, {"DrStat", "Drucke Statistik"},
      {"DrAngegeben", "Angegebene Seiten"}, {"DrAkt", "Aktuelle Seite"}, {"EinstHilfe", "?"}};
  for (const auto& [name, text] : knoepfe) {
    auto* k = l.d->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    EXPECT_EQ(S(k->text()), text) << name;
  }
}

// Beim ersten Zeigen entstehen die Seiten vor dem ersten Zeichnen; die Aktivierung danach erzeugt
// sie nicht noch einmal.
TEST(Druckbild, ErstesZeigenErzeugtDieSeiten) {
  Lauf l;
  l.Funde({0, 5, 9});
  l.d->show();
  // Showing the window must already have used up the first activation, so the later WindowActivate
  // finds nothing left to create.
  EXPECT_FALSE(l.d->Erstaktivierung());
  EXPECT_EQ(l.Reiter(), (L{"Wortfeld (1)", "Verse (2)"}));
  EXPECT_EQ(S(l.d->DrSeiten->text()), "1-2");
  EXPECT_EQ(l.d->DrBStatCB->count(), 66 + 13);
  l.Klicke(l.d->DrBVersBtn);
  l.Aktivieren();
  // Just the clicked page was added. A second initialisation would repeat the first pages here and
  // enlarge the book list beyond 79 entries.
  EXPECT_EQ(l.Reiter(), (L{"Wortfeld (1)", "Verse (2)", "Verse (3)"}));
  EXPECT_EQ(l.d->DrBStatCB->count(), 66 + 13);
  l.d->hide();
}

TEST(Druckbild, ErsteAktivierungOhneFundeUndMitFunden) {
  {
    // The inner scope destroys this Lauf before the second one below starts the program again.
    Lauf l;
    l.Aktivieren();
    EXPECT_EQ(l.Reiter(), L{"Leer"});
    EXPECT_EQ(S(l.d->ErzBlattInfo->text()), "Alle Bilder gelöscht.");
    EXPECT_EQ(S(l.d->DrSeiten->text()), "1-1");
    ASSERT_EQ(l.d->DrBStatCB->count(), 66 + 13);
    EXPECT_EQ(S(l.d->DrBStatCB->itemText(0)), "Buch Nummer 1");
    EXPECT_EQ(S(l.d->DrBStatCB->itemText(66)), "Gesamte Bibel");
    EXPECT_TRUE(l.dialoge.Texte().empty());
    // Checks that the window position reached the ini file, by key and not by value, since the
    // numbers depend on the screen.
    for (const char* schluessel : {"DrBild.Top=", "DrBild.Left=", "DrBild.Height=", "DrBild.Width="})
      EXPECT_NE(Lesen(l.ordner / "Tessaril.ini").find(schluessel), std::string::npos) << schluessel;
    // Nur die erste Aktivierung erzeugt Seiten.
    l.Funde({0, 1});
    // New hits are present now, yet a further activation leaves the "Leer" page as it is.
    l.Aktivieren();
    EXPECT_EQ(l.Reiter(), L{"Leer"});
    EXPECT_EQ(l.d->DrBStatCB->count(), 66 + 13);
  }
  Lauf l;
  l.Funde({0, 5, 9});
  l.Aktivieren();
  EXPECT_EQ(l.Reiter(), (L{"Wortfeld (1)", "Verse (2)"}));
  EXPECT_EQ(S(l.d->DrSeiten->text()), "1-2");
  // Creating pages does not move the selection: the first tab stays current while the info line
  // names the last page created.
  EXPECT_EQ(l.Gewaehlt(), 0);
  EXPECT_EQ(S(l.d->ErzBlattInfo->text()), "Verse (2)");
  // Die Hilfe mit ihren Themen.
  const std::pair<const char*, const char*> hilfen[] = {{"DrBildHilfe", "DruckBildHilfe"},
                                                        {"EinstHilfe", "DruckBildHilfeEinst"},
                                                        {"DarstHilfe", "DruckBildHilfeDarst"},
                                                        {"DruckHilfe", "DruckBildHilfeDruck"}};
  for (const auto& [name, thema] : hilfen) {
    l.Klicke(l.d->findChild<QPushButton*>(QString::fromLatin1(name)));
    EXPECT_EQ(l.Z().HilfeThema, thema);
  }
}

TEST(Druckbild, GrenzenRingUndZuruecksetzen) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  for (const char* t : {"0", "-5"}) {
    l.d->MaxB->setText(QString::fromLatin1(t));
    // The handler is called directly, so the check does not depend on which signal of the edit
    // field triggers it. Values below 1 are raised to 1.
    l.d->MaxBChange();
    EXPECT_EQ(S(l.d->MaxB->text()), "1") << t;
  }
  l.d->DLB->setText(QStringLiteral("abc"));
  l.d->DLBChange();
  EXPECT_EQ(S(l.d->DLB->text()), "1");
  // Text that is not a number falls back to 1 and is also reported as an error.
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Fehler);
  l.dialoge.Leeren();

  // Zwei Bilder, ein Durchlauf: die dritte Seite bricht ab, die zweite bleibt aktuell.
  l.d->MaxB->setText(QStringLiteral("2"));
  l.d->MaxBChange();
  l.Klicke(l.d->DrBLoeBtn);
  EXPECT_EQ(l.Reiter(), L{"Leer"});
  EXPECT_EQ(S(l.d->ErzBlattInfo->text()), "Alle Bilder gelöscht.");
  l.Klicke(l.d->DrWFBtn);
  l.Klicke(l.d->DrBVersBtn);
  // With two slots and one pass, this third page would have to overwrite slot 0. It is refused
  // with a message and both existing tabs remain.
  l.Klicke(l.d->DrWFBtn);
  EXPECT_EQ(l.Reiter(), (L{"Wortfeld (1)", "Verse (2)"}));
  EXPECT_EQ(l.dialoge.Texte(), L{"Die Erzeugung der Bilder wurde nach 1 Durchlauf abgebrochen.\rEs wurden 2 "
                                 "Seiten erzeugt.\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu."});
  // Slots count from 0, so 1 is the second page.
  EXPECT_EQ(l.d->Satz().Seitenslot, 1);
  // Zwei Durchlaeufe: die naechste Seite geht in Slot 0 und ersetzt dessen Reiter.
  // Der Durchlauf bleibt beim Aendern von DLB; erst "Alle Bilder löschen" beginnt neu.
  l.d->DLB->setText(QStringLiteral("2"));
  l.d->DLBChange();
  l.Klicke(l.d->DrBLoeBtn);
  l.Klicke(l.d->DrWFBtn);
  l.Klicke(l.d->DrBVersBtn);
  // The third page lands in slot (3 - 1) mod 2 = 0 and replaces "Wortfeld (1)". The number in the
  // title keeps counting, so it reads "Verse (3)" in front of "Verse (2)".
  l.Klicke(l.d->DrBVersBtn);
  EXPECT_EQ(l.Reiter(), (L{"Verse (3)", "Verse (2)"}));
  // Still the one message from before: the second pass was allowed and reported nothing.
  EXPECT_EQ(l.dialoge.Texte().size(), 1u);
}

TEST(Druckbild, BlaetternUndSeitenliste) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  // Two pages from the first activation plus six more give the eight tabs expected below.
  for (int i = 0; i < 6; ++i) l.Klicke(l.d->DrBVersBtn);
  ASSERT_EQ(l.d->DruckTab->count(), 8);
  EXPECT_EQ(S(l.d->DrSeiten->text()), "1-8");
  l.d->DruckTab->setCurrentIndex(3);
  // A step of ten from index 3 would leave the range, so it stops at the first tab; the opposite
  // button stops at index 7, the last one.
  l.Klicke(l.d->SprM10);
  EXPECT_EQ(l.Gewaehlt(), 0);
  l.d->DruckTab->setCurrentIndex(3);
  l.Klicke(l.d->SprP10);
  EXPECT_EQ(l.Gewaehlt(), 7);
  l.Klicke(l.d->SprgP1);
  EXPECT_EQ(l.Gewaehlt(), 7);
  l.Klicke(l.d->SprgM1);
  EXPECT_EQ(l.Gewaehlt(), 6);
  l.Klicke(l.d->SprgAnf);
  EXPECT_EQ(l.Gewaehlt(), 0);
  l.Klicke(l.d->SprgEnde);
  EXPECT_EQ(l.Gewaehlt(), 7);
  // Die Anzeige zeigt die gewaehlte Seite: ihr Titel steht oben links.
  const QImage bild = l.d->DruckDarst->pixmap().toImage();
  // Three quarters of the full page of 840 x 1188 pixels: 840 * 0.75 = 630 and 1188 * 0.75 = 891.
  EXPECT_EQ(bild.size(), QSize(630, 891));
  // Ein groesseres Fenster zeigt die Seite groesser, im Seitenverhaeltnis.
  l.d->show();
  l.d->resize(1200, 1300);
  // Lets the pending resize and layout events run; without it the pixmap could still have its old
  // size.
  QApplication::processEvents();
  const QSize gross = l.d->DruckDarst->pixmap().size();
  EXPECT_GT(gross.width(), 630);
  // The page ratio is 1188 to 840. The tolerance of 1 absorbs the rounding of the scaled height
  // and the integer division here.
  EXPECT_NEAR(gross.height(), gross.width() * 1188 / 840, 1);

  // Eine getippte Liste bleibt stehen.
  l.d->DrSeiten->setText(QStringLiteral("2"));
  // A new page normally extends the automatic range, such as "1-8". Once the user has typed a
  // list, neither a new page nor an activation may overwrite it.
  l.Klicke(l.d->DrBVersBtn);
  EXPECT_EQ(S(l.d->DrSeiten->text()), "2");
  l.Aktivieren();
  EXPECT_EQ(S(l.d->DrSeiten->text()), "2");
}

TEST(Druckbild, DruckenInPdf) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  // Eine Seite (Verse ohne Historie gibt es hier nicht): "1-1" druckt sie.
  l.Klicke(l.d->DrBLoeBtn);
  l.Klicke(l.d->DrBVersBtn);
  ASSERT_EQ(l.d->DruckTab->count(), 1);
  EXPECT_EQ(S(l.d->DrSeiten->text()), "1-1");
  EXPECT_EQ(l.Drucke(l.d->DrAngegeben, "eins.pdf"), 1);
  EXPECT_EQ(l.dialoge.Aufrufe.back().Art, "drucker");

  l.Klicke(l.d->DrWFBtn);
  l.Klicke(l.d->DrStatBtn);
  l.d->DrBStatCB->setCurrentIndex(0);  // Buch 1: 50 Kapitel, zwei Seiten
  l.Klicke(l.d->DrBuchStatBtn);
  // Both statistics take two pages each, and the numbers run on across all kinds of pages.
  EXPECT_EQ(l.Reiter(), (L{"Verse (1)", "Wortfeld (2)", "Statistik (3)", "Statistik (4)", "Statistik zu B.1(5)",
                           "Statistik zu B.1(6)"}));
  EXPECT_EQ(l.Drucke(l.d->DrAlle, "alle.pdf"), 6);
  // Prints the pages of both statistics, 3 to 6, and leaves out the verse and word field pages.
  EXPECT_EQ(l.Drucke(l.d->DrStat, "stat.pdf"), 4);
  EXPECT_EQ(l.Drucke(l.d->DrWF, "wf.pdf"), 1);
  EXPECT_EQ(l.Drucke(l.d->DrAkt, "akt.pdf"), 1);
  // For a single page the suggested file name is its tab title, placed in the project folder.
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Dateiname, l.Z().Projektordner() + "/Wortfeld (2).pdf");
  l.K()->WFName->setText(QStringLiteral("Liebe"));
  EXPECT_EQ(l.Drucke(l.d->DrVerse, "verse.pdf"), 1);
  // With a word field name set, the suggestion combines that name with the kind of page.
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Dateiname, l.Z().Projektordner() + "/Liebe - Verse.pdf");
  l.d->DrSeiten->setText(QStringLiteral("4,1 6-99"));
  // Comma and space both separate entries, and a range is cut at the last page: "4,1 6-99" selects
  // pages 4, 1 and 6, so three pages.
  EXPECT_EQ(l.Drucke(l.d->DrAngegeben, "liste.pdf"), 3);
  // "-" druckt nichts; ein abgebrochener Dialog auch nicht.
  l.d->DrSeiten->setText(QStringLiteral("-"));
  EXPECT_EQ(l.Drucke(l.d->DrAngegeben, "leer.pdf"), 0);
  // Clicked without Drucke, so no confirmation is queued for this dialog.
  l.Klicke(l.d->DrAlle);
  EXPECT_EQ(l.d->DruckTab->count(), 6);
  EXPECT_TRUE(l.dialoge.Texte().empty());
}

TEST(Druckbild, StatistikseitenUndGesamteBibel) {
  Lauf l;
  l.Funde({0, 1});
  l.Aktivieren();
  l.Klicke(l.d->DrBLoeBtn);
  // Statistik ohne Funde: Meldung.
  l.Z().Fundliste.clear();
  // The hits are gone but the history is still there, so the two statistics buttons are tried
  // first. The word field button refuses only after HistorieAnzahl is 0, and the expected messages
  // follow the order of the clicks.
  l.Klicke(l.d->DrStatBtn);
  l.Klicke(l.d->DrBuchStatBtn);
  l.Z().HistorieAnzahl = 0;
  l.Klicke(l.d->DrWFBtn);
  l.Klicke(l.d->DrBVersBtn);
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es sind keine Bibelstellen gefunden worden.",
                                  "Es sind keine Bibelstellen gefunden worden.",
                                  "Es ist kein Wortfeld ausgewertet worden.",
                                  "Es sind keine Bibelstellen gefunden worden."}));
  // Clears the refusals so that the message check at the end sees just the abort.
  l.dialoge.Leeren();
  l.Funde({0, 1});

  // Das Statistikfenster zeigt Kapitel; "Statistik" bringt seine Liste auf die Buecher.
  TBuStatForm* st = Fenster().BuStatForm;
  Lauf::Senden(st, QEvent::WindowActivate);
  st->ZeigKapitel(1);
  // Secures the starting point: if the books were already shown, the check after the click would
  // prove nothing.
  ASSERT_FALSE(st->Ansicht().BuecherAngezeigt);
  l.Klicke(l.d->DrStatBtn);
  EXPECT_TRUE(st->Ansicht().BuecherAngezeigt);
  EXPECT_EQ(l.Reiter(), (L{"Statistik (1)", "Statistik (2)"}));

  // Ohne Auswahl tut "Buchstatistik" nichts.
  l.d->DrBStatCB->setCurrentIndex(-1);
  l.Klicke(l.d->DrBuchStatBtn);
  EXPECT_EQ(l.d->DruckTab->count(), 2);
  // AnzSt keine Zahl: die Kapitelseiten nehmen 2 Nachkommastellen und schreiben "2".
  st->AnzSt->setText(QStringLiteral("x"));
  l.d->DrBStatCB->setCurrentIndex(66);  // Gesamte Bibel
  l.Klicke(l.d->DrBuchStatBtn);
  EXPECT_EQ(S(st->AnzSt->text()), "2");
  // The ring holds 30 pages by default with one pass. Two statistics pages exist already, so 28
  // pages for the whole Bible fit before the creation stops.
  EXPECT_EQ(l.d->DruckTab->count(), 30);
  // Exactly one message is expected, although more pages were still to come: the first refusal
  // ends the whole run.
  EXPECT_EQ(l.dialoge.Texte(), L{"Die Erzeugung der Bilder wurde nach 1 Durchlauf abgebrochen.\rEs wurden 30 "
                                 "Seiten erzeugt.\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu."});
}

TEST(Druckbild, SpeichernAlsBmp) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  // The chosen name serves as a prefix: without its extension it is put before the tab title,
  // giving "AuswertungWortfeld (1).bmp" for the first page.
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "Auswertung.bmp", 1});
  l.Klicke(l.d->DrSpBtn);
  ASSERT_FALSE(l.dialoge.Aufrufe.empty());
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Titel, "Alle Dateien sichern als");
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Startordner, l.Z().Projektordner());
  for (const char* n : {"AuswertungWortfeld (1).bmp", "AuswertungVerse (2).bmp"}) {
    const QImage b(QString::fromStdString(l.ordner / n));
    // The files have the full page size, not the reduced size of the display. A missing file would
    // load as a null image of size 0 x 0, so this also proves that it exists.
    EXPECT_EQ(b.size(), QSize(840, 1188)) << n;
  }
  EXPECT_EQ(l.d->DruckTab->count(), 2);
  // Ein Fehler beim Schreiben wird gemeldet.
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "fehlt/A", 1});
  // The folder "fehlt" was not created, so writing into it has to fail and end in an error
  // message.
  l.Klicke(l.d->DrSpBtn);
  ASSERT_FALSE(l.dialoge.Meldungen.empty());
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Fehler);
}

}  // namespace

/*
 * Shows generated pages of word fields, verses and statistics as images, and prints them or saves
 * them as bitmaps. The page set satz_ holds the pages, their labels and the selected index; the
 * buttons let it draw and then call NachDemZeichnen. Abgleichen carries that state over to the
 * tabs and the image, so it has to follow a change of satz_. Printing and saving work on the same
 * pages. The first activation, and the first one after NeueBibel, fills the window and the list of
 * books.
 */
#include "pages/Druckbild.h"

#include "app/Rollflaeche.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Steuerelemente.h"
#include "corpus/Buchstruktur.h"
#include "pages/Seitendruck.h"
#include "stats/BuchStatistik.h"
#include "stats/Statistik.h"
#include "text/Dateien.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabBar>

namespace {

// Starting size only; Anordnen recalculates page and panel as soon as the controls exist.
constexpr int kDarstBreite = 630;  // Anzeige der Seite in der entworfenen Fenstergroesse
constexpr int kDarstHoehe = 891;
constexpr int kPanelLinks = 658;
constexpr int kPanelBreite = 262;
constexpr int kInhaltBreite = kPanelLinks + kPanelBreite + 10;  // 930
constexpr int kInhaltHoehe = 975;
// Darunter rollt der Inhalt, statt die Seite unlesbar klein zu zeigen.
constexpr int kKleinsteBreite = 300 + kPanelBreite + 38;
// At this height 820 - 72 - 10 = 738 pixels remain for the page.
constexpr int kKleinsteHoehe = 820;

// Farben des Entwurfs (Windows-Farbwerte sind BGR).
QColor Farbe(unsigned bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

// A child widget does not fill its background by default, so the palette colour alone would not
// show.
void Hintergrund(QWidget* w, QColor c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

QPushButton* Fragezeichen(QWidget* eltern, const char* name, int x, int y) {
  return Knopf(eltern, name, "?", x, y, 26, 24);
}

}  // namespace

// Creates the controls, arranges them, brings them in line with satz_ and only then connects the
// signals, so the setup itself triggers no handler.
TDrBild::TDrBild(Dialoge& dialoge) : Nebenfenster(FensterArt::DrBild), dialoge_(dialoge), satz_(dialoge) {
  setObjectName(QStringLiteral("DrBild"));
  setWindowTitle(QStringLiteral("Druckbild der Buchstatistik"));

  // Alles liegt in einem Rollbereich: auf kleinen Bildschirmen rollt die Seite, statt abgeschnitten zu werden.
  Rollbereich = RollbereichAnlegen(this, "Rollbereich");
  // Created without a parent; setWidget hands it to Rollbereich. The page controls and Panel1 are
  // its children and therefore scroll along.
  Inhalt = new QWidget;
  Inhalt->setObjectName(QStringLiteral("Inhalt"));
  Inhalt->resize(kInhaltBreite, kInhaltHoehe);
  Rollbereich->setWidget(Inhalt);
  QWidget* w = Inhalt;

  SprgAnf = Knopf(w, "SprgAnf", "<<", 18, 10, 28, 26);
  SprM10 = Knopf(w, "SprM10", "<10", 46, 10, 34, 26);
  SprgM1 = Knopf(w, "SprgM1", "<", 80, 10, 28, 26);
  SprgP1 = Knopf(w, "SprgP1", ">", 108, 10, 28, 26);
  SprP10 = Knopf(w, "SprP10", "10>", 136, 10, 34, 26);
  SprgEnde = Knopf(w, "SprgEnde", ">>", 170, 10, 28, 26);
  ErzBlattInfo = Beschriftung(w, "ErzBlattInfo", "Erzeugtes Blatt", 210, 15, 440, 20);
  // Keeps characters such as "<" in the text from being read as markup.
  ErzBlattInfo->setTextFormat(Qt::PlainText);

  DruckTab = Neu<QTabBar>(w, "DruckTab", 18, 42, kDarstBreite, 30);
  DruckTab->setExpanding(false);
  DruckTab->setUsesScrollButtons(true);
  // One tab from the start; Abgleichen renames it and adds or removes others to match the labels.
  DruckTab->addTab(QString());
  DruckDarst = Neu<QLabel>(w, "DruckDarst", 18, 72, kDarstBreite, kDarstHoehe);
  DruckDarst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  DruckDarst->setFrameShape(QFrame::Box);

  Panel1 = Neu<QWidget>(w, "Panel1", kPanelLinks, 10, kPanelBreite, 955);
  Hintergrund(Panel1, Farbe(16443870));
  QWidget* p = Panel1;

  EinstellGB = Neu<QGroupBox>(p, "EinstellGB", 8, 8, 246, 92);
  EinstellGB->setTitle(QStringLiteral("Einstellungen"));
  Hintergrund(EinstellGB, Farbe(16046785));
  MaxB = Neu<QLineEdit>(EinstellGB, "MaxB", "999", 10, 26, 50, 24);
  Beschriftung(EinstellGB, "Label2", "Maximalzahl der Bilder", 66, 28, 170, 20);
  DLB = Neu<QLineEdit>(EinstellGB, "DLB", "1", 10, 58, 50, 24);
  Beschriftung(EinstellGB, "Label3", "Anzahl der Durchläufe", 66, 60, 140, 20);
  EinstHilfe = Fragezeichen(EinstellGB, "EinstHilfe", 212, 58);

  DarstGB = Neu<QGroupBox>(p, "DarstGB", 8, 108, 246, 190);
  DarstGB->setTitle(QStringLiteral("Darstellungen"));
  DrWFBtn = Knopf(DarstGB, "DrWFBtn", "Wortfeld", 10, 24, 190);
  DrBVersBtn = Knopf(DarstGB, "DrBVersBtn", "Bibelverse", 10, 56, 190);
  DrStatBtn = Knopf(DarstGB, "DrStatBtn", "Statistik", 10, 88, 190);
  DrBStatCB = Neu<QComboBox>(DarstGB, "DrBStatCB", 10, 122, 226, 24);
  DrBStatCB->setMaxVisibleItems(20);
  // The fixed groups come first here, but FormActivate later inserts the book names in front of
  // them. An index in this box therefore has meaning only together with buchnamen_.
  for (const char* g : Buchgruppen()) DrBStatCB->addItem(QString::fromUtf8(g));
  DrBStatCB->setCurrentIndex(-1);
  DrBuchStatBtn = Knopf(DarstGB, "DrBuchStatBtn", "Buchstatistik", 10, 152, 190);
  DarstHilfe = Fragezeichen(DarstGB, "DarstHilfe", 210, 24);

  DrBLoeBtn = Knopf(p, "DrBLoeBtn", "Alle Bilder löschen", 18, 308, 190);

  DruckenCB = Neu<QGroupBox>(p, "DruckenCB", 8, 346, 246, 330);
  DruckenCB->setTitle(QStringLiteral("Drucken"));
  DrAlle = Knopf(DruckenCB, "DrAlle", "Alle Seiten", 10, 24, 190);
  DrAkt = Knopf(DruckenCB, "DrAkt", "Aktuelle Seite", 10, 56, 190);
  DrWF = Knopf(DruckenCB, "DrWF", "Drucke Wortfeld", 10, 96, 190);
  DrVerse = Knopf(DruckenCB, "DrVerse", "Drucke Verse", 10, 128, 190);
  DrStat = Knopf(DruckenCB, "DrStat", "Drucke Statistik", 10, 160, 190);
  Label1 = Beschriftung(DruckenCB, "Label1", "Angabe der zu druckenden Seitenzahlen: 1,2,3-5", 10, 198, 226, 36);
  Label1->setWordWrap(true);
  DrSeiten = Neu<QLineEdit>(DruckenCB, "DrSeiten", "-", 10, 238, 226, 24);
  DrAngegeben = Knopf(DruckenCB, "DrAngegeben", "Angegebene Seiten", 10, 270, 190);
  DruckHilfe = Fragezeichen(DruckenCB, "DruckHilfe", 210, 24);

  DrSpBtn = Knopf(p, "DrSpBtn", "Speichern", 18, 690, 190);
  SchlieBtn = Knopf(p, "SchlieBtn", "schließen", 18, 730, 190);
  DrBildHilfe = Knopf(p, "DrBildHilfe", "Hilfe", 18, 770, 190);
  AktBtn = Knopf(p, "AktBtn", "Aktualisieren", 18, 810, 190);
  // The button stays hidden, but its handler is still used: FormActivate calls it to build the
  // first pages.
  AktBtn->hide();

  // Must precede Anordnen, which derives the layout from the current window size.
  resize(kInhaltBreite, kInhaltHoehe);
  Anordnen();

  // Wie beim Erzeugen: 30 Bilder, 1 Durchlauf.
  MaxB->setText(QStringLiteral("30"));
  // repaint draws immediately instead of waiting for the event loop, so new pages become visible
  // even while a button handler is still running.
  satz_.Anzeigen = [this] {
    Abgleichen();
    repaint();
  };
  Abgleichen();

  connect(DruckTab, &QTabBar::currentChanged, this, [this](int i) {
    // An index of -1 means that the bar has no tab. The comparison avoids rendering a page again
    // that is already selected.
    if (i < 0 || i == satz_.Gewaehlt) return;
    satz_.Gewaehlt = i;
    DruckTabChange();
  });
  // editingFinished comes on Return or on leaving the field, so a half-typed number is not
  // evaluated.
  connect(MaxB, &QLineEdit::editingFinished, this, &TDrBild::MaxBChange);
  connect(DLB, &QLineEdit::editingFinished, this, &TDrBild::DLBChange);
  connect(SprgAnf, &QPushButton::clicked, this, &TDrBild::SprgAnfClick);
  connect(SprM10, &QPushButton::clicked, this, &TDrBild::SprM10Click);
  connect(SprgM1, &QPushButton::clicked, this, &TDrBild::SprgM1Click);
  connect(SprgP1, &QPushButton::clicked, this, &TDrBild::SprgP1Click);
  connect(SprP10, &QPushButton::clicked, this, &TDrBild::SprP10Click);
  connect(SprgEnde, &QPushButton::clicked, this, &TDrBild::SprgEndeClick);
  connect(DrWFBtn, &QPushButton::clicked, this, &TDrBild::DrWFBtnClick);
  connect(DrBVersBtn, &QPushButton::clicked, this, &TDrBild::DrBVersBtnClick);
  connect(DrStatBtn, &QPushButton::clicked, this, &TDrBild::DrStatBtnClick);
  connect(DrBuchStatBtn, &QPushButton::clicked, this, &TDrBild::DrBuchStatBtnClick);
  connect(DrBLoeBtn, &QPushButton::clicked, this, &TDrBild::DrBLoeBtnClick);
  connect(AktBtn, &QPushButton::clicked, this, &TDrBild::AktBtnClick);
  connect(DrAlle, &QPushButton::clicked, this, &TDrBild::DrAlleClick);
  connect(DrAkt, &QPushButton::clicked, this, &TDrBild::DrAktClick);
  connect(DrWF, &QPushButton::clicked, this, &TDrBild::DrWFClick);
  connect(DrVerse, &QPushButton::clicked, this, &TDrBild::DrVerseClick);
  connect(DrStat, &QPushButton::clicked, this, &TDrBild::DrStatClick);
  connect(DrAngegeben, &QPushButton::clicked, this, &TDrBild::DrAngegebenClick);
  connect(DrSpBtn, &QPushButton::clicked, this, &TDrBild::DrSpBtnClick);
  connect(SchlieBtn, &QPushButton::clicked, this, &TDrBild::SchlieBtnClick);
  const std::pair<QPushButton*, const char*> hilfen[] = {{DrBildHilfe, "DruckBildHilfe"},
                                                         {EinstHilfe, "DruckBildHilfeEinst"},
                                                         {DarstHilfe, "DruckBildHilfeDarst"},
                                                         {DruckHilfe, "DruckBildHilfeDruck"}};
  for (const auto& [knopf, thema] : hilfen) {
    // The lambda outlives this loop and therefore keeps its own copy of the topic.
    const std::string t = thema;
    connect(knopf, &QPushButton::clicked, this, [t] { Fenster().Konkordanz->HilfeZeigen(t); });
  }
}

// Fetches the state from the main window on each call instead of keeping a reference. Konkordanz
// must exist by then; showEvent checks this before the first use.
Zustand& TDrBild::Z() { return Fenster().Konkordanz->Z(); }

void TDrBild::Abgleichen() {
  // Removing tabs and setting the index would emit currentChanged, and its handler would overwrite
  // satz_.Gewaehlt in the middle of the update.
  const QSignalBlocker sperre(DruckTab);
  const auto& b = satz_.Beschriftungen;
  while (DruckTab->count() > static_cast<int>(b.size())) DruckTab->removeTab(DruckTab->count() - 1);
  // Existing tabs are renamed and missing ones appended: with one tab and three labels, one is
  // renamed and two are added.
  for (size_t i = 0; i < b.size(); ++i) {
    if (static_cast<int>(i) < DruckTab->count())
      DruckTab->setTabText(static_cast<int>(i), Q(b[i]));
    else
      DruckTab->addTab(Q(b[i]));
  }
  // Pages may have disappeared since the last selection: index 7 with three tabs becomes 2. The
  // inner max keeps the upper bound at 0 when there is no tab, since clamp requires a valid range.
  satz_.Gewaehlt = std::clamp(satz_.Gewaehlt, 0, std::max(DruckTab->count() - 1, 0));
  DruckTab->setCurrentIndex(satz_.Gewaehlt);
  ErzBlattInfo->setText(Q(satz_.Info));
  // Called directly, because the blocked signals cannot trigger it.
  DruckTabChange();
}

// Renders the selected page at the current size of DruckDarst, so it must run again after a change
// of size as well as of selection.
void TDrBild::DruckTabChange() {
  const int32_t i = satz_.Gewaehlt;
  // Tabs follow the labels, images follow Seiten. A label without a page, such as "Leer", empties
  // the display.
  if (i < 0 || static_cast<size_t>(i) >= satz_.Seiten.size()) {
    DruckDarst->clear();
    return;
  }
  DruckDarst->setPixmap(
      QPixmap::fromImage(satz_.Seiten[static_cast<size_t>(i)].Bild(DruckDarst->width(), DruckDarst->height())));
}

void TDrBild::Anordnen() {
  // Die Seite fuellt den Platz links der Bedienleiste im Seitenverhaeltnis der Seite; in der
  // entworfenen Fenstergroesse sind das 630 x 892 Pixel.
  const QSize platz = size();
  // Below the minimum the content stays larger than the window and the scroll area takes over.
  const int breite = std::max(platz.width(), kKleinsteBreite);
  const int hoehe = std::max(platz.height(), kKleinsteHoehe);
  Inhalt->resize(breite, hoehe);
  // Besides the panel, 38 pixels are taken: 18 on the left and 20 between page and panel. A width
  // of 930 leaves 630 for the page, the minimum of 600 leaves 300.
  const int verfuegbarB = breite - kPanelBreite - 28 - 10;
  const int verfuegbarH = hoehe - 72 - 10;
  int db = verfuegbarB;
  // Multiplied before dividing, because integer division first would lose the ratio.
  int dh = db * kSeitenhoehe / kSeitenbreite;
  // If the height is the tighter limit, the width is derived from it instead. In a window of 1200
  // x 820 the page could be 900 wide, but only 738 pixels of height are free, so the height
  // decides.
  if (dh > verfuegbarH) {
    dh = verfuegbarH;
    db = dh * kSeitenbreite / kSeitenhoehe;
  }
  DruckTab->setGeometry(18, 42, db, 30);
  // Has to be compared before setGeometry, otherwise the sizes would always be equal. The image is
  // rendered again only if the size really changed.
  const bool neu = DruckDarst->size() != QSize(db, dh);
  DruckDarst->setGeometry(18, 72, db, dh);
  Panel1->move(18 + db + 10 + 10, 10);
  if (neu) DruckTabChange();
}

void TDrBild::FormResize() { Anordnen(); }

void TDrBild::Springe(Sprung s) {
  const int32_t neu = Springen(s, satz_.Gewaehlt, DruckTab->count());
  // A negative result means there is nothing to jump to; selection and display stay as they are.
  if (neu < 0) return;
  satz_.Gewaehlt = neu;
  Abgleichen();
}

void TDrBild::DrBLoeBtnClick() { satz_.Zuruecksetzen(); }

// Shared by both limit fields. The field is rewritten from wert in any case, so it shows the
// number that is in effect, even after invalid input. The typed text is kept beforehand for the
// message.
void TDrBild::GrenzeLesen(QLineEdit* feld, int32_t& wert) {
  const std::string text = S(feld->text());
  const bool zahl = AnzahlLesen(text, wert);
  feld->setText(QString::number(wert));
  satz_.Abbruch = false;
  // Reported last, when the field already holds a valid number again; a further editingFinished
  // caused by the loss of focus then finds nothing to complain about.
  if (!zahl) dialoge_.Fehlerbericht("'" + text + "' ist kein gültiger ganzzahliger Wert.");
}

void TDrBild::MaxBChange() { GrenzeLesen(MaxB, satz_.MaxBilder); }

void TDrBild::DLBChange() { GrenzeLesen(DLB, satz_.MaxDurchlaeufe); }

// Brings the field of page numbers in line with the number of tabs, using the list remembered in
// seitenliste_.
void TDrBild::SeitenlisteNachfuehren() {
  std::string feld = S(DrSeiten->text());
  SeitenlisteAktualisieren(seitenliste_, feld, DruckTab->count());
  // Written only on a real change, because setText moves the cursor and clears the undo history.
  if (Q(feld) != DrSeiten->text()) DrSeiten->setText(Q(feld));
}

void TDrBild::NachDemZeichnen() {
  // Must come first, since the page list is based on the number of tabs that Abgleichen sets.
  Abgleichen();
  SeitenlisteNachfuehren();
}

// Rebuilds everything: clears the pages, then draws the word fields and after them the verses. It
// does not check for empty data as the single buttons do; FormActivate calls it only with a filled
// Fundliste.
void TDrBild::AktBtnClick() {
  // Cleared before drawing, so that a stop requested during an earlier run does not carry over.
  satz_.Abbruch = false;
  satz_.Zuruecksetzen();
  satz_.WortfeldHistorieAnzeigen(Z().Historie, Z().HistorieAnzahl);
  // Shows the word field pages before the drawing of the verses begins.
  repaint();
  satz_.BibelstellenAnzeigen(Z().Bibel, Z().Fundliste);
  NachDemZeichnen();
}

void TDrBild::DrWFBtnClick() {
  satz_.Abbruch = false;
  if (Z().HistorieAnzahl <= 0) {
    dialoge_.Zeige("Es ist kein Wortfeld ausgewertet worden.");
    return;
  }
  satz_.WortfeldHistorieAnzeigen(Z().Historie, Z().HistorieAnzahl);
  NachDemZeichnen();
}

void TDrBild::DrBVersBtnClick() {
  satz_.Abbruch = false;
  if (Z().Fundliste.empty()) {
    dialoge_.Zeige("Es sind keine Bibelstellen gefunden worden.");
    return;
  }
  satz_.BibelstellenAnzeigen(Z().Bibel, Z().Fundliste);
  NachDemZeichnen();
}

void TDrBild::DrStatBtnClick() {
  satz_.Abbruch = false;
  if (Z().Fundliste.empty()) {
    dialoge_.Zeige("Es sind keine Bibelstellen gefunden worden.");
    return;
  }
  TBuStatForm* st = Fenster().BuStatForm;
  // Die Buecherseiten lesen die Buecherliste; das Statistikfenster zeigt sie danach.
  st->ZeigBuecher();
  satz_.StatistikAnzeigen(st->BUeBibTexte(), st->BUeTexte());
  NachDemZeichnen();
}

void TDrBild::DrBuchStatBtnClick() {
  satz_.Abbruch = false;
  if (Z().Fundliste.empty()) {
    dialoge_.Zeige("Es sind keine Bibelstellen gefunden worden.");
    return;
  }
  int32_t von = 0, bis = -1;
  // Book names occupy the first buchnamen_ indexes, the fixed groups follow: with 66 names, index
  // 66 is the first group. If the choice yields no range, nothing is drawn.
  if (!BuchgruppeWaehlen(DrBStatCB->currentIndex(), buchnamen_, StatistikBereiche(), von, bis)) return;
  // The number of decimals comes from the field in the statistics window, so both places show the
  // same precision. A text changed by GenauigkeitLesen is written back there.
  QLineEdit* anzSt = Fenster().BuStatForm->AnzSt;
  std::string text = S(anzSt->text());
  const int genauigkeit = GenauigkeitLesen(text, 2);
  if (Q(text) != anzSt->text()) anzSt->setText(Q(text));
  const RelativText relativ = [genauigkeit](int32_t a, int32_t v) { return RelativeHaeufigkeit(a, v, genauigkeit); };
  // The range includes bis: von 39 and bis 42 give four calls, one for each book.
  for (int32_t b = von; b <= bis; ++b) satz_.KapitelStatistikAnzeigen(Z().Bibel, b, relativ);
  NachDemZeichnen();
}

// Common path of all print buttons. seiten holds indexes into satz_.Seiten counted from 0, and was
// describes the selection for the suggested file name.
void TDrBild::Drucken(const std::vector<int32_t>& seiten, const std::string& was) {
  // In eine Datei: in den Projektordner, benannt nach Wortfeld und gedruckten Seiten.
  std::string wortfeld = S(Fenster().Konkordanz->WFName->text());
  // A field that still contains its own control name counts as having no word field.
  if (wortfeld == "WFName") wortfeld.clear();
  // For the word field "Liebe" and the verses, "Liebe - Verse" goes into Dateinamenteil; without a
  // word field it is just "Verse". If nothing usable is left, "Druckbild" steps in.
  std::string name = Dateinamenteil(wortfeld.empty() ? was : wortfeld + " - " + was);
  if (name.empty()) name = "Druckbild";
  // Set before the printer dialog opens, since it is the suggestion for printing to a file.
  dialoge_.Druckdateivorschlag = PfadVerbinden(Z().Projektordner(), name + ".pdf");
  QPrinter drucker(QPrinter::HighResolution);
  if (!dialoge_.DruckerWaehlen(drucker, "Drucken")) return;
  if (DateiErgebnis e = SeitenDrucken(drucker, satz_.Seiten, seiten); !e) dialoge_.Fehlerbericht(e.Fehler);
}

void TDrBild::DrAlleClick() {
  std::vector<int32_t> alle;
  for (size_t i = 0; i < satz_.Seiten.size(); ++i) alle.push_back(static_cast<int32_t>(i));
  Drucken(alle, "Seiten");
}

void TDrBild::DrAktClick() {
  // A negative index would turn into a huge number when cast to size_t. If the page has no label,
  // the file name uses "Seite".
  const size_t g = static_cast<size_t>(std::max(satz_.Gewaehlt, 0));
  Drucken({satz_.Gewaehlt}, g < satz_.Beschriftungen.size() ? satz_.Beschriftungen[g] : "Seite");
}

// This button and the next two select pages by their labels, so the short keys must fit the texts
// in Beschriftungen.
void TDrBild::DrWFClick() { Drucken(SeitenDerArt(satz_.Beschriftungen, "Wor"), "Wortfeld"); }

void TDrBild::DrVerseClick() { Drucken(SeitenDerArt(satz_.Beschriftungen, "Ver"), "Verse"); }

void TDrBild::DrStatClick() { Drucken(SeitenDerArt(satz_.Beschriftungen, "Sta"), "Statistik"); }

void TDrBild::DrAngegebenClick() {
  // The text as typed also goes into the suggested name, for example "Seiten 1,2,3-5".
  Drucken(AngegebeneSeiten(S(DrSeiten->text()), DruckTab->count()), "Seiten " + S(DrSeiten->text()));
}

void TDrBild::DrSpBtnClick() {
  DateiDialog d;
  d.Titel = "Alle Dateien sichern als";
  d.Startordner = Z().Projektordner();
  d.Filter = {{"Bitmap (*.bmp)", "*.bmp"}};
  d.Standarderweiterung = "bmp";
  std::optional<DateiAuswahl> a = dialoge_.DateiSpeichern(d);
  // No value means the dialog was cancelled, and nothing is written.
  if (!a) return;
  // The chosen path is only the basis: Seitendateinamen forms the file names from it and the
  // labels.
  if (DateiErgebnis e = SeitenSpeichern(satz_.Seiten, Seitendateinamen(a->Pfad, satz_.Beschriftungen)); !e)
    dialoge_.Fehlerbericht(e.Fehler);
}

void TDrBild::SchlieBtnClick() { close(); }

void TDrBild::NeueBibel() {
  // Nur die Buchnamen vorn gehen; die festen Bereiche dahinter bleiben.
  for (int32_t i = 0; i < buchnamen_ && DrBStatCB->count() > 0; ++i) DrBStatCB->removeItem(0);
  buchnamen_ = 0;
  // Makes the next activation rebuild the pages and insert the book names of the new Bible.
  erstaktivierung_ = true;
}

void TDrBild::showEvent(QShowEvent* e) {
  Nebenfenster::showEvent(e);
  // Die ersten Seiten entstehen vor dem ersten Zeichnen: das Fenster erscheint mit ihnen, statt
  // leer gezeichnet und dann bei jedem Zeichner noch einmal.
  if (!e->spontaneous() && erstaktivierung_ && Fenster().Konkordanz) {
    GeometrieAktivierung();
    FormActivate();
  }
}

// The first part runs once per Bible; the page list is brought up to date on every activation.
void TDrBild::FormActivate() {
  if (erstaktivierung_) {
    // Requires at least one label in satz_. The placeholder is shown until pages are drawn.
    satz_.Beschriftungen[0] = "Leer";
    satz_.Info = "Noch keine Bilder erzeugt.";
    Abgleichen();
    if (Z().Fundliste.empty())
      satz_.Zuruecksetzen();
    else
      AktBtnClick();
    erstaktivierung_ = false;
    // The list begins with all tabs, for example "1-4" for four. Field and seitenliste_ start out
    // equal, which gives later updates their point of comparison.
    seitenliste_ = "1-" + std::to_string(DruckTab->count());
    DrSeiten->setText(Q(seitenliste_));
    const std::vector<std::string>& namen = Z().Bibel.Buchnamen[BnLang];
    QStringList buecher;
    for (const std::string& n : namen) buecher << Q(n);
    // Inserted in front of the fixed groups. NeueBibel must have removed the old names before this
    // runs again, or they would appear twice; it relies on the count stored in buchnamen_.
    DrBStatCB->insertItems(0, buecher);
    buchnamen_ = static_cast<int32_t>(namen.size());
    // Filling the box can shift or set the selection, so it is cleared again.
    DrBStatCB->setCurrentIndex(-1);
    AnalyseAuftreten(Z());
  }
  SeitenlisteNachfuehren();
}

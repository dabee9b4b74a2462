/*
 * Builds and runs the window that shows the hits per Bible section, book and chapter as two tables
 * with bar charts. The Zeig methods turn the counts into a Raster of cell texts, hand it to a
 * RasterModell by pointer, fit columns and sizes, and draw the charts last, because these use the
 * new texts and heights. The same two Raster members later feed saving. ansicht_ remembers whether
 * the lower table holds the books, the chapters of one book or half of them, and the click
 * handlers choose the next view from it.
 */
#include "stats/BuchStatistik.h"

#include "app/Rollflaeche.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Geometrie.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"
#include "corpus/Buchstruktur.h"
#include "pages/Druckbild.h"
#include "stats/Diagramm.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kZeile = 20;          // Zeilenhoehe beider Tabellen
constexpr int kSpalte = 94;         // Spaltenbreite
constexpr int kTabelleLinks = 72;
// Ten columns of 94 pixels plus the 3 that SpaltenAnpassen adds to a column sum, so the tables
// keep this width until some text needs a wider column.
constexpr int kTabelleBreite = 943;
constexpr int kBibOben = 161;
constexpr int kBueOben = 390;
constexpr int kInhaltBreite = 1214;
constexpr int kInhaltHoehe = 968;
constexpr int kKleinsteHoehe = 520;  // die Speicherknoepfe neben BUe bleiben sichtbar

const QColor kSilber(192, 192, 192);
const QColor kWechsel(0xD2, 0xD2, 0xD2);  // 13816530
const QColor kFest(0xDC, 0xE1, 0xE9);     // 15327708 (BGR)

}  // namespace

// Die Zellentexte einer Tabelle als Modell; Zeile 0 ist die Kopfzeile der Tabelle selbst.
class RasterModell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Keeps only the pointer, so the Raster has to live as long as the model uses it, and a changed
  // Raster needs another call here: the reset makes the view fetch the new row count and drop its
  // selection and current cell.
  void Setzen(const Raster* r, bool kopfFest) {
    beginResetModel();
    raster_ = r;
    kopfFest_ = kopfFest;
    endResetModel();
  }
  int rowCount(const QModelIndex& eltern = QModelIndex()) const override {
    return eltern.isValid() || !raster_ ? 0 : static_cast<int>(raster_->size());
  }
  // Ten is also the length of bibBreiten_ and bueBreiten_, so SpaltenSetzen finds a column for
  // each width even while no Raster is set.
  int columnCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : 10; }
  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!raster_ || !i.isValid()) return {};
    const auto& zeile = (*raster_)[static_cast<size_t>(i.row())];
    switch (rolle) {
      case Qt::DisplayRole:
        // A row with fewer than ten cells is filled up with empty texts instead of being read past
        // its end.
        return static_cast<size_t>(i.column()) < zeile.size() ? Q(zeile[static_cast<size_t>(i.column())]) : QString();
      case Qt::BackgroundRole:
        if (i.row() == 0 && kopfFest_) return QBrush(kFest);
        // Odd rows are silver and even ones slightly lighter; row 0 counts as even unless
        // kopfFest_ gives it the header colour.
        return QBrush(i.row() % 2 ? kSilber : kWechsel);
      case Qt::ForegroundRole: return QBrush(Qt::black);
      case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
      default: return {};
    }
  }

 private:
  const Raster* raster_ = nullptr;
  bool kopfFest_ = false;
};

namespace {

// Zeichnet die Zellen beider Tabellen, in BUe mit einer senkrechten Linie rechts (BUe zeigt nur
// senkrechte Linien). Eine gewoehnliche Zelle (nicht gewaehlt, ohne Fokus, ohne Maus darueber)
// zeichnet es selbst: Hintergrund und eine Zeile Text wie der Stil, aber ohne dessen drei
// Textlayouts je Zelle, die sonst den groessten Teil des Oeffnens kosteten. Alle anderen Zellen
// zeichnet der Stil. Die Spalten sind so breit, dass jeder Text ganz hineinpasst.
class Zellen : public QStyledItemDelegate {
 public:
  Zellen(QObject* eltern, bool linien) : QStyledItemDelegate(eltern), linien_(linien) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    constexpr QStyle::State besonders =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Editing;
    if (o.state & besonders)
      QStyledItemDelegate::paint(p, o, i);
    else
      Gewoehnlich(p, o, i);
    // The line comes after the cell itself, since the background fill covers the whole rectangle
    // and would paint over it.
    if (!linien_) return;
    p->save();
    p->setPen(QColor(128, 128, 128));
    p->drawLine(o.rect.topRight(), o.rect.bottomRight());
    p->restore();
  }

 private:
  void Gewoehnlich(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const QVariant grund = i.data(Qt::BackgroundRole);
    if (grund.canConvert<QBrush>()) p->fillRect(o.rect, qvariant_cast<QBrush>(grund));
    const QString text = i.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    const QStyle* stil = o.widget ? o.widget->style() : QApplication::style();
    // This is the margin Qt's common styles put beside item text, so a cell does not shift
    // sideways when selection or hover hands it to the style.
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    const QRect r = o.rect.adjusted(rand, 0, -rand, 0);
    const QFontMetricsF fm(o.font);
    // Links und senkrecht mittig wie der Stil: die Zeile (Ober- plus Unterlaenge) im Rechteck.
    const int oben = r.top() + (r.height() - static_cast<int>(fm.ascent() + fm.descent())) / 2;
    p->save();
    p->setFont(o.font);
    p->setPen(qvariant_cast<QBrush>(i.data(Qt::ForegroundRole)).color());
    // drawText with a point expects the baseline, hence the added ascent. In a 20 pixel row with a
    // line height of 13.8 the text starts (20 - 13) / 2 = 3 pixels below the top.
    p->drawText(QPointF(r.left(), oben + fm.ascent()), text);
    p->restore();
  }

  bool linien_;
};

QTableView* Tabelle(QWidget* eltern, const char* name, RasterModell* modell, int x, int y, int b, int h) {
  QTableView* t = Neu<QTableView>(eltern, name, x, y, b, h);
  t->setModel(modell);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  // The minimum goes down first because the default one depends on style and font and can be
  // larger than the 20 pixel rows.
  t->verticalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setDefaultSectionSize(kZeile);
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setDefaultSectionSize(kSpalte);
  // Neither table scrolls by itself: GroesseAnpassen makes BUe as tall as its rows, and
  // Rollbereich moves both tables together with the charts.
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setWordWrap(false);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  t->setFont(f);
  return t;
}

// Jede Spalte mindestens 94 Pixel breit und so breit, dass kein Text abgeschnitten wird. Gleiche
// Texte (Buchnamen, Kapitelnummern) werden einmal gemessen.
std::array<int, 10> SpaltenMessen(const QFont& schrift, const Raster& r) {
  const QFontMetrics fm(schrift);
  // The keys point into the strings of r, which stays unchanged while the map lives, so no text is
  // copied.
  std::unordered_map<std::string_view, int> gemessen;
  std::array<int, 10> breiten;
  breiten.fill(kSpalte);
  for (const auto& zeile : r) {
    for (size_t s = 0; s < breiten.size() && s < zeile.size(); ++s) {
      auto [stelle, neu] = gemessen.try_emplace(zeile[s], 0);
      // Ten pixels are added to the text: one 80 wide needs 90 and leaves the column at 94, one
      // 120 wide makes it 130.
      if (neu) stelle->second = fm.horizontalAdvance(Q(zeile[s])) + 10;
      breiten[s] = std::max(breiten[s], stelle->second);
    }
  }
  return breiten;
}

int SpaltenSetzen(QTableView* t, const std::array<int, 10>& breiten) {
  int summe = 0;
  for (size_t s = 0; s < breiten.size(); ++s) {
    t->setColumnWidth(static_cast<int>(s), breiten[s]);
    summe += breiten[s];
  }
  return summe;
}

QPushButton* Speicherknopf(QWidget* eltern, const char* name, const char* text, int y) {
  return Knopf(eltern, name, text, 6, y, 60, 24);
}

}  // namespace

TBuStatForm::TBuStatForm(Dialoge& dialoge) : Nebenfenster(FensterArt::BuStatForm), dialoge_(dialoge) {
  // A std::array of int starts without defined values, and SpaltenAnpassen applies both arrays
  // even when it measured only one table. ZeigUeberblick does so before BUe has ever been
  // measured.
  bibBreiten_.fill(kSpalte);
  bueBreiten_.fill(kSpalte);
  setObjectName(QStringLiteral("BuStatForm"));
  setWindowTitle(QStringLiteral("Statistik der Bücher der Bibel"));

  // Alles liegt auf einer Flaeche in einem Rollbereich: ist das Fenster niedriger als die
  // Tabellen, rollt der Inhalt, statt ueber den Bildschirm hinauszuragen.
  Rollbereich = RollbereichAnlegen(this, "Rollbereich");
  Inhalt = new QWidget;
  Inhalt->setObjectName(QStringLiteral("Inhalt"));
  Inhalt->resize(kInhaltBreite, kInhaltHoehe);
  Rollbereich->setWidget(Inhalt);
  // The content keeps the size that SpaltenAnpassen and GroesseAnpassen give it; a resizable
  // widget would be fitted to the viewport instead.
  Rollbereich->setWidgetResizable(false);
  QWidget* w = Inhalt;

  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPixelSize(13);
  QLabel** info[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
  const char* infoNamen[5] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  // The five lines stand 20 pixels apart, from 15 to 95. Plain text keeps a path or project name
  // that contains markup characters from being rendered as rich text.
  for (int i = 0; i < 5; ++i) {
    *info[i] = Beschriftung(w, infoNamen[i], "", 72, 15 + 20 * i, 560, 18);
    (*info[i])->setFont(courier);
    (*info[i])->setTextFormat(Qt::PlainText);
  }

  Label6 = Beschriftung(w, "Label6", "Anzeige:", 650, 8, 120, 24);
  QFont fett = Label6->font();
  fett.setBold(true);
  fett.setPixelSize(19);
  Label6->setFont(fett);
  NeuSchreiben = Knopf(w, "NeuSchreiben", "neu schreiben", 650, 38, 120);
  DruckBtn = Knopf(w, "DruckBtn", "Drucken", 650, 70, 120);
  zeichnen = Knopf(w, "zeichnen", "neu zeichnen", 650, 102, 120);

  Darst = Neu<QGroupBox>(w, "Darst", 784, 6, 210, 72);
  Darst->setTitle(QStringLiteral("Darstellung"));
  BuecherD = Neu<QRadioButton>(Darst, "BuecherD", "Bücher", 10, 22, 190, 20);
  BuKD = Neu<QRadioButton>(Darst, "BuKD", "Aktuelles Buch mit Kapiteln", 10, 44, 196, 20);
  BuecherD->setChecked(true);
  HaelfteBtn = Knopf(w, "HaelfteBtn", "", 1008, 102, 190);
  HaelfteBtn->hide();
  BezugZeichnung = Neu<QGroupBox>(w, "BezugZeichnung", 784, 82, 210, 72);
  BezugZeichnung->setTitle(QStringLiteral("Zeichnung der"));
  Zabs = Neu<QRadioButton>(BezugZeichnung, "Zabs", "absoluten Häufigkeit", 10, 22, 190, 20);
  Zrel = Neu<QRadioButton>(BezugZeichnung, "Zrel", "relativen Häufigkeit", 10, 44, 190, 20);
  Zrel->setChecked(true);

  Label7 = Beschriftung(w, "Label7", "Genauigkeit bei %-Angabe", 1008, 10, 190, 20);
  AnzSt = Neu<QLineEdit>(w, "AnzSt", "2", 1008, 32, 40, 24);
  StatHilfe = Knopf(w, "StatHilfe", "Hilfe", 1008, 70, 120);
  SchlieBtn = Knopf(w, "SchlieBtn", "schließen", 1008, 102, 120);

  bibModell_ = new RasterModell(this);
  bueModell_ = new RasterModell(this);
  BUeBib = Tabelle(w, "BUeBib", bibModell_, kTabelleLinks, kBibOben, kTabelleBreite, 205);
  BUeBib->setSelectionMode(QAbstractItemView::SingleSelection);
  // setItemDelegate does not take ownership; the table is passed as parent so that it deletes the
  // delegate.
  BUeBib->setItemDelegate(new Zellen(BUeBib, false));
  BUe = Tabelle(w, "BUe", bueModell_, kTabelleLinks, kBueOben, kTabelleBreite, 538);
  BUe->setShowGrid(false);
  BUe->setItemDelegate(new Zellen(BUe, true));
  BUe->setSelectionMode(QAbstractItemView::ContiguousSelection);
  IBibel = Neu<QLabel>(w, "IBibel", 1054, kBibOben, 138, 205);
  IBuecher = Neu<QLabel>(w, "IBuecher", 1057, kBueOben + 2, 136, 538);
  for (QLabel* bild : {IBibel, IBuecher}) bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QFont klein = font();
  klein.setPixelSize(10);
  Label8 = Beschriftung(w, "Label8", "Rechte Statistik speichern als", 4, kBibOben, 64, 56);
  Label9 = Beschriftung(w, "Label9", "Rechte Statistik speichern als", 4, kBueOben, 64, 56);
  for (QLabel* l : {Label8, Label9}) {
    l->setWordWrap(true);
    l->setFont(klein);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  StatSpHTML = Speicherknopf(w, "StatSpHTML", "HTML", kBibOben + 60);
  StatSpANSI = Speicherknopf(w, "StatSpANSI", "ANSI", kBibOben + 88);
  StatSpUTF8 = Speicherknopf(w, "StatSpUTF8", "UTF8", kBibOben + 116);
  StatBuSpHTML = Speicherknopf(w, "StatBuSpHTML", "HTML", kBueOben + 60);
  StatBuSpANSI = Speicherknopf(w, "StatBuSpANSI", "ANSI", kBueOben + 88);
  StatBuSpUTF8 = Speicherknopf(w, "StatBuSpUTF8", "UTF8", kBueOben + 116);

  connect(NeuSchreiben, &QPushButton::clicked, this, &TBuStatForm::NeuSchreibenClick);
  connect(SchlieBtn, &QPushButton::clicked, this, &TBuStatForm::SchlieBtnClick);
  connect(StatHilfe, &QPushButton::clicked, this, &TBuStatForm::StatHilfeClick);
  connect(DruckBtn, &QPushButton::clicked, this, &TBuStatForm::DruckBtnClick);
  connect(zeichnen, &QPushButton::clicked, this, &TBuStatForm::zeichnenClick);
  // The two buttons exclude each other within their group box, so Zabs toggles on each change
  // between them and one connection covers both directions.
  connect(Zabs, &QRadioButton::toggled, this, [this] { zeichnenClick(); });
  // clicked, unlike toggled, is not sent by setChecked, so FormActivate and DarstellungZeigen can
  // set these buttons without starting a rebuild.
  connect(BuecherD, &QRadioButton::clicked, this, &TBuStatForm::BuecherDClick);
  connect(BuKD, &QRadioButton::clicked, this, &TBuStatForm::BuKDClick);
  connect(HaelfteBtn, &QPushButton::clicked, this, [this] {
    if (ansicht_.TeilungsModus && !ansicht_.BuecherAngezeigt) ZeigKapitel(ansicht_.TeilungsBuch, true);
  });
  connect(BUe, &QTableView::clicked, this, [this] { BUeClick(); });
  // Den Doppelklick nimmt das Fenster selbst (eventFilter): nach einem Klick, der die Haelfte
  // wechselt, erkennt die Tabelle ihn nicht mehr als Doppelklick.
  BUe->viewport()->installEventFilter(this);
  connect(BUeBib, &QTableView::doubleClicked, this, [this] { BUeBibDblClick(); });
  connect(StatSpHTML, &QPushButton::clicked, this, &TBuStatForm::StatSpHTMLClick);
  connect(StatSpANSI, &QPushButton::clicked, this, &TBuStatForm::StatSpANSIClick);
  connect(StatSpUTF8, &QPushButton::clicked, this, &TBuStatForm::StatSpUTF8Click);
  connect(StatBuSpHTML, &QPushButton::clicked, this, &TBuStatForm::StatBuSpHTMLClick);
  connect(StatBuSpANSI, &QPushButton::clicked, this, &TBuStatForm::StatBuSpANSIClick);
  connect(StatBuSpUTF8, &QPushButton::clicked, this, &TBuStatForm::StatBuSpUTF8Click);

  resize(kInhaltBreite + 4, kInhaltHoehe);
}

// Needs the main window to exist. GroesseAnpassen, BreiteAnpassen and showEvent therefore test
// Konkordanz before they call it.
Zustand& TBuStatForm::Z() { return Fenster().Konkordanz->Z(); }

int TBuStatForm::Genauigkeit() {
  std::string text = S(AnzSt->text());
  const int g = GenauigkeitLesen(text, 6);
  // The field is written only if GenauigkeitLesen changed the text, because setText moves the
  // cursor and clears the undo history.
  if (Q(text) != AnzSt->text()) AnzSt->setText(Q(text));
  return g;
}

void TBuStatForm::ZeigInfo() {
  const Zustand& z = Z();
  Label1->setText(Q(z.Einstellungsdatei.Dateiname()));
  Label2->setText(Q(z.Programmverzeichnis));
  // The dotted labels are each 22 characters long, so in the fixed-pitch font the values start in
  // the same column.
  Label3->setText(Q("Bibeltext aus . . . . " + z.Bibelverzeichnis));
  Label4->setText(Q("Projektverzeichnis  . " + z.Projektverzeichnis));
  Label5->setText(Q("Projekt . . . . . . . " + z.Projektname));
}

void TBuStatForm::ZeigUeberblick() {
  const int g = Genauigkeit();
  // Counting comes before the table is built. ZeigBuecher can skip its own count right afterwards,
  // which is what FormActivate does.
  AnalyseAuftreten(Z());
  ZeigInfo();
  bibTexte_ = UeberblickRaster(Z().Bibel, g);
  bibModell_->Setzen(&bibTexte_, false);
  SpaltenAnpassen(true, false);
  ZeigBild();
}

void TBuStatForm::ZeigBuecher(bool neuZaehlen) {
  const int g = Genauigkeit();
  // Leaving split mode here means that a long book opened from the list starts again with its
  // first half.
  ansicht_.TeilungsModus = false;
  if (neuZaehlen) AnalyseAuftreten(Z());
  bueTexte_ = BuecherRaster(Z().Bibel, g);
  bueModell_->Setzen(&bueTexte_, true);
  SpaltenAnpassen(false, true);
  ansicht_.BuecherAngezeigt = true;
  GroesseAnpassen();
  ZeigBild();
  ansicht_.AngezeigtesBuch = 0;
  DarstellungZeigen();
}

// Die Knoepfe sagen, was die Tabelle zeigt: Buecher oder Kapitel, und bei einem geteilten Buch
// ein Knopf fuer die andere Haelfte (sonst fiele sie nur einem Klick in die Tabelle zu).
void TBuStatForm::DarstellungZeigen() {
  {
    // The inner block ends the blocking as soon as the button is set. Checking one button unchecks
    // the other, so both are silenced.
    const QSignalBlocker a(BuecherD), b(BuKD);
    (ansicht_.BuecherAngezeigt ? BuecherD : BuKD)->setChecked(true);
  }
  const bool geteilt = ansicht_.TeilungsModus && !ansicht_.BuecherAngezeigt;
  HaelfteBtn->setVisible(geteilt);
  if (!geteilt) return;
  // A TeilungsBuch of 0 becomes index 0 instead of wrapping round to a huge unsigned number; an
  // index past the last book gives 0 chapters.
  const std::size_t b = static_cast<std::size_t>(std::max(ansicht_.TeilungsBuch, 1) - 1);
  const int kapitel = b < Z().Bibel.AnzVerse.size() ? static_cast<int>(Z().Bibel.AnzVerse[b].size()) : 0;
  // The text names the half that is not shown: for a book with 150 chapters it offers 76–150 while
  // the first half is visible, and 1–75 while the second is.
  HaelfteBtn->setText(ansicht_.ErsteHaelfte
                          ? QStringLiteral("Kapitel %1–%2 zeigen").arg(kKapitelJeHaelfte + 1).arg(kapitel)
                          : QStringLiteral("Kapitel 1–%1 zeigen").arg(kKapitelJeHaelfte));
}

void TBuStatForm::ZeigKapitel(int32_t buch, bool umschalten) {
  const int g = Genauigkeit();
  const Kapitelwahl wahl = KapitelWaehlen(ansicht_, Z().Bibel, buch, umschalten);
  std::vector<std::string> meldungen;
  // Built in a local first. bueTexte_, which the model still points to, changes only after the
  // messages, directly before the reset, so a repaint in between still finds the old rows.
  Raster r = KapitelRaster(Z().Bibel, buch, wahl.Von, wahl.Bis, g, &meldungen);
  for (const std::string& m : meldungen) dialoge_.Zeige(m);
  bueTexte_ = std::move(r);
  bueModell_->Setzen(&bueTexte_, false);
  SpaltenAnpassen(false, true);
  ansicht_.BuecherAngezeigt = false;
  GroesseAnpassen();
  ZeigBild();
  ansicht_.AngezeigtesBuch = buch;
  DarstellungZeigen();
}

void TBuStatForm::GroesseAnpassen() {
  const int zeilen = static_cast<int>(bueTexte_.size());
  const int hoehe = zeilen * kZeile + 5;
  BUe->setGeometry(kTabelleLinks, kBueOben, BUe->width(), hoehe);
  IBuecher->resize(IBuecher->width(), hoehe);
  // With 67 rows the content is 67 * 20 + 390 + 20 = 1750 pixels high; with 3 rows the sum is 470
  // and the minimum of 520 applies.
  const int inhalt = std::max(zeilen * kZeile + kBueOben + 20, kKleinsteHoehe);
  Inhalt->resize(Inhalt->width(), inhalt);
  // Das Fenster waechst mit der Tabelle, aber nicht ueber den unteren Bildschirmrand.
  int bildschirmHoehe = 0, bildschirmBreite = 0;
  Bildschirmgroesse(this, bildschirmHoehe, bildschirmBreite);
  const int rand = Fenster().Konkordanz ? Z().Rand.Oben : 50;
  // On a screen 1080 high with the window at y 40 and a margin of 50, the limit is 990. A window
  // far down still gets 300, and a negative y counts as 0.
  const int grenze = std::max(300, bildschirmHoehe - std::max(y(), 0) - rand);
  resize(width(), std::min(inhalt + 2, grenze));
  BreiteAnpassen();
}

void TBuStatForm::BreiteAnpassen() {
  // Ist das Fenster schmaler als die Tabellen mit Diagrammen, waechst es bis zum Bildschirmrand.
  const int noetig =
      Inhalt->width() + Rollbereich->verticalScrollBar()->sizeHint().width() + 2 * Rollbereich->frameWidth();
  if (width() >= noetig) return;
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(this, hoehe, breite);
  const int rand = Fenster().Konkordanz ? Z().Rand.Links : 50;
  int grenze = breite - std::max(x(), 0) - rand;
  // Steht das Fenster links der Ergebnisliste, waechst es nicht ueber sie: sie bleibt zu sehen
  // (die Tabellen rollen dann).
  if (TKonkordanz* k = Fenster().Konkordanz; k && k->isVisible() && k->SuchErgeb) {
    // The list is a child widget, so its position is converted to screen coordinates, the ones
    // frameGeometry uses.
    const QRect liste(k->SuchErgeb->mapToGlobal(QPoint(0, 0)), k->SuchErgeb->size());
    const QRect fenster = frameGeometry();
    const bool nebeneinander = fenster.top() < liste.bottom() && liste.top() < fenster.bottom();
    // Applies only if both overlap in height and the window lies wholly to the left. With the list
    // at 1300 and the window at x 100 the limit is 1300 - 12 - 100 = 1188.
    if (nebeneinander && fenster.right() < liste.left()) grenze = std::min(grenze, liste.left() - 12 - x());
  }
  // This only widens: if the limit is below the present width, the width stays.
  resize(std::max(width(), std::min(noetig, grenze)), height());
}

void TBuStatForm::SpaltenAnpassen(bool bib, bool bue) {
  if (bib) bibBreiten_ = SpaltenMessen(BUeBib->font(), bibTexte_);
  if (bue) bueBreiten_ = SpaltenMessen(BUe->font(), bueTexte_);
  // Beide Tabellen gleich breit; die Diagramme stehen rechts daneben wie entworfen.
  const int breite = std::max({kTabelleBreite, SpaltenSetzen(BUeBib, bibBreiten_) + 3, SpaltenSetzen(BUe, bueBreiten_) + 3});
  BUeBib->resize(breite, BUeBib->height());
  BUe->resize(breite, BUe->height());
  const int rechts = kTabelleLinks + breite;
  // At the normal width rechts is 72 + 943 = 1015, which gives 1054 and 1057, the places set in
  // the constructor. Wider tables push charts and content edge to the right by the same amount.
  IBibel->move(rechts + 39, kBibOben);
  IBuecher->move(rechts + 42, kBueOben + 2);
  Inhalt->resize(std::max(kInhaltBreite, rechts + kInhaltBreite - kTabelleLinks - kTabelleBreite), Inhalt->height());
}

void TBuStatForm::ZeigBild() {
  const bool relativ = Zrel->isChecked();
  const bool zeichnen = relativ || Zabs->isChecked();
  // The label takes the height of BUe before the chart is made, since that height is passed on as
  // the size of the image.
  IBuecher->resize(IBuecher->width(), BUe->height());
  static const Raster leer;
  bildBibel_ = StatistikDiagramm(zeichnen ? bibTexte_ : leer, IBibel->width(), IBibel->height(), relativ);
  bildBuecher_ = StatistikDiagramm(zeichnen ? bueTexte_ : leer, IBuecher->width(), IBuecher->height(), relativ);
  IBibel->setPixmap(QPixmap::fromImage(bildBibel_));
  IBuecher->setPixmap(QPixmap::fromImage(bildBuecher_));
}

// Takes the smallest row among the selected cells, then the current cell, then the remembered row.
// The last case matters after a rebuild, because the model reset clears selection and current
// cell.
int32_t TBuStatForm::AuswahlZeile() const {
  int32_t zeile = -1;
  if (const QItemSelectionModel* s = BUe->selectionModel()) {
    for (const QModelIndex& i : s->selectedIndexes())
      if (zeile < 0 || i.row() < zeile) zeile = i.row();
  }
  if (zeile < 0 && BUe->currentIndex().isValid()) zeile = BUe->currentIndex().row();
  return zeile < 0 ? gewaehlteZeile_ : zeile;
}

void TBuStatForm::FormActivate() {
  Zustand& z = Z();
  if (erstaktivierung_ || z.ErgebnisGeaendert) {
    // Die gespeicherte Lage gilt, nicht die Groesse, die der Neuaufbau dem Fenster gibt.
    const Geometrie gespeichert = z.Geometrien[FensterArt::BuStatForm];
    // Both flags are cleared before the tables are rebuilt, so an activation that arrives
    // meanwhile, or the one following showEvent, finds nothing left to do.
    erstaktivierung_ = false;
    BuecherD->setChecked(true);
    Zrel->setChecked(true);
    z.ErgebnisGeaendert = false;
    ZeigInfo();
    ZeigUeberblick();
    ZeigBuecher(false);  // ZeigUeberblick hat eben gezaehlt
    ZeigBild();
    ansicht_.TeilungsModus = false;
    int hoehe = 0, breite = 0;
    Bildschirmgroesse(this, hoehe, breite);
    // Must follow the rebuild, because GroesseAnpassen has resized the window by then.
    // BreiteAnpassen runs once more since the saved width may be too small for the tables, and the
    // geometry actually reached is then read back and stored.
    FensterSetzen(this, Einpassen(gespeichert, hoehe, breite, z.Rand));
    BreiteAnpassen();
    z.Geometrien[FensterArt::BuStatForm] = FensterLesen(this);
    GeometrieSchreiben(z.Einstellungsdatei, FensterArt::BuStatForm, z.Geometrien[FensterArt::BuStatForm]);
    if (DateiErgebnis e = z.Einstellungsdatei.Zurueckschreiben(); !e) dialoge_.Fehlerbericht(e.Fehler);
  }
}

void TBuStatForm::showEvent(QShowEvent* e) {
  Nebenfenster::showEvent(e);
  // Was die Aktivierung neu aufbauen wuerde, entsteht schon vor dem ersten Zeichnen: das Fenster
  // erscheint gleich gefuellt und in seiner Groesse, statt erst leer und dann noch einmal.
  if (!e->spontaneous() && Fenster().Konkordanz && (erstaktivierung_ || Z().ErgebnisGeaendert)) {
    GeometrieAktivierung();
    FormActivate();
  }
}

// The book list is counted anew here, while the chapter table is only rebuilt from the existing
// counts, for example with a changed precision.
void TBuStatForm::NeuSchreibenClick() {
  if (ansicht_.BuecherAngezeigt) {
    ZeigBuecher();
  } else {
    // Es bleibt das Buch, dessen Kapitel zu sehen sind, samt der gezeigten Haelfte.
    ZeigKapitel(ansicht_.AngezeigtesBuch > 0 ? ansicht_.AngezeigtesBuch
                                             : ZeileBegrenzen(AuswahlZeile(), static_cast<int32_t>(bueTexte_.size())));
  }
  ZeigBild();
}

void TBuStatForm::SchlieBtnClick() { close(); }

void TBuStatForm::zeichnenClick() { ZeigBild(); }

void TBuStatForm::BuecherDClick() { ZeigBuecher(); }

void TBuStatForm::BuKDClick() {
  // In der Buecherliste ist die Zeile die Buchnummer; zeigt BUe schon Kapitel, bleibt das Buch.
  if (!ansicht_.BuecherAngezeigt && ansicht_.AngezeigtesBuch > 0)
    ZeigKapitel(ansicht_.AngezeigtesBuch);
  else
    ZeigKapitel(ZeileBegrenzen(gewaehlteZeile_, static_cast<int32_t>(bueTexte_.size())));
}

void TBuStatForm::BUeClick() {
  // The row is read first because ZeigKapitel resets the model, and the selection is gone
  // afterwards.
  gewaehlteZeile_ = AuswahlZeile();
  if (ansicht_.TeilungsModus && !ansicht_.BuecherAngezeigt) ZeigKapitel(ansicht_.TeilungsBuch, true);
}

// Switches between the two levels: from a chapter table back to the book list, and from the list
// to the chapters of the selected book.
void TBuStatForm::BUeDblClick() {
  if (!ansicht_.BuecherAngezeigt) {
    ZeigBuecher();
    return;
  }
  gewaehlteZeile_ = AuswahlZeile();
  ZeigKapitel(ZeileBegrenzen(gewaehlteZeile_, static_cast<int32_t>(bueTexte_.size())));
}

bool TBuStatForm::eventFilter(QObject* o, QEvent* e) {
  if (o == BUe->viewport()) {
    // The range check relies on press, release and double click having consecutive values in
    // QEvent. It also guards the cast, which is valid only for mouse events.
    const bool links = e->type() >= QEvent::MouseButtonPress && e->type() <= QEvent::MouseButtonDblClick &&
                       static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (links && e->type() == QEvent::MouseButtonDblClick) {
      // A double click arrives as press, release, double click, release. The first release may
      // already have switched the half through BUeClick; the flag makes the second one get
      // swallowed.
      doppelklick_ = true;
      BUeDblClick();
      return true;
    }
    // Das Loslassen gehoert zum Doppelklick: es darf nicht noch als Klick die Haelfte wechseln.
    if (links && e->type() == QEvent::MouseButtonRelease && std::exchange(doppelklick_, false)) return true;
    // A new press drops a flag left over when the release never reached the viewport; otherwise
    // the next ordinary click would be lost.
    if (e->type() == QEvent::MouseButtonPress) doppelklick_ = false;
  }
  return Nebenfenster::eventFilter(o, e);
}

void TBuStatForm::DruckBtnClick() { Fenster().DrBild->Zeigen(); }

void TBuStatForm::StatHilfeClick() { Fenster().Konkordanz->HilfeZeigen("BibelstatistikHilfe"); }

// Saves the cell texts as they are displayed, without counting again. Only the lower table gets a
// description, as its content depends on ansicht_.
void TBuStatForm::Speichern(Ausgabeformat f, StatTabelle t) {
  const std::string wfName = S(Fenster().Konkordanz->WFName->text());
  const Raster& r = t == StatTabelle::Ueberblick ? bibTexte_ : bueTexte_;
  StatistikSpeichern(Z(), dialoge_, r, f, t, wfName,
                     t == StatTabelle::Detail ? DetailBeschreibung(ansicht_, bueTexte_) : std::string());
}

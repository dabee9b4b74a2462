/*
 * Shows one search result in five tabs that share analyse_, the found verses with their matching
 * words. On activation a fingerprint of result, search mode, range and word field decides whether
 * to rebuild; a rebuild fills analyse_ first, then derives word shares, concordance order and
 * strip from it. Collocations and the Grundtext page wait behind flags until their tab is visible,
 * and both use the range that the strip step has stored. The table models hold pointers into the
 * window's members, so whoever replaces such a member must reset its model straight afterwards.
 * Clicks lead from word to concordance and from there, or from the strip, to the chapter.
 */
#include "analysis/Fundanalysefenster.h"

#include "analysis/Ergebnismarkierung.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Rollflaeche.h"
#include "grundtext/Grundtextreiter.h"
#include "search/Ergebnisliste.h"
#include "search/Export.h"
#include "search/Suche.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"
#include "wordfield/Sortierung.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both helpers convert between UTF-8 in std::string and Qt's UTF-16, so file and core texts stay
// UTF-8 outside the widgets.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Counts the row of the result itself too, so at most seven rows from files can be added.
constexpr int kMaxStreifenzeilen = 8;
// The position is the tab number: addTab order, the digits in the export button names, Tabelle and
// Exportieren rely on it. Moving a name means moving all of these together.
const char* const kReiterNamen[] = {"Wörter", "Konkordanz", "Verteilung", "Kollokationen", "Grundtext"};
constexpr int kKollokationsreiter = 3;
constexpr int kGrundtextreiter = 4;

// Zellen der Kollokationen: sortieren nach dem Wert (Zahlen) oder in Woerterbuchordnung (Wort);
// die erste Zelle kennt ihre Kollokation.
constexpr int kKollIndex = Qt::UserRole;
// A role of its own keeps the exact number beside the displayed text, which is rounded and has a
// decimal comma and so could not be sorted as a number.
constexpr int kKollWert = Qt::UserRole + 1;
class KollZelle : public QTableWidgetItem {
 public:
  KollZelle(const std::string& text, double wert) : QTableWidgetItem(Q(text)) { setData(kKollWert, wert); }
  // QTableWidget sorts through this operator. Compared as text, "10" would come before "9"; the
  // stored values give 9 < 10. Column 0 ignores its stored value and compares the words.
  bool operator<(const QTableWidgetItem& o) const override {
    if (column() == 0) return WoerterbuchVergleich(S(text()), S(o.text())) < 0;
    return data(kKollWert).toDouble() < o.data(kKollWert).toDouble();
  }
};

}  // namespace

// Die Wortanteile; die Summenzeile bleibt beim Sortieren unten, Woerter ohne Treffer davor.
class WoerterModell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Keeps the pointer and does not copy, so w must stay alive until the next call; nullptr
  // detaches the model and leaves it with no rows. Column -1 asks WortanteileOrdnen for the
  // calculated order.
  void Setzen(const Wortanteile* w) {
    beginResetModel();
    w_ = w;
    reihe_ = w ? WortanteileOrdnen(*w, -1, false) : std::vector<std::size_t>{};
    endResetModel();
  }
  // Zeile der Tabelle -> Eintrag (nullptr fuer die Summe).
  const Wortanteil* Zeile(int r) const {
    // A negative row gives nullptr just like the sum row, so callers that treat nullptr as the sum
    // also do so for an invalid row.
    if (!w_ || r < 0) return nullptr;
    return static_cast<std::size_t>(r) < reihe_.size() ? &w_->Zeilen[reihe_[static_cast<std::size_t>(r)]] : nullptr;
  }

  int rowCount(const QModelIndex& p = {}) const override {
    // One row more than there are words: with 5 words the table has 6 rows, and row 5, which lies
    // past reihe_, is the sum. A valid parent gives 0 because the table is flat.
    return p.isValid() || !w_ ? 0 : static_cast<int>(w_->Zeilen.size()) + 1;
  }
  int columnCount(const QModelIndex& p = {}) const override {
    // Three fixed columns, then one per book with hits; column 3 + i belongs to Buecher[i], the
    // same numbering that WortanteileOrdnen expects.
    return p.isValid() || !w_ ? 0 : 3 + static_cast<int>(w_->Buecher.size());
  }
  QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
    if (rolle != Qt::DisplayRole || o != Qt::Horizontal || !w_) return {};
    if (s == 0) return QStringLiteral("Wort");
    if (s == 1) return QStringLiteral("Verse");
    if (s == 2) return QStringLiteral("Vorkommen");
    return Q(w_->Buecher[static_cast<std::size_t>(s - 3)]);
  }
  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!w_ || !i.isValid()) return {};
    const Wortanteil* z = Zeile(i.row());
    const bool summe = !z;
    // The sum is a Wortanteil like the others, so the columns below need no special case for it;
    // its JeBuch must be as long as Buecher too.
    if (summe) z = &w_->Summe;
    const int c = i.column();
    switch (rolle) {
      case Qt::DisplayRole:
        if (c == 0) return Q(z->Wort);
        if (c == 1) return z->Verse;
        if (c == 2) return z->Vorkommen;
        return z->JeBuch[static_cast<std::size_t>(c - 3)];
      case Qt::TextAlignmentRole:
        return c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
      case Qt::ForegroundRole:
        if (!summe && z->Vorkommen == 0) return QColor(150, 150, 150);
        return {};
      case Qt::FontRole:
        if (summe) {
          QFont f;
          f.setBold(true);
          return f;
        }
        return {};
      default: return {};
    }
  }
  // Reorders the indices and leaves the Wortanteile untouched. The sum is not part of reihe_ and
  // so cannot move from the last row. The reset makes the view drop its selection.
  void sort(int spalte, Qt::SortOrder ordnung) override {
    if (!w_) return;
    beginResetModel();
    reihe_ = WortanteileOrdnen(*w_, spalte, ordnung == Qt::AscendingOrder);
    endResetModel();
  }
  // Die Zeilen in der gezeigten Reihenfolge (Indizes in Wortanteile::Zeilen).
  const std::vector<std::size_t>& Reihe() const { return reihe_; }

 private:
  const Wortanteile* w_ = nullptr;
  std::vector<std::size_t> reihe_;
};

// Die Konkordanzzeilen: nur die sichtbaren Zeilen werden als Text gebildet.
class KonkordanzModell : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // All three pointers are borrowed. ordnung holds indices into a->Woerter, so both must come from
  // the same analysis; after either one is replaced this must run again before the view asks for a
  // cell.
  void Setzen(const Bibeldaten* b, const Fundanalyse* a, const std::vector<std::uint32_t>* ordnung, int kontext) {
    beginResetModel();
    b_ = b;
    a_ = a;
    ordnung_ = ordnung;
    kontext_ = kontext;
    endResetModel();
  }
  int rowCount(const QModelIndex& p = {}) const override {
    return p.isValid() || !ordnung_ ? 0 : static_cast<int>(ordnung_->size());
  }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 4; }
  QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
    if (rolle != Qt::DisplayRole || o != Qt::Horizontal) return {};
    static const char* const kKopf[] = {"Stelle", "links", "Wort", "rechts"};
    return QString::fromUtf8(kKopf[s]);
  }
  QVariant data(const QModelIndex& i, int rolle) const override {
    if (!ordnung_ || !i.isValid()) return {};
    const int c = i.column();
    switch (rolle) {
      case Qt::DisplayRole: {
        // The row goes through ordnung_ to the hit: with ordnung_ = {7, 2}, row 0 shows
        // Woerter[7]. The whole line is built for each cell and one field of it is used, which
        // avoids storing texts for every hit.
        const Konkordanzzeile z = KonkordanzZeile(*b_, a_->Woerter[(*ordnung_)[static_cast<std::size_t>(i.row())]], kontext_);
        return Q(c == 0 ? z.Stelle : c == 1 ? z.Links : c == 2 ? z.Wort : z.Rechts);
      }
      case Qt::TextAlignmentRole:
        if (c == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c == 2) return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
      case Qt::BackgroundRole:
        if (c == 2) return QColor(255, 243, 170);
        return {};
      case Qt::FontRole:
        if (c == 2) {
          QFont f;
          f.setBold(true);
          return f;
        }
        return {};
      default: return {};
    }
  }

 private:
  const Bibeldaten* b_ = nullptr;
  const Fundanalyse* a_ = nullptr;
  const std::vector<std::uint32_t>* ordnung_ = nullptr;
  int kontext_ = 40;
};

// Der rechte Kontext verliert bei zu schmaler Spalte sein Ende, nicht die Zeichen am Wort.
class RechtsKuerzen : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The option arrives with the ElideLeft set for the whole table; it is overridden here for the
  // cells of this delegate's column.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    o->textElideMode = Qt::ElideRight;
  }
};

// Zeichnet den Streifen ueber die ganze Breite; Tooltip und Klick gehen an das Fenster.
class Streifenflaeche : public QWidget {
 public:
  Streifenflaeche(TFundanalyse* f, QWidget* eltern) : QWidget(eltern), f_(f) {
    setObjectName(QStringLiteral("StreifenBild"));
    setMouseTracking(true);
  }
  // The height depends on the number of rows in the strip, so it is asked anew from the window's
  // current data instead of being stored here.
  QSize sizeHint() const override { return {900, VerteilungHoehe(f_->Streifen())}; }
  QSize minimumSizeHint() const override { return {400, VerteilungHoehe(f_->Streifen())}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Paints with the current width. StreifenTip and StreifenClick pass the same width to
    // VersAnStelle, so that a mouse position is mapped back with the scale used for drawing.
    VerteilungMalen(p, f_->Streifen(), width());
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* h = static_cast<QHelpEvent*>(e);
      // The text depends on the position inside the widget, so a fixed setToolTip would not do. An
      // empty text means no verse lies there, and a tip still showing is hidden.
      const std::string tip = f_->StreifenTip(h->pos().x(), h->pos().y());
      if (tip.empty()) QToolTip::hideText();
      else QToolTip::showText(h->globalPos(), Q(tip), this);
      return true;
    }
    return QWidget::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) f_->StreifenClick(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  TFundanalyse* f_;
};

TFundanalyse::TFundanalyse(Dialoge& dialoge) : Nebenfenster(FensterArt::Fundanalyse), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Fundanalyse"));
  setWindowTitle(QStringLiteral("Fundanalyse"));
  // Auf kleinen Bildschirmen rollt der Inhalt wie in den anderen Fenstern.
  QWidget* inhalt = Rollflaeche(this, QSize(860, 520));
  auto* haupt = new QVBoxLayout(inhalt);
  Info = new QLabel(inhalt);
  Info->setObjectName(QStringLiteral("Info"));
  haupt->addWidget(Info);
  Reiter = new QTabWidget(inhalt);
  Reiter->setObjectName(QStringLiteral("Reiter"));
  haupt->addWidget(Reiter, 1);

  // Appends the save buttons of one tab to its bottom row. The tab number goes into both the
  // object name and the click handler, for example SpHTML1 for HTML in the concordance; bild adds
  // the two picture formats, which the strip tab alone requests.
  auto exportKnoepfe = [this](QWidget* seite, QHBoxLayout* reihe, int reiter, bool bild) {
    struct K {
      const char* name;
      const char* text;
      Analyseexport f;
    };
    std::vector<K> knoepfe = {{"SpUTF8", "Text UTF-8", Analyseexport::Utf8},
                              {"SpANSI", "Text ANSI", Analyseexport::Ansi},
                              {"SpHTML", "HTML", Analyseexport::Html}};
    if (bild) {
      knoepfe.push_back({"SpPNG", "PNG", Analyseexport::Png});
      knoepfe.push_back({"SpPDF", "PDF", Analyseexport::Pdf});
    }
    reihe->addStretch(1);
    reihe->addWidget(new QLabel(QStringLiteral("Speichern:"), seite));
    for (const K& k : knoepfe) {
      auto* b = new QPushButton(QString::fromUtf8(k.text), seite);
      b->setObjectName(QString::fromUtf8(k.name) + QString::number(reiter));
      // Copied because the click handler outlives both the loop variable and the local list of
      // buttons; capturing k by reference would leave it dangling.
      const Analyseexport f = k.f;
      connect(b, &QPushButton::clicked, this, [this, reiter, f] { Exportieren(reiter, f); });
      reihe->addWidget(b);
    }
  };

  // Woerter
  QWidget* w = new QWidget;
  auto* wl = new QVBoxLayout(w);
  WoerterTabelle = new QTableView(w);
  WoerterTabelle->setObjectName(QStringLiteral("WoerterTabelle"));
  woerterModell_ = new WoerterModell(this);
  WoerterTabelle->setModel(woerterModell_);
  WoerterTabelle->setSortingEnabled(true);
  WoerterTabelle->horizontalHeader()->setSortIndicatorShown(true);
  // Section -1 means no column is chosen: no arrow appears and the rows stay in calculated order,
  // by falling number of occurrences, until the user clicks a header.
  WoerterTabelle->horizontalHeader()->setSortIndicator(-1, Qt::DescendingOrder);
  WoerterTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  WoerterTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  WoerterTabelle->verticalHeader()->setDefaultSectionSize(22);
  WoerterTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wl->addWidget(new QLabel(QStringLiteral("Ein Klick auf ein Wort wechselt in den Reiter „Konkordanz“ und zeigt dort nur seine Treffer."), w));
  wl->addWidget(WoerterTabelle, 1);
  auto* wr = new QHBoxLayout;
  exportKnoepfe(w, wr, 0, false);
  wl->addLayout(wr);
  Reiter->addTab(w, QString::fromUtf8(kReiterNamen[0]));
  connect(WoerterTabelle, &QTableView::clicked, this, [this](const QModelIndex& i) { WoerterTabelleClick(i.row()); });

  // Konkordanz
  QWidget* k = new QWidget;
  auto* kl = new QVBoxLayout(k);
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(new QLabel(QStringLiteral("Sortierung:"), k));
  Sortierung = new QComboBox(k);
  Sortierung->setObjectName(QStringLiteral("Sortierung"));
  // The order must match the enum KonkordanzSortierung, since KonkordanzOrdnenNeu casts the index
  // directly: "1 rechts" has index 4, which is Rechts1.
  Sortierung->addItems({QStringLiteral("Stelle"), QStringLiteral("Wort"), QStringLiteral("1 links"),
                        QStringLiteral("2 links"), QStringLiteral("1 rechts"), QStringLiteral("2 rechts")});
  kopf->addWidget(Sortierung);
  kopf->addSpacing(16);
  kopf->addWidget(new QLabel(QStringLiteral("Kontext (Zeichen):"), k));
  Kontext = new QSpinBox(k);
  Kontext->setObjectName(QStringLiteral("Kontext"));
  Kontext->setRange(10, 80);
  // Set before the signals are connected further down, so filling the controls does not start a
  // reordering while the window is still being built.
  Kontext->setValue(40);
  kopf->addWidget(Kontext);
  kopf->addSpacing(16);
  FilterLabel = new QLabel(k);
  FilterLabel->setObjectName(QStringLiteral("FilterLabel"));
  kopf->addWidget(FilterLabel);
  AlleWoerter = new QPushButton(QStringLiteral("Alle Wörter"), k);
  AlleWoerter->setObjectName(QStringLiteral("AlleWoerter"));
  AlleWoerter->setEnabled(false);
  kopf->addWidget(AlleWoerter);
  kopf->addStretch(1);
  kl->addLayout(kopf);
  KonkordanzTabelle = new QTableView(k);
  KonkordanzTabelle->setObjectName(QStringLiteral("KonkordanzTabelle"));
  konkordanzModell_ = new KonkordanzModell(this);
  KonkordanzTabelle->setModel(konkordanzModell_);
  KonkordanzTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  KonkordanzTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  KonkordanzTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KonkordanzTabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  KonkordanzTabelle->verticalHeader()->setDefaultSectionSize(20);
  KonkordanzTabelle->verticalHeader()->hide();
  KonkordanzTabelle->setWordWrap(false);
  // Zu schmale Spalten verlieren ihren Anfang, nicht die Zeichen am Wort; rechts umgekehrt.
  KonkordanzTabelle->setTextElideMode(Qt::ElideLeft);
  // The view does not take ownership of a delegate, so the table is made its parent and deletes
  // it.
  KonkordanzTabelle->setItemDelegateForColumn(3, new RechtsKuerzen(KonkordanzTabelle));
  KonkordanzTabelle->horizontalHeader()->setStretchLastSection(true);
  kl->addWidget(KonkordanzTabelle, 1);
  auto* kr = new QHBoxLayout;
  kr->addWidget(new QLabel(QStringLiteral("Doppelklick öffnet das Kapitel."), k));
  exportKnoepfe(k, kr, 1, false);
  kl->addLayout(kr);
  Reiter->addTab(k, QString::fromUtf8(kReiterNamen[1]));
  connect(Sortierung, &QComboBox::currentIndexChanged, this, [this] { SortierungChange(); });
  connect(Kontext, &QSpinBox::valueChanged, this, [this] { KontextChange(); });
  connect(AlleWoerter, &QPushButton::clicked, this, &TFundanalyse::AlleWoerterClick);
  connect(KonkordanzTabelle, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { KonkordanzTabelleDblClick(i.row()); });

  // Verteilung
  QWidget* v = new QWidget;
  auto* vl = new QVBoxLayout(v);
  vl->addWidget(new QLabel(QStringLiteral("Ein Strich je Fundvers über dem durchsuchten Bereich; ein Klick öffnet das Kapitel."), v));
  StreifenBild = new Streifenflaeche(this, v);
  vl->addWidget(StreifenBild);
  vl->addStretch(1);
  auto* vr = new QHBoxLayout;
  ZeileHinzu = new QPushButton(QStringLiteral("Zeile hinzufügen …"), v);
  ZeileHinzu->setObjectName(QStringLiteral("ZeileHinzu"));
  ZeileEntfernen = new QPushButton(QStringLiteral("Zeile entfernen"), v);
  ZeileEntfernen->setObjectName(QStringLiteral("ZeileEntfernen"));
  vr->addWidget(ZeileHinzu);
  vr->addWidget(ZeileEntfernen);
  exportKnoepfe(v, vr, 2, true);
  vl->addLayout(vr);
  Reiter->addTab(v, QString::fromUtf8(kReiterNamen[2]));
  connect(ZeileHinzu, &QPushButton::clicked, this, &TFundanalyse::ZeileHinzuClick);
  connect(ZeileEntfernen, &QPushButton::clicked, this, &TFundanalyse::ZeileEntfernenClick);

  // Kollokationen
  QWidget* c = new QWidget;
  auto* cl = new QVBoxLayout(c);
  auto* ckopf = new QHBoxLayout;
  ckopf->addWidget(new QLabel(QStringLiteral("Mindestens in Funden:"), c));
  KollMindestens = new QSpinBox(c);
  KollMindestens->setObjectName(QStringLiteral("KollMindestens"));
  KollMindestens->setRange(1, 100000);
  // Starts with the same values, 3 and 50, that KollokationenBerechnen has as defaults, so window
  // and default call agree until the user changes them.
  KollMindestens->setValue(3);
  ckopf->addWidget(KollMindestens);
  ckopf->addSpacing(16);
  ckopf->addWidget(new QLabel(QStringLiteral("Anzahl:"), c));
  KollAnzahl = new QSpinBox(c);
  KollAnzahl->setObjectName(QStringLiteral("KollAnzahl"));
  KollAnzahl->setRange(1, 100000);
  KollAnzahl->setValue(50);
  ckopf->addWidget(KollAnzahl);
  ckopf->addStretch(1);
  cl->addLayout(ckopf);
  KollTabelle = new QTableWidget(c);
  KollTabelle->setObjectName(QStringLiteral("KollTabelle"));
  KollTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  KollTabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
  KollTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KollTabelle->verticalHeader()->hide();
  KollTabelle->verticalHeader()->setDefaultSectionSize(22);
  // Schmale Spalten: der Wert steht nahe bei seinem Wort, nicht am rechten Rand.
  KollTabelle->horizontalHeader()->setStretchLastSection(false);
  // Wie berechnet: nach G² absteigend; ein Klick auf einen Spaltenkopf sortiert anders.
  KollTabelle->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
  KollTabelle->horizontalHeader()->setSortIndicatorShown(true);
  cl->addWidget(KollTabelle, 1);
  auto* cr = new QHBoxLayout;
  ZurTeilwortfeldliste = new QPushButton(QStringLiteral("Zur Teilwortfeldliste"), c);
  ZurTeilwortfeldliste->setObjectName(QStringLiteral("ZurTeilwortfeldliste"));
  cr->addWidget(ZurTeilwortfeldliste);
  exportKnoepfe(c, cr, 3, false);
  cl->addLayout(cr);
  Reiter->addTab(c, QString::fromUtf8(kReiterNamen[3]));
  connect(KollMindestens, &QSpinBox::valueChanged, this, [this] { KollokationenNeu(); });
  connect(KollAnzahl, &QSpinBox::valueChanged, this, [this] { KollokationenNeu(); });
  connect(ZurTeilwortfeldliste, &QPushButton::clicked, this, &TFundanalyse::ZurTeilwortfeldlisteClick);

  // Grundtext
  GrundtextSeite = new Grundtextreiter(dialoge_, nullptr);
  // The page hands its chosen words over through this callback and need not know the main window;
  // they take the same path as words from the collocation table.
  GrundtextSeite->ZurTeilwortfeldliste = [this](std::vector<std::string> w) { WoerterZurTeilwortfeldliste(std::move(w)); };
  {
    auto* gr = new QHBoxLayout;
    exportKnoepfe(GrundtextSeite, gr, kGrundtextreiter, false);
    // The cast is unchecked, so the page must keep a QVBoxLayout as its top layout for the export
    // row to be appended below its content.
    static_cast<QVBoxLayout*>(GrundtextSeite->layout())->addLayout(gr);
  }
  Reiter->addTab(GrundtextSeite, QString::fromUtf8(kReiterNamen[kGrundtextreiter]));
  // Connected after the last addTab, because adding the first tab already changes the current
  // index. From here on, changing tabs triggers the postponed calculations.
  connect(Reiter, &QTabWidget::currentChanged, this, [this] { KollokationenBereitstellen(); });

  auto* unten = new QHBoxLayout;
  unten->addStretch(1);
  FundHilfe = new QPushButton(QStringLiteral("Hilfe"), inhalt);
  FundHilfe->setObjectName(QStringLiteral("FundHilfe"));
  SchliessenBtn = new QPushButton(QStringLiteral("Schließen"), inhalt);
  SchliessenBtn->setObjectName(QStringLiteral("SchliessenBtn"));
  unten->addWidget(FundHilfe);
  unten->addWidget(SchliessenBtn);
  haupt->addLayout(unten);
  connect(FundHilfe, &QPushButton::clicked, this, &TFundanalyse::HilfeClick);
  connect(SchliessenBtn, &QPushButton::clicked, this, &QWidget::close);
}

TFundanalyse::~TFundanalyse() {
  // Die Modelle zeigen auf Daten dieses Fensters, die vor QWidgets Abbau verschwinden: vorher
  // abkoppeln und verbergen (der Abbau fragt sonst noch Kopfzeilen und Groessen ab).
  woerterModell_->Setzen(nullptr);
  // Without an order the model reports no rows, so data() no longer reaches through the cleared
  // pointers; 40 is just the default context.
  konkordanzModell_->Setzen(nullptr, nullptr, nullptr, 40);
  streifen_ = Verteilungsbild{};
  hide();
}

Zustand& TFundanalyse::Z() { return Fenster().Konkordanz->Z(); }

void TFundanalyse::FormActivate() { FundanalyseAktivieren(); }

// Runs at each activation and must therefore be cheap if nothing has changed. It packs everything
// the analysis depends on into one list of strings and compares that with the list of the last
// build.
void TFundanalyse::FundanalyseAktivieren() {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k) return;
  // Der Stand, von dem die Analyse abhaengt; ErgebnisGeaendert gehoert der Statistik.
  std::vector<std::string> stand = k->Z().Fundliste;
  const Suchmodus modus = Hauptsuchart(*k);
  // One letter for the kind of search, numbers before fragments before whole words, and one for
  // case. Switching case sensitivity alone turns "k" into "g" and so forces a rebuild even with
  // the same result list.
  stand.push_back(modus.Nummern ? "N" : modus.Fragmente ? "F" : "G");
  stand.push_back(modus.GrossBeachten ? "g" : "k");
  // Der Bereich der Suche, nicht der eingestellte: ohne neue Suche gehoert das Ergebnis zu ihm.
  const Suchbereich bereich = Ergebnisbereich(k->Z());
  stand.push_back(std::to_string(bereich.Von));
  stand.push_back(std::to_string(bereich.Bis));
  const auto& feld = k->Wortfeldliste->Eintraege();
  // The length stands before the words, so that the list of the word field has a marked start
  // within the fingerprint.
  stand.push_back(std::to_string(feld.size()));
  stand.insert(stand.end(), feld.begin(), feld.end());
  // On the first activation, and after NeueBibel, the flag skips the comparison; otherwise an
  // equal fingerprint would keep the old tables.
  if (!erstaktivierung_ && stand == stand_) return;
  erstaktivierung_ = false;
  stand_ = std::move(stand);
  Aufbauen();
}

// Rebuilds everything that depends on the result. analyse_ comes first because the other steps
// read it. The concordance model still points to analyse_ with old indices until
// KonkordanzOrdnenNeu, so nothing before that may let its table ask for cells.
void TFundanalyse::Aufbauen() {
  TKonkordanz* k = Fenster().Konkordanz;
  const Bibeldaten& b = k->Z().Bibel;
  ++aufbauten_;
  analyse_ = FundeAnalysieren(b, k->Z().Fundliste, k->Wortfeldliste->Eintraege(), Hauptsuchart(*k));
  // Die Sortierung des Anwenders bleibt; eine Buchspalte findet ihr Buch wieder.
  QHeaderView* kopf = WoerterTabelle->horizontalHeader();
  // Sort column and book name must be read before anteile_ is replaced, since the column number
  // has a meaning only together with the old book list.
  const int spalteVorher = kopf->sortIndicatorSection();
  const Qt::SortOrder ordnung = kopf->sortIndicatorOrder();
  std::string buchVorher;
  if (spalteVorher >= 3 && static_cast<std::size_t>(spalteVorher - 3) < anteile_.Buecher.size())
    buchVorher = anteile_.Buecher[static_cast<std::size_t>(spalteVorher - 3)];
  anteile_ = WortanteileBerechnen(analyse_);
  // The filter is an index into the old entries and could mean another word in the new ones, so a
  // rebuild shows all hits again.
  filter_ = -1;
  woerterModell_->Setzen(&anteile_);
  // Columns 0 to 2 keep their number; a book column is looked up by name. If the sorted book was
  // at column 5 and now is the first with hits, sorting moves to column 3. If it has no hits any
  // more, -1 leads back to the calculated order.
  int spalte = spalteVorher >= 0 && spalteVorher < 3 ? spalteVorher : -1;
  if (!buchVorher.empty()) {
    const auto it = std::find(anteile_.Buecher.begin(), anteile_.Buecher.end(), buchVorher);
    if (it != anteile_.Buecher.end()) spalte = 3 + static_cast<int>(it - anteile_.Buecher.begin());
  }
  if (spalte >= 0)
    WoerterTabelle->sortByColumn(spalte, ordnung);
  else
    kopf->setSortIndicator(-1, Qt::DescendingOrder);
  WoerterTabelle->resizeColumnsToContents();
  // Concordance and strip come before KollokationenBereitstellen because collocations and
  // Grundtext take their range from streifen_.
  KonkordanzOrdnenNeu();
  StreifenNeu();
  // Die Kollokationen zaehlen jedes Wort des ganzen Bereichs: erst, wenn ihr Reiter sichtbar ist
  // (oder jetzt, wenn er es ist). Bis dahin zeigt die Tabelle nichts Veraltetes.
  kollokationen_.clear();
  KollTabelle->setRowCount(0);
  kollokationenOffen_ = true;
  grundtextOffen_ = true;
  KollokationenBereitstellen();
  Info->setText(QStringLiteral("%1 Fundverse, %2 Treffer von %3 Wörtern des Wortfelds; %4")
                    .arg(analyse_.Verse.size())
                    .arg(analyse_.Woerter.size())
                    .arg(analyse_.Eintraege.size())
                    .arg(Q(ErgebnisbereichText(b, Ergebnisbereich(k->Z())))));
}

// Brings order, column widths and filter label in line with the controls. It is the common path
// for a new analysis, another sorting, another context width and a changed filter.
void TFundanalyse::KonkordanzOrdnenNeu() {
  const Bibeldaten& b = Z().Bibel;
  // An empty combo box reports -1; max turns this into 0, which is Stelle, before the cast to the
  // enum.
  ordnung_ = KonkordanzOrdnen(b, analyse_, static_cast<KonkordanzSortierung>(std::max(Sortierung->currentIndex(), 0)),
                              filter_);
  konkordanzModell_->Setzen(&b, &analyse_, &ordnung_, Kontext->value());
  const QFontMetrics fm(KonkordanzTabelle->font());
  KonkordanzTabelle->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("2. Kor. 12,10")) + 16);
  // Room for as many letters n as the context has characters, as an average width. Text that is
  // wider loses its far end, thanks to the elide modes.
  const int kontext = fm.horizontalAdvance(QString(Kontext->value(), QLatin1Char('n'))) + 12;
  KonkordanzTabelle->setColumnWidth(1, kontext);
  QFont fett = KonkordanzTabelle->font();
  fett.setBold(true);
  // Measured in bold because the model shows this column in bold; with the normal font the sample
  // word would come out too narrow.
  KonkordanzTabelle->setColumnWidth(2, QFontMetrics(fett).horizontalAdvance(QStringLiteral("Barmherzigkeit")) + 24);
  // Decides the label from the filter itself: -1 means no filter, and then there is nothing for
  // the button to reset.
  if (filter_ >= 0 && static_cast<std::size_t>(filter_) < analyse_.Eintraege.size()) {
    FilterLabel->setText(QStringLiteral("Nur: ") + Q(analyse_.Eintraege[static_cast<std::size_t>(filter_)]));
    AlleWoerter->setEnabled(true);
  } else {
    FilterLabel->clear();
    AlleWoerter->setEnabled(false);
  }
}

// Assembles the strip anew: the row of the result first, then the rows from files in the order
// they were added. It also sets the range that collocations and Grundtext use later.
void TFundanalyse::StreifenNeu() {
  TKonkordanz* k = Fenster().Konkordanz;
  const Bibeldaten& b = k->Z().Bibel;
  // Streifen und Kollokationen zaehlen ueber dem Bereich der Suche, aus der das Ergebnis stammt.
  const Suchbereich bereich = Ergebnisbereich(k->Z());
  streifen_.Von = bereich.Von;
  streifen_.Bis = bereich.Bis;
  streifen_.Buecher = Buchgrenzen(b, streifen_.Von, streifen_.Bis);
  streifen_.Abschnitte = Abschnittsgrenzen(b, streifen_.Von, streifen_.Bis);
  streifen_.Zeilen.clear();
  const std::string name = k->WFName ? S(k->WFName->text()) : "";
  // An empty label, or one that still reads "WFName", is no usable title, so the row is called
  // "Ergebnis" instead.
  streifen_.Zeilen.push_back({name.empty() || name == "WFName" ? "Ergebnis" : name, analyse_.Verse});
  const Suchmodus modus = Hauptsuchart(*k);
  for (Zusatzzeile& z : weitere_) {
    // A word field row keeps its verses together with the range and mode they were searched with.
    // A row searched over [0, 99] is searched again when the range becomes [50, 99], but not when
    // just the sorting or another row changes. Rows from a saved result have fixed verses and skip
    // this.
    if (!z.Ergebnis && (z.Von != streifen_.Von || z.Bis != streifen_.Bis || z.Modus.Fragmente != modus.Fragmente ||
                        z.Modus.GrossBeachten != modus.GrossBeachten)) {
      z.Zeile.Verse = VerteilungSuchen(b, z.Wortfeld, modus, streifen_.Von, streifen_.Bis);
      z.Von = streifen_.Von;
      z.Bis = streifen_.Bis;
      z.Modus = modus;
    }
    streifen_.Zeilen.push_back(z.Zeile);
  }
  // The height grows with the rows. The widget reads streifen_ directly, so it needs the update to
  // notice the change.
  StreifenBild->setFixedHeight(VerteilungHoehe(streifen_));
  StreifenBild->update();
}

// Called after a rebuild and at each change of tab. It calculates when the tab is visible and its
// flag is still set, so going back and forth between tabs does not count the range again.
void TFundanalyse::KollokationenBereitstellen() {
  if (kollokationenOffen_ && Reiter->currentIndex() == kKollokationsreiter) KollokationenNeu();
  if (grundtextOffen_ && Reiter->currentIndex() == kGrundtextreiter) {
    grundtextOffen_ = false;
    if (TKonkordanz* k = Fenster().Konkordanz) GrundtextSeite->Neu(k->Z(), analyse_, streifen_.Von, streifen_.Bis);
  }
}

// Counts and fills the table. The spin boxes call it directly, without the flag, since a changed
// limit needs a new calculation in any case.
void TFundanalyse::KollokationenNeu() {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k) return;
  kollokationenOffen_ = false;
  // Derselbe Bereich wie der Streifen (StreifenNeu laeuft vorher).
  kollokationen_ = KollokationenBerechnen(k->Z().Bibel, analyse_.Verse, k->Wortfeldliste->Eintraege(),
                                          Hauptsuchart(*k), streifen_.Von, streifen_.Bis, KollMindestens->value(),
                                          KollAnzahl->value());
  const Analysetabelle t = KollokationenTabelle(kollokationen_);
  // Beim Fuellen nicht sortieren (Zeilen wuerden wandern); danach nach dem gewaehlten Kopf.
  KollTabelle->setSortingEnabled(false);
  // Also removes the header cells, which is why labels and initial sort orders are set again
  // below.
  KollTabelle->clear();
  KollTabelle->setColumnCount(static_cast<int>(t.Zeilen.front().size()));
  // The first row of the Analysetabelle is the header, so the table has one row fewer and row r of
  // t belongs to kollokationen_[r - 1].
  KollTabelle->setRowCount(static_cast<int>(t.Zeilen.size()) - 1);
  QStringList kopf;
  for (const std::string& z : t.Zeilen.front()) kopf << Q(z);
  KollTabelle->setHorizontalHeaderLabels(kopf);
  // Der erste Klick auf einen Kopf: Woerter von A bis Z, Zahlen die groessten zuerst.
  for (int c = 0; c < KollTabelle->columnCount(); ++c)
    KollTabelle->horizontalHeaderItem(c)->setData(Qt::InitialSortOrderRole, c == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  for (std::size_t r = 1; r < t.Zeilen.size(); ++r) {
    const Kollokation& k = kollokationen_[r - 1];
    // Parallel to the four columns of KollokationenTabelle; a new column there needs its value
    // here. The 0 belongs to the word, which is compared as text.
    const double werte[] = {0, static_cast<double>(k.InFunden), static_cast<double>(k.ImRest), k.LogLikelihood};
    for (std::size_t c = 0; c < t.Zeilen[r].size(); ++c) {
      auto* zelle = new KollZelle(t.Zeilen[r][c], werte[c]);
      zelle->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
      // Remembers the place in kollokationen_, because after sorting the row number no longer
      // tells which collocation a row shows.
      if (c == 0) zelle->setData(kKollIndex, static_cast<int>(r - 1));
      KollTabelle->setItem(static_cast<int>(r - 1), static_cast<int>(c), zelle);
    }
  }
  // Switching sorting on sorts at once by the header's current indicator, so the user's choice of
  // column also holds for the new rows.
  KollTabelle->setSortingEnabled(true);
  KollTabelle->resizeColumnsToContents();
}

// Returns the collocations in the order of the table rows, for the export all of them and for the
// word list the selected ones.
std::vector<Kollokation> TFundanalyse::KollokationenAngezeigt(bool nurGewaehlte) const {
  std::vector<Kollokation> k;
  for (int r = 0; r < KollTabelle->rowCount(); ++r) {
    const QTableWidgetItem* z = KollTabelle->item(r, 0);
    if (!z || (nurGewaehlte && !KollTabelle->selectionModel()->isRowSelected(r, {}))) continue;
    // The way back from row to data: if the top row carries index 5, kollokationen_[5] comes first
    // in the answer. The bounds check skips an index that does not fit the current list.
    const int i = z->data(kKollIndex).toInt();
    if (i >= 0 && static_cast<std::size_t>(i) < kollokationen_.size()) k.push_back(kollokationen_[static_cast<std::size_t>(i)]);
  }
  return k;
}

void TFundanalyse::ZurTeilwortfeldlisteClick() {
  std::vector<std::string> w;
  // Ueber die Zeilen, nicht ihre Nummern: die Tabelle kann umsortiert sein.
  for (const Kollokation& x : KollokationenAngezeigt(true)) w.push_back(x.Wort);
  if (w.empty()) {
    dialoge_.Zeige("Bitte zuerst Wörter in der Tabelle auswählen.");
    return;
  }
  WoerterZurTeilwortfeldliste(std::move(w));
}

// Adds to the existing list instead of replacing it. The new words go to the end, and duplicates
// are dealt with after the combined list has been set.
void TFundanalyse::WoerterZurTeilwortfeldliste(std::vector<std::string> woerter) {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k) return;
  std::vector<std::string> t = k->Teilwortfeldliste->Eintraege();
  t.insert(t.end(), std::make_move_iterator(woerter.begin()), std::make_move_iterator(woerter.end()));
  k->TeilwortfeldSetzen(std::move(t));
  k->KeineDoppeltenTWF();
}

void TFundanalyse::WoerterTabelleClick(int zeile) {
  // Der Klick zeigt sein Ergebnis: gleich in den Reiter "Konkordanz".
  Reiter->setCurrentIndex(1);
  // Asks the model and not Zeilen[zeile], since the table may be sorted. The sum row gives nullptr
  // and therefore shows the hits of all words.
  const Wortanteil* w = woerterModell_->Zeile(zeile);
  if (!w) {
    AlleWoerterClick();
    return;
  }
  // The filter counts in analyse_.Eintraege, whose order differs from that of the table, so the
  // word is looked up there by its text.
  const auto it = std::find(analyse_.Eintraege.begin(), analyse_.Eintraege.end(), w->Wort);
  filter_ = static_cast<std::int32_t>(it - analyse_.Eintraege.begin());
  KonkordanzOrdnenNeu();
}

void TFundanalyse::AlleWoerterClick() {
  filter_ = -1;
  KonkordanzOrdnenNeu();
}

void TFundanalyse::SortierungChange() { KonkordanzOrdnenNeu(); }

void TFundanalyse::KontextChange() { KonkordanzOrdnenNeu(); }

void TFundanalyse::KonkordanzTabelleDblClick(int zeile) {
  // A row number is valid for the present order alone, hence the check before going through
  // ordnung_ to the hit and its verse.
  if (zeile < 0 || static_cast<std::size_t>(zeile) >= ordnung_.size()) return;
  TKonkordanz* k = Fenster().Konkordanz;
  k->Z().Direkteinstieg = false;
  k->BibelKapitelZeige(analyse_.Woerter[ordnung_[static_cast<std::size_t>(zeile)]].Vers);
}

// Reads a file as a further row of the strip. Each check ends with a message and leaves weitere_
// as it was, so the row is added after the file has been read and found not to be empty.
void TFundanalyse::ZeileHinzuClick() {
  if (streifen_.Zeilen.size() >= kMaxStreifenzeilen) {
    dialoge_.Zeige("Es sind höchstens " + std::to_string(kMaxStreifenzeilen) + " Zeilen möglich.");
    return;
  }
  DateiDialog dlg;
  dlg.Titel = "Wortfeld oder Ergebnis als Zeile hinzufügen";
  dlg.Startordner = Z().Projektordner();
  dlg.Filter = {{"UTF8-Text", "*.ut8"}, {"ANSI-Text", "*.txt"}, {"Alle Dateien", "*.*"}};
  const std::optional<DateiAuswahl> wahl = dialoge_.DateiOeffnen(dlg);
  if (!wahl) return;
  const std::string& pfad = wahl->Pfad;
  // The length check comes first because size() - 4 would wrap around for shorter names.
  auto endet = [&](const char* e) { return pfad.size() >= 4 && pfad.compare(pfad.size() - 4, 4, e) == 0; };
  const bool ansi = endet(".txt");
  // The dialog also offers all files, so the ending must be checked here; it decides the encoding
  // the lines are read with.
  if (!ansi && !endet(".ut8")) {
    dialoge_.Zeige(pfad + " kann nicht sinnvoll einlesen werden.\nEs sind nur Endungen .txt (ANSI) und .ut8 (UTF8) zulässig.");
    return;
  }
  std::vector<std::string> zeilen;
  if (DateiErgebnis e = ZeilenLesen(pfad, zeilen); !e) {
    dialoge_.Fehlerbericht(e.Fehler);
    return;
  }
  Streifenquelle q = StreifenquelleLesen(zeilen, ansi, Z().Bibel.LetzterVersIndex);
  if (q.Leer()) {
    dialoge_.Zeige("Die Datei " + pfad + " enthält weder Wörter noch Bibelstellen; es wurde keine Zeile hinzugefügt.");
    return;
  }
  // Ein Wortfeld wird in StreifenNeu gesucht, ueber dem Bereich und mit der Suchart von dann.
  Zusatzzeile z;
  z.Zeile.Name = ZeilennameAusDatei(pfad);
  z.Ergebnis = q.Ergebnis;
  z.Zeile.Verse = std::move(q.Verse);
  z.Wortfeld = std::move(q.Wortfeld);
  weitere_.push_back(std::move(z));
  StreifenNeu();
}

// For a change of Bible text. Rows from saved results go, because their verse indices belong to
// the old text; word fields stay, as they can be searched again.
void TFundanalyse::NeueBibel() {
  weitere_.erase(std::remove_if(weitere_.begin(), weitere_.end(), [](const Zusatzzeile& z) { return z.Ergebnis; }),
                 weitere_.end());
  // A range that no search has, so that StreifenNeu sees a difference and searches these word
  // fields in the new text.
  for (Zusatzzeile& z : weitere_) z.Von = z.Bis = -1;
  erstaktivierung_ = true;
  stand_.clear();
  // A hidden window waits for its next activation, where the reset flag forces the rebuild.
  if (isVisible()) FundanalyseAktivieren();
}

// Takes away the row added last. The row of the result is not in weitere_ and so remains in any
// case.
void TFundanalyse::ZeileEntfernenClick() {
  if (weitere_.empty()) return;
  weitere_.pop_back();
  StreifenNeu();
}

std::string TFundanalyse::StreifenTip(int x, int y) const {
  // A negative answer means that no verse belongs to the position; the empty text makes the strip
  // hide its tip.
  const std::int32_t v = VersAnStelle(streifen_, StreifenBild->width(), x, y);
  return v < 0 ? std::string() : VersAdresse(Fenster().Konkordanz->Z().Bibel, v);
}

void TFundanalyse::StreifenClick(int x, int y) {
  const std::int32_t v = VersAnStelle(streifen_, StreifenBild->width(), x, y);
  if (v < 0) return;
  TKonkordanz* k = Fenster().Konkordanz;
  k->Z().Direkteinstieg = false;
  k->BibelKapitelZeige(v);
}

void TFundanalyse::HilfeClick() {
  // Der Grundtext hat ein eigenes Thema.
  Fenster().Konkordanz->HilfeZeigen(Reiter->currentIndex() == kGrundtextreiter ? "GrundtextHilfe" : "FundanalyseHilfe");
}

// Gives the table of a tab as it is shown, with the user's sorting and filter, for the three text
// formats.
Analysetabelle TFundanalyse::Tabelle(int reiter) const {
  const Bibeldaten& b = Fenster().Konkordanz->Z().Bibel;
  // The leading :: is needed because the member WoerterTabelle, the table view, hides the free
  // function of the same name.
  if (reiter == 0) return ::WoerterTabelle(anteile_, woerterModell_->Reihe());
  // ordnung_ already carries both sorting and word filter, so the export contains exactly the hits
  // listed in the tab.
  if (reiter == 1) return KwicTabelle(b, analyse_, ordnung_, Kontext->value());
  if (reiter == 3) return KollokationenTabelle(KollokationenAngezeigt(false));
  if (reiter == kGrundtextreiter) return GrundtextSeite->Tabelle();
  if (weitere_.empty()) return VerteilungTabelle(b, analyse_);
  // Mit weiteren Zeilen: jede Zeile des Streifens mit ihren Versen.
  Analysetabelle t;
  t.Zeilen.push_back({"Zeile", "Versnummer", "Stelle"});
  // The row name is the first column, so a verse found in two rows appears twice, once under each
  // name. Verse numbers count from 1, indices from 0: index 0 is written as "1".
  for (const Verteilungszeile& z : streifen_.Zeilen)
    for (const std::int32_t v : z.Verse) t.Zeilen.push_back({z.Name, std::to_string(v + 1), VersAdresse(b, v)});
  return t;
}

// Builds the complete content in memory first, as a picture of the strip or as lines of text, and
// passes it on for saving at the end; a failed drawing therefore stops before anything is saved.
void TFundanalyse::Exportieren(int reiter, Analyseexport f) {
  static const char* const kVorschlag[] = {"Fundanalyse Wörter", "Fundanalyse Konkordanz", "Fundanalyse Verteilung",
                                           "Fundanalyse Kollokationen", "Fundanalyse Grundtext"};
  // Guards both kVorschlag and kReiterNamen, which must have the same length and order.
  if (reiter < 0 || reiter >= static_cast<int>(std::size(kVorschlag))) return;
  std::string daten;
  if (f == Analyseexport::Png || f == Analyseexport::Pdf) {
    // Draws at the width seen on screen, but at least 400, the same minimum the widget asks for,
    // so that a narrow window does not squeeze the picture.
    const int breite = std::max(StreifenBild->width(), 400);
    if (!(f == Analyseexport::Png ? VerteilungPng(streifen_, breite, daten) : VerteilungPdf(streifen_, breite, daten))) {
      dialoge_.Fehlerbericht("Der Streifen konnte nicht gezeichnet werden.");
      return;
    }
  } else {
    const Tabellenformat tf = f == Analyseexport::Html ? Tabellenformat::Html
                              : f == Analyseexport::Ansi ? Tabellenformat::Ansi
                                                         : Tabellenformat::Tsv;
    // TabellenZeilen returns lines without endings, already in the encoding of the format; CR LF
    // is added here after each of them, including the last.
    for (const std::string& z : TabellenZeilen(Tabelle(reiter), tf, std::string("Fundanalyse: ") + kReiterNamen[reiter]))
      daten += z + "\r\n";
  }
  AnalyseSpeichern(Z(), dialoge_, f, kVorschlag[reiter], daten);
}

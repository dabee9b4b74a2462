/*
 * Shows which words of the source text stand behind the hits of a search, and lets the user pick
 * renderings of one of them for a word list. Neu stores the analysis and the range, then Rechnen
 * builds the upper table from them and empties the lower one; the two spin boxes run Rechnen again
 * on the same stored pointers. A double click on an upper row fills the lower table with
 * renderings, found directly or through the comparison Bible. woerter_ runs parallel to the lower
 * table, so that ticked rows can be turned back into words and handed to the callback
 * ZurTeilwortfeldliste.
 */
#include "grundtext/Grundtextreiter.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "text/Dateien.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The length is passed along, so a string with a zero byte inside is converted whole.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Cells cannot be edited in either table, yet the tick boxes of the lower one still work, because
// Qt toggles them independently of the edit triggers.
QTableWidget* NeueTabelle(QWidget* eltern, const char* name) {
  auto* t = new QTableWidget(eltern);
  t->setObjectName(QString::fromUtf8(name));
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(22);
  return t;
}

// Fuellt eine Tabelle mit Kopf und Zeilen; Zahlen rechtsbuendig.
void Fuellen(QTableWidget* t, const Analysetabelle& a, bool ankreuzbar) {
  t->clear();
  // The first entry of Zeilen holds the headings and sets the column count, so it must exist. Five
  // entries give four table rows, and entry r lands in table row r - 1.
  t->setColumnCount(static_cast<int>(a.Zeilen.front().size()));
  t->setRowCount(static_cast<int>(a.Zeilen.size()) - 1);
  QStringList kopf;
  for (const std::string& z : a.Zeilen.front()) kopf << Q(z);
  t->setHorizontalHeaderLabels(kopf);
  for (std::size_t r = 1; r < a.Zeilen.size(); ++r)
    for (std::size_t c = 0; c < a.Zeilen[r].size(); ++c) {
      const std::string& text = a.Zeilen[r][c];
      auto* zelle = new QTableWidgetItem(Q(text));
      // Digits and commas count as a number: "12" and "3,5" go right, while "G12", "-3" and an
      // empty cell go left.
      const bool zahl = !text.empty() && text.find_first_not_of("0123456789,") == std::string::npos;
      zelle->setTextAlignment(Qt::AlignVCenter | (zahl ? Qt::AlignRight : Qt::AlignLeft));
      if (ankreuzbar && c == 0) {
        zelle->setFlags(zelle->flags() | Qt::ItemIsUserCheckable);
        // Setting a check state is what makes Qt draw the box; the other cells get none and stay
        // plain.
        zelle->setCheckState(Qt::Unchecked);
      }
      // The table takes ownership of the cell and deletes it at the next clear().
      t->setItem(static_cast<int>(r - 1), static_cast<int>(c), zelle);
    }
  t->resizeColumnsToContents();
  // Lange Bedeutungen und Umschriften nicht ueber die ganze Breite; der Rest steht im Tooltip.
  for (int c = 0; c < t->columnCount(); ++c) t->setColumnWidth(c, std::min(t->columnWidth(c), 320));
}

}  // namespace

Grundtextreiter::Grundtextreiter(Dialoge& dialoge, QWidget* eltern) : QWidget(eltern), dialoge_(dialoge) {
  setObjectName(QStringLiteral("GrundtextReiter"));
  auto* l = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  VergleichsbibelBtn = new QPushButton(QStringLiteral("Vergleichsbibel …"), this);
  VergleichsbibelBtn->setObjectName(QStringLiteral("VergleichsbibelBtn"));
  VergleichsbibelBtn->setToolTip(
      QStringLiteral("Eine vorbereitete Bibel mit Strong-Nummern, an deren Versen eine Bibel ohne Nummern gemessen wird"));
  kopf->addWidget(VergleichsbibelBtn);
  VergleichsbibelName = new QLabel(this);
  VergleichsbibelName->setObjectName(QStringLiteral("VergleichsbibelName"));
  kopf->addWidget(VergleichsbibelName, 1);
  kopf->addWidget(new QLabel(QStringLiteral("Mindestens in Funden:"), this));
  GrMindestens = new QSpinBox(this);
  GrMindestens->setObjectName(QStringLiteral("GrMindestens"));
  GrMindestens->setRange(1, 100000);
  GrMindestens->setValue(3);
  kopf->addWidget(GrMindestens);
  kopf->addWidget(new QLabel(QStringLiteral("Anzahl:"), this));
  GrAnzahl = new QSpinBox(this);
  GrAnzahl->setObjectName(QStringLiteral("GrAnzahl"));
  GrAnzahl->setRange(1, 100000);
  GrAnzahl->setValue(50);
  kopf->addWidget(GrAnzahl);
  l->addLayout(kopf);
  Weg = new QLabel(this);
  Weg->setObjectName(QStringLiteral("GrundtextWeg"));
  Weg->setWordWrap(true);
  l->addWidget(Weg);

  auto* teiler = new QSplitter(Qt::Vertical, this);
  GrundtextTabelle = NeueTabelle(teiler, "GrundtextTabelle");
  GrundtextTabelle->setToolTip(QString());
  teiler->addWidget(GrundtextTabelle);
  auto* unten = new QWidget(teiler);
  auto* ul = new QVBoxLayout(unten);
  ul->setContentsMargins(0, 0, 0, 0);
  WiedergabenInfo = new QLabel(QStringLiteral("Ein Doppelklick auf eine Nummer zeigt hier, wie die Bibel sie wiedergibt."), unten);
  WiedergabenInfo->setObjectName(QStringLiteral("WiedergabenInfo"));
  WiedergabenInfo->setWordWrap(true);
  ul->addWidget(WiedergabenInfo);
  WiedergabenTabelle = NeueTabelle(unten, "WiedergabenTabelle");
  ul->addWidget(WiedergabenTabelle, 1);
  teiler->addWidget(unten);
  teiler->setStretchFactor(0, 3);
  teiler->setStretchFactor(1, 2);
  l->addWidget(teiler, 1);
  GrZurTeilwortfeldliste = new QPushButton(QStringLiteral("Zur Teilwortfeldliste"), this);
  GrZurTeilwortfeldliste->setObjectName(QStringLiteral("GrZurTeilwortfeldliste"));
  auto* knopfreihe = new QHBoxLayout;
  knopfreihe->addWidget(GrZurTeilwortfeldliste);
  knopfreihe->addStretch(1);
  l->addLayout(knopfreihe);

  connect(VergleichsbibelBtn, &QPushButton::clicked, this, &Grundtextreiter::VergleichsbibelClick);
  connect(GrundtextTabelle, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { GrundtextTabelleDblClick(r); });
  connect(GrZurTeilwortfeldliste, &QPushButton::clicked, this, &Grundtextreiter::ZurTeilwortfeldlisteClick);
  // Connected after the starting values are set, so building the tab triggers no calculation. A
  // change before the first Neu ends at the check at the top of Rechnen.
  connect(GrMindestens, &QSpinBox::valueChanged, this, [this] { Rechnen(); });
  connect(GrAnzahl, &QSpinBox::valueChanged, this, [this] { Rechnen(); });
}

Grundtextreiter::~Grundtextreiter() = default;

// Keeps pointers, not copies: z and a must stay alive until the next Neu replaces them, since the
// spin boxes and the click handlers read through them later.
void Grundtextreiter::Neu(Zustand& z, const Fundanalyse& a, std::int32_t von, std::int32_t bis) {
  z_ = &z;
  analyse_ = &a;
  von_ = von;
  bis_ = bis;
  // Neues Ergebnis, vielleicht eine neue Bibel: den Bereich fuer die Wiedergaben neu zaehlen.
  bereich_ = Bereichswoerter{};
  Rechnen();
}

void Grundtextreiter::VergleichsbibelBereitstellen() {
  const std::string ordner = VergleichsbibelOrdner(*z_);
  // Nothing to do if the folder is the same and its outcome is known: loaded, failed with a
  // message, or no folder set. Without the test for the message, a folder that cannot be loaded
  // would be read again at each step of a spin box.
  if (ordner == vergleichOrdner_ && (vergleich_ || !vergleichFehler_.empty() || ordner.empty())) return;
  vergleichOrdner_ = ordner;
  // The old Bible goes first, so that a failed load does not leave it in place under the new
  // folder name.
  vergleich_.reset();
  vergleichFehler_.clear();
  if (ordner.empty()) return;
  auto k = std::make_unique<Vergleichsbibel>();
  // Taken over on success alone. A null vergleich_ thus means there is no usable comparison Bible,
  // and after a failed load vergleichFehler_ goes to the view in its place.
  if (VergleichsbibelLaden(ordner, *k, vergleichFehler_)) vergleich_ = std::move(k);
}

// The order matters: the comparison Bible must be settled before the view is computed, and
// ansicht_ must be new before Tabelle() and the tooltips read it.
void Grundtextreiter::Rechnen() {
  if (!z_ || !analyse_) return;
  const Bibeldaten& b = z_->Bibel;
  // Eine Bibel mit eigenen Nummern braucht keine Vergleichsbibel.
  if (!b.Grundnummern) VergleichsbibelBereitstellen();
  VergleichsbibelName->setText(b.Grundnummern ? QStringLiteral("(nicht nötig: die Bibel hat eigene Nummern)")
                               : vergleich_   ? Q(vergleich_->Titel + " – " + vergleichOrdner_)
                                              : QStringLiteral("(keine)"));
  ansicht_ = GrundtextAnsehen(b, *analyse_, vergleich_.get(), vergleichFehler_, von_, bis_, GrMindestens->value(),
                              GrAnzahl->value());
  // The box is locked when the result did not come through the comparison Bible; the direct lookup
  // of renderings is called without this value as well.
  GrMindestens->setEnabled(ansicht_.Ergebnis.Vergleich);
  Weg->setText(Q(ansicht_.Weg));
  Fuellen(GrundtextTabelle, Tabelle(), false);
  // Der ganze Woerterbucheintrag als Tooltip jeder Zeile.
  for (std::size_t r = 0; r < ansicht_.Ergebnis.Zeilen.size() && ansicht_.G; ++r) {
    const std::uint32_t k = ansicht_.Ergebnis.Zeilen[r].Kennung;
    // Kennung is an index into both Woerter and Nummern. A value past the end, or a word with an
    // empty entry, gets no tooltip.
    if (k >= ansicht_.G->Woerter.size() || ansicht_.G->Woerter[k].Eintrag.empty()) continue;
    const QString tip = Q(ansicht_.G->Nummern[k] + "\n" + ansicht_.G->Woerter[k].Eintrag);
    for (int c = 0; c < GrundtextTabelle->columnCount(); ++c)
      if (QTableWidgetItem* i = GrundtextTabelle->item(static_cast<int>(r), c)) i->setToolTip(tip);
  }
  // The renderings belonged to a row of the old result. clear() keeps the row and column counts,
  // hence the two explicit zeros; woerter_ is emptied too, so that it stays in step with the
  // table.
  WiedergabenTabelle->clear();
  WiedergabenTabelle->setRowCount(0);
  WiedergabenTabelle->setColumnCount(0);
  woerter_.clear();
  WiedergabenInfo->setText(QStringLiteral("Ein Doppelklick auf eine Nummer zeigt hier, wie die Bibel sie wiedergibt."));
}

Analysetabelle Grundtextreiter::Tabelle() const {
  static const Grundtext leer;
  // The :: is needed because the member GrundtextTabelle hides the free function of the same name.
  // Without a G, the empty Grundtext gives the function a valid reference.
  return ::GrundtextTabelle(ansicht_.G ? *ansicht_.G : leer, ansicht_.Ergebnis);
}

// Finds the number behind the row and looks up its renderings the same way the current result was
// reached. The lower table and woerter_ are filled from one list, in one order.
void Grundtextreiter::GrundtextTabelleDblClick(int zeile) {
  if (!z_ || !ansicht_.G || zeile < 0 || static_cast<std::size_t>(zeile) >= ansicht_.Ergebnis.Zeilen.size()) return;
  const Bibeldaten& b = z_->Bibel;
  const std::uint32_t k = ansicht_.Ergebnis.Zeilen[static_cast<std::size_t>(zeile)].Kennung;
  const std::string nummer = ansicht_.G->Nummern[k];
  const std::string umschrift = ansicht_.G->Woerter[k].Umschrift;
  // "G26" with the transliteration "agape" becomes "G26 (agape)"; without one the number stands
  // alone.
  const std::string name = nummer + (umschrift.empty() ? "" : " (" + umschrift + ")");
  // Cuts the range to existing verses: -1 to 500 with a last index of 300 becomes 0 to 300. The
  // starting value bis_ = -1 stays -1 and gives an empty range.
  const std::int32_t von = std::max(von_, 0), bis = std::min(bis_, b.LetzterVersIndex);
  Analysetabelle t;
  woerter_.clear();
  if (!ansicht_.Ergebnis.Vergleich) {
    const auto w = WiedergabenDirekt(b, *ansicht_.G, {k}, von, bis);
    for (const Wiedergabe& x : w) woerter_.push_back(x.Wort);
    t = ::WiedergabenTabelle(w);
    WiedergabenInfo->setText(Q("Wiedergaben von " + name + " im Bereich der Suche: " + std::to_string(w.size()) +
                               " Wortformen. Angehakte Wörter gehen mit „Zur Teilwortfeldliste“ ins Teilwortfeld."));
  } else if (vergleich_) {
    std::vector<std::int32_t> verse;
    // verse is filled by the call and supplies the count in the message. bereich_ lives on from
    // one double click to the next, until Neu empties it for a new range or Bible.
    const auto w = WiedergabenVergleich(b, *vergleich_, {k}, von, bis, GrMindestens->value(), GrAnzahl->value(), &verse,
                                        &bereich_);
    for (const Kollokation& x : w) woerter_.push_back(x.Wort);
    t = KollokationenTabelle(w);
    WiedergabenInfo->setText(Q("Wiedergaben von " + name + ": Wörter, die in den " + std::to_string(verse.size()) +
                               " Versen auffallen, deren Gegenstück in der Vergleichsbibel die Nummer trägt. Angehakte "
                               "Wörter gehen mit „Zur Teilwortfeldliste“ ins Teilwortfeld."));
  } else {
    return;
  }
  Fuellen(WiedergabenTabelle, t, true);
}

void Grundtextreiter::ZurTeilwortfeldlisteClick() {
  std::vector<std::string> gewaehlt;
  // The word is taken from woerter_ and not from the cell, so the rows must stay in the order in
  // which they were filled. The second bound keeps the index inside woerter_.
  for (int r = 0; r < WiedergabenTabelle->rowCount() && static_cast<std::size_t>(r) < woerter_.size(); ++r)
    if (const QTableWidgetItem* i = WiedergabenTabelle->item(r, 0); i && i->checkState() == Qt::Checked)
      gewaehlt.push_back(woerter_[static_cast<std::size_t>(r)]);
  if (gewaehlt.empty()) {
    dialoge_.Zeige("Bitte zuerst Wiedergaben in der unteren Tabelle anhaken.");
    return;
  }
  // The callback may be unset; the click then has no effect.
  if (ZurTeilwortfeldliste) ZurTeilwortfeldliste(std::move(gewaehlt));
}

void Grundtextreiter::VergleichsbibelClick() {
  if (!z_) return;
  const std::string start = VergleichsbibelOrdner(*z_);
  const auto ordner = dialoge_.OrdnerWaehlen("Vergleichsbibel wählen (Bibelverzeichnis mit Grundtext.txt)",
                                             start.empty() ? z_->Programmverzeichnis : start);
  if (!ordner) return;  // Abbrechen: alles bleibt
  Vergleichsbibel k;
  std::string fehler;
  // Loaded into a local object first: if the folder is unusable, the previous Bible, its folder
  // and the table stay as they were.
  if (!VergleichsbibelLaden(*ordner, k, fehler)) {
    dialoge_.Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  // Folder, error text and Bible are all set before Rechnen. If VergleichsbibelOrdner then returns
  // the folder just remembered, VergleichsbibelBereitstellen finds it loaded and does not read it
  // a second time.
  VergleichsbibelMerken(*z_, *ordner);
  vergleichOrdner_ = *ordner;
  vergleichFehler_.clear();
  vergleich_ = std::make_unique<Vergleichsbibel>(std::move(k));
  Rechnen();
}

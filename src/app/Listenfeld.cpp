/*
 * Keeps a long list of UTF-8 strings in one vector inside a Qt model and shows it through a
 * QListView, converting a row to QString only when its text is asked for. Filling replaces the
 * whole vector within a model reset, which also drops the current entry and the selection. After
 * that the longest rows are measured, and the model hands the resulting size to the view for every
 * row. Row numbers are zero-based positions in that vector.
 */
#include "app/Listenfeld.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QStyleOptionViewItem>

#include <algorithm>

class ListenModell : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // The list is flat: only the invalid root index has children, so an entry reports none.
  int rowCount(const QModelIndex& eltern) const override {
    return eltern.isValid() ? 0 : static_cast<int>(eintraege.size());
  }
  QVariant data(const QModelIndex& index, int rolle) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    // Without a stored size the empty answer makes the delegate work the size out from the text.
    if (rolle == Qt::SizeHintRole) return groesse.isValid() ? QVariant(groesse) : QVariant();
    if (rolle != Qt::DisplayRole) return {};
    const std::string& s = eintraege[static_cast<size_t>(index.row())];
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  }
  void Setzen(std::vector<std::string> neu) {
    beginResetModel();
    eintraege = std::move(neu);
    endResetModel();
  }

  std::vector<std::string> eintraege;
  QSize groesse;  // gemeinsame Groesse aller Zeilen, so breit wie die breiteste
};

namespace {

// Zeichen einer UTF-8-Zeile (Folgebytes zaehlen nicht).
size_t Zeichenzahl(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx: "für" takes four bytes, the second byte of "ü" is
  // skipped, and n becomes 3.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

Listenfeld::Listenfeld(QWidget* eltern, bool mehrfachauswahl)
    : QListView(eltern), modell_(new ListenModell(this)) {
  setModel(modell_);
  setUniformItemSizes(true);
  setSelectionMode(mehrfachauswahl ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void Listenfeld::Fuellen(std::vector<std::string> eintraege) {
  // Must come before measuring: the delegate would otherwise get the old list's size back instead
  // of measuring the new text.
  modell_->groesse = QSize();
  modell_->Setzen(std::move(eintraege));
  ZeilenbreiteSetzen();
}

// Gleich hohe Zeilen machen grosse Listen schnell, doch Qt nimmt dann die Breite der ersten
// Zeile fuer alle: laengere wuerden mit "…" gekuerzt und liessen sich nicht seitlich rollen.
// Gemessen werden die nach Zeichen laengsten Zeilen; ein Rand fängt breite Buchstaben auf.
void Listenfeld::ZeilenbreiteSetzen() {
  const std::vector<std::string>& e = modell_->eintraege;
  if (e.empty()) return;
  constexpr size_t kGemessen = 200;
  std::vector<std::pair<size_t, size_t>> laengen;  // (Zeichen, Zeile)
  laengen.reserve(e.size());
  for (size_t i = 0; i < e.size(); ++i) laengen.emplace_back(Zeichenzahl(e[i]), i);
  const size_t n = std::min(kGemessen, laengen.size());
  // Only the first n places need order, so a list of 50000 rows is not sorted completely and just
  // 200 rows reach the slower sizeHint.
  std::partial_sort(laengen.begin(), laengen.begin() + static_cast<std::ptrdiff_t>(n), laengen.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QSize groesse;
  for (size_t k = 0; k < n; ++k)
    groesse = groesse.expandedTo(itemDelegate()->sizeHint(option, modell_->index(static_cast<int>(laengen[k].second))));
  groesse.rwidth() += fontMetrics().horizontalAdvance(QStringLiteral("WW"));
  modell_->groesse = groesse;
  // Die gemeinsame Zeilengroesse neu berechnen lassen.
  scheduleDelayedItemsLayout();
}

// Refers to the model's own vector; the next Fuellen replaces its contents, so copy what must
// outlast it.
const std::vector<std::string>& Listenfeld::Eintraege() const { return modell_->eintraege; }

int Listenfeld::Anzahl() const { return static_cast<int>(modell_->eintraege.size()); }

// Throws std::out_of_range for a bad index; a negative one turns into a huge size_t and throws as
// well.
const std::string& Listenfeld::Eintrag(int i) const { return modell_->eintraege.at(static_cast<size_t>(i)); }

int Listenfeld::ItemIndex() const {
  QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

// An index outside the list, such as -1, clears the current entry.
void Listenfeld::SetzeItemIndex(int i) {
  if (i < 0 || i >= Anzahl()) {
    setCurrentIndex(QModelIndex());
    return;
  }
  setCurrentIndex(modell_->index(i));
}

std::vector<int> Listenfeld::AusgewaehlteIndizes() const {
  std::vector<int> r;
  for (const QModelIndex& i : selectionModel()->selectedIndexes()) r.push_back(i.row());
  // Qt promises no row order for selectedIndexes.
  std::sort(r.begin(), r.end());
  return r;
}

void Listenfeld::Auswaehlen(int i, bool an) {
  if (i < 0 || i >= Anzahl()) return;
  selectionModel()->select(modell_->index(i),
                           an ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

#include "app/Listenfeld.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

#include <algorithm>

class ListenModell : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& eltern) const override {
    return eltern.isValid() ? 0 : static_cast<int>(eintraege.size());
  }
  QVariant data(const QModelIndex& index, int rolle) const override {
    if (rolle != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount({})) return {};
    const std::string& s = eintraege[static_cast<size_t>(index.row())];
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  }
  void Setzen(std::vector<std::string> neu) {
    beginResetModel();
    eintraege = std::move(neu);
    endResetModel();
  }

  std::vector<std::string> eintraege;
};

Listenfeld::Listenfeld(QWidget* eltern, bool mehrfachauswahl)
    : QListView(eltern), modell_(new ListenModell(this)) {
  setModel(modell_);
  setUniformItemSizes(true);
  setSelectionMode(mehrfachauswahl ? QAbstractItemView::ExtendedSelection
                                   : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void Listenfeld::Fuellen(std::vector<std::string> eintraege) { modell_->Setzen(std::move(eintraege)); }

const std::vector<std::string>& Listenfeld::Eintraege() const { return modell_->eintraege; }

int Listenfeld::Anzahl() const { return static_cast<int>(modell_->eintraege.size()); }

const std::string& Listenfeld::Eintrag(int i) const { return modell_->eintraege.at(static_cast<size_t>(i)); }

int Listenfeld::ItemIndex() const {
  QModelIndex i = currentIndex();
  return i.isValid() ? i.row() : -1;
}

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
  std::sort(r.begin(), r.end());
  return r;
}

void Listenfeld::Auswaehlen(int i, bool an) {
  if (i < 0 || i >= Anzahl()) return;
  selectionModel()->select(modell_->index(i),
                           an ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

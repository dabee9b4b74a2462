/*
 * Lists suggested words with check boxes and hands the checked ones to whoever opened the dialog.
 * The constructor fills the tree once; a click on UebernehmenBtn gathers the checked rows, passes
 * them to the callback Uebernehmen and then closes. SinnverwandteClick shows the dialog with
 * open(), which returns at once, so the choice arrives through that callback and not as a return
 * value.
 */
#include "thesaurus/Sinnverwandtedialog.h"

#include "app/Steuerelemente.h"
#include "wordfield/Sortierung.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TSinnverwandte::TSinnverwandte(QWidget* eltern, const std::vector<Sinnverwandter>& vorschlaege) : QDialog(eltern) {
  setObjectName(QStringLiteral("Sinnverwandte"));
  setWindowTitle(QStringLiteral("Sinnverwandte"));
  auto* haupt = new QVBoxLayout(this);
  auto* hinweis = Neu<QLabel>(this, "SinnverwandteHinweis");
  hinweis->setText(QStringLiteral("Wörter der Bibel, die im Thesaurus mit Wörtern des Wortfeldes in einer Gruppe "
                                  "stehen. Die angehakten kommen mit „Übernehmen“ in die Teilwortfeldliste."));
  hinweis->setWordWrap(true);
  haupt->addWidget(hinweis);

  Vorschlaege = Neu<QTreeWidget>(this, "Vorschlaege");
  Vorschlaege->setHeaderLabels({QStringLiteral("Vorschlag"), QStringLiteral("sinnverwandt mit")});
  Vorschlaege->setRootIsDecorated(false);
  Vorschlaege->setUniformRowHeights(true);
  // In der Ordnung der Listen des Hauptfensters (Woerterbuch), nicht byteweise wie die Tabelle der
  // Kommandozeile: "abbiegen" steht dann nicht hinter "Zuneigung".
  std::vector<const Sinnverwandter*> ordnung;
  // Pointers into the caller's vector are enough because they are used only inside this
  // constructor; the rows keep their own copies of the texts.
  for (const Sinnverwandter& s : vorschlaege) ordnung.push_back(&s);
  // Stable, so words that rank equal in dictionary order keep the order in which they came.
  std::stable_sort(ordnung.begin(), ordnung.end(), [](const Sinnverwandter* a, const Sinnverwandter* b) {
    return WoerterbuchKleiner{}(a->Wort, b->Wort);
  });
  QList<QTreeWidgetItem*> zeilen;
  zeilen.reserve(static_cast<qsizetype>(vorschlaege.size()));
  for (const Sinnverwandter* v : ordnung) {
    const Sinnverwandter& s = *v;
    std::string mit;
    for (const std::string& w : s.VerwandtMit) mit += (mit.empty() ? "" : ", ") + w;
    auto* z = new QTreeWidgetItem({Q(s.Wort), Q(mit)});
    z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
    // Setting a state is what makes Qt draw the check box at all.
    z->setCheckState(0, Qt::Unchecked);
    zeilen.push_back(z);
  }
  // In einem Zug: auch bei Tausenden von Vorschlaegen kein Neuaufbau je Zeile.
  Vorschlaege->addTopLevelItems(zeilen);
  Vorschlaege->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  haupt->addWidget(Vorschlaege, 1);

  auto* unten = new QHBoxLayout;
  unten->addStretch(1);
  UebernehmenBtn = Neu<QPushButton>(this, "UebernehmenBtn");
  UebernehmenBtn->setText(QStringLiteral("Übernehmen"));
  UebernehmenBtn->setDefault(true);
  AbbrechenBtn = Neu<QPushButton>(this, "AbbrechenBtn");
  AbbrechenBtn->setText(QStringLiteral("Abbrechen"));
  unten->addWidget(UebernehmenBtn);
  unten->addWidget(AbbrechenBtn);
  haupt->addLayout(unten);
  connect(UebernehmenBtn, &QPushButton::clicked, this, &TSinnverwandte::UebernehmenBtnClick);
  // Closes without calling Uebernehmen, so the ticks are dropped.
  connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);
  resize(560, 520);
}

std::vector<std::string> TSinnverwandte::Angehakt() const {
  std::vector<std::string> r;
  for (int i = 0; i < Vorschlaege->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* z = Vorschlaege->topLevelItem(i);
    // The word is read back from column 0, so that column must hold the bare word and nothing
    // else.
    if (z->checkState(0) == Qt::Checked) r.push_back(S(z->text(0)));
  }
  return r;
}

void TSinnverwandte::UebernehmenBtnClick() {
  // The callback may be unset. If set, it also runs when nothing is ticked, with an empty list,
  // and it runs before accept closes the dialog.
  if (Uebernehmen) Uebernehmen(Angehakt());
  accept();
}

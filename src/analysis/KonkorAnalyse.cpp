// Die Fundanalyse im Hauptfenster: der Knopf "Analyse" bei der Ergebnisliste, sein Kuerzel und die
// Hervorhebung der Treffer in der Ergebnisliste.
#include "analysis/Ergebnismarkierung.h"
#include "analysis/Fundanalysefenster.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

void TKonkordanz::AnalyseAufbauen() {
  AnalyseBtn = Neu<QPushButton>(HauptPanel, "AnalyseBtn", "Analyse", 1090, 44, 79, 24);
  AnalyseBtn->setToolTip(QStringLiteral("Fundanalyse: Wortanteile, Konkordanz und Verteilung des Ergebnisses (Strg+Umschalt+A)"));
  connect(AnalyseBtn, &QPushButton::clicked, this, &TKonkordanz::AnalyseBtnClick);
  auto* kuerzel = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this);
  kuerzel->setObjectName(QStringLiteral("AnalyseKuerzel"));
  connect(kuerzel, &QShortcut::activated, this, &TKonkordanz::AnalyseBtnClick);

  // Die Ergebnisliste hebt die Treffer hervor; Wortfeld und Suchart gelten ab dem Fuellen.
  auto* markierung = new Ergebnismarkierung(this);
  SuchErgeb->setItemDelegate(markierung);
  connect(SuchErgeb->model(), &QAbstractItemModel::modelReset, markierung, &Ergebnismarkierung::Uebernehmen);
}

void TKonkordanz::AnalyseBtnClick() { Fenster().Fundanalyse->Zeigen(); }

// Dialog "Sinnverwandte": die Vorschlaege aus dem Thesaurus mit Haken und den Wortfeldwoertern,
// mit denen sie sinnverwandt sind. "Übernehmen" gibt die angehakten weiter, "Abbrechen" nichts.
#pragma once

#include "thesaurus/Thesaurus.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

class TSinnverwandte : public QDialog {
 public:
  TSinnverwandte(QWidget* eltern, const std::vector<Sinnverwandter>& vorschlaege);

  // Erhaelt bei "Übernehmen" die angehakten Woerter in der Reihenfolge der Liste.
  std::function<void(std::vector<std::string>)> Uebernehmen;

  void UebernehmenBtnClick();
  // Die angehakten Woerter.
  std::vector<std::string> Angehakt() const;

  // Spalten "Vorschlag" (mit Haken), "sinnverwandt mit"; Zeilen in Woerterbuchordnung.
  QTreeWidget* Vorschlaege = nullptr;
  QPushButton* UebernehmenBtn = nullptr;
  QPushButton* AbbrechenBtn = nullptr;
};

// Hebt in der Ergebnisliste die Woerter hervor, die das Wortfeld der Suche treffen, wie das
// Kapitelfenster es tut. Nur die Anzeige; die Eintraege und alle Exporte bleiben unveraendert.
#pragma once

#include "chapter/Hervorhebung.h"

#include <QStyledItemDelegate>

class TKonkordanz;

class Ergebnismarkierung : public QStyledItemDelegate {
 public:
  explicit Ergebnismarkierung(TKonkordanz* k);
  // Wortfeld und Suchart jetzt vom Hauptfenster uebernehmen (nach jedem Fuellen der Liste).
  void Uebernehmen();
  const Wortfeldmarker& Marker() const { return marker_; }

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TKonkordanz* k_;
  Wortfeldmarker marker_;
};

// Suchart nach den Haekchen "Wortfragmente suchen" und "Großbuchstaben beachten" des Hauptfensters.
Suchmodus Hauptsuchart(const TKonkordanz& k);

// Kopfzeile eines Fundes ("... (3) 00000005")? Sie wird nicht markiert.
bool IstErgebnisKopfzeile(std::string_view zeile);

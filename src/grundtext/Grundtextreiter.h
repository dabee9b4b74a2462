// Reiter "Grundtext" der Fundanalyse: die Grundtextwoerter hinter den Funden (direkt oder ueber
// die Vergleichsbibel), auf Doppelklick die Wiedergaben einer Nummer zum Auswaehlen.
#pragma once

#include "grundtext/Grundtextanalyse.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Dialoge;
struct Zustand;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

class Grundtextreiter : public QWidget {
 public:
  Grundtextreiter(Dialoge& dialoge, QWidget* eltern);
  ~Grundtextreiter() override;

  // Rechnet die Tabelle aus der Analyse neu; [von, bis] ist der Bereich der Suche.
  void Neu(Zustand& z, const Fundanalyse& a, std::int32_t von, std::int32_t bis);
  // Die Zeilen, wie sie gespeichert werden.
  Analysetabelle Tabelle() const;

  // Handler
  void VergleichsbibelClick();
  void GrundtextTabelleDblClick(int zeile);
  void ZurTeilwortfeldlisteClick();

  // Die angehakten Wiedergaben bekommt die Teilwortfeldliste des Hauptfensters.
  std::function<void(std::vector<std::string>)> ZurTeilwortfeldliste;

  // Zustand fuer Tests
  const Grundtextansicht& Ansicht() const { return ansicht_; }
  const std::vector<std::string>& Wiedergabewoerter() const { return woerter_; }

  QLabel* Weg = nullptr;
  QPushButton* VergleichsbibelBtn = nullptr;
  QLabel* VergleichsbibelName = nullptr;
  QSpinBox* GrMindestens = nullptr;
  QSpinBox* GrAnzahl = nullptr;
  QTableWidget* GrundtextTabelle = nullptr;
  QLabel* WiedergabenInfo = nullptr;
  QTableWidget* WiedergabenTabelle = nullptr;
  QPushButton* GrZurTeilwortfeldliste = nullptr;

 private:
  void Rechnen();
  // Laedt die Vergleichsbibel, wenn sich ihr Ordner geaendert hat.
  void VergleichsbibelBereitstellen();
  void WiedergabenZeigen(const Analysetabelle& t);

  Dialoge& dialoge_;
  Zustand* z_ = nullptr;
  const Fundanalyse* analyse_ = nullptr;
  std::int32_t von_ = 0, bis_ = -1;
  Grundtextansicht ansicht_;
  std::unique_ptr<Vergleichsbibel> vergleich_;
  Bereichswoerter bereich_;  // fuer die Wiedergaben ueber die Vergleichsbibel
  std::string vergleichOrdner_;
  std::string vergleichFehler_;
  std::vector<std::string> woerter_;  // Wiedergaben in der Reihenfolge der Tabelle
};

// Fenster TFundanalyse ("Fundanalyse"): fuenf Reiter ueber dem aktuellen Ergebnis: Woerter
// (Wortanteile), Konkordanz (jeder Treffer im Zusammenhang), Verteilung (Streifen),
// Kollokationen (auffaellig haeufige Woerter der Fundverse) und Grundtext (die hebraeischen und
// griechischen Woerter dahinter). Neu
// aufgebaut wird nur bei einer Aktivierung, nach der sich Ergebnis, Wortfeld oder Suchart
// geaendert haben; die Kollokationen (die teuersten) erst, wenn ihr Reiter sichtbar ist.
#pragma once

#include "analysis/AnalyseExport.h"
#include "analysis/Fundanalyse.h"
#include "analysis/Verteilungsbild.h"
#include "app/Nebenfenster.h"

#include <cstdint>
#include <string>
#include <vector>

class Dialoge;
struct Zustand;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class WoerterModell;
class KonkordanzModell;
class Streifenflaeche;
class Grundtextreiter;

class TFundanalyse : public Nebenfenster {
 public:
  explicit TFundanalyse(Dialoge& dialoge);
  ~TFundanalyse() override;

  // Baut alles aus dem Ergebnis neu auf (ohne Pruefung, ob es sich geaendert hat).
  void Aufbauen();
  // Aktivierung: Aufbauen, wenn sich Ergebnis, Wortfeld oder Suchart geaendert haben.
  void FundanalyseAktivieren();
  // Ein neuer Bibeltext ist geladen: Zeilen aus Ergebnisdateien meinen Verse der alten Bibel und
  // fallen weg, Wortfeldzeilen werden neu gesucht; ein sichtbares Fenster baut gleich neu auf.
  void NeueBibel();

  // Handler
  void WoerterTabelleClick(int zeile);
  void AlleWoerterClick();
  void SortierungChange();
  void KontextChange();
  void KonkordanzTabelleDblClick(int zeile);
  void ZeileHinzuClick();
  void ZeileEntfernenClick();
  void StreifenClick(int x, int y);
  void HilfeClick();
  // Die gewaehlten Kollokationen auf die Teilwortfeldliste des Hauptfensters, ohne Doppelte.
  void ZurTeilwortfeldlisteClick();
  void Exportieren(int reiter, Analyseexport f);

  // Zustand fuer Tests
  int Aufbauten() const { return aufbauten_; }
  const Fundanalyse& Analyse() const { return analyse_; }
  const Wortanteile& Anteile() const { return anteile_; }
  const std::vector<std::uint32_t>& Ordnung() const { return ordnung_; }
  const Verteilungsbild& Streifen() const { return streifen_; }
  std::int32_t Filter() const { return filter_; }
  // Leer, solange ihr Reiter seit dem letzten Aufbau nicht sichtbar war.
  const std::vector<Kollokation>& Kollokationen() const { return kollokationen_; }
  // Die Kollokationen in der Reihenfolge der Tabelle (wie der Anwender sie sortiert hat), auf
  // Wunsch nur die gewaehlten Zeilen.
  std::vector<Kollokation> KollokationenAngezeigt(bool nurGewaehlte) const;
  // Zeilen der Tabellen, genau wie sie gespeichert werden (UTF-8).
  Analysetabelle Tabelle(int reiter) const;
  // Tooltip-Text an einer Stelle des Streifens (leer: keiner).
  std::string StreifenTip(int x, int y) const;

  QTabWidget* Reiter = nullptr;
  QTableView* WoerterTabelle = nullptr;
  QTableView* KonkordanzTabelle = nullptr;
  QComboBox* Sortierung = nullptr;
  QSpinBox* Kontext = nullptr;
  QLabel* FilterLabel = nullptr;
  QPushButton* AlleWoerter = nullptr;
  Streifenflaeche* StreifenBild = nullptr;
  QPushButton* ZeileHinzu = nullptr;
  QPushButton* ZeileEntfernen = nullptr;
  QSpinBox* KollMindestens = nullptr;
  QSpinBox* KollAnzahl = nullptr;
  QTableWidget* KollTabelle = nullptr;
  QPushButton* ZurTeilwortfeldliste = nullptr;
  Grundtextreiter* GrundtextSeite = nullptr;
  QPushButton* FundHilfe = nullptr;
  QPushButton* SchliessenBtn = nullptr;
  QLabel* Info = nullptr;

 protected:
  void FormActivate() override;

 private:
  Zustand& Z();
  void KonkordanzOrdnenNeu();
  void StreifenNeu();
  void KollokationenNeu();
  // Rechnet die Kollokationen nach einem Aufbau, sobald ihr Reiter sichtbar ist; ebenso den
  // Grundtext.
  void KollokationenBereitstellen();
  // Woerter auf die Teilwortfeldliste des Hauptfensters, ohne Doppelte.
  void WoerterZurTeilwortfeldliste(std::vector<std::string> woerter);

  Dialoge& dialoge_;
  bool erstaktivierung_ = true;
  int aufbauten_ = 0;
  // Stand des letzten Aufbaus: Fundliste, Wortfeld, Suchart, Bereich.
  std::vector<std::string> stand_;
  Fundanalyse analyse_;
  Wortanteile anteile_;
  std::vector<std::uint32_t> ordnung_;
  std::int32_t filter_ = -1;  // Eintrag, auf den die Konkordanz beschraenkt ist
  Verteilungsbild streifen_;
  // Hinzugefuegte Zeile des Streifens und ihre Quelle: eine Wortfeldzeile wird neu gesucht, wenn
  // sich Bereich oder Suchart geaendert haben; eine Ergebniszeile hat feste Verse.
  struct Zusatzzeile {
    Verteilungszeile Zeile;
    bool Ergebnis = false;
    std::vector<std::string> Wortfeld;
    std::int32_t Von = -1, Bis = -1;
    Suchmodus Modus;
  };
  std::vector<Zusatzzeile> weitere_;
  std::vector<Kollokation> kollokationen_;
  bool kollokationenOffen_ = false;  // seit dem letzten Aufbau noch nicht gerechnet
  bool grundtextOffen_ = false;
  WoerterModell* woerterModell_ = nullptr;
  KonkordanzModell* konkordanzModell_ = nullptr;
};

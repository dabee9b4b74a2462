// Fenster TBuStatForm: Haeufigkeiten der Fundliste je Bereich (oben), je Buch oder je Kapitel
// eines Buchs (unten), je mit Balkendiagramm und drei Speicherknoepfen. Neu aufgebaut wird nur
// bei der ersten Aktivierung und wenn ErgebnisGeaendert gesetzt ist.
#pragma once

#include "app/Nebenfenster.h"
#include "search/Export.h"
#include "stats/Ansicht.h"
#include "stats/Statistik.h"
#include "stats/StatistikExport.h"

#include <QImage>

#include <array>
#include <cstdint>

class Dialoge;
struct Zustand;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableView;
class RasterModell;

class TBuStatForm : public Nebenfenster {
 public:
  explicit TBuStatForm(Dialoge& dialoge);

  // Zellentexte, genau wie die beiden Tabellen sie zeigen (auch fuer die Druckseiten).
  const Raster& BUeBibTexte() const { return bibTexte_; }
  const Raster& BUeTexte() const { return bueTexte_; }

  // Tabellen und Diagramme aufbauen.
  void ZeigInfo();
  void ZeigUeberblick();
  // neuZaehlen false: AnalyseAuftreten lief eben erst (erste Aktivierung, nach ZeigUeberblick).
  void ZeigBuecher(bool neuZaehlen = true);
  // Kapiteltabelle von buch (1-basiert); umschalten: eine gezeigte Haelfte wechselt zur anderen.
  void DarstellungZeigen();
  void ZeigKapitel(int32_t buch, bool umschalten = false);
  void ZeigBild();

  // Handler
  void NeuSchreibenClick();
  void SchlieBtnClick();
  void zeichnenClick();
  void BuecherDClick();
  void BuKDClick();
  void BUeClick();
  void BUeDblClick();
  void BUeBibDblClick() {}
  void DruckBtnClick();
  void StatHilfeClick();
  void StatSpHTMLClick() { Speichern(Ausgabeformat::Html, StatTabelle::Ueberblick); }
  void StatSpANSIClick() { Speichern(Ausgabeformat::Ansi, StatTabelle::Ueberblick); }
  void StatSpUTF8Click() { Speichern(Ausgabeformat::Utf8, StatTabelle::Ueberblick); }
  void StatBuSpHTMLClick() { Speichern(Ausgabeformat::Html, StatTabelle::Detail); }
  void StatBuSpANSIClick() { Speichern(Ausgabeformat::Ansi, StatTabelle::Detail); }
  void StatBuSpUTF8Click() { Speichern(Ausgabeformat::Utf8, StatTabelle::Detail); }

  // Zustand fuer Tests und die Ueberschriften der Exporte.
  bool Erstaktivierung() const { return erstaktivierung_; }
  const StatAnsicht& Ansicht() const { return ansicht_; }
  int32_t GewaehlteZeile() const { return gewaehlteZeile_; }
  const QImage& BildBibel() const { return bildBibel_; }
  const QImage& BildBuecher() const { return bildBuecher_; }

  QScrollArea* Rollbereich = nullptr;
  QWidget* Inhalt = nullptr;  // alle Steuerelemente; rollt, wenn das Fenster kleiner ist
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QPushButton* NeuSchreiben = nullptr;
  QPushButton* SchlieBtn = nullptr;
  QPushButton* StatHilfe = nullptr;
  QLineEdit* AnzSt = nullptr;
  QGroupBox* Darst = nullptr;
  QRadioButton* BuecherD = nullptr;
  QRadioButton* BuKD = nullptr;
  // Bei einem geteilten Buch (Psalmen) die andere Haelfte; sonst verborgen.
  QPushButton* HaelfteBtn = nullptr;
  QPushButton* DruckBtn = nullptr;
  QPushButton* zeichnen = nullptr;
  QGroupBox* BezugZeichnung = nullptr;
  QRadioButton* Zabs = nullptr;
  QRadioButton* Zrel = nullptr;
  QTableView* BUeBib = nullptr;
  QLabel* IBibel = nullptr;
  QTableView* BUe = nullptr;
  QLabel* IBuecher = nullptr;
  QPushButton* StatSpHTML = nullptr;
  QPushButton* StatSpANSI = nullptr;
  QPushButton* StatSpUTF8 = nullptr;
  QPushButton* StatBuSpHTML = nullptr;
  QPushButton* StatBuSpANSI = nullptr;
  QPushButton* StatBuSpUTF8 = nullptr;

 protected:
  void FormActivate() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Zustand& Z();
  // Genauigkeit aus AnzSt; ist der Text keine Zahl, steht danach "6" darin.
  int Genauigkeit();
  // Hoehe von BUe, Inhalt und Fenster nach der Zeilenzahl der unteren Tabelle.
  void GroesseAnpassen();
  // Spaltenbreiten nach den Texten; Diagramme und Inhalt ruecken mit. Gemessen werden nur die
  // Tabellen, deren Texte neu sind (bib: BUeBib, bue: BUe).
  void SpaltenAnpassen(bool bib, bool bue);
  void BreiteAnpassen();
  // Oberste Zeile der Auswahl in BUe; ohne Auswahl die zuletzt gewaehlte.
  int32_t AuswahlZeile() const;
  void Speichern(Ausgabeformat f, StatTabelle t);

  Dialoge& dialoge_;
  bool erstaktivierung_ = true;
  StatAnsicht ansicht_;
  int32_t gewaehlteZeile_ = 1;
  bool doppelklick_ = false;  // das Loslassen nach einem Doppelklick in BUe steht noch aus
  Raster bibTexte_;
  Raster bueTexte_;
  std::array<int, 10> bibBreiten_;  // Spaltenbreiten zu bibTexte_ und bueTexte_
  std::array<int, 10> bueBreiten_;
  RasterModell* bibModell_ = nullptr;
  RasterModell* bueModell_ = nullptr;
  QImage bildBibel_;
  QImage bildBuecher_;
};

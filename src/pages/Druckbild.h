// Fenster TDrBild: zeigt die Druckseiten (Historie, Verse, Statistik) je unter einem Reiter, laesst
// sie erzeugen, durchblaettern, drucken und als BMP speichern. Die Seiten selbst zeichnet der Kern
// (pages/Seitensatz); hier werden nur Steuerelemente gelesen und geschrieben.
#pragma once

#include "app/Nebenfenster.h"
#include "pages/Seitensatz.h"

#include <cstdint>
#include <string>
#include <vector>

class Dialoge;
struct Zustand;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabBar;

class TDrBild : public Nebenfenster {
 public:
  explicit TDrBild(Dialoge& dialoge);

  // Handler
  void DruckTabChange();
  void DrBLoeBtnClick();
  void MaxBChange();
  void DLBChange();
  void AktBtnClick();
  void DrWFBtnClick();
  void DrBVersBtnClick();
  void DrStatBtnClick();
  void DrBuchStatBtnClick();
  void SprgAnfClick() { Springe(Sprung::Anfang); }
  void SprM10Click() { Springe(Sprung::Minus10); }
  void SprgM1Click() { Springe(Sprung::Minus1); }
  void SprgP1Click() { Springe(Sprung::Plus1); }
  void SprP10Click() { Springe(Sprung::Plus10); }
  void SprgEndeClick() { Springe(Sprung::Ende); }
  void DrAlleClick();
  void DrAktClick();
  void DrWFClick();
  void DrVerseClick();
  void DrStatClick();
  void DrAngegebenClick();
  void DrSpBtnClick();
  void SchlieBtnClick();

  // Der Seitensatz (Tests lesen ihn).
  const Seitensatz& Satz() const { return satz_; }
  const std::string& Seitenliste() const { return seitenliste_; }
  bool Erstaktivierung() const { return erstaktivierung_; }
  // Eine andere Bibel wurde geladen: Seiten und Buchliste entstehen bei der naechsten
  // Aktivierung neu, wie beim ersten Mal.
  void NeueBibel();

  QScrollArea* Rollbereich = nullptr;
  QWidget* Inhalt = nullptr;
  QTabBar* DruckTab = nullptr;
  QLabel* DruckDarst = nullptr;
  QLabel* ErzBlattInfo = nullptr;
  QPushButton* SprgAnf = nullptr;
  QPushButton* SprM10 = nullptr;
  QPushButton* SprgM1 = nullptr;
  QPushButton* SprgP1 = nullptr;
  QPushButton* SprP10 = nullptr;
  QPushButton* SprgEnde = nullptr;
  QWidget* Panel1 = nullptr;
  QGroupBox* EinstellGB = nullptr;
  QLineEdit* MaxB = nullptr;
  QLineEdit* DLB = nullptr;
  QPushButton* EinstHilfe = nullptr;
  QGroupBox* DarstGB = nullptr;
  QPushButton* DrWFBtn = nullptr;
  QPushButton* DrBVersBtn = nullptr;
  QPushButton* DrStatBtn = nullptr;
  QComboBox* DrBStatCB = nullptr;
  QPushButton* DrBuchStatBtn = nullptr;
  QPushButton* DarstHilfe = nullptr;
  QPushButton* DrBLoeBtn = nullptr;
  QPushButton* DrSpBtn = nullptr;
  QPushButton* SchlieBtn = nullptr;
  QPushButton* DrBildHilfe = nullptr;
  QPushButton* AktBtn = nullptr;
  QGroupBox* DruckenCB = nullptr;
  QPushButton* DrAlle = nullptr;
  QPushButton* DrWF = nullptr;
  QPushButton* DrVerse = nullptr;
  QPushButton* DrStat = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* DrSeiten = nullptr;
  QPushButton* DrAngegeben = nullptr;
  QPushButton* DrAkt = nullptr;
  QPushButton* DruckHilfe = nullptr;

 protected:
  void FormActivate() override;
  void FormResize() override;
  void showEvent(QShowEvent* e) override;

 private:
  Zustand& Z();
  // Reiter und Anzeige nach dem Seitensatz richten.
  void Abgleichen();
  // Seite und Bedienleiste nach der Fenstergroesse legen.
  void Anordnen();
  void Springe(Sprung s);
  // Nachfuehren von DrSeiten (nach jedem Zeichnerknopf und bei jeder Aktivierung).
  void SeitenlisteNachfuehren();
  // Ende jedes Zeichnerknopfs: Reiter, Anzeige und DrSeiten.
  void NachDemZeichnen();
  // was: wie die gedruckten Seiten heissen (fuer den Dateivorschlag).
  void Drucken(const std::vector<int32_t>& seiten, const std::string& was);
  // Liest MaxB oder DLB in wert; Fehler melden, Feld zeigt danach den gueltigen Wert.
  void GrenzeLesen(QLineEdit* feld, int32_t& wert);

  Dialoge& dialoge_;
  Seitensatz satz_;
  bool erstaktivierung_ = true;
  std::string seitenliste_ = "-";
  int32_t buchnamen_ = 0;  // Zahl der Buchnamen vor den Gruppen in DrBStatCB
};

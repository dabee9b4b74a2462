// Dialog "Bibeltext vorbereiten": Quelle (SWORD-Modul, Zefania-Datei, Textordner), Titel und
// Zielordner waehlen, den Import mit Fortschrittsbalken laufen lassen, abbrechen koennen.
// Die Logik steht in import/Vorbereitungslauf; hier werden nur Steuerelemente gelesen und
// geschrieben.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/Vorbereitungslauf.h"

class Dialoge;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class TBibVorbereiten : public QDialog {
 public:
  // programm: Pfad von tessaril-vorbereiten; arbeitsordner: Ort des vorgeschlagenen Ziels.
  TBibVorbereiten(QWidget* eltern, Dialoge& dialoge, std::string programm, std::string arbeitsordner,
                  std::vector<SwordModul> module);
  ~TBibVorbereiten() override;

  // Wird mit dem neuen Ordner gerufen, wenn der Anwender ihn zum Bibeltext machen will.
  std::function<void(const std::string&)> Uebernehmen;
  // Hat der Anwender schon bestaetigt, dass Module aus dem Netz von Dritten kommen? Nach einer
  // neuen Bestaetigung wird DrittanbieterGemerkt gerufen (Einstellungen).
  bool DrittanbieterBestaetigt = false;
  std::function<void()> DrittanbieterGemerkt;

  void StartBtnClick();
  void AbbrechenBtnClick();
  void ZefaniaWaehlenClick();
  void TextordnerWaehlenClick();
  void ZielWaehlenClick();
  // Laedt die Quellen (beim ersten Mal) und die Bibelmodule der gewaehlten Quelle.
  void NetzAktualisierenClick();
  bool Laeuft() const { return lauf_.Laeuft() || abfrage_.Laeuft(); }

  QRadioButton* QuelleSword = nullptr;
  QRadioButton* QuelleZefania = nullptr;
  QRadioButton* QuelleText = nullptr;
  QRadioButton* QuelleNetz = nullptr;
  QComboBox* NetzQuelle = nullptr;  // eingerichtete Quellen; eine Adresse darf man eintippen
  QPushButton* NetzAktualisieren = nullptr;
  QTreeWidget* NetzModule = nullptr;  // nach Sprache gruppiert, Deutsch zuerst
  QLabel* NetzInfo = nullptr;
  QTreeWidget* SwordModule = nullptr;
  QLineEdit* ZefaniaDatei = nullptr;
  QLineEdit* Textordner = nullptr;
  QComboBox* TextSprache = nullptr;  // "de" oder "en" als Daten
  QLineEdit* Titel = nullptr;
  QLineEdit* Zielordner = nullptr;
  QCheckBox* MitApokryphen = nullptr;
  QProgressBar* Fortschritt = nullptr;
  QPlainTextEdit* Bericht = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* AbbrechenBtn = nullptr;
  QPushButton* SchliessenBtn = nullptr;

 protected:
  void reject() override;  // Schliessen waehrend des Laufs bricht ab

 private:
  void Aufbauen();
  // Schlaegt Titel und Ziel nach der gewaehlten Quelle vor, solange der Anwender sie nicht
  // selbst geschrieben hat.
  void VorschlagSetzen();
  void Sperren(bool laeuft);
  void LaufFertig(const Vorbereitungslauf::Ergebnis& e);
  bool DrittanbieterFragen();
  std::string NetzAdresse() const;
  void NetzModuleLaden();
  void NetzAbfrageFertig(const Holabfrage::Ergebnis& e);
  void NetzInfoSetzen();
  const NetzBibel* NetzGewaehlt() const;

  Dialoge& dialoge_;
  std::string arbeitsordner_;
  std::vector<SwordModul> module_;
  Vorbereitungslauf lauf_;
  Holabfrage abfrage_;
  enum class Abfrage { Keine, Quellen, Module } abfrageArt_ = Abfrage::Keine;
  std::vector<NetzBibel> netz_;
  bool quellenGeladen_ = false;
  std::string laufZiel_;
  bool titelEigen_ = false;
  bool zielEigen_ = false;
};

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
  // Das Bibelverzeichnis in Gebrauch: wird es neu vorbereitet, fragt der Dialog nach dem Neueinlesen.
  std::string BibeltextInGebrauch;
  // Hat der Anwender schon bestaetigt, dass Module aus dem Netz von Dritten kommen? Nach einer
  // neuen Bestaetigung wird DrittanbieterGemerkt gerufen (Einstellungen).
  bool DrittanbieterBestaetigt = false;
  std::function<void()> DrittanbieterGemerkt;
  // Selbst eingegebene Quellen (Adressen, die zuletzt benutzte zuerst): stehen in der Auswahl
  // der Quellen. Gelingt das Laden einer neuen, wird EigeneQuellenGemerkt mit der ganzen Liste
  // gerufen (Einstellungen).
  void EigeneQuellenSetzen(std::vector<std::string> adressen);
  const std::vector<std::string>& EigeneQuellen() const { return eigene_; }
  std::function<void(const std::vector<std::string>&)> EigeneQuellenGemerkt;
  static constexpr std::size_t kMaxEigeneQuellen = 10;

  void StartBtnClick();
  void AbbrechenBtnClick();
  void ZefaniaWaehlenClick();
  void TextordnerWaehlenClick();
  void ZielWaehlenClick();
  // Laedt die Liste der oeffentlichen Quellen neu, dann die Bibelmodule der gewaehlten Quelle.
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
  // listeNeu: die Liste der oeffentlichen Quellen auf jeden Fall neu laden (sonst nur, wenn
  // keine Quelle eingerichtet ist).
  void NetzQuellenLaden(bool listeNeu);
  // Eingerichtete und eigene Quellen in die Auswahl; gewuenscht_ bleibt gewaehlt.
  void NetzQuellenFuellen();
  std::string NetzAdresse() const;
  void NetzModuleLaden();
  void NetzQuelleGewaehlt();
  bool NetzabfrageVorbereiten();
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
  std::vector<std::pair<std::string, std::string>> quellen_;  // eingerichtete: Name, Adresse
  std::vector<std::string> eigene_;
  std::string gewuenscht_;    // die gewaehlte Quelle, waehrend die Quellen laden
  std::string modulQuelle_;   // die Quelle der laufenden Modulliste
  bool quellenGeladen_ = false;
  bool netzWechsel_ = false;  // der Knopf waehlt "Aus dem Netz" selbst und laedt dann
  std::string laufZiel_;
  bool titelEigen_ = false;
  bool zielEigen_ = false;
};

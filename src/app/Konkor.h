// Das Hauptfenster Konkordanz. Die Klasse ist hier einmal erklaert; ihre Handler stehen bei
// ihrem Teilsystem (corpus/KonkorKorpus.cpp, wordfield/KonkorWortfeld.cpp, search/KonkorSuche.cpp).
#pragma once

#include "app/Zustand.h"

#include <QWidget>

#include <memory>
#include <string>

class Dialoge;
class Listenfeld;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TKonkordanz : public QWidget {
 public:
  TKonkordanz(Dialoge& dialoge, const std::string& programmverzeichnis);
  ~TKonkordanz() override;

  Zustand& Z() { return z_; }
  Dialoge& Dlg() { return dialoge_; }

  // --- Rahmen: Start, Ende, Informationstafel, Rechte, Projekte
  void FormCreate();
  void FormActivate();
  void EndeBtnClick();
  void FormClose();
  void MehrInformationClick();
  void MehrInfoMemo3Change();
  void MehrInfoMemo3Exit();
  void TabEingabeShow();
  void ArbBlattShow();
  void TabSonstigesShow();
  void TabInformationShow();
  void RechteBtnClick();
  void EingBildClick();
  void BuchStatClick();
  void Button1Click();
  void NeuProjClick();
  // Setzt HilfeThema und zeigt das Hilfefenster.
  void HilfeZeigen(const std::string& thema);
  // Setzt die vier Verzeichnisbeschriftungen Label35 bis Label38.
  void VerzeichnisLabelsSetzen();
  // Schreibt die Einstellungsdatei zurueck; ein Fehler geht an den Fehlerbericht.
  void EinstellungenZurueckschreiben();
  // Informationszeile setzen und sofort neu zeichnen (hoechstens alle ~50 ms).
  void InfozeileSetzen(const std::string& text, bool sofortZeichnen = false);

  bool Erstaktivierung = true;
  bool MehrInfoGeaendert = false;
  // Der Speicher reichte nicht fuer den Bibeltext: das Programm endet mit Status 1.
  bool SpeicherFehlt = false;

  // Steuerelemente des Rahmens
  QTabWidget* Steuerung = nullptr;
  QWidget* TabInformation = nullptr;
  QWidget* TabEingabe = nullptr;
  QWidget* ArbBlatt = nullptr;
  QWidget* TabSonstiges = nullptr;
  QPushButton* MehrInformation = nullptr;
  QPushButton* NeuProj = nullptr;
  QPushButton* NeuBibTxt = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* RechteBtn = nullptr;
  QPushButton* WLEinl = nullptr;
  QPushButton* WLErz = nullptr;
  QPushButton* WLSp = nullptr;
  QPushButton* WLEinl2 = nullptr;
  QPushButton* WLErz2 = nullptr;
  QPushButton* WLSp2 = nullptr;
  QPushButton* EndeBtn = nullptr;
  QPushButton* EndeBtnA = nullptr;
  QPushButton* EndeBtnB = nullptr;
  QPushButton* HistWFsp = nullptr;
  QPushButton* BuchStat = nullptr;
  QPushButton* BuchStat2 = nullptr;
  QPushButton* EingBild = nullptr;
  QLabel* Label35 = nullptr;
  QLabel* Label36 = nullptr;
  QLabel* Label37 = nullptr;
  QLabel* Label38 = nullptr;
  QGroupBox* DirektGruppe = nullptr;  // "Direkteinstieg Bibeltext" auf "Sonstiges"
  QGroupBox* SpeichernGruppe = nullptr;  // Speichern und Laden auf "Sonstiges"

  // Arbeitsflaeche mit vier Spalten
  QWidget* HauptPanel = nullptr;
  QLabel* SuchErgebnisse = nullptr;  // Informationszeile
  QCheckBox* NurHW = nullptr;
  Listenfeld* WortListBox = nullptr;
  QLabel* Label14 = nullptr;
  QComboBox* SuchBox = nullptr;
  QCheckBox* GrKl = nullptr;
  Listenfeld* Teilwortfeldliste = nullptr;
  QLabel* Label13 = nullptr;
  QLineEdit* WFName = nullptr;
  QCheckBox* WFNameAuto = nullptr;
  Listenfeld* Wortfeldliste = nullptr;
  QLabel* Label21 = nullptr;
  Listenfeld* SuchErgeb = nullptr;
  QLabel* Label26 = nullptr;

  // Informationstafel
  QWidget* InfoPanel = nullptr;
  QPlainTextEdit* MehrInfoMemo1 = nullptr;
  QPlainTextEdit* MehrInfoMemo2 = nullptr;
  QPlainTextEdit* MehrInfoMemo3 = nullptr;

  // --- Korpus (corpus/KonkorKorpus.cpp)
  void KorpusAufbauen();
  void KorpusLaden(bool rechtetext = true);
  // Nach "Neuen Bibeltext einlesen": die ganze neue Bibel laden; Wortliste, Bereich,
  // Ergebnisliste und die anderen Fenster gehen von ihr aus.
  void NeueBibelUebernehmen();
  void BuchVonSelect();
  void BuchBisSelect();
  void KapVonSelect();  // auch fuer KapDE
  void KapBisSelect();
  void VersVonSelect();
  void VersBisSelect();
  void VersNummerChange();
  void VersNummerbisChange();
  void SchnellwahlSelect();
  void BuchDESelect();
  void NeuBibTxtClick();
  // --- Bibeltext vorbereiten (import/KonkorVorbereiten.cpp)
  void BibVorbereitenClick();
  QPushButton* BibVorbereiten = nullptr;
  // Pfad des Importers tessaril-vorbereiten; Vorgabe: neben dem Programm.
  std::string VorbereitenProgramm;
  // Bereichswahl als Modell; die Auswahllisten unten spiegeln es.
  std::shared_ptr<class Bereichsauswahl> Bereich;
  QComboBox* BuchVon = nullptr;
  QComboBox* KapVon = nullptr;
  QComboBox* VersVon = nullptr;
  QComboBox* BuchBis = nullptr;
  QComboBox* KapBis = nullptr;
  QComboBox* VersBis = nullptr;
  QLineEdit* VersNummer = nullptr;
  QLineEdit* VersNummerbis = nullptr;
  QComboBox* Schnellwahl = nullptr;
  QComboBox* BuchDE = nullptr;
  QComboBox* KapDE = nullptr;

  // --- Wortliste und Wortfeld (wordfield/KonkorWortfeld.cpp)
  void WortfeldAufbauen();
  // Fuellt WortListBox mit der Liste, die NurHW waehlt, und setzt Label14.
  void WortlisteAnzeigen();
  // Fuellen Teilwortfeldliste bzw. Wortfeldliste (sortiert) und setzen ihren Zaehler.
  void TeilwortfeldSetzen(std::vector<std::string> eintraege);
  void WortfeldSetzen(std::vector<std::string> eintraege);
  void KeineDoppeltenTWF();
  void KeineDoppeltenWF();
  void WLErzClick();
  void NurHWChange();
  void WLEinlClick();
  void WLSpClick();
  void OderBtnClick();
  void UndBtnClick();
  void NichtBtnClick();
  void NeuBtnClick();
  void TextEinfClick();
  void NurHWBtnClick();
  void SuchBoxExit();
  // Der Suchtext; ein leeres Feld (es zeigt den Hinweis "Suchtext eingeben") gilt als dieser.
  std::string Suchtext() const;
  void WLHineinClick();
  void WLSelHineinClick();
  void AlleXClick();
  void AuswXClick();
  void NichtAuswXClick();
  void NeuHineinClick();
  void HineinClick();
  void HerausClick();
  void WFAuswXClick();
  void WLAllesWegClick();
  void WLZurueckClick();
  // Beide Wortlisten im berechneten Modus (sortiert, ohne Doppelte, genauer Vergleich);
  // nach dem ersten "Wortliste erzeugen" fuer den Rest des Laufs.
  bool WortlistenBerechnet = false;
  QPushButton* OderBtn = nullptr;
  QPushButton* UndBtn = nullptr;
  QPushButton* NichtBtn = nullptr;
  QPushButton* NeuBtn = nullptr;
  QPushButton* TextEinf = nullptr;
  QPushButton* NurHWBtn = nullptr;
  QPushButton* WLHinein = nullptr;
  QPushButton* WLSelHinein = nullptr;
  QPushButton* AlleX = nullptr;
  QPushButton* AuswX = nullptr;
  QPushButton* NichtAuswX = nullptr;
  QPushButton* NeuHinein = nullptr;
  QPushButton* Hinein = nullptr;
  QPushButton* Heraus = nullptr;
  QPushButton* WFAuswLBtn = nullptr;
  QPushButton* WLAllesWeg = nullptr;
  QPushButton* WLZurueck = nullptr;
  // --- Sinnverwandte aus dem Thesaurus (thesaurus/KonkorSinnverwandte.cpp)
  void SinnverwandteClick();
  QPushButton* SinnverwandteBtn = nullptr;
  // Gelesene Thesauren, einmal je Lauf; erst beim ersten "Sinnverwandte …" angelegt.
  std::shared_ptr<class Thesauruslager> Thesauren;

  // --- Suche und Ergebnis (search/KonkorSuche.cpp)
  void SucheAufbauen();
  void NeuBibelstellenSuchClick();
  void BibelstellenSuchClick();
  void BibelstellenUndClick();
  void BibelstellenEliminierenClick();
  void ErgebLLoeClick();
  // Fuellt SuchErgeb aus der Fundliste.
  void BibelstellenSchreiben();
  void SuchErgebSelectionChange();
  // Einmal nach dem Laden: die gemerkten Kommentar- und Ueberschriftsdateien des Projekts.
  void AnmerkungenWiederEinlesen();
  // Strg+Pfeil und Bild-Tasten in der Ergebnisliste: zum naechsten oder vorigen Fund. true, wenn
  // die Taste damit erledigt ist.
  bool SuchErgebKeyDown(int taste, Qt::KeyboardModifiers umschalter);
  // Zeigt das Kapitelfenster mit dem Vers (Versindex).
  void BibelKapitelZeige(int32_t versindex);
  void SprungBTClick();
  void ErgSpBtnClick();
  void ErgEinlesBtnClick();
  void SpWFClick();
  void EinlesWFClick();
  void AnzSpChange();
  void AnzSpEnter();
  void HistWFspClick();
  QPushButton* NeuBibelstellenSuch = nullptr;
  QPushButton* BibelstellenSuch = nullptr;
  QPushButton* BibelstellenUnd = nullptr;
  QSpinBox* Umkreis = nullptr;  // Verse vor und nach jedem Fundvers fuer "Und"
  QPushButton* BibelstellenEliminieren = nullptr;
  QPushButton* ErgebLLoe = nullptr;
  QCheckBox* WFragChB = nullptr;
  // Suche nach Grundtextnummern (G26, H157); nur mit einer Bibel, die sie hat.
  QCheckBox* GrundNrChB = nullptr;
  QPushButton* SprungBT = nullptr;
  QGroupBox* SpErgebVL = nullptr;
  QGroupBox* SpWortfeldGB = nullptr;
  class QRadioButton* ErgHtml = nullptr;
  QRadioButton* ErgAnsi = nullptr;
  QRadioButton* ErgUtf8 = nullptr;
  QCheckBox* MehrSpaltigChB = nullptr;
  QPushButton* ErgSpBtn = nullptr;
  QPushButton* ErgEinlesBtn = nullptr;
  QRadioButton* HtmlDr = nullptr;
  QRadioButton* AnsiDr = nullptr;
  QRadioButton* Utf8Dr = nullptr;
  QLineEdit* AnzSp = nullptr;
  QPushButton* SpWF = nullptr;
  QPushButton* EinlesWF = nullptr;

  // --- Fundanalyse (analysis/KonkorAnalyse.cpp)
  void AnalyseAufbauen();
  void AnalyseBtnClick();
  QPushButton* AnalyseBtn = nullptr;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool anmerkungenGelesen_ = false;
  void RahmenAufbauen();
  // Tastenkuerzel der Knoepfe und Tab-Reihenfolge der Spalten.
  void TastaturEinrichten();
  void ArbeitsflaecheAufbauen();
  void InfoPanelAufbauen();
  void MehrInfoSpeichern();
  void SuchwoerterRotieren();
  bool AnmerkungenVorEndeSichern();

  Dialoge& dialoge_;
  Zustand z_;
  qint64 letztesZeichnen_ = 0;
  bool aktivierungLaeuft_ = false;
  bool endeGefragt_ = false;  // "Ende" hat die Anmerkungen schon geklaert
};

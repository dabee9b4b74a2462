// Fenster TBibeltext: der Bibeltext um einen Vers mit Bereichswahl, Kommentaren, Ueberschriften
// und Hauptueberschrift, ihrem Editor und ihren Dateien. Der Text entsteht im Kern
// (chapter/Kapiteltext, chapter/Anmerkungen); hier werden nur Steuerelemente gelesen und gesetzt.
#pragma once

#include "app/Nebenfenster.h"
#include "chapter/Kapiteltext.h"
#include "search/Suche.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Dialoge;
class Druckversion;
class Kapitelhervorhebung;
struct Zustand;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

class TBibeltext : public Nebenfenster {
 public:
  explicit TBibeltext(Dialoge& dialoge);
  ~TBibeltext() override;

  // Zeigt das Fenster vorn, ohne es zu aktivieren: der Tastaturfokus bleibt, wo er ist (die
  // Ergebnisliste), und der Text wird neu aufgebaut wie bei einer Aktivierung.
  void ZeigenOhneAktivieren();
  void AktivierungZurueckgeben();
  // Was eine Aktivierung tut (Geometrie, Neuaufbau); auch fuer Tests.
  void Aktivieren();

  // Kapiteltext
  void BibKapMemoErz(int32_t v);
  void TextmVNrChange();
  void VAbsChange();
  void KapvonCBSelect();
  void VersvonCBSelect();
  void KapbisCBSelect();
  void VersbisCBSelect();
  void KUeEinfClick();
  void KUeWegClick();
  void KommEinfCBoxChange();
  void BibKapMemoChange();
  void BibTextSchlClick();
  void HilfeTextClick();
  void BibeltextHilfeClick();

  // Anmerkungen: Dateien und Auflistungen
  void SpKommClick();
  void EinlesKommClick();
  void KommAnzClick();
  void UeAnzClick();
  // Am Programmende: ungesicherte Kommentare und Ueberschriften erst speichern lassen. false:
  // abgebrochen oder nicht alles gesichert, das Programm laeuft weiter.
  bool AnmerkungenVorEndeSichern();
  // Beim Start: die zuletzt gespeicherten oder gelesenen Dateien des Projekts wieder lesen.
  // Gibt den Text fuer die Informationszeile zurueck (leer: nichts gemerkt).
  std::string AnmerkungenWiederEinlesen();
  // Kommentare, Ueberschriften oder Hauptueberschrift seit dem letzten Speichern geaendert.
  bool AnmerkungenGeaendert() const;

  // Editor
  void HUeExit();
  void KommCBoxSelect();
  void KommCBoxChange();
  void UeCBoxSelect();
  void UeCBoxChange();
  void KommMemoExit();
  void UeTextExit();
  void KUeUebernehmenClick();
  void KomEinfClick();
  void KAnzClick();
  void BearbeitKommClick();
  void BearbeitUeClick();
  void ErsterBtnClick();
  void VorigerBtnClick();
  void NaechsterBtnClick();
  void LetzterBtnClick();
  void AusblendenBtnClick();
  void WegBtnClick();
  void AktTLoeBtnClick();
  void AllesLoeClick();
  void HilfeKommClick();
  void HilfeBearbClick();
  void BibeltextEditHilfeClick();
  void ZustandKommUeEinfuegen();
  void ZustandKommBearbeiten();
  void ZustandUeBearbeiten();
  void Editiere();

  // Druckversion, Drucken und Speichern (BibelkapitelDruck.cpp)
  void DrVAnzeigenClick();
  void DV1Click();
  void BlMinusBtnClick();
  void BlPlusBtnClick();
  void DVLClick();
  void DAnzClick();
  void DruckMemoClick();
  void SpeichernShow();
  void NeuProjDefClick();
  void SpDrVClick();
  void SpUTF8Click();
  void SpANSIClick();
  void SpHTMLClick();
  // Seiten der Druckversion (LetzteSeite, AnzeigeSeite, Seitenbilder).
  std::unique_ptr<Druckversion> Druck;

  // Text des hell hinterlegten gefundenen Verses im Memo (leer: keiner).
  QString Fundverstext() const;
  // Die Zeilen des Memos BibKapMemo, wie sie dastehen (auch mit Eingaben des Benutzers).
  std::vector<std::string> MemoZeilen() const;

  // Art der letzten Suche fuer die Hervorhebung des Wortfeldes (setzt das Hauptfenster).
  Suchmodus Hervorhebungsart;

  // Zustand des Kapiteltextes und der Anmerkungen (Kern).
  Kapitelansicht Ansicht;
  // Absaetze des Kapiteltextes und ihre Formatcodes, nach jedem Neuaufbau gesetzt.
  std::vector<std::string> Zeilen;
  std::vector<std::string> Formate;
  // Die Druckversion passt zum Text; jede Aenderung des Memos nimmt das zurueck.
  bool DruckversionVorhanden = false;
  bool EinfuegenErzwingen = false;
  bool WeglassenErzwingen = false;

  // Editorzustand
  int32_t AktNr = -1;
  bool BestehendBearbeiten = false;
  bool NeuGespeichert = false;
  bool Uebernehmen = false;
  std::vector<std::string> KommAlt;
  std::string UeAlt;

  // Steuerelemente: Kopf und Text
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPlainTextEdit* BibKapMemo = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* BName = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QComboBox* KapvonCB = nullptr;
  QComboBox* VersvonCB = nullptr;
  QComboBox* KapbisCB = nullptr;
  QComboBox* VersbisCB = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* KUeEinf = nullptr;
  QPushButton* KUeWeg = nullptr;
  QCheckBox* TextmVNr = nullptr;
  QCheckBox* VAbs = nullptr;
  QCheckBox* KommEinfCBox = nullptr;
  QPushButton* HilfeText = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabBearbeiten = nullptr;
  QWidget* TabSpeichern = nullptr;
  QWidget* TabDrucken = nullptr;

  // Seite "Bearbeiten"
  QPushButton* BibTextSchl = nullptr;
  QPushButton* KomEinf = nullptr;
  QPushButton* SpKomm = nullptr;
  QPushButton* EinlesKomm = nullptr;
  QPushButton* DrVAnzeigen = nullptr;
  QPushButton* DV1 = nullptr;
  QPushButton* BlMinusBtn = nullptr;
  QPushButton* BlPlusBtn = nullptr;
  QPushButton* DVL = nullptr;
  QLabel* Label9 = nullptr;
  QPushButton* DAnz = nullptr;  // verborgen
  QPushButton* KAnz = nullptr;  // verborgen

  // Seite "Speichern"
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QPushButton* NeuProjDef = nullptr;
  QPushButton* SpDrV = nullptr;
  QPushButton* SpUTF8 = nullptr;
  QPushButton* SpANSI = nullptr;
  QPushButton* SpHTML = nullptr;

  // Seite "Drucken"
  QPushButton* DruckMemo = nullptr;
  QPushButton* BibTextSchl1 = nullptr;
  QPushButton* BibeltextHilfe = nullptr;

  // Seitenbild der Druckversion, am Platz des Editors (596 x 662)
  QLabel* Image1 = nullptr;

  // Editor "Kommentar zum Bibeltext"
  QGroupBox* KommGBox = nullptr;
  QLineEdit* HUe = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* KommCBox = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* UeCBox = nullptr;
  QPushButton* KUeUebernehmen = nullptr;
  QCheckBox* AutoUnterdrChB = nullptr;
  QPlainTextEdit* KommMemo = nullptr;
  QLineEdit* UeText = nullptr;
  QLabel* KommLab1 = nullptr;
  QLabel* KommLab = nullptr;
  QLabel* KommLab2 = nullptr;
  QPushButton* BearbeitKomm = nullptr;
  QPushButton* BearbeitUe = nullptr;
  QPushButton* ErsterBtn = nullptr;
  QPushButton* VorigerBtn = nullptr;
  QPushButton* NaechsterBtn = nullptr;
  QPushButton* LetzterBtn = nullptr;
  QPushButton* AusblendenBtn = nullptr;
  QPushButton* WegBtn = nullptr;
  QPushButton* AktTLoeBtn = nullptr;
  QPushButton* AllesLoe = nullptr;
  QPushButton* KommAnz = nullptr;
  QPushButton* UeAnz = nullptr;
  QPushButton* HilfeKomm = nullptr;
  QPushButton* HilfeBearb = nullptr;
  QPushButton* BibeltextEditHilfe = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

 protected:
  void FormActivate() override;
  void FormDeactivate() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  Zustand& Z();
  void Aufbauen();
  void EditorAufbauen(QWidget* eltern);
  void Anordnen();
  void Hilfe(const char* thema);
  // Druckversion: Befehle verbinden, neu setzen und Image1 zeigen, angezeigte Seite zeichnen.
  void DruckBefehleVerbinden();
  void DruckversionErz();
  void SeiteZeigen();
  // Fuellt eine Auswahlliste aus der Zahlenliste des Kerns.
  void AuswahlFuellen(QComboBox* cb, const Zahlenliste& liste);
  // Markiert den gefundenen Vers im Memo und rollt ihn in die Mitte.
  void FundversMarkieren();
  void FundversZeigen();
  void FundversRollen();
  // Zahl der gewaehlten Zeile einer Auswahlliste; -1 ohne Wahl.
  static int32_t GewaehlteZahl(const QComboBox* cb);
  // Anmerkungsart des sichtbaren Textfeldes; false, wenn keins sichtbar ist.
  bool SichtbareArt(Anmerkungsart& art) const;
  // Waehlt in der Auswahlliste der Art den Vers von Anmerkung AktNr.
  void VersWaehlen(Anmerkungsart art);
  // Zeigt Editor, Auswahlliste und Textfeld der Art, verbirgt das andere Textfeld.
  void ArtZeigen(Anmerkungsart art);
  void KeineAuswahl(QComboBox* cb);
  // true: weitermachen (nichts Ungesichertes, "Nein" oder alles gesichert).
  bool AnmerkungenSpeichernAbfrage(const char* anlass);
  // Merkt gespeicherte oder gelesene Dateien fuer den naechsten Start.
  void DateienMerken(const Anmerkungsdateien& dateien);

  Dialoge& dialoge_;
  QScrollArea* rolle_ = nullptr;
  QWidget* flaeche_ = nullptr;
  Kapitelhervorhebung* hervorhebung_ = nullptr;
  bool erstaktivierung_ = true;
  // Ein modaler Dialog hat das Fenster deaktiviert: seine Rueckkehr ist keine neue Aktivierung.
  bool modalUnterbrochen_ = false;
  // Nach ZeigenOhneAktivieren: aktiviert die Plattform das Fenster doch, gehen Aktivierung und
  // Fokus an diese beiden zurueck.
  QPointer<QWidget> aktivierungZurueck_;
  QPointer<QWidget> fokusZurueck_;
  int zurueckLauf_ = 0;
  bool hueGeaendert_ = false;
  // Im Kommentarfeld steht Text, getippt bevor ein Vers gewaehlt war: er wartet auf seinen Vers.
  bool kommOhneVers_ = false;
  int rollLauf_ = 0;
  // Der gefundene Vers im Memo: Absatz und Zeichen darin.
  int fundBlock_ = -1, fundVon_ = 0, fundLaenge_ = 0;
};

// Fenster TProjHilfe: zeigt den Hilfetext eines Themas, laesst ihn freigeben, als
// Anwendertext speichern und den Originaltext wieder lesen; im Administratormodus
// (Strg+Alt+H im Textfeld) kommen die Befehle zum Anlegen von Hilfedateien dazu.
#pragma once

#include "app/Nebenfenster.h"

#include <string>

class Dialoge;
struct Zustand;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TProjHilfe : public Nebenfenster {
 public:
  explicit TProjHilfe(Dialoge& dialoge);

  // Schalter
  void HinweiseBtnClick();
  void SchrFreiBtnClick();
  void OriHilfeBtnClick();
  void AnwHilfeBtnClick();
  void HilfeSpBtnClick();
  void HilfeschlBtnClick();
  void DatAnlClick();
  void VorlLesClick();
  void GHilfSpClick();
  void GHilfeSpunterClick();
  void BelDatOeClick();
  void DatSpClick();
  void PrHilfeAdminClick();
  void Edit1Change();
  void Label2DblClick();
  void Label3DblClick();

  // Tastendruck im Textfeld; true, wenn er den Administratormodus umgeschaltet hat.
  bool HilfetxtKeyDown(int taste, Qt::KeyboardModifiers zusatz);
  // Zeigt oder verbirgt die Administratorschalter nach HilfeAdminModus.
  void AdminSteuerungSetzen();

  bool TempGesichert() const { return tempGesichert_; }
  const std::string& LetztesThema() const { return letztesThema_; }
  const std::string& BelDatei() const { return belDatei_; }

  QPlainTextEdit* Hilfetxt = nullptr;
  QPushButton* HinweiseBtn = nullptr;
  QPushButton* OriHilfeBtn = nullptr;
  QPushButton* AnwHilfeBtn = nullptr;
  QPushButton* SchrFreiBtn = nullptr;
  QPushButton* HilfeSpBtn = nullptr;
  QPushButton* HilfeschlBtn = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* DatAnl = nullptr;
  QPushButton* VorlLes = nullptr;
  QPushButton* GHilfSp = nullptr;
  QPushButton* GHilfeSpunter = nullptr;
  QPushButton* BelDatOe = nullptr;
  QPushButton* DatSp = nullptr;
  QLabel* DatSpDatei = nullptr;  // welche Datei "Diese Datei" ist
  QPushButton* PrHilfeAdmin = nullptr;

 protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Zustand& Z();
  std::string Hilfeverzeichnis();
  std::string Themenbasis();  // Hilfeverzeichnis + "/" + HilfeThema
  std::string MemoText() const;
  // Neuer Text im Memo, gelesen aus herkunft: er gehoert nicht mehr zu BelDatei.
  void MemoSetzen(const std::string& text, const std::string& herkunft);
  // Ob das Memo einen Text des Themas zeigt; sonst Meldung, dass befehl nichts speichert.
  bool ZeigtThema(const char* befehl);
  void BelDateiSetzen(const std::string& pfad);
  void Schreibschutz(bool nurLesen);
  // Laedt eine Datei ins Memo; bei Fehler Fehlerbericht und das Memo bleibt.
  bool TextLaden(const std::string& pfad);
  // Schreibt das Memo; bei Fehler Fehlerbericht.
  bool TextSchreiben(const std::string& pfad);
  void SatzSchreiben(const std::string& basis);
  // Merkt sich das Memo; die naechste Aktivierung ohne neues Thema zeigt genau diesen Text.
  void SchnappschussSichern();
  void Anordnen();

  Dialoge& dialoge_;
  bool erstaktivierung_ = true;
  bool tempGesichert_ = false;
  std::string letztesThema_;
  std::string belDatei_;
  bool belDateiGelesen_ = false;      // Inhalt von BelDatei steht im Memo
  std::string herkunft_;               // Datei, aus der der Text im Memo gelesen wurde
  std::string schnappschuss_;          // Memo beim letzten Verlassen
  std::string schnappschussHerkunft_;
};

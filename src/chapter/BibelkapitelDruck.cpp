// TBibeltext: Druckversion anzeigen und blaettern, drucken, und die Exporte der Seite "Speichern".
// Setzen, Seitenbilder und Dateiinhalte liefert der Kern (Druckversion, Kapitelexport).
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Steuerelemente.h"
#include "app/Zustand.h"
#include "chapter/Bibelkapitel.h"
#include "chapter/Druckausgabe.h"
#include "chapter/Druckversion.h"
#include "chapter/Kapitelexport.h"
#include "text/Dateien.h"

#include <QEvent>

#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Anzeigerechteck: Groesse von Image1 beim Anlegen des Fensters.
const QSize kAnzeigerechteck(596, 662);

// Ruft bei jedem Sichtbarwerden eines Widgets eine Funktion (Reiter "Speichern" gezeigt).
class Zeigewaechter : public QObject {
 public:
  // The parent owns the filter through Qt, so one created for the window lives as long as the
  // window that its function captures.
  Zeigewaechter(QObject* eltern, std::function<void()> f) : QObject(eltern), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) f_();
    // The base class returns false here, so the event still reaches the watched widget.
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> f_;
};

}  // namespace

// The buttons and TabSpeichern must exist by now. Druck is created before the first connection
// because the handlers dereference it unchecked.
void TBibeltext::DruckBefehleVerbinden() {
  Druck = std::make_unique<Druckversion>();
  connect(DrVAnzeigen, &QPushButton::clicked, this, &TBibeltext::DrVAnzeigenClick);
  connect(DV1, &QPushButton::clicked, this, &TBibeltext::DV1Click);
  connect(BlMinusBtn, &QPushButton::clicked, this, &TBibeltext::BlMinusBtnClick);
  connect(BlPlusBtn, &QPushButton::clicked, this, &TBibeltext::BlPlusBtnClick);
  connect(DVL, &QPushButton::clicked, this, &TBibeltext::DVLClick);
  connect(DAnz, &QPushButton::clicked, this, &TBibeltext::DAnzClick);
  connect(DruckMemo, &QPushButton::clicked, this, &TBibeltext::DruckMemoClick);
  connect(NeuProjDef, &QPushButton::clicked, this, &TBibeltext::NeuProjDefClick);
  connect(SpDrV, &QPushButton::clicked, this, &TBibeltext::SpDrVClick);
  connect(SpUTF8, &QPushButton::clicked, this, &TBibeltext::SpUTF8Click);
  connect(SpANSI, &QPushButton::clicked, this, &TBibeltext::SpANSIClick);
  connect(SpHTML, &QPushButton::clicked, this, &TBibeltext::SpHTMLClick);
  TabSpeichern->installEventFilter(new Zeigewaechter(this, [this] { SpeichernShow(); }));
}

// Sets the pages from Zeilen and Formate, not from the memo. Rendern leaves AnzeigeSeite on the
// last page, so a fresh print version opens at its end.
void TBibeltext::DruckversionErz() {
  KommGBox->hide();
  Image1->show();
  Druck->Rendern(Zeilen, Formate);
  DruckversionVorhanden = true;
  SeiteZeigen();
}

// Must follow each change of AnzeigeSeite, as picture and label do not update themselves.
void TBibeltext::SeiteZeigen() {
  Image1->setPixmap(Anzeigebild(*Druck, Druck->AnzeigeSeite, kAnzeigerechteck));
  Label9->setText(Q(Druck->Bildtext()));
}

void TBibeltext::DrVAnzeigenClick() { DruckversionErz(); }

// Rendering comes first because Rendern overwrites AnzeigeSeite; the 0 set before it would be
// lost.
void TBibeltext::DV1Click() {
  if (!DruckversionVorhanden) DruckversionErz();
  Druck->AnzeigeSeite = 0;
  SeiteZeigen();
}

// After a fresh rendering of five pages AnzeigeSeite is 4, so this click shows index 3, "Bild 4
// von 5". On page 0 it stays there.
void TBibeltext::BlMinusBtnClick() {
  if (!DruckversionVorhanden) DruckversionErz();
  if (Druck->AnzeigeSeite > 0) --Druck->AnzeigeSeite;
  SeiteZeigen();
}

void TBibeltext::BlPlusBtnClick() {
  if (!DruckversionVorhanden) DruckversionErz();
  // LetzteSeite is an index, not a count: with five pages it is 4, and paging stops there.
  if (Druck->AnzeigeSeite < Druck->LetzteSeite()) ++Druck->AnzeigeSeite;
  SeiteZeigen();
}

void TBibeltext::DVLClick() {
  if (!DruckversionVorhanden) DruckversionErz();
  Druck->AnzeigeSeite = Druck->LetzteSeite();
  SeiteZeigen();
}

// Only swaps editor and page picture; nothing is set anew, and Image1 keeps the pixmap it last
// received.
void TBibeltext::DAnzClick() {
  KommGBox->hide();
  Image1->show();
}

// Sets the pages anew even if DruckversionVorhanden is true.
void TBibeltext::DruckMemoClick() {
  DruckversionErz();
  // In eine Datei: in den Projektordner, benannt nach Hauptueberschrift oder Bereich.
  const std::string hue = S(HUe->text());
  // A heading that is empty or equals one of the two constants counts as none, and Bereichstitel
  // names the file. "Bibeltext" steps in when Dateinamenteil leaves nothing.
  const bool mitHue = hue != kHauptueberschriftAnfang && hue != kHauptueberschriftHinweis && !hue.empty();
  std::string name = Dateinamenteil(mitHue ? hue : Ansicht.Bereichstitel);
  if (name.empty()) name = "Bibeltext";
  dialoge_.Druckdateivorschlag = PfadVerbinden(Z().Projektordner(), name + ".pdf");
  DruckversionDrucken(dialoge_, *Druck);
}

void TBibeltext::SpeichernShow() {
  const Zustand& z = Z();
  Label10->setText(Q(z.Projektverzeichnis));
  Label10->setToolTip(Q(z.Projektverzeichnis));
  Label11->setText(Q(z.Projektname));
  Label11->setToolTip(Q(z.Projektname));
}

// The tab is already visible when its button is clicked, so the labels are refreshed here without
// waiting for a Show event.
void TBibeltext::NeuProjDefClick() {
  Fenster().Konkordanz->NeuProjClick();
  SpeichernShow();
}

void TBibeltext::SpDrVClick() {
  if (!DruckversionVorhanden) DruckversionErz();
  SeitenbilderSpeichern(dialoge_, Z().Projektordner(), *Druck);
}

// Takes the memo's lines as they stand, including what the user typed.
void TBibeltext::SpUTF8Click() {
  KapitelSpeichern(dialoge_, Z().Projektordner(), KapitelTextZeilen(MemoZeilen(), false), ".ut8");
}

void TBibeltext::SpANSIClick() {
  KapitelSpeichern(dialoge_, Z().Projektordner(), KapitelTextZeilen(MemoZeilen(), true), ".txt");
}

// Uses Zeilen instead of the memo, because Formate belongs to those paragraphs by index.
void TBibeltext::SpHTMLClick() {
  const std::vector<std::string> html = KapitelHtmlZeilen(Zeilen, Formate);
  KapitelSpeichern(dialoge_, Z().Projektordner(), html, ".htm");
}

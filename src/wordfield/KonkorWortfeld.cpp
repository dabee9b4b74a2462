// Handler des Hauptfensters fuer Wortliste und Wortfeld. Die Logik steht im Kern
// (wordfield/Wortfeld, wordfield/Wortlistenbefehle); hier werden nur Texte zwischen den
// Steuerelementen und diesen Funktionen bewegt.
#include "app/Konkor.h"

#include "app/Steuerelemente.h"
#include "app/Dialoge.h"
#include "app/Listenfeld.h"
#include "text/Dateien.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortfeld.h"
#include "wordfield/Wortlistenbefehle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Erklaerender Text neben einem Knopf, umbrochen und etwas kleiner.
QLabel* Erklaerung(QWidget* eltern, const char* name, const char* text, int x, int y, int b, int h) {
  // The parent takes ownership of the label, so callers may ignore the returned pointer; most of
  // them here do.
  auto* l = new QLabel(eltern);
  l->setObjectName(QString::fromLatin1(name));
  l->setText(QString::fromUtf8(text));
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont f = l->font();
  // The size is scaled from the label's own font, so the text follows the application font instead
  // of a fixed size.
  f.setPointSizeF(f.pointSizeF() * 0.85);
  l->setFont(f);
  l->setGeometry(x, y, b, h);
  return l;
}

// Returns copies of the selected texts in the order the list reports the indices. The result stays
// valid when the list is refilled afterwards.
std::vector<std::string> Auswahl(const Listenfeld* l) {
  std::vector<std::string> r;
  for (int i : l->AusgewaehlteIndizes()) r.push_back(l->Eintrag(i));
  return r;
}

// Verlassen des Suchfeldes. Oeffnen der Klappliste und Wechsel in ein anderes Fenster
// verlassen das Feld nicht.
class SuchBoxWaechter : public QObject {
 public:
  // The main window becomes the Qt parent and deletes the watcher with itself; that is why it can
  // be created with a bare new at the place of use.
  SuchBoxWaechter(TKonkordanz* k) : QObject(k), k_(k) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) {
      // The cast relies on the type check above: Qt delivers FocusOut as a QFocusEvent.
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
      if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason) k_->SuchBoxExit();
    }
    // The base class returns false, so the event still reaches the widget. The watcher only
    // observes; swallowing FocusOut would keep the field from handling its own loss of focus.
    return QObject::eventFilter(o, e);
  }

 private:
  TKonkordanz* k_;
};

}  // namespace

// Creates the buttons and explanations, then connects them. The panel, the search box, the lists'
// labels, the NurHW checkbox and the WLErz, WLEinl and WLSp pairs are used without being created
// here, so they must exist beforehand. Run it once: a second pass would add another set of buttons
// and connect the checkbox and those pairs twice, so that one click ran its handler two times.
void TKonkordanz::WortfeldAufbauen() {
  QWidget* p = HauptPanel;

  // Teilwortfeldliste: die Verknuepfungen ueber dem Suchfeld, "V" daneben.
  OderBtn = Knopf(p, "OderBtn", "oder", 310, 46, 47, 24,
                  "Fügt die über \"Suchtext eingeben\" gefundenen Wörter zusätzlich ein. (Logisches ODER)");
  UndBtn = Knopf(p, "UndBtn", "und", 361, 46, 47, 24,
                 "Belässt nur solche Wörter, die auch der in \"Suchtext eingeben\" vorgegebenen Bedingung "
                 "genügen. (Logisches UND)");
  NichtBtn = Knopf(p, "NichtBtn", "nicht", 412, 46, 47, 24,
                   "Belässt nur solche Wörter, die der durch \"Suchtext eingeben\" gegebenen Bedingung nicht "
                   "gehorchen. (Logisches UND NICHT)");
  NeuBtn = Knopf(p, "NeuBtn", "Neu", 463, 46, 47, 24,
                 "Löscht die alte Wortliste und fügt alle passenden aus \"Suchtext eingeben\" ein.");
  NurHWBtn = Knopf(p, "NurHWBtn", "Nur Hauptwörter", 310, 72, 200, 24,
                   "Belässt nur Wörter, die auch in der Wortliste für Hauptwörter stehen.");
  // The rows of this block share their edges: 310 + 170 = 480, a gap of 4, then the "V" button
  // from 484 to 510, which is also where the row above ends (310 + 200).
  SuchBox->setGeometry(310, 100, 170, 26);
  TextEinf = Knopf(p, "TextEinf", "V", 484, 100, 26, 26,
                   "Übernimmt den Text aus \"Suchtext eingeben\" in die Teilwortfeldliste");
  // Ein Hinweis, der beim Tippen verschwindet, statt eines Textes, in den man hineintippt.
  SuchBox->setEditText(QString());
  // A placeholder is not content: currentText() stays empty while it shows. Suchtext() therefore
  // puts the same default text in place of an empty field. lineEdit() is null for a box that is
  // not editable, hence the check.
  if (SuchBox->lineEdit()) SuchBox->lineEdit()->setPlaceholderText(QString::fromUtf8(kSuchtextVorgabe));
  // An event filter sees only the events of the object it is installed on, so the box and its
  // inner line edit each get a watcher.
  SuchBox->installEventFilter(new SuchBoxWaechter(this));
  if (SuchBox->lineEdit()) SuchBox->lineEdit()->installEventFilter(new SuchBoxWaechter(this));

  // Zwischen Wortliste und Teilwortfeldliste
  WLHinein = Knopf(p, "WLHinein", "--->", 238, 190, 64, 26);
  // Explanations sit centred under their button: the button spans 238 to 302, the text 232 to 308,
  // both with their middle at 270. The button ends at y = 216 and the text starts at 220. Moving
  // one means moving the other.
  Erklaerung(p, "LabelWLHinein", "Gesamte Wortliste nach rechts zur weiteren Bearbeitung", 232, 220, 76, 90);
  WLSelHinein = Knopf(p, "WLSelHinein", "A-->", 238, 330, 64, 26);
  Erklaerung(p, "LabelWLSelHinein", "Aus- gewählte Wörter    nach rechts zur weiteren Bearbeitung", 232, 360,
             76, 100);
  // These three buttons line up on the right with the arrows above: 262 + 40 = 238 + 64 = 302.
  AlleX = Knopf(p, "AlleX", "X", 262, 690, 40, 26, "Löscht alle Einträge der Teilwortfeldliste");
  AuswX = Knopf(p, "AuswX", "A X", 262, 722, 40, 26, "Löscht alle ausgewählten Einträge der Teilwortfeldliste");
  NichtAuswX = Knopf(p, "NichtAuswX", "NAX", 262, 754, 40, 26,
                     "Löscht alle nicht ausgewählten Einträge der Teilwortfeldliste");
  // Unter der Teilwortfeldliste: Vorschlaege aus dem Thesaurus zum Wortfeld.
  SinnverwandteBtn = Knopf(p, "SinnverwandteBtn", "Sinnverwandte …", 310, 774, 200, 26,
                           "Schlägt Wörter der Bibel vor, die im Thesaurus mit Wörtern des Wortfeldes "
                           "sinnverwandt sind; die angehakten kommen in die Teilwortfeldliste.");

  // Zwischen Teilwortfeldliste und Wortfeld
  NeuHinein = Knopf(p, "NeuHinein", "Neu ->", 518, 171, 64, 26);
  Erklaerung(p, "LabelNeuHinein", "Wortfeld löschen und Wörter von links nach rechts übertragen", 512, 200, 76,
             90);
  Erklaerung(p, "LabelHinein1", "Begriffe von links", 512, 300, 76, 36);
  Hinein = Knopf(p, "Hinein", "--->", 518, 338, 64, 26);
  Erklaerung(p, "LabelHinein2", "in die rechte Liste einfügen", 512, 367, 76, 50);
  Heraus = Knopf(p, "Heraus", "X", 518, 422, 64, 26);
  Erklaerung(p, "LabelHeraus", "in der rechten Liste löschen", 512, 451, 76, 50);
  WFAuswLBtn = Knopf(p, "WFAuswLBtn", "Ax", 518, 520, 64, 26);
  Erklaerung(p, "LabelWFAuswLBtn", "Auswahl in der rechten Liste löschen", 512, 549, 76, 66);
  WLAllesWeg = Knopf(p, "WLAllesWeg", "X!", 518, 622, 64, 26);
  Erklaerung(p, "LabelWLAllesWeg", "Die gesamte rechte Liste löschen", 512, 651, 76, 50);
  WLZurueck = Knopf(p, "WLZurueck", "<---", 518, 712, 64, 26);
  Erklaerung(p, "LabelWLZurueck", "Gesamte rechte Liste zurück in die linke Liste", 512, 741, 76, 66);

  // This starting text is an ordinary value: HineinClick hands it to WFNameErweitern like a name
  // typed by the user.
  WFName->setText(QStringLiteral("WFName"));
  // Label13 counts the middle list, Label21 the right one. From here on TeilwortfeldSetzen and
  // WortfeldSetzen keep them up to date.
  Label13->setText(Q(EintraegeText(0)));
  Label21->setText(Q(EintraegeText(0)));

  // Two buttons of a pair share one handler, so neither may depend on which of them was pressed.
  for (QPushButton* k : {WLErz, WLErz2}) connect(k, &QPushButton::clicked, this, &TKonkordanz::WLErzClick);
  for (QPushButton* k : {WLEinl, WLEinl2}) connect(k, &QPushButton::clicked, this, &TKonkordanz::WLEinlClick);
  for (QPushButton* k : {WLSp, WLSp2}) connect(k, &QPushButton::clicked, this, &TKonkordanz::WLSpClick);
  // toggled also fires when code changes the checkbox, unlike clicked, so the displayed list
  // follows in that case too.
  connect(NurHW, &QCheckBox::toggled, this, &TKonkordanz::NurHWChange);
  // The table copies the button pointers as they are now, so it has to come after the Knopf calls
  // above. A new button needs a row here, and its handler must take no arguments; Qt drops the
  // bool that clicked carries.
  const std::pair<QPushButton*, void (TKonkordanz::*)()> knoepfe[] = {
      {OderBtn, &TKonkordanz::OderBtnClick},       {UndBtn, &TKonkordanz::UndBtnClick},
      {NichtBtn, &TKonkordanz::NichtBtnClick},     {NeuBtn, &TKonkordanz::NeuBtnClick},
      {TextEinf, &TKonkordanz::TextEinfClick},     {NurHWBtn, &TKonkordanz::NurHWBtnClick},
      {WLHinein, &TKonkordanz::WLHineinClick},     {WLSelHinein, &TKonkordanz::WLSelHineinClick},
      {AlleX, &TKonkordanz::AlleXClick},           {AuswX, &TKonkordanz::AuswXClick},
      {NichtAuswX, &TKonkordanz::NichtAuswXClick}, {NeuHinein, &TKonkordanz::NeuHineinClick},
      {Hinein, &TKonkordanz::HineinClick},         {Heraus, &TKonkordanz::HerausClick},
      {WFAuswLBtn, &TKonkordanz::WFAuswXClick},    {WLAllesWeg, &TKonkordanz::WLAllesWegClick},
      {WLZurueck, &TKonkordanz::WLZurueckClick},   {SinnverwandteBtn, &TKonkordanz::SinnverwandteClick},
  };
  for (const auto& [knopf, handler] : knoepfe) connect(knopf, &QPushButton::clicked, this, handler);
}

// ---- Wortliste (links)

void TKonkordanz::WortlisteAnzeigen() {
  // The checkbox chooses between the two stored lists. Both stay in the Bible data; the box only
  // receives a display form of one, so switching back and forth loses nothing. The label counts
  // the stored list, not the display form.
  const bool hw = NurHW->isChecked();
  const std::vector<std::string>& l = hw ? Z().Bibel.GrWortliste : Z().Bibel.Wortliste;
  WortListBox->Fuellen(WortlisteFuerAnzeige(l));
  Label14->setText(Q(WoerterText(l.size(), hw)));
}

void TKonkordanz::NurHWChange() { WortlisteAnzeigen(); }

void TKonkordanz::WLErzClick() {
  // Range and text are checked before anything is changed, so a wrong entry leaves the lists and
  // the display as they were.
  const Versbereich bereich = VersbereichLesen(S(VersNummer->text()), S(VersNummerbis->text()));
  if (!bereich.Fehler.empty()) {
    Dlg().Meldung(MeldungsArt::Warnung, bereich.Fehler);
    return;
  }
  Bibeldaten& b = Z().Bibel;
  if (b.Originaltext.empty()) {
    // Ohne Verse gibt es nichts zu berechnen; die Listen bleiben, wie sie sind.
    Dlg().Meldung(MeldungsArt::Warnung, "Es ist kein Bibeltext geladen; die Wortliste kann nicht erzeugt werden.");
    return;
  }
  // Only the display is emptied; WortlisteAnzeigen fills it again below from the data that
  // WortlisteErzeugen has written. That call must therefore come after the calculation.
  WortListBox->Leeren();
  // Remembered beyond this handler: WLEinlClick and NurHWBtnClick pass the flag on to the core
  // functions.
  WortlistenBerechnet = true;
  WortlistenErgebnis e;
  WortlisteErzeugen(b, bereich.VonIndex, bereich.BisIndex, e,
                    [this](const std::string& text) { InfozeileSetzen(text, true); });
  InfozeileSetzen(e.Abschluss);
  WortlisteAnzeigen();
  Z().Ladeprotokoll.push_back("Wortliste berechnet aus Bibeltext " + Z().Bibelverzeichnis);
}

void TKonkordanz::WLEinlClick() {
  DateiDialog d;
  d.Startordner = Z().Bibelverzeichnis;
  const std::optional<DateiAuswahl> wahl = Dlg().DateiOeffnen(d);
  if (!wahl) {
    Dlg().Meldung(MeldungsArt::Bestaetigung, "Es wurde keine Wortliste eingelesen.");
    return;
  }
  const std::string& datei = wahl->Pfad;
  // Read once and kept, so that list, file name, count, log entry and message all concern the same
  // one of the two lists.
  const bool hw = NurHW->isChecked();
  Bibeldaten& b = Z().Bibel;
  // A reference into the Bible data: reading works directly on the stored list, not on a copy.
  std::vector<std::string>& liste = hw ? b.GrWortliste : b.Wortliste;
  (hw ? b.GrWortlistendatei : b.Wortlistendatei) = datei;
  if (!WortlisteEinlesen(datei, liste, WortlistenBerechnet)) {
    Z().Ladeprotokoll.push_back("Fehlschlag: Kein Einlesen der Wortliste aus " + datei);
    Dlg().Meldung(MeldungsArt::Bestaetigung,
                  "Die Wortliste der Bibel konnte von " + datei + " nicht eingelesen werden.");
    return;
  }
  (hw ? b.AnzGrWoerter : b.AnzWoerter) = static_cast<int32_t>(liste.size());
  // The display chooses its list by the same checkbox as hw above, so the list just read is the
  // one that appears.
  WortlisteAnzeigen();
  if (hw) {
    Z().Ladeprotokoll.push_back("Wortliste für Hauptwörter aus " + datei);
    Dlg().Meldung(MeldungsArt::Bestaetigung,
                  "Die Wortliste für Hauptwörter der Bibel wurde von " + datei + " eingelesen.");
  } else {
    Z().Ladeprotokoll.push_back("Wortliste aus " + datei);
    Dlg().Meldung(MeldungsArt::Bestaetigung, "Die Wortliste der Bibel wurde von " + datei + " eingelesen.");
  }
}

// Saves what the box shows, in its display form, and so just one of the two lists. For the other
// one the user has to switch NurHW and save again, as the message says.
void TKonkordanz::WLSpClick() {
  DateiDialog d;
  d.Titel = "Inhalt der ListBox \"Wortliste der Bibel\" speichern";
  d.Startordner = Z().Bibelverzeichnis;
  const std::optional<DateiAuswahl> wahl = Dlg().DateiSpeichern(d);
  if (!wahl) {
    Dlg().Meldung(MeldungsArt::Bestaetigung, "Die Wortliste aus \"Wortliste der Bibel\" wurde nicht gespeichert.");
    Z().Ladeprotokoll.push_back("Fehlschlag, \"Wortliste der Bibel\" zu speichern");
    return;
  }
  const std::string& datei = wahl->Pfad;
  if (ZeilenSchreiben(datei, WortListBox->Eintraege())) {
    Dlg().Meldung(MeldungsArt::Bestaetigung, "Die Wortliste aus \"Wortliste der Bibel\" wurde gespeichert: \r" +
                                                 datei +
                                                 "\rBei Bedarf muss die zweite Liste ebenfalls gespeichert werden."
                                                 "\rDies erfolgt nicht automatisch.");
    Z().Ladeprotokoll.push_back("WortListBox gespeichert unter " + datei);
  } else {
    Dlg().Meldung(MeldungsArt::Bestaetigung,
                  "Die Wortliste aus \"Wortliste der Bibel\" konnte nicht gespeichert werden.\r Versuch mit Datei " +
                      datei);
    Z().Ladeprotokoll.push_back("Fehlschlag, \"Wortliste der Bibel\" zu speichern unter" + datei);
  }
}

// ---- Teilwortfeldliste (Mitte)

void TKonkordanz::TeilwortfeldSetzen(std::vector<std::string> eintraege) {
  // Checking the order costs one pass and spares the sort when the entries already come in
  // dictionary order. Duplicates are no obstacle and remain; KeineDoppeltenTWF is there for them.
  if (!std::is_sorted(eintraege.begin(), eintraege.end(), WoerterbuchKleiner{})) WoerterbuchSortieren(eintraege);
  // The count has to be taken before the vector is moved into the list; afterwards its size could
  // no longer be relied on.
  Label13->setText(Q(EintraegeText(eintraege.size())));
  Teilwortfeldliste->Fuellen(std::move(eintraege));
}

// Counterpart of TeilwortfeldSetzen for the right list. The handlers below change that list
// through this method alone, which keeps order and count label in step with the content.
void TKonkordanz::WortfeldSetzen(std::vector<std::string> eintraege) {
  if (!std::is_sorted(eintraege.begin(), eintraege.end(), WoerterbuchKleiner{})) WoerterbuchSortieren(eintraege);
  Label21->setText(Q(EintraegeText(eintraege.size())));
  Wortfeldliste->Fuellen(std::move(eintraege));
}

// Works on a copy, as do the handlers below: fetch the entries, let the core function change them,
// set them again. The visible list changes only in the last step.
void TKonkordanz::KeineDoppeltenTWF() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  KeineDoppelten(t);
  TeilwortfeldSetzen(std::move(t));
}

void TKonkordanz::KeineDoppeltenWF() {
  std::vector<std::string> w = Wortfeldliste->Eintraege();
  KeineDoppelten(w);
  WortfeldSetzen(std::move(w));
}

// The words come from the displayed word list, so with NurHW checked only main words can be added.
// GrKl decides about upper and lower case in the pattern.
void TKonkordanz::OderBtnClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  TeilwortfeldOder(WortListBox->Eintraege(), t, Suchmuster(Suchtext(), GrKl->isChecked()));
  TeilwortfeldSetzen(std::move(t));
}

// The word list is not involved: the pattern is applied to the entries already in the middle list.
// The same holds for NichtBtnClick.
void TKonkordanz::UndBtnClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  TeilwortfeldUnd(t, Suchmuster(Suchtext(), GrKl->isChecked()));
  TeilwortfeldSetzen(std::move(t));
}

void TKonkordanz::NichtBtnClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  TeilwortfeldNicht(t, Suchmuster(Suchtext(), GrKl->isChecked()));
  TeilwortfeldSetzen(std::move(t));
}

// Starts from an empty vector instead of the current entries, so the previous content of the
// middle list is replaced.
void TKonkordanz::NeuBtnClick() {
  std::vector<std::string> t;
  TeilwortfeldNeu(WortListBox->Eintraege(), t, Suchtext(), GrKl->isChecked());
  TeilwortfeldSetzen(std::move(t));
}

// Hands over the search text itself rather than a pattern made from it; neither the word list nor
// GrKl plays a part.
void TKonkordanz::TextEinfClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  TextUebernehmen(t, Suchtext());
  TeilwortfeldSetzen(std::move(t));
}

// Compares with the stored list of main words, not with the displayed one, so the state of the
// NurHW checkbox does not matter.
void TKonkordanz::NurHWBtnClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  NurHauptwoerterBehalten(t, Z().Bibel.GrWortliste, WortlistenBerechnet);
  TeilwortfeldSetzen(std::move(t));
}

// An empty field yields the default text that the placeholder shows. Only a truly empty field
// counts: a single space is returned unchanged.
std::string TKonkordanz::Suchtext() const {
  const std::string text = S(SuchBox->currentText());
  return text.empty() ? kSuchtextVorgabe : text;
}

// Enters the search text into the history of the box. The text is saved first because rebuilding
// the items overwrites the edit field. The raw content is kept, not Suchtext(): an empty field
// must stay empty, or the placeholder would turn into real text.
void TKonkordanz::SuchBoxExit() {
  const QString text = SuchBox->currentText();
  std::vector<std::string> verlauf;
  verlauf.reserve(static_cast<size_t>(SuchBox->count()));
  for (int i = 0; i < SuchBox->count(); ++i) verlauf.push_back(S(SuchBox->itemText(i)));
  // Kept for comparison, so that the items are rebuilt only when the history has really changed.
  const std::vector<std::string> vorher = verlauf;
  SuchverlaufEintragen(verlauf, Suchtext());
  // Clearing, filling and resetting the text would each emit change signals although the user has
  // changed nothing. The blocker lifts itself at the end of the method.
  const QSignalBlocker sperre(SuchBox);
  if (verlauf != vorher) {
    QStringList eintraege;
    for (const auto& v : verlauf) eintraege << Q(v);
    SuchBox->clear();
    SuchBox->addItems(eintraege);
  }
  // clear() also empties the edit field, and adding items to an empty box can select the first
  // one. This brings back what the user had typed.
  SuchBox->setEditText(text);
}

// ---- Uebertragungen

void TKonkordanz::WLHineinClick() {
  // Replaces the middle list, whereas WLSelHineinClick appends to it. An empty word list does
  // nothing, so it cannot wipe out the entries collected so far.
  if (WortListBox->Anzahl() > 0) TeilwortfeldSetzen(WortListBox->Eintraege());
}

void TKonkordanz::WLSelHineinClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  Anfuegen(t, Auswahl(WortListBox));
  TeilwortfeldSetzen(std::move(t));
}

void TKonkordanz::AlleXClick() { TeilwortfeldSetzen({}); }

void TKonkordanz::AuswXClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  // The indices refer to the list as displayed, so they must be applied to an unchanged copy,
  // before TeilwortfeldSetzen sorts and refills. The last argument chooses the side: with a, b, c
  // and the indices 0 and 2, true leaves b, while false in NichtAuswXClick leaves a and c.
  EintraegeLoeschen(t, Teilwortfeldliste->AusgewaehlteIndizes(), true);
  TeilwortfeldSetzen(std::move(t));
}

void TKonkordanz::NichtAuswXClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  EintraegeLoeschen(t, Teilwortfeldliste->AusgewaehlteIndizes(), false);
  TeilwortfeldSetzen(std::move(t));
}

// The order matters: clearing second would remove what was just inserted. With a on the left and b
// on the right, only a remains on the right.
void TKonkordanz::NeuHineinClick() {
  WLAllesWegClick();
  HineinClick();
}

// Appends the whole middle list, whatever is selected there, and leaves that list as it is.
void TKonkordanz::HineinClick() {
  std::vector<std::string> w = Wortfeldliste->Eintraege();
  Anfuegen(w, Teilwortfeldliste->Eintraege());
  WortfeldSetzen(std::move(w));
  // The name is extended by the search text as it stands now, which need not be the one that
  // produced the entries. With an empty field the default text is passed.
  if (WFNameAuto->isChecked())
    WFName->setText(Q(WFNameErweitern(S(WFName->text()), Suchtext())));
}

// The middle list says what is to be removed from the right one; selections do not count here. For
// those there is WFAuswXClick.
void TKonkordanz::HerausClick() {
  std::vector<std::string> w = Wortfeldliste->Eintraege();
  WortfeldHeraus(w, Teilwortfeldliste->Eintraege(), GrKl->isChecked());
  WortfeldSetzen(std::move(w));
}

void TKonkordanz::WFAuswXClick() {
  std::vector<std::string> w = Wortfeldliste->Eintraege();
  EintraegeLoeschen(w, Wortfeldliste->AusgewaehlteIndizes(), true);
  WortfeldSetzen(std::move(w));
}

// Empties the list and sets its count to zero; the name in WFName stays. NeuHineinClick relies on
// this method too.
void TKonkordanz::WLAllesWegClick() { WortfeldSetzen({}); }

// Despite the arrow, the words are copied, not moved: the right list keeps its entries, and those
// already in the middle stay there.
void TKonkordanz::WLZurueckClick() {
  std::vector<std::string> t = Teilwortfeldliste->Eintraege();
  Anfuegen(t, Wortfeldliste->Eintraege());
  TeilwortfeldSetzen(std::move(t));
}

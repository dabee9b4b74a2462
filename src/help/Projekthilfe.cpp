/*
 * Runs the help window: it shows a topic's text, lets the user edit and save it, and offers extra
 * controls for creating and saving help files in administrator mode. herkunft_ records which file
 * the memo's text belongs to, and the topic's save commands compare it with the topic's files
 * before they overwrite them. belDatei_ separately names the target of "Diese Datei speichern".
 * Leaving the window stores text, origin and topic as a snapshot, and FormActivate uses it to
 * choose between restoring that text and loading the topic. Handlers that open a file dialog
 * therefore renew the snapshot after changing the memo.
 */
#include "help/Projekthilfe.h"

#include "app/Steuerelemente.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "help/Hilfedateien.h"
#include "text/Dateien.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

// Serves both as the initial content of Edit1 and as the value by which DatAnlClick recognises
// that no name was entered, so both must use the same constant.
constexpr const char* kDateinameVorgabe = "Dateiname Hilfetext";
// Left edge of the memo and of the bar above it; the button column lies to the left.
constexpr int kMemoLinks = 176;
constexpr int kRand = 8;

}  // namespace

TProjHilfe::TProjHilfe(Dialoge& dialoge) : Nebenfenster(FensterArt::ProjHilfe), dialoge_(dialoge) {
  setObjectName(QStringLiteral("ProjHilfe"));
  setWindowTitle(QStringLiteral("Hilfe zu den Programm-Funktionen"));
  resize(833, 578);
  setMinimumSize(560, 420);

  // Linke Spalte: die Schalter fuer alle, darunter die des Administrators.
  HinweiseBtn = Knopf(this, "HinweiseBtn", "Hinweise", kRand, 8);
  OriHilfeBtn = Knopf(this, "OriHilfeBtn", "Originaltext lesen", kRand, 48);
  AnwHilfeBtn = Knopf(this, "AnwHilfeBtn", "Anwendertext lesen", kRand, 80);
  SchrFreiBtn = Knopf(this, "SchrFreiBtn", "Schreibfreigabe", kRand, 120);
  HilfeSpBtn = Knopf(this, "HilfeSpBtn", "Text speichern", kRand, 152);
  HilfeschlBtn = Knopf(this, "HilfeschlBtn", "Hilfe schließen", kRand, 192);
  GHilfSp = Knopf(this, "GHilfSp", "Gesamte Hilfe speichern", kRand, 256);
  GHilfeSpunter = Knopf(this, "GHilfeSpunter", "Gesamte Hilfe sp. unter", kRand, 288);
  BelDatOe = Knopf(this, "BelDatOe", "Beliebige Datei öffnen", kRand, 328);
  DatSp = Knopf(this, "DatSp", "Diese Datei speichern", kRand, 360);
  DatSpDatei = Beschriftung(this, "DatSpDatei", "", kRand, 388, 160, 34);
  DatSpDatei->setTextFormat(Qt::PlainText);
  DatSpDatei->setWordWrap(true);
  DatSpDatei->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PrHilfeAdmin = Knopf(this, "PrHilfeAdmin", "Hilfe Administrator", kRand, 428);

  // Obere Leiste: einen neuen Hilfetext anlegen.
  Label1 = Beschriftung(this, "Label1", "Hilfetext erzeugen", kMemoLinks, 8, 120, 24);
  QFont fett = Label1->font();
  fett.setBold(true);
  Label1->setFont(fett);
  Edit1 = Neu<QLineEdit>(this, "Edit1");
  Edit1->setText(QString::fromUtf8(kDateinameVorgabe));
  Edit1->setGeometry(kMemoLinks + 124, 8, 190, 24);
  DatAnl = Knopf(this, "DatAnl", "Datei anlegen", kMemoLinks + 320, 7, 110);
  VorlLes = Knopf(this, "VorlLes", "Vorlage einlesen", kMemoLinks + 436, 7, 130);
  Label2 = Beschriftung(this, "Label2", "Verzeichnis", kMemoLinks, 34, 300, 18);
  Label3 = Beschriftung(this, "Label3", "Verzeichnis-Name", kMemoLinks + 310, 34, 300, 18);
  // QLabel has no signal for a double click, so the window watches both labels through
  // eventFilter. Plain text keeps a path or a typed name from being read as markup.
  for (QLabel* l : {Label2, Label3}) {
    l->setTextFormat(Qt::PlainText);
    l->installEventFilter(this);
  }

  Hilfetxt = Neu<QPlainTextEdit>(this, "Hilfetxt");
  Hilfetxt->setLineWrapMode(QPlainTextEdit::NoWrap);
  Hilfetxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Hilfetxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Hilfetxt->setFocusPolicy(Qt::StrongFocus);
  // Die Hilfetexte richten Tabellen mit Leerzeichen aus: feste Zeichenbreite.
  Hilfetxt->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QPalette pal = Hilfetxt->palette();
  pal.setColor(QPalette::Base, QColor(192, 192, 192));
  pal.setColor(QPalette::Text, Qt::black);
  Hilfetxt->setPalette(pal);
  // The filter sees key presses before the editor does, which lets the administrator shortcut work
  // in a read-only memo too.
  Hilfetxt->installEventFilter(this);
  Schreibschutz(true);

  // Hidden explicitly, because Anordnen asks isHidden() to decide whether the upper bar takes up
  // space.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Edit1, DatAnl, VorlLes, GHilfSp,
                                                   GHilfeSpunter, BelDatOe, DatSp, DatSpDatei, PrHilfeAdmin})
    w->hide();
  BelDateiSetzen("");

  connect(HinweiseBtn, &QPushButton::clicked, this, &TProjHilfe::HinweiseBtnClick);
  connect(SchrFreiBtn, &QPushButton::clicked, this, &TProjHilfe::SchrFreiBtnClick);
  connect(OriHilfeBtn, &QPushButton::clicked, this, &TProjHilfe::OriHilfeBtnClick);
  connect(AnwHilfeBtn, &QPushButton::clicked, this, &TProjHilfe::AnwHilfeBtnClick);
  connect(HilfeSpBtn, &QPushButton::clicked, this, &TProjHilfe::HilfeSpBtnClick);
  connect(HilfeschlBtn, &QPushButton::clicked, this, &TProjHilfe::HilfeschlBtnClick);
  connect(DatAnl, &QPushButton::clicked, this, &TProjHilfe::DatAnlClick);
  connect(VorlLes, &QPushButton::clicked, this, &TProjHilfe::VorlLesClick);
  connect(GHilfSp, &QPushButton::clicked, this, &TProjHilfe::GHilfSpClick);
  connect(GHilfeSpunter, &QPushButton::clicked, this, &TProjHilfe::GHilfeSpunterClick);
  connect(BelDatOe, &QPushButton::clicked, this, &TProjHilfe::BelDatOeClick);
  connect(DatSp, &QPushButton::clicked, this, &TProjHilfe::DatSpClick);
  connect(PrHilfeAdmin, &QPushButton::clicked, this, &TProjHilfe::PrHilfeAdminClick);
  // Connected after Edit1 has its default text, so that setting it does not call Edit1Change,
  // which writes to Label2.
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  Anordnen();
}

// The state belongs to the main window's Konkordanz and is fetched anew at each call, so a topic
// changed there is seen at once.
Zustand& TProjHilfe::Z() { return Fenster().Konkordanz->Z(); }

std::string TProjHilfe::Hilfeverzeichnis() { return Z().Hilfeverzeichnis(); }

// Path without an extension, as HilfesatzSchreiben expects it; that function appends the three
// endings.
std::string TProjHilfe::Themenbasis() { return PfadVerbinden(Hilfeverzeichnis(), Z().HilfeThema); }

std::string TProjHilfe::MemoText() const {
  // Rohtext, damit geschuetzte Leerzeichen erhalten bleiben; Absatztrenner werden Zeilenenden.
  QString t = Hilfetxt->document()->toRawText();
  t.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
  return S(t);
}

// Text and origin change together. If the origin lagged behind, GehoertZumThema would judge the
// new text by the old file.
void TProjHilfe::MemoSetzen(const std::string& text, const std::string& herkunft) {
  Hilfetxt->setPlainText(Q(text));
  herkunft_ = herkunft;
  // "Diese Datei speichern" schriebe sonst diesen Text unter dem Namen der frueher geoeffneten Datei.
  BelDateiSetzen("");
}

void TProjHilfe::BelDateiSetzen(const std::string& pfad) {
  belDatei_ = pfad;
  // A newly set path counts as unread until BelDatOeClick has read it; DatSpClick relies on this
  // before it overwrites an existing file.
  belDateiGelesen_ = false;
  const QString name = pfad.empty() ? QStringLiteral("keine") : QFileInfo(Q(pfad)).fileName();
  DatSpDatei->setText(QStringLiteral("Diese Datei: ") + name);
  DatSpDatei->setToolTip(Q(pfad));
}

void TProjHilfe::Schreibschutz(bool nurLesen) {
  Hilfetxt->setReadOnly(nurLesen);
  // Auch schreibgeschuetzt laesst sich mit der Tastatur blaettern und markieren.
  if (nurLesen)
    Hilfetxt->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// If reading fails, the error is shown and the memo keeps its text, its origin and the file for
// "Diese Datei speichern".
bool TProjHilfe::TextLaden(const std::string& pfad) {
  std::string text;
  if (DateiErgebnis e = HilfetextLesen(pfad, text); !e) {
    dialoge_.Fehlerbericht(e.Fehler);
    return false;
  }
  MemoSetzen(text, pfad);
  return true;
}

// Leaves herkunft_ alone: writing a text to another file does not change where it counts as coming
// from.
bool TProjHilfe::TextSchreiben(const std::string& pfad) {
  if (DateiErgebnis e = HilfetextSchreiben(pfad, MemoText()); !e) {
    dialoge_.Fehlerbericht(e.Fehler);
    return false;
  }
  return true;
}

// Guards the topic's save commands and explains a refusal. With topic "Suche", a text read from
// Suche_Ori.txt passes, while one from a template elsewhere is refused with a warning that names
// both files.
bool TProjHilfe::ZeigtThema(const char* befehl) {
  const HilfePfade p = HilfePfadeZu(Hilfeverzeichnis(), Z().HilfeThema);
  if (GehoertZumThema(herkunft_, p)) return true;
  dialoge_.Meldung(MeldungsArt::Warnung, ThemaSpeichernAbgelehnt(befehl, herkunft_, p.Text));
  return false;
}

void TProjHilfe::SatzSchreiben(const std::string& basis) {
  for (const DateiErgebnis& e : HilfesatzSchreiben(basis, MemoText())) dialoge_.Fehlerbericht(e.Fehler);
}

void TProjHilfe::Anordnen() {
  // Sobald die obere Leiste etwas zeigt, rueckt das Textfeld darunter.
  bool leiste = false;
  // isHidden() reports whether a widget was hidden explicitly. isVisible() would be false for all
  // of them while the window itself is not shown, and the memo would then cover the bar.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Edit1, DatAnl, VorlLes})
    leiste = leiste || !w->isHidden();
  const int oben = leiste ? 56 : 8;
  // At 833 x 578 without the bar, the memo measures 649 x 562; with the bar it starts at 56 and is
  // 514 high. The lower limit of 100 avoids zero or negative sizes.
  Hilfetxt->setGeometry(kMemoLinks, oben, std::max(width() - kMemoLinks - kRand, 100),
                        std::max(height() - oben - kRand, 100));
}

void TProjHilfe::AdminSteuerungSetzen() {
  const bool an = Z().HilfeAdminModus;
  // The three labels are not switched here; they appear with a new help text. Anordnen has to
  // follow, since Edit1, DatAnl and VorlLes count as part of the bar.
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1, DatAnl, VorlLes, GHilfSp, GHilfeSpunter, BelDatOe,
                                                   DatSp, DatSpDatei, PrHilfeAdmin})
    w->setVisible(an);
  Anordnen();
}

bool TProjHilfe::HilfetxtKeyDown(int taste, Qt::KeyboardModifiers zusatz) {
  const Qt::KeyboardModifiers wichtig =
      zusatz & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
  // Exactly Ctrl+Alt+H: with Shift or Meta added it does not match. The mask above drops other
  // modifier bits, such as the keypad flag, so that they do not disturb the comparison.
  if (taste != Qt::Key_H || wichtig != (Qt::ControlModifier | Qt::AltModifier)) return false;
  Z().HilfeAdminModus = !Z().HilfeAdminModus;
  AdminSteuerungSetzen();
  return true;
}

bool TProjHilfe::eventFilter(QObject* o, QEvent* e) {
  if (o == Hilfetxt && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Returning true consumes the key, so the editor does not process the shortcut as well.
    if (HilfetxtKeyDown(k->key(), k->modifiers())) return true;
  } else if (e->type() == QEvent::MouseButtonDblClick) {
    if (o == Label2) {
      Label2DblClick();
      return true;
    }
    if (o == Label3) {
      Label3DblClick();
      return true;
    }
  }
  return Nebenfenster::eventFilter(o, e);
}

void TProjHilfe::FormActivate() {
  // Done once, and before the switch: for a new help text the switch shows controls that
  // AdminSteuerungSetzen would hide again if it ran later with administrator mode off.
  if (erstaktivierung_) {
    erstaktivierung_ = false;
    AdminSteuerungSetzen();
  }
  Zustand& z = Z();
  switch (AktivierungEntscheiden(tempGesichert_, z.HilfeThema, letztesThema_)) {
    case HilfeLadung::Schnappschuss:
      // A snapshot is used once; the next FormDeactivate or file dialog takes a new one.
      tempGesichert_ = false;
      // Gleicher Text: Lage der Schreibmarke und Bildlauf bleiben.
      if (schnappschuss_ != MemoText()) Hilfetxt->setPlainText(Q(schnappschuss_));
      // The origin returns with the text, so a foreign file stays foreign to the topic's save
      // commands after a change of windows.
      herkunft_ = schnappschussHerkunft_;
      break;
    case HilfeLadung::NeuerText:
      for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, DatAnl, Label2, Label3, VorlLes})
        w->show();
      Label2->setText(QStringLiteral("Bitte oben eingeben"));
      Label3->setText(Q(Hilfeverzeichnis()));
      Schreibschutz(false);
      // Der neue Text gehoert zum Thema "&1": "Hilfe schließen" legt ihn dort ab.
      MemoSetzen("", HilfePfadeZu(Hilfeverzeichnis(), kThemaNeuErledigt).Text);
      SchrFreiBtn->setText(QStringLiteral("Nur Lesen"));
      // Moves on from "&" so that the next activation does not empty the memo again: "&1" leads to
      // the snapshot or to loading nothing.
      z.HilfeThema = kThemaNeuErledigt;
      Anordnen();
      break;
    case HilfeLadung::Nichts:
      break;
    case HilfeLadung::Thema:
      // Reached for an ordinary topic when there is no snapshot or the topic has changed since the
      // window was left. The text in the memo is then replaced by T.txt.
      TextLaden(HilfePfadeZu(Hilfeverzeichnis(), z.HilfeThema).Text);
      break;
  }
}

void TProjHilfe::FormDeactivate() { SchnappschussSichern(); }

void TProjHilfe::SchnappschussSichern() {
  // Im Speicher statt in einer Datei: eine Datei Temp.txt bliebe im Hilfeordner liegen und
  // waere zugleich die Datei eines Themas "Temp".
  schnappschuss_ = MemoText();
  schnappschussHerkunft_ = herkunft_;
  tempGesichert_ = true;
  // Stored with the text, so that AktivierungEntscheiden can tell a plain return from a call with
  // another topic.
  letztesThema_ = Z().HilfeThema;
}

void TProjHilfe::FormResize() { Anordnen(); }

void TProjHilfe::HinweiseBtnClick() { dialoge_.Meldung(MeldungsArt::Information, kHilfeHinweise); }

void TProjHilfe::SchrFreiBtnClick() {
  if (Hilfetxt->isReadOnly()) {
    Schreibschutz(false);
    // The caption names what the next click does, not the current state, so it has to change
    // together with the write protection.
    SchrFreiBtn->setText(QStringLiteral("Nur Lesen"));
  } else {
    Schreibschutz(true);
    SchrFreiBtn->setText(QStringLiteral("Schreibfreigabe"));
  }
}

// The origin becomes T_Ori.txt, which counts as one of the topic's files. "Text speichern" may
// therefore write the original text back into T.txt and T_Ben.txt.
void TProjHilfe::OriHilfeBtnClick() { TextLaden(HilfePfadeZu(Hilfeverzeichnis(), Z().HilfeThema).Original); }

void TProjHilfe::AnwHilfeBtnClick() { TextLaden(HilfePfadeZu(Hilfeverzeichnis(), Z().HilfeThema).Anwender); }

void TProjHilfe::HilfeSpBtnClick() {
  // Nur den Text des Themas in dessen Dateien: nach "Beliebige Datei öffnen" oder einer Vorlage
  // ersetzte er sonst den Hilfetext und den Anwendertext durch eine andere Datei.
  if (!ZeigtThema("Text speichern")) return;
  const HilfePfade p = HilfePfadeZu(Hilfeverzeichnis(), Z().HilfeThema);
  // T.txt and T_Ben.txt receive the same text, and the second is attempted even if the first
  // fails. T_Ori.txt is left out, so the original can still be read back.
  TextSchreiben(p.Text);
  TextSchreiben(p.Anwender);
}

void TProjHilfe::HilfeschlBtnClick() {
  // Zeigt das Memo eine andere Datei, bleibt der Hilfetext; das Memo behaelt den Text bis zur
  // Rueckkehr.
  const HilfePfade p = HilfePfadeZu(Hilfeverzeichnis(), Z().HilfeThema);
  // Closing by this button saves edits to T.txt without asking, but not to T_Ben.txt. The check is
  // made directly instead of through ZeigtThema, so a foreign text brings up no warning.
  if (GehoertZumThema(herkunft_, p)) TextSchreiben(p.Text);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Edit1, DatAnl, VorlLes}) w->hide();
  // Back to the state of a fresh window: the bar hidden, the memo protected and the caption to
  // match, so a later visit does not start in edit mode.
  Schreibschutz(true);
  SchrFreiBtn->setText(QStringLiteral("Schreibfreigabe"));
  Anordnen();
  close();
}

void TProjHilfe::DatAnlClick() {
  const std::string name = S(Edit1->text());
  // Ein leerer Name ergaebe Dateien wie ".txt" und "_Ben.txt".
  if (name == kDateinameVorgabe || Edit1->text().trimmed().isEmpty()) {
    dialoge_.Meldung(MeldungsArt::Information, "Erst einen Dateinamen eingeben.");
    return;
  }
  // The name is entered without an extension: "Neu" leads to Neu.txt, Neu_Ben.txt and Neu_Ori.txt
  // in the help folder, once the question is confirmed.
  const std::string basis = PfadVerbinden(Hilfeverzeichnis(), name);
  if (dialoge_.Frage("Abspeichern unter Dateinamen:   \r" + basis)) SatzSchreiben(basis);
}

void TProjHilfe::VorlLesClick() {
  DateiDialog d;
  d.Startordner = Hilfeverzeichnis();
  std::optional<DateiAuswahl> a = dialoge_.DateiOeffnen(d);
  if (!a) return;
  std::string text;
  // Read into a local text instead of through TextLaden, which would report the failure in its own
  // way. If it fails, the memo stays as it was.
  if (!HilfetextLesen(a->Pfad, text)) {
    dialoge_.Meldung(MeldungsArt::Information, a->Pfad + "\rDatei konnte nicht eingelesen werden.");
    return;
  }
  // The template becomes the origin. Unless it is one of the topic's own files, the topic's save
  // commands now refuse this text; "Datei anlegen" and saving under a new name remain open.
  MemoSetzen(text, a->Pfad);
  // Der Dialog hat das Fenster verlassen und wieder aktiviert; ohne neuen Schnappschuss holte die
  // Aktivierung den Text von vor dem Dialog zurueck.
  SchnappschussSichern();
}

void TProjHilfe::GHilfSpClick() {
  // Without write permission in the memo the button does nothing and gives no message. This
  // command also replaces T_Ori.txt, which "Text speichern" leaves alone.
  if (Hilfetxt->isReadOnly()) return;
  if (!ZeigtThema("Gesamte Hilfe speichern")) return;
  SatzSchreiben(Themenbasis());
}

void TProjHilfe::GHilfeSpunterClick() {
  DateiDialog d;
  d.Startordner = PfadVerbinden(Hilfeverzeichnis(), "");
  std::optional<DateiAuswahl> a = dialoge_.DateiSpeichern(d);
  if (!a) return;
  // The chosen path is used as a base, so it should carry no extension: "Neu" gives Neu.txt,
  // whereas "Neu.txt" would give Neu.txt.txt. ZeigtThema is not asked, because the user picks the
  // target.
  SatzSchreiben(a->Pfad);
}

void TProjHilfe::BelDatOeClick() {
  DateiDialog d;
  d.Startordner = PfadVerbinden(Z().Programmverzeichnis, "Bibeltext");
  std::optional<DateiAuswahl> a = dialoge_.DateiOeffnen(d);
  if (!a) return;
  // Must come before BelDateiSetzen, since MemoSetzen clears the remembered file. It also ensures
  // that after a failed read no old text stands under the new file name.
  MemoSetzen("", "");
  BelDateiSetzen(a->Pfad);
  Label2->setText(Q(belDatei_));
  std::string text;
  if (!HilfetextLesen(belDatei_, text)) {
    dialoge_.Meldung(MeldungsArt::Information, belDatei_ + "\rDatei konnte nicht eingelesen werden.");
  } else {
    // Set directly and not through MemoSetzen, which would forget belDatei_ again. Origin and read
    // mark follow only after a successful read.
    Hilfetxt->setPlainText(Q(text));
    herkunft_ = belDatei_;
    belDateiGelesen_ = true;
  }
  // Wie bei "Vorlage einlesen": das Memo zeigt die gewaehlte Datei auch nach der Aktivierung.
  SchnappschussSichern();
}

void TProjHilfe::DatSpClick() {
  // Also the case after another text was loaded through MemoSetzen, for instance a topic or a
  // template, because that clears the path.
  if (belDatei_.empty()) {
    dialoge_.Fehlerbericht("Es ist keine Datei zum Speichern angegeben. Bitte zuerst \"Beliebige Datei "
                           "öffnen\" verwenden.");
    return;
  }
  // Eine Datei, die nicht gelesen werden konnte, wuerde sonst durch das leere Memo ersetzt.
  if (!belDateiGelesen_ && DateiExistiert(belDatei_)) {
    dialoge_.Fehlerbericht("Die Datei \"" + belDatei_ +
                           "\" konnte nicht eingelesen werden und wird deshalb nicht überschrieben.");
    return;
  }
  // Reached if the file was read before, or if it does not exist; in the second case it is created
  // from the memo.
  TextSchreiben(belDatei_);
}

void TProjHilfe::PrHilfeAdminClick() { dialoge_.Meldung(MeldungsArt::Einfach, kHilfeAdministrator); }

// Label2 mirrors the name while it is typed and so replaces the prompt that FormActivate put
// there.
void TProjHilfe::Edit1Change() { Label2->setText(Edit1->text()); }

// The label has a fixed width, so a long path can be cut off; the message shows it in full.
void TProjHilfe::Label2DblClick() {
  dialoge_.Meldung(MeldungsArt::Information, "Dort steht\r" + S(Label2->text()));
}

void TProjHilfe::Label3DblClick() {
  dialoge_.Meldung(MeldungsArt::Information, "Dort steht\r" + S(Label3->text()));
}

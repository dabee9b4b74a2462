/*
 * Builds and runs the window that shows a Bible passage beside an editor for comments and
 * headings. BibKapMemoErz is the hub: it copies options and main heading from the controls into
 * Ansicht, has the text computed there and refills lists, labels and memo. The editor stores when
 * a field is left: the exit handlers append a record to Ansicht.Anm or replace number AktNr,
 * depending on BestehendBearbeiten and NeuGespeichert. Which kind is being edited follows from the
 * field that is not hidden. A rebuild drops the verse selection, so handlers read it before or
 * restore it afterwards.
 */
#include "chapter/Bibelkapitel.h"

#include "app/Rollflaeche.h"
#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"
#include "chapter/Hervorhebung.h"
#include "search/Historie.h"
#include "chapter/Druckversion.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

// Hebt die Woerter des Wortfeldes im Memo hervor; der Text selbst bleibt unberuehrt.
class Kapitelhervorhebung : public QSyntaxHighlighter {
 public:
  // The document becomes the parent and owns the highlighter, and Qt then calls highlightBlock for
  // each paragraph that changes.
  explicit Kapitelhervorhebung(QTextDocument* d) : QSyntaxHighlighter(d) {
    format_.setBackground(QColor(255, 236, 64));
    format_.setForeground(QColor(0, 0, 160));
  }
  // Merely stores the marker and triggers no new highlighting. It shows once the text is set
  // again, so it has to be called before setPlainText.
  void Setzen(Wortfeldmarker m) { marker_ = std::move(m); }
  // Heller Grund fuer den gefundenen Vers (Absatz block, Zeichen von..von+laenge); block -1: keiner.
  // Hier statt als Auswahl ueber dem Text: so bleiben die Woerter darin hervorgehoben.
  void FundversSetzen(int block, int von, int laenge) {
    // As with Setzen, these values are just stored and take effect at the next highlighting pass.
    // Position and length count UTF-16 units within the paragraph, not bytes.
    fundBlock_ = block;
    fundVon_ = von;
    fundLaenge_ = laenge;
    versFormat_.setBackground(QColor(236, 244, 255));
  }
  const QTextCharFormat& Versformat() const { return versFormat_; }
  const Wortfeldmarker& Marker() const { return marker_; }

 protected:
  // The order matters: setFormat replaces what an earlier call put on the same characters. The
  // verse background comes first, the word formats second, so a marked word inside the found verse
  // keeps its yellow.
  void highlightBlock(const QString& text) override {
    if (fundBlock_ >= 0 && currentBlock().blockNumber() == fundBlock_ && fundLaenge_ > 0)
      setFormat(fundVon_, fundLaenge_, versFormat_);
    if (marker_.Leer() || text.isEmpty()) return;
    // The marker searches UTF-8 and reports byte positions, while setFormat counts UTF-16 units,
    // so a table from byte to character index is needed.
    const QByteArray u = text.toUtf8();
    const std::vector<Textstelle> stellen = marker_.Stellen(std::string_view(u.constData(), u.size()));
    if (stellen.empty()) return;
    // Byteposition -> Index im QString.
    std::vector<int> index(static_cast<size_t>(u.size()) + 1, static_cast<int>(text.size()));
    // Each byte of a character gets the index of that character. For "für" the bytes are f, two
    // for ü, and r, which gives 0, 1, 1, 2 and the end value 3. A hit at byte 3 with length 1 thus
    // becomes characters 2 to 3.
    size_t b = 0;
    for (int i = 0; i < text.size(); ++i) {
      const char16_t c = text.at(i).unicode();
      int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
      // A surrogate pair is two QChars but four bytes in UTF-8. All four bytes point to the first
      // half, and the loop skips the second half below.
      if (QChar::isHighSurrogate(c) && i + 1 < text.size()) bytes = 4;
      for (int k = 0; k < bytes && b < index.size(); ++k) index[b++] = i;
      if (bytes == 4) ++i;
    }
    for (const Textstelle& s : stellen) {
      // The table has one entry more than there are bytes, and that last entry is the text length.
      // A hit reaching the end of the paragraph therefore finds its end, and the clamp keeps
      // larger values inside the table.
      const int von = index[std::min(s.Anfang, index.size() - 1)];
      const int bis = index[std::min(s.Anfang + s.Laenge, index.size() - 1)];
      if (bis > von) setFormat(von, bis - von, format_);  // auch im gefundenen Vers
    }
  }

 private:
  QTextCharFormat format_;
  QTextCharFormat versFormat_;
  Wortfeldmarker marker_;
  // Block -1 means that no verse is marked, which is also the state before the first chapter is
  // shown.
  int fundBlock_ = -1, fundVon_ = 0, fundLaenge_ = 0;
};

namespace {

constexpr int kEditorBreite = 596;
constexpr int kEditorHoehe = 662;
// Just the starting width; Anordnen gives the memo its real width as soon as the surface has a
// size.
constexpr int kMemoBreite = 593;
// So schmal darf das Memo werden, damit die Vorgabebreite des Fensters (1028) ohne Rollen reicht.
constexpr int kMemoMindestbreite = 380;
constexpr int kRand = 8;
constexpr int kOben = 100;      // Oberkante von Bereichswahl und Seitensteuerung
// Follows from the rows above: the last one starts at kOben + 110 = 210 and is 26 high, so the
// memo begins at 236. A further row above it has to move this value.
constexpr int kMemoOben = 236;  // Oberkante des Memos
// The tab pages start at kOben and are 128 high, so they end at 228; four pixels of space remain
// before the editor.
constexpr int kEditorOben = 232;
const QColor kGrau(128, 128, 128);

const char* const kKeineKommentare = "Es sind keine Kommentare vorhanden.";
const char* const kKeineUeberschriften = "Es sind keine Überschriften vorhanden.";

// A null pointer restores the application's normal text colour. The colour is set for all palette
// groups, so it also holds for a disabled label.
void Schriftfarbe(QWidget* w, const QColor* farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farbe ? *farbe : QApplication::palette().color(QPalette::WindowText));
  w->setPalette(p);
}

std::vector<std::string> Textzeilen(const QPlainTextEdit* m) {
  // Rohtext, damit geschuetzte Leerzeichen bleiben; Absatztrenner werden Zeilenenden.
  QString t = m->document()->toRawText();
  // The raw text separates paragraphs with U+2029. Without the replacement a comment of several
  // paragraphs would contain no line ends to split at.
  t.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
  return ZeilenTeilen(S(t));
}

// Counterpart of Textzeilen. Setting the text emits textChanged, so on KommMemo the handler that
// works out kommOhneVers_ runs as well.
void TextzeilenSetzen(QPlainTextEdit* m, const std::vector<std::string>& zeilen) {
  QStringList l;
  for (const std::string& z : zeilen) l << Q(z);
  m->setPlainText(l.join(QChar('\n')));
}

// Text eines Textfeldes ohne Leer- und Steuerzeichen an den Enden.
bool NurLeer(const std::string& s) {
  // The bytes are read as unsigned so that the UTF-8 bytes of umlauts, all above 127, count as
  // text. With signed char they would be negative and "Ü" would pass as blank. An empty string
  // counts as blank.
  for (unsigned char c : s)
    if (c >= 33) return false;
  return true;
}

// Text that is no number gives -1, the same value that GewaehlteZahl returns when nothing is
// selected.
int32_t Zahl(const std::string& s) {
  int z = 0;
  return DezimalzahlLesen(s, z) ? z : -1;
}

}  // namespace

TBibeltext::TBibeltext(Dialoge& dialoge) : Nebenfenster(FensterArt::Bibeltext), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Bibeltext"));
  setWindowTitle(QStringLiteral("Bibeltext"));
  Aufbauen();
}

TBibeltext::~TBibeltext() = default;

// The shared state belongs to the concordance window and is fetched anew on each call, so this
// window holds no copy that could go stale.
Zustand& TBibeltext::Z() { return Fenster().Konkordanz->Z(); }

void TBibeltext::Aufbauen() {
  // Feste Lagen auf einer Flaeche; ist das Fenster kleiner, rollt sie.
  rolle_ = RollbereichAnlegen(this, "BibeltextRolle");
  // The surface grows with the window but does not shrink below its minimum size; from there on
  // scroll bars appear.
  rolle_->setWidgetResizable(true);
  flaeche_ = new QWidget;
  flaeche_->setObjectName(QStringLiteral("BibeltextFlaeche"));
  // The width adds up to 8 + 380 + 16 + 596 + 8 = 1008 and the height to 232 + 662 + 8 = 902. The
  // default window width of 1028 leaves 20 pixels to spare.
  flaeche_->setMinimumSize(kRand + kMemoMindestbreite + 2 * kRand + kEditorBreite + kRand,
                           kEditorOben + kEditorHoehe + kRand);
  // Lets eventFilter see each change of the surface's size and call Anordnen; there is no layout
  // manager that would move the controls.
  flaeche_->installEventFilter(this);
  rolle_->setWidget(flaeche_);
  QWidget* f = flaeche_;

  QFont fett = font();
  fett.setBold(true);
  Label1 = Neu<QLabel>(f, "Label1", kRand, 6, 900, 22);
  Label1->setFont(fett);
  Label1->setTextFormat(Qt::PlainText);
  Label2 = Neu<QLabel>(f, "Label2", kRand, 30, 900, 65);
  Label2->setFont(fett);
  Label2->setWordWrap(true);
  Label2->setTextFormat(Qt::PlainText);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  HilfeText = Knopf(f, "HilfeText", "?", 0, 6, 30, 26);

  // Bereich und Darstellung
  Label5 = Beschriftung(f, "Label5", "Textzusammenhang des Verses", kRand, kOben, 200, 24);
  BName = Beschriftung(f, "BName", "Buch", kRand + 204, kOben, 186, 24);
  BName->setFont(fett);
  Label6 = Beschriftung(f, "Label6", "von", kRand, kOben + 28, 30, 26);
  KapvonCB = Neu<QComboBox>(f, "KapvonCB", kRand + 32, kOben + 28, 66, 26);
  VersvonCB = Neu<QComboBox>(f, "VersvonCB", kRand + 102, kOben + 28, 66, 26);
  Label7 = Beschriftung(f, "Label7", "bis", kRand + 190, kOben + 28, 30, 26);
  KapbisCB = Neu<QComboBox>(f, "KapbisCB", kRand + 222, kOben + 28, 66, 26);
  VersbisCB = Neu<QComboBox>(f, "VersbisCB", kRand + 292, kOben + 28, 66, 26);
  TextmVNr = Neu<QCheckBox>(f, "TextmVNr", "Text mit Versnummern", kRand, kOben + 60, 190, 24);
  TextmVNr->setChecked(true);
  VAbs = Neu<QCheckBox>(f, "VAbs", "Verse als Absätze", kRand + 204, kOben + 60, 180, 24);
  KommEinfCBox = Neu<QCheckBox>(f, "KommEinfCBox", "Kommentare und Überschriften sofort einfügen", kRand,
                                kOben + 84, 380, 24);
  KommEinfCBox->setChecked(true);
  Label8 = Beschriftung(f, "Label8", "Kommentare und Überschriften", kRand, kOben + 110, 200, 26);
  KUeEinf = Knopf(f, "KUeEinf", "einfügen", kRand + 204, kOben + 110, 90);
  KUeWeg = Knopf(f, "KUeWeg", "weglassen", kRand + 298, kOben + 110, 90);

  BibKapMemo = Neu<QPlainTextEdit>(f, "BibKapMemo", kRand, kMemoOben, kMemoBreite, 851);
  // With the scroll bar permanently there, the width for line wrapping does not depend on how long
  // the text is.
  BibKapMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  BibKapMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Auch der letzte Vers eines Kapitels kann in die Mitte gerollt werden.
  BibKapMemo->setCenterOnScroll(true);
  {
    QPalette p = BibKapMemo->palette();
    p.setColor(QPalette::Base, QColor(166, 202, 240));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    BibKapMemo->setPalette(p);
  }
  // Needed for the filter that swallows the Enter keys in the chapter text.
  BibKapMemo->installEventFilter(this);
  hervorhebung_ = new Kapitelhervorhebung(BibKapMemo->document());

  // Seitensteuerung mit den drei Seiten
  PageControl1 = Neu<QTabWidget>(f, "PageControl1", 0, kOben, kEditorBreite, 128);
  // The pages start without a parent; addTab hands them to the tab widget, which owns them from
  // then on.
  TabBearbeiten = Neu<QWidget>(nullptr, "TabBearbeiten");
  TabSpeichern = Neu<QWidget>(nullptr, "TabSpeichern");
  TabDrucken = Neu<QWidget>(nullptr, "TabDrucken");
  PageControl1->addTab(TabBearbeiten, QStringLiteral("Bearbeiten"));
  PageControl1->addTab(TabSpeichern, QStringLiteral("Speichern"));
  PageControl1->addTab(TabDrucken, QStringLiteral("Drucken"));
  PageControl1->setCurrentWidget(TabSpeichern);

  QWidget* t = TabBearbeiten;
  KomEinf = Knopf(t, "KomEinf", "Kommentar einfügen", 6, 6, 140);
  SpKomm = Knopf(t, "SpKomm", "Kommentar speichern", 150, 6, 146);
  EinlesKomm = Knopf(t, "EinlesKomm", "Kommentar einlesen", 300, 6, 146);
  BibTextSchl = Knopf(t, "BibTextSchl", "schließen", 494, 6, 90);
  DrVAnzeigen = Knopf(t, "DrVAnzeigen", "Druckversion anzeigen", 6, 40, 160);
  DV1 = Knopf(t, "DV1", "1", 172, 40, 30);
  BlMinusBtn = Knopf(t, "BlMinusBtn", "-", 206, 40, 30);
  BlPlusBtn = Knopf(t, "BlPlusBtn", "+", 240, 40, 30);
  DVL = Knopf(t, "DVL", "L", 274, 40, 30);
  Label9 = Beschriftung(t, "Label9", "Noch keine Druckversion", 312, 40, 270, 26);
  DAnz = Knopf(t, "DAnz", "D", 440, 6, 26);
  DAnz->hide();
  KAnz = Knopf(t, "KAnz", "K", 470, 6, 26);
  KAnz->hide();

  t = TabSpeichern;
  Label10 = Beschriftung(t, "Label10", "", 6, 2, 410, 36);
  Label10->setWordWrap(true);
  Label10->setTextFormat(Qt::PlainText);
  Label11 = Beschriftung(t, "Label11", "", 6, 38, 410, 20);
  Label11->setTextFormat(Qt::PlainText);
  NeuProjDef = Knopf(t, "NeuProjDef", "Neues Projekt definieren", 420, 6, 164);
  SpDrV = Knopf(t, "SpDrV", "Speichern der Druckversion", 6, 62, 172);
  SpUTF8 = Knopf(t, "SpUTF8", "Speichern als UTF8", 182, 62, 132);
  SpANSI = Knopf(t, "SpANSI", "Speichern als ANSI", 318, 62, 132);
  SpHTML = Knopf(t, "SpHTML", "Speichern als HTML", 454, 62, 130);

  t = TabDrucken;
  DruckMemo = Knopf(t, "DruckMemo", "drucken", 6, 6, 120);
  BibeltextHilfe = Knopf(t, "BibeltextHilfe", "Hilfe", 132, 6, 80);
  BibTextSchl1 = Knopf(t, "BibTextSchl1", "schließen", 494, 6, 90);

  KommGBox = Neu<QGroupBox>(f, "KommGBox", 0, kEditorOben, kEditorBreite, kEditorHoehe);
  KommGBox->setTitle(QStringLiteral("Kommentar zum Bibeltext"));
  // Lies on exactly the same rectangle as the editor box, so one of the two has to be hidden.
  // FormActivate and KAnzClick bring the editor back.
  Image1 = Neu<QLabel>(f, "Image1", 0, kEditorOben, kEditorBreite, kEditorHoehe);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->hide();
  EditorAufbauen(KommGBox);

  // The connections come after the controls have been built and preset. Connected earlier,
  // setChecked(true) above would already start a rebuild while controls that BibKapMemoErz uses do
  // not exist yet.
  connect(TextmVNr, &QCheckBox::toggled, this, [this] { TextmVNrChange(); });
  connect(VAbs, &QCheckBox::toggled, this, [this] { VAbsChange(); });
  connect(KommEinfCBox, &QCheckBox::toggled, this, [this] { KommEinfCBoxChange(); });
  // The signal activated reports a choice by the user, not a change made by the program. Refilling
  // the lists during a rebuild therefore does not call these handlers again.
  connect(KapvonCB, &QComboBox::activated, this, [this] { KapvonCBSelect(); });
  connect(VersvonCB, &QComboBox::activated, this, [this] { VersvonCBSelect(); });
  connect(KapbisCB, &QComboBox::activated, this, [this] { KapbisCBSelect(); });
  connect(VersbisCB, &QComboBox::activated, this, [this] { VersbisCBSelect(); });
  connect(KUeEinf, &QPushButton::clicked, this, &TBibeltext::KUeEinfClick);
  connect(KUeWeg, &QPushButton::clicked, this, &TBibeltext::KUeWegClick);
  connect(BibKapMemo, &QPlainTextEdit::textChanged, this, &TBibeltext::BibKapMemoChange);
  connect(BibTextSchl, &QPushButton::clicked, this, &TBibeltext::BibTextSchlClick);
  connect(BibTextSchl1, &QPushButton::clicked, this, &TBibeltext::BibTextSchlClick);
  connect(HilfeText, &QPushButton::clicked, this, &TBibeltext::HilfeTextClick);
  connect(BibeltextHilfe, &QPushButton::clicked, this, &TBibeltext::BibeltextHilfeClick);
  connect(KomEinf, &QPushButton::clicked, this, &TBibeltext::KomEinfClick);
  connect(KAnz, &QPushButton::clicked, this, &TBibeltext::KAnzClick);
  connect(SpKomm, &QPushButton::clicked, this, &TBibeltext::SpKommClick);
  connect(EinlesKomm, &QPushButton::clicked, this, &TBibeltext::EinlesKommClick);
  DruckBefehleVerbinden();
  // Puts the controls that were created at x = 0 in their places, since these depend on the width
  // of the surface.
  Anordnen();
}

void TBibeltext::EditorAufbauen(QWidget* g) {
  HUe = Neu<QLineEdit>(g, "HUe", 10, 24, 576, 26);
  HUe->setText(QString::fromUtf8(kHauptueberschriftAnfang));
  HUe->setToolTip(QStringLiteral("Hauptüberschrift"));
  Label3 = Beschriftung(g, "Label3", "Vers, zu dem ein Kommentar erstellt werden soll.", 10, 56, 400, 20);
  KommCBox = Neu<QComboBox>(g, "KommCBox", 10, 78, 220, 26);
  Label4 = Beschriftung(g, "Label4", "Vers, vor dem eine Überschrift erstellt werden soll.", 10, 110, 400, 20);
  UeCBox = Neu<QComboBox>(g, "UeCBox", 10, 132, 220, 26);
  KUeUebernehmen = Knopf(g, "KUeUebernehmen", "Übernehmen", 246, 78, 120);
  AutoUnterdrChB = Neu<QCheckBox>(g, "AutoUnterdrChB", "Automatisches Übernehmen unterdrücken", 246, 132, 340, 26);
  KommLab1 = Beschriftung(g, "KommLab1", "Bearbeitung der", 10, 168, 110, 26);
  BearbeitKomm = Knopf(g, "BearbeitKomm", "Kommentare", 122, 168, 110);
  BearbeitUe = Knopf(g, "BearbeitUe", "Überschriften", 236, 168, 110);
  HilfeKomm = Knopf(g, "HilfeKomm", "?", 556, 168, 30);
  KommLab = Beschriftung(g, "KommLab", "Bearbeitung der Kommentare", 10, 198, 576, 20);
  KommLab->setTextFormat(Qt::PlainText);
  KommLab2 = Beschriftung(g, "KommLab2", "Bibelstelle", 10, 218, 576, 20);
  KommLab2->setTextFormat(Qt::PlainText);
  KommMemo = Neu<QPlainTextEdit>(g, "KommMemo", 10, 242, 576, 246);
  {
    QPalette p = KommMemo->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    KommMemo->setPalette(p);
  }
  // Shares its place with KommMemo. At most one of the two is meant to be shown, and SichtbareArt
  // reads from this which kind is being edited, so hiding or showing them changes more than the
  // looks.
  UeText = Neu<QLineEdit>(g, "UeText", 10, 242, 576, 26);
  UeText->hide();
  ErsterBtn = Knopf(g, "ErsterBtn", "Erster", 10, 498, 80);
  VorigerBtn = Knopf(g, "VorigerBtn", "<<", 94, 498, 50);
  NaechsterBtn = Knopf(g, "NaechsterBtn", ">>", 148, 498, 50);
  LetzterBtn = Knopf(g, "LetzterBtn", "Letzter", 202, 498, 80);
  AusblendenBtn = Knopf(g, "AusblendenBtn", "ausblenden", 300, 498, 100);
  WegBtn = Knopf(g, "WegBtn", "weg", 404, 498, 60);
  AktTLoeBtn = Knopf(g, "AktTLoeBtn", "Aktuellen Text löschen", 10, 534, 220);
  AllesLoe = Knopf(g, "AllesLoe", "Alles löschen", 236, 534, 200);
  HilfeBearb = Knopf(g, "HilfeBearb", "?", 556, 534, 30);
  KommAnz = Knopf(g, "KommAnz", "Kommentare anzeigen", 10, 574, 170);
  UeAnz = Knopf(g, "UeAnz", "Überschriften anzeigen", 186, 574, 170);
  BibeltextEditHilfe = Knopf(g, "BibeltextEditHilfe", "Edit-Hilfe", 486, 574, 100);
  Button1 = Knopf(g, "Button1", "1", 470, 620, 26);
  Button2 = Knopf(g, "Button2", "2", 500, 620, 26);
  Button3 = Knopf(g, "Button3", "3", 530, 620, 26);
  for (QPushButton* k : {Button1, Button2, Button3}) k->hide();

  // These three fields act when the focus leaves them; eventFilter calls their exit handlers.
  for (QWidget* w : std::initializer_list<QWidget*>{HUe, KommMemo, UeText}) w->installEventFilter(this);
  // The first handler prepares the field for a new record, the second moves the focus there. In
  // the other order the focus would go to a field still in its old state.
  connect(KommCBox, &QComboBox::activated, this, [this] {
    KommCBoxSelect();
    KommCBoxChange();
  });
  connect(UeCBox, &QComboBox::activated, this, [this] {
    UeCBoxSelect();
    UeCBoxChange();
  });
  // The signal textEdited comes from typing alone. A heading set with setText, after reading a
  // file for example, therefore does not count as an unsaved change.
  connect(HUe, &QLineEdit::textEdited, this, [this] { hueGeaendert_ = true; });
  connect(KommMemo, &QPlainTextEdit::textChanged, this, [this] {
    // True for text typed before a verse was chosen. It keeps FormActivate and KommCBoxSelect from
    // clearing such text. As it is worked out on each change, emptying the memo also resets it.
    kommOhneVers_ = !BestehendBearbeiten && KommCBox->currentIndex() < 0 && !KommMemo->document()->isEmpty();
  });
  connect(KUeUebernehmen, &QPushButton::clicked, this, &TBibeltext::KUeUebernehmenClick);
  connect(BearbeitKomm, &QPushButton::clicked, this, &TBibeltext::BearbeitKommClick);
  connect(BearbeitUe, &QPushButton::clicked, this, &TBibeltext::BearbeitUeClick);
  connect(ErsterBtn, &QPushButton::clicked, this, &TBibeltext::ErsterBtnClick);
  connect(VorigerBtn, &QPushButton::clicked, this, &TBibeltext::VorigerBtnClick);
  connect(NaechsterBtn, &QPushButton::clicked, this, &TBibeltext::NaechsterBtnClick);
  connect(LetzterBtn, &QPushButton::clicked, this, &TBibeltext::LetzterBtnClick);
  connect(AusblendenBtn, &QPushButton::clicked, this, &TBibeltext::AusblendenBtnClick);
  connect(WegBtn, &QPushButton::clicked, this, &TBibeltext::WegBtnClick);
  connect(AktTLoeBtn, &QPushButton::clicked, this, &TBibeltext::AktTLoeBtnClick);
  connect(AllesLoe, &QPushButton::clicked, this, &TBibeltext::AllesLoeClick);
  connect(KommAnz, &QPushButton::clicked, this, &TBibeltext::KommAnzClick);
  connect(UeAnz, &QPushButton::clicked, this, &TBibeltext::UeAnzClick);
  connect(HilfeKomm, &QPushButton::clicked, this, &TBibeltext::HilfeKommClick);
  connect(HilfeBearb, &QPushButton::clicked, this, &TBibeltext::HilfeBearbClick);
  connect(BibeltextEditHilfe, &QPushButton::clicked, this, &TBibeltext::BibeltextEditHilfeClick);
  connect(Button1, &QPushButton::clicked, this, &TBibeltext::ZustandKommUeEinfuegen);
  connect(Button2, &QPushButton::clicked, this, &TBibeltext::ZustandKommBearbeiten);
  connect(Button3, &QPushButton::clicked, this, &TBibeltext::ZustandUeBearbeiten);
}

void TBibeltext::Anordnen() {
  // Rechts die Seitensteuerung und der Editor in fester Breite; das Memo nimmt den Rest.
  const int b = flaeche_->width(), h = flaeche_->height();
  // The right column keeps its width and the memo takes what is left. At a width of 1008 the
  // column starts at 1008 - 8 - 596 = 404, and the memo gets 404 - 16 = 388 pixels.
  const int rechts = b - kRand - kEditorBreite;
  HilfeText->move(b - kRand - HilfeText->width(), 6);
  PageControl1->move(rechts, kOben);
  KommGBox->move(rechts, kEditorOben);
  Image1->move(rechts, kEditorOben);
  BibKapMemo->setGeometry(kRand, kMemoOben, std::max(rechts - 2 * kRand, kMemoMindestbreite),
                          std::max(h - kMemoOben - kRand, 100));
}

bool TBibeltext::eventFilter(QObject* o, QEvent* e) {
  if (o == flaeche_ && e->type() == QEvent::Resize) {
    Anordnen();
  } else if (o == BibKapMemo && e->type() == QEvent::KeyPress) {
    // Im Kapiteltext fuegt die Eingabetaste keinen Zeilenumbruch ein.
    const int taste = static_cast<QKeyEvent*>(e)->key();
    // Returning true ends the handling of the key, so the memo does not see it.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) return true;
  } else if (e->type() == QEvent::FocusOut) {
    // Verlassen heisst: der Fokus geht an ein anderes Steuerelement, nicht an ein anderes Fenster.
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
    // Switching to another window or opening a popup also takes the focus away, but the user has
    // not finished the field then. Without this test an open context menu would already store and
    // clear a new comment.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
      if (o == KommMemo) KommMemoExit();
      else if (o == UeText) UeTextExit();
      else if (o == HUe) HUeExit();
    }
  }
  // The exit handlers run before the field itself gets the event, which is still passed on so that
  // it can update its cursor and frame.
  return Nebenfenster::eventFilter(o, e);
}

// --- Lebenslauf

void TBibeltext::ZeigenOhneAktivieren() {
  // Has to be noted before show(), because afterwards this window may already be the active one.
  QWidget* aktiv = QApplication::activeWindow();
  QWidget* fokus = QApplication::focusWidget();
  // Set just for this one call of show(); if it stayed on, later showing would not activate the
  // window either.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  raise();
  setAttribute(Qt::WA_ShowWithoutActivating, false);
  // The window is not supposed to become active, so the work tied to activation, including the
  // rebuild of the text, is called by hand.
  Aktivieren();
  // Manche Plattformen aktivieren ein gezeigtes Fenster trotzdem: dann Aktivierung und Fokus
  // zurueck. Nur dann: unter X hoebe die Fensterverwaltung das wieder aktivierte Hauptfenster sonst
  // ueber das Kapitelfenster.
  if (!aktiv || aktiv == this) return;
  aktivierungZurueck_ = aktiv;
  fokusZurueck_ = fokus;
  // Covers the case that the platform has activated the window at once. If it does so later,
  // event() reacts as long as aktivierungZurueck_ is set.
  if (QApplication::activeWindow() == this) AktivierungZurueckgeben();
  // Eine spaetere Aktivierung (durch den Anwender) bleibt beim Kapitelfenster.
  const int lauf = ++zurueckLauf_;
  // After half a second an activation counts as the user's own. The run number makes the timer of
  // an earlier call harmless: without it, that timer would cut short the waiting time of a newer
  // call.
  QTimer::singleShot(500, this, [this, lauf] {
    if (lauf == zurueckLauf_) aktivierungZurueck_ = nullptr;
  });
}

void TBibeltext::AktivierungZurueckgeben() {
  // The members are cleared before activateWindow(), so that further activation events do not
  // start this again. The local QPointers turn null if a window is destroyed in the meantime.
  QPointer<QWidget> fenster = aktivierungZurueck_, fokus = fokusZurueck_;
  aktivierungZurueck_ = nullptr;
  fokusZurueck_ = nullptr;
  if (!fenster) return;
  fenster->activateWindow();
  if (fokus) fokus->setFocus(Qt::OtherFocusReason);
}

bool TBibeltext::event(QEvent* e) {
  const bool erg = Nebenfenster::event(e);
  // Put off until the event loop comes round again, so that Qt finishes the current activation
  // before another window is activated.
  if (e->type() == QEvent::WindowActivate && aktivierungZurueck_)
    QTimer::singleShot(0, this, [this] { AktivierungZurueckgeben(); });
  return erg;
}

void TBibeltext::Aktivieren() {
  GeometrieAktivierung();
  FormActivate();
}

void TBibeltext::FormActivate() {
  // The mark is good for one activation: it is read and cleared at once, so that the next ordinary
  // return rebuilds the text again.
  const bool zurueck = modalUnterbrochen_;
  modalUnterbrochen_ = false;
  if (zurueck && !Z().NeuesKapitel) {
    // Zurueck aus einer Meldung oder einem Dateidialog: nichts neu aufbauen, sonst ginge der
    // gerade gezeigte Kommentar im Editor verloren. Eine neue Anfrage baut immer auf.
    return;
  }
  if (erstaktivierung_) {
    erstaktivierung_ = false;
    QFont f = PageControl1->font();
    f.setPointSize(8);
    PageControl1->setFont(f);
  }
  // Wer in ein anderes Fenster wechselt, hat das Textfeld verlassen: was darin steht, wird
  // uebernommen, bevor die Aktivierung es leert.
  if (!KommMemo->isHidden())
    KommMemoExit();
  else if (!UeText->isHidden())
    UeTextExit();
  // The request is taken over from the shared state and cleared there, so that it starts one new
  // chapter and not another with each activation.
  if (Z().NeuesKapitel) {
    Ansicht.NeuesKapitel = true;
    Z().NeuesKapitel = false;
  }
  // Comes after the exit handlers on purpose. They need the selected index in the verse lists, and
  // the rebuild refills these lists and clears the selection.
  BibKapMemoErz(Z().BibKapVers);
  Image1->hide();
  KommGBox->show();
  UeText->hide();
  // Text, der noch auf seinen Vers wartet, bleibt.
  if (!kommOhneVers_) KommMemo->clear();
  // Das leere Feld zeigt keine bestehende Anmerkung mehr: sein Verlassen darf keine ersetzen.
  BestehendBearbeiten = false;
}

void TBibeltext::FormDeactivate() {
  // If a modal dialog is open at this moment, the window loses activation to it and not because
  // the user left. FormActivate then skips the rebuild on return.
  if (QApplication::activeModalWidget()) modalUnterbrochen_ = true;
}

// --- Kapiteltext

void TBibeltext::AuswahlFuellen(QComboBox* cb, const Zahlenliste& liste) {
  // Clearing and filling change the current index; the blocked signals keep that internal. With
  // Von 3 and Bis 5 the entries are "3", "4", "5", and with Bis below Von the list stays empty.
  const QSignalBlocker sperre(cb);
  cb->clear();
  QStringList l;
  for (int32_t i = liste.Von; i <= liste.Bis; ++i) l << QString::number(i);
  cb->addItems(l);
  cb->setCurrentIndex(liste.Index());
}

int32_t TBibeltext::GewaehlteZahl(const QComboBox* cb) {
  return cb->currentIndex() < 0 ? -1 : Zahl(S(cb->currentText()));
}

// Works in two directions: first the controls supply heading and options, then the computed result
// goes back to them. Since the values are read here, handlers just have to change a control and
// call this method.
void TBibeltext::BibKapMemoErz(int32_t v) {
  TKonkordanz* k = Fenster().Konkordanz;
  const Bibeldaten& b = k->Z().Bibel;
  Ansicht.HUe = S(HUe->text());
  Ansicht.Optionen.Versnummern = TextmVNr->isChecked();
  Ansicht.Optionen.VerseAlsAbsaetze = VAbs->isChecked();
  // The two force flags are set during the clicks on "einfügen" and "weglassen"; at other times
  // the check box alone decides.
  Ansicht.Optionen.Anmerkungen =
      AnmerkungenTeilnehmen(KommEinfCBox->isChecked(), EinfuegenErzwingen, WeglassenErzwingen);
  Ansicht.BibKapMemoErz(b, v, k->Z().Direkteinstieg);

  AuswahlFuellen(KapvonCB, Ansicht.KapvonCB);
  AuswahlFuellen(VersvonCB, Ansicht.VersvonCB);
  AuswahlFuellen(KapbisCB, Ansicht.KapbisCB);
  AuswahlFuellen(VersbisCB, Ansicht.VersbisCB);
  Label1->setText(Q(Ansicht.Label1));
  Label2->setText(Q(Ansicht.Label2));
  // The heading is written back only if the computation changed it, because setText would move the
  // cursor in the field to the end.
  if (S(HUe->text()) != Ansicht.HUe) HUe->setText(Q(Ansicht.HUe));
  BName->setText(Q(Ansicht.BName));
  QStringList verse;
  for (const std::string& s : Ansicht.Verse) verse << Q(s);
  // Both verse lists lose their selection on each rebuild, even if the passage stays the same.
  // Callers that still need it save the index beforehand or call VersWaehlen afterwards.
  for (QComboBox* cb : {KommCBox, UeCBox}) {
    const QSignalBlocker sperre(cb);
    cb->clear();
    cb->addItems(verse);
    cb->setCurrentIndex(-1);
  }

  // Hervorhebung: die Woerter des Wortfeldes, wie die letzte Suche sie verwendet hat.
  hervorhebung_->Setzen(k->Wortfeldliste ? Wortfeldmarker(ErgebnisWortfeld(k->Z(), k->Wortfeldliste->Eintraege()),
                                                          Hervorhebungsart)
                                         : Wortfeldmarker());
  QString text;
  qsizetype laenge = 0;
  // The byte count is an upper limit, since UTF-8 does not need fewer bytes than UTF-16 needs
  // units. One reservation is therefore enough for the whole text.
  for (const std::string& z : Ansicht.Text.Memo) laenge += static_cast<qsizetype>(z.size()) + 1;
  text.reserve(laenge);
  // Each entry becomes one paragraph. FundversMarkieren relies on this when it uses the line
  // number as the block number, so an entry must not contain a line end itself.
  for (size_t i = 0; i < Ansicht.Text.Memo.size(); ++i) {
    if (i > 0) text += QChar('\n');
    text += Q(Ansicht.Text.Memo[i]);
  }
  // The mark has to be set before setPlainText, which starts the highlighting, while scrolling
  // needs the finished paragraphs and comes after it.
  FundversMarkieren();
  BibKapMemo->setPlainText(text);
  FundversZeigen();
  Zeilen = Ansicht.Text.Zeilen;
  Formate = Ansicht.Text.Formate;
}

// Der gefundene Vers: heller Grund auf seinen Zeilen (vor dem Setzen des Textes, die
// Hervorhebung zeichnet ihn) und nach dem Setzen mitten im sichtbaren Teil des Memos.
void TBibeltext::FundversMarkieren() {
  const Kapitelansicht::Versstelle& f = Ansicht.Fundvers;
  fundVon_ = fundLaenge_ = 0;
  fundBlock_ = -1;
  if (f.Zeile >= 0 && static_cast<size_t>(f.Zeile) < Ansicht.Text.Memo.size()) {
    const std::string& zeile = Ansicht.Text.Memo[static_cast<size_t>(f.Zeile)];
    // The clamp keeps substr from throwing if the start lies behind the end of the line; a length
    // that is too large is cut off by substr itself.
    const size_t a = std::min(f.Anfang, zeile.size());
    fundBlock_ = f.Zeile;
    // Turns byte counts into QString positions by converting the part before the verse. In "1 für"
    // with start 2 and length 4 in bytes, the result is position 2 and length 3.
    fundVon_ = static_cast<int>(Q(zeile.substr(0, a)).size());
    fundLaenge_ = static_cast<int>(Q(zeile.substr(a, f.Laenge)).size());
  }
  hervorhebung_->FundversSetzen(fundBlock_, fundVon_, fundLaenge_);
}

void TBibeltext::FundversZeigen() {
  if (fundBlock_ < 0) return;
  // Scrolls at once and again from the event loop, when the sizes are settled. The run number
  // drops the second step if another rebuild has started its own by then.
  FundversRollen();
  // Fenster und Memo bekommen ihre endgueltige Groesse oft erst nach dem Zeigen.
  const int lauf = ++rollLauf_;
  QTimer::singleShot(0, this, [this, lauf] {
    if (lauf == rollLauf_) FundversRollen();
  });
}

QString TBibeltext::Fundverstext() const {
  const QTextBlock blk = BibKapMemo->document()->findBlockByNumber(fundBlock_);
  return fundBlock_ < 0 || !blk.isValid() ? QString() : blk.text().mid(fundVon_, fundLaenge_);
}

void TBibeltext::FundversRollen() {
  const QTextBlock blk = BibKapMemo->document()->findBlockByNumber(fundBlock_);
  if (fundBlock_ < 0 || !blk.isValid()) return;
  // Erst das Ende, dann den Anfang mittig: ein langer Vers steht so ab seinem Anfang da.
  QTextCursor c(BibKapMemo->document());
  // The length of a block includes its paragraph separator, so position + length - 1 is the last
  // place for the cursor in this paragraph. The clamp keeps the end of the verse from slipping
  // into the next one.
  c.setPosition(std::min(blk.position() + fundVon_ + fundLaenge_, blk.position() + blk.length() - 1));
  BibKapMemo->setTextCursor(c);
  BibKapMemo->ensureCursorVisible();
  c.setPosition(blk.position() + fundVon_);
  BibKapMemo->setTextCursor(c);
  BibKapMemo->centerCursor();
  // Ist das Fenster niedriger als seine Flaeche, steht die Mitte des Memos vielleicht ausserhalb.
  const QPoint p = BibKapMemo->viewport()->mapTo(flaeche_, BibKapMemo->cursorRect().center());
  rolle_->ensureVisible(p.x(), p.y(), 20, 60);
}

std::vector<std::string> TBibeltext::MemoZeilen() const {
  std::vector<std::string> zeilen;
  const QTextDocument* d = BibKapMemo->document();
  zeilen.reserve(static_cast<size_t>(d->blockCount()));
  // Returns paragraphs, not the lines as wrapped on the screen, so the result does not depend on
  // the window width.
  for (QTextBlock blk = d->begin(); blk.isValid(); blk = blk.next()) zeilen.push_back(S(blk.text()));
  return zeilen;
}

void TBibeltext::TextmVNrChange() { BibKapMemoErz(Z().BibKapVers); }

void TBibeltext::VAbsChange() { BibKapMemoErz(Z().BibKapVers); }

void TBibeltext::KapvonCBSelect() {
  // The choice goes to Ansicht first, because the list of verses depends on the chapter. Only then
  // can VersvonCB be refilled and the text be rebuilt.
  Ansicht.KapvonWahl(Z().Bibel, GewaehlteZahl(KapvonCB));
  AuswahlFuellen(VersvonCB, Ansicht.VersvonCB);
  BibKapMemoErz(Z().BibKapVers);
}

void TBibeltext::VersvonCBSelect() {
  Ansicht.VersvonWahl(GewaehlteZahl(VersvonCB));
  BibKapMemoErz(Z().BibKapVers);
}

void TBibeltext::KapbisCBSelect() {
  Ansicht.KapbisWahl(Z().Bibel, GewaehlteZahl(KapbisCB));
  AuswahlFuellen(VersbisCB, Ansicht.VersbisCB);
  BibKapMemoErz(Z().BibKapVers);
}

void TBibeltext::VersbisCBSelect() {
  Ansicht.VersbisWahl(GewaehlteZahl(VersbisCB));
  BibKapMemoErz(Z().BibKapVers);
}

void TBibeltext::KUeEinfClick() {
  // The flag is valid for this one rebuild. With the check box off, the inserted annotations
  // therefore last until the next rebuild, which follows the check box again.
  EinfuegenErzwingen = true;
  BibKapMemoErz(Z().BibKapVers);
  EinfuegenErzwingen = false;
}

void TBibeltext::KUeWegClick() {
  WeglassenErzwingen = true;
  BibKapMemoErz(Z().BibKapVers);
  WeglassenErzwingen = false;
}

void TBibeltext::KommEinfCBoxChange() {
  if (KommEinfCBox->isChecked())
    KUeEinfClick();
  else
    KUeWegClick();
}

// Any change to the text makes the print version outdated. This includes setPlainText, so each
// rebuild requires a new print version.
void TBibeltext::BibKapMemoChange() { DruckversionVorhanden = false; }

void TBibeltext::BibTextSchlClick() { close(); }

void TBibeltext::Hilfe(const char* thema) { Fenster().Konkordanz->HilfeZeigen(thema); }
void TBibeltext::HilfeTextClick() { Hilfe("BibelkapitelHilfeText"); }
void TBibeltext::BibeltextHilfeClick() { Hilfe("BibelkapitelHilfe"); }
void TBibeltext::HilfeKommClick() { Hilfe("BibelkapitelHilfeKomm"); }
void TBibeltext::HilfeBearbClick() { Hilfe("BibelkapitelHilfeBearb"); }
void TBibeltext::BibeltextEditHilfeClick() { Hilfe("BibelkapitelEditHilfe"); }

// --- Dateien und Auflistungen

bool TBibeltext::AnmerkungenGeaendert() const {
  // The main heading is not part of the model and so has its own flag here. All three must be
  // false for nothing to be unsaved.
  return Ansicht.Anm.KommGeaendert || Ansicht.Anm.UeGeaendert || hueGeaendert_;
}

// Returns true if the caller may go on: nothing was changed, the user declined to save, or saving
// worked. With "Nein" the change flags stay as they are.
bool TBibeltext::AnmerkungenSpeichernAbfrage(const char* anlass) {
  if (!AnmerkungenGeaendert()) return true;
  const std::string frage = std::string("Die Kommentare und Überschriften wurden seit dem letzten Speichern "
                                        "geändert.\rSollen sie ") + anlass + " gespeichert werden?";
  switch (dialoge_.FrageMitAbbruch(frage)) {
    case Antwort::Nein: return true;
    case Antwort::Abbrechen: return false;
    case Antwort::Ja: break;
  }
  SpKommClick();
  // Ein abgebrochener Speicherdialog oder ein Schreibfehler: nichts darf verloren gehen.
  return !AnmerkungenGeaendert();
}

bool TBibeltext::AnmerkungenVorEndeSichern() { return AnmerkungenSpeichernAbfrage("vor dem Beenden"); }

void TBibeltext::SpKommClick() {
  const SpeicherErgebnis e = AnmerkungenSpeichern(Ansicht.Anm, S(HUe->text()), hueGeaendert_, Z().Projektordner(),
                                                    dialoge_);
  // AnmerkungenSpeichern knows the flags in the model, but the heading's flag belongs to this
  // window and has to be reset here, and only if the file was really written.
  if (e.Hue) hueGeaendert_ = false;
  DateienMerken(e.Dateien);
}

void TBibeltext::DateienMerken(const Anmerkungsdateien& dateien) {
  // Without this test a cancelled save would write the settings file for nothing.
  if (dateien.Leer()) return;
  Zustand& z = Z();
  AnmerkungsdateienMerken(z.Einstellungsdatei, z.Projektordner(), dateien);
  // The paths are written to disk at once, so they are known at the next start even if the program
  // does not end normally.
  if (DateiErgebnis e = z.Einstellungsdatei.Zurueckschreiben(); !e) dialoge_.Fehlerbericht(e.Fehler);
}

std::string TBibeltext::AnmerkungenWiederEinlesen() {
  Zustand& z = Z();
  const Anmerkungsdateien dateien = GemerkteAnmerkungsdateien(z.Einstellungsdatei, z.Projektordner());
  if (dateien.Leer()) return {};
  // Starts with the present heading, which is taken over below only if a heading file was read.
  // The method does not rebuild the text; a caller that already shows a chapter has to do so.
  std::string hue = S(HUe->text()), info;
  const EinleseErgebnis e = AnmerkungsdateienWiederLesen(dateien, LetzterListenIndex(z.Bibel), Ansicht.Anm, hue, info);
  if (e.HueGelesen) {
    HUe->setText(Q(hue));
    hueGeaendert_ = false;
  }
  return info;
}

void TBibeltext::EinlesKommClick() {
  // Reading replaces the model, so unsaved annotations would be lost. If the user cancels the
  // question, nothing is read.
  if (!AnmerkungenSpeichernAbfrage("vor dem Einlesen")) return;
  std::string hue = S(HUe->text());
  const EinleseErgebnis e =
      AnmerkungenEinlesen(Ansicht.Anm, hue, LetzterListenIndex(Z().Bibel), Z().Projektordner(), dialoge_, [&] {
        // Runs after each of the reading steps. The heading must go into the field first, because
        // BibKapMemoErz takes it from there; it is then fetched back, since the rebuild may have
        // changed the field.
        HUe->setText(Q(hue));
        BibKapMemoErz(Z().BibKapVers);
        hue = S(HUe->text());
      });
  if (e.HueGelesen) hueGeaendert_ = false;
  DateienMerken(e.Dateien);
}

void TBibeltext::KommAnzClick() { dialoge_.Zeige(KommAnzText(Ansicht.Anm, AktNr)); }

void TBibeltext::UeAnzClick() { dialoge_.Zeige(UeAnzText(Ansicht.Anm, AktNr)); }

// --- Editor

void TBibeltext::KeineAuswahl(QComboBox* cb) {
  const QSignalBlocker sperre(cb);
  cb->setCurrentIndex(-1);
}

// Uses isHidden and not isVisible, because it asks whether the field was hidden on purpose;
// isVisible would also be false while the window itself is not shown. If both fields are hidden,
// art is left unset and callers must stop.
bool TBibeltext::SichtbareArt(Anmerkungsart& art) const {
  if (!KommMemo->isHidden()) {
    art = Anmerkungsart::Kommentar;
    return true;
  }
  if (!UeText->isHidden()) {
    art = Anmerkungsart::Ueberschrift;
    return true;
  }
  return false;
}

void TBibeltext::VersWaehlen(Anmerkungsart art) {
  QComboBox* cb = art == Anmerkungsart::Kommentar ? KommCBox : UeCBox;
  const int32_t i = Zahl(Ansicht.Anm.Kopfzeile(art, AktNr, 1)) - Ansicht.ErsterVers;
  const QSignalBlocker sperre(cb);
  cb->setCurrentIndex(i >= 0 && i < cb->count() ? i : -1);
}

void TBibeltext::ArtZeigen(Anmerkungsart art) {
  const bool komm = art == Anmerkungsart::Kommentar;
  KommGBox->show();
  (komm ? KommCBox : UeCBox)->show();
  KommMemo->setVisible(komm);
  UeText->setVisible(!komm);
}

// The main heading is part of what Ansicht computes, so a changed one appears in the text only
// after a rebuild.
void TBibeltext::HUeExit() { BibKapMemoErz(Z().BibKapVers); }

void TBibeltext::KommCBoxSelect() {
  // Vor der Wahl des Verses Getipptes gehoert zu dem Vers, der jetzt gewaehlt wird.
  const bool behalten = kommOhneVers_ && !KommMemo->isHidden();
  kommOhneVers_ = false;
  KommMemo->show();
  if (!behalten) KommMemo->clear();
  UeText->hide();
  KeineAuswahl(UeCBox);
  // Both flags are lowered so that the next exit appends a new record to the chosen verse. If
  // BestehendBearbeiten stayed set, it would overwrite record AktNr.
  BestehendBearbeiten = false;
  NeuGespeichert = false;
}

void TBibeltext::KommCBoxChange() {
  UeText->hide();
  KommMemo->show();
  KommMemo->setFocus();
}

void TBibeltext::UeCBoxSelect() {
  UeText->show();
  // Unlike a comment, a heading typed before the verse was chosen is not kept.
  UeText->clear();
  KommMemo->hide();
  KeineAuswahl(KommCBox);
  BestehendBearbeiten = false;
  NeuGespeichert = false;
}

void TBibeltext::UeCBoxChange() {
  KommMemo->hide();
  UeText->show();
  UeText->setFocus();
}

void TBibeltext::KommMemoExit() {
  // With automatic storing suppressed, leaving the field does nothing unless the "Übernehmen"
  // button has set the flag. The flag counts once and is cleared right after.
  if (AutoUnterdrChB->isChecked() && !Uebernehmen) return;
  Uebernehmen = false;
  // Must be read before the rebuild below, which sets the selection to -1.
  const int s = KommCBox->currentIndex();
  const std::vector<std::string> zeilen = Textzeilen(KommMemo);
  bool neu = false;
  // An existing record is replaced even by empty text and remains with its header; removing it is
  // the job of AktTLoeBtnClick. The range test covers the case that the record is gone by now.
  if (BestehendBearbeiten) {
    if (AktNr < 0 || AktNr >= Ansicht.Anm.NBibKomm) return;
    Ansicht.Anm.KommentarErsetzen(AktNr, zeilen);
  } else if (!NeuGespeichert && !zeilen.empty() && s >= 0) {
    // The list starts at the first verse shown, so the index is added to it: with ErsterVers 1000,
    // the third entry (s = 2) belongs to verse 1002.
    Ansicht.Anm.KommentarAnhaengen(Z().Bibel, Ansicht.Ort.AktBuch, Ansicht.ErsterVers + s, zeilen);
    neu = true;
  } else {
    return;
  }
  if (KommEinfCBox->isChecked()) BibKapMemoErz(Z().BibKapVers);
  // With storing by button the text stays in view for further work, and the verse selection lost
  // in the rebuild is restored. Otherwise a new comment disappears from the editor once it is
  // stored.
  if (AutoUnterdrChB->isChecked()) {
    const QSignalBlocker sperre(KommCBox);
    KommCBox->setCurrentIndex(s < KommCBox->count() ? s : -1);
  } else if (neu) {
    KommMemo->clear();
    KommMemo->hide();
    // Keeps a later exit or a click on "Übernehmen" from appending the same input again. Choosing
    // a verse in one of the two lists lowers the flag.
    NeuGespeichert = true;
  }
}

// Follows the same course as KommMemoExit, with two differences: a new heading of nothing but
// blanks is not stored, and a record number out of range is reported instead of ignored.
void TBibeltext::UeTextExit() {
  if (AutoUnterdrChB->isChecked() && !Uebernehmen) return;
  Uebernehmen = false;
  const int s = UeCBox->currentIndex();
  const std::string text = S(UeText->text());
  bool neu = false;
  if (BestehendBearbeiten) {
    if (AktNr < 0 || AktNr >= Ansicht.Anm.NBibUe) {
      dialoge_.Zeige("Fehler bei der Bearbeitung der Überschriften\rDie zu bearbeitende Überschrift existiert "
                     "nicht.\rEs gibt NBibUe=" +
                     std::to_string(Ansicht.Anm.NBibUe) + " Überschriften.\rAngefragt wird Überschrift Nummer " +
                     std::to_string(AktNr + 1));
      return;
    }
    Ansicht.Anm.UeberschriftErsetzen(AktNr, text);
  } else if (!NeuGespeichert && !NurLeer(text) && s >= 0) {
    Ansicht.Anm.UeberschriftAnhaengen(Z().Bibel, Ansicht.Ort.AktBuch, Ansicht.ErsterVers + s, text);
    neu = true;
  } else {
    return;
  }
  if (KommEinfCBox->isChecked()) BibKapMemoErz(Z().BibKapVers);
  if (AutoUnterdrChB->isChecked()) {
    const QSignalBlocker sperre(UeCBox);
    UeCBox->setCurrentIndex(s < UeCBox->count() ? s : -1);
  } else if (neu) {
    UeText->clear();
    UeText->hide();
    NeuGespeichert = true;
  }
}

void TBibeltext::KUeUebernehmenClick() {
  Uebernehmen = true;
  // Clicking the button may already have taken the focus from the field, and with automatic
  // storing the exit handler has then done the work. This test avoids a second attempt.
  if (NeuGespeichert) return;
  if (!KommMemo->isHidden())
    KommMemoExit();
  else if (!UeText->isHidden())
    UeTextExit();
}

void TBibeltext::KomEinfClick() {
  Image1->hide();
  KommGBox->show();
  // Both fields stay hidden until a verse is chosen; the choice in KommCBox or UeCBox shows the
  // matching one.
  KommMemo->hide();
  UeText->hide();
  ZustandKommUeEinfuegen();
}

void TBibeltext::KAnzClick() {
  Image1->hide();
  KommGBox->show();
}

// Basic state of the editor for new annotations: verses can be chosen, and the buttons that need
// an existing record are off. Bearbeitungszustand is its exact opposite.
void TBibeltext::ZustandKommUeEinfuegen() {
  for (QWidget* w : std::initializer_list<QWidget*>{HUe, KommCBox, UeCBox}) w->setEnabled(true);
  KeineAuswahl(KommCBox);
  KeineAuswahl(UeCBox);
  Schriftfarbe(Label3, nullptr);
  Schriftfarbe(Label4, nullptr);
  KommMemo->clear();
  UeText->clear();
  for (QPushButton* k : {ErsterBtn, VorigerBtn, NaechsterBtn, LetzterBtn, AusblendenBtn, WegBtn, AllesLoe, AktTLoeBtn})
    k->setEnabled(false);
  AllesLoe->setText(QStringLiteral("Alles löschen"));
  AktTLoeBtn->setText(QStringLiteral("Aktuellen Text löschen"));
  Schriftfarbe(KommLab, &kGrau);
  Schriftfarbe(KommLab2, &kGrau);
  BearbeitKomm->setEnabled(true);
  BearbeitKomm->setText(QStringLiteral("Kommentare"));
  BearbeitUe->setEnabled(true);
  BearbeitUe->setText(QStringLiteral("Überschriften"));
  KommLab1->setText(QStringLiteral("Bearbeitung der"));
}

// Gemeinsamer Teil der beiden Bearbeitungszustaende.
static void Bearbeitungszustand(TBibeltext& t, bool komm) {
  // While existing records are edited, the verse lists are locked, because replacing the text
  // leaves the header and thus the verse unchanged.
  for (QWidget* w : std::initializer_list<QWidget*>{t.HUe, t.KommCBox, t.UeCBox}) w->setEnabled(false);
  for (QComboBox* cb : {t.KommCBox, t.UeCBox}) {
    const QSignalBlocker sperre(cb);
    cb->setCurrentIndex(-1);
  }
  Schriftfarbe(t.Label3, &kGrau);
  Schriftfarbe(t.Label4, &kGrau);
  for (QPushButton* k : {t.ErsterBtn, t.VorigerBtn, t.NaechsterBtn, t.LetzterBtn, t.AusblendenBtn, t.WegBtn,
                         t.AllesLoe, t.AktTLoeBtn})
    k->setEnabled(true);
  t.AllesLoe->setText(komm ? QStringLiteral("Alle Kommentare löschen") : QStringLiteral("Alle Überschriften löschen"));
  t.AktTLoeBtn->setText(komm ? QStringLiteral("Aktuellen Kommentar löschen")
                             : QStringLiteral("Aktuelle Überschrift löschen"));
  Schriftfarbe(t.KommLab, nullptr);
  Schriftfarbe(t.KommLab2, nullptr);
  t.BearbeitKomm->setEnabled(komm);
  // The caption is more than a label: Bearbeiten compares it with "fertig" to decide whether a
  // click begins or ends the editing. A change of wording has to be made in both places.
  t.BearbeitKomm->setText(komm ? QStringLiteral("fertig") : QStringLiteral("Kommentare"));
  t.BearbeitUe->setEnabled(!komm);
  t.BearbeitUe->setText(komm ? QStringLiteral("Überschriften") : QStringLiteral("fertig"));
  t.KommLab1->setText(QStringLiteral("Abschluss mit"));
}

void TBibeltext::ZustandKommBearbeiten() { Bearbeitungszustand(*this, true); }

void TBibeltext::ZustandUeBearbeiten() { Bearbeitungszustand(*this, false); }

// Loads record AktNr into the visible field. The field is overwritten, so typed text survives only
// if an exit handler has stored it before.
void TBibeltext::Editiere() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  const bool komm = art == Anmerkungsart::Kommentar;
  const Anmerkungen& a = Ansicht.Anm;
  const int32_t n = a.Anzahl(art);
  if (n == 0) {
    dialoge_.Zeige(komm ? kKeineKommentare : kKeineUeberschriften);
    BestehendBearbeiten = false;
    KommGBox->show();
    if (komm) {
      UeText->hide();
      KommMemo->show();
    }
    return;
  }
  // Brings the number back into range after deletions: with AktNr 5 and three records it becomes
  // 2. This needs n to be at least 1, which the branch above ensures.
  AktNr = std::clamp<int32_t>(AktNr, 0, n - 1);
  VersWaehlen(art);
  KommLab->setText(Q((komm ? "Bearbeitung des Kommentars Nummer " : "Bearbeitung der Überschrift Nummer ") +
                     std::to_string(AktNr + 1) + " von " + std::to_string(n) + ":"));
  // Builds the reference from the header lines for book, chapter and verse, for example "Bezug zu
  // Johannes 3,16".
  KommLab2->setText(Q("Bezug zu " + a.Kopfzeile(art, AktNr, 2) + " " + a.Kopfzeile(art, AktNr, 4) + "," +
                      a.Kopfzeile(art, AktNr, 5)));
  AusblendenBtn->setText(a.Aktiv(art, AktNr) ? QStringLiteral("ausblenden") : QStringLiteral("einblenden"));
  const std::vector<std::string> text = a.Textzeilen(art, AktNr);
  if (komm) {
    // Kept as the state to which WegBtnClick returns; each new display of a record sets it afresh.
    KommAlt = text;
    TextzeilenSetzen(KommMemo, text);
  } else {
    UeAlt = text.empty() ? std::string() : text[0];
    UeText->setText(Q(UeAlt));
  }
  // From here on, leaving the field replaces record AktNr instead of appending a new one.
  BestehendBearbeiten = true;
}

// Bearbeiten beginnen oder beenden (BearbeitKomm und BearbeitUe).
static void Bearbeiten(TBibeltext& t, Anmerkungsart art, Dialoge& d) {
  const bool komm = art == Anmerkungsart::Kommentar;
  QPushButton* knopf = komm ? t.BearbeitKomm : t.BearbeitUe;
  QComboBox* eigene = komm ? t.KommCBox : t.UeCBox;
  QComboBox* andere = komm ? t.UeCBox : t.KommCBox;
  auto keineAuswahl = [](QComboBox* cb) {
    const QSignalBlocker sperre(cb);
    cb->setCurrentIndex(-1);
  };
  if (knopf->text() == QStringLiteral("fertig")) {
    // Beenden geht immer, auch wenn inzwischen keine Anmerkung mehr da ist.
    t.BestehendBearbeiten = false;
    // Back to the basic state for new annotations. BestehendBearbeiten is already false here, so
    // clearing the fields cannot empty the record that was shown last.
    t.KommGBox->show();
    t.UeText->hide();
    keineAuswahl(t.UeCBox);
    t.ZustandKommUeEinfuegen();
    t.KommMemo->hide();
    return;
  }
  if (t.Ansicht.Anm.Anzahl(art) == 0) {
    t.BestehendBearbeiten = false;
    d.Zeige(komm ? kKeineKommentare : kKeineUeberschriften);
    t.KommGBox->show();
    if (komm) {
      t.UeText->hide();
      keineAuswahl(t.UeCBox);
      t.KommMemo->show();
      t.KommMemo->clear();
    } else {
      t.KommMemo->hide();
      keineAuswahl(t.KommCBox);
      t.UeText->show();
      const QSignalBlocker sperre(t.UeCBox);
      t.UeCBox->setCurrentIndex(t.UeCBox->count() > 0 ? 0 : -1);
    }
    return;
  }
  // Set before the text is loaded: otherwise the textChanged handler could take the loaded comment
  // for input that still waits for its verse.
  t.BestehendBearbeiten = true;
  (komm ? static_cast<QWidget*>(t.KommMemo) : t.UeText)->show();
  (komm ? static_cast<QWidget*>(t.UeText) : t.KommMemo)->hide();
  {
    const QSignalBlocker sperre(eigene);
    eigene->setCurrentIndex(eigene->count() > 0 ? 0 : -1);
  }
  keineAuswahl(andere);
  if (komm)
    t.ZustandKommBearbeiten();
  else
    t.ZustandUeBearbeiten();
  // Editing starts with the first record. Editiere finds the kind from the visible field, so the
  // right field has to be shown before this call.
  t.AktNr = 0;
  t.Editiere();
}

void TBibeltext::BearbeitKommClick() { Bearbeiten(*this, Anmerkungsart::Kommentar, dialoge_); }

void TBibeltext::BearbeitUeClick() { Bearbeiten(*this, Anmerkungsart::Ueberschrift, dialoge_); }

void TBibeltext::ErsterBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  if (Ansicht.Anm.Anzahl(art) == 0) {
    dialoge_.Zeige(art == Anmerkungsart::Kommentar ? kKeineKommentare : kKeineUeberschriften);
    KommGBox->show();
    KeineAuswahl(art == Anmerkungsart::Kommentar ? KommCBox : UeCBox);
    return;
  }
  AktNr = 0;
  Editiere();
}

void TBibeltext::VorigerBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  const bool komm = art == Anmerkungsart::Kommentar;
  if (Ansicht.Anm.Anzahl(art) == 0) {
    dialoge_.Zeige(komm ? "Es ist kein Kommentar vorhanden." : "Es ist keine Überschrift vorhanden.");
    KommGBox->show();
  } else if (AktNr > 0) {
    --AktNr;
  } else {
    dialoge_.Zeige(komm ? "Es sind keine vorangehenden Kommentare vorhanden."
                        : "Es sind keine vorangehenden Überschriften vorhanden.");
  }
  Editiere();
}

void TBibeltext::NaechsterBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  const bool komm = art == Anmerkungsart::Kommentar;
  const int32_t n = Ansicht.Anm.Anzahl(art);
  if (n == 0) {
    dialoge_.Zeige(komm ? "Es ist kein Kommentar vorhanden." : kKeineUeberschriften);
    // The comparison with n - 1 keeps AktNr on a valid record, as numbers run from 0 while the
    // display counts from 1.
    KommGBox->show();
  } else if (AktNr < n - 1) {
    ++AktNr;
  } else {
    dialoge_.Zeige(komm ? "Es sind keine nachfolgenden Kommentare vorhanden."
                        : "Es sind keine nachfolgenden Überschriften vorhanden.");
  }
  Editiere();
}

void TBibeltext::LetzterBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  const int32_t n = Ansicht.Anm.Anzahl(art);
  if (n == 0) {
    dialoge_.Zeige(art == Anmerkungsart::Kommentar ? kKeineKommentare : kKeineUeberschriften);
    KommGBox->show();
  } else {
    AktNr = n - 1;
  }
  Editiere();
}

void TBibeltext::AusblendenBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art) || AktNr < 0 || AktNr >= Ansicht.Anm.Anzahl(art)) return;
  // The caption tells which way to switch; Editiere sets it from the state of the record. A hidden
  // record stays in the model and in the files but is passed over when the chapter text looks for
  // active ones.
  const bool ausblenden = AusblendenBtn->text() == QStringLiteral("ausblenden");
  Ansicht.Anm.AktivSetzen(art, AktNr, !ausblenden);
  AusblendenBtn->setText(ausblenden ? QStringLiteral("einblenden") : QStringLiteral("ausblenden"));
  Editiere();
  // The rebuild clears the verse selection that Editiere has just made, so VersWaehlen has to
  // follow once more.
  BibKapMemoErz(Z().BibKapVers);
  VersWaehlen(art);
  ArtZeigen(art);
}

void TBibeltext::WegBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  if (art == Anmerkungsart::Kommentar) {
    // Goes back to the text as Editiere loaded it, even if the focus change to this button has
    // already stored the edits. The exit handler then writes the old text over them.
    TextzeilenSetzen(KommMemo, KommAlt);
    KommMemoExit();
  } else {
    UeText->setText(Q(UeAlt));
    UeTextExit();
  }
  BibKapMemoErz(Z().BibKapVers);
  VersWaehlen(art);
}

void TBibeltext::AktTLoeBtnClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art) || AktNr < 0 || AktNr >= Ansicht.Anm.Anzahl(art)) return;
  Ansicht.Anm.Loeschen(art, AktNr);
  // Deleting moves the following records up, so the old number would now mean another one; the
  // display starts again at the first.
  AktNr = 0;
  if (Ansicht.Anm.Anzahl(art) == 0) {
    // Without records there is nothing left to edit, so the editor returns to the basic state
    // instead of loading a record.
    BibKapMemoErz(Z().BibKapVers);
    ZustandKommUeEinfuegen();
    // Das leere Feld zeigt keine Anmerkung mehr.
    BestehendBearbeiten = false;
    return;
  }
  Editiere();
  BibKapMemoErz(Z().BibKapVers);
  VersWaehlen(art);
  ArtZeigen(art);
}

void TBibeltext::AllesLoeClick() {
  Anmerkungsart art;
  if (!SichtbareArt(art)) return;
  const bool komm = art == Anmerkungsart::Kommentar;
  if (!dialoge_.Frage(komm ? "Sollen alle Kommentare gelöscht werden?" : "Sollen alle Überschriften gelöscht werden?"))
    return;
  Ansicht.Anm.AlleLoeschen(art);
  // The deleted text may still be in the field. With this flag off and the selection cleared by
  // the rebuild, leaving the field neither replaces nor appends anything.
  BestehendBearbeiten = false;
  BibKapMemoErz(Z().BibKapVers);
}

// Handler des Hauptfensters fuer Suche, Ergebnisliste, Export und Historie. Die Logik steht im
// Kern (search/Suche, search/Ergebnisliste, search/Export, search/Historie); hier werden nur
// Steuerelemente gelesen und geschrieben.
#include "app/Konkor.h"

#include "app/Steuerelemente.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Listenfeld.h"
#include "app/Rollflaeche.h"
#include "chapter/Bibelkapitel.h"
#include "search/Ergebnisliste.h"
#include "search/Export.h"
#include "search/Historie.h"
#include "search/Suche.h"
#include "wordfield/Wortfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

namespace {

// Erklaerender Text unter einem Knopf, umbrochen und etwas kleiner (wie bei den Wortfeldknoepfen).
QLabel* Erklaerung(QWidget* eltern, const char* name, const char* text, int x, int y, int b, int h) {
  auto* l = Neu<QLabel>(eltern, name, text, x, y, b, h);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont f = l->font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  l->setFont(f);
  // The label is returned so that a caller can still adjust it, as the text for the direct entry
  // does with its alignment.
  return l;
}

QGroupBox* Gruppe(QWidget* eltern, const char* name, const char* titel, int x, int y, int b, int h) {
  // The parent widget owns the group and deletes it; the position is relative to that parent.
  auto* g = new QGroupBox(eltern);
  g->setObjectName(QString::fromLatin1(name));
  g->setTitle(QString::fromUtf8(titel));
  g->setGeometry(x, y, b, h);
  return g;
}

// AnzSp bekommt den Fokus oder einen Klick: AnzSpEnter. Die Eingabemaske laesst nur eine Ziffer
// zu; stuende die Schreibmarke hinter ihr, bliebe jedes Tippen wirkungslos.
class AnzSpWaechter : public QObject {
 public:
  // The window is also the QObject parent, so the watcher is deleted with it and k_ stays valid
  // for its lifetime.
  explicit AnzSpWaechter(TKonkordanz* k) : QObject(k), k_(k) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // The zero timer postpones the selection until the current event has been handled; otherwise
    // the field's own reaction to focus or click would move the cursor and cancel it. With k_ as
    // context the call is dropped if the window is gone by then. The event itself is passed on.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonRelease)
      QTimer::singleShot(0, k_, [k = k_] { k->AnzSpEnter(); });
    return QObject::eventFilter(o, e);
  }

 private:
  TKonkordanz* k_;
};

// UTF-8 is what remains when neither button is checked, so the third button need not be passed.
Ausgabeformat Format(const QRadioButton* html, const QRadioButton* ansi) {
  if (html->isChecked()) return Ausgabeformat::Html;
  if (ansi->isChecked()) return Ausgabeformat::Ansi;
  return Ausgabeformat::Utf8;
}

}  // namespace

// Creates the controls for search, export and import and connects their signals at the end, so
// that the initial values set here do not trigger the handlers. The panels, the result list,
// Label26 and HistWFsp are used without being created, so they must exist before this call.
void TKonkordanz::SucheAufbauen() {
  // Die fuenf Suchknoepfe zwischen Wortfeld und Ergebnisliste, jeder mit seiner Erklaerung.
  QWidget* p = HauptPanel;
  // Position and width of the explanations: 78 pixels from 793 share the centre 832 with the
  // buttons, 64 pixels from 800.
  const int x = 793, b = 78;
  NeuBibelstellenSuch = Neu<QPushButton>(p, "NeuBibelstellenSuch", "Neu ->", 800, 108, 64, 26);
  Erklaerung(p, "LabelNeuBibelstellenSuch", "Bibelstellen löschen und neue Suche zum Wortfeld beginnen", x, 137, b, 92);
  BibelstellenSuch = Neu<QPushButton>(p, "BibelstellenSuch", "--->", 800, 238, 64, 26);
  Erklaerung(p, "LabelBibelstellenSuch", "Bibelstellen zum Wortfeld suchen oder hinzufügen: ODER", x, 267, b, 92);
  BibelstellenUnd = Neu<QPushButton>(p, "BibelstellenUnd", "Und", 800, 368, 64, 26);
  // Umkreis fuer "Und": 0 heisst derselbe Vers.
  auto* umkreisText = Neu<QLabel>(p, "LabelUmkreis", "Umkreis", x, 398, 43, 24);
  QFont klein = umkreisText->font();
  klein.setPointSizeF(klein.pointSizeF() * 0.85);
  umkreisText->setFont(klein);
  Umkreis = new QSpinBox(p);
  Umkreis->setObjectName(QStringLiteral("Umkreis"));
  Umkreis->setRange(0, UmkreisHoechstens);
  Umkreis->setToolTip(QStringLiteral("Verse davor und danach im selben Kapitel, in denen das linke Wortfeld bei \"Und\" vorkommen darf"));
  Umkreis->setGeometry(836, 398, 34, 24);
  Erklaerung(p, "LabelBibelstellenUnd",
             "Nur die Bibelstellen stehenlassen, in denen auch noch das linke Wortfeld vorkommt", x, 425, b, 104);
  BibelstellenEliminieren = Neu<QPushButton>(p, "BibelstellenEliminieren", "-", 800, 534, 64, 26);
  Erklaerung(p, "LabelBibelstellenEliminieren", "Bibelstellen zum Wortfeld aus der Liste eliminieren", x, 563, b, 80);
  ErgebLLoe = Neu<QPushButton>(p, "ErgebLLoe", "X!", 800, 652, 64, 26);
  Erklaerung(p, "LabelErgebLLoe", "Alle Bibelverse löschen", x, 681, b, 48);

  // Suchart ueber der Ergebnisliste.
  WFragChB = Neu<QCheckBox>(p, "WFragChB", "Wort-", 874, 46, 62, 22);
  Neu<QLabel>(p, "LabelWFragChB", "fragmente suchen", 936, 46, 150, 22);
  // Darunter, ueber der (dafuer etwas kuerzeren) Ergebnisliste.
  GrundNrChB = Neu<QCheckBox>(p, "GrundNrChB", "Grundtextnummern", 874, 68, 200, 22);
  // The box starts disabled, and Suchen ignores its check mark as long as that is so.
  GrundNrChB->setEnabled(false);
  GrundNrChB->setToolTip(QStringLiteral("Diese Bibel hat keine Grundtextnummern. Sie kommen beim Vorbereiten aus einem "
                                        "SWORD-Modul mit Strong-Nummern, etwa der King James Version."));
  Label26->setText(Q(EintraegeText(0)));

  // "Sonstiges": die beiden Speichergruppen fuellen den Bereich links vom Direkteinstieg.
  SpeichernGruppe->setTitle(QString());
  SpeichernGruppe->setFlat(true);
  // The selector names this one group because a style sheet also reaches child widgets; without
  // the name the groups inside would lose their borders too.
  SpeichernGruppe->setStyleSheet(QStringLiteral("QGroupBox#SpeichernGruppe { border: 0; }"));
  SpErgebVL = Gruppe(SpeichernGruppe, "SpErgebVL", "Speichern des Ergebnisses (Versliste)", 0, 0, 330, 90);
  // Qt makes radio buttons with the same parent exclude one another. These three have their own
  // group box, so the choice for the result is independent of that for the word field.
  QGroupBox* format = Gruppe(SpErgebVL, "FormatGruppe", "Format", 6, 18, 178, 44);
  ErgHtml = Neu<QRadioButton>(format, "ErgHtml", "HTML", 6, 18, 58, 22);
  ErgHtml->setToolTip(QStringLiteral("HTML-Text kann nicht wieder sinnvoll in die Ergebnisliste eingelesen werden"));
  ErgAnsi = Neu<QRadioButton>(format, "ErgAnsi", "ANSI", 64, 18, 54, 22);
  ErgUtf8 = Neu<QRadioButton>(format, "ErgUtf8", "UTF8", 118, 18, 56, 22);
  ErgAnsi->setChecked(true);
  MehrSpaltigChB = Neu<QCheckBox>(SpErgebVL, "MehrSpaltigChB", "Mehrspaltig", 192, 24, 130, 22);
  MehrSpaltigChB->setToolTip(
      QStringLiteral("Achtung: Nur einspaltiger Text kann sinnvoll wieder in die Ergebnisliste eingelesen werden"));
  // 70 Pixel: "Speichern" passt auch in einer Festbreitenschrift.
  ErgSpBtn = Neu<QPushButton>(SpErgebVL, "ErgSpBtn", "Speichern", 186, 54, 70, 26);
  ErgEinlesBtn = Neu<QPushButton>(SpErgebVL, "ErgEinlesBtn", "Einlesen", 260, 54, 64, 26);

  SpWortfeldGB = Gruppe(SpeichernGruppe, "SpWortfeldGB", "Speichern des Wortfeldes", 336, 0, 264, 90);
  HtmlDr = Neu<QRadioButton>(SpWortfeldGB, "HtmlDr", "HTML", 8, 22, 60, 22);
  AnsiDr = Neu<QRadioButton>(SpWortfeldGB, "AnsiDr", "ANSI", 70, 22, 56, 22);
  Utf8Dr = Neu<QRadioButton>(SpWortfeldGB, "Utf8Dr", "UTF8", 128, 22, 60, 22);
  AnsiDr->setChecked(true);
  Neu<QLabel>(SpWortfeldGB, "LabelAnzSp", "Anzahl der Spalten", 8, 56, 118, 22);
  AnzSp = Neu<QLineEdit>(SpWortfeldGB, "AnzSp", "", 126, 54, 26, 26);
  AnzSp->setInputMask(QStringLiteral("9"));
  AnzSp->setText(QStringLiteral("1"));
  AnzSp->installEventFilter(new AnzSpWaechter(this));
  SpWF = Neu<QPushButton>(SpWortfeldGB, "SpWF", "Speichern", 190, 20, 70, 26);
  EinlesWF = Neu<QPushButton>(SpWortfeldGB, "EinlesWF", "Einlesen", 190, 54, 70, 26);

  // Direkteinstieg: Sprungknopf neben Buch und Kapitel, darunter die Erlaeuterung.
  SprungBT = Neu<QPushButton>(DirektGruppe, "SprungBT", "-->", 340, 54, 54, 28);
  Erklaerung(DirektGruppe, "LabelDirekteinstieg",
             "unterstützt Gliederung und\nKommentierung des Bibeltextes\n(max ein Buch der Bibel)", 10, 50, 260, 42)
      ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(NeuBibelstellenSuch, &QPushButton::clicked, this, &TKonkordanz::NeuBibelstellenSuchClick);
  connect(BibelstellenSuch, &QPushButton::clicked, this, &TKonkordanz::BibelstellenSuchClick);
  connect(BibelstellenUnd, &QPushButton::clicked, this, &TKonkordanz::BibelstellenUndClick);
  connect(BibelstellenEliminieren, &QPushButton::clicked, this, &TKonkordanz::BibelstellenEliminierenClick);
  connect(ErgebLLoe, &QPushButton::clicked, this, &TKonkordanz::ErgebLLoeClick);
  // The connection belongs to the selection model the list has now. Giving the list another model
  // would create a new selection model, and the jump would no longer be triggered.
  connect(SuchErgeb->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& neu, const QItemSelection&) {
            // Nur eine neue Auswahl loest den Sprung aus, nicht das Abwaehlen.
            if (!neu.isEmpty()) SuchErgebSelectionChange();
          });
  SuchErgeb->installEventFilter(this);
  connect(SprungBT, &QPushButton::clicked, this, &TKonkordanz::SprungBTClick);
  connect(ErgSpBtn, &QPushButton::clicked, this, &TKonkordanz::ErgSpBtnClick);
  connect(ErgEinlesBtn, &QPushButton::clicked, this, &TKonkordanz::ErgEinlesBtnClick);
  connect(SpWF, &QPushButton::clicked, this, &TKonkordanz::SpWFClick);
  connect(EinlesWF, &QPushButton::clicked, this, &TKonkordanz::EinlesWFClick);
  connect(AnzSp, &QLineEdit::textChanged, this, &TKonkordanz::AnzSpChange);
  connect(HistWFsp, &QPushButton::clicked, this, &TKonkordanz::HistWFspClick);
}

// Eine Suche mit dem Wortfeld; die Infozeile zeigt den Fortschritt.
static void Suchen(TKonkordanz& k, Suchschritt schritt) {
  // The controls are read afresh for each search, and the three search buttons differ just in
  // schritt. The two values are assigned by position, so their order must match the members of
  // Suchmodus.
  Suchmodus modus{k.WFragChB->isChecked(), k.GrKl->isChecked()};
  // A box that is still checked but disabled does not count; the first test covers a box that has
  // not been created yet.
  modus.Nummern = k.GrundNrChB && k.GrundNrChB->isEnabled() && k.GrundNrChB->isChecked();
  const Suchlauf lauf = BibelstellenSuchen(
      k.Z(), k.Dlg(), schritt, k.Wortfeldliste->Eintraege(), modus, S(k.VersNummer->text()),
      S(k.VersNummerbis->text()), [&k](const std::string& t) { k.InfozeileSetzen(t, true); }, nullptr,
      schritt == Suchschritt::Und ? k.Umkreis->value() : 0);
  // Text to show and a completed run are reported separately, so a message can appear although the
  // list stays as it is. A hint is appended after two spaces.
  if (lauf.Infozeile) k.InfozeileSetzen(lauf.Hinweis.empty() ? lauf.Text : lauf.Text + "  " + lauf.Hinweis);
  if (lauf.Gelaufen) {
    k.BibelstellenSchreiben();
    // Das Kapitelfenster hebt das Wortfeld so hervor, wie diese Suche es verwendet hat.
    Fenster().Bibeltext->Hervorhebungsart = modus;
  }
}

void TKonkordanz::BibelstellenSuchClick() { Suchen(*this, Suchschritt::Oder); }
void TKonkordanz::BibelstellenUndClick() { Suchen(*this, Suchschritt::Und); }
void TKonkordanz::BibelstellenEliminierenClick() { Suchen(*this, Suchschritt::Nicht); }

void TKonkordanz::ErgebLLoeClick() {
  // List, stored result and counter are cleared together, because the entries on screen refer to
  // the hit list by number.
  SuchErgeb->Leeren();
  ErgebnisLoeschen(Z());
  Label26->setText(Q(EintraegeText(0)));
}

void TKonkordanz::NeuBibelstellenSuchClick() {
  // Once the old result is gone, the ODER search has nothing to add to and amounts to a new
  // search.
  ErgebLLoeClick();
  BibelstellenSuchClick();
}

void TKonkordanz::BibelstellenSchreiben() {
  SuchErgeb->Fuellen(ErgebnislisteZeilen(Z().Bibel, Z().Fundliste));
  // The counter shows hits, not list lines: two hits with three display lines each fill eight
  // lines but count as two.
  Label26->setText(Q(EintraegeText(Z().Fundliste.size())));
}

void TKonkordanz::SuchErgebSelectionChange() {
  // Auch Zeile fuer Zeile: die gewaehlte Zeile bleibt auf dem Bildschirm.
  if (const int zeile = SuchErgeb->ItemIndex(); zeile >= 0)
    InRollflaecheSichtbar(SuchErgeb->viewport(), SuchErgeb->visualRect(SuchErgeb->model()->index(zeile, 0)));
  // The selected line may be a display line; the search for its head line runs upwards from there.
  const Sprungziel ziel = ErgebnisSprungziel(SuchErgeb->Eintraege(), SuchErgeb->ItemIndex(), Z().Fundliste);
  if (!ziel.Gefunden) {
    Dlg().Zeige(ziel.Meldung);
    return;
  }
  // This must be set before the call, since BibelKapitelZeige decides by it whether the focus
  // stays in the list.
  Z().Direkteinstieg = false;
  BibelKapitelZeige(ziel.Versindex);
}

// Moves from hit to hit with Ctrl and the up or down key, or with the page keys alone. The result
// true means the key is used up; false leaves it to the caller.
bool TKonkordanz::SuchErgebKeyDown(int taste, Qt::KeyboardModifiers umschalter) {
  int richtung = 0;
  // The keypad flag is masked out so that the same keys on the number pad work too. The comparison
  // is exact, so Ctrl together with Shift does not match.
  const bool strg = (umschalter & ~Qt::KeypadModifier) == Qt::ControlModifier;
  const bool ohne = (umschalter & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((taste == Qt::Key_Down && strg) || (taste == Qt::Key_PageDown && ohne)) richtung = 1;
  if ((taste == Qt::Key_Up && strg) || (taste == Qt::Key_PageUp && ohne)) richtung = -1;
  if (richtung == 0) return false;
  const int jetzt = SuchErgeb->ItemIndex();
  const int ziel = NachbarFund(SuchErgeb->Eintraege(), jetzt, richtung, Z().Fundliste.size());
  // At the first or last hit the selection stays put, yet the key counts as used, so that the list
  // does not scroll by itself.
  if (ziel == jetzt || ziel < 0) return true;
  // Der ganze Vers soll zu sehen sein: erst seine letzte Anzeigezeile, dann die Kopfzeile.
  const int naechster = NachbarFund(SuchErgeb->Eintraege(), ziel, 1, Z().Fundliste.size());
  const int ende = naechster > ziel ? naechster - 1 : SuchErgeb->Anzahl() - 1;
  SuchErgeb->scrollTo(SuchErgeb->model()->index(ende, 0));
  SuchErgeb->SetzeItemIndex(ziel);
  // The head line is scrolled to last, so it is the part that remains visible when a verse is
  // taller than the list.
  SuchErgeb->scrollTo(SuchErgeb->model()->index(ziel, 0));
  // Ist das Fenster hoeher als der Bildschirm, rollt auch die Flaeche, bis der Fund zu sehen ist.
  const QRect erste = SuchErgeb->visualRect(SuchErgeb->model()->index(ziel, 0));
  // Both rectangles are taken after scrolling, because visualRect gives positions relative to what
  // the viewport currently shows.
  const QRect letzte = SuchErgeb->visualRect(SuchErgeb->model()->index(ende, 0));
  InRollflaecheSichtbar(SuchErgeb->viewport(), erste.united(letzte));
  return true;
}

void TKonkordanz::BibelKapitelZeige(int32_t versindex) {
  // The window functions below take no argument, so the wanted verse has to be in the shared state
  // before either is called.
  Z().NeuesKapitel = true;
  Z().BibKapVers = versindex;
  // Aus der Ergebnisliste bleibt der Fokus dort, damit die Pfeiltasten weiter von Vers zu Vers
  // gehen; das Kapitelfenster kommt nach vorn und folgt.
  if (Z().Direkteinstieg)
    Fenster().Bibeltext->Zeigen();
  else
    Fenster().Bibeltext->ZeigenOhneAktivieren();
}

void TKonkordanz::SprungBTClick() {
  const int buch = BuchDE->currentIndex(), kapitel = KapDE->currentIndex();
  const auto& kapAnfang = Z().Bibel.KapAnfang;
  // The order of the tests matters: the chapter list of a book may be looked up just after the
  // book index has been checked. A combo box without a selection reports -1.
  if (buch < 0 || kapitel < 0 || static_cast<size_t>(buch) >= kapAnfang.size() ||
      static_cast<size_t>(kapitel) >= kapAnfang[buch].size())
    return;
  // Ein fehlendes Kapitel (Luecke) hat keinen ersten Vers.
  const int32_t vers = kapAnfang[buch][kapitel] - 1;
  // KapAnfang counts verses from 1, the verse index from 0: an entry of 1 leads to verse 0, while
  // an entry of 0 becomes -1 and ends here.
  if (vers < 0) return;
  // Here the chapter window is shown by Zeigen, unlike after a jump from the result list.
  Z().Direkteinstieg = true;
  BibelKapitelZeige(vers);
}

void TKonkordanz::ErgSpBtnClick() {
  // The return value is not needed: an empty list and write errors are reported inside, and a
  // cancel calls for no message.
  ErgebnisSpeichern(Z(), Dlg(), Format(ErgHtml, ErgAnsi), MehrSpaltigChB->isChecked(), S(WFName->text()));
}

void TKonkordanz::ErgEinlesBtnClick() {
  // The list is emptied before the dialog because ErgebnisEinlesen discards the stored hits even
  // if the user cancels; both thus stay in step.
  SuchErgeb->Leeren();
  Label26->setText(Q(EintraegeText(0)));
  Einlesung e = ErgebnisEinlesen(Z(), Dlg(), Format(ErgHtml, ErgAnsi));
  if (!e.Gelesen) return;
  SuchErgeb->Fuellen(std::move(e.Zeilen));
  // The count comes from the recognised verse numbers and can be lower than the number of lines
  // just filled in.
  Label26->setText(Q(EintraegeText(Z().Fundliste.size())));
  Dlg().Zeige(e.Meldung);
}

void TKonkordanz::SpWFClick() {
  const std::string name = S(WFName->text());
  // For an unnamed word field the value 1 is a mere filler: WortfeldSpeichern refuses it before
  // using the columns, and AnzSp is left untouched.
  int spalten = 1;
  if (name != "WFName") {
    spalten = SpaltenZahl(S(AnzSp->text()));
    // The limited number is written back, so the field shows the column count used for the file.
    AnzSp->setText(Q(std::to_string(spalten)));
  }
  const WortfeldSpeichernStatus s = WortfeldSpeichern(Z(), Dlg(), Wortfeldliste->Eintraege(), spalten,
                                                      Format(HtmlDr, AnsiDr), name);
  if (s == WortfeldSpeichernStatus::OhneName) WFName->setFocus();
}

void TKonkordanz::EinlesWFClick() {
  // Der vorgewaehlte Filter kommt von der Ergebnisgruppe.
  Einlesung e = WortfeldEinlesen(Z(), Dlg(), Format(ErgHtml, ErgAnsi));
  if (!e.Gelesen) return;
  // The words read are appended to the existing candidates, which stay in front.
  std::vector<std::string> kandidaten = Teilwortfeldliste->Eintraege();
  kandidaten.insert(kandidaten.end(), e.Zeilen.begin(), e.Zeilen.end());
  TeilwortfeldSetzen(std::move(kandidaten));
  Dlg().Zeige(e.Meldung);
}

void TKonkordanz::AnzSpChange() {
  const std::string neu = AnzSpText(S(AnzSp->text()));
  if (S(AnzSp->text()) != neu) {
    // Without the blocker setText would emit textChanged and call this handler again from within
    // itself. It ends with this block, so later input is noticed again.
    const QSignalBlocker sperre(AnzSp);
    AnzSp->setText(Q(neu));
    AnzSpEnter();  // die ersetzte Ziffer gewaehlt: die naechste getippte tritt an ihre Stelle
  }
}

// A length of 3 is more than the single digit the mask permits; Qt limits the selection to the
// text, so the whole content is selected.
void TKonkordanz::AnzSpEnter() { AnzSp->setSelection(0, 3); }

void TKonkordanz::HistWFspClick() { HistorieSpeichern(Z(), Dlg()); }

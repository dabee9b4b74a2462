/*
 * Builds the main window of a Bible concordance program and runs it from construction to closing.
 * The constructor creates the controls in a fixed order, sets up the keyboard and ends in
 * FormCreate, which opens the settings. Loading waits for the first activation: FormActivate then
 * restores search history and window position and loads the Bible text. Paths, project, settings
 * and geometries live in the shared state z_, and the other windows are reached through Fenster().
 * On the way out, EndeBtnClick saves settings and history and calls close(), whose closeEvent
 * saves the notes and ends the application.
 */
#include "app/Konkor.h"

#include "chapter/Anmerkungen.h"
#include "chapter/Bibelkapitel.h"

#include "app/Steuerelemente.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Listenfeld.h"
#include "app/Nebenfenster.h"
#include "app/Rechte.h"
#include "app/Texte.h"
#include "help/Projekthilfe.h"
#include "stats/BuchStatistik.h"
#include "app/starthinweis.h"
#include "app/Rollflaeche.h"
#include "import/Sprachhinweis.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <utility>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

QLabel* Ueberschrift(QWidget* eltern, const char* name, const char* text, int x, int y, int b) {
  QLabel* l = Beschriftung(eltern, name, text, x, y, b, 20);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Unterstreicht den Buchstaben des Tastenkuerzels, ohne die Beschriftung zu aendern: ein "&"
// aenderte text(), nach dem Skripte und Tests die Knoepfe finden.
class Kuerzelstrich : public QObject {
 public:
  // The button is both parent and filtered object, so the filter is deleted together with it and
  // needs no other owner.
  Kuerzelstrich(QPushButton* k, int stelle) : QObject(k), stelle_(stelle) { k->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* k = static_cast<QPushButton*>(o);
    // Calling event() directly bypasses the event filters, so this does not recurse. The cast to
    // QObject is needed because event() is protected in QPushButton. Returning true afterwards
    // keeps Qt from painting the button a second time over the line.
    static_cast<QObject*>(k)->event(e);  // erst der Knopf selbst
    const QString t = k->text();
    // The text may have become shorter since the position was chosen; then there is no letter to
    // underline.
    if (stelle_ >= t.size()) return true;
    // The line starts at the left edge of the centred text plus the width of the letters before
    // the marked one. With a button 100 pixels wide, a text of 60 and 14 pixels before the letter,
    // x is 20 + 14 = 34.
    const QFontMetrics fm(k->font());
    // Der Stil setzt die Beschriftung mittig.
    const int x = (k->width() - fm.horizontalAdvance(t)) / 2 + fm.horizontalAdvance(t.left(stelle_));
    // Top of the centred text line plus ascent gives the baseline; the stroke goes at least one
    // pixel below it, even if the font reports a smaller underline position.
    const int y = (k->height() - fm.height()) / 2 + fm.ascent() + std::max(fm.underlinePos(), 1);
    QPainter p(k);
    p.setPen(QPen(k->palette().color(k->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
                  std::max(fm.lineWidth(), 1)));
    // drawLine includes its end point, hence the minus one.
    p.drawLine(x, y, x + fm.horizontalAdvance(t.at(stelle_)) - 1, y);
    return true;
  }

 private:
  int stelle_;
};

// Spalte eines Steuerelements der Arbeitsflaeche fuer die Tab-Reihenfolge: die vier Listen und
// die Knopfspalten zwischen ihnen, von links nach rechts.
int Spalte(const QWidget* w) {
  // Counts how many limits x has reached. The lists at x = 30, 310, 590 and 874 give 0, 2, 4 and
  // 6, and the button columns between them the odd numbers. Whoever moves a column in
  // ArbeitsflaecheAufbauen must adapt these limits, or the Tab order and the order in which
  // shortcuts are given out will change.
  int n = 0;
  for (int grenze : {236, 306, 514, 586, 796, 870}) n += w->x() >= grenze;
  return n;
}

}  // namespace

// The order of the calls matters. RahmenAufbauen creates the tabs and the inner area on which the
// later steps place their controls, TastaturEinrichten searches for finished controls, and
// FormCreate already sets a value in Umkreis.
TKonkordanz::TKonkordanz(Dialoge& dialoge, const std::string& programmverzeichnis)
    : QWidget(nullptr), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Konkordanz"));
  setWindowTitle(QStringLiteral("Konkordanz"));
  z_.Programmverzeichnis = programmverzeichnis;
  z_.WortindexSofort = true;
  VorbereitenProgramm = S(QCoreApplication::applicationDirPath() + QStringLiteral("/tessaril-vorbereiten"));
  RahmenAufbauen();
  ArbeitsflaecheAufbauen();
  InfoPanelAufbauen();
  KorpusAufbauen();
  WortfeldAufbauen();
  SucheAufbauen();
  AnalyseAufbauen();
  TastaturEinrichten();
  FormCreate();
}

void TKonkordanz::TastaturEinrichten() {
  // Tab-Reihenfolge der Arbeitsflaeche: Spalte fuer Spalte, in jeder von oben nach unten.
  std::vector<QWidget*> folge;
  // The window is not shown yet, so isVisible() would be false for every control. isHidden() is
  // true only for those hidden on purpose.
  for (QWidget* w : HauptPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden()) folge.push_back(w);
  // Sorted by column, then y, then x. The help button at (180, 4) therefore comes before NurHW at
  // (30, 64): both lie in column 0, and the smaller y decides.
  std::stable_sort(folge.begin(), folge.end(), [](const QWidget* a, const QWidget* b) {
    return std::tuple(Spalte(a), a->y(), a->x()) < std::tuple(Spalte(b), b->y(), b->x());
  });
  // Each call links one pair, so the pairs must be set from front to back to form a single chain.
  for (size_t i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);

  // Alt+Buchstabe fuer die Knoepfe: je Reiter und Arbeitsflaeche (die immer sichtbar ist) jeder
  // Buchstabe einmal. Zuerst die Knoepfe des Arbeitsablaufs, dann die uebrigen in Tab-Reihenfolge;
  // ein Wortanfang geht vor anderen Buchstaben. Gleich beschriftete Knoepfe ohne freien
  // Buchstaben bleiben ohne Kuerzel.
  const std::vector<QPushButton*> zuerst = {NeuBtn,           OderBtn,      UndBtn,      NichtBtn,
                                            NeuHinein,        Hinein,       NeuBibelstellenSuch,
                                            BibelstellenSuch, BibelstellenUnd, ErgebLLoe, BuchStat};
  // Returns the buttons of one area in the order in which they may choose a letter. Buttons from
  // zuerst count only if they are direct children of the area; others on the list, for instance
  // inside a group box, are picked up by the recursive search below and sorted in with the rest.
  // Null pointers in the list are skipped.
  auto knoepfe = [&](QWidget* flaeche) {
    std::vector<QPushButton*> k;
    for (QPushButton* b : zuerst)
      if (b && b->parentWidget() == flaeche) k.push_back(b);
    std::vector<QPushButton*> rest;
    for (QPushButton* b : flaeche->findChildren<QPushButton*>())
      if (!b->isHidden() && std::find(k.begin(), k.end(), b) == k.end()) rest.push_back(b);
    // The coordinates are relative to the direct parent, so buttons in a group box are sorted by
    // their place in that box and not by their place on the tab.
    std::stable_sort(rest.begin(), rest.end(), [](const QPushButton* a, const QPushButton* b) {
      return std::tuple(Spalte(a), a->y(), a->x()) < std::tuple(Spalte(b), b->y(), b->x());
    });
    k.insert(k.end(), rest.begin(), rest.end());
    return k;
  };
  auto vergeben = [](const std::vector<QPushButton*>& liste, QString& belegt) {
    for (QPushButton* b : liste) {
      const QString t = b->text();
      int stelle = -1;
      for (int runde = 0; runde < 2 && stelle < 0; ++runde)
        for (int i = 0; i < t.size() && stelle < 0; ++i) {
          const QChar c = t.at(i).toLower();
          const bool anfang = i == 0 || !t.at(i - 1).isLetter();
          if (c >= QChar('a') && c <= QChar('z') && (runde == 1 || anfang) && !belegt.contains(c)) stelle = i;
        }
      if (stelle < 0) continue;
      // belegt is a reference: the letter is taken for the following buttons of this list and also
      // for the caller's later lists.
      belegt += t.at(stelle).toLower();
      // QAbstractButton::setText replaces the shortcut when the text changes, so labels must be
      // final before this point.
      b->setShortcut(QKeySequence(QStringLiteral("Alt+") + t.at(stelle).toUpper()));
      new Kuerzelstrich(b, stelle);
    }
  };
  QString flaeche;
  vergeben(knoepfe(HauptPanel), flaeche);
  for (QWidget* reiter : {TabInformation, TabEingabe, ArbBlatt, TabSonstiges}) {
    // Every tab starts with a copy of the workspace letters. A letter used on HauptPanel is
    // therefore blocked on the tabs, while two tabs may use the same letter, since only one of
    // them is visible at a time.
    QString belegt = flaeche;
    vergeben(knoepfe(reiter), belegt);
  }
}

TKonkordanz::~TKonkordanz() = default;

void TKonkordanz::RahmenAufbauen() {
  resize(1250, 1100);
  // Alle Steuerelemente liegen in der Innenflaeche; auf kleinen Bildschirmen rollt sie. So breit
  // wie das Fenster in seiner Vorgabe (1250), damit dort keine Rollleiste noetig ist.
  QWidget* inhalt = Rollflaeche(this, QSize(1236, 980));
  Steuerung = Neu<QTabWidget>(inhalt, "Steuerung");
  Steuerung->setGeometry(0, 0, 1236, 121);

  // The pages start without a parent; addTab takes them over. The order of the addTab calls fixes
  // the indices 0 to 3 used in the switch over currentChanged below.
  TabInformation = Neu<QWidget>(nullptr, "TabInformation");
  TabEingabe = Neu<QWidget>(nullptr, "TabEingabe");
  ArbBlatt = Neu<QWidget>(nullptr, "ArbBlatt");
  TabSonstiges = Neu<QWidget>(nullptr, "TabSonstiges");
  Steuerung->addTab(TabInformation, QStringLiteral("Information"));
  Steuerung->addTab(TabEingabe, QStringLiteral("Eingabe"));
  Steuerung->addTab(ArbBlatt, QStringLiteral("Arbeit"));
  Steuerung->addTab(TabSonstiges, QStringLiteral("Sonstiges"));

  // Information
  Beschriftung(TabInformation, "Label1", kEinfuehrung1, 8, 6, 1100);
  Beschriftung(TabInformation, "Label2", kEinfuehrung2, 8, 28, 1100);
  Beschriftung(TabInformation, "Label3", kEinfuehrung3, 8, 50, 1100);
  MehrInformation = Knopf(TabInformation, "MehrInformation", "...", 1120, 44, 60);
  QLabel* lizenz = Beschriftung(TabInformation, "LizenzLabel", kLizenz, 8, 72, 1100);
  lizenz->setToolTip(QString::fromUtf8(kLizenzHinweis));
  MehrInformation->setToolTip(QStringLiteral("Weitere Informationen ein- und ausblenden"));

  // Eingabe
  NeuProj = Knopf(TabEingabe, "NeuProj", "Neues Projekt definieren", 8, 6, 200);
  QPushButton* prHilfe = Knopf(TabEingabe, "PrEinlHilfe", "Hilfe", 212, 6, 56);
  NeuBibTxt = Knopf(TabEingabe, "NeuBibTxt", "Neuen Bibeltext einlesen", 8, 36, 200);
  QPushButton* bibHilfe = Knopf(TabEingabe, "BibTEinlHilfe", "Hilfe", 212, 36, 56);
  Button1 = Knopf(TabEingabe, "Button1", "Information zu den Bibeldateien", 8, 66, 260);
  WLEinl2 = Knopf(TabEingabe, "WLEinl2", "Wortliste einlesen", 290, 6, 160);
  WLErz2 = Knopf(TabEingabe, "WLErz2", "Wortliste erzeugen", 290, 36, 160);
  WLSp2 = Knopf(TabEingabe, "WLSp2", "Wortliste speichern", 290, 66, 160);
  RechteBtn = Knopf(TabEingabe, "RechteBtn", "Rechte", 470, 6, 100);
  QPushButton* eingHilfe = Knopf(TabEingabe, "EingabeHilfe", "Hilfe", 470, 36, 100);
  EndeBtnB = Knopf(TabEingabe, "EndeBtnB", "Ende", 470, 66, 100);
  Label35 = Beschriftung(TabEingabe, "Label35", "", 600, 4, 630);
  Label36 = Beschriftung(TabEingabe, "Label36", "", 600, 24, 630);
  Label37 = Beschriftung(TabEingabe, "Label37", "", 600, 44, 630);
  Label38 = Beschriftung(TabEingabe, "Label38", "", 600, 64, 630);

  // Arbeit: links die Bereichswahl (Korpus), rechts die Befehle
  HistWFsp = Knopf(ArbBlatt, "HistWFsp", "Historie der Wortfelder speichern", 830, 6, 260);
  BuchStat = Knopf(ArbBlatt, "BuchStat", "Buchstatistik", 1100, 6, 120);
  // Die drei Wortlistenknoepfe auf zwei Zeilen: so breit, dass ihre Beschriftung auch in einer
  // Festbreitenschrift oder einer groesseren Schrift des Desktops ganz zu sehen ist.
  WLEinl = Knopf(ArbBlatt, "WLEinl", "Wortliste einlesen", 830, 36, 190);
  WLErz = Knopf(ArbBlatt, "WLErz", "Wortliste erzeugen", 1030, 36, 190);
  QPushButton* arbHilfe = Knopf(ArbBlatt, "ArbeitHilfe", "Hilfe", 830, 66, 80);
  WLSp = Knopf(ArbBlatt, "WLSp", "Wortliste speichern", 920, 66, 210);
  EndeBtnA = Knopf(ArbBlatt, "EndeBtnA", "Ende", 1140, 66, 80);

  // Sonstiges
  SpeichernGruppe = Neu<QGroupBox>(TabSonstiges, "SpeichernGruppe");
  SpeichernGruppe->setTitle(QStringLiteral("Wortfeld und Ergebnisliste speichern und laden"));
  SpeichernGruppe->setGeometry(4, 0, 600, 92);
  DirektGruppe = Neu<QGroupBox>(TabSonstiges, "DirektGruppe");
  DirektGruppe->setTitle(QStringLiteral("Direkteinstieg Bibeltext"));
  DirektGruppe->setGeometry(612, 0, 400, 92);
  BuchStat2 = Knopf(TabSonstiges, "BuchStat2", "Buchstatistik", 1024, 6, 100);
  EingBild = Knopf(TabSonstiges, "EingBild", "Eingangsbild", 1128, 6, 92);
  BibVorbereiten = Knopf(TabSonstiges, "BibVorbereiten", "Bibeltext vorbereiten …", 1024, 36, 196, 26,
                         "Einen Bibeltext aus einem SWORD-Modul, einer Zefania-XML-Datei oder einem "
                         "Textordner als Bibelverzeichnis vorbereiten");
  QPushButton* sonstHilfe = Knopf(TabSonstiges, "SonstigesHilfe", "Hilfe", 1024, 66, 80);
  EndeBtn = Knopf(TabSonstiges, "EndeBtn", "Ende", 1150, 66, 70);
  QPushButton* hilfeErz = Knopf(TabSonstiges, "HilfeTxtErzBtn", "Hilfetext erzeugen", 1150, 6, 70);
  hilfeErz->setVisible(false);

  // Verbindungen (erst nach der Wahl des Startreiters, die Tafel fehlt noch)
  Steuerung->setCurrentWidget(ArbBlatt);
  // Runs on every change of tab, by mouse or by code. The cases follow the order of the addTab
  // calls, so a tab inserted in between shifts the numbers.
  connect(Steuerung, &QTabWidget::currentChanged, this, [this](int i) {
    switch (i) {
      case 0: TabInformationShow(); break;
      case 1: TabEingabeShow(); break;
      case 2: ArbBlattShow(); break;
      case 3: TabSonstigesShow(); break;
    }
  });
  connect(MehrInformation, &QPushButton::clicked, this, &TKonkordanz::MehrInformationClick);
  connect(NeuProj, &QPushButton::clicked, this, &TKonkordanz::NeuProjClick);
  connect(Button1, &QPushButton::clicked, this, &TKonkordanz::Button1Click);
  connect(RechteBtn, &QPushButton::clicked, this, &TKonkordanz::RechteBtnClick);
  connect(EingBild, &QPushButton::clicked, this, &TKonkordanz::EingBildClick);
  connect(BibVorbereiten, &QPushButton::clicked, this, &TKonkordanz::BibVorbereitenClick);
  connect(BuchStat, &QPushButton::clicked, this, &TKonkordanz::BuchStatClick);
  connect(BuchStat2, &QPushButton::clicked, this, &TKonkordanz::BuchStatClick);
  for (QPushButton* e : {EndeBtn, EndeBtnA, EndeBtnB})
    connect(e, &QPushButton::clicked, this, &TKonkordanz::EndeBtnClick);
  const std::pair<QPushButton*, const char*> hilfen[] = {
      {prHilfe, "ProjDefHilfe"},    {bibHilfe, "NeuBibTxt"},        {eingHilfe, "EingabeHilfe"},
      {arbHilfe, "ArbeitHilfe"},    {sonstHilfe, "SonstigesHilfe"}, {hilfeErz, "&"},
  };
  for (const auto& [knopf, thema] : hilfen) {
    // The lambda holds its own copy of the topic, because the loop variables no longer exist when
    // the button is clicked.
    std::string t = thema;
    connect(knopf, &QPushButton::clicked, this, [this, t] { HilfeZeigen(t); });
  }
}

void TKonkordanz::ArbeitsflaecheAufbauen() {
  // The parent is the area that also carries Steuerung, so RahmenAufbauen must have run. The panel
  // ends at 6 + 1218 = 1224 and 121 + 850 = 971 and so fits into the 1236 by 980 of the scrolling
  // area.
  HauptPanel = Neu<QWidget>(Steuerung->parentWidget(), "HauptPanel");  // die Innenflaeche
  HauptPanel->setGeometry(6, 121, 1218, 850);
  QWidget* p = HauptPanel;

  Ueberschrift(p, "WortlisteUeberschrift", "Wortliste der Bibel", 30, 6, 150);
  Label14 = Beschriftung(p, "Label14", "", 30, 28, 200);
  NurHW = Neu<QCheckBox>(p, "NurHW");
  NurHW->setText(QStringLiteral("Nur Hauptwörter"));
  NurHW->setGeometry(30, 64, 200, 22);
  WortListBox = new Listenfeld(p, true);
  WortListBox->setObjectName(QStringLiteral("WortListBox"));
  WortListBox->setGeometry(30, 90, 200, 711);

  Ueberschrift(p, "TeilwortfeldUeberschrift", "Teilwortfeldliste", 310, 6, 150);
  Label13 = Beschriftung(p, "Label13", "", 310, 28, 200);
  SuchBox = Neu<QComboBox>(p, "SuchBox");
  SuchBox->setEditable(true);
  // Without NoInsert, pressing Enter would add the typed text to the list by itself, past the
  // program's own handling of the search history.
  SuchBox->setInsertPolicy(QComboBox::NoInsert);
  SuchBox->setGeometry(310, 100, 200, 26);
  GrKl = Neu<QCheckBox>(p, "GrKl");
  GrKl->setText(QStringLiteral("Großbuchstaben beachten"));
  GrKl->setGeometry(310, 132, 200, 22);
  Teilwortfeldliste = new Listenfeld(p, true);
  Teilwortfeldliste->setObjectName(QStringLiteral("Teilwortfeldliste"));
  Teilwortfeldliste->setGeometry(310, 171, 200, 597);

  Ueberschrift(p, "WortfeldUeberschrift", "Wortfeld", 590, 6, 150);
  Label21 = Beschriftung(p, "Label21", "", 590, 28, 200);
  WFName = Neu<QLineEdit>(p, "WFName");
  WFName->setGeometry(590, 50, 200, 26);
  WFNameAuto = Neu<QCheckBox>(p, "WFNameAuto");
  WFNameAuto->setText(QStringLiteral("Name automatisch erzeugen"));
  WFNameAuto->setGeometry(590, 80, 200, 22);
  Wortfeldliste = new Listenfeld(p, true);
  Wortfeldliste->setObjectName(QStringLiteral("Wortfeldliste"));
  Wortfeldliste->setGeometry(590, 108, 200, 692);

  Ueberschrift(p, "ErgebnisUeberschrift", "Ergebnisliste", 874, 6, 150);
  Label26 = Beschriftung(p, "Label26", "", 874, 28, 295);
  SuchErgeb = new Listenfeld(p, false);
  SuchErgeb->setObjectName(QStringLiteral("SuchErgeb"));
  SuchErgeb->setGeometry(874, 92, 295, 708);

  SuchErgebnisse = Beschriftung(p, "SuchErgebnisse", "Informationstext", 30, 811, 1170, 22);

  const std::tuple<const char*, int, const char*> hilfen[] = {
      {"WortlisteHilfe", 180, "WortlisteHilfeTxt"},
      {"TWFHilfe", 460, "TeilwortfeldHilfe"},
      {"WFHilfe", 740, "WortfeldHilfe"},
      {"SuchErgebHilfe", 1119, "SuchErgebnisHilfe"},
  };
  for (const auto& [name, x, thema] : hilfen) {
    QPushButton* k = Knopf(p, name, "Hilfe", x, 4, 50, 22);
    std::string t = thema;
    connect(k, &QPushButton::clicked, this, [this, t] { HilfeZeigen(t); });
  }
}

void TKonkordanz::InfoPanelAufbauen() {
  InfoPanel = Neu<QWidget>(Steuerung->parentWidget(), "InfoPanel");
  // Same rectangle as HauptPanel: when shown and raised, the panel covers the workspace
  // completely. It needs its own background fill, as child widgets are otherwise transparent and
  // the lists would show through.
  InfoPanel->setGeometry(6, 121, 1218, 850);
  InfoPanel->setAutoFillBackground(true);
  MehrInfoMemo1 = Neu<QPlainTextEdit>(InfoPanel, "MehrInfoMemo1");
  MehrInfoMemo2 = Neu<QPlainTextEdit>(InfoPanel, "MehrInfoMemo2");
  MehrInfoMemo3 = Neu<QPlainTextEdit>(InfoPanel, "MehrInfoMemo3");
  MehrInfoMemo1->setGeometry(8, 8, 396, 834);
  MehrInfoMemo2->setGeometry(412, 8, 396, 834);
  MehrInfoMemo3->setGeometry(816, 8, 394, 834);
  MehrInfoMemo1->setReadOnly(true);
  MehrInfoMemo2->setReadOnly(true);
  MehrInfoMemo1->setPlainText(QString::fromUtf8(kMehrInfo1));
  MehrInfoMemo2->setPlainText(QString::fromUtf8(kMehrInfo2));
  // The text is set before textChanged is connected, so this first filling does not count as an
  // edit. Only this third memo can be edited; the other two are read-only.
  MehrInfoMemo3->setPlainText(QString::fromUtf8(kMehrInfo3));
  InfoPanel->hide();
  connect(MehrInfoMemo3, &QPlainTextEdit::textChanged, this, &TKonkordanz::MehrInfoMemo3Change);
  // Leaving the memo is noticed in eventFilter through FocusOut, which saves the notes.
  MehrInfoMemo3->installEventFilter(this);
}

// Erweiterungspunkte der Teilsysteme, die noch fehlen, stehen in deren Ordnern.

void TKonkordanz::FormCreate() {
  // Makes the next activation of the window do the loading in FormActivate.
  Erstaktivierung = true;
  z_.HilfeAdminModus = false;
  z_.HistorieAnzahl = 0;
  z_.Ausgabe.clear();
  z_.ErgebnisGeaendert = true;
  MehrInfoGeaendert = false;
  z_.Rand = Fensterrand{50, 50};
  z_.Einstellungsdatei.Oeffnen(PfadVerbinden(z_.Programmverzeichnis, "Tessaril.ini"));
  VerzeichnisseLesen(z_);
  // Ein Wert ausserhalb 0..10 wird vom Feld auf den Rand gesetzt.
  Umkreis->setValue(z_.Einstellungsdatei.LeseZahl("Suche", "Und-Umkreis", 0));
}

void TKonkordanz::FormActivate() {
  // Meldungen waehrend des Ladens aktivieren das Fenster erneut: nur ein Durchlauf.
  if (!Erstaktivierung || aktivierungLaeuft_) return;
  // Stays set until the end of the load. Erstaktivierung alone would not do as a guard, because it
  // is cleared only after the Bible text has been loaded.
  aktivierungLaeuft_ = true;
  z_.HilfeAdminModus = false;

  std::vector<std::string> suchwoerter;
  const std::string suchdatei = PfadVerbinden(z_.Programmverzeichnis, "Suchwoerter.txt");
  if (DateiExistiert(suchdatei) && ZeilenLesen(suchdatei, suchwoerter)) {
    SuchverlaufBegrenzen(suchwoerter);
    const QString text = SuchBox->currentText();  // der Verlauf aendert den Suchtext nicht
    QStringList eintraege;
    eintraege.reserve(static_cast<qsizetype>(suchwoerter.size()));
    for (const auto& w : suchwoerter) eintraege.push_back(Q(w));
    SuchBox->clear();
    SuchBox->addItems(eintraege);  // in einem Zug, nicht Eintrag fuer Eintrag
    SuchBox->setEditText(text);
  }

  // Einstellungen: fehlt die Datei, entsteht sie unten mit allen Werten.
  if (!DateiExistiert(z_.Einstellungsdatei.Dateiname()))
    z_.Einstellungsdatei.SchreibeText("Verzeichnisse", "Bibel-Verzeichnis",
                                      PfadVerbinden(z_.Programmverzeichnis, "Bibeltext"));
  // Geometry goes through four steps: read from the settings, fit to the present screen, apply to
  // the window, read back. What is stored is thus the position read from the window and not the
  // one requested.
  AlleGeometrienLesen(z_.Einstellungsdatei, z_.Geometrien);
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(this, hoehe, breite);
  Geometrie g = Einpassen(z_.Geometrien[FensterArt::Konkordanz], hoehe, breite, z_.Rand);
  FensterSetzen(this, g);
  z_.Geometrien[FensterArt::Konkordanz] = FensterLesen(this);
  VerzeichnisseSchreiben(z_);
  GeometrieSchreiben(z_.Einstellungsdatei, FensterArt::Konkordanz, z_.Geometrien[FensterArt::Konkordanz]);
  EinstellungenZurueckschreiben();

  VerzeichnisLabelsSetzen();
  KorpusLaden();
  DeutscheBibelHinweisen(*this);
  // Must come before the next call, because AnmerkungenWiederEinlesen returns at once while
  // Erstaktivierung is set.
  Erstaktivierung = false;
  // Stehen die Nebenfenster noch aus, liest das Kapitelfenster nach seinem Entstehen.
  if (NebenfensterDa()) AnmerkungenWiederEinlesen();
  aktivierungLaeuft_ = false;
}

void TKonkordanz::AnmerkungenWiederEinlesen() {
  // Does its work once at most. As long as no Bible text is loaded the flag stays unset, so a
  // later call can still succeed.
  if (anmerkungenGelesen_ || Erstaktivierung || LetzterListenIndex(z_.Bibel) < 0) return;
  // Set before looking for files and reading them, so that a further call does nothing, even if no
  // files are remembered or this call is still running.
  anmerkungenGelesen_ = true;
  // Ohne gemerkte Dateien bleibt das Kapitelfenster, wie es ist (es entsteht nicht frueher).
  if (GemerkteAnmerkungsdateien(z_.Einstellungsdatei, z_.Projektordner()).Leer()) return;
  const std::string info = Fenster().Bibeltext->AnmerkungenWiederEinlesen();
  if (!info.empty()) InfozeileSetzen(info);
}

void TKonkordanz::EinstellungenZurueckschreiben() {
  // A failed write is only reported; the callers carry on, and EndeBtnClick still closes the
  // window.
  if (DateiErgebnis e = z_.Einstellungsdatei.Zurueckschreiben(); !e) dialoge_.Fehlerbericht(e.Fehler);
}

void TKonkordanz::VerzeichnisLabelsSetzen() {
  Label35->setText(Q("Projektverzeichnis   " + z_.Projektverzeichnis));
  Label36->setText(Q("Projekt   " + z_.Projektname));
  Label37->setText(Q("Programmverzeichnis   " + z_.Programmverzeichnis));
  Label38->setText(Q("Bibelverzeichnis   " + z_.Bibelverzeichnis));
}

// Keeps one older generation: the present list becomes Suchwoerter.alt and the entries of SuchBox
// are written to a new Suchwoerter.txt. A failure in deleting or renaming stops the process before
// anything is written. If only the last write fails, the previous list is still there as
// Suchwoerter.alt.
void TKonkordanz::SuchwoerterRotieren() {
  const std::string alt = PfadVerbinden(z_.Programmverzeichnis, "Suchwoerter.alt");
  const std::string neu = PfadVerbinden(z_.Programmverzeichnis, "Suchwoerter.txt");
  if (DateiExistiert(alt)) {
    if (DateiErgebnis e = DateiLoeschen(alt); !e) {
      // Ohne Platz fuer die alte Fassung bleibt die jetzige Datei unangetastet.
      dialoge_.Fehlerbericht(e.Fehler);
      return;
    }
  }
  if (DateiExistiert(neu)) {
    if (DateiErgebnis e = DateiUmbenennen(neu, alt); !e) {
      dialoge_.Fehlerbericht(e.Fehler);
      return;
    }
  }
  std::vector<std::string> eintraege;
  for (int i = 0; i < SuchBox->count(); ++i) eintraege.push_back(S(SuchBox->itemText(i)));
  SuchverlaufBegrenzen(eintraege);
  if (DateiErgebnis e = ZeilenSchreiben(neu, eintraege); !e) dialoge_.Fehlerbericht(e.Fehler);
}

void TKonkordanz::EndeBtnClick() {
  // Erst die Anmerkungen klaeren: bei Abbruch bleibt alles, wie es ist, auch die Suchwoerter.
  if (!AnmerkungenVorEndeSichern()) return;
  // Tells closeEvent, which close() triggers below, that the question about the annotations has
  // been answered; otherwise the user would be asked twice.
  endeGefragt_ = true;
  SuchwoerterRotieren();
  VerzeichnisseSchreiben(z_);
  z_.Einstellungsdatei.SchreibeZahl("Suche", "Und-Umkreis", Umkreis->value());
  // Position and size must be read while the window is still open. closeEvent does not save
  // settings or search words itself, so this has to happen before close().
  z_.Geometrien[FensterArt::Konkordanz] = FensterLesen(this);
  GeometrieSchreiben(z_.Einstellungsdatei, FensterArt::Konkordanz, z_.Geometrien[FensterArt::Konkordanz]);
  EinstellungenZurueckschreiben();
  close();
}

void TKonkordanz::MehrInfoSpeichern() {
  // Several events call this method in succession, such as loss of focus, change of tab and
  // closing. The flag makes the repeated calls cheap and keeps an untouched memo from overwriting
  // the file. It is cleared only after a successful write, so the next call tries again.
  if (!MehrInfoGeaendert) return;
  const std::string pfad = PfadVerbinden(z_.Hilfeverzeichnis(), "MI3.txt");
  std::vector<std::string> zeilen;
  // An empty memo yields one empty line, not an empty list.
  const QStringList teile = MehrInfoMemo3->toPlainText().split(QChar('\n'));
  for (const QString& t : teile) zeilen.push_back(S(t));
  if (DateiErgebnis e = ZeilenSchreiben(pfad, zeilen); !e) {
    // Die Notizen bleiben im Memo und gelten weiter als ungesichert.
    dialoge_.Fehlerbericht(e.Fehler);
    return;
  }
  MehrInfoGeaendert = false;
}

void TKonkordanz::FormClose() { MehrInfoSpeichern(); }

void TKonkordanz::MehrInformationClick() {
  // The label of the button is the only record of whether the panel is open: "..." means closed,
  // "weg" means open. TabEingabeShow resets it too, so a change of either text must be made in
  // every place.
  if (MehrInformation->text() == QStringLiteral("...")) {
    InfoPanel->show();
    InfoPanel->raise();
    MehrInformation->setText(QStringLiteral("weg"));
    std::vector<std::string> zeilen;
    DateiErgebnis e = ZeilenLesen(PfadVerbinden(z_.Hilfeverzeichnis(), "MI3.txt"), zeilen);
    // If the file cannot be read, the panel stays open and the memo keeps its present text.
    if (!e) {
      dialoge_.Fehlerbericht(e.Fehler);
      return;
    }
    QStringList teile;
    for (const auto& z : zeilen) teile << Q(z);
    // setPlainText fires textChanged at once, and MehrInfoMemo3Change would mark the notes as
    // edited; hence the flag is kept and restored.
    const bool geaendert = MehrInfoGeaendert;
    MehrInfoMemo3->setPlainText(teile.join(QChar('\n')));
    MehrInfoGeaendert = geaendert;  // Laden ist keine Bearbeitung
  } else {
    InfoPanel->hide();
    MehrInformation->setText(QStringLiteral("..."));
    MehrInfoSpeichern();
  }
}

void TKonkordanz::MehrInfoMemo3Change() { MehrInfoGeaendert = true; }

void TKonkordanz::MehrInfoMemo3Exit() { MehrInfoSpeichern(); }

// The button that closes the panel lies on the Information tab. Leaving that tab must therefore
// close the panel, or it would go on covering the workspace. The two tabs after this one use the
// same routine.
void TKonkordanz::TabEingabeShow() {
  InfoPanel->hide();
  MehrInformation->setText(QStringLiteral("..."));
  MehrInfoSpeichern();
}

void TKonkordanz::ArbBlattShow() { TabEingabeShow(); }

void TKonkordanz::TabSonstigesShow() { TabEingabeShow(); }

// Does not touch the panel or the button label, since the panel may be opened on this tab.
void TKonkordanz::TabInformationShow() { MehrInfoSpeichern(); }

void TKonkordanz::RechteBtnClick() { RechtetextZeigen(z_, dialoge_); }

void TKonkordanz::EingBildClick() {
  TEingangsbild* b = Fenster().Eingangsbild;
  b->show();
  b->raise();
  b->activateWindow();
}

void TKonkordanz::BuchStatClick() { Fenster().BuStatForm->Zeigen(); }

void TKonkordanz::Button1Click() { HilfeZeigen("BibelDateienHilfe"); }

void TKonkordanz::HilfeZeigen(const std::string& thema) {
  // Zeigen() takes no argument; the topic is handed over through z_ and must be set first.
  z_.HilfeThema = thema;
  Fenster().ProjHilfe->Zeigen();
}

void TKonkordanz::NeuProjClick() {
  std::optional<std::string> f = dialoge_.OrdnerWaehlen("Neues Projekt auswählen", z_.Projektverzeichnis);
  // No value means that no folder was chosen. Project and settings then stay as they are, and the
  // message names the project still in force.
  if (f) {
    z_.Ladeprotokoll.push_back("fn=" + *f);
    // Fills both fields of z_ from the chosen path. The settings, the labels and the message below
    // read them, so this comes first.
    ProjektordnerZerlegen(*f, z_.Projektverzeichnis, z_.Projektname);
    z_.Einstellungsdatei.SchreibeText("Verzeichnisse", "Projekt-Verzeichnis", z_.Projektverzeichnis);
    z_.Einstellungsdatei.SchreibeText("Projekt", "Projekt-Name", z_.Projektname);
    // Written back at once, so the new project does not depend on the program being ended through
    // the Ende button.
    EinstellungenZurueckschreiben();
    z_.Ladeprotokoll.push_back("Projektverzeichnis " + z_.Projektverzeichnis);
    z_.Ladeprotokoll.push_back("Projekt " + z_.Projektname);
    VerzeichnisLabelsSetzen();
    dialoge_.Meldung(MeldungsArt::Bestaetigung, "Es wurde ein neues Projekt definiert.\rProjektverzeichnis ist " +
                                                    z_.Projektverzeichnis + "\rProjekt ist " + z_.Projektname);
  } else {
    dialoge_.Meldung(MeldungsArt::Bestaetigung, "Es wurde kein neues Projekt definiert.\rProjektverzeichnis ist " +
                                                    z_.Projektverzeichnis + "\rProjekt ist " + z_.Projektname);
  }
}

// With sofortZeichnen the line is painted without waiting for the event loop, so progress stays
// visible during long work. Painting happens at most every 50 ms: after a repaint at 1000 ms, a
// call at 1030 only sets the text and one at 1060 paints again. The text itself is set in every
// case, so the last one appears with the next normal repaint at the latest.
void TKonkordanz::InfozeileSetzen(const std::string& text, bool sofortZeichnen) {
  SuchErgebnisse->setText(Q(text));
  if (!sofortZeichnen) return;
  const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
  if (jetzt - letztesZeichnen_ < 50) return;
  letztesZeichnen_ = jetzt;
  SuchErgebnisse->repaint();
}

bool TKonkordanz::event(QEvent* e) {
  // Arrives each time the window becomes active; the checks in FormActivate make sure the loading
  // runs only once.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

bool TKonkordanz::AnmerkungenVorEndeSichern() {
  // Without a chapter window there are no annotations to ask about, so the result is true. False
  // means that the program must not end.
  return !Fenster().Bibeltext || Fenster().Bibeltext->AnmerkungenVorEndeSichern();
}

void TKonkordanz::closeEvent(QCloseEvent* e) {
  // Kommentare und Ueberschriften leben nur im Speicher: vor dem Ende fragen; "Abbrechen"
  // oder ein abgebrochener Speicherdialog laesst das Programm weiterlaufen.
  const bool gefragt = std::exchange(endeGefragt_, false);
  if (!gefragt && !AnmerkungenVorEndeSichern()) {
    e->ignore();
    return;
  }
  FormClose();
  e->accept();
  // Das Programm endet mit dem Hauptfenster.
  QApplication::quit();
}

bool TKonkordanz::eventFilter(QObject* o, QEvent* e) {
  // The event is not swallowed: the memo still has to handle its own loss of focus.
  if (o == MehrInfoMemo3 && e->type() == QEvent::FocusOut) MehrInfoMemo3Exit();
  if (o == SuchErgeb && e->type() == QEvent::KeyPress) {
    const auto* t = static_cast<QKeyEvent*>(e);
    // True means that SuchErgebKeyDown has used the key; the list then does not receive it. Other
    // keys go on to the list as usual.
    if (SuchErgebKeyDown(t->key(), t->modifiers())) return true;
  }
  return QWidget::eventFilter(o, e);
}

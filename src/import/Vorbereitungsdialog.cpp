/*
 * A dialog that collects source, title and target and passes the work to two asynchronous helpers:
 * lauf_ prepares the Bible text, abfrage_ fetches lists from the network. StartBtnClick turns the
 * widgets into VorbereitenOptionen, and LaufFertig receives the result. A network query can take
 * two rounds, first the sources and then the modules of one source; both end in NetzAbfrageFertig,
 * which tells them apart by abfrageArt_. Sperren locks the inputs once a helper has started, and
 * the two finish handlers unlock them. Title and target follow the chosen source until the user
 * edits them.
 */
#include "import/Vorbereitungsdialog.h"

#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "text/Dateien.h"

#include <QButtonGroup>

#include <filesystem>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

// Eingabetaste in der Adresszeile: laedt die Module der Quelle, statt den Vorgabeknopf
// ("Holen und vorbereiten") auszuloesen.
class Eingabetaste : public QObject {
 public:
  Eingabetaste(QObject* eltern, std::function<void()> f) : QObject(eltern), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        f_();
        // Returning true consumes the key press, so it does not travel on to the dialog and
        // trigger its default button.
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> f_;
};

// Meldungen des Importers haben Zeilenenden "\n"; die Meldungsfenster trennen Zeilen mit "\r".
std::string Meldungszeilen(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '\r';
  return s;
}

std::string Getrimmt(const QString& s) { return S(s.trimmed()); }

}  // namespace

// programm is copied into lauf_ and then moved into abfrage_. Members are initialised in the order
// of their declaration, so lauf_ has to be declared before abfrage_ for the copy to see the full
// string.
TBibVorbereiten::TBibVorbereiten(QWidget* eltern, Dialoge& dialoge, std::string programm,
                                 std::string arbeitsordner, std::vector<SwordModul> module)
    : QDialog(eltern),
      dialoge_(dialoge),
      arbeitsordner_(std::move(arbeitsordner)),
      module_(std::move(module)),
      lauf_(programm),
      abfrage_(std::move(programm)) {
  setObjectName(QStringLiteral("BibVorbereiten"));
  setWindowTitle(QStringLiteral("Bibeltext vorbereiten"));
  Aufbauen();
  // The callbacks write to widgets, so they are set only after Aufbauen has created them.
  lauf_.Fortschritt = [this](int p) { Fortschritt->setValue(p); };
  lauf_.Fertig = [this](const Vorbereitungslauf::Ergebnis& e) { LaufFertig(e); };
  abfrage_.Fertig = [this](const Holabfrage::Ergebnis& e) { NetzAbfrageFertig(e); };
  // Aufbauen makes its initial selections before connecting the signals, so the first suggestion
  // has to be requested explicitly.
  VorschlagSetzen();
}

// This body runs before the members are destroyed. With the callbacks cleared, neither helper can
// call into a dialog that is already being taken apart.
TBibVorbereiten::~TBibVorbereiten() {
  lauf_.Fertig = nullptr;  // der Lauf raeumt beim Abbau selbst auf, ohne Meldung
  lauf_.Fortschritt = nullptr;
  abfrage_.Fertig = nullptr;
}

// Creates the widgets, sets the starting state and connects the signals last, so that the handlers
// do not run against a half-built dialog.
void TBibVorbereiten::Aufbauen() {
  resize(760, 900);
  auto* haupt = new QVBoxLayout(this);

  auto* quelle = Neu<QGroupBox>(this, "QuelleGruppe");
  quelle->setTitle(QStringLiteral("Quelle"));
  auto* q = new QGridLayout(quelle);
  QuelleSword = Neu<QRadioButton>(quelle, "QuelleSword");
  QuelleSword->setText(QStringLiteral("Installiertes SWORD-Modul"));
  q->addWidget(QuelleSword, 0, 0, 1, 3);
  SwordModule = Neu<QTreeWidget>(quelle, "SwordModule");
  SwordModule->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Sprache"), QStringLiteral("Beschreibung")});
  SwordModule->setRootIsDecorated(false);
  SwordModule->setMinimumHeight(90);
  for (std::size_t i = 0; i < module_.size(); ++i) {
    const SwordModul& m = module_[i];
    auto* e = new QTreeWidgetItem(SwordModule, {Q(m.Name), Q(SpracheAnzeigen(m.Sprache)), Q(m.Beschreibung)});
    // The row carries its index into module_. VorschlagSetzen and StartBtnClick use it to find the
    // module, so module_ must keep its order while the dialog lives.
    e->setData(0, Qt::UserRole, static_cast<int>(i));
    e->setToolTip(0, Q("Ordner: " + m.Ordner));
  }
  SwordModule->resizeColumnToContents(0);
  SwordModule->resizeColumnToContents(1);
  q->addWidget(SwordModule, 1, 0, 1, 3);
  if (module_.empty()) {
    q->addWidget(Beschriftung(quelle, "KeineModule",
                              "Es ist kein SWORD-Bibelmodul installiert (gesucht in ~/.sword und "
                              "im Systemordner).", 0, 0, 600),
                 2, 0, 1, 3);
  }

  QuelleZefania = Neu<QRadioButton>(quelle, "QuelleZefania");
  QuelleZefania->setText(QStringLiteral("Zefania-XML-Datei"));
  ZefaniaDatei = Neu<QLineEdit>(quelle, "ZefaniaDatei");
  auto* zefWahl = Knopf(quelle, "ZefaniaWaehlen", "Datei wählen …", 0, 0, 140);
  q->addWidget(QuelleZefania, 3, 0);
  q->addWidget(ZefaniaDatei, 3, 1);
  q->addWidget(zefWahl, 3, 2);

  QuelleText = Neu<QRadioButton>(quelle, "QuelleText");
  QuelleText->setText(QStringLiteral("Textordner"));
  QuelleText->setToolTip(QStringLiteral("Eine Datei je Buch mit dem deutschen Buchnamen im Dateinamen, "
                                        "darin Zeilen „Kapitel 1“ und Verszeilen „1 Text“"));
  Textordner = Neu<QLineEdit>(quelle, "Textordner");
  auto* textWahl = Knopf(quelle, "TextordnerWaehlen", "Ordner wählen …", 0, 0, 140);
  // Ein Textordner sagt seine Sprache nicht; sie waehlt die Sinnverwandten aus dem Thesaurus.
  TextSprache = Neu<QComboBox>(quelle, "TextSprache");
  // The second argument is the language code that StartBtnClick later reads through currentData();
  // the first is only the visible label.
  TextSprache->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  TextSprache->addItem(QStringLiteral("Englisch"), QStringLiteral("en"));
  TextSprache->setToolTip(QStringLiteral("Sprache des Textordners"));
  auto* textZeile = new QHBoxLayout;
  textZeile->addWidget(Textordner, 1);
  textZeile->addWidget(Beschriftung(quelle, "TextSpracheLabel", "Sprache", 0, 0, 60));
  textZeile->addWidget(TextSprache);
  q->addWidget(QuelleText, 4, 0);
  q->addLayout(textZeile, 4, 1);
  q->addWidget(textWahl, 4, 2);

  QuelleNetz = Neu<QRadioButton>(quelle, "QuelleNetz");
  QuelleNetz->setText(QStringLiteral("Aus dem Netz (öffentliche SWORD-Quellen)"));
  q->addWidget(QuelleNetz, 5, 0, 1, 3);
  q->addWidget(Beschriftung(quelle, "NetzQuelleLabel", "Quelle", 0, 0, 80), 6, 0);
  NetzQuelle = Neu<QComboBox>(quelle, "NetzQuelle");
  NetzQuelle->setEditable(true);
  // Pressing Return adds no entry to the box. Entries come from NetzQuellenFuellen, or from
  // NetzAbfrageFertig once a typed address has answered.
  NetzQuelle->setInsertPolicy(QComboBox::NoInsert);
  NetzQuelle->setToolTip(QStringLiteral("Eine eingerichtete Quelle oder eine Adresse (http://, https://, ftp://)"));
  q->addWidget(NetzQuelle, 6, 1);
  NetzAktualisieren = Knopf(quelle, "NetzAktualisieren", "Aktualisieren", 0, 0, 140);
  q->addWidget(NetzAktualisieren, 6, 2);
  NetzModule = Neu<QTreeWidget>(quelle, "NetzModule");
  NetzModule->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Beschreibung"), QStringLiteral("Stand")});
  NetzModule->setMinimumHeight(110);
  q->addWidget(NetzModule, 7, 0, 1, 3);
  NetzInfo = Beschriftung(quelle, "NetzInfo", "", 0, 0, 600);
  NetzInfo->setWordWrap(true);
  NetzInfo->setMinimumHeight(48);
  NetzInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  q->addWidget(NetzInfo, 8, 0, 1, 3);

  // Exactly one of the four sources is checked at a time. VorschlagSetzen and StartBtnClick rely
  // on this and treat the text folder as the remaining else case.
  auto* gruppe = new QButtonGroup(this);
  for (QRadioButton* r : {QuelleSword, QuelleZefania, QuelleText, QuelleNetz}) gruppe->addButton(r);
  (module_.empty() ? QuelleZefania : QuelleSword)->setChecked(true);
  if (!module_.empty()) SwordModule->setCurrentItem(SwordModule->topLevelItem(0));
  haupt->addWidget(quelle);

  auto* ziel = new QGridLayout;
  ziel->addWidget(Beschriftung(this, "TitelLabel", "Titel", 0, 0, 80), 0, 0);
  Titel = Neu<QLineEdit>(this, "Titel");
  Titel->setPlaceholderText(QStringLiteral("aus der Quelle"));
  ziel->addWidget(Titel, 0, 1, 1, 2);
  ziel->addWidget(Beschriftung(this, "ZielLabel", "Zielordner", 0, 0, 80), 1, 0);
  Zielordner = Neu<QLineEdit>(this, "Zielordner");
  ziel->addWidget(Zielordner, 1, 1);
  auto* zielWahl = Knopf(this, "ZielWaehlen", "Ordner wählen …", 0, 0, 140);
  ziel->addWidget(zielWahl, 1, 2);
  MitApokryphen = Neu<QCheckBox>(this, "MitApokryphen");
  MitApokryphen->setText(QStringLiteral("Deuterokanonische Bücher aufnehmen (nach den 66 Büchern)"));
  ziel->addWidget(MitApokryphen, 2, 1, 1, 2);
  haupt->addLayout(ziel);

  Fortschritt = Neu<QProgressBar>(this, "Fortschritt");
  Fortschritt->setRange(0, 100);
  Fortschritt->setValue(0);
  haupt->addWidget(Fortschritt);
  Bericht = Neu<QPlainTextEdit>(this, "Bericht");
  Bericht->setReadOnly(true);
  haupt->addWidget(Bericht, 1);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  StartBtn = Knopf(this, "StartBtn", "Vorbereiten", 0, 0, 120);
  AbbrechenBtn = Knopf(this, "AbbrechenBtn", "Abbrechen", 0, 0, 120);
  SchliessenBtn = Knopf(this, "SchliessenBtn", "Schließen", 0, 0, 120);
  for (QPushButton* k : {StartBtn, AbbrechenBtn, SchliessenBtn}) {
    k->setMinimumWidth(120);
    // In a QDialog a button with autoDefault becomes the default when it gets the focus. Switching
    // it off keeps Return tied to StartBtn.
    k->setAutoDefault(false);
    knoepfe->addWidget(k);
  }
  StartBtn->setDefault(true);
  haupt->addLayout(knoepfe);
  // Needs the widgets above to exist already, including the three selection buttons that it looks
  // up by name.
  Sperren(false);

  connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
  connect(AbbrechenBtn, &QPushButton::clicked, this, [this] { AbbrechenBtnClick(); });
  connect(SchliessenBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(zefWahl, &QPushButton::clicked, this, [this] { ZefaniaWaehlenClick(); });
  connect(textWahl, &QPushButton::clicked, this, [this] { TextordnerWaehlenClick(); });
  connect(zielWahl, &QPushButton::clicked, this, [this] { ZielWaehlenClick(); });
  connect(NetzAktualisieren, &QPushButton::clicked, this, [this] { NetzAktualisierenClick(); });
  // Eine andere Quelle gewaehlt oder eine Adresse mit der Eingabetaste bestaetigt: ihre Module.
  connect(NetzQuelle, &QComboBox::activated, this, [this] { NetzQuelleGewaehlt(); });
  // Den Fokus hat das Kombinationsfeld selbst; es reicht Tasten an seine Zeile weiter.
  auto* taste = new Eingabetaste(this, [this] { NetzQuelleGewaehlt(); });
  NetzQuelle->installEventFilter(taste);
  NetzQuelle->lineEdit()->installEventFilter(taste);
  connect(NetzModule, &QTreeWidget::currentItemChanged, this, [this] {
    // Group rows and an emptied list yield no module, so neither of them switches the source to
    // the network.
    if (!NetzGewaehlt()) return;
    if (!QuelleNetz->isChecked()) QuelleNetz->setChecked(true);
    NetzInfoSetzen();
    VorschlagSetzen();
  });
  // toggled also fires when code calls setChecked. netzWechsel_ marks the switch made by
  // NetzabfrageVorbereiten, which is already starting a query of its own.
  connect(QuelleNetz, &QRadioButton::toggled, this, [this](bool an) {
    StartBtn->setText(an ? QStringLiteral("Holen und vorbereiten") : QStringLiteral("Vorbereiten"));
    // Beim ersten Wechsel zu "Aus dem Netz" die Quellen und ihre Module laden.
    if (an && !quellenGeladen_ && !netzWechsel_ && !abfrage_.Laeuft()) NetzQuellenLaden(false);
  });
  // textEdited reports only typing, not setText. The suggestions written by VorschlagSetzen
  // therefore do not mark the field as the user's own.
  connect(Titel, &QLineEdit::textEdited, this, [this] { titelEigen_ = true; });
  connect(Zielordner, &QLineEdit::textEdited, this, [this] { zielEigen_ = true; });
  for (QRadioButton* r : {QuelleSword, QuelleZefania, QuelleText, QuelleNetz})
    connect(r, &QRadioButton::toggled, this, [this](bool an) {
      if (an) VorschlagSetzen();
    });
  // Choosing a module in the list also selects its source, so the user need not click the radio
  // button first.
  connect(SwordModule, &QTreeWidget::currentItemChanged, this, [this] {
    if (!QuelleSword->isChecked()) QuelleSword->setChecked(true);
    VorschlagSetzen();
  });
  // textChanged, unlike textEdited, also fires when the selection button fills the field, so the
  // suggestion follows either way.
  connect(ZefaniaDatei, &QLineEdit::textChanged, this, [this] { VorschlagSetzen(); });
  connect(Textordner, &QLineEdit::textChanged, this, [this] { VorschlagSetzen(); });

  // Kleine Bildschirme (1366 x 768): nie hoeher als der freie Platz ohne Rahmen und Titelleiste,
  // sonst laegen die Knoepfe unten hinter dem Rand.
  const int frei = screen() ? screen()->availableGeometry().height() - 40 : 900;
  // With 740 pixels available, frei is 700 and the dialog opens 700 high. If the layout needs more
  // than that, its minimum height wins.
  resize(760, std::max(std::min(900, frei), minimumSizeHint().height()));
}

// Derives a name for the target folder and a title from the current source. Zefania files and text
// folders supply only a name, so the title is emptied and the placeholder shows. Without a
// selection both stay empty. Fields the user has edited are left alone.
void TBibVorbereiten::VorschlagSetzen() {
  namespace fs = std::filesystem;
  std::string name, titel;
  if (QuelleSword->isChecked()) {
    if (QTreeWidgetItem* e = SwordModule->currentItem()) {
      const SwordModul& m = module_[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())];
      name = m.Name;
      titel = m.Beschreibung;
    }
  } else if (QuelleNetz->isChecked()) {
    if (const NetzBibel* b = NetzGewaehlt()) {
      name = b->Name;
      titel = b->Beschreibung;
    }
  } else if (QuelleZefania->isChecked()) {
    name = fs::path(Getrimmt(ZefaniaDatei->text())).stem().string();
  } else {
    fs::path p(Getrimmt(Textordner->text()));
    // A path ending in a slash has an empty filename; for "/a/Luther/" the parent path "/a/Luther"
    // then gives "Luther".
    if (p.filename().empty()) p = p.parent_path();
    name = p.filename().string();
  }
  if (!titelEigen_) Titel->setText(Q(titel));
  if (!zielEigen_) Zielordner->setText(name.empty() ? QString() : Q(PfadVerbinden(arbeitsordner_, ZielordnerName(name))));
}

// While work is running, the inputs are off and the cancel button is on. SchliessenBtn is
// deliberately absent from the list and stays usable, since reject() stops the work itself.
void TBibVorbereiten::Sperren(bool laeuft) {
  for (QWidget* w : std::initializer_list<QWidget*>{QuelleSword, QuelleZefania, QuelleText, SwordModule,
                                                   ZefaniaDatei, Textordner, TextSprache, Titel, Zielordner,
                                                   MitApokryphen, StartBtn, QuelleNetz, NetzQuelle,
                                                   NetzAktualisieren, NetzModule})
    w->setEnabled(!laeuft);
  // These buttons are local variables in Aufbauen and are found by object name. The names must
  // match the ones given there, because the result is dereferenced directly.
  for (const char* n : {"ZefaniaWaehlen", "TextordnerWaehlen", "ZielWaehlen"})
    findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(!laeuft);
  AbbrechenBtn->setEnabled(laeuft);
}

void TBibVorbereiten::ZefaniaWaehlenClick() {
  DateiDialog d;
  d.Titel = "Zefania-XML-Datei wählen";
  d.Startordner = arbeitsordner_;
  d.Filter = {{"Zefania-XML-Dateien (*.xml)", "*.xml"}, {"Alle Dateien (*)", "*"}};
  // A cancelled selection returns no value and leaves both the field and the chosen source as they
  // were.
  if (const auto a = dialoge_.DateiOeffnen(d)) {
    ZefaniaDatei->setText(Q(a->Pfad));
    QuelleZefania->setChecked(true);
  }
}

void TBibVorbereiten::TextordnerWaehlenClick() {
  if (const auto o = dialoge_.OrdnerWaehlen("Textordner wählen", arbeitsordner_)) {
    Textordner->setText(Q(*o));
    QuelleText->setChecked(true);
  }
}

void TBibVorbereiten::ZielWaehlenClick() {
  // The selection starts at the target entered so far, or in the working folder if the field is
  // empty.
  const std::string jetzt = Getrimmt(Zielordner->text());
  if (const auto o = dialoge_.OrdnerWaehlen("Zielordner wählen", jetzt.empty() ? arbeitsordner_ : jetzt)) {
    Zielordner->setText(Q(*o));
    // setText does not emit textEdited, so the flag is set by hand; otherwise the next change of
    // source would overwrite the chosen folder.
    zielEigen_ = true;
  }
}

// Checks the input for the chosen source, fills the options and starts the run. Each missing entry
// ends in a message and a return before the report, the progress bar or the locks are touched.
void TBibVorbereiten::StartBtnClick() {
  if (lauf_.Laeuft()) return;
  VorbereitenOptionen o;
  if (QuelleNetz->isChecked()) {
    const NetzBibel* b = NetzGewaehlt();
    if (!b) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte ein Bibelmodul aus dem Netz auswählen.");
      return;
    }
    if (b->Gesperrt) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Das Modul „" + b->Name +
                                                 "“ ist gesperrt: es braucht einen Freischaltschlüssel des "
                                                 "Herausgebers und kann hier nicht geholt werden.");
      return;
    }
    // Consent is asked for after the module checks, so the question appears only when there is
    // something to fetch.
    if (!DrittanbieterFragen()) return;
    o.Art = QuellArt::Sword;
    o.Quelle = b->Name;
    // A network address in the options marks the module as one to be fetched first; SwordPfad
    // stays empty in this case.
    o.NetzQuelle = NetzAdresse();
  } else if (QuelleSword->isChecked()) {
    QTreeWidgetItem* e = SwordModule->currentItem();
    if (!e) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte ein SWORD-Modul auswählen.");
      return;
    }
    const SwordModul& m = module_[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())];
    o.Art = QuellArt::Sword;
    o.Quelle = m.Name;
    // Passes on the folder in which this module was found, so the reader need not search the usual
    // places.
    o.SwordPfad = m.Ordner;
  } else if (QuelleZefania->isChecked()) {
    o.Art = QuellArt::Zefania;
    o.Quelle = Getrimmt(ZefaniaDatei->text());
    if (o.Quelle.empty()) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte eine Zefania-XML-Datei wählen.");
      return;
    }
  } else {
    o.Art = QuellArt::Text;
    o.Quelle = Getrimmt(Textordner->text());
    // Only the text folder sets a language. For the other sources the option stays empty, which
    // keeps the language of the source.
    o.Sprache = S(TextSprache->currentData().toString());
    if (o.Quelle.empty()) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte einen Textordner wählen.");
      return;
    }
  }
  // An empty title is allowed and means that the source supplies it; an empty target is refused
  // just below.
  o.Titel = Getrimmt(Titel->text());
  o.Ziel = Getrimmt(Zielordner->text());
  if (o.Ziel.empty()) {
    dialoge_.Meldung(MeldungsArt::Warnung, "Bitte einen Zielordner angeben.");
    return;
  }
  // Ein relativer Zielordner gilt im Arbeitsordner.
  if (o.Ziel.front() != '/') o.Ziel = PfadVerbinden(arbeitsordner_, o.Ziel);
  o.MitApokryphen = MitApokryphen->isChecked();
  // Ersetzen becomes true only after the user has agreed, and only if the target already holds a
  // Bible text. Declining leaves everything unchanged.
  if (ZielZustandPruefen(o.Ziel) == ZielZustand::Bibeltext) {
    if (!dialoge_.Frage("Der Zielordner „" + o.Ziel + "“ enthält schon einen Bibeltext.\r"
                        "Soll er durch den neuen ersetzt werden?"))
      return;
    o.Ersetzen = true;
  }

  std::string fehler;
  Fortschritt->setValue(0);
  Bericht->setPlainText(o.NetzQuelle.empty() ? QStringLiteral("Der Bibeltext wird vorbereitet …")
                                             : Q("Das Modul „" + o.Quelle + "“ wird aus dem Netz geholt und vorbereitet …"));
  if (!lauf_.Starten(o, fehler)) {
    // Nothing has been locked yet at this point, so after a failed start it is enough to take back
    // the announcement.
    Bericht->clear();
    dialoge_.Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  // Keeps the resolved path for LaufFertig, because the input field may hold only a path relative
  // to the working folder.
  laufZiel_ = o.Ziel;
  Sperren(true);
}

// Only requests the stop. The controls are released by LaufFertig or NetzAbfrageFertig once the
// helper reports its end.
void TBibVorbereiten::AbbrechenBtnClick() {
  lauf_.Abbrechen();
  abfrage_.Abbrechen();
}

// The close button and Escape both lead here, so work in progress is stopped before the dialog
// closes.
void TBibVorbereiten::reject() {
  lauf_.Abbrechen();
  abfrage_.Abbrechen();
  QDialog::reject();
}

void TBibVorbereiten::LaufFertig(const Vorbereitungslauf::Ergebnis& e) {
  // Comes first so that the inputs are usable again whichever way the run ended, and before a
  // message window opens.
  Sperren(false);
  QStringList zeilen;
  for (const std::string& z : e.Bericht) zeilen << Q(z);
  if (e.Abgebrochen) {
    Fortschritt->setValue(0);
    Bericht->setPlainText(QStringLiteral("Abgebrochen."));
    dialoge_.Meldung(MeldungsArt::Information,
                     "Das Vorbereiten wurde abgebrochen.\rEs wurde kein Bibelverzeichnis geschrieben.");
    NetzInfoSetzen();
    return;
  }
  if (!e.Ok) {
    Fortschritt->setValue(0);
    // The lines reported up to the failure stay visible, with the error below them.
    zeilen << Q("Fehler: " + e.Fehler);
    Bericht->setPlainText(zeilen.join(QLatin1Char('\n')));
    dialoge_.Meldung(MeldungsArt::Warnung, Meldungszeilen(e.Fehler));
    return;
  }
  Fortschritt->setValue(100);
  if (QuelleNetz->isChecked())
    if (QTreeWidgetItem* e = NetzModule->currentItem(); e && NetzGewaehlt()) {
      // The list was locked during the run, so the current row is still the module that was
      // fetched. Its entry in netz_ and its visible status are updated without a new query.
      netz_[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())].Installiert = true;
      e->setText(2, QStringLiteral("installiert"));
      NetzInfoSetzen();
    }
  zeilen << Q("Bibelverzeichnis geschrieben: " + laufZiel_);
  Bericht->setPlainText(zeilen.join(QLatin1Char('\n')));
  // Eingelesen wird sofort und ganz (wie mit "Neuen Bibeltext einlesen").
  std::error_code f;
  // equivalent compares the actual directories, so a symbolic link or another spelling of the same
  // path is recognised. With the error code f, a path that cannot be examined gives false instead
  // of an exception.
  const bool inGebrauch = !BibeltextInGebrauch.empty() &&
                          std::filesystem::equivalent(BibeltextInGebrauch, laufZiel_, f);
  const std::string frage = inGebrauch ? "Der Bibeltext in Gebrauch wurde neu vorbereitet:\r" + laufZiel_ +
                                             "\rSoll er jetzt neu eingelesen werden?"
                                       : "Der Bibeltext wurde vorbereitet:\r" + laufZiel_ +
                                             "\rSoll er jetzt als Bibeltext eingelesen werden?";
  // The question is asked in any case, but the text is taken over only if the user agrees and the
  // Uebernehmen callback is set.
  if (dialoge_.Frage(frage) && Uebernehmen)
    Uebernehmen(laufZiel_);
}

// --- Aus dem Netz ------------------------------------------------------------------------------

bool TBibVorbereiten::DrittanbieterFragen() {
  // Once given, consent holds and the question is not repeated. On refusal the callers return
  // before starting a helper.
  if (DrittanbieterBestaetigt) return true;
  if (!dialoge_.Frage("Die Bibelmodule im Netz kommen von Dritten, nicht von Tessaril. Tessaril prüft "
                      "sie nicht; für Inhalt und Lizenz sind ihre Herausgeber verantwortlich.\r"
                      "Der Zugriff auf die Quellen kann im Netz beobachtet werden. Wo das gefährlich "
                      "ist, holen Sie bitte keine Module.\r"
                      "Sollen Module aus dem Netz geholt werden?"))
    return false;
  DrittanbieterBestaetigt = true;
  // Tells the owner of the dialog about the consent; the callback is optional.
  if (DrittanbieterGemerkt) DrittanbieterGemerkt();
  return true;
}

// The box is editable, and its index can still point to an entry while the user types something
// else. The stored address counts only if the text still equals that entry, for example "Name
// (Adresse)"; otherwise the trimmed text itself is taken as the address.
std::string TBibVorbereiten::NetzAdresse() const {
  const int i = NetzQuelle->currentIndex();
  if (i >= 0 && NetzQuelle->currentText() == NetzQuelle->itemText(i)) return S(NetzQuelle->itemData(i).toString());
  return Getrimmt(NetzQuelle->currentText());
}

// Returns null for group rows, which carry no index, and when nothing is selected. The pointer
// refers into netz_ and becomes invalid when NetzAbfrageFertig assigns a new list, so it should
// not be stored.
const NetzBibel* TBibVorbereiten::NetzGewaehlt() const {
  QTreeWidgetItem* e = NetzModule->currentItem();
  if (!e || !e->data(0, Qt::UserRole).isValid()) return nullptr;
  const int i = e->data(0, Qt::UserRole).toInt();
  return i >= 0 && i < static_cast<int>(netz_.size()) ? &netz_[static_cast<std::size_t>(i)] : nullptr;
}

void TBibVorbereiten::NetzAktualisierenClick() { NetzQuellenLaden(true); }

// Gemeinsamer Anfang jeder Netzabfrage: bestaetigt, "Aus dem Netz" gewaehlt, Adresse gemerkt.
bool TBibVorbereiten::NetzabfrageVorbereiten() {
  if (Laeuft() || !DrittanbieterFragen()) return false;
  if (!QuelleNetz->isChecked()) {
    // Keeps the toggled handler from loading the sources while this call is itself preparing a
    // query.
    netzWechsel_ = true;
    QuelleNetz->setChecked(true);
    netzWechsel_ = false;
  }
  // Remembered because NetzQuellenFuellen clears the box and afterwards has to restore the choice
  // or the typed address.
  gewuenscht_ = NetzAdresse();
  return true;
}

void TBibVorbereiten::NetzQuelleGewaehlt() {
  if (NetzabfrageVorbereiten()) NetzModuleLaden();
}

void TBibVorbereiten::NetzQuellenLaden(bool listeNeu) {
  if (!NetzabfrageVorbereiten()) return;
  std::vector<std::string> argumente = {"--quellen"};
  if (listeNeu) argumente.push_back("--aktualisieren");
  std::string fehler;
  // Set before the start, since NetzAbfrageFertig uses it to decide how the returned lines are to
  // be read.
  abfrageArt_ = Abfrage::Quellen;
  if (!abfrage_.Starten(argumente, fehler)) {
    dialoge_.Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  Bericht->setPlainText(QStringLiteral("Die Quellen werden geladen …"));
  // A range of 0 to 0 makes the bar show activity without a percentage. NetzAbfrageFertig restores
  // 0 to 100.
  Fortschritt->setRange(0, 0);
  Sperren(true);
}

void TBibVorbereiten::EigeneQuellenSetzen(std::vector<std::string> adressen) {
  eigene_ = std::move(adressen);
  // The list is ordered by last use, so cutting it at the end removes the addresses used longest
  // ago.
  if (eigene_.size() > kMaxEigeneQuellen) eigene_.resize(kMaxEigeneQuellen);
  gewuenscht_ = NetzAdresse();
  NetzQuellenFuellen();
}

void TBibVorbereiten::NetzQuellenFuellen() {
  NetzQuelle->clear();
  for (const auto& [name, adresse] : quellen_) NetzQuelle->addItem(Q(name + " (" + adresse + ")"), Q(adresse));
  // Looks for the address rather than the label, so an own address that is also among the
  // configured sources appears once.
  for (const std::string& a : eigene_)
    if (NetzQuelle->findData(Q(a)) < 0) NetzQuelle->addItem(Q(a), Q(a));
  // The wanted address has priority, then the first configured source, then no entry. A wanted
  // address missing from the list gives -1 and returns as plain text in the edit line.
  // setCurrentIndex does not emit activated, so refilling the box starts no query.
  const int i = !gewuenscht_.empty() ? NetzQuelle->findData(Q(gewuenscht_)) : quellen_.empty() ? -1 : 0;
  NetzQuelle->setCurrentIndex(i);
  if (i < 0) NetzQuelle->setEditText(Q(gewuenscht_));
}

void TBibVorbereiten::NetzModuleLaden() {
  const std::string adresse = NetzAdresse();
  if (adresse.empty()) {
    dialoge_.Meldung(MeldungsArt::Warnung, "Bitte eine Quelle wählen oder eine Adresse eingeben.");
    return;
  }
  std::string fehler;
  abfrageArt_ = Abfrage::Module;
  // Remembers which source was asked, so that NetzAbfrageFertig can add this address to the user's
  // own sources when it answers.
  modulQuelle_ = adresse;
  if (!abfrage_.Starten({"--quelle", adresse, "--liste", "--maschinell"}, fehler)) {
    dialoge_.Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  Bericht->setPlainText(Q("Die Modulliste von „" + adresse + "“ wird geladen …"));
  Fortschritt->setRange(0, 0);
  Sperren(true);
}

void TBibVorbereiten::NetzAbfrageFertig(const Holabfrage::Ergebnis& e) {
  Fortschritt->setRange(0, 100);
  Fortschritt->setValue(0);
  Sperren(false);
  // Reads and resets the kind in one step, before the calls to NetzModuleLaden below set it for
  // the next query.
  const Abfrage art = std::exchange(abfrageArt_, Abfrage::Keine);
  if (e.Abgebrochen) {
    Bericht->setPlainText(QStringLiteral("Abgebrochen."));
    return;
  }
  if (!e.Ok) {
    Bericht->setPlainText(Q("Fehler: " + e.Fehler));
    dialoge_.Meldung(MeldungsArt::Warnung, Meldungszeilen(e.Fehler));
    // Ohne die Liste der oeffentlichen Quellen gilt eine eingegebene Adresse trotzdem.
    if (art == Abfrage::Quellen && !NetzAdresse().empty()) NetzModuleLaden();
    return;
  }
  if (art == Abfrage::Quellen) {
    quellenGeladen_ = true;
    quellen_.clear();
    for (const std::string& z : e.Zeilen) {
      // A source line consists of a name, a tab and an address. Lines without a tab are skipped,
      // and the first tab separates the two parts.
      const std::size_t tab = z.find('\t');
      if (tab != std::string::npos) quellen_.emplace_back(z.substr(0, tab), z.substr(tab + 1));
    }
    // Ohne eingerichtete Quelle die zuletzt benutzte eigene.
    if (gewuenscht_.empty() && quellen_.empty() && !eigene_.empty()) gewuenscht_ = eigene_.front();
    NetzQuellenFuellen();
    // Die Liste der oeffentlichen Quellen kam nicht; die eingerichteten gelten weiter.
    if (!e.Warnung.empty()) dialoge_.Meldung(MeldungsArt::Warnung, Meldungszeilen(e.Warnung));
    if (NetzAdresse().empty()) {
      Bericht->setPlainText(QStringLiteral("Es ist keine Quelle eingerichtet. Bitte eine Adresse eingeben."));
      return;
    }
    // Second round: the sources are known, so the modules of the selected one are requested. This
    // handler then runs again with Abfrage::Module.
    NetzModuleLaden();
    return;
  }
  // Eine selbst eingegebene Quelle, die geantwortet hat, wird gemerkt (zuletzt benutzte zuerst).
  if (std::none_of(quellen_.begin(), quellen_.end(), [&](const auto& q) { return q.second == modulQuelle_; })) {
    // Determined before the list is rearranged. If the address was already in front, the order
    // stays the same and the callback is not needed.
    const bool schonVorn = !eigene_.empty() && eigene_.front() == modulQuelle_;
    // Erasing and inserting moves an address to the front without duplicates: with A and B stored,
    // using B gives B, A.
    std::erase(eigene_, modulQuelle_);
    eigene_.insert(eigene_.begin(), modulQuelle_);
    if (eigene_.size() > kMaxEigeneQuellen) eigene_.resize(kMaxEigeneQuellen);
    if (NetzQuelle->findData(Q(modulQuelle_)) < 0) {
      NetzQuelle->addItem(Q(modulQuelle_), Q(modulQuelle_));
      NetzQuelle->setCurrentIndex(NetzQuelle->count() - 1);
    }
    if (!schonVorn && EigeneQuellenGemerkt) EigeneQuellenGemerkt(eigene_);
  }
  netz_ = NetzBibelnLesen(e.Zeilen);
  NetzModule->clear();
  // A copy is grouped so that netz_ keeps the order to which the row indices refer.
  std::vector<NetzBibel> sortiert = netz_;
  QTreeWidgetItem* erste = nullptr;
  for (const auto& [sprache, bibeln] : NetzBibelnGruppieren(sortiert)) {
    auto* gruppe = new QTreeWidgetItem(NetzModule, {Q(sprache + " – " + std::to_string(bibeln.size()))});
    // Enabled but not selectable: the heading of a language can be folded but not chosen as a
    // module.
    gruppe->setFlags(Qt::ItemIsEnabled);
    gruppe->setFirstColumnSpanned(true);
    for (const NetzBibel& b : bibeln) {
      const auto it = std::find_if(netz_.begin(), netz_.end(), [&](const NetzBibel& n) { return n.Name == b.Name; });
      auto* e2 = new QTreeWidgetItem(gruppe, {Q(b.Name), Q(b.Beschreibung),
                                             b.Installiert ? QStringLiteral("installiert")
                                             : b.Gesperrt  ? QStringLiteral("gesperrt")
                                                           : QString()});
      // Stores the position in netz_, not the one in the group, because NetzGewaehlt looks the
      // module up there.
      e2->setData(0, Qt::UserRole, static_cast<int>(it - netz_.begin()));
      // Remembers the first module that is not locked, so the preselection is one StartBtnClick
      // will accept.
      if (!erste && !b.Gesperrt) erste = e2;
    }
    gruppe->setExpanded(true);
  }
  NetzModule->resizeColumnToContents(0);
  NetzModule->setColumnWidth(1, 420);
  Bericht->setPlainText(Q(std::to_string(netz_.size()) + (netz_.size() == 1 ? " Bibelmodul" : " Bibelmodule") +
                          " in der Quelle „" + NetzAdresse() + "“."));
  if (erste) NetzModule->setCurrentItem(erste);
  // Also needed without a preselection, for example when all modules are locked: no change of row
  // then refreshes the text.
  NetzInfoSetzen();
}

// Shows size, licence and status of the selected module, and clears the text if there is none. A
// missing licence is stated openly, whereas a missing version is simply left out.
void TBibVorbereiten::NetzInfoSetzen() {
  const NetzBibel* b = NetzGewaehlt();
  if (!b) {
    NetzInfo->setText(QString());
    return;
  }
  std::string t = b->Beschreibung + "\nGröße: " + GroesseAnzeigen(b->Groesse) +
                  "   Lizenz: " + (b->Lizenz.empty() ? "nicht angegeben" : b->Lizenz) +
                  (b->Version.empty() ? "" : "   Version: " + b->Version);
  if (b->Installiert) t += "\nSchon installiert; Holen ersetzt es durch die Fassung der Quelle.";
  if (b->Gesperrt) t += "\nGesperrt: braucht einen Freischaltschlüssel des Herausgebers.";
  NetzInfo->setText(Q(t));
}

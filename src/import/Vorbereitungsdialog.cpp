#include "import/Vorbereitungsdialog.h"

#include "app/Dialoge.h"
#include "app/Steuerelemente.h"
#include "text/Dateien.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace {

// Meldungen des Importers haben Zeilenenden "\n"; die Meldungsfenster trennen Zeilen mit "\r".
std::string Meldungszeilen(std::string s) {
  for (char& c : s)
    if (c == '\n') c = '\r';
  return s;
}

std::string Getrimmt(const QString& s) { return S(s.trimmed()); }

}  // namespace

TBibVorbereiten::TBibVorbereiten(QWidget* eltern, Dialoge& dialoge, std::string programm,
                                 std::string arbeitsordner, std::vector<SwordModul> module)
    : QDialog(eltern),
      dialoge_(dialoge),
      arbeitsordner_(std::move(arbeitsordner)),
      module_(std::move(module)),
      lauf_(std::move(programm)) {
  setObjectName(QStringLiteral("BibVorbereiten"));
  setWindowTitle(QStringLiteral("Bibeltext vorbereiten"));
  Aufbauen();
  lauf_.Fortschritt = [this](int p) { Fortschritt->setValue(p); };
  lauf_.Fertig = [this](const Vorbereitungslauf::Ergebnis& e) { LaufFertig(e); };
  VorschlagSetzen();
}

TBibVorbereiten::~TBibVorbereiten() {
  lauf_.Fertig = nullptr;  // der Lauf raeumt beim Abbau selbst auf, ohne Meldung
  lauf_.Fortschritt = nullptr;
}

void TBibVorbereiten::Aufbauen() {
  resize(760, 640);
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
  SwordModule->setMinimumHeight(150);
  for (std::size_t i = 0; i < module_.size(); ++i) {
    const SwordModul& m = module_[i];
    auto* e = new QTreeWidgetItem(SwordModule, {Q(m.Name), Q(SpracheAnzeigen(m.Sprache)), Q(m.Beschreibung)});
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
  q->addWidget(QuelleText, 4, 0);
  q->addWidget(Textordner, 4, 1);
  q->addWidget(textWahl, 4, 2);
  auto* gruppe = new QButtonGroup(this);
  for (QRadioButton* r : {QuelleSword, QuelleZefania, QuelleText}) gruppe->addButton(r);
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
    k->setAutoDefault(false);
    knoepfe->addWidget(k);
  }
  StartBtn->setDefault(true);
  haupt->addLayout(knoepfe);
  Sperren(false);

  connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
  connect(AbbrechenBtn, &QPushButton::clicked, this, [this] { AbbrechenBtnClick(); });
  connect(SchliessenBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(zefWahl, &QPushButton::clicked, this, [this] { ZefaniaWaehlenClick(); });
  connect(textWahl, &QPushButton::clicked, this, [this] { TextordnerWaehlenClick(); });
  connect(zielWahl, &QPushButton::clicked, this, [this] { ZielWaehlenClick(); });
  connect(Titel, &QLineEdit::textEdited, this, [this] { titelEigen_ = true; });
  connect(Zielordner, &QLineEdit::textEdited, this, [this] { zielEigen_ = true; });
  for (QRadioButton* r : {QuelleSword, QuelleZefania, QuelleText})
    connect(r, &QRadioButton::toggled, this, [this](bool an) {
      if (an) VorschlagSetzen();
    });
  connect(SwordModule, &QTreeWidget::currentItemChanged, this, [this] {
    if (!QuelleSword->isChecked()) QuelleSword->setChecked(true);
    VorschlagSetzen();
  });
  connect(ZefaniaDatei, &QLineEdit::textChanged, this, [this] { VorschlagSetzen(); });
  connect(Textordner, &QLineEdit::textChanged, this, [this] { VorschlagSetzen(); });
}

void TBibVorbereiten::VorschlagSetzen() {
  namespace fs = std::filesystem;
  std::string name, titel;
  if (QuelleSword->isChecked()) {
    if (QTreeWidgetItem* e = SwordModule->currentItem()) {
      const SwordModul& m = module_[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())];
      name = m.Name;
      titel = m.Beschreibung;
    }
  } else if (QuelleZefania->isChecked()) {
    name = fs::path(Getrimmt(ZefaniaDatei->text())).stem().string();
  } else {
    fs::path p(Getrimmt(Textordner->text()));
    if (p.filename().empty()) p = p.parent_path();
    name = p.filename().string();
  }
  if (!titelEigen_) Titel->setText(Q(titel));
  if (!zielEigen_) Zielordner->setText(name.empty() ? QString() : Q(PfadVerbinden(arbeitsordner_, ZielordnerName(name))));
}

void TBibVorbereiten::Sperren(bool laeuft) {
  for (QWidget* w : std::initializer_list<QWidget*>{QuelleSword, QuelleZefania, QuelleText, SwordModule,
                                                   ZefaniaDatei, Textordner, Titel, Zielordner,
                                                   MitApokryphen, StartBtn})
    w->setEnabled(!laeuft);
  for (const char* n : {"ZefaniaWaehlen", "TextordnerWaehlen", "ZielWaehlen"})
    findChild<QPushButton*>(QString::fromLatin1(n))->setEnabled(!laeuft);
  AbbrechenBtn->setEnabled(laeuft);
}

void TBibVorbereiten::ZefaniaWaehlenClick() {
  DateiDialog d;
  d.Titel = "Zefania-XML-Datei wählen";
  d.Startordner = arbeitsordner_;
  d.Filter = {{"Zefania-XML-Dateien (*.xml)", "*.xml"}, {"Alle Dateien (*)", "*"}};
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
  const std::string jetzt = Getrimmt(Zielordner->text());
  if (const auto o = dialoge_.OrdnerWaehlen("Zielordner wählen", jetzt.empty() ? arbeitsordner_ : jetzt)) {
    Zielordner->setText(Q(*o));
    zielEigen_ = true;
  }
}

void TBibVorbereiten::StartBtnClick() {
  if (lauf_.Laeuft()) return;
  VorbereitenOptionen o;
  if (QuelleSword->isChecked()) {
    QTreeWidgetItem* e = SwordModule->currentItem();
    if (!e) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte ein SWORD-Modul auswählen.");
      return;
    }
    const SwordModul& m = module_[static_cast<std::size_t>(e->data(0, Qt::UserRole).toInt())];
    o.Art = QuellArt::Sword;
    o.Quelle = m.Name;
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
    if (o.Quelle.empty()) {
      dialoge_.Meldung(MeldungsArt::Warnung, "Bitte einen Textordner wählen.");
      return;
    }
  }
  o.Titel = Getrimmt(Titel->text());
  o.Ziel = Getrimmt(Zielordner->text());
  if (o.Ziel.empty()) {
    dialoge_.Meldung(MeldungsArt::Warnung, "Bitte einen Zielordner angeben.");
    return;
  }
  // Ein relativer Zielordner gilt im Arbeitsordner.
  if (o.Ziel.front() != '/') o.Ziel = PfadVerbinden(arbeitsordner_, o.Ziel);
  o.MitApokryphen = MitApokryphen->isChecked();
  if (ZielZustandPruefen(o.Ziel) == ZielZustand::Bibeltext) {
    if (!dialoge_.Frage("Der Zielordner „" + o.Ziel + "“ enthält schon einen Bibeltext.\r"
                        "Soll er durch den neuen ersetzt werden?"))
      return;
    o.Ersetzen = true;
  }

  std::string fehler;
  Fortschritt->setValue(0);
  Bericht->setPlainText(QStringLiteral("Der Bibeltext wird vorbereitet …"));
  if (!lauf_.Starten(o, fehler)) {
    Bericht->clear();
    dialoge_.Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  laufZiel_ = o.Ziel;
  Sperren(true);
}

void TBibVorbereiten::AbbrechenBtnClick() { lauf_.Abbrechen(); }

void TBibVorbereiten::reject() {
  lauf_.Abbrechen();
  QDialog::reject();
}

void TBibVorbereiten::LaufFertig(const Vorbereitungslauf::Ergebnis& e) {
  Sperren(false);
  QStringList zeilen;
  for (const std::string& z : e.Bericht) zeilen << Q(z);
  if (e.Abgebrochen) {
    Fortschritt->setValue(0);
    Bericht->setPlainText(QStringLiteral("Abgebrochen."));
    dialoge_.Meldung(MeldungsArt::Information,
                     "Das Vorbereiten wurde abgebrochen.\rEs wurde kein Bibelverzeichnis geschrieben.");
    return;
  }
  if (!e.Ok) {
    Fortschritt->setValue(0);
    zeilen << Q("Fehler: " + e.Fehler);
    Bericht->setPlainText(zeilen.join(QLatin1Char('\n')));
    dialoge_.Meldung(MeldungsArt::Warnung, Meldungszeilen(e.Fehler));
    return;
  }
  Fortschritt->setValue(100);
  zeilen << Q("Bibelverzeichnis geschrieben: " + laufZiel_);
  Bericht->setPlainText(zeilen.join(QLatin1Char('\n')));
  if (dialoge_.Frage("Der Bibeltext wurde vorbereitet:\r" + laufZiel_ +
                     "\rSoll er als neuer Bibeltext eingelesen werden? Er wird beim nächsten Start "
                     "vollständig geladen.") &&
      Uebernehmen)
    Uebernehmen(laufZiel_);
}

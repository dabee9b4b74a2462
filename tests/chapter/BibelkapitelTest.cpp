// Fenstertests des Kapitelfensters: Oeffnen aus Ergebnisliste und Direkteinstieg, Bereichswahl,
// Editor mit seinen Zustaenden und Meldungen, Dateien, Rueckfrage am Programmende, Hervorhebung.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"
#include "chapter/Bibelkapitel.h"
#include "support/Fensterlauf.h"
#include "Kapitelkorpus.h"

#include <QApplication>
#include <QScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using L = std::vector<std::string>;

// Oeffnet das Kapitelfenster wie ein gewaehlter Fund (fuer einen beliebigen Lauf).
void FundOeffnen(Fensterlauf& l, int32_t v) {
  l.Z().Direkteinstieg = false;
  l.K()->BibelKapitelZeige(v);
}

class Lauf : public Fensterlauf {
 public:
  Lauf() {
    MitTestbibelStarten(TestbibelDateien(KapitelBuecher()), "Projekt-Verzeichnis=" + ordner.Pfad() + "\r\n");
    dialoge.Leeren();
  }
  TBibeltext* T() const { return Fenster().Bibeltext; }
  // Oeffnet das Fenster wie ein gewaehlter Fund.
  void Fund(int32_t v) {
    Z().Direkteinstieg = false;
    K()->BibelKapitelZeige(v);
  }
  L Memo() const { return T()->MemoZeilen(); }
  std::string Text(QWidget* w) const {
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
    if (auto* k = qobject_cast<QPushButton*>(w)) return S(k->text());
    return {};
  }
  // Waehlt Eintrag i einer Auswahlliste wie der Benutzer.
  static void Waehle(QComboBox* cb, int i) {
    cb->setCurrentIndex(i);
    Q_EMIT cb->activated(i);
  }
  // Neuer Kommentar auf Eintrag i von KommCBox mit dem Text und Verlassen des Memos.
  void NeuerKommentar(int i, const std::string& text) {
    Waehle(T()->KommCBox, i);
    T()->KommMemo->setPlainText(Q(text));
    T()->KommMemoExit();
  }
  void NeueUeberschrift(int i, const std::string& text) {
    Waehle(T()->UeCBox, i);
    T()->UeText->setText(Q(text));
    T()->UeTextExit();
  }
  size_t Zaehle(const std::string& zeile) const {
    const L m = Memo();
    return static_cast<size_t>(std::count(m.begin(), m.end(), zeile));
  }
};

TEST(Kapitelfenster, SteuerelementeUndBeschriftungen) {
  Lauf l;
  TBibeltext* t = l.T();
  const std::pair<const char*, const char*> texte[] = {
      {"Label5", "Textzusammenhang des Verses"}, {"BName", "Buch"}, {"Label6", "von"}, {"Label7", "bis"},
      {"Label8", "Kommentare und Überschriften"}, {"KUeEinf", "einfügen"}, {"KUeWeg", "weglassen"},
      {"HilfeText", "?"}, {"BibTextSchl", "schließen"}, {"BibTextSchl1", "schließen"},
      {"KomEinf", "Kommentar einfügen"}, {"SpKomm", "Kommentar speichern"}, {"EinlesKomm", "Kommentar einlesen"},
      {"DrVAnzeigen", "Druckversion anzeigen"}, {"DV1", "1"}, {"BlMinusBtn", "-"}, {"BlPlusBtn", "+"},
      {"DVL", "L"}, {"Label9", "Noch keine Druckversion"}, {"DAnz", "D"}, {"NeuProjDef", "Neues Projekt definieren"},
      {"SpDrV", "Speichern der Druckversion"}, {"SpUTF8", "Speichern als UTF8"}, {"SpANSI", "Speichern als ANSI"},
      {"SpHTML", "Speichern als HTML"}, {"DruckMemo", "drucken"}, {"BibeltextHilfe", "Hilfe"},
      {"Label3", "Vers, zu dem ein Kommentar erstellt werden soll."},
      {"Label4", "Vers, vor dem eine Überschrift erstellt werden soll."}, {"KUeUebernehmen", "Übernehmen"},
      {"KommLab1", "Bearbeitung der"}, {"KommLab", "Bearbeitung der Kommentare"}, {"KommLab2", "Bibelstelle"},
      {"BearbeitKomm", "Kommentare"}, {"BearbeitUe", "Überschriften"}, {"ErsterBtn", "Erster"},
      {"VorigerBtn", "<<"}, {"NaechsterBtn", ">>"}, {"LetzterBtn", "Letzter"}, {"AusblendenBtn", "ausblenden"},
      {"WegBtn", "weg"}, {"AktTLoeBtn", "Aktuellen Text löschen"}, {"AllesLoe", "Alles löschen"},
      {"KommAnz", "Kommentare anzeigen"}, {"UeAnz", "Überschriften anzeigen"}, {"HilfeKomm", "?"},
      {"HilfeBearb", "?"}, {"BibeltextEditHilfe", "Edit-Hilfe"}, {"Button1", "1"}, {"Button2", "2"},
      {"Button3", "3"}};
  for (const auto& [name, text] : texte) {
    QWidget* w = t->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(l.Text(w), text) << name;
  }
  for (const char* verborgen : {"DAnz", "KAnz", "Button1", "Button2", "Button3", "Image1", "UeText"})
    EXPECT_TRUE(t->findChild<QWidget*>(verborgen)->isHidden()) << verborgen;
  EXPECT_EQ(S(t->windowTitle()), "Bibeltext");
  EXPECT_EQ(S(t->KommGBox->title()), "Kommentar zum Bibeltext");
  EXPECT_EQ(t->Image1->size(), QSize(596, 662));
  EXPECT_EQ(t->Image1->geometry(), t->KommGBox->geometry());
  EXPECT_EQ(S(t->HUe->text()), "@");
  EXPECT_TRUE(t->TextmVNr->isChecked());
  EXPECT_FALSE(t->VAbs->isChecked());
  EXPECT_TRUE(t->KommEinfCBox->isChecked());
  EXPECT_FALSE(t->AutoUnterdrChB->isChecked());
  EXPECT_EQ(S(t->TextmVNr->text()), "Text mit Versnummern");
  EXPECT_EQ(S(t->VAbs->text()), "Verse als Absätze");
  EXPECT_EQ(S(t->KommEinfCBox->text()), "Kommentare und Überschriften sofort einfügen");
  EXPECT_EQ(S(t->AutoUnterdrChB->text()), "Automatisches Übernehmen unterdrücken");
  ASSERT_EQ(t->PageControl1->count(), 3);
  EXPECT_EQ(S(t->PageControl1->tabText(0)), "Bearbeiten");
  EXPECT_EQ(S(t->PageControl1->tabText(1)), "Speichern");
  EXPECT_EQ(S(t->PageControl1->tabText(2)), "Drucken");
  EXPECT_EQ(t->PageControl1->currentIndex(), 1);
  EXPECT_EQ(t->BibKapMemo->palette().color(QPalette::Base), QColor(166, 202, 240));
  EXPECT_EQ(t->BibKapMemo->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(t->AktNr, -1);

  // Hilfeknoepfe: ihre Themen.
  const std::pair<const char*, const char*> hilfe[] = {{"HilfeText", "BibelkapitelHilfeText"},
                                                       {"BibeltextHilfe", "BibelkapitelHilfe"},
                                                       {"HilfeKomm", "BibelkapitelHilfeKomm"},
                                                       {"HilfeBearb", "BibelkapitelHilfeBearb"},
                                                       {"BibeltextEditHilfe", "BibelkapitelEditHilfe"}};
  for (const auto& [name, thema] : hilfe) {
    t->findChild<QPushButton*>(name)->click();
    EXPECT_EQ(l.Z().HilfeThema, thema) << name;
  }
}

TEST(Kapitelfenster, AusDerErgebnislisteUndZurueck) {
  Lauf l;
  l.K()->WortfeldSetzen({"Wort"});
  l.Klick("NeuBibelstellenSuch");
  // Ein Fund in Kapitel 5, Vers 7.
  const int32_t v = KapitelVers(1, 5, 7);
  int zeile = -1;
  const L& ergebnis = l.K()->SuchErgeb->Eintraege();
  for (size_t i = 0; i < ergebnis.size(); ++i)
    if (ergebnis[i].find(" 5,7 ") != std::string::npos) zeile = static_cast<int>(i);
  ASSERT_GE(zeile, 0);
  l.K()->SuchErgeb->setFocus();
  l.K()->SuchErgeb->SetzeItemIndex(zeile + 1);
  TBibeltext* t = l.T();
  EXPECT_EQ(l.Z().BibKapVers, v);
  EXPECT_TRUE(t->isVisible());
  // Der Fokus bleibt in der Ergebnisliste; das Fenster hat dennoch neu aufgebaut.
  EXPECT_NE(QApplication::activeWindow(), t);
  EXPECT_EQ(S(t->Label1->text()), "Genesis 5, 7");
  EXPECT_EQ(S(t->Label2->text()), TestVerstext(5, 7));
  EXPECT_EQ(S(t->BName->text()), "Genesis");
  EXPECT_EQ(t->KapvonCB->count(), 5);
  EXPECT_EQ(S(t->KapvonCB->currentText()), "5");
  EXPECT_EQ(t->VersvonCB->count(), 7);
  EXPECT_EQ(S(t->VersvonCB->currentText()), "1");
  EXPECT_EQ(S(t->KapbisCB->itemText(0)), "5");
  EXPECT_EQ(S(t->VersbisCB->itemText(0)), "7");
  EXPECT_EQ(S(t->VersbisCB->currentText()), "20");
  EXPECT_EQ(S(t->HUe->text()), "Hier können Sie eine Hauptüberschrift eingeben");
  EXPECT_EQ(t->KommCBox->count(), 20);
  EXPECT_EQ(t->KommCBox->currentIndex(), -1);
  const L memo = l.Memo();
  ASSERT_EQ(memo.size(), 3u);
  EXPECT_EQ(memo[0], "Genesis 5,1   bis   Genesis 5,20");
  EXPECT_EQ(memo[2].substr(0, 6 + TestVerstext(5, 1).size()), "(5,1) " + TestVerstext(5, 1));
  EXPECT_EQ(t->Zeilen, memo);
  EXPECT_EQ(t->Formate, (L{kCodeSUe, kCodeSUe, kCodeBib}));
  EXPECT_FALSE(t->DruckversionVorhanden);

  // Das Wortfeld ist hervorgehoben, als ganzes Wort wie bei der Suche; der Text bleibt.
  const QTextBlock blk = t->BibKapMemo->document()->findBlockByNumber(2);
  const QList<QTextLayout::FormatRange> formate = blk.layout()->formats();
  ASSERT_FALSE(formate.isEmpty());
  EXPECT_EQ(blk.text().mid(formate[0].start, formate[0].length), QStringLiteral("Wort"));
  // Auch hinter Umlauten und Zeichen ausserhalb der Grundebene an der richtigen Stelle.
  l.K()->WortfeldSetzen({"Wort", "Ärger"});
  l.NeuerKommentar(0, "Größe \U0001D11E über Ärger, Wort");
  const QTextBlock komm = t->BibKapMemo->document()->findBlockByNumber(4);
  ASSERT_EQ(S(komm.text()), "Größe \U0001D11E über Ärger, Wort");
  QStringList markiert;
  for (const QTextLayout::FormatRange& f : komm.layout()->formats()) markiert << komm.text().mid(f.start, f.length);
  EXPECT_EQ(markiert, (QStringList{QStringLiteral("Ärger"), QStringLiteral("Wort")}));
  t->Ansicht.Anm.AlleLoeschen(Anmerkungsart::Kommentar);

  // Bereich: bis Kapitel 6, dann nur Verse von 5,3 an.
  l.Waehle(t->KapbisCB, 1);
  EXPECT_EQ(t->VersbisCB->count(), 8);
  EXPECT_EQ(S(t->VersbisCB->currentText()), "8");
  l.Waehle(t->VersvonCB, 2);
  EXPECT_EQ(l.Memo()[0], "Genesis 5,3   bis   Genesis 6,8");
  EXPECT_EQ(t->KommCBox->count(), 18 + 8);
  // Eine neue Aktivierung behaelt den Bereich.
  t->Aktivieren();
  EXPECT_EQ(l.Memo()[0], "Genesis 5,3   bis   Genesis 6,8");

  // Ohne Versnummern, Verse als Absaetze.
  t->TextmVNr->setChecked(false);
  t->VAbs->setChecked(true);
  EXPECT_EQ(l.Memo().size(), 2u + 26u);
  EXPECT_EQ(l.Memo()[2], TestVerstext(5, 3) + " ");

  // Die Eingabetaste fuegt im Kapiteltext keinen Zeilenumbruch ein.
  t->BibKapMemo->setFocus();
  QTest::keyClick(t->BibKapMemo, Qt::Key_Return);
  EXPECT_EQ(l.Memo().size(), 2u + 26u);

  // "schließen" verbirgt das Fenster.
  t->BibTextSchl1->click();
  EXPECT_FALSE(t->isVisible());
}

TEST(Kapitelfenster, PfeiltastenInDerErgebnislisteFolgen) {
  Lauf l;
  l.K()->WortfeldSetzen({"Wort"});
  l.Klick("NeuBibelstellenSuch");
  l.K()->show();
  l.K()->activateWindow();
  QApplication::processEvents();
  Listenfeld* liste = l.K()->SuchErgeb;
  liste->setFocus();
  liste->SetzeItemIndex(0);
  QApplication::processEvents();
  const std::string erst = S(l.T()->Label1->text());
  EXPECT_EQ(erst, "Genesis 1, 2");
  // Kopf- und Anzeigezeile je Fund: zweimal abwaerts ist der naechste Fund.
  QTest::keyClick(liste, Qt::Key_Down);
  QTest::keyClick(liste, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(S(l.T()->Label1->text()), "Genesis 1, 3");
  EXPECT_TRUE(l.T()->isVisible());
  // Aktiviert die Plattform das Kapitelfenster doch, gibt es Aktivierung und Fokus gleich zurueck.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == liste; }, 2000))
      << S(QApplication::focusWidget()->objectName()) << " in " << S(QApplication::focusWidget()->window()->objectName());
}

// Der gefundene Vers ist markiert und sichtbar, auch am Ende eines langen Kapitels und beim
// Weitergehen durch die Ergebnisliste; der Direkteinstieg markiert nichts.
TEST(Kapitelfenster, FundversMarkiertUndSichtbar) {
  Lauf l;
  TBibeltext* t = l.T();
  auto markiert = [&] { return S(t->Fundverstext()); };
  // Der Anfang des Verses ist im sichtbaren Teil, sein Grund hell, die Woerter darin hervorgehoben.
  auto sichtbar = [&] {
    const QTextCursor c = t->BibKapMemo->textCursor();
    const QTextBlock blk = c.block();
    bool grund = false;
    for (const QTextLayout::FormatRange& f : blk.layout()->formats())
      grund = grund || (f.start <= c.positionInBlock() && f.start + f.length > c.positionInBlock() &&
                        f.format.background().color() == QColor(236, 244, 255));
    return grund && t->BibKapMemo->viewport()->rect().contains(t->BibKapMemo->cursorRect(c));
  };
  const struct {
    int kapitel, vers;
    bool absaetze;
  } faelle[] = {{5, 20, false}, {5, 12, false}, {5, 1, false}, {5, 19, true}, {4, 3, true}};
  for (const auto& f : faelle) {
    const QSignalBlocker sperre(t->VAbs);
    t->VAbs->setChecked(f.absaetze);
    l.Fund(KapitelVers(1, f.kapitel, f.vers));
    QApplication::processEvents();
    const std::string nummer = f.vers == 1 ? std::to_string(f.kapitel) + ",1" : std::to_string(f.vers);
    EXPECT_EQ(markiert(), "(" + nummer + ") " + TestVerstext(f.kapitel, f.vers)) << f.kapitel << "," << f.vers;
    EXPECT_TRUE(sichtbar()) << f.kapitel << "," << f.vers;
  }
  // Ein langer Kommentar vor dem letzten Vers von Kapitel 5 schiebt ihn weit nach unten: das Memo
  // rollt zu ihm. Ohne Versnummern ist der Vers allein markiert.
  l.Fund(KapitelVers(1, 5, 20));
  t->TextmVNr->setChecked(false);
  std::string lang;
  for (int i = 0; i < 80; ++i) lang += "Absatz " + std::to_string(i) + "@\n";
  l.NeuerKommentar(18, lang);
  l.Fund(KapitelVers(1, 5, 20));
  QApplication::processEvents();
  EXPECT_EQ(markiert(), TestVerstext(5, 20));
  EXPECT_TRUE(sichtbar());
  EXPECT_GT(t->BibKapMemo->verticalScrollBar()->value(), 0);

  l.K()->BuchDE->setCurrentIndex(1);
  Q_EMIT l.K()->BuchDE->activated(1);
  l.Klick("SprungBT");
  t->Aktivieren();
  EXPECT_EQ(markiert(), "");
}

// Strg+Pfeil und Bild-Tasten gehen von Fund zu Fund, auch ueber Verse mit mehreren
// Anzeigezeilen (Vers 1 hat zwei); das Kapitelfenster folgt.
TEST(Kapitelfenster, VonFundZuFund) {
  Lauf l;
  l.K()->WortfeldSetzen({"Vers"});
  l.Klick("NeuBibelstellenSuch");
  Listenfeld* liste = l.K()->SuchErgeb;
  liste->setFocus();
  liste->SetzeItemIndex(0);
  ASSERT_EQ(l.Z().BibKapVers, KapitelVers(1, 1, 1));
  const struct {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalter;
    int zeile;
    int32_t vers;
  } schritte[] = {
      {Qt::Key_Down, Qt::ControlModifier, 3, KapitelVers(1, 1, 2)},
      {Qt::Key_PageDown, Qt::NoModifier, 5, KapitelVers(1, 1, 3)},
      {Qt::Key_PageDown, Qt::NoModifier, 7, KapitelVers(1, 2, 1)},
      {Qt::Key_Down, Qt::NoModifier, 8, KapitelVers(1, 2, 1)},  // eine Zeile, derselbe Vers
      {Qt::Key_Up, Qt::ControlModifier, 7, KapitelVers(1, 2, 1)},  // von der Anzeigezeile zur eigenen Kopfzeile
      {Qt::Key_PageUp, Qt::NoModifier, 5, KapitelVers(1, 1, 3)},
      {Qt::Key_Up, Qt::ControlModifier, 3, KapitelVers(1, 1, 2)},
  };
  for (const auto& s : schritte) {
    QTest::keyClick(liste, s.taste, s.umschalter);
    EXPECT_EQ(liste->ItemIndex(), s.zeile) << s.zeile;
    EXPECT_EQ(l.Z().BibKapVers, s.vers) << s.zeile;
  }
  // Am Ende bleibt die Auswahl beim letzten Fund.
  const int letzte = liste->Anzahl() - 2;  // Kopfzeile von Exodus 2,5 (eine Anzeigezeile)
  liste->SetzeItemIndex(letzte);
  QTest::keyClick(liste, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(liste->ItemIndex(), letzte);
  EXPECT_EQ(l.Z().BibKapVers, KapitelVers(2, 2, 5));
}

// Auf einem kleinen Bildschirm (Fenster niedriger als sein Entwurf) rollt die Flaeche des
// Hauptfensters mit: Strg+Pfeil bis zum letzten Fund laesst jede gewaehlte Zeile sichtbar.
TEST(Kapitelfenster, FundBleibtAufKleinemBildschirmSichtbar) {
  Lauf l;
  TKonkordanz* k = l.K();
  k->show();
  k->resize(1300, 560);
  QApplication::processEvents();
  k->WortfeldSetzen({"Vers"});
  l.Klick("NeuBibelstellenSuch");
  Listenfeld* liste = k->SuchErgeb;
  auto* rolle = k->findChild<QScrollArea*>(QStringLiteral("Rollflaeche"));
  ASSERT_NE(rolle, nullptr);
  ASSERT_GT(rolle->verticalScrollBar()->maximum(), 0);
  liste->setFocus();
  liste->SetzeItemIndex(0);
  auto sichtbar = [&] {
    const QRect zeile = liste->visualRect(liste->model()->index(liste->ItemIndex(), 0));
    const QRect flaeche = rolle->viewport()->rect();
    return flaeche.contains(liste->viewport()->mapTo(rolle->viewport(), zeile.topLeft())) &&
           flaeche.contains(liste->viewport()->mapTo(rolle->viewport(), zeile.bottomLeft()));
  };
  int vorher = -1;
  for (int i = 0; i < 200 && liste->ItemIndex() != vorher; ++i) {
    vorher = liste->ItemIndex();
    QTest::keyClick(liste, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(sichtbar()) << "Zeile " << liste->ItemIndex();
  }
  EXPECT_GT(rolle->verticalScrollBar()->value(), 0);
}

TEST(Kapitelfenster, Direkteinstieg) {
  Lauf l;
  l.K()->BuchDE->setCurrentIndex(1);
  Q_EMIT l.K()->BuchDE->activated(1);
  l.K()->KapDE->setCurrentIndex(1);
  Q_EMIT l.K()->KapDE->activated(1);
  l.Klick("SprungBT");
  TBibeltext* t = l.T();
  t->Aktivieren();
  EXPECT_EQ(S(t->Label1->text()), "Erster Vers ist Exodus 2, 1");
  EXPECT_EQ(t->KapvonCB->count(), 2);
  EXPECT_EQ(t->KapbisCB->count(), 2);
  EXPECT_EQ(t->VersvonCB->count(), 5);
  EXPECT_EQ(S(t->VersbisCB->currentText()), "5");
  // Anfang hinter dem Ende: kein Vers.
  l.Waehle(t->KapbisCB, 0);
  EXPECT_EQ(l.Memo(), (L{"Exodus 2,1   bis   Exodus 1,2", "   "}));
  EXPECT_EQ(t->KommCBox->count(), 0);
}

TEST(Kapitelfenster, KommentarAnlegenUndUebernehmen) {
  Lauf l;
  l.Fund(KapitelVers(1, 4, 2));
  TBibeltext* t = l.T();
  // Ohne gewaehlten Vers wird nichts gespeichert.
  t->KommMemo->setPlainText("frei");
  t->KommMemoExit();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 0);

  l.NeuerKommentar(2, "Zeile eins\nZeile zwei");
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 1);
  EXPECT_EQ(t->Ansicht.Anm.KommVers[0], KapitelVers(1, 4, 3));
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"Zeile eins", "Zeile zwei"}));
  EXPECT_TRUE(t->KommMemo->isHidden());
  EXPECT_TRUE(t->KommMemo->toPlainText().isEmpty());
  EXPECT_TRUE(t->NeuGespeichert);
  const L memo = l.Memo();
  ASSERT_EQ(memo.size(), 7u);
  EXPECT_EQ(memo[3], "Kommentar");
  EXPECT_EQ(memo[4], "Zeile eins Zeile zwei");
  EXPECT_EQ(memo[5], " ");
  // Ein zweites Verlassen legt nichts mehr an.
  t->KommMemo->show();
  t->KommMemo->setPlainText("noch");
  t->KommMemoExit();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 1);

  // Automatisches Übernehmen unterdrückt: Verlassen speichert nicht, "Übernehmen" schon und
  // laesst Text und Vers stehen; ein zweites "Übernehmen" legt einen zweiten Kommentar an.
  t->AutoUnterdrChB->setChecked(true);
  l.NeuerKommentar(0, "Halt");
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 1);
  t->KUeUebernehmen->click();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 2);
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "Halt");
  EXPECT_EQ(t->KommCBox->currentIndex(), 0);
  t->KUeUebernehmen->click();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 3);
  EXPECT_EQ(t->Ansicht.Anm.KommVers[2], KapitelVers(1, 4, 1));
  // Ohne "sofort einfügen" kommt der Kommentar erst mit "einfügen" in den Text.
  t->AutoUnterdrChB->setChecked(false);
  t->KommEinfCBox->setChecked(false);
  EXPECT_EQ(l.Zaehle("Kommentar"), 0u);
  l.NeueUeberschrift(1, "  ");  // nur Leerzeichen: keine Ueberschrift
  EXPECT_EQ(t->Ansicht.Anm.NBibUe, 0);
  l.NeueUeberschrift(1, "Abschnitt");
  EXPECT_EQ(t->Ansicht.Anm.NBibUe, 1);
  EXPECT_TRUE(t->UeText->isHidden());
  EXPECT_EQ(l.Zaehle("Abschnitt"), 0u);
  t->KUeEinf->click();
  EXPECT_EQ(l.Zaehle("Abschnitt"), 1u);
  EXPECT_EQ(l.Zaehle("Kommentar"), 2u);  // der hintere Kommentar auf 4,1 gilt; einer auf 4,3
  t->KUeWeg->click();
  EXPECT_EQ(l.Zaehle("Kommentar"), 0u);
}

TEST(Kapitelfenster, BearbeitenBlaetternAusblendenLoeschen) {
  Lauf l;
  l.Fund(KapitelVers(1, 5, 1));
  TBibeltext* t = l.T();
  // Ohne Anmerkungen: Meldungen.
  t->BearbeitKomm->click();
  EXPECT_FALSE(t->KommMemo->isHidden());
  t->VorigerBtn->click();
  t->NaechsterBtn->click();
  t->BearbeitUe->click();
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es sind keine Kommentare vorhanden.", "Es ist kein Kommentar vorhanden.",
                                  "Es sind keine Kommentare vorhanden.", "Es ist kein Kommentar vorhanden.",
                                  "Es sind keine Kommentare vorhanden.", "Es sind keine Überschriften vorhanden."}));
  EXPECT_FALSE(t->UeText->isHidden());
  l.dialoge.Leeren();
  for (QPushButton* k : {t->ErsterBtn, t->VorigerBtn, t->NaechsterBtn, t->LetzterBtn}) k->click();
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es sind keine Überschriften vorhanden.", "Es ist keine Überschrift vorhanden.",
                                  "Es sind keine Überschriften vorhanden.", "Es sind keine Überschriften vorhanden.",
                                  "Es sind keine Überschriften vorhanden.", "Es sind keine Überschriften vorhanden.",
                                  "Es sind keine Überschriften vorhanden."}));
  l.dialoge.Leeren();

  l.NeuerKommentar(0, "eins");
  l.NeuerKommentar(1, "zwei a\nzwei b\nzwei c");
  l.NeuerKommentar(2, "drei");
  t->BearbeitKomm->click();
  EXPECT_EQ(S(t->BearbeitKomm->text()), "fertig");
  EXPECT_FALSE(t->BearbeitUe->isEnabled());
  EXPECT_EQ(S(t->KommLab1->text()), "Abschluss mit");
  EXPECT_EQ(S(t->AllesLoe->text()), "Alle Kommentare löschen");
  EXPECT_EQ(S(t->AktTLoeBtn->text()), "Aktuellen Kommentar löschen");
  EXPECT_FALSE(t->KommCBox->isEnabled());
  EXPECT_FALSE(t->HUe->isEnabled());
  EXPECT_EQ(t->Label3->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  EXPECT_EQ(S(t->KommLab->text()), "Bearbeitung des Kommentars Nummer 1 von 3:");
  EXPECT_EQ(S(t->KommLab2->text()), "Bezug zu Genesis 5,1");
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "eins");
  // "<<" am ersten: Meldung, dann wieder der erste.
  t->VorigerBtn->click();
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es sind keine vorangehenden Kommentare vorhanden."}));
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "eins");
  t->NaechsterBtn->click();
  EXPECT_EQ(S(t->KommLab->text()), "Bearbeitung des Kommentars Nummer 2 von 3:");
  EXPECT_EQ(t->KommCBox->currentIndex(), 1);
  // Ein Wechsel in ein anderes Fenster und zurueck verliert die Aenderung nicht.
  t->KommMemo->setPlainText("zwei neu");
  t->Aktivieren();
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 1), (L{"zwei neu"}));
  EXPECT_TRUE(t->KommMemo->toPlainText().isEmpty());
  EXPECT_FALSE(t->BestehendBearbeiten);
  t->KommMemoExit();
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 1), (L{"zwei neu"}));
  t->ErsterBtn->click();
  t->NaechsterBtn->click();
  t->KommMemo->setPlainText("zwei a\nzwei b\nzwei c");
  t->KommMemoExit();
  t->VorigerBtn->click();
  t->NaechsterBtn->click();
  // Kommentar 2 von drei auf eine Zeile: Kommentar 3 rueckt um zwei Zeilen vor.
  t->KommMemo->setPlainText("kurz");
  t->KommMemoExit();
  EXPECT_EQ(t->Ansicht.Anm.KommStart, (std::vector<int32_t>{0, 8, 16}));
  EXPECT_EQ(KomDateiZeilen(t->Ansicht.Anm)[10], "8");
  // "weg" stellt den gezeigten Text wieder her.
  t->KommMemo->setPlainText("verworfen");
  t->WegBtn->click();
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 1), (L{"zwei a", "zwei b", "zwei c"}));
  t->LetzterBtn->click();
  t->NaechsterBtn->click();
  EXPECT_EQ(l.dialoge.LetzterText(), "Es sind keine nachfolgenden Kommentare vorhanden.");
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "drei");

  // ausblenden und einblenden; die Auswahlliste zeigt weiter den Vers des Kommentars.
  EXPECT_EQ(l.Zaehle("drei"), 1u);
  t->AusblendenBtn->click();
  EXPECT_EQ(S(t->AusblendenBtn->text()), "einblenden");
  EXPECT_EQ(l.Zaehle("drei"), 0u);
  EXPECT_EQ(t->KommCBox->currentIndex(), 2);
  t->AusblendenBtn->click();
  EXPECT_EQ(S(t->AusblendenBtn->text()), "ausblenden");
  EXPECT_EQ(l.Zaehle("drei"), 1u);
  EXPECT_EQ(t->KommCBox->currentIndex(), 2);

  // Aktuellen loeschen: danach der erste.
  t->AktTLoeBtn->click();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 2);
  EXPECT_EQ(t->AktNr, 0);
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "eins");
  // Alle loeschen: erst abgelehnt, dann bestaetigt.
  l.dialoge.Leeren();
  t->AllesLoe->click();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 2);
  l.dialoge.Antworten = {true};
  t->AllesLoe->click();
  EXPECT_EQ(l.dialoge.Texte(), (L{"?Sollen alle Kommentare gelöscht werden?", "?Sollen alle Kommentare gelöscht werden?"}));
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 0);
  EXPECT_EQ(l.Zaehle("Kommentar"), 0u);
  // "fertig" beendet die Bearbeitung auch ohne Kommentare.
  t->BearbeitKomm->click();
  EXPECT_EQ(S(t->BearbeitKomm->text()), "Kommentare");
  EXPECT_EQ(S(t->KommLab1->text()), "Bearbeitung der");
  EXPECT_FALSE(t->ErsterBtn->isEnabled());

  // Die einzige Ueberschrift loeschen: zurueck in den Zustand Einfuegen.
  l.NeueUeberschrift(3, "Titel");
  t->BearbeitUe->click();
  EXPECT_EQ(S(t->BearbeitUe->text()), "fertig");
  EXPECT_EQ(S(t->UeText->text()), "Titel");
  EXPECT_EQ(S(t->KommLab->text()), "Bearbeitung der Überschrift Nummer 1 von 1:");
  t->UeText->setText("Neuer Titel");
  t->UeTextExit();
  EXPECT_EQ(l.Zaehle("Neuer Titel"), 1u);
  t->AktTLoeBtn->click();
  EXPECT_EQ(t->Ansicht.Anm.NBibUe, 0);
  EXPECT_EQ(S(t->BearbeitUe->text()), "Überschriften");
  EXPECT_EQ(S(t->AktTLoeBtn->text()), "Aktuellen Text löschen");
  EXPECT_TRUE(t->HUe->isEnabled());
  EXPECT_EQ(l.Zaehle("Neuer Titel"), 0u);

  // Eine Ueberschrift ersetzen, die es nicht mehr gibt.
  l.dialoge.Leeren();
  t->UeText->show();
  t->BestehendBearbeiten = true;
  t->AktNr = 4;
  t->UeTextExit();
  EXPECT_EQ(l.dialoge.Texte(), (L{"Fehler bei der Bearbeitung der Überschriften\rDie zu bearbeitende Überschrift "
                                  "existiert nicht.\rEs gibt NBibUe=0 Überschriften.\rAngefragt wird Überschrift "
                                  "Nummer 5"}));
}

TEST(Kapitelfenster, HauptueberschriftDateienUndProgrammende) {
  auto lauf = std::make_unique<Lauf>();
  Lauf& l = *lauf;
  l.Fund(KapitelVers(1, 1, 1));
  TBibeltext* t = l.T();
  t->HUe->setText("Schöpfung");
  Q_EMIT t->HUe->textEdited(t->HUe->text());
  t->HUeExit();
  EXPECT_EQ(l.Memo()[0], "Schöpfung");
  EXPECT_EQ(t->Formate[0], kCodeHUe);
  l.NeuerKommentar(0, "Am\u00a0Anfang");  // das geschuetzte Leerzeichen bleibt
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"Am\u00a0Anfang"}));
  l.NeueUeberschrift(1, "Licht");
  EXPECT_TRUE(t->AnmerkungenGeaendert());

  const std::string p = l.Z().Projektordner();
  std::filesystem::create_directories(p);
  l.dialoge.Dateien = {DateiAuswahl{p + "/gen", 1}, DateiAuswahl{p + "/gen.ueb", 1}, DateiAuswahl{p + "/gen.hue", 1}};
  t->SpKomm->click();
  EXPECT_FALSE(t->AnmerkungenGeaendert());
  EXPECT_EQ(Lesen(p + "/gen.hue"), "Schöpfung\r\n");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Startordner, p);

  // Listen der Modelle.
  l.dialoge.Leeren();
  t->KommAnz->click();
  t->UeAnz->click();
  ASSERT_EQ(l.dialoge.Texte().size(), 2u);
  EXPECT_EQ(l.dialoge.Texte()[0].substr(0, 50), "Angezeigter Kommentar: -1\rAnzahl der Kommentare: 1");
  EXPECT_EQ(l.dialoge.Texte()[1].substr(0, 24), "Angezeigte Überschrift:");

  // Geaendert und Einlesen: erst die Rueckfrage (Nein), dann die drei Dateien.
  l.NeuerKommentar(2, "verworfen");
  l.dialoge.Leeren();
  l.dialoge.Dateien = {DateiAuswahl{p + "/gen.kom", 1}, DateiAuswahl{p + "/gen.ueb", 2},
                       DateiAuswahl{p + "/gen.hue", 3}};
  t->EinlesKomm->click();
  ASSERT_FALSE(l.dialoge.Meldungen.empty());
  EXPECT_EQ(l.dialoge.Meldungen[0].Text, "?Die Kommentare und Überschriften wurden seit dem letzten Speichern "
                                         "geändert.\rSollen sie vor dem Einlesen gespeichert werden?");
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 1);
  EXPECT_EQ(l.Zaehle("verworfen"), 0u);
  EXPECT_EQ(l.Zaehle("Licht"), 1u);
  EXPECT_FALSE(t->AnmerkungenGeaendert());

  // Eine fehlerhafte Datei: Meldung, die Datensaetze davor bleiben.
  ZeilenSchreiben(p + "/kaputt.kom", {"8", "0", "aktiv", "0", "Genesis", "1", "1", "1", "Verstext", "gut", "3", "1", "x", "y"});
  l.dialoge.Leeren();
  l.dialoge.Dateien = {DateiAuswahl{p + "/kaputt.kom", 1}};
  t->EinlesKomm->click();
  EXPECT_EQ(l.dialoge.Texte()[0],
            "Fehler beim Einlesen von " + p + "/kaputt.kom\rOffenbar keine korrekte Syntax für Kommentardateien.");
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 1);
  EXPECT_EQ(l.Zaehle("gut"), 1u);

  // Programmende mit ungesicherten Aenderungen: Rueckfrage, "Ja" fuehrt die drei Dialoge.
  l.NeuerKommentar(1, "neu");
  l.dialoge.Leeren();
  l.dialoge.Antworten = {true};
  l.dialoge.Dateien = {DateiAuswahl{p + "/ende", 1}};
  SkriptDialoge* d = &l.dialoge;
  l.K()->close();
  EXPECT_EQ(d->Meldungen[0].Text, "?Die Kommentare und Überschriften wurden seit dem letzten Speichern "
                                  "geändert.\rSollen sie vor dem Beenden gespeichert werden?");
  EXPECT_EQ(d->Aufrufe.size(), 3u);
  EXPECT_TRUE(Lesen(p + "/ende.kom").find("neu\r\n") != std::string::npos);
}

// Ungesicherte Anmerkungen gehen nie verloren: "Abbrechen" in der Rueckfrage oder in einem der
// Speicherdialoge nach "Ja" kehrt ins Programm zurueck (bei "Ende", beim Schliessen des
// Fensters und vor dem Einlesen anderer Dateien).
TEST(Kapitelfenster, AbbrechenVorDemEndeVerliertNichts) {
  auto lauf = std::make_unique<Lauf>();
  Lauf& l = *lauf;
  l.Fund(KapitelVers(1, 1, 1));
  TBibeltext* t = l.T();
  l.K()->show();
  l.NeuerKommentar(0, "bleibt");
  l.NeueUeberschrift(1, "Titel");
  const std::string p = l.Z().Projektordner();
  std::filesystem::create_directories(p);
  const std::string frageEnde = "?Die Kommentare und Überschriften wurden seit dem letzten Speichern "
                                "geändert.\rSollen sie vor dem Beenden gespeichert werden?";
  struct Fall {
    const char* name;
    Antwort antwort;
    size_t dialoge;  // erwartete Speicherdialoge
  };
  // "Ja" und dann "Kommentare sichern" abgebrochen: keine weiteren Speicherdialoge.
  for (const Fall& f : {Fall{"Abbrechen", Antwort::Abbrechen, 0}, Fall{"Ja, Dialog abgebrochen", Antwort::Ja, 1}}) {
    for (const char* weg : {"EndeBtn", "EndeBtnA", "Schliessfeld"}) {
      SCOPED_TRACE(std::string(f.name) + " " + weg);
      l.dialoge.Leeren();
      l.dialoge.Wahlen = {f.antwort};
      if (std::string(weg) == "Schliessfeld")
        EXPECT_FALSE(l.K()->close());
      else
        l.Finde<QPushButton>(weg)->click();
      ASSERT_FALSE(l.dialoge.Meldungen.empty());
      EXPECT_EQ(l.dialoge.Meldungen[0].Text, frageEnde);
      EXPECT_EQ(l.dialoge.Aufrufe.size(), f.dialoge);
      EXPECT_TRUE(l.K()->isVisible());
      EXPECT_TRUE(t->AnmerkungenGeaendert());
      EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"bleibt"}));
      // "Ende" hat weder die Suchwoerter gedreht noch die Einstellungen geschrieben.
      EXPECT_FALSE(std::filesystem::exists(l.ordner / "Suchwoerter.txt"));
    }
  }

  // Vor dem Einlesen: Abbrechen oder ein abgebrochener Speicherdialog oeffnet keine Datei.
  for (const Antwort a : {Antwort::Abbrechen, Antwort::Ja}) {
    l.dialoge.Leeren();
    l.dialoge.Wahlen = {a};
    t->EinlesKomm->click();
    for (const Dialogaufruf& d : l.dialoge.Aufrufe) EXPECT_EQ(d.Art, "speichern");
    EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"bleibt"}));
  }

  // Nur die Kommentare gesichert, die Ueberschriften abgebrochen: das Programm bleibt offen.
  l.dialoge.Leeren();
  l.dialoge.Wahlen = {Antwort::Ja};
  l.dialoge.Dateien = {DateiAuswahl{p + "/ende", 1}};
  l.Finde<QPushButton>("EndeBtn")->click();
  EXPECT_EQ(l.dialoge.Aufrufe.size(), 2u);
  EXPECT_TRUE(l.K()->isVisible());
  EXPECT_TRUE(t->AnmerkungenGeaendert());

  // Beide gesichert; eine Hauptueberschrift gibt es nicht, also auch keine leere ".hue".
  l.dialoge.Leeren();
  l.dialoge.Wahlen = {Antwort::Ja};
  l.dialoge.Dateien = {DateiAuswahl{p + "/ende", 1}, DateiAuswahl{p + "/ende", 2}};
  l.Finde<QPushButton>("EndeBtn")->click();
  EXPECT_EQ(l.dialoge.Aufrufe.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(p + "/ende.hue"));
  EXPECT_FALSE(l.K()->isVisible());
  EXPECT_NE(Lesen(p + "/ende.kom").find("bleibt\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(l.ordner / "Suchwoerter.txt"));
}

// Vor der Wahl des Verses getippt: der Text bleibt (auch ueber eine Aktivierung hinweg) und
// gehoert zu dem Vers, der danach gewaehlt wird.
TEST(Kapitelfenster, KommentarVorDerVerswahlGehtNichtVerloren) {
  Lauf l;
  l.Fund(KapitelVers(1, 5, 1));
  TBibeltext* t = l.T();
  t->BearbeitKomm->click();  // keine Kommentare: das leere Feld ohne Vers
  ASSERT_FALSE(t->KommMemo->isHidden());
  ASSERT_EQ(t->KommCBox->currentIndex(), -1);
  t->KommMemo->setPlainText(QStringLiteral("Erst getippt\nzweite Zeile"));
  t->KommMemoExit();
  EXPECT_EQ(t->Ansicht.Anm.NBibKomm, 0);
  t->Aktivieren();
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "Erst getippt\nzweite Zeile");
  l.Waehle(t->KommCBox, 2);
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "Erst getippt\nzweite Zeile");
  t->KommMemoExit();
  ASSERT_EQ(t->Ansicht.Anm.NBibKomm, 1);
  EXPECT_EQ(t->Ansicht.Anm.Textzeilen(Anmerkungsart::Kommentar, 0), (L{"Erst getippt", "zweite Zeile"}));
  EXPECT_EQ(t->Ansicht.Anm.KommVers[0], t->Ansicht.ErsterVers + 2);
  // Der naechste Vers beginnt wieder mit leerem Feld.
  l.Waehle(t->KommCBox, 3);
  EXPECT_EQ(S(t->KommMemo->toPlainText()), "");
}

// Nach einem Neustart sind die gespeicherten Kommentare und Ueberschriften wieder da, ohne
// Dialog; die Informationszeile sagt es.
TEST(Kapitelfenster, AnmerkungenNachDemNeustart) {
  Lauf l;
  TBibeltext* t = l.T();
  l.Fund(KapitelVers(1, 1, 1));
  l.NeuerKommentar(0, "Bleibt");
  l.NeueUeberschrift(1, "Auch");
  t->HUe->setText("Haupt");
  const std::string p = l.Z().Projektordner();
  std::filesystem::create_directories(p);
  l.dialoge.Dateien = {DateiAuswahl{p + "/sitzung", 1}, DateiAuswahl{p + "/sitzung.ueb", 1},
                       DateiAuswahl{p + "/sitzung.hue", 1}};
  t->SpKomm->click();
  ASSERT_FALSE(t->AnmerkungenGeaendert());
  l.K()->close();
  FensterFreigeben();

  Fensterlauf neu(l.ordner.Pfad());
  neu.Starten();
  TBibeltext* t2 = Fenster().Bibeltext;
  EXPECT_EQ(t2->Ansicht.Anm.NBibKomm, 1);
  EXPECT_EQ(t2->Ansicht.Anm.NBibUe, 1);
  EXPECT_EQ(S(t2->HUe->text()), "Haupt");
  EXPECT_FALSE(t2->AnmerkungenGeaendert());
  EXPECT_TRUE(neu.dialoge.Aufrufe.empty());
  EXPECT_EQ(S(neu.K()->SuchErgebnisse->text()),
            "Kommentare und Überschriften des Projekts wieder eingelesen: sitzung.kom, sitzung.ueb, sitzung.hue");
  FundOeffnen(neu, KapitelVers(1, 1, 1));
  const L memo = t2->MemoZeilen();
  EXPECT_EQ(memo[0], "Haupt");
  EXPECT_NE(std::find(memo.begin(), memo.end(), "Bleibt"), memo.end());
  EXPECT_NE(std::find(memo.begin(), memo.end(), "Auch"), memo.end());
}

TEST(Kapitelfenster, GeometrieBeiDerErstenAktivierung) {
  Lauf l;
  l.Fund(0);
  const std::string ini = Lesen(l.ordner / "Tessaril.ini");
  for (const char* s : {"Bibeltext.Top=", "Bibeltext.Left=", "Bibeltext.Height=", "Bibeltext.Width="})
    EXPECT_NE(ini.find(s), std::string::npos) << s;
  EXPECT_EQ(l.T()->PageControl1->font().pointSize(), 8);
}

}  // namespace

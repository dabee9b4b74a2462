// Fenstertests des Statistikfensters: Aufbau bei Aktivierung, Buecherliste und Kapitel mit
// Haelften, Genauigkeit, Diagramme, Speichern, Hilfe und Drucken.
#include "app/Einstellungen.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Steuerelemente.h"
#include "fixtures/Testbibel.h"
#include "help/Projekthilfe.h"
#include "pages/Druckbild.h"
#include "search/Suche.h"
#include "stats/BuchStatistik.h"
#include "support/Fensterlauf.h"
#include "text/Kodierung.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

// Ein Programmlauf mit einer Bibel aus 66 Buechern (Psalmen: Buch 19 mit 150 Kapiteln).
class Lauf : public Fensterlauf {
 public:
  explicit Lauf(std::vector<TestBuch> buecher = KanonBuecher(1)) {
    MitTestbibelStarten(TestbibelDateien(buecher));
    dialoge.Leeren();
    s = Fenster().BuStatForm;
  }
  void Aktivieren() {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(s, &e);
  }
  void Verlassen() {
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(s, &e);
  }
  void Funde(const std::vector<int32_t>& verse) {
    Z().Fundliste.clear();
    for (int32_t v : verse) Z().Fundliste.push_back(FundlistenEintrag(v));
    Z().ErgebnisGeaendert = true;
  }
  // Waehlt eine Zelle von BUe, wie ein Klick es tut.
  void Waehle(int zeile) { s->BUe->setCurrentIndex(s->BUe->model()->index(zeile, 1)); }
  template <class T>
  T* Teil(const char* name) {
    T* w = s->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  std::string Zelle(int zeile, int spalte) { return s->BUeTexte()[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)]; }
  // Anzeigetext einer Zelle in BUe, wie die Tabelle ihn zeigt.
  std::string Anzeige(QTableView* t, int zeile, int spalte) {
    return S(t->model()->index(zeile, spalte).data().toString());
  }

  TBuStatForm* s = nullptr;
};

int RoteZeile(const QImage& bild, int zeile) {
  int n = 0;
  while (5 + n < bild.width() && bild.pixel(5 + n, 20 * zeile + 10) == qRgb(255, 0, 0)) ++n;
  return n;
}

}  // namespace

TEST(StatistikFenster, SteuerelementeUndVorgaben) {
  Lauf l;
  EXPECT_EQ(S(l.s->windowTitle()), "Statistik der Bücher der Bibel");
  const std::pair<const char*, const char*> knoepfe[] = {
      {"NeuSchreiben", "neu schreiben"}, {"SchlieBtn", "schließen"}, {"StatHilfe", "Hilfe"},
      {"DruckBtn", "Drucken"},           {"zeichnen", "neu zeichnen"}, {"StatSpHTML", "HTML"},
      {"StatSpANSI", "ANSI"},            {"StatSpUTF8", "UTF8"},       {"StatBuSpHTML", "HTML"},
      {"StatBuSpANSI", "ANSI"},          {"StatBuSpUTF8", "UTF8"}};
  for (const auto& [name, text] : knoepfe) EXPECT_EQ(S(l.Teil<QPushButton>(name)->text()), text) << name;
  const std::pair<const char*, const char*> labels[] = {{"Label6", "Anzeige:"},
                                                        {"Label7", "Genauigkeit bei %-Angabe"},
                                                        {"Label8", "Rechte Statistik speichern als"},
                                                        {"Label9", "Rechte Statistik speichern als"}};
  for (const auto& [name, text] : labels) EXPECT_EQ(S(l.Teil<QLabel>(name)->text()), text) << name;
  EXPECT_EQ(S(l.Teil<QGroupBox>("Darst")->title()), "Darstellung");
  EXPECT_EQ(S(l.Teil<QGroupBox>("BezugZeichnung")->title()), "Zeichnung der");
  EXPECT_EQ(S(l.Teil<QRadioButton>("BuecherD")->text()), "Bücher");
  EXPECT_EQ(S(l.Teil<QRadioButton>("BuKD")->text()), "Aktuelles Buch mit Kapiteln");
  EXPECT_EQ(S(l.Teil<QRadioButton>("Zabs")->text()), "absoluten Häufigkeit");
  EXPECT_EQ(S(l.Teil<QRadioButton>("Zrel")->text()), "relativen Häufigkeit");
  EXPECT_EQ(S(l.Teil<QLineEdit>("AnzSt")->text()), "2");
  EXPECT_EQ(l.Teil<QTableView>("BUeBib")->geometry(), QRect(72, 161, 943, 205));
  EXPECT_EQ(l.Teil<QLabel>("IBibel")->geometry(), QRect(1054, 161, 138, 205));
  EXPECT_TRUE(l.s->Erstaktivierung());
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, -1);
  EXPECT_EQ(l.s->GewaehlteZeile(), 1);
}

TEST(StatistikFenster, ErsteAktivierungBautAllesAuf) {
  Lauf l;
  l.Funde({0, 0, l.Z().Bibel.LetzterVersIndex});
  l.Aktivieren();
  EXPECT_FALSE(l.s->Erstaktivierung());
  EXPECT_FALSE(l.Z().ErgebnisGeaendert);
  // Die Tabellen zeigen genau die Texte des Kerns.
  EXPECT_EQ(l.s->BUeBibTexte(), UeberblickRaster(l.Z().Bibel, 2));
  EXPECT_EQ(l.s->BUeTexte(), BuecherRaster(l.Z().Bibel, 2));
  EXPECT_EQ(l.Anzeige(l.s->BUeBib, 1, 7), "3");
  EXPECT_EQ(l.Anzeige(l.s->BUe, 66, 9), "Buch Nummer 66");
  EXPECT_EQ(l.s->BUe->model()->rowCount(), 67);
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 0);
  EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
  // Die untere Tabelle und ihr Diagramm wachsen mit den Zeilen.
  EXPECT_EQ(l.s->BUe->height(), 1345);
  EXPECT_EQ(l.s->IBuecher->height(), 1345);
  EXPECT_EQ(l.s->BildBuecher().height(), 1345);
  EXPECT_EQ(l.s->Inhalt->height(), 67 * 20 + 390 + 20);
  // Hoeher als der Bildschirm wird das Fenster nicht; der Inhalt rollt.
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(l.s, hoehe, breite);
  l.s->ZeigBuecher();
  EXPECT_LE(l.s->y() + l.s->height(), hoehe);
  EXPECT_EQ(l.s->Rollbereich->widget(), l.s->Inhalt);
  EXPECT_EQ(l.s->BUe->rowHeight(5), 20);
  EXPECT_EQ(l.s->BUe->columnWidth(3), 94);
  // Informationszeilen
  EXPECT_EQ(S(l.s->Label3->text()), "Bibeltext aus . . . . " + l.ordner / "Bibel");
  EXPECT_EQ(S(l.s->Label5->text()), "Projekt . . . . . . . " + l.Z().Projektname);
  EXPECT_EQ(S(l.s->Label1->text()), l.Z().Einstellungsdatei.Dateiname());
  // Die Lage steht in Tessaril.ini.
  const std::string ini = Lesen(l.ordner / "Tessaril.ini");
  for (const char* k : {"BuStatForm.Top=", "BuStatForm.Left=", "BuStatForm.Height=", "BuStatForm.Width="})
    EXPECT_NE(ini.find(k), std::string::npos) << k;
}

// Beim Zeigen steht alles schon vor dem ersten Zeichnen; die Aktivierung danach baut nicht noch
// einmal auf (die Kapiteltabelle bleibt), erst ein neues Ergebnis beim naechsten Zeigen.
TEST(StatistikFenster, ZeigenBautVorDemErstenZeichnenAuf) {
  Lauf l;
  l.Funde({0, 5});
  struct Erstes : QObject {
    Lauf* l;
    int zeilen = -1;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && zeilen < 0) zeilen = static_cast<int>(l->s->BUeTexte().size());
      return false;
    }
  } erstes;
  erstes.l = &l;
  l.s->BUe->viewport()->installEventFilter(&erstes);
  l.s->show();
  EXPECT_FALSE(l.s->Erstaktivierung());
  EXPECT_FALSE(l.Z().ErgebnisGeaendert);
  EXPECT_EQ(l.s->BUeBibTexte()[1][7], "2");
  EXPECT_NE(Lesen(l.ordner / "Tessaril.ini").find("BuStatForm.Height="), std::string::npos);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l.s));
  QApplication::processEvents();
  EXPECT_EQ(erstes.zeilen, 67);  // schon das erste Bild zeigt die Buecherliste
  l.Waehle(19);
  l.s->BUeDblClick();
  l.Aktivieren();
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 19);
  l.s->hide();
  l.Funde({0, 5, 7});
  l.s->show();
  EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
  EXPECT_EQ(l.s->BUeBibTexte()[1][7], "3");
  l.s->BUe->viewport()->removeEventFilter(&erstes);
  l.s->hide();
}

// Gewoehnliche Zellen zeichnen die Tabellen selbst (schneller); das Bild ist dasselbe wie das des
// Stils (QStyledItemDelegate, in BUe mit der senkrechten Linie), mit Kopf, beiden Hintergruenden,
// Zahlen mit fuehrenden Leerzeichen, Umlauten und einer gewaehlten Zelle.
TEST(StatistikFenster, ZellenSehenAusWieVomStil) {
  class Stil : public QStyledItemDelegate {
   public:
    explicit Stil(bool linien) : linien_(linien) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
      QStyledItemDelegate::paint(p, o, i);
      if (!linien_) return;
      p->save();
      p->setPen(QColor(128, 128, 128));
      p->drawLine(o.rect.topRight(), o.rect.bottomRight());
      p->restore();
    }

   private:
    bool linien_;
  };
  Lauf l;
  l.Funde({0, 5, 9, 100, 1000, 1001});
  l.s->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(l.s));
  auto vergleichen = [](QTableView* t, bool linien, const char* was) {
    const QImage eigen = t->viewport()->grab().toImage();
    QAbstractItemDelegate* vorher = t->itemDelegate();
    Stil stil(linien);
    t->setItemDelegate(&stil);
    const QImage vomStil = t->viewport()->grab().toImage();
    t->setItemDelegate(vorher);
    EXPECT_FALSE(eigen.isNull()) << was;
    EXPECT_TRUE(eigen == vomStil) << was;
  };
  vergleichen(l.s->BUeBib, false, "Bereiche");
  vergleichen(l.s->BUe, true, "Buecher");
  l.Waehle(19);
  l.s->BUeDblClick();
  l.Waehle(3);
  vergleichen(l.s->BUe, true, "Kapitel der Psalmen mit gewaehlter Zelle");
  l.s->hide();
}

TEST(StatistikFenster, NeuAufbauNurNachNeuerSuche) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  l.Waehle(19);
  l.s->BUeDblClick();
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 19);
  l.Verlassen();
  // Ein neues Ergebnis ohne Meldung an das Fenster: es bleibt, wie es war.
  l.Z().Fundliste.push_back(FundlistenEintrag(5));
  l.Aktivieren();
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 19);
  EXPECT_EQ(l.s->BUeBibTexte()[1][7], "1");
  // Nach einer Suche wird alles neu aufgebaut.
  l.s->Zabs->setChecked(true);
  l.s->AnzSt->setText("1");
  l.Funde({0, 5, 7});
  l.Verlassen();
  l.Aktivieren();
  EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
  EXPECT_TRUE(l.s->Zrel->isChecked());
  EXPECT_EQ(l.s->BUeBibTexte()[1][7], "3");
  EXPECT_EQ(l.s->BUeBibTexte()[1][8], RelativeHaeufigkeit(3, l.Z().Bibel.LetzterVersIndex + 1, 1));
}

TEST(StatistikFenster, DoppelklickUndHaelftenDerPsalmen) {
  Lauf l;
  l.Aktivieren();
  l.Waehle(19);
  l.s->BUeDblClick();
  ASSERT_EQ(l.s->BUeTexte().size(), 77u);
  EXPECT_EQ(l.Zelle(1, 2), "150");
  EXPECT_EQ(l.Zelle(2, 2), "1");
  EXPECT_EQ(l.Zelle(76, 2), "75");
  EXPECT_EQ(l.s->BUe->height(), 77 * 20 + 5);
  EXPECT_EQ(l.s->GewaehlteZeile(), 19);
  // Die Knoepfe sagen, was zu sehen ist; die andere Haelfte hat einen eigenen Knopf.
  EXPECT_TRUE(l.s->BuKD->isChecked());
  EXPECT_FALSE(l.s->BuecherD->isChecked());
  ASSERT_FALSE(l.s->HaelfteBtn->isHidden());
  EXPECT_EQ(S(l.s->HaelfteBtn->text()), "Kapitel 76–150 zeigen");
  l.s->HaelfteBtn->click();
  EXPECT_EQ(l.Zelle(2, 2), "76");
  EXPECT_EQ(S(l.s->HaelfteBtn->text()), "Kapitel 1–75 zeigen");
  l.s->HaelfteBtn->click();
  EXPECT_EQ(l.Zelle(2, 2), "1");
  // Ein Klick in die Tabelle zeigt die andere Haelfte, der naechste wieder die erste.
  l.Waehle(30);
  l.s->BUeClick();
  ASSERT_EQ(l.s->BUeTexte().size(), 77u);
  EXPECT_EQ(l.Zelle(2, 2), "76");
  EXPECT_EQ(l.Zelle(76, 9), "Buch Nummer 19, 150");
  EXPECT_EQ(l.s->GewaehlteZeile(), 30);
  // "neu schreiben" behaelt Buch und Haelfte.
  l.s->NeuSchreibenClick();
  EXPECT_EQ(l.Zelle(2, 2), "76");
  l.Waehle(3);
  l.s->BUeClick();
  EXPECT_EQ(l.Zelle(2, 2), "1");
  // Doppelklick irgendwo in der Kapiteltabelle: zurueck zur Buecherliste, ohne Teilung.
  l.s->BUeDblClick();
  EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
  EXPECT_FALSE(l.s->Ansicht().TeilungsModus);
  EXPECT_EQ(l.s->BUeTexte().size(), 67u);
  EXPECT_TRUE(l.s->BuecherD->isChecked());
  EXPECT_TRUE(l.s->HaelfteBtn->isHidden());
  // Ein Klick in die Buecherliste waehlt nur die Zeile.
  l.Waehle(2);
  l.s->BUeClick();
  EXPECT_EQ(l.s->GewaehlteZeile(), 2);
  EXPECT_EQ(l.s->BUeTexte().size(), 67u);
  // Ein Buch mit hoechstens 75 Kapiteln zeigt alle.
  l.s->BUeDblClick();
  EXPECT_EQ(l.s->BUeTexte().size(), 2u + 40);
  EXPECT_FALSE(l.s->Ansicht().TeilungsModus);
}

TEST(StatistikFenster, EchterDoppelklickMitDerMaus) {
  Lauf l;
  l.Aktivieren();
  l.s->show();
  QTableView* t = l.s->BUe;
  const QRect r = t->visualRect(t->model()->index(19, 1));
  // Wie die Maus: Druecken, Loslassen, Doppelklick, Loslassen.
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, r.center());
  ASSERT_EQ(l.s->BUeTexte().size(), 77u);
  EXPECT_EQ(l.Zelle(2, 2), "1");  // das Loslassen nach dem Doppelklick schaltet keine Haelfte
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(5, 1)).center());
  EXPECT_EQ(l.Zelle(2, 2), "76");
  l.s->hide();
}

// Ein Doppelklick der Maus in die Kapiteltabelle fuehrt zur Buecherliste zurueck, bei jedem
// Buch; der erste Klick des Doppelklicks wechselt bei den Psalmen schon die Haelfte.
TEST(StatistikFenster, DoppelklickInDerKapiteltabelleZurueckZurBuecherliste) {
  Lauf l;
  l.Aktivieren();
  l.s->show();
  QTableView* t = l.s->BUe;
  auto mitte = [t](int zeile) { return t->visualRect(t->model()->index(zeile, 1)).center(); };
  auto doppelklick = [&](int zeile) {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, mitte(zeile));
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, mitte(zeile));
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, mitte(zeile));
  };
  for (const int buch : {19, 1}) {
    SCOPED_TRACE(buch);
    doppelklick(buch);
    ASSERT_FALSE(l.s->Ansicht().BuecherAngezeigt);
    if (buch == 19) {
      EXPECT_EQ(l.Zelle(2, 2), "1");
      QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, mitte(10));
      EXPECT_EQ(l.Zelle(2, 2), "76");  // der einfache Klick wechselt weiter die Haelfte
    }
    doppelklick(10);
    EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
    EXPECT_FALSE(l.s->Ansicht().TeilungsModus);
    EXPECT_EQ(l.s->BUeTexte().size(), 67u);
  }
  l.s->hide();
}

TEST(StatistikFenster, AktuellesBuchUndBuecherKnoepfe) {
  Lauf l;
  l.Aktivieren();
  // Gleich nach dem Oeffnen zeigt "Aktuelles Buch mit Kapiteln" Buch 1.
  QTest::mouseClick(l.s->BuKD, Qt::LeftButton);
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 1);
  EXPECT_EQ(l.s->BUeTexte().size(), 52u);
  l.s->BuecherD->click();
  EXPECT_TRUE(l.s->Ansicht().BuecherAngezeigt);
  l.Waehle(66);
  l.s->BUeClick();
  l.s->BuKDClick();
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 66);
  EXPECT_EQ(l.s->BUeTexte().size(), 24u);
  // Schon in der Kapitelansicht bleibt das gezeigte Buch.
  l.Waehle(3);
  l.s->BUeClick();
  l.s->BuKDClick();
  EXPECT_EQ(l.s->Ansicht().AngezeigtesBuch, 66);
}

TEST(StatistikFenster, Genauigkeit) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  struct Fall {
    const char* text;
    const char* danach;
    int stellen;
  };
  for (const Fall& f : {Fall{"abc", "6", 6}, Fall{"-3", "-3", 0}, Fall{"9", "9", 6}, Fall{"3", "3", 3}}) {
    l.s->AnzSt->setText(f.text);
    QTest::mouseClick(l.s->NeuSchreiben, Qt::LeftButton);
    EXPECT_EQ(S(l.s->AnzSt->text()), f.danach) << f.text;
    EXPECT_EQ(l.Zelle(1, 8), RelativeHaeufigkeit(1, 50, f.stellen)) << f.text;  // Buch 1: 50 Verse
    EXPECT_EQ(l.s->BUeBibTexte()[1][8], RelativeHaeufigkeit(1, 1189, 2)) << "nur die untere Tabelle";
  }
}

TEST(StatistikFenster, KapitelLueckeMeldet) {
  std::vector<TestBuch> b = StandardBuecher();
  b[1].Verse = {2, 0, 0, 3};
  Lauf l(b);
  l.Aktivieren();
  l.Waehle(2);
  l.s->BUeDblClick();
  EXPECT_EQ(l.dialoge.Texte(), (L{"Exodus 2 AA=0 AV=0", "Exodus 3 AA=0 AV=0"}));
  ASSERT_EQ(l.s->BUeTexte().size(), 6u);
  EXPECT_EQ(l.Zelle(3, 8), "");
  EXPECT_EQ(l.Zelle(5, 2), "4");
}

TEST(StatistikFenster, DiagrammeRelativUndAbsolut) {
  Lauf l;
  l.Funde({0, l.Z().Bibel.LetzterVersIndex});
  l.Aktivieren();
  // Relativ: die Offenbarung (1 Treffer in 22 Versen) ist laenger als Buch 1 (1 in 50).
  EXPECT_EQ(RoteZeile(l.s->BildBibel(), 9), 128);
  EXPECT_GT(RoteZeile(l.s->BildBibel(), 1), 0);
  EXPECT_EQ(RoteZeile(l.s->BildBuecher(), 1), 55);  // 126 * 2,00 / 4,55, gerundet
  EXPECT_EQ(RoteZeile(l.s->BildBuecher(), 66), 126);
  EXPECT_EQ(l.s->IBibel->pixmap().size(), QSize(138, 205));
  // Absolut (beim Umschalten sofort neu gezeichnet): "Bibel" und Buch 1 ohne Balken.
  l.s->Zabs->setChecked(true);
  EXPECT_EQ(RoteZeile(l.s->BildBibel(), 1), 0);
  EXPECT_EQ(RoteZeile(l.s->BildBibel(), 2), 128);
  EXPECT_EQ(RoteZeile(l.s->BildBuecher(), 1), 0);
  EXPECT_EQ(RoteZeile(l.s->BildBuecher(), 66), 126);
}

TEST(StatistikFenster, SpeichernUeberDieKnoepfe) {
  Lauf l;
  l.Funde({0});
  l.Aktivieren();
  l.K()->WFName->setText("Psalmen");
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "ueber", 1});
  QTest::mouseClick(l.s->StatSpANSI, Qt::LeftButton);
  const std::string ueber = Lesen(l.ordner / "ueber.txt");
  EXPECT_EQ(ueber.substr(0, ueber.find("\r\n", ueber.find("\r\n") + 2) + 2),
            "Statistik zum Wortfeld Psalmen\r\nGesamt\xFC" "berblick\r\n");
  EXPECT_NE(ueber.find("\r\nBereich;Position von;Position bis;"), std::string::npos);
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Dateiname, "Statistikueberblick zum Wortfeld Psalmen");
  // Zweite Haelfte der Psalmen ohne Wortfeldnamen: die dritte Zeile nennt die Kapitel.
  l.K()->WFName->setText("WFName");
  l.Waehle(19);
  l.s->BUeDblClick();
  l.s->BUeClick();
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "detail.ut8", 1});
  QTest::mouseClick(l.s->StatBuSpUTF8, Qt::LeftButton);
  std::vector<std::string> zeilen = ZeilenTeilen(Lesen(l.ordner / "detail.ut8"));
  ASSERT_GE(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[0], "Statistik zum Wortfeld");
  EXPECT_EQ(zeilen[1], "Detailansicht");
  EXPECT_EQ(zeilen[2], "Überblick über die Kapitel des Buches Buch Nummer 19 Kapitel 76..150");
  EXPECT_EQ(zeilen.size(), 3u + 77);
  EXPECT_EQ(l.dialoge.Aufrufe.back().Dialog.Dateiname, "Einzelstatistikueberblick zum Wortfeld WFName");
  // Mit Namen nur zwei Ueberschriften; HTML-Knopf.
  l.K()->WFName->setText("A&B");
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "d", 1});
  QTest::mouseClick(l.s->StatBuSpHTML, Qt::LeftButton);
  zeilen = ZeilenTeilen(Lesen(l.ordner / "d.htm"));
  ASSERT_GE(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[1], "<TBODY><FONT SIZE=3>Statistik zum Wortfeld A&amp;B<BR>");
  EXPECT_EQ(zeilen[3], "<FONT SIZE=2>");
  // Abbruch schreibt nichts.
  QTest::mouseClick(l.s->StatSpUTF8, Qt::LeftButton);
  EXPECT_TRUE(l.dialoge.Meldungen.empty());
}

TEST(StatistikFenster, HilfeDruckenSchliessen) {
  Lauf l;
  l.Aktivieren();
  QTest::mouseClick(l.s->StatHilfe, Qt::LeftButton);
  EXPECT_EQ(l.Z().HilfeThema, "BibelstatistikHilfe");
  QTest::mouseClick(l.s->DruckBtn, Qt::LeftButton);
  EXPECT_TRUE(Fenster().DrBild->isVisible());
  Fenster().DrBild->hide();
  Fenster().ProjHilfe->hide();
  l.s->show();
  QTest::mouseClick(l.s->SchlieBtn, Qt::LeftButton);
  EXPECT_FALSE(l.s->isVisible());
  EXPECT_NE(Lesen(l.ordner / "Tessaril.ini").find("BuStatForm.Height="), std::string::npos);
}

TEST(StatistikFenster, OhneBibeltextKeinAbsturz) {
  Fensterlauf l;
  DateiSchreiben(l.ordner / "Tessaril.ini", "[Verzeichnisse]\r\nBibel-Verzeichnis=" + l.ordner / "fehlt" + "\r\n");
  l.Starten();
  TBuStatForm* s = Fenster().BuStatForm;
  // Vor jeder Aktivierung und danach: jeder Knopf laeuft ohne Bibel durch.
  s->NeuSchreibenClick();
  s->BuKDClick();
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(s, &e);
  ASSERT_EQ(s->BUeBibTexte().size(), 10u);
  EXPECT_EQ(s->BUeBibTexte()[1], (L{"Bibel", "", "", "0", "0", "0", "0", "0", "", "Bibel"}));
  EXPECT_EQ(s->BUeTexte().size(), 1u);
  s->BUeDblClick();
  s->BUeClick();
  s->BuKDClick();
  s->NeuSchreibenClick();
  s->Zabs->setChecked(true);
  EXPECT_EQ(s->BUeTexte().size(), 1u);
  EXPECT_EQ(s->BildBibel().size(), QSize(138, 205));
}

// Fenstertests der Fundanalyse: Knopf im Hauptfenster, Aufbau bei Aktivierung, Wortfilter,
// Sortierung, Sprung ins Kapitel, Zeilen des Streifens und alle Exporte.
#include "analysis/Ergebnismarkierung.h"
#include "analysis/Fundanalysefenster.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "chapter/Bibelkapitel.h"
#include "search/Ergebnisliste.h"
#include "search/Export.h"
#include "search/Suche.h"
#include "support/Fensterlauf.h"
#include "text/Kodierung.h"
#include "wordfield/Sortierung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

// Die Testbibel (oder d) mit eigenen Texten einzelner Verse.
Bibeldateien MitTexten(const std::vector<std::pair<std::size_t, std::string>>& texte,
                       Bibeldateien d = TestbibelDateien()) {
  for (const auto& [v, t] : texte) {
    auto& o = d["Originaltext.txt"][v];
    o = o.substr(0, o.find(' ', o.find(' ') + 1) + 1) + t;
    d["VersListe_Text.txt"][v] = t;
    // Anzeige: der Text auf der ersten Zeile des Verses, weitere Zeilen leer.
    const auto von = std::stoul(d["TextMitAdressen_ZeileVon.txt"][v]);
    const auto bis = std::stoul(d["TextMitAdressen_ZeileBis.txt"][v]);
    for (auto z = von; z <= bis; ++z) d["TextMitAdressen_Text.txt"][z] = z == von ? t : "";
  }
  return d;
}

class Lauf : public Fensterlauf {
 public:
  // Verse 0, 2, 10 und 15 (1Mo 1,1; 1Mo 1,3; 2Mo 1,2; Rt 2,1).
  Lauf()
      : Lauf(MitTexten({{0, "Gott sprach zu Gott und zum Herrn."},
                        {2, "Der HERR ist Gottes Knecht; gott weiß es."},
                        {10, "Und Mose sprach zum Herrn: Gott!"},
                        {15, "Da sagte Ruth: Ärger über Ärger."}})) {}
  explicit Lauf(const Bibeldateien& bibel) {
    MitTestbibelStarten(bibel);
    dialoge.Leeren();
    f = Fenster().Fundanalyse;
  }
  void Suchen(const L& feld) {
    K()->WortfeldSetzen(feld);
    Klick("NeuBibelstellenSuch");
  }
  void Aktivieren() {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(f, &e);
  }
  template <class T>
  T* Teil(const char* name) {
    T* w = f->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  std::string Zelle(QTableView* t, int zeile, int spalte) {
    return t->model()->data(t->model()->index(zeile, spalte)).toString().toStdString();
  }
  TFundanalyse* f = nullptr;
};

TEST(FundanalyseFenster, KnopfAktivierungUndNeuaufbau) {
  Lauf l;
  l.Suchen({"Gott", "Herrn"});
  ASSERT_EQ(l.Z().Fundliste.size(), 2u);
  l.Klick("AnalyseBtn");
  EXPECT_TRUE(l.f->isVisible());
  EXPECT_EQ(l.f->windowTitle().toStdString(), "Fundanalyse");
  l.Aktivieren();
  EXPECT_EQ(l.f->Aufbauten(), 1);
  EXPECT_EQ(l.f->Analyse().Verse.size(), 2u);
  // Die Geometrie steht unter "Fundanalyse.*".
  EXPECT_NE(l.Z().Einstellungsdatei.LeseZahl("Dimension", "Fundanalyse.Width", -1), -1);
  // Ohne Aenderung kein neuer Aufbau; auch nicht, wenn die Statistik ErgebnisGeaendert verbraucht.
  l.Aktivieren();
  EXPECT_EQ(l.f->Aufbauten(), 1);
  // Neue Suche, anderes Wortfeld, andere Suchart: neu.
  l.Suchen({"Gott"});
  l.Aktivieren();
  EXPECT_EQ(l.f->Aufbauten(), 2);
  l.K()->findChild<QCheckBox*>("WFragChB")->setChecked(true);
  l.Aktivieren();
  EXPECT_EQ(l.f->Aufbauten(), 3);
  l.Aktivieren();
  EXPECT_EQ(l.f->Aufbauten(), 3);
}

// Die Kollokationen rechnet ein Aufbau erst, wenn ihr Reiter sichtbar ist; bis dahin zeigt die
// Tabelle keine Zeilen eines frueheren Ergebnisses.
TEST(FundanalyseFenster, KollokationenErstImSichtbarenReiter) {
  Lauf l;
  l.Suchen({"Gott"});
  l.Klick("AnalyseBtn");
  l.Teil<QSpinBox>("KollMindestens")->setValue(1);
  l.Aktivieren();
  auto* tabelle = l.Teil<QTableWidget>("KollTabelle");
  auto mitGott = [&] {
    for (const Kollokation& k : l.f->Kollokationen())
      if (k.Wort == "Gott") return true;
    return false;
  };
  EXPECT_TRUE(l.f->Kollokationen().empty());
  l.f->Reiter->setCurrentIndex(3);
  ASSERT_FALSE(l.f->Kollokationen().empty());
  EXPECT_FALSE(mitGott());  // das Wortfeld selbst
  const int zeilen = tabelle->rowCount();
  EXPECT_EQ(static_cast<std::size_t>(zeilen), l.f->Kollokationen().size());
  // Neues Ergebnis bei sichtbarem Reiter: gleich gerechnet ("Gott" steht bei "Herrn").
  l.Suchen({"Herrn"});
  l.Aktivieren();
  EXPECT_TRUE(mitGott());
  EXPECT_EQ(static_cast<std::size_t>(tabelle->rowCount()), l.f->Kollokationen().size());
  // Bei anderem Reiter: geleert, beim Wechsel zurueck wieder da.
  l.f->Reiter->setCurrentIndex(0);
  l.Suchen({"Gott"});
  l.Aktivieren();
  EXPECT_EQ(tabelle->rowCount(), 0);
  l.f->Reiter->setCurrentIndex(3);
  EXPECT_EQ(tabelle->rowCount(), zeilen);
}

// Kollokationen: "sprach" und "zum" stehen in zwei der drei Fundverse, im Rest nie; die gewaehlten
// Woerter kommen ohne Doppelte auf die Teilwortfeldliste.
TEST(FundanalyseFenster, KollokationenZurTeilwortfeldliste) {
  Lauf l;
  l.Suchen({"Gott"});
  l.Klick("AnalyseBtn");
  l.Aktivieren();
  auto* mindestens = l.Teil<QSpinBox>("KollMindestens");
  EXPECT_EQ(mindestens->value(), 3);
  EXPECT_EQ(l.Teil<QSpinBox>("KollAnzahl")->value(), 50);
  auto* tabelle = l.Teil<QTableWidget>("KollTabelle");
  EXPECT_EQ(tabelle->rowCount(), 0);
  mindestens->setValue(2);
  ASSERT_GE(tabelle->rowCount(), 2);
  ASSERT_EQ(tabelle->columnCount(), 4);
  EXPECT_EQ(tabelle->horizontalHeaderItem(3)->text().toStdString(), "Log-Likelihood");
  auto zeile = [&](const std::string& wort) {
    for (int r = 0; r < tabelle->rowCount(); ++r)
      if (tabelle->item(r, 0)->text().toStdString() == wort) return r;
    return -1;
  };
  const int sprach = zeile("sprach"), zum = zeile("zum");
  ASSERT_GE(sprach, 0);
  ASSERT_GE(zum, 0);
  EXPECT_EQ(zeile("Gott"), -1);  // das Wortfeld selbst faellt weg
  EXPECT_EQ(tabelle->item(sprach, 1)->text().toStdString(), "2");
  EXPECT_EQ(tabelle->item(sprach, 2)->text().toStdString(), "0");
  const std::string g = tabelle->item(sprach, 3)->text().toStdString();
  EXPECT_EQ(g.find('.'), std::string::npos) << g;
  EXPECT_EQ(g.size() - g.find(','), 3u) << g;

  // Ohne Auswahl nur ein Hinweis.
  l.K()->TeilwortfeldSetzen({"sprach", "Zion"});
  l.Teil<QPushButton>("ZurTeilwortfeldliste")->click();
  EXPECT_EQ(l.dialoge.LetzterText(), "Bitte zuerst Wörter in der Tabelle auswählen.");
  EXPECT_EQ(l.K()->Teilwortfeldliste->Eintraege(), (L{"sprach", "Zion"}));

  tabelle->selectRow(sprach);
  tabelle->selectionModel()->select(tabelle->model()->index(zum, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  l.Teil<QPushButton>("ZurTeilwortfeldliste")->click();
  EXPECT_EQ(l.K()->Teilwortfeldliste->Eintraege(), (L{"sprach", "Zion", "zum"}));
}

// Kollokationen: ein Klick auf einen Spaltenkopf sortiert (Woerter in Woerterbuchordnung, Zahlen
// nach dem Wert); Speichern und "Zur Teilwortfeldliste" folgen der angezeigten Reihenfolge.
TEST(FundanalyseFenster, KollokationenSortierenUndSpeichern) {
  Lauf l;
  l.Suchen({"Gott", "Ruth"});
  l.Klick("AnalyseBtn");
  l.Aktivieren();
  l.f->Reiter->setCurrentIndex(3);
  auto* mindestens = l.Teil<QSpinBox>("KollMindestens");
  mindestens->setValue(1);
  QApplication::processEvents();
  auto* tabelle = l.Teil<QTableWidget>("KollTabelle");
  ASSERT_GE(tabelle->rowCount(), 4);
  auto spalte = [&](int c) {
    L v;
    for (int r = 0; r < tabelle->rowCount(); ++r) v.push_back(tabelle->item(r, c)->text().toStdString());
    return v;
  };
  auto zahlen = [&](int c) {
    std::vector<double> v;
    for (std::string t : spalte(c)) v.push_back(std::stod(t.replace(t.find(',') == std::string::npos ? t.size() : t.find(','), 1, ".")));
    return v;
  };
  auto absteigend = [](std::vector<double> v) { return std::is_sorted(v.rbegin(), v.rend()); };
  auto aufsteigend = [](std::vector<double> v) { return std::is_sorted(v.begin(), v.end()); };
  EXPECT_TRUE(absteigend(zahlen(3)));  // wie berechnet
  QHeaderView* kopf = tabelle->horizontalHeader();
  auto kopfKlick = [&](int c) {
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(c) + 4, kopf->height() / 2));
  };
  kopfKlick(0);
  L woerter = spalte(0);
  EXPECT_TRUE(std::is_sorted(woerter.begin(), woerter.end(), WoerterbuchKleiner{}));
  EXPECT_FALSE(std::is_sorted(woerter.begin(), woerter.end()));  // "Ärger" stuende byteweise am Ende
  kopfKlick(0);
  EXPECT_EQ(spalte(0), L(woerter.rbegin(), woerter.rend()));
  kopfKlick(1);
  EXPECT_TRUE(absteigend(zahlen(1)));
  kopfKlick(1);
  EXPECT_TRUE(aufsteigend(zahlen(1)));
  // Eine neue Mindestzahl behaelt die Sortierung.
  mindestens->setValue(2);
  EXPECT_EQ(kopf->sortIndicatorSection(), 1);
  EXPECT_TRUE(aufsteigend(zahlen(1)));
  mindestens->setValue(1);
  kopfKlick(0);

  // Speichern in der Reihenfolge der Tabelle: UTF-8, ANSI (Windows-1252), HTML (maskiert).
  std::string text = "Wort\tin Funden\tim Rest\tLog-Likelihood\r\n";
  for (int r = 0; r < tabelle->rowCount(); ++r)
    for (int c = 0; c < 4; ++c) text += tabelle->item(r, c)->text().toStdString() + (c < 3 ? "\t" : "\r\n");
  ASSERT_NE(text.find("Ärger\t"), std::string::npos) << text;
  for (const char* k : {"SpUTF83", "SpANSI3", "SpHTML3"}) {
    l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / (std::string("koll") + k), 1});
    QTest::mouseClick(l.Teil<QPushButton>(k), Qt::LeftButton);
  }
  EXPECT_EQ(Lesen(l.ordner / "kollSpUTF83.ut8"), text);
  EXPECT_EQ(Lesen(l.ordner / "kollSpANSI3.txt"), Utf8NachAnsi(text));
  const std::string html = Lesen(l.ordner / "kollSpHTML3.htm");
  EXPECT_NE(html.find("<title>Fundanalyse: Kollokationen</title>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>" + HtmlMaskieren(woerter[0]) + "</td>"), std::string::npos);
  EXPECT_NE(html.find("<th>Log-Likelihood</th>"), std::string::npos);
  EXPECT_TRUE(l.dialoge.Meldungen.empty());

  // Zur Teilwortfeldliste: das Wort der gewaehlten Zeile, auch nach dem Umsortieren.
  l.K()->TeilwortfeldSetzen({});
  tabelle->selectRow(tabelle->rowCount() - 1);
  l.Teil<QPushButton>("ZurTeilwortfeldliste")->click();
  EXPECT_EQ(l.K()->Teilwortfeldliste->Eintraege(), L{spalte(0).back()});
}

TEST(FundanalyseFenster, WoerterSortierenUndFiltern) {
  Lauf l;
  l.Suchen({"Herrn", "Gott", "Engel"});
  l.Aktivieren();
  QTableView* w = l.Teil<QTableView>("WoerterTabelle");
  ASSERT_EQ(w->model()->rowCount(), 4);
  EXPECT_EQ(l.Zelle(w, 0, 0), "Gott");
  EXPECT_EQ(l.Zelle(w, 2, 0), "Engel");
  EXPECT_EQ(l.Zelle(w, 3, 0), "Summe");
  // Nach dem Wort aufsteigend: Engel (ohne Treffer) bleibt vor der Summe am Ende.
  w->sortByColumn(0, Qt::AscendingOrder);
  EXPECT_EQ(l.Zelle(w, 0, 0), "Gott");
  EXPECT_EQ(l.Zelle(w, 1, 0), "Herrn");
  EXPECT_EQ(l.Zelle(w, 2, 0), "Engel");
  w->sortByColumn(0, Qt::DescendingOrder);
  EXPECT_EQ(l.Zelle(w, 0, 0), "Herrn");
  EXPECT_TRUE(w->model()->data(w->model()->index(2, 0), Qt::ForegroundRole).isValid());  // grau

  QTableView* k = l.Teil<QTableView>("KonkordanzTabelle");
  EXPECT_EQ(k->model()->rowCount(), 5);
  ASSERT_EQ(l.f->Reiter->currentIndex(), 0);
  l.f->WoerterTabelleClick(0);  // Herrn
  EXPECT_EQ(k->model()->rowCount(), 2);
  EXPECT_EQ(l.Teil<QLabel>("FilterLabel")->text().toStdString(), "Nur: Herrn");
  EXPECT_EQ(l.f->Reiter->currentIndex(), 1);  // der Klick zeigt sein Ergebnis

  QTest::mouseClick(l.Teil<QPushButton>("AlleWoerter"), Qt::LeftButton);
  EXPECT_EQ(k->model()->rowCount(), 5);
  l.f->Reiter->setCurrentIndex(0);
  l.f->WoerterTabelleClick(3);  // Summe: alle
  EXPECT_EQ(k->model()->rowCount(), 5);
  EXPECT_EQ(l.f->Reiter->currentIndex(), 1);

  // Ein echter Mausklick auf "Gott" (nach dem Sortieren Zeile 1) im Reiter "Wörter".
  l.f->Reiter->setCurrentIndex(0);
  QApplication::processEvents();
  ASSERT_EQ(l.Zelle(w, 1, 0), "Gott");
  QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, w->visualRect(w->model()->index(1, 0)).center());
  EXPECT_EQ(l.f->Reiter->currentIndex(), 1);
  EXPECT_EQ(l.Teil<QLabel>("FilterLabel")->text().toStdString(), "Nur: Gott");
  EXPECT_EQ(k->model()->rowCount(), 3);
}

// Die Sortierung der Woerter bleibt ueber einen neuen Aufbau (neuer Bereich, neue Suche); eine
// Buchspalte findet ihr Buch wieder, fehlt es, gilt die berechnete Reihenfolge. Gespeichert wird in
// der Reihenfolge auf dem Schirm.
TEST(FundanalyseFenster, WoerterBehaltenSortierungUndSpeichernSie) {
  Lauf l;
  l.Suchen({"Herrn", "Gott", "Engel", "Ärger"});
  l.Klick("AnalyseBtn");
  l.Aktivieren();
  QTableView* w = l.Teil<QTableView>("WoerterTabelle");
  QHeaderView* kopf = w->horizontalHeader();
  auto kopfKlick = [&](int c) {
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(c) + 4, kopf->height() / 2));
  };
  auto spalte0 = [&] {
    L v;
    for (int r = 0; r < w->model()->rowCount(); ++r) v.push_back(l.Zelle(w, r, 0));
    return v;
  };
  auto gespeichert = [&](const std::string& name) {
    l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / name, 1});
    QTest::mouseClick(l.Teil<QPushButton>("SpUTF80"), Qt::LeftButton);
    L v;
    std::vector<std::string> zeilen;
    ZeilenLesen(l.ordner / (name + ".ut8"), zeilen);
    for (std::size_t i = 1; i < zeilen.size(); ++i) v.push_back(zeilen[i].substr(0, zeilen[i].find('\t')));
    return v;
  };
  kopfKlick(0);
  ASSERT_EQ(kopf->sortIndicatorSection(), 0);
  const Qt::SortOrder ordnung = kopf->sortIndicatorOrder();
  const L gezeigt = spalte0();
  EXPECT_EQ(gezeigt.back(), "Summe");
  EXPECT_TRUE(std::is_sorted(gezeigt.begin(), gezeigt.end() - 2, [&](const std::string& a, const std::string& b) {
    return ordnung == Qt::AscendingOrder ? WoerterbuchKleiner{}(a, b) : WoerterbuchKleiner{}(b, a);
  }));
  EXPECT_EQ(gespeichert("w1"), gezeigt);

  // Neuer Bereich und neue Suche: der Pfeil bleibt, die Zeilen folgen ihm.
  l.K()->VersNummer->setText(QStringLiteral("10"));
  l.Suchen({"Herrn", "Gott", "Engel", "Ärger"});
  l.Aktivieren();
  ASSERT_EQ(l.f->Aufbauten(), 2);
  EXPECT_EQ(kopf->sortIndicatorSection(), 0);
  EXPECT_EQ(kopf->sortIndicatorOrder(), ordnung);
  EXPECT_EQ(gespeichert("w2"), spalte0());
  EXPECT_EQ(spalte0(), gezeigt);  // dieselben Woerter, dieselbe Ordnung

  // Nach dem Buch "Rt" sortiert: bleibt nach einem Aufbau, der Rt noch hat.
  const int rt = 3 + 1;  // Buecher 2Mo, Rt
  ASSERT_EQ(w->model()->headerData(rt, Qt::Horizontal).toString().toStdString(), "Rt");
  kopfKlick(rt);
  kopfKlick(rt);
  const Qt::SortOrder rtOrdnung = kopf->sortIndicatorOrder();
  const L nachRt = spalte0();
  l.K()->findChild<QCheckBox*>("WFragChB")->setChecked(true);
  l.Aktivieren();
  ASSERT_EQ(l.f->Aufbauten(), 3);
  EXPECT_EQ(kopf->sortIndicatorSection(), rt);
  EXPECT_EQ(kopf->sortIndicatorOrder(), rtOrdnung);
  EXPECT_EQ(gespeichert("w3"), spalte0());

  // Eine Suche ohne Rt: berechnete Reihenfolge, kein Pfeil.
  l.Suchen({"Herrn", "Gott", "Engel"});
  l.Aktivieren();
  EXPECT_EQ(kopf->sortIndicatorSection(), -1);
  EXPECT_EQ(spalte0(), (L{"Gott", "Herrn", "Engel", "Summe"}));
  EXPECT_EQ(gespeichert("w4"), spalte0());
  EXPECT_TRUE(l.dialoge.Meldungen.empty()) << l.dialoge.LetzterText();
}

TEST(FundanalyseFenster, KonkordanzSortierungKontextUndSprung) {
  Lauf l;
  l.Suchen({"Herrn", "Gott"});
  l.Aktivieren();
  QTableView* k = l.Teil<QTableView>("KonkordanzTabelle");
  EXPECT_EQ(l.Zelle(k, 0, 0), "1Mo 1,1");
  EXPECT_EQ(l.Zelle(k, 0, 2), "Gott");
  l.Teil<QComboBox>("Sortierung")->setCurrentIndex(4);  // 1 rechts: "" zuerst (Gott!, Herrn.)
  EXPECT_EQ(l.Zelle(k, 0, 0), "2Mo 1,2");
  EXPECT_EQ(l.Zelle(k, 0, 2), "Gott");
  EXPECT_EQ(l.Zelle(k, 1, 2), "Herrn");
  l.Teil<QSpinBox>("Kontext")->setValue(10);
  EXPECT_EQ(l.Zelle(k, 0, 1), "um Herrn: ");
  EXPECT_EQ(l.f->Tabelle(1).Zeilen[1][1], "um Herrn: ");
  // Doppelklick: das Kapitel des Verses, wie ein Klick in der Ergebnisliste.
  l.f->KonkordanzTabelleDblClick(0);
  EXPECT_EQ(l.Z().BibKapVers, 10);
  EXPECT_FALSE(l.Z().Direkteinstieg);
  EXPECT_TRUE(Fenster().Bibeltext->isVisible());
}

TEST(FundanalyseFenster, StreifenZeilenHinzufuegenUndEntfernen) {
  Lauf l;
  l.Suchen({"Gott"});
  l.Aktivieren();
  ASSERT_EQ(l.f->Streifen().Zeilen.size(), 1u);
  EXPECT_EQ(l.f->Streifen().Zeilen[0].Verse, (std::vector<std::int32_t>{0, 10}));
  DateiSchreiben(l.ordner / "herrn.ut8", "Herrn\r\n");
  // Eine Ergebnisdatei (Kopfzeilen mit Versnummer) gibt ihre Verse.
  DateiSchreiben(l.ordner / "ergebnis.ut8", "00000002 1Mo 1,3 (1)\r\nText\r\n00000015 Rt 2,1 (2)\r\n");
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "herrn.ut8", 1});

  QTest::mouseClick(l.Teil<QPushButton>("ZeileHinzu"), Qt::LeftButton);
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "ergebnis.ut8", 1});
  l.f->ZeileHinzuClick();
  ASSERT_EQ(l.f->Streifen().Zeilen.size(), 3u);
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Name, "herrn");
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Verse, (std::vector<std::int32_t>{0, 10}));
  EXPECT_EQ(l.f->Streifen().Zeilen[2].Verse, (std::vector<std::int32_t>{2, 15}));
  // Abbrechen aendert nichts; eine falsche Endung wird gemeldet.
  l.dialoge.Dateien.push_back(std::nullopt);
  l.f->ZeileHinzuClick();
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "x.doc", 1});
  l.f->ZeileHinzuClick();
  EXPECT_EQ(l.f->Streifen().Zeilen.size(), 3u);
  EXPECT_NE(l.dialoge.LetzterText().find("kann nicht sinnvoll einlesen werden."), std::string::npos);
  // Eine leere Datei gibt keine stumme leere Zeile.
  DateiSchreiben(l.ordner / "leer.ut8", "\r\n");
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "leer.ut8", 1});
  l.f->ZeileHinzuClick();
  EXPECT_EQ(l.f->Streifen().Zeilen.size(), 3u);
  EXPECT_EQ(l.dialoge.LetzterText(), "Die Datei " + (l.ordner / "leer.ut8") +
                                         " enthält weder Wörter noch Bibelstellen; es wurde keine Zeile hinzugefügt.");
  // Hoechstens acht Zeilen.
  for (int i = 0; i < 6; ++i) {
    l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "herrn.ut8", 1});
    l.f->ZeileHinzuClick();
  }
  EXPECT_EQ(l.f->Streifen().Zeilen.size(), 8u);
  EXPECT_EQ(l.dialoge.LetzterText(), "Es sind höchstens 8 Zeilen möglich.");
  for (int i = 0; i < 8; ++i) QTest::mouseClick(l.Teil<QPushButton>("ZeileEntfernen"), Qt::LeftButton);
  EXPECT_EQ(l.f->Streifen().Zeilen.size(), 1u);  // die Ergebniszeile bleibt

  // Tooltip und Klick: Vers 10 liegt bei 10/17 der Streifenbreite.
  QWidget* bild = l.f->findChild<QWidget*>("StreifenBild");
  ASSERT_NE(bild, nullptr);
  bild->resize(1000, bild->height());
  const int x = kStreifenNamen + static_cast<int>(10LL * (1000 - kStreifenNamen - kStreifenRand) / 17);
  const int y = kStreifenKopf + 10;
  EXPECT_EQ(l.f->StreifenTip(x, y), "2Mo 1,2");
  EXPECT_EQ(l.f->StreifenTip(x + 20, y), "");
  l.f->StreifenClick(x + 1, y);
  EXPECT_EQ(l.Z().BibKapVers, 10);
}

// Hinzugefuegte Zeilen folgen dem Bereich und der Bibel: eine Wortfeldzeile wird im neuen Bereich
// neu gesucht; nach einem neuen Bibeltext faellt eine Zeile aus einer Ergebnisdatei (Verse der
// alten Bibel) weg.
TEST(FundanalyseFenster, ZusatzzeilenFolgenBereichUndBibel) {
  Lauf l;
  l.Suchen({"Gott"});
  l.Klick("AnalyseBtn");
  l.Aktivieren();
  DateiSchreiben(l.ordner / "herrn.ut8", "Herrn\r\n");
  DateiSchreiben(l.ordner / "ergebnis.ut8", "00000002 1Mo 1,3 (1)\r\nText\r\n00000015 Rt 2,1 (2)\r\n");
  for (const char* d : {"herrn.ut8", "ergebnis.ut8"}) {
    l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / d, 1});
    l.f->ZeileHinzuClick();
  }
  ASSERT_EQ(l.f->Streifen().Zeilen.size(), 3u);
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Verse, (std::vector<std::int32_t>{0, 10}));

  // Bereich ab dem zweiten Buch (Vers 10): "Herrn" steht dort nur noch in Vers 10.
  l.K()->VersNummer->setText(QStringLiteral("10"));
  l.Suchen({"Gott"});
  l.Aktivieren();
  ASSERT_EQ(l.f->Streifen().Zeilen.size(), 3u);
  EXPECT_EQ(l.f->Streifen().Von, 9);
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Verse, (std::vector<std::int32_t>{10}));
  EXPECT_EQ(l.f->Streifen().Zeilen[2].Verse, (std::vector<std::int32_t>{2, 15}));

  // Ein neuer Bibeltext, in dem "Herrn" in Vers 4 steht.
  const std::string ordner = l.ordner / "Neu";
  TestbibelSchreiben(ordner, MitTexten({{4, "Des Herrn Wort."}}));
  l.dialoge.Ordner.push_back(ordner);
  l.Klick("NeuBibTxt");
  l.Aktivieren();
  ASSERT_EQ(l.f->Streifen().Zeilen.size(), 2u);
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Name, "herrn");
  EXPECT_EQ(l.f->Streifen().Zeilen[1].Verse, (std::vector<std::int32_t>{4}));
}

// Die 66 Buecher (ein Vers je Kapitel) mit "love" im Alten und im Neuen Testament; "Yahweh" steht
// nur im Alten, auch in einem Vers ohne "love".
Bibeldateien KanonMitLiebe() {
  Bibeldateien d = TestbibelDateien(KanonBuecher(1));
  auto erster = [&](const std::string& buch) {
    const auto& b = d["VersListe_Buch.txt"];
    return static_cast<std::size_t>(std::find(b.begin(), b.end(), buch) - b.begin());
  };
  return MitTexten({{erster("Buch1"), "Yahweh spoke: love Yahweh, love Yahweh."},
                    {erster("Buch1") + 1, "Yahweh made the light."},
                    {erster("Buch19"), "Yahweh is love."},
                    {erster("Buch40"), "God is love and light."},
                    {erster("Buch43"), "Love one another, as love is."}},
                   d);
}

// Suche ueber die ganze Bibel, "Analyse", dann "Neues Testament" in der Schnellwahl ohne neue
// Suche: jeder Reiter zaehlt weiter ueber dem Ergebnis und dem Bereich der Suche, und die
// Kopfzeile sagt es. Erst eine neue Suche bringt den neuen Bereich, wieder in allen Reitern.
TEST(FundanalyseFenster, BereichswechselOhneSucheMischtNicht) {
  Lauf l(KanonMitLiebe());
  const Bibeldaten& b = l.Z().Bibel;
  l.Suchen({"love"});
  ASSERT_EQ(l.Z().Fundliste.size(), 4u);
  l.Klick("AnalyseBtn");
  l.Teil<QSpinBox>("KollMindestens")->setValue(1);
  l.Aktivieren();
  const std::string ganz = VersAdresse(b, 0) + " bis " + VersAdresse(b, b.LetzterVersIndex);
  auto pruefen = [&](std::size_t verse, std::int32_t von, const std::string& bereich, bool genesis,
                     std::int32_t yahwehInFunden, std::int32_t yahwehImRest) {
    const std::string info = l.Teil<QLabel>("Info")->text().toStdString();
    EXPECT_EQ(info.rfind(std::to_string(verse) + " Fundverse,", 0), 0u) << info;
    EXPECT_NE(info.find("Bereich der Suche: " + bereich), std::string::npos) << info;
    // Konkordanz und Verteilung: dieselben Fundverse wie die Kopfzeile.
    QTableView* k = l.Teil<QTableView>("KonkordanzTabelle");
    bool mitGenesis = false;
    for (int r = 0; r < k->model()->rowCount(); ++r) mitGenesis = mitGenesis || l.Zelle(k, r, 0).rfind("B1 ", 0) == 0;
    EXPECT_EQ(mitGenesis, genesis);
    EXPECT_EQ(l.f->Tabelle(2).Zeilen.size(), verse + 1);
    EXPECT_EQ(l.f->Streifen().Zeilen[0].Verse.size(), verse);
    EXPECT_EQ(l.f->Streifen().Von, von);
    EXPECT_EQ(l.f->Streifen().Bis, b.LetzterVersIndex);
    // Kollokationen: "in Funden" und "im Rest" ueber demselben Bereich.
    l.f->Reiter->setCurrentIndex(3);
    const Kollokation* yahweh = nullptr;
    for (const Kollokation& x : l.f->Kollokationen())
      if (x.Wort == "Yahweh") yahweh = &x;
    if (yahwehInFunden == 0) {
      EXPECT_EQ(yahweh, nullptr);
    } else {
      ASSERT_NE(yahweh, nullptr);
      EXPECT_EQ(yahweh->InFunden, yahwehInFunden);
      EXPECT_EQ(yahweh->ImRest, yahwehImRest);
    }
    l.f->Reiter->setCurrentIndex(0);
  };
  {
    SCOPED_TRACE("ganze Bibel");
    pruefen(4, 0, ganz, true, 4, 1);
  }

  QComboBox* schnellwahl = l.Finde<QComboBox>("Schnellwahl");
  schnellwahl->setCurrentIndex(2);
  Q_EMIT schnellwahl->activated(2);
  ASSERT_EQ(schnellwahl->currentText().toStdString(), "Neues Testament");
  const std::int32_t nt = std::stoi(l.K()->VersNummer->text().toStdString()) - 1;
  ASSERT_GT(nt, 900);
  l.Aktivieren();
  {
    SCOPED_TRACE("Neues Testament gewaehlt, nicht gesucht");
    pruefen(4, 0, ganz, true, 4, 1);
  }

  l.Suchen({"love"});  // "Neu ->": loescht das alte Ergebnis
  l.Aktivieren();
  {
    SCOPED_TRACE("im Neuen Testament gesucht");
    pruefen(2, nt, VersAdresse(b, nt) + " bis " + VersAdresse(b, b.LetzterVersIndex), false, 0, 0);
  }
}

TEST(FundanalyseFenster, ExporteAllerReiter) {
  Lauf l;
  l.Suchen({"Gott", "Herrn"});
  l.Aktivieren();
  struct Fall {
    const char* knopf;
    const char* datei;
    const char* erwartetAnfang;
  } faelle[] = {
      {"SpUTF80", "w", "Wort\tVerse\tVorkommen\t1Mo\t2Mo\r\nGott\t2\t3\t2\t1\r\n"},
      {"SpANSI0", "w", "Wort\tVerse"},
      {"SpHTML0", "w", "<!DOCTYPE html>\r\n"},
      {"SpUTF81", "k", "Stelle\tlinks\tWort\trechts\r\n1Mo 1,1\t\tGott\t sprach zu Gott und zum Herrn.\r\n"},
      {"SpHTML1", "k", "<!DOCTYPE html>\r\n"},
      {"SpUTF82", "v", "Versnummer\tStelle\r\n1\t1Mo 1,1\r\n11\t2Mo 1,2\r\n"},
      {"SpANSI2", "v", "Versnummer"},
      {"SpHTML2", "v", "<!DOCTYPE html>\r\n"},
      {"SpPNG2", "v", "\x89PNG"},
      {"SpPDF2", "v", "%PDF-"},
  };
  for (const Fall& f : faelle) {
    const std::string name = l.ordner / (std::string(f.datei) + f.knopf);
    l.dialoge.Dateien.push_back(DateiAuswahl{name, 1});
    QTest::mouseClick(l.Teil<QPushButton>(f.knopf), Qt::LeftButton);
    const std::string k = f.knopf;
    const std::string erw = k.find("UTF8") != std::string::npos   ? ".ut8"
                            : k.find("ANSI") != std::string::npos ? ".txt"
                            : k.find("HTML") != std::string::npos ? ".htm"
                            : k.find("PNG") != std::string::npos  ? ".png"
                                                                   : ".pdf";
    EXPECT_EQ(Lesen(name + erw).substr(0, std::string(f.erwartetAnfang).size()), f.erwartetAnfang) << f.knopf;
  }
  EXPECT_EQ(QImage(QString::fromStdString(l.ordner / "vSpPNG2.png")).height(), VerteilungHoehe(l.f->Streifen()));
  // HTML: das Wort fett; ANSI in Windows-1252.
  EXPECT_NE(Lesen(l.ordner / "kSpHTML1.htm").find("<td><b>Herrn</b></td>"), std::string::npos);
  // Abbrechen schreibt nichts; ein Schreibfehler wird gemeldet.
  l.dialoge.Dateien.push_back(std::nullopt);
  l.f->Exportieren(0, Analyseexport::Utf8);
  EXPECT_TRUE(l.dialoge.Meldungen.empty());
  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "gibtsnicht/x", 1});
  l.f->Exportieren(0, Analyseexport::Utf8);
  ASSERT_EQ(l.dialoge.Meldungen.size(), 1u);
  EXPECT_EQ(l.dialoge.Meldungen[0].Art, MeldungsArt::Fehler);
}

TEST(FundanalyseFenster, ErgebnislisteHebtTrefferHervor) {
  EXPECT_TRUE(IstErgebnisKopfzeile("1Mo 1,1 (1) 00000000"));
  EXPECT_FALSE(IstErgebnisKopfzeile("Gott sprach (1) 0000000x"));
  EXPECT_FALSE(IstErgebnisKopfzeile("Gott"));
  Lauf l;
  auto* m = dynamic_cast<Ergebnismarkierung*>(l.K()->SuchErgeb->itemDelegate());
  ASSERT_NE(m, nullptr);
  l.Suchen({"Herrn"});
  EXPECT_EQ(m->Marker().Stellen("Und Mose sprach zum Herrn: Gott!"), (std::vector<Textstelle>{{20, 5}}));
  // Die Eintraege selbst bleiben, wie sie sind.
  EXPECT_EQ(l.K()->SuchErgeb->Eintrag(1), "Gott sprach zu Gott und zum Herrn.");
  // Gezeichnet: die Trefferfarbe steht in der Liste.
  l.K()->SuchErgeb->resize(400, 300);
  l.K()->SuchErgeb->doItemsLayout();
  const QImage bild = l.K()->SuchErgeb->viewport()->grab().toImage();
  bool gelb = false;
  for (int y = 0; y < bild.height() && !gelb; ++y)
    for (int x = 0; x < bild.width() && !gelb; ++x) gelb = bild.pixelColor(x, y) == QColor(255, 236, 64);
  EXPECT_TRUE(gelb);
  // Ein anderes Wortfeld gilt erst nach der naechsten Suche.
  l.K()->WortfeldSetzen({"Mose"});
  EXPECT_TRUE(m->Marker().Stellen("Mose").empty());
  l.Klick("NeuBibelstellenSuch");
  EXPECT_FALSE(m->Marker().Stellen("Mose").empty());
}

TEST(FundanalyseFenster, Hilfe) {
  Lauf l;
  QTest::mouseClick(l.Teil<QPushButton>("FundHilfe"), Qt::LeftButton);
  EXPECT_EQ(l.Z().HilfeThema, "FundanalyseHilfe");
  // Der gelieferte Hilfetext beschreibt jeden Reiter.
  const std::string hilfe = Lesen(std::string(TESSARIL_HILFE_QUELLE) + "/FundanalyseHilfe.txt");
  ASSERT_FALSE(hilfe.empty());
  for (int i = 0; i < l.f->Reiter->count(); ++i) {
    const std::string reiter = "\r\nReiter \"" + l.f->Reiter->tabText(i).toStdString() + "\"\r\n";
    EXPECT_NE(hilfe.find(reiter), std::string::npos) << reiter;
  }
}

}  // namespace

namespace {

// Bilder aller Reiter nach einer echten Suche, zum Ansehen: nur mit TESSARIL_BIBEL (ein
// Bibelverzeichnis) und TESSARIL_BILDER (Zielordner), sonst uebersprungen.
TEST(FundanalyseFenster, BilderDerReiter) {
  const char* bibel = std::getenv("TESSARIL_BIBEL");
  const char* ziel = std::getenv("TESSARIL_BILDER");
  if (!bibel || !*bibel || !ziel || !*ziel) GTEST_SKIP() << "TESSARIL_BIBEL und TESSARIL_BILDER nicht gesetzt";
  Fensterlauf l;
  DateiSchreiben(l.ordner / "Tessaril.ini", std::string("[Verzeichnisse]\r\nBibel-Verzeichnis=") + bibel + "\r\n");
  l.Starten();
  l.dialoge.Leeren();
  l.K()->WortfeldSetzen({"Liebe", "lieben", "liebt", "Gnade", "Barmherzigkeit", "Erbarmen", "Treue", "Hass"});
  l.Klick("NeuBibelstellenSuch");
  l.K()->SuchErgeb->doItemsLayout();
  l.K()->SuchErgeb->grab().save(QString::fromStdString(std::string(ziel) + "/ergebnisliste.png"));
  l.Klick("AnalyseBtn");
  TFundanalyse* f = Fenster().Fundanalyse;
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(f, &e);
  DateiSchreiben(l.ordner / "glaube.ut8", "Glaube;glauben;glaubt\r\n");
  DateiSchreiben(l.ordner / "hoffnung.ut8", "Hoffnung;hoffen;hofft\r\n");
  for (const char* d : {"glaube.ut8", "hoffnung.ut8"}) {
    l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / d, 1});
    f->ZeileHinzuClick();
  }
  for (const auto& [b, h] : {std::pair{1600, 1200}, std::pair{1366, 768}}) {
    f->resize(b - 20, h - 60);  // Rahmen und Leiste der Fensterverwaltung
    for (int r = 0; r < f->Reiter->count(); ++r) {
      f->Reiter->setCurrentIndex(r);
      QApplication::processEvents();
      f->grab().save(QString::fromStdString(std::string(ziel) + "/fundanalyse-" + std::to_string(b) + "-" +
                                            std::to_string(r) + ".png"));
    }
  }
}

}  // namespace

// Fenstertests des Grundtexts: Reiter "Grundtext" der Fundanalyse direkt und ueber die
// Vergleichsbibel (gewaehlt, abgebrochen, untauglich, gemerkt), Wiedergaben zur
// Teilwortfeldliste, Speichern und der Schalter "Grundtextnummern" im Hauptfenster.
#include "analysis/Fundanalysefenster.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "grundtext/Grundtextreiter.h"
#include "search/Suche.h"
#include "support/Fensterlauf.h"
#include "text/Dateien.h"
#include "support/OhneNummern.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

// Setzt Verstexte (Originaltext, Versliste, erste Anzeigezeile) und, wenn gegeben, die Nummern.
Bibeldateien MitTexten(const std::map<std::size_t, std::pair<std::string, std::string>>& verse, bool nummern,
                       Bibeldateien d = TestbibelDateien()) {
  // The map holds verse index, text and numbers. As d is a copy, the caller's files stay
  // untouched, and verses not listed keep their text.
  for (const auto& [v, tn] : verse) {
    auto& o = d["Originaltext.txt"][v];
    o = o.substr(0, o.find(' ', o.find(' ') + 1) + 1) + tn.first;
    d["VersListe_Text.txt"][v] = tn.first;
    const auto von = std::stoul(d["TextMitAdressen_ZeileVon.txt"][v]);
    const auto bis = std::stoul(d["TextMitAdressen_ZeileBis.txt"][v]);
    // The whole text goes into the first display line of the verse and its other lines are
    // emptied. Removing them instead would shift the line ranges of all later verses.
    for (auto z = von; z <= bis; ++z) d["TextMitAdressen_Text.txt"][z] = z == von ? tn.first : "";
  }
  // The numbers file needs a line for every verse. A verse that is not listed, or listed with
  // empty numbers, gets the line OhneNummern makes from its text.
  if (nummern) {
    L zeilen;
    for (std::size_t v = 0; v < d["VersListe_Text.txt"].size(); ++v) {
      const auto it = verse.find(v);
      zeilen.push_back(it != verse.end() && !it->second.second.empty() ? it->second.second
                                                                        : OhneNummern(d["VersListe_Text.txt"][v]));
    }
    d["Grundtext.txt"] = zeilen;
    // The last column of G25 contains a backslash followed by n, not a real line break, which
    // would split the entry. The tooltip test expects it to be shown as a new line.
    d["Grundwoerter.txt"] = {"G25\tἀγαπάω\tagapáō\tto love\tἀγαπάω agapáō\\nto love", "G26\tἀγάπη\tagápē\tlove\tganzer Eintrag"};
  }
  return d;
}

// Words and numbers correspond by position, "-" meaning no number. G25 thus lies in verses 0, 10
// and 15, G26 in verses 2 and 15, which all expectations below rest on.
const std::map<std::size_t, std::pair<std::string, std::string>> kVerse = {
    {0, {"God so loved the world", "G2316 G3779 G25 G2889 G2889"}},
    {2, {"Love is patient, love is kind", "G26 - G3114 G26 - G5541"}},
    {10, {"We love him", "- G25 G846"}},
    {15, {"beloved love", "G27 G26+G25"}}};

class Lauf : public Fensterlauf {
 public:
  // The English texts are set in either case; nummern only decides whether the two files with the
  // numbers are added. Messages from starting up are cleared so that a test sees just those it
  // causes.
  explicit Lauf(bool nummern, const std::string& ini = "") {
    MitTestbibelStarten(MitTexten(kVerse, nummern), ini);
    dialoge.Leeren();
    f = Fenster().Fundanalyse;
  }
  void Suchen(const L& feld) {
    K()->WortfeldSetzen(feld);
    Klick("NeuBibelstellenSuch");
  }
  // Fundanalyse oeffnen und den Reiter Grundtext zeigen.
  Grundtextreiter* Grundtext() {
    Klick("AnalyseBtn");
    // The activation is sent by hand and handled before sendEvent returns, so the test does not
    // depend on a window system granting focus.
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(f, &e);
    // The position is fixed; the first test checks that the tab at index 4 really is "Grundtext".
    f->Reiter->setCurrentIndex(4);
    QApplication::processEvents();
    return f->GrundtextSeite;
  }
  static L Spalte(QTableWidget* t, int c) {
    L v;
    // Every cell in the column must have an item, since item() returns null for an empty cell.
    for (int r = 0; r < t->rowCount(); ++r) v.push_back(t->item(r, c)->text().toStdString());
    return v;
  }
  TFundanalyse* f = nullptr;
};

TEST(GrundtextFenster, DirektWiedergabenZurTeilwortfeldlisteUndSpeichern) {
  Lauf l(true);
  auto* schalter = l.Finde<QCheckBox>("GrundNrChB");
  EXPECT_TRUE(schalter->isEnabled());
  // With fragments switched on, "lov" also matches inside words, so "loved", "love" and "beloved"
  // are all hits.
  l.K()->WFragChB->setChecked(true);
  l.Suchen({"lov"});
  Grundtextreiter* g = l.Grundtext();
  ASSERT_EQ(l.f->Reiter->tabText(4).toStdString(), "Grundtext");
  EXPECT_EQ(g->Weg->text().toStdString(), "Direkt aus den Grundtextnummern dieser Bibel.");
  // G25 to G27 are the numbers standing at the hit words. G27 has no entry in Grundwoerter.txt, so
  // its row stays with an empty Grundwort.
  EXPECT_EQ(Lauf::Spalte(g->GrundtextTabelle, 0), (L{"G25", "G26", "G27"}));
  EXPECT_EQ(Lauf::Spalte(g->GrundtextTabelle, 1), (L{"ἀγαπάω", "ἀγάπη", ""}));
  EXPECT_EQ(Lauf::Spalte(g->GrundtextTabelle, 6), (L{"love 2, loved 1", "love 2, Love 1", "beloved 1"}));
  EXPECT_EQ(g->GrundtextTabelle->item(0, 3)->toolTip().toStdString(), "G25\nἀγαπάω agapáō\nto love");

  // Ohne Haken: Meldung, nichts geht in die Liste.
  g->GrundtextTabelleDblClick(0);
  // Row 0 is G25, so the lower table lists its two renderings, "love" before "loved".
  EXPECT_EQ(Lauf::Spalte(g->WiedergabenTabelle, 0), (L{"love", "loved"}));
  QTest::mouseClick(g->GrZurTeilwortfeldliste, Qt::LeftButton);
  EXPECT_EQ(l.dialoge.Meldungen.back().Text, "Bitte zuerst Wiedergaben in der unteren Tabelle anhaken.");
  g->WiedergabenTabelle->item(1, 0)->setCheckState(Qt::Checked);
  QTest::mouseClick(g->GrZurTeilwortfeldliste, Qt::LeftButton);
  // Row 1 was ticked, so "loved" arrives alone and "love" stays out.
  EXPECT_EQ(l.K()->Teilwortfeldliste->Eintraege(), L{"loved"});

  l.dialoge.Dateien.push_back(DateiAuswahl{l.ordner / "grundtext", 1});
  // The scripted answer has to be queued before the click, because the dialog is answered while
  // the click is being handled. The name was given without an ending; the file is then expected
  // with .ut8.
  QTest::mouseClick(l.f->findChild<QPushButton*>("SpUTF84"), Qt::LeftButton);
  std::string text;
  ASSERT_TRUE(DateiLesen(l.ordner / "grundtext.ut8", text));
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Nummer\tGrundwort\tUmschrift\tBedeutung\tVorkommen\tVerse\tWörter");
  EXPECT_NE(text.find("G27\t\t\t\t1\t1\tbeloved 1\r\n"), std::string::npos) << text;
}

TEST(GrundtextFenster, SucheNachNummern) {
  Lauf l(true);
  l.K()->GrundNrChB->setChecked(true);
  l.Suchen({"G26"});
  // G26 is in no verse text, so these two hits can only come from the numbers of verses 2 and 15.
  EXPECT_EQ(l.Z().Fundliste, (L{FundlistenEintrag(2), FundlistenEintrag(15)}));
  // Ohne Nummern in der Bibel ist der Schalter aus und die Suche wieder eine Wortsuche.
  Lauf ohne(false);
  EXPECT_FALSE(ohne.K()->GrundNrChB->isEnabled());
  EXPECT_NE(ohne.K()->GrundNrChB->toolTip().toStdString().find("keine Grundtextnummern"), std::string::npos);
}

TEST(GrundtextFenster, VergleichsbibelWaehlenAbbrechenUntauglichGemerkt) {
  Lauf l(false);
  // Die Vergleichsbibel: dieselbe Testbibel mit Nummern in einem eigenen Ordner.
  const std::string vergleich = l.ordner / "Vergleich";
  // Both Bibles have the same verses and texts; only this one carries numbers. It lies beside the
  // loaded Bible and is not loaded itself until chosen.
  TestbibelSchreiben(vergleich, MitTexten(kVerse, true));
  l.Suchen({"love", "loved", "Love"});
  Grundtextreiter* g = l.Grundtext();
  EXPECT_NE(g->Weg->text().toStdString().find("Diese Bibel hat keine Grundtextnummern"), std::string::npos);
  EXPECT_EQ(g->GrundtextTabelle->rowCount(), 0);

  // Abbrechen: nichts aendert sich, nichts wird gemerkt.
  l.dialoge.Ordner.push_back(std::nullopt);
  QTest::mouseClick(g->VergleichsbibelBtn, Qt::LeftButton);
  // "-" is the default handed to LeseText, so getting it back shows that no path was stored.
  EXPECT_EQ(l.Z().Einstellungsdatei.LeseText("Verzeichnisse", "Vergleichsbibel-Verzeichnis", "-"), "-");
  // Ein Ordner ohne Nummern: Warnung, nichts gemerkt.
  l.dialoge.Ordner.push_back(l.ordner / "Bibel");
  // The loaded Bible itself serves as the unsuitable choice, having been started without numbers.
  QTest::mouseClick(g->VergleichsbibelBtn, Qt::LeftButton);
  ASSERT_FALSE(l.dialoge.Meldungen.empty());
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Warnung);
  EXPECT_NE(l.dialoge.Meldungen.back().Text.find("hat keine Grundtextnummern"), std::string::npos);
  EXPECT_EQ(l.Z().Einstellungsdatei.LeseText("Verzeichnisse", "Vergleichsbibel-Verzeichnis", "-"), "-");

  l.dialoge.Ordner.push_back(vergleich);
  QTest::mouseClick(g->VergleichsbibelBtn, Qt::LeftButton);
  // Only now, after a folder with numbers was chosen, does the setting hold a path.
  EXPECT_EQ(l.Z().Einstellungsdatei.LeseText("Verzeichnisse", "Vergleichsbibel-Verzeichnis", "-"), vergleich);
  EXPECT_EQ(g->Weg->text().toStdString().rfind("Über die Vergleichsbibel", 0), 0u) << g->Weg->text().toStdString();
  // The test Bible gives tiny counts, so the threshold is lowered to 1 before the rows are read;
  // G25 has to be among them.
  g->GrMindestens->setValue(1);
  const L nummern = Lauf::Spalte(g->GrundtextTabelle, 0);
  EXPECT_NE(std::find(nummern.begin(), nummern.end(), "G25"), nummern.end());
  // Column 6 depends on the way taken: here it holds the measure "G2", while the direct way in the
  // first test shows the words there.
  EXPECT_EQ(g->GrundtextTabelle->horizontalHeaderItem(6)->text().toStdString(), "G2");
  // Wiedergaben ueber die Vergleichsbibel: die Kollokationsspalten.
  g->GrundtextTabelleDblClick(0);
  EXPECT_EQ(g->WiedergabenTabelle->horizontalHeaderItem(3)->text().toStdString(), "Log-Likelihood");
}

}  // namespace

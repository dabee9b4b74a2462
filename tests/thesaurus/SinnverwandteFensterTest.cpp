// Fenstertest "Sinnverwandte …": Vorschlaege zum Wortfeld anhaken und in die Teilwortfeldliste
// uebernehmen, Abbrechen, Meldungen; der Thesaurus wird einmal je Lauf gelesen.
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"
#include "support/Fensterlauf.h"
#include "thesaurus/Sinnverwandtedialog.h"
#include "thesaurus/Thesaurus.h"

#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Lauf : public Fensterlauf {
 public:
  Lauf() {
    Bibeldateien d = TestbibelDateien();
    d["Wortliste.txt"] = {"Wortliste zum Test", "Gnade", "Huld", "Erbarmen", "Gunst", "gnädig", "Zorn", "barmherzig"};
    TestbibelSchreiben(ordner / "Bibeltext", d);
    DateiSchreiben(ordner / "de.dat",
                   "UTF-8\r\ngnade|2\r\n-|Gnade|Huld|Erbarmen\r\n-|Gunst|Gnade\r\nzorn|1\r\n-|Zorn|Wut\r\n"
                   "gnädig|1\r\n-|gnädig|barmherzig\r\n");
    Starten();
    K()->Thesauren = std::make_shared<Thesauruslager>();
    K()->Thesauren->Pfade[0] = ordner / "de.dat";
    dialoge.Leeren();
  }
  // Klickt "Sinnverwandte …" und gibt den Dialog zurueck (nullptr, wenn keiner kam).
  TSinnverwandte* Oeffnen() {
    Klick("SinnverwandteBtn");
    return K()->findChild<TSinnverwandte*>(QStringLiteral("Sinnverwandte"));
  }
  static void Schliessen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

std::vector<std::string> Zeilen(const TSinnverwandte* d) {
  std::vector<std::string> r;
  for (int i = 0; i < d->Vorschlaege->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* z = d->Vorschlaege->topLevelItem(i);
    r.push_back(S(z->text(0)) + " | " + S(z->text(1)));
  }
  return r;
}

}  // namespace

TEST(SinnverwandteFenster, AngehakteInDieTeilwortfeldliste) {
  Lauf l;
  QPushButton* knopf = l.Finde<QPushButton>("SinnverwandteBtn");
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(S(knopf->text()), "Sinnverwandte …");
  l.K()->WortfeldSetzen({"Gnade", "Zorn", "gnädig"});
  l.K()->TeilwortfeldSetzen({"Liebe"});
  l.K()->InfozeileSetzen("Vorher");

  TSinnverwandte* d = l.Oeffnen();
  ASSERT_NE(d, nullptr) << testing::PrintToString(l.dialoge.Texte());
  // Nach dem ersten Lesen des Thesaurus steht die alte Informationszeile wieder da.
  EXPECT_EQ(S(l.K()->SuchErgebnisse->text()), "Vorher");
  // In Woerterbuchordnung wie die Listen des Hauptfensters.
  EXPECT_THAT(Zeilen(d), ElementsAre("barmherzig | gnädig", "Erbarmen | Gnade", "Gunst | Gnade", "Huld | Gnade"));
  d->Vorschlaege->topLevelItem(1)->setCheckState(0, Qt::Checked);
  d->Vorschlaege->topLevelItem(3)->setCheckState(0, Qt::Checked);
  QTest::mouseClick(d->UebernehmenBtn, Qt::LeftButton);
  Lauf::Schliessen();
  EXPECT_EQ(l.K()->findChild<TSinnverwandte*>(), nullptr);
  EXPECT_THAT(l.K()->Teilwortfeldliste->Eintraege(), ElementsAre("Erbarmen", "Huld", "Liebe"));
  EXPECT_EQ(S(l.K()->Label13->text()), "3 Einträge");

  // "Abbrechen" aendert nichts, auch mit Haken.
  d = l.Oeffnen();
  ASSERT_NE(d, nullptr);
  d->Vorschlaege->topLevelItem(1)->setCheckState(0, Qt::Checked);
  QTest::mouseClick(d->AbbrechenBtn, Qt::LeftButton);
  Lauf::Schliessen();
  EXPECT_THAT(l.K()->Teilwortfeldliste->Eintraege(), ElementsAre("Erbarmen", "Huld", "Liebe"));
  EXPECT_TRUE(l.dialoge.Meldungen.empty());
}

TEST(SinnverwandteFenster, SuchartDesHauptfensters) {
  Lauf l;
  // Fragmente: "gn" trifft "Gnade" und "gnädig", mit "Großbuchstaben beachten" nur "gnädig".
  l.K()->WortfeldSetzen({"gn"});
  l.Finde<QCheckBox>("WFragChB")->setChecked(true);
  TSinnverwandte* d = l.Oeffnen();
  ASSERT_NE(d, nullptr);
  EXPECT_THAT(Zeilen(d), ElementsAre("barmherzig | gnädig", "Erbarmen | Gnade", "Gunst | Gnade", "Huld | Gnade"));
  d->reject();
  Lauf::Schliessen();
  l.Finde<QCheckBox>("GrKl")->setChecked(true);
  d = l.Oeffnen();
  ASSERT_NE(d, nullptr);
  EXPECT_THAT(Zeilen(d), ElementsAre("barmherzig | gnädig"));
  d->reject();
  Lauf::Schliessen();
  // Ganze Woerter: "gn" steht in keiner Gruppe.
  l.Finde<QCheckBox>("WFragChB")->setChecked(false);
  EXPECT_EQ(l.Oeffnen(), nullptr);
  EXPECT_THAT(l.dialoge.LetzterText(), HasSubstr("keine sinnverwandten Wörter"));
}

TEST(SinnverwandteFenster, Meldungen) {
  Lauf l;
  // Leeres Wortfeld.
  EXPECT_EQ(l.Oeffnen(), nullptr);
  EXPECT_THAT(l.dialoge.LetzterText(), HasSubstr("Das Wortfeld ist leer."));

  // Fehlender Thesaurus: Meldung mit dem Paket; nach dem Einrichten geht es ohne Neustart.
  l.K()->WortfeldSetzen({"Gnade"});
  const std::string pfad = l.K()->Thesauren->Pfade[0];
  l.K()->Thesauren->Pfade[0] = l.ordner / "fehlt.dat";
  EXPECT_EQ(l.Oeffnen(), nullptr);
  ASSERT_FALSE(l.dialoge.Meldungen.empty());
  EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Warnung);
  EXPECT_THAT(l.dialoge.LetzterText(), HasSubstr("mythes-de"));
  l.K()->Thesauren->Pfade[0] = pfad;
  TSinnverwandte* d = l.Oeffnen();
  ASSERT_NE(d, nullptr);
  d->reject();
  Lauf::Schliessen();

  // Einmal gelesen, bleibt er fuer den Lauf: auch ohne die Datei.
  DateiLoeschen(pfad);
  d = l.Oeffnen();
  ASSERT_NE(d, nullptr);
  d->reject();
  Lauf::Schliessen();

  // Eine Bibel in einer Sprache ohne Thesaurus.
  DateiSchreiben(l.Z().Bibelverzeichnis + "/Sprache.txt", "fr\r\n");
  l.dialoge.Leeren();
  EXPECT_EQ(l.Oeffnen(), nullptr);
  EXPECT_THAT(l.dialoge.LetzterText(), HasSubstr("„fr“"));
}

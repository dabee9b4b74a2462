// Fenstertests: Laden bei der ersten Aktivierung, Bereichswahl, Direkteinstieg, neuer Bibeltext.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "fixtures/Testbibel.h"
#include "app/Steuerelemente.h"
#include "stats/BuchStatistik.h"
#include "pages/Druckbild.h"
#include "pages/Seitensatz.h"
#include "chapter/Bibelkapitel.h"
#include "support/Fensterlauf.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {


// Ein Programmlauf mit der Testbibel (oder eigenen Dateien) als Bibelverzeichnis.
class Lauf : public Fensterlauf {
 public:
  explicit Lauf(const Bibeldateien& dateien = TestbibelDateien(), bool vorlesen = false) {
    // The constructor returns with the program started on these files; the path is kept because a
    // later test compares it with the start folder of a dialog.
    bibel = MitTestbibelStarten(dateien, "", vorlesen);
  }
  // Auswahl wie durch den Benutzer: Eintrag setzen und "activated" senden.
  void Waehlen(const char* name, int i) {
    QComboBox* c = Finde<QComboBox>(name);
    // setCurrentIndex does not emit "activated", which Qt reserves for a choice by the user, so
    // the handlers would not run without the explicit signal. It also fires when the index is
    // already selected.
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
  }
  std::string Text(const char* name) { return S(Finde<QLineEdit>(name)->text()); }
  int Index(const char* name) { return Finde<QComboBox>(name)->currentIndex(); }
  std::vector<std::string> Eintraege(const char* name) {
    std::vector<std::string> e;
    QComboBox* c = Finde<QComboBox>(name);
    for (int i = 0; i < c->count(); ++i) e.push_back(S(c->itemText(i)));
    return e;
  }

  std::string bibel;
};

using L = std::vector<std::string>;

// Ob das Programm die Bibel schon vor den Fenstern zu lesen begann oder nicht: dasselbe Bild.
TEST(KorpusFenster, ErsteAktivierungLaedtUndSetztDieGanzeBibel) {
  // Each pass builds and destroys its own program run, so the second one cannot profit from the
  // Bible loaded by the first.
  for (const bool vorlesen : {false, true}) {
    SCOPED_TRACE(vorlesen ? "vorgelesen" : "beim Laden gelesen");
    Lauf l(TestbibelDateien(), vorlesen);
    // Exactly one message is allowed; reading ahead must not show the rights text twice or drop
    // it.
    EXPECT_EQ(l.dialoge.Texte(), (L{"Testbibel\rFrei für Tests."}));
    EXPECT_EQ(l.Eintraege("BuchVon"), (L{"Genesis", "Exodus", "Ruth"}));
    EXPECT_EQ(l.Eintraege("BuchBis"), (L{"Genesis", "Exodus", "Ruth"}));
    EXPECT_EQ(l.Index("BuchVon"), 0);
    EXPECT_EQ(l.Index("BuchBis"), 2);
    EXPECT_EQ(l.Eintraege("KapVon"), (L{"1", "2", "3"}));
    EXPECT_EQ(l.Eintraege("VersBis"), (L{"1", "2"}));
    EXPECT_EQ(l.Index("VersBis"), 1);
    EXPECT_EQ(l.Text("VersNummer"), "1");
    EXPECT_EQ(l.Text("VersNummerbis"), "17");
    EXPECT_TRUE(l.Finde<QLineEdit>("VersNummer")->isReadOnly());
    EXPECT_TRUE(l.Finde<QLineEdit>("VersNummerbis")->isReadOnly());
    EXPECT_EQ(l.Eintraege("BuchDE"), (L{"Genesis", "Exodus", "Ruth"}));
    EXPECT_EQ(l.Eintraege("KapDE"), (L{"1", "2", "3"}));
    EXPECT_EQ(l.Index("KapDE"), 0);
    const L schnell = l.Eintraege("Schnellwahl");
    // This has to stop the test if it fails, since entry 10 is read next.
    ASSERT_EQ(schnell.size(), 13u);
    EXPECT_EQ(schnell[10], "Psalmen");
    EXPECT_EQ(S(l.Finde<QComboBox>("Schnellwahl")->currentText()), "Gesamte Bibel");
    // Orte: Bereich auf "Arbeit", Direkteinstieg in seiner Gruppe auf "Sonstiges".
    EXPECT_EQ(l.Finde<QComboBox>("BuchVon")->parentWidget(), l.K()->ArbBlatt);
    EXPECT_EQ(l.Finde<QComboBox>("BuchDE")->parentWidget(), l.K()->DirektGruppe);
    EXPECT_EQ(S(l.K()->DirektGruppe->title()), "Direkteinstieg Bibeltext");
    // Wortliste sortiert in der linken Spalte.
    EXPECT_EQ(l.K()->WortListBox->Eintraege(), (L{"hier", "im", "Kapitel", "steht", "Vers", "Wort"}));
    EXPECT_EQ(S(l.K()->Label14->text()), "6 Wörter");
    EXPECT_FALSE(l.K()->Erstaktivierung);
  }
}

TEST(KorpusFenster, BereichsHandler) {
  struct Schritt {
    const char* Steuerelement;
    int Index;
  };
  struct Fall {
    const char* Name;
    // The steps run in the given order, and the order matters: choosing a book refills the chapter
    // and verse lists that later indices refer to.
    std::vector<Schritt> Schritte;
    std::string Von, Bis;
    // VersVon shows whether the list moved with the range. With an end before the start, the start
    // goes back to 1 and its index from 2 to 0.
    int BuchVon, BuchBis, VersVon;
  } faelle[] = {
      {"Anfangsbuch Exodus", {{"BuchVon", 1}}, "10", "17", 1, 2, 0},
      {"Anfangsbuch hinter dem Endbuch", {{"BuchBis", 0}, {"BuchVon", 2}}, "15", "17", 2, 2, 0},
      {"Endvers vor Anfangsvers", {{"KapVon", 2}, {"VersVon", 2}, {"BuchBis", 0}, {"KapBis", 2}, {"VersBis", 0}},
       "1", "6", 0, 0, 0},
      {"KapDE setzt den Anfangsvers zurueck", {{"VersVon", 2}, {"KapDE", 2}}, "1", "17", 0, 2, 0},
      {"Anfangsvers", {{"KapVon", 1}, {"VersVon", 1}}, "5", "17", 0, 2, 1},
      {"Endkapitel", {{"BuchBis", 1}, {"KapBis", 0}}, "1", "11", 0, 1, 0},
      {"Schnellwahl Buecher Mose", {{"BuchVon", 2}, {"Schnellwahl", 9}}, "1", "17", 0, 2, 0},
      {"Schnellwahl Psalmen bei drei Buechern", {{"BuchVon", 1}, {"Schnellwahl", 10}}, "10", "17", 1, 2, 0},
  };
  for (const Fall& f : faelle) {
    // A fresh run per case keeps one case's range from becoming the starting point of the next.
    // "Endkapitel", for example, goes from 17 to 14 with Exodus and to 11 with its first chapter.
    Lauf l;
    for (const Schritt& s : f.Schritte) l.Waehlen(s.Steuerelement, s.Index);
    EXPECT_EQ(l.Text("VersNummer"), f.Von) << f.Name;
    EXPECT_EQ(l.Text("VersNummerbis"), f.Bis) << f.Name;
    EXPECT_EQ(l.Index("BuchVon"), f.BuchVon) << f.Name;
    EXPECT_EQ(l.Index("BuchBis"), f.BuchBis) << f.Name;
    EXPECT_EQ(l.Index("VersVon"), f.VersVon) << f.Name;
  }
}

TEST(KorpusFenster, SchnellwahlGibtDemSuchtextDenFokus) {
  Lauf l;
  l.K()->show();
  // focusWidget reports only the focus in the active window, so the window must be shown and
  // activated before the check means anything.
  QApplication::setActiveWindow(l.K());
  l.K()->Steuerung->setCurrentWidget(l.K()->ArbBlatt);
  // The focus is placed on the combo box first; otherwise the search field might already have it
  // and the test would prove nothing.
  l.Finde<QComboBox>("Schnellwahl")->setFocus();
  l.Waehlen("Schnellwahl", 0);
  EXPECT_EQ(QApplication::focusWidget(), l.K()->SuchBox);
}

TEST(KorpusFenster, DirekteinstiegBuchwahl) {
  Lauf l;
  l.Waehlen("BuchDE", 2);
  EXPECT_EQ(l.Eintraege("KapDE"), (L{"1", "2"}));
  EXPECT_EQ(l.Index("KapDE"), 0);
  // Der Bereich bleibt unberuehrt.
  EXPECT_EQ(l.Text("VersNummer"), "1");
  EXPECT_EQ(l.Text("VersNummerbis"), "17");
}

TEST(KorpusFenster, OhneBibelverzeichnisLeereAuswahl) {
  Bibeldateien d = TestbibelDateien();
  // The directory exists here, but one chapter entry is not a number. That leaves the verse lists
  // invalid and the selection as empty as without a Bible.
  d["VersListe_Kapitel.txt"][0] = "x";
  Lauf l(d);
  EXPECT_EQ(l.Eintraege("BuchVon"), L{});
  EXPECT_EQ(l.Eintraege("KapVon"), L{});
  EXPECT_EQ(l.Text("VersNummer"), "");
  // A quick choice without books must leave the verse number empty.
  l.Waehlen("Schnellwahl", 1);
  EXPECT_EQ(l.Text("VersNummer"), "");
}

TEST(KorpusFenster, NeuerBibeltext) {
  Lauf l;
  const std::string neu = l.ordner / "Neu";
  TestbibelSchreiben(neu, TestbibelDateien(KanonBuecher(1)));
  // Ein Ergebnis, ein offenes Kapitel und die Fenster, die schon einmal zu sehen waren.
  l.Z().Fundliste = {"00000001", "00000005"};
  l.K()->BibelstellenSchreiben();
  l.Z().Direkteinstieg = false;
  l.K()->BibelKapitelZeige(1);
  auto aktivieren = [](QWidget* w) {
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    // The activation is what makes the two windows build their contents.
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
  };
  aktivieren(Fenster().BuStatForm);
  aktivieren(Fenster().DrBild);
  // One line per book plus one more: 4 for three books here, and 67 for 66 books after the change.
  ASSERT_EQ(Fenster().BuStatForm->BUeTexte().size(), 4u);
  // Vorher stand die Schnellwahl auf "Psalmen"; danach gilt die ganze Bibel, und sie sagt es.
  l.Waehlen("Schnellwahl", 10);
  // Clearing removes the rights text from the start, so the comparison below sees only the
  // messages caused by the click.
  l.dialoge.Leeren();
  // The scripted dialog returns this folder for the first click. The second click has none
  // prepared and must take the path without a new directory.
  l.dialoge.Ordner.push_back(neu);
  // An old result line is put in place to show that the change of text replaces it.
  l.K()->InfozeileSetzen("Neue Suchergebnisse zum Wortfeld:   4 bisher insgesamt 4 Vorkommen aus 4 Versen");
  QTest::mouseClick(l.Finde<QPushButton>("NeuBibTxt"), Qt::LeftButton);
  EXPECT_EQ(S(l.K()->SuchErgebnisse->text()), "Der neue Bibeltext wurde eingelesen: " + neu);
  ASSERT_EQ(l.dialoge.Aufrufe.size(), 1u);
  // The folder dialog opens at the old directory, since the new one is not known until it is
  // answered.
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Startordner, l.bibel);
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es wurde ein neues Bibelverzeichnis definiert.\rBibelverzeichnis ist " + neu +
                                      "\rDer neue Bibeltext wurde eingelesen.",
                                  "Testbibel\rFrei für Tests."}));
  EXPECT_EQ(S(l.K()->Label38->text()), "Bibelverzeichnis   " + neu);
  // Die ganze neue Bibel ist geladen: Auswahllisten, Wortliste, Ergebnisliste und die anderen
  // Fenster gehen von ihr aus, nicht erst nach dem naechsten Start.
  EXPECT_EQ(l.Eintraege("BuchVon").size(), 66u);
  EXPECT_EQ(l.Eintraege("BuchBis").size(), 66u);
  EXPECT_EQ(l.Index("BuchBis"), 65);
  EXPECT_EQ(S(l.Finde<QComboBox>("Schnellwahl")->currentText()), "Gesamte Bibel");
  EXPECT_EQ(l.Z().Bibel.AnzBuecher, 66);
  // Verse lists and text must come from the same load; a mixture would leave one longer than the
  // other.
  EXPECT_EQ(l.Z().Bibel.VerslisteS[VsBuch].size(), l.Z().Bibel.Originaltext.size());
  EXPECT_EQ(l.K()->WortListBox->Eintraege().size(), l.Z().Bibel.Wortliste.size());
  EXPECT_TRUE(l.Z().Fundliste.empty());
  EXPECT_TRUE(l.K()->SuchErgeb->Eintraege().empty());
  EXPECT_TRUE(Fenster().Bibeltext->isHidden());
  // The window was built for three books earlier, so a second activation must rebuild it instead
  // of keeping the first contents.
  aktivieren(Fenster().BuStatForm);
  EXPECT_EQ(Fenster().BuStatForm->BUeTexte().size(), 67u);
  aktivieren(Fenster().DrBild);
  QComboBox* gruppen = Fenster().DrBild->findChild<QComboBox*>("DrBStatCB");
  ASSERT_NE(gruppen, nullptr);
  EXPECT_EQ(S(gruppen->itemText(0)), l.Z().Bibel.Buchnamen[BnLang][0]);
  EXPECT_EQ(S(gruppen->itemText(65)), l.Z().Bibel.Buchnamen[BnLang][65]);
  // The book names fill positions 0 to 65 and the groups follow directly, so the first group is at
  // 66.
  EXPECT_EQ(S(gruppen->itemText(66)), Buchgruppen()[0]);

  l.dialoge.Leeren();
  QTest::mouseClick(l.Finde<QPushButton>("NeuBibTxt"), Qt::LeftButton);
  // The cancelled change reports the directory that is still in use, which is the new one and not
  // the one from the start.
  EXPECT_EQ(l.dialoge.Texte(), (L{"Es wurde kein neues Bibelverzeichnis definiert.\rBibelverzeichnis ist " + neu +
                                      "\rEin neuer Bibeltext wurde nicht eingelesen."}));
  std::string ini;
  // If the file could not be read, ini stays empty and the next check fails. It is read after the
  // second click, so the stored path must also survive the cancelled change.
  DateiLesen(l.ordner / "Tessaril.ini", ini);
  EXPECT_NE(ini.find("Bibel-Verzeichnis=" + neu + "\r\n"), std::string::npos);
}

}  // namespace

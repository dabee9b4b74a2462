// Fenstertests des Hauptfensterrahmens: Start, Einstellungen, Ende, Projekte, Eingangsbild.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Nebenfenster.h"
#include "analysis/Fundanalysefenster.h"
#include "app/starthinweis.h"
#include "chapter/Bibelkapitel.h"
#include "help/Projekthilfe.h"
#include "pages/Druckbild.h"
#include "stats/BuchStatistik.h"
#include "app/Steuerelemente.h"
#include "app/Listenfeld.h"
#include "fixtures/Testbibel.h"
#include "support/Fensterlauf.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <sys/resource.h>

namespace {

// Ein Programmlauf in einem gegebenen Programmverzeichnis.
class Lauf : public Fensterlauf {
 public:
  // With aktivieren = false a test can look at the state before the first activation, or show the
  // window first and call FormActivate itself. Two runs on the same directory act like two program
  // starts, because the second finds the files the first one left.
  explicit Lauf(const std::string& programmverzeichnis, bool aktivieren = true) : Fensterlauf(programmverzeichnis) {
    Starten(aktivieren);
  }
};

}  // namespace

TEST(Konkordanz, SechsFensterInReihenfolgeVerborgen) {
  TempOrdner o;
  Lauf l(o.Pfad(), false);
  Fensterliste& f = Fenster();
  // Stops the test if a pointer is missing, since the lines below dereference them all.
  ASSERT_TRUE(f.Konkordanz && f.ProjHilfe && f.Eingangsbild && f.BuStatForm && f.DrBild && f.Bibeltext);
  EXPECT_EQ(S(f.Konkordanz->windowTitle()), "Konkordanz");
  EXPECT_EQ(S(f.ProjHilfe->windowTitle()), "Hilfe zu den Programm-Funktionen");
  EXPECT_EQ(S(f.BuStatForm->windowTitle()), "Statistik der Bücher der Bibel");
  EXPECT_EQ(S(f.DrBild->windowTitle()), "Druckbild der Buchstatistik");
  EXPECT_EQ(S(f.Bibeltext->windowTitle()), "Bibeltext");
  // The element type is spelled out because the pointers belong to different classes and no common
  // type could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{f.Konkordanz, f.ProjHilfe, f.Eingangsbild, f.BuStatForm,
                                                    f.DrBild, f.Bibeltext})
    EXPECT_FALSE(w->isVisible());
  auto* tabs = l.Finde<QTabWidget>("Steuerung");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(S(tabs->tabText(0)), "Information");
  EXPECT_EQ(S(tabs->tabText(1)), "Eingabe");
  EXPECT_EQ(S(tabs->tabText(2)), "Arbeit");
  EXPECT_EQ(S(tabs->tabText(3)), "Sonstiges");
  EXPECT_EQ(tabs->currentWidget()->objectName(), QStringLiteral("ArbBlatt"));
  EXPECT_EQ(S(l.Finde<QLabel>("SuchErgebnisse")->text()), "Informationstext");
  for (const char* n : {"WortListBox", "Teilwortfeldliste", "Wortfeldliste", "SuchErgeb"})
    EXPECT_NE(l.K()->findChild<QWidget*>(n), nullptr) << n;
  // The main window has not been shown, so isVisible would be false for any child. isVisibleTo
  // asks whether the button would appear once its window does.
  EXPECT_FALSE(l.Finde<QPushButton>("HilfeTxtErzBtn")->isVisibleTo(l.K()));
}

// Das Programm legt die fuenf unsichtbaren Nebenfenster erst an, wenn die Wortliste nach dem
// Laden gezeichnet ist; wer eines vorher braucht, bekommt es beim ersten Zugriff. Das Eingangsbild
// zeigt dabei die Verzeichnisse des Starts wie sonst.
TEST(Konkordanz, NebenfensterNachDemErstenBildOderBeimErstenZugriff) {
  // Counts by object name among the top-level widgets and avoids Fenster(), because that access
  // would itself create the windows being counted.
  auto nebenfenster = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      for (const char* name : {"ProjHilfe", "Eingangsbild", "BuStatForm", "DrBild", "Bibeltext"})
        n += w->objectName() == QLatin1String(name);
    return n;
  };
  // Meldet, ob ein Widget seit dem Einrichten gezeichnet wurde.
  struct Gezeichnet : QObject {
    bool ja = false;
    // Returns false so that the paint event still reaches the list; the filter only watches.
    bool eventFilter(QObject*, QEvent* e) override {
      ja = ja || e->type() == QEvent::Paint;
      return false;
    }
  };
  // Two passes, one for each way the side windows come into being. Both have to end with the same
  // five windows and the same start texts.
  for (const bool zeichnen : {true, false}) {
    SCOPED_TRACE(zeichnen ? "nach dem ersten Bild" : "beim ersten Zugriff");
    TempOrdner o;
    TestbibelSchreiben(o / "Bibel", TestbibelDateien());
    ASSERT_TRUE(DateiSchreiben(o / "Tessaril.ini", "[Verzeichnisse]\r\nBibel-Verzeichnis=" + (o / "Bibel") + "\r\n"));
    SkriptDialoge d;
    TKonkordanz* k = FensterErzeugen(d, o.Pfad(), true);
    EXPECT_EQ(nebenfenster(), 0);
    k->show();
    k->FormActivate();
    // Showing and activating alone must not create them yet: no event loop has run, so the list is
    // still unpainted.
    EXPECT_EQ(nebenfenster(), 0);
    if (zeichnen) {
      Gezeichnet liste;
      k->WortListBox->viewport()->installEventFilter(&liste);
      // Runs the event loop until the list has been painted, and fails after the timeout if that
      // never happens.
      ASSERT_TRUE(QTest::qWaitFor([&] { return liste.ja; }));
      // Delivers events still queued after the paint, so that work scheduled by it is done before
      // counting.
      QCoreApplication::sendPostedEvents();
      EXPECT_EQ(nebenfenster(), 5);
    }
    // In the second pass this is the first access, and the five windows must exist when it
    // returns.
    Fensterliste& f = Fenster();
    ASSERT_TRUE(f.ProjHilfe && f.Eingangsbild && f.BuStatForm && f.DrBild && f.Bibeltext);
    EXPECT_EQ(nebenfenster(), 5);
    EXPECT_NE(S(f.Eingangsbild->SHText->text()).find("\nBibeltext aus " + (o / "Bibel") + "\n"), std::string::npos);
    k->close();
    // The windows must be gone before the next pass, which again expects to count zero.
    FensterFreigeben();
  }
}

TEST(Konkordanz, FrischerStartSchreibtVorgabenBeiErsterAktivierung) {
  TempOrdner o;
  const std::string ini = o / "Tessaril.ini";
  {
    Lauf l(o.Pfad(), false);
    Zustand& z = l.K()->Z();
    EXPECT_EQ(z.Bibelverzeichnis, o / "Bibeltext");
    EXPECT_EQ(z.Projektverzeichnis, o / "Projekt");
    EXPECT_EQ(z.Projektname, "Allgemein");
    // Creating the window alone must leave the disk untouched. The paths above are defaults held
    // in memory.
    EXPECT_FALSE(DateiExistiert(ini));  // erst bei der ersten Aktivierung
    l.K()->FormActivate();
    const std::string text = Lesen(ini);
    // The slash binds tighter than the plus, so the path is put together first and then appended
    // to the key.
    for (const std::string& zeile :
         {"Bibel-Verzeichnis=" + o / "Bibeltext", "Projekt-Verzeichnis=" + o / "Projekt",
          std::string("Projekt-Name=Allgemein"), std::string("Konkordanz.Top="), std::string("Konkordanz.Left="),
          std::string("Konkordanz.Height="), std::string("Konkordanz.Width=")})
      EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    EXPECT_EQ(S(l.Finde<QLabel>("Label35")->text()), "Projektverzeichnis   " + o / "Projekt");
    EXPECT_EQ(S(l.Finde<QLabel>("Label36")->text()), "Projekt   Allgemein");
    EXPECT_EQ(S(l.Finde<QLabel>("Label37")->text()), "Programmverzeichnis   " + o.Pfad());
    EXPECT_EQ(S(l.Finde<QLabel>("Label38")->text()), "Bibelverzeichnis   " + o / "Bibeltext");
    // Ohne Bibeltext meldet der Start die fehlende Datei und laeuft weiter.
    bool gemeldet = false;
    // Other messages may come as well, so the loop searches for an error naming the file and does
    // not rely on its position.
    for (const auto& m : l.dialoge.Meldungen)
      gemeldet |= m.Art == MeldungsArt::Fehler && m.Text.find("Originaltext.txt") != std::string::npos;
    EXPECT_TRUE(gemeldet);
    // Eine zweite Aktivierung tut nichts.
    const size_t meldungen = l.dialoge.Meldungen.size();
    // Windows are activated each time the user returns to them. Without a guard the text would be
    // loaded and the error reported again; the unchanged message count shows that nothing ran
    // twice.
    l.K()->FormActivate();
    EXPECT_EQ(l.dialoge.Meldungen.size(), meldungen);
  }
  // Der naechste Lauf liest die Werte zurueck.
  ASSERT_TRUE(DateiSchreiben(ini, "[Verzeichnisse]\r\nBibel-Verzeichnis=/b\r\nProjekt-Verzeichnis=/p\r\n"
                                  "[Projekt]\r\nProjekt-Name=HEILIG\r\n"));
  Lauf l2(o.Pfad(), false);
  EXPECT_EQ(l2.K()->Z().Bibelverzeichnis, "/b");
  EXPECT_EQ(l2.K()->Z().Projektverzeichnis, "/p");
  EXPECT_EQ(l2.K()->Z().Projektname, "HEILIG");
}

TEST(Konkordanz, UngueltigeHoeheUndEinpassen) {
  TempOrdner o;
  ASSERT_TRUE(DateiSchreiben(o / "Tessaril.ini", "[Dimension]\r\nKonkordanz.Top=0\r\nKonkordanz.Height=abc\r\n"
                                                 "Konkordanz.Left=60\r\nKonkordanz.Width=300\r\n"));
  Lauf l(o.Pfad());
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(l.K(), hoehe, breite);
  // "abc" is no number, so the default height of 1100 takes its place, and Top 0 is then moved to
  // the margin. The expected value is computed from the real screen size, because that differs
  // between platforms.
  const Geometrie erwartet = Einpassen({0, 60, 1100, 300}, hoehe, breite, Fensterrand{50, 50});
  EXPECT_EQ(FensterLesen(l.K()), erwartet);
  // The corrected height has to be in the settings as well. The fallback 0 would show up if the
  // key were missing or still unreadable.
  EXPECT_EQ(l.K()->Z().Einstellungsdatei.LeseZahl("Dimension", "Konkordanz.Height", 0), erwartet.Height);
}

// Wie main: erst zeigen, dann die erste Aktivierung; "Ende" und ein neuer Start stellen das
// Fenster genau dorthin zurueck, wo es war (die Plattform offscreen hat einen Rahmen von 2 px).
TEST(Konkordanz, EndeUndNeustartBehaltenDieLage) {
  TempOrdner o;
  const std::string ini = o / "Tessaril.ini";
  ASSERT_TRUE(DateiSchreiben(ini, "[Dimension]\r\nKonkordanz.Top=60\r\nKonkordanz.Left=70\r\n"
                                  "Konkordanz.Height=400\r\nKonkordanz.Width=600\r\n"));
  // Geometrie is Top, Left, Height, Width, while QRect takes x, y, width, height. The same window
  // is therefore {60, 70, 400, 600} here and QRect(70, 60, 600, 400) below.
  const Geometrie gespeichert{60, 70, 400, 600};
  // One run could hide a small error. If the frame were counted when saving but not when
  // restoring, the window would wander a little further with each start, so three runs must give
  // identical numbers.
  for (int lauf = 0; lauf < 3; ++lauf) {
    Lauf l(o.Pfad(), false);
    l.K()->show();
    // Lets the platform finish showing the window, frame included, before the activation sets its
    // position.
    QApplication::processEvents();
    l.K()->FormActivate();
    QApplication::processEvents();
    const QRect innen = l.K()->geometry();
    EXPECT_EQ(innen, QRect(70, 60, 600, 400)) << "Lauf " << lauf;
    // "Ende" stores the position; the new settings object afterwards reads it from disk and not
    // from the running window.
    l.K()->EndeBtnClick();
    Einstellungen e;
    e.Oeffnen(ini);
    EXPECT_EQ(e.LeseZahl("Dimension", "Konkordanz.Top", 0), gespeichert.Top) << "Lauf " << lauf;
    EXPECT_EQ(e.LeseZahl("Dimension", "Konkordanz.Left", 0), gespeichert.Left) << "Lauf " << lauf;
    EXPECT_EQ(e.LeseZahl("Dimension", "Konkordanz.Height", 0), gespeichert.Height) << "Lauf " << lauf;
    EXPECT_EQ(e.LeseZahl("Dimension", "Konkordanz.Width", 0), gespeichert.Width) << "Lauf " << lauf;
  }
}

// Kleiner als der Entwurf (etwa 1366 x 768 mit Rahmen und Leiste): jedes Steuerelement laesst
// sich in den sichtbaren Teil des Fensters rollen.
TEST(Konkordanz, KleinesFensterRolltZuJedemSteuerelement) {
  TempOrdner o;
  Lauf l(o.Pfad(), false);
  // Smaller than the layout needs, so some controls start outside the visible part.
  l.K()->resize(1000, 640);
  l.K()->show();
  QApplication::processEvents();
  auto* rolle = l.K()->findChild<QScrollArea*>(QStringLiteral("Rollflaeche"));
  ASSERT_NE(rolle, nullptr);
  for (const char* name : {"EndeBtnA", "WLAllesWeg", "WLZurueck", "AlleX", "AuswX", "NichtAuswX", "ErgebLLoe",
                           "SuchErgebnisse", "SuchErgeb", "BuchStat", "WLSp"}) {
    QWidget* w = l.K()->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    // Die linke obere Ecke ins Bild rollen; dann muss ein klickbares Stueck zu sehen sein.
    const QPoint ecke = w->mapTo(rolle->widget(), QPoint(0, 0));
    // Two steps: first the top left corner, then a point up to 40 x 20 pixels further in.
    // Scrolling straight to the second point could leave the corner outside.
    rolle->ensureVisible(ecke.x(), ecke.y(), 0, 0);
    rolle->ensureVisible(ecke.x() + std::min(w->width(), 40), ecke.y() + std::min(w->height(), 20), 0, 0);
    QApplication::processEvents();
    // Measured again relative to the viewport, since scrolling has moved the control. Small
    // controls count with their full size, larger ones with a piece of 40 x 20.
    const QRect stueck(w->mapTo(rolle->viewport(), QPoint(0, 0)), QSize(std::min(w->width(), 40), std::min(w->height(), 20)));
    EXPECT_TRUE(rolle->viewport()->rect().contains(stueck)) << name << " bei " << stueck.x() << "," << stueck.y();
  }
}

// Jede Fuellung der Ergebnisliste zeigt ganze Zeilen, auch wenn die erste kurz ist, und rollt
// dann seitlich.
TEST(Konkordanz, ErgebnislisteZeigtLangeZeilenGanz) {
  TempOrdner o;
  Lauf l(o.Pfad(), false);
  l.K()->show();
  Listenfeld* liste = l.K()->SuchErgeb;
  const std::string lang =
      "Ps 119,176 Ich bin umhergeirrt wie ein verlorenes Schaf: suche deinen Knecht! denn deine Gebote "
      "habe ich nicht vergessen.";
  // The long line comes second in one filling and last in the other, each time after a short first
  // line. A width taken from the first row alone would cut it off. The second filling also shows
  // that the width is worked out anew.
  for (const std::vector<std::string>& zeilen :
       {std::vector<std::string>{"1. Mose 1,1", lang, "kurz"}, std::vector<std::string>{"x", "y", lang}}) {
    liste->Fuellen(zeilen);
    QApplication::processEvents();
    const auto stelle = std::find(zeilen.begin(), zeilen.end(), lang) - zeilen.begin();
    const QModelIndex i = liste->model()->index(static_cast<int>(stelle), 0);
    // The width the text needs in the list's own font, so the check holds for whatever font is
    // installed.
    const int noetig = liste->fontMetrics().horizontalAdvance(QString::fromStdString(lang));
    EXPECT_GE(liste->visualRect(i).width(), noetig);
    EXPECT_GT(liste->horizontalScrollBar()->maximum(), 0);
  }
}

// Ein riesiger Verlauf (eine Zeile von 1 MB, 20.000 Eintraege) haelt den Start nicht auf: behalten
// werden die ersten 1.000 Eintraege, jeder hoechstens 1.000 Bytes, an einer Zeichengrenze gekuerzt.
TEST(Konkordanz, GrosserSuchverlaufWirdBegrenzt) {
  TempOrdner o;
  // The "ä" takes bytes 1000 and 1001 of the line. A cut at 1000 bytes would split it, so the
  // expected entry ends before it with 999 letters.
  std::string inhalt = std::string(999, 'a') + "ä" + std::string(1 << 20, 'b') + "\r\n";
  for (int i = 1; i < 20000; ++i) inhalt += "wort" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(DateiSchreiben(o / "Suchwoerter.txt", inhalt));
  {
    Lauf l(o.Pfad());
    QComboBox* box = l.K()->SuchBox;
    ASSERT_EQ(box->count(), 1000);
    EXPECT_EQ(box->itemText(0).toStdString(), std::string(999, 'a'));
    // The long line is entry 0 and the loop starts at "wort1", so entry 999 is "wort999", the last
    // one kept.
    EXPECT_EQ(box->itemText(999), QStringLiteral("wort999"));
    l.Klick("EndeBtn");
  }
  std::vector<std::string> geschrieben;
  ASSERT_TRUE(ZeilenLesen(o / "Suchwoerter.txt", geschrieben));
  // The limit carries over to the file: after "Ende" it holds the 1000 entries that were kept.
  EXPECT_EQ(geschrieben.size(), 1000u);
}

TEST(Konkordanz, SchliessfeldSchreibtNichtsEndeRotiertSuchwoerter) {
  TempOrdner o;
  const std::string ini = o / "Tessaril.ini";
  const std::string txt = o / "Suchwoerter.txt";
  const std::string alt = o / "Suchwoerter.alt";
  {
    Lauf l(o.Pfad());
    l.K()->SuchBox->addItem(QStringLiteral("lieb"));
    l.K()->SuchBox->addItem(QStringLiteral("Gnade"));
    l.Klick("EndeBtn");
  }
  EXPECT_EQ(Lesen(txt), "lieb\r\nGnade\r\n");
  // There was no older word file in this first run, so nothing could be moved to the .alt file.
  EXPECT_FALSE(DateiExistiert(alt));
  {
    Lauf l(o.Pfad());
    // The second start has to load both words first, because the file is written from the box.
    ASSERT_EQ(l.K()->SuchBox->count(), 2);
    l.K()->SuchBox->addItem(QStringLiteral("Glaube"));
    l.K()->move(77, 88);
    l.Klick("EndeBtnA");
  }
  // The previous contents move to .alt unchanged, and the .txt file gets the new list: one
  // generation is kept as a backup.
  EXPECT_EQ(Lesen(alt), "lieb\r\nGnade\r\n");
  EXPECT_EQ(Lesen(txt), "lieb\r\nGnade\r\nGlaube\r\n");
  // Das Schliessfeld: weder Suchwoerter noch Einstellungen aendern sich.
  const std::string iniVorher = Lesen(ini);
  {
    Lauf l(o.Pfad());
    // Word list, project name and position are all changed, so a close that saved any of them
    // would show in the files.
    l.K()->SuchBox->addItem(QStringLiteral("neu"));
    l.K()->Z().Projektname = "Anders";
    l.K()->move(300, 300);
    // Taken just before closing, because the activation at the start may write to the file itself.
    const std::string nachAktivierung = Lesen(ini);
    l.K()->close();
    EXPECT_EQ(Lesen(ini), nachAktivierung);
  }
  EXPECT_EQ(Lesen(txt), "lieb\r\nGnade\r\nGlaube\r\n");
  EXPECT_EQ(Lesen(alt), "lieb\r\nGnade\r\n");
  EXPECT_EQ(iniVorher.find("Anders"), std::string::npos);
}

TEST(Konkordanz, SchreibfehlerWerdenGemeldetUndNichtsGehtVerloren) {
  TempOrdner o;
  // Die Einstellungsdatei ist ein Ordner, "Suchwoerter.alt" ebenso: jeder Schreibversuch scheitert.
  std::filesystem::create_directory(o / "Tessaril.ini");
  std::filesystem::create_directory(o / "Suchwoerter.alt");
  ASSERT_TRUE(DateiSchreiben(o / "Suchwoerter.txt", "lieb\r\n"));
  Lauf l(o.Pfad());
  int fehler = 0;
  // Adds the comparison as 0 or 1, which counts the error messages.
  for (const auto& m : l.dialoge.Meldungen) fehler += m.Art == MeldungsArt::Fehler;
  EXPECT_GE(fehler, 1);
  // Drops the messages from the start, so that the next count covers "Ende" alone.
  l.dialoge.Leeren();
  l.K()->SuchBox->addItem(QStringLiteral("neu"));
  l.K()->EndeBtnClick();
  fehler = 0;
  for (const auto& m : l.dialoge.Meldungen) fehler += m.Art == MeldungsArt::Fehler;
  // Settings and search words fail independently, and one failure must not keep the other from
  // being reported.
  EXPECT_GE(fehler, 2);
  // The old list must still be in place: when the backup cannot be made, the .txt file may not be
  // overwritten.
  EXPECT_EQ(Lesen(o / "Suchwoerter.txt"), "lieb\r\n");
}

TEST(Konkordanz, InformationstafelUndNotizen) {
  TempOrdner o;
  // The notes are stored in this folder, so it has to exist before they can be saved.
  std::filesystem::create_directory(o / "Hilfe");
  {
    Lauf l(o.Pfad());
    auto* knopf = l.Finde<QPushButton>("MehrInformation");
    auto* tafel = l.K()->findChild<QWidget*>("InfoPanel");
    // isVisible is true only if the window around the panel is shown too.
    l.K()->show();
    l.Klick("MehrInformation");
    EXPECT_TRUE(tafel->isVisible());
    EXPECT_EQ(S(knopf->text()), "weg");
    // MI3.txt fehlt: Fehlerbericht, das Memo behaelt seinen Text.
    EXPECT_EQ(l.dialoge.Meldungen.back().Art, MeldungsArt::Fehler);
    // Needs a non-empty memo, because a failed load must not wipe the text already there.
    EXPECT_FALSE(l.K()->MehrInfoMemo3->toPlainText().isEmpty());
    l.K()->MehrInfoMemo3->setPlainText(QStringLiteral("Meine Notiz über Gnade"));
    EXPECT_TRUE(l.K()->MehrInfoGeaendert);
    // The same button hides the panel again. Hiding saves the note and resets the changed flag, so
    // an unchanged text needs no further save.
    l.Klick("MehrInformation");
    EXPECT_FALSE(tafel->isVisible());
    EXPECT_EQ(S(knopf->text()), "...");
    EXPECT_FALSE(l.K()->MehrInfoGeaendert);
    EXPECT_EQ(Lesen(o / "Hilfe/MI3.txt"), "Meine Notiz über Gnade\r\n");
    // Ein Reiterwechsel speichert ebenfalls.
    l.K()->MehrInfoMemo3->setPlainText(QStringLiteral("Zweite Notiz"));
    l.K()->Steuerung->setCurrentIndex(1);
    EXPECT_EQ(Lesen(o / "Hilfe/MI3.txt"), "Zweite Notiz\r\n");
    // Left unsaved on purpose: the block ends here without a click or a change of tab, and the run
    // is destroyed with the change still pending.
    l.K()->MehrInfoMemo3->setPlainText(QStringLiteral("Dritte Notiz"));
  }
  // Das Schliessen hat die letzte Aenderung gesichert; der naechste Start zeigt sie.
  Lauf l(o.Pfad());
  l.K()->show();
  l.Klick("MehrInformation");
  EXPECT_EQ(S(l.K()->MehrInfoMemo3->toPlainText()), "Dritte Notiz");
  // Filling the memo from the file must not count as an edit, or merely looking at the notes would
  // cause a save.
  EXPECT_FALSE(l.K()->MehrInfoGeaendert);
}

TEST(Konkordanz, NeuesProjekt) {
  TempOrdner o;
  Lauf l(o.Pfad());
  const std::string ini = o / "Tessaril.ini";

  // Abbruch: nichts aendert sich, die Meldung nennt die alten Werte.
  const std::string iniVorher = Lesen(ini);
  l.dialoge.Leeren();
  // No folder has been queued in the scripted dialogs, which makes the folder choice act as
  // cancelled.
  l.Klick("NeuProj");
  ASSERT_EQ(l.dialoge.Aufrufe.size(), 1u);
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Titel, "Neues Projekt auswählen");
  EXPECT_EQ(l.dialoge.Aufrufe[0].Dialog.Startordner, o / "Projekt");
  ASSERT_EQ(l.dialoge.Meldungen.size(), 1u);
  EXPECT_EQ(l.dialoge.Meldungen[0].Art, MeldungsArt::Bestaetigung);
  EXPECT_EQ(l.dialoge.Meldungen[0].Text, "Es wurde kein neues Projekt definiert.\rProjektverzeichnis ist " +
                                              o / "Projekt" + "\rProjekt ist Allgemein");
  EXPECT_EQ(Lesen(ini), iniVorher);

  struct Fall {
    std::string ordner, verzeichnis, name;
  };
  // The root is the edge case: it splits into directory "/" and an empty name, and both must still
  // be stored and shown.
  const Fall faelle[] = {{o / "Bibel/Projekte/HEILIG", o / "Bibel/Projekte", "HEILIG"}, {"/", "/", ""}};
  for (const Fall& f : faelle) {
    l.dialoge.Leeren();
    // Queues the answer that the next folder dialog will return.
    l.dialoge.Ordner.push_back(f.ordner);
    l.Klick("NeuProj");
    EXPECT_EQ(l.K()->Z().Projektverzeichnis, f.verzeichnis);
    EXPECT_EQ(l.K()->Z().Projektname, f.name);
    EXPECT_EQ(l.dialoge.LetzterText(), "Es wurde ein neues Projekt definiert.\rProjektverzeichnis ist " +
                                           f.verzeichnis + "\rProjekt ist " + f.name);
    const std::string text = Lesen(ini);
    EXPECT_NE(text.find("Projekt-Verzeichnis=" + f.verzeichnis + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("Projekt-Name=" + f.name + "\r\n"), std::string::npos);
    EXPECT_EQ(S(l.Finde<QLabel>("Label36")->text()), "Projekt   " + f.name);
    const auto& log = l.K()->Z().Ladeprotokoll;
    // Checks the size first, because the indexes below count back from the end and would wrap
    // around on a shorter log.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "fn=" + f.ordner);
    EXPECT_EQ(log[log.size() - 2], "Projektverzeichnis " + f.verzeichnis);
    EXPECT_EQ(log[log.size() - 1], "Projekt " + f.name);
  }
  // The last case left "/" and an empty name; joined again they give "/" without a second slash.
  EXPECT_EQ(l.K()->Z().Projektordner(), "/");

  // Das Eingangsbild zeigt weiter das Projekt des Starts.
  TEingangsbild* bild = Fenster().Eingangsbild;
  EXPECT_NE(S(bild->SHText->text()).find("Aktives Projekt Allgemein"), std::string::npos);
}

TEST(Eingangsbild, TexteUndSchliessen) {
  TempOrdner o;
  Lauf l(o.Pfad());
  TEingangsbild* bild = Fenster().Eingangsbild;
  EXPECT_EQ(S(bild->windowTitle()), "   Start der Tessaril      Version 1.2");
  EXPECT_EQ(S(bild->InfoLabel->text()),
            "Tessaril Version 1.2\n   \nErgänzungen:\nBibeltextkommentierung auch unter Windows Vista(R)\n"
            "Manuelle Eingabe der Kommentierung als Alternative für alle Betriebssysteme.");
  EXPECT_EQ(S(bild->SHText->text()),
            "Ein einfacher Klick schließt diese Seite.\nStartwerte aus " + o / "Tessaril.ini" +
                "\nBibelprogramm aus " + o.Pfad() + "\nBibeltext aus " + o / "Bibeltext" +
                "\nProjektverzeichnis " + o / "Projekt" + "\nAktives Projekt Allgemein");
  EXPECT_EQ(bild->size(), QSize(462, 349));
  EXPECT_TRUE(bild->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(bild->windowFlags() & Qt::WindowStaysOnTopHint);
  // The click goes straight to each target. The labels and the image cover parts of the window, so
  // a click on them has to close it just as one on the window itself does.
  for (QWidget* ziel : std::initializer_list<QWidget*>{bild->InfoLabel, bild->Image1, bild->UeberschriftLabel, bild}) {
    // Opens the window again for each target, since the previous click closed it.
    l.Klick("EingBild");
    EXPECT_TRUE(bild->isVisible());
    QTest::mouseClick(ziel, Qt::LeftButton);
    EXPECT_FALSE(bild->isVisible()) << S(ziel->objectName());
  }
}

// Maximierte Fenster kommen maximiert zurueck; in der Datei steht die Lage davor.
TEST(Nebenfenster, MaximiertBleibtMaximiert) {
  TempOrdner o;
  ASSERT_TRUE(DateiSchreiben(o / "Tessaril.ini", "[Dimension]\r\nDrBild.Top=70\r\nDrBild.Left=80\r\n"
                                                 "DrBild.Height=300\r\nDrBild.Width=400\r\nDrBild.Maximiert=1\r\n"
                                                 "Konkordanz.Top=60\r\nKonkordanz.Left=70\r\n"
                                                 "Konkordanz.Height=400\r\nKonkordanz.Width=600\r\n"
                                                 "Konkordanz.Maximiert=1\r\n"));
  // The second run reads what the first one wrote, so it would reveal a maximised size stored in
  // place of the normal one.
  for (int lauf = 0; lauf < 2; ++lauf) {
    Lauf l(o.Pfad(), false);
    l.K()->show();
    QApplication::processEvents();
    l.K()->FormActivate();
    QApplication::processEvents();
    EXPECT_TRUE(l.K()->isMaximized()) << lauf;
    Nebenfenster* fenster = Fenster().DrBild;
    fenster->show();
    // The stored position takes effect at the activation, not at show, so this call has to follow
    // it.
    fenster->GeometrieAktivierung();
    QApplication::processEvents();
    EXPECT_TRUE(fenster->isMaximized()) << lauf;
    // Eine spaetere Aktivierung laesst es maximiert.
    fenster->GeometrieAktivierung();
    EXPECT_TRUE(fenster->isMaximized()) << lauf;
    fenster->close();
    l.K()->EndeBtnClick();
    Einstellungen ini;
    ini.Oeffnen(o / "Tessaril.ini");
    // Still 70, 80, 300, 400 although the window filled the screen. Without these numbers there
    // would be nothing to return to on restoring.
    EXPECT_EQ(GeometrieLesen(ini, FensterArt::DrBild), (Geometrie{70, 80, 300, 400, true})) << lauf;
    EXPECT_EQ(GeometrieLesen(ini, FensterArt::Konkordanz), (Geometrie{60, 70, 400, 600, true})) << lauf;
  }
  // Verkleinert: die alte Lage, und "Maximiert" geht auf 0.
  Lauf l(o.Pfad(), false);
  l.K()->show();
  l.K()->FormActivate();
  // Leaves the maximised state the way the user would, before "Ende" stores the position.
  l.K()->showNormal();
  QApplication::processEvents();
  // The size before maximising has to have survived two runs in which the window was never seen at
  // that size.
  EXPECT_EQ(l.K()->geometry(), QRect(70, 60, 600, 400));
  l.K()->EndeBtnClick();
  Einstellungen ini;
  ini.Oeffnen(o / "Tessaril.ini");
  EXPECT_FALSE(GeometrieLesen(ini, FensterArt::Konkordanz).Maximiert);
}

// Erster Start ohne Lagen in der Datei: das Kapitelfenster deckt die Ergebnisliste nicht zu.
TEST(Nebenfenster, ErsterStartLaesstDieErgebnislisteFrei) {
  TempOrdner o;
  Lauf l(o.Pfad(), false);
  l.K()->show();
  QApplication::processEvents();
  l.K()->FormActivate();
  const QRect haupt = l.K()->geometry();
  // The list's position is relative to the main window. Adding the window's corner gives screen
  // coordinates, which can be compared with the other window.
  const QRect liste(l.K()->SuchErgeb->mapTo(l.K(), QPoint(0, 0)) + haupt.topLeft(), l.K()->SuchErgeb->size());
  Nebenfenster* kapitel = Fenster().Bibeltext;
  kapitel->show();
  kapitel->GeometrieAktivierung();
  QApplication::processEvents();
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(l.K(), hoehe, breite);
  // Cut down to what the main window and the screen really show. On a small screen the list may be
  // mostly hidden, and below 588 pixels of width nothing is demanded.
  const QRect sichtbar = liste.intersected(haupt).intersected(QRect(0, 0, breite, hoehe));
  // Ist die Liste auf dem Bildschirm zu sehen, bleibt sie es.
  if (sichtbar.width() >= 600 - 12) {
    EXPECT_FALSE(kapitel->geometry().intersects(sichtbar));
  }
  // Even without room beside the list, the chapter window must not open exactly on top of the main
  // window's corner.
  EXPECT_NE(kapitel->geometry().topLeft(), haupt.topLeft());
  // Beim naechsten Start gilt die gespeicherte Lage.
  EXPECT_TRUE(GeometrieGespeichert(l.K()->Z().Einstellungsdatei, FensterArt::Bibeltext));
}

// Tastatur: Alt+Buchstabe drueckt den Knopf, die Beschriftung bleibt; auf der Arbeitsflaeche und
// je Reiter hat jeder Buchstabe hoechstens einen Knopf; Tab geht die Spalten von links nach rechts.
TEST(Konkordanz, TastenkuerzelUndTabReihenfolge) {
  TempOrdner o;
  Lauf l(o.Pfad(), false);
  TKonkordanz* k = l.K();
  EXPECT_EQ(S(k->NeuBtn->text()), "Neu");
  EXPECT_EQ(k->NeuBtn->shortcut(), QKeySequence(QStringLiteral("Alt+N")));
  EXPECT_EQ(k->OderBtn->shortcut(), QKeySequence(QStringLiteral("Alt+O")));
  // "belegt" is passed by reference and collects the shortcuts found, so each new one is checked
  // against those before it.
  auto kuerzel = [](QWidget* flaeche, QStringList& belegt) {
    for (QPushButton* b : flaeche->findChildren<QPushButton*>()) {
      if (b->shortcut().isEmpty()) continue;
      const QString t = b->shortcut().toString();
      EXPECT_FALSE(belegt.contains(t)) << S(t) << " " << S(b->objectName());
      // The last character of "Alt+N" is the letter. It has to occur in the caption in either
      // case, or the user could not guess the shortcut.
      EXPECT_TRUE(b->text().contains(t.right(1), Qt::CaseInsensitive)) << S(b->objectName());
      belegt << t;
    }
  };
  QStringList flaeche;
  kuerzel(k->HauptPanel, flaeche);
  EXPECT_GE(flaeche.size(), 10);
  for (QWidget* reiter : {k->TabEingabe, k->ArbBlatt, k->TabSonstiges}) {
    // Each tab starts from a copy holding just the shortcuts of the work area. Two tabs may share
    // a letter because only one page is shown at a time, but neither may clash with the work area.
    QStringList belegt = flaeche;
    kuerzel(reiter, belegt);
    EXPECT_GT(belegt.size(), flaeche.size()) << S(reiter->objectName());
  }

  k->show();
  k->activateWindow();
  // Shortcuts fire only in the active window, so the key press has to wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(k));
  int geklickt = 0;
  QObject::connect(k->NeuBtn, &QPushButton::clicked, [&] { ++geklickt; });
  QTest::keyClick(k, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return geklickt == 1; }, 1000));

  // Tab-Reihenfolge: die vier Listen in der Folge der Spalten.
  std::vector<QWidget*> kette;
  QWidget* w = k->WortListBox;
  // Follows Qt's focus chain until it returns to the first list. The chain is a ring; the limit of
  // 200 keeps the loop finite should it never come back to the start.
  for (int i = 0; i < 200 && (kette.empty() || w != kette.front()); ++i, w = w->nextInFocusChain()) kette.push_back(w);
  // Gives the position in the chain, or its length if the widget is not in it.
  auto stelle = [&](QWidget* x) { return std::find(kette.begin(), kette.end(), x) - kette.begin(); };
  EXPECT_LT(stelle(k->WortListBox), stelle(k->Teilwortfeldliste));
  EXPECT_LT(stelle(k->Teilwortfeldliste), stelle(k->Wortfeldliste));
  EXPECT_LT(stelle(k->Wortfeldliste), stelle(k->SuchErgeb));
  EXPECT_LT(stelle(k->OderBtn), stelle(k->NeuBtn));
  // Der Umkreis folgt gleich auf "Und".
  EXPECT_EQ(stelle(k->Umkreis), stelle(k->BibelstellenUnd) + 1);
  EXPECT_LT(stelle(k->Umkreis), stelle(k->BibelstellenEliminieren));
  // An absent widget would get the chain's length as its position. This shows that the result list
  // was found, and the three lists compared before it stand at smaller positions and so are in the
  // chain too.
  EXPECT_LT(stelle(k->SuchErgeb), static_cast<std::ptrdiff_t>(kette.size()));
}

TEST(Nebenfenster, GeometrieprotokollMitEinstellungsdatei) {
  TempOrdner o;
  ASSERT_TRUE(DateiSchreiben(o / "Tessaril.ini", "[Dimension]\r\nDrBild.Top=70\r\nDrBild.Left=80\r\n"
                                                 "DrBild.Height=300\r\nDrBild.Width=400\r\n"));
  Lauf l(o.Pfad());
  Nebenfenster* fenster = Fenster().DrBild;
  fenster->show();
  fenster->GeometrieAktivierung();
  EXPECT_TRUE(fenster->GeometrieBereit());
  EXPECT_EQ(FensterLesen(fenster), (Geometrie{70, 80, 300, 400}));
  Einstellungen ini;
  ini.Oeffnen(o / "Tessaril.ini");
  EXPECT_EQ(ini.LeseZahl("Dimension", "DrBild.Width", 0), 400);
  // resize takes the width first: 420 wide and 310 high.
  fenster->resize(420, 310);
  // The value in memory follows the resize at once, whereas the file is checked after closing.
  EXPECT_EQ(l.K()->Z().Geometrien[FensterArt::DrBild].Width, 420);
  fenster->close();
  // Opened again, so that the values written on closing are read from disk and not the earlier
  // ones.
  ini.Oeffnen(o / "Tessaril.ini");
  EXPECT_EQ(ini.LeseZahl("Dimension", "DrBild.Width", 0), 420);
  EXPECT_EQ(ini.LeseZahl("Dimension", "DrBild.Height", 0), 310);
}

// Reicht der Speicher nicht fuer den Bibeltext, meldet das Fenster es und das Programm endet mit
// Status 1, statt an std::bad_alloc zu sterben. Die Grenze des Adressraums liegt knapp ueber dem,
// was der Prozess schon belegt: der Bibeltext (10 Millionen Verse, 30 MB) laesst sich noch lesen,
// seine Verslisten nicht mehr.
TEST(Konkordanz, KeinSpeicherFuerDenBibeltext) {
#ifdef TESSARIL_SANITIZER
  GTEST_SKIP() << "Grenzen des Adressraums vertragen sich nicht mit AddressSanitizer";
#endif
  Fensterlauf lauf;
  const std::string bibel = lauf.ordner / "Bibel";
  TestbibelSchreiben(bibel, TestbibelDateien());
  {
    // The block frees this text before the memory in use is measured; otherwise it would blur the
    // limit set below.
    std::string text;
    // Three bytes for each of 10000000 verses make exactly 30000000, so the string never has to
    // grow.
    text.reserve(30000000);
    for (int v = 0; v < 10000000; ++v) text += "a\r\n";
    ASSERT_TRUE(DateiSchreiben(bibel + "/Originaltext.txt", text));
  }
  ASSERT_TRUE(DateiSchreiben(lauf.ordner / "Tessaril.ini", "[Verzeichnisse]\r\nBibel-Verzeichnis=" + bibel + "\r\n"));
  // Creates the window without activating it, so the Bible text is not loaded before the limit is
  // in place.
  lauf.Starten(false);
  long belegt = 0;  // KB
  std::ifstream status("/proc/self/status");
  for (std::string zeile; std::getline(status, zeile);)
    if (zeile.rfind("VmSize:", 0) == 0) belegt = std::stol(zeile.substr(7));
  // Stays 0 if the VmSize line was not found; the limit would then lie far below what the process
  // already uses.
  ASSERT_GT(belegt, 0);
  rlimit vorher{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &vorher), 0);
  rlimit knapp = vorher;
  // belegt is in KB, so 200 * 1024 adds 200 MB and the last factor turns the sum into bytes. Only
  // the soft limit changes, which lets the process raise it again later.
  knapp.rlim_cur = static_cast<rlim_t>(belegt + 200 * 1024) * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &knapp), 0);
  lauf.K()->FormActivate();
  // Restored before anything is checked, because the test framework and the tests after this one
  // need memory too.
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &vorher), 0);
  EXPECT_TRUE(lauf.K()->SpeicherFehlt);
  EXPECT_EQ(lauf.dialoge.LetzterText(),
            "Nicht genügend Speicher: Der Bibeltext aus " + bibel + " lässt sich nicht laden. Tessaril wird beendet.");
}

// Esc schliesst Statistik, Fundanalyse und Druckseiten wie einen Dialog; Kapitel- und
// Hilfefenster bleiben offen (dort wird geschrieben).
TEST(Konkordanz, EscSchliesstNebenfenster) {
  Fensterlauf l;
  l.MitTestbibelStarten(TestbibelDateien());
  Fensterliste& f = Fenster();
  const struct {
    Nebenfenster* fenster;
    bool schliesst;
  } faelle[] = {{f.BuStatForm, true}, {f.DrBild, true}, {f.Fundanalyse, true}, {f.Bibeltext, false}, {f.ProjHilfe, false}};
  for (const auto& fall : faelle) {
    fall.fenster->Zeigen();
    // The key only means something in the active window, so a window that never becomes active
    // ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fall.fenster)) << S(fall.fenster->windowTitle());
    // Sends the key where a real one would go: to the widget with the focus, or to the window if
    // none has it. This covers the case that a child control sees Esc first.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fall.fenster, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(fall.fenster->isVisible(), !fall.schliesst) << S(fall.fenster->windowTitle());
    // Hides those that stayed open as well, so that they do not compete with the next window for
    // activation.
    fall.fenster->hide();
  }
}

// Jede Knopfbeschriftung des Hauptfensters passt in ihren Knopf: in der proportionalen Schrift,
// die Einrichtung und Paket mitbringen, wie in der Festbreitenschrift, die ein Minimalsystem ohne
// sie fuer alles nimmt (dort fehlten sonst Buchstaben, "ortliste speicher").
TEST(Konkordanz, KnopfbeschriftungenPassenInJederSchrift) {
  const QFont vorher = QApplication::font();
  for (const char* familie : {"DejaVu Sans", "Liberation Mono"}) {
    // Without this check Qt would quietly substitute another font, and the widths measured would
    // say nothing about the one named.
    ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(familie))) << familie << " ist nicht installiert";
    QFont schrift = vorher;
    schrift.setFamilies({QString::fromLatin1(familie)});
    // Set before the window is created, so that its layout is made with this font from the
    // beginning.
    QApplication::setFont(schrift);
    {
      TempOrdner o;
      Lauf l(o.Pfad());
      l.K()->resize(1366, 768);
      l.K()->show();
      for (QPushButton* k : l.K()->findChildren<QPushButton*>()) {
        // Verborgen angelegte Knoepfe zeigt das Programm nie.
        if (k->text().isEmpty() || k->isHidden()) continue;
        // Confirms that the button really uses the chosen family and has no font of its own.
        EXPECT_EQ(QFontInfo(k->font()).family(), QString::fromLatin1(familie));
        QStyleOptionButton opt;
        opt.initFrom(k);
        opt.text = k->text();
        // Asks the style for the area inside frame and padding, since that is smaller than the
        // button. The caption must fit the narrower of this area and the contents rectangle.
        const QRect innen = k->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, k);
        EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()), std::min(innen.width(), k->contentsRect().width()))
            << familie << ": " << S(k->objectName()) << " \"" << S(k->text()) << "\" ist " << k->width()
            << " Pixel breit";
      }
    }
    // The font belongs to the whole application, so the next pass and later tests need the old one
    // back. The window has already been destroyed at the end of the block.
    QApplication::setFont(vorher);
  }
}

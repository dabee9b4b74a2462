// Fenstertests des Hilfefensters: Themen der Hilfeschalter, Schnappschuss beim Verlassen,
// Anwender- und Originaltext, Administratormodus und das Anlegen neuer Hilfetexte.
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "help/Hilfedateien.h"
#include "help/Projekthilfe.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// The result of DateiLesen is dropped, so a failed read cannot be told from an empty file by the
// return value. Tests that care whether a file is there therefore ask fs::exists.
std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// Ein Programmverzeichnis mit dem Ordner Hilfe, gefuellt wie von ./starten aus hilfe/.
class HilfeFenster : public ::testing::Test {
 protected:
  // The help texts must be in place before a window loads one, so copying comes first. The pointer
  // h belongs to the windows created here and is valid only until TearDown; after a new SetUp it
  // points to a different help window.
  void SetUp() override {
    hilfe = o / "Hilfe";
    fs::create_directory(hilfe);
    for (const auto& e : fs::directory_iterator(TESSARIL_HILFE_QUELLE))
      if (e.path().extension() == ".txt") fs::copy_file(e.path(), fs::path(hilfe) / e.path().filename());
    FensterErzeugen(dlg, o.Pfad());
    h = Fenster().ProjHilfe;
  }
  // The windows go before the members of the fixture are destroyed. Until then they can still use
  // the scripted dialogs and the temporary folder.
  void TearDown() override { FensterFreigeben(); }

  Zustand& Z() { return Fenster().Konkordanz->Z(); }
  // The event is sent directly, without the window system, and has been handled when the call
  // returns. Tests can therefore check the memo at once and do not depend on which window really
  // has the focus. Verlassen works the same way for the opposite direction.
  void Aktivieren() {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(h, &e);
  }
  void Verlassen() {
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(h, &e);
  }
  // Wie ein Hilfeschalter eines Fensters, das es noch nicht gibt: Thema setzen, zeigen.
  void Oeffnen(const std::string& thema) {
    // The topic has to be set before the window is activated, because the activation decides by it
    // whether a file, the snapshot or nothing is loaded.
    Z().HilfeThema = thema;
    h->Zeigen();
    Aktivieren();
  }
  // Ein Hilfeschalter des Hauptfensters.
  void HauptKlick(const char* name) {
    QPushButton* k = Fenster().Konkordanz->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    // click() also works on a button that is not visible, which the hidden button for new help
    // texts needs. The button sets the topic itself; the activation afterwards stands for the
    // change of window that a user would cause.
    k->click();
    Aktivieren();
  }
  void Klick(const char* name) {
    QPushButton* k = h->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    // A user cannot press a hidden button, so a test that tries to is wrong about the state of the
    // window. The ASSERT ends only this helper: the failure is recorded, but the calling test goes
    // on.
    ASSERT_FALSE(k->isHidden()) << name;
    QTest::mouseClick(k, Qt::LeftButton);
  }
  std::string Memo() { return S(h->Hilfetxt->toPlainText()); }
  // The cursor goes to the end first, so the text is appended wherever it stood before.
  // insertPlainText bypasses the write protection of the memo; a test that wants to check the
  // protection itself has to send real keys.
  void Tippen(const std::string& text) {
    h->Hilfetxt->moveCursor(QTextCursor::End);
    h->Hilfetxt->insertPlainText(QString::fromStdString(text));
  }
  std::string Datei(const std::string& name) { return Lesen(hilfe + "/" + name); }
  // Gives a file in the form the memo shows it, with simple line breaks and without the final line
  // end, so it can be compared with Memo(). Datei() returns the raw bytes instead and is meant for
  // comparing files with each other.
  std::string Memotext(const std::string& datei) {
    std::vector<std::string> z;
    EXPECT_TRUE(ZeilenLesen(hilfe + "/" + datei, z)) << datei;
    return ZeilenZuMemo(z);
  }
  void AdminUmschalten() { QTest::keyClick(h->Hilfetxt, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier); }

  TempOrdner o;
  std::string hilfe;
  SkriptDialoge dlg;
  TProjHilfe* h = nullptr;
};

TEST_F(HilfeFenster, GrundzustandUndBeschriftungen) {
  EXPECT_EQ(S(h->windowTitle()), "Hilfe zu den Programm-Funktionen");
  EXPECT_TRUE(h->isHidden());
  EXPECT_TRUE(h->Hilfetxt->isReadOnly());
  // The object names on the left are the keys by which Klick and findChild look for the buttons.
  // Renaming one breaks every test that presses it, even if the caption stays the same.
  const std::pair<const char*, const char*> knoepfe[] = {
      {"HinweiseBtn", "Hinweise"},         {"OriHilfeBtn", "Originaltext lesen"},
      {"AnwHilfeBtn", "Anwendertext lesen"}, {"SchrFreiBtn", "Schreibfreigabe"},
      {"HilfeSpBtn", "Text speichern"},    {"HilfeschlBtn", "Hilfe schließen"},
      {"DatAnl", "Datei anlegen"},         {"VorlLes", "Vorlage einlesen"},
      {"GHilfSp", "Gesamte Hilfe speichern"}, {"GHilfeSpunter", "Gesamte Hilfe sp. unter"},
      {"BelDatOe", "Beliebige Datei öffnen"}, {"DatSp", "Diese Datei speichern"},
      {"PrHilfeAdmin", "Hilfe Administrator"},
  };
  for (const auto& [name, text] : knoepfe) {
    QPushButton* k = h->findChild<QPushButton*>(name);
    ASSERT_NE(k, nullptr) << name;
    EXPECT_EQ(S(k->text()), text);
  }
  EXPECT_EQ(S(h->Edit1->text()), "Dateiname Hilfetext");
  EXPECT_EQ(S(h->Label1->text()), "Hilfetext erzeugen");
}

// Jeder Hilfeschalter der Tabelle oeffnet einen nicht leeren Text aus dem Ordner Hilfe.
TEST_F(HilfeFenster, JedesThemaZeigtSeinenText) {
  struct Fall {
    const char* knopf;  // Schalter des Hauptfensters, sonst nullptr
    const char* thema;
  };
  const Fall faelle[] = {
      {"PrEinlHilfe", "ProjDefHilfe"},       {"BibTEinlHilfe", "NeuBibTxt"},
      {"EingabeHilfe", "EingabeHilfe"},      {"Button1", "BibelDateienHilfe"},
      {"ArbeitHilfe", "ArbeitHilfe"},        {"SonstigesHilfe", "SonstigesHilfe"},
      {"WortlisteHilfe", "WortlisteHilfeTxt"}, {"TWFHilfe", "TeilwortfeldHilfe"},
      {"WFHilfe", "WortfeldHilfe"},          {"SuchErgebHilfe", "SuchErgebnisHilfe"},
      {nullptr, "BibelstatistikHilfe"},      {nullptr, "DruckBildHilfe"},
      {nullptr, "DruckBildHilfeDruck"},      {nullptr, "DruckBildHilfeEinst"},
      {nullptr, "DruckBildHilfeDarst"},      {nullptr, "BibelkapitelHilfe"},
      {nullptr, "BibelkapitelHilfeText"},    {nullptr, "BibelkapitelHilfeKomm"},
      {nullptr, "BibelkapitelHilfeBearb"},   {nullptr, "BibelkapitelEditHilfe"},
  };
  for (const Fall& f : faelle) {
    if (f.knopf)
      HauptKlick(f.knopf);
    else
      Oeffnen(f.thema);
    EXPECT_EQ(Z().HilfeThema, f.thema);
    EXPECT_FALSE(h->isHidden()) << f.thema;
    EXPECT_GT(Memo().size(), 500u) << f.thema;
    EXPECT_EQ(Memo(), Memotext(std::string(f.thema) + ".txt")) << f.thema;
    // Leaving takes a snapshot of the topic just shown. The next round thus starts with a snapshot
    // of another topic and has to ignore it in favour of its own file.
    Verlassen();
  }
  EXPECT_TRUE(dlg.Meldungen.empty()) << dlg.LetzterText();
}

// Getippter Text ueberlebt den Wechsel ins Hauptfenster (ohne Datei Temp.txt); ein anderes Thema
// zeigt seine Datei, und derselbe Schalter noch einmal zeigt den Schnappschuss.
TEST_F(HilfeFenster, SchnappschussBeimZurueckkehren) {
  HauptKlick("WFHilfe");
  Klick("SchrFreiBtn");
  EXPECT_EQ(S(h->SchrFreiBtn->text()), "Nur Lesen");
  Tippen("\nMeine Notiz");
  const std::string bearbeitet = Memo();

  Verlassen();
  EXPECT_TRUE(h->TempGesichert());
  EXPECT_EQ(h->LetztesThema(), "WortfeldHilfe");
  EXPECT_FALSE(fs::exists(hilfe + "/Temp.txt"));
  h->Hilfetxt->setPlainText(QStringLiteral("verdorben"));  // geladen wird der Schnappschuss
  Aktivieren();
  EXPECT_EQ(Memo(), bearbeitet);
  // The snapshot is used up by the return. For this reason the window is left again before the
  // next click; without that the same topic would be read from its file and the typed note would
  // be gone.
  EXPECT_FALSE(h->TempGesichert());

  // Derselbe Schalter nach einem Fensterwechsel: wieder der Schnappschuss.
  Verlassen();
  HauptKlick("WFHilfe");
  EXPECT_EQ(Memo(), bearbeitet);
  // The note lives only in memory. Neither leaving nor returning has written it, so the text in
  // use is still equal to the original.
  EXPECT_EQ(Datei("WortfeldHilfe.txt"), Datei("WortfeldHilfe_Ori.txt"));

  // Ein anderer Schalter: dessen Datei.
  Verlassen();
  HauptKlick("ArbeitHilfe");
  EXPECT_EQ(Memo(), Memotext("ArbeitHilfe.txt"));
  EXPECT_TRUE(dlg.Meldungen.empty()) << dlg.LetzterText();
}

// "Text speichern" legt den Anwendertext an; "Hilfe schließen" nach "Originaltext lesen"
// macht den Originaltext zum gezeigten Text, "Anwendertext lesen" holt die Notizen zurueck.
TEST_F(HilfeFenster, AnwenderUndOriginaltext) {
  const std::string original = Datei("SuchErgebnisHilfe_Ori.txt");
  HauptKlick("SuchErgebHilfe");
  Klick("SchrFreiBtn");
  Tippen("\nNotiz: Und-Suche mit Gott");
  const std::string anwender = Memo();
  Klick("HilfeSpBtn");
  // "Text speichern" writes two files, the text in use and the user's text. The original stays
  // untouched, which is what makes the way back through "Originaltext lesen" possible.
  EXPECT_EQ(Memotext("SuchErgebnisHilfe.txt"), anwender);
  EXPECT_EQ(Memotext("SuchErgebnisHilfe_Ben.txt"), anwender);

  Klick("OriHilfeBtn");
  EXPECT_EQ(Memo(), Memotext("SuchErgebnisHilfe_Ori.txt"));
  Klick("HilfeschlBtn");
  EXPECT_TRUE(h->isHidden());
  EXPECT_TRUE(h->Hilfetxt->isReadOnly());
  EXPECT_EQ(S(h->SchrFreiBtn->text()), "Schreibfreigabe");
  // Closing writes the shown text into the topic's main file only. As the original was shown, that
  // file now equals it byte for byte, while the _Ben file still holds the note that is fetched
  // below.
  EXPECT_EQ(Datei("SuchErgebnisHilfe.txt"), original);
  EXPECT_EQ(Datei("SuchErgebnisHilfe_Ori.txt"), original);
  // Schliessen schreibt die Geometrie.
  EXPECT_NE(Lesen(o / "Tessaril.ini").find("ProjHilfe.Width="), std::string::npos);

  Verlassen();
  // The other topic in between replaces the snapshot. Without this detour the return to the search
  // results could show the snapshot and would not prove what the file contains.
  HauptKlick("WFHilfe");
  Verlassen();
  HauptKlick("SuchErgebHilfe");
  EXPECT_EQ(Memo(), Memotext("SuchErgebnisHilfe.txt"));
  Klick("AnwHilfeBtn");
  EXPECT_EQ(Memo(), anwender);
  EXPECT_TRUE(dlg.Meldungen.empty()) << dlg.LetzterText();
}

// Nach einer Meldung oder einem Fensterwechsel springt der Text nicht an den Anfang.
TEST_F(HilfeFenster, RueckkehrBehaeltSchreibmarke) {
  HauptKlick("SuchErgebHilfe");
  QTextCursor c = h->Hilfetxt->textCursor();
  // The position must lie within the text, since setPosition ignores one beyond the end. If this
  // help text is ever cut to fewer than 700 characters, the test needs a smaller number.
  c.setPosition(700);
  h->Hilfetxt->setTextCursor(c);
  Klick("HinweiseBtn");  // die Meldung nimmt dem Fenster kurz den Fokus
  Verlassen();
  Aktivieren();
  EXPECT_EQ(h->Hilfetxt->textCursor().position(), 700);
  EXPECT_TRUE(dlg.Meldungen.size() == 1u) << dlg.LetzterText();
}

// Laden und Speichern aendert keine Bytes, auch nicht geschuetzte Leerzeichen und Tabulatoren.
TEST_F(HilfeFenster, SpeichernIstBytegenau) {
  // The sample contains what gets lost easily: a no-break space (C2 A0), a tab, an empty line, and
  // blanks at the start and end of a line. Qt's toPlainText() returns the no-break space as an
  // ordinary one, so saving must not rely on it alone. The final CR LF has to be there because
  // writing ends the last line with it too.
  const std::string roh = "Kopf\xC2\xA0mit\tTab\r\n\r\n  eingerückt \r\nletzte\r\n";
  ASSERT_TRUE(DateiSchreiben(hilfe + "/Probe.txt", roh));
  Oeffnen("Probe");
  // The text has not been released for writing here, and "Text speichern" writes all the same.
  // That differs from "Gesamte Hilfe speichern", which does nothing while the memo is read-only.
  Klick("HilfeSpBtn");
  EXPECT_EQ(Datei("Probe_Ben.txt"), roh);
  EXPECT_EQ(Datei("Probe.txt"), roh);
}

// Fehlende Dateien: Fehlerbericht, das Memo behaelt seinen Text.
TEST_F(HilfeFenster, FehlendeDateienLassenDenText) {
  HauptKlick("ArbeitHilfe");
  const std::string vorher = Memo();
  Klick("AnwHilfeBtn");  // noch kein Anwendertext
  ASSERT_EQ(dlg.Meldungen.size(), 1u);
  EXPECT_EQ(dlg.Meldungen[0].Art, MeldungsArt::Fehler);
  EXPECT_NE(dlg.Meldungen[0].Text.find("ArbeitHilfe_Ben.txt"), std::string::npos);
  EXPECT_EQ(Memo(), vorher);

  Verlassen();
  // Leaving first gives a snapshot of another topic, so the activation really tries to read the
  // missing file. It reports the error and leaves the old text standing, although the topic has
  // already changed.
  Oeffnen("GibtEsNicht");
  ASSERT_EQ(dlg.Meldungen.size(), 2u);
  EXPECT_EQ(dlg.Meldungen[1].Art, MeldungsArt::Fehler);
  EXPECT_EQ(Memo(), vorher);
}

// Ein Thema namens "Temp": das Verlassen des Fensters schreibt seine Datei nicht um.
TEST_F(HilfeFenster, VerlassenSchreibtKeineDatei) {
  ASSERT_TRUE(DateiSchreiben(hilfe + "/Temp.txt", "Eigenes Thema\r\n"));
  HauptKlick("WFHilfe");
  Klick("SchrFreiBtn");
  Tippen("\nungesichert");
  const std::string bearbeitet = Memo();
  Verlassen();
  // "Temp" is an ordinary topic here whose file happens to have that name. It must show its own
  // content and not the text left behind in the other topic.
  Oeffnen("Temp");
  EXPECT_EQ(Memo(), "Eigenes Thema");
  Verlassen();
  HauptKlick("WFHilfe");
  EXPECT_EQ(Datei("Temp.txt"), "Eigenes Thema\r\n");
  // The typed text was never saved, so the file of the topic must not show it either, even after
  // two changes of topic.
  EXPECT_EQ(Datei("WortfeldHilfe.txt"), Datei("WortfeldHilfe_Ori.txt"));
  EXPECT_TRUE(dlg.Meldungen.empty()) << dlg.LetzterText();
}

// Strg+Alt+H im Textfeld schaltet den Administratormodus, mit Umschalt nicht.
TEST_F(HilfeFenster, Administratortaste) {
  HauptKlick("EingabeHilfe");
  EXPECT_TRUE(h->GHilfSp->isHidden());
  EXPECT_EQ(h->Hilfetxt->y(), 8);

  struct Fall {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    bool schaltet;
  };
  const Fall faelle[] = {
      {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false},
      {Qt::Key_H, Qt::ControlModifier, false},
      {Qt::Key_H, Qt::AltModifier, false},
      {Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, false},
      {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, true},
      {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier, true},
  };
  // Follows the expected state across the cases. The first four key combinations change nothing,
  // the fifth switches the mode on although the keypad modifier is set, and the sixth switches it
  // off again. The order of the cases therefore matters only through the number of switches before
  // them.
  bool an = false;
  for (const Fall& f : faelle) {
    QTest::keyClick(h->Hilfetxt, f.taste, f.zusatz);
    if (f.schaltet) an = !an;
    EXPECT_EQ(Z().HilfeAdminModus, an) << f.taste << " " << f.zusatz;
    for (QWidget* w : std::initializer_list<QWidget*>{h->Edit1, h->DatAnl, h->VorlLes, h->GHilfSp,
                                                     h->GHilfeSpunter, h->BelDatOe, h->DatSp, h->PrHilfeAdmin})
      EXPECT_EQ(w->isHidden(), !an) << S(w->objectName());
    // This label belongs to the creation of a new help text and stays hidden in administrator
    // mode, although the input field beside it appears. The memo moves down from 8 to 56 to make
    // room for the bar.
    EXPECT_TRUE(h->Label1->isHidden());
    EXPECT_EQ(h->Hilfetxt->y(), an ? 56 : 8);
  }
  // Die Tasten haben nichts in den Text geschrieben.
  EXPECT_EQ(Memo(), Memotext("EingabeHilfe.txt"));
}

// "Gesamte Hilfe speichern" wirkt nur, wenn der Text freigegeben ist.
TEST_F(HilfeFenster, GesamteHilfeSpeichernNurFreigegeben) {
  HauptKlick("TWFHilfe");
  AdminUmschalten();
  const std::string original = Datei("TeilwortfeldHilfe_Ori.txt");
  // With the text still read-only the click is allowed but has no effect: the original keeps its
  // bytes and no user text appears. After the release the same button writes all three files, the
  // original included.
  Klick("GHilfSp");
  EXPECT_EQ(Datei("TeilwortfeldHilfe_Ori.txt"), original);
  EXPECT_FALSE(fs::exists(hilfe + "/TeilwortfeldHilfe_Ben.txt"));

  Klick("SchrFreiBtn");
  Tippen("\nNeu: Beispiel mit 'heil'");
  Klick("GHilfSp");
  for (const char* n : {"TeilwortfeldHilfe.txt", "TeilwortfeldHilfe_Ben.txt", "TeilwortfeldHilfe_Ori.txt"})
    EXPECT_EQ(Memotext(n), Memo()) << n;
}

// Thema "&": leeres, beschreibbares Memo, Thema danach "&1"; "Hilfe schließen" schreibt "&1.txt".
TEST_F(HilfeFenster, NeuerHilfetextUeberVerstecktenSchalter) {
  HauptKlick("WFHilfe");
  Verlassen();
  HauptKlick("HilfeTxtErzBtn");
  // The activation has turned "&" into "&1". This keeps the next activation from emptying the memo
  // again: "&" would start another new text, whereas "&1" loads nothing and leaves the draft
  // alone.
  EXPECT_EQ(Z().HilfeThema, "&1");
  EXPECT_EQ(Memo(), "");
  EXPECT_FALSE(h->Hilfetxt->isReadOnly());
  EXPECT_EQ(S(h->SchrFreiBtn->text()), "Nur Lesen");
  for (QWidget* w : std::initializer_list<QWidget*>{h->Label1, h->Edit1, h->DatAnl, h->Label2, h->Label3, h->VorlLes})
    EXPECT_FALSE(w->isHidden()) << S(w->objectName());
  // The bar for a new text shares some controls with the administrator's bar but not this button,
  // so showing one bar must not bring up the whole of the other.
  EXPECT_TRUE(h->GHilfSp->isHidden());
  EXPECT_EQ(S(h->Label2->text()), "Bitte oben eingeben");
  EXPECT_EQ(S(h->Label3->text()), hilfe);
  EXPECT_EQ(h->Hilfetxt->y(), 56);  // unter der Leiste, nicht darueber

  Tippen("Entwurf");
  Aktivieren();  // "&1": nichts wird geladen
  EXPECT_EQ(Memo(), "Entwurf");

  Klick("HilfeschlBtn");
  EXPECT_EQ(Datei("&1.txt"), "Entwurf\r\n");
  EXPECT_FALSE(fs::exists(hilfe + "/&.txt"));
  EXPECT_TRUE(h->Label1->isHidden());
  EXPECT_TRUE(h->Edit1->isHidden());
  EXPECT_TRUE(h->Hilfetxt->isReadOnly());
}

// "Datei anlegen": erst ein Name, dann die Rueckfrage, dann drei Dateien.
TEST_F(HilfeFenster, DateiAnlegen) {
  HauptKlick("HilfeTxtErzBtn");
  Tippen("Erster Satz");
  Klick("DatAnl");
  EXPECT_EQ(dlg.LetzterText(), "Erst einen Dateinamen eingeben.");
  EXPECT_EQ(dlg.Meldungen.back().Art, MeldungsArt::Information);

  // A name of blanks only counts as no name; otherwise files with an invisible name would be
  // created.
  h->Edit1->setText(QStringLiteral("   "));
  Klick("DatAnl");
  EXPECT_EQ(dlg.LetzterText(), "Erst einen Dateinamen eingeben.");

  h->Edit1->setText(QStringLiteral("Gebet"));
  EXPECT_EQ(S(h->Label2->text()), "Gebet");
  // The answers are used up in order: the first click is declined and must write nothing, the
  // second is accepted and writes the three files. The question itself is recorded with a leading
  // "?".
  dlg.Antworten = {false, true};
  Klick("DatAnl");
  EXPECT_EQ(dlg.LetzterText(), "?Abspeichern unter Dateinamen:   \r" + hilfe + "/Gebet");
  EXPECT_FALSE(fs::exists(hilfe + "/Gebet.txt"));
  Klick("DatAnl");
  for (const char* n : {"Gebet.txt", "Gebet_Ben.txt", "Gebet_Ori.txt"}) EXPECT_EQ(Datei(n), "Erster Satz\r\n") << n;
}

// Die Dateibefehle des Administrators mit ihren Startordnern und Fehlermeldungen.
TEST_F(HilfeFenster, AdministratorDateibefehle) {
  HauptKlick("SonstigesHilfe");
  AdminUmschalten();

  Klick("DatSp");  // noch keine Datei geoeffnet
  ASSERT_EQ(dlg.Meldungen.size(), 1u);
  EXPECT_EQ(dlg.Meldungen[0].Art, MeldungsArt::Fehler);

  const std::string bibel = o / "Bibeltext";
  fs::create_directory(bibel);
  ASSERT_TRUE(DateiSchreiben(bibel + "/Rechte.txt", "Gemeinfrei\r\n"));
  // The choice must be queued before the click, because the dialog opens and returns within it.
  // The scripted dialog also records its start folder, which is checked afterwards.
  dlg.Dateien.push_back(DateiAuswahl{bibel + "/Rechte.txt", 1});
  Klick("BelDatOe");
  EXPECT_EQ(dlg.Aufrufe.back().Art, "oeffnen");
  EXPECT_EQ(dlg.Aufrufe.back().Dialog.Startordner, bibel);
  EXPECT_EQ(Memo(), "Gemeinfrei");
  EXPECT_EQ(h->BelDatei(), bibel + "/Rechte.txt");
  EXPECT_EQ(S(h->Label2->text()), bibel + "/Rechte.txt");
  Klick("SchrFreiBtn");
  Tippen(" 2024");
  Klick("DatSp");
  EXPECT_EQ(Lesen(bibel + "/Rechte.txt"), "Gemeinfrei 2024\r\n");

  // Nicht lesbar: Hinweis, Memo leer, BelDatei zeigt schon auf die neue Datei.
  dlg.Dateien.push_back(DateiAuswahl{bibel + "/fehlt.txt", 1});
  Klick("BelDatOe");
  EXPECT_EQ(dlg.LetzterText(), bibel + "/fehlt.txt\rDatei konnte nicht eingelesen werden.");
  EXPECT_EQ(dlg.Meldungen.back().Art, MeldungsArt::Information);
  EXPECT_EQ(Memo(), "");
  EXPECT_EQ(h->BelDatei(), bibel + "/fehlt.txt");

  // Vorlage: Startordner Hilfe; eine unlesbare Vorlage laesst das Memo stehen.
  h->Hilfetxt->setPlainText(QStringLiteral("bleibt"));
  // The queued template does not exist. Unlike "Beliebige Datei öffnen", which empties the memo
  // when reading fails, a failed template leaves the current text in place.
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/nichtda.txt", 1});
  Klick("VorlLes");
  EXPECT_EQ(dlg.Aufrufe.back().Dialog.Startordner, hilfe);
  EXPECT_EQ(dlg.LetzterText(), hilfe + "/nichtda.txt\rDatei konnte nicht eingelesen werden.");
  EXPECT_EQ(Memo(), "bleibt");
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/ArbeitHilfe_Ori.txt", 1});
  Klick("VorlLes");
  EXPECT_EQ(Memo(), Memotext("ArbeitHilfe_Ori.txt"));

  // Unter einem Namen ohne Endung: drei Dateien.
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/Kopie", 1});
  Klick("GHilfeSpunter");
  EXPECT_EQ(dlg.Aufrufe.back().Art, "speichern");
  EXPECT_EQ(dlg.Aufrufe.back().Dialog.Startordner, hilfe + "/");
  for (const char* n : {"Kopie.txt", "Kopie_Ben.txt", "Kopie_Ori.txt"})
    EXPECT_EQ(Datei(n), Datei("ArbeitHilfe_Ori.txt")) << n;
  // Abbruch schreibt nichts.
  const size_t meldungen = dlg.Meldungen.size();
  // No choice is queued any more, so both dialogs act as cancelled. Neither may report anything,
  // so the number of messages stays the same.
  Klick("GHilfeSpunter");
  Klick("BelDatOe");
  EXPECT_EQ(dlg.Meldungen.size(), meldungen);
}

// Ein echter Dateidialog verlaesst das Hilfefenster und aktiviert es beim Schliessen wieder.
// Danach muss das Memo die gewaehlte Datei zeigen, und "Diese Datei speichern" schreibt genau
// diesen Text unter ihrem Namen, nicht den Hilfetext von vor dem Dialog.
TEST_F(HilfeFenster, DateidialogMitFensterwechselBehaeltDieGewaehlteDatei) {
  HauptKlick("ArbeitHilfe");
  AdminUmschalten();
  // Runs before each scripted dialog and imitates the loss of focus a real one causes. The window
  // thus takes a snapshot of the old text before the chosen file is loaded, and the activation
  // afterwards must not put that snapshot over the new text.
  dlg.VorDialog = [this] { Verlassen(); };
  const std::string rechte = o / "Rechte.txt";
  ASSERT_TRUE(DateiSchreiben(rechte, "Gemeinfrei\r\n"));

  dlg.Dateien.push_back(DateiAuswahl{rechte, 1});
  Klick("BelDatOe");
  Aktivieren();
  EXPECT_EQ(Memo(), "Gemeinfrei");
  EXPECT_EQ(S(h->Label2->text()), rechte);
  Klick("SchrFreiBtn");
  Tippen(" 2026");
  // This time the snapshot is wanted: it is taken after the file was loaded and changed. The
  // return shows the edited text, and the memo still belongs to the opened file, so saving reaches
  // it.
  Verlassen();  // zum Hauptfenster und zurueck: der getippte Text bleibt
  Aktivieren();
  Klick("DatSp");
  EXPECT_EQ(Lesen(rechte), "Gemeinfrei 2026\r\n");

  // Eine Vorlage ebenso; gespeichert wird sie unter einem gewaehlten Namen.
  const std::string vorlage = Memotext("WortfeldHilfe_Ori.txt");
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/WortfeldHilfe_Ori.txt", 1});
  Klick("VorlLes");
  Aktivieren();
  EXPECT_EQ(Memo(), vorlage);
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/Neu", 1});
  Klick("GHilfeSpunter");
  EXPECT_EQ(Memotext("Neu_Ori.txt"), vorlage);
  // Loading the template ended the link with the opened file. Saving under a new name therefore
  // must not write into that one too.
  EXPECT_EQ(Lesen(rechte), "Gemeinfrei 2026\r\n");
}

// "Diese Datei speichern" schreibt nur, was das Memo aus der geoeffneten Datei zeigt: nach einem
// anderen Hilfetext (anderer Hilfeschalter, Originaltext, Anwendertext, Vorlage) gehoert das Memo
// keiner Datei mehr, und die Beschriftung unter dem Schalter sagt das.
TEST_F(HilfeFenster, DieseDateiNurMitIhremText) {
  const std::string rechte = o / "Rechte.txt";
  // Each entry puts another help text into the memo in its own way. They all have to cut the link
  // to the opened file, so a new command that loads text belongs in this list.
  const std::function<void()> wechsel[] = {
      [this] { HauptKlick("EingabeHilfe"); },
      [this] { Klick("OriHilfeBtn"); },
      [this] { Klick("AnwHilfeBtn"); },
      [this] {
        dlg.Dateien.push_back(DateiAuswahl{hilfe + "/WortfeldHilfe_Ori.txt", 1});
        Klick("VorlLes");
      },
  };
  HauptKlick("ArbeitHilfe");
  AdminUmschalten();
  dlg.VorDialog = [this] { Verlassen(); };
  EXPECT_EQ(S(h->DatSpDatei->text()), "Diese Datei: keine");
  for (size_t i = 0; i < std::size(wechsel); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(DateiSchreiben(rechte, "Gemeinfrei\r\n"));
    dlg.Dateien.push_back(DateiAuswahl{rechte, 1});
    Klick("BelDatOe");
    Aktivieren();
    EXPECT_FALSE(h->DatSpDatei->isHidden());
    EXPECT_EQ(S(h->DatSpDatei->text()), "Diese Datei: Rechte.txt");
    // The label shows only the file name, the tooltip the full path. Files of the same name in
    // different folders can thus still be told apart.
    EXPECT_EQ(S(h->DatSpDatei->toolTip()), rechte);
    wechsel[i]();
    Aktivieren();
    ASSERT_NE(Memo(), "Gemeinfrei");
    // Messages from opening and changing are cleared, so the single error counted below can only
    // come from "Diese Datei speichern".
    dlg.Leeren();
    Klick("DatSp");
    EXPECT_EQ(Lesen(rechte), "Gemeinfrei\r\n");
    ASSERT_EQ(dlg.Meldungen.size(), 1u);
    EXPECT_EQ(dlg.Meldungen[0].Art, MeldungsArt::Fehler);
    EXPECT_EQ(S(h->DatSpDatei->text()), "Diese Datei: keine");
    EXPECT_EQ(h->BelDatei(), "");
  }
}

// Alle Dateien des Hilfeordners mit ihrem Inhalt, benannt relativ zum Programmverzeichnis.
std::map<std::string, std::string> Dateistand(const std::string& wurzel) {
  std::map<std::string, std::string> stand;
  // The keys look like "Hilfe/Temp.txt", relative to the program folder, while the search covers
  // only the help folder. Comparing two such states shows new, missing and changed files; a file
  // rewritten with the same content goes unnoticed.
  for (const auto& e : fs::recursive_directory_iterator(wurzel + "/Hilfe"))
    if (e.is_regular_file()) stand[fs::relative(e.path(), wurzel).string()] = Lesen(e.path().string());
  return stand;
}

// Hilfe zur Wortliste, Klick in den Text, Strg+Alt+H, "Beliebige Datei öffnen" mit dem Hilfetext
// des Teilwortfelds, Schreibfreigabe, tippen, "Text speichern": die Hilfe zur Wortliste bleibt,
// die Meldung nennt beide Dateien, und es bleibt keine Temp.txt liegen.
TEST_F(HilfeFenster, TextSpeichernNachBeliebigerDateiSchreibtNichtsFremdes) {
  const auto vorher = Dateistand(o.Pfad());
  dlg.VorDialog = [this] { Verlassen(); };
  HauptKlick("WortlisteHilfe");
  QTest::mouseClick(h->Hilfetxt->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::keyClick(h->Hilfetxt, Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  dlg.Dateien.push_back(DateiAuswahl{hilfe + "/TeilwortfeldHilfe.txt", 1});
  Klick("BelDatOe");
  Aktivieren();
  EXPECT_EQ(S(h->DatSpDatei->text()), "Diese Datei: TeilwortfeldHilfe.txt");
  Klick("SchrFreiBtn");
  // These are real key events, which a read-only memo ignores, so the release before them is
  // necessary. The text lands where the mouse click or the loading left the cursor, so the next
  // line searches for it instead of expecting it at the end.
  QTest::keyClicks(h->Hilfetxt, "Meine Notiz");
  ASSERT_NE(Memo().find("Meine Notiz"), std::string::npos);
  Klick("HilfeSpBtn");

  EXPECT_EQ(Dateistand(o.Pfad()), vorher);
  ASSERT_EQ(dlg.Meldungen.size(), 1u) << dlg.LetzterText();
  EXPECT_EQ(dlg.Meldungen[0].Art, MeldungsArt::Warnung);
  EXPECT_EQ(dlg.LetzterText(), ThemaSpeichernAbgelehnt("Text speichern", hilfe + "/TeilwortfeldHilfe.txt",
                                                       hilfe + "/WortlisteHilfeTxt.txt"));
  Verlassen();
  // Closing normally saves the shown text into the topic's file. As the memo still shows the text
  // of another file, it must leave the word list help as it was.
  Klick("HilfeschlBtn");
  EXPECT_EQ(Dateistand(o.Pfad()).count("Hilfe/Temp.txt"), 0u);
  EXPECT_EQ(Datei("WortlisteHilfeTxt.txt"), vorher.at("Hilfe/WortlisteHilfeTxt.txt"));
}

// Jeder Speicherbefehl nach jedem Befehl, der Text ins Memo laedt: geschrieben werden genau die
// erwarteten Dateien, jede mit dem gezeigten Text; was nichts schreibt, sagt warum.
TEST_F(HilfeFenster, JederSpeicherbefehlNachJedemLaden) {
  enum Laden { Thema, Beliebig, Original, Vorlage };
  // The values of both enumerations serve as indexes into the arrays laden and speichern below.
  // Order and number must match there, otherwise a case runs a different command from the one it
  // names.
  enum Speichern { TextSp, Schliessen, Gesamt, GesamtUnter, Anlegen, DieseDatei };
  const std::function<void()> laden[] = {
      [] {},
      [this] {
        dlg.Dateien.push_back(DateiAuswahl{hilfe + "/TeilwortfeldHilfe.txt", 1});
        Klick("BelDatOe");
      },
      [this] { Klick("OriHilfeBtn"); },
      [this] {
        dlg.Dateien.push_back(DateiAuswahl{hilfe + "/WortfeldHilfe_Ori.txt", 1});
        Klick("VorlLes");
      },
  };
  const std::function<void()> speichern[] = {
      [this] { Klick("HilfeSpBtn"); },
      [this] { Klick("HilfeschlBtn"); },
      [this] { Klick("GHilfSp"); },
      [this] {
        dlg.Dateien.push_back(DateiAuswahl{hilfe + "/Kopie", 1});
        Klick("GHilfeSpunter");
      },
      [this] {
        h->Edit1->setText(QStringLiteral("Kopie"));
        dlg.Antworten = {true};
        Klick("DatAnl");
      },
      [this] { Klick("DatSp"); },
  };
  using L = std::vector<std::string>;
  // The names are in ascending order because the written files are gathered from a sorted map. The
  // dot sorts before the underscore, so the plain file precedes _Ben and _Ori.
  const L thema = {"Hilfe/WortlisteHilfeTxt.txt", "Hilfe/WortlisteHilfeTxt_Ben.txt"};
  const L satz = {"Hilfe/WortlisteHilfeTxt.txt", "Hilfe/WortlisteHilfeTxt_Ben.txt", "Hilfe/WortlisteHilfeTxt_Ori.txt"};
  const L kopie = {"Hilfe/Kopie.txt", "Hilfe/Kopie_Ben.txt", "Hilfe/Kopie_Ori.txt"};
  struct Fall {
    Laden l;
    Speichern s;
    L geschrieben;
    std::optional<MeldungsArt> meldung;
  };
  // The original counts as text of the topic and may be saved into its files; a freely opened file
  // and a template may not. "Text speichern" and "Gesamte Hilfe speichern" then warn, while
  // closing skips the saving silently. Saving under a new name works after every way of loading,
  // "Diese Datei speichern" only after opening a file.
  const Fall faelle[] = {
      {Thema, TextSp, thema, {}},
      {Thema, Schliessen, {"Hilfe/WortlisteHilfeTxt.txt"}, {}},
      {Thema, Gesamt, satz, {}},
      {Thema, GesamtUnter, kopie, {}},
      {Thema, Anlegen, kopie, {}},
      {Thema, DieseDatei, {}, MeldungsArt::Fehler},
      {Beliebig, TextSp, {}, MeldungsArt::Warnung},
      {Beliebig, Schliessen, {}, {}},
      {Beliebig, Gesamt, {}, MeldungsArt::Warnung},
      {Beliebig, GesamtUnter, kopie, {}},
      {Beliebig, Anlegen, kopie, {}},
      {Beliebig, DieseDatei, {"Hilfe/TeilwortfeldHilfe.txt"}, {}},
      {Original, TextSp, thema, {}},
      {Original, Schliessen, {"Hilfe/WortlisteHilfeTxt.txt"}, {}},
      {Original, Gesamt, satz, {}},
      {Original, GesamtUnter, kopie, {}},
      {Original, Anlegen, kopie, {}},
      {Original, DieseDatei, {}, MeldungsArt::Fehler},
      {Vorlage, TextSp, {}, MeldungsArt::Warnung},
      {Vorlage, Schliessen, {}, {}},
      {Vorlage, Gesamt, {}, MeldungsArt::Warnung},
      {Vorlage, GesamtUnter, kopie, {}},
      {Vorlage, Anlegen, kopie, {}},
      {Vorlage, DieseDatei, {}, MeldungsArt::Fehler},
  };
  const std::string ordner = hilfe;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Laden " << f.l << ", Speichern " << f.s);
    // Jeder Fall mit frischem Fenster und frischem Hilfeordner.
    TearDown();
    // SetUp creates the folder and copies the texts into it, and copy_file fails on files that
    // already exist. The windows must be closed before that. The last SetUp of the loop is matched
    // by the TearDown that gtest calls itself.
    fs::remove_all(ordner);
    SetUp();
    // Unused choices and answers of the previous case must not answer this one's dialogs. The
    // assignment also clears VorDialog, which is why it is set again right after.
    dlg = SkriptDialoge();
    dlg.VorDialog = [this] { Verlassen(); };

    HauptKlick("WortlisteHilfe");
    QTest::mouseClick(h->Hilfetxt->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
    AdminUmschalten();
    laden[f.l]();
    Aktivieren();
    Klick("SchrFreiBtn");
    // The added word makes the text differ from every file in the folder. Without it, saving
    // unchanged text would not show up in the comparison of the two states.
    QTest::keyClicks(h->Hilfetxt, "Notiz");
    const std::string gezeigt = Memo();
    // The state is taken after loading and typing, directly before the save command. The window is
    // left before the second state is read, so a file written only on leaving would be noticed
    // too.
    const auto vorher = Dateistand(o.Pfad());
    dlg.Leeren();
    speichern[f.s]();
    Verlassen();

    const auto nachher = Dateistand(o.Pfad());
    L geschrieben;
    for (const auto& [name, inhalt] : nachher) {
      auto alt = vorher.find(name);
      // A file counts as written if it is new or has other content. Deleted files would not show
      // up here, so the next check looks for each earlier name in the new state.
      if (alt == vorher.end() || alt->second != inhalt) geschrieben.push_back(name);
    }
    EXPECT_EQ(geschrieben, f.geschrieben);
    for (const auto& [name, inhalt] : vorher) EXPECT_TRUE(nachher.count(name)) << name;
    for (const std::string& name : geschrieben) {
      std::vector<std::string> z;
      ASSERT_TRUE(ZeilenLesen(o / name, z));
      EXPECT_EQ(ZeilenZuMemo(z), gezeigt) << name;
    }
    if (f.meldung) {
      EXPECT_EQ(dlg.Meldungen.size(), 1u);
      if (!dlg.Meldungen.empty()) {
        EXPECT_EQ(dlg.Meldungen[0].Art, *f.meldung) << dlg.LetzterText();
      }
    } else {
      // A successful save may be silent or confirm itself. Warnings and errors are not accepted as
      // the first message.
      EXPECT_TRUE(dlg.Meldungen.empty() || dlg.Meldungen[0].Art == MeldungsArt::Bestaetigung)
          << dlg.LetzterText();
    }
  }
}

// Eine vorhandene Datei, die sich nicht lesen liess, wird nicht durch das leere Memo ersetzt.
TEST_F(HilfeFenster, UnlesbareDateiWirdNichtUeberschrieben) {
  // Root reads files regardless of their permission bits, so the failed reading could not be
  // produced and the test would say nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "als root ist jede Datei lesbar";
  const std::string pfad = o / "geheim.txt";
  ASSERT_TRUE(DateiSchreiben(pfad, "wichtig\r\n"));
  fs::permissions(pfad, fs::perms::none);
  HauptKlick("SonstigesHilfe");
  AdminUmschalten();
  dlg.Dateien.push_back(DateiAuswahl{pfad, 1});
  Klick("BelDatOe");
  Klick("DatSp");
  // An EXPECT and not an ASSERT, so that the permissions are restored even if the check fails.
  // Without them the content could not be read for the last comparison.
  EXPECT_EQ(dlg.Meldungen.back().Art, MeldungsArt::Fehler);
  fs::permissions(pfad, fs::perms::owner_all);
  EXPECT_EQ(Lesen(pfad), "wichtig\r\n");
}

TEST_F(HilfeFenster, MeldungenDerSchalterUndBeschriftungen) {
  HauptKlick("ArbeitHilfe");
  AdminUmschalten();
  Klick("HinweiseBtn");
  EXPECT_EQ(dlg.Meldungen.back().Art, MeldungsArt::Information);
  EXPECT_EQ(dlg.LetzterText(), kHilfeHinweise);
  Klick("PrHilfeAdmin");
  EXPECT_EQ(dlg.LetzterText(), kHilfeAdministrator);

  h->Label3->setText(QStringLiteral("/irgendwo/Hilfe"));
  QTest::mouseDClick(h->Label3, Qt::LeftButton);
  EXPECT_EQ(dlg.Meldungen.back().Art, MeldungsArt::Information);
  EXPECT_EQ(dlg.LetzterText(), "Dort steht\r/irgendwo/Hilfe");
  // Label2 follows the input field, so the double click on it reports the name just typed. Such a
  // click shows the text of the label in full, which helps when a path is longer than the space
  // for it.
  h->Edit1->setText(QStringLiteral("XYZ"));
  QTest::mouseDClick(h->Label2, Qt::LeftButton);
  EXPECT_EQ(dlg.LetzterText(), "Dort steht\rXYZ");
}

}  // namespace

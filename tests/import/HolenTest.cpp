// Bibeln aus dem Netz holen, nur ueber eine Quelle auf 127.0.0.1: ein kleines SWORD-Lager
// (Testbibel aus osis2mod, ein Kommentar, ein gesperrtes Modul) mit mods.d.tar.gz, ein HOME im
// temporaeren Ordner. Auflisten, Installieren, Vorbereiten, Abbrechen, schweigende und
// geschlossene Quellen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "import/Clilauf.h"
#include "import/Holen.h"
#include "import/Quellen.h"
#include "support/Ftplager.h"
#include "support/Netzlager.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Success is not reported to the caller, so use this for files that are known to exist.
std::string Lesen(const std::string& pfad) {
  std::string s;
  DateiLesen(pfad, s);
  return s;
}

// Nichts vom Laden im SWORD-Ordner des Anwenders: keine Moduldatei, kein Datenordner, kein Zwischenordner.
void NichtsInstalliert(const std::string& home) {
  // Suited to tests that have not installed anything before, since the whole folder modules must
  // be missing. The cached module list may be there: it lies in .sword/InstallMgr and is not
  // checked.
  const std::string sword = home + "/.sword";
  EXPECT_FALSE(DateiExistiert(sword + "/mods.d/testbibel.conf"));
  EXPECT_FALSE(fs::exists(sword + "/modules"));
  // If .sword was not even created, the error code makes this an empty loop, which is a pass.
  std::error_code f;
  for (const auto& e : fs::directory_iterator(sword, f))
    EXPECT_NE(e.path().filename().string().rfind(".tessaril-holen", 0), 0u) << e.path();
}

// Die Testbibel ist vollstaendig im SWORD-Ordner angekommen, Byte fuer Byte wie im Lager.
void WieImLager(const std::string& sword, const std::string& lager) {
  EXPECT_TRUE(DateiExistiert(sword + "/mods.d/testbibel.conf"));
  // Text and index file for both testaments. An ASSERT that fails ends this helper, and the
  // calling test goes on.
  for (const char* d : {"ot", "ot.vss", "nt", "nt.vss"}) {
    const std::string teil = std::string("/modules/texts/rawtext/testbibel/") + d;
    std::string a, b;
    ASSERT_TRUE(DateiLesen(sword + teil, a)) << d;
    ASSERT_TRUE(DateiLesen(lager + teil, b)) << d;
    EXPECT_EQ(a, b) << d;
  }
}

class Holen : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef TESSARIL_OSIS2MOD
    // First the store, then the server on it, then the source from the server's address, whose
    // port is known only by then. A non-empty reason skips the test.
    const std::string grund = SwordLagerAnlegen(tmp / "lager", TESSARIL_OSIS2MOD);
#else
    const std::string grund = "osis2mod nicht gefunden";
#endif
    if (!grund.empty()) GTEST_SKIP() << grund;
    lager = std::make_unique<Netzlager>(tmp / "lager");
    ASSERT_GT(lager->Port(), 0);
    ASSERT_TRUE(NetzquelleLesen(lager->Adresse("/"), quelle, fehler)) << fehler;
  }
  HolOptionen Optionen() {
    // Each call returns a new object, so a test can change its copy freely. HOME lies in the
    // temporary folder, which keeps the tests away from the user's real ~/.sword, and two seconds
    // of silence keep the tests with a mute source short.
    HolOptionen o;
    o.Home = tmp / "home";
    o.StilleMs = 2000;
    return o;
  }

  // The order matters at the end: lager is destroyed before tmp, the folder it serves.
  TempOrdner tmp;
  std::unique_ptr<Netzlager> lager;
  Netzquelle quelle;
  std::string fehler;
};

}  // namespace

TEST(Netzquelle, AdressenLesen) {
  // For refused addresses the last three fields are not looked at. The scheme is accepted in
  // either case and stored in capitals, the port stays part of Rechner, and the slash at the end
  // is dropped: "/repo/" becomes "/repo", while a missing path becomes "/". A "|" in the host is
  // refused; in the source lists it separates the fields and would shift them.
  struct Fall {
    const char* adresse;
    bool gut;
    const char* art;
    const char* rechner;
    const char* ordner;
  } faelle[] = {
      {"http://127.0.0.1:8080/repo/", true, "HTTP", "127.0.0.1:8080", "/repo"},
      {"HTTPS://beispiel.test/sword/raw", true, "HTTPS", "beispiel.test", "/sword/raw"},
      {"ftp://beispiel.test", true, "FTP", "beispiel.test", "/"},
      {"beispiel.test/sword", false, "", "", ""},
      {"file:///tmp/x", false, "", "", ""},
      {"http:///ohne-rechner", false, "", "", ""},
      {"http://a b/", false, "", "", ""},
      {"http://x|y/", false, "", "", ""},
  };
  for (const Fall& f : faelle) {
    Netzquelle q;
    std::string fehler;
    ASSERT_EQ(NetzquelleLesen(f.adresse, q, fehler), f.gut) << f.adresse;
    if (!f.gut) {
      // The message has to repeat the address, so that the user sees which input was meant.
      EXPECT_THAT(fehler, HasSubstr(f.adresse));
      continue;
    }
    EXPECT_EQ(q.Art, f.art);
    EXPECT_EQ(q.Rechner, f.rechner);
    EXPECT_EQ(q.Ordner, f.ordner);
  }
}

TEST_F(Holen, AuflistenUndInstallieren) {
  Holer h(Optionen());
  std::vector<NetzModul> module;
  // Auflisten reads the list that Aktualisieren has stored and does not load it by itself, so the
  // order of the two calls matters.
  EXPECT_FALSE(h.Auflisten(quelle, module));  // noch nicht geladen
  ASSERT_TRUE(h.Aktualisieren(quelle));
  const ImportErgebnis e = h.Auflisten(quelle, module);
  ASSERT_TRUE(e) << e.Fehler;
  // The modules come sorted by name, and the checks below rely on these positions. Commentaries
  // and locked modules are included and marked by flags; leaving some of them out is up to the
  // caller.
  ASSERT_EQ(module.size(), 4u);
  EXPECT_EQ(module[0].Name, "EngTest");
  EXPECT_EQ(module[1].Name, "Gesperrt");
  EXPECT_TRUE(module[1].Gesperrt);
  EXPECT_EQ(module[2].Name, "Kommentar");
  EXPECT_FALSE(module[2].Bibel);
  const NetzModul& b = module[3];
  EXPECT_EQ(b.Name, "Testbibel");
  EXPECT_TRUE(b.Bibel);
  EXPECT_FALSE(b.Gesperrt);
  EXPECT_FALSE(b.Installiert);
  EXPECT_EQ(b.Sprache, "de");
  EXPECT_EQ(b.Beschreibung, "Testbibel für Tessaril");
  EXPECT_EQ(b.Lizenz, "Public Domain");

  std::string name;
  std::vector<int> fortschritt;
  HolOptionen o = Optionen();
  // The lambda writes into the local vector, which therefore has to outlive h2.
  o.Fortschritt = [&](int p) { fortschritt.push_back(p); };
  Holer h2(o);
  ASSERT_TRUE(h2.Aktualisieren(quelle));
  // The name is found regardless of case, and name returns the spelling of the module file:
  // "testBIBEL" gives "Testbibel".
  const ImportErgebnis i = h2.Installieren(quelle, "testBIBEL", name);
  ASSERT_TRUE(i) << i.Fehler;
  EXPECT_EQ(name, "Testbibel");
  ASSERT_FALSE(fortschritt.empty());
  EXPECT_EQ(fortschritt.back(), 100);
  const std::string sword = tmp / "home/.sword";
  WieImLager(sword, tmp / "lager");
  ASSERT_TRUE(h2.Auflisten(quelle, module));
  // The flag is worked out anew by Auflisten; the entry read before the installation still said
  // false.
  EXPECT_TRUE(module[3].Installiert);
  // Noch einmal: das installierte Modul wird ersetzt, nichts bleibt liegen.
  ASSERT_TRUE(h2.Installieren(quelle, "Testbibel", name));
  std::error_code f;
  for (const auto& e2 : fs::directory_iterator(sword, f))
    EXPECT_NE(e2.path().filename().string().rfind(".tessaril-holen", 0), 0u) << e2.path();
}

TEST_F(Holen, KeinBibeltextUndGesperrtWerdenAbgelehnt) {
  Holer h(Optionen());
  ASSERT_TRUE(h.Aktualisieren(quelle));
  std::string name;
  struct Fall {
    const char* modul;
    // Each reason differs, so the test also shows that the right check refused the module: wrong
    // kind, locked, or not in the list at all.
    const char* grund;
  } faelle[] = {{"Kommentar", "ist kein Bibeltext (Art: Commentaries)"},
                {"Gesperrt", "Freischaltschlüssel"},
                {"Fehlt", "hat kein Modul „Fehlt“"}};
  for (const Fall& f : faelle) {
    const ImportErgebnis e = h.Installieren(quelle, f.modul, name);
    EXPECT_FALSE(e) << f.modul;
    EXPECT_THAT(e.Fehler, HasSubstr(f.grund)) << f.modul;
  }
  // The refusals must come before anything is put into the SWORD folder; the loaded list alone may
  // remain.
  NichtsInstalliert(tmp / "home");
}

TEST_F(Holen, NieInDenSystemordner) {
  // ~/.sword zeigt auf den (hier nachgestellten) Systemordner.
  const std::string system = tmp / "system";
  // mods.d is the one entry in this folder, so the loop at the end fails on anything that is
  // added.
  fs::create_directories(system + "/mods.d");
  fs::create_directories(tmp / "home");
  fs::create_symlink(system, tmp / "home/.sword");
  HolOptionen o = Optionen();
  // The path of ~/.sword differs from this one as text; the two are the same folder only through
  // the link. The check therefore has to follow links.
  o.SystemOrdner = system;
  Holer h(o);
  // Loading the list is refused already, since it would write below .sword as well.
  const ImportErgebnis e = h.Aktualisieren(quelle);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("Systemordner"));
  std::string name;
  EXPECT_FALSE(h.Installieren(quelle, "Testbibel", name));
  for (const auto& e2 : fs::recursive_directory_iterator(system)) EXPECT_EQ(e2.path(), system + "/mods.d");
}

TEST_F(Holen, QuelleOhneAntwort) {
  // Geschlossener Port: sofort eine Meldung.
  Netzquelle zu;
  // FreierPort supplies a port on which nothing listens, so the connection is refused at once and
  // no waiting time is involved.
  ASSERT_TRUE(NetzquelleLesen("http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/", zu, fehler));
  Holer h(Optionen());
  ImportErgebnis e = h.Aktualisieren(zu);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("ist nicht erreichbar"));
  std::vector<NetzModul> module;
  // A failed Aktualisieren leaves no list behind that Auflisten could read.
  EXPECT_FALSE(h.Auflisten(zu, module));

  // Eine Quelle, die Verbindungen annimmt und schweigt: nach der Stille gibt der Holer auf.
  lager->Schweigen(true);
  // The wait is bounded by the two seconds from Optionen().
  e = h.Aktualisieren(quelle);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("antwortet nicht"));
  NichtsInstalliert(tmp / "home");
}

TEST_F(Holen, AbbruchUndStillstandLassenNichtsZurueck) {
  // The Holer gets just a pointer to this flag, so it has to live longer than h.
  std::atomic<bool> abbruch{false};
  HolOptionen o = Optionen();
  o.Abbruch = &abbruch;
  // One minute of silence is allowed here so that the stalled data cannot end the run first. The
  // message "abgebrochen" can then only come from the flag.
  o.StilleMs = 60000;
  // Sobald die ersten Bytes des Moduls da sind, bricht der Anwender ab.
  std::atomic<bool> scharf{false};
  o.Fortschritt = [&](int) {
    if (scharf) abbruch = true;
  };
  Holer h(o);
  ASSERT_TRUE(h.Aktualisieren(quelle));
  scharf = true;
  // The server stops in the middle of the data. Without that the small module could be complete
  // before the abort takes effect.
  lager->AnhaltenNach(16);
  std::string name;
  ImportErgebnis e = h.Installieren(quelle, "Testbibel", name);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("abgebrochen"));
  NichtsInstalliert(tmp / "home");

  // Die Daten bleiben mitten im Modul stehen: nach der Stille keine halbe Installation.
  HolOptionen o2 = Optionen();
  Holer h2(o2);
  // No Aktualisieren is needed: h has stored the list in the same HOME. The server still stalls,
  // but now there is no flag and the silence is two seconds, so the other way of giving up is
  // reached.
  e = h2.Installieren(quelle, "Testbibel", name);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("antwortet nicht"));
  NichtsInstalliert(tmp / "home");
}

// Die Kommandozeile: Liste, Holen mit Vorbereiten, dasselbe Ergebnis wie aus dem installierten
// Modul, Fehler mit Exit-Status.
TEST_F(Holen, UeberDieKommandozeile) {
  const std::string home = tmp / "home";
  const std::string q = "--quelle '" + lager->Adresse("/") + "'";
  Lauf l = Cli(home, "holen " + q + " --liste");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  // Name, language and description are separated by tabs. "Kommentar" is missing although
  // Auflisten returns it, because the command line lists Bibles alone; the locked one is shown
  // with a note.
  EXPECT_EQ(l.Ausgabe, "EngTest\ten\tAn English test Bible\nGesperrt\tde\tGesperrte Bibel (gesperrt)\n"
                       "Testbibel\tde\tTestbibel für Tessaril\n");

  l = Cli(home, "holen " + q + " --modul Testbibel --titel 'Kleine Testbibel' '" + (tmp / "ziel") + "'");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("Bibelverzeichnis geschrieben: " + (tmp / "ziel")));
  // The counterpart is prepared straight from the store. Both runs use the same title, so that the
  // way to the text is the only difference and the files can be compared byte for byte.
  l = Cli(home, "vorbereiten --sword Testbibel --sword-pfad '" + (tmp / "lager") +
                    "' --titel 'Kleine Testbibel' '" + (tmp / "vergleich") + "'");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  for (const char* d : {"Originaltext.txt", "TextMitAdressen_Text.txt", "VersListe_Buch.txt", "Wortliste.txt"}) {
    std::string a, b;
    ASSERT_TRUE(DateiLesen(PfadVerbinden(tmp / "ziel", d), a)) << d;
    ASSERT_TRUE(DateiLesen(PfadVerbinden(tmp / "vergleich", d), b)) << d;
    EXPECT_EQ(a, b) << d;
  }

  // Ein vorhandenes Ziel nur mit --ersetzen; vorher wird nichts geladen.
  l = Cli(home, "holen " + q + " --modul Testbibel '" + (tmp / "ziel") + "'");
  // Status 1 stands for a target or module that cannot be used; an unreachable source and a wrong
  // call below give 2.
  EXPECT_EQ(l.Status, 1);
  EXPECT_THAT(l.Ausgabe, HasSubstr("Fehler: "));
  l = Cli(home, "holen " + q + " --modul Kommentar '" + (tmp / "k") + "'");
  EXPECT_EQ(l.Status, 1);
  EXPECT_THAT(l.Ausgabe, HasSubstr("kein Bibeltext"));
  EXPECT_FALSE(fs::exists(tmp / "k"));

  const std::string zu = "--quelle http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/";
  l = Cli(home, "holen " + zu + " --liste");
  EXPECT_EQ(l.Status, 2);
  EXPECT_THAT(l.Ausgabe, HasSubstr("nicht erreichbar"));
  l = Cli(home, "holen " + zu + " --modul Testbibel '" + (tmp / "z2") + "'");
  EXPECT_EQ(l.Status, 2);
  EXPECT_FALSE(fs::exists(tmp / "z2"));
  // These calls name no usable source or combine options wrongly. They must end with a message and
  // not start a download.
  for (const char* falsch : {"holen --liste --modul X", "holen --quelle nirgendwo --liste", "holen --modul X",
                             "holen --unbekannt"}) {
    l = Cli(home, falsch);
    EXPECT_EQ(l.Status, 2) << falsch;
    EXPECT_THAT(l.Ausgabe, HasSubstr("Fehler: ")) << falsch;
  }
}

// Die Liste der oeffentlichen Quellen, wie sie ohne eingerichtete Quelle geladen wird: hier von
// 127.0.0.1 statt aus dem Netz. Sie ergaenzt die eingerichteten Quellen und wird erst geladen,
// dann eingerichtet.
TEST_F(Holen, ListeDerOeffentlichenQuellen) {
  const std::string home = tmp / "home";
  const std::string privat = home + "/.sword/InstallMgr";
  const std::string port = std::to_string(lager->Port());
  // "Eigene" has the key eigen, which the public list does not use, and "Alt" has the key 200,
  // which it does. The last field is what the two are matched by.
  QuelldateiSchreiben(privat + "/InstallMgr.conf",
                      "[General]\nPassiveFTP=false\n\n[Sources]\n"
                      "HTTPSource=Eigene|127.0.0.1:" + port + "|/eigen|||eigen\n"
                      "FTPSource=Alt|ftp.beispiel.test|/alt|||200\n");
  // Writes the list into the store, from where the running server delivers it; a later call
  // replaces the content.
  auto liste = [&](const std::string& repos) {
    QuelldateiSchreiben(tmp / "lager/liste/masterRepoList.conf", "[Repos]\n" + repos);
  };
  liste("100=HTTPSource=Testlager|127.0.0.1:" + port + "|/\n"
        "200=FTPSource=Neu200|ftp.beispiel.test|/neu\n"
        "300=SFTPSource=Geheim|sftp.beispiel.test|/\n"
        "400=FTPSource=CrossWire|ftp.crosswire.test|/pub/sword/raw\n"
        "500=HTTPSPackagePreference=CrossWire|crosswire.test|/ftpmirror/pub/sword/raw\n");
  HolOptionen o = Optionen();
  // Die erste Adresse liefert nichts (404): die naechste wird genommen.
  o.Quellenlisten = {lager->Adresse("/fehlt/masterRepoList.conf"), lager->Adresse("/liste/masterRepoList.conf")};
  // Name and address in one string, in the order of Quellen(), so that one comparison checks
  // content and order.
  auto adressen = [&](Holer& h) {
    std::vector<std::string> a;
    for (const Netzquelle& q : h.Quellen()) a.push_back(q.Name + " " + q.Adresse());
    return a;
  };
  {
    Holer h(o);
    // Worked through by key: 200 turns "Alt" into "Neu200", 300 is SFTP and drops out, and 500
    // does not add a source but changes the address of "CrossWire" from 400 to HTTPS. With
    // "Eigene" and "Testlager" that makes four.
    const ImportErgebnis e = h.QuellenAktualisieren();
    ASSERT_TRUE(e) << e.Fehler;
    // CrossWire zuerst und ueber HTTPS; gleiche Kennung ersetzt, SFTP faellt weg, Eigenes bleibt.
    const std::vector<std::string> erwartet = {
        "CrossWire https://crosswire.test/ftpmirror/pub/sword/raw", "Eigene http://127.0.0.1:" + port + "/eigen",
        "Neu200 ftp://ftp.beispiel.test/neu", "Testlager http://127.0.0.1:" + port + "/"};
    EXPECT_EQ(adressen(h), erwartet);
    // Eingerichtet: ein neuer Holer liest dieselben Quellen; die uebrigen Einstellungen bleiben.
    Holer h2(o);
    EXPECT_EQ(adressen(h2), erwartet);
    EXPECT_THAT(Lesen(privat + "/InstallMgr.conf"), HasSubstr("PassiveFTP=false\n"));
    // Eine Quelle aus der Liste laesst sich auflisten.
    const Netzquelle testlager = h2.Quellen().back();
    std::vector<NetzModul> module;
    ASSERT_TRUE(h2.Aktualisieren(testlager));
    ASSERT_TRUE(h2.Auflisten(testlager, module));
    EXPECT_EQ(module.size(), 4u);
  }

  // "REMOVE" nimmt eine Quelle heraus.
  liste("100=HTTPSource=Testlager|127.0.0.1:" + port + "|/\n200=REMOVE\n");
  {
    Holer h(o);
    ASSERT_TRUE(h.QuellenAktualisieren());
    for (const std::string& a : adressen(h)) EXPECT_EQ(a.find("Neu200"), std::string::npos) << a;
    // Four sources less "Neu200" make three. "CrossWire" is no longer in the new list and still
    // counts, so a source goes through REMOVE and not through mere absence.
    EXPECT_EQ(adressen(h).size(), 3u);
  }

  // Eine unlesbare oder unerreichbare Liste aendert nichts und laesst nichts liegen.
  const std::string vorher = Lesen(privat + "/InstallMgr.conf");
  liste("");
  DateiSchreiben(tmp / "lager/liste/masterRepoList.conf", "nur Text\n");
  struct Fall {
    std::string adresse;
    const char* grund;
  } faelle[] = {{lager->Adresse("/liste/masterRepoList.conf"), "ohne Abschnitt [Repos]"},
                {"http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/masterRepoList.conf",
                 "nicht erreichbar"},
                {"ftp://127.0.0.1", "nennt keine Datei"}};
  for (const Fall& f : faelle) {
    HolOptionen o2 = Optionen();
    // One address per case, so there is no second one to fall back on and the error has to come
    // through.
    o2.Quellenlisten = {f.adresse};
    Holer h(o2);
    const ImportErgebnis e = h.QuellenAktualisieren();
    EXPECT_FALSE(e) << f.adresse;
    EXPECT_THAT(e.Fehler, HasSubstr(f.grund)) << f.adresse;
    // The file is compared as a whole, so a failed update may not even rewrite it in another form.
    EXPECT_EQ(Lesen(privat + "/InstallMgr.conf"), vorher);
    EXPECT_EQ(h.Quellen().size(), 3u);
  }
  // rfind with position 0 returns either 0 or npos, so npos means that no temporary list was left
  // behind.
  for (const auto& e : fs::directory_iterator(privat))
    EXPECT_EQ(e.path().filename().string().rfind(".quellenliste", 0), std::string::npos) << e.path();
}

// Ohne --quelle und ohne eingerichtete Quelle laedt die Kommandozeile die Liste der Quellen
// (TESSARIL_QUELLENLISTE statt des Netzes); --aktualisieren laedt sie neu.
TEST_F(Holen, KommandozeileOhneQuelle) {
  const std::string home = tmp / "home";
  const std::string port = std::to_string(lager->Port());
  const std::string liste = tmp / "lager/liste/masterRepoList.conf";
  QuelldateiSchreiben(liste, "[Repos]\n100=HTTPSource=Testlager|127.0.0.1:" + port + "|/\n");
  const std::string umgebung = "TESSARIL_QUELLENLISTE='" + lager->Adresse("/liste/masterRepoList.conf") + "'";
  // The first call finds no source, loads the list and sets it up in HOME. The calls after it
  // build on that state, so their order must stay.
  Lauf l = Cli(home, "holen --quellen", umgebung);
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_EQ(l.Ausgabe, "Testlager\thttp://127.0.0.1:" + port + "/\n");
  l = Cli(home, "holen --liste", umgebung);
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("Testbibel\tde\tTestbibel für Tessaril\n"));
  l = Cli(home, "holen --modul Testbibel '" + (tmp / "ziel") + "'", umgebung);
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_TRUE(DateiExistiert(tmp / "ziel/Originaltext.txt"));

  // Eingerichtet: ohne --aktualisieren bleibt es bei der Quelle, mit ihm kommt die neue dazu.
  QuelldateiSchreiben(liste, "[Repos]\n100=HTTPSource=Testlager|127.0.0.1:" + port +
                                 "|/\n101=HTTPSource=Zweites|127.0.0.1:" + port + "|/zwei\n");
  // The list has changed on the server, but with a source already set up it is not loaded again.
  // The output is therefore still the single line from before.
  l = Cli(home, "holen --quellen", umgebung);
  EXPECT_EQ(l.Ausgabe, "Testlager\thttp://127.0.0.1:" + port + "/\n");
  l = Cli(home, "holen --quellen --aktualisieren", umgebung);
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_EQ(l.Ausgabe, "Testlager\thttp://127.0.0.1:" + port + "/\nZweites\thttp://127.0.0.1:" + port + "/zwei\n");
  // Antwortet die Liste nicht, gelten die eingerichteten Quellen mit einer Warnung.
  const std::string zu = "TESSARIL_QUELLENLISTE=http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/l.conf";
  // The sources set up earlier are enough to go on, so the failure is just a warning and the
  // status stays 0.
  l = Cli(home, "holen --quellen --aktualisieren", zu);
  EXPECT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("Warnung: Die Quelle „http://127.0.0.1:"));
  EXPECT_THAT(l.Ausgabe, HasSubstr("Zweites\t"));
  // The same failure with another HOME that has no sources: nothing is left to work with, so it
  // becomes an error with status 2.
  l = Cli(tmp / "leer", "holen --quellen", zu);
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("Fehler: Die Quelle „http://127.0.0.1:"));
  // --aktualisieren refers to the list of sources and does not go together with a source given by
  // --quelle.
  l = Cli(home, "holen --quelle " + lager->Adresse("/") + " --aktualisieren --liste");
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
}

// Kann der SWORD-Ordner nicht mehr schreiben (hier: Dateigroesse begrenzt, wie bei voller
// Platte), meldet das Holen es deutsch; es bleibt kein halbes Modul und kein Bibelverzeichnis.
TEST_F(Holen, SchreibfehlerBeimLaden) {
  const std::string home = tmp / "home";
  std::uint64_t groesse = 0;
  // The limit below must strike in this file, so the test first makes sure that it is larger than
  // 40 KiB.
  ASSERT_TRUE(DateiGroesse(tmp / "lager/modules/texts/rawtext/testbibel/ot.vss", groesse));
  ASSERT_GT(groesse, 40u * 1024);
  // A POSIX shell counts ulimit -f in blocks of 512 bytes: 64 of them are 32768 bytes, less than
  // the 40960 checked above. Exceeding the limit would normally kill the process with SIGXFSZ.
  // With the signal ignored, which the command inherits, the write fails with an error instead,
  // and the program can report it.
  const Lauf l = Cli(home, "holen --quelle " + lager->Adresse("/") + " --modul Testbibel '" + (tmp / "ziel") + "'",
                     "ulimit -f 64; trap '' XFSZ;");
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("können in „" + home + "/.sword“ nicht gespeichert werden: Datei zu groß."));
  EXPECT_THAT(l.Ausgabe, HasSubstr("Es wurde kein Bibelverzeichnis geschrieben."));
  NichtsInstalliert(home);
  EXPECT_FALSE(fs::exists(tmp / "ziel"));
}

// FTP (so nennt die Liste der oeffentlichen Quellen die meisten): Liste der Quellen, Modulliste
// und Installieren ueber einen kleinen FTP-Server auf 127.0.0.1.
TEST_F(Holen, UeberFtp) {
  // It serves the same folder as the HTTP server of the fixture, so WieImLager can compare with
  // the same files at the end.
  Ftplager ftp(tmp / "lager");
  ASSERT_GT(ftp.Port(), 0);
  QuelldateiSchreiben(tmp / "lager/liste/masterRepoList.conf",
                      "[Repos]\n1=FTPSource=FTP-Lager|127.0.0.1:" + std::to_string(ftp.Port()) + "|/\n");
  HolOptionen o = Optionen();
  // The list of sources is fetched over FTP too, so no step of this test depends on HTTP.
  o.Quellenlisten = {ftp.Adresse("/liste/masterRepoList.conf")};
  Holer h(o);
  ImportErgebnis e = h.QuellenAktualisieren();
  ASSERT_TRUE(e) << e.Fehler;
  // The source is taken from the Holer and not built by hand; this way the address is checked on
  // its way through the list and the configuration.
  const std::vector<Netzquelle> quellen = h.Quellen();
  ASSERT_EQ(quellen.size(), 1u);
  EXPECT_EQ(quellen[0].Adresse(), ftp.Adresse("/"));
  e = h.Aktualisieren(quellen[0]);
  ASSERT_TRUE(e) << e.Fehler;
  std::vector<NetzModul> module;
  ASSERT_TRUE(h.Auflisten(quellen[0], module));
  EXPECT_EQ(module.size(), 4u);
  std::string name;
  e = h.Installieren(quellen[0], "Testbibel", name);
  ASSERT_TRUE(e) << e.Fehler;
  WieImLager(tmp / "home/.sword", tmp / "lager");
  // The list of sources, the packed module list and the four data files make 1 + 1 + 4 = 6. Folder
  // listings may be added to that, hence "at least".
  EXPECT_GE(ftp.Uebertragungen(), 6);
}

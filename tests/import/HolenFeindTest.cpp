// Eine feindliche Quelle auf 127.0.0.1: Archiv- und Listeneintraege mit "..", fremde Datenordner,
// "File="-Eintraege ausserhalb, eine boese Liste der Quellen, abgeschnittene, zu grosse, fehlende
// und tropfende Dateien. Jeder Fall prueft Meldung und Exit-Status und dass ausserhalb des
// Zwischenordners nichts angelegt, geaendert oder entfernt wurde (HOME und ein Ordner daneben).
#include <archive.h>
#include <archive_entry.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "import/Clilauf.h"
#include "import/Holen.h"
#include "import/Modularchiv.h"
#include "import/Modulkonf.h"
#include "import/Quellen.h"
#include "support/Netzlager.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Jeder Eintrag unter den Ordnern mit Art, Groesse und Pruefsumme des Inhalts.
std::map<std::string, std::string> Bestand(const std::vector<std::string>& ordner) {
  // The key is the path and the value is "d", "l" or "f", a file also with its size and hash, so
  // two maps differ as soon as something below the folders was added, removed or rewritten. The
  // named folders themselves get no entry: an empty new folder, or a plain file under that name,
  // leaves the map as it was. That is why the tests also ask fs::exists for tmp / "x".
  std::map<std::string, std::string> b;
  for (const std::string& o : ordner) {
    std::error_code f;
    // A folder that does not exist yet counts as empty. If a command creates and fills it, the new
    // paths appear in the second map and the comparison fails.
    if (!fs::exists(o, f)) continue;
    for (auto it = fs::recursive_directory_iterator(o, f); it != fs::recursive_directory_iterator(); it.increment(f)) {
      const fs::path& p = it->path();
      // symlink_status looks at the link itself, so a link is recorded as "l" and its target is
      // not read.
      const auto s = fs::symlink_status(p, f);
      std::string art = s.type() == fs::file_type::directory ? "d" : s.type() == fs::file_type::symlink ? "l" : "f";
      if (art == "f") {
        std::string inhalt;
        DateiLesen(p.string(), inhalt);
        // std::hash promises equal values for equal input just within one run of the program.
        // These strings may be compared with each other, but not written into a test as expected
        // values.
        art += " " + std::to_string(inhalt.size()) + " " + std::to_string(std::hash<std::string>{}(inhalt));
      }
      b[p.string()] = art;
    }
  }
  return b;
}

struct Eintrag {
  // The constructor is not explicit, so the tables can write an entry as a braced list:
  // {"mods.d/kjv.conf", "[KJV]\n"} is a regular file whose size follows from its content. With a
  // Groesse of 0 or more TarGz ignores Inhalt and writes that many zero bytes.
  Eintrag(std::string name, std::string inhalt = "", int art = AE_IFREG, std::string ziel = "", long long groesse = -1)
      : Name(std::move(name)), Inhalt(std::move(inhalt)), Art(art), Ziel(std::move(ziel)), Groesse(groesse) {}
  std::string Name;
  std::string Inhalt;
  int Art;
  std::string Ziel;   // Verweis
  long long Groesse;  // angegebene Groesse (Nullen), wenn nicht die des Inhalts
};

// Ein tar.gz mit genau diesen Eintraegen (auch solchen, die tar selbst nie schriebe).
std::string TarGz(const std::vector<Eintrag>& eintraege) {
  // libarchive holds the address of this string as its output, so it has to stay in place until
  // the archive is closed and freed.
  std::string aus;
  archive* a = archive_write_new();
  archive_write_add_filter_gzip(a);
  archive_write_set_format_pax_restricted(a);
  // Writing to memory needs no open or close step, hence the two nullptr. The lambda captures
  // nothing and so converts to a C function pointer; it reaches aus through z. It has to return n,
  // because libarchive takes the result as the number of bytes written.
  archive_write_open(
      a, &aus, nullptr,
      [](archive*, void* z, const void* d, size_t n) -> la_ssize_t {
        static_cast<std::string*>(z)->append(static_cast<const char*>(d), n);
        return static_cast<la_ssize_t>(n);
      },
      nullptr);
  for (const Eintrag& e : eintraege) {
    archive_entry* x = archive_entry_new();
    archive_entry_set_pathname(x, e.Name.c_str());
    archive_entry_set_filetype(x, static_cast<unsigned>(e.Art));
    archive_entry_set_perm(x, 0644);
    if (e.Art == AE_IFLNK) archive_entry_set_symlink(x, e.Ziel.c_str());
    // The size goes into the header before the data, so it must match what is written below.
    // Entries that are not regular files get size 0 and no data.
    const long long groesse = e.Groesse >= 0 ? e.Groesse : static_cast<long long>(e.Inhalt.size());
    archive_entry_set_size(x, e.Art == AE_IFREG ? groesse : 0);
    archive_write_header(a, x);
    if (e.Art == AE_IFREG) {
      if (e.Groesse >= 0) {
        // The zeros go out in blocks of 64 KiB, the last one cut to what is left. For 200ll << 20
        // that is 209715200 bytes in 3200 blocks. gzip shrinks them to a small fraction, so the
        // archive stays small while its unpacked content is huge.
        const std::string null(1 << 16, '\0');
        for (long long g = 0; g < groesse; g += static_cast<long long>(null.size()))
          archive_write_data(a, null.data(), static_cast<size_t>(std::min<long long>(groesse - g, 1 << 16)));
      } else {
        archive_write_data(a, e.Inhalt.data(), e.Inhalt.size());
      }
    }
    archive_entry_free(x);
  }
  // Closing still sends the end of the tar and the rest of the gzip stream through the callback.
  // Before this call aus is incomplete.
  archive_write_close(a);
  archive_write_free(a);
  return aus;
}

// The text ends with a line break so that tests can append further lines such as "File=..." or
// "InstallSize=4000" to the same section.
const char* kTestbibelKonf =
    "[Testbibel]\nDataPath=./modules/texts/rawtext/testbibel/\nModDrv=RawText\n"
    "SourceType=OSIS\nEncoding=UTF-8\nLang=de\nVersification=KJVA\n"
    "Abbreviation=TB\nDescription=Testbibel für Tessaril\nDistributionLicense=Public Domain\n";

class HolenFeind : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef TESSARIL_OSIS2MOD
    // An empty string means that the store was built; otherwise it holds the reason, and the test
    // is skipped with it. The store has to exist before the server below is started on it.
    const std::string grund = SwordLagerAnlegen(lager(), TESSARIL_OSIS2MOD);
#else
    const std::string grund = "osis2mod nicht gefunden";
#endif
    if (!grund.empty()) GTEST_SKIP() << grund;
    netz = std::make_unique<Netzlager>(lager());
    ASSERT_GT(netz->Port(), 0);
    // Ein Ordner mit Dokumenten in HOME und einer daneben: beide duerfen sich nie aendern.
    QuelldateiSchreiben(home() + "/Documents/brief.txt", "Lieber Freund\n");
    // Some hostile entries name .profile or nebenan/wichtig.txt, so a path that gets out would hit
    // a file that Jetzt() watches.
    QuelldateiSchreiben(home() + "/.profile", "PATH=$PATH\n");
    QuelldateiSchreiben(tmp / "nebenan/wichtig.txt", "bleibt\n");
  }
  std::string lager() const { return tmp / "lager"; }
  std::string home() const { return tmp / "home"; }
  // The address is asked of netz at each call, because one test replaces the server and its port
  // may then differ. The quotes belong to the command text handed to Cli.
  std::string q() const { return "--quelle '" + netz->Adresse("/") + "'"; }
  // The store is left out on purpose, since the tests change it themselves. tmp / "x" does not
  // exist at first and is watched because several hostile paths end in x.
  std::map<std::string, std::string> Jetzt() const { return Bestand({home(), tmp / "nebenan", tmp / "x"}); }
  // Die Moduldatei der Testbibel ersetzen und die Modulliste neu packen.
  void KonfSetzen(const std::string& text) {
    // Both the single file and the packed list have to carry the new text, because a module list
    // can be read either way. A failed ASSERT here leaves just this helper, not the calling test.
    DateiSchreiben(lager() + "/mods.d/testbibel.conf", text);
    const std::string befehl = "cd '" + lager() + "' && tar czf mods.d.tar.gz mods.d";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
  }
  // Die Modulliste ist geladen (sie liegt im Zwischenspeicher von ~/.sword/InstallMgr).
  void ListeGeladen() {
    // Call this after KonfSetzen, or the old module file stays in the cache, and before the
    // snapshot, or the cached list itself would count as a change in HOME.
    const Lauf l = Cli(home(), "holen " + q() + " --liste");
    ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  }
  void KeinZwischenordner() {
    // With the error code a missing .sword gives an empty loop instead of an exception.
    // rfind(prefix, 0) returns 0 exactly when the name begins with the prefix.
    std::error_code f;
    for (const auto& e : fs::directory_iterator(home() + "/.sword", f))
      EXPECT_NE(e.path().filename().string().rfind(".tessaril-holen", 0), 0u) << e.path();
  }

  // Members are destroyed in reverse order, so the server goes before the folder object it serves
  // from. Keep tmp above netz.
  TempOrdner tmp;
  std::unique_ptr<Netzlager> netz;
};

}  // namespace

// Reine Leser: Namen, Datenordner, Eintraege der Liste.
TEST(Modulkonf, NamenUndPfade) {
  // A valid name may begin with a letter or a digit and may contain "_", ".", "+" and "-" further
  // on. The second list shows that a leading dot or hyphen, a blank and both kinds of slash are
  // refused, as is the empty name.
  for (const char* gut : {"KJV", "GerElb1871", "2TGreek", "Ger_Sch.1951", "a+b-c"}) EXPECT_TRUE(ModulnameGueltig(gut)) << gut;
  for (const char* schlecht : {"", "..", ".versteckt", "a/b", "a b", "../../x", "-x", "a\\b"})
    EXPECT_FALSE(ModulnameGueltig(schlecht)) << schlecht;
  struct Fall {
    const char* pfad;
    // An empty result means refused. A leading "./", a doubled slash and a slash at the end are
    // tidied up, but "." or ".." further inside is refused and not resolved. "./modules/" passes
    // here as "modules"; it is turned down later, when the folder is compared with the module's
    // own one.
    const char* normal;
  } faelle[] = {{"./modules/texts/ztext/kjv/", "modules/texts/ztext/kjv"},
                {"modules//texts/ztext/kjv", "modules/texts/ztext/kjv"},
                {"../../../Documents/", ""},
                {"./modules/../../x", ""},
                {"/etc/", ""},
                {"modules/./x", ""},
                {"./modules/", "modules"}};
  for (const Fall& f : faelle) EXPECT_EQ(DatenpfadNormalisiert(f.pfad), f.normal) << f.pfad;

  ModulKonf k;
  std::string fehler;
  // Four rules in one text: line ends may be CRLF, a backslash at the end joins the next line with
  // a line break, keys are found regardless of case ("about" finds "About"), and the second
  // section is ignored, so its "DataPath=../" does not appear among the values.
  ASSERT_TRUE(ModulKonfLesen("[KJV]\r\nModDrv=zText\r\nAbout=Zeile eins\\\r\nZeile zwei\r\nDataPath=./x/\r\n[Zweites]\r\nDataPath=../\r\n",
                             k, fehler));
  EXPECT_EQ(k.Name, "KJV");
  EXPECT_EQ(k.Wert("about"), "Zeile eins\nZeile zwei");
  EXPECT_EQ(k.Werte("DataPath"), std::vector<std::string>{"./x/"});  // nur der erste Abschnitt
  // The folder is derived from the driver and the module name: zText and KJV give
  // modules/texts/ztext/kjv. The "./x/" in DataPath has no influence on it.
  EXPECT_EQ(EigenerDatenordner(k), "modules/texts/ztext/kjv");
  EXPECT_FALSE(ModulKonfLesen("[../../x]\nModDrv=zText\n", k, fehler));
  EXPECT_THAT(fehler, HasSubstr("unzulässigen Modulnamen"));
  // Without a section header there is no module name, so reading fails.
  EXPECT_FALSE(ModulKonfLesen("ModDrv=zText\n", k, fehler));

  std::vector<QuellenEintrag> liste;
  // Three lines give two entries: the SFTP line is passed over without making the list fail, while
  // REMOVE is kept as an entry of its own.
  ASSERT_TRUE(QuellenlisteLesen("[Repos]\n1=FTPSource=CrossWire|ftp.x.test|/pub\n2=REMOVE\n3=SFTPSource=S|s|/\n", liste, fehler));
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1].Art, "REMOVE");
  // Each text hides ".." in another place: the key, the host, the folder and the last field. One
  // such line is enough to refuse the whole list.
  for (const char* boese : {"[Repos]\n../../x=HTTPSource=Boese|127.0.0.1|/\n", "[Repos]\n1=HTTPSource=B|h/../x|/\n",
                            "[Repos]\n1=HTTPSource=B|h|/../../etc\n", "[Repos]\n1=HTTPSource=B|h|/|||../../y\n"}) {
    EXPECT_FALSE(QuellenlisteLesen(boese, liste, fehler)) << boese;
    EXPECT_THAT(fehler, HasSubstr("unzulässigen Eintrag")) << boese;
  }
  std::string rest;
  // The user's own configuration is read more leniently than a downloaded list: the bad source is
  // dropped and the good one stays. rest receives the text outside [Sources], so that other
  // settings are not lost.
  const auto eingerichtet = InstallMgrQuellenLesen(
      "[General]\nPassiveFTP=true\n[Sources]\nHTTPSource=Gut|h|/a|||gut\nHTTPSource=Boese|h|/b|||../../x\n", rest);
  ASSERT_EQ(eingerichtet.size(), 1u);
  EXPECT_EQ(eingerichtet[0].Name, "Gut");
  EXPECT_EQ(rest, "[General]\nPassiveFTP=true\n");

  // Tags and attributes are found in upper and lower case, with either quote or none, and "%2B"
  // becomes "+". The sort link "?C=N" is left out, but "../" is handed on, so the caller has to
  // check the names.
  EXPECT_EQ(ListenNamen("<a href=\"../\">x</a><A HREF='kjv.conf'>k</A><a href=web%2Bx.conf>w</a><a href=\"?C=N\">", true),
            (std::vector<std::string>{"../", "kjv.conf", "web+x.conf"}));
}

// Das Archiv der Modulliste: nur "mods.d/<name>.conf"; alles andere verwirft es, ohne dass etwas
// geschrieben wird (F1, F14).
TEST(Modularchiv, UnzulaessigeEintraegeUndGrenzen) {
  std::vector<KonfDatei> konfs;
  std::string fehler;
  // The folder entry itself and a leading "./" are allowed, as ordinary tar calls produce both.
  // Datei holds the bare file name without "mods.d/".
  ASSERT_TRUE(ModullisteAuspacken(TarGz({{"mods.d", "", AE_IFDIR}, {"mods.d/kjv.conf", "[KJV]\n"}, {"./mods.d/web.conf", "[WEB]\n"}}),
                                  konfs, fehler))
      << fehler;
  ASSERT_EQ(konfs.size(), 2u);
  EXPECT_EQ(konfs[1].Datei, "web.conf");
  struct Fall {
    std::vector<Eintrag> eintraege;
    // For a forbidden entry the message must quote its name as it stands in the archive. The link
    // and the device have a permitted name and are refused for their type alone.
    const char* grund;
  } faelle[] = {
      {{{"../../../.profile", "boese"}}, "„../../../.profile“"},
      {{{"mods.d/../../../../tmp/x.conf", "boese"}}, "„mods.d/../../../../tmp/x.conf“"},
      {{{"/tmp/abs.conf", "boese"}}, "„/tmp/abs.conf“"},
      {{{"mods.d/link.conf", "", AE_IFLNK, "/etc/passwd"}}, "„mods.d/link.conf“"},
      {{{"mods.d/geraet.conf", "", AE_IFCHR}}, "„mods.d/geraet.conf“"},
      {{{"mods.d/unter/x.conf", "boese"}}, "„mods.d/unter/x.conf“"},
      {{{"mods.d/bombe.conf", "", AE_IFREG, "", 200ll << 20}}, "zu groß"},
      {{}, "keine Moduldatei"},
  };
  for (const Fall& f : faelle) {
    EXPECT_FALSE(ModullisteAuspacken(TarGz(f.eintraege), konfs, fehler)) << f.grund;
    EXPECT_THAT(fehler, HasSubstr(f.grund));
  }
  // Nothing, plain text and a stream that ends after four bytes. The length 4 is given because the
  // last byte is zero and would otherwise be lost as the end of the string.
  for (const std::string& kein : {std::string(), std::string("kein gzip"), std::string("\x1f\x8b\x08\x00", 4)}) {
    EXPECT_FALSE(ModullisteAuspacken(kein, konfs, fehler));
    EXPECT_THAT(fehler, HasSubstr("kein lesbares Archiv"));
  }
  std::vector<Eintrag> viele;
  // With "<=" the loop makes one file too many: for a limit of 10000 the last index is 10000 and
  // the count 10001. After pop_back exactly 10000 remain, which must still pass. All have the same
  // section name, so the limit counts files and not modules.
  for (std::size_t i = 0; i <= kMaxModuldateien; ++i) viele.push_back({"mods.d/m" + std::to_string(i) + ".conf", "[M]\n"});
  EXPECT_FALSE(ModullisteAuspacken(TarGz(viele), konfs, fehler));
  EXPECT_THAT(fehler, HasSubstr("mehr als 10000"));
  viele.pop_back();
  EXPECT_TRUE(ModullisteAuspacken(TarGz(viele), konfs, fehler)) << fehler;
  EXPECT_EQ(konfs.size(), kMaxModuldateien);
}

// Die Modulliste ueber die Kommandozeile: ein boeses Archiv oder eine boese Ordnerliste aendert
// nichts, nennt den Eintrag und endet mit 2.
TEST_F(HolenFeind, BoeseModulliste) {
  const std::string archiv = lager() + "/mods.d.tar.gz";
  struct Fall {
    std::string archiv;      // leer: kein Archiv, dafuer die Ordnerliste
    std::string ordnerliste;
    const char* grund;
  } faelle[] = {
      {TarGz({{"../../../.profile", "boese"}}), "", "„../../../.profile“"},
      {TarGz({{"../../../../" + tmp / "x", "boese"}}), "", "unzulässigen Eintrag"},
      {"kein Archiv", "", "kein lesbares Archiv"},
      {TarGz({{"mods.d/bombe.conf", "", AE_IFREG, "", 100ll << 20}}), "", "zu groß"},
      {"", "<a href=\"../\">..</a><a href=\"../../../.profile.conf\">x</a>", "„../../../.profile.conf“"},
      {"", "<a href=\"../\">..</a>", "liefert keine Moduldatei"},
  };
  for (const Fall& f : faelle) {
    if (f.archiv.empty()) fs::remove(archiv);
    else DateiSchreiben(archiv, f.archiv);
    // Cases with an archive get a 404 for the folder list. Otherwise the command could fall back
    // to the real list of the store and succeed in spite of the bad archive.
    netz->Antwort("/mods.d/", f.ordnerliste.empty() ? "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"
                                                    : "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                                          std::to_string(f.ordnerliste.size()) + "\r\n\r\n" + f.ordnerliste);
    const auto vorher = Jetzt();
    const Lauf l = Cli(home(), "holen " + q() + " --liste");
    EXPECT_EQ(l.Status, 2) << f.grund << "\n" << l.Ausgabe;
    EXPECT_THAT(l.Ausgabe, HasSubstr(f.grund));
    // The first and the last hit are the same position exactly when there is no second one: hits
    // at 0 and 40 would differ.
    EXPECT_EQ(l.Ausgabe.find("Fehler:"), l.Ausgabe.rfind("Fehler:")) << l.Ausgabe;  // eine Meldung
    EXPECT_EQ(Jetzt(), vorher) << f.grund;
    // Needed besides the snapshot, because Bestand gives the folder x itself no entry.
    EXPECT_FALSE(fs::exists(tmp / "x"));
  }
  // Ohne Archiv die Ordnerliste mit Elternverweis: die Moduldateien werden einzeln geholt.
  fs::remove(archiv);
  netz->Antwort("/mods.d/", "");
  const Lauf l = Cli(home(), "holen " + q() + " --liste");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("Testbibel\tde\t"));
}

// Datenordner und Dateien der Moduldatei: nur der eigene Ordner des Moduls (F3, F4, F6, F7).
TEST_F(HolenFeind, FremdeDatenordnerUndDateien) {
  // Ein installiertes Modul "Andere", dessen Datenordner der der Testbibel waere.
  QuelldateiSchreiben(home() + "/.sword/mods.d/andere.conf",
                      "[Andere]\nDataPath=./modules/texts/rawtext/testbibel/\nModDrv=RawText\n");
  // This file would be overwritten if the folder of "Andere" were taken over, and the snapshot
  // would show it.
  QuelldateiSchreiben(home() + "/.sword/modules/texts/rawtext/testbibel/ot", "alte Daten");
  // The head has no DataPath, so each case supplies its own. The case with the lower-case
  // "datapath" has a correct first value and is refused for the second, so a repeated key does not
  // hide behind the first.
  const std::string kopf = "[Testbibel]\nModDrv=RawText\nLang=de\nVersification=KJVA\nDescription=T\n";
  struct Fall {
    std::string konf;
    const char* grund;
  } faelle[] = {
      {kopf + "DataPath=../../../Documents/\n", "„../../../Documents/“"},
      {kopf + "DataPath=./modules/\n", "„./modules/“"},
      {kopf + "DataPath=./modules/texts/rawtext/kjv/\n", "„./modules/texts/rawtext/kjv/“"},
      {kopf + "DataPath=./modules/texts/rawtext/testbibel/\nAbsoluteDataPath=/tmp/\n", "absoluten Datenordner"},
      {kopf + "DataPath=./modules/texts/rawtext/testbibel/\ndatapath=../../\n", "unzulässigen Datenordner"},
      {kopf + "DataPath=./modules/texts/rawtext/testbibel/\n", "schon dem installierten Modul „Andere“"},
  };
  for (const Fall& f : faelle) {
    KonfSetzen(f.konf);
    ListeGeladen();
    // Taken after the list is loaded, so that only the installation itself can cause a difference.
    const auto vorher = Jetzt();
    const Lauf l = Cli(home(), "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'");
    EXPECT_EQ(l.Status, 2) << f.grund << "\n" << l.Ausgabe;
    EXPECT_THAT(l.Ausgabe, HasSubstr(f.grund));
    EXPECT_THAT(l.Ausgabe, HasSubstr("es wurde nichts installiert"));
    EXPECT_EQ(Jetzt(), vorher) << f.grund;
    EXPECT_FALSE(fs::exists(tmp / "ziel"));
  }
  // Ohne das fremde Modul: "File=" ausserhalb des eigenen Ordners wird abgelehnt.
  fs::remove(home() + "/.sword/mods.d/andere.conf");
  fs::remove_all(home() + "/.sword/modules");
  // The path has four folders below .sword and five "..": four lead back to .sword, the fifth to
  // HOME, which makes it the .profile written in SetUp.
  KonfSetzen(std::string(kTestbibelKonf) + "File=./modules/texts/rawtext/testbibel/../../../../../.profile\n");
  ListeGeladen();
  auto vorher = Jetzt();
  Lauf l = Cli(home(), "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'");
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("unzulässige Datei „./modules/texts/rawtext/testbibel/../../../../../.profile“"));
  EXPECT_EQ(Jetzt(), vorher);

  // Eine Ordnerliste der Daten mit Verweisen nach draussen: sie werden uebergangen, das Modul
  // kommt vollstaendig an, draussen bleibt alles, wie es war.
  KonfSetzen(kTestbibelKonf);
  ListeGeladen();
  const std::string daten = "/modules/texts/rawtext/testbibel/";
  // Three links lead outside, four name the files of the module. Good and bad ones stand in one
  // list so that the test shows the bad ones being passed over and not ending the download.
  const std::string seite = "<a href=\"../\">..</a><a href=\"../../../../../nebenan/wichtig.txt\">x</a>"
                            "<a href=\"/etc/passwd\">p</a><a href=\"ot\">ot</a><a href=\"ot.vss\">v</a>"
                            "<a href=\"nt\">nt</a><a href=\"nt.vss\">v</a>";
  netz->Antwort(daten, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(seite.size()) +
                           "\r\n\r\n" + seite);
  // This installation succeeds and changes .sword, so the snapshot covers just the folders that
  // must stay as they are.
  vorher = Bestand({tmp / "nebenan", home() + "/Documents"});
  l = Cli(home(), "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_EQ(Bestand({tmp / "nebenan", home() + "/Documents"}), vorher);
  // nt.vss is the last link of the page; if it has arrived, the list was worked through to its
  // end.
  EXPECT_TRUE(DateiExistiert(home() + "/.sword/modules/texts/rawtext/testbibel/nt.vss"));
  KeinZwischenordner();
}

// Eine boese Liste der oeffentlichen Quellen wird nicht eingerichtet; eine boese Quelle aus einer
// frueheren InstallMgr.conf faellt weg (F5).
TEST_F(HolenFeind, BoeseListeDerQuellen) {
  const std::string port = std::to_string(netz->Port());
  QuelldateiSchreiben(lager() + "/liste/masterRepoList.conf",
                      "[Repos]\n1=HTTPSource=Gut|127.0.0.1:" + port + "|/\n../../x=HTTPSource=Boese|127.0.0.1:" + port +
                          "|/\n");
  const std::string umgebung = "TESSARIL_QUELLENLISTE='" + netz->Adresse("/liste/masterRepoList.conf") + "'";
  auto vorher = Jetzt();
  // The list also contains a good source. The unchanged HOME shows that it is not set up either,
  // so there is no half-accepted list.
  Lauf l = Cli(home(), "holen --quellen", umgebung);
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("unzulässigen Eintrag „../../x=HTTPSource=Boese"));
  EXPECT_EQ(Jetzt(), vorher);

  QuelldateiSchreiben(home() + "/.sword/InstallMgr/InstallMgr.conf",
                      "[General]\nPassiveFTP=true\n\n[Sources]\nHTTPSource=Gut|127.0.0.1:" + port +
                          "|/|||gut\nHTTPSource=Boese|127.0.0.1:" + port + "|/|||../../x\n");
  // No list address is passed here: one usable source is already set up. The exact output proves
  // that the bad source is gone.
  l = Cli(home(), "holen --quellen");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_EQ(l.Ausgabe, "Gut\thttp://127.0.0.1:" + port + "/\n");
  l = Cli(home(), "holen --liste");
  ASSERT_EQ(l.Status, 0) << l.Ausgabe;
  EXPECT_FALSE(fs::exists(tmp / "x"));
  EXPECT_FALSE(fs::exists(home() + "/x"));
}

// Uebertragungsfehler und unvollstaendige Module: ~/.sword und das Ziel bleiben, wie sie waren;
// eine Meldung; 2 fuer die Quelle, 1 fuer ein Modul, das nicht taugt (F8, F9, F10).
TEST_F(HolenFeind, UnvollstaendigeUndZuGrosseModule) {
  const std::string daten = lager() + "/modules/texts/rawtext/testbibel/";
  std::string ot;
  // Read before the loop, because each case replaces the store and the last one needs the first
  // ten bytes of the full file.
  ASSERT_TRUE(DateiLesen(daten + "ot", ot));
  struct Fall {
    std::string name;
    // Run after the fresh server is in place. The lambdas reach netz through the fixture, so they
    // act on the current server and not on the one from SetUp. In the first case the header
    // promises 5000 bytes and the body has 9.
    std::function<void()> vorbereiten;
    int status;
    const char* grund;
  } faelle[] = {
      {"abgeschnitten", [&] { netz->Antwort("/modules/texts/rawtext/testbibel/nt", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nnur wenig"); },
       2, "nur unvollständig geliefert"},
      {"zu gross", [&] {
         KonfSetzen(std::string(kTestbibelKonf) + "InstallSize=4000\n");
         netz->Riesig("/modules/texts/rawtext/testbibel/ot", 2000ll << 20);
       }, 2, "mehr Daten als erlaubt"},
      {"Datei fehlt", [&] { fs::remove(daten + "nt.vss"); }, 1, "die Datei „nt.vss“ fehlt"},
      {"Daten gekuerzt", [&] { DateiSchreiben(daten + "ot", ot.substr(0, 10)); }, 1, "es fehlen Daten der Bücher 1. Mose, Psalmen"},
  };
  for (const Fall& f : faelle) {
    // Jeder Fall auf einem frischen Lager und in einem frischen HOME.
    TempOrdner eigen;
    ASSERT_EQ(SwordLagerAnlegen(eigen / "lager", TESSARIL_OSIS2MOD), "");
    fs::remove_all(lager());
    fs::copy(eigen / "lager", lager(), fs::copy_options::recursive);
    // The new server object starts without the answers that the previous case had set on the old
    // one.
    netz = std::make_unique<Netzlager>(lager());
    fs::remove_all(home() + "/.sword");
    // The list is loaded while the store is still whole, so the failure that follows comes from
    // the installation.
    ListeGeladen();
    f.vorbereiten();
    // This case also changes the module file. Without loading again, the cached list would lack
    // the line "InstallSize=4000".
    if (f.name == "zu gross") ListeGeladen();
    const auto vorher = Jetzt();
    const Lauf l = Cli(home(), "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'");
    EXPECT_EQ(l.Status, f.status) << f.name << "\n" << l.Ausgabe;
    EXPECT_THAT(l.Ausgabe, HasSubstr(f.grund)) << f.name;
    EXPECT_THAT(l.Ausgabe, Not(HasSubstr("Bibelverzeichnis geschrieben:"))) << f.name;
    EXPECT_EQ(l.Ausgabe.find("Fehler:"), l.Ausgabe.rfind("Fehler:")) << l.Ausgabe;
    EXPECT_THAT(l.Ausgabe, Not(HasSubstr("Warnung:"))) << f.name;
    EXPECT_EQ(Jetzt(), vorher) << f.name;
    EXPECT_FALSE(fs::exists(tmp / "ziel")) << f.name;
  }
}

// Eine Quelle, die tropft, gilt nach der Stille-Zeit als stumm; Abbruch mit SIGTERM endet sofort
// und laesst nichts zurueck (F12, F13); "--quelle ''" ist ein Aufruffehler (F11).
TEST_F(HolenFeind, TropfenAbbruchUndLeereQuelle) {
  {
    HolOptionen o;
    o.Home = home();
    // The Holer is used directly here because the silence can be set to two seconds this way.
    o.StilleMs = 2000;
    Holer h(o);
    Netzquelle quelle;
    std::string fehler;
    ASSERT_TRUE(NetzquelleLesen(netz->Adresse("/"), quelle, fehler));
    ASSERT_TRUE(h.Aktualisieren(quelle));
    // Switched on after the list has been loaded, so that it is the installation that runs into
    // the slow source.
    netz->Tropfen(100);
    std::string name;
    const auto vorher = Jetzt();
    const ImportErgebnis e = h.Installieren(quelle, "Testbibel", name);
    EXPECT_FALSE(e);
    // Quellfehler separates a failing source from a module that is no good.
    EXPECT_TRUE(e.Quellfehler);
    EXPECT_THAT(e.Fehler, HasSubstr("antwortet nicht"));
    EXPECT_EQ(Jetzt(), vorher);
  }
  // Der Befehl haelt auf SIGTERM binnen einer Sekunde an (sonst beendete timeout ihn hart: 137).
  const auto vorher = Jetzt();
  // timeout sends SIGTERM after 1.5 seconds and SIGKILL two seconds later; --preserve-status hands
  // on the status of the command itself. env stands at the end so that variable assignments may
  // follow. The server still drips from the block above, which keeps the command busy until the
  // signal comes.
  const Lauf l = Cli(home(), "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'",
                     "timeout --preserve-status -k 2 1.5 env");
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("abgebrochen"));
  EXPECT_EQ(Jetzt(), vorher);
  EXPECT_FALSE(fs::exists(tmp / "ziel"));

  const Lauf leer = Cli(home(), "holen --quelle '' --liste");
  EXPECT_EQ(leer.Status, 2);
  EXPECT_THAT(leer.Ausgabe, HasSubstr("Fehler: Zur Option --quelle fehlt der Wert."));
}

// Eine wirklich volle Platte: HOME auf einem kleinen tmpfs (nur als root, sonst uebersprungen).
// Das Modul passt nicht hinein; ~/.sword bleibt, wie es war, Exit-Status 2 (F8).
TEST_F(HolenFeind, VollePlatte) {
  const std::string klein = tmp / "klein";
  fs::create_directories(klein);
  const std::string einhaengen = "mount -t tmpfs -o size=160k tmpfs '" + klein + "' 2>/dev/null";
  // The user is checked first, so without root no mount is attempted.
  if (::geteuid() != 0 || std::system(einhaengen.c_str()) != 0) GTEST_SKIP() << "tmpfs kann nicht eingehängt werden";
  // The destructor also runs when an ASSERT leaves the test early. It is created after the mount
  // has succeeded, and it is gone before the fixture's tmp, so the folder is no longer a mount
  // point by then.
  struct Aushaengen {
    std::string p;
    ~Aushaengen() { std::system(("umount '" + p + "'").c_str()); }
  } aus{klein};
  // The module list still has to fit into the 160 KiB; the module data must not.
  const Lauf liste = Cli(klein, "holen " + q() + " --liste");
  ASSERT_EQ(liste.Status, 0) << liste.Ausgabe;
  // This HOME is tmp / "klein", which Jetzt() does not cover. The target lies outside the tmpfs,
  // so the SWORD folder is the place that runs full.
  const auto vorher = Bestand({klein});
  const Lauf l = Cli(klein, "holen " + q() + " --modul Testbibel '" + (tmp / "ziel") + "'");
  EXPECT_EQ(l.Status, 2) << l.Ausgabe;
  EXPECT_THAT(l.Ausgabe, HasSubstr("nicht gespeichert werden: "));
  EXPECT_EQ(l.Ausgabe.find("Fehler:"), l.Ausgabe.rfind("Fehler:")) << l.Ausgabe;
  EXPECT_EQ(Bestand({klein}), vorher);
  EXPECT_FALSE(fs::exists(tmp / "ziel"));
}

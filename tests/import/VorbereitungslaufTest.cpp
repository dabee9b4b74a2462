// Modulliste, Zielname, Argumente und der Lauf des Importers als Kindprozess: das Ergebnis
// steht am Zielort; Fehler und Abbruch hinterlassen nichts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <optional>

#include "import/Quellen.h"
#include "import/Sprachhinweis.h"
#include "import/Vorbereitungslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Namen im Ordner, sortiert; Reste eines Laufs beginnen mit einem Punkt.
std::vector<std::string> Eintraege(const std::string& ordner) {
  std::vector<std::string> n;
  // With the error_code overload, a folder that cannot be opened gives an empty range instead of
  // an exception, so a missing path appears as a failed comparison in the calling test.
  std::error_code f;
  for (const auto& e : fs::directory_iterator(ordner, f)) n.push_back(e.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted before ElementsAre compares
  // them position by position.
  std::sort(n.begin(), n.end());
  return n;
}

// Wraps one import and records what its callbacks deliver. The lambdas capture this, so a Lauf has
// to stay where it was built and must not be copied or moved.
struct Lauf {
  // The default program path is a macro that the build has to supply. A test that needs a failing
  // start passes its own path.
  explicit Lauf(std::string programm = TESSARIL_VORBEREITEN) : lauf(std::move(programm)) {
    lauf.Fertig = [this](const Vorbereitungslauf::Ergebnis& e) { ergebnis = e; };
    lauf.Fortschritt = [this](int p) { fortschritt.push_back(p); };
  }
  // Startet und wartet auf das Ende.
  Vorbereitungslauf::Ergebnis Ganz(const VorbereitenOptionen& o) {
    std::string fehler;
    // EXPECT instead of ASSERT, because the ASSERT macros return without a value and this method
    // must return an Ergebnis.
    EXPECT_TRUE(lauf.Starten(o, fehler)) << fehler;
    // qWaitFor keeps processing events while it polls, so signals and callbacks of the child
    // process can arrive. After 60000 ms it gives up and the expectation fails.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ergebnis.has_value(); }, 60000));
    // After a timeout there is no result, and the caller gets a default Ergebnis instead of an
    // access to an empty optional. The test has already failed by then.
    return ergebnis.value_or(Vorbereitungslauf::Ergebnis{});
  }
  Vorbereitungslauf lauf;
  // Stays empty until Fertig is called, which separates "not reported yet" from a reported
  // failure.
  std::optional<Vorbereitungslauf::Ergebnis> ergebnis;
  std::vector<int> fortschritt;
};

VorbereitenOptionen Text(const std::string& quelle, const std::string& ziel) {
  VorbereitenOptionen o;
  o.Art = QuellArt::Text;
  o.Quelle = quelle;
  o.Ziel = ziel;
  return o;
}

}  // namespace

TEST(SwordModule, BibelnAusModsDMehrererOrdner) {
  TempOrdner tmp;
  const std::string a = tmp / "a", b = tmp / "b";
  // The driver is written in lower case as zText and still has to count as a Bible, while the zCom
  // module below must not appear in the result.
  QuelldateiSchreiben(a + "/mods.d/zweite.conf",
                      "# Kommentar\n[Zweite]\nModDrv=zText\nLang=de\nDescription=Zweite Bibel\n");
  QuelldateiSchreiben(a + "/mods.d/kommentar.conf", "[Komm]\nModDrv=zCom\nDescription=Ein Kommentar\n");
  QuelldateiSchreiben(a + "/mods.d/globals.conf", "[Globals]\nFeature=Strongs\n");
  // Zwei Abschnitte in einer Datei, Latin-1, Fortsetzungszeile, abweichende Kategorie.
  QuelldateiSchreiben(a + "/mods.d/mehr.CONF",
                      "[Alpha]\nModDrv=RawText\nLang=en\nAbout=Erste Zeile\\\n zweite Zeile\n"
                      "Description=Sch\xf6pfung und mehr\n\n"
                      "[Kult]\nModDrv=RawText\nCategory=Cults / Unorthodox / Questionable Material\n");
  // A complete module section, but in a .txt file: it must be ignored, whereas mehr.CONF with its
  // upper-case extension is read.
  QuelldateiSchreiben(a + "/mods.d/notiz.txt", "[Notiz]\nModDrv=RawText\n");
  // Differs from [Alpha] in folder a by case alone. The module from the folder listed first has to
  // win, so the description "Doppelt" must not show up.
  QuelldateiSchreiben(b + "/mods.d/alpha.conf", "[alpha]\nModDrv=RawText\nDescription=Doppelt\n");
  QuelldateiSchreiben(b + "/mods.d/beta.conf", "[Beta]\nModDrv=RawText4\nLang=grc\nDescription=Beta\n");

  // The order of the folders decides between duplicates, and a folder that does not exist
  // contributes nothing. Three modules remain: Alpha and Zweite from a, Beta from b.
  const auto m = SwordBibelnAuflisten({a, b, tmp / "gibtsnicht"});
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].Name, "Alpha");
  // The file holds ö as the single Latin-1 byte F6. The expected text is the converted one, so
  // this fails if the raw byte is passed on.
  EXPECT_EQ(m[0].Beschreibung, "Schöpfung und mehr");
  EXPECT_EQ(m[0].Sprache, "en");
  EXPECT_EQ(m[0].Ordner, a);
  // Beta from folder b stands before Zweite from folder a, so the list is ordered by name across
  // folders.
  EXPECT_EQ(m[1].Name, "Beta");
  EXPECT_EQ(m[1].Ordner, b);
  EXPECT_EQ(m[2].Name, "Zweite");
  EXPECT_EQ(m[2].Beschreibung, "Zweite Bibel");
}

TEST(SwordModule, OrdnerDesAnwendersUndDesSystems) {
  TempOrdner tmp;
  fs::create_directories(tmp / "home/.sword/mods.d");
  fs::create_directories(tmp / "system/mods.d");
  fs::create_directories(tmp / "ohne");
  // DataPath ends with a slash but the expected folder does not. The folder "ohne" has no mods.d
  // and must drop out of the list.
  QuelldateiSchreiben(tmp / "sword.conf", "[Install]\nDataPath=" + (tmp / "system") + "/\n");
  EXPECT_THAT(SwordOrdner(tmp / "home", tmp / "ohne", tmp / "sword.conf"),
              ElementsAre(tmp / "home/.sword", tmp / "system"));
  // Derselbe Ordner zweimal zaehlt einmal; ohne Systemdatei gilt /usr/share/sword, wenn es ihn gibt.
  const auto o = SwordOrdner(tmp / "home", tmp / "home/.sword/", tmp / "fehlt.conf");
  ASSERT_FALSE(o.empty());
  EXPECT_EQ(o[0], tmp / "home/.sword");
  // The size depends on the machine running the test: 2 where SWORD modules are installed
  // system-wide, otherwise 1.
  EXPECT_EQ(o.size(), OrdnerExistiert("/usr/share/sword/mods.d") ? 2u : 1u);
}

TEST(Vorbereitungsziel, NamenUndArgumente) {
  // In the expected names, slashes and line breaks become underscores and leading dots disappear:
  // "../../etc" gives "_.._etc". If nothing is left, as with ".." or an empty name, "Bibeltext"
  // takes its place.
  const struct {
    const char* name;
    const char* ordner;
  } namen[] = {
      {"engWEB2015eb", "engWEB2015eb"}, {"  Menge Bibel ", "Menge Bibel"}, {"../../etc", "_.._etc"},
      {"..", "Bibeltext"},              {"", "Bibeltext"},                 {"a\nb/c", "a_b_c"},
  };
  for (const auto& n : namen) EXPECT_EQ(ZielordnerName(n.name), n.ordner) << n.name;

  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  o.Quelle = "TB";
  o.SwordPfad = "/mods";
  o.Titel = "-Titel mit Strich";
  o.MitApokryphen = true;
  // The "--" before the target keeps "-ziel" from being read as an option. The title may begin
  // with a dash because it directly follows --titel as a separate argument.
  EXPECT_THAT(VorbereitenArgumente(o, "-ziel"),
              ElementsAre("--sword", "TB", "--sword-pfad", "/mods", "--titel", "-Titel mit Strich",
                          "--mit-apokryphen", "--", "-ziel"));
  VorbereitenOptionen z;
  z.Art = QuellArt::Zefania;
  z.Quelle = "b.xml";
  z.Ersetzen = true;
  // Fields left at their defaults produce no argument: no --titel, no --sprache and no
  // --mit-apokryphen here.
  EXPECT_THAT(VorbereitenArgumente(z, "/z"), ElementsAre("--zefania", "b.xml", "--ersetzen", "--", "/z"));
  VorbereitenOptionen t;
  t.Art = QuellArt::Text;
  t.Quelle = "ordner";
  t.Sprache = "en";
  EXPECT_THAT(VorbereitenArgumente(t, "/z"), ElementsAre("--text", "ordner", "--sprache", "en", "--", "/z"));
}

TEST(Vorbereitungslauf, TextordnerKommtAnDenZielort) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  Lauf l;
  const auto e = l.Ganz(Text(tmp / "quelle", tmp / "ziel"));
  ASSERT_TRUE(e.Ok) << e.Fehler;
  EXPECT_FALSE(e.Abgebrochen);
  EXPECT_THAT(e.Bericht, ::testing::Contains(HasSubstr("1. Mose: 2 Kapitel, 3 Verse")));
  std::vector<std::string> zeilen;
  ASSERT_TRUE(ZeilenLesen(tmp / "ziel/Originaltext.txt", zeilen));
  EXPECT_EQ(zeilen.size(), 4u);
  // Lists the parent of the target, where a leftover working folder would appear next to "ziel".
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("quelle", "ziel"));
  // Stops the test on an empty list, since back() on an empty vector is undefined.
  ASSERT_FALSE(l.fortschritt.empty());
  // is_sorted accepts equal neighbours: progress may repeat a value but must not go backwards.
  EXPECT_TRUE(std::is_sorted(l.fortschritt.begin(), l.fortschritt.end()));
  EXPECT_EQ(l.fortschritt.back(), 100);
}

TEST(Vorbereitungslauf, FehlerUndAbbruchHinterlassenNichts) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  // Both elements stay unclosed, so the XML is not well-formed and the importer has to fail after
  // it was started.
  QuelldateiSchreiben(tmp / "kaputt.xml", "<XMLBIBLE><BIBLEBOOK bnumber=\"1\">");
  {
    // Fehler des Importers: seine Meldung, kein Ziel, auch die angelegten Elternordner nicht.
    Lauf l;
    VorbereitenOptionen o = Text("", tmp / "neu/tief/ziel");
    o.Art = QuellArt::Zefania;
    o.Quelle = tmp / "kaputt.xml";
    const auto e = l.Ganz(o);
    EXPECT_FALSE(e.Ok);
    EXPECT_THAT(e.Fehler, HasSubstr("kein gültiges XML"));
    EXPECT_THAT(e.Fehler, HasSubstr("Es wurde kein Bibelverzeichnis geschrieben."));
  }
  // Neither "neu" nor "neu/tief" may remain, although the target lay two levels below folders that
  // did not exist before.
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("kaputt.xml", "quelle"));
  {
    // Abbruch gleich nach dem Start: Fertig kommt sofort, mit Abgebrochen.
    Lauf l;
    std::string fehler;
    ASSERT_TRUE(l.lauf.Starten(Text(tmp / "quelle", tmp / "neu/ziel"), fehler)) << fehler;
    EXPECT_TRUE(l.lauf.Laeuft());
    l.lauf.Abbrechen();
    // No events are processed between Abbrechen and this check, so the result must have been
    // delivered inside the call itself.
    ASSERT_TRUE(l.ergebnis.has_value());
    EXPECT_TRUE(l.ergebnis->Abgebrochen);
    EXPECT_FALSE(l.lauf.Laeuft());
  }
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("kaputt.xml", "quelle"));
  {
    // Ein laufender Import endet mit seinem Besitzer.
    Lauf l;
    std::string fehler;
    ASSERT_TRUE(l.lauf.Starten(Text(tmp / "quelle", tmp / "ziel"), fehler)) << fehler;
  }
  // The Lauf above went out of scope right after starting. Its destruction has to end the import
  // and clear its traces before this listing.
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("kaputt.xml", "quelle"));
  {
    Lauf l(tmp / "gibtsnicht/tessaril-vorbereiten");
    std::string fehler;
    // A program that cannot be started is reported through the return value and the text. Fertig
    // must stay silent, otherwise a caller would handle the same failure twice.
    EXPECT_FALSE(l.lauf.Starten(Text(tmp / "quelle", tmp / "ziel"), fehler));
    EXPECT_THAT(fehler, HasSubstr("kann nicht gestartet werden"));
    EXPECT_FALSE(l.ergebnis.has_value());
  }
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("kaputt.xml", "quelle"));
}

// Die Fehlertexte des Systems kommen deutsch an, nicht als "Operation not permitted" o. Ae.:
// in /sys laesst sich kein Ordner anlegen (auch nicht als root), unter einer Datei keiner.
TEST(Vorbereitungslauf, SystemfehlerDeutsch) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  QuelldateiSchreiben(tmp / "datei", "x");
  const struct {
    std::string ziel;
    const char* meldung;
  } faelle[] = {
      {"/sys/tessaril-ziel", "In den Ordner „/sys“ kann nicht geschrieben werden: "},
      {tmp / "datei/unter/ziel", "kann nicht angelegt werden: Kein Verzeichnis."},
  };
  for (const auto& f : faelle) {
    Lauf l;
    std::string fehler;
    EXPECT_FALSE(l.lauf.Starten(Text(tmp / "quelle", f.ziel), fehler)) << f.ziel;
    EXPECT_THAT(fehler, HasSubstr(f.meldung));
    // Cuts out the part after the last ": ", the bare cause. "… geschrieben werden: Zugriff
    // verweigert." becomes "Zugriff verweigert.".
    const std::string grund = fehler.substr(fehler.rfind(": ") + 2);
    EXPECT_THAT(grund, ::testing::AnyOf("Vorgang nicht erlaubt.", "Zugriff verweigert.", "Kein Verzeichnis.")) << fehler;
  }
}

TEST(Vorbereitungslauf, NurEinBibelverzeichnisWirdErsetzt) {
  TempOrdner tmp;
  TextordnerAnlegen(tmp / "quelle");
  QuelldateiSchreiben(tmp / "datei", "x");
  QuelldateiSchreiben(tmp / "belegt/notizen.txt", "Meine Notizen");
  QuelldateiSchreiben(tmp / "bibel/Originaltext.txt", "alt\r\n");
  QuelldateiSchreiben(tmp / "bibel/alt.txt", "alt\r\n");
  fs::create_directories(tmp / "leer");
  // The cases share one temporary folder, so their order matters: "bibel" is first refused without
  // Ersetzen and must survive that, then it is replaced.
  const struct {
    const char* ziel;
    bool ersetzen;
    const char* fehler;  // leer: gelingt
  } faelle[] = {
      {"datei", true, "ist eine Datei, kein Ordner"},
      {"belegt", true, "ist nicht leer und enthält keinen Bibeltext"},
      {"bibel", false, "enthält schon einen Bibeltext"},
      {"bibel", true, ""},
      {"leer", false, ""},
  };
  for (const auto& f : faelle) {
    Lauf l;
    VorbereitenOptionen o = Text(tmp / "quelle", tmp / f.ziel);
    o.Ersetzen = f.ersetzen;
    // An empty text marks the cases that succeed. The others must already fail in Starten, so no
    // result is awaited for them.
    if (*f.fehler) {
      std::string fehler;
      EXPECT_FALSE(l.lauf.Starten(o, fehler)) << f.ziel;
      EXPECT_THAT(fehler, HasSubstr(f.fehler)) << f.ziel;
      continue;
    }
    const auto e = l.Ganz(o);
    EXPECT_TRUE(e.Ok) << f.ziel << ": " << e.Fehler;
    // The preparation did not create this file in any target, so its presence shows that the
    // import wrote there.
    EXPECT_TRUE(DateiExistiert(tmp / (std::string(f.ziel) + "/VersListe_Text.txt"))) << f.ziel;
  }
  // The old extra file is gone: replacing swaps the whole folder and does not mix old and new
  // files.
  EXPECT_FALSE(fs::exists(tmp / "bibel/alt.txt"));
  // This folder was refused even with Ersetzen set, and the foreign file in it is still there.
  EXPECT_TRUE(fs::exists(tmp / "belegt/notizen.txt"));
  EXPECT_THAT(Eintraege(tmp.Pfad()), ElementsAre("belegt", "bibel", "datei", "leer", "quelle"));
}

// Der einmalige Hinweis auf eine deutsche Bibel: nur bei deutlich englischem Text.
TEST(Sprachhinweis, NurBeiEnglischemText) {
  // Builds n numbered lines from one verse, such as "1Mo 1,1 In the beginning …", so the amount of
  // text can vary while the language stays the same.
  auto text = [](const std::string& vers, int n) {
    std::vector<std::string> z;
    for (int i = 1; i <= n; ++i) z.push_back("1Mo 1," + std::to_string(i) + " " + vers);
    return Zeilenliste(z);
  };
  // The first and last rows are both English and differ mainly in length, 100 lines against 5. The
  // Latin row shows that "not German" alone is not enough for the hint.
  const struct {
    const char* vers;
    int zeilen;
    bool hinweis;
  } faelle[] = {
      {"In the beginning God created the heavens and the earth, and it was good.", 100, true},
      {"Im Anfang schuf Gott die Himmel und die Erde, und er sah, dass es gut war.", 100, false},
      {"Vers 3 im Kapitel 1 steht hier Wort Wort", 100, false},      // wie die Testbibeln
      {"In principio creavit Deus caelum et terram.", 100, false},   // andere Sprache: unsicher
      {"In the beginning God created the heavens and the earth.", 5, false},  // zu wenig
  };
  for (const auto& f : faelle) EXPECT_EQ(TextNichtDeutsch(text(f.vers, f.zeilen)), f.hinweis) << f.vers;
  EXPECT_STREQ(kDeutscheBibelHinweis,
               "Eine deutsche Bibel holen Sie unter Sonstiges → Bibeltext vorbereiten → Aus dem Netz");
}

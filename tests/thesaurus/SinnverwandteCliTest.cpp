// tessaril-cli sinnverwandte auf einer kleinen Testbibel mit eigenen kleinen Thesauren: die Bytes
// der Tabelle, die Wahl der Sprache und die Fehler.
#include "cli/Befehle.h"
#include "fixtures/Testbibel.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using ::testing::HasSubstr;
using L = std::vector<std::string>;

namespace {

// Takes only the arguments behind the command name; the tests judge the returned status and error
// output.
Aufruf Sinnverwandte(L args) { return Befehlslauf(BefehlSinnverwandte, "sinnverwandte", std::move(args)); }

// Reports no read failure of its own, so the tests assert status 0 before they compare a file.
std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// Gives each test its own folder with a small Bible, one thesaurus per language and the field
// files, so that files written by one test cannot reach another.
struct Fall {
  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order of their declaration.
  TempOrdner o;
  std::string bibel = o / "Bibel";
  std::string ot = o / "de.dat";
  std::string wn = o / "en.dat";
  Fall() {
    Bibeldateien d = TestbibelDateien();
    // Holds "Gnade" and "gnade" as well as "passion" and "Passion", so the tests can see where
    // case matters.
    d["Wortliste.txt"] = {"Wortliste zum Test", "Gnade", "gnade", "Huld", "Erbarmen", "Gunst", "Zorn",
                          "love", "passion", "Passion", "enjoy"};
    TestbibelSchreiben(bibel, d);
    // The number behind a headword says how many lines of meanings follow. "Huld" stands in both
    // meanings but may appear only once in the table, and "(geh.)" must not keep "Erbarmen" from
    // matching the word list.
    DateiSchreiben(ot, "UTF-8\r\ngnade|2\r\n-|Gnade|Huld|Erbarmen (geh.)\r\n-|Gunst|Gnade|Huld\r\nzorn|1\r\n-|Zorn|Wut\r\n");
    // Ends its lines with LF alone, the German one with CRLF, so both forms are read.
    DateiSchreiben(wn, "UTF-8\nlove|2\n(noun)|passion\n(verb)|enjoy\n");
    DateiSchreiben(o / "gnade.ut8", "Gnade\r\n");
    DateiSchreiben(o / "gn.ut8", "GN\r\n");
    DateiSchreiben(o / "love.ut8", "love\r\n");
  }
};

}  // namespace

// The field word "Gnade" has to find the lower-case headword "gnade", so the lookup ignores case.
TEST(SinnverwandteCli, TabelleDeutsch) {
  Fall f;
  Aufruf a = Sinnverwandte({f.bibel, f.o / "gnade.ut8", "--thesaurus", f.ot, "-o", f.o / "s.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // "gnade" gleicht dem Feldwort bis auf A-Z und ist kein Vorschlag.
  EXPECT_EQ(Lesen(f.o / "s.tsv"),
            "Vorschlag\tsinnverwandt mit\r\n"
            "Erbarmen\tGnade\r\n"
            "Gunst\tGnade\r\n"
            "Huld\tGnade\r\n");
  // Fragmente: "GN" trifft ohne --gross "Gnade" und "gnade", mit --gross nichts.
  a = Sinnverwandte({f.bibel, f.o / "gn.ut8", "--fragmente", "--thesaurus", f.ot, "-o", f.o / "f.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // Two words of the Bible contain the fragment, so the second column names both, joined by a
  // comma, while each suggestion keeps a single row.
  EXPECT_EQ(Lesen(f.o / "f.tsv"),
            "Vorschlag\tsinnverwandt mit\r\n"
            "Erbarmen\tGnade, gnade\r\n"
            "Gunst\tGnade, gnade\r\n"
            "Huld\tGnade, gnade\r\n");
  a = Sinnverwandte({f.bibel, f.o / "gn.ut8", "--fragmente", "--gross", "--thesaurus", f.ot, "-o", f.o / "g.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // A search without hits is no error: status 0 and a table with only its heading.
  EXPECT_EQ(Lesen(f.o / "g.tsv"), "Vorschlag\tsinnverwandt mit\r\n");
}

TEST(SinnverwandteCli, SpracheAusSpracheTxtUndOption) {
  Fall f;
  // No --sprache is given in the next call, so this file alone selects English.
  DateiSchreiben(f.bibel + "/Sprache.txt", "en\r\n");
  Aufruf a = Sinnverwandte({f.bibel, f.o / "love.ut8", "--thesaurus", f.wn, "-o", f.o / "en.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // The rows follow byte order: 'P' (0x50) comes before 'e' (0x65) and 'p' (0x70). Both spellings
  // of "passion" in the word list are suggested.
  EXPECT_EQ(Lesen(f.o / "en.tsv"),
            "Vorschlag\tsinnverwandt mit\r\n"
            "Passion\tlove\r\n"
            "enjoy\tlove\r\n"
            "passion\tlove\r\n");
  // --sprache geht Sprache.txt vor.
  a = Sinnverwandte({f.bibel, f.o / "gnade.ut8", "--sprache", "de", "--thesaurus", f.ot, "-o", f.o / "de.tsv"});
  ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
  EXPECT_THAT(Lesen(f.o / "de.tsv"), HasSubstr("Huld\tGnade\r\n"));
  // Eine Sprache ohne Thesaurus: Meldung, Status 2; --sprache hilft.
  DateiSchreiben(f.bibel + "/Sprache.txt", "fr\r\n");
  a = Sinnverwandte({f.bibel, f.o / "gnade.ut8", "--thesaurus", f.ot});
  // An explicit --thesaurus does not make up for an unsupported language.
  EXPECT_EQ(a.Status, 2);
  EXPECT_THAT(a.Fehlerausgabe, HasSubstr("„fr“"));
}

// Status 2 stands for a wrong call, language, thesaurus or output path, status 1 for a missing
// Bible or field file.
TEST(SinnverwandteCli, Fehler) {
  Fall f;
  const std::string g = f.o / "gnade.ut8";
  // The fixture writes no feld.doc, yet 2 is expected and not the 1 of a missing field file.
  const L falsch[] = {
      {},
      {f.bibel},
      {f.bibel, g, "--sprache", "fr"},
      {f.bibel, g, "--sprache"},
      {f.bibel, g, "--unbekannt"},
      {f.bibel, g, "-o"},
      {f.bibel, g, "dritter"},
      {f.bibel, f.o / "feld.doc"},
  };
  for (const L& args : falsch) {
    const Aufruf a = Sinnverwandte(args);
    EXPECT_EQ(a.Status, 2) << testing::PrintToString(args);
    EXPECT_FALSE(a.Fehlerausgabe.empty());
  }
  // Fehlende Daten: Status 1.
  for (const L& args : {L{f.bibel, f.o / "fehlt.ut8", "--thesaurus", f.ot}, L{f.o / "keineBibel", g, "--thesaurus", f.ot}}) {
    // Both calls name a valid thesaurus, so the missing data is the only cause left.
    const Aufruf a = Sinnverwandte(args);
    EXPECT_EQ(a.Status, 1) << testing::PrintToString(args);
    EXPECT_FALSE(a.Fehlerausgabe.empty());
  }
  // Fehlender Thesaurus: Meldung mit dem Paket, Status 2, keine Ausgabedatei.
  Aufruf a = Sinnverwandte({f.bibel, g, "--thesaurus", f.o / "fehlt.dat", "-o", f.o / "s.tsv"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_THAT(a.Fehlerausgabe, HasSubstr("mythes-de"));
  // The output may not be created before the thesaurus is read; the loop further down checks the
  // same path again and relies on it still being absent.
  EXPECT_FALSE(DateiExistiert(f.o / "s.tsv"));
  a = Sinnverwandte({f.bibel, g, "--sprache", "en", "--thesaurus", f.o / "fehlt"});
  EXPECT_EQ(a.Status, 2);
  // The package named follows the language, not the path given.
  EXPECT_THAT(a.Fehlerausgabe, HasSubstr("mythes-en-us"));
  // Ein leerer Wert wird vor dem Aufruf genannt.
  const std::pair<L, const char*> leer[] = {
      {{f.bibel, g, "--sprache", ""}, "Fehler: --sprache braucht eine Sprache (de oder en).\nAufruf:"},
      {{f.bibel, g, "--thesaurus", ""}, "Fehler: --thesaurus braucht den Pfad einer Thesaurusdatei (.dat).\nAufruf:"},
      {{f.bibel, g, "-o", ""}, "Fehler: -o braucht einen Dateinamen.\nAufruf:"},
  };
  for (const auto& [args, meldung] : leer) {
    a = Sinnverwandte(args);
    EXPECT_EQ(a.Status, 2) << testing::PrintToString(args);
    // The expected text runs on into "Aufruf:", so the error line must come first, directly
    // followed by the usage.
    EXPECT_THAT(a.Fehlerausgabe, testing::StartsWith(meldung));
  }
  // Ein Ordner, eine FIFO, ein Geraet als Thesaurus: die Meldung nennt den Pfad, nicht das Paket.
  std::filesystem::create_directories(f.o / "ordner.dat");
  // Opening a FIFO for reading normally blocks until a writer appears, so a command that simply
  // opened it would hang here. Without the FIFO the path would be just a missing file, the case
  // that names the package, hence ASSERT.
  ASSERT_EQ(::mkfifo((f.o / "fifo.dat").c_str(), 0600), 0);
  // The explicit std::string is needed because a braced list in a range-for must have one element
  // type.
  for (const std::string& pfad : {f.o / "ordner.dat", f.o / "fifo.dat", std::string("/dev/null")}) {
    a = Sinnverwandte({f.bibel, g, "--thesaurus", pfad, "-o", f.o / "s.tsv"});
    EXPECT_EQ(a.Status, 2) << pfad;
    EXPECT_THAT(a.Fehlerausgabe, HasSubstr("\"" + pfad + "\"")) << pfad;
    EXPECT_THAT(a.Fehlerausgabe, testing::Not(HasSubstr("mythes"))) << pfad;
    EXPECT_FALSE(DateiExistiert(f.o / "s.tsv"));
  }
  // Nicht schreibbare Ausgabe: Status 2.
  a = Sinnverwandte({f.bibel, g, "--thesaurus", f.ot, "-o", f.o / "gibtsnicht/s.tsv"});
  // Everything but the output folder is valid, so the status can only come from writing.
  EXPECT_EQ(a.Status, 2);
}

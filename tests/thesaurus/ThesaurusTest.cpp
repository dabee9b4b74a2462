// Thesaurus: Mitglieder aus Bedeutungszeilen von MyThes, Lesen der Dateien, Vorschlaege zu einem
// Wortfeld und die Sprache eines Bibelverzeichnisses.
#include "corpus/Bibelsprache.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "thesaurus/Thesaurus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using L = std::vector<std::string>;

TEST(Thesaurus, BedeutungMitglieder) {
  const std::pair<const char*, L> faelle[] = {
      // Das erste Feld ist die Wortart.
      {"-|Liebe|Zuneigung (geh.)|(sich) verlieben|Hure (derb)|geil (vulg.)|Schatz (ugs., derb)",
       {"Liebe", "Zuneigung", "verlieben"}},
      // Jede Angabe der Anmerkung zaehlt fuer sich: "Rennruderboot" ist nicht derb, "vulgär" schon.
      {"-|Steuersitz (im Rennruderboot)|Affensitz (ugs.)|Lümmel (vulgär, fig.)", {"Steuersitz", "Affensitz"}},
      // Ober- und Unterbegriffe, Gegenteile und bloss aehnliche Begriffe gehoeren nicht zur Gruppe.
      {"-|Liebe|Hingabe|Gefühl (Oberbegriff)|Zärtlichkeit (Unterbegriff)|Hass (Antonym)", {"Liebe", "Hingabe"}},
      {"(noun)|passion|love|emotion (generic term)|hate (antonym)|fond (similar term)|lover (related term)",
       {"passion", "love"}},
      // Ein "|" in Klammern trennt keine Mitglieder.
      {"-|Vorliegen (Sachverhalt | Dokument)|Existenz", {"Vorliegen", "Existenz"}},
      // Nur einzelne Woerter; mehrere Anmerkungen; verschachtelte Klammern.
      {"(adj)|erste Sahne|super (ugs.) (jugendsprachlich)|gut_aus|toll ((sehr) ugs.)", {"super", "toll"}},
      // Eine offene Klammer reicht bis zum Zeilenende.
      {"-|öffnende runde Klammer|(|Klammer auf", {}},
      {"-|Herz (derb", {}},
      {"Wortart allein", {}},
      {"", {}},
      {"(verb)| Gnade | Huld |", {"Gnade", "Huld"}},
  };
  for (const auto& [zeile, erwartet] : faelle) EXPECT_EQ(BedeutungMitglieder(zeile), erwartet) << zeile;
}

TEST(Thesaurus, StichwortNurWennDieZeileEsNichtNennt) {
  const std::tuple<const char*, const char*, L> faelle[] = {
      {"(noun)|passion|beloved", "love", {"passion", "beloved", "love"}},
      {"-|Liebe|Hingabe", "liebe", {"Liebe", "Hingabe"}},
      {"-|Überfluss|Fülle", "überfluss", {"Überfluss", "Fülle"}},
      // Genannt, aber ausgeschlossen: es kommt nicht ueber das Stichwort wieder hinein.
      {"-|Hure (derb)|Dirne", "hure", {"Dirne"}},
      {"(noun)|emotion (generic term)", "love", {"love"}},
  };
  for (const auto& [zeile, stichwort, erwartet] : faelle)
    EXPECT_EQ(BedeutungMitglieder(zeile, stichwort), erwartet) << zeile;
}

namespace {

Thesaurus Gruppen(const std::vector<L>& gruppen) {
  Thesaurus t;
  for (const L& g : gruppen) t.GruppeAufnehmen(g);
  return t;
}

// Vorschlaege als "Wort: Feldwort, Feldwort" fuer knappe Vergleiche.
L Kurz(const std::vector<Sinnverwandter>& v) {
  L r;
  for (const Sinnverwandter& s : v) {
    std::string z = s.Wort + ":";
    for (const std::string& m : s.VerwandtMit) z += " " + m;
    r.push_back(z);
  }
  return r;
}

}  // namespace

TEST(Thesaurus, GruppenFaltenJedenBuchstabenUndVerwerfenEinzelne) {
  const Thesaurus t = Gruppen({{"Gott", "GOTT"}, {"Ärger", "Zorn"}, {"einsam"}});
  EXPECT_EQ(t.Gruppenzahl(), 1u);
  EXPECT_GE(t.Nummer("zorn"), 0);
  EXPECT_GE(t.Nummer("ärger"), 0);  // auch Umlaute werden gefaltet
  EXPECT_EQ(t.Nummer("Ärger"), -1);  // Nummer erwartet die gefaltete Form
  EXPECT_EQ(t.Nummer("Zorn"), -1);
  EXPECT_EQ(t.Nummer("gott"), -1);   // nur mit sich selbst in einer Gruppe
}

// Doppelte zaehlen je Gruppe einmal; was eine Gruppe als schon gesehen markiert, gilt fuer die
// naechste nicht mehr, auch nach einer verworfenen.
TEST(Thesaurus, DoppelteJeGruppe) {
  const Thesaurus t = Gruppen({{"x", "X"}, {"x", "y", "Y", "x"}, {"y", "z"}, {"a", "b", "A", "c", "B"}});
  ASSERT_EQ(t.Gruppenzahl(), 3u);
  const auto mitglieder = [&](std::uint32_t g) { return t.MitgliederEnde(g) - t.MitgliederAnfang(g); };
  EXPECT_EQ(mitglieder(0), 2);
  EXPECT_EQ(mitglieder(1), 2);
  EXPECT_EQ(mitglieder(2), 3);
  EXPECT_EQ(t.GruppenVon(static_cast<std::uint32_t>(t.Nummer("y"))).size(), 2u);
}

TEST(Thesaurus, Vorschlaege) {
  const Thesaurus t = Gruppen({{"Liebe", "Zuneigung", "Zärtlichkeit", "Hingabe"},
                               {"lieben", "gernhaben", "mögen"},
                               {"Gott", "Herr", "Schöpfer"},
                               {"Herr", "Gebieter", "Meister"},
                               {"Dirne", "Freudenmädchen"}});
  const L wortliste = {"Liebe", "lieben", "liebte", "Zuneigung", "Hingabe", "mögen", "Gott",
                       "Herr",  "HERR",   "Meister", "Dirne",    "Schöpfer", "Hingabe"};
  const Suchmodus ganz{false, false}, fragmente{true, false}, gross{true, true};
  struct Fall {
    L feld;
    Suchmodus modus;
    L erwartet;
  };
  const Fall faelle[] = {
      {{"Liebe"}, ganz, {"Hingabe: Liebe", "Zuneigung: Liebe"}},
      {{"Gott"}, ganz, {"HERR: Gott", "Herr: Gott", "Schöpfer: Gott"}},
      // Feldwoerter und ihre andere A-Z-Schreibweise sind keine Vorschlaege.
      {{"Gott", "Herr"}, ganz, {"Meister: Herr", "Schöpfer: Gott Herr"}},
      // Die Gruppe gilt ohne Beachtung von A-Z; der Eintrag selbst muss nicht in der Wortliste stehen.
      {{"gott"}, ganz, {"HERR: gott", "Herr: gott", "Schöpfer: gott"}},
      {{"Gebieter"}, ganz, {"HERR: Gebieter", "Herr: Gebieter", "Meister: Gebieter"}},
      // Fragmente: jedes Wort der Wortliste, das den Eintrag enthaelt, ist Feldwort.
      {{"lieb"}, fragmente, {"Hingabe: Liebe", "Zuneigung: Liebe", "mögen: lieben"}},
      {{"LIEB"}, fragmente, {"Hingabe: Liebe", "Zuneigung: Liebe", "mögen: lieben"}},
      {{"Lieb"}, gross, {"Hingabe: Liebe", "Zuneigung: Liebe"}},
      {{"lieb"}, gross, {"mögen: lieben"}},
      {{"Dirne"}, ganz, {}},
      {{}, ganz, {}},
      {{"", "Sonne"}, ganz, {}},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Kurz(SinnverwandteFinden(t, wortliste, f.feld, f.modus)), f.erwartet)
        << testing::PrintToString(f.feld) << " Fragmente " << f.modus.Fragmente << " gross " << f.modus.GrossBeachten;
}

TEST(Thesaurus, ZeilenFuerDieKommandozeile) {
  EXPECT_THAT(SinnverwandteZeilen({{"Schöpfer", {"Gott", "Herr"}}, {"Zorn", {"Ärger"}}}),
              ElementsAre("Vorschlag\tsinnverwandt mit", "Schöpfer\tGott, Herr", "Zorn\tÄrger"));
  EXPECT_THAT(SinnverwandteZeilen({}), ElementsAre("Vorschlag\tsinnverwandt mit"));
}

TEST(Thesaurus, DateienLesen) {
  TempOrdner o;
  // Deutsch: das Stichwort steht selbst in seinen Bedeutungen; CR LF; eine derbe Bedeutung.
  DateiSchreiben(o / "de.dat",
                 "UTF-8\r\ngnade|2\r\n-|Gnade|Huld|Erbarmen (geh.)\r\n-|Gnade|Gunst\r\n"
                 "hure|1\r\n-|Hure (derb)|Dirne (veraltet)\r\nüberfluss|1\r\n-|Überfluss|Fülle\r\n");
  Thesaurus de;
  ASSERT_TRUE(ThesaurusLesen(ThesaurusSprache::Deutsch, o / "de.dat", de));
  EXPECT_EQ(de.Gruppenzahl(), 3u);
  EXPECT_GE(de.Nummer("erbarmen"), 0);
  EXPECT_EQ(de.Nummer("hure"), -1);
  // Gesucht wird gefaltet: "Überfluss" steht unter "überfluss" (Ü faltet wie jeder Buchstabe).
  EXPECT_GE(de.Nummer("überfluss"), 0);
  EXPECT_EQ(de.Nummer("Überfluss"), -1);

  // Englisch: das Stichwort fehlt in seinen Bedeutungen und gehoert dazu; eine Zahl als Mitglied
  // ist keine Kopfzeile.
  DateiSchreiben(o / "en.dat",
                 "UTF-8\nlove|3\n(noun)|passion|emotion (generic term)\n(verb)|enjoy\n(noun)|hate (antonym)\n"
                 "dear|1\n(adj)|beloved|1000\n");
  Thesaurus en;
  ASSERT_TRUE(ThesaurusLesen(ThesaurusSprache::Englisch, o / "en.dat", en));
  EXPECT_EQ(en.Gruppenzahl(), 3u);
  EXPECT_EQ(en.GruppenVon(static_cast<std::uint32_t>(en.Nummer("love"))).size(), 2u);
  EXPECT_GE(en.Nummer("dear"), 0);
  EXPECT_GE(en.Nummer("1000"), 0);
  EXPECT_EQ(en.Nummer("emotion"), -1);

  // Eine andere Kodierung als UTF-8 wird abgelehnt, der Thesaurus bleibt leer.
  DateiSchreiben(o / "latin1.dat", "ISO8859-1\nlove|1\n(noun)|passion\n");
  DateiErgebnis e = ThesaurusLesen(ThesaurusSprache::Englisch, o / "latin1.dat", en);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("ISO8859-1"));
  EXPECT_EQ(en.Gruppenzahl(), 0u);
  // Fehlt die Datei, nennt der Fehler sie und das Paket.
  e = ThesaurusLesen(ThesaurusSprache::Englisch, o / "fehlt.dat", en);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("fehlt.dat"));
  EXPECT_THAT(e.Fehler, HasSubstr("mythes-en-us"));
  e = ThesaurusLesen(ThesaurusSprache::Deutsch, o / "fehlt.dat", de);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("mythes-de"));
  EXPECT_THAT(e.Fehler, HasSubstr("Der deutsche Thesaurus fehlt."));
}

TEST(Thesaurus, LagerLiestEinmal) {
  TempOrdner o;
  DateiSchreiben(o / "de.dat", "UTF-8\ngnade|1\n-|Gnade|Huld\n");
  Thesauruslager lager;
  lager.Pfade[0] = o / "fehlt.dat";
  std::string fehler;
  EXPECT_EQ(lager.Holen(ThesaurusSprache::Deutsch, fehler), nullptr);
  EXPECT_THAT(fehler, HasSubstr("mythes-de"));
  // Nach einem Fehlschlag wird neu gelesen, danach nicht mehr.
  lager.Pfade[0] = o / "de.dat";
  const Thesaurus* t = lager.Holen(ThesaurusSprache::Deutsch, fehler);
  ASSERT_NE(t, nullptr);
  DateiLoeschen(o / "de.dat");
  EXPECT_EQ(lager.Holen(ThesaurusSprache::Deutsch, fehler), t);
  EXPECT_TRUE(lager.Geladen(ThesaurusSprache::Deutsch));
  EXPECT_FALSE(lager.Geladen(ThesaurusSprache::Englisch));
}

// Die installierten Pakete, wenn vorhanden: bekannte Nachbarn stehen in einer Gruppe.
TEST(Thesaurus, InstallierteThesauren) {
  const std::pair<ThesaurusSprache, std::pair<const char*, const char*>> faelle[] = {
      {ThesaurusSprache::Deutsch, {"Liebe", "Zuneigung"}},
      {ThesaurusSprache::Englisch, {"love", "passion"}},
  };
  for (const auto& [sprache, paar] : faelle) {
    const std::string pfad = ThesaurusVorgabepfad(sprache);
    if (!std::filesystem::exists(pfad)) continue;
    Thesaurus t;
    ASSERT_TRUE(ThesaurusLesen(sprache, pfad, t)) << pfad;
    EXPECT_GT(t.Gruppenzahl(), 10000u) << pfad;
    EXPECT_THAT(Kurz(SinnverwandteFinden(t, {paar.first, paar.second}, {paar.first}, {})),
                ElementsAre(std::string(paar.second) + ": " + paar.first));
  }
}

TEST(Bibelsprache, CodesNormalisieren) {
  const std::pair<const char*, const char*> faelle[] = {
      {"de", "de"},   {"DE", "de"},  {" de-CH ", "de"}, {"GER", "de"}, {"deu", "de"}, {"German", "de"},
      {"Deutsch", "de"}, {"en", "en"}, {"eng", "en"},   {"en_US", "en"}, {"grc", "grc"}, {"fra", "fr"},
      {"", ""},       {"x-klingon", ""}, {"d3", ""},  {"Altgriechisch", ""},
  };
  for (const auto& [angabe, code] : faelle) EXPECT_EQ(SprachcodeNormalisieren(angabe), code) << angabe;
}

TEST(Bibelsprache, DateiLesen) {
  TempOrdner o;
  EXPECT_EQ(BibelspracheLesen(o.Pfad()), "de");  // aeltere Bibelverzeichnisse
  const std::pair<const char*, const char*> faelle[] = {
      {"en\r\n", "en"}, {" EN \n", "en"}, {"\xEF\xBB\xBF" "en", "en"}, {"", "de"}, {"\r\n", "de"},
      {"Unsinn!\r\n", "de"}, {"fr\r\nen\r\n", "fr"},
  };
  for (const auto& [inhalt, code] : faelle) {
    DateiSchreiben(o / kSprachdatei, inhalt);
    EXPECT_EQ(BibelspracheLesen(o.Pfad()), code) << inhalt;
  }
}

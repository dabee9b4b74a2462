// Thesaurus: Mitglieder aus OpenThesaurus- und WordNet-Zeilen, Lesen der Dateien, Vorschlaege zu
// einem Wortfeld und die Sprache eines Bibelverzeichnisses.
#include "corpus/Bibelsprache.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "thesaurus/Thesaurus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using L = std::vector<std::string>;

TEST(Thesaurus, OpenThesaurusMitglieder) {
  const std::pair<const char*, L> faelle[] = {
      {"Liebe;Zuneigung (geh.);(sich) verlieben;Hure (derb);geil (vulg.);Schatz (ugs., derb)",
       {"Liebe", "Zuneigung", "verlieben"}},
      // Jede Angabe der Anmerkung zaehlt fuer sich: "Rennruderboot" ist nicht derb, "vulgär" schon.
      {"Steuersitz (im Rennruderboot);Affensitz (ugs.);Lümmel (vulgär, fig.)", {"Steuersitz", "Affensitz"}},
      // Ein ";" in Klammern trennt keine Mitglieder.
      {"Vorliegen (Sachverhalt, Tatbestand; Dokument);Existenz", {"Vorliegen", "Existenz"}},
      {"Plumeau (frz.; regional);Bettdecke", {"Plumeau", "Bettdecke"}},
      // Nur einzelne Woerter; mehrere Anmerkungen; verschachtelte Klammern.
      {"erste Sahne;super (ugs.) (jugendsprachlich);gut_aus;toll ((sehr) ugs.)", {"super", "toll"}},
      // Eine offene Klammer reicht bis zum Zeilenende.
      {"öffnende runde Klammer;(;Klammer auf", {}},
      {"Herz (derb", {}},
      {"# Kommentar;mit;Semikolon", {}},
      {"  # eingerueckt", {}},
      {"", {}},
      {" Gnade ; Huld ;", {"Gnade", "Huld"}},
  };
  for (const auto& [zeile, erwartet] : faelle) EXPECT_EQ(OpenThesaurusMitglieder(zeile), erwartet) << zeile;
}

TEST(Thesaurus, WordNetMitglieder) {
  const std::pair<const char*, L> faelle[] = {
      {"00001740 00 a 01 able 0 005 = 05200169 n 0000 | (usually followed by `to') having means", {"able"}},
      {"00002312 00 a 02 abaxial 0 dorsal 4 002 ;c 06037666 n 0000 | facing away", {"abaxial", "dorsal"}},
      // Markierungen am Wortende fallen weg, "_" steht fuer ein Leerzeichen.
      {"01234567 00 s 04 galore(ip) 0 great(a) 0 big(p) 0 ever_so 0 000 | x", {"galore", "great", "big"}},
      {"02084071 05 n 03 dog 0 domestic_dog 0 Canis_familiaris 0 023 @ 02083346 n 0000", {"dog"}},
      // Wortzahl hexadezimal: 0a sind zehn Woerter.
      {"00000001 00 n 0a a 0 b 0 c 0 d 0 e 0 f 0 g 0 h 0 i 0 j 0 000 | x",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
      {"  1 This software and database is being provided to you", {}},
      {"00001740 00 a 02 able 0", {}},
      {"00001740 00 a zz able 0", {}},
      {"kaputt", {}},
      {"", {}},
  };
  for (const auto& [zeile, erwartet] : faelle) EXPECT_EQ(WordNetMitglieder(zeile), erwartet) << zeile;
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
  // OpenThesaurus mit Kommentar, CR LF und einer derben Zeile.
  DateiSchreiben(o / "ot.txt", "# OpenThesaurus\r\nGnade;Huld;Erbarmen (geh.)\r\nHure (derb);Dirne\r\n");
  Thesaurus de;
  ASSERT_TRUE(ThesaurusLesen(ThesaurusSprache::Deutsch, o / "ot.txt", de));
  EXPECT_EQ(de.Gruppenzahl(), 1u);
  EXPECT_GE(de.Nummer("erbarmen"), 0);
  EXPECT_EQ(de.Nummer("hure"), -1);

  // WordNet: vier Dateien mit Lizenzkopf.
  std::filesystem::create_directories(o / "wn");
  const std::string kopf = "  1 This software and database is being provided\n  2 \n";
  DateiSchreiben(o / "wn/data.noun", kopf + "00000001 00 n 02 love 0 passion 0 000 | x\n");
  DateiSchreiben(o / "wn/data.verb", kopf + "00000002 00 v 02 love 0 enjoy 0 000 | x\n");
  DateiSchreiben(o / "wn/data.adj", kopf + "00000003 00 a 02 dear(a) 0 beloved 0 000 | x\n");
  DateiSchreiben(o / "wn/data.adv", kopf);
  Thesaurus en;
  ASSERT_TRUE(ThesaurusLesen(ThesaurusSprache::Englisch, o / "wn", en));
  EXPECT_EQ(en.Gruppenzahl(), 3u);
  EXPECT_EQ(en.GruppenVon(static_cast<std::uint32_t>(en.Nummer("love"))).size(), 2u);
  EXPECT_GE(en.Nummer("dear"), 0);

  // Fehlt eine Datei, nennt der Fehler sie und das Paket; der Thesaurus bleibt leer.
  DateiLoeschen(o / "wn/data.adv");
  DateiErgebnis e = ThesaurusLesen(ThesaurusSprache::Englisch, o / "wn", en);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("data.adv"));
  EXPECT_THAT(e.Fehler, HasSubstr("wordnet-base"));
  EXPECT_EQ(en.Gruppenzahl(), 0u);
  e = ThesaurusLesen(ThesaurusSprache::Deutsch, o / "fehlt.txt", de);
  EXPECT_FALSE(e);
  EXPECT_THAT(e.Fehler, HasSubstr("openthesaurus-de-text"));
  EXPECT_THAT(e.Fehler, HasSubstr("Der deutsche Thesaurus fehlt."));
}

TEST(Thesaurus, LagerLiestEinmal) {
  TempOrdner o;
  DateiSchreiben(o / "ot.txt", "Gnade;Huld\n");
  Thesauruslager lager;
  lager.Pfade[0] = o / "fehlt.txt";
  std::string fehler;
  EXPECT_EQ(lager.Holen(ThesaurusSprache::Deutsch, fehler), nullptr);
  EXPECT_THAT(fehler, HasSubstr("openthesaurus-de-text"));
  // Nach einem Fehlschlag wird neu gelesen, danach nicht mehr.
  lager.Pfade[0] = o / "ot.txt";
  const Thesaurus* t = lager.Holen(ThesaurusSprache::Deutsch, fehler);
  ASSERT_NE(t, nullptr);
  DateiLoeschen(o / "ot.txt");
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

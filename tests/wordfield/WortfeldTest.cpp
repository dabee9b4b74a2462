// Suchmuster und Listenoperationen von Teilwortfeldliste und Wortfeld.
#include "wordfield/Sortierung.h"
#include "wordfield/Wortfeld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Liste = std::vector<std::string>;

namespace {
Liste Sortiert(Liste l) {
  WoerterbuchSortieren(l);
  return l;
}
}  // namespace

TEST(Suchmuster, Bruchstuecke) {
  struct Fall {
    const char* text;
    bool grossKlein;
    Liste fragmente;
  };
  const Fall faelle[] = {
      {"lieb*ich", false, {"lieb", "ich"}},
      {"*heil", false, {"heil"}},
      {"", false, {}},
      {"*", false, {}},
      {"***", false, {}},
      {"ge**t", false, {"ge", "t"}},
      {"ab*", false, {"ab"}},
      {"**ab***cd**", false, {"ab", "cd"}},
      {"LiEb*Ä", false, {"lieb", "ä"}},  // jeder Buchstabe wird gefaltet
      {"ΛΟΓ*Σ", false, {"λογ", "σ"}},
      {"LiEb*Ä", true, {"LiEb", "Ä"}},
      {"LiEb", true, {"LiEb"}},
      {"m??ssen", false, {"m??ssen"}},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Suchmuster(f.text, f.grossKlein).Fragmente, f.fragmente) << f.text << " " << f.grossKlein;
}

TEST(Suchmuster, Treffer) {
  struct Fall {
    const char* muster;
    bool grossKlein;
    const char* wort;
    bool passt;
  };
  const Fall faelle[] = {
      {"lieb", false, "Liebe", true},
      {"lieb", false, "geliebt", true},
      {"lieb", false, "blieb", true},
      {"lieb", false, "Leib", false},
      {"lieb", true, "Liebe", false},
      {"lieb", true, "blieb", true},
      {"LIEB", false, "geliebt", true},
      {"Lieb", true, "Liebe", true},
      {"g*t", false, "Gott", true},
      {"g*t", false, "gut", true},
      {"g*t", false, "Tag", false},
      {"ge**t", false, "geliebt", true},
      {"ge**t", false, "gebet", true},
      {"ge**t", false, "tage", false},
      // Das zweite Bruchstueck muss hinter dem ersten liegen, auch mit Beachtung der Schreibweise.
      {"ab*b", false, "ab", false},
      {"ab*b", true, "ab", false},
      {"ab*b", false, "abb", true},
      {"ab*b", false, "Abraham", false},
      {"a*b", false, "Abba", true},
      // Das erste Vorkommen zaehlt: "an" in "Anfang" bei 1, "g" danach.
      {"an*g", false, "Anfang", true},
      {"an*an*an", false, "Anfang", false},
      // "?" ist genau ein Byte; ein Umlaut braucht zwei.
      {"m?ssen", false, "müssen", false},
      {"m??ssen", false, "müssen", true},
      {"m?ssen", false, "messen", true},
      {"?", false, "", false},
      {"??", false, "a", false},
      // Ohne Bruchstuecke passt alles, auch das leere Wort.
      {"", false, "", true},
      {"*", true, "Gott", true},
      // Ohne Grossschreibung faltet jeder Buchstabe, mit ihr keiner.
      {"ärger", false, "Ärger", true},
      {"ärger", true, "Ärger", false},
      {"Ärger", false, "Ärger", true},
      {"λογ*ς", false, "ΛΟΓΟΣ", true},
      {"gro?e", false, "GROẞE", false},  // ß hat zwei Bytes
      {"gro??e", false, "GROẞE", true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Suchmuster(f.muster, f.grossKlein).Passt(f.wort), f.passt)
        << f.muster << " " << f.grossKlein << " " << f.wort;
}

TEST(Teilwortfeld, LiebeOhneBlieb) {
  const Liste wortliste = Sortiert({"Liebe", "blieb", "geliebt", "Leib"});
  Liste twf;
  TeilwortfeldNeu(wortliste, twf, "lieb", false);
  EXPECT_EQ(twf, Sortiert({"Liebe", "blieb", "geliebt"}));
  TeilwortfeldNicht(twf, Suchmuster("blieb", false));
  EXPECT_EQ(twf, Sortiert({"Liebe", "geliebt"}));
  EXPECT_EQ(EintraegeText(twf.size()), "2 Einträge");

  // Mit Beachtung der Grossbuchstaben findet "lieb" nicht "Liebe".
  TeilwortfeldNeu(wortliste, twf, "lieb", true);
  EXPECT_EQ(twf, Sortiert({"blieb", "geliebt"}));

  // "und" behaelt nur passende.
  TeilwortfeldNeu(wortliste, twf, "lieb", false);
  TeilwortfeldUnd(twf, Suchmuster("ge*t", false));
  EXPECT_THAT(twf, ElementsAre("geliebt"));
}

TEST(Teilwortfeld, OderZweimalUndDoppelteAusDerWortliste) {
  // Eine geladene Wortliste darf Doppelte enthalten; "oder" laesst jeden Eintrag einmal.
  const Liste wortliste = Sortiert({"Gott", "gott", "Gott", "Gnade", "Herr"});
  Liste twf = {"Gnade"};
  TeilwortfeldOder(wortliste, twf, Suchmuster("g*t", false));
  TeilwortfeldOder(wortliste, twf, Suchmuster("g*t", false));
  EXPECT_EQ(twf, Sortiert({"Gnade", "Gott", "gott"}));
  // Eine unsortierte Wortliste wird beim Einfuegen geordnet.
  Liste t2;
  TeilwortfeldOder({"zu", "Abend", "aber"}, t2, Suchmuster("", false));
  EXPECT_THAT(t2, ElementsAre("Abend", "aber", "zu"));
}

TEST(Teilwortfeld, NeuMitVorgabetextLeert) {
  Liste twf = {"a", "b"};
  TeilwortfeldNeu({"Gott", "Herr"}, twf, kSuchtextVorgabe, false);
  EXPECT_THAT(twf, IsEmpty());
  EXPECT_EQ(EintraegeText(0), "0 Einträge");
  EXPECT_EQ(EintraegeText(1), "1 Eintrag");
  EXPECT_EQ(EintraegeText(12), "12 Einträge");
  // Leerer Suchtext ist kein Vorgabetext: er passt auf alle Woerter.
  TeilwortfeldNeu({"Gott", "Herr"}, twf, "", false);
  EXPECT_THAT(twf, ElementsAre("Gott", "Herr"));
}

TEST(Teilwortfeld, TextUebernehmen) {
  Liste twf = {"gott", "Vater"};
  TextUebernehmen(twf, "Gott");  // gleich bis auf A-Z
  EXPECT_THAT(twf, ElementsAre("gott", "Vater"));
  TextUebernehmen(twf, kSuchtextVorgabe);
  EXPECT_THAT(twf, ElementsAre("gott", "Vater"));
  TextUebernehmen(twf, "eingeborenen Sohn");  // unveraendert, mit Leerzeichen, sortiert eingefuegt
  EXPECT_THAT(twf, ElementsAre("eingeborenen Sohn", "gott", "Vater"));
  TextUebernehmen(twf, "l*eb");  // kein Muster: der Text selbst
  EXPECT_THAT(twf, ElementsAre("eingeborenen Sohn", "gott", "l*eb", "Vater"));
  TextUebernehmen(twf, "Über");
  TextUebernehmen(twf, "über");  // ohne Gross-/Kleinschreibung schon da
  EXPECT_EQ(twf.size(), 5u);
  TextUebernehmen(twf, "ΛΟΓΟΣ");
  TextUebernehmen(twf, "λογος");
  EXPECT_EQ(twf.size(), 6u);
}

TEST(Teilwortfeld, NurHauptwoerter) {
  const Liste gr = {"Gott", "Herr", "Liebe"};
  // Geladene Liste: ohne Beachtung von A-Z.
  Liste twf = Sortiert({"gott", "Gott", "HERR", "lieben", "Liebe", "und"});
  NurHauptwoerterBehalten(twf, gr, false);
  EXPECT_EQ(twf, Sortiert({"gott", "Gott", "HERR", "Liebe"}));
  // Berechnete Liste: genauer Vergleich.
  NurHauptwoerterBehalten(twf, gr, true);
  EXPECT_EQ(twf, Sortiert({"Gott", "Liebe"}));
  NurHauptwoerterBehalten(twf, {}, true);
  EXPECT_THAT(twf, IsEmpty());
}

TEST(Wortfeld, AnfuegenOhneDoppelte) {
  Liste wf;
  Anfuegen(wf, Sortiert({"Liebe", "geliebt"}));
  Anfuegen(wf, Sortiert({"Liebe", "geliebt"}));
  EXPECT_THAT(wf, ElementsAre("geliebt", "Liebe"));
  Anfuegen(wf, {"Heil", "heil", "Heil"});
  EXPECT_THAT(wf, ElementsAre("geliebt", "Heil", "heil", "Liebe"));
  Liste d = {"a", "a", "b", "b", "b", "c"};
  KeineDoppelten(d);
  EXPECT_THAT(d, ElementsAre("a", "b", "c"));
}

TEST(Wortfeld, AuswahlLoeschen) {
  const Liste l = {"a", "b", "c", "d", "e"};
  struct Fall {
    std::vector<int> indizes;
    bool ausgewaehlte;
    Liste bleibt;
  };
  const Fall faelle[] = {
      {{1, 3}, true, {"a", "c", "e"}},
      {{1, 3}, false, {"b", "d"}},
      {{}, true, {"a", "b", "c", "d", "e"}},
      {{}, false, {}},
      {{0, 1, 2, 3, 4}, true, {}},
      {{4, 0, 9, -1}, true, {"b", "c", "d"}},  // ungeordnet und ausserhalb: nur gueltige zaehlen
  };
  for (const Fall& f : faelle) {
    Liste k = l;
    EintraegeLoeschen(k, f.indizes, f.ausgewaehlte);
    EXPECT_EQ(k, f.bleibt);
  }
}

TEST(Wortfeld, HerausMitUndOhneSchreibweise) {
  const Liste wf = Sortiert({"Gott", "gott", "Herr"});
  Liste w = wf;
  WortfeldHeraus(w, {"GOTT"}, false);
  EXPECT_THAT(w, ElementsAre("Herr"));
  w = wf;
  WortfeldHeraus(w, {"GOTT"}, true);
  EXPECT_EQ(w, wf);
  // Ohne Beachtung verschmelzen Eintraege, die sich nur in A-Z unterscheiden: der erste bleibt.
  w = Sortiert({"Gott", "gott", "Herr", "Herr"});
  WortfeldHeraus(w, {}, false);
  EXPECT_THAT(w, ElementsAre("Gott", "Herr"));
  w = Sortiert({"Gott", "gott", "Herr", "Herr"});
  WortfeldHeraus(w, {"gott"}, true);
  EXPECT_THAT(w, ElementsAre("Gott", "Herr"));
  // Ohne Beachtung fallen auch Umlaute und andere Buchstaben zusammen.
  w = {"Ähre", "ähre", "ΛΟΓΟΣ"};
  WortfeldHeraus(w, {"ähre"}, false);
  EXPECT_THAT(w, ElementsAre("ΛΟΓΟΣ"));
  w = {"Ähre", "ähre"};
  WortfeldHeraus(w, {"ähre"}, true);
  EXPECT_THAT(w, ElementsAre("Ähre"));
}

TEST(Wortfeld, NameUndSuchverlauf) {
  std::string name = "WFName";
  name = WFNameErweitern(name, "lieb");
  name = WFNameErweitern(name, "heil");
  EXPECT_EQ(name, "WFName_lieb_heil");

  struct Fall {
    Liste vorher;
    std::string text;
    Liste nachher;
  };
  const Fall faelle[] = {
      {{"heil", "lieb"}, "lieb", {"lieb", "heil"}},
      {{"lieb", "heil", "lieb"}, "lieb", {"lieb", "heil"}},
      {{}, "Gnade", {"Gnade"}},
      {{"heil"}, kSuchtextVorgabe, {"heil"}},
      // Der Vorgabetext kommt nicht hinein; steht er schon spaeter, faellt er weg.
      {{"heil", kSuchtextVorgabe}, kSuchtextVorgabe, {"heil"}},
      {{"Lieb"}, "lieb", {"lieb", "Lieb"}},  // byteweise verschieden
  };
  for (const Fall& f : faelle) {
    Liste v = f.vorher;
    SuchverlaufEintragen(v, f.text);
    EXPECT_EQ(v, f.nachher) << f.text;
  }
}

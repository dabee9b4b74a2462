// Stellensuche, Historie und Ergebnisliste im Kern.
#include "search/Ergebnisliste.h"
#include "search/Historie.h"
#include "search/Suche.h"
#include "text/Kodierung.h"
#include "text/Zeichen.h"
#include "wordfield/Wortfeld.h"

#include "search/Suchkorpus.h"

#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>
#include <random>

namespace {

// The two flags are Fragmente and then GrossBeachten, as Einfach reads them below. Whole words are
// compared exactly as written even though kGanz leaves GrossBeachten false, because Einfach looks
// at that flag only after Fragmente.
const Suchmodus kGanz{false, false};
const Suchmodus kFragment{true, false};
const Suchmodus kFragmentGross{true, true};

// Unabhaengige Fassung der Trefferregel, Wort fuer Wort wie beschrieben.
bool Einfach(const std::vector<std::string>& feld, const std::string& text, Suchmodus m) {
  for (const std::string& w : feld) {
    // An empty entry has to be skipped before the searches below: std::string::find returns 0 for
    // an empty pattern, so a field with one empty entry would otherwise match each text in both
    // fragment modes.
    if (w.empty()) continue;
    if (!m.Fragmente) {
      // A result above 0 is a hit here, unlike find, where position 0 is already a hit and npos
      // means nothing was found.
      if (WortPosition(w, text) > 0) return true;
    } else if (m.GrossBeachten) {
      if (text.find(w) != std::string::npos) return true;
    } else if (KleinSchreiben(text).find(KleinSchreiben(w)) != std::string::npos) {
      // Text and word are both folded, so "gott" meets "Gott" and "GOTT" meets "Gottes". The text
      // is folded again for each word, which is slow but keeps this version free of state that it
      // could share with the search under test.
      return true;
    }
  }
  return false;
}

}  // namespace

// Each row runs through all three modes, so one text shows where they part. "gott" against "Gott
// sprach" is found only as a fragment without regard to case: the whole word and the exact
// fragment both fail on the capital letter.
TEST(Wortfeldsuche, Trefferregeln) {
  struct Fall {
    std::vector<std::string> feld;
    std::string text;
    bool ganz, fragment, fragmentGross;
  };
  const Fall faelle[] = {
      {{"Sohn"}, "und des Sohnes Wort", false, true, true},
      {{"Sohn"}, "der Sohn.", true, true, true},
      {{"gott"}, "Gott sprach", false, true, false},
      {{"GOTT"}, "Gottes Wort", false, true, false},
      {{"eingeborenen Sohn"}, "seinen eingeborenen Sohn gab", false, true, true},
      {{""}, "jeder Text", false, false, false},
      {{"", "Öl"}, "das Öl.", true, true, true},
      // Ohne Gross-/Kleinschreibung faltet die Suche jeden Buchstaben (ß bleibt ß); ganze Woerter
      // stehen immer genau so im Text.
      {{"öl"}, "das Öl.", false, true, false},
      {{"ÖL"}, "das Öl.", false, true, false},
      {{"ärger"}, "kein Ärger", false, true, false},
      {{"ÜBEL"}, "das Übel", false, true, false},
      {{"λογος"}, "ἐν ἀρχῇ ἦν ὁ ΛΟΓΟΣ", false, true, false},
      {{"λογοσ"}, "ἦν ὁ λογος", false, true, false},  // ς faltet wie σ
      {{"λογος"}, "ἦν ὁ λογος.", true, true, true},
      {{"groß"}, "GROẞ", false, true, false},
      {{"STRASSE"}, "die Straße", false, false, false},
      // Buchstaben jeder Sprache gehoeren zum Wort; andere Zeichen trennen.
      {{"Cæsar"}, "unto Cæsar’s", true, true, true},
      {{"C"}, "unto Cæsar’s", false, true, true},
      {{"Manaën"}, "und Manaën, der", true, true, true},
      {{"don’t"}, "If you don’t know", false, true, true},
      {{"half-tribe"}, "the half-tribe of", false, true, true},
      {{"Mane\u0301"}, "und Mane\u0301 auch", true, true, true},
      {{"Mane"}, "und Mane\u0301 auch", false, true, true},
      {{"Fuß"}, "seinen Fuß", true, true, true},
      {{"Gott"}, "Go\x80tt ist", true, false, false},  // verworfene Bytes trennen keine Woerter
      {{"*"}, "a * b", false, true, true},
      {{"H?rr"}, "Herr", false, false, false},
      {{"abcd", "bce"}, "xabcex", false, true, true},  // Fehlerverweis mitten im Muster
      {{"abcd", "bce"}, "xabcx", false, false, false},
      {{"Mo"}, "1Mo 1,1 Im Anfang", true, true, true},
      {{"herr"}, "des HERRN", false, true, false},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Wortfeldsuche(f.feld, kGanz).Passt(f.text), f.ganz) << f.text;
    EXPECT_EQ(Wortfeldsuche(f.feld, kFragment).Passt(f.text), f.fragment) << f.text;
    EXPECT_EQ(Wortfeldsuche(f.feld, kFragmentGross).Passt(f.text), f.fragmentGross) << f.text;
  }
  // A field whose entries are all empty counts as empty, just like a field without entries, so a
  // caller can ask for Leer instead of checking the words itself.
  EXPECT_TRUE(Wortfeldsuche({"", ""}, kFragment).Leer());
}

// Zufaellige Felder und Texte ueber einem kleinen Alphabet: der Automat muss genau die
// Teiltexte finden, die die einfache Suche findet (auch Muster, die in anderen enthalten sind).
TEST(Wortfeldsuche, GleichDerEinfachenSucheBeiZufallstexten) {
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  // Changing the number or order of the draws below changes all later fields and texts.
  std::mt19937 zufall(7);
  // The single bytes \xC3 and \x80 are there on purpose: alone they are broken UTF-8, but drawn
  // one after the other they form a valid letter. The sigma forms and the capital ẞ exercise
  // folding between characters whose encodings differ, for ẞ and ß even in byte length.
  const std::string alphabet[] = {"a", "b", "A", "B", " ", "ä", "Ä", "é", "\xC3", "\x80", ".", "Σ", "ς", "ẞ", "’"};
  // The length counts pieces of the alphabet, not bytes, since several pieces take two or three
  // bytes. A length of 0 gives an empty string, which is wanted for fields and for lines alike.
  auto text = [&](int laenge) {
    std::string t;
    for (int i = 0; i < laenge; ++i) t += alphabet[zufall() % std::size(alphabet)];
    return t;
  };
  for (int runde = 0; runde < 2000; ++runde) {
    // Rounds divisible by 3 draw 1 to 24 entries, the others 1 to 6. An entry has 0 to 4 pieces,
    // so empty, repeated and nested patterns can come up in the same field.
    std::vector<std::string> feld;
    // Kleine und grosse Felder (Vorfilter und Automat), kurze und lange Texte.
    for (int i = 0, n = 1 + static_cast<int>(zufall() % (runde % 3 ? 6 : 24)); i < n; ++i)
      feld.push_back(text(zufall() % 5));
    for (Suchmodus m : {kGanz, kFragment, kFragmentGross}) {
      const Wortfeldsuche suche(feld, m);
      // Bis zu zwanzig Zeilen einzeln und als ein Block in einem Puffer, getrennt durch Zeilenenden
      // und eine Art Adresse davor (ein Fund, der dort beginnt, zaehlt nicht).
      std::vector<std::string> zeilen;
      std::string puffer;
      // Start offsets are kept instead of views because the buffer is still growing: an append may
      // move its memory and leave earlier views dangling. The views are built after the loop, when
      // the buffer no longer changes.
      std::vector<std::size_t> anfang;
      for (int i = 0, zahl = 1 + runde % 20; i < zahl; ++i) {
        const std::string t = text(zufall() % (runde % 2 ? 30 : 90));
        // The single-line result is checked first, against the plain version. If this holds and
        // the block check further down fails, the fault lies in the handling of the block and not
        // in the matching rule.
        ASSERT_EQ(suche.Passt(t), Einfach(feld, t, m)) << "Text '" << t << "' Feld[0] '" << feld[0] << "'";
        zeilen.push_back(t);
        // Three of four rounds put up to three random pieces in front of the line. The start is
        // recorded after them, so they lie outside the view; a pattern that begins there and runs
        // into the line must not make the line a hit.
        puffer += runde % 4 ? text(zufall() % 4) : "";
        anfang.push_back(puffer.size());
        puffer += t + (i % 3 ? "\r\n" : "\n");
      }
      std::vector<std::string_view> sichten;
      for (std::size_t i = 0; i < zeilen.size(); ++i) sichten.emplace_back(puffer.data() + anfang[i], zeilen[i].size());
      std::vector<char> treffer;
      // All views point into one buffer in ascending order. The result must hold one entry per
      // line, because the loop below reads treffer at each line index; a non-zero value means a
      // hit.
      suche.PassendeZeilen(sichten.data(), sichten.size(), treffer);
      for (std::size_t i = 0; i < zeilen.size(); ++i)
        ASSERT_EQ(treffer[i] != 0, Einfach(feld, zeilen[i], m)) << "Block, Zeile '" << zeilen[i] << "'";
    }
  }
}

TEST(Suche, HinweisAufEintraegeDieNieGanzeWoerterSind) {
  // The result keeps the order of first appearance, names "don’t" once although it stands there
  // twice, and leaves out the empty entry. "12" is listed because digits are not letters, while
  // "Cæsar" and "Manaën" consist of letters and are missing.
  EXPECT_EQ(NieGanzeWoerter({"Gott", "", "don’t", "half-tribe", "don’t", "eingeborenen Sohn", "Cæsar", "Manaën", "12"}),
            (std::vector<std::string>{"don’t", "half-tribe", "eingeborenen Sohn", "12"}));
  EXPECT_EQ(NieGanzesWortHinweis({"Gott", "Mane\u0301"}), "");
  EXPECT_EQ(NieGanzesWortHinweis({"Gott", "half-tribe"}),
            "Als ganzes Wort nie zu finden, weil nicht nur aus Buchstaben: „half-tribe“. Dafür „Wortfragmente suchen“ "
            "wählen.");
  // Die Suche laeuft trotzdem; die Informationszeile bekommt den Hinweis nur bei ganzen Woertern.
  Suchkorpus k;
  k.Vers(2, "Gott sprach");
  // Verse 2 is found through "Gott" alone. "Gott sprach" contains a space and can never be one
  // whole word, so it appears in the hint, yet it does not stop the search.
  Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"Gott", "Gott sprach"}, kGanz);
  EXPECT_TRUE(l.Gelaufen);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000002"}));
  EXPECT_EQ(l.Hinweis, NieGanzesWortHinweis({"Gott sprach"}));
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott sprach"}, kFragment);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000002"}));
  EXPECT_EQ(l.Hinweis, "");
}

TEST(Suche, FragmenteOhneGrossschreibungMitGefaltetenVersen) {
  // Mit und ohne die einmal je Bibel gefalteten Verstexte dasselbe Ergebnis.
  Suchkorpus k;
  k.Vers(1, "Kein ÄRGER");
  k.Vers(4, "ὁ ΛΟΓΟΣ");
  k.Vers(6, "ärgerlich");
  k.Vers(8, "GROẞ");
  for (const bool gefaltet : {false, true}) {
    // The first pass runs without folded texts and the second with them. The order matters, as
    // VerseFalten fills the Bible data that both passes share; the assertion below makes sure that
    // the two passes really differ.
    if (gefaltet) VerseFalten(k.Z.Bibel);
    ASSERT_EQ(k.Z.Bibel.Gefaltet != nullptr, gefaltet);
    // The order is created anew in each pass because its step is switched to Nicht further down.
    // Reused, it would start the second pass with an exclusion instead of an OR search.
    Suchauftrag a;
    a.Modus = kFragment;
    a.Bis = 16;
    EXPECT_EQ(Suchen(k.Z.Bibel, {"Ärger", "λογος", "groß"}, a, {}).Fundliste,
              (std::vector<std::string>{"00000001", "00000004", "00000006", "00000008"}));
    a.Schritt = Suchschritt::Nicht;
    // Nicht works on the list handed in as the last argument. "ärger" matches verse 1 ("ÄRGER")
    // and verse 6 ("ärgerlich") after folding, so only verse 4 stays.
    EXPECT_EQ(Suchen(k.Z.Bibel, {"ärger"}, a, {"00000001", "00000004", "00000006"}).Fundliste,
              (std::vector<std::string>{"00000004"}));
  }
}

// An OR step appends its hits without removing duplicates. Verse 16 contains both words but counts
// once per search, so the first run gives 3 entries and the same search again gives 6. The info
// text names the new hits first and then the total.
TEST(Suche, OderZweimalVerdoppeltUndZaehlt) {
  Suchkorpus k;
  k.Vers(1, "Gott schuf");
  k.Vers(12, "der Sohn Gottes");
  k.Vers(16, "Gott und sein Sohn");
  const std::vector<std::string> feld{"Gott", "Sohn"};
  Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "1", "17");
  ASSERT_TRUE(l.Gelaufen);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000001", "00000012", "00000016"}));
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld:   3 bisher insgesamt 3 Vorkommen aus 17 Versen");
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "1", "17");
  EXPECT_EQ(k.Z.Fundliste.size(), 6u);
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld:   3 bisher insgesamt 6 Vorkommen aus 17 Versen");
  const std::vector<std::string> liste = ErgebnislisteZeilen(k.Z.Bibel, k.Z.Fundliste);
  EXPECT_EQ(liste.back(), "Gott und sein Sohn");
  // The header line carries the address, the running number in the list and the verse index. The
  // number is 6 and not 3, since it counts entries of the list and not different verses.
  EXPECT_EQ(liste[liste.size() - 2], "Rt 2,2 (6) 00000016");
  EXPECT_TRUE(k.D.Meldungen.empty());
}

TEST(Suche, BereichGrenzenUndVerkehrterBereich) {
  Suchkorpus k;
  const std::vector<std::string> feld{"Vers"};
  // Gleicher Anfang und Ende: ein Vers; Grenzen jenseits der Bibel werden begrenzt.
  Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "5", "5");
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000004"}));
  ErgebnisLoeschen(k.Z);
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "-3", "999");
  EXPECT_EQ(k.Z.Fundliste.size(), 17u);
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld:   17 bisher insgesamt 17 Vorkommen aus 17 Versen");
  // Ohne Zahl in den Feldern: die ganze Bibel.
  ErgebnisLoeschen(k.Z);
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "", "x");
  EXPECT_EQ(k.Z.Fundliste.size(), 17u);

  const std::vector<std::string> vorher = k.Z.Fundliste;
  const int32_t historie = k.Z.HistorieAnzahl;
  // The flag is cleared first so that the check at the end can see the refused search set it. A
  // reversed range leaves the list and the history as they were, but still marks the result as
  // changed and asks for the info line to be shown.
  k.Z.ErgebnisGeaendert = false;
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "6", "5");
  EXPECT_FALSE(l.Gelaufen);
  EXPECT_TRUE(l.Infozeile);
  EXPECT_EQ(l.Text, "Suchergebnisse zum Wortfeld");
  EXPECT_EQ(k.D.LetzterText(), "Anfang ber Auswertung ist nach dem Ende der Auswertung.\rFehler\rBereich neu einstellen.");
  EXPECT_EQ(k.Z.Fundliste, vorher);
  EXPECT_EQ(k.Z.HistorieAnzahl, historie);
  EXPECT_TRUE(k.Z.ErgebnisGeaendert);
}

// Der Bereich, aus dem das Ergebnis stammt: der ODER-Suche, bei weiteren ODER-Suchen alle ihre
// Bereiche; UND und NICHT lassen ihn; ohne Suche (geloescht, eingelesen) die ganze Bibel.
TEST(Suche, ErgebnisbereichFolgtDenOderSuchen) {
  Suchkorpus k;
  const std::vector<std::string> feld{"Vers"};
  auto bereich = [&] {
    const Suchbereich r = Ergebnisbereich(k.Z);
    return std::tuple(r.Von, r.Bis, r.Bekannt);
  };
  EXPECT_EQ(bereich(), std::tuple(0, 16, false));
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "5", "9");
  EXPECT_EQ(bereich(), std::tuple(4, 8, true));
  // The range is one span from the lowest start to the highest end, not a list of pieces. 5 to 9
  // is index 4 to 8, and 12 to 14 is index 11 to 13; together they give 4 to 13, including indices
  // 9 and 10, which neither search examined.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "12", "14");
  EXPECT_EQ(bereich(), std::tuple(4, 13, true));
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Kapitel"}, kGanz, "1", "17");
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"Wort"}, kGanz, "1", "17");
  EXPECT_EQ(bereich(), std::tuple(4, 13, true));
  ErgebnisLoeschen(k.Z);
  EXPECT_EQ(bereich(), std::tuple(0, 16, false));
  // Eine leere Suche beginnt das Ergebnis neu.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"fehlt"}, kGanz, "2", "3");
  // The search before this one covered indices 1 and 2 but found nothing, so the list was still
  // empty. The range thus starts afresh at 6 to 7 instead of growing to 1 to 7.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, feld, kGanz, "7", "8");
  EXPECT_EQ(bereich(), std::tuple(6, 7, true));
}

// The two refusals behave differently. An empty word field ends silently and still sets
// ErgebnisGeaendert; text with addresses that was not read correctly brings a message for each of
// the three steps and leaves the flag alone. Neither one adds a history entry or a hit.
TEST(Suche, AbbruchOhneTextMitAdressenOderOhneWortfeld) {
  Suchkorpus k;
  k.Z.ErgebnisGeaendert = false;
  Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {}, kGanz, "1", "17");
  EXPECT_FALSE(l.Gelaufen);
  EXPECT_FALSE(l.Infozeile);
  EXPECT_TRUE(k.Z.ErgebnisGeaendert);
  EXPECT_TRUE(k.D.Meldungen.empty());
  EXPECT_EQ(k.Z.HistorieAnzahl, 0);

  k.Z.Bibel.TextMitAdressenOK = false;
  k.Z.ErgebnisGeaendert = false;
  for (Suchschritt s : {Suchschritt::Oder, Suchschritt::Und, Suchschritt::Nicht}) {
    l = BibelstellenSuchen(k.Z, k.D, s, {"Vers"}, kGanz, "1", "17");
    EXPECT_FALSE(l.Gelaufen);
    EXPECT_EQ(k.D.LetzterText(), "Text mit Adressen wurde nicht korrekt eingelesen.");
  }
  EXPECT_FALSE(k.Z.ErgebnisGeaendert);
  EXPECT_TRUE(k.Z.Fundliste.empty());
}

TEST(Suche, JederSchrittPrueftNurDenVerstext) {
  Suchkorpus k;
  k.Vers(3, "Liebe und Gott");
  k.Vers(5, "Liebe allein");
  k.Vers(9, "Gott ist Liebe");
  k.Vers(14, "Gott allein");
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"Liebe"}, kGanz, "1", "17");
  ASSERT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000003", "00000005", "00000009"}));

  // For Nicht the first number in the info text counts the verses that matched and were removed,
  // here verse 5. The second is what remains, and the last is the length of the list before the
  // step: 1, 2 and 3.
  Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"allein"}, kGanz);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000003", "00000009"}));
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld: 1 bisher, aber insgesamt 2 Vorkommen aus 3 Versen");
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000003", "00000009"}));
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld: 2 bisher, aber insgesamt 2 Vorkommen aus 2 Versen");

  // Das Buchkuerzel ("1Mo", "2Mo") steht nur in der Adresse: keine Suche findet es, auch ODER
  // nicht, und kein Fragment findet einen Vers nur ueber die Adresse ("o" aus "Mo").
  ErgebnisLoeschen(k.Z);
  for (const Suchmodus m : {kGanz, kFragment, kFragmentGross}) {
    l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"Mo", "1Mo", "Mo 1", "1,1"}, m, "1", "17");
    EXPECT_TRUE(l.Gelaufen);
    EXPECT_TRUE(k.Z.Fundliste.empty());
    EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld:   0 bisher insgesamt 0 Vorkommen aus 17 Versen");
  }
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"ott", "1Mo"}, kFragment, "1", "17");
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000003", "00000009", "00000014"}));  // nur "Gott"
  l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Mo"}, kFragment);
  EXPECT_TRUE(k.Z.Fundliste.empty());
  EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld: 0 bisher, aber insgesamt 0 Vorkommen aus 3 Versen");
  EXPECT_TRUE(l.Gelaufen);

  // Eintraege ohne Vers (etwa nach einem kleineren neuen Bibeltext) passen nie.
  k.Z.Fundliste = {"00000003", "00099999", "xyz"};
  // An entry without a verse never matches, so Nicht keeps it and removes verse 3 alone. The
  // following Und drops both leftovers for the same reason.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"Liebe"}, kGanz);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00099999", "xyz"}));
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Liebe"}, kGanz);
  EXPECT_TRUE(k.Z.Fundliste.empty());
}

TEST(Suche, UndImUmkreisBleibtImKapitel) {
  // A 1 hat vier Verse (0-3), B 1 drei (4-6), B 2 drei (7-9): Vers 3 und 4 sind beide Kapitel 1,
  // aber aus verschiedenen Buechern.
  Suchkorpus k({{{"A", "A", "A.", "Buch A", "Das Buch A"}, {4}, 0}, {{"B", "B", "B.", "Buch B", "Das Buch B"}, {3, 3}, 0}});
  k.Vers(5, "Gott spricht");
  k.Vers(0, "Gott am Anfang");
  // Verse 6 stands in the list twice and "xyz" is not a verse number. The step must treat each
  // entry on its own: the double stays double, and all 12 entries count as examined.
  const std::vector<std::string> alle{"00000000", "00000001", "00000002", "00000003", "00000004", "00000005",
                                      "00000006", "00000007", "00000008", "00000009", "00000006", "xyz"};
  struct Fall {
    std::int32_t umkreis;
    std::vector<std::string> bleibt;
  };
  // With radius 1, verse 0 keeps verse 1, and verse 5 keeps 4 and 6. With radius 3, verse 3 stays
  // because of verse 0; verse 5 is closer but belongs to another book. Verse 7 is two away from
  // verse 5 but in the next chapter, so even radius 10 does not bring it in.
  const Fall faelle[] = {
      {0, {"00000000", "00000005"}},
      {1, {"00000000", "00000001", "00000004", "00000005", "00000006", "00000006"}},
      {3, {"00000000", "00000001", "00000002", "00000003", "00000004", "00000005", "00000006", "00000006"}},
      {10, {"00000000", "00000001", "00000002", "00000003", "00000004", "00000005", "00000006", "00000006"}},
  };
  for (const Fall& f : faelle) {
    k.Z.Fundliste = alle;
    // Clearing resets the history, so the second row of the table holds just the step of this
    // round. It empties the hit list as well, which is why the list is set again afterwards.
    ErgebnisLoeschen(k.Z);
    k.Z.Fundliste = alle;
    const Suchlauf l = BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz, {}, {}, {}, nullptr, f.umkreis);
    EXPECT_EQ(k.Z.Fundliste, f.bleibt) << f.umkreis;
    EXPECT_EQ(l.Text, "Neue Suchergebnisse zum Wortfeld: " + std::to_string(f.bleibt.size()) +
                          " bisher, aber insgesamt " + std::to_string(f.bleibt.size()) + " Vorkommen aus 12 Versen");
    EXPECT_EQ(HistorieTabelle(k.Z)[1], f.umkreis == 0 ? "UND" : "UND \u00b1" + std::to_string(f.umkreis));
  }
  // NICHT kennt keinen Umkreis.
  k.Z.Fundliste = alle;
  // The radius of 3 passed here has no effect: only verses 0 and 5, which contain the word
  // themselves, are removed, and 12 entries become 10. The history accordingly shows NICHT without
  // a radius.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"Gott"}, kGanz, {}, {}, {}, nullptr, 3);
  EXPECT_EQ(k.Z.Fundliste.size(), 10u);
  EXPECT_EQ(HistorieTabelle(k.Z)[1], "UND \u00b110;NICHT");
}

TEST(Suche, UndImUmkreisOhneKapitelangabe) {
  // Reichen die Verslisten nicht bis zum Vers (nach einem neuen Bibeltext), hat er keine
  // Nachbarn: er bleibt nur, wenn er selbst passt.
  Suchkorpus k({{{"A", "A", "A.", "Buch A", "Das Buch A"}, {8}, 0}});
  k.Vers(5, "Gott spricht");
  k.Vers(7, "Gott");
  // The chapter list now covers verses 0 to 5. Verse 4 still reaches verse 5 and stays. Verse 6
  // lies between two matching verses but has no chapter any more, so it goes; verse 7 stays
  // through its own text.
  k.Z.Bibel.VerslisteI[ViKapitel].resize(6);
  k.Z.Fundliste = {"00000004", "00000006", "00000007"};
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz, {}, {}, {}, nullptr, 3);
  EXPECT_EQ(k.Z.Fundliste, (std::vector<std::string>{"00000004", "00000007"}));
}

TEST(Suche, FortschrittAlleHundertVerse) {
  Suchkorpus k(KanonBuecher(1));  // 1189 Verse
  std::vector<std::string> texte;
  Suchauftrag a;
  a.Von = 10;
  a.Bis = 400;
  Suchergebnis e = Suchen(k.Z.Bibel, {"Wort"}, a, {}, [&](const std::string& t) { texte.push_back(t); });
  // Both ends count, so 10 to 400 makes 391 verses. The messages come at indices 110, 210 and 310,
  // that is, counted from the start of the range and not at round verse numbers; a 401st verse
  // that would bring a fourth is not reached.
  EXPECT_EQ(e.Untersucht, 391);
  ASSERT_EQ(texte.size(), 3u);  // beim 101., 201. und 301. Vers
  EXPECT_EQ(texte[0], "110 *  * " + std::string(k.Z.Bibel.Originaltext[110]));
  EXPECT_EQ(texte[2], "310 *  * " + std::string(k.Z.Bibel.Originaltext[310]));
}

TEST(Historie, SchritteUndTabelle) {
  Suchkorpus k;
  k.Vers(2, "Liebe Gott");
  // Each step becomes one column of the table and the rows are joined with ";". The first row
  // holds the number of words plus two, for the count itself and the step name: three words give
  // 5, one gives 3. Shorter columns are filled with empty text.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"Liebe", "lieben", "liebt"}, kGanz, "1", "17");
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Und, {"Gott"}, kGanz);
  EXPECT_EQ(HistorieTabelle(k.Z),
            (std::vector<std::string>{"5;3", "ODER;UND", "Liebe;Gott", "lieben;", "liebt;"}));
  // Ein leerer Eintrag des Feldes steht als leerer Text in der Historie.
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Nicht, {"", "x"}, kFragment);
  EXPECT_EQ(HistorieTabelle(k.Z)[2], "Liebe;Gott;");

  // "X!" beginnt neu: der naechste Schritt ueberschreibt Eintrag 0.
  ErgebnisLoeschen(k.Z);
  EXPECT_EQ(k.Z.HistorieAnzahl, 0);
  BibelstellenSuchen(k.Z, k.D, Suchschritt::Oder, {"Gott"}, kGanz, "1", "17");
  EXPECT_EQ(HistorieTabelle(k.Z), (std::vector<std::string>{"3", "ODER", "Gott"}));
}

TEST(Historie, Speichern) {
  Suchkorpus k;
  // Without a history the message comes before the file dialog would open, so no dialog call is
  // recorded.
  HistorieSpeichern(k.Z, k.D);
  EXPECT_EQ(k.D.Texte(), std::vector<std::string>{"Es liegt keine Historie vor."});
  EXPECT_TRUE(k.D.Aufrufe.empty());

  HistorieErweitern(k.Z, "ODER", {"Gott", "Herr"});
  // Startordner: Projektordner, sonst Projektverzeichnis, sonst Programmverzeichnis.
  HistorieSpeichern(k.Z, k.D);
  ASSERT_EQ(k.D.Aufrufe.size(), 1u);
  EXPECT_EQ(k.D.Aufrufe[0].Dialog.Titel, "Historie der Wortfelder speichern");
  EXPECT_EQ(k.D.Aufrufe[0].Dialog.Startordner, k.Z.Programmverzeichnis);
  EXPECT_TRUE(k.D.Aufrufe[0].Dialog.Filter.empty());
  std::filesystem::create_directories(k.Z.Projektordner());
  HistorieSpeichern(k.Z, k.D);
  EXPECT_EQ(k.D.Aufrufe[1].Dialog.Startordner, k.Z.Projektordner());
  EXPECT_EQ(k.D.Meldungen.size(), 1u);  // Abbruch: keine Meldung

  const std::string datei = k.Ordner / "historie";
  k.D.Dateien.push_back(DateiAuswahl{datei, 1});
  HistorieSpeichern(k.Z, k.D);
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(datei, inhalt));
  // The file uses the same layout as a table column, one value per line: 4 for two words plus
  // count and step name, then the step, then the words.
  EXPECT_EQ(inhalt, "4\r\nODER\r\nGott\r\nHerr\r\n");
  EXPECT_EQ(k.D.LetzterText(), "Die Historie der Wortfelder wurde gespeichert: \rDatei   " + datei +
                                   "\rProjekt Allgemein\rProjektverzeichnis " + k.Z.Projektverzeichnis);

  // The folder "fehlt" does not exist, so writing fails. The failure must show up twice, as a
  // message to the user and as an entry in the load log.
  const std::string falsch = k.Ordner / "fehlt/historie";
  k.D.Dateien.push_back(DateiAuswahl{falsch, 1});
  HistorieSpeichern(k.Z, k.D);
  EXPECT_EQ(k.D.LetzterText(), "Die Historie der Wortfelder konnte nicht gespeichert werden.\r Versuch mit Datei " +
                                   falsch + " ist gescheitert");
  EXPECT_EQ(k.Z.Ladeprotokoll.back(), "Fehlschlag, \"Historie der Wortfelder\" zu speichern unter" + falsch +
                                          "\rProjektverzeichnis " + k.Z.Projektverzeichnis + "/Allgemein");
}

TEST(Ergebnisliste, KopfzeilenUndAnzeigezeilen) {
  Suchkorpus k;
  // Vers 5 ist 1Mo 3,1 (zwei Anzeigezeilen), Vers 0 ist 1Mo 1,1, Vers 4 ist 1Mo 2,2 (eine).
  const std::vector<std::string> zeilen = ErgebnislisteZeilen(k.Z.Bibel, {"00000005", "00000000", "00000004"});
  EXPECT_EQ(zeilen, (std::vector<std::string>{"1Mo 3,1 (1) 00000005", "Vers 1 im Kapitel 3", "steht hier",
                                              "1Mo 1,1 (2) 00000000", "Vers 1 im Kapitel 1", "steht hier",
                                              "1Mo 2,2 (3) 00000004", "Vers 2 im Kapitel 2 steht hier Wort"}));
  EXPECT_EQ(EintraegeText(0), "0 Einträge");
  EXPECT_EQ(EintraegeText(1), "1 Eintrag");
  EXPECT_EQ(EintraegeText(2), "2 Einträge");
}

TEST(Ergebnisliste, SprungZurKopfzeileDarueber) {
  const std::vector<std::string> fund{"00000005", "00000000", "00000004", "00000011"};
  const std::vector<std::string> liste{
      "1Mo 3,1 (1) 00000005", "Vers 1", "zweite Zeile",
      "1Mo 1,1 (2) 00000000", "Vers 1",
      "1Mo 2,2 (3) 00000004", "(4) sagt der Text", "Text ohne Klammern",
      "00000011 2Mo 2,2 (4)",  // Kopfzeile einer eingelesenen Datei
      "Klammer (12) jenseits der Fundliste", "Klammer () leer", "(x) keine Zahl", "(-2) negativ"};
  const std::pair<int, int32_t> faelle[] = {
      {0, 5}, {2, 5}, {4, 0}, {5, 4}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}, {12, 11},
  };
  for (const auto& [index, vers] : faelle) {
    const Sprungziel z = ErgebnisSprungziel(liste, index, fund);
    EXPECT_TRUE(z.Gefunden) << index;
    EXPECT_EQ(z.Versindex, vers) << index;
  }
  // Von Fund zu Fund: dieselben Kopfzeilen, die auch der Sprung erkennt.
  const struct {
    int index, richtung, ziel;
  } nachbarn[] = {{-1, 1, 0}, {0, 1, 3},  {1, 1, 3},  {2, -1, 0}, {0, -1, 0}, {4, -1, 3},
                  {3, -1, 0}, {5, 1, 6},  {8, 1, 8},  {12, -1, 8}, {-1, -1, -1}};
  for (const auto& n : nachbarn)
    EXPECT_EQ(NachbarFund(liste, n.index, n.richtung, fund.size()), n.ziel) << n.index << " " << n.richtung;
  EXPECT_EQ(NachbarFund({}, -1, 1, 0), -1);
  // Numbers start at 1, so "(0)" points to no entry and the search goes on upwards. As "ohne" has
  // no brackets either, the jump fails with a message.
  Sprungziel z = ErgebnisSprungziel({"ohne", "Nummer (0)"}, 1, fund);
  EXPECT_FALSE(z.Gefunden);
  EXPECT_EQ(z.Meldung, "Subroutine SuchErgebSelectionChange\rNummer in der Versnummernliste wurde nicht gefunden.");
  for (int i : {-1, 0}) {
    z = ErgebnisSprungziel({}, i, fund);
    EXPECT_EQ(z.Meldung, "Subroutine SuchErgebSelectionChange\rAus einer leeren Ergebnisliste wurde eine Suche ausgelöst.");
  }
  EXPECT_EQ(KlammerNummer("a (12) b"), 12);
  EXPECT_EQ(KlammerNummer("a ()5) b"), -1);  // ")" wird erst ab dem zweiten Zeichen gesucht
  EXPECT_EQ(KlammerNummer("(7"), -1);
  // The number is too large for a 32-bit int. It has to be reported as -1 like a missing number,
  // not as a wrapped value that might hit an entry.
  EXPECT_EQ(KlammerNummer("(99999999999)"), -1);
}

// Hervorgehoben werden die Woerter aller Felder, die das Ergebnis gebaut haben: "ODER" und
// "UND" seit dem Leeren, nicht "NICHT"; ohne Schritte das aktuelle Wortfeld.
TEST(Historie, ErgebnisWortfeld) {
  Suchkorpus k;
  const std::vector<std::string> aktuell{"Wort"};
  EXPECT_EQ(ErgebnisWortfeld(k.Z, aktuell), aktuell);
  HistorieErweitern(k.Z, "ODER", {"Gott", "Herr"});
  HistorieErweitern(k.Z, "UND", {"Herr", "Vater"});
  // "Herr" occurs in both steps but is taken once, at its first position. The current field equals
  // that of the last step and adds nothing new.
  EXPECT_EQ(ErgebnisWortfeld(k.Z, {"Herr", "Vater"}), (std::vector<std::string>{"Gott", "Herr", "Vater"}));
  HistorieErweitern(k.Z, "NICHT", {"Sohn"});
  // Das "NICHT"-Feld, das noch dasteht, nicht; ein danach neu gebautes Feld dazu.
  EXPECT_EQ(ErgebnisWortfeld(k.Z, {"Sohn"}), (std::vector<std::string>{"Gott", "Herr", "Vater"}));
  EXPECT_EQ(ErgebnisWortfeld(k.Z, aktuell), (std::vector<std::string>{"Gott", "Herr", "Vater", "Wort"}));
  ErgebnisLoeschen(k.Z);
  EXPECT_EQ(ErgebnisWortfeld(k.Z, aktuell), aktuell);
  HistorieErweitern(k.Z, "NICHT", {"Sohn"});
  // A history with nothing but NICHT has no field that built the result, so the current field is
  // used alone, just as with an empty history.
  EXPECT_EQ(ErgebnisWortfeld(k.Z, aktuell), aktuell);
}

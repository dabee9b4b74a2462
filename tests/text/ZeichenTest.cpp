/*
 * Checks how UTF-8 text is taken apart into characters and words, mostly by tables of input and
 * expected result. The character tests judge single sequences by their first byte, step forwards
 * and backwards from a byte position, split whole texts and sort characters into kinds; the word
 * tests then show how these rules join up. Two scales must be kept apart: character positions
 * count bytes from 1, word positions count kept characters from 1. Malformed input also has two
 * treatments: stepping moves on by one byte, splitting skips the length that the first byte
 * declares.
 */
#include "text/Zeichen.h"

#include <gtest/gtest.h>

namespace {

// Both positions count bytes from 1 and include the ends: 'ä' in "aäb" is {2, 3}.
struct Erwartet {
  const char* text;
  int erstes;
  int letztes;
};

// EXPECT instead of ASSERT lets one run show all three differences. Failures are reported at the
// lines in here, so the looping caller sets a SCOPED_TRACE to name the case.
void ZeichenPruefen(const Zeichen& z, const Erwartet& e) {
  EXPECT_EQ(z.Text, e.text);
  EXPECT_EQ(z.ErstesByte, e.erstes);
  EXPECT_EQ(z.LetztesByte, e.letztes);
}

// Bytes count from 1, so 0 cannot be a real position and can stand for "no character".
const Erwartet kKeins{"", 0, 0};

}  // namespace

// The length is the number of leading one bits, with two exceptions: none gives 1 (ASCII), and
// exactly one gives 0, because a continuation byte starts nothing. 0xE0 is 1110 0000, hence 3.
// Lengths above the four bytes of standard UTF-8 are kept, up to 8 for 0xFF.
TEST(Zeichen, LaengeNachErstemByte) {
  // The byte is held as int so that a failure prints it as a hexadecimal number; a std::uint8_t
  // would be streamed as a character.
  const std::pair<int, int> faelle[] = {
      {0x00, 1}, {0x41, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 2}, {0xC3, 2}, {0xDF, 2},
      {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFD, 6},
      {0xFE, 7}, {0xFF, 8}};
  for (auto [byte, laenge] : faelle)
    EXPECT_EQ(ZeichenLaenge(static_cast<std::uint8_t>(byte)), laenge) << std::hex << byte;
}

// Only the sequence at the start of the text counts: the first byte declares a length, and the
// rest of that length must be there as continuation bytes. F8 declares 5, so F8 with three bytes
// 80 is one short.
TEST(Zeichen, Gueltig) {
  // The literal with C3 and A is written in two pieces because a hex escape takes in every hex
  // digit that follows, and A is one.
  const std::pair<std::string, bool> faelle[] = {
      {"a", true},
      {"ä", true},
      {"äx", true},                          // Rest eines Textes hinter der Folge stoert nicht
      {"€", true},
      {"\xF8\x80\x80\x80\x80", true},        // Laenge 5 gilt, wie sie ist
      {"\xFF\x80\x80\x80\x80\x80\x80\x80", true},
      {"", false},
      {"\x80", false},                       // Folgebyte allein
      {"\xC3", false},                       // abgeschnitten
      {"\xC3" "A", false},                   // kein Folgebyte
      {"\xE2\x82", false},
      {"\xF8\x80\x80\x80", false},
  };
  for (const auto& [folge, gueltig] : faelle) EXPECT_EQ(ZeichenGueltig(folge), gueltig) << folge;
}

// Both searches leave out the byte at p: the next character starts after it, the previous one
// before it. In "aäb" with p = 2, the first byte of 'ä', they give 'b' at 4 and 'a' at 1.
TEST(Zeichen, NaechstesUndVoriges) {
  struct Fall {
    std::string text;
    // Counts bytes from 1. 0 lies before the text, so the search ahead finds the first character;
    // a value past the end, such as 99, finds nothing ahead and the last character behind.
    int p;
    Erwartet naechstes;
    Erwartet voriges;
  };
  // A cut-off sequence is passed over backwards too: in "ab" E2 82 with p = 5, bytes 4 and 3 yield
  // no character, so the answer is 'b' at 2.
  const Fall faelle[] = {
      {"aäb", 0, {"a", 1, 1}, kKeins},
      {"aäb", 1, {"ä", 2, 3}, kKeins},
      {"aäb", 2, {"b", 4, 4}, {"a", 1, 1}},  // Position 3 ist ein Folgebyte
      {"aäb", 4, kKeins, {"ä", 2, 3}},
      {"aäb", 5, kKeins, {"b", 4, 4}},
      {"aäb", 99, kKeins, {"b", 4, 4}},
      {"", 0, kKeins, kKeins},
      {"", 2, kKeins, kKeins},
      {"\x80" "a", 0, {"a", 2, 2}, kKeins},
      {"a\xC3" "Xb", 1, {"X", 3, 3}, kKeins},    // fehlgeformt: weiter mit dem naechsten Byte
      {"a\xC3" "Xb", 5, kKeins, {"b", 4, 4}},
      {"a\xC3" "X", 4, kKeins, {"X", 3, 3}},
      {"ab\xE2\x82", 2, kKeins, {"a", 1, 1}},    // am Ende abgeschnitten: kein Zeichen
      {"ab\xE2\x82", 5, kKeins, {"b", 2, 2}},
      {"a\x80", 3, kKeins, {"a", 1, 1}},
  };
  for (const Fall& f : faelle) {
    // The position belongs in the trace because the same text occurs with several values of p.
    SCOPED_TRACE(f.text + " @" + std::to_string(f.p));
    ZeichenPruefen(NaechstesZeichen(f.text, f.p), f.naechstes);
    ZeichenPruefen(VorigesZeichen(f.text, f.p), f.voriges);
  }
}

TEST(Zeichen, ErstesUndLetztes) {
  ZeichenPruefen(ErstesZeichen("Größe"), {"G", 1, 1});
  // 'ö' takes bytes 3 and 4, 'ß' bytes 5 and 6, so 'e' is byte 7 although it is the fifth
  // character.
  ZeichenPruefen(LetztesZeichen("Größe"), {"e", 7, 7});
  ZeichenPruefen(LetztesZeichen("Fuß"), {"ß", 3, 4});
  ZeichenPruefen(ErstesZeichen(""), kKeins);
  ZeichenPruefen(LetztesZeichen(""), kKeins);
  ZeichenPruefen(ErstesZeichen("\xC3"), kKeins);
  ZeichenPruefen(LetztesZeichen("\xC3"), kKeins);
  EXPECT_FALSE(ErstesZeichen("\x80\x80").Vorhanden());
}

// A lone continuation byte is dropped by itself; any other malformed sequence goes with the full
// length its first byte declares, even if that swallows good letters. If the text ends before that
// length is reached, splitting stops there.
TEST(Zeichen, Zerlegen) {
  struct Teil {
    // Counts bytes from 1, as does the length: in "aÄ€" the '€' is at 4 with length 3.
    int position;
    int laenge;
    std::string text;
  };
  struct Fall {
    std::string text;
    std::vector<Teil> teile;
  };
  // In the last case FC at byte 2 declares 6, so bytes 2 to 7 go, 'a' to 'e' among them, and 'f'
  // follows at 8.
  const Fall faelle[] = {
      {"", {}},
      {"Ä", {{1, 2, "Ä"}}},
      {"aÄ€", {{1, 1, "a"}, {2, 2, "Ä"}, {4, 3, "€"}}},
      {"a\x80" "b", {{1, 1, "a"}, {3, 1, "b"}}},                 // Folgebyte allein verworfen
      {"a\xC3" "Xb", {{1, 1, "a"}, {4, 1, "b"}}},                // mit erklaerter Laenge verworfen
      {"\xE2\x82" "ab", {{4, 1, "b"}}},                          // 'a' gehoert zur Folge
      {"ab\xE2\x82", {{1, 1, "a"}, {2, 1, "b"}}},                // abgeschnitten: Ende
      {"a\xE2\x82 b", {{1, 1, "a"}, {5, 1, "b"}}},               // der Leerschritt faellt mit weg
      {"x\xF8\x80\x80\x80\x80y", {{1, 1, "x"}, {2, 5, "\xF8\x80\x80\x80\x80"}, {7, 1, "y"}}},
      {"x\xFF\x80\x80\x80\x80\x80\x80\x80", {{1, 1, "x"}, {2, 8, "\xFF\x80\x80\x80\x80\x80\x80\x80"}}},
      {"x\xFE\x80", {{1, 1, "x"}}},
      {"x\xFC" "abcdefy", {{1, 1, "x"}, {8, 1, "f"}, {9, 1, "y"}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto teile = ZeichenZerlegen(f.text);
    // Has to end the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(teile.size(), f.teile.size());
    EXPECT_EQ(ZeichenZahl(f.text), static_cast<int>(f.teile.size()));
    for (std::size_t i = 0; i < teile.size(); ++i) {
      EXPECT_EQ(teile[i].Position, f.teile[i].position) << i;
      EXPECT_EQ(teile[i].Laenge, f.teile[i].laenge) << i;
      EXPECT_EQ(teile[i].Text, f.teile[i].text) << i;
    }
  }
}

// Trimming has to look past dropped bytes: stopping at the raw byte 80 would leave the blank
// behind it in front of "ab". Blanks inside the text stay.
TEST(Zeichen, LeerzeichenKuerzen) {
  const std::pair<std::string, std::string> faelle[] = {
      {"  Licht ", "Licht"},
      {"a", "a"},
      {" a ", "a"},
      {"   ", ""},
      {"", ""},
      {" Licht und Welt  ", "Licht und Welt"},
      {"\tLicht\t", "\tLicht\t"},   // nur das Leerzeichen zaehlt
      {" \tx \t ", "\tx \t"},
      {" ä ", "ä"},
      {"\x80 ab \xC3", "ab"},       // verworfene Bytes an den Raendern fallen mit weg
  };
  for (const auto& [text, gekuerzt] : faelle) EXPECT_EQ(LeerzeichenKuerzen(text), gekuerzt) << '"' << text << '"';
}

TEST(Zeichen, Art) {
  struct Fall {
    std::string zeichen;
    bool satzende, klein, gross;
  };
  std::vector<Fall> faelle = {{"!", true, false, false}, {".", true, false, false},
                              {":", true, false, false}, {"?", true, false, false}};
  // Klein heisst: Buchstabe, aber nicht gross (auch Buchstaben ohne Gross-/Kleinschreibung).
  for (const char* k : {"a", "m", "z", "ä", "ö", "ü", "ß", "é", "ë", "æ", "ª", "µ", "λ", "ς", "ж", "א", "中"})
    faelle.push_back({k, false, true, false});
  // Gross: Lu und Lt (ǅ ist ein Titelbuchstabe).
  for (const char* g : {"A", "M", "Z", "Ä", "Ö", "Ü", "Æ", "ẞ", "Σ", "Ж", "ǅ"}) faelle.push_back({g, false, false, true});
  // A flag needs exactly one well-formed character, so the empty text and "ab" get none. C1 81 is
  // an overlong form whose payload bits give 0x41, 'A', and still must not count as a capital.
  for (const char* x : {" ", "\t", "0", "9", ",", ";", "-", "'", "\"", "@", "[", "`", "{", "×", "÷", "«", "\u00A0",
                        "’", "–", "€", "٣", "", "\xC3", "\xE4", "\xC1\x81", "äb", "ab"})
    faelle.push_back({x, false, false, false});
  for (const Fall& f : faelle) {
    const ZeichenMerkmale m = ZeichenArt(f.zeichen);
    EXPECT_EQ(m.Satzende, f.satzende) << f.zeichen;
    EXPECT_EQ(m.Klein, f.klein) << f.zeichen;
    EXPECT_EQ(m.Gross, f.gross) << f.zeichen;
    EXPECT_FALSE(m.Marke) << f.zeichen;
  }
  // Kombinationszeichen (Kategorie M) sind keine Buchstaben.
  for (const char* m : {"\u0301", "\u05BC", "\u0903"}) {
    EXPECT_TRUE(ZeichenArt(m).Marke) << m;
    // Not being a letter is what keeps a mark from starting a word; the word tests below let it
    // only extend one.
    EXPECT_FALSE(ZeichenArt(m).Buchstabe()) << m;
  }
}

namespace {

struct Wort {
  std::string wort;
  // Both count kept characters, not bytes: "Öl" in "Ärger über Öl" starts at 12, though its first
  // byte is the 14th.
  int anfang, laenge;
  // The two flags are independent: "und" at the start of a text opens a sentence without a
  // capital.
  bool gross, satzanfang;
};

void WoerterPruefen(const std::string& text, const std::vector<Wort>& erwartet) {
  SCOPED_TRACE(text);
  const auto woerter = WoerterZerlegen(text);
  // ASSERT leaves only this helper, so later calls in the same test still run.
  ASSERT_EQ(woerter.size(), erwartet.size());
  EXPECT_EQ(WoerterZahl(text), static_cast<int>(erwartet.size()));
  for (std::size_t i = 0; i < woerter.size(); ++i) {
    SCOPED_TRACE(erwartet[i].wort);
    EXPECT_EQ(woerter[i].Wort, erwartet[i].wort);
    EXPECT_EQ(woerter[i].Anfang, erwartet[i].anfang);
    EXPECT_EQ(woerter[i].Laenge, erwartet[i].laenge);
    EXPECT_EQ(woerter[i].Gross, erwartet[i].gross);
    EXPECT_EQ(woerter[i].Satzanfang, erwartet[i].satzanfang);
  }
}

}  // namespace

// Digits and the comma form no word but take up positions, so "Im" starts at 5. They do not use up
// the start of the sentence either.
TEST(Woerter, VersMitNummer) {
  WoerterPruefen("1,1 Im Anfang schuf Gott die Himmel und die Erde.",
                 {{"Im", 5, 2, true, true},
                  {"Anfang", 8, 6, true, false},
                  {"schuf", 15, 5, false, false},
                  {"Gott", 21, 4, true, false},
                  {"die", 26, 3, false, false},
                  {"Himmel", 30, 6, true, false},
                  {"und", 37, 3, false, false},
                  {"die", 41, 3, false, false},
                  {"Erde", 45, 4, true, false}});
}

// The start of the text counts as the start of a sentence, and a colon ends one just as a full
// stop does.
TEST(Woerter, Satzanfaenge) {
  WoerterPruefen("und er sprach: Es werde Licht!",
                 {{"und", 1, 3, false, true},
                  {"er", 5, 2, false, false},
                  {"sprach", 8, 6, false, false},
                  {"Es", 16, 2, true, true},
                  {"werde", 19, 5, false, false},
                  {"Licht", 25, 5, true, false}});
  // Das Satzende wirkt ueber Ziffern und Zeichen hinweg bis zum naechsten Wort.
  WoerterPruefen("Amen. 3 „Wer?“ ja",
                 {{"Amen", 1, 4, true, true}, {"Wer", 10, 3, true, true}, {"ja", 16, 2, false, true}});
}

TEST(Woerter, Wortgrenzen) {
  WoerterPruefen("Jesu-Christi", {{"Jesu", 1, 4, true, true}, {"Christi", 6, 7, true, false}});
  // Jeder Buchstabe jeder Sprache gehoert zum Wort.
  WoerterPruefen("Noë", {{"Noë", 1, 3, true, true}});
  WoerterPruefen("Manaën", {{"Manaën", 1, 6, true, true}});
  WoerterPruefen("Cæsar and Judæa", {{"Cæsar", 1, 5, true, true}, {"and", 7, 3, false, false},
                                     {"Judæa", 11, 5, true, false}});
  WoerterPruefen("Großvater", {{"Großvater", 1, 9, true, true}});
  WoerterPruefen("Ärger über Öl", {{"Ärger", 1, 5, true, true}, {"über", 7, 4, false, false},
                                   {"Öl", 12, 2, true, false}});
  WoerterPruefen("éa ẞb", {{"éa", 1, 2, false, true}, {"ẞb", 4, 2, true, false}});
  WoerterPruefen("ὁ λόγος, ΛΟΓΟΣ.", {{"ὁ", 1, 1, false, true}, {"λόγος", 3, 5, false, false},
                                     {"ΛΟΓΟΣ", 10, 5, true, false}});
  WoerterPruefen("ǅemal", {{"ǅemal", 1, 5, true, true}});  // Titelbuchstabe: gross
  // A digit separates words but ends no sentence, so "b" is a word of its own without the sentence
  // flag.
  WoerterPruefen("a1b", {{"a", 1, 1, false, true}, {"b", 3, 1, false, false}});
  // Trennzeichen ausserhalb von ASCII: ×, Apostroph, Gedankenstrich, geschuetztes Leerzeichen.
  WoerterPruefen("2×3 don’t a–b c\u00A0d", {{"don", 5, 3, false, true}, {"t", 9, 1, false, false},
                                            {"a", 11, 1, false, false}, {"b", 13, 1, false, false},
                                            {"c", 15, 1, false, false}, {"d", 17, 1, false, false}});
  // Ein Kombinationszeichen hinter einem Buchstaben gehoert zum Wort (auch mehrere), eines nach
  // einem Trennzeichen beginnt keins.
  WoerterPruefen("Mane\u0301 \u0301x", {{"Mane\u0301", 1, 5, true, true}, {"x", 8, 1, false, false}});
  // Vowel points count as characters: the first word has 6 letters and 5 marks, length 11, so the
  // second starts at 13 after the blank.
  WoerterPruefen("בְּרֵאשִׁית בָּרָא", {{"בְּרֵאשִׁית", 1, 11, false, true}, {"בָּרָא", 13, 6, false, false}});
  WoerterPruefen("", {});
  WoerterPruefen(" 12, 3: ", {});
}

// Words are built from the kept characters, so dropped bytes neither separate nor count: the seven
// bytes of the second case give "Licht" with length 5.
TEST(Woerter, VerworfeneBytesTrennenNicht) {
  WoerterPruefen("Li\x80" "cht", {{"Licht", 1, 5, true, true}});
  WoerterPruefen("Li\xC3" "Xcht", {{"Licht", 1, 5, true, true}});  // 'X' faellt mit weg
  WoerterPruefen("ab\xE2\x82 cd", {{"abcd", 1, 4, false, true}});    // der Leerschritt auch
  WoerterPruefen("ab\xE2\x82", {{"ab", 1, 2, false, true}});
  // F8 declares 5 bytes and only 3 are left, so splitting ends before "cd".
  WoerterPruefen("ab \xF8" "cd", {{"ab", 1, 2, false, true}});  // abgeschnitten: Ende, trotz "cd"
}

// The result is the character position of the first whole word that matches exactly, or 0. "die"
// occurs at 26 and 41 and gives 26; "Sohn" is not found in "Sohnes", nor a phrase of two words.
TEST(Woerter, Position) {
  const std::string genesis = "1,1 Im Anfang schuf Gott die Himmel und die Erde.";
  struct Fall {
    std::string wort, text;
    int anfang;
  };
  const Fall faelle[] = {
      {"die", genesis, 26},
      {"Erde", genesis, 45},
      {"Licht", "Es werde Licht", 10},
      {"Sohn", "Sohnes", 0},
      {"eingeborenen Sohn", "den eingeborenen Sohn gab", 0},
      {"licht", "Licht", 0},
      {"", "Licht", 0},
      {"Licht", "Li\x80" "cht", 1},
      {"Öl", "Öl und Ölberg", 1},
  };
  for (const Fall& f : faelle) EXPECT_EQ(WortPosition(f.wort, f.text), f.anfang) << f.wort << " in " << f.text;
}

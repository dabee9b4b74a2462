#include "text/Kodierung.h"
#include "text/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Die veroeffentlichte Zuordnung von Windows-1252, unabhaengig von der Tabelle im Programm
// aufgeschrieben; leer: unbelegtes Byte.
const char* const kBereich80[32] = {
    "€", "",  "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "",  "Ž", "",
    "",  "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "",  "ž", "Ÿ"};

// UTF-8 des Zeichens, fuer das das Byte in Windows-1252 steht; leer fuer unbelegte Bytes.
std::string Veroeffentlicht(int byte) {
  if (byte < 0x80) return std::string(1, static_cast<char>(byte));
  if (byte < 0xA0) return kBereich80[byte - 0x80];
  return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

}  // namespace

TEST(Kodierung, JedesDefinierteZeichenHinUndZurueck) {
  std::string utf8, ansi;
  int definiert = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string zeichen = Veroeffentlicht(byte);
    if (zeichen.empty()) continue;
    ++definiert;
    const std::string einzeln(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8NachAnsi(zeichen), einzeln) << byte;
    EXPECT_EQ(AnsiNachUtf8(einzeln), zeichen) << byte;
    utf8 += zeichen;
    ansi += einzeln;
  }
  EXPECT_EQ(definiert, 251);
  EXPECT_EQ(Utf8NachAnsi(utf8), ansi);
  EXPECT_EQ(AnsiNachUtf8(Utf8NachAnsi(utf8)), utf8);
}

TEST(Kodierung, UnbelegteBytesBleibenErhalten) {
  for (int byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    const std::string einzeln(1, static_cast<char>(byte));
    const std::string codepunkt = {static_cast<char>(0xC2), static_cast<char>(byte)};
    EXPECT_EQ(AnsiNachUtf8(einzeln), codepunkt);
    EXPECT_EQ(Utf8NachAnsi(codepunkt), einzeln);
  }
  std::string alle;
  for (int byte = 0; byte < 256; ++byte) alle += static_cast<char>(byte);
  EXPECT_EQ(Utf8NachAnsi(AnsiNachUtf8(alle)), alle);
}

TEST(Kodierung, NichtDarstellbarUndFehlgeformt) {
  const std::pair<std::string, std::string> faelle[] = {
      {"", ""},
      {"Łódź", "?\xF3" "d?"},      // keine Ersatzbuchstaben
      {"λόγος", "?????"},
      {"a😀b", "a?b"},
      {"\xC2\x80", "?"},           // U+0080 ist nicht das Byte 0x80
      {"a\x80" "b", "a?b"},        // Folgebyte allein
      {"a\xC3" "Xb", "a?Xb"},      // das folgende Zeichen bleibt
      {"a\xE2\x82", "a?"},         // abgeschnitten
      {"\xF8\x80\x80\x80\x80!", "?!"},
      {"\xFF", "?"},
      {"\xC0\xAF", "?"},           // ueberlange Form von "/"
      {"\xED\xA0\x80", "?"},       // Ersatzzeichen-Hälfte
      {"\xF4\x90\x80\x80", "?"},   // jenseits von U+10FFFF
  };
  for (const auto& [utf8, ansi] : faelle) EXPECT_EQ(Utf8NachAnsi(utf8), ansi) << utf8;
}

TEST(Kodierung, Html) {
  const std::pair<std::string, std::string> faelle[] = {
      {"Größe", "Gr&ouml;&szlig;e"},
      {"Café", "Caf&#233;"},
      {"a < b", "a < b"},
      {"\"Tom & Jerry\" <b>", "\"Tom & Jerry\" <b>"},
      {"ÄÖÜäöüß", "&Auml;&Ouml;&Uuml;&auml;&ouml;&uuml;&szlig;"},
      {"€ 5", "&#128; 5"},
      {"„Noë…“", "&#132;No&#235;&#133;&#147;"},
      {"Ωmega", "?mega"},
      {"a\x80" "b\xC3", "ab"},     // fehlgeformte Bytes fallen weg
      {"", ""},
  };
  for (const auto& [utf8, html] : faelle) EXPECT_EQ(Utf8NachHtml(utf8), html) << utf8;
}

TEST(Kodierung, KleinSchreibenFaltetJedenBuchstaben) {
  // Einfache Faltung: ein Zeichen zu einem Zeichen, auch wenn sich die Bytelaenge aendert
  // (ẞ zu ß, K als Kelvinzeichen zu k); ß bleibt ß, Fehlgeformtes bleibt stehen.
  const std::pair<std::string, std::string> faelle[] = {
      {"ÄRGER", "ärger"},    {"Gott", "gott"},   {"AZ@[`az", "az@[`az"}, {"", ""},
      {"ÖL\x80X", "öl\x80x"}, {"ÜBEL", "übel"},   {"ΛΟΓΟΣ", "λογοσ"},     {"λόγος", "λόγοσ"},
      {"ß", "ß"},            {"GROẞ", "groß"},   {"\u212A", "k"},        {"ǅ", "ǆ"},
      {"ÆÐÞ×÷", "æðþ×÷"},    {"µ", "μ"},         {"\xC1\x81", "\xC1\x81"}, {"Ж€😀", "ж€😀"}};
  for (const auto& [text, klein] : faelle) EXPECT_EQ(KleinSchreiben(text), klein) << text;
  EXPECT_EQ(KleinSchreiben("Ärger"), KleinSchreiben("ärger"));
  EXPECT_EQ(KleinSchreiben("λογος"), KleinSchreiben("ΛΟΓΟΣ"));
}

TEST(Kodierung, GefaltetMitStellenImOriginal) {
  // Jedes Byte des gefalteten Textes zeigt auf den Anfang seines Zeichens im Original.
  std::vector<std::uint32_t> stellen;
  EXPECT_EQ(TextFalten("aẞ\u212A", stellen), "aßk");  // 1 + 3 + 3 Bytes werden 1 + 2 + 1
  EXPECT_EQ(stellen, (std::vector<std::uint32_t>{0, 1, 1, 4, 7}));
  EXPECT_EQ(TextFalten("", stellen), "");
  EXPECT_EQ(stellen, (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(TextFalten("Ä\x80", stellen), "ä\x80");
  EXPECT_EQ(stellen, (std::vector<std::uint32_t>{0, 0, 2, 3}));
}

TEST(Kodierung, FaltungAusserhalbAscii) {
  for (const char* bleibt : {"", "Gott", "über öl? nein: GOTT", "ß«»’“–\u00A0", "λόγοσ", "\x80\xC3"})
    EXPECT_FALSE(FaltungAusserhalbAscii(bleibt)) << bleibt;
  for (const char* faltet : {"Öl", "ΛΟΓΟΣ", "λόγος", "ẞ", "\u212A", "µ", "xÆ"}) EXPECT_TRUE(FaltungAusserhalbAscii(faltet)) << faltet;
}

namespace {

// Ein UTF-8-Text, einmal als Windows-1252 gelesen und wieder als UTF-8 geschrieben; die fuenf
// unbelegten Bytes als Steuerzeichen gleicher Nummer.
std::string DoppeltKodiert(const std::string& utf8) {
  std::string aus;
  for (unsigned char b : utf8) {
    const std::string z = Veroeffentlicht(b);
    aus += z.empty() ? std::string{static_cast<char>(0xC2), static_cast<char>(b)} : z;
  }
  return aus;
}

}  // namespace

TEST(Kodierung, DoppelteKodierungAufheben) {
  EXPECT_EQ(DoppeltKodiert("אהב"), "\xC3\x97\xC2\x90\xC3\x97\xE2\x80\x9D\xC3\x97\xE2\x80\x98");  // ××”×‘
  // Wiederhergestellt: Hebraeisch mit allen fuenf unbelegten Bytes (ׁ D7 81, ם D7 9D, ֍ D6 8D,
  // ֏ D6 8F, א D7 90), Griechisch, Umlaute, ein ganzer Eintrag mit Marken.
  for (const char* urtext : {"אהב", "שׁלום", "\u058D\u058F", "ἀγάπη", "Grüße", "<orth>בּקע</orth> 'âhab",
                             "a ‛b’ “c” – €"})
    EXPECT_EQ(DoppelteKodierungAufheben(DoppeltKodiert(urtext)), urtext) << urtext;
  // Unveraendert: richtig kodierter Text, reines ASCII, Zeichen ausserhalb von Windows-1252,
  // Bytes, die kein UTF-8 ergeben, und Fehlgeformtes.
  for (const char* bleibt : {"", "agape", "אהב", "'âhab", "agápē", "Ã", "5 €", "×× ✓", "\xFF", "Ã\xC2"})
    EXPECT_EQ(DoppelteKodierungAufheben(bleibt), bleibt) << bleibt;
}

TEST(Kodierung, FaltungsVerdachtUebersiehtKeineFaltung) {
  // Zufaellige Puffer aus heiklen Bytes: faltet sich ein Stueck darin (FaltungAusserhalbAscii), liegt
  // in ihm eine verdaechtige Stelle; der sichere Fall (nur ASCII und Kleines) hat keine.
  const std::string teile[] = {"a", "Z", " ", "\r\n", "ä", "Ä", "ß", "ẞ", "µ", "«", "’", "–", "\u2126", "\u212A",
                               "Σ", "ς", "\xC3", "\xC2", "\xE2", "\x80", "\xB5", "\x9F", "\xFF"};
  std::uint32_t zufall = 12345;
  auto naechste = [&] { return zufall = zufall * 1103515245u + 12345u, zufall >> 8; };
  for (int runde = 0; runde < 3000; ++runde) {
    std::string puffer;
    for (int i = 0, n = static_cast<int>(naechste() % 40); i < n; ++i) puffer += teile[naechste() % std::size(teile)];
    std::vector<std::size_t> verdacht;
    for (std::size_t p = FaltungsVerdacht(puffer.data(), 0, puffer.size()); p < puffer.size();
         p = FaltungsVerdacht(puffer.data(), p + 1, puffer.size()))
      verdacht.push_back(p);
    for (std::size_t a = 0; a <= puffer.size(); ++a)
      for (std::size_t e = a; e <= puffer.size(); ++e) {
        if (!FaltungAusserhalbAscii(std::string_view(puffer).substr(a, e - a))) continue;
        const auto it = std::lower_bound(verdacht.begin(), verdacht.end(), a);
        ASSERT_TRUE(it != verdacht.end() && *it < e) << "Stueck " << a << ".." << e << " von '" << puffer << "'";
      }
  }
  const std::string ruhig = "über öl? nein: GOTT ß«»’“– und noch mehr Text, damit sechzehn Bytes auf einmal laufen";
  EXPECT_EQ(FaltungsVerdacht(ruhig.data(), 0, ruhig.size()), ruhig.size());
}

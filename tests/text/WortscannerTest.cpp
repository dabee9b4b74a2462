#include "text/Wortgrenzen.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>

// Zaehlt Speicheranforderungen, damit der Test sieht, dass der Scanner ohne auskommt.
namespace {
std::size_t gAnforderungen = 0;
}
void* operator new(std::size_t n) {
  ++gAnforderungen;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Der Text liegt in einem Puffer genau seiner Laenge (ohne abschliessende Null), damit ein
// Lesen hinter dem Ende unter ASan/valgrind auffaellt.
class GenauerPuffer {
 public:
  explicit GenauerPuffer(const std::string& text)
      : daten_(new char[text.size() ? text.size() : 1]), laenge_(text.size()) {
    text.copy(daten_.get(), laenge_);
  }
  std::string_view Sicht() const { return {daten_.get(), laenge_}; }

 private:
  std::unique_ptr<char[]> daten_;
  std::size_t laenge_;
};

void Vergleichen(const std::string& text) {
  const GenauerPuffer puffer(text);
  const std::string_view sicht = puffer.Sicht();
  const std::vector<WortZerlegung> erwartet = WoerterZerlegen(sicht);
  Wortscanner scanner(sicht);
  std::size_t k = 0;
  for (WortFund w; scanner.Naechstes(w); ++k) {
    ASSERT_LT(k, erwartet.size()) << "zu viele Woerter in " << testing::PrintToString(text);
    const WortZerlegung& e = erwartet[k];
    const std::string stelle = testing::PrintToString(text) + " Wort " + std::to_string(k + 1);
    ASSERT_EQ(std::string(w.Wort), e.Wort) << stelle;
    ASSERT_EQ(w.Gross, e.Gross) << stelle;
    ASSERT_EQ(w.Satzanfang, e.Satzanfang) << stelle;
    ASSERT_EQ(w.Anfang, e.Anfang) << stelle;
    ASSERT_EQ(w.Laenge, e.Laenge) << stelle;
    ASSERT_GE(w.ErstesByte, 1) << stelle;
    ASSERT_LE(static_cast<std::size_t>(w.LetztesByte), sicht.size()) << stelle;
    const std::string_view roh = sicht.substr(w.ErstesByte - 1, w.LetztesByte - w.ErstesByte + 1);
    if (w.Wort.data() >= sicht.data() && w.Wort.data() < sicht.data() + sicht.size())
      ASSERT_EQ(w.Wort, roh) << stelle;
    else
      ASSERT_GT(roh.size(), w.Wort.size()) << stelle;  // nur mit verworfenen Bytes im Puffer
  }
  ASSERT_EQ(k, erwartet.size()) << "zu wenige Woerter in " << testing::PrintToString(text);
  ASSERT_EQ(static_cast<std::size_t>(WoerterZahl(sicht)), erwartet.size()) << testing::PrintToString(text);
  // Die Bloecke der Wortliste (schneller Weg oder Scanner) sehen dieselben Woerter.
  std::vector<std::uint32_t> puffer16;
  std::size_t j = 0;
  WoerterDurchgehen(sicht, puffer16, [&](std::string_view wort, std::uint32_t, std::uint32_t) {
    ASSERT_LT(j, erwartet.size()) << testing::PrintToString(text);
    EXPECT_EQ(std::string(wort), erwartet[j++].Wort) << testing::PrintToString(text);
  });
  ASSERT_EQ(j, erwartet.size()) << testing::PrintToString(text);
  WortFund w;
  EXPECT_FALSE(scanner.Naechstes(w));  // bleibt am Ende
}

// Bausteine: alle Umlaute, ß, Buchstaben ausserhalb des Alphabets, Ziffern, jedes
// ASCII-Satzzeichen, Leerraum und fehlgeformte oder abgeschnittene Folgen.
std::vector<std::string> Bausteine() {
  std::vector<std::string> b = {"a", "z", "A", "Z", "ä", "ö", "ü", "ß", "Ä", "Ö", "Ü", "é", "ë", "ẞ",
                                "æ", "×", "÷", "ª", "µ", "«", "\u00A0", "’", "–", "λ", "Σ", "ς", "ǅ", "א",
                                "\u05BC", "\u0301", "𝔄", "\xC1\x81", "\xE0\x80\x80",
                                "€", "😀", " ", "\t", "\n", "\r", std::string(1, '\0'),
                                // lange ASCII-Stuecke, damit Wortgrenzen auf alle Stellen eines Blocks fallen
                                "abcdefghijklmnopq", "Im Anfang schuf Gott", "1,1 ", "x.y-z"};
  for (char c = '0'; c <= '9'; ++c) b.emplace_back(1, c);
  for (int c = 0x21; c < 0x7F; ++c)
    if (!std::isalnum(c)) b.emplace_back(1, static_cast<char>(c));
  for (const char* f : {"\x80", "\xBF", "\xC3", "\xC2", "\xE2\x82", "\xF0\x9F\x98", "\xC0\xAF",
                        "\xF8", "\xF8\x80\x80\x80\x80", "\xFC", "\xFC\x80\x80\x80\x80\x80", "\xFE",
                        "\xFE\x80\x80\x80\x80\x80\x80", "\xFF", "\xFF\x80\x80\x80\x80\x80\x80\x80"})
    b.emplace_back(f);
  return b;
}

}  // namespace

TEST(Wortscanner, StimmtMitWoerterZerlegenUeberein) {
  const std::vector<std::string> bausteine = Bausteine();
  Vergleichen("");
  // Jeder Baustein allein, zwischen Buchstaben und am Ende eines Wortes.
  for (const std::string& b : bausteine) {
    Vergleichen(b);
    Vergleichen("ab" + b + "cd");
    Vergleichen("Ab" + b);
    Vergleichen(b + "Äb. " + b + "x");
  }
  // Alle Paare.
  for (const std::string& x : bausteine)
    for (const std::string& y : bausteine) Vergleichen("w" + x + y + "ö");
  // Zufaellige Folgen von Bausteinen und reiner Bytesalat, reproduzierbar.
  std::mt19937 zufall(20240601);
  for (int runde = 0; runde < 20000; ++runde) {
    std::string text;
    const int teile = static_cast<int>(zufall() % 30);
    for (int i = 0; i < teile; ++i) text += bausteine[zufall() % bausteine.size()];
    Vergleichen(text);
    std::string salat(zufall() % 40, '\0');
    for (char& c : salat) {
      const unsigned r = zufall();
      // Meist Bytes ab 0x80 oder Buchstaben, damit Folgen und Woerter oft aufeinandertreffen.
      c = static_cast<char>(r % 3 == 0 ? 'a' + r / 3 % 26 : r % 3 == 1 ? 0x80 + r / 3 % 128 : r / 3 % 256);
    }
    Vergleichen(salat);
  }
}

TEST(Wortscanner, KommtOhneSpeicherAus) {
  const std::string text = "1,1 Im Anfang schuf Gott die Himmel und die Erde. Größer, Öl! Noë";
  Wortscanner scanner(text);
  const std::size_t vorher = gAnforderungen;
  int woerter = 0;
  for (WortFund w; scanner.Naechstes(w);) ++woerter;
  EXPECT_EQ(gAnforderungen, vorher);
  EXPECT_EQ(woerter, 12);
}

TEST(Wortscanner, WortUeberVerworfeneBytesImPuffer) {
  const std::string text = "Li\x80" "cht und Fin\xC3" "Xster" "nis";
  Wortscanner scanner(text);
  WortFund w;
  ASSERT_TRUE(scanner.Naechstes(w));
  EXPECT_EQ(w.Wort, "Licht");
  EXPECT_EQ(w.ErstesByte, 1);
  EXPECT_EQ(w.LetztesByte, 6);
  ASSERT_TRUE(scanner.Naechstes(w));
  EXPECT_EQ(w.Wort, "und");
  EXPECT_EQ(w.Wort.data(), text.data() + 7);  // zusammenhaengend: Sicht in den Text
  ASSERT_TRUE(scanner.Naechstes(w));
  EXPECT_EQ(w.Wort, "Finsternis");
  EXPECT_FALSE(scanner.Naechstes(w));
}

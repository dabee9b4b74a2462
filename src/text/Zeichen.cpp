/*
 * Splits UTF-8 text into characters and words. ZeichenDurchlaufen hops by declared sequence
 * lengths and drives splitting, counting and WoerterZerlegen, while NaechstesSuchen and
 * VorigesSuchen try byte after byte for single lookups and trimming. Sequence lengths come from
 * the high half of a kTabelle entry, the class bits of single bytes from its low half. Inside,
 * indices count from 0, in results from 1. WoerterZahl, WortPosition and EinWort rely on
 * BuchstabenBloecke or Wortscanner instead.
 */
#include "text/Zeichen.h"

#include "text/Buchstabenbloecke.h"
#include "text/Wortscanner.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed; as table indices they would
// otherwise reach in front of the table.
std::uint8_t Byte(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

// Ruft f(index, laenge) fuer jedes Zeichen auf, das ZeichenZerlegen aufnimmt (index ab 0).
template <class F>
void ZeichenDurchlaufen(std::string_view text, F&& f) {
  const std::size_t n = text.size();
  for (std::size_t p = 0; p < n;) {
    const auto laenge = static_cast<std::size_t>(ZeichenLaenge(Byte(text, p)));
    // A sequence cut off at the end stops the walk: of the bytes 61 C3 only the 61 is reported.
    if (laenge > n - p) return;
    if (laenge == 0) {
      ++p;
      continue;
    }
    if (ZeichenGueltig(text.substr(p))) f(p, laenge);
    // Malformed sequences are skipped by their declared length too: of E2 41 42 nothing is
    // reported, whereas NaechstesSuchen finds the 41.
    p += laenge;
  }
}

Zeichen ZeichenBei(std::string_view text, std::size_t index, std::size_t laenge) {
  Zeichen z;
  z.Text.assign(text.substr(index, laenge));
  z.ErstesByte = static_cast<int>(index) + 1;
  z.LetztesByte = static_cast<int>(index + laenge);
  return z;
}

// Wie NaechstesZeichen, aber nur die Position (0-basiert) und Laenge; false: keins.
bool NaechstesSuchen(std::string_view text, int p, std::size_t& index, std::size_t& laenge) {
  const std::size_t n = text.size();
  // p counts from 1 and names the last byte already passed, so the same number is the 0-based
  // index of the next one.
  for (std::size_t i = p < 0 ? 0 : static_cast<std::size_t>(p); i < n; ++i) {
    laenge = static_cast<std::size_t>(ZeichenLaenge(Byte(text, i)));
    if (laenge != 0 && ZeichenGueltig(text.substr(i))) {
      index = i;
      return true;
    }
  }
  return false;
}

bool VorigesSuchen(std::string_view text, int p, std::size_t& index, std::size_t& laenge) {
  if (p < 2 || text.empty()) return false;
  const std::size_t n = text.size();
  // i is the 1-based start being tried, at first the byte before p, or the last byte if p lies
  // behind the text. Only the start has to lie before p.
  std::size_t i = static_cast<std::size_t>(p) > n ? n : static_cast<std::size_t>(p) - 1;
  for (; i >= 1; --i) {
    laenge = static_cast<std::size_t>(ZeichenLaenge(Byte(text, i - 1)));
    if (laenge != 0 && ZeichenGueltig(text.substr(i - 1))) {
      index = i - 1;
      return true;
    }
  }
  return false;
}

}  // namespace

int ZeichenLaenge(std::uint8_t byte) { return wortscanner_intern::kTabelle.art[byte] >> 4; }

bool ZeichenGueltig(std::string_view folge) {
  if (folge.empty()) return false;
  const auto laenge = static_cast<std::size_t>(ZeichenLaenge(Byte(folge, 0)));
  if (laenge == 0 || laenge > folge.size()) return false;
  for (std::size_t i = 1; i < laenge; ++i)
    if ((Byte(folge, i) & 0xC0) != 0x80) return false;
  return true;
}

Zeichen NaechstesZeichen(std::string_view text, int p) {
  std::size_t index = 0, laenge = 0;
  if (!NaechstesSuchen(text, p, index, laenge)) return {};
  return ZeichenBei(text, index, laenge);
}

Zeichen VorigesZeichen(std::string_view text, int p) {
  std::size_t index = 0, laenge = 0;
  if (!VorigesSuchen(text, p, index, laenge)) return {};
  return ZeichenBei(text, index, laenge);
}

Zeichen ErstesZeichen(std::string_view text) { return NaechstesZeichen(text, 0); }

Zeichen LetztesZeichen(std::string_view text) {
  return VorigesZeichen(text, static_cast<int>(text.size()) + 1);
}

std::vector<ZeichenTeil> ZeichenZerlegen(std::string_view text) {
  std::vector<ZeichenTeil> teile;
  ZeichenDurchlaufen(text, [&](std::size_t index, std::size_t laenge) {
    teile.push_back({static_cast<int>(index) + 1, static_cast<int>(laenge),
                     std::string(text.substr(index, laenge))});
  });
  return teile;
}

int ZeichenZahl(std::string_view text) {
  int zahl = 0;
  ZeichenDurchlaufen(text, [&](std::size_t, std::size_t) { ++zahl; });
  return zahl;
}

std::string LeerzeichenKuerzen(std::string_view text) { return std::string(LeerzeichenKuerzenSicht(text)); }

// Malformed bytes in front of the first and behind the last well-formed character go as well. For
// two spaces, ab and one space, rest begins at index 2; the second loop drops the space and stops
// at index 1 of rest, so 1 + 1 bytes remain.
std::string_view LeerzeichenKuerzenSicht(std::string_view text) {
  std::size_t index = 0, laenge = 0;
  int p = 0;
  // Erstes Zeichen, das kein Leerzeichen ist.
  for (;;) {
    if (!NaechstesSuchen(text, p, index, laenge)) return {};
    if (laenge != 1 || text[index] != ' ') break;
    p = static_cast<int>(index + laenge);
  }
  const std::string_view rest = text.substr(index);
  // Letztes Zeichen, das kein Leerzeichen ist; es gibt eins, das erste gefundene.
  p = static_cast<int>(rest.size()) + 1;
  for (;;) {
    if (!VorigesSuchen(rest, p, index, laenge)) return {};
    if (laenge != 1 || rest[index] != ' ') break;
    p = static_cast<int>(index) + 1;
  }
  return rest.substr(0, index + laenge);
}

ZeichenMerkmale ZeichenArt(std::string_view zeichen) {
  ZeichenMerkmale m;
  if (zeichen.size() == 1) {
    const std::uint8_t klasse = wortscanner_intern::kTabelle.art[Byte(zeichen, 0)] & 0x0F;
    m.Satzende = (klasse & wortscanner_intern::Satzende) != 0;
    m.Klein = (klasse & wortscanner_intern::Klein) != 0;
    m.Gross = (klasse & wortscanner_intern::Gross) != 0;
    return m;
  }
  // Anything but exactly one character leaves all features false.
  if (!ZeichenGueltig(zeichen) || static_cast<std::size_t>(ZeichenLaenge(Byte(zeichen, 0))) != zeichen.size()) return m;
  const std::uint8_t klasse =
      wortscanner_intern::FolgenKlasse(reinterpret_cast<const std::uint8_t*>(zeichen.data()), zeichen.size());
  m.Klein = (klasse & wortscanner_intern::Klein) != 0;
  m.Gross = (klasse & wortscanner_intern::Gross) != 0;
  m.Marke = (klasse & wortscanner_intern::Marke) != 0;
  return m;
}

// Anfang counts the characters that ZeichenDurchlaufen reports: "Er ging. Sie" gives Er at 1, ging
// at 4 and Sie at 10, the first and last with Satzanfang. Skipped malformed bytes do not end a
// word, so the letters around them join in one Wort.
std::vector<WortZerlegung> WoerterZerlegen(std::string_view text) {
  std::vector<WortZerlegung> woerter;
  bool imWort = false;
  bool satzanfang = true;
  int zeichenIndex = 0;
  ZeichenDurchlaufen(text, [&](std::size_t index, std::size_t laenge) {
    ++zeichenIndex;
    const std::string_view c = text.substr(index, laenge);
    const ZeichenMerkmale art = ZeichenArt(c);
    if (art.Marke && imWort) {
      woerter.back().Wort.append(c);
      ++woerter.back().Laenge;
    } else if (!art.Buchstabe()) {
      imWort = false;
      if (art.Satzende) satzanfang = true;
    } else if (imWort) {
      woerter.back().Wort.append(c);
      ++woerter.back().Laenge;
    } else {
      woerter.push_back({zeichenIndex, 1, std::string(c), art.Gross, satzanfang});
      satzanfang = false;
      imWort = true;
    }
  });
  return woerter;
}

namespace {
int WoerterZahlScanner(std::string_view text) {
  Wortscanner scanner(text);
  int zahl = 0;
  for (WortFund w; scanner.Naechstes(w);) ++zahl;
  return zahl;
}
}  // namespace

// Zahl der gesetzten Bits in 16 Bit, ohne Befehl popcnt (nicht jede x86-64-CPU hat ihn).
static int Einsen16(unsigned x) {
  // Sums the bits in fields of 2, 4 and 8 bits: 1011 becomes 01 10, then 3. The last mask is five
  // bits wide because the sum can be 16.
  x = x - ((x >> 1) & 0x5555u);
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

int WoerterZahl(std::string_view text) {
  // Beim Laden fuer jeden Vers: erst sechzehn Bytes auf einmal; ein Wort beginnt, wo ein
  // Buchstabe auf etwas anderes folgt.
  int zahl = 0;
  unsigned vorher = 0;
  const bool ganz = BuchstabenBloecke(text, [&](unsigned maske, size_t) {
    // A letter bit counts if the bit below it is clear; for bit 0, vorher supplies that neighbour
    // from the previous block. Mask 0110111 leaves bits 0 and 4, so two words, or only bit 4 if
    // the previous block ended in a letter.
    zahl += Einsen16(maske & ~((maske << 1) | vorher));
    vorher = maske >> 15;
    return true;
  });
  // If the block pass reports false, its partial count is dropped and the scanner counts from the
  // beginning.
  return ganz ? zahl : WoerterZahlScanner(text);
}

int WortPosition(std::string_view wort, std::string_view text) {
  Wortscanner scanner(text);
  for (WortFund w; scanner.Naechstes(w);)
    if (w.Wort == wort) return w.Anfang;
  return 0;
}

bool EinWort(std::string_view w) {
  Wortscanner scanner(w);
  WortFund f;
  // The word must span all bytes of w, and its text must be as long as that span, so a word with
  // bytes left out inside is refused.
  if (!scanner.Naechstes(f) || f.ErstesByte != 1 || static_cast<std::size_t>(f.LetztesByte) != w.size() ||
      f.Wort.size() != w.size())
    return false;
  return !scanner.Naechstes(f);
}

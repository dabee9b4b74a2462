/*
 * Orders texts by a folded byte key first and by their raw bytes when the keys are equal. Falter
 * yields that key byte by byte, and comparison, key and eight-byte prefix all draw on it, which
 * keeps them in agreement. Sorting a list builds the keys once, sorts positions and then moves the
 * strings into place.
 */
#include "wordfield/Sortierung.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

// Liest den naechsten Schluesselbaustein ab text[i]: ASCII-Buchstaben klein, ä/Ä -> a,
// ö/Ö -> o, ü/Ü -> u, ß -> s (zweimal: das zweite s kommt ueber 'nachlauf'), sonst das Byte.
// Da UTF-8 bytewise nach Codepunkten ordnet, stehen alle uebrigen Zeichen in Codepunktfolge.
struct Falter {
  std::string_view text;
  std::size_t i = 0;
  bool nachlauf = false;

  // -1 am Ende.
  int Naechstes() {
    if (nachlauf) {
      nachlauf = false;
      return 's';
    }
    if (i >= text.size()) return -1;
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b < 0x80) {
      ++i;
      return (b >= 'A' && b <= 'Z') ? b + ('a' - 'A') : b;
    }
    if (b == 0xC3 && i + 1 < text.size()) {
      switch (static_cast<std::uint8_t>(text[i + 1])) {
        case 0xA4: case 0x84: i += 2; return 'a';
        case 0xB6: case 0x96: i += 2; return 'o';
        case 0xBC: case 0x9C: i += 2; return 'u';
        // Both bytes of ß are used up here, and the flag is read before the end check, so a ß at
        // the end of the text still gives its second s.
        case 0x9F: i += 2; nachlauf = true; return 's';
        default: break;
      }
    }
    ++i;
    return b;
  }
};

// Schnelle Pruefung: reiner ASCII-Text ohne Grossbuchstaben ist sein eigener Schluessel.
bool IstEigenerSchluessel(std::string_view t) {
  for (unsigned char c : t)
    if (c >= 0x80 || (c >= 'A' && c <= 'Z')) return false;
  return true;
}

}  // namespace

int WoerterbuchVergleich(std::string_view a, std::string_view b) {
  Falter fa{a}, fb{b};
  for (;;) {
    const int ca = fa.Naechstes();
    const int cb = fb.Naechstes();
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca < 0) break;
  }
  // Reached only when both keys ended together, as for "Maß" and "mass"; there M (0x4D) sorts
  // before m (0x6D), so the result is -1.
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

std::string WoerterbuchSchluessel(std::string_view text) {
  if (IstEigenerSchluessel(text)) return std::string(text);
  std::string s;
  s.reserve(text.size() + 2);
  Falter f{text};
  for (int c; (c = f.Naechstes()) >= 0;) s.push_back(static_cast<char>(c));
  return s;
}

std::uint64_t WoerterbuchPraefix(std::string_view text) {
  std::uint64_t praefix = 0;
  Falter f{text};
  for (int stelle = 0; stelle < 8; ++stelle) {
    const int c = f.Naechstes();
    // Past the end Naechstes keeps returning -1, so "Ab" becomes 0x6162000000000000.
    praefix = praefix << 8 | (c < 0 ? 0u : static_cast<std::uint8_t>(c));
  }
  return praefix;
}

void WoerterbuchSortieren(std::vector<std::string>& liste) {
  const std::size_t n = liste.size();
  std::vector<std::string> schluessel(n);
  for (std::size_t k = 0; k < n; ++k) schluessel[k] = WoerterbuchSchluessel(liste[k]);
  std::vector<std::uint32_t> reihe(n);
  std::iota(reihe.begin(), reihe.end(), 0u);
  std::sort(reihe.begin(), reihe.end(), [&](std::uint32_t x, std::uint32_t y) {
    const int r = schluessel[x].compare(schluessel[y]);
    if (r != 0) return r < 0;
    return liste[x] < liste[y];
  });
  std::vector<std::string> sortiert;
  sortiert.reserve(n);
  // reihe holds each position once, so no string is moved twice; this has to follow the sort,
  // whose comparison still reads liste.
  for (std::uint32_t k : reihe) sortiert.push_back(std::move(liste[k]));
  liste.swap(sortiert);
}

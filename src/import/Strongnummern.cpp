/*
 * Turns Strong numbers into one spelling, orders them, derives dictionary keys and collects the
 * distinct numbers of a text. The ordering and the collection rely on normalized input: a capital
 * letter, digits without leading zeros, then an optional letter suffix.
 */
#include "import/Strongnummern.h"

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool AsciiBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Ziffern einer normalisierten Nummer (hinter dem Buchstaben bis zum Anhang).
std::string_view Zahl(std::string_view nummer) {
  std::size_t e = 1;
  while (e < nummer.size() && Ziffer(nummer[e])) ++e;
  return nummer.substr(1, e - 1);
}

}  // namespace

std::string StrongNummerNormalisieren(std::string_view wert) {
  if (wert.size() < 2) return {};
  const char b = wert[0] == 'g' ? 'G' : wert[0] == 'h' ? 'H' : wert[0];
  if (b != 'G' && b != 'H') return {};
  std::size_t i = 1;
  while (i < wert.size() && Ziffer(wert[i])) ++i;
  if (i == 1) return {};
  for (std::size_t j = i; j < wert.size(); ++j)
    if (!AsciiBuchstabe(wert[j])) return {};
  // Stops before the last digit, so "G000" becomes "G0" and not a bare "G".
  std::size_t null = 1;
  while (null + 1 < i && wert[null] == '0') ++null;
  std::string n(1, b);
  n.append(wert.substr(null));
  return n;
}

bool StrongNummerVor(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return a.size() < b.size();
  if (a[0] != b[0]) return a[0] < b[0];
  const std::string_view za = Zahl(a), zb = Zahl(b);
  // Without leading zeros, fewer digits mean a smaller number: G9 sorts before G10, although "9" >
  // "1" as text.
  if (za.size() != zb.size()) return za.size() < zb.size();
  if (za != zb) return za < zb;
  return a.substr(1 + za.size()) < b.substr(1 + zb.size());
}

std::string StrongSchluessel(std::string_view nummer) {
  if (nummer.empty()) return {};
  const std::string_view z = Zahl(nummer);
  if (z.empty() || z.size() > 5) return {};
  return std::string(5 - z.size(), '0') + std::string(z);
}

void StrongNummernMenge::Einfuegen(std::string_view nummer) {
  if (nummer.size() >= 2 && nummer.size() <= 6) {
    int zahl = 0;
    std::size_t i = 1;
    while (i < nummer.size() && Ziffer(nummer[i])) zahl = zahl * 10 + (nummer[i++] - '0');
    if (i == nummer.size()) {
      // G numbers fill the first half and H numbers the second: H157 sets bit 100157. The length
      // limit of six characters keeps the number below kGrenze.
      bits_[static_cast<std::size_t>((nummer[0] == 'H' ? kGrenze : 0) + zahl)] = true;
      return;
    }
  }
  if (uebrige_.find(nummer) == uebrige_.end()) uebrige_.emplace(nummer);
}

std::vector<std::string> StrongNummernMenge::Geordnet() const {
  std::vector<std::string> aus;
  auto u = uebrige_.begin();
  for (int b = 0; b < 2; ++b) {
    const char buchstabe = b == 0 ? 'G' : 'H';
    for (int zahl = 0; zahl < kGrenze; ++zahl) {
      if (!bits_[static_cast<std::size_t>(b * kGrenze + zahl)]) continue;
      std::string n = buchstabe + std::to_string(zahl);
      // Merges two sorted sources: H1234a is emitted just before the next set bit after H1234, and
      // whatever is left follows at the end.
      for (; u != uebrige_.end() && StrongNummerVor(*u, n); ++u) aus.push_back(*u);
      aus.push_back(std::move(n));
    }
  }
  aus.insert(aus.end(), u, uebrige_.end());
  return aus;
}

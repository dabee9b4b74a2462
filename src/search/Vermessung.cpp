/*
 * Turns a list of Vermessung entries into one byte string and back. The layout is the signature,
 * the entry count, the entries and an FNV-1a checksum over everything before it. Reading checks
 * signature and checksum first, then passes one Leser through the entries, so each field must be
 * read in exactly the order in which it was written. An entry that breaks a rule empties the whole
 * list.
 */
#include "search/Vermessung.h"

#include <cstring>

namespace {

constexpr char kKennung[8] = {'T', 'S', 'V', 'M', 'E', 'S', 'S', '1'};

// FNV-1a ueber alle Bytes vor der Pruefsumme: faengt abgeschnittene und verfaelschte Dateien.
std::uint64_t Pruefsumme(std::string_view d) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : d) h = (h ^ c) * 1099511628211ull;
  return h;
}

void Zahl(std::string& aus, std::uint64_t z) {
  char b[8];
  // Lowest byte first by shifting, so the bytes do not depend on the byte order of the machine.
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>(z >> (8 * i));
  aus.append(b, 8);
}

// Liest Zahlen der Reihe nach; jedes Lesen hinter dem Ende macht den Leser ungueltig.
struct Leser {
  std::string_view d;
  std::size_t p = 0;
  bool ok = true;
  std::uint64_t Zahl() {
    // p never passes d.size(), so the subtraction cannot wrap around.
    if (d.size() - p < 8) {
      ok = false;
      return 0;
    }
    std::uint64_t z = 0;
    for (int i = 0; i < 8; ++i) z |= static_cast<std::uint64_t>(static_cast<unsigned char>(d[p + i])) << (8 * i);
    p += 8;
    return z;
  }
};

bool EintragLesen(Leser& l, Vermessung& v) {
  const std::uint64_t laenge = l.Zahl();
  if (!l.ok || laenge == 0 || laenge > 255 || laenge > l.d.size() - l.p) return false;
  v.Name.assign(l.d.substr(l.p, laenge));
  l.p += laenge;
  if (v.Name.find_first_of("/\\") != std::string::npos || v.Name.find('\0') != std::string::npos) return false;
  v.Stand.Groesse = l.Zahl();
  v.Stand.Inode = l.Zahl();
  v.Stand.Geraet = l.Zahl();
  v.Stand.Geaendert = static_cast<std::int64_t>(l.Zahl());
  v.Stand.Status = static_cast<std::int64_t>(l.Zahl());
  v.Jede = l.Zahl();
  v.Zeilen = l.Zahl();
  const std::uint64_t marken = l.Zahl();
  // Jede must not be zero because it divides below.
  if (!l.ok || v.Jede == 0 || v.Zeilen > v.Stand.Groesse) return false;
  // Eine Marke je angefangene Jede Zeilen (wie ZeilenVermessen), die erste am Anfang, alle
  // aufsteigend und innerhalb der Datei.
  if (marken != v.Zeilen / v.Jede + (v.Zeilen % v.Jede != 0) || marken > (l.d.size() - l.p) / 8) return false;
  v.Marken.resize(marken);
  for (std::uint64_t k = 0; k < marken; ++k) {
    const std::uint64_t m = l.Zahl();
    if (k == 0 ? m != 0 : (m <= v.Marken[k - 1] || m >= v.Stand.Groesse)) return false;
    v.Marken[k] = m;
  }
  return l.ok;
}

}  // namespace

bool VermessungenLesen(std::string_view inhalt, std::vector<Vermessung>& liste) {
  liste.clear();
  if (inhalt.size() < sizeof kKennung + 16 || std::memcmp(inhalt.data(), kKennung, sizeof kKennung) != 0) return false;
  Leser summe{inhalt.substr(inhalt.size() - 8)};
  if (summe.Zahl() != Pruefsumme(inhalt.substr(0, inhalt.size() - 8))) return false;
  Leser l{inhalt.substr(0, inhalt.size() - 8), sizeof kKennung};
  const std::uint64_t anzahl = l.Zahl();
  // Checked before resize, since the count comes from the file.
  if (anzahl > 64) return false;
  liste.resize(anzahl);
  for (Vermessung& v : liste)
    if (!EintragLesen(l, v)) {
      liste.clear();
      return false;
    }
  if (l.p != l.d.size()) liste.clear();
  return !liste.empty() || anzahl == 0;
}

std::string VermessungenSchreiben(const std::vector<Vermessung>& liste) {
  std::string aus(kKennung, sizeof kKennung);
  Zahl(aus, liste.size());
  for (const Vermessung& v : liste) {
    Zahl(aus, v.Name.size());
    aus += v.Name;
    for (std::uint64_t z : {v.Stand.Groesse, v.Stand.Inode, v.Stand.Geraet, static_cast<std::uint64_t>(v.Stand.Geaendert),
                            static_cast<std::uint64_t>(v.Stand.Status), v.Jede, v.Zeilen,
                            static_cast<std::uint64_t>(v.Marken.size())})
      Zahl(aus, z);
    for (std::uint64_t m : v.Marken) Zahl(aus, m);
  }
  // The checksum is computed before Zahl appends to aus, so it does not cover itself.
  Zahl(aus, Pruefsumme(aus));
  return aus;
}

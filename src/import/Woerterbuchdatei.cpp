/*
 * Looks up a set of keys in the four files of a compressed dictionary and returns their raw texts.
 * The .idx file gives the position of each record in .dat; a record holds the key and then either
 * a link or a block and entry number. The block number leads through .zdx to a compressed piece of
 * .zdt, which Entpacken inflates. Links are resolved after the scan, because a target may come
 * later than the link. A range or unpacking error ends the lookup without a result.
 */
#include "import/Woerterbuchdatei.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text/Dateien.h"

namespace {

// Mehr hat kein Woerterbuch; groessere Dateien sind kein Woerterbuch (und kein Grund, den
// Speicher zu fuellen).
constexpr std::uint64_t kHoechstens = 512ull << 20;

// The size is checked before reading, so an oversized file is never loaded into memory.
bool Laden(const std::string& pfad, std::string& inhalt) {
  std::uint64_t groesse = 0;
  return DateiGroesse(pfad, groesse) && groesse <= kHoechstens && DateiLesen(pfad, inhalt);
}

// Zahl zu vier Bytes (little endian) an stelle; false, wenn die Daten dort enden.
bool Zahl(std::string_view daten, std::uint64_t stelle, std::uint32_t& zahl) {
  // Comparing before subtracting keeps the unsigned difference from wrapping. With 10 bytes and
  // stelle 7, 3 remain and the result is false.
  if (stelle > daten.size() || daten.size() - stelle < 4) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(daten.data() + stelle);
  zahl = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return true;
}

// Succeeds only at the end of the zlib stream. Truncated input makes inflate return Z_BUF_ERROR,
// which ends the loop and gives false.
bool Entpacken(std::string_view gepackt, std::string& block) {
  block.clear();
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gepackt.data()));
  z.avail_in = static_cast<uInt>(gepackt.size());
  char puffer[1 << 15];
  int r = Z_OK;
  while (r == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(puffer);
    z.avail_out = sizeof puffer;
    r = inflate(&z, Z_NO_FLUSH);
    block.append(puffer, sizeof puffer - z.avail_out);
    // Stops a small input from growing without limit; the block exceeds the limit by less than one
    // buffer.
    if (block.size() > kHoechstens) r = Z_MEM_ERROR;
  }
  inflateEnd(&z);
  return r == Z_STREAM_END;
}

}  // namespace

std::optional<std::unordered_map<std::string, std::string>> ZldEintraege(
    const std::string& basis, const std::unordered_set<std::string>& schluessel) {
  std::string idx, dat, zdx, zdt;
  if (!Laden(basis + ".idx", idx) || !Laden(basis + ".dat", dat) || !Laden(basis + ".zdx", zdx) ||
      !Laden(basis + ".zdt", zdt))
    return std::nullopt;
  std::unordered_map<std::string, std::string> eintraege;
  // Verweise ("@LINK" und der Schluessel des Ziels) erst, wenn alle Eintraege gelesen sind.
  std::unordered_map<std::string, std::string> verweise;
  std::string block;
  // Remembers which block is unpacked, so neighbouring entries of one block inflate it once.
  std::uint32_t blockNummer = UINT32_MAX;
  for (std::uint64_t i = 0; i + 8 <= idx.size(); i += 8) {
    std::uint32_t anfang = 0, groesse = 0;
    Zahl(idx, i, anfang);
    Zahl(idx, i + 4, groesse);
    if (anfang > dat.size() || dat.size() - anfang < groesse) return std::nullopt;
    const std::string_view satz(dat.data() + anfang, groesse);
    const std::size_t ende = satz.find('\n');
    if (ende == std::string_view::npos) return std::nullopt;
    // Schluessel mit "\r\n" abgeschlossen, wie die Werkzeuge von SWORD ihn schreiben.
    std::string_view k = satz.substr(0, ende);
    while (!k.empty() && (k.back() == '\r' || k.back() == ' ')) k.remove_suffix(1);
    std::string key(k);
    // Skipped before the block is touched, so unwanted keys cost no unpacking.
    if (!schluessel.count(key)) continue;
    const std::string_view rest = satz.substr(ende + 1);
    if (rest.substr(0, 5) == "@LINK") {
      std::string_view ziel = rest.substr(5);
      // The explicit length 3 makes the NUL byte one of the terminators.
      ziel = ziel.substr(0, ziel.find_first_of(std::string_view("\r\n\0", 3)));
      while (!ziel.empty() && ziel.front() == ' ') ziel.remove_prefix(1);
      verweise.emplace(std::move(key), std::string(ziel));
      continue;
    }
    std::uint32_t nummer = 0, eintrag = 0;
    if (!Zahl(rest, 0, nummer) || !Zahl(rest, 4, eintrag)) return std::nullopt;
    if (nummer != blockNummer) {
      std::uint32_t za = 0, zg = 0;
      if (!Zahl(zdx, std::uint64_t{nummer} * 8, za) || !Zahl(zdx, std::uint64_t{nummer} * 8 + 4, zg) ||
          za > zdt.size() || zdt.size() - za < zg || !Entpacken(std::string_view(zdt).substr(za, zg), block))
        return std::nullopt;
      blockNummer = nummer;
    }
    // Ein Block: Anzahl, dann je Eintrag Stelle und Laenge im Block, dann die Texte.
    std::uint32_t anzahl = 0, stelle = 0, laenge = 0;
    // Entry 2 has its position at byte 4 + 16 = 20 and its length at 24. The check on stelle is
    // needed because substr throws beyond the end, while it shortens an excessive length itself.
    if (!Zahl(block, 0, anzahl) || eintrag >= anzahl || !Zahl(block, 4 + std::uint64_t{eintrag} * 8, stelle) ||
        !Zahl(block, 8 + std::uint64_t{eintrag} * 8, laenge) || stelle > block.size())
      return std::nullopt;
    std::string_view text = std::string_view(block).substr(stelle, laenge);
    text = text.substr(0, text.find('\0'));
    eintraege.emplace(std::move(key), std::string(text));
  }
  for (auto& [key, ziel] : verweise) {
    // A link whose target was not collected yields no entry.
    const auto it = eintraege.find(ziel);
    if (it != eintraege.end()) eintraege.emplace(key, it->second);
  }
  return eintraege;
}

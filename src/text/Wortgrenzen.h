// Woerter eines Verses in einem Zug: Anfang und Ende jedes Wortes nach den Wortregeln des
// Wortscanners, im wohlgeformten Text aus den Buchstabenmasken (sechzehn Bytes auf einmal). Fuer
// die Schleifen ueber viele Verse (Wortliste, Fundanalyse, Kollokationen).
#pragma once

#include "text/Buchstabenbloecke.h"
#include "text/Wortscanner.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Schreibt abwechselnd Anfang und Ende (Bytestellen, Ende ausgeschlossen) jedes Wortes nach
// grenzen und gibt das Ende des Geschriebenen zurueck; nullptr bei Folgen, die nur der
// Wortscanner genau behandelt (Fehlgeformtes, Folgen ab vier Bytes). grenzen braucht Platz fuer
// text.size() + 1 Eintraege: hoechstens eine Grenze je Byte und eine am Ende.
inline std::uint32_t* WortgrenzenInBloecken(std::string_view text, std::uint32_t* grenzen) {
  std::uint32_t* grenze = grenzen;
  unsigned vorher = 0;  // Bit 0: das Byte vor dem Block ist ein Buchstabe
  const bool ganz = BuchstabenBloecke(text, [&](unsigned maske, std::size_t basis) {
    // Wechsel zwischen Buchstabe und anderem: Anfang oder Ende eines Wortes.
    for (unsigned wechsel = (maske ^ ((maske << 1) | vorher)) & 0xFFFFu; wechsel != 0; wechsel &= wechsel - 1)
      *grenze++ = static_cast<std::uint32_t>(basis + static_cast<unsigned>(__builtin_ctz(wechsel)));
    vorher = maske >> 15;
    return true;
  });
  if (!ganz) return nullptr;
  if (vorher != 0) *grenze++ = static_cast<std::uint32_t>(text.size());
  return grenze;
}

// f(wort, anfang, ende) fuer jedes Wort des Textes in Reihenfolge. [anfang, ende) reicht vom
// ersten Byte des Wortes bis hinter seinen letzten Buchstaben (ErstesByte - 1 und LetztesByte
// des Wortscanners); wort ist sein Text ohne verworfene Bytes (dann nur bis zum naechsten Wort
// gueltig). puffer wird wiederverwendet.
template <class F>
void WoerterDurchgehen(std::string_view text, std::vector<std::uint32_t>& puffer, F&& f) {
  if (puffer.size() < text.size() + 1) puffer.resize(text.size() + 1);
  if (const std::uint32_t* ende = WortgrenzenInBloecken(text, puffer.data())) {
    for (const std::uint32_t* g = puffer.data(); g < ende; g += 2) f(text.substr(g[0], g[1] - g[0]), g[0], g[1]);
    return;
  }
  Wortscanner scanner(text);
  for (WortFund w; scanner.Naechstes(w);)
    f(w.Wort, static_cast<std::uint32_t>(w.ErstesByte - 1), static_cast<std::uint32_t>(w.LetztesByte));
}

// Die ersten (hoechstens) acht Bytes eines Wortes als Zahl, mit Nullen aufgefuellt: mit der
// Laenge zusammen gleich genau dann, wenn Woerter bis acht Bytes gleich sind.
inline std::uint64_t WortKopf(std::string_view w) {
  const char* p = w.data();
  const std::size_t n = w.size();
  std::uint64_t k = 0;
  if (n >= 8) {
    std::memcpy(&k, p, 8);
  } else if (n >= 4) {
    // Zwei ueberlappende Stuecke zu vier Bytes; die doppelten Bytes sind gleich.
    std::uint32_t x, y;
    std::memcpy(&x, p, 4);
    std::memcpy(&y, p + n - 4, 4);
    k = x | static_cast<std::uint64_t>(y) << (8 * (n - 4));
  } else {
    for (std::size_t i = 0; i < n; ++i) k |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  }
  return k;
}

// Streuwert eines Wortes fuer offene Streutabellen, aus seinem Kopf, den letzten acht Bytes und
// der Laenge (ein Vergleich der Woerter entscheidet); nie 0, weil 0 dort "frei" heisst.
inline std::uint64_t WortStreuwert(std::string_view w, std::uint64_t kopf) {
  std::uint64_t ende = 0;
  if (w.size() > 8) std::memcpy(&ende, w.data() + w.size() - 8, 8);
  std::uint64_t h = (kopf ^ w.size() * 0xC2B2AE3D27D4EB4Full) * 0x9E3779B97F4A7C15ull;
  h ^= (ende + (h >> 29)) * 0xFF51AFD7ED558CCDull;
  h ^= h >> 32;
  return h | 1;
}
inline std::uint64_t WortStreuwert(std::string_view w) { return WortStreuwert(w, WortKopf(w)); }

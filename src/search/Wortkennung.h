// Kennung und Streuwert eines Wortes fuer die offenen Streutabellen der Ganzwortsuche und des
// Wortindex.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace wortkennung {

// Die ersten acht Bytes, bei laengeren Woertern auch die letzten acht, mit der Laenge gemischt.
// Gleiche Woerter haben gleiche Kennungen; bis acht Bytes gilt auch umgekehrt.
inline std::uint64_t Kennung(std::string_view w) {
  std::uint64_t k = 0;
  std::memcpy(&k, w.data(), std::min<std::size_t>(w.size(), 8));
  if (w.size() > 8) {
    std::uint64_t ende = 0;
    std::memcpy(&ende, w.data() + w.size() - 8, 8);
    k ^= (ende << 7 | ende >> 57) * 0x9E3779B97F4A7C15ull;
  }
  return k ^ (static_cast<std::uint64_t>(w.size()) * 0xC2B2AE3D27D4EB4Full);
}

inline std::uint64_t Streuwert(std::uint64_t kennung) {
  const std::uint64_t h = kennung * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 31);
}

}  // namespace wortkennung

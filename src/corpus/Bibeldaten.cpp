/*
 * Splits lines of the original text into address and verse text, and checks verse indices against
 * the parallel lists. Both text parts rest on the same search for the second blank, so they fit
 * together. The index functions answer with -1 or false when nothing usable exists, which callers
 * must test.
 */
#include "corpus/Bibeldaten.h"

#include "app/Einstellungen.h"

#include <algorithm>

namespace {
// p2 (0-basiert) ist die Stelle des zweiten Leerzeichens; p2 = p1, wenn es keins gibt,
// und npos, wenn die Zeile gar kein Leerzeichen hat.
size_t ZweitesLeerzeichen(std::string_view zeile) {
  // In "1Mo 1,1 Am Anfang" the blanks are at 3 and 7, so the address is "1Mo 1,1" and the verse
  // text "Am Anfang".
  size_t p1 = zeile.find(' ');
  if (p1 == std::string_view::npos) return std::string_view::npos;
  size_t p2 = zeile.find(' ', p1 + 1);
  return p2 == std::string_view::npos ? p1 : p2;
}
}  // namespace

std::string BibelVers(std::string_view zeile) { return std::string(BibelVersSicht(zeile)); }

std::string_view BibelVersSicht(std::string_view zeile) {
  size_t p2 = ZweitesLeerzeichen(zeile);
  if (p2 == std::string_view::npos) return zeile;
  return zeile.substr(p2 + 1);
}

std::string BibelStelle(std::string_view zeile) {
  size_t p2 = ZweitesLeerzeichen(zeile);
  if (p2 == std::string_view::npos) return std::string();
  return std::string(zeile.substr(0, p2));
}

int32_t LetzterListenIndex(const Bibeldaten& b) {
  // Counts entries, not indices: one empty list gives 0 and thus the result -1, so a loop from 0
  // up to it does not run.
  int64_t n = static_cast<int64_t>(b.LetzterVersIndex) + 1;
  for (const auto& liste : b.VerslisteI) n = std::min<int64_t>(n, static_cast<int64_t>(liste.size()));
  for (const auto& liste : b.VerslisteS) n = std::min<int64_t>(n, static_cast<int64_t>(liste.size()));
  return static_cast<int32_t>(n - 1);
}

bool Anzeigezeilen(const Bibeldaten& b, int32_t versindex, int32_t& von, int32_t& bis) {
  return Anzeigezeilen(b, versindex, von, bis, b.AdrText.size());
}

bool Anzeigezeilen(const Bibeldaten& b, int32_t versindex, int32_t& von, int32_t& bis, size_t textzeilen) {
  if (versindex < 0 || static_cast<size_t>(versindex) >= b.AdrZeileVon.size() ||
      static_cast<size_t>(versindex) >= b.AdrZeileBis.size())
    return false;
  int v = 0, w = 0;
  if (!DezimalzahlLesen(b.AdrZeileVon[versindex], v) || !DezimalzahlLesen(b.AdrZeileBis[versindex], w))
    return false;
  // As v <= w holds here, testing w covers both; on failure von and bis keep their old values.
  if (v < 0 || w < v || static_cast<size_t>(w) >= textzeilen) return false;
  von = v;
  bis = w;
  return true;
}

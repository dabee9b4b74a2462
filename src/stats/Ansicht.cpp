/*
 * Decides which chapters the lower table of the statistics window shows and words its caption,
 * splitting long books into two halves through the StatAnsicht the caller passes in.
 */
#include "stats/Ansicht.h"

#include "corpus/Bibeldaten.h"

#include <algorithm>

int32_t LetztesKapitel(const Bibeldaten& b, int32_t buch) {
  if (buch < 1 || static_cast<size_t>(buch) > b.AnzVerse.size()) return 0;
  return static_cast<int32_t>(b.AnzVerse[static_cast<size_t>(buch) - 1].size());
}

Kapitelwahl KapitelWaehlen(StatAnsicht& a, const Bibeldaten& b, int32_t buch, bool umschalten) {
  const int32_t letztes = LetztesKapitel(b, buch);
  if (a.TeilungsModus && buch == a.TeilungsBuch) {
    if (umschalten) a.ErsteHaelfte = !a.ErsteHaelfte;
    return a.ErsteHaelfte ? Kapitelwahl{1, kKapitelJeHaelfte} : Kapitelwahl{kKapitelJeHaelfte + 1, letztes};
  }
  if (letztes <= kKapitelJeHaelfte) {
    a.TeilungsModus = false;
    return {1, letztes};
  }
  // A long book that is not already shown in halves starts with chapters 1 to 75, even when
  // umschalten is true.
  a.TeilungsModus = true;
  a.ErsteHaelfte = true;
  a.TeilungsBuch = buch;
  return {1, kKapitelJeHaelfte};
}

// With 67 rows, 0 gives 1 and 70 gives 66; the lower bound wins, so 0 rows still give 1.
int32_t ZeileBegrenzen(int32_t zeile, int32_t zeilen) { return std::max(1, std::min(zeile, zeilen - 1)); }

std::string DetailBeschreibung(const StatAnsicht& a, const Raster& detail) {
  if (a.AngezeigtesBuch <= 0) return "Überblick über die Bücher der Bibel";
  const std::string name = detail.size() > 1 && detail[1].size() > 1 ? detail[1][1] : std::string();
  std::string k;
  if (a.TeilungsModus)
    k = a.ErsteHaelfte ? " Kapitel 1..75" : " Kapitel 76.." + std::to_string(static_cast<int64_t>(detail.size()) + 73);
  return "Überblick über die Kapitel des Buches " + name + k;
}

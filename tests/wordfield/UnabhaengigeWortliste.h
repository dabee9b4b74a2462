// Unabhaengige Rechnung der Wortliste nach der Beschreibung, zum Vergleich: WoerterZerlegen statt
// Wortscanner, std::set statt Streutabelle, Satzende ueber ZeichenArt des letzten Zeichens.
#pragma once

#include "corpus/Bibeldaten.h"
#include "text/Zeichen.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct UnabhaengigeWortliste {
  std::set<std::string> Woerter, Hauptwoerter;
  std::int64_t Summe = 0;
};

// Die Verse von..bis (Versindizes, schon begrenzt).
inline UnabhaengigeWortliste WortlisteUnabhaengig(const std::vector<std::string>& text, std::size_t von,
                                                  std::size_t bis) {
  UnabhaengigeWortliste l;
  bool satzende = true;
  for (std::size_t v = von; v <= bis; ++v) {
    const std::string vers = LeerzeichenKuerzen(BibelVers(text[v]));
    const std::vector<WortZerlegung> w = WoerterZerlegen(vers);
    l.Summe += static_cast<std::int64_t>(w.size());
    for (std::size_t k = 0; k < w.size(); ++k) {
      l.Woerter.insert(w[k].Wort);
      const bool anfang = k == 0 ? satzende : w[k].Satzanfang;
      if (w[k].Gross && !anfang) l.Hauptwoerter.insert(w[k].Wort);
    }
    satzende = !vers.empty() && ZeichenArt(LetztesZeichen(vers).Text).Satzende;
  }
  return l;
}

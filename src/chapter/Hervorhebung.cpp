#include "chapter/Hervorhebung.h"

#include "text/Unicode.h"
#include "text/Wortscanner.h"

#include <algorithm>

Wortfeldmarker::Wortfeldmarker(const std::vector<std::string>& wortfeld, Suchmodus modus) : modus_(modus) {
  const bool falten = modus.Fragmente && !modus.GrossBeachten;
  for (const std::string& w : wortfeld)
    if (!w.empty()) woerter_.push_back(falten ? TextFalten(w) : w);
  std::sort(woerter_.begin(), woerter_.end());
  woerter_.erase(std::unique(woerter_.begin(), woerter_.end()), woerter_.end());
}

std::vector<Textstelle> Wortfeldmarker::Stellen(std::string_view text) const {
  std::vector<Textstelle> stellen;
  if (woerter_.empty()) return stellen;
  if (!modus_.Fragmente) {
    // Ganze Woerter: dieselben Wortgrenzen wie die Suche, Vergleich Byte fuer Byte.
    Wortscanner scanner(text);
    for (WortFund w; scanner.Naechstes(w);) {
      if (!std::binary_search(woerter_.begin(), woerter_.end(), w.Wort)) continue;
      const auto anfang = static_cast<std::size_t>(w.ErstesByte - 1);
      stellen.push_back({anfang, static_cast<std::size_t>(w.LetztesByte) - anfang});
    }
    return stellen;
  }
  // Ohne Gross-/Kleinschreibung im gefalteten Text suchen; seine Bytelaenge kann eine andere sein,
  // die Stellen gelten aber im Original.
  std::vector<std::uint32_t> original;
  const std::string gefaltet = modus_.GrossBeachten ? std::string(text) : TextFalten(text, original);
  for (const std::string& w : woerter_)
    for (std::size_t p = gefaltet.find(w); p != std::string::npos; p = gefaltet.find(w, p + 1)) {
      if (original.empty()) {
        stellen.push_back({p, w.size()});
        continue;
      }
      const std::size_t anfang = original[p], ende = original[p + w.size()];
      // Ein Fund, der mitten in einem Zeichen beginnt oder endet, ist keiner (nur bei Fehlgeformtem).
      if (ende > anfang) stellen.push_back({anfang, ende - anfang});
    }
  std::sort(stellen.begin(), stellen.end(),
            [](const Textstelle& a, const Textstelle& b) { return a.Anfang < b.Anfang; });
  // Ueberlappende Stellen zusammenfassen.
  std::vector<Textstelle> ergebnis;
  for (const Textstelle& s : stellen) {
    if (!ergebnis.empty() && s.Anfang <= ergebnis.back().Anfang + ergebnis.back().Laenge) {
      Textstelle& l = ergebnis.back();
      l.Laenge = std::max(l.Anfang + l.Laenge, s.Anfang + s.Laenge) - l.Anfang;
    } else {
      ergebnis.push_back(s);
    }
  }
  return ergebnis;
}

/*
 * Turns the hit list into the lines of the result list and finds the way back from such a line to
 * its verse. Each hit yields a head line with its 1-based number in brackets, then the display
 * lines of the verse; the jump functions read that number with KlammerNummer and use it as a
 * position in the hit list. Entries and hit list must therefore belong to the same result.
 */
#include "search/Ergebnisliste.h"

#include "corpus/Bibeldaten.h"
#include "search/Suche.h"
#include "text/Zeichen.h"

#include <algorithm>

std::string VersAdresse(const Bibeldaten& b, std::int32_t versindex) {
  int32_t von = 0, bis = 0;
  if (Anzeigezeilen(b, versindex, von, bis) && static_cast<size_t>(von) < b.AdrBuch.size() &&
      static_cast<size_t>(von) < b.AdrKapitel.size() && static_cast<size_t>(von) < b.AdrVers.size())
    return std::string(b.AdrBuch[von]) + " " + std::string(b.AdrKapitel[von]) + "," + std::string(b.AdrVers[von]);
  if (versindex >= 0 && static_cast<size_t>(versindex) < b.Originaltext.size())
    return BibelStelle(b.Originaltext[versindex]);
  return std::string();
}

std::vector<std::string> ErgebnislisteZeilen(const Bibeldaten& b, const std::vector<std::string>& fundliste) {
  std::vector<std::string> zeilen;
  zeilen.reserve(fundliste.size() * 3);
  for (size_t k = 0; k < fundliste.size(); ++k) {
    const std::int32_t v = FundlistenNummer(fundliste[k]);
    zeilen.push_back(VersAdresse(b, v) + " (" + std::to_string(k + 1) + ") " + fundliste[k]);
    int32_t von = 0, bis = 0;
    // The range includes bis; a verse without display lines keeps just its head line.
    if (Anzeigezeilen(b, v, von, bis))
      for (int32_t i = von; i <= bis; ++i) zeilen.emplace_back(b.AdrText[static_cast<size_t>(i)]);
  }
  return zeilen;
}

std::int64_t KlammerNummer(const std::string& zeile) {
  const std::vector<ZeichenTeil> zeichen = ZeichenZerlegen(zeile);
  size_t p = 0;
  while (p < zeichen.size() && zeichen[p].Text != "(") ++p;
  if (p == zeichen.size()) return -1;
  // Starting two characters on means "()" yields no number, while in "(3)" q starts right on the
  // closing bracket.
  size_t q = p + 2;
  while (q < zeichen.size() && zeichen[q].Text != ")") ++q;
  if (q >= zeichen.size()) return -1;
  std::string zahl;
  for (size_t i = p + 1; i < q; ++i) zahl += zeichen[i].Text;
  size_t i = 0;
  bool minus = false;
  if (!zahl.empty() && (zahl[0] == '+' || zahl[0] == '-')) minus = zahl[i++] == '-';
  if (i == zahl.size()) return -1;
  std::int64_t wert = 0;
  for (; i < zahl.size(); ++i) {
    if (zahl[i] < '0' || zahl[i] > '9') return -1;
    wert = wert * 10 + (zahl[i] - '0');
    // Checking after each digit keeps wert small enough that the next multiplication cannot
    // overflow 64 bits.
    if (wert > 0x7FFFFFFF) return -1;
  }
  return minus ? -wert : wert;
}

Sprungziel ErgebnisSprungziel(const std::vector<std::string>& eintraege, int index,
                              const std::vector<std::string>& fundliste) {
  Sprungziel z;
  if (index < 0 || eintraege.empty() || static_cast<size_t>(index) >= eintraege.size()) {
    z.Meldung = "Subroutine SuchErgebSelectionChange\rAus einer leeren Ergebnisliste wurde eine Suche ausgelöst.";
    return z;
  }
  for (int i = index; i >= 0; --i) {
    const std::int64_t n = KlammerNummer(eintraege[static_cast<size_t>(i)]);
    if (n > 0 && static_cast<size_t>(n) <= fundliste.size()) {
      const std::int32_t v = FundlistenNummer(fundliste[static_cast<size_t>(n - 1)]);
      // An unusable hit entry ends the walk upwards, so the jump does not slip to the hit before
      // it.
      if (v < 0) break;
      z.Gefunden = true;
      z.Versindex = v;
      return z;
    }
  }
  z.Meldung = "Subroutine SuchErgebSelectionChange\rNummer in der Versnummernliste wurde nicht gefunden.";
  return z;
}

int NachbarFund(const std::vector<std::string>& eintraege, int index, int richtung, size_t fundzahl) {
  const int n = static_cast<int>(eintraege.size());
  const int schritt = richtung > 0 ? 1 : -1;
  // Ohne aktuellen Eintrag beginnt abwaerts der erste Fund.
  int i = index < 0 && schritt > 0 ? -1 : std::min(index, n);
  // The step precedes the first test, so the current entry is not its own neighbour; index -1
  // downwards begins at entry 0.
  for (i += schritt; i >= 0 && i < n; i += schritt) {
    const std::int64_t nr = KlammerNummer(eintraege[static_cast<size_t>(i)]);
    if (nr > 0 && static_cast<size_t>(nr) <= fundzahl) return i;
  }
  return index;
}

/*
 * Turns two typed verse numbers into a range of verse indexes, has both word lists computed for it
 * and stores them with their counts in the shared Bibeldaten. Word lists can also come from a
 * file, and a sorted copy serves the display. The range leaves here unclamped, since
 * WortlisteBerechnen limits it to the loaded verses.
 */
#include "wordfield/Wortlistenbefehle.h"

#include "corpus/Bibeldaten.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortfeld.h"

#include <algorithm>
#include <limits>

int GanzzahlLesen(std::string_view text, std::int32_t& wert) {
  std::size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  // An empty text gives position 1, a lone "-" gives 2.
  if (i >= text.size()) return static_cast<int>(i) + 1;
  std::int64_t zahl = 0;
  // The negative limit is one larger, 2147483648 against 2147483647, and is negated in 64 bits
  // because it does not fit into 32.
  const std::int64_t grenze = negativ ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return static_cast<int>(i) + 1;
    zahl = zahl * 10 + (c - '0');
    // Checking after each digit keeps zahl far from 64-bit overflow; "2147483648" stops here with
    // position 10, while "-2147483648" passes.
    if (zahl > grenze) return static_cast<int>(i) + 1;
  }
  wert = static_cast<std::int32_t>(negativ ? -zahl : zahl);
  return 0;
}

Versbereich VersbereichLesen(std::string_view versNummer, std::string_view versNummerbis) {
  Versbereich b;
  std::int32_t von = 0, bis = 0;
  if (const int p = GanzzahlLesen(versNummer, von); p != 0) {
    b.Fehler = "Fehler an Position: " + std::to_string(p);
    return b;
  }
  if (const int p = GanzzahlLesen(versNummerbis, bis); p != 0) {
    b.Fehler = "Fehler an Position bis: " + std::to_string(p);
    return b;
  }
  // Versnummer -> Versindex; die kleinste Zahl wird begrenzt statt ueberzulaufen.
  b.VonIndex = von == std::numeric_limits<std::int32_t>::min() ? von : von - 1;
  // "1" becomes index 0, and "0" becomes -1.
  b.BisIndex = bis == std::numeric_limits<std::int32_t>::min() ? bis : bis - 1;
  return b;
}

bool WortlisteErzeugen(Bibeldaten& b, std::int32_t vonIndex, std::int32_t bisIndex,
                       WortlistenErgebnis& ergebnis, const WortlistenFortschritt& fortschritt) {
  if (b.Originaltext.empty()) return false;
  ergebnis = WortlisteBerechnen(b.Originaltext, vonIndex, bisIndex, fortschritt);
  b.Wortliste = ergebnis.Wortliste;
  b.GrWortliste = ergebnis.GrWortliste;
  b.AnzWoerter = static_cast<std::int32_t>(b.Wortliste.size());
  b.AnzGrWoerter = static_cast<std::int32_t>(b.GrWortliste.size());
  return true;
}

DateiErgebnis WortlisteEinlesen(const std::string& pfad, std::vector<std::string>& liste, bool berechnet) {
  liste.clear();
  std::vector<std::string> zeilen;
  // Reads into a local list, so a failed read leaves liste empty rather than partly filled.
  DateiErgebnis e = ZeilenLesen(pfad, zeilen);
  if (!e) return e;
  if (berechnet) {
    WoerterbuchSortieren(zeilen);
    KeineDoppelten(zeilen);
  }
  liste = std::move(zeilen);
  return e;
}

std::vector<std::string> WortlisteFuerAnzeige(const std::vector<std::string>& liste) {
  std::vector<std::string> anzeige = liste;
  // Sorts only the copy, so the caller's list keeps its file order.
  if (!std::is_sorted(anzeige.begin(), anzeige.end(), WoerterbuchKleiner{})) WoerterbuchSortieren(anzeige);
  return anzeige;
}

std::string WoerterText(std::size_t anzahl, bool hauptwoerter) {
  return std::to_string(anzahl) + (hauptwoerter ? " Hauptwörter" : " Wörter");
}

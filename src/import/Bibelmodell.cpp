#include "import/Bibelmodell.h"

std::string ZeileBereinigen(const std::string& zeile) {
  std::string s;
  s.reserve(zeile.size());
  bool luecke = false;
  for (char c : zeile) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
      luecke = true;
      continue;
    }
    if (luecke && !s.empty()) s.push_back(' ');
    luecke = false;
    s.push_back(c);
  }
  return s;
}

void VersTextAnhaengen(ImportVers& vers, const std::string& text) {
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = text.find('\n', anfang);
    const std::string zeile =
        ZeileBereinigen(text.substr(anfang, ende == std::string::npos ? std::string::npos
                                                                     : ende - anfang));
    if (!zeile.empty()) vers.Zeilen.push_back(zeile);
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
}

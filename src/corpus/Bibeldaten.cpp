#include "corpus/Bibeldaten.h"

namespace {
// p2 (0-basiert) ist die Stelle des zweiten Leerzeichens; p2 = p1, wenn es keins gibt,
// und npos, wenn die Zeile gar kein Leerzeichen hat.
size_t ZweitesLeerzeichen(const std::string& zeile) {
  size_t p1 = zeile.find(' ');
  if (p1 == std::string::npos) return std::string::npos;
  size_t p2 = zeile.find(' ', p1 + 1);
  return p2 == std::string::npos ? p1 : p2;
}
}  // namespace

std::string BibelVers(const std::string& zeile) {
  size_t p2 = ZweitesLeerzeichen(zeile);
  if (p2 == std::string::npos) return zeile;
  return zeile.substr(p2 + 1);
}

std::string BibelStelle(const std::string& zeile) {
  size_t p2 = ZweitesLeerzeichen(zeile);
  if (p2 == std::string::npos) return std::string();
  return zeile.substr(0, p2);
}

// Eine Zeile von Grundtext.txt fuer einen Vers ohne Nummern: so viele "-" wie der Text Woerter hat.
#pragma once

#include "text/Wortgrenzen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline std::string OhneNummern(std::string_view text) {
  std::vector<std::uint32_t> grenzen;
  std::string r;
  WoerterDurchgehen(text, grenzen, [&](std::string_view, std::uint32_t, std::uint32_t) { r += r.empty() ? "-" : " -"; });
  return r;
}

// Hervorhebung des Wortfeldes im Kapiteltext: wo im Text die Woerter des Feldes stehen, als
// ganze Woerter oder als Wortteile, wie die letzte Suche sie verwendet hat. Nur fuer die Anzeige.
#pragma once

#include "search/Suche.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Textstelle {
  std::size_t Anfang = 0;  // Byte, 0-basiert
  std::size_t Laenge = 0;  // Bytes
  bool operator==(const Textstelle&) const = default;
};

class Wortfeldmarker {
 public:
  Wortfeldmarker() = default;
  Wortfeldmarker(const std::vector<std::string>& wortfeld, Suchmodus modus);
  bool Leer() const { return woerter_.empty(); }
  // Die Stellen der Feldwoerter in text, aufsteigend, ohne Ueberlappung.
  std::vector<Textstelle> Stellen(std::string_view text) const;

 private:
  Suchmodus modus_;
  std::vector<std::string> woerter_;  // sortiert; bei Wortteilen ohne Gross/Klein gefaltet
};

// Zahl der Seiten einer PDF-Datei (die Seitenobjekte, die Qt schreibt); 0, wenn sie fehlt.
#pragma once

#include "text/Dateien.h"

#include <iterator>
#include <regex>
#include <string>

inline int PdfSeiten(const std::string& pfad) {
  std::string inhalt;
  if (!DateiLesen(pfad, inhalt)) return 0;
  static const std::regex seite("/Type\\s*/Page[^s]");
  return static_cast<int>(
      std::distance(std::sregex_iterator(inhalt.begin(), inhalt.end(), seite), std::sregex_iterator()));
}

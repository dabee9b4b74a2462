// Die Verse einer ganzen Bibel fuer Tests und Benchmarks, wenn die Umgebung eine nennt:
// TESSARIL_BIBEL (ein Bibelverzeichnis, dessen Originaltext.txt) oder TESSARIL_KORPUS (ein
// Textordner mit beliebigen .txt-Dateien, jede Zeile ein Vers). Sonst leer.
#pragma once

#include "text/Dateien.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> VerseAusUmgebung() {
  std::vector<std::string> text;
  if (const char* b = std::getenv("TESSARIL_BIBEL"); b && *b) {
    ZeilenLesen(PfadVerbinden(b, "Originaltext.txt"), text);
    return text;
  }
  if (const char* k = std::getenv("TESSARIL_KORPUS"); k && *k) {
    std::vector<std::string> dateien;
    std::error_code f;
    for (const auto& e : std::filesystem::recursive_directory_iterator(k, f))
      if (e.is_regular_file() && e.path().extension() == ".txt") dateien.push_back(e.path().string());
    std::sort(dateien.begin(), dateien.end());
    int n = 0;
    for (const auto& d : dateien) {
      std::vector<std::string> zeilen;
      ZeilenLesen(d, zeilen);
      for (const auto& z : zeilen) text.push_back("Buch 1," + std::to_string(++n) + " " + z);
    }
  }
  return text;
}

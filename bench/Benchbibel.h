// Bibelverzeichnis der Benchmarks: TESSARIL_BIBEL, sonst eine erzeugte Bibel in einem
// temporaeren Ordner, der am Programmende verschwindet.
#pragma once

#include "fixtures/Testbibel.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// buecher und name gelten nur beim ersten Aufruf (dann wird die Bibel erzeugt).
inline const std::string& BenchBibelverzeichnis(const std::vector<TestBuch>& buecher, const std::string& name) {
  if (const char* p = std::getenv("TESSARIL_BIBEL"); p && *p) {
    static const std::string echt = p;
    return echt;
  }
  struct Erzeugt {
    std::string Pfad;
    Erzeugt(const std::vector<TestBuch>& b, const std::string& n)
        : Pfad((std::filesystem::temp_directory_path() / (n + "-" + std::to_string(::getpid()))).string()) {
      TestbibelSchreiben(Pfad, TestbibelDateien(b));
    }
    ~Erzeugt() {
      std::error_code f;
      std::filesystem::remove_all(Pfad, f);
    }
  };
  static const Erzeugt erzeugt(buecher, name);
  return erzeugt.Pfad;
}

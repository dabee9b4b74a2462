// tessaril-cli: Kommandozeile des Kerns, ohne Fenster.
#include "cli/Befehle.h"

#include <cstring>
#include <iostream>

namespace {
struct Befehl {
  const char* name;
  int (*ausfuehren)(int, char**);
};

// Befehle, die noch nicht gebaut sind, stehen hier mit nullptr.
const Befehl kBefehle[] = {
    {"pruefen", BefehlPruefen},
    {"vorbereiten", BefehlVorbereiten},
    {"wortliste", BefehlWortliste},
    {"suche", BefehlSuche},
};

void Aufruf() {
  std::cerr << "Aufruf: tessaril-cli --version\n"
               "        tessaril-cli BEFEHL ...   (BEFEHL: pruefen, vorbereiten, wortliste, suche)\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    Aufruf();
    return 2;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tessaril-cli 1.2\n";
    return 0;
  }
  for (const Befehl& b : kBefehle) {
    if (std::strcmp(argv[1], b.name) == 0 && b.ausfuehren) return b.ausfuehren(argc - 1, argv + 1);
  }
  std::cerr << "Unbekannter Befehl: " << argv[1] << "\n";
  Aufruf();
  return 2;
}

// tessaril-zeichnen: die zeichnenden Befehle ("seiten", "kapitel" mit bmp oder pdf) als eigenes
// Programm mit QtGui. tessaril-cli startet es; argv[0] ist der Befehlsname.
#include "cli/Befehle.h"
#include "cli/Zeilenausgabe.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  if (argc >= 1 && std::strcmp(argv[0], "seiten") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlSeiten(argc, argv); }));
  if (argc >= 1 && std::strcmp(argv[0], "analyse") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlAnalyse(argc, argv); }));
  if (argc >= 1 && std::strcmp(argv[0], "kapitel") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlKapitel(argc, argv); }));
  std::cerr << "tessaril-zeichnen wird von tessaril-cli gestartet: tessaril-cli seiten ... oder "
               "tessaril-cli kapitel ... --format bmp|pdf\n";
  return 2;
}

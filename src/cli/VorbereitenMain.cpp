// tessaril-vorbereiten: der Befehl "vorbereiten" als eigenes Programm (mit libsword).
#include "cli/Befehle.h"
#include "cli/Zeilenausgabe.h"

int main(int argc, char** argv) {
  // argv[0] gilt als Befehlsname wie bei tessaril-cli.
  return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlVorbereiten(argc, argv); }));
}

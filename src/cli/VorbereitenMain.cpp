// tessaril-vorbereiten: der Befehl "vorbereiten" als eigenes Programm (mit libsword).
#include "cli/Befehle.h"

int main(int argc, char** argv) {
  // argv[0] gilt als Befehlsname wie bei tessaril-cli.
  return BefehlVorbereiten(argc, argv);
}

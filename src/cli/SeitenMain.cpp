// tessaril-seiten: der Befehl "seiten" als eigenes Programm (mit QtGui).
#include "cli/Befehle.h"

int main(int argc, char** argv) {
  // argv[0] gilt als Befehlsname wie bei tessaril-cli.
  return BefehlSeiten(argc, argv);
}

// tessaril-vorbereiten: die Befehle "vorbereiten" und "holen" als eigenes Programm (mit libsword).
#include <cstring>
#include <string>

#include "cli/Befehle.h"
#include "cli/Fehlerausgabe.h"
#include "cli/Zeilenausgabe.h"

int main(int argc, char** argv) {
  FehlerausgabeUebernehmen();
  // argv[0] gilt als Befehlsname wie bei tessaril-cli; "holen" kommt von tessaril-cli, "--holen"
  // als erstes Argument vom Programm.
  if (argc > 1 && std::strcmp(argv[1], "--holen") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlHolen(argc - 1, argv + 1); }));
  const std::string name = argv[0];
  if (name == "holen") return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlHolen(argc, argv); }));
  return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlVorbereiten(argc, argv); }));
}

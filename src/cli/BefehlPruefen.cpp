// tessaril-cli pruefen BIBELVERZEICHNIS [--laufzeit]: laedt das Verzeichnis wie das Programm
// beim Start und zeigt Meldungen, Ladeprotokoll und eine Zusammenfassung.
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"

#include <iostream>
#include <string>

namespace {

const char kAufruf[] = "Aufruf: tessaril-cli pruefen BIBELVERZEICHNIS [--laufzeit]\n";

}  // namespace

int BefehlPruefen(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::string verzeichnis;
  bool laufzeit = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--laufzeit") {
      laufzeit = true;
    } else if (verzeichnis.empty() && !a.empty() && a[0] != '-') {
      verzeichnis = a;
    } else {
      verzeichnis.clear();
      break;
    }
  }
  if (verzeichnis.empty()) {
    std::cerr << kAufruf;
    return 2;
  }

  const Pruefbericht bericht = BibelverzeichnisPruefen(verzeichnis, laufzeit);
  std::cout << bericht.Ausgabe;
  std::cout.flush();
  return bericht.Status;
}

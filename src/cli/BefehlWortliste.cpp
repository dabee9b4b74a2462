// tessaril-cli wortliste BIBELVERZEICHNIS [--von VERSNUMMER] [--bis VERSNUMMER] [--hauptwoerter]:
// berechnet die Wortliste wie "Wortliste erzeugen" und gibt sie in der Ordnung der Listbox aus;
// die Schlusszeile der Informationszeile geht nach stderr.
#include "cli/Befehle.h"
#include "corpus/Bibeldaten.h"
#include "text/Dateien.h"
#include "wordfield/Wortlistenbefehle.h"

#include <iostream>
#include <string>

namespace {

int Aufruf() {
  std::cerr << "Aufruf: tessaril-cli wortliste BIBELVERZEICHNIS [--von VERSNUMMER] [--bis VERSNUMMER] "
               "[--hauptwoerter]\n";
  return 2;
}

}  // namespace

int BefehlWortliste(int argc, char** argv) {
  std::string verzeichnis;
  std::string von, bis;
  bool vonGesetzt = false, bisGesetzt = false, hauptwoerter = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--hauptwoerter") {
      hauptwoerter = true;
    } else if ((a == "--von" || a == "--bis") && i + 1 < argc) {
      (a == "--von" ? von : bis) = argv[++i];
      (a == "--von" ? vonGesetzt : bisGesetzt) = true;
    } else if (verzeichnis.empty() && !a.empty() && a[0] != '-') {
      verzeichnis = a;
    } else {
      return Aufruf();
    }
  }
  if (verzeichnis.empty()) return Aufruf();

  Bibeldaten b;
  b.Originaltextdatei = PfadVerbinden(verzeichnis, "Originaltext.txt");
  if (DateiErgebnis e = ZeilenLesen(b.Originaltextdatei, b.Originaltext); !e) {
    std::cerr << e.Fehler << "\n";
    return 1;
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  if (b.Originaltext.empty()) {
    std::cerr << "Es ist kein Bibeltext vorhanden; die Wortliste kann nicht erzeugt werden.\n";
    return 1;
  }

  // Ohne Angabe gilt die ganze Bibel, wie nach dem Laden im Fenster.
  if (!vonGesetzt) von = "1";
  if (!bisGesetzt) bis = std::to_string(b.Originaltext.size());
  const Versbereich bereich = VersbereichLesen(von, bis);
  if (!bereich.Fehler.empty()) {
    std::cerr << bereich.Fehler << "\n";
    return 2;
  }

  WortlistenErgebnis e;
  WortlisteErzeugen(b, bereich.VonIndex, bereich.BisIndex, e);
  // Die Listbox zeigt die Liste in Woerterbuchordnung; die berechnete Liste steht schon so.
  std::string ausgabe;
  for (const std::string& w : hauptwoerter ? b.GrWortliste : b.Wortliste) {
    ausgabe += w;
    ausgabe += '\n';
  }
  std::cout << ausgabe;
  std::cout.flush();
  std::cerr << e.Abschluss << "\n";
  return 0;
}

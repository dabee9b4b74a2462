// Der Lader ueber einem kleinen gueltigen Bibelverzeichnis: das erste Byte waehlt eine der
// Dateien, der Rest ersetzt ihren Inhalt. Danach laeuft die Bereichswahl ueber alle Buecher.
#include "Fuzzhilfe.h"

#include "app/Zustand.h"
#include "corpus/Bereich.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/StilleDialoge.h"

#include <vector>

namespace {

struct Vorlage {
  std::string Ordner;
  Bibeldateien Dateien;
  std::vector<std::string> Namen;
};

// The directory is written once per process, on the first call. Later calls reuse it, so each run
// has to leave the files on disk as described in Dateien.
const Vorlage& Bibel() {
  static const Vorlage v = [] {
    Vorlage b;
    b.Ordner = PfadVerbinden(Arbeitsordner(), "Bibel");
    b.Dateien = TestbibelDateien();
    TestbibelSchreiben(b.Ordner, b.Dateien);
    for (const auto& [name, zeilen] : b.Dateien) b.Namen.push_back(name);
    return b;
  }();
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  if (laenge == 0) return 0;
  const Vorlage& b = Bibel();
  // The modulo maps every byte value to an existing name: with 10 files, byte 23 picks index 3.
  // The empty input was turned away above because this byte must exist.
  const std::string& name = b.Namen[daten[0] % b.Namen.size()];
  const std::string pfad = PfadVerbinden(b.Ordner, name);
  DateiSchreiben(pfad, Eingabe(daten + 1, laenge - 1));

  Zustand z;
  z.Bibelverzeichnis = b.Ordner;
  StilleDialoge d;
  Bereichsauswahl bereich(z);
  BibelLaden(z, d, &bereich);
  bereich.OrdnungHalten = true;
  for (int i = 0; i < static_cast<int>(bereich.BuchVon.Items.size()); ++i) {
    bereich.BuchVonWaehlen(i);
    bereich.BuchBisWaehlen(i);
    bereich.KapVonWaehlen(0);
    bereich.VersVonWaehlen(1);
    // This is the last chapter, or -1 when damaged files leave the list empty.
    bereich.KapBisWaehlen(static_cast<int>(bereich.KapBis.Items.size()) - 1);
    bereich.VersBisWaehlen(0);
    bereich.BuchDEWaehlen(i);
  }
  for (int i = 0; i < 13; ++i) bereich.SchnellwahlWaehlen(i);

  // Without putting the original content back, the next input would meet two damaged files, and a
  // crash could not be reproduced from its input alone.
  ZeilenSchreiben(pfad, b.Dateien.at(name));
  return 0;
}

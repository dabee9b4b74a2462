// Der Leser von Textordnern: die Eingabe ist eine Buchdatei; danach der Bau des
// Bibelverzeichnisses im Speicher.
#include "Fuzzhilfe.h"

#include "import/Bibelschreiber.h"
#include "import/Leser.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string ordner = PfadVerbinden(Arbeitsordner(), "text");
  static const bool angelegt = ::mkdir(ordner.c_str(), 0700) == 0;
  (void)angelegt;
  DateiSchreiben(PfadVerbinden(ordner, "01 - Genesis.txt"), Eingabe(daten, laenge));
  ImportBibel bibel;
  if (!TextordnerLesen(ordner, LeseOptionen{}, bibel)) return 0;
  VerzeichnisInhalt inhalt;
  VerzeichnisBauen(bibel, false, inhalt);
  return 0;
}

// Der Zefania-XML-Leser und danach der Bau des Bibelverzeichnisses im Speicher.
#include "Fuzzhilfe.h"

#include "import/Bibelschreiber.h"
#include "import/Leser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string pfad = EingabeAlsDatei("bibel.xml", Eingabe(daten, laenge));
  for (bool apokryphen : {false, true}) {
    ImportBibel bibel;
    if (!ZefaniaLesen(pfad, LeseOptionen{apokryphen}, bibel)) continue;
    VerzeichnisInhalt inhalt;
    VerzeichnisBauen(bibel, apokryphen, inhalt);
  }
  return 0;
}

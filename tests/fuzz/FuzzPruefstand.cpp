// Das gemerkte Ergebnis von "pruefen": was die Lesefunktion annimmt, kommt beim Zurueckschreiben
// Byte fuer Byte gleich heraus; alles andere wird verworfen, ohne etwas zurueckzulassen.
#include "Fuzzhilfe.h"

#include "corpus/Pruefstand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string text = Eingabe(daten, laenge);
  Pruefstand p;
  if (!PruefstandLesen(text, p)) {
    if (!(p == Pruefstand{})) std::abort();
    return 0;
  }
  if (p.Status < 0 || p.Status > 255) std::abort();
  if (PruefstandSchreiben(p) != text) std::abort();
  return 0;
}

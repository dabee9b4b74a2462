// Der Entschluessler der Formatcodes der Druckversion.
#include "Fuzzhilfe.h"

#include "chapter/Druckversion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  FormatLesen(std::string_view(reinterpret_cast<const char*>(daten), laenge));
  return 0;
}

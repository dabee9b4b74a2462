// Die abgeleitete Vermessungsdatei eines Bibelverzeichnisses: was sie annimmt, ist in sich
// stimmig (Marken aufsteigend in der Datei, eine je angefangene Jede Zeilen, schlichte Namen) und
// kommt beim Zurueckschreiben Byte fuer Byte gleich heraus.
#include "Fuzzhilfe.h"

#include "search/Vermessung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string text = Eingabe(daten, laenge);
  std::vector<Vermessung> liste;
  if (!VermessungenLesen(text, liste)) {
    if (!liste.empty()) std::abort();
    return 0;
  }
  for (const Vermessung& v : liste) {
    if (v.Name.empty() || v.Name.find('/') != std::string::npos || v.Jede == 0) std::abort();
    if (v.Marken.size() != (v.Zeilen + v.Jede - 1) / v.Jede) std::abort();
    for (size_t k = 0; k < v.Marken.size(); ++k)
      if ((k == 0 && v.Marken[0] != 0) || (k > 0 && v.Marken[k] <= v.Marken[k - 1]) || v.Marken[k] >= v.Stand.Groesse)
        std::abort();
  }
  if (VermessungenSchreiben(liste) != text) std::abort();
  return 0;
}

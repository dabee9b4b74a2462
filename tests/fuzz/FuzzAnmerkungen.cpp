// Die Leser der Kommentar- (".kom"), Ueberschriften- (".ueb") und Hauptueberschriftsdateien.
#include "Fuzzhilfe.h"

#include "chapter/Anmerkungen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string pfad = EingabeAlsDatei("a.kom", Eingabe(daten, laenge));
  std::string meldung;
  // Each kind gets a fresh Anmerkungen, so nothing read as Kommentar leaks into the Ueberschrift
  // pass. Return values are ignored here, since damaged input may be refused but must not crash.
  for (Anmerkungsart art : {Anmerkungsart::Kommentar, Anmerkungsart::Ueberschrift}) {
    Anmerkungen a;
    AnmerkungsdateiLesen(art, pfad, 40, a, meldung);
    KommAnzText(a, 1);
    UeAnzText(a, 1);
  }
  std::string hue;
  HueDateiLesen(pfad, hue, meldung);
  return 0;
}

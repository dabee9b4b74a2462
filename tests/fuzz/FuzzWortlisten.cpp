// Die Leser von Wortlisten ("Wortliste.txt"), Wortfelddateien (.txt, .ut8) und exportierten
// Ergebnislisten.
#include "Fuzzhilfe.h"

#include "search/Export.h"
#include "wordfield/Wortlistenbefehle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string inhalt = Eingabe(daten, laenge);
  const std::string pfad = EingabeAlsDatei("Wortliste.txt", inhalt);
  std::vector<std::string> liste;
  // Both modes read the same file into the same list, and WortlisteFuerAnzeige then works on what
  // the second call left there.
  WortlisteEinlesen(pfad, liste, false);
  WortlisteEinlesen(pfad, liste, true);
  WortlisteFuerAnzeige(liste);

  const std::vector<std::string> zeilen = ZeilenTeilen(inhalt);
  // The lines are split once and handed to both readers under either encoding, so bytes that are
  // invalid in one of them are tried as well.
  for (bool ansi : {false, true}) {
    WortfeldZeilenLesen(zeilen, ansi);
    ErgebnisZeilenLesen(zeilen, ansi, 30);
  }
  return 0;
}

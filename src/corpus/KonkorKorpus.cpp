// Handler des Hauptfensters fuer Bibeltext, Bereichswahl und neuen Bibeltext.
#include "app/Konkor.h"

#include "app/Rechte.h"

void TKonkordanz::KorpusAufbauen() {}

void TKonkordanz::KorpusLaden() {
  // Vorlaeufig: nur der Rechtetext; das Laden des Bibeltextes folgt.
  RechtetextZeigen(Z(), Dlg());
}

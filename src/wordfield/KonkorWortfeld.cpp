// Handler des Hauptfensters fuer Wortliste und Wortfeld.
#include "app/Konkor.h"

void TKonkordanz::WortfeldAufbauen() {}

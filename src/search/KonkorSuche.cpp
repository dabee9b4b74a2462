// Handler des Hauptfensters fuer Suche, Ergebnisliste, Export und Historie.
#include "app/Konkor.h"

void TKonkordanz::SucheAufbauen() {}

// Das Bibelverzeichnis fuer einen Befehl: geladen wie beim Programmstart und geprueft, ob es
// brauchbar ist.
#pragma once

#include "corpus/Laden.h"

#include <string>

struct Zustand;

// true, wenn Bibeltext, Buchnamen und Verslisten richtig geladen sind. Sonst stehen auf der
// Fehlerausgabe meldungen (was die Dialoge beim Laden sagten), die Probleme aus dem Ladeprotokoll
// und eine Schlusszeile; der Befehl endet dann mit Status 1 wie bei jedem Fehler in den Daten.
// Fehlte beim Laden nur Speicher, wirft es std::bad_alloc.
bool BibelBrauchbar(const Zustand& z, const Ladeergebnis& erg, const std::string& meldungen);

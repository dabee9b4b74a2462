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

// Ausgabe und Status von "tessaril-cli pruefen": die volle Pruefung wie beim Programmstart
// (Arbeitsordner ist das aktuelle Verzeichnis). Ohne laufzeit gilt das gemerkte Ergebnis in
// .tessaril-pruefung, wenn seitdem keine Datei sich geaendert hat; eine neue volle Pruefung wird
// dort gemerkt, wenn alle Dateien ruhen.
struct Pruefbericht {
  std::string Ausgabe;
  int Status = 1;
};
Pruefbericht BibelverzeichnisPruefen(const std::string& verzeichnis, bool laufzeit);

// Vor Befehlen, die nur einen Teil der Dateien lesen: dieselbe Pruefung (meist gemerkt, dann ohne
// die 18 MB zu lesen). Einwandfrei: alle Pruefungen bestanden. MitMaengeln: brauchbar, aber nicht
// alles in Ordnung, oder Originaltext.txt fehlt (das meldet der Befehl beim eigenen Laden selbst).
// Unbrauchbar: die Meldungen wie bei BibelBrauchbar stehen auf der Fehlerausgabe, Status 1.
enum class Vorpruefung { Einwandfrei, MitMaengeln, Unbrauchbar };
Vorpruefung BibelverzeichnisVorpruefen(const std::string& verzeichnis);

// Schlankes Laden fuer die Suche von der Kommandozeile: nur die Dateien, die Suche und
// Ergebnisdatei brauchen (Originaltext, Text mit Adressen, fuer UND/NICHT die Verstexte), mit
// denselben Pruefungen des Textes mit Adressen wie beim Programmstart. Das volle Laden liest auch
// Buchnamen, Verslisten und Wortlisten und zaehlt Woerter; das kostet hier nur Zeit.
#pragma once

#include <string>

struct Zustand;

// Fuellt z.Bibel (Originaltext, LetzterVersIndex, Text mit Adressen und TextMitAdressenOK, mit
// verstexte auch VerslisteS[VsText]). false mit dem Fehlertext, wenn Originaltext.txt nicht
// lesbar ist.
bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler);

// Das einmalige Laden des Bibelverzeichnisses in Bibeldaten, mit den Pruefungen der Dateien
// gegeneinander, den Gueltigkeitsmerkmalen, dem Ladeprotokoll und der Laufzeitinformation.
#pragma once

#include "corpus/Buchstruktur.h"

#include <string>
#include <vector>

struct Zustand;
class Dialoge;
class Bereichsauswahl;

struct Ladeergebnis {
  bool OriginaltextGelesen = false;  // sonst wurde das Laden beim ersten Schritt abgebrochen
  bool WortlisteGelesen = false;     // sonst behalten WortListBox und Label14 ihren Stand
  std::vector<std::string> Buecher;  // Eintraege von BuchVon und BuchBis ("lang"-Namen)
  KapitelDiagnose Diagnose;
};

// Laedt das Bibelverzeichnis z.Bibelverzeichnis in z.Bibel. Alle Meldungen gehen an d.
// Mit bereich werden auch die Buchlisten gefuellt und der Bereich auf die ganze Bibel gesetzt
// (wie im Hauptfenster); ohne bereich (Kommandozeile) entfallen diese Schritte.
Ladeergebnis BibelLaden(Zustand& z, Dialoge& d, Bereichsauswahl* bereich = nullptr);


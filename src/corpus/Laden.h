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
  // Nur mit bereich: die Wortliste in Woerterbuchordnung, wie WortListBox sie zeigt.
  std::vector<std::string> WortlisteSortiert;
  KapitelDiagnose Diagnose;
  // Eine Datei liess sich nur aus Speichermangel nicht lesen (gemeldet wie eine unlesbare Datei).
  bool SpeicherFehlte = false;
};

// Laedt das Bibelverzeichnis z.Bibelverzeichnis in z.Bibel. Alle Meldungen gehen an d.
// Mit bereich werden auch die Buchlisten gefuellt und der Bereich auf die ganze Bibel gesetzt
// (wie im Hauptfenster); ohne bereich (Kommandozeile) entfallen diese Schritte. Ohne rechtetext
// zeigt es den Rechtetext nicht (ihn hat "Neuen Bibeltext einlesen" eben gezeigt).
// Mit Ladeumfang::Zaehlen (Befehle, die nur suchen und zaehlen) entfallen Wortlisten und Text
// mit Adressen; TextMitAdressenOK bleibt dann, wie der Aufrufer es vorher gesetzt hat (etwa nach
// einer bestandenen vollen Pruefung).
enum class Ladeumfang { Alles, Zaehlen };
Ladeergebnis BibelLaden(Zustand& z, Dialoge& d, Bereichsauswahl* bereich = nullptr, bool rechtetext = true,
                        Ladeumfang umfang = Ladeumfang::Alles);

// Beginnt beim Programmstart, das Bibelverzeichnis aus der Einstellungsdatei des
// Programmverzeichnisses in einem zweiten Faden zu lesen, waehrend die Fenster entstehen. Das
// erste BibelLaden desselben Verzeichnisses nimmt die gelesenen Dateien und wertet sie aus wie
// sonst; gilt es einem anderen Verzeichnis, wird das Vorgelesene verworfen.
void BibelVorlesen(const std::string& programmverzeichnis);


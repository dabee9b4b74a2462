// Gemeinsamer Laufzustand des Programms. Gehoert dem Hauptfenster; die Kernfunktionen
// bekommen ihn als Referenz, die anderen Fenster erreichen ihn ueber das Hauptfenster.
#pragma once

#include "app/Einstellungen.h"
#include "app/Geometrie.h"
#include "corpus/Bibeldaten.h"

#include <cstdint>
#include <string>
#include <vector>

struct Zustand {
  // Verzeichnisse
  std::string Programmverzeichnis;
  std::string Bibelverzeichnis;
  std::string Projektverzeichnis;
  std::string Projektname;
  std::string Projektordner() const;
  std::string Hilfeverzeichnis() const;

  // Einstellungsdatei und Fenster
  Einstellungen Einstellungsdatei;
  Fenstergeometrie Geometrien;
  Fensterrand Rand;

  // Bibeltext
  Bibeldaten Bibel;

  // Ergebnis und Historie
  std::vector<std::string> Fundliste;
  // Bereich (Versindizes) der Suchen, aus denen die Fundliste stammt; Bis < Von: keiner bekannt
  // (eingelesenes Ergebnis), dann gilt die ganze Bibel. Die Fundanalyse zaehlt ueber ihm.
  int32_t ErgebnisVon = 0;
  int32_t ErgebnisBis = -1;
  bool ErgebnisGeaendert = true;
  std::vector<std::vector<std::string>> Historie;
  int32_t HistorieAnzahl = 0;
  std::vector<std::string> Ausgabe;  // gemeinsame Ausgabeliste der Export- und Importbefehle
  // Viele Suchen auf dieselbe Bibel (Hauptfenster): UND und NICHT mit ganzen Woertern bauen den
  // Wortindex gleich bei der ersten Suche (einmal etwa 30 ms), nicht erst, wenn er sich lohnt.
  bool WortindexSofort = false;

  // Hilfe
  std::string HilfeThema;
  bool HilfeAdminModus = false;

  // Bibelkapitel-Fenster
  int32_t BibKapVers = 0;
  bool Direkteinstieg = false;
  bool NeuesKapitel = false;

  // Versteckte Protokolle: Ladeprotokoll (Eintraege von "Dateien") und Laufzeitinformation.
  std::vector<std::string> Ladeprotokoll;
  std::vector<std::string> Laufzeitinformation;
};

// Zerlegt einen gewaehlten Projektordner in Projektverzeichnis (Elternordner, ohne
// abschliessendes "/" ausser bei der Wurzel) und Projektname (letzter Bestandteil).
void ProjektordnerZerlegen(const std::string& ordner, std::string& verzeichnis, std::string& name);

// Liest die drei Verzeichnisschluessel mit ihren Vorgaben aus der Einstellungsdatei.
void VerzeichnisseLesen(Zustand& z);
// Schreibt die drei Verzeichnisschluessel in das Einstellungsobjekt (nicht auf die Platte).
void VerzeichnisseSchreiben(Zustand& z);

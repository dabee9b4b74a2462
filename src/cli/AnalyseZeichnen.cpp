/*
 * Draws a distribution strip as PNG or PDF in memory, writes it to the output file only if drawing
 * succeeded, and turns each outcome into an exit status.
 */
#include "analysis/Verteilungsbild.h"
#include "cli/AnalyseAusgabe.h"
#include "text/Dateien.h"

#include "cli/Zeichenanwendung.h"

#include <iostream>
#include <memory>

int AnalyseZeichnen(const Verteilungsbild& bild, bool pdf, int breite, const std::string& ausgabe) {
  ZeichenanwendungBereitstellen();
  std::string daten;
  // Only the PNG call receives this flag, so a failed PDF ends with status 2.
  bool speicherFehlt = false;
  if (!(pdf ? VerteilungPdf(bild, breite, daten) : VerteilungPng(bild, breite, daten, &speicherFehlt))) {
    if (speicherFehlt) {
      // Wie jeder Speichermangel eines Befehls: Meldung, Status 1, keine Datei.
      std::cerr << "Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen.\n";
      return 1;
    }
    std::cerr << "Fehler: Der Streifen konnte nicht als " << (pdf ? "PDF" : "PNG") << " gezeichnet werden.\n";
    return 2;
  }
  if (DateiErgebnis e = DateiSchreiben(ausgabe, daten); !e) {
    std::cerr << e.Fehler << "\n";
    return 2;
  }
  return 0;
}

// Berechnung der Wortliste und der Hauptwortliste aus den Versen eines Bereichs, unabhaengig
// von Fenstern: der Knopf "Wortliste erzeugen", die Kommandozeile und die Vorbereitung eines
// Bibelverzeichnisses rufen alle diese eine Funktion.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Zeilenliste;

struct WortlistenErgebnis {
  // Beide Listen in Woerterbuchordnung (wordfield/Sortierung.h), ohne byteweise Dubletten.
  std::vector<std::string> Wortliste;
  std::vector<std::string> GrWortliste;
  std::int64_t WortSumme = 0;  // Woerter aller Verse des Bereichs, mit Wiederholungen
  std::int32_t VonIndex = 0;   // der tatsaechlich benutzte (begrenzte) Bereich
  std::int32_t BisIndex = 0;
  std::string Abschluss;       // die Schlusszeile fuer die Informationszeile
};

// Erhaelt den Text "Zwischenstand ..." alle 1000 Verse; soll ihn sofort anzeigen.
using WortlistenFortschritt = std::function<void(const std::string&)>;

// originaltext: die Zeilen von "Originaltext.txt" (Adresse und Verstext je Zeile).
// von/bis: Versindizes; sie werden auf 0..letzter Index begrenzt, bis mindestens von.
// Ohne Verse (leerer Text) bleiben Listen und Abschluss leer.
WortlistenErgebnis WortlisteBerechnen(const std::vector<std::string>& originaltext,
                                      std::int32_t von, std::int32_t bis,
                                      const WortlistenFortschritt& fortschritt = {});
WortlistenErgebnis WortlisteBerechnen(const Zeilenliste& originaltext, std::int32_t von, std::int32_t bis,
                                      const WortlistenFortschritt& fortschritt = {});

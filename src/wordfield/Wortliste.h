// Berechnung der Wortliste und der Hauptwortliste aus den Versen eines Bereichs, unabhaengig
// von Fenstern: der Knopf "Wortliste erzeugen" und die Vorbereitung eines Bibelverzeichnisses
// rechnen auf den geladenen Zeilen, die Kommandozeile liest die Datei im Strom; beide Wege teilen
// sich das Zaehlen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Zeilenliste;
struct DateiErgebnis;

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

// Dasselbe aus der Datei pfad ("Originaltext.txt"), die dabei nie ganz im Speicher steht: statt
// beide Listen anzulegen, erhaelt wort jedes Wort einer Liste (hauptwoerter: die Hauptwortliste)
// in Woerterbuchordnung; die Sicht gilt nur waehrend des Aufrufs. ergebnis bekommt alles ausser
// den Listen, die leer bleiben. Ohne Zeilen bleibt ergebnis leer (auch der Abschluss). Fehler:
// die des Lesens der Datei, auch Speichermangel; dann bleibt ergebnis leer.
DateiErgebnis WortlisteStroemen(const std::string& pfad, std::int32_t von, std::int32_t bis, bool hauptwoerter,
                                const std::function<void(std::string_view)>& wort, WortlistenErgebnis& ergebnis);

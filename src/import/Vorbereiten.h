// Ein Bibelverzeichnis aus einem SWORD-Modul, einer Zefania-XML-Datei oder einem Textordner
// vorbereiten: lesen, Dateien bauen, atomar schreiben.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "import/Bibelmodell.h"

enum class QuellArt { Keine, Sword, Zefania, Text };

struct VorbereitenOptionen {
  QuellArt Art = QuellArt::Keine;
  std::string Quelle;      // Modulname, XML-Datei oder Textordner
  std::string SwordPfad;   // nur SWORD: Ordner mit "mods.d"; leer = uebliche Orte
  std::string Titel;       // leer: Titel aus der Quelle
  std::string Ziel;
  // Code nach ISO 639-1 fuer Sprache.txt; leer: die Sprache der Quelle (ein Textordner hat keine:
  // dann "de").
  std::string Sprache = {};
  bool MitApokryphen = {};
  bool Ersetzen = {};
  // Fortschritt in Prozent: Lesen bis 90, Bauen bis 95, Schreiben bis 100; leer: keine Meldung.
  std::function<void(int)> Fortschritt = {};
  // Nur SWORD, nur fuer den Kindprozess: das Modul erst von dieser Adresse nach ~/.sword holen.
  std::string NetzQuelle = {};
  // Strong-Nummern uebernehmen, wenn die Quelle welche hat; aus nur fuer Tests und Messungen.
  bool Grundtext = true;
};

// bericht erhaelt auch im Fehlerfall, was bis dahin bekannt war.
ImportErgebnis BibeltextVorbereiten(const VorbereitenOptionen& optionen,
                                    std::vector<std::string>& bericht);

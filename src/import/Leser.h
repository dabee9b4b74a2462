// Die drei Leser fuer Bibeltexte anderer Formate. Jeder fuellt ein ImportBibel und meldet
// Fehler als deutsche Meldung; Uebergangenes steht mit Grund in ImportBibel::Hinweise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "import/Bibelmodell.h"

struct LeseOptionen {
  bool MitApokryphen = false;  // deuterokanonische Buecher gar nicht erst lesen, wenn false
  // Gelesener Anteil der Quelle in Prozent (0 bis 100); leer: keine Meldung.
  std::function<void(int)> Fortschritt = {};
  // Strong-Nummern lesen (Grundtext.txt, Grundwoerter.txt); aus nur zum Vergleich in Tests und
  // Messungen.
  bool Grundtext = true;
  void Melden(long erledigt, long gesamt) const {
    if (Fortschritt && gesamt > 0) Fortschritt(static_cast<int>(erledigt * 100 / gesamt));
  }
};

// SWORD-Modul ueber libsword. modul: Name oder Abkuerzung des Moduls; pfad: Ordner mit
// "mods.d" (leer: die ueblichen Orte der Installation und des Anwenders).
ImportErgebnis SwordLesen(const std::string& modul, const std::string& pfad,
                          const LeseOptionen& optionen, ImportBibel& bibel);

// Zefania-XML-Datei.
ImportErgebnis ZefaniaLesen(const std::string& datei, const LeseOptionen& optionen,
                            ImportBibel& bibel);

// Ordner mit einer Textdatei je Buch (Buchname im Dateinamen, Zeilen "Kapitel N" und "N Text").
ImportErgebnis TextordnerLesen(const std::string& ordner, const LeseOptionen& optionen,
                               ImportBibel& bibel);

// Entfernt aus einer Zeile der Textdateien Fussnoten (<span class="fussnote">, <sup>) samt
// Inhalt, alle uebrigen HTML-Marken, Zeichenreferenzen und Querverweise in geschweiften
// Klammern ("{vgl. Ps 50,1}"). Die uebrigen Anmerkungen in Klammern gehoeren zum Text.
// weg erhaelt, wenn angegeben, die entfernten Fussnoten und Querverweise.
std::string TextzeileBereinigen(const std::string& zeile, std::vector<Ausgelassenes>* weg = nullptr);

// Eine Zeile einer Markdown-Datei (Herkunft, Lizenz) als schlichter Text: ohne "#" der
// Ueberschriften, "**", "_" und "`" der Hervorhebungen; ein Verweis "[Text](Adresse)" wird
// "Text (Adresse)".
std::string MarkdownAlsText(const std::string& zeile);

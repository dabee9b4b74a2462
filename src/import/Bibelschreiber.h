// Macht aus dem neutralen Modell die Dateien eines Bibelverzeichnisses und schreibt sie so,
// dass nie ein halb geschriebenes Verzeichnis entsteht.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "import/Bibelmodell.h"

// Hoechstens so viele Zeichen hat eine Zeile des Textes mit Adressen.
inline constexpr int kAnzeigeBreite = 64;

struct VerzeichnisInhalt {
  // Dateiname -> Zeilen, in der Folge, in der sie geschrieben werden.
  std::vector<std::pair<std::string, std::vector<std::string>>> Dateien;
  std::vector<std::string> Bericht;  // Buecher, Kapitel, Verse; Uebergangenes mit Grund
  const std::vector<std::string>* Datei(const std::string& name) const;
};

// Bricht eine Anzeigezeile an Leerzeichen auf hoechstens breite Zeichen (nicht Bytes) um; ein
// laengeres Wort wird hart geteilt. Eine leere Zeile bleibt eine leere Zeile.
std::vector<std::string> AnzeigeUmbrechen(const std::string& zeile, int breite = kAnzeigeBreite);

// Baut alle Dateien. Deuterokanonische Buecher nur mit mitApokryphen; Reihenfolge kanonisch.
// quelle beschreibt die Herkunft fuer die Informationszeilen der Wortlisten.
ImportErgebnis VerzeichnisBauen(const ImportBibel& bibel, bool mitApokryphen,
                                VerzeichnisInhalt& inhalt);

// Schreibt den Inhalt in einen temporaeren Ordner neben ziel und benennt ihn am Ende um.
// Ein vorhandener, nicht leerer Zielordner wird nur mit ersetzen ersetzt.
ImportErgebnis VerzeichnisSchreiben(const VerzeichnisInhalt& inhalt, const std::string& ziel,
                                    bool ersetzen);

// Vorab-Pruefung des Ziels (vor dem langen Einlesen): Datei statt Ordner, nicht leer.
ImportErgebnis ZielPruefen(const std::string& ziel, bool ersetzen);

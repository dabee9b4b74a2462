// Die Einstellungsdatei Tessaril.ini: eigene INI-Klasse, die genau das Dateiformat des
// Programms schreibt (Abschnitt in eckigen Klammern, dann Schluessel=Wert, Werte ohne
// Anfuehrungszeichen, Zeilen mit CR LF).
#pragma once

#include "text/Dateien.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Einstellungen {
 public:
  Einstellungen() = default;

  // Liest die ganze Datei; fehlt sie oder ist sie unlesbar, ist das Objekt leer.
  void Oeffnen(const std::string& dateiname);
  const std::string& Dateiname() const { return dateiname_; }

  std::string LeseText(const std::string& abschnitt, const std::string& schluessel,
                       const std::string& vorgabe) const;
  // Liest eine Ganzzahl; ist der Wert keine Dezimalzahl, gilt die Vorgabe.
  int LeseZahl(const std::string& abschnitt, const std::string& schluessel, int vorgabe) const;

  void SchreibeText(const std::string& abschnitt, const std::string& schluessel,
                    const std::string& wert);
  void SchreibeZahl(const std::string& abschnitt, const std::string& schluessel, int wert);

  // Schreibt die ganze Datei zurueck (atomar).
  DateiErgebnis Zurueckschreiben() const;

  // Text der Datei, wie Zurueckschreiben ihn schreibt.
  std::string Text() const;

 private:
  struct Abschnitt {
    std::string name;
    std::vector<std::pair<std::string, std::string>> eintraege;
  };
  const std::string* Finde(const std::string& abschnitt, const std::string& schluessel) const;

  std::string dateiname_;
  std::vector<Abschnitt> abschnitte_;
};

// Liest eine Dezimalzahl (optional mit Vorzeichen, Leerzeichen am Rand erlaubt) im int32-Bereich.
bool DezimalzahlLesen(std::string_view text, int& zahl);

// Der Verlauf der Suchtexte ("Suchwoerter.txt", neueste zuerst) bleibt klein: eine riesige Datei
// hielte sonst den Start auf. Behalten werden die ersten Eintraege, jeder an einer Zeichengrenze
// gekuerzt.
inline constexpr size_t kSuchverlaufEintraege = 1000;
inline constexpr size_t kSuchverlaufBytes = 1000;
void SuchverlaufBegrenzen(std::vector<std::string>& eintraege);

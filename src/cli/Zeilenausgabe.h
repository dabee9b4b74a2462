// Ausgabe der Befehle: Zeilen mit CR LF in die Datei von -o (atomar) oder auf die Standardausgabe.
// Rueckgabe von ZeilenAusgeben ist der Exit-Status.
#pragma once

#include "text/Dateien.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// Schluss jedes Programms der Kommandozeile: Reste schreiben und pruefen, ob die Standardausgabe
// alles aufgenommen hat (volle Platte, /dev/full). Sonst Meldung und Status 2 statt status.
inline int AusgabeAbschliessen(int status) {
  std::cout.flush();
  const bool fehler = !std::cout.good() || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!fehler) return status;
  std::cerr << "Fehler: Die Ausgabe konnte nicht vollständig geschrieben werden.\n";
  return 2;
}

// Rueckgabe ist der Exit-Status: 0 oder 2 (Fehler auf der Fehlerausgabe; einen Fehler der
// Standardausgabe meldet AusgabeAbschliessen).
inline int ZeilenAusgeben(const std::vector<std::string>& zeilen, const std::string& ausgabe) {
  if (!ausgabe.empty()) {
    if (DateiErgebnis e = ZeilenSchreiben(ausgabe, zeilen); !e) {
      std::cerr << e.Fehler << "\n";
      return 2;
    }
    return 0;
  }
  // In Bloecken zu 256 KB statt eines Schreibaufrufs je 4 KB; ein Block fuer alles kostete bei
  // grossen Ergebnissen noch einmal so viel frischen Speicher.
  constexpr std::size_t kBlock = 256 << 10;
  std::string aus;
  aus.reserve(kBlock);
  for (const std::string& zeile : zeilen) {
    if (!aus.empty() && aus.size() + zeile.size() + 2 > kBlock) {
      std::fwrite(aus.data(), 1, aus.size(), stdout);
      aus.clear();
    }
    aus += zeile;
    aus += "\r\n";
  }
  std::fwrite(aus.data(), 1, aus.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 2;
  return 0;
}

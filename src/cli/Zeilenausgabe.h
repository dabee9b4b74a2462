// Ausgabe der Befehle: Zeilen mit CR LF in die Datei von -o (atomar) oder auf die Standardausgabe.
// Rueckgabe von ZeilenAusgeben ist der Exit-Status.
#pragma once

#include "text/Dateien.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// Rueckgabe ist der Exit-Status: 0 oder 2 (Fehler auf der Fehlerausgabe).
inline int ZeilenAusgeben(const std::vector<std::string>& zeilen, const std::string& ausgabe) {
  if (!ausgabe.empty()) {
    if (DateiErgebnis e = ZeilenSchreiben(ausgabe, zeilen); !e) {
      std::cerr << e.Fehler << "\n";
      return 2;
    }
    return 0;
  }
  // Ein Block fuer alles statt eines Schreibaufrufs je 4 KB.
  std::string aus;
  std::size_t laenge = 0;
  for (const std::string& zeile : zeilen) laenge += zeile.size() + 2;
  aus.reserve(laenge);
  for (const std::string& zeile : zeilen) {
    aus += zeile;
    aus += "\r\n";
  }
  std::fwrite(aus.data(), 1, aus.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 2;
  return 0;
}

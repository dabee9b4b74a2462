// Ein Hilfsprogramm, das tessaril-cli startet, schreibt bis zum Beginn von main (nur der Lader
// schreibt dann) in eine Leitung zu tessaril-cli, die dessen englische Zeile herausfiltert; danach
// wieder in die eigentliche Fehlerausgabe, die tessaril-cli als kFehlerausgabeFd mitgibt. So
// bleibt die Reihenfolge von Ausgabe und Fehlerausgabe wie bei einem einzigen Programm.
#pragma once

#include <cstdlib>
#include <cstring>
#include <unistd.h>

inline constexpr int kFehlerausgabeFd = 197;
inline constexpr const char* kFehlerausgabeVariable = "TESSARIL_FEHLERAUSGABE=197";

inline void FehlerausgabeUebernehmen() {
  const char* wert = std::getenv("TESSARIL_FEHLERAUSGABE");
  if (!wert || std::strcmp(wert, "197") != 0) return;
  ::unsetenv("TESSARIL_FEHLERAUSGABE");
  if (::dup2(kFehlerausgabeFd, STDERR_FILENO) >= 0) ::close(kFehlerausgabeFd);
}

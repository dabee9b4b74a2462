// Gemeinsames der Fuzz-Ziele: ein eigener Arbeitsordner je Prozess und das Schreiben der Eingabe
// in eine Datei, weil die Leser des Programms Dateien lesen.
#pragma once

#include "text/Dateien.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline const std::string& Arbeitsordner() {
  static const std::string ordner = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string vorlage = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessaril-fuzz-XXXXXX";
    if (!::mkdtemp(vorlage.data())) std::abort();
    return vorlage;
  }();
  return ordner;
}

inline std::string Eingabe(const uint8_t* daten, size_t laenge) {
  return std::string(reinterpret_cast<const char*>(daten), laenge);
}

// Schreibt die Eingabe nach name im Arbeitsordner und gibt den Pfad zurueck.
inline std::string EingabeAlsDatei(const std::string& name, const std::string& inhalt) {
  const std::string pfad = PfadVerbinden(Arbeitsordner(), name);
  if (!DateiSchreiben(pfad, inhalt)) std::abort();
  return pfad;
}

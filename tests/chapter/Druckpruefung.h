// Hilfen der Drucktests: Seiten einer PDF-Datei zaehlen, tessaril-cli kapitel aufrufen.
#pragma once

#include "cli/Befehle.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

// Zahl der Seitenobjekte ("/Type /Page", nicht "/Pages") der PDF-Datei.
inline int PdfSeiten(const std::string& pfad) {
  std::string pdf;
  DateiLesen(pfad, pdf);
  static const std::regex seite("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), seite), std::sregex_iterator()));
}

struct Kapitelaufruf {
  int Status = 0;
  std::string Fehlerausgabe;
};

// tessaril-cli kapitel mit den Argumenten; die Fehlerausgabe wird aufgefangen.
inline Kapitelaufruf KapitelBefehl(std::vector<std::string> args) {
  args.insert(args.begin(), "kapitel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  Kapitelaufruf a;
  a.Status = BefehlKapitel(static_cast<int>(argv.size()), argv.data());
  a.Fehlerausgabe = testing::internal::GetCapturedStderr();
  return a;
}

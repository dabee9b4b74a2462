// Ein Befehl von tessaril-cli im Testprozess: Argumente wie auf der Kommandozeile, Exit-Status
// und Fehlerausgabe zurueck.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Aufruf {
  int Status = 0;
  std::string Fehlerausgabe;
};

inline Aufruf Befehlslauf(int (*befehl)(int, char**), const char* name, std::vector<std::string> args) {
  args.insert(args.begin(), name);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  Aufruf a;
  a.Status = befehl(static_cast<int>(argv.size()), argv.data());
  a.Fehlerausgabe = testing::internal::GetCapturedStderr();
  return a;
}

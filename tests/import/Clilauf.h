// tessaril-cli als eigener Prozess fuer die Tests des Holens: HOME im Testordner, Standard- und
// Fehlerausgabe zusammen, Exit-Status. Braucht TESSARIL_CLI (Pfad des Programms).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct Lauf {
  int Status = 0;
  std::string Ausgabe;
};

// vorher: weitere Umgebung oder Grenzen der Shell ("ulimit ...;", "timeout ... env").
inline Lauf Cli(const std::string& home, const std::string& argumente, const std::string& vorher = "") {
  const std::string befehl = vorher + " HOME='" + home + "' '" + TESSARIL_CLI + "' " + argumente + " 2>&1 < /dev/null";
  Lauf l;
  FILE* p = ::popen(befehl.c_str(), "r");
  if (!p) return {-1, {}};
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) l.Ausgabe.append(puffer, n);
  const int s = ::pclose(p);
  l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return l;
}

// Die Befehle von tessaril-cli; jeder Befehl in einer eigenen Datei.
#pragma once

#include <cstring>

// argv[0] ist der Befehlsname; Rueckgabe ist der Exit-Status.
int BefehlPruefen(int argc, char** argv);
int BefehlVorbereiten(int argc, char** argv);
int BefehlHolen(int argc, char** argv);
int BefehlWortliste(int argc, char** argv);
int BefehlSuche(int argc, char** argv);
int BefehlStatistik(int argc, char** argv);
int BefehlKapitel(int argc, char** argv);
int BefehlSeiten(int argc, char** argv);

// "BEFEHL --help": jeder Befehl schreibt dann seinen Aufruf auf die Standardausgabe (Status 0),
// statt ihn als falschen Aufruf auf der Fehlerausgabe zu melden.
inline bool HilfeGewuenscht(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) return true;
  return false;
}
int BefehlAnalyse(int argc, char** argv);
int BefehlSinnverwandte(int argc, char** argv);
int BefehlGrundtext(int argc, char** argv);
int BefehlWiedergaben(int argc, char** argv);

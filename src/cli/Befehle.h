// Die Befehle von tessaril-cli; jeder Befehl in einer eigenen Datei.
#pragma once

// argv[0] ist der Befehlsname; Rueckgabe ist der Exit-Status.
int BefehlPruefen(int argc, char** argv);
int BefehlVorbereiten(int argc, char** argv);
int BefehlHolen(int argc, char** argv);
int BefehlWortliste(int argc, char** argv);
int BefehlSuche(int argc, char** argv);
int BefehlStatistik(int argc, char** argv);
int BefehlKapitel(int argc, char** argv);
int BefehlSeiten(int argc, char** argv);

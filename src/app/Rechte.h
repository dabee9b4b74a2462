// Der Rechtetext des Bibelverzeichnisses (Rechte.txt).
#pragma once

#include <string>
#include <vector>

struct Zustand;
class Dialoge;

// Meldungstext aus den Zeilen von Rechte.txt; leer, wenn die Datei keine Zeile hat.
std::string RechtetextBilden(const std::vector<std::string>& zeilen);

// Liest Bibelverzeichnis/Rechte.txt und zeigt den Text (oder dass keine Rechtedatei vorliegt).
void RechtetextZeigen(const Zustand& z, Dialoge& d);

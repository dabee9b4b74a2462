// Die sechs Fenster des Programms, erzeugt in fester Reihenfolge und von ueberall erreichbar.
#pragma once

#include <string>

class Dialoge;
class TKonkordanz;
class TProjHilfe;
class TEingangsbild;
class TBuStatForm;
class TDrBild;
class TBibeltext;

struct Fensterliste {
  TKonkordanz* Konkordanz = nullptr;
  TProjHilfe* ProjHilfe = nullptr;
  TEingangsbild* Eingangsbild = nullptr;
  TBuStatForm* BuStatForm = nullptr;
  TDrBild* DrBild = nullptr;
  TBibeltext* Bibeltext = nullptr;
};

Fensterliste& Fenster();

// Erzeugt die Fenster in der Reihenfolge TKonkordanz, TProjHilfe, TEingangsbild, TBuStatForm,
// TDrBild, TBibeltext; alle bleiben verborgen bis zum Anzeigen.
void FensterErzeugen(Dialoge& dialoge, const std::string& programmverzeichnis);
// Gibt alle Fenster frei (Programmende, Tests).
void FensterFreigeben();

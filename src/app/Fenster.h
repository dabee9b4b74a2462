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
class TFundanalyse;

struct Fensterliste {
  TKonkordanz* Konkordanz = nullptr;
  TProjHilfe* ProjHilfe = nullptr;
  TEingangsbild* Eingangsbild = nullptr;
  TBuStatForm* BuStatForm = nullptr;
  TDrBild* DrBild = nullptr;
  TBibeltext* Bibeltext = nullptr;
  TFundanalyse* Fundanalyse = nullptr;
};

// Die Fenster; stehen die Nebenfenster noch aus (FensterErzeugen mit nebenfensterSpaeter),
// entstehen sie hier beim ersten Zugriff.
Fensterliste& Fenster();

// Erzeugt die Fenster in der Reihenfolge TKonkordanz, TProjHilfe, TEingangsbild, TBuStatForm,
// TDrBild, TBibeltext; alle bleiben verborgen bis zum Anzeigen. Mit nebenfensterSpaeter entsteht
// zuerst nur das Hauptfenster, die fuenf anderen folgen, sobald das Hauptfenster nach dem Laden
// gezeichnet ist, oder vorher beim ersten Zugriff ueber Fenster(). Gibt das Hauptfenster zurueck.
TKonkordanz* FensterErzeugen(Dialoge& dialoge, const std::string& programmverzeichnis,
                             bool nebenfensterSpaeter = false);
// Die Nebenfenster sind schon erzeugt (ohne sie mit Fenster() zu erzeugen).
bool NebenfensterDa();
// Gibt alle Fenster frei (Programmende, Tests).
void FensterFreigeben();

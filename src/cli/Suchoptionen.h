// Die Suche von der Kommandozeile, geteilt von "suche" und "seiten": Optionen lesen, Wortfelder
// einlesen, "Neu ->" und dann "Und"/"-" in der gegebenen Reihenfolge ausfuehren.
#pragma once

#include "search/Suche.h"

#include <string>
#include <utility>
#include <vector>

struct Zustand;
class Dialoge;

struct Suchoptionen {
  std::vector<std::string> Frei;  // Argumente ohne "-" (Bibelverzeichnis, Wortfelddatei)
  std::vector<std::pair<Suchschritt, std::string>> Schritte;  // --und/--nicht mit Datei
  Suchmodus Modus;
  std::string Von, Bis;
};

// Der Wert einer Option: argv[i + 1] nach ziel, i zaehlt weiter; false, wenn er fehlt.
bool OptionswertLesen(int argc, char** argv, int& i, std::string& ziel);

// Liest argv[i] als Suchoption (mit ihrem Wert, dann ist i weitergezaehlt) oder freies Argument.
// false, wenn argv[i] keines von beiden ist; fehler bei fehlendem oder falschem Wert.
bool SuchoptionLesen(int argc, char** argv, int& i, Suchoptionen& o, bool& fehler);

// Liest das Wortfeld Frei[1] und die der Schritte (in felder, das erste zuerst); false mit Meldung
// auf der Fehlerausgabe.
bool SuchwortfelderLesen(const Suchoptionen& o, std::vector<std::vector<std::string>>& felder);

// Sucht wie "Neu ->" ueber den Bereich und dann die Schritte; die Informationszeile des letzten
// Schritts geht auf die Fehlerausgabe. false, wenn ein Schritt mit Meldung abgebrochen wurde.
bool SuchschritteAusfuehren(Zustand& z, Dialoge& d, const Suchoptionen& o,
                            const std::vector<std::vector<std::string>>& felder);

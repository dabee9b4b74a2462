#include "app/Fenster.h"

#include "app/Konkor.h"
#include "app/starthinweis.h"
#include "chapter/Bibelkapitel.h"
#include "help/Projekthilfe.h"
#include "pages/Druckbild.h"
#include "stats/BuchStatistik.h"

Fensterliste& Fenster() {
  static Fensterliste liste;
  return liste;
}

void FensterErzeugen(Dialoge& dialoge, const std::string& programmverzeichnis) {
  Fensterliste& f = Fenster();
  f.Konkordanz = new TKonkordanz(dialoge, programmverzeichnis);
  f.ProjHilfe = new TProjHilfe(dialoge);
  f.Eingangsbild = new TEingangsbild(dialoge);
  f.BuStatForm = new TBuStatForm(dialoge);
  f.DrBild = new TDrBild(dialoge);
  f.Bibeltext = new TBibeltext(dialoge);
}

void FensterFreigeben() {
  Fensterliste& f = Fenster();
  // Umgekehrte Reihenfolge: das Hauptfenster, dem der Zustand gehoert, zuletzt.
  delete f.Bibeltext;
  delete f.DrBild;
  delete f.BuStatForm;
  delete f.Eingangsbild;
  delete f.ProjHilfe;
  delete f.Konkordanz;
  f = Fensterliste{};
}

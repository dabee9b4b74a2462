#include "cli/Bibelladen.h"

#include "app/Zustand.h"

#include <iostream>
#include <new>

bool BibelBrauchbar(const Zustand& z, const Ladeergebnis& erg, const std::string& meldungen) {
  // Fehlte beim Lesen einer Datei nur Speicher, ist das kein Fehler der Bibel: der Befehl endet wie
  // bei jedem Speichermangel (BefehlRahmen: Meldung, Status 1).
  if (erg.SpeicherFehlte) throw std::bad_alloc();
  const Bibeldaten& b = z.Bibel;
  if (erg.OriginaltextGelesen && b.BuchnamenOK && b.VerslistenOK && b.AnzBuecher > 0) return true;
  std::cerr << meldungen;
  // Aus dem Protokoll nur, was schiefging; der Rest steht bei "tessaril-cli pruefen".
  for (const std::string& zeile : z.Ladeprotokoll)
    if (zeile.rfind("Probleme beim Einlesen", 0) == 0 || zeile.rfind("Fehler:", 0) == 0 ||
        zeile.rfind("Ungültige Zahl", 0) == 0 || zeile.rfind("Versnummer passt nicht", 0) == 0)
      std::cerr << zeile << "\n";
  std::cerr << "Fehler: Das Bibelverzeichnis " << z.Bibelverzeichnis
            << " wurde nicht richtig geladen (Einzelheiten: tessaril-cli pruefen).\n";
  return false;
}

#include "cli/Bibelladen.h"

#include "app/Zustand.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Pruefstand.h"
#include "text/Dateien.h"

#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>

namespace {

const char* JaNein(bool b) { return b ? "ja" : "nein"; }

// Wie beim Programmstart: Programmverzeichnis ist das Arbeitsverzeichnis, die Einstellungsdatei
// wird nur gelesen.
void WieBeimStart(Zustand& z, const std::string& verzeichnis) {
  std::error_code f;
  z.Programmverzeichnis = std::filesystem::current_path(f).string();
  z.Einstellungsdatei.Oeffnen(PfadVerbinden(z.Programmverzeichnis, "Tessaril.ini"));
  VerzeichnisseLesen(z);
  z.Bibelverzeichnis = verzeichnis;
}

}  // namespace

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

Pruefbericht BibelverzeichnisPruefen(const std::string& verzeichnis, bool laufzeit) {
  Zustand z;
  WieBeimStart(z, verzeichnis);

  // Ruht das Verzeichnis seit der letzten vollen Pruefung, steht ihr Ergebnis fest (ohne
  // laufzeit, dessen Zeiten jeder Lauf neu misst).
  std::vector<std::pair<std::string, Dateistand>> dateien;
  const bool erfasst = !laufzeit && DateienErfassen(verzeichnis, z.Programmverzeichnis, dateien);
  const std::string merkdatei = PfadVerbinden(verzeichnis, kPruefstanddatei);
  if (erfasst && DateiExistiert(merkdatei)) {
    std::string inhalt;
    Pruefstand p;
    if (DateiLesen(merkdatei, inhalt) && PruefstandLesen(inhalt, p) && p.Verzeichnis == verzeichnis &&
        p.Arbeitsordner == z.Programmverzeichnis && p.Dateien == dateien)
      return {std::move(p.Ausgabe), p.Status};
  }

  // Die Meldungen erst nach dem Laden: fehlte dabei nur Speicher, steht allein das da
  // (BefehlRahmen), nicht eine Meldung, die der Bibel die Schuld gibt.
  std::ostringstream meldungen;
  Zeilendialoge dialoge(meldungen, "MELDUNG: ");
  const Ladeergebnis erg = BibelLaden(z, dialoge);
  if (erg.SpeicherFehlte) throw std::bad_alloc();
  std::ostringstream aus;
  aus << meldungen.str();
  const Bibeldaten& b = z.Bibel;

  for (const auto& zeile : z.Ladeprotokoll) aus << zeile << "\n";
  aus << "Bücher: " << b.AnzBuecher << "\n"
      << "Verse: " << b.LetzterVersIndex + 1 << "\n"
      << "Anzeigezeilen: " << b.AdrText.size() << "\n"
      << "Wörter: " << b.AnzWoerter << "\n"
      << "Hauptwörter: " << b.AnzGrWoerter << "\n"
      << "BuchnamenOK: " << JaNein(b.BuchnamenOK) << "\n"
      << "VerslistenOK: " << JaNein(b.VerslistenOK) << "\n"
      << "TextMitAdressenOK: " << JaNein(b.TextMitAdressenOK) << "\n";
  if (laufzeit) {
    aus << "[Laufzeitinformation]\n";
    for (const auto& zeile : z.Laufzeitinformation) aus << zeile << "\n";
    aus << "[KapUe1]\n";
    for (const auto& zeile : erg.Diagnose.KapUe1) aus << zeile << "\n";
    aus << "[KapUe2]\n";
    for (const auto& zeile : erg.Diagnose.KapUe2) aus << zeile << "\n";
  }
  const bool ok = erg.OriginaltextGelesen && b.BuchnamenOK && b.VerslistenOK && b.TextMitAdressenOK &&
                  b.AnzBuecher == b.AnzBuchnamen;
  Pruefbericht bericht{aus.str(), ok ? 0 : 1};
  // Merken, wenn sich waehrend der Pruefung nichts geaendert hat und alles eine Weile ruht; ohne
  // Schreibrecht bleibt es ungemerkt.
  std::vector<std::pair<std::string, Dateistand>> danach;
  if (erfasst && DateienRuhen(dateien) && DateienErfassen(verzeichnis, z.Programmverzeichnis, danach) &&
      danach == dateien) {
    Pruefstand p{verzeichnis, z.Programmverzeichnis, std::move(dateien), bericht.Ausgabe, bericht.Status};
    DateiSchreiben(merkdatei, PruefstandSchreiben(p));
  }
  return bericht;
}

Vorpruefung BibelverzeichnisVorpruefen(const std::string& verzeichnis) {
  // Ohne lesbaren Bibeltext meldet der Befehl das beim eigenen Laden mit dem Fehler der Datei.
  std::uint64_t groesse = 0;
  if (!DateiGroesse(PfadVerbinden(verzeichnis, "Originaltext.txt"), groesse)) return Vorpruefung::MitMaengeln;
  if (BibelverzeichnisPruefen(verzeichnis, false).Status == 0) return Vorpruefung::Einwandfrei;
  // Nur wenn etwas nicht stimmt: noch einmal laden, fuer die Meldungen und ob es brauchbar ist.
  Zustand z;
  WieBeimStart(z, verzeichnis);
  std::ostringstream meldungen;
  Ladedialoge dialoge(meldungen, "");
  const Ladeergebnis erg = BibelLaden(z, dialoge);
  return BibelBrauchbar(z, erg, meldungen.str()) ? Vorpruefung::MitMaengeln : Vorpruefung::Unbrauchbar;
}

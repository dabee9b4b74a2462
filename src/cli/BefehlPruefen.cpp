// tessaril-cli pruefen BIBELVERZEICHNIS [--laufzeit]: laedt das Verzeichnis wie das Programm
// beim Start und zeigt Meldungen, Ladeprotokoll und eine Zusammenfassung.
#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Laden.h"
#include "corpus/Pruefstand.h"
#include "text/Dateien.h"

#include <filesystem>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

namespace {

const char kAufruf[] = "Aufruf: tessaril-cli pruefen BIBELVERZEICHNIS [--laufzeit]\n";

const char* JaNein(bool b) { return b ? "ja" : "nein"; }

}  // namespace

int BefehlPruefen(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::string verzeichnis;
  bool laufzeit = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--laufzeit") {
      laufzeit = true;
    } else if (verzeichnis.empty() && !a.empty() && a[0] != '-') {
      verzeichnis = a;
    } else {
      verzeichnis.clear();
      break;
    }
  }
  if (verzeichnis.empty()) {
    std::cerr << kAufruf;
    return 2;
  }

  // Wie beim Programmstart: Programmverzeichnis ist das Arbeitsverzeichnis, die Einstellungs-
  // datei wird nur gelesen.
  Zustand z;
  std::error_code f;
  z.Programmverzeichnis = std::filesystem::current_path(f).string();
  z.Einstellungsdatei.Oeffnen(PfadVerbinden(z.Programmverzeichnis, "Tessaril.ini"));
  VerzeichnisseLesen(z);
  z.Bibelverzeichnis = verzeichnis;

  // Ruht das Verzeichnis seit der letzten vollen Pruefung, steht ihr Ergebnis fest (ohne
  // --laufzeit, dessen Zeiten jeder Lauf neu misst).
  std::vector<std::pair<std::string, Dateistand>> dateien;
  const bool erfasst = !laufzeit && DateienErfassen(verzeichnis, z.Programmverzeichnis, dateien);
  const std::string merkdatei = PfadVerbinden(verzeichnis, kPruefstanddatei);
  if (erfasst && DateiExistiert(merkdatei)) {
    std::string inhalt;
    Pruefstand p;
    if (DateiLesen(merkdatei, inhalt) && PruefstandLesen(inhalt, p) && p.Verzeichnis == verzeichnis &&
        p.Arbeitsordner == z.Programmverzeichnis && p.Dateien == dateien) {
      std::cout << p.Ausgabe;
      std::cout.flush();
      return p.Status;
    }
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
  const int status = !erg.OriginaltextGelesen ? 1
                     : b.BuchnamenOK && b.VerslistenOK && b.TextMitAdressenOK && b.AnzBuecher == b.AnzBuchnamen ? 0
                                                                                                                : 1;
  std::cout << aus.str();
  std::cout.flush();
  // Merken, wenn sich waehrend der Pruefung nichts geaendert hat und alles eine Weile ruht; ohne
  // Schreibrecht bleibt es ungemerkt.
  std::vector<std::pair<std::string, Dateistand>> danach;
  if (erfasst && DateienRuhen(dateien) && DateienErfassen(verzeichnis, z.Programmverzeichnis, danach) &&
      danach == dateien) {
    Pruefstand p{verzeichnis, z.Programmverzeichnis, std::move(dateien), aus.str(), status};
    DateiSchreiben(merkdatei, PruefstandSchreiben(p));
  }
  return status;
}

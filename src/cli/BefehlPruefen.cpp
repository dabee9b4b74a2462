// tessaril-cli pruefen BIBELVERZEICHNIS [--laufzeit]: laedt das Verzeichnis wie das Programm
// beim Start und zeigt Meldungen, Ladeprotokoll und eine Zusammenfassung.
#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Laden.h"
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

  // Die Meldungen erst nach dem Laden: fehlte dabei nur Speicher, steht allein das da
  // (BefehlRahmen), nicht eine Meldung, die der Bibel die Schuld gibt.
  std::ostringstream meldungen;
  Zeilendialoge dialoge(meldungen, "MELDUNG: ");
  const Ladeergebnis erg = BibelLaden(z, dialoge);
  if (erg.SpeicherFehlte) throw std::bad_alloc();
  std::cout << meldungen.str();
  const Bibeldaten& b = z.Bibel;

  for (const auto& zeile : z.Ladeprotokoll) std::cout << zeile << "\n";
  std::cout << "Bücher: " << b.AnzBuecher << "\n"
            << "Verse: " << b.LetzterVersIndex + 1 << "\n"
            << "Anzeigezeilen: " << b.AdrText.size() << "\n"
            << "Wörter: " << b.AnzWoerter << "\n"
            << "Hauptwörter: " << b.AnzGrWoerter << "\n"
            << "BuchnamenOK: " << JaNein(b.BuchnamenOK) << "\n"
            << "VerslistenOK: " << JaNein(b.VerslistenOK) << "\n"
            << "TextMitAdressenOK: " << JaNein(b.TextMitAdressenOK) << "\n";
  if (laufzeit) {
    std::cout << "[Laufzeitinformation]\n";
    for (const auto& zeile : z.Laufzeitinformation) std::cout << zeile << "\n";
    std::cout << "[KapUe1]\n";
    for (const auto& zeile : erg.Diagnose.KapUe1) std::cout << zeile << "\n";
    std::cout << "[KapUe2]\n";
    for (const auto& zeile : erg.Diagnose.KapUe2) std::cout << zeile << "\n";
  }
  std::cout.flush();

  if (!erg.OriginaltextGelesen) return 1;
  const bool gut = b.BuchnamenOK && b.VerslistenOK && b.TextMitAdressenOK && b.AnzBuecher == b.AnzBuchnamen;
  return gut ? 0 : 1;
}

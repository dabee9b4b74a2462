// tessaril-cli wortliste BIBELVERZEICHNIS [--von VERSNUMMER] [--bis VERSNUMMER] [--hauptwoerter]:
// berechnet die Wortliste wie "Wortliste erzeugen" und gibt sie in der Ordnung der Listbox aus;
// die Schlusszeile der Informationszeile geht nach stderr.
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Zeilenausgabe.h"
#include "text/Dateien.h"
#include "wordfield/Wortliste.h"
#include "wordfield/Wortlistenbefehle.h"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

namespace {

constexpr const char* kKeinText = "Es ist kein Bibeltext vorhanden; die Wortliste kann nicht erzeugt werden.";
constexpr std::size_t kBlock = 64 << 10;

int Fehler(const std::string& text, int status) {
  std::cerr << text << "\n";
  return status;
}

const char kAufruf[] =
    "Aufruf: tessaril-cli wortliste BIBELVERZEICHNIS [--von VERSNUMMER] [--bis VERSNUMMER] [--hauptwoerter]\n";

int Aufruf() {
  std::cerr << kAufruf;
  return 2;
}

}  // namespace

int BefehlWortliste(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::string verzeichnis;
  std::string von, bis;
  bool vonGesetzt = false, bisGesetzt = false, hauptwoerter = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--hauptwoerter") {
      hauptwoerter = true;
    } else if ((a == "--von" || a == "--bis") && i + 1 < argc) {
      (a == "--von" ? von : bis) = argv[++i];
      (a == "--von" ? vonGesetzt : bisGesetzt) = true;
    } else if (verzeichnis.empty() && !a.empty() && a[0] != '-') {
      verzeichnis = a;
    } else {
      return Aufruf();
    }
  }
  if (verzeichnis.empty()) return Aufruf();

  // Ohne Angabe gilt die ganze Bibel, wie nach dem Laden im Fenster (begrenzt auf den letzten Vers).
  if (!vonGesetzt) von = "1";
  if (!bisGesetzt) bis = std::to_string(std::numeric_limits<std::int32_t>::max());
  const std::string pfad = PfadVerbinden(verzeichnis, "Originaltext.txt");
  const Versbereich bereich = VersbereichLesen(von, bis);
  if (!bereich.Fehler.empty()) {
    // Eine fehlende oder leere Datei geht dem Bereich vor, wie im Fenster nach dem Laden.
    std::uint64_t groesse = 0;
    if (DateiErgebnis e = DateiGroesse(pfad, groesse); !e) return Fehler(e.Fehler, 1);
    if (groesse == 0) return Fehler(kKeinText, 1);
    return Fehler(bereich.Fehler, 2);
  }

  // Gelesen wird nur der Bibeltext; dass das Verzeichnis brauchbar ist, sagt die (meist gemerkte)
  // volle Pruefung.
  if (BibelverzeichnisVorpruefen(verzeichnis) == Vorpruefung::Unbrauchbar) return 1;

  // Die Datei wird gestroemt, die Liste in Bloecken geschrieben: nichts davon liegt ganz im Speicher.
  // Die Ordnung der Listbox ist die Woerterbuchordnung, in der die Woerter kommen.
  std::string block;
  block.reserve(kBlock + 256);
  auto schreiben = [&] {
    AusgabeSchreiben(block.data(), block.size());
    block.clear();
  };
  WortlistenErgebnis e;
  const DateiErgebnis gelesen = WortlisteStroemen(
      pfad, bereich.VonIndex, bereich.BisIndex, hauptwoerter,
      [&](std::string_view wort) {
        block += wort;
        block += '\n';
        if (block.size() >= kBlock) schreiben();
      },
      e);
  if (!gelesen) return Fehler(gelesen.Fehler, 1);
  if (e.Abschluss.empty()) return Fehler(kKeinText, 1);
  schreiben();
  std::cout.flush();
  std::cerr << e.Abschluss << "\n";
  return 0;
}

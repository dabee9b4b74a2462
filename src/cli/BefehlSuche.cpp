// tessaril-cli suche: "Neu ->" mit einem Wortfeld ueber einen Versbereich, dann "Und" und "-" mit
// weiteren Wortfeldern in der gegebenen Reihenfolge; das Ergebnis einspaltig wie "Speichern des
// Ergebnisses", die Informationszeile des letzten Schritts auf die Fehlerausgabe.
#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Suchoptionen.h"
#include "cli/Zeilendialoge.h"
#include "search/Export.h"
#include "search/Suchdaten.h"
#include "search/Suche.h"
#include "text/Dateien.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kAufruf[] =
    "Aufruf: tessaril-cli suche BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]...\n"
    "        [--format ut8|txt|htm] [--wfname NAME] [-o DATEI]\n";

// Der Befehl legt einige zehntausend Zeilen an. Jede neue 4-KB-Seite kostet einen Seitenfehler,
// und die sind in virtuellen Maschinen teuer: den Heap einmal um 64 MB in grossen Seiten
// vergroessern und grosse Bloecke auch dort holen.
void HeapInGrossenSeiten() {
  constexpr std::size_t kSeite = 2u << 20;
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  // Auch der zweite Faden des Ladens soll diesen Heap nehmen, nicht eine eigene Arena.
  mallopt(M_ARENA_MAX, 1);
  void* p = std::malloc(1 << 20);  // erzwingt das Vergroessern des Heaps
  if (!p) return;
  const auto anfang = (reinterpret_cast<std::uintptr_t>(p) + kSeite - 1) & ~(kSeite - 1);
  const auto ende = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kSeite - 1);
  if (ende > anfang) madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
  std::free(p);
}

}  // namespace

int BefehlSuche(int argc, char** argv) {
  HeapInGrossenSeiten();
  Suchoptionen o;
  std::string wfName = "WFName", ausgabe;
  Ausgabeformat format = Ausgabeformat::Utf8;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    if (SuchoptionLesen(argc, argv, i, o, fehler)) continue;
    const std::string a = argv[i];
    auto wert = [&](std::string& ziel) { fehler = fehler || !OptionswertLesen(argc, argv, i, ziel); };
    if (a == "--format") {
      std::string f;
      wert(f);
      if (f == "ut8") format = Ausgabeformat::Utf8;
      else if (f == "txt") format = Ausgabeformat::Ansi;
      else if (f == "htm") format = Ausgabeformat::Html;
      else fehler = true;
    } else if (a == "--wfname") {
      wert(wfName);
    } else if (a == "-o") {
      wert(ausgabe);
      fehler = fehler || ausgabe.empty();
    } else {
      fehler = true;
    }
  }
  if (fehler || o.Frei.size() != 2) {
    std::cerr << kAufruf;
    return 2;
  }

  std::vector<std::vector<std::string>> felder;
  if (!SuchwortfelderLesen(o, felder)) return 2;

  Zustand z;
  z.Bibelverzeichnis = o.Frei[0];
  if (std::string f; !SuchdatenLaden(z, !o.Schritte.empty(), f)) {
    std::cerr << f << "\n";
    return 2;
  }
  Zeilendialoge d(std::cerr, "");
  if (!SuchschritteAusfuehren(z, d, o, felder)) return 1;

  if (z.Fundliste.empty()) {
    d.Zeige("Die Liste der Suchergebnisse ist leer.");
    return 0;
  }
  const std::vector<std::string> zeilen = ErgebnisExportZeilen(z.Bibel, z.Fundliste, format, false, wfName);
  if (!ausgabe.empty()) {
    if (DateiErgebnis e = ZeilenSchreiben(ausgabe, zeilen); !e) {
      std::cerr << e.Fehler << "\n";
      return 2;
    }
    return 0;
  }
  // Ein Block fuer alles statt eines Schreibaufrufs je 4 KB.
  std::string aus;
  std::size_t laenge = 0;
  for (const std::string& zeile : zeilen) laenge += zeile.size() + 2;
  aus.reserve(laenge);
  for (const std::string& zeile : zeilen) {
    aus += zeile;
    aus += "\r\n";
  }
  std::fwrite(aus.data(), 1, aus.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 2;
  return 0;
}

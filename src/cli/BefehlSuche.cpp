// tessaril-cli suche: "Neu ->" mit einem Wortfeld ueber einen Versbereich, dann "Und" und "-" mit
// weiteren Wortfeldern in der gegebenen Reihenfolge; das Ergebnis einspaltig wie "Speichern des
// Ergebnisses", die Informationszeile des letzten Schritts auf die Fehlerausgabe.
#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Zeilenausgabe.h"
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

bool EndetMit(const std::string& s, const std::string& ende) {
  return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// Wortfelddatei wie "Einlesen" der Wortfeldgruppe; false mit Meldung auf der Fehlerausgabe.
bool WortfeldLesen(const std::string& datei, std::vector<std::string>& wortfeld) {
  const bool ansi = EndetMit(datei, ".txt");
  if (!ansi && !EndetMit(datei, ".ut8")) {
    std::cerr << datei << " kann nicht sinnvoll einlesen werden. / Es sind nur Endungen .txt (ANSI) und .ut8 (UTF8) "
                          "zulässig.\n";
    return false;
  }
  std::vector<std::string> zeilen;
  if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
    std::cerr << e.Fehler << "\n";
    return false;
  }
  wortfeld = WortfeldZeilenLesen(zeilen, ansi);
  return true;
}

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

bool IstZahl(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

int BefehlSuche(int argc, char** argv) {
  HeapInGrossenSeiten();
  std::vector<std::string> frei;
  std::vector<std::pair<Suchschritt, std::string>> schritte;
  Suchmodus modus;
  std::string von, bis, wfName = "WFName", ausgabe;
  Ausgabeformat format = Ausgabeformat::Utf8;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    auto wert = [&](std::string& ziel) {
      if (i + 1 >= argc) {
        fehler = true;
        return;
      }
      ziel = argv[++i];
    };
    if (a == "--fragmente") {
      modus.Fragmente = true;
    } else if (a == "--gross") {
      modus.GrossBeachten = true;
    } else if (a == "--von") {
      wert(von);
      fehler = fehler || !IstZahl(von);
    } else if (a == "--bis") {
      wert(bis);
      fehler = fehler || !IstZahl(bis);
    } else if (a == "--und" || a == "--nicht") {
      std::string datei;
      wert(datei);
      schritte.emplace_back(a == "--und" ? Suchschritt::Und : Suchschritt::Nicht, datei);
    } else if (a == "--format") {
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
    } else if (!a.empty() && a[0] != '-') {
      frei.push_back(a);
    } else {
      fehler = true;
    }
  }
  if (fehler || frei.size() != 2) {
    std::cerr << kAufruf;
    return 2;
  }

  std::vector<std::string> feld;
  std::vector<std::vector<std::string>> felder;
  if (!WortfeldLesen(frei[1], feld)) return 2;
  for (const auto& [schritt, datei] : schritte) {
    felder.emplace_back();
    if (!WortfeldLesen(datei, felder.back())) return 2;
  }

  Zustand z;
  z.Bibelverzeichnis = frei[0];
  if (std::string f; !SuchdatenLaden(z, !schritte.empty(), f)) {
    std::cerr << f << "\n";
    return 2;
  }
  if (von.empty()) von = "1";
  if (bis.empty()) bis = std::to_string(z.Bibel.LetzterVersIndex + 1);

  Zeilendialoge d(std::cerr, "");
  std::string infozeile;
  bool abgebrochen = false;
  auto suchen = [&](Suchschritt schritt, const std::vector<std::string>& wortfeld) {
    if (abgebrochen) return;
    const Suchlauf lauf = BibelstellenSuchen(z, d, schritt, wortfeld, modus, von, bis);
    if (lauf.Infozeile) infozeile = lauf.Text;
    // Gemeldeter Abbruch (Bereich verkehrt, Text mit Adressen fehlt); ein leeres Wortfeld
    // uebergeht den Schritt still wie im Fenster.
    abgebrochen = !lauf.Gelaufen && (lauf.Infozeile || !z.Bibel.TextMitAdressenOK);
  };
  ErgebnisLoeschen(z);
  suchen(Suchschritt::Oder, feld);
  for (size_t i = 0; i < schritte.size(); ++i) suchen(schritte[i].first, felder[i]);
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (abgebrochen) return 1;

  if (z.Fundliste.empty()) {
    d.Zeige("Die Liste der Suchergebnisse ist leer.");
    return 0;
  }
  return ZeilenAusgeben(ErgebnisExportZeilen(z.Bibel, z.Fundliste, format, false, wfName), ausgabe);
}

/*
 * Reads search options and free arguments, loads the word fields and runs the search steps.
 * SuchoptionLesen fills a Suchoptionen, SuchwortfelderLesen turns its file names into felder, and
 * SuchschritteAusfuehren needs exactly that list, with the main field first and the steps after
 * it. The result itself stays in the Zustand.
 */
#include "cli/Suchoptionen.h"

#include "app/Zustand.h"
#include "search/Export.h"
#include "text/Dateien.h"

#include <iostream>

namespace {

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


// Empty text fails, so an explicit empty --von is an error, whereas an omitted one means the first
// verse.
bool IstZahl(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool OptionswertLesen(int argc, char** argv, int& i, std::string& ziel) {
  if (i + 1 >= argc) return false;
  ziel = argv[++i];
  return true;
}

bool SuchoptionLesen(int argc, char** argv, int& i, Suchoptionen& o, bool& fehler) {
  const std::string a = argv[i];
  // Once fehler is set, the short circuit skips the read, so i stays on the option and its value
  // is not consumed.
  auto wert = [&](std::string& ziel) { fehler = fehler || !OptionswertLesen(argc, argv, i, ziel); };
  if (a == "--fragmente") {
    o.Modus.Fragmente = true;
  } else if (a == "--gross") {
    o.Modus.GrossBeachten = true;
  } else if (a == "--von") {
    wert(o.Von);
    fehler = fehler || !IstZahl(o.Von);
  } else if (a == "--bis") {
    wert(o.Bis);
    fehler = fehler || !IstZahl(o.Bis);
  } else if (a == "--und" || a == "--nicht") {
    std::string datei;
    wert(datei);
    o.Schritte.emplace_back(a == "--und" ? Suchschritt::Und : Suchschritt::Nicht, datei);
  } else if (!a.empty() && a[0] != '-') {
    // Order counts here, since SuchwortfelderLesen takes the second free argument as the main word
    // field.
    o.Frei.push_back(a);
  } else {
    return false;
  }
  return true;
}

bool SuchwortfelderLesen(const Suchoptionen& o, std::vector<std::vector<std::string>>& felder) {
  // One slot more than there are steps: with two steps, felder[0] is the main field and felder[2]
  // belongs to Schritte[1].
  felder.assign(o.Schritte.size() + 1, {});
  if (o.Frei.size() < 2 || !WortfeldLesen(o.Frei[1], felder[0])) return false;
  for (size_t i = 0; i < o.Schritte.size(); ++i)
    if (!WortfeldLesen(o.Schritte[i].second, felder[i + 1])) return false;
  return true;
}

// felder must come from the same options, because at() throws std::out_of_range if a step has no
// field.
bool SuchschritteAusfuehren(Zustand& z, Dialoge& d, const Suchoptionen& o,
                            const std::vector<std::vector<std::string>>& felder) {
  const std::string von = o.Von.empty() ? "1" : o.Von;
  const std::string bis = o.Bis.empty() ? std::to_string(z.Bibel.LetzterVersIndex + 1) : o.Bis;
  std::string infozeile;
  bool abgebrochen = false;
  auto suchen = [&](Suchschritt schritt, const std::vector<std::string>& wortfeld) {
    if (abgebrochen) return;
    const Suchlauf lauf = BibelstellenSuchen(z, d, schritt, wortfeld, o.Modus, von, bis);
    if (lauf.Infozeile) infozeile = lauf.Text;
    // Gemeldeter Abbruch (Bereich verkehrt, Text mit Adressen fehlt); ein leeres Wortfeld
    // uebergeht den Schritt still wie im Fenster.
    abgebrochen = !lauf.Gelaufen && (lauf.Infozeile || !z.Bibel.TextMitAdressenOK);
  };
  ErgebnisLoeschen(z);
  suchen(Suchschritt::Oder, felder.at(0));
  for (size_t i = 0; i < o.Schritte.size(); ++i) suchen(o.Schritte[i].first, felder.at(i + 1));
  // Each step with an information line replaces the one before, so a single line is printed, even
  // after an abort.
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  return !abgebrochen;
}

/*
 * Turns command-line arguments into a Suchaufruf and runs the search it describes. SuchoptionLesen
 * collects modes, range and steps, WortfelderLesen then loads one word field per step, and
 * SucheLaufen runs the main field followed by the steps in the order given. GrundnummernLaden
 * supplies the numbers for --nummern and needs the verse texts loaded first. Parsers report a bad
 * value through fehler, while the loaders return an exit status where 0 means success.
 */
#include "cli/Suchaufruf.h"

#include "app/Zustand.h"
#include "grundtext/Grundtext.h"
#include "search/Export.h"
#include "text/Dateien.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// The length test comes first because the unsigned subtraction would wrap for a short name. For
// "a.txt" and ".txt" the comparison starts at 5 - 4 = 1. Case counts, so "a.TXT" does not match.
bool EndetMit(const std::string& s, const std::string& ende) {
  return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

}  // namespace

// Wortfelddatei wie "Einlesen" der Wortfeldgruppe; sonst Meldung auf der Fehlerausgabe und der
// Exit-Status: 2 fuer eine falsche Endung (Aufruf), 1 fuer eine unlesbare Datei (Daten).
int TextdateiLesen(const std::string& datei, std::vector<std::string>& zeilen, bool& ansi) {
  ansi = EndetMit(datei, ".txt");
  if (!ansi && !EndetMit(datei, ".ut8")) {
    std::cerr << datei << " kann nicht sinnvoll einlesen werden. / Es sind nur Endungen .txt (ANSI) und .ut8 (UTF8) "
                          "zulässig.\n";
    return 2;
  }
  if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
    std::cerr << e.Fehler << "\n";
    return 1;
  }
  return 0;
}

int WortfeldLesen(const std::string& datei, std::vector<std::string>& wortfeld) {
  std::vector<std::string> zeilen;
  bool ansi = false;
  if (const int status = TextdateiLesen(datei, zeilen, ansi); status != 0) return status;
  wortfeld = WortfeldZeilenLesen(zeilen, ansi);
  return 0;
}

// The limit of nine digits keeps std::stoi from overflowing: 999999999 still fits a 32-bit int.
// Signs and blanks fail too.
bool IstZahl(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// wert is written before the range test, so "12" with the range 1 to 10 returns false but leaves
// 12 in wert. Text that is not a number leaves it untouched.
bool ZahlLesen(const std::string& text, int min, int max, int& wert) {
  if (!IstZahl(text)) return false;
  wert = std::stoi(text);
  return wert >= min && wert <= max;
}

int Aufruffehler(const char* aufruf, const std::string& meldung) {
  if (!meldung.empty()) std::cerr << "Fehler: " << meldung << "\n";
  std::cerr << aufruf;
  return 2;
}

// The next argument is taken whatever it looks like: in "--und --gross", "--gross" becomes the
// file name. If none is left, i and ziel stay as they were.
void OptionswertLesen(int argc, char** argv, int& i, std::string& ziel, bool& fehler) {
  if (i + 1 >= argc) {
    fehler = true;
    return;
  }
  ziel = argv[++i];
}

// The result only says whether argv[i] was a search option; a bad value still returns true and
// shows up in fehler. That flag is set here but never cleared, so the caller must start it at
// false.
bool SuchoptionLesen(int argc, char** argv, int& i, Suchaufruf& a, bool& fehler) {
  const std::string o = argv[i];
  auto wert = [&](std::string& ziel) { OptionswertLesen(argc, argv, i, ziel, fehler); };
  if (o == "--fragmente") {
    a.Modus.Fragmente = true;
  } else if (o == "--gross") {
    a.Modus.GrossBeachten = true;
  } else if (o == "--nummern") {
    a.Modus.Nummern = true;
  } else if (o == "--von" || o == "--bis") {
    std::string& ziel = o == "--von" ? a.Von : a.Bis;
    wert(ziel);
    if (fehler || !IstZahl(ziel)) {
      std::cerr << "Fehler: " << o << " braucht eine Versnummer (1, 2, …).\n";
      fehler = true;
    }
  } else if (o == "--umkreis") {
    std::string k;
    wert(k);
    // The order matters: std::stoi throws on text without digits, so IstZahl has to reject it
    // first.
    if (fehler || !IstZahl(k) || std::stoi(k) > UmkreisHoechstens) {
      // Der Aufruf allein nennt den erlaubten Bereich nicht.
      std::cerr << "Fehler: --umkreis braucht eine Zahl von 0 bis " << UmkreisHoechstens << ".\n";
      fehler = true;
    } else {
      a.Umkreis = std::stoi(k);
    }
  } else if (o == "--und" || o == "--nicht") {
    std::string datei;
    wert(datei);
    a.Schritte.emplace_back(o == "--und" ? Suchschritt::Und : Suchschritt::Nicht, datei);
  } else {
    return false;
  }
  return true;
}

int WortfelderLesen(const std::string& datei, Suchaufruf& a) {
  if (const int status = WortfeldLesen(datei, a.Wortfeld); status != 0) return status;
  // Felder is rebuilt from empty so that Felder[i] belongs to Schritte[i], which SucheLaufen
  // relies on.
  a.Felder.clear();
  for (const auto& [schritt, d] : a.Schritte) {
    a.Felder.emplace_back();
    if (const int status = WortfeldLesen(d, a.Felder.back()); status != 0) return status;
  }
  return 0;
}

bool SucheLaufen(Zustand& z, Dialoge& d, const Suchaufruf& a, std::string& infozeile, const Vorabsuche* vorab) {
  const std::string von = a.Von.empty() ? "1" : a.Von;
  // Verse numbers count from 1 but the index from 0, so a last index of 99 gives "100".
  const std::string bis = a.Bis.empty() ? std::to_string(z.Bibel.LetzterVersIndex + 1) : a.Bis;
  bool abgebrochen = false;
  auto suchen = [&](Suchschritt schritt, const std::vector<std::string>& wortfeld) {
    if (abgebrochen) return;
    const Suchlauf lauf = BibelstellenSuchen(z, d, schritt, wortfeld, a.Modus, von, bis, {}, vorab, a.Umkreis);
    if (lauf.Infozeile) infozeile = lauf.Text;
    // Die Suche laeuft trotzdem; der Exit-Status bleibt.
    if (!lauf.Hinweis.empty()) std::cerr << "Warnung: " << lauf.Hinweis << "\n";
    // Gemeldeter Abbruch (Bereich verkehrt, Text mit Adressen fehlt); ein leeres Wortfeld
    // uebergeht den Schritt still wie im Fenster.
    abgebrochen = !lauf.Gelaufen && (lauf.Infozeile || !z.Bibel.TextMitAdressenOK);
  };
  ErgebnisLoeschen(z);
  suchen(Suchschritt::Oder, a.Wortfeld);
  // After an abort the remaining calls return at once, so no later step changes the result.
  for (size_t i = 0; i < a.Schritte.size() && i < a.Felder.size(); ++i) suchen(a.Schritte[i].first, a.Felder[i]);
  return !abgebrochen;
}

bool AusgabeoptionLesen(int argc, char** argv, int& i, Ausgabeoptionen& a, bool& fehler) {
  const std::string o = argv[i];
  if (o == "--format") {
    std::string f;
    OptionswertLesen(argc, argv, i, f, fehler);
    fehler = fehler || !FormatLesen(f, a.Format);
  } else if (o == "--wfname") {
    OptionswertLesen(argc, argv, i, a.WfName, fehler);
  } else if (o == "-o") {
    OptionswertLesen(argc, argv, i, a.Datei, fehler);
    // An empty name is refused because an empty Datei already stands for standard output.
    fehler = fehler || a.Datei.empty();
  } else {
    return false;
  }
  return true;
}

bool FormatLesen(const std::string& text, Ausgabeformat& f) {
  if (text == "ut8") f = Ausgabeformat::Utf8;
  else if (text == "txt") f = Ausgabeformat::Ansi;
  else if (text == "htm") f = Ausgabeformat::Html;
  else return false;
  return true;
}


int GrundnummernLaden(Zustand& z, const Suchaufruf& a) {
  if (!a.Modus.Nummern) return 0;
  if (a.Modus.Fragmente || a.Modus.GrossBeachten) {
    std::cerr << "Fehler: --nummern sucht Grundtextnummern und geht nicht mit --fragmente oder --gross.\n";
    return 2;
  }
  if (z.Bibel.Grundnummern) return 0;
  auto g = std::make_shared<Grundtext>();
  std::string fehler;
  if (!GrundtextLesen(z.Bibelverzeichnis, z.Bibel.VerslisteS[VsText], *g, fehler)) {
    std::cerr << "Fehler: --nummern braucht eine Bibel mit Grundtextnummern. " << fehler << "\n";
    return 1;
  }
  // The numbers are stored only after a complete read; a failed one leaves z.Bibel.Grundnummern
  // unset.
  z.Bibel.Grundnummern = std::move(g);
  return 0;
}

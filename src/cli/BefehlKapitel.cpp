// tessaril-cli kapitel: der Text des Kapitelfensters zu einem Vers, mit Bereichswahl, Optionen
// und Anmerkungsdateien wie im Fenster, geschrieben wie "Speichern als UTF8" (die Zeilen des
// Memos, UTF-8, CR LF) oder mit --format wie die anderen Exporte und der Druck des Fensters.
#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "app/Zustand.h"
#include "chapter/Anmerkungen.h"
#include "chapter/Kapiteltext.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/KapitelAusgabe.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Laden.h"
#include "text/Dateien.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Replays on a Kapitelansicht what a user would do in the window. The arguments are gathered in an
// Auftrag, the Bible is loaded, the annotation files are read into the view, the chapter is
// opened, the range choices are made one after the other, and the text is built a second time for
// output. Wrong arguments and places the lists do not offer give status 2; an unusable Bible or
// annotation file gives 1.
const char kAufruf[] =
    "Aufruf: tessaril-cli kapitel BIBELVERZEICHNIS VERSNUMMER [--direkt] [--von KAPITEL,VERS]\n"
    "        [--bis KAPITEL,VERS] [--ohne-versnummern] [--verse-als-absaetze] [--kom DATEI] [--ueb DATEI]\n"
    "        [--hue DATEI] [--ohne-anmerkungen] [--format ut8|txt|htm|bmp|pdf] [-o DATEI]\n";

struct Stelle {
  int Kapitel = 0;
  int Vers = 0;
};

// "KAPITEL,VERS" mit zwei positiven Zahlen.
std::optional<Stelle> StelleLesen(const std::string& s) {
  const size_t komma = s.find(',');
  Stelle st;
  // "3,16" gives chapter 3, verse 16. "3" fails for lack of a comma and "0,5" because both numbers
  // must be at least 1. The test for the comma has to come first, since the substr calls rely on
  // its position.
  if (komma == std::string::npos || !DezimalzahlLesen(s.substr(0, komma), st.Kapitel) ||
      !DezimalzahlLesen(s.substr(komma + 1), st.Vers) || st.Kapitel < 1 || st.Vers < 1)
    return std::nullopt;
  return st;
}

struct Auftrag {
  std::string Bibel;
  int Versnummer = 0;
  bool Direkt = false;
  // Without a value the choice is not made at all and the range stays as the view sets it on
  // opening.
  std::optional<Stelle> Von, Bis;
  Kapiteloptionen Optionen;
  std::string Kom, Ueb, Hue, Ausgabe;
  Kapitelformat Format = Kapitelformat::Ut8;
};

bool ArgumenteLesen(int argc, char** argv, Auftrag& a) {
  std::vector<std::string> frei;
  for (int i = 1; i < argc; ++i) {
    const std::string s = argv[i];
    // Refuses a missing and an empty value alike. An empty Kom, Ueb, Hue or Ausgabe in the Auftrag
    // therefore means that the option was not given.
    auto wert = [&](std::string& ziel) {
      if (i + 1 >= argc || std::string(argv[i + 1]).empty()) return false;
      ziel = argv[++i];
      return true;
    };
    // Text that is no valid place leaves ziel empty and counts as an error, so it cannot pass for
    // an option that was not given.
    auto stelle = [&](std::optional<Stelle>& ziel) {
      std::string t;
      if (!wert(t)) return false;
      ziel = StelleLesen(t);
      return ziel.has_value();
    };
    bool ok = true;
    if (s == "--direkt") a.Direkt = true;
    else if (s == "--ohne-versnummern") a.Optionen.Versnummern = false;
    else if (s == "--verse-als-absaetze") a.Optionen.VerseAlsAbsaetze = true;
    else if (s == "--ohne-anmerkungen") a.Optionen.Anmerkungen = false;
    else if (s == "--von") ok = stelle(a.Von);
    else if (s == "--bis") ok = stelle(a.Bis);
    else if (s == "--kom") ok = wert(a.Kom);
    else if (s == "--ueb") ok = wert(a.Ueb);
    else if (s == "--hue") ok = wert(a.Hue);
    else if (s == "-o") ok = wert(a.Ausgabe);
    else if (s == "--format") {
      std::string f;
      ok = wert(f) && KapitelformatLesen(f, a.Format);
    }
    else if (!s.empty() && s[0] != '-') frei.push_back(s);
    else ok = false;
    if (!ok) return false;
  }
  if (frei.size() != 2) return false;
  a.Bibel = frei[0];
  // Ensures a verse number of at least 1, so the later subtraction of 1 cannot give a negative
  // index.
  return DezimalzahlLesen(frei[1], a.Versnummer) && a.Versnummer >= 1;
}

// Waehlt in einer Auswahlliste die Zahl; false, wenn die Liste sie nicht anbietet.
bool Angeboten(const Zahlenliste& l, int zahl, const char* was, const char* liste) {
  // Both ends belong to the offer. A list whose Von is greater than its Bis offers nothing and
  // refuses every number.
  if (zahl >= l.Von && zahl <= l.Bis) return true;
  std::cerr << was << " " << zahl << " wird in der Auswahl \"" << liste << "\" nicht angeboten (" << l.Von << " bis "
            << l.Bis << ").\n";
  return false;
}

}  // namespace

int BefehlKapitel(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  Auftrag auftrag;
  if (!ArgumenteLesen(argc, argv, auftrag)) {
    std::cerr << kAufruf;
    return 2;
  }

  Zustand z;
  z.Bibelverzeichnis = auftrag.Bibel;
  // Die Meldungen des Ladens (auch den Rechtetext) nur, wenn der Text nicht zu zeigen ist.
  std::ostringstream ladung;
  Zeilendialoge laden(ladung, "");
  const Ladeergebnis geladen = BibelLaden(z, laden);
  const Bibeldaten& b = z.Bibel;
  if (!BibelBrauchbar(z, geladen, ladung.str())) return 1;
  Zeilendialoge d(std::cerr, "");
  const int32_t letzter = LetzterListenIndex(b);
  // Compares as an index: if letzter is 31101, number 31102 is still accepted and 31103 is
  // refused. The message adds 1 again to name the number the user may type.
  if (auftrag.Versnummer - 1 > letzter) {
    std::cerr << "Die Versnummer " << auftrag.Versnummer << " liegt hinter dem letzten Vers (" << letzter + 1
              << ").\n";
    return 2;
  }
  const int32_t v = auftrag.Versnummer - 1;

  // Anmerkungsdateien wie "Kommentar einlesen"; eine fehlerhafte Datei bricht ab.
  Kapitelansicht ansicht;
  ansicht.Optionen = auftrag.Optionen;
  std::string meldung;
  // Each file is read only if it was named. Comments and headings go into the same ansicht.Anm,
  // the third kind into ansicht.HUe.
  if (!auftrag.Kom.empty() &&
      !AnmerkungsdateiLesen(Anmerkungsart::Kommentar, auftrag.Kom, letzter, ansicht.Anm, meldung)) {
    d.Zeige(meldung);
    return 1;
  }
  if (!auftrag.Ueb.empty() &&
      !AnmerkungsdateiLesen(Anmerkungsart::Ueberschrift, auftrag.Ueb, letzter, ansicht.Anm, meldung)) {
    d.Zeige(meldung);
    return 1;
  }
  if (!auftrag.Hue.empty() && !HueDateiLesen(auftrag.Hue, ansicht.HUe, meldung)) {
    d.Zeige(meldung);
    return 1;
  }

  // Oeffnen wie das Fenster, dann die Auswahllisten in der Reihenfolge von, bis.
  ansicht.BibKapMemoErz(b, v, auftrag.Direkt);
  if (auftrag.Von) {
    // The chapter is chosen before the verse is checked, since the verses on offer depend on the
    // chapter. For --von 3,16 the 3 is checked against KapvonCB and chosen, and only then is 16
    // checked against VersvonCB.
    if (!Angeboten(ansicht.KapvonCB, auftrag.Von->Kapitel, "Kapitel", "von")) return 2;
    ansicht.KapvonWahl(b, auftrag.Von->Kapitel);
    if (!Angeboten(ansicht.VersvonCB, auftrag.Von->Vers, "Vers", "von")) return 2;
    ansicht.VersvonWahl(auftrag.Von->Vers);
  }
  if (auftrag.Bis) {
    if (!Angeboten(ansicht.KapbisCB, auftrag.Bis->Kapitel, "Kapitel", "bis")) return 2;
    ansicht.KapbisWahl(b, auftrag.Bis->Kapitel);
    if (!Angeboten(ansicht.VersbisCB, auftrag.Bis->Vers, "Vers", "bis")) return 2;
    ansicht.VersbisWahl(auftrag.Bis->Vers);
  }
  // Builds the text again, now with the chosen range; the output below takes lines, formats and
  // memo from ansicht.Text.
  ansicht.BibKapMemoErz(b, v, auftrag.Direkt);

  return KapitelAusgeben(auftrag.Format, ansicht.Text.Zeilen, ansicht.Text.Formate, ansicht.Text.Memo,
                         auftrag.Ausgabe);
}

// tessaril-cli sinnverwandte: schlaegt Woerter der Bibel vor, die im Thesaurus der Bibelsprache mit
// einem Wort des Wortfeldes in einer Gruppe stehen.
#include "cli/Befehle.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeilenausgabe.h"
#include "corpus/Bibelsprache.h"
#include "text/Dateien.h"
#include "thesaurus/Thesaurus.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char kAufruf[] =
    "Aufruf: tessaril-cli sinnverwandte BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross]\n"
    "        [--sprache de|en] [--thesaurus PFAD] [-o DATEI]\n";

// Gives back the exit status 2, so that a caller can end the command with "return Falsch(...)". An
// empty meldung leaves out the error line and prints only the usage text.
int Falsch(const std::string& meldung) {
  if (!meldung.empty()) std::cerr << "Fehler: " << meldung << "\n";
  std::cerr << kAufruf;
  return 2;
}

}  // namespace

// Arguments are checked before a file is read. Then come word field, word list, language and
// thesaurus, in that order. An unreadable Wortliste.txt ends with status 1, while wrong usage, a
// language without a thesaurus or an unreadable thesaurus end with 2.
int BefehlSinnverwandte(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::vector<std::string> frei;
  Suchmodus modus;
  std::string sprache, thesaurusPfad, ausgabe;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    if (a == "--fragmente") modus.Fragmente = true;
    else if (a == "--gross") modus.GrossBeachten = true;
    else if (a == "--sprache" || a == "--thesaurus" || a == "-o") {
      // Ein fehlender oder leerer Wert wird genannt; sonst stuende nur der Aufruf da.
      std::string& ziel = a == "--sprache" ? sprache : a == "--thesaurus" ? thesaurusPfad : ausgabe;
      OptionswertLesen(argc, argv, i, ziel, fehler);
      if (fehler || ziel.empty())
        return Falsch(a + (a == "--sprache"     ? " braucht eine Sprache (de oder en)."
                           : a == "--thesaurus" ? " braucht den Pfad einer Thesaurusdatei (.dat)."
                                                : " braucht einen Dateinamen."));
    } else if (!a.empty() && a[0] != '-') frei.push_back(a);
    else return Falsch("Unbekannte Option " + a + ".");
  }
  // Exactly two free arguments are needed, in this order: frei[0] is the Bible directory, frei[1]
  // the word field file.
  if (fehler || frei.size() != 2) return Falsch("");
  ThesaurusSprache ts;
  // A wrong --sprache ends the command before any file is read. Without the option ts has no value
  // yet and must not be used before the block further down sets it.
  if (!sprache.empty() && !ThesaurusSpracheLesen(sprache, ts))
    return Falsch("Unbekannte Sprache " + sprache + " (de oder en).");

  std::vector<std::string> wortfeld;
  if (const int status = WortfeldLesen(frei[1], wortfeld); status != 0) return status;
  // Die Wortliste wie beim Programmstart: Wortliste.txt ohne ihre Informationszeile.
  std::vector<std::string> wortliste;
  if (DateiErgebnis e = ZeilenLesen(PfadVerbinden(frei[0], "Wortliste.txt"), wortliste); !e) {
    std::cerr << e.Fehler << "\n";
    return 1;
  }
  // The check for an empty list is needed because erase(begin()) on an empty vector is undefined.
  if (!wortliste.empty()) wortliste.erase(wortliste.begin());

  // The language of the Bible text is looked up only if --sprache was not given, so the option
  // also helps with texts whose own language has no thesaurus.
  if (sprache.empty()) {
    sprache = BibelspracheLesen(frei[0]);
    if (!ThesaurusSpracheLesen(sprache, ts)) {
      std::cerr << "Fehler: Für die Sprache „" << sprache
                << "“ des Bibeltextes gibt es keinen Thesaurus; --sprache de oder --sprache en wählt einen.\n";
      return 2;
    }
  }
  Thesaurus thesaurus;
  // The default path depends on ts, so the language must be settled by now. --thesaurus replaces
  // only the path; ts is still passed along.
  if (DateiErgebnis e = ThesaurusLesen(ts, thesaurusPfad.empty() ? ThesaurusVorgabepfad(ts) : thesaurusPfad, thesaurus);
      !e) {
    std::cerr << "Fehler: " << e.Fehler << "\n";
    return 2;
  }
  return ZeilenAusgeben(SinnverwandteZeilen(SinnverwandteFinden(thesaurus, wortliste, wortfeld, modus)), ausgabe);
}

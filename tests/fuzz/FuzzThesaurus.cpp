// Der Leser der Thesauren (MyThes, fuer beide Sprachen dasselbe Format) und die Vorschlaege zu
// einem Wortfeld aus den Woertern der Eingabe.
#include "Fuzzhilfe.h"

#include "text/Zeichen.h"
#include "thesaurus/Thesaurus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string inhalt = Eingabe(daten, laenge);
  const std::string pfad = EingabeAlsDatei("th.dat", inhalt);

  // Die Woerter der Eingabe sind Wortliste und, jedes dritte, Wortfeld.
  std::vector<std::string> wortliste, feld;
  for (const WortZerlegung& w : WoerterZerlegen(inhalt)) {
    if (wortliste.size() % 3 == 0) feld.push_back(w.Wort);
    wortliste.push_back(w.Wort);
  }
  for (const ThesaurusSprache sprache : {ThesaurusSprache::Deutsch, ThesaurusSprache::Englisch}) {
    Thesaurus t;
    // Eine Datei ohne Kodierungszeile wird abgelehnt; der Thesaurus bleibt dann leer.
    if (!ThesaurusLesen(sprache, pfad, t) && t.Gruppenzahl() != 0) std::abort();
    for (const Suchmodus modus : {Suchmodus{false, false}, Suchmodus{true, false}, Suchmodus{true, true}}) {
      const std::vector<Sinnverwandter> v = SinnverwandteFinden(t, wortliste, feld, modus);
      SinnverwandteZeilen(v);
    }
  }
  return 0;
}

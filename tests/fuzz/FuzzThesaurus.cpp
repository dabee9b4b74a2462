// Die Leser der Thesauren (OpenThesaurus als Datei, WordNet als Ordner mit vier Dateien) und die
// Vorschlaege zu einem Wortfeld aus den Woertern der Eingabe.
#include "Fuzzhilfe.h"

#include "text/Zeichen.h"
#include "thesaurus/Thesaurus.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string inhalt = Eingabe(daten, laenge);
  const std::string ot = EingabeAlsDatei("openthesaurus.txt", inhalt);
  const std::string wn = PfadVerbinden(Arbeitsordner(), "wordnet");
  std::filesystem::create_directories(wn);
  for (const char* d : {"data.noun", "data.verb", "data.adj", "data.adv"})
    if (!DateiSchreiben(PfadVerbinden(wn, d), inhalt)) std::abort();

  // Die Woerter der Eingabe sind Wortliste und, jedes dritte, Wortfeld.
  std::vector<std::string> wortliste, feld;
  for (const WortZerlegung& w : WoerterZerlegen(inhalt)) {
    if (wortliste.size() % 3 == 0) feld.push_back(w.Wort);
    wortliste.push_back(w.Wort);
  }
  for (const auto& [sprache, pfad] : {std::pair{ThesaurusSprache::Deutsch, ot}, std::pair{ThesaurusSprache::Englisch, wn}}) {
    Thesaurus t;
    if (!ThesaurusLesen(sprache, pfad, t)) std::abort();
    for (const Suchmodus modus : {Suchmodus{false, false}, Suchmodus{true, false}, Suchmodus{true, true}}) {
      const std::vector<Sinnverwandter> v = SinnverwandteFinden(t, wortliste, feld, modus);
      SinnverwandteZeilen(v);
    }
  }
  return 0;
}

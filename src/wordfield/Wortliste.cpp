#include "wordfield/Wortliste.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "corpus/Bibeldaten.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"
#include "wordfield/Sortierung.h"

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Wortmenge = std::unordered_set<std::string, TextHash, std::equal_to<>>;

void Aufnehmen(Wortmenge& menge, std::string_view wort) {
  if (menge.find(wort) == menge.end()) menge.emplace(wort);
}

// Wie LeerzeichenKuerzen(BibelVers(zeile)), aber als Sicht in die Zeile, ohne Kopie.
std::string_view GekuerzterVers(std::string_view zeile) {
  std::size_t p = zeile.find(' ');
  if (p != std::string_view::npos) {
    const std::size_t p2 = zeile.find(' ', p + 1);
    zeile.remove_prefix((p2 == std::string_view::npos ? p : p2) + 1);
  }
  const std::size_t a = zeile.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t e = zeile.find_last_not_of(' ');
  return zeile.substr(a, e - a + 1);
}

std::vector<std::string> Sortiert(Wortmenge& menge) {
  std::vector<std::string> liste;
  liste.reserve(menge.size());
  while (!menge.empty()) liste.push_back(std::move(menge.extract(menge.begin()).value()));
  WoerterbuchSortieren(liste);
  return liste;
}

}  // namespace

WortlistenErgebnis WortlisteBerechnen(const std::vector<std::string>& originaltext,
                                      std::int32_t von, std::int32_t bis,
                                      const WortlistenFortschritt& fortschritt) {
  WortlistenErgebnis erg;
  if (originaltext.empty()) return erg;
  const auto letzter = static_cast<std::int32_t>(originaltext.size()) - 1;
  von = std::clamp(von, 0, letzter);
  bis = std::clamp(bis, 0, letzter);
  if (bis < von) bis = von;
  erg.VonIndex = von;
  erg.BisIndex = bis;

  Wortmenge woerter, hauptwoerter;
  woerter.reserve(65536);
  hauptwoerter.reserve(16384);
  bool vorigerSatzende = true;
  std::int32_t schwelle = 1000;
  std::int64_t summe = 0;
  const std::string stelleVon = BibelStelle(originaltext[von]);
  const std::string stelleBis = BibelStelle(originaltext[bis]);

  for (std::int32_t v = von; v <= bis; ++v) {
    const std::string_view vers = GekuerzterVers(originaltext[v]);
    Wortscanner scanner(vers);
    bool erstes = true;
    for (WortFund w; scanner.Naechstes(w);) {
      ++summe;
      Aufnehmen(woerter, w.Wort);
      const bool satzanfang = erstes ? vorigerSatzende : w.Satzanfang;
      if (w.Gross && !satzanfang) Aufnehmen(hauptwoerter, w.Wort);
      erstes = false;
    }
    const Zeichen letztes = LetztesZeichen(vers);
    vorigerSatzende = letztes.Vorhanden() && ZeichenArt(letztes.Text).Satzende;

    if (v > schwelle) {
      schwelle += 1000;
      if (fortschritt)
        fortschritt("Zwischenstand " + std::to_string(v) + " bei " + BibelStelle(originaltext[v]) +
                    " zu " + stelleVon + " bis " + stelleBis + " aus " + std::to_string(summe) +
                    " Wörtern" + " mit " + std::to_string(woerter.size()) + " Wörtern");
    }
  }

  erg.WortSumme = summe;
  erg.Wortliste = Sortiert(woerter);
  erg.GrWortliste = Sortiert(hauptwoerter);
  erg.Abschluss = "Wortliste zu " + stelleVon + " bis " + stelleBis + " aus " +
                  std::to_string(summe) + " Wörtern" + " mit " +
                  std::to_string(erg.Wortliste.size()) + " Wörtern," + " davon " +
                  std::to_string(erg.GrWortliste.size()) + " Hauptwörtern";
  return erg;
}

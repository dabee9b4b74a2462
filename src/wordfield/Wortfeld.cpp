/*
 * Picks words by a wildcard pattern and edits word lists in place. A Suchmuster cuts the search
 * text into fragments once, and Passt then looks for them in a word from left to right; the
 * filters keep or drop entries by its answer. Additions run through SortiertEinfuegen, which
 * restores the order, and KeineDoppelten relies on that order, so it has to come second. Deletions
 * leave the remaining entries in their sequence.
 */
#include "wordfield/Wortfeld.h"

#include "text/Kodierung.h"
#include "text/Unicode.h"
#include "wordfield/Sortierung.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

inline char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// Erstes Vorkommen von f in w ab Position ab; "?" in f passt auf jedes Byte. Ohne grossKlein
// wird w beim Vergleich gefaltet (f ist es schon). npos, wenn f nicht vorkommt.
std::size_t Finden(std::string_view w, std::string_view f, std::size_t ab, bool grossKlein) {
  // Without this test the unsigned subtraction below would wrap for a fragment longer than the
  // word. A start beyond letzte skips the loop and gives npos.
  if (f.size() > w.size()) return std::string_view::npos;
  const std::size_t letzte = w.size() - f.size();
  for (std::size_t p = ab; p <= letzte; ++p) {
    std::size_t k = 0;
    for (; k < f.size(); ++k) {
      const char fc = f[k];
      if (fc == '?') continue;
      const char wc = grossKlein ? w[p + k] : Klein(w[p + k]);
      if (wc != fc) break;
    }
    if (k == f.size()) return p;
  }
  return std::string_view::npos;
}

bool IstSortiert(const std::vector<std::string>& l) {
  return std::is_sorted(l.begin(), l.end(), WoerterbuchKleiner{});
}

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Textmenge = std::unordered_set<std::string, TextHash, std::equal_to<>>;

}  // namespace

std::string EintraegeText(std::size_t anzahl) {
  if (anzahl == 1) return "1 Eintrag";
  return std::to_string(anzahl) + " Einträge";
}

Suchmuster::Suchmuster(std::string_view suchtext, bool grossKlein) : GrossKlein(grossKlein) {
  const std::string text = grossKlein ? std::string(suchtext) : KleinSchreiben(suchtext);
  // "**" wirkt wie "*", ein "*" am Anfang wie keiner.
  std::string t;
  t.reserve(text.size());
  // "a**b" becomes "a*b"; a leading run shrinks to one "*", which the next step removes.
  for (char c : text)
    if (c != '*' || t.empty() || t.back() != '*') t.push_back(c);
  if (!t.empty() && t.front() == '*') t.erase(0, 1);
  // Das erste leere Bruchstueck beendet die Zerlegung ("*" am Ende fuegt nichts hinzu).
  std::size_t a = 0;
  while (a < t.size()) {
    const std::size_t e = t.find('*', a);
    const std::size_t ende = e == std::string::npos ? t.size() : e;
    if (ende == a) break;
    Fragmente.push_back(t.substr(a, ende - a));
    if (e == std::string::npos) break;
    a = e + 1;
  }
}

bool Suchmuster::Passt(std::string_view wort) const {
  // A-Z faltet Finden selbst; nur Woerter mit anderen Zeichen, die sich falten, erst hier.
  std::string gefaltet;
  // gefaltet is declared outside this block because wort becomes a view into it and is read until
  // the return.
  if (!GrossKlein && FaltungAusserhalbAscii(wort)) {
    gefaltet = TextFalten(wort);
    wort = gefaltet;
  }
  std::size_t ab = 0;
  for (const std::string& f : Fragmente) {
    const std::size_t p = Finden(wort, f, ab, GrossKlein);
    if (p == std::string_view::npos) return false;
    // The next fragment starts behind this match, so "ab*ba" fits "abba" but not "aba". Taking the
    // earliest match leaves the longest rest for what follows, so no other start has to be tried.
    ab = p + f.size();
  }
  return true;
}

void SortiertEinfuegen(std::vector<std::string>& liste, std::vector<std::string> neue) {
  // With nothing to add, liste stays as it is, even if unsorted.
  if (neue.empty()) return;
  if (!IstSortiert(neue)) WoerterbuchSortieren(neue);
  if (!IstSortiert(liste)) WoerterbuchSortieren(liste);
  std::vector<std::string> ergebnis;
  ergebnis.reserve(liste.size() + neue.size());
  // std::merge needs both ranges in this order, hence the checks above. It moves the strings out,
  // so liste holds its entries again only after the swap.
  std::merge(std::make_move_iterator(liste.begin()), std::make_move_iterator(liste.end()),
             std::make_move_iterator(neue.begin()), std::make_move_iterator(neue.end()),
             std::back_inserter(ergebnis), WoerterbuchKleiner{});
  liste.swap(ergebnis);
}

void KeineDoppelten(std::vector<std::string>& liste) {
  // std::unique compares neighbours only; the sorted order puts byte-equal entries side by side.
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
}

void TeilwortfeldOder(const std::vector<std::string>& wortliste, std::vector<std::string>& twf,
                      const Suchmuster& muster) {
  std::vector<std::string> treffer;
  for (const std::string& w : wortliste)
    if (muster.Passt(w)) treffer.push_back(w);
  SortiertEinfuegen(twf, std::move(treffer));
  KeineDoppelten(twf);
}

void TeilwortfeldUnd(std::vector<std::string>& twf, const Suchmuster& muster) {
  std::erase_if(twf, [&](const std::string& w) { return !muster.Passt(w); });
}

void TeilwortfeldNicht(std::vector<std::string>& twf, const Suchmuster& muster) {
  std::erase_if(twf, [&](const std::string& w) { return muster.Passt(w); });
}

void TeilwortfeldNeu(const std::vector<std::string>& wortliste, std::vector<std::string>& twf,
                     const std::string& suchtext, bool grossKlein) {
  twf.clear();
  if (suchtext != kSuchtextVorgabe) TeilwortfeldOder(wortliste, twf, Suchmuster(suchtext, grossKlein));
}

void TextUebernehmen(std::vector<std::string>& twf, const std::string& suchtext) {
  if (suchtext == kSuchtextVorgabe) return;
  const std::string klein = KleinSchreiben(suchtext);
  for (const std::string& e : twf)
    if (KleinSchreiben(e) == klein) return;
  SortiertEinfuegen(twf, {suchtext});
}

void NurHauptwoerterBehalten(std::vector<std::string>& twf, const std::vector<std::string>& grWortliste,
                             bool exakt) {
  Textmenge menge;
  menge.reserve(grWortliste.size());
  for (const std::string& w : grWortliste) menge.insert(exakt ? w : KleinSchreiben(w));
  // The lookup has to fold just as the insertion did: without exakt, "HAUS" stays when the list
  // has "Haus".
  std::erase_if(twf, [&](const std::string& w) {
    return exakt ? !menge.contains(w) : !menge.contains(KleinSchreiben(w));
  });
}

void Anfuegen(std::vector<std::string>& liste, const std::vector<std::string>& neue) {
  SortiertEinfuegen(liste, neue);
  KeineDoppelten(liste);
}

void EintraegeLoeschen(std::vector<std::string>& liste, const std::vector<int>& indizes,
                       bool ausgewaehlte) {
  // Marks refer to positions before any deletion, so order and repeats in indizes do not matter,
  // and indices outside the list are ignored.
  std::vector<char> markiert(liste.size(), 0);
  for (int i : indizes)
    if (i >= 0 && static_cast<std::size_t>(i) < liste.size()) markiert[static_cast<std::size_t>(i)] = 1;
  // ziel is the next slot to fill and never passes i. Of five entries with indizes {1, 3} and
  // ausgewaehlte true, entry 2 moves to slot 1, entry 4 to slot 2, and resize cuts the list to
  // three.
  std::size_t ziel = 0;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const bool weg = ausgewaehlte ? markiert[i] != 0 : markiert[i] == 0;
    if (!weg) {
      if (ziel != i) liste[ziel] = std::move(liste[i]);
      ++ziel;
    }
  }
  liste.resize(ziel);
}

void WortfeldHeraus(std::vector<std::string>& wortfeld, const std::vector<std::string>& twf,
                    bool grossKlein) {
  auto schluessel = [grossKlein](const std::string& s) { return grossKlein ? s : KleinSchreiben(s); };
  // Menge S der Wortfeldeintraege; der erste gleicher Eintraege vertritt sie.
  Textmenge s;
  std::vector<std::string> behalten;
  std::vector<std::string> schluesselDerBehaltenen;
  for (std::string& w : wortfeld) {
    std::string k = schluessel(w);
    if (s.insert(k).second) {
      behalten.push_back(std::move(w));
      schluesselDerBehaltenen.push_back(std::move(k));
    }
  }
  // With "Haus", "haus", "Tor" in wortfeld, "TOR" in twf and grossKlein false, behalten has "Haus"
  // and "Tor"; erasing the key of "TOR" leaves "Haus". behalten keeps the old sequence, so the
  // result needs no sorting.
  for (const std::string& t : twf) s.erase(schluessel(t));
  wortfeld.clear();
  for (std::size_t i = 0; i < behalten.size(); ++i)
    if (s.contains(schluesselDerBehaltenen[i])) wortfeld.push_back(std::move(behalten[i]));
}

std::string WFNameErweitern(const std::string& name, const std::string& suchtext) {
  return name + "_" + suchtext;
}

void SuchverlaufEintragen(std::vector<std::string>& verlauf, const std::string& text) {
  if (text != kSuchtextVorgabe) verlauf.insert(verlauf.begin(), text);
  // The new text is already in front, so the search for older copies starts at the second entry:
  // {"a", "b"} with "b" goes through {"b", "a", "b"} to {"b", "a"}. The preset text is not
  // inserted, so verlauf can be empty here, and begin() + 1 would then be invalid.
  if (verlauf.size() > 1)
    verlauf.erase(std::remove(verlauf.begin() + 1, verlauf.end(), text), verlauf.end());
}

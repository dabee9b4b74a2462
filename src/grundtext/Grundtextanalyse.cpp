/*
 * Finds the numbered source-text words behind a set of found words, and the word forms that render
 * given numbers. If the Bible carries numbers itself, words are linked by their position in the
 * verse; otherwise each verse is looked up by a book, chapter and verse key in a comparison Bible,
 * and numbers or words are ranked by log-likelihood. GrundtextAnsehen picks the way, and the table
 * functions turn its rows into text. Numbers travel as Kennungen, indexes into one particular
 * Grundtext, so a result must be read against the Grundtext that produced it. Loading therefore
 * comes before any analysis.
 */
#include "grundtext/Grundtextanalyse.h"

#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "import/Buchtabelle.h"
#include "text/Dateien.h"
#include "text/Wortgrenzen.h"
#include "text/Zeilenliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// The whole string must be a number: "12" gives 12, while "12a", "" and an overflowing value give
// -1. Schluesselmacher rejects negative values, so a bad line ends up as key 0.
std::int32_t ZahlAus(std::string_view s) {
  std::int32_t z = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), z);
  return ec == std::errc() && p == s.data() + s.size() ? z : -1;
}

// Schluessel vieler Verse hintereinander: der Buchname wechselt selten, also wird er nur beim
// Wechsel nachgeschlagen.
class Schluesselmacher {
 public:
  std::uint64_t operator()(std::string_view buch, std::int32_t kapitel, std::int32_t vers) {
    // The lookup result is kept even when it is negative, so a run of verses from an unknown book
    // costs one search as well.
    if (buch != name_) {
      name_ = std::string(buch);
      platz_ = BuchSuchen(buch);
    }
    // Chapter and verse each get 20 bits, so larger values would spill into the neighbouring field
    // and collide with other addresses. They yield 0, the mark for "no key".
    if (platz_ < 0 || kapitel < 0 || vers < 0 || kapitel >= (1 << 20) || vers >= (1 << 20)) return 0;
    // The book place is stored plus one so that no valid address can become 0. Place 0, chapter 3,
    // verse 16 gives 1<<40 | 3<<20 | 16 = 1099514773520.
    return (static_cast<std::uint64_t>(platz_) + 1) << 40 | static_cast<std::uint64_t>(kapitel) << 20 |
           static_cast<std::uint64_t>(vers);
  }

 private:
  // Starts as a string that is no ordinary book name, so the first call goes through BuchSuchen.
  // Should it match after all, platz_ is still -1 and the key is 0.
  std::string name_ = "\x01";
  int platz_ = -1;
};

// Gegenstueck jedes Verses von b in k (-1: keins), nur fuer die Verse, nach denen gefragt wird.
class Zuordnung {
 public:
  // Keeps references only, so both Bibles must outlive this object. It also caches the last book
  // through macher_, which is why the call operator is not const.
  Zuordnung(const Bibeldaten& b, const Vergleichsbibel& k) : b_(b), k_(k) {}
  std::int32_t operator()(std::int32_t v) {
    const auto u = static_cast<std::size_t>(v);
    const auto& buecher = b_.VerslisteS[VsBuch];
    const auto& kapitel = b_.VerslisteI[ViKapitel];
    const auto& verse = b_.VerslisteI[ViVers];
    // The three lists are checked separately because nothing here guarantees equal lengths. A
    // negative v wraps to a huge u, but the test on v comes first and nothing is indexed before
    // it.
    if (v < 0 || u >= buecher.size() || u >= kapitel.size() || u >= verse.size()) return -1;
    const std::uint64_t s = macher_(buecher[u], kapitel[u], verse[u]);
    if (s == 0) return -1;
    const auto it = k_.Verse.find(s);
    return it == k_.Verse.end() ? -1 : it->second;
  }

 private:
  const Bibeldaten& b_;
  const Vergleichsbibel& k_;
  Schluesselmacher macher_;
};

// Takes the smaller of the text count and LetzterVersIndex + 1, so every index below the result
// has a text. With 10 texts and a last index of 7 the result is 8; with a last index of -1 it is
// 0.
std::int32_t VerseDerBibel(const Bibeldaten& b) {
  return static_cast<std::int32_t>(
      std::min<std::size_t>(b.VerslisteS[VsText].size(), static_cast<std::size_t>(std::max(b.LetzterVersIndex + 1, 0))));
}

// Formats with two decimals and then swaps the point for a comma: 10.5 becomes "10,50".
std::string G2Text(double g) {
  char wert[64];
  std::snprintf(wert, sizeof wert, "%.2f", g);
  std::string t = wert;
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

}  // namespace

// Each call starts with an empty cache and searches the book again. Loops over many verses should
// keep one Schluesselmacher, as VergleichsbibelLaden and Zuordnung do.
std::uint64_t Versschluessel(std::string_view buch, std::int32_t kapitel, std::int32_t vers) {
  Schluesselmacher m;
  return m(buch, kapitel, vers);
}

bool VergleichsbibelLaden(const std::string& verzeichnis, Vergleichsbibel& k, std::string& fehler) {
  // Everything from an earlier load is dropped first. After a false return k may be partly filled
  // and must not be used for comparison.
  k = Vergleichsbibel{};
  k.Verzeichnis = verzeichnis;
  if (!OrdnerExistiert(verzeichnis)) {
    fehler = "Die Vergleichsbibel " + verzeichnis + " gibt es nicht.";
    return false;
  }
  std::vector<std::string> buecher, kapitel, verse, rechte;
  Zeilenliste texte;
  for (auto [name, ziel] : {std::pair{"VersListe_Buch.txt", &buecher}, std::pair{"VersListe_Kapitel.txt", &kapitel},
                            std::pair{"VersListe_Vers.txt", &verse}}) {
    if (DateiErgebnis e = ZeilenLesen(PfadVerbinden(verzeichnis, name), *ziel); !e) {
      fehler = "Die Vergleichsbibel " + verzeichnis + " lässt sich nicht lesen: " + e.Fehler;
      return false;
    }
  }
  if (DateiErgebnis e = ZeilenLesen(PfadVerbinden(verzeichnis, "VersListe_Text.txt"), texte); !e) {
    fehler = "Die Vergleichsbibel " + verzeichnis + " lässt sich nicht lesen: " + e.Fehler;
    return false;
  }
  // Rechte.txt is optional: if it is unreadable or its first line is empty, the folder name serves
  // as title and loading goes on.
  if (ZeilenLesen(PfadVerbinden(verzeichnis, "Rechte.txt"), rechte) && !rechte.empty()) k.Titel = rechte[0];
  if (k.Titel.empty()) k.Titel = Dateinamenteil(verzeichnis);
  if (!GrundtextLesen(verzeichnis, texte, k.G, fehler)) {
    fehler = "Die Vergleichsbibel " + verzeichnis + " taugt nicht: " + fehler;
    return false;
  }
  // Limiting n to the shortest list, G included, keeps every stored verse index below G.Verse().
  // GrundtextVergleichen and WiedergabenVergleich index with these values without checking again.
  const std::size_t n = std::min({buecher.size(), kapitel.size(), verse.size(), k.G.Verse()});
  k.Verse.reserve(n);
  Schluesselmacher macher;
  for (std::size_t v = 0; v < n; ++v) {
    const std::uint64_t s = macher(buecher[v], ZahlAus(kapitel[v]), ZahlAus(verse[v]));
    // Eine doppelte Adresse behaelt ihren ersten Vers.
    if (s != 0) k.Verse.emplace(s, static_cast<std::int32_t>(v));
  }
  return true;
}

// Walks the found words verse by verse, finds each word's position in its verse and books the
// numbers at that position. Words of one verse must stand next to each other in a.Woerter: a verse
// is split into words once per run, and the verse count relies on it too.
Grundtextergebnis GrundtextDirekt(const Bibeldaten& b, const Grundtext& g, const Fundanalyse& a, std::int32_t anzahl) {
  Grundtextergebnis e;
  const std::size_t nummern = g.Nummern.size();
  // letzter holds the last verse counted for each number. A number on two words of verse 5 thus
  // gives two occurrences but one verse.
  std::vector<std::int32_t> vorkommen(nummern, 0), verse(nummern, 0), letzter(nummern, -1);
  // Formen je Nummer: Schluessel Kennung (obere Haelfte) und Form.
  std::unordered_map<std::string_view, std::uint32_t> formNr;
  // Both formNr and this list hold views into the verse texts of b, so those texts must stay
  // unchanged until the forms are copied into strings below.
  std::vector<std::string_view> formen;
  std::unordered_map<std::uint64_t, std::int32_t> paare;
  std::vector<std::uint32_t> grenzen, anfaenge;
  const Zeilenliste& texte = b.VerslisteS[VsText];
  for (std::size_t i = 0; i < a.Woerter.size();) {
    const std::int32_t v = a.Woerter[i].Vers;
    std::size_t ende = i;
    while (ende < a.Woerter.size() && a.Woerter[ende].Vers == v) ++ende;
    // A negative verse turns into a huge value here and fails the bounds check that follows.
    const auto u = static_cast<std::size_t>(v);
    if (u < g.Verse() && u < texte.size()) {
      const std::string_view text = texte[u];
      anfaenge.clear();
      WoerterDurchgehen(text, grenzen, [&](std::string_view, std::uint32_t anfang, std::uint32_t) { anfaenge.push_back(anfang); });
      // Numbers are attached by word position alone. If the text splits into a different number of
      // words than the Grundtext has, positions cannot be matched, and the whole verse is left
      // out.
      if (anfaenge.size() == g.WoerterIm(u)) {
        for (std::size_t j = i; j < ende; ++j) {
          const Fundwort& f = a.Woerter[j];
          // The binary search needs ascending starts, which is the order in which the words are
          // visited. Only an exact hit counts; a found word that starts elsewhere is skipped.
          const auto it = std::lower_bound(anfaenge.begin(), anfaenge.end(), f.Anfang);
          if (it == anfaenge.end() || *it != f.Anfang) continue;
          const auto [von, bis] = g.WortNummern(u, static_cast<std::size_t>(it - anfaenge.begin()));
          if (von == bis) continue;
          const std::string_view form = text.substr(f.Anfang, f.Ende - f.Anfang);
          const auto [fi, neu] = formNr.emplace(form, static_cast<std::uint32_t>(formen.size()));
          if (neu) formen.push_back(form);
          for (const std::uint32_t* k = von; k != bis; ++k) {
            // Traegt ein Wort eine Nummer zweimal, zaehlt es einmal.
            if (std::find(von, k, *k) != k) continue;
            ++vorkommen[*k];
            if (letzter[*k] != v) {
              letzter[*k] = v;
              ++verse[*k];
            }
            // Kennung 3 with form 7 gives the key 3<<32 | 7 = 12884901895; the loop that fills
            // jeNummer takes both halves apart again.
            ++paare[static_cast<std::uint64_t>(*k) << 32 | fi->second];
          }
        }
      }
    }
    i = ende;
  }
  std::vector<std::vector<std::pair<std::string, std::int32_t>>> jeNummer(nummern);
  for (const auto& [schluessel, zahl] : paare)
    jeNummer[schluessel >> 32].emplace_back(std::string(formen[schluessel & 0xFFFFFFFFu]), zahl);
  for (std::uint32_t k = 0; k < nummern; ++k) {
    if (vorkommen[k] == 0) continue;
    Grundtextzeile z;
    z.Kennung = k;
    z.Vorkommen = vorkommen[k];
    z.Verse = verse[k];
    z.Woerter = std::move(jeNummer[k]);
    // The pairs come out of a hash map in no fixed order. Each form occurs once per number, so
    // count and then bytes give a complete, repeatable order.
    std::sort(z.Woerter.begin(), z.Woerter.end(), [](const auto& x, const auto& y) {
      return x.second != y.second ? x.second > y.second : x.first < y.first;
    });
    e.Zeilen.push_back(std::move(z));
  }
  // Kennungen stehen schon in der Ordnung der Nummern.
  std::stable_sort(e.Zeilen.begin(), e.Zeilen.end(),
                   [](const Grundtextzeile& x, const Grundtextzeile& y) { return x.Vorkommen > y.Vorkommen; });
  // A zero or negative anzahl leaves no rows. Cutting after the sort keeps the most frequent
  // numbers.
  if (e.Zeilen.size() > static_cast<std::size_t>(std::max(anzahl, 0))) e.Zeilen.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
  return e;
}

Grundtextergebnis GrundtextVergleichen(const Bibeldaten& b, const Vergleichsbibel& k,
                                       const std::vector<std::int32_t>& funde, std::int32_t von, std::int32_t bis,
                                       std::int32_t mindestens, std::int32_t anzahl) {
  Grundtextergebnis e;
  e.Vergleich = true;
  const std::int32_t verse = VerseDerBibel(b);
  von = std::max(von, 0);
  // For a Bible without verses bis becomes -1, so the loop over the rest does not run.
  bis = std::min(bis, verse - 1);
  const Grundtext& g = k.G;
  // Marks found verses, which removes duplicates from funde and keeps these verses out of the rest
  // count.
  std::vector<char> inF(static_cast<std::size_t>(std::max(verse, 0)), 0);
  std::vector<std::int32_t> za(g.Nummern.size(), 0), zb(g.Nummern.size(), 0);
  Zuordnung gegen(b, k);
  std::int64_t c1 = 0, c2 = 0;
  // Books one verse of b into a group: za with c1 for finds, zb with c2 for the rest. Verses
  // without a counterpart enter neither total, so the shares compare mapped verses only.
  auto zaehlen = [&](std::int32_t v, std::vector<std::int32_t>& z, std::int64_t& c) {
    const std::int32_t kv = gegen(v);
    if (kv < 0) {
      ++e.OhneGegenstueck;
      return;
    }
    ++c;
    const auto u = static_cast<std::size_t>(kv);
    for (std::uint32_t i = g.VersAnfang[u]; i < g.VersAnfang[u + 1]; ++i) ++z[g.VersKennungen[i]];
  };
  // Found verses outside [von, bis] count too; the range limits only the rest. The mark is set
  // before the mapping, so an unmapped find is not counted as missing a second time below.
  for (const std::int32_t v : funde) {
    if (v < 0 || v >= verse || inF[static_cast<std::size_t>(v)]) continue;
    inF[static_cast<std::size_t>(v)] = 1;
    zaehlen(v, za, c1);
  }
  for (std::int32_t v = von; v <= bis; ++v)
    if (!inF[static_cast<std::size_t>(v)]) zaehlen(v, zb, c2);
  e.Fundverse = static_cast<std::int32_t>(c1);
  e.Restverse = static_cast<std::int32_t>(c2);
  // With an empty group there is no share to compare, and an expected value of 0 would be divided
  // by below. The verse counts are already set, so the caller can still report them.
  if (c1 == 0 || c2 == 0) return e;
  const double n = static_cast<double>(c1 + c2);
  for (std::uint32_t nr = 0; nr < g.Nummern.size(); ++nr) {
    const std::int64_t x = za[nr], y = zb[nr];
    // a/c1 > b/c2 ganzzahlig verglichen: keine Rundung an der Grenze.
    if (x < mindestens || x * c2 <= y * c1) continue;
    const double a = static_cast<double>(x), bb = static_cast<double>(y);
    // Expected counts if the number were spread evenly. For 6 of 10 against 20 of 90 they are 2.6
    // and 23.4, which leads to a G2 of about 3.75.
    const double e1 = static_cast<double>(c1) * (a + bb) / n, e2 = static_cast<double>(c2) * (a + bb) / n;
    double l = a * std::log(a / e1);
    // For y = 0 the term counts as 0, its limit; computing it would multiply 0 by minus infinity
    // and give NaN.
    if (y > 0) l += bb * std::log(bb / e2);
    Grundtextzeile z;
    z.Kennung = nr;
    z.InFunden = static_cast<std::int32_t>(x);
    z.ImRest = static_cast<std::int32_t>(y);
    z.G2 = 2 * l;
    e.Zeilen.push_back(std::move(z));
  }
  // Nach dem G², wie es dasteht (zwei Stellen), dann nach Nummer (= Kennung).
  std::stable_sort(e.Zeilen.begin(), e.Zeilen.end(), [](const Grundtextzeile& x, const Grundtextzeile& y) {
    // 3.751 and 3.754 both become 375 and tie, so the stable sort keeps them in the ascending
    // Kennung order in which they were added.
    return std::llround(x.G2 * 100) > std::llround(y.G2 * 100);
  });
  if (e.Zeilen.size() > static_cast<std::size_t>(std::max(anzahl, 0))) e.Zeilen.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
  return e;
}

// Keeps the order of first mention and returns each Kennung once, even if several spellings lead
// to it. Empty entries that match nothing are not reported as unknown.
std::vector<std::uint32_t> NummernKennungen(const Grundtext& g, const std::vector<std::string>& nummern,
                                            std::vector<std::string>* unbekannt) {
  std::vector<std::uint32_t> r;
  for (const std::string& n : nummern) {
    const std::int32_t k = g.Kennung(n);
    if (k >= 0) {
      if (std::find(r.begin(), r.end(), static_cast<std::uint32_t>(k)) == r.end()) r.push_back(static_cast<std::uint32_t>(k));
    } else if (unbekannt && !n.empty() && std::find(unbekannt->begin(), unbekannt->end(), n) == unbekannt->end()) {
      unbekannt->push_back(n);
    }
  }
  return r;
}

namespace {

// Verse, die eine der Kennungen tragen, aufsteigend, jeder einmal.
std::vector<std::int32_t> VerseMit(const Grundtext& g, const std::vector<std::uint32_t>& kennungen) {
  std::vector<std::int32_t> r;
  // A Kennung beyond the list contributes nothing. NummerAnfang[k] and NummerAnfang[k + 1] bound
  // the verses of number k.
  for (const std::uint32_t k : kennungen)
    if (k < g.Nummern.size()) r.insert(r.end(), g.NummerVerse.begin() + g.NummerAnfang[k], g.NummerVerse.begin() + g.NummerAnfang[k + 1]);
  // A verse carrying two of the numbers was added twice; unique removes only neighbouring
  // duplicates, so the sort has to come first.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

}  // namespace

std::vector<Wiedergabe> WiedergabenDirekt(const Bibeldaten& b, const Grundtext& g,
                                          const std::vector<std::uint32_t>& kennungen, std::int32_t von,
                                          std::int32_t bis) {
  const Zeilenliste& texte = b.VerslisteS[VsText];
  // Maps a form to its index in r. r and letzter grow together, so the same index fits both.
  std::unordered_map<std::string_view, std::size_t> nr;
  std::vector<Wiedergabe> r;
  std::vector<std::int32_t> letzter;
  std::vector<std::uint32_t> grenzen;
  for (const std::int32_t v : VerseMit(g, kennungen)) {
    const auto u = static_cast<std::size_t>(v);
    if (v < von || v > bis || u >= texte.size()) continue;
    const std::string_view text = texte[u];
    std::size_t w = 0;
    const std::uint32_t woerter = g.WoerterIm(u);
    WoerterDurchgehen(text, grenzen, [&](std::string_view, std::uint32_t anfang, std::uint32_t ende) {
      if (w >= woerter) return;
      // w has to advance for every word, including those without a wanted number, because it is
      // the position by which the numbers are fetched.
      const auto [a, e] = g.WortNummern(u, w++);
      bool traegt = false;
      for (const std::uint32_t* k = a; k != e && !traegt; ++k)
        traegt = std::find(kennungen.begin(), kennungen.end(), *k) != kennungen.end();
      if (!traegt) return;
      const std::string_view form = text.substr(anfang, ende - anfang);
      const auto [it, neu] = nr.emplace(form, r.size());
      if (neu) {
        r.push_back({std::string(form), 0, 0});
        letzter.push_back(-1);
      }
      ++r[it->second].Vorkommen;
      // Verses arrive in ascending order and once each, so comparing with the last one is enough
      // to count every verse once per form.
      if (letzter[it->second] != v) {
        letzter[it->second] = v;
        ++r[it->second].Verse;
      }
    });
  }
  std::sort(r.begin(), r.end(), [](const Wiedergabe& x, const Wiedergabe& y) {
    return x.Vorkommen != y.Vorkommen ? x.Vorkommen > y.Vorkommen : x.Wort < y.Wort;
  });
  return r;
}

void Bereichswoerter::Zaehlen(const Bibeldaten& b, std::int32_t von, std::int32_t bis) {
  const Zeilenliste& texte = b.VerslisteS[VsText];
  const void* text = texte.empty() ? nullptr : texte[0].data();
  // The count held is recognised by buffer address, number of verses and the bounds as passed in,
  // without comparing contents. With no text the address is null, and the cheap empty count is
  // simply repeated.
  if (text == text_ && texte.size() == verse_ && von == von_ && bis == bis_ && text_) return;
  text_ = text;
  verse_ = texte.size();
  von_ = von;
  bis_ = bis;
  nr_.clear();
  formen_.clear();
  vorkommen_.clear();
  summe_ = 0;
  std::vector<std::uint32_t> grenzen;
  std::string schluessel;
  for (std::int32_t v = std::max(von, 0); v <= bis && static_cast<std::size_t>(v) < texte.size(); ++v)
    WoerterDurchgehen(texte[static_cast<std::size_t>(v)], grenzen, [&](std::string_view w, std::uint32_t, std::uint32_t) {
      // Reuses one string as lookup key, so a new string is allocated for the map only when a form
      // is new.
      schluessel.assign(w);
      // The new number is the size of formen_ before the insertion, which keeps nr_, formen_ and
      // vorkommen_ aligned. Forms are stored as WoerterDurchgehen delivers them, so lookups
      // through Nr must use words from the same source.
      const auto [it, neu] = nr_.try_emplace(schluessel, static_cast<std::int32_t>(formen_.size()));
      if (neu) {
        formen_.push_back(schluessel);
        vorkommen_.push_back(0);
      }
      ++vorkommen_[static_cast<std::size_t>(it->second)];
      ++summe_;
    });
}

// The map is keyed by std::string, so the view has to be copied for the search.
std::int32_t Bereichswoerter::Nr(std::string_view wort) const {
  const auto it = nr_.find(std::string(wort));
  return it == nr_.end() ? -1 : it->second;
}

// First collects the verses of the range whose counterpart carries a number, then compares word
// frequencies in them with the remainder of the range. Unlike GrundtextVergleichen, the totals c
// and d count words, not verses.
std::vector<Kollokation> WiedergabenVergleich(const Bibeldaten& b, const Vergleichsbibel& k,
                                              const std::vector<std::uint32_t>& kennungen, std::int32_t von,
                                              std::int32_t bis, std::int32_t mindestens, std::int32_t anzahl,
                                              std::vector<std::int32_t>* verse, Bereichswoerter* bereich) {
  const std::int32_t n = VerseDerBibel(b);
  von = std::max(von, 0);
  bis = std::min(bis, n - 1);
  std::vector<char> traegt(k.G.Verse(), 0);
  for (const std::int32_t v : VerseMit(k.G, kennungen)) traegt[static_cast<std::size_t>(v)] = 1;
  Zuordnung gegen(b, k);
  std::vector<std::int32_t> f;
  for (std::int32_t v = von; v <= bis; ++v) {
    const std::int32_t kv = gegen(v);
    if (kv >= 0 && traegt[static_cast<std::size_t>(kv)]) f.push_back(v);
  }
  // Die Fundverse liegen im Bereich: Rest = Bereich ohne sie, aus der Zaehlung des Bereichs.
  Bereichswoerter eigene;
  // With a bereich passed in, the count of the range survives this call, and the next one over the
  // same range only has to visit its found verses.
  Bereichswoerter& z = bereich ? *bereich : eigene;
  z.Zaehlen(b, von, bis);
  std::vector<std::int64_t> inF(z.Formen(), 0);
  std::vector<std::uint32_t> formen;  // in F vorkommende Formen
  std::int64_t c = 0;
  std::vector<std::uint32_t> grenzen;
  const Zeilenliste& texte = b.VerslisteS[VsText];
  for (const std::int32_t v : f)
    WoerterDurchgehen(texte[static_cast<std::size_t>(v)], grenzen, [&](std::string_view w, std::uint32_t, std::uint32_t) {
      const std::int32_t nr = z.Nr(w);
      if (nr < 0) return;
      // The first hit records the form, so the evaluation below visits only forms that occur in
      // the found verses instead of the whole vocabulary.
      if (inF[static_cast<std::size_t>(nr)]++ == 0) formen.push_back(static_cast<std::uint32_t>(nr));
      ++c;
    });
  // This subtraction holds because f was drawn from the same clamped range that z counted. A form
  // seen 12 times in the range and 5 times in f has 7 left for the rest.
  const std::int64_t d = z.Summe() - c;
  std::vector<Kollokation> r;
  // Without words on either side there is nothing to compare; the result stays empty, but verse is
  // still filled below.
  if (c > 0 && d > 0) {
    const double summe = static_cast<double>(c + d);
    for (const std::uint32_t nr : formen) {
      const std::int64_t za = inF[nr], zb = z.Vorkommen(nr) - za;
      // a/c <= b/d ganzzahlig verglichen, wie bei den Kollokationen.
      if (za < mindestens || za * d <= zb * c) continue;
      const double a = static_cast<double>(za), bb = static_cast<double>(zb);
      const double e1 = static_cast<double>(c) * (a + bb) / summe, e2 = static_cast<double>(d) * (a + bb) / summe;
      double g = a * std::log(a / e1);
      if (zb > 0) g += bb * std::log(bb / e2);
      r.push_back({std::string(z.Wort(nr)), static_cast<std::int32_t>(za), static_cast<std::int32_t>(zb), 2 * g});
    }
    std::sort(r.begin(), r.end(), [](const Kollokation& x, const Kollokation& y) {
      // Sorts by the unrounded value, unlike GrundtextVergleichen. Each form appears once, so the
      // word settles every tie.
      if (x.LogLikelihood != y.LogLikelihood) return x.LogLikelihood > y.LogLikelihood;
      return x.Wort < y.Wort;
    });
    if (r.size() > static_cast<std::size_t>(std::max(anzahl, 0))) r.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
  }
  // Moved only at the end, since the loop above still reads f.
  if (verse) *verse = std::move(f);
  return r;
}

std::vector<std::uint64_t> NummernTreffer(const Grundtext& g, const std::vector<std::string>& wortfeld) {
  // Rounds up to whole 64-bit words: 130 verses need (130 + 63) / 64 = 3.
  std::vector<std::uint64_t> bits((g.Verse() + 63) / 64, 0);
  for (const std::uint32_t k : NummernKennungen(g, wortfeld))
    for (std::uint32_t i = g.NummerAnfang[k]; i < g.NummerAnfang[k + 1]; ++i) {
      const auto v = static_cast<std::uint32_t>(g.NummerVerse[i]);
      // Verse 70 sets bit 6 of word 1. Setting a bit twice does no harm, so verses shared by
      // several numbers need no special treatment.
      bits[v >> 6] |= std::uint64_t{1} << (v & 63);
    }
  return bits;
}

// Judges only the form of an entry. A well-formed number that a given Grundtext lacks is not
// listed here; NummernKennungen can report that.
std::string KeineNummerHinweis(const std::vector<std::string>& wortfeld) {
  std::vector<std::string> keine;
  std::string n;
  for (const std::string& e : wortfeld)
    if (!e.empty() && !NummerNormalisieren(e, n) && std::find(keine.begin(), keine.end(), e) == keine.end())
      keine.push_back(e);
  if (keine.empty()) return {};
  std::string t = keine.size() == 1 ? "Dieser Eintrag ist keine Grundtextnummer (wie G26 oder H157) und findet nichts: "
                                    : "Diese Einträge sind keine Grundtextnummern (wie G26 oder H157) und finden nichts: ";
  for (std::size_t i = 0; i < keine.size(); ++i) t += (i ? ", " : "") + keine[i];
  return t;
}

// The first row holds the headings, and its columns must match the cells appended per row in the
// same mode. g must be the Grundtext the result was computed from.
Analysetabelle GrundtextTabelle(const Grundtext& g, const Grundtextergebnis& e) {
  Analysetabelle t;
  t.Zeilen.reserve(e.Zeilen.size() + 1);
  if (e.Vergleich)
    t.Zeilen.push_back({"Nummer", "Grundwort", "Umschrift", "Bedeutung", "Verse in Funden", "Verse im Rest", "G2"});
  else
    t.Zeilen.push_back({"Nummer", "Grundwort", "Umschrift", "Bedeutung", "Vorkommen", "Verse", "Wörter"});
  for (const Grundtextzeile& z : e.Zeilen) {
    // Numbers without an entry in g.Woerter get empty cells, so the row keeps its column count.
    const Grundwort w = z.Kennung < g.Woerter.size() ? g.Woerter[z.Kennung] : Grundwort{};
    std::vector<std::string> zeile{z.Kennung < g.Nummern.size() ? g.Nummern[z.Kennung] : std::string(), w.Wort,
                                   w.Umschrift, w.Bedeutung};
    if (e.Vergleich) {
      zeile.push_back(std::to_string(z.InFunden));
      zeile.push_back(std::to_string(z.ImRest));
      zeile.push_back(G2Text(z.G2));
    } else {
      zeile.push_back(std::to_string(z.Vorkommen));
      zeile.push_back(std::to_string(z.Verse));
      std::string woerter;
      // Produces a list such as "Liebe 12, lieben 3", in the order already sorted by
      // GrundtextDirekt.
      for (const auto& [form, zahl] : z.Woerter) woerter += (woerter.empty() ? "" : ", ") + form + " " + std::to_string(zahl);
      zeile.push_back(std::move(woerter));
    }
    t.Zeilen.push_back(std::move(zeile));
  }
  return t;
}

Analysetabelle WiedergabenTabelle(const std::vector<Wiedergabe>& w) {
  Analysetabelle t;
  t.Zeilen.reserve(w.size() + 1);
  t.Zeilen.push_back({"Wort", "Vorkommen", "Verse"});
  for (const Wiedergabe& x : w) t.Zeilen.push_back({x.Wort, std::to_string(x.Vorkommen), std::to_string(x.Verse)});
  return t;
}

std::string GrundtextWegText(const Grundtextergebnis& e, const std::string& vergleichstitel) {
  if (!e.Vergleich) return "Direkt aus den Grundtextnummern dieser Bibel.";
  std::string t = "Über die Vergleichsbibel „" + vergleichstitel + "“: " + std::to_string(e.Fundverse) +
                  " Fundverse und " + std::to_string(e.Restverse) + " weitere Verse zugeordnet";
  if (e.OhneGegenstueck > 0) t += ", " + std::to_string(e.OhneGegenstueck) + " Verse ohne Gegenstück weggelassen";
  return t + ".";
}

std::string VergleichsbibelOrdner(const Zustand& z) {
  // A remembered folder is returned without checking that it exists, so VergleichsbibelLaden can
  // name it in its message. Only the default folder is checked.
  const std::string gemerkt = z.Einstellungsdatei.LeseText("Verzeichnisse", "Vergleichsbibel-Verzeichnis", "");
  if (!gemerkt.empty()) return gemerkt;
  const std::string vorgabe = PfadVerbinden(z.Programmverzeichnis, "Vergleichsbibel");
  return OrdnerExistiert(vorgabe) ? vorgabe : std::string();
}

void VergleichsbibelMerken(Zustand& z, const std::string& ordner) {
  // Section and key must stay the same as in VergleichsbibelOrdner, or the choice is not found
  // again.
  z.Einstellungsdatei.SchreibeText("Verzeichnisse", "Vergleichsbibel-Verzeichnis", ordner);
}

bool GrundnummernBereitstellen(Bibeldaten& b, const std::string& verzeichnis, std::string& fehler) {
  // Dropped first, so that neither a Bible without numbers nor a failed read keeps those of the
  // previous one. The verse texts must already be loaded, as the numbers are read against them.
  b.Grundnummern.reset();
  if (!GrundtextVorhanden(verzeichnis)) return true;
  auto g = std::make_shared<Grundtext>();
  if (!GrundtextLesen(verzeichnis, b.VerslisteS[VsText], *g, fehler)) return false;
  // Attached only after a complete read, so b never holds a half-filled Grundtext.
  b.Grundnummern = std::move(g);
  return true;
}

// The Bible's own numbers take precedence over the comparison Bible; in that case von, bis and
// mindestens have no effect.
Grundtextansicht GrundtextAnsehen(const Bibeldaten& b, const Fundanalyse& a, const Vergleichsbibel* k,
                                  const std::string& vergleichsfehler, std::int32_t von, std::int32_t bis,
                                  std::int32_t mindestens, std::int32_t anzahl) {
  Grundtextansicht s;
  if (b.Grundnummern) {
    // G does not own anything: it points into b.Grundnummern or, in the other branch, into k. The
    // view must not be used after either is replaced or freed.
    s.G = b.Grundnummern.get();
    s.Ergebnis = GrundtextDirekt(b, *s.G, a, anzahl);
    s.Weg = GrundtextWegText(s.Ergebnis, {});
  } else if (k) {
    s.G = &k->G;
    s.Ergebnis = GrundtextVergleichen(b, *k, a.Verse, von, bis, mindestens, anzahl);
    s.Weg = GrundtextWegText(s.Ergebnis, k->Titel);
  } else {
    // Selects the comparison headings for an empty result. G stays null here, so it has to be
    // checked before it is dereferenced for GrundtextTabelle.
    s.Ergebnis.Vergleich = true;
    s.Weg = vergleichsfehler.empty()
                ? "Diese Bibel hat keine Grundtextnummern. Wählen Sie mit „Vergleichsbibel …“ eine vorbereitete Bibel "
                  "mit Nummern, etwa die King James Version."
                : vergleichsfehler;
  }
  return s;
}

/*
 * Turns the number files of a Bible into tables that lead from word to numbers and from number to
 * verses, after checking them against the verse text. GrundtextLesen fetches the lines;
 * GrundtextDeuten gives out provisional ids, renumbers them in NummerVor order, and only then
 * builds the verse lists and attaches the dictionary. Lists of varying length lie end to end in
 * one array, with a second array of start positions that has one closing entry more. Kennung
 * searches by bisection and so needs Nummern complete and sorted.
 */
#include "grundtext/Grundtext.h"

#include "import/Strongnummern.h"
#include "text/Dateien.h"
#include "text/Wortgrenzen.h"
#include "text/Zeilenliste.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>

bool NummerNormalisieren(std::string_view text, std::string& nummer) {
  // nummer is overwritten even when the result is false, so it may be used only after true.
  nummer = StrongNummerNormalisieren(text);
  if (nummer.empty()) return false;
  // Eingaben der Anwender: hoechstens fuenf Ziffern (die Woerterbuecher), ein Buchstabe dahinter,
  // keine Null.
  std::size_t ziffern = 1;
  while (ziffern < nummer.size() && nummer[ziffern] >= '0' && nummer[ziffern] <= '9') ++ziffern;
  // ziffern stands just past the last digit. For H1234a it is 5: four digits and one trailing
  // character, which is accepted.
  return ziffern - 1 <= 5 && nummer.size() - ziffern <= 1 && !(ziffern == 2 && nummer[1] == '0');
}

bool NummerVor(std::string_view a, std::string_view b) { return StrongNummerVor(a, b); }

std::int32_t Grundtext::Kennung(std::string_view nummer) const {
  std::string n;
  if (!NummerNormalisieren(nummer, n)) return -1;
  const auto it = std::lower_bound(Nummern.begin(), Nummern.end(), n,
                                   [](const std::string& x, const std::string& y) { return NummerVor(x, y); });
  // For an absent number lower_bound gives its successor or the end, hence both tests.
  if (it == Nummern.end() || *it != n) return -1;
  return static_cast<std::int32_t>(it - Nummern.begin());
}

bool GrundtextVorhanden(const std::string& verzeichnis) {
  return DateiExistiert(PfadVerbinden(verzeichnis, "Grundtext.txt"));
}

std::string EintragEntschluesseln(std::string_view feld) {
  std::string r;
  r.reserve(feld.size());
  for (std::size_t i = 0; i < feld.size(); ++i) {
    // A backslash takes the next character with it: before n it gives a line break, before
    // anything else that character itself. A single backslash at the end of the field is kept.
    if (feld[i] == '\\' && i + 1 < feld.size()) {
      const char c = feld[++i];
      r += c == 'n' ? '\n' : c;
    } else {
      r += feld[i];
    }
  }
  return r;
}

namespace {

// Felder einer Zeile, getrennt durch trenner.
template <class F>
void FelderDurchgehen(std::string_view zeile, char trenner, F&& f) {
  // Empty fields are passed on too: a++b gives three fields, and an empty line gives one empty
  // field rather than none.
  std::size_t anfang = 0;
  while (true) {
    const std::size_t ende = zeile.find(trenner, anfang);
    f(zeile.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
    if (ende == std::string_view::npos) return;
    anfang = ende + 1;
  }
}

std::string Zeilenangabe(std::size_t zeile) { return "Grundtext.txt, Zeile " + std::to_string(zeile + 1); }

}  // namespace

bool GrundtextDeuten(const std::vector<std::string>& grundtext, const std::vector<std::string>& grundwoerter,
                     const Zeilenliste& verstexte, Grundtext& g, std::string& fehler) {
  // After an error g may be partly filled, so its content counts only when the result is true.
  g = Grundtext{};
  const std::size_t verse = verstexte.size();
  if (grundtext.size() != verse) {
    fehler = "Grundtext.txt passt nicht zum Bibeltext: " + std::to_string(grundtext.size()) + " Zeilen statt " +
             std::to_string(verse) + ".";
    return false;
  }
  // Erst vorlaeufige Kennungen in der Reihenfolge des ersten Vorkommens, am Ende geordnet.
  std::unordered_map<std::string, std::uint32_t> kennung;
  std::vector<std::string> nummern;
  std::string n;
  auto nummerKennung = [&](std::string_view text, std::uint32_t& k) {
    if (!NummerNormalisieren(text, n)) return false;
    // emplace inserts only unseen numbers, and the next free id equals the size of nummern, so
    // nummern[id] is the number's text.
    const auto [it, neu] = kennung.emplace(n, static_cast<std::uint32_t>(nummern.size()));
    if (neu) nummern.push_back(n);
    k = it->second;
    return true;
  };
  std::vector<std::uint32_t> grenzen;
  std::vector<std::uint32_t> zusatz;
  std::vector<std::uint32_t> zusatzAnfang{0};
  g.VersWort.reserve(verse + 1);
  g.VersWort.push_back(0);
  // The leading 0 lets word i end where word i + 1 starts. A first verse "G5 - G7+G5" gives
  // Kennungen 0,1,0, WortKennung 0,1,1,3 and VersWort 0,3.
  g.WortKennung.push_back(0);
  for (std::size_t v = 0; v < verse; ++v) {
    const std::string_view zeile = grundtext[v];
    const std::size_t tab = zeile.find('\t');
    // Without a tab, find returns npos and substr takes the whole line.
    const std::string_view woerter = zeile.substr(0, tab);
    std::size_t zahl = 0;
    bool gut = true;
    // A verse without words has an empty part here; splitting it would count one word.
    if (!woerter.empty()) {
      FelderDurchgehen(woerter, ' ', [&](std::string_view feld) {
        ++zahl;
        if (feld == "-") {
          // A word without a number still needs its entry: start and end coincide, and the words
          // after it keep their index.
          g.WortKennung.push_back(static_cast<std::uint32_t>(g.Kennungen.size()));
          return;
        }
        FelderDurchgehen(feld, '+', [&](std::string_view nr) {
          std::uint32_t k = 0;
          if (nummerKennung(nr, k)) g.Kennungen.push_back(k);
          else gut = false;
        });
        g.WortKennung.push_back(static_cast<std::uint32_t>(g.Kennungen.size()));
      });
    }
    if (tab != std::string_view::npos) {
      FelderDurchgehen(zeile.substr(tab + 1), ' ', [&](std::string_view nr) {
        std::uint32_t k = 0;
        if (nummerKennung(nr, k)) zusatz.push_back(k);
        else gut = false;
      });
    }
    // Written for every verse, even one without extra numbers, so that zusatzAnfang can be indexed
    // by verse.
    zusatzAnfang.push_back(static_cast<std::uint32_t>(zusatz.size()));
    if (!gut) {
      fehler = Zeilenangabe(v) + ": keine Grundtextnummer in „" + std::string(zeile.substr(0, 80)) + "“.";
      return false;
    }
    // The words are counted in the verse text itself, because a shifted field would attach numbers
    // to the wrong words.
    std::size_t imText = 0;
    WoerterDurchgehen(verstexte[v], grenzen, [&](std::string_view, std::uint32_t, std::uint32_t) { ++imText; });
    if (imText != zahl) {
      fehler = Zeilenangabe(v) + ": " + std::to_string(zahl) + " Wörter statt " + std::to_string(imText) +
               " wie im Verstext; die Datei passt nicht zum Bibeltext.";
      return false;
    }
    // One less than the size, because WortKennung began with an extra 0.
    g.VersWort.push_back(static_cast<std::uint32_t>(g.WortKennung.size() - 1));
  }

  // Kennungen nach der Ordnung der Nummern.
  std::vector<std::uint32_t> reihe(nummern.size());
  std::iota(reihe.begin(), reihe.end(), 0u);
  std::sort(reihe.begin(), reihe.end(), [&](std::uint32_t a, std::uint32_t b) { return NummerVor(nummern[a], nummern[b]); });
  // reihe lists old ids in sorted order, neu is its inverse. If H7, G5, H1 were seen in this
  // order, reihe is 1,2,0 and neu is 2,0,1, so H7 moves from id 0 to 2.
  std::vector<std::uint32_t> neu(nummern.size());
  g.Nummern.reserve(nummern.size());
  for (std::uint32_t i = 0; i < reihe.size(); ++i) {
    neu[reihe[i]] = i;
    g.Nummern.push_back(std::move(nummern[reihe[i]]));
  }
  // Both lists must be renumbered before the verse lists are built, since those are sorted by id
  // and index into Nummern.
  for (std::uint32_t& k : g.Kennungen) k = neu[k];
  for (std::uint32_t& k : zusatz) k = neu[k];

  // Je Vers seine Nummern, jede einmal; daraus die Verse je Nummer.
  g.VersAnfang.reserve(verse + 1);
  g.VersAnfang.push_back(0);
  std::vector<std::uint32_t> anzahl(g.Nummern.size() + 1, 0);
  for (std::size_t v = 0; v < verse; ++v) {
    const std::size_t anfang = g.VersKennungen.size();
    g.VersKennungen.insert(g.VersKennungen.end(), g.Kennungen.begin() + g.WortKennung[g.VersWort[v]],
                           g.Kennungen.begin() + g.WortKennung[g.VersWort[v + 1]]);
    g.VersKennungen.insert(g.VersKennungen.end(), zusatz.begin() + zusatzAnfang[v], zusatz.begin() + zusatzAnfang[v + 1]);
    // The iterator is formed only after both inserts, which may reallocate; until then the
    // position is kept as an offset.
    const auto a = g.VersKennungen.begin() + static_cast<std::ptrdiff_t>(anfang);
    std::sort(a, g.VersKennungen.end());
    // unique removes only neighbouring duplicates and so needs the sort. Starting at a leaves
    // earlier verses alone.
    g.VersKennungen.erase(std::unique(a, g.VersKennungen.end()), g.VersKennungen.end());
    // Counting one place further on makes the running sum yield start positions: 2, 0 and 3 verses
    // are stored as 0,2,0,3 and become 0,2,2,5.
    for (auto it = a; it != g.VersKennungen.end(); ++it) ++anzahl[*it + 1];
    g.VersAnfang.push_back(static_cast<std::uint32_t>(g.VersKennungen.size()));
  }
  std::partial_sum(anzahl.begin(), anzahl.end(), anzahl.begin());
  // Copied first, because the loop below advances anzahl as write positions. Going through the
  // verses in order leaves each number's list ascending.
  g.NummerAnfang = anzahl;
  g.NummerVerse.resize(g.VersKennungen.size());
  for (std::size_t v = 0; v < verse; ++v)
    for (std::uint32_t i = g.VersAnfang[v]; i < g.VersAnfang[v + 1]; ++i)
      g.NummerVerse[anzahl[g.VersKennungen[i]]++] = static_cast<std::int32_t>(v);

  // Woerterbuch: unbekannte Nummern und kaputte Zeilen bleiben ohne Eintrag.
  g.Woerter.resize(g.Nummern.size());
  for (const std::string& zeile : grundwoerter) {
    std::vector<std::string_view> f;
    FelderDurchgehen(zeile, '\t', [&](std::string_view x) { f.push_back(x); });
    // Fields beyond the fifth are ignored.
    if (f.size() < 5) continue;
    const std::int32_t k = g.Kennung(f[0]);
    if (k < 0) continue;
    // If a number occurs on several lines, the last one wins.
    Grundwort& w = g.Woerter[static_cast<std::size_t>(k)];
    w.Wort = f[1];
    w.Umschrift = f[2];
    w.Bedeutung = f[3];
    w.Eintrag = EintragEntschluesseln(f[4]);
  }
  return true;
}

bool GrundtextLesen(const std::string& verzeichnis, const Zeilenliste& verstexte, Grundtext& g, std::string& fehler) {
  std::vector<std::string> grundtext, grundwoerter;
  const std::string pfad = PfadVerbinden(verzeichnis, "Grundtext.txt");
  // Tested separately so that a Bible without numbers gets its own message instead of a read
  // error.
  if (!DateiExistiert(pfad)) {
    fehler = "Das Bibelverzeichnis " + verzeichnis + " hat keine Grundtextnummern (Grundtext.txt fehlt).";
    return false;
  }
  if (DateiErgebnis e = ZeilenLesen(pfad, grundtext); !e) {
    fehler = e.Fehler;
    return false;
  }
  // Ohne Woerterbuch bleiben nur Grundwort, Umschrift und Bedeutung leer.
  const std::string woerter = PfadVerbinden(verzeichnis, "Grundwoerter.txt");
  if (DateiExistiert(woerter)) {
    // A missing dictionary is accepted, but one that exists and cannot be read ends the loading
    // with g unchanged.
    if (DateiErgebnis e = ZeilenLesen(woerter, grundwoerter); !e) {
      fehler = e.Fehler;
      return false;
    }
  }
  return GrundtextDeuten(grundtext, grundwoerter, verstexte, g, fehler);
}

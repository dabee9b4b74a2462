/*
 * Turns a list of found verses into word matches and derives tables from them: shares per book, a
 * sorted concordance, a distribution and collocations. FundeAnalysieren does the groundwork; it
 * stores verses in ascending order and, for each matching word, byte offsets plus the number of a
 * list of matched entries. The later steps depend on that order and fetch the text again through
 * these offsets, so they need the same Bible data. The table functions produce plain cells, which
 * TabellenZeilen finally writes as tab-separated text or HTML.
 */
#include "analysis/Fundanalyse.h"

#include "corpus/Bibeldaten.h"
#include "grundtext/Grundtext.h"
#include "search/Ergebnisliste.h"
#include "stats/Statistik.h"
#include "text/Kodierung.h"
#include "text/Unicode.h"
#include "text/Wortgrenzen.h"
#include "wordfield/Sortierung.h"

#include <algorithm>
#include <map>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// A-Z klein, alles andere bleibt: der schnelle Weg der Faltung fuer Woerter ohne andere Zeichen,
// die sich falten.
struct Faltung {
  // Must be indexed with an unsigned char; a plain char may be negative for bytes from 0x80 on.
  char Byte[256];
  constexpr Faltung() : Byte() {
    for (int c = 0; c < 256; ++c) Byte[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
};
constexpr Faltung kFaltung;

bool NurAscii(std::string_view w) {
  for (const char c : w)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Ohne Gross-/Kleinschreibung: einfache Faltung; A-Z schnell ueber die Tabelle.
void WortFalten(std::string_view wort, std::string& ziel) {
  if (!FaltungAusserhalbAscii(wort)) {
    ziel.assign(wort);
    // Bytes from 0x80 on map to themselves, so multi-byte characters survive this bytewise pass.
    for (char& c : ziel) c = kFaltung.Byte[static_cast<unsigned char>(c)];
  } else {
    ziel = TextFalten(wort);
  }
}

// is_transparent, together with std::equal_to<>, lets the book map be searched with a string_view,
// without building a string for each lookup.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Welche Eintraege ein Wort trifft; gleiche Woerter werden nur einmal geprueft.
class Eintragspruefer {
 public:
  // Resets the shared lists so that number 0 means "no entry". Entries are lowercased just for a
  // fragment search that ignores case; Liste then folds the words of the text in the same way.
  Eintragspruefer(const std::vector<std::string>& eintraege, Suchmodus modus,
                  std::vector<std::vector<std::uint32_t>>& listen)
      : modus_(modus), listen_(listen) {
    listen_.assign(1, {});  // Liste 0: kein Eintrag
    for (std::uint32_t i = 0; i < eintraege.size(); ++i)
      muster_.push_back(modus.Fragmente && !modus.GrossBeachten ? KleinSchreiben(eintraege[i]) : eintraege[i]);
    // Ganze Woerter: erstes Byte und Laenge (bis 63) eines Eintrags; die meisten Woerter des
    // Textes scheiden so ohne Streuwert aus.
    for (const std::string& m : muster_) {
      // "Gott" sets bit 4 in the field of the byte G. Lengths from 63 on share bit 63, which can
      // let a word through needlessly but never rejects a matching one.
      if (!m.empty()) vorfilter_[static_cast<unsigned char>(m[0])] |= std::uint64_t{1} << std::min<std::size_t>(m.size(), 63);
      kuerzestes_ = std::min(kuerzestes_, m.size());
      // Collects at most 33 masks. The 33rd merely shows that there are too many, and the list is
      // then emptied, which switches this filter off.
      if (bytemasken_.size() <= kHoechstensBytemasken) bytemasken_.push_back(Bytemaske(m));
    }
    // Bei vielen Eintraegen kostete der Vergleich mit jeder Maske mehr, als er spart.
    if (bytemasken_.size() > kHoechstensBytemasken) bytemasken_.clear();
    // The number of slots must stay a power of two, because size minus one serves as the bit mask
    // for the position.
    tabelle_.resize(std::size_t{1} << 12);
  }

  // Returns the number of the list of entries that the word matches, 0 for none. Cheap filters
  // come first, then the table of words already seen; a new word is compared with every entry and
  // its result stored, even when it matches nothing.
  std::uint32_t Liste(std::string_view wort) {
    if (wort.empty()) return 0;
    if (!modus_.Fragmente &&
        !(vorfilter_[static_cast<unsigned char>(wort[0])] >> std::min<std::size_t>(wort.size(), 63) & 1))
      return 0;
    // Fragmente: ein Wort aus ASCII kuerzer als jeder Eintrag enthaelt keinen (seine Faltung haelt
    // die Laenge), eines ohne alle Bytes eines Eintrags auch nicht. Andere Zeichen koennen sich in
    // Zeichen anderer Bytes falten; solche Woerter prueft erst der Vergleich.
    if (modus_.Fragmente && NurAscii(wort) && (wort.size() < kuerzestes_ || !BytesReichen(wort))) return 0;
    const std::uint64_t h = WortStreuwert(wort);
    const std::uint32_t kennung = Kennung(h);
    const std::size_t maske = tabelle_.size() - 1;
    std::size_t platz = h & maske;
    for (;; platz = (platz + 1) & maske) {
      const Platz p = tabelle_[platz];
      // A free slot proves the word is new. platz stays there, and the new word is entered in this
      // slot further down.
      if (p.Kennung == 0) break;
      if (p.Kennung != kennung) continue;
      const Gemerkt& g = gemerkt_[p.Nr];
      // Different words can share a Kennung, so the bytes themselves decide.
      if (g.Laenge == wort.size() && std::memcmp(woerter_.data() + g.Anfang, wort.data(), wort.size()) == 0)
        return g.Liste;
    }
    std::vector<std::uint32_t> treffer;
    if (!modus_.Fragmente) {
      // Whole words must equal the entry byte for byte.
      for (std::uint32_t i = 0; i < muster_.size(); ++i)
        if (muster_[i] == wort) treffer.push_back(i);
    } else {
      if (modus_.GrossBeachten)
        gefaltet_.assign(wort);
      else
        WortFalten(wort, gefaltet_);
      for (std::uint32_t i = 0; i < muster_.size(); ++i)
        if (gefaltet_.find(muster_[i]) != std::string::npos) treffer.push_back(i);
    }
    std::uint32_t nr = 0;
    if (!treffer.empty()) {
      nr = static_cast<std::uint32_t>(listen_.size());
      listen_.push_back(std::move(treffer));
    }
    // Has to happen before Wachsen, which would make platz invalid. The index is the current size
    // of gemerkt_, since the record is appended right after.
    tabelle_[platz] = {kennung, static_cast<std::uint32_t>(gemerkt_.size())};
    gemerkt_.push_back({static_cast<std::uint32_t>(woerter_.size()), static_cast<std::uint32_t>(wort.size()), nr});
    woerter_.append(wort);
    // The table stays at most half full, so probing reaches a free slot and ends. With 4096 slots
    // it grows at the 2049th word.
    if (gemerkt_.size() * 2 > tabelle_.size()) Wachsen();
    return nr;
  }

 private:
  Suchmodus modus_;
  std::vector<std::vector<std::uint32_t>>& listen_;
  std::vector<std::string> muster_;
  std::uint64_t vorfilter_[256] = {};
  std::size_t kuerzestes_ = std::string::npos;
  std::string gefaltet_;  // Puffer fuer ein neues Wort (Fragmente)
  // Fragmente: je Eintrag die Menge seiner (gefalteten) Bytes, auf 64 Bit verteilt. Ein Wort kann
  // einen Eintrag nur enthalten, wenn es jedes seiner Bytes enthaelt.
  static constexpr std::size_t kHoechstensBytemasken = 32;
  std::vector<std::uint64_t> bytemasken_;

  // Each byte sets bit (value mod 64): "ab" sets bits 33 and 34. Bytes such as "!" and "a" share a
  // bit, so the mask can miss a difference but cannot exclude a word that really contains the
  // entry.
  std::uint64_t Bytemaske(std::string_view w) const {
    std::uint64_t m = 0;
    for (const char c : w)
      m |= std::uint64_t{1} << ((modus_.GrossBeachten ? static_cast<unsigned char>(c)
                                                      : static_cast<unsigned char>(kFaltung.Byte[static_cast<unsigned char>(c)])) &
                                63);
    return m;
  }
  bool BytesReichen(std::string_view wort) const {
    if (bytemasken_.empty()) return true;
    const std::uint64_t m = Bytemaske(wort);
    // e & ~m keeps the bits of the entry that the word lacks. One entry with nothing missing is
    // enough to require the full comparison.
    for (const std::uint64_t e : bytemasken_)
      if ((e & ~m) == 0) return true;
    return false;
  }
  // Gemerkte Woerter dicht in gemerkt_, ihre Bytes hintereinander in woerter_; die offene
  // Streutabelle haelt nur kleine Verweise (weniger frisch beruehrter Speicher).
  struct Gemerkt {
    std::uint32_t Anfang = 0, Laenge = 0, Liste = 0;
  };
  struct Platz {
    std::uint32_t Kennung = 0;  // obere Haelfte des Streuwerts, ungerade; 0: frei
    std::uint32_t Nr = 0;       // Index in gemerkt_
  };
  std::vector<Gemerkt> gemerkt_;
  std::vector<Platz> tabelle_;
  std::string woerter_;

  // The lowest bit is forced to 1 so that the value is never 0, the mark of a free slot.
  static std::uint32_t Kennung(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32) | 1u; }

  // Positions depend on the table size, so all words are entered anew. Their hashes are computed
  // again from the stored bytes, as a slot keeps just half of the hash. The numbers in gemerkt_ do
  // not change.
  void Wachsen() {
    tabelle_.assign(tabelle_.size() * 4, Platz{});
    const std::size_t m = tabelle_.size() - 1;
    for (std::uint32_t n = 0; n < gemerkt_.size(); ++n) {
      const std::uint64_t h = WortStreuwert(std::string_view(woerter_).substr(gemerkt_[n].Anfang, gemerkt_[n].Laenge));
      std::size_t i = h & m;
      while (tabelle_[i].Kennung != 0) i = (i + 1) & m;
      tabelle_[i] = {Kennung(h), n};
    }
  }
};

// Nach Grundtextnummern: ein Wort trifft die Eintraege, deren Nummer es traegt.
class Nummernpruefer {
 public:
  Nummernpruefer(const Bibeldaten& b, const std::vector<std::string>& eintraege, Suchmodus modus,
                 std::vector<std::vector<std::uint32_t>>& listen)
      : listen_(listen) {
    // Without number mode, without number data, or with a different verse count, g_ stays null and
    // the object tests as false. Word and verse indexes would not fit the text otherwise.
    if (!modus.Nummern || !b.Grundnummern || b.Grundnummern->Verse() != b.VerslisteS[VsText].size()) return;
    g_ = b.Grundnummern.get();
    for (const std::string& e : eintraege) kennungen_.push_back(g_->Kennung(e));
  }
  explicit operator bool() const { return g_ != nullptr; }

  // May be called just when the object tests as true, since g_ is used unchecked. wort is the
  // running index of the word in its verse; an index beyond the numbered words yields 0.
  std::uint32_t Liste(std::size_t vers, std::size_t wort) {
    if (wort >= g_->WoerterIm(vers)) return 0;
    treffer_.clear();
    for (auto [k, e] = g_->WortNummern(vers, wort); k != e; ++k)
      for (std::uint32_t i = 0; i < kennungen_.size(); ++i)
        if (kennungen_[i] == static_cast<std::int32_t>(*k)) treffer_.push_back(i);
    if (treffer_.empty()) return 0;
    // Sorting and removing duplicates gives equal sets the same map key. A word whose numbers
    // match entry 2 first and entry 0 after it yields {0, 2}, just like the reverse order.
    std::sort(treffer_.begin(), treffer_.end());
    treffer_.erase(std::unique(treffer_.begin(), treffer_.end()), treffer_.end());
    // The current list count is offered as the new number. If the set is already known, emplace
    // keeps the old number and no list is added.
    const auto [it, neu] = nr_.emplace(treffer_, static_cast<std::uint32_t>(listen_.size()));
    if (neu) listen_.push_back(treffer_);
    return it->second;
  }

 private:
  const Grundtext* g_ = nullptr;
  std::vector<std::int32_t> kennungen_;
  std::vector<std::vector<std::uint32_t>>& listen_;
  std::vector<std::uint32_t> treffer_;
  std::map<std::vector<std::uint32_t>, std::uint32_t> nr_;
};

}  // namespace

// Yields an empty name when the verse has no display line or its line lies beyond the address
// list.
std::string_view VersBuchname(const Bibeldaten& b, std::int32_t versindex) {
  std::int32_t von = 0, bis = 0;
  if (Anzeigezeilen(b, versindex, von, bis) && static_cast<std::size_t>(von) < b.AdrBuch.size()) return b.AdrBuch[von];
  return {};
}

std::string_view AnalyseVerstext(const Bibeldaten& b, std::int32_t versindex) {
  if (versindex < 0 || static_cast<std::size_t>(versindex) >= b.VerslisteS[VsText].size()) return {};
  return b.VerslisteS[VsText][static_cast<std::size_t>(versindex)];
}

// Invalid verse numbers and empty or repeated entries are dropped. Verses without a matching word
// remain in Verse and VersBuch, but contribute nothing to Woerter.
Fundanalyse FundeAnalysieren(const Bibeldaten& b, const std::vector<std::string>& fundliste,
                             const std::vector<std::string>& wortfeld, Suchmodus modus) {
  Fundanalyse a;
  for (const std::string& e : wortfeld)
    if (!e.empty() && std::find(a.Eintraege.begin(), a.Eintraege.end(), e) == a.Eintraege.end())
      a.Eintraege.push_back(e);
  const auto verse = static_cast<std::int32_t>(b.VerslisteS[VsText].size());
  a.Verse.reserve(fundliste.size());
  for (const std::string& f : fundliste) {
    const std::int32_t v = FundlistenNummer(f);
    if (v >= 0 && v < verse && v <= b.LetzterVersIndex) a.Verse.push_back(v);
  }
  // Ascending verses without duplicates are a precondition for the parallel walks in
  // WortanteileBerechnen and KwicTabelle.
  std::sort(a.Verse.begin(), a.Verse.end());
  a.Verse.erase(std::unique(a.Verse.begin(), a.Verse.end()), a.Verse.end());

  Eintragspruefer pruefer(a.Eintraege, modus, a.Eintragslisten);
  // Must be created after pruefer, whose constructor resets the lists. Here new numbers start at
  // the list count; with an empty collection the first set would get 0, which means "no match".
  Nummernpruefer nummern(b, a.Eintraege, modus, a.Eintragslisten);
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> buchNr;
  struct Spanne {
    std::uint32_t Anfang, Ende, Liste;
  };
  std::vector<Spanne> woerter;
  std::vector<std::uint32_t> grenzen;
  a.VersBuch.reserve(a.Verse.size());
  // Platz fuer die Treffer vorab: hoechstens jedes Wort der Fundverse (Wortzahl vom Laden; ohne
  // sie geschaetzt). Wachsen hiesse alles kopieren und frische Seiten beruehren; reservierter,
  // aber unberuehrter Platz kostet nichts.
  const std::vector<std::int32_t>& wortzahl = b.VerslisteI[ViWoerter];
  std::size_t platz = 0;
  for (const std::int32_t v : a.Verse)
    platz += static_cast<std::size_t>(v) < wortzahl.size() ? static_cast<std::size_t>(std::max(wortzahl[static_cast<std::size_t>(v)], 0))
                                                            : AnalyseVerstext(b, v).size() / 6;
  a.Woerter.reserve(platz);
  std::string_view vorigerName;
  std::uint32_t vorigeNr = 0;
  for (const std::int32_t v : a.Verse) {
    const std::string_view name = VersBuchname(b, v);
    // Fundverse kommen in Bibelreihenfolge: meist dasselbe Buch wie beim vorigen.
    if (a.VersBuch.empty() || name != vorigerName) {
      auto it = buchNr.find(name);
      if (it == buchNr.end()) {
        // Books are numbered in order of first appearance. If a name returns after another book,
        // it gets its old number back.
        it = buchNr.emplace(std::string(name), static_cast<std::uint32_t>(a.Buecher.size())).first;
        a.Buecher.emplace_back(name);
      }
      vorigerName = name;
      vorigeNr = it->second;
    }
    a.VersBuch.push_back(vorigeNr);

    const std::string_view text = AnalyseVerstext(b, v);
    woerter.clear();
    bool treffer = false;
    std::size_t wortNr = 0;
    WoerterDurchgehen(text, grenzen, [&](std::string_view wort, std::uint32_t anfang, std::uint32_t ende) {
      // With numbers, the position of the word decides and not its spelling. wortNr therefore has
      // to advance for each word of the verse, matching or not.
      const std::uint32_t liste = nummern ? nummern.Liste(static_cast<std::size_t>(v), wortNr++) : pruefer.Liste(wort);
      treffer = treffer || liste != 0;
      woerter.push_back({anfang, ende, liste});
    });
    if (!treffer) continue;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
      if (woerter[i].Liste == 0) continue;
      Fundwort f;
      f.Vers = v;
      f.Anfang = woerter[i].Anfang;
      f.Ende = woerter[i].Ende;
      f.Eintraege = woerter[i].Liste;
      // Slots 0 and 1 hold the first and second word to the left, 2 and 3 those to the right.
      // Neighbours are found among all words of the verse, which is why the matches are built
      // after the whole verse was read. At the verse edge the slot is left untouched.
      auto nachbar = [&](int k, std::ptrdiff_t j) {
        if (j < 0 || j >= static_cast<std::ptrdiff_t>(woerter.size())) return;
        f.Nachbar[k][0] = woerter[static_cast<std::size_t>(j)].Anfang;
        f.Nachbar[k][1] = woerter[static_cast<std::size_t>(j)].Ende;
      };
      const auto i2 = static_cast<std::ptrdiff_t>(i);
      nachbar(0, i2 - 1);
      nachbar(1, i2 - 2);
      nachbar(2, i2 + 1);
      nachbar(3, i2 + 2);
      a.Woerter.push_back(f);
    }
  }
  return a;
}

// Counts per entry and per book. A word matching several entries counts for each of them but once
// in the total, so the rows may add up to more than the total.
Wortanteile WortanteileBerechnen(const Fundanalyse& a) {
  const std::size_t nb = a.Buecher.size();
  std::vector<Wortanteil> je(a.Eintraege.size());
  for (std::size_t i = 0; i < je.size(); ++i) {
    je[i].Wort = a.Eintraege[i];
    je[i].JeBuch.assign(nb, 0);
  }
  Wortanteil summe;
  summe.Wort = "Summe";
  summe.JeBuch.assign(nb, 0);
  // The total counts all found verses, including those in which no word matched.
  summe.Verse = static_cast<std::int32_t>(a.Verse.size());
  // Verse je Eintrag: zuletzt gezaehlter Vers, damit ein Vers je Eintrag einmal zaehlt.
  std::vector<std::int32_t> letzterVers(a.Eintraege.size(), -1);
  // Moves forward along with the matches. This works because both lists are in ascending verse
  // order and each match belongs to a verse in a.Verse.
  std::size_t vi = 0;  // Index des Verses in a.Verse
  for (const Fundwort& w : a.Woerter) {
    while (a.Verse[vi] != w.Vers) ++vi;
    const std::uint32_t buch = a.VersBuch[vi];
    ++summe.Vorkommen;
    ++summe.JeBuch[buch];
    for (const std::uint32_t e : a.Eintragslisten[w.Eintraege]) {
      ++je[e].Vorkommen;
      ++je[e].JeBuch[buch];
      // Matches of one verse are adjacent, so remembering the last verse suffices: three matches
      // of an entry in one verse add 3 to Vorkommen and 1 to Verse.
      if (letzterVers[e] != w.Vers) {
        letzterVers[e] = w.Vers;
        ++je[e].Verse;
      }
    }
  }
  Wortanteile r;
  std::vector<std::size_t> spalten;
  // Books without any match lose their column. Rows and total are reduced with the same column
  // list, so JeBuch stays aligned with r.Buecher.
  for (std::size_t k = 0; k < nb; ++k)
    if (summe.JeBuch[k] > 0) {
      spalten.push_back(k);
      r.Buecher.push_back(a.Buecher[k]);
    }
  auto verdichten = [&](Wortanteil& w) {
    std::vector<std::int32_t> n;
    n.reserve(spalten.size());
    for (const std::size_t k : spalten) n.push_back(w.JeBuch[k]);
    w.JeBuch = std::move(n);
  };
  for (Wortanteil& w : je) verdichten(w);
  verdichten(summe);
  std::sort(je.begin(), je.end(), [](const Wortanteil& x, const Wortanteil& y) {
    if (x.Vorkommen != y.Vorkommen) return x.Vorkommen > y.Vorkommen;
    return x.Wort < y.Wort;
  });
  r.Zeilen = std::move(je);
  r.Summe = std::move(summe);
  return r;
}

// On unknown text it returns false and leaves s unchanged.
bool SortierungLesen(const std::string& text, KonkordanzSortierung& s) {
  if (text == "stelle") s = KonkordanzSortierung::Stelle;
  else if (text == "wort") s = KonkordanzSortierung::Wort;
  else if (text == "1L") s = KonkordanzSortierung::Links1;
  else if (text == "2L") s = KonkordanzSortierung::Links2;
  else if (text == "1R") s = KonkordanzSortierung::Rechts1;
  else if (text == "2R") s = KonkordanzSortierung::Rechts2;
  else return false;
  return true;
}

std::vector<std::uint32_t> KonkordanzOrdnen(const Bibeldaten& b, const Fundanalyse& a, KonkordanzSortierung s,
                                            std::int32_t eintrag) {
  std::vector<std::uint32_t> ordnung;
  ordnung.reserve(a.Woerter.size());
  for (std::uint32_t i = 0; i < a.Woerter.size(); ++i) {
    // A negative eintrag keeps all matches; otherwise just those whose list contains this entry.
    if (eintrag >= 0) {
      const auto& l = a.Eintragslisten[a.Woerter[i].Eintraege];
      if (std::find(l.begin(), l.end(), static_cast<std::uint32_t>(eintrag)) == l.end()) continue;
    }
    ordnung.push_back(i);
  }
  // The matches already stand in order of verse and position.
  if (s == KonkordanzSortierung::Stelle) return ordnung;
  // Schluessel der Reihe nach (Nachbar-Index, 4 = das Wort selbst); zuletzt die Stelle.
  std::vector<int> schluessel;
  switch (s) {
    case KonkordanzSortierung::Wort: schluessel = {4}; break;
    case KonkordanzSortierung::Links1: schluessel = {0, 4}; break;
    // Links2 compares the second word to the left first, then the first, then the word itself.
    case KonkordanzSortierung::Links2: schluessel = {1, 0, 4}; break;
    case KonkordanzSortierung::Rechts1: schluessel = {2, 4}; break;
    case KonkordanzSortierung::Rechts2: schluessel = {3, 2, 4}; break;
    case KonkordanzSortierung::Stelle: break;
  }
  // Je Zeile ein Schluessel in einem Puffer: die gefalteten Woerter, getrennt durch ein Nullbyte
  // (kleiner als jedes Byte eines Wortes, so bleibt die Reihenfolge der Tupel erhalten). Die
  // Faltung kann die Laenge eines Wortes aendern; die Stellen im Vers bleiben die des Originals.
  std::vector<std::uint32_t> anfang(a.Woerter.size() + 1, 0), laenge(a.Woerter.size(), 0);
  auto spanne = [&](const Fundwort& w, int k) {
    return k == 4 ? std::pair{w.Anfang, w.Ende} : std::pair{w.Nachbar[k][0], w.Nachbar[k][1]};
  };
  std::string puffer;
  std::string gefaltet;
  for (const std::uint32_t i : ordnung) {
    const Fundwort& w = a.Woerter[i];
    const std::string_view text = AnalyseVerstext(b, w.Vers);
    anfang[i] = static_cast<std::uint32_t>(puffer.size());
    for (const int k : schluessel) {
      const auto [von, bis] = spanne(w, k);
      // An invalid span gives an empty key part, which sorts before any word.
      WortFalten(von <= bis && bis <= text.size() ? text.substr(von, bis - von) : std::string_view(), gefaltet);
      puffer += gefaltet;
      puffer += '\0';
    }
    // The length includes the closing null byte.
    laenge[i] = static_cast<std::uint32_t>(puffer.size() - anfang[i]);
  }
  const std::string_view alle(puffer);
  // Sortiert werden kleine Eintraege mit den ersten acht Schluesselbytes als Zahl (gross-endian,
  // mit Nullen aufgefuellt: dieselbe Reihenfolge wie byteweise); nur bei gleichem Praefix wird
  // der ganze Schluessel verglichen.
  struct Sortzeile {
    std::uint64_t Praefix;
    std::uint32_t Index;
  };
  std::vector<Sortzeile> zeilen;
  zeilen.reserve(ordnung.size());
  for (const std::uint32_t i : ordnung) {
    std::uint64_t p = 0;
    for (std::uint32_t k = 0; k < 8; ++k)
      p = p << 8 | (k < laenge[i] ? static_cast<unsigned char>(alle[anfang[i] + k]) : 0u);
    zeilen.push_back({p, i});
  }
  std::sort(zeilen.begin(), zeilen.end(), [&](const Sortzeile& x, const Sortzeile& y) {
    if (x.Praefix != y.Praefix) return x.Praefix < y.Praefix;
    const int c = alle.substr(anfang[x.Index], laenge[x.Index]).compare(alle.substr(anfang[y.Index], laenge[y.Index]));
    // The index as last criterion keeps equal keys in text order, which std::sort alone does not
    // guarantee.
    return c != 0 ? c < 0 : x.Index < y.Index;
  });
  for (std::size_t k = 0; k < zeilen.size(); ++k) ordnung[k] = zeilen[k].Index;
  return ordnung;
}

namespace {

// Text eines Teils der Zeile, ein Tabulator darin als Leerzeichen.
std::string OhneTab(std::string_view s) {
  // A tab separates cells in the text export, so one inside a cell would shift the columns.
  std::string r(s);
  if (r.find('\t') != std::string::npos) std::replace(r.begin(), r.end(), '\t', ' ');
  return r;
}

// Links, Wort und Rechts einer Konkordanzzeile (ohne die Stelle).
void KontextSchneiden(const Bibeldaten& b, const Fundwort& w, int kontext, Konkordanzzeile& z) {
  const std::string_view text = AnalyseVerstext(b, w.Vers);
  // Stellen, die nicht im Vers liegen (aus einer Analyse vor dem Laden einer anderen Bibel),
  // zeigen nichts, statt ausserhalb des Textes zu lesen.
  if (w.Anfang > w.Ende || w.Ende > text.size()) return;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  // Ein Zeichen beginnt mit einem Byte, das kein Folgebyte ist (oder am Textanfang).
  auto folgebyte = [&](std::size_t p) { return (s[p] & 0xC0) == 0x80; };
  std::size_t links = w.Anfang;
  // Counts characters, not bytes: n rises when a start byte is reached, so the cut never splits a
  // character. In "für X" with three characters before X, the walk passes the space, r and both
  // bytes of ü, giving "ür ".
  for (int n = 0; links > 0 && n < kontext;)
    if (!folgebyte(--links)) ++n;
  // To the right, each round takes one byte and then its continuation bytes, and stops at the end
  // of the verse.
  std::size_t rechts = w.Ende;
  for (int n = 0; n < kontext && rechts < text.size(); ++n)
    for (++rechts; rechts < text.size() && folgebyte(rechts);) ++rechts;
  z.Links = OhneTab(text.substr(links, w.Anfang - links));
  z.Wort = OhneTab(text.substr(w.Anfang, w.Ende - w.Anfang));
  z.Rechts = OhneTab(text.substr(w.Ende, rechts - w.Ende));
}

}  // namespace

Konkordanzzeile KonkordanzZeile(const Bibeldaten& b, const Fundwort& w, int kontext) {
  Konkordanzzeile z;
  z.Stelle = VersAdresse(b, w.Vers);
  KontextSchneiden(b, w, kontext, z);
  return z;
}

// A new boundary arises wherever the name differs from the previous verse. If von lies in the
// middle of a book, the first boundary is von itself, not the beginning of the book.
std::vector<Buchgrenze> Buchgrenzen(const Bibeldaten& b, std::int32_t von, std::int32_t bis) {
  std::vector<Buchgrenze> r;
  std::string_view vorher;
  for (std::int32_t v = std::max(von, 0); v <= bis && v <= b.LetzterVersIndex; ++v) {
    const std::string_view name = VersBuchname(b, v);
    if (!r.empty() && name == vorher) continue;
    r.push_back({v, std::string(name)});
    vorher = name;
  }
  return r;
}

std::vector<Buchgrenze> Abschnittsgrenzen(const Bibeldaten& b, std::int32_t von, std::int32_t bis) {
  // Die Teilbereiche der Statistik (ohne "Bibel" und die Testamente, die sie nur zusammenfassen).
  const auto& bereiche = StatistikBereiche();
  // Buchanfaenge aus den Adressen: die reinen Suchdaten (Kommandozeile) kennen BuchAnfang nicht.
  const std::vector<Buchgrenze> buecher = Buchgrenzen(b, 0, b.LetzterVersIndex);
  // Die Zuordnung gilt nur fuer eine Bibel mit den 66 Buechern in ueblicher Reihenfolge.
  std::vector<Buchgrenze> anfaenge;
  if (static_cast<std::int32_t>(buecher.size()) != bereiche[0].Buecher) return anfaenge;
  // Fixed positions in StatistikBereiche; they must be adapted when the order there changes.
  // Anfang is used as an index into the book list.
  for (const std::size_t i : {2u, 3u, 4u, 6u, 7u, 8u}) {
    const StatBereich& t = bereiche[i];
    anfaenge.push_back({buecher[static_cast<std::size_t>(t.Anfang)].Vers, t.Name});
  }
  bis = std::min(bis, b.LetzterVersIndex);
  std::vector<Buchgrenze> r;
  for (std::size_t i = 0; i < anfaenge.size(); ++i) {
    // A section ends just before the next one begins, the last with the last verse.
    const std::int32_t ende = i + 1 < anfaenge.size() ? anfaenge[i + 1].Vers - 1 : b.LetzterVersIndex;
    const std::int32_t anfang = std::max(anfaenge[i].Vers, von);
    // Sections are clipped to the range: with starts at 0, 100 and 200 and the range 50 to 120,
    // the result is 50 and 100.
    if (anfang <= std::min(ende, bis)) r.push_back({anfang, anfaenge[i].Name});
  }
  return r;
}

std::string ZeilennameAusDatei(const std::string& pfad) {
  std::string n = pfad.substr(pfad.find_last_of('/') + 1);
  // Cuts the last extension: "/a/b.c.txt" gives "b.c". A name such as ".txt" is kept, since
  // removing it would leave nothing.
  if (const auto p = n.rfind('.'); p != std::string::npos && p > 0) n.erase(p);
  return n;
}

std::vector<std::int32_t> VerteilungSuchen(const Bibeldaten& b, const std::vector<std::string>& wortfeld,
                                           Suchmodus modus, std::int32_t von, std::int32_t bis) {
  Suchauftrag auftrag;
  auftrag.Schritt = Suchschritt::Oder;
  auftrag.Modus = modus;
  auftrag.Von = von;
  auftrag.Bis = bis;
  const Suchergebnis e = Suchen(b, wortfeld, auftrag, {});
  std::vector<std::int32_t> verse;
  verse.reserve(e.Fundliste.size());
  for (const std::string& f : e.Fundliste) verse.push_back(FundlistenNummer(f));
  return verse;
}

// Returns row indexes and leaves the table itself unchanged. Column 0 is the word, 1 the verses, 2
// the occurrences, and from 3 on the books, so column 5 is the third book. An invalid column keeps
// the existing order.
std::vector<std::size_t> WortanteileOrdnen(const Wortanteile& w, int spalte, bool aufsteigend) {
  std::vector<std::size_t> reihe(w.Zeilen.size());
  for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = i;
  if (spalte < 0 || static_cast<std::size_t>(spalte) >= 3 + w.Buecher.size()) return reihe;
  auto wert = [&](std::size_t k) -> std::int64_t {
    const Wortanteil& a = w.Zeilen[k];
    if (spalte == 1) return a.Verse;
    if (spalte == 2) return a.Vorkommen;
    return a.JeBuch[static_cast<std::size_t>(spalte - 3)];
  };
  // Rows without occurrences stay at the end in both directions; just the part before mitte is
  // sorted.
  auto mitte = std::stable_partition(reihe.begin(), reihe.end(), [&](std::size_t k) { return w.Zeilen[k].Vorkommen > 0; });
  std::stable_sort(reihe.begin(), mitte, [&](std::size_t x, std::size_t y) {
    if (spalte == 0) {
      const int c = WoerterbuchVergleich(w.Zeilen[x].Wort, w.Zeilen[y].Wort);
      return aufsteigend ? c < 0 : c > 0;
    }
    return aufsteigend ? wert(x) < wert(y) : wert(x) > wert(y);
  });
  return reihe;
}

Streifenquelle StreifenquelleLesen(const std::vector<std::string>& zeilen, bool ansi, std::int32_t letzterVersIndex) {
  Streifenquelle q;
  const ErgebnisImport ergebnis = ErgebnisZeilenLesen(zeilen, ansi, letzterVersIndex);
  // Tried as a result list first. If no found verse can be read from it, the same lines are taken
  // as a word field and Verse stays empty.
  if (ergebnis.Fundliste.empty()) {
    q.Wortfeld = WortfeldZeilenLesen(zeilen, ansi);
    return q;
  }
  q.Ergebnis = true;
  for (const std::string& f : ergebnis.Fundliste) q.Verse.push_back(FundlistenNummer(f));
  std::sort(q.Verse.begin(), q.Verse.end());
  q.Verse.erase(std::unique(q.Verse.begin(), q.Verse.end()), q.Verse.end());
  return q;
}

std::string ErgebnisbereichText(const Bibeldaten& b, const Suchbereich& r) {
  if (!r.Bekannt) return "Bereich: ganze Bibel (das Ergebnis stammt aus keiner Suche)";
  return "Bereich der Suche: " + VersAdresse(b, r.Von) + " bis " + VersAdresse(b, r.Bis);
}

Analysetabelle WoerterTabelle(const Wortanteile& w, const std::vector<std::size_t>& reihe) {
  Analysetabelle t;
  std::vector<std::string> kopf = {"Wort", "Verse", "Vorkommen"};
  kopf.insert(kopf.end(), w.Buecher.begin(), w.Buecher.end());
  t.Zeilen.push_back(std::move(kopf));
  auto zeile = [&](const Wortanteil& a) {
    std::vector<std::string> z = {a.Wort, std::to_string(a.Verse), std::to_string(a.Vorkommen)};
    for (const std::int32_t n : a.JeBuch) z.push_back(std::to_string(n));
    t.Zeilen.push_back(std::move(z));
  };
  // An empty reihe means the stored order. The total is appended afterwards and so stays last
  // whatever the sorting.
  if (reihe.empty())
    for (const Wortanteil& a : w.Zeilen) zeile(a);
  else
    for (const std::size_t i : reihe) zeile(w.Zeilen[i]);
  zeile(w.Summe);
  return t;
}

Analysetabelle KwicTabelle(const Bibeldaten& b, const Fundanalyse& a, const std::vector<std::uint32_t>& ordnung,
                           int kontext) {
  Analysetabelle t;
  // Column 2 holds the matched word, which the HTML output prints in bold.
  t.Wortspalte = 2;
  t.Zeilen.reserve(ordnung.size() + 1);
  t.Zeilen.push_back({"Stelle", "links", "Wort", "rechts"});
  // Viele Zeilen: die Stellen aller Fundverse vorab in Bibelreihenfolge bilden, dazu je Treffer
  // die Nummer seines Verses (die Treffer stehen nach Versen geordnet). Sortierte Zeilen springen
  // sonst fuer jede Stelle kreuz und quer durch die Adresslisten der ganzen Bibel.
  std::vector<std::string> stellen;
  std::vector<std::uint32_t> versNr;
  // With 1000 verses the addresses are prepared from 251 rows on; for fewer rows they are formed
  // singly.
  if (ordnung.size() > a.Verse.size() / 4) {
    stellen.reserve(a.Verse.size());
    for (const std::int32_t v : a.Verse) stellen.push_back(VersAdresse(b, v));
    versNr.resize(a.Woerter.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < a.Woerter.size(); ++i) {
      while (k < a.Verse.size() && a.Verse[k] < a.Woerter[i].Vers) ++k;
      versNr[i] = static_cast<std::uint32_t>(k);
    }
  }
  for (const std::uint32_t i : ordnung) {
    const Fundwort& w = a.Woerter[i];
    Konkordanzzeile z;
    // Uses the prepared address just when it belongs to this very verse; otherwise the address is
    // formed directly.
    const bool vorab = !stellen.empty() && versNr[i] < a.Verse.size() && a.Verse[versNr[i]] == w.Vers;
    z.Stelle = vorab ? stellen[versNr[i]] : VersAdresse(b, w.Vers);
    KontextSchneiden(b, w, kontext, z);
    // Nicht ueber eine Initialisierungsliste: die wuerde jede Zelle kopieren statt verschieben.
    std::vector<std::string> zellen;
    zellen.reserve(4);
    zellen.push_back(std::move(z.Stelle));
    zellen.push_back(std::move(z.Links));
    zellen.push_back(std::move(z.Wort));
    zellen.push_back(std::move(z.Rechts));
    t.Zeilen.push_back(std::move(zellen));
  }
  return t;
}

Analysetabelle VerteilungTabelle(const Bibeldaten& b, const Fundanalyse& a) {
  Analysetabelle t;
  t.Zeilen.reserve(a.Verse.size() + 1);
  t.Zeilen.push_back({"Versnummer", "Stelle"});
  // Verse indexes start at 0, the numbers shown at 1.
  for (const std::int32_t v : a.Verse) t.Zeilen.push_back({std::to_string(v + 1), VersAdresse(b, v)});
  return t;
}

// Compares how often each word occurs in the found verses and in the other verses of the range,
// and returns the words that are relatively more frequent in the finds, strongest first.
std::vector<Kollokation> KollokationenBerechnen(const Bibeldaten& b, const std::vector<std::int32_t>& funde,
                                                const std::vector<std::string>& wortfeld, Suchmodus modus,
                                                std::int32_t von, std::int32_t bis, std::int32_t mindestens,
                                                std::int32_t anzahl) {
  const Zeilenliste& texte = b.VerslisteS[VsText];
  // The maximum with 0 comes before the conversion to size_t; a negative count would otherwise
  // turn into a huge one.
  const auto verse = static_cast<std::int32_t>(std::min<std::size_t>(texte.size(), static_cast<std::size_t>(
                                                                                        std::max(b.LetzterVersIndex + 1, 0))));
  von = std::max(von, 0);
  bis = std::min(bis, verse - 1);
  // Jeder Fundvers einmal.
  std::vector<char> inF(static_cast<std::size_t>(std::max(verse, 0)), 0);
  for (const std::int32_t v : funde)
    if (v >= 0 && v < verse) inF[static_cast<std::size_t>(v)] = 1;
  // Offene Streutabelle ueber die Woerter; die Bibel hat einige zehntausend Wortformen. Jeder Platz
  // haelt Laenge und Kopf (die ersten acht Bytes) seines Wortes: die meisten Woerter sind damit
  // schon verglichen, ohne ihren Text anderswo im Speicher nachzulesen. Die Woerter stehen
  // hintereinander in woerter (auch die mit verworfenen Bytes, deren Text nicht am Stueck im Vers
  // steht), zahlen sagt wo.
  struct Zahl {
    std::uint32_t Anfang = 0, Laenge = 0;  // in woerter
  };
  struct Platz {
    std::uint64_t Kopf = 0;
    std::uint32_t Laenge = 0;  // 0: frei
    std::uint32_t Nr = 0;      // Index in zahlen
  };
  std::vector<Zahl> zahlen;
  zahlen.reserve(std::size_t{1} << 15);
  // Je Wort (Index wie zahlen) die Vorkommen in F und im Rest: klein und dicht, weil jedes Wort
  // des Bereichs hier zaehlt.
  std::vector<std::array<std::int32_t, 2>> vorkommen;
  vorkommen.reserve(std::size_t{1} << 15);
  std::string woerter;
  woerter.reserve(std::size_t{1} << 18);
  std::vector<Platz> tabelle(std::size_t{1} << 16);
  std::size_t maske = tabelle.size() - 1;
  auto wort = [&](const Zahl& z) { return std::string_view(woerter).substr(z.Anfang, z.Laenge); };
  auto einsetzen = [&](std::uint64_t h, const Platz& neu) {
    std::size_t i = h & maske;
    while (tabelle[i].Laenge != 0) i = (i + 1) & maske;
    tabelle[i] = neu;
  };
  // Returns the index of the word in zahlen and vorkommen, adding it with zero counts if it is
  // new. Words must not be empty, because length 0 marks a free slot.
  auto eintrag = [&](std::string_view w) -> std::uint32_t {
    const std::uint64_t kopf = WortKopf(w);
    const std::uint64_t h = WortStreuwert(w, kopf);
    const auto laenge = static_cast<std::uint32_t>(w.size());
    for (std::size_t i = h & maske;; i = (i + 1) & maske) {
      const Platz p = tabelle[i];
      // Up to eight bytes, length and Kopf decide alone; for longer words the remaining bytes are
      // compared from the ninth on.
      if (p.Laenge == laenge && p.Kopf == kopf &&
          (laenge <= 8 || std::memcmp(woerter.data() + zahlen[p.Nr].Anfang + 8, w.data() + 8, laenge - 8) == 0))
        return p.Nr;
      if (p.Laenge != 0) continue;
      zahlen.push_back({static_cast<std::uint32_t>(woerter.size()), laenge});
      vorkommen.push_back({0, 0});
      woerter.append(w);
      tabelle[i] = {kopf, laenge, static_cast<std::uint32_t>(zahlen.size() - 1)};
      // Hoechstens drei Viertel belegt.
      if (zahlen.size() * 4 > tabelle.size() * 3) {
        // Reached at the 49153rd word with 65536 slots. The indexes in zahlen stay the same, so
        // numbers already handed out and the counts remain valid.
        tabelle.assign(tabelle.size() * 2, Platz{});
        maske = tabelle.size() - 1;
        for (std::uint32_t n = 0; n < zahlen.size(); ++n) {
          const std::string_view x = wort(zahlen[n]);
          const std::uint64_t k = WortKopf(x);
          einsetzen(WortStreuwert(x, k), {k, zahlen[n].Laenge, n});
        }
      }
      return static_cast<std::uint32_t>(zahlen.size() - 1);
    }
  };
  std::int64_t c = 0, d = 0;
  std::vector<std::uint32_t> grenzen;
  auto zaehlen = [&](std::int32_t v, bool f) {
    const std::string_view text = texte[static_cast<std::size_t>(v)];
    std::int64_t& summe = f ? c : d;
    WoerterDurchgehen(text, grenzen, [&](std::string_view w, std::uint32_t, std::uint32_t) {
      ++vorkommen[eintrag(w)][f ? 0 : 1];
      ++summe;
    });
  };
  // All found verses count, even those outside von to bis; the range limits just the comparison
  // text.
  for (std::int32_t v = 0; v < verse; ++v)
    if (inF[static_cast<std::size_t>(v)]) zaehlen(v, true);
  for (std::int32_t v = von; v <= bis; ++v)
    if (!inF[static_cast<std::size_t>(v)]) zaehlen(v, false);
  std::vector<Kollokation> r;
  // Without words on one of the two sides there is nothing to compare, and the expected values
  // below would be 0.
  if (c == 0 || d == 0) return r;
  const Wortfeldsuche feld(wortfeld, modus);
  const double n = static_cast<double>(c + d);
  for (std::size_t nr = 0; nr < zahlen.size(); ++nr) {
    const std::string_view w = wort(zahlen[nr]);
    const std::int64_t za = vorkommen[nr][0], zb = vorkommen[nr][1];
    // a/c <= b/d ganzzahlig verglichen: keine Rundung an der Grenze.
    if (za < mindestens || za * d <= zb * c) continue;
    // The searched words themselves would naturally be more frequent in the finds, so they are
    // left out.
    if (feld.Passt(w)) continue;
    const double a = static_cast<double>(za), bb = static_cast<double>(zb);
    // Expected counts if the word were spread evenly. For c = 100, d = 900 and 5 occurrences on
    // each side they are 1 and 9, and the result is 2 * (5 ln 5 + 5 ln(5/9)), about 10.22.
    const double e1 = static_cast<double>(c) * (a + bb) / n, e2 = static_cast<double>(d) * (a + bb) / n;
    double g = a * std::log(a / e1);
    // A word missing from the rest contributes 0 here; the logarithm of 0 must not be formed.
    if (zb > 0) g += bb * std::log(bb / e2);
    r.push_back({std::string(w), static_cast<std::int32_t>(za), static_cast<std::int32_t>(zb), 2 * g});
  }
  std::sort(r.begin(), r.end(), [](const Kollokation& x, const Kollokation& y) {
    if (x.LogLikelihood != y.LogLikelihood) return x.LogLikelihood > y.LogLikelihood;
    // Equal values are ordered by word, so the cut at anzahl gives the same list each time.
    return x.Wort < y.Wort;
  });
  // A negative anzahl counts as 0 and empties the list.
  if (r.size() > static_cast<std::size_t>(std::max(anzahl, 0))) r.resize(static_cast<std::size_t>(std::max(anzahl, 0)));
  return r;
}

Analysetabelle KollokationenTabelle(const std::vector<Kollokation>& k) {
  Analysetabelle t;
  t.Zeilen.reserve(k.size() + 1);
  t.Zeilen.push_back({"Wort", "in Funden", "im Rest", "Log-Likelihood"});
  for (const Kollokation& x : k) {
    char wert[64];
    std::snprintf(wert, sizeof wert, "%.2f", x.LogLikelihood);
    std::string g = wert;
    // Decimal comma for the output: 10.2165 appears as "10,22".
    std::replace(g.begin(), g.end(), '.', ',');
    t.Zeilen.push_back({x.Wort, std::to_string(x.InFunden), std::to_string(x.ImRest), std::move(g)});
  }
  return t;
}

// Returns lines without line ends. titel is used just for HTML, and the conversion to ANSI takes
// place on the joined line.
std::vector<std::string> TabellenZeilen(const Analysetabelle& t, Tabellenformat f, const std::string& titel) {
  std::vector<std::string> r;
  if (f != Tabellenformat::Html) {
    r.reserve(t.Zeilen.size());
    for (const auto& zellen : t.Zeilen) {
      std::string z;
      for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (i > 0) z += '\t';
        z += zellen[i];
      }
      r.push_back(f == Tabellenformat::Ansi ? Utf8NachAnsi(z) : std::move(z));
    }
    return r;
  }
  r.reserve(t.Zeilen.size() + 8);
  r.push_back("<!DOCTYPE html>");
  r.push_back("<html><head><meta charset=\"utf-8\"><title>" + HtmlMaskieren(titel) + "</title></head><body>");
  r.push_back("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
  for (std::size_t n = 0; n < t.Zeilen.size(); ++n) {
    // The first row of each table is its header.
    const char* zelle = n == 0 ? "th" : "td";
    std::string z = "<tr>";
    for (std::size_t i = 0; i < t.Zeilen[n].size(); ++i) {
      const bool fett = n > 0 && static_cast<std::int32_t>(i) == t.Wortspalte;
      // Every cell is escaped before the tags are added, so characters such as < in the text
      // cannot break the table.
      z += std::string("<") + zelle + ">" + (fett ? "<b>" : "") + HtmlMaskieren(t.Zeilen[n][i]) + (fett ? "</b>" : "") +
           "</" + zelle + ">";
    }
    r.push_back(z + "</tr>");
  }
  r.push_back("</table>");
  r.push_back("</body></html>");
  return r;
}

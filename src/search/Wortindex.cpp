#include "search/Wortindex.h"

#include "corpus/Bibeldaten.h"
#include "search/Wortkennung.h"
#include "text/Wortscanner.h"
#include "text/Zeilenliste.h"

using wortkennung::Kennung;
using wortkennung::Streuwert;

Wortindex::Wortindex(const Bibeldaten& b) : verse_(b.VerslisteS[VsText].size()) {
  const Zeilenliste& texte = b.VerslisteS[VsText];
  wortende_.push_back(0);
  tabelle_.assign(std::size_t{1} << 15, 0);
  maske_ = tabelle_.size() - 1;
  std::vector<std::int32_t> letzterVers;  // je Wort: der Vers, in dem es zuletzt stand
  std::vector<std::uint64_t> paare;       // Wortnummer << 32 | Vers, in Versreihenfolge
  paare.reserve(verse_ * 16);

  const auto ablegen = [&](std::uint64_t k, std::uint32_t nummer) {
    std::uint64_t p = Streuwert(k) & maske_;
    while (tabelle_[p] != 0) p = (p + 1) & maske_;
    tabelle_[p] = nummer + 1;
  };
  // Nummer des Wortes, neu aufgenommen, wenn es noch fehlt.
  const auto nummer = [&](std::string_view w) -> std::uint32_t {
    if (const std::int64_t da = Nummer(w); da >= 0) return static_cast<std::uint32_t>(da);
    const std::uint64_t k = Kennung(w);
    const auto neu = static_cast<std::uint32_t>(kennungen_.size());
    woerter_.append(w);
    wortende_.push_back(static_cast<std::uint32_t>(woerter_.size()));
    kennungen_.push_back(k);
    letzterVers.push_back(-1);
    if (kennungen_.size() * 2 > tabelle_.size()) {
      // Hoechstens halb voll, damit die Suche nach einem Wort kurz bleibt.
      tabelle_.assign(tabelle_.size() * 2, 0);
      maske_ = tabelle_.size() - 1;
      for (std::uint32_t i = 0; i < kennungen_.size(); ++i) ablegen(kennungen_[i], i);
    } else {
      ablegen(k, neu);
    }
    return neu;
  };

  for (std::size_t v = 0; v < verse_; ++v) {
    Wortscanner scanner(texte[v]);
    for (WortFund f; scanner.Naechstes(f);) {
      const std::uint32_t i = nummer(f.Wort);
      if (letzterVers[i] == static_cast<std::int32_t>(v)) continue;
      letzterVers[i] = static_cast<std::int32_t>(v);
      paare.push_back(static_cast<std::uint64_t>(i) << 32 | v);
    }
  }

  // Nach Woertern ordnen (Zaehlen, dann Verteilen); je Wort bleiben die Verse aufsteigend.
  listenanfang_.assign(kennungen_.size() + 1, 0);
  for (const std::uint64_t p : paare) ++listenanfang_[(p >> 32) + 1];
  for (std::size_t i = 1; i < listenanfang_.size(); ++i) listenanfang_[i] += listenanfang_[i - 1];
  versliste_.resize(paare.size());
  std::vector<std::uint32_t> stelle(listenanfang_.begin(), listenanfang_.end() - 1);
  for (const std::uint64_t p : paare) versliste_[stelle[p >> 32]++] = static_cast<std::int32_t>(p & 0xFFFFFFFFu);

  // Ein Kapitel beginnt, wo Kapitelnummer oder Buch anders sind als beim Vers davor.
  const Zeilenliste& buecher = b.VerslisteS[VsBuch];
  const std::vector<std::int32_t>& kapitel = b.VerslisteI[ViKapitel];
  if (buecher.size() < verse_ || kapitel.size() < verse_) return;
  kapitelanfang_.assign((verse_ + 63) / 64, 0);
  for (std::size_t v = 0; v < verse_; ++v)
    if (v == 0 || kapitel[v] != kapitel[v - 1] || buecher[v] != buecher[v - 1])
      kapitelanfang_[v >> 6] |= std::uint64_t{1} << (v & 63);
}

bool Wortindex::UmkreisErweitern(std::vector<std::uint64_t>& treffer, std::int32_t umkreis) const {
  if (kapitelanfang_.empty() || treffer.size() != kapitelanfang_.size()) return false;
  // Je Schritt ein Vers weiter nach beiden Seiten, nie ueber einen Kapitelanfang: nach vorn
  // (zu v+1) nur, wenn v+1 kein Anfang ist, nach hinten (zu v-1) nur, wenn v keiner ist.
  const std::size_t n = treffer.size();
  std::vector<std::uint64_t> vorher(n);
  for (std::int32_t schritt = 0; schritt < umkreis; ++schritt) {
    vorher = treffer;
    for (std::size_t w = 0; w < n; ++w) {
      const std::uint64_t links = w > 0 ? vorher[w - 1] >> 63 : 0;
      const std::uint64_t weiter = (vorher[w] << 1 | links) & ~kapitelanfang_[w];
      const std::uint64_t frei = vorher[w] & ~kapitelanfang_[w];
      const std::uint64_t rechts = w + 1 < n ? (vorher[w + 1] & ~kapitelanfang_[w + 1]) << 63 : 0;
      treffer[w] |= weiter | frei >> 1 | rechts;
    }
  }
  // Bits hinter dem letzten Vers bleiben leer (kein Vers dort beginnt ein Kapitel).
  if (verse_ % 64 != 0) treffer[n - 1] &= (std::uint64_t{1} << (verse_ % 64)) - 1;
  return true;
}

std::int64_t Wortindex::Nummer(std::string_view w) const {
  if (w.empty()) return -1;
  const std::uint64_t k = Kennung(w);
  for (std::uint64_t p = Streuwert(k) & maske_;; p = (p + 1) & maske_) {
    const std::uint32_t eintrag = tabelle_[p];
    if (eintrag == 0) return -1;
    const std::uint32_t i = eintrag - 1;
    if (kennungen_[i] == k &&
        (w.size() <= 8 || std::string_view(woerter_).substr(wortende_[i], wortende_[i + 1] - wortende_[i]) == w))
      return i;
  }
}

std::vector<std::uint64_t> Wortindex::Treffer(const std::vector<std::string>& wortfeld) const {
  // Der Wortscanner liefert nur Woerter aus Buchstaben; ein Feldwort mit anderen Zeichen findet
  // daher hier wie in der Suche nichts.
  std::vector<std::uint64_t> bits((verse_ + 63) / 64, 0);
  for (const std::string& w : wortfeld) {
    const std::int64_t i = Nummer(w);
    if (i < 0) continue;
    const auto n = static_cast<std::size_t>(i);
    for (std::uint32_t j = listenanfang_[n]; j < listenanfang_[n + 1]; ++j) {
      const auto v = static_cast<std::uint32_t>(versliste_[j]);
      bits[v >> 6] |= std::uint64_t{1} << (v & 63);
    }
  }
  return bits;
}

#include "search/Suche.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "grundtext/Grundtext.h"
#include "grundtext/Grundtextanalyse.h"
#include "search/Historie.h"
#include "search/Wortindex.h"
#include "search/Wortkennung.h"
#include "text/Buchstabenbloecke.h"
#include "text/Unicode.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TESSARIL_AVX2 1
#endif

#ifdef TESSARIL_AVX2
namespace {
// Zweiunddreissig Stellen auf einmal, wo der Prozessor AVX2 kann (zur Laufzeit geprueft).
const bool kAvx2 = __builtin_cpu_supports("avx2");
}  // namespace
#endif

namespace {

using wortkennung::Kennung;
using wortkennung::Streuwert;

std::uint32_t LaengenBit(std::size_t laenge) { return 1u << std::min<std::size_t>(laenge, 31); }

constexpr std::uint32_t kTreffer = 0x80000000u;

// Zahl eines Bereichsfeldes; was keine Zahl ist, laesst den Bereich an dieser Seite offen.
bool ZahlLesen(const std::string& text, std::int64_t& zahl) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool minus = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
  std::size_t ziffern = 0;
  std::int64_t wert = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (wert < 100000000000LL) wert = wert * 10 + (text[i] - '0');
    ++i;
    ++ziffern;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (ziffern == 0 || i != text.size()) return false;
  zahl = minus ? -wert : wert;
  return true;
}

}  // namespace

namespace {

// Bis zu so vielen Fragmenten ist der Vorfilter schneller als der Automat.
constexpr std::size_t kWenigeFragmente = 12;

}  // namespace

// Je Position k (bis zu drei) und Eimer b: Bit b in Lo[k][x & 15] und Hi[k][x >> 4], wenn ein Muster
// des Eimers an Position k ein Byte x hat (ohne Gross-/Kleinschreibung beide Faelle).
struct Wortfeldsuche::Buendel {
  std::size_t Laenge = 0;  // Bytes je Fingerabdruck: kuerzestes Muster, hoechstens drei
  alignas(16) std::uint8_t Lo[3][16] = {};
  alignas(16) std::uint8_t Hi[3][16] = {};
  std::vector<std::size_t> Eimer[8];  // Indizes in wenige_
};

namespace {

std::shared_ptr<const Wortfeldsuche::Buendel> BuendelBauen(const std::vector<std::string>& muster, bool gross) {
  auto b = std::make_shared<Wortfeldsuche::Buendel>();
  std::size_t kuerzest = SIZE_MAX;
  for (const std::string& m : muster) kuerzest = std::min(kuerzest, m.size());
  b->Laenge = std::min<std::size_t>(kuerzest, 3);
  if (b->Laenge == 0) return nullptr;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const std::size_t eimer = i % 8;
    b->Eimer[eimer].push_back(i);
    for (std::size_t k = 0; k < b->Laenge; ++k) {
      const auto c = static_cast<unsigned char>(muster[i][k]);
      for (const unsigned char x : {c, static_cast<unsigned char>(!gross && c >= 'a' && c <= 'z' ? c - 32 : c)}) {
        b->Lo[k][x & 15] |= static_cast<std::uint8_t>(1u << eimer);
        b->Hi[k][x >> 4] |= static_cast<std::uint8_t>(1u << eimer);
      }
    }
  }
  return b;
}

// Wie haeufig ein Byte in deutschem Bibeltext ungefaehr ist (groesser: haeufiger); der Vorfilter
// vergleicht die zwei seltensten Bytes eines Musters.
int Haeufigkeit(unsigned char c, bool gross) {
  static const char kBuchstaben[] = "enisratdhulcgmobwfkzpvjyxq";  // haeufigste zuerst
  if (c >= 'A' && c <= 'Z') return gross ? Haeufigkeit(static_cast<unsigned char>(c + 32), false) / 4 : 0;
  if (const char* p = std::strchr(kBuchstaben, c); c >= 'a' && c <= 'z' && p)
    return 100 - 3 * static_cast<int>(p - kBuchstaben);
  if (c == ' ') return 120;
  if (c == 0xC3) return 50;
  if (c == 0xA4 || c == 0xB6 || c == 0xBC || c == 0x9F) return 30;  // ä ö ü ß
  if ((c >= '0' && c <= '9') || c == ',' || c == '.') return 40;
  return c >= 0x80 ? 2 : 10;
}

bool Klein(unsigned char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

Wortfeldsuche::Wortfeldsuche(const std::vector<std::string>& wortfeld, Suchmodus modus) : modus_(modus) {
  std::vector<std::string> muster;
  if (!modus.Fragmente) {
    // Ganze Woerter: Vorfilter und Streutabelle.
    vorfilter_.assign(256, 0);
    for (const std::string& w : wortfeld) {
      if (!EinWort(w)) continue;
      woerter_.push_back(w);
      vorfilter_[static_cast<unsigned char>(w[0])] |= LaengenBit(w.size());
    }
    std::size_t groesse = 16;
    while (groesse < woerter_.size() * 4) groesse *= 2;
    maske_ = groesse - 1;
    tabelle_.assign(groesse, -1);
    kennungen_.resize(woerter_.size());
    for (std::size_t i = 0; i < woerter_.size(); ++i) {
      kennungen_[i] = Kennung(woerter_[i]);
      std::uint64_t p = Streuwert(kennungen_[i]) & maske_;
      while (tabelle_[p] >= 0) p = (p + 1) & maske_;
      tabelle_[p] = static_cast<std::int32_t>(i);
    }
    // Ganze Woerter brauchen keinen Automaten: Streutabelle je Wort.
    leer_ = woerter_.empty();
    return;
  } else {
    // Fragmente: ohne Gross-/Kleinschreibung gefaltet.
    for (const std::string& w : wortfeld) {
      if (w.empty()) continue;
      muster.push_back(modus.GrossBeachten ? w : TextFalten(w));
    }
  }
  leer_ = muster.empty();
  if (leer_) return;
  if (muster.size() <= kWenigeFragmente) {
    bereichsweise_ = true;
    for (const std::string& m : muster) {
      wenige_.push_back(VorfilterMuster(m, modus.GrossBeachten));
      bereichsweise_ = bereichsweise_ && m.find_first_of("\r\n") == std::string::npos;
    }
    if (bereichsweise_ && wenige_.size() >= 2) {
#ifdef TESSARIL_AVX2
      if (kAvx2) buendel_ = BuendelBauen(muster, modus.GrossBeachten);
#endif
    }
    return;
  }

  for (const std::string& m : muster)
    for (unsigned char c : m)
      if (klasse_[c] == 0) klasse_[c] = static_cast<std::uint8_t>(klassen_++);
  if (!modus.GrossBeachten)
    for (int c = 'A'; c <= 'Z'; ++c) klasse_[c] = klasse_[c - 'A' + 'a'];
  const std::uint32_t k = klassen_;

  // Trie; 0 heisst beim Aufbau "kein Kind" (die Wurzel ist niemandes Kind). Hoechstens ein Zustand
  // je Musterbyte: der Platz vorab, sonst kopiert jedes Wachsen die ganze Tabelle.
  std::size_t bytes = 1;
  for (const std::string& m : muster) bytes += m.size();
  std::vector<std::uint32_t> kind;
  kind.reserve(bytes * k);
  kind.assign(k, 0);
  eigen_.reserve(bytes);
  eigen_.assign(1, 0);
  for (const std::string& m : muster) {
    std::uint32_t s = 0;
    for (unsigned char c : m) {
      std::uint32_t& t = kind[s * k + klasse_[c]];
      if (t == 0) {
        t = static_cast<std::uint32_t>(eigen_.size());
        eigen_.push_back(0);
        kind.resize(kind.size() + k, 0);
      }
      s = kind[s * k + klasse_[c]];
    }
    eigen_[s] = static_cast<std::uint32_t>(m.size());
  }

  // Breitensuche: Fehlerverweise, Verweise auf das naechste endende Muster, volle Uebergaenge.
  const std::size_t zustaende = eigen_.size();
  std::vector<std::uint32_t> fehler(zustaende, 0);
  verweis_.assign(zustaende, 0);
  std::vector<char> treffer(zustaende, 0);
  std::deque<std::uint32_t> warteschlange;
  for (std::uint32_t c = 0; c < k; ++c)
    if (kind[c] != 0) warteschlange.push_back(kind[c]);
  while (!warteschlange.empty()) {
    const std::uint32_t s = warteschlange.front();
    warteschlange.pop_front();
    const std::uint32_t f = fehler[s];
    verweis_[s] = eigen_[f] != 0 ? f : verweis_[f];
    treffer[s] = eigen_[s] != 0 || verweis_[s] != 0;
    for (std::uint32_t c = 0; c < k; ++c) {
      std::uint32_t& t = kind[s * k + c];
      const std::uint32_t ueber = kind[f * k + c];
      if (t != 0) {
        fehler[t] = ueber;
        warteschlange.push_back(t);
      } else {
        t = ueber;
      }
    }
  }
  for (std::uint32_t& t : kind) t = t * k | (treffer[t] ? kTreffer : 0);
  uebergang_ = std::move(kind);
}

Wortfeldsuche::Fragmentmuster Wortfeldsuche::VorfilterMuster(const std::string& text, bool gross) {
  Fragmentmuster m;
  m.Text = text;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  auto seltener = [&](std::size_t a, std::size_t b) { return Haeufigkeit(s[a], gross) < Haeufigkeit(s[b], gross); };
  for (std::size_t i = 1; i < text.size(); ++i)
    if (seltener(i, m.Stelle1)) m.Stelle1 = i;
  m.Stelle2 = m.Stelle1 == 0 && text.size() > 1 ? 1 : 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != m.Stelle1 && (m.Stelle2 == m.Stelle1 || seltener(i, m.Stelle2))) m.Stelle2 = i;
  m.Byte1 = s[m.Stelle1];
  m.Byte2 = s[m.Stelle2];
  // Ohne Gross-/Kleinschreibung ist das Muster klein; ein Textbyte mit 0x20 verodert trifft genau
  // dann einen Kleinbuchstaben, wenn es dieser Buchstabe gross oder klein ist.
  m.Falten1 = !gross && Klein(m.Byte1);
  m.Falten2 = !gross && Klein(m.Byte2);
  return m;
}

namespace {

bool MusterGleich(const unsigned char* s, const std::string& m, bool falten) {
  for (std::size_t i = 0; i < m.size(); ++i) {
    unsigned char c = s[i];
    if (falten && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c != static_cast<unsigned char>(m[i])) return false;
  }
  return true;
}

constexpr std::size_t kKein = static_cast<std::size_t>(-1);

#ifdef TESSARIL_AVX2
struct Paar {
  std::size_t Stelle1, Stelle2;
  __m256i Byte1, Byte2, Falten1, Falten2;
};

// Erste passende Anfangsstelle im Block ab q (nur die Bits von maske), sonst kKein.
__attribute__((target("avx2"))) inline std::size_t Block32(const unsigned char* s, std::size_t q, unsigned maske,
                                                           const Paar& p, const std::string& text, bool falten) {
  const __m256i x1 = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + q + p.Stelle1)), p.Falten1);
  const __m256i x2 = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + q + p.Stelle2)), p.Falten2);
  maske &= static_cast<unsigned>(
      _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x1, p.Byte1), _mm256_cmpeq_epi8(x2, p.Byte2))));
  for (; maske != 0; maske &= maske - 1) {
    const std::size_t stelle = q + static_cast<std::size_t>(__builtin_ctz(maske));
    if (MusterGleich(s + stelle, text, falten)) return stelle;
  }
  return kKein;
}

// anfaenge - ab >= 32; der letzte Block endet an der letzten Anfangsstelle.
__attribute__((target("avx2"))) std::size_t MusterSuchenAvx2(const unsigned char* s, std::size_t ab,
                                                             std::size_t anfaenge, std::size_t stelle1,
                                                             std::size_t stelle2, unsigned char byte1,
                                                             unsigned char byte2, bool falten1, bool falten2,
                                                             const std::string& text, bool falten) {
  const Paar p{stelle1,
               stelle2,
               _mm256_set1_epi8(static_cast<char>(byte1)),
               _mm256_set1_epi8(static_cast<char>(byte2)),
               _mm256_set1_epi8(falten1 ? 0x20 : 0),
               _mm256_set1_epi8(falten2 ? 0x20 : 0)};
  std::size_t q = ab;
  for (; q + 32 <= anfaenge; q += 32)
    if (const std::size_t t = Block32(s, q, 0xFFFFFFFFu, p, text, falten); t != kKein) return t;
  return q < anfaenge ? Block32(s, anfaenge - 32, 0xFFFFFFFFu << (q + 32 - anfaenge), p, text, falten) : kKein;
}
#endif

}  // namespace

std::size_t Wortfeldsuche::MusterFinden(const Fragmentmuster& m, const unsigned char* s, std::size_t ab,
                                        std::size_t n) const {
  const bool falten = !modus_.GrossBeachten;
  const std::size_t laenge = m.Text.size();
  if (laenge > n || ab > n - laenge) return kKein;
  const std::size_t anfaenge = n - laenge + 1;  // moegliche Anfangsstellen
  std::size_t p = ab;
#ifdef TESSARIL_AVX2
  if (kAvx2 && anfaenge - p >= 32)
    return MusterSuchenAvx2(s, p, anfaenge, m.Stelle1, m.Stelle2, m.Byte1, m.Byte2, m.Falten1, m.Falten2, m.Text,
                            falten);
#endif
#if defined(__SSE2__)
  const __m128i b1 = _mm_set1_epi8(static_cast<char>(m.Byte1));
  const __m128i b2 = _mm_set1_epi8(static_cast<char>(m.Byte2));
  const __m128i f1 = _mm_set1_epi8(m.Falten1 ? 0x20 : 0);
  const __m128i f2 = _mm_set1_epi8(m.Falten2 ? 0x20 : 0);
  // Sechzehn Anfangsstellen auf einmal; alle gelesenen Bytes liegen im Text. Der letzte Block
  // endet genau an der letzten Anfangsstelle und ueberspringt die schon geprueften Stellen.
  auto block = [&](std::size_t q, unsigned maske) {
    const __m128i x1 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + q + m.Stelle1)), f1);
    const __m128i x2 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + q + m.Stelle2)), f2);
    maske &= static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x1, b1), _mm_cmpeq_epi8(x2, b2))));
    for (; maske != 0; maske &= maske - 1) {
      const std::size_t stelle = q + static_cast<std::size_t>(__builtin_ctz(maske));
      if (MusterGleich(s + stelle, m.Text, falten)) return stelle;
    }
    return kKein;
  };
  for (; p + 16 <= anfaenge; p += 16)
    if (const std::size_t t = block(p, 0xFFFFu); t != kKein) return t;
  if (p < anfaenge && anfaenge - ab >= 16) return block(anfaenge - 16, 0xFFFFu << (p + 16 - anfaenge));
#endif
  const auto v1 = static_cast<unsigned char>(m.Falten1 ? 0x20 : 0);
  const auto v2 = static_cast<unsigned char>(m.Falten2 ? 0x20 : 0);
  for (; p < anfaenge; ++p)
    if ((s[p + m.Stelle1] | v1) == m.Byte1 && (s[p + m.Stelle2] | v2) == m.Byte2 && MusterGleich(s + p, m.Text, falten))
      return p;
  return kKein;
}

bool Wortfeldsuche::WenigeFragmentePassen(std::string_view text) const {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (const Fragmentmuster& m : wenige_)
    if (MusterFinden(m, s, 0, text.size()) != kKein) return true;
  return false;
}

void Wortfeldsuche::PassendeZeilen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const {
  treffer.assign(n, 0);
  if (n == 0 || leer_) return;
  if (!modus_.Fragmente) {
    for (std::size_t i = 0; i < n; ++i) treffer[i] = GanzwortPasst(zeilen[i]);
    return;
  }
  if (wenige_.empty())
    AutomatZeilen(zeilen, n, treffer);
  else if (!bereichsweise_)
    for (std::size_t i = 0; i < n; ++i) treffer[i] = FragmentPasst(zeilen[i]);
  else
    BereichDurchsuchen(zeilen, n, treffer);
  // Wie Passt: Zeilen mit anderen Zeichen, die sich falten, zaehlen gefaltet. Welche das sein
  // koennen, sagt ein Durchgang ueber den ganzen Bereich; nur sie werden Zeichen fuer Zeichen geprueft.
  if (!Faltet()) return;
  const char* anfang = zeilen[0].data();
  const auto bis = static_cast<std::size_t>(zeilen[n - 1].data() + zeilen[n - 1].size() - anfang);
  std::size_t i = 0;  // erste Zeile, die nicht vor der Stelle endet
  for (std::size_t p = FaltungsVerdacht(anfang, 0, bis); p < bis; p = FaltungsVerdacht(anfang, p, bis)) {
    while (i < n && zeilen[i].data() + zeilen[i].size() <= anfang + p) ++i;
    if (i == n) break;
    if (anfang + p < zeilen[i].data()) {  // zwischen den Zeilen: weiter ab der naechsten
      p = static_cast<std::size_t>(zeilen[i].data() - anfang);
      continue;
    }
    if (FaltungAusserhalbAscii(zeilen[i])) treffer[i] = FragmentPasst(TextFalten(zeilen[i]));
    p = static_cast<std::size_t>(zeilen[i].data() + zeilen[i].size() - anfang);
    ++i;
  }
}

#ifdef TESSARIL_AVX2
namespace {

// Bit j: an Stelle q + j beginnt der Fingerabdruck eines Musters aus einem der Eimer in eimer[j].
__attribute__((target("avx2"))) inline std::uint32_t BuendelBlock(const unsigned char* s, std::size_t q,
                                                                 const Wortfeldsuche::Buendel& b,
                                                                 std::uint8_t* eimer) {
  const __m256i vier = _mm256_set1_epi8(0x0f);
  __m256i alle = _mm256_set1_epi8(static_cast<char>(0xff));
  for (std::size_t k = 0; k < b.Laenge; ++k) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + q + k));
    const __m256i lo = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(b.Lo[k])));
    const __m256i hi = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(b.Hi[k])));
    const __m256i l = _mm256_shuffle_epi8(lo, _mm256_and_si256(x, vier));
    const __m256i h = _mm256_shuffle_epi8(hi, _mm256_and_si256(_mm256_srli_epi16(x, 4), vier));
    alle = _mm256_and_si256(alle, _mm256_and_si256(l, h));
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(eimer), alle);
  return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(alle, _mm256_setzero_si256())));
}

}  // namespace

bool Wortfeldsuche::BuendelDurchsuchen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const {
  // Wie BereichDurchsuchen, aber alle Muster zugleich: Stellen aufsteigend, ein Fund zaehlt nur
  // ganz in einer Zeile; nach einem Fund weiter ab dem Ende seiner Zeile.
  const Buendel& b = *buendel_;
  const char* anfang = zeilen[0].data();
  const auto* s = reinterpret_cast<const unsigned char*>(anfang);
  const auto bis = static_cast<std::size_t>(zeilen[n - 1].data() + zeilen[n - 1].size() - anfang);
  if (bis < 32 + b.Laenge) return false;
  const bool falten = !modus_.GrossBeachten;
  const std::size_t letzte = bis - b.Laenge + 1;  // Anfangsstellen, deren Fingerabdruck ganz im Bereich liegt
  std::size_t i = 0;  // Zeile der zuletzt gefundenen Stelle (die Stellen steigen)
  // Prueft die Stelle; bei einem Fund ganz in einer Zeile: deren Ende, sonst kKein.
  auto pruefen = [&](std::size_t stelle, std::uint8_t eimer) -> std::size_t {
    while (i + 1 < n && zeilen[i + 1].data() <= anfang + stelle) ++i;
    const auto zeilenende = static_cast<std::size_t>(zeilen[i].data() + zeilen[i].size() - anfang);
    if (anfang + stelle < zeilen[i].data()) return kKein;
    for (; eimer != 0; eimer &= static_cast<std::uint8_t>(eimer - 1))
      for (const std::size_t m : b.Eimer[__builtin_ctz(eimer)]) {
        const std::string& text = wenige_[m].Text;
        if (stelle + text.size() <= zeilenende && MusterGleich(s + stelle, text, falten)) {
          treffer[i] = 1;
          return zeilenende;
        }
      }
    return kKein;
  };
  alignas(32) std::uint8_t eimer[32];
  std::size_t q = 0;
  while (q < letzte) {
    // Der letzte Block endet genau an der letzten Anfangsstelle; schon gepruefte Stellen fallen weg.
    std::size_t block = q;
    std::uint32_t maske;
    if (q + 32 <= letzte) {
      maske = BuendelBlock(s, q, b, eimer);
    } else {
      block = letzte - 32;
      maske = BuendelBlock(s, block, b, eimer) & (0xFFFFFFFFu << (q - block));
    }
    std::size_t weiter = block + 32;
    for (; maske != 0; maske &= maske - 1) {
      const auto j = static_cast<std::size_t>(__builtin_ctz(maske));
      if (const std::size_t ende = pruefen(block + j, eimer[j]); ende != kKein) {
        weiter = ende;
        break;
      }
    }
    q = weiter;
  }
  return true;
}
#else
bool Wortfeldsuche::BuendelDurchsuchen(const std::string_view*, std::size_t, std::vector<char>&) const { return false; }
#endif

void Wortfeldsuche::BereichDurchsuchen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const {
  if (buendel_ && BuendelDurchsuchen(zeilen, n, treffer)) return;
  // Wenige Fragmente: jedes Muster einmal ueber den ganzen Bereich. Zaehlt nur, wenn der Fund ganz
  // in einer Zeile liegt (zwischen den Zeilen stehen Zeilenenden und Adressen); danach weiter ab
  // dem Ende dieser Zeile.
  const char* anfang = zeilen[0].data();
  const auto* s = reinterpret_cast<const unsigned char*>(anfang);
  const auto bis = static_cast<std::size_t>(zeilen[n - 1].data() + zeilen[n - 1].size() - anfang);
  for (const Fragmentmuster& m : wenige_) {
    for (std::size_t ab = 0;;) {
      const std::size_t stelle = MusterFinden(m, s, ab, bis);
      if (stelle == kKein) break;
      const auto* z = std::upper_bound(zeilen, zeilen + n, anfang + stelle,
                                       [](const char* p, std::string_view zeile) { return p < zeile.data(); });
      const std::string_view& zeile = *(z - 1);
      const auto i = static_cast<std::size_t>(z - zeilen) - 1;
      const auto zeilenende = static_cast<std::size_t>(zeile.data() + zeile.size() - anfang);
      if (stelle + m.Text.size() > zeilenende) {
        ab = stelle + 1;
        continue;
      }
      treffer[i] = 1;
      ab = zeilenende;
    }
  }
}

bool Wortfeldsuche::Passt(std::string_view text) const {
  if (leer_) return false;
  if (!modus_.Fragmente) return GanzwortPasst(text);
  // A-Z faltet die Suche selbst; ein Text mit anderen Zeichen, die sich falten, wird erst gefaltet.
  if (Faltet() && FaltungAusserhalbAscii(text)) return FragmentPasst(TextFalten(text));
  return FragmentPasst(text);
}

bool Wortfeldsuche::PasstGefaltet(std::string_view gefaltet) const {
  if (leer_) return false;
  return modus_.Fragmente ? FragmentPasst(gefaltet) : GanzwortPasst(gefaltet);
}

bool Wortfeldsuche::Enthalten(std::string_view wort) const {
  const std::uint64_t k = Kennung(wort);
  std::uint64_t p = Streuwert(k) & maske_;
  for (std::int32_t i; (i = tabelle_[p]) >= 0; p = (p + 1) & maske_) {
    const auto j = static_cast<std::size_t>(i);
    if (kennungen_[j] == k && (wort.size() <= 8 || woerter_[j] == wort)) return true;
  }
  return false;
}

bool Wortfeldsuche::GanzwortPasst(std::string_view text) const {
  // Erst sechzehn Bytes auf einmal: aus den Buchstabenmasken die Grenzen der Woerter; jedes Wort
  // geht durch den Vorfilter (erstes Byte x Laenge) und dann in die Streutabelle.
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  bool gefunden = false;
  std::size_t anfang = 0;
  unsigned vorher = 0;  // Bit 0: das Byte vor dem Block ist ein Buchstabe
  auto wort = [&](std::size_t ende) {
    const std::size_t laenge = ende - anfang;
    return (vorfilter_[s[anfang]] & LaengenBit(laenge)) && Enthalten(std::string_view(text.data() + anfang, laenge));
  };
  const bool ganz = BuchstabenBloecke(text, [&](unsigned maske, std::size_t basis) {
    // Wechsel zwischen Buchstabe und anderem: Anfang oder Ende eines Wortes.
    for (unsigned wechsel = (maske ^ ((maske << 1) | vorher)) & 0xFFFFu; wechsel != 0; wechsel &= wechsel - 1) {
      const auto k = static_cast<unsigned>(__builtin_ctz(wechsel));
      if ((maske >> k) & 1u) {
        anfang = basis + k;
      } else if (wort(basis + k)) {
        gefunden = true;
        return false;
      }
    }
    vorher = maske >> 15;
    return true;
  });
  if (gefunden) return true;
  if (ganz) return vorher != 0 && wort(text.size());
  return ScannerPasst(text);
}

bool Wortfeldsuche::ScannerPasst(std::string_view text) const {
  Wortscanner scanner(text);
  for (WortFund w; scanner.Naechstes(w);) {
    if (!(vorfilter_[static_cast<unsigned char>(w.Wort[0])] & LaengenBit(w.Wort.size()))) continue;
    if (Enthalten(w.Wort)) return true;
  }
  return false;
}

bool Wortfeldsuche::FragmentPasst(std::string_view text) const {
  if (!wenige_.empty()) return WenigeFragmentePassen(text);
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  return AutomatWeiter(0, s, s + text.size());
}

bool Wortfeldsuche::AutomatWeiter(std::uint32_t zustand, const unsigned char* p, const unsigned char* e) const {
  const std::uint32_t* u = uebergang_.data();
  if (zustand & kTreffer) return true;
  for (; p < e; ++p) {
    zustand = u[zustand + klasse_[*p]];
    if (zustand & kTreffer) return true;
  }
  return false;
}

void Wortfeldsuche::AutomatZeilen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const {
  // Jeder Schritt des Automaten wartet auf den vorigen (Speicherzugriff). Mehrere unabhaengige
  // Ketten, je ein Viertel der Zeilen, fuellen diese Wartezeit.
  constexpr std::size_t K = 4;
  struct Kette {
    std::size_t Zeile, Ende;
    const unsigned char *P, *E;
    std::uint32_t Zustand;
  };
  auto beginnen = [&](Kette& k) {
    if (k.Zeile >= k.Ende) return;
    k.P = reinterpret_cast<const unsigned char*>(zeilen[k.Zeile].data());
    k.E = k.P + zeilen[k.Zeile].size();
    k.Zustand = 0;
  };
  // Zeile fertig (Treffer oder Ende): eintragen und die naechste beginnen.
  auto weiter = [&](Kette& k) {
    if (!(k.Zustand & kTreffer) && k.P < k.E) return;
    treffer[k.Zeile] = (k.Zustand & kTreffer) != 0;
    ++k.Zeile;
    beginnen(k);
  };
  std::array<Kette, K> ketten;
  for (std::size_t j = 0; j < K; ++j) {
    ketten[j] = {n * j / K, n * (j + 1) / K, nullptr, nullptr, 0};
    beginnen(ketten[j]);
  }
  auto aktiv = [&] {
    for (const Kette& k : ketten)
      if (k.Zeile >= k.Ende) return false;
    return true;
  };
  const std::uint32_t* u = uebergang_.data();
  while (aktiv()) {
    auto m = ketten[0].E - ketten[0].P;
    for (std::size_t j = 1; j < K; ++j) m = std::min(m, ketten[j].E - ketten[j].P);
    std::array<const unsigned char*, K> p;
    std::array<std::uint32_t, K> z;
    for (std::size_t j = 0; j < K; ++j) {
      p[j] = ketten[j].P;
      z[j] = ketten[j].Zustand;
    }
    for (std::ptrdiff_t i = 0; i < m; ++i) {
      std::uint32_t alle = 0;
      for (std::size_t j = 0; j < K; ++j) {
        z[j] = u[z[j] + klasse_[*p[j]++]];
        alle |= z[j];
      }
      if (alle & kTreffer) break;
    }
    for (std::size_t j = 0; j < K; ++j) {
      ketten[j].P = p[j];
      ketten[j].Zustand = z[j];
      weiter(ketten[j]);
    }
  }
  // Der Rest jedes Teils allein, ab dem Stand seiner Kette.
  for (Kette& k : ketten)
    for (; k.Zeile < k.Ende; ++k.Zeile, beginnen(k)) treffer[k.Zeile] = AutomatWeiter(k.Zustand, k.P, k.E);
}

std::string FundlistenEintrag(std::int32_t versindex) {
  // Der haeufige Fall ohne printf: acht Ziffern, vorn mit Nullen.
  if (versindex >= 0 && versindex <= 99999999) {
    std::string s(8, '0');
    for (int i = 7; versindex > 0; --i, versindex /= 10) s[static_cast<std::size_t>(i)] = static_cast<char>('0' + versindex % 10);
    return s;
  }
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%8.8d", versindex);
  return puffer;
}

std::int32_t FundlistenNummer(std::string_view eintrag) {
  if (eintrag.empty() || eintrag.size() > 10) return -1;
  std::int64_t wert = 0;
  for (char c : eintrag) {
    if (c < '0' || c > '9') return -1;
    wert = wert * 10 + (c - '0');
  }
  return wert > 0x7FFFFFFF ? -1 : static_cast<std::int32_t>(wert);
}

Suchergebnis Suchen(const Bibeldaten& b, const std::vector<std::string>& wortfeld, const Suchauftrag& a,
                    std::vector<std::string> fundliste, const Suchfortschritt& fortschritt) {
  Suchergebnis e;
  // Nur der Verstext; ein Vers ohne Text passt nie. Fragmente ohne Gross-/Kleinschreibung sehen
  // den gefalteten Text, wenn es ihn schon gibt.
  const Zeilenliste& texte = b.VerslisteS[VsText];
  const GefalteteVerse* gefaltet =
      a.Modus.Fragmente && !a.Modus.GrossBeachten && b.Gefaltet && b.Gefaltet->Nr.size() == texte.size()
          ? b.Gefaltet.get()
          : nullptr;
  const auto textPasst = [&](const Wortfeldsuche& suche, std::int32_t v) {
    if (v < 0 || static_cast<std::size_t>(v) >= texte.size()) return false;
    const auto u = static_cast<std::size_t>(v);
    if (!gefaltet) return suche.Passt(texte[u]);
    const std::uint32_t nr = gefaltet->Nr[u];
    return suche.PasstGefaltet(nr == 0 ? texte[u] : std::string_view(gefaltet->Texte[nr - 1]));
  };
  // Nach Grundtextnummern: die passenden Verse stehen vorab als Bitfeld fest.
  std::vector<std::uint64_t> nummernTreffer;
  if (a.Modus.Nummern) {
    if (b.Grundnummern && b.Grundnummern->Verse() == texte.size()) nummernTreffer = NummernTreffer(*b.Grundnummern, wortfeld);
    else nummernTreffer.assign((texte.size() + 63) / 64, 0);
  }
  const auto nummerPasst = [&](std::int32_t v) {
    const auto u = static_cast<std::size_t>(v);
    return v >= 0 && u < texte.size() && ((nummernTreffer[u >> 6] >> (u & 63)) & 1u) != 0;
  };
  if (a.Schritt == Suchschritt::Oder) {
    const std::int32_t letzter = std::min<std::int32_t>(
        b.LetzterVersIndex, (a.Vorab ? a.Vorab->Verse : static_cast<std::int32_t>(b.Originaltext.size())) - 1);
    auto zeile = [&](std::int32_t v) { return b.Originaltext[static_cast<std::size_t>(v)]; };
    const std::int32_t von = std::max<std::int32_t>(a.Von, 0);
    const std::int32_t bis = std::min(a.Bis, letzter);
    if (a.Modus.Nummern) {
      e.Untersucht = std::max(bis - von + 1, 0);
      for (std::int32_t v = von; v <= bis; ++v)
        if (nummerPasst(v)) {
          fundliste.push_back(FundlistenEintrag(v));
          ++e.Anzahl;
        }
      e.Fundliste = std::move(fundliste);
      return e;
    }
    if (a.Vorab) {
      e.Untersucht = std::max(bis - von + 1, 0);
      fundliste.reserve(fundliste.size() + a.Vorab->Funde.size());
      for (const std::int32_t v : a.Vorab->Funde) {
        if (v < von || v > bis) continue;
        fundliste.push_back(FundlistenEintrag(v));
        ++e.Anzahl;
      }
      e.Fundliste = std::move(fundliste);
      return e;
    }
    const Wortfeldsuche suche(wortfeld, a.Modus);
    if (!fortschritt && bis - von >= 8192 && std::thread::hardware_concurrency() >= 2) {
      // Ohne Fortschrittsanzeige (Kommandozeile) sucht ein zweiter Faden die hintere Haelfte;
      // beide lesen nur. Die Funde bleiben in Versreihenfolge.
      const std::int32_t mitte = von + (bis - von) / 2;
      auto teil = [&](std::int32_t anfang, std::int32_t ende, std::vector<std::int32_t>& funde) {
        for (std::int32_t v = anfang; v <= ende; ++v)
          if (textPasst(suche, v)) funde.push_back(v);
      };
      std::vector<std::int32_t> vorn, hinten;
      std::thread faden(teil, mitte + 1, bis, std::ref(hinten));
      teil(von, mitte, vorn);
      faden.join();
      e.Untersucht = bis - von + 1;
      for (const auto* funde : {&vorn, &hinten})
        for (std::int32_t v : *funde) fundliste.push_back(FundlistenEintrag(v));
      e.Anzahl = static_cast<std::int32_t>(vorn.size() + hinten.size());
      e.Fundliste = std::move(fundliste);
      return e;
    }
    int fort = 0;
    for (std::int32_t v = von; v <= bis; ++v) {
      ++e.Untersucht;
      if (++fort > 100) {
        fort = 1;
        if (fortschritt) fortschritt(std::to_string(v) + " *  * " + std::string(zeile(v)));
      }
      if (textPasst(suche, v)) {
        fundliste.push_back(FundlistenEintrag(v));
        ++e.Anzahl;
      }
    }
    e.Fundliste = std::move(fundliste);
    return e;
  }

  // UND und NICHT: ein Eintrag ohne Vers in der Liste passt nie.
  const bool und = a.Schritt == Suchschritt::Und;
  const std::int32_t umkreis = und ? std::clamp<std::int32_t>(a.Umkreis, 0, UmkreisHoechstens) : 0;
  // Mit dem Wortindex stehen die passenden Verse (ganze Woerter) vorab fest; sonst wird jeder
  // Vers gelesen, den die Liste braucht.
  const bool mitIndex = a.Modus.Nummern || (!a.Modus.Fragmente && b.Index && b.Index->Verse() == texte.size());
  std::vector<std::uint64_t> treffer;
  std::optional<Wortfeldsuche> suche;
  if (a.Modus.Nummern)
    treffer = std::move(nummernTreffer);
  else if (mitIndex)
    treffer = b.Index->Treffer(wortfeld);
  else
    suche.emplace(wortfeld, a.Modus);
  // Kennt der Index die Kapitelanfaenge, erweitert er die Treffer gleich um den Umkreis.
  const bool erweitert = mitIndex && !a.Modus.Nummern && umkreis > 0 && b.Index->UmkreisErweitern(treffer, umkreis);
  const auto versPasst = [&](std::int32_t v) {
    if (v < 0 || static_cast<std::size_t>(v) >= texte.size()) return false;
    const auto u = static_cast<std::size_t>(v);
    if (mitIndex) return ((treffer[u >> 6] >> (u & 63)) & 1u) != 0;
    ++e.Gelesen;
    return textPasst(*suche, v);
  };
  // Mit Umkreis, den der Index nicht schon erweitert hat: jeder Vers wird hoechstens einmal
  // geprueft (0 offen, 1 passt nicht, 2 passt).
  std::vector<std::uint8_t> geprueft;
  const auto& buecher = b.VerslisteS[VsBuch];
  const auto& kapitel = b.VerslisteI[ViKapitel];
  const auto gemerkt = [&](std::int32_t v) {
    std::uint8_t& g = geprueft[static_cast<std::size_t>(v)];
    if (g == 0) g = versPasst(v) ? 2 : 1;
    return g == 2;
  };
  // Die Nachbarn im selben Kapitel: [erster, letzter] um v, hoechstens umkreis Verse weit.
  const auto nachbarn = [&](std::int32_t v, std::int32_t& erster, std::int32_t& letzter) {
    const auto n = static_cast<std::int32_t>(std::min({texte.size(), kapitel.size(), buecher.size()}));
    erster = letzter = v;
    if (v >= n) return;
    const auto gleich = [&](std::int32_t u) {
      return kapitel[static_cast<std::size_t>(u)] == kapitel[static_cast<std::size_t>(v)] &&
             buecher[static_cast<std::size_t>(u)] == buecher[static_cast<std::size_t>(v)];
    };
    while (erster > 0 && v - erster < umkreis && gleich(erster - 1)) --erster;
    while (letzter + 1 < n && letzter - v < umkreis && gleich(letzter + 1)) ++letzter;
  };
  // Erst die schon geprueften Verse des Umkreises (kosten nichts), dann die uebrigen vom
  // hintersten zum vordersten, bis einer passt: die Liste kommt meist in Bibelreihenfolge, und
  // die hinteren Verse liegen auch im Umkreis der naechsten Eintraege.
  const auto imUmkreis = [&](std::int32_t v) {
    if (v < 0 || static_cast<std::size_t>(v) >= texte.size()) return false;
    if (geprueft.empty()) geprueft.assign(texte.size(), 0);
    std::int32_t erster = v, letzter = v;
    nachbarn(v, erster, letzter);
    for (std::int32_t u = erster; u <= letzter; ++u)
      if (geprueft[static_cast<std::size_t>(u)] == 2) return true;
    for (std::int32_t u = letzter; u >= erster; --u)
      if (geprueft[static_cast<std::size_t>(u)] == 0 && gemerkt(u)) return true;
    return false;
  };
  std::vector<std::string> bleibt;
  bleibt.reserve(fundliste.size());
  for (std::string& eintrag : fundliste) {
    ++e.Untersucht;
    const std::int32_t v = FundlistenNummer(eintrag);
    const bool passt = umkreis > 0 && !erweitert ? imUmkreis(v) : versPasst(v);
    if (passt) ++e.Anzahl;
    if (passt == und) bleibt.push_back(std::move(eintrag));
  }
  e.Fundliste = std::move(bleibt);
  return e;
}

void WortindexBauenWennLohnend(Bibeldaten& b) {
  // Der Bau kostet etwa so viel, wie kIndexKosten-mal alle Verse zu lesen. Gebaut wird, sobald
  // UND und NICHT seit dem Laden so viel gelesen haben; danach liest keine dieser Suchen mehr
  // einen Vers. So kostet eine Folge von Suchen hoechstens doppelt so viel wie im besten Fall.
  const auto verse = static_cast<std::int64_t>(b.VerslisteS[VsText].size());
  if (verse > 0 && b.OhneIndexGelesen >= kIndexKosten * verse) WortindexBauen(b);
}

void VerseFalten(Bibeldaten& b) {
  const Zeilenliste& texte = b.VerslisteS[VsText];
  if (b.Gefaltet && b.Gefaltet->Nr.size() == texte.size()) return;
  auto g = std::make_shared<GefalteteVerse>();
  g->Nr.assign(texte.size(), 0);
  for (std::size_t v = 0; v < texte.size(); ++v) {
    if (!FaltungAusserhalbAscii(texte[v])) continue;
    g->Texte.push_back(TextFalten(texte[v]));
    g->Nr[v] = static_cast<std::uint32_t>(g->Texte.size());
  }
  b.Gefaltet = std::move(g);
}

void WortindexBauen(Bibeldaten& b) {
  if (!b.Index && !b.VerslisteS[VsText].empty()) b.Index = std::make_shared<const Wortindex>(b);
}

Suchlauf BibelstellenSuchen(Zustand& z, Dialoge& d, Suchschritt schritt, const std::vector<std::string>& wortfeld,
                            Suchmodus modus, const std::string& versNummer, const std::string& versNummerbis,
                            const Suchfortschritt& fortschritt, const Vorabsuche* vorab, std::int32_t umkreis) {
  Suchlauf lauf;
  const Bibeldaten& b = z.Bibel;
  if (!b.TextMitAdressenOK) {
    d.Zeige("Text mit Adressen wurde nicht korrekt eingelesen.");
    return lauf;
  }
  z.ErgebnisGeaendert = true;
  if (wortfeld.empty() || (vorab ? vorab->Verse == 0 : b.Originaltext.empty())) return lauf;
  lauf.Infozeile = true;
  lauf.Text = "Suchergebnisse zum Wortfeld";

  Suchauftrag a;
  a.Schritt = schritt;
  a.Modus = modus;
  a.Vorab = vorab;
  a.Umkreis = std::clamp<std::int32_t>(umkreis, 0, UmkreisHoechstens);
  if (schritt == Suchschritt::Oder) {
    // Ohne Zahl im Feld bleibt der Bereich an dieser Seite offen (Anfang bzw. Ende der Bibel).
    std::int64_t von = 1, bis = static_cast<std::int64_t>(b.LetzterVersIndex) + 1;
    ZahlLesen(versNummer, von);
    ZahlLesen(versNummerbis, bis);
    std::int64_t s = std::max<std::int64_t>(von - 1, 0);
    std::int64_t e = std::min<std::int64_t>(bis - 1, b.LetzterVersIndex);
    if (e < s) {
      d.Zeige("Anfang ber Auswertung ist nach dem Ende der Auswertung.\rFehler\rBereich neu einstellen.");
      return lauf;
    }
    a.Von = static_cast<std::int32_t>(s);
    a.Bis = static_cast<std::int32_t>(e);
  }

  // Der Wortindex hilft nur ganzen Woertern; nur ihre gelesenen Verse zaehlen fuer ihn.
  const bool ganz = schritt != Suchschritt::Oder && !modus.Fragmente && !modus.Nummern;
  if (modus.Fragmente && !modus.GrossBeachten && !vorab && !modus.Nummern) VerseFalten(z.Bibel);
  if (ganz && z.WortindexSofort) WortindexBauen(z.Bibel);
  if (ganz) WortindexBauenWennLohnend(z.Bibel);
  const bool neu = z.Fundliste.empty();
  Suchergebnis e = Suchen(b, wortfeld, a, std::move(z.Fundliste), fortschritt);
  if (ganz) z.Bibel.OhneIndexGelesen += e.Gelesen;
  // Weitere ODER-Suchen fuegen Verse hinzu: der Bereich umfasst dann alle ihre Bereiche.
  // UND und NICHT waehlen unter den Funden und lassen ihn.
  if (schritt == Suchschritt::Oder) {
    if (neu) {
      z.ErgebnisVon = a.Von;
      z.ErgebnisBis = a.Bis;
    } else if (z.ErgebnisBis >= z.ErgebnisVon) {
      z.ErgebnisVon = std::min(z.ErgebnisVon, a.Von);
      z.ErgebnisBis = std::max(z.ErgebnisBis, a.Bis);
    }
  }
  z.Fundliste = std::move(e.Fundliste);
  const std::string gesamt = std::to_string(z.Fundliste.size());
  const std::string rest = " Vorkommen aus " + std::to_string(e.Untersucht) + " Versen";
  if (schritt == Suchschritt::Oder) {
    lauf.Text = "Neue Suchergebnisse zum Wortfeld:   " + std::to_string(e.Anzahl) + " bisher insgesamt " + gesamt + rest;
    HistorieErweitern(z, "ODER", wortfeld);
  } else {
    lauf.Text = "Neue Suchergebnisse zum Wortfeld: " + std::to_string(e.Anzahl) + " bisher, aber insgesamt " + gesamt +
                rest;
    HistorieErweitern(z, schritt == Suchschritt::Und ? UndHistorienart(a.Umkreis) : std::string("NICHT"), wortfeld);
  }
  if (modus.Nummern) lauf.Hinweis = KeineNummerHinweis(wortfeld);
  else if (!modus.Fragmente) lauf.Hinweis = NieGanzesWortHinweis(wortfeld);
  lauf.Gelaufen = true;
  return lauf;
}

std::vector<std::string> NieGanzeWoerter(const std::vector<std::string>& wortfeld) {
  std::vector<std::string> nie;
  for (const std::string& w : wortfeld)
    if (!w.empty() && !EinWort(w) && std::find(nie.begin(), nie.end(), w) == nie.end()) nie.push_back(w);
  return nie;
}

std::string NieGanzesWortHinweis(const std::vector<std::string>& wortfeld) {
  const std::vector<std::string> nie = NieGanzeWoerter(wortfeld);
  if (nie.empty()) return {};
  std::string liste;
  for (const std::string& w : nie) liste += (liste.empty() ? "„" : ", „") + w + "“";
  return std::string(nie.size() == 1 ? "Als ganzes Wort nie zu finden" : "Als ganze Wörter nie zu finden") +
         ", weil nicht nur aus Buchstaben: " + liste + ". Dafür „Wortfragmente suchen“ wählen.";
}

std::string UndHistorienart(std::int32_t umkreis) {
  return umkreis > 0 ? "UND \xc2\xb1" + std::to_string(umkreis) : std::string("UND");
}

void ErgebnisLoeschen(Zustand& z) {
  z.Fundliste.clear();
  z.ErgebnisVon = 0;
  z.ErgebnisBis = -1;
  z.ErgebnisGeaendert = true;
  z.HistorieAnzahl = 0;
}

Suchbereich Ergebnisbereich(const Zustand& z) {
  const std::int32_t letzter = z.Bibel.LetzterVersIndex;
  if (z.ErgebnisVon >= 0 && z.ErgebnisVon <= z.ErgebnisBis && z.ErgebnisBis <= letzter)
    return {z.ErgebnisVon, z.ErgebnisBis, true};
  return {0, letzter, false};
}

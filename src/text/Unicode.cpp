/*
 * Classifies codepoints as letter, capital or combining mark, folds case and writes codepoints as
 * UTF-8, asking ICU only from U+0080 on. Both TextFalten variants share one walk over the bytes,
 * which folds valid characters and hands the rest through unchanged. FaltungAusserhalbAscii and
 * FaltungsVerdacht build no text: the first decides exactly whether folding changes a character
 * beyond ASCII, the second only finds candidates. Both skip byte pairs known not to fold, so their
 * lists of pairs have to stay in step.
 */
#include "text/Unicode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <unicode/uchar.h>

#include <cstring>

namespace unicode {

namespace {

// Kleinster Codepunkt je Folgenlaenge; kleinere sind ueberlang geschrieben.
constexpr char32_t kKleinster[9] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000, 0xFFFFFFFF, 0xFFFFFFFF};

// The length test comes first because it guards the table index. C1 81 decodes to 0x41, below the
// 0x80 required for two bytes, so it is overlong and not an A. Lengths five to eight never pass,
// even if their value wraps in 32 bits, because their minimum already exceeds U+10FFFF.
bool Gueltig(char32_t c, std::size_t laenge) {
  return laenge < 9 && c >= kKleinster[laenge] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Laenge der Folge ab p, wenn sie wohlgeformt ist (Folgebytes vorhanden), sonst 0.
std::size_t FolgenLaenge(const unsigned char* s, std::size_t p, std::size_t n) {
  const unsigned b = s[p];
  const std::size_t laenge = b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4
                           : b < 0xFC ? 5 : b < 0xFE ? 6 : b == 0xFE ? 7 : 8;
  // Comparing with n - p relies on p < n and keeps the loop below from reading past the end.
  if (laenge == 0 || laenge > n - p) return 0;
  for (std::size_t i = 1; i < laenge; ++i)
    if ((s[p + i] & 0xC0) != 0x80) return 0;
  return laenge;
}

// Ruft f(p, laenge, gefaltet) fuer jedes Zeichen ab; gefaltet ist der Codepunkt nach der Faltung
// oder, fuer Bytes, die bleiben, wie sie sind, ein Wert ueber U+10FFFF.
constexpr char32_t kBleibt = 0xFFFFFFFF;
template <class F>
void Durchlaufen(std::string_view text, F&& f) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t p = 0; p < n;) {
    const unsigned char b = s[p];
    if (b < 0x80) {
      f(p, 1, b >= 'A' && b <= 'Z' ? char32_t{b} + 32 : char32_t{b});
      ++p;
      continue;
    }
    const std::size_t laenge = FolgenLaenge(s, p, n);
    if (laenge == 0) {
      // Only one byte is consumed, so a character right behind a broken lead byte is still
      // recognised.
      f(p, 1, kBleibt);
      ++p;
      continue;
    }
    const char32_t c = Codepunkt(s + p, laenge);
    f(p, laenge, Gueltig(c, laenge) ? Falten(c) : kBleibt);
    p += laenge;
  }
}

}  // namespace

std::uint8_t Art(char32_t c) {
  if (c < 0x80) {
    // Setting bit 0x20 maps A-Z onto a-z; the neighbours stay outside, as '@' becomes 0x60 and '['
    // becomes 0x7B.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return c <= 'Z' ? Buchstabe | Gross : Buchstabe;
    return 0;
  }
  if (c > 0x10FFFF) return 0;
  const auto maske = U_MASK(u_charType(static_cast<UChar32>(c)));
  // Lu and Lt also belong to the L mask, so capitals have to be tested before it.
  if (maske & (U_GC_LU_MASK | U_GC_LT_MASK)) return Buchstabe | Gross;
  if (maske & U_GC_L_MASK) return Buchstabe;
  if (maske & U_GC_M_MASK) return Marke;
  return 0;
}

std::uint8_t Art(char32_t c, std::size_t laenge) { return Gueltig(c, laenge) ? Art(c) : 0; }

char32_t Falten(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

}  // namespace unicode

std::string TextFalten(std::string_view text) {
  std::string t;
  t.reserve(text.size());
  unicode::Durchlaufen(text, [&](std::size_t p, std::size_t laenge, char32_t c) {
    if (c == unicode::kBleibt)
      t.append(text.substr(p, laenge));
    else
      Utf8Anhaengen(t, c);
  });
  return t;
}

std::string TextFalten(std::string_view text, std::vector<std::uint32_t>& stellen) {
  std::string t;
  t.reserve(text.size());
  stellen.clear();
  stellen.reserve(text.size() + 1);
  unicode::Durchlaufen(text, [&](std::size_t p, std::size_t laenge, char32_t c) {
    if (c == unicode::kBleibt)
      t.append(text.substr(p, laenge));
    else
      Utf8Anhaengen(t, c);
    // resize fills only the entries for the bytes just appended. "Ⱥb" (C8 BA 62) folds to E2 B1 A5
    // 62, giving 0, 0, 0, 2 and, after the walk, 3.
    stellen.resize(t.size(), static_cast<std::uint32_t>(p));
  });
  stellen.push_back(static_cast<std::uint32_t>(text.size()));
  return t;
}

bool FaltungAusserhalbAscii(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t p = 0; p < n; ++p) {
    // ASCII acht Bytes auf einmal ueberspringen.
    while (p + 8 <= n) {
      std::uint64_t acht;
      std::memcpy(&acht, s + p, 8);
      if (acht & 0x8080808080808080ull) break;
      p += 8;
    }
    // The skip loop can stop exactly at n, where s[p] must not be read.
    if (p >= n) break;
    if (s[p] < 0x80) continue;
    // Haeufig und schnell: Latin-1 klein (C3 9F-BF) und die Zeichen U+0080-U+00BF ausser µ (C2 B5)
    // aendern sich nicht, gross (C3 80-9E) schon; ebenso bleiben die Satzzeichen U+2000-U+203F.
    if (p + 1 < n && ((s[p] == 0xC3 && s[p + 1] >= 0x9F && s[p + 1] <= 0xBF) ||
                      (s[p] == 0xC2 && s[p + 1] >= 0x80 && s[p + 1] <= 0xBF && s[p + 1] != 0xB5))) {
      ++p;
      continue;
    }
    if (p + 2 < n && s[p] == 0xE2 && s[p + 1] == 0x80 && (s[p + 2] & 0xC0) == 0x80) {
      p += 2;
      continue;
    }
    const std::size_t laenge = unicode::FolgenLaenge(s, p, n);
    if (laenge == 0) continue;
    const char32_t c = unicode::Codepunkt(s + p, laenge);
    // Invalid sequences do not count, since TextFalten leaves them as they are.
    if (unicode::Gueltig(c, laenge) && unicode::Falten(c) != c) return true;
    p += laenge - 1;
  }
  return false;
}

namespace {

// Die sicheren Paare wie in FaltungAusserhalbAscii: C3 9F-BF, C2 80-BF ohne B5, E2 80.
bool Verdaechtig(unsigned char a, unsigned char b) {
  if (a < 0xC0) return false;
  // This also reports × (C3 97), which does not fold; a false candidate is allowed, a missed one
  // is not.
  if (a == 0xC3) return b < 0x9F || b > 0xBF;
  if (a == 0xC2) return (b & 0xC0) != 0x80 || b == 0xB5;
  if (a == 0xE2) return b != 0x80;
  return true;
}

}  // namespace

std::size_t FaltungsVerdacht(const char* text, std::size_t ab, std::size_t n) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t p = ab;
#if defined(__SSE2__)
  const __m128i c0 = _mm_set1_epi8(static_cast<char>(0xC0));
  const __m128i c2 = _mm_set1_epi8(static_cast<char>(0xC2));
  const __m128i c3 = _mm_set1_epi8(static_cast<char>(0xC3));
  const __m128i e2 = _mm_set1_epi8(static_cast<char>(0xE2));
  const __m128i b5 = _mm_set1_epi8(static_cast<char>(0xB5));
  const __m128i x80 = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i x9f = _mm_set1_epi8(static_cast<char>(0x9F));
  const __m128i xbf = _mm_set1_epi8(static_cast<char>(0xBF));
  // 17 bytes must remain because b is loaded one byte further on, up to s[p + 16].
  for (; p + 17 <= n; p += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
    const __m128i fuehrend = _mm_cmpeq_epi8(_mm_and_si128(a, c0), c0);
    if (_mm_movemask_epi8(fuehrend) == 0) continue;  // nur ASCII und Folgebytes
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p + 1));
    const __m128i bFolge = _mm_cmpeq_epi8(_mm_and_si128(b, c0), x80);
    // SSE2 orders bytes only as signed, so max(b, 9F) == b stands for an unsigned b >= 9F, and min
    // for b <= BF.
    const __m128i b9fbf = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(b, x9f), b), _mm_cmpeq_epi8(_mm_min_epu8(b, xbf), b));
    const __m128i sicher = _mm_or_si128(
        _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(a, c3), b9fbf),
                     _mm_andnot_si128(_mm_cmpeq_epi8(b, b5), _mm_and_si128(_mm_cmpeq_epi8(a, c2), bFolge))),
        _mm_and_si128(_mm_cmpeq_epi8(a, e2), _mm_cmpeq_epi8(b, x80)));
    // Bit i stands for byte p + i, a lead byte not covered by a safe pair. A mask of 0x0020 yields
    // p + 5.
    const auto maske = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(sicher, fuehrend)));
    if (maske != 0) return p + static_cast<std::size_t>(__builtin_ctz(maske));
  }
#endif
  // Handles the tail, or the whole range without SSE2. A lead byte at n - 1 gets 0 as its
  // successor, which fits no safe pair, so it is reported.
  for (; p < n; ++p)
    if (Verdaechtig(s[p], p + 1 < n ? s[p + 1] : 0)) return p;
  return n;
}

// U+00E4 becomes C3 (0xC0 | 3) and A4 (0x80 | 0x24).
void Utf8Anhaengen(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

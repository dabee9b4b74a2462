// Buchstabenmasken eines Textes, sechzehn Bytes auf einmal: fuer das Zaehlen der Woerter beim
// Laden und die Suche nach ganzen Woertern. Der schnelle Weg fuer Texte aus ASCII, Latin-1 und
// typografischen Satzzeichen (U+2000-U+203F): Buchstaben sind a-z, A-Z, beide Bytes der
// Latin-1-Buchstaben (À-ÿ ausser × ÷, dazu ª µ º); jedes andere dieser Zeichen trennt. Alle
// anderen Zeichen (Griechisch, Hebraeisch, Kombinationszeichen ...) und Fehlgeformtes
// ueberlaesst der Block dem genauen Weg Zeichen fuer Zeichen (Wortscanner).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace buchstabenbloecke_intern {

#if defined(__SSE2__)
// Uebertrag von einem Block zum naechsten: Folgebytes und das zweite Byte eines Buchstabens, die
// vorn im naechsten Block stehen (Bits 0 und 1).
struct Uebertrag {
  unsigned Folge = 0;
  unsigned Umlaut = 0;
};

inline unsigned Maske(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }
inline __m128i Gleich(__m128i x, unsigned char c) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(c))); }
inline unsigned MitMuster(__m128i x, unsigned char und, unsigned char gleich) {
  return Maske(Gleich(_mm_and_si128(x, _mm_set1_epi8(static_cast<char>(und))), gleich));
}

// Buchstabenmaske der sechzehn Bytes ab q; q[16] und q[17] muessen lesbar sein. false bei einer
// fehlgeformten Folge oder einem Zeichen ausserhalb des schnellen Wegs.
inline bool Block(const unsigned char* q, Uebertrag& u, unsigned& buchstaben) {
  const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
  const __m128i klein = _mm_or_si128(b0, _mm_set1_epi8(0x20));
  buchstaben = Maske(_mm_and_si128(_mm_cmpgt_epi8(klein, _mm_set1_epi8('a' - 1)),
                                   _mm_cmplt_epi8(klein, _mm_set1_epi8('z' + 1))));
  const unsigned hoch = Maske(b0);
  if (hoch == 0 && u.Folge == 0) return true;
  const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 1));
  const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 2));
  const unsigned folge0 = MitMuster(b0, 0xC0, 0x80);
  const unsigned folge1 = MitMuster(b1, 0xC0, 0x80);
  const unsigned folge2 = MitMuster(b2, 0xC0, 0x80);
  const unsigned zwei = MitMuster(b0, 0xE0, 0xC0);
  const unsigned drei = MitMuster(b0, 0xF0, 0xE0);
  // Jedes hohe Byte ist Anfang oder Folgebyte einer Zwei- oder Drei-Byte-Folge ...
  if ((zwei | drei | folge0) != hoch) return false;
  // ... jeder Anfang hat seine Folgebytes ...
  if ((zwei & ~folge1) != 0 || (drei & ~(folge1 & folge2)) != 0) return false;
  // ... und jedes Folgebyte gehoert zu genau einem Anfang.
  const unsigned erwartet = (zwei << 1) | (drei << 1) | (drei << 2) | u.Folge;
  if (folge0 != (erwartet & 0xFFFFu)) return false;
  u.Folge = erwartet >> 16;
  // Schnell geht es nur mit Latin-1 (C2, C3) und den Satzzeichen U+2000-U+203F (E2 80): alle
  // anderen Zeichen entscheidet der genaue Weg mit den Zeichendaten.
  const unsigned c2 = Maske(Gleich(b0, 0xC2)), c3 = Maske(Gleich(b0, 0xC3));
  if ((zwei & ~(c2 | c3)) != 0) return false;
  if ((drei & ~(Maske(Gleich(b0, 0xE2)) & Maske(Gleich(b1, 0x80)))) != 0) return false;
  // Buchstaben: C3 80-BF ausser × und ÷ (97, B7); aus C2 nur ª, µ und º (AA, B5, BA).
  const unsigned keinC3 = Maske(_mm_or_si128(Gleich(b1, 0x97), Gleich(b1, 0xB7)));
  const unsigned c2Buchstabe = Maske(_mm_or_si128(_mm_or_si128(Gleich(b1, 0xAA), Gleich(b1, 0xB5)), Gleich(b1, 0xBA)));
  // Buchstabenanfaenge; beide Bytes eines solchen Zeichens sind Buchstaben.
  const unsigned anfang = (c3 & ~keinC3) | (c2 & c2Buchstabe);
  const unsigned zweites = (anfang << 1) | u.Umlaut;
  buchstaben |= anfang | (zweites & 0xFFFFu);
  u.Umlaut = zweites >> 16;
  return true;
}
#endif

}  // namespace buchstabenbloecke_intern

// Ruft f(maske, basis) fuer jeden Block von sechzehn Bytes ab Textstelle basis (Bit k: Byte
// basis + k ist ein Buchstabe; Bytes hinter dem Text sind keine). f liefert false, um
// aufzuhoeren. Ergebnis: false, wenn der Text ein Zeichen ausserhalb des schnellen Wegs oder
// Fehlgeformtes enthaelt (oder es keine SSE2-Befehle gibt); dann hat f nur einen Teil gesehen.
template <class F>
bool BuchstabenBloecke(std::string_view text, F&& f) {
#if defined(__SSE2__)
  using namespace buchstabenbloecke_intern;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  Uebertrag u;
  unsigned maske = 0;
  size_t i = 0;
  for (; i + 18 <= n; i += 16) {
    if (!Block(s + i, u, maske)) return false;
    if (!f(maske, i)) return true;
  }
  // Der Rest, mit Nullbytes (keine Buchstaben, keine Folgen) aufgefuellt.
  alignas(16) unsigned char rest[48] = {};
  if (n > i) std::memcpy(rest, s + i, n - i);  // eine leere Sicht darf keinen Zeiger haben
  for (size_t k = 0; i + k < n; k += 16) {
    if (!Block(rest + k, u, maske)) return false;
    if (!f(maske, i + k)) return true;
  }
  // Eine Folge, deren Folgebytes im aufgefuellten Teil fehlen, ist abgeschnitten.
  return u.Folge == 0;
#else
  (void)text;
  (void)f;
  return false;
#endif
}

// Wortscanner: liefert dieselben Woerter mit denselben Merkmalen wie WoerterZerlegen, aber ohne
// Speicher anzufordern, als Sicht in den Text. Ein Wort ist eine Folge von Buchstaben (jede
// Unicode-Kategorie L) samt Kombinationszeichen (Kategorie M) hinter ihnen; alles andere trennt. Fuer die heissen Schleifen (Wortliste der ganzen
// Bibel, Ganzwortsuche).
//
// Verworfene Bytes (einzelne Folgebytes, fehlgeformte Folgen) sind keine Zeichen und trennen
// daher keine Woerter. Steht so ein Byte mitten in einem Wort, ist das Wort nicht mehr am Stueck
// im Text; dann zeigt Wort in einen Puffer des Scanners (gueltig bis zum naechsten Aufruf).
// Nur in diesem Fall wird Speicher angefordert.
//
// Gebrauch:
//   Wortscanner scanner(text);
//   for (WortFund w; scanner.Naechstes(w);) { ... w.Wort ... }
#pragma once

#include "text/Unicode.h"

#include <cstdint>
#include <string>
#include <string_view>

struct WortFund {
  std::string_view Wort;
  bool Gross = false;
  bool Satzanfang = false;
  int Anfang = 0;       // Zeichenindex des ersten Zeichens (1-basiert)
  int Laenge = 0;       // Zeichen
  int ErstesByte = 0;   // Byteposition des ersten Bytes (1-basiert)
  int LetztesByte = 0;  // Byteposition des letzten Bytes des letzten Buchstabens
};

namespace wortscanner_intern {

// Je Byte: Folgenlaenge im oberen Halbbyte, Klasse eines Ein-Byte-Zeichens im unteren. Klein
// heisst hier: ein Buchstabe, der nicht gross ist (auch ohne Gross-/Kleinschreibung wie im
// Hebraeischen). Marke: ein Kombinationszeichen, das hinter einem Buchstaben zum Wort gehoert.
enum : std::uint8_t { Klein = 1, Gross = 2, Satzende = 4, Marke = 8, Buchstabe = Klein | Gross };

struct Tabelle {
  std::uint8_t art[256];
};

constexpr Tabelle TabelleBauen() {
  Tabelle t{};
  for (int b = 0; b < 256; ++b) {
    int laenge = b < 0x80 ? 1 : b < 0xC0 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4
               : b < 0xFC ? 5 : b < 0xFE ? 6 : b == 0xFE ? 7 : 8;
    int klasse = 0;
    if (b >= 'a' && b <= 'z') klasse = Klein;
    if (b >= 'A' && b <= 'Z') klasse = Gross;
    if (b == '!' || b == '.' || b == ':' || b == '?') klasse = Satzende;
    t.art[b] = static_cast<std::uint8_t>(laenge << 4 | klasse);
  }
  return t;
}

inline constexpr Tabelle kTabelle = TabelleBauen();

// Klasse einer wohlgeformten Folge ab s von laenge Bytes (ab 2): Klein, Gross, Marke oder 0.
inline std::uint8_t FolgenKlasse(const std::uint8_t* s, std::size_t laenge) {
  const std::uint8_t a = unicode::FolgenArt(s, laenge);
  return (a & unicode::Gross) ? Gross : (a & unicode::Buchstabe) ? Klein : (a & unicode::Marke) ? Marke : 0;
}

// Sind die Bytes p+1 .. p+laenge-1 alle Folgebytes? (Die Folge liegt schon im Text.)
inline bool FolgebytesOk(const std::uint8_t* s, std::size_t p, std::size_t laenge) {
  for (std::size_t i = 1; i < laenge; ++i)
    if ((s[p + i] & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace wortscanner_intern

class Wortscanner {
 public:
  explicit Wortscanner(std::string_view text) : text_(text) {}

  // Naechstes Wort in fund; false, wenn keins mehr kommt.
  bool Naechstes(WortFund& fund) {
    using namespace wortscanner_intern;
    const auto* s = reinterpret_cast<const std::uint8_t*>(text_.data());
    const std::size_t n = text_.size();
    std::size_t p = pos_;

    // Bis zum ersten Buchstaben; Nicht-Buchstaben zaehlen als Zeichen mit.
    std::uint8_t klasse = 0;
    std::size_t laenge = 1;
    for (;;) {
      if (p >= n) return Ende(p);
      const std::uint8_t art = kTabelle.art[s[p]];
      laenge = art >> 4;
      if (laenge == 1) {
        klasse = art & 0x0F;
        if (klasse & Buchstabe) break;
        if (klasse & Satzende) satzanfang_ = true;
        ++zeichen_;
        ++p;
        continue;
      }
      if (laenge == 0) { ++p; continue; }
      if (laenge > n - p) return Ende(p);  // abgeschnittene Folge beendet den Lauf
      if (!FolgebytesOk(s, p, laenge)) { p += laenge; continue; }
      ++zeichen_;
      if ((klasse = FolgenKlasse(s + p, laenge)) & Buchstabe) break;
      p += laenge;
    }

    // Wortanfang bei p.
    const std::size_t anfang = p;
    if (laenge == 1) ++zeichen_;
    fund.Anfang = zeichen_;
    fund.Gross = (klasse & Gross) != 0;
    fund.Satzanfang = satzanfang_;
    satzanfang_ = false;
    p += laenge;
    std::size_t ende = p;  // hinter dem letzten Buchstaben
    bool luecke = false;   // verworfene Bytes seit dem letzten Buchstaben
    bool unterbrochen = false;
    for (;;) {
      const std::size_t lauf = p;
      while (p < n && (kTabelle.art[s[p]] & Buchstabe)) ++p;
      if (p > lauf) {
        zeichen_ += static_cast<int>(p - lauf);
        ende = p;
        unterbrochen = unterbrochen || luecke;
        luecke = false;
      }
      if (p >= n || s[p] < 0x80) break;
      laenge = kTabelle.art[s[p]] >> 4;
      if (laenge == 0) { ++p; luecke = true; continue; }
      if (laenge > n - p) break;
      if (!FolgebytesOk(s, p, laenge)) { p += laenge; luecke = true; continue; }
      if (!(FolgenKlasse(s + p, laenge) & (Buchstabe | Marke))) break;
      p += laenge;
      ++zeichen_;
      ende = p;
      unterbrochen = unterbrochen || luecke;
      luecke = false;
    }
    pos_ = p;
    fund.Laenge = zeichen_ - fund.Anfang + 1;
    fund.ErstesByte = static_cast<int>(anfang) + 1;
    fund.LetztesByte = static_cast<int>(ende);
    fund.Wort = unterbrochen ? Zusammensetzen(anfang, ende) : text_.substr(anfang, ende - anfang);
    return true;
  }

 private:
  bool Ende(std::size_t p) {
    pos_ = p;
    return false;
  }

  // Wort ohne die verworfenen Bytes zwischen anfang und ende.
  std::string_view Zusammensetzen(std::size_t anfang, std::size_t ende) {
    using namespace wortscanner_intern;
    const auto* s = reinterpret_cast<const std::uint8_t*>(text_.data());
    puffer_.clear();
    for (std::size_t p = anfang; p < ende;) {
      const std::size_t laenge = kTabelle.art[s[p]] >> 4;
      if (laenge == 0) { ++p; continue; }
      if (FolgebytesOk(s, p, laenge)) puffer_.append(text_.data() + p, laenge);
      p += laenge;
    }
    return puffer_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int zeichen_ = 0;  // bisher gezaehlte Zeichen
  bool satzanfang_ = true;
  std::string puffer_;
};

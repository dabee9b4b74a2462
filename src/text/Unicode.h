// Zeichendaten aller Sprachen aus ICU: Buchstabe, Grossbuchstabe, verbindendes Zeichen
// (Kombinationszeichen), und die einfache Gross-/Kleinfaltung (ein Zeichen zu einem Zeichen).
// ASCII und Latin-1 (a-z, Umlaute, ß, æ, ë ...) entscheiden Tabellen, ohne ICU zu fragen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {

// Merkmale eines Zeichens: Buchstabe (Kategorie L*), gross (Lu oder Lt, immer mit Buchstabe),
// Kombinationszeichen (Kategorie M*).
enum : std::uint8_t { Buchstabe = 1, Gross = 2, Marke = 4 };

std::uint8_t Art(char32_t c);
// Dasselbe fuer den Codepunkt einer Folge von laenge Bytes: ueberlange Folgen (ein Zeichen in mehr
// Bytes als noetig) sind keine Zeichen.
std::uint8_t Art(char32_t c, std::size_t laenge);

// Codepunkt einer wohlgeformten Folge von laenge Bytes (2 bis 8, Folgebytes geprueft); Folgen
// ueber U+10FFFF hinaus ergeben einen Wert, der kein Zeichen ist.
inline char32_t Codepunkt(const unsigned char* s, std::size_t laenge) {
  char32_t c = laenge >= 7 ? 0 : s[0] & (0x7Fu >> laenge);
  for (std::size_t i = 1; i < laenge; ++i) c = (c << 6) | (s[i] & 0x3Fu);
  return c;
}

// Merkmale der wohlgeformten Folge ab s (laenge Bytes, ab 2).
inline std::uint8_t FolgenArt(const unsigned char* s, std::size_t laenge) {
  if (laenge == 2 && s[0] == 0xC3) {
    // U+00C0-U+00FF: alles Buchstaben ausser × und ÷; gross bis U+00DE ausser ×, ß ist klein.
    const unsigned z = s[1];
    if (z == 0x97 || z == 0xB7) return 0;
    return z < 0x9F ? Buchstabe | Gross : Buchstabe;
  }
  return Art(Codepunkt(s, laenge), laenge);
}

// Einfache Faltung eines Codepunkts (u_foldCase mit der Vorgabe).
char32_t Falten(char32_t c);

}  // namespace unicode

// Haengt das Zeichen c (bis U+10FFFF) in UTF-8 an s an.
void Utf8Anhaengen(std::string& s, char32_t c);

// Gefalteter Text: jedes wohlgeformte Zeichen einfach gefaltet (Ä zu ä, Σ und ς zu σ, ß bleibt);
// fehlgeformte Bytes bleiben, wie sie sind. Die Bytelaenge kann sich aendern.
std::string TextFalten(std::string_view text);
// Dasselbe mit den Stellen: stellen[i] ist die Byteposition (ab 0) im Original, an der das Zeichen
// beginnt, zu dem Byte i des gefalteten Textes gehoert; stellen[gefaltet.size()] = text.size().
std::string TextFalten(std::string_view text, std::vector<std::uint32_t>& stellen);
// Aendert die Faltung ein Zeichen ausserhalb von A-Z? Dann reicht es nicht, nur A-Z zu falten.
bool FaltungAusserhalbAscii(std::string_view text);
// Erste Stelle in [ab, n), an der ein Zeichen beginnen koennte, das sich ausserhalb von A-Z faltet;
// n, wenn keine. Schnell und grosszuegig (sechzehn Bytes auf einmal): jeder Fund von
// FaltungAusserhalbAscii in einem Stueck von s liegt an einer solchen Stelle, nicht jede solche
// Stelle ist einer. Liest s[n] nie.
std::size_t FaltungsVerdacht(const char* s, std::size_t ab, std::size_t n);

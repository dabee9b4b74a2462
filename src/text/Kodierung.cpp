#include "text/Kodierung.h"

#include "text/Unicode.h"
#include "text/Zeichen.h"

#include <cstdint>

namespace {

// Windows-1252, Bytes 0x80-0x9F (veroeffentlichte Zuordnung). Die fuenf unbelegten Bytes
// stehen fuer den Codepunkt gleichen Werts, damit jedes Byte die Hin- und Rueckwandlung
// unversehrt uebersteht.
constexpr char32_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t AnsiCodepunkt(std::uint8_t byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252[byte - 0x80] : byte;
}

// Byte fuer den Codepunkt, oder '?' wenn Windows-1252 ihn nicht kennt.
char AnsiByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

// Decodiert die Folge ab p. Liefert den Codepunkt oder -1 fuer eine fehlgeformte oder nicht
// darstellbare Folge; p steht danach hinter ihr. Eine unvollstaendige Folge verschluckt nur ihre
// vorhandenen Folgebytes, damit ein nachfolgendes Zeichen erhalten bleibt. Ueberlange Formen
// und Ersatzzeichen (Surrogate) gelten als fehlgeformt.
long Decodieren(std::string_view text, std::size_t& p) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const auto laenge = static_cast<std::size_t>(ZeichenLaenge(byte(p)));
  if (laenge == 1) return byte(p++);
  if (laenge == 0) {
    ++p;
    return -1;
  }
  std::size_t folge = 0;
  while (folge + 1 < laenge && p + folge + 1 < text.size() && (byte(p + folge + 1) & 0xC0) == 0x80)
    ++folge;
  const std::size_t anfang = p;
  p += folge + 1;
  if (folge + 1 != laenge || laenge > 4) return -1;
  long cp = byte(anfang) & (0x7F >> laenge);
  for (std::size_t i = 1; i < laenge; ++i) cp = (cp << 6) | (byte(anfang + i) & 0x3F);
  constexpr long kKleinster[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kKleinster[laenge] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

std::string_view Entitaet(std::string_view zeichen) {
  struct Paar {
    std::string_view zeichen, entitaet;
  };
  static constexpr Paar kPaare[] = {{"ä", "&auml;"}, {"ö", "&ouml;"}, {"ü", "&uuml;"},
                                    {"Ä", "&Auml;"}, {"Ö", "&Ouml;"}, {"Ü", "&Uuml;"},
                                    {"ß", "&szlig;"}};
  for (const Paar& p : kPaare)
    if (p.zeichen == zeichen) return p.entitaet;
  return zeichen;
}

}  // namespace

std::string Utf8NachAnsi(std::string_view utf8) {
  std::string ansi;
  ansi.reserve(utf8.size());
  for (std::size_t p = 0; p < utf8.size();) {
    const long cp = Decodieren(utf8, p);
    ansi += cp < 0 ? '?' : AnsiByte(static_cast<char32_t>(cp));
  }
  return ansi;
}

std::string AnsiNachUtf8(std::string_view ansi) {
  std::string utf8;
  utf8.reserve(ansi.size() + ansi.size() / 8);
  for (char c : ansi) Utf8Anhaengen(utf8, AnsiCodepunkt(static_cast<std::uint8_t>(c)));
  return utf8;
}

std::string DoppelteKodierungAufheben(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  bool ausserhalbAscii = false;
  for (std::size_t p = 0; p < text.size();) {
    const long cp = Decodieren(text, p);
    if (cp < 0) return std::string(text);
    const char b = AnsiByte(static_cast<char32_t>(cp));
    // '?' steht auch fuer "nicht in Windows-1252": dann war der Text nie so kodiert.
    if (b == '?' && cp != '?') return std::string(text);
    ausserhalbAscii = ausserhalbAscii || cp >= 0x80;
    bytes += b;
  }
  if (!ausserhalbAscii) return std::string(text);
  for (std::size_t p = 0; p < bytes.size();)
    if (Decodieren(bytes, p) < 0) return std::string(text);
  return bytes;
}

std::string Utf8NachHtml(std::string_view utf8) {
  std::string mitEntitaeten;
  for (const ZeichenTeil& z : ZeichenZerlegen(utf8)) mitEntitaeten += Entitaet(z.Text);
  std::string html;
  for (char c : Utf8NachAnsi(mitEntitaeten)) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      html += c;
    } else {
      html += "&#";
      html += std::to_string(b);
      html += ';';
    }
  }
  return html;
}

std::string KleinSchreiben(std::string_view text) { return TextFalten(text); }

std::string HtmlMaskieren(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      default: r += c;
    }
  }
  return r;
}

/*
 * Captures the state of a directory's files, and writes and strictly rebuilds a remembered result
 * that contains them. PruefstandSchreiben joins a signature, length-prefixed fields and a closing
 * checksum; PruefstandLesen goes through the same order with Leser, whose ok stays false after the
 * first bad field, so several fields can be read before it is tested. The field order in
 * PruefstandSchreiben and Deuten must therefore stay the same.
 */
#include "corpus/Pruefstand.h"

#include <dirent.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {

constexpr std::string_view kKennung = "TSPRUEF1\n";

// FNV-1a ueber alles vor der Pruefsumme.
std::uint64_t Summe(std::string_view d) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : d) h = (h ^ c) * 1099511628211ull;
  return h;
}

// The length in front replaces escaping, so text may itself contain colons and newlines.
void Feld(std::string& aus, std::string_view text) {
  aus += std::to_string(text.size());
  aus += ':';
  aus += text;
  aus += '\n';
}
void Feld(std::string& aus, std::uint64_t z) { Feld(aus, std::to_string(z)); }

// Liest Felder "Laenge:Bytes\n"; jeder Fehler macht den Leser ungueltig.
struct Leser {
  std::string_view d;
  bool ok = true;
  std::string_view Text() {
    std::size_t laenge = 0;
    const auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), laenge);
    // Number of digits read. The check below tests for two more bytes before it subtracts 2, since
    // the unsigned difference would otherwise wrap around.
    const std::size_t kopf = static_cast<std::size_t>(p - d.data());
    // Die Laenge ohne fuehrende Null; nach ihr muessen ':', laenge Bytes und '\n' noch Platz haben.
    if (ec != std::errc() || kopf == 0 || (kopf > 1 && d[0] == '0') || d.size() - kopf < 2 || d[kopf] != ':' || laenge > d.size() - kopf - 2 ||
        d[kopf + 1 + laenge] != '\n') {
      ok = false;
      // With nothing left to read, every later Text() fails as well.
      d = {};
      return {};
    }
    const std::string_view t = d.substr(kopf + 1, laenge);
    // For 5:Hallo plus newline, kopf is 1, the text starts at 2 and 8 bytes are consumed.
    d.remove_prefix(kopf + 2 + laenge);
    return t;
  }
  std::uint64_t Zahl() {
    const std::string_view t = Text();
    std::uint64_t z = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), z);
    // Nur die Form, die PruefstandSchreiben schreibt: keine fuehrende Null.
    if (!ok || t.empty() || ec != std::errc() || p != t.data() + t.size() || (t.size() > 1 && t[0] == '0')) ok = false;
    return z;
  }
};

}  // namespace

bool DateienErfassen(const std::string& verzeichnis, const std::string& arbeitsordner,
                     std::vector<std::pair<std::string, Dateistand>>& dateien) {
  dateien.clear();
  DIR* ordner = ::opendir(verzeichnis.c_str());
  if (!ordner) return false;
  while (const dirent* e = ::readdir(ordner)) {
    const std::string name = e->d_name;
    // The dot rule also skips kPruefstanddatei, so a result stored in this folder does not alter
    // the list it describes.
    if (name.empty() || name[0] == '.') continue;
    Dateistand s;
    if (DateistandLesen(PfadVerbinden(verzeichnis, name), s)) dateien.emplace_back(name, s);
  }
  ::closedir(ordner);
  // readdir promises no order; sorting makes two captures of the same folder comparable element by
  // element.
  std::sort(dateien.begin(), dateien.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Tessaril.ini des Arbeitsordners (oder ihr Fehlen) zaehlt mit; "/" kommt in keinem Namen vor.
  Dateistand ini;
  if (DateistandLesen(PfadVerbinden(arbeitsordner, "Tessaril.ini"), ini)) dateien.emplace_back("/Tessaril.ini", ini);
  return true;
}

bool DateienRuhen(const std::vector<std::pair<std::string, Dateistand>>& dateien) {
  struct timespec jetzt{};
  ::clock_gettime(CLOCK_REALTIME, &jetzt);
  // In nanoseconds, like the timestamps: at 10.5 s the limit is 8500000000. Timestamps in the
  // future count as not at rest, and an empty list counts as at rest.
  const std::int64_t grenze = (static_cast<std::int64_t>(jetzt.tv_sec) - 2) * 1000000000 + jetzt.tv_nsec;
  return std::all_of(dateien.begin(), dateien.end(),
                     [&](const auto& d) { return d.second.Geaendert <= grenze && d.second.Status <= grenze; });
}

std::string PruefstandSchreiben(const Pruefstand& p) {
  std::string aus(kKennung);
  Feld(aus, p.Verzeichnis);
  Feld(aus, p.Arbeitsordner);
  // Going through 32 bits avoids sign extension: -1 is written as 4294967295, which Deuten rejects
  // as above 255.
  Feld(aus, static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.Status)));
  Feld(aus, p.Dateien.size());
  for (const auto& [name, s] : p.Dateien) {
    Feld(aus, name);
    for (const std::uint64_t z : {s.Groesse, s.Inode, s.Geraet, static_cast<std::uint64_t>(s.Geaendert),
                                  static_cast<std::uint64_t>(s.Status)})
      Feld(aus, z);
  }
  Feld(aus, p.Ausgabe);
  // The sum is computed before its own field is appended, so it covers the signature and all
  // fields before it.
  Feld(aus, Summe(aus));
  return aus;
}

namespace {

bool Deuten(std::string_view inhalt, Pruefstand& p) {
  if (inhalt.substr(0, kKennung.size()) != kKennung) return false;
  Leser l{inhalt.substr(kKennung.size())};
  p.Verzeichnis = l.Text();
  p.Arbeitsordner = l.Text();
  const std::uint64_t status = l.Zahl();
  const std::uint64_t anzahl = l.Zahl();
  // Both numbers are bounded before the narrowing cast and before the loop relies on anzahl.
  if (!l.ok || status > 255 || anzahl > 100000) return false;
  p.Status = static_cast<std::int32_t>(status);
  for (std::uint64_t i = 0; i < anzahl && l.ok; ++i) {
    std::pair<std::string, Dateistand> d;
    d.first = l.Text();
    d.second.Groesse = l.Zahl();
    d.second.Inode = l.Zahl();
    d.second.Geraet = l.Zahl();
    d.second.Geaendert = static_cast<std::int64_t>(l.Zahl());
    d.second.Status = static_cast<std::int64_t>(l.Zahl());
    p.Dateien.push_back(std::move(d));
  }
  p.Ausgabe = l.Text();
  // The unread rest begins with the checksum field, so this is the number of bytes the sum covers.
  // It must be taken before Zahl() consumes that field.
  const std::size_t vorSumme = inhalt.size() - l.d.size();
  const std::uint64_t summe = l.Zahl();
  return l.ok && l.d.empty() && summe == Summe(inhalt.substr(0, vorSumme));
}

}  // namespace

bool PruefstandLesen(std::string_view inhalt, Pruefstand& p) {
  p = Pruefstand{};
  if (Deuten(inhalt, p)) return true;
  // Deuten fills p as it reads; a failure must not leave half a result behind.
  p = Pruefstand{};
  return false;
}

/*
 * Keeps an INI file in memory as ordered sections of key and value pairs, and offers helpers for
 * reading decimal numbers and trimming the search history. Oeffnen parses the whole file and
 * remembers its name; reading and writing values then touch memory only, until Zurueckschreiben
 * renders everything through Text and saves it under that name. Comment lines and lines that
 * cannot be assigned to a section and key are not stored, so they do not reappear in the saved
 * file.
 */
#include "app/Einstellungen.h"

#include <climits>

namespace {

// Only the letters A to Z are folded; other bytes, such as those of umlauts, must match exactly.
bool GleichOhneGross(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The result points into the caller's text and is valid only as long as that text.
std::string_view Gestutzt(std::string_view s) {
  size_t a = 0, e = s.size();
  while (a < e && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(a, e - a);
}

}  // namespace

void SuchverlaufBegrenzen(std::vector<std::string>& eintraege) {
  if (eintraege.size() > kSuchverlaufEintraege) eintraege.resize(kSuchverlaufEintraege);
  for (std::string& e : eintraege) {
    if (e.size() <= kSuchverlaufBytes) continue;
    // e[n] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut moves
    // back: a two-byte character at positions 999 and 1000 leaves 999 bytes.
    size_t n = kSuchverlaufBytes;
    while (n > 0 && (static_cast<unsigned char>(e[n]) & 0xC0) == 0x80) --n;
    e.resize(n);
  }
}

// On failure zahl stays untouched.
bool DezimalzahlLesen(std::string_view text, int& zahl) {
  // Der haeufige Fall (Zahlenlisten der Bibel): nur Ziffern, hoechstens neun.
  if (!text.empty() && text.size() <= 9) {
    // Nine digits reach at most 999999999, which fits an int, so no overflow check is needed here.
    // Anything but plain digits falls through to the general path.
    int wert = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) wert = wert * 10 + (text[i] - '0');
    if (i == text.size()) {
      zahl = wert;
      return true;
    }
  }
  std::string_view t = Gestutzt(text);
  if (t.empty()) return false;
  size_t i = 0;
  bool negativ = false;
  if (t[0] == '+' || t[0] == '-') {
    negativ = t[0] == '-';
    i = 1;
  }
  if (i >= t.size()) return false;
  long long wert = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    wert = wert * 10 + (t[i] - '0');
    // One more than INT_MAX is let through so that "-2147483648" can be read; the range check
    // after the loop rejects the positive value. Stopping here also keeps long digit strings from
    // overflowing wert.
    if (wert > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negativ) wert = -wert;
  if (wert < INT_MIN || wert > INT_MAX) return false;
  zahl = static_cast<int>(wert);
  return true;
}

void Einstellungen::Oeffnen(const std::string& dateiname) {
  dateiname_ = dateiname;
  abschnitte_.clear();
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(dateiname, zeilen)) return;
  Abschnitt* aktuell = nullptr;
  for (const std::string& roh : zeilen) {
    std::string zeile(Gestutzt(roh));
    if (zeile.empty() || zeile[0] == ';') continue;
    if (zeile[0] == '[') {
      size_t ende = zeile.find(']');
      if (ende == std::string::npos) {
        // After a header without a closing bracket, keys are ignored until the next valid header.
        aktuell = nullptr;
        continue;
      }
      std::string name = zeile.substr(1, ende - 1);
      aktuell = nullptr;
      // A section that appears again continues the first one of that name.
      for (auto& a : abschnitte_)
        if (GleichOhneGross(a.name, name)) aktuell = &a;
      if (!aktuell) {
        abschnitte_.push_back({name, {}});
        // Taken after push_back, which may move the elements and invalidate older pointers.
        aktuell = &abschnitte_.back();
      }
      continue;
    }
    size_t gleich = zeile.find('=');
    if (!aktuell || gleich == std::string::npos) continue;
    std::string schluessel(Gestutzt(zeile.substr(0, gleich)));
    // Only the first equals sign separates: "A = b=c" gives the key "A" and the value " b=c", with
    // its leading space.
    std::string wert = zeile.substr(gleich + 1);
    bool schonDa = false;
    for (auto& e : aktuell->eintraege)
      if (GleichOhneGross(e.first, schluessel)) schonDa = true;
    // Doppelte Schluessel: der erste gilt.
    if (!schonDa) aktuell->eintraege.emplace_back(schluessel, wert);
  }
}

// The pointer is valid only until the entries are next changed.
const std::string* Einstellungen::Finde(const std::string& abschnitt,
                                        const std::string& schluessel) const {
  for (const auto& a : abschnitte_) {
    if (!GleichOhneGross(a.name, abschnitt)) continue;
    for (const auto& e : a.eintraege)
      if (GleichOhneGross(e.first, schluessel)) return &e.second;
  }
  return nullptr;
}

std::string Einstellungen::LeseText(const std::string& abschnitt, const std::string& schluessel,
                                    const std::string& vorgabe) const {
  const std::string* w = Finde(abschnitt, schluessel);
  return w ? *w : vorgabe;
}

int Einstellungen::LeseZahl(const std::string& abschnitt, const std::string& schluessel,
                            int vorgabe) const {
  // The default travels through the same parser as text, so a missing key and an unreadable value
  // both end in vorgabe.
  int zahl = 0;
  return DezimalzahlLesen(LeseText(abschnitt, schluessel, std::to_string(vorgabe)), zahl) ? zahl
                                                                                         : vorgabe;
}

// A known key is replaced in place and a new one appended, so the order of the file is preserved.
void Einstellungen::SchreibeText(const std::string& abschnitt, const std::string& schluessel,
                                 const std::string& wert) {
  Abschnitt* ziel = nullptr;
  for (auto& a : abschnitte_)
    if (GleichOhneGross(a.name, abschnitt)) ziel = &a;
  if (!ziel) {
    abschnitte_.push_back({abschnitt, {}});
    ziel = &abschnitte_.back();
  }
  for (auto& e : ziel->eintraege) {
    if (GleichOhneGross(e.first, schluessel)) {
      e.second = wert;
      return;
    }
  }
  ziel->eintraege.emplace_back(schluessel, wert);
}

void Einstellungen::SchreibeZahl(const std::string& abschnitt, const std::string& schluessel,
                                 int wert) {
  SchreibeText(abschnitt, schluessel, std::to_string(wert));
}

std::string Einstellungen::Text() const {
  std::string t;
  for (const auto& a : abschnitte_) {
    t += "[" + a.name + "]\r\n";
    for (const auto& e : a.eintraege) t += e.first + "=" + e.second + "\r\n";
    t += "\r\n";
  }
  return t;
}

DateiErgebnis Einstellungen::Zurueckschreiben() const { return DateiSchreiben(dateiname_, Text()); }

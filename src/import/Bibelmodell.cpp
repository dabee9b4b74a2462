/*
 * Cleans source text into verse lines and keeps a tally of what was left out of it.
 * VersTextAnhaengen and Zaehlen both pass their text through ZeileBereinigen, so verse lines and
 * report examples have the same spacing. Zaehlen fills the tally and Berichtzeilen turns it into
 * German report lines, with the enum value as index into both the counts and the names.
 */
#include "import/Bibelmodell.h"

std::string ZeileBereinigen(const std::string& zeile) {
  std::string s;
  s.reserve(zeile.size());
  // A gap is only remembered and then written before the next visible character, so gaps at either
  // end vanish: " a \t b " becomes "a b".
  bool luecke = false;
  for (char c : zeile) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
      luecke = true;
      continue;
    }
    if (luecke && !s.empty()) s.push_back(' ');
    luecke = false;
    s.push_back(c);
  }
  return s;
}

std::string TextAnfang(const std::string& s, int n) {
  int zeichen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Continuation bytes are not counted, so the cut falls before a whole character; a text of
    // exactly n characters comes back unchanged.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (zeichen++ == n) return s.substr(0, i) + " …";
  }
  return s;
}

void VersTextAnhaengen(ImportVers& vers, const std::string& text) {
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = text.find('\n', anfang);
    const std::string zeile =
        ZeileBereinigen(text.substr(anfang, ende == std::string::npos ? std::string::npos
                                                                     : ende - anfang));
    if (!zeile.empty()) vers.Zeilen.push_back(zeile);
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
}

namespace {

void EntitaetAnhaengen(std::string& text, const std::string& name) {
  if (name == "amp") text += '&';
  else if (name == "lt") text += '<';
  else if (name == "gt") text += '>';
  else if (name == "quot") text += '"';
  else if (name == "apos") text += '\'';
  else text += "&" + name + ";";
}

}  // namespace

std::string Aufgeloest(const std::string& roh, std::size_t anfang, std::size_t ende) {
  std::string stueck;
  for (std::size_t k = anfang; k < ende; ++k) {
    if (roh[k] == '&') {
      const std::size_t s = roh.find(';', k);
      // Takes names of up to eight bytes that end before ende; any other ampersand is copied as it
      // stands. Resolved text is not scanned again.
      if (s != std::string::npos && s < ende && s - k < 10) {
        EntitaetAnhaengen(stueck, roh.substr(k + 1, s - k - 1));
        k = s;
        continue;
      }
    }
    stueck += roh[k];
  }
  return stueck;
}

namespace {

constexpr std::size_t kBeispiele = 3;
constexpr int kBeispielZeichen = 40;

struct ArtName {
  const char* Einzahl;
  const char* Mehrzahl;
};

// Must keep the order of Auslassung, whose value is the index.
constexpr ArtName kArtNamen[] = {
    {"Fußnote", "Fußnoten"},
    {"Querverweis", "Querverweise"},
    {"Überschrift", "Überschriften"},
    {"Sprecherangabe", "Sprecherangaben"},
    {"Text außerhalb der Verse", "Texte außerhalb der Verse"},
};

}  // namespace

void Auslassungen::Zaehlen(Auslassung art, const std::string& wo, const std::string& text) {
  Art& a = Arten[static_cast<std::size_t>(art)];
  ++a.Anzahl;
  // Counting goes on after the third example; Berichtzeilen then ends the line with "…".
  if (a.Beispiele.size() >= kBeispiele) return;
  const std::string t = ZeileBereinigen(text);
  a.Beispiele.push_back(t.empty() ? wo : wo + " „" + TextAnfang(t, kBeispielZeichen) + "“");
}

std::vector<std::string> Auslassungen::Berichtzeilen() const {
  std::vector<std::string> zeilen;
  for (std::size_t i = 0; i < Arten.size(); ++i) {
    const Art& a = Arten[i];
    if (a.Anzahl == 0) continue;
    std::string z = std::to_string(a.Anzahl) + " " +
                    (a.Anzahl == 1 ? kArtNamen[i].Einzahl : kArtNamen[i].Mehrzahl) +
                    " übergangen" +
                    (i == static_cast<std::size_t>(Auslassung::AusserhalbDerVerse) ? "" : " (kein Verstext)");
    for (std::size_t b = 0; b < a.Beispiele.size(); ++b) z += (b == 0 ? ": " : "; ") + a.Beispiele[b];
    if (a.Anzahl > static_cast<long>(a.Beispiele.size())) z += "; …";
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

/*
 * Parses text that a module source delivers and checks the names, hosts and paths in it. Zeilen
 * and Getrimmt prepare the lines for the .conf reader, the source list and InstallMgr.conf; the
 * latter two hand their values to QuellenEintragLesen, which splits them at "|" and applies the
 * validity tests. The source list is rejected as a whole on a bad entry, whereas InstallMgr.conf
 * merely loses it. Nothing here keeps state between calls; results go into the caller's objects.
 */
#include "import/Modulkonf.h"

#include <algorithm>
#include <cctype>

namespace {

// "\r" is removed only at the end; spaces and tabs go on both sides. A string of blanks gives an
// empty one.
std::string Getrimmt(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Zeilen mit CR LF, LF oder CR.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t e = text.find_first_of("\r\n", i);
    if (e == std::string::npos) e = text.size();
    z.push_back(text.substr(i, e - i));
    // CR LF counts as one line end, otherwise an empty line would appear between two lines.
    // "a\r\n\r\nb" gives "a", "" and "b"; a line end at the very end adds no further line.
    if (e < text.size() && text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ++e;
    i = e + 1;
  }
  return z;
}

// The first character must be a letter or digit, which rules out ".", ".." and hidden files. As
// "/" is not in the set, a name cannot lead into another folder. The unsigned char casts are
// needed because isalnum is undefined for negative values.
bool NameAusZeichen(const std::string& s, std::size_t max) {
  if (s.empty() || s.size() > max || !std::isalnum(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '+' || c == '.';
  });
}

// Kennung einer Quelle: Buchstaben, Ziffern, "_", "-", ".", ":" (Zeitstempel, UUIDs), nie "." oder "..".
bool KennungGueltig(const std::string& s) {
  if (s.empty() || s.size() > 128 || s == "." || s == "..") return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
  });
}

// The colon and square brackets admit a port and IPv6 addresses. A "/" is refused, so no path can
// slip in with the host.
bool RechnerGueltig(const std::string& s) {
  if (s.empty() || s.size() > 255) return false;
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']' || c == '_';
  });
}

// Ordner auf dem Rechner: beginnt mit "/", druckbar, ohne "..".
bool EntfernterOrdnerGueltig(const std::string& s) {
  if (s.empty() || s[0] != '/' || s.size() > 1024) return false;
  // "|" separates the fields of a source entry, so a folder containing it could not be written
  // back as one field. Spaces and non-ASCII bytes are refused as well.
  if (!std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > ' ' && c < 0x7f && c != '\\' && c != '|'; }))
    return false;
  std::size_t i = 0;
  // Compares whole path segments: "/a/../b" is refused, "/a..b" is not. The loop runs up to and
  // including size(), so the segment after a final "/" is looked at too.
  while (i <= s.size()) {
    std::size_t e = s.find('/', i);
    if (e == std::string::npos) e = s.size();
    if (s.compare(i, e - i, "..") == 0 && e - i == 2) return false;
    i = e + 1;
  }
  return true;
}

bool AnzeigenameGueltig(const std::string& s) {
  return !s.empty() && s.size() <= 200 &&
         std::none_of(s.begin(), s.end(), [](unsigned char c) { return c < ' ' || c == 0x7f || c == '|'; });
}

// Empty parts are kept, because callers address the fields by position: "a||b" gives "a", "" and
// "b". The result has at least one element, even for an empty string.
std::vector<std::string> Teilen(const std::string& s, char t) {
  std::vector<std::string> teile;
  std::size_t i = 0;
  for (;;) {
    const std::size_t e = s.find(t, i);
    teile.push_back(s.substr(i, e == std::string::npos ? std::string::npos : e - i));
    if (e == std::string::npos) return teile;
    i = e + 1;
  }
}

int Hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Works in a single pass, so decoded text is not decoded again: "%2541" becomes "%41". A "%"
// without two hex digits stays as it is, and "&amp;" is the only entity resolved. The result may
// contain "/" or "..", hence names must be checked after decoding, not before.
std::string Dekodiert(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && Hexwert(s[i + 1]) >= 0 && Hexwert(s[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, the character "+".
      r += static_cast<char>(Hexwert(s[i + 1]) * 16 + Hexwert(s[i + 2]));
      i += 2;
    } else if (s.compare(i, 5, "&amp;") == 0) {
      r += '&';
      i += 4;
    } else {
      r += s[i];
    }
  }
  return r;
}

}  // namespace

std::string AsciiKlein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Anf(const std::string& s) { return "„" + s + "“"; }

std::string ModulKonf::Wert(const std::string& schluessel) const {
  const std::string k = AsciiKlein(schluessel);
  for (const auto& [s, w] : Eintraege)
    if (AsciiKlein(s) == k) return w;
  return {};
}

// Tells a key with an empty value from a missing one, which Wert cannot do since it returns an
// empty string for both.
bool ModulKonf::Hat(const std::string& schluessel) const {
  const std::string k = AsciiKlein(schluessel);
  return std::any_of(Eintraege.begin(), Eintraege.end(), [&](const auto& e) { return AsciiKlein(e.first) == k; });
}

std::vector<std::string> ModulKonf::Werte(const std::string& schluessel) const {
  const std::string k = AsciiKlein(schluessel);
  std::vector<std::string> w;
  for (const auto& [s, v] : Eintraege)
    if (AsciiKlein(s) == k) w.push_back(v);
  return w;
}

bool ModulnameGueltig(const std::string& name) { return NameAusZeichen(name, 64); }
bool DateinameGueltig(const std::string& name) { return NameAusZeichen(name, 128); }

bool ModulKonfLesen(const std::string& text, ModulKonf& konf, std::string& fehler) {
  konf = {};
  bool imAbschnitt = false;
  // Points at the value still being continued, inside Eintraege. It stays valid because no entry
  // is appended while it is set; an emplace_back in between could move the vector's contents.
  std::string* fortsetzung = nullptr;
  for (const std::string& roh : Zeilen(text)) {
    if (fortsetzung) {
      // Die vorige Zeile endete mit "\": diese gehoert zu ihrem Wert.
      std::string z = Getrimmt(roh);
      // Continuation lines are tested before comments and sections, so a "#" or "[" at their start
      // is part of the value. "About=a\", "b\", "c" gives "a", "b" and "c" joined by line feeds.
      const bool weiter = !z.empty() && z.back() == '\\';
      if (weiter) z.pop_back();
      *fortsetzung += "\n" + z;
      if (!weiter) fortsetzung = nullptr;
      continue;
    }
    const std::string z = Getrimmt(roh);
    if (z.empty() || z[0] == '#' || z[0] == ';') continue;
    if (z[0] == '[') {
      if (imAbschnitt) break;  // nur der erste Abschnitt zaehlt
      const std::size_t zu = z.find(']');
      // For "[KJV]" zu is 4, so three characters from position 1 are taken. Without "]" the rest
      // of the line becomes the name and has to pass ModulnameGueltig below.
      konf.Name = z.substr(1, zu == std::string::npos ? std::string::npos : zu - 1);
      imAbschnitt = true;
      continue;
    }
    if (!imAbschnitt) continue;
    // Only the first "=" separates, so a value may contain further ones. A line that starts with
    // "=" has no key and is skipped.
    const std::size_t gleich = z.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    std::string wert = Getrimmt(z.substr(gleich + 1));
    const bool weiter = !wert.empty() && wert.back() == '\\';
    if (weiter) wert.pop_back();
    konf.Eintraege.emplace_back(Getrimmt(z.substr(0, gleich)), wert);
    if (weiter) fortsetzung = &konf.Eintraege.back().second;
  }
  if (!imAbschnitt) {
    fehler = "Die Moduldatei hat keinen Abschnitt [Modulname].";
    return false;
  }
  if (!ModulnameGueltig(konf.Name)) {
    fehler = "Die Moduldatei nennt den unzulässigen Modulnamen " + Anf(konf.Name.substr(0, 80)) + ".";
    return false;
  }
  return true;
}

bool BibeltextTreiber(const std::string& treiber) {
  const std::string t = AsciiKlein(treiber);
  return t == "rawtext" || t == "rawtext4" || t == "ztext" || t == "ztext4";
}

// The name is checked before it becomes part of a path. ModDrv "zText" and the name "KJV" give
// "modules/texts/ztext/kjv".
std::string EigenerDatenordner(const ModulKonf& konf) {
  const std::string treiber = AsciiKlein(konf.Wert("ModDrv"));
  if (!BibeltextTreiber(treiber) || !ModulnameGueltig(konf.Name)) return {};
  return "modules/texts/" + treiber + "/" + AsciiKlein(konf.Name);
}

std::string DatenpfadNormalisiert(const std::string& pfad) {
  if (pfad.empty() || pfad.size() > 1024 || pfad[0] == '/' || pfad[0] == '\\') return {};
  if (std::any_of(pfad.begin(), pfad.end(), [](unsigned char c) { return c < ' ' || c == 0x7f || c == '\\'; }))
    return {};
  std::vector<std::string> teile;
  for (const std::string& t : Teilen(pfad, '/')) {
    // Skipping empty parts removes doubled and trailing slashes: "./modules//texts/" becomes
    // "modules/texts". A path of only "./" ends up empty and thus looks like a refused one to the
    // caller.
    if (t.empty()) continue;
    if (t == ".") {
      if (!teile.empty()) return {};  // "." nur vorn
      continue;
    }
    if (t == "..") return {};
    teile.push_back(t);
  }
  std::string r;
  for (const std::string& t : teile) r += (r.empty() ? "" : "/") + t;
  return r;
}

// False with fehler untouched means "not an entry of a supported kind", false with a text means
// "supported but invalid". Callers tell the two apart by that text, so they must pass in an empty
// string. e may be partly filled after false.
bool QuellenEintragLesen(const std::string& wert, QuellenEintrag& e, std::string& fehler) {
  const std::size_t gleich = wert.find('=');
  if (gleich == std::string::npos) return false;
  const std::string art = wert.substr(0, gleich);
  auto ohne = [&](const std::string& ende) {
    // The strict ">" demands something before the ending: "HTTPSSource" gives "HTTPS", while a
    // bare "Source" gives an empty string and counts as no match.
    const bool passt = art.size() > ende.size() && art.compare(art.size() - ende.size(), ende.size(), ende) == 0;
    return passt ? art.substr(0, art.size() - ende.size()) : std::string();
  };
  e = {};
  std::string typ = ohne("Source");
  if (typ.empty()) {
    typ = ohne("PackagePreference");
    e.Vorzug = true;
  }
  if (typ != "FTP" && typ != "HTTP" && typ != "HTTPS") return false;  // SFTP kann der Holer nicht
  e.Art = typ;
  const std::vector<std::string> teile = Teilen(wert.substr(gleich + 1), '|');
  if (teile.size() < 3) {
    fehler = "zu wenige Teile";
    return false;
  }
  e.Name = teile[0];
  e.Rechner = teile[1];
  e.Ordner = teile[2].empty() ? "/" : teile[2];
  // Fields 3 and 4 are skipped; only the sixth, the uid, is of interest and may be missing.
  if (teile.size() > 5) e.Kennung = teile[5];
  if (!AnzeigenameGueltig(e.Name)) fehler = "Name";
  else if (!RechnerGueltig(e.Rechner)) fehler = "Rechner";
  else if (!EntfernterOrdnerGueltig(e.Ordner)) fehler = "Ordner";
  else if (!e.Kennung.empty() && !KennungGueltig(e.Kennung)) fehler = "Kennung";
  else return true;
  return false;
}

bool QuellenlisteLesen(const std::string& text, std::vector<QuellenEintrag>& eintraege, std::string& fehler) {
  eintraege.clear();
  if (text.size() > kMaxQuellenlisteBytes) {
    fehler = "Die Liste der öffentlichen Quellen ist zu groß.";
    return false;
  }
  bool repos = false, gefunden = false;
  for (const std::string& roh : Zeilen(text)) {
    const std::string z = Getrimmt(roh);
    if (z.empty() || z[0] == '#' || z[0] == ';') continue;
    if (z[0] == '[') {
      repos = z == "[Repos]";
      gefunden = gefunden || repos;
      continue;
    }
    if (!repos) continue;
    // Splits at the first "=" only: "k1=FTPSource=A|host|/raw" gives the key "k1" and the value
    // "FTPSource=A|host|/raw", which QuellenEintragLesen splits again at its own "=".
    const std::size_t gleich = z.find('=');
    if (gleich == std::string::npos) continue;
    const std::string kennung = Getrimmt(z.substr(0, gleich));
    const std::string wert = Getrimmt(z.substr(gleich + 1));
    auto unzulaessig = [&] {
      fehler = "Die Liste der öffentlichen Quellen enthält den unzulässigen Eintrag " + Anf(z.substr(0, 120)) +
               "; sie wurde nicht übernommen.";
      eintraege.clear();
      return false;
    };
    if (!KennungGueltig(kennung)) return unzulaessig();
    QuellenEintrag e;
    if (wert == "REMOVE") {
      e.Art = "REMOVE";
    } else {
      std::string grund;
      if (!QuellenEintragLesen(wert, e, grund)) {
        // Without a reason the kind is merely unsupported, so the entry is left out and the list
        // stays valid.
        if (!grund.empty()) return unzulaessig();
        continue;
      }
    }
    // Has to follow the parsing, which resets e and may fill in a uid; in this list the key takes
    // precedence.
    e.Kennung = kennung;
    eintraege.push_back(std::move(e));
  }
  if (!gefunden) {
    fehler = "Die Liste der öffentlichen Quellen ist unlesbar (ohne Abschnitt [Repos]).";
    return false;
  }
  return true;
}

// The line "[Sources]" and everything in its section are left out of rest, including preference
// and invalid entries, so a caller writing rest back must add the section anew. Line ends become
// LF, and several at the end shrink to one.
std::vector<QuellenEintrag> InstallMgrQuellenLesen(const std::string& text, std::string& rest) {
  std::vector<QuellenEintrag> q;
  rest.clear();
  bool quellen = false;
  for (const std::string& roh : Zeilen(text)) {
    const std::string z = Getrimmt(roh);
    if (!z.empty() && z[0] == '[') quellen = z == "[Sources]";
    if (!quellen) {
      rest += roh + "\n";
      continue;
    }
    QuellenEintrag e;
    std::string grund;
    if (QuellenEintragLesen(z, e, grund) && !e.Vorzug) q.push_back(std::move(e));
  }
  while (rest.size() >= 2 && rest[rest.size() - 1] == '\n' && rest[rest.size() - 2] == '\n') rest.pop_back();
  return q;
}

std::vector<std::string> ListenNamen(const std::string& text, bool html) {
  std::vector<std::string> namen;
  if (!html) {
    for (std::string z : Zeilen(text)) {
      z = Getrimmt(z);
      if (!z.empty()) namen.push_back(z);
    }
    return namen;
  }
  std::size_t i = 0;
  while ((i = [&] {
            // "href" ohne Ruecksicht auf Gross-/Kleinschreibung
            for (std::size_t k = i; k + 4 <= text.size(); ++k)
              if (std::tolower(static_cast<unsigned char>(text[k])) == 'h' && AsciiKlein(text.substr(k, 4)) == "href") return k;
            return std::string::npos;
          }()) != std::string::npos) {
    // Stepping past "href" before any continue guarantees that the search moves forward.
    i += 4;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    std::string ziel;
    if (text[i] == '"' || text[i] == '\'') {
      const char q = text[i++];
      const std::size_t e = text.find(q, i);
      if (e == std::string::npos) break;
      ziel = text.substr(i, e - i);
      i = e + 1;
    } else {
      const std::size_t e = text.find_first_of(" \t\r\n>", i);
      ziel = text.substr(i, e == std::string::npos ? std::string::npos : e - i);
      i = e == std::string::npos ? text.size() : e;
    }
    // Cutting before decoding keeps an encoded "%3F" in the name: "a%3Fb?x=1" gives "a?b". Targets
    // that consist only of a query or fragment become empty and are dropped.
    ziel = ziel.substr(0, ziel.find_first_of("?#"));
    if (!ziel.empty()) namen.push_back(Dekodiert(ziel));
  }
  return namen;
}

/*
 * Reads a Bible module through libsword into an ImportBibel. SwordLesen opens the module, walks
 * the books, chapters and verses of its versification, and turns each raw entry into plain text:
 * OSIS by its own tag parser, other markup through libsword's stripText. What is left out of the
 * verses is gathered per book and counted once the book is accepted. Strong numbers are collected
 * along the way from OSIS, and their dictionary entries are looked up after all books are read,
 * because the lookup starts from the finished verses.
 */
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "corpus/Bibelsprache.h"
#include "import/Buchtabelle.h"
#include "import/Grundtextdateien.h"
#include "import/Leser.h"
#include "import/Strongnummern.h"
#include "import/Woerterbuchdatei.h"
#include "text/Kodierung.h"

using sword::SWMgr;
using sword::SWModule;
using sword::VerseKey;

namespace {

std::string Konfig(SWModule* m, const char* schluessel) {
  const char* w = m->getConfigEntry(schluessel);
  return w ? std::string(w) : std::string();
}

std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Modul nach Name, dann ohne Gross-/Kleinschreibung, dann nach der Abkuerzung.
SWModule* ModulSuchen(SWMgr& mgr, const std::string& modul) {
  if (SWModule* m = mgr.getModule(modul.c_str())) return m;
  for (auto& [name, m] : mgr.Modules)
    if (Klein(name.c_str()) == Klein(modul)) return m;
  for (auto& [name, m] : mgr.Modules)
    if (Klein(Konfig(m, "Abbreviation")) == Klein(modul)) return m;
  return nullptr;
}

// Lizenzangaben der Moduldatei: RTF-Reste (\par, \qc, ...) werden entfernt bzw. Zeilenenden.
void RechteAnhaengen(std::vector<std::string>& rechte, const std::string& titel,
                     const std::string& wert) {
  if (wert.empty()) return;
  std::string t;
  for (std::size_t i = 0; i < wert.size(); ++i) {
    // Drops an RTF control word together with the one space that ends it. The comparison covers
    // the whole word, so "\par" gives a line break while "\pard" just disappears.
    if (wert[i] == '\\' && i + 1 < wert.size() && std::isalpha(static_cast<unsigned char>(wert[i + 1]))) {
      std::size_t j = i + 1;
      while (j < wert.size() && std::isalpha(static_cast<unsigned char>(wert[j]))) ++j;
      if (wert.compare(i, j - i, "\\par") == 0) t += '\n';
      if (j < wert.size() && wert[j] == ' ') ++j;
      i = j - 1;
      continue;
    }
    t += wert[i];
  }
  // The title goes before the first line that is not empty. With the title "Lizenz", the value
  // "\qc A\par B" yields "Lizenz: A" and then "B".
  bool erste = true;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = t.find('\n', anfang);
    const std::string zeile = ZeileBereinigen(t.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (!zeile.empty()) {
      rechte.push_back(erste ? titel + ": " + zeile : zeile);
      erste = false;
    }
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
}

// --- Klartext aus OSIS ---------------------------------------------------------------------

std::string Attribut(const std::string& tag, const char* name) {
  // The leading space ties the search to the start of an attribute name, so asking for "type" does
  // not hit the end of "subType". Only double-quoted values are found; a missing attribute and an
  // empty one both give an empty string.
  const std::string such = std::string(" ") + name + "=\"";
  const std::size_t p = tag.find(such);
  if (p == std::string::npos) return {};
  const std::size_t a = p + such.size();
  const std::size_t e = tag.find('"', a);
  return e == std::string::npos ? std::string() : tag.substr(a, e - a);
}

std::string TagName(const std::string& tag) {
  // Skips "<" and an optional "/", so "<title type=...>" and "</title>" both give "title". Closing
  // tags are matched to open elements by this name.
  std::size_t i = 1;
  if (i < tag.size() && tag[i] == '/') ++i;
  std::size_t j = i;
  while (j < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[j])) || tag[j] == ':')) ++j;
  return tag.substr(i, j - i);
}

// Beginnt der Text mit etwas, vor das nach einer entfernten Fussnote ein Leerzeichen gehoert?
bool BrauchtLuecke(char letztes, const std::string& weiter) {
  if (weiter.empty() || letztes == ' ' || letztes == '\n' || weiter[0] == ' ') return false;
  // Looks at the first UTF-8 byte of the following text. "ä" starts with 0xC3 and gets a space,
  // while "." or a dash starting with 0xE2 stays attached to the word before the removed note.
  const auto c = static_cast<unsigned char>(weiter[0]);
  if (std::isalnum(c)) return true;
  if (c == 0xE2 && weiter.size() >= 3 && static_cast<unsigned char>(weiter[1]) == 0x80 &&
      static_cast<unsigned char>(weiter[2]) == 0x9C)
    return true;  // oeffnendes Anfuehrungszeichen
  return c >= 0xC3 && c < 0xE2;  // Buchstaben ausserhalb von ASCII
}

// Der Text hinter allen Marken, fuer den Bericht.
std::string OhneMarken(const std::string& roh) {
  std::string text;
  for (std::size_t i = 0; i < roh.size();) {
    if (roh[i] == '<') {
      const std::size_t e = roh.find('>', i);
      if (e == std::string::npos) break;
      // A tag becomes a space so that words on either side of it do not run together in the
      // report.
      text += ' ';
      i = e + 1;
      continue;
    }
    std::size_t e = roh.find('<', i);
    if (e == std::string::npos) e = roh.size();
    text += Aufgeloest(roh, i, e);
    i = e;
  }
  return ZeileBereinigen(text);
}

// Case conversion goes through QString because it works on characters: "ä" becomes "Ä", which a
// bytewise conversion of UTF-8 could not do.
std::string Grossbuchstaben(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper().toStdString();
}

// Fussnoten und Ueberschriften in ThML und GBF nehmen wir selbst heraus, von der Anfangs- bis
// zur Endmarke: ob libsword es tut, haengt von den Filtern ab, die die Moduldatei nennt.
struct Spanne {
  const char* Anfang;
  const char* Ende;
  Auslassung Art;
};
constexpr Spanne kThml[] = {{"<note", "</note>", Auslassung::Fussnote},
                            {"<div class=\"sechead\"", "</div>", Auslassung::Ueberschrift}};
constexpr Spanne kGbf[] = {{"<RF", "<Rf>", Auslassung::Fussnote},
                           {"<TS", "<Ts>", Auslassung::Ueberschrift}};

std::string SpannenEntfernen(std::string roh, const Spanne* anfang, const Spanne* ende,
                             std::vector<Ausgelassenes>& weg) {
  // The kinds are removed in table order, so a footnote inside a heading is taken out and recorded
  // first, and the heading is then recorded without it.
  for (const Spanne* s = anfang; s != ende; ++s) {
    const std::string_view a(s->Anfang), e(s->Ende);
    for (std::size_t p = 0; (p = roh.find(a, p)) != std::string::npos;) {
      const std::size_t n = p + a.size();
      // "<note" ist nicht "<notes"
      if (a.back() != '"' && n < roh.size() && roh[n] != '>' && roh[n] != ' ') {
        p = n;
        continue;
      }
      // Without an end mark the span reaches to the end of the entry. After the erase the position
      // stays where it is, because the following text has moved there and may begin with the next
      // span.
      const std::size_t q = roh.find(e, n);
      const std::size_t bis = q == std::string::npos ? roh.size() : q + e.size();
      weg.push_back({s->Art, OhneMarken(roh.substr(p, bis - p))});
      roh.erase(p, bis - p);
    }
  }
  return roh;
}

// Ein offenes Element und was sein Ende bewirkt.
enum class Offen { Sonst, Zeile, Titel, Gottesname, Weg, ImWeg, Stumm, Wort };

// Liest den Verstext aus dem OSIS-Rohtext eines Eintrags: Fussnoten, Querverweise,
// redaktionelle Ueberschriften, Sprecherangaben und Strong-Nummern (Attribute) fallen weg und
// stehen in weg; kanonische Ueberschriften (Psalmtitel) bleiben als eigene Zeile; Zeilen der
// Poesie bleiben Zeilen; den Gottesnamen setzen gedruckte Bibeln in Kapitaelchen, hier steht
// er in Grossbuchstaben. nummern, wenn angegeben, erhaelt die Strong-Nummern der <w>: im
// Verstext als Spannen des Klartexts, in weggelassenen Ueberschriften (Psalmtitel) als Nummern
// ausserhalb des Verstexts, in Fussnoten keine.
std::string OsisKlartext(const std::string& roh, std::vector<Ausgelassenes>& weg,
                         VersNummern* nummern = nullptr) {
  // The stack holds the open elements with the effect their end will have; self-closing tags do
  // not enter it. The flags and depth counters below summarize the stack, so every push that
  // raises one needs the matching step when the element is popped.
  std::string text;
  std::vector<std::pair<Offen, std::string>> stapel;
  // Die Nummern jedes offenen <w> mit Nummern: Anfang und Anzahl in nummern->Nummern.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> woerter;
  bool imWeg = false;    // in einem weggelassenen Element
  bool wegTitel = false; // das weggelassene Element ist eine Ueberschrift
  int stumm = 0;         // Tiefe in der Stellenangabe einer Fussnote ("1:1 ")
  int gottesname = 0;    // Tiefe in <divineName>
  // Set when a left-out element ends and cleared by the next piece of verse text. It adds a space
  // where the removal would otherwise join two words.
  bool luecke = false;
  for (std::size_t i = 0; i < roh.size();) {
    if (roh[i] == '<') {
      const std::size_t e = roh.find('>', i);
      if (e == std::string::npos) break;
      const std::string tag = roh.substr(i, e - i + 1);
      i = e + 1;
      const bool ende = tag.size() > 1 && tag[1] == '/';
      const bool leer = tag.size() > 2 && tag[tag.size() - 2] == '/';
      const std::string name = TagName(tag);
      // The end marker of a chapter stops the parsing of the entry. Text after it is recorded as
      // lying outside the verses and does not reach the verse text.
      if (name == "chapter" && !Attribut(tag, "eID").empty()) {
        // Dahinter legt das Modul ab, was nach dem Kapitel steht (Buchanhang, Glossar).
        const std::string rest = OhneMarken(roh.substr(i));
        if (!rest.empty()) weg.push_back({Auslassung::AusserhalbDerVerse, rest});
        break;
      }
      if (ende) {
        // Ein Ende schliesst auch, was darin offen blieb (die KJV laesst in Fussnoten
        // <divineName> offen); ein Ende ohne Anfang zaehlt nicht.
        const auto passend = std::find_if(stapel.rbegin(), stapel.rend(),
                                          [&](const auto& o) { return o.second == name; });
        if (passend == stapel.rend()) continue;
        // The distance from the top plus one is the number of elements to pop. If "divineName" is
        // still open inside "note", then "</note>" finds its partner at distance 1 and pops two,
        // which also takes the capitals counter back down.
        for (auto n = passend - stapel.rbegin() + 1; n > 0; --n) {
          const Offen oben = stapel.back().first;
          stapel.pop_back();
          if (oben == Offen::Weg) {
            imWeg = false;
            wegTitel = false;
            luecke = true;
          } else if (oben == Offen::Wort) {
            // This list has exactly one entry for each Offen::Wort on the stack, so both must
            // shrink together.
            woerter.pop_back();
          } else if (oben == Offen::Stumm) {
            --stumm;
          } else if (oben == Offen::Gottesname) {
            --gottesname;
          } else if (!imWeg && (oben == Offen::Titel || oben == Offen::Zeile)) {
            text += '\n';
          }
        }
        continue;
      }
      if (leer) {
        // Poetry lines may be marked by a pair of empty tags instead of an enclosing element. The
        // one with eID ends the line; the one with sID has no effect.
        if (!imWeg && (name == "lb" || (name == "l" && !Attribut(tag, "eID").empty()))) text += '\n';
        continue;
      }
      if (imWeg) {
        // Numbers in a left-out heading are kept as numbers outside the verse text, while those in
        // notes and speaker names are dropped.
        if (nummern && wegTitel && name == "w")
          LemmaNummern(Attribut(tag, "lemma"), [&](std::string n) { nummern->Aussen.push_back(std::move(n)); });
        // Die Stellenangabe am Anfang einer Fussnote wiederholt nur die Adresse.
        const bool angabe = name == "reference" && Attribut(tag, "type") == "annotateRef";
        stapel.emplace_back(angabe ? Offen::Stumm : Offen::ImWeg, name);
        if (angabe) ++stumm;
        continue;
      }
      const bool titel = name == "title";
      const bool kanonisch = Attribut(tag, "canonical") == "true";
      if (name == "note" || name == "speaker" || (titel && !kanonisch)) {
        const Auslassung art = name == "speaker" ? Auslassung::Sprecher
                               : titel           ? Auslassung::Ueberschrift
                               : Attribut(tag, "type") == "crossReference" ? Auslassung::Querverweis
                                                                           : Auslassung::Fussnote;
        // The entry starts empty and is filled piece by piece through weg.back(). That works
        // because no other entry is added while the element is open; tags inside it are handled
        // before this point.
        weg.push_back({art, {}});
        imWeg = true;
        wegTitel = titel;
        stapel.emplace_back(Offen::Weg, name);
        continue;
      }
      if (titel) text += '\n';
      if (nummern && name == "w" && nummern->AllesAussen) {
        LemmaNummern(Attribut(tag, "lemma"), [&](std::string n) { nummern->Aussen.push_back(std::move(n)); });
      } else if (nummern && name == "w") {
        // Remembers the word's numbers as a start index and a count. If four numbers are already
        // stored, a lemma with "strong:H0853 strong:H7225" adds two and is remembered as (4, 2). A
        // word without numbers is treated like any other element and gets no span.
        const auto erste = static_cast<std::uint32_t>(nummern->Nummern.size());
        LemmaNummern(Attribut(tag, "lemma"), [&](std::string n) { nummern->Nummern.push_back(std::move(n)); });
        const auto anzahl = static_cast<std::uint32_t>(nummern->Nummern.size()) - erste;
        if (anzahl > 0) {
          woerter.emplace_back(erste, anzahl);
          stapel.emplace_back(Offen::Wort, name);
          continue;
        }
      }
      stapel.emplace_back(titel ? Offen::Titel
                          : name == "l" ? Offen::Zeile
                          : name == "divineName" ? Offen::Gottesname
                                                 : Offen::Sonst,
                          name);
      if (name == "divineName") ++gottesname;
      continue;
    }
    std::size_t e = roh.find('<', i);
    if (e == std::string::npos) e = roh.size();
    std::string stueck = Aufgeloest(roh, i, e);
    i = e;
    if (imWeg) {
      if (stumm == 0) weg.back().Text += stueck;
      continue;
    }
    // Capitals and the gap space come before the start offset is taken. Changing the case can
    // change the byte length, and the span must describe the bytes that really end up in the text,
    // without the added space.
    if (gottesname > 0) stueck = Grossbuchstaben(stueck);
    if (luecke && !text.empty() && BrauchtLuecke(text.back(), stueck)) text += ' ';
    if (!stueck.empty()) luecke = false;
    const auto anfang = static_cast<std::uint32_t>(text.size());
    text += stueck;
    // A word split by inner tags gives several spans that share the same numbers; in nested words
    // the innermost applies. The list can be filled only when nummern was given, so the pointer is
    // valid here.
    if (!woerter.empty() && !stueck.empty())
      nummern->Spannen.push_back({anfang, static_cast<std::uint32_t>(text.size()), woerter.back().first,
                                  woerter.back().second});
  }
  return text;
}

// Leert, ohne den Speicher freizugeben: er dient dem naechsten Vers.
void VersNummernLeeren(VersNummern& n) {
  n.Spannen.clear();
  n.Nummern.clear();
  n.Aussen.clear();
  n.AllesAussen = false;
}

// Sagt die Moduldatei, dass der Text Strong-Nummern traegt (Feature=StrongsNumbers oder ein
// Filter wie GlobalOptionFilter=OSISStrongs)?
bool KonfigNenntStrong(SWModule& m) {
  const sword::ConfigEntMap& konf = m.getConfig();
  // A module configuration may hold the same key several times, so the whole range of entries is
  // searched and not just one value.
  for (auto it = konf.lower_bound("Feature"); it != konf.upper_bound("Feature"); ++it)
    if (std::string(it->second.c_str()) == "StrongsNumbers") return true;
  for (auto it = konf.lower_bound("GlobalOptionFilter"); it != konf.upper_bound("GlobalOptionFilter"); ++it) {
    const std::string_view f(it->second.c_str());
    // Compares the ending, so that the filters for different markups match alike, for example
    // "OSISStrongs" and "ThMLStrongs".
    if (f.size() >= 7 && f.substr(f.size() - 7) == "Strongs") return true;
  }
  return false;
}

// Ein Strong-Woerterbuch nach seinem Namen oder, fehlt er, nach seinem Merkmal (GreekDef).
SWModule* WoerterbuchSuchen(SWMgr& mgr, const char* name, const char* merkmal) {
  const auto woerterbuch = [](SWModule* m) {
    // A module of the right name but another type is passed over, and the search by feature goes
    // on.
    return m && std::strcmp(m->getType(), "Lexicons / Dictionaries") == 0;
  };
  if (SWModule* m = mgr.getModule(name); woerterbuch(m)) return m;
  for (auto& [n, m] : mgr.Modules) {
    if (!woerterbuch(m)) continue;
    const sword::ConfigEntMap& konf = m->getConfig();
    for (auto it = konf.lower_bound("Feature"); it != konf.upper_bound("Feature"); ++it)
      if (std::strcmp(it->second.c_str(), merkmal) == 0) return m;
  }
  return nullptr;
}

// Die Rohtexte der gesuchten Schluessel unmittelbar aus den Dateien eines zLD-Woerterbuchs ohne
// Verschluesselung; nichts, wenn das nicht geht.
std::optional<std::unordered_map<std::string, std::string>> ZldDateienLesen(
    SWModule& d, const std::unordered_map<std::string, std::vector<std::string>>& gesucht) {
  // An empty optional tells the caller to fetch the entries through libsword instead. This covers
  // other drivers and modules with a cipher key, whose files cannot be read as plain zLD data.
  if (Klein(Konfig(&d, "ModDrv")) != "zld" || !Konfig(&d, "CipherKey").empty()) return std::nullopt;
  const std::string ordner = Konfig(&d, "AbsoluteDataPath"), datenpfad = Konfig(&d, "DataPath");
  const std::size_t schnitt = datenpfad.find_last_of('/');
  // The last part of DataPath is the common base name of the data files: "a/b/dict" gives "dict".
  // A path ending in "/" leaves the name empty and is refused below.
  const std::string name = schnitt == std::string::npos ? datenpfad : datenpfad.substr(schnitt + 1);
  // Nur Dateien unterhalb des Modulorts; einen Pfad mit ".." liest, wenn ueberhaupt, libsword.
  if (ordner.empty() || name.empty() || datenpfad.find("..") != std::string::npos) return std::nullopt;
  std::unordered_set<std::string> schluessel;
  for (const auto& [s, n] : gesucht) schluessel.insert(s);
  return ZldEintraege(ordner + (ordner.back() == '/' ? "" : "/") + name, schluessel);
}

// Die Eintraege der Strong-Woerterbuecher zu allen Nummern der Verse: zuerst am Ort des
// Bibelmoduls, dann an den ueblichen Orten der Installation und des Anwenders.
void GrundwoerterNachschlagen(SWMgr& mgr, bool eigenerOrt, ImportBibel& bibel) {
  StrongNummernMenge menge;
  for (const ImportBuch& b : bibel.Buecher)
    for (const ImportKapitel& k : b.Kapitel)
      for (const ImportVers& v : k.Verse) GrundtextNummern(v.Grundtext, [&](std::string_view n) { menge.Einfuegen(n); });
  // The order puts all G numbers before the H numbers, so each dictionary below works on one
  // unbroken run: it finds the first number of its letter and stops at the next letter.
  const std::vector<std::string> nummern = menge.Geordnet();
  std::unique_ptr<SWMgr> ueblich;
  std::string fehlend;
  struct Buch {
    char Buchstabe;
    const char* Name;
    const char* Merkmal;
  };
  for (const Buch& w : {Buch{'G', "StrongsGreek", "GreekDef"}, Buch{'H', "StrongsHebrew", "HebrewDef"}}) {
    const auto erste = std::find_if(nummern.begin(), nummern.end(), [&](const std::string& n) { return n[0] == w.Buchstabe; });
    if (erste == nummern.end()) continue;
    SWModule* d = WoerterbuchSuchen(mgr, w.Name, w.Merkmal);
    // A second manager makes sense only if the Bible came from a path of its own; otherwise the
    // first one has already searched the usual places. It is created at most once and lives
    // outside the loop, because the dictionary module found in it belongs to it.
    if (!d && eigenerOrt) {
      if (!ueblich) ueblich = std::make_unique<SWMgr>();
      d = WoerterbuchSuchen(*ueblich, w.Name, w.Merkmal);
    }
    if (!d) {
      fehlend += (fehlend.empty() ? "" : ", ") + std::string(w.Name);
      continue;
    }
    // Schluessel -> Nummern ("H1234" und "H1234a" teilen sich einen Eintrag).
    std::unordered_map<std::string, std::vector<std::string>> gesucht;
    for (auto it = erste; it != nummern.end() && (*it)[0] == w.Buchstabe; ++it)
      if (std::string schluessel = StrongSchluessel(*it); !schluessel.empty()) gesucht[schluessel].push_back(*it);
    const auto eintragen = [&](const std::string& schluessel, const std::string& roh) {
      // Manche Ausgaben sind doppelt kodiert ("××”×‘" fuer "אהב").
      const Grundworteintrag eintrag = GrundworteintragLesen(DoppelteKodierungAufheben(roh));
      // Writes the same entry for every number that shares the key. In the libsword loop below,
      // the key comes from this very map, so the bracket access inserts nothing and the running
      // iteration stays valid.
      for (const std::string& n : gesucht[schluessel]) bibel.Grundwoerter[n] = GrundwoerterZeile(n, eintrag);
    };
    if (auto alle = ZldDateienLesen(*d, gesucht)) {
      for (const auto& [schluessel, roh] : *alle) eintragen(schluessel, roh);
      continue;
    }
    for (const auto& [schluessel, nummernDazu] : gesucht) {
      d->setKey(schluessel.c_str());
      // Ein Woerterbuch springt zum naechsten Schluessel; nur der genaue zaehlt.
      const std::string roh = d->getRawEntry();
      if (schluessel == d->getKeyText()) eintragen(schluessel, roh);
    }
  }
  if (!fehlend.empty()) bibel.GrundwoerterHinweis = "Wörterbuch nicht installiert: " + fehlend;
}

}  // namespace

ImportErgebnis SwordLesen(const std::string& modul, const std::string& pfad,
                          const LeseOptionen& optionen, ImportBibel& bibel) {
  // This is libsword's shared system log, so the level holds for the whole process and not just
  // for this manager.
  sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
  // With a path given, the last argument keeps libsword from adding the modules in the user's home
  // directory, so the module can only come from that place.
  std::unique_ptr<SWMgr> mgr =
      pfad.empty() ? std::make_unique<SWMgr>()
                   : std::make_unique<SWMgr>(pfad.c_str(), true, nullptr, false, false);
  // These options act on the text that stripText produces for ThML, GBF and other sources. The
  // OSIS path parses the raw entry and sorts out such content itself.
  for (const char* option : {"Footnotes", "Strong's Numbers", "Cross-references", "Headings",
                             "Morphological Tags", "Lemmas", "Word Javascript",
                             "Textual Variants", "Glosses", "Morpheme Segmentation"})
    mgr->setGlobalOption(option, "Off");

  SWModule* m = ModulSuchen(*mgr, modul);
  if (!m) {
    std::string vorhanden;
    for (auto& [name, mod] : mgr->Modules) {
      if (std::strcmp(mod->getType(), "Biblical Texts") != 0) continue;
      vorhanden += (vorhanden.empty() ? "" : ", ") + std::string(name.c_str());
    }
    return ImportErgebnis::Fehlschlag(
        "Das SWORD-Modul „" + modul + "“ wurde nicht gefunden" +
        (pfad.empty() ? std::string() : " (gesucht in „" + pfad + "“)") + ". " +
        (vorhanden.empty() ? "Es ist kein Bibelmodul installiert."
                           : "Vorhandene Bibelmodule: " + vorhanden + "."));
  }
  if (std::strcmp(m->getType(), "Biblical Texts") != 0)
    return ImportErgebnis::Fehlschlag("Das SWORD-Modul „" + modul +
                                      "“ ist kein Bibeltext (Art: " + m->getType() + ").");

  const std::string quellart = Klein(Konfig(m, "SourceType"));
  const bool osis = quellart == "osis";
  const bool thml = quellart == "thml";
  const bool gbf = quellart == "gbf";
  // Strong-Nummern liest nur der OSIS-Weg; ob das Modul welche hat, sagt die Moduldatei oder
  // der Text selbst.
  const bool nummernLesen = optionen.Grundtext && osis;
  bool nummernGefunden = false;
  VersNummern versNummern;
  std::vector<std::uint32_t> wortPuffer;
  // createKey hands over ownership of a new key. A module whose key is not a VerseKey has no verse
  // addresses, and the import ends with a message.
  std::unique_ptr<VerseKey> vk(dynamic_cast<VerseKey*>(m->createKey()));
  if (!vk) return ImportErgebnis::Fehlschlag("Das SWORD-Modul „" + modul + "“ hat keine Versadressen.");
  // Introductions are switched on only for the moment they are read. Without automatic
  // normalization the key keeps the numbers as set, instead of rolling a verse that is too high
  // over into the next chapter.
  vk->setIntros(false);
  vk->setAutoNormalize(false);
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
          vk->getVersificationSystem());
  if (!system) return ImportErgebnis::Fehlschlag("Unbekannte Verszählung im SWORD-Modul „" + modul + "“.");

  int fehlend = 0;
  std::string fehlendBeispiel;
  const int alleBuecher = system->getBMAX()[0] + system->getBMAX()[1];
  for (int t = 1; t <= 2; ++t) {
    const int buecher = system->getBMAX()[t - 1];
    for (int bt = 1; bt <= buecher; ++bt) {
      // Books are counted per testament in the key but continuously in the versification. If the
      // first testament has 39 books, book 1 of the second gets index 39.
      const int absolut = (t == 1 ? 0 : system->getBMAX()[0]) + bt - 1;
      optionen.Melden(absolut, alleBuecher);
      const sword::VersificationMgr::Book* sb = system->getBook(absolut);
      if (!sb) continue;
      const std::string osisName = sb->getOSISName();
      int b = BuchNachOsis(osisName);
      if (b < 0) b = BuchSuchen(osisName);
      if (b < 0) {
        bibel.Hinweise.push_back("Buch „" + osisName + "“ übergangen: nicht in unserer Buchtabelle.");
        continue;
      }
      const BuchEintrag& eintrag = BuchTabelle()[b];
      ImportBuch buch{b, "", {}};
      int buchFehlend = 0;
      std::string buchBeispiel;
      // Was das Buch weglaesst, erst gezaehlt, wenn das Buch aufgenommen wird.
      std::vector<std::pair<std::string, Ausgelassenes>> buchWeg;
      // wo: Adresse fuer Beispiele im Bericht; hinten: fuer Text hinter dem Kapitelende.
      auto eintragLesen = [&](int c, int v, const std::string& wo, const std::string& hinten,
                              VersNummern* nummern) {
        vk->setTestament(t);
        vk->setBook(bt);
        vk->setChapter(c);
        vk->setVerse(v);
        m->setKey(*vk);
        // A missing entry returns empty text and records nothing as left out. The verse loop then
        // counts the verse as missing.
        if (!m->hasEntry(vk.get())) return std::string();
        std::vector<Ausgelassenes> weg;
        std::string text;
        if (osis) {
          text = OsisKlartext(m->getRawEntry(), weg, nummern);
        } else {
          std::string roh = m->getRawEntry();
          // The spans must go before stripText runs, because afterwards their marks are gone and
          // notes could not be told from verse text. Source types other than OSIS, ThML and GBF go
          // straight to stripText, so nothing is reported as left out for them.
          if (thml) roh = SpannenEntfernen(std::move(roh), std::begin(kThml), std::end(kThml), weg);
          if (gbf) roh = SpannenEntfernen(std::move(roh), std::begin(kGbf), std::end(kGbf), weg);
          text = m->stripText(roh.c_str(), static_cast<int>(roh.size()));
        }
        for (Ausgelassenes& w : weg)
          buchWeg.emplace_back(w.Art == Auslassung::AusserhalbDerVerse ? hinten : wo, std::move(w));
        return text;
      };
      // Einleitungen des Buches und der Kapitel (Vers 0) sind kein Verstext.
      // Nummern der Einleitung eines Kapitels (Psalmtitel vor dem ersten Vers) fuer Vers 1.
      std::vector<std::string> vorgemerkt;
      auto einleitungLesen = [&](int c, const std::string& wo) {
        if (!osis) return;
        // Marks where this introduction's entries begin, so that the merging below does not touch
        // what earlier chapters of the book have recorded.
        const std::size_t vorher = buchWeg.size();
        vk->setIntros(true);
        VersNummernLeeren(versNummern);
        // Must follow the clearing, which resets this flag. With it set, all numbers go to the
        // outside list, since an introduction has no verse text for spans to point into.
        versNummern.AllesAussen = true;
        std::string text = ZeileBereinigen(eintragLesen(c, 0, wo, wo, nummernLesen && c > 0 ? &versNummern : nullptr));
        // Replaces what an earlier chapter may have left over. For the book introduction no
        // numbers are collected, so the list becomes empty.
        vorgemerkt = std::move(versNummern.Aussen);
        vk->setIntros(false);
        // Eine Einleitung ist ein Text ausserhalb der Verse, auch mit einem Kapitelende darin.
        for (auto it = buchWeg.begin() + static_cast<std::ptrdiff_t>(vorher); it != buchWeg.end();) {
          if (it->second.Art != Auslassung::AusserhalbDerVerse) {
            ++it;
            continue;
          }
          // Text found behind a chapter end inside the introduction is joined to the introduction,
          // and its own entry is removed. The report thus counts one piece of text and not two.
          text += (text.empty() ? "" : " ") + it->second.Text;
          it = buchWeg.erase(it);
        }
        if (!text.empty()) buchWeg.emplace_back(wo, Ausgelassenes{Auslassung::AusserhalbDerVerse, text});
      };
      const std::string kurz = eintrag.KurzMPkt;
      einleitungLesen(0, kurz + " (Buchanfang)");
      for (int c = 1; c <= sb->getChapterMax(); ++c) {
        const std::string kap = kurz + " " + std::to_string(c) + ",";
        einleitungLesen(c, "vor " + kap + "1");
        ImportKapitel kapitel{c, {}};
        for (int v = 1; v <= sb->getVerseMax(c); ++v) {
          const std::string wo = kap + std::to_string(v);
          ImportVers vers{v, {}};
          VersNummernLeeren(versNummern);
          const std::string text = eintragLesen(c, v, wo, "nach " + wo, nummernLesen ? &versNummern : nullptr);
          VersTextAnhaengen(vers, text);
          if (vers.Zeilen.empty()) {
            // Verse, die das Modul nicht hat, gibt es in diesem Text nicht.
            ++buchFehlend;
            // Examples are added until the list reaches 200 bytes; the counter goes on. The same
            // limit applies to the list for the whole Bible, where reaching it adds "…" to the
            // message.
            if (buchBeispiel.size() < 200) buchBeispiel += (buchBeispiel.empty() ? "" : ", ") + wo;
            continue;
          }
          if (nummernLesen) {
            // The numbers of the psalm title come before the verse's own. Clearing them afterwards
            // gives them to one verse only: the first one present, so verse 2 if the module lacks
            // verse 1.
            versNummern.Aussen.insert(versNummern.Aussen.begin(), vorgemerkt.begin(), vorgemerkt.end());
            vorgemerkt.clear();
            nummernGefunden = nummernGefunden || !versNummern.Leer();
            // Needs exactly the text that the parser returned, because the spans are byte offsets
            // into it.
            vers.Grundtext = GrundtextZeile(text, versNummern, wortPuffer);
          }
          kapitel.Verse.push_back(std::move(vers));
        }
        if (!kapitel.Verse.empty()) buch.Kapitel.push_back(std::move(kapitel));
      }
      // Leaves before the missing verses are added up. A module with only the New Testament
      // therefore does not report every verse of the Old Testament as missing.
      if (buch.Kapitel.empty()) continue;  // Buch nicht im Modul
      if (eintrag.Deuterokanonisch && !optionen.MitApokryphen) {
        bibel.Hinweise.push_back("Buch „" + std::string(eintrag.Lang) +
                                 "“ übergangen: deuterokanonisch (aufnehmen mit --mit-apokryphen).");
        continue;
      }
      bibel.Buecher.push_back(std::move(buch));
      // Counted only now, so a deuterocanonical book that was skipped above leaves no traces in
      // the report.
      for (const auto& [wo, w] : buchWeg)
        bibel.Ausgelassen.Zaehlen(w.Art, wo, w.Text);
      fehlend += buchFehlend;
      if (fehlendBeispiel.size() < 200)
        fehlendBeispiel += (fehlendBeispiel.empty() || buchBeispiel.empty() ? "" : ", ") + buchBeispiel;
    }
  }
  if (fehlend > 0)
    bibel.Hinweise.push_back(std::to_string(fehlend) +
                             " Verse der Verszählung fehlen im Modul oder sind leer und wurden "
                             "nicht aufgenommen: " + fehlendBeispiel +
                             (fehlendBeispiel.size() >= 200 ? " …" : ""));

  if (nummernLesen) {
    // Either sign is enough: a number found in an accepted verse, even if the configuration does
    // not mention it, or the configuration alone, even if no number was found.
    bibel.MitGrundtext = nummernGefunden || KonfigNenntStrong(*m);
    if (bibel.MitGrundtext) GrundwoerterNachschlagen(*mgr, !pfad.empty(), bibel);
  } else if (optionen.Grundtext && KonfigNenntStrong(*m)) {
    bibel.Hinweise.push_back("Strong-Nummern übergangen: Sie werden nur aus Modulen in OSIS übernommen "
                             "(dieses Modul: " + Konfig(m, "SourceType") + ").");
  }

  bibel.Sprache = SprachcodeNormalisieren(Konfig(m, "Lang"));
  // A title already set by the caller wins, then the module's description, then its name.
  if (bibel.Titel.empty()) bibel.Titel = Konfig(m, "Description");
  if (bibel.Titel.empty()) bibel.Titel = m->getName();
  RechteAnhaengen(bibel.Rechte, "Lizenz", Konfig(m, "DistributionLicense"));
  RechteAnhaengen(bibel.Rechte, "Copyright", Konfig(m, "Copyright"));
  RechteAnhaengen(bibel.Rechte, "Über das Modul", Konfig(m, "About"));
  bibel.Rechte.push_back("Quelle: SWORD-Modul " + std::string(m->getName()) +
                         (Konfig(m, "Version").empty() ? "" : ", Version " + Konfig(m, "Version")));
  return {};
}

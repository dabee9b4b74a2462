#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "corpus/Bibelsprache.h"
#include "import/Buchtabelle.h"
#include "import/Leser.h"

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
  const std::string such = std::string(" ") + name + "=\"";
  const std::size_t p = tag.find(such);
  if (p == std::string::npos) return {};
  const std::size_t a = p + such.size();
  const std::size_t e = tag.find('"', a);
  return e == std::string::npos ? std::string() : tag.substr(a, e - a);
}

std::string TagName(const std::string& tag) {
  std::size_t i = 1;
  if (i < tag.size() && tag[i] == '/') ++i;
  std::size_t j = i;
  while (j < tag.size() && (std::isalnum(static_cast<unsigned char>(tag[j])) || tag[j] == ':')) ++j;
  return tag.substr(i, j - i);
}

void EntitaetAnhaengen(std::string& text, const std::string& name) {
  if (name == "amp") text += '&';
  else if (name == "lt") text += '<';
  else if (name == "gt") text += '>';
  else if (name == "quot") text += '"';
  else if (name == "apos") text += '\'';
  else text += "&" + name + ";";
}

// Beginnt der Text mit etwas, vor das nach einer entfernten Fussnote ein Leerzeichen gehoert?
bool BrauchtLuecke(char letztes, const std::string& weiter) {
  if (weiter.empty() || letztes == ' ' || letztes == '\n' || weiter[0] == ' ') return false;
  const auto c = static_cast<unsigned char>(weiter[0]);
  if (std::isalnum(c)) return true;
  if (c == 0xE2 && weiter.size() >= 3 && static_cast<unsigned char>(weiter[1]) == 0x80 &&
      static_cast<unsigned char>(weiter[2]) == 0x9C)
    return true;  // oeffnendes Anfuehrungszeichen
  return c >= 0xC3 && c < 0xE2;  // Buchstaben ausserhalb von ASCII
}

// Liest den Verstext aus dem OSIS-Rohtext eines Eintrags: Fussnoten, Querverweise,
// redaktionelle Ueberschriften und Strong-Nummern (Attribute) fallen weg; kanonische
// Ueberschriften (Psalmtitel) bleiben als eigene Zeile; Zeilen der Poesie bleiben Zeilen.
std::string OsisKlartext(const std::string& roh) {
  std::string text;
  int ueberspringen = 0;  // Tiefe in <note>, nicht-kanonischem <title>
  std::vector<std::string> stapel;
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
      if (name == "chapter" && !Attribut(tag, "eID").empty()) break;  // dahinter: Buchanhang
      if (ende) {
        if (!stapel.empty()) {
          const std::string oben = stapel.back();
          stapel.pop_back();
          if (oben == "-") {
            --ueberspringen;
            luecke = true;
          } else if ((oben == "title" || oben == "l") && ueberspringen == 0) {
            text += '\n';
          }
        }
        continue;
      }
      if (leer) {
        if (ueberspringen == 0 && (name == "lb" || (name == "l" && !Attribut(tag, "eID").empty())))
          text += '\n';
        continue;
      }
      const bool weg = name == "note" ||
                       (name == "title" && Attribut(tag, "canonical") != "true") ||
                       ueberspringen > 0;
      if (weg) {
        ++ueberspringen;
        stapel.push_back("-");
      } else {
        stapel.push_back(name);
        if (name == "title") text += '\n';
      }
      continue;
    }
    std::size_t e = roh.find('<', i);
    if (e == std::string::npos) e = roh.size();
    if (ueberspringen == 0) {
      std::string stueck;
      for (std::size_t k = i; k < e; ++k) {
        if (roh[k] == '&') {
          const std::size_t s = roh.find(';', k);
          if (s != std::string::npos && s < e && s - k < 10) {
            EntitaetAnhaengen(stueck, roh.substr(k + 1, s - k - 1));
            k = s;
            continue;
          }
        }
        stueck += roh[k];
      }
      if (luecke && !text.empty() && BrauchtLuecke(text.back(), stueck)) text += ' ';
      if (!stueck.empty()) luecke = false;
      text += stueck;
    }
    i = e;
  }
  return text;
}

}  // namespace

ImportErgebnis SwordLesen(const std::string& modul, const std::string& pfad,
                          const LeseOptionen& optionen, ImportBibel& bibel) {
  sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
  std::unique_ptr<SWMgr> mgr =
      pfad.empty() ? std::make_unique<SWMgr>()
                   : std::make_unique<SWMgr>(pfad.c_str(), true, nullptr, false, false);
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

  const bool osis = Klein(Konfig(m, "SourceType")) == "osis";
  std::unique_ptr<VerseKey> vk(dynamic_cast<VerseKey*>(m->createKey()));
  if (!vk) return ImportErgebnis::Fehlschlag("Das SWORD-Modul „" + modul + "“ hat keine Versadressen.");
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
      for (int c = 1; c <= sb->getChapterMax(); ++c) {
        ImportKapitel kapitel{c, {}};
        for (int v = 1; v <= sb->getVerseMax(c); ++v) {
          vk->setTestament(t);
          vk->setBook(bt);
          vk->setChapter(c);
          vk->setVerse(v);
          m->setKey(*vk);
          std::string text;
          if (m->hasEntry(vk.get())) {
            text = osis ? OsisKlartext(m->getRawEntry()) : std::string(m->stripText());
          }
          ImportVers vers{v, {}};
          VersTextAnhaengen(vers, text);
          if (vers.Zeilen.empty()) {
            // Verse, die das Modul nicht hat, gibt es in diesem Text nicht.
            ++buchFehlend;
            if (buchBeispiel.size() < 200)
              buchBeispiel += (buchBeispiel.empty() ? "" : ", ") + std::string(eintrag.KurzMPkt) +
                              " " + std::to_string(c) + "," + std::to_string(v);
            continue;
          }
          kapitel.Verse.push_back(std::move(vers));
        }
        if (!kapitel.Verse.empty()) buch.Kapitel.push_back(std::move(kapitel));
      }
      if (buch.Kapitel.empty()) continue;  // Buch nicht im Modul
      if (eintrag.Deuterokanonisch && !optionen.MitApokryphen) {
        bibel.Hinweise.push_back("Buch „" + std::string(eintrag.Lang) +
                                 "“ übergangen: deuterokanonisch (aufnehmen mit --mit-apokryphen).");
        continue;
      }
      bibel.Buecher.push_back(std::move(buch));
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

  bibel.Sprache = SprachcodeNormalisieren(Konfig(m, "Lang"));
  if (bibel.Titel.empty()) bibel.Titel = Konfig(m, "Description");
  if (bibel.Titel.empty()) bibel.Titel = m->getName();
  RechteAnhaengen(bibel.Rechte, "Lizenz", Konfig(m, "DistributionLicense"));
  RechteAnhaengen(bibel.Rechte, "Copyright", Konfig(m, "Copyright"));
  RechteAnhaengen(bibel.Rechte, "Über das Modul", Konfig(m, "About"));
  bibel.Rechte.push_back("Quelle: SWORD-Modul " + std::string(m->getName()) +
                         (Konfig(m, "Version").empty() ? "" : ", Version " + Konfig(m, "Version")));
  return {};
}

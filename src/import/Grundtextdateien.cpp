#include "import/Grundtextdateien.h"

#include <algorithm>

#include "import/Bibelmodell.h"
#include "text/Wortgrenzen.h"

std::string GrundtextZeile(std::string_view text, const VersNummern& nummern,
                           std::vector<std::uint32_t>& puffer) {
  std::string zeile;
  std::size_t s = 0;  // erste Spanne, die noch nicht ganz vor dem Wort liegt
  const auto& spannen = nummern.Spannen;
  std::vector<std::string_view> wort;
  WoerterDurchgehen(text, puffer, [&](std::string_view, std::uint32_t anfang, std::uint32_t ende) {
    if (!zeile.empty()) zeile += ' ';
    while (s < spannen.size() && spannen[s].Ende <= anfang) ++s;
    // Ein Wort aus mehreren <w> (ohne Luecke dazwischen) traegt die Nummern aller.
    wort.clear();
    for (std::size_t i = s; i < spannen.size() && spannen[i].Anfang < ende; ++i)
      for (std::uint32_t n = 0; n < spannen[i].Anzahl; ++n) {
        const std::string_view nr = nummern.Nummern[spannen[i].Erste + n];
        if (std::find(wort.begin(), wort.end(), nr) == wort.end()) wort.push_back(nr);
      }
    if (wort.empty()) zeile += '-';
    for (std::size_t i = 0; i < wort.size(); ++i) {
      if (i > 0) zeile += '+';
      zeile += wort[i];
    }
  });
  if (!nummern.Aussen.empty()) {
    zeile += '\t';
    for (std::size_t i = 0; i < nummern.Aussen.size(); ++i) {
      if (i > 0) zeile += ' ';
      zeile += nummern.Aussen[i];
    }
  }
  return zeile;
}

namespace {

std::string_view TagName(std::string_view tag) {
  std::size_t i = 1;
  if (i < tag.size() && tag[i] == '/') ++i;
  std::size_t j = i;
  while (j < tag.size() && tag[j] != ' ' && tag[j] != '/' && tag[j] != '>' && tag[j] != '\t' && tag[j] != '\n') ++j;
  return tag.substr(i, j - i);
}

// Wert des Attributs type; leer, wenn es fehlt.
std::string_view TypAttribut(std::string_view tag) {
  for (const char* such : {" type=\"", "\ttype=\"", "\ntype=\""}) {
    const std::size_t p = tag.find(such);
    if (p == std::string_view::npos) continue;
    const std::size_t a = p + 7;
    const std::size_t e = tag.find('"', a);
    return e == std::string_view::npos ? std::string_view() : tag.substr(a, e - a);
  }
  return {};
}

bool HatTyp(std::string_view tag) {
  return tag.find(" type=") != std::string_view::npos || tag.find("\ttype=") != std::string_view::npos ||
         tag.find("\ntype=") != std::string_view::npos;
}

// Zeilen bereinigen, leere Zeilen am Anfang und Ende weg.
std::string ZeilenBereinigen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t a = 0;
  for (;;) {
    const std::size_t e = text.find('\n', a);
    zeilen.push_back(ZeileBereinigen(text.substr(a, e == std::string::npos ? e : e - a)));
    if (e == std::string::npos) break;
    a = e + 1;
  }
  while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
  std::size_t erste = 0;
  while (erste < zeilen.size() && zeilen[erste].empty()) ++erste;
  std::string aus;
  for (std::size_t i = erste; i < zeilen.size(); ++i) {
    if (i > erste) aus += '\n';
    aus += zeilen[i];
  }
  return aus;
}

}  // namespace

Grundworteintrag GrundworteintragLesen(std::string_view tei) {
  const std::string roh(tei);
  std::string eintrag, grundwort, umschrift, def;
  // Offene Elemente, deren Text ein Feld sammelt: Tiefe je Feld (0: nicht darin).
  int inGrundwort = 0, inUmschrift = 0, inDef = 0;
  bool grundwortGesehen = false, umschriftGesehen = false, defGesehen = false;
  auto anhaengen = [&](const std::string& s) {
    eintrag += s;
    if (inGrundwort) grundwort += s;
    if (inUmschrift) umschrift += s;
    if (inDef) def += s;
  };
  for (std::size_t i = 0; i < roh.size();) {
    if (roh[i] != '<') {
      std::size_t e = roh.find('<', i);
      if (e == std::string::npos) e = roh.size();
      std::string stueck = Aufgeloest(roh, i, e);
      // Zeilenenden der Quelle sind Leerraum; Zeilen macht nur <lb/>.
      std::replace_if(stueck.begin(), stueck.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
      anhaengen(stueck);
      i = e;
      continue;
    }
    const std::size_t e = roh.find('>', i);
    if (e == std::string::npos) break;
    const std::string_view tag = std::string_view(roh).substr(i, e - i + 1);
    i = e + 1;
    const std::string_view name = TagName(tag);
    const bool ende = tag.size() > 1 && tag[1] == '/';
    const bool leer = tag.size() > 2 && tag[tag.size() - 2] == '/';
    if (name == "lb") {
      eintrag += '\n';
      if (inDef) def += ' ';
      continue;
    }
    if (leer) continue;
    // Innerhalb eines gesammelten Elements zaehlt nur die Tiefe gleichnamiger Elemente.
    if (name == "orth") {
      if (ende) {
        if (inGrundwort && --inGrundwort == 0) grundwortGesehen = true;
        if (inUmschrift && --inUmschrift == 0) umschriftGesehen = true;
      } else if (inGrundwort) {
        ++inGrundwort;
      } else if (inUmschrift) {
        ++inUmschrift;
      } else if (!HatTyp(tag) && !grundwortGesehen) {
        inGrundwort = 1;
      } else if (TypAttribut(tag) == "trans" && !umschriftGesehen) {
        inUmschrift = 1;
      }
      eintrag += ' ';
    } else if (name == "def") {
      if (ende) {
        if (inDef && --inDef == 0) defGesehen = true;
      } else if (inDef) {
        ++inDef;
      } else if (!defGesehen) {
        inDef = 1;
      }
    }
  }

  Grundworteintrag g;
  g.Grundwort = ZeileBereinigen(grundwort);
  g.Umschrift = ZeileBereinigen(umschrift);
  std::string bedeutung = ZeileBereinigen(def);
  const std::size_t griechisch = bedeutung.find(":--"), hebraeisch = bedeutung.find(": -");
  const std::size_t schnitt = std::min(griechisch, hebraeisch);
  if (schnitt != std::string::npos) bedeutung = ZeileBereinigen(bedeutung.substr(0, schnitt));
  g.Bedeutung = std::move(bedeutung);
  g.Eintrag = ZeilenBereinigen(eintrag);
  return g;
}

std::string GrundwoerterZeile(const std::string& nummer, const Grundworteintrag& eintrag) {
  std::string eintragText;
  eintragText.reserve(eintrag.Eintrag.size() + 16);
  for (char c : eintrag.Eintrag) {
    if (c == '\\') eintragText += "\\\\";
    else if (c == '\n') eintragText += "\\n";
    else if (c == '\t' || c == '\r') eintragText += ' ';
    else eintragText += c;
  }
  // Die kurzen Felder sind schon einzeilig und ohne Tabulatoren (ZeileBereinigen).
  return nummer + '\t' + eintrag.Grundwort + '\t' + eintrag.Umschrift + '\t' + eintrag.Bedeutung + '\t' +
         eintragText;
}

#include "thesaurus/Thesaurus.h"

#include "text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace {

// Ohne Gross-/Kleinschreibung: einfache Faltung jedes Zeichens.
void Falten(std::string_view wort, std::string& ziel) { ziel = TextFalten(wort); }

bool IstLeerraum(char c) { return c == ' ' || c == '\t'; }

std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && IstLeerraum(s.front())) s.remove_prefix(1);
  while (!s.empty() && IstLeerraum(s.back())) s.remove_suffix(1);
  return s;
}

// Eine Anmerkung wie "derb, abwertend" oder "vulg.": schliesst sie das Mitglied aus? Jede durch
// Komma getrennte Angabe zaehlt fuer sich ("im Rennruderboot" ist nicht derb).
bool AnmerkungSchliesstAus(std::string_view anmerkung) {
  while (true) {
    const std::size_t komma = anmerkung.find(',');
    const std::string_view angabe = Getrimmt(anmerkung.substr(0, komma));
    if (angabe == "derb" || angabe.starts_with("vulg")) return true;
    if (komma == std::string_view::npos) return false;
    anmerkung.remove_prefix(komma + 1);
  }
}

// Nur einzelne Woerter: ohne Leerraum und ohne "_" (WordNets Leerzeichen).
bool EinzelnesWort(std::string_view w) {
  return !w.empty() && w.find_first_of(" \t_") == std::string_view::npos;
}

}  // namespace

bool ThesaurusSpracheLesen(std::string_view code, ThesaurusSprache& sprache) {
  if (code == "de") sprache = ThesaurusSprache::Deutsch;
  else if (code == "en") sprache = ThesaurusSprache::Englisch;
  else return false;
  return true;
}

std::string ThesaurusVorgabepfad(ThesaurusSprache sprache) {
  return sprache == ThesaurusSprache::Deutsch ? kOpenThesaurusDatei : kWordNetOrdner;
}

const char* ThesaurusPaket(ThesaurusSprache sprache) {
  return sprache == ThesaurusSprache::Deutsch ? "openthesaurus-de-text" : "wordnet-base";
}

std::vector<std::string> OpenThesaurusMitglieder(std::string_view zeile) {
  std::vector<std::string> r;
  const std::string_view kopf = Getrimmt(zeile);
  if (kopf.empty() || kopf.front() == '#') return r;
  std::string mitglied, anmerkung;
  int tiefe = 0;
  bool ausgeschlossen = false;
  auto abschliessen = [&] {
    const std::string_view w = Getrimmt(mitglied);
    if (!ausgeschlossen && EinzelnesWort(w)) r.emplace_back(w);
    mitglied.clear();
    ausgeschlossen = false;
  };
  for (const char c : zeile) {
    if (c == '(') {
      if (tiefe++ > 0) anmerkung += c;
    } else if (c == ')' && tiefe > 0) {
      if (--tiefe > 0) {
        anmerkung += c;
        continue;
      }
      ausgeschlossen = ausgeschlossen || AnmerkungSchliesstAus(anmerkung);
      anmerkung.clear();
    } else if (tiefe > 0) {
      anmerkung += c;
    } else if (c == ';') {
      abschliessen();
    } else if (c != '\r' && c != '\n') {
      mitglied += c;
    }
  }
  // Eine nicht geschlossene Klammer reicht bis zum Zeilenende.
  if (tiefe > 0) ausgeschlossen = ausgeschlossen || AnmerkungSchliesstAus(anmerkung);
  abschliessen();
  return r;
}

std::vector<std::string> WordNetMitglieder(std::string_view zeile) {
  std::vector<std::string> r;
  if (zeile.starts_with("  ")) return r;
  while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n')) zeile.remove_suffix(1);
  auto feld = [&zeile]() {
    const std::size_t ende = zeile.find(' ');
    const std::string_view f = zeile.substr(0, ende);
    zeile.remove_prefix(ende == std::string_view::npos ? zeile.size() : ende + 1);
    return f;
  };
  const std::string_view offset = feld(), datei = feld(), art = feld(), zahl = feld();
  unsigned anzahl = 0;
  if (offset.empty() || datei.empty() || art.size() != 1 || zahl.size() != 2 ||
      std::from_chars(zahl.data(), zahl.data() + 2, anzahl, 16).ptr != zahl.data() + 2)
    return r;
  for (unsigned i = 0; i < anzahl; ++i) {
    std::string_view wort = feld();
    if (feld().empty()) return {};  // ohne lex_id ist die Zeile kaputt
    for (const std::string_view marke : {"(a)", "(p)", "(ip)"})
      if (wort.size() > marke.size() && wort.ends_with(marke)) {
        wort.remove_suffix(marke.size());
        break;
      }
    if (EinzelnesWort(wort)) r.emplace_back(wort);
  }
  return r;
}

// ---- Thesaurus

void Thesaurus::GruppeAufnehmen(const std::vector<std::string>& mitglieder) {
  if (mitglieder.size() < 2) return;
  const std::size_t anfang = mitglieder_.size();
  std::string gefaltet;
  for (const std::string& m : mitglieder) {
    Falten(m, gefaltet);
    auto [it, neu] = nummern_.try_emplace(gefaltet, static_cast<std::uint32_t>(woerter_.size()));
    if (neu) {
      woerter_.push_back(gefaltet);
      gruppenJeWort_.emplace_back();
    }
    if (std::find(mitglieder_.begin() + static_cast<std::ptrdiff_t>(anfang), mitglieder_.end(), it->second) ==
        mitglieder_.end())
      mitglieder_.push_back(it->second);
  }
  if (mitglieder_.size() - anfang < 2) {
    mitglieder_.resize(anfang);
    return;
  }
  const auto gruppe = static_cast<std::uint32_t>(anfang_.size() - 1);
  for (std::size_t i = anfang; i < mitglieder_.size(); ++i) gruppenJeWort_[mitglieder_[i]].push_back(gruppe);
  anfang_.push_back(static_cast<std::uint32_t>(mitglieder_.size()));
}

std::int32_t Thesaurus::Nummer(std::string_view gefaltet) const {
  // Ein Wort aus einer verworfenen Gruppe bleibt in nummern_, hat aber keine Gruppe.
  thread_local std::string schluessel;
  schluessel.assign(gefaltet);
  const auto it = nummern_.find(schluessel);
  if (it == nummern_.end() || gruppenJeWort_[it->second].empty()) return -1;
  return static_cast<std::int32_t>(it->second);
}

namespace {

// Ruft zeile fuer jede Zeile des Inhalts (ohne Zeilenende).
template <class Zeile>
void ZeilenDurchgehen(std::string_view inhalt, Zeile&& zeile) {
  while (!inhalt.empty()) {
    const std::size_t ende = inhalt.find_first_of("\r\n");
    zeile(inhalt.substr(0, ende));
    if (ende == std::string_view::npos) break;
    inhalt.remove_prefix(ende + (inhalt.compare(ende, 2, "\r\n") == 0 ? 2 : 1));
  }
}

DateiErgebnis Fehlend(const DateiErgebnis& e, ThesaurusSprache sprache) {
  DateiErgebnis r;
  r.Ok = false;
  const std::string paket = ThesaurusPaket(sprache);
  r.Fehler = std::string(sprache == ThesaurusSprache::Deutsch ? "Der deutsche" : "Der englische") +
             " Thesaurus fehlt. " + e.Fehler + " Er kommt mit dem Debian-Paket " + paket +
             " (sudo apt-get install " + paket + ").";
  return r;
}

}  // namespace

DateiErgebnis ThesaurusLesen(ThesaurusSprache sprache, const std::string& pfad, Thesaurus& thesaurus) {
  thesaurus = Thesaurus();
  std::string inhalt;
  if (sprache == ThesaurusSprache::Deutsch) {
    if (DateiErgebnis e = DateiLesen(pfad, inhalt); !e) return Fehlend(e, sprache);
    ZeilenDurchgehen(inhalt, [&](std::string_view z) { thesaurus.GruppeAufnehmen(OpenThesaurusMitglieder(z)); });
    return {};
  }
  // Erst alle vier Dateien pruefen: fehlt eine, bleibt der Thesaurus leer.
  const char* const dateien[] = {"data.noun", "data.verb", "data.adj", "data.adv"};
  for (const char* d : dateien) {
    std::uint64_t groesse = 0;
    if (DateiErgebnis e = DateiGroesse(PfadVerbinden(pfad, d), groesse); !e) return Fehlend(e, sprache);
  }
  for (const char* d : dateien) {
    if (DateiErgebnis e = DateiLesen(PfadVerbinden(pfad, d), inhalt); !e) {
      thesaurus = Thesaurus();
      return Fehlend(e, sprache);
    }
    ZeilenDurchgehen(inhalt, [&](std::string_view z) { thesaurus.GruppeAufnehmen(WordNetMitglieder(z)); });
  }
  return {};
}

const Thesaurus* Thesauruslager::Holen(ThesaurusSprache sprache, std::string& fehler) {
  std::unique_ptr<Thesaurus>& t = geladen_[Index(sprache)];
  if (t) return t.get();
  auto neu = std::make_unique<Thesaurus>();
  if (DateiErgebnis e = ThesaurusLesen(sprache, Pfade[Index(sprache)], *neu); !e) {
    fehler = e.Fehler;
    return nullptr;
  }
  t = std::move(neu);
  return t.get();
}

// ---- Vorschlaege

std::vector<std::string> Feldwoerter(const std::vector<std::string>& wortliste,
                                     const std::vector<std::string>& wortfeld, Suchmodus modus) {
  std::vector<std::string> r;
  if (!modus.Fragmente) {
    for (const std::string& e : wortfeld)
      if (!e.empty()) r.push_back(e);
  } else {
    const Wortfeldsuche suche(wortfeld, modus);
    for (const std::string& w : wortliste)
      if (suche.Passt(w)) r.push_back(w);
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<Sinnverwandter> SinnverwandteFinden(const Thesaurus& thesaurus, const std::vector<std::string>& wortliste,
                                                const std::vector<std::string>& wortfeld, Suchmodus modus) {
  const std::vector<std::string> feld = Feldwoerter(wortliste, wortfeld, modus);
  // Je Mitglied einer verwandten Gruppe: die Feldwoerter (Indizes in feld), die sie verwandt machen.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> verwandt;
  std::unordered_set<std::string> feldGefaltet;
  std::string f;
  for (std::uint32_t i = 0; i < feld.size(); ++i) {
    Falten(feld[i], f);
    feldGefaltet.insert(f);
    const std::int32_t nummer = thesaurus.Nummer(f);
    if (nummer < 0) continue;
    for (const std::uint32_t g : thesaurus.GruppenVon(static_cast<std::uint32_t>(nummer)))
      for (const std::uint32_t* m = thesaurus.MitgliederAnfang(g); m != thesaurus.MitgliederEnde(g); ++m) {
        std::vector<std::uint32_t>& v = verwandt[*m];
        if (v.empty() || v.back() != i) v.push_back(i);
      }
  }
  std::vector<Sinnverwandter> r;
  if (verwandt.empty()) return r;
  for (const std::string& w : wortliste) {
    Falten(w, f);
    if (feldGefaltet.count(f)) continue;
    const std::int32_t nummer = thesaurus.Nummer(f);
    if (nummer < 0) continue;
    const auto it = verwandt.find(static_cast<std::uint32_t>(nummer));
    if (it == verwandt.end()) continue;
    // feld ist byteweise sortiert und die Indizes steigen: schon sortiert und ohne Doppelte.
    Sinnverwandter s{w, {}};
    for (const std::uint32_t i : it->second) s.VerwandtMit.push_back(feld[i]);
    r.push_back(std::move(s));
  }
  std::sort(r.begin(), r.end(), [](const Sinnverwandter& a, const Sinnverwandter& b) { return a.Wort < b.Wort; });
  r.erase(std::unique(r.begin(), r.end(),
                      [](const Sinnverwandter& a, const Sinnverwandter& b) { return a.Wort == b.Wort; }),
          r.end());
  return r;
}

std::vector<std::string> SinnverwandteZeilen(const std::vector<Sinnverwandter>& vorschlaege) {
  std::vector<std::string> r{"Vorschlag\tsinnverwandt mit"};
  r.reserve(vorschlaege.size() + 1);
  for (const Sinnverwandter& s : vorschlaege) {
    std::string z = s.Wort + '\t';
    for (std::size_t i = 0; i < s.VerwandtMit.size(); ++i) z += (i ? ", " : "") + s.VerwandtMit[i];
    r.push_back(std::move(z));
  }
  return r;
}

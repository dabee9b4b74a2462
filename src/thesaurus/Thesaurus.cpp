#include "thesaurus/Thesaurus.h"

#include "text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_set>
#include <utility>

namespace {

// Ohne Gross-/Kleinschreibung: einfache Faltung jedes Zeichens.
void Falten(std::string_view wort, std::string& ziel) { ziel = TextFalten(wort); }

bool IstLeerraum(char c) { return c == ' ' || c == '\t'; }

std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && IstLeerraum(s.front())) s.remove_prefix(1);
  while (!s.empty() && IstLeerraum(s.back())) s.remove_suffix(1);
  return s;
}

// Eine Anmerkung wie "derb, abwertend", "vulg." oder "Oberbegriff": schliesst sie das Mitglied aus?
// Jede durch Komma getrennte Angabe zaehlt fuer sich ("im Rennruderboot" ist nicht derb). Ober- und
// Unterbegriffe, Gegenteile und aehnliche Begriffe fuehrt MyThes in der Bedeutung mit; sinnverwandt
// im Sinn einer Gruppe sind sie nicht.
bool AnmerkungSchliesstAus(std::string_view anmerkung) {
  static constexpr std::string_view kBeziehungen[] = {"Oberbegriff",  "Unterbegriff", "Antonym",     "antonym",
                                                      "generic term", "similar term", "related term"};
  while (true) {
    const std::size_t komma = anmerkung.find(',');
    const std::string_view angabe = Getrimmt(anmerkung.substr(0, komma));
    if (angabe == "derb" || angabe.starts_with("vulg")) return true;
    if (std::find(std::begin(kBeziehungen), std::end(kBeziehungen), angabe) != std::end(kBeziehungen)) return true;
    if (komma == std::string_view::npos) return false;
    anmerkung.remove_prefix(komma + 1);
  }
}

// Nur einzelne Woerter: ohne Leerraum und ohne "_" (WordNets Leerzeichen).
bool EinzelnesWort(std::string_view w) {
  return !w.empty() && w.find_first_of(" \t_") == std::string_view::npos;
}

// Kleinschreibung von A-Z und den lateinischen Grossbuchstaben U+00C0 bis U+00DE (ausser U+00D7):
// so schreibt MyThes seine Stichwoerter ("ärger" zu "Ärger").
std::string KleinLatein(std::string_view wort) {
  std::string r(wort);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const auto c = static_cast<unsigned char>(r[i]);
    if (c >= 'A' && c <= 'Z') {
      r[i] = static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xC3 && i + 1 < r.size()) {
      const auto d = static_cast<unsigned char>(r[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return r;
}

}  // namespace

bool ThesaurusSpracheLesen(std::string_view code, ThesaurusSprache& sprache) {
  if (code == "de") sprache = ThesaurusSprache::Deutsch;
  else if (code == "en") sprache = ThesaurusSprache::Englisch;
  else return false;
  return true;
}

std::string ThesaurusVorgabepfad(ThesaurusSprache sprache) {
  return sprache == ThesaurusSprache::Deutsch ? kThesaurusDeutsch : kThesaurusEnglisch;
}

const char* ThesaurusPaket(ThesaurusSprache sprache) {
  return sprache == ThesaurusSprache::Deutsch ? "mythes-de" : "mythes-en-us";
}

std::vector<std::string> BedeutungMitglieder(std::string_view zeile, std::string_view stichwort) {
  std::vector<std::string> r;
  std::string mitglied, anmerkung;
  int tiefe = 0;
  bool ausgeschlossen = false;
  bool wortart = true;  // das erste Feld
  bool stichwortGenannt = stichwort.empty();
  auto abschliessen = [&] {
    const std::string_view w = Getrimmt(mitglied);
    if (!wortart && !stichwortGenannt && KleinLatein(w) == stichwort) stichwortGenannt = true;
    if (!wortart && !ausgeschlossen && EinzelnesWort(w)) r.emplace_back(w);
    mitglied.clear();
    ausgeschlossen = false;
    wortart = false;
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
    } else if (c == '|') {
      abschliessen();
    } else if (c != '\r' && c != '\n') {
      mitglied += c;
    }
  }
  // Eine nicht geschlossene Klammer reicht bis zum Zeilenende.
  if (tiefe > 0) ausgeschlossen = ausgeschlossen || AnmerkungSchliesstAus(anmerkung);
  abschliessen();
  if (!stichwortGenannt) r.emplace_back(stichwort);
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
      inGruppe_.push_back(false);
    }
    // Doppelte je Gruppe ueber eine Marke je Wort: ein Vergleich mit allen frueheren Mitgliedern
    // brauchte bei Gruppen aus Hunderttausenden Woertern Minuten.
    if (!inGruppe_[it->second]) {
      inGruppe_[it->second] = true;
      mitglieder_.push_back(it->second);
    }
  }
  for (std::size_t i = anfang; i < mitglieder_.size(); ++i) inGruppe_[mitglieder_[i]] = false;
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

DateiErgebnis Fehlend(const DateiErgebnis& e, ThesaurusSprache sprache, const std::string& pfad) {
  DateiErgebnis r;
  r.Ok = false;
  // Steht dort etwas, das sich nicht lesen laesst (ein Ordner, eine FIFO, ein Geraet, fehlende
  // Rechte), hilft das Paket nicht: dann nennt die Meldung nur diesen Pfad und den Grund.
  std::error_code f;
  if (std::filesystem::exists(pfad, f)) {
    r.Fehler = "Der Thesaurus lässt sich nicht lesen. " + e.Fehler;
    return r;
  }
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
  if (DateiErgebnis e = DateiLesen(pfad, inhalt); !e) return Fehlend(e, sprache, pfad);
  // Erste Zeile: die Kodierung. Die Thesauren der Debian-Pakete sind UTF-8; eine andere wuerde
  // Woerter mit Umlauten unkenntlich machen.
  std::string_view rest = inhalt;
  const std::string_view kodierung = Getrimmt(rest.substr(0, rest.find_first_of("\r\n")));
  if (kodierung != "UTF-8" && kodierung != "utf-8") {
    DateiErgebnis r;
    r.Ok = false;
    r.Fehler = "Der Thesaurus \"" + pfad + "\" ist keine MyThes-Datei in UTF-8 (erste Zeile \"" +
               std::string(kodierung.substr(0, 40)) + "\").";
    return r;
  }
  std::string stichwort;
  std::size_t offen = 0;  // Bedeutungszeilen, die zum Stichwort noch folgen
  bool ersteZeile = true;
  std::unordered_set<std::string_view> gesehen;
  ZeilenDurchgehen(inhalt, [&](std::string_view z) {
    if (std::exchange(ersteZeile, false)) return;
    if (offen > 0) {
      --offen;
      const std::vector<std::string> gruppe = BedeutungMitglieder(z, stichwort);
      // Die deutschen Thesauren wiederholen jede Bedeutungszeile bei jedem ihrer Stichwoerter;
      // eine Gruppe, die die Zeile allein bestimmt, wird einmal aufgenommen.
      const bool angefuegt = !stichwort.empty() && !gruppe.empty() && gruppe.back() == stichwort;
      if (!angefuegt && !gesehen.insert(z).second) return;
      thesaurus.GruppeAufnehmen(gruppe);
      return;
    }
    // Kopfzeile "stichwort|anzahl"; alles andere ueberspringt der Leser.
    const std::size_t strich = z.rfind('|');
    if (strich == std::string_view::npos) return;
    const std::string_view zahl = z.substr(strich + 1);
    std::size_t n = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), n);
    if (fehler != std::errc() || ende != zahl.data() + zahl.size()) return;
    const std::string_view wort = Getrimmt(z.substr(0, strich));
    stichwort = EinzelnesWort(wort) ? KleinLatein(wort) : std::string();
    offen = n;
  });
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

#include "search/Suchdaten.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <new>

#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "search/Vermessung.h"
#include "text/Dateien.h"
#include "text/Nebeneinander.h"
#include "text/Zeilengrenzen.h"
#include "text/Zeilenliste.h"
#include "text/Zeilenstrom.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Eine Haelfte des Originaltexts: Zeilen ab dem Byte Ab, die vor dem Byte Bis beginnen.
struct Originalteil {
  std::uint64_t Ab = 0;
  std::uint64_t Bis = UINT64_MAX;
  std::int64_t Zeilen = 0;
  std::vector<std::int32_t> Funde;  // gezaehlt ab dem Anfang des Teils
};

DateiErgebnis OriginalteilDurchsuchen(const std::string& pfad, const Wortfeldsuche& suche, Originalteil& t) {
  t.Zeilen = 0;
  t.Funde.clear();
  if (t.Ab >= t.Bis) return {};
  std::vector<char> treffer;
  std::vector<std::string_view> verse;
  return ZeilenStroemen(
      pfad,
      [&](const Zeilenblock& b) {
        // Nur die Zeilen, die vor dem Ende des Teils beginnen; gesucht wird nur im Versteil jeder
        // Zeile (derselbe Text wie in VersListe_Text.txt), nie in der Adresse.
        const std::size_t n = b.AnzahlVor(t.Bis);
        verse.resize(n);
        for (std::size_t i = 0; i < n; ++i) verse[i] = BibelVersSicht(b.Zeilen[i]);
        suche.PassendeZeilen(verse.data(), n, treffer);
        for (std::size_t i = 0; i < n; ++i, ++t.Zeilen) {
          if (t.Zeilen > INT32_MAX) return false;  // Versnummern sind 32 Bit breit
          if (treffer[i]) t.Funde.push_back(static_cast<std::int32_t>(t.Zeilen));
        }
        return n == b.Anzahl;
      },
      t.Ab);
}

// Die gemerkten Vermessungen der ersten kVermessen Adressdateien (siehe Vermessung.h).
class GemerkteVermessung {
 public:
  GemerkteVermessung(const std::string& verzeichnis, const std::array<const char*, Stromsuche::kVermessen>& namen)
      : datei_(PfadVerbinden(verzeichnis, kVermessungsdatei)) {
    std::string inhalt;
    std::vector<Vermessung> liste;
    if (DateiExistiert(datei_) && DateiLesen(datei_, inhalt)) VermessungenLesen(inhalt, liste);
    for (std::size_t j = 0; j < namen.size(); ++j) {
      Vermessung& v = vermessungen_[j];
      v.Name = namen[j];
      if (!DateistandLesen(PfadVerbinden(verzeichnis, namen[j]), v.Stand)) continue;
      for (const Vermessung& g : liste)
        if (g.Name == v.Name && g.Stand == v.Stand && g.Jede == Stromsuche::kSprungweite) {
          v = g;
          bekannt_[j] = true;
        }
    }
  }

  // Uebernimmt die gemerkte Vermessung von Datei j; false, wenn es keine passende gibt.
  bool Nehmen(std::size_t j, std::size_t& zeilen, std::vector<std::uint64_t>& marken) const {
    if (!bekannt_[j]) return false;
    zeilen = static_cast<std::size_t>(vermessungen_[j].Zeilen);
    marken = vermessungen_[j].Marken;
    return true;
  }

  // Nach dem Vermessen der uebrigen: merkt alle, wenn jede Datei vermessen ist und seit einer
  // Weile ruht (eine eben geschriebene Datei kann sich in derselben Zeitmarke noch einmal aendern).
  // Ein Bibelverzeichnis ohne Schreibrecht bleibt ungemerkt.
  void Merken(const std::string& verzeichnis, const Stromsuche& strom) {
    if (std::all_of(bekannt_.begin(), bekannt_.end(), [](bool b) { return b; })) return;
    struct timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    const std::int64_t grenze = (static_cast<std::int64_t>(jetzt.tv_sec) - 2) * 1000000000;
    std::vector<Vermessung> liste;
    for (std::size_t j = 0; j < vermessungen_.size(); ++j) {
      Vermessung v = vermessungen_[j];
      Dateistand danach;
      if (!bekannt_[j]) {
        if (!DateistandLesen(PfadVerbinden(verzeichnis, v.Name), danach) || !(danach == v.Stand) ||
            v.Stand.Geaendert > grenze || v.Stand.Status > grenze)
          return;
        v.Jede = Stromsuche::kSprungweite;
        v.Zeilen = strom.Zeilen[j];
        v.Marken = strom.Sprungmarken[j];
      }
      liste.push_back(std::move(v));
    }
    DateiSchreiben(datei_, VermessungenSchreiben(liste));
  }

 private:
  std::string datei_;
  std::array<Vermessung, Stromsuche::kVermessen> vermessungen_;
  std::array<bool, Stromsuche::kVermessen> bekannt_{};
};

constexpr std::array<const char*, Stromsuche::kVermessen> kVermesseneDateien = {
    "TextMitAdressen_Text.txt", "TextMitAdressen_Buch.txt", "TextMitAdressen_Vers.txt",
    "TextMitAdressen_Kapitel.txt"};

}  // namespace

bool KapitelzuordnungLaden(Zustand& z, std::string& fehler) {
  Bibeldaten& b = z.Bibel;
  Zeilenliste kapitel;
  for (auto [datei, liste] : {std::pair{"VersListe_Buch.txt", &b.VerslisteS[VsBuch]}, std::pair{"VersListe_Kapitel.txt", &kapitel}})
    if (DateiErgebnis e = ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, datei), *liste); !e) {
      fehler = e.Fehler;
      return false;
    }
  std::vector<std::int32_t>& zahlen = b.VerslisteI[ViKapitel];
  zahlen.assign(kapitel.size(), 0);
  for (std::size_t i = 0; i < kapitel.size(); ++i) {
    std::int64_t n = 0;
    for (char c : kapitel[i]) {
      if (c < '0' || c > '9' || n > 100000000) break;
      n = n * 10 + (c - '0');
    }
    zahlen[i] = static_cast<std::int32_t>(n);
  }
  return true;
}

bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler, Stromsuche* strom) {
  Bibeldaten& b = z.Bibel;
  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  // Alle Dateien als Aufgaben auf zwei Faeden: jeder nimmt sich die naechste, die groessten zuerst.
  struct Datei {
    std::string pfad;
    Zeilenliste* liste;
    DateiErgebnis ergebnis;
    std::exception_ptr ausnahme;
  };
  std::vector<Datei> dateien;
  dateien.push_back({b.Originaltextdatei, &b.Originaltext, {}, nullptr});
  const std::array<std::pair<const char*, Zeilenliste*>, 6> adressdateien = {{
      {"TextMitAdressen_Text.txt", &b.AdrText},
      {"TextMitAdressen_Buch.txt", &b.AdrBuch},
      {"TextMitAdressen_Vers.txt", &b.AdrVers},
      {"TextMitAdressen_Kapitel.txt", &b.AdrKapitel},
      {"TextMitAdressen_ZeileVon.txt", &b.AdrZeileVon},
      {"TextMitAdressen_ZeileBis.txt", &b.AdrZeileBis},
  }};
  Zeilenliste& texte = b.VerslisteS[VsText];
  if (verstexte) dateien.push_back({PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), &texte, {}, nullptr});
  for (const auto& [datei, liste] : adressdateien)
    dateien.push_back({PfadVerbinden(z.Bibelverzeichnis, datei), liste, {}, nullptr});
  const std::size_t erste = verstexte ? 2 : 1;  // Index von TextMitAdressen_Text.txt

  // Aufgabe je Datei; mit Stromsuche durchsuchen zwei Aufgaben je eine Haelfte des Originaltexts,
  // und die Anzeigetexte werden nur vermessen.
  std::vector<std::pair<std::size_t, std::function<DateiErgebnis()>>> aufgaben;
  // Den Automaten baut die erste Suchaufgabe, waehrend der andere Faden schon die naechste Datei
  // liest (bei Tausenden Fragmenten dauert der Bau einige Millisekunden); die zweite wartet auf ihn.
  std::optional<Wortfeldsuche> suche;
  std::once_flag gebaut;
  auto automat = [&]() -> const Wortfeldsuche& {
    std::call_once(gebaut, [&] { suche.emplace(*strom->Wortfeld, strom->Modus); });
    return *suche;
  };
  Originalteil teile[2];
  std::optional<GemerkteVermessung> gemerkt;
  if (strom) {
    gemerkt.emplace(z.Bibelverzeichnis, kVermesseneDateien);
    std::uint64_t groesse = 0;  // nicht lesbar: ein Teil, der den Fehler meldet
    DateiGroesse(b.Originaltextdatei, groesse);
    const std::uint64_t mitte = NaechsterZeilenanfang(b.Originaltextdatei, groesse / 2);
    teile[0].Bis = mitte;
    teile[1].Ab = mitte;
    for (Originalteil& t : teile)
      aufgaben.emplace_back(0, [&] { return OriginalteilDurchsuchen(b.Originaltextdatei, automat(), t); });
  }
  for (std::size_t i = strom ? 1 : 0; i < dateien.size(); ++i) {
    Datei& d = dateien[i];
    if (const std::size_t j = i - erste; strom && i >= erste && j < Stromsuche::kVermessen) {
      // Gemerkt und seitdem unveraendert: keine Aufgabe.
      if (gemerkt->Nehmen(j, strom->Zeilen[j], strom->Sprungmarken[j])) continue;
      aufgaben.emplace_back(i, [&, j] {
        return ZeilenVermessen(d.pfad, Stromsuche::kSprungweite, strom->Zeilen[j], strom->Sprungmarken[j]);
      });
    } else
      aufgaben.emplace_back(i, [&] { return ZeilenLesen(d.pfad, *d.liste); });
  }
  // Erst eine Suchaufgabe, dann eine Datei, dann die zweite Suchaufgabe: so wartet kein Faden
  // lange auf den Automaten.
  if (strom && aufgaben.size() > 2) std::swap(aufgaben[1], aufgaben[2]);
  std::vector<DateiErgebnis> ergebnisse(aufgaben.size());
  std::atomic<std::size_t> naechste{0};
  auto arbeiten = [&] {
    for (std::size_t a; (a = naechste.fetch_add(1)) < aufgaben.size();) {
      Datei& d = dateien[aufgaben[a].first];
      try {
        ergebnisse[a] = aufgaben[a].second();
      } catch (const std::exception&) {  // kein Speicher
        d.liste->clear();
        d.ausnahme = std::current_exception();
      }
    }
  };
  Nebeneinander(arbeiten, &arbeiten);
  // Das erste Fehlschlagen je Datei zaehlt.
  for (std::size_t a = 0; a < aufgaben.size(); ++a)
    if (DateiErgebnis& ziel = dateien[aufgaben[a].first].ergebnis; ziel && !ergebnisse[a]) ziel = ergebnisse[a];
  // Ohne Speicher fuer irgendeine Datei geht es nicht weiter, wie beim Lesen ohne zweiten Faden:
  // der Befehl meldet den Speichermangel, statt dem Text mit Adressen die Schuld zu geben.
  for (std::size_t i = 0; i < dateien.size(); ++i)
    if (dateien[i].ausnahme) std::rethrow_exception(dateien[i].ausnahme);
  bool adressenOk = true;
  if (strom && std::all_of(dateien.begin() + static_cast<std::ptrdiff_t>(erste),
                           dateien.begin() + static_cast<std::ptrdiff_t>(erste + Stromsuche::kVermessen),
                           [](const Datei& d) { return d.ergebnis.Ok; }))
    gemerkt->Merken(z.Bibelverzeichnis, *strom);
  for (std::size_t i = erste; i < dateien.size(); ++i) {
    // Fehlte zum Lesen nur Speicher, liegt es nicht am Text mit Adressen.
    if (SpeicherFehlte(dateien[i].ergebnis)) throw std::bad_alloc();
    adressenOk = adressenOk && dateien[i].ergebnis && !dateien[i].ausnahme;
  }
  if (strom && dateien[0].ergebnis) {
    // Die Funde der hinteren Haelfte zaehlen ab dem Ende der vorderen.
    const std::int64_t verse = teile[0].Zeilen + teile[1].Zeilen;
    if (verse > INT32_MAX) {
      dateien[0].ergebnis.Ok = false;
      dateien[0].ergebnis.Fehler = "Das Lesen der Datei \"" + b.Originaltextdatei + "\" ist nicht möglich: Die Datei ist zu groß.";
    } else {
      strom->Ergebnis.Verse = static_cast<std::int32_t>(verse);
      strom->Ergebnis.Funde = std::move(teile[0].Funde);
      for (const std::int64_t v : teile[1].Funde) strom->Ergebnis.Funde.push_back(static_cast<std::int32_t>(v + teile[0].Zeilen));
    }
  }
  if (const DateiErgebnis& e = dateien[0].ergebnis; !e) {
    fehler = e.Fehler;
    b.LetzterVersIndex = -1;
    if (strom) strom->Ergebnis = {};
    return false;
  }
  const std::size_t verse = strom ? static_cast<std::size_t>(strom->Ergebnis.Verse) : b.Originaltext.size();
  b.LetzterVersIndex = static_cast<int32_t>(verse) - 1;

  // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
  if (verstexte && dateien[1].ergebnis && texte.size() > verse) texte.resize(verse);

  // Dieselben Pruefungen wie beim Programmstart: ZeileVon ist Bezug fuer ZeileBis, Buch fuer
  // Kapitel, Vers und Text; jeder Vers braucht gueltige erste und letzte Anzeigezeilen.
  // Von vermessenen Dateien zaehlt die gemessene Zeilenzahl.
  auto zeilen = [&](const Zeilenliste& l, std::size_t j) { return strom ? strom->Zeilen[j] : l.size(); };
  const std::size_t text = zeilen(b.AdrText, 0), buch = zeilen(b.AdrBuch, 1);
  b.TextMitAdressenOK = adressenOk && b.AdrZeileBis.size() == b.AdrZeileVon.size() &&
                        zeilen(b.AdrKapitel, 3) == buch && zeilen(b.AdrVers, 2) == buch && text == buch &&
                        b.AdrZeileVon.size() >= verse;
  for (std::size_t v = 0; b.TextMitAdressenOK && v < verse; ++v) {
    int32_t von = 0, bis = 0;
    b.TextMitAdressenOK = Anzeigezeilen(b, static_cast<int32_t>(v), von, bis, text);
  }
  return true;
}

namespace {

// Liest die Zeilen der Bereiche [von, bis] (aufsteigend nach von) aus der Datei: je Bereich genau
// die Bytes von der Sprungmarke davor bis zur Sprungmarke dahinter, in einem Aufruf und nur, wenn
// das schon Gelesene sie nicht enthaelt. Wo die Datei inzwischen kuerzer ist oder nicht lesbar,
// bleiben die Zeilen leer. (Eine Abbildung waere hier teurer: jede erste Beruehrung einer Seite
// kostet in virtuellen Maschinen mehr als das Kopieren durch den Kern.)
void ZeilenNachladen(const std::string& pfad, const std::vector<std::uint64_t>& marken,
                     const std::vector<std::pair<std::size_t, std::size_t>>& bereiche,
                     const std::function<void(std::size_t, std::string_view)>& setzen) {
  constexpr std::size_t w = Stromsuche::kSprungweite;
  if (bereiche.empty() || marken.empty()) return;
  Zeilenleser leser(pfad);
  const std::uint64_t groesse = leser.Groesse();
  if (groesse == 0) return;
  std::string puffer;
  std::uint64_t pufferAb = 0;  // Dateiposition von puffer[0]
  // Bytes von der Marke vor bis zur Marke hinter Bereich k: lauter ganze Zeilen.
  auto fenster = [&](std::size_t k) {
    const std::size_t m1 = std::min(bereiche[k].first / w, marken.size() - 1);
    const std::size_t m2 = bereiche[k].second / w + 1;
    return std::pair<std::uint64_t, std::uint64_t>(marken[m1],
                                                   std::min(m2 < marken.size() ? marken[m2] : groesse, groesse));
  };
  for (std::size_t k = 0; k < bereiche.size(); ++k) {
    // Gewoehnliche Variablen: clang 14 laesst strukturierte Bindungen in Lambdas nicht zu.
    const std::size_t von = bereiche[k].first, bis = bereiche[k].second;
    const auto [ab, ende] = fenster(k);
    if (ab >= ende) continue;
    if (ab < pufferAb || ende > pufferAb + puffer.size()) {
      // Liegen die naechsten Fenster nah dahinter, gleich mit: ein Aufruf kostet so viel wie
      // einige KB zu lesen.
      std::uint64_t bisZu = ende;
      for (std::size_t j = k + 1; j < bereiche.size(); ++j) {
        const auto [a, e] = fenster(j);
        if (a > bisZu + (8 << 10) || e - ab > (256 << 10)) break;
        bisZu = std::max(bisZu, e);
      }
      if (!leser.Bytes(ab, static_cast<std::size_t>(bisZu - ab), puffer)) return;
      pufferAb = ab;
    }
    // Die Zeilen des Fensters, ab der Zeile der Marke gezaehlt.
    const std::size_t anfang = static_cast<std::size_t>(ab - pufferAb);
    const std::size_t laenge = static_cast<std::size_t>(std::min(ende - pufferAb, std::uint64_t{puffer.size()})) - anfang;
    const char* d = puffer.data() + anfang;
    std::size_t zeile = std::min(von / w, marken.size() - 1) * w;
    auto eine = [&](std::size_t a, std::size_t n) {
      if (zeile >= von && zeile <= bis) setzen(zeile, std::string_view(d + a, n));
      ++zeile;
    };
    Zeilenteiler<decltype(eine)> teiler(d, eine);
    teiler.Weiter(laenge);
    teiler.Schluss();
  }
}

}  // namespace

struct GanzeAnzeigetexte::Innen {
  std::future<std::array<Zeilenliste, Stromsuche::kVermessen>> Ergebnis;
};

GanzeAnzeigetexte::GanzeAnzeigetexte() : innen_(std::make_unique<Innen>()) {}

GanzeAnzeigetexte::~GanzeAnzeigetexte() {
  if (innen_->Ergebnis.valid()) innen_->Ergebnis.wait();
}

void GanzeAnzeigetexte::Beginnen(const std::string& bibelverzeichnis) {
  auto lesen = [bibelverzeichnis] {
    std::array<Zeilenliste, Stromsuche::kVermessen> listen;
    for (std::size_t j = 0; j < listen.size(); ++j) {
      const std::string pfad = PfadVerbinden(bibelverzeichnis, kVermesseneDateien[j]);
      // In einem Stueck, ohne Kopie je Zeile; nicht lesbar: leer, wie beim Nachlesen.
      if (const DateiErgebnis e = ZeilenKopiertLesen(pfad, listen[j]); !e) {
        if (SpeicherFehlte(e)) throw std::bad_alloc();
        listen[j].clear();
      }
    }
    return listen;
  };
  try {
    innen_->Ergebnis = std::async(std::launch::async, lesen);
  } catch (const std::system_error&) {
    // Kein Faden: dann liest Nehmen selbst.
    innen_->Ergebnis = std::async(std::launch::deferred, lesen);
  }
}

bool GanzeAnzeigetexte::Begonnen() const { return innen_->Ergebnis.valid(); }

std::array<Zeilenliste, Stromsuche::kVermessen> GanzeAnzeigetexte::Nehmen() { return innen_->Ergebnis.get(); }

Fundtexte AnzeigezeilenNachladen(const Zustand& z, const Stromsuche& strom, GanzeAnzeigetexte* ganz) {
  const Bibeldaten& b = z.Bibel;
  Fundtexte ergebnis;
  auto& verse = ergebnis.Verse;
  const auto nachIndex = [](const Fundtexte::Vers& a, const Fundtexte::Vers& c) { return a.Index < c.Index; };
  const bool ganzGelesen = ganz && ganz->Begonnen();
  // Die Funde mit ihren Anzeigezeilen; die Adresse steht bei der ersten.
  std::vector<std::pair<std::size_t, std::size_t>> text, adresse;
  std::size_t noetig = 0;  // Zeilen bis zur letzten gebrauchten
  verse.reserve(z.Fundliste.size());
  for (const std::string& eintrag : z.Fundliste) {
    int32_t von = 0, bis = 0;
    const std::int32_t v = FundlistenNummer(eintrag);
    if (!Anzeigezeilen(b, v, von, bis, strom.Zeilen[0])) continue;
    verse.push_back({v, static_cast<std::size_t>(von), static_cast<std::size_t>(bis)});
    noetig = std::max(noetig, static_cast<std::size_t>(bis) + 1);
    if (ganzGelesen) continue;
    text.emplace_back(static_cast<std::size_t>(von), static_cast<std::size_t>(bis));
    adresse.emplace_back(static_cast<std::size_t>(von), static_cast<std::size_t>(von));
  }
  // Ganz gelesen (viele Funde): die Zeilennummern bleiben, wie sie sind.
  if (ganzGelesen) {
    ergebnis.Listen = ganz->Nehmen();
    // Inzwischen kuerzer: was fehlt, bleibt leer.
    for (Zeilenliste& liste : ergebnis.Listen)
      if (liste.size() < noetig) liste.resize(noetig);
    if (!std::is_sorted(verse.begin(), verse.end(), nachIndex)) std::sort(verse.begin(), verse.end(), nachIndex);
    return ergebnis;
  }
  for (auto* l : {&text, &adresse})
    if (!std::is_sorted(l->begin(), l->end())) std::sort(l->begin(), l->end());
  // Nur die gebrauchten Anzeigezeilen kommen in die Listen, dicht nummeriert in ihrer Reihenfolge;
  // die Zeilen eines Fundes bleiben so beisammen.
  std::vector<std::size_t> gebraucht;
  for (const auto& [von, bis] : text)
    for (std::size_t i = gebraucht.empty() ? von : std::max(von, gebraucht.back() + 1); i <= bis; ++i)
      gebraucht.push_back(i);
  auto dicht = [&](std::size_t zeile) {
    return static_cast<std::size_t>(std::lower_bound(gebraucht.begin(), gebraucht.end(), zeile) - gebraucht.begin());
  };
  const auto& kDateien = kVermesseneDateien;
  for (Zeilenliste& l : ergebnis.Listen) l.resize(gebraucht.size());
  auto nachladen = [&](std::size_t j) {
    Zeilenliste& liste = ergebnis.Listen[j];
    // Die Zeilen kommen aufsteigend: die dichte Nummer mit einem Zeiger statt einer Suche je Zeile.
    std::size_t c = 0;
    ZeilenNachladen(PfadVerbinden(z.Bibelverzeichnis, kDateien[j]), strom.Sprungmarken[j], j == 0 ? text : adresse,
                    [&](std::size_t zeile, std::string_view t) {
                      while (c < gebraucht.size() && gebraucht[c] < zeile) ++c;
                      if (c < gebraucht.size() && gebraucht[c] == zeile) liste.Setzen(c, t);
                    });
  };
  // Die Anzeigetexte hier, die drei kleinen Adressdateien daneben auf einem zweiten Faden.
  auto adressen = [&] {
    for (std::size_t j = 1; j < kDateien.size(); ++j) nachladen(j);
  };
  Nebeneinander([&] { nachladen(0); }, &adressen);
  // Die Funde zeigen in die dichte Nummerierung, nach Vers sortiert zum Nachsehen. Steigen die
  // Zeilen mit den Funden (der Normalfall), genuegt je ein Zeiger statt einer Suche je Fund.
  const auto steigend = [&](std::size_t Fundtexte::Vers::*feld) {
    return std::is_sorted(verse.begin(), verse.end(),
                          [feld](const Fundtexte::Vers& a, const Fundtexte::Vers& c) { return a.*feld < c.*feld; });
  };
  if (steigend(&Fundtexte::Vers::Von) && steigend(&Fundtexte::Vers::Bis)) {
    std::size_t von = 0, bis = 0;
    for (Fundtexte::Vers& v : verse) {
      while (von < gebraucht.size() && gebraucht[von] < v.Von) ++von;
      while (bis < gebraucht.size() && gebraucht[bis] < v.Bis) ++bis;
      v.Von = von;
      v.Bis = bis;
    }
  } else {
    for (Fundtexte::Vers& v : verse) {
      v.Von = dicht(v.Von);
      v.Bis = dicht(v.Bis);
    }
  }
  if (!std::is_sorted(verse.begin(), verse.end(), nachIndex)) std::sort(verse.begin(), verse.end(), nachIndex);
  return ergebnis;
}

const Fundtexte::Vers* Fundtexte::Finden(std::int32_t versindex) const {
  const auto it = std::lower_bound(Verse.begin(), Verse.end(), versindex,
                                   [](const Vers& v, std::int32_t i) { return v.Index < i; });
  return it == Verse.end() || it->Index != versindex ? nullptr : &*it;
}

Fundanzeige Fundtexte::Anzeige(std::int32_t versindex) const {
  Fundanzeige a;
  const Vers* it = Finden(versindex);
  if (!it) return a;
  const auto& [text, buch, vers, kapitel] = Listen;
  a.Adresse = std::string(buch[it->Von]) + " " + std::string(kapitel[it->Von]) + "," + std::string(vers[it->Von]);
  for (std::size_t i = it->Von; i <= it->Bis; ++i) a.Zeilen.emplace_back(text[i]);
  return a;
}

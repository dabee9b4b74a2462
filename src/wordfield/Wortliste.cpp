#include "wordfield/Wortliste.h"

#include "corpus/Bibeldaten.h"
#include "text/Dateien.h"
#include "text/Nebeneinander.h"
#include "text/Wortgrenzen.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"
#include "text/Zeilenliste.h"
#include "text/Zeilenstrom.h"
#include "wordfield/Sortierung.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <thread>

namespace {

std::uint64_t Lade64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint32_t Lade32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Ein Feld aus Nullen vom System: frische Seiten sind schon leer, unberuehrte kosten nichts (in
// virtuellen Maschinen ist jeder Seitenfehler teuer, ein Nullen vorab beruehrte alle).
template <class T>
class Nullfeld {
 public:
  Nullfeld() = default;
  explicit Nullfeld(std::size_t n) : p_(static_cast<T*>(std::calloc(n, sizeof(T)))) {
    if (!p_) throw std::bad_alloc();
  }
  T& operator[](std::size_t i) { return p_.get()[i]; }
  const T& operator[](std::size_t i) const { return p_.get()[i]; }

 private:
  struct Frei {
    void operator()(T* p) const { std::free(p); }
  };
  std::unique_ptr<T, Frei> p_;
};

// Offene Streutabelle (lineares Sondieren) von Achtbyte-Inhalten (0: frei) auf Stellen im Vorrat
// der Wortsammlung, mit einem Merkmalbit je Platz. Sie beginnt mit plaetze und verdoppelt sich;
// der Ausgangsplatz eines Inhalts kommt von der Sammlung (ausgangsplatz, ohne Maske).
class Streutabelle {
 public:
  using Stelle = std::uint32_t;

  explicit Streutabelle(std::size_t plaetze) { Anlegen(plaetze); }

  std::size_t Maske() const { return maske_; }
  std::uint64_t Inhalt(std::size_t i) const { return inhalt_[i]; }
  Stelle StelleVon(std::size_t i) const { return stelle_[i]; }
  void Markieren(std::size_t i, bool merkmal) { merkmal_[i / 64] |= static_cast<std::uint64_t>(merkmal) << (i % 64); }

  // Belegt den freien Platz i.
  template <class Ausgangsplatz>
  void Eintragen(std::size_t i, std::uint64_t inhalt, Stelle s, bool merkmal, Ausgangsplatz ausgangsplatz) {
    inhalt_[i] = inhalt;
    stelle_[i] = s;
    Markieren(i, merkmal);
    if (++anzahl_ * 5 > plaetze_ * 4) Wachsen(ausgangsplatz);
  }

  // f(stelle) fuer jeden Eintrag mit Merkmal.
  template <class F>
  void MitMerkmal(F f) const {
    for (std::size_t i = 0; i < plaetze_; ++i)
      if ((merkmal_[i / 64] >> (i % 64)) & 1) f(stelle_[i]);
  }

 private:
  void Anlegen(std::size_t plaetze) {
    inhalt_ = Nullfeld<std::uint64_t>(plaetze);
    stelle_ = Nullfeld<Stelle>(plaetze);
    merkmal_ = Nullfeld<std::uint64_t>(plaetze / 64);
    plaetze_ = plaetze;
    maske_ = plaetze - 1;
  }

  template <class Ausgangsplatz>
  void Wachsen(Ausgangsplatz ausgangsplatz) {
    Nullfeld<std::uint64_t> inhalt = std::move(inhalt_), merkmal = std::move(merkmal_);
    Nullfeld<Stelle> stelle = std::move(stelle_);
    const std::size_t alt = plaetze_;
    Anlegen(alt * 2);
    for (std::size_t k = 0; k < alt; ++k) {
      if (inhalt[k] == 0) continue;
      std::size_t i = ausgangsplatz(inhalt[k]) & maske_;
      while (inhalt_[i] != 0) i = (i + 1) & maske_;
      inhalt_[i] = inhalt[k];
      stelle_[i] = stelle[k];
      Markieren(i, (merkmal[k / 64] >> (k % 64)) & 1);
    }
  }

  Nullfeld<std::uint64_t> inhalt_;
  Nullfeld<Stelle> stelle_;
  Nullfeld<std::uint64_t> merkmal_;
  std::size_t plaetze_ = 0, maske_ = 0, anzahl_ = 0;
};

// Menge verschiedener Woerter mit dem Merkmal "Hauptwort" je Wort, so dass jedes Wort nur einmal
// nachgeschlagen wird. Die Woerter stehen hintereinander in einem Vorrat (Laenge, Merkmal, Bytes):
// Speicher nur fuer neue Woerter, und die Menge laesst sich ohne Tabelle der Reihe nach lesen.
//
// Neun von zehn Woertern im Bibeltext haben hoechstens acht Bytes, aber nur etwa die Haelfte der
// verschiedenen. Sie haben eine Tabelle fuer sich, deren Platz das Wort selbst haelt (mit Nullen
// aufgefuellt; Woerter sind nie leer und enthalten keine Nullbytes): gefunden ohne weiteren
// Speicherzugriff, und die Tabelle bleibt klein genug fuer den Cache. Laengere Woerter stehen mit
// ihrem Streuwert in der zweiten Tabelle und werden im Vorrat verglichen. Tabellen und Vorrat sind
// fuer eine ganze Bibel bemessen; beruehrt wird davon nur, was gebraucht wird.
class Wortsammlung {
 public:
  using Stelle = Streutabelle::Stelle;

  Wortsammlung() : kurz_(kKurzplaetze), lang_(kLangplaetze) { vorrat_.reserve(kVorrat); }

  // Stelle des Wortes im Vorrat; ein neues Wort wird kopiert. lesbarBis: bis dahin darf gelesen
  // werden (mindestens das Wortende); meist liegen acht Bytes ab dem Wortanfang im Text.
  Stelle Aufnehmen(std::string_view wort, const char* lesbarBis, bool hauptwort) {
    const std::size_t n = wort.size();
    if (n <= 8) {
      std::uint64_t a = 0;
      if (lesbarBis - wort.data() >= 8) {
        a = Lade64(wort.data());
      } else {
        std::memcpy(&a, wort.data(), n);
      }
      const std::uint64_t inhalt = a & kMasken[n];
      for (std::size_t i = KurzPlatz(inhalt) & kurz_.Maske();; i = (i + 1) & kurz_.Maske()) {
        const std::uint64_t platz = kurz_.Inhalt(i);
        if (platz == inhalt) {
          kurz_.Markieren(i, hauptwort);
          return kurz_.StelleVon(i);
        }
        if (platz == 0) return Neu(kurz_, i, inhalt, wort, hauptwort, KurzPlatz);
      }
    }
    const std::uint64_t inhalt = LangStreuwert(wort) | 1;
    for (std::size_t i = LangPlatz(inhalt) & lang_.Maske();; i = (i + 1) & lang_.Maske()) {
      const std::uint64_t platz = lang_.Inhalt(i);
      if (platz == 0) return Neu(lang_, i, inhalt, wort, hauptwort, LangPlatz);
      if (platz != inhalt) continue;
      const Stelle s = lang_.StelleVon(i);
      if (Laenge(s) == n && std::memcmp(Text(s), wort.data(), n) == 0) {
        lang_.Markieren(i, hauptwort);
        return s;
      }
    }
  }

  void AlsHauptwort(Stelle s) { vorrat_[s + 4] = 1; }
  bool Hauptwort(Stelle s) const { return vorrat_[s + 4] != 0; }
  std::string_view Wort(Stelle s) const { return {Text(s), Laenge(s)}; }
  std::size_t Anzahl() const { return anzahl_; }

  struct Sortierplatz {
    std::uint64_t praefix;
    Stelle stelle;
  };
  // Gibt die Tabellen frei (danach gilt das Merkmal im Vorrat) und liefert alle Woerter in
  // Woerterbuchordnung.
  std::vector<Sortierplatz> Sortieren() {
    kurz_.MitMerkmal([&](Stelle s) { AlsHauptwort(s); });
    lang_.MitMerkmal([&](Stelle s) { AlsHauptwort(s); });
    kurz_ = Streutabelle(64);
    lang_ = Streutabelle(64);
    std::vector<Sortierplatz> reihe;
    reihe.reserve(anzahl_);
    for (std::size_t s = 0; s < vorrat_.size(); s += kKopf + Laenge(static_cast<Stelle>(s)))
      reihe.push_back({WoerterbuchPraefix(Wort(static_cast<Stelle>(s))), static_cast<Stelle>(s)});
    std::sort(reihe.begin(), reihe.end(), [&](const Sortierplatz& a, const Sortierplatz& b) {
      if (a.praefix != b.praefix) return a.praefix < b.praefix;
      return WoerterbuchVergleich(Wort(a.stelle), Wort(b.stelle)) < 0;
    });
    return reihe;
  }

 private:
  static constexpr std::size_t kKurzplaetze = 1 << 14, kLangplaetze = 1 << 15;
  static constexpr std::size_t kVorrat = 1 << 20;
  static constexpr std::size_t kKopf = 5;  // Laenge (4 Bytes), Merkmal (1 Byte)
  static constexpr std::uint64_t k1 = 0xa0761d6478bd642full, k2 = 0xe7037ed1a0b428dbull;
  // Die ersten k Bytes eines geladenen Achtbytewortes.
  static constexpr std::uint64_t kMasken[9] = {0,
                                               0xFFull,
                                               0xFFFFull,
                                               0xFFFFFFull,
                                               0xFFFFFFFFull,
                                               0xFFFFFFFFFFull,
                                               0xFFFFFFFFFFFFull,
                                               0xFFFFFFFFFFFFFFull,
                                               ~0ull};

  static std::uint64_t Mischen(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
  }

  // Streuwert eines Wortes ab neun Bytes, je sechzehn Bytes, zuletzt die letzten (ueberlappend).
  static std::uint64_t LangStreuwert(std::string_view wort) {
    const char* p = wort.data();
    const std::size_t n = wort.size();
    std::uint64_t h = k2 ^ n;
    for (std::size_t i = 0; i + 16 < n; i += 16) h = Mischen(Lade64(p + i) ^ k1, Lade64(p + i + 8) ^ h);
    return Mischen(Lade64(p + (n > 16 ? n - 16 : 0)) ^ k1, Lade64(p + n - 8) ^ h);
  }

  // Ausgangsplaetze (ohne Maske) aus dem Tabelleninhalt, auch beim Wachsen.
  static std::size_t KurzPlatz(std::uint64_t inhalt) { return Mischen(inhalt ^ k1, k2) >> 32; }
  static std::size_t LangPlatz(std::uint64_t inhalt) { return inhalt >> 32; }

  std::uint32_t Laenge(Stelle s) const { return Lade32(vorrat_.data() + s); }
  const char* Text(Stelle s) const { return vorrat_.data() + s + kKopf; }

  Stelle Neu(Streutabelle& tabelle, std::size_t i, std::uint64_t inhalt, std::string_view wort, bool hauptwort,
             std::size_t (*ausgangsplatz)(std::uint64_t)) {
    if (vorrat_.size() + kKopf + wort.size() > std::numeric_limits<Stelle>::max()) throw std::bad_alloc();
    const auto s = static_cast<Stelle>(vorrat_.size());
    const auto laenge = static_cast<std::uint32_t>(wort.size());
    char kopf[kKopf] = {};
    std::memcpy(kopf, &laenge, sizeof laenge);
    vorrat_.insert(vorrat_.end(), kopf, kopf + kKopf);
    vorrat_.insert(vorrat_.end(), wort.begin(), wort.end());
    tabelle.Eintragen(i, inhalt, s, hauptwort, ausgangsplatz);
    ++anzahl_;
    return s;
  }

  Streutabelle kurz_, lang_;
  std::size_t anzahl_ = 0;
  std::vector<char> vorrat_;
};

// Wie LeerzeichenKuerzen(BibelVers(zeile)), aber als Sicht in die Zeile, ohne Kopie. Stehen an
// beiden Enden ASCII-Zeichen, sind die Leerzeichen davor und dahinter schon die ganzen Raender;
// sonst (verworfene Bytes am Rand) entscheidet der Weg Zeichen fuer Zeichen.
std::string_view GekuerzterVers(std::string_view zeile) {
  std::size_t p = zeile.find(' ');
  if (p != std::string_view::npos) {
    const std::size_t p2 = zeile.find(' ', p + 1);
    zeile.remove_prefix((p2 == std::string_view::npos ? p : p2) + 1);
  }
  const std::size_t a = zeile.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t e = zeile.find_last_not_of(' ');
  if (static_cast<unsigned char>(zeile[a]) >= 0x80 || static_cast<unsigned char>(zeile[e]) >= 0x80)
    return LeerzeichenKuerzenSicht(zeile);
  return zeile.substr(a, e - a + 1);
}

// Ist das letzte Zeichen des gekuerzten Verses "!", ".", ":" oder "?"?
bool EndetSatz(std::string_view vers) {
  if (vers.empty()) return false;
  const auto letztesByte = static_cast<unsigned char>(vers.back());
  if (letztesByte < 0x80) return letztesByte == '!' || letztesByte == '.' || letztesByte == ':' || letztesByte == '?';
  const Zeichen letztes = LetztesZeichen(vers);
  return letztes.Vorhanden() && ZeichenArt(letztes.Text).Satzende;
}

// Zaehlt ein zusammenhaengendes Stueck von Versen des Bereichs, Vers fuer Vers in Reihenfolge.
// Ob das erste Wort eines Verses ein Hauptwort sein kann, haengt am Ende des Verses davor; fuer
// den ersten Vers eines Stuecks hinter dem Bereichsanfang kennt das erst Zusammenfuehren.
class Versteil {
 public:
  explicit Versteil(bool bereichsanfang) : anfangOffen(!bereichsanfang) {}

  void Vers(std::string_view zeile) {
    const std::string_view vers = GekuerzterVers(zeile);
    ersterVers_ = verse++ == 0;
    // Ein leerer Vers (auch ohne Zeiger) hat keine Woerter.
    if (!vers.empty() && !InBloecken(vers)) {
      Wortscanner scanner(vers);
      bool erstes = true;
      for (WortFund w; scanner.Naechstes(w); erstes = false) {
        // Ein Wort aus dem Puffer des Scanners (verworfene Bytes darin) reicht nur bis zu seinem Ende.
        const bool imVers = w.Wort.data() >= vers.data() && w.Wort.data() < vers.data() + vers.size();
        Wort(w.Wort, imVers ? vers.data() + vers.size() : w.Wort.data() + w.Wort.size(), w.Gross, w.Satzanfang, erstes);
      }
    }
    vorigerSatzende = EndetSatz(vers);
  }

  void Ordnen() { reihe = woerter.Sortieren(); }

  Wortsammlung woerter;
  std::int64_t summe = 0;  // Woerter mit Wiederholungen
  std::int64_t verse = 0;
  bool vorigerSatzende = true;  // der Bereichsanfang zaehlt wie ein Satzanfang
  bool anfangOffen;
  std::optional<Wortsammlung::Stelle> offen;  // grosses erstes Wort, wenn anfangOffen
  std::string stelleAnfang, stelleEnde;       // BibelStelle des ersten und letzten Verses (Datei)
  std::vector<Wortsammlung::Sortierplatz> reihe;

 private:
  // lesbarBis: Ende des Verses (Aufnehmen liest bis zu acht Bytes ab dem Wortanfang).
  void Wort(std::string_view wort, const char* lesbarBis, bool gross, bool satzanfang, bool erstes) {
    ++summe;
    // Das erste Wort des Stuecks hinter dem Bereichsanfang bleibt offen.
    const bool offenLassen = gross && erstes && ersterVers_ && anfangOffen;
    const bool hauptwort = gross && !offenLassen && !(erstes ? vorigerSatzende : satzanfang);
    const Wortsammlung::Stelle s = woerter.Aufnehmen(wort, lesbarBis, hauptwort);
    if (offenLassen) offen = s;
  }

  // Der schnelle Weg: Wortgrenzen aus den Buchstabenmasken, Grossschreibung und Satzende aus den
  // Bytes (im wohlgeformten Text ist jedes Byte unter 0x80 ein Zeichen). false bei Folgen, die
  // nur der Wortscanner genau behandelt; dann ist noch nichts gezaehlt.
  bool InBloecken(std::string_view vers) {
    // Hoechstens eine Grenze je Byte und eine am Ende; ohne Wachsen in der Schleife bleibt alles
    // in Registern.
    if (grenzen_.size() < vers.size() + 1) grenzen_.resize(vers.size() + 1);
    std::uint32_t* const erste = grenzen_.data();
    const std::uint32_t* const grenze = WortgrenzenInBloecken(vers, erste);
    if (!grenze) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(vers.data());
    const char* versende = vers.data() + vers.size();
    std::size_t voriges = 0;
    for (const std::uint32_t* g = erste; g + 1 < grenze; g += 2) {
      const std::size_t anfang = g[0], ende = g[1];
      bool satzanfang = g == erste;
      for (std::size_t i = voriges; i < anfang && !satzanfang; ++i)
        satzanfang = b[i] == '!' || b[i] == '.' || b[i] == ':' || b[i] == '?';
      // Im schnellen Weg beginnt ein Wort mit ASCII oder Latin-1; gross sind dort A-Z und À-Þ ausser ×.
      const bool gross = (b[anfang] >= 'A' && b[anfang] <= 'Z') ||
                         (b[anfang] == 0xC3 && b[anfang + 1] < 0x9F && b[anfang + 1] != 0x97);
      Wort(vers.substr(anfang, ende - anfang), versende, gross, satzanfang, g == erste);
      voriges = ende;
    }
    return true;
  }

  bool ersterVers_ = false;
  std::vector<std::uint32_t> grenzen_;  // abwechselnd Anfang und Ende der Woerter eines Verses (Puffer)
};

// Ruft aus(wort, hauptwort) fuer jedes verschiedene Wort der geordneten Teile in
// Woerterbuchordnung; hinten (falls da) folgt im Text unmittelbar auf vorn.
template <class Aus>
void Zusammenfuehren(Versteil& vorn, Versteil* hinten, Aus&& aus) {
  if (!hinten) {
    for (const auto& p : vorn.reihe) aus(vorn.woerter.Wort(p.stelle), vorn.woerter.Hauptwort(p.stelle));
    return;
  }
  if (hinten->offen && !vorn.vorigerSatzende) hinten->woerter.AlsHauptwort(*hinten->offen);
  const Wortsammlung& a = vorn.woerter;
  const Wortsammlung& b = hinten->woerter;
  auto i = vorn.reihe.begin(), j = hinten->reihe.begin();
  const auto iEnde = vorn.reihe.end(), jEnde = hinten->reihe.end();
  while (i != iEnde && j != jEnde) {
    const int r = i->praefix != j->praefix ? (i->praefix < j->praefix ? -1 : 1)
                                           : WoerterbuchVergleich(a.Wort(i->stelle), b.Wort(j->stelle));
    if (r < 0) {
      aus(a.Wort(i->stelle), a.Hauptwort(i->stelle));
      ++i;
    } else if (r > 0) {
      aus(b.Wort(j->stelle), b.Hauptwort(j->stelle));
      ++j;
    } else {
      aus(a.Wort(i->stelle), a.Hauptwort(i->stelle) || b.Hauptwort(j->stelle));
      ++i;
      ++j;
    }
  }
  for (; i != iEnde; ++i) aus(a.Wort(i->stelle), a.Hauptwort(i->stelle));
  for (; j != jEnde; ++j) aus(b.Wort(j->stelle), b.Hauptwort(j->stelle));
}

bool ZweiFaedenLohnen() { return std::thread::hardware_concurrency() >= 2; }

std::string Abschluss(const std::string& stelleVon, const std::string& stelleBis, std::int64_t summe,
                      std::size_t woerter, std::size_t hauptwoerter) {
  return "Wortliste zu " + stelleVon + " bis " + stelleBis + " aus " + std::to_string(summe) + " Wörtern" +
         " mit " + std::to_string(woerter) + " Wörtern," + " davon " + std::to_string(hauptwoerter) +
         " Hauptwörtern";
}

template <class Liste>
WortlistenErgebnis Berechnen(const Liste& originaltext, std::int32_t von, std::int32_t bis,
                             const WortlistenFortschritt& fortschritt) {
  WortlistenErgebnis erg;
  if (originaltext.empty()) return erg;
  const auto letzter = static_cast<std::int32_t>(originaltext.size()) - 1;
  von = std::clamp(von, 0, letzter);
  bis = std::clamp(bis, 0, letzter);
  if (bis < von) bis = von;
  erg.VonIndex = von;
  erg.BisIndex = bis;

  const std::string stelleVon = BibelStelle(originaltext[von]);
  const std::string stelleBis = BibelStelle(originaltext[bis]);
  auto zaehlen = [&](std::int32_t anfang, std::int32_t ende, Versteil& t, const WortlistenFortschritt* melden) {
    std::int32_t schwelle = 1000;
    for (std::int32_t v = anfang; v <= ende; ++v) {
      t.Vers(originaltext[v]);
      if (melden && v > schwelle) {
        schwelle += 1000;
        (*melden)("Zwischenstand " + std::to_string(v) + " bei " + BibelStelle(originaltext[v]) + " zu " +
                  stelleVon + " bis " + stelleBis + " aus " + std::to_string(t.summe) + " Wörtern" + " mit " +
                  std::to_string(t.woerter.Anzahl()) + " Wörtern");
      }
    }
    t.Ordnen();
  };

  // Ohne Fortschrittsanzeige (Kommandozeile, Vorbereiten) zaehlt ein zweiter Faden die hintere
  // Haelfte; beide lesen nur den Text.
  Versteil vorn(true);
  std::optional<Versteil> hinten;
  const std::int32_t mitte = von + (bis - von) / 2;
  if (!fortschritt && bis - von >= 8192 && ZweiFaedenLohnen()) hinten.emplace(false);
  auto hintenZaehlen = [&] { zaehlen(mitte + 1, bis, *hinten, nullptr); };
  Nebeneinander([&] { zaehlen(von, hinten ? mitte : bis, vorn, fortschritt ? &fortschritt : nullptr); },
                hinten ? &hintenZaehlen : nullptr);

  Zusammenfuehren(vorn, hinten ? &*hinten : nullptr, [&](std::string_view wort, bool hauptwort) {
    erg.Wortliste.emplace_back(wort);
    if (hauptwort) erg.GrWortliste.emplace_back(wort);
  });
  erg.WortSumme = vorn.summe + (hinten ? hinten->summe : 0);
  erg.Abschluss = Abschluss(stelleVon, stelleBis, erg.WortSumme, erg.Wortliste.size(), erg.GrWortliste.size());
  return erg;
}

// ---- Aus der Datei, ohne sie zu halten

constexpr std::uint64_t kDateiende = std::numeric_limits<std::uint64_t>::max();

// Ab dieser Groesse (Bytes des Bereichs) teilen sich zwei Faeden die Arbeit.
constexpr std::uint64_t kTeilenAb = 1 << 20;

// Der Bereich in der Datei: Bytes [Anfang, Ende) und, wenn schon gezaehlt, die Versindizes.
struct Dateibereich {
  std::uint64_t Anfang = 0;
  std::uint64_t Ende = kDateiende;
  bool Gezaehlt = false;
  std::int32_t VonIndex = 0;
  std::int32_t BisIndex = 0;
};

// Ein Durchgang ueber die Datei fuer einen Bereich, der nicht die ganze Datei sicher umfasst: Zahl
// der Zeilen, dann begrenzt wie im Fenster. Gemerkt werden nur die Anfaenge der Zeilen, die nach
// dem Begrenzen Anfang oder Ende sein koennen. Ohne Zeilen bleibt Gezaehlt false.
DateiErgebnis BereichSuchen(const std::string& pfad, std::int32_t von, std::int32_t bis, Dateibereich& bereich) {
  const std::int64_t von0 = std::max(von, 0), bis0 = std::max(bis, 0);
  const std::int64_t gesucht[3] = {von0, von0 + 1, bis0 + 1};
  std::uint64_t anfang[3] = {kDateiende, kDateiende, kDateiende};
  std::uint64_t letzte = 0;
  std::int64_t zeilen = 0;
  DateiErgebnis e = ZeilenStroemen(pfad, [&](const Zeilenblock& b) {
    for (int k = 0; k < 3; ++k)
      if (gesucht[k] >= zeilen && gesucht[k] < zeilen + static_cast<std::int64_t>(b.Anzahl))
        anfang[k] = b.Position(b.Zeilen[gesucht[k] - zeilen]);
    letzte = b.Position(b.Zeilen[b.Anzahl - 1]);
    zeilen += static_cast<std::int64_t>(b.Anzahl);
    return true;
  });
  if (!e || zeilen == 0) return e;
  const std::int64_t letzter = std::min<std::int64_t>(zeilen - 1, std::numeric_limits<std::int32_t>::max());
  const std::int64_t v = std::min(von0, letzter);
  const std::int64_t b = std::max(std::min(bis0, letzter), v);
  auto zeilenanfang = [&](std::int64_t i) {
    if (i > letzter) return kDateiende;
    if (i == letzter) return letzte;
    for (int k = 0; k < 3; ++k)
      if (gesucht[k] == i) return anfang[k];
    return kDateiende;  // nicht erreichbar: v und b + 1 stehen unter den gesuchten
  };
  bereich.Anfang = zeilenanfang(v);
  bereich.Ende = zeilenanfang(b + 1);
  bereich.Gezaehlt = true;
  bereich.VonIndex = static_cast<std::int32_t>(v);
  bereich.BisIndex = static_cast<std::int32_t>(b);
  return e;
}

// Zaehlt die Zeilen, die in [anfang, ende) der Datei beginnen; anfang ist ein Zeilenanfang.
DateiErgebnis TeilStroemen(const std::string& pfad, std::uint64_t anfang, std::uint64_t ende, Versteil& t) {
  DateiErgebnis e = ZeilenStroemen(
      pfad,
      [&](const Zeilenblock& b) {
        const std::size_t n = b.AnzahlVor(ende);
        const bool weiter = n == b.Anzahl;
        if (n == 0) return false;
        if (t.verse == 0) t.stelleAnfang = BibelStelle(b.Zeilen[0]);
        for (std::size_t i = 0; i < n; ++i) t.Vers(b.Zeilen[i]);
        t.stelleEnde = BibelStelle(b.Zeilen[n - 1]);
        return weiter;
      },
      anfang);
  if (e) t.Ordnen();
  return e;
}

}  // namespace

WortlistenErgebnis WortlisteBerechnen(const std::vector<std::string>& originaltext, std::int32_t von,
                                      std::int32_t bis, const WortlistenFortschritt& fortschritt) {
  return Berechnen(originaltext, von, bis, fortschritt);
}

WortlistenErgebnis WortlisteBerechnen(const Zeilenliste& originaltext, std::int32_t von, std::int32_t bis,
                                      const WortlistenFortschritt& fortschritt) {
  return Berechnen(originaltext, von, bis, fortschritt);
}

namespace {

DateiErgebnis Stroemen(const std::string& pfad, std::int32_t von, std::int32_t bis, bool hauptwoerter,
                       const std::function<void(std::string_view)>& wort, WortlistenErgebnis& ergebnis) {
  std::uint64_t groesse = 0;
  if (DateiErgebnis e = DateiGroesse(pfad, groesse); !e) return e;
  if (groesse == 0) return {};
  // Jede Zeile hat mindestens ein Byte: reicht bis ueber die Bytezahl, ist die ganze Datei der
  // Bereich, und es braucht keinen Durchgang zum Zaehlen.
  Dateibereich bereich;
  if (von > 0 || static_cast<std::int64_t>(bis) < static_cast<std::int64_t>(groesse) - 1) {
    if (DateiErgebnis e = BereichSuchen(pfad, von, bis, bereich); !e || !bereich.Gezaehlt) return e;
  }

  Versteil vorn(true);
  std::optional<Versteil> hinten;
  std::uint64_t grenze = bereich.Ende;
  const std::uint64_t ende = std::min(bereich.Ende, groesse);
  if (ende > bereich.Anfang && ende - bereich.Anfang >= kTeilenAb && ZweiFaedenLohnen()) {
    // Nicht lesbar (0) oder kein Zeilenanfang mehr: ein Faden, der den Fehler meldet.
    grenze = NaechsterZeilenanfang(pfad, bereich.Anfang + (ende - bereich.Anfang) / 2);
    if (grenze > bereich.Anfang && grenze < ende) {
      hinten.emplace(false);
    } else {
      grenze = bereich.Ende;
    }
  }
  DateiErgebnis eVorn, eHinten;
  auto hintenZaehlen = [&] { eHinten = TeilStroemen(pfad, grenze, bereich.Ende, *hinten); };
  Nebeneinander([&] { eVorn = TeilStroemen(pfad, bereich.Anfang, grenze, vorn); }, hinten ? &hintenZaehlen : nullptr);
  if (!eVorn) return eVorn;
  if (!eHinten) return eHinten;
  if (vorn.verse == 0) return {};

  std::size_t woerter = 0, hauptwoerterZahl = 0;
  Zusammenfuehren(vorn, hinten ? &*hinten : nullptr, [&](std::string_view w, bool hauptwort) {
    ++woerter;
    hauptwoerterZahl += hauptwort;
    if (hauptwort || !hauptwoerter) wort(w);
  });
  const bool mitHinten = hinten && hinten->verse > 0;
  ergebnis.WortSumme = vorn.summe + (hinten ? hinten->summe : 0);
  ergebnis.VonIndex = bereich.Gezaehlt ? bereich.VonIndex : 0;
  ergebnis.BisIndex = bereich.Gezaehlt ? bereich.BisIndex
                                       : static_cast<std::int32_t>(vorn.verse + (hinten ? hinten->verse : 0) - 1);
  ergebnis.Abschluss = Abschluss(vorn.stelleAnfang, mitHinten ? hinten->stelleEnde : vorn.stelleEnde,
                                 ergebnis.WortSumme, woerter, hauptwoerterZahl);
  return {};
}

}  // namespace

DateiErgebnis WortlisteStroemen(const std::string& pfad, std::int32_t von, std::int32_t bis, bool hauptwoerter,
                                const std::function<void(std::string_view)>& wort, WortlistenErgebnis& ergebnis) {
  ergebnis = {};
  try {
    return Stroemen(pfad, von, bis, hauptwoerter, wort, ergebnis);
  } catch (const std::bad_alloc&) {
    // Wie beim Lesen der Datei: eine Meldung statt eines Abbruchs.
    ergebnis = {};
    DateiErgebnis e;
    e.Ok = false;
    e.Fehler = "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: " + SystemFehlertext(ENOMEM) + ".";
    return e;
  }
}

#include "wordfield/Wortliste.h"

#include "text/Zeilenliste.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <string_view>
#include <thread>

#include "corpus/Bibeldaten.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"
#include "wordfield/Sortierung.h"

namespace {

// Menge verschiedener Woerter als offene Streutabelle ueber Sichten in den Bibeltext: die
// Woerter einer ganzen Bibel werden so ohne eine Speicheranforderung je Wort gesammelt. Nur
// Woerter, die nicht am Stueck im Text stehen (Puffer des Scanners), werden kopiert. Die Tabelle
// selbst haelt nur acht Bytes je Platz (Teil des Streuwerts, Index des Eintrags): klein genug,
// dass ihr Anlegen und Leeren nicht ins Gewicht faellt.
class Wortmenge {
 public:
  explicit Wortmenge(std::size_t kapazitaet) : plaetze_(kapazitaet), maske_(kapazitaet - 1) {}

  // imText: wort zeigt in Text, der die Menge ueberlebt.
  void Aufnehmen(std::string_view wort, bool imText) {
    const std::uint64_t h = Streuwert(wort);
    for (std::size_t i = h & maske_;; i = (i + 1) & maske_) {
      Platz& p = plaetze_[i];
      if (p.laenge == 0) {
        if (!imText) wort = kopien_.emplace_back(wort);
        p.hash = h;
        p.text = wort.data();
        p.laenge = static_cast<std::uint32_t>(wort.size());
        std::memcpy(p.kopf, wort.data(), std::min<std::size_t>(wort.size(), sizeof p.kopf));
        if (++anzahl_ * 2 > plaetze_.size()) Wachsen();
        return;
      }
      if (p.hash == h && p.laenge == wort.size() && Gleich(p, wort)) return;
    }
  }

  // Nimmt die Woerter einer anderen Menge auf; sie muss diese Menge ueberleben.
  void Vereinen(const Wortmenge& andere) {
    for (const Platz& p : andere.plaetze_)
      if (p.laenge != 0) Aufnehmen(std::string_view(p.text, p.laenge), true);
  }

  std::size_t Anzahl() const { return anzahl_; }

  std::vector<std::string> Sortiert() const {
    std::vector<std::string> liste;
    liste.reserve(anzahl_);
    for (const Platz& p : plaetze_)
      if (p.laenge != 0) liste.emplace_back(p.text, p.laenge);
    WoerterbuchSortieren(liste);
    return liste;
  }

 private:
  struct Platz {
    std::uint64_t hash = 0;
    const char* text = nullptr;
    std::uint32_t laenge = 0;  // 0: frei (Woerter sind nie leer)
    char kopf[12] = {};        // die ersten Bytes: kurze Woerter ohne Sprung in den Text vergleichen
  };

  static bool Gleich(const Platz& p, std::string_view wort) {
    if (wort.size() <= sizeof p.kopf) return std::memcmp(p.kopf, wort.data(), wort.size()) == 0;
    return std::memcmp(p.kopf, wort.data(), sizeof p.kopf) == 0 &&
           std::memcmp(p.text + sizeof p.kopf, wort.data() + sizeof p.kopf, wort.size() - sizeof p.kopf) == 0;
  }

  static std::uint64_t Streuwert(std::string_view w) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : w) h = (h ^ c) * 1099511628211ull;
    return h ^ (h >> 29);
  }

  void Wachsen() {
    std::vector<Platz> alt(plaetze_.size() * 2);
    alt.swap(plaetze_);
    maske_ = plaetze_.size() - 1;
    for (const Platz& p : alt) {
      if (p.laenge == 0) continue;
      std::size_t i = p.hash & maske_;
      while (plaetze_[i].laenge != 0) i = (i + 1) & maske_;
      plaetze_[i] = p;
    }
  }

  std::vector<Platz> plaetze_;
  std::size_t maske_;
  std::size_t anzahl_ = 0;
  std::deque<std::string> kopien_;  // feste Adressen
};

// Wie LeerzeichenKuerzen(BibelVers(zeile)), aber als Sicht in die Zeile, ohne Kopie.
std::string_view GekuerzterVers(std::string_view zeile) {
  std::size_t p = zeile.find(' ');
  if (p != std::string_view::npos) {
    const std::size_t p2 = zeile.find(' ', p + 1);
    zeile.remove_prefix((p2 == std::string_view::npos ? p : p2) + 1);
  }
  const std::size_t a = zeile.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t e = zeile.find_last_not_of(' ');
  return zeile.substr(a, e - a + 1);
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
  auto satzende = [&](std::string_view vers) {
    const Zeichen letztes = LetztesZeichen(vers);
    return letztes.Vorhanden() && ZeichenArt(letztes.Text).Satzende;
  };

  // Die Verse anfang..ende in die beiden Mengen; ob ein Wort am Satzanfang steht, haengt nur am
  // Ende des Verses davor.
  struct Teil {
    Wortmenge woerter{1 << 15}, hauptwoerter{1 << 14};
    std::int64_t summe = 0;
  };
  auto zaehlen = [&](std::int32_t anfang, std::int32_t ende, Teil& t, const WortlistenFortschritt* melden) {
    bool vorigerSatzende = anfang == von || satzende(GekuerzterVers(originaltext[anfang - 1]));
    std::int32_t schwelle = 1000;
    for (std::int32_t v = anfang; v <= ende; ++v) {
      const std::string_view vers = GekuerzterVers(originaltext[v]);
      Wortscanner scanner(vers);
      bool erstes = true;
      for (WortFund w; scanner.Naechstes(w);) {
        ++t.summe;
        const bool imText =
            w.Wort.data() >= vers.data() && w.Wort.data() + w.Wort.size() <= vers.data() + vers.size();
        t.woerter.Aufnehmen(w.Wort, imText);
        const bool satzanfang = erstes ? vorigerSatzende : w.Satzanfang;
        if (w.Gross && !satzanfang) t.hauptwoerter.Aufnehmen(w.Wort, imText);
        erstes = false;
      }
      vorigerSatzende = satzende(vers);

      if (melden && v > schwelle) {
        schwelle += 1000;
        (*melden)("Zwischenstand " + std::to_string(v) + " bei " + BibelStelle(originaltext[v]) + " zu " +
                  stelleVon + " bis " + stelleBis + " aus " + std::to_string(t.summe) + " Wörtern" + " mit " +
                  std::to_string(t.woerter.Anzahl()) + " Wörtern");
      }
    }
  };

  Teil vorn, hinten;
  if (!fortschritt && bis - von >= 8192 && std::thread::hardware_concurrency() >= 2) {
    // Ohne Fortschrittsanzeige (Kommandozeile) zaehlt ein zweiter Faden die hintere Haelfte; beide
    // lesen nur den Text. Die Listen werden sortiert, die Reihenfolge des Sammelns zaehlt nicht.
    const std::int32_t mitte = von + (bis - von) / 2;
    std::thread faden;
    try {
      faden = std::thread([&] { zaehlen(mitte + 1, bis, hinten, nullptr); });
    } catch (const std::exception&) {
      zaehlen(mitte + 1, bis, hinten, nullptr);
    }
    zaehlen(von, mitte, vorn, nullptr);
    if (faden.joinable()) faden.join();
    vorn.woerter.Vereinen(hinten.woerter);
    vorn.hauptwoerter.Vereinen(hinten.hauptwoerter);
    vorn.summe += hinten.summe;
  } else {
    zaehlen(von, bis, vorn, fortschritt ? &fortschritt : nullptr);
  }
  Wortmenge& woerter = vorn.woerter;
  Wortmenge& hauptwoerter = vorn.hauptwoerter;
  const std::int64_t summe = vorn.summe;

  erg.WortSumme = summe;
  erg.Wortliste = woerter.Sortiert();
  erg.GrWortliste = hauptwoerter.Sortiert();
  erg.Abschluss = "Wortliste zu " + stelleVon + " bis " + stelleBis + " aus " +
                  std::to_string(summe) + " Wörtern" + " mit " +
                  std::to_string(erg.Wortliste.size()) + " Wörtern," + " davon " +
                  std::to_string(erg.GrWortliste.size()) + " Hauptwörtern";
  return erg;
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

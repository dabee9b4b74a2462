#include "search/Suchdaten.h"

#include "app/Zustand.h"
#include "search/Suche.h"
#include "text/Dateien.h"

#include <algorithm>
#include <thread>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

enum { ZeileVon, ZeileBis, Buch, Kapitel, Vers, Text };

const char* const kDateien[6] = {"TextMitAdressen_ZeileVon.txt", "TextMitAdressen_ZeileBis.txt",
                                 "TextMitAdressen_Buch.txt",     "TextMitAdressen_Kapitel.txt",
                                 "TextMitAdressen_Vers.txt",     "TextMitAdressen_Text.txt"};

// Eine Zahl wie DezimalzahlLesen: Leerzeichen am Rand, Vorzeichen, int32.
bool Zahl(std::string_view t, std::int64_t& zahl) {
  std::size_t i = 0, e = t.size();
  while (i < e && (t[i] == ' ' || t[i] == '\t')) ++i;
  while (e > i && (t[e - 1] == ' ' || t[e - 1] == '\t')) --e;
  bool minus = false;
  if (i < e && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
  if (i == e) return false;
  std::int64_t w = 0;
  for (; i < e; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    w = w * 10 + (t[i] - '0');
    if (w > 0x80000000LL) return false;
  }
  zahl = minus ? -w : w;
  return zahl >= -0x80000000LL && zahl <= 0x7FFFFFFFLL;
}

}  // namespace

// Eine ganz abgebildete Datei mit den Grenzen ihrer Zeilen (Zeilenregeln wie ZeilenTeilen). Ohne
// "merken" werden die Zeilen nur gezaehlt; einzelne holt dann ein Durchlauf (Holen).
struct Suchdaten::Datei {
  const char* daten = nullptr;
  std::size_t groesse = 0;
  std::size_t anzahl = 0;
  bool nurLf = true;  // jedes CR steht vor einem LF
  std::vector<std::uint32_t> anfang, ende;

  ~Datei() {
    if (groesse > 0) munmap(const_cast<char*>(daten), groesse);
  }

  // Ruft f(anfang, ende) fuer jede Zeile; f gibt false zurueck, um aufzuhoeren.
  template <class F>
  void Zeilenweise(F&& f) const {
    const char* p = daten;
    const char* const e = daten + groesse;
    if (nurLf) {
      // Jede Zeile endet an einem LF, ein CR davor gehoert zum Zeilenende.
      while (p < e) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
        const char* z = lf ? lf : e;
        if (!f(p, z > p && z[-1] == '\r' ? z - 1 : z)) return;
        if (!lf) return;
        p = lf + 1;
      }
      return;
    }
    // LF mit memchr suchen (die Stelle merken), davor ein CR.
    const char* lf = nullptr;
    bool lfGesucht = false;
    while (p < e) {
      if (!lfGesucht || (lf && lf < p)) {
        lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
        lfGesucht = true;
      }
      const char* bis = lf ? lf : e;
      const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(bis - p)));
      const char* zeilenende = cr ? cr : bis;
      if (!f(p, zeilenende)) return;
      p = zeilenende;
      if (p == e) break;
      if (*p++ == '\r' && p < e && *p == '\n') ++p;
    }
  }

  bool Oeffnen(const std::string& pfad, bool merken) {
    const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size >= 0xFFFFFFFFLL) {
      close(fd);
      return false;
    }
    groesse = static_cast<std::size_t>(st.st_size);
    if (groesse > 0) {
      void* p = mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
      if (p == MAP_FAILED) {
        groesse = 0;
        close(fd);
        return false;
      }
      daten = static_cast<const char*>(p);
    }
    close(fd);
    anzahl = ZeilenZahl(std::string_view(daten, groesse), &nurLf);
    if (!merken) return true;
    anfang.reserve(anzahl);
    ende.reserve(anzahl);
    Zeilenweise([this](const char* a, const char* z) {
      anfang.push_back(static_cast<std::uint32_t>(a - daten));
      ende.push_back(static_cast<std::uint32_t>(z - daten));
      return true;
    });
    anzahl = anfang.size();
    return true;
  }

  std::size_t Zeilen() const { return anzahl; }
  std::string_view Zeile(std::size_t i) const { return std::string_view(daten + anfang[i], ende[i] - anfang[i]); }

  // Die Zeilen mit den aufsteigenden Nummern in einem Durchlauf.
  std::vector<std::string_view> Holen(const std::vector<std::uint32_t>& nummern) const {
    std::vector<std::string_view> aus;
    aus.reserve(nummern.size());
    if (!nurLf) {
      std::size_t zeile = 0, k = 0;
      Zeilenweise([&](const char* a, const char* z) {
        while (k < nummern.size() && nummern[k] == zeile) {
          aus.emplace_back(a, static_cast<std::size_t>(z - a));
          ++k;
        }
        ++zeile;
        return k < nummern.size();
      });
      return aus;
    }
    // Jede Zeile endet an einem LF: bis zur gesuchten Zeile ganze Bloecke ueberspringen, deren
    // LF gezaehlt werden (vektorisiert), und erst im letzten Block Zeile fuer Zeile gehen.
    const char* p = daten;
    const char* const e = daten + groesse;
    std::size_t zeile = 0;
    for (std::uint32_t ziel : nummern) {
      while (zeile < ziel) {
        const std::size_t block = std::min<std::size_t>(static_cast<std::size_t>(e - p), 240);
        std::uint8_t lfs = 0;
        for (std::size_t j = 0; j < block; ++j) lfs += p[j] == '\n';
        if (block > 0 && zeile + lfs < ziel) {
          p += block;
          zeile += lfs;
          continue;
        }
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
        if (!lf) {
          p = e;
          break;
        }
        p = lf + 1;
        ++zeile;
      }
      if (zeile != ziel || p >= e) {
        aus.emplace_back();
        continue;
      }
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(e - p)));
      const char* z = lf ? lf : e;
      if (z > p && z[-1] == '\r') --z;
      aus.emplace_back(p, static_cast<std::size_t>(z - p));
    }
    return aus;
  }
};

Suchdaten::Suchdaten() = default;
Suchdaten::~Suchdaten() = default;

bool Suchdaten::Laden(Zustand& z, bool verstexte) {
  Bibeldaten& b = z.Bibel;
  // Die sechs Dateien des Textes mit Adressen bildet ein zweiter Faden ab, waehrend dieser den
  // Originaltext liest; Buch, Kapitel, Vers und Text braucht die Suche nur mit ihrer Zeilenzahl,
  // die Zeilen der Funde holt AnzeigezeilenEintragen.
  bool adressenOk = true;
  std::thread adressen([this, &z, &adressenOk] {
    for (int i = 0; i < 6; ++i) {
      adressen_[i] = std::make_unique<Datei>();
      if (!adressen_[i]->Oeffnen(PfadVerbinden(z.Bibelverzeichnis, kDateien[i]), i <= ZeileBis)) adressenOk = false;
    }
  });
  // Auch bei fruehem Ruecksprung wartet Laden auf den Faden.
  struct Warten {
    std::thread& t;
    ~Warten() {
      if (t.joinable()) t.join();
    }
  } warten{adressen};

  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  // Originaltext bleibt abgebildet: die Suche liest die Zeilen dort, ohne Kopie.
  original_ = std::make_unique<Datei>();
  if (!original_->Oeffnen(b.Originaltextdatei, true)) {
    std::string inhalt;
    fehler_ = DateiLesen(b.Originaltextdatei, inhalt).Fehler;  // der Fehlertext der Dateiregeln
    if (fehler_.empty()) fehler_ = "Das Lesen der Datei \"" + b.Originaltextdatei + "\" ist nicht möglich.";
    b.LetzterVersIndex = -1;
    return false;
  }
  b.Originaltext.clear();
  b.LetzterVersIndex = static_cast<int32_t>(original_->Zeilen()) - 1;
  const std::size_t verse = original_->Zeilen();

  if (verstexte) {
    // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
    Zeilenliste& texte = b.VerslisteS[VsText];
    if (ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), texte) && texte.size() > verse)
      texte.resize(verse);
  }

  // Dieselben Pruefungen wie beim Programmstart: ZeileVon ist Bezug fuer ZeileBis, Buch fuer
  // Kapitel, Vers und Text; jeder Vers braucht gueltige erste und letzte Anzeigezeilen.
  adressen.join();
  b.TextMitAdressenOK = adressenOk;
  if (!b.TextMitAdressenOK) return true;
  const Datei& von = *adressen_[ZeileVon];
  const Datei& bis = *adressen_[ZeileBis];
  const std::size_t zeilen = adressen_[Buch]->Zeilen();
  if (bis.Zeilen() != von.Zeilen() || adressen_[Kapitel]->Zeilen() != zeilen || adressen_[Vers]->Zeilen() != zeilen ||
      adressen_[Text]->Zeilen() != zeilen || von.Zeilen() < verse) {
    b.TextMitAdressenOK = false;
    return true;
  }
  for (std::size_t v = 0; v < verse; ++v) {
    std::int64_t a = 0, e = 0;
    if (!Zahl(von.Zeile(v), a) || !Zahl(bis.Zeile(v), e) || a < 0 || e < a || static_cast<std::size_t>(e) >= zeilen) {
      b.TextMitAdressenOK = false;
      break;
    }
  }
  return true;
}

std::string_view Suchdaten::Originalzeile(std::int32_t v) const {
  if (!original_ || v < 0 || static_cast<std::size_t>(v) >= original_->Zeilen()) return {};
  return original_->Zeile(static_cast<std::size_t>(v));
}

void Suchdaten::AnzeigezeilenEintragen(Bibeldaten& b, const std::vector<std::string>& fundliste) const {
  // Originalzeilen nur der gefundenen Verse; die uebrigen bleiben leer.
  if (original_) {
    b.Originaltext.clear();
    b.Originaltext.resize(original_->Zeilen());
    for (const std::string& eintrag : fundliste) {
      const std::int32_t v = FundlistenNummer(eintrag);
      if (v >= 0 && static_cast<std::size_t>(v) < original_->Zeilen() && b.Originaltext[static_cast<std::size_t>(v)].empty())
        b.Originaltext.Setzen(static_cast<std::size_t>(v), original_->Zeile(static_cast<std::size_t>(v)));
    }
  }
  if (!b.TextMitAdressenOK || !adressen_[Text]) return;
  const std::size_t verse = adressen_[ZeileVon]->Zeilen();
  b.AdrZeileVon.clear();
  b.AdrZeileVon.resize(verse);
  b.AdrZeileBis.clear();
  b.AdrZeileBis.resize(verse);
  b.AdrBuch.clear();
  b.AdrKapitel.clear();
  b.AdrVers.clear();
  b.AdrText.clear();
  std::vector<char> eingetragen(verse, 0);
  // Erst die Anzeigezeilen aller Funde in Reihenfolge sammeln, dann jede Datei einmal lesen.
  std::vector<std::uint32_t> gewuenscht;
  for (const std::string& eintrag : fundliste) {
    const std::int32_t v = FundlistenNummer(eintrag);
    if (v < 0 || static_cast<std::size_t>(v) >= verse || eingetragen[static_cast<std::size_t>(v)]) continue;
    eingetragen[static_cast<std::size_t>(v)] = 1;
    std::int64_t a = 0, e = 0;
    if (!Zahl(adressen_[ZeileVon]->Zeile(v), a) || !Zahl(adressen_[ZeileBis]->Zeile(v), e) || a < 0 || e < a ||
        static_cast<std::size_t>(e) >= adressen_[Text]->Zeilen())
      continue;
    b.AdrZeileVon.Setzen(static_cast<std::size_t>(v), std::to_string(gewuenscht.size()));
    for (std::int64_t i = a; i <= e; ++i) gewuenscht.push_back(static_cast<std::uint32_t>(i));
    b.AdrZeileBis.Setzen(static_cast<std::size_t>(v), std::to_string(gewuenscht.size() - 1));
  }
  std::vector<std::uint32_t> nummern = gewuenscht;
  std::sort(nummern.begin(), nummern.end());
  nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
  const std::pair<int, Zeilenliste*> ziele[] = {
      {Buch, &b.AdrBuch}, {Kapitel, &b.AdrKapitel}, {Vers, &b.AdrVers}, {Text, &b.AdrText}};
  for (const auto& [datei, liste] : ziele) {
    const std::vector<std::string_view> zeilen = adressen_[datei]->Holen(nummern);
    liste->reserve(gewuenscht.size());
    for (std::uint32_t n : gewuenscht) {
      const auto k = static_cast<std::size_t>(std::lower_bound(nummern.begin(), nummern.end(), n) - nummern.begin());
      liste->push_back(k < zeilen.size() ? zeilen[k] : std::string_view());
    }
  }
}

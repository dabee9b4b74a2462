#include "search/Suchdaten.h"

#include "app/Zustand.h"
#include "search/Suche.h"
#include "text/Dateien.h"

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

// Eine ganz abgebildete Datei mit den Grenzen ihrer Zeilen (Zeilenregeln wie ZeilenTeilen).
struct Suchdaten::Datei {
  const char* daten = nullptr;
  std::size_t groesse = 0;
  std::vector<std::uint32_t> anfang, ende;

  ~Datei() {
    if (groesse > 0) munmap(const_cast<char*>(daten), groesse);
  }

  bool Oeffnen(const std::string& pfad) {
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
    // Wie ZeilenTeilen: LF mit memchr suchen (die Stelle merken), davor ein CR.
    const char* p = daten;
    const char* const e = daten + groesse;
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
      anfang.push_back(static_cast<std::uint32_t>(p - daten));
      ende.push_back(static_cast<std::uint32_t>(zeilenende - daten));
      p = zeilenende;
      if (p == e) break;
      if (*p++ == '\r' && p < e && *p == '\n') ++p;
    }
    return true;
  }

  std::size_t Zeilen() const { return anfang.size(); }
  std::string_view Zeile(std::size_t i) const { return std::string_view(daten + anfang[i], ende[i] - anfang[i]); }
};

Suchdaten::Suchdaten() = default;
Suchdaten::~Suchdaten() = default;

bool Suchdaten::Laden(Zustand& z, bool verstexte) {
  Bibeldaten& b = z.Bibel;
  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  {
    // Die Zeilen direkt aus der abgebildeten Datei, ohne Zwischenpuffer.
    Datei original;
    if (!original.Oeffnen(b.Originaltextdatei)) {
      std::string inhalt;
      fehler_ = DateiLesen(b.Originaltextdatei, inhalt).Fehler;  // der Fehlertext der Dateiregeln
      if (fehler_.empty()) fehler_ = "Das Lesen der Datei \"" + b.Originaltextdatei + "\" ist nicht möglich.";
      b.LetzterVersIndex = -1;
      return false;
    }
    b.Originaltext.clear();
    b.Originaltext.reserve(original.Zeilen());
    for (std::size_t i = 0; i < original.Zeilen(); ++i) b.Originaltext.emplace_back(original.Zeile(i));
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  const std::size_t verse = b.Originaltext.size();

  if (verstexte) {
    // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
    std::vector<std::string>& texte = b.VerslisteS[VsText];
    if (ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), texte) && texte.size() > verse)
      texte.resize(verse);
  }

  // Dieselben Pruefungen wie beim Programmstart: ZeileVon ist Bezug fuer ZeileBis, Buch fuer
  // Kapitel, Vers und Text; jeder Vers braucht gueltige erste und letzte Anzeigezeilen.
  b.TextMitAdressenOK = true;
  for (int i = 0; i < 6; ++i) {
    adressen_[i] = std::make_unique<Datei>();
    if (!adressen_[i]->Oeffnen(PfadVerbinden(z.Bibelverzeichnis, kDateien[i]))) b.TextMitAdressenOK = false;
  }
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

void Suchdaten::AnzeigezeilenEintragen(Bibeldaten& b, const std::vector<std::string>& fundliste) const {
  if (!b.TextMitAdressenOK || !adressen_[Text]) return;
  const std::size_t verse = adressen_[ZeileVon]->Zeilen();
  b.AdrZeileVon.assign(verse, std::string());
  b.AdrZeileBis.assign(verse, std::string());
  b.AdrBuch.clear();
  b.AdrKapitel.clear();
  b.AdrVers.clear();
  b.AdrText.clear();
  std::vector<char> eingetragen(verse, 0);
  b.AdrText.reserve(fundliste.size() * 4);
  b.AdrBuch.reserve(fundliste.size() * 4);
  b.AdrKapitel.reserve(fundliste.size() * 4);
  b.AdrVers.reserve(fundliste.size() * 4);
  for (const std::string& eintrag : fundliste) {
    const std::int32_t v = FundlistenNummer(eintrag);
    if (v < 0 || static_cast<std::size_t>(v) >= verse || eingetragen[static_cast<std::size_t>(v)]) continue;
    eingetragen[static_cast<std::size_t>(v)] = 1;
    std::int64_t a = 0, e = 0;
    if (!Zahl(adressen_[ZeileVon]->Zeile(v), a) || !Zahl(adressen_[ZeileBis]->Zeile(v), e) || a < 0 || e < a ||
        static_cast<std::size_t>(e) >= adressen_[Text]->Zeilen())
      continue;
    b.AdrZeileVon[v] = std::to_string(b.AdrText.size());
    for (std::int64_t i = a; i <= e; ++i) {
      const auto z = static_cast<std::size_t>(i);
      b.AdrBuch.emplace_back(adressen_[Buch]->Zeile(z));
      b.AdrKapitel.emplace_back(adressen_[Kapitel]->Zeile(z));
      b.AdrVers.emplace_back(adressen_[Vers]->Zeile(z));
      b.AdrText.emplace_back(adressen_[Text]->Zeile(z));
    }
    b.AdrZeileBis[v] = std::to_string(b.AdrText.size() - 1);
  }
}

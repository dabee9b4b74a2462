#include "import/Holen.h"

#include <curl/curl.h>
#include <curlftpt.h>
#include <curlhttpt.h>
#include <filemgr.h>
#include <installmgr.h>
#include <remotetrans.h>
#include <swconfig.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>

#include <sys/statvfs.h>
#include <sys/types.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "text/Dateien.h"
#include "text/Kodierung.h"

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

namespace {

std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Anf(const std::string& s) { return "„" + s + "“"; }

bool GueltigesUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int folge = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (folge < 0 || i + folge >= s.size() + (folge == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= folge; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += static_cast<std::size_t>(folge) + 1;
  }
  return true;
}

// Aeltere Moduldateien sind Latin-1.
std::string AlsUtf8(const char* w) {
  if (!w) return {};
  const std::string s = w;
  return GueltigesUtf8(s) ? s : AnsiNachUtf8(s);
}

std::string Eintrag(sword::SWModule* m, const char* schluessel) { return AlsUtf8(m->getConfigEntry(schluessel)); }

// Was beim Schreiben einer geladenen Datei schiefging (volle Platte, Rechte).
struct Schreibstand {
  int Fehler = 0;  // errno, 0: kein Fehler
  // curl gab wegen Stille auf (Verbindung oder Daten blieben aus), bevor der Melder es bemerkte.
  bool Still = false;
};

struct Ablage {
  std::string Pfad;
  sword::SWBuf* Puffer = nullptr;
  std::FILE* Datei = nullptr;
  Schreibstand* Stand = nullptr;
  bool Oeffnen() {
    if (Datei) return true;
    std::error_code f;
    fs::create_directories(fs::path(Pfad).parent_path(), f);
    Datei = std::fopen(Pfad.c_str(), "wb");
    if (!Datei) Stand->Fehler = errno;
    return Datei != nullptr;
  }
};

extern "C" size_t AblageSchreiben(char* daten, size_t groesse, size_t anzahl, void* ziel) {
  auto* a = static_cast<Ablage*>(ziel);
  const size_t n = groesse * anzahl;
  if (a->Puffer) {
    a->Puffer->append(daten, n);
    return n;
  }
  if (!a->Oeffnen()) return 0;
  const size_t k = std::fwrite(daten, 1, n, a->Datei);
  if (k != n) a->Stand->Fehler = errno ? errno : EIO;
  return k;
}

// Der Transport von libsword beachtet terminate() bei HTTP nicht und wartet auf eine schweigende
// Quelle ewig; dieser laedt mit libcurl selbst, meldet jede Sekunde den Stand und bricht ab,
// sobald terminate() kam. Die Verzeichnislisten der Basisklasse laufen ueber getURL mit.
template <class Basis>
class Transport : public Basis {
 public:
  Transport(const char* rechner, sword::StatusReporter* melder, Schreibstand* stand)
      : Basis(rechner, melder), stand_(stand) {}

  char getURL(const char* ziel, const char* adresse, sword::SWBuf* puffer = nullptr) override {
    CURL* c = curl_easy_init();
    if (!c) return -2;
    Ablage a{ziel ? ziel : "", puffer, nullptr, stand_};
    const std::string anmeldung = std::string(this->u.c_str()) + ":" + this->p.c_str();
    curl_easy_setopt(c, CURLOPT_URL, adresse);
    curl_easy_setopt(c, CURLOPT_USERPWD, anmeldung.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AblageSchreiben);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, this->timeoutMillis);
    // Fuer Fall, dass der Melder nicht gerufen wird: kein Byte in der Stille-Zeit, dann Schluss.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, this->timeoutMillis / 1000));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    if (!this->passive) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    if (a.Datei) {
      if (std::fclose(a.Datei) != 0 && !stand_->Fehler) stand_->Fehler = errno ? errno : EIO;
    } else if (r == CURLE_OK && !puffer && !a.Pfad.empty()) {
      a.Oeffnen();  // leere Datei
      if (a.Datei) std::fclose(a.Datei);
    }
    if (r == CURLE_OPERATION_TIMEDOUT) stand_->Still = true;
    if (r == CURLE_ABORTED_BY_CALLBACK || this->term) return -3;
    if (r == CURLE_OK && !stand_->Fehler) return 0;
    if (r == CURLE_COULDNT_CONNECT || r == CURLE_COULDNT_RESOLVE_HOST || r == CURLE_OPERATION_TIMEDOUT) return -2;
    return -1;
  }

 private:
  static int Fortschritt(void* selbst, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transport*>(selbst);
    if (t->statusReporter)
      t->statusReporter->update(static_cast<unsigned long>(std::max<curl_off_t>(0, gesamt)),
                                static_cast<unsigned long>(std::max<curl_off_t>(0, jetzt)));
    return t->term ? 1 : 0;
  }
  Schreibstand* stand_;
};

// Die Bestaetigung, dass Module von Dritten kommen, holt der Aufrufer ein (Dialog,
// Einstellungen); die Kommandozeile nimmt den Aufruf selbst als Bestaetigung.
class Installer : public sword::InstallMgr {
 public:
  Installer(const char* pfad, sword::StatusReporter* melder, Schreibstand* stand)
      : InstallMgr(pfad, melder), stand_(stand) {}
  bool isUserDisclaimerConfirmed() const override { return true; }

 protected:
  sword::RemoteTransport* createFTPTransport(const char* rechner, sword::StatusReporter* melder) override {
    return new Transport<sword::CURLFTPTransport>(rechner, melder, stand_);
  }
  sword::RemoteTransport* createHTTPTransport(const char* rechner, sword::StatusReporter* melder) override {
    return new Transport<sword::CURLHTTPTransport>(rechner, melder, stand_);
  }

 private:
  Schreibstand* stand_;
};

// Meldet den Fortschritt und bricht ab, wenn der Anwender es will oder die Quelle zu lange
// schweigt. Der Installer ruft update() auch ohne neue Daten etwa jede Sekunde.
class Melder : public sword::StatusReporter {
 public:
  Melder(const HolOptionen& o) : o_(o) { Neu(); }
  sword::InstallMgr* Mgr = nullptr;
  bool Abgebrochen = false;
  bool Still = false;

  void Neu() {
    letzte_ = Uhr::now();
    gesamt_ = 0;
    fertig_ = 0;
    stand_ = 0;
  }

  void preStatus(long gesamt, long fertig, const char*) override {
    gesamt_ = gesamt;
    fertig_ = fertig;
    stand_ = 0;
    letzte_ = Uhr::now();
    Pruefen();
  }

  void update(unsigned long gesamt, unsigned long jetzt) override {
    if (jetzt != stand_) {
      stand_ = jetzt;
      letzte_ = Uhr::now();
    }
    if (o_.Fortschritt) {
      long summe = gesamt_ > 0 ? gesamt_ : static_cast<long>(gesamt);
      long erledigt = (gesamt_ > 0 ? fertig_ : 0) + static_cast<long>(jetzt);
      if (summe > 0) o_.Fortschritt(static_cast<int>(std::min<long>(100, erledigt * 100 / summe)));
    }
    Pruefen();
  }

  void Pruefen() {
    if (o_.Abbruch && *o_.Abbruch) Abgebrochen = true;
    else if (Uhr::now() - letzte_ > std::chrono::milliseconds(o_.StilleMs)) Still = true;
    else return;
    if (Mgr) Mgr->terminate();
  }

 private:
  const HolOptionen& o_;
  Uhr::time_point letzte_;
  long gesamt_ = 0, fertig_ = 0;
  unsigned long stand_ = 0;
};

std::string Kennung(const Netzquelle& q) {
  std::string k = "tessaril-" + Klein(q.Art) + "-" + q.Rechner + q.Ordner;
  for (char& c : k)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  return k;
}

bool GleicheQuelle(const Netzquelle& a, const Netzquelle& b) {
  auto ohne = [](std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  return a.Art == b.Art && Klein(a.Rechner) == Klein(b.Rechner) && ohne(a.Ordner) == ohne(b.Ordner);
}

// Reste eines Ladens, dessen Prozess nicht mehr lebt (hart beendet), werden entfernt.
void AlteZwischenordnerEntfernen(const std::string& sword) {
  std::error_code f;
  for (const auto& e : fs::directory_iterator(sword, f)) {
    const std::string n = e.path().filename().string();
    static const std::string kVorn = ".tessaril-holen-";
    if (n.rfind(kVorn, 0) != 0) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(n.c_str() + kVorn.size()));
    if (pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM)) continue;
    fs::remove_all(e.path(), f);
  }
}

}  // namespace

std::string Netzquelle::Adresse() const {
  std::string o = Ordner;
  if (o.empty() || o[0] != '/') o = "/" + o;
  return Klein(Art) + "://" + Rechner + o;
}

bool NetzquelleLesen(const std::string& adresse, Netzquelle& quelle, std::string& fehler) {
  const std::size_t trenner = adresse.find("://");
  const std::string schema = trenner == std::string::npos ? std::string() : Klein(adresse.substr(0, trenner));
  if (schema != "http" && schema != "https" && schema != "ftp") {
    fehler = "Die Adresse " + Anf(adresse) +
             " ist keine Quelle: erwartet wird eine Adresse mit http://, https:// oder ftp://.";
    return false;
  }
  const std::string rest = adresse.substr(trenner + 3);
  const std::size_t schnitt = rest.find('/');
  Netzquelle q;
  q.Art = schema == "http" ? "HTTP" : schema == "https" ? "HTTPS" : "FTP";
  q.Rechner = rest.substr(0, schnitt);
  q.Ordner = schnitt == std::string::npos ? "/" : rest.substr(schnitt);
  while (q.Ordner.size() > 1 && q.Ordner.back() == '/') q.Ordner.pop_back();
  const bool ungueltig =
      q.Rechner.empty() ||
      std::any_of(adresse.begin(), adresse.end(), [](unsigned char c) { return c <= ' ' || c == '|' || c == 0x7f; }) ||
      q.Rechner.find('@') != std::string::npos;
  if (ungueltig) {
    fehler = "Die Adresse " + Anf(adresse) + " ist ungültig.";
    return false;
  }
  q.Name = q.Rechner;
  quelle = q;
  return true;
}

struct Holer::Daten {
  HolOptionen O;
  std::string Sword;      // ~/.sword
  std::string Privat;     // ~/.sword/InstallMgr: Liste der Quellen und ihre Modullisten
  Melder Meldung{O};
  Schreibstand Stand;
  std::unique_ptr<Installer> Mgr;

  // Der Installer liest InstallMgr.conf beim naechsten Gebrauch neu.
  void Neu() {
    Meldung.Mgr = nullptr;
    Mgr.reset();
  }

  Installer& M() {
    if (!Mgr) {
      std::error_code f;
      fs::create_directories(Privat, f);
      Mgr = std::make_unique<Installer>(Privat.c_str(), &Meldung, &Stand);
      Mgr->setTimeoutMillis(O.StilleMs);
      Meldung.Mgr = Mgr.get();
    }
    return *Mgr;
  }

  // Die eingerichtete Quelle gleicher Adresse, sonst eine neue (nur fuer diesen Lauf).
  sword::InstallSource* Quelle(const Netzquelle& q) {
    for (auto& [name, is] : M().sources) {
      Netzquelle e{is->caption.c_str(), is->type.c_str(), is->source.c_str(), is->directory.c_str()};
      if (GleicheQuelle(e, q)) return is;
    }
    const std::string kennung = Kennung(q);
    auto* is = new sword::InstallSource(q.Art.c_str());
    is->caption = q.Name.c_str();
    is->source = q.Rechner.c_str();
    is->directory = q.Ordner.c_str();
    is->uid = kennung.c_str();
    is->localShadow = (Privat + "/" + kennung).c_str();
    M().sources[("tessaril:" + kennung).c_str()] = is;
    return is;
  }

  // Der Ordner des Systems gehoert der Paketverwaltung: dorthin wird nie geschrieben, auch
  // nicht, wenn ~/.sword auf ihn zeigt.
  ImportErgebnis SystemOrdnerMeiden() const {
    std::error_code f;
    const fs::path eigen = fs::weakly_canonical(Sword, f);
    const fs::path system = fs::weakly_canonical(O.SystemOrdner, f);
    const auto [a, b] = std::mismatch(system.begin(), system.end(), eigen.begin(), eigen.end());
    if (a == system.end())
      return ImportErgebnis::Fehlschlag("Der SWORD-Ordner " + Anf(Sword) + " liegt im Systemordner " +
                                        Anf(system.string()) + "; dorthin schreibt Tessaril nicht.");
    return {};
  }

  // Schreibt InstallMgr.conf atomar: die uebrigen Abschnitte wie bisher, [Sources] aus den
  // Quellen (ohne die nur fuer einen Lauf angelegten).
  ImportErgebnis QuellenSpeichern() {
    const std::string pfad = PfadVerbinden(Privat, "InstallMgr.conf");
    std::string text;
    {
      sword::SWConfig alt(pfad.c_str());
      for (const auto& [abschnitt, eintraege] : alt.getSections()) {
        if (abschnitt == "Sources") continue;
        text += "[" + std::string(abschnitt.c_str()) + "]\n";
        for (const auto& [k, w] : eintraege) text += std::string(k.c_str()) + "=" + w.c_str() + "\n";
        text += "\n";
      }
    }
    text += "[Sources]\n";
    for (auto& [name, is] : M().sources)
      if (is && std::string(name.c_str()).rfind("tessaril:", 0) != 0)
        text += std::string(is->type.c_str()) + "Source=" + is->getConfEnt().c_str() + "\n";
    if (DateiErgebnis e = DateiSchreiben(pfad, text); !e) return {false, e.Fehler, true};
    return {};
  }

  // was: "die Modulliste", "das Modul „X“"
  ImportErgebnis Netzfehler(const std::string& was, const Netzquelle& q) {
    if (Meldung.Abgebrochen) return ImportErgebnis::Fehlschlag("Das Laden wurde abgebrochen.");
    if (Stand.Fehler)
      return {false, "Die geladenen Dateien können in " + Anf(Sword) + " nicht gespeichert werden: " +
                         SystemFehlertext(Stand.Fehler) + ".", true};
    return ImportErgebnis::Fehlschlag(
        Meldung.Still || Stand.Still ? "Die Quelle " + Anf(q.Adresse()) + " antwortet nicht; " + was + " wurde nicht geladen."
                      : "Die Quelle " + Anf(q.Adresse()) + " ist nicht erreichbar oder liefert " + was +
                            " nicht.");
  }
};

Holer::Holer(HolOptionen optionen) : d_(std::make_unique<Daten>()) {
  d_->O = std::move(optionen);
  d_->Sword = PfadVerbinden(d_->O.Home, ".sword");
  d_->Privat = PfadVerbinden(d_->Sword, "InstallMgr");
  sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
}

Holer::~Holer() = default;

std::string Holer::SwordOrdner() const { return d_->Sword; }

std::vector<Netzquelle> Holer::Quellen() {
  std::vector<Netzquelle> q;
  if (!d_->SystemOrdnerMeiden()) return q;
  for (auto& [name, is] : d_->M().sources) {
    if (!is || std::string(name.c_str()).rfind("tessaril:", 0) == 0) continue;
    q.push_back({is->caption.c_str(), is->type.c_str(), is->source.c_str(), is->directory.c_str()});
  }
  std::stable_partition(q.begin(), q.end(), [](const Netzquelle& n) { return n.Name == "CrossWire"; });
  return q;
}

ImportErgebnis Holer::QuellenAktualisieren() {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  if (d_->O.Quellenlisten.empty()) return ImportErgebnis::Fehlschlag("Es ist keine Liste der Quellen bekannt.");
  Installer& m = d_->M();
  // Erst ganz laden (in eine eigene Datei), dann lesen; nichts Halbes wird eingerichtet.
  const std::string datei = PfadVerbinden(d_->Privat, ".quellenliste-" + std::to_string(::getpid()));
  struct Weg {
    std::string p;
    ~Weg() { std::remove(p.c_str()); }
  } weg{datei};
  ImportErgebnis e;
  for (const std::string& adresse : d_->O.Quellenlisten) {
    Netzquelle q;
    std::string fehler;
    const std::size_t schnitt = adresse.rfind('/');
    if (!NetzquelleLesen(adresse, q, fehler) || schnitt == std::string::npos || q.Ordner.size() < 2) {
      e = ImportErgebnis::Fehlschlag(fehler.empty() ? "Die Adresse " + Anf(adresse) + " nennt keine Datei." : fehler);
      continue;
    }
    sword::InstallSource is(q.Art.c_str());
    is.source = q.Rechner.c_str();
    const std::size_t ordnerEnde = q.Ordner.rfind('/');
    is.directory = q.Ordner.substr(0, ordnerEnde).c_str();
    d_->Meldung.Neu();
    d_->Stand = {};
    const int r = m.remoteCopy(&is, q.Ordner.substr(ordnerEnde + 1).c_str(), datei.c_str(), false);
    if (r == 0 && !d_->Meldung.Abgebrochen && !d_->Meldung.Still && !d_->Stand.Fehler) {
      e = {};
      break;
    }
    ImportErgebnis f = d_->Netzfehler("die Liste der öffentlichen Quellen", q);
    // Nach Stille nicht noch einmal warten: die Meldung kommt in der Stille-Zeit einer Quelle.
    if (d_->Meldung.Abgebrochen || d_->Stand.Fehler || d_->Meldung.Still || d_->Stand.Still) return f;
    // Jede versuchte Adresse mit ihrem Grund.
    if (!e.Ok && !e.Fehler.empty()) f.Fehler = e.Fehler + "\n" + f.Fehler;
    e = f;
  }
  if (!e) return e;

  sword::SWConfig liste(datei.c_str());
  const auto repos = liste.getSections().find("Repos");
  if (repos == liste.getSections().end())
    return ImportErgebnis::Fehlschlag("Die Liste der öffentlichen Quellen ist unlesbar (ohne Abschnitt [Repos]).");
  // Eintraege "Kennung=ARTSource=Name|Rechner|Ordner|..." oder "Kennung=REMOVE";
  // "Kennung=ARTPackagePreference=Name|Rechner|Ordner" nennt fuer die Quelle gleichen Namens
  // einen Weg ueber HTTP(S), der genommen wird, weil FTP oft gesperrt ist.
  auto quelleMitKennung = [&](const std::string& kennung) {
    return std::find_if(m.sources.begin(), m.sources.end(),
                        [&](const auto& s) { return s.second && kennung == s.second->uid.c_str(); });
  };
  std::vector<std::pair<std::string, std::string>> vorzuege;  // Art, Eintrag
  for (const auto& [schluessel, wert] : repos->second) {
    const std::string kennung = schluessel.c_str();
    const std::string w = wert.c_str();
    if (w == "REMOVE") {
      if (auto it = quelleMitKennung(kennung); it != m.sources.end()) {
        delete it->second;
        m.sources.erase(it);
      }
      continue;
    }
    const std::size_t gleich = w.find('=');
    if (gleich == std::string::npos) continue;
    const std::string art = w.substr(0, gleich), eintrag = w.substr(gleich + 1);
    auto ohne = [&](const std::string& ende) {
      const bool passt = art.size() > ende.size() && art.compare(art.size() - ende.size(), ende.size(), ende) == 0;
      return passt ? art.substr(0, art.size() - ende.size()) : std::string();
    };
    if (const std::string typ = ohne("PackagePreference"); typ == "HTTP" || typ == "HTTPS") {
      vorzuege.emplace_back(typ, eintrag);
      continue;
    }
    const std::string typ = ohne("Source");
    if (typ != "FTP" && typ != "HTTP" && typ != "HTTPS") continue;  // SFTP kann der Holer nicht
    auto* neu = new sword::InstallSource(typ.c_str(), eintrag.c_str());
    neu->uid = kennung.c_str();
    if (auto it = quelleMitKennung(kennung); it != m.sources.end()) {
      delete it->second;
      m.sources.erase(it);
    }
    if (auto it = m.sources.find(neu->caption); it != m.sources.end()) delete it->second;
    m.sources[neu->caption] = neu;
  }
  for (const auto& [typ, eintrag] : vorzuege) {
    const sword::InstallSource v(typ.c_str(), eintrag.c_str());
    const auto it = m.sources.find(v.caption);
    if (it == m.sources.end() || !it->second) continue;
    it->second->type = v.type;
    it->second->source = v.source;
    it->second->directory = v.directory;
  }
  if (ImportErgebnis g = d_->QuellenSpeichern(); !g) return g;
  d_->Neu();  // die neue Liste einlesen
  return {};
}

ImportErgebnis Holer::Aktualisieren(const Netzquelle& quelle) {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  sword::InstallSource* is = d_->Quelle(quelle);
  d_->Meldung.Neu();
  d_->Stand = {};
  const int r = d_->M().refreshRemoteSource(is);
  if (r != 0 || d_->Meldung.Abgebrochen || d_->Meldung.Still) {
    // Keine halbe Modulliste zuruecklassen.
    std::error_code f;
    fs::remove_all(PfadVerbinden(PfadVerbinden(d_->Privat, is->uid.c_str()), "mods.d"), f);
    is->flush();
    return d_->Netzfehler("die Modulliste", quelle);
  }
  return {};
}

ImportErgebnis Holer::Auflisten(const Netzquelle& quelle, std::vector<NetzModul>& module) {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  sword::InstallSource* is = d_->Quelle(quelle);
  const std::string cache = PfadVerbinden(d_->Privat, is->uid.c_str());
  if (!OrdnerExistiert(PfadVerbinden(cache, "mods.d")))
    return ImportErgebnis::Fehlschlag("Die Modulliste der Quelle " + Anf(quelle.Adresse()) +
                                      " ist noch nicht geladen (Aktualisieren).");
  // Was schon installiert ist: im Ordner des Anwenders oder des Systems.
  std::set<std::string> installiert;
  {
    sword::SWMgr anwender(d_->Sword.c_str(), true, nullptr, false, false);
    for (auto& [name, m] : anwender.Modules) installiert.insert(Klein(name.c_str()));
    sword::SWMgr system(d_->O.SystemOrdner.c_str(), true, nullptr, false, false);
    for (auto& [name, m] : system.Modules) installiert.insert(Klein(name.c_str()));
  }
  module.clear();
  sword::SWMgr* mgr = is->getMgr();
  for (auto& [name, m] : mgr->Modules) {
    NetzModul n;
    n.Name = name.c_str();
    n.Sprache = Eintrag(m, "Lang");
    n.Beschreibung = Eintrag(m, "Description");
    n.Groesse = Eintrag(m, "InstallSize");
    n.Lizenz = Eintrag(m, "DistributionLicense");
    n.Version = Eintrag(m, "Version");
    n.Art = m->getType() ? m->getType() : "";
    n.Bibel = n.Art == "Biblical Texts";
    const char* schluessel = m->getConfigEntry("CipherKey");
    n.Gesperrt = schluessel && !*schluessel;
    n.Installiert = installiert.count(Klein(n.Name)) > 0;
    module.push_back(std::move(n));
  }
  std::sort(module.begin(), module.end(),
            [](const NetzModul& a, const NetzModul& b) { return Klein(a.Name) < Klein(b.Name); });
  return {};
}

ImportErgebnis Holer::Installieren(const Netzquelle& quelle, const std::string& modul, std::string& name) {
  std::vector<NetzModul> module;
  if (ImportErgebnis e = Auflisten(quelle, module); !e) return e;
  const auto it = std::find_if(module.begin(), module.end(),
                               [&](const NetzModul& m) { return Klein(m.Name) == Klein(modul); });
  if (it == module.end())
    return ImportErgebnis::Fehlschlag("Die Quelle " + Anf(quelle.Adresse()) + " hat kein Modul " + Anf(modul) + ".");
  const NetzModul& m = *it;
  if (!m.Bibel)
    return ImportErgebnis::Fehlschlag("Das Modul " + Anf(m.Name) + " ist kein Bibeltext (Art: " +
                                      (m.Art.empty() ? std::string("unbekannt") : m.Art) + ").");
  if (m.Gesperrt)
    return ImportErgebnis::Fehlschlag("Das Modul " + Anf(m.Name) +
                                      " ist gesperrt: es braucht einen Freischaltschlüssel des "
                                      "Herausgebers und kann hier nicht geholt werden.");
  name = m.Name;
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;

  std::error_code f;
  fs::create_directories(PfadVerbinden(d_->Sword, "mods.d"), f);
  if (f || !OrdnerExistiert(PfadVerbinden(d_->Sword, "mods.d")))
    return {false, "Der SWORD-Ordner " + Anf(d_->Sword) + " kann nicht angelegt werden" +
                       (f ? ": " + SystemFehlertext(f.value()) + "." : std::string(".")), true};
  AlteZwischenordnerEntfernen(d_->Sword);
  struct statvfs platz{};
  if (!m.Groesse.empty() && ::statvfs(d_->Sword.c_str(), &platz) == 0) {
    const unsigned long long frei = static_cast<unsigned long long>(platz.f_bavail) * platz.f_frsize;
    const unsigned long long noetig = std::strtoull(m.Groesse.c_str(), nullptr, 10);
    if (noetig > frei)
      return {false, "Auf dem Datenträger von " + Anf(d_->Sword) + " ist nicht genug Platz für das Modul " +
                         Anf(m.Name) + " (" + std::to_string(noetig / 1024 + 1) + " KB nötig, " +
                         std::to_string(frei / 1024) + " KB frei).", true};
  }

  // Erst in einen eigenen Ordner laden; nur ein vollstaendiges Modul kommt nach ~/.sword.
  std::string vorlage = PfadVerbinden(d_->Sword, ".tessaril-holen-" + std::to_string(::getpid()) + "-XXXXXX");
  if (!::mkdtemp(vorlage.data()))
    return {false, "In den SWORD-Ordner " + Anf(d_->Sword) + " kann nicht geschrieben werden: " +
                       SystemFehlertext(errno) + ".", true};
  const fs::path zwischen = vorlage;
  struct Aufraeumen {
    fs::path p;
    ~Aufraeumen() {
      std::error_code g;
      fs::remove_all(p, g);
    }
  } aufraeumen{zwischen};
  fs::create_directories(zwischen / "mods.d", f);

  sword::InstallSource* is = d_->Quelle(quelle);
  d_->Meldung.Neu();
  d_->Stand = {};
  int r;
  {
    sword::SWMgr ziel(zwischen.c_str(), true, nullptr, false, false);
    r = d_->M().installModule(&ziel, nullptr, m.Name.c_str(), is);
  }
  if (r != 0 || d_->Meldung.Abgebrochen || d_->Meldung.Still)
    return d_->Netzfehler("das Modul " + Anf(m.Name), quelle);

  // Die Moduldatei nennt den Datenordner; er und die Moduldatei ziehen um.
  std::vector<fs::path> konfs;
  for (const auto& e : fs::directory_iterator(zwischen / "mods.d", f))
    if (e.is_regular_file()) konfs.push_back(e.path());
  if (konfs.empty())
    return ImportErgebnis::Fehlschlag("Das Modul " + Anf(m.Name) + " wurde nicht vollständig geladen.");
  std::string datenpfad;
  {
    sword::SWConfig konf(konfs.front().c_str());
    for (const auto& [abschnitt, eintraege] : konf.getSections()) {
      const auto e = eintraege.find("DataPath");
      if (e != eintraege.end()) datenpfad = e->second.c_str();
    }
  }
  fs::path rel = fs::path(datenpfad).lexically_normal();
  if (!rel.empty() && rel.begin()->string() == ".") rel = rel.lexically_relative(".");
  if (!rel.filename().empty() && !fs::is_directory(zwischen / rel, f)) rel = rel.parent_path();
  while (!rel.empty() && rel.filename().empty()) rel = rel.parent_path();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == ".." || !fs::is_directory(zwischen / rel, f))
    return ImportErgebnis::Fehlschlag("Das Modul " + Anf(m.Name) + " nennt keinen gültigen Datenordner (" +
                                      datenpfad + ").");

  const fs::path daten = fs::path(d_->Sword) / rel;
  const fs::path alt = zwischen / ".alt";
  fs::create_directories(daten.parent_path(), f);
  if (fs::exists(daten, f)) fs::rename(daten, alt, f);
  if (!f) fs::rename(zwischen / rel, daten, f);
  if (f) {
    std::error_code g;
    if (fs::exists(alt, g)) fs::rename(alt, daten, g);
    return {false, "Das Modul " + Anf(m.Name) + " kann nicht nach " + Anf(d_->Sword) +
                       " gelegt werden: " + SystemFehlertext(f.value()) + ".", true};
  }
  for (const fs::path& k : konfs) {
    fs::rename(k, fs::path(d_->Sword) / "mods.d" / k.filename(), f);
    if (f)
      return {false, "Die Moduldatei von " + Anf(m.Name) + " kann nicht nach " + Anf(d_->Sword) +
                         " gelegt werden: " + SystemFehlertext(f.value()) + ".", true};
  }
  if (d_->O.Fortschritt) d_->O.Fortschritt(100);
  return {};
}

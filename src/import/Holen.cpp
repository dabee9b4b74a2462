#include "import/Holen.h"

#include <curl/curl.h>

#include <sys/statvfs.h>
#include <sys/types.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "import/Modularchiv.h"
#include "import/Modulkonf.h"
#include "import/Modulpruefung.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"

namespace fs = std::filesystem;

namespace {

// Langsamer als das gilt eine Uebertragung nach der Stille-Zeit als Stille.
constexpr long kMindestBytesJeSekunde = 512;
// Obergrenze eines Moduls ohne Angabe "InstallSize"; mit ihr deren Wert mit Spielraum.
constexpr std::uint64_t kMaxModulBytes = 512ull << 20;
constexpr std::size_t kMaxModuldateienJeModul = 64;
constexpr std::size_t kMaxListeBytes = 4u << 20;  // Verzeichnisliste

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
std::string AlsUtf8(const std::string& s) { return GueltigesUtf8(s) ? s : AnsiNachUtf8(s); }

std::string Kennung(const Netzquelle& q) {
  std::string k = "tessaril-" + AsciiKlein(q.Art) + "-" + q.Rechner + q.Ordner;
  for (char& c : k)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
  if (k.size() > 100) {
    // Lange Ordner: gekuerzt, mit einer Pruefsumme des Ganzen eindeutig.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : k) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    k = k.substr(0, 80) + "-" + hex;
  }
  return k;
}

std::string Verbinden(std::string basis, const std::string& name) {
  while (!basis.empty() && basis.back() == '/') basis.pop_back();
  return basis + "/" + name;
}

// Reste eines Ladens, dessen Prozess nicht mehr lebt (hart beendet), werden entfernt: Ordner
// "<vorn><pid>-..." in ordner.
void AlteZwischenordnerEntfernen(const std::string& ordner, const std::vector<std::string>& vorne) {
  std::error_code f;
  for (const auto& e : fs::directory_iterator(ordner, f)) {
    const std::string n = e.path().filename().string();
    for (const std::string& vorn : vorne) {
      if (n.rfind(vorn, 0) != 0) continue;
      const pid_t pid = static_cast<pid_t>(std::atol(n.c_str() + vorn.size()));
      if (pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM)) continue;
      fs::remove_all(e.path(), f);
    }
  }
}

struct Wegraeumen {
  fs::path p;
  ~Wegraeumen() {
    std::error_code g;
    if (!p.empty()) fs::remove_all(p, g);
  }
};

// Moduldateien eines Ordners mods.d: Dateiname und gelesene Datei; unlesbare fallen weg.
std::vector<std::pair<std::string, ModulKonf>> KonfsLesen(const fs::path& ordner, std::size_t max = kMaxModuldateien) {
  std::vector<std::pair<std::string, ModulKonf>> k;
  std::error_code f;
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner, f)) {
    const std::string n = e.path().filename().string();
    if (DateinameGueltig(n) && e.is_regular_file(f)) namen.push_back(n);
  }
  std::sort(namen.begin(), namen.end());
  for (const std::string& n : namen) {
    if (k.size() >= max) break;
    std::string text, fehler;
    std::uint64_t groesse = 0;
    if (!DateiGroesse((ordner / n).string(), groesse) || groesse > kMaxModuldateiBytes) continue;
    if (!DateiLesen((ordner / n).string(), text)) continue;
    ModulKonf m;
    if (ModulKonfLesen(text, m, fehler)) k.emplace_back(n, std::move(m));
  }
  return k;
}

std::string ArtDesTreibers(const std::string& treiber) {
  const std::string t = AsciiKlein(treiber);
  if (BibeltextTreiber(t)) return "Biblical Texts";
  if (t == "rawcom" || t == "rawcom4" || t == "zcom" || t == "zcom4" || t == "hrefcom" || t == "rawfiles")
    return "Commentaries";
  if (t == "rawld" || t == "rawld4" || t == "zld") return "Lexicons / Dictionaries";
  if (t == "rawgenbook") return "Generic Books";
  return treiber;
}

// Eine Moduldatei so, wie sie installiert wird: nur der gepruefte erste Abschnitt.
std::string KonfText(const ModulKonf& k) {
  std::string t = "[" + k.Name + "]\n";
  for (const auto& [s, w] : k.Eintraege) {
    std::string v;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (w[i] != '\n') {
        v += w[i];
        continue;
      }
      v += "\\\n";
      // Eine Fortsetzungszeile beginnt nie wie ein neuer Abschnitt.
      if (i + 1 < w.size() && w[i + 1] == '[') v += ' ';
    }
    t += s + "=" + v + "\n";
  }
  return t;
}

enum class Ladung { Ok, Fehlt, Abbruch, Still, Unerreichbar, ZuGross, Unvollstaendig, Schreibfehler, Fehler };

struct Ablage {
  std::string* Puffer = nullptr;
  std::string Pfad;
  std::FILE* Datei = nullptr;
  std::uint64_t Grenze = 0;
  std::uint64_t Geladen = 0;
  int Fehler = 0;
  bool ZuGross = false;
};

extern "C" size_t AblageSchreiben(char* daten, size_t groesse, size_t anzahl, void* ziel) {
  auto* a = static_cast<Ablage*>(ziel);
  const size_t n = groesse * anzahl;
  if (a->Geladen + n > a->Grenze) {
    a->ZuGross = true;
    return 0;
  }
  a->Geladen += n;
  if (a->Puffer) {
    a->Puffer->append(daten, n);
    return n;
  }
  if (!a->Datei) {
    a->Datei = std::fopen(a->Pfad.c_str(), "wbx");
    if (!a->Datei) {
      a->Fehler = errno ? errno : EIO;
      return 0;
    }
  }
  const size_t k = std::fwrite(daten, 1, n, a->Datei);
  if (k != n) a->Fehler = errno ? errno : EIO;
  return k;
}

}  // namespace

std::string Netzquelle::Adresse() const {
  std::string o = Ordner;
  if (o.empty() || o[0] != '/') o = "/" + o;
  return AsciiKlein(Art) + "://" + Rechner + o;
}

bool NetzquelleLesen(const std::string& adresse, Netzquelle& quelle, std::string& fehler) {
  const std::size_t trenner = adresse.find("://");
  const std::string schema = trenner == std::string::npos ? std::string() : AsciiKlein(adresse.substr(0, trenner));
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
  std::string Sword;   // ~/.sword
  std::string Privat;  // ~/.sword/InstallMgr: Liste der Quellen und die Modullisten
  bool Gelesen = false;
  std::map<std::string, QuellenEintrag> Eingerichtet;  // nach Anzeigename
  std::string Rest;                                     // die uebrigen Abschnitte von InstallMgr.conf
  // Fortschritt des laufenden Ladens: schon geladen und erwartet (Bytes, 0: unbekannt).
  std::uint64_t Vorher = 0, Erwartet = 0;

  bool Abgebrochen() const { return O.Abbruch && *O.Abbruch; }

  void QuellenLesen() {
    if (Gelesen) return;
    Gelesen = true;
    std::string text;
    if (!DateiLesen(PfadVerbinden(Privat, "InstallMgr.conf"), text)) return;
    for (QuellenEintrag& e : InstallMgrQuellenLesen(text, Rest)) Eingerichtet[e.Name] = std::move(e);
  }

  // Schreibt InstallMgr.conf atomar: die uebrigen Abschnitte wie bisher, [Sources] aus den Quellen.
  ImportErgebnis QuellenSpeichern() {
    std::string text = Rest;
    if (!text.empty() && text.back() != '\n') text += "\n";
    if (!text.empty()) text += "\n";
    text += "[Sources]\n";
    for (const auto& [name, e] : Eingerichtet)
      text += e.Art + "Source=" + e.Name + "|" + e.Rechner + "|" + e.Ordner + "|||" + e.Kennung + "\n";
    std::error_code f;
    fs::create_directories(Privat, f);
    if (DateiErgebnis e = DateiSchreiben(PfadVerbinden(Privat, "InstallMgr.conf"), text); !e)
      return {false, e.Fehler, true};
    return {};
  }

  static int Fortschritt(void* selbst, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t) {
    auto* d = static_cast<Daten*>(selbst);
    if (d->Abgebrochen()) return 1;
    if (d->O.Fortschritt) {
      const std::uint64_t summe = d->Erwartet ? d->Erwartet : static_cast<std::uint64_t>(std::max<curl_off_t>(0, gesamt));
      if (summe > 0)
        d->O.Fortschritt(static_cast<int>(
            std::min<std::uint64_t>(99, (d->Vorher + static_cast<std::uint64_t>(std::max<curl_off_t>(0, jetzt))) * 100 / summe)));
    }
    return 0;
  }

  // Laedt eine Adresse in den Puffer oder in eine neue Datei; hoechstens grenze Bytes.
  // liste: die Namen eines Ordners (FTP) statt einer Datei.
  Ladung Laden(const std::string& adresse, std::string* puffer, const std::string& datei, std::uint64_t grenze,
               int& fehler, bool liste = false) {
    fehler = 0;
    if (Abgebrochen()) return Ladung::Abbruch;
    CURL* c = curl_easy_init();
    if (!c) return Ladung::Fehler;
    Ablage a;
    a.Puffer = puffer;
    a.Pfad = datei;
    a.Grenze = grenze;
    const long stille = std::max(1L, O.StilleMs / 1000);
    curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AblageSchreiben);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, O.StilleMs);
    // Zu wenig Daten in der Stille-Zeit (auch gar keine): Schluss.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, kMindestBytesJeSekunde);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stille);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(grenze));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    if (liste) curl_easy_setopt(c, CURLOPT_DIRLISTONLY, 1L);
    const CURLcode r = curl_easy_perform(c);
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(c);
    if (a.Datei) {
      if (std::fclose(a.Datei) != 0 && !a.Fehler) a.Fehler = errno ? errno : EIO;
    } else if (r == CURLE_OK && !puffer && !datei.empty()) {
      // leere Datei
      if (std::FILE* d = std::fopen(datei.c_str(), "wbx")) std::fclose(d);
      else a.Fehler = errno ? errno : EIO;
    }
    if (Abgebrochen() || r == CURLE_ABORTED_BY_CALLBACK) return Ladung::Abbruch;
    if (a.ZuGross || r == CURLE_FILESIZE_EXCEEDED) return Ladung::ZuGross;
    if (a.Fehler) {
      fehler = a.Fehler;
      return Ladung::Schreibfehler;
    }
    switch (r) {
      case CURLE_OK: return Ladung::Ok;
      case CURLE_OPERATION_TIMEDOUT: return Ladung::Still;
      case CURLE_PARTIAL_FILE: return Ladung::Unvollstaendig;
      case CURLE_REMOTE_FILE_NOT_FOUND:
      case CURLE_FTP_COULDNT_RETR_FILE: return Ladung::Fehlt;
      case CURLE_HTTP_RETURNED_ERROR: return code == 404 || code == 410 ? Ladung::Fehlt : Ladung::Fehler;
      case CURLE_COULDNT_CONNECT:
      case CURLE_COULDNT_RESOLVE_HOST: return Ladung::Unerreichbar;
      default: return Ladung::Fehler;
    }
  }

  // was: "die Modulliste", "das Modul „X“"
  ImportErgebnis Netzfehler(Ladung l, int fehler, const std::string& was, const std::string& adresse,
                            std::uint64_t grenze = 0) {
    ImportErgebnis e;
    e.Ok = false;
    e.Quellfehler = true;
    switch (l) {
      case Ladung::Abbruch: e.Fehler = "Das Laden wurde abgebrochen."; break;
      case Ladung::Schreibfehler:
        e.Fehler = "Die geladenen Dateien können in " + Anf(Sword) + " nicht gespeichert werden: " +
                   SystemFehlertext(fehler) + ".";
        e.Schreibfehler = true;
        e.Quellfehler = false;
        break;
      case Ladung::Still:
        e.Fehler = "Die Quelle " + Anf(adresse) + " antwortet nicht; " + was + " wurde nicht geladen.";
        break;
      case Ladung::ZuGross:
        e.Fehler = "Die Quelle " + Anf(adresse) + " liefert für " + was + " mehr Daten als erlaubt (über " +
                   std::to_string(grenze / 1024) + " KB); es wurde nichts übernommen.";
        break;
      case Ladung::Unvollstaendig:
        e.Fehler = "Die Quelle " + Anf(adresse) + " hat " + was +
                   " nur unvollständig geliefert (die Übertragung brach ab); es wurde nichts übernommen.";
        break;
      default:
        e.Fehler = "Die Quelle " + Anf(adresse) + " ist nicht erreichbar oder liefert " + was + " nicht.";
    }
    return e;
  }

  static ImportErgebnis Unzulaessig(const std::string& text) {
    ImportErgebnis e = ImportErgebnis::Fehlschlag(text);
    e.Quellfehler = true;
    return e;
  }

  std::string Cache(const Netzquelle& q) const { return PfadVerbinden(Privat, Kennung(q)); }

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

  // Die Moduldateien einer Quelle, geprueft, im Speicher.
  ImportErgebnis ModullisteLaden(const Netzquelle& q, std::vector<KonfDatei>& konfs) {
    const std::string basis = q.Adresse();
    std::string archiv;
    int fehler = 0;
    Vorher = Erwartet = 0;
    Ladung l = Laden(Verbinden(basis, "mods.d.tar.gz"), &archiv, {}, kMaxArchivBytes, fehler);
    if (l == Ladung::Ok) {
      std::string grund;
      if (!ModullisteAuspacken(archiv, konfs, grund, O.Abbruch)) {
        if (Abgebrochen()) return Netzfehler(Ladung::Abbruch, 0, "", basis);
        return Unzulaessig("Die Quelle " + Anf(basis) + ": " + grund);
      }
      return {};
    }
    if (l != Ladung::Fehlt) return Netzfehler(l, fehler, "die Modulliste", basis, kMaxArchivBytes);
    // Ohne Archiv: die Liste des Ordners mods.d und jede Moduldatei einzeln.
    std::string liste;
    l = Laden(Verbinden(basis, "mods.d/"), &liste, {}, kMaxListeBytes, fehler, q.Art == "FTP");
    if (l != Ladung::Ok) return Netzfehler(l, fehler, "die Modulliste", basis, kMaxListeBytes);
    std::set<std::string> namen;
    for (std::string n : ListenNamen(liste, q.Art != "FTP")) {
      const bool konf = n.size() > 5 && n.compare(n.size() - 5, 5, ".conf") == 0;
      if (!konf) continue;  // Eltern- und Sortierverweise, Unterordner
      if (!DateinameGueltig(n))
        return Unzulaessig("Die Modulliste der Quelle " + Anf(basis) + " nennt die unzulässige Moduldatei " +
                           Anf(n.substr(0, 200)) + "; sie wurde nicht übernommen.");
      namen.insert(n);
      if (namen.size() > kMaxModuldateien)
        return Unzulaessig("Die Modulliste der Quelle " + Anf(basis) + " hat mehr als " +
                           std::to_string(kMaxModuldateien) + " Moduldateien; sie wurde nicht übernommen.");
    }
    if (namen.empty())
      return Unzulaessig("Die Quelle " + Anf(basis) + " liefert keine Moduldatei.");
    std::size_t summe = 0;
    for (const std::string& n : namen) {
      std::string text;
      l = Laden(Verbinden(Verbinden(basis, "mods.d"), n), &text, {}, kMaxModuldateiBytes, fehler);
      if (l != Ladung::Ok) return Netzfehler(l, fehler, "die Modulliste", basis, kMaxModuldateiBytes);
      summe += text.size();
      if (summe > kMaxModullisteBytes)
        return Netzfehler(Ladung::ZuGross, 0, "die Modulliste", basis, kMaxModullisteBytes);
      konfs.push_back({n, std::move(text)});
    }
    return {};
  }
};

Holer::Holer(HolOptionen optionen) : d_(std::make_unique<Daten>()) {
  d_->O = std::move(optionen);
  d_->Sword = PfadVerbinden(d_->O.Home, ".sword");
  d_->Privat = PfadVerbinden(d_->Sword, "InstallMgr");
  curl_global_init(CURL_GLOBAL_DEFAULT);
  SwordMeldungenAbfangen();
}

Holer::~Holer() = default;

std::string Holer::SwordOrdner() const { return d_->Sword; }

std::vector<Netzquelle> Holer::Quellen() {
  std::vector<Netzquelle> q;
  if (!d_->SystemOrdnerMeiden()) return q;
  d_->QuellenLesen();
  for (const auto& [name, e] : d_->Eingerichtet) q.push_back({e.Name, e.Art, e.Rechner, e.Ordner});
  std::stable_partition(q.begin(), q.end(), [](const Netzquelle& n) { return n.Name == "CrossWire"; });
  return q;
}

ImportErgebnis Holer::QuellenAktualisieren() {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  if (d_->O.Quellenlisten.empty()) return ImportErgebnis::Fehlschlag("Es ist keine Liste der Quellen bekannt.");
  d_->QuellenLesen();
  // Erst ganz laden (in den Speicher), dann pruefen; nichts Halbes wird eingerichtet.
  std::string text;
  ImportErgebnis e;
  for (const std::string& adresse : d_->O.Quellenlisten) {
    Netzquelle q;
    std::string fehler;
    if (!NetzquelleLesen(adresse, q, fehler) || q.Ordner.size() < 2) {
      e = Daten::Unzulaessig(fehler.empty() ? "Die Adresse " + Anf(adresse) + " nennt keine Datei." : fehler);
      continue;
    }
    text.clear();
    int n = 0;
    d_->Vorher = d_->Erwartet = 0;
    const Ladung l = d_->Laden(adresse, &text, {}, kMaxQuellenlisteBytes, n);
    if (l == Ladung::Ok) {
      e = {};
      break;
    }
    ImportErgebnis f = d_->Netzfehler(l, n, "die Liste der öffentlichen Quellen", q.Adresse(), kMaxQuellenlisteBytes);
    // Nach Stille nicht noch einmal warten: die Meldung kommt in der Stille-Zeit einer Quelle.
    if (l == Ladung::Abbruch || l == Ladung::Still || l == Ladung::Schreibfehler) return f;
    // Jede versuchte Adresse mit ihrem Grund.
    if (!e.Ok && !e.Fehler.empty()) f.Fehler = e.Fehler + "\n" + f.Fehler;
    e = f;
  }
  if (!e) return e;

  std::vector<QuellenEintrag> liste;
  std::string fehler;
  if (!QuellenlisteLesen(text, liste, fehler)) return Daten::Unzulaessig(fehler);
  // Wie der Installer von libsword: gleiche Kennung ersetzt, "REMOVE" entfernt, eigene bleiben;
  // "...PackagePreference" nennt fuer die Quelle gleichen Namens einen Weg ueber HTTP(S), der
  // genommen wird, weil FTP oft gesperrt ist.
  auto& quellen = d_->Eingerichtet;
  auto mitKennung = [&](const std::string& k) {
    for (auto it = quellen.begin(); it != quellen.end();)
      it = it->second.Kennung == k ? quellen.erase(it) : std::next(it);
  };
  std::vector<QuellenEintrag> vorzuege;
  for (QuellenEintrag& q : liste) {
    if (q.Art == "REMOVE") {
      mitKennung(q.Kennung);
    } else if (q.Vorzug) {
      if (q.Art == "HTTP" || q.Art == "HTTPS") vorzuege.push_back(q);
    } else {
      mitKennung(q.Kennung);
      quellen[q.Name] = q;
    }
  }
  for (const QuellenEintrag& v : vorzuege) {
    const auto it = quellen.find(v.Name);
    if (it == quellen.end()) continue;
    it->second.Art = v.Art;
    it->second.Rechner = v.Rechner;
    it->second.Ordner = v.Ordner;
  }
  return d_->QuellenSpeichern();
}

ImportErgebnis Holer::Aktualisieren(const Netzquelle& quelle) {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  std::vector<KonfDatei> konfs;
  if (ImportErgebnis e = d_->ModullisteLaden(quelle, konfs); !e) return e;
  // Die gepruefte Liste ersetzt die vorige als Ganzes.
  const std::string cache = d_->Cache(quelle);
  const std::string kennung = Kennung(quelle);
  const std::string pid = std::to_string(::getpid());
  std::error_code f;
  fs::create_directories(d_->Privat, f);
  AlteZwischenordnerEntfernen(d_->Privat, {".neu-", ".alt-"});
  const fs::path neu = fs::path(d_->Privat) / (".neu-" + pid + "-" + kennung);
  const fs::path alt = fs::path(d_->Privat) / (".alt-" + pid + "-" + kennung);
  Wegraeumen wegNeu{neu}, wegAlt{alt};
  fs::remove_all(neu, f);
  fs::create_directories(neu / "mods.d", f);
  auto schreibfehler = [&](const std::string& grund) {
    return ImportErgebnis{false, "Die Modulliste kann in " + Anf(d_->Sword) + " nicht gespeichert werden: " + grund, true};
  };
  if (f) return schreibfehler(SystemFehlertext(f.value()) + ".");
  for (const KonfDatei& k : konfs) {
    if (d_->Abgebrochen()) return ImportErgebnis::Fehlschlag("Das Laden wurde abgebrochen.");
    std::FILE* d = std::fopen((neu / "mods.d" / k.Datei).c_str(), "wbx");
    if (!d) return schreibfehler(SystemFehlertext(errno) + ".");
    const bool gut = std::fwrite(k.Text.data(), 1, k.Text.size(), d) == k.Text.size();
    const int nr = errno;
    if (std::fclose(d) != 0 || !gut) return schreibfehler(SystemFehlertext(gut ? errno : nr) + ".");
  }
  if (fs::exists(cache, f)) fs::rename(cache, alt, f);
  if (f) return schreibfehler(SystemFehlertext(f.value()) + ".");
  fs::rename(neu, cache, f);
  if (f) {
    // Ein anderer Lauf hat gerade dieselbe Liste abgelegt: seine gilt.
    if (fs::exists(cache)) return {};
    std::error_code g;
    fs::rename(alt, cache, g);
    return schreibfehler(SystemFehlertext(f.value()) + ".");
  }
  return {};
}

ImportErgebnis Holer::Auflisten(const Netzquelle& quelle, std::vector<NetzModul>& module) {
  if (ImportErgebnis e = d_->SystemOrdnerMeiden(); !e) return e;
  const std::string cache = d_->Cache(quelle);
  if (!OrdnerExistiert(PfadVerbinden(cache, "mods.d")))
    return ImportErgebnis::Fehlschlag("Die Modulliste der Quelle " + Anf(quelle.Adresse()) +
                                      " ist noch nicht geladen (Aktualisieren).");
  // Was schon installiert ist: im Ordner des Anwenders oder des Systems.
  std::set<std::string> installiert;
  for (const std::string& o : {d_->Sword, d_->O.SystemOrdner})
    for (const auto& [datei, k] : KonfsLesen(fs::path(o) / "mods.d")) installiert.insert(AsciiKlein(k.Name));
  module.clear();
  std::set<std::string> gesehen;
  for (const auto& [datei, k] : KonfsLesen(fs::path(cache) / "mods.d")) {
    if (!gesehen.insert(AsciiKlein(k.Name)).second) continue;
    NetzModul n;
    n.Name = k.Name;
    n.Sprache = AlsUtf8(k.Wert("Lang"));
    n.Beschreibung = AlsUtf8(k.Wert("Description"));
    n.Groesse = k.Wert("InstallSize");
    if (n.Groesse.empty() || n.Groesse.size() > 15 ||
        !std::all_of(n.Groesse.begin(), n.Groesse.end(), [](unsigned char c) { return std::isdigit(c); }))
      n.Groesse.clear();
    n.Lizenz = AlsUtf8(k.Wert("DistributionLicense"));
    n.Version = AlsUtf8(k.Wert("Version"));
    n.Art = ArtDesTreibers(k.Wert("ModDrv"));
    n.Bibel = BibeltextTreiber(k.Wert("ModDrv"));
    n.Gesperrt = k.Hat("CipherKey") && k.Wert("CipherKey").empty();
    n.Installiert = installiert.count(AsciiKlein(n.Name)) > 0;
    module.push_back(std::move(n));
  }
  std::sort(module.begin(), module.end(),
            [](const NetzModul& a, const NetzModul& b) { return AsciiKlein(a.Name) < AsciiKlein(b.Name); });
  return {};
}

ImportErgebnis Holer::Installieren(const Netzquelle& quelle, const std::string& modul, std::string& name) {
  std::vector<NetzModul> module;
  if (ImportErgebnis e = Auflisten(quelle, module); !e) return e;
  const auto it = std::find_if(module.begin(), module.end(),
                               [&](const NetzModul& m) { return AsciiKlein(m.Name) == AsciiKlein(modul); });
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

  // Die Moduldatei aus der geprueften Liste; ihr Datenordner ist allein der eigene.
  std::string konfDatei;
  ModulKonf konf;
  for (auto& [datei, k] : KonfsLesen(fs::path(d_->Cache(quelle)) / "mods.d"))
    if (AsciiKlein(k.Name) == AsciiKlein(m.Name)) {
      konfDatei = datei;
      konf = std::move(k);
      break;
    }
  const std::string eigen = EigenerDatenordner(konf);
  const std::vector<std::string> pfade = konf.Werte("DataPath");
  auto unzulaessig = [&](const std::string& was) {
    return Daten::Unzulaessig("Das Modul " + Anf(m.Name) + " " + was + "; es wurde nichts installiert.");
  };
  if (konf.Hat("AbsoluteDataPath"))
    return unzulaessig("nennt einen absoluten Datenordner " + Anf(konf.Wert("AbsoluteDataPath").substr(0, 200)));
  if (pfade.size() != 1 || DatenpfadNormalisiert(pfade[0]) != eigen || eigen.empty()) {
    // Genannt wird der erste Eintrag, der nicht der eigene Ordner ist.
    std::string falsch = pfade.empty() ? std::string() : pfade.back();
    for (const std::string& p : pfade)
      if (DatenpfadNormalisiert(p) != eigen || eigen.empty()) {
        falsch = p;
        break;
      }
    return unzulaessig("nennt den unzulässigen Datenordner " + Anf(falsch.substr(0, 200)) +
                       (eigen.empty() ? std::string() : " (erlaubt ist nur " + Anf("./" + eigen + "/") + ")"));
  }
  // Kein anderes installiertes Modul darf denselben Ordner haben.
  for (const auto& [datei, k] : KonfsLesen(fs::path(d_->Sword) / "mods.d")) {
    if (AsciiKlein(k.Name) == AsciiKlein(m.Name)) continue;
    for (const std::string& p : k.Werte("DataPath"))
      if (AsciiKlein(DatenpfadNormalisiert(p)) == AsciiKlein(eigen))
        return unzulaessig("nennt den Datenordner " + Anf("./" + eigen + "/") +
                           ", der schon dem installierten Modul " + Anf(k.Name) + " gehört");
  }
  // Die Dateien: die in "File=" genannten (nur im eigenen Ordner) oder die Liste des Ordners.
  std::vector<std::string> dateien;
  for (const std::string& datei : konf.Werte("File")) {
    const std::string n = DatenpfadNormalisiert(datei);
    const std::size_t schnitt = n.rfind('/');
    if (schnitt == std::string::npos || n.substr(0, schnitt) != eigen || !DateinameGueltig(n.substr(schnitt + 1)))
      return unzulaessig("nennt die unzulässige Datei " + Anf(datei.substr(0, 200)));
    dateien.push_back(n.substr(schnitt + 1));
  }
  const std::uint64_t angekuendigt = m.Groesse.empty() ? 0 : std::strtoull(m.Groesse.c_str(), nullptr, 10);
  const std::uint64_t grenze =
      angekuendigt ? std::min<std::uint64_t>(kMaxModulBytes, angekuendigt + angekuendigt / 4 + (256u << 10)) : kMaxModulBytes;

  std::error_code f;
  fs::create_directories(d_->Sword, f);
  if (f || !OrdnerExistiert(d_->Sword))
    return {false, "Der SWORD-Ordner " + Anf(d_->Sword) + " kann nicht angelegt werden" +
                       (f ? ": " + SystemFehlertext(f.value()) + "." : std::string(".")), true};
  AlteZwischenordnerEntfernen(d_->Sword, {".tessaril-holen-"});
  struct statvfs platz{};
  if (angekuendigt && ::statvfs(d_->Sword.c_str(), &platz) == 0) {
    const unsigned long long frei = static_cast<unsigned long long>(platz.f_bavail) * platz.f_frsize;
    if (angekuendigt > frei)
      return {false, "Auf dem Datenträger von " + Anf(d_->Sword) + " ist nicht genug Platz für das Modul " +
                         Anf(m.Name) + " (" + std::to_string(angekuendigt / 1024 + 1) + " KB nötig, " +
                         std::to_string(frei / 1024) + " KB frei).", true};
  }

  // Erst in einen eigenen Ordner laden und pruefen; nur ein vollstaendiges Modul kommt nach ~/.sword.
  std::string vorlage = PfadVerbinden(d_->Sword, ".tessaril-holen-" + std::to_string(::getpid()) + "-XXXXXX");
  if (!::mkdtemp(vorlage.data()))
    return {false, "In den SWORD-Ordner " + Anf(d_->Sword) + " kann nicht geschrieben werden: " +
                       SystemFehlertext(errno) + ".", true};
  const fs::path zwischen = vorlage;
  Wegraeumen aufraeumen{zwischen};
  fs::create_directories(zwischen / "mods.d", f);
  if (!f) fs::create_directories(zwischen / eigen, f);
  if (f)
    return {false, "In den SWORD-Ordner " + Anf(d_->Sword) + " kann nicht geschrieben werden: " +
                       SystemFehlertext(f.value()) + ".", true};

  const std::string basis = Verbinden(quelle.Adresse(), eigen);
  const std::string was = "das Modul " + Anf(m.Name);
  int fehler = 0;
  if (dateien.empty()) {
    std::string liste;
    d_->Vorher = d_->Erwartet = 0;
    const Ladung l = d_->Laden(basis + "/", &liste, {}, kMaxListeBytes, fehler, quelle.Art == "FTP");
    if (l != Ladung::Ok) return d_->Netzfehler(l, fehler, was, quelle.Adresse(), kMaxListeBytes);
    std::set<std::string> namen;
    for (const std::string& n : ListenNamen(liste, quelle.Art != "FTP"))
      if (DateinameGueltig(n)) namen.insert(n);  // Eltern-, Sortier- und Ordnerverweise nicht
    dateien.assign(namen.begin(), namen.end());
    if (dateien.empty()) return unzulaessig("hat auf der Quelle keine Dateien");
  }
  if (dateien.size() > kMaxModuldateienJeModul) return unzulaessig("hat zu viele Dateien");
  std::uint64_t summe = 0;
  d_->Erwartet = angekuendigt;
  for (const std::string& n : dateien) {
    d_->Vorher = summe;
    const fs::path ziel = zwischen / eigen / n;
    const Ladung l = d_->Laden(Verbinden(basis, n), nullptr, ziel.string(), grenze - summe, fehler);
    if (l != Ladung::Ok) {
      if (l == Ladung::Schreibfehler)
        return d_->Netzfehler(l, fehler, was, quelle.Adresse());
      return d_->Netzfehler(l, fehler, was, quelle.Adresse(), grenze);
    }
    std::uint64_t g = 0;
    DateiGroesse(ziel.string(), g);
    summe += g;
  }
  if (DateiErgebnis e = DateiSchreiben((zwischen / "mods.d" / konfDatei).string(), KonfText(konf)); !e)
    return {false, e.Fehler, true};
  if (ImportErgebnis e = ModulPruefen(zwischen.string(), konf, eigen, d_->O.Abbruch); !e) return e;
  if (d_->Abgebrochen()) return ImportErgebnis::Fehlschlag("Das Laden wurde abgebrochen.");

  // Alles geprueft: mit Umbenennen an seinen Platz; ein altes Modul gleichen Namens als Ganzes ersetzt.
  const fs::path daten = fs::path(d_->Sword) / eigen;
  const fs::path alt = zwischen / ".alt";
  fs::create_directories(daten.parent_path(), f);
  if (!f) fs::create_directories(fs::path(d_->Sword) / "mods.d", f);
  if (!f && fs::symlink_status(daten).type() != fs::file_type::not_found) fs::rename(daten, alt, f);
  if (!f) fs::rename(zwischen / eigen, daten, f);
  if (!f) fs::rename(zwischen / "mods.d" / konfDatei, fs::path(d_->Sword) / "mods.d" / konfDatei, f);
  if (f) {
    std::error_code g;
    if (fs::exists(zwischen / eigen, g) || !fs::exists(daten, g)) {
      // Der neue Ordner kam nicht an seinen Platz: der alte zurueck.
    } else {
      fs::rename(daten, zwischen / eigen, g);
    }
    if (fs::symlink_status(alt, g).type() != fs::file_type::not_found) fs::rename(alt, daten, g);
    return {false, "Das Modul " + Anf(m.Name) + " kann nicht nach " + Anf(d_->Sword) +
                       " gelegt werden: " + SystemFehlertext(f.value()) + ".", true};
  }
  // Eine andere Moduldatei desselben Moduls (anderer Dateiname) gehoert zum ersetzten.
  for (const auto& [datei, k] : KonfsLesen(fs::path(d_->Sword) / "mods.d"))
    if (datei != konfDatei && AsciiKlein(k.Name) == AsciiKlein(m.Name)) fs::remove(fs::path(d_->Sword) / "mods.d" / datei, f);
  if (d_->O.Fortschritt) d_->O.Fortschritt(100);
  return {};
}

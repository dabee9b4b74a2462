#include "text/Dateien.h"

#include "text/Zeilengrenzen.h"
#include "text/Zeilenliste.h"
#include "text/Zeilenstrom.h"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <new>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <pthread.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Die Fehlertexte des Systems sind englisch; das Programm spricht Deutsch.
std::string SystemFehlertext(int fehlernummer) {
  switch (fehlernummer) {
    case ENOENT: return "Datei oder Verzeichnis nicht gefunden";
    case EACCES: return "Zugriff verweigert";
    case EPERM: return "Vorgang nicht erlaubt";
    case EISDIR: return "Ist ein Verzeichnis";
    case ENOTDIR: return "Kein Verzeichnis";
    case ENOSPC: return "Kein Speicherplatz mehr auf dem Gerät";
    case EROFS: return "Dateisystem nur lesbar";
    case ENAMETOOLONG: return "Dateiname zu lang";
    case EEXIST: return "Datei existiert bereits";
    case EBUSY: return "Gerät oder Ressource belegt";
    case EXDEV: return "Verschieben zwischen Dateisystemen nicht möglich";
    case EIO: return "Ein-/Ausgabefehler";
    case EDQUOT: return "Speicherkontingent überschritten";
    case ENOTEMPTY: return "Verzeichnis nicht leer";
    case EFBIG: return "Datei zu groß";
    case ENOMEM: return "Nicht genügend Speicher";
    case EMFILE:
    case ENFILE: return "Zu viele offene Dateien";
    case ELOOP: return "Zu viele Ebenen symbolischer Verknüpfungen";
    case ETXTBSY: return "Datei wird gerade ausgeführt";
    case EINVAL: return "Ungültiges Argument";
    case ENXIO:
    case ENODEV: return "Gerät nicht vorhanden";
    case EAGAIN: return "Vorübergehend nicht verfügbar";
    case EBADF: return "Ungültige Dateizuordnung";
    case EPIPE: return "Leitung unterbrochen";
    default: return "Systemfehler " + std::to_string(fehlernummer);
  }
}

namespace {

DateiErgebnis Fehlschlag(const std::string& was, const std::string& pfad, int fehlernummer) {
  DateiErgebnis e;
  e.Ok = false;
  e.Fehler = was + " \"" + pfad + "\" ist nicht möglich: " + SystemFehlertext(fehlernummer) + ".";
  return e;
}

// Schreibt alles oder meldet den Fehler; wiederholt bei unterbrochenen Aufrufen.
bool AllesSchreiben(int fd, const char* daten, size_t laenge) {
  while (laenge > 0) {
    ssize_t n = ::write(fd, daten, laenge);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    daten += n;
    laenge -= static_cast<size_t>(n);
  }
  return true;
}

// Nachbardateien "NAME.tmp-XXXXXX" eines abgebrochenen Schreibens; der naechste erfolgreiche
// Schreibvorgang zum selben Ziel raeumt sie weg.
void ResteEntfernen(const std::string& pfad) {
  const size_t schnitt = pfad.rfind('/');
  const std::string ordner = schnitt == std::string::npos ? "." : (schnitt == 0 ? "/" : pfad.substr(0, schnitt));
  const std::string anfang = (schnitt == std::string::npos ? pfad : pfad.substr(schnitt + 1)) + ".tmp-";
  DIR* d = ::opendir(ordner.c_str());
  if (!d) return;
  std::vector<std::string> reste;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view n = e->d_name;
    if (n.size() == anfang.size() + 6 && n.substr(0, anfang.size()) == anfang) reste.emplace_back(n);
  }
  ::closedir(d);
  for (const std::string& n : reste) {
    const std::string rest = PfadVerbinden(ordner, n);
    struct stat st{};
    if (::lstat(rest.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(rest.c_str());
  }
}

}  // namespace

namespace {

// Schliesst einmal; danach ist fd -1 (so schliesst die Speicherfehlerbehandlung nichts doppelt).
void Schliessen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Oeffnet eine Datei zum Lesen; groesse ist ihre Laenge laut Dateisystem (0, wenn unbekannt).
DateiErgebnis Oeffnen(const std::string& pfad, int& fd, size_t& groesse) {
  groesse = 0;
  // O_NONBLOCK: eine FIFO an Stelle der Datei haelt das Oeffnen sonst auf, bis jemand schreibt.
  fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return Fehlschlag("Das Lesen der Datei", pfad, errno);
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    const int fehler = errno;
    Schliessen(fd);
    return Fehlschlag("Das Lesen der Datei", pfad, fehler);
  }
  if (S_ISDIR(st.st_mode)) {
    Schliessen(fd);
    return Fehlschlag("Das Lesen der Datei", pfad, EISDIR);
  }
  // Nur gewoehnliche Dateien: FIFOs, Geraete und Sockets koennen endlos liefern oder blockieren.
  if (!S_ISREG(st.st_mode)) {
    Schliessen(fd);
    DateiErgebnis e;
    e.Ok = false;
    e.Fehler = "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: Keine gewöhnliche Datei.";
    return e;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (st.st_size > 0) groesse = static_cast<size_t>(st.st_size);
  return {};
}

// Liest hoechstens n Bytes nach ziel, an der Dateiposition oder ab dem Byte ab; -1 bei Fehler
// (errno gesetzt).
ssize_t Lesen(int fd, char* ziel, size_t n, std::int64_t ab = -1) {
  size_t gelesen = 0;
  while (gelesen < n) {
    const ssize_t r = ab < 0 ? ::read(fd, ziel + gelesen, n - gelesen)
                             : ::pread(fd, ziel + gelesen, n - gelesen, static_cast<off_t>(ab) + static_cast<off_t>(gelesen));
    if (r == 0) break;
    if (r < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    gelesen += static_cast<size_t>(r);
  }
  return static_cast<ssize_t>(gelesen);
}

}  // namespace

namespace {

DateiErgebnis DateiLesenUngeschuetzt(const std::string& pfad, std::string& inhalt, int& fd) {
  inhalt.clear();
  size_t groesse = 0;
  if (DateiErgebnis e = Oeffnen(pfad, fd, groesse); !e) return e;
  if (groesse > 0) inhalt.reserve(groesse);
  char puffer[1 << 16];
  for (;;) {
    ssize_t n = Lesen(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      int fehler = errno;
      Schliessen(fd);
      inhalt.clear();
      return Fehlschlag("Das Lesen der Datei", pfad, fehler);
    }
    inhalt.append(puffer, static_cast<size_t>(n));
  }
  Schliessen(fd);
  return {};
}

// Kein Speicher fuer eine Datei ist ein Lesefehler wie jeder andere, kein Programmende.
DateiErgebnis SpeicherFehlt(const std::string& pfad, int& fd) {
  Schliessen(fd);
  DateiErgebnis e;
  e.Ok = false;
  e.Fehler = "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: " + SystemFehlertext(ENOMEM) + ".";
  return e;
}

bool abbildungErlaubt = false;

// Zeilen eines ganz vorliegenden Inhalts, wie ZeilenGrenzen, aber 32 Bytes auf einmal: aus den
// Masken der CR und LF faellt das LF eines CR LF gleich heraus, ohne jedes Byte nachzulesen.
template <class Zeile>
void ZeilenImGanzen(const char* d, size_t n, Zeile&& zeile) {
  size_t anfang = 0, i = 0;
  bool crDavor = false;  // das Byte vor i ist ein CR
#if defined(__SSE2__)
  const __m128i kLf = _mm_set1_epi8('\n');
  const __m128i kCr = _mm_set1_epi8('\r');
  auto maske = [](__m128i a, __m128i b, __m128i z) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, z))) |
           static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, z))) << 16;
  };
  for (; i + 32 <= n; i += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 16));
    const uint32_t cr = maske(a, b, kCr);
    const uint32_t lf = maske(a, b, kLf);
    const uint32_t lfNachCr = lf & ((cr << 1) | (crDavor ? 1u : 0u));
    for (uint32_t alle = cr | lf; alle != 0; alle &= alle - 1) {
      const auto k = static_cast<unsigned>(__builtin_ctz(alle));
      if (!((lfNachCr >> k) & 1u)) zeile(anfang, i + k - anfang);
      anfang = i + k + 1;
    }
    crDavor = (cr >> 31) != 0;
  }
#endif
  for (; i < n; ++i) {
    const char c = d[i];
    if (c == '\n' || c == '\r') {
      if (!(c == '\n' && crDavor)) zeile(anfang, i - anfang);
      anfang = i + 1;
    }
    crDavor = c == '\r';
  }
  if (anfang < n) zeile(anfang, n - anfang);
}

// Traegt die Seiten eines grossen, frischen Blocks in einem Aufruf ein: jeder einzelne
// Seitenfehler kostet in virtuellen Maschinen ein Vielfaches. Ohne Unterstuetzung des Kerns
// bleibt es bei den Seitenfehlern.
void SeitenVorab(const void* anfang, size_t laenge) {
#ifdef MADV_POPULATE_WRITE
  constexpr uintptr_t kSeite = 4096;
  if (laenge < (256u << 10)) return;
  const auto a = (reinterpret_cast<uintptr_t>(anfang) + kSeite - 1) & ~(kSeite - 1);
  const auto e = (reinterpret_cast<uintptr_t>(anfang) + laenge) & ~(kSeite - 1);
  if (e > a) ::madvise(reinterpret_cast<void*>(a), e - a, MADV_POPULATE_WRITE);
#else
  (void)anfang;
  (void)laenge;
#endif
}
// Gibt die ganz im Bereich liegenden Seiten frei; ihr Inhalt ist danach null.
void SeitenZurueck(const void* anfang, size_t laenge) {
  constexpr uintptr_t kSeite = 4096;
  const auto a = (reinterpret_cast<uintptr_t>(anfang) + kSeite - 1) & ~(kSeite - 1);
  const auto e = (reinterpret_cast<uintptr_t>(anfang) + laenge) & ~(kSeite - 1);
  if (e > a) ::madvise(reinterpret_cast<void*>(a), e - a, MADV_DONTNEED);
}
}  // namespace

void DateiabbildungErlauben(bool erlaubt) { abbildungErlaubt = erlaubt; }

bool SpeicherFehlte(const DateiErgebnis& e) {
  static const std::string kOhneSpeicher = ": " + SystemFehlertext(ENOMEM) + ".";
  return !e.Ok && e.Fehler.ends_with(kOhneSpeicher);
}

DateiErgebnis DateiLesen(const std::string& pfad, std::string& inhalt) {
  int fd = -1;
  try {
    return DateiLesenUngeschuetzt(pfad, inhalt, fd);
  } catch (const std::bad_alloc&) {
    std::string().swap(inhalt);
    return SpeicherFehlt(pfad, fd);
  }
}

DateiErgebnis DateiGroesse(const std::string& pfad, std::uint64_t& groesse) {
  int fd = -1;
  size_t g = 0;
  DateiErgebnis e = Oeffnen(pfad, fd, g);
  Schliessen(fd);
  groesse = g;
  return e;
}

namespace {
// Seiten fuer die ersten n Eintraege eines reservierten Vektors vorab eintragen ...
template <class V>
void VektorVorab(const V& v, size_t n) {
  SeitenVorab(v.data(), std::min(n, v.capacity()) * sizeof(typename V::value_type));
}
// ... und die hinter seinem Ende zurueckgeben.
template <class V>
void VektorRestZurueck(const V& v) {
  SeitenZurueck(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(typename V::value_type));
}
}  // namespace

// Dasselbe fuer die Liste, in welcher Form sie gerade ist (Freunde der Zeilenliste).
void ListeVorab(Zeilenliste& zeilen, size_t n) {
  zeilen.kompakt_ ? VektorVorab(zeilen.enden_, n + 1) : VektorVorab(zeilen.zeilen_, n);
}
void ListeZurueck(Zeilenliste& zeilen) {
  zeilen.kompakt_ ? VektorRestZurueck(zeilen.enden_) : VektorRestZurueck(zeilen.zeilen_);
}

// Ohne Schutz vor Speichermangel; ZeilenLesen faengt ihn ab. Freund der Zeilenliste.
DateiErgebnis ZeilenlisteLesen(const std::string& pfad, Zeilenliste& zeilen, int& fd, bool abbilden) {
  zeilen.clear();
  size_t groesse = 0;
  if (DateiErgebnis e = Oeffnen(pfad, fd, groesse); !e) return e;
  // Oeffnen laesst nur gewoehnliche Dateien durch; nur sie werden abgebildet.
  if (abbilden && abbildungErlaubt && groesse > 0 && groesse < Zeilenliste::kGroessterPuffer) {
    // Alle Seiten auf einmal eintragen: ein Aufruf statt eines Seitenfehlers je 64 KB.
    void* p = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (p != MAP_FAILED) {
      Schliessen(fd);
      zeilen.abbildung_ = p;
      zeilen.abbildungLaenge_ = groesse;
      zeilen.basis_ = static_cast<const char*>(p);
      zeilen.groesse_ = groesse;
      zeilen.kapazitaet_ = 0;  // nicht beschreibbar: die erste Aenderung kopiert
      // Ein Durchgang ohne vorheriges Zaehlen: die Zeilenzahl aus den ersten 64 KB hochgerechnet,
      // mit etwas Zugabe; nicht beruehrter Platz kostet keine Seiten, Umkopieren schon.
      const size_t probe = std::min<size_t>(groesse, 64 << 10);
      const size_t geschaetzt = ZeilenZahl(std::string_view(zeilen.basis_, probe)) * (groesse / probe + 1);
      zeilen.KompaktBeginnen();
      zeilen.reserve(geschaetzt + geschaetzt / 8 + 16);
      // Nur den geschaetzten Teil vorab eintragen: die Zugabe kostet Speicher erst, wenn sie gebraucht wird.
      ListeVorab(zeilen, geschaetzt);
      auto zeile = [&](size_t anfang, size_t laenge) { zeilen.Eintragen(anfang, laenge); };
      ZeilenImGanzen(zeilen.basis_, groesse, zeile);
      // Vorab eingetragene, aber ungenutzte Seiten gleich zurueckgeben (Spitzenspeicher).
      ListeZurueck(zeilen);
      return {};
    }
  }
  // Gleich in den Puffer der Liste lesen und jedes Stueck zerlegen, solange es im Cache liegt.
  // Ein Byte mehr zeigt, ob die Datei inzwischen wuchs.
  if (groesse < Zeilenliste::kGroessterPuffer) {
    const size_t platz = groesse + 1;
    char* ziel = zeilen.Rohpuffer(platz);
    // Frischer Puffer: Seiten in einem Aufruf statt je einem Seitenfehler beim Lesen.
    SeitenVorab(ziel, platz);
    zeilen.KompaktBeginnen();
    auto zeile = [&](size_t anfang, size_t laenge) { zeilen.Eintragen(anfang, laenge); };
    Zeilenteiler<decltype(zeile)> teiler(ziel, zeile);
    constexpr size_t kStueck = 128 << 10;
    size_t gelesen = 0;
    while (gelesen < platz) {
      const ssize_t n = Lesen(fd, ziel + gelesen, std::min(kStueck, platz - gelesen));
      if (n < 0) {
        int fehler = errno;
        Schliessen(fd);
        zeilen.clear();
        return Fehlschlag("Das Lesen der Datei", pfad, fehler);
      }
      if (n == 0) break;
      const bool erstes = gelesen == 0;
      gelesen += static_cast<size_t>(n);
      teiler.Weiter(gelesen);
      // Nach dem ersten Stueck die Zeilenzahl hochrechnen: spart das Wachsen der Liste.
      if (erstes && gelesen < groesse)
        zeilen.reserve(zeilen.size() * (groesse / gelesen + 1) + 16);
    }
    if (gelesen <= groesse) {
      Schliessen(fd);
      teiler.Schluss();
      zeilen.groesse_ = gelesen;
      return {};
    }
  }
  Schliessen(fd);
  // Gewachsene oder riesige Datei: der allgemeine Weg.
  std::string inhalt;
  DateiErgebnis e = DateiLesenUngeschuetzt(pfad, inhalt, fd);
  zeilen.clear();
  if (!e) return e;
  if (inhalt.size() > Zeilenliste::kGroessterPuffer) {
    e.Ok = false;
    e.Fehler = "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: Die Datei ist zu groß.";
    return e;
  }
  std::memcpy(zeilen.Rohpuffer(inhalt.size()), inhalt.data(), inhalt.size());
  zeilen.RohpufferTeilen(inhalt.size());
  return e;
}

namespace {
DateiErgebnis ZeilenlisteGeschuetztLesen(const std::string& pfad, Zeilenliste& zeilen, bool abbilden) {
  int fd = -1;
  try {
    return ZeilenlisteLesen(pfad, zeilen, fd, abbilden);
  } catch (const std::bad_alloc&) {
    zeilen.clear();
    return SpeicherFehlt(pfad, fd);
  }
}
}  // namespace

DateiErgebnis ZeilenLesen(const std::string& pfad, Zeilenliste& zeilen) {
  return ZeilenlisteGeschuetztLesen(pfad, zeilen, true);
}

DateiErgebnis ZeilenKopiertLesen(const std::string& pfad, Zeilenliste& zeilen) {
  return ZeilenlisteGeschuetztLesen(pfad, zeilen, false);
}

namespace {

// Ende der letzten fertigen Zeile in d[0, n): hinter ihrem CR oder LF; 0, wenn keine fertig ist.
// Ein CR ganz am Ende zaehlt noch nicht: ein LF im naechsten Stueck gehoert zu ihm.
size_t LetztesZeilenende(const char* d, size_t n) {
  size_t i = n;
  if (i > 0 && d[i - 1] == '\r') --i;
  while (i > 0 && d[i - 1] != '\n' && d[i - 1] != '\r') --i;
  return i;
}

DateiErgebnis ZeilenStroemenUngeschuetzt(int fd, const std::string& pfad, const Zeilenverbraucher& verbraucher,
                                         std::uint64_t ab, size_t stueck, std::vector<char>& puffer) {
  puffer.resize(std::max<size_t>(stueck, 16));
  std::vector<std::string_view> zeilen;
  std::uint64_t basis = ab;  // Dateiposition von puffer[0]
  size_t gefuellt = 0;
  for (bool ende = false; !ende;) {
    if (gefuellt == puffer.size()) puffer.resize(puffer.size() * 2);  // Zeile laenger als der Puffer
    const size_t wunsch = std::min(stueck, puffer.size() - gefuellt);
    const ssize_t n = Lesen(fd, puffer.data() + gefuellt, wunsch, static_cast<std::int64_t>(basis + gefuellt));
    if (n < 0) return Fehlschlag("Das Lesen der Datei", pfad, errno);
    ende = static_cast<size_t>(n) < wunsch;  // Lesen fuellt bis zum Dateiende
    gefuellt += static_cast<size_t>(n);
    const size_t fertig = ende ? gefuellt : LetztesZeilenende(puffer.data(), gefuellt);
    if (fertig == 0) continue;
    zeilen.clear();
    const char* d = puffer.data();
    ZeilenImGanzen(d, fertig, [&](size_t anfang, size_t laenge) { zeilen.emplace_back(d + anfang, laenge); });
    if (!zeilen.empty() && !verbraucher(Zeilenblock{zeilen.data(), zeilen.size(), d, basis})) break;
    std::memmove(puffer.data(), puffer.data() + fertig, gefuellt - fertig);
    basis += fertig;
    gefuellt -= fertig;
  }
  return {};
}

}  // namespace

Zeilenleser::Zeilenleser(const std::string& pfad) : pfad_(pfad) {
  size_t groesse = 0;
  offen_ = Oeffnen(pfad_, fd_, groesse);
  groesse_ = groesse;
}

DateiErgebnis Zeilenleser::Bytes(std::uint64_t ab, std::size_t n, std::string& ziel) {
  if (!offen_) return offen_;
  ziel.resize(n);
  const ssize_t r = ::Lesen(fd_, ziel.data(), n, static_cast<std::int64_t>(ab));
  if (r < 0) {
    ziel.clear();
    return Fehlschlag("Das Lesen der Datei", pfad_, errno);
  }
  ziel.resize(static_cast<std::size_t>(r));
  return {};
}

Zeilenleser::~Zeilenleser() { Schliessen(fd_); }

DateiErgebnis Zeilenleser::Lesen(const Zeilenverbraucher& verbraucher, std::uint64_t ab, size_t stueck) {
  if (!offen_) return offen_;
  try {
    return ZeilenStroemenUngeschuetzt(fd_, pfad_, verbraucher, ab, stueck, puffer_);
  } catch (const std::bad_alloc&) {
    std::vector<char>().swap(puffer_);
    int kein = -1;
    return SpeicherFehlt(pfad_, kein);
  }
}

DateiErgebnis ZeilenStroemen(const std::string& pfad, const Zeilenverbraucher& verbraucher, std::uint64_t ab,
                             size_t stueck) {
  Zeilenleser leser(pfad);
  return leser.Lesen(verbraucher, ab, stueck);
}

namespace {

DateiErgebnis ZeilenVermessenUngeschuetzt(const std::string& pfad, size_t jede, size_t& zeilen,
                                          std::vector<std::uint64_t>& marken, size_t stueck, int& fd) {
  size_t groesse = 0;
  if (DateiErgebnis e = Oeffnen(pfad, fd, groesse); !e) return e;
  jede = std::max<size_t>(jede, 1);
  // Ein Zeilenende ist ein LF oder ein CR ohne folgendes LF; hinter jedem beginnt eine Zeile.
  // Die letzten Bytes eines Stuecks warten auf das naechste, weil ein CR sein Folgebyte braucht.
  constexpr size_t kRest = 64;
  std::vector<char> puffer(std::max<size_t>(stueck, 2 * kRest) + kRest);
  std::uint64_t basis = 0;  // Dateiposition von puffer[0]
  size_t gefuellt = 0;
  size_t enden = 0;
  bool leer = true;
  bool letztesIstEnde = false;
  marken.assign(1, 0);
  auto ende = [&](size_t k) {  // Zeilenende an puffer[k]
    if (++enden % jede == 0) marken.push_back(basis + k + 1);
  };
  for (bool schluss = false; !schluss;) {
    const size_t wunsch = puffer.size() - gefuellt;
    const ssize_t n = Lesen(fd, puffer.data() + gefuellt, wunsch);
    if (n < 0) {
      const int fehler = errno;
      Schliessen(fd);
      return Fehlschlag("Das Lesen der Datei", pfad, fehler);
    }
    schluss = static_cast<size_t>(n) < wunsch;
    gefuellt += static_cast<size_t>(n);
    leer = leer && gefuellt == 0;
    const char* d = puffer.data();
    // Bis fertig wird jedes Byte entschieden; dahinter liegt mindestens ein Byte (ausser am Schluss).
    const size_t fertig = schluss ? gefuellt : (gefuellt > kRest ? gefuellt - kRest : 0);
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i kLf = _mm_set1_epi8('\n');
    const __m128i kCr = _mm_set1_epi8('\r');
    for (; i + 16 <= fertig && i + 17 <= gefuellt; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 1));
      const auto lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, kLf)));
      const auto cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, kCr)));
      const auto lfDanach = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, kLf)));
      unsigned e = lf | (cr & ~lfDanach);
      if (e == 0) continue;
      // Nur wenn eine Marke in diesen Block faellt, jedes Ende einzeln; sonst nur zaehlen.
      // Ohne popcnt im Grundbefehlssatz ruft __builtin_popcount eine Bibliotheksfunktion.
      unsigned x = e - ((e >> 1) & 0x5555u);
      x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
      x = (x + (x >> 4)) & 0x0F0Fu;
      const auto anzahl = static_cast<size_t>((x + (x >> 8)) & 0x1Fu);
      if ((enden % jede) + anzahl < jede) {
        enden += anzahl;
        continue;
      }
      for (; e != 0; e &= e - 1) ende(i + static_cast<size_t>(__builtin_ctz(e)));
    }
#endif
    for (; i < fertig; ++i) {
      if (d[i] == '\n' || (d[i] == '\r' && (i + 1 < gefuellt ? d[i + 1] != '\n' : true))) ende(i);
    }
    if (gefuellt > 0 && schluss) letztesIstEnde = d[gefuellt - 1] == '\n' || d[gefuellt - 1] == '\r';
    std::memmove(puffer.data(), puffer.data() + i, gefuellt - i);
    basis += i;
    gefuellt -= i;
  }
  Schliessen(fd);
  // Eine leere letzte Zeile ist kein Eintrag; eine Marke dort zeigt auf keine Zeile.
  zeilen = leer ? 0 : enden + (letztesIstEnde ? 0 : 1);
  if (marken.size() > (zeilen + jede - 1) / jede) marken.resize((zeilen + jede - 1) / jede);
  return {};
}

}  // namespace

DateiErgebnis ZeilenVermessen(const std::string& pfad, size_t jede, size_t& zeilen, std::vector<std::uint64_t>& marken,
                              size_t stueck) {
  int fd = -1;
  zeilen = 0;
  try {
    DateiErgebnis e = ZeilenVermessenUngeschuetzt(pfad, jede, zeilen, marken, stueck, fd);
    if (!e) {
      zeilen = 0;
      marken.clear();
    }
    return e;
  } catch (const std::bad_alloc&) {
    zeilen = 0;
    marken.clear();
    return SpeicherFehlt(pfad, fd);
  }
}

std::uint64_t NaechsterZeilenanfang(const std::string& pfad, std::uint64_t ab) {
  int fd = -1;
  size_t groesse = 0;
  if (!Oeffnen(pfad, fd, groesse) || ab == 0) {
    Schliessen(fd);
    return 0;
  }
  // Ab dem Byte vor ab das erste Zeilenende suchen: ein LF, oder ein CR ohne folgendes LF.
  char puffer[1 << 14];
  std::uint64_t pos = ab - 1;
  while (pos < groesse) {
    const ssize_t n = ::pread(fd, puffer, sizeof puffer, static_cast<off_t>(pos));
    if (n <= 0) break;
    const auto m = static_cast<size_t>(n);
    for (size_t i = 0; i < m; ++i) {
      const bool ende = puffer[i] == '\n' || (puffer[i] == '\r' && (i + 1 < m ? puffer[i + 1] != '\n' : pos + m >= groesse));
      if (ende) {
        Schliessen(fd);
        return pos + i + 1;
      }
    }
    // Ein CR am Ende des Stuecks wird mit dem naechsten Stueck noch einmal angesehen.
    pos += puffer[m - 1] == '\r' && m > 1 ? m - 1 : m;
  }
  Schliessen(fd);
  return groesse;
}

std::vector<std::string> ZeilenTeilen(const std::string& inhalt) {
  std::vector<std::string> zeilen;
  ZeilenGrenzen(
      inhalt, [&](size_t anzahl) { zeilen.reserve(anzahl); },
      [&](size_t anfang, size_t laenge) { zeilen.emplace_back(inhalt.data() + anfang, laenge); });
  return zeilen;
}

size_t ZeilenZahl(std::string_view inhalt, bool* nurLf) {
  const char* d = inhalt.data();
  const size_t n = inhalt.size();
  if (nurLf) *nurLf = true;
  if (n == 0) return 0;
  size_t lf = 0, cr = 0, crlf = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sechzehn Bytes auf einmal; Zaehler aus einem Byte je Spalte, alle 255 Bloecke aufsummiert.
  // Das Byte hinter dem Block (fuer CR LF) muss im Text liegen.
  const __m128i kLf = _mm_set1_epi8('\n');
  const __m128i kCr = _mm_set1_epi8('\r');
  const __m128i null = _mm_setzero_si128();
  auto summe = [&](__m128i z) {
    const __m128i s = _mm_sad_epu8(z, null);
    return static_cast<size_t>(_mm_cvtsi128_si64(s)) + static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s)));
  };
  while (i + 17 <= n) {
    __m128i zLf = null, zCr = null, zCrLf = null;
    const size_t runden = std::min<size_t>(255, (n - 1 - i) / 16);
    for (size_t r = 0; r < runden; ++r, i += 16) {
      const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i + 1));
      const __m128i istCr = _mm_cmpeq_epi8(b0, kCr);
      zLf = _mm_sub_epi8(zLf, _mm_cmpeq_epi8(b0, kLf));
      zCr = _mm_sub_epi8(zCr, istCr);
      zCrLf = _mm_sub_epi8(zCrLf, _mm_and_si128(istCr, _mm_cmpeq_epi8(b1, kLf)));
    }
    lf += summe(zLf);
    cr += summe(zCr);
    crlf += summe(zCrLf);
  }
#endif
  for (; i < n; ++i) {
    lf += d[i] == '\n';
    cr += d[i] == '\r';
    crlf += d[i] == '\r' && i + 1 < n && d[i + 1] == '\n';
  }
  const char letztes = d[n - 1];
  if (nurLf) *nurLf = cr == crlf;
  const size_t enden = lf + cr - crlf;  // CR LF beendet eine Zeile, nicht zwei
  return enden + ((letztes == '\n' || letztes == '\r') ? 0 : 1);
}

DateiErgebnis ZeilenLesen(const std::string& pfad, std::vector<std::string>& zeilen) {
  std::string inhalt;
  DateiErgebnis e = DateiLesen(pfad, inhalt);
  zeilen.clear();
  if (!e) return e;
  try {
    zeilen = ZeilenTeilen(inhalt);
  } catch (const std::bad_alloc&) {
    std::vector<std::string>().swap(zeilen);
    int fd = -1;
    return SpeicherFehlt(pfad, fd);
  }
  return e;
}

namespace {

// Das Ziel eines Schreibens: eine symbolische Verknuepfung fuehrt zu ihrem Ziel (das ersetzt wird,
// die Verknuepfung bleibt); st beschreibt es, wenn vorhanden.
struct Schreibziel {
  std::string Pfad;
  bool Vorhanden = false;
  struct stat St{};
};

// Ordner eines Pfades, fuer relative Verknuepfungen.
std::string OrdnerVon(const std::string& pfad) {
  const size_t schnitt = pfad.rfind('/');
  if (schnitt == std::string::npos) return ".";
  return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

// false mit fehlernummer, wenn sich das Ziel nicht bestimmen laesst (Schleife von Verknuepfungen).
bool SchreibzielFinden(const std::string& pfad, Schreibziel& ziel, int& fehlernummer) {
  ziel = {};
  ziel.Pfad = pfad;
  if (::stat(pfad.c_str(), &ziel.St) == 0) {
    ziel.Vorhanden = true;
    struct stat l{};
    if (S_ISREG(ziel.St.st_mode) && ::lstat(pfad.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) {
      // Ersetzt wird die Datei, auf die die Verknuepfung zeigt, in ihrem eigenen Ordner.
      if (char* echt = ::realpath(pfad.c_str(), nullptr)) {
        ziel.Pfad = echt;
        std::free(echt);
      }
    }
    return true;
  }
  if (errno == ELOOP) {
    fehlernummer = ELOOP;
    return false;
  }
  // Eine Verknuepfung ins Leere: die Datei entsteht dort, wohin sie zeigt.
  for (int tiefe = 0; tiefe < 40; ++tiefe) {
    struct stat l{};
    if (::lstat(ziel.Pfad.c_str(), &l) != 0 || !S_ISLNK(l.st_mode)) return true;
    std::vector<char> puffer(static_cast<size_t>(l.st_size > 0 ? l.st_size : 255) + 1);
    const ssize_t n = ::readlink(ziel.Pfad.c_str(), puffer.data(), puffer.size());
    if (n <= 0 || static_cast<size_t>(n) >= puffer.size()) return true;
    const std::string verweis(puffer.data(), static_cast<size_t>(n));
    ziel.Pfad = verweis[0] == '/' ? verweis : PfadVerbinden(OrdnerVon(ziel.Pfad), verweis);
  }
  fehlernummer = ELOOP;
  return false;
}

// Schreibt in eine FIFO oder ein Geraet (etwa /dev/stdout, /dev/null): dort gibt es nichts zu
// ersetzen. Eine FIFO ohne Leser haelt das Programm nicht auf, sondern wird gemeldet; liest der
// Leser nicht zu Ende, gibt es eine Meldung statt des Programmendes durch SIGPIPE.
DateiErgebnis DirektSchreiben(const std::string& pfad, const std::string& inhalt) {
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENXIO) return Fehlschlag("Das Schreiben der Datei", pfad, errno);
    DateiErgebnis e;
    e.Ok = false;
    e.Fehler = "Das Schreiben der Datei \"" + pfad + "\" ist nicht möglich: Die FIFO hat keinen Leser.";
    return e;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  sigset_t pipe, vorher;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe, &vorher);
  bool ok = AllesSchreiben(fd, inhalt.data(), inhalt.size());
  int fehler = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  // Ein SIGPIPE dieses Schreibens verwerfen, bevor er wieder zugestellt wuerde.
  if (!ok && fehler == EPIPE && !sigismember(&vorher, SIGPIPE)) {
    const timespec sofort{};
    ::sigtimedwait(&pipe, nullptr, &sofort);
  }
  ::pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
  if (!ok) return Fehlschlag("Das Schreiben der Datei", pfad, fehler);
  return {};
}

}  // namespace

DateiErgebnis DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
  Schreibziel z;
  if (int fehler = 0; !SchreibzielFinden(pfad, z, fehler)) return Fehlschlag("Das Schreiben der Datei", pfad, fehler);
  if (z.Vorhanden && !S_ISREG(z.St.st_mode)) {
    // FIFOs und Geraete nehmen die Daten selbst; alles andere (Ordner, Socket, Blockgeraet) wird
    // nicht ersetzt.
    if (S_ISFIFO(z.St.st_mode) || S_ISCHR(z.St.st_mode)) return DirektSchreiben(pfad, inhalt);
    if (S_ISDIR(z.St.st_mode)) return Fehlschlag("Das Schreiben der Datei", pfad, EISDIR);
    DateiErgebnis e;
    e.Ok = false;
    e.Fehler = "Das Schreiben der Datei \"" + pfad + "\" ist nicht möglich: Keine gewöhnliche Datei.";
    return e;
  }
  // Eine Datei ohne Schreibrecht hat der Benutzer geschuetzt; das Umbenennen ersetzte sie trotzdem.
  if (z.Vorhanden && (z.St.st_mode & 0222) == 0) {
    DateiErgebnis e;
    e.Ok = false;
    e.Fehler = "Das Schreiben der Datei \"" + pfad + "\" ist nicht möglich: Die Datei ist schreibgeschützt.";
    return e;
  }
  // Zuerst eine Nachbardatei schreiben, dann umbenennen: nie eine halbe Datei.
  std::string vorlage = z.Pfad + ".tmp-XXXXXX";
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return Fehlschlag("Das Schreiben der Datei", pfad, errno);
  // mkstemp legt 0600 an; eine neue Datei bekommt die ueblichen Rechte, eine alte behaelt ihre.
  if (z.Vorhanden) {
    ::fchmod(fd, z.St.st_mode & 07777);
  } else {
    mode_t maske = ::umask(0);
    ::umask(maske);
    ::fchmod(fd, 0666 & ~maske);
  }
  bool ok = AllesSchreiben(fd, inhalt.data(), inhalt.size()) && ::fsync(fd) == 0;
  int fehler = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    fehler = errno;
  }
  if (ok && ::rename(name.data(), z.Pfad.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) {
    ::unlink(name.data());
    return Fehlschlag("Das Schreiben der Datei", pfad, fehler);
  }
  ResteEntfernen(z.Pfad);
  return {};
}

DateiErgebnis ZeilenSchreiben(const std::string& pfad, const std::vector<std::string>& zeilen) {
  size_t groesse = 0;
  for (const auto& z : zeilen) groesse += z.size() + 2;
  std::string inhalt;
  inhalt.reserve(groesse);
  for (const auto& z : zeilen) {
    inhalt += z;
    inhalt += "\r\n";
  }
  return DateiSchreiben(pfad, inhalt);
}

std::string PfadVerbinden(const std::string& ordner, const std::string& name) {
  if (!ordner.empty() && ordner.back() == '/') return ordner + name;
  return ordner + "/" + name;
}

bool DateiExistiert(const std::string& pfad) {
  struct stat st{};
  return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool OrdnerExistiert(const std::string& pfad) {
  struct stat st{};
  return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

DateiErgebnis DateiLoeschen(const std::string& pfad) {
  if (::unlink(pfad.c_str()) != 0) return Fehlschlag("Das Löschen der Datei", pfad, errno);
  return {};
}

DateiErgebnis DateiUmbenennen(const std::string& alt, const std::string& neu) {
  if (::rename(alt.c_str(), neu.c_str()) != 0) return Fehlschlag("Das Umbenennen der Datei", alt, errno);
  return {};
}

std::string MitErweiterung(const std::string& name, const std::string& erweiterung) {
  if (name.size() >= erweiterung.size() &&
      name.compare(name.size() - erweiterung.size(), erweiterung.size(), erweiterung) == 0)
    return name;
  return name + erweiterung;
}

std::string Dateinamenteil(std::string_view text) {
  std::string t;
  bool leer = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      leer = !t.empty();
      continue;
    }
    if (leer) t += ' ';
    leer = false;
    t += c < 32 || c == 127 || std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos ? '_' : ch;
  }
  constexpr size_t kHoechstens = 100;
  if (t.size() > kHoechstens) {
    size_t n = kHoechstens;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.resize(n);
  }
  while (!t.empty() && (t.back() == ' ' || t.back() == '.')) t.pop_back();
  while (!t.empty() && t.front() == '.') t.erase(0, 1);
  return t;
}

bool DateistandLesen(const std::string& pfad, Dateistand& stand) {
  struct stat st{};
  if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stand.Groesse = static_cast<std::uint64_t>(st.st_size);
  stand.Inode = static_cast<std::uint64_t>(st.st_ino);
  stand.Geraet = static_cast<std::uint64_t>(st.st_dev);
  stand.Geaendert = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  stand.Status = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return true;
}

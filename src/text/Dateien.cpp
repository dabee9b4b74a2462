#include "text/Dateien.h"

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Die Fehlertexte des Systems sind englisch; die haeufigen gibt es hier auf Deutsch.
std::string Fehlertext(int fehlernummer) {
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
    default: return std::strerror(fehlernummer);
  }
}

DateiErgebnis Fehlschlag(const std::string& was, const std::string& pfad, int fehlernummer) {
  DateiErgebnis e;
  e.Ok = false;
  e.Fehler = was + " \"" + pfad + "\" ist nicht möglich: " + Fehlertext(fehlernummer) + ".";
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

}  // namespace

DateiErgebnis DateiLesen(const std::string& pfad, std::string& inhalt) {
  inhalt.clear();
  int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fehlschlag("Das Lesen der Datei", pfad, errno);
  struct stat st{};
  if (::fstat(fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      ::close(fd);
      return Fehlschlag("Das Lesen der Datei", pfad, EISDIR);
    }
    if (st.st_size > 0) inhalt.reserve(static_cast<size_t>(st.st_size));
  }
  char puffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int fehler = errno;
      ::close(fd);
      inhalt.clear();
      return Fehlschlag("Das Lesen der Datei", pfad, fehler);
    }
    inhalt.append(puffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return {};
}

std::vector<std::string> ZeilenTeilen(const std::string& inhalt) {
  std::vector<std::string> zeilen;
  const char* p = inhalt.data();
  const char* const ende = p + inhalt.size();
  // Zeilen vorab zaehlen: billiger als das Wachsen des Vektors.
  bool nurLf = true;
  const size_t anzahl = ZeilenZahl(inhalt, &nurLf);
  zeilen.reserve(anzahl);
  if (nurLf) {
    // Jedes CR steht vor einem LF: die Zeilen enden an den LF, ein CR davor gehoert dazu.
    while (p < ende) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)));
      const char* z = lf ? lf : ende;
      zeilen.emplace_back(p, static_cast<size_t>((z > p && z[-1] == '\r' ? z - 1 : z) - p));
      if (!lf) break;
      p = lf + 1;
    }
    return zeilen;
  }
  // Die Stelle des naechsten LF wird gemerkt: sonst wuerde eine Datei nur mit CR
  // fuer jede Zeile bis zum Ende durchsucht.
  const char* lf = nullptr;
  bool lfGesucht = false;
  while (p < ende) {
    if (!lfGesucht || (lf && lf < p)) {
      lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)));
      lfGesucht = true;
    }
    const char* bis = lf ? lf : ende;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(bis - p)));
    const char* zeilenende = cr ? cr : bis;
    zeilen.emplace_back(p, static_cast<size_t>(zeilenende - p));
    p = zeilenende;
    if (p == ende) break;
    if (*p++ == '\r' && p < ende && *p == '\n') ++p;
  }
  return zeilen;
}

size_t ZeilenZahl(std::string_view inhalt, bool* nurLf) {
  const char* d = inhalt.data();
  const size_t n = inhalt.size();
  if (nurLf) *nurLf = true;
  if (n == 0) return 0;
  // Bloecke bis 240 Bytes mit Zaehlern aus einem Byte: so vektorisiert der Uebersetzer die
  // Schleife ganz (etwa zehnmal schneller als mit breiten Zaehlern).
  size_t lf = 0, cr = 0, crlf = 0;
  for (size_t i = 0; i + 1 < n;) {
    const size_t m = std::min<size_t>(n - 1 - i, 240);
    uint8_t a = 0, b = 0, c = 0;
    for (size_t j = 0; j < m; ++j) {
      const char x = d[i + j];
      const char y = d[i + j + 1];
      a += x == '\n';
      b += x == '\r';
      c += (x == '\r') & (y == '\n');
    }
    lf += a;
    cr += b;
    crlf += c;
    i += m;
  }
  const char letztes = d[n - 1];
  lf += letztes == '\n';
  cr += letztes == '\r';
  if (nurLf) *nurLf = cr == crlf;
  const size_t enden = lf + cr - crlf;  // CR LF beendet eine Zeile, nicht zwei
  return enden + ((letztes == '\n' || letztes == '\r') ? 0 : 1);
}

DateiErgebnis ZeilenLesen(const std::string& pfad, std::vector<std::string>& zeilen) {
  std::string inhalt;
  DateiErgebnis e = DateiLesen(pfad, inhalt);
  zeilen = e ? ZeilenTeilen(inhalt) : std::vector<std::string>{};
  return e;
}

DateiErgebnis DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
  // Zuerst eine Nachbardatei schreiben, dann umbenennen: nie eine halbe Datei.
  std::string vorlage = pfad + ".tmp-XXXXXX";
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return Fehlschlag("Das Schreiben der Datei", pfad, errno);
  // mkstemp legt 0600 an; eine neue Datei bekommt die ueblichen Rechte, eine alte behaelt ihre.
  struct stat alt{};
  if (::stat(pfad.c_str(), &alt) == 0) {
    ::fchmod(fd, alt.st_mode & 07777);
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
  if (ok && ::rename(name.data(), pfad.c_str()) != 0) {
    ok = false;
    fehler = errno;
  }
  if (!ok) {
    ::unlink(name.data());
    return Fehlschlag("Das Schreiben der Datei", pfad, fehler);
  }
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

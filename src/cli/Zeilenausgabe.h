// Ausgabe der Befehle: Zeilen mit CR LF in die Datei von -o (atomar) oder auf die Standardausgabe.
// Rueckgabe von ZeilenAusgeben ist der Exit-Status.
#pragma once

#include "text/Dateien.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

// Die Standardausgabe der Programme: gepuffert direkt auf Deskriptor 1, mit der Ursache des
// ersten Fehlers (stdio vergaesse sie bis zum Schluss). Danach wird nichts mehr geschrieben.
class Ausgabepuffer : public std::streambuf {
 public:
  Ausgabepuffer() { setp(puffer_, puffer_ + sizeof puffer_); }
  int Fehlernummer() const { return fehler_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Leeren()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return Leeren() ? 0 : -1; }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    // Grosse Bloecke ohne Umweg ueber den Puffer.
    if (n < static_cast<std::streamsize>(sizeof puffer_)) return std::streambuf::xsputn(s, n);
    return Leeren() && Schreiben(s, static_cast<std::size_t>(n)) ? n : 0;
  }

 private:
  bool Leeren() {
    const bool ok = Schreiben(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(puffer_, puffer_ + sizeof puffer_);
    return ok;
  }
  bool Schreiben(const char* d, std::size_t n) {
    while (n > 0 && fehler_ == 0) {
      const ssize_t w = ::write(1, d, n);
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        fehler_ = errno;
        break;
      }
      d += w;
      n -= static_cast<std::size_t>(w);
    }
    return fehler_ == 0;
  }
  char puffer_[1 << 16];
  int fehler_ = 0;
};

// Der Puffer der Programme; nie freigegeben, weil std::cout ihn bis zum Prozessende haelt.
inline Ausgabepuffer& Standardausgabe() {
  static Ausgabepuffer* puffer = new Ausgabepuffer;
  return *puffer;
}

// Schreibt einen Block auf die Standardausgabe.
inline void AusgabeSchreiben(const char* daten, std::size_t laenge) {
  std::cout.write(daten, static_cast<std::streamsize>(laenge));
}

// Schluss jedes Programms der Kommandozeile: Reste schreiben und pruefen, ob die Standardausgabe
// alles aufgenommen hat (volle Platte, /dev/full). Sonst Meldung mit der Ursache und Status 2
// statt status.
inline int AusgabeAbschliessen(int status) {
  std::cout.flush();
  const bool gescheitert = !std::cout.good() || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!gescheitert) return status;
  const int nummer = std::cout.rdbuf() == &Standardausgabe() ? Standardausgabe().Fehlernummer() : 0;
  std::cerr << "Fehler: Die Ausgabe konnte nicht vollständig geschrieben werden"
            << (nummer != 0 ? ": " + SystemFehlertext(nummer) : std::string()) << ".\n";
  return 2;
}

// Rahmen jedes Programms der Kommandozeile um seinen Befehl (Rueckgabe: Exit-Status):
// - Eine Dateigroessengrenze (ulimit -f) beendet den Prozess sonst still mit SIGXFSZ; ignoriert
//   scheitert das Schreiben mit EFBIG und wird wie jeder Schreibfehler gemeldet (Status 2).
// - Kein Speicher mehr (ulimit -v, volle Maschine) ist eine Meldung mit Status 1 statt eines
//   Abbruchs; geschrieben wird dann nichts, weil jede Datei erst am Schluss atomar entsteht.
template <class Befehl>
int BefehlRahmen(Befehl&& befehl) {
  std::signal(SIGXFSZ, SIG_IGN);
  std::cout.rdbuf(&Standardausgabe());
  try {
    return befehl();
  } catch (const std::bad_alloc&) {
    std::cerr << "Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen.\n";
    return 1;
  }
}

// Rueckgabe ist der Exit-Status: 0 oder 2 (Fehler auf der Fehlerausgabe; einen Fehler der
// Standardausgabe meldet AusgabeAbschliessen).
inline int ZeilenAusgeben(const std::vector<std::string>& zeilen, const std::string& ausgabe) {
  if (!ausgabe.empty()) {
    if (DateiErgebnis e = ZeilenSchreiben(ausgabe, zeilen); !e) {
      std::cerr << e.Fehler << "\n";
      return 2;
    }
    return 0;
  }
  // In Bloecken zu 256 KB statt eines Schreibaufrufs je 4 KB; ein Block fuer alles kostete bei
  // grossen Ergebnissen noch einmal so viel frischen Speicher.
  constexpr std::size_t kBlock = 256 << 10;
  std::string aus;
  aus.reserve(kBlock);
  for (const std::string& zeile : zeilen) {
    if (!aus.empty() && aus.size() + zeile.size() + 2 > kBlock) {
      AusgabeSchreiben(aus.data(), aus.size());
      aus.clear();
    }
    aus += zeile;
    aus += "\r\n";
  }
  AusgabeSchreiben(aus.data(), aus.size());
  return std::cout.flush().good() ? 0 : 2;
}

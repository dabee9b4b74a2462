// Die eine Zerlegung eines Dateiinhalts in Zeilen, fuer Stringlisten und Zeilenlisten.
// CR LF, LF und CR beenden eine Zeile; eine leere letzte Zeile ist kein Eintrag.
#pragma once

#include "text/Dateien.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Zerlegt Daten, die stueckweise ankommen (etwa waehrend des Lesens einer Datei, solange die
// Bytes noch im Cache liegen). Ruft zeile(anfang, laenge) fuer jede fertige Zeile.
template <class Zeile>
class Zeilenteiler {
 public:
  Zeilenteiler(const char* daten, Zeile& zeile) : d_(daten), zeile_(zeile) {}

  // Die Bytes bis bis (ausschliesslich) liegen jetzt in daten.
  void Weiter(size_t bis) {
    size_t i = pos_;
#if defined(__SSE2__)
    // Sechzehn Bytes auf einmal: bei kurzen Zeilen (Zahlenlisten) viel billiger als memchr je Zeile.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= bis; i += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d_ + i));
      auto maske = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr))));
      while (maske) {
        Zeilenende(i + static_cast<size_t>(__builtin_ctz(maske)));
        maske &= maske - 1;
      }
    }
#endif
    for (; i < bis; ++i)
      if (d_[i] == '\n' || d_[i] == '\r') Zeilenende(i);
    pos_ = bis;
  }

  // Alle Daten sind da: der Rest ohne Zeilenende ist die letzte Zeile.
  void Schluss() {
    if (anfang_ < pos_) zeile_(anfang_, pos_ - anfang_);
    anfang_ = pos_;
  }

 private:
  void Zeilenende(size_t k) {
    // Das LF eines CR LF beendet keine zweite Zeile.
    if (k == lfNachCr_ && d_[k] == '\n') {
      anfang_ = k + 1;
      return;
    }
    zeile_(anfang_, k - anfang_);
    anfang_ = k + 1;
    if (d_[k] == '\r') lfNachCr_ = k + 1;
  }

  const char* d_;
  Zeile& zeile_;
  size_t pos_ = 0;
  size_t anfang_ = 0;
  size_t lfNachCr_ = SIZE_MAX;
};

// Ganzer Inhalt auf einmal: vorab(anzahl) erhaelt die Zahl der Zeilen, dann folgen die Zeilen.
template <class Vorab, class Zeile>
void ZeilenGrenzen(std::string_view inhalt, Vorab&& vorab, Zeile&& zeile) {
  vorab(ZeilenZahl(inhalt));
  Zeilenteiler<Zeile> t(inhalt.data(), zeile);
  t.Weiter(inhalt.size());
  t.Schluss();
}

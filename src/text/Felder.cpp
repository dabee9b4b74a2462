#include "text/Felder.h"

#include <algorithm>
#include <climits>

namespace {

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// Liest die Ziffern ab i; i steht danach hinter ihnen. Zu grosse Zahlen bleiben bei INT_MAX
// stehen, statt ueberzulaufen.
int ZahlLesen(std::string_view text, std::size_t& i) {
  long long wert = 0;
  for (; i < text.size() && Ziffer(text[i]); ++i) wert = std::min<long long>(wert * 10 + (text[i] - '0'), INT_MAX);
  return static_cast<int>(wert);
}

}  // namespace

const std::string& FelderErgebnis::Feld(int index) const {
  static const std::string kLeer;
  return index >= 0 && static_cast<std::size_t>(index) < Felder.size() ? Felder[index] : kLeer;
}

FelderErgebnis FelderZerlegen(std::string_view trenner, std::string_view text, int ersterIndex,
                              int letzterIndex, bool leereUeberspringen) {
  FelderErgebnis e;
  const long long erster = std::max(ersterIndex, 1);
  // Mehr als erster + Textlaenge Felder kann es nicht geben; ein riesiger letzter Index
  // (etwa INT_MAX "bis zum Ende") darf keinen riesigen Vektor anlegen.
  const long long obergrenze = std::max<long long>(erster + static_cast<long long>(text.size()), 4096);
  const long long groesse = std::max(std::min<long long>(letzterIndex, obergrenze), 1LL) + 1;
  e.Felder.assign(static_cast<std::size_t>(groesse), std::string());

  if (trenner.empty()) {
    e.Felder[0].assign(1, '1');
    e.Felder[1] = std::string(text);
    e.Anzahl = 1;
    return e;
  }
  e.Felder[0].assign(1, '0');
  if (text.empty()) return e;
  if (erster > letzterIndex) {
    e.Rest = std::string(text);
    return e;
  }

  const auto speichern = [&](long long i, std::string_view feld) {
    e.Felder[static_cast<std::size_t>(i)] = std::string(feld);
    e.Anzahl = static_cast<int>(i);
    e.Felder[0] = std::to_string(i);
  };
  std::string_view rest = text;
  for (long long i = erster;;) {
    const std::size_t p = rest.find(trenner);
    if (p == std::string_view::npos) {
      if (!rest.empty()) speichern(i, rest);
      return e;
    }
    // Ein uebersprungenes leeres Feld zaehlt nicht: die Anzahl bleibt beim letzten
    // gespeicherten Feld, sonst ergaebe 'a;;' ein leeres zweites Feld.
    if (p > 0 || !leereUeberspringen) speichern(i++, rest.substr(0, p));
    rest.remove_prefix(p + trenner.size());
    if (i > letzterIndex) {
      e.Rest = std::string(rest);
      return e;
    }
  }
}

ZahlenBereich ZahlenBereichLesen(std::string_view text, int start) {
  ZahlenBereich z;
  const std::size_t n = text.size();
  const auto anfang = static_cast<std::size_t>(std::max(start, 1));
  if (anfang > n) return z;
  std::size_t i = anfang - 1;
  while (i < n && !Ziffer(text[i])) ++i;
  if (i == n) return z;

  z.Erste = ZahlLesen(text, i);
  z.Weiter = 0;
  if (i == n) return z;
  if (text[i] != '-') {
    z.Weiter = static_cast<int>(i) + 1;
    return z;
  }
  if (i + 1 == n) return z;
  if (!Ziffer(text[i + 1])) {
    // Kein Bereich: weiter beim "-", wie hinter einer einzelnen Zahl.
    z.Weiter = static_cast<int>(i) + 1;
    return z;
  }
  ++i;
  z.Zweite = ZahlLesen(text, i);
  z.Weiter = i == n ? 0 : static_cast<int>(i) + 1;
  return z;
}

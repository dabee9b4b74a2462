// Eine Datei Stueck fuer Stueck lesen und ihre Zeilen blockweise weiterreichen, ohne sie ganz im
// Speicher zu halten: dieselben Zeilen wie ZeilenLesen (CR LF, LF und CR beenden eine Zeile, eine
// leere letzte Zeile ist kein Eintrag), dieselben Fehler. Der Puffer bleibt im Cache, und frischer
// Speicher (in virtuellen Maschinen teure Seitenfehler) faellt nicht an.
#pragma once

#include "text/Dateien.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Zeilenblock {
  const std::string_view* Zeilen = nullptr;  // gelten nur waehrend des Aufrufs
  std::size_t Anzahl = 0;
  // Dateiposition (Byte) einer Zeile des Blocks, etwa fuer einen spaeteren Einstieg mit ab.
  const char* Anker = nullptr;
  std::uint64_t Basis = 0;
  std::uint64_t Position(std::string_view zeile) const {
    return Basis + static_cast<std::uint64_t>(zeile.data() - Anker);
  }
  // Zahl der Zeilen des Blocks, die vor dem Byte ende beginnen (ein Teil der Datei endet dort).
  std::size_t AnzahlVor(std::uint64_t ende) const {
    std::size_t n = Anzahl;
    while (n > 0 && Position(Zeilen[n - 1]) >= ende) --n;
    return n;
  }
};

// Liefert der Verbraucher false, endet das Lesen ohne Fehler.
using Zeilenverbraucher = std::function<bool(const Zeilenblock&)>;

// Liest Zeilen derselben Datei ab verschiedenen Zeilenanfaengen, ohne sie jedes Mal neu zu oeffnen.
class Zeilenleser {
 public:
  explicit Zeilenleser(const std::string& pfad);  // Fehler des Oeffnens meldet Lesen
  ~Zeilenleser();
  Zeilenleser(const Zeilenleser&) = delete;
  Zeilenleser& operator=(const Zeilenleser&) = delete;
  // Wie ZeilenStroemen.
  DateiErgebnis Lesen(const Zeilenverbraucher& verbraucher, std::uint64_t ab = 0, std::size_t stueck = 128 << 10);
  // Groesse beim Oeffnen (0, wenn es scheiterte).
  std::uint64_t Groesse() const { return groesse_; }
  // Die Bytes [ab, ab + n) nach ziel; am Dateiende weniger.
  DateiErgebnis Bytes(std::uint64_t ab, std::size_t n, std::string& ziel);

 private:
  std::string pfad_;
  int fd_ = -1;
  std::uint64_t groesse_ = 0;
  DateiErgebnis offen_;
  std::vector<char> puffer_;
};

// Liest ab dem Byte ab (ein Zeilenanfang, etwa aus Zeilenblock::Position). stueck: Groesse der
// Lesestuecke; eine laengere Zeile vergroessert den Puffer.
DateiErgebnis ZeilenStroemen(const std::string& pfad, const Zeilenverbraucher& verbraucher, std::uint64_t ab = 0,
                             std::size_t stueck = 128 << 10);

// Erster Zeilenanfang an oder hinter dem Byte ab, zum Teilen einer Datei auf zwei Faeden; die
// Dateigroesse, wenn keiner folgt, und 0, wenn die Datei nicht lesbar ist.
std::uint64_t NaechsterZeilenanfang(const std::string& pfad, std::uint64_t ab);

// Zaehlt die Zeilen wie ZeilenLesen, ohne sie zu zerlegen, und merkt sich die Position (Byte)
// jeder jede-ten Zeile: marken[k] ist der Anfang von Zeile k * jede.
DateiErgebnis ZeilenVermessen(const std::string& pfad, std::size_t jede, std::size_t& zeilen,
                              std::vector<std::uint64_t>& marken, std::size_t stueck = 128 << 10);

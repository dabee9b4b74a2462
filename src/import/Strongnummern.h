// Strong-Nummern eines Bibeltextes: "G25", "H157", "H1234a". Die Schreibweise der Dateien
// Grundtext.txt und Grundwoerter.txt eines Bibelverzeichnisses und ihre Ordnung.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// "G0025" -> "G25", "h07225" -> "H7225", "H1234a" -> "H1234a": Buchstabe gross, Zahl ohne
// fuehrende Nullen, ein Buchstabenanhang bleibt, wie er steht. Leer, wenn wert keine
// Strong-Nummer ist.
std::string StrongNummerNormalisieren(std::string_view wert);

// Ordnung der Nummern: G vor H, dann nach dem Zahlenwert, dann der Anhang bytweise. Beide
// Nummern normalisiert.
bool StrongNummerVor(std::string_view a, std::string_view b);
struct StrongOrdnung {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return StrongNummerVor(a, b); }
};

// Die verschiedenen Nummern einer ganzen Bibel, schnell gesammelt: jede Nummer ohne Anhang bis
// 99999 ist ein Bit, nur die uebrigen stehen in einer Menge.
class StrongNummernMenge {
 public:
  // nummer normalisiert.
  void Einfuegen(std::string_view nummer);
  // In der Ordnung von StrongNummerVor.
  std::vector<std::string> Geordnet() const;

 private:
  std::vector<bool> bits_ = std::vector<bool>(2 * kGrenze);
  std::set<std::string, StrongOrdnung> uebrige_;
  static constexpr int kGrenze = 100000;
};

// Schluessel der Strong-Woerterbuecher: fuenf Ziffern ohne Buchstaben ("H1234a" -> "01234");
// leer, wenn die Zahl mehr als fuenf Ziffern hat.
std::string StrongSchluessel(std::string_view nummer);

// Die Strong-Nummern eines lemma-Attributs ("strong:H0853 strong:H7225 lemma.TR:ho"),
// normalisiert, in ihrer Folge; f(nummer) je Nummer. Nur Werte mit "strong:" zaehlen.
template <class F>
void LemmaNummern(std::string_view lemma, F&& f) {
  constexpr std::string_view kVorsatz = "strong:";
  while (!lemma.empty()) {
    const std::size_t leer = lemma.find(' ');
    const std::string_view wert = lemma.substr(0, leer);
    lemma.remove_prefix(leer == std::string_view::npos ? lemma.size() : leer + 1);
    if (wert.substr(0, kVorsatz.size()) != kVorsatz) continue;
    if (std::string n = StrongNummerNormalisieren(wert.substr(kVorsatz.size())); !n.empty()) f(std::move(n));
  }
}

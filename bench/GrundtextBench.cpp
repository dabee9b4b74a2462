// Grundtext einer ganzen Bibel: Tabelle direkt fuer ein Ergebnis von 10.000 Versen (Ziel hoechstens
// 20 ms), ueber die Vergleichsbibel (30 ms), Wiedergaben einer Nummer (10 ms), Suche nach zwei
// Nummern ueber die ganze Bibel (5 ms).
// TESSARIL_GRUNDBIBEL=<Bibelverzeichnis mit Grundtext.txt> (etwa die vorbereitete King James
// Version) und TESSARIL_BIBEL=<Bibel ohne Nummern> (etwa die Menge-Bibel) messen an echten Bibeln;
// sonst an einer erzeugten, deren Woerter Nummern nach ihrem Platz im Vers tragen.
#include "analysis/Fundanalyse.h"
#include "app/Zustand.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "grundtext/Grundtext.h"
#include "grundtext/Grundtextanalyse.h"
#include "search/Suche.h"
#include "support/StilleDialoge.h"
#include "text/Wortgrenzen.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

struct Daten {
  Zustand Mit;    // Bibel mit Nummern
  Zustand Ohne;   // Bibel ohne Nummern (gemessen an Mit als Vergleichsbibel)
  Vergleichsbibel K;
  std::vector<std::string> Feld;  // Wortfeld der Direktmessung
  std::vector<std::string> Nummern;
};

std::string ErzeugteBibel() {
  const std::string pfad =
      (std::filesystem::temp_directory_path() / ("tessaril-bench-grundtext-" + std::to_string(::getpid()))).string();
  Bibeldateien d = TestbibelDateien(KanonBuecher(26));
  std::vector<std::string> zeilen;
  std::vector<std::uint32_t> grenzen;
  for (const std::string& t : d["VersListe_Text.txt"]) {
    std::string z;
    int w = 0;
    // Wort w traegt G(w + 1), jedes dritte dazu H(w + 100).
    WoerterDurchgehen(t, grenzen, [&](std::string_view, std::uint32_t, std::uint32_t) {
      z += (z.empty() ? "G" : " G") + std::to_string(w + 1) + (w % 3 == 0 ? "+H" + std::to_string(w + 100) : "");
      ++w;
    });
    zeilen.push_back(z);
  }
  d["Grundtext.txt"] = zeilen;
  TestbibelSchreiben(pfad, d);
  return pfad;
}

Daten& Bereit() {
  static Daten* daten = [] {
    auto* n = new Daten;
    const char* mit = std::getenv("TESSARIL_GRUNDBIBEL");
    const char* ohne = std::getenv("TESSARIL_BIBEL");
    const std::string erzeugt = mit && *mit ? std::string() : ErzeugteBibel();
    n->Mit.Bibelverzeichnis = mit && *mit ? mit : erzeugt;
    n->Ohne.Bibelverzeichnis = ohne && *ohne ? ohne : n->Mit.Bibelverzeichnis;
    StilleDialoge d;
    BibelLaden(n->Mit, d);
    BibelLaden(n->Ohne, d);
    std::string f;
    if (!GrundnummernBereitstellen(n->Mit.Bibel, n->Mit.Bibelverzeichnis, f) || !n->Mit.Bibel.Grundnummern ||
        !VergleichsbibelLaden(n->Mit.Bibelverzeichnis, n->K, f)) {
      std::fprintf(stderr, "Keine Bibel mit Grundtextnummern: %s\n", f.c_str());
      std::exit(1);
    }
    if (!erzeugt.empty()) std::filesystem::remove_all(erzeugt);
    n->Feld = mit && *mit ? std::vector<std::string>{"the", "and", "of", "LORD", "God", "love"}
                          : std::vector<std::string>{"Vers", "Kapitel", "Wort", "hier"};
    n->Nummern = mit && *mit ? std::vector<std::string>{"G26", "H157"} : std::vector<std::string>{"G2", "H103"};
    return n;
  }();
  return *daten;
}

// Jeder dritte Vers, 10.000 Verse.
std::vector<std::string> Ergebnis(const Bibeldaten& b) {
  std::vector<std::string> r;
  for (std::int32_t v = 0; v <= b.LetzterVersIndex && r.size() < 10000; v += 3) r.push_back(FundlistenEintrag(v));
  return r;
}

void Direkt10000(benchmark::State& state) {
  Daten& d = Bereit();
  const Bibeldaten& b = d.Mit.Bibel;
  const Fundanalyse a = FundeAnalysieren(b, Ergebnis(b), d.Feld, {});
  std::size_t zeilen = 0;
  for (auto _ : state) {
    const Grundtextergebnis e = GrundtextDirekt(b, *b.Grundnummern, a, 50);
    zeilen = e.Zeilen.size();
    benchmark::DoNotOptimize(e);
  }
  state.counters["Treffer"] = static_cast<double>(a.Woerter.size());
  state.counters["Zeilen"] = static_cast<double>(zeilen);
}

void Vergleich10000(benchmark::State& state) {
  Daten& d = Bereit();
  const Bibeldaten& b = d.Ohne.Bibel;
  std::vector<std::int32_t> funde;
  for (const std::string& e : Ergebnis(b)) funde.push_back(FundlistenNummer(e));
  for (auto _ : state) {
    const Grundtextergebnis e = GrundtextVergleichen(b, d.K, funde, 0, b.LetzterVersIndex, 3, 50);
    benchmark::DoNotOptimize(e);
  }
}

void WiedergabenDirektMessen(benchmark::State& state) {
  Daten& d = Bereit();
  const Bibeldaten& b = d.Mit.Bibel;
  const auto k = NummernKennungen(*b.Grundnummern, {d.Nummern[0]});
  for (auto _ : state) {
    const auto w = WiedergabenDirekt(b, *b.Grundnummern, k, 0, b.LetzterVersIndex);
    benchmark::DoNotOptimize(w);
  }
}

void WiedergabenVergleichMessen(benchmark::State& state) {
  Daten& d = Bereit();
  const Bibeldaten& b = d.Ohne.Bibel;
  const auto k = NummernKennungen(d.K.G, {d.Nummern[0]});
  // Wie im Fenster: der Bereich ist einmal gezaehlt, jede weitere Nummer kostet nur ihre Verse.
  Bereichswoerter bereich;
  bereich.Zaehlen(b, 0, b.LetzterVersIndex);
  for (auto _ : state) {
    const auto w = WiedergabenVergleich(b, d.K, k, 0, b.LetzterVersIndex, 3, 50, nullptr, &bereich);
    benchmark::DoNotOptimize(w);
  }
}

void NummernSuche(benchmark::State& state) {
  Daten& d = Bereit();
  const Bibeldaten& b = d.Mit.Bibel;
  Suchauftrag a;
  a.Modus.Nummern = true;
  a.Bis = b.LetzterVersIndex;
  std::size_t funde = 0;
  for (auto _ : state) {
    const Suchergebnis e = Suchen(b, d.Nummern, a, {});
    funde = e.Fundliste.size();
    benchmark::DoNotOptimize(e);
  }
  state.counters["Funde"] = static_cast<double>(funde);
}

}  // namespace

BENCHMARK(Direkt10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Vergleich10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WiedergabenDirektMessen)->Unit(benchmark::kMillisecond);
BENCHMARK(WiedergabenVergleichMessen)->Unit(benchmark::kMillisecond);
BENCHMARK(NummernSuche)->Unit(benchmark::kMillisecond);

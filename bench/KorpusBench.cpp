// Laden einer ganzen Bibel neben dem blossen Einlesen ihrer Dateien. TESSARIL_BIBEL=<Bibelverzeichnis>
// misst an einer echten Bibel, sonst an einer erzeugten gleicher Groesse (66 Buecher, ~31000 Verse).
// Ziel: BM_BibelLaden hoechstens dreimal BM_DateienLesen, kalt (warm:0, jede Seite neu vom System,
// wie beim Programmstart) wie warm (warm:1, der Heap behaelt seine Seiten; misst die reine Arbeit).
#include <benchmark/benchmark.h>
#include "Benchbibel.h"
#include "support/StilleDialoge.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "text/Dateien.h"

#include <cstdlib>
#include <malloc.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string& Verzeichnis() { return BenchBibelverzeichnis(KanonBuecher(26), "tessaril-bench"); }

std::vector<std::string> Dateien() {
  std::vector<std::string> d;
  for (const auto& e : std::filesystem::directory_iterator(Verzeichnis()))
    if (e.is_regular_file()) d.push_back(e.path().string());
  return d;
}

}  // namespace

// "warm": der Heap behaelt freigegebenen Speicher, jeder Durchgang nach dem ersten findet seine
// Seiten schon vor. Sonst (wie beim Programmstart) kostet jede neue Seite einen Seitenfehler.
void Speicher(const benchmark::State& state) {
  if (state.range(0) == 0) return;
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

static void BM_DateienLesen(benchmark::State& state) {
  Speicher(state);
  // Alle Dateien bleiben bis zum Ende des Durchgangs im Speicher, wie beim Laden.
  const auto dateien = Dateien();
  int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    std::vector<std::string> inhalte(dateien.size());
    for (size_t i = 0; i < dateien.size(); ++i) {
      DateiLesen(dateien[i], inhalte[i]);
      bytes += static_cast<int64_t>(inhalte[i].size());
    }
    benchmark::DoNotOptimize(inhalte);
    state.PauseTiming();  // das Freigeben gehoert nicht zum Lesen
    { auto weg = std::move(inhalte); }
    state.ResumeTiming();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

static void BM_ZeilenLesen(benchmark::State& state) {
  const auto dateien = Dateien();
  for (auto _ : state) {
    for (const auto& d : dateien) {
      std::vector<std::string> zeilen;
      ZeilenLesen(d, zeilen);
      benchmark::DoNotOptimize(zeilen);
    }
  }
}
BENCHMARK(BM_ZeilenLesen)->Unit(benchmark::kMillisecond);

static void BM_BibelLaden(benchmark::State& state) {
  Speicher(state);
  StilleDialoge d;
  int32_t verse = 0;
  for (auto _ : state) {
    Zustand z;
    z.Bibelverzeichnis = Verzeichnis();
    BibelLaden(z, d);
    verse = z.Bibel.LetzterVersIndex + 1;
    benchmark::DoNotOptimize(z.Bibel);
    state.PauseTiming();  // das Aufraeumen gehoert nicht zum Laden
    { Zustand weg = std::move(z); }
    state.ResumeTiming();
  }
  state.counters["Verse"] = verse;
}

static void BM_AnalyseAuftreten(benchmark::State& state) {
  StilleDialoge d;
  Zustand z;
  z.Bibelverzeichnis = Verzeichnis();
  BibelLaden(z, d);
  for (int v = 0; v <= z.Bibel.LetzterVersIndex; v += 7) {
    char t[16];
    std::snprintf(t, sizeof t, "%8.8d", v);
    z.Fundliste.push_back(t);
  }
  for (auto _ : state) {
    AnalyseAuftreten(z);
    benchmark::DoNotOptimize(z.Bibel.AnzBuchTreffer);
  }
}
BENCHMARK(BM_AnalyseAuftreten)->Unit(benchmark::kMillisecond);

// Erst kalt, dann warm: die Einstellung des Heaps fuer "warm" bleibt bis zum Programmende.
BENCHMARK(BM_DateienLesen)->ArgName("warm")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BibelLaden)->ArgName("warm")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateienLesen)->ArgName("warm")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BibelLaden)->ArgName("warm")->Arg(1)->Unit(benchmark::kMillisecond);

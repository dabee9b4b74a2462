// Laden einer ganzen Bibel neben dem blossen Einlesen ihrer Dateien. TESSARIL_BIBEL=<Bibelverzeichnis>
// misst an einer echten Bibel, sonst an einer erzeugten gleicher Groesse (66 Buecher, ~31000 Verse).
// Ziel: BM_BibelLaden hoechstens dreimal BM_DateienLesen.
#include <benchmark/benchmark.h>
#include "support/StilleDialoge.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "text/Dateien.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Erzeugte Bibel in einem temporaeren Ordner, der am Programmende verschwindet.
struct ErzeugteBibel {
  std::string Pfad;
  ErzeugteBibel() {
    Pfad = (std::filesystem::temp_directory_path() / ("tessaril-bench-" + std::to_string(::getpid()))).string();
    TestbibelSchreiben(Pfad, TestbibelDateien(KanonBuecher(26)));
  }
  ~ErzeugteBibel() {
    std::error_code f;
    std::filesystem::remove_all(Pfad, f);
  }
};

const std::string& Verzeichnis() {
  if (const char* p = std::getenv("TESSARIL_BIBEL"); p && *p) {
    static const std::string echt = p;
    return echt;
  }
  static const ErzeugteBibel erzeugt;
  return erzeugt.Pfad;
}

std::vector<std::string> Dateien() {
  std::vector<std::string> d;
  for (const auto& e : std::filesystem::directory_iterator(Verzeichnis()))
    if (e.is_regular_file()) d.push_back(e.path().string());
  return d;
}

}  // namespace

static void BM_DateienLesen(benchmark::State& state) {
  const auto dateien = Dateien();
  int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& d : dateien) {
      std::string inhalt;
      DateiLesen(d, inhalt);
      bytes += static_cast<int64_t>(inhalt.size());
      benchmark::DoNotOptimize(inhalt);
    }
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_DateienLesen)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_BibelLaden)->Unit(benchmark::kMillisecond);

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

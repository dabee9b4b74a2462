// Statistik einer ganzen Bibel: AnalyseAuftreten und die drei Tabellen (Bereiche, Buecher, Kapitel
// der Psalmen 1..75) fuer eine Fundliste von 10.000 Versen, Ziel hoechstens 10 ms; beide
// Diagramme (Bereiche 138 x 205, Buecherliste 136 x 1345), Ziel hoechstens 5 ms.
// TESSARIL_BIBEL=<Bibelverzeichnis> misst an einer echten Bibel, sonst an einer erzeugten.
#include "app/Zustand.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "search/Suche.h"
#include "stats/Diagramm.h"
#include "stats/Statistik.h"
#include "support/StilleDialoge.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Measures hit statistics for a whole Bible: first counting and tables, then the drawing of two
// diagrams. Both benchmarks share the Zustand that Daten() loads once and fills with hits.
// AnalyseAuftreten must run on it before the tables are built, because they receive the Bibel
// without the Fundliste. The file has its own main, so that the Qt application exists before the
// first benchmark and outlives the last.
Zustand& Daten() {
  static Zustand* z = [] {
    auto* neu = new Zustand;
    std::string pfad;
    if (const char* p = std::getenv("TESSARIL_BIBEL"); p && *p) {
      pfad = p;
    } else {
      // The process number keeps runs that go on at the same time out of each other's directory.
      pfad = (std::filesystem::temp_directory_path() / ("tessaril-bench-stat-" + std::to_string(::getpid()))).string();
      TestbibelSchreiben(pfad, TestbibelDateien(KanonBuecher(26)));
    }
    neu->Bibelverzeichnis = pfad;
    StilleDialoge d;
    BibelLaden(*neu, d);
    // The benchmarks work on the loaded data, so the generated files can go at once. The condition
    // keeps a directory named by TESSARIL_BIBEL from being deleted.
    if (!std::getenv("TESSARIL_BIBEL")) std::filesystem::remove_all(pfad);
    // Jeder dritte Vers, bis 10.000 Funde.
    for (int32_t v = 0; v <= neu->Bibel.LetzterVersIndex && neu->Fundliste.size() < 10000; v += 3)
      neu->Fundliste.push_back(FundlistenEintrag(v));
    return neu;
  }();
  return *z;
}

void TabellenZehntausend(benchmark::State& state) {
  Zustand& z = Daten();
  for (auto _ : state) {
    // Part of the measured time here, whereas BeideDiagramme counts once before its loop and times
    // the drawing alone.
    AnalyseAuftreten(z);
    Raster a = UeberblickRaster(z.Bibel, 2);
    Raster b = BuecherRaster(z.Bibel, 2);
    Raster c = KapitelRaster(z.Bibel, 19, 1, 75, 2, nullptr);
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(c);
  }
  state.counters["Funde"] = static_cast<double>(z.Fundliste.size());
  state.counters["Verse"] = static_cast<double>(z.Bibel.LetzterVersIndex + 1);
}

void BeideDiagramme(benchmark::State& state) {
  Zustand& z = Daten();
  AnalyseAuftreten(z);
  const Raster a = UeberblickRaster(z.Bibel, 2);
  const Raster b = BuecherRaster(z.Bibel, 2);
  const bool relativ = state.range(0) == 1;
  for (auto _ : state) {
    QImage bibel = StatistikDiagramm(a, 138, 205, relativ);
    // The height grows with the table, 20 pixels per row plus 5: 67 rows give 1345.
    QImage buecher = StatistikDiagramm(b, 136, static_cast<int>(b.size()) * 20 + 5, relativ);
    benchmark::DoNotOptimize(bibel);
    benchmark::DoNotOptimize(buecher);
  }
}

}  // namespace

BENCHMARK(TabellenZehntausend)->Unit(benchmark::kMillisecond);
BENCHMARK(BeideDiagramme)->Arg(1)->Arg(0)->ArgName("relativ")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // A platform chosen by the caller stays. The variable must be set before the application is
  // constructed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  // Removes the benchmark options it knows from argv; whatever remains is reported as unrecognized
  // and ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

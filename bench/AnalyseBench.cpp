// Fundanalyse einer ganzen Bibel mit einem Ergebnis von 10.000 Versen (jeder dritte Vers):
// Wortanteile (Ziel hoechstens 10 ms), 20.000 Konkordanzzeilen gebildet und sortiert (40 ms),
// der Streifen mit 8 Zeilen zu je 10.000 Versen, 1200 Pixel breit (20 ms), Kollokationen (60 ms).
// TESSARIL_BIBEL=<Bibelverzeichnis> misst an einer echten Bibel, sonst an einer erzeugten (dort
// tragen "Vers", "Kapitel", "Wort" und "hier" die Treffer).
#include "analysis/Fundanalyse.h"
#include "analysis/Verteilungsbild.h"
#include "app/Zustand.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "search/Suche.h"
#include "support/StilleDialoge.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Times the analysis routines on one shared Zustand that Daten() builds on first use. Each
// benchmark fetches it and prepares its verses and hits ahead of its loop, so loading and
// conversion stay out of the measured time. The loops only read the loaded Bible and the result
// list, which lets the benchmarks run in any order.
const std::vector<std::string> kFeld = {"Gott", "HERR", "Herr", "Israel", "Volk", "König", "Himmel",
                                        "Vers", "Kapitel", "Wort", "hier", "und", "der"};

Zustand& Daten() {
  static Zustand* z = [] {
    auto* neu = new Zustand;
    std::string pfad;
    if (const char* p = std::getenv("TESSARIL_BIBEL"); p && *p) {
      pfad = p;
    } else {
      // The process id keeps the directories of simultaneous runs apart.
      pfad = (std::filesystem::temp_directory_path() / ("tessaril-bench-analyse-" + std::to_string(::getpid()))).string();
      TestbibelSchreiben(pfad, TestbibelDateien(KanonBuecher(26)));
    }
    neu->Bibelverzeichnis = pfad;
    StilleDialoge d;
    BibelLaden(*neu, d);
    // The generated files can go once BibelLaden has read them; the loops work on the loaded data.
    // Testing the variable again keeps a real Bible's directory from being deleted.
    if (!std::getenv("TESSARIL_BIBEL")) std::filesystem::remove_all(pfad);
    // Takes verses 0, 3, 6 and so on; the 10,000th is verse 29,997. A shorter Bible gives fewer
    // entries.
    for (int32_t v = 0; v <= neu->Bibel.LetzterVersIndex && neu->Fundliste.size() < 10000; v += 3)
      neu->Fundliste.push_back(FundlistenEintrag(v));
    return neu;
  }();
  return *z;
}

void Wortanteile10000(benchmark::State& state) {
  Zustand& z = Daten();
  const Suchmodus modus{state.range(0) == 1, false};
  std::size_t treffer = 0;
  for (auto _ : state) {
    const Fundanalyse a = FundeAnalysieren(z.Bibel, z.Fundliste, kFeld, modus);
    const Wortanteile w = WortanteileBerechnen(a);
    // The analysis is local to one pass, so its hit count is carried out for the counter.
    treffer = a.Woerter.size();
    benchmark::DoNotOptimize(w);
  }
  state.counters["Treffer"] = static_cast<double>(treffer);
}

void Konkordanz20000(benchmark::State& state) {
  Zustand& z = Daten();
  Fundanalyse a = FundeAnalysieren(z.Bibel, z.Fundliste, kFeld, {});
  // Cut before timing starts. With fewer than 20,000 hits all are kept, and the counter "Zeilen"
  // shows the real number.
  if (a.Woerter.size() > 20000) a.Woerter.resize(20000);
  // The argument is cast unchecked, so the range 0 to 5 registered below has to match the values
  // of KonkordanzSortierung.
  const auto sortierung = static_cast<KonkordanzSortierung>(state.range(0));
  for (auto _ : state) {
    const std::vector<std::uint32_t> ordnung = KonkordanzOrdnen(z.Bibel, a, sortierung);
    const Analysetabelle t = KwicTabelle(z.Bibel, a, ordnung, 40);
    benchmark::DoNotOptimize(t);
  }
  state.counters["Zeilen"] = static_cast<double>(a.Woerter.size());
}

// Kollokationen des Ergebnisses gegen den Rest der ganzen Bibel (Ziel hoechstens 60 ms).
void Kollokationen10000(benchmark::State& state) {
  Zustand& z = Daten();
  std::vector<std::int32_t> verse;
  // Result entries are strings; they are turned back into verse numbers here so that the loop does
  // not pay for it.
  for (const std::string& f : z.Fundliste) verse.push_back(FundlistenNummer(f));
  std::size_t n = 0;
  for (auto _ : state) {
    const auto k = KollokationenBerechnen(z.Bibel, verse, {"Gott", "HERR"}, Suchmodus{}, 0, z.Bibel.LetzterVersIndex);
    n = k.size();
    benchmark::DoNotOptimize(k);
  }
  state.counters["Kollokationen"] = static_cast<double>(n);
}

void Streifen8Zeilen(benchmark::State& state) {
  Zustand& z = Daten();
  Verteilungsbild d;
  d.Von = 0;
  d.Bis = z.Bibel.LetzterVersIndex;
  d.Buecher = Buchgrenzen(z.Bibel, d.Von, d.Bis);
  d.Abschnitte = Abschnittsgrenzen(z.Bibel, d.Von, d.Bis);
  std::vector<std::int32_t> verse;
  for (const std::string& f : z.Fundliste) verse.push_back(FundlistenNummer(f));
  // All eight rows hold the same verses, so each costs the same drawing work.
  for (int i = 0; i < 8; ++i) d.Zeilen.push_back({"Zeile " + std::to_string(i + 1), verse});
  for (auto _ : state) {
    QImage bild = VerteilungBild(d, 1200);
    benchmark::DoNotOptimize(bild);
  }
}

}  // namespace

BENCHMARK(Wortanteile10000)->Arg(0)->Arg(1)->ArgName("fragmente")->Unit(benchmark::kMillisecond);
BENCHMARK(Konkordanz20000)->DenseRange(0, 5)->ArgName("sortierung")->Unit(benchmark::kMillisecond);
BENCHMARK(Streifen8Zeilen)->Unit(benchmark::kMillisecond);
BENCHMARK(Kollokationen10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Has to precede the QGuiApplication, which picks its platform when constructed. A value already
  // set wins.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

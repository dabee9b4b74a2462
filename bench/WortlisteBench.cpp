// Wortliste einer ganzen Bibel. TESSARIL_ORIGINALTEXT=<Pfad zu Originaltext.txt> misst am echten
// Text, sonst an einem erzeugten Text gleicher Groessenordnung.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "text/Dateien.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortliste.h"

namespace {
// The text is loaded or generated on the first call and then shared by all measurements. A path
// that is unset or cannot be read leads to the generated text.
const std::vector<std::string>& Bibel() {
  static const std::vector<std::string> zeilen = [] {
    std::vector<std::string> z;
    if (const char* p = std::getenv("TESSARIL_ORIGINALTEXT"); p && ZeilenLesen(p, z)) return z;
    const char* woerter[] = {"Gott", "sprach", "Licht", "und", "es", "ward", "über", "Wasser",
                             "Himmel", "Erde", "Ärger", "Straße", "der", "die", "das"};
    for (int v = 0; v < 31000; ++v) {
      std::string s = "Ps " + std::to_string(v / 30 + 1) + "," + std::to_string(v % 30 + 1);
      // Word and suffix follow from v and w alone, so each run gets the same text. Verse v = 1
      // starts with "Wasser1" (7 % 15 = 7, 1 % 1500 = 1), then "ward0" (20 % 15 = 5).
      for (int w = 0; w < 24; ++w) s += " " + std::string(woerter[(v * 7 + w * 13) % 15]) + std::to_string(w % 3 ? 0 : v % 1500);
      z.push_back(s + ".");
    }
    return z;
  }();
  return zeilen;
}
}  // namespace

static void BM_WortlisteGanzeBibel(benchmark::State& state) {
  const auto& b = Bibel();
  for (auto _ : state) benchmark::DoNotOptimize(WortlisteBerechnen(b, 0, static_cast<int>(b.size()) - 1));
}
BENCHMARK(BM_WortlisteGanzeBibel)->Unit(benchmark::kMillisecond);

// Dieselbe Bibel als Datei, ohne sie zu halten (tessaril-cli wortliste).
static void BM_WortlisteStroemen(benchmark::State& state) {
  // The constructor writes the file and the destructor removes it. The process number in the name
  // keeps two simultaneous runs apart.
  struct Datei {
    std::string Pfad = (std::filesystem::temp_directory_path() /
                        ("tessaril-bench-originaltext-" + std::to_string(::getpid()) + ".txt"))
                           .string();
    Datei() { ZeilenSchreiben(Pfad, Bibel()); }
    ~Datei() { std::filesystem::remove(Pfad); }
  };
  // Static, because the library may call the function several times to find its iteration count.
  // The file is written once, outside the timed loop, and removed at program end.
  static const Datei datei;
  for (auto _ : state) {
    WortlistenErgebnis e;
    std::size_t woerter = 0;
    WortlisteStroemen(datei.Pfad, 0, INT32_MAX, false, [&](std::string_view) { ++woerter; }, e);
    benchmark::DoNotOptimize(woerter);
  }
}
// Wall-clock time also includes waiting for the file, which CPU time would leave out.
BENCHMARK(BM_WortlisteStroemen)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_WoerterbuchSortieren(benchmark::State& state) {
  const auto liste = WortlisteBerechnen(Bibel(), 0, static_cast<int>(Bibel().size()) - 1).Wortliste;
  for (auto _ : state) {
    // Sorting works in place, so each round needs a fresh copy; otherwise later rounds would sort
    // an already sorted list. The copying is part of the measured time.
    auto kopie = liste;
    WoerterbuchSortieren(kopie);
    benchmark::DoNotOptimize(kopie);
  }
}
BENCHMARK(BM_WoerterbuchSortieren)->Unit(benchmark::kMillisecond);

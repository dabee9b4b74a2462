// Jeden Vers einer ganzen Bibel in Woerter zerlegen: WoerterZerlegen gegen den Wortscanner.
// Mit TESSARIL_KORPUS=<Ordner mit einer Textdatei je Buch> wird dieser Text gelesen, sonst ein
// erzeugter Text gleicher Groesse und Buchstabenmischung.
#include "text/Dateien.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

// Compares ways of finding words in verse text: splitting into a list, scanning word by word,
// counting, and looking for a single word. Verse() provides the text once, from the text files of
// a corpus directory or from a generator, and all four benchmarks run over that same list. They
// report the bytes processed, so their throughput can be compared directly.
std::vector<std::string> KorpusLesen(const char* ordner) {
  std::vector<std::filesystem::path> dateien;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
    if (e.is_regular_file() && e.path().extension() == ".txt") dateien.push_back(e.path());
  // The order of a directory iterator is unspecified; sorting makes the verse order the same in
  // every run.
  std::sort(dateien.begin(), dateien.end());
  std::vector<std::string> verse;
  for (const auto& d : dateien) {
    std::vector<std::string> zeilen;
    // A file that cannot be read is skipped, as are empty lines.
    if (ZeilenLesen(d.string(), zeilen))
      for (auto& z : zeilen)
        if (!z.empty()) verse.push_back(std::move(z));
  }
  return verse;
}

// Etwa 4,5 MB deutschaehnlicher Verse mit Umlauten, ß, Satzzeichen und Ziffern.
std::vector<std::string> VerseErzeugen() {
  static const char* const kWoerter[] = {
      "und", "die", "der", "Gott", "Herr", "sprach", "daß", "über", "Söhne", "Israels", "König",
      "Volk", "Jerusalem", "hörte", "Völker", "groß", "Füße", "Stämme", "Ägypten", "Öl", "Überrest",
      "nicht", "euch", "ihnen", "Erde", "Himmel", "würde", "Häuser", "Brüder", "Wüste", "ließ",
      "Mose", "Aaron", "seinem", "Vater", "Hände", "schön", "gehört", "Opfer", "Gesetz", "Tag"};
  static const char* const kZeichen[] = {" ", " ", " ", " ", " ", ", ", "; ", ": ", ". ",
                                         "! ", "? ", " »", "« ", " (", ") ", " - "};
  // The fixed seed makes the generated text the same in every run.
  std::mt19937 zufall(1234);
  std::vector<std::string> verse;
  std::size_t gesamt = 0;
  // The limit is checked before each new verse, so the total ends slightly above 4.5 million
  // bytes, by less than one verse.
  for (int nummer = 1; gesamt < 4'500'000; ++nummer) {
    // The number runs from 1 to 60 and starts at 2: nummer 1 gives 2, 59 gives 60, 60 gives 1.
    std::string vers = std::to_string(nummer % 60 + 1) + " ";
    const int woerter = 8 + static_cast<int>(zufall() % 30);
    for (int i = 0; i < woerter; ++i) {
      vers += kWoerter[zufall() % std::size(kWoerter)];
      // A separator follows the last word too, so a verse can end in ", ." or " (.", which gives
      // the splitting some awkward endings.
      vers += kZeichen[zufall() % std::size(kZeichen)];
    }
    vers += ".";
    // The size must be taken before the move below, which leaves vers in an unspecified state.
    gesamt += vers.size();
    verse.push_back(std::move(vers));
  }
  return verse;
}

const std::vector<std::string>& Verse() {
  static const std::vector<std::string> verse = [] {
    const char* korpus = std::getenv("TESSARIL_KORPUS");
    auto v = korpus ? KorpusLesen(korpus) : VerseErzeugen();
    // A corpus directory without usable lines falls back to the generated text, so the benchmarks
    // do not run over an empty list.
    return v.empty() ? VerseErzeugen() : v;
  }();
  return verse;
}

// Counts bytes and not characters: an umlaut in UTF-8 counts as two.
std::int64_t Bytes(const std::vector<std::string>& verse) {
  std::int64_t n = 0;
  for (const auto& v : verse) n += static_cast<std::int64_t>(v.size());
  return n;
}

void WoerterZerlegenBench(benchmark::State& state) {
  const auto& verse = Verse();
  for (auto _ : state)
    for (const auto& v : verse) benchmark::DoNotOptimize(WoerterZerlegen(v));
  // The total over all iterations, from which the library derives bytes per second. It is set
  // after the loop, when the iteration count is final.
  state.SetBytesProcessed(state.iterations() * Bytes(verse));
  state.counters["Verse"] = static_cast<double>(verse.size());
}

void WortscannerBench(benchmark::State& state) {
  const auto& verse = Verse();
  for (auto _ : state) {
    std::size_t summe = 0;
    for (const auto& v : verse) {
      Wortscanner scanner(v);
      // Adding the length and both flags uses the whole result, so the compiler cannot drop part
      // of the scanner's work. "Gott" with both flags set adds 4 + 1 + 1 = 6.
      for (WortFund w; scanner.Naechstes(w);) summe += w.Wort.size() + w.Satzanfang + w.Gross;
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetBytesProcessed(state.iterations() * Bytes(verse));
}

// Ganzwortsuche: ein Wort in jedem Vers.
void WortPositionBench(benchmark::State& state) {
  const auto& verse = Verse();
  for (auto _ : state) {
    int treffer = 0;
    // The comparison adds at most 1 per verse, so treffer counts verses with a hit and not
    // occurrences.
    for (const auto& v : verse) treffer += WortPosition("Gott", v) > 0;
    benchmark::DoNotOptimize(treffer);
  }
  state.SetBytesProcessed(state.iterations() * Bytes(verse));
}

}  // namespace

// Das Zaehlen beim Laden der Bibel (Woerter je Vers).
void WoerterZahlBench(benchmark::State& state) {
  const auto& verse = Verse();
  for (auto _ : state) {
    std::int64_t summe = 0;
    // The sum keeps the counts in use, so the calls cannot be optimized away.
    for (const auto& v : verse) summe += WoerterZahl(v);
    benchmark::DoNotOptimize(summe);
  }
  state.SetBytesProcessed(state.iterations() * Bytes(verse));
}

BENCHMARK(WoerterZerlegenBench)->Unit(benchmark::kMillisecond);
BENCHMARK(WoerterZahlBench)->Unit(benchmark::kMillisecond);
BENCHMARK(WortscannerBench)->Unit(benchmark::kMillisecond);
BENCHMARK(WortPositionBench)->Unit(benchmark::kMillisecond);

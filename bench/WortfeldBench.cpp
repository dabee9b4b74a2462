// Wortliste einer ganzen Bibel und "oder" ueber eine Wortliste von 35.000 Woertern.
// TESSARIL_BIBEL=<Bibelverzeichnis> oder TESSARIL_KORPUS=<Textordner, eine Datei je Buch> misst
// am echten Text, sonst an einem erzeugten Text gleicher Groesse.
#include "text/Dateien.h"
#include "support/Umgebungsbibel.h"
#include "wordfield/Sortierung.h"
#include "wordfield/Wortfeld.h"
#include "wordfield/Wortliste.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

// Etwa 31.000 Verse zu je 25 Woertern aus einem Wortschatz von 35.000 Woertern.
std::vector<std::string> TextErzeugen() {
  static const char* const kSilben[] = {"lieb", "heil", "ge", "be", "ver", "gott", "herr", "wort", "tag",
                                        "über", "söhn", "groß", "ung", "keit", "en", "er", "t", "st"};
  std::mt19937 zufall(7);
  std::vector<std::string> schatz;
  for (int i = 0; i < 35000; ++i) {
    std::string w;
    const int n = 1 + static_cast<int>(zufall() % 4);
    for (int k = 0; k < n; ++k) w += kSilben[zufall() % std::size(kSilben)];
    w += std::to_string(i % 97);
    if (zufall() % 3 == 0) w[0] = static_cast<char>(w[0] - 32 * (w[0] >= 'a' && w[0] <= 'z'));
    schatz.push_back(w);
  }
  std::vector<std::string> verse;
  for (int v = 0; v < 31000; ++v) {
    std::string s = "Ps " + std::to_string(v / 30 + 1) + "," + std::to_string(v % 30 + 1);
    for (int w = 0; w < 25; ++w) s += " " + schatz[zufall() % schatz.size()] + (w % 7 == 6 ? "." : "");
    verse.push_back(s + ".");
  }
  return verse;
}

const std::vector<std::string>& Bibel() {
  static const std::vector<std::string> text = [] {
    std::vector<std::string> t = VerseAusUmgebung();
    return t.empty() ? TextErzeugen() : t;
  }();
  return text;
}

// 35.000 Woerter in Woerterbuchordnung (die Wortliste der Bibel, aufgefuellt).
const std::vector<std::string>& Wortliste35000() {
  static const std::vector<std::string> liste = [] {
    std::vector<std::string> l =
        WortlisteBerechnen(Bibel(), 0, static_cast<int32_t>(Bibel().size()) - 1).Wortliste;
    for (int i = 0; l.size() < 35000; ++i) l.push_back("Zusatzwort" + std::to_string(i));
    l.resize(35000);
    WoerterbuchSortieren(l);
    return l;
  }();
  return liste;
}

}  // namespace

static void BM_WortlisteGanzeBibel(benchmark::State& state) {
  const auto& b = Bibel();
  for (auto _ : state) benchmark::DoNotOptimize(WortlisteBerechnen(b, 0, static_cast<int32_t>(b.size()) - 1));
  state.counters["Verse"] = static_cast<double>(b.size());
}
BENCHMARK(BM_WortlisteGanzeBibel)->Unit(benchmark::kMillisecond);

// "oder" in eine leere Teilwortfeldliste; Muster mit zwei Bruchstuecken und "?".
static void BM_OderUeber35000(benchmark::State& state, const char* muster) {
  const auto& wl = Wortliste35000();
  const Suchmuster m(muster, false);
  size_t treffer = 0;
  for (auto _ : state) {
    std::vector<std::string> twf;
    TeilwortfeldOder(wl, twf, m);
    treffer = twf.size();
    benchmark::DoNotOptimize(twf);
  }
  state.counters["Treffer"] = static_cast<double>(treffer);
}
BENCHMARK_CAPTURE(BM_OderUeber35000, lieb, "lieb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OderUeber35000, g_t, "g*t")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OderUeber35000, alles, "*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OderUeber35000, m_ssen, "m??ss*n")->Unit(benchmark::kMillisecond);

// "oder" in eine schon volle Teilwortfeldliste (alle Woerter): Mischen und Doppelte entfernen.
static void BM_OderInVolleListe(benchmark::State& state) {
  const auto& wl = Wortliste35000();
  const Suchmuster m("e", false);
  for (auto _ : state) {
    std::vector<std::string> twf = wl;
    TeilwortfeldOder(wl, twf, m);
    benchmark::DoNotOptimize(twf);
  }
}
BENCHMARK(BM_OderInVolleListe)->Unit(benchmark::kMillisecond);

// Vorbereiten der King James Version (SWORD-Modul engKJV2006eb, Paket sword-text-kjv) mit und
// ohne Strong-Nummern: Grundtext.txt und Grundwoerter.txt duerfen das Vorbereiten hoechstens um
// ein Drittel verlaengern (Verhaeltnis: BM_VorbereitenKjv/1 zu BM_VorbereitenKjv/0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "import/Vorbereiten.h"

static void BM_VorbereitenKjv(benchmark::State& state) {
  char vorlage[] = "/tmp/tessaril-bench-XXXXXX";
  if (!::mkdtemp(vorlage)) {
    state.SkipWithError("kein temporaerer Ordner");
    return;
  }
  const std::string ordner = vorlage;
  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  o.Quelle = "engKJV2006eb";
  o.Ziel = ordner + "/kjv";
  o.Ersetzen = true;
  o.Grundtext = state.range(0) != 0;
  for (auto _ : state) {
    std::vector<std::string> bericht;
    if (!BibeltextVorbereiten(o, bericht)) {
      state.SkipWithError("engKJV2006eb nicht installiert (sword-text-kjv)");
      break;
    }
  }
  std::error_code f;
  std::filesystem::remove_all(ordner, f);
}
BENCHMARK(BM_VorbereitenKjv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

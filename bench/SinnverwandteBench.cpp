// Sinnverwandte zu einem Wortfeld aus 50 Woertern: mit schon gelesenem Thesaurus (Ziel hoechstens
// 100 ms) und samt Lesen des Thesaurus (1 s; der deutsche MyThes-Thesaurus hat 28 MB). TESSARIL_BIBEL=<Bibelverzeichnis> misst an einer
// echten Bibel mit dem Thesaurus ihrer Sprache (Sprache.txt; installiert von mythes-de bzw.
// mythes-en-us), TESSARIL_THESAURUS=<Pfad> nimmt einen anderen. Sonst eine erzeugte Bibel mit
// einem erzeugten Thesaurus von 30.000 Gruppen.
#include "Benchbibel.h"
#include "corpus/Bibelsprache.h"
#include "text/Kodierung.h"
#include "text/Dateien.h"
#include "thesaurus/Thesaurus.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct Daten {
  ThesaurusSprache Sprache = ThesaurusSprache::Deutsch;
  std::string Pfad;  // des Thesaurus
  std::vector<std::string> Wortliste;
  Thesaurus Gelesen;
  std::vector<std::string> Feld;  // 50 Woerter der Wortliste, die im Thesaurus stehen
};

// Ein erzeugter Thesaurus: Gruppen aus Kunstwoertern, jede mit einem Wort der Bibel. Die Datei
// verschwindet am Programmende.
std::string ThesaurusErzeugen(const std::vector<std::string>& wortliste) {
  struct Datei {
    std::string Pfad =
        (std::filesystem::temp_directory_path() / ("tessaril-bench-thesaurus-" + std::to_string(::getpid()))).string();
    ~Datei() { DateiLoeschen(Pfad); }
  };
  static const Datei datei;
  const std::string& pfad = datei.Pfad;
  // Im Format MyThes: je Gruppe ein Stichwort mit einer Bedeutung, die es selbst nennt.
  std::string inhalt = "UTF-8\n";
  for (int g = 0; g < 30000; ++g) {
    inhalt += "wort" + std::to_string(g * 7 % 60000) + "|1\n-";
    for (int m = 0; m < 6; ++m) inhalt += "|Wort" + std::to_string((g * 7 + m * 13) % 60000);
    for (std::size_t i = 0; i < 2 && !wortliste.empty(); ++i)
      inhalt += "|" + wortliste[(static_cast<std::size_t>(g) + i) % wortliste.size()] + " (geh.)";
    inhalt += '\n';
  }
  DateiSchreiben(pfad, inhalt);
  return pfad;
}

Daten& Vorbereitet() {
  static Daten* d = [] {
    auto* neu = new Daten;
    const std::string bibel = BenchBibelverzeichnis(KanonBuecher(26), "tessaril-bench-sinnverwandte");
    ZeilenLesen(PfadVerbinden(bibel, "Wortliste.txt"), neu->Wortliste);
    if (!neu->Wortliste.empty()) neu->Wortliste.erase(neu->Wortliste.begin());
    ThesaurusSpracheLesen(BibelspracheLesen(bibel), neu->Sprache);
    if (const char* p = std::getenv("TESSARIL_THESAURUS"); p && *p) neu->Pfad = p;
    else if (std::getenv("TESSARIL_BIBEL")) neu->Pfad = ThesaurusVorgabepfad(neu->Sprache);
    else neu->Pfad = ThesaurusErzeugen(neu->Wortliste);
    if (!std::filesystem::exists(neu->Pfad)) neu->Pfad = ThesaurusErzeugen(neu->Wortliste);
    ThesaurusLesen(neu->Sprache, neu->Pfad, neu->Gelesen);
    // 50 Woerter ueber die ganze Wortliste verteilt, jedes mit einer Gruppe im Thesaurus. Die
    // erzeugte Bibel hat dafuer zu wenige Woerter: dort Kunstwoerter des erzeugten Thesaurus.
    std::vector<std::string> bekannt;
    for (const std::string& w : neu->Wortliste)
      if (neu->Gelesen.Nummer(KleinSchreiben(w)) >= 0) bekannt.push_back(w);
    if (bekannt.size() < 50) {
      bekannt.clear();
      for (int i = 0; i < 50; ++i) bekannt.push_back("Wort" + std::to_string(i * 1200));
    }
    for (std::size_t i = 0; i < 50; ++i) neu->Feld.push_back(bekannt[i * bekannt.size() / 50]);
    return neu;
  }();
  return *d;
}

void Zaehler(benchmark::State& state, const Daten& d, std::size_t vorschlaege) {
  state.counters["Vorschlaege"] = static_cast<double>(vorschlaege);
  state.counters["Feld"] = static_cast<double>(d.Feld.size());
  state.counters["Gruppen"] = static_cast<double>(d.Gelesen.Gruppenzahl());
  state.counters["Wortliste"] = static_cast<double>(d.Wortliste.size());
}

// Thesaurus schon gelesen (einmal je Programmlauf im Fenster).
void Vorschlaege50(benchmark::State& state) {
  const Daten& d = Vorbereitet();
  const Suchmodus modus{state.range(0) == 1, false};
  std::size_t n = 0;
  for (auto _ : state) {
    const std::vector<Sinnverwandter> v = SinnverwandteFinden(d.Gelesen, d.Wortliste, d.Feld, modus);
    n = v.size();
    benchmark::DoNotOptimize(v);
  }
  Zaehler(state, d, n);
}

// Erster Klick eines Laufs und jeder Aufruf der Kommandozeile: lesen, dann vorschlagen.
void Vorschlaege50MitLesen(benchmark::State& state) {
  const Daten& d = Vorbereitet();
  std::size_t n = 0;
  for (auto _ : state) {
    Thesaurus t;
    ThesaurusLesen(d.Sprache, d.Pfad, t);
    const std::vector<Sinnverwandter> v = SinnverwandteFinden(t, d.Wortliste, d.Feld, {});
    n = v.size();
    benchmark::DoNotOptimize(v);
  }
  Zaehler(state, d, n);
}

// Eine einzige Gruppe aus N verschiedenen Woertern (eine kaputte oder boesartige Thesauruszeile):
// die Pruefung auf Doppelte je Gruppe muss linear bleiben.
void GrosseGruppe(benchmark::State& state) {
  std::vector<std::string> mitglieder;
  for (std::int64_t i = 0; i < state.range(0); ++i) mitglieder.push_back("wort" + std::to_string(i));
  for (auto _ : state) {
    Thesaurus t;
    t.GruppeAufnehmen(mitglieder);
    benchmark::DoNotOptimize(t.Wortzahl());
  }
  state.counters["Mitglieder"] = static_cast<double>(mitglieder.size());
}

}  // namespace

BENCHMARK(Vorschlaege50)->Arg(0)->Arg(1)->ArgName("fragmente")->Unit(benchmark::kMillisecond);
BENCHMARK(Vorschlaege50MitLesen)->Unit(benchmark::kMillisecond);
BENCHMARK(GrosseGruppe)->Arg(200000)->Arg(600000)->Unit(benchmark::kMillisecond);

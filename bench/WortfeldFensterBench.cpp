// WortListBox mit 35.000 Woertern fuellen und "Nur Hauptwörter" an- und abschalten, im echten
// Hauptfenster (offscreen, mit Zeichnen). Eigenes main: eine QApplication fuer alle Messungen.
#include "app/Dialoge.h"
#include "support/StilleDialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "wordfield/Sortierung.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace {

// The fixed seeds, 11 and 5, give the same list on every run, so timings stay comparable. The
// index appended to each word keeps all words distinct, because the syllables hold no digits.
std::vector<std::string> Woerter(int n, bool gross) {
  std::mt19937 zufall(gross ? 11 : 5);
  static const char* const kSilben[] = {"lieb", "heil", "ge", "be", "ver", "gott", "herr", "wort",
                                        "über", "söhn", "groß", "ung", "keit", "en", "er", "t"};
  std::vector<std::string> l;
  for (int i = 0; i < n; ++i) {
    std::string w;
    for (int k = 0, m = 1 + static_cast<int>(zufall() % 4); k < m; ++k) w += kSilben[zufall() % 16];
    w += std::to_string(i);
    // The subtraction of 32 applies just to a first byte from a to z. A word beginning with "über"
    // keeps its first byte, so its two-byte character stays intact.
    if (gross || zufall() % 3 == 0) w[0] = static_cast<char>(w[0] - 32 * (w[0] >= 'a' && w[0] <= 'z'));
    l.push_back(std::move(w));
  }
  return l;
}

StilleDialoge dialoge;

// Builds the window on the first call and returns the same one afterwards, so both measurements
// share its state. The first call must come after main has created the QApplication.
TKonkordanz* Hauptfenster() {
  static TKonkordanz* k = [] {
    const std::string ordner = (std::filesystem::temp_directory_path() / "tessaril-bench-wortfeld").string();
    std::filesystem::create_directories(ordner);
    FensterErzeugen(dialoge, ordner);
    TKonkordanz* f = Fenster().Konkordanz;
    f->Erstaktivierung = false;  // kein Laden eines Bibelverzeichnisses
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return k;
}

}  // namespace

// Geladene (unsortierte) Liste: WortlisteAnzeigen sortiert und fuellt.
static void BM_WortListBoxFuellen(benchmark::State& state) {
  TKonkordanz* k = Hauptfenster();
  // The window is shared, so a tick left by another measurement has to be cleared before filling.
  k->NurHW->setChecked(false);
  k->Z().Bibel.Wortliste = Woerter(35000, false);
  k->WortlistenBerechnet = state.range(0) != 0;
  if (k->WortlistenBerechnet) WoerterbuchSortieren(k->Z().Bibel.Wortliste);
  for (auto _ : state) {
    k->WortlisteAnzeigen();
    // repaint() draws at once, whereas update() would merely queue the drawing outside the
    // measured loop.
    k->WortListBox->repaint();
  }
  state.counters["Eintraege"] = k->WortListBox->Anzahl();
}
BENCHMARK(BM_WortListBoxFuellen)->Arg(0)->Arg(1)->ArgName("berechnet")->Unit(benchmark::kMillisecond);

// Haken setzen (Hauptwoerter zeigen) und wieder nehmen (alle Woerter zeigen), je einzeln gemessen.
static void BM_NurHauptwoerterUmschalten(benchmark::State& state) {
  TKonkordanz* k = Hauptfenster();
  k->Z().Bibel.Wortliste = Woerter(35000, false);
  k->Z().Bibel.GrWortliste = Woerter(16000, true);
  k->WortlistenBerechnet = false;
  const bool an = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The opposite state is set with the clock stopped. QCheckBox emits no toggled signal when the
    // state does not change, so without this step the second round would measure nothing.
    k->NurHW->setChecked(!an);
    state.ResumeTiming();
    k->NurHW->setChecked(an);
    k->WortListBox->repaint();
  }
  state.counters["Eintraege"] = k->WortListBox->Anzahl();
}
BENCHMARK(BM_NurHauptwoerterUmschalten)->Arg(1)->Arg(0)->ArgName("an")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Must happen before the QApplication is constructed, because it chooses its platform plugin
  // then. A value set from outside wins.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The windows have to go while the QApplication still exists; it is destroyed when main returns.
  FensterFreigeben();
  return 0;
}

// Druckseiten auf einer ganzen Bibel: 1.000 gefundene Verse als Vers- und Historienseiten, die
// Statistikseiten, der Speicher eines vollen Rings von 30 Seiten und der Druck von 30 Seiten in
// eine PDF-Datei. Mit TESSARIL_BIBEL=<Bibelverzeichnis> wird diese Bibel gelesen, sonst eine
// erzeugte Testbibel mit 66 Buechern.
#include "app/Zustand.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "pages/Seitendruck.h"
#include "pages/Seitensatz.h"
#include "search/Historie.h"
#include "search/Suche.h"
#include "stats/Statistik.h"
#include "support/StilleDialoge.h"
#include "support/TempOrdner.h"

#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Measures how long laid-out pages take to build, paint and print, using one Bible and one hit
// list. Daten() loads both on the first call, together with the Qt application, and then hands out
// the same read-only data. The three page benchmarks pass a drawing lambda to Seitenlauf, which
// lays out into a fresh Seitensatz per iteration. RingSpeicher and Drucken30 instead keep adding
// verse pages until the Seitensatz reports Abbruch. Daten() has to come first in each benchmark,
// because the Qt application must exist before pages are drawn.
struct Testdaten {
  TempOrdner ordner;
  Zustand z;
  Raster ueberblick, buecher;
};

const Testdaten& Daten() {
  static const Testdaten* daten = [] {
    // The 0 keeps a platform that is already set. QGuiApplication reads the variable in its
    // constructor, so this must come before it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static and not locals of the lambda.
    static int argc = 1;
    static char name[] = "bench_seiten";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    auto* t = new Testdaten;
    if (const char* bibel = std::getenv("TESSARIL_BIBEL")) {
      t->z.Bibelverzeichnis = bibel;
    } else {
      t->z.Bibelverzeichnis = t->ordner / "Bibel";
      TestbibelSchreiben(t->z.Bibelverzeichnis, TestbibelDateien(KanonBuecher(25)));
    }
    StilleDialoge d;
    BibelLaden(t->z, d);
    // 1.000 Verse ueber die ganze Bibel verteilt, und ein Wortfeld von 300 Woertern in der Historie.
    const int32_t verse = t->z.Bibel.LetzterVersIndex + 1;
    // The integer step keeps the indexes in range: 31,102 verses give a step of 31 and a last
    // index of 999 * 31 = 30,969.
    for (int32_t i = 0; i < 1000; ++i) t->z.Fundliste.push_back(FundlistenEintrag(i * (verse / 1000)));
    std::vector<std::string> feld;
    for (int i = 0; i < 300; ++i) feld.push_back("Wort" + std::to_string(i));
    HistorieErweitern(t->z, "ODER", feld);
    // The two tables below receive only the Bibel and not the Fundliste, so the hits must be
    // counted into it first.
    AnalyseAuftreten(t->z);
    t->ueberblick = UeberblickRaster(t->z.Bibel, 2);
    t->buecher = BuecherRaster(t->z.Bibel, 2);
    return t;
  }();
  return *daten;
}

// Seiten eines Laufs je Iteration; mit bild auch jede Seite einmal als Bild (wie die Anzeige).
template <class Zeichnen>
void Seitenlauf(benchmark::State& state, Zeichnen zeichnen, bool bild) {
  const Testdaten& t = Daten();
  StilleDialoge d;
  int32_t seiten = 0;
  for (auto _ : state) {
    Seitensatz s(d);
    // RingSpeicher and Drucken30 leave MaxBilder at its default and run until Abbruch.
    s.MaxBilder = 1000;
    s.Zuruecksetzen();
    zeichnen(s, t);
    if (bild)
      for (const Seite& seite : s.Seiten) benchmark::DoNotOptimize(seite.Bild());
    // Overwritten per iteration: the input does not change, so the last count stands for the whole
    // run.
    seiten = s.Anzahl();
  }
  state.counters["Seiten"] = seiten;
  // The rate is pages times iterations divided by time, and kInvert turns it into time per page:
  // 50 pages in 100 ms make 500 pages per second, shown as 2 ms.
  state.counters["je_Seite"] =
      benchmark::Counter(static_cast<double>(seiten), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void Verseiten(benchmark::State& state) {
  Seitenlauf(state, [](Seitensatz& s, const Testdaten& t) { s.BibelstellenAnzeigen(t.z.Bibel, t.z.Fundliste); },
             state.range(0) != 0);
}
// Arg 0 measures the layout alone, Arg 1 adds painting the images.
BENCHMARK(Verseiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Historienseiten(benchmark::State& state) {
  Seitenlauf(state, [](Seitensatz& s, const Testdaten& t) { s.WortfeldHistorieAnzeigen(t.z.Historie, t.z.HistorieAnzahl); },
             state.range(0) != 0);
}
BENCHMARK(Historienseiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Statistikseiten(benchmark::State& state) {
  Seitenlauf(state, [](Seitensatz& s, const Testdaten& t) { s.StatistikAnzeigen(t.ueberblick, t.buecher); },
             state.range(0) != 0);
}
BENCHMARK(Statistikseiten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ein voller Ring: 30 Versseiten; gemessen wird der Speicher aller Seiten.
void RingSpeicher(benchmark::State& state) {
  const Testdaten& t = Daten();
  StilleDialoge d;
  size_t bytes = 0;
  int32_t seiten = 0;
  for (auto _ : state) {
    Seitensatz s(d);
    s.Zuruecksetzen();
    while (!s.Abbruch) s.BibelstellenAnzeigen(t.z.Bibel, t.z.Fundliste);
    // Reset per iteration, so that MB describes one ring and not the sum of all rings built.
    bytes = 0;
    for (const Seite& seite : s.Seiten) bytes += seite.Speicher();
    seiten = s.Anzahl();
  }
  state.counters["Seiten"] = seiten;
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(RingSpeicher)->Unit(benchmark::kMillisecond);

void Drucken30(benchmark::State& state) {
  const Testdaten& t = Daten();
  StilleDialoge d;
  Seitensatz s(d);
  // The pages are laid out once before the timed loop, so the benchmark measures the printing and
  // not the layout.
  s.Zuruecksetzen();
  while (!s.Abbruch) s.BibelstellenAnzeigen(t.z.Bibel, t.z.Fundliste);
  const std::string pdf = t.ordner / "seiten.pdf";
  std::vector<int32_t> alle;
  for (int32_t i = 0; i < s.Anzahl(); ++i) alle.push_back(i);
  for (auto _ : state) {
    // A new writer on the same path starts the PDF afresh, so opening and finishing the file count
    // towards the measured time.
    QPdfWriter w(QString::fromStdString(pdf));
    w.setResolution(600);
    benchmark::DoNotOptimize(SeitenDrucken(w, s.Seiten, alle));
  }
  state.counters["Seiten"] = static_cast<double>(alle.size());
}
BENCHMARK(Drucken30)->Unit(benchmark::kMillisecond);

}  // namespace

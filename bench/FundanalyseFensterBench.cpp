// Fenster Fundanalyse: von der Aktivierung mit geaendertem Ergebnis (10.000 Verse, jeder dritte;
// jeder Durchgang wechselt zwischen zwei solchen Ergebnissen) bis zum ersten Zeichnen des
// gefuellten Fensters, offscreen, je sichtbarem Reiter (Ziel hoechstens 100 ms). Das Fenster baut
// Woerter, Konkordanz und Verteilung neu auf, die Kollokationen nur bei ihrem Reiter (3);
// gezeichnet wird der sichtbare.
// TESSARIL_BIBEL=<Bibelverzeichnis> misst an einer echten Bibel, sonst an einer erzeugten.
#include "Benchbibel.h"
#include "analysis/Fundanalysefenster.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "search/Suche.h"
#include "support/StilleDialoge.h"
#include "text/Dateien.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

const std::vector<std::string> kFeld = {"Gott", "HERR", "Herr", "Israel", "Volk", "König", "Himmel",
                                        "Vers", "Kapitel", "Wort", "hier", "und", "der"};

StilleDialoge dialoge;

// Hauptfenster mit geladener Bibel und Wortfeld; die Fundanalyse gezeigt, 1200 x 800.
TFundanalyse* Fundfenster() {
  static TFundanalyse* f = [] {
    const std::string bibel = BenchBibelverzeichnis(KanonBuecher(26), "tessaril-bench-fundfenster");
    const std::string ordner =
        (std::filesystem::temp_directory_path() / ("tessaril-bench-fundfenster-ini-" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(ordner);
    DateiSchreiben(ordner + "/Tessaril.ini", "[Verzeichnisse]\r\nBibel-Verzeichnis=" + bibel + "\r\n");
    FensterErzeugen(dialoge, ordner);
    TKonkordanz* k = Fenster().Konkordanz;
    k->FormActivate();  // erste Aktivierung: laedt die Bibel
    k->WortfeldSetzen(kFeld);
    TFundanalyse* fenster = Fenster().Fundanalyse;
    fenster->resize(1200, 800);
    fenster->show();
    QApplication::processEvents();
    std::filesystem::remove_all(ordner);
    return fenster;
  }();
  return f;
}

// Jeder dritte Vers ab erster, hoechstens 10.000.
std::vector<std::string> Ergebnis(std::int32_t erster) {
  const Zustand& z = Fenster().Konkordanz->Z();
  std::vector<std::string> f;
  for (std::int32_t v = erster; v <= z.Bibel.LetzterVersIndex && f.size() < 10000; v += 3)
    f.push_back(FundlistenEintrag(v));
  return f;
}

void ErstesZeichnen(benchmark::State& state) {
  TFundanalyse* f = Fundfenster();
  Zustand& z = Fenster().Konkordanz->Z();
  const std::vector<std::string> ergebnisse[2] = {Ergebnis(0), Ergebnis(1)};
  f->Reiter->setCurrentIndex(static_cast<int>(state.range(0)));
  QApplication::processEvents();
  // Ueber alle Laeufe weiterzaehlen: so ist das Ergebnis auch im ersten Durchgang ein anderes.
  static int wechsel = 0;
  int n = 0;
  const int aufbauten = f->Aufbauten();
  for (auto _ : state) {
    state.PauseTiming();
    z.Fundliste = ergebnisse[wechsel++ % 2];
    ++n;
    z.ErgebnisGeaendert = true;
    state.ResumeTiming();
    QEvent aktivierung(QEvent::WindowActivate);
    QApplication::sendEvent(f, &aktivierung);
    f->repaint();
  }
  if (f->Aufbauten() - aufbauten != n) state.SkipWithError("Das Fenster wurde nicht bei jeder Aktivierung neu aufgebaut.");
  state.counters["Treffer"] = static_cast<double>(f->Analyse().Woerter.size());
}

}  // namespace

BENCHMARK(ErstesZeichnen)->DenseRange(0, 3)->ArgName("reiter")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FensterFreigeben();
  return 0;
}

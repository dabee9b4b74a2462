// Kapitelfenster auf einer ganzen Bibel (TESSARIL_BIBEL=<Bibelverzeichnis>, sonst eine erzeugte mit
// 66 Buechern und einem Psalm 119 aus 176 Versen).
// Ziele: BM_Psalm119Neuaufbau (176 Verse, 50 Kommentare, 20 Ueberschriften) hoechstens 5 ms;
// BM_FundOeffnen (Auswahl in der Ergebnisliste bis zum gezeichneten Kapitelfenster) hoechstens 50 ms.
#include "Benchbibel.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/Zustand.h"
#include "chapter/Bibelkapitel.h"
#include "chapter/Hervorhebung.h"
#include "chapter/Kapiteltext.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/StilleDialoge.h"
#include "text/Dateien.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

StilleDialoge dialoge;

// Psalm 119 mit seinen 176 Versen.
std::vector<TestBuch> KapitelBuecher() {
  std::vector<TestBuch> buecher = KanonBuecher(26);
  buecher[18].Verse[118] = 176;
  return buecher;
}

const std::string& Verzeichnis() { return BenchBibelverzeichnis(KapitelBuecher(), "tessaril-bench-kapitel"); }

const Zustand& Geladen() {
  static const Zustand z = [] {
    Zustand z;
    z.Bibelverzeichnis = Verzeichnis();
    BibelLaden(z, dialoge);
    return z;
  }();
  return z;
}

// Erster Vers von Psalm 119 (Buch 19).
int32_t Psalm119(const Bibeldaten& b) { return b.KapAnfang[18][118] - 1; }

}  // namespace

static void BM_Psalm119Neuaufbau(benchmark::State& state) {
  const Bibeldaten& b = Geladen().Bibel;
  const int32_t erster = Psalm119(b);
  const int32_t verse = b.AnzVerse[18][118];
  Kapitelansicht a;
  for (int i = 0; i < 50; ++i)
    a.Anm.KommentarAnhaengen(b, 19, erster + (i * 7) % verse,
                             {"Ein Kommentar zu diesem Vers,", "der über zwei Zeilen geht.@", "Und ein zweiter Absatz."});
  for (int i = 0; i < 20; ++i) a.Anm.UeberschriftAnhaengen(b, 19, erster + (i * 8) % verse, "Überschrift");
  a.BibKapMemoErz(b, erster + 10, false);
  for (auto _ : state) {
    a.BibKapMemoErz(b, erster + 10, false);
    benchmark::DoNotOptimize(a.Text.Memo.data());
  }
  state.counters["Verse"] = verse;
  state.counters["Absaetze"] = static_cast<double>(a.Text.Zeilen.size());
}
BENCHMARK(BM_Psalm119Neuaufbau)->Unit(benchmark::kMillisecond);

// Hervorhebung im laengsten Absatz (Psalm 119 als Fliesstext) mit einem Wortfeld aus n Woertern
// der Wortliste, als ganze Woerter (Arg 0) oder als Wortteile (Arg 1).
static void BM_Hervorhebung(benchmark::State& state) {
  const Bibeldaten& b = Geladen().Bibel;
  Kapitelansicht a;
  a.BibKapMemoErz(b, Psalm119(b), false);
  const std::string& absatz = a.Text.Zeilen[2];
  std::vector<std::string> feld;
  for (size_t i = 0; i < b.Wortliste.size() && feld.size() < static_cast<size_t>(state.range(1)); i += 7)
    feld.push_back(b.Wortliste[i]);
  const Wortfeldmarker m(feld, Suchmodus{state.range(0) != 0, false});
  size_t stellen = 0;
  for (auto _ : state) stellen = m.Stellen(absatz).size();
  state.counters["Bytes"] = static_cast<double>(absatz.size());
  state.counters["Stellen"] = static_cast<double>(stellen);
}
BENCHMARK(BM_Hervorhebung)->ArgsProduct({{0, 1}, {100, 1000}})->ArgNames({"teile", "woerter"})->Unit(benchmark::kMillisecond);

// Im echten Hauptfenster: ein Fund nach dem anderen in der Ergebnisliste, jedes Mal bis das
// Kapitelfenster gezeichnet ist. Die Funde liegen in verschiedenen Kapiteln.
static void BM_FundOeffnen(benchmark::State& state) {
  const std::string ordner = (std::filesystem::temp_directory_path() / "tessaril-bench-kapitelfenster").string();
  std::filesystem::create_directories(ordner);
  ZeilenSchreiben(ordner + "/Tessaril.ini", {"[Verzeichnisse]", "Bibel-Verzeichnis=" + Verzeichnis(), "[Dimension]",
                                             "Bibeltext.Height=930", "Bibeltext.Width=1260"});
  FensterErzeugen(dialoge, ordner);
  TKonkordanz* k = Fenster().Konkordanz;
  k->show();
  k->FormActivate();
  k->WortfeldSetzen({"Gott", "Wort"});
  k->NeuBibelstellenSuchClick();
  const int n = k->SuchErgeb->Anzahl();
  if (n < 2) {
    state.SkipWithError("keine Funde");
    return;
  }
  TBibeltext* t = Fenster().Bibeltext;
  int i = 0;
  for (auto _ : state) {
    // Jeder zweihundertste Eintrag: meist ein anderes Kapitel als der vorige.
    i = (i + 200) % n;
    k->SuchErgeb->SetzeItemIndex(i);
    t->repaint();
  }
  state.counters["Zeilen"] = static_cast<double>(t->Zeilen.size());
  FensterFreigeben();
}
BENCHMARK(BM_FundOeffnen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

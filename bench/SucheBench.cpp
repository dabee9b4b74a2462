// Stellensuche auf einer ganzen Bibel mit einem Wortfeld von 200 Woertern: ODER mit ganzen Woertern
// und mit Fragmenten, UND ueber 10.000 Funde, dazu Ergebnisliste und Export.
// Mit TESSARIL_BIBEL=<Bibelverzeichnis> wird diese Bibel gelesen, sonst ein erzeugter Text
// gleicher Groesse.
#include "app/Zustand.h"
#include "support/StilleDialoge.h"
#include "search/Ergebnisliste.h"
#include "search/Export.h"
#include "app/Dialoge.h"
#include "corpus/Laden.h"
#include "search/Suche.h"
#include "search/Wortindex.h"
#include "text/Dateien.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Measures the verse search with a large word field, along with the word index, the result list
// and the HTML export. Daten() supplies the Bible and the word field, either read from disk or
// generated, and keeps them unchanged for all benchmarks. MitIndex() adds a second copy of that
// Bible that carries a word index, so that Und can compare both ways on the same text. The OR runs
// start from an empty hit list, while the AND runs narrow down the one from ZehntausendFunde().
struct Testdaten {
  Zustand z;
  std::vector<std::string> wortfeld;
};

// Fills the Bibel by hand instead of through BibelLaden. The lists run in parallel: each gets one
// entry per verse, so index v means the same verse in all of them. It only appends and therefore
// needs an empty Testdaten.
void Erzeugen(Testdaten& t) {
  static const char* const kWoerter[] = {
      "und", "die", "der", "Gott", "Herr", "sprach", "daß", "über", "Söhne", "Israels", "König",
      "Volk", "Jerusalem", "hörte", "Völker", "groß", "Füße", "Stämme", "Ägypten", "Öl", "Überrest",
      "nicht", "euch", "ihnen", "Erde", "Himmel", "würde", "Häuser", "Brüder", "Wüste", "ließ",
      "Mose", "Aaron", "seinem", "Vater", "Hände", "schön", "gehört", "Opfer", "Gesetz", "Tag"};
  // The fixed seed yields the same text in every run, which keeps results comparable.
  std::mt19937 zufall(1234);
  Bibeldaten& b = t.z.Bibel;
  for (int v = 0; v < 31000; ++v) {
    std::string text;
    // 8 to 37 words per verse.
    for (int i = 0, n = 8 + static_cast<int>(zufall() % 30); i < n; ++i) {
      // No separator before the first word; after that about one in five is a comma.
      if (i) text += zufall() % 5 ? " " : ", ";
      text += kWoerter[zufall() % std::size(kWoerter)];
      if (zufall() % 50 == 0) text += std::to_string(zufall() % 1000);  // seltene Woerter
    }
    text += ".";
    // 30 verses make a chapter: v = 61 becomes chapter 3, verse 2.
    b.Originaltext.push_back("1Mo " + std::to_string(v / 30 + 1) + "," + std::to_string(v % 30 + 1) + " " + text);
    b.VerslisteS[VsText].push_back(text);
    // First and last line are equal, since a generated verse takes up exactly one line.
    b.AdrZeileVon.push_back(std::to_string(v));
    b.AdrZeileBis.push_back(std::to_string(v));
    b.AdrBuch.push_back("1.Mo.");
    b.AdrKapitel.push_back(std::to_string(v / 30 + 1));
    b.AdrVers.push_back(std::to_string(v % 30 + 1));
    b.AdrText.push_back(text);
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  // BibelLaden does not run on this path, so the flag that Daten() checks after loading is set by
  // hand.
  b.TextMitAdressenOK = true;
  // The running number makes the words distinct although the list holds just 41: i = 0 gives
  // "und0", i = 41 gives "und41". Such words are rare in the text, because a number follows only
  // about one word in fifty there.
  for (int i = 0; i < 200; ++i) t.wortfeld.push_back(std::string(kWoerter[i % std::size(kWoerter)]) + std::to_string(i));
  // Ten entries become plain, frequent words, from "Überrest" to "Wüste", so the field mixes 10
  // common words with 190 rare ones.
  for (int i = 0; i < 10; ++i) t.wortfeld[static_cast<size_t>(i)] = kWoerter[i + 20];
}

const Testdaten& Daten() {
  static const Testdaten* daten = [] {
    auto* t = new Testdaten;
    if (const char* bibel = std::getenv("TESSARIL_BIBEL")) {
      t->z.Bibelverzeichnis = bibel;
      std::vector<std::string> liste;
      StilleDialoge d;
      BibelLaden(t->z, d);
      // The real Bible is used only if its text loaded with addresses and its word list can be
      // read and has more than 201 lines. Otherwise the generated text takes its place.
      if (t->z.Bibel.TextMitAdressenOK && ZeilenLesen(PfadVerbinden(bibel, "Wortliste.txt"), liste) &&
          liste.size() > 201) {
        // Jedes 150. Wort der Wortliste, und einige haeufige.
        for (size_t i = 150; i < liste.size() && t->wortfeld.size() < 190; i += 150) t->wortfeld.push_back(liste[i]);
        // Tops up the field to 200 words at most. A shorter list gives fewer: 3,001 lines yield 20
        // words from the loop above and 30 in total.
        for (const char* w : {"Gott", "Herr", "HERR", "Sohn", "Liebe", "Glaube", "Hoffnung", "Gnade", "Frieden", "Licht"})
          t->wortfeld.push_back(w);
        // Wie BibelstellenSuchen vor der ersten Suche nach Fragmenten ohne Gross-/Kleinschreibung.
        VerseFalten(t->z.Bibel);
        return t;
      }
      *t = Testdaten{};
    }
    // Testdaten was reset above after an unusable load. Without that, the generated verses would
    // be appended behind leftovers, and their line numbers would no longer match their indexes.
    Erzeugen(*t);
    // Must follow Erzeugen, since it works on the verses already present. Both paths thus return a
    // folded Bible, and the folding stays outside the measurements.
    VerseFalten(t->z.Bibel);
    return t;
  }();
  return *daten;
}

void Oder(benchmark::State& state, Suchmodus modus) {
  const Testdaten& t = Daten();
  Suchauftrag a;
  a.Modus = modus;
  a.Von = 0;
  // Bis is the index of the last verse itself and not one past it.
  a.Bis = t.z.Bibel.LetzterVersIndex;
  size_t funde = 0;
  for (auto _ : state) {
    // The empty braces are the hit list so far: an OR search here starts without earlier hits.
    Suchergebnis e = Suchen(t.z.Bibel, t.wortfeld, a, {});
    funde = e.Fundliste.size();
    benchmark::DoNotOptimize(e);
  }
  state.counters["Verse"] = static_cast<double>(t.z.Bibel.Originaltext.size());
  state.counters["Funde"] = static_cast<double>(funde);
  state.counters["Woerter"] = static_cast<double>(t.wortfeld.size());
}

void OderGanzeWoerter(benchmark::State& state) { Oder(state, Suchmodus{false, false}); }
void OderFragmenteOhneGross(benchmark::State& state) { Oder(state, Suchmodus{true, false}); }
void OderFragmenteMitGross(benchmark::State& state) { Oder(state, Suchmodus{true, true}); }

// Jeder dritte Vers gefunden: 10.000 Eintraege.
std::vector<std::string> ZehntausendFunde() {
  std::vector<std::string> fund;
  // Stops at 10,000 entries or at the end of the Bible. With 31,000 verses the last entry is verse
  // 29,997; a Bible with fewer than 29,998 verses gives a shorter list.
  for (int32_t v = 0; v <= Daten().z.Bibel.LetzterVersIndex && fund.size() < 10000; v += 3)
    fund.push_back(FundlistenEintrag(v));
  return fund;
}

// Dieselbe Bibel mit Wortindex, wie sie nach den ersten Suchen im Fenster vorliegt.
const Bibeldaten& MitIndex() {
  static const Bibeldaten* b = [] {
    // The index goes into a copy, so that the Bible from Daten() stays without one and the runs
    // with index 0 really search without it.
    auto* kopie = new Bibeldaten(Daten().z.Bibel);
    kopie->Index = std::make_shared<const Wortindex>(*kopie);
    return kopie;
  }();
  return *b;
}

// Argumente: Umkreis, mit Wortindex (nur ganze Woerter). Ziel: Umkreis 3 hoechstens 1,2 x
// Umkreis 0. Die Fundliste wird ausserhalb der Messung kopiert (das Fenster uebergibt seine).
void Und(benchmark::State& state, Suchmodus modus) {
  const Testdaten& t = Daten();
  // Both branches are const lvalues of the same type, so the reference binds without copying the
  // Bible. MitIndex() builds its index here on first use, before the timed loop.
  const Bibeldaten& b = state.range(1) ? MitIndex() : t.z.Bibel;
  const std::vector<std::string> fund = ZehntausendFunde();
  Suchauftrag a;
  a.Schritt = Suchschritt::Und;
  a.Modus = modus;
  a.Umkreis = static_cast<std::int32_t>(state.range(0));
  std::size_t behalten = 0, gelesen = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> liste = fund;
    state.ResumeTiming();
    // The list is moved into the search and is used up afterwards, which is why every iteration
    // needs a new copy.
    Suchergebnis e = Suchen(b, t.wortfeld, a, std::move(liste));
    behalten = e.Fundliste.size();
    gelesen = static_cast<std::size_t>(e.Gelesen);
    benchmark::DoNotOptimize(e);
  }
  state.counters["Eintraege"] = static_cast<double>(fund.size());
  state.counters["Behalten"] = static_cast<double>(behalten);
  state.counters["Gelesen"] = static_cast<double>(gelesen);
}

// Nur der Teil, der vom Umkreis abhaengt: die Treffer des Feldes aus dem Index, mit Umkreis
// dazu erweitert (ohne die Fundliste, deren Kosten mit der Zahl der bleibenden Eintraege wachsen).
void WortindexTreffer(benchmark::State& state) {
  // Fetched before the loop, so that building the index does not count.
  const Wortindex& index = *MitIndex().Index;
  const auto umkreis = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    std::vector<std::uint64_t> treffer = index.Treffer(Daten().wortfeld);
    // Widens the hits in place. With umkreis 0 the step is skipped, so the difference between the
    // two runs is the cost of widening.
    if (umkreis > 0) index.UmkreisErweitern(treffer, umkreis);
    benchmark::DoNotOptimize(treffer);
  }
}

// Der Bau des Wortindex ueber den ganzen Verstext; Gelesen zeigt zum Vergleich, wie viele Verse
// UND liest.
void WortindexBauen(benchmark::State& state) {
  const Zeilenliste& texte = Daten().z.Bibel.VerslisteS[VsText];
  for (auto _ : state) {
    // Built and destroyed within the iteration, so the time includes releasing the index.
    Wortindex index(Daten().z.Bibel);
    benchmark::DoNotOptimize(index);
  }
  state.counters["Verse"] = static_cast<double>(texte.size());
}

void UndGanzeWoerter(benchmark::State& state) { Und(state, Suchmodus{false, false}); }
void UndFragmenteOhneGross(benchmark::State& state) { Und(state, Suchmodus{true, false}); }

void ErgebnislisteZehntausend(benchmark::State& state) {
  const std::vector<std::string> fund = ZehntausendFunde();
  for (auto _ : state) benchmark::DoNotOptimize(ErgebnislisteZeilen(Daten().z.Bibel, fund));
}

void ExportHtmlZehntausend(benchmark::State& state) {
  const std::vector<std::string> fund = ZehntausendFunde();
  for (auto _ : state)
    benchmark::DoNotOptimize(ErgebnisExportZeilen(Daten().z.Bibel, fund, Ausgabeformat::Html, false, "Wortfeld"));
}

}  // namespace

BENCHMARK(OderGanzeWoerter)->Unit(benchmark::kMillisecond);
BENCHMARK(OderFragmenteOhneGross)->Unit(benchmark::kMillisecond);
BENCHMARK(OderFragmenteMitGross)->Unit(benchmark::kMillisecond);
// The product gives four runs: umkreis 0 and 3, each without and with the index.
BENCHMARK(UndGanzeWoerter)
    ->ArgsProduct({{0, 3}, {0, 1}})
    ->ArgNames({"umkreis", "index"})
    ->Unit(benchmark::kMillisecond);
// Both runs leave the index off, because it serves whole words only.
BENCHMARK(UndFragmenteOhneGross)->Args({0, 0})->Args({3, 0})->ArgNames({"umkreis", "index"})->Unit(benchmark::kMillisecond);
BENCHMARK(WortindexTreffer)->Arg(0)->Arg(3)->ArgName("umkreis")->Unit(benchmark::kMillisecond);
BENCHMARK(WortindexBauen)->Unit(benchmark::kMillisecond);
BENCHMARK(ErgebnislisteZehntausend)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportHtmlZehntausend)->Unit(benchmark::kMillisecond);

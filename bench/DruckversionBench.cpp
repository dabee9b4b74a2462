// Setzen der Druckversion. TESSARIL_BIBEL=<Bibelverzeichnis> misst an Psalm 119 (176 Verse,
// 20 Kommentare) und 1. Mose 1-50 der echten Bibel, sonst an erzeugten Versen gleicher Zahl.
// Ziele: Psalm 119 hoechstens 150 ms, 1. Mose 1-50 hoechstens 1,5 s (Release-Build).
// Zaehler: Seiten und die Bytes aller gehaltenen Seiten.
#include <benchmark/benchmark.h>

#include "chapter/Druckversion.h"
#include "text/Dateien.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Times how Druckversion sets paragraphs into pages and how it draws one finished page. Verse()
// supplies the verses, Absaetze() joins them into two parallel lists, one text and one format
// string per paragraph, and Druckversion::Rendern takes both. The warm benchmarks keep one
// Druckversion for all passes, the cold ones create a new one in each pass. Input is prepared
// ahead of the loops and is not measured.
const char kHUe[] = "HUeFNNS032I000A064Z048Arial";
const char kSUe[] = "SUeFNNS024I000A072Z036Arial";
const char kBib[] = "BibFNNS020I000A040Z030Arial";
const char kKom[] = "KomNKNS020I080A030Z030Arial";
const char kKoE[] = "KoENKNS020I080A030Z030Arial";

struct Vers {
  int Kapitel, Nummer;
  std::string Text;
};

// Verse von Buch buch (ab 1), Kapitel von..bis: aus der Umgebungsbibel oder erzeugt.
std::vector<Vers> Verse(int buch, int von, int bis, int erzeugteVerse) {
  std::vector<Vers> v;
  if (const char* p = std::getenv("TESSARIL_BIBEL"); p && *p) {
    std::vector<std::string> buecher, kapitel, verse, texte;
    ZeilenLesen(PfadVerbinden(p, "VersListe_Buch.txt"), buecher);
    ZeilenLesen(PfadVerbinden(p, "VersListe_Kapitel.txt"), kapitel);
    ZeilenLesen(PfadVerbinden(p, "VersListe_Vers.txt"), verse);
    ZeilenLesen(PfadVerbinden(p, "VersListe_Text.txt"), texte);
    int b = 0;
    // The four files belong together line by line; stopping at the shortest keeps every index
    // valid.
    for (size_t i = 0; i < texte.size() && i < buecher.size() && i < kapitel.size() && i < verse.size(); ++i) {
      // Books are numbered by counting changes of the book entry, starting at 1, so the verses of
      // a book must stand together in the files.
      if (i == 0 || buecher[i] != buecher[i - 1]) ++b;
      const int k = std::atoi(kapitel[i].c_str());
      if (b == buch && k >= von && k <= bis) v.push_back({k, std::atoi(verse[i].c_str()), texte[i]});
    }
    // If the files yield nothing for this range, the generated verses below take over.
    if (!v.empty()) return v;
  }
  static const char* kWoerter[] = {"und", "der", "HERR", "sprach", "zu", "Mose:", "Gehe", "hin", "in",
                                   "das", "Land,", "welches", "ich", "deinen", "Vätern", "geschworen", "habe;",
                                   "denn", "seine", "Gnade", "währt", "ewiglich.", "Barmherzigkeit", "Gerechtigkeit"};
  // The fixed seed gives the same text in every run, so timings stay comparable. Unsigned
  // arithmetic wraps on overflow by definition.
  unsigned zufall = 12345;
  for (int i = 0; i < erzeugteVerse; ++i) {
    std::string t;
    // The remainder is 0 to 24, so a verse has 12 to 36 words.
    const int n = 12 + static_cast<int>((zufall = zufall * 1103515245 + 12345) >> 16) % 25;
    // The 24 must equal the number of entries in kWoerter.
    for (int w = 0; w < n; ++w) t += std::string(w ? " " : "") + kWoerter[((zufall = zufall * 1103515245 + 12345) >> 16) % 24];
    // Thirty verses make a chapter: with von = 1, i = 31 becomes chapter 2, verse 2.
    v.push_back({von + i / 30, i % 30 + 1, t});
  }
  return v;
}

// Absaetze wie im Kapitelfenster: Fliesstext mit Versnummern, jeder Kommentar trennt ihn.
void Absaetze(const std::vector<Vers>& verse, int kommentare, std::vector<std::string>& zeilen,
              std::vector<std::string>& formate) {
  zeilen = {"Hauptüberschrift", "Bereich   bis   Bereich", "   "};
  formate = {kHUe, kSUe, kSUe};
  // 176 verses with 20 comments give 8: comments follow verses 8, 16 and so on up to 160, and the
  // last 16 verses form the closing paragraph. Without comments it is 0, which the test below
  // checks before dividing, and all verses become one paragraph.
  const size_t abstand = kommentare > 0 ? verse.size() / static_cast<size_t>(kommentare) : 0;
  std::string offen;
  int geschrieben = 0;
  for (size_t i = 0; i < verse.size(); ++i) {
    const Vers& v = verse[i];
    // Only verse 1 carries its chapter: "(119,1) ", then "(2) ".
    offen += "(" + (v.Nummer == 1 ? std::to_string(v.Kapitel) + "," : std::string()) + std::to_string(v.Nummer) +
             ") " + v.Text + " ";
    if (abstand > 0 && (i + 1) % abstand == 0 && geschrieben < kommentare) {
      zeilen.push_back(std::move(offen));
      formate.push_back(kBib);
      // After the move the content of the string is unspecified; clearing makes it usable for the
      // next verses.
      offen.clear();
      zeilen.push_back("Ein Kommentar zu diesem Vers, der die Worte des Psalms auslegt und auf andere "
                       "Stellen der Schrift verweist, damit der Zusammenhang deutlich wird.");
      formate.push_back(kKom);
      zeilen.push_back("Zweiter Absatz des Kommentars mit einer Frage zum Nachdenken.");
      formate.push_back(kKoE);
      ++geschrieben;
    }
  }
  if (!offen.empty()) {
    zeilen.push_back(std::move(offen));
    formate.push_back(kBib);
  }
}

void Rendern(benchmark::State& state, int buch, int von, int bis, int erzeugt, int kommentare) {
  std::vector<std::string> zeilen, formate;
  Absaetze(Verse(buch, von, bis, erzeugt), kommentare, zeilen, formate);
  // Lives across all passes, so whatever it keeps from one setting helps the next; RendernKalt
  // measures without that help.
  Druckversion dv;
  for (auto _ : state) {
    dv.Rendern(zeilen, formate);
    benchmark::DoNotOptimize(dv.LetzteSeite());
  }
  // LetzteSeite() counts from 0, hence the added 1.
  state.counters["Seiten"] = dv.LetzteSeite() + 1;
  state.counters["Seitenbytes"] = static_cast<double>(dv.Speicherbedarf());
}

// Erstes Setzen mit neuer Druckversion: jede Wortbreite wird einmal gemessen.
void RendernKalt(benchmark::State& state, int buch, int von, int bis, int erzeugt, int kommentare) {
  std::vector<std::string> zeilen, formate;
  Absaetze(Verse(buch, von, bis, erzeugt), kommentare, zeilen, formate);
  for (auto _ : state) {
    // Creating and destroying the object inside the loop is part of the measured time.
    Druckversion dv;
    dv.Rendern(zeilen, formate);
    benchmark::DoNotOptimize(dv.LetzteSeite());
  }
}

void BM_Psalm119(benchmark::State& s) { Rendern(s, 19, 119, 119, 176, 20); }
void BM_Psalm119Kalt(benchmark::State& s) { RendernKalt(s, 19, 119, 119, 176, 20); }
void BM_Genesis1bis50(benchmark::State& s) { Rendern(s, 1, 1, 50, 1533, 0); }
void BM_Genesis1bis50Kalt(benchmark::State& s) { RendernKalt(s, 1, 1, 50, 1533, 0); }

// Seitenbild einer vollen Seite (Anzeige, BMP-Export).
void BM_Seitenbild(benchmark::State& state) {
  std::vector<std::string> zeilen, formate;
  Absaetze(Verse(1, 1, 50, 1533), 0, zeilen, formate);
  Druckversion dv;
  dv.Rendern(zeilen, formate);
  // The pages were set once above, so the loop times only the page image.
  for (auto _ : state) benchmark::DoNotOptimize(dv.Seitenbild(1));
}

}  // namespace

BENCHMARK(BM_Psalm119)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Psalm119Kalt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Genesis1bis50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Genesis1bis50Kalt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seitenbild)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Schriften brauchen eine QGuiApplication; ohne Bildschirm.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  // Runs after Qt has taken its own options out of argc and argv.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

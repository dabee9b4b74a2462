// Die ersten Ansichten auf einer ganzen Bibel, je vom Klick bis zum gezeichneten Fenster:
//  - BM_StatistikOeffnen: "Buchstatistik" im Hauptfenster bis zum gefuellten Statistikfenster
//    (erstes Oeffnen: das Fenster ist jedes Mal neu), Ziel hoechstens 100 ms;
//  - BM_PsalmenKapitel: Doppelklick auf die Psalmen in der Buecherliste bis zur gezeichneten
//    Kapiteltabelle, Ziel hoechstens 100 ms;
//  - BM_DruckbildOeffnen: "Drucken" im Statistikfenster bis zum Druckbild-Fenster mit vollem Ring
//    von 30 Seiten (erstes Oeffnen), Ziel hoechstens 150 ms.
// Gemessen wird bis zum Ende des letzten Zeichnens (manuelle Zeit), mit dem Warten auf Ereignisse
// des Fenstersystems. TESSARIL_BIBEL=<Bibelverzeichnis> misst an einer echten Bibel, sonst an einer
// erzeugten mit 66 Buechern. Ohne QT_QPA_PLATFORM: offscreen mit einem Bildschirm von 1600 x 1200;
// mit QT_QPA_PLATFORM=xcb und DISPLAY an einem echten Fenstersystem.
#include "Benchbibel.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "pages/Druckbild.h"
#include "stats/BuchStatistik.h"
#include "support/StilleDialoge.h"
#include "text/Dateien.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

StilleDialoge dialoge;

const std::string& Programmordner() {
  static const std::string ordner = [] {
    const std::string o =
        (std::filesystem::temp_directory_path() / ("tessaril-bench-ansichten-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(o);
    return o;
  }();
  return ordner;
}

// Hauptfenster mit geladener Bibel und einem Suchergebnis (Wortfeld "Gott", "Wort").
TKonkordanz* Hauptfenster() {
  static TKonkordanz* k = [] {
    const std::string& bibel = BenchBibelverzeichnis(KanonBuecher(26), "tessaril-bench-ansichten-bibel");
    ZeilenSchreiben(Programmordner() + "/Tessaril.ini", {"[Verzeichnisse]", "Bibel-Verzeichnis=" + bibel});
    FensterErzeugen(dialoge, Programmordner());
    TKonkordanz* f = Fenster().Konkordanz;
    f->show();
    f->FormActivate();
    f->WortfeldSetzen({"Gott", "Wort"});
    f->NeuBibelstellenSuchClick();
    QApplication::processEvents();
    return f;
  }();
  return k;
}

double Sekunden(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) * 1e-9; }

// Zaehlt das Zeichnen in einem Fenster (alle seine Steuerelemente).
class Malzaehler : public QObject {
 public:
  explicit Malzaehler(QWidget* fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
  ~Malzaehler() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == fenster_) gemalt = true;
    return false;
  }

  bool gemalt = false;

 private:
  QWidget* fenster_;
};

// Fuehrt klick aus und laesst die Ereignisse laufen, bis fertig() gilt, danach gezeichnet wurde
// und 50 ms lang nichts mehr zu zeichnen war. Gibt die Sekunden vom Klick bis zum Ende des
// letzten Zeichnens, -1 nach 10 s. Nicht inline: Profile (callgrind --toggle-collect) setzen hier an.
[[gnu::noinline]] double KlickBisGezeichnet(QWidget* fenster, const std::function<void()>& klick, const std::function<bool()>& fertig) {
  Malzaehler m(fenster);
  QElapsedTimer t;
  t.start();
  klick();
  double letztes = -1;
  bool nachFertig = false;
  while (Sekunden(t) < 10) {
    m.gemalt = false;
    const bool warFertig = fertig();
    QApplication::processEvents(QEventLoop::AllEvents);
    if (m.gemalt) {
      letztes = Sekunden(t);
      // Erst ein Zeichnen, das nach dem Aufbau begann, zeigt das gefuellte Fenster.
      nachFertig = nachFertig || warFertig;
    }
    if (nachFertig && Sekunden(t) - letztes > 0.05) return letztes;
    if (!m.gemalt) QThread::usleep(200);
  }
  return -1;
}

// Ruhe nach dem Zurichten, damit nichts davon in die naechste Messung faellt.
void Ruhen() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 100) {
    QApplication::processEvents(QEventLoop::AllEvents);
    QThread::usleep(500);
  }
}

// Ein neues Statistikfenster, wie beim Programmstart erzeugt und noch nie gezeigt.
TBuStatForm* NeuesStatistikfenster() {
  Fensterliste& f = Fenster();
  if (f.BuStatForm) {
    f.BuStatForm->hide();
    delete f.BuStatForm;
  }
  f.BuStatForm = new TBuStatForm(dialoge);
  return f.BuStatForm;
}

void Ergebnis(benchmark::State& state, double sekunden) {
  if (sekunden < 0) {
    state.SkipWithError("Fenster wurde nicht gezeichnet");
    return;
  }
  state.SetIterationTime(sekunden);
}

}  // namespace

static void BM_StatistikOeffnen(benchmark::State& state) {
  TKonkordanz* k = Hauptfenster();
  QPushButton* knopf = k->findChild<QPushButton*>(QStringLiteral("BuchStat"));
  for (auto _ : state) {
    TBuStatForm* s = NeuesStatistikfenster();
    k->activateWindow();
    Ruhen();
    const auto klick = [k, knopf] {
      if (knopf)
        QTest::mouseClick(knopf, Qt::LeftButton);
      else
        k->BuchStatClick();
    };
    Ergebnis(state, KlickBisGezeichnet(s, klick, [s] { return !s->Erstaktivierung(); }));
  }
  state.counters["Funde"] = static_cast<double>(k->Z().Fundliste.size());
}
BENCHMARK(BM_StatistikOeffnen)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_PsalmenKapitel(benchmark::State& state) {
  TKonkordanz* k = Hauptfenster();
  TBuStatForm* s = NeuesStatistikfenster();
  s->Zeigen();
  Ruhen();
  int zeilen = 0;
  for (auto _ : state) {
    s->ZeigBuecher();
    Ruhen();
    const QRect zelle = s->BUe->visualRect(s->BUe->model()->index(19, 1));
    const auto doppelklick = [v = s->BUe->viewport(), p = zelle.center()] {
      // Wie die Maus: Druecken, Loslassen, Doppelklick, Loslassen.
      QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, p);
      QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, p);
      QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, p);
    };
    Ergebnis(state, KlickBisGezeichnet(s, doppelklick, [s] { return !s->Ansicht().BuecherAngezeigt; }));
    zeilen = s->BUe->model()->rowCount();
    if (s->Ansicht().AngezeigtesBuch != 19) state.SkipWithError("nicht die Psalmen");
  }
  state.counters["Zeilen"] = zeilen;
  state.counters["Funde"] = static_cast<double>(k->Z().Fundliste.size());
}
BENCHMARK(BM_PsalmenKapitel)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_DruckbildOeffnen(benchmark::State& state) {
  TKonkordanz* k = Hauptfenster();
  TBuStatForm* s = NeuesStatistikfenster();
  s->Zeigen();
  Ruhen();
  int seiten = 0;
  for (auto _ : state) {
    Fensterliste& f = Fenster();
    f.DrBild->hide();
    delete f.DrBild;
    f.DrBild = new TDrBild(dialoge);
    TDrBild* d = f.DrBild;
    s->activateWindow();
    Ruhen();
    const auto klick = [s] { QTest::mouseClick(s->DruckBtn, Qt::LeftButton); };
    Ergebnis(state, KlickBisGezeichnet(d, klick, [d] { return !d->Erstaktivierung(); }));
    seiten = d->Satz().Anzahl();
  }
  state.counters["Seiten"] = seiten;
  state.counters["Funde"] = static_cast<double>(k->Z().Fundliste.size());
}
BENCHMARK(BM_DruckbildOeffnen)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Offscreen mit einem Bildschirm, wie ihn die Fenster auf dem Schreibtisch haben.
  std::string konfiguration;
  if (!std::getenv("QT_QPA_PLATFORM")) {
    konfiguration = (std::filesystem::temp_directory_path() /
                     ("tessaril-bench-bildschirm-" + std::to_string(::getpid()) + ".json"))
                        .string();
    DateiSchreiben(konfiguration,
                   R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1600, "height": 1200,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfiguration).c_str(), 1);
  }
  int ergebnis = 0;
  {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
      ergebnis = 1;
    } else {
      benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    FensterFreigeben();
  }
  std::error_code f;
  if (!konfiguration.empty()) std::filesystem::remove(konfiguration, f);
  std::filesystem::remove_all(Programmordner(), f);
  return ergebnis;
}

// tessaril-cli seiten: sucht wie "suche", erzeugt die Seiten wie die erste Aktivierung des
// Druckbild-Fensters (Historie, dann Verse), dann in der gegebenen Reihenfolge Statistik- und
// Buchstatistikseiten, und schreibt alle als eine PDF-Datei oder als BMP-Dateien wie "Speichern".
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeichenanwendung.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "pages/Seitendruck.h"
#include "pages/Seitensatz.h"
#include "stats/Statistik.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>
#include <QByteArray>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs a search and lets one Seitensatz collect all pages: history and verses first, then the
// statistics orders from the command line. Only when the collection is finished is the target
// written, as a PDF or as single images depending on its ending. The search fills z, and both the
// page layout and the statistics read from it, so the search has to be complete before the first
// page. An interrupted layout still writes the pages it has, but ends with status 1.
const char kAufruf[] =
    "Aufruf: tessaril-cli seiten BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross] [--nummern]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]... [--umkreis K]\n"
    "        [--statistik] [--buchstatistik INDEX]... [--max-bilder N] [--durchlaeufe N] -o ZIEL\n"
    "        (INDEX 0-78 wie in der Liste \"Buchstatistik\"; ZIEL mit .pdf: eine PDF-Datei, sonst BMP-Dateien)\n";

// Die Genauigkeit, die das Statistikfenster ohne Eingabe zeigt.
constexpr int kGenauigkeit = 2;


// Alle Seiten in eine PDF-Datei, wie "Alle Seiten" sie druckt; erst im Speicher, dann atomar
// nach den Dateiregeln geschrieben (deutsche Fehlertexte, nie ein halbes PDF).
DateiErgebnis PdfSchreiben(const std::string& ziel, const std::vector<Seite>& seiten) {
  // daten outlives the inner block, at whose end first the writer and then the buffer are
  // destroyed. Only after that are the bytes read, so nothing can still be waiting to be written.
  QByteArray daten;
  {
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                  QPageLayout::Millimeter));
    pdf.setCreator(QStringLiteral("Tessaril"));
    // SeitenDrucken expects a selection of page indexes; for three pages this is 0, 1, 2. If it
    // fails, the function returns before ziel has been touched.
    std::vector<int32_t> alle;
    for (size_t i = 0; i < seiten.size(); ++i) alle.push_back(static_cast<int32_t>(i));
    if (DateiErgebnis e = SeitenDrucken(pdf, seiten, alle); !e) return e;
  }
  // The length is passed along because PDF data may contain zero bytes, at which a plain C string
  // would end.
  return DateiSchreiben(ziel, std::string(daten.constData(), static_cast<size_t>(daten.size())));
}

}  // namespace

int BefehlSeiten(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::vector<std::string> frei;
  Suchaufruf suche;
  // Keeps order and repeats: --statistik --buchstatistik 5 --statistik gives -1, 5, -1 and is
  // worked off in just that way.
  std::vector<int32_t> auftraege;  // -1: Statistik, sonst Eintrag von DrBStatCB
  int32_t maxBilder = 30, durchlaeufe = 1;
  std::string ziel;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    if (SuchoptionLesen(argc, argv, i, suche, fehler)) continue;
    const std::string a = argv[i];
    auto zahl = [&](int32_t& wert, int32_t hoechstens) {
      std::string text;
      OptionswertLesen(argc, argv, i, text, fehler);
      // The order matters: std::stoi runs only on text that IstZahl has accepted. The value is
      // stored before it is compared, so "79" for an index does land in wert, but fehler then ends
      // the command before it is used.
      fehler = fehler || !IstZahl(text) || (wert = std::stoi(text)) > hoechstens;
    };
    if (a == "--statistik") {
      auftraege.push_back(-1);
    } else if (a == "--buchstatistik") {
      int32_t index = 0;
      zahl(index, 78);
      auftraege.push_back(index);
    } else if (a == "--max-bilder") {
      zahl(maxBilder, 100000);
    } else if (a == "--durchlaeufe") {
      zahl(durchlaeufe, 100000);
    } else if (a == "-o") {
      OptionswertLesen(argc, argv, i, ziel, fehler);
    } else if (!a.empty() && a[0] != '-') {
      frei.push_back(a);
    } else {
      fehler = true;
    }
  }
  if (fehler || frei.size() != 2 || ziel.empty()) {
    std::cerr << kAufruf;
    return 2;
  }
  if (const int status = WortfelderLesen(frei[1], suche); status != 0) return status;

  ZeichenanwendungBereitstellen();

  Zustand z;
  z.Bibelverzeichnis = frei[0];
  // Die Meldungen des Ladens (etwa der Rechtetext) nur, wenn etwas nicht stimmt.
  std::ostringstream ladeMeldungen;
  Zeilendialoge laden(ladeMeldungen, "");
  const Ladeergebnis geladen = BibelLaden(z, laden);
  if (!BibelBrauchbar(z, geladen, ladeMeldungen.str())) return 1;
  if (const int status = GrundnummernLaden(z, suche); status != 0) return status;
  // The Bible can be usable although this flag is not set. The collected messages are then shown
  // after all, and the run continues.
  if (!z.Bibel.TextMitAdressenOK) std::cerr << ladeMeldungen.str();
  Zeilendialoge d(std::cerr, "");
  std::string infozeile;
  const bool gelaufen = SucheLaufen(z, d, suche, infozeile);
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (!gelaufen) return 1;

  // Wie die erste Aktivierung des Fensters.
  Seitensatz satz(d);
  // --max-bilder 0 and --durchlaeufe 0 are raised to 1.
  satz.MaxBilder = std::max(maxBilder, 1);
  satz.MaxDurchlaeufe = std::max(durchlaeufe, 1);
  satz.Beschriftungen[0] = "Leer";
  satz.Zuruecksetzen();
  if (!z.Fundliste.empty()) {
    satz.WortfeldHistorieAnzeigen(z.Historie, z.HistorieAnzahl);
    satz.BibelstellenAnzeigen(z.Bibel, z.Fundliste);
  }
  // The statistics below are given z.Bibel but not the hit list, so this evaluation has to run
  // before them.
  AnalyseAuftreten(z);
  // Fixes the number of decimals, so that the chapter statistics use the same accuracy as the
  // overview and book tables.
  const RelativText relativ = [](int32_t a, int32_t v) { return RelativeHaeufigkeit(a, v, kGenauigkeit); };
  for (int32_t auftrag : auftraege) {
    // Once the layout has been interrupted, the remaining orders are dropped; the pages finished
    // so far are still written below.
    if (satz.Abbruch) break;
    if (z.Fundliste.empty()) {
      d.Zeige("Es sind keine Bibelstellen gefunden worden.");
      continue;
    }
    if (auftrag < 0) {
      satz.StatistikAnzeigen(UeberblickRaster(z.Bibel, kGenauigkeit), BuecherRaster(z.Bibel, kGenauigkeit));
      continue;
    }
    // The preset values form an empty range. If BuchgruppeWaehlen returns false, the order is
    // passed over without a message.
    int32_t von = 0, bis = -1;
    if (!BuchgruppeWaehlen(auftrag, static_cast<int32_t>(z.Bibel.Buchnamen[BnLang].size()), StatistikBereiche(),
                           von, bis))
      continue;
    // Both ends are included: von 0 and bis 4 add statistics for five books.
    for (int32_t b = von; b <= bis; ++b) satz.KapitelStatistikAnzeigen(z.Bibel, b, relativ);
  }

  // The length is tested first, because for a shorter name size() - 4 would wrap around and
  // compare would throw. Case counts: "seiten.PDF" is written as images.
  const bool pdf = ziel.size() >= 4 && ziel.compare(ziel.size() - 4, 4, ".pdf") == 0;
  const DateiErgebnis e = pdf ? PdfSchreiben(ziel, satz.Seiten)
                              : SeitenSpeichern(satz.Seiten, Seitendateinamen(ziel, satz.Beschriftungen));
  if (!e) {
    std::cerr << e.Fehler << "\n";
    return 2;
  }
  std::cerr << satz.Anzahl() << (satz.Anzahl() == 1 ? " Seite" : " Seiten") << " geschrieben.\n";
  return satz.Abbruch ? 1 : 0;
}

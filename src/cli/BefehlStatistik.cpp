// tessaril-cli statistik: sucht wie "tessaril-cli suche", baut die Statistik wie das
// Statistikfenster bei seiner ersten Aktivierung und schreibt, was dessen Speicherknopf fuer die
// gewaehlte Tabelle schreibt: Bereiche ("Gesamtüberblick"), Buecher oder die Kapitel eines Buchs
// ("Detailansicht").
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeilendialoge.h"
#include "corpus/Buchstruktur.h"
#include "corpus/Laden.h"
#include "stats/Ansicht.h"
#include "stats/Statistik.h"
#include "stats/StatistikExport.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char kAufruf[] =
    "Aufruf: tessaril-cli statistik BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross] [--nummern]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]... [--umkreis K]\n"
    "        [--ansicht bereiche|buecher|kapitel] [--buch NR] [--zweite-haelfte] [--genauigkeit N]\n"
    "        [--format ut8|txt|htm] [--wfname NAME] [-o DATEI]\n";

// Bereiche is the default and is exported as StatTabelle::Ueberblick; Buecher and Kapitel both
// become StatTabelle::Detail.
enum class Ansichtsart { Bereiche, Buecher, Kapitel };

}  // namespace

int BefehlStatistik(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::vector<std::string> frei;
  Suchaufruf suche;
  Ausgabeoptionen aus;
  Ansichtsart art = Ansichtsart::Bereiche;
  std::string buchText, genauigkeit = "2";
  bool zweiteHaelfte = false;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    // The options shared with other commands come first; those left over belong to the statistics
    // or are free arguments. Once fehler is set, the loop ends and only the usage text is printed.
    if (SuchoptionLesen(argc, argv, i, suche, fehler) || AusgabeoptionLesen(argc, argv, i, aus, fehler)) continue;
    if (a == "--ansicht") {
      std::string t;
      OptionswertLesen(argc, argv, i, t, fehler);
      if (t == "bereiche") art = Ansichtsart::Bereiche;
      else if (t == "buecher") art = Ansichtsart::Buecher;
      else if (t == "kapitel") art = Ansichtsart::Kapitel;
      else fehler = true;
    } else if (a == "--buch") {
      OptionswertLesen(argc, argv, i, buchText, fehler);
      // The order matters: std::stoi throws on text that is not a number, so IstZahl has to be
      // asked first. Book numbers start at 1, so "--buch 0" is refused here; the upper limit is
      // known only after loading.
      fehler = fehler || !IstZahl(buchText) || std::stoi(buchText) < 1;
    } else if (a == "--zweite-haelfte") {
      zweiteHaelfte = true;
    } else if (a == "--genauigkeit") {
      OptionswertLesen(argc, argv, i, genauigkeit, fehler);  // wie der Text von AnzSt; keine Zahl gilt als 6
    } else if (!a.empty() && a[0] != '-') {
      frei.push_back(a);
    } else {
      fehler = true;
    }
  }
  if (fehler || frei.size() != 2) {
    std::cerr << kAufruf;
    return 2;
  }
  const bool kapitel = art == Ansichtsart::Kapitel;
  // The first comparison is true if just one of the two is given: "--buch 3" without "--ansicht
  // kapitel" gives false != true and ends with status 2, and so does the chapter view without a
  // book.
  if (kapitel != !buchText.empty() || (zweiteHaelfte && !kapitel)) {
    std::cerr << "--buch gehört zu --ansicht kapitel und umgekehrt; --zweite-haelfte nur mit beiden.\n" << kAufruf;
    return 2;
  }
  if (const int status = WortfelderLesen(frei[1], suche); status != 0) return status;

  Zustand z;
  z.Bibelverzeichnis = frei[0];
  // Hat das Verzeichnis die volle Pruefung bestanden, genuegen Verstexte und Verslisten: Text mit
  // Adressen und Wortlisten braucht die Statistik nicht.
  const Vorpruefung vorab = BibelverzeichnisVorpruefen(z.Bibelverzeichnis);
  // The check has already written its messages to the error output, so the status is enough here.
  if (vorab == Vorpruefung::Unbrauchbar) return 1;
  const bool einwandfrei = vorab == Vorpruefung::Einwandfrei;
  // Einwandfrei requires that the full check found TextMitAdressenOK true. The flag is therefore
  // carried over, as the reduced load leaves out the text with addresses.
  z.Bibel.TextMitAdressenOK = einwandfrei;
  Ladedialoge laden(std::cerr, "");
  // The dialogs write straight to std::cerr, so BibelBrauchbar gets an empty text and does not
  // print their messages a second time. If the directory has flaws, everything is loaded.
  if (!BibelBrauchbar(z, BibelLaden(z, laden, nullptr, true, einwandfrei ? Ladeumfang::Zaehlen : Ladeumfang::Alles), ""))
    return 1;
  if (const int status = GrundnummernLaden(z, suche); status != 0) return status;
  Zeilendialoge d(std::cerr, "");
  // 0 stands for "no book" in the other two views and passes the range check below.
  const int32_t buch = kapitel ? std::stoi(buchText) : 0;
  if (buch > z.Bibel.AnzBuecher) {
    std::cerr << "Buch " << buch << " gibt es nicht; der Bibeltext hat " << z.Bibel.AnzBuecher << " Bücher.\n";
    return 2;
  }
  // zweiteHaelfte implies the chapter view, so buch lies between 1 and AnzBuecher when
  // LetztesKapitel is called. A book with exactly kKapitelJeHaelfte chapters still counts as
  // undivided.
  if (zweiteHaelfte && LetztesKapitel(z.Bibel, buch) <= kKapitelJeHaelfte) {
    std::cerr << "Buch " << buch << " hat höchstens " << kKapitelJeHaelfte
              << " Kapitel und wird nicht geteilt; --zweite-haelfte passt nicht.\n";
    return 2;
  }

  std::string infozeile;
  const bool gelaufen = SucheLaufen(z, d, suche, infozeile);
  // The information line is printed even if the search failed; only then does the command end with
  // status 1.
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (!gelaufen) return 1;

  // Has to come after the search and before the grids, which are handed only z.Bibel and not the
  // list of hits.
  AnalyseAuftreten(z);
  const int stellen = GenauigkeitLesen(genauigkeit, 6);
  Raster r;
  StatAnsicht ansicht;
  ansicht.AngezeigtesBuch = buch;
  switch (art) {
    case Ansichtsart::Bereiche: r = UeberblickRaster(z.Bibel, stellen); break;
    case Ansichtsart::Buecher: r = BuecherRaster(z.Bibel, stellen); break;
    case Ansichtsart::Kapitel: {
      Kapitelwahl wahl = KapitelWaehlen(ansicht, z.Bibel, buch, false);
      // The book is first chosen with false even if the second half is wanted. Both calls work on
      // the same ansicht, and the last wahl decides the range from Von to Bis.
      if (zweiteHaelfte) wahl = KapitelWaehlen(ansicht, z.Bibel, buch, true);
      std::vector<std::string> meldungen;
      r = KapitelRaster(z.Bibel, buch, wahl.Von, wahl.Bis, stellen, &meldungen);
      // The messages go through d to the error output, so they do not mix with a table on the
      // standard output.
      for (const std::string& m : meldungen) d.Zeige(m);
      break;
    }
  }
  const StatTabelle tabelle = art == Ansichtsart::Bereiche ? StatTabelle::Ueberblick : StatTabelle::Detail;
  // Needs the finished grid and the ansicht used for it, so it comes after the switch. The
  // overview table gets an empty description.
  const std::string beschreibung = tabelle == StatTabelle::Detail ? DetailBeschreibung(ansicht, r) : std::string();
  return ZeilenAusgeben(StatistikExportZeilen(r, aus.Format, tabelle, aus.WfName, beschreibung), aus.Datei);
}

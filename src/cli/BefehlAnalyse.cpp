// tessaril-cli analyse: sucht wie "suche" (ODER ueber den Bereich, dann jedes --und/--nicht) und
// schreibt eine Ansicht der Fundanalyse: Wortanteile, Konkordanzzeilen oder die Verteilung.
#include "analysis/Fundanalyse.h"
#include "app/Zustand.h"
#include "cli/AnalyseAusgabe.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeilendialoge.h"
#include "cli/Zeilenausgabe.h"
#include "search/Suchdaten.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char kAufruf[] =
    "Aufruf: tessaril-cli analyse BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross] [--nummern]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]... [--umkreis K]\n"
    "        --ansicht woerter|kwic|verteilung|kollokationen [--sortierung stelle|wort|1L|2L|1R|2R] [--kontext N]\n"
    "        [--mindestens N] [--anzahl N]\n"
    "        [--zeile DATEI]... [--format tsv|htm|png|pdf] [--breite PIXEL] [-o DATEI]\n";

constexpr int kMaxZeilen = 8;  // Zeilen des Streifens samt Ergebnis

int Falsch(const std::string& meldung) { return Aufruffehler(kAufruf, meldung); }

}  // namespace

// Checks run from cheap to costly: options and values first, then the word and row files, then the
// Bible data and the search. Wrong options therefore end the command before the Bible is loaded.
// Error messages and the info line of the search go to std::cerr.
int BefehlAnalyse(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  std::vector<std::string> frei, zeilen;
  Suchaufruf suche;
  // The numeric options stay text until the loop is done, so defaults and given values pass the
  // same range checks below.
  std::string ansicht, sortierung = "stelle", kontext = "40", format = "tsv", breite = "1200", ausgabe;
  std::string mindestens = "3", anzahl = "50";
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    // The search options get the first look at each argument; a true return means it is dealt with
    // and the chain below is skipped.
    if (SuchoptionLesen(argc, argv, i, suche, fehler)) continue;
    std::string zeile;
    // --zeile may come several times, and its values are kept in order. An empty name after -o
    // counts as an error because an empty ausgabe stands for no file further down.
    if (a == "--ansicht") OptionswertLesen(argc, argv, i, ansicht, fehler);
    else if (a == "--sortierung") OptionswertLesen(argc, argv, i, sortierung, fehler);
    else if (a == "--kontext") OptionswertLesen(argc, argv, i, kontext, fehler);
    else if (a == "--format") OptionswertLesen(argc, argv, i, format, fehler);
    else if (a == "--breite") OptionswertLesen(argc, argv, i, breite, fehler);
    else if (a == "--mindestens") OptionswertLesen(argc, argv, i, mindestens, fehler);
    else if (a == "--anzahl") OptionswertLesen(argc, argv, i, anzahl, fehler);
    else if (a == "-o") OptionswertLesen(argc, argv, i, ausgabe, fehler), fehler = fehler || ausgabe.empty();
    else if (a == "--zeile") OptionswertLesen(argc, argv, i, zeile, fehler), zeilen.push_back(zeile);
    else if (!a.empty() && a[0] != '-') frei.push_back(a);
    else return Falsch("Unbekannte Option " + a + ".");
  }
  // frei[0] is the Bible directory and frei[1] the word field file, so exactly two free arguments
  // are needed.
  if (fehler || frei.size() != 2) return Falsch("");

  Analyseansicht sicht;
  if (ansicht == "woerter") sicht = Analyseansicht::Woerter;
  else if (ansicht == "kwic") sicht = Analyseansicht::Kwic;
  else if (ansicht == "verteilung") sicht = Analyseansicht::Verteilung;
  else if (ansicht == "kollokationen") sicht = Analyseansicht::Kollokationen;
  else return Falsch(ansicht.empty() ? "--ansicht fehlt." : "Unbekannte Ansicht " + ansicht + ".");
  KonkordanzSortierung ordnung;
  // Sorting, context, width and counts are checked whatever the view is, so a wrong --kontext is
  // refused even with --ansicht woerter.
  if (!SortierungLesen(sortierung, ordnung)) return Falsch("Unbekannte Sortierung " + sortierung + ".");
  int n = 0, pixel = 0;
  if (!ZahlLesen(kontext, 0, 10000, n)) return Falsch("--kontext braucht eine Zahl von 0 bis 10000.");
  if (!ZahlLesen(breite, 200, 20000, pixel)) return Falsch("--breite braucht eine Zahl von 200 bis 20000.");
  int mindestZahl = 0, hoechstZahl = 0;
  if (!ZahlLesen(mindestens, 1, 1000000, mindestZahl))
    return Falsch("--mindestens braucht eine Zahl von 1 bis 1000000.");
  if (!ZahlLesen(anzahl, 1, 1000000, hoechstZahl)) return Falsch("--anzahl braucht eine Zahl von 1 bis 1000000.");
  const bool bild = format == "png" || format == "pdf";
  if (!bild && format != "tsv" && format != "htm") return Falsch("Unbekanntes Format " + format + ".");
  if (bild && sicht != Analyseansicht::Verteilung) return Falsch("png und pdf gibt es nur für --ansicht verteilung.");
  if (bild && ausgabe.empty()) return Falsch("png und pdf brauchen -o DATEI.");
  // The added 1 is the row of the search result: seven files give 8 and pass, eight give 9 and are
  // refused.
  if (static_cast<int>(zeilen.size()) + 1 > kMaxZeilen)
    return Falsch("Höchstens " + std::to_string(kMaxZeilen - 1) + " Mal --zeile.");

  if (const int status = WortfelderLesen(frei[1], suche); status != 0) return status;
  // Die Dateien der weiteren Zeilen: gedeutet werden sie, sobald die Bibel geladen ist.
  std::vector<std::vector<std::string>> zeilentexte(zeilen.size());
  std::vector<char> zeilenAnsi(zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    bool ansi = false;
    if (const int status = TextdateiLesen(zeilen[i], zeilentexte[i], ansi); status != 0) return status;
    zeilenAnsi[i] = ansi;
  }

  Zustand z;
  z.Bibelverzeichnis = frei[0];
  if (BibelverzeichnisVorpruefen(z.Bibelverzeichnis) == Vorpruefung::Unbrauchbar) return 1;
  // The chapter mapping is needed only with an Umkreis above 0. Because || stops at the first
  // failure, f is printed for the step that failed.
  if (std::string f; !SuchdatenLaden(z, true, f) || (suche.Umkreis > 0 && !KapitelzuordnungLaden(z, f))) {
    std::cerr << f << "\n";
    return 1;
  }
  if (const int status = GrundnummernLaden(z, suche); status != 0) return status;
  Zeilendialoge d(std::cerr, "");
  std::string infozeile;
  const bool gelaufen = SucheLaufen(z, d, suche, infozeile);
  // Printed before gelaufen is checked, so the line also appears when the search did not finish.
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (!gelaufen) return 1;

  const Bibeldaten& b = z.Bibel;
  const Fundanalyse a = FundeAnalysieren(b, z.Fundliste, suche.Wortfeld, suche.Modus);
  if (bild) {
    // Bereich wie die ODER-Suche: Versnummern, auf die vorhandenen Verse begrenzt.
    Verteilungsbild v;
    // Verse numbers count from 1 and indexes from 0: --von 5 becomes 4, and --bis 10 becomes 9.
    // Without the options the range is 0 to LetzterVersIndex, and a larger --bis is cut to it.
    v.Von = std::max(suche.Von.empty() ? 0 : std::stoi(suche.Von) - 1, 0);
    v.Bis = std::min(suche.Bis.empty() ? b.LetzterVersIndex : std::stoi(suche.Bis) - 1, b.LetzterVersIndex);
    v.Buecher = Buchgrenzen(b, v.Von, v.Bis);
    v.Abschnitte = Abschnittsgrenzen(b, v.Von, v.Bis);
    // The search result is the first row; the --zeile rows follow in the order given.
    v.Zeilen.push_back({ZeilennameAusDatei(frei[1]), a.Verse});
    // Wie im Fenster: eine gespeicherte Ergebnisliste gibt ihre Verse, ein Wortfeld wird gesucht.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      // q lives for one pass only, so its verses can be moved into the row. A word field is
      // searched with the mode of the main search and within the range of the strip.
      Streifenquelle q = StreifenquelleLesen(zeilentexte[i], zeilenAnsi[i] != 0, b.LetzterVersIndex);
      if (q.Leer()) {
        std::cerr << "Die Datei " << zeilen[i] << " enthält weder Wörter noch Bibelstellen.\n";
        return 1;
      }
      v.Zeilen.push_back({ZeilennameAusDatei(zeilen[i]),
                          q.Ergebnis ? std::move(q.Verse) : VerteilungSuchen(b, q.Wortfeld, suche.Modus, v.Von, v.Bis)});
    }
    // Images end here, so the code below deals only with tables, and the status of the drawing
    // step passes straight on to the caller.
    return AnalyseZeichnen(v, format == "pdf", pixel, ausgabe);
  }
  Analysetabelle t;
  std::string titel;
  switch (sicht) {
    case Analyseansicht::Woerter:
      t = WoerterTabelle(WortanteileBerechnen(a));
      titel = "Fundanalyse: Wörter";
      break;
    case Analyseansicht::Kwic:
      t = KwicTabelle(b, a, KonkordanzOrdnen(b, a, ordnung), n);
      titel = "Fundanalyse: Konkordanz";
      break;
    case Analyseansicht::Verteilung:
      t = VerteilungTabelle(b, a);
      titel = "Fundanalyse: Verteilung";
      break;
    case Analyseansicht::Kollokationen: {
      // Bereich wie die ODER-Suche.
      const std::int32_t von = std::max(suche.Von.empty() ? 0 : std::stoi(suche.Von) - 1, 0);
      const std::int32_t bis =
          std::min(suche.Bis.empty() ? b.LetzterVersIndex : std::stoi(suche.Bis) - 1, b.LetzterVersIndex);
      // mindestZahl and hoechstZahl take effect in this view only; the range is passed as indexes,
      // not verse numbers.
      t = KollokationenTabelle(
          KollokationenBerechnen(b, a.Verse, suche.Wortfeld, suche.Modus, von, bis, mindestZahl, hoechstZahl));
      titel = "Fundanalyse: Kollokationen";
      break;
    }
  }
  // png and pdf have returned earlier and unknown formats were refused, so whatever is not htm
  // here is tsv.
  return ZeilenAusgeben(TabellenZeilen(t, format == "htm" ? Tabellenformat::Html : Tabellenformat::Tsv, titel),
                        ausgabe);
}

// tessaril-cli grundtext: welche Grundtextwoerter hinter den Funden eines Wortfelds stehen,
// direkt in einer Bibel mit Strong-Nummern oder ueber eine Vergleichsbibel.
// tessaril-cli wiedergaben: wie eine Nummer in einer Bibel wiedergegeben wird.
#include "analysis/Fundanalyse.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeilendialoge.h"
#include "cli/Zeilenausgabe.h"
#include "corpus/Laden.h"
#include "grundtext/Grundtext.h"
#include "grundtext/Grundtextanalyse.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both commands check their arguments completely before any Bible is loaded, so a usage error ends
// at once through Aufruffehler. After that a local Zustand is filled step by step: first the
// Bible, then the Bible's own numbers, unless a comparison Bible is named to supply them. From
// there grundtext runs a search and analyses its hits, while wiedergaben goes straight from the
// given numbers to the verses of a range. Both end in TabelleAusgeben; notes, warnings and errors
// go to std::cerr, so they stay out of the table.
const char kAufrufGrundtext[] =
    "Aufruf: tessaril-cli grundtext BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross] [--nummern]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]... [--umkreis K]\n"
    "        [--vergleich BIBELVERZEICHNIS] [--mindestens N] [--anzahl N] [--format tsv|htm] [-o DATEI]\n";

const char kAufrufWiedergaben[] =
    "Aufruf: tessaril-cli wiedergaben BIBELVERZEICHNIS NUMMER... [--vergleich BIBELVERZEICHNIS]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--mindestens N] [--anzahl N] [--format tsv|htm] [-o DATEI]\n";

// Gemeinsame Optionen beider Befehle.
struct Grundoptionen {
  // Mindestens and Anzahl stay text until Pruefen turns them into MindestZahl and HoechstZahl. The
  // defaults therefore stand twice, and a new default has to be set in the text, because Pruefen
  // parses that over the number.
  std::string Vergleich, Mindestens = "3", Anzahl = "50", Format = "tsv", Ausgabe;
  int MindestZahl = 3, HoechstZahl = 50;
  // The result tells whether the argument is an option of this struct, not whether its value was
  // good. A bad value is reported through fehler alone, so the caller has to look at fehler after
  // its loop.
  bool Lesen(int argc, char** argv, int& i, bool& fehler) {
    const std::string a = argv[i];
    // The comma operator reads the value first and tests it afterwards. An empty value has to be
    // an error, because an empty Vergleich later means "work without a comparison Bible".
    if (a == "--vergleich") OptionswertLesen(argc, argv, i, Vergleich, fehler), fehler = fehler || Vergleich.empty();
    else if (a == "--mindestens") OptionswertLesen(argc, argv, i, Mindestens, fehler);
    else if (a == "--anzahl") OptionswertLesen(argc, argv, i, Anzahl, fehler);
    else if (a == "--format") OptionswertLesen(argc, argv, i, Format, fehler);
    else if (a == "-o") OptionswertLesen(argc, argv, i, Ausgabe, fehler), fehler = fehler || Ausgabe.empty();
    else return false;
    return true;
  }
  // Returns the first complaint, or an empty text if everything fits. MindestZahl and HoechstZahl
  // follow the command line only after this has run.
  std::string Pruefen() {
    if (!ZahlLesen(Mindestens, 1, 1000000, MindestZahl)) return "--mindestens braucht eine Zahl von 1 bis 1000000.";
    if (!ZahlLesen(Anzahl, 1, 1000000, HoechstZahl)) return "--anzahl braucht eine Zahl von 1 bis 1000000.";
    if (Format != "tsv" && Format != "htm") return "Unbekanntes Format " + Format + ".";
    return {};
  }
};

// Laedt die Bibel wie beim Programmstart; 0 oder der Exit-Status.
int BibelLadenFuer(Zustand& z, const std::string& verzeichnis) {
  // BibelLaden is handed only z and the dialogs, so the directory has to be in z before the call.
  z.Bibelverzeichnis = verzeichnis;
  Ladedialoge laden(std::cerr, "");
  return BibelBrauchbar(z, BibelLaden(z, laden), "") ? 0 : 1;
}

// Die Nummern der Bibel selbst; 0 oder der Exit-Status mit Meldung.
int EigeneNummernLaden(Zustand& z) {
  // Numbers that are already there are kept, so a repeated call changes nothing.
  if (z.Bibel.Grundnummern) return 0;
  if (!GrundtextVorhanden(z.Bibelverzeichnis)) {
    std::cerr << "Fehler: Das Bibelverzeichnis " << z.Bibelverzeichnis
              << " hat keine Grundtextnummern. Geben Sie mit --vergleich BIBELVERZEICHNIS eine vorbereitete Bibel mit "
                 "Nummern an (./starten legt die King James Version in arbeitsplatz/Vergleichsbibel an).\n";
    return 1;
  }
  // Reads into a fresh object and hangs it into z.Bibel only on success; after a read error
  // Grundnummern is still null.
  auto g = std::make_shared<Grundtext>();
  std::string fehler;
  if (!GrundtextLesen(z.Bibelverzeichnis, z.Bibel.VerslisteS[VsText], *g, fehler)) {
    std::cerr << "Fehler: " << fehler << "\n";
    return 1;
  }
  z.Bibel.Grundnummern = std::move(g);
  return 0;
}

// Verse numbers count from 1, indexes from 0: "1001" gives 1000. No value gives 0, and "0" is
// lifted from -1 to 0. std::stoi throws on text that does not begin with a number, so the option
// text has to be checked beforehand.
std::int32_t BereichAnfang(const std::string& von) { return std::max(von.empty() ? 0 : std::stoi(von) - 1, 0); }
// The end is inclusive and capped at the last verse: with LetzterVersIndex 31101, "40000" gives
// 31101 and "500" gives 499.
std::int32_t BereichEnde(const Bibeldaten& b, const std::string& bis) {
  return std::min(bis.empty() ? b.LetzterVersIndex : std::stoi(bis) - 1, b.LetzterVersIndex);
}

// Anything but "htm" becomes TSV here, which relies on Pruefen having rejected other formats. The
// result is the exit status of the command.
int TabelleAusgeben(const Analysetabelle& t, const Grundoptionen& o, const std::string& titel) {
  return ZeilenAusgeben(TabellenZeilen(t, o.Format == "htm" ? Tabellenformat::Html : Tabellenformat::Tsv, titel),
                        o.Ausgabe);
}

}  // namespace

int BefehlGrundtext(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufrufGrundtext;
    return 0;
  }
  std::vector<std::string> frei;
  Suchaufruf suche;
  Grundoptionen o;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    // Search options are tried first, then the shared ones. An option with a bad value also
    // reaches continue; the loop then ends because its condition tests fehler.
    if (SuchoptionLesen(argc, argv, i, suche, fehler) || o.Lesen(argc, argv, i, fehler)) continue;
    if (!a.empty() && a[0] != '-') frei.push_back(a);
    else return Aufruffehler(kAufrufGrundtext, "Unbekannte Option " + a + ".");
  }
  if (fehler || frei.size() != 2) return Aufruffehler(kAufrufGrundtext, "");
  if (const std::string f = o.Pruefen(); !f.empty()) return Aufruffehler(kAufrufGrundtext, f);
  if (const int status = WortfelderLesen(frei[1], suche); status != 0) return status;

  Zustand z;
  if (const int status = BibelLadenFuer(z, frei[0]); status != 0) return status;
  // Ohne Vergleichsbibel rechnet der Befehl mit den Nummern der Bibel selbst.
  const bool vergleich = !o.Vergleich.empty();
  // Only the direct way needs numbers in the searched Bible itself. With --vergleich a Bible
  // without numbers gets past this point.
  if (!vergleich)
    if (const int status = EigeneNummernLaden(z); status != 0) return status;
  if (const int status = GrundnummernLaden(z, suche); status != 0) return status;
  Vergleichsbibel k;
  if (vergleich) {
    if (std::string f; !VergleichsbibelLaden(o.Vergleich, k, f)) {
      std::cerr << "Fehler: " << f << "\n";
      return 1;
    }
  }
  Zeilendialoge d(std::cerr, "");
  std::string infozeile;
  // The search leaves its hits in z.Fundliste, which FundeAnalysieren reads below. The info line
  // is printed before the result is tested, so it also appears when the search did not run
  // through.
  const bool gelaufen = SucheLaufen(z, d, suche, infozeile);
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (!gelaufen) return 1;

  const Bibeldaten& b = z.Bibel;
  const Fundanalyse a = FundeAnalysieren(b, z.Fundliste, suche.Wortfeld, suche.Modus);
  // The comparison works on the verses with hits, the range and both limits. The direct way takes
  // the whole analysis and only HoechstZahl, so --mindestens has no effect there.
  const Grundtextergebnis e =
      vergleich ? GrundtextVergleichen(b, k, a.Verse, BereichAnfang(suche.Von), BereichEnde(b, suche.Bis), o.MindestZahl,
                                       o.HoechstZahl)
                : GrundtextDirekt(b, *b.Grundnummern, a, o.HoechstZahl);
  std::cerr << GrundtextWegText(e, k.Titel) << "\n";
  // The table must get the same Grundtext from which e was computed: k.G for the comparison,
  // otherwise the Bible's own numbers.
  return TabelleAusgeben(GrundtextTabelle(vergleich ? k.G : *b.Grundnummern, e), o, "Grundtext");
}

int BefehlWiedergaben(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufrufWiedergaben;
    return 0;
  }
  std::vector<std::string> frei;
  Suchaufruf bereich;
  Grundoptionen o;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    // Of the search options only the range is accepted here. SuchoptionLesen does the reading, and
    // of bereich only Von and Bis are used.
    if (a == "--von" || a == "--bis") {
      SuchoptionLesen(argc, argv, i, bereich, fehler);
      continue;
    }
    if (o.Lesen(argc, argv, i, fehler)) continue;
    if (!a.empty() && a[0] != '-') frei.push_back(a);
    else return Aufruffehler(kAufrufWiedergaben, "Unbekannte Option " + a + ".");
  }
  if (fehler || frei.size() < 2) return Aufruffehler(kAufrufWiedergaben, "");
  if (const std::string f = o.Pruefen(); !f.empty()) return Aufruffehler(kAufrufWiedergaben, f);
  // The first free argument is the directory, all others are numbers: "bibel G26 G25" gives the
  // two numbers G26 and G25.
  const std::vector<std::string> nummern(frei.begin() + 1, frei.end());
  // Serves only as a check of the notation. The normalized form in x is dropped, and
  // NummernKennungen later gets the numbers as typed.
  for (const std::string& n : nummern)
    if (std::string x; !NummerNormalisieren(n, x))
      return Aufruffehler(kAufrufWiedergaben, n + " ist keine Grundtextnummer (wie G26 oder H157).");

  Zustand z;
  if (const int status = BibelLadenFuer(z, frei[0]); status != 0) return status;
  const Bibeldaten& b = z.Bibel;
  // The range can be fixed only after loading, since its end depends on the last verse of this
  // Bible. --von 500 --bis 400 gives 499 and 399 and is rejected below.
  const std::int32_t von = BereichAnfang(bereich.Von), bis = BereichEnde(b, bereich.Bis);
  if (bis < von) {
    std::cerr << "Fehler: Der Anfang des Bereichs liegt nach seinem Ende.\n";
    return 1;
  }
  std::vector<std::string> unbekannt;
  if (o.Vergleich.empty()) {
    if (const int status = EigeneNummernLaden(z); status != 0) return status;
    // Numbers the Bible does not have end up in unbekannt and only cause a warning; the run goes
    // on with the others.
    const auto kennungen = NummernKennungen(*b.Grundnummern, nummern, &unbekannt);
    for (const std::string& n : unbekannt) std::cerr << "Warnung: " << n << " kommt in dieser Bibel nicht vor.\n";
    return TabelleAusgeben(WiedergabenTabelle(WiedergabenDirekt(b, *b.Grundnummern, kennungen, von, bis)), o,
                           "Wiedergaben");
  }
  Vergleichsbibel k;
  if (std::string f; !VergleichsbibelLaden(o.Vergleich, k, f)) {
    std::cerr << "Fehler: " << f << "\n";
    return 1;
  }
  // The identifiers are looked up in k.G here, because WiedergabenVergleich works with the numbers
  // of the comparison Bible and not with those of b.
  const auto kennungen = NummernKennungen(k.G, nummern, &unbekannt);
  for (const std::string& n : unbekannt) std::cerr << "Warnung: " << n << " kommt in der Vergleichsbibel nicht vor.\n";
  std::vector<std::int32_t> verse;
  const auto w = WiedergabenVergleich(b, k, kennungen, von, bis, o.MindestZahl, o.HoechstZahl, &verse);
  std::cerr << "Über die Vergleichsbibel „" << k.Titel << "“: " << verse.size()
            << " Verse, deren Gegenstück die Nummer trägt.\n";
  return TabelleAusgeben(KollokationenTabelle(w), o, "Wiedergaben");
}

// tessaril-cli suche: "Neu ->" mit einem Wortfeld ueber einen Versbereich, dann "Und" und "-" mit
// weiteren Wortfeldern in der gegebenen Reihenfolge; das Ergebnis einspaltig wie "Speichern des
// Ergebnisses", die Informationszeile des letzten Schritts auf die Fehlerausgabe.
#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "cli/Bibelladen.h"
#include "cli/Suchaufruf.h"
#include "cli/Zeilendialoge.h"
#include "search/Export.h"
#include "search/Suchdaten.h"
#include "search/Suche.h"
#include "text/Dateien.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kAufruf[] =
    "Aufruf: tessaril-cli suche BIBELVERZEICHNIS WORTFELDDATEI [--fragmente] [--gross] [--nummern]\n"
    "        [--von VERSNUMMER] [--bis VERSNUMMER] [--und WORTFELDDATEI]... [--nicht WORTFELDDATEI]... [--umkreis K]\n"
    "        [--format ut8|txt|htm] [--wfname NAME] [-o DATEI]\n";

// Der Befehl legt einige zehntausend Zeilen an. Jede neue 4-KB-Seite kostet einen Seitenfehler,
// und die sind in virtuellen Maschinen teuer: den Heap einmal um 64 MB in grossen Seiten
// vergroessern und grosse Bloecke auch dort holen.
void HeapInGrossenSeiten() {
  constexpr std::size_t kSeite = 2u << 20;
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  // Auch der zweite Faden des Ladens soll diesen Heap nehmen, nicht eine eigene Arena.
  mallopt(M_ARENA_MAX, 1);
  void* p = std::malloc(1 << 20);  // erzwingt das Vergroessern des Heaps
  if (!p) return;
  const auto anfang = (reinterpret_cast<std::uintptr_t>(p) + kSeite - 1) & ~(kSeite - 1);
  const auto ende = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kSeite - 1);
  if (ende > anfang) madvise(reinterpret_cast<void*>(anfang), ende - anfang, MADV_HUGEPAGE);
  std::free(p);
}

// Einspaltig in UTF-8 auf die Standardausgabe, der haeufigste Fall: jede Zeile gleich in den Block,
// ohne sie erst als eigenen Text anzulegen. Dieselben Bytes wie ErgebnisExportZeilen mit
// ZeilenAusgeben; nach dem Anlegen des Blocks braucht es keinen Speicher mehr.
int FundeAusgeben(const std::vector<std::string>& fundliste, const Fundtexte& texte) {
  constexpr std::size_t kBlock = 256 << 10;
  std::string aus;
  aus.reserve(kBlock + (16 << 10));
  const auto& [text, buch, vers, kapitel] = texte.Listen;
  char zahl[24];
  std::size_t j = 0;
  for (std::size_t k = 0; k < fundliste.size(); ++k) {
    if (aus.size() >= kBlock) {
      AusgabeSchreiben(aus.data(), aus.size());
      aus.clear();
    }
    // Die Funde kommen meist in Versreihenfolge: erst der naechste Eintrag, dann die Suche.
    const std::int32_t nummer = FundlistenNummer(fundliste[k]);
    while (j < texte.Verse.size() && texte.Verse[j].Index < nummer) ++j;
    const Fundtexte::Vers* v =
        j < texte.Verse.size() && texte.Verse[j].Index == nummer ? &texte.Verse[j] : texte.Finden(nummer);
    aus += fundliste[k];
    aus += ' ';
    if (v) {
      aus += buch[v->Von];
      aus += ' ';
      aus += kapitel[v->Von];
      aus += ',';
      aus += vers[v->Von];
    }
    aus += " (";
    aus.append(zahl, static_cast<std::size_t>(std::to_chars(zahl, zahl + sizeof zahl, k + 1).ptr - zahl));
    aus += ")\r\n";
    if (!v) continue;
    for (std::size_t i = v->Von; i <= v->Bis; ++i) {
      aus += text[i];
      aus += "\r\n";
    }
  }
  AusgabeSchreiben(aus.data(), aus.size());
  return std::cout.flush().good() ? 0 : 2;
}

}  // namespace

int BefehlSuche(int argc, char** argv) {
  if (HilfeGewuenscht(argc, argv)) {
    std::cout << kAufruf;
    return 0;
  }
  HeapInGrossenSeiten();
  std::vector<std::string> frei;
  Suchaufruf suche;
  Ausgabeoptionen aus;
  bool fehler = false;
  for (int i = 1; i < argc && !fehler; ++i) {
    const std::string a = argv[i];
    if (SuchoptionLesen(argc, argv, i, suche, fehler) || AusgabeoptionLesen(argc, argv, i, aus, fehler)) continue;
    if (!a.empty() && a[0] != '-') frei.push_back(a);
    else fehler = true;
  }
  if (fehler || frei.size() != 2) {
    std::cerr << kAufruf;
    return 2;
  }
  if (const int status = WortfelderLesen(frei[1], suche); status != 0) return status;

  Zustand z;
  z.Bibelverzeichnis = frei[0];
  if (BibelverzeichnisVorpruefen(z.Bibelverzeichnis) == Vorpruefung::Unbrauchbar) return 1;
  // Das ODER-Wortfeld laeuft schon beim Lesen; von den Anzeigetexten kommen nur die der Funde.
  // Nach Grundtextnummern sucht der Befehl erst, wenn Verstexte und Nummern geladen sind.
  const bool imStrom = !suche.Modus.Nummern;
  Stromsuche strom;
  strom.Wortfeld = &suche.Wortfeld;
  strom.Modus = suche.Modus;
  if (std::string f; !SuchdatenLaden(z, !suche.Schritte.empty() || !imStrom, f, imStrom ? &strom : nullptr)) {
    std::cerr << f << "\n";
    return 1;
  }
  // Viele Funde: die Anzeigetexte ganz lesen, schon waehrend die Fundliste entsteht.
  GanzeAnzeigetexte ganz;
  if (imStrom && strom.Ergebnis.Funde.size() * 3 >= static_cast<std::size_t>(strom.Ergebnis.Verse) &&
      !strom.Ergebnis.Funde.empty())
    ganz.Beginnen(z.Bibelverzeichnis);
  if (const int status = GrundnummernLaden(z, suche); status != 0) return status;
  // "Und" im Umkreis braucht Buch und Kapitel jedes Verses.
  if (std::string f; suche.Umkreis > 0 && !suche.Schritte.empty() && !KapitelzuordnungLaden(z, f)) {
    std::cerr << f << "\n";
    return 2;
  }
  Zeilendialoge d(std::cerr, "");
  std::string infozeile;
  const bool gelaufen = SucheLaufen(z, d, suche, infozeile, imStrom ? &strom.Ergebnis : nullptr);
  if (!infozeile.empty()) std::cerr << infozeile << "\n";
  if (!gelaufen) return 1;

  if (z.Fundliste.empty()) {
    d.Zeige("Die Liste der Suchergebnisse ist leer.");
    return 0;
  }
  if (!imStrom) return ZeilenAusgeben(ErgebnisExportZeilen(z.Bibel, z.Fundliste, aus.Format, false, aus.WfName), aus.Datei);
  const Fundtexte texte = AnzeigezeilenNachladen(z, strom, &ganz);
  if (aus.Format == Ausgabeformat::Utf8 && aus.Datei.empty()) return FundeAusgeben(z.Fundliste, texte);
  const std::vector<std::string> zeilen = ErgebnisExportZeilen(
      z.Bibel, z.Fundliste, aus.Format, false, aus.WfName, [&](std::int32_t v) { return texte.Anzeige(v); });
  return ZeilenAusgeben(zeilen, aus.Datei);
}

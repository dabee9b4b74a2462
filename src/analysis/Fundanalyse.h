// Fundanalyse: welche Woerter des Wortfeldes die Funde tragen (Wortanteile), jeder Treffer in
// seinem Zusammenhang (Konkordanzzeilen) und wo in der Bibel die Funde liegen (Verteilung).
// Kern ohne Fenster; Fenster TFundanalyse und "tessaril-cli analyse" teilen diese Funktionen.
//
// Treffer sind Woerter des Verstextes (VerslisteS[VsText], zerlegt nach den Wortregeln der
// Wortliste): ganze Woerter, wenn das Wort einem Eintrag gleicht; Fragmente, wenn der Eintrag im
// Wort steht, ohne "gross" mit der Faltung der Suche (nur A-Z).
#pragma once

#include "search/Export.h"
#include "search/Suche.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;

// Ein passendes Wort eines Fundverses.
struct Fundwort {
  std::int32_t Vers = 0;        // Versindex
  std::uint32_t Anfang = 0;     // Bytes im Verstext, [Anfang, Ende)
  std::uint32_t Ende = 0;
  std::uint32_t Eintraege = 0;  // Index in Fundanalyse::Eintragslisten
  // Nachbarwoerter im selben Vers (Bytebereiche; Anfang == Ende: keins): 1L, 2L, 1R, 2R.
  std::uint32_t Nachbar[4][2] = {};
};

// Die Grundlage aller drei Ansichten: Fundverse in Bibelreihenfolge (jeder einmal) und ihre
// passenden Woerter in Reihenfolge.
struct Fundanalyse {
  std::vector<std::string> Eintraege;  // verschiedene, nicht leere Eintraege des Wortfeldes
  std::vector<std::int32_t> Verse;     // Versindizes, aufsteigend, ohne Doppelte
  std::vector<Fundwort> Woerter;       // nach Vers, dann Stelle im Vers
  // Je Treffer die Liste der passenden Eintraege (Indizes in Eintraege), geteilt zwischen
  // gleichen Woertern.
  std::vector<std::vector<std::uint32_t>> Eintragslisten;
  // Buch jedes Fundverses (Index in Buecher) und die Buecher als Namen wie in den Adressen.
  std::vector<std::uint32_t> VersBuch;  // parallel zu Verse
  std::vector<std::string> Buecher;     // Reihenfolge des ersten Vorkommens in der Bibel
};

// Verse der Fundliste (Doppelte nur einmal, unbekannte Nummern fallen weg) und ihre Treffer.
Fundanalyse FundeAnalysieren(const Bibeldaten& b, const std::vector<std::string>& fundliste,
                             const std::vector<std::string>& wortfeld, Suchmodus modus);

// Buchname eines Verses wie in den Adressen der Ergebnisliste (AdrBuch der ersten Anzeigezeile).
std::string_view VersBuchname(const Bibeldaten& b, std::int32_t versindex);

// Verstext eines Fundworts und der Text seiner Woerter.
std::string_view AnalyseVerstext(const Bibeldaten& b, std::int32_t versindex);

// --- 1. Wortanteile

struct Wortanteil {
  std::string Wort;  // Eintrag; "Summe" in der Summenzeile
  std::int32_t Verse = 0;
  std::int32_t Vorkommen = 0;
  std::vector<std::int32_t> JeBuch;  // parallel zu Wortanteile::Buecher
};

struct Wortanteile {
  std::vector<std::string> Buecher;  // nur Buecher mit mindestens einem Treffer, Bibelreihenfolge
  std::vector<Wortanteil> Zeilen;    // nach Vorkommen absteigend, dann Eintrag byteweise
  Wortanteil Summe;                  // Verse: alle Fundverse; Vorkommen: passende Woerter (je einmal)
};

Wortanteile WortanteileBerechnen(const Fundanalyse& a);

// Reihenfolge der Zeilen (Indizes in w.Zeilen), wie die Tabelle sie zeigt: nach spalte (0 das Wort
// in Woerterbuchordnung, 1 Verse, 2 Vorkommen, 3 + i das Buch i), bei Gleichstand in der
// berechneten Reihenfolge; Woerter ohne Treffer bleiben in ihrer Reihenfolge am Ende. Eine Spalte,
// die es nicht gibt (etwa -1): die berechnete Reihenfolge.
std::vector<std::size_t> WortanteileOrdnen(const Wortanteile& w, int spalte, bool aufsteigend);

// --- 2. Konkordanzzeilen

enum class KonkordanzSortierung { Stelle, Wort, Links1, Links2, Rechts1, Rechts2 };
// "stelle", "wort", "1L", "2L", "1R", "2R"; false bei anderem Text.
bool SortierungLesen(const std::string& text, KonkordanzSortierung& s);

// Reihenfolge der Treffer (Indizes in a.Woerter); nur Treffer, die eintrag passen (-1: alle).
// Vergleiche byteweise mit Faltung von A-Z, zuletzt nach Stelle.
std::vector<std::uint32_t> KonkordanzOrdnen(const Bibeldaten& b, const Fundanalyse& a, KonkordanzSortierung s,
                                            std::int32_t eintrag = -1);

struct Konkordanzzeile {
  std::string Stelle;  // Adresse wie im Ergebnisexport
  std::string Links;   // hoechstens kontext Zeichen vor dem Wort, Tabulator als Leerzeichen
  std::string Wort;
  std::string Rechts;
};
Konkordanzzeile KonkordanzZeile(const Bibeldaten& b, const Fundwort& w, int kontext);

// --- 3. Verteilung

// Eine Zeile des Streifens: die Fundverse (Versindizes, aufsteigend) unter einem Namen.
struct Verteilungszeile {
  std::string Name;
  std::vector<std::int32_t> Verse;
};

// Buchanfaenge im Bereich [von, bis] (Versindizes): erster Vers jedes Buchs und sein Name.
struct Buchgrenze {
  std::int32_t Vers = 0;
  std::string Name;
};
std::vector<Buchgrenze> Buchgrenzen(const Bibeldaten& b, std::int32_t von, std::int32_t bis);
// Abschnitte der Bibel wie im Statistikfenster (AT und NT je Geschichts-, Lehr- und prophetische
// Buecher), soweit sie in [von, bis] liegen: erster Vers im Bereich und Name des Abschnitts.
std::vector<Buchgrenze> Abschnittsgrenzen(const Bibeldaten& b, std::int32_t von, std::int32_t bis);

// Kopfzeilenteil: ueber welchem Bereich Streifen und Kollokationen zaehlen.
std::string ErgebnisbereichText(const Bibeldaten& b, const Suchbereich& r);

// Eine weitere Zeile des Streifens aus einer Datei (ihre Zeilen; ansi bei ".txt"). Beginnt eine
// Zeile wie die Kopfzeile einer gespeicherten Ergebnisliste mit einer Versnummer (die ersten acht
// Zeichen, oder die ganze kuerzere Zeile, sind eine Zahl von 0 bis letzterVersIndex), ist die Datei
// ein Ergebnis mit festen Versen; sonst ein Wortfeld, das ueber dem Bereich gesucht wird.
struct Streifenquelle {
  bool Ergebnis = false;
  std::vector<std::int32_t> Verse;    // Ergebnis: Versindizes, aufsteigend, ohne Doppelte
  std::vector<std::string> Wortfeld;  // sonst
  bool Leer() const { return Verse.empty() && Wortfeld.empty(); }
};
Streifenquelle StreifenquelleLesen(const std::vector<std::string>& zeilen, bool ansi, std::int32_t letzterVersIndex);

// Name einer Zeile aus einer Datei: der Dateiname ohne Ordner und Endung.
std::string ZeilennameAusDatei(const std::string& pfad);

// Alles, was der Streifen zeigt (gezeichnet in Verteilungsbild.h, mit Qt).
struct Verteilungsbild {
  std::int32_t Von = 0;  // Versindizes des Bereichs, beide eingeschlossen
  std::int32_t Bis = -1;
  std::vector<Buchgrenze> Buecher;
  std::vector<Buchgrenze> Abschnitte;  // ueber den Buchnamen beschriftet
  std::vector<Verteilungszeile> Zeilen;
};

// Verse einer ODER-Suche mit wortfeld ueber [von, bis] auf dem Verstext (fuer weitere Zeilen).
std::vector<std::int32_t> VerteilungSuchen(const Bibeldaten& b, const std::vector<std::string>& wortfeld,
                                           Suchmodus modus, std::int32_t von, std::int32_t bis);

// --- 4. Kollokationen

// Ein Wort, das in den Fundversen auffallend haeufiger steht als im Rest des Bereichs.
struct Kollokation {
  std::string Wort;
  std::int32_t InFunden = 0;  // a: Vorkommen in den Fundversen
  std::int32_t ImRest = 0;    // b: Vorkommen in den uebrigen Versen des Bereichs
  double LogLikelihood = 0;   // G²
};

// F = die Fundverse (jeder einmal), Rest = Verse von [von, bis] ohne F. Woerter des Verstextes nach
// den Wortregeln der Wortliste in genauer Form; weg faellt, was das Wortfeld trifft (Regel der
// Suche), seltener als mindestens in F steht oder in F nicht haeufiger ist als im Rest. Nach G²
// absteigend, dann byteweise; hoechstens anzahl.
std::vector<Kollokation> KollokationenBerechnen(const Bibeldaten& b, const std::vector<std::int32_t>& funde,
                                                const std::vector<std::string>& wortfeld, Suchmodus modus,
                                                std::int32_t von, std::int32_t bis, std::int32_t mindestens = 3,
                                                std::int32_t anzahl = 50);

// --- Tabellen fuer Export und Kommandozeile

enum class Analyseansicht { Woerter, Kwic, Verteilung, Kollokationen };

// Kopfzeile und Zeilen einer Ansicht als Zellen.
struct Analysetabelle {
  std::vector<std::vector<std::string>> Zeilen;  // erste Zeile: Kopf
  std::int32_t Wortspalte = -1;                  // in HTML fett (Konkordanz)
};
// Zeilen in der Reihenfolge reihe (Indizes in w.Zeilen; leer: die berechnete), die Summe zuletzt.
Analysetabelle WoerterTabelle(const Wortanteile& w, const std::vector<std::size_t>& reihe = {});
Analysetabelle KwicTabelle(const Bibeldaten& b, const Fundanalyse& a, const std::vector<std::uint32_t>& ordnung,
                           int kontext);
Analysetabelle VerteilungTabelle(const Bibeldaten& b, const Fundanalyse& a);
// G² mit zwei Nachkommastellen und Dezimalkomma.
Analysetabelle KollokationenTabelle(const std::vector<Kollokation>& k);

// Zeilen einer Tabelle zum Schreiben (ohne Zeilenende): tsv in UTF-8 (Tabulator zwischen den
// Feldern), Ansi als tsv in Windows-1252, Html als kleines Dokument (UTF-8, maskiert).
enum class Tabellenformat { Tsv, Ansi, Html };
std::vector<std::string> TabellenZeilen(const Analysetabelle& t, Tabellenformat f, const std::string& titel);

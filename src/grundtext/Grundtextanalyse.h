// Die Grundtextwoerter hinter einem Wortfeld: direkt in einer Bibel mit Strong-Nummern, oder
// ueber eine Vergleichsbibel mit Nummern fuer jede andere Bibel; die Wiedergaben einer Nummer und
// die Suche nach Nummern. Kern ohne Fenster; Fenster und "tessaril-cli grundtext" teilen das.
#pragma once

#include "analysis/Fundanalyse.h"
#include "grundtext/Grundtext.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Bibeldaten;

// Platz eines Verses in jeder Bibel: Buch (Platz im Kanon), Kapitel und Vers, wie sie dastehen.
// 0: der Vers laesst sich nicht zuordnen (Buch unbekannt, Kapitel oder Vers keine Zahl).
std::uint64_t Versschluessel(std::string_view buch, std::int32_t kapitel, std::int32_t vers);

// Eine vorbereitete Bibel mit Nummern, an der eine andere Bibel ihre Verse misst.
struct Vergleichsbibel {
  std::string Verzeichnis;
  std::string Titel;  // erste Zeile von Rechte.txt
  Grundtext G;
  std::unordered_map<std::uint64_t, std::int32_t> Verse;  // Versschluessel -> Versindex
};

// Liest Verslisten, Verstexte, Rechte.txt, Grundtext.txt und Grundwoerter.txt. false mit
// deutscher Meldung, wenn etwas fehlt oder nicht zusammenpasst.
bool VergleichsbibelLaden(const std::string& verzeichnis, Vergleichsbibel& k, std::string& fehler);

struct Grundtextzeile {
  std::uint32_t Kennung = 0;  // im Grundtext, aus dem die Zeile stammt
  // Direkt: passende Woerter der Fundverse mit dieser Nummer, ihre Verse und Formen mit Zahl.
  std::int32_t Vorkommen = 0;
  std::int32_t Verse = 0;
  std::vector<std::pair<std::string, std::int32_t>> Woerter;
  // Ueber die Vergleichsbibel: a, b und G².
  std::int32_t InFunden = 0;
  std::int32_t ImRest = 0;
  double G2 = 0;
};

struct Grundtextergebnis {
  bool Vergleich = false;
  std::vector<Grundtextzeile> Zeilen;
  // Nur ueber die Vergleichsbibel: zugeordnete Fund- und uebrige Verse (c1, c2), Verse ohne
  // Gegenstueck in der Vergleichsbibel (weggelassen).
  std::int32_t Fundverse = 0;
  std::int32_t Restverse = 0;
  std::int32_t OhneGegenstueck = 0;
};

// Direkt: je passendem Wort der Fundverse (Regel der Analyse) seine Nummern. Nach Vorkommen
// absteigend, dann nach Nummer; hoechstens anzahl Zeilen.
Grundtextergebnis GrundtextDirekt(const Bibeldaten& b, const Grundtext& g, const Fundanalyse& a,
                                  std::int32_t anzahl = 50);

// Ueber die Vergleichsbibel: jeder Vers von [von, bis] und jeder Fundvers ueber seine Adresse.
// a = Fundverse, deren Gegenstueck die Nummer traegt, b = uebrige zugeordnete Verse mit ihr,
// c1, c2 = zugeordnete Fund- und uebrige Verse; G² = 2·(a·ln(a/E1) + b·ln(b/E2)),
// E1 = c1·(a+b)/(c1+c2), E2 = c2·(a+b)/(c1+c2). Bleiben: a/c1 > b/c2 und a >= mindestens; nach
// G² (auf zwei Stellen gerundet) absteigend, dann nach Nummer; hoechstens anzahl.
Grundtextergebnis GrundtextVergleichen(const Bibeldaten& b, const Vergleichsbibel& k,
                                       const std::vector<std::int32_t>& funde, std::int32_t von, std::int32_t bis,
                                       std::int32_t mindestens = 3, std::int32_t anzahl = 50);

// Kennungen der Nummern in g; unbekannte fehlen, in unbekannt (wenn angegeben) jede einmal.
std::vector<std::uint32_t> NummernKennungen(const Grundtext& g, const std::vector<std::string>& nummern,
                                            std::vector<std::string>* unbekannt = nullptr);

// Wiedergaben direkt: jede Wortform in [von, bis], die eine der Nummern traegt, mit Vorkommen
// und Versen; nach Vorkommen absteigend, dann byteweise.
struct Wiedergabe {
  std::string Wort;
  std::int32_t Vorkommen = 0;
  std::int32_t Verse = 0;
};
std::vector<Wiedergabe> WiedergabenDirekt(const Bibeldaten& b, const Grundtext& g,
                                          const std::vector<std::uint32_t>& kennungen, std::int32_t von,
                                          std::int32_t bis);

// Die Wortformen eines Bereichs mit ihren Vorkommen, einmal gezaehlt fuer viele Wiedergaben:
// der Rest eines Bereichs ist dann der Bereich ohne die wenigen Fundverse.
class Bereichswoerter {
 public:
  // Zaehlt [von, bis] von b, wenn es nicht schon genau diesen Bereich desselben Textes haelt.
  void Zaehlen(const Bibeldaten& b, std::int32_t von, std::int32_t bis);
  std::int32_t Nr(std::string_view wort) const;  // -1: kommt im Bereich nicht vor
  std::string_view Wort(std::size_t nr) const { return formen_[nr]; }
  std::size_t Formen() const { return formen_.size(); }
  std::int64_t Vorkommen(std::size_t nr) const { return vorkommen_[nr]; }
  std::int64_t Summe() const { return summe_; }

 private:
  const void* text_ = nullptr;  // Puffer der gezaehlten Verstexte
  std::size_t verse_ = 0;
  std::int32_t von_ = 0, bis_ = -1;
  std::unordered_map<std::string, std::int32_t> nr_;
  std::vector<std::string> formen_;
  std::vector<std::int64_t> vorkommen_;
  std::int64_t summe_ = 0;
};

// Wiedergaben ueber die Vergleichsbibel: die Verse von [von, bis], deren Gegenstueck eine der
// Nummern traegt (verse), und die Woerter, die in ihnen auffallen (Kollokationen ohne Wortfeld,
// gleich KollokationenBerechnen). bereich: die Zaehlung des Bereichs, fuer weitere Aufrufe
// behalten (nullptr: nur fuer diesen Aufruf).
std::vector<Kollokation> WiedergabenVergleich(const Bibeldaten& b, const Vergleichsbibel& k,
                                              const std::vector<std::uint32_t>& kennungen, std::int32_t von,
                                              std::int32_t bis, std::int32_t mindestens = 3,
                                              std::int32_t anzahl = 50, std::vector<std::int32_t>* verse = nullptr,
                                              Bereichswoerter* bereich = nullptr);

// Suche nach Nummern: Bitfeld ueber die Verse von g (64 je Wort), gesetzt fuer jeden Vers, der
// eine der Nummern des Wortfelds traegt. Eintraege, die keine Nummer sind, finden nichts.
std::vector<std::uint64_t> NummernTreffer(const Grundtext& g, const std::vector<std::string>& wortfeld);

// Die Eintraege eines Wortfelds, die keine Grundtextnummer sind, fuer einen Hinweis; leer, wenn
// alle es sind.
std::string KeineNummerHinweis(const std::vector<std::string>& wortfeld);

// Tabellen wie die der Fundanalyse (G² mit zwei Stellen und Dezimalkomma).
Analysetabelle GrundtextTabelle(const Grundtext& g, const Grundtextergebnis& e);
Analysetabelle WiedergabenTabelle(const std::vector<Wiedergabe>& w);

// Die Zeile ueber der Tabelle: wie sie berechnet wurde.
std::string GrundtextWegText(const Grundtextergebnis& e, const std::string& vergleichstitel);

// --- Fuer das Programm

struct Zustand;

// Der Ordner der Vergleichsbibel: wie in Tessaril.ini gemerkt, sonst "Vergleichsbibel" im
// Programmverzeichnis, wenn es ihn gibt; sonst leer.
std::string VergleichsbibelOrdner(const Zustand& z);
void VergleichsbibelMerken(Zustand& z, const std::string& ordner);

// Liest nach dem Laden einer Bibel ihre Grundtextnummern nach b.Grundnummern (ohne Grundtext.txt
// bleibt es leer). false mit Meldung, wenn die Datei nicht zum Text passt oder unlesbar ist.
bool GrundnummernBereitstellen(Bibeldaten& b, const std::string& verzeichnis, std::string& fehler);

// Was der Reiter "Grundtext" zeigt: direkt, wenn die Bibel Nummern hat, sonst ueber die
// Vergleichsbibel k (nullptr: keine brauchbare; dann sagt Weg, was fehlt).
struct Grundtextansicht {
  Grundtextergebnis Ergebnis;
  const Grundtext* G = nullptr;  // Grundtext, auf den sich die Kennungen beziehen
  std::string Weg;
};
Grundtextansicht GrundtextAnsehen(const Bibeldaten& b, const Fundanalyse& a, const Vergleichsbibel* k,
                                  const std::string& vergleichsfehler, std::int32_t von, std::int32_t bis,
                                  std::int32_t mindestens, std::int32_t anzahl);

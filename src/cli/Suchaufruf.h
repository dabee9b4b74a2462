// Die Suche von der Kommandozeile, geteilt von "suche" und "statistik": Suchoptionen lesen,
// Wortfelddateien einlesen und die Schritte "Neu ->", "Und" und "-" laufen lassen.
#pragma once

#include "cli/Zeilenausgabe.h"
#include "search/Export.h"
#include "search/Suche.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Zustand;
class Dialoge;

struct Suchaufruf {
  Suchmodus Modus;
  std::string Von, Bis;  // Versnummern; leer: erster bzw. letzter Vers
  std::vector<std::pair<Suchschritt, std::string>> Schritte;  // "--und"/"--nicht" mit Wortfelddatei
  std::vector<std::string> Wortfeld;
  std::vector<std::vector<std::string>> Felder;  // je Schritt
  std::int32_t Umkreis = 0;  // "--umkreis": gilt fuer jedes "--und"
};

// Liest die Suchoption argv[i] (--fragmente, --gross, --nummern, --von, --bis, --und, --nicht, --umkreis) samt Wert und
// rueckt i hinter den Wert. false, wenn argv[i] keine Suchoption ist; fehler bei fehlendem oder
// falschem Wert.
bool SuchoptionLesen(int argc, char** argv, int& i, Suchaufruf& a, bool& fehler);

// Eine Wortfelddatei wie "Einlesen" der Wortfeldgruppe. 0, sonst Meldung auf der Fehlerausgabe
// und der Exit-Status (2 falsche Endung, 1 unlesbare Datei).
int WortfeldLesen(const std::string& datei, std::vector<std::string>& wortfeld);
// Die Zeilen einer solchen Datei, noch nicht gedeutet; ansi bei ".txt". Rueckgabe wie oben.
int TextdateiLesen(const std::string& datei, std::vector<std::string>& zeilen, bool& ansi);

// Liest das Wortfeld und die Felder der Schritte wie "Einlesen" der Wortfeldgruppe. 0, sonst
// Meldung auf der Fehlerausgabe und der Exit-Status (2 falsche Endung, 1 unlesbare Datei).
int WortfelderLesen(const std::string& datei, Suchaufruf& a);

// Leert das Ergebnis und sucht wie "Neu ->", dann jeden Schritt. false nach einem gemeldeten
// Abbruch (Bereich verkehrt, Text mit Adressen fehlt). infozeile: die letzte Informationszeile.
// vorab: das ODER-Wortfeld lief schon beim Lesen des Originaltexts (siehe Stromsuche).
bool SucheLaufen(Zustand& z, Dialoge& d, const Suchaufruf& a, std::string& infozeile,
                 const Vorabsuche* vorab = nullptr);

// Mit --nummern: liest die Grundtextnummern der geladenen Bibel (Verstexte muessen geladen sein)
// nach z.Bibel.Grundnummern. 0, sonst Meldung auf der Fehlerausgabe und der Exit-Status (1: die
// Bibel hat keine oder kaputte Nummern; 2: --nummern mit --fragmente oder --gross).
int GrundnummernLaden(Zustand& z, const Suchaufruf& a);

// Wert der Option argv[i] aus argv[i + 1]; i rueckt weiter. fehler, wenn er fehlt.
void OptionswertLesen(int argc, char** argv, int& i, std::string& ziel, bool& fehler);

// Die Ausgabeoptionen von "suche" und "statistik".
struct Ausgabeoptionen {
  Ausgabeformat Format = Ausgabeformat::Utf8;
  std::string WfName = "WFName";
  std::string Datei;  // leer: Standardausgabe
};

// Liest --format, --wfname oder -o samt Wert; false, wenn argv[i] keine davon ist.
bool AusgabeoptionLesen(int argc, char** argv, int& i, Ausgabeoptionen& a, bool& fehler);

// Nur Ziffern, hoechstens neun.
bool IstZahl(const std::string& s);
// IstZahl und im Bereich [min, max]; dann steht sie in wert.
bool ZahlLesen(const std::string& text, int min, int max, int& wert);
// Falscher Aufruf: "Fehler: meldung" (wenn nicht leer) und der Aufruf auf die Fehlerausgabe; 2.
int Aufruffehler(const char* aufruf, const std::string& meldung);

// "ut8", "txt" oder "htm"; false bei anderem Text.
bool FormatLesen(const std::string& text, Ausgabeformat& f);


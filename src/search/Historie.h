// Historie der Wortfelder: jeder abgeschlossene Suchschritt mit seinem Wortfeld, und ihre
// Tabellendatei (eine Spalte je Schritt).
#pragma once

#include <string>
#include <vector>

struct Zustand;
class Dialoge;

// Haengt den Schritt ("ODER", "UND", "NICHT") mit dem Wortfeld an die gueltigen Eintraege an.
void HistorieErweitern(Zustand& z, const std::string& art, const std::vector<std::string>& wortfeld);

// Die Woerter aller Wortfelder, die das Ergebnis gebaut haben (Schritte "ODER" und "UND" seit dem
// Leeren, nicht "NICHT"), jedes einmal, in der Folge der Schritte, dazu das aktuelle Wortfeld,
// ausser es ist das eines "NICHT"-Schritts; ohne Schritte das aktuelle Wortfeld. Sie werden in
// Ergebnisliste und Kapitel hervorgehoben.
std::vector<std::string> ErgebnisWortfeld(const Zustand& z, const std::vector<std::string>& wortfeld);

// Die Zeilen der Tabelle: Zeile j haelt Element j jedes gueltigen Eintrags, getrennt durch ";".
std::vector<std::string> HistorieTabelle(const Zustand& z);

// "Historie der Wortfelder speichern": Dialog, Schreiben, Meldungen, Protokollzeile.
void HistorieSpeichern(Zustand& z, Dialoge& d);

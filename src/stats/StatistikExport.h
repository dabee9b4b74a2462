// Speichern der beiden Statistiktabellen als HTML, ANSI- oder UTF-8-Text: Ueberschriften,
// Zeilen und der Ablauf mit Dialog, damit Fenster, Kommandozeile und Tests dieselben Bytes bekommen.
#pragma once

#include "search/Export.h"
#include "stats/Ansicht.h"
#include "stats/Statistik.h"

#include <string>
#include <vector>

struct Zustand;
class Dialoge;

// Welche Tabelle gespeichert wird: BUeBib ("Gesamtüberblick") oder BUe ("Detailansicht").
enum class StatTabelle { Ueberblick, Detail };

// Der Wortfeldname gilt als nicht gesetzt, wenn er genau "WFName" lautet.
bool WortfeldnameGesetzt(const std::string& wfName);

// Alle Zeilen der Datei, schon in der Kodierung des Formats. beschreibung ist die dritte
// Ueberschriftszeile der Detailansicht (nur ohne Wortfeldnamen geschrieben).
std::vector<std::string> StatistikExportZeilen(const Raster& r, Ausgabeformat f, StatTabelle t,
                                               const std::string& wfName, const std::string& beschreibung);

// Dialogfilter und vorgeschlagener Dateiname der sechs Speicherknoepfe.
std::vector<std::pair<std::string, std::string>> StatistikFilter(StatTabelle t, Ausgabeformat f);
std::string StatistikDateiname(StatTabelle t, const std::string& wfName);

// Speichern mit Dialog "Bibelstatistk sichern als"; false, wenn nichts geschrieben wurde.
// Ein Schreibfehler geht an den Fehlerbericht.
bool StatistikSpeichern(const Zustand& z, Dialoge& d, const Raster& r, Ausgabeformat f, StatTabelle t,
                        const std::string& wfName, const std::string& beschreibung);

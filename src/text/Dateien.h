// Dateiregeln des Programms: ganze Dateien lesen, Zeilen an CR LF, LF oder CR trennen,
// mit CR LF ohne BOM schreiben, und Dateien atomar ersetzen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Zeilenliste;

// Ergebnis eines Dateizugriffs; bei Fehler steht in Fehler der Text fuer den Fehlerbericht.
struct DateiErgebnis {
  bool Ok = true;
  std::string Fehler;
  explicit operator bool() const { return Ok; }
};

// Deutscher Text zu einer Fehlernummer des Systems (errno), ohne Punkt am Ende.
std::string SystemFehlertext(int fehlernummer);
// Scheiterte das Lesen nur, weil der Speicher nicht reichte (kein Fehler der Datei)?
bool SpeicherFehlte(const DateiErgebnis& e);

// Liest die ganze Datei in inhalt. Fehler: fehlende oder unlesbare Datei, Ordner.
DateiErgebnis DateiLesen(const std::string& pfad, std::string& inhalt);

// Groesse einer Datei, die sich lesen liesse, mit denselben Fehlern wie DateiLesen (fehlend,
// unlesbar, Ordner, keine gewoehnliche Datei).
DateiErgebnis DateiGroesse(const std::string& pfad, std::uint64_t& groesse);

// Zerlegt einen Dateiinhalt in Zeilen; CR LF, LF und CR beenden eine Zeile, eine leere
// letzte Zeile ist kein Eintrag. Ein BOM bleibt Teil der ersten Zeile.
std::vector<std::string> ZeilenTeilen(const std::string& inhalt);

// Zahl der Zeilen, die ZeilenTeilen liefern wuerde, ohne sie anzulegen. nurLf (wenn gegeben)
// sagt, ob jedes CR vor einem LF steht: dann endet jede Zeile genau an einem LF.
size_t ZeilenZahl(std::string_view inhalt, bool* nurLf = nullptr);

// Liest eine Datei als Zeilenliste.
DateiErgebnis ZeilenLesen(const std::string& pfad, std::vector<std::string>& zeilen);
// Dasselbe ohne Kopie jeder Zeile: die Liste behaelt den Dateiinhalt als Puffer.
DateiErgebnis ZeilenLesen(const std::string& pfad, Zeilenliste& zeilen);
// Dasselbe immer in eigenen Speicher, auch wenn Abbilden erlaubt ist: wo der Heap schon in grossen
// Seiten liegt, ist das erste Lesen abgebildeter Seiten teurer als die Kopie.
DateiErgebnis ZeilenKopiertLesen(const std::string& pfad, Zeilenliste& zeilen);

// Erlaubt ZeilenLesen, gewoehnliche Dateien nur lesbar abzubilden statt sie zu kopieren: spart
// das Kopieren und die Seitenfehler frischen Speichers. Fuer kurzlebige Prozesse (Kommandozeile):
// wird eine abgebildete Datei waehrenddessen gekuerzt, endet der Prozess mit SIGBUS.
void DateiabbildungErlauben(bool erlaubt);

// Ersetzt die Datei atomar durch inhalt (Bytes unveraendert). Bei Fehler bleibt die alte Datei.
DateiErgebnis DateiSchreiben(const std::string& pfad, const std::string& inhalt);

// Schreibt jede Zeile mit CR LF, ohne BOM, atomar.
DateiErgebnis ZeilenSchreiben(const std::string& pfad, const std::vector<std::string>& zeilen);

// Verbindet Ordner und Name mit dem Trennzeichen der Plattform.
std::string PfadVerbinden(const std::string& ordner, const std::string& name);

bool DateiExistiert(const std::string& pfad);   // gewoehnliche Datei
bool OrdnerExistiert(const std::string& pfad);
DateiErgebnis DateiLoeschen(const std::string& pfad);
DateiErgebnis DateiUmbenennen(const std::string& alt, const std::string& neu);

// Ein Text als Teil eines Dateinamens: Zeichen, die Dateisysteme nicht moegen ("/", "\\", ":",
// "*", "?", "\"", "<", ">", "|", Steuerzeichen), werden "_", Leerraum wird ein Leerzeichen, die
// Enden ohne Leerzeichen und Punkte; hoechstens 100 Bytes (an einer Zeichengrenze).
std::string Dateinamenteil(std::string_view text);

// Haengt die Erweiterung an, ausser die letzten Zeichen des Namens sind schon genau diese.
std::string MitErweiterung(const std::string& name, const std::string& erweiterung);

// Stand einer Datei laut Dateisystem; gleich heisst: seitdem nicht geschrieben.
struct Dateistand {
  std::uint64_t Groesse = 0, Inode = 0, Geraet = 0;
  std::int64_t Geaendert = 0, Status = 0;  // Nanosekunden
  bool operator==(const Dateistand&) const = default;
};

// false, wenn die Datei nicht da oder keine gewoehnliche Datei ist.
bool DateistandLesen(const std::string& pfad, Dateistand& stand);

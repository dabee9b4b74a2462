// Speichern und Einlesen von Ergebnisliste und Wortfeld als HTML, ANSI (Windows-1252) oder UTF8.
// Die Zeilen entstehen hier; die Ablaeufe mit Dialogen und Meldungen ebenfalls, damit Fenster,
// Kommandozeile und Tests dieselben Bytes bekommen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Bibeldaten;
struct Zustand;
class Dialoge;

// Der Wert ist zugleich der Filtereintrag des Dateidialogs.
enum class Ausgabeformat { Html = 1, Ansi = 2, Utf8 = 3 };

// ".htm", ".txt", ".ut8"
std::string Erweiterung(Ausgabeformat f);
// HTML|*.htm|ANSI-Text|*.txt|UTF8-Text|*.ut8|Alle Dateien|*.*
std::vector<std::pair<std::string, std::string>> ExportFilter();

// Kopfzeile eines Fundes in den Exporten: Eintrag + " " + Adresse + " (" + k + 1 + ")".
std::string ErgebnisKopfzeile(const Bibeldaten& b, std::size_t k, const std::string& eintrag);

// Adresse und Anzeigezeilen eines Verses, wenn sie nicht aus den Bibeldaten kommen (die
// Kommandozeile liest nur die der Funde nach).
struct Fundanzeige {
  std::string Adresse;
  std::vector<std::string> Zeilen;
};
using Fundanzeigen = std::function<Fundanzeige(std::int32_t versindex)>;

// Alle Zeilen der Ergebnisdatei, schon in der Kodierung des Formats; mit anzeigen kommen Adresse
// und Anzeigezeilen jedes Fundes von dort.
std::vector<std::string> ErgebnisExportZeilen(const Bibeldaten& b, const std::vector<std::string>& fundliste,
                                              Ausgabeformat f, bool mehrspaltig, const std::string& wfName,
                                              const Fundanzeigen& anzeigen = {});

// Alle Zeilen der Wortfelddatei mit spalten Spalten (1..10).
std::vector<std::string> WortfeldExportZeilen(const std::vector<std::string>& wortfeld, int spalten,
                                              Ausgabeformat f, const std::string& wfName);

// Spaltenzahl aus dem Text von AnzSp: keine Zahl -> 1, sonst auf 1..10 begrenzt.
int SpaltenZahl(const std::string& text);
// Neuer Text von AnzSp nach einer Aenderung ("1", wenn keine Zahl darin steht).
std::string AnzSpText(const std::string& text);

// Eingelesene Ergebnisdatei: jede Zeile (nach UTF-8) ist ein Eintrag der Ergebnisliste; beginnt
// sie mit einer Versnummer im Bereich 0..letzterVersIndex, kommt diese in die Fundliste.
struct ErgebnisImport {
  std::vector<std::string> Zeilen;
  std::vector<std::string> Fundliste;
};
ErgebnisImport ErgebnisZeilenLesen(std::vector<std::string> zeilen, bool ansi, std::int32_t letzterVersIndex);

// Woerter einer Wortfelddatei: bis zu zehn nicht leere Felder je Zeile, durch ";" getrennt.
std::vector<std::string> WortfeldZeilenLesen(const std::vector<std::string>& zeilen, bool ansi);

// --- Ablaeufe mit Dialog

// "Speichern" der Ergebnisgruppe. false, wenn nichts geschrieben wurde.
bool ErgebnisSpeichern(const Zustand& z, Dialoge& d, Ausgabeformat f, bool mehrspaltig, const std::string& wfName);

enum class WortfeldSpeichernStatus { OhneName, Abgebrochen, Gespeichert, Fehler };
// "Speichern" der Wortfeldgruppe.
WortfeldSpeichernStatus WortfeldSpeichern(const Zustand& z, Dialoge& d, const std::vector<std::string>& wortfeld,
                                          int spalten, Ausgabeformat f, const std::string& wfName);

// Ergebnis eines Einlesens; Meldung ist nach dem Fuellen der Liste zu zeigen.
struct Einlesung {
  bool Gelesen = false;
  std::vector<std::string> Zeilen;  // Ergebnis: Eintraege von SuchErgeb; Wortfeld: neue Kandidaten
  std::string Meldung;
};

// "Einlesen" der Ergebnisgruppe: leert vorab Fundliste und setzt ErgebnisGeaendert; bei Erfolg
// steht die neue Fundliste in z. filter: vorgewaehlter Filtereintrag.
Einlesung ErgebnisEinlesen(Zustand& z, Dialoge& d, Ausgabeformat filter);

// "Einlesen" der Wortfeldgruppe.
Einlesung WortfeldEinlesen(const Zustand& z, Dialoge& d, Ausgabeformat filter);

// Vorschlag fuer einen Dateinamen aus Benutzertext (Pfadtrenner werden zu "_").
std::string DateinamenVorschlag(const std::string& name);

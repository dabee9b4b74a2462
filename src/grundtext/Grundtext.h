// Strong-Nummern einer Bibel: welche hebraeischen und griechischen Woerter hinter den Woertern
// ihres Verstextes stehen. Zwei Dateien des Bibelverzeichnisses, geschrieben beim Vorbereiten aus
// einem Modul mit Nummern:
//
// Grundtext.txt: eine Zeile je Zeile von Originaltext.txt. Je Wort des Verstextes (Wortregeln der
// Wortliste) ein Feld, getrennt durch ein Leerzeichen: "-" ohne Nummer, sonst die Nummern des
// Wortes mit "+" verbunden ("G2889", "H853+H7225"). Hat der Vers Nummern ausserhalb seines Textes
// (Psalmueberschrift), folgen sie nach einem Tabulator, durch Leerzeichen getrennt.
//
// Grundwoerter.txt: eine Zeile je vorkommender Nummer, fuenf Felder mit Tabulator: Nummer,
// Grundwort (in seiner Schrift), Umschrift, Bedeutung, ganzer Woerterbucheintrag (Zeilenwechsel
// darin als "\n", ein Rueckstrich als "\\"). Ohne Woerterbuch sind die vier letzten Felder leer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Zeilenliste;

// Eine Nummer in Normalform: "G" oder "H", Zahl ohne fuehrende Nullen, ein Buchstabe dahinter
// bleibt ("H1234a"). false, wenn text keine Nummer ist; Kleinbuchstabe vorn und Nullen gehen.
bool NummerNormalisieren(std::string_view text, std::string& nummer);

// Ordnung der Nummern: G vor H, dann nach der Zahl, dann nach dem Rest byteweise.
bool NummerVor(std::string_view a, std::string_view b);

struct Grundwort {
  std::string Wort;       // in hebraeischer oder griechischer Schrift
  std::string Umschrift;
  std::string Bedeutung;  // kurz
  std::string Eintrag;    // ganzer Eintrag, Zeilenwechsel als '\n'
};

struct Grundtext {
  // Alle Nummern der Bibel in der Ordnung von NummerVor; ihre Stelle ist ihre Kennung.
  std::vector<std::string> Nummern;
  std::vector<Grundwort> Woerter;  // parallel zu Nummern
  // Wort w des Verses v ist VersWort[v] + w; seine Kennungen stehen in
  // Kennungen[WortKennung[i] .. WortKennung[i + 1]).
  std::vector<std::uint32_t> VersWort;     // Verse + 1 Eintraege
  std::vector<std::uint32_t> WortKennung;  // Woerter + 1 Eintraege
  std::vector<std::uint32_t> Kennungen;
  // Je Vers alle seine Nummern (auch die ausserhalb des Textes), aufsteigend, jede einmal:
  // VersKennungen[VersAnfang[v] .. VersAnfang[v + 1]).
  std::vector<std::uint32_t> VersAnfang;
  std::vector<std::uint32_t> VersKennungen;
  // Umgekehrt je Kennung die Verse, aufsteigend: NummerVerse[NummerAnfang[k] .. NummerAnfang[k + 1]).
  std::vector<std::uint32_t> NummerAnfang;
  std::vector<std::int32_t> NummerVerse;

  std::size_t Verse() const { return VersWort.empty() ? 0 : VersWort.size() - 1; }
  // Kennung einer Nummer (in beliebiger lesbarer Form); -1, wenn die Bibel sie nicht hat.
  std::int32_t Kennung(std::string_view nummer) const;
  // Kennungen des Wortes wort (Index im Vers) von Vers v.
  std::pair<const std::uint32_t*, const std::uint32_t*> WortNummern(std::size_t v, std::size_t wort) const {
    const std::size_t i = VersWort[v] + wort;
    return {Kennungen.data() + WortKennung[i], Kennungen.data() + WortKennung[i + 1]};
  }
  std::uint32_t WoerterIm(std::size_t v) const { return VersWort[v + 1] - VersWort[v]; }
};

// Hat das Bibelverzeichnis Grundtext.txt?
bool GrundtextVorhanden(const std::string& verzeichnis);

// Liest Grundtext.txt und Grundwoerter.txt und prueft sie gegen die Verstexte (VersListe_Text):
// eine Zeile je Vers, ein Feld je Wort. false mit deutscher Meldung in fehler, wenn eine Datei
// fehlt, sich nicht lesen laesst oder nicht zum Text passt.
bool GrundtextLesen(const std::string& verzeichnis, const Zeilenliste& verstexte, Grundtext& g, std::string& fehler);

// Dasselbe aus dem Inhalt der beiden Dateien (Zeilen ohne Zeilenende); datei nennt die Meldung.
bool GrundtextDeuten(const std::vector<std::string>& grundtext, const std::vector<std::string>& grundwoerter,
                     const Zeilenliste& verstexte, Grundtext& g, std::string& fehler);

// Der ganze Eintrag als Text mit Zeilenwechseln (aus der Form der Datei).
std::string EintragEntschluesseln(std::string_view feld);

// Hilfetexte als Dateien: Dateinamen eines Themas, die Entscheidung, was beim Aktivieren des
// Hilfefensters geladen wird, und Lesen und Schreiben des Memotextes.
#pragma once

#include "text/Dateien.h"

#include <string>
#include <vector>

// Die Dateien eines Themas T im Hilfeverzeichnis.
struct HilfePfade {
  std::string Text;       // T.txt: der gezeigte Text
  std::string Anwender;   // T_Ben.txt: die Fassung des Anwenders
  std::string Original;   // T_Ori.txt: der ausgelieferte Text
};

HilfePfade HilfePfadeZu(const std::string& hilfeverzeichnis, const std::string& thema);

// Ob ein Text, der aus der Datei herkunft gelesen wurde, zum Thema mit den Dateien p gehoert
// (eine seiner drei Dateien; Pfade gleich nach Aufloesen von "..", "." und Verweisen).
// Nur dann duerfen die Speicherbefehle des Themas ihn in dessen Dateien schreiben.
bool GehoertZumThema(const std::string& herkunft, const HilfePfade& p);
// Meldung, wenn ein Speicherbefehl des Themas ablehnt: nennt die gezeigte und die Zieldatei.
std::string ThemaSpeichernAbgelehnt(const std::string& befehl, const std::string& herkunft,
                                    const std::string& ziel);

// Das Thema, das einen neuen, leeren Hilfetext anlegt, und sein Nachfolger.
inline constexpr const char* kThemaNeu = "&";
inline constexpr const char* kThemaNeuErledigt = "&1";

enum class HilfeLadung {
  Schnappschuss,  // Rueckkehr ohne neues Thema: der Text beim Verlassen, ungespeicherte Aenderungen inklusive
  NeuerText,      // Thema "&": leeres, beschreibbares Memo fuer einen neuen Hilfetext
  Nichts,         // Thema "&1": nichts laden
  Thema,          // T.txt laden
};

HilfeLadung AktivierungEntscheiden(bool tempGesichert, const std::string& thema,
                                   const std::string& letztesThema);

// Memotext und Zeilen: Zeilen werden mit "\n" verbunden; ein leerer Text hat keine Zeile.
std::string ZeilenZuMemo(const std::vector<std::string>& zeilen);
std::vector<std::string> MemoZuZeilen(const std::string& text);

// Liest eine Hilfedatei als Memotext; bei Fehler bleibt text unveraendert.
DateiErgebnis HilfetextLesen(const std::string& pfad, std::string& text);
// Schreibt den Memotext zeilenweise mit CR LF.
DateiErgebnis HilfetextSchreiben(const std::string& pfad, const std::string& text);
// Schreibt basis + ".txt", "_Ben.txt" und "_Ori.txt"; versucht alle drei und liefert
// die Fehler der misslungenen.
std::vector<DateiErgebnis> HilfesatzSchreiben(const std::string& basis, const std::string& text);

// Texte der Schalter "Hinweise" und "Hilfe Administrator" (Zeilenumbrueche CR).
extern const char* const kHilfeHinweise;
extern const char* const kHilfeAdministrator;

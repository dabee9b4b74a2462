// Schlankes Laden fuer die Suche von der Kommandozeile: nur die Dateien, die Suche und
// Ergebnisdatei brauchen (Originaltext, Text mit Adressen, fuer UND/NICHT die Verstexte), mit
// denselben Pruefungen des Textes mit Adressen wie beim Programmstart. Das volle Laden liest auch
// Buchnamen, Verslisten und Wortlisten und zaehlt Woerter; das kostet hier nur Zeit.
#pragma once

#include "search/Suche.h"

#include <cstdint>
#include <string>
#include <vector>

struct Zustand;

// Das ODER-Wortfeld schon beim Lesen pruefen: Originaltext und Anzeigetexte (zusammen zwei
// Drittel der Daten) bleiben dann nicht im Speicher; von den Anzeigetexten werden nur die Zeilen
// der Funde nachgelesen.
struct Stromsuche {
  const std::vector<std::string>* Wortfeld = nullptr;
  Suchmodus Modus;
  Vorabsuche Ergebnis;  // nach SuchdatenLaden
  // Byte jeder kSprungweite-ten Zeile von TextMitAdressen_Text.txt, fuer das Nachlesen.
  std::vector<std::uint64_t> Sprungmarken;
  static constexpr std::size_t kSprungweite = 64;
};

// Fuellt z.Bibel (Originaltext, LetzterVersIndex, Text mit Adressen und TextMitAdressenOK, mit
// verstexte auch VerslisteS[VsText]). false mit dem Fehlertext, wenn Originaltext.txt nicht
// lesbar ist. Mit strom bleibt der Originaltext leer, das Suchergebnis steht in strom->Ergebnis,
// und AdrText hat die richtige Zeilenzahl, aber leere Zeilen bis AnzeigezeilenNachladen.
bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler, Stromsuche* strom = nullptr);

// Liest die Anzeigezeilen der Verse in z.Fundliste nach (nach SuchdatenLaden mit strom). Hat sich
// die Datei inzwischen geaendert, bleiben fehlende Zeilen leer.
void AnzeigezeilenNachladen(Zustand& z, const Stromsuche& strom);

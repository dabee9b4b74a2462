// Zeichen und Woerter in UTF-8-Texten. Dies ist die eine Stelle, die festlegt, was ein Wort
// ist: Wortliste und Ganzwortsuche benutzen beide diese Funktionen (oder den gleichwertigen
// Wortscanner), damit sie sich ueber Wortgrenzen nie uneins sind.
//
// Bytepositionen und Zeichenindizes zaehlen ab 1; 0 heisst "keins".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ein Zeichen mit seiner ersten und letzten Byteposition; kein Zeichen: leerer Text, 0, 0.
struct Zeichen {
  std::string Text;
  int ErstesByte = 0;
  int LetztesByte = 0;
  bool Vorhanden() const { return ErstesByte > 0; }
};

// Ein Zeichen, wie ZeichenZerlegen es findet.
struct ZeichenTeil {
  int Position = 0;  // Byteposition des ersten Bytes
  int Laenge = 0;    // Bytes
  std::string Text;
};

// Die drei voneinander unabhaengigen Merkmale eines Zeichens.
struct ZeichenMerkmale {
  bool Satzende = false;  // ! . : ?
  bool Klein = false;     // Buchstabe (Unicode-Kategorie L), nicht gross
  bool Gross = false;     // Grossbuchstabe (Lu) oder Titelbuchstabe (Lt)
  bool Marke = false;     // Kombinationszeichen (M): gehoert zum Wort, wenn es hinter einem Buchstaben steht
  bool Buchstabe() const { return Klein || Gross; }
};

// Ein Wort eines Textes, wie WoerterZerlegen es findet.
struct WortZerlegung {
  int Anfang = 0;           // Zeichenindex des ersten Zeichens
  int Laenge = 0;           // Zeichen
  std::string Wort;
  bool Gross = false;       // erstes Zeichen ist gross
  bool Satzanfang = false;  // erstes Wort oder ein Satzendezeichen steht davor
};

// Laenge der Folge nach ihrem ersten Byte: 0 fuer Folgebytes 0x80-0xBF, sonst 1..8.
int ZeichenLaenge(std::uint8_t byte);

// Wohlgeformt: Laenge 1, oder alle Folgebytes 0x80-0xBF und die ganze Folge liegt in folge.
// Weitere Bytes hinter der Folge stoeren nicht (folge darf der Rest eines Textes sein).
bool ZeichenGueltig(std::string_view folge);

// Das naechste wohlgeformte Zeichen nach Byteposition p (0 = vor dem ersten Byte).
Zeichen NaechstesZeichen(std::string_view text, int p);
// Das wohlgeformte Zeichen vor Byteposition p.
Zeichen VorigesZeichen(std::string_view text, int p);
Zeichen ErstesZeichen(std::string_view text);
Zeichen LetztesZeichen(std::string_view text);

// Alle Zeichen der Reihe nach. Fehlgeformte Folgen fallen mit ihrer erklaerten Laenge weg,
// einzelne Folgebytes allein; eine am Ende abgeschnittene Folge beendet die Zerlegung.
std::vector<ZeichenTeil> ZeichenZerlegen(std::string_view text);
int ZeichenZahl(std::string_view text);

// Entfernt fuehrende und folgende Leerzeichen (nur U+0020; Tabulatoren bleiben).
std::string LeerzeichenKuerzen(std::string_view text);
// Dasselbe als Sicht in text, ohne Kopie.
std::string_view LeerzeichenKuerzenSicht(std::string_view text);

ZeichenMerkmale ZeichenArt(std::string_view zeichen);

std::vector<WortZerlegung> WoerterZerlegen(std::string_view text);
int WoerterZahl(std::string_view text);
// Ist w genau ein Wort (nur Buchstaben und Kombinationszeichen hinter ihnen)? Nur solche
// Eintraege kann eine Suche nach ganzen Woertern finden.
bool EinWort(std::string_view w);
// Anfang des ersten Wortes des Textes, das byteweise gleich wort ist; sonst 0.
int WortPosition(std::string_view wort, std::string_view text);

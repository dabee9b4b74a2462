// Neutrales Modell eines eingelesenen Bibeltextes: Buecher mit Kapiteln mit Versen. Alle drei
// Leser (SWORD, Zefania, Textordner) liefern es, ein Schreiber macht daraus das
// Bibelverzeichnis.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

struct ImportVers {
  int Vers = 0;
  // Die Zeilen des Verses, wie die Quelle sie umbricht (Poesie); ohne Zeilenende-Zeichen.
  std::vector<std::string> Zeilen;
  // Nur in einer Bibel mit Strong-Nummern: die Zeile von Grundtext.txt (import/Grundtextdateien.h).
  std::string Grundtext = {};
};

struct ImportKapitel {
  int Kapitel = 0;
  std::vector<ImportVers> Verse;  // in der Folge der Quelle
};

struct ImportBuch {
  int Buch = -1;           // Index in der Buchtabelle (import/Buchtabelle.h)
  std::string QuellName;   // Name, den die Quelle benutzt; leer, wenn sie keinen hat
  std::vector<ImportKapitel> Kapitel;
};

// Was ein Leser aus der Quelle weglaesst, weil es kein Verstext ist.
enum class Auslassung { Fussnote, Querverweis, Ueberschrift, Sprecher, AusserhalbDerVerse };

// Ein weggelassenes Stueck mit seinem Text.
struct Ausgelassenes {
  Auslassung Art;
  std::string Text;
};

// Je Art die Anzahl und die ersten Beispiele, damit der Bericht sagt, was fehlt.
struct Auslassungen {
  struct Art {
    long Anzahl = 0;
    std::vector<std::string> Beispiele;
  };
  std::array<Art, 5> Arten;
  // wo: Adresse wie "1.Mo. 1,1"; text: das Weggelassene (im Bericht gekuerzt).
  void Zaehlen(Auslassung art, const std::string& wo, const std::string& text);
  // Eine Zeile je Art, die vorkommt; leer, wenn nichts weggelassen wurde.
  std::vector<std::string> Berichtzeilen() const;
};

struct ImportBibel {
  std::string Titel;                  // Name der Uebersetzung
  std::string Sprache;                // Code nach ISO 639-1 (corpus/Bibelsprache.h); leer: unbekannt
  std::vector<std::string> Rechte;    // Lizenz- oder Urheberrechtstext, zeilenweise
  std::vector<ImportBuch> Buecher;    // in der Folge der Quelle; der Schreiber ordnet kanonisch
  std::vector<std::string> Hinweise;  // Uebergangenes mit Grund, fuer den Bericht
  Auslassungen Ausgelassen;           // Fussnoten, Ueberschriften usw., gezaehlt
  // Die Quelle traegt Strong-Nummern: der Schreiber legt Grundtext.txt und Grundwoerter.txt an.
  bool MitGrundtext = false;
  // Nummer -> Zeile von Grundwoerter.txt, fuer jede Nummer mit Woerterbucheintrag.
  std::unordered_map<std::string, std::string> Grundwoerter = {};
  // Was der Bericht zu den Woerterbuechern sagt (etwa, dass eines fehlt); leer: nichts.
  std::string GrundwoerterHinweis = {};
};

// Ergebnis eines Lesers oder Schreibers; Fehler ist eine deutsche Meldung fuer den Anwender.
struct ImportErgebnis {
  bool Ok = true;
  std::string Fehler;
  bool Schreibfehler = false;  // das Ziel liess sich nicht schreiben (volle Platte, Rechte)
  bool Quellfehler = false;    // eine Quelle im Netz lieferte nicht oder Unzulaessiges
  explicit operator bool() const { return Ok; }
  static ImportErgebnis Fehlschlag(std::string text) { return {false, std::move(text)}; }
};

// Bereinigt eine Textzeile: Tabulatoren und Zeilenenden werden Leerzeichen, Folgen von
// Leerzeichen eines, vorn und hinten keins.
std::string ZeileBereinigen(const std::string& zeile);

// Das Stueck [anfang, ende) eines XML-Textes mit aufgeloesten Zeichenreferenzen der fuenf
// vordefinierten Namen (&amp; &lt; &gt; &quot; &apos;); andere bleiben stehen.
std::string Aufgeloest(const std::string& roh, std::size_t anfang, std::size_t ende);

// Die ersten n Zeichen (nicht Bytes) eines UTF-8-Textes, mit " …", wenn mehr folgt.
std::string TextAnfang(const std::string& s, int n);

// Haengt text an die Zeilen eines Verses an; '\n' im Text beginnt eine neue Zeile. Leere
// Zeilen entstehen so nicht.
void VersTextAnhaengen(ImportVers& vers, const std::string& text);

// Sinnverwandte Woerter aus einem Thesaurus im Format MyThes (die Thesauren von LibreOffice, fuer
// Deutsch aus OpenThesaurus, fuer Englisch aus WordNet): eine Gruppe je Bedeutung eines
// Stichworts. Kern ohne Fenster; das Hauptfenster und "tessaril-cli sinnverwandte" teilen diese
// Funktionen.
//
// Mitglieder einer Gruppe: Anmerkungen in Klammern fallen weg; ein Mitglied mit der Anmerkung
// "derb" oder "vulg..." faellt ganz weg, ebenso ein nur verwandtes (Ober- und Unterbegriffe,
// Gegenteile, aehnliche Begriffe); nur einzelne Woerter (kein Leerzeichen, kein "_").
// Verglichen wird immer ohne Beachtung von A-Z (nur diese Buchstaben werden gefaltet).
#pragma once

#include "search/Suche.h"
#include "text/Dateien.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum class ThesaurusSprache { Deutsch, Englisch };

// Orte der Debian-Pakete (mythes-de, mythes-en-us).
inline constexpr char kThesaurusDeutsch[] = "/usr/share/mythes/th_de_DE_v2.dat";
inline constexpr char kThesaurusEnglisch[] = "/usr/share/mythes/th_en_US_v2.dat";

// "de" oder "en"; false bei anderem Code.
bool ThesaurusSpracheLesen(std::string_view code, ThesaurusSprache& sprache);
// Die .dat-Datei des Debian-Pakets der Sprache.
std::string ThesaurusVorgabepfad(ThesaurusSprache sprache);
// Das Debian-Paket, das den Thesaurus bringt.
const char* ThesaurusPaket(ThesaurusSprache sprache);

// Die Mitglieder einer Bedeutungszeile von MyThes ("(Wortart)|Mitglied|Mitglied ...", das erste
// Feld ist die Wortart) nach den Regeln oben, in der Schreibweise der Datei. Ein "|" in Klammern
// trennt keine Mitglieder. Das Stichwort (klein, wie es vor seinen Bedeutungen steht) kommt dazu,
// wenn die Zeile es nicht selbst nennt: die englischen Thesauren lassen es weg, die deutschen
// fuehren es in seiner Schreibweise (und lassen es mit einer Anmerkung wie "derb" weg).
std::vector<std::string> BedeutungMitglieder(std::string_view zeile, std::string_view stichwort = {});

// Die Gruppen eines Thesaurus; Mitglieder stehen gefaltet (A-Z klein) und je Gruppe einmal.
class Thesaurus {
 public:
  // Nimmt eine Gruppe auf; Gruppen mit weniger als zwei verschiedenen Mitgliedern bringen keinen
  // Vorschlag und fallen weg.
  void GruppeAufnehmen(const std::vector<std::string>& mitglieder);
  std::size_t Gruppenzahl() const { return anfang_.size() - 1; }
  std::size_t Wortzahl() const { return woerter_.size(); }
  // Nummer eines gefalteten Wortes; -1, wenn es in keiner Gruppe steht.
  std::int32_t Nummer(std::string_view gefaltet) const;
  // Die Gruppen eines Wortes und die Mitglieder (Wortnummern) einer Gruppe.
  const std::vector<std::uint32_t>& GruppenVon(std::uint32_t wort) const { return gruppenJeWort_[wort]; }
  const std::uint32_t* MitgliederAnfang(std::uint32_t gruppe) const { return mitglieder_.data() + anfang_[gruppe]; }
  const std::uint32_t* MitgliederEnde(std::uint32_t gruppe) const { return mitglieder_.data() + anfang_[gruppe + 1]; }

 private:
  std::vector<std::string> woerter_;
  std::unordered_map<std::string, std::uint32_t> nummern_;
  std::vector<std::vector<std::uint32_t>> gruppenJeWort_;
  std::vector<bool> inGruppe_;  // je Wort: steht schon in der Gruppe, die gerade aufgenommen wird
  std::vector<std::uint32_t> mitglieder_;
  std::vector<std::uint32_t> anfang_{0};  // Gruppe g: mitglieder_[anfang_[g], anfang_[g + 1])
};

// Liest den Thesaurus einer Sprache aus der .dat-Datei pfad (siehe ThesaurusVorgabepfad; die .idx
// daneben braucht es nicht). Fehlt die Datei, sagt der Fehler, welches Paket sie bringt.
DateiErgebnis ThesaurusLesen(ThesaurusSprache sprache, const std::string& pfad, Thesaurus& thesaurus);

// Jeder Thesaurus wird hoechstens einmal je Programmlauf gelesen (das Fenster fragt oft).
class Thesauruslager {
 public:
  // Orte der Thesauren; Vorgabe die der Debian-Pakete (Tests setzen eigene).
  std::string Pfade[2] = {kThesaurusDeutsch, kThesaurusEnglisch};
  bool Geladen(ThesaurusSprache sprache) const { return geladen_[Index(sprache)] != nullptr; }
  // Der Thesaurus der Sprache; nullptr mit dem Fehlertext, wenn er nicht lesbar ist. Ein
  // Fehlschlag wird nicht gemerkt: ist das Paket inzwischen installiert, gelingt es beim naechsten Mal.
  const Thesaurus* Holen(ThesaurusSprache sprache, std::string& fehler);

 private:
  static int Index(ThesaurusSprache sprache) { return sprache == ThesaurusSprache::Deutsch ? 0 : 1; }
  std::unique_ptr<Thesaurus> geladen_[2];
};

// Ein Vorschlag: ein Wort der Wortliste und die Feldwoerter, mit denen es sinnverwandt ist
// (je einmal, byteweise sortiert).
struct Sinnverwandter {
  std::string Wort;
  std::vector<std::string> VerwandtMit;
};

// Die Feldwoerter: die Eintraege des Wortfeldes (ganze Woerter) oder mit Fragmenten jedes Wort
// der Wortliste, das einen Eintrag enthaelt (ohne "gross" mit Faltung von A-Z). Je einmal.
std::vector<std::string> Feldwoerter(const std::vector<std::string>& wortliste,
                                     const std::vector<std::string>& wortfeld, Suchmodus modus);

// Die Vorschlaege: jedes Wort der Wortliste, das einem Mitglied einer Gruppe gleicht, in der ein
// Feldwort steht, ausser den Feldwoertern selbst (auch in anderer A-Z-Schreibweise). Byteweise
// sortiert, jedes einmal.
std::vector<Sinnverwandter> SinnverwandteFinden(const Thesaurus& thesaurus, const std::vector<std::string>& wortliste,
                                                const std::vector<std::string>& wortfeld, Suchmodus modus);

// Die Tabelle fuer die Kommandozeile (ohne Zeilenende): Kopf "Vorschlag", "sinnverwandt mit",
// dann je Vorschlag das Wort und die Feldwoerter, mit ", " verbunden; Tabulator dazwischen.
std::vector<std::string> SinnverwandteZeilen(const std::vector<Sinnverwandter>& vorschlaege);

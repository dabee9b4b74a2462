// Der Seitensatz des Druckbild-Fensters: ein Ring von MaxBilder Seiten, die die Zeichner der
// Historie, der Verse und der Statistik fuellen, mit den Reiterbeschriftungen. Das Fenster zeigt
// nur, was hier steht.
#pragma once

#include "pages/Seite.h"
#include "stats/Statistik.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Dialoge;
struct Bibeldaten;

// Relative Haeufigkeit (Treffer, Verse) als Zellentext.
using RelativText = std::function<std::string(int32_t treffer, int32_t verse)>;

class Seitensatz {
 public:
  // Wie beim Erzeugen des Fensters: 30 Bilder, 1 Durchlauf, eine leere Seite.
  explicit Seitensatz(Dialoge& dialoge);

  // --- Seiten und Zeichenflaeche
  void BlattWeiss(int32_t i);
  void LeereSeite();
  // Seite in slot holen, leeren und betiteln; false (und Abbruch), wenn kein Durchlauf mehr bleibt.
  bool BlattErzeugen(int32_t& slot, const std::string& titel);
  // Erster Schritt jeder Seite eines Zeichners; false, wenn der Zeichner enden muss.
  bool SeiteBeginnen(const std::string& beschriftung, const std::string& titel,
                     const std::string& ersteBeschriftung, const std::string& ersterTitel);
  void Kasten(int32_t i, int x1, int y1, int x2, int y2);
  void KastenTM(int32_t i, int x1, int y1, int x2, int y2, const std::string& text);
  void KastenTL(int32_t i, int einzug, int x1, int y1, int x2, int y2, const std::string& text);

  // "Alle Bilder löschen".
  void Zuruecksetzen();
  bool Leer() const { return Beschriftungen.empty() || Beschriftungen[0] == "Leer"; }
  int32_t Anzahl() const { return static_cast<int32_t>(Beschriftungen.size()); }

  // --- Zeichner
  void WortfeldHistorieAnzeigen(const std::vector<std::vector<std::string>>& historie, int32_t anzahl);
  void BibelstellenAnzeigen(const Bibeldaten& b, const std::vector<std::string>& fundliste);
  // Bereichstabelle (BUeBib) und Buecherliste (BUe) des Statistikfensters.
  void StatistikAnzeigen(const Raster& ueberblick, const Raster& buecher);
  // Kapiteltabelle des Buchs buch (0-basiert) aus den Bibeldaten.
  void KapitelStatistikAnzeigen(const Bibeldaten& b, int32_t buch, const RelativText& relativ);

  // --- Zustand (Felder des Fensters)
  std::vector<Seite> Seiten;
  std::vector<std::string> Beschriftungen;  // ein Reiter je Seite
  int32_t Gewaehlt = 0;                     // gewaehlter Reiter
  std::string Info;                         // Text von ErzBlattInfo
  int32_t HoechsterSlot = 0;
  int32_t Seitenslot = -1;
  int32_t Seitenzaehler = -1;
  int32_t MaxBilder = 30;
  int32_t MaxDurchlaeufe = 1;
  int32_t Durchlauf = 1;
  bool Abbruch = false;
  // Was beim Abbruch nicht auf die Seiten kommt (setzt der Zeichner vor jeder neuen Seite).
  std::string Fehlend;

  // Wo die Zeichner die Anzeige erneuern (DruckTabChange und Neuzeichnen des Fensters).
  std::function<void()> Anzeigen;

 private:
  void Zeigen() {
    if (Anzeigen) Anzeigen();
  }
  Seite& S(int32_t i) { return Seiten[static_cast<size_t>(i)]; }
  // Eine Tabelle der Statistikseiten mit ihrem Diagramm.
  struct Tabellenzeile {
    std::vector<std::string> Zellen;  // 9 Spalten
    int32_t Treffer = 0;
    int32_t Verse = 0;
  };
  enum class Tabellenart { Bereiche, Buecher, Kapitel };
  void TabelleZeichnen(Tabellenart art, int y0, const std::vector<Tabellenzeile>& zeilen, int64_t amax,
                       int64_t rmax);

  Dialoge& dialoge_;
};

// --- Seitenwahl und Dateien (Drucken und Speichern)

// Seiten (0-basiert) aus dem Text von DrSeiten, in der angegebenen Reihenfolge.
std::vector<int32_t> AngegebeneSeiten(const std::string& text, int32_t anzahl);
// Seiten, deren Reiterbeschriftung mit art beginnt ("Wor", "Ver", "Sta").
std::vector<int32_t> SeitenDerArt(const std::vector<std::string>& beschriftungen, const std::string& art);

// Merkwert von Seitenliste, sobald der Benutzer DrSeiten geaendert hat; nie eine Seitenliste.
inline constexpr const char* kSeitenlisteBenutzer = "\x01";
// Nachfuehren von DrSeiten: feld folgt "1-" + anzahl, solange es zeigt, was das Programm schrieb.
void SeitenlisteAktualisieren(std::string& seitenliste, std::string& feld, int32_t anzahl);

// Text von MaxB oder DLB: eine ganze Zahl, Werte unter 1 werden 1. false, wenn der Text keine
// ganze Zahl ist (wert bleibt dann).
bool AnzahlLesen(const std::string& text, int32_t& wert);

enum class Sprung { Anfang, Minus10, Minus1, Plus1, Plus10, Ende };
// Neuer Reiter nach einem Navigationsknopf; -1 bei leerem Reiterfeld.
int32_t Springen(Sprung s, int32_t gewaehlt, int32_t anzahl);

// Dateinamen der gespeicherten Seiten: basis ohne ".bmp" + Beschriftung + ".bmp"; Zeichen, die in
// keinem Dateinamen stehen koennen ("/" und Steuerzeichen), werden "_".
std::vector<std::string> Seitendateinamen(std::string basis, const std::vector<std::string>& beschriftungen);

// Welche Buecher (0-basiert, von..bis) der Eintrag index von DrBStatCB zeichnet: zuerst die
// buecher Buchnamen, dann die 13 Gruppen. false, wenn index keinen Eintrag trifft.
bool BuchgruppeWaehlen(int32_t index, int32_t buecher, const std::array<StatBereich, 9>& bereiche,
                       int32_t& von, int32_t& bis);
// Die 13 Gruppen von DrBStatCB in ihrer Reihenfolge.
const std::array<const char*, 13>& Buchgruppen();

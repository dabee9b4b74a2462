// Fenstergeometrie: Lage und Groesse von fuenf Fenstern, ihre Schluessel in Tessaril.ini
// und die Einpassregel fuer den Bildschirm.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Einstellungen;

enum class FensterArt { Konkordanz = 0, Bibeltext, BuStatForm, DrBild, ProjHilfe, Fundanalyse };
inline constexpr int kFensterArten = 6;

struct Geometrie {
  int32_t Top = 50;
  int32_t Left = 50;
  int32_t Height = 578;
  int32_t Width = 1028;
  // Maximiert: die vier Werte sind die Lage davor, in die das Fenster beim Verkleinern geht.
  bool Maximiert = false;
  bool operator==(const Geometrie&) const = default;
};

struct Fensterrand {
  int32_t Oben = 50;
  int32_t Links = 50;
};

// Name des Fensters in den Schluesseln ("Konkordanz", "Bibeltext", ...).
const char* FensterName(FensterArt art);
// Vorgaben der vier Werte eines Fensters.
Geometrie GeometrieVorgabe(FensterArt art);

struct Fenstergeometrie {
  std::array<Geometrie, kFensterArten> Werte{};
  Fenstergeometrie();
  Geometrie& operator[](FensterArt art) { return Werte[static_cast<int>(art)]; }
  const Geometrie& operator[](FensterArt art) const { return Werte[static_cast<int>(art)]; }
};

// Liest die vier Dimension-Schluessel eines Fensters (ungueltige Werte: Vorgabe), dazu
// "<Name>.Maximiert" (1: maximiert).
Geometrie GeometrieLesen(const Einstellungen& ini, FensterArt art);
// Schreibt die vier Dimension-Schluessel eines Fensters (ohne die Datei zurueckzuschreiben);
// "<Name>.Maximiert" nur, wenn es maximiert ist oder der Schluessel schon dasteht.
void GeometrieSchreiben(Einstellungen& ini, FensterArt art, const Geometrie& g);
// Ob die Datei die Lage des Fensters schon kennt; ohne sie ist es sein erster Start.
bool GeometrieGespeichert(const Einstellungen& ini, FensterArt art);
// Liest die Schluessel in der Reihenfolge Bibeltext, BuStatForm, DrBild, ProjHilfe, Konkordanz,
// Fundanalyse.
void AlleGeometrienLesen(const Einstellungen& ini, Fenstergeometrie& geo);

// Einpassregel: ragt das Fenster ueber den Bildschirm oder liegt es vor dem Rand,
// wird es an den Rand gesetzt und hoechstens Bildschirm minus zweimal Rand gross.
Geometrie Einpassen(Geometrie g, int32_t bildschirmHoehe, int32_t bildschirmBreite, Fensterrand rand);

// Lage eines Nebenfensters bei seinem ersten Start: die Ergebnisliste des Hauptfensters (in
// Bildschirmpixeln von listeLinks bis listeRechts) bleibt sichtbar. Das Fenster kommt neben das
// Hauptfenster oder rechts neben die Liste, wo der Platz reicht, sonst links neben die Liste
// ueber die anderen Spalten; ist auch dort kein Platz, versetzt zum Hauptfenster. Die
// Nebenfenster stehen gegeneinander versetzt.
Geometrie ErsteLage(FensterArt art, const Geometrie& haupt, int32_t listeLinks, int32_t listeRechts,
                    int32_t bildschirmHoehe, int32_t bildschirmBreite, Fensterrand rand);

struct Rechteck {
  int32_t Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
};

// Lage eines Fensters bei seinem ersten Start, wo der Bildschirm Platz hat: es verdeckt nie eines
// der Rechtecke in nie (die Ergebnisliste, das Fenster, aus dem es geoeffnet wurde) und moeglichst
// wenig von denen in lieber (die anderen offenen Fenster zuerst, dann das Hauptfenster, dessen
// Wortlistenspalten es auf kleinem Bildschirm verdecken darf). Es nimmt die gewuenschte Groesse
// oder, wo sonst nichts frei ist, eine kleinere bis zu einer Mindestgroesse. Findet sich keine
// Lage ohne die Rechtecke in nie, die alte Regel (ErsteLage).
Geometrie FreieLage(FensterArt art, const Geometrie& haupt, const std::vector<Rechteck>& nie,
                    const std::vector<Rechteck>& andere, int32_t bildschirmHoehe, int32_t bildschirmBreite,
                    Fensterrand rand);

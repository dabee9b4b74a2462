// Fenstergeometrie: Lage und Groesse von fuenf Fenstern, ihre Schluessel in Tessaril.ini
// und die Einpassregel fuer den Bildschirm.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Einstellungen;

enum class FensterArt { Konkordanz = 0, Bibeltext, BuStatForm, DrBild, ProjHilfe, Fundanalyse };
inline constexpr int kFensterArten = 6;

struct Geometrie {
  int32_t Top = 50;
  int32_t Left = 50;
  int32_t Height = 578;
  int32_t Width = 1028;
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

// Liest die vier Dimension-Schluessel eines Fensters (ungueltige Werte: Vorgabe).
Geometrie GeometrieLesen(const Einstellungen& ini, FensterArt art);
// Schreibt die vier Dimension-Schluessel eines Fensters (ohne die Datei zurueckzuschreiben).
void GeometrieSchreiben(Einstellungen& ini, FensterArt art, const Geometrie& g);
// Liest die Schluessel in der Reihenfolge Bibeltext, BuStatForm, DrBild, ProjHilfe, Konkordanz,
// Fundanalyse.
void AlleGeometrienLesen(const Einstellungen& ini, Fenstergeometrie& geo);

// Einpassregel: ragt das Fenster ueber den Bildschirm oder liegt es vor dem Rand,
// wird es an den Rand gesetzt und hoechstens Bildschirm minus zweimal Rand gross.
Geometrie Einpassen(Geometrie g, int32_t bildschirmHoehe, int32_t bildschirmBreite, Fensterrand rand);

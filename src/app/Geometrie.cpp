#include "app/Geometrie.h"

#include "app/Einstellungen.h"

#include <algorithm>

namespace {
const char* const kAbschnitt = "Dimension";
}

const char* FensterName(FensterArt art) {
  switch (art) {
    case FensterArt::Konkordanz: return "Konkordanz";
    case FensterArt::Bibeltext: return "Bibeltext";
    case FensterArt::BuStatForm: return "BuStatForm";
    case FensterArt::DrBild: return "DrBild";
    case FensterArt::ProjHilfe: return "ProjHilfe";
    case FensterArt::Fundanalyse: return "Fundanalyse";
  }
  return "";
}

Geometrie GeometrieVorgabe(FensterArt art) {
  switch (art) {
    case FensterArt::Konkordanz: return {50, 50, 1100, 1250};
    case FensterArt::Bibeltext: return {50, 50, 578, 1028};
    case FensterArt::BuStatForm: return {50, 50, 578, 1028};
    case FensterArt::DrBild: return {50, 50, 578, 810};
    case FensterArt::ProjHilfe: return {50, 50, 578, 833};
    case FensterArt::Fundanalyse: return {60, 60, 700, 1100};
  }
  return {};
}

Fenstergeometrie::Fenstergeometrie() {
  for (int i = 0; i < kFensterArten; ++i) Werte[i] = GeometrieVorgabe(static_cast<FensterArt>(i));
}

Geometrie GeometrieLesen(const Einstellungen& ini, FensterArt art) {
  const std::string n = FensterName(art);
  const Geometrie v = GeometrieVorgabe(art);
  Geometrie g;
  g.Top = ini.LeseZahl(kAbschnitt, n + ".Top", v.Top);
  g.Left = ini.LeseZahl(kAbschnitt, n + ".Left", v.Left);
  g.Height = ini.LeseZahl(kAbschnitt, n + ".Height", v.Height);
  g.Width = ini.LeseZahl(kAbschnitt, n + ".Width", v.Width);
  g.Maximiert = ini.LeseZahl(kAbschnitt, n + ".Maximiert", 0) == 1;
  return g;
}

void GeometrieSchreiben(Einstellungen& ini, FensterArt art, const Geometrie& g) {
  const std::string n = FensterName(art);
  ini.SchreibeZahl(kAbschnitt, n + ".Top", g.Top);
  ini.SchreibeZahl(kAbschnitt, n + ".Left", g.Left);
  ini.SchreibeZahl(kAbschnitt, n + ".Height", g.Height);
  ini.SchreibeZahl(kAbschnitt, n + ".Width", g.Width);
  if (g.Maximiert || ini.LeseText(kAbschnitt, n + ".Maximiert", "") != "")
    ini.SchreibeZahl(kAbschnitt, n + ".Maximiert", g.Maximiert ? 1 : 0);
}

bool GeometrieGespeichert(const Einstellungen& ini, FensterArt art) {
  const std::string n = FensterName(art);
  for (const char* k : {".Top", ".Left", ".Height", ".Width"})
    if (ini.LeseText(kAbschnitt, n + k, "\x01") != "\x01") return true;
  return false;
}

Geometrie ErsteLage(FensterArt art, const Geometrie& haupt, int32_t listeLinks, int32_t listeRechts,
                    int32_t hoehe, int32_t breite, Fensterrand rand) {
  constexpr int32_t kLuecke = 12;       // Platz fuer Fensterrahmen zwischen zwei Fenstern
  constexpr int32_t kVersatz = 30;      // je Nebenfenster
  constexpr int32_t kMindestbreite = 600;
  const Geometrie v = GeometrieVorgabe(art);
  const int32_t stufe = std::max(static_cast<int32_t>(art) - 1, 0);  // Bibeltext 0 ... ProjHilfe 3
  Geometrie g = v;
  g.Top = haupt.Top + stufe * kVersatz;
  // Das Kapitelfenster darf so hoch wie das Hauptfenster sein: mehr Text auf einen Blick.
  if (art == FensterArt::Bibeltext) g.Height = std::max(v.Height, haupt.Height);

  const int64_t nebenHaupt = int64_t{haupt.Left} + haupt.Width + kLuecke;
  const int64_t nebenListe = int64_t{listeRechts} + kLuecke;
  const int64_t linksFrei = int64_t{listeLinks} - kLuecke - rand.Links;
  if (listeRechts <= listeLinks) {
    // Die Liste ist nicht zu sehen (Hauptfenster zu schmal): nur nicht genau darauf.
    g.Left = haupt.Left + (stufe + 1) * kVersatz;
    g.Top = haupt.Top + (stufe + 1) * kVersatz;
  } else if (nebenHaupt + v.Width <= breite) {
    g.Left = static_cast<int32_t>(std::min<int64_t>(nebenHaupt + stufe * kVersatz, breite - v.Width));
  } else if (nebenListe + v.Width <= breite) {
    g.Left = static_cast<int32_t>(std::min<int64_t>(nebenListe + stufe * kVersatz, breite - v.Width));
  } else if (linksFrei >= kMindestbreite) {
    g.Width = static_cast<int32_t>(std::min<int64_t>(v.Width, linksFrei));
    g.Left = listeLinks - kLuecke - g.Width;
  } else {
    g.Left = haupt.Left + (stufe + 1) * kVersatz;
    g.Top = haupt.Top + (stufe + 1) * kVersatz;
  }
  g.Height = std::max(std::min(g.Height, hoehe - g.Top - rand.Oben), std::min(v.Height, 200));
  return g;
}

void AlleGeometrienLesen(const Einstellungen& ini, Fenstergeometrie& geo) {
  for (FensterArt a : {FensterArt::Bibeltext, FensterArt::BuStatForm, FensterArt::DrBild,
                       FensterArt::ProjHilfe, FensterArt::Konkordanz, FensterArt::Fundanalyse})
    geo[a] = GeometrieLesen(ini, a);
}

Geometrie Einpassen(Geometrie g, int32_t hoehe, int32_t breite, Fensterrand rand) {
  // In 64 Bit rechnen: Werte aus der Datei koennen beliebig gross sein.
  if (g.Top < rand.Oben || int64_t{g.Top} + g.Height > hoehe) {
    g.Top = rand.Oben;
    g.Height = static_cast<int32_t>(std::min<int64_t>(g.Height, int64_t{hoehe} - 2 * rand.Oben));
  }
  if (g.Left < rand.Links || int64_t{g.Left} + g.Width > breite) {
    g.Left = rand.Links;
    g.Width = static_cast<int32_t>(std::min<int64_t>(g.Width, int64_t{breite} - 2 * rand.Links));
  }
  return g;
}

/*
 * Supplies, stores and computes the position and size of the program's windows. Each window type
 * has a name, which prefixes its keys in the settings, and a default geometry that stands in for
 * missing values. To place a window, FreieLage rates candidate positions around the rectangles
 * already there and falls back on the fixed rules of ErsteLage when none is acceptable. Einpassen
 * pulls a geometry that reaches beyond the available area back to its edge. Braced Geometrie
 * values are ordered top, left, height, width, whereas Rechteck takes left, top, width, height.
 */
#include "app/Geometrie.h"

#include "app/Einstellungen.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {
const char* const kAbschnitt = "Dimension";
}

// The names are part of the stored keys, such as "Bibeltext.Top"; changing one makes positions
// already saved under it unreachable.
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
  // Counts through the window types by cast, so their values must run from 0 to kFensterArten - 1
  // without gaps.
  for (int i = 0; i < kFensterArten; ++i) Werte[i] = GeometrieVorgabe(static_cast<FensterArt>(i));
}

// Each value falls back on its default separately, so a partly filled section still gives a
// complete geometry.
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
  // The key is written only when the window is maximised or a value already exists. A file without
  // it does not gain a 0, while an earlier 1 is reset.
  if (g.Maximiert || ini.LeseText(kAbschnitt, n + ".Maximiert", "") != "")
    ini.SchreibeZahl(kAbschnitt, n + ".Maximiert", g.Maximiert ? 1 : 0);
}

bool GeometrieGespeichert(const Einstellungen& ini, FensterArt art) {
  const std::string n = FensterName(art);
  // The control character serves as a default that marks a missing key, so even an empty stored
  // value counts as present. One of the four keys is enough.
  for (const char* k : {".Top", ".Left", ".Height", ".Width"})
    if (ini.LeseText(kAbschnitt, n + k, "\x01") != "\x01") return true;
  return false;
}

// Tries the space right of the main window, then right of the list, then left of the list, and at
// last settles for an offset on the main window. The gap and the staggering by stufe keep several
// windows apart.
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

  // Computed in 64 bits so that large coordinates cannot overflow in the sum.
  const int64_t nebenHaupt = int64_t{haupt.Left} + haupt.Width + kLuecke;
  const int64_t nebenListe = int64_t{listeRechts} + kLuecke;
  const int64_t linksFrei = int64_t{listeLinks} - kLuecke - rand.Links;
  if (listeRechts <= listeLinks) {
    // Die Liste ist nicht zu sehen (Hauptfenster zu schmal): nur nicht genau darauf.
    g.Left = haupt.Left + (stufe + 1) * kVersatz;
    g.Top = haupt.Top + (stufe + 1) * kVersatz;
  } else if (nebenHaupt + v.Width <= breite) {
    // With the main window at 50 and 1250 wide, nebenHaupt is 1312. A window 1028 wide with stufe
    // 1 on a screen of 2560 goes to min(1342, 1532) = 1342; the second value stops the staggering
    // at the right edge.
    g.Left = static_cast<int32_t>(std::min<int64_t>(nebenHaupt + stufe * kVersatz, breite - v.Width));
  } else if (nebenListe + v.Width <= breite) {
    g.Left = static_cast<int32_t>(std::min<int64_t>(nebenListe + stufe * kVersatz, breite - v.Width));
  } else if (linksFrei >= kMindestbreite) {
    // Here the window may shrink. With listeLinks 900 and a left border of 8, linksFrei is 880, so
    // a default width of 1028 becomes 880 and Left becomes 900 - 12 - 880 = 8.
    g.Width = static_cast<int32_t>(std::min<int64_t>(v.Width, linksFrei));
    g.Left = listeLinks - kLuecke - g.Width;
  } else {
    g.Left = haupt.Left + (stufe + 1) * kVersatz;
    g.Top = haupt.Top + (stufe + 1) * kVersatz;
  }
  // Cuts the height to what fits below Top, but keeps 200 pixels, or the default if smaller, even
  // when that reaches past the bottom.
  g.Height = std::max(std::min(g.Height, hoehe - g.Top - rand.Oben), std::min(v.Height, 200));
  return g;
}

namespace {

int64_t Ueberlappung(const Rechteck& a, const Rechteck& b) {
  const int64_t x = std::min<int64_t>(int64_t{a.Links} + a.Breite, int64_t{b.Links} + b.Breite) -
                    std::max<int64_t>(a.Links, b.Links);
  const int64_t y = std::min<int64_t>(int64_t{a.Oben} + a.Hoehe, int64_t{b.Oben} + b.Hoehe) -
                    std::max<int64_t>(a.Oben, b.Oben);
  // Both extents must be positive, otherwise two negative ones would multiply to a false overlap;
  // touching edges count as none. Squares of side 100 at (0, 0) and (80, 50) share 20 * 50 = 1000.
  return x > 0 && y > 0 ? x * y : 0;
}

}  // namespace

// Rectangles in nie must not be covered at all, while those in andere and the main window only
// worsen the rating. The first entry of nie has to be the result list, because the fallback at the
// end keeps that one longest.
Geometrie FreieLage(FensterArt art, const Geometrie& haupt, const std::vector<Rechteck>& nie,
                    const std::vector<Rechteck>& andere, int32_t hoehe, int32_t breite, Fensterrand rand) {
  constexpr int32_t kLuecke = 12;  // Platz fuer Fensterrahmen zwischen zwei Fenstern
  const Geometrie v = GeometrieVorgabe(art);
  int32_t wunschH = v.Height;
  // Das Kapitelfenster darf so hoch wie das Hauptfenster sein: mehr Text auf einen Blick.
  if (art == FensterArt::Bibeltext) wunschH = std::max(v.Height, haupt.Height);
  const int32_t wunschB = std::min<int32_t>(v.Width, breite - rand.Links);
  wunschH = std::min<int32_t>(wunschH, hoehe - rand.Oben);
  // The smallest acceptable size is 600 by 360, or the wished size where that is already smaller.
  const int32_t minB = std::min<int32_t>(wunschB, 600);
  const int32_t minH = std::min<int32_t>(wunschH, 360);
  if (wunschB <= 0 || wunschH <= 0) return v;
  const Rechteck hauptR{haupt.Left, haupt.Top, haupt.Width, haupt.Height};

  // Kandidaten: Bildschirmrand und die Kanten aller Rechtecke, links wie rechts davon.
  std::vector<int32_t> xs{rand.Links, breite - wunschB}, ys{rand.Oben, hoehe - wunschH};
  std::vector<Rechteck> alle = nie;
  alle.insert(alle.end(), andere.begin(), andere.end());
  alle.push_back(hauptR);
  for (const Rechteck& r : alle) {
    xs.push_back(r.Links + r.Breite + kLuecke);
    // Two positions left of each rectangle: for the wished and for the smallest width. With
    // r.Links 700 and a wish of 1028 the first is -340 and drops out, while the second, 700 - 12 -
    // 600 = 88, can still be used.
    xs.push_back(r.Links - kLuecke - wunschB);
    xs.push_back(r.Links - kLuecke - minB);
    ys.push_back(r.Oben);
    ys.push_back(r.Oben + r.Hoehe + kLuecke);
    ys.push_back(r.Oben - kLuecke - wunschH);
    ys.push_back(r.Oben - kLuecke - minH);
  }
  for (const Rechteck& r : andere) {
    // Ist Ueberdecken unvermeidlich, dann wenigstens versetzt: Titelleisten bleiben sichtbar.
    xs.push_back(r.Links + 30);
    ys.push_back(r.Oben + 30);
  }
  // Bewertung, der Reihe nach: frei von anderen Fenstern, frei vom Hauptfenster, kein Ursprung
  // auf dem eines anderen Fensters, moeglichst gross, moeglichst wenig verdeckt, oben, links.
  using Wertung = std::tuple<bool, bool, bool, int64_t, int64_t, int64_t, int32_t, int32_t>;
  bool gefunden = false;
  Wertung beste{};
  Geometrie lage = v;
  for (int32_t x : xs) {
    // A position is worth trying only if the smallest width fits between it and the right edge.
    if (x < rand.Links || x + minB > breite) continue;
    // Breiten: die gewuenschte oder bis an die naechste Kante rechts davon.
    std::vector<int32_t> bs{std::min(wunschB, breite - x)};
    for (const Rechteck& r : alle)
      if (r.Links - kLuecke > x) bs.push_back(std::min(wunschB, r.Links - kLuecke - x));
    for (int32_t y : ys) {
      if (y < rand.Oben || y + minH > hoehe) continue;
      // Heights work like the widths: the wished one, or down to just above a rectangle that
      // starts further below.
      std::vector<int32_t> hs{std::min(wunschH, hoehe - y)};
      for (const Rechteck& r : alle)
        if (r.Oben - kLuecke > y) hs.push_back(std::min(wunschH, r.Oben - kLuecke - y));
      for (int32_t b : bs) {
        if (b < minB) continue;
        for (int32_t h : hs) {
          if (h < minH) continue;
          const Rechteck k{x, y, b, h};
          if (std::any_of(nie.begin(), nie.end(), [&](const Rechteck& r) { return Ueberlappung(k, r) > 0; }))
            continue;
          int64_t verdecktAndere = 0;
          bool aufUrsprung = false;
          for (const Rechteck& r : andere) {
            verdecktAndere += Ueberlappung(k, r);
            // Origins less than 20 pixels apart in both directions count as the same; the
            // candidates shifted by 30 escape this.
            aufUrsprung = aufUrsprung || (std::abs(r.Links - x) < 20 && std::abs(r.Oben - y) < 20);
          }
          const int64_t verdecktHaupt = Ueberlappung(k, hauptR);
          // Groesser ist besser: negiert, damit das kleinste Tupel gewinnt.
          const Wertung w{verdecktAndere > 0, verdecktHaupt > 0, aufUrsprung, -int64_t{b} * h,
                          verdecktAndere, verdecktHaupt, y, x};
          // Tuples compare from the left, so a free place of 600 by 400 beats one of 1000 by 800
          // that covers a single pixel of another window. Among equals the first found stays.
          if (gefunden && !(w < beste)) continue;
          gefunden = true;
          beste = w;
          lage = {y, x, h, b};
        }
      }
    }
  }
  if (gefunden) return lage;
  // Kein Platz ohne das Herkunftsfenster: es darf verdeckt werden, so wenig wie moeglich und
  // versetzt; die Ergebnisliste (das erste Rechteck) bleibt frei.
  if (nie.size() > 1) {
    // The remaining rectangles move from forbidden to merely undesirable. The nested call receives
    // a single forbidden rectangle, so it cannot come here again.
    std::vector<Rechteck> mehr = andere;
    mehr.insert(mehr.end(), nie.begin() + 1, nie.end());
    return FreieLage(art, haupt, {nie.front()}, mehr, hoehe, breite, rand);
  }
  const Rechteck liste = nie.empty() ? Rechteck{} : nie.front();
  // Reached when no candidate leaves even the list free; ErsteLage takes no account of andere.
  return ErsteLage(art, haupt, liste.Links, liste.Links + liste.Breite, hoehe, breite, rand);
}

void AlleGeometrienLesen(const Einstellungen& ini, Fenstergeometrie& geo) {
  for (FensterArt a : {FensterArt::Bibeltext, FensterArt::BuStatForm, FensterArt::DrBild,
                       FensterArt::ProjHilfe, FensterArt::Konkordanz, FensterArt::Fundanalyse})
    geo[a] = GeometrieLesen(ini, a);
}

Geometrie Einpassen(Geometrie g, int32_t hoehe, int32_t breite, Fensterrand rand) {
  // In 64 Bit rechnen: Werte aus der Datei koennen beliebig gross sein.
  if (g.Top < rand.Oben || int64_t{g.Top} + g.Height > hoehe) {
    // Each axis is corrected only if it sticks out. With hoehe 1080 and a top border of 30, a
    // window at 50 with height 1100 moves to 30 and shrinks to 1080 - 60 = 1020, leaving 30 pixels
    // below it.
    g.Top = rand.Oben;
    g.Height = static_cast<int32_t>(std::min<int64_t>(g.Height, int64_t{hoehe} - 2 * rand.Oben));
  }
  if (g.Left < rand.Links || int64_t{g.Left} + g.Width > breite) {
    g.Left = rand.Links;
    g.Width = static_cast<int32_t>(std::min<int64_t>(g.Width, int64_t{breite} - 2 * rand.Links));
  }
  return g;
}

// Die Statistikseiten: Bereichs- und Buechertabellen aus den Rastern des Statistikfensters,
// Kapiteltabellen aus den Bibeldaten, je mit einem zweifarbigen Balkendiagramm daneben.
#include "pages/Seitensatz.h"

#include "corpus/Bibeldaten.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kEinzug = 5;
constexpr int kZeilenhoehe = 3 * 5 + kSchriftgroesse;  // 23
// The red and the blue bar share a row: 2 * 11 = 22 of its 23 pixels.
constexpr int kBalkenhoehe = kZeilenhoehe / 2;         // 11
constexpr int kKopfhoehe = 2 * kZeilenhoehe;           // 46
constexpr int kUntersteKante = kSeitenhoehe - kRandUnten;  // 1138
constexpr int kDiagrammRechts = kSeitenbreite - kRandRechts;  // 795
const QColor kRot(0xff, 0, 0);
const QColor kBlau(0, 0, 0xff);

// Cells without a leading number count as 0, so they neither raise the maxima nor get a bar.
int32_t Zahl(const std::string& s) {
  std::string_view v = s;
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  int32_t wert = 0;
  auto [p, f] = std::from_chars(v.data(), v.data() + v.size(), wert);
  return f == std::errc() ? wert : 0;
}

// Whole thousandths of a percent: 3 hits in 400 verses give 750, that is 0.750 %. The 64-bit
// product leaves room for any int32_t count.
int64_t Relativ(int64_t treffer, int64_t verse) { return verse > 0 ? treffer * 100000 / verse : 0; }

struct Masse {
  int Zahlbreite;
  int Namenbreite;
  int Diagrammlinks;
  int Diagrammbreite;
};

// Widths depend on the font, so the page must have its table font set before this is called. One
// name column and eight number columns make the nine columns of the table; the diagram gets what
// is left up to 795.
Masse Messen(const Seite& s) {
  Masse m;
  m.Zahlbreite = s.Textbreite("777777") + 2 * 5;
  m.Namenbreite = s.Textbreite("NT Prophetische B.") + 2 * 5;
  m.Diagrammlinks = kRandLinks + m.Namenbreite + 8 * m.Zahlbreite;
  m.Diagrammbreite = kDiagrammRechts - m.Diagrammlinks;
  return m;
}

}  // namespace

// Draws heading, cells and bars of one table into the current page, with y0 as its upper edge, so
// SeiteBeginnen must have succeeded before. amax and rmax come from the caller, which lets several
// pages share one scale.
void Seitensatz::TabelleZeichnen(Tabellenart art, int y0, const std::vector<Tabellenzeile>& zeilen, int64_t amax,
                                 int64_t rmax) {
  Seite& s = S(Seitenslot);
  s.Schriftfarbe(Qt::black);
  s.Schriftgroesse(kSchriftgroesse);
  const Masse m = Messen(s);
  // Spaltenkanten: die Namenspalte ist bei den Bereichen die erste, sonst die zweite.
  int kante[10];
  kante[0] = kRandLinks;
  // Wherever the name column stands, the nine widths add up to the same sum, so kante[9] meets the
  // left edge of the diagram.
  for (int k = 0; k < 9; ++k) {
    const bool name = art == Tabellenart::Bereiche ? k == 0 : k == 1;
    kante[k + 1] = kante[k] + (name ? m.Namenbreite : m.Zahlbreite);
  }
  const int i = Seitenslot;
  const int mitte = y0 + kZeilenhoehe;
  const int unten = y0 + kKopfhoehe;
  // einzeln spans both heading rows. gruppe puts its title in the upper row across as many columns
  // as it has parts, and the parts below: four parts from column 3 reach from kante[3] to
  // kante[7].
  auto einzeln = [&](int k, const std::string& text) { KastenTL(i, kEinzug, kante[k], y0, kante[k + 1], unten, text); };
  auto gruppe = [&](int von, const std::string& text, std::initializer_list<const char*> teile) {
    const int bis = von + static_cast<int>(teile.size());
    KastenTM(i, kante[von], y0, kante[bis], mitte, text);
    int k = von;
    for (const char* t : teile) {
      KastenTM(i, kante[k], mitte, kante[k + 1], unten, t);
      ++k;
    }
  };
  switch (art) {
    case Tabellenart::Bereiche:
      einzeln(0, "");
      gruppe(1, "Position", {"von", "bis"});
      gruppe(3, "Anzahl", {"Bücher", "Kapitel", "Verse", "Wörter"});
      break;
    case Tabellenart::Buecher:
      einzeln(0, "Nr");
      einzeln(1, "Buch");
      gruppe(2, "Position", {"von", "bis"});
      gruppe(4, "Anzahl", {"Kapitel", "Verse", "Wörter"});
      break;
    case Tabellenart::Kapitel:
      einzeln(0, "Nr");
      einzeln(1, "Buch");
      einzeln(2, "Kapitel");
      gruppe(3, "Position", {"von", "bis"});
      gruppe(5, "Anzahl", {"Verse", "Wörter"});
      break;
  }
  // The headings of each kind fill columns 0 to 6, so these last two are common to all three.
  gruppe(7, "Häufigkeit", {"absolut", "rel.in %"});

  // Zellen Spalte fuer Spalte.
  for (int k = 0; k < 9; ++k) {
    for (size_t r = 0; r < zeilen.size(); ++r) {
      const int oben = unten + kZeilenhoehe * static_cast<int>(r);
      Kasten(i, kante[k], oben, kante[k + 1], oben + kZeilenhoehe);
      // A row with fewer than nine cells is filled up with empty ones, so the grid stays complete.
      const std::string& text = static_cast<size_t>(k) < zeilen[r].Zellen.size() ? zeilen[r].Zellen[k] : std::string();
      // The first column is aligned left; the others, book names included, are aligned right.
      const int x = k == 0 ? kante[k] + kEinzug : kante[k + 1] - kEinzug - s.Textbreite(text);
      s.Text(x, oben + kEinzug, text);
    }
  }

  // Diagramm: Rahmen, zwei Legenden, Balken.
  const int dl = m.Diagrammlinks;
  const int db = m.Diagrammbreite;
  const int boden = unten + kZeilenhoehe * static_cast<int>(zeilen.size());
  Kasten(i, dl, y0, kDiagrammRechts, unten);
  Kasten(i, dl, y0, kDiagrammRechts, boden);
  struct Legende {
    const char* text;
    QColor farbe;
    int oben;
    int texty;
  };
  for (const Legende& l : {Legende{"absolute Häufigkeit", kRot, y0, y0 + kZeilenhoehe / 4},
                           Legende{"relative Häufigkeit", kBlau, mitte, mitte + 5}}) {
    // The legend text is centred in the diagram, and colour blocks fill the space on both sides up
    // to 5 pixels from it. The two legends lie one above the other and together are as high as the
    // table heading.
    const int w = s.Textbreite(l.text);
    const int tx = dl + (db - w) / 2;
    const int ende = kDiagrammRechts - (db - w) / 2;
    s.Flaeche(dl, l.oben, tx - 5, l.oben + kZeilenhoehe, l.farbe);
    s.Flaeche(ende + 5, l.oben, kDiagrammRechts, l.oben + kZeilenhoehe, l.farbe);
    s.Stiftfarbe(l.farbe);
    s.Linie(tx - 5, l.oben + 1, ende + 5, l.oben + 1);
    s.Linie(tx - 5, l.oben + kZeilenhoehe - 1, ende + 5, l.oben + kZeilenhoehe - 1);
    s.Schriftfarbe(l.farbe);
    s.Pinsel(Qt::white);
    s.Text(tx, l.texty, l.text);
  }
  // The legends leave their own colours set; black and white are restored for whatever is drawn
  // next on this page.
  s.Pinsel(Qt::white);
  s.Schriftfarbe(Qt::black);
  s.Stiftfarbe(Qt::black);
  for (size_t r = 0; r < zeilen.size(); ++r) {
    const int oben = unten + kZeilenhoehe * static_cast<int>(r);
    const int64_t a = zeilen[r].Treffer;
    // The row with the most hits fills the whole width: 30 hits with amax 120 and a width of 200
    // give a bar of 50. If amax is 0 there is nothing to divide by and no bar is drawn.
    if (amax > 0) s.Flaeche(dl, oben, dl + static_cast<int>(a * db / amax), oben + kBalkenhoehe, kRot);
    if (rmax > 0)
      s.Flaeche(dl, oben + kBalkenhoehe, dl + static_cast<int>(Relativ(a, zeilen[r].Verse) * db / rmax),
                oben + 2 * kBalkenhoehe, kBlau);
  }
}

// Fills two pages: the first has the ranges and below them rows 40 to 66 of buecher, the second
// rows 1 to 39. Row 0 of either grid is left out.
void Seitensatz::StatistikAnzeigen(const Raster& ueberblick, const Raster& buecher) {
  // Zeilen von..bis eines Rasters, soweit vorhanden, mit Treffern (Spalte 7) und Versen (Spalte 5).
  auto zeilenAus = [](const Raster& raster, size_t von, size_t bis, int64_t& amax, int64_t& rmax) {
    std::vector<Tabellenzeile> zeilen;
    // Reset on each call, so each table is scaled by its own maxima and bars of different tables
    // can't be compared by length.
    amax = rmax = 0;
    for (size_t r = von; r <= bis && r < raster.size(); ++r) {
      Tabellenzeile z;
      z.Zellen.assign(raster[r].begin(), raster[r].begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(raster[r].size(), 9)));
      // Verses and hits stand in columns 5 and 7 in both layouts, with or without the leading "Nr"
      // column, so one lambda serves both grids.
      z.Treffer = raster[r].size() > 7 ? Zahl(raster[r][7]) : 0;
      z.Verse = raster[r].size() > 5 ? Zahl(raster[r][5]) : 0;
      amax = std::max<int64_t>(amax, z.Treffer);
      rmax = std::max(rmax, Relativ(z.Treffer, z.Verse));
      zeilen.push_back(std::move(z));
    }
    return zeilen;
  };
  if (!SeiteBeginnen("Statistik (", "Statistik (", "Statistik (1)", "Statistik (1)")) return;
  int64_t amax = 0, rmax = 0;
  std::vector<Tabellenzeile> zeilen = zeilenAus(ueberblick, 1, 9, amax, rmax);
  TabelleZeichnen(Tabellenart::Bereiche, kRandOben, zeilen, amax, rmax);
  zeilen = zeilenAus(buecher, 40, 66, amax, rmax);
  // The table above takes 2 heading rows and up to 9 data rows; starting at row 13 leaves at least
  // two rows free between them.
  TabelleZeichnen(Tabellenart::Buecher, 13 * kZeilenhoehe + kRandOben, zeilen, amax, rmax);
  if (!SeiteBeginnen("Statistik (", "Statistik (", "Statistik (1)", "Statistik (1)")) return;
  zeilen = zeilenAus(buecher, 1, 39, amax, rmax);
  TabelleZeichnen(Tabellenart::Buecher, kRandOben, zeilen, amax, rmax);
  Zeigen();
}

void Seitensatz::KapitelStatistikAnzeigen(const Bibeldaten& b, int32_t buch, const RelativText& relativ) {
  // After an abort nothing more is drawn until Zuruecksetzen; otherwise each further book would
  // bring up the abort message again.
  if (Abbruch || buch < 0 || buch >= b.AnzBuecher) return;
  const auto bi = static_cast<size_t>(buch);
  if (bi >= b.AnzBuchKapitel.size() || bi >= b.AnzVerse.size() || bi >= b.KapAnfang.size()) return;
  const std::vector<int32_t>& verse = b.AnzVerse[bi];
  const std::vector<int32_t>& anfang = b.KapAnfang[bi];
  auto feld = [](const std::vector<std::vector<int32_t>>& f, size_t i, size_t c) {
    return i < f.size() && c < f[i].size() ? f[i][c] : 0;
  };
  // Limited by the shorter of verse and anfang, so both can be indexed below without a check. Hits
  // and words go through feld, which gives 0 for missing entries.
  const int32_t kapitel = std::min<int32_t>(b.AnzBuchKapitel[bi], static_cast<int32_t>(std::min(verse.size(), anfang.size())));
  int64_t amax = 0, rmax = 0;
  for (int32_t c = 0; c < kapitel; ++c) {
    const int32_t a = feld(b.AnzKapTreffer, bi, static_cast<size_t>(c));
    // The maxima cover the whole book, not one page, so bars keep the same scale when the chapters
    // run over several pages.
    amax = std::max<int64_t>(amax, a);
    rmax = std::max(rmax, Relativ(a, verse[static_cast<size_t>(c)]));
  }
  auto name = [&](int form) {
    const auto& n = b.Buchnamen[static_cast<size_t>(form)];
    return bi < n.size() ? n[bi] : std::string();
  };
  // Der Buchname, wie er bei den Versen steht.
  std::string buchname = name(BnLang);
  if (!b.BuchAnfang.empty() && bi < b.BuchAnfang.size()) {
    // BuchAnfang is lowered by one to index the verse list; if the result lies outside the list,
    // the name from Buchnamen stays.
    const int32_t v = b.BuchAnfang[bi] - 1;
    if (v >= 0 && static_cast<size_t>(v) < b.VerslisteS[VsBuch].size())
      buchname = std::string(b.VerslisteS[VsBuch][static_cast<size_t>(v)]);
  }

  // Zeilen je Seite: bis einschliesslich der ersten, deren Unterkante unter 1138 liegt.
  const int y0 = kRandOben;
  // The loop stops at the first count whose lower edge passes 1138. If y0 were 100, 43 rows would
  // end at 1135 and 44 at 1158, so proSeite would be 44.
  int proSeite = 1;
  while (y0 + kKopfhoehe + kZeilenhoehe * proSeite <= kUntersteKante) ++proSeite;

  // With 44 rows a page, 150 chapters are split into 1 to 44, 45 to 88, 89 to 132 and 133 to 150.
  // A book without chapters begins no page.
  for (int32_t erstes = 1; erstes <= kapitel;) {
    const int32_t letztes = std::min(kapitel, erstes + proSeite - 1);
    if (!SeiteBeginnen("Statistik zu " + name(BnKurzMPkt) + "(", "Statistik zu: " + name(BnGehoben) + " (",
                       "Statistik zu " + name(BnKurzMPkt) + " (1)", "Statistik zu " + name(BnKurzMPkt) + " (1)"))
      return;
    Seite& s = S(Seitenslot);
    s.PinselDurchsichtig();
    s.Stiftfarbe(Qt::black);
    std::vector<Tabellenzeile> zeilen;
    for (int32_t c = erstes; c <= letztes; ++c) {
      const auto k = static_cast<size_t>(c - 1);
      Tabellenzeile z;
      z.Treffer = feld(b.AnzKapTreffer, bi, k);
      z.Verse = verse[k];
      // The order must match the headings of Tabellenart::Kapitel. The last verse position is
      // start plus count less one: 20 verses from 101 end at 120. relativ is called only when
      // there are verses.
      z.Zellen = {std::to_string(c),
                  buchname,
                  std::to_string(c),
                  std::to_string(anfang[k]),
                  std::to_string(anfang[k] + verse[k] - 1),
                  std::to_string(verse[k]),
                  std::to_string(feld(b.AnzKapWoerter, bi, k)),
                  std::to_string(z.Treffer),
                  verse[k] > 0 ? relativ(z.Treffer, verse[k]) : std::string("0")};
      zeilen.push_back(std::move(z));
    }
    TabelleZeichnen(Tabellenart::Kapitel, y0, zeilen, amax, rmax);
    // TabelleZeichnen setzt den Pinsel fuer die Legenden; die Kapitelseiten schreiben durchsichtig.
    s.PinselDurchsichtig();
    erstes = letztes + 1;
  }
  Zeigen();
}

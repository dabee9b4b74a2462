/*
 * Builds the text tables for sections, books and chapters from the counts in Bibeldaten. The
 * raster functions first wrap the data in Buecher, which limits the book index to what the
 * per-book fields hold; chapter values go through the bounds check in Feld instead. The section
 * table also needs BereicheSummieren, whose row numbers follow the order of StatistikBereiche.
 * Percentages all come from RelativeHaeufigkeit. Books are 0-based inside, while book numbers in
 * cells and parameters, chapters and verse positions count from 1.
 */
#include "stats/Statistik.h"

#include "app/Einstellungen.h"
#include "corpus/Bibeldaten.h"

#include <algorithm>
#include <charconv>

namespace {

// Die sechs Grundzahlen; Testamente, Bibel und Anfaenge entstehen durch Summieren.
constexpr int32_t kAtGeschichte = 17, kAtLehre = 5, kAtProphetie = 17;
constexpr int32_t kNtGeschichte = 5, kNtLehre = 21, kNtProphetie = 1;
constexpr int32_t kAt = kAtGeschichte + kAtLehre + kAtProphetie;
constexpr int32_t kNt = kNtGeschichte + kNtLehre + kNtProphetie;

std::string Zahl(int64_t z) { return std::to_string(z); }

// Gemeinsame Sicht auf die Buchfelder: nur Buecher, fuer die jedes Feld einen Eintrag hat, damit
// eine kurze oder nicht neu gezaehlte Bibel nie ueber ein Feld hinaus gelesen wird.
struct Buecher {
  const Bibeldaten& b;
  int32_t n = 0;
  explicit Buecher(const Bibeldaten& bibel) : b(bibel) {
    // A negative count would turn into a huge size_t, so it is raised to 0 before the minimum is
    // taken.
    size_t m = static_cast<size_t>(std::max(b.AnzBuecher, 0));
    for (size_t s : {b.AnzBuchKapitel.size(), b.AnzBuchVerse.size(), b.BuchAnfang.size(), b.AnzBuchWoerter.size(),
                     b.AnzBuchTreffer.size()})
      m = std::min(m, s);
    n = static_cast<int32_t>(m);
  }
  int32_t Anfang(int32_t k) const { return b.BuchAnfang[k]; }
  // The end is inclusive: a start of 1 with 31 verses ends at 31. A book without verses ends one
  // before its start.
  int32_t Ende(int32_t k) const { return b.BuchAnfang[k] + b.AnzBuchVerse[k] - 1; }
  // Name des Buchs, wie er bei seinen Versen steht ("lang").
  std::string Name(int32_t k) const {
    const auto& namen = b.VerslisteS[VsBuch];
    // Positions count from 1, the list from 0. Widening before the subtraction keeps even the
    // smallest int32_t from overflowing, and the range check then rejects it.
    const int64_t v = static_cast<int64_t>(b.BuchAnfang[k]) - 1;
    return v >= 0 && static_cast<size_t>(v) < namen.size() ? std::string(namen[static_cast<size_t>(v)]) : std::string();
  }
};

// Reads one chapter value, with buch 0-based and kapitel 1-based. Anything outside the nested
// vectors gives 0, so a field shorter than AnzVerse yields zeros instead of a bad access.
int32_t Feld(const std::vector<std::vector<int32_t>>& f, int32_t buch, int32_t kapitel) {
  if (buch < 0 || static_cast<size_t>(buch) >= f.size()) return 0;
  const auto& k = f[static_cast<size_t>(buch)];
  return kapitel >= 1 && static_cast<size_t>(kapitel) <= k.size() ? k[static_cast<size_t>(kapitel) - 1] : 0;
}


// Die vier Summen je Bereichszeile (Index 0 = "Bibel").
struct BereichSummen {
  std::array<int32_t, 9> Kapitel{}, Verse{}, Woerter{}, Treffer{};
};

// Jedes Buch zaehlt zur Bibel, zu seinem Testament und zu genau einem Teilbereich.
std::array<size_t, 3> BereichsZeilen(int32_t buch) {
  const auto& t = StatistikBereiche();
  size_t teil = 8;
  for (size_t r : {2u, 3u, 4u, 6u, 7u}) {
    if (buch < t[r].Anfang + t[r].Buecher) {
      teil = r;
      break;
    }
  }
  return {0, buch < kAt ? 1u : 5u, teil};
}

// Adds each book to three rows, so the rows overlap: row 0 already holds the total, and summing
// all nine would count every book three times. The caller passes the limited count from Buecher,
// because the fields are indexed here without a check.
BereichSummen BereicheSummieren(const Bibeldaten& bibel, int32_t buecher) {
  BereichSummen s;
  for (int32_t k = 0; k < buecher; ++k) {
    const size_t i = static_cast<size_t>(k);
    for (size_t r : BereichsZeilen(k)) {
      s.Kapitel[r] += bibel.AnzBuchKapitel[i];
      s.Verse[r] += bibel.AnzBuchVerse[i];
      s.Woerter[r] += bibel.AnzBuchWoerter[i];
      s.Treffer[r] += bibel.AnzBuchTreffer[i];
    }
  }
  return s;
}

}  // namespace

// The order is fixed by its users: BereichsZeilen names the rows by index, and UeberblickRaster
// treats index 0 as the whole Bible. The starts follow from the six base counts, for instance 39
// for "Neues Testament" (17 + 5 + 17).
const std::array<StatBereich, 9>& StatistikBereiche() {
  static const std::array<StatBereich, 9> bereiche{{
      {"Bibel", 0, kAt + kNt},
      {"Altes Testament", 0, kAt},
      {"AT Geschichtsb.", 0, kAtGeschichte},
      {"AT Lehrbücher", kAtGeschichte, kAtLehre},
      {"AT Prophetische B.", kAtGeschichte + kAtLehre, kAtProphetie},
      {"Neues Testament", kAt, kNt},
      {"NT Geschichtsb.", kAt, kNtGeschichte},
      {"NT Lehrbücher", kAt + kNtGeschichte, kNtLehre},
      {"NT Prophetische B.", kAt + kNtGeschichte + kNtLehre, kNtProphetie},
  }};
  return bereiche;
}

// Only unreadable text is replaced here. A number out of range is clamped in the result without
// this function rewriting text, and ersatz is returned as given, without clamping.
int GenauigkeitLesen(std::string& text, int ersatz) {
  int zahl = 0;
  if (!DezimalzahlLesen(text, zahl)) {
    text = std::to_string(ersatz);
    return ersatz;
  }
  return std::clamp(zahl, 0, 6);
}

std::string RelativeHaeufigkeit(int32_t treffer, int32_t verse, int genauigkeit) {
  // Without verses there is no ratio; the cell stays empty, which ZellenWert reads as 0.
  if (verse <= 0) return {};
  genauigkeit = std::clamp(genauigkeit, 0, 6);
  const double rel = static_cast<double>(treffer) * 100.0 / static_cast<double>(verse);
  // to_chars rundet exakt und kennt kein Gebietsschema; das Komma setzen wir selbst, damit
  // Fenster und Dateien nicht von den Spracheinstellungen der Maschine abhaengen.
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, rel, std::chars_format::fixed, genauigkeit);
  if (fehler != std::errc()) return {};
  std::string text(puffer, ende);
  std::replace(text.begin(), text.end(), '.', ',');
  // Room for three digits before the comma, the comma and the decimals. 3 hits in 200 verses with
  // two decimals give "1,50", padded to six characters as "  1,50"; "100,00" just fits. Longer
  // values are not cut.
  const size_t breite = static_cast<size_t>(genauigkeit) + 4;
  if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
  return text;
}

Raster UeberblickRaster(const Bibeldaten& b, int genauigkeit) {
  static const char* const kKopf[10] = {"Bereich",        "Position von",   "Position bis",         "Anzahl Bücher",
                                        "Anzahl Kapitel", "Anzahl Verse",   "Anzahl Wörter",        "abs.Häufigkeit",
                                        "rel.Häufigkeit in %", "Bereich"};
  Raster r(10, std::vector<std::string>(10));
  for (size_t s = 0; s < 10; ++s) r[0][s] = kKopf[s];
  const Buecher bu(b);
  const BereichSummen summen = BereicheSummieren(b, bu.n);
  const auto& bereiche = StatistikBereiche();
  for (size_t i = 0; i < bereiche.size(); ++i) {
    std::vector<std::string>& z = r[i + 1];
    const StatBereich& ber = bereiche[i];
    // "Bibel" endet beim letzten vorhandenen Buch, die anderen nach der festen Tabelle; fehlende
    // Buecher einer kurzen Bibel zaehlen nicht mit.
    const int32_t erstes = ber.Anfang;
    // With 30 books present, "Altes Testament" ends at min(39, 30) - 1 = 29. "Neues Testament"
    // starts at 39 and also gets 29, so its positions stay empty and its book count is raised from
    // -9 to 0.
    const int32_t letztes = i == 0 ? bu.n - 1 : std::min(ber.Anfang + ber.Buecher, bu.n) - 1;
    z[0] = ber.Name;
    if (letztes >= erstes) {
      z[1] = Zahl(bu.Anfang(erstes));
      z[2] = Zahl(bu.Ende(letztes));
    }
    z[3] = Zahl(i == 0 ? b.AnzBuecher : std::max(0, letztes - erstes + 1));
    z[4] = Zahl(summen.Kapitel[i]);
    z[5] = Zahl(summen.Verse[i]);
    z[6] = Zahl(summen.Woerter[i]);
    z[7] = Zahl(summen.Treffer[i]);
    // The rate is computed from the summed counts, not as a mean of the book rates, so long books
    // weigh more. StatistikDiagramm reads columns 7 and 8 by index; the other two tables keep the
    // same places.
    z[8] = RelativeHaeufigkeit(summen.Treffer[i], summen.Verse[i], genauigkeit);
    z[9] = z[0];
  }
  return r;
}

Raster BuecherRaster(const Bibeldaten& b, int genauigkeit) {
  Raster r;
  r.push_back({"Nr", "Buch", "Position von", "Position bis", "Anzahl Kapitel", "Anzahl Verse", "Anzahl Wörter",
               "abs.Häufigkeit", "rel.Häufigkeit in %", "Buch"});
  const Buecher bu(b);
  r.reserve(static_cast<size_t>(bu.n) + 1);
  for (int32_t k = 0; k < bu.n; ++k) {
    const size_t i = static_cast<size_t>(k);
    // The name is looked up at the book's first verse and used twice, in the second and the last
    // column.
    std::string name = bu.Name(k);
    r.push_back({Zahl(k + 1), name, Zahl(bu.Anfang(k)), Zahl(bu.Ende(k)), Zahl(b.AnzBuchKapitel[i]),
                 Zahl(b.AnzBuchVerse[i]), Zahl(b.AnzBuchWoerter[i]), Zahl(b.AnzBuchTreffer[i]),
                 RelativeHaeufigkeit(b.AnzBuchTreffer[i], b.AnzBuchVerse[i], genauigkeit), name});
  }
  return r;
}

Raster KapitelRaster(const Bibeldaten& b, int32_t buch, int32_t von, int32_t bis, int genauigkeit,
                     std::vector<std::string>* meldungen) {
  Raster r;
  r.push_back({"Nr", "Buch", "Kapitel", "Position von", "Position bis", "Anzahl Verse", "Anzahl Wörter",
               "Abs.Häufigkeit", "Rel.Häufigkeit in %", "Buch, Kapitel"});
  const Buecher bu(b);
  // An unknown book number leaves just the header row, so callers cannot count on row 1 being
  // there.
  if (buch < 1 || buch > bu.n) return r;
  const int32_t k = buch - 1;
  const size_t i = static_cast<size_t>(k);
  const std::string name = bu.Name(k);
  // In this row the "Kapitel" column holds the number of chapters; in the rows below it holds the
  // chapter number.
  r.push_back({Zahl(buch), name, Zahl(b.AnzBuchKapitel[i]), Zahl(bu.Anfang(k)), Zahl(bu.Ende(k)),
               Zahl(b.AnzBuchVerse[i]), Zahl(b.AnzBuchWoerter[i]), Zahl(b.AnzBuchTreffer[i]),
               RelativeHaeufigkeit(b.AnzBuchTreffer[i], b.AnzBuchVerse[i], genauigkeit), name});
  // Nie ueber die Kapitel des Buchs hinaus, dessen Zeilen gefuellt werden.
  const int32_t kapitel = i < b.AnzVerse.size() ? static_cast<int32_t>(b.AnzVerse[i].size()) : 0;
  von = std::max(von, 1);
  // If bis falls below von after clamping, the loop adds nothing. Otherwise chapter c stands in
  // row c - von + 2.
  bis = std::min(bis, kapitel);
  for (int32_t c = von; c <= bis; ++c) {
    const int32_t anfang = Feld(b.KapAnfang, k, c), verse = Feld(b.AnzVerse, k, c);
    const int32_t treffer = Feld(b.AnzKapTreffer, k, c);
    if (verse <= 0 && meldungen)
      meldungen->push_back(name + " " + Zahl(c) + " AA=" + Zahl(treffer) + " AV=" + Zahl(verse));
    // A chapter without verses still gets its row, ending one before its start. The sum is done in
    // 64 bits so that start plus length cannot overflow.
    r.push_back({Zahl(c), name, Zahl(c), Zahl(anfang), Zahl(static_cast<int64_t>(anfang) + verse - 1), Zahl(verse),
                 Zahl(Feld(b.AnzKapWoerter, k, c)), Zahl(treffer), RelativeHaeufigkeit(treffer, verse, genauigkeit),
                 name + ", " + Zahl(c)});
  }
  return r;
}

/*
 * Lays out word field history, verses and statistics on a bounded set of pages, and holds the
 * small rules for choosing, numbering and naming them. A drawer calls SeiteBeginnen for each new
 * page; that advances Seitenslot, lets BlattErzeugen fetch or reuse the slot, and keeps the tab
 * labels in step. The drawer then paints into S(Seitenslot) and ends with Zeigen. Growing the page
 * vector can move its elements, so a Seite reference must be fetched again after each
 * SeiteBeginnen. When the passes are used up, SeiteBeginnen returns false and the drawer must
 * stop.
 */
#include "pages/Seitensatz.h"

#include "app/Dialoge.h"
#include "corpus/Bibeldaten.h"
#include "search/Ergebnisliste.h"
#include "stats/Statistik.h"
#include "text/Felder.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// Ganze Zahl am Anfang eines Textes (wie StrToInt ohne Fehler); sonst ersatz.
int32_t Zahl(std::string_view s, int32_t ersatz = 0) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  int32_t wert = ersatz;
  // from_chars stops at the first character that is no digit, so "17 abc" gives 17. It skips no
  // blanks itself, hence the loop before it. No digits or a value beyond int32_t give ersatz.
  auto [p, f] = std::from_chars(s.data(), s.data() + s.size(), wert);
  return f == std::errc() ? wert : ersatz;
}

// Historienseiten: 5 Spalten zu 150, 40 Zeilen zu 25.
constexpr int kHistSpalten = 5;
constexpr int kHistSpaltenbreite = 150;
constexpr int kHistZeilen = 40;
constexpr int kHistZeilenhoehe = 25;
// The 40 rows less one for the heading and one for the word count.
constexpr int kHistWoerter = 38;
constexpr int kEinzug = 5;

// Versseiten.
constexpr int kVersSpaltenbreite = (kSeitenbreite - 4 * kRandLinks) / 2;  // 330
constexpr int kVersRechts = kSeitenbreite / 2 + kRandLinks;               // 465
constexpr int kVersZeilenschritt = kSchriftgroesse + 5;                   // 13
constexpr int kVersKopfschritt = kVersZeilenschritt + 5;                  // 18
constexpr int kUntersteKante = kSeitenhoehe - kRandUnten;                 // 1138
// Platz fuer den Text im Kasten: Einzug links und rechts.
constexpr int kVersTextbreite = kVersSpaltenbreite - 2 * kEinzug;         // 320

// Teilt zeile hinter dem letzten Leerzeichen, bis zu dem sie in breite passt; ein Wort, das
// allein zu breit ist, hinter dem letzten Zeichen, das noch passt (mindestens einem).
std::pair<std::string, std::string> Teilen(const Seite& s, const std::string& zeile, int breite) {
  // The second part is empty when nothing is left over; Verszeilen relies on that to end its loop.
  if (s.Textbreite(zeile) <= breite) return {zeile, {}};
  size_t schnitt = 0;
  // Tries each blank in turn and keeps the last one whose prefix still fits: if "aa bb" fits but
  // "aa bb cc" does not, the result is "aa bb" and "cc".
  for (size_t p = zeile.find(' '); p != std::string::npos; p = zeile.find(' ', p + 1)) {
    if (p > 0 && s.Textbreite(std::string_view(zeile).substr(0, p)) > breite) break;
    schnitt = p;
  }
  size_t weiter = schnitt;
  // Reached when there is no usable blank: none at all, only a leading one, or a first word that
  // is already too wide.
  if (schnitt == 0) {
    // Nach UTF-8-Zeichen: Folgebytes (10xxxxxx) gehoeren zum Zeichen davor.
    for (size_t p = 1; p <= zeile.size(); ++p) {
      if (p < zeile.size() && (static_cast<unsigned char>(zeile[p]) & 0xC0) == 0x80) continue;
      // The test waits until one whole character has been taken. Otherwise a very narrow width
      // would cut off nothing, the rest would never shrink and Verszeilen would loop forever.
      if (schnitt > 0 && s.Textbreite(std::string_view(zeile).substr(0, p)) > breite) break;
      schnitt = p;
    }
    weiter = schnitt;
  }
  while (weiter < zeile.size() && zeile[weiter] == ' ') ++weiter;
  // Blanks at the cut vanish on both sides, so neither part carries them into the width of its
  // line.
  std::string vorn = zeile.substr(0, schnitt);
  while (!vorn.empty() && vorn.back() == ' ') vorn.pop_back();
  return {vorn, zeile.substr(weiter)};
}

// Die Anzeigezeilen eines Verses, gebrochen nach der wirklichen Breite der Seitenschrift: die
// Zeilen der Bibel waren fuer eine schmalere Schrift gemacht. Was nicht passt, rueckt an den
// Anfang der naechsten Zeile; passt jede Zeile, bleibt alles wie in der Bibel.
std::vector<std::string> Verszeilen(const Seite& s, const Bibeldaten& b, int32_t von, int32_t bis) {
  std::vector<std::string> zeilen;
  std::string rest;
  for (int32_t j = von; j <= bis; ++j) {
    const std::string_view text = b.AdrText[static_cast<size_t>(j)];
    // The overflow of the line before goes in front, joined by one blank; an empty Bible line adds
    // no blank.
    std::string zeile = rest.empty() ? std::string(text) : text.empty() ? rest : rest + " " + std::string(text);
    // Teilen returns new strings, so tie may overwrite the very string that was passed in.
    std::tie(zeile, rest) = Teilen(s, zeile, kVersTextbreite);
    zeilen.push_back(std::move(zeile));
  }
  // What is left after the last Bible line gets lines of its own, so a verse can end up with more
  // than bis - von + 1 lines.
  while (!rest.empty()) {
    std::string zeile;
    std::tie(zeile, rest) = Teilen(s, rest, kVersTextbreite);
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

}  // namespace

// The one label is empty, not "Leer", so Leer() is false here. The first SeiteBeginnen therefore
// raises Seitenslot and Seitenzaehler from -1 to 0 and replaces this label with one numbered 1.
Seitensatz::Seitensatz(Dialoge& dialoge) : dialoge_(dialoge) {
  Beschriftungen = {""};
  LeereSeite();
}

void Seitensatz::BlattWeiss(int32_t i) { S(i).Leeren(); }

// HoechsterSlot must name the last element of Seiten, because BlattErzeugen decides by it whether
// the vector has to grow; here both go back to one page.
void Seitensatz::LeereSeite() {
  HoechsterSlot = 0;
  Seiten.clear();
  Seiten.emplace_back();
  BlattWeiss(0);
}

bool Seitensatz::BlattErzeugen(int32_t& slot, const std::string& titel) {
  // A slot up to HoechsterSlot exists already and is just cleared and titled again; that is how
  // later passes overwrite earlier pages.
  if (slot > HoechsterSlot) {
    if (slot < MaxBilder) {
      Seiten.resize(static_cast<size_t>(slot) + 1);
      HoechsterSlot = slot;
    } else {
      // With MaxBilder 30 the last slot is 29, and a request for slot 30 starts the next pass. If
      // MaxDurchlaeufe is 2, the first such request goes on at slot 0 and the second one aborts.
      ++Durchlauf;
      if (Durchlauf > MaxDurchlaeufe) {
        Abbruch = true;
        // slot is the caller's Seitenslot; stepping back leaves it on a page that exists.
        --slot;
        // Was fehlt und was man tun kann: sonst bleibt nur zu raten, wie weit die Seiten reichen.
        std::string t = "Die Erzeugung der Bilder wurde nach " + std::to_string(MaxDurchlaeufe) +
                        (MaxDurchlaeufe == 1 ? " Durchlauf" : " Durchläufen") + " abgebrochen.\rEs wurden " +
                        std::to_string(Anzahl()) + " Seiten erzeugt";
        // Fehlend comes from the drawer and is used up here, so that it can't turn up in a later
        // message.
        t += Fehlend.empty() ? "." : "; nicht darauf stehen " + Fehlend + ".";
        if (MaxDurchlaeufe > 1) t += " Frühere Seiten wurden dabei überschrieben.";
        t += "\rFür mehr Seiten erhöhen Sie „Maximalzahl der Bilder“ und erzeugen die Seiten neu.";
        Fehlend.clear();
        dialoge_.Zeige(t);
        return false;
      }
      slot = 0;
    }
  }
  BlattWeiss(slot);
  Seite& s = S(slot);
  // The title is set in double size; the normal size must return before the drawer measures or
  // writes.
  s.Schriftgroesse(2 * kSchriftgroesse);
  s.Text(50, 30, titel);
  s.Schriftgroesse(kSchriftgroesse);
  Info = titel;
  return true;
}

bool Seitensatz::SeiteBeginnen(const std::string& beschriftung, const std::string& titel,
                               const std::string& ersteBeschriftung, const std::string& ersterTitel) {
  // After Zuruecksetzen the blank page in slot 0 is taken as it is, without advancing, and "Leer"
  // gives way to the first label.
  if (Leer()) {
    Seitenslot = 0;
    Seitenzaehler = 0;
    if (Beschriftungen.empty()) Beschriftungen.emplace_back();
    Beschriftungen[0] = ersteBeschriftung;
    if (!BlattErzeugen(Seitenslot, ersterTitel)) return false;
  } else {
    // The slot wraps, the counter does not: with MaxBilder 30 and a second pass, page 31 lands in
    // slot 0 but is still numbered 31.
    ++Seitenslot;
    ++Seitenzaehler;
    // Die laufende Nummer steht erst jetzt fest: Beschriftung und Titel enden mit ihr.
    const std::string nummer = std::to_string(Seitenzaehler + 1) + ")";
    if (!BlattErzeugen(Seitenslot, titel + nummer)) return false;
    // In a later pass the slot has a label already, which is replaced; a slot just added gets a
    // new one. So there is one label for each page.
    if (Seitenslot < Anzahl())
      Beschriftungen[static_cast<size_t>(Seitenslot)] = beschriftung + nummer;
    else
      Beschriftungen.push_back(beschriftung + nummer);
  }
  Seite& s = S(Seitenslot);
  s.Schriftfarbe(Qt::black);
  s.Schriftgroesse(kSchriftgroesse);
  return true;
}

void Seitensatz::Kasten(int32_t i, int x1, int y1, int x2, int y2) {
  Seite& s = S(i);
  s.Linie(x1, y1, x1, y2);
  s.Linie(x1, y2, x2, y2);
  s.Linie(x2, y2, x2, y1);
  s.Linie(x2, y1, x1, y1);
}

void Seitensatz::KastenTM(int32_t i, int x1, int y1, int x2, int y2, const std::string& text) {
  Kasten(i, x1, y1, x2, y2);
  Seite& s = S(i);
  s.Text((x1 + x2 - s.Textbreite(text)) / 2, (y1 + y2 - s.Texthoehe()) / 2, text);
}

void Seitensatz::KastenTL(int32_t i, int einzug, int x1, int y1, int x2, int y2, const std::string& text) {
  Kasten(i, x1, y1, x2, y2);
  Seite& s = S(i);
  s.Text(x1 + einzug, (y1 + y2 - s.Texthoehe()) / 2, text);
}

// The label "Leer" makes the next SeiteBeginnen start at slot 0. Durchlauf and Abbruch must go
// back too, or the next drawer would have no pass left and KapitelStatistikAnzeigen would return
// at once.
void Seitensatz::Zuruecksetzen() {
  Beschriftungen = {"Leer"};
  Info = "Alle Bilder gelöscht.";
  Seitenslot = 0;
  Seitenzaehler = 0;
  Seiten.resize(1);
  Seiten.shrink_to_fit();
  BlattWeiss(0);
  Gewaehlt = 0;
  HoechsterSlot = 0;
  Durchlauf = 1;
  Abbruch = false;
  Zeigen();
}

void Seitensatz::WortfeldHistorieAnzeigen(const std::vector<std::vector<std::string>>& historie, int32_t anzahl) {
  // One past the last column, so the first column to be drawn opens a page; with no words to draw,
  // no page is touched.
  int spalte = kHistSpalten + 1;
  const size_t eintraege = std::min(historie.size(), static_cast<size_t>(std::max(anzahl, 0)));
  if (eintraege > 0) {
    int x = 0;
    for (size_t e = 0; e < eintraege; ++e) {
      const std::vector<std::string>& h = historie[e];
      auto element = [&](int32_t k) -> std::string {
        return k >= 0 && static_cast<size_t>(k) < h.size() ? h[static_cast<size_t>(k)] : std::string();
      };
      // Element 0 holds the length l of the entry, element 1 its heading, and the words follow
      // from 2 to l - 1.
      const int32_t l = Zahl(element(0));
      int32_t weiter = 1;
      // weiter is the index of the last element drawn, and each round fills one column. An entry
      // with l of 2 or less has no words and takes no column.
      while (weiter < l - 1) {
        if (++spalte > kHistSpalten) {
          if (!SeiteBeginnen("Wortfeld (", "Historie der Wortfelder (", "Wortfeld (1)", "Wortfeld (1)")) return;
          Seite& s = S(Seitenslot);
          s.Schriftfarbe(Qt::black);
          s.Schriftgroesse(kSchriftgroesse);
          spalte = 1;
          x = kRandLinks + kEinzug;
          for (int k = 0; k <= kHistSpalten; ++k) {
            const int gx = kRandLinks + kHistSpaltenbreite * k;
            s.Linie(gx, kRandOben, gx, kRandOben + kHistZeilen * kHistZeilenhoehe);
          }
          for (int k = 0; k <= kHistZeilen; ++k) {
            const int gy = kRandOben + kHistZeilenhoehe * k;
            s.Linie(kRandLinks, gy, kRandLinks + kHistSpalten * kHistSpaltenbreite, gy);
          }
        }
        Seite& s = S(Seitenslot);
        auto zeile = [&](int k, const std::string& text) { s.Text(x, kRandOben + kEinzug + kHistZeilenhoehe * k, text); };
        // Heading and count stand in the first column of an entry only; continuation columns leave
        // these two rows blank.
        if (weiter == 1) {
          zeile(0, element(1));
          zeile(1, std::to_string(l - 2));
        }
        const int32_t von = l < kHistZeilen ? 2 : weiter + 1;
        // With l = 45 the first column takes elements 2 to 39, which is 38 words, and the second
        // takes 40 to 44.
        const int32_t bis = l < kHistZeilen ? l - 1 : std::min(l - 1, weiter + kHistWoerter);
        for (int32_t k = von; k <= bis; ++k) zeile(2 + (k - von), element(k));
        weiter = bis;
        x += kHistSpaltenbreite;
      }
    }
    // The last page drawn becomes the selected tab.
    Gewaehlt = Seitenslot;
  }
  Zeigen();
}

void Seitensatz::BibelstellenAnzeigen(const Bibeldaten& b, const std::vector<std::string>& fundliste) {
  // Die Verse ab Fund r, falls die Seiten vorher ausgehen.
  auto rest = [&](size_t r) {
    const size_t n = fundliste.size();
    if (r == 0) return "alle " + std::to_string(n) + (n == 1 ? " Vers" : " Verse");
    std::string t = "die Verse ab Fund " + std::to_string(r + 1) + " (" + VersAdresse(b, Zahl(fundliste[r], -1)) + ")";
    if (r + 1 < n)
      t += " bis Fund " + std::to_string(n) + " (" + VersAdresse(b, Zahl(fundliste[n - 1], -1)) + "), " +
           std::to_string(n - r) + " Verse";
    return t;
  };
  // Must be set before the page is begun, since BlattErzeugen quotes it when it aborts, and is
  // cleared once the page is there.
  Fehlend = rest(0);
  if (!SeiteBeginnen("Verse (", "Verse (", "Verse (1)", "Verse (1)")) return;
  Fehlend.clear();
  int x = kRandLinks;
  int y = kRandOben;
  bool links = true;
  for (size_t r = 0; r < fundliste.size(); ++r) {
    int32_t von = 0, bis = -1;
    // Ein Eintrag ohne Vers oder ohne Anzeigezeilen hat nichts zu zeigen.
    if (!Anzeigezeilen(b, Zahl(fundliste[r], -1), von, bis) || bis < von) continue;
    const std::vector<std::string> zeilen = Verszeilen(S(Seitenslot), b, von, bis);
    int oben = y;
    // Reckons 18 for each line: from y = 1000, 7 lines come to 1126 and stay, 8 lines come to 1144
    // and move to the next column. After the right column comes a new page.
    if (oben + static_cast<int>(zeilen.size()) * kVersKopfschritt > kUntersteKante) {
      if (links) {
        links = false;
        x = kVersRechts;
      } else {
        Fehlend = rest(r);
        if (!SeiteBeginnen("Verse (", "Verse (", "Verse (1)", "Verse (1)")) return;
        Fehlend.clear();
        links = true;
        x = kRandLinks;
      }
      y = kRandOben;
      oben = kRandOben;
    }
    Seite& s = S(Seitenslot);
    const auto a = static_cast<size_t>(von);
    // The number shown is the place in fundliste, so skipped entries leave gaps in the numbering.
    s.Text(x + kEinzug, y + kEinzug,
           std::string(b.AdrBuch[a]) + " " + std::string(b.AdrKapitel[a]) + "," + std::string(b.AdrVers[a]) + " (" +
               std::to_string(r + 1) + ") " + fundliste[r]);
    for (size_t j = 0; j < zeilen.size(); ++j) {
      y += j == 0 ? kVersKopfschritt : kVersZeilenschritt;
      s.Text(x + kEinzug, y + kEinzug, zeilen[j]);
    }
    // y ends on the lower edge of the box, which is also the upper edge of the next one. Two lines
    // give 18 + 13 + 23 = 54.
    y += kVersKopfschritt + kEinzug;
    Kasten(Seitenslot, x, oben, x + kVersSpaltenbreite, y);
  }
  Zeigen();
}

// --- Seitenwahl

std::vector<int32_t> AngegebeneSeiten(const std::string& text, int32_t anzahl) {
  std::vector<int32_t> seiten;
  int start = 1;
  while (true) {
    const ZahlenBereich z = ZahlenBereichLesen(text, start);
    if (z.Erste > 0) {
      // A range is cut at the last page: 3 to 5 with 4 pages gives slots 2 and 3. A range running
      // backwards adds nothing, and pages named twice stay twice.
      if (z.Zweite >= z.Erste) {
        for (int32_t p = z.Erste; p <= std::min(z.Zweite, anzahl); ++p) seiten.push_back(p - 1);
      } else if (z.Zweite < 0 && z.Erste <= anzahl) {
        seiten.push_back(z.Erste - 1);
      }
    }
    if (z.Weiter <= 0) break;
    start = z.Weiter;
  }
  return seiten;
}

std::vector<int32_t> SeitenDerArt(const std::vector<std::string>& beschriftungen, const std::string& art) {
  std::vector<int32_t> seiten;
  for (size_t i = 0; i < beschriftungen.size(); ++i)
    if (beschriftungen[i].compare(0, art.size(), art) == 0) seiten.push_back(static_cast<int32_t>(i));
  return seiten;
}

void SeitenlisteAktualisieren(std::string& seitenliste, std::string& feld, int32_t anzahl) {
  // The field no longer shows what was last written, so the user has changed it. The marker keeps
  // the two different on later calls, which leaves the user's text alone.
  if (feld != seitenliste) {
    seitenliste = kSeitenlisteBenutzer;
    return;
  }
  seitenliste = "1-" + std::to_string(anzahl);
  feld = seitenliste;
}

bool AnzahlLesen(const std::string& text, int32_t& wert) {
  // Wie StrToInt: Vorzeichen und Ziffern, aussen Leerzeichen erlaubt, sonst nichts.
  size_t a = text.find_first_not_of(' ');
  size_t e = text.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  const char* p = text.data() + a;
  const char* ende = text.data() + e + 1;
  // from_chars takes a minus sign but no plus sign, so the plus is stepped over by hand.
  if (*p == '+') ++p;
  int32_t n = 0;
  auto [q, f] = std::from_chars(p, ende, n);
  // Text after the digits, as in "12x", and numbers beyond int32_t are refused before wert is
  // touched.
  if (f != std::errc() || q != ende) return false;
  wert = std::max(n, 1);
  return true;
}

// Each step is clamped only at the end it moves towards, so gewaehlt must already be below anzahl.
// From 4 of 12 pages, Minus10 gives 0 and Plus10 gives 11.
int32_t Springen(Sprung s, int32_t gewaehlt, int32_t anzahl) {
  if (anzahl <= 0) return -1;
  switch (s) {
    case Sprung::Anfang: return 0;
    case Sprung::Minus10: return std::max(gewaehlt - 10, 0);
    case Sprung::Minus1: return std::max(gewaehlt - 1, 0);
    case Sprung::Plus1: return std::min(gewaehlt + 1, anzahl - 1);
    case Sprung::Plus10: return std::min(gewaehlt + 10, anzahl - 1);
    case Sprung::Ende: return anzahl - 1;
  }
  return gewaehlt;
}

std::vector<std::string> Seitendateinamen(std::string basis, const std::vector<std::string>& beschriftungen) {
  if (basis.size() >= 4 && basis.compare(basis.size() - 4, 4, ".bmp") == 0) basis.resize(basis.size() - 4);
  std::vector<std::string> namen;
  for (std::string b : beschriftungen) {
    // Only the labels are changed; basis keeps its "/" as path separators. The cast matters where
    // char is signed: UTF-8 bytes of umlauts would be negative there and count as control
    // characters.
    for (char& c : b)
      if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    namen.push_back(basis + b + ".bmp");
  }
  return namen;
}

// The order is bound to BuchgruppeWaehlen: the first nine go through its table zeile, the last
// four through feste.
const std::array<const char*, 13>& Buchgruppen() {
  static const std::array<const char*, 13> gruppen{
      "Gesamte Bibel",       "Altes Testament",     "Neues Testament",       "AT Geschichtsbücher",
      "AT Lehrbücher",       "AT prophetische Bücher", "NT Geschichtsbücher", "NT Lehrbücher",
      "NT prophetisches Buch", "Bücher Mose",       "Psalmen",               "Evangelien",
      "Paulinische Briefe"};
  return gruppen;
}

bool BuchgruppeWaehlen(int32_t index, int32_t buecher, const std::array<StatBereich, 9>& bereiche, int32_t& von,
                       int32_t& bis) {
  if (index < 0) return false;
  if (index < buecher) {
    von = bis = index;
    return true;
  }
  // With 66 books, index 68 gives g = 2, "Neues Testament", and reads row 5 of bereiche. Index 75
  // gives g = 9 and the fixed range 0 to 4; index 79 is past the end and leaves von and bis as
  // they were.
  const int32_t g = index - buecher;
  // Die Gruppen stehen in DrBStatCB in anderer Reihenfolge als die Zeilen der Bereichstabelle.
  static const std::array<size_t, 9> zeile{0, 1, 5, 2, 3, 4, 6, 7, 8};
  if (g < 9) {
    const StatBereich& b = bereiche[zeile[static_cast<size_t>(g)]];
    von = b.Anfang;
    bis = b.Anfang + b.Buecher - 1;
    return true;
  }
  static const std::array<std::pair<int32_t, int32_t>, 4> feste{{{0, 4}, {18, 18}, {39, 42}, {44, 56}}};
  if (g - 9 >= static_cast<int32_t>(feste.size())) return false;
  von = feste[static_cast<size_t>(g - 9)].first;
  bis = feste[static_cast<size_t>(g - 9)].second;
  return true;
}

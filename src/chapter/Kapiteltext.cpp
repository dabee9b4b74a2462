/*
 * Builds the text of a Bible chapter view from the verse lists: it locates a verse, keeps the four
 * choice lists of the range, and writes paragraphs and memo lines. BibKapMemoErz drives this: it
 * places the verse, resets the choices when NeuesKapitel is set, turns the range into list indexes
 * and then walks the verses, adding headings before and comments after them. The choice methods
 * only change the range, so a rebuild must follow before indexes, titles and text agree with it.
 */
#include "chapter/Kapiteltext.h"

#include "corpus/Bibeldaten.h"

#include <algorithm>

namespace {

// Eintrag (buch, kapitel) eines Feldes je Buch und Kapitel (beide 1-basiert); 0, wenn er fehlt.
int32_t Feld(const std::vector<std::vector<int32_t>>& feld, int32_t buch, int32_t kapitel) {
  if (buch < 1 || static_cast<size_t>(buch) > feld.size()) return 0;
  const auto& kap = feld[buch - 1];
  if (kapitel < 1 || static_cast<size_t>(kapitel) > kap.size()) return 0;
  return kap[kapitel - 1];
}

int32_t Kapitelzahl(const Bibeldaten& b, int32_t buch) {
  if (buch < 1 || static_cast<size_t>(buch) > b.AnzBuchKapitel.size()) return 0;
  return b.AnzBuchKapitel[buch - 1];
}

bool VersDa(const Bibeldaten& b, int32_t v) { return v >= 0 && v <= LetzterListenIndex(b); }

// Buch, Kapitel und Vers einer Stelle, wie Titelzeilen sie schreiben: trenner zwischen
// Kapitel und Vers. Leer fuer einen Vers ausserhalb der Listen.
std::string Adresse(const Bibeldaten& b, int32_t v, const char* trenner) {
  if (!VersDa(b, v)) return {};
  return std::string(b.VerslisteS[VsBuch][v]) + " " + std::to_string(b.VerslisteI[ViKapitel][v]) + trenner +
         std::to_string(b.VerslisteI[ViVers][v]);
}

// Alle Zeichen unter 33 an beiden Enden weg.
std::string_view Gestutzt(std::string_view s) {
  // The cast to unsigned char matters: UTF-8 bytes from 128 up can be negative as plain char and
  // would be cut off as blanks.
  size_t a = 0, e = s.size();
  while (a < e && static_cast<unsigned char>(s[a]) < 33) ++a;
  while (e > a && static_cast<unsigned char>(s[e - 1]) < 33) --e;
  return s.substr(a, e - a);
}

}  // namespace

Kapitelort VersOrten(const Bibeldaten& b, int32_t v) {
  Kapitelort o;
  if (VersDa(b, v)) {
    o.AktKapitel = b.VerslisteI[ViKapitel][v];
    o.AktVers = b.VerslisteI[ViVers][v];
  }
  // Das Buch, dessen erster Vers der letzte nicht hinter v ist.
  const int32_t n = v + 1;
  // BuchAnfang[i] is the first verse number of book i + 1. If book 2 starts at verse number 101, v
  // = 99 gives n = 100 and book 1, while v = 100 gives n = 101 and the search goes on.
  const int32_t buecher = std::min<int32_t>(b.AnzBuecher, static_cast<int32_t>(b.BuchAnfang.size()));
  o.AktBuch = std::max<int32_t>(b.AnzBuecher, 1);
  for (int32_t i = 1; i <= buecher - 1; ++i) {
    if (n < b.BuchAnfang[i]) {
      o.AktBuch = i;
      break;
    }
  }
  return o;
}

int32_t VerseImKapitel(const Bibeldaten& b, int32_t buch, int32_t kapitel) { return Feld(b.AnzVerse, buch, kapitel); }

std::vector<std::string> Zahlenliste::Eintraege() const {
  std::vector<std::string> e;
  e.reserve(static_cast<size_t>(Anzahl()));
  for (int32_t i = Von; i <= Bis; ++i) e.push_back(std::to_string(i));
  return e;
}

void Kapiteltext::Neu() {
  Zeilen.clear();
  Formate.clear();
  Memo.clear();
}

// Zeilen and Formate each gain one entry, so they stay parallel, while Memo may gain two. The copy
// for Memo has to be made before zeile is moved into Zeilen.
void Kapiteltext::Schreiben(std::string zeile, std::string_view code) {
  const std::string_view art = code.substr(0, std::min<size_t>(3, code.size()));
  if (art == "Kom") Memo.emplace_back("Kommentar");
  if (art == "Ueb") Memo.emplace_back("   ");
  Memo.push_back(zeile);
  if (art == "KoE") Memo.emplace_back("   ");
  Zeilen.push_back(std::move(zeile));
  Formate.emplace_back(code);
}

// A line ending in "@" closes a paragraph, and other lines are joined with a blank. The lines "a",
// "b@", "c" give "a b" with kCodeKom and "c" with kCodeKoE.
void KommentarAbsaetze(const std::vector<std::string>& zeilen, int32_t erste, int32_t letzte, Kapiteltext& text) {
  std::string absatz;
  bool erster = true;
  for (int32_t i = erste; i <= letzte; ++i) {
    // Trimming first keeps trailing blanks or a carriage return from hiding the "@".
    const std::string_view z = Gestutzt(zeilen[i]);
    if (!absatz.empty()) absatz += ' ';
    absatz += z;
    const bool letzteZeile = i == letzte;
    const bool ende = !absatz.empty() && absatz.back() == '@';
    if (!ende && !letzteZeile) continue;
    if (ende) absatz.pop_back();
    if (erster) {
      text.Schreiben(std::move(absatz), kCodeKom);
      // A comment of a single paragraph gets a blank paragraph here, as it never reaches the
      // branch that writes kCodeKoE.
      if (letzteZeile) text.Schreiben(" ", kCodeKoI);
      erster = false;
    } else {
      text.Schreiben(std::move(absatz), letzteZeile ? kCodeKoE : kCodeKoI);
    }
    absatz.clear();
  }
}

// For verse 16 of chapter 3, in a book of 21 chapters where chapter 3 has 36 verses, the result
// list case offers chapters 1 to 3 and verses 1 to 16 as start, chapters 3 to 21 and verses 16 to
// 36 as end. The range itself starts as the whole chapter in both cases.
void Kapitelansicht::AuswahlSetzen(const Bibeldaten& b, bool direkt) {
  const int32_t buch = Ort.AktBuch, kap = Ort.AktKapitel, vers = Ort.AktVers;
  const int32_t k = Kapitelzahl(b, buch);
  const int32_t n = VerseImKapitel(b, buch, kap);
  if (direkt) {
    KapvonCB = {1, k, kap};
    VersvonCB = {1, n, 1};
    KapbisCB = {1, k, kap};
    VersbisCB = {1, n, n};
  } else {
    // Aus der Ergebnisliste: nur Bereiche, die den gefundenen Vers enthalten.
    KapvonCB = {1, kap, kap};
    VersvonCB = {1, vers, 1};
    KapbisCB = {kap, k, kap};
    VersbisCB = {vers, n, n};
  }
  KapVon = KapBis = kap;
  VersVon = 1;
  VersBis = n;
}

// With a chapter starting at verse number 32, verse 1 gives 32 + 1 - 2 = 31, its index in the
// lists. A missing chapter counts as 0 and can give -1, which BibKapMemoErz clips for its loop.
void Kapitelansicht::BereichIndizes(const Bibeldaten& b) {
  // KapAnfang haelt Versnummern, daher - 2.
  ErsterVers = Feld(b.KapAnfang, Ort.AktBuch, KapVon) + VersVon - 2;
  LetzterVers = Feld(b.KapAnfang, Ort.AktBuch, KapBis) + VersBis - 2;
}

void Kapitelansicht::KapvonWahl(const Bibeldaten& b, int32_t kapitel) {
  KapVon = kapitel;
  // Beim Direkteinstieg gibt es keinen gefundenen Vers, den der Bereich enthalten muss.
  const int32_t m = KapVon == Ort.AktKapitel && !Direkt ? Ort.AktVers : VerseImKapitel(b, Ort.AktBuch, KapVon);
  VersvonCB = {1, m, 1};
  VersVon = 1;
}

void Kapitelansicht::VersvonWahl(int32_t vers) {
  VersVon = vers;
  VersvonCB.Gewaehlt = vers;
}

void Kapitelansicht::KapbisWahl(const Bibeldaten& b, int32_t kapitel) {
  KapBis = kapitel;
  const int32_t s = KapBis == Ort.AktKapitel && !Direkt ? Ort.AktVers : 1;
  const int32_t e = VerseImKapitel(b, Ort.AktBuch, KapBis);
  VersbisCB = {s, e, e};
  VersBis = e;
}

void Kapitelansicht::VersbisWahl(int32_t vers) {
  VersBis = vers;
  VersbisCB.Gewaehlt = vers;
}

void Kapitelansicht::BibKapMemoErz(const Bibeldaten& b, int32_t v, bool direkt) {
  Text.Neu();
  Direkt = direkt;
  Ort = VersOrten(b, v);
  if (NeuesKapitel) {
    AuswahlSetzen(b, direkt);
    NeuesKapitel = false;
  }
  KapvonCB.Gewaehlt = KapVon;
  KapbisCB.Gewaehlt = KapBis;
  BereichIndizes(b);

  const int32_t bezug = direkt ? ErsterVers : v;
  Label1 = (direkt ? "Erster Vers ist " : "") + Adresse(b, bezug, ", ");
  Label2 = VersDa(b, bezug) ? std::string(b.VerslisteS[VsText][bezug]) : std::string();
  Bereichstitel = Adresse(b, ErsterVers, ",") + "   bis   " + Adresse(b, LetzterVers, ",");

  // The start marker is swapped for the prompt before the test, so an untouched field yields no
  // heading paragraph.
  if (HUe == kHauptueberschriftAnfang) HUe = kHauptueberschriftHinweis;
  if (HUe != kHauptueberschriftHinweis) Text.Schreiben(HUe, kCodeHUe);
  Text.Schreiben(Bereichstitel, kCodeSUe);
  Text.Schreiben("   ", kCodeSUe);

  BName = VersDa(b, v) ? std::string(b.VerslisteS[VsBuch][v]) : std::string();
  Verse.clear();
  Fundvers = {};

  const bool ueb = Optionen.Anmerkungen && Anm.NBibUe > 0;
  const bool komm = Optionen.Anmerkungen && Anm.NBibKomm > 0;
  const bool fliesstext = !Optionen.VerseAlsAbsaetze;
  std::string offen;  // Absatz des Fliesstextes, der noch nicht geschrieben ist
  auto offenSchreiben = [&] {
    if (!offen.empty()) Text.Schreiben(std::move(offen), kCodeBib);
    offen.clear();
  };

  // Nur Verse, die es gibt; ein Bereich mit Anfang hinter dem Ende bleibt leer.
  const int32_t von = std::max<int32_t>(ErsterVers, 0);
  const int32_t bis = std::min<int32_t>(LetzterVers, LetzterListenIndex(b));
  for (int32_t w = von; w <= bis; ++w) {
    if (ueb) {
      if (const UeFund f = Anm.UeSchreiben(w); f.Gefunden) {
        if (fliesstext) offenSchreiben();
        Text.Schreiben(Anm.UeZeilen[f.Zeile], kCodeUeb);
      }
    }
    const int32_t kapitel = b.VerslisteI[ViKapitel][w];
    const int32_t vers = b.VerslisteI[ViVers][w];
    std::string stueck;
    if (Optionen.Versnummern) {
      stueck = "(";
      // Verse 1 also names its chapter: "(3,1) ", then "(2) ".
      if (vers == 1) stueck += std::to_string(kapitel) + ",";
      stueck += std::to_string(vers) + ") ";
    }
    stueck += b.VerslisteS[VsText][w];
    // Der offene Absatz landet in der naechsten Memozeile: vor jedem anderen Absatz wird er
    // geschrieben.
    if (w == v && !direkt)
      Fundvers = {static_cast<int32_t>(Text.Memo.size()), fliesstext ? offen.size() : 0, stueck.size()};
    // Added after Fundvers was taken, so the marked length leaves out this blank. The memo line
    // noted there holds because a kCodeBib paragraph puts no extra line before its text.
    stueck += ' ';
    if (fliesstext)
      offen += stueck;
    else
      Text.Schreiben(std::move(stueck), kCodeBib);

    Verse.push_back(std::string(b.VerslisteS[VsBuch][w]) + " " + std::to_string(kapitel) + "," +
                    std::to_string(vers));

    if (komm) {
      if (const KommFund f = Anm.KommSchreiben(w); f.Gefunden) {
        if (fliesstext) offenSchreiben();
        KommentarAbsaetze(Anm.KommZeilen, f.Erste, f.Letzte, Text);
      }
    }
  }
  // Running text after the last heading or comment is still waiting in offen.
  offenSchreiben();
}

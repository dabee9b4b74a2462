/*
 * Derives the book and chapter structure of the loaded Bible from the flat verse lists and counts
 * search hits into it. One pass builds the book and chapter tables and a diagnosis; a later one
 * counts the result list per verse and rebuilds only the word and hit totals. Both passes start a
 * book where the name changes and skip the same invalid chapters, so their book and chapter
 * indices agree as long as the verse lists stay unchanged. Chapter c is held at index c - 1
 * throughout.
 */
#include "corpus/Buchstruktur.h"

#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "app/Zustand.h"

#include <algorithm>

namespace {

std::string Zahl(int64_t n) { return std::to_string(n); }

// Zeile des Originaltextes, oder leer, wenn es sie nicht gibt (Versnummern kommen aus Dateien).
std::string_view OriginalZeile(const Bibeldaten& b, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(b.Originaltext.size())) return {};
  return b.Originaltext[static_cast<size_t>(index)];
}

bool KapitelGueltig(int32_t c) { return c >= 1 && c <= kHoechstesKapitel; }

}  // namespace

// Searches the five name tables in order of variant and takes the first match; its row number then
// selects the same book in the other tables. Gefunden stays false if the names are not loaded or
// none matches. The comparison is exact, including case.
BuchnamenFormen BuchnamenVarianten(const Bibeldaten& b, std::string_view name) {
  BuchnamenFormen f;
  if (!b.BuchnamenOK) return f;
  for (int v = 0; v < 5; ++v) {
    const auto& tabelle = b.Buchnamen[v];
    for (size_t i = 0; i < tabelle.size(); ++i) {
      if (tabelle[i] != name) continue;
      // The tables may differ in length; a variant without row i keeps its initial value in the
      // result.
      for (int k = 0; k < 5; ++k)
        if (i < b.Buchnamen[k].size()) f.Form[k] = b.Buchnamen[k][i];
      f.Gefunden = true;
      return f;
    }
  }
  return f;
}

KapitelDiagnose AnzKapVerserz(Zustand& z, Dialoge& d) {
  Bibeldaten& b = z.Bibel;
  auto& lauf = z.Laufzeitinformation;
  KapitelDiagnose diag;
  lauf.push_back("StrL erz");
  std::vector<std::string> strl;

  // The old structure is cleared before the lists are checked, so a failed run leaves zero books
  // rather than the tables of the previous Bible.
  b.AnzBuecher = 0;
  b.AnzBuchKapitel.clear();
  b.AnzBuchVerse.clear();
  b.AnzBuchWoerter.clear();
  b.AnzBuchTreffer.clear();
  b.BuchAnfang.clear();
  b.AnzVerse.clear();
  b.AnzKapWoerter.clear();
  b.AnzKapTreffer.clear();
  b.KapAnfang.clear();

  if (!b.VerslistenOK || !b.BuchnamenOK) {
    d.Meldung(MeldungsArt::Warnung,
              "Anzahlen der Kapitel und Verse können nicht bestimmt werden.\r"
              "Buchnamen oder Verslisten sind nicht vollständig vorhanden.");
    z.Ladeprotokoll.push_back("Anzahlen der Kapitel und Verse konnten nicht bestimmt werden.");
  } else {
    // The lists are indexed without further checks below; this bound is what keeps v inside each
    // of them.
    const int32_t letzter = LetzterListenIndex(b);
    const auto& namen = b.VerslisteS[VsBuch];
    const auto& nummer = b.VerslisteI[ViNummer];
    const auto& kapitel = b.VerslisteI[ViKapitel];
    const auto& vers = b.VerslisteI[ViVers];
    const auto& woerter = b.VerslisteI[ViWoerter];
    const auto& treffer = b.VerslisteI[ViTreffer];
    // This view points into the name list, so that list must not be changed during the loop.
    std::string_view vorName;
    bool erster = true;
    int32_t vorKap = -1;
    int32_t bu = -1;
    for (int32_t v = 0; v <= letzter; ++v) {
      const std::string_view name = namen[v];
      const int32_t c = kapitel[v], w = woerter[v], h = treffer[v], n = nummer[v];
      // Kapitelnummern ausserhalb 1..1000 hat das Laden schon abgewiesen; hier nur zur Sicherheit.
      if (!KapitelGueltig(c)) {
        z.Ladeprotokoll.push_back("Vers " + Zahl(v) + " mit ungültiger Kapitelnummer " + Zahl(c) +
                                  " übergangen.");
        continue;
      }
      // The flag is needed because an empty first name would equal the initial vorName. Only the
      // preceding valid verse is compared, so a name that returns after another book opens a new
      // book.
      if (erster || name != vorName) {
        erster = false;
        ++bu;
        ++b.AnzBuecher;
        b.AnzBuchKapitel.push_back(1);
        b.AnzBuchVerse.push_back(1);
        b.AnzBuchWoerter.push_back(w);
        b.AnzBuchTreffer.push_back(h);
        b.BuchAnfang.push_back(n);
        // The tables reach up to chapter c at once: a book beginning with chapter 3 gets three
        // entries, the first two 0, while its chapter count is 1.
        b.AnzVerse.emplace_back(c, 0);
        b.AnzKapWoerter.emplace_back(c, 0);
        b.AnzKapTreffer.emplace_back(c, 0);
        b.KapAnfang.emplace_back(c, 0);
        b.AnzVerse[bu][c - 1] = 1;
        b.AnzKapWoerter[bu][c - 1] = w;
        b.AnzKapTreffer[bu][c - 1] = h;
        b.KapAnfang[bu][c - 1] = n;
        vorName = name;
        vorKap = c;
        strl.push_back("Neues Buch " + std::string(name) + Zahl(bu) + " " + Zahl(c) + " " + Zahl(vers[v]));
        strl.emplace_back(OriginalZeile(b, n));
        if (bu >= 61) lauf.push_back("StrL Neues Buch" + std::string(name) + Zahl(bu));
      } else if (c > vorKap) {
        // Counts chapters begun, not the highest number. Verses numbered 1, 2, 3 in chapters 1, 1,
        // 3 give a chapter count of 2, AnzVerse {2, 0, 1} and KapAnfang {1, 0, 3}; the zeros mark
        // the missing chapter.
        ++b.AnzBuchKapitel[bu];
        ++b.AnzBuchVerse[bu];
        b.AnzBuchWoerter[bu] += w;
        b.AnzBuchTreffer[bu] += h;
        b.AnzVerse[bu].resize(c, 0);
        b.AnzKapWoerter[bu].resize(c, 0);
        b.AnzKapTreffer[bu].resize(c, 0);
        b.KapAnfang[bu].resize(c, 0);
        b.AnzVerse[bu][c - 1] = 1;
        b.AnzKapWoerter[bu][c - 1] = w;
        b.AnzKapTreffer[bu][c - 1] = h;
        b.KapAnfang[bu][c - 1] = n;
        vorKap = c;
        strl.push_back("Neues Kapitel " + std::string(name) + Zahl(bu + 1) + " " + Zahl(c) + " " + Zahl(vers[v]));
        strl.emplace_back(OriginalZeile(b, n));
        if (bu + 1 > 60) lauf.push_back("StrL Neues Kapitel" + std::string(name) + Zahl(bu + 1) + "," + Zahl(c));
      } else {
        // Gleiches Kapitel, auch bei einer kleineren Kapitelnummer: zu deren Eintrag.
        ++b.AnzBuchVerse[bu];
        b.AnzBuchWoerter[bu] += w;
        b.AnzBuchTreffer[bu] += h;
        // Here c <= vorKap, and vorKap is the length of the chapter tables, so index c - 1 exists.
        ++b.AnzVerse[bu][c - 1];
        b.AnzKapWoerter[bu][c - 1] += w;
        b.AnzKapTreffer[bu][c - 1] += h;
      }
    }
    z.Ladeprotokoll.push_back("Anzahlen und Positionen der Kapitel und Verse wurden bestimmt.");
    lauf.push_back("StrL Schluss");

    diag.Bestimmt = true;
    diag.KapUe1 = std::move(strl);
    diag.KapUe1.push_back("Low(AnzBuchKapitel)=0");
    diag.KapUe1.push_back("High(AnzBuchKapitel)=" + Zahl(b.AnzBuecher - 1));
    for (int32_t k : b.AnzBuchKapitel) diag.KapUe2.push_back(Zahl(k));

    for (int32_t i = 0; i < b.AnzBuecher; ++i)
      lauf.push_back("AnzBuchKapitel " + Zahl(i) + " " + Zahl(b.AnzBuchKapitel[i]));
    for (int32_t i = 0; i < b.AnzBuecher; ++i) {
      const int32_t bis = std::min<int32_t>(3, static_cast<int32_t>(b.AnzVerse[i].size()) - 1);
      for (int32_t c = 0; c <= bis; ++c)
        lauf.push_back("AnzVerse " + Zahl(i) + " " + Zahl(c) + " " + Zahl(b.AnzVerse[i][c]));
    }
    for (int32_t i = 0; i <= std::min<int32_t>(70, letzter); ++i)
      lauf.push_back("VerslisteS= " + std::string(namen[i]) + "*" + Zahl(nummer[i]) + "*" + Zahl(kapitel[i]) +
                     "*" + Zahl(vers[i]) + "*" + std::string(b.VerslisteS[VsText][i]));
  }

  // This comparison also runs when the structure could not be determined; AnzBuecher is then 0,
  // and a non-zero number of names brings up this message after the warning.
  if (b.AnzBuchnamen != b.AnzBuecher)
    d.Zeige("Fehler:\rAnzahl der definierten Buchnamen " + Zahl(b.AnzBuchnamen) +
            "\rAnzahl der Bücher der eingelesenen Bibelversion " + Zahl(b.AnzBuecher));
  return diag;
}

void AnalyseAuftreten(Zustand& z) {
  Bibeldaten& b = z.Bibel;
  auto& treffer = b.VerslisteI[ViTreffer];
  // Resets the whole list, even entries beyond letzter, so that repeated calls do not add up the
  // hits of earlier searches.
  std::fill(treffer.begin(), treffer.end(), 0);
  const int32_t letzter = LetzterListenIndex(b);

  int64_t uebergangen = 0;
  for (const std::string& eintrag : z.Fundliste) {
    int v = -1;
    // Entries are verse indices as text, and duplicates count each time: "5", "5", "x" with
    // letzter 10 give two hits for verse 5 and one skipped entry.
    if (DezimalzahlLesen(eintrag, v) && v >= 0 && v <= letzter)
      ++treffer[v];
    else
      ++uebergangen;
  }
  if (uebergangen > 0)
    z.Ladeprotokoll.push_back("Fundliste: " + Zahl(uebergangen) +
                              " Einträge ohne Vers in den Verslisten übergangen.");

  // Verse counts and chapter starts do not depend on hits and are left as they are.
  b.AnzBuchWoerter.clear();
  b.AnzBuchTreffer.clear();
  b.AnzKapWoerter.clear();
  b.AnzKapTreffer.clear();
  const auto& namen = b.VerslisteS[VsBuch];
  const auto& kapitel = b.VerslisteI[ViKapitel];
  const auto& woerter = b.VerslisteI[ViWoerter];
  std::string_view vorName;
  bool erster = true;
  // The starting value is never compared, since the first valid verse opens a book and sets
  // aktKap.
  int32_t aktKap = 999;
  for (int32_t v = 0; v <= letzter; ++v) {
    const int32_t c = kapitel[v], w = woerter[v], t = treffer[v];
    // Must match the filter used when building the structure; otherwise books or chapters would
    // shift against AnzVerse and KapAnfang.
    if (!KapitelGueltig(c)) continue;
    const std::string_view n = namen[v];
    if (erster || n != vorName) {
      erster = false;
      b.AnzBuchWoerter.push_back(w);
      b.AnzBuchTreffer.push_back(t);
      b.AnzKapWoerter.emplace_back(c, 0);
      b.AnzKapTreffer.emplace_back(c, 0);
      b.AnzKapWoerter.back()[c - 1] = w;
      b.AnzKapTreffer.back()[c - 1] = t;
      vorName = n;
      aktKap = c;
      continue;
    }
    // The first valid verse has already created an entry, so back() exists here.
    auto& kw = b.AnzKapWoerter.back();
    auto& kt = b.AnzKapTreffer.back();
    // Only a higher chapter extends the tables; a lower one is added to its existing entry.
    if (c > aktKap) {
      kw.resize(c, 0);
      kt.resize(c, 0);
      aktKap = c;
    }
    kw[c - 1] += w;
    kt[c - 1] += t;
    b.AnzBuchWoerter.back() += w;
    b.AnzBuchTreffer.back() += t;
  }
}

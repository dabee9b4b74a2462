/*
 * Turns an ImportBibel into a Bible directory in two stages. VerzeichnisBauen orders and merges
 * the books, drops repeated addresses and fills a VerzeichnisInhalt in memory with the lines of
 * each file and a report, without touching the disk. VerzeichnisSchreiben then checks the target
 * and writes those files into a temporary directory beside it, which takes the target's name only
 * when all files are complete. The lists are parallel: a line number in one file addresses the
 * same book, verse or display line in its sister files, so they have to grow together.
 */
#include "import/Bibelschreiber.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

#include "corpus/Bibelsprache.h"
#include "corpus/Buchstruktur.h"
#include "import/Buchtabelle.h"
#include "import/Grundtextdateien.h"
#include "import/Strongnummern.h"
#include "text/Dateien.h"
#include "wordfield/Wortliste.h"

namespace fs = std::filesystem;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, so "für" is 3 although it takes 4 bytes.
int Zeichen(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byteanzahl der ersten n Zeichen.
std::size_t BytesFuer(std::string_view s, int n) {
  // Stops at the first byte of character n + 1, so a cut at the result never splits a character. A
  // text of n characters or fewer gives its full size.
  std::size_t i = 0;
  int z = 0;
  while (i < s.size()) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (z == n) break;
      ++z;
    }
    ++i;
  }
  return i;
}

// Joins the source's line breaks with single spaces; a verse without lines gives an empty text.
std::string Verstext(const ImportVers& v) {
  std::string t;
  for (const std::string& z : v.Zeilen) {
    if (!t.empty()) t += ' ';
    t += z;
  }
  return t;
}

std::string Anfuehrung(const std::string& s) { return "„" + s + "“"; }

// Beginnt die Quelle ein Kapitel mehrmals, werden die Teile ein Kapitel; steht eine
// Versadresse mehrmals, bleibt der erste Vers. Der Bericht nennt jede doppelte Adresse.
void DoppelteAdressenEntfernen(ImportBuch& buch, std::vector<std::string>& hinweise) {
  // The index is used unchecked: VerzeichnisBauen has already dropped books whose number lies
  // outside the table.
  const BuchEintrag& e = BuchTabelle()[buch.Buch];
  std::vector<ImportKapitel> kapitel;
  for (ImportKapitel& k : buch.Kapitel) {
    // The linear search keeps the chapters in the order of their first appearance, which the check
    // for gaps in VerzeichnisBauen depends on.
    auto it = std::find_if(kapitel.begin(), kapitel.end(),
                           [&](const ImportKapitel& x) { return x.Kapitel == k.Kapitel; });
    if (it == kapitel.end()) {
      kapitel.push_back(std::move(k));
      continue;
    }
    hinweise.push_back(std::string(e.KurzMPkt) + " " + std::to_string(k.Kapitel) +
                       ": Das Kapitel beginnt in der Quelle mehrmals; die Teile sind ein Kapitel.");
    // The parts are joined before verses are compared, so a verse repeated in a later part of the
    // chapter is found as well.
    std::move(k.Verse.begin(), k.Verse.end(), std::back_inserter(it->Verse));
  }
  // Ein doppelter Vers mit anderem Text faellt auch weg; der Bericht zeigt dann seinen Anfang,
  // denn oft steckt dahinter eine verrutschte Kapitelzeile der Quelle.
  std::string doppelt;
  for (ImportKapitel& k : kapitel) {
    // behalten maps a verse number to the text that stays; genannt holds the dropped pairs of
    // number and text already reported. If verse 5 comes as A, B, B, then A stays, the first B is
    // reported as a different text and the second B goes without another mention.
    std::map<int, std::string> behalten;
    std::set<std::pair<int, std::string>> genannt;
    std::erase_if(k.Verse, [&](const ImportVers& v) {
      const std::string text = Verstext(v);
      const auto [it, neu] = behalten.emplace(v.Vers, text);
      if (neu) return false;
      // Still returns true: the verse is removed, only the repeated message is saved.
      if (!genannt.emplace(v.Vers, text).second) return true;
      doppelt += (doppelt.empty() ? "" : "; ") + std::string(e.KurzMPkt) + " " +
                 std::to_string(k.Kapitel) + "," + std::to_string(v.Vers);
      if (text != it->second) doppelt += " (anderer Text: " + Anfuehrung(TextAnfang(text, 40)) + ")";
      return true;
    });
  }
  buch.Kapitel = std::move(kapitel);
  if (!doppelt.empty())
    hinweise.push_back(std::string(e.Lang) +
                       ": Versadressen stehen in der Quelle mehrmals, behalten ist jeweils der "
                       "erste Vers: " + doppelt);
}

// Je Nummer aus Grundtext.txt eine Zeile, in der Ordnung der Nummern; ohne Woerterbucheintrag
// die Nummer und vier leere Felder. bericht: eine Zeile fuer den Bericht.
std::vector<std::string> GrundwoerterBauen(const ImportBibel& bibel, const std::vector<std::string>& grundtext,
                                           std::string& bericht) {
  // Gathers the numbers of all verses without duplicates; the order of the output comes from
  // Geordnet, not from the text.
  StrongNummernMenge menge;
  long woerter = 0, mitNummer = 0;
  for (const std::string& zeile : grundtext) {
    // Only the part before the first tab is counted as words; without a tab, find returns npos and
    // the whole line is taken.
    const std::string_view verstext = std::string_view(zeile).substr(0, zeile.find('\t'));
    for (std::size_t p = 0; p < verstext.size();) {
      std::size_t e = verstext.find(' ', p);
      if (e == std::string_view::npos) e = verstext.size();
      ++woerter;
      // A lone "-" stands for a word without a number, so a verse text of three pieces with one
      // "-" adds 3 to woerter and 2 to mitNummer.
      mitNummer += verstext.substr(p, e - p) != "-";
      p = e + 1;
    }
    // Gets the whole line, including what follows the tab, unlike the word count above.
    GrundtextNummern(zeile, [&](std::string_view n) { menge.Einfuegen(n); });
  }
  const std::vector<std::string> nummern = menge.Geordnet();
  std::vector<std::string> zeilen;
  zeilen.reserve(nummern.size());
  long eingetragen = 0;
  for (const std::string& n : nummern) {
    const auto it = bibel.Grundwoerter.find(n);
    if (it != bibel.Grundwoerter.end()) {
      zeilen.push_back(it->second);
      ++eingetragen;
    } else {
      // The four tabs keep the line at five fields, so lines with and without an entry can be
      // split alike.
      zeilen.push_back(n + "\t\t\t\t");
    }
  }
  bericht = "Grundtext: " + std::to_string(mitNummer) + " von " + std::to_string(woerter) +
            " Wörtern mit Strong-Nummern, " + std::to_string(nummern.size()) + " verschiedene Nummern, " +
            std::to_string(eingetragen) + " davon mit Wörterbucheintrag" +
            (bibel.GrundwoerterHinweis.empty() ? "" : " (" + bibel.GrundwoerterHinweis + ")");
  return zeilen;
}

}  // namespace

// Returns a pointer into Dateien, valid only until that list changes, or nullptr if no file has
// the name.
const std::vector<std::string>* VerzeichnisInhalt::Datei(const std::string& name) const {
  for (const auto& [n, z] : Dateien)
    if (n == name) return &z;
  return nullptr;
}

// Fills each line with as many words as fit, measured in characters. With breite 10, "eins zwei
// drei" gives "eins zwei" (4 + 1 + 4 = 9) and "drei", since 9 + 1 + 4 is too long. breite must be
// at least 1, or the splitting of a long word makes no progress.
std::vector<std::string> AnzeigeUmbrechen(const std::string& zeile, int breite) {
  std::vector<std::string> aus;
  std::string aktuell;
  int laenge = 0;
  std::size_t p = 0;
  while (p < zeile.size()) {
    if (zeile[p] == ' ') {
      ++p;
      continue;
    }
    std::size_t e = zeile.find(' ', p);
    if (e == std::string::npos) e = zeile.size();
    std::string_view wort(zeile.data() + p, e - p);
    p = e;
    int n = Zeichen(wort);
    if (laenge > 0 && laenge + 1 + n <= breite) {
      aktuell += ' ';
      aktuell += wort;
      laenge += 1 + n;
      continue;
    }
    // The word no longer fits, so the finished line goes out before the word starts a new one or
    // is split.
    if (laenge > 0) {
      aus.push_back(aktuell);
      aktuell.clear();
      laenge = 0;
    }
    // With breite 10, a word of 23 characters gives two full lines, and its last 3 characters open
    // the next line, where further words may join them. The comparison is strict, so the remainder
    // is never empty.
    while (n > breite) {  // ein Wort laenger als die Zeile
      const std::size_t b = BytesFuer(wort, breite);
      aus.emplace_back(wort.substr(0, b));
      wort.remove_prefix(b);
      n -= breite;
    }
    aktuell.assign(wort);
    laenge = n;
  }
  // An empty or blank input still yields one empty line. VerzeichnisBauen needs this, because each
  // verse must own at least one display line.
  if (laenge > 0 || aus.empty()) aus.push_back(aktuell);
  return aus;
}

ImportErgebnis VerzeichnisBauen(const ImportBibel& bibel, bool mitApokryphen,
                                VerzeichnisInhalt& inhalt) {
  const auto& tabelle = BuchTabelle();
  // Collects the notes in report order: first those of the reader, then the tally of omissions,
  // then whatever is changed below.
  std::vector<std::string> hinweise = bibel.Hinweise;
  for (std::string& z : bibel.Ausgelassen.Berichtzeilen()) hinweise.push_back(std::move(z));

  // Buecher kanonisch ordnen; ein Buch, das die Quelle zweimal hat, wird zusammengefuegt.
  std::vector<ImportBuch> buecher;
  for (const ImportBuch& b : bibel.Buecher) {
    // The code below uses b.Buch as an index into tabelle without another check, so numbers
    // outside the table must end here.
    if (b.Buch < 0 || b.Buch >= static_cast<int>(tabelle.size())) continue;
    const BuchEintrag& e = tabelle[b.Buch];
    if (e.Deuterokanonisch && !mitApokryphen) {
      hinweise.push_back("Buch " + Anfuehrung(e.Lang) +
                         " übergangen: deuterokanonisch (aufnehmen mit --mit-apokryphen).");
      continue;
    }
    auto it = std::find_if(buecher.begin(), buecher.end(),
                           [&](const ImportBuch& x) { return x.Buch == b.Buch; });
    if (it != buecher.end()) {
      hinweise.push_back("Buch " + Anfuehrung(e.Lang) +
                         " steht in der Quelle mehrmals; die Teile wurden aneinandergehängt.");
      // Only appends the chapters. Chapters or verses that now occur twice are resolved later by
      // DoppelteAdressenEntfernen, which therefore has to run after this loop.
      it->Kapitel.insert(it->Kapitel.end(), b.Kapitel.begin(), b.Kapitel.end());
      continue;
    }
    buecher.push_back(b);
  }
  // Has to happen before the lists are filled, since they all take their line order from this one.
  std::stable_sort(buecher.begin(), buecher.end(),
                   [](const ImportBuch& a, const ImportBuch& b) { return a.Buch < b.Buch; });
  for (ImportBuch& b : buecher) DoppelteAdressenEntfernen(b, hinweise);
  // A book may have chapters and still no verse. The predicate also writes the note, while the
  // book's number can still be read.
  buecher.erase(std::remove_if(buecher.begin(), buecher.end(),
                               [&](const ImportBuch& b) {
                                 for (const auto& k : b.Kapitel)
                                   if (!k.Verse.empty()) return false;
                                 hinweise.push_back("Buch " + Anfuehrung(tabelle[b.Buch].Lang) +
                                                    " übergangen: es enthält keine Verse.");
                                 return true;
                               }),
                buecher.end());
  // Past this point each book has at least one verse, so originaltext cannot end up empty and its
  // last index is at least 0.
  if (buecher.empty())
    return ImportErgebnis::Fehlschlag("Die Quelle enthält keine Verse eines Bibelbuches.");

  // Three groups of parallel lists: the name lists get one line per book, originaltext through
  // textListe and zeileVon and zeileBis one per verse, and the adr lists one per display line. A
  // push missing in one list would shift all its later lines against its sisters.
  std::vector<std::string> original, kurz, kurzMPkt, lang, gehoben;
  std::vector<std::string> originaltext, nummer, kapitelListe, versListe, buchListe, textListe;
  std::vector<std::string> zeileVon, zeileBis, adrBuch, adrKapitel, adrVers, adrText;
  std::vector<std::string> grundtext;  // nur mit Strong-Nummern
  std::set<std::string> vergeben;  // Originalnamen, normalisiert
  std::vector<std::string> bericht;
  int gesamtKapitel = 0;
  long gesamtVerse = 0;

  for (const ImportBuch& b : buecher) {
    const BuchEintrag& e = tabelle[b.Buch];
    // Original: der Name der Quelle, solange er kein anderes Buch bezeichnet.
    std::string orig = ZeileBereinigen(b.QuellName);
    if (!orig.empty()) {
      // A negative result means that the name is not known as a book; such a name is kept unless
      // an earlier book already uses it. Otherwise the name from the table replaces it.
      const int anderes = BuchSuchen(orig);
      if ((anderes >= 0 && anderes != b.Buch) || vergeben.count(BuchnameNormalisiert(orig))) {
        hinweise.push_back("Buchname der Quelle " + Anfuehrung(orig) + " bezeichnet schon ein anderes Buch; für " +
                           Anfuehrung(e.Lang) + " gilt " + Anfuehrung(e.Lang) + ".");
        orig.clear();
      }
    }
    if (orig.empty()) orig = e.Lang;
    // Stored in normalized form, so two spellings that normalize alike count as the same name for
    // later books.
    vergeben.insert(BuchnameNormalisiert(orig));
    original.push_back(orig);
    kurz.push_back(e.Kurz);
    kurzMPkt.push_back(e.KurzMPkt);
    lang.push_back(e.Lang);
    gehoben.push_back(e.Gehoben);

    // vorigesKapitel starts at 0, so a book that begins with chapter 1 is in sequence.
    int kapitelZahl = 0, versZahl = 0, vorigesKapitel = 0;
    std::string luecken;
    for (const ImportKapitel& k : b.Kapitel) {
      // Dieselbe Grenze wie beim Laden: was hier durchginge, laedt das Programm nicht.
      if (!k.Verse.empty() && (k.Kapitel < 1 || k.Kapitel > kHoechstesKapitel))
        return ImportErgebnis::Fehlschlag("Buch " + Anfuehrung(e.Lang) + ", Kapitel " + std::to_string(k.Kapitel) +
                                          ": Kapitelnummern müssen zwischen 1 und " +
                                          std::to_string(kHoechstesKapitel) + " liegen.");
      // Skipped before vorigesKapitel is updated, so an empty chapter also shows up as a gap: with
      // chapter 2 empty, the report adds "Kapitel 3 nach Kapitel 1".
      if (k.Verse.empty()) {
        hinweise.push_back(std::string(e.KurzMPkt) + " " + std::to_string(k.Kapitel) +
                           ": Kapitel ohne Verse übergangen.");
        continue;
      }
      // Any step other than plus one is noted, including a step backwards. The chapters 1, 2, 4
      // give "Kapitel 4 nach Kapitel 2"; the order itself is left as it is.
      if (k.Kapitel != vorigesKapitel + 1)
        luecken += (luecken.empty() ? "" : ", ") +
                   (vorigesKapitel == 0 ? "beginnt mit Kapitel " + std::to_string(k.Kapitel)
                                        : "Kapitel " + std::to_string(k.Kapitel) + " nach Kapitel " +
                                              std::to_string(vorigesKapitel));
      vorigesKapitel = k.Kapitel;
      ++kapitelZahl;
      const std::string kap = std::to_string(k.Kapitel);
      for (const ImportVers& v : k.Verse) {
        ++versZahl;
        const std::string vers = std::to_string(v.Vers);
        const std::string text = Verstext(v);
        // The address in front has the form short name, chapter, comma, verse, as in "1Mo 1,1";
        // VersListe_Text gets the same verse without it.
        originaltext.push_back(std::string(e.Kurz) + " " + kap + "," + vers + " " + text);
        // Taken after the push, so the numbering starts at 1, while the display lines in zeileVon
        // and zeileBis count from 0.
        nummer.push_back(std::to_string(originaltext.size()));
        kapitelListe.push_back(kap);
        versListe.push_back(vers);
        buchListe.push_back(e.Lang);
        textListe.push_back(text);
        // Pushed even when the verse has no such text, so that line n of Grundtext.txt belongs to
        // line n of Originaltext.txt.
        if (bibel.MitGrundtext) grundtext.push_back(v.Grundtext);
        // The size before the verse's lines are added is the index of its first one. If the first
        // verse takes two display lines, it gets 0 and 1, and the next verse starts at 2.
        zeileVon.push_back(std::to_string(adrText.size()));
        const std::vector<std::string> zeilen =
            v.Zeilen.empty() ? std::vector<std::string>{""} : v.Zeilen;
        for (const std::string& z : zeilen) {
          // Each source line is wrapped on its own, so the line breaks of poetry survive in the
          // display text, whereas Verstext joins them.
          for (std::string& teil : AnzeigeUmbrechen(z)) {
            adrBuch.push_back(e.KurzMPkt);
            adrKapitel.push_back(kap);
            adrVers.push_back(vers);
            adrText.push_back(std::move(teil));
          }
        }
        // Inclusive index of the last display line; it is never below zeileVon because at least
        // one line was added.
        zeileBis.push_back(std::to_string(adrText.size() - 1));
      }
    }
    if (!luecken.empty())
      hinweise.push_back(std::string(e.Lang) +
                         ": Kapitelfolge der Quelle mit Lücken oder Sprüngen (" + luecken +
                         "); so übernommen.");
    gesamtKapitel += kapitelZahl;
    gesamtVerse += versZahl;
    bericht.push_back("  " + std::string(e.Lang) + ": " + std::to_string(kapitelZahl) +
                      " Kapitel, " + std::to_string(versZahl) + " Verse");
  }

  const WortlistenErgebnis wl =
      WortlisteBerechnen(originaltext, 0, static_cast<std::int32_t>(originaltext.size()) - 1);
  std::vector<std::string> wortliste{"Wortliste von " + bibel.Titel + ", erzeugt mit tessaril-cli vorbereiten: " + wl.Abschluss};
  // Copied rather than moved, because the report below still reads the sizes of both lists, which
  // do not include the heading line.
  wortliste.insert(wortliste.end(), wl.Wortliste.begin(), wl.Wortliste.end());
  std::vector<std::string> grWortliste{"Hauptwörter von " + bibel.Titel + ", erzeugt mit tessaril-cli vorbereiten: " + wl.Abschluss};
  grWortliste.insert(grWortliste.end(), wl.GrWortliste.begin(), wl.GrWortliste.end());

  // The first line is the title, or "Bibeltext" if there is none, so the file is never empty.
  std::vector<std::string> rechte{bibel.Titel.empty() ? std::string("Bibeltext") : bibel.Titel};
  for (const std::string& z : bibel.Rechte) rechte.push_back(ZeileBereinigen(z));

  // Nothing was written to inhalt before this point, so a failure above leaves the caller's
  // content as it was. The assignment then replaces all files of an earlier call.
  inhalt.Dateien = {
      {"Originaltext.txt", std::move(originaltext)},
      {"Buchnamen_Original.txt", std::move(original)},
      {"Buchnamen_kurz.txt", std::move(kurz)},
      {"Buchnamen_kurzmPkt.txt", std::move(kurzMPkt)},
      {"Buchnamen_lang.txt", std::move(lang)},
      {"Buchnamen_gehoben.txt", std::move(gehoben)},
      {"VersListe_Nummer.txt", std::move(nummer)},
      {"VersListe_Kapitel.txt", std::move(kapitelListe)},
      {"VersListe_Vers.txt", std::move(versListe)},
      {"VersListe_Buch.txt", std::move(buchListe)},
      {"VersListe_Text.txt", std::move(textListe)},
      {"TextMitAdressen_ZeileVon.txt", std::move(zeileVon)},
      {"TextMitAdressen_ZeileBis.txt", std::move(zeileBis)},
      {"TextMitAdressen_Buch.txt", std::move(adrBuch)},
      {"TextMitAdressen_Kapitel.txt", std::move(adrKapitel)},
      {"TextMitAdressen_Vers.txt", std::move(adrVers)},
      {"TextMitAdressen_Text.txt", std::move(adrText)},
      {"Wortliste.txt", std::move(wortliste)},
      {"GrWortliste.txt", std::move(grWortliste)},
      {"Rechte.txt", std::move(rechte)},
  };
  if (!bibel.Sprache.empty()) inhalt.Dateien.push_back({kSprachdatei, {bibel.Sprache}});
  std::string grundtextBericht;
  if (bibel.MitGrundtext) {
    // Must run before grundtext is moved into the file list, because it reads the numbers from it.
    std::vector<std::string> grundwoerter = GrundwoerterBauen(bibel, grundtext, grundtextBericht);
    inhalt.Dateien.push_back({"Grundtext.txt", std::move(grundtext)});
    inhalt.Dateien.push_back({"Grundwoerter.txt", std::move(grundwoerter)});
  }

  // Cleared because the caller may pass a VerzeichnisInhalt that has been used before.
  inhalt.Bericht.clear();
  inhalt.Bericht.push_back("Bibeltext: " + bibel.Titel);
  inhalt.Bericht.push_back("Geschrieben: " + std::to_string(buecher.size()) + " Bücher, " +
                           std::to_string(gesamtKapitel) + " Kapitel, " +
                           std::to_string(gesamtVerse) + " Verse, " +
                           std::to_string(wl.Wortliste.size()) + " Wörter, " +
                           std::to_string(wl.GrWortliste.size()) + " Hauptwörter");
  inhalt.Bericht.insert(inhalt.Bericht.end(), bericht.begin(), bericht.end());
  if (!grundtextBericht.empty()) inhalt.Bericht.push_back(grundtextBericht);
  if (hinweise.empty()) {
    inhalt.Bericht.push_back("Nichts übergangen.");
  } else {
    inhalt.Bericht.push_back("Übergangen oder angepasst:");
    for (const std::string& h : hinweise) inhalt.Bericht.push_back("  " + h);
  }
  return {};
}

namespace {

// Hilfsordner eines abgebrochenen Laufs (".ZIEL.neu-XXXXXX", ".ZIEL.alt-XXXXXX") raeumt der
// naechste erfolgreiche Lauf zum selben Ziel weg.
void ResteEntfernen(const fs::path& eltern, const std::string& name) {
  // Paths are collected first and deleted after the loop, so the directory does not change under
  // the iterator. Errors are not reported: the new Bible directory is already in place by then.
  std::error_code f;
  std::vector<fs::path> reste;
  for (fs::directory_iterator it(eltern, f), ende; !f && it != ende; it.increment(f)) {
    const std::string n = it->path().filename().string();
    for (const char* art : {".neu-", ".alt-"}) {
      const std::string anfang = "." + name + art;
      // Requires exactly six characters after the prefix, the length mkdtemp puts in place of
      // XXXXXX. Longer or shorter names that merely begin alike stay untouched.
      if (n.size() == anfang.size() + 6 && n.compare(0, anfang.size(), anfang) == 0) reste.push_back(it->path());
    }
  }
  for (const fs::path& p : reste) fs::remove_all(p, f);
}

}  // namespace

namespace {
// Declared ahead so that VerzeichnisSchreiben can call it; the body follows in the same unnamed
// namespace.
ImportErgebnis Schreiben(const VerzeichnisInhalt& inhalt, const std::string& ziel);
}  // namespace

// Changes nothing on disk. A missing or empty target passes with or without ersetzen; a filled one
// needs both ersetzen and an Originaltext.txt inside.
ImportErgebnis ZielPruefen(const std::string& ziel, bool ersetzen) {
  std::error_code f;
  const fs::path z(ziel);
  if (ziel.empty()) return ImportErgebnis::Fehlschlag("Es ist kein Zielordner angegeben.");
  if (fs::exists(z, f)) {
    if (!fs::is_directory(z, f))
      return ImportErgebnis::Fehlschlag("Das Ziel " + Anfuehrung(ziel) +
                                        " ist eine Datei, kein Ordner.");
    if (!fs::is_empty(z, f) && !ersetzen)
      return ImportErgebnis::Fehlschlag(
          "Der Zielordner " + Anfuehrung(ziel) +
          " ist nicht leer. Mit --ersetzen wird er durch den neuen Bibeltext ersetzt.");
    // Ersetzt wird nur ein Bibelverzeichnis, nie ein beliebiger Ordner des Benutzers.
    if (!fs::is_empty(z, f) && !DateiExistiert((z / "Originaltext.txt").string()))
      return ImportErgebnis::Fehlschlag("Der Zielordner " + Anfuehrung(ziel) +
                                        " enthält kein Bibelverzeichnis (keine Datei „Originaltext.txt“) "
                                        "und wird nicht ersetzt.");
  }
  return {};
}

ImportErgebnis VerzeichnisSchreiben(const VerzeichnisInhalt& inhalt, const std::string& ziel,
                                    bool ersetzen) {
  if (ImportErgebnis e = ZielPruefen(ziel, ersetzen); !e) return e;
  ImportErgebnis e = Schreiben(inhalt, ziel);
  // Only failures of the writing stage get this mark; a target refused by ZielPruefen comes back
  // without it, so the caller can tell the two apart.
  if (!e) e.Schreibfehler = true;
  return e;
}

namespace {

ImportErgebnis Schreiben(const VerzeichnisInhalt& inhalt, const std::string& ziel) {
  std::error_code f;
  fs::path z = fs::path(ziel).lexically_normal();
  // A trailing slash leaves the file name empty: "a/b/" becomes "a/b", so the temporary name can
  // be built from "b".
  if (z.filename().empty()) z = z.parent_path();
  fs::path eltern = z.parent_path();
  // A bare name such as "bibel" has no parent path; its directory is the current one.
  if (eltern.empty()) eltern = ".";
  fs::create_directories(eltern, f);
  if (f || !fs::is_directory(eltern))
    return ImportErgebnis::Fehlschlag("Der Ordner " + Anfuehrung(eltern.string()) +
                                      " kann nicht angelegt werden" +
                                      (f ? ": " + SystemFehlertext(f.value()) + "." : std::string(".")));

  // Ein temporaerer Ordner neben dem Ziel, damit das Umbenennen am Ende atomar ist.
  std::string vorlage = (eltern / ("." + z.filename().string() + ".neu-XXXXXX")).string();
  // mkdtemp replaces the XXXXXX in place and needs a writable buffer with a terminating null.
  std::vector<char> puffer(vorlage.begin(), vorlage.end());
  puffer.push_back('\0');
  if (!::mkdtemp(puffer.data()))
    return ImportErgebnis::Fehlschlag("In den Ordner " + Anfuehrung(eltern.string()) +
                                      " kann nicht geschrieben werden: " + SystemFehlertext(errno) + ".");
  const fs::path temp(puffer.data());
  // mkdtemp legt 0700 an; das Bibelverzeichnis bekommt die ueblichen Rechte nach der umask.
  const mode_t maske = ::umask(0);
  ::umask(maske);
  ::chmod(temp.c_str(), 0777 & ~maske);
  auto aufraeumen = [&] { fs::remove_all(temp, f); };

  for (const auto& [name, zeilen] : inhalt.Dateien) {
    // The first failure ends the run; the old target has not been touched yet, so only the
    // temporary directory has to go.
    if (const DateiErgebnis e = ZeilenSchreiben((temp / name).string(), zeilen); !e) {
      aufraeumen();
      return ImportErgebnis::Fehlschlag("Die Datei " + Anfuehrung(name) +
                                        " kann nicht geschrieben werden: " + e.Fehler);
    }
  }

  // Stays empty if there was no target; the steps below use that to decide whether there is
  // something to put back or delete.
  fs::path alt;
  if (fs::exists(z, f)) {
    // Reuses the six random characters of the temporary name: ".Bibel.neu-aB3xYz" leads to
    // ".Bibel.alt-aB3xYz". ResteEntfernen recognizes both forms.
    alt = eltern / ("." + z.filename().string() + ".alt-" + temp.filename().string().substr(temp.filename().string().size() - 6));
    // The old directory is moved aside, not deleted, because a rename cannot replace a filled
    // directory and the old text may still have to come back.
    fs::rename(z, alt, f);
    if (f) {
      aufraeumen();
      return ImportErgebnis::Fehlschlag("Der alte Zielordner " + Anfuehrung(z.string()) +
                                        " kann nicht ersetzt werden: " + SystemFehlertext(f.value()) + ".");
    }
  }
  fs::rename(temp, z, f);
  if (f) {
    // The message is built first, since putting the old directory back and cleaning up both
    // overwrite f.
    const std::string meldung = SystemFehlertext(f.value()) + ".";
    if (!alt.empty()) fs::rename(alt, z, f);
    aufraeumen();
    return ImportErgebnis::Fehlschlag("Der Zielordner " + Anfuehrung(z.string()) +
                                      " kann nicht angelegt werden: " + meldung);
  }
  // The old text is deleted only now that the new one bears the target name. If this fails, the
  // run still counts as a success, and ResteEntfernen tries again.
  if (!alt.empty()) fs::remove_all(alt, f);
  ResteEntfernen(eltern, z.filename().string());
  return {};
}

}  // namespace

/*
 * Builds the lines of exported result and word-field files, encoded for the chosen format, and
 * reads text files back in. The builders and parsers work on plain vectors of lines; the
 * procedures with dialogs wrap them and share Speichern and Oeffnen for choosing, writing, reading
 * and error reports. On saving, each hit passes through Fundblock into ErgebnisExportZeilen and
 * then to disk. On loading, the file ending decides the encoding, and the lines become a new hit
 * list in Zustand or a list of words for the caller.
 */
#include "search/Export.h"

#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "search/Ergebnisliste.h"
#include "search/Suche.h"
#include "text/Dateien.h"
#include "text/Felder.h"
#include "text/Kodierung.h"

#include <algorithm>
#include <optional>

namespace {

const char kZelleLinks[] = "<TR><TD HEIGHT=17 ALIGN=LEFT>";
const char kZelleMitte[] = "<TD HEIGHT=17 ALIGN=CENTER>";

// The entry stands first here, unlike in the on-screen list, which lets ErgebnisZeilenLesen find
// the verse number at the start of the line. k counts from 0, so the first hit is printed as
// "(1)".
std::string Kopfzeile(const std::string& eintrag, const std::string& adresse, std::size_t k) {
  return eintrag + " " + adresse + " (" + std::to_string(k + 1) + ")";
}

// Ein Fund als Block: Kopfzeile und Anzeigezeilen.
std::vector<std::string> Fundblock(const Bibeldaten& b, std::size_t k, const std::string& eintrag,
                                   const Fundanzeigen& anzeigen) {
  // A callback that is set supplies both address and lines for this hit, and b is not consulted.
  if (anzeigen) {
    Fundanzeige a = anzeigen(FundlistenNummer(eintrag));
    std::vector<std::string> block{Kopfzeile(eintrag, a.Adresse, k)};
    for (std::string& z : a.Zeilen) block.push_back(std::move(z));
    return block;
  }
  std::vector<std::string> block{ErgebnisKopfzeile(b, k, eintrag)};
  int32_t von = 0, bis = 0;
  if (Anzeigezeilen(b, FundlistenNummer(eintrag), von, bis))
    block.insert(block.end(), b.AdrText.begin() + von, b.AdrText.begin() + bis + 1);
  return block;
}

// Text einer HTML-Zelle: erst maskieren, dann nach Windows-1252.
std::string Zelle(const std::string& text) { return Utf8NachAnsi(HtmlMaskieren(text)); }

// The size test comes first because the unsigned subtraction would wrap for a shorter s. The
// comparison is by bytes, so upper and lower case differ.
bool EndetMit(const std::string& s, const std::string& ende) {
  return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

DateiDialog Dialog(const Zustand& z, Ausgabeformat f) {
  DateiDialog dlg;
  dlg.Startordner = z.Projektordner();
  dlg.Filter = ExportFilter();
  dlg.FilterIndex = static_cast<int>(f);
  return dlg;
}

// Dialog, Erweiterung, Schreiben; ein Schreibfehler geht an den Fehlerbericht.
enum class Schreibstatus { Abgebrochen, Geschrieben, Fehler };
Schreibstatus Speichern(const Zustand& z, Dialoge& d, Ausgabeformat f, const std::string& vorschlag,
                        const std::vector<std::string>& zeilen) {
  DateiDialog dlg = Dialog(z, f);
  dlg.Dateiname = vorschlag;
  const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(dlg);
  if (!wahl) return Schreibstatus::Abgebrochen;
  // The ending follows f, the format the lines were built for, even if the user picks another
  // filter in the dialog.
  if (DateiErgebnis e = ZeilenSchreiben(MitErweiterung(wahl->Pfad, Erweiterung(f)), zeilen); !e) {
    d.Fehlerbericht(e.Fehler);
    return Schreibstatus::Fehler;
  }
  return Schreibstatus::Geschrieben;
}

// Oeffnen-Dialog und Lesen; nullopt bei Abbruch, falscher Endung oder Lesefehler.
std::optional<std::vector<std::string>> Oeffnen(const Zustand& z, Dialoge& d, Ausgabeformat filter,
                                                std::string& datei, bool& ansi) {
  const std::optional<DateiAuswahl> wahl = d.DateiOeffnen(Dialog(z, filter));
  if (!wahl) return std::nullopt;
  datei = wahl->Pfad;
  // The ending alone decides how the callers decode the lines: .txt is converted from ANSI, .ut8
  // is taken as it is. Other endings are refused before the file is read.
  ansi = EndetMit(datei, ".txt");
  if (!ansi && !EndetMit(datei, ".ut8")) {
    d.Zeige(datei + " kann nicht sinnvoll einlesen werden.\rEs sind nur Endungen .txt (ANSI) und .ut8 (UTF8) zulässig.");
    return std::nullopt;
  }
  std::vector<std::string> zeilen;
  if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
    d.Fehlerbericht(e.Fehler);
    return std::nullopt;
  }
  return zeilen;
}

}  // namespace

std::string Erweiterung(Ausgabeformat f) {
  switch (f) {
    case Ausgabeformat::Html: return ".htm";
    case Ausgabeformat::Ansi: return ".txt";
    case Ausgabeformat::Utf8: break;
  }
  return ".ut8";
}

std::vector<std::pair<std::string, std::string>> ExportFilter() {
  // The order is tied to the values of Ausgabeformat: HTML is entry 1, ANSI 2, UTF8 3. Dialog
  // passes the enum value as the filter index, so moving an entry here would preselect the wrong
  // filter.
  return {{"HTML", "*.htm"}, {"ANSI-Text", "*.txt"}, {"UTF8-Text", "*.ut8"}, {"Alle Dateien", "*.*"}};
}

std::string ErgebnisKopfzeile(const Bibeldaten& b, std::size_t k, const std::string& eintrag) {
  return Kopfzeile(eintrag, VersAdresse(b, FundlistenNummer(eintrag)), k);
}

// Each hit first becomes a UTF-8 block, and encoding follows line by line at the end. With one
// column the blocks are written one after another; with two they are divided between left and
// right and then joined row by row.
std::vector<std::string> ErgebnisExportZeilen(const Bibeldaten& b, const std::vector<std::string>& fundliste,
                                              Ausgabeformat f, bool mehrspaltig, const std::string& wfName,
                                              const Fundanzeigen& anzeigen) {
  std::vector<std::string> zeilen;
  if (f == Ausgabeformat::Html) {
    zeilen.push_back(mehrspaltig ? "<TABLE FRAME=VOID CELLSPACING=0 COLS=2 RULES=GROUPS BORDER=1>"
                                 : "<TABLE FRAME=VOID CELLSPACING=0 COLS=1 RULES=GROUPS BORDER=1>");
    // The name is masked before it is converted; the other way round, an ampersand produced by the
    // conversion would be masked a second time.
    zeilen.push_back("<TBODY><FONT SIZE=4>Die Bibelstellen zum Wortfeld " + Utf8NachHtml(HtmlMaskieren(wfName)) +
                     "</FONT>");
    zeilen.push_back("<FONT SIZE=2>");
    zeilen.push_back("<COLGROUP><COL WIDTH=380></COLGROUP>");
  }

  if (!mehrspaltig) {
    for (std::size_t k = 0; k < fundliste.size(); ++k) {
      // The temporary block lives until the loop ends, so its lines may be moved out.
      for (std::string& z : Fundblock(b, k, fundliste[k], anzeigen)) {
        switch (f) {
          case Ausgabeformat::Utf8: zeilen.push_back(std::move(z)); break;
          case Ausgabeformat::Ansi: zeilen.push_back(Utf8NachAnsi(z)); break;
          // The row has no closing TR tag, which HTML allows to be left out.
          case Ausgabeformat::Html: zeilen.push_back(kZelleLinks + Zelle(z) + "</TD>"); break;
        }
      }
    }
  } else {
    // The blocks have to be collected first, because the split depends on the total number of
    // lines.
    std::vector<std::vector<std::string>> bloecke;
    std::size_t gesamt = 0;
    for (std::size_t k = 0; k < fundliste.size(); ++k) {
      bloecke.push_back(Fundblock(b, k, fundliste[k], anzeigen));
      gesamt += bloecke.back().size();
    }
    // Links stehen die Funde, die zusammen hoechstens die halbe Zeilenzahl fuellen, und einer mehr.
    const std::size_t haelfte = gesamt / 2;
    // Blocks of 3, 2, 4 and 3 lines make 12, half of it 6. The first two fit with 5 lines, the
    // third would reach 9, so m is 2 and three blocks go left: 9 lines on the left, 3 on the
    // right. A hit is not torn apart between the columns.
    std::size_t m = 0, summe = 0;
    while (m < bloecke.size() && summe + bloecke[m].size() <= haelfte) summe += bloecke[m++].size();
    // The limit matters for an empty hit list, where m + 1 would exceed the number of blocks.
    const std::size_t links = std::min(m + 1, bloecke.size());
    std::vector<std::string> l, r;
    for (std::size_t k = 0; k < bloecke.size(); ++k) {
      std::vector<std::string>& ziel = k < links ? l : r;
      ziel.insert(ziel.end(), bloecke[k].begin(), bloecke[k].end());
    }
    const std::size_t reihen = std::max(l.size(), r.size()) + 1;  // und eine leere Reihe
    // With a named empty string both branches below yield an existing object, so a and c refer to
    // the lines instead of copying them.
    static const std::string leer;
    for (std::size_t i = 0; i < reihen; ++i) {
      const std::string& a = i < l.size() ? l[i] : leer;
      const std::string& c = i < r.size() ? r[i] : leer;
      switch (f) {
        // The "@" separates left from right and is written even when one side has run out of
        // lines.
        case Ausgabeformat::Utf8: zeilen.push_back(a + "@" + c); break;
        case Ausgabeformat::Ansi: zeilen.push_back(Utf8NachAnsi(a + "@" + c)); break;
        case Ausgabeformat::Html:
          zeilen.push_back(kZelleLinks + Zelle(a) + "</TD>" + "<TD HEIGHT=17 ALIGN=LEFT>" + Zelle(c) + "</TD>" +
                           "</TR>");
          break;
      }
    }
  }

  if (f == Ausgabeformat::Html) zeilen.push_back("</FONT></TBODY></TABLE>");
  return zeilen;
}

std::vector<std::string> WortfeldExportZeilen(const std::vector<std::string>& wortfeld, int spalten,
                                              Ausgabeformat f, const std::string& wfName) {
  // At least one column is needed, since n is the divisor in the next line.
  const std::size_t n = static_cast<std::size_t>(std::clamp(spalten, 1, 10));
  const std::size_t q = wortfeld.size() / n, r = wortfeld.size() % n;
  std::vector<std::size_t> anfang(n, 0);
  // Words run down the columns, and the first r columns take one word more. Seven words in three
  // columns give q = 2, r = 1 and starts 0, 3 and 5, so the rows hold the words 0 3 5, then 1 4 6,
  // then 2.
  for (std::size_t j = 1; j < n; ++j) anfang[j] = anfang[j - 1] + q + (j - 1 < r ? 1 : 0);

  std::vector<std::string> zeilen;
  if (f == Ausgabeformat::Html) {
    zeilen.push_back("<TABLE FRAME=VOID CELLSPACING=0 COLS=" + std::to_string(n) + " RULES=GROUPS BORDER=1>");
    zeilen.push_back("<TBODY><FONT SIZE=3>Das Wortfeld " + Utf8NachHtml(HtmlMaskieren(wfName)) +
                     " in der Bibel</FONT>");
    zeilen.push_back("<FONT SIZE=2>");
    zeilen.push_back("<COLGROUP><COL WIDTH=280></COLGROUP>");
  }
  // Writes row i with its first zellen columns. The caller must ensure that each of these columns
  // reaches down to row i, as the index into wortfeld is not tested here.
  auto reihe = [&](std::size_t i, std::size_t zellen) {
    std::string z;
    for (std::size_t j = 0; j < zellen; ++j) {
      const std::string& zelle = wortfeld[anfang[j] + i];
      if (f == Ausgabeformat::Html) {
        z += (j == 0 ? std::string("<TR><TD HEIGHT=17 ALIGN=CENTER>") : std::string(kZelleMitte)) +
             HtmlMaskieren(zelle) + "</TD>";
      } else {
        if (j > 0) z += ';';
        z += zelle;
      }
    }
    if (f == Ausgabeformat::Html) {
      // The conversion runs over the finished row, whereas masking had to be done cell by cell, or
      // the tags would have been masked too.
      zeilen.push_back(Utf8NachHtml(z + "</TR>"));
    } else {
      zeilen.push_back(f == Ausgabeformat::Ansi ? Utf8NachAnsi(z) : z);
    }
  };
  for (std::size_t i = 0; i < q; ++i) reihe(i, n);
  // The last row holds just the r longer columns. With fewer words than columns q is 0 and this is
  // the sole row of words.
  if (r > 0) reihe(q, r);
  if (f == Ausgabeformat::Html) zeilen.push_back("</FONT></TBODY></TABLE>");
  return zeilen;
}

int SpaltenZahl(const std::string& text) {
  int zahl = 0;
  if (!DezimalzahlLesen(text, zahl)) return 1;
  return std::clamp(zahl, 1, 10);
}

std::string AnzSpText(const std::string& text) { return std::to_string(SpaltenZahl(text)); }

ErgebnisImport ErgebnisZeilenLesen(std::vector<std::string> zeilen, bool ansi, std::int32_t letzterVersIndex) {
  ErgebnisImport e;
  for (std::string& z : zeilen) {
    // The conversion overwrites the line itself, because the same lines are handed back below for
    // display.
    if (ansi) z = AnsiNachUtf8(z);
    // Die ersten acht Zeichen (oder die ganze kuerzere Zeile) muessen eine Zahl sein.
    const std::size_t n = std::min<std::size_t>(z.size(), 8);
    // An empty line counts as having no number. The cut is made in bytes, which equals characters
    // as long as the line begins with digits.
    std::int32_t v = n == 0 ? -1 : FundlistenNummer(std::string_view(z).substr(0, n));
    // The entry is built anew from the number, so the address or text after it on the line stays
    // out of the hit list. A line without a valid number is still kept for display.
    if (v >= 0 && v <= letzterVersIndex) e.Fundliste.push_back(FundlistenEintrag(v));
  }
  e.Zeilen = std::move(zeilen);
  return e;
}

std::vector<std::string> WortfeldZeilenLesen(const std::vector<std::string>& zeilen, bool ansi) {
  std::vector<std::string> woerter;
  for (const std::string& roh : zeilen) {
    const FelderErgebnis f = FelderZerlegen(";", ansi ? AnsiNachUtf8(roh) : roh, 1, 10, true);
    // Fields are counted from 1. Words are collected row by row although the export fills columns,
    // so the seven words of the example there return in the order 0 3 5 1 4 6 2.
    for (int i = 1; i <= f.Anzahl; ++i) woerter.push_back(f.Feld(i));
  }
  return woerter;
}

std::string DateinamenVorschlag(const std::string& name) {
  std::string r = name;
  std::replace(r.begin(), r.end(), '/', '_');
  return r;
}

bool ErgebnisSpeichern(const Zustand& z, Dialoge& d, Ausgabeformat f, bool mehrspaltig, const std::string& wfName) {
  if (z.Fundliste.empty()) {
    d.Zeige("Die Liste der Suchergebnisse ist leer.");
    return false;
  }
  const std::vector<std::string> zeilen = ErgebnisExportZeilen(z.Bibel, z.Fundliste, f, mehrspaltig, wfName);
  // Cancelling and a write error both give false; the error has already been reported by
  // Speichern.
  return Speichern(z, d, f, DateinamenVorschlag("Verse zum Wortfeld " + wfName), zeilen) == Schreibstatus::Geschrieben;
}

WortfeldSpeichernStatus WortfeldSpeichern(const Zustand& z, Dialoge& d, const std::vector<std::string>& wortfeld,
                                          int spalten, Ausgabeformat f, const std::string& wfName) {
  // The literal text "WFName" counts as no name. The test comes before the dialog, so no file is
  // chosen in vain.
  if (wfName == "WFName") {
    d.Zeige("Zunächst dem Wortfeld einen Namen geben.");
    return WortfeldSpeichernStatus::OhneName;
  }
  const std::vector<std::string> zeilen = WortfeldExportZeilen(wortfeld, spalten, f, wfName);
  switch (Speichern(z, d, f, DateinamenVorschlag(wfName), zeilen)) {
    case Schreibstatus::Abgebrochen: return WortfeldSpeichernStatus::Abgebrochen;
    case Schreibstatus::Geschrieben: return WortfeldSpeichernStatus::Gespeichert;
    case Schreibstatus::Fehler: break;
  }
  return WortfeldSpeichernStatus::Fehler;
}

Einlesung ErgebnisEinlesen(Zustand& z, Dialoge& d, Ausgabeformat filter) {
  // The old hits go before the dialog opens, so they are gone even after a cancel or a read error.
  // The caller must empty its visible list as well, or its entries would point to hits that no
  // longer exist.
  z.Fundliste.clear();
  // Ueber welchem Bereich das Ergebnis gesucht wurde, sagt die Datei nicht.
  z.ErgebnisVon = 0;
  // An end below the start makes the range empty, so no earlier search range stays attached to the
  // imported result.
  z.ErgebnisBis = -1;
  z.ErgebnisGeaendert = true;
  Einlesung e;
  std::string datei;
  bool ansi = false;
  std::optional<std::vector<std::string>> zeilen = Oeffnen(z, d, filter, datei, ansi);
  if (!zeilen) return e;
  ErgebnisImport imp = ErgebnisZeilenLesen(std::move(*zeilen), ansi, z.Bibel.LetzterVersIndex);
  // A jump from an imported line uses its bracketed number as a position in this new list, not in
  // the one that was exported.
  z.Fundliste = std::move(imp.Fundliste);
  e.Gelesen = true;
  e.Zeilen = std::move(imp.Zeilen);
  e.Meldung = datei + " ist eingelesen und auf die Liste der Suchergebnisse geschrieben.";
  return e;
}

Einlesung WortfeldEinlesen(const Zustand& z, Dialoge& d, Ausgabeformat filter) {
  Einlesung e;
  std::string datei;
  bool ansi = false;
  std::optional<std::vector<std::string>> zeilen = Oeffnen(z, d, filter, datei, ansi);
  if (!zeilen) return e;
  e.Gelesen = true;
  // Nothing is stored in z; the words go back to the caller, which adds them to its own
  // candidates.
  e.Zeilen = WortfeldZeilenLesen(*zeilen, ansi);
  e.Meldung = datei + " ist eingelesen und auf die Teilwortfeldliste geschrieben.";
  return e;
}

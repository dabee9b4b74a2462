/*
 * Turns a statistics table into the lines of an HTML, ANSI or UTF-8 file and saves them through a
 * dialog. StatistikSpeichern drives it: StatistikExportZeilen builds the finished lines,
 * StatistikFilter and StatistikDateiname fill the dialog, and ZeilenSchreiben writes to the chosen
 * path. Encoding happens while the lines are built, so later steps must not convert them again.
 */
#include "stats/StatistikExport.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"

namespace {

// Benutzer- und Bibeltext wird maskiert, bevor er nach Windows-1252 mit Zeichenreferenzen geht.
std::string H(const std::string& text) { return Utf8NachHtml(HtmlMaskieren(text)); }

// Semicolons go between cells only, so ten cells give nine separators and no trailing one.
std::string Verbunden(const std::vector<std::string>& zeile) {
  std::string s;
  for (size_t i = 0; i < zeile.size(); ++i) {
    if (i) s += ';';
    s += zeile[i];
  }
  return s;
}

}  // namespace

bool WortfeldnameGesetzt(const std::string& wfName) { return wfName != "WFName"; }

std::vector<std::string> StatistikExportZeilen(const Raster& r, Ausgabeformat f, StatTabelle t,
                                               const std::string& wfName, const std::string& beschreibung) {
  const bool gesetzt = WortfeldnameGesetzt(wfName);
  const std::string art = t == StatTabelle::Ueberblick ? "Gesamtüberblick" : "Detailansicht";
  const bool mitBeschreibung = t == StatTabelle::Detail && !gesetzt;
  std::vector<std::string> zeilen;
  // An HTML row takes 12 lines: ten cells plus the opening and closing row tags. The 8 spare
  // places cover the heading and closing lines, at most seven.
  zeilen.reserve(r.size() * (f == Ausgabeformat::Html ? 12 : 1) + 8);
  if (f == Ausgabeformat::Html) {
    zeilen.push_back("<TABLE CELLSPACING=5 border=\"3\"  bordercolordark COLS=10 cellpadding=\"5\">");
    zeilen.push_back(gesetzt ? "<TBODY><FONT SIZE=3>Statistik zum Wortfeld " + H(wfName) + "<BR>"
                             : std::string("<FONT SIZE=3>Statistik zum Wortfeld<BR>"));
    zeilen.push_back(H(art) + "<BR></FONT>");
    if (mitBeschreibung) zeilen.push_back(H(beschreibung) + "<BR></FONT>");
    zeilen.push_back("<FONT SIZE=2>");
    zeilen.push_back("<!-- " + H("Überschriftenzeile") + " -->");
    for (const auto& zeile : r) {
      zeilen.push_back("<TR>");
      for (size_t s = 0; s < zeile.size(); ++s) {
        // The first and last columns are left-aligned, everything between them right-aligned. The
        // header is row 0 of the raster and runs through the same loop.
        const bool links = s == 0 || s + 1 == zeile.size();
        zeilen.push_back((links ? "<TD align=\"left\">" : "<TD align=\"right\">") + H(zeile[s]) + "</TD>");
      }
      zeilen.push_back("</TR>");
    }
    zeilen.push_back("</FONT></TABLE>");
    // HTML leaves here because H has already encoded its texts piece by piece.
    return zeilen;
  }
  zeilen.push_back(gesetzt ? "Statistik zum Wortfeld " + wfName : std::string("Statistik zum Wortfeld"));
  zeilen.push_back(art);
  if (mitBeschreibung) zeilen.push_back(beschreibung);
  for (const auto& zeile : r) zeilen.push_back(Verbunden(zeile));
  // Converting last, in place, catches headings, description and cells alike; UTF-8 lines stay as
  // they are.
  if (f == Ausgabeformat::Ansi)
    for (std::string& z : zeilen) z = Utf8NachAnsi(z);
  return zeilen;
}

std::vector<std::pair<std::string, std::string>> StatistikFilter(StatTabelle t, Ausgabeformat f) {
  const bool detail = t == StatTabelle::Detail;
  switch (f) {
    case Ausgabeformat::Html: return {{"HTML", "*.htm"}, {"Alle Dateien", "*.*"}};
    case Ausgabeformat::Ansi: return {{detail ? "ANSI-Datei" : "ANSI-Text", "*.txt"}, {"Alle Dateien", "*.*"}};
    // Utf8 leaves the switch for the return below, so every path returns a list. The table kind
    // changes only the label, not the pattern.
    case Ausgabeformat::Utf8: break;
  }
  return {{detail ? "UTF8-Datei" : "UTF8-Text", "*.ut8"}, {"Alle Dateien", "*.*"}};
}

std::string StatistikDateiname(StatTabelle t, const std::string& wfName) {
  // Der Name bleibt UTF-8 wie jeder Dateiname hier; "/" darf keinen Ordner waehlen.
  return DateinamenVorschlag((t == StatTabelle::Ueberblick ? "Statistikueberblick zum Wortfeld "
                                                           : "Einzelstatistikueberblick zum Wortfeld ") +
                             wfName);
}

bool StatistikSpeichern(const Zustand& z, Dialoge& d, const Raster& r, Ausgabeformat f, StatTabelle t,
                        const std::string& wfName, const std::string& beschreibung) {
  const std::vector<std::string> zeilen = StatistikExportZeilen(r, f, t, wfName, beschreibung);
  DateiDialog dlg;
  dlg.Titel = "Bibelstatistk sichern als";
  dlg.Startordner = z.Projektordner();
  dlg.Dateiname = StatistikDateiname(t, wfName);
  dlg.Filter = StatistikFilter(t, f);
  dlg.FilterIndex = 1;
  // Drops the first character of the extension; substr(1) would throw on an empty string.
  dlg.Standarderweiterung = Erweiterung(f).substr(1);
  const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(dlg);
  // A cancelled dialog returns false without a message, while a failed write also returns false
  // but reports its error first.
  if (!wahl) return false;
  // MitErweiterung compares exactly: for ".htm", "a" becomes "a.htm", "a.htm" stays, and "a.HTM"
  // becomes "a.HTM.htm". ZeilenSchreiben ends each line with CR LF and replaces a regular file
  // only once the new content is complete, so a failed write leaves the old one in place.
  if (DateiErgebnis e = ZeilenSchreiben(MitErweiterung(wahl->Pfad, Erweiterung(f)), zeilen); !e) {
    d.Fehlerbericht(e.Fehler);
    return false;
  }
  return true;
}

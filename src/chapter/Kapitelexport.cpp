/*
 * Turns a chapter's paragraphs and memo lines into the lines of an HTML or text document, builds
 * the names of page image files, and runs the save dialog for a finished set of lines. The HTML
 * path picks a DIV per paragraph from the first three characters of its format code, then masks
 * and converts the text between a fixed head and the closing tags. The line builders use neither
 * dialog nor disk; KapitelSpeichern takes ready-made lines, asks for a path and reports a failed
 * write.
 */
#include "chapter/Kapitelexport.h"

#include "app/Dialoge.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"

#include <cstdio>
#include <optional>

namespace {

// The first three characters decide: "SUeFNNS024" and so on gives the SHUe block. An unknown kind
// yields an empty string, which KapitelHtmlZeilen takes as the sign to leave the paragraph out.
std::string Oeffnungstag(const std::string& code) {
  // Ein Code ohne lesbare Art gilt als Bibeltext.
  const std::string art = code.size() >= 3 ? code.substr(0, 3) : "Bib";
  if (art == "HUe") return "<DIV id=HUe><BR>";
  if (art == "SUe") return "<DIV id=SHUe><BR>";
  if (art == "Ueb") return "<DIV id=Ue><BR>";
  if (art == "Bib") return "<DIV id=BibT><BR>";
  if (art == "Kom" || art == "KoI" || art == "KoE") return "<DIV id=Komm>";
  return {};
}

}  // namespace

std::optional<std::string> ExportDialog(Dialoge& d, const std::string& projektordner) {
  DateiDialog dlg;
  dlg.Startordner = projektordner;
  const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(dlg);
  if (!wahl) return std::nullopt;
  return wahl->Pfad;
}

const std::vector<std::string>& KapitelHtmlKopf() {
  static const std::vector<std::string> kKopf = {
      "<HTML>", "<HEAD>", "  <TITLE>Test </TITLE>", "  <style type=\"text/css\">", "  <!--",
      "  #HUe {", "  font-size:x-large;", "  font-weight:bolder;", "  color:black;", "  margin-top:30px;",
      "  line-height:150%;", "  margin-left:0px;", "  }",
      "  #SHUe {", "  font-size:large;", "  font-weight:bold;", "  font-style:italic;", "  color:black;",
      "  margin-top:15px;", "  line-height:150%;", "  margin-left:0px;", "  }",
      "  #Ue {", "  font-size:large;", "  font-weight:bold;", "  font-style:italic;",
      "  text-decoration:underline;", "  color:black;", "  margin-top:10px;", "  line-height:150%;",
      "  margin-left:0px;", "  }",
      "  #BibT {", "  font-size:medium;", "  font-weight:light;", "  color:black;", "  margin-top:5px;",
      "  line-height:120%;", "  margin-left:0px;", "  }",
      "  #Komm {", "  font-size:medium;", "  font-weight:light;", "  font-style:italic;", "  color:black;",
      "  line-height:120%;", "  margin-top:0px;", "  margin-left:100px;", "  margin-bottom:5px;", "  }",
      "  -->", "  </style>", "", "</HEAD>", "",
      "<BODY style=\"color: rgb(0, 0, 0); background-color: rgb(192, 192, 192);\" alink=\"#ff0000\" "
      "link=\"#0000ff\" vlink=\"#800080\">",
      ""};
  return kKopf;
}

std::vector<std::string> KapitelHtmlZeilen(const std::vector<std::string>& zeilen,
                                           const std::vector<std::string>& formate) {
  std::vector<std::string> html = KapitelHtmlKopf();
  static const std::string kLeer;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    // formate may be shorter than zeilen; a line beyond its end falls back to Bible text instead
    // of reading out of range.
    const std::string tag = Oeffnungstag(i < formate.size() ? formate[i] : kLeer);
    if (tag.empty()) continue;
    // Erst maskieren: ein "<" oder "&" aus einem Kommentar darf kein Markup bilden.
    html.push_back(tag + Utf8NachHtml(HtmlMaskieren(zeilen[i])) + "</DIV>");
  }
  html.push_back("</BODY>");
  html.push_back("</HTML>");
  return html;
}

std::vector<std::string> KapitelTextZeilen(const std::vector<std::string>& memozeilen, bool ansi) {
  if (!ansi) return memozeilen;
  std::vector<std::string> zeilen;
  zeilen.reserve(memozeilen.size());
  for (const std::string& z : memozeilen) zeilen.push_back(Utf8NachAnsi(z));
  return zeilen;
}

std::string SeitenbildName(const std::string& gewaehlt, int seite) {
  std::string basis = gewaehlt;
  // The size test comes first so that the subtraction cannot wrap around for names under four
  // characters.
  if (basis.size() >= 4 && basis.compare(basis.size() - 4, 4, ".bmp") == 0) basis.resize(basis.size() - 4);
  char nummer[16];
  // At least three digits with leading zeros: page 7 becomes "007", page 1234 stays "1234".
  std::snprintf(nummer, sizeof nummer, "%3.3d", seite);
  return basis + " " + nummer + ".bmp";
}

Speicherstatus KapitelSpeichern(Dialoge& d, const std::string& projektordner,
                                const std::vector<std::string>& zeilen, const std::string& erweiterung) {
  const std::optional<std::string> pfad = ExportDialog(d, projektordner);
  if (!pfad) return Speicherstatus::Abgebrochen;
  // A cancelled dialog has already returned without a message; only a failed write is reported.
  if (DateiErgebnis e = ZeilenSchreiben(MitErweiterung(*pfad, erweiterung), zeilen); !e) {
    d.Fehlerbericht(e.Fehler);
    return Speicherstatus::Fehler;
  }
  return Speicherstatus::Gespeichert;
}

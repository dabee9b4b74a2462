/*
 * Maps a format word to a Kapitelformat and sends one chapter to the matching output. The text
 * formats are built from memozeilen, HTML from zeilen and formate, and all three end in
 * ZeilenAusgeben, whose status is returned; bmp and pdf leave the switch for KapitelZeichnen.
 */
#include "cli/KapitelAusgabe.h"

#include "chapter/Kapitelexport.h"
#include "cli/Zeilenausgabe.h"

#include <iostream>

bool KapitelformatLesen(const std::string& text, Kapitelformat& f) {
  if (text == "ut8") f = Kapitelformat::Ut8;
  else if (text == "txt") f = Kapitelformat::Txt;
  else if (text == "htm") f = Kapitelformat::Htm;
  else if (text == "bmp") f = Kapitelformat::Bmp;
  else if (text == "pdf") f = Kapitelformat::Pdf;
  else return false;
  return true;
}

int KapitelAusgeben(Kapitelformat f, const std::vector<std::string>& zeilen, const std::vector<std::string>& formate,
                    const std::vector<std::string>& memozeilen, const std::string& ausgabe) {
  switch (f) {
    // Ein Schreibfehler gibt 2 wie bei allen Befehlen.
    case Kapitelformat::Ut8: return ZeilenAusgeben(KapitelTextZeilen(memozeilen, false), ausgabe);
    case Kapitelformat::Txt: return ZeilenAusgeben(KapitelTextZeilen(memozeilen, true), ausgabe);
    case Kapitelformat::Htm: return ZeilenAusgeben(KapitelHtmlZeilen(zeilen, formate), ausgabe);
    case Kapitelformat::Bmp:
    case Kapitelformat::Pdf: break;
  }
  // Unlike ZeilenAusgeben, which takes an empty name as standard output, the drawn formats need a
  // file name, so the call ends here.
  if (ausgabe.empty()) {
    std::cerr << "Für bmp und pdf ist mit -o eine Ausgabedatei anzugeben.\n";
    return 2;
  }
  return KapitelZeichnen(f, zeilen, formate, ausgabe);
}

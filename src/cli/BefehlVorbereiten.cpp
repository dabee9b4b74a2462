// tessaril-cli vorbereiten: ein Bibelverzeichnis aus einem anderen Bibelformat erzeugen.
#include <cstring>
#include <iostream>
#include <string>

#include "cli/Befehle.h"
#include "corpus/Bibelsprache.h"
#include "import/Vorbereiten.h"

namespace {

// The usage text goes to the error output after a wrong call and to std::cout when help was asked
// for.
void VorbereitenAufruf(std::ostream& aus = std::cerr) {
  aus << "Aufruf: tessaril-cli vorbereiten --sword MODUL [--sword-pfad ORDNER] ZIELORDNER\n"
         "        tessaril-cli vorbereiten --zefania DATEI.xml ZIELORDNER\n"
         "        tessaril-cli vorbereiten --text ORDNER ZIELORDNER\n"
         "Optionen: --mit-apokryphen  auch die deuterokanonischen Bücher (nach den 66)\n"
         "          --titel TEXT      Name der Übersetzung\n"
         "          --sprache CODE    Sprache des Textes nach ISO 639-1 (de, en, ...); Vorgabe: die\n"
         "                            Sprache der Quelle, bei einem Textordner de\n"
         "          --ersetzen        einen vorhandenen, nicht leeren ZIELORDNER ersetzen\n"
         "          --fortschritt     Fortschritt als Zeilen \"#fortschritt PROZENT\" ausgeben\n";
}

}  // namespace

// The loop only collects options; rules that link several of them are checked afterwards, so their
// order on the command line does not matter. Status 2 means wrong usage or a write error, 1 any
// other failure of the import.
int BefehlVorbereiten(int argc, char** argv) {
  VorbereitenOptionen o;
  int quellen = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the value, whatever it looks like, and moves i past it so that
    // the loop does not read it again. It returns false only if no argument follows.
    auto wert = [&](std::string& ziel) {
      if (i + 1 >= argc) {
        std::cerr << "Fehler: Zur Option " << a << " fehlt der Wert.\n";
        return false;
      }
      ziel = argv[++i];
      return true;
    };
    if (a == "--sword" || a == "--zefania" || a == "--text") {
      if (!wert(o.Quelle)) return 2;
      o.Art = a == "--sword" ? QuellArt::Sword : a == "--zefania" ? QuellArt::Zefania : QuellArt::Text;
      // A second source overwrites Quelle and Art, but the counter then stands at 2 and the check
      // after the loop refuses the call.
      ++quellen;
    } else if (a == "--sword-pfad") {
      if (!wert(o.SwordPfad)) return 2;
    } else if (a == "--titel") {
      if (!wert(o.Titel)) return 2;
    } else if (a == "--sprache") {
      // Keeps the text as typed, because the normalised code is empty on failure and could not be
      // named in the message.
      std::string angabe;
      if (!wert(angabe)) return 2;
      o.Sprache = SprachcodeNormalisieren(angabe);
      if (o.Sprache.empty()) {
        std::cerr << "Fehler: " << angabe << " ist kein Sprachcode (etwa de oder en).\n";
        return 2;
      }
    } else if (a == "--mit-apokryphen") {
      o.MitApokryphen = true;
    } else if (a == "--ersetzen") {
      o.Ersetzen = true;
    } else if (a == "--fortschritt") {
      // Fuer das Programm, das den Befehl als Kindprozess startet und einen Balken zeigt.
      o.Fortschritt = [letzter = -1](int prozent) mutable {
        // Drops only direct repeats: 0, 0, 1 gives two lines. Since letzter starts at -1, a first
        // report of 0 is printed too.
        if (prozent == letzter) return;
        letzter = prozent;
        // std::endl flushes each line. Into a pipe the output would otherwise stay in the buffer
        // and the progress would arrive late.
        std::cout << "#fortschritt " << prozent << std::endl;
      };
    } else if (a == "--hilfe" || a == "-h" || a == "--help") {
      VorbereitenAufruf(std::cout);
      return 0;
    } else if (a.size() > 1 && a[0] == '-' && a != "--") {
      std::cerr << "Fehler: Unbekannte Option " << a << "\n";
      VorbereitenAufruf();
      return 2;
    } else {
      // The argument after "--" is taken as the folder even if it starts with a dash: "-- -bibel"
      // gives "-bibel". This holds for that one argument only. From here on argv[i] counts, as a
      // still holds "--".
      if (a == "--" && i + 1 < argc) ++i;
      if (!o.Ziel.empty()) {
        std::cerr << "Fehler: Mehr als ein Zielordner angegeben (" << o.Ziel << ", " << argv[i] << ").\n";
        return 2;
      }
      o.Ziel = argv[i];
    }
  }
  if (quellen != 1) {
    std::cerr << "Fehler: Genau eine Quelle angeben: --sword, --zefania oder --text.\n";
    VorbereitenAufruf();
    return 2;
  }
  if (o.Ziel.empty()) {
    std::cerr << "Fehler: Der Zielordner fehlt.\n";
    VorbereitenAufruf();
    return 2;
  }
  // Art is settled only now that exactly one source is certain, so --sword-pfad may also stand
  // before --sword.
  if (!o.SwordPfad.empty() && o.Art != QuellArt::Sword) {
    std::cerr << "Fehler: --sword-pfad gilt nur zusammen mit --sword.\n";
    return 2;
  }

  std::vector<std::string> bericht;
  // The report goes to the error output on failure and to the standard output on success.
  const ImportErgebnis e = BibeltextVorbereiten(o, bericht);
  if (!e) {
    for (const std::string& z : bericht) std::cerr << z << "\n";
    std::cerr << "Fehler: " << e.Fehler << "\nEs wurde kein Bibelverzeichnis geschrieben.\n";
    return e.Schreibfehler ? 2 : 1;
  }
  for (const std::string& z : bericht) std::cout << z << "\n";
  std::cout << "Bibelverzeichnis geschrieben: " << o.Ziel << "\n";
  return 0;
}

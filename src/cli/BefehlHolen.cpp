// tessaril-cli holen: Bibelmodule einer SWORD-Quelle im Netz auflisten, eines nach ~/.sword
// installieren und daraus ein Bibelverzeichnis vorbereiten. Der Aufruf selbst gilt als
// Bestaetigung, dass die Module von Dritten kommen; es wird nie auf eine Eingabe gewartet.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/Befehle.h"
#include "import/Bibelschreiber.h"
#include "import/Holen.h"
#include "import/Vorbereiten.h"

namespace {

// Arguments and target folder are checked before anything is fetched. Then the sources are
// collected, either the one from --quelle or the configured ones, and the run splits into three
// ways: show the sources, list their modules, or install one module and prepare a Bible directory
// from it. A Holer does the network work for all three; gAbbruch connects it with the signal
// handler, so an interrupt ends in an ordinary error path. Results and progress go to std::cout,
// errors and warnings to std::cerr.
std::atomic<bool> gAbbruch{false};

// Very little is allowed inside a signal handler, so it only sets the flag; reacting to it is left
// to the code that reads gAbbruch.
extern "C" void AbbruchSignal(int) { gAbbruch = true; }

// Usage errors write to std::cerr by default; only the help option passes std::cout.
void HolenAufruf(std::ostream& aus = std::cerr) {
  aus << "Aufruf: tessaril-cli holen [--quelle ADRESSE] --liste\n"
               "        tessaril-cli holen [--quelle ADRESSE] --modul MODUL [--titel TITEL] [--ersetzen]\n"
               "                           ZIELORDNER\n"
               "Optionen: --quelle ADRESSE   Quelle als http://, https:// oder ftp://-Adresse; ohne sie\n"
               "                             die eingerichteten Quellen\n"
               "          --aktualisieren   zuerst die Liste der öffentlichen Quellen neu laden\n"
               "          --mit-apokryphen  auch die deuterokanonischen Bücher (nach den 66)\n"
               "          --fortschritt     Fortschritt als Zeilen \"#fortschritt PROZENT\" ausgeben\n";
}

// Works byte by byte, so letters that take several bytes in UTF-8 are not folded. The cast to
// unsigned char is needed because std::tolower is undefined for negative values.
std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Tabulatoren und Zeilenenden im Text wuerden die Spalten der Liste verschieben.
std::string Feld(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

}  // namespace

int BefehlHolen(int argc, char** argv) {
  std::string adresse, modul;
  bool liste = false, maschinell = false, quellenZeigen = false, fortschritt = false, neuLaden = false;
  VorbereitenOptionen o;
  o.Art = QuellArt::Sword;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Fetches the value of the current option and moves i onto it, so the loop does not read it
    // again as an argument. Only --quelle and --modul refuse an empty value; --titel accepts one.
    auto wert = [&](std::string& ziel, bool leerErlaubt = true) {
      // Ein leerer Wert hiesse sonst stillschweigend "ohne diese Option".
      if (i + 1 >= argc || (!leerErlaubt && !*argv[i + 1])) {
        std::cerr << "Fehler: Zur Option " << a << " fehlt der Wert.\n";
        HolenAufruf();
        return false;
      }
      ziel = argv[++i];
      return true;
    };
    if (a == "--quelle") {
      if (!wert(adresse, false)) return 2;
    } else if (a == "--modul") {
      if (!wert(modul, false)) return 2;
    } else if (a == "--titel") {
      if (!wert(o.Titel)) return 2;
    } else if (a == "--liste") {
      liste = true;
    } else if (a == "--maschinell") {
      // Fuer das Programm: alle Angaben eines Moduls in einer Zeile.
      maschinell = true;
    } else if (a == "--quellen") {
      quellenZeigen = true;
    } else if (a == "--aktualisieren") {
      neuLaden = true;
    } else if (a == "--ersetzen") {
      o.Ersetzen = true;
    } else if (a == "--mit-apokryphen") {
      o.MitApokryphen = true;
    } else if (a == "--fortschritt") {
      fortschritt = true;
    } else if (a == "--hilfe" || a == "-h" || a == "--help") {
      HolenAufruf(std::cout);
      return 0;
    } else if (a.size() > 1 && a[0] == '-' && a != "--") {
      std::cerr << "Fehler: Unbekannte Option " << a << "\n";
      HolenAufruf();
      return 2;
    } else {
      // After "--" the next argument is taken as the target even if it begins with a dash: "--
      // -neu" gives the folder "-neu". This holds for that one argument; later ones are again read
      // as options.
      if (a == "--" && i + 1 < argc) ++i;
      if (!o.Ziel.empty()) {
        std::cerr << "Fehler: Mehr als ein Zielordner angegeben (" << o.Ziel << ", " << argv[i] << ").\n";
        return 2;
      }
      o.Ziel = argv[i];
    }
  }
  // Adds up the three modes as 0 or 1. --liste together with --modul gives 2 and no mode gives 0;
  // both are refused.
  if (static_cast<int>(liste) + static_cast<int>(!modul.empty()) + static_cast<int>(quellenZeigen) != 1) {
    std::cerr << "Fehler: Genau eines angeben: --liste, --quellen oder --modul MODUL.\n";
    HolenAufruf();
    return 2;
  }
  if (!modul.empty() && o.Ziel.empty()) {
    std::cerr << "Fehler: Der Zielordner fehlt.\n";
    HolenAufruf();
    return 2;
  }
  if (modul.empty() && !o.Ziel.empty()) {
    std::cerr << "Fehler: Ein Zielordner gilt nur zusammen mit --modul.\n";
    return 2;
  }
  if (neuLaden && !adresse.empty()) {
    std::cerr << "Fehler: --aktualisieren gilt nur ohne --quelle.\n";
    return 2;
  }
  // Stays empty without --quelle, which further down is the sign to ask the Holer for the
  // configured sources.
  std::vector<Netzquelle> quellen;
  if (!adresse.empty()) {
    Netzquelle q;
    std::string fehler;
    if (!NetzquelleLesen(adresse, q, fehler)) {
      std::cerr << "Fehler: " << fehler << "\n";
      return 2;
    }
    quellen.push_back(q);
  }
  // Ein falsches Ziel soll nicht erst nach dem Laden auffallen.
  if (!modul.empty()) {
    if (ImportErgebnis e = ZielPruefen(o.Ziel, o.Ersetzen); !e) {
      std::cerr << "Fehler: " << e.Fehler << "\nEs wurde kein Bibelverzeichnis geschrieben.\n";
      return 1;
    }
  }

  // The empty initialization leaves sa_flags at 0, so SA_RESTART is not set and a blocking system
  // call can return early on a signal. From here on SIGINT and SIGTERM no longer end the process;
  // they only set gAbbruch.
  struct sigaction sa{};
  sa.sa_handler = AbbruchSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  // letzter lives inside the lambda and suppresses repeats; it starts at -1 so that 0 is printed
  // too. Both phases call this same object by reference: loading ends at 100 / 2 = 50 and
  // preparing starts at 50 + 0 / 2 = 50, which gives one line, not two. std::endl flushes, so a
  // reading program sees each step at once.
  auto melden = [fortschritt, letzter = -1](int prozent) mutable {
    if (!fortschritt || prozent == letzter) return;
    letzter = prozent;
    std::cout << "#fortschritt " << prozent << std::endl;
  };
  HolOptionen ho;
  const char* home = std::getenv("HOME");
  // getenv returns null for an unset variable, from which no std::string may be built. Unset and
  // empty HOME are then refused together.
  ho.Home = home ? home : "";
  if (ho.Home.empty()) {
    std::cerr << "Fehler: HOME ist nicht gesetzt; der SWORD-Ordner des Anwenders ist unbekannt.\n";
    return 2;
  }
  ho.Abbruch = &gAbbruch;
  // Eine andere Liste der oeffentlichen Quellen (ein Spiegel, ein eigenes Lager).
  if (const char* l = std::getenv("TESSARIL_QUELLENLISTE"); l && *l) ho.Quellenlisten = {l};
  // Laden bis 50 %, Vorbereiten bis 100 %.
  ho.Fortschritt = [&](int p) { melden(modul.empty() ? p : p / 2); };
  Holer holer(ho);

  if (quellen.empty()) {
    quellen = holer.Quellen();
    // Noch keine Quelle eingerichtet oder verlangt: die Liste der oeffentlichen Quellen laden.
    if (quellen.empty() || neuLaden) {
      if (ImportErgebnis e = holer.QuellenAktualisieren(); !e) {
        // Die eingerichteten Quellen gelten weiter.
        if (quellen.empty() || gAbbruch) {
          std::cerr << "Fehler: " << e.Fehler << "\n";
          return 2;
        }
        std::cerr << "Warnung: " << e.Fehler << "\n";
      }
      // Reads the list again, because the refresh may have changed it. After a tolerated failure
      // this gives the sources that are still configured.
      quellen = holer.Quellen();
    }
    if (quellen.empty()) {
      std::cerr << "Fehler: Es ist keine Quelle eingerichtet (--quelle ADRESSE).\n";
      return 2;
    }
  }
  if (quellenZeigen) {
    for (const Netzquelle& q : quellen) std::cout << Feld(q.Name) << "\t" << q.Adresse() << "\n";
    return 0;
  }

  if (liste) {
    // A module that several sources offer is shown once, with the details from the first source
    // that lists it. Names are compared exactly here, unlike with --modul.
    std::map<std::string, bool> gezeigt;
    int gelungen = 0, gescheitert = 0;
    for (const Netzquelle& q : quellen) {
      std::vector<NetzModul> module;
      // Auflisten runs only if Aktualisieren succeeded; otherwise e keeps the first failure and
      // its message.
      ImportErgebnis e = holer.Aktualisieren(q);
      if (e) e = holer.Auflisten(q, module);
      if (!e) {
        if (gAbbruch) {
          std::cerr << "Fehler: Das Laden wurde abgebrochen.\n";
          return 2;
        }
        // With several sources a failure is only a warning and the next one gets its turn. With a
        // single source it is already the final error, which is why the closing message below
        // needs more than one failure.
        std::cerr << (quellen.size() > 1 ? "Warnung: " : "Fehler: ") << e.Fehler << "\n";
        ++gescheitert;
        continue;
      }
      ++gelungen;
      for (const NetzModul& m : module) {
        if (!m.Bibel || gezeigt.count(m.Name)) continue;
        gezeigt[m.Name] = true;
        // A reader can tell these columns only by their position, so their order must stay. The
        // two flags are written as 1 or 0.
        if (maschinell)
          std::cout << "#modul\t" << Feld(m.Name) << "\t" << Feld(m.Sprache) << "\t" << Feld(m.Groesse) << "\t"
                    << Feld(m.Lizenz) << "\t" << Feld(m.Version) << "\t" << (m.Installiert ? 1 : 0) << "\t"
                    << (m.Gesperrt ? 1 : 0) << "\t" << Feld(m.Beschreibung) << "\n";
        else
          std::cout << Feld(m.Name) << "\t" << Feld(m.Sprache) << "\t" << Feld(m.Beschreibung)
                    << (m.Gesperrt ? " (gesperrt)" : "") << "\n";
      }
    }
    if (gelungen == 0 && gescheitert > 1) std::cerr << "Fehler: Keine der Quellen lieferte eine Modulliste.\n";
    return gelungen > 0 ? 0 : 2;
  }

  // --modul: aus der ersten Quelle, die es hat.
  std::string name;
  // Starts as a failure, so this message remains if the loop ends without finding the module.
  ImportErgebnis e = ImportErgebnis::Fehlschlag("Keine Quelle hat ein Modul „" + modul + "“.");
  // Becomes true once any source has delivered its list. This separates "module not found", status
  // 1, from "no source reachable", status 2.
  bool erreicht = false;
  for (const Netzquelle& q : quellen) {
    std::vector<NetzModul> module;
    ImportErgebnis a = holer.Aktualisieren(q);
    if (a) a = holer.Auflisten(q, module);
    if (!a) {
      if (quellen.size() == 1 || gAbbruch) {
        // Eine Meldung je Fehler: sie kommt unten als "Fehler:".
        e = a;
        break;
      }
      std::cerr << "Warnung: " << a.Fehler << "\n";
      continue;
    }
    erreicht = true;
    // Upper and lower case do not matter here: "kjv" finds "KJV".
    const bool hat = std::any_of(module.begin(), module.end(),
                                 [&](const NetzModul& m) { return Klein(m.Name) == Klein(modul); });
    if (!hat) continue;
    // The first source with the module decides. If installing fails, no further source is tried
    // and e carries the reason. On success the later steps use name, not the spelling typed by the
    // user.
    e = holer.Installieren(q, modul, name);
    break;
  }
  if (!e) {
    std::cerr << "Fehler: " << e.Fehler << "\nEs wurde kein Bibelverzeichnis geschrieben.\n";
    // 2: Quelle, Abbruch oder Schreiben; 1: das Modul selbst taugt nicht.
    return (!erreicht || gAbbruch || e.Schreibfehler || e.Quellfehler) ? 2 : 1;
  }
  std::cout << "Modul " << name << " installiert in " << holer.SwordOrdner() << "\n";

  // The preparation reads from the folder into which the Holer has just installed, under the name
  // returned by Installieren.
  o.Quelle = name;
  o.SwordPfad = holer.SwordOrdner();
  o.Fortschritt = [&](int p) { melden(50 + p / 2); };
  std::vector<std::string> bericht;
  // On failure the report goes to std::cerr ahead of the error, otherwise to std::cout. The status
  // is 2 for a write error and 1 for other failures.
  e = BibeltextVorbereiten(o, bericht);
  if (!e) {
    for (const std::string& z : bericht) std::cerr << z << "\n";
    std::cerr << "Fehler: " << e.Fehler << "\nEs wurde kein Bibelverzeichnis geschrieben.\n";
    return e.Schreibfehler ? 2 : 1;
  }
  for (const std::string& z : bericht) std::cout << z << "\n";
  std::cout << "Bibelverzeichnis geschrieben: " << o.Ziel << "\n";
  return 0;
}

/*
 * Drives the external importer program for Bible texts and prepares what the dialog shows or
 * passes to it. One part finds installed SWORD Bibles by reading module configuration files, first
 * folder first. Vorbereitungslauf lets the importer write into a temporary folder beside the
 * target, reads its progress and report lines, and on success moves the finished folder into place
 * by renaming. Holabfrage runs the same program with "--holen" and hands over its output once the
 * process has ended. In both classes the flag Aktiv decides whether a run still counts: it is
 * cleared before the process is detached and before Fertig is called, so a run reports its end at
 * most once.
 */
#include "import/Vorbereitungslauf.h"

#include <QProcess>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "text/Dateien.h"
#include "text/Kodierung.h"

namespace fs = std::filesystem;

namespace {

std::string Klein(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // the bytes of UTF-8 umlauts would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Getrimmt(const std::string& s) {
  // The carriage return is in the set so that lines with Windows endings come out clean. Line
  // feeds are not, so text of several lines keeps its breaks.
  const auto a = s.find_first_not_of(" \t\r");
  // Without this exit a blank string would reach substr with npos as its start, which throws.
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::string Anfuehrung(const std::string& s) { return "„" + s + "“"; }

// Moduldateien aelterer Module sind Latin-1; fuer die Anzeige wird alles UTF-8.
std::string AlsUtf8(const std::string& s) {
  // The decoding is done for its error flag alone. Valid UTF-8 is returned byte for byte, and
  // input with an invalid sequence is converted by AnsiNachUtf8 instead.
  QStringDecoder pruefer(QStringDecoder::Utf8);
  const QString text = pruefer.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
  return pruefer.hasError() ? AnsiNachUtf8(s) : s;
}

using Abschnitte = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

// Abschnitte "[Name]" mit Eintraegen "Schluessel=Wert"; ein Wert mit "\" am Zeilenende geht
// auf der naechsten Zeile weiter. Mehrfache Schluessel: der erste gilt.
Abschnitte KonfigLesen(const std::string& pfad) {
  Abschnitte a;
  std::vector<std::string> zeilen;
  // A file that cannot be read gives an empty list, the same as a file without sections.
  if (!ZeilenLesen(pfad, zeilen)) return a;
  std::string schluessel;
  bool weiter = false;
  for (const std::string& roh : zeilen) {
    // A continuation is handled before the checks for comments and sections, so a continued line
    // starting with "#" or "[" is still part of the value. Example: "Description=Alt\" followed by
    // "Neu" becomes "Alt Neu".
    if (weiter && !a.empty()) {
      std::string& wert = a.back().second[schluessel];
      weiter = !roh.empty() && roh.back() == '\\';
      wert += " " + Getrimmt(weiter ? roh.substr(0, roh.size() - 1) : roh);
      continue;
    }
    weiter = false;
    const std::string z = Getrimmt(roh);
    // Skipping empty lines here is also what makes front() and back() below valid.
    if (z.empty() || z[0] == '#') continue;
    if (z.front() == '[' && z.back() == ']') {
      a.push_back({z.substr(1, z.size() - 2), {}});
      continue;
    }
    const auto gleich = z.find('=');
    // Entries before the first section header have no section to go into and are dropped.
    if (a.empty() || gleich == std::string::npos) continue;
    schluessel = Getrimmt(z.substr(0, gleich));
    std::string wert = Getrimmt(z.substr(gleich + 1));
    weiter = !wert.empty() && wert.back() == '\\';
    if (weiter) wert.pop_back();
    // emplace leaves an existing key alone, which is how the first of several equal keys wins.
    a.back().second.emplace(schluessel, Getrimmt(wert));
  }
  return a;
}

// A missing key and an empty value look the same to the caller: both give an empty string.
std::string Eintrag(const std::map<std::string, std::string>& m, const char* schluessel) {
  const auto it = m.find(schluessel);
  return it == m.end() ? std::string() : it->second;
}

// Bibeltexte haben einen der Texttreiber und keine abweichende Kategorie.
bool IstBibel(const std::map<std::string, std::string>& m) {
  // The driver names are in lower case because the module's value is lowered before the lookup:
  // "zText" matches "ztext". The category below is compared exactly.
  static const std::set<std::string> kTreiber = {"rawtext", "rawtext4", "ztext", "ztext4"};
  if (!kTreiber.count(Klein(Eintrag(m, "ModDrv")))) return false;
  const std::string kategorie = Eintrag(m, "Category");
  return kategorie.empty() || kategorie == "Biblical Texts";
}

std::string LetzterFehler(const std::string& fehlerausgabe) {
  // Searching from the end finds the last message when there are several. The 8 is the length of
  // "Fehler: "; everything after it counts, including further lines.
  const std::size_t p = fehlerausgabe.rfind("Fehler: ");
  if (p == std::string::npos) return {};
  return Getrimmt(fehlerausgabe.substr(p + 8));
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again and the loop ends. An empty search text would match at every
// position.
void AllesErsetzen(std::string& text, const std::string& alt, const std::string& neu) {
  if (alt.empty()) return;
  for (std::size_t p = 0; (p = text.find(alt, p)) != std::string::npos; p += neu.size())
    text.replace(p, alt.size(), neu);
}

// Loest einen laufenden Importer von seinen Signalen und beendet ihn: erst bitten (beim Holen
// raeumt er seinen Zwischenordner in ~/.sword selbst auf), nach drei Sekunden hart.
void ProzessBeenden(QProcess*& prozess) {
  if (!prozess) return;
  // The signals are cut first because waitForFinished below would otherwise emit finished and run
  // the handler for a run that is being given up. The waits block the caller, up to 3 and then 10
  // seconds.
  QObject::disconnect(prozess, nullptr, nullptr, nullptr);
  if (prozess->state() != QProcess::NotRunning) {
    prozess->terminate();
    if (!prozess->waitForFinished(3000)) {
      prozess->kill();
      prozess->waitForFinished(10000);
    }
  }
  // deleteLater instead of delete, because this is also called from the handler of the process's
  // own finished signal. The caller's pointer is cleared, so a second call does nothing.
  prozess->deleteLater();
  prozess = nullptr;
}

}  // namespace

// The order of the result is a ranking: the given path, then ".sword" in the home folder, then the
// system folder. SwordBibelnAuflisten keeps the first module of a name, so earlier folders win.
std::vector<std::string> SwordOrdner(const std::string& home, const std::string& swordPfad,
                                     const std::string& systemKonfig) {
  std::vector<std::string> kandidaten;
  if (!swordPfad.empty()) kandidaten.push_back(swordPfad);
  if (!home.empty()) kandidaten.push_back(PfadVerbinden(home, ".sword"));
  // This default holds unless an "Install" section of the system configuration names a non-empty
  // DataPath. With several such sections the last one counts.
  std::string system = "/usr/share/sword";
  for (const auto& [name, eintraege] : KonfigLesen(systemKonfig))
    if (name == "Install" && !Eintrag(eintraege, "DataPath").empty())
      system = Eintrag(eintraege, "DataPath");
  kandidaten.push_back(system);

  std::vector<std::string> ordner;
  std::set<std::string> gesehen;
  for (std::string k : kandidaten) {
    while (k.size() > 1 && k.back() == '/') k.pop_back();
    std::error_code f;
    // The resolved path serves for comparison only: a folder reached twice, for instance through a
    // symbolic link, is listed once, under the spelling that came first.
    const std::string schluessel = fs::weakly_canonical(k, f).string();
    if (!OrdnerExistiert(PfadVerbinden(k, "mods.d")) || !gesehen.insert(schluessel).second) continue;
    ordner.push_back(k);
  }
  return ordner;
}

std::vector<SwordModul> SwordBibelnAuflisten(const std::vector<std::string>& ordner) {
  std::vector<SwordModul> module;
  std::set<std::string> namen;
  for (const std::string& o : ordner) {
    std::vector<fs::path> dateien;
    // With the error code the iterator of a missing or unreadable folder is simply empty instead
    // of throwing.
    std::error_code f;
    for (const auto& e : fs::directory_iterator(PfadVerbinden(o, "mods.d"), f))
      if (Klein(e.path().extension().string()) == ".conf") dateien.push_back(e.path());
    // The order in which a directory is listed is not defined. Sorting fixes which file wins when
    // two in the same folder describe a module of the same name.
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& d : dateien) {
      for (const auto& [name, eintraege] : KonfigLesen(d.string())) {
        // The name is recorded last, after the Bible check, so that a module of another kind does
        // not block a Bible of the same name in a later file. Names differing only in ASCII case
        // count as equal.
        if (name.empty() || !IstBibel(eintraege) || !namen.insert(Klein(name)).second) continue;
        module.push_back({name, Eintrag(eintraege, "Lang"), AlsUtf8(Eintrag(eintraege, "Description")), o});
      }
    }
  }
  std::sort(module.begin(), module.end(),
            [](const SwordModul& a, const SwordModul& b) { return Klein(a.Name) < Klein(b.Name); });
  return module;
}

std::string SpracheAnzeigen(const std::string& code) {
  static const std::map<std::string, std::string> kSprachen = {
      {"de", "Deutsch"},      {"en", "Englisch"},     {"grc", "Altgriechisch"},
      {"he", "Hebräisch"},    {"hbo", "Althebräisch"}, {"la", "Latein"},
      {"fr", "Französisch"},  {"es", "Spanisch"},     {"it", "Italienisch"},
      {"nl", "Niederländisch"}, {"pt", "Portugiesisch"}, {"ru", "Russisch"},
      {"pl", "Polnisch"},     {"cs", "Tschechisch"},  {"sv", "Schwedisch"},
      {"da", "Dänisch"},      {"no", "Norwegisch"},   {"fi", "Finnisch"},
      {"hu", "Ungarisch"},    {"el", "Griechisch"},   {"zh", "Chinesisch"},
  };
  // Only the part before the first "-" or "_" is looked up, but the full code is shown: "de-AT"
  // gives "Deutsch (de-AT)". An unknown code is returned as it is.
  std::string basis = Klein(code.substr(0, code.find_first_of("-_")));
  const auto it = kSprachen.find(basis);
  if (it == kSprachen.end()) return code;
  return it->second + " (" + code + ")";
}

// Turns a module name or title into a single folder name. Example: "../Text" first becomes
// ".._Text" and then, without its leading dots, "_Text". The result is not empty: a name made only
// of dots becomes "Bibeltext".
std::string ZielordnerName(const std::string& name) {
  std::string n;
  // The unsigned type matters: bytes of UTF-8 letters are above 0x7f and must not be taken for
  // control characters.
  for (unsigned char c : name) n += (c < 0x20 || c == 0x7f || c == '/' || c == '\\') ? '_' : static_cast<char>(c);
  n = Getrimmt(n);
  const auto ersterNichtPunkt = n.find_first_not_of('.');
  n = ersterNichtPunkt == std::string::npos ? std::string() : n.substr(ersterNichtPunkt);
  return n.empty() ? "Bibeltext" : n;
}

// Example: a Zefania source "a.xml" with title "T" and target "/b" gives --zefania a.xml --titel T
// -- /b. The "--" before the target marks the end of the options by convention, so a target
// starting with "-" is not taken for one.
std::vector<std::string> VorbereitenArgumente(const VorbereitenOptionen& o, const std::string& ziel) {
  std::vector<std::string> a;
  switch (o.Art) {
    case QuellArt::Sword:
      if (!o.NetzQuelle.empty()) {
        // "--holen" has to be the first argument; Vorbereitungslauf::Starten looks at that
        // position to decide where "--fortschritt" goes.
        a = {"--holen", "--quelle", o.NetzQuelle, "--modul", o.Quelle};
        break;
      }
      a = {"--sword", o.Quelle};
      if (!o.SwordPfad.empty()) a.insert(a.end(), {"--sword-pfad", o.SwordPfad});
      break;
    case QuellArt::Zefania: a = {"--zefania", o.Quelle}; break;
    case QuellArt::Text: a = {"--text", o.Quelle}; break;
    case QuellArt::Keine: break;
  }
  if (!o.Titel.empty()) a.insert(a.end(), {"--titel", o.Titel});
  // Beim Holen sagt das Modul seine Sprache selbst.
  if (!o.Sprache.empty() && o.NetzQuelle.empty()) a.insert(a.end(), {"--sprache", o.Sprache});
  if (o.MitApokryphen) a.push_back("--mit-apokryphen");
  if (o.Ersetzen) a.push_back("--ersetzen");
  a.insert(a.end(), {"--", ziel});
  return a;
}

// A missing path and an empty folder both count as free. A folder with content is recognised as a
// Bible text by its file "Originaltext.txt".
ZielZustand ZielZustandPruefen(const std::string& ziel) {
  std::error_code f;
  if (!fs::exists(ziel, f)) return ZielZustand::Frei;
  if (!fs::is_directory(ziel, f)) return ZielZustand::Datei;
  if (fs::is_empty(ziel, f)) return ZielZustand::Frei;
  return DateiExistiert(PfadVerbinden(ziel, "Originaltext.txt")) ? ZielZustand::Bibeltext
                                                                 : ZielZustand::Belegt;
}

// --- Der Lauf --------------------------------------------------------------------------------

struct Vorbereitungslauf::Daten {
  std::string Programm;
  QProcess* Prozess = nullptr;
  // Becomes true only once the process has started. The signal handlers return at once while it is
  // false.
  bool Aktiv = false;
  bool Ersetzen = false;
  fs::path Ziel;
  // Lies in the same parent folder as the target, so that the final move is normally a rename
  // within one file system, without copying.
  fs::path Zwischen;                // eigener Ordner neben dem Ziel
  std::vector<fs::path> Angelegt;   // Elternordner, die der Lauf angelegt hat (tiefster zuerst)
  std::string Ausgabe;              // unvollstaendige Zeile der Standardausgabe
  // Kept whole until the end, because LetzterFehler searches it for the last message.
  std::string Fehlerausgabe;
  std::vector<std::string> Bericht;

  // The importer writes to a folder with the final name inside the temporary one, for instance
  // /b/.Luther.vorbereiten-XXXXXX/Luther for the target /b/Luther, with the X replaced by mkdtemp.
  fs::path Neu() const { return Zwischen / Ziel.filename(); }

  // Texte des Importers nennen den Zwischenordner; der Anwender kennt nur sein Ziel.
  std::string Angepasst(std::string text) const {
    AllesErsetzen(text, Neu().string(), Ziel.string());
    return text;
  }

  void ProzessLoesen() {
    ProzessBeenden(Prozess);
  }

  // Must run after the process has been ended, or the importer could go on writing into the folder
  // being removed. On success this also deletes the replaced Bible text, which Einsetzen has
  // parked in the temporary folder; created parent folders then stay.
  void Aufraeumen(bool erfolg) {
    std::error_code f;
    if (!Zwischen.empty()) fs::remove_all(Zwischen, f);
    Zwischen.clear();
    if (!erfolg)
      for (const fs::path& p : Angelegt) fs::remove(p, f);  // nur, wenn leer
    Angelegt.clear();
  }

  // Das fertige Verzeichnis an den Zielort; ein altes Bibelverzeichnis wird ersetzt.
  std::string Einsetzen() {
    std::error_code f;
    if (!fs::is_directory(Neu(), f)) return "Der Importer hat kein Bibelverzeichnis geschrieben.";
    const fs::path alt = Zwischen / ".alt";
    if (fs::exists(Ziel, f)) {
      // The state is checked again because the target may have changed since Starten looked at it.
      // An empty folder is removed, a Bible text is moved aside if replacing was agreed, and
      // anything else stays untouched.
      const ZielZustand z = ZielZustandPruefen(Ziel.string());
      if (z == ZielZustand::Frei) {
        fs::remove(Ziel, f);
      } else if (z == ZielZustand::Bibeltext && Ersetzen) {
        fs::rename(Ziel, alt, f);
      } else {
        return "Der Zielordner " + Anfuehrung(Ziel.string()) +
               " ist während des Vorbereitens belegt worden; er bleibt unverändert.";
      }
      if (f)
        return "Der Zielordner " + Anfuehrung(Ziel.string()) + " kann nicht ersetzt werden: " + SystemFehlertext(f.value()) + ".";
    }
    fs::rename(Neu(), Ziel, f);
    if (f) {
      const std::string meldung = SystemFehlertext(f.value()) + ".";
      std::error_code g;
      // If the new folder cannot be moved into place, the old Bible text set aside above is moved
      // back to its old location.
      if (fs::exists(alt, g)) fs::rename(alt, Ziel, g);
      return "Der Zielordner " + Anfuehrung(Ziel.string()) + " kann nicht angelegt werden: " + meldung;
    }
    return {};
  }

  // Output arrives in arbitrary pieces, so only lines ended by a line feed are processed and the
  // rest waits in Ausgabe. Example: "ab\ncd" handles "ab" and keeps "cd" for the next call; alles,
  // set at the end of the process, also flushes that rest.
  void ZeilenLesen(bool alles) {
    Ausgabe += Prozess->readAllStandardOutput().toStdString();
    Fehlerausgabe += Prozess->readAllStandardError().toStdString();
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = Ausgabe.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
      Zeile(Ausgabe.substr(anfang, ende - anfang));
    Ausgabe.erase(0, anfang);
    if (alles && !Ausgabe.empty()) Zeile(std::exchange(Ausgabe, {}));
  }

  // Points to the callback member of the owning Vorbereitungslauf, so a function assigned there
  // after construction is used too.
  std::function<void(int)>* Fortschritt = nullptr;

  // A line such as "#fortschritt 42" passes 42 to the callback and does not enter the report.
  // Other lines are collected for the report.
  void Zeile(const std::string& z) {
    static const std::string kMarke = "#fortschritt ";
    if (z.rfind(kMarke, 0) == 0) {
      if (Fortschritt && *Fortschritt) (*Fortschritt)(std::atoi(z.c_str() + kMarke.size()));
      return;
    }
    Bericht.push_back(Angepasst(z));
  }
};

Vorbereitungslauf::Vorbereitungslauf(std::string programm) : d_(std::make_unique<Daten>()) {
  d_->Programm = std::move(programm);
  d_->Fortschritt = &Fortschritt;
}

Vorbereitungslauf::~Vorbereitungslauf() {
  // An inactive run needs no cleanup here, because finishing, aborting and a failed start each
  // clean up themselves. Fertig is not called from the destructor.
  if (!d_->Aktiv) return;
  d_->Aktiv = false;
  d_->ProzessLoesen();
  d_->Aufraeumen(false);
}

bool Vorbereitungslauf::Laeuft() const { return d_->Aktiv; }

// When this returns false, the reason is in fehler and Fertig is not called. After true, the
// outcome arrives through Fertig.
bool Vorbereitungslauf::Starten(const VorbereitenOptionen& o, std::string& fehler) {
  if (d_->Aktiv) {
    fehler = "Es wird schon ein Bibeltext vorbereitet.";
    return false;
  }
  if (o.Ziel.empty()) {
    fehler = "Es ist kein Zielordner angegeben.";
    return false;
  }
  std::error_code f;
  fs::path ziel = fs::absolute(fs::path(o.Ziel), f).lexically_normal();
  // A trailing slash leaves the file name empty: "/b/Luther/" is turned into "/b/Luther". Without
  // this, Neu() would have no folder name to append.
  if (ziel.filename().empty()) ziel = ziel.parent_path();
  switch (ZielZustandPruefen(ziel.string())) {
    case ZielZustand::Frei: break;
    case ZielZustand::Datei:
      fehler = "Das Ziel " + Anfuehrung(ziel.string()) + " ist eine Datei, kein Ordner.";
      return false;
    case ZielZustand::Belegt:
      fehler = "Der Zielordner " + Anfuehrung(ziel.string()) +
               " ist nicht leer und enthält keinen Bibeltext. Bitte einen neuen oder leeren "
               "Ordner wählen.";
      return false;
    case ZielZustand::Bibeltext:
      if (o.Ersetzen) break;
      fehler = "Der Zielordner " + Anfuehrung(ziel.string()) + " enthält schon einen Bibeltext.";
      return false;
  }

  const fs::path eltern = ziel.parent_path();
  std::vector<fs::path> angelegt;
  // Collects the missing parent folders, deepest first, before they are created, so a failed run
  // can remove exactly those. Example: for /a/b/c/d with only /a present, the list is /a/b/c,
  // /a/b.
  for (fs::path p = eltern; !p.empty() && !fs::exists(p, f); p = p.parent_path()) {
    angelegt.push_back(p);
    // The root is its own parent, so the walk would not end there by itself.
    if (p == p.parent_path()) break;
  }
  fs::create_directories(eltern, f);
  if (f || !fs::is_directory(eltern, f)) {
    fehler = "Der Ordner " + Anfuehrung(eltern.string()) + " kann nicht angelegt werden" +
             (f ? ": " + SystemFehlertext(f.value()) + "." : std::string("."));
    for (const fs::path& p : angelegt) fs::remove(p, f);
    return false;
  }
  // mkdtemp requires the six X at the end and overwrites them in this string, which afterwards
  // holds the real folder name. Creating the folder also tests that the parent is writable before
  // the importer starts.
  std::string vorlage = (eltern / ("." + ziel.filename().string() + ".vorbereiten-XXXXXX")).string();
  if (!::mkdtemp(vorlage.data())) {
    fehler = "In den Ordner " + Anfuehrung(eltern.string()) +
             " kann nicht geschrieben werden: " + SystemFehlertext(errno) + ".";
    for (const fs::path& p : angelegt) fs::remove(p, f);
    return false;
  }

  Daten& d = *d_;
  d.Ziel = ziel;
  d.Zwischen = vorlage;
  d.Angelegt = std::move(angelegt);
  // The wish to replace is kept here for Einsetzen; the importer itself is not told about it.
  d.Ersetzen = o.Ersetzen;
  d.Ausgabe.clear();
  d.Fehlerausgabe.clear();
  d.Bericht.clear();

  VorbereitenOptionen ohneErsetzen = o;
  ohneErsetzen.Ersetzen = false;  // der Zwischenordner ist neu
  QStringList argumente;
  for (const std::string& a : VorbereitenArgumente(ohneErsetzen, d.Neu().string()))
    argumente << QString::fromStdString(a);
  // "--holen" bleibt vorn: es waehlt den Befehl.
  argumente.insert(argumente.value(0) == QStringLiteral("--holen") ? 1 : 0, QStringLiteral("--fortschritt"));

  // The process has no parent object. ProzessBeenden releases it on each way a run can end.
  d.Prozess = new QProcess;
  d.Prozess->setProgram(QString::fromStdString(d.Programm));
  d.Prozess->setArguments(argumente);
  QObject::connect(d.Prozess, &QProcess::readyReadStandardOutput, d.Prozess, [this] {
    if (d_->Aktiv) d_->ZeilenLesen(false);
  });
  QObject::connect(d.Prozess, &QProcess::finished, d.Prozess, [this](int code, QProcess::ExitStatus status) {
    if (!d_->Aktiv) return;
    Daten& d = *d_;
    // Cleared before anything else, so that callbacks triggered from here already find the run
    // finished.
    d.Aktiv = false;
    // Reads what is left, including a last line without a line feed, before the report is copied.
    d.ZeilenLesen(true);
    Ergebnis e;
    e.Bericht = d.Bericht;
    if (status == QProcess::NormalExit && code == 0) {
      // A clean exit is not yet success: moving the folder into place can still fail, and its
      // message then becomes the result.
      e.Fehler = d.Einsetzen();
    } else {
      // The importer's last "Fehler: " message is preferred. Without one, a normal exit is
      // reported with its status and the error output, and a crash with a fixed text.
      e.Fehler = d.Angepasst(LetzterFehler(d.Fehlerausgabe));
      if (e.Fehler.empty())
        e.Fehler = status == QProcess::NormalExit
                       ? "Das Vorbereiten ist mit Exit-Status " + std::to_string(code) + " gescheitert. " +
                             d.Angepasst(Getrimmt(d.Fehlerausgabe))
                       : "Das Programm zum Vorbereiten ist unerwartet beendet worden.";
    }
    e.Ok = e.Fehler.empty();
    // The order matters: Einsetzen has already taken the new folder out, so the temporary one can
    // go, and Fertig comes last so that it may start the next run on a clean state.
    d.ProzessLoesen();
    d.Aufraeumen(e.Ok);
    if (Fertig) Fertig(e);
  });

  d.Prozess->start();
  if (!d.Prozess->waitForStarted(10000)) {
    // The error text has to be fetched before ProzessLoesen, which sets the pointer to null.
    fehler = "Das Programm " + Anfuehrung(d.Programm) + " kann nicht gestartet werden: " +
             d.Prozess->errorString().toStdString();
    d.ProzessLoesen();
    d.Aufraeumen(false);
    return false;
  }
  d.Aktiv = true;
  return true;
}

// Fertig is called directly from here, before the method returns, with Abgebrochen set. The report
// collected so far is not passed along.
void Vorbereitungslauf::Abbrechen() {
  if (!d_->Aktiv) return;
  d_->Aktiv = false;
  d_->ProzessLoesen();
  d_->Aufraeumen(false);
  Ergebnis e;
  e.Abgebrochen = true;
  if (Fertig) Fertig(e);
}

// --- Aus dem Netz ------------------------------------------------------------------------------

std::vector<NetzBibel> NetzBibelnLesen(const std::vector<std::string>& zeilen) {
  std::vector<NetzBibel> bibeln;
  for (const std::string& z : zeilen) {
    if (z.rfind("#modul\t", 0) != 0) continue;
    std::vector<std::string> f;
    // The 7 is the length of "#modul" plus the tab. At most seven fields are split off and the
    // remainder becomes the eighth, so that last field may itself contain tabs.
    std::size_t a = 7;
    for (std::size_t e; (e = z.find('\t', a)) != std::string::npos && f.size() < 7; a = e + 1) f.push_back(z.substr(a, e - a));
    f.push_back(z.substr(a));
    // Lines with too few fields or without a name are skipped and do not spoil the rest of the
    // list.
    if (f.size() != 8 || f[0].empty()) continue;
    // The order changes here: the last field goes before the two flags, which are true only for
    // exactly "1".
    bibeln.push_back({f[0], f[1], f[2], f[3], f[4], f[7], f[5] == "1", f[6] == "1"});
  }
  return bibeln;
}

std::vector<std::pair<std::string, std::vector<NetzBibel>>> NetzBibelnGruppieren(std::vector<NetzBibel> bibeln) {
  std::map<std::string, std::vector<NetzBibel>> gruppen;
  // The key is the display name including the code, so "de" and "de-AT" form separate groups.
  // Bibles without a language are gathered under "?".
  for (NetzBibel& b : bibeln) gruppen[SpracheAnzeigen(b.Sprache.empty() ? "?" : b.Sprache)].push_back(std::move(b));
  std::vector<std::pair<std::string, std::vector<NetzBibel>>> r;
  for (auto& [sprache, liste] : gruppen) {
    std::sort(liste.begin(), liste.end(), [](const NetzBibel& a, const NetzBibel& b) { return Klein(a.Name) < Klein(b.Name); });
    r.emplace_back(sprache, std::move(liste));
  }
  // Deutsch zuerst, sonst nach Anzeigenamen.
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
    // Comparing the beginning catches all groups whose display name starts with "Deutsch",
    // whatever code follows in brackets.
    const bool da = a.first.rfind("Deutsch", 0) == 0, db = b.first.rfind("Deutsch", 0) == 0;
    if (da != db) return da;
    return Klein(a.first) < Klein(b.first);
  });
  return r;
}

std::string GroesseAnzeigen(const std::string& bytes) {
  char* ende = nullptr;
  const unsigned long long n = bytes.empty() ? 0 : std::strtoull(bytes.c_str(), &ende, 10);
  // Text left over after the number makes the size unknown, as does an empty string.
  if (bytes.empty() || (ende && *ende)) return "unbekannt";
  // Kilobytes are rounded up, so a single byte shows as "1 KB" and not as 0.
  if (n < 1024 * 1024) return std::to_string((n + 1023) / 1024) + " KB";
  // Calculates in tenths of a megabyte and adds half a unit to round. Example: 1572864 bytes give
  // 15, shown as "1,5 MB".
  const unsigned long long zehntel = (n * 10 + 512 * 1024) / (1024 * 1024);
  return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10) + " MB";
}

struct Holabfrage::Daten {
  std::string Programm;
  QProcess* Prozess = nullptr;
  bool Aktiv = false;
  void Loesen() {
    ProzessBeenden(Prozess);
  }
};

Holabfrage::Holabfrage(std::string programm) : d_(std::make_unique<Daten>()) { d_->Programm = std::move(programm); }

Holabfrage::~Holabfrage() {
  // Loesen does nothing without a process, so no check is needed here. Fertig is not called.
  d_->Aktiv = false;
  d_->Loesen();
}

bool Holabfrage::Laeuft() const { return d_->Aktiv; }

bool Holabfrage::Starten(const std::vector<std::string>& argumente, std::string& fehler) {
  if (d_->Aktiv) {
    fehler = "Es wird schon aus dem Netz geladen.";
    return false;
  }
  QStringList a{QStringLiteral("--holen")};
  for (const std::string& x : argumente) a << QString::fromStdString(x);
  d_->Prozess = new QProcess;
  d_->Prozess->setProgram(QString::fromStdString(d_->Programm));
  d_->Prozess->setArguments(a);
  // Der Importer fragt nie nach; eine Eingabe bekommt er nicht.
  d_->Prozess->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(d_->Prozess, &QProcess::finished, d_->Prozess, [this](int code, QProcess::ExitStatus status) {
    if (!d_->Aktiv) return;
    d_->Aktiv = false;
    Ergebnis e;
    // Nothing is read while the process runs; QProcess buffers the output until this point. Lines
    // are passed on when they end with a line feed.
    const std::string aus = d_->Prozess->readAllStandardOutput().toStdString();
    const std::string fehl = d_->Prozess->readAllStandardError().toStdString();
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = aus.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
      e.Zeilen.push_back(aus.substr(anfang, ende - anfang));
    e.Ok = status == QProcess::NormalExit && code == 0;
    // Warnings are collected on success as well, one per line, without the prefix of nine
    // characters.
    for (const std::string& z : ZeilenTeilen(fehl))
      if (z.rfind("Warnung: ", 0) == 0) e.Warnung += (e.Warnung.empty() ? "" : "\n") + z.substr(9);
    if (!e.Ok) {
      e.Fehler = LetzterFehler(fehl);
      if (e.Fehler.empty()) e.Fehler = "Das Laden aus dem Netz ist gescheitert. " + Getrimmt(fehl);
    }
    // Must come before Fertig: if Fertig started the next query first, Loesen would end that new
    // process, since it works on the shared pointer.
    d_->Loesen();
    if (Fertig) Fertig(e);
  });
  d_->Prozess->start();
  if (!d_->Prozess->waitForStarted(10000)) {
    fehler = "Das Programm " + Anfuehrung(d_->Programm) + " kann nicht gestartet werden: " +
             d_->Prozess->errorString().toStdString();
    d_->Loesen();
    return false;
  }
  // Set only after the start has succeeded, so a failed start is reported through fehler alone and
  // not a second time through Fertig.
  d_->Aktiv = true;
  return true;
}

// Without a running query this does nothing and does not call Fertig. Otherwise Fertig runs before
// the method returns.
void Holabfrage::Abbrechen() {
  if (!d_->Aktiv) return;
  d_->Aktiv = false;
  d_->Loesen();
  Ergebnis e;
  e.Abgebrochen = true;
  if (Fertig) Fertig(e);
}

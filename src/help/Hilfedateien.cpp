/*
 * Maps a help topic to its three files, decides what the help window loads on activation, and
 * converts between the memo's single string and the lines of a file. The functions keep no state:
 * the window passes in the topic, the origin of its text and the snapshot flag, and acts on the
 * answer. Reading and writing go through ZeilenZuMemo and MemoZuZeilen, and failures come back as
 * results for the caller to report.
 */
#include "help/Hilfedateien.h"

#include <filesystem>

// Topic "Suche" gives Suche.txt, Suche_Ben.txt and Suche_Ori.txt in the help folder. The values
// must follow the member order of HilfePfade.
HilfePfade HilfePfadeZu(const std::string& hilfeverzeichnis, const std::string& thema) {
  const std::string t = PfadVerbinden(hilfeverzeichnis, thema);
  return {t + ".txt", t + "_Ben.txt", t + "_Ori.txt"};
}

namespace {

std::filesystem::path Vergleichspfad(const std::string& pfad) {
  std::error_code f;
  // Unlike canonical, weakly_canonical accepts a file that does not exist yet, such as an unsaved
  // user version. If it fails, the path is tidied by its text alone, without following links.
  std::filesystem::path p = std::filesystem::weakly_canonical(pfad, f);
  return f ? std::filesystem::path(pfad).lexically_normal() : p;
}

}  // namespace

bool GehoertZumThema(const std::string& herkunft, const HilfePfade& p) {
  // A text that came from no file belongs to no topic.
  if (herkunft.empty()) return false;
  const std::filesystem::path h = Vergleichspfad(herkunft);
  for (const std::string* d : {&p.Text, &p.Anwender, &p.Original})
    if (h == Vergleichspfad(*d)) return true;
  return false;
}

std::string ThemaSpeichernAbgelehnt(const std::string& befehl, const std::string& herkunft,
                                    const std::string& ziel) {
  const std::string gezeigt =
      herkunft.empty() ? "einen Text, der aus keiner Datei gelesen wurde," : "die Datei\r" + herkunft + "\r";
  return "\"" + befehl + "\": nichts gespeichert.\rDas Textfeld zeigt " + gezeigt + "nicht den Hilfetext\r" +
         ziel + "\rEine geöffnete Datei speichert \"Diese Datei speichern\".";
}

HilfeLadung AktivierungEntscheiden(bool tempGesichert, const std::string& thema,
                                   const std::string& letztesThema) {
  // Must come before the tests for the two special topics: on return to an unsaved new text the
  // topic is "&1" both times, and the snapshot has to win over Nichts. "&1" without a snapshot
  // loads nothing.
  if (tempGesichert && thema == letztesThema) return HilfeLadung::Schnappschuss;
  if (thema == kThemaNeu) return HilfeLadung::NeuerText;
  if (thema == kThemaNeuErledigt) return HilfeLadung::Nichts;
  return HilfeLadung::Thema;
}

// The separator stands between lines, not after the last: {"a", "", "b"} becomes "a\n\nb". {""}
// and {} both give an empty text, so that difference is lost on the way back.
std::string ZeilenZuMemo(const std::vector<std::string>& zeilen) {
  std::string text;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) text += '\n';
    text += zeilen[i];
  }
  return text;
}

std::vector<std::string> MemoZuZeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  if (text.empty()) return zeilen;
  size_t anfang = 0;
  for (;;) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) {
      // After a final "\n", anfang equals the text length and an empty last line is added: "a\n"
      // gives {"a", ""}, which ZeilenZuMemo joins to "a\n" again.
      zeilen.emplace_back(text, anfang);
      break;
    }
    zeilen.emplace_back(text, anfang, ende - anfang);
    anfang = ende + 1;
  }
  return zeilen;
}

DateiErgebnis HilfetextLesen(const std::string& pfad, std::string& text) {
  std::vector<std::string> zeilen;
  DateiErgebnis e = ZeilenLesen(pfad, zeilen);
  if (e) text = ZeilenZuMemo(zeilen);
  return e;
}

DateiErgebnis HilfetextSchreiben(const std::string& pfad, const std::string& text) {
  return ZeilenSchreiben(pfad, MemoZuZeilen(text));
}

std::vector<DateiErgebnis> HilfesatzSchreiben(const std::string& basis, const std::string& text) {
  std::vector<DateiErgebnis> fehler;
  for (const char* endung : {".txt", "_Ben.txt", "_Ori.txt"}) {
    DateiErgebnis e = HilfetextSchreiben(basis + endung, text);
    // One failure does not stop the others; an empty result means that all three files were
    // written.
    if (!e) fehler.push_back(e);
  }
  return fehler;
}

// Neighbouring literals are joined, so a line of the message ends where "\r" stands, not where the
// source line ends. The quoted names are button captions of TProjHilfe and have to change with
// them.
const char* const kHilfeHinweise =
    "Hinweise zu dieser Hilfe\r"
    "Diese Hilfe wird Ihnen in schreibgeschützter Form zur Verfügung gestellt.\r"
    "Durch Betätigung des Schalters \"Schreibfreigabe\" können Sie den Schreibschutz aufheben.\r"
    "Durch erneute Betätigung des Schalters \"Schreibfreigabe\" können Sie den Schreibschutz wieder "
    "herstellen.\r"
    "Sie können Notizen in den Hilfetext einfügen, die Sie dann in Zukunft sehen.\r"
    "Dazu müssen Sie aber den von Ihnen veränderten Text speichern: \"Text speichern\"\r"
    "Möchten Sie den Originaltext wieder sehen, lesen Sie ihn mit \"Originaltext lesen\" ein.\r"
    "Möchten Sie den von Ihnen veränderten Text wieder sehen, lesen Sie ihn mit \"Anwendertext "
    "lesen\" ein.\r"
    "Erst, wenn Sie wieder \"Text speichern\" aufrufen, ist der alte Anwendertext überschrieben.\r";

// Same rule for line breaks as above. The names of the file set, XYZ.txt, XYZ_Ben.txt and
// XYZ_Ori.txt, must match the endings in HilfesatzSchreiben.
const char* const kHilfeAdministrator =
    "Wenn Sie die Hilfe normal über einen Hilfe-Schalter aufgerufen haben,\r"
    "dann reicht es zum Speichern aus, wenn Sie den Schalter \"Gesamte Hilfe speichern\" "
    "verwenden.\r"
    "Ansonsten wählen Sie \"Gesamte Hilfe speichern unter\" und vergeben einen Namen, allerdings "
    "ohne Erweiterung.\r"
    "Wenn Sie eine Datei anlegen wollen oder über eine Vorlage gestartet sind,\r"
    "dann ist zum Speichern immer \"Gesamte Hilfe speichern unter\" zu verwenden.\r"
    "Wenn Sie \"Text speichern\" sagen, dann speichern Sie nur eine neue Benutzerversion.\r"
    "\"Beliebige Datei öffnen\" tut was es sagt und bietet Ihnen genau diese Datei zum Editieren "
    "an.\r"
    "Mit \"Gesamte Hilfe speichern unter\" können Sie daraus einen Satz von drei Hilfedateien "
    "machen.\r"
    "Mit \"Diese Datei speichern\" speichern Sie auch nur ausschließlich diese Datei.\r"
    "Allerdings können Sie hinterher durch Kopieren und Umbenennen die Dateien *_Ben.txt und "
    "*_Ori.txt erzeugen.\r"
    "Die Funktion von \"Gesamte Hilfe speichern unter\" erhalten Sie auch,\r"
    "wenn Sie in das Feld \"Dateiname Hilfetext\" einen beliebigen Namen XYZ (ohne die "
    "Erweiterung .txt)eintragen\r"
    "und dann den Schalter \"Datei anlegen\" betätigen.\r"
    "Dann wird ebenfalls der editierte Text unter XYZ.txt, XYZ_Ben.txt und XYZ_Ori.txt "
    "abgelegt.";

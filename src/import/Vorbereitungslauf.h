// "Bibeltext vorbereiten" aus dem Programm: SWORD-Bibelmodule finden, den Zielordner
// vorschlagen und den Importer tessaril-vorbereiten als Kindprozess laufen lassen. Das Programm
// selbst bindet so libsword nicht.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/Vorbereiten.h"

struct SwordModul {
  std::string Name;          // Abschnittsname der .conf-Datei, z. B. "engWEB2015eb"
  std::string Sprache;       // Eintrag "Lang", z. B. "en"
  std::string Beschreibung;  // Eintrag "Description", in UTF-8
  std::string Ordner;        // der Ordner mit "mods.d", in dem das Modul liegt
};

// Die Ordner mit "mods.d", in denen SWORD Module sucht, in dieser Folge: swordPfad (Inhalt von
// SWORD_PATH, darf leer sein), home + "/.sword", der Systemordner ("DataPath" aus der Datei
// systemKonfig, sonst "/usr/share/sword"). Nur vorhandene, jeder einmal.
std::vector<std::string> SwordOrdner(const std::string& home, const std::string& swordPfad,
                                     const std::string& systemKonfig = "/etc/sword.conf");

// Die Bibelmodule aus mods.d/*.conf der Ordner, nach Namen sortiert. Ein Name zaehlt einmal:
// es gilt der erste Ordner.
std::vector<SwordModul> SwordBibelnAuflisten(const std::vector<std::string>& ordner);

// "Englisch (en)"; unbekannte Codes bleiben, wie sie sind.
std::string SpracheAnzeigen(const std::string& code);

// Ordnername aus einem Modul-, Datei- oder Ordnernamen: genau eine Pfadkomponente, ohne
// Schraegstriche, Steuerzeichen und fuehrende Punkte; leer wird "Bibeltext".
std::string ZielordnerName(const std::string& name);

// Argumente fuer tessaril-vorbereiten (ohne Programmnamen), Ziel immer nach "--".
std::vector<std::string> VorbereitenArgumente(const VorbereitenOptionen& o, const std::string& ziel);

enum class ZielZustand {
  Frei,       // fehlt oder ist ein leerer Ordner
  Bibeltext,  // ein Bibelverzeichnis (mit Originaltext.txt): darf nach Rueckfrage ersetzt werden
  Datei,      // eine Datei, kein Ordner
  Belegt,     // nicht leer und kein Bibelverzeichnis: wird nie ersetzt
};
ZielZustand ZielZustandPruefen(const std::string& ziel);

// Ein Lauf des Importers. Er schreibt in einen eigenen Ordner neben dem Ziel; erst ein
// erfolgreicher Lauf wird an den Zielort umbenannt. Abbruch und Fehler entfernen alles, was
// der Lauf angelegt hat. Die Meldungen kommen aus der Ereignisschleife.
class Vorbereitungslauf {
 public:
  struct Ergebnis {
    bool Ok = false;
    bool Abgebrochen = false;
    std::string Fehler;                // die Meldung des Importers
    std::vector<std::string> Bericht;  // Buecher, Kapitel, Verse, Uebergangenes
  };

  explicit Vorbereitungslauf(std::string programm);
  ~Vorbereitungslauf();  // ein laufender Import wird abgebrochen
  Vorbereitungslauf(const Vorbereitungslauf&) = delete;
  Vorbereitungslauf& operator=(const Vorbereitungslauf&) = delete;

  std::function<void(int)> Fortschritt;           // Prozent
  std::function<void(const Ergebnis&)> Fertig;  // genau einmal je gestartetem Lauf

  // Startet den Import nach o.Ziel (o.Ersetzen: ein vorhandenes Bibelverzeichnis ersetzen).
  // false mit fehler, wenn er nicht gestartet werden kann; Fertig kommt dann nicht.
  bool Starten(const VorbereitenOptionen& o, std::string& fehler);
  // Beendet den Kindprozess, raeumt auf und meldet Fertig mit Abgebrochen.
  void Abbrechen();
  bool Laeuft() const;

 private:
  struct Daten;
  std::unique_ptr<Daten> d_;
};

// --- Aus dem Netz ------------------------------------------------------------------------------

// Ein Bibelmodul einer Quelle im Netz, wie "tessaril-vorbereiten --holen --liste --maschinell"
// es meldet.
struct NetzBibel {
  std::string Name;
  std::string Sprache;
  std::string Groesse;  // Bytes; leer, wenn unbekannt
  std::string Lizenz;
  std::string Version;
  std::string Beschreibung;
  bool Installiert = false;
  bool Gesperrt = false;
};
std::vector<NetzBibel> NetzBibelnLesen(const std::vector<std::string>& zeilen);

// Nach Sprache gruppiert (Anzeigename wie SpracheAnzeigen), Deutsch zuerst, dann nach Namen.
std::vector<std::pair<std::string, std::vector<NetzBibel>>> NetzBibelnGruppieren(std::vector<NetzBibel> bibeln);

// "850 KB", "2,4 MB"; leer oder unlesbar: "unbekannt".
std::string GroesseAnzeigen(const std::string& bytes);

// Ein kurzer Lauf von "tessaril-vorbereiten --holen ..." (Quellen, Modulliste): die Zeilen der
// Standardausgabe, die letzte Fehlermeldung. Fertig kommt aus der Ereignisschleife.
class Holabfrage {
 public:
  struct Ergebnis {
    bool Ok = false;
    bool Abgebrochen = false;
    std::string Fehler;
    std::string Warnung;  // Zeilen "Warnung: ..." der Fehlerausgabe (ohne den Vorsatz), auch bei Ok
    std::vector<std::string> Zeilen;
  };
  explicit Holabfrage(std::string programm);
  ~Holabfrage();
  Holabfrage(const Holabfrage&) = delete;
  Holabfrage& operator=(const Holabfrage&) = delete;

  std::function<void(const Ergebnis&)> Fertig;
  // argumente ohne "--holen".
  bool Starten(const std::vector<std::string>& argumente, std::string& fehler);
  void Abbrechen();
  bool Laeuft() const;

 private:
  struct Daten;
  std::unique_ptr<Daten> d_;
};

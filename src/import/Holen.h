// Bibeln aus dem Netz holen: Quellen der SWORD-Module, ihre Bibelmodule auflisten und eines in
// den SWORD-Ordner des Anwenders (~/.sword) installieren. Alles, was eine Quelle sendet, gilt als
// fremd: geladen wird in den Speicher oder einen Zwischenordner, geprueft, dann erst
// uebernommen. Laeuft nur im Prozess des Importers (tessaril-vorbereiten), der libsword bindet.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/Bibelmodell.h"

struct Netzquelle {
  std::string Name;     // Anzeigename
  std::string Art;      // "FTP", "HTTP" oder "HTTPS"
  std::string Rechner;  // Rechner, wahlweise mit ":Port"
  std::string Ordner;   // Pfad auf dem Rechner, z. B. "/pub/sword/raw"
  std::string Adresse() const;  // "http://rechner/ordner"
};

// "http://rechner[:port]/pfad", ebenso https:// und ftp://. false mit deutschem Grund.
bool NetzquelleLesen(const std::string& adresse, Netzquelle& quelle, std::string& fehler);

struct NetzModul {
  std::string Name;
  std::string Sprache;
  std::string Beschreibung;  // UTF-8
  std::string Groesse;       // "InstallSize" in Bytes; leer, wenn unbekannt
  std::string Lizenz;        // "DistributionLicense"
  std::string Version;
  std::string Art;           // Kategorie ("Biblical Texts", "Commentaries", ...)
  bool Bibel = false;        // ein Bibeltext, den Tessaril vorbereiten kann
  bool Gesperrt = false;     // braucht einen Freischaltschluessel
  bool Installiert = false;  // schon im SWORD-Ordner des Anwenders oder des Systems
};

// Die Liste der oeffentlichen Quellen: ueber HTTPS, sonst ueber FTP.
inline constexpr const char* kQuellenlisteHttps = "https://crosswire.org/ftpmirror/pub/sword/masterRepoList.conf";
inline constexpr const char* kQuellenlisteFtp = "ftp://ftp.crosswire.org/pub/sword/masterRepoList.conf";

struct HolOptionen {
  std::string Home;  // Heimatordner des Anwenders; installiert wird nach Home + "/.sword"
  // Fortschritt des Ladens in Prozent; leer: keine Meldung.
  std::function<void(int)> Fortschritt = {};
  // Wird er wahr, bricht das Laden ab (aus einem anderen Faden oder einem Signal).
  const std::atomic<bool>* Abbruch = nullptr;
  // So lange darf eine Quelle schweigen (Verbindung oder Daten), bevor aufgegeben wird.
  long StilleMs = 15000;
  // Der SWORD-Ordner des Systems: dort wird nie etwas geschrieben.
  std::string SystemOrdner = "/usr/share/sword";
  // Wo die Liste der oeffentlichen Quellen liegt; der Reihe nach versucht, bis eine antwortet.
  std::vector<std::string> Quellenlisten = {kQuellenlisteHttps, kQuellenlisteFtp};
};

// Die Quellen stehen in ~/.sword/InstallMgr/InstallMgr.conf (wie bei anderen SWORD-Programmen);
// ist keine eingerichtet, laedt QuellenAktualisieren die Liste der oeffentlichen Quellen.
class Holer {
 public:
  explicit Holer(HolOptionen optionen);
  ~Holer();
  Holer(const Holer&) = delete;
  Holer& operator=(const Holer&) = delete;

  // Die eingerichteten Quellen (ohne Netz), "CrossWire" zuerst (dort stehen die deutschen
  // Bibeln), sonst nach Namen; leer, wenn keine eingerichtet ist.
  std::vector<Netzquelle> Quellen();
  // Laedt die Liste der oeffentlichen Quellen (Abschnitt [Repos]) und fuehrt sie mit den
  // eingerichteten zusammen: gleiche Kennung ersetzt, "REMOVE" entfernt, eigene Quellen bleiben.
  // Die Liste wird erst ganz geladen und geprueft, dann eingerichtet; ein unzulaessiger Eintrag
  // verwirft sie.
  ImportErgebnis QuellenAktualisieren();
  // Laedt die Modulliste einer Quelle neu (mods.d.tar.gz, sonst die Liste des Ordners mods.d),
  // prueft jeden Namen und ersetzt die vorige als Ganzes.
  ImportErgebnis Aktualisieren(const Netzquelle& quelle);
  // Die Module der zuletzt geladenen Modulliste der Quelle; Fehler, wenn noch keine geladen ist.
  ImportErgebnis Auflisten(const Netzquelle& quelle, std::vector<NetzModul>& module);
  // Installiert ein Bibelmodul (Name wie in der Liste, Gross-/Kleinschreibung egal) nach
  // ~/.sword; name erhaelt den Namen des Moduls. Sein Datenordner muss sein eigener sein
  // (./modules/texts/<treiber>/<name>/). Erst ein vollstaendig geladenes und gepruftes Modul
  // kommt dorthin; Abbruch und Fehler lassen nichts zurueck. Ein schon installiertes Modul
  // gleichen Namens wird als Ganzes ersetzt.
  ImportErgebnis Installieren(const Netzquelle& quelle, const std::string& modul, std::string& name);

  // Der SWORD-Ordner des Anwenders.
  std::string SwordOrdner() const;

 private:
  struct Daten;
  std::unique_ptr<Daten> d_;
};

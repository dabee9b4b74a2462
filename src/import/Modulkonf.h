// Was eine SWORD-Quelle im Netz liefert, gelesen ohne libsword: Moduldateien (.conf), die Liste
// der oeffentlichen Quellen, die Quellen in InstallMgr.conf und Verzeichnislisten. Alles kommt
// von Dritten: jeder Name und Pfad wird geprueft, bevor er einen Ordner bestimmt.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Klein geschrieben nur A-Z (Modul- und Treibernamen sind ASCII).
std::string AsciiKlein(std::string s);
// Ein Name in deutschen Anfuehrungszeichen fuer Meldungen: „name“.
std::string Anf(const std::string& s);

// Grenzen fuer die Modulliste einer Quelle.
inline constexpr std::size_t kMaxModuldateien = 10000;
inline constexpr std::size_t kMaxModuldateiBytes = 1 << 20;         // eine .conf
inline constexpr std::size_t kMaxModullisteBytes = 64u << 20;       // alle ausgepackt
inline constexpr std::size_t kMaxArchivBytes = 16u << 20;           // mods.d.tar.gz gepackt
inline constexpr std::size_t kMaxQuellenlisteBytes = 1u << 20;      // masterRepoList.conf

struct ModulKonf {
  std::string Name;  // [Name]
  std::vector<std::pair<std::string, std::string>> Eintraege;
  // Der erste Wert des Schluessels (leer, wenn er fehlt); Gross-/Kleinschreibung egal.
  std::string Wert(const std::string& schluessel) const;
  bool Hat(const std::string& schluessel) const;
  std::vector<std::string> Werte(const std::string& schluessel) const;
};

// Liest eine Moduldatei: der erste Abschnitt "[Name]" und seine Eintraege "Schluessel=Wert";
// eine Zeile, die mit "\" endet, setzt sich in der naechsten fort. false mit Grund, wenn kein
// Abschnitt da ist oder der Name kein gueltiger Modulname ist.
bool ModulKonfLesen(const std::string& text, ModulKonf& konf, std::string& fehler);

// Modulname: 1 bis 64 Zeichen aus A-Z, a-z, 0-9, "_", "-", "+", ".", vorn ein Buchstabe oder eine Ziffer.
bool ModulnameGueltig(const std::string& name);
// Dateiname in einem Ordner der Quelle (Moduldatei, Datendatei): wie ein Modulname, bis 128 Zeichen.
bool DateinameGueltig(const std::string& name);

// Der einzige erlaubte Datenordner eines Bibelmoduls: "modules/texts/<treiber>/<name klein>"
// (die Form aller oeffentlichen Module); leer, wenn der Treiber kein Bibeltext-Treiber ist.
std::string EigenerDatenordner(const ModulKonf& konf);
// DataPath ohne "./" vorn und "/" hinten, mit "/" als einzigem Trenner; leer, wenn er "..",
// "." in der Mitte, einen absoluten Pfad oder Steuerzeichen enthaelt.
std::string DatenpfadNormalisiert(const std::string& pfad);
// Ist der Treiber einer fuer Bibeltexte (RawText, RawText4, zText, zText4)?
bool BibeltextTreiber(const std::string& treiber);

struct QuellenEintrag {
  std::string Kennung;  // Schluessel in der Liste oder uid in InstallMgr.conf
  std::string Art;      // "FTP", "HTTP", "HTTPS"; "REMOVE" in der Liste
  std::string Name, Rechner, Ordner;
  bool Vorzug = false;  // "...PackagePreference": ein anderer Weg zur Quelle gleichen Namens
};

// Ein Eintrag "ARTSource=Name|Rechner|Ordner[|u|p|uid]" (Liste und InstallMgr.conf). Andere
// Arten (SFTP) ergeben false ohne Grund; unzulaessige Teile false mit Grund.
bool QuellenEintragLesen(const std::string& wert, QuellenEintrag& e, std::string& fehler);

// Die Liste der oeffentlichen Quellen (Abschnitt [Repos]). Ein unzulaessiger Eintrag (Kennung,
// Name, Rechner oder Ordner) verwirft die ganze Liste: false mit einem Grund, der ihn nennt.
bool QuellenlisteLesen(const std::string& text, std::vector<QuellenEintrag>& eintraege, std::string& fehler);

// Die Quellen aus dem Abschnitt [Sources] von InstallMgr.conf; unzulaessige Eintraege (etwa von
// einer frueheren Liste) fallen weg. rest erhaelt die uebrigen Zeilen, unveraendert.
std::vector<QuellenEintrag> InstallMgrQuellenLesen(const std::string& text, std::string& rest);

// Namen aus einer Verzeichnisliste: die Ziele der Verweise (href) einer HTML-Seite, dekodiert
// und ohne "?..." (html), sonst eine Zeile je Name (FTP-Liste). Ungeprueft.
std::vector<std::string> ListenNamen(const std::string& text, bool html);

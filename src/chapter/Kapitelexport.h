// Speichern des Bibelkapitels: HTML aus Zeilen/Formate, UTF8- und ANSI-Text aus den Zeilen des
// Kapitelmemos, Seitenbilder der Druckversion als BMP-Dateien. Die Zeilen entstehen hier, ebenso
// die Ablaeufe mit Dialog, damit Fenster, Kommandozeile und Tests dieselben Bytes bekommen.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Dialoge;
class Druckversion;
struct DateiErgebnis;

// Die 57 festen Kopfzeilen des HTML-Dokuments.
const std::vector<std::string>& KapitelHtmlKopf();
// Das ganze HTML-Dokument: Kopf, eine Zeile je Absatz bekannter Art, "</BODY>", "</HTML>".
std::vector<std::string> KapitelHtmlZeilen(const std::vector<std::string>& zeilen,
                                           const std::vector<std::string>& formate);
// Die Memozeilen unveraendert (UTF8) oder nach Windows-1252 (ANSI).
std::vector<std::string> KapitelTextZeilen(const std::vector<std::string>& memozeilen, bool ansi);

// "name" -> "name 000.bmp" fuer Seite 0; ein abschliessendes ".bmp" des gewaehlten Namens entfaellt.
std::string SeitenbildName(const std::string& gewaehlt, int seite);
// Schreibt die Seiten 0 .. LetzteSeite als BMP-Dateien; bricht beim ersten Fehler ab.
DateiErgebnis SeitenbilderSchreiben(const Druckversion& dv, const std::string& gewaehlt);

// --- Ablaeufe mit dem Speicherdialog (ohne Filter und Titel, Start im Projektordner)

enum class Speicherstatus { Abgebrochen, Gespeichert, Fehler };
// Der Speicherdialog der Exporte; nichts bei Abbruch.
std::optional<std::string> ExportDialog(Dialoge& d, const std::string& projektordner);
// Dialog, dann zeilen in die gewaehlte Datei (erweiterung angehaengt, wenn sie fehlt).
Speicherstatus KapitelSpeichern(Dialoge& d, const std::string& projektordner,
                                const std::vector<std::string>& zeilen, const std::string& erweiterung);
// Dialog, dann alle Seitenbilder.
Speicherstatus SeitenbilderSpeichern(Dialoge& d, const std::string& projektordner, const Druckversion& dv);

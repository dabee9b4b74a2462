// Kommentare und Ueberschriften des Kapitelfensters: das Modell im Speicher, die beiden
// Nachschlagefunktionen fuer den Kapiteltext, die Dateien ".kom", ".ueb", ".hue" und die
// beiden Auflistungen. Ohne Fenster; das Kapitelfenster und tessaril-cli kapitel nutzen es.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Bibeldaten;
class Dialoge;

// Jeder Datensatz beginnt mit sieben Kopfzeilen: Zustand, Versindex, Buchname, Buchnummer,
// Kapitel, Vers, Verstext. Ein Kommentar hat danach beliebig viele Textzeilen, eine
// Ueberschrift genau eine.
inline constexpr int32_t kKopfzeilen = 7;
inline constexpr const char* kAktiv = "aktiv";
inline constexpr const char* kNichtAktiv = "nicht aktiv";

enum class Anmerkungsart { Kommentar, Ueberschrift };

struct KommFund {
  bool Gefunden = false;
  int32_t Erste = 0;    // erste Textzeile in KommZeilen
  int32_t Letzte = -1;  // letzte Textzeile
};

struct UeFund {
  bool Gefunden = false;
  int32_t Zeile = 0;  // Textzeile in UeZeilen
};

struct Anmerkungen {
  // Kommentare: Datensaetze hintereinander in KommZeilen.
  std::vector<std::string> KommZeilen;
  int32_t NBibKomm = 0;
  std::vector<int32_t> KommStart;
  std::vector<int32_t> KommVers;
  std::vector<int32_t> KommLaenge;

  // Ueberschriften: dasselbe ohne Laengen.
  std::vector<std::string> UeZeilen;
  int32_t NBibUe = 0;
  std::vector<int32_t> UeStart;
  std::vector<int32_t> UeVers;

  // Seit dem letzten Speichern oder Einlesen geaendert (jede Aenderung der Modelle setzt sie,
  // Speichern oder Einlesen der jeweiligen Datei nimmt sie zurueck).
  bool KommGeaendert = false;
  bool UeGeaendert = false;

  // Der letzte aktive Kommentar bzw. die letzte aktive Ueberschrift zu Vers v.
  KommFund KommSchreiben(int32_t v) const;
  UeFund UeSchreiben(int32_t v) const;

  int32_t Anzahl(Anmerkungsart art) const { return art == Anmerkungsart::Kommentar ? NBibKomm : NBibUe; }
  // Ende (ausschliesslich) von Datensatz k in KommZeilen bzw. UeZeilen.
  int32_t KommEnde(int32_t k) const;
  int32_t UeEnde(int32_t k) const;
  // Die Zeilen von Datensatz k (Kopf und Text); leer, wenn es ihn nicht gibt.
  std::vector<std::string> Datensatz(Anmerkungsart art, int32_t k) const;
  // Nur die Textzeilen von Datensatz k.
  std::vector<std::string> Textzeilen(Anmerkungsart art, int32_t k) const;
  // Kopfzeile i (0..6) von Datensatz k; leer, wenn es sie nicht gibt.
  std::string Kopfzeile(Anmerkungsart art, int32_t k, int32_t i) const;

  // Neuer Datensatz am Ende, Kopfzeilen aus dem Bibeltext; aktBuch ist die Buchnummer (1-basiert).
  void KommentarAnhaengen(const Bibeldaten& b, int32_t aktBuch, int32_t vers, const std::vector<std::string>& text);
  void UeberschriftAnhaengen(const Bibeldaten& b, int32_t aktBuch, int32_t vers, const std::string& text);
  // Ersetzt die Textzeilen von Datensatz k; der Kopf (und damit der Vers) bleibt.
  void KommentarErsetzen(int32_t k, const std::vector<std::string>& text);
  void UeberschriftErsetzen(int32_t k, const std::string& text);
  // Kopfzeile 0 auf "aktiv" oder "nicht aktiv".
  void AktivSetzen(Anmerkungsart art, int32_t k, bool aktiv);
  bool Aktiv(Anmerkungsart art, int32_t k) const;
  void Loeschen(Anmerkungsart art, int32_t k);
  void AlleLoeschen(Anmerkungsart art);
};

// Die sieben Kopfzeilen eines neuen Datensatzes zu Vers v.
std::vector<std::string> Kopfzeilen(const Bibeldaten& b, int32_t aktBuch, int32_t v);

// --- Dateien

// Zeilen einer ".kom"- bzw. ".ueb"-Datei: je Datensatz N, Versindex und die N Zeilen.
std::vector<std::string> KomDateiZeilen(const Anmerkungen& a);
std::vector<std::string> UebDateiZeilen(const Anmerkungen& a);

// Liest die Zeilen einer ".kom"- bzw. ".ueb"-Datei in das (vorher geleerte) Kommentar- bzw.
// Ueberschriftenmodell. false bei einem fehlerhaften Datensatz (keine Zahl, N negativ oder zu
// klein fuer die Kopfzeilen, bei Ueberschriften N ungleich 8, Zeilen ueber das Dateiende hinaus,
// Versindex ausserhalb 0..letzterVers); die Datensaetze davor bleiben.
bool DateiZeilenEinlesen(Anmerkungsart art, const std::vector<std::string>& datei, int32_t letzterVers,
                         Anmerkungen& a);

// Meldung bei fehlerhafter Syntax ("Fehler beim Einlesen von " + datei + ...).
std::string SyntaxfehlerMeldung(Anmerkungsart art, const std::string& datei);
std::string HueSyntaxfehlerMeldung(const std::string& datei);

// --- Auflistungen "Kommentare anzeigen" und "Überschriften anzeigen"
std::string KommAnzText(const Anmerkungen& a, int32_t aktNr);
std::string UeAnzText(const Anmerkungen& a, int32_t aktNr);

// --- Ablaeufe mit Dialogen: "Kommentar speichern" und "Kommentar einlesen"

// Speichert Kommentare, Ueberschriften und Hauptueberschrift mit bis zu drei Dialogen; sie beginnen
// im Projektordner. Was geschrieben wurde, gilt danach als gesichert.
// Pfade der Dateien eines Projekts (leer: keine).
struct Anmerkungsdateien {
  std::string Kom, Ueb, Hue;
  bool Leer() const { return Kom.empty() && Ueb.empty() && Hue.empty(); }
  bool operator==(const Anmerkungsdateien&) const = default;
};

// Welche der drei Dateien zu schreiben sind: jede mit Inhalt, und eine leere nur, wenn der
// Anwender ihren Inhalt geloescht hat (sonst brachte die alte Datei beim Einlesen oder beim
// naechsten Start das Geloeschte zurueck). Die Hauptueberschrift hat Inhalt, wenn sie weder "@"
// noch der Hinweis zum Eingeben ist.
struct Speicherbedarf {
  bool Komm = false, Ueb = false, Hue = false;
  bool Nichts() const { return !Komm && !Ueb && !Hue; }
};
Speicherbedarf AnmerkungenSpeicherbedarf(const Anmerkungen& a, const std::string& hauptueberschrift,
                                         bool hueGeaendert);
inline constexpr const char* kNichtsZuSpeichern =
    "Es gibt keine Kommentare, Überschriften oder Hauptüberschrift zu speichern.";

struct SpeicherErgebnis {
  bool Komm = false, Ueb = false, Hue = false;  // diese Dateien wurden geschrieben
  bool Fehler = false;                          // ein Schreiben scheiterte
  bool Abgebrochen = false;                     // der erste Dialog wurde abgebrochen
  Anmerkungsdateien Dateien;                    // ihre Pfade
};
// Ein Dialog je Datei nach AnmerkungenSpeicherbedarf; ist nichts zu schreiben, sagt es das.
// Abbruch des ersten Dialogs beendet das ganze Speichern, ein spaeterer ueberspringt nur seine Datei.
SpeicherErgebnis AnmerkungenSpeichern(Anmerkungen& a, const std::string& hauptueberschrift, bool hueGeaendert,
                                      const std::string& projektordner, Dialoge& d);

// Liest mit drei Dialogen; nach jedem der drei Schritte ruft es neuAufbau (auch nach Abbruch
// des ersten und dritten Dialogs, wie es der Kapiteltext verlangt). hauptueberschrift bekommt
// die erste Zeile einer ".hue"-Datei. Liegen neben der gewaehlten Kommentardatei ".ueb" und
// ".hue" gleichen Namens, werden sie ohne eigenen Dialog gelesen.
struct EinleseErgebnis {
  bool KommGelesen = false;  // das Kommentarmodell wurde ersetzt
  bool UebGelesen = false;
  bool HueGelesen = false;
  Anmerkungsdateien Dateien;  // Pfade der gelesenen Dateien
};
EinleseErgebnis AnmerkungenEinlesen(Anmerkungen& a, std::string& hauptueberschrift, int32_t letzterVers,
                                    const std::string& projektordner, Dialoge& d,
                                    const std::function<void()>& neuAufbau);

// Dieselben Schritte einzeln, fuer die Kommandozeile: eine Datei lesen, Fehler als Meldung.
// false mit meldung, wenn die Datei nicht lesbar oder fehlerhaft ist (dann bleiben die
// Datensaetze vor dem Fehler).
bool AnmerkungsdateiLesen(Anmerkungsart art, const std::string& datei, int32_t letzterVers, Anmerkungen& a,
                          std::string& meldung);
bool HueDateiLesen(const std::string& datei, std::string& hauptueberschrift, std::string& meldung);

// --- Die Dateien eines Projekts ueber das Programmende hinaus (Abschnitt "Anmerkungsdateien"
// der Einstellungsdatei, Schluessel Projektordner + ".kom", ".ueb", ".hue").
class Einstellungen;
Anmerkungsdateien GemerkteAnmerkungsdateien(const Einstellungen& ini, const std::string& projektordner);
// Merkt die nicht leeren Pfade von dateien; die anderen bleiben, wie sie waren.
void AnmerkungsdateienMerken(Einstellungen& ini, const std::string& projektordner, const Anmerkungsdateien& dateien);

// Liest gemerkte Dateien ohne Dialog (beim Start). Was fehlt oder fehlerhaft ist, bleibt aus;
// info sagt in einer Zeile, was gelesen wurde und was nicht.
EinleseErgebnis AnmerkungsdateienWiederLesen(const Anmerkungsdateien& dateien, int32_t letzterVers, Anmerkungen& a,
                                             std::string& hauptueberschrift, std::string& info);

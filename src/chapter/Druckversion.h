// Druckversion des Bibelkapitels: Absaetze aus Zeilen/Formate im Blocksatz auf Seiten von
// 1680 x 2376 Pixeln. Jede Seite ist eine Aufzeichnung gesetzter Textstuecke; sie laesst sich
// als Seitenbild (QImage), in Image1 oder auf jeden Drucker in dessen Aufloesung zeichnen.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QRectF;

// Ein entschluesselter Formatcode.
struct Format {
  std::string Art;
  bool Fett = false;
  bool Kursiv = false;
  bool Unterstrichen = false;
  int Schriftgroesse = 10;  // Punkte, 6..50
  int Einzug = 10;
  int Abstand = 13;
  int Zeilenhoehe = 12;
  std::string Schriftname;
};

// Formatcode nach der festen Feldbreite lesen, mit allen Ersatzwerten.
Format FormatLesen(std::string_view code);

// Schriftname der Codes -> installierte Schrift gleicher Laufweite ("Arial" -> "Liberation Sans").
QString Seitenschrift(const std::string& name);

// Ein gesetztes Textstueck; Y ist die Oberkante der Zeile.
struct Textstueck {
  int X = 0;
  int Y = 0;
  int Schrift = 0;  // Index in Druckversion::Schriften()
  std::string Text;
};

struct Druckseite {
  std::vector<Textstueck> Stuecke;
};

class Druckversion {
 public:
  static constexpr int Seitenbreite = 1680;
  static constexpr int Seitenhoehe = 2376;
  static constexpr int RandLinks = 100;
  static constexpr int RandRechts = 100;
  static constexpr int RandOben = 100;
  static constexpr int MaxWoerter = 300;

  Druckversion();

  // Setzt alle Absaetze; danach gelten Seiten 0 .. LetzteSeite.
  void Rendern(const std::vector<std::string>& zeilen, const std::vector<std::string>& formate);

  // Bausteine der Setzschleife, einzeln pruefbar.
  void FormatInterpreter(std::string_view code);
  void NeueSeite();
  // Woerter 1..n stehen in Woerter(); setzt eine Zeile ab Wort erstes.
  struct Zeilenergebnis {
    bool Fertig = false;
    int Letztes = 0;
  };
  Zeilenergebnis ZeileMitRandausgleich(int n, int erstes, int y, int breite, int x);
  std::array<std::string, MaxWoerter + 1>& Woerter() { return woerter_; }

  // Breite eines Textes in der aktuellen bzw. einer gegebenen Schrift; je Schrift und Text
  // wird nur einmal gemessen.
  int Textbreite(const std::string& text) { return Textbreite(schrift_, text); }
  int Textbreite(int schrift, const std::string& text);
  // Gibt die Breite eines Textes in der aktuellen Schrift vor, statt sie zu messen.
  void BreiteMerken(const std::string& text, int breite);

  // Zeichnet Seite p skaliert in ziel (Seitenkoordinaten 0..1680 x 0..2376 -> ziel).
  void SeiteZeichnen(QPainter& p, int seite, const QRectF& ziel) const;
  // Seitenbild in voller Groesse, weiss mit schwarzer Schrift.
  QImage Seitenbild(int seite) const;
  // Druckt Seiten 0 .. LetzteSeite in das bedruckbare Rechteck des Geraets. false, wenn das
  // Geraet nicht bemalt werden kann (kein Drucker, nicht schreibbare Datei).
  bool Drucken(QPagedPaintDevice& geraet) const;

  // Zustand
  int LetzteSeite() const { return letzteSeite_; }
  int HoechsteSeite() const { return hoechsteSeite_; }
  int AnzeigeSeite = 0;
  int Schriftgroesse() const { return format_.Schriftgroesse; }
  int Einzug() const { return format_.Einzug; }
  int Abstand() const { return format_.Abstand; }
  int Zeilenhoehe() const { return format_.Zeilenhoehe; }
  const Format& AktuellesFormat() const { return format_; }
  int PosY = RandOben;
  const std::vector<Druckseite>& Seiten() const { return seiten_; }
  const QFont& Schrift(int index) const { return schriften_[static_cast<size_t>(index)].Font; }
  int AktuelleSchrift() const { return schrift_; }
  // Abstand der Grundlinie von der Oberkante einer Zeile in dieser Schrift.
  int Oberlaenge(int index) const { return schriften_[static_cast<size_t>(index)].Oberlaenge; }
  // Hoehe einer Zeile dieser Schrift (Ober- und Unterlaenge).
  int Schrifthoehe(int index) const { return schriften_[static_cast<size_t>(index)].Hoehe; }

  // Bytes, die alle gehaltenen Seiten belegen (auch die zur Wiederverwendung).
  std::size_t Speicherbedarf() const;

  // "Bild m von n" der angezeigten Seite.
  std::string Bildtext() const;

 private:
  struct Schriftdaten {
    QFont Font;
    std::unique_ptr<QFontMetrics> Masse;
    int Oberlaenge = 0;
    int Hoehe = 0;
    std::unordered_map<std::string, int> Breiten;
    std::string Schluessel;
  };
  int SchriftIndex(const Format& f);
  void Setzen(int x, int y, const std::string& text);

  std::array<std::string, MaxWoerter + 1> woerter_;
  std::vector<Druckseite> seiten_;
  int letzteSeite_ = -1;
  int hoechsteSeite_ = -1;
  Format format_;
  int schrift_ = 0;
  std::vector<Schriftdaten> schriften_;
  QImage messbild_;
};

// Eine Druckseite als Liste von Zeichenbefehlen in Seitenpixeln (840 x 1188 bei 96 dpi). So
// braucht eine Seite wenige Kilobyte statt 4 MB, und der Druck zeichnet sie in der Aufloesung des
// Druckers nach, statt ein kleines Bild zu strecken.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QFont;
class QPainter;

inline constexpr int kSeitenbreite = 840;
inline constexpr int kSeitenhoehe = 1188;
inline constexpr int kRandLinks = 45;
inline constexpr int kRandRechts = 45;
inline constexpr int kRandOben = 100;
inline constexpr int kRandUnten = 50;
inline constexpr int kSchriftgroesse = 8;
inline constexpr int kStiftbreite = 1;

// Die Seitenschrift: fest, damit Seiten ueberall gleich aussehen.
inline constexpr const char* kSeitenschrift = "Liberation Sans";

class Seite {
 public:
  // BlattWeiss: alle Befehle weg, weisser Grund, schwarze Schrift und Linien, Schriftgroesse 8.
  void Leeren();

  // Zeichenzustand wie auf einer Leinwand.
  void Schriftgroesse(int punkte) { schrift_ = punkte; }
  int Schriftgroesse() const { return schrift_; }
  void Schriftfarbe(QColor c) { schriftfarbe_ = c; }
  void Stiftfarbe(QColor c) { stiftfarbe_ = c; }
  // Pinsel: gefuellt (Text mit Hintergrund in dieser Farbe) oder durchsichtig.
  void Pinsel(QColor c) { pinsel_ = c; }
  void PinselDurchsichtig() { pinsel_ = QColor(); }

  // Linie mit dem Stift; der Endpunkt gehoert wie bei LineTo nicht dazu.
  void Linie(int x1, int y1, int x2, int y2);
  // Rechteck von (l, o) bis ausschliesslich (r, u) mit der Farbe fuellen.
  void Flaeche(int l, int o, int r, int u, QColor farbe);
  // Text mit der linken oberen Ecke bei (x, y) in Schriftgroesse und -farbe, mit dem Pinsel dahinter.
  void Text(int x, int y, const std::string& text);

  // Masse mit der aktuellen Schriftgroesse, in Seitenpixeln.
  int Textbreite(std::string_view text) const;
  int Texthoehe() const;

  // Zeichnet die Seite in Seitenkoordinaten; der Aufrufer setzt die Skalierung des Malers.
  void Abspielen(QPainter& p) const;
  // Die Seite als Bild von 840 x 1188 Pixeln bei 96 dpi.
  QImage Bild() const;
  // Die Seite verkleinert oder vergroessert auf breite x hoehe Pixel.
  QImage Bild(int breite, int hoehe) const;

  // Die geschriebenen Texte mit ihrer linken oberen Ecke (Tests, Kommandozeile).
  struct Textstelle {
    int x, y;
    std::string text;
  };
  std::vector<Textstelle> Texte() const;

  size_t Befehle() const { return befehle_.size(); }
  // Ungefaehrer Speicherbedarf in Bytes.
  size_t Speicher() const;

 private:
  enum class Art : uint8_t { Linie, Flaeche, Text };
  struct Befehl {
    Art art;
    int16_t groesse;  // Schriftgroesse (Text)
    int x1, y1, x2, y2;  // Linie/Flaeche; Text: Ecke, Breite, Hoehe
    QRgb farbe;          // Stift-, Flaechen- oder Schriftfarbe
    QRgb grund;          // Text: Pinselfarbe, 0 = durchsichtig
    QString text;
  };
  std::vector<Befehl> befehle_;
  int schrift_ = kSchriftgroesse;
  QColor schriftfarbe_ = Qt::black;
  QColor stiftfarbe_ = Qt::black;
  QColor pinsel_ = Qt::white;
};

// Die Seitenschrift in punkte fuer ein Geraet mit dpi Punkten je Zoll, so gross wie bei 96 dpi.
QFont Seitenschrift(int punkte, double dpi = 96.0);

/*
 * Turns table cells back into numbers and paints one red bar per table row. ZellenWert parses a
 * cell; StatistikDiagramm reads the whole column first to find the largest value, then scales each
 * bar to it, leaving kRand free on both sides.
 */
#include "stats/Diagramm.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int kRand = 5;        // linker Rand jedes Balkens, Lage der Beschriftung
constexpr int kZeile = 20;      // Zeilenhoehe der Tabellen
constexpr int kBalkenRand = 2;  // Abstand des Balkens von den Zeilengrenzen
constexpr double kKleinstesMaximum = 0.001;

}  // namespace

double ZellenWert(const std::string& text) {
  size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return 0;
  size_t e = text.find_last_not_of(' ') + 1;
  std::string t = text.substr(a, e - a);
  // Die Tabellen schreiben immer ein Komma; ein Punkt ist dort kein Dezimalzeichen.
  if (t.find('.') != std::string::npos) return 0;
  std::replace(t.begin(), t.end(), ',', '.');
  double wert = 0;
  // The fixed format refuses exponents: "1e5" stops at the e, so ende is not the end of the text
  // and the result is 0. isfinite is still needed because from_chars accepts "inf" and "nan".
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, std::chars_format::fixed);
  if (fehler != std::errc() || ende != t.data() + t.size() || !std::isfinite(wert)) return 0;
  return wert;
}

QImage StatistikDiagramm(const Raster& r, int breite, int hoehe, bool relativ) {
  QImage bild(std::max(breite, 1), std::max(hoehe, 1), QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPixelSize(11);
  p.setFont(schrift);
  p.setPen(QPen(Qt::black, 1));
  p.drawText(QRect(kRand, kRand, std::max(breite - kRand, 1), kZeile), Qt::AlignLeft | Qt::AlignTop,
             relativ ? QStringLiteral("relative Häufigkeit") : QStringLiteral("absolute Häufigkeit"));

  const size_t spalte = relativ ? 8 : 7;
  const size_t erste = relativ ? 1 : 2;
  std::vector<double> werte(r.size(), 0.0);
  // Starting above zero keeps the division for massstab defined when all cells are 0.
  double maximum = kKleinstesMaximum;
  for (size_t i = erste; i < r.size(); ++i) {
    if (spalte < r[i].size()) werte[i] = ZellenWert(r[i][spalte]);
    maximum = std::max(maximum, werte[i]);
  }
  const double massstab = static_cast<double>(breite - 2 * kRand) / maximum;
  const QColor rot(0xFF, 0x00, 0x00);
  for (size_t i = erste; i < r.size(); ++i) {
    // With breite 210 and maximum 50 the scale is 4, so 12,5 becomes 50 pixels. The row index
    // fixes the height: row 2 starts at y = 42.
    const int laenge = static_cast<int>(std::floor(massstab * werte[i] + 0.5));
    if (laenge > 0)
      p.fillRect(QRect(kRand, kZeile * static_cast<int>(i) + kBalkenRand, laenge, kZeile - 2 * kBalkenRand), rot);
  }
  return bild;
}

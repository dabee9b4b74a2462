#include "pages/Seite.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Messgeraet mit 96 dpi: die Lagekonstanten der Seiten gelten fuer diese Aufloesung.
QPaintDevice& Messgeraet() {
  static QImage bild = [] {
    QImage b(1, 1, QImage::Format_RGB32);
    b.setDotsPerMeterX(3780);
    b.setDotsPerMeterY(3780);
    return b;
  }();
  return bild;
}

const QFontMetricsF& Masse(int punkte) {
  static std::map<int, std::unique_ptr<QFontMetricsF>> masse;
  // Die Masse haengen an der Schriftdatenbank der laufenden Anwendung; mit ihr verfallen sie.
  static QCoreApplication* anwendung = nullptr;
  if (anwendung != QCoreApplication::instance()) {
    masse.clear();
    anwendung = QCoreApplication::instance();
    if (anwendung)
      QObject::connect(anwendung, &QObject::destroyed, [] {
        masse.clear();
        anwendung = nullptr;
      });
  }
  auto& m = masse[punkte];
  if (!m) m = std::make_unique<QFontMetricsF>(Seitenschrift(punkte), &Messgeraet());
  return *m;
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QFont Seitenschrift(int punkte, double dpi) {
  QFont f(QString::fromLatin1(kSeitenschrift));
  f.setStyleHint(QFont::SansSerif);
  // Ohne Hinting sind die Breiten bei jeder Aufloesung dieselben; Bild und Druck stimmen ueberein.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setPointSizeF(punkte * 96.0 / dpi);
  return f;
}

void Seite::Leeren() {
  befehle_.clear();
  befehle_.shrink_to_fit();
  schrift_ = kSchriftgroesse;
  schriftfarbe_ = Qt::black;
  stiftfarbe_ = Qt::black;
  pinsel_ = Qt::white;
}

void Seite::Linie(int x1, int y1, int x2, int y2) {
  befehle_.push_back({Art::Linie, 0, x1, y1, x2, y2, stiftfarbe_.rgb(), 0, {}});
}

void Seite::Flaeche(int l, int o, int r, int u, QColor farbe) {
  if (r <= l || u <= o) return;
  befehle_.push_back({Art::Flaeche, 0, l, o, r, u, farbe.rgb(), 0, {}});
}

void Seite::Text(int x, int y, const std::string& text) {
  if (text.empty()) return;
  const QRgb grund = pinsel_.isValid() ? (pinsel_.rgb() | 0xff000000u) : 0u;
  befehle_.push_back({Art::Text, static_cast<int16_t>(schrift_), x, y, Textbreite(text), Texthoehe(),
                      schriftfarbe_.rgb(), grund, Q(text)});
}

int Seite::Textbreite(const std::string& text) const {
  return static_cast<int>(std::lround(Masse(schrift_).horizontalAdvance(Q(text))));
}

int Seite::Texthoehe() const { return static_cast<int>(std::lround(Masse(schrift_).height())); }

void Seite::Abspielen(QPainter& p) const {
  p.save();
  const double dpi = p.device() ? p.device()->logicalDpiY() : 96.0;
  int groesse = -1;
  double oberlaenge = 0;
  for (const Befehl& b : befehle_) {
    switch (b.art) {
      case Art::Linie: {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen stift{QColor(b.farbe)};
        stift.setWidth(kStiftbreite);
        p.setPen(stift);
        // Ein Punkt wie eine Linie der Breite 1 ab (x1, y1).
        if (b.x1 == b.x2 && b.y1 == b.y2) break;
        // LineTo zeichnet den Endpunkt nicht; ein Pixel kuerzer entlang der Richtung.
        const int dx = (b.x2 > b.x1) - (b.x2 < b.x1);
        const int dy = (b.y2 > b.y1) - (b.y2 < b.y1);
        p.drawLine(QPointF(b.x1 + 0.5, b.y1 + 0.5), QPointF(b.x2 - dx + 0.5, b.y2 - dy + 0.5));
        break;
      }
      case Art::Flaeche:
        p.fillRect(QRectF(b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1), QColor(b.farbe));
        break;
      case Art::Text: {
        if (b.groesse != groesse) {
          groesse = b.groesse;
          p.setFont(Seitenschrift(groesse, dpi));
          oberlaenge = Masse(groesse).ascent();
        }
        if (b.grund) p.fillRect(QRectF(b.x1, b.y1, b.x2, b.y2), QColor(b.grund));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(QColor(b.farbe));
        p.drawText(QPointF(b.x1, b.y1 + oberlaenge), b.text);
        break;
      }
    }
  }
  p.restore();
}

QImage Seite::Bild() const { return Bild(kSeitenbreite, kSeitenhoehe); }

QImage Seite::Bild(int breite, int hoehe) const {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  // 96 dpi je Seitenpixel; bei anderer Groesse entsprechend.
  bild.setDotsPerMeterX(3780 * breite / kSeitenbreite);
  bild.setDotsPerMeterY(3780 * hoehe / kSeitenhoehe);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.scale(static_cast<double>(breite) / kSeitenbreite, static_cast<double>(hoehe) / kSeitenhoehe);
  Abspielen(p);
  return bild;
}

std::vector<Seite::Textstelle> Seite::Texte() const {
  std::vector<Textstelle> t;
  for (const Befehl& b : befehle_)
    if (b.art == Art::Text) t.push_back({b.x1, b.y1, b.text.toStdString()});
  return t;
}

size_t Seite::Speicher() const {
  size_t n = sizeof(Seite) + befehle_.capacity() * sizeof(Befehl);
  for (const Befehl& b : befehle_) n += static_cast<size_t>(b.text.capacity()) * 2;
  return n;
}

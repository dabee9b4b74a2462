#include "pages/Seite.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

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

// Breiten von Texten der Seitenschrift, genau wie QFontMetricsF::horizontalAdvance sie misst.
// Das formt jeden Text mit HarfBuzz und ist teuer; die Versseiten messen Tausende Zeilen und ihre
// Anfaenge. Fuer lateinischen Text ist die geformte Breite die Summe der Zeichenbreiten plus der
// Unterschneidung jedes Nachbarpaars (Kerning, Ligaturen wie "fi"); beide werden beim ersten
// Vorkommen gemessen und gemerkt. Eine Probe beim Anlegen prueft das fuer die geladene Schrift;
// faellt sie durch oder steht ein anderes Zeichen im Text, misst QFontMetricsF selbst.
class Breiten {
 public:
  explicit Breiten(const QFontMetricsF& m) : m_(m) { summe_ = ProbeBestanden(); }

  // text in UTF-8.
  qreal Text(std::string_view text) {
    if (!summe_) return Genau(text);
    int64_t summe = 0;  // in 1/64 Pixel, wie die Festkommazahlen der Schriftmaschine
    int vorher = -1;
    for (size_t p = 0; p < text.size();) {
      const int i = Index(Zeichenwert(text, p));
      if (i < 0) return Genau(text);
      summe += Zeichen(i);
      if (vorher >= 0) summe += Paar(vorher, i);
      vorher = i;
    }
    if (!summe_) return Genau(text);
    return static_cast<qreal>(summe) / 64.0;
  }

 private:
  // Zeichen, fuer die das Paarmodell gilt: Lateinisch bis Latin Extended-A und die sichtbaren
  // allgemeinen Satzzeichen; ohne Steuer- und Formatzeichen und ohne weiches Trennzeichen.
  static constexpr int kLatein = 0x180 - 0x20;
  static constexpr int kSatz = 0x205F - 0x2010;
  static constexpr int kZeichen = kLatein + kSatz;
  static int Index(char32_t c) {
    if (c >= 0x20 && c < 0x180) return c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xAD ? -1 : c - 0x20;
    if (c >= 0x2010 && c < 0x205F) return c >= 0x2028 && c <= 0x202F ? -1 : kLatein + (c - 0x2010);
    return -1;
  }
  static char16_t Zeichenwert(int i) { return static_cast<char16_t>(i < kLatein ? i + 0x20 : i - kLatein + 0x2010); }
  // Naechstes Zeichen ab p (ein bis drei Bytes); 0 fuer alles andere, das dann genau gemessen wird.
  static char32_t Zeichenwert(std::string_view t, size_t& p) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(p);
    if (c < 0x80) return ++p, c;
    if ((c & 0xE0) == 0xC0 && p + 1 < t.size() && (b(p + 1) & 0xC0) == 0x80) {
      const char32_t z = ((c & 0x1Fu) << 6) | (b(p + 1) & 0x3Fu);
      p += 2;
      return z >= 0x80 ? z : 0;
    }
    if ((c & 0xF0) == 0xE0 && p + 2 < t.size() && (b(p + 1) & 0xC0) == 0x80 && (b(p + 2) & 0xC0) == 0x80) {
      const char32_t z = ((c & 0x0Fu) << 12) | ((b(p + 1) & 0x3Fu) << 6) | (b(p + 2) & 0x3Fu);
      p += 3;
      return z >= 0x800 ? z : 0;
    }
    p = t.size();
    return 0;
  }
  qreal Genau(std::string_view t) const {
    return m_.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
  }
  static int32_t Vierundsechzigstel(qreal w) { return static_cast<int32_t>(std::lround(w * 64.0)); }

  int32_t Zeichen(int i) {
    if (zeichen_.empty()) zeichen_.assign(kZeichen, kUnbekannt);
    int32_t& z = zeichen_[static_cast<size_t>(i)];
    if (z == kUnbekannt) z = Vierundsechzigstel(m_.horizontalAdvance(QString(QChar(Zeichenwert(i)))));
    return z;
  }
  int32_t Paar(int a, int b) {
    if (paare_.empty()) paare_.assign(static_cast<size_t>(kZeichen) * kZeichen, kUnbekannt16);
    int16_t& p = paare_[static_cast<size_t>(a) * kZeichen + static_cast<size_t>(b)];
    if (p == kUnbekannt16) {
      const QChar zwei[2] = {QChar(Zeichenwert(a)), QChar(Zeichenwert(b))};
      const int32_t d = Vierundsechzigstel(m_.horizontalAdvance(QString(zwei, 2))) - Zeichen(a) - Zeichen(b);
      // Eine Unterschneidung, die nicht in 16 Bit passt, gibt es nicht; dann lieber genau messen.
      if (d <= INT16_MIN || d > INT16_MAX) {
        summe_ = false;
        return 0;
      }
      p = static_cast<int16_t>(d);
    }
    return p;
  }

  bool ProbeBestanden() {
    summe_ = true;
    static const char* const kProben[] = {
        "AVATAR Tyrann, Wolf. „Yo“ r. y, f; P. L‘T – „Wärme“ – ffi ffl fi fl ff ft",
        "Und Gott sprach: Es werde Licht! Und es ward Licht.",
        "Jesus Christus, der Sohn Davids, des Sohnes Abrahams (Mt 1,1) … 1234567890 %&/=?",
        "ÄÖÜäöüß – «Vögel» ‚Tür‘ \"Quote\" 'a' [x] {y} <z> @#* Ŀŀ ſ ĳ Œœ"};
    for (const char* p : kProben)
      if (Text(p) != Genau(p) || !summe_) return false;
    return true;
  }

  static constexpr int32_t kUnbekannt = INT32_MIN;
  static constexpr int16_t kUnbekannt16 = INT16_MIN;
  const QFontMetricsF& m_;
  bool summe_ = false;
  std::vector<int32_t> zeichen_;
  std::vector<int16_t> paare_;  // erst bei Bedarf angelegt
};

struct Schriftmasse {
  QFontMetricsF Masse;
  Breiten Breite{Masse};
  explicit Schriftmasse(int punkte) : Masse(Seitenschrift(punkte), &Messgeraet()) {}
};

Schriftmasse& Masse(int punkte) {
  static std::map<int, std::unique_ptr<Schriftmasse>> masse;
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
  if (!m) m = std::make_unique<Schriftmasse>(punkte);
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

int Seite::Textbreite(std::string_view text) const {
  return static_cast<int>(std::lround(Masse(schrift_).Breite.Text(text)));
}

int Seite::Texthoehe() const { return static_cast<int>(std::lround(Masse(schrift_).Masse.height())); }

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
          oberlaenge = Masse(groesse).Masse.ascent();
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

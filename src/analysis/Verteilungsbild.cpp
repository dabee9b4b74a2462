/*
 * Draws a strip that shows where hits fall within a range of verses, and finds the verse under a
 * given point. Spalte turns a verse index into a pixel column, and painting, hit testing and name
 * placement all go through it, so they agree as long as they are given the same width.
 * VerteilungMalen works on the painter it is handed: VerteilungBild supplies one on an image,
 * which VerteilungPng encodes, and VerteilungPdf supplies one on a PDF page. No state is kept
 * between calls.
 */
#include "analysis/Verteilungsbild.h"
#include "pages/Druckmaler.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

QFont Schrift() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(12);
  return f;
}

// The lower bound of 1 keeps later divisions of the strip and the column vector valid in a very
// narrow window. A width of 1000 leaves 1000 - 150 - 6 = 844 columns.
int Streifenbreite(int breite) { return std::max(breite - kStreifenNamen - kStreifenRand, 1); }

// Linke Pixelspalte eines Verses im Streifen (relativ zum Streifenanfang).
int Spalte(const Verteilungsbild& d, int w, std::int32_t v) {
  // Both ends of the range count, and the minimum of 1 prevents division by zero for an empty
  // range. With Von 100, Bis 299 and w 400, verse 150 lands in column 50 * 400 / 200 = 100 and
  // verse 299 in column 398, so verses in the range stay below w.
  const std::int64_t n = std::max<std::int64_t>(std::int64_t{d.Bis} - d.Von + 1, 1);
  return static_cast<int>((std::int64_t{v} - d.Von) * w / n);
}

// Rows repeat every 36 pixels below the 40 pixel header, so row 2 starts at 112.
int ZeilenOben(int zeile) { return kStreifenKopf + zeile * (kStreifenZeile + kStreifenAbstand); }

}  // namespace

// A strip without rows still gets the height of one, 40 + 36 + 6 = 82 pixels.
int VerteilungHoehe(const Verteilungsbild& d) {
  return ZeilenOben(static_cast<int>(std::max<std::size_t>(d.Zeilen.size(), 1))) + kStreifenRand;
}

std::int32_t VersAnStelle(const Verteilungsbild& d, int breite, int x, int y, int* zeile) {
  if (zeile) *zeile = -1;
  // Needed before the division, which rounds towards zero: y = 38 would give -2 / 36 = 0 and count
  // as the first row.
  if (y < kStreifenKopf) return -1;
  const int z = (y - kStreifenKopf) / (kStreifenZeile + kStreifenAbstand);
  // The gap below a row belongs to no row: y = 72 gives z = 0, but lies 32 pixels below the row's
  // top and is rejected.
  if (z >= static_cast<int>(d.Zeilen.size()) || y - ZeilenOben(z) >= kStreifenZeile) return -1;
  // Set before the search, so a caller can learn the row even when the result is -1 because no hit
  // is near.
  if (zeile) *zeile = z;
  const int w = Streifenbreite(breite);
  const int sx = x - kStreifenNamen;
  std::int32_t best = -1;
  // Together with the strict comparison this accepts distances 0 to 2; at equal distance the verse
  // listed first wins.
  int abstand = 3;
  for (const std::int32_t v : d.Zeilen[static_cast<std::size_t>(z)].Verse) {
    if (v < d.Von || v > d.Bis) continue;  // nicht gezeichnet, also auch nicht zu treffen
    const int a = std::abs(Spalte(d, w, v) - sx);
    if (a < abstand) {
      abstand = a;
      best = v;
    }
  }
  return best;
}

// Expects the sections in ascending verse order, since each one ends where the next begins.
std::vector<Abschnittsname> AbschnittsnamenSetzen(const Verteilungsbild& d, int breite, const QFontMetrics& fm) {
  const int w = Streifenbreite(breite);
  const int ende = kStreifenNamen + w;
  const std::size_t n = d.Abschnitte.size();
  std::vector<Abschnittsname> namen;
  // Der letzte Abschnitt (die Offenbarung ist schmal) bekommt seinen Platz zuerst, vom Ende her:
  // reicht sein eigener nicht, teilt er sich den vorigen mit dessen Namen, nach ihren Breiten.
  int letzterAnfang = ende;
  if (n > 0) {
    const int x0 = kStreifenNamen + Spalte(d, w, d.Abschnitte[n - 1].Vers);
    const int tw = fm.horizontalAdvance(QString::fromStdString(d.Abschnitte[n - 1].Name));
    letzterAnfang = x0 + 4;
    if (x0 + 4 + tw > ende) {
      const int vorher = n > 1 ? kStreifenNamen + Spalte(d, w, d.Abschnitte[n - 2].Vers) + 4 : kStreifenNamen;
      const int twVorher = n > 1 ? fm.horizontalAdvance(QString::fromStdString(d.Abschnitte[n - 2].Name)) : 0;
      // The room from the start of the previous name to the end of the strip, less the 8 pixel gap
      // between the two names.
      const int platz = std::max(ende - vorher - 8, 0);
      // With vorher 700 and ende 800, platz is 92. Names of 60 and 20 pixels both fit, so the last
      // starts at 780. Names of 100 and 84 do not, so the last gets 92 * 84 / 184 = 42 pixels and
      // starts at 758.
      letzterAnfang = twVorher + tw <= platz ? ende - tw
                                             : ende - static_cast<int>(static_cast<int64_t>(platz) * tw / (twVorher + tw));
      letzterAnfang = std::clamp(letzterAnfang, std::min(vorher, x0 + 4), x0 + 4);
    }
  }
  int frei = kStreifenNamen;  // ab hier darf der naechste Name stehen
  for (std::size_t i = 0; i < n; ++i) {
    const int x0 = kStreifenNamen + Spalte(d, w, d.Abschnitte[i].Vers);
    const int x1 = i + 1 < n ? kStreifenNamen + Spalte(d, w, d.Abschnitte[i + 1].Vers) : ende;
    const bool letzter = i + 1 == n;
    const int links = letzter ? std::max(frei, letzterAnfang) : std::max(frei, x0 + 4);
    // The last name but one stops 8 pixels before the reserved start of the last, which may lie
    // inside its own section.
    const int rechts = letzter ? ende : (i + 2 == n ? std::min(x1 - 2, letzterAnfang - 8) : x1 - 2);
    QString name = fm.elidedText(QString::fromStdString(d.Abschnitte[i].Name), Qt::ElideRight, rechts - links);
    // Wo nicht einmal ein Buchstabe passt, zeigt wenigstens "…", dass hier ein Name fehlt.
    if (name.isEmpty() && fm.horizontalAdvance(QStringLiteral("…")) <= rechts - links) name = QStringLiteral("…");
    if (name.isEmpty()) continue;
    namen.push_back({links, name});
    frei = links + fm.horizontalAdvance(name) + 8;
  }
  return namen;
}

QFont VerteilungSchrift() { return Schrift(); }

// Later steps paint over earlier ones, so the order background, tint, frames and strokes must
// stay.
void VerteilungMalen(QPainter& p, const Verteilungsbild& d, int breite) {
  const int w = Streifenbreite(breite);
  const int hoehe = VerteilungHoehe(d);
  p.fillRect(QRect(0, 0, breite, hoehe), Qt::white);
  p.setFont(Schrift());
  const QFontMetrics fm(p.font());
  const int unten = ZeilenOben(static_cast<int>(std::max<std::size_t>(d.Zeilen.size(), 1))) - kStreifenAbstand;

  // Abschnitte: Name ueber einer Klammerlinie, die den Abschnitt ueberspannt.
  const int y = kStreifenAbschnitte - 3;
  for (std::size_t i = 0; i < d.Abschnitte.size(); ++i) {
    const int x0 = kStreifenNamen + Spalte(d, w, d.Abschnitte[i].Vers);
    const int x1 = i + 1 < d.Abschnitte.size() ? kStreifenNamen + Spalte(d, w, d.Abschnitte[i + 1].Vers)
                                               : kStreifenNamen + w;
    p.setPen(QColor(120, 120, 120));
    p.drawLine(x0 + 1, y, std::max(x1 - 2, x0 + 1), y);
    p.drawLine(x0 + 1, y - 3, x0 + 1, y);
  }
  p.setPen(QColor(40, 40, 40));
  for (const Abschnittsname& a : AbschnittsnamenSetzen(d, breite, fm)) p.drawText(a.X, y - 4, a.Text);

  // Buecher: wechselnde Toenung in den Zeilen, Grenzlinien, Namen oben, wo Platz ist.
  int frei = 0;  // erste Spalte, ab der ein Name stehen darf
  for (std::size_t i = 0; i < d.Buecher.size(); ++i) {
    const int x0 = kStreifenNamen + Spalte(d, w, d.Buecher[i].Vers);
    const int x1 = i + 1 < d.Buecher.size() ? kStreifenNamen + Spalte(d, w, d.Buecher[i + 1].Vers)
                                            : kStreifenNamen + w;
    // The minimum width of 1 keeps a tinted book visible when it is narrower than one pixel
    // column.
    if (i % 2 == 1)
      for (std::size_t z = 0; z < d.Zeilen.size(); ++z)
        p.fillRect(QRect(x0, ZeilenOben(static_cast<int>(z)), std::max(x1 - x0, 1), kStreifenZeile),
                   QColor(236, 236, 236));
    if (i > 0) {
      p.setPen(QColor(190, 190, 190));
      p.drawLine(x0, kStreifenKopf - 4, x0, unten);
    }
    const QString name = QString::fromStdString(d.Buecher[i].Name);
    const int tw = fm.horizontalAdvance(name);
    // A book name is drawn whole or not at all. Only a drawn name moves frei, so a skipped long
    // name does not block a shorter one after it.
    if (x0 + 2 >= frei && x0 + 2 + tw <= kStreifenNamen + w) {
      p.setPen(QColor(80, 80, 80));
      p.drawText(x0 + 2, kStreifenKopf - 7, name);
      frei = x0 + 2 + tw + 6;
    }
  }

  // Zeilen: Name links, je belegter Pixelspalte ein Strich (viele Verse fallen auf eine Spalte).
  std::vector<char> belegt(static_cast<std::size_t>(w) + 1);
  for (std::size_t z = 0; z < d.Zeilen.size(); ++z) {
    const int oben = ZeilenOben(static_cast<int>(z));
    p.setPen(Qt::black);
    const QString name = fm.elidedText(QString::fromStdString(d.Zeilen[z].Name), Qt::ElideRight, kStreifenNamen - 8);
    p.drawText(QRect(4, oben, kStreifenNamen - 8, kStreifenZeile), Qt::AlignVCenter | Qt::AlignLeft, name);
    p.setPen(QColor(160, 160, 160));
    // An outline one pixel wide covers one pixel more than the given size, hence the - 1 on both
    // sides.
    p.drawRect(kStreifenNamen, oben, w - 1, kStreifenZeile - 1);
    // The vector is shared by all rows and must be emptied for each.
    std::fill(belegt.begin(), belegt.end(), 0);
    for (const std::int32_t v : d.Zeilen[z].Verse)
      if (v >= d.Von && v <= d.Bis) belegt[static_cast<std::size_t>(std::clamp(Spalte(d, w, v), 0, w - 1))] = 1;
    p.setPen(QColor(20, 50, 140));
    for (int x = 0; x < w; ++x)
      if (belegt[static_cast<std::size_t>(x)]) p.drawLine(kStreifenNamen + x, oben + 2, kStreifenNamen + x, oben + kStreifenZeile - 3);
  }
}

QImage VerteilungBild(const Verteilungsbild& d, int breite) {
  // A width of 0 would give a null image, which VerteilungPng would report as lack of memory.
  QImage bild(std::max(breite, 1), VerteilungHoehe(d), QImage::Format_RGB32);
  // Fehlt der Speicher fuer das Bild, bleibt es leer; ein Maler darauf fuellte die Ausgabe nur mit
  // Warnungen von Qt.
  if (bild.isNull()) return bild;
  QPainter p(&bild);
  VerteilungMalen(p, d, bild.width());
  return bild;
}

// speicherFehlt is only ever set to true, so the caller must initialise it. On failure daten keeps
// its old content.
bool VerteilungPng(const Verteilungsbild& d, int breite, std::string& daten, bool* speicherFehlt) {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  const QImage bild = VerteilungBild(d, breite);
  if (bild.isNull()) {
    if (speicherFehlt) *speicherFehlt = true;
    return false;
  }
  if (!bild.save(&puffer, "PNG")) return false;
  daten.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

bool VerteilungPdf(const Verteilungsbild& d, int breite, std::string& daten) {
  QByteArray bytes;
  {
    // The inner block ends the lifetime of writer and buffer before bytes is read.
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // Eine Seite genau so gross wie der Streifen, 96 Pixel je Zoll.
    pdf.setResolution(96);
    const int hoehe = VerteilungHoehe(d);
    // Page sizes are in points, 72 to the inch: 960 pixels become 720 points, and at 96 dots per
    // inch one painter unit stays one pixel.
    pdf.setPageSize(QPageSize(QSizeF(breite * 72.0 / 96.0, hoehe * 72.0 / 96.0), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QStringLiteral("Verteilung der Funde"));
    Druckmaler maler;
    QPainter& p = *maler;
    if (!p.begin(&pdf)) return false;
    VerteilungMalen(p, d, breite);
    p.end();
  }
  daten.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !daten.empty();
}

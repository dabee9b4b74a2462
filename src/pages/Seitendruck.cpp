/*
 * Paints chosen pages onto a paged device and writes pages out as BMP files. Each function walks a
 * vector of Seite and returns at its first failure with an error text; an empty DateiErgebnis
 * stands for success.
 */
#include "pages/Seitendruck.h"
#include "pages/Druckmaler.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QBuffer>
#include <QByteArray>

namespace {
DateiErgebnis Fehler(std::string text) { return DateiErgebnis{false, std::move(text)}; }
}  // namespace

DateiErgebnis SeitenDrucken(QPagedPaintDevice& geraet, const std::vector<Seite>& seiten,
                            const std::vector<int32_t>& auswahl) {
  if (auswahl.empty()) return {};
  Druckmaler maler;
  QPainter& p = *maler;
  if (!p.begin(&geraet)) return Fehler("Der Druck konnte nicht begonnen werden.");
  // Der Maler beginnt in der linken oberen Ecke des druckbaren Bereichs; Breite und Hoehe des
  // Geraets sind dessen Groesse in Geraetepixeln.
  const double sx = static_cast<double>(geraet.width()) / kSeitenbreite;
  // Page units become device pixels: a device 4200 wide gives sx = 4200 / 840 = 5, and sy is
  // reckoned apart, so the page may be stretched.
  const double sy = static_cast<double>(geraet.height()) / kSeitenhoehe;
  bool erste = true;
  for (int32_t i : auswahl) {
    // Skipped before newPage, so an unknown slot costs no blank sheet between pages.
    if (i < 0 || static_cast<size_t>(i) >= seiten.size()) continue;
    // begin() has already opened the first sheet; newPage is due from the second drawn page on.
    if (!erste && !geraet.newPage()) {
      p.end();
      return Fehler("Beim Drucken konnte keine neue Seite begonnen werden.");
    }
    erste = false;
    // Without save and restore the scale would multiply from page to page.
    p.save();
    p.scale(sx, sy);
    seiten[static_cast<size_t>(i)].Abspielen(p);
    p.restore();
  }
  if (!p.end()) return Fehler("Der Druck konnte nicht abgeschlossen werden.");
  return {};
}

DateiErgebnis SeitenSpeichern(const std::vector<Seite>& seiten, const std::vector<std::string>& namen) {
  for (size_t i = 0; i < namen.size() && i < seiten.size(); ++i) {
    // Erst im Speicher, dann nach den Dateiregeln: atomar und mit deutschem Fehlertext.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!seiten[i].Bild().save(&puffer, "BMP"))
      return Fehler("Die Datei \"" + namen[i] + "\" konnte nicht geschrieben werden: Das Bild lässt sich nicht umwandeln.");
    if (DateiErgebnis e = DateiSchreiben(namen[i], std::string(daten.constData(), static_cast<size_t>(daten.size())));
        !e)
      return e;
  }
  return {};
}

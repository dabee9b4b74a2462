/*
 * Draws a set page into a pixmap for the window, and sends all pages to the printer chosen in the
 * dialog, reporting a failed print.
 */
#include "chapter/Druckausgabe.h"

#include "app/Dialoge.h"
#include "chapter/Druckversion.h"

#include <QPainter>
#include <QPrinter>

QPixmap Anzeigebild(const Druckversion& dv, int seite, QSize groesse) {
  QPixmap bild(groesse);
  // A new QPixmap has undefined content, and SeiteZeichnen draws only text.
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::TextAntialiasing);
  dv.SeiteZeichnen(p, seite, QRectF(QPointF(0, 0), QSizeF(groesse)));
  return bild;
}

bool DruckversionDrucken(Dialoge& d, const Druckversion& dv) {
  QPrinter drucker(QPrinter::HighResolution);
  if (!d.DruckerWaehlen(drucker, "Ausdruck des angezeigten Bibeltextes")) return false;
  if (!dv.Drucken(drucker)) {
    // The file name is empty unless printing goes to a file.
    const std::string datei = drucker.outputFileName().toStdString();
    d.Fehlerbericht(datei.empty() ? "Der Ausdruck ist fehlgeschlagen."
                                  : "Der Ausdruck ist fehlgeschlagen: " + datei + " kann nicht geschrieben werden.");
    return false;
  }
  return true;
}

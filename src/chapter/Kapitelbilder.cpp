// Die Seitenbilder der Druckversion als BMP-Dateien. Eigene Datei, damit die Textexporte ohne
// QtGui gelinkt werden koennen (tessaril-cli).
#include "app/Dialoge.h"
#include "chapter/Druckversion.h"
#include "chapter/Kapitelexport.h"
#include "text/Dateien.h"

#include <QBuffer>
#include <QByteArray>

// Each page is encoded into a memory buffer first and written only once the encoding succeeded, so
// a page that cannot be encoded leaves no file of its own. Pages written earlier in the loop stay
// on disk.
DateiErgebnis SeitenbilderSchreiben(const Druckversion& dv, const std::string& gewaehlt) {
  for (int p = 0; p <= dv.LetzteSeite(); ++p) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const std::string name = SeitenbildName(gewaehlt, p);
    if (!dv.Seitenbild(p).save(&puffer, "BMP"))
      return {false, "Das Seitenbild " + name + " konnte nicht erzeugt werden."};
    // The length goes along explicitly because BMP data contains zero bytes, at which a string
    // built from the pointer alone would end.
    if (DateiErgebnis e = DateiSchreiben(name, std::string(daten.constData(), static_cast<size_t>(daten.size()))); !e)
      return e;
  }
  return {};
}

Speicherstatus SeitenbilderSpeichern(Dialoge& d, const std::string& projektordner, const Druckversion& dv) {
  const std::optional<std::string> pfad = ExportDialog(d, projektordner);
  if (!pfad) return Speicherstatus::Abgebrochen;
  if (DateiErgebnis e = SeitenbilderSchreiben(dv, *pfad); !e) {
    d.Fehlerbericht(e.Fehler);
    return Speicherstatus::Fehler;
  }
  return Speicherstatus::Gespeichert;
}

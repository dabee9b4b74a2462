// Die zeichnenden Formate von "kapitel" (bmp, pdf): nur im Zeichenprogramm tessaril-zeichnen,
// damit tessaril-cli ohne QtGui startet.
#include "chapter/Druckversion.h"
#include "chapter/Kapitelexport.h"
#include "cli/KapitelAusgabe.h"
#include "cli/Zeichenanwendung.h"
#include "text/Dateien.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>

#include <iostream>
#include <memory>

int KapitelZeichnen(Kapitelformat f, const std::vector<std::string>& zeilen, const std::vector<std::string>& formate,
                    const std::string& ausgabe) {
  // Nur die zeichnenden Formate brauchen Schriften und damit eine Qt-Anwendung.
  ZeichenanwendungBereitstellen();
  Druckversion dv;
  dv.Rendern(zeilen, formate);
  if (f == Kapitelformat::Bmp) {
    if (DateiErgebnis e = SeitenbilderSchreiben(dv, ausgabe); !e) {
      std::cerr << e.Fehler << "\n";
      return 2;
    }
    return 0;
  }
  // Erst vollstaendig in den Speicher drucken, dann atomar schreiben: nie ein halbes PDF, und ein
  // Schreibfehler (volle Platte) wird gemeldet statt verschluckt.
  QByteArray daten;
  bool ok = false;
  {
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QStringLiteral("Ausdruck des angezeigten Bibeltextes"));
    ok = dv.Drucken(pdf);
  }
  if (!ok) {
    std::cerr << "Die Druckversion konnte nicht in " << ausgabe << " gedruckt werden.\n";
    return 2;
  }
  if (DateiErgebnis e = DateiSchreiben(ausgabe, std::string(daten.constData(), static_cast<size_t>(daten.size())));
      !e) {
    std::cerr << e.Fehler << "\n";
    return 2;
  }
  return 0;
}

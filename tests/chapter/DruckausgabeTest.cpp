// Druck der Druckversion ueber den Druckdialog und das Bild fuer Image1.
#include "chapter/Druckausgabe.h"

#include "Druckpruefung.h"

#include "chapter/Druckversion.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QImage>

#include <gtest/gtest.h>


namespace {

// Builds 70 one-line verses whose lines stand 40 px apart. Page 1 takes 55 of them and the other
// 15 go to the next page, so the last page index is 1.
Druckversion ZweiSeiten() {
  Druckversion dv;
  dv.Rendern(std::vector<std::string>(70, "Ein Vers"), std::vector<std::string>(70, "BibFNNS020I000A040Z030Arial"));
  return dv;
}

}  // namespace

TEST(Druckausgabe, DruckdialogUndPdf) {
  const Druckversion dv = ZweiSeiten();
  ASSERT_EQ(dv.LetzteSeite(), 1);
  TempOrdner ordner;
  SkriptDialoge d;

  // Abbruch druckt nichts.
  EXPECT_FALSE(DruckversionDrucken(d, dv));
  ASSERT_EQ(d.Aufrufe.size(), 1u);
  EXPECT_EQ(d.Aufrufe[0].Art, "drucker");
  EXPECT_EQ(d.Aufrufe[0].Dialog.Titel, "Ausdruck des angezeigten Bibeltextes");

  // The scripted dialog takes its answers from these two lists: one accepts the print, the other
  // names the target file. With both still empty, the call above counted as a cancel.
  d.Drucker.push_back(true);
  d.DruckDateien.push_back(ordner / "druck.pdf");
  EXPECT_TRUE(DruckversionDrucken(d, dv));
  EXPECT_EQ(PdfSeiten(ordner / "druck.pdf"), dv.LetzteSeite() + 1);
  EXPECT_TRUE(d.Meldungen.empty());

  d.Drucker.push_back(true);
  // The subfolder fehlt is not created here, so the file cannot be written: the call returns false
  // and leaves exactly one error message.
  d.DruckDateien.push_back(ordner / "fehlt/druck.pdf");
  EXPECT_FALSE(DruckversionDrucken(d, dv));
  ASSERT_EQ(d.Meldungen.size(), 1u);
  EXPECT_EQ(d.Meldungen[0].Art, MeldungsArt::Fehler);
  EXPECT_EQ(d.Meldungen[0].Text, "Der Ausdruck ist fehlgeschlagen: " + ordner / "fehlt/druck.pdf" + " kann nicht geschrieben werden.");
}

TEST(Druckausgabe, AnzeigebildZeigtDieGestreckteSeite) {
  const Druckversion dv = ZweiSeiten();
  const QImage bild = Anzeigebild(dv, 0, QSize(596, 662)).toImage();
  ASSERT_EQ(bild.size(), QSize(596, 662));
  // Text oben links (ab Rand 100 von 1680, also ab x 35), unten rechts weiss.
  int dunkel = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 30; x < 120; ++x) dunkel += qGray(bild.pixel(x, y)) < 160;
  EXPECT_GT(dunkel, 20);
  // Text ends at 1580 of 1680, about x 560 in this picture, so x 590 lies in the blank right
  // margin.
  EXPECT_EQ(qGray(bild.pixel(590, 655)), 255);
}

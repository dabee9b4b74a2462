// Neuen Bibeltext einlesen: Verzeichnis waehlen, Originaltext lesen, Meldungen, Einstellungen.
#include "corpus/NeuerBibeltext.h"

#include "Testkorpus.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

namespace {

// Returns the content of a file as one string. The callers search it for an expected line, so an
// empty result makes them fail.
std::string Lesen(const std::string& pfad) {
  std::string s;
  DateiLesen(pfad, s);
  return s;
}

// Eine zweite Bibel mit anderem Originaltext neben der geladenen.
std::string ZweiteBibel(Testkorpus& k, bool mitRechten = true) {
  const std::string neu = k.Ordner / "Neu";
  // The single generated book carries other names ("B1" instead of "1Mo"), so its first line
  // reveals which Bible was read.
  Bibeldateien d = TestbibelDateien(KanonBuecher(1));
  if (!mitRechten) d.erase("Rechte.txt");
  TestbibelSchreiben(neu, d);
  return neu;
}

TEST(NeuerBibeltext, NeuesVerzeichnisWirdEingelesen) {
  auto k = Laden();
  const std::string alt = k->Verzeichnis;
  const std::string neu = ZweiteBibel(*k);
  // Removes the messages of the first load, so that the counts below cover only the call under
  // test.
  k->D.Leeren();
  // Queues the answer of the folder dialog; NeuenBibeltextEinlesen receives it when it asks.
  k->D.Ordner.push_back(neu);
  EXPECT_TRUE(NeuenBibeltextEinlesen(k->Z, k->D));

  ASSERT_EQ(k->D.Aufrufe.size(), 1u);
  EXPECT_EQ(k->D.Aufrufe[0].Art, "ordner");
  EXPECT_EQ(k->D.Aufrufe[0].Dialog.Titel, "Neues Bibelverzeichnis auswählen und einlesen");
  EXPECT_EQ(k->D.Aufrufe[0].Dialog.Startordner, alt);

  ASSERT_EQ(k->D.Meldungen.size(), 2u);
  EXPECT_EQ(k->D.Meldungen[0].Art, MeldungsArt::Bestaetigung);
  EXPECT_EQ(k->D.Meldungen[0].Text, "Es wurde ein neues Bibelverzeichnis definiert.\rBibelverzeichnis ist " + neu +
                                        "\rDer neue Bibeltext wurde eingelesen.");
  EXPECT_EQ(k->D.Meldungen[1].Text, "Testbibel\rFrei für Tests.");

  const Bibeldaten& b = k->Z.Bibel;
  // Only the text, its file name and LetzterVersIndex change over to the new folder.
  EXPECT_EQ(k->Z.Bibelverzeichnis, neu);
  EXPECT_EQ(b.Originaltextdatei, neu + "/Originaltext.txt");
  EXPECT_EQ(b.Originaltext[0], "B1 1,1 Vers 1 im Kapitel 1 steht hier");
  EXPECT_EQ(b.LetzterVersIndex, static_cast<int32_t>(b.Originaltext.size()) - 1);
  // Alles andere bleibt beim alten Verzeichnis bis zum naechsten Start.
  EXPECT_EQ(b.VerslisteS[VsBuch].size(), 17u);
  EXPECT_EQ(b.AnzBuecher, 3);
  // Stays at 16, the last place in the 17 old list entries, while LetzterVersIndex follows the new
  // text; the two must not be interchanged.
  EXPECT_EQ(LetzterListenIndex(b), 16);

  // The choice is saved at once, so the next start loads the new folder completely.
  EXPECT_NE(Lesen(k->Ordner / "Tessaril.ini").find("Bibel-Verzeichnis=" + neu + "\r\n"), std::string::npos);
  EXPECT_EQ(k->Z.Ladeprotokoll.back(), "Bibelverzeichnis " + neu);
}

TEST(NeuerBibeltext, VerzeichnisOhneBibeltextBleibtBeimAlten) {
  auto k = Laden();
  const std::string alt = k->Verzeichnis;
  // Kept for the comparison after the failed attempt, which must leave the old text untouched.
  const auto vorher = k->Z.Bibel.Originaltext;
  const std::string leer = k->Ordner / "Leer";
  // An empty map leaves a folder without Originaltext.txt, so the choice is valid but the reading
  // fails.
  TestbibelSchreiben(leer, {});
  k->D.Leeren();
  k->D.Ordner.push_back(leer);
  EXPECT_FALSE(NeuenBibeltextEinlesen(k->Z, k->D));
  ASSERT_EQ(k->D.Meldungen.size(), 1u);
  EXPECT_EQ(k->D.Meldungen[0].Art, MeldungsArt::Bestaetigung);
  EXPECT_EQ(k->D.Meldungen[0].Text, "Es wurde kein Bibeltext eingelesen werden.\rBibelverzeichnis ist " + leer +
                                        "\rEine Datei " + leer + "/Originaltext.txt konnte nicht eingelesen werden."
                                        "\rEs bleibt bei Bibelverzeichnis " + alt);
  EXPECT_EQ(k->Z.Bibelverzeichnis, alt);
  EXPECT_EQ(k->Z.Bibel.Originaltextdatei, alt + "/Originaltext.txt");
  EXPECT_EQ(k->Z.Bibel.Originaltext, vorher);
  EXPECT_EQ(k->Z.Bibel.LetzterVersIndex, 16);
  // The old folder is written to the settings and the log even after a failure, not the rejected
  // one.
  EXPECT_NE(Lesen(k->Ordner / "Tessaril.ini").find("Bibel-Verzeichnis=" + alt + "\r\n"), std::string::npos);
  EXPECT_EQ(k->Z.Ladeprotokoll.back(), "Bibelverzeichnis " + alt);
}

TEST(NeuerBibeltext, AbbruchSchreibtDasAlteVerzeichnis) {
  auto k = Laden();
  k->D.Leeren();
  // No folder was queued, which the scripted dialog treats as a cancelled choice; the result is
  // false and the settings are still written.
  EXPECT_FALSE(NeuenBibeltextEinlesen(k->Z, k->D));
  EXPECT_EQ(k->D.Texte(), (std::vector<std::string>{"Es wurde kein neues Bibelverzeichnis definiert.\r"
                                                     "Bibelverzeichnis ist " + k->Verzeichnis +
                                                     "\rEin neuer Bibeltext wurde nicht eingelesen."}));
  EXPECT_EQ(k->D.Meldungen[0].Art, MeldungsArt::Bestaetigung);
  EXPECT_NE(Lesen(k->Ordner / "Tessaril.ini").find("Bibel-Verzeichnis=" + k->Verzeichnis + "\r\n"),
            std::string::npos);
}

TEST(NeuerBibeltext, GleichesVerzeichnisOhneRechtedatei) {
  auto k = Laden();
  // Deleted only after the first load, so the missing rights file is noticed by the new reading
  // alone.
  DateiLoeschen(k->Verzeichnis + "/Rechte.txt");
  // Der Text hat sich auf der Platte geaendert: er wird neu gelesen.
  auto zeilen = k->Z.Bibel.Originaltext.Kopie();
  zeilen.push_back("Rt 2,3 Neu");
  ZeilenSchreiben(k->Verzeichnis + "/Originaltext.txt", zeilen);
  k->D.Leeren();
  k->D.Ordner.push_back(k->Verzeichnis);
  // Choosing the current folder again counts as a new reading and is not skipped.
  EXPECT_TRUE(NeuenBibeltextEinlesen(k->Z, k->D));
  ASSERT_EQ(k->D.Meldungen.size(), 2u);
  EXPECT_EQ(k->D.Meldungen[1].Text, "Es liegt keine Rechtedatei vor.");
  // 17 old lines and the added one are 18, so the last index is 17.
  EXPECT_EQ(k->Z.Bibel.LetzterVersIndex, 17);
}

}  // namespace

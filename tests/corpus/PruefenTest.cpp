// tessaril-cli pruefen: Meldungen, Ladeprotokoll, Zusammenfassung und Exit-Status.
#include "fixtures/Testbibel.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Lauf {
  int Status = -1;
  std::vector<std::string> Zeilen;
  bool Hat(const std::string& z) const {
    for (const auto& x : Zeilen)
      if (x == z) return true;
    return false;
  }
  // Die Zeilen ab "Bücher: " (die Zusammenfassung).
  std::vector<std::string> Zusammenfassung() const {
    for (size_t i = 0; i < Zeilen.size(); ++i)
      if (Zeilen[i].rfind("Bücher: ", 0) == 0)
        return std::vector<std::string>(Zeilen.begin() + static_cast<long>(i),
                                        Zeilen.begin() + static_cast<long>(std::min(i + 8, Zeilen.size())));
    return {};
  }
};

Lauf Pruefen(const std::string& arbeitsordner, const std::string& argumente) {
  const std::string befehl = "cd '" + arbeitsordner + "' && '" TESSARIL_CLI "' pruefen " + argumente;
  Lauf l;
  FILE* p = popen(befehl.c_str(), "r");
  if (!p) return l;
  std::string alles;
  char puffer[4096];
  for (size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) alles.append(puffer, n);
  const int s = pclose(p);
  l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  std::istringstream ein(alles);
  for (std::string z; std::getline(ein, z);) l.Zeilen.push_back(z);
  return l;
}

TEST(Pruefen, GueltigesVerzeichnis) {
  TempOrdner o;
  TestbibelSchreiben(o / "Bibel", TestbibelDateien());
  const Lauf l = Pruefen(o.Pfad(), "'" + (o / "Bibel") + "'");
  EXPECT_EQ(l.Status, 0);
  ASSERT_GE(l.Zeilen.size(), 3u);
  EXPECT_EQ(l.Zeilen[0], "MELDUNG: Testbibel / Frei für Tests.");
  EXPECT_EQ(l.Zeilen[1], "INI-Datei " + (o / "Tessaril.ini"));
  EXPECT_EQ(l.Zeilen[2], "Bibeltext aus " + (o / "Bibel") + "/Originaltext.txt");
  EXPECT_EQ(l.Zusammenfassung(), (std::vector<std::string>{
                                     "Bücher: 3", "Verse: 17", "Anzeigezeilen: 24", "Wörter: 6",
                                     "Hauptwörter: 3", "BuchnamenOK: ja", "VerslistenOK: ja",
                                     "TextMitAdressenOK: ja"}));
  EXPECT_EQ(l.Zeilen.back(), "TextMitAdressenOK: ja");
  EXPECT_FALSE(l.Hat("[Laufzeitinformation]"));
}

TEST(Pruefen, FehlerUndLaufzeit) {
  TempOrdner o;
  Bibeldateien d = TestbibelDateien();
  d["TextMitAdressen_Text.txt"].pop_back();
  d["VersListe_Buch.txt"][16] = "Ruht";
  TestbibelSchreiben(o / "Bibel", d);
  const Lauf l = Pruefen(o.Pfad(), "--laufzeit '" + (o / "Bibel") + "'");
  EXPECT_EQ(l.Status, 1);
  EXPECT_TRUE(l.Hat("MELDUNG: Fehler: / Anzahl der definierten Buchnamen 3 / "
                    "Anzahl der Bücher der eingelesenen Bibelversion 4"));
  EXPECT_TRUE(l.Hat("MELDUNG: Text mit Adressen wurde nicht korrekt eingelesen."));
  EXPECT_EQ(l.Zusammenfassung()[0], "Bücher: 4");
  EXPECT_EQ(l.Zusammenfassung()[7], "TextMitAdressenOK: nein");
  EXPECT_TRUE(l.Hat("[Laufzeitinformation]"));
  EXPECT_TRUE(l.Hat("niO Ruht*Fehler*Fehler*Fehler*Fehler*Fehler"));
  EXPECT_TRUE(l.Hat("[KapUe1]"));
  EXPECT_TRUE(l.Hat("Neues Buch Genesis0 1 1"));
  EXPECT_TRUE(l.Hat("High(AnzBuchKapitel)=3"));
  EXPECT_TRUE(l.Hat("[KapUe2]"));
}

TEST(Pruefen, BuchzahlAllein) {
  // Alle drei Merkmale gueltig, aber ein Buch mehr als Buchnamen: Status 1.
  TempOrdner o;
  Bibeldateien d = TestbibelDateien();
  d["VersListe_Buch.txt"][4] = "2. Mose";
  TestbibelSchreiben(o / "Bibel", d);
  const Lauf l = Pruefen(o.Pfad(), "'" + (o / "Bibel") + "'");
  EXPECT_EQ(l.Status, 1);
  EXPECT_EQ(l.Zusammenfassung()[5], "BuchnamenOK: ja");
}

TEST(Pruefen, OhneOriginaltextUndFalscherAufruf) {
  TempOrdner o;
  const Lauf ohne = Pruefen(o.Pfad(), "'" + (o / "fehlt") + "'");
  EXPECT_EQ(ohne.Status, 1);
  ASSERT_FALSE(ohne.Zeilen.empty());
  EXPECT_EQ(ohne.Zeilen[0].rfind("MELDUNG: ", 0), 0u);
  EXPECT_EQ(ohne.Zusammenfassung()[1], "Verse: 0");
  EXPECT_EQ(Pruefen(o.Pfad(), "2>/dev/null").Status, 2);
  EXPECT_EQ(Pruefen(o.Pfad(), "a b 2>/dev/null").Status, 2);
}

}  // namespace

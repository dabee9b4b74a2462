// Schreibfehler: jeder Befehl meldet eine Ausgabe, die nicht ganz geschrieben wurde, auf Deutsch
// mit Status 2. Die Standardausgabe geht dafuer nach /dev/full, Dateien stossen an eine kleine
// Dateigroessengrenze (ulimit -f, SIGXFSZ ignoriert, damit write mit EFBIG scheitert).
#include "fixtures/Testbibel.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Lauf {
  int Status = -1;
  std::string Fehler;
};

// Startet tessaril-cli im Ordner mit den Argumenten; aus ist das Ziel der Standardausgabe,
// grenze (wenn > 0) die Dateigroessengrenze in Bloecken der Shell.
Lauf Starten(const TempOrdner& o, const std::string& args, const std::string& aus, int grenze = 0) {
  const std::string fehler = o / "fehler.txt";
  std::string befehl = "cd '" + o.Pfad() + "' && trap '' XFSZ && ";
  if (grenze > 0) befehl += "ulimit -f " + std::to_string(grenze) + " && ";
  // Ein haengender Lauf (FIFO) endet nach einer Minute mit Status 124.
  befehl += "exec timeout 60 '" TESSARIL_CLI "' " + args + " > " + aus + " 2> '" + fehler + "'";
  Lauf l;
  const int s = std::system(befehl.c_str());
  l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  DateiLesen(fehler, l.Fehler);
  return l;
}

class Befehlsprozess : public ::testing::Test {
 protected:
  void SetUp() override {
    TestbibelSchreiben(o / "Bibel", TestbibelDateien(KanonBuecher(3)));
    ASSERT_TRUE(ZeilenSchreiben(o / "feld.ut8", {"Vers", "Kapitel"}));
    std::filesystem::create_directories(o / "quelle");
    std::string genesis = "Kapitel 1\n";
    for (int v = 1; v <= 100; ++v) genesis += std::to_string(v) + " Im Anfang schuf Gott Himmel und Erde.\n";
    ASSERT_TRUE(DateiSchreiben(o / "quelle/Genesis.txt", genesis));
  }
  TempOrdner o;
};

const char* const kAusgabe = "Fehler: Die Ausgabe konnte nicht vollständig geschrieben werden.";

TEST_F(Befehlsprozess, VolleStandardausgabe) {
  const struct {
    const char* args;
    int status;  // ohne Fehler
  } faelle[] = {
      {"--version", 0},
      {"pruefen Bibel", 0},
      {"pruefen Bibel --laufzeit", 0},
      {"wortliste Bibel", 0},
      {"suche Bibel feld.ut8", 0},
      {"statistik Bibel feld.ut8", 0},
      {"kapitel Bibel 1", 0},
      {"vorbereiten --text quelle ziel", 0},
  };
  for (const auto& f : faelle) {
    std::filesystem::remove_all(o / "ziel");
    const Lauf gut = Starten(o, f.args, "/dev/null");
    EXPECT_EQ(gut.Status, f.status) << f.args << ": " << gut.Fehler;
    EXPECT_EQ(gut.Fehler.find(kAusgabe), std::string::npos) << f.args;
    std::filesystem::remove_all(o / "ziel");
    const Lauf voll = Starten(o, f.args, "/dev/full");
    EXPECT_EQ(voll.Status, 2) << f.args;
    EXPECT_NE(voll.Fehler.find(kAusgabe), std::string::npos) << f.args << ": " << voll.Fehler;
  }
}

TEST_F(Befehlsprozess, DateiAnDerGroessengrenze) {
  const struct {
    const char* args;
    const char* datei;
    const char* meldung;
  } faelle[] = {
      {"suche Bibel feld.ut8 -o aus.ut8", "aus.ut8", "Das Schreiben der Datei"},
      {"statistik Bibel feld.ut8 --ansicht buecher -o aus.txt", "aus.txt", "Das Schreiben der Datei"},
      {"kapitel Bibel 1 --format htm -o k.htm", "k.htm", "Das Schreiben der Datei"},
      {"kapitel Bibel 1 --format pdf -o k.pdf", "k.pdf", "Das Schreiben der Datei"},
      {"kapitel Bibel 1 --format bmp -o k.bmp", "k.bmp", "Das Schreiben der Datei"},
      {"seiten Bibel feld.ut8 -o s.pdf", "s.pdf", "Das Schreiben der Datei"},
      {"vorbereiten --text quelle ziel", "ziel", "kann nicht geschrieben werden"},
  };
  for (const auto& f : faelle) {
    std::filesystem::remove_all(o / "ziel");
    const Lauf l = Starten(o, f.args, "/dev/null", 2);
    EXPECT_EQ(l.Status, 2) << f.args;
    EXPECT_NE(l.Fehler.find(f.meldung), std::string::npos) << f.args << ": " << l.Fehler;
    EXPECT_NE(l.Fehler.find("Datei zu groß"), std::string::npos) << f.args << ": " << l.Fehler;
    // Nichts Halbes bleibt liegen.
    EXPECT_FALSE(std::filesystem::exists(o / f.datei)) << f.args;
  }
}

// Eine FIFO oder ein Geraet an Stelle einer Bibeldatei: pruefen endet (statt zu warten) und nennt
// die Datei im Ladeprotokoll.
TEST_F(Befehlsprozess, BesondereDateienImBibelverzeichnis) {
  const struct {
    const char* datei;
    bool fifo;
    int status;
    const char* zeile;
  } faelle[] = {
      {"VersListe_Text.txt", true, 1, "Probleme beim Einlesen der Verslisten aus "},
      {"TextMitAdressen_Vers.txt", true, 1, "Probleme beim Einlesen des Textes mit Adressen - Vers - aus "},
      {"Wortliste.txt", false, 0, "Probleme beim Einlesen der Wortliste aus "},
  };
  for (const auto& f : faelle) {
    std::filesystem::remove_all(o / "Bibel");
    TestbibelSchreiben(o / "Bibel", TestbibelDateien());
    const std::string pfad = o / ("Bibel/" + std::string(f.datei));
    std::filesystem::remove(pfad);
    if (f.fifo)
      ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
    else
      std::filesystem::create_symlink("/dev/zero", pfad);
    const Lauf l = Starten(o, "pruefen Bibel", "aus.txt");
    EXPECT_EQ(l.Status, f.status) << f.datei;
    std::string aus;
    DateiLesen(o / "aus.txt", aus);
    EXPECT_NE(aus.find(f.zeile), std::string::npos) << f.datei << ": " << aus;
  }
}

}  // namespace

// Die Programme der Kommandozeile als eigene Prozesse. Schreibfehler: jeder Befehl meldet eine
// Ausgabe, die nicht ganz geschrieben wurde, auf Deutsch mit Status 2; die Standardausgabe geht
// dafuer nach /dev/full, Dateien stossen an eine kleine Dateigroessengrenze (ulimit -f). Dazu
// besondere Ziele von -o, Speichermangel (ulimit -v), ein unbrauchbares Bibelverzeichnis und
// --help.
#include "fixtures/Testbibel.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Lauf {
  int Status = -1;
  std::string Fehler;
};

// Startet tessaril-cli im Ordner mit den Argumenten; aus ist das Ziel der Standardausgabe,
// grenze (wenn > 0) die Dateigroessengrenze in Bloecken der Shell, speicher (wenn > 0) die Grenze
// des Adressraums in KB. Das Programm selbst muss SIGXFSZ ignorieren, damit es die
// Groessengrenze meldet, statt still beendet zu werden.
Lauf Starten(const TempOrdner& o, const std::string& args, const std::string& aus, int grenze = 0,
             long speicher = 0) {
  const std::string fehler = o / "fehler.txt";
  std::string befehl = "cd '" + o.Pfad() + "' && ";
  if (grenze > 0) befehl += "ulimit -f " + std::to_string(grenze) + " && ";
  if (speicher > 0) befehl += "ulimit -v " + std::to_string(speicher) + " && ";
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

const char* const kAusgabe = "Fehler: Die Ausgabe konnte nicht vollständig geschrieben werden";
const char* const kVoll = "Fehler: Die Ausgabe konnte nicht vollständig geschrieben werden: Kein Speicherplatz mehr auf dem Gerät.\n";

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
    EXPECT_NE(voll.Fehler.find(kVoll), std::string::npos) << f.args << ": " << voll.Fehler;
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
  // Eine vorhandene Datei bleibt, wie sie war.
  ASSERT_TRUE(DateiSchreiben(o / "alt.pdf", "alt"));
  for (const auto& f : faelle) {
    std::filesystem::remove_all(o / "ziel");
    const Lauf l = Starten(o, f.args, "/dev/null", 2);
    EXPECT_EQ(l.Status, 2) << f.args;
    EXPECT_NE(l.Fehler.find(f.meldung), std::string::npos) << f.args << ": " << l.Fehler;
    EXPECT_NE(l.Fehler.find("Datei zu groß"), std::string::npos) << f.args << ": " << l.Fehler;
    // Nichts Halbes bleibt liegen.
    EXPECT_FALSE(std::filesystem::exists(o / f.datei)) << f.args;
  }
  const Lauf l = Starten(o, "kapitel Bibel 1 --format pdf -o alt.pdf", "/dev/null", 2);
  EXPECT_EQ(l.Status, 2) << l.Fehler;
  std::string alt;
  DateiLesen(o / "alt.pdf", alt);
  EXPECT_EQ(alt, "alt");
  for (const auto& e : std::filesystem::directory_iterator(o.Pfad()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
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

// -o auf etwas anderes als eine gewoehnliche Datei: eine Verknuepfung bleibt und ihr Ziel wird
// ersetzt, FIFO und Geraet bekommen die Daten, statt ersetzt zu werden (als root ersetzte sonst
// "-o /dev/null" den Geraeteeintrag des Systems), ein Ordner wird abgelehnt.
TEST_F(Befehlsprozess, BesondereAusgabeziele) {
  ASSERT_TRUE(DateiSchreiben(o / "echt.ut8", "alt"));
  std::filesystem::create_symlink("echt.ut8", o / "verweis.ut8");
  const Lauf verweis = Starten(o, "suche Bibel feld.ut8 -o verweis.ut8", "/dev/null");
  EXPECT_EQ(verweis.Status, 0) << verweis.Fehler;
  EXPECT_TRUE(std::filesystem::is_symlink(o / "verweis.ut8"));
  std::string echt;
  DateiLesen(o / "echt.ut8", echt);
  EXPECT_NE(echt.find("Vers"), std::string::npos) << echt;

  ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0600), 0);
  const Lauf fifo = Starten(o, "kapitel Bibel 1 -o fifo", "/dev/null");
  EXPECT_EQ(fifo.Status, 2);
  EXPECT_EQ(fifo.Fehler, "Das Schreiben der Datei \"fifo\" ist nicht möglich: Die FIFO hat keinen Leser.\n");
  EXPECT_TRUE(std::filesystem::is_fifo(o / "fifo"));

  std::filesystem::create_directories(o / "ordner");
  const Lauf ordner = Starten(o, "statistik Bibel feld.ut8 -o ordner", "/dev/null");
  EXPECT_EQ(ordner.Status, 2);
  EXPECT_NE(ordner.Fehler.find("Das Schreiben der Datei \"ordner\" ist nicht möglich: Ist ein Verzeichnis.\n"),
            std::string::npos)
      << ordner.Fehler;

  // Die Standardausgabe als Datei: /proc/self/fd/1 ist eine Verknuepfung auf die Leitung.
  const std::string leitung = "cd '" + o.Pfad() + "' && '" TESSARIL_CLI "' suche Bibel feld.ut8 -o /proc/self/fd/1 | cat > '" +
                              (o / "geleitet.ut8") + "'";
  EXPECT_EQ(std::system(leitung.c_str()), 0);
  std::string geleitet;
  DateiLesen(o / "geleitet.ut8", geleitet);
  EXPECT_EQ(geleitet, echt);

  // Ein Geraet anlegen darf nur root.
  if (::mknod((o / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "mknod braucht Root-Rechte";
  for (const char* args : {"suche Bibel feld.ut8 -o null", "kapitel Bibel 1 --format pdf -o null"}) {
    const Lauf geraet = Starten(o, args, "/dev/null");
    EXPECT_EQ(geraet.Status, 0) << args << ": " << geraet.Fehler;
    EXPECT_TRUE(std::filesystem::is_character_file(o / "null")) << args;
  }
}

// Kein Speicher mehr beim Laden (ulimit -v): eine deutsche Meldung und Status 1 statt eines
// Abbruchs durch std::bad_alloc, und keine Ausgabedatei. Die Testbibel ist so lang, dass ihre
// Verslisten nicht mehr in die Grenze passen, das Programm und der gelesene Text aber schon.
TEST_F(Befehlsprozess, KeinSpeicherBeimLaden) {
#ifdef TESSARIL_SANITIZER
  GTEST_SKIP() << "ulimit -v und AddressSanitizer vertragen sich nicht";
#endif
  // Zehn Millionen Verse: der Text hat 30 MB, die Verslisten braeuchten ein Vielfaches.
  std::string text;
  text.reserve(30000000);
  for (int v = 0; v < 10000000; ++v) text += "a\r\n";
  ASSERT_TRUE(DateiSchreiben(o / "Bibel/Originaltext.txt", text));
  // Grenze des Adressraums in KB, auch fuer tessaril-zeichnen mit Qt gross genug.
  constexpr long kSpeicher = 300000;
  for (const char* args : {"pruefen Bibel", "statistik Bibel feld.ut8 -o aus.txt", "kapitel Bibel 1 -o aus.txt",
                           "kapitel Bibel 1 --format pdf -o aus.pdf", "seiten Bibel feld.ut8 -o aus.pdf"}) {
    const Lauf l = Starten(o, args, "/dev/null", 0, kSpeicher);
    EXPECT_EQ(l.Status, 1) << args << ": " << l.Fehler;
    EXPECT_NE(l.Fehler.find("Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen."), std::string::npos)
        << args << ": " << l.Fehler;
    EXPECT_FALSE(std::filesystem::exists(o / "aus.txt")) << args;
    EXPECT_FALSE(std::filesystem::exists(o / "aus.pdf")) << args;
  }
}

// Jeder Befehl unter einigen engen Grenzen des Adressraums: er gelingt, oder er sagt auf Deutsch,
// dass Speicher fehlt (Status 1, keine Ausgabedatei); nie ein Abbruch, nie englische Zeilen des
// Laders, von Qt oder der C++-Laufzeit, nie eine Meldung, die der Bibel die Schuld gibt. Auch ein
// Hilfsprogramm, das mit seinen Bibliotheken nicht in die Grenze passt.
TEST_F(Befehlsprozess, JederBefehlUnterEngenGrenzen) {
#ifdef TESSARIL_SANITIZER
  GTEST_SKIP() << "ulimit -v und AddressSanitizer vertragen sich nicht";
#endif
  for (const long speicher : {20000L, 32000L, 48000L, 80000L})
    for (const char* args :
         {"pruefen Bibel", "wortliste Bibel", "suche Bibel feld.ut8 -o aus.txt",
          "statistik Bibel feld.ut8 -o aus.txt", "analyse Bibel feld.ut8 --ansicht woerter -o aus.txt",
          "analyse Bibel feld.ut8 --ansicht verteilung --format png -o aus.png", "kapitel Bibel 1 -o aus.txt",
          "kapitel Bibel 1 --format pdf -o aus.pdf", "seiten Bibel feld.ut8 -o aus.pdf",
          "vorbereiten --text quelle Ziel"}) {
      for (const char* datei : {"aus.txt", "aus.png", "aus.pdf", "Ziel"}) std::filesystem::remove_all(o / datei);
      const std::string fall = std::to_string(speicher) + " KB: " + args;
      const Lauf l = Starten(o, args, "/dev/null", 0, speicher);
      if (l.Status != 0) {
        EXPECT_EQ(l.Status, 1) << fall << ": " << l.Fehler;
        EXPECT_TRUE(l.Fehler.find("Nicht genügend Speicher") != std::string::npos ||
                    l.Fehler.find("nicht genügend Speicher") != std::string::npos)
            << fall << ": " << l.Fehler;
        for (const char* datei : {"aus.txt", "aus.png", "aus.pdf", "Ziel"})
          EXPECT_FALSE(std::filesystem::exists(o / datei)) << fall << ": " << datei;
      }
      for (const char* fremd : {"terminate called", "bad_alloc", "error while loading", "QPainter",
                                "nicht korrekt eingelesen", "Ungleiche Dateilänge"})
        EXPECT_EQ(l.Fehler.find(fremd), std::string::npos) << fall << ": " << l.Fehler;
    }
}

// Der Verteilungsstreifen als PNG und PDF unter knappen Grenzen des Adressraums: entweder er
// entsteht, oder der Befehl sagt auf Deutsch, dass Speicher fehlt (Status 1, keine Datei); nie
// ein Abbruch (134), nie englische Zeilen von Qt oder der C++-Laufzeit.
TEST_F(Befehlsprozess, StreifenUnterKnappemSpeicher) {
#ifdef TESSARIL_SANITIZER
  GTEST_SKIP() << "ulimit -v und AddressSanitizer vertragen sich nicht";
#endif
  for (const long speicher : {100000L, 130000L, 160000L})
    for (const char* format : {"png", "pdf"}) {
      const std::string ziel = std::string("aus.") + format;
      std::filesystem::remove(o / ziel);
      const std::string fall = std::to_string(speicher) + " KB, " + format;
      const Lauf l = Starten(o, "analyse Bibel feld.ut8 --ansicht verteilung --breite 20000 --format " +
                                    std::string(format) + " -o " + ziel,
                             "/dev/null", 0, speicher);
      if (l.Status == 0) {
        EXPECT_TRUE(std::filesystem::exists(o / ziel)) << fall;
      } else {
        EXPECT_EQ(l.Status, 1) << fall << ": " << l.Fehler;
        EXPECT_NE(l.Fehler.find("Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen."), std::string::npos)
            << fall << ": " << l.Fehler;
        EXPECT_FALSE(std::filesystem::exists(o / ziel)) << fall;
      }
      for (const char* fremd : {"QPainter", "terminate called", "std::bad_alloc"})
        EXPECT_EQ(l.Fehler.find(fremd), std::string::npos) << fall << ": " << l.Fehler;
    }
}

// Eine Datei der Bibel, fuer die der Speicher unter der Grenze des Adressraums nicht reicht (400 MB,
// duenn angelegt), auf dem Vorlesefaden (VersListe_Text) wie beim Laden selbst (TextMitAdressen_Text):
// die Meldung sagt, dass Speicher fehlt, statt der Bibel die Schuld zu geben; Status 1, keine
// Ausgabedatei und kein Abbruch.
TEST_F(Befehlsprozess, KeinSpeicherFuerEineDateiDerBibel) {
#ifdef TESSARIL_SANITIZER
  GTEST_SKIP() << "ulimit -v und AddressSanitizer vertragen sich nicht";
#endif
  for (const char* datei : {"VersListe_Text.txt", "TextMitAdressen_Text.txt"}) {
    TestbibelSchreiben(o / "Bibel", TestbibelDateien(KanonBuecher(3)));
    ASSERT_EQ(::truncate((o / ("Bibel/" + std::string(datei))).c_str(), off_t{400} << 20), 0);
    for (const long speicher : {150000L, 300000L}) {
      for (const char* args : {"pruefen Bibel", "kapitel Bibel 1 -o aus.txt", "statistik Bibel feld.ut8 -o aus.txt"}) {
        const std::string fall = std::string(datei) + ", " + std::to_string(speicher) + " KB: " + args;
        const Lauf l = Starten(o, args, "aus.log", 0, speicher);
        EXPECT_EQ(l.Status, 1) << fall << ": " << l.Fehler;
        EXPECT_NE(l.Fehler.find("Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen."), std::string::npos)
            << fall << ": " << l.Fehler;
        std::string aus;
        DateiLesen(o / "aus.log", aus);
        EXPECT_EQ((aus + l.Fehler).find("nicht korrekt eingelesen"), std::string::npos) << fall;
        EXPECT_FALSE(std::filesystem::exists(o / "aus.txt")) << fall;
      }
    }
  }
}

// Ein Bibelverzeichnis, das sich nicht richtig laden laesst (hier eine leere Datei der
// Buchnamen): jeder Befehl endet mit Status 1 und der Meldung des Ladens, statt ein leeres
// Ergebnis als Erfolg zu schreiben; auch --buch 1 ist dann ein Fehler in den Daten.
TEST_F(Befehlsprozess, UnbrauchbaresBibelverzeichnis) {
  ASSERT_TRUE(DateiSchreiben(o / "Bibel/Buchnamen_lang.txt", ""));
  for (const char* args : {"pruefen Bibel", "statistik Bibel feld.ut8 -o aus.txt",
                           "statistik Bibel feld.ut8 --ansicht kapitel --buch 1 -o aus.txt", "seiten Bibel feld.ut8 -o aus.pdf",
                           "kapitel Bibel 1 -o aus.txt", "kapitel Bibel 1 --format pdf -o aus.pdf"}) {
    const Lauf l = Starten(o, args, "/dev/null");
    EXPECT_EQ(l.Status, 1) << args << ": " << l.Fehler;
    if (std::string(args).rfind("pruefen", 0) != 0) {
      EXPECT_NE(l.Fehler.find("Fehler: Ungleiche Dateilänge."), std::string::npos) << args << ": " << l.Fehler;
    }
    EXPECT_FALSE(std::filesystem::exists(o / "aus.txt")) << args;
    EXPECT_FALSE(std::filesystem::exists(o / "aus.pdf")) << args;
  }
}

// Ein Hilfsprogramm (tessaril-zeichnen, tessaril-vorbereiten), das nicht starten kann, meldet
// tessaril-cli auf Deutsch mit Status 1; seinen eigenen Status gibt es sonst weiter. Die
// Hilfsprogramme sind hier Skripte neben einer Kopie von tessaril-cli.
TEST_F(Befehlsprozess, HilfsprogrammStartetNicht) {
  const std::string bin = o / "bin";
  std::filesystem::create_directories(bin);
  std::filesystem::copy_file(TESSARIL_CLI, bin + "/tessaril-cli");
  struct Fall {
    const char* Skript;
    int Status;
    const char* Meldung;
  };
  for (const Fall& f :
       {Fall{"echo \"$0: error while loading shared libraries: libQt6Gui.so.6: failed to map segment\" >&2; exit 127", 1,
             "ließ sich nicht starten (nicht genügend Speicher für seine Bibliotheken, oder eine fehlt)"},
        Fall{"kill -KILL $$", 1, "wurde abgebrochen"}, Fall{"echo 'Fehler: selbst' >&2; exit 2", 2, "Fehler: selbst"},
        Fall{"exit 0", 0, ""}}) {
    for (const char* name : {"tessaril-zeichnen", "tessaril-vorbereiten"}) {
      const std::string skript = bin + "/" + name;
      ASSERT_TRUE(DateiSchreiben(skript, std::string("#!/bin/sh\n") + f.Skript + "\n"));
      std::filesystem::permissions(skript, std::filesystem::perms::owner_all);
    }
    for (const char* args : {"seiten Bibel feld.ut8 -o aus.pdf", "vorbereiten --text quelle Ziel"}) {
      const std::string befehl = "cd '" + o.Pfad() + "' && bin/tessaril-cli " + args + " 2> fehler.txt";
      const int s = std::system(befehl.c_str());
      std::string fehler;
      DateiLesen(o / "fehler.txt", fehler);
      EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, f.Status) << f.Skript << ", " << args << ": " << fehler;
      EXPECT_NE(fehler.find(f.Meldung), std::string::npos) << f.Skript << ", " << args << ": " << fehler;
      // Die englische Zeile des Laders bleibt weg.
      EXPECT_EQ(fehler.find("error while loading"), std::string::npos) << f.Skript << ", " << args << ": " << fehler;
    }
  }
}

// --help: der Aufruf auf die Standardausgabe, Status 0, nichts auf der Fehlerausgabe.
TEST_F(Befehlsprozess, HilfeAufDerStandardausgabe) {
  for (const char* args : {"--help", "help", "pruefen --help", "wortliste --help", "suche --help", "statistik --help",
                           "kapitel --help", "kapitel --format pdf --help", "seiten --help", "vorbereiten --help",
                           "holen --help", "analyse --help"}) {
    const Lauf l = Starten(o, args, "aus.txt");
    EXPECT_EQ(l.Status, 0) << args;
    EXPECT_EQ(l.Fehler, "") << args;
    std::string aus;
    DateiLesen(o / "aus.txt", aus);
    EXPECT_EQ(aus.rfind("Aufruf: tessaril-cli", 0), 0u) << args << ": " << aus;
  }
}

}  // namespace

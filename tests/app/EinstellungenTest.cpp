/*
 * Checks what gets written to and read from the settings file, and the rules that turn stored
 * numbers into window positions. Settings objects fill in a default when a value is missing or
 * broken, and the geometry functions read through them before fitting the result to the screen.
 * Further tests cover the rights text, splitting a project folder and splitting a verse line. Most
 * tests run a table of inputs with expected outputs and name the failing row. Files are created in
 * a fresh temporary folder per test or per case, so no test depends on another.
 */
#include "app/Einstellungen.h"
#include "app/Geometrie.h"
#include "app/Rechte.h"
#include "app/Zustand.h"
#include "corpus/Bibeldaten.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

// The calls switch between sections on purpose. Sections appear in the order of their first write,
// and a later key joins its existing section, so Projekt-Verzeichnis lands under Bibel-Verzeichnis
// although it was written last. Each section ends with an empty line.
TEST(Einstellungen, SchreibtGenauDasDateiformat) {
  TempOrdner o;
  Einstellungen ini;
  ini.Oeffnen(o / "Tessaril.ini");
  ini.SchreibeText("Verzeichnisse", "Bibel-Verzeichnis", "/a b/Bibeltext");
  ini.SchreibeText("Projekt", "Projekt-Name", "Liebe \"Gottes\"");
  ini.SchreibeZahl("Dimension", "Konkordanz.Top", -7);
  ini.SchreibeText("Verzeichnisse", "Projekt-Verzeichnis", "/p");
  ASSERT_TRUE(ini.Zurueckschreiben());
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(o / "Tessaril.ini", inhalt));
  EXPECT_EQ(inhalt,
            "[Verzeichnisse]\r\nBibel-Verzeichnis=/a b/Bibeltext\r\nProjekt-Verzeichnis=/p\r\n\r\n"
            "[Projekt]\r\nProjekt-Name=Liebe \"Gottes\"\r\n\r\n"
            "[Dimension]\r\nKonkordanz.Top=-7\r\n\r\n");
  // A second object reads from disk, so the result cannot come from memory. The quotation marks
  // are part of the value and have to survive the round trip.
  Einstellungen wieder;
  wieder.Oeffnen(o / "Tessaril.ini");
  EXPECT_EQ(wieder.LeseText("Projekt", "Projekt-Name", ""), "Liebe \"Gottes\"");
  EXPECT_EQ(wieder.LeseZahl("Dimension", "Konkordanz.Top", 50), -7);
}

// Damaged content must neither stop reading nor leave half-read values behind: each case has to
// end with the same defaults. A key before any section header does not count, and neither 3145728
// nines nor "abc" yields a number.
TEST(Einstellungen, KaputteDateienGebenVorgaben) {
  struct Fall {
    const char* name;
    std::string inhalt;
  };
  std::string binaer;
  // 37 is odd, so i * 37 modulo 256 runs through all 256 byte values, 16 times over 4096 bytes.
  // That includes zero bytes, line ends and brackets.
  for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 37) & 0xFF);
  const Fall faelle[] = {
      {"binaer", binaer},
      {"ohne Abschnitte", "Bibel-Verzeichnis=/x\r\nKonkordanz.Top=3\r\n"},
      {"riesiger Wert", "[Dimension]\r\nKonkordanz.Height=" + std::string(3 << 20, '9') + "\r\n"},
      {"offene Klammer", "[Dimension\r\nKonkordanz.Height=7\r\n"},
      {"nur CR", "[Dimension]\rKonkordanz.Height=abc\r"},
  };
  for (const auto& f : faelle) {
    TempOrdner o;
    ASSERT_TRUE(DateiSchreiben(o / "Tessaril.ini", f.inhalt));
    Einstellungen ini;
    ini.Oeffnen(o / "Tessaril.ini");
    Fenstergeometrie g;
    AlleGeometrienLesen(ini, g);
    // The order of the fields is Top, Left, Height, Width: the default is 1100 high and 1250 wide.
    EXPECT_EQ(g[FensterArt::Konkordanz], (Geometrie{50, 50, 1100, 1250})) << f.name;
    EXPECT_EQ(g[FensterArt::DrBild], (Geometrie{50, 50, 578, 810})) << f.name;
    EXPECT_EQ(ini.LeseText("Verzeichnisse", "Bibel-Verzeichnis", "vorgabe"), "vorgabe") << f.name;
  }
}

TEST(Einstellungen, DoppelteSchluesselUndGrossschreibung) {
  TempOrdner o;
  ASSERT_TRUE(DateiSchreiben(o / "t.ini",
                             "[Dimension]\r\nKonkordanz.Top=1\r\nkonkordanz.top=2\r\n"
                             "[dimension]\r\nKonkordanz.Left=3\r\n"));
  Einstellungen ini;
  ini.Oeffnen(o / "t.ini");
  // The first of several matching entries wins, so the later 2 must not replace the 1.
  EXPECT_EQ(ini.LeseZahl("Dimension", "Konkordanz.Top", 50), 1);
  // Left stands only under the lower-case [dimension] header, so the lookup has to ignore case in
  // section names and go on past the first block.
  EXPECT_EQ(ini.LeseZahl("Dimension", "Konkordanz.Left", 50), 3);
}

TEST(Einstellungen, Dezimalzahlen) {
  // Blanks around the number and a leading sign are allowed, while trailing letters, hexadecimal
  // and a lone sign are refused. 2147483647 still fits an int, one more fails instead of wrapping.
  // The smallest int is written as -2147483647 - 1 because 2147483648 itself is no int literal.
  const std::pair<const char*, std::optional<int>> faelle[] = {
      {"1100", 1100}, {" 42 ", 42},     {"-5", -5},          {"+5", 5},
      {"abc", {}},    {"", {}},         {"12a", {}},         {"0x10", {}},
      {"-", {}},      {"2147483647", 2147483647}, {"2147483648", {}}, {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [text, erwartet] : faelle) {
    int z = 0;
    bool ok = DezimalzahlLesen(text, z);
    EXPECT_EQ(ok, erwartet.has_value()) << text;
    // An empty optional must not be dereferenced, so the value is compared only when both sides
    // have one.
    if (ok && erwartet) {
      EXPECT_EQ(z, *erwartet) << text;
    }
  }
}

TEST(Geometrie, Einpassregel) {
  struct Fall {
    Geometrie ein;
    int hoehe, breite;
    Geometrie aus;
  };
  // With a margin of 50 on a 1280 x 1024 screen, the height is capped at 1024 - 100 = 924 and the
  // width at 1280 - 100 = 1180. A window reaching past the right edge, 900 + 500 = 1400, goes back
  // to Left 50 and is not merely shifted until it fits. In the last row Left + Width is
  // 4000000000, more than a 32-bit int can hold.
  const Fall faelle[] = {
      {{0, 100, 1100, 800}, 1024, 1280, {50, 100, 924, 800}},     // zu hoch und zu weit oben
      {{60, 60, 500, 500}, 1024, 1280, {60, 60, 500, 500}},       // passt
      {{100, 40, 500, 500}, 1024, 1280, {100, 50, 500, 500}},     // links vor dem Rand
      {{100, 900, 500, 500}, 1024, 1280, {100, 50, 500, 500}},    // ragt rechts hinaus
      {{100, 100, 500, 2000}, 1024, 1280, {100, 50, 500, 1180}},  // breiter als der Bildschirm
      {{2000000000, 2000000000, 2000000000, 2000000000}, 1024, 1280, {50, 50, 924, 1180}},
  };
  for (const auto& f : faelle) {
    Geometrie g = Einpassen(f.ein, f.hoehe, f.breite, Fensterrand{50, 50});
    EXPECT_EQ(g, f.aus) << f.ein.Top << "," << f.ein.Left;
  }
}

// Erster Start: die Nebenfenster lassen die Ergebnisliste frei (das Hauptfenster in seiner
// Vorgabe, eingepasst; die Liste von 930 bis 1225), neben dem Hauptfenster, wo Platz ist.
TEST(Geometrie, ErsteLageLaesstDieErgebnislisteFrei) {
  const Fensterrand rand{50, 50};
  // Worked numbers: left of the list, a gap of 12 leaves 930 - 12 - 50 = 868 for the width. DrBild
  // is 810 wide and ends at the same edge, so its Left is 918 - 810 = 108. Beside the main window,
  // Left is 50 + 1250 + 12 = 1312. Top grows by 30 from one kind of window to the next, so their
  // title bars stay apart. In the 2100 row, Left stops at 2100 - 810 = 1290 to remain on the
  // screen.
  const struct {
    FensterArt art;
    int32_t hoehe, breite;
    Geometrie haupt;
    int32_t listeLinks, listeRechts;
    Geometrie erwartet;
  } faelle[] = {
      // 1600 x 1200: links neben der Liste, so hoch wie das Hauptfenster.
      {FensterArt::Bibeltext, 1200, 1600, {50, 50, 1100, 1250}, 930, 1225, {50, 50, 1100, 868}},
      {FensterArt::BuStatForm, 1200, 1600, {50, 50, 1100, 1250}, 930, 1225, {80, 50, 578, 868}},
      {FensterArt::DrBild, 1200, 1600, {50, 50, 1100, 1250}, 930, 1225, {110, 108, 578, 810}},
      // 1366 x 768: ebenso, die Hoehe im Bildschirm.
      {FensterArt::Bibeltext, 768, 1366, {50, 50, 668, 1250}, 930, 1225, {50, 50, 668, 868}},
      {FensterArt::ProjHilfe, 768, 1366, {50, 50, 668, 1250}, 930, 1225, {140, 85, 578, 833}},
      // 2560 x 1440: neben dem Hauptfenster.
      {FensterArt::Bibeltext, 1440, 2560, {50, 50, 1100, 1250}, 930, 1225, {50, 1312, 1100, 1028}},
      {FensterArt::DrBild, 1440, 2560, {50, 50, 1100, 1250}, 930, 1225, {110, 1372, 578, 810}},
      // Rechts neben der Liste ist Platz, neben dem Hauptfenster nicht.
      {FensterArt::DrBild, 1200, 2100, {50, 50, 1100, 1300}, 930, 1225, {110, 1290, 578, 810}},
      // Kein Platz neben der Liste: versetzt zum Hauptfenster.
      {FensterArt::Bibeltext, 600, 800, {50, 50, 500, 700}, 400, 700, {80, 80, 470, 1028}},
      // Die Liste liegt ausserhalb des schmalen Hauptfensters: ebenso.
      {FensterArt::BuStatForm, 600, 800, {50, 50, 500, 700}, 930, 750, {110, 110, 440, 1028}},
  };
  for (const auto& f : faelle) {
    const Geometrie g = ErsteLage(f.art, f.haupt, f.listeLinks, f.listeRechts, f.hoehe, f.breite, rand);
    EXPECT_EQ(g, f.erwartet) << FensterName(f.art) << " " << f.breite << ": " << g.Top << " " << g.Left << " "
                             << g.Height << " " << g.Width;
    // The last two rows fall out here: one list starts at 400, the other has its right edge, 750,
    // before its left edge, 930. There the window overlaps and may be wider than the screen, so
    // neither check would hold.
    if (f.listeLinks >= 600 && f.listeRechts > f.listeLinks) {
      // Das Fenster liegt ganz links oder ganz rechts der Liste, innerhalb des Bildschirms.
      EXPECT_TRUE(g.Left + g.Width <= f.listeLinks || g.Left >= f.listeRechts) << FensterName(f.art);
      EXPECT_EQ(Einpassen(g, f.hoehe, f.breite, rand), g) << FensterName(f.art);
    }
  }
}

// "Maximiert" steht nur in der Datei, wenn ein Fenster maximiert war (oder schon einmal war).
TEST(Geometrie, MaximiertNurWennNoetig) {
  // No file is opened; the geometry functions work on the text held in memory.
  Einstellungen ini;
  EXPECT_FALSE(GeometrieGespeichert(ini, FensterArt::DrBild));
  GeometrieSchreiben(ini, FensterArt::DrBild, {60, 70, 400, 600});
  EXPECT_TRUE(GeometrieGespeichert(ini, FensterArt::DrBild));
  EXPECT_FALSE(GeometrieGespeichert(ini, FensterArt::Bibeltext));
  EXPECT_EQ(ini.Text().find("Maximiert"), std::string::npos);
  GeometrieSchreiben(ini, FensterArt::DrBild, {60, 70, 400, 600, true});
  EXPECT_EQ(GeometrieLesen(ini, FensterArt::DrBild), (Geometrie{60, 70, 400, 600, true}));
  GeometrieSchreiben(ini, FensterArt::DrBild, {60, 70, 400, 600});
  // Once the key exists it is set to 0 and not left alone, because an old 1 would bring the window
  // back maximised.
  EXPECT_NE(ini.Text().find("DrBild.Maximiert=0"), std::string::npos);
  EXPECT_FALSE(GeometrieLesen(ini, FensterArt::DrBild).Maximiert);
}

TEST(Rechte, TextDerRechtedatei) {
  const std::string lang(1200, 'x');
  std::string umlaute;
  for (int i = 0; i < 600; ++i) umlaute += "ä";
  EXPECT_EQ(RechtetextBilden({}), "");
  // The byte order mark at the start of the first line is dropped, and lines are joined by a bare
  // CR without one at the end.
  EXPECT_EQ(RechtetextBilden({"\xEF\xBB\xBFLizenz", "Zeile 2"}), "Lizenz\rZeile 2");
  // The first line is cut to 999 bytes, while the second keeps its full 1200.
  EXPECT_EQ(RechtetextBilden({lang, lang}), std::string(999, 'x') + "\r" + lang);
  EXPECT_EQ(RechtetextBilden({"a", "", "c"}), "a\r\rc");
  // Kein halbes Zeichen am Schnitt.
  EXPECT_EQ(RechtetextBilden({umlaute}).size(), 998u);
}

TEST(Rechte, FehlendeOderLeereDatei) {
  // A null pointer stands for no file at all, "" for an empty one; both must give the same
  // message. The cast is needed because the list type cannot be deduced from a bare nullptr next
  // to string literals.
  for (const char* inhalt : {static_cast<const char*>(nullptr), "", "Eine Lizenz\r\nZweite Zeile\r\n"}) {
    TempOrdner o;
    if (inhalt) {
      ASSERT_TRUE(DateiSchreiben(o / "Rechte.txt", inhalt));
    }
    Zustand z;
    z.Bibelverzeichnis = o.Pfad();
    SkriptDialoge d;
    RechtetextZeigen(z, d);
    ASSERT_EQ(d.Meldungen.size(), 1u);
    EXPECT_EQ(d.Meldungen[0].Art, MeldungsArt::Einfach);
    EXPECT_EQ(d.Meldungen[0].Text, inhalt && *inhalt ? "Eine Lizenz\rZweite Zeile" : "Es liegt keine Rechtedatei vor.");
  }
}

TEST(Projekt, OrdnerZerlegen) {
  const std::tuple<const char*, const char*, const char*> faelle[] = {
      {"/home/a/Bibel/Projekte/HEILIG", "/home/a/Bibel/Projekte", "HEILIG"},
      {"/", "/", ""},
      {"/Projekt", "/", "Projekt"},
      {"/a/b/", "/a", "b"},
  };
  // A trailing slash does not count as an empty name, and the root stays "/" with an empty project
  // name.
  for (const auto& [ordner, verzeichnis, name] : faelle) {
    std::string v, n;
    ProjektordnerZerlegen(ordner, v, n);
    EXPECT_EQ(v, verzeichnis) << ordner;
    EXPECT_EQ(n, name) << ordner;
  }
  Zustand z;
  z.Projektverzeichnis = "/a";
  z.Projektname = "HEILIG";
  EXPECT_EQ(z.Projektordner(), "/a/HEILIG");
}

TEST(Bibeldaten, StelleUndVers) {
  const std::tuple<const char*, const char*, const char*> faelle[] = {
      {"1Mo 1,1 Im Anfang schuf Gott", "1Mo 1,1", "Im Anfang schuf Gott"},
      {"1Mo 1,1", "1Mo", "1,1"},
      {"OhneLeerzeichen", "", "OhneLeerzeichen"},
      {"1Mo 1,1 ", "1Mo 1,1", ""},
  };
  // The cut is at the second blank, since the reference itself contains one. With a single blank
  // the cut falls there, so "1Mo 1,1" alone splits into "1Mo" and "1,1"; without a blank
  // everything is verse text.
  for (const auto& [zeile, stelle, vers] : faelle) {
    EXPECT_EQ(BibelStelle(zeile), stelle) << zeile;
    EXPECT_EQ(BibelVers(zeile), vers) << zeile;
  }
}

// Erster Start mit freiem Platz: nie ueber der Ergebnisliste oder dem Herkunftsfenster, innerhalb
// des Bildschirms, andere offene Fenster frei, wo Platz ist, sonst versetzt und nicht kleiner.
TEST(Geometrie, FreieLageNimmtFreienPlatz) {
  const Fensterrand rand{50, 50};
  // Geometrie starts with Top, Rechteck with the left edge, so the values change places here.
  auto r = [](const Geometrie& g) { return Rechteck{g.Left, g.Top, g.Width, g.Height}; };
  // Rectangles that merely touch do not overlap, because the comparisons are strict.
  auto ueber = [](const Rechteck& a, const Rechteck& b) {
    return a.Links < b.Links + b.Breite && b.Links < a.Links + a.Breite && a.Oben < b.Oben + b.Hoehe &&
           b.Oben < a.Oben + a.Hoehe;
  };
  struct Bildschirm {
    int32_t hoehe, breite;
    Geometrie haupt;
    Rechteck liste;
  } schirme[] = {
      {768, 1366, {50, 50, 668, 1250}, {930, 120, 296, 560}},
      {1200, 1600, {50, 50, 1100, 1250}, {930, 120, 296, 990}},
      {1440, 2560, {50, 50, 1100, 1250}, {930, 120, 296, 990}},
  };
  for (const Bildschirm& s : schirme) {
    // Nacheinander geoeffnet wie beim Arbeiten: Kapitel, Statistik, Fundanalyse, Druckseiten (aus
    // der Statistik).
    std::vector<Rechteck> offen;
    Rechteck statistik{};
    for (FensterArt art : {FensterArt::Bibeltext, FensterArt::BuStatForm, FensterArt::Fundanalyse, FensterArt::DrBild}) {
      std::vector<Rechteck> nie{s.liste};
      // All windows opened so far are to be avoided where possible; those in "nie" must be avoided
      // more strictly. For DrBild the statistics window is in both lists.
      std::vector<Rechteck> andere = offen;
      if (art == FensterArt::DrBild) nie.push_back(statistik);
      const Geometrie g = FreieLage(art, s.haupt, nie, andere, s.hoehe, s.breite, rand);
      const std::string wo = std::string(FensterName(art)) + " " + std::to_string(s.breite);
      EXPECT_EQ(Einpassen(g, s.hoehe, s.breite, rand), g) << wo;
      EXPECT_FALSE(ueber(r(g), s.liste)) << wo;
      // Die Statistik bleibt frei, wo der Bildschirm Platz hat (bei 1366 x 768 nicht).
      if (s.breite > 1366) {
        // The last entry of "nie" is the statistics window for DrBild and the result list for the
        // others.
        EXPECT_FALSE(ueber(r(g), nie.back())) << wo;
      }
      EXPECT_GE(g.Width, 600) << wo;
      // Two windows with the same corner would hide each other's title bar, even where overlapping
      // is allowed.
      for (const Rechteck& o : offen) EXPECT_FALSE(o.Links == g.Left && o.Oben == g.Top) << wo;
      offen.push_back(r(g));
      if (art == FensterArt::BuStatForm) statistik = r(g);
    }
    // Auf dem grossen Bildschirm steht das Kapitel neben dem Hauptfenster, die Statistik nicht
    // darueber.
    if (s.breite == 2560) {
      // The index follows the order of opening: 0 is the chapter, 1 the statistics.
      EXPECT_FALSE(ueber(offen[0], r(s.haupt)));
      EXPECT_FALSE(ueber(offen[0], offen[1]));
    }
  }
}

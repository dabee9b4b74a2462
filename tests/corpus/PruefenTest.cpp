// tessaril-cli pruefen: Meldungen, Ladeprotokoll, Zusammenfassung und Exit-Status.
#include "corpus/Pruefstand.h"
#include "fixtures/Testbibel.h"
#include "support/TempOrdner.h"

#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

// tessaril-cli mit den Argumenten (samt Umleitungen der Shell) im Arbeitsordner.
Lauf Cli(const std::string& arbeitsordner, const std::string& argumente) {
  const std::string befehl = "cd '" + arbeitsordner + "' && '" TESSARIL_CLI "' " + argumente;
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

Lauf Pruefen(const std::string& arbeitsordner, const std::string& argumente) {
  return Cli(arbeitsordner, "pruefen " + argumente);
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

// Das gemerkte Ergebnis: geschrieben und gelesen gleich; jede Verfaelschung (gekuerzt, ein Byte
// anders, fremde Kennung, falsche Summe) wird verworfen.
TEST(Pruefstand, SchreibenLesenUndVerfaelscht) {
  Pruefstand p{"Bibel", "/tmp/a", {{"Originaltext.txt", {10, 2, 3, 4, 5}}, {"/Tessaril.ini", {1, 1, 1, 1, 1}}},
               "Bücher: 3\nMELDUNG: x:y\n", 1};
  const std::string text = PruefstandSchreiben(p);
  Pruefstand q;
  ASSERT_TRUE(PruefstandLesen(text, q));
  EXPECT_EQ(q, p);
  std::vector<std::string> falsch = {"", "TSPRUEF2" + text.substr(8), text + "x", "TSPRUEF1\n5:Bibel\n1:"};
  for (std::size_t n = 0; n < text.size(); ++n) falsch.push_back(text.substr(0, n));  // jedes Stueck vom Anfang
  for (std::size_t i = 9; i < text.size(); i += 7) {
    std::string t = text;
    t[i] = static_cast<char>(t[i] ^ 0x01);
    falsch.push_back(t);
  }
  for (const std::string& t : falsch) {
    EXPECT_FALSE(PruefstandLesen(t, q)) << t;
    EXPECT_EQ(q, Pruefstand{});
  }
}

// Ein ruhendes Verzeichnis: der zweite Lauf gibt dasselbe aus dem gemerkten Ergebnis; eine
// geaenderte, neue oder geloeschte Datei fuehrt wieder zur vollen Pruefung. --laufzeit merkt nichts.
TEST(Pruefen, GemerktesErgebnisNurFuerUnveraenderteDateien) {
  TempOrdner o;
  const std::string bibel = o / "Bibel";
  TestbibelSchreiben(bibel, TestbibelDateien());
  const std::string merk = bibel + "/" + kPruefstanddatei;
  // Eben geschriebene Dateien koennen sich in derselben Zeitmarke noch aendern: nichts merken.
  const Lauf frisch = Pruefen(o.Pfad(), "Bibel");
  EXPECT_FALSE(std::filesystem::exists(merk));
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  Pruefen(o.Pfad(), "Bibel --laufzeit");
  EXPECT_FALSE(std::filesystem::exists(merk));
  const Lauf voll = Pruefen(o.Pfad(), "Bibel");
  ASSERT_TRUE(std::filesystem::exists(merk));
  EXPECT_EQ(voll.Zeilen, frisch.Zeilen);
  const Lauf gemerkt = Pruefen(o.Pfad(), "Bibel");
  EXPECT_EQ(gemerkt.Zeilen, voll.Zeilen);
  EXPECT_EQ(gemerkt.Status, 0);
  // Ein kaputtes gemerktes Ergebnis wird nicht geglaubt.
  ASSERT_TRUE(DateiSchreiben(merk, "TSPRUEF1\nMuell"));
  EXPECT_EQ(Pruefen(o.Pfad(), "Bibel").Zeilen, voll.Zeilen);
  // Eine kuerzere Buchnamenliste: die volle Pruefung findet den Fehler.
  std::vector<std::string> namen;
  ASSERT_TRUE(ZeilenLesen(bibel + "/Buchnamen_lang.txt", namen));
  namen.pop_back();
  ASSERT_TRUE(ZeilenSchreiben(bibel + "/Buchnamen_lang.txt", namen));
  EXPECT_EQ(Pruefen(o.Pfad(), "Bibel").Status, 1);
  // Ein anderer Weg zum selben Verzeichnis steht anders in der Ausgabe.
  const Lauf anders = Pruefen(o.Pfad(), "./Bibel");
  EXPECT_NE(std::find(anders.Zeilen.begin(), anders.Zeilen.end(), "Bibeltext aus ./Bibel/Originaltext.txt"),
            anders.Zeilen.end());
}

// Befehle, die nur einen Teil der Dateien lesen, pruefen das Verzeichnis trotzdem ganz (gemerkt
// oder neu): ein unbrauchbares endet mit Status 1 und der Schlusszeile des Ladens, auch wenn das
// gemerkte Ergebnis von vorher noch "in Ordnung" sagt.
TEST(Pruefen, TeilladendeBefehleAufKaputtemVerzeichnis) {
  TempOrdner o;
  const std::string bibel = o / "Bibel";
  TestbibelSchreiben(bibel, TestbibelDateien());
  ASSERT_TRUE(DateiSchreiben(o / "feld.txt", "Wort\n"));
  const std::vector<std::string> befehle = {
      "suche Bibel feld.txt", "statistik Bibel feld.txt", "analyse Bibel feld.txt --ansicht woerter",
      "wortliste Bibel"};
  const std::string schluss =
      "Fehler: Das Bibelverzeichnis Bibel wurde nicht richtig geladen (Einzelheiten: tessaril-cli pruefen).";
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  for (const auto& b : befehle) EXPECT_EQ(Cli(o.Pfad(), b + " >/dev/null 2>&1").Status, 0) << b;
  ASSERT_TRUE(std::filesystem::exists(bibel + "/" + kPruefstanddatei));
  std::vector<std::string> buecher;
  ASSERT_TRUE(ZeilenLesen(bibel + "/VersListe_Buch.txt", buecher));
  buecher.resize(14);
  ASSERT_TRUE(ZeilenSchreiben(bibel + "/VersListe_Buch.txt", buecher));
  for (const auto& b : befehle) {
    const Lauf l = Cli(o.Pfad(), b + " 2>&1 >/dev/null");
    EXPECT_EQ(l.Status, 1) << b;
    EXPECT_TRUE(l.Hat(schluss)) << b;
  }
}

// Die Statistik liest bei einwandfreiem Verzeichnis weniger (ohne Text mit Adressen und
// Wortlisten); ihr Ergebnis ist dasselbe wie nach dem vollen Laden eines Verzeichnisses, das nur
// einen Buchnamen zu viel hat (brauchbar, aber nicht einwandfrei).
TEST(Pruefen, StatistikGleichMitWenigerGelesenem) {
  TempOrdner o;
  TestbibelSchreiben(o / "Voll", TestbibelDateien());
  Bibeldateien d = TestbibelDateien();
  for (const char* n : {"Buchnamen_Original.txt", "Buchnamen_kurz.txt", "Buchnamen_kurzmPkt.txt",
                        "Buchnamen_lang.txt", "Buchnamen_gehoben.txt"})
    d[n].push_back("Extra");
  TestbibelSchreiben(o / "Mangel", d);
  EXPECT_EQ(Pruefen(o.Pfad(), "Mangel").Status, 1);
  ASSERT_TRUE(DateiSchreiben(o / "feld.txt", "Wort\nKapitel\n"));
  for (const std::string ansicht : {"bereiche", "buecher", "kapitel --buch 1"}) {
    const std::string rest = " feld.txt --ansicht " + ansicht + " 2>&1";
    const Lauf voll = Cli(o.Pfad(), "statistik Voll" + rest);
    const Lauf mangel = Cli(o.Pfad(), "statistik Mangel" + rest);
    EXPECT_EQ(voll.Status, 0) << ansicht;
    EXPECT_EQ(mangel.Status, 0) << ansicht;
    EXPECT_GT(voll.Zeilen.size(), 3u) << ansicht;
    EXPECT_EQ(voll.Zeilen, mangel.Zeilen) << ansicht;
  }
}

}  // namespace

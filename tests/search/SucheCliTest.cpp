// tessaril-cli suche: Aufruf, Schritte, Ausgabe; mit TESSARIL_BIBEL=<Bibelverzeichnis> auch auf einer
// ganzen Bibel gegen eine einfache, unabhaengige Umsetzung, Byte fuer Byte in allen drei Formaten.
#include "app/Zustand.h"
#include "cli/Befehle.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "search/Vermessung.h"
#include "support/SkriptDialoge.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"
#include "text/Zeichen.h"
#include "text/Zeilenstrom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <cstdlib>

namespace {

using L = std::vector<std::string>;

Aufruf Suche(std::vector<std::string> args) { return Befehlslauf(BefehlSuche, "suche", std::move(args)); }

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// --- Die unabhaengige Umsetzung: jedes Wort gegen jeden Vers, wie beschrieben.

bool Passt(const std::vector<std::string>& feld, std::string_view text, bool fragmente, bool gross) {
  const std::string klein = KleinSchreiben(text);
  for (const std::string& w : feld) {
    if (w.empty()) continue;
    if (!fragmente) {
      if (WortPosition(w, text) > 0) return true;
    } else if (gross ? text.find(w) != std::string::npos : klein.find(KleinSchreiben(w)) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string Ergebnisdatei(const Bibeldaten& b, const std::vector<int>& fund, const std::string& format,
                          const std::string& wfName) {
  std::string aus;
  auto zeile = [&](std::string_view z) {
    if (format == "ut8") aus += z;
    else if (format == "txt") aus += Utf8NachAnsi(z);
    else aus += "<TR><TD HEIGHT=17 ALIGN=LEFT>" + Utf8NachAnsi(HtmlMaskieren(z)) + "</TD>";
    aus += "\r\n";
  };
  if (format == "htm")
    aus += "<TABLE FRAME=VOID CELLSPACING=0 COLS=1 RULES=GROUPS BORDER=1>\r\n<TBODY><FONT SIZE=4>Die Bibelstellen zum "
           "Wortfeld " + Utf8NachHtml(HtmlMaskieren(wfName)) + "</FONT>\r\n<FONT SIZE=2>\r\n<COLGROUP><COL WIDTH=380></COLGROUP>\r\n";
  for (size_t k = 0; k < fund.size(); ++k) {
    const int v = fund[k];
    const int a = std::stoi(std::string(b.AdrZeileVon[v])), e = std::stoi(std::string(b.AdrZeileBis[v]));
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%08d", v);
    zeile(std::string(nummer) + " " + std::string(b.AdrBuch[a]) + " " + std::string(b.AdrKapitel[a]) + "," +
          std::string(b.AdrVers[a]) + " (" +
          std::to_string(k + 1) + ")");
    for (int i = a; i <= e; ++i) zeile(b.AdrText[i]);
  }
  if (format == "htm") aus += "</FONT></TBODY></TABLE>\r\n";
  return aus;
}

// Ein kleines Bibelverzeichnis mit Wortfelddateien.
struct Klein {
  TempOrdner o;
  std::string bibel = o / "Bibel";
  Klein() {
    Bibeldateien d = TestbibelDateien();
    d["Originaltext.txt"][3] = "1Mo 2,1 Liebe <und> Gott";
    d["VersListe_Text.txt"][3] = "Liebe <und> Gott";
    TestbibelSchreiben(bibel, d);
    DateiSchreiben(o / "wort.ut8", "Wort;Liebe\r\n");
    DateiSchreiben(o / "kapitel.txt", "Kapitel\r\n");
    DateiSchreiben(o / "gott.ut8", "Gott\r\n");
    DateiSchreiben(o / "leer.ut8", "");
  }
};

}  // namespace

TEST(SucheCli, AufrufFehler) {
  Klein k;
  for (const L& args : {L{}, L{k.bibel}, L{k.bibel, k.o / "wort.ut8", "--von"}, L{k.bibel, k.o / "wort.ut8", "--von", "x"},
                        L{k.bibel, k.o / "wort.ut8", "--format", "pdf"}, L{k.bibel, k.o / "wort.ut8", "--gibtsnicht"},
                        L{k.bibel, k.o / "wort.ut8", "drittes"}, L{k.bibel, k.o / "wort.ut8", "--umkreis", "11"},
                        L{k.bibel, k.o / "wort.ut8", "--umkreis", "-1"}, L{k.bibel, k.o / "wort.ut8", "--umkreis"}}) {
    const Aufruf a = Suche(args);
    EXPECT_EQ(a.Status, 2);
    EXPECT_NE(a.Fehlerausgabe.find("Aufruf: tessaril-cli suche"), std::string::npos);
  }
  for (const char* k2 : {"11", "-1", "x"})
    EXPECT_EQ(Suche({k.bibel, k.o / "wort.ut8", "--umkreis", k2}).Fehlerausgabe.rfind(
                  "Fehler: --umkreis braucht eine Zahl von 0 bis 10.\nAufruf: tessaril-cli suche", 0),
              0u)
        << k2;
  for (const auto& [o, w] : {std::pair<std::string, std::string>{"--von", "x"}, {"--bis", "-3"}, {"--bis", ""}})
    EXPECT_EQ(Suche({k.bibel, k.o / "wort.ut8", o, w}).Fehlerausgabe.rfind(
                  "Fehler: " + o + " braucht eine Versnummer (1, 2, …).\nAufruf: tessaril-cli suche", 0),
              0u)
        << o << " " << w;
  Aufruf a = Suche({k.bibel, k.o / "wort.htm"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe, k.o / "wort.htm" + " kann nicht sinnvoll einlesen werden. / Es sind nur Endungen .txt (ANSI) "
                                                  "und .ut8 (UTF8) zulässig.\n");
  // Fehlende Dateien sind Fehler in den Daten, kein falscher Aufruf.
  EXPECT_EQ(Suche({k.bibel, k.o / "fehlt.ut8"}).Status, 1);
  EXPECT_EQ(Suche({k.o / "keineBibel", k.o / "wort.ut8"}).Status, 1);
}

TEST(SucheCli, SchritteBereichUndAusgabe) {
  Klein k;
  // Ganze Bibel: 10 Verse mit "Wort" und Vers 3 mit "Liebe"; dann ohne "Kapitel"-Verse (alle) ...
  Aufruf a = Suche({k.bibel, k.o / "wort.ut8", "-o", k.o / "aus.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.Fehlerausgabe, "Neue Suchergebnisse zum Wortfeld:   11 bisher insgesamt 11 Vorkommen aus 17 Versen\n");
  EXPECT_EQ(Lesen(k.o / "aus.ut8").substr(0, 63), "00000001 1Mo 1,2 (1)\r\nVers 2 im Kapitel 1 steht hier Wort\r\n0000");

  // UND und NICHT in der gegebenen Reihenfolge; die Infozeile ist die des letzten Schritts.
  a = Suche({k.bibel, k.o / "wort.ut8", "--und", k.o / "gott.ut8", "--format", "htm", "--wfname", "a<b", "-o",
             k.o / "aus.htm"});
  EXPECT_EQ(a.Fehlerausgabe, "Neue Suchergebnisse zum Wortfeld: 1 bisher, aber insgesamt 1 Vorkommen aus 11 Versen\n");
  EXPECT_EQ(Lesen(k.o / "aus.htm"),
            "<TABLE FRAME=VOID CELLSPACING=0 COLS=1 RULES=GROUPS BORDER=1>\r\n"
            "<TBODY><FONT SIZE=4>Die Bibelstellen zum Wortfeld a&lt;b</FONT>\r\n<FONT SIZE=2>\r\n"
            "<COLGROUP><COL WIDTH=380></COLGROUP>\r\n<TR><TD HEIGHT=17 ALIGN=LEFT>00000003 1Mo 2,1 (1)</TD>\r\n"
            "<TR><TD HEIGHT=17 ALIGN=LEFT>Vers 1 im Kapitel 2</TD>\r\n<TR><TD HEIGHT=17 ALIGN=LEFT>steht hier</TD>\r\n"
            "</FONT></TBODY></TABLE>\r\n");
  a = Suche({k.bibel, k.o / "wort.ut8", "--nicht", k.o / "gott.ut8", "--und", k.o / "kapitel.txt", "--von", "2",
             "--bis", "4", "-o", k.o / "aus2.ut8"});
  EXPECT_EQ(a.Fehlerausgabe, "Neue Suchergebnisse zum Wortfeld: 2 bisher, aber insgesamt 2 Vorkommen aus 2 Versen\n");
  EXPECT_EQ(Lesen(k.o / "aus2.ut8").substr(0, 22), "00000001 1Mo 1,2 (1)\r\n");

  // Ein leeres Wortfeld wird uebergangen wie im Fenster; ein leeres Ergebnis wird gemeldet.
  a = Suche({k.bibel, k.o / "wort.ut8", "--und", k.o / "leer.ut8", "--und", k.o / "leer.ut8", "-o", k.o / "x.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_TRUE(DateiExistiert(k.o / "x.ut8"));
  a = Suche({k.bibel, k.o / "leer.ut8", "-o", k.o / "y.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.Fehlerausgabe, "Die Liste der Suchergebnisse ist leer.\n");
  EXPECT_FALSE(DateiExistiert(k.o / "y.ut8"));

  // Verkehrter Bereich.
  a = Suche({k.bibel, k.o / "wort.ut8", "--von", "9", "--bis", "3"});
  EXPECT_EQ(a.Status, 1);
  EXPECT_EQ(a.Fehlerausgabe, "Anfang ber Auswertung ist nach dem Ende der Auswertung. / Fehler / Bereich neu einstellen.\n"
                             "Suchergebnisse zum Wortfeld\n");
}

TEST(SucheCli, NurDerVerstextUndWarnungFuerEintraegeOhneGanzesWort) {
  Klein k;
  // Buchkuerzel, Kapitel und Vers stehen nur in der Adresse der Zeilen von Originaltext.txt.
  DateiSchreiben(k.o / "adresse.ut8", "Mo;1Mo;1,1;Mo 1\r\n");
  for (const L& art : {L{}, L{"--fragmente"}, L{"--fragmente", "--gross"}}) {
    L args{k.bibel, k.o / "adresse.ut8", "-o", k.o / "a.ut8"};
    args.insert(args.end(), art.begin(), art.end());
    const Aufruf a = Suche(args);
    EXPECT_EQ(a.Status, 0);
    const std::string ende = "Neue Suchergebnisse zum Wortfeld:   0 bisher insgesamt 0 Vorkommen aus 17 Versen\n"
                             "Die Liste der Suchergebnisse ist leer.\n";
    ASSERT_GE(a.Fehlerausgabe.size(), ende.size());
    EXPECT_EQ(a.Fehlerausgabe.substr(a.Fehlerausgabe.size() - ende.size()), ende) << art.size();
  }
  // Eintraege mit anderen Zeichen als Buchstaben: die Suche laeuft, eine Warnung nennt sie (jeden
  // einmal), der Exit-Status bleibt; mit Fragmenten gibt es keine Warnung.
  DateiSchreiben(k.o / "nie.ut8", "don’t;Wort;eingeborenen Sohn;don’t\r\n");
  Aufruf a = Suche({k.bibel, k.o / "nie.ut8", "-o", k.o / "n.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.Fehlerausgabe,
            "Warnung: Als ganze Wörter nie zu finden, weil nicht nur aus Buchstaben: „don’t“, „eingeborenen Sohn“. "
            "Dafür „Wortfragmente suchen“ wählen.\n"
            "Neue Suchergebnisse zum Wortfeld:   10 bisher insgesamt 10 Vorkommen aus 17 Versen\n");
  DateiSchreiben(k.o / "eins.ut8", "Kapitel-1\r\n");
  a = Suche({k.bibel, k.o / "wort.ut8", "--und", k.o / "eins.ut8", "-o", k.o / "e.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.Fehlerausgabe,
            "Warnung: Als ganzes Wort nie zu finden, weil nicht nur aus Buchstaben: „Kapitel-1“. Dafür "
            "„Wortfragmente suchen“ wählen.\n"
            "Neue Suchergebnisse zum Wortfeld: 0 bisher, aber insgesamt 0 Vorkommen aus 11 Versen\n"
            "Die Liste der Suchergebnisse ist leer.\n");
  a = Suche({k.bibel, k.o / "nie.ut8", "--fragmente", "-o", k.o / "f.ut8"});
  EXPECT_EQ(a.Status, 0);
  EXPECT_EQ(a.Fehlerausgabe.find("Warnung"), std::string::npos) << a.Fehlerausgabe;
}

// Die Woerter der Verse, die haeufigsten zuerst (Bytes ab 0x80 zaehlen als Buchstaben).
static L NachHaeufigkeit(const Bibeldaten& b) {
  std::map<std::string, int> zahl;
  for (int v = 0; v <= b.LetzterVersIndex; ++v) {
    const std::string_view t = b.VerslisteS[VsText][v];
    auto buchstabe = [&](size_t k) {
      const unsigned char c = static_cast<unsigned char>(t[k]);
      return std::isalpha(c) || c >= 0x80;
    };
    size_t i = 0;
    while (i < t.size()) {
      if (!buchstabe(i)) {
        ++i;
        continue;
      }
      size_t e = i;
      while (e < t.size() && buchstabe(e)) ++e;
      ++zahl[std::string(t.substr(i, e - i))];
      i = e;
    }
  }
  std::vector<std::pair<int, std::string>> liste;
  for (auto& [w, n] : zahl) liste.emplace_back(-n, w);
  std::sort(liste.begin(), liste.end());
  L woerter;
  for (auto& [n, w] : liste) woerter.push_back(w);
  return woerter;
}

TEST(SucheCli, GanzeBibelGleichDerEinfachenUmsetzung) {
  const char* bibel = std::getenv("TESSARIL_BIBEL");
  if (!bibel) GTEST_SKIP() << "TESSARIL_BIBEL nicht gesetzt";
  TempOrdner o;
  // Geladen mit dem Lader des Programms, nicht mit dem schlanken Laden der Kommandozeile.
  Zustand z;
  z.Bibelverzeichnis = bibel;
  z.Programmverzeichnis = o.Pfad();
  SkriptDialoge d;
  BibelLaden(z, d);
  const Bibeldaten& b = z.Bibel;
  ASSERT_TRUE(b.TextMitAdressenOK);

  // 190 Woerter der Wortliste und einige haeufige, fuenf je Zeile.
  L feld;
  for (size_t i = 150; i < b.Wortliste.size() && feld.size() < 190; i += 150) feld.push_back(b.Wortliste[i]);
  for (const char* w : {"Gott", "HERR", "Sohn", "Liebe", "glaube", "Hoffnung", "Gnade", "eingeborenen Sohn", "Licht", "ß"})
    feld.push_back(w);
  std::string datei;
  for (size_t i = 0; i < feld.size(); ++i) datei += feld[i] + (i % 5 == 4 ? "\r\n" : ";");
  ASSERT_TRUE(DateiSchreiben(o / "feld.ut8", datei));
  // Die Wortfelder fuer Und und Nicht aus den Woertern dieser Bibel, nicht aus einer Sprache:
  // drei der haeufigsten und zwei mittlere.
  const L haeufig = NachHaeufigkeit(b);
  ASSERT_GT(haeufig.size(), 60u);
  const L und{haeufig[0], haeufig[1], haeufig[2]};
  ASSERT_TRUE(DateiSchreiben(o / "und.ut8", und[0] + ";" + und[1] + ";" + und[2] + "\r\n"));
  const L nicht{haeufig[40], haeufig[60]};
  ASSERT_TRUE(DateiSchreiben(o / "nicht.ut8", nicht[0] + ";" + nicht[1] + "\r\n"));

  // Fuer den Umkreis ein seltenes Und-Feld, damit die Nachbarverse den Ausschlag geben.
  const L undSelten{haeufig[300], haeufig[500]};
  ASSERT_TRUE(DateiSchreiben(o / "selten.ut8", undSelten[0] + ";" + undSelten[1] + "\r\n"));
  // Und im Umkreis: irgendein Vers von v - k bis v + k aus demselben Buch und Kapitel passt.
  auto undUmkreis = [&](const L& f, int v, int k, bool fragmente, bool gross) {
    for (int u = std::max(v - k, 0); u <= std::min(v + k, b.LetzterVersIndex); ++u)
      if (b.VerslisteS[VsBuch][u] == b.VerslisteS[VsBuch][v] && b.VerslisteI[ViKapitel][u] == b.VerslisteI[ViKapitel][v] &&
          Passt(f, b.VerslisteS[VsText][u], fragmente, gross))
        return true;
    return false;
  };

  struct Fall {
    bool fragmente, gross, schritte;
    std::string format;
    int umkreis = -1;  // >= 0: mit --umkreis und dem seltenen Und-Feld
  };
  const Fall faelle[] = {{false, false, false, "ut8"}, {true, false, false, "txt"}, {true, true, false, "htm"},
                         {false, false, true, "htm"},  {true, false, true, "ut8"},  {false, false, true, "ut8", 0},
                         {false, false, true, "ut8", 1}, {true, false, true, "ut8", 3}};
  for (const Fall& f : faelle) {
    std::vector<int> fund;
    for (int v = 0; v <= b.LetzterVersIndex; ++v)
      if (Passt(feld, b.VerslisteS[VsText][v], f.fragmente, f.gross)) fund.push_back(v);
    if (f.schritte) {
      const L& undFeld = f.umkreis >= 0 ? undSelten : und;
      std::vector<int> rest;
      for (int v : fund)
        if (undUmkreis(undFeld, v, std::max(f.umkreis, 0), f.fragmente, f.gross) &&
            !Passt(nicht, b.VerslisteS[VsText][v], f.fragmente, f.gross))
          rest.push_back(v);
      fund = rest;
    }
    L args{bibel, o / "feld.ut8", "--format", f.format, "--wfname", "Groß & Klein", "-o", o / "aus"};
    if (f.fragmente) args.push_back("--fragmente");
    if (f.gross) args.push_back("--gross");
    if (f.schritte)
      args.insert(args.end(), {"--und", o / (f.umkreis >= 0 ? "selten.ut8" : "und.ut8"), "--nicht", o / "nicht.ut8"});
    if (f.umkreis >= 0) args.insert(args.end(), {"--umkreis", std::to_string(f.umkreis)});
    const Aufruf a = Suche(args);
    ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
    EXPECT_GT(fund.size(), f.umkreis >= 0 ? 10u : 100u);
    EXPECT_TRUE(Lesen(o / "aus") == Ergebnisdatei(b, fund, f.format, "Groß & Klein"))
        << f.format << " Fragmente " << f.fragmente << " Gross " << f.gross << " Funde " << fund.size() << " Umkreis " << f.umkreis;
  }
}

// Die Kommandozeile liest den Originaltext in zwei Haelften und von den Anzeigetexten nur die
// Zeilen der Funde, mit Spruengen ueber grosse Luecken: dasselbe Ergebnis wie aus dem vollen
// Laden, auch fuer Funde am Anfang, am Ende und an den Haelften; verdorbene Adressdateien halten
// die Suche wie sonst an.
TEST(SucheCli, GrosseBibelNurDieZeilenDerFunde) {
  TempOrdner o;
  const std::string bibel = o / "Bibel";
  Bibeldateien d = TestbibelDateien(KanonBuecher(3));
  std::vector<std::string>& original = d["Originaltext.txt"];
  const int verse = static_cast<int>(original.size());
  ASSERT_GT(verse, 3000);
  for (const int v : {0, 1, 700, 701, verse / 2 - 1, verse / 2, verse / 2 + 1, 2500, verse - 1}) {
    original[static_cast<std::size_t>(v)] += " Selten";
    d["VersListe_Text.txt"][static_cast<std::size_t>(v)] += " Selten";
  }
  // Jeder siebte Vers: zu viele Funde fuer einzelne Spruenge, zu wenige fuer das ganze Lesen.
  for (int v = 3; v < verse; v += 7) original[static_cast<std::size_t>(v)] += " Mittel";
  TestbibelSchreiben(bibel, d);
  ASSERT_TRUE(DateiSchreiben(o / "selten.ut8", "Selten\r\n"));
  // Dreizehn Fragmente: mehr, als der Vorfilter nimmt.
  ASSERT_TRUE(DateiSchreiben(o / "viele.ut8", "elten;q1;q2;q3;q4;q5;q6;q7;q8;q9;q10;q11;q12\r\n"));

  Zustand z;
  z.Bibelverzeichnis = bibel;
  z.Programmverzeichnis = o.Pfad();
  SkriptDialoge dlg;
  BibelLaden(z, dlg);
  ASSERT_TRUE(z.Bibel.TextMitAdressenOK);
  std::vector<int> fund;
  for (int v = 0; v < verse; ++v)
    if (original[static_cast<std::size_t>(v)].find("Selten") != std::string::npos) fund.push_back(v);
  for (const L& zusatz : {L{o / "selten.ut8"}, L{o / "selten.ut8", "--fragmente"}, L{o / "viele.ut8", "--fragmente"}}) {
    L args{bibel};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    args.insert(args.end(), {"-o", o / "aus.ut8"});
    const Aufruf a = Suche(args);
    ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
    EXPECT_EQ(Lesen(o / "aus.ut8"), Ergebnisdatei(z.Bibel, fund, "ut8", "")) << zusatz.back();
  }
  ASSERT_TRUE(DateiSchreiben(o / "mittel.ut8", "Mittel\r\n"));
  std::vector<int> mittel;
  for (int v = 3; v < verse; v += 7) mittel.push_back(v);
  ASSERT_EQ(Suche({bibel, o / "mittel.ut8", "-o", o / "aus.ut8"}).Status, 0);
  EXPECT_EQ(Lesen(o / "aus.ut8"), Ergebnisdatei(z.Bibel, mittel, "ut8", ""));
  // Zwei Drittel der Verse: die Anzeigetexte werden ganz gelesen, auf die Standardausgabe wie in
  // die Datei dieselben Zeilen; auch nach einem UND, das die meisten wieder wegnimmt.
  ASSERT_TRUE(DateiSchreiben(o / "wort.ut8", "Wort\r\n"));
  std::vector<int> wort, wortSelten;
  for (int v = 0; v < verse; ++v)
    if (z.Bibel.VerslisteS[VsText][static_cast<std::size_t>(v)].find("Wort") != std::string_view::npos) {
      wort.push_back(v);
      if (original[static_cast<std::size_t>(v)].find("Selten") != std::string::npos) wortSelten.push_back(v);
    }
  ASSERT_GT(wort.size() * 3, static_cast<std::size_t>(verse));
  ASSERT_FALSE(wortSelten.empty());
  const Aufruf viel = Suche({bibel, o / "wort.ut8", "-o", o / "aus.ut8"});
  ASSERT_EQ(viel.Status, 0) << viel.Fehlerausgabe;
  EXPECT_EQ(Lesen(o / "aus.ut8"), Ergebnisdatei(z.Bibel, wort, "ut8", ""));
  testing::internal::CaptureStdout();
  EXPECT_EQ(Suche({bibel, o / "wort.ut8"}).Status, 0);
  std::cout.flush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lesen(o / "aus.ut8"));
  ASSERT_EQ(Suche({bibel, o / "wort.ut8", "--und", o / "selten.ut8", "-o", o / "aus.ut8"}).Status, 0);
  EXPECT_EQ(Lesen(o / "aus.ut8"), Ergebnisdatei(z.Bibel, wortSelten, "ut8", ""));

  // Eine Anzeigezeile zu wenig, eine fehlende Adressdatei, ein fehlender Originaltext.
  d["TextMitAdressen_Text.txt"].pop_back();
  TestbibelSchreiben(bibel, d);
  Aufruf a = Suche({bibel, o / "selten.ut8"});
  EXPECT_EQ(a.Status, 1);
  EXPECT_EQ(a.Fehlerausgabe, "Text mit Adressen wurde nicht korrekt eingelesen.\n");
  ASSERT_TRUE(DateiLoeschen(bibel + "/TextMitAdressen_Vers.txt"));
  EXPECT_EQ(Suche({bibel, o / "selten.ut8"}).Fehlerausgabe, "Text mit Adressen wurde nicht korrekt eingelesen.\n");
  ASSERT_TRUE(DateiLoeschen(bibel + "/Originaltext.txt"));
  a = Suche({bibel, o / "selten.ut8"});
  EXPECT_EQ(a.Status, 1);
  EXPECT_EQ(a.Fehlerausgabe, "Das Lesen der Datei \"" + bibel +
                                 "/Originaltext.txt\" ist nicht möglich: Datei oder Verzeichnis nicht gefunden.\n");
}

// Die gemerkte Vermessung der Adressdateien gilt nur, solange jede Datei genau so daliegt wie beim
// Vermessen; eine neu geschriebene Datei oder eine verdorbene Vermessungsdatei wird neu vermessen.
TEST(SucheCli, GemerkteVermessungNurFuerUnveraenderteDateien) {
  TempOrdner o;
  const std::string bibel = o / "Bibel";
  Bibeldateien d = TestbibelDateien(KanonBuecher(3));
  std::vector<std::string>& original = d["Originaltext.txt"];
  const int verse = static_cast<int>(original.size());
  for (const int v : {0, 900, verse - 1}) original[static_cast<std::size_t>(v)] += " Selten";
  TestbibelSchreiben(bibel, d);
  ASSERT_TRUE(DateiSchreiben(o / "selten.ut8", "Selten\r\n"));
  const std::string vermessung = bibel + "/" + kVermessungsdatei;
  // Wie der Befehl sie schreibt, aber sofort (er selbst wartet, bis die Dateien eine Weile ruhen);
  // zeilenPlus verfaelscht die Zeilenzahl des Anzeigetexts.
  auto merken = [&](std::uint64_t zeilenPlus) {
    std::vector<Vermessung> liste;
    for (const char* name : {"TextMitAdressen_Text.txt", "TextMitAdressen_Buch.txt", "TextMitAdressen_Vers.txt",
                             "TextMitAdressen_Kapitel.txt"}) {
      Vermessung v;
      v.Name = name;
      v.Jede = 64;
      std::size_t zeilen = 0;
      ASSERT_TRUE(DateistandLesen(bibel + "/" + name, v.Stand));
      ASSERT_TRUE(ZeilenVermessen(bibel + "/" + name, 64, zeilen, v.Marken));
      v.Zeilen = zeilen + (liste.empty() ? zeilenPlus : 0);
      liste.push_back(v);
    }
    ASSERT_TRUE(DateiSchreiben(vermessung, VermessungenSchreiben(liste)));
  };
  auto suchen = [&] { return Suche({bibel, o / "selten.ut8", "-o", o / "aus.ut8"}); };
  ASSERT_EQ(suchen().Status, 0);
  const std::string richtig = Lesen(o / "aus.ut8");
  ASSERT_NE(richtig.find("(3)"), std::string::npos);

  merken(0);
  ASSERT_TRUE(DateiLoeschen(o / "aus.ut8"));
  EXPECT_EQ(suchen().Status, 0);
  EXPECT_EQ(Lesen(o / "aus.ut8"), richtig);
  // Eine falsche Zahl fuer unveraenderte Dateien wird geglaubt (daran sieht man, dass sie gilt) ...
  merken(1);
  EXPECT_EQ(suchen().Fehlerausgabe, "Text mit Adressen wurde nicht korrekt eingelesen.\n");
  // ... nach dem Neuschreiben der Dateien nicht mehr.
  TestbibelSchreiben(bibel, d);
  ASSERT_TRUE(DateiLoeschen(o / "aus.ut8"));
  EXPECT_EQ(suchen().Status, 0);
  EXPECT_EQ(Lesen(o / "aus.ut8"), richtig);
  // Verdorben: wird nicht gelesen.
  merken(1);
  std::string inhalt = Lesen(vermessung);
  inhalt[inhalt.size() / 2] = static_cast<char>(inhalt[inhalt.size() / 2] ^ 0x10);
  ASSERT_TRUE(DateiSchreiben(vermessung, inhalt));
  ASSERT_TRUE(DateiLoeschen(o / "aus.ut8"));
  EXPECT_EQ(suchen().Status, 0);
  EXPECT_EQ(Lesen(o / "aus.ut8"), richtig);
}

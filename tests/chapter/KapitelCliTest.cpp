// tessaril-cli kapitel: Aufruf, Bereich, Anmerkungsdateien, Fehler. Mit TESSARIL_BIBEL=<Bibelverzeichnis>
// auch auf einer ganzen Bibel: die Memozeilen jedes Kapitels mit Anmerkungen gegen eine einfache,
// unabhaengige Rechnung, Byte fuer Byte.
#include "app/Zustand.h"
#include "chapter/Kapiteltext.h"
#include "cli/Befehle.h"
#include "corpus/Laden.h"
#include "fixtures/Testbibel.h"
#include "support/SkriptDialoge.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "Kapitelkorpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using L = std::vector<std::string>;

struct Aufruf {
  int Status = 0;
  std::string Fehlerausgabe;
};

// Runs the command in this process. The pointers in argv lead into the strings of args, so
// "kapitel" must be inserted before they are collected: a later insert would move the strings and
// leave the pointers dangling. Only stderr is captured; a test that wants the chapter text from
// stdout starts its own capture first.
Aufruf Kapitel(std::vector<std::string> args) {
  args.insert(args.begin(), "kapitel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  Aufruf a;
  a.Status = BefehlKapitel(static_cast<int>(argv.size()), argv.data());
  a.Fehlerausgabe = testing::internal::GetCapturedStderr();
  return a;
}

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// The last line gets its CR LF too, and an empty list gives an empty string.
std::string Crlf(const L& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z + "\r\n";
  return s;
}

// GoogleTest builds a new fixture for each test, so files one test writes into the corpus folder
// are not seen by the next.
class KapitelCli : public ::testing::Test {
 protected:
  Kapitelkorpus k;
  std::string Bibel() { return k.Z.Bibelverzeichnis; }
  std::string Datei(const std::string& name) { return k.Ordner / name; }
  // Turns a verse index counted from 0 into the number counted from 1 that the command line takes.
  static std::string Nr(int32_t v) { return std::to_string(v + 1); }
};

TEST_F(KapitelCli, KapitelMitAnmerkungen) {
  const int32_t v = KapitelVers(1, 2, 3);
  // The second line of the file holds the verse index counted from 0, without the + 1 of Nr. The
  // "@" closing the text is a mark and does not appear in the output.
  ZeilenSchreiben(Datei("a.kom"), {"8", std::to_string(KapitelVers(1, 2, 2)), "aktiv", "x", "Genesis", "1", "2", "2",
                                   "t", "Ein Kommentar@"});
  ZeilenSchreiben(Datei("a.ueb"), {"8", std::to_string(KapitelVers(1, 2, 1)), "aktiv", "x", "Genesis", "1", "2",
                                   "1", "t", "Anfang"});
  // Only the first line of this file turns up in the expected text.
  ZeilenSchreiben(Datei("a.hue"), {"Hauptsache", "zweite Zeile"});
  const Aufruf a = Kapitel({Bibel(), Nr(v), "--kom", Datei("a.kom"), "--ueb", Datei("a.ueb"), "--hue",
                            Datei("a.hue"), "-o", Datei("aus.ut8")});
  EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // The first blank row belongs to the title, the second to the heading "Anfang". Verses 1 and 2
  // share a row until the comment on verse 2 cuts the running text; verses 3 and 4 then start a
  // new one. Only verse 1 carries the chapter number, as "(2,1)".
  const L erwartet = {"Hauptsache",
                      "Genesis 2,1   bis   Genesis 2,4",
                      "   ",
                      "   ",
                      "Anfang",
                      "(2,1) " + TestVerstext(2, 1) + " (2) " + TestVerstext(2, 2) + " ",
                      "Kommentar",
                      "Ein Kommentar",
                      " ",
                      "(3) " + TestVerstext(2, 3) + " (4) " + TestVerstext(2, 4) + " "};
  EXPECT_EQ(Lesen(Datei("aus.ut8")), Crlf(erwartet));

  // Ohne Anmerkungen, ohne Nummern, Verse als Absaetze, enger Bereich.
  testing::internal::CaptureStdout();
  // The comment file is named on purpose although --ohne-anmerkungen is set: its comment sits on
  // verse 2,2, inside the range, and must still be left out.
  const Aufruf b = Kapitel({Bibel(), Nr(v), "--kom", Datei("a.kom"), "--ohne-anmerkungen", "--ohne-versnummern",
                            "--verse-als-absaetze", "--von", "2,2", "--bis", "2,3"});
  const std::string aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(b.Status, 0) << b.Fehlerausgabe;
  EXPECT_EQ(aus, Crlf({"Genesis 2,2   bis   Genesis 2,3", "   ", TestVerstext(2, 2) + " ", TestVerstext(2, 3) + " "}));
}

TEST_F(KapitelCli, BereichUeberKapitelUndDirekteinstieg) {
  const int32_t v = KapitelVers(1, 5, 7);
  testing::internal::CaptureStdout();
  Aufruf a = Kapitel({Bibel(), Nr(v), "--von", "4,6", "--bis", "6,1"});
  std::string aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // 31 characters of title, CR LF, three blanks and the CR after them make 37, so the comparison
  // ends just before the verse text.
  EXPECT_EQ(aus.substr(0, 37), "Genesis 4,6   bis   Genesis 6,1\r\n   \r");
  // Aus der Ergebnisliste bietet "von" nur Verse bis zum gefundenen an.
  a = Kapitel({Bibel(), Nr(v), "--von", "5,8"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe, "Vers 8 wird in der Auswahl \"von\" nicht angeboten (1 bis 7).\n");
  // Im Direkteinstieg schon; ein verkehrter Bereich gibt nur die Titelzeilen.
  testing::internal::CaptureStdout();
  a = Kapitel({Bibel(), Nr(v), "--direkt", "--von", "5,8", "--bis", "5,3"});
  aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // A reversed range is no error: status 0, and no verse follows the two title rows.
  EXPECT_EQ(aus, Crlf({"Genesis 5,8   bis   Genesis 5,3", "   "}));
}

TEST_F(KapitelCli, FehlerUndAufruf) {
  ZeilenSchreiben(Datei("kaputt.kom"), {"8", "0", "aktiv", "0", "Genesis", "1", "1", "1", "t", "a", "x", "1", "y"});
  ZeilenSchreiben(Datei("kurz.ueb"), {"7", "0", "aktiv", "0", "Genesis", "1", "1", "1", "t"});
  ZeilenSchreiben(Datei("leer.hue"), {});
  // An empty meldung matches any output, so for such a case only the status and the fact that
  // something was reported are checked.
  struct Fall {
    L args;
    int status;
    std::string meldung;  // Anfang der Fehlerausgabe
  };
  // Status 1 stands for files or a Bible folder that cannot be read or understood, status 2 for a
  // wrong call. Verse 999 is well formed but beyond the 50 verses and gets its own message; 0 is
  // below the first valid number and gets the usage text.
  const Fall faelle[] = {
      {{Bibel(), "1", "--kom", Datei("kaputt.kom")}, 1,
       "Fehler beim Einlesen von " + Datei("kaputt.kom") + " / Offenbar keine korrekte Syntax für Kommentardateien.\n"},
      {{Bibel(), "1", "--ueb", Datei("kurz.ueb")}, 1,
       "Fehler beim Einlesen von " + Datei("kurz.ueb") + " / Offenbar keine korrekte Syntax für Überschriftsdateien.\n"},
      {{Bibel(), "1", "--hue", Datei("leer.hue")}, 1,
       "Fehler beim Einlesen von " + Datei("leer.hue") +
           " / Offenbar keine korrekte Syntax für Hauptüberschriftsdateien.\n"},
      {{Bibel(), "1", "--kom", Datei("fehlt.kom")}, 1, ""},
      {{Bibel(), "999"}, 2, "Die Versnummer 999 liegt hinter dem letzten Vers (50).\n"},
      {{Bibel(), "0"}, 2, "Aufruf:"},
      {{Bibel(), "1", "--von", "2"}, 2, "Aufruf:"},
      {{Bibel(), "1", "--was"}, 2, "Aufruf:"},
      {{Bibel()}, 2, "Aufruf:"},
      {{Bibel(), "1", "-o"}, 2, "Aufruf:"},
      {{Datei("keineBibel"), "1"}, 1, ""},
  };
  for (const Fall& f : faelle) {
    // Standard output is caught and thrown away here, since only status and error text count.
    testing::internal::CaptureStdout();
    const Aufruf a = Kapitel(f.args);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(a.Status, f.status) << f.args.back();
    EXPECT_EQ(a.Fehlerausgabe.substr(0, f.meldung.size()), f.meldung) << f.args.back();
    EXPECT_FALSE(a.Fehlerausgabe.empty()) << f.args.back();
  }
}

// --- Ganze Bibel gegen eine unabhaengige Rechnung

// Kapitel als Folge gleicher Buchnamen und Kapitelnummern, ohne Buchstruktur des Programms.
struct Kap {
  // Both are verse indices counted from 0, and Letzter is included.
  int32_t Erster, Letzter;
};

// Cuts blanks and control characters, that is bytes below 33, from both ends. The cast to unsigned
// matters: where char is signed, the bytes of ä or Ü would be negative and be cut as well. A
// string of nothing but blanks becomes empty.
std::string Trim33(const std::string& s) {
  size_t a = 0, e = s.size();
  while (a < e && static_cast<unsigned char>(s[a]) < 33) ++a;
  while (e > a && static_cast<unsigned char>(s[e - 1]) < 33) --e;
  return s.substr(a, e - a);
}

// Die Memozeilen eines Kapitels mit Kommentaren (Vers -> Zeilen) und Ueberschriften, Fliesstext
// mit Versnummern.
L Erwartet(const Bibeldaten& b, Kap k, const std::map<int32_t, L>& komm, const std::map<int32_t, std::string>& ueb) {
  // Builds an address such as "Genesis 2,1" from book name, chapter and verse number.
  auto adr = [&](int32_t v) {
    return std::string(b.VerslisteS[0][v]) + " " + std::to_string(b.VerslisteI[1][v]) + "," +
           std::to_string(b.VerslisteI[2][v]);
  };
  L m = {adr(k.Erster) + "   bis   " + adr(k.Letzter), "   "};
  // Collects running verse text until a heading, a comment or the end of the chapter writes it out
  // as one row.
  std::string offen;
  for (int32_t w = k.Erster; w <= k.Letzter; ++w) {
    // A heading stands before its verse, so the text gathered so far goes out first. Before the
    // first verse nothing is gathered, and no empty row may appear.
    if (auto u = ueb.find(w); u != ueb.end()) {
      if (!offen.empty()) m.push_back(offen);
      offen.clear();
      m.push_back("   ");
      m.push_back(u->second);
    }
    // Verse 1 of chapter 2 gives "(2,1) ", verse 2 gives "(2) ".
    const int vers = b.VerslisteI[2][w];
    offen += "(" + (vers == 1 ? std::to_string(b.VerslisteI[1][w]) + "," : std::string()) + std::to_string(vers) +
             ") " + std::string(b.VerslisteS[1][w]) + " ";
    // Comments come after their verse, so this has to follow the line that appends the verse text.
    if (auto c = komm.find(w); c != komm.end()) {
      if (!offen.empty()) m.push_back(offen);
      offen.clear();
      // Absaetze: an "@" getrennt.
      L absaetze(1);
      // {"Erster Satz ", "  geht weiter@", "Zweiter Absatz"} becomes "Erster Satz geht weiter" and
      // "Zweiter Absatz": lines are trimmed and joined with one blank until an "@" ends the
      // paragraph.
      for (size_t i = 0; i < c->second.size(); ++i) {
        std::string t = Trim33(c->second[i]);
        absaetze.back() += (absaetze.back().empty() ? "" : " ") + t;
        // Only an "@" with lines still to come opens a new paragraph. At the end of the last line
        // it is just removed, otherwise an empty paragraph would follow.
        if (!absaetze.back().empty() && absaetze.back().back() == '@' && i + 1 < c->second.size()) {
          absaetze.back().pop_back();
          absaetze.emplace_back();
        } else if (i + 1 == c->second.size() && !absaetze.back().empty() && absaetze.back().back() == '@') {
          absaetze.back().pop_back();
        }
      }
      m.push_back("Kommentar");
      for (const std::string& a : absaetze) m.push_back(a);
      // The closing row depends on the number of paragraphs: one blank after a single one, three
      // blanks after several.
      m.push_back(absaetze.size() == 1 ? " " : "   ");
    }
  }
  if (!offen.empty()) m.push_back(offen);
  return m;
}

TEST(KapitelGanzeBibel, AnmerkungenGegenUnabhaengigeRechnung) {
  const char* bibel = std::getenv("TESSARIL_BIBEL");
  if (!bibel || !*bibel) GTEST_SKIP() << "TESSARIL_BIBEL nicht gesetzt";
  Zustand z;
  z.Bibelverzeichnis = bibel;
  SkriptDialoge d;
  BibelLaden(z, d);
  const Bibeldaten& b = z.Bibel;
  ASSERT_TRUE(b.VerslistenOK);
  std::vector<Kap> kapitel;
  const int32_t letzter = LetzterListenIndex(b);
  for (int32_t v = 0; v <= letzter; ++v) {
    // The test for v == 0 must come first, because the others look at v - 1.
    if (v == 0 || b.VerslisteS[0][v] != b.VerslisteS[0][v - 1] || b.VerslisteI[1][v] != b.VerslisteI[1][v - 1])
      kapitel.push_back({v, v});
    kapitel.back().Letzter = v;
  }
  // Jedes siebte Kapitel bekommt Anmerkungen: Ueberschrift vor dem ersten und dritten Vers,
  // Kommentare (einer mit zwei Absaetzen) nach dem zweiten und letzten.
  Kapitelansicht a;
  std::map<int32_t, L> komm;
  std::map<int32_t, std::string> ueb;
  for (size_t i = 0; i < kapitel.size(); i += 7) {
    const Kap k = kapitel[i];
    ueb[k.Erster] = "Überschrift " + std::to_string(i);
    // The bound keeps the heading inside this chapter; without it a chapter of one or two verses
    // would put it into the next one.
    if (k.Erster + 2 <= k.Letzter) ueb[k.Erster + 2] = "Mitte";
    if (k.Erster + 1 <= k.Letzter) komm[k.Erster + 1] = {"Erster Satz ", "  geht weiter@", "Zweiter Absatz"};
    // In a chapter of two verses this is the same verse as Erster + 1, and the assignment replaces
    // the comment with two paragraphs.
    komm[k.Letzter] = {"Schluss \u00e4\u00f6\u00fc@"};
  }
  // The maps hand over their entries in ascending verse order, whatever order they were filled in.
  for (const auto& [v, t] : ueb) a.Anm.UeberschriftAnhaengen(b, 1, v, t);
  for (const auto& [v, t] : komm) a.Anm.KommentarAnhaengen(b, 1, v, t);
  size_t geprueft = 0;
  for (size_t i = 0; i < kapitel.size(); ++i) {
    // The same view object runs through all chapters, so the flag is set again before each call.
    a.NeuesKapitel = true;
    // A verse from the middle is passed, not the first: for indices 10 to 14 it is 12. The
    // chapter's limits have to be found from there.
    a.BibKapMemoErz(b, kapitel[i].Erster + (kapitel[i].Letzter - kapitel[i].Erster) / 2, false);
    ASSERT_EQ(a.Text.Memo, Erwartet(b, kapitel[i], komm, ueb)) << "Kapitel ab Vers " << kapitel[i].Erster;
    ++geprueft;
  }
  // Guards against a run that passes because hardly any chapters were found; the small test corpus
  // with its 50 verses would not be enough.
  EXPECT_GT(geprueft, 700u);

  // Die Kommandozeile liest die Dateien und schreibt dieselben Zeilen.
  TempOrdner o;
  ZeilenSchreiben(o / "g.kom", KomDateiZeilen(a.Anm));
  ZeilenSchreiben(o / "g.ueb", UebDateiZeilen(a.Anm));
  // Index 7 is a multiple of 7, so this chapter carries headings and comments.
  const Kap k = kapitel[7];
  // The last verse is passed this time, plus 1 for the command line's counting. The result must be
  // the same chapter.
  const Aufruf r = Kapitel({bibel, std::to_string(k.Letzter + 1), "--kom", o / "g.kom", "--ueb", o / "g.ueb", "-o",
                            o / "k.ut8"});
  EXPECT_EQ(r.Status, 0) << r.Fehlerausgabe;
  EXPECT_EQ(Lesen(o / "k.ut8"), Crlf(Erwartet(b, k, komm, ueb)));
}

}  // namespace

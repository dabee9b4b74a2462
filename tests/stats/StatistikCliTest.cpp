// tessaril-cli statistik: Aufruf, Ansichten und Formate; mit TESSARIL_BIBEL=<Bibelverzeichnis>
// auch auf einer ganzen Bibel gegen eine unabhaengige Rechnung aus den Dateien, Byte fuer Byte in
// allen drei Formaten.
#include "cli/Befehle.h"
#include "fixtures/Testbibel.h"
#include "support/Befehlslauf.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "text/Kodierung.h"
#include "text/Zeichen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using L = std::vector<std::string>;

// Runs the command in-process under its command-line name; the tests then read the exit status and
// the captured error output from the returned Aufruf.
Aufruf Statistik(std::vector<std::string> args) { return Befehlslauf(BefehlStatistik, "statistik", std::move(args)); }

// The result of DateiLesen is dropped here, so callers notice a failed read only through the size
// or content checks that follow.
std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

// A small Bible in a temporary directory plus two word lists. The member o must stay declared
// before bibel, because the initializer of bibel already uses it.
struct Klein {
  TempOrdner o;
  std::string bibel = o / "Bibel";
  Klein() {
    std::vector<TestBuch> buecher = StandardBuecher();
    // The fourth book has 80 chapters of one verse each, which takes it past the 75-chapter limit
    // for splitting. Together with the 17 verses and 7 chapters of the standard books this gives
    // 97 verses and 87 chapters. The output calls the book by the fourth of its five names,
    // "Psalmen".
    buecher.push_back({{"Psalter", "Ps", "Ps.", "Psalmen", "Die Psalmen"}, std::vector<int>(80, 1), 0});
    TestbibelSchreiben(bibel, TestbibelDateien(buecher));
    DateiSchreiben(o / "wort.ut8", "Wort\r\n");
    DateiSchreiben(o / "kapitel.ut8", "Kapitel\r\n");
  }
};

}  // namespace

TEST(StatistikCli, AufrufFehler) {
  Klein k;
  const std::string w = k.o / "wort.ut8";
  // Each list breaks one rule of the call: missing positionals, the chapter view without a book or
  // a book without that view, unknown or non-numeric values, an option without its value, a third
  // positional, an empty output name. All must end with status 2 and the usage text.
  for (const L& args : {L{}, L{k.bibel}, L{k.bibel, w, "--ansicht", "kapitel"}, L{k.bibel, w, "--buch", "1"},
                        L{k.bibel, w, "--ansicht", "tabelle"}, L{k.bibel, w, "--ansicht", "kapitel", "--buch", "0"},
                        L{k.bibel, w, "--ansicht", "kapitel", "--buch", "x"}, L{k.bibel, w, "--zweite-haelfte"},
                        L{k.bibel, w, "--format", "pdf"}, L{k.bibel, w, "--genauigkeit"}, L{k.bibel, w, "--von", "a"},
                        L{k.bibel, w, "drittes"}, L{k.bibel, w, "-o", ""}}) {
    const Aufruf a = Statistik(args);
    EXPECT_EQ(a.Status, 2) << args.size();
    EXPECT_NE(a.Fehlerausgabe.find("Aufruf: tessaril-cli statistik"), std::string::npos);
  }
  // The number 5 is well formed and fails only against the number of books in this Bible. The
  // comparison is exact, so the message must come without the usage text.
  Aufruf a = Statistik({k.bibel, w, "--ansicht", "kapitel", "--buch", "5"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe, "Buch 5 gibt es nicht; der Bibeltext hat 4 Bücher.\n");
  // Genesis has only 3 chapters, so there is no second half to ask for. This is refused instead of
  // being ignored.
  a = Statistik({k.bibel, w, "--ansicht", "kapitel", "--buch", "1", "--zweite-haelfte"});
  EXPECT_EQ(a.Status, 2);
  EXPECT_EQ(a.Fehlerausgabe,
            "Buch 1 hat höchstens 75 Kapitel und wird nicht geteilt; --zweite-haelfte passt nicht.\n");
  // A word list with the ending .htm, which the fixture does not create, counts as a usage error
  // and not as a data error.
  EXPECT_EQ(Statistik({k.bibel, k.o / "wort.htm"}).Status, 2);
  // Ein Bibelverzeichnis, das sich nicht laden laesst, ist ein Fehler in den Daten.
  EXPECT_EQ(Statistik({k.o / "keineBibel", w}).Status, 1);
}

TEST(StatistikCli, AnsichtenUndFormate) {
  Klein k;
  // Vorgabe: Bereiche, UTF-8, Genauigkeit 2; "Wort" steht ab Vers 2 jedes Kapitels (10 Verse).
  Aufruf a = Statistik({k.bibel, k.o / "wort.ut8", "-o", k.o / "b.ut8"});
  EXPECT_EQ(a.Status, 0) << a.Fehlerausgabe;
  // The 10 hits are 6 in Genesis, 3 in Exodus and 1 in Ruth. The one-verse chapters of the fourth
  // book add none, as the word starts at verse 2.
  EXPECT_EQ(a.Fehlerausgabe, "Neue Suchergebnisse zum Wortfeld:   10 bisher insgesamt 10 Vorkommen aus 97 Versen\n");
  L z = ZeilenTeilen(Lesen(k.o / "b.ut8"));
  // Two headings, the column line and nine ranges make 12 lines.
  ASSERT_EQ(z.size(), 12u);
  EXPECT_EQ(z[0], "Statistik zum Wortfeld");
  EXPECT_EQ(z[1], "Gesamtüberblick");
  // The 500 words are 100 from the standard books and 80 times 5 from the fourth. The rate is 10 *
  // 100 / 97 = 10.309, rounded to two places and padded to six characters.
  EXPECT_EQ(z[3], "Bibel;1;97;4;87;97;500;10; 10,31;Bibel");
  // Ranges go by book position and not by name: the fourth book lies within the first 17, so this
  // row equals the one for the whole Bible.
  EXPECT_EQ(z[5], "AT Geschichtsb.;1;97;4;87;97;500;10; 10,31;AT Geschichtsb.");
  EXPECT_EQ(z[6], "AT Lehrbücher;;;0;0;0;0;0;;AT Lehrbücher");  // fehlende Buecher: leer

  // Buecherliste mit Namen, ANSI, Genauigkeit 0; und ein UND-Schritt, der alles streicht.
  a = Statistik({k.bibel, k.o / "wort.ut8", "--ansicht", "buecher", "--format", "txt", "--wfname", "Wörter",
                 "--genauigkeit", "-3", "-o", k.o / "b.txt"});
  EXPECT_EQ(a.Status, 0);
  z = ZeilenTeilen(Lesen(k.o / "b.txt"));
  // With a name given, the description line is dropped, which leaves two headings, the column line
  // and four books.
  ASSERT_EQ(z.size(), 2u + 1 + 4);
  EXPECT_EQ(z[0], "Statistik zum Wortfeld W\xF6rter");
  EXPECT_EQ(z[1], "Detailansicht");
  // The precision -3 is raised to 0, so 6 * 100 / 9 = 66.67 becomes 67, right-aligned in four
  // characters.
  EXPECT_EQ(z[3], "1;Genesis;1;9;3;9;55;6;  67;Genesis");

  // Kapitel eines geteilten Buchs: erste und zweite Haelfte, ohne Namen mit dritter Zeile.
  a = Statistik({k.bibel, k.o / "wort.ut8", "--ansicht", "kapitel", "--buch", "4", "-o", k.o / "k1.ut8"});
  z = ZeilenTeilen(Lesen(k.o / "k1.ut8"));
  // Without a name there are three headings; then come the column line, the row for the whole book
  // and chapters 1 to 75, so 77 table lines.
  ASSERT_EQ(z.size(), 3u + 77);
  EXPECT_EQ(z[2], "Überblick über die Kapitel des Buches Psalmen Kapitel 1..75");
  a = Statistik({k.bibel, k.o / "wort.ut8", "--ansicht", "kapitel", "--buch", "4", "--zweite-haelfte", "--format",
                 "htm", "-o", k.o / "k2"});
  EXPECT_EQ(a.Status, 0);
  z = ZeilenTeilen(Lesen(k.o / "k2"));
  EXPECT_EQ(z[3], "&Uuml;berblick &uuml;ber die Kapitel des Buches Psalmen Kapitel 76..80<BR></FONT>");
  // Six lines precede the table rows. The column line, the book row and chapters 76 to 80 are 7
  // rows of 12 lines each (row start, ten cells, row end), and one closing line follows.
  EXPECT_EQ(z.size(), 6u + 7 * 12 + 1);

  // Ohne -o auf die Standardausgabe.
  testing::internal::CaptureStdout();
  a = Statistik({k.bibel, k.o / "wort.ut8", "--und", k.o / "kapitel.ut8", "--ansicht", "kapitel", "--buch", "3"});
  // Ends the capture before the checks, since a failure message printed earlier would be swallowed
  // by it.
  const std::string aus = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a.Status, 0);
  // The heading has 22 characters plus CR and LF, hence 24. The check also shows that nothing is
  // written before it.
  EXPECT_EQ(aus.substr(0, 24), "Statistik zum Wortfeld\r\n");
  // Genesis and Exodus hold 9 + 5 = 14 verses, so Ruth starts at position 15. A rate of zero is
  // still written out, because the chapter does have a verse.
  EXPECT_NE(aus.find("\r\n1;Ruth;1;15;15;1;5;0;  0,00;Ruth, 1\r\n"), std::string::npos);
}

// --- Die unabhaengige Rechnung: alles aus den Dateien, ohne Bibeldaten und ohne den Kern.

namespace {

// Running totals of a book, a chapter or a range. Von is a 1-based verse position, so the last
// position is Von + Verse - 1.
struct Einheit {
  std::string Name;
  int Von = 0, Verse = 0, Kapitel = 0;
  long Woerter = 0, Treffer = 0;
};

// Both vectors share the book index and must grow together.
struct Rechnung {
  std::vector<Einheit> Buecher;
  // The map keeps the chapter numbers as they stand in the file, so gaps stay visible and rbegin()
  // gives the highest number.
  std::vector<std::map<int, Einheit>> Kapitel;  // je Buch: Kapitelnummer -> Kapitel
};

// Without verses there is no rate, so the cell is empty; this also avoids dividing by zero.
std::string Rel(long treffer, int verse, int stellen) {
  if (verse == 0) return "";
  char t[64];
  // The width is the number of places plus 4: with 3 places, 1.5 becomes "  1,500". Longer numbers
  // exceed the width and are not cut.
  std::snprintf(t, sizeof t, "%*.*f", stellen + 4, stellen, static_cast<double>(treffer) * 100.0 / verse);
  std::string s = t;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string Gestutzt(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// The files are parallel: line v of each belongs to the same verse, and fund[v] says whether it is
// a hit. The three verse lists and fund must be at least as long as the original text, since
// nothing is checked here.
Rechnung Rechnen(const std::string& bibel, const std::vector<bool>& fund) {
  L original, buch, kapitel, text;
  ZeilenLesen(PfadVerbinden(bibel, "Originaltext.txt"), original);
  ZeilenLesen(PfadVerbinden(bibel, "VersListe_Buch.txt"), buch);
  ZeilenLesen(PfadVerbinden(bibel, "VersListe_Kapitel.txt"), kapitel);
  ZeilenLesen(PfadVerbinden(bibel, "VersListe_Text.txt"), text);
  std::array<L, 5> namen;
  const char* dateien[5] = {"Buchnamen_Original.txt", "Buchnamen_kurz.txt", "Buchnamen_kurzmPkt.txt",
                            "Buchnamen_lang.txt", "Buchnamen_gehoben.txt"};
  for (int i = 0; i < 5; ++i) ZeilenLesen(PfadVerbinden(bibel, dateien[i]), namen[static_cast<size_t>(i)]);
  // Searches all five name lists for the spelling used in the verse list and returns the long name
  // from the same line. The lists are tried in the order of dateien, and the first match wins.
  auto lang = [&](const std::string& n) {
    for (const L& form : namen)
      for (size_t k = 0; k < form.size(); ++k)
        if (Gestutzt(form[k]) == n) return Gestutzt(namen[3][k]);
    return std::string("Fehler");
  };
  Rechnung r;
  // A value that no book name equals, so the first verse opens the first book.
  std::string vorher = "\x01";
  for (size_t v = 0; v < original.size(); ++v) {
    const std::string n = lang(Gestutzt(buch[v]));
    const int c = std::stoi(kapitel[v]);
    const long w = WoerterZahl(text[v]), t = fund[v] ? 1 : 0;
    // The comparison uses the long name, so a change of spelling within a book does not start a
    // new one.
    if (n != vorher) {
      r.Buecher.push_back({n, static_cast<int>(v) + 1});
      r.Kapitel.emplace_back();
      vorher = n;
    }
    Einheit& b = r.Buecher.back();
    // Creates the chapter at its first verse only; neu is then true and the book counts the
    // chapter exactly once.
    auto [it, neu] = r.Kapitel.back().try_emplace(c, Einheit{n, static_cast<int>(v) + 1});
    // A hit adds 1 per verse, however often the word occurs in it.
    b.Verse++, b.Woerter += w, b.Treffer += t;
    if (neu) b.Kapitel++;
    it->second.Verse++, it->second.Woerter += w, it->second.Treffer += t;
  }
  return r;
}

// Erwartete Dateien: Zeilen der Tabelle in der Form des Formats.
std::string Datei(const std::vector<L>& tabelle, const std::string& format, const std::string& art,
                  const std::string& wfName, const std::string& v) {
  // "WFName" stands for "no name given". It decides both the first heading and whether the
  // description v appears.
  const bool gesetzt = wfName != "WFName";
  L zeilen;
  // Masking has to come first. The other way round, the ampersand of an entity such as &Uuml;
  // would itself be masked.
  auto h = [](const std::string& s) { return Utf8NachHtml(HtmlMaskieren(s)); };
  if (format == "htm") {
    zeilen.push_back("<TABLE CELLSPACING=5 border=\"3\"  bordercolordark COLS=10 cellpadding=\"5\">");
    zeilen.push_back(gesetzt ? "<TBODY><FONT SIZE=3>Statistik zum Wortfeld " + h(wfName) + "<BR>"
                             : "<FONT SIZE=3>Statistik zum Wortfeld<BR>");
    zeilen.push_back(h(art) + "<BR></FONT>");
    if (!v.empty() && !gesetzt) zeilen.push_back(h(v) + "<BR></FONT>");
    zeilen.push_back("<FONT SIZE=2>");
    zeilen.push_back("<!-- &Uuml;berschriftenzeile -->");
    for (const L& z : tabelle) {
      zeilen.push_back("<TR>");
      for (size_t i = 0; i < z.size(); ++i)
        zeilen.push_back(std::string(i == 0 || i == 9 ? "<TD align=\"left\">" : "<TD align=\"right\">") + h(z[i]) +
                         "</TD>");
      zeilen.push_back("</TR>");
    }
    zeilen.push_back("</FONT></TABLE>");
  } else {
    zeilen.push_back(gesetzt ? "Statistik zum Wortfeld " + wfName : "Statistik zum Wortfeld");
    zeilen.push_back(art);
    if (!v.empty() && !gesetzt) zeilen.push_back(v);
    for (const L& z : tabelle) {
      std::string s;
      for (size_t i = 0; i < z.size(); ++i) s += (i ? ";" : "") + z[i];
      zeilen.push_back(s);
    }
    // Lines are built in UTF-8 and converted last, so the text and ANSI forms cannot differ in
    // structure.
    if (format == "txt")
      for (std::string& z : zeilen) z = Utf8NachAnsi(z);
  }
  std::string aus;
  for (const std::string& z : zeilen) aus += z + "\r\n";
  return aus;
}

std::string T(long z) { return std::to_string(z); }

}  // namespace

TEST(StatistikCli, GanzeBibelGleichDerUnabhaengigenRechnung) {
  const char* bibel = std::getenv("TESSARIL_BIBEL");
  if (!bibel) GTEST_SKIP() << "TESSARIL_BIBEL nicht gesetzt";
  std::setlocale(LC_NUMERIC, "C");
  TempOrdner o;
  // The semicolon separates two alternatives, matching the "or" in the loop below.
  ASSERT_TRUE(DateiSchreiben(o / "feld.ut8", "lieb;gnade\r\n"));
  // Fragmente ohne Gross-/Kleinschreibung in der ganzen Zeile des Originaltexts, wie "Neu ->".
  L original;
  ASSERT_TRUE(ZeilenLesen(PfadVerbinden(bibel, "Originaltext.txt"), original));
  std::vector<bool> fund(original.size());
  for (size_t v = 0; v < original.size(); ++v) {
    const std::string k = KleinSchreiben(original[v]);
    // A fragment also counts inside a longer word, and a verse containing both is still a single
    // hit.
    fund[v] = k.find("lieb") != std::string::npos || k.find("gnade") != std::string::npos;
  }
  const Rechnung r = Rechnen(bibel, fund);
  // The ranges below and the fixed indexes 18 and 42 are valid only with all 66 books.
  ASSERT_EQ(r.Buecher.size(), 66u);
  // Differs from the default of 2, so an ignored --genauigkeit would show.
  const int stellen = 3;

  // Bereiche
  const std::tuple<const char*, int, int> bereiche[9] = {
      {"Bibel", 0, 66},           {"Altes Testament", 0, 39}, {"AT Geschichtsb.", 0, 17},
      {"AT Lehrbücher", 17, 5},   {"AT Prophetische B.", 22, 17}, {"Neues Testament", 39, 27},
      {"NT Geschichtsb.", 39, 5}, {"NT Lehrbücher", 44, 21},  {"NT Prophetische B.", 65, 1}};
  std::vector<L> ueber{{"Bereich", "Position von", "Position bis", "Anzahl Bücher", "Anzahl Kapitel", "Anzahl Verse",
                        "Anzahl Wörter", "abs.Häufigkeit", "rel.Häufigkeit in %", "Bereich"}};
  for (const auto& [name, anfang, zahl] : bereiche) {
    // The rate of a range comes from the summed hits and verses, not from the rates of its books.
    Einheit s;
    for (int b = anfang; b < anfang + zahl; ++b) {
      const Einheit& e = r.Buecher[static_cast<size_t>(b)];
      s.Kapitel += e.Kapitel, s.Verse += e.Verse, s.Woerter += e.Woerter, s.Treffer += e.Treffer;
    }
    const Einheit& letztes = r.Buecher[static_cast<size_t>(anfang + zahl - 1)];
    ueber.push_back({name, T(r.Buecher[static_cast<size_t>(anfang)].Von), T(letztes.Von + letztes.Verse - 1), T(zahl),
                     T(s.Kapitel), T(s.Verse), T(s.Woerter), T(s.Treffer), Rel(s.Treffer, s.Verse, stellen), name});
  }
  // Buecher
  std::vector<L> buecher{{"Nr", "Buch", "Position von", "Position bis", "Anzahl Kapitel", "Anzahl Verse",
                          "Anzahl Wörter", "abs.Häufigkeit", "rel.Häufigkeit in %", "Buch"}};
  for (size_t b = 0; b < r.Buecher.size(); ++b) {
    const Einheit& e = r.Buecher[b];
    buecher.push_back({T(static_cast<long>(b) + 1), e.Name, T(e.Von), T(e.Von + e.Verse - 1), T(e.Kapitel),
                       T(e.Verse), T(e.Woerter), T(e.Treffer), Rel(e.Treffer, e.Verse, stellen), e.Name});
  }
  // Kapitel eines Buchs von..bis
  auto kapitel = [&](int buch, int von, int bis) {
    const Einheit& e = r.Buecher[static_cast<size_t>(buch) - 1];
    std::vector<L> t{{"Nr", "Buch", "Kapitel", "Position von", "Position bis", "Anzahl Verse", "Anzahl Wörter",
                      "Abs.Häufigkeit", "Rel.Häufigkeit in %", "Buch, Kapitel"},
                     {T(buch), e.Name, T(e.Kapitel), T(e.Von), T(e.Von + e.Verse - 1), T(e.Verse), T(e.Woerter),
                      T(e.Treffer), Rel(e.Treffer, e.Verse, stellen), e.Name}};
    for (int c = von; c <= bis; ++c) {
      const Einheit& k = r.Kapitel[static_cast<size_t>(buch) - 1].at(c);
      t.push_back({T(c), e.Name, T(c), T(k.Von), T(k.Von + k.Verse - 1), T(k.Verse), T(k.Woerter), T(k.Treffer),
                   Rel(k.Treffer, k.Verse, stellen), e.Name + ", " + T(c)});
    }
    return t;
  };
  const std::string psalmen = r.Buecher[18].Name;
  const int letzterPsalm = r.Kapitel[18].rbegin()->first;
  // Otherwise the second half would be empty and the case for --zweite-haelfte meaningless.
  ASSERT_GT(letzterPsalm, 75);
  // If the number of chapters equals the highest chapter number, counting from 1, none is absent,
  // and the span 1 to size() can be used below.
  ASSERT_EQ(static_cast<int>(r.Kapitel[42].size()), r.Kapitel[42].rbegin()->first);  // Johannes ohne Luecken

  struct Fall {
    L args;
    std::vector<L> tabelle;
    std::string art, wfName, v;
  };
  // The first name contains characters that need masking in HTML. The last case passes a
  // description although a name is set, so Datei must leave it out.
  const Fall faelle[] = {
      {{}, ueber, "Gesamtüberblick", "Gnade & <Liebe>", ""},
      {{"--ansicht", "buecher"}, buecher, "Detailansicht", "WFName", "Überblick über die Bücher der Bibel"},
      {{"--ansicht", "kapitel", "--buch", "19"}, kapitel(19, 1, 75), "Detailansicht", "WFName",
       "Überblick über die Kapitel des Buches " + psalmen + " Kapitel 1..75"},
      {{"--ansicht", "kapitel", "--buch", "19", "--zweite-haelfte"}, kapitel(19, 76, letzterPsalm), "Detailansicht",
       "WFName", "Überblick über die Kapitel des Buches " + psalmen + " Kapitel 76.." + T(letzterPsalm)},
      {{"--ansicht", "kapitel", "--buch", "43"}, kapitel(43, 1, static_cast<int>(r.Kapitel[42].size())),
       "Detailansicht", "Liebe", "Überblick über die Kapitel des Buches " + r.Buecher[42].Name},
  };
  for (const Fall& f : faelle) {
    for (const char* format : {"ut8", "txt", "htm"}) {
      // "WFName" is passed explicitly here and must have the same effect as no name at all. The
      // output name has no ending and is used as it is.
      L args{bibel, o / "feld.ut8", "--fragmente", "--genauigkeit", T(stellen), "--format", format,
             "--wfname", f.wfName, "-o", o / "aus"};
      args.insert(args.end(), f.args.begin(), f.args.end());
      const Aufruf a = Statistik(args);
      ASSERT_EQ(a.Status, 0) << a.Fehlerausgabe;
      // Every run writes to the same file, so it has to be compared before the next one starts.
      EXPECT_EQ(Lesen(o / "aus"), Datei(f.tabelle, format, f.art, f.wfName, f.v))
          << format << " " << (f.args.empty() ? "bereiche" : f.args[1]);
    }
  }
}

/*
 * Checks how paragraphs and their format codes become pages of positioned text pieces, and how
 * those pages reach an image or a PDF. FormatLesen turns a code into sizes and distances, and
 * Rendern uses such values to break words into lines and lines into pages. The tests then read the
 * pieces back through Zeilen and compare positions in page pixels, with margins of 100 on a page
 * 1680 wide. Expected positions come from the distance and line height in the codes, while text
 * widths come from the fonts, apart from one test that sets its own.
 */
#include "chapter/Druckversion.h"

#include "Druckpruefung.h"

#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <QFontInfo>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A code holds three letters of kind, three style letters (F, K, U, or N for off), then S, I, A
// and Z with three characters each for size, indent, distance and line height, and last the font
// name. kUeb thus reads as bold and italic, 24 points, indent 0, distance 92, line height 36.
const char kHUe[] = "HUeFNNS032I000A064Z048Arial";
const char kSUe[] = "SUeFNNS024I000A072Z036Arial";
const char kUeb[] = "UebFKNS024I000A092Z036Arial";
const char kBib[] = "BibFNNS020I000A040Z030Arial";
const char kKom[] = "KomNKNS020I080A030Z030Arial";

// The pieces are pointers into the pages of the Druckversion, so a Zeile is valid only while that
// object lives and is not rendered again.
struct Zeile {
  int Seite;
  int Y;
  std::vector<const Textstueck*> Stuecke;
};

// Die gesetzten Zeilen aller Seiten in ihrer Reihenfolge.
std::vector<Zeile> Zeilen(const Druckversion& dv) {
  std::vector<Zeile> z;
  // Stops at LetzteSeite and not at the end of Seiten(), because pages from an earlier, longer
  // rendering stay in that list.
  for (int s = 0; s <= dv.LetzteSeite(); ++s) {
    for (const Textstueck& t : dv.Seiten()[static_cast<size_t>(s)].Stuecke) {
      // A change of page or of Y starts a new line. The page must be compared too, since lines on
      // two pages can share the same Y.
      if (z.empty() || z.back().Seite != s || z.back().Y != t.Y) z.push_back({s, t.Y, {}});
      z.back().Stuecke.push_back(&t);
    }
  }
  return z;
}

// Alle gesetzten Woerter ohne ihr fuehrendes Leerzeichen.
std::vector<std::string> GesetzteWoerter(const Druckversion& dv) {
  // Words after the first on a line carry the space before them in their text, so " w10" is
  // returned as "w10" while "w1" stays as it is.
  std::vector<std::string> w;
  for (const Zeile& z : Zeilen(dv))
    for (const Textstueck* t : z.Stuecke) w.push_back(t->Text[0] == ' ' ? t->Text.substr(1) : t->Text);
  return w;
}

// Numbered words show any loss, repeat or swap: Woerter(3) gives "w1 w2 w3".
std::string Woerter(int n, const std::string& vorsatz = "w") {
  std::string s;
  for (int i = 1; i <= n; ++i) s += (i > 1 ? " " : "") + vorsatz + std::to_string(i);
  return s;
}

// Right edge of a piece. The measured text includes the leading space, and X is where that space
// begins.
int Rechts(Druckversion& dv, const Textstueck& t) { return t.X + dv.Textbreite(t.Schrift, t.Text); }

const std::string kPsalm =
    "Wohl denen, deren Wandel unsträflich ist, die im Gesetz des HERRN wandeln! Wohl denen, die seine "
    "Zeugnisse bewahren, die ihn von ganzem Herzen suchen, die auch keine Ungerechtigkeit üben, sondern "
    "in seinen Wegen wandeln. Du hast deine Befehle geboten, dass man sie genau beachten soll. O dass "
    "meine Wege festen Bestand hätten, damit ich deine Satzungen beachte! Dann werde ich nicht zuschanden, "
    "wenn ich auf alle deine Gebote schaue. Ich will dich preisen mit aufrichtigem Herzen, wenn ich die "
    "Ordnungen deiner Gerechtigkeit lerne.";

}  // namespace

TEST(FormatLesen, FelderMitIhrenErsatzwerten) {
  struct Fall {
    const char* code;
    const char* art;
    bool fett, kursiv, unter;
    int groesse, einzug, abstand, zeilenhoehe;
    const char* schrift;
  };
  // Size is held between 6 and 50. A distance below the size becomes 1.3 times the size, a
  // negative line height 1.2 times, both cut to whole numbers: size 6 gives 7 and 7. A negative
  // indent becomes 0, an unreadable one 10. The style counts only as a complete, known group of
  // three letters, so "FXN" and the short "FK" are not even bold.
  const Fall faelle[] = {
      {kHUe, "HUe", true, false, false, 32, 0, 64, 48, "Arial"},
      {kSUe, "SUe", true, false, false, 24, 0, 72, 36, "Arial"},
      {kUeb, "Ueb", true, true, false, 24, 0, 92, 36, "Arial"},
      {kBib, "Bib", true, false, false, 20, 0, 40, 30, "Arial"},
      {kKom, "Kom", false, true, false, 20, 80, 30, 30, "Arial"},
      {"KoINKNS020I080A030Z030Arial", "KoI", false, true, false, 20, 80, 30, 30, "Arial"},
      {"KoENKNS020I080A030Z030Arial", "KoE", false, true, false, 20, 80, 30, 30, "Arial"},
      {"XXXNNNS099I-05A001Z-01Courier New", "XXX", false, false, false, 50, 0, 65, 60, "Courier New"},
      // zu kurz: Ersatzwerte, Groesse 10
      {"", "", false, false, false, 10, 10, 13, 12, ""},
      {"Bi", "Bi", false, false, false, 10, 10, 13, 12, ""},
      {"BibFK", "Bib", false, false, false, 10, 10, 13, 12, ""},
      {"BibFNUS020", "Bib", true, false, true, 20, 10, 26, 24, ""},
      {"BibNKUS020I00", "Bib", false, true, true, 20, 0, 26, 24, ""},
      // keine Zahlen, unbekannter Stil, Vorzeichen
      {"BibFXNS0x0I01xA+30Z 12Arial", "Bib", false, false, false, 10, 10, 30, 12, "Arial"},
      {"BibFNNS020I01xA+30Z 12Arial", "Bib", true, false, false, 20, 10, 30, 24, "Arial"},
      // Groesse begrenzt, Abstand kleiner als die Groesse, Zeilenhoehe 0 bleibt
      {"BibNNNS003I000A002Z010", "Bib", false, false, false, 6, 0, 7, 10, ""},
      {"BibNNNS020I000A019Z000", "Bib", false, false, false, 20, 0, 26, 0, ""},
      {"BibNNNS-20I000A020Z-05", "Bib", false, false, false, 6, 0, 20, 7, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    const Format g = FormatLesen(f.code);
    EXPECT_EQ(g.Art, f.art);
    EXPECT_EQ(g.Fett, f.fett);
    EXPECT_EQ(g.Kursiv, f.kursiv);
    EXPECT_EQ(g.Unterstrichen, f.unter);
    EXPECT_EQ(g.Schriftgroesse, f.groesse);
    EXPECT_EQ(g.Einzug, f.einzug);
    EXPECT_EQ(g.Abstand, f.abstand);
    EXPECT_EQ(g.Zeilenhoehe, f.zeilenhoehe);
    EXPECT_EQ(g.Schriftname, f.schrift);
  }
}

TEST(FormatInterpreter, SetztDieSchriftDerSeite) {
  Druckversion dv;
  dv.FormatInterpreter(kUeb);
  const QFont& f = dv.Schrift(dv.AktuelleSchrift());
  // QFontInfo reports the font really used, not the name asked for, so this line depends on the
  // fonts installed.
  EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
  EXPECT_EQ(f.pixelSize(), 32);  // 24 Punkte bei 96 dpi
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  dv.FormatInterpreter("XXXNNNS099I-05A001Z-01Courier New");
  EXPECT_EQ(QFontInfo(dv.Schrift(dv.AktuelleSchrift())).family(), "Liberation Mono");
  // Size 99 is first limited to 50 points; 50 * 96 / 72 is 66.7, rounded to 67 px.
  EXPECT_EQ(dv.Schrift(dv.AktuelleSchrift()).pixelSize(), 67);
  EXPECT_FALSE(dv.Schrift(dv.AktuelleSchrift()).bold());
}

// Breite 1000, Woerter 90 px, mit Leerzeichen 100 px: zehn passen (990), g = 9, e = 1, r = 1.
TEST(ZeileMitRandausgleich, VerteiltDieUebrigenPixelAufDieRechtenLuecken) {
  Druckversion dv;
  dv.NeueSeite();
  dv.FormatInterpreter(kBib);
  // The word list is filled from index 1. Each width is stored twice, without and with the leading
  // space, because the first word of a line is set without one; the fixed values make the result
  // independent of any font.
  for (int i = 1; i <= 12; ++i) {
    const std::string w = "w" + std::to_string(i);
    dv.Woerter()[static_cast<size_t>(i)] = w;
    dv.BreiteMerken(w, 90);
    dv.BreiteMerken(" " + w, 100);
  }
  // Ten words need 90 + 9 * 100 = 990 px and an eleventh would make 1090, so the line ends at word
  // 10 with 10 px left to share out.
  const auto z = dv.ZeileMitRandausgleich(12, 1, 300, 1000, 100);
  EXPECT_FALSE(z.Fertig);
  EXPECT_EQ(z.Letztes, 10);
  const auto& st = dv.Seiten()[0].Stuecke;
  ASSERT_EQ(st.size(), 10u);
  EXPECT_EQ(st[0].X, 100);
  EXPECT_EQ(st[0].Text, "w1");
  // Every gap gets 1 extra px, so pieces advance by 101: w2 stands at 191 and w9 at 898. The one
  // px left over goes into the last gap, which puts w10 at 1000.
  for (int j = 1; j < 9; ++j) EXPECT_EQ(st[static_cast<size_t>(j)].X, 100 + 90 + (j - 1) * 101 + 1) << j;
  EXPECT_EQ(st[9].X, 100 + 90 + 8 * 101 + 2);
  EXPECT_EQ(st[9].Text, " w10");
  EXPECT_EQ(st[9].X + 100, 1100);  // endet genau bei x + Breite
  for (const auto& t : st) EXPECT_EQ(t.Y, 300);

  // Der Rest passt: linksbuendig, ohne Zusatzabstand.
  const auto rest = dv.ZeileMitRandausgleich(12, 11, 330, 1000, 100);
  // Fertig tells the caller that no words remain; otherwise the next line starts at Letztes + 1,
  // as with word 11 here.
  EXPECT_TRUE(rest.Fertig);
  EXPECT_EQ(rest.Letztes, 12);
  ASSERT_EQ(dv.Seiten()[0].Stuecke.size(), 12u);
  EXPECT_EQ(dv.Seiten()[0].Stuecke[10].X, 100);
  EXPECT_EQ(dv.Seiten()[0].Stuecke[11].X, 190);
}

// Jede Blocksatzzeile endet bei x + Breite, gemessen mit den Breiten der Schrift; auch im Bild.
TEST(Rendern, BlocksatzzeilenEndenAmRechtenRand) {
  struct Fall {
    const char* code;
    std::string text;
  };
  std::string lang;
  for (const char* w : {"Unverständlichkeiten", "Gerechtigkeitsordnungen", "Menschenfreundlichkeit"})
    lang += std::string(lang.empty() ? "" : " ") + w;
  const Fall faelle[] = {
      {kBib, kPsalm + " " + kPsalm},
      {kKom, kPsalm},
      {kUeb, kPsalm},
      // Zeilen aus genau zwei Woertern: das zweite steht buendig rechts.
      {"BibNNNS050I000A065Z060Arial", lang + " " + lang},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    Druckversion dv;
    dv.Rendern({f.text}, {f.code});
    const Format fm = FormatLesen(f.code);
    const int x = 100 + fm.Einzug, rechts = 1680 - 100;
    const std::vector<Zeile> zeilen = Zeilen(dv);
    ASSERT_GE(zeilen.size(), 3u);
    const QImage bild = dv.Seitenbild(0);
    bool zweiWoerter = false;
    // The last line is left out because it is not stretched.
    for (size_t i = 0; i + 1 < zeilen.size(); ++i) {
      const Zeile& z = zeilen[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(z.Stuecke.front()->X, x);
      EXPECT_EQ(Rechts(dv, *z.Stuecke.back()), rechts);
      zweiWoerter = zweiWoerter || z.Stuecke.size() == 2;
      // Im Bild: die Tinte der Zeile reicht bis an den rechten Rand, nicht darueber.
      int rechtsteTinte = -1;
      // Each pixel row is searched from 3 px beyond the edge leftwards, and only as far as the
      // rightmost ink found so far, so the result is the maximum over all rows of the line.
      const int hoehe = dv.Schrifthoehe(z.Stuecke.front()->Schrift);
      for (int y = z.Y; y < z.Y + hoehe; ++y)
        for (int px = rechts + 3; px > rechtsteTinte; --px)
          if (qGray(bild.pixel(px, y)) < 128) {
            rechtsteTinte = px;
            break;
          }
      EXPECT_LE(rechtsteTinte, rechts);
      // The ink may stop a little short of the edge, since a letter's width can include blank
      // space on its right side.
      EXPECT_GE(rechtsteTinte, rechts - 6);
    }
    // Die letzte Zeile ist linksbuendig und kuerzer.
    EXPECT_LT(Rechts(dv, *zeilen.back().Stuecke.back()), rechts);
    // Makes sure the large type really produced a line of two words, where a single gap takes all
    // the spare width.
    if (fm.Schriftgroesse == 50) {
      EXPECT_TRUE(zweiWoerter);
    }
  }
}

TEST(Rendern, EinWortBreiterAlsDieZeileStehtAllein) {
  Druckversion dv;
  const std::string riese(150, 'M');
  // The long word does not fit behind "a", so "a" ends its line early and stays at the left. The
  // long word then gets a line of its own although it is too wide, and "b" starts the next one.
  dv.Rendern({"a " + riese + " b c"}, {kBib});
  const std::vector<Zeile> z = Zeilen(dv);
  ASSERT_EQ(z.size(), 3u);
  ASSERT_EQ(z[0].Stuecke.size(), 1u);
  EXPECT_EQ(z[0].Stuecke[0]->Text, "a");
  ASSERT_EQ(z[1].Stuecke.size(), 1u);
  EXPECT_EQ(z[1].Stuecke[0]->Text, riese);
  EXPECT_EQ(z[1].Stuecke[0]->X, 100);
  EXPECT_GT(Rechts(dv, *z[1].Stuecke[0]), 1580);  // ragt ueber den Rand
  EXPECT_EQ(z[2].Stuecke[0]->Text, "b");
  EXPECT_EQ(z[1].Y, z[0].Y + 30);
  EXPECT_EQ(z[2].Y, z[1].Y + 30);
}

// Lange Absaetze: das Feld der 300 Woerter wird aus dem Rest nachgefuellt, ohne Luecke.
TEST(Rendern, LangeAbsaetzeVollstaendigUndInReihenfolge) {
  struct Fall {
    const char* name;
    std::string text;
    const char* code;
    int woerter;
  };
  std::string kurz;
  for (int i = 0; i < 700; ++i) kurz += "a ";
  const Fall faelle[] = {
      {"650 Woerter", Woerter(650), kBib, 650},
      {"1000 Woerter, eingerueckt", Woerter(1000), kKom, 1000},
      // Rest nur aus Leerzeichen: die vorgezogenen Woerter gehen nicht verloren.
      {"300 Woerter und Leerzeichen", Woerter(300) + "   ", kBib, 300},
      // Mehr als 300 Woerter in einer Zeile: der Rest folgt in den naechsten Zeilen.
      {"winzige Schrift", kurz, "BibNNNS006I000A008Z010Arial", 700},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Druckversion dv;
    // The short paragraphs before and after show that the long one neither swallows its neighbours
    // nor leaves words behind for them.
    dv.Rendern({"Titel", f.text, "Danach"}, {kSUe, f.code, kBib});
    std::vector<std::string> erwartet{"Titel"};
    for (int i = 1; i <= f.woerter; ++i) erwartet.push_back(f.text[0] == 'a' ? "a" : "w" + std::to_string(i));
    erwartet.push_back("Danach");
    EXPECT_EQ(GesetzteWoerter(dv), erwartet);
    // Die Zeilen des Absatzes folgen im Zeilenabstand aufeinander (oder oben auf der neuen Seite).
    const std::vector<Zeile> z = Zeilen(dv);
    const int zh = FormatLesen(f.code).Zeilenhoehe;
    for (size_t i = 2; i + 1 < z.size(); ++i) {
      // A line carried over to a new page starts at the top margin plus the type size, 120 for 20
      // points, with no paragraph distance added.
      const int y = z[i].Seite == z[i - 1].Seite ? z[i - 1].Y + zh : 100 + FormatLesen(f.code).Schriftgroesse;
      EXPECT_EQ(z[i].Y, y) << i;
    }
  }
}

// Leere Absaetze geben nur Abstand; ein leerer Bereich hat nur die Titelabsaetze auf Seite 1.
TEST(Rendern, LeereAbsaetzeGebenNurAbstand) {
  Druckversion dv;
  dv.Rendern({"Genesis 1,1   bis   Genesis 1,3", "   ", "Kurz", " ", "Text"}, {kSUe, kSUe, kKom, "KoINKNS020I080A030Z030Arial", kBib});
  const std::vector<Zeile> z = Zeilen(dv);
  ASSERT_EQ(z.size(), 3u);
  // Each paragraph first moves down by its own distance, even when it is blank: 100 + 72 = 172 for
  // the title, 244 after the blank one, 274 for "Kurz", 304 after the next blank one and 344 for
  // "Text".
  EXPECT_EQ(z[0].Y, 100 + 72);
  EXPECT_EQ(z[1].Y, 100 + 72 + 72 + 30);
  EXPECT_EQ(z[1].Stuecke[0]->X, 180);
  EXPECT_EQ(z[2].Y, 100 + 72 + 72 + 30 + 30 + 40);
  EXPECT_EQ(dv.PosY, z[2].Y);  // nach der letzten Zeile kein Vorschub

  dv.Rendern({"Genesis 1,4   bis   Genesis 1,3", "   "}, {kSUe, kSUe});
  EXPECT_EQ(dv.LetzteSeite(), 0);
  // Runs of several spaces count as one separator and yield no empty words.
  EXPECT_EQ(GesetzteWoerter(dv), (std::vector<std::string>{"Genesis", "1,4", "bis", "Genesis", "1,3"}));
  EXPECT_EQ(dv.Bildtext(), "Bild 1 von 1");
}

TEST(Rendern, SeitenumbruchNachDerZeileUndNeueSeiteOben) {
  // Einzeilige Bibelabsaetze stehen 40 px auseinander: der 55. beginnt bei 2300, unter dem
  // Rand, bleibt aber auf Seite 1; danach beginnt Seite 2 bei RandOben + Schriftgroesse.
  std::vector<std::string> zeilen(60, "Vers");
  std::vector<std::string> formate(60, kBib);
  Druckversion dv;
  dv.Rendern(zeilen, formate);
  std::vector<Zeile> z = Zeilen(dv);
  ASSERT_EQ(z.size(), 60u);
  EXPECT_EQ(z[54].Seite, 0);
  EXPECT_EQ(z[54].Y, 140 + 54 * 40);
  EXPECT_EQ(z[55].Seite, 1);
  // The break came after the 55th line, so the new page starts at 120 and the next paragraph still
  // adds its distance of 40.
  EXPECT_EQ(z[55].Y, 120 + 40);
  EXPECT_EQ(dv.LetzteSeite(), 1);

  // Eine Ueberschrift, die unten aus dem Blatt ragen wuerde, beginnt auf der neuen Seite.
  zeilen.assign(54, "Vers");
  formate.assign(54, kBib);
  zeilen.push_back("Überschrift");
  formate.push_back(kUeb);
  dv.Rendern(zeilen, formate);
  z = Zeilen(dv);
  ASSERT_EQ(z.size(), 55u);
  EXPECT_EQ(z[53].Y, 140 + 53 * 40);
  EXPECT_EQ(z[54].Seite, 1);
  // Here the break comes before the line is set: the heading would stand at 2260 + 92 = 2352. It
  // moves to the new page without its distance, at 124.
  EXPECT_EQ(z[54].Y, 100 + 24);
}

TEST(Rendern, SeitenWerdenWiederverwendet) {
  Druckversion dv;
  // Before the first rendering there is no page at all, hence -1.
  EXPECT_EQ(dv.HoechsteSeite(), -1);
  const std::vector<std::string> viele(200, kPsalm);
  dv.Rendern(viele, std::vector<std::string>(200, kBib));
  const int seiten = dv.LetzteSeite();
  ASSERT_GE(seiten, 2);
  EXPECT_EQ(dv.HoechsteSeite(), seiten);
  EXPECT_EQ(dv.AnzeigeSeite, seiten);
  EXPECT_EQ(dv.Bildtext(), "Bild " + std::to_string(seiten + 1) + " von " + std::to_string(seiten + 1));

  dv.Rendern({"Eins"}, {kBib});
  EXPECT_EQ(dv.LetzteSeite(), 0);
  // LetzteSeite belongs to the current text, while HoechsteSeite and the page list keep the
  // largest extent reached; code that walks the pages must stop at LetzteSeite.
  EXPECT_EQ(dv.HoechsteSeite(), seiten);
  EXPECT_EQ(GesetzteWoerter(dv), std::vector<std::string>{"Eins"});
  EXPECT_EQ(dv.Seiten().size(), static_cast<size_t>(seiten + 1));
}

TEST(Drucken, JedeSeiteWirdEineSeiteDesPdf) {
  Druckversion dv;
  std::vector<std::string> zeilen{"Schöpfung", "Genesis 1,1   bis   Genesis 1,31", "   "};
  std::vector<std::string> formate{kHUe, kSUe, kSUe};
  for (int i = 0; i < 30; ++i) {
    zeilen.push_back(kPsalm);
    formate.push_back(i % 3 == 2 ? kKom : kBib);
  }
  dv.Rendern(zeilen, formate);
  ASSERT_GE(dv.LetzteSeite(), 1);

  TempOrdner ordner;
  const std::string pdf = ordner / "druck.pdf";
  {
    // The writer lives only in this block, so the PDF is finished before its pages are counted.
    QPdfWriter schreiber(QString::fromStdString(pdf));
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(dv.Drucken(schreiber));
  }
  EXPECT_EQ(PdfSeiten(pdf), dv.LetzteSeite() + 1);
}

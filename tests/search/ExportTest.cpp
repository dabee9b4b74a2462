// Zeilen, Dialoge und Meldungen beim Speichern und Einlesen von Ergebnisliste und Wortfeld.
#include "search/Ergebnisliste.h"
#include "search/Export.h"
#include "search/Suche.h"

#include "search/Suchkorpus.h"

#include <gtest/gtest.h>

namespace {

using Zeilen = std::vector<std::string>;

std::string Lesen(const std::string& pfad) {
  std::string inhalt;
  DateiLesen(pfad, inhalt);
  return inhalt;
}

const std::string kKopfHtml1 = "<TABLE FRAME=VOID CELLSPACING=0 COLS=1 RULES=GROUPS BORDER=1>";

}  // namespace

// A find gives a head line with verse index, reference and running number, then the lines of its
// text. Verse 5 has a text of two lines and so takes three in all, verse 4 with its new one-line
// text takes two. The export keeps the order of the list, so verse 5 gets number 1.
TEST(Ergebnisexport, EinspaltigInDenDreiFormaten) {
  Suchkorpus k;
  k.Vers(4, "Bär <b> & Co");
  const Zeilen fund{"00000005", "00000004"};
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Utf8, false, "x"),
            (Zeilen{"00000005 1Mo 3,1 (1)", "Vers 1 im Kapitel 3", "steht hier", "00000004 1Mo 2,2 (2)",
                    "Bär <b> & Co"}));
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Ansi, false, "x").back(), "B\xE4r <b> & Co");
  // HTML: Zellen und Titel maskiert, dann Windows-1252; der Titel mit Zeichenreferenzen.
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Html, false, "Groß & <i>"),
            (Zeilen{kKopfHtml1, "<TBODY><FONT SIZE=4>Die Bibelstellen zum Wortfeld Gro&szlig; &amp; &lt;i&gt;</FONT>",
                    "<FONT SIZE=2>", "<COLGROUP><COL WIDTH=380></COLGROUP>",
                    "<TR><TD HEIGHT=17 ALIGN=LEFT>00000005 1Mo 3,1 (1)</TD>",
                    "<TR><TD HEIGHT=17 ALIGN=LEFT>Vers 1 im Kapitel 3</TD>",
                    "<TR><TD HEIGHT=17 ALIGN=LEFT>steht hier</TD>",
                    "<TR><TD HEIGHT=17 ALIGN=LEFT>00000004 1Mo 2,2 (2)</TD>",
                    "<TR><TD HEIGHT=17 ALIGN=LEFT>B\xE4r &lt;b&gt; &amp; Co</TD>", "</FONT></TBODY></TABLE>"}));
}

// In these cases a find stays whole, and the left column takes finds until it holds more than half
// of the lines. With 3 + 3 lines it stands at exactly half after the first find and takes the
// second too; with 3 + 2 + 2 + 2 = 9 it stops at 5 and leaves 4 to the right. Running numbers go
// down the left column and carry on in the right one, and an empty row ends the output.
TEST(Ergebnisexport, Zweispaltig) {
  Suchkorpus k;
  // Zwei Verse mit je drei Zeilen: beide links, rechts leer, dann eine leere Reihe.
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, {"00000005", "00000000"}, Ausgabeformat::Utf8, true, "x"),
            (Zeilen{"00000005 1Mo 3,1 (1)@", "Vers 1 im Kapitel 3@", "steht hier@", "00000000 1Mo 1,1 (2)@",
                    "Vers 1 im Kapitel 1@", "steht hier@", "@"}));
  // 3 + 2 + 2 + 2 Zeilen: links die ersten zwei Funde.
  const Zeilen fund{"00000005", "00000001", "00000002", "00000004"};
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Utf8, true, "x"),
            (Zeilen{"00000005 1Mo 3,1 (1)@00000002 1Mo 1,3 (3)",
                    "Vers 1 im Kapitel 3@Vers 3 im Kapitel 1 steht hier Wort Wort",
                    "steht hier@00000004 1Mo 2,2 (4)", "00000001 1Mo 1,2 (2)@Vers 2 im Kapitel 2 steht hier Wort",
                    "Vers 2 im Kapitel 1 steht hier Wort@", "@"}));
  // Verse 2 is the first find of the right column, so its text lands in the second table row:
  // html[5], after four frame lines and the first row.
  k.Vers(2, "a<b");
  const Zeilen html = ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Html, true, "x");
  EXPECT_EQ(html[0], "<TABLE FRAME=VOID CELLSPACING=0 COLS=2 RULES=GROUPS BORDER=1>");
  EXPECT_EQ(html[5], "<TR><TD HEIGHT=17 ALIGN=LEFT>Vers 1 im Kapitel 3</TD><TD HEIGHT=17 ALIGN=LEFT>a&lt;b</TD></TR>");
  EXPECT_EQ(html[html.size() - 2], "<TR><TD HEIGHT=17 ALIGN=LEFT></TD><TD HEIGHT=17 ALIGN=LEFT></TD></TR>");
  // Ein einzelner Fund steht links.
  EXPECT_EQ(ErgebnisExportZeilen(k.Z.Bibel, {"00000004"}, Ausgabeformat::Utf8, true, "x"),
            (Zeilen{"00000004 1Mo 2,2 (1)@", "Vers 2 im Kapitel 2 steht hier Wort@", "@"}));
}

// Words run down the columns, and the remainder goes to the leftmost: 7 words in 3 columns make
// columns of 3, 2 and 2. Short rows end without trailing separators.
TEST(Wortfeldexport, SpaltenUndFormate) {
  const Zeilen sieben{"e0", "e1", "e2", "e3", "e4", "e5", "e6"};
  EXPECT_EQ(WortfeldExportZeilen(sieben, 3, Ausgabeformat::Utf8, "x"), (Zeilen{"e0;e3;e5", "e1;e4;e6", "e2"}));
  EXPECT_EQ(WortfeldExportZeilen(Zeilen(sieben.begin(), sieben.end() - 1), 3, Ausgabeformat::Utf8, "x"),
            (Zeilen{"e0;e2;e4", "e1;e3;e5"}));
  EXPECT_EQ(WortfeldExportZeilen({"w0", "w1"}, 3, Ausgabeformat::Utf8, "x"), Zeilen{"w0;w1"});
  EXPECT_EQ(WortfeldExportZeilen(sieben, 1, Ausgabeformat::Utf8, "x"), sieben);
  EXPECT_TRUE(WortfeldExportZeilen({}, 3, Ausgabeformat::Utf8, "x").empty());
  EXPECT_EQ(WortfeldExportZeilen({}, 4, Ausgabeformat::Html, "Groß"),
            (Zeilen{"<TABLE FRAME=VOID CELLSPACING=0 COLS=4 RULES=GROUPS BORDER=1>",
                    "<TBODY><FONT SIZE=3>Das Wortfeld Gro&szlig; in der Bibel</FONT>", "<FONT SIZE=2>",
                    "<COLGROUP><COL WIDTH=280></COLGROUP>", "</FONT></TBODY></TABLE>"}));
  // Index 4 is the first row after the four frame lines. Word cells turn ä into a character
  // reference, while verse cells keep it as a Windows-1252 byte.
  EXPECT_EQ(WortfeldExportZeilen({"Bär", "a<b"}, 2, Ausgabeformat::Html, "x")[4],
            "<TR><TD HEIGHT=17 ALIGN=CENTER>B&auml;r</TD><TD HEIGHT=17 ALIGN=CENTER>a&lt;b</TD></TR>");
  EXPECT_EQ(WortfeldExportZeilen({"Bär", "Öl"}, 2, Ausgabeformat::Ansi, "x"), Zeilen{"B\xE4r;\xD6l"});
}

// The number is brought into the range 1 to 10; input without a number becomes "1", and a leading
// blank is skipped.
TEST(Wortfeldexport, AnzSp) {
  const std::pair<const char*, const char*> faelle[] = {
      {"0", "1"}, {"1", "1"}, {"3", "3"}, {"12", "10"}, {"", "1"}, {"x", "1"}, {"-4", "1"}, {" 7", "7"}};
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(AnzSpText(ein), aus) << ein;
}

// Answers are queued in k.D.Dateien before the call; afterwards k.D.Aufrufe shows what the dialog
// was given and k.D.Meldungen what was reported. With no answer queued, the dialog counts as
// cancelled.
TEST(Export, DialogeErweiterungenUndMeldungen) {
  Suchkorpus k;
  const std::string o = k.Ordner.Pfad();
  EXPECT_FALSE(ErgebnisSpeichern(k.Z, k.D, Ausgabeformat::Html, false, "x"));
  EXPECT_EQ(k.D.Texte(), Zeilen{"Die Liste der Suchergebnisse ist leer."});
  EXPECT_TRUE(k.D.Aufrufe.empty());

  k.Z.Fundliste = {"00000004"};
  // The extension is appended unless the name already ends in exactly that one. Case matters, so
  // Liebe.UT8 still gets .ut8, and a foreign extension such as .txt stays in front of .htm.
  const std::pair<Ausgabeformat, std::pair<std::string, std::string>> faelle[] = {
      {Ausgabeformat::Html, {"Liebe", "Liebe.htm"}},
      {Ausgabeformat::Html, {"Liebe.txt", "Liebe.txt.htm"}},
      {Ausgabeformat::Utf8, {"Liebe.ut8", "Liebe.ut8"}},
      {Ausgabeformat::Utf8, {"Liebe.UT8", "Liebe.UT8.ut8"}},
      {Ausgabeformat::Ansi, {"Liebe", "Liebe.txt"}},
  };
  for (const auto& [format, namen] : faelle) {
    k.D.Dateien.push_back(DateiAuswahl{o + "/" + namen.first, 1});
    EXPECT_TRUE(ErgebnisSpeichern(k.Z, k.D, format, false, "Groß/Klein"));
    EXPECT_TRUE(DateiExistiert(o + "/" + namen.second)) << namen.second;
    const DateiDialog& d = k.D.Aufrufe.back().Dialog;
    // The values of Ausgabeformat double as one-based positions in ExportFilter (HTML 1, ANSI 2,
    // UTF-8 3), so the enum and the filter list must keep the same order.
    EXPECT_EQ(d.FilterIndex, static_cast<int>(format));
    EXPECT_EQ(d.Startordner, k.Z.Projektordner());
    EXPECT_EQ(d.Filter, ExportFilter());
    EXPECT_EQ(d.Dateiname, "Verse zum Wortfeld Groß_Klein");
  }
  EXPECT_EQ(ExportFilter(), (std::vector<std::pair<std::string, std::string>>{
                                {"HTML", "*.htm"}, {"ANSI-Text", "*.txt"}, {"UTF8-Text", "*.ut8"}, {"Alle Dateien", "*.*"}}));
  EXPECT_EQ(Lesen(o + "/Liebe.txt"), "00000004 1Mo 2,2 (1)\r\nVers 2 im Kapitel 2 steht hier Wort\r\n");
  EXPECT_EQ(k.D.Meldungen.size(), 1u);  // Speichern meldet nichts

  // Schreibfehler: Fehlerbericht der Plattform.
  k.D.Dateien.push_back(DateiAuswahl{o + "/fehlt/x", 1});
  EXPECT_FALSE(ErgebnisSpeichern(k.Z, k.D, Ausgabeformat::Utf8, false, "x"));
  EXPECT_EQ(k.D.Meldungen.back().Art, MeldungsArt::Fehler);

  // Wortfeld: unbenannt -> Meldung ohne Dialog.
  k.D.Leeren();
  const size_t aufrufe = k.D.Aufrufe.size();
  // The text "WFName" counts as no name, and the unchanged number of calls proves that the check
  // comes before the dialog.
  EXPECT_EQ(WortfeldSpeichern(k.Z, k.D, {"a"}, 1, Ausgabeformat::Utf8, "WFName"), WortfeldSpeichernStatus::OhneName);
  EXPECT_EQ(k.D.Texte(), Zeilen{"Zunächst dem Wortfeld einen Namen geben."});
  EXPECT_EQ(k.D.Aufrufe.size(), aufrufe);
  EXPECT_EQ(WortfeldSpeichern(k.Z, k.D, {"a"}, 1, Ausgabeformat::Utf8, "Glaube"), WortfeldSpeichernStatus::Abgebrochen);
  EXPECT_EQ(k.D.Aufrufe.back().Dialog.Dateiname, "Glaube");
  k.D.Dateien.push_back(DateiAuswahl{o + "/Glaube", 1});
  // Three words in two columns put Bär and b on the left and c on the right, hence the rows Bär;c
  // and b.
  EXPECT_EQ(WortfeldSpeichern(k.Z, k.D, {"Bär", "b", "c"}, 2, Ausgabeformat::Ansi, "Glaube"),
            WortfeldSpeichernStatus::Gespeichert);
  EXPECT_EQ(Lesen(o + "/Glaube.txt"), "B\xE4r;c\r\nb\r\n");
}

TEST(Import, EinspaltigerUtf8ExportKommtGenauZurueck) {
  Suchkorpus k;
  // The text contains "(1)", the same mark that head lines use for the running number, so a jump
  // from this text line must not take it for one.
  k.Vers(0, "Im Anfang schuf Gott (1) Himmel und Erde");
  k.Vers(16, "Ölberg, Füße und Maß");
  const Zeilen fund{"00000016", "00000000", "00000003", "00000000"};
  for (Ausgabeformat f : {Ausgabeformat::Utf8, Ausgabeformat::Ansi}) {
    k.Z.Fundliste = fund;
    const std::string datei = k.Ordner / "rund";
    k.D.Dateien.push_back(DateiAuswahl{datei, 1});
    ASSERT_TRUE(ErgebnisSpeichern(k.Z, k.D, f, false, "x"));
    k.D.Dateien.push_back(DateiAuswahl{datei + Erweiterung(f), 1});
    k.Z.ErgebnisGeaendert = false;
    // The format argument is ANSI in both rounds and just preselects the filter. The decoding
    // follows the extension of the chosen file, otherwise the UTF-8 round would garble Ö and ß.
    const Einlesung e = ErgebnisEinlesen(k.Z, k.D, Ausgabeformat::Ansi);
    ASSERT_TRUE(e.Gelesen);
    EXPECT_EQ(k.Z.Fundliste, fund);
    EXPECT_TRUE(k.Z.ErgebnisGeaendert);
    EXPECT_EQ(e.Zeilen, ErgebnisExportZeilen(k.Z.Bibel, fund, Ausgabeformat::Utf8, false, "x"));
    EXPECT_EQ(e.Meldung, datei + Erweiterung(f) + " ist eingelesen und auf die Liste der Suchergebnisse geschrieben.");
    EXPECT_EQ(k.D.Aufrufe.back().Dialog.FilterIndex, 2);
    // Jede Zeile fuehrt zum richtigen Vers, auch die mit "(1)" im Verstext.
    for (size_t i = 0; i < e.Zeilen.size(); ++i) EXPECT_TRUE(ErgebnisSprungziel(e.Zeilen, static_cast<int>(i), fund).Gefunden);
  }
}

TEST(Import, SchlechteDateien) {
  Suchkorpus k;  // LetzterVersIndex 16
  const std::string o = k.Ordner.Pfad();
  const std::string lang(3 << 20, 'x');
  struct Fall {
    std::string inhalt;
    Zeilen fund;
  };
  // A find needs a verse index from 0 to 16 at the start of the line; what follows may be
  // malformed, missing or 3 << 20 characters long. 16 is kept, 17 and 99999999 are beyond the last
  // verse, and signs, a letter or a broken byte among the first eight characters rule a line out.
  // The short line "12" is accepted and stored as 00000012. CRLF, LF and CR each end a line.
  const Fall faelle[] = {
      {"00000002 ohne Zeilenende", {"00000002"}},
      {"0000000\xFF kaputt\r\n00000003 \xC3 (1)\r\n\xE4\xF6\xFC\r\n", {"00000003"}},
      {"00000001" + lang + "\n00000004\r", {"00000001", "00000004"}},
      {"00000016\r\n00000017\r\n99999999\r\n-0000001\r\n+0000001\r\n12\r\n1234567a\r\n\r\n", {"00000016", "00000012"}},
      {"", {}},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(DateiSchreiben(o + "/f.ut8", f.inhalt));
    k.Z.Fundliste = {"00000009"};
    k.D.Dateien.push_back(DateiAuswahl{o + "/f.ut8", 3});
    const Einlesung e = ErgebnisEinlesen(k.Z, k.D, Ausgabeformat::Utf8);
    EXPECT_TRUE(e.Gelesen);
    EXPECT_EQ(k.Z.Fundliste, f.fund) << f.inhalt.substr(0, 40);
    // The returned lines include those that gave no find, with malformed bytes unchanged, so their
    // number says nothing about the size of the Fundliste.
    EXPECT_EQ(e.Zeilen, ZeilenTeilen(f.inhalt));
  }

  // Falsche Endung, Abbruch und fehlende Datei: die Fundliste bleibt leer.
  k.D.Leeren();
  k.Z.Fundliste = {"00000009"};
  // No f.htm was written, yet the message is about the extension: that check comes before the file
  // is read.
  k.D.Dateien.push_back(DateiAuswahl{o + "/f.htm", 1});
  EXPECT_FALSE(ErgebnisEinlesen(k.Z, k.D, Ausgabeformat::Html).Gelesen);
  EXPECT_EQ(k.D.LetzterText(),
            o + "/f.htm kann nicht sinnvoll einlesen werden.\rEs sind nur Endungen .txt (ANSI) und .ut8 (UTF8) zulässig.");
  EXPECT_TRUE(k.Z.Fundliste.empty());
  k.D.Dateien.push_back(DateiAuswahl{o + "/f.UT8", 1});
  EXPECT_FALSE(WortfeldEinlesen(k.Z, k.D, Ausgabeformat::Html).Gelesen);
  EXPECT_EQ(k.D.Meldungen.size(), 2u);
  k.Z.Fundliste = {"00000009"};
  // No answer is queued, so this is a cancelled dialog. The old finds are gone all the same.
  EXPECT_FALSE(ErgebnisEinlesen(k.Z, k.D, Ausgabeformat::Html).Gelesen);
  EXPECT_TRUE(k.Z.Fundliste.empty());
  k.D.Dateien.push_back(DateiAuswahl{o + "/fehlt.ut8", 1});
  EXPECT_FALSE(ErgebnisEinlesen(k.Z, k.D, Ausgabeformat::Html).Gelesen);
  EXPECT_EQ(k.D.Meldungen.back().Art, MeldungsArt::Fehler);
}

TEST(Import, Wortfeld) {
  Suchkorpus k;
  const std::string o = k.Ordner.Pfad();
  // Empty fields are dropped, duplicates are kept, and a line yields ten words at most: of the
  // twelve fields a to l only a to j arrive. The byte E4 becomes ä because of the .txt extension,
  // although UTF-8 is passed below.
  ASSERT_TRUE(DateiSchreiben(o + "/wf.txt", "Liebe;Hoffnung;;Glaube\r\nB\xE4r\r\n;;\r\na;b;c;d;e;f;g;h;i;j;k;l\r\nx;x;"));
  k.D.Dateien.push_back(DateiAuswahl{o + "/wf.txt", 2});
  const Einlesung e = WortfeldEinlesen(k.Z, k.D, Ausgabeformat::Utf8);
  ASSERT_TRUE(e.Gelesen);
  EXPECT_EQ(e.Zeilen, (Zeilen{"Liebe", "Hoffnung", "Glaube", "Bär", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                              "j", "x", "x"}));
  EXPECT_EQ(e.Meldung, o + "/wf.txt ist eingelesen und auf die Teilwortfeldliste geschrieben.");
  EXPECT_EQ(k.D.Aufrufe.back().Dialog.FilterIndex, 3);
  // UTF8 bleibt unveraendert, auch fehlgeformt.
  EXPECT_EQ(WortfeldZeilenLesen({"Bär;\xFF"}, false), (Zeilen{"Bär", "\xFF"}));
}

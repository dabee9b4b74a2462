// Kern der Hilfe: Dateinamen, Ladeentscheidung, Memotext und die ausgelieferten Hilfetexte.
#include "help/Hilfedateien.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>

namespace {

// The three paths are put together as plain text from folder, topic and ending: nothing for the
// text in use, _Ben for the user's, _Ori for the original. No file has to exist, and a topic such
// as "&1" goes into the name unchanged.
TEST(Hilfedateien, PfadeEinesThemas) {
  HilfePfade p = HilfePfadeZu("/p/Hilfe", "WortfeldHilfe");
  EXPECT_EQ(p.Text, "/p/Hilfe/WortfeldHilfe.txt");
  EXPECT_EQ(p.Anwender, "/p/Hilfe/WortfeldHilfe_Ben.txt");
  EXPECT_EQ(p.Original, "/p/Hilfe/WortfeldHilfe_Ori.txt");
  EXPECT_EQ(HilfePfadeZu("/p/Hilfe", "&1").Text, "/p/Hilfe/&1.txt");
}

// Nur ein Text aus einer der drei Dateien des Themas darf in dessen Dateien gespeichert werden.
TEST(Hilfedateien, GehoertZumThema) {
  TempOrdner o;
  const std::string hilfe = o / "Hilfe";
  std::filesystem::create_directory(hilfe);
  // The link leads to the same folder by a second name. Only the folders exist here, not the help
  // files themselves, so the comparison has to recognise equal paths through links and ".." even
  // for files that are not there yet. An empty origin belongs to no topic.
  std::filesystem::create_directory_symlink(hilfe, o / "Verweis");
  const HilfePfade p = HilfePfadeZu(hilfe, "WortlisteHilfeTxt");
  const std::pair<std::string, bool> faelle[] = {
      {p.Text, true},
      {p.Anwender, true},
      {p.Original, true},
      {o / "Hilfe/../Hilfe/./WortlisteHilfeTxt.txt", true},
      {o / "Verweis/WortlisteHilfeTxt_Ben.txt", true},
      {hilfe + "/TeilwortfeldHilfe.txt", false},
      {hilfe + "/WortlisteHilfeTxt", false},
      {o / "WortlisteHilfeTxt.txt", false},
      {"", false},
  };
  for (const auto& [herkunft, erwartet] : faelle) EXPECT_EQ(GehoertZumThema(herkunft, p), erwartet) << herkunft;

  const std::string m = ThemaSpeichernAbgelehnt("Text speichern", hilfe + "/TeilwortfeldHilfe.txt", p.Text);
  EXPECT_EQ(m, "\"Text speichern\": nichts gespeichert.\rDas Textfeld zeigt die Datei\r" + hilfe +
                   "/TeilwortfeldHilfe.txt\rnicht den Hilfetext\r" + p.Text +
                   "\rEine geöffnete Datei speichert \"Diese Datei speichern\".");
}

TEST(Hilfedateien, AktivierungEntscheiden) {
  struct Fall {
    bool temp;
    const char* thema;
    const char* letztes;
    HilfeLadung erwartet;
  };
  // "&" always asks for a new text, whatever was shown before. Next comes the snapshot, if there
  // is one and it belongs to the same topic. Only then does "&1" mean that nothing is loaded;
  // every other case reads the topic's file. Without a snapshot even the same topic is read again.
  const Fall faelle[] = {
      {false, "WortfeldHilfe", "", HilfeLadung::Thema},
      {true, "WortfeldHilfe", "WortfeldHilfe", HilfeLadung::Schnappschuss},
      {true, "ArbeitHilfe", "WortfeldHilfe", HilfeLadung::Thema},
      {false, "WortfeldHilfe", "WortfeldHilfe", HilfeLadung::Thema},
      {false, "&", "", HilfeLadung::NeuerText},
      {true, "&", "WortfeldHilfe", HilfeLadung::NeuerText},
      {false, "&1", "", HilfeLadung::Nichts},
      // Zurueck zum neuen Text: der Schnappschuss hat Vorrang vor "nichts laden".
      {true, "&1", "&1", HilfeLadung::Schnappschuss},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(AktivierungEntscheiden(f.temp, f.thema, f.letztes), f.erwartet)
        << f.temp << " " << f.thema << " " << f.letztes;
  }
}

TEST(Hilfedateien, MemoUndZeilen) {
  // An empty memo has no lines at all, whereas a line break at the end opens another, empty line:
  // "a\n" gives two. Whoever changes the splitting must keep both, because saving writes exactly
  // these lines.
  EXPECT_TRUE(MemoZuZeilen("").empty());
  EXPECT_EQ(MemoZuZeilen("a"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(MemoZuZeilen("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(MemoZuZeilen("a\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(ZeilenZuMemo({"a", "", "b"}), "a\n\nb");
  EXPECT_EQ(ZeilenZuMemo({}), "");
}

TEST(Hilfedateien, SchreibenUndLesenBytegenau) {
  TempOrdner t;
  const std::string pfad = t / "X.txt";
  ASSERT_TRUE(HilfetextSchreiben(pfad, "Zeile ä\n\nletzte"));
  std::string roh;
  ASSERT_TRUE(DateiLesen(pfad, roh));
  // On disk every line ends with CR LF, the last one included, and the text is UTF-8 without a
  // byte order mark. Reading drops that final line end again, so writing and reading return the
  // same memo text without an extra empty line.
  EXPECT_EQ(roh, "Zeile \xC3\xA4\r\n\r\nletzte\r\n");
  std::string text = "alt";
  ASSERT_TRUE(HilfetextLesen(pfad, text));
  EXPECT_EQ(text, "Zeile ä\n\nletzte");

  // Eine fehlende Datei laesst den Text stehen.
  EXPECT_FALSE(HilfetextLesen(t / "fehlt.txt", text));
  EXPECT_EQ(text, "Zeile ä\n\nletzte");
}

TEST(Hilfedateien, SatzSchreibtDreiDateien) {
  TempOrdner t;
  EXPECT_TRUE(HilfesatzSchreiben(t / "XYZ", "eins\nzwei").empty());
  for (const char* n : {"XYZ.txt", "XYZ_Ben.txt", "XYZ_Ori.txt"}) {
    std::string roh;
    ASSERT_TRUE(DateiLesen(t / n, roh)) << n;
    EXPECT_EQ(roh, "eins\r\nzwei\r\n") << n;
  }
  // The function returns the files that could not be written, so an empty list means success. With
  // a missing folder all three are reported: it does not stop at the first failure and does not
  // create the folder.
  EXPECT_EQ(HilfesatzSchreiben(t / "gibtsnicht/XYZ", "x").size(), 3u);
}

TEST(Hilfedateien, TexteDerSchalter) {
  const std::string h = kHilfeHinweise;
  EXPECT_EQ(h.rfind("Hinweise zu dieser Hilfe\r", 0), 0u);
  EXPECT_EQ(h.back(), '\r');
  EXPECT_NE(h.find("Schalters \"Schreibfreigabe\" können"), std::string::npos);
  const std::string a = kHilfeAdministrator;
  EXPECT_NE(a.back(), '\r');
  EXPECT_NE(a.find("(ohne die Erweiterung .txt)eintragen\r"), std::string::npos);
}

// Die ausgelieferten Hilfetexte: zu jedem Thema Thema.txt und Thema_Ori.txt, gleich,
// UTF-8 ohne BOM, jede Zeile mit CR LF, nicht leer.
TEST(Hilfedateien, AusgelieferteTexte) {
  const char* themen[] = {
      "ProjDefHilfe",          "NeuBibTxt",           "EingabeHilfe",          "BibelDateienHilfe",
      "ArbeitHilfe",           "SonstigesHilfe",      "WortlisteHilfeTxt",     "TeilwortfeldHilfe",
      "WortfeldHilfe",         "SuchErgebnisHilfe",   "BibelstatistikHilfe",   "DruckBildHilfe",
      "DruckBildHilfeDruck",   "DruckBildHilfeEinst", "DruckBildHilfeDarst",   "BibelkapitelHilfe",
      "BibelkapitelHilfeText", "BibelkapitelHilfeKomm", "BibelkapitelHilfeBearb", "BibelkapitelEditHilfe",
      "FundanalyseHilfe",      "GrundtextHilfe",
  };
  const std::string ordner = TESSARIL_HILFE_QUELLE;
  // The folder is counted so that a file nobody entered in the list above is noticed. Each topic
  // has two files, so 22 topics must give 44. A new topic needs both files and an entry, and a
  // user text _Ben in this folder makes the count fail.
  size_t dateien = 0;
  // MI3.txt sind die Notizen des Hauptfensters, kein Hilfethema.
  for (const auto& e : std::filesystem::directory_iterator(ordner))
    if (e.path().extension() == ".txt" && e.path().filename() != "MI3.txt") ++dateien;
  EXPECT_EQ(dateien, 2 * std::size(themen)) << "unerwartete Dateien in " << ordner;

  for (const char* thema : themen) {
    const HilfePfade p = HilfePfadeZu(ordner, thema);
    std::string text, original;
    ASSERT_TRUE(DateiLesen(p.Text, text)) << thema;
    ASSERT_TRUE(DateiLesen(p.Original, original)) << thema;
    EXPECT_EQ(text, original) << thema;
    EXPECT_GT(text.size(), 500u) << thema;
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << thema;
    // The next line subtracts 2 from an unsigned length. With a shorter text that would wrap
    // around to a huge position and substr would throw, so the test has to end here first.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << thema;
    // Both directions are checked: each LF needs a CR before it and each CR an LF after it. The
    // position is tested first in both conditions, so neither the first nor the last byte leads to
    // an access outside the text.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << thema << " Byte " << i;
      } else if (text[i] == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << thema << " Byte " << i;
      }
    }
    // Gueltiges UTF-8: der Umweg ueber QString aendert kein Byte.
    EXPECT_EQ(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8().toStdString(), text)
        << thema;
  }
}

}  // namespace

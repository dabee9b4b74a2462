// tessaril-cli wortliste: Ausgabe wie "Wortliste erzeugen", Schlusszeile auf stderr.
#include "fixtures/Testbibel.h"
#include "support/TempOrdner.h"
#include "text/Dateien.h"
#include "wordfield/Wortliste.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

// Runs the command-line program through a shell and checks its output, closing line and exit
// status, mostly against what WortlisteBerechnen yields for the same verses. Ausfuehren fills one
// Lauf per call: stdout comes through the pipe, stderr through a file in the temporary folder.
// Status stays -1 if popen fails or the shell does not exit normally.
struct Lauf {
  int Status = -1;
  std::string Aus;
  std::string Fehler;
};

Lauf Ausfuehren(const TempOrdner& o, const std::string& argumente) {
  const std::string fehlerdatei = o / "stderr.txt";
  // The shell splits argumente, so callers must quote paths themselves.
  const std::string befehl = "'" TESSARIL_CLI "' wortliste " + argumente + " 2>'" + fehlerdatei + "'";
  Lauf l;
  FILE* p = popen(befehl.c_str(), "r");
  if (!p) return l;
  char puffer[4096];
  // Read to the end before pclose, or a long list could not be written out completely.
  for (size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) l.Aus.append(puffer, n);
  const int s = pclose(p);
  l.Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  DateiLesen(fehlerdatei, l.Fehler);
  return l;
}

std::string Zeilen(const std::vector<std::string>& l) {
  std::string t;
  for (const auto& z : l) t += z + "\n";
  return t;
}

}  // namespace

TEST(BefehlWortliste, BereicheUndHauptwoerter) {
  TempOrdner o;
  Bibeldateien d = TestbibelDateien();
  auto& text = d["Originaltext.txt"];
  text[0] = "Gen 1,1 Im Anfang schuf Gott die Himmel und die Erde.";
  text[1] = "Gen 1,2 Und die Erde war wüst und leer, und es war finster";
  TestbibelSchreiben(o / "Bibel", d);
  const int n = static_cast<int>(text.size());
  const std::string bibel = "'" + o / "Bibel" + "'";

  // WortlisteBerechnen counts verses from 0 with both ends included, the options count from 1:
  // verse 2 alone is 1, 1.
  const WortlistenErgebnis ganz = WortlisteBerechnen(text, 0, n - 1);
  Lauf l = Ausfuehren(o, bibel);
  EXPECT_EQ(l.Status, 0);
  EXPECT_EQ(l.Aus, Zeilen(ganz.Wortliste));
  EXPECT_EQ(l.Fehler, ganz.Abschluss + "\n");

  // Verse 1 has nine words; "die" occurs twice, which leaves 8.
  l = Ausfuehren(o, bibel + " --hauptwoerter --von 1 --bis 1");
  EXPECT_EQ(l.Aus, "Anfang\nErde\nGott\nHimmel\n");
  EXPECT_EQ(l.Fehler, "Wortliste zu Gen 1,1 bis Gen 1,1 aus 9 Wörtern mit 8 Wörtern, davon 4 Hauptwörtern\n");

  // Anfang hinter Ende und Zahlen ausserhalb werden begrenzt wie im Fenster.
  l = Ausfuehren(o, bibel + " --von 2 --bis 1");
  EXPECT_EQ(l.Aus, Zeilen(WortlisteBerechnen(text, 1, 1).Wortliste));
  l = Ausfuehren(o, bibel + " --von -5 --bis 99999");
  EXPECT_EQ(l.Aus, Zeilen(ganz.Wortliste));

  // Fehler
  l = Ausfuehren(o, bibel + " --von 12a");
  EXPECT_EQ(l.Status, 2);
  EXPECT_EQ(l.Fehler, "Fehler an Position: 3\n");
  EXPECT_TRUE(l.Aus.empty());
  l = Ausfuehren(o, bibel + " --bis x");
  EXPECT_EQ(l.Fehler, "Fehler an Position bis: 1\n");
  // Status 1 stands for a missing Bible folder, 2 for unusable arguments.
  EXPECT_EQ(Ausfuehren(o, "'" + o / "fehlt" + "'").Status, 1);
  EXPECT_EQ(Ausfuehren(o, "").Status, 2);
  EXPECT_EQ(Ausfuehren(o, bibel + " --von").Status, 2);
}

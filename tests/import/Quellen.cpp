/*
 * Writes small Bible sources to disk so that tests can import them. The text goes through
 * Schreiben to QuelldateiSchreiben, which creates the parent folders first. The SWORD builders
 * also write a conf file and run an external tool through the shell; they return an empty string
 * on success, otherwise the reason. SwordLagerAnlegen builds on SwordModulAnlegen, and that on
 * SwordModulAusOsisAnlegen, so a failure further down is handed up unchanged.
 */
#include "import/Quellen.h"

#include <cstdlib>
#include <filesystem>

#include "text/Dateien.h"

namespace fs = std::filesystem;

void QuelldateiSchreiben(const std::string& pfad, const std::string& inhalt) {
  std::error_code f;
  // This overload reports through f instead of throwing. Folders that already exist are no error,
  // so several files can go into the same folder one after another.
  fs::create_directories(fs::path(pfad).parent_path(), f);
  DateiSchreiben(pfad, inhalt);
}

namespace {
void Schreiben(const std::string& pfad, const std::string& inhalt) { QuelldateiSchreiben(pfad, inhalt); }
}  // namespace

void TextordnerAnlegen(const std::string& ordner) {
  // The text starts with a UTF-8 byte order mark, and verse 2 runs over several source lines: its
  // numbered line, the blockquote and the line starting with b. The tests expect three display
  // lines of one verse, without the reference in braces.
  Schreiben(ordner + "/AT/01 - Genesis.txt",
            "\xEF\xBB\xBF" "DAS ERSTE BUCH MOSE\n"
            "\n"
            "Die Schöpfung\n"
            "\n"
            "Kapitel 1\n"
            "1 Im Anfang schuf Gott die Himmel und die Erde.\n"
            "2 Und die Erde war wüst und leer {Jer 4,23}.\n"
            "<blockquote>\n"
            "und Finsternis lag auf der Tiefe;\n"
            "</blockquote>\n"
            "\n"
            "b) Zweiter Abschnitt\n"
            "\n"
            "b Und der Geist Gottes schwebte.\n"
            "Kapitel 2\n"
            "1 So wurden vollendet Himmel und Erde.<span class=\"fussnote\">A</span>\n");
  Schreiben(ordner + "/NT/40 - Matthäus.txt",
            "Kapitel 1\r\n1 Das Buch vom Ursprung <em>Jesu</em> Christi.\r\n");
  Schreiben(ordner + "/Apokryphen/Tobit.txt", "Kapitel 1\n1 Tobit.\n");
  Schreiben(ordner + "/notizen.txt", "Nur Notizen.\n");
  Schreiben(ordner + "/HERKUNFT.md", "Gemeinfreier Text.\n");
}


void ZefaniaAnlegen(const std::string& datei) {
  // The books stand in the order 40, 19, 67, so the import has to sort them by number. In Matthew
  // 1,1 the note sits before the full stop; when it is dropped, the space in front of the stop has
  // to go too. Verse 3 has no text and still keeps its address.
  Schreiben(datei,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<XMLBIBLE biblename=\"Kleine Bibel\">\n"
            "<INFORMATION><title>Kleine Bibel</title><rights>gemeinfrei</rights><language>GER</language></INFORMATION>\n"
            "<BIBLEBOOK bnumber=\"40\" bname=\"Matthäus\" bsname=\"Mt\"><CHAPTER cnumber=\"1\">\n"
            "<CAPTION vref=\"1\">Stammbaum</CAPTION>\n"
            "<VERS vnumber=\"1\">Dies ist das Buch <DIV><NOTE type=\"x-studynote\">Anmerkung"
            "</NOTE></DIV>.</VERS>\n"
            "<VERS vnumber=\"2\"><STYLE css=\"font-style:italic\">Abraham</STYLE> zeugte Isaak."
            "<BR art=\"x-nl\"/>Isaak zeugte <gr str=\"H1\">Jakob</gr>.</VERS>\n"
            "<VERS vnumber=\"3\"></VERS>\n"
            "</CHAPTER></BIBLEBOOK>\n"
            "<BIBLEBOOK bnumber=\"19\" bname=\"Psalm\"><CHAPTER cnumber=\"1\">"
            "<VERS vnumber=\"1\">Wohl dem Mann.</VERS></CHAPTER></BIBLEBOOK>\n"
            "<BIBLEBOOK bnumber=\"67\" bname=\"Judit\"><CHAPTER cnumber=\"1\">"
            "<VERS vnumber=\"1\">Judit spricht.</VERS></CHAPTER></BIBLEBOOK>\n"
            "</XMLBIBLE>\n");
}

std::string SwordModulAusOsisAnlegen(const std::string& ordner, const std::string& osis2mod,
                                     const std::string& buecher) {
  // Checked before anything is written, so a missing tool leaves the folder untouched.
  if (osis2mod.empty()) return "osis2mod nicht gefunden";
  Schreiben(ordner + "/t.osis.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">\n"
            "<osisText osisIDWork=\"Test\" osisRefWork=\"Bible\" xml:lang=\"de\">\n"
            "<header><work osisWork=\"Test\"><title>Testbibel</title></work></header>\n" +
                buecher + "</osisText></osis>\n");
  // DataPath is relative to ordner and has to name the same folder as daten below. Versification
  // has to match the -v KJVA of the command, because verse positions depend on it; KJVA also has
  // room for apocryphal books such as Tobit.
  Schreiben(ordner + "/mods.d/testbibel.conf",
            "[Testbibel]\nDataPath=./modules/texts/rawtext/testbibel/\nModDrv=RawText\n"
            "SourceType=OSIS\nEncoding=UTF-8\nLang=de\nVersification=KJVA\n"
            "Abbreviation=TB\nDescription=Testbibel für Tessaril\n"
            "DistributionLicense=Public Domain\n");
  const std::string daten = ordner + "/modules/texts/rawtext/testbibel";
  std::error_code f;
  fs::create_directories(daten, f);
  const std::string befehl = "'" + osis2mod + "'" + " '" + daten + "' '" +
                             (ordner + "/t.osis.xml") + "' -v KJVA > /dev/null 2>&1";
  // The tool's output is discarded, so the returned text carries the command line for a run by
  // hand. A non-zero status also covers a shell that cannot start the tool.
  if (std::system(befehl.c_str()) != 0) return "osis2mod ist gescheitert: " + befehl;
  return {};
}

std::string SwordModulAnlegen(const std::string& ordner, const std::string& osis2mod) {
  // The title before Gen 1,1 counts as a heading, whereas the canonical psalm title inside Ps 23,1
  // is verse text. The note between "wüst" and "und" has no space around it, so the import has to
  // supply one.
  return SwordModulAusOsisAnlegen(
      ordner, osis2mod,
      "<div type=\"book\" osisID=\"Gen\"><chapter osisID=\"Gen.1\">\n"
      "<title type=\"main\">Die Schöpfung</title>\n"
      "<verse osisID=\"Gen.1.1\">Im Anfang schuf <w lemma=\"strong:H430\">Gott</w>"
      "<note placement=\"foot\">Hebr. Elohim</note> die Himmel und die Erde.</verse>\n"
      "<verse osisID=\"Gen.1.2\">Und die Erde war wüst<note placement=\"foot\">oder: "
      "öde</note>und leer<note type=\"crossReference\"><reference osisRef=\"Jer.4.23\">"
      "Jer 4,23</reference></note>.</verse>\n"
      "</chapter></div>\n"
      "<div type=\"book\" osisID=\"Ps\"><chapter osisID=\"Ps.23\">\n"
      "<verse osisID=\"Ps.23.1\"><title type=\"psalm\" canonical=\"true\">Ein Psalm "
      "Davids.</title><lg><l>Der HERR ist mein Hirte,</l><l>mir wird nichts mangeln.</l>"
      "</lg></verse>\n"
      "</chapter></div>\n"
      "<div type=\"book\" osisID=\"Matt\"><chapter osisID=\"Matt.1\">\n"
      "<verse osisID=\"Matt.1.1\">Dies ist das Buch von der Geschichte Jesu Christi."
      "</verse>\n</chapter></div>\n"
      "<div type=\"book\" osisID=\"Tob\"><chapter osisID=\"Tob.1\">\n"
      "<verse osisID=\"Tob.1.1\">Tobit aus dem Stamm Naftali.</verse>\n"
      "</chapter></div>\n");
}

std::string SwordModulAusImpAnlegen(const std::string& ordner, const std::string& imp2vs,
                                    const std::string& name, const std::string& quellart,
                                    const std::string& imp) {
  if (imp2vs.empty()) return "imp2vs nicht gefunden";
  Schreiben(ordner + "/t.imp", imp);
  const std::string daten = ordner + "/modules/texts/rawtext/" + name;
  Schreiben(ordner + "/mods.d/" + name + ".conf",
            "[" + name + "]\nDataPath=./modules/texts/rawtext/" + name + "/\nModDrv=RawText\n"
            "SourceType=" + quellart + "\nEncoding=UTF-8\nLang=de\nDescription=" + name + "\n");
  std::error_code f;
  fs::create_directories(daten, f);
  const std::string befehl = "'" + imp2vs + "' '" + ordner + "/t.imp' -o '" + daten + "/' > /dev/null 2>&1";
  if (std::system(befehl.c_str()) != 0) return "imp2vs ist gescheitert: " + befehl;
  return {};
}

std::string SwordLagerAnlegen(const std::string& ordner, const std::string& osis2mod) {
  if (std::string grund = SwordModulAnlegen(ordner, osis2mod); !grund.empty()) return grund;
  Schreiben(ordner + "/mods.d/kommentar.conf",
            "[Kommentar]\nDataPath=./modules/comments/rawcom/kommentar/\nModDrv=RawCom\n"
            "Lang=de\nDescription=Ein Kommentar\n");
  Schreiben(ordner + "/mods.d/gesperrt.conf",
            "[Gesperrt]\nDataPath=./modules/texts/ztext/gesperrt/\nModDrv=zText\nLang=de\n"
            "Description=Gesperrte Bibel\nCipherKey=\n");
  Schreiben(ordner + "/mods.d/engtest.conf",
            "[EngTest]\nDataPath=./modules/texts/ztext/engtest/\nModDrv=zText\nLang=en\n"
            "Description=An English test Bible\nInstallSize=2516582\n");
  fs::remove(ordner + "/t.osis.xml");
  // Changing into ordner first makes the archive entries start with mods.d instead of the full
  // path. Packing comes last so that the archive holds the conf files written above.
  const std::string befehl = "cd '" + ordner + "' && tar czf mods.d.tar.gz mods.d";
  if (std::system(befehl.c_str()) != 0) return "tar ist gescheitert";
  return {};
}

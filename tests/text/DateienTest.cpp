#include "text/Dateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad = fs::temp_directory_path() / ("tessaril-dateien-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::create_directories(pfad);
  }
  ~Ordner() { fs::remove_all(pfad); }
  std::string operator/(const std::string& n) const { return (pfad / n).string(); }
};
}  // namespace

TEST(Dateien, ZeilenendenUndLetzteLeereZeile) {
  struct Fall {
    std::string inhalt;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\r\r\n", {"a", ""}},
      {"\xEF\xBB\xBFx\r\n", {"\xEF\xBB\xBFx"}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(ZeilenTeilen(f.inhalt), f.zeilen) << f.inhalt;
    EXPECT_EQ(ZeilenZahl(f.inhalt), f.zeilen.size()) << f.inhalt;
  }
}

TEST(Dateien, SchreibenMitCrLfOhneBomUndZuruecklesen) {
  Ordner o;
  ASSERT_TRUE(ZeilenSchreiben(o / "x.txt", {"Größe", "", "b"}));
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(o / "x.txt", inhalt));
  EXPECT_EQ(inhalt, "Größe\r\n\r\nb\r\n");
  std::vector<std::string> z;
  ASSERT_TRUE(ZeilenLesen(o / "x.txt", z));
  EXPECT_EQ(z, (std::vector<std::string>{"Größe", "", "b"}));
}

TEST(Dateien, FehlerLassenAlteDateiStehen) {
  Ordner o;
  ASSERT_TRUE(ZeilenSchreiben(o / "a.txt", {"alt"}));
  // Ein Ziel in einem fehlenden Ordner scheitert mit Meldungstext.
  DateiErgebnis e = ZeilenSchreiben(o / "fehlt/a.txt", {"neu"});
  EXPECT_FALSE(e);
  EXPECT_NE(e.Fehler.find("fehlt/a.txt"), std::string::npos);
  // Ein schreibgeschuetzter Ordner: die alte Datei bleibt unveraendert.
  if (::geteuid() != 0) {
    ::chmod(o.pfad.c_str(), 0555);
    EXPECT_FALSE(ZeilenSchreiben(o / "a.txt", {"neu"}));
    ::chmod(o.pfad.c_str(), 0755);
  }
  std::vector<std::string> z;
  ASSERT_TRUE(ZeilenLesen(o / "a.txt", z));
  EXPECT_EQ(z, std::vector<std::string>{"alt"});
  // Keine Reste von Zwischendateien.
  int anzahl = 0;
  for (auto& e2 : fs::directory_iterator(o.pfad)) (void)e2, ++anzahl;
  EXPECT_EQ(anzahl, 1);
}

TEST(Dateien, LesenFehlenderDateiUndOrdner) {
  Ordner o;
  std::string inhalt = "x";
  EXPECT_FALSE(DateiLesen(o / "nicht-da", inhalt));
  EXPECT_TRUE(inhalt.empty());
  EXPECT_FALSE(DateiLesen(o.pfad.string(), inhalt));
}

TEST(Dateien, Erweiterung) {
  EXPECT_EQ(MitErweiterung("a", ".txt"), "a.txt");
  EXPECT_EQ(MitErweiterung("a.txt", ".txt"), "a.txt");
  EXPECT_EQ(MitErweiterung("a.TXT", ".txt"), "a.TXT.txt");
  EXPECT_EQ(PfadVerbinden("/a", "b"), "/a/b");
  EXPECT_EQ(PfadVerbinden("/", "b"), "/b");
}

TEST(Dateien, NurCrUndVieleZeilen) {
  // 200.000 Zeilen nur mit CR: linear, nicht quadratisch.
  std::string inhalt;
  for (int i = 0; i < 200000; ++i) inhalt += "Wort" + std::to_string(i) + "\r";
  inhalt += "Ende\nx\r\ny";
  std::vector<std::string> z = ZeilenTeilen(inhalt);
  ASSERT_EQ(z.size(), 200003u);
  EXPECT_EQ(ZeilenZahl(inhalt), 200003u);
  EXPECT_EQ(z[0], "Wort0");
  EXPECT_EQ(z[199999], "Wort199999");
  EXPECT_EQ(z[200000], "Ende");
  EXPECT_EQ(z[200001], "x");
  EXPECT_EQ(z[200002], "y");
}

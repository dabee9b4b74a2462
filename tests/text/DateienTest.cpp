#include "text/Dateien.h"
#include "text/Zeilenliste.h"
#include "text/Zeilenstrom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <random>
#include <fcntl.h>
#include <iostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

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

// Alle Zeilen des Stroms ab dem Byte ab, dazu die Dateiposition jeder Zeile.
std::vector<std::string> Gestroemt(const std::string& pfad, std::size_t stueck, std::uint64_t ab = 0,
                                  std::vector<std::uint64_t>* positionen = nullptr) {
  std::vector<std::string> zeilen;
  const DateiErgebnis e = ZeilenStroemen(
      pfad,
      [&](const Zeilenblock& b) {
        for (std::size_t i = 0; i < b.Anzahl; ++i) {
          zeilen.emplace_back(b.Zeilen[i]);
          if (positionen) positionen->push_back(b.Position(b.Zeilen[i]));
        }
        return true;
      },
      ab, stueck);
  EXPECT_TRUE(e) << e.Fehler;
  return zeilen;
}
}  // namespace

TEST(Dateien, DateinamenteilAusText) {
  const std::pair<std::string, std::string> faelle[] = {
      {"Genesis 5,1   bis   Genesis 5,20", "Genesis 5,1 bis Genesis 5,20"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"  ..Zeile\r\nzwei\x01.  ", "Zeile zwei_"},
      {"...", ""},
      {"Größe", "Größe"},
      {std::string(99, 'a') + "ä", std::string(99, 'a')},  // nicht mitten im Zeichen abschneiden
  };
  for (const auto& [text, name] : faelle) EXPECT_EQ(Dateinamenteil(text), name) << text;
}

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
  Ordner o;
  for (const auto& f : faelle) {
    EXPECT_EQ(ZeilenTeilen(f.inhalt), f.zeilen) << f.inhalt;
    EXPECT_EQ(ZeilenZahl(f.inhalt), f.zeilen.size()) << f.inhalt;
    // Die Zeilenliste liest dieselben Zeilen aus der Datei, kopiert und abgebildet.
    ASSERT_TRUE(DateiSchreiben(o / "f.txt", f.inhalt));
    for (const bool abbilden : {false, true}) {
      DateiabbildungErlauben(abbilden);
      Zeilenliste l{"alt"};
      ASSERT_TRUE(ZeilenLesen(o / "f.txt", l));
      EXPECT_EQ(l.Kopie(), f.zeilen) << f.inhalt << " abgebildet " << abbilden;
    }
    DateiabbildungErlauben(false);
  }
}

TEST(Zeilenliste, AbgebildeteDateiAendernKopierenVerschieben) {
  // Eine abgebildete Liste ist nur lesbar: jede Aenderung arbeitet auf einer eigenen Kopie, die
  // Datei bleibt unberuehrt; Kopie und Verschieben behalten die Zeilen.
  Ordner o;
  std::string inhalt;
  for (int i = 0; i < 5000; ++i) inhalt += "Zeile " + std::to_string(i) + "\r\n";
  ASSERT_TRUE(DateiSchreiben(o / "f.txt", inhalt));
  DateiabbildungErlauben(true);
  Zeilenliste l;
  ASSERT_TRUE(ZeilenLesen(o / "f.txt", l));
  DateiabbildungErlauben(false);
  ASSERT_EQ(l.size(), 5000u);
  const Zeilenliste kopie = l;
  l.push_back(l[4999]);  // Text aus der Abbildung, die dabei freigegeben wird
  l.Setzen(0, "neu");
  EXPECT_EQ(l[5000], "Zeile 4999");
  EXPECT_EQ(l[0], "neu");
  EXPECT_EQ(l[1], "Zeile 1");
  EXPECT_EQ(kopie[0], "Zeile 0");
  std::string danach;
  ASSERT_TRUE(DateiLesen(o / "f.txt", danach));
  EXPECT_EQ(danach, inhalt);

  DateiabbildungErlauben(true);
  Zeilenliste m;
  ASSERT_TRUE(ZeilenLesen(o / "f.txt", m));
  DateiabbildungErlauben(false);
  Zeilenliste n = std::move(m);
  EXPECT_EQ(n, kopie);
  EXPECT_TRUE(m.empty());  // NOLINT(bugprone-use-after-move): die verlassene Liste ist leer ...
  m.push_back("wieder");   // ... und wieder verwendbar
  EXPECT_EQ(m.Kopie(), std::vector<std::string>{"wieder"});
  n = Zeilenliste{"x"};
  EXPECT_EQ(n.Kopie(), std::vector<std::string>{"x"});
}

TEST(Dateien, ZeilenZahlBeiZufaelligenZeilenenden) {
  // Gegen eine einfache Zaehlung, auch ueber die Grenzen der Bloecke beim schnellen Zaehlen.
  Ordner o;
  std::mt19937 zufall(7);
  for (int runde = 0; runde < 300; ++runde) {
    std::string inhalt(zufall() % (runde < 200 ? 80 : 9000), 'a');
    for (char& c : inhalt) c = "a\r\n"[zufall() % 3];
    size_t enden = 0;
    bool nurLf = true;
    for (size_t i = 0; i < inhalt.size(); ++i) {
      if (inhalt[i] == '\n') ++enden;
      if (inhalt[i] != '\r') continue;
      const bool vorLf = i + 1 < inhalt.size() && inhalt[i + 1] == '\n';
      nurLf = nurLf && vorLf;
      if (!vorLf) ++enden;
    }
    const bool offen = !inhalt.empty() && inhalt.back() != '\n' && inhalt.back() != '\r';
    bool gemeldet = false;
    ASSERT_EQ(ZeilenZahl(inhalt, &gemeldet), enden + offen) << runde;
    ASSERT_EQ(gemeldet, nurLf) << runde;
    ASSERT_EQ(ZeilenTeilen(inhalt).size(), enden + offen) << runde;
    // Eine abgebildete Datei wird auf eigenem Weg geteilt, mit demselben Ergebnis.
    ASSERT_TRUE(DateiSchreiben(o / "z.txt", inhalt));
    DateiabbildungErlauben(true);
    Zeilenliste l;
    ASSERT_TRUE(ZeilenLesen(o / "z.txt", l));
    DateiabbildungErlauben(false);
    ASSERT_EQ(l.Kopie(), ZeilenTeilen(inhalt)) << runde;
    // Der Strom in kleinen Stuecken: CR LF und lange Zeilen ueber Stueckgrenzen hinweg; ein
    // Einstieg an der Position einer Zeile liefert genau den Rest.
    const std::size_t stueck = 1 + zufall() % 40;
    std::vector<std::uint64_t> positionen;
    ASSERT_EQ(Gestroemt(o / "z.txt", stueck, 0, &positionen), l.Kopie()) << runde << " Stueck " << stueck;
    if (!positionen.empty()) {
      const std::size_t k = zufall() % positionen.size();
      ASSERT_EQ(positionen[k], static_cast<std::uint64_t>(l[k].data() - l[0].data())) << runde;
      const std::vector<std::string> alle = l.Kopie();
      ASSERT_EQ(Gestroemt(o / "z.txt", stueck, positionen[k]), std::vector<std::string>(alle.begin() + k, alle.end()))
          << runde;
    }
    // Vermessen: dieselbe Zahl und die Anfaenge jeder jede-ten Zeile, ohne zu zerlegen.
    const std::size_t jede = 1 + zufall() % 5;
    std::size_t zahl = 99;
    std::vector<std::uint64_t> marken;
    ASSERT_TRUE(ZeilenVermessen(o / "z.txt", jede, zahl, marken, stueck));
    ASSERT_EQ(zahl, positionen.size()) << runde;
    std::vector<std::uint64_t> erwartet;
    for (std::size_t k = 0; k < positionen.size(); k += jede) erwartet.push_back(positionen[k]);
    ASSERT_EQ(marken, erwartet) << runde << " jede " << jede << " Stueck " << stueck;
    // Der naechste Zeilenanfang ab einem beliebigen Byte ist einer dieser Anfaenge oder das Ende.
    positionen.push_back(inhalt.size());
    const std::uint64_t ab = inhalt.empty() ? 0 : 1 + zufall() % inhalt.size();
    ASSERT_EQ(NaechsterZeilenanfang(o / "z.txt", ab), *std::lower_bound(positionen.begin(), positionen.end(), ab))
        << runde << " ab " << ab;
  }
}

TEST(Dateien, StromEndetAufWunschUndMeldetFehler) {
  Ordner o;
  ASSERT_TRUE(DateiSchreiben(o / "f.txt", "a\r\nb\r\nc\r\n"));
  int bloecke = 0;
  EXPECT_TRUE(ZeilenStroemen(o / "f.txt", [&](const Zeilenblock&) { return ++bloecke < 2; }, 0, 3));
  EXPECT_EQ(bloecke, 2);
  // Ein CR genau am Ende eines Lesestuecks beim Suchen des naechsten Zeilenanfangs.
  const std::string lang(16383, 'a');
  for (const auto& [inhalt, anfang] : {std::pair{lang + "\r\nb", 16385u}, {lang + "\rb", 16384u}, {lang, 16383u}}) {
    ASSERT_TRUE(DateiSchreiben(o / "g.txt", inhalt));
    EXPECT_EQ(NaechsterZeilenanfang(o / "g.txt", 5), anfang);
  }
  EXPECT_EQ(NaechsterZeilenanfang(o / "nicht-da", 5), 0u);
  ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0600), 0);
  for (const std::string& pfad : {o / "nicht-da", o.pfad.string(), o / "fifo"}) {
    bool gerufen = false;
    const DateiErgebnis e = ZeilenStroemen(pfad, [&](const Zeilenblock&) { return gerufen = true; });
    std::vector<std::string> liste;
    EXPECT_EQ(e.Fehler, ZeilenLesen(pfad, liste).Fehler) << pfad;
    std::size_t zahl = 5;
    std::vector<std::uint64_t> marken{1};
    EXPECT_EQ(ZeilenVermessen(pfad, 4, zahl, marken).Fehler, e.Fehler) << pfad;
    EXPECT_EQ(zahl, 0u);
    EXPECT_TRUE(marken.empty());
    EXPECT_FALSE(e) << pfad;
    EXPECT_FALSE(gerufen) << pfad;
  }
}

TEST(Zeilenliste, AendernKopierenUndLesefehler) {
  Zeilenliste l{"eins", "zwei"};
  l.push_back(l[0]);  // Text aus dem eigenen Puffer, der dabei wachsen kann
  for (int i = 0; i < 100; ++i) l.push_back(l[1]);
  EXPECT_EQ(l.size(), 103u);
  EXPECT_EQ(l[2], "eins");
  EXPECT_EQ(l.back(), "zwei");
  l.Setzen(0, l[1]);
  l.Setzen(1, "");
  EXPECT_THROW(l.Setzen(103, "x"), std::out_of_range);
  Zeilenliste kopie = l;
  l.Setzen(0, "geändert");
  EXPECT_EQ(kopie[0], "zwei");
  EXPECT_EQ(kopie[1], "");
  EXPECT_EQ(l[0], "geändert");
  l.resize(2);
  EXPECT_EQ(l.Kopie(), (std::vector<std::string>{"geändert", ""}));
  l.resize(4);
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(Zeilenliste(std::vector<std::string>{"a", "", "b"}), (Zeilenliste{"a", "", "b"}));

  // Fehlende Datei und Ordner: Fehlertext, leere Liste.
  Ordner o;
  DateiErgebnis e = ZeilenLesen(o / "nicht-da", l);
  EXPECT_FALSE(e);
  EXPECT_NE(e.Fehler.find("nicht-da"), std::string::npos);
  EXPECT_TRUE(l.empty());
  EXPECT_FALSE(ZeilenLesen(o.pfad.string(), l));
  // Eine Datei, deren Groesse das Dateisystem nicht kennt, wird trotzdem ganz gelesen.
  std::vector<std::string> erwartet;
  ASSERT_TRUE(ZeilenLesen("/proc/self/mounts", erwartet));
  ASSERT_TRUE(ZeilenLesen("/proc/self/mounts", l));
  EXPECT_EQ(l.size(), erwartet.size());
  EXPECT_FALSE(l.empty());
}

TEST(Zeilenliste, GleicheZeilenendenKompaktAbweichendeSpaeterAusgebreitet) {
  // Gelesene Listen mit gleichen Zeilenenden speichern nur die Enden; eine spaet abweichende
  // Zeile (auch jenseits des ersten Lesestuecks) und jede Aenderung stellen auf Spannen um,
  // ohne eine Zeile zu verlieren.
  std::string viele;
  for (int i = 0; i < 40000; ++i) viele += "Vers " + std::to_string(i) + "\r\n";
  const std::string inhalte[] = {"a\nb\n\nc", "a\r\nb\r\n\r\nc\r\n", "a\rb\nc\r", "a\r\nb\nc\r\n",
                                 "a\nb\r\n", viele, viele + "Ende\nLetzte", "\n\n\n"};
  Ordner o;
  for (const std::string& inhalt : inhalte) {
    const std::vector<std::string> erwartet = ZeilenTeilen(inhalt);
    ASSERT_TRUE(DateiSchreiben(o / "k.txt", inhalt));
    for (const bool abbilden : {false, true}) {
      DateiabbildungErlauben(abbilden);
      Zeilenliste l;
      ASSERT_TRUE(ZeilenLesen(o / "k.txt", l));
      DateiabbildungErlauben(false);
      ASSERT_EQ(l.Kopie(), erwartet) << abbilden;
      const Zeilenliste kopie = l;
      Zeilenliste verschoben = kopie;
      Zeilenliste ziel = std::move(verschoben);
      EXPECT_EQ(ziel, kopie);
      const size_t n = l.size();
      l.resize(n + 1);
      l.SetzenWie(n, 0);
      l.Setzen(n - 1, "neu");
      std::vector<std::string> geaendert = erwartet;
      geaendert.push_back(erwartet[0]);
      geaendert[n - 1] = "neu";
      EXPECT_EQ(l.Kopie(), geaendert) << abbilden;
      EXPECT_EQ(kopie.Kopie(), erwartet) << abbilden;
      Zeilenliste m;
      ASSERT_TRUE(ZeilenLesen(o / "k.txt", m));
      m.push_back("x");
      EXPECT_EQ(m.size(), n + 1);
      EXPECT_EQ(m.back(), "x");
      EXPECT_EQ(m[n - 1], erwartet.back());
    }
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

// Nur gewoehnliche Dateien werden gelesen: eine FIFO ohne Schreiber blockierte sonst, ein Geraet
// liefert endlos. Beide Lesewege melden es auf Deutsch.
TEST(Dateien, BesondereDateienWerdenNichtGelesen) {
  Ordner o;
  ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0600), 0);
  for (const std::string& pfad : {o / "fifo", std::string("/dev/zero"), std::string("/dev/null")}) {
    std::string inhalt;
    DateiErgebnis e = DateiLesen(pfad, inhalt);
    EXPECT_FALSE(e) << pfad;
    EXPECT_EQ(e.Fehler, "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: Keine gewöhnliche Datei.");
    Zeilenliste zeilen;
    EXPECT_FALSE(ZeilenLesen(pfad, zeilen)) << pfad;
    std::vector<std::string> liste;
    EXPECT_FALSE(ZeilenLesen(pfad, liste)) << pfad;
  }
}

// Eine Datei ohne Schreibrecht ersetzt das Programm nicht (auch nicht als root, das die Rechte
// sonst nicht aufhielten); Reste abgebrochener Schreibvorgaenge raeumt das naechste Schreiben weg.
TEST(Dateien, SchreibschutzUndResteAbgebrochenerLaeufe) {
  Ordner o;
  ASSERT_TRUE(ZeilenSchreiben(o / "a.txt", {"alt"}));
  ::chmod((o / "a.txt").c_str(), 0444);
  DateiErgebnis e = ZeilenSchreiben(o / "a.txt", {"neu"});
  EXPECT_FALSE(e);
  EXPECT_EQ(e.Fehler, "Das Schreiben der Datei \"" + (o / "a.txt") + "\" ist nicht möglich: Die Datei ist schreibgeschützt.");
  std::string inhalt;
  ASSERT_TRUE(DateiLesen(o / "a.txt", inhalt));
  EXPECT_EQ(inhalt, "alt\r\n");

  // Reste zu b.txt gehen, fremde Dateien mit aehnlichem Namen bleiben.
  for (const char* n : {"b.txt.tmp-Ab12Cd", "b.txt.tmp-xxxxxx", "b.txt.tmp-zu-lang", "bb.txt.tmp-Ab12Cd", "a.txt.tmp-Ab12Cd"})
    ASSERT_TRUE(DateiSchreiben(o / n, "rest"));
  ASSERT_TRUE(ZeilenSchreiben(o / "b.txt", {"neu"}));
  EXPECT_FALSE(fs::exists(o / "b.txt.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(o / "b.txt.tmp-xxxxxx"));
  EXPECT_TRUE(fs::exists(o / "b.txt.tmp-zu-lang"));
  EXPECT_TRUE(fs::exists(o / "bb.txt.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::exists(o / "a.txt.tmp-Ab12Cd"));
}


// Ein Ziel, das keine gewoehnliche Datei ist: eine Verknuepfung fuehrt zu ihrem Ziel, das atomar
// ersetzt wird (die Verknuepfung bleibt, auch eine ins Leere); FIFO und Geraet bekommen die Daten
// direkt, statt ersetzt zu werden; Ordner und Socket werden abgelehnt. Nie bleibt ein Rest.
TEST(Dateien, SchreibenAufBesondereZiele) {
  Ordner o;
  auto inhalt = [](const std::string& pfad) {
    std::string i;
    DateiLesen(pfad, i);
    return i;
  };
  fs::create_directories(o / "unter");
  ASSERT_TRUE(DateiSchreiben(o / "unter/ziel.txt", "alt"));
  ::chmod((o / "unter/ziel.txt").c_str(), 0640);
  fs::create_symlink("unter/ziel.txt", o / "relativ");
  fs::create_symlink(o / "relativ", o / "zweistufig");
  fs::create_symlink("fehlt.txt", o / "unter/insleere");  // relativ zum Ordner der Verknuepfung
  for (const char* name : {"relativ", "zweistufig"}) {
    ASSERT_TRUE(DateiSchreiben(o / name, name)) << name;
    EXPECT_TRUE(fs::is_symlink(o / name)) << name;
    EXPECT_EQ(inhalt(o / "unter/ziel.txt"), name);
    EXPECT_EQ(fs::status(o / "unter/ziel.txt").permissions(), fs::perms(0640));
  }
  ASSERT_TRUE(DateiSchreiben(o / "unter/insleere", "neu"));
  EXPECT_TRUE(fs::is_symlink(o / "unter/insleere"));
  EXPECT_EQ(inhalt(o / "unter/fehlt.txt"), "neu");

  const auto fehler = [&](const std::string& pfad) { return DateiSchreiben(pfad, "x").Fehler; };
  fs::create_symlink("kreis2", o / "kreis1");
  fs::create_symlink("kreis1", o / "kreis2");
  EXPECT_EQ(fehler(o / "kreis1"),
            "Das Schreiben der Datei \"" + (o / "kreis1") + "\" ist nicht möglich: Zu viele Ebenen symbolischer Verknüpfungen.");
  EXPECT_TRUE(fs::is_symlink(o / "kreis1"));

  // FIFO mit Leser: der Inhalt kommt an, die FIFO bleibt; ohne Leser eine Meldung statt Warten.
  ASSERT_EQ(::mkfifo((o / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(fehler(o / "fifo"), "Das Schreiben der Datei \"" + (o / "fifo") + "\" ist nicht möglich: Die FIFO hat keinen Leser.");
  const int leser = ::open((o / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(leser, 0);
  ASSERT_TRUE(ZeilenSchreiben(o / "fifo", {"eins", "zwei"}));
  char puffer[64] = {};
  EXPECT_EQ(std::string(puffer, static_cast<size_t>(std::max<ssize_t>(0, ::read(leser, puffer, sizeof puffer)))),
            "eins\r\nzwei\r\n");
  ::close(leser);
  EXPECT_TRUE(fs::is_fifo(o / "fifo"));

  // Ordner und Socket nicht.
  EXPECT_EQ(fehler(o / "unter"), "Das Schreiben der Datei \"" + (o / "unter") + "\" ist nicht möglich: Ist ein Verzeichnis.");
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::string sockel = o / "sockel";
  std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", sockel.c_str());
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  EXPECT_EQ(fehler(sockel), "Das Schreiben der Datei \"" + sockel + "\" ist nicht möglich: Keine gewöhnliche Datei.");
  EXPECT_TRUE(fs::is_socket(sockel));
  ::close(s);

  // Geraete (wie /dev/null und /dev/full, hier eigene): anlegen darf sie nur root.
  if (::mknod((o / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
      ::mknod((o / "voll").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
    fs::create_symlink("null", o / "zumnull");
    EXPECT_TRUE(DateiSchreiben(o / "null", "x"));
    EXPECT_TRUE(DateiSchreiben(o / "zumnull", "x"));
    EXPECT_EQ(fehler(o / "voll"), "Das Schreiben der Datei \"" + (o / "voll") +
                                      "\" ist nicht möglich: Kein Speicherplatz mehr auf dem Gerät.");
    for (const char* n : {"null", "voll"}) EXPECT_TRUE(fs::is_character_file(o / n)) << n;
    EXPECT_TRUE(fs::is_symlink(o / "zumnull"));
  } else {
    std::cout << "Geräte übersprungen: mknod braucht Root-Rechte.\n";
  }
  for (const auto& ordner : {o.pfad, o.pfad / "unter"})
    for (const auto& e : fs::directory_iterator(ordner))
      EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}


// Eine Datei, fuer die der Speicher nicht reicht (hier eine duenn besetzte von 8 TB), ist ein
// Lesefehler mit deutscher Meldung, kein Programmende durch std::bad_alloc.
TEST(Dateien, KeinSpeicherIstEinLesefehler) {
  Ordner o;
  const std::string pfad = o / "riesig.txt";
  { std::ofstream(pfad).put('x'); }
  ASSERT_EQ(::truncate(pfad.c_str(), off_t{8} << 40), 0);
  const std::string meldung = "Das Lesen der Datei \"" + pfad + "\" ist nicht möglich: Nicht genügend Speicher.";
  std::string inhalt;
  DateiErgebnis e = DateiLesen(pfad, inhalt);
  EXPECT_FALSE(e);
  EXPECT_EQ(e.Fehler, meldung);
  Zeilenliste zeilen;
  e = ZeilenLesen(pfad, zeilen);
  EXPECT_FALSE(e);
  EXPECT_EQ(e.Fehler, meldung);
  EXPECT_EQ(zeilen.size(), 0u);
  std::vector<std::string> liste;
  EXPECT_FALSE(ZeilenLesen(pfad, liste));
}

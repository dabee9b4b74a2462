// Die Stellensuche: Verse auf die Woerter eines Wortfeldes pruefen. Eine Funktion fuer alle drei
// Schritte (ODER ueber einen Suchbereich, UND und NICHT ueber die Fundliste); Fenster,
// Kommandozeile und Tests rufen sie ueber BibelstellenSuchen oder direkt.
#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;
struct Zustand;
class Dialoge;

struct Suchmodus {
  bool Fragmente = false;      // sonst ganze Woerter
  bool GrossBeachten = false;  // nur bei Fragmenten
  // Die Eintraege sind Grundtextnummern (G26, H157): ein Vers passt, wenn er eine traegt
  // (Bibeldaten::Grundnummern; ohne sie passt nichts).
  bool Nummern = false;
};

enum class Suchschritt { Oder, Und, Nicht };

// Vorbereitetes Wortfeld: prueft, ob ein Text mindestens ein Wort des Feldes enthaelt.
// Fragmente: ein Aho-Corasick-Automat ueber die Bytes des Textes, bei wenigen Mustern statt dessen
// ein Vorfilter auf zwei seltenen Bytes je Muster; ohne Gross-/Kleinschreibung vergleicht die
// Suche den einfach gefalteten Text (TextFalten) mit den gefalteten Mustern: A-Z faltet sie selbst,
// einen Text mit anderen Zeichen, die sich falten, erst, wenn sie ohne das nichts findet. Ganze
// Woerter: ein Fund zaehlt, wenn kein Buchstabe angrenzt (immer genau in der Schreibung); jedes
// Wort des Textes wird in einer Streutabelle nachgesehen; was der schnelle Weg nicht kennt,
// zerlegt der Wortscanner. Ein leerer Eintrag des Feldes findet nichts, einer, der kein
// einzelnes Wort ist (EinWort), als ganzes Wort auch nicht.
class Wortfeldsuche {
 public:
  Wortfeldsuche(const std::vector<std::string>& wortfeld, Suchmodus modus);
  bool Passt(std::string_view text) const;
  // Dasselbe fuer einen Text, der schon mit TextFalten gefaltet ist (nur sinnvoll mit Faltet()).
  bool PasstGefaltet(std::string_view gefaltet) const;
  // Dasselbe fuer viele Zeilen, die in Reihenfolge in einem Puffer stehen, zwischen ihnen beliebige
  // Bytes ohne Zeilenenden in den Zeilen (Verstexte eines Blocks des Zeilenstroms, dazwischen
  // Zeilenenden und Adressen): treffer[i] fuer Zeile i. Wenige Fragmente werden dann ueber den
  // ganzen Block auf einmal gesucht.
  void PassendeZeilen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const;
  bool Leer() const { return leer_; }
  // Fragmente ohne Gross-/Kleinschreibung: die Suche vergleicht gefaltete Texte.
  bool Faltet() const { return modus_.Fragmente && !modus_.GrossBeachten; }
  struct Buendel;  // nur in Suche.cpp

 private:
  bool GanzwortPasst(std::string_view text) const;
  bool ScannerPasst(std::string_view text) const;
  bool FragmentPasst(std::string_view text) const;
  bool WenigeFragmentePassen(std::string_view text) const;
  void BereichDurchsuchen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const;
  // Automat ab zustand ueber [p, e); true beim ersten Treffer.
  bool AutomatWeiter(std::uint32_t zustand, const unsigned char* p, const unsigned char* e) const;
  void AutomatZeilen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const;
  bool Enthalten(std::string_view wort) const;

  Suchmodus modus_;
  bool leer_ = true;

  // Ganze Woerter in Texten mit verworfenen Bytes: Vorfilter (erstes Byte x Laenge) und offene
  // Streutabelle ueber die Woerter des Wortscanners.
  std::vector<std::uint32_t> vorfilter_;  // 256 Zeilen zu 32 Bit
  std::vector<std::string> woerter_;
  std::vector<std::uint64_t> kennungen_;
  std::vector<std::int32_t> tabelle_;  // Index in woerter_, -1 frei
  std::uint64_t maske_ = 0;

  // Wenige Fragmente: statt des Automaten je Muster zwei seltene Bytes sechzehn Stellen auf einmal
  // vergleichen und nur die Kandidaten ganz pruefen.
  struct Fragmentmuster {
    std::string Text;  // ohne Gross-/Kleinschreibung gefaltet
    std::size_t Stelle1 = 0, Stelle2 = 0;
    std::uint8_t Byte1 = 0, Byte2 = 0;
    bool Falten1 = false, Falten2 = false;  // Textbyte vor dem Vergleich klein falten
  };
  std::vector<Fragmentmuster> wenige_;
  bool bereichsweise_ = false;  // wenige_ und kein Muster enthaelt ein Zeilenende
  // Zwei bis zwoelf Fragmente bereichsweise: alle in einem Durchgang (die ersten bis zu drei Bytes
  // jedes Musters als Halbbyte-Tabellen, acht Eimer); nur wo der Prozessor AVX2 kann.
  std::shared_ptr<const Buendel> buendel_;
  bool BuendelDurchsuchen(const std::string_view* zeilen, std::size_t n, std::vector<char>& treffer) const;
  static Fragmentmuster VorfilterMuster(const std::string& text, bool gross);
  // Erste Anfangsstelle in [ab, n), an der m steht; sonst SIZE_MAX.
  std::size_t MusterFinden(const Fragmentmuster& m, const unsigned char* s, std::size_t ab, std::size_t n) const;

  // Automat: Uebergaenge vorab mit der Klassenzahl multipliziert, Bit 31 = hier endet ein Muster.
  // eigen_: Laenge des Musters, das genau in diesem Zustand endet (0: keins); verweis_: der
  // naechste Zustand auf der Fehlerkette, in dem ein Muster endet.
  std::uint8_t klasse_[256] = {};
  std::uint32_t klassen_ = 1;
  std::vector<std::uint32_t> uebergang_;
  std::vector<std::uint32_t> eigen_;
  std::vector<std::uint32_t> verweis_;
};

// Eine ODER-Suche, die schon beim Lesen des Originaltexts lief (Kommandozeile): der Text selbst
// bleibt dann nicht im Speicher.
struct Vorabsuche {
  std::int32_t Verse = 0;            // Zeilen des Originaltexts
  std::vector<std::int32_t> Funde;   // passende Verse des ganzen Textes, aufsteigend
};

struct Suchauftrag {
  Suchschritt Schritt = Suchschritt::Oder;
  Suchmodus Modus;
  // Nur ODER: statt den Originaltext zu durchsuchen, diese Funde im Bereich nehmen.
  const Vorabsuche* Vorab = nullptr;
  // Nur ODER: Versindizes, beide eingeschlossen; werden auf die vorhandenen Verse begrenzt.
  std::int32_t Von = 0;
  std::int32_t Bis = -1;
  // Nur UND: ein Vers bleibt auch, wenn das Feld in einem der Umkreis Verse davor oder danach im
  // selben Kapitel vorkommt (0 bis 10; 0: nur der Vers selbst).
  std::int32_t Umkreis = 0;
};

struct Suchergebnis {
  std::vector<std::string> Fundliste;
  std::int32_t Untersucht = 0;
  std::int32_t Anzahl = 0;  // ODER: neu gefunden; UND: behalten; NICHT: entfernt
  std::int32_t Gelesen = 0;  // UND und NICHT: so viele Verstexte wurden gelesen (ohne Wortindex)
};

// Baut b.Index, sobald er sich lohnt: wenn UND und NICHT seit dem Laden so viele Verstexte gelesen
// haben, wie sein Bau kostet (BibelstellenSuchen ruft das vor jedem UND und NICHT mit ganzen
// Woertern; mit Zustand::WortindexSofort baut es ihn gleich).
constexpr std::int64_t kIndexKosten = 3;
void WortindexBauenWennLohnend(Bibeldaten& b);
// Baut b.Index gleich (wenn es ihn noch nicht gibt und Verstexte geladen sind).
void WortindexBauen(Bibeldaten& b);

// Faltet die Verstexte fuer Fragmente ohne Gross-/Kleinschreibung einmal (b.Gefaltet), wenn es das
// noch nicht gibt; BibelstellenSuchen ruft das vor jeder solchen Suche. Ohne sie faltet Suchen
// jeden Vers, der es braucht, bei jeder Suche neu.
void VerseFalten(Bibeldaten& b);

// Erhaelt alle 100 Verse den Zwischenstand fuer die Informationszeile.
using Suchfortschritt = std::function<void(const std::string&)>;

// Jeder Schritt prueft nur den Verstext (VerslisteS[1]), nie die Adresse. ODER haengt die Funde
// im Bereich an fundliste an; UND behaelt, NICHT entfernt die Eintraege, deren Verstext passt; UND
// mit Umkreis sieht auch die Nachbarverse im selben Kapitel an.
Suchergebnis Suchen(const Bibeldaten& b, const std::vector<std::string>& wortfeld, const Suchauftrag& a,
                    std::vector<std::string> fundliste, const Suchfortschritt& fortschritt = {});

// Der Ablauf der Knoepfe "--->", "Und" und "-" auf dem Laufzustand: Pruefungen und Meldungen,
// ErgebnisGeaendert, Fundliste, Historie. versNummer/versNummerbis sind die Texte der beiden
// Bereichsfelder (nur ODER). vorab: der Originaltext wurde schon beim Lesen durchsucht und liegt
// nicht in z.Bibel (dessen Wortfeld muss dann wortfeld sein).
struct Suchlauf {
  bool Gelaufen = false;   // Fundliste und Historie sind neu: Ergebnisliste neu schreiben
  bool Infozeile = false;  // Text der Informationszeile wurde gesetzt
  std::string Text;        // ihr letzter Text
  std::string Hinweis;     // Feldeintraege, die nie passen koennen (NieGanzesWortHinweis); sonst leer
};
Suchlauf BibelstellenSuchen(Zustand& z, Dialoge& d, Suchschritt schritt, const std::vector<std::string>& wortfeld,
                            Suchmodus modus, const std::string& versNummer = {},
                            const std::string& versNummerbis = {}, const Suchfortschritt& fortschritt = {},
                            const Vorabsuche* vorab = nullptr, std::int32_t umkreis = 0);

// Ganze Woerter: die Eintraege, die kein einzelnes Wort sind (ein Zeichen darin ist kein
// Buchstabe) und daher nie passen, jeder einmal; leere Eintraege zaehlen nicht.
std::vector<std::string> NieGanzeWoerter(const std::vector<std::string>& wortfeld);
// Der Hinweis dazu fuer Informationszeile und Kommandozeile; leer, wenn es keine gibt.
std::string NieGanzesWortHinweis(const std::vector<std::string>& wortfeld);

// Groesster Umkreis von "Und".
constexpr std::int32_t UmkreisHoechstens = 10;
// Art des Schritts in der Historie: "UND" ohne Umkreis, sonst "UND ±K".
std::string UndHistorienart(std::int32_t umkreis);

// "X!": Fundliste leeren, ErgebnisGeaendert setzen, Historie neu beginnen.
void ErgebnisLoeschen(Zustand& z);

// Der Bereich, ueber dem die Fundliste gesucht wurde (Versindizes, beide eingeschlossen); ohne
// bekannten Bereich die ganze Bibel.
struct Suchbereich {
  std::int32_t Von = 0;
  std::int32_t Bis = -1;
  bool Bekannt = false;  // aus den Suchen; sonst die ganze Bibel
};
Suchbereich Ergebnisbereich(const Zustand& z);

// Versindex als Eintrag der Fundliste ("%8.8d").
std::string FundlistenEintrag(std::int32_t versindex);
// Zahl eines Eintrags der Fundliste; -1, wenn er keine ist.
std::int32_t FundlistenNummer(std::string_view eintrag);

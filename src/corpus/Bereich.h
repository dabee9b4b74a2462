// Der Suchbereich: die Auswahllisten fuer Buch, Kapitel und Vers von Anfang ("Von") und Ende
// ("Bis"), die beiden Versnummern, die Schnellwahl und der Direkteinstieg (Buch, Kapitel).
// Das Modell haelt Eintraege und Auswahl aller dieser Listen; das Hauptfenster spiegelt es in
// seine Steuerelemente und ruft bei jeder Auswahl den passenden Handler.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Zustand;

// Eine Auswahlliste: Eintraege und ItemIndex (-1: keine Auswahl).
struct Auswahlliste {
  std::vector<std::string> Items;
  int ItemIndex = -1;
  // Eintraege "1" .. n.
  void Zahlen(int32_t n);
  void Leeren() {
    Items.clear();
    ItemIndex = -1;
  }
};

struct Schnellwahleintrag {
  const char* Titel;
  int32_t ErstesBuch;
  int32_t LetztesBuch;
};

// Die Schnellwahl, Buchindizes im Kanon der 66 Buecher.
extern const std::array<Schnellwahleintrag, 13> kSchnellwahl;

class Bereichsauswahl {
 public:
  explicit Bereichsauswahl(Zustand& z) : z_(z) {}

  Auswahlliste BuchVon, KapVon, VersVon;
  Auswahlliste BuchBis, KapBis, VersBis;
  Auswahlliste BuchDE, KapDE;
  std::string VersNummer;     // erste Versnummer des Bereichs (1-basiert)
  std::string VersNummerbis;  // letzte Versnummer
  int Schnellwahl = 0;        // ItemIndex der Schnellwahl

  // Die Reihenfolge von Anfang und Ende wird erst nach der Erstaktivierung gehalten.
  bool OrdnungHalten = false;

  // Buchlisten von BuchVon und BuchBis (die "lang"-Namen in Korpusreihenfolge).
  void BuecherSetzen(const std::vector<std::string>& buecher);

  // Die Handler; sie lesen die ItemIndex-Werte, die die Auswahl gesetzt hat.
  void BuchVonSelect();
  void BuchBisSelect();
  void KapVonSelect();  // auch bei Auswahl in KapDE
  void KapBisSelect();
  void VersVonSelect();
  void VersBisSelect();
  void VersNummerChange();
  void VersNummerbisChange();
  // false, wenn der Eintrag nichts auswaehlt (Anfang jenseits des letzten Buches).
  bool SchnellwahlSelect();
  void BuchDESelect();

  // Waehlt den Eintrag und ruft den Handler, wie eine Auswahl des Benutzers.
  void BuchVonWaehlen(int i) { BuchVon.ItemIndex = i; BuchVonSelect(); }
  void BuchBisWaehlen(int i) { BuchBis.ItemIndex = i; BuchBisSelect(); }
  void KapVonWaehlen(int i) { KapVon.ItemIndex = i; KapVonSelect(); }
  void KapBisWaehlen(int i) { KapBis.ItemIndex = i; KapBisSelect(); }
  void VersVonWaehlen(int i) { VersVon.ItemIndex = i; VersVonSelect(); }
  void VersBisWaehlen(int i) { VersBis.ItemIndex = i; VersBisSelect(); }
  bool SchnellwahlWaehlen(int i) { Schnellwahl = i; return SchnellwahlSelect(); }
  void BuchDEWaehlen(int i) { BuchDE.ItemIndex = i; BuchDESelect(); }
  void KapDEWaehlen(int i) { KapDE.ItemIndex = i; KapVonSelect(); }

  // Die Versnummern als Zahlen; 0, wenn der Text keine Zahl ist.
  int32_t Von() const;
  int32_t Bis() const;

 private:
  // Buchindex der Auswahl (ohne Auswahl Buch 0); -1, wenn es das Buch nicht gibt.
  int32_t Buch(const Auswahlliste& l) const;
  int32_t Kapitelzahl(int32_t b) const;
  int32_t ErsterVers(int32_t b, int32_t k) const;
  int32_t LetzterVers(int32_t b, int32_t k) const;
  int32_t Verse(int32_t b, int32_t k) const;
  void VersNummerSetzen(int32_t n);
  void VersNummerbisSetzen(int32_t n);
  void BuchProtokoll(const char* name, int32_t b, const Auswahlliste& l);
  void Umgebung(const std::string& nummer);

  Zustand& z_;
  bool inOrdnung_ = false;
};

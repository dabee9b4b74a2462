// Der Kapiteltext des Kapitelfensters ohne Fenster: den gewuenschten Vers finden, die vier
// Auswahllisten des Bereichs, den Bereich als Versindizes und den Aufbau des Textes in Absaetze
// (Zeilen, Formate) und Memozeilen, mit Kommentaren und Ueberschriften.
#pragma once

#include "chapter/Anmerkungen.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Bibeldaten;

// Formatcodes der sieben Absatzarten.
inline constexpr const char* kCodeHUe = "HUeFNNS032I000A064Z048Arial";
inline constexpr const char* kCodeSUe = "SUeFNNS024I000A072Z036Arial";
inline constexpr const char* kCodeUeb = "UebFKNS024I000A092Z036Arial";
inline constexpr const char* kCodeBib = "BibFNNS020I000A040Z030Arial";
inline constexpr const char* kCodeKom = "KomNKNS020I080A030Z030Arial";
inline constexpr const char* kCodeKoI = "KoINKNS020I080A030Z030Arial";
inline constexpr const char* kCodeKoE = "KoENKNS020I080A030Z030Arial";

// Anfangstext und Aufforderung der Hauptueberschrift; solange die Aufforderung dasteht, gibt es
// keine Hauptueberschrift.
inline constexpr const char* kHauptueberschriftAnfang = "@";
inline constexpr const char* kHauptueberschriftHinweis = "Hier können Sie eine Hauptüberschrift eingeben";

// Buch (1-basiert), Kapitel und Vers eines Verses.
struct Kapitelort {
  int32_t AktBuch = 1;
  int32_t AktKapitel = 1;
  int32_t AktVers = 1;
};
Kapitelort VersOrten(const Bibeldaten& b, int32_t v);

// Verse in Kapitel kapitel (1-basiert) von Buch buch (1-basiert); 0, wenn es das nicht gibt.
int32_t VerseImKapitel(const Bibeldaten& b, int32_t buch, int32_t kapitel);

// Eine Auswahlliste aus den Zahlen Von..Bis (leer, wenn Bis < Von) mit der gewaehlten Zahl.
struct Zahlenliste {
  int32_t Von = 1;
  int32_t Bis = 0;
  int32_t Gewaehlt = 0;
  int32_t Anzahl() const { return Bis >= Von ? Bis - Von + 1 : 0; }
  // Index der gewaehlten Zahl; -1, wenn sie nicht in der Liste steht.
  int32_t Index() const { return Gewaehlt >= Von && Gewaehlt <= Bis ? Gewaehlt - Von : -1; }
  std::vector<std::string> Eintraege() const;
  bool operator==(const Zahlenliste&) const = default;
};

// Die beiden parallelen Absatzlisten und die Zeilen des Memos.
struct Kapiteltext {
  std::vector<std::string> Zeilen;
  std::vector<std::string> Formate;
  std::vector<std::string> Memo;
  // BibKapNeu
  void Neu();
  // BibKapSchreiben: ein Absatz mit seinem Code; das Memo bekommt dazu seine Zierzeilen.
  void Schreiben(std::string zeile, std::string_view code);
};

struct Kapiteloptionen {
  bool Versnummern = true;        // "Text mit Versnummern"
  bool VerseAlsAbsaetze = false;  // "Verse als Absätze"
  bool Anmerkungen = true;        // Kommentare und Ueberschriften nehmen teil
};

// Ob Anmerkungen beim naechsten Aufbau teilnehmen: Haken "sofort einfuegen" und die beiden
// einmaligen Vorrangschalter von "einfügen" und "weglassen".
inline bool AnmerkungenTeilnehmen(bool sofortEinfuegen, bool einfuegenErzwingen, bool weglassenErzwingen) {
  return (sofortEinfuegen && !weglassenErzwingen) || einfuegenErzwingen;
}

// Schreibt die Absaetze eines Kommentars (Textzeilen erste..letzte von zeilen) in text.
void KommentarAbsaetze(const std::vector<std::string>& zeilen, int32_t erste, int32_t letzte, Kapiteltext& text);

// Zustand und Ergebnis der Kapitelansicht. Das Fenster haelt eine davon und spiegelt sie in
// seine Steuerelemente; tessaril-cli kapitel benutzt sie ebenso.
class Kapitelansicht {
 public:
  // Der gewuenschte Vers und der Bereich.
  Kapitelort Ort;
  int32_t KapVon = 1, VersVon = 1, KapBis = 1, VersBis = 0;
  int32_t ErsterVers = 0, LetzterVers = -1;
  std::string Bereichstitel;
  // Der naechste Aufbau setzt die vier Auswahllisten neu.
  bool NeuesKapitel = true;
  // Geoeffnet aus dem Direkteinstieg (beim letzten Aufbau).
  bool Direkt = false;
  Zahlenliste KapvonCB, VersvonCB, KapbisCB, VersbisCB;

  Anmerkungen Anm;
  std::string HUe = kHauptueberschriftAnfang;  // Text des Feldes HUe
  Kapiteloptionen Optionen;

  // Ergebnis des letzten Aufbaus.
  std::string Label1, Label2, BName;
  std::vector<std::string> Verse;  // Eintraege von KommCBox und UeCBox: Eintrag i ist ErsterVers + i
  Kapiteltext Text;
  // Wo der gefundene Vers im Memo steht (Zeile, Bytes in ihr), damit das Fenster ihn zeigen und
  // markieren kann. Zeile -1: nicht im Text (Direkteinstieg oder Vers ausserhalb des Bereichs).
  struct Versstelle {
    int32_t Zeile = -1;
    size_t Anfang = 0;
    size_t Laenge = 0;
    bool operator==(const Versstelle&) const = default;
  };
  Versstelle Fundvers;

  // BibKapMemoErz(v): baut alles neu, was vom Vers v (BibKapVers), dem Bereich und den Optionen
  // abhaengt. direkt: geoeffnet aus dem Direkteinstieg.
  void BibKapMemoErz(const Bibeldaten& b, int32_t v, bool direkt);

  // Auswahl in den vier Listen (ohne Neuaufbau; den ruft der Aufrufer danach).
  void KapvonWahl(const Bibeldaten& b, int32_t kapitel);
  void VersvonWahl(int32_t vers);
  void KapbisWahl(const Bibeldaten& b, int32_t kapitel);
  void VersbisWahl(int32_t vers);

 private:
  void AuswahlSetzen(const Bibeldaten& b, bool direkt);
  void BereichIndizes(const Bibeldaten& b);
};

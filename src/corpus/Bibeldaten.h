// Der geladene Bibeltext im Speicher, zeilenparallel zu den Dateien des Bibelverzeichnisses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/Zeilenliste.h"

// Reihenfolge der Buchnamenvarianten.
enum Buchnamenvariante { BnOriginal = 0, BnKurz = 1, BnKurzMPkt = 2, BnLang = 3, BnGehoben = 4 };

// Indizes von VerslisteI und VerslisteS.
enum { ViNummer = 0, ViKapitel = 1, ViVers = 2, ViWoerter = 3, ViTreffer = 4 };
enum { VsBuch = 0, VsText = 1 };

class Wortindex;
struct Grundtext;

// Fuer Fragmente ohne Gross-/Kleinschreibung: die Verstexte, die sich ausserhalb von A-Z falten,
// einmal je Bibel gefaltet (TextFalten). Nr[v]: 0, wenn Vers v so bleibt, sonst Texte[Nr[v] - 1].
struct GefalteteVerse {
  std::vector<std::uint32_t> Nr;
  std::vector<std::string> Texte;
};

struct Bibeldaten {
  // Die grossen Textlisten liegen je in einem Puffer (Zeilenliste), nicht als Einzelstrings.
  Zeilenliste Originaltext;
  int32_t LetzterVersIndex = -1;

  std::array<std::vector<std::string>, 5> Buchnamen;
  int32_t AnzBuchnamen = 0;

  std::array<std::vector<int32_t>, 5> VerslisteI;
  std::array<Zeilenliste, 2> VerslisteS;

  int32_t AnzBuecher = 0;
  std::vector<int32_t> AnzBuchKapitel;
  std::vector<int32_t> AnzBuchVerse;
  std::vector<int32_t> AnzBuchWoerter;
  std::vector<int32_t> AnzBuchTreffer;
  std::vector<int32_t> BuchAnfang;
  std::vector<std::vector<int32_t>> AnzVerse;
  std::vector<std::vector<int32_t>> AnzKapWoerter;
  std::vector<std::vector<int32_t>> AnzKapTreffer;
  std::vector<std::vector<int32_t>> KapAnfang;

  Zeilenliste AdrZeileVon;
  Zeilenliste AdrZeileBis;
  Zeilenliste AdrBuch;
  Zeilenliste AdrKapitel;
  Zeilenliste AdrVers;
  Zeilenliste AdrText;

  std::vector<std::string> Wortliste;
  std::vector<std::string> GrWortliste;
  int32_t AnzWoerter = 0;
  int32_t AnzGrWoerter = 0;

  bool BuchnamenOK = false;
  bool VerslistenOK = false;
  bool TextMitAdressenOK = false;

  // Pfad von Originaltext.txt und die Dateien, aus denen die Wortlisten zuletzt kamen.
  std::string Originaltextdatei;
  std::string Wortlistendatei;
  std::string GrWortlistendatei;

  // Fuer UND und NICHT: der Wortindex des Verstextes (search/Wortindex.h), sobald er sich lohnt,
  // und wie viele Verstexte diese Suchen bis dahin gelesen haben. Gilt fuer den geladenen
  // Verstext; wer VerslisteS[VsText] danach aendert, setzt ihn zurueck.
  std::shared_ptr<const Wortindex> Index;
  std::int64_t OhneIndexGelesen = 0;
  // Ebenso die gefalteten Verstexte, bei der ersten Suche nach Fragmenten ohne
  // Gross-/Kleinschreibung (search/Suche.h, VerseFalten).
  std::shared_ptr<const GefalteteVerse> Gefaltet;
  // Die Strong-Nummern des Verstextes (grundtext/Grundtext.h), wenn das Bibelverzeichnis sie hat
  // und sie geladen sind.
  std::shared_ptr<const Grundtext> Grundnummern;
};

// Hoechster Versindex, fuer den alle Verslisten einen Eintrag haben. Nach einem neuen Bibeltext
// kann LetzterVersIndex ueber die Verslisten hinausreichen; wer Verslisten indiziert, nimmt diesen.
int32_t LetzterListenIndex(const Bibeldaten& b);

// Erste und letzte Anzeigezeile (AdrText) eines Verses; false, wenn es sie nicht gibt.
bool Anzeigezeilen(const Bibeldaten& b, int32_t versindex, int32_t& von, int32_t& bis);
// Dasselbe gegen eine bekannte Zahl der Anzeigezeilen, wenn AdrText nicht geladen ist.
bool Anzeigezeilen(const Bibeldaten& b, int32_t versindex, int32_t& von, int32_t& bis, size_t textzeilen);

// Versteil einer Zeile von Originaltext.txt: alles nach dem zweiten Leerzeichen.
std::string BibelVers(std::string_view zeile);
// Dasselbe als Sicht in zeile.
std::string_view BibelVersSicht(std::string_view zeile);
// Adressteil derselben Zeile: alles vor dem zweiten Leerzeichen.
std::string BibelStelle(std::string_view zeile);

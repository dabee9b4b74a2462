// Zeilen in Felder teilen und Seitenbereiche wie "12-15,20" lesen. Beide arbeiten auf Bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FelderErgebnis {
  // Felder[0] ist die Anzahl als Dezimaltext, die Felder stehen ab dem ersten Index.
  // Elemente bis zum letzten Index sind vorhanden (bei riesigen letzten Indizes nur so viele,
  // wie der Text Felder haben kann); Feld() ist fuer jeden Index sicher.
  std::vector<std::string> Felder;
  int Anzahl = 0;    // Index des letzten gespeicherten Feldes
  std::string Rest;  // ungeteilter Rest, wenn der letzte Index erreicht wurde
  const std::string& Feld(int index) const;
};

FelderErgebnis FelderZerlegen(std::string_view trenner, std::string_view text, int ersterIndex,
                              int letzterIndex, bool leereUeberspringen);

struct ZahlenBereich {
  int Erste = -1;
  int Zweite = -1;
  int Weiter = -1;  // Position hinter dem Gelesenen; 0 am Textende
};

// start ist eine 1-basierte Byteposition.
ZahlenBereich ZahlenBereichLesen(std::string_view text, int start);

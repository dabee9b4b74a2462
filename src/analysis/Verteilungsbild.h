// Der Verteilungsstreifen der Fundanalyse: je Zeile ein duenner Strich je Fundvers ueber dem
// durchsuchten Bereich, Buchgrenzen als wechselnde Toenung und senkrechte Linien, Buchnamen oben,
// soweit Platz ist, darueber die Abschnitte der Bibel. Gezeichnet mit QPainter (Fenster, PNG, PDF).
#pragma once

#include "analysis/Fundanalyse.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QFontMetrics;
class QPainter;

// Masse in Pixeln.
inline constexpr int kStreifenNamen = 150;  // Spalte der Zeilennamen
inline constexpr int kStreifenAbschnitte = 18;           // Abschnittsnamen
inline constexpr int kStreifenKopf = kStreifenAbschnitte + 22;  // Abschnitts- und Buchnamen
inline constexpr int kStreifenZeile = 30;
inline constexpr int kStreifenAbstand = 6;
inline constexpr int kStreifenRand = 6;

int VerteilungHoehe(const Verteilungsbild& d);

// Versindex unter dem Punkt (x, y) des Bildes der Breite breite: der naechste Fundvers der Zeile
// im Umkreis von zwei Pixeln; -1, wenn dort keiner ist. zeile erhaelt die Zeile (-1: keine).
std::int32_t VersAnStelle(const Verteilungsbild& d, int breite, int x, int y, int* zeile = nullptr);

// Wo die Namen der Abschnitte stehen (x der Grundlinie links) und wie sie lauten: ganz, wo sie
// passen, sonst sichtbar gekuerzt ("…"); der letzte steht rechtsbuendig am Ende und ragt, wenn
// sein Abschnitt zu schmal ist, nach links in freien Platz. Kein Name ueberdeckt einen anderen.
struct Abschnittsname {
  int X = 0;
  QString Text;
};
std::vector<Abschnittsname> AbschnittsnamenSetzen(const Verteilungsbild& d, int breite, const QFontMetrics& fm);
// Die Schrift des Streifens.
QFont VerteilungSchrift();

// Zeichnet den Streifen in [0, breite) x [0, VerteilungHoehe).
void VerteilungMalen(QPainter& p, const Verteilungsbild& d, int breite);
QImage VerteilungBild(const Verteilungsbild& d, int breite);

// PNG- bzw. PDF-Daten des Streifens; false, wenn Qt sie nicht erzeugen konnte (speicherFehlt:
// weil der Speicher fuer das Bild fehlte).
bool VerteilungPng(const Verteilungsbild& d, int breite, std::string& daten, bool* speicherFehlt = nullptr);
bool VerteilungPdf(const Verteilungsbild& d, int breite, std::string& daten);

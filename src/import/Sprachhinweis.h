// Der einmalige Hinweis beim Start, wenn der Bibeltext nicht deutsch ist: wie man eine deutsche
// Bibel holt.
#pragma once

#include <string_view>

#include "text/Zeilenliste.h"

inline constexpr char kDeutscheBibelHinweis[] =
    "Eine deutsche Bibel holen Sie unter Sonstiges → Bibeltext vorbereiten → Aus dem Netz";

// Ist der Text deutlich englisch (der Text, den die Einrichtung vorbereitet)? Zaehlt haeufige
// deutsche und englische Funktionswoerter in den ersten Zeilen von Originaltext.txt (ohne die
// Adresse). Zu wenig Woerter oder eine andere Sprache: false (kein Hinweis auf Verdacht).
bool TextNichtDeutsch(const Zeilenliste& originaltext, std::size_t zeilen = 400);

// Einmal (Einstellung "Netz", "Hinweis deutsche Bibel"): ist der Bibeltext englisch, sagt die
// Informationszeile des Hauptfensters, wo es eine deutsche gibt. In KonkorVorbereiten.cpp.
class TKonkordanz;
void DeutscheBibelHinweisen(TKonkordanz& k);

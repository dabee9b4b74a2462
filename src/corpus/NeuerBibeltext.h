// Ein anderes Bibelverzeichnis waehlen: sein Originaltext wird sofort gelesen, alles andere
// beim naechsten Start.
#pragma once

#include <optional>
#include <string>

struct Zustand;
class Dialoge;

// Waehlt das Verzeichnis ueber d, liest Originaltext.txt, zeigt Meldung und Rechtetext,
// schreibt das Verzeichnis in die Einstellungsdatei und ins Ladeprotokoll.
// true, wenn ein neuer Bibeltext eingelesen wurde.
bool NeuenBibeltextEinlesen(Zustand& z, Dialoge& d);

// Derselbe Weg mit schon gewaehltem Verzeichnis (leer: abgebrochen), etwa nach "Bibeltext
// vorbereiten".
bool NeuenBibeltextEinlesen(Zustand& z, Dialoge& d, const std::optional<std::string>& gewaehlt);

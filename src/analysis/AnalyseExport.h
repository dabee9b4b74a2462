// Speichern der Fundanalyse aus dem Fenster: Dateidialog, Endung, atomares Schreiben und eine
// Meldung bei Fehlern, wie bei allen anderen Exporten.
#pragma once

#include <string>

struct Zustand;
class Dialoge;

enum class Analyseexport { Utf8, Ansi, Html, Png, Pdf };

// ".ut8", ".txt", ".htm", ".png", ".pdf"
std::string AnalyseErweiterung(Analyseexport f);

// Fragt nach dem Dateinamen (Vorschlag: vorschlag im Projektordner), haengt die Endung an und
// schreibt daten. false bei Abbruch oder Fehler (dann mit Meldung).
bool AnalyseSpeichern(const Zustand& z, Dialoge& d, Analyseexport f, const std::string& vorschlag,
                      const std::string& daten);

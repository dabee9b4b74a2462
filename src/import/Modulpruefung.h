// Prueft ein geladenes Bibelmodul im Zwischenordner, bevor es installiert wird: alle Dateien, die
// sein Treiber braucht, Verzeichnisse, die nur auf vorhandene Daten zeigen, und libsword liest
// jeden Vers ohne Fehlerzeile. Laeuft nur im Prozess des Importers.
#pragma once

#include <atomic>
#include <string>

#include "import/Bibelmodell.h"

struct ModulKonf;

// wurzel: der Zwischenordner mit mods.d/ und dem Datenordner (relativ: datenordner).
ImportErgebnis ModulPruefen(const std::string& wurzel, const ModulKonf& konf, const std::string& datenordner,
                            const std::atomic<bool>* abbruch);

// Ab jetzt schreibt libsword keine Zeile mehr aus; ihre Fehlermeldungen sammelt ModulPruefen.
void SwordMeldungenAbfangen();

// Die Modulliste einer SWORD-Quelle (mods.d.tar.gz), im Speicher ausgepackt: nichts davon wird
// geschrieben, bevor jeder Eintrag geprueft ist.
#pragma once

#include <atomic>
#include <string>
#include <vector>

struct KonfDatei {
  std::string Datei;  // Dateiname ohne Ordner, z. B. "kjv.conf"
  std::string Text;
};

// Nur gewoehnliche Dateien "mods.d/<name>.conf" (auch mit "./" davor) werden genommen, Ordner
// uebergangen; ein anderer Eintrag (anderer Ordner, "..", absoluter Pfad, Verweis, Geraet) oder
// eine Grenze (Zahl, Groesse) verwirft das ganze Archiv: false mit einem Grund, der ihn nennt.
bool ModullisteAuspacken(const std::string& archiv, std::vector<KonfDatei>& dateien, std::string& fehler,
                         const std::atomic<bool>* abbruch = nullptr);

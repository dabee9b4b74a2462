#include "app/Rechte.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "text/Dateien.h"

std::string RechtetextBilden(const std::vector<std::string>& zeilen) {
  if (zeilen.empty()) return std::string();
  const std::string& erste = zeilen[0];
  // Ein Byte ab 0xEE am Anfang leitet ein UTF-8-BOM ein: drei Bytes fallen weg.
  size_t anfang = 0;
  if (!erste.empty() && static_cast<unsigned char>(erste[0]) >= 0xEE) anfang = 3;
  std::string text = anfang < erste.size() ? erste.substr(anfang) : std::string();
  if (text.size() > 999) {
    // Hoechstens 999 Bytes, aber kein halbes Zeichen am Ende.
    size_t laenge = 999;
    while (laenge > 0 && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80) --laenge;
    text.resize(laenge);
  }
  for (size_t i = 1; i < zeilen.size(); ++i) {
    text += '\r';
    text += zeilen[i];
  }
  return text;
}

void RechtetextZeigen(const Zustand& z, Dialoge& d) {
  std::vector<std::string> zeilen;
  ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, "Rechte.txt"), zeilen);
  if (zeilen.empty()) {
    d.Zeige("Es liegt keine Rechtedatei vor.");
    return;
  }
  d.Zeige(RechtetextBilden(zeilen));
}

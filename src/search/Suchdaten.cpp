#include "search/Suchdaten.h"

#include "app/Zustand.h"
#include "text/Dateien.h"

#include <array>
#include <exception>
#include <thread>

bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler) {
  Bibeldaten& b = z.Bibel;
  // Den Text mit Adressen liest ein zweiter Faden, waehrend dieser den Originaltext liest.
  const std::array<std::pair<const char*, Zeilenliste*>, 6> adressdateien = {{
      {"TextMitAdressen_ZeileVon.txt", &b.AdrZeileVon},
      {"TextMitAdressen_ZeileBis.txt", &b.AdrZeileBis},
      {"TextMitAdressen_Buch.txt", &b.AdrBuch},
      {"TextMitAdressen_Kapitel.txt", &b.AdrKapitel},
      {"TextMitAdressen_Vers.txt", &b.AdrVers},
      {"TextMitAdressen_Text.txt", &b.AdrText},
  }};
  bool adressenOk = true;
  auto adressenLesen = [&] {
    for (const auto& [datei, liste] : adressdateien) {
      try {
        if (!ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, datei), *liste)) adressenOk = false;
      } catch (const std::exception&) {  // kein Speicher: wie eine unlesbare Datei
        liste->clear();
        adressenOk = false;
      }
    }
  };
  std::thread adressen;
  try {
    adressen = std::thread(adressenLesen);
  } catch (const std::exception&) {
    adressenLesen();
  }
  // Auch bei fruehem Ruecksprung wartet das Laden auf den Faden.
  struct Warten {
    std::thread& t;
    ~Warten() {
      if (t.joinable()) t.join();
    }
  } warten{adressen};

  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  if (DateiErgebnis e = ZeilenLesen(b.Originaltextdatei, b.Originaltext); !e) {
    fehler = e.Fehler;
    b.LetzterVersIndex = -1;
    return false;
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  const std::size_t verse = b.Originaltext.size();

  if (verstexte) {
    // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
    Zeilenliste& texte = b.VerslisteS[VsText];
    if (ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), texte) && texte.size() > verse)
      texte.resize(verse);
  }

  // Dieselben Pruefungen wie beim Programmstart: ZeileVon ist Bezug fuer ZeileBis, Buch fuer
  // Kapitel, Vers und Text; jeder Vers braucht gueltige erste und letzte Anzeigezeilen.
  if (adressen.joinable()) adressen.join();
  b.TextMitAdressenOK = adressenOk && b.AdrZeileBis.size() == b.AdrZeileVon.size() &&
                        b.AdrKapitel.size() == b.AdrBuch.size() && b.AdrVers.size() == b.AdrBuch.size() &&
                        b.AdrText.size() == b.AdrBuch.size() && b.AdrZeileVon.size() >= verse;
  for (std::size_t v = 0; b.TextMitAdressenOK && v < verse; ++v) {
    int32_t von = 0, bis = 0;
    b.TextMitAdressenOK = Anzeigezeilen(b, static_cast<int32_t>(v), von, bis);
  }
  return true;
}

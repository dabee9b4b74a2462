#include "search/Suchdaten.h"

#include "app/Zustand.h"
#include "text/Dateien.h"

#include <array>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler) {
  Bibeldaten& b = z.Bibel;
  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  // Alle Dateien auf zwei Faeden: jeder nimmt sich die naechste, die groessten zuerst.
  struct Datei {
    std::string pfad;
    Zeilenliste* liste;
    DateiErgebnis ergebnis;
    std::exception_ptr ausnahme;
  };
  std::vector<Datei> dateien;
  dateien.push_back({b.Originaltextdatei, &b.Originaltext, {}, nullptr});
  const std::array<std::pair<const char*, Zeilenliste*>, 6> adressdateien = {{
      {"TextMitAdressen_Text.txt", &b.AdrText},
      {"TextMitAdressen_Buch.txt", &b.AdrBuch},
      {"TextMitAdressen_Vers.txt", &b.AdrVers},
      {"TextMitAdressen_Kapitel.txt", &b.AdrKapitel},
      {"TextMitAdressen_ZeileVon.txt", &b.AdrZeileVon},
      {"TextMitAdressen_ZeileBis.txt", &b.AdrZeileBis},
  }};
  Zeilenliste& texte = b.VerslisteS[VsText];
  if (verstexte) dateien.push_back({PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), &texte, {}, nullptr});
  for (const auto& [datei, liste] : adressdateien)
    dateien.push_back({PfadVerbinden(z.Bibelverzeichnis, datei), liste, {}, nullptr});
  std::atomic<std::size_t> naechste{0};
  auto lesen = [&] {
    for (std::size_t i; (i = naechste.fetch_add(1)) < dateien.size();) {
      Datei& d = dateien[i];
      try {
        d.ergebnis = ZeilenLesen(d.pfad, *d.liste);
      } catch (const std::exception&) {  // kein Speicher
        d.liste->clear();
        d.ausnahme = std::current_exception();
      }
    }
  };
  {
    std::thread faden;
    try {
      faden = std::thread(lesen);
    } catch (const std::exception&) {
    }
    lesen();
    if (faden.joinable()) faden.join();
  }
  // Ohne Speicher fuer den Bibeltext oder die Verstexte geht es nicht weiter, wie beim Lesen
  // ohne zweiten Faden; der Text mit Adressen gilt dann als nicht korrekt eingelesen.
  for (std::size_t i = 0; i < (verstexte ? 2u : 1u); ++i)
    if (dateien[i].ausnahme) std::rethrow_exception(dateien[i].ausnahme);
  bool adressenOk = true;
  for (std::size_t i = verstexte ? 2 : 1; i < dateien.size(); ++i)
    adressenOk = adressenOk && dateien[i].ergebnis && !dateien[i].ausnahme;

  if (const DateiErgebnis& e = dateien[0].ergebnis; !e) {
    fehler = e.Fehler;
    b.LetzterVersIndex = -1;
    return false;
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  const std::size_t verse = b.Originaltext.size();

  // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
  if (verstexte && dateien[1].ergebnis && texte.size() > verse) texte.resize(verse);

  // Dieselben Pruefungen wie beim Programmstart: ZeileVon ist Bezug fuer ZeileBis, Buch fuer
  // Kapitel, Vers und Text; jeder Vers braucht gueltige erste und letzte Anzeigezeilen.
  b.TextMitAdressenOK = adressenOk && b.AdrZeileBis.size() == b.AdrZeileVon.size() &&
                        b.AdrKapitel.size() == b.AdrBuch.size() && b.AdrVers.size() == b.AdrBuch.size() &&
                        b.AdrText.size() == b.AdrBuch.size() && b.AdrZeileVon.size() >= verse;
  for (std::size_t v = 0; b.TextMitAdressenOK && v < verse; ++v) {
    int32_t von = 0, bis = 0;
    b.TextMitAdressenOK = Anzeigezeilen(b, static_cast<int32_t>(v), von, bis);
  }
  return true;
}

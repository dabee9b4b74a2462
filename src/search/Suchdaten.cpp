#include "search/Suchdaten.h"

#include "app/Zustand.h"
#include "text/Dateien.h"

bool SuchdatenLaden(Zustand& z, bool verstexte, std::string& fehler) {
  Bibeldaten& b = z.Bibel;
  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  if (DateiErgebnis e = ZeilenLesen(b.Originaltextdatei, b.Originaltext); !e) {
    fehler = e.Fehler;
    b.LetzterVersIndex = -1;
    return false;
  }
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  const size_t verse = b.Originaltext.size();

  if (verstexte) {
    // Wie die Verslisten: ueberzaehlige Zeilen zaehlen nicht; fehlende Verse haben keinen Text.
    std::vector<std::string>& texte = b.VerslisteS[VsText];
    if (ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, "VersListe_Text.txt"), texte) && texte.size() > verse)
      texte.resize(verse);
  }

  b.TextMitAdressenOK = true;
  std::vector<std::string>* listen[] = {&b.AdrZeileVon, &b.AdrZeileBis, &b.AdrBuch,
                                        &b.AdrKapitel,  &b.AdrVers,     &b.AdrText};
  const char* dateien[] = {"TextMitAdressen_ZeileVon.txt", "TextMitAdressen_ZeileBis.txt",
                           "TextMitAdressen_Buch.txt",     "TextMitAdressen_Kapitel.txt",
                           "TextMitAdressen_Vers.txt",     "TextMitAdressen_Text.txt"};
  size_t bezug = 0;
  for (int i = 0; i < 6; ++i) {
    if (!ZeilenLesen(PfadVerbinden(z.Bibelverzeichnis, dateien[i]), *listen[i])) {
      b.TextMitAdressenOK = false;
      continue;
    }
    // ZeileVon ist Bezug fuer ZeileBis, Buch fuer Kapitel, Vers und Text.
    if (i == 0 || i == 2)
      bezug = listen[i]->size();
    else if (listen[i]->size() != bezug)
      b.TextMitAdressenOK = false;
  }
  if (!b.TextMitAdressenOK) return true;
  for (size_t v = 0; v < verse; ++v) {
    int32_t von = 0, bis = 0;
    if (!Anzeigezeilen(b, static_cast<int32_t>(v), von, bis)) {
      b.TextMitAdressenOK = false;
      break;
    }
  }
  return true;
}

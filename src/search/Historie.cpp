/*
 * Records finished search steps and derives from them the words to highlight and a table for
 * saving. HistorieAnzahl, not the size of the vector, says how many entries count; what lies
 * beyond it is left over and gets overwritten. An entry holds its own element count, the kind of
 * step and then the words, and the readers rely on these positions.
 */
#include "search/Historie.h"

#include <unordered_set>

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "text/Dateien.h"

#include <algorithm>

void HistorieErweitern(Zustand& z, const std::string& art, const std::vector<std::string>& wortfeld) {
  z.HistorieAnzahl = std::max(z.HistorieAnzahl, 0) + 1;
  if (z.Historie.size() < static_cast<size_t>(z.HistorieAnzahl)) z.Historie.resize(z.HistorieAnzahl);
  std::vector<std::string>& e = z.Historie[static_cast<size_t>(z.HistorieAnzahl) - 1];
  // The slot may still hold an old entry, so it is emptied before it is filled.
  e.clear();
  e.reserve(wortfeld.size() + 2);
  // The count includes itself and the kind: three words give "5".
  e.push_back(std::to_string(wortfeld.size() + 2));
  e.push_back(art);
  e.insert(e.end(), wortfeld.begin(), wortfeld.end());
}

std::vector<std::string> ErgebnisWortfeld(const Zustand& z, const std::vector<std::string>& wortfeld) {
  // The smaller value applies, so a counter larger than the vector cannot lead past its end.
  const size_t anzahl = std::min(static_cast<size_t>(std::max(z.HistorieAnzahl, 0)), z.Historie.size());
  std::vector<std::string> woerter;
  std::unordered_set<std::string> gesehen;
  bool schritt = false, nichtFeld = false;
  const std::unordered_set<std::string> aktuell(wortfeld.begin(), wortfeld.end());
  for (size_t i = 0; i < anzahl; ++i) {
    const std::vector<std::string>& e = z.Historie[i];
    if (e.size() < 2) continue;
    if (e[1] != "ODER" && e[1] != "UND") {
      // Das Feld eines "NICHT"-Schritts wird nicht hervorgehoben, auch wenn es noch dasteht.
      nichtFeld = nichtFeld || std::unordered_set<std::string>(e.begin() + 2, e.end()) == aktuell;
      continue;
    }
    schritt = true;
    // insert reports whether a word is new, so the first occurrence fixes its place in the result.
    for (size_t j = 2; j < e.size(); ++j)
      if (gesehen.insert(e[j]).second) woerter.push_back(e[j]);
  }
  if (!schritt) return wortfeld;
  // Ein danach geaendertes Wortfeld gilt dazu: der Anwender sieht, womit er arbeitet.
  if (!nichtFeld)
    for (const std::string& w : wortfeld)
      if (gesehen.insert(w).second) woerter.push_back(w);
  return woerter;
}

std::vector<std::string> HistorieTabelle(const Zustand& z) {
  const size_t anzahl = std::min(static_cast<size_t>(std::max(z.HistorieAnzahl, 0)), z.Historie.size());
  size_t zeilen = 0;
  for (size_t i = 0; i < anzahl; ++i) zeilen = std::max(zeilen, z.Historie[i].size());
  std::vector<std::string> tabelle(zeilen);
  for (size_t j = 0; j < zeilen; ++j) {
    std::string& zeile = tabelle[j];
    for (size_t i = 0; i < anzahl; ++i) {
      // The separator is written even where an entry has run out, which keeps the columns aligned.
      // Entries 3, ODER, a and 4, UND, b, c give the rows "3;4", "ODER;UND", "a;b" and ";c".
      if (i > 0) zeile += ';';
      if (j < z.Historie[i].size()) zeile += z.Historie[i][j];
    }
  }
  return tabelle;
}

void HistorieSpeichern(Zustand& z, Dialoge& d) {
  if (z.HistorieAnzahl <= 0) {
    d.Zeige("Es liegt keine Historie vor.");
    return;
  }
  const std::vector<std::string> tabelle = HistorieTabelle(z);
  DateiDialog dlg;
  dlg.Titel = "Historie der Wortfelder speichern";
  // The first folder that exists is offered; the program folder is the last resort and is not
  // tested.
  if (OrdnerExistiert(z.Projektordner()))
    dlg.Startordner = z.Projektordner();
  else if (OrdnerExistiert(z.Projektverzeichnis))
    dlg.Startordner = z.Projektverzeichnis;
  else
    dlg.Startordner = z.Programmverzeichnis;
  const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(dlg);
  if (!wahl) return;
  const std::string& datei = wahl->Pfad;
  if (ZeilenSchreiben(datei, tabelle)) {
    d.Zeige("Die Historie der Wortfelder wurde gespeichert: \rDatei   " + datei + "\rProjekt " + z.Projektname +
            "\rProjektverzeichnis " + z.Projektverzeichnis);
    return;
  }
  d.Zeige("Die Historie der Wortfelder konnte nicht gespeichert werden.\r Versuch mit Datei " + datei +
          " ist gescheitert");
  z.Ladeprotokoll.push_back("Fehlschlag, \"Historie der Wortfelder\" zu speichern unter" + datei +
                            "\rProjektverzeichnis " + z.Projektordner());
}

/*
 * Switches the running program to another Bible directory and replaces the original text in memory
 * at once. The two-argument overload only asks for a folder; the other does the work on the shared
 * Zustand and changes directory, path and text only after Originaltext.txt has been read. On every
 * path, a cancelled choice included, the directory then in force goes to the settings file and the
 * load log.
 */
#include "corpus/NeuerBibeltext.h"

#include "app/Dialoge.h"
#include "app/Rechte.h"
#include "app/Zustand.h"
#include "text/Dateien.h"

bool NeuenBibeltextEinlesen(Zustand& z, Dialoge& d) {
  return NeuenBibeltextEinlesen(
      z, d, d.OrdnerWaehlen("Neues Bibelverzeichnis auswählen und einlesen", z.Bibelverzeichnis));
}

bool NeuenBibeltextEinlesen(Zustand& z, Dialoge& d, const std::optional<std::string>& gewaehlt) {
  Bibeldaten& b = z.Bibel;
  const std::string alt = z.Bibelverzeichnis;
  bool eingelesen = false;
  if (gewaehlt) {
    const std::string& neu = *gewaehlt;
    const std::string pfad = PfadVerbinden(neu, "Originaltext.txt");
    Zeilenliste zeilen;
    // Reading into a local list leaves b.Originaltext untouched if it fails.
    if (ZeilenLesen(pfad, zeilen)) {
      z.Bibelverzeichnis = neu;
      b.Originaltextdatei = pfad;
      b.Originaltext = std::move(zeilen);
      // Taken from the list after the move: 3 lines give 2, an empty file gives -1.
      b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
      d.Meldung(MeldungsArt::Bestaetigung, "Es wurde ein neues Bibelverzeichnis definiert.\r"
                                           "Bibelverzeichnis ist " + neu + "\r"
                                           "Der neue Bibeltext wurde eingelesen.");
      RechtetextZeigen(z, d);
      eingelesen = true;
    } else {
      d.Meldung(MeldungsArt::Bestaetigung, "Es wurde kein Bibeltext eingelesen werden.\r"
                                           "Bibelverzeichnis ist " + neu + "\r"
                                           "Eine Datei " + pfad + " konnte nicht eingelesen werden.\r"
                                           "Es bleibt bei Bibelverzeichnis " + alt);
      z.Bibelverzeichnis = alt;
      b.Originaltextdatei = PfadVerbinden(alt, "Originaltext.txt");
    }
  } else {
    d.Meldung(MeldungsArt::Bestaetigung, "Es wurde kein neues Bibelverzeichnis definiert.\r"
                                         "Bibelverzeichnis ist " + z.Bibelverzeichnis + "\r"
                                         "Ein neuer Bibeltext wurde nicht eingelesen.");
  }
  z.Einstellungsdatei.SchreibeText("Verzeichnisse", "Bibel-Verzeichnis", z.Bibelverzeichnis);
  // A failed write is reported but leaves the return value alone, which speaks only of the text.
  if (DateiErgebnis e = z.Einstellungsdatei.Zurueckschreiben(); !e) d.Fehlerbericht(e.Fehler);
  z.Ladeprotokoll.push_back("Bibelverzeichnis " + z.Bibelverzeichnis);
  return eingelesen;
}

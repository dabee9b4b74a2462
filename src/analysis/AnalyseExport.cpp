/*
 * Saves finished analysis data under a name chosen by the user. The format determines the
 * extension, which then feeds the dialog filter, the default extension and the final path.
 * Cancelling ends silently, while a failed write is reported through the dialogs.
 */
#include "analysis/AnalyseExport.h"

#include "app/Dialoge.h"
#include "app/Zustand.h"
#include "search/Export.h"
#include "text/Dateien.h"

std::string AnalyseErweiterung(Analyseexport f) {
  switch (f) {
    case Analyseexport::Utf8: return ".ut8";
    case Analyseexport::Ansi: return ".txt";
    case Analyseexport::Html: return ".htm";
    case Analyseexport::Png: return ".png";
    case Analyseexport::Pdf: return ".pdf";
  }
  return "";
}

bool AnalyseSpeichern(const Zustand& z, Dialoge& d, Analyseexport f, const std::string& vorschlag,
                      const std::string& daten) {
  // Indexed by the numeric value of Analyseexport, so the order must match the enum.
  static const char* const kFilter[] = {"UTF8-Text", "ANSI-Text", "HTML", "PNG-Bild", "PDF-Dokument"};
  const std::string erw = AnalyseErweiterung(f);
  DateiDialog dlg;
  dlg.Titel = "Fundanalyse sichern als";
  dlg.Startordner = z.Projektordner();
  dlg.Dateiname = DateinamenVorschlag(vorschlag);
  dlg.Filter = {{kFilter[static_cast<int>(f)], "*" + erw}, {"Alle Dateien", "*.*"}};
  // Drops the dot: ".ut8" becomes "ut8".
  dlg.Standarderweiterung = erw.substr(1);
  const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(dlg);
  if (!wahl) return false;
  if (DateiErgebnis e = DateiSchreiben(MitErweiterung(wahl->Pfad, erw), daten); !e) {
    d.Fehlerbericht(e.Fehler);
    return false;
  }
  return true;
}

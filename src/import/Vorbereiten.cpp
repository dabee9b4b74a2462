/*
 * Runs an import from start to finish: checks the target, reads the chosen source into an
 * ImportBibel, builds the directory content in memory and writes it. Each step returns on failure,
 * so writing is reached only after reading and building succeeded.
 */
#include "import/Vorbereiten.h"

#include "corpus/Bibelsprache.h"
#include "import/Bibelschreiber.h"
#include "import/Leser.h"

ImportErgebnis BibeltextVorbereiten(const VorbereitenOptionen& optionen,
                                    std::vector<std::string>& bericht) {
  // Das Ziel zuerst pruefen: ein Fehler dort soll nicht erst nach dem Einlesen auffallen.
  if (ImportErgebnis e = ZielPruefen(optionen.Ziel, optionen.Ersetzen); !e) return e;

  ImportBibel bibel;
  bibel.Titel = optionen.Titel;
  auto melden = [&](int prozent) {
    if (optionen.Fortschritt) optionen.Fortschritt(prozent);
  };
  LeseOptionen lesen{optionen.MitApokryphen, {}, optionen.Grundtext};
  // The reader's percentage is scaled to leave room for the later steps: 50 is reported as 45.
  if (optionen.Fortschritt) lesen.Fortschritt = [&](int p) { melden(p * 90 / 100); };
  melden(0);
  ImportErgebnis e;
  switch (optionen.Art) {
    case QuellArt::Sword:
      e = SwordLesen(optionen.Quelle, optionen.SwordPfad, lesen, bibel);
      break;
    case QuellArt::Zefania:
      e = ZefaniaLesen(optionen.Quelle, lesen, bibel);
      break;
    case QuellArt::Text:
      e = TextordnerLesen(optionen.Quelle, lesen, bibel);
      break;
    case QuellArt::Keine:
      e = ImportErgebnis::Fehlschlag("Es ist keine Quelle angegeben (--sword, --zefania oder --text).");
      break;
  }
  if (!e) return e;
  if (!optionen.Sprache.empty()) bibel.Sprache = optionen.Sprache;
  else if (optionen.Art == QuellArt::Text) bibel.Sprache = kVorgabesprache;

  melden(90);
  VerzeichnisInhalt inhalt;
  e = VerzeichnisBauen(bibel, optionen.MitApokryphen, inhalt);
  // Copied before the error check so that a failed build still delivers its report; the reader's
  // notes are then appended to explain the failure.
  bericht = inhalt.Bericht;
  if (!e) {
    for (const std::string& h : bibel.Hinweise) bericht.push_back("  " + h);
    return e;
  }
  melden(95);
  e = VerzeichnisSchreiben(inhalt, optionen.Ziel, optionen.Ersetzen);
  if (e) melden(100);
  return e;
}

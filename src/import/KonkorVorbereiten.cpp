// Handler des Hauptfensters fuer "Bibeltext vorbereiten …": oeffnet den Dialog; am Ende geht
// der neue Ordner den Weg von "Neuen Bibeltext einlesen".
#include "app/Konkor.h"

#include "corpus/NeuerBibeltext.h"
#include "import/Sprachhinweis.h"
#include "import/Vorbereitungsdialog.h"

#include <QDir>
#include <QProcessEnvironment>

void TKonkordanz::BibVorbereitenClick() {
  const QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  const std::vector<std::string> ordner =
      SwordOrdner(QDir::homePath().toStdString(), umgebung.value(QStringLiteral("SWORD_PATH")).toStdString());
  auto* d = new TBibVorbereiten(this, Dlg(), VorbereitenProgramm, Z().Programmverzeichnis,
                                SwordBibelnAuflisten(ordner));
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowFlag(Qt::Window);
  // Einmal bestaetigt, dass Module aus dem Netz von Dritten kommen: gilt auch fuer spaeter.
  d->DrittanbieterBestaetigt = Z().Einstellungsdatei.LeseZahl("Netz", "Drittanbieter bestaetigt", 0) == 1;
  d->DrittanbieterGemerkt = [this] {
    Z().Einstellungsdatei.SchreibeZahl("Netz", "Drittanbieter bestaetigt", 1);
    EinstellungenZurueckschreiben();
  };
  d->Uebernehmen = [this](const std::string& neu) {
    const bool gelesen = NeuenBibeltextEinlesen(Z(), Dlg(), neu);
    VerzeichnisLabelsSetzen();
    if (gelesen) NeueBibelUebernehmen();
  };
  d->open();
}

void DeutscheBibelHinweisen(TKonkordanz& k) {
  Einstellungen& e = k.Z().Einstellungsdatei;
  if (e.LeseZahl("Netz", "Hinweis deutsche Bibel", 0) == 1) return;
  if (!TextNichtDeutsch(k.Z().Bibel.Originaltext)) return;
  k.InfozeileSetzen(kDeutscheBibelHinweis);
  e.SchreibeZahl("Netz", "Hinweis deutsche Bibel", 1);
  k.EinstellungenZurueckschreiben();
}

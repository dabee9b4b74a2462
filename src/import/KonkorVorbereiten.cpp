// Handler des Hauptfensters fuer "Bibeltext vorbereiten …": oeffnet den Dialog; am Ende geht
// der neue Ordner den Weg von "Neuen Bibeltext einlesen".
#include "app/Konkor.h"

#include "corpus/NeuerBibeltext.h"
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
  d->Uebernehmen = [this](const std::string& neu) {
    const bool gelesen = NeuenBibeltextEinlesen(Z(), Dlg(), neu);
    VerzeichnisLabelsSetzen();
    if (gelesen) NeueBibelUebernehmen();
  };
  d->open();
}

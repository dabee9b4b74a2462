// Handler des Hauptfensters fuer "Bibeltext vorbereiten …": oeffnet den Dialog; am Ende geht
// der neue Ordner den Weg von "Neuen Bibeltext einlesen".
#include "app/Konkor.h"

#include "corpus/NeuerBibeltext.h"
#include "import/Sprachhinweis.h"
#include "import/Vorbereitungsdialog.h"

#include <QDir>
#include <sstream>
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
  // Selbst eingegebene Quellen: durch Leerzeichen getrennt (eine Adresse hat keines).
  std::vector<std::string> eigene;
  std::istringstream gemerkt(Z().Einstellungsdatei.LeseText("Netz", "Eigene Quellen", ""));
  for (std::string a; gemerkt >> a;) eigene.push_back(a);
  d->EigeneQuellenSetzen(std::move(eigene));
  d->EigeneQuellenGemerkt = [this](const std::vector<std::string>& adressen) {
    std::string wert;
    for (const std::string& a : adressen) wert += (wert.empty() ? "" : " ") + a;
    Z().Einstellungsdatei.SchreibeText("Netz", "Eigene Quellen", wert);
    EinstellungenZurueckschreiben();
  };
  d->BibeltextInGebrauch = Z().Bibelverzeichnis;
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

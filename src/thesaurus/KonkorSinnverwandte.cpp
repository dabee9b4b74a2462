// Handler des Hauptfensters fuer "Sinnverwandte …": Vorschlaege aus dem Thesaurus der Bibelsprache
// zum Wortfeld; die angehakten kommen in die Teilwortfeldliste. Die Logik steht in
// thesaurus/Thesaurus.
#include "app/Konkor.h"

#include "app/Dialoge.h"
#include "app/Listenfeld.h"
#include "app/Steuerelemente.h"
#include "corpus/Bibelsprache.h"
#include "thesaurus/Sinnverwandtedialog.h"
#include "thesaurus/Thesaurus.h"

#include <QCheckBox>
#include <QLabel>

void TKonkordanz::SinnverwandteClick() {
  const std::vector<std::string> feld = Wortfeldliste->Eintraege();
  if (feld.empty()) {
    Dlg().Meldung(MeldungsArt::Information,
                  "Das Wortfeld ist leer. Sinnverwandte Wörter gibt es zu den Wörtern des Wortfeldes.");
    return;
  }
  ThesaurusSprache sprache;
  const std::string code = BibelspracheLesen(Z().Bibelverzeichnis);
  if (!ThesaurusSpracheLesen(code, sprache)) {
    Dlg().Meldung(MeldungsArt::Warnung, "Für die Sprache „" + code +
                                            "“ des Bibeltextes gibt es keinen Thesaurus (nur Deutsch und Englisch).");
    return;
  }
  if (!Thesauren) Thesauren = std::make_shared<Thesauruslager>();
  // Das erste Lesen dauert einen Augenblick; danach steht wieder die alte Informationszeile da.
  const bool lesen = !Thesauren->Geladen(sprache);
  const std::string infozeile = S(SuchErgebnisse->text());
  if (lesen) InfozeileSetzen("Der Thesaurus wird gelesen …", true);
  std::string fehler;
  const Thesaurus* t = Thesauren->Holen(sprache, fehler);
  if (lesen) InfozeileSetzen(infozeile);
  if (!t) {
    Dlg().Meldung(MeldungsArt::Warnung, fehler);
    return;
  }
  // Dieselbe Suchart wie "Neu ->": ganze Woerter oder Fragmente, Grossschreibung nach GrKl.
  const Suchmodus modus{WFragChB->isChecked(), GrKl->isChecked()};
  std::vector<Sinnverwandter> vorschlaege = SinnverwandteFinden(*t, Z().Bibel.Wortliste, feld, modus);
  if (vorschlaege.empty()) {
    Dlg().Meldung(MeldungsArt::Information,
                  "Der Thesaurus kennt zu diesem Wortfeld keine sinnverwandten Wörter aus der Wortliste der Bibel.");
    return;
  }
  auto* d = new TSinnverwandte(this, vorschlaege);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowFlag(Qt::Window);
  d->Uebernehmen = [this](std::vector<std::string> woerter) {
    if (woerter.empty()) return;
    std::vector<std::string> t = Teilwortfeldliste->Eintraege();
    t.insert(t.end(), woerter.begin(), woerter.end());
    TeilwortfeldSetzen(std::move(t));
    KeineDoppeltenTWF();
  };
  d->open();
}

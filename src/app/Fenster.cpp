#include "app/Fenster.h"

#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/starthinweis.h"
#include "chapter/Bibelkapitel.h"
#include "help/Projekthilfe.h"
#include "pages/Druckbild.h"
#include "stats/BuchStatistik.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

Fensterliste& Liste() {
  static Fensterliste liste;
  return liste;
}

// Gesetzt, solange die Nebenfenster noch ausstehen.
Dialoge* ausstehend = nullptr;

void NebenfensterErzeugen() {
  if (!ausstehend) return;
  Dialoge& dialoge = *ausstehend;
  ausstehend = nullptr;  // vorher: die Konstruktoren greifen selbst auf Fenster() zu
  Fensterliste& f = Liste();
  f.ProjHilfe = new TProjHilfe(dialoge);
  f.Eingangsbild = new TEingangsbild(dialoge);
  f.BuStatForm = new TBuStatForm(dialoge);
  f.DrBild = new TDrBild(dialoge);
  f.Bibeltext = new TBibeltext(dialoge);
}

// Die Nebenfenster sind beim Start unsichtbar: sie entstehen erst, wenn das Hauptfenster nach dem
// Laden neu gezeichnet wird (jedes Neuzeichnen beginnt mit einer Anforderung an das Hauptfenster),
// damit es um ihre Aufbauzeit frueher erscheint. Niedriger Vorrang: erst, was schon ansteht.
class NachDemStart : public QObject {
 public:
  explicit NachDemStart(TKonkordanz* k) : QObject(k), k_(k) {
    k->installEventFilter(this);
    k->WortListBox->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    const bool zeichnen = e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint;
    if (zeichnen && !k_->Erstaktivierung && !angefordert_) {
      angefordert_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
  }
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    NebenfensterErzeugen();
    deleteLater();
    return true;
  }

 private:
  TKonkordanz* k_;
  bool angefordert_ = false;
};

}  // namespace

Fensterliste& Fenster() {
  NebenfensterErzeugen();
  return Liste();
}

TKonkordanz* FensterErzeugen(Dialoge& dialoge, const std::string& programmverzeichnis, bool nebenfensterSpaeter) {
  Fensterliste& f = Liste();
  f.Konkordanz = new TKonkordanz(dialoge, programmverzeichnis);
  ausstehend = &dialoge;
  if (nebenfensterSpaeter)
    new NachDemStart(f.Konkordanz);
  else
    NebenfensterErzeugen();
  return f.Konkordanz;
}

void FensterFreigeben() {
  ausstehend = nullptr;  // nicht erst jetzt noch erzeugen
  Fensterliste& f = Liste();
  // Umgekehrte Reihenfolge: das Hauptfenster, dem der Zustand gehoert, zuletzt.
  delete f.Bibeltext;
  delete f.DrBild;
  delete f.BuStatForm;
  delete f.Eingangsbild;
  delete f.ProjHilfe;
  delete f.Konkordanz;
  f = Fensterliste{};
}

#include "app/Fenster.h"

#include "analysis/Fundanalysefenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "app/starthinweis.h"
#include "chapter/Bibelkapitel.h"
#include "help/Projekthilfe.h"
#include "pages/Druckbild.h"
#include "stats/BuchStatistik.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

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
  f.Fundanalyse = new TFundanalyse(dialoge);
  // Nach dem Laden: die Anmerkungen der letzten Sitzung (vorher tut es das Hauptfenster selbst).
  if (f.Konkordanz) f.Konkordanz->AnmerkungenWiederEinlesen();
}

// Die Nebenfenster sind beim Start unsichtbar: sie entstehen erst, wenn die Wortliste nach dem
// Laden gezeichnet ist, damit das Hauptfenster um ihre Aufbauzeit frueher erscheint; mit
// niedrigem Vorrang, also nach dem, was schon ansteht. Zeichnet nichts (etwa ohne Wortliste),
// entstehen sie nach zwei Sekunden, noch ehe jemand ein Projekt wechseln kann, dessen Namen das
// Eingangsbild vom Start zeigt.
class NachDemStart : public QObject {
 public:
  explicit NachDemStart(TKonkordanz* k) : QObject(k), k_(k) {
    k->WortListBox->viewport()->installEventFilter(this);
    QTimer::singleShot(2000, this, &NachDemStart::Erzeugen);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !k_->Erstaktivierung && !angefordert_) {
      angefordert_ = true;
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
  }
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    Erzeugen();
    return true;
  }

 private:
  void Erzeugen() {
    NebenfensterErzeugen();
    deleteLater();
  }

  TKonkordanz* k_;
  bool angefordert_ = false;
};

}  // namespace

bool NebenfensterDa() { return !ausstehend && Liste().Bibeltext; }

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
  delete f.Fundanalyse;
  delete f.Bibeltext;
  delete f.DrBild;
  delete f.BuStatForm;
  delete f.Eingangsbild;
  delete f.ProjHilfe;
  delete f.Konkordanz;
  f = Fensterliste{};
}

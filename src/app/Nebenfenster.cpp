#include "app/Nebenfenster.h"

#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Konkor.h"
#include "app/Listenfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

// Gelesen und gesetzt wird dasselbe: die Lage des Fensterinneren. Die Rahmenlage kennt Qt erst,
// wenn die Fensterverwaltung den Rahmen gemeldet hat; mischt man beide, wandert ein Fenster bei
// jedem Start um die Rahmenhoehe.
Geometrie FensterLesen(const QWidget* w) {
  // Maximiert zaehlt die Lage davor: ein Fenster von Bildschirmgroesse waere beim naechsten Start
  // ein gewoehnliches, das sich nicht mehr verkleinern laesst.
  const bool maximiert = w->isMaximized();
  const QRect r = maximiert && w->normalGeometry().isValid() ? w->normalGeometry() : w->geometry();
  Geometrie g;
  g.Top = r.y();
  g.Left = r.x();
  g.Height = r.height();
  g.Width = r.width();
  g.Maximiert = maximiert;
  return g;
}

void FensterSetzen(QWidget* w, const Geometrie& g) {
  const bool maximiert = w->isMaximized();
  if (g.Maximiert && maximiert) return;
  if (maximiert) w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
  w->setGeometry(g.Left, g.Top, std::max(g.Width, 1), std::max(g.Height, 1));
  if (g.Maximiert) w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

void Bildschirmgroesse(const QWidget* w, int& hoehe, int& breite) {
  QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  QRect r = s ? s->geometry() : QRect(0, 0, 1024, 768);
  hoehe = r.height();
  breite = r.width();
}

Nebenfenster::Nebenfenster(FensterArt art, QWidget* eltern) : QWidget(eltern, Qt::Window), art_(art) {
  // Statistik, Fundanalyse und Druckseiten schliesst Esc wie einen Dialog; Kapitel- und
  // Hilfefenster nicht: dort wird geschrieben.
  if (art == FensterArt::BuStatForm || art == FensterArt::Fundanalyse || art == FensterArt::DrBild) {
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, this, &QWidget::close);
  }
}

void Nebenfenster::Zeigen() {
  show();
  raise();
  activateWindow();
}

void Nebenfenster::GeometrieAnwenden(const Geometrie& g) { FensterSetzen(this, g); }

Geometrie Nebenfenster::AktuelleGeometrie() const { return FensterLesen(this); }

void Nebenfenster::GeometrieAktivierung() {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k) return;
  Zustand& z = k->Z();
  if (!erstaktivierung_) {
    GeometrieAnwenden(z.Geometrien[art_]);
    return;
  }
  erstaktivierung_ = false;
  int hoehe = 0, breite = 0;
  Bildschirmgroesse(this, hoehe, breite);
  // Erster Start: nicht auf das Hauptfenster, die Ergebnisliste bleibt sichtbar.
  if (!GeometrieGespeichert(z.Einstellungsdatei, art_) && k->SuchErgeb) {
    const QRect haupt = k->geometry();
    const QRect liste(k->SuchErgeb->mapTo(k, QPoint(0, 0)) + haupt.topLeft(), k->SuchErgeb->size());
    const Geometrie h{haupt.y(), haupt.x(), haupt.height(), haupt.width()};
    auto rechteck = [](const QRect& r) { return Rechteck{r.x(), r.y(), r.width(), r.height()}; };
    // Nie verdeckt: die Ergebnisliste und das Fenster, aus dem dieses kommt (die Druckseiten
    // kommen aus der Statistik); moeglichst nicht: die anderen offenen Fenster.
    std::vector<Rechteck> nie{rechteck(liste.intersected(haupt))}, andere;
    const QString herkunft = art_ == FensterArt::DrBild ? QStringLiteral("BuStatForm") : QString();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == this || w == k || !w->isVisible() || !w->isWindow() || w->isMinimized()) continue;
      if (w->windowType() != Qt::Window) continue;  // Dialoge, Menues, Hinweise
      (!herkunft.isEmpty() && w->objectName() == herkunft ? nie : andere).push_back(rechteck(w->geometry()));
    }
    z.Geometrien[art_] = FreieLage(art_, h, nie, andere, hoehe, breite, z.Rand);
  }
  Geometrie g = Einpassen(z.Geometrien[art_], hoehe, breite, z.Rand);
  GeometrieAnwenden(g);
  z.Geometrien[art_] = AktuelleGeometrie();
  GeometrieSchreiben(z.Einstellungsdatei, art_, z.Geometrien[art_]);
  if (DateiErgebnis e = z.Einstellungsdatei.Zurueckschreiben(); !e) k->Dlg().Fehlerbericht(e.Fehler);
  geometrieBereit_ = true;
}

void Nebenfenster::GeometrieMerken() {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k || !geometrieBereit_) return;
  k->Z().Geometrien[art_] = AktuelleGeometrie();
}

void Nebenfenster::GeometrieSchliessen() {
  TKonkordanz* k = Fenster().Konkordanz;
  if (!k) return;
  Zustand& z = k->Z();
  z.Geometrien[art_] = AktuelleGeometrie();
  GeometrieSchreiben(z.Einstellungsdatei, art_, z.Geometrien[art_]);
  if (DateiErgebnis e = z.Einstellungsdatei.Zurueckschreiben(); !e) k->Dlg().Fehlerbericht(e.Fehler);
}

bool Nebenfenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    GeometrieAktivierung();
    FormActivate();
  } else if (e->type() == QEvent::WindowDeactivate) {
    GeometrieMerken();
    FormDeactivate();
  }
  return QWidget::event(e);
}

void Nebenfenster::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  GeometrieMerken();
  FormResize();
}

void Nebenfenster::closeEvent(QCloseEvent* e) {
  GeometrieSchliessen();
  FormClose();
  e->accept();
}

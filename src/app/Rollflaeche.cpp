/*
 * Puts a window's content into a scroll area and scrolls a given rectangle into view. Rollflaeche
 * builds on RollbereichAnlegen and hands back the inner widget as parent for the controls;
 * InRollflaecheSichtbar later finds the scroll area again by climbing the parent chain.
 */
#include "app/Rollflaeche.h"

#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

QScrollArea* RollbereichAnlegen(QWidget* fenster, const char* name) {
  auto* rahmen = new QVBoxLayout(fenster);
  rahmen->setContentsMargins(0, 0, 0, 0);
  auto* rolle = new QScrollArea(fenster);
  rolle->setObjectName(QString::fromLatin1(name));
  rolle->setFrameShape(QFrame::NoFrame);
  rahmen->addWidget(rolle);
  return rolle;
}

QWidget* Rollflaeche(QWidget* fenster, QSize entwurf) {
  QScrollArea* rolle = RollbereichAnlegen(fenster, "Rollflaeche");
  rolle->setWidgetResizable(true);  // groessere Fenster: die Innenflaeche waechst mit
  auto* innen = new QWidget;
  innen->setObjectName(QStringLiteral("Innenflaeche"));
  innen->setMinimumSize(entwurf);
  rolle->setWidget(innen);
  return innen;
}

void InRollflaecheSichtbar(QWidget* w, const QRect& bereich) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
    auto* rolle = qobject_cast<QScrollArea*>(p);
    // Only a scroll area whose content widget contains w counts, because mapTo needs an ancestor
    // of w as its target; otherwise the climb goes on to the next parent.
    if (!rolle || !rolle->widget() || !rolle->widget()->isAncestorOf(w)) continue;
    const QPoint oben = w->mapTo(rolle->widget(), bereich.topLeft());
    const QPoint unten = w->mapTo(rolle->widget(), bereich.bottomLeft());
    // Erst das Ende, dann der Anfang: ist das Rechteck hoeher als der Bereich, bleibt sein Anfang zu sehen.
    rolle->ensureVisible(unten.x(), unten.y(), 0, 8);
    rolle->ensureVisible(oben.x(), oben.y(), 0, 8);
    return;
  }
}

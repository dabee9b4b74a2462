#include "app/Rollflaeche.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

QWidget* Rollflaeche(QWidget* fenster, QSize entwurf) {
  auto* rahmen = new QVBoxLayout(fenster);
  rahmen->setContentsMargins(0, 0, 0, 0);
  auto* rolle = new QScrollArea(fenster);
  rolle->setObjectName(QStringLiteral("Rollflaeche"));
  rolle->setFrameShape(QFrame::NoFrame);
  rolle->setWidgetResizable(true);  // groessere Fenster: die Innenflaeche waechst mit
  auto* innen = new QWidget;
  innen->setObjectName(QStringLiteral("Innenflaeche"));
  innen->setMinimumSize(entwurf);
  rolle->setWidget(innen);
  rahmen->addWidget(rolle);
  return innen;
}

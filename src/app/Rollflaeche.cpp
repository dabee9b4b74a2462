#include "app/Rollflaeche.h"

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

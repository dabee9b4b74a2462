// Das Eingangsbild: rahmenloses Fenster mit Bild, Version und Startwerten.
#pragma once

#include <QWidget>

class Dialoge;
class QLabel;

class TEingangsbild : public QWidget {
 public:
  explicit TEingangsbild(Dialoge& dialoge);

  void FormCreate();
  void FormClick();
  void InfoLabelClick();
  void UeberschriftLabelClick();

  QLabel* UeberschriftLabel = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* InfoLabel = nullptr;
  QLabel* SHText = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

// Das Bild des Eingangsbildes, im Programm gezeichnet (213 x 161 Pixel).
class QImage;
QImage EingangsbildZeichnen();

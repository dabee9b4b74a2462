// Ein QPainter fuer Drucker und PDF, der bei einer Ausnahme (Speichermangel) nicht beendet wird:
// QPainter::end schriebe dann die Schriften ins PDF und braeuchte Speicher, dessen Fehlen Qt dort
// nicht prueft (Absturz statt Meldung). Bei einer Ausnahme bleibt der Maler liegen; wer zeichnet,
// meldet den Speichermangel und endet.
#pragma once

#include <QPainter>

#include <exception>

class Druckmaler {
 public:
  Druckmaler() : maler_(new QPainter), ausnahmen_(std::uncaught_exceptions()) {}
  ~Druckmaler() {
    if (std::uncaught_exceptions() == ausnahmen_) delete maler_;
  }
  Druckmaler(const Druckmaler&) = delete;
  Druckmaler& operator=(const Druckmaler&) = delete;
  QPainter& operator*() const { return *maler_; }

 private:
  QPainter* maler_;
  int ausnahmen_;
};

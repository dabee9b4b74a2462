// Fenster TDrBild.
#pragma once

#include "app/Nebenfenster.h"

class Dialoge;

class TDrBild : public Nebenfenster {
 public:
  explicit TDrBild(Dialoge& dialoge);

 private:
  Dialoge& dialoge_;
};

// Fenster TBibeltext.
#pragma once

#include "app/Nebenfenster.h"

class Dialoge;

class TBibeltext : public Nebenfenster {
 public:
  explicit TBibeltext(Dialoge& dialoge);

 private:
  Dialoge& dialoge_;
};

// Fenster TProjHilfe.
#pragma once

#include "app/Nebenfenster.h"

class Dialoge;

class TProjHilfe : public Nebenfenster {
 public:
  explicit TProjHilfe(Dialoge& dialoge);

 private:
  Dialoge& dialoge_;
};

// Fenster TBuStatForm.
#pragma once

#include "app/Nebenfenster.h"

class Dialoge;

class TBuStatForm : public Nebenfenster {
 public:
  explicit TBuStatForm(Dialoge& dialoge);

 private:
  Dialoge& dialoge_;
};

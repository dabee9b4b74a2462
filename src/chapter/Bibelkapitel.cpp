#include "chapter/Bibelkapitel.h"

TBibeltext::TBibeltext(Dialoge& dialoge) : Nebenfenster(FensterArt::Bibeltext), dialoge_(dialoge) {
  setObjectName(QStringLiteral("Bibeltext"));
  setWindowTitle(QStringLiteral("Bibeltext"));
}

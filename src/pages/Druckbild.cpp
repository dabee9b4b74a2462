#include "pages/Druckbild.h"

TDrBild::TDrBild(Dialoge& dialoge) : Nebenfenster(FensterArt::DrBild), dialoge_(dialoge) {
  setObjectName(QStringLiteral("DrBild"));
  setWindowTitle(QStringLiteral("Druckbild der Buchstatistik"));
}

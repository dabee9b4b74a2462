#include "help/Projekthilfe.h"

TProjHilfe::TProjHilfe(Dialoge& dialoge) : Nebenfenster(FensterArt::ProjHilfe), dialoge_(dialoge) {
  setObjectName(QStringLiteral("ProjHilfe"));
  setWindowTitle(QStringLiteral("Hilfe zu den Programm-Funktionen"));
}

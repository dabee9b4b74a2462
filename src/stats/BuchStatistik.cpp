#include "stats/BuchStatistik.h"

TBuStatForm::TBuStatForm(Dialoge& dialoge) : Nebenfenster(FensterArt::BuStatForm), dialoge_(dialoge) {
  setObjectName(QStringLiteral("BuStatForm"));
  setWindowTitle(QStringLiteral("Statistik der Bücher der Bibel"));
}

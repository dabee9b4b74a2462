// Deutsche Texte auch fuer Qts eigene Bestandteile: Dateidialoge, Ja/Nein-Knoepfe,
// Kontextmenues der Eingabefelder.
#pragma once

class QCoreApplication;

// Setzt die deutsche Sprache als Vorgabe und laedt Qts deutsche Uebersetzung (qtbase_de).
// false, wenn die Uebersetzung fehlt; das Programm laeuft dann mit Qts englischen Texten weiter.
bool DeutschEinrichten(QCoreApplication& app);

// Deutsche Texte auch fuer Qts eigene Bestandteile: Dateidialoge, Ja/Nein-Knoepfe,
// Kontextmenues der Eingabefelder.
#pragma once

#include <string>

class QCoreApplication;

// Setzt die deutsche Sprache als Vorgabe und laedt Qts deutsche Uebersetzung (qtbase_de).
// false, wenn die Uebersetzung fehlt; das Programm laeuft dann mit Qts englischen Texten weiter.
bool DeutschEinrichten(QCoreApplication& app);

// Qts Dateidialog zeigt Datum und Groesse nach dem Gebietsschema der Umgebung, nicht nach der
// Vorgabe von DeutschEinrichten. Vor dem Anlegen der QApplication zu rufen: gibt der Umgebung
// deutsche Werte; mit dem Rueckgabewert stellt GebietsschemaDerCBibliothek danach das
// Gebietsschema der C-Bibliothek wieder her, wie es ohne diesen Schritt waere.
std::string DeutscheUmgebung();
void GebietsschemaDerCBibliothek(const std::string& gespeichert);

// Druckversion im Fenster: Bild fuer Image1 und Druck ueber den Druckdialog.
#pragma once

#include <QPixmap>
#include <QSize>

class Dialoge;
class Druckversion;

// Seite gestreckt in ein Bild der Groesse von Image1 (das Seitenverhaeltnis bleibt unbeachtet).
QPixmap Anzeigebild(const Druckversion& dv, int seite, QSize groesse);

// Druckdialog "Ausdruck des angezeigten Bibeltextes"; bei Bestaetigung alle Seiten in der
// Aufloesung des Druckers. false bei Abbruch oder Druckfehler (dieser wird gemeldet).
bool DruckversionDrucken(Dialoge& d, const Druckversion& dv);

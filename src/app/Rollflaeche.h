// Fenster mit festem Entwurf: ist das Fenster (oder der Bildschirm) kleiner als der Entwurf,
// rollt der Inhalt, statt dass Steuerelemente unerreichbar hinter dem Rand liegen.
#pragma once

#include <QSize>

class QWidget;

// Fuellt fenster mit einer Rollflaeche (Objektname "Rollflaeche") und gibt deren Innenflaeche
// zurueck, mindestens so gross wie entwurf. Die Steuerelemente werden in die Innenflaeche gelegt.
QWidget* Rollflaeche(QWidget* fenster, QSize entwurf);

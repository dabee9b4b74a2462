// Fenster mit festem Entwurf: ist das Fenster (oder der Bildschirm) kleiner als der Entwurf,
// rollt der Inhalt, statt dass Steuerelemente unerreichbar hinter dem Rand liegen.
#pragma once

#include <QSize>

class QRect;
class QScrollArea;
class QWidget;

// Legt in fenster einen rahmenlosen Rollbereich mit dem Objektnamen name an, der das ganze
// Fenster fuellt. Die Innenflaeche setzt der Aufrufer.
QScrollArea* RollbereichAnlegen(QWidget* fenster, const char* name);

// Rollbereich "Rollflaeche" mit einer Innenflaeche, die mindestens so gross ist wie entwurf und
// in groesseren Fenstern mitwaechst; die Steuerelemente werden in die Innenflaeche gelegt.
QWidget* Rollflaeche(QWidget* fenster, QSize entwurf);

// Rollt den Rollbereich, in dem w liegt, so dass das Rechteck bereich (in Koordinaten von w)
// sichtbar ist; ohne Rollbereich nichts.
void InRollflaecheSichtbar(QWidget* w, const QRect& bereich);

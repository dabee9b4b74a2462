// Grundlage der Nebenfenster (Bibeltext, Statistik, Druckbild, Hilfe): Aktivierungs-,
// Groessen- und Schliessereignisse und das Geometrieprotokoll mit Tessaril.ini.
#pragma once

#include "app/Geometrie.h"

#include <QWidget>

class TKonkordanz;

class Nebenfenster : public QWidget {
 public:
  Nebenfenster(FensterArt art, QWidget* eltern = nullptr);

  // Zeigt das Fenster ohne Modalitaet und holt es nach vorn.
  void Zeigen();

  // Geometrieprotokoll; auch direkt aufrufbar (Tests).
  void GeometrieAktivierung();
  void GeometrieMerken();
  void GeometrieSchliessen();
  bool GeometrieBereit() const { return geometrieBereit_; }

 protected:
  // Ereignisse fuer die Fensterklassen; die Vorgaben tun nichts.
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
  virtual void FormResize() {}
  virtual void FormClose() {}

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void GeometrieAnwenden(const Geometrie& g);
  Geometrie AktuelleGeometrie() const;

  FensterArt art_;
  bool erstaktivierung_ = true;
  bool geometrieBereit_ = false;
};

// Lage und Groesse eines Fensters als Geometrie, und umgekehrt.
Geometrie FensterLesen(const QWidget* w);
void FensterSetzen(QWidget* w, const Geometrie& g);
// Bildschirmgroesse fuer die Einpassregel.
void Bildschirmgroesse(const QWidget* w, int& hoehe, int& breite);

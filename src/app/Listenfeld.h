// Listenfeld fuer grosse Listen: eine Listenansicht ueber einem eigenen Modell, das die
// UTF-8-Eintraege haelt und in einem Zug gefuellt wird. Sortierte Listenfelder bekommen
// ihre Eintraege schon in Woerterbuchordnung.
#pragma once

#include <QListView>

#include <string>
#include <vector>

class ListenModell;

class Listenfeld : public QListView {
 public:
  Listenfeld(QWidget* eltern, bool mehrfachauswahl);

  void Fuellen(std::vector<std::string> eintraege);
  void Leeren() { Fuellen({}); }
  const std::vector<std::string>& Eintraege() const;
  int Anzahl() const;
  const std::string& Eintrag(int i) const;

  // Auswahl: ItemIndex ist der aktuelle Eintrag (-1: keiner).
  int ItemIndex() const;
  void SetzeItemIndex(int i);
  std::vector<int> AusgewaehlteIndizes() const;  // aufsteigend
  void Auswaehlen(int i, bool an);

 private:
  void ZeilenbreiteSetzen();
  ListenModell* modell_;
};

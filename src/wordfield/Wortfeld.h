// Auswahl von Woertern nach Suchtext und die Listenoperationen zwischen Wortliste,
// Teilwortfeldliste und Wortfeld. Alles auf Zeilenlisten, ohne Fenster: die Knoepfe des
// Hauptfensters lesen ihre Listen, rufen diese Funktionen und zeigen das Ergebnis.
//
// Die Teilwortfeldliste und das Wortfeld sind sortierte Listen (Woerterbuchordnung aus
// wordfield/Sortierung.h); die Funktionen erwarten sie so und hinterlassen sie so.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Vorgabetext des Suchfeldes; er gilt nie als Suchtext.
inline constexpr const char* kSuchtextVorgabe = "Suchtext eingeben";

// "1 Eintrag", sonst die Zahl und " Einträge".
std::string EintraegeText(std::size_t anzahl);

// Ein vorbereiteter Suchtext: die Bruchstuecke zwischen den "*", ohne Beachtung der
// Grossschreibung schon klein geschrieben. "?" steht fuer genau ein Byte.
struct Suchmuster {
  std::vector<std::string> Fragmente;
  bool GrossKlein = false;  // "Großbuchstaben beachten"

  Suchmuster() = default;
  Suchmuster(std::string_view suchtext, bool grossKlein);

  // Jedes Bruchstueck kommt im Wort vor, jedes hinter dem ersten Vorkommen des vorigen.
  // Ohne Bruchstuecke passt jedes Wort.
  bool Passt(std::string_view wort) const;
};

// Fuegt die Eintraege einer sortierten Liste ein (die neuen muessen nicht sortiert sein).
// Gleiche Eintraege bleiben doppelt; dafuer ist KeineDoppelten da.
void SortiertEinfuegen(std::vector<std::string>& liste, std::vector<std::string> neue);
// Entfernt in einer sortierten Liste jeden Eintrag, der byteweise seinem Vorgaenger gleicht.
void KeineDoppelten(std::vector<std::string>& liste);

// "oder": die passenden Woerter der Wortliste hinzu, danach ohne Doppelte.
void TeilwortfeldOder(const std::vector<std::string>& wortliste, std::vector<std::string>& twf,
                      const Suchmuster& muster);
// "und": nur passende Eintraege bleiben.
void TeilwortfeldUnd(std::vector<std::string>& twf, const Suchmuster& muster);
// "nicht": passende Eintraege fallen weg.
void TeilwortfeldNicht(std::vector<std::string>& twf, const Suchmuster& muster);
// "Neu": leeren; ausser beim Vorgabetext danach "oder".
void TeilwortfeldNeu(const std::vector<std::string>& wortliste, std::vector<std::string>& twf,
                     const std::string& suchtext, bool grossKlein);
// "V": den Suchtext unveraendert aufnehmen, wenn er nicht der Vorgabetext ist und kein Eintrag
// ihm ohne Beachtung von A-Z gleicht.
void TextUebernehmen(std::vector<std::string>& twf, const std::string& suchtext);
// "Nur Hauptwörter": nur Eintraege, die in der Hauptwortliste stehen. exakt: berechnete Liste
// (byteweiser Vergleich); sonst geladene Liste (A-Z ohne Beachtung der Schreibweise).
void NurHauptwoerterBehalten(std::vector<std::string>& twf, const std::vector<std::string>& grWortliste,
                             bool exakt);

// Haengt die Eintraege an eine sortierte Liste an und entfernt danach Doppelte
// ("A-->", "--->" rechts, "<---").
void Anfuegen(std::vector<std::string>& liste, const std::vector<std::string>& neue);
// Die Eintraege mit den angegebenen Indizes (ausgewaehlt = true) oder alle anderen loeschen.
void EintraegeLoeschen(std::vector<std::string>& liste, const std::vector<int>& indizes,
                       bool ausgewaehlte);
// "X" rechts: aus dem Wortfeld jedes Wort der Teilwortfeldliste entfernen. Ohne grossKlein
// gelten Texte als gleich, die sich nur in A-Z-Schreibweise unterscheiden; Doppelte des
// Wortfeldes verschmelzen dabei (der erste bleibt).
void WortfeldHeraus(std::vector<std::string>& wortfeld, const std::vector<std::string>& twf,
                    bool grossKlein);

// Name des Wortfeldes nach "--->" mit "Name automatisch erzeugen".
std::string WFNameErweitern(const std::string& name, const std::string& suchtext);

// Verlassen des Suchfeldes: der Text steht danach vorn im Verlauf und nirgends sonst
// (der Vorgabetext kommt nicht hinein).
void SuchverlaufEintragen(std::vector<std::string>& verlauf, const std::string& text);

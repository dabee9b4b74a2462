/*
 * Keeps comments and headings on Bible verses as records in flat line lists, edits them and moves
 * them to and from files. A record is a block of header lines followed by its text; parallel
 * arrays hold its start line and verse index, and it ends where the next one starts.
 * KommentarErsetzen and Loeschen therefore shift the starts of all later records. Edits set a
 * changed flag, which AnmerkungenSpeicherbedarf uses to decide what to offer for saving. Files are
 * read either through dialogs or from the paths remembered for a project.
 */
#include "chapter/Anmerkungen.h"

#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "chapter/Kapiteltext.h"
#include "corpus/Bibeldaten.h"
#include "text/Dateien.h"

#include <algorithm>
#include <optional>

namespace {

using Liste = std::vector<std::string>;

// With n = 0 no k is valid, so calls on an empty list end in the caller's early return.
bool Gueltig(int32_t k, int32_t n) { return k >= 0 && k < n; }

// Zeilen [von, bis) einer Liste als Kopie.
Liste Ausschnitt(const Liste& l, int32_t von, int32_t bis) {
  von = std::clamp<int32_t>(von, 0, static_cast<int32_t>(l.size()));
  bis = std::clamp<int32_t>(bis, von, static_cast<int32_t>(l.size()));
  return Liste(l.begin() + von, l.begin() + bis);
}

// Der gewaehlte Name ohne seine letzten vier Zeichen plus neue Endung; ohne Wahl nur die Endung.
std::string Vorschlag(const std::optional<std::string>& name, const std::string& endung) {
  if (!name) return endung;
  // "psalm.kom" with ".ueb" becomes "psalm.ueb"; a name of fewer than four bytes leaves only the
  // new ending.
  return name->substr(0, name->size() >= 4 ? name->size() - 4 : 0) + endung;
}

// The order is tied to the filter numbers the callers pass to Dialog, counted from 1: 1 for .kom,
// 2 for .ueb, 3 for .hue.
std::vector<std::pair<std::string, std::string>> Filter() {
  return {{"Kommentardateien", "*.kom"},
          {"Überschriftendateien", "*.ueb"},
          {"Hauptüberschriftdateien", "*.hue"},
          {"Alle Dateien", "*.*"}};
}

DateiDialog Dialog(const std::string& titel, const std::string& ordner, const std::string& vorschlag,
                   int filter) {
  DateiDialog dlg;
  dlg.Titel = titel;
  dlg.Startordner = ordner;
  dlg.Dateiname = vorschlag;
  dlg.Filter = Filter();
  dlg.FilterIndex = filter;
  return dlg;
}

}  // namespace

// --- Modell

int32_t Anmerkungen::KommEnde(int32_t k) const {
  // The end is exclusive: with starts 0 and 9 and 20 lines in all, record 0 ends at 9 and record 1
  // at 20. The index is not checked, so k must be valid.
  return k < NBibKomm - 1 ? KommStart[k + 1] : static_cast<int32_t>(KommZeilen.size());
}

int32_t Anmerkungen::UeEnde(int32_t k) const {
  return k < NBibUe - 1 ? UeStart[k + 1] : static_cast<int32_t>(UeZeilen.size());
}

// Looks for the active comment on verse v and returns its text as line numbers in KommZeilen, both
// ends included. The loop does not stop at a hit, so of several active comments on one verse the
// last one decides.
KommFund Anmerkungen::KommSchreiben(int32_t v) const {
  KommFund f;
  for (int32_t k = 0; k < NBibKomm; ++k) {
    if (KommVers[k] != v || KommZeilen[KommStart[k]] != kAktiv) continue;
    f.Gefunden = true;
    f.Erste = KommStart[k] + kKopfzeilen;
    f.Letzte = KommEnde(k) - 1;
    // A comment that consists only of header lines has Letzte = Erste - 1 and counts as not found.
    if (f.Letzte < f.Erste) f.Gefunden = false;
  }
  return f;
}

// Like KommSchreiben, but a heading has a single text line, so one line number is enough; here too
// the last match wins.
UeFund Anmerkungen::UeSchreiben(int32_t v) const {
  UeFund f;
  for (int32_t k = 0; k < NBibUe; ++k) {
    // Nur Datensaetze mit Textzeile; eingelesene sind immer vollstaendig.
    if (UeVers[k] != v || UeZeilen[UeStart[k]] != kAktiv || UeStart[k] + kKopfzeilen >= UeEnde(k)) continue;
    f.Gefunden = true;
    f.Zeile = UeStart[k] + kKopfzeilen;
  }
  return f;
}

// Returns a copy of the header and text lines, so changes to it do not reach the model; an invalid
// k gives an empty list.
std::vector<std::string> Anmerkungen::Datensatz(Anmerkungsart art, int32_t k) const {
  if (art == Anmerkungsart::Kommentar)
    return Gueltig(k, NBibKomm) ? Ausschnitt(KommZeilen, KommStart[k], KommEnde(k)) : Liste{};
  return Gueltig(k, NBibUe) ? Ausschnitt(UeZeilen, UeStart[k], UeEnde(k)) : Liste{};
}

std::vector<std::string> Anmerkungen::Textzeilen(Anmerkungsart art, int32_t k) const {
  Liste l = Datensatz(art, k);
  // Also catches the empty list of an invalid k; without this test the start iterator below would
  // lie beyond the end.
  if (l.size() <= static_cast<size_t>(kKopfzeilen)) return {};
  return Liste(l.begin() + kKopfzeilen, l.end());
}

std::string Anmerkungen::Kopfzeile(Anmerkungsart art, int32_t k, int32_t i) const {
  const bool komm = art == Anmerkungsart::Kommentar;
  if (!Gueltig(k, Anzahl(art)) || i < 0 || i >= kKopfzeilen) return {};
  const int32_t p = (komm ? KommStart[k] : UeStart[k]) + i;
  const int32_t ende = komm ? KommEnde(k) : UeEnde(k);
  // Keeps a record that is too short from returning a line of its successor.
  if (p >= ende) return {};
  return komm ? KommZeilen[p] : UeZeilen[p];
}

std::vector<std::string> Kopfzeilen(const Bibeldaten& b, int32_t aktBuch, int32_t v) {
  return {kAktiv,
          std::to_string(v),
          std::string(b.VerslisteS[VsBuch][v]),
          std::to_string(aktBuch),
          std::to_string(b.VerslisteI[ViKapitel][v]),
          std::to_string(b.VerslisteI[ViVers][v]),
          std::string(b.VerslisteS[VsText][v])};
}

void Anmerkungen::KommentarAnhaengen(const Bibeldaten& b, int32_t aktBuch, int32_t vers, const Liste& text) {
  // The start is the list size before the new lines are added, so it has to be recorded ahead of
  // the inserts.
  KommStart.push_back(static_cast<int32_t>(KommZeilen.size()));
  KommVers.push_back(vers);
  KommLaenge.push_back(static_cast<int32_t>(text.size()) + kKopfzeilen);
  ++NBibKomm;
  Liste kopf = Kopfzeilen(b, aktBuch, vers);
  KommZeilen.insert(KommZeilen.end(), kopf.begin(), kopf.end());
  KommZeilen.insert(KommZeilen.end(), text.begin(), text.end());
  KommGeaendert = true;
}

// Headings have no length array: their text is one line, so a complete record is kKopfzeilen + 1
// lines long.
void Anmerkungen::UeberschriftAnhaengen(const Bibeldaten& b, int32_t aktBuch, int32_t vers, const std::string& text) {
  UeStart.push_back(static_cast<int32_t>(UeZeilen.size()));
  UeVers.push_back(vers);
  ++NBibUe;
  Liste kopf = Kopfzeilen(b, aktBuch, vers);
  UeZeilen.insert(UeZeilen.end(), kopf.begin(), kopf.end());
  UeZeilen.push_back(text);
  UeGeaendert = true;
}

void Anmerkungen::KommentarErsetzen(int32_t k, const Liste& text) {
  if (!Gueltig(k, NBibKomm)) return;
  const int32_t anfang = std::min(KommStart[k] + kKopfzeilen, KommEnde(k));
  // Measured before the erase, because for the last record KommEnde reads the current list size.
  const int32_t alt = KommEnde(k) - anfang;
  KommZeilen.erase(KommZeilen.begin() + anfang, KommZeilen.begin() + anfang + alt);
  KommZeilen.insert(KommZeilen.begin() + anfang, text.begin(), text.end());
  const int32_t n = static_cast<int32_t>(text.size());
  KommLaenge[k] = n + kKopfzeilen;
  // Replacing 2 text lines by 5 moves every later start by 3; without this the following records
  // would begin in the middle of a text.
  for (int32_t j = k + 1; j < NBibKomm; ++j) KommStart[j] += n - alt;
  KommGeaendert = true;
}

void Anmerkungen::UeberschriftErsetzen(int32_t k, const std::string& text) {
  if (!Gueltig(k, NBibUe)) return;
  const int32_t p = UeStart[k] + kKopfzeilen;
  if (p < UeEnde(k))
    UeZeilen[p] = text;
  else
    UeZeilen.insert(UeZeilen.begin() + p, text);  // nur bei einem unvollstaendigen Datensatz
  UeGeaendert = true;
}

// Only the first header line is exchanged, so no start value moves. The changed flag is set even
// if the state was already the same.
void Anmerkungen::AktivSetzen(Anmerkungsart art, int32_t k, bool aktiv) {
  if (!Gueltig(k, Anzahl(art))) return;
  if (art == Anmerkungsart::Kommentar) {
    KommZeilen[KommStart[k]] = aktiv ? kAktiv : kNichtAktiv;
    KommGeaendert = true;
  } else {
    UeZeilen[UeStart[k]] = aktiv ? kAktiv : kNichtAktiv;
    UeGeaendert = true;
  }
}

bool Anmerkungen::Aktiv(Anmerkungsart art, int32_t k) const { return Kopfzeile(art, k, 0) == kAktiv; }

void Anmerkungen::Loeschen(Anmerkungsart art, int32_t k) {
  if (!Gueltig(k, Anzahl(art))) return;
  if (art == Anmerkungsart::Kommentar) {
    const int32_t laenge = KommEnde(k) - KommStart[k];
    KommZeilen.erase(KommZeilen.begin() + KommStart[k], KommZeilen.begin() + KommStart[k] + laenge);
    // The shift has to run while the indexes and NBibKomm still count the deleted record. With
    // starts 0, 9, 17 and record 1 deleted, 17 becomes 9, and removing the entry leaves 0, 9.
    for (int32_t j = k + 1; j < NBibKomm; ++j) KommStart[j] -= laenge;
    KommStart.erase(KommStart.begin() + k);
    KommVers.erase(KommVers.begin() + k);
    KommLaenge.erase(KommLaenge.begin() + k);
    --NBibKomm;
    KommGeaendert = true;
  } else {
    const int32_t laenge = UeEnde(k) - UeStart[k];
    UeZeilen.erase(UeZeilen.begin() + UeStart[k], UeZeilen.begin() + UeStart[k] + laenge);
    for (int32_t j = k + 1; j < NBibUe; ++j) UeStart[j] -= laenge;
    UeStart.erase(UeStart.begin() + k);
    UeVers.erase(UeVers.begin() + k);
    --NBibUe;
    UeGeaendert = true;
  }
}

// Sets the changed flag even for an empty list, so that saving afterwards offers to write the
// emptied state.
void Anmerkungen::AlleLoeschen(Anmerkungsart art) {
  if (art == Anmerkungsart::Kommentar) {
    KommZeilen.clear();
    KommStart.clear();
    KommVers.clear();
    KommLaenge.clear();
    NBibKomm = 0;
    KommGeaendert = true;
  } else {
    UeZeilen.clear();
    UeStart.clear();
    UeVers.clear();
    NBibUe = 0;
    UeGeaendert = true;
  }
}

// --- Dateien

namespace {

// Puts two lines ahead of each record, its length and its verse index: a 9-line record on verse 30
// becomes "9", "30" and its 9 lines. The length comes from the start values, not from KommLaenge.
Liste DateiZeilen(const Liste& zeilen, const std::vector<int32_t>& start, const std::vector<int32_t>& vers,
                  int32_t anzahl) {
  Liste datei;
  datei.reserve(zeilen.size() + 2 * static_cast<size_t>(anzahl));
  for (int32_t k = 0; k < anzahl; ++k) {
    const int32_t ende = k < anzahl - 1 ? start[k + 1] : static_cast<int32_t>(zeilen.size());
    datei.push_back(std::to_string(ende - start[k]));
    datei.push_back(std::to_string(vers[k]));
    datei.insert(datei.end(), zeilen.begin() + start[k], zeilen.begin() + ende);
  }
  return datei;
}

}  // namespace

Liste KomDateiZeilen(const Anmerkungen& a) { return DateiZeilen(a.KommZeilen, a.KommStart, a.KommVers, a.NBibKomm); }

Liste UebDateiZeilen(const Anmerkungen& a) { return DateiZeilen(a.UeZeilen, a.UeStart, a.UeVers, a.NBibUe); }

// Replaces all records of one kind with those from a file, the reverse of DateiZeilen. Reading
// stops at the first bad record and returns false; the records before it stay in a. An empty file
// gives an empty list and true.
bool DateiZeilenEinlesen(Anmerkungsart art, const Liste& datei, int32_t letzterVers, Anmerkungen& a) {
  const bool komm = art == Anmerkungsart::Kommentar;
  // This sets the changed flag, which is cleared again after the loop so that freshly read records
  // do not count as unsaved.
  a.AlleLoeschen(art);
  const int64_t zahl = static_cast<int64_t>(datei.size());
  int64_t p = 0;
  bool ok = true;
  // A record needs its two number lines and at least one more; one or two lines left over at the
  // end are ignored.
  while (p < zahl - 2) {
    int n = 0, vers = 0;
    if (!DezimalzahlLesen(datei[p], n) || !DezimalzahlLesen(datei[p + 1], vers)) {
      ok = false;
      break;
    }
    // Zu kurze Datensaetze und Verse ausserhalb der Bibel wuerde der Editor falsch lesen.
    const bool laengeOk = komm ? n >= kKopfzeilen : n == kKopfzeilen + 1;
    // The last line of the record is p + 1 + n: with p = 0 and n = 9 the file needs at least 11
    // lines. Negative lengths have already failed laengeOk.
    if (!laengeOk || p + 1 + n >= zahl || vers < 0 || vers > letzterVers) {
      ok = false;
      break;
    }
    auto& zeilen = komm ? a.KommZeilen : a.UeZeilen;
    (komm ? a.KommStart : a.UeStart).push_back(static_cast<int32_t>(zeilen.size()));
    (komm ? a.KommVers : a.UeVers).push_back(vers);
    if (komm) a.KommLaenge.push_back(n);
    zeilen.insert(zeilen.end(), datei.begin() + p + 2, datei.begin() + p + 2 + n);
    ++(komm ? a.NBibKomm : a.NBibUe);
    // Skips the two number lines and the n record lines, so p stands on the next length.
    p += n + 2;
  }
  (komm ? a.KommGeaendert : a.UeGeaendert) = false;
  return ok;
}

std::string SyntaxfehlerMeldung(Anmerkungsart art, const std::string& datei) {
  return "Fehler beim Einlesen von " + datei + "\r" +
         (art == Anmerkungsart::Kommentar ? "Offenbar keine korrekte Syntax für Kommentardateien."
                                          : "Offenbar keine korrekte Syntax für Überschriftsdateien.");
}

std::string HueSyntaxfehlerMeldung(const std::string& datei) {
  return "Fehler beim Einlesen von " + datei + "\rOffenbar keine korrekte Syntax für Hauptüberschriftsdateien.";
}

// The two failures leave different states: an unreadable file does not touch a, while a syntax
// error has already replaced the old records with those read before it. The message is set only on
// failure.
bool AnmerkungsdateiLesen(Anmerkungsart art, const std::string& datei, int32_t letzterVers, Anmerkungen& a,
                          std::string& meldung) {
  Liste zeilen;
  if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
    meldung = e.Fehler;
    return false;
  }
  if (!DateiZeilenEinlesen(art, zeilen, letzterVers, a)) {
    meldung = SyntaxfehlerMeldung(art, datei);
    return false;
  }
  return true;
}

// Only the first line counts. On failure hauptueberschrift keeps its value, and a file without
// lines is reported as a syntax error.
bool HueDateiLesen(const std::string& datei, std::string& hauptueberschrift, std::string& meldung) {
  Liste zeilen;
  if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
    meldung = e.Fehler;
    return false;
  }
  if (zeilen.empty()) {
    meldung = HueSyntaxfehlerMeldung(datei);
    return false;
  }
  hauptueberschrift = zeilen[0];
  return true;
}

// --- Auflistungen

std::string KommAnzText(const Anmerkungen& a, int32_t aktNr) {
  // Lists the raw model, first start, verse index and length of each record, then all stored
  // lines, with "\r" as line end.
  std::string t = "Angezeigter Kommentar: " + std::to_string(aktNr) + "\rAnzahl der Kommentare: " +
                  std::to_string(a.NBibKomm) + "\r";
  for (int32_t k = 0; k < a.NBibKomm; ++k)
    t += " Pos=" + std::to_string(a.KommStart[k]) + " * Nr=" + std::to_string(a.KommVers[k]) +
         " * Anz=" + std::to_string(a.KommLaenge[k]) + "\r";
  for (const std::string& z : a.KommZeilen) t += z + "\r";
  return t;
}

std::string UeAnzText(const Anmerkungen& a, int32_t aktNr) {
  std::string t = "Angezeigte Überschrift: " + std::to_string(aktNr) + "\rAnzahl der Überschriften: " +
                  std::to_string(a.NBibUe) + "\r";
  for (int32_t k = 0; k < a.NBibUe; ++k)
    t += " Pos=" + std::to_string(a.UeStart[k]) + " * Nr=" + std::to_string(a.UeVers[k]) + "\r";
  for (const std::string& z : a.UeZeilen) t += z + "\r";
  return t;
}

// --- Speichern und Einlesen mit Dialogen

Speicherbedarf AnmerkungenSpeicherbedarf(const Anmerkungen& a, const std::string& hauptueberschrift,
                                         bool hueGeaendert) {
  // "@" and the hint text stand for a main heading that has not been filled in.
  const bool hueInhalt = hauptueberschrift != "@" && hauptueberschrift != kHauptueberschriftHinweis;
  // The flags matter when a list is empty: after the last comment is deleted NBibKomm is 0, but
  // KommGeaendert still asks for the file to be written.
  return {a.NBibKomm > 0 || a.KommGeaendert, a.NBibUe > 0 || a.UeGeaendert, hueInhalt || hueGeaendert};
}

// Runs up to three save dialogs in a fixed order: comments, headings, main heading. Each suggests
// the name chosen in the one before with its own ending, and parts without need are passed over.
SpeicherErgebnis AnmerkungenSpeichern(Anmerkungen& a, const std::string& hauptueberschrift, bool hueGeaendert,
                                      const std::string& projektordner, Dialoge& d) {
  SpeicherErgebnis erg;
  const Speicherbedarf bedarf = AnmerkungenSpeicherbedarf(a, hauptueberschrift, hueGeaendert);
  if (bedarf.Nichts()) {
    d.Meldung(MeldungsArt::Information, kNichtsZuSpeichern);
    return erg;
  }
  std::optional<std::string> letzter;
  bool erster = true;
  auto schritt = [&](bool noetig, const Liste& datei, const char* titel, const std::string& endung, int filter,
                     const std::string& vorschlag) {
    // A part that is not needed returns before letzter is reset, so the name chosen earlier still
    // serves the next suggestion.
    if (!noetig || erg.Abgebrochen) return false;
    const std::optional<DateiAuswahl> wahl = d.DateiSpeichern(Dialog(titel, projektordner, vorschlag, filter));
    letzter.reset();
    // Wer den ersten Dialog abbricht, will nicht speichern: keine weiteren Dialoge.
    erg.Abgebrochen = !wahl && erster;
    erster = false;
    if (!wahl) return false;
    const std::string name = MitErweiterung(wahl->Pfad, endung);
    // Remembered before writing, so the next dialog suggests this name even if the write fails.
    letzter = name;
    if (DateiErgebnis e = ZeilenSchreiben(name, datei); !e) {
      d.Fehlerbericht(e.Fehler);
      erg.Fehler = true;
      return false;
    }
    return true;
  };
  erg.Komm = schritt(bedarf.Komm, KomDateiZeilen(a), "Kommentare sichern", ".kom", 1, "");
  // A true result means that schritt has set letzter, so it can be dereferenced here.
  if (erg.Komm) erg.Dateien.Kom = *letzter;
  erg.Ueb = schritt(bedarf.Ueb, UebDateiZeilen(a), "Überschriften sichern", ".ueb", 2, Vorschlag(letzter, ".ueb"));
  if (erg.Ueb) erg.Dateien.Ueb = *letzter;
  erg.Hue = schritt(bedarf.Hue, {hauptueberschrift}, "Hauptüberschrift sichern", ".hue", 3,
                    Vorschlag(letzter, ".hue"));
  if (erg.Hue) erg.Dateien.Hue = *letzter;
  // Gesichert ist, was geschrieben wurde.
  if (erg.Komm) a.KommGeaendert = false;
  if (erg.Ueb) a.UeGeaendert = false;
  // The changed flag of the main heading came in by value and cannot be cleared here; erg.Hue
  // tells the caller whether it was written.
  return erg;
}

// Asks for a comment file, then takes headings and main heading from files of the same name beside
// it or asks for them too. neuAufbau must hold a function: it runs after the comment step, even if
// that was cancelled, after a heading file, and at the end.
EinleseErgebnis AnmerkungenEinlesen(Anmerkungen& a, std::string& hauptueberschrift, int32_t letzterVers,
                                    const std::string& projektordner, Dialoge& d,
                                    const std::function<void()>& neuAufbau) {
  EinleseErgebnis erg;
  std::optional<std::string> letzter;
  // Ein Dialog; die gewaehlte Datei oder nichts.
  auto oeffnen = [&](const char* titel, const std::string& vorschlag, int filter) -> std::optional<std::string> {
    const std::optional<DateiAuswahl> wahl = d.DateiOeffnen(Dialog(titel, projektordner, vorschlag, filter));
    letzter.reset();
    if (!wahl) return std::nullopt;
    letzter = wahl->Pfad;
    return wahl->Pfad;
  };
  auto lesen = [&](Anmerkungsart art, const std::string& datei) {
    Liste zeilen;
    if (DateiErgebnis e = ZeilenLesen(datei, zeilen); !e) {
      d.Fehlerbericht(e.Fehler);
      return false;
    }
    // A syntax error is shown but still returns true: the old records have been replaced by those
    // before the error, and the file counts as read.
    if (!DateiZeilenEinlesen(art, zeilen, letzterVers, a)) d.Zeige(SyntaxfehlerMeldung(art, datei));
    return true;
  };

  // Neben der gewaehlten Kommentardatei: ".ueb" und ".hue" gleichen Namens ohne Dialog.
  std::optional<std::string> kom;
  auto daneben = [&](const std::string& endung) -> std::optional<std::string> {
    // Set only if the first dialog was confirmed; then "/p/psalm.kom" leads to "/p/psalm.ueb".
    // Otherwise the caller falls back to a dialog.
    if (!kom) return std::nullopt;
    const std::string pfad = Vorschlag(kom, endung);
    if (!DateiExistiert(pfad)) return std::nullopt;
    letzter = pfad;
    return pfad;
  };
  if (std::optional<std::string> f = oeffnen("Kommentardateien öffnen", "", 1)) {
    kom = f;
    erg.KommGelesen = lesen(Anmerkungsart::Kommentar, *f);
    if (erg.KommGelesen) erg.Dateien.Kom = *f;
  }
  neuAufbau();
  std::optional<std::string> ueb = daneben(".ueb");
  if (!ueb) ueb = oeffnen("Überschriftdateien öffnen", Vorschlag(letzter, ".ueb"), 2);
  if (ueb) {
    erg.UebGelesen = lesen(Anmerkungsart::Ueberschrift, *ueb);
    if (erg.UebGelesen) erg.Dateien.Ueb = *ueb;
    neuAufbau();
  }
  std::optional<std::string> hue = daneben(".hue");
  if (!hue) hue = oeffnen("Hauptüberschriftdateien öffnen", Vorschlag(letzter, ".hue"), 3);
  if (hue) {
    Liste zeilen;
    if (DateiErgebnis e = ZeilenLesen(*hue, zeilen); !e) {
      d.Fehlerbericht(e.Fehler);
    } else if (zeilen.empty()) {
      d.Zeige(HueSyntaxfehlerMeldung(*hue));
    } else {
      hauptueberschrift = zeilen[0];
      erg.HueGelesen = true;
      erg.Dateien.Hue = *hue;
    }
  }
  neuAufbau();
  return erg;
}

// --- Gemerkte Dateien

namespace {
const char* const kDateienAbschnitt = "Anmerkungsdateien";

std::string Dateiname(const std::string& pfad) {
  const size_t p = pfad.find_last_of('/');
  return p == std::string::npos ? pfad : pfad.substr(p + 1);
}
}  // namespace

// The keys are the project folder plus the ending, such as "/p/Allgemein.kom", so each project has
// its own three entries. The default is an empty path, which AnmerkungsdateienWiederLesen skips.
Anmerkungsdateien GemerkteAnmerkungsdateien(const Einstellungen& ini, const std::string& projektordner) {
  Anmerkungsdateien f;
  f.Kom = ini.LeseText(kDateienAbschnitt, projektordner + ".kom", "");
  f.Ueb = ini.LeseText(kDateienAbschnitt, projektordner + ".ueb", "");
  f.Hue = ini.LeseText(kDateienAbschnitt, projektordner + ".hue", "");
  return f;
}

void AnmerkungsdateienMerken(Einstellungen& ini, const std::string& projektordner, const Anmerkungsdateien& dateien) {
  // Ein "=" im Schluessel oder ein Zeilenende in Schluessel oder Wert zerbraeche die Datei.
  auto passt = [](const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; };
  if (projektordner.find('=') != std::string::npos || !passt(projektordner)) return;
  const std::pair<const char*, const std::string*> teile[] = {
      {".kom", &dateien.Kom}, {".ueb", &dateien.Ueb}, {".hue", &dateien.Hue}};
  // Paths are checked one by one; an empty or unsuitable one writes nothing and leaves an earlier
  // entry as it is.
  for (const auto& [endung, pfad] : teile)
    if (!pfad->empty() && passt(*pfad)) ini.SchreibeText(kDateienAbschnitt, projektordner + endung, *pfad);
}

// Reads the remembered files without dialogs and sums up the outcome in info. The detailed
// messages of the readers are dropped; only file names are listed.
EinleseErgebnis AnmerkungsdateienWiederLesen(const Anmerkungsdateien& dateien, int32_t letzterVers, Anmerkungen& a,
                                             std::string& hauptueberschrift, std::string& info) {
  EinleseErgebnis erg;
  std::vector<std::string> gelesen, fehlt;
  auto lesen = [&](const std::string& pfad, auto&& leser) {
    // A path that was not remembered is neither read nor missing, so it does not appear in info.
    if (pfad.empty()) return false;
    std::string meldung;
    if (DateiExistiert(pfad) && leser(meldung)) {
      gelesen.push_back(Dateiname(pfad));
      return true;
    }
    fehlt.push_back(Dateiname(pfad));
    return false;
  };
  erg.KommGelesen = lesen(dateien.Kom, [&](std::string& m) {
    return AnmerkungsdateiLesen(Anmerkungsart::Kommentar, dateien.Kom, letzterVers, a, m);
  });
  erg.UebGelesen = lesen(dateien.Ueb, [&](std::string& m) {
    return AnmerkungsdateiLesen(Anmerkungsart::Ueberschrift, dateien.Ueb, letzterVers, a, m);
  });
  erg.HueGelesen = lesen(dateien.Hue, [&](std::string& m) { return HueDateiLesen(dateien.Hue, hauptueberschrift, m); });
  // Only paths that were read successfully are passed on to the caller.
  if (erg.KommGelesen) erg.Dateien.Kom = dateien.Kom;
  if (erg.UebGelesen) erg.Dateien.Ueb = dateien.Ueb;
  if (erg.HueGelesen) erg.Dateien.Hue = dateien.Hue;
  auto liste = [](const std::vector<std::string>& n) {
    std::string t;
    for (const std::string& s : n) t += (t.empty() ? "" : ", ") + s;
    return t;
  };
  // Stays empty if no file was remembered; if both groups have entries, they are joined by "; ".
  info.clear();
  if (!gelesen.empty()) info = "Kommentare und Überschriften des Projekts wieder eingelesen: " + liste(gelesen);
  if (!fehlt.empty())
    info += (info.empty() ? "" : "; ") + std::string("nicht lesbar oder fehlerhaft: ") + liste(fehlt);
  return erg;
}

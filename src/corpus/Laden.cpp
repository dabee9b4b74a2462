#include "corpus/Laden.h"

#include "app/Dialoge.h"
#include "app/Einstellungen.h"
#include "app/Rechte.h"
#include "app/Zustand.h"
#include "corpus/Bereich.h"
#include "text/Dateien.h"
#include "text/Wortscanner.h"
#include "text/Zeichen.h"
#include "wordfield/Sortierung.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

std::string Zahl(int64_t n) { return std::to_string(n); }

template <class Liste>
std::string Zeile(const Liste& zeilen, size_t i) {
  return i < zeilen.size() ? std::string(zeilen[i]) : std::string();
}

template <class Liste>
std::string LetzteZeile(const Liste& zeilen) {
  return zeilen.empty() ? std::string() : std::string(zeilen.back());
}

// Dateibericht: Herkunft, Laenge, erste und letzte Zeile.
template <class Liste>
void Dateibericht(Zustand& z, const std::string& herkunft, const Liste& zeilen) {
  auto& log = z.Ladeprotokoll;
  log.push_back(herkunft);
  log.push_back("Dateilänge " + Zahl(static_cast<int64_t>(zeilen.size())));
  log.push_back("Erste Zeile: " + Zeile(zeilen, 0));
  log.push_back("Letzte Zeile: " + LetzteZeile(zeilen));
}


// Woerterbuchordnung fuer WortListBox. Die Wortliste eines Bibelverzeichnisses liegt meist schon
// so vor; dann genuegt ein Durchgang statt des Sortierens.
void Woerterbuchordnung(std::vector<std::string>& woerter) {
  if (!std::is_sorted(woerter.begin(), woerter.end(), WoerterbuchKleiner{})) WoerterbuchSortieren(woerter);
}

// ---- Vorlesen: ein zweiter Faden liest Dateien, waehrend die Schritte davor laufen; beim
// Programmstart schon, waehrend die Fenster entstehen (BibelVorlesen). Ausgewertet wird jede
// Datei erst an ihrer Stelle im Ablauf, so bleiben Protokoll und Meldungen in der Reihenfolge
// des Ladens.

// In der Reihenfolge, in der das Laden sie braucht.
enum Vorgelesen {
  VlOriginaltext = 0, VlNummer, VlKapitel, VlVers, VlBuch, VlVersText, VlWortliste, VlGrWortliste,
  VlZeileVon, VlZeileBis, VlAdrBuch, VlAdrKapitel, VlAdrVers, VlAdrText, VlAnzahl
};

constexpr const char* kVorgeleseneDateien[VlAnzahl] = {
    "Originaltext.txt",           "VersListe_Nummer.txt",         "VersListe_Kapitel.txt",
    "VersListe_Vers.txt",         "VersListe_Buch.txt",           "VersListe_Text.txt",
    "Wortliste.txt",              "GrWortliste.txt",              "TextMitAdressen_ZeileVon.txt",
    "TextMitAdressen_ZeileBis.txt", "TextMitAdressen_Buch.txt",   "TextMitAdressen_Kapitel.txt",
    "TextMitAdressen_Vers.txt",   "TextMitAdressen_Text.txt"};

using Dateiauswahl = std::array<bool, VlAnzahl>;
// Beim Laden selbst teilen sich beide Faeden die Arbeit: der zweite liest diese, der erste die
// uebrigen an ihrer Stelle.
constexpr Dateiauswahl kImLaden = {false, false, false, false, false, true, false,
                                   false, true,  true,  true,  true,  true,  false};
// Nur zum Zaehlen: der zweite Faden liest den Verstext, Wortlisten und Text mit Adressen keiner.
constexpr Dateiauswahl kZumZaehlen = {false, false, false, false, false, true, false,
                                      false, false, false, false, false, false, false};
// Beim Programmstart liest der zweite Faden alle.
constexpr Dateiauswahl kAlle = [] {
  Dateiauswahl a{};
  a.fill(true);
  return a;
}();

class Vorleser {
 public:
  struct Datei {
    std::string Pfad;
    DateiErgebnis Ergebnis;
    Zeilenliste Zeilen;
    std::vector<int32_t> Woerter;  // nur VersListe_Text: Woerter je Zeile
    // Nur Wortliste.txt beim Vorlesen: die Woerter ohne Informationszeile in Woerterbuchordnung.
    std::optional<std::vector<std::string>> Woerterbuch;
    // Auf dem zweiten Faden fehlte Speicher; die Meldung baut erst der Aufrufer (sie braucht selbst
    // Speicher, und ein std::bad_alloc auf dem zweiten Faden beendete das Programm).
    bool SpeicherFehlt = false;
  };

  Vorleser(const std::string& verzeichnis, const Dateiauswahl& auswahl, bool woerterbuch)
      : verzeichnis_(verzeichnis), auswahl_(auswahl), woerterbuch_(woerterbuch) {
    for (int i = 0; i < VlAnzahl; ++i) dateien_[i].Pfad = PfadVerbinden(verzeichnis, kVorgeleseneDateien[i]);
    try {
      faden_ = std::thread([this] { Lesen(); });
    } catch (const std::exception&) {
      Lesen();  // ohne zweiten Faden eben hier
    }
  }
  ~Vorleser() {
    if (faden_.joinable()) faden_.join();
  }

  const std::string& Verzeichnis() const { return verzeichnis_; }
  const std::string& Pfad(int i) const { return dateien_[i].Pfad; }

  // Datei i als Zeilen: vom zweiten Faden, wenn er sie liest (dann wird auf ihn gewartet), sonst
  // jetzt gelesen.
  DateiErgebnis Zeilen(int i, Zeilenliste& zeilen) {
    if (!auswahl_[i]) return Merken(ZeilenLesen(dateien_[i].Pfad, zeilen));
    Datei& d = Gelesen(i);
    zeilen = std::move(d.Zeilen);
    return d.Ergebnis;
  }

  // Datei i vom zweiten Faden (siehe Holen), mit der Meldung, wenn ihm Speicher fehlte.
  Datei& Gelesen(int i) {
    Datei& d = Holen(i);
    if (d.SpeicherFehlt)
      d.Ergebnis.Fehler = "Das Lesen der Datei \"" + d.Pfad + "\" ist nicht möglich: " + SystemFehlertext(ENOMEM) + ".";
    Merken(d.Ergebnis);
    return d;
  }

  // Ob eine Datei nur aus Speichermangel nicht gelesen wurde (ZeilenLesen meldet ihn wie einen
  // Lesefehler, mit dem Text von ENOMEM am Ende).
  bool SpeicherFehlte() const { return speicherFehlte_; }

  // Die sortierte Wortliste, wenn der zweite Faden sie gebildet hat; erst nach Zeilen(VlWortliste).
  std::optional<std::vector<std::string>> Woerterbuch() { return std::move(dateien_[VlWortliste].Woerterbuch); }

  // Datei i, gelesen. Hat der zweite Faden sie noch nicht begonnen, liest der Aufrufer sie selbst,
  // statt zu warten (auf einem belasteten Rechner kommt der zweite Faden oft zu spaet dran); sonst
  // wartet er, beim Verstext zaehlt er die Woerter mit.
  Datei& Holen(int i) {
    if (Nehmen(i)) Einlesen(i);
    std::unique_lock<std::mutex> sperre(mutex_);
    if (i == VlVersText) {
      cv_.wait(sperre, [&] { return versGelesen_ || bereit_[i]; });
      if (!bereit_[i]) {
        sperre.unlock();
        Zaehlen();
        sperre.lock();
      }
    }
    cv_.wait(sperre, [&] { return bereit_[i]; });
    return dateien_[i];
  }

 private:
  void Lesen() {
    for (int i = 0; i < VlAnzahl; ++i)
      if (auswahl_[i] && Nehmen(i)) Einlesen(i);
  }

  // Reserviert Datei i fuer den aufrufenden Faden; false, wenn sie schon ein Faden liest.
  bool Nehmen(int i) {
    std::lock_guard<std::mutex> sperre(mutex_);
    if (genommen_[i]) return false;
    genommen_[i] = true;
    return true;
  }

  // Liest Datei i auf dem aufrufenden Faden und meldet sie bereit.
  void Einlesen(int i) {
    Datei& d = dateien_[i];
    bool zaehlen = false;
    try {
      d.Ergebnis = ZeilenLesen(d.Pfad, d.Zeilen);
      if (i == VlVersText && d.Ergebnis && !d.Zeilen.empty()) {
        d.Woerter.resize(d.Zeilen.size());
        zuZaehlen_ = d.Zeilen.size();
        zaehlen = true;
      }
    } catch (const std::exception&) {  // kein Speicher: wie eine unlesbare Datei
      d.Zeilen.clear();
      d.Woerter.clear();
      d.Ergebnis.Ok = false;
      d.SpeicherFehlt = true;
    }
    if (i == VlWortliste && woerterbuch_ && d.Ergebnis) WoerterbuchBilden(d);
    if (zaehlen) {
      {
        std::lock_guard<std::mutex> sperre(mutex_);
        versGelesen_ = true;
      }
      cv_.notify_all();
      Zaehlen();
    } else {
      Bereit(i);
    }
  }

  static void WoerterbuchBilden(Datei& d) {
    try {
      std::vector<std::string> w;
      if (!d.Zeilen.empty()) w.assign(d.Zeilen.begin() + 1, d.Zeilen.end());
      Woerterbuchordnung(w);
      d.Woerterbuch = std::move(w);
    } catch (const std::exception&) {
      d.Woerterbuch.reset();  // dann sortiert das Laden selbst
    }
  }

  // Woerter je Vers in Stuecken, die sich beide Faeden nehmen; wer das letzte beendet, meldet.
  void Zaehlen() {
    // Die Zahl steht fest, bevor der Verstext freigegeben wird; die Liste selbst kann der andere
    // Faden schon uebernommen haben, wenn hier kein Stueck mehr uebrig ist.
    Datei& d = dateien_[VlVersText];
    const size_t n = zuZaehlen_;
    constexpr size_t kStueck = 1024;
    for (;;) {
      const size_t von = naechste_.fetch_add(kStueck);
      if (von >= n) return;
      const size_t bis = std::min(n, von + kStueck);
      for (size_t k = von; k < bis; ++k) d.Woerter[k] = WoerterZahl(d.Zeilen[k]);
      if (gezaehlt_.fetch_add(bis - von) + (bis - von) == n) Bereit(VlVersText);
    }
  }

  DateiErgebnis Merken(DateiErgebnis e) {
    if (::SpeicherFehlte(e)) speicherFehlte_ = true;
    return e;
  }

  void Bereit(int i) {
    {
      std::lock_guard<std::mutex> sperre(mutex_);
      bereit_[i] = true;
    }
    cv_.notify_all();
  }

  const std::string verzeichnis_;
  const Dateiauswahl auswahl_;
  const bool woerterbuch_;
  std::array<Datei, VlAnzahl> dateien_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::array<bool, VlAnzahl> genommen_{};
  std::array<bool, VlAnzahl> bereit_{};
  bool versGelesen_ = false;
  size_t zuZaehlen_ = 0;
  std::atomic<size_t> naechste_{0};
  std::atomic<size_t> gezaehlt_{0};
  bool speicherFehlte_ = false;  // nur auf dem Faden des Ladens
  std::thread faden_;
};

// Das beim Programmstart begonnene Vorlesen, bis das erste Laden es nimmt.
std::unique_ptr<Vorleser>& Vorab() {
  static std::unique_ptr<Vorleser> vorab;
  return vorab;
}

// Der Vorleser fuer ein Laden: das Vorlesen vom Start, wenn es demselben Verzeichnis galt.
std::unique_ptr<Vorleser> VorleserFuer(const std::string& verzeichnis, Ladeumfang umfang) {
  std::unique_ptr<Vorleser> v = std::move(Vorab());
  if (v && v->Verzeichnis() == verzeichnis) return v;
  v.reset();
  return std::make_unique<Vorleser>(verzeichnis, umfang == Ladeumfang::Alles ? kImLaden : kZumZaehlen, false);
}

// ---- Schritt 2: Buchnamen

constexpr std::array<const char*, 5> kBuchnamenDateien = {
    "Buchnamen_Original.txt", "Buchnamen_kurz.txt", "Buchnamen_kurzmPkt.txt",
    "Buchnamen_lang.txt", "Buchnamen_gehoben.txt"};
constexpr std::array<const char*, 5> kBuchnamenHerkunft = {
    "Buchnamen_Original eingelesen aus ", "Buchnamen_kurz eingelesen aus ",
    "Buchnamen_kurzmPkt eingelesen aus ", "Buchnamen_lang eingelesen aus ",
    "Buchnamen_gehoben eingelesen aus "};

// Der geschuetzte Block; false, wenn eine Datei fehlt oder unlesbar ist.
bool BuchnamenBlock(Zustand& z, Dialoge& d) {
  Bibeldaten& b = z.Bibel;
  size_t bisher = 0;
  for (int k = 0; k < 5; ++k) {
    const std::string pfad = PfadVerbinden(z.Bibelverzeichnis, kBuchnamenDateien[k]);
    std::vector<std::string> zeilen;
    if (!ZeilenLesen(pfad, zeilen)) return false;
    const size_t n = zeilen.size();
    if (k == 0) {
      b.AnzBuchnamen = static_cast<int32_t>(n);
    } else if (n != bisher) {
      d.Meldung(MeldungsArt::Warnung, "Buchnamen ... " + pfad + "\r Länge der Datei: " + Zahl(n) +
                                          "\r Länge bisher: " + Zahl(bisher) +
                                          "\r Die Dateien passen offenbar nicht zusammen.");
      b.BuchnamenOK = false;
      bisher = n;
      continue;
    }
    bisher = n;
    for (auto& zeile : zeilen) zeile = LeerzeichenKuerzen(zeile);
    b.Buchnamen[k] = zeilen;
    Dateibericht(z, kBuchnamenHerkunft[k] + z.Bibelverzeichnis, zeilen);
  }
  if (b.BuchnamenOK) {
    z.Ladeprotokoll.push_back("Buchnamen erfolgreich eingelesen aus " + z.Bibelverzeichnis);
  } else {
    z.Ladeprotokoll.push_back("Buchnamen eingelesen aus " + z.Bibelverzeichnis);
    z.Ladeprotokoll.push_back("Fehler: Ungleiche Dateilänge.");
  }
  return true;
}

void BuchnamenLaden(Zustand& z, Dialoge& d) {
  Bibeldaten& b = z.Bibel;
  b.BuchnamenOK = true;
  if (!BuchnamenBlock(z, d)) {
    z.Ladeprotokoll.push_back("Probleme beim Einlesen der Buchnamen aus " + z.Bibelverzeichnis);
    b.BuchnamenOK = false;
  }
  const size_t n = b.Buchnamen[0].size();
  for (const auto& liste : b.Buchnamen)
    if (liste.size() != n) return;
  for (size_t i = 0; i < n; ++i)
    z.Laufzeitinformation.push_back(b.Buchnamen[0][i] + " * " + b.Buchnamen[1][i] + " * " +
                                    b.Buchnamen[2][i] + " * " + b.Buchnamen[3][i] + " * " +
                                    b.Buchnamen[4][i]);
}

// ---- Schritt 3: Verslisten

void VerslisteZuKurz(Dialoge& d, const std::string& pfad, size_t n, size_t verse) {
  d.Meldung(MeldungsArt::Warnung, "Versliste ... " + pfad + "\r Länge der Datei: " + Zahl(n) +
                                      "\r Anzahl Bibelverse: " + Zahl(verse) +
                                      "\r Die Dateien passen offenbar nicht zusammen.");
}

// Zahlen einer Versliste; eine Zeile, die keine Zahl ist (bei Kapiteln auch eine Zahl
// ausserhalb 1..1000), bricht mit einer Protokollzeile ab. Die Versnummer von Zeile i muss
// i + 1 sein: die Bereichswahl rechnet mit ihr, eine fremde Zahl ergaebe unsinnige Bereiche.
bool ZahlenUebernehmen(Zustand& z, const std::string& pfad, const Zeilenliste& zeilen,
                       size_t anzahl, std::vector<int32_t>& ziel, int liste) {
  for (size_t i = 0; i < anzahl; ++i) {
    int wert = 0;
    bool ok = DezimalzahlLesen(zeilen[i], wert);
    if (ok && liste == ViKapitel && (wert < 1 || wert > kHoechstesKapitel)) ok = false;
    if (!ok) {
      z.Ladeprotokoll.push_back("Ungültige Zahl in Zeile " + Zahl(static_cast<int64_t>(i) + 1) +
                                " von " + pfad + ": " + std::string(zeilen[i]));
      return false;
    }
    if (liste == ViNummer && static_cast<int64_t>(wert) != static_cast<int64_t>(i) + 1) {
      z.Ladeprotokoll.push_back("Versnummer passt nicht zur Zeile " + Zahl(static_cast<int64_t>(i) + 1) +
                                " von " + pfad + ": " + std::string(zeilen[i]));
      return false;
    }
    ziel[i] = wert;
  }
  return true;
}

bool VerslistenBlock(Zustand& z, Dialoge& d, Ladeergebnis& erg, Vorleser& vorleser) {
  Bibeldaten& b = z.Bibel;
  const size_t verse = static_cast<size_t>(b.LetzterVersIndex + 1);
  struct Zahlenliste {
    int datei;
    const char* herkunft;
    int ziel;
  };
  const Zahlenliste listen[] = {
      {VlNummer, "VersListe_Nummer eingelesen aus ", ViNummer},
      {VlKapitel, "VersListe_Kapitel eingelesen aus ", ViKapitel},
      {VlVers, "VersListe_Verse eingelesen aus ", ViVers},
  };
  Zeilenliste zeilen;
  for (const Zahlenliste& l : listen) {
    const std::string& pfad = vorleser.Pfad(l.datei);
    if (!vorleser.Zeilen(l.datei, zeilen)) return false;
    if (zeilen.size() < verse) {
      VerslisteZuKurz(d, pfad, zeilen.size(), verse);
      b.VerslistenOK = false;
    } else if (!ZahlenUebernehmen(z, pfad, zeilen, verse, b.VerslisteI[l.ziel], l.ziel)) {
      return false;
    }
    Dateibericht(z, l.herkunft + z.Bibelverzeichnis, zeilen);
  }

  // Buchnamen der Verse: jede Aenderung des Namens ist ein neues Buch in den Auswahllisten.
  erg.Buecher.clear();
  {
    const std::string& pfad = vorleser.Pfad(VlBuch);
    if (!vorleser.Zeilen(VlBuch, zeilen)) return false;
    const bool zuKurz = zeilen.size() < verse;
    if (zuKurz) {
      VerslisteZuKurz(d, pfad, zeilen.size(), verse);
      b.VerslistenOK = false;
    } else {
      z.Laufzeitinformation.push_back("Es beginnt die Zuordnung der Buchnamen");
    }
    auto& buch = b.VerslisteS[VsBuch];
    std::string vorName;
    std::string lang;
    size_t ersterVers = 0;  // erster Vers mit diesem Namen; die folgenden teilen seinen Text
    // Eine zu kurze Datei endet als Fehlschlag an ihrer ersten fehlenden Zeile.
    const size_t ende = std::min(verse, zeilen.size());
    for (size_t i = 0; i < ende; ++i) {
      const std::string_view name = LeerzeichenKuerzenSicht(zeilen[i]);
      if (i > 0 && name == vorName) {
        buch.SetzenWie(i, ersterVers);
        continue;
      }
      const BuchnamenFormen f = BuchnamenVarianten(b, name);
      std::string zeile = f.Gefunden ? "iO " : "niO ";
      zeile += name;
      for (const auto& form : f.Form) zeile += "*" + form;
      z.Laufzeitinformation.push_back(std::move(zeile));
      lang = f.Lang();
      erg.Buecher.push_back(lang);
      vorName = name;
      buch.Setzen(i, lang);
      ersterVers = i;
    }
    if (zuKurz) return false;
    Dateibericht(z, "VersListe_Buch eingelesen aus " + z.Bibelverzeichnis, zeilen);
  }

  {
    Vorleser::Datei& vl = vorleser.Gelesen(VlVersText);
    const std::string& pfad = vl.Pfad;
    if (!vl.Ergebnis) return false;
    zeilen = std::move(vl.Zeilen);
    // Bericht vorab, weil die Zeilen gleich in die Versliste wandern.
    const std::string rand[] = {Zeile(zeilen, 0), LetzteZeile(zeilen)};
    const size_t laenge = zeilen.size();
    if (zeilen.size() < verse) {
      VerslisteZuKurz(d, pfad, zeilen.size(), verse);
      b.VerslistenOK = false;
    } else {
      auto& text = b.VerslisteS[VsText];
      auto& woerter = b.VerslisteI[ViWoerter];
      auto& treffer = b.VerslisteI[ViTreffer];
      for (size_t i = 0; i < verse; ++i) {
        woerter[i] = vl.Woerter[i];
        treffer[i] = 0;
      }
      zeilen.resize(verse);
      text = std::move(zeilen);
    }
    z.Ladeprotokoll.push_back("VersListe_Text eingelesen aus " + z.Bibelverzeichnis);
    z.Ladeprotokoll.push_back("Dateilänge " + Zahl(static_cast<int64_t>(laenge)));
    z.Ladeprotokoll.push_back("Erste Zeile: " + rand[0]);
    z.Ladeprotokoll.push_back("Letzte Zeile: " + rand[1]);
  }

  z.Ladeprotokoll.push_back(b.VerslistenOK ? "Verslisten erfolgreich eingelesen aus " + z.Bibelverzeichnis
                                           : "Probleme beim Einlesen der Verslisten aus " + z.Bibelverzeichnis);
  return true;
}

void VerslistenLaden(Zustand& z, Dialoge& d, Ladeergebnis& erg, Vorleser& vorleser) {
  Bibeldaten& b = z.Bibel;
  const size_t verse = static_cast<size_t>(b.LetzterVersIndex + 1);
  for (auto& l : b.VerslisteI) l.assign(verse, 0);
  for (auto& l : b.VerslisteS) {
    l.clear();
    l.resize(verse);
  }
  b.VerslistenOK = true;
  if (!VerslistenBlock(z, d, erg, vorleser)) {
    z.Ladeprotokoll.push_back("Probleme beim Einlesen der Verslisten aus " + z.Bibelverzeichnis);
    b.VerslistenOK = false;
  }
}

// ---- Schritte 4 und 5: Wortlisten

bool WortlisteLaden(Zustand& z, Vorleser& vorleser, int datei, const std::string& erfolg,
                    const std::string& problem, std::vector<std::string>& liste, int32_t& anzahl) {
  liste.clear();
  const std::string& pfad = vorleser.Pfad(datei);
  Zeilenliste zeilen;
  if (!vorleser.Zeilen(datei, zeilen)) {
    z.Ladeprotokoll.push_back(problem + pfad);
    return false;
  }
  auto& log = z.Ladeprotokoll;
  log.push_back(erfolg + pfad);
  log.push_back("Dateilänge " + Zahl(static_cast<int64_t>(zeilen.size())));
  log.push_back("Informationszeile: " + Zeile(zeilen, 0));
  log.push_back("Erste Zeile: " + Zeile(zeilen, 1));
  log.push_back("Letzte Zeile: " + LetzteZeile(zeilen));
  // Ohne die Informationszeile.
  if (!zeilen.empty()) liste.assign(zeilen.begin() + 1, zeilen.end());
  anzahl = static_cast<int32_t>(liste.size());
  return true;
}

// ---- Schritt 7: Text mit Adressen

struct AdressDatei {
  const char* teil;  // fuer die Protokolltexte
  Zeilenliste Bibeldaten::*ziel;
};

// In der Reihenfolge ab VlZeileVon.
constexpr AdressDatei kAdressDateien[] = {
    {"ZeileVon", &Bibeldaten::AdrZeileVon},  {"ZeileBis", &Bibeldaten::AdrZeileBis},
    {"- Buch -", &Bibeldaten::AdrBuch},      {"- Kapitel -", &Bibeldaten::AdrKapitel},
    {"- Vers -", &Bibeldaten::AdrVers},      {"- Text -", &Bibeldaten::AdrText},
};

void TextMitAdressenLaden(Zustand& z, Vorleser& vorleser) {
  Bibeldaten& b = z.Bibel;
  b.TextMitAdressenOK = true;
  size_t bezug = 0;
  for (int i = 0; i < 6; ++i) {
    const AdressDatei& a = kAdressDateien[i];
    auto& liste = b.*a.ziel;
    const std::string& pfad = vorleser.Pfad(VlZeileVon + i);
    if (!vorleser.Zeilen(VlZeileVon + i, liste)) {
      z.Ladeprotokoll.push_back(std::string("Probleme beim Einlesen des Textes mit Adressen ") + a.teil +
                                " aus " + pfad);
      b.TextMitAdressenOK = false;
      continue;
    }
    Dateibericht(z, std::string("Text mit Adressen ") + a.teil + " erfolgreich eingelesen aus " + pfad,
                 liste);
    // ZeileVon ist Bezug fuer ZeileBis, Buch fuer Kapitel, Vers und Text.
    if (i == 0 || i == 2)
      bezug = liste.size();
    else if (liste.size() != bezug)
      b.TextMitAdressenOK = false;
  }
  if (!b.TextMitAdressenOK) return;

  // Die Zeilennummern kommen aus Dateien: jeder Vers braucht gueltige erste und letzte Zeilen.
  const int32_t verse = b.LetzterVersIndex + 1;
  if (static_cast<int64_t>(b.AdrZeileVon.size()) < verse) {
    z.Ladeprotokoll.push_back("Text mit Adressen: ZeileVon hat " + Zahl(static_cast<int64_t>(b.AdrZeileVon.size())) +
                              " Zeilen für " + Zahl(verse) + " Verse.");
    b.TextMitAdressenOK = false;
    return;
  }
  int32_t falsch = 0, erster = -1;
  for (int32_t v = 0; v < verse; ++v) {
    int32_t von = 0, bis = 0;
    if (Anzeigezeilen(b, v, von, bis)) continue;
    if (falsch++ == 0) erster = v;
  }
  if (falsch > 0) {
    z.Ladeprotokoll.push_back("Text mit Adressen: " + Zahl(falsch) +
                              " Verse ohne gültige Anzeigezeilen, zuerst Versindex " + Zahl(erster) + ".");
    b.TextMitAdressenOK = false;
  }
}

}  // namespace

Ladeergebnis BibelLaden(Zustand& z, Dialoge& d, Bereichsauswahl* bereich, bool rechtetext, Ladeumfang umfang) {
  const bool alles = umfang == Ladeumfang::Alles;
  Ladeergebnis erg;
  Bibeldaten& b = z.Bibel;
  auto& log = z.Ladeprotokoll;

  // 1. Originaltext
  b.Originaltextdatei = PfadVerbinden(z.Bibelverzeichnis, "Originaltext.txt");
  log.push_back("INI-Datei " + z.Einstellungsdatei.Dateiname());
  log.push_back("Bibeltext aus " + b.Originaltextdatei);
  log.push_back("Projektverzeichnis " + z.Projektverzeichnis);
  log.push_back("Projekt " + z.Projektname);
  const std::unique_ptr<Vorleser> vorleserZeiger = VorleserFuer(z.Bibelverzeichnis, umfang);
  Vorleser& vorleser = *vorleserZeiger;
  DateiErgebnis gelesen = vorleser.Zeilen(VlOriginaltext, b.Originaltext);
  if (!gelesen) {
    // Ohne Bibeltext gibt es nichts zu laden; das Programm laeuft mit leerem Korpus weiter.
    b.LetzterVersIndex = -1;
    log.push_back("Probleme beim Einlesen des Bibeltextes aus " + b.Originaltextdatei);
    d.Fehlerbericht(gelesen.Fehler);
    erg.SpeicherFehlte = vorleser.SpeicherFehlte();
    return erg;
  }
  erg.OriginaltextGelesen = true;
  if (rechtetext) RechtetextZeigen(z, d);
  log.push_back("Bibeltext eingelesen aus " + z.Bibelverzeichnis);
  log.push_back("Erste Zeile: " + Zeile(b.Originaltext, 0));
  b.LetzterVersIndex = static_cast<int32_t>(b.Originaltext.size()) - 1;
  log.push_back("Letzte Zeile: " + LetzteZeile(b.Originaltext));

  // 2. und 3.
  BuchnamenLaden(z, d);
  VerslistenLaden(z, d, erg, vorleser);
  if (bereich) bereich->BuecherSetzen(erg.Buecher);

  // 4. und 5.
  b.Wortlistendatei = PfadVerbinden(z.Bibelverzeichnis, "Wortliste.txt");
  erg.WortlisteGelesen =
      alles && WortlisteLaden(z, vorleser, VlWortliste, "Wortliste erfolgreich eingelesen aus ",
                              "Probleme beim Einlesen der Wortliste aus ", b.Wortliste, b.AnzWoerter);
  if (bereich && erg.WortlisteGelesen) {
    std::optional<std::vector<std::string>> w = vorleser.Woerterbuch();
    if (!w) {
      w = b.Wortliste;
      Woerterbuchordnung(*w);
    }
    erg.WortlisteSortiert = std::move(*w);
  }
  b.GrWortlistendatei = PfadVerbinden(z.Bibelverzeichnis, "GrWortliste.txt");
  if (alles)
    WortlisteLaden(z, vorleser, VlGrWortliste, "Wortliste der Hauptwörter erfolgreich eingelesen aus ",
                   "Probleme beim Einlesen der Wortliste der Hauptwörter aus ", b.GrWortliste,
                   b.AnzGrWoerter);

  // 6. Struktur; der Bereich wird die ganze Bibel.
  erg.Diagnose = AnzKapVerserz(z, d);
  if (bereich) {
    bereich->BuchVonWaehlen(0);
    bereich->BuchBisWaehlen(static_cast<int>(bereich->BuchBis.Items.size()) - 1);
  }

  // 7. bis 9.
  if (alles) TextMitAdressenLaden(z, vorleser);
  z.Fundliste.clear();
  z.ErgebnisVon = 0;
  z.ErgebnisBis = -1;
  AnalyseAuftreten(z);
  if (alles && !b.TextMitAdressenOK) d.Zeige("Text mit Adressen wurde nicht korrekt eingelesen.");

  // 10. Direkteinstieg
  if (bereich) {
    bereich->BuchDE.Items = bereich->BuchVon.Items;
    bereich->BuchDEWaehlen(0);
  }
  erg.SpeicherFehlte = vorleser.SpeicherFehlte();
  return erg;
}

void BibelVorlesen(const std::string& programmverzeichnis) {
  Zustand z;
  z.Programmverzeichnis = programmverzeichnis;
  z.Einstellungsdatei.Oeffnen(PfadVerbinden(programmverzeichnis, "Tessaril.ini"));
  VerzeichnisseLesen(z);
  try {
    Vorab() = std::make_unique<Vorleser>(z.Bibelverzeichnis, kAlle, true);
  } catch (const std::exception&) {
    Vorab().reset();  // dann liest das Laden selbst
  }
}

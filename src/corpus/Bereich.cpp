#include "corpus/Bereich.h"

#include "app/Einstellungen.h"
#include "app/Zustand.h"

#include <algorithm>
#include <cstdint>
#include <optional>

const std::array<Schnellwahleintrag, 13> kSchnellwahl = {{
    {"Gesamte Bibel", 0, 65},
    {"Altes Testament", 0, 38},
    {"Neues Testament", 39, 65},
    {"AT Geschichtsbücher", 0, 16},
    {"AT Lehrbücher", 17, 21},
    {"AT prophetische Bücher", 22, 38},
    {"NT Geschichtsbücher", 39, 43},
    {"NT Lehrbücher", 44, 64},
    {"NT prophetisches Buch", 65, 65},
    {"Bücher Mose", 0, 4},
    {"Psalmen", 18, 18},
    {"Evangelien", 39, 42},
    {"Paulinische Briefe", 44, 56},
}};

namespace {

std::optional<int32_t> Zahlwert(const std::string& text) {
  int n = 0;
  if (!DezimalzahlLesen(text, n)) return std::nullopt;
  return n;
}

// Versnummern kommen aus Dateien; Summen rechnen breit und bleiben im Wertebereich.
int32_t Begrenzt(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

}  // namespace

void Auswahlliste::Zahlen(int32_t n) {
  Items.clear();
  Items.reserve(static_cast<size_t>(std::max<int32_t>(n, 0)));
  for (int32_t i = 1; i <= n; ++i) Items.push_back(std::to_string(i));
  ItemIndex = -1;
}

void Bereichsauswahl::BuecherSetzen(const std::vector<std::string>& buecher) {
  BuchVon.Items = buecher;
  BuchVon.ItemIndex = -1;
  BuchBis.Items = buecher;
  BuchBis.ItemIndex = -1;
  // Ein neuer Bibeltext beginnt mit der ganzen Bibel; die Schnellwahl sagt es auch.
  Schnellwahl = 0;
}

int32_t Bereichsauswahl::Von() const { return Zahlwert(VersNummer).value_or(0); }
int32_t Bereichsauswahl::Bis() const { return Zahlwert(VersNummerbis).value_or(0); }

int32_t Bereichsauswahl::Buch(const Auswahlliste& l) const {
  const Bibeldaten& b = z_.Bibel;
  const int32_t i = l.ItemIndex < 0 ? 0 : l.ItemIndex;
  // Die Auswahllisten kommen aus der Namenszuordnung, die Buecher aus dem Gang ueber die
  // Verse; bei fehlerhaften Daten koennen es mehr Eintraege als Buecher sein.
  if (i >= static_cast<int32_t>(l.Items.size()) || i >= b.AnzBuecher ||
      i >= static_cast<int32_t>(b.AnzVerse.size()) || i >= static_cast<int32_t>(b.KapAnfang.size()))
    return -1;
  return i;
}

// Die Kapitellisten reichen bis zur hoechsten Kapitelnummer des Buches, damit Eintrag k immer
// Kapitel k + 1 ist, auch wenn ein Kapitel fehlt.
int32_t Bereichsauswahl::Kapitelzahl(int32_t b) const {
  return static_cast<int32_t>(z_.Bibel.AnzVerse[b].size());
}

int32_t Bereichsauswahl::Verse(int32_t b, int32_t k) const {
  const auto& av = z_.Bibel.AnzVerse[b];
  return k >= 0 && k < static_cast<int32_t>(av.size()) ? av[k] : 0;
}

// Erster Vers ab Kapitel k; ein fehlendes Kapitel beginnt mit dem naechsten vorhandenen.
int32_t Bereichsauswahl::ErsterVers(int32_t b, int32_t k) const {
  const auto& av = z_.Bibel.AnzVerse[b];
  const auto& ka = z_.Bibel.KapAnfang[b];
  for (int32_t j = std::max(k, 0); j < static_cast<int32_t>(av.size()); ++j)
    if (av[j] > 0) return ka[j];
  return k >= 0 && k < static_cast<int32_t>(ka.size()) ? ka[k] : 0;
}

// Letzter Vers bis Kapitel k; ein fehlendes Kapitel endet mit dem vorigen vorhandenen.
int32_t Bereichsauswahl::LetzterVers(int32_t b, int32_t k) const {
  const auto& av = z_.Bibel.AnzVerse[b];
  const auto& ka = z_.Bibel.KapAnfang[b];
  for (int32_t j = std::min<int32_t>(k, static_cast<int32_t>(av.size()) - 1); j >= 0; --j)
    if (av[j] > 0) return Begrenzt(int64_t{ka[j]} + av[j] - 1);
  return Begrenzt(int64_t{ErsterVers(b, k)} - 1);
}

void Bereichsauswahl::BuchProtokoll(const char* name, int32_t b, const Auswahlliste& l) {
  auto& lauf = z_.Laufzeitinformation;
  lauf.push_back(std::string(" ") + name + " ItemIndex=" + std::to_string(b) + " " + l.Items[b]);
  lauf.push_back(" Anz Kapitel in Buch=" + std::to_string(z_.Bibel.AnzBuchKapitel[b]));
}

// Drei Zeilen des Originaltextes um die Versnummer, fuer das Laufzeitprotokoll.
void Bereichsauswahl::Umgebung(const std::string& nummer) {
  const auto wert = Zahlwert(nummer);
  if (!wert) return;
  const Bibeldaten& b = z_.Bibel;
  int64_t n = std::min<int64_t>(b.LetzterVersIndex, *wert);
  if (n - 2 < 0) n = 2;
  for (int64_t i = n - 2; i <= n; ++i)
    if (i >= 0 && i < static_cast<int64_t>(b.Originaltext.size()))
      z_.Laufzeitinformation.emplace_back(b.Originaltext[static_cast<size_t>(i)]);
}

void Bereichsauswahl::VersNummerSetzen(int32_t n) {
  VersNummer = std::to_string(n);
  VersNummerChange();
}

void Bereichsauswahl::VersNummerbisSetzen(int32_t n) {
  VersNummerbis = std::to_string(n);
  VersNummerbisChange();
}

void Bereichsauswahl::BuchVonSelect() {
  const int32_t b = Buch(BuchVon);
  if (b < 0) return;
  BuchProtokoll("BuchVon", b, BuchVon);
  KapVon.Zahlen(Kapitelzahl(b));
  KapVon.ItemIndex = 0;
  VersVon.Zahlen(Verse(b, 0));
  VersVon.ItemIndex = VersVon.Items.empty() ? -1 : 0;
  VersNummerSetzen(ErsterVers(b, 0));
  Umgebung(VersNummer);
}

void Bereichsauswahl::BuchBisSelect() {
  const int32_t b = Buch(BuchBis);
  if (b < 0) return;
  BuchProtokoll("BuchBis", b, BuchBis);
  const int32_t n = Kapitelzahl(b);
  KapBis.Zahlen(n);
  KapBis.ItemIndex = n - 1;
  const int32_t m = Verse(b, n - 1);
  VersBis.Zahlen(m);
  VersBis.ItemIndex = m - 1;
  VersNummerbisSetzen(LetzterVers(b, n - 1));
  Umgebung(VersNummerbis);
}

void Bereichsauswahl::KapVonSelect() {
  const int32_t b = Buch(BuchVon);
  const int32_t k = KapVon.ItemIndex;
  if (b < 0 || k < 0 || k >= Kapitelzahl(b)) return;
  VersVon.Zahlen(Verse(b, k));
  VersVon.ItemIndex = VersVon.Items.empty() ? -1 : 0;
  VersNummerSetzen(ErsterVers(b, k));
  Umgebung(VersNummer);
}

void Bereichsauswahl::KapBisSelect() {
  const int32_t b = Buch(BuchBis);
  const int32_t k = KapBis.ItemIndex;
  if (b < 0 || k < 0 || k >= Kapitelzahl(b)) return;
  const int32_t m = Verse(b, k);
  VersBis.Zahlen(m);
  VersBis.ItemIndex = m - 1;
  VersNummerbisSetzen(LetzterVers(b, k));
  Umgebung(VersNummerbis);
}

void Bereichsauswahl::VersVonSelect() {
  const int32_t b = Buch(BuchVon);
  const int32_t k = KapVon.ItemIndex;
  const int32_t j = VersVon.ItemIndex;
  if (b < 0 || j < 0 || j >= Verse(b, k)) return;
  VersNummerSetzen(Begrenzt(int64_t{z_.Bibel.KapAnfang[b][k]} + j));
  Umgebung(VersNummerbis);
}

void Bereichsauswahl::VersBisSelect() {
  const int32_t b = Buch(BuchBis);
  const int32_t k = KapBis.ItemIndex;
  const int32_t j = VersBis.ItemIndex;
  if (b < 0 || j < 0 || j >= Verse(b, k)) return;
  VersNummerbisSetzen(Begrenzt(int64_t{z_.Bibel.KapAnfang[b][k]} + j));
  Umgebung(VersNummerbis);
}

// Beide Regeln greifen nicht ineinander: eine Korrektur loest keine zweite aus. Bei gueltigen
// Daten aendert das nichts (die zweite Regel faende nichts zu tun), bei widerspruechlichen
// Versnummern verhindert es ein endloses Hin und Her.
void Bereichsauswahl::VersNummerChange() {
  if (!OrdnungHalten || inOrdnung_) return;
  const auto von = Zahlwert(VersNummer), bis = Zahlwert(VersNummerbis);
  if (!von || !bis || *bis >= *von) return;
  inOrdnung_ = true;
  BuchBis.ItemIndex = BuchVon.ItemIndex < 0 ? 0 : BuchVon.ItemIndex;
  BuchBisSelect();
  inOrdnung_ = false;
}

void Bereichsauswahl::VersNummerbisChange() {
  if (!OrdnungHalten || inOrdnung_) return;
  const auto von = Zahlwert(VersNummer), bis = Zahlwert(VersNummerbis);
  if (!von || !bis || *bis >= *von) return;
  inOrdnung_ = true;
  BuchVon.ItemIndex = BuchBis.ItemIndex < 0 ? 0 : BuchBis.ItemIndex;
  BuchVonSelect();
  inOrdnung_ = false;
}

bool Bereichsauswahl::SchnellwahlSelect() {
  if (Schnellwahl < 0 || Schnellwahl >= static_cast<int>(kSchnellwahl.size())) return false;
  const Schnellwahleintrag& e = kSchnellwahl[Schnellwahl];
  // Die Tabelle setzt 66 Buecher voraus; bei weniger endet ein Eintrag beim letzten Buch.
  const int32_t letztes =
      std::min<int32_t>(static_cast<int32_t>(BuchVon.Items.size()), z_.Bibel.AnzBuecher) - 1;
  if (e.ErstesBuch > letztes) return false;
  BuchVonWaehlen(e.ErstesBuch);
  BuchBisWaehlen(std::min(e.LetztesBuch, letztes));
  return true;
}

void Bereichsauswahl::BuchDESelect() {
  const int32_t b = Buch(BuchDE);
  if (b < 0) return;
  BuchProtokoll("BuchDE", b, BuchDE);
  KapDE.Zahlen(Kapitelzahl(b));
  KapDE.ItemIndex = 0;
}

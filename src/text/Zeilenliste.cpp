/*
 * Keeps lines as offsets into one byte buffer; new text goes to its end, and replaced text stays
 * where it is. Reads go through basis_, which points to daten_ or to a file mapping. File content
 * comes in through Rohpuffer and then RohpufferTeilen, which fills the compact table enden_ as
 * long as the line ends are uniform. The editing methods call Ausbreiten first and work on the
 * spans in zeilen_.
 */
#include "text/Zeilenliste.h"

#include "text/Zeilengrenzen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>

Zeilenliste::Zeilenliste(std::initializer_list<std::string_view> zeilen) {
  zeilen_.reserve(zeilen.size());
  for (std::string_view z : zeilen) push_back(z);
}

Zeilenliste::Zeilenliste(const std::vector<std::string>& zeilen) {
  size_t summe = 0;
  for (const auto& z : zeilen) summe += z.size();
  if (summe > kGroessterPuffer) throw std::length_error("Zeilenliste");
  // Sized for the sum of all lines, so the push_back calls below never have to grow the buffer.
  daten_.reset(new char[summe ? summe : 1]);
  basis_ = daten_.get();
  kapazitaet_ = summe;
  zeilen_.reserve(zeilen.size());
  for (const auto& z : zeilen) push_back(z);
}

Zeilenliste::Zeilenliste(const Zeilenliste& andere)
    : zeilen_(andere.zeilen_), kompakt_(andere.kompakt_), trenner_(andere.trenner_), enden_(andere.enden_) {
  if (andere.groesse_ > 0) {
    daten_.reset(new char[andere.groesse_]);
    std::memcpy(daten_.get(), andere.basis_, andere.groesse_);
    basis_ = daten_.get();
  }
  groesse_ = kapazitaet_ = andere.groesse_;
}

Zeilenliste& Zeilenliste::operator=(const Zeilenliste& andere) {
  // Copies first and moves afterwards, so a failed allocation leaves this list unchanged.
  if (this != &andere) *this = Zeilenliste(andere);
  return *this;
}

Zeilenliste::Zeilenliste(Zeilenliste&& andere) noexcept { *this = std::move(andere); }

Zeilenliste& Zeilenliste::operator=(Zeilenliste&& andere) noexcept {
  if (this == &andere) return *this;
  AbbildungFreigeben();
  basis_ = andere.basis_;
  daten_ = std::move(andere.daten_);
  abbildung_ = andere.abbildung_;
  abbildungLaenge_ = andere.abbildungLaenge_;
  groesse_ = andere.groesse_;
  kapazitaet_ = andere.kapazitaet_;
  zeilen_ = std::move(andere.zeilen_);
  kompakt_ = andere.kompakt_;
  trenner_ = andere.trenner_;
  enden_ = std::move(andere.enden_);
  // Die verlassene Liste ist leer und wieder verwendbar.
  andere.basis_ = nullptr;
  // The mapping has changed owner; otherwise the destructor of andere would unmap the same range
  // again.
  andere.abbildung_ = nullptr;
  andere.abbildungLaenge_ = andere.groesse_ = andere.kapazitaet_ = 0;
  andere.zeilen_.clear();
  andere.kompakt_ = false;
  andere.enden_.clear();
  return *this;
}

Zeilenliste::~Zeilenliste() { AbbildungFreigeben(); }

void Zeilenliste::AbbildungFreigeben() {
  if (abbildung_) ::munmap(abbildung_, abbildungLaenge_);
  abbildung_ = nullptr;
  abbildungLaenge_ = 0;
}

void Zeilenliste::clear() {
  AbbildungFreigeben();
  basis_ = nullptr;
  daten_.reset();
  groesse_ = kapazitaet_ = 0;
  zeilen_.clear();
  kompakt_ = false;
  enden_.clear();
}

void Zeilenliste::KompaktBeginnen() {
  zeilen_.clear();
  // Die Enden muessen samt Trenner in 32 Bit passen.
  kompakt_ = std::max(groesse_, kapazitaet_) + 2 < kGroessterPuffer;
  trenner_ = 1;
  enden_.clear();
  if (kompakt_) enden_.push_back(0u - trenner_);
}

void Zeilenliste::TrennerBestimmen(size_t zweiterAnfang) {
  const size_t luecke = zweiterAnfang - enden_[1];
  if (luecke != 1 && luecke != 2) return;  // dann breitet Eintragen aus
  trenner_ = static_cast<uint32_t>(luecke);
  enden_[0] = 0u - trenner_;
}

void Zeilenliste::Ausbreiten() {
  if (!kompakt_) return;
  std::vector<Spanne> spannen;
  // reserve asked for one end more than there are lines. Taking that capacity over spares
  // reallocations while the remaining lines are still coming in.
  spannen.reserve(std::max(enden_.capacity(), enden_.size()) - 1);
  for (size_t i = 0; i + 1 < enden_.size(); ++i) {
    const uint32_t anfang = enden_[i] + trenner_;
    spannen.push_back({anfang, enden_[i + 1] - anfang});
  }
  zeilen_ = std::move(spannen);
  std::vector<uint32_t>().swap(enden_);
  kompakt_ = false;
}

void Zeilenliste::reserve(size_t zeilen) {
  if (kompakt_)
    enden_.reserve(zeilen + 1);
  else
    zeilen_.reserve(zeilen);
}

uint32_t Zeilenliste::Anhaengen(std::string_view text) {
  if (text.size() > kGroessterPuffer - groesse_) throw std::length_error("Zeilenliste");
  if (groesse_ + text.size() > kapazitaet_) {
    // Doubles or takes the exact need if that is more, up to the limit: with capacity 100, 90
    // bytes used and 200 new ones the buffer gets 290.
    const size_t neu = std::min<size_t>(kGroessterPuffer, std::max<size_t>({64, kapazitaet_ * 2, groesse_ + text.size()}));
    std::unique_ptr<char[]> d(new char[neu]);
    // Has to happen before daten_ is replaced and the mapping released, since basis_ points into
    // one of them.
    if (groesse_ > 0) std::memcpy(d.get(), basis_, groesse_);
    daten_ = std::move(d);
    basis_ = daten_.get();
    AbbildungFreigeben();
    kapazitaet_ = neu;
  }
  const auto anfang = static_cast<uint32_t>(groesse_);
  if (!text.empty()) std::memcpy(daten_.get() + groesse_, text.data(), text.size());
  groesse_ += text.size();
  return anfang;
}

Zeilenliste::Spanne Zeilenliste::Ablegen(std::string_view zeile) {
  const auto laenge = static_cast<uint32_t>(zeile.size());
  // Ein Text aus dem eigenen Puffer wuerde beim Wachsen ungueltig: erst kopieren.
  if (!zeile.empty() && basis_ && zeile.data() >= basis_ && zeile.data() < basis_ + groesse_) {
    const std::string kopie(zeile);
    return {Anhaengen(kopie), laenge};
  }
  return {Anhaengen(zeile), laenge};
}

void Zeilenliste::push_back(std::string_view zeile) {
  // Rebuilds only the line table and moves no text, so a zeile that is a view into this list is
  // still valid afterwards.
  Ausbreiten();
  zeilen_.push_back(Ablegen(zeile));
}

void Zeilenliste::Setzen(size_t i, std::string_view zeile) {
  if (i >= size()) throw std::out_of_range("Zeilenliste");
  Ausbreiten();
  zeilen_[i] = Ablegen(zeile);
}

void Zeilenliste::SetzenWie(size_t i, size_t quelle) {
  Ausbreiten();
  // Both lines now share the same bytes. A later Setzen on one leaves the other intact, because it
  // appends its text instead of overwriting.
  zeilen_.at(i) = zeilen_.at(quelle);
}

void Zeilenliste::resize(size_t n) {
  Ausbreiten();
  zeilen_.resize(n, Spanne{0, 0});
}

std::vector<std::string> Zeilenliste::Kopie() const {
  std::vector<std::string> v;
  v.reserve(size());
  for (std::string_view z : *this) v.emplace_back(z);
  return v;
}

char* Zeilenliste::Rohpuffer(size_t n) {
  // Comes before the size check, so the list is empty even if that throws.
  clear();
  if (n > kGroessterPuffer) throw std::length_error("Zeilenliste");
  daten_.reset(new char[n ? n : 1]);
  basis_ = daten_.get();
  kapazitaet_ = n;
  return daten_.get();
}

void Zeilenliste::RohpufferTeilen(size_t n) {
  // n may be smaller than the buffer, as after a short read; a larger n is cut to what Rohpuffer
  // provided.
  groesse_ = std::min(n, kapazitaet_);
  KompaktBeginnen();
  ZeilenGrenzen(
      std::string_view(basis_, groesse_), [&](size_t anzahl) { reserve(anzahl); },
      [&](size_t anfang, size_t laenge) { Eintragen(anfang, laenge); });
}

bool operator==(const Zeilenliste& a, const Zeilenliste& b) {
  // Compares the texts, so a compact list can equal one that holds spans.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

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
  daten_.reset(new char[summe ? summe : 1]);
  basis_ = daten_.get();
  kapazitaet_ = summe;
  zeilen_.reserve(zeilen.size());
  for (const auto& z : zeilen) push_back(z);
}

Zeilenliste::Zeilenliste(const Zeilenliste& andere) : zeilen_(andere.zeilen_) {
  if (andere.groesse_ > 0) {
    daten_.reset(new char[andere.groesse_]);
    std::memcpy(daten_.get(), andere.basis_, andere.groesse_);
    basis_ = daten_.get();
  }
  groesse_ = kapazitaet_ = andere.groesse_;
}

Zeilenliste& Zeilenliste::operator=(const Zeilenliste& andere) {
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
  // Die verlassene Liste ist leer und wieder verwendbar.
  andere.basis_ = nullptr;
  andere.abbildung_ = nullptr;
  andere.abbildungLaenge_ = andere.groesse_ = andere.kapazitaet_ = 0;
  andere.zeilen_.clear();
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
}

uint32_t Zeilenliste::Anhaengen(std::string_view text) {
  if (text.size() > kGroessterPuffer - groesse_) throw std::length_error("Zeilenliste");
  if (groesse_ + text.size() > kapazitaet_) {
    const size_t neu = std::min<size_t>(kGroessterPuffer, std::max<size_t>({64, kapazitaet_ * 2, groesse_ + text.size()}));
    std::unique_ptr<char[]> d(new char[neu]);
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

void Zeilenliste::push_back(std::string_view zeile) { zeilen_.push_back(Ablegen(zeile)); }

void Zeilenliste::Setzen(size_t i, std::string_view zeile) {
  if (i >= zeilen_.size()) throw std::out_of_range("Zeilenliste");
  zeilen_[i] = Ablegen(zeile);
}

void Zeilenliste::resize(size_t n) { zeilen_.resize(n, Spanne{0, 0}); }

std::vector<std::string> Zeilenliste::Kopie() const {
  std::vector<std::string> v;
  v.reserve(size());
  for (std::string_view z : *this) v.emplace_back(z);
  return v;
}

char* Zeilenliste::Rohpuffer(size_t n) {
  clear();
  if (n > kGroessterPuffer) throw std::length_error("Zeilenliste");
  daten_.reset(new char[n ? n : 1]);
  basis_ = daten_.get();
  kapazitaet_ = n;
  return daten_.get();
}

void Zeilenliste::RohpufferTeilen(size_t n) {
  groesse_ = std::min(n, kapazitaet_);
  zeilen_.clear();
  ZeilenGrenzen(
      std::string_view(basis_, groesse_), [&](size_t anzahl) { zeilen_.reserve(anzahl); },
      [&](size_t anfang, size_t laenge) {
        zeilen_.push_back({static_cast<uint32_t>(anfang), static_cast<uint32_t>(laenge)});
      });
}

bool operator==(const Zeilenliste& a, const Zeilenliste& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

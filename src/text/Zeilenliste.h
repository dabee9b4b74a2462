// Zeilen in einem einzigen Puffer: eine eingelesene Datei wird nicht in hunderttausend einzelne
// Strings kopiert, sondern nur an ihren Zeilenenden vermessen. Zugriff als string_view; die
// Sichten gelten bis zur naechsten Aenderung der Liste (wie Iteratoren eines Vektors).
// Der Puffer ist eigener Speicher oder eine nur lesbare Abbildung der Datei; die erste Aenderung
// kopiert eine Abbildung in eigenen Speicher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DateiErgebnis;

class Zeilenliste {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const Zeilenliste* l, size_t i) : l_(l), i_(i) {}
    const std::string_view operator*() const { return (*l_)[i_]; }
    const std::string_view operator[](difference_type n) const { return (*l_)[i_ + static_cast<size_t>(n)]; }
    const_iterator& operator++() { ++i_; return *this; }
    const_iterator operator++(int) { auto a = *this; ++i_; return a; }
    const_iterator& operator--() { --i_; return *this; }
    const_iterator operator--(int) { auto a = *this; --i_; return a; }
    const_iterator& operator+=(difference_type n) { i_ += static_cast<size_t>(n); return *this; }
    const_iterator& operator-=(difference_type n) { i_ -= static_cast<size_t>(n); return *this; }
    friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
    friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
    friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

   private:
    const Zeilenliste* l_ = nullptr;
    size_t i_ = 0;
  };
  using value_type = std::string_view;
  using iterator = const_iterator;

  Zeilenliste() = default;
  Zeilenliste(std::initializer_list<std::string_view> zeilen);
  explicit Zeilenliste(const std::vector<std::string>& zeilen);
  Zeilenliste(const Zeilenliste& andere);
  Zeilenliste& operator=(const Zeilenliste& andere);
  Zeilenliste(Zeilenliste&& andere) noexcept;
  Zeilenliste& operator=(Zeilenliste&& andere) noexcept;
  ~Zeilenliste();

  size_t size() const { return kompakt_ ? enden_.size() - 1 : zeilen_.size(); }
  bool empty() const { return size() == 0; }
  // Als const zurueckgegeben, damit "liste[i] = text" nicht uebersetzt (das waere still wirkungslos).
  const std::string_view operator[](size_t i) const {
    if (kompakt_) {
      const uint32_t anfang = enden_[i] + trenner_;
      return std::string_view(basis_ + anfang, enden_[i + 1] - anfang);
    }
    return std::string_view(basis_ + zeilen_[i].Anfang, zeilen_[i].Laenge);
  }
  const std::string_view front() const { return (*this)[0]; }
  const std::string_view back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  void clear();
  void reserve(size_t zeilen);
  void push_back(std::string_view zeile);
  // Ersetzt Zeile i; der alte Text bleibt bis zum naechsten Neuaufbau ungenutzt im Puffer.
  void Setzen(size_t i, std::string_view zeile);
  // Zeile i bekommt denselben Text wie Zeile quelle, ohne ihn noch einmal abzulegen.
  void SetzenWie(size_t i, size_t quelle);
  // Kuerzt auf n Zeilen oder fuellt mit leeren Zeilen auf.
  void resize(size_t n);
  std::vector<std::string> Kopie() const;

  // Fuer das Einlesen: ein Puffer fuer n Bytes (der alte Inhalt ist verloren) ...
  char* Rohpuffer(size_t n);
  // ... und seine ersten n Bytes als Dateiinhalt, an CR LF, LF und CR in Zeilen geteilt.
  void RohpufferTeilen(size_t n);

  // Groesster Puffer: Anfang und Laenge einer Zeile sind 32 Bit breit.
  static constexpr size_t kGroessterPuffer = UINT32_MAX;

 private:
  friend DateiErgebnis ZeilenLesen(const std::string& pfad, Zeilenliste& zeilen);
  friend DateiErgebnis ZeilenlisteLesen(const std::string& pfad, Zeilenliste& zeilen, int& fd, bool abbilden);
  friend void ListeVorab(Zeilenliste& zeilen, size_t n);
  friend void ListeZurueck(Zeilenliste& zeilen);
  struct Spanne {
    uint32_t Anfang;
    uint32_t Laenge;
  };
  // Beim Einlesen: Zeilen kommen der Reihe nach. Enden alle gleich (alle CR LF oder alle mit einem
  // Zeichen), genuegt je Zeile ihr Ende (kompakt, 4 statt 8 Bytes); die erste abweichende Zeile
  // breitet die Liste zu Spannen aus.
  void KompaktBeginnen();
  void Eintragen(size_t anfang, size_t laenge) {
    if (kompakt_) {
      if (enden_.size() == 2) TrennerBestimmen(anfang);
      if (anfang == static_cast<uint32_t>(enden_.back() + trenner_)) {
        enden_.push_back(static_cast<uint32_t>(anfang + laenge));
        return;
      }
      Ausbreiten();
    }
    zeilen_.push_back({static_cast<uint32_t>(anfang), static_cast<uint32_t>(laenge)});
  }
  void TrennerBestimmen(size_t zweiterAnfang);
  void Ausbreiten();
  uint32_t Anhaengen(std::string_view text);
  Spanne Ablegen(std::string_view zeile);
  void AbbildungFreigeben();

  const char* basis_ = nullptr;  // daten_ oder die Abbildung
  std::unique_ptr<char[]> daten_;
  void* abbildung_ = nullptr;  // mmap der Datei, abbildungLaenge_ Bytes
  size_t abbildungLaenge_ = 0;
  size_t groesse_ = 0;
  size_t kapazitaet_ = 0;
  std::vector<Spanne> zeilen_;
  // Kompakt: Zeile i reicht von enden_[i] + trenner_ bis enden_[i + 1]; enden_[0] ist -trenner_.
  bool kompakt_ = false;
  uint32_t trenner_ = 1;
  std::vector<uint32_t> enden_;
};

bool operator==(const Zeilenliste& a, const Zeilenliste& b);

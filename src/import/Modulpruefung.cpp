/*
 * Checks an unpacked SWORD Bible module in two stages before it is accepted. First ModulPruefen
 * reads the index files itself and tests whether the offsets and lengths in them fit the data;
 * Buchfinder turns a bad verse position into a book name for the message. Then libsword walks
 * through the module while Mitschrift, installed once as the process-wide log, collects its
 * errors. One recorded error or a module without any text leads to rejection.
 */
#include "import/Modulpruefung.h"

#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "import/Buchtabelle.h"
#include "import/Modulkonf.h"

namespace fs = std::filesystem;

namespace {

// Sammelt die Meldungen von libsword, statt sie auszugeben.
class Mitschrift : public sword::SWLog {
 public:
  void logMessage(const char* meldung, int stufe) const override {
    std::lock_guard<std::mutex> l(m_);
    // In libsword a smaller level is more severe, so this keeps errors and drops warnings and
    // chatter. The limit of 20 bounds memory for a badly damaged module; one message is enough to
    // reject it.
    if (stufe <= LOG_ERROR && fehler_.size() < 20) fehler_.push_back(meldung ? meldung : "");
  }
  std::vector<std::string> Nehmen() {
    std::lock_guard<std::mutex> l(m_);
    return std::exchange(fehler_, {});
  }

 private:
  mutable std::mutex m_;
  mutable std::vector<std::string> fehler_;
};

Mitschrift* gMitschrift = nullptr;

// Reads a little-endian number, starting with the highest byte: 0x34 0x12 gives 0x1234. The caller
// must ensure that pos + bytes lies within d.
std::uint32_t Le(const std::string& d, std::size_t pos, int bytes) {
  std::uint32_t w = 0;
  for (int i = bytes - 1; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(d[pos + static_cast<std::size_t>(i)]);
  return w;
}

bool Lesen(const fs::path& p, std::string& d) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  d.assign(std::istreambuf_iterator<char>(f), {});
  return !f.bad();
}

// Name des Buches, in dem die Stelle index des Testaments liegt (deutsch, wenn bekannt).
class Buchfinder {
 public:
  explicit Buchfinder(const std::string& system) {
    const auto* s = sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
        system.empty() ? "KJV" : system.c_str());
    if (!s) s = sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
    if (!s) return;
    const int at = s->getBMAX()[0];
    for (int b = 0; b < s->getBookCount(); ++b) {
      const int t = b < at ? 0 : 1;
      // Each testament has its own index file counting from 0, so the start of the New Testament
      // is subtracted for its books.
      const long start = s->getOffsetFromVerse(b, 0, 0) - (t ? s->getNTStartOffset() : 0);
      const std::string osis = s->getBook(b)->getOSISName();
      const int i = BuchNachOsis(osis);
      anfaenge_[t].emplace_back(start, i >= 0 ? BuchTabelle()[static_cast<std::size_t>(i)].Lang : osis);
    }
  }
  std::string Buch(int testament, long index) const {
    const auto& a = anfaenge_[testament];
    if (a.empty()) return testament ? "Neues Testament" : "Altes Testament";
    // Finds the first book starting after index and steps back one. With starts 0, 100 and 250,
    // index 120 finds 250 and so yields the book at 100. A position before the first start counts
    // towards the first book.
    auto it = std::upper_bound(a.begin(), a.end(), index, [](long i, const auto& e) { return i < e.first; });
    return it == a.begin() ? a.front().second : std::prev(it)->second;
  }

 private:
  std::vector<std::pair<long, std::string>> anfaenge_[2];
};

}  // namespace

void SwordMeldungenAbfangen() {
  static std::once_flag einmal;
  // gMitschrift is set only here, so this must have run before Nehmen is called on it.
  std::call_once(einmal, [] {
    gMitschrift = new Mitschrift;  // gehoert danach libsword
    gMitschrift->setLogLevel(sword::SWLog::LOG_ERROR);
    sword::SWLog::setSystemLog(gMitschrift);
  });
}

// The file checks come first because they can name the affected books, whereas an error from
// libsword gives only a general message. datenordner must be relative, since an absolute path
// would replace wurzel when joined.
ImportErgebnis ModulPruefen(const std::string& wurzel, const ModulKonf& konf, const std::string& datenordner,
                            const std::atomic<bool>* abbruch) {
  SwordMeldungenAbfangen();
  const std::string name = konf.Name;
  const std::string treiber = AsciiKlein(konf.Wert("ModDrv"));
  const fs::path ordner = fs::path(wurzel) / datenordner;
  auto kaputt = [&](const std::string& was) { return ImportErgebnis::Fehlschlag("Das Modul " + Anf(name) + " " + was); };

  // Dateien je Testament: Verzeichnis der Verse, Daten, bei zText dazu das der Bloecke.
  const bool z = treiber == "ztext" || treiber == "ztext4";
  const bool vier = treiber == "rawtext4" || treiber == "ztext4";
  char block = 'c';
  if (const std::string b = AsciiKlein(konf.Wert("BlockType")); b == "book") block = 'b';
  else if (b == "verse") block = 'v';
  // Bytes per verse entry: RawText has offset 4 and length 2, zText has block number 4, offset
  // within the block 4 and length 2. The variants ending in "4" use 4 bytes for the length.
  const std::size_t versBreite = z ? (vier ? 12 : 10) : (vier ? 8 : 6);
  const Buchfinder buecher(konf.Wert("Versification"));
  std::map<std::string, bool> fehlend;  // Buch -> (nur zum Sammeln)
  std::vector<std::string> fehlendeFolge;
  int testamente = 0;
  for (int t = 0; t < 2; ++t) {
    const std::string tn = t ? "nt" : "ot";
    std::vector<std::string> dateien;
    // The order matters: the code below takes the verse index from the front, the data from the
    // back and the block index from position 1.
    if (z) dateien = {tn + "." + block + "zv", tn + "." + block + "zs", tn + "." + block + "zz"};
    else dateien = {tn + ".vss", tn};
    int da = 0;
    std::error_code f;
    for (const std::string& d : dateien) da += fs::is_regular_file(ordner / d, f) ? 1 : 0;
    // A testament may be missing altogether, as in a New Testament edition, but not in part.
    if (da == 0) continue;
    for (const std::string& d : dateien)
      if (!fs::is_regular_file(ordner / d, f))
        return kaputt("ist unvollständig: die Datei " + Anf(d) + " fehlt; es wurde nichts installiert.");
    ++testamente;
    std::string verse, daten, bloecke;
    if (!Lesen(ordner / dateien[0], verse) || !Lesen(ordner / dateien.back(), daten) ||
        (z && !Lesen(ordner / dateien[1], bloecke)))
      return kaputt("kann nicht gelesen werden; es wurde nichts installiert.");
    if (verse.size() % versBreite != 0 || (z && bloecke.size() % 12 != 0))
      return kaputt("ist beschädigt: die Datei " + Anf(dateien[0]) + " hat eine falsche Länge; es wurde nichts installiert.");
    const std::size_t nBloecke = bloecke.size() / 12;
    if (z)
      for (std::size_t b = 0; b < nBloecke; ++b)
        if (static_cast<std::uint64_t>(Le(bloecke, b * 12, 4)) + Le(bloecke, b * 12 + 4, 4) > daten.size()) {
          // Welcher Vers zeigt auf den Block? Die Buecher dieser Verse fehlen.
          for (std::size_t v = 0; v < verse.size() / versBreite; ++v)
            if (Le(verse, v * versBreite, 4) == b && Le(verse, v * versBreite + 8, vier ? 4 : 2) > 0) {
              const std::string buch = buecher.Buch(t, static_cast<long>(v));
              // The map prevents duplicates, while the vector keeps the order in which the books
              // were found for the message.
              if (!fehlend[buch]) fehlendeFolge.push_back(buch);
              fehlend[buch] = true;
            }
        }
    for (std::size_t v = 0; v < verse.size() / versBreite; ++v) {
      const std::size_t p = v * versBreite;
      bool schlecht;
      if (z) {
        const std::uint32_t groesse = Le(verse, p + 8, vier ? 4 : 2);
        const std::uint32_t nr = Le(verse, p, 4);
        // The block number is tested first; only then may the block's unpacked length be read
        // without leaving bloecke.
        schlecht = groesse > 0 && (nr >= nBloecke || static_cast<std::uint64_t>(Le(verse, p + 4, 4)) + groesse >
                                                         Le(bloecke, nr * 12 + 8, 4));
      } else {
        // With 150 bytes of data, offset 100 and length 50 just fit, length 51 does not. An empty
        // entry whose offset lies beyond the end counts as bad too.
        schlecht = static_cast<std::uint64_t>(Le(verse, p, 4)) + Le(verse, p + 4, vier ? 4 : 2) > daten.size();
      }
      if (!schlecht) continue;
      const std::string buch = buecher.Buch(t, static_cast<long>(v));
      if (!fehlend[buch]) fehlendeFolge.push_back(buch);
      fehlend[buch] = true;
    }
  }
  if (testamente == 0) return kaputt("enthält keine Textdateien; es wurde nichts installiert.");
  if (!fehlendeFolge.empty()) {
    std::string liste;
    // Names at most 12 books: with 15 affected, the list ends in "und 3 weitere".
    for (std::size_t i = 0; i < fehlendeFolge.size() && i < 12; ++i) liste += (i ? ", " : "") + fehlendeFolge[i];
    if (fehlendeFolge.size() > 12) liste += " und " + std::to_string(fehlendeFolge.size() - 12) + " weitere";
    return kaputt("ist unvollständig: es fehlen Daten " + std::string(fehlendeFolge.size() == 1 ? "des Buches " : "der Bücher ") +
                  liste + "; es wurde nichts installiert.");
  }

  // libsword liest jeden Vers; jede Fehlermeldung dabei verwirft das Modul.
  gMitschrift->Nehmen();
  long mitText = 0;
  {
    // m belongs to mgr and is valid only inside this block.
    sword::SWMgr mgr(wurzel.c_str(), true, nullptr, false, false);
    sword::SWModule* m = mgr.getModule(name.c_str());
    if (!m) return kaputt("lässt sich nicht öffnen; es wurde nichts installiert.");
    long n = 0;
    // popError reports and clears the error that increment sets past the last entry, which ends
    // the loop. The abort flag is looked at once per 1000 entries.
    for (m->setPosition(sword::TOP); !m->popError(); m->increment()) {
      if (m->getRawEntryBuf().length() > 0) ++mitText;
      if (++n % 1000 == 0 && abbruch && *abbruch) return ImportErgebnis::Fehlschlag("Das Laden wurde abgebrochen.");
    }
  }
  if (const std::vector<std::string> f = gMitschrift->Nehmen(); !f.empty())
    return kaputt("ist beschädigt: libsword kann es nicht fehlerfrei lesen; es wurde nichts installiert.");
  if (mitText == 0) return kaputt("enthält keinen Vers; es wurde nichts installiert.");
  return {};
}

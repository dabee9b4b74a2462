/*
 * Unpacks a gzip-packed tar archive from memory into a list of .conf names and texts, without
 * touching the disk. One loop walks the entries: directories around mods.d are passed over,
 * anything else must be a plain file that KonfName accepts, and sizes are checked before memory is
 * reserved. The first violation ends the run with false and a German message, so dateien counts
 * only when true is returned.
 */
#include "import/Modularchiv.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

#include "import/Modulkonf.h"

namespace {

// "mods.d/name.conf" oder "./mods.d/name.conf" -> "name.conf"; sonst leer.
std::string KonfName(std::string pfad) {
  if (pfad.rfind("./", 0) == 0) pfad.erase(0, 2);
  static const std::string kOrdner = "mods.d/";
  if (pfad.rfind(kOrdner, 0) != 0) return {};
  const std::string name = pfad.substr(kOrdner.size());
  // At least one character must precede ".conf", hence 6; the length test also keeps size() - 5
  // from wrapping. DateinameGueltig allows no "/", so "./mods.d/kjv.conf" gives "kjv.conf", but
  // "mods.d/a/b.conf" gives an empty string.
  if (!DateinameGueltig(name) || name.size() < 6 || name.compare(name.size() - 5, 5, ".conf") != 0) return {};
  return name;
}

bool IstModsOrdner(std::string pfad) {
  if (pfad.rfind("./", 0) == 0) pfad.erase(0, 2);
  // An entry "./" is already empty here after the erase, so the empty path has to count as a
  // directory too.
  return pfad == "mods.d" || pfad == "mods.d/" || pfad == "." || pfad == "./" || pfad.empty();
}

}  // namespace

bool ModullisteAuspacken(const std::string& daten, std::vector<KonfDatei>& dateien, std::string& fehler,
                         const std::atomic<bool>* abbruch) {
  dateien.clear();
  std::unique_ptr<archive, int (*)(archive*)> a(archive_read_new(), archive_read_free);
  if (!a) {
    fehler = "Nicht genügend Speicher für die Modulliste.";
    return false;
  }
  // Nur die Form, die Quellen liefern: tar, mit gzip gepackt.
  archive_read_support_filter_gzip(a.get());
  archive_read_support_format_tar(a.get());
  if (daten.empty() || archive_read_open_memory(a.get(), daten.data(), daten.size()) != ARCHIVE_OK) {
    fehler = "Die Modulliste (mods.d.tar.gz) ist kein lesbares Archiv.";
    return false;
  }
  std::size_t summe = 0;
  archive_entry* e = nullptr;
  for (;;) {
    if (abbruch && *abbruch) {
      fehler = "Das Laden wurde abgebrochen.";
      return false;
    }
    const int r = archive_read_next_header(a.get(), &e);
    if (r == ARCHIVE_EOF) break;
    // With ARCHIVE_WARN the entry is still usable; the other codes mean that the archive cannot be
    // read further.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
      fehler = "Die Modulliste (mods.d.tar.gz) ist kein lesbares Archiv oder beschädigt.";
      return false;
    }
    const char* roh = archive_entry_pathname(e);
    const std::string pfad = roh ? roh : "";
    const auto art = archive_entry_filetype(e);
    if (art == AE_IFDIR && IstModsOrdner(pfad)) continue;
    const std::string name = KonfName(pfad);
    if (art != AE_IFREG || name.empty() || archive_entry_hardlink(e) || archive_entry_symlink(e)) {
      fehler = "Die Modulliste (mods.d.tar.gz) enthält den unzulässigen Eintrag " + Anf(pfad.substr(0, 200)) +
               "; sie wurde nicht übernommen.";
      return false;
    }
    const la_int64_t groesse = archive_entry_size(e);
    // The negative test comes first because the cast would turn -1 into a huge number. Exactly
    // 1048576 bytes still pass, one more does not.
    if (groesse < 0 || static_cast<std::size_t>(groesse) > kMaxModuldateiBytes ||
        summe + static_cast<std::size_t>(groesse) > kMaxModullisteBytes) {
      fehler = "Die Modulliste (mods.d.tar.gz) ist zu groß (Eintrag " + Anf(pfad.substr(0, 200)) + ").";
      return false;
    }
    if (dateien.size() >= kMaxModuldateien) {
      fehler = "Die Modulliste (mods.d.tar.gz) hat mehr als " + std::to_string(kMaxModuldateien) + " Moduldateien.";
      return false;
    }
    KonfDatei d{name, std::string(static_cast<std::size_t>(groesse), '\0')};
    std::size_t gelesen = 0;
    // archive_read_data may deliver less than asked for, so reading goes on until the announced
    // size is reached; 0 or an error leaves gelesen short.
    while (gelesen < d.Text.size()) {
      const la_ssize_t n = archive_read_data(a.get(), d.Text.data() + gelesen, d.Text.size() - gelesen);
      if (n <= 0) break;
      gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen != d.Text.size()) {
      fehler = "Die Modulliste (mods.d.tar.gz) ist unvollständig (Eintrag " + Anf(pfad.substr(0, 200)) + ").";
      return false;
    }
    summe += gelesen;
    dateien.push_back(std::move(d));
  }
  if (dateien.empty()) {
    fehler = "Die Modulliste (mods.d.tar.gz) enthält keine Moduldatei.";
    return false;
  }
  return true;
}

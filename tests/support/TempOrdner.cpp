/*
 * Creates a uniquely named directory for a test and removes it with its contents on destruction.
 */
#include "support/TempOrdner.h"

#include <cstdlib>
#include <vector>

TempOrdner::TempOrdner() {
  std::string vorlage = (std::filesystem::temp_directory_path() / "tessaril-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(vorlage.begin(), vorlage.end());
  name.push_back('\0');
  if (::mkdtemp(name.data())) pfad_ = name.data();
}

TempOrdner::~TempOrdner() {
  std::error_code f;
  if (!pfad_.empty()) std::filesystem::remove_all(pfad_, f);
}

// Was eine SWORD-Quelle sendet: Moduldateien, die Liste der oeffentlichen Quellen, InstallMgr.conf,
// Verzeichnislisten und die Modulliste als Archiv. Jeder angenommene Name muss schlicht sein.
#include "Fuzzhilfe.h"

#include "import/Modularchiv.h"
#include "import/Modulkonf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge) {
  const std::string text = Eingabe(daten, laenge);
  std::string fehler, rest;
  ModulKonf k;
  if (ModulKonfLesen(text, k, fehler)) {
    // The checks below apply to accepted input; a refused file merely has to be survived. Each
    // std::abort turns a broken promise of the reader into a finding for the fuzzer.
    if (!ModulnameGueltig(k.Name)) std::abort();
    const std::string eigen = EigenerDatenordner(k);
    for (const std::string& p : k.Werte("DataPath")) {
      const std::string n = DatenpfadNormalisiert(p);
      // Two dots within a name are tolerated: "a..b" passes, while "a/../b" left standing after
      // normalisation aborts.
      if (n.find("..") != std::string::npos && n.find("/../") != std::string::npos) std::abort();
      if (!n.empty() && n[0] == '/') std::abort();
    }
    // An empty result is accepted as no folder of its own; anything else has to begin below
    // modules/texts/.
    if (!eigen.empty() && eigen.rfind("modules/texts/", 0) != 0) std::abort();
  }
  std::vector<QuellenEintrag> liste;
  if (QuellenlisteLesen(text, liste, fehler))
    for (const QuellenEintrag& e : liste)
      if (e.Kennung.find('/') != std::string::npos || e.Kennung == "..") std::abort();
  for (const QuellenEintrag& e : InstallMgrQuellenLesen(text, rest))
    if (e.Ordner.empty() || e.Ordner[0] != '/') std::abort();
  // The same bytes are read both as HTML and as a plain listing, and the names are discarded.
  for (const bool html : {true, false}) ListenNamen(text, html);
  std::vector<KonfDatei> konfs;
  if (ModullisteAuspacken(text, konfs, fehler))
    for (const KonfDatei& d : konfs)
      if (!DateinameGueltig(d.Datei)) std::abort();
  return 0;
}

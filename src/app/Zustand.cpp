/*
 * Derives the program's directories and moves them between Zustand and its settings object.
 * VerzeichnisseLesen needs Programmverzeichnis to be set beforehand, because two of its defaults
 * are built from it. ProjektordnerZerlegen is the counterpart of Projektordner.
 */
#include "app/Zustand.h"

#include "text/Dateien.h"

std::string Zustand::Projektordner() const { return PfadVerbinden(Projektverzeichnis, Projektname); }

std::string Zustand::Hilfeverzeichnis() const { return PfadVerbinden(Programmverzeichnis, "Hilfe"); }

void VerzeichnisseLesen(Zustand& z) {
  const Einstellungen& ini = z.Einstellungsdatei;
  z.Bibelverzeichnis = ini.LeseText("Verzeichnisse", "Bibel-Verzeichnis",
                                    PfadVerbinden(z.Programmverzeichnis, "Bibeltext"));
  z.Projektverzeichnis = ini.LeseText("Verzeichnisse", "Projekt-Verzeichnis",
                                      PfadVerbinden(z.Programmverzeichnis, "Projekt"));
  z.Projektname = ini.LeseText("Projekt", "Projekt-Name", "Allgemein");
}

void VerzeichnisseSchreiben(Zustand& z) {
  z.Einstellungsdatei.SchreibeText("Verzeichnisse", "Bibel-Verzeichnis", z.Bibelverzeichnis);
  z.Einstellungsdatei.SchreibeText("Verzeichnisse", "Projekt-Verzeichnis", z.Projektverzeichnis);
  z.Einstellungsdatei.SchreibeText("Projekt", "Projekt-Name", z.Projektname);
}

void ProjektordnerZerlegen(const std::string& ordner, std::string& verzeichnis, std::string& name) {
  // The copy keeps the result right even if verzeichnis or name is the same string as ordner.
  std::string f = ordner;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  // "/a/b/" gives "/a" and "b", "/b" gives "/" and "b", and a bare "b" gives an empty directory
  // and "b".
  const size_t p = f.rfind('/');
  if (p == std::string::npos) {
    verzeichnis = std::string();
    name = f;
    return;
  }
  verzeichnis = p == 0 ? std::string("/") : f.substr(0, p);
  name = f.substr(p + 1);
}

#pragma once
// Sockel auf 127.0.0.1 fuer die kleinen Testserver (HTTP- und FTP-Lager).
#include <cstddef>
#include <string>

// Bindet einen Sockel an einen freien Port von 127.0.0.1 (noch ohne listen); -1 bei Fehler.
int LoopbackBinden(int& port);
// Sendet alles oder meldet false (ohne SIGPIPE bei geschlossener Gegenseite).
bool AllesSenden(int s, const char* daten, std::size_t n);
inline bool AllesSenden(int s, const std::string& t) { return AllesSenden(s, t.data(), t.size()); }

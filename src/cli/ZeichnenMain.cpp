// tessaril-zeichnen: die zeichnenden Befehle ("seiten", "kapitel" mit bmp oder pdf) als eigenes
// Programm mit QtGui. tessaril-cli startet es; argv[0] ist der Befehlsname.
#include "cli/Fehlerausgabe.h"
#include "cli/Befehle.h"
#include "cli/Zeilenausgabe.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

namespace {

// Ein std::bad_alloc, das in Qt steckenbleibt (etwa im PDF-Schreiber), endet sonst in
// "terminate called after throwing ..." und Status 134.
[[noreturn]] void Abbruch() {
  if (const std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      static const char kMeldung[] = "Fehler: Nicht genügend Speicher; der Befehl wurde abgebrochen.\n";
      [[maybe_unused]] const ssize_t n = ::write(2, kMeldung, sizeof kMeldung - 1);
      std::_Exit(1);
    } catch (...) {
    }
  }
  std::abort();
}

// Die Warnungen von Qt (englisch, fuer Entwickler) gehoeren nicht auf die Fehlerausgabe eines
// Befehls; was schiefgeht, meldet der Befehl selbst.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::abort();
  }
}

}  // namespace

int main(int argc, char** argv) {
  FehlerausgabeUebernehmen();
  std::set_terminate(Abbruch);
  qInstallMessageHandler(QtMeldung);
  if (argc >= 1 && std::strcmp(argv[0], "seiten") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlSeiten(argc, argv); }));
  if (argc >= 1 && std::strcmp(argv[0], "analyse") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlAnalyse(argc, argv); }));
  if (argc >= 1 && std::strcmp(argv[0], "kapitel") == 0)
    return AusgabeAbschliessen(BefehlRahmen([&] { return BefehlKapitel(argc, argv); }));
  std::cerr << "tessaril-zeichnen wird von tessaril-cli gestartet: tessaril-cli seiten ... oder "
               "tessaril-cli kapitel ... --format bmp|pdf\n";
  return 2;
}

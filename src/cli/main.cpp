// tessaril-cli: Kommandozeile des Kerns, ohne Fenster.
#include "cli/AnalyseAusgabe.h"
#include "cli/Befehle.h"
#include "cli/Fehlerausgabe.h"
#include "cli/KapitelAusgabe.h"
#include "cli/Zeilenausgabe.h"
#include "text/Dateien.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// "vorbereiten" und "holen" brauchen libsword und "seiten" QtGui; beide laufen als eigene Programme neben
// tessaril-cli, damit die anderen Befehle ohne diese Bibliotheken schnell starten. Sie laufen als
// Kindprozess: kann eines nicht starten (Bibliothek fehlt, zu wenig Speicher fuer die
// Bibliotheken; der Lader endet dann mit 127, was unsere Programme nie tun), sagt das
// tessaril-cli auf Deutsch mit Status 1.
// Waehrend das Hilfsprogramm laeuft, gehen Abbruchsignale an tessaril-cli an es weiter: es
// raeumt selbst auf und sagt, was geschah (nach exec gilt im Kind wieder die Vorgabe).
volatile sig_atomic_t gKind = 0;
volatile sig_atomic_t gSignal = 0;
extern "C" void SignalWeitergeben(int signal) {
  gSignal = signal;
  if (gKind > 0) ::kill(static_cast<pid_t>(gKind), signal);
}

int ProgrammStarten(const char* name, int argc, char** argv) {
  char pfad[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
  std::string programm = name;
  if (n > 0) {
    std::string selbst(pfad, static_cast<size_t>(n));
    const size_t schnitt = selbst.rfind('/');
    if (schnitt != std::string::npos) programm = selbst.substr(0, schnitt + 1) + programm;
  }
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  pid_t kind = 0;
  struct sigaction sa {};
  sa.sa_handler = SignalWeitergeben;
  sigemptyset(&sa.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signal, &sa, nullptr);
  // Die Fehlerausgabe des Kindes laeuft durch tessaril-cli: so bleibt die englische Zeile des
  // Laders weg, wenn das Programm nicht starten kann; alles andere geht unveraendert weiter.
  int rohr[2] = {-1, -1};
  posix_spawn_file_actions_t umleitung;
  ::posix_spawn_file_actions_init(&umleitung);
  const bool umgeleitet = ::pipe2(rohr, O_CLOEXEC) == 0;
  // Die eigentliche Fehlerausgabe bekommt das Kind als kFehlerausgabeFd mit (Fehlerausgabe.h).
  std::vector<char*> umgebung;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TESSARIL_FEHLERAUSGABE=", 23) != 0) umgebung.push_back(*e);
  static char variable[64];
  std::snprintf(variable, sizeof variable, "%s", kFehlerausgabeVariable);
  if (umgeleitet) {
    ::posix_spawn_file_actions_adddup2(&umleitung, STDERR_FILENO, kFehlerausgabeFd);
    ::posix_spawn_file_actions_adddup2(&umleitung, rohr[1], STDERR_FILENO);
    umgebung.push_back(variable);
  }
  umgebung.push_back(nullptr);
  // posix_spawn teilt den Speicher bis zum exec: auch unter einer engen Speichergrenze.
  const int f = ::posix_spawn(&kind, programm.c_str(), &umleitung, nullptr, args.data(), umgebung.data());
  ::posix_spawn_file_actions_destroy(&umleitung);
  if (umgeleitet) ::close(rohr[1]);
  if (f == 0) {
    gKind = kind;
    // Kam das Signal vor dem Start, gilt es auch dem Kind.
    if (gSignal != 0) ::kill(kind, gSignal);
  }
  if (f != 0) {
    if (umgeleitet) ::close(rohr[0]);
    std::cerr << "Fehler: " << programm << " kann nicht gestartet werden: " << SystemFehlertext(f) << ".\n";
    return f == ENOMEM || f == EAGAIN ? 1 : 2;
  }
  // Zurueckgehalten wird nur der Anfang, solange er die Zeile des Laders sein kann.
  // Der Lader nennt argv[0] oder den Pfad.
  const std::string lader[] = {std::string(argv[0]) + ": error while loading shared libraries",
                               programm + ": error while loading shared libraries"};
  std::string anfang;
  bool durch = false;
  auto schreiben = [](const char* p, std::size_t n) {
    while (n > 0) {
      const ssize_t w = ::write(STDERR_FILENO, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return;
      p += w;
      n -= static_cast<std::size_t>(w);
    }
  };
  if (umgeleitet) {
    char puffer[4096];
    for (;;) {
      const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (durch) {
        schreiben(puffer, static_cast<std::size_t>(n));
        continue;
      }
      anfang.append(puffer, static_cast<std::size_t>(n));
      const auto moeglich = [&](const std::string& l) {
        const std::size_t k = std::min(anfang.size(), l.size());
        return anfang.compare(0, k, l, 0, k) == 0;
      };
      if (!moeglich(lader[0]) && !moeglich(lader[1])) {
        schreiben(anfang.data(), anfang.size());
        anfang.clear();
        durch = true;
      }
    }
    ::close(rohr[0]);
  }
  int status = 0;
  while (::waitpid(kind, &status, 0) < 0)
    if (errno != EINTR) {
      std::cerr << "Fehler: " << programm << " ist verschwunden: " << SystemFehlertext(errno) << ".\n";
      return 1;
    }
  const bool ladefehler = WIFEXITED(status) && WEXITSTATUS(status) == 127;
  if (!durch && !ladefehler) schreiben(anfang.data(), anfang.size());
  if (ladefehler) {
    std::cerr << "Fehler: Das Hilfsprogramm " << programm
              << " ließ sich nicht starten (nicht genügend Speicher für seine Bibliotheken, oder eine fehlt).\n";
    return 1;
  }
  if (WIFSIGNALED(status)) {
    std::cerr << "Fehler: Das Hilfsprogramm " << programm << " wurde abgebrochen (" << ::strsignal(WTERMSIG(status))
              << ").\n";
    return 1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int VorbereitenStarten(int argc, char** argv) { return ProgrammStarten("tessaril-vorbereiten", argc, argv); }
int SeitenStarten(int argc, char** argv) { return ProgrammStarten("tessaril-zeichnen", argc, argv); }

// "kapitel" laeuft hier; nur die Bilder und das PDF der Druckversion zeichnet tessaril-zeichnen.
int KapitelStarten(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--format") == 0 &&
        (std::strcmp(argv[i + 1], "bmp") == 0 || std::strcmp(argv[i + 1], "pdf") == 0))
      return ProgrammStarten("tessaril-zeichnen", argc, argv);
  return BefehlKapitel(argc, argv);
}

// "analyse" laeuft hier; nur den Streifen als PNG oder PDF zeichnet tessaril-zeichnen.
int AnalyseStarten(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--format") == 0 &&
        (std::strcmp(argv[i + 1], "png") == 0 || std::strcmp(argv[i + 1], "pdf") == 0))
      return ProgrammStarten("tessaril-zeichnen", argc, argv);
  return BefehlAnalyse(argc, argv);
}

struct Befehl {
  const char* name;
  int (*ausfuehren)(int, char**);
};

const Befehl kBefehle[] = {
    {"pruefen", BefehlPruefen},
    {"vorbereiten", VorbereitenStarten},
    {"holen", VorbereitenStarten},
    {"wortliste", BefehlWortliste},
    {"suche", BefehlSuche},
    {"statistik", BefehlStatistik},
    {"kapitel", KapitelStarten},
    {"seiten", SeitenStarten},
    {"analyse", AnalyseStarten},
    {"sinnverwandte", BefehlSinnverwandte},
    {"grundtext", BefehlGrundtext},
    {"wiedergaben", BefehlWiedergaben},
};

void Aufruf(std::ostream& aus) {
  aus << "Aufruf: tessaril-cli --version\n"
         "        tessaril-cli --help\n"
         "        tessaril-cli BEFEHL ...   (BEFEHL: pruefen, vorbereiten, holen, wortliste, suche, statistik,\n"
         "                                   seiten, kapitel, analyse, sinnverwandte, grundtext, wiedergaben)\n"
         "        tessaril-cli BEFEHL --help\n";
}
}  // namespace

// KapitelStarten gibt bmp und pdf an tessaril-zeichnen weiter; hierher kommt kein solcher Auftrag.
int KapitelZeichnen(Kapitelformat, const std::vector<std::string>&, const std::vector<std::string>&,
                    const std::string&) {
  std::cerr << "Fehler: bmp und pdf zeichnet tessaril-zeichnen.\n";
  return 2;
}

// AnalyseStarten gibt png und pdf an tessaril-zeichnen weiter; hierher kommt kein solcher Auftrag.
int AnalyseZeichnen(const Verteilungsbild&, bool, int, const std::string&) {
  std::cerr << "Fehler: png und pdf zeichnet tessaril-zeichnen.\n";
  return 2;
}

int main(int argc, char** argv) {
  // Ein Befehl lebt nur kurz: Bibeldateien abbilden statt kopieren.
  DateiabbildungErlauben(true);
  // Auch --version und --help melden einen Schreibfehler mit seiner Ursache.
  std::cout.rdbuf(&Standardausgabe());
  if (argc < 2) {
    Aufruf(std::cerr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
    Aufruf(std::cout);
    return AusgabeAbschliessen(0);
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tessaril-cli 1.2\n";
    return AusgabeAbschliessen(0);
  }
  for (const Befehl& b : kBefehle) {
    if (std::strcmp(argv[1], b.name) == 0 && b.ausfuehren)
      return AusgabeAbschliessen(BefehlRahmen([&] { return b.ausfuehren(argc - 1, argv + 1); }));
  }
  std::cerr << "Unbekannter Befehl: " << argv[1] << "\n";
  Aufruf(std::cerr);
  return 2;
}

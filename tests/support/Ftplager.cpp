#include "support/Ftplager.h"

#include "support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lauscht auf 127.0.0.1 an einem freien Port.
int Lauscher(int& port) {
  const int s = LoopbackBinden(port);
  if (s >= 0 && ::listen(s, 4) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// Wartet hoechstens ms auf eine Verbindung; -1, wenn keine kommt.
int Annehmen(int lauscher, int ms) {
  pollfd p{lauscher, POLLIN, 0};
  if (::poll(&p, 1, ms) <= 0) return -1;
  return ::accept(lauscher, nullptr, nullptr);
}

// Eine Zeile im Stil von "ls -l", wie sie die Verzeichnislisten von FTP-Servern haben.
std::string ListenZeile(const fs::directory_entry& e) {
  std::error_code f;
  const bool ordner = e.is_directory(f);
  const auto groesse = ordner ? 4096 : e.file_size(f);
  return std::string(ordner ? "drwxr-xr-x" : "-rw-r--r--") + " 1 ftp ftp " + std::to_string(groesse) +
         " Jan 01 2024 " + e.path().filename().string() + "\r\n";
}

}  // namespace

Ftplager::Ftplager(std::string wurzel) : wurzel_(std::move(wurzel)) {
  lauscher_ = Lauscher(port_);
  if (lauscher_ >= 0) faden_ = std::thread([this] { Laufen(); });
}

Ftplager::~Ftplager() {
  ende_ = true;
  if (faden_.joinable()) faden_.join();
  if (lauscher_ >= 0) ::close(lauscher_);
}

std::string Ftplager::Adresse(const std::string& pfad) const {
  return "ftp://127.0.0.1:" + std::to_string(port_) + pfad;
}

void Ftplager::Laufen() {
  // Der Server endet spaetestens nach zehn Minuten von selbst.
  const auto schluss = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!ende_ && std::chrono::steady_clock::now() < schluss) {
    const int v = Annehmen(lauscher_, 100);
    if (v < 0) continue;
    Bedienen(v);
    ::close(v);
  }
}

void Ftplager::Bedienen(int steuer) {
  AllesSenden(steuer, "220 Testlager\r\n");
  std::string ordner = "/";  // aktueller Ordner, immer mit "/" am Ende
  int passiv = -1;           // Lauscher der naechsten Datenverbindung
  std::string puffer;
  auto pfad = [&](const std::string& name) {
    std::string p = name.empty() ? ordner : name[0] == '/' ? name : ordner + name;
    if (p.find("..") != std::string::npos) p = "/";
    return fs::path(wurzel_) / p.substr(1);
  };
  // Schickt daten ueber die passive Verbindung und schliesst sie.
  auto uebertragen = [&](const std::string& daten) {
    const int d = passiv < 0 ? -1 : Annehmen(passiv, 5000);
    if (passiv >= 0) ::close(passiv);
    passiv = -1;
    if (d < 0) return AllesSenden(steuer, "425 Keine Datenverbindung\r\n");
    ++uebertragungen_;
    AllesSenden(steuer, "150 Daten folgen\r\n");
    AllesSenden(d, daten);
    ::close(d);
    return AllesSenden(steuer, "226 Fertig\r\n");
  };
  while (!ende_) {
    const std::size_t zeilenende = puffer.find("\r\n");
    if (zeilenende == std::string::npos) {
      pollfd p{steuer, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char teil[1024];
      const ssize_t n = ::recv(steuer, teil, sizeof teil, 0);
      if (n <= 0) break;
      puffer.append(teil, static_cast<std::size_t>(n));
      continue;
    }
    const std::string zeile = puffer.substr(0, zeilenende);
    puffer.erase(0, zeilenende + 2);
    const std::size_t blank = zeile.find(' ');
    std::string befehl = zeile.substr(0, blank);
    std::transform(befehl.begin(), befehl.end(), befehl.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string arg = blank == std::string::npos ? "" : zeile.substr(blank + 1);
    std::error_code f;
    if (befehl == "USER") {
      AllesSenden(steuer, "331 Kennwort bitte\r\n");
    } else if (befehl == "PASS") {
      AllesSenden(steuer, "230 Angemeldet\r\n");
    } else if (befehl == "SYST") {
      AllesSenden(steuer, "215 UNIX Type: L8\r\n");
    } else if (befehl == "PWD") {
      AllesSenden(steuer, "257 \"" + ordner + "\"\r\n");
    } else if (befehl == "TYPE" || befehl == "MODE" || befehl == "STRU") {
      AllesSenden(steuer, "200 Gut\r\n");
    } else if (befehl == "CWD") {
      if (fs::is_directory(pfad(arg), f)) {
        ordner = arg.empty() || arg[0] != '/' ? ordner + arg : arg;
        if (ordner.back() != '/') ordner += '/';
        AllesSenden(steuer, "250 Gut\r\n");
      } else {
        AllesSenden(steuer, "550 Kein Ordner\r\n");
      }
    } else if (befehl == "EPSV" || befehl == "PASV") {
      if (passiv >= 0) ::close(passiv);
      int port = 0;
      passiv = Lauscher(port);
      if (befehl == "EPSV")
        AllesSenden(steuer, "229 Passiv (|||" + std::to_string(port) + "|)\r\n");
      else
        AllesSenden(steuer, "227 Passiv (127,0,0,1," + std::to_string(port / 256) + "," + std::to_string(port % 256) + ")\r\n");
    } else if (befehl == "SIZE") {
      if (fs::is_regular_file(pfad(arg), f))
        AllesSenden(steuer, "213 " + std::to_string(fs::file_size(pfad(arg), f)) + "\r\n");
      else
        AllesSenden(steuer, "550 Keine Datei\r\n");
    } else if (befehl == "RETR") {
      std::ifstream datei(pfad(arg), std::ios::binary);
      if (!fs::is_regular_file(pfad(arg), f) || !datei) {
        AllesSenden(steuer, "550 Keine Datei\r\n");
        continue;
      }
      uebertragen(std::string(std::istreambuf_iterator<char>(datei), {}));
    } else if (befehl == "LIST" || befehl == "NLST") {
      const fs::path p = pfad(arg.rfind('-', 0) == 0 ? "" : arg);
      std::vector<std::string> zeilen;
      for (const auto& e : fs::directory_iterator(p, f))
        zeilen.push_back(befehl == "LIST" ? ListenZeile(e) : e.path().filename().string() + "\r\n");
      std::sort(zeilen.begin(), zeilen.end());
      std::string text;
      for (const std::string& z : zeilen) text += z;
      uebertragen(text);
    } else if (befehl == "QUIT") {
      AllesSenden(steuer, "221 Tschuess\r\n");
      break;
    } else {
      AllesSenden(steuer, "502 Nicht unterstuetzt\r\n");
    }
  }
  if (passiv >= 0) ::close(passiv);
}

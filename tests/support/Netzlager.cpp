#include "support/Netzlager.h"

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
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Dekodiert(const std::string& pfad) {
  std::string r;
  for (std::size_t i = 0; i < pfad.size(); ++i) {
    if (pfad[i] == '%' && i + 2 < pfad.size()) {
      r += static_cast<char>(std::stoi(pfad.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += pfad[i];
    }
  }
  return r;
}

}  // namespace

Netzlager::Netzlager(std::string wurzel) : wurzel_(std::move(wurzel)) {
  lauscher_ = LoopbackBinden(port_);
  if (lauscher_ < 0 || ::listen(lauscher_, 8) != 0) return;
  faden_ = std::thread([this] { Laufen(); });
}

Netzlager::~Netzlager() {
  ende_ = true;
  if (faden_.joinable()) faden_.join();
  if (lauscher_ >= 0) ::close(lauscher_);
}

std::string Netzlager::Adresse(const std::string& pfad) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pfad;
}

void Netzlager::Antwort(const std::string& pfad, std::string roh) {
  std::lock_guard<std::mutex> l(m_);
  if (roh.empty()) antworten_.erase(pfad);
  else antworten_[pfad] = std::move(roh);
}

void Netzlager::Riesig(const std::string& pfad, long long bytes) {
  std::lock_guard<std::mutex> l(m_);
  riesig_[pfad] = bytes;
}

int Netzlager::FreierPort() {
  int port = 0;
  const int s = LoopbackBinden(port);
  if (s >= 0) ::close(s);
  return port;
}

void Netzlager::Laufen() {
  // Begrenzt in Zahl und Zeit: der Server endet spaetestens nach zehn Minuten von selbst.
  const auto schluss = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (!ende_ && anfragen_ < kMaxAnfragen && std::chrono::steady_clock::now() < schluss) {
    pollfd p{lauscher_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int v = ::accept(lauscher_, nullptr, nullptr);
    if (v < 0) continue;
    ++anfragen_;
    Bedienen(v);
    ::close(v);
  }
}

void Netzlager::Bedienen(int v) {
  std::string anfrage;
  char puffer[4096];
  while (anfrage.find("\r\n\r\n") == std::string::npos && anfrage.size() < 65536 && !ende_) {
    pollfd p{v, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const ssize_t n = ::recv(v, puffer, sizeof puffer, 0);
    if (n <= 0) return;
    anfrage.append(puffer, static_cast<std::size_t>(n));
  }
  // Schweigen: die Verbindung bleibt offen, bis der Anrufer aufgibt oder der Server endet.
  auto warten = [&] {
    while (!ende_) {
      pollfd p{v, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0 && ::recv(v, puffer, sizeof puffer, 0) <= 0) return;
    }
  };
  if (schweigen_) return warten();

  std::istringstream zeile(anfrage);
  std::string methode, ziel;
  zeile >> methode >> ziel;
  ziel = Dekodiert(ziel.substr(0, ziel.find('?')));
  const bool kopf = methode == "HEAD";
  {
    std::unique_lock<std::mutex> l(m_);
    if (const auto a = antworten_.find(ziel); a != antworten_.end()) {
      const std::string roh = a->second;
      l.unlock();
      AllesSenden(v, roh);
      return;
    }
    if (const auto r = riesig_.find(ziel); r != riesig_.end()) {
      const long long n = r->second;
      l.unlock();
      AllesSenden(v, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(n) + "\r\nConnection: close\r\n\r\n");
      const std::string block(1 << 16, 'x');
      for (long long gesendet = 0; gesendet < n && !ende_; gesendet += static_cast<long long>(block.size()))
        if (!AllesSenden(v, block.data(), static_cast<std::size_t>(std::min<long long>(n - gesendet, 1 << 16)))) return;
      return;
    }
  }
  if (ziel.find("..") != std::string::npos) ziel = "/";
  const fs::path pfad = fs::path(wurzel_) / ziel.substr(1);
  std::error_code f;
  std::string koerper;
  std::string typ = "application/octet-stream";
  if (fs::is_directory(pfad, f)) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad, f))
      namen.push_back(e.path().filename().string() + (e.is_directory() ? "/" : ""));
    std::sort(namen.begin(), namen.end());
    koerper = "<html><body><ul>\n";
    for (const std::string& n : namen) koerper += "<li><a href=\"" + n + "\">" + n + "</a></li>\n";
    koerper += "</ul></body></html>\n";
    typ = "text/html";
  } else if (fs::is_regular_file(pfad, f)) {
    std::ifstream datei(pfad, std::ios::binary);
    koerper.assign(std::istreambuf_iterator<char>(datei), {});
  } else {
    AllesSenden(v, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  AllesSenden(v, "HTTP/1.1 200 OK\r\nContent-Type: " + typ + "\r\nContent-Length: " +
                std::to_string(koerper.size()) + "\r\nConnection: close\r\n\r\n");
  if (kopf) return;
  if (const int ms = tropfen_; ms > 0 && !kopf) {
    for (std::size_t i = 0; i < koerper.size() && !ende_; ++i) {
      if (!AllesSenden(v, koerper.data() + i, 1)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    return;
  }
  const long grenze = anhalten_;
  if (grenze > 0 && static_cast<long>(koerper.size()) > grenze) {
    AllesSenden(v, koerper.data(), static_cast<std::size_t>(grenze));
    return warten();
  }
  AllesSenden(v, koerper);
}

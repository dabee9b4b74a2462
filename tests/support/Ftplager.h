// Ein kleiner FTP-Server fuer Tests: liefert die Dateien eines Ordners auf 127.0.0.1, nur lesend
// und nur passiv (EPSV/PASV), Ordner als Liste im Stil von "ls -l". Er lebt so lange wie das
// Objekt, bedient eine Steuerverbindung nach der anderen und endet von selbst.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class Ftplager {
 public:
  explicit Ftplager(std::string wurzel);
  ~Ftplager();
  Ftplager(const Ftplager&) = delete;
  Ftplager& operator=(const Ftplager&) = delete;

  int Port() const { return port_; }
  // "ftp://127.0.0.1:PORT" + pfad
  std::string Adresse(const std::string& pfad = "") const;
  int Uebertragungen() const { return uebertragungen_; }  // RETR und LIST

 private:
  void Laufen();
  void Bedienen(int steuer);

  std::string wurzel_;
  int lauscher_ = -1;
  int port_ = 0;
  std::atomic<bool> ende_{false};
  std::atomic<int> uebertragungen_{0};
  std::thread faden_;
};

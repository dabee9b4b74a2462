// Ein kleiner HTTP-Server fuer Tests: liefert die Dateien eines Ordners auf 127.0.0.1 an einem
// freien Port, Ordner als Liste von Verweisen. Er lebt so lange wie das Objekt, beantwortet
// hoechstens kMaxAnfragen Anfragen und endet von selbst.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class Netzlager {
 public:
  static constexpr int kMaxAnfragen = 2000;

  explicit Netzlager(std::string wurzel);
  ~Netzlager();
  Netzlager(const Netzlager&) = delete;
  Netzlager& operator=(const Netzlager&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT" + pfad
  std::string Adresse(const std::string& pfad = "") const;
  // Ab jetzt: nach so vielen Bytes einer Datei bleibt die Antwort stehen (bis zum Ende des
  // Servers); 0 = aus.
  void AnhaltenNach(long bytes) { anhalten_ = bytes; }
  // Antwortet gar nicht mehr: nimmt Verbindungen an und schweigt.
  void Schweigen(bool an) { schweigen_ = an; }
  int Anfragen() const { return anfragen_; }
  // Fuer diesen Pfad (z. B. "/mods.d/") genau diese Antwort, Kopf und Koerper, statt der Datei;
  // leer: wieder die Datei.
  void Antwort(const std::string& pfad, std::string roh);
  // Fuer diesen Pfad ein Kopf mit der Laenge bytes und ebenso viele Bytes (bis der Anrufer aufgibt).
  void Riesig(const std::string& pfad, long long bytes);
  // Jede Datei tropft: ein Byte je so viele Millisekunden; 0 = aus.
  void Tropfen(int ms) { tropfen_ = ms; }

  // Ein Port auf 127.0.0.1, an dem niemand lauscht (gebunden und wieder freigegeben).
  static int FreierPort();

 private:
  void Laufen();
  void Bedienen(int verbindung);

  std::string wurzel_;
  int lauscher_ = -1;
  int port_ = 0;
  std::atomic<bool> ende_{false};
  std::atomic<long> anhalten_{0};
  std::atomic<bool> schweigen_{false};
  std::atomic<int> anfragen_{0};
  std::atomic<int> tropfen_{0};
  std::mutex m_;
  std::map<std::string, std::string> antworten_;
  std::map<std::string, long long> riesig_;
  std::thread faden_;
};

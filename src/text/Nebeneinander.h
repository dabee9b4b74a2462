// Zwei Arbeiten zugleich: eine auf dem aufrufenden Faden, eine auf einem zweiten. Laesst sich kein
// Faden starten, laufen beide nacheinander hier; eine Ausnahme des zweiten Fadens kommt beim
// Aufrufer an, nachdem beide fertig sind.
#pragma once

#include <exception>
#include <thread>

// Fuehrt vorn aus und, wenn gegeben, hinten zugleich in einem zweiten Faden.
template <class Vorn, class Hinten>
void Nebeneinander(Vorn&& vorn, Hinten* hinten) {
  if (!hinten) {
    vorn();
    return;
  }
  std::exception_ptr fehler;
  std::thread faden;
  try {
    faden = std::thread([&] {
      try {
        (*hinten)();
      } catch (...) {
        fehler = std::current_exception();
      }
    });
  } catch (const std::exception&) {
    (*hinten)();
  }
  try {
    vorn();
  } catch (...) {
    if (faden.joinable()) faden.join();
    throw;
  }
  if (faden.joinable()) faden.join();
  if (fehler) std::rethrow_exception(fehler);
}

/*
 * Guesses whether a Bible text is English by counting common German and English function words in
 * its first lines. Each line loses its address, is cut into lowercase words, and the three totals
 * decide at the end.
 */
#include "import/Sprachhinweis.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

bool TextNichtDeutsch(const Zeilenliste& originaltext, std::size_t zeilen) {
  static const std::set<std::string, std::less<>> kDeutsch = {
      "und", "der", "die", "das", "den", "dem", "des", "ist", "nicht", "zu", "er", "sie",
      "ich", "mit", "von", "auf", "ein", "eine", "sich", "wird", "sprach", "aber"};
  static const std::set<std::string, std::less<>> kEnglisch = {
      "and", "the", "of", "to", "that", "he", "is", "unto", "for", "his", "they", "it",
      "with", "was", "not", "said", "you", "him", "them", "but"};
  // 400 words with 30 English and 10 German hits count as English, since 30 > 20 and 30 * 20 >
  // 400. With 15 German hits, 30 > 30 fails.
  long deutsch = 0, andere = 0, woerter = 0;
  const std::size_t n = std::min(zeilen, originaltext.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view z = originaltext[i];
    // Adresse "Buch Kapitel,Vers " ueberspringen.
    for (int leer = 0; leer < 2 && !z.empty(); ++leer) {
      const std::size_t p = z.find(' ');
      z = p == std::string_view::npos ? std::string_view() : z.substr(p + 1);
    }
    std::string wort;
    auto zaehlen = [&] {
      if (wort.empty()) return;
      ++woerter;
      if (kDeutsch.count(wort)) ++deutsch;
      else if (kEnglisch.count(wort)) ++andere;
      wort.clear();
    };
    for (char c : z) {
      const auto u = static_cast<unsigned char>(c);
      if (std::isalpha(u) || u >= 0x80) wort += static_cast<char>(std::tolower(u));
      else zaehlen();
    }
    // A line has no separator after its last word, so that word must be counted here.
    zaehlen();
  }
  // Nur ein deutlich englischer Text bekommt den Hinweis; bei anderen Sprachen und kleinen
  // Texten ist die Zaehlung zu unsicher.
  return woerter >= 200 && andere > 2 * deutsch && andere * 20 > woerter;
}

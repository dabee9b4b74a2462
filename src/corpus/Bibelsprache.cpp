/*
 * Finds the language code of a Bible directory. The first line of the language file goes through
 * the normalisation, which trims it, drops country or script, folds it to lower case and looks it
 * up in a table of longer codes and names. Whatever yields no code ends in the default language,
 * so callers of the reading function get a non-empty result.
 */
#include "corpus/Bibelsprache.h"

#include "text/Dateien.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// ISO 639-2 (bibliographisch und terminologisch) und Namen nach ISO 639-1, fuer die Sprachen, in
// denen Bibeln verbreitet sind.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"ger", "de"}, {"deu", "de"}, {"german", "de"}, {"deutsch", "de"},
    {"eng", "en"}, {"english", "en"}, {"englisch", "en"},
    {"fre", "fr"}, {"fra", "fr"}, {"spa", "es"}, {"ita", "it"}, {"dut", "nl"}, {"nld", "nl"},
    {"por", "pt"}, {"rus", "ru"}, {"pol", "pl"}, {"cze", "cs"}, {"ces", "cs"}, {"slo", "sk"},
    {"slk", "sk"}, {"hun", "hu"}, {"fin", "fi"}, {"swe", "sv"}, {"dan", "da"}, {"nor", "no"},
    {"nob", "nb"}, {"nno", "nn"}, {"gre", "el"}, {"ell", "el"}, {"heb", "he"}, {"lat", "la"},
    {"ara", "ar"}, {"chi", "zh"}, {"zho", "zh"}, {"jpn", "ja"}, {"kor", "ko"}, {"ukr", "uk"},
    {"rum", "ro"}, {"ron", "ro"}, {"bul", "bg"}, {"hrv", "hr"}, {"srp", "sr"}, {"slv", "sl"},
    {"tur", "tr"}, {"afr", "af"}, {"est", "et"}, {"lav", "lv"}, {"lit", "lt"}, {"ice", "is"},
    {"isl", "is"}, {"wel", "cy"}, {"cym", "cy"}, {"gle", "ga"}, {"alb", "sq"}, {"sqi", "sq"},
    {"arm", "hy"}, {"hye", "hy"}, {"geo", "ka"}, {"kat", "ka"}, {"vie", "vi"}, {"ind", "id"},
    {"tgl", "tl"}, {"swa", "sw"}, {"epo", "eo"}, {"hin", "hi"}, {"per", "fa"}, {"fas", "fa"},
};

}  // namespace

std::string SprachcodeNormalisieren(std::string_view angabe) {
  while (!angabe.empty() && (angabe.front() == ' ' || angabe.front() == '\t')) angabe.remove_prefix(1);
  while (!angabe.empty() && (angabe.back() == ' ' || angabe.back() == '\t')) angabe.remove_suffix(1);
  // Nur die Sprache, ohne Land oder Schrift ("de-CH", "zh_Hant").
  std::string code(angabe.substr(0, angabe.find_first_of("-_")));
  // Folding comes before the test, so "GER" passes, while one digit, inner blank or non-ASCII byte
  // rejects the whole entry.
  for (char& c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return {};
  }
  for (const auto& [von, nach] : kCodes)
    if (code == von) return std::string(nach);
  // Codes missing from the table pass by length alone: "en" stays "en", but "french" has six
  // letters and gives an empty string.
  return code.size() == 2 || code.size() == 3 ? code : std::string();
}

std::string BibelspracheLesen(const std::string& bibelverzeichnis) {
  std::vector<std::string> zeilen;
  if (!ZeilenLesen(PfadVerbinden(bibelverzeichnis, kSprachdatei), zeilen) || zeilen.empty()) return kVorgabesprache;
  std::string_view erste = zeilen[0];
  // Ein BOM eines Editors stoert nicht.
  if (erste.starts_with("\xEF\xBB\xBF")) erste.remove_prefix(3);
  // The BOM must be gone by now, because its bytes would fail the letter test and turn a valid
  // "en" into the default.
  const std::string code = SprachcodeNormalisieren(erste);
  return code.empty() ? kVorgabesprache : code;
}

#include "import/Buchtabelle.h"

#include <unordered_map>

namespace {

// Die Reihenfolge ist die des Bibelverzeichnisses; die Apokryphen in der Folge der
// Lutherbibel, danach die der orthodoxen und anderer Kanones.
const std::vector<BuchEintrag> kBuecher = {
    {"Gen", 1, "1Mo", "1.Mo.", "1. Mose", "Genesis", "1. Buch Mose|Erstes Buch Mose", false},
    {"Exod", 2, "2Mo", "2.Mo.", "2. Mose", "Exodus", "2. Buch Mose|Zweites Buch Mose", false},
    {"Lev", 3, "3Mo", "3.Mo.", "3. Mose", "Levitikus", "3. Buch Mose|Leviticus", false},
    {"Num", 4, "4Mo", "4.Mo.", "4. Mose", "Numeri", "4. Buch Mose", false},
    {"Deut", 5, "5Mo", "5.Mo.", "5. Mose", "Deuteronomium", "5. Buch Mose", false},
    {"Josh", 6, "Jos", "Jos.", "Josua", "Das Buch Josua", "", false},
    {"Judg", 7, "Ri", "Ri.", "Richter", "Das Buch der Richter", "", false},
    {"Ruth", 8, "Rut", "Rut.", "Rut", "Das Buch Rut", "Ruth", false},
    {"1Sam", 9, "1Sam", "1.Sam.", "1. Samuel", "Das erste Buch Samuel", "", false},
    {"2Sam", 10, "2Sam", "2.Sam.", "2. Samuel", "Das zweite Buch Samuel", "", false},
    {"1Kgs", 11, "1Kön", "1.Kön.", "1. Könige", "Das erste Buch der Könige", "1Koe", false},
    {"2Kgs", 12, "2Kön", "2.Kön.", "2. Könige", "Das zweite Buch der Könige", "2Koe", false},
    {"1Chr", 13, "1Chr", "1.Chr.", "1. Chronik", "Das erste Buch der Chronik", "", false},
    {"2Chr", 14, "2Chr", "2.Chr.", "2. Chronik", "Das zweite Buch der Chronik", "", false},
    {"Ezra", 15, "Esr", "Esr.", "Esra", "Das Buch Esra", "", false},
    {"Neh", 16, "Neh", "Neh.", "Nehemia", "Das Buch Nehemia", "", false},
    {"Esth", 17, "Est", "Est.", "Ester", "Das Buch Ester", "Esther", false},
    {"Job", 18, "Hi", "Hi.", "Hiob", "Das Buch Hiob", "Ijob|Job", false},
    {"Ps", 19, "Ps", "Ps.", "Psalmen", "Der Psalter", "Psalm|Psalter", false},
    {"Prov", 20, "Spr", "Spr.", "Sprüche", "Die Sprüche Salomos", "Sprichwörter", false},
    {"Eccl", 21, "Pred", "Pred.", "Prediger", "Der Prediger Salomo", "Kohelet|Prediger Salomo", false},
    {"Song", 22, "Hld", "Hld.", "Hoheslied", "Das Hohelied Salomos", "Hohelied", false},
    {"Isa", 23, "Jes", "Jes.", "Jesaja", "Der Prophet Jesaja", "", false},
    {"Jer", 24, "Jer", "Jer.", "Jeremia", "Der Prophet Jeremia", "", false},
    {"Lam", 25, "Klgl", "Klgl.", "Klagelieder", "Die Klagelieder Jeremias", "Klagelieder Jeremias", false},
    {"Ezek", 26, "Hes", "Hes.", "Hesekiel", "Der Prophet Hesekiel", "Ezechiel", false},
    {"Dan", 27, "Dan", "Dan.", "Daniel", "Der Prophet Daniel", "", false},
    {"Hos", 28, "Hos", "Hos.", "Hosea", "Der Prophet Hosea", "", false},
    {"Joel", 29, "Joel", "Joel.", "Joel", "Der Prophet Joel", "", false},
    {"Amos", 30, "Am", "Am.", "Amos", "Der Prophet Amos", "", false},
    {"Obad", 31, "Obd", "Obd.", "Obadja", "Der Prophet Obadja", "", false},
    {"Jonah", 32, "Jona", "Jona.", "Jona", "Der Prophet Jona", "", false},
    {"Mic", 33, "Mi", "Mi.", "Micha", "Der Prophet Micha", "", false},
    {"Nah", 34, "Nah", "Nah.", "Nahum", "Der Prophet Nahum", "", false},
    {"Hab", 35, "Hab", "Hab.", "Habakuk", "Der Prophet Habakuk", "", false},
    {"Zeph", 36, "Zef", "Zef.", "Zefanja", "Der Prophet Zefanja", "Zephanja", false},
    {"Hag", 37, "Hag", "Hag.", "Haggai", "Der Prophet Haggai", "", false},
    {"Zech", 38, "Sach", "Sach.", "Sacharja", "Der Prophet Sacharja", "", false},
    {"Mal", 39, "Mal", "Mal.", "Maleachi", "Der Prophet Maleachi", "", false},
    {"Matt", 40, "Mt", "Mt.", "Matthäus", "Das Evangelium nach Matthäus", "", false},
    {"Mark", 41, "Mk", "Mk.", "Markus", "Das Evangelium nach Markus", "", false},
    {"Luke", 42, "Lk", "Lk.", "Lukas", "Das Evangelium nach Lukas", "", false},
    {"John", 43, "Joh", "Joh.", "Johannes", "Das Evangelium nach Johannes", "", false},
    {"Acts", 44, "Apg", "Apg.", "Apostelgeschichte", "Die Apostelgeschichte des Lukas", "", false},
    {"Rom", 45, "Röm", "Röm.", "Römer", "Der Brief des Paulus an die Römer", "Roemer", false},
    {"1Cor", 46, "1Kor", "1.Kor.", "1. Korinther", "Der erste Brief des Paulus an die Korinther", "", false},
    {"2Cor", 47, "2Kor", "2.Kor.", "2. Korinther", "Der zweite Brief des Paulus an die Korinther", "", false},
    {"Gal", 48, "Gal", "Gal.", "Galater", "Der Brief des Paulus an die Galater", "", false},
    {"Eph", 49, "Eph", "Eph.", "Epheser", "Der Brief des Paulus an die Epheser", "", false},
    {"Phil", 50, "Phil", "Phil.", "Philipper", "Der Brief des Paulus an die Philipper", "", false},
    {"Col", 51, "Kol", "Kol.", "Kolosser", "Der Brief des Paulus an die Kolosser", "", false},
    {"1Thess", 52, "1Thess", "1.Thess.", "1. Thessalonicher", "Der erste Brief des Paulus an die Thessalonicher", "1Thes", false},
    {"2Thess", 53, "2Thess", "2.Thess.", "2. Thessalonicher", "Der zweite Brief des Paulus an die Thessalonicher", "2Thes", false},
    {"1Tim", 54, "1Tim", "1.Tim.", "1. Timotheus", "Der erste Brief des Paulus an Timotheus", "", false},
    {"2Tim", 55, "2Tim", "2.Tim.", "2. Timotheus", "Der zweite Brief des Paulus an Timotheus", "", false},
    {"Titus", 56, "Tit", "Tit.", "Titus", "Der Brief des Paulus an Titus", "", false},
    {"Phlm", 57, "Phlm", "Phlm.", "Philemon", "Der Brief des Paulus an Philemon", "", false},
    {"Heb", 58, "Hebr", "Hebr.", "Hebräer", "Der Brief an die Hebräer", "", false},
    {"Jas", 59, "Jak", "Jak.", "Jakobus", "Der Brief des Jakobus", "", false},
    {"1Pet", 60, "1Petr", "1.Petr.", "1. Petrus", "Der erste Brief des Petrus", "", false},
    {"2Pet", 61, "2Petr", "2.Petr.", "2. Petrus", "Der zweite Brief des Petrus", "", false},
    {"1John", 62, "1Joh", "1.Joh.", "1. Johannes", "Der erste Brief des Johannes", "1Jo", false},
    {"2John", 63, "2Joh", "2.Joh.", "2. Johannes", "Der zweite Brief des Johannes", "2Jo", false},
    {"3John", 64, "3Joh", "3.Joh.", "3. Johannes", "Der dritte Brief des Johannes", "3Jo", false},
    {"Jude", 65, "Jud", "Jud.", "Judas", "Der Brief des Judas", "", false},
    {"Rev", 66, "Offb", "Offb.", "Offenbarung", "Die Offenbarung des Johannes", "Apokalypse", false},
    // Deuterokanonische Buecher.
    {"Jdt", 67, "Jdt", "Jdt.", "Judit", "Das Buch Judit", "Judith", true},
    {"Wis", 68, "Weish", "Weish.", "Weisheit", "Die Weisheit Salomos", "Weisheit Salomos", true},
    {"Tob", 69, "Tob", "Tob.", "Tobit", "Das Buch Tobit", "Tobias", true},
    {"Sir", 70, "Sir", "Sir.", "Sirach", "Das Buch Jesus Sirach", "Jesus Sirach", true},
    {"Bar", 71, "Bar", "Bar.", "Baruch", "Das Buch Baruch", "", true},
    {"EpJer", 0, "BrJer", "Br.Jer.", "Brief des Jeremia", "Der Brief des Jeremia", "Brief Jeremias|Brief Jeremia", true},
    {"1Macc", 72, "1Makk", "1.Makk.", "1. Makkabäer", "Das erste Buch der Makkabäer", "", true},
    {"2Macc", 73, "2Makk", "2.Makk.", "2. Makkabäer", "Das zweite Buch der Makkabäer", "", true},
    {"AddEsth", 75, "ZuEst", "Zu.Est.", "Zusätze zu Ester", "Stücke zu Ester", "Zusätze Ester|Stücke zu Esther", true},
    {"AddDan", 74, "ZuDan", "Zu.Dan.", "Zusätze zu Daniel", "Stücke zu Daniel", "Zusätze Daniel", true},
    {"EsthGr", 0, "EstGr", "Est.gr.", "Ester (griechisch)", "Das Buch Ester in griechischer Fassung", "", true},
    {"DanGr", 0, "DanGr", "Dan.gr.", "Daniel (griechisch)", "Das Buch Daniel in griechischer Fassung", "", true},
    {"PrAzar", 0, "GebAs", "Geb.As.", "Gebet Asarjas", "Das Gebet Asarjas und der Gesang der drei Männer", "", true},
    {"Sus", 0, "Sus", "Sus.", "Susanna", "Die Geschichte von Susanna", "", true},
    {"Bel", 0, "Bel", "Bel.", "Bel und der Drache", "Vom Bel und vom Drachen", "", true},
    {"PrMan", 76, "GebMan", "Geb.Man.", "Gebet Manasses", "Das Gebet Manasses", "Gebet des Manasse", true},
    {"1Esd", 0, "3Esr", "3.Esr.", "3. Esra", "Das dritte Buch Esra", "1 Esdras", true},
    {"2Esd", 0, "4Esr", "4.Esr.", "4. Esra", "Das vierte Buch Esra", "2 Esdras", true},
    {"3Macc", 77, "3Makk", "3.Makk.", "3. Makkabäer", "Das dritte Buch der Makkabäer", "", true},
    {"4Macc", 78, "4Makk", "4.Makk.", "4. Makkabäer", "Das vierte Buch der Makkabäer", "", true},
    {"AddPs", 0, "Ps151", "Ps.151", "Psalm 151", "Der hunderteinundfünfzigste Psalm", "", true},
};

void Eintragen(std::unordered_map<std::string, int>& m, std::string_view name, int index) {
  if (!name.empty()) m.emplace(BuchnameNormalisiert(name), index);
}

const std::unordered_map<std::string, int>& NamenVerzeichnis() {
  static const std::unordered_map<std::string, int> m = [] {
    std::unordered_map<std::string, int> v;
    for (int i = 0; i < static_cast<int>(kBuecher.size()); ++i) {
      const BuchEintrag& b = kBuecher[i];
      for (const char* n : {b.Kurz, b.KurzMPkt, b.Lang, b.Gehoben, b.Osis}) Eintragen(v, n, i);
      std::string_view weitere = b.Weitere;
      while (!weitere.empty()) {
        const auto p = weitere.find('|');
        Eintragen(v, weitere.substr(0, p), i);
        weitere = p == std::string_view::npos ? std::string_view() : weitere.substr(p + 1);
      }
    }
    return v;
  }();
  return m;
}

}  // namespace

const std::vector<BuchEintrag>& BuchTabelle() { return kBuecher; }

std::string BuchnameNormalisiert(std::string_view name) {
  std::string s;
  s.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == ' ' || c == '.' || c == '-' || c == '_' || c == '\t') continue;
    if (c >= 'A' && c <= 'Z') {
      s.push_back(static_cast<char>(c + 32));
    } else if (c == 0xC3 && i + 1 < name.size() &&
               (name[i + 1] == '\x84' || name[i + 1] == '\x96' || name[i + 1] == '\x9C')) {
      s.push_back(name[i]);
      s.push_back(static_cast<char>(static_cast<unsigned char>(name[i + 1]) + 0x20));  // Ä -> ä
      ++i;
    } else {
      s.push_back(static_cast<char>(c));
    }
  }
  return s;
}

int BuchSuchen(std::string_view name) {
  const auto& m = NamenVerzeichnis();
  const auto it = m.find(BuchnameNormalisiert(name));
  return it == m.end() ? -1 : it->second;
}

int BuchNachOsis(std::string_view osis) {
  for (int i = 0; i < static_cast<int>(kBuecher.size()); ++i)
    if (osis == kBuecher[i].Osis) return i;
  return -1;
}

int BuchNachZefania(int nummer) {
  if (nummer <= 0) return -1;
  for (int i = 0; i < static_cast<int>(kBuecher.size()); ++i)
    if (kBuecher[i].Zefania == nummer) return i;
  return -1;
}

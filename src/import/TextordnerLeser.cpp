/*
 * Reads a folder of text files, one per biblical book, into an ImportBibel. TextordnerLesen
 * collects and sorts the paths, matches each .txt name to a book and hands the file to
 * BuchdateiLesen, which works line by line as a small state machine: chapter lines open a chapter,
 * numbered lines open a verse, and other text joins the open verse or is counted as a heading.
 * Text lines pass through TextzeileBereinigen first, whose stripping steps depend on their order.
 * Notes and stripped pieces accumulate in the bibel passed in, while a failure in one book ends
 * the import.
 */
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "import/Buchtabelle.h"
#include "import/Leser.h"
#include "text/Dateien.h"

namespace fs = std::filesystem;

namespace {

// Entfernt von "<marke" bis einschliesslich des naechsten "</marke>" (Fussnoten); das
// Entfernte kommt nach weg.
void MitInhaltEntfernen(std::string& s, const std::string& anfang, const std::string& bedingung,
                        const std::string& ende, std::vector<std::string>& weg) {
  std::size_t p = 0;
  while ((p = s.find(anfang, p)) != std::string::npos) {
    const std::size_t tagEnde = s.find('>', p);
    // The condition is looked for only inside the opening tag. A span without "fussnote" there is
    // stepped over and keeps its content.
    if (!bedingung.empty() && (tagEnde == std::string::npos ||
                               s.substr(p, tagEnde - p).find(bedingung) == std::string::npos)) {
      p += anfang.size();
      continue;
    }
    const std::size_t q = s.find(ende, p);
    // Without a closing tag the rest of the line counts as part of the note and is dropped with
    // it.
    if (q == std::string::npos) {
      weg.push_back(s.substr(p));
      s.erase(p);
      break;
    }
    weg.push_back(s.substr(p, q + ende.size() - p));
    // p stays put, because after the erase it already points at the text that followed; a note
    // directly behind this one is still found.
    s.erase(p, q + ende.size() - p);
  }
}

// Drops tags but keeps the text between them: "<i>Wort</i>" becomes "Wort", while "a < b" stays
// whole. A "<" that is never closed by ">" is copied like any other character.
std::string MarkenEntfernen(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') {
      // Nur echte Marken: "<" gefolgt von Buchstabe oder "/".
      if (i + 1 < s.size() && (std::isalpha(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '/')) {
        const std::size_t q = s.find('>', i);
        if (q != std::string::npos) {
          i = q;
          continue;
        }
      }
    }
    r.push_back(s[i]);
  }
  return r;
}

// Appends one code point as one to four UTF-8 bytes. U+00E4 takes the second branch: 0xE4 >> 6 is
// 3, giving 0xC3, and 0xE4 & 0x3F is 0x24, giving 0xA4. The upper limit is not tested here;
// ReferenzenAufloesen keeps cp below 0x110000.
void Utf8Anhaengen(std::string& r, unsigned long cp) {
  if (cp < 0x80) {
    r.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Works in a single pass, so its output is not resolved again: "&amp;lt;" yields "&lt;" and not
// "<". Unknown names stay in the text as they were.
std::string ReferenzenAufloesen(const std::string& s) {
  static const std::map<std::string, std::string> kNamen = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      const std::size_t q = s.find(';', i);
      // The distance limit allows names of up to nine characters, so a plain "&" does not pair
      // with a semicolon much later in the line.
      if (q != std::string::npos && q - i <= 10) {
        const std::string name = s.substr(i + 1, q - i - 1);
        if (name.size() > 1 && name[0] == '#') {
          try {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            // std::stoul throws when there are no digits or the number is too large. The empty
            // catch then lets control reach the push_back below, which keeps the reference
            // literally.
            const unsigned long cp = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
            if (cp > 0 && cp < 0x110000) {
              Utf8Anhaengen(r, cp);
              i = q;
              continue;
            }
          } catch (...) {
          }
        } else if (const auto it = kNamen.find(name); it != kNamen.end()) {
          r += it->second;
          i = q;
          continue;
        }
      }
    }
    r.push_back(s[i]);
  }
  return r;
}

std::string QuerverweiseEntfernen(const std::string& s, std::vector<std::string>& weg) {
  // Lines without a brace skip the conversion to QString and the regular expression altogether.
  if (s.find('{') == std::string::npos) return s;
  // Eine Stelle: [Buch] [V.]Kapitel[,Vers][-Vers][.Vers]...
  static const QString stelle = QStringLiteral(
      R"((?:(?:\d\.\s?)?\p{Lu}\p{Ll}*\.?\s*)?(?:V\.\s*)?\d+[a-e]?(?:,\s*\d+[a-e]?)?(?:\s*[-–.]\s*\d+[a-e]?(?:,\s*\d+[a-e]?)?)*(?:ff?\.?)?)");
  static const QString vorsatz =
      QStringLiteral(R"((?:(?:vgl[.,]|s\.)\s*(?:(?:zu|auch|dazu|noch)\s+)?)?)");
  // %1 is a single passage and %2 an optional lead-in, so "{vgl. Mt 5,3; Lk 6,20}" matches as two
  // passages separated by a semicolon. Each passage needs a number, therefore "{Sela}" stays in
  // the text. The leading \s* takes the space before the brace along, which avoids a double space.
  static const QRegularExpression verweis(
      QStringLiteral(R"(\s*\{\s*%2%1(?:\s*[;,]\s*%2%1)*\s*\})").arg(stelle, vorsatz),
      QRegularExpression::UseUnicodePropertiesOption);
  QString q = QString::fromUtf8(s);
  // The matches must be collected before remove() deletes them from q.
  for (auto it = verweis.globalMatch(q); it.hasNext();) weg.push_back(it.next().captured().trimmed().toStdString());
  q.remove(verweis);
  return q.toStdString();
}

// Recognises outline numbering such as "II. ", "3. " or "ab) " at the start of a line. A verse
// line "3 Text" has no dot and does not match.
bool IstStrukturUeberschrift(const std::string& s) {
  static const QRegularExpression muster(QStringLiteral(R"(^([IVXLC]+\.|\d+\.|[a-z]{1,3}\))\s)"));
  return muster.match(QString::fromUtf8(s)).hasMatch();
}

// Nach einer Leerzeile: ist die Zeile Fortsetzung eines Verses (und keine Ueberschrift)?
bool SiehtAusWieVerstext(const std::string& s) {
  if (s.empty()) return false;
  if (s.size() >= 2 && s[0] >= 'a' && s[0] <= 'z' && s[1] == ' ') return true;  // Versteil "b ..."
  // Has to come before the lowercase test: "a) Titel" starts with a small letter and would
  // otherwise pass as verse text.
  if (IstStrukturUeberschrift(s)) return false;
  const auto erstes = static_cast<unsigned char>(s[0]);
  if (erstes >= 'a' && erstes <= 'z') return true;
  // The UTF-8 bytes of the small umlauts ä, ö and ü, which the single-byte comparison above cannot
  // see.
  if (s.rfind("\xC3\xA4", 0) == 0 || s.rfind("\xC3\xB6", 0) == 0 || s.rfind("\xC3\xBC", 0) == 0)
    return true;
  static const char* kSatzzeichen[] = {".", ",", ";", ":", "!", "?", "\xC2\xBB", "\xC2\xAB",
                                       "\xE2\x80\xBA", "\xE2\x80\xB9", "\xE2\x80\x93", "\"",
                                       "\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x99"};
  // A line starting with a capital counts as verse text only if it ends in punctuation: "Und er
  // sprach:" is accepted, "Der Turmbau" is not.
  for (const char* z : kSatzzeichen) {
    const std::size_t n = std::char_traits<char>::length(z);
    if (s.size() >= n && s.compare(s.size() - n, n, z) == 0) return true;
  }
  return false;
}

// "12 Und" gives number 12 and rest "Und", and a bare "12" gives an empty rest; "12. Und" is
// refused. The limit of four digits keeps std::stoi in range. nummer may be written even when the
// result is false, as with "0 Text", so use it only after true.
bool IstVerszeile(const std::string& s, int& nummer, std::string& rest) {
  std::size_t i = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i == 0 || i > 4) return false;
  if (i < s.size() && s[i] != ' ') return false;
  nummer = std::stoi(s.substr(0, i));
  rest = i < s.size() ? s.substr(i + 1) : std::string();
  return nummer > 0;
}

// The line must consist of "Kapitel " and one to four digits only. "Kapitel 12" gives 12, while
// "Kapitel 1 Text" is treated as ordinary text by the caller.
bool IstKapitelzeile(const std::string& s, int& nummer) {
  if (s.rfind("Kapitel ", 0) != 0) return false;
  const std::string zahl = s.substr(8);
  if (zahl.empty() || zahl.size() > 4 ||
      !std::all_of(zahl.begin(), zahl.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  nummer = std::stoi(zahl);
  return nummer > 0;
}

bool IstBlockAnfang(const std::string& s) {
  return s == "<blockquote>" || s == "<ul>" || s.rfind("<blockquote ", 0) == 0;
}
bool IstBlockEnde(const std::string& s) { return s == "</blockquote>" || s == "</ul>"; }

// Liest eine Buchdatei. Fehler nur, wenn Text da ist, aber keine Kapitelzeile.
ImportErgebnis BuchdateiLesen(const fs::path& datei, const std::string& anzeige, ImportBuch& buch,
                              std::vector<std::string>& hinweise, Auslassungen& ausgelassen) {
  std::vector<std::string> zeilen;
  if (const DateiErgebnis e = ZeilenLesen(datei.string(), zeilen); !e)
    return ImportErgebnis::Fehlschlag("Die Datei „" + anzeige + "“ kann nicht gelesen werden: " +
                                      e.Fehler);
  // A byte order mark would otherwise sit in front of the first "Kapitel" and hide that line from
  // the prefix test.
  if (!zeilen.empty() && zeilen[0].rfind("\xEF\xBB\xBF", 0) == 0) zeilen[0].erase(0, 3);

  // Nesting depth of quote and list blocks. Inside a block a leading number does not start a
  // verse; the line belongs to the verse already open.
  int tiefe = 0;
  bool leerDavor = true;
  bool inhalt = false;
  int ueberschriften = 0;
  // Points into the verse vector of the last chapter. It is set anew after every push_back and
  // cleared when a chapter is added, so it does not outlive a reallocation.
  ImportVers* vers = nullptr;
  for (const std::string& roh : zeilen) {
    const std::string s = ZeileBereinigen(roh);
    if (s.empty()) {
      leerDavor = true;
      continue;
    }
    inhalt = true;
    if (IstBlockAnfang(s)) {
      ++tiefe;
      continue;
    }
    if (IstBlockEnde(s)) {
      // Clamped at zero: after a surplus closing tag a negative depth would keep the verse test,
      // which needs exactly 0, from succeeding.
      tiefe = std::max(0, tiefe - 1);
      continue;
    }
    // Block tags leave leerDavor alone, so a blank line before a tag still counts for the first
    // text line after it.
    const bool leer = leerDavor;
    leerDavor = false;
    int nummer = 0;
    if (IstKapitelzeile(s, nummer)) {
      buch.Kapitel.push_back(ImportKapitel{nummer, {}});
      vers = nullptr;
      continue;
    }
    std::vector<Ausgelassenes> weg;
    const std::string text = TextzeileBereinigen(s, &weg);
    std::string rest;
    // Decided before the omissions are booked, because a note in a line that opens a verse belongs
    // to the new verse, not to the previous one.
    const bool verszeile = !buch.Kapitel.empty() && tiefe == 0 && IstVerszeile(text, nummer, rest);
    if (!weg.empty()) {
      std::string wo = BuchTabelle()[buch.Buch].KurzMPkt;
      if (!buch.Kapitel.empty()) wo += " " + std::to_string(buch.Kapitel.back().Kapitel);
      if (verszeile || vers) wo += "," + std::to_string(verszeile ? nummer : vers->Vers);
      for (const Ausgelassenes& w : weg) ausgelassen.Zaehlen(w.Art, wo, w.Text);
    }
    if (verszeile) {
      buch.Kapitel.back().Verse.push_back(ImportVers{nummer, {}});
      vers = &buch.Kapitel.back().Verse.back();
      VersTextAnhaengen(*vers, rest);
      continue;
    }
    // Text joins the open verse if it is inside a block, follows without a blank line, or looks
    // like verse text after one. What remains is counted as a heading.
    if (vers && (tiefe > 0 || !leer || SiehtAusWieVerstext(text))) {
      VersTextAnhaengen(*vers, text);
      continue;
    }
    ++ueberschriften;
  }
  // An empty file is no error. The book keeps no chapters, and the caller therefore does not add
  // it.
  if (!inhalt) {
    hinweise.push_back("Datei „" + anzeige + "“ übergangen: sie ist leer.");
    return {};
  }
  if (buch.Kapitel.empty())
    return ImportErgebnis::Fehlschlag("Die Datei „" + anzeige +
                                      "“ enthält keine Kapitel (erwartet werden Zeilen „Kapitel 1“, "
                                      "„Kapitel 2“ … und darunter Verszeilen „1 Text“).");
  if (ueberschriften > 0)
    hinweise.push_back(std::string(BuchTabelle()[buch.Buch].Lang) + ": " +
                       std::to_string(ueberschriften) +
                       " Überschriften und Zwischentexte übergangen (kein Verstext).");
  return {};
}

// Buchname aus dem Dateinamen: eine vorangestellte Ordnungszahl ("01 - ") faellt weg.
int BuchAusDateiname(const std::string& stamm, std::string& name) {
  static const QRegularExpression nummer(QStringLiteral(R"(^\d+\s*[-_]\s*)"));
  const QString q = QString::fromUtf8(stamm);
  const QRegularExpressionMatch m = nummer.match(q);
  // "01 - Genesis" is looked up as "Genesis". If the shortened name is no known book, the whole
  // stem is tried, since the number may belong to the name.
  if (m.hasMatch()) {
    name = q.mid(m.capturedLength()).toStdString();
    const int b = BuchSuchen(name);
    if (b >= 0) return b;
  }
  name = stamm;
  return BuchSuchen(stamm);
}

bool IstRechtedatei(const std::string& name) {
  static const char* kNamen[] = {"herkunft.md", "herkunft.txt", "lizenz.md", "lizenz.txt",
                                 "license", "license.md", "license.txt", "rechte.txt",
                                 "copying", "readme.md"};
  std::string klein = name;
  std::transform(klein.begin(), klein.end(), klein.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(kNamen), std::end(kNamen), klein) != std::end(kNamen);
}

}  // namespace

// Notes go first, because their tags mark what to cut. References are resolved after the tags, so
// an encoded "&lt;i&gt;" survives as text, and before the cross references, so a brace written as
// "&#123;" is recognised too. With weg null the pieces are dropped unrecorded.
std::string TextzeileBereinigen(const std::string& zeile, std::vector<Ausgelassenes>* weg) {
  std::string s = zeile;
  std::vector<std::string> fussnoten, querverweise;
  MitInhaltEntfernen(s, "<span", "fussnote", "</span>", fussnoten);
  MitInhaltEntfernen(s, "<sup", "", "</sup>", fussnoten);
  s = ReferenzenAufloesen(MarkenEntfernen(s));
  s = QuerverweiseEntfernen(s, querverweise);
  if (weg) {
    // The notes were cut out with their tags, so they need the same cleaning before they are
    // recorded.
    for (const std::string& f : fussnoten)
      weg->push_back({Auslassung::Fussnote, ReferenzenAufloesen(MarkenEntfernen(f))});
    for (const std::string& q : querverweise) weg->push_back({Auslassung::Querverweis, q});
  }
  return ZeileBereinigen(s);
}

ImportErgebnis TextordnerLesen(const std::string& ordner, const LeseOptionen& optionen,
                               ImportBibel& bibel) {
  std::error_code f;
  if (!fs::is_directory(ordner, f))
    return ImportErgebnis::Fehlschlag("Der Textordner „" + ordner +
                                      "“ existiert nicht oder ist kein Ordner.");
  std::vector<fs::path> dateien;
  std::vector<std::string> rechte;
  for (auto it = fs::recursive_directory_iterator(ordner, f); !f && it != fs::end(it);
       it.increment(f)) {
    if (!it->is_regular_file(f)) continue;
    const fs::path& p = it->path();
    if (IstRechtedatei(p.filename().string())) {
      // The first rights file that yields lines wins; later ones are skipped and produce no note.
      if (rechte.empty()) {
        ZeilenLesen(p.string(), rechte);
        // Der Rechtetext erscheint beim Start als Text, nicht als Markdown-Quelltext.
        const std::string n = p.filename().string();
        if (n.size() > 3 && (n.compare(n.size() - 3, 3, ".md") == 0 || n.compare(n.size() - 3, 3, ".MD") == 0))
          for (std::string& z : rechte) z = MarkdownAlsText(z);
      }
      continue;
    }
    dateien.push_back(p);
  }
  if (f)
    return ImportErgebnis::Fehlschlag("Der Textordner „" + ordner +
                                      "“ kann nicht gelesen werden: " + SystemFehlertext(f.value()) + ".");
  // Directory iteration has no defined order. Sorting fixes the order of books and notes, and lets
  // number prefixes such as "01" take effect.
  std::sort(dateien.begin(), dateien.end());

  std::map<int, std::string> gefunden;  // Buch -> Datei
  long gelesen = 0;
  for (const fs::path& p : dateien) {
    optionen.Melden(gelesen++, static_cast<long>(dateien.size()));
    const std::string anzeige = fs::relative(p, ordner, f).string();
    std::string erweiterung = p.extension().string();
    std::transform(erweiterung.begin(), erweiterung.end(), erweiterung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (erweiterung != ".txt") {
      bibel.Hinweise.push_back("Datei „" + anzeige + "“ übergangen: keine Textdatei (.txt).");
      continue;
    }
    std::string name;
    const int b = BuchAusDateiname(p.stem().string(), name);
    if (b < 0) {
      bibel.Hinweise.push_back("Datei „" + anzeige +
                               "“ übergangen: kein Bibelbuch im Dateinamen erkannt.");
      continue;
    }
    const BuchEintrag& eintrag = BuchTabelle()[b];
    if (const auto it = gefunden.find(b); it != gefunden.end())
      return ImportErgebnis::Fehlschlag("Das Buch „" + std::string(eintrag.Lang) +
                                        "“ steht in zwei Dateien: „" + it->second + "“ und „" +
                                        anzeige + "“.");
    // Entered before the deuterocanonical check and before reading, so a skipped or empty book
    // still counts as recognised and a second file for it still fails.
    gefunden[b] = anzeige;
    if (eintrag.Deuterokanonisch && !optionen.MitApokryphen) {
      bibel.Hinweise.push_back("Datei „" + anzeige + "“ übergangen: " + eintrag.Lang +
                               " ist deuterokanonisch (aufnehmen mit --mit-apokryphen).");
      continue;
    }
    ImportBuch buch;
    buch.Buch = b;
    buch.QuellName = name;  // der Name im Dateinamen ist der Name der Quelle
    if (ImportErgebnis e = BuchdateiLesen(p, anzeige, buch, bibel.Hinweise, bibel.Ausgelassen); !e) return e;
    if (!buch.Kapitel.empty()) bibel.Buecher.push_back(std::move(buch));
  }
  if (gefunden.empty())
    return ImportErgebnis::Fehlschlag(
        "Im Textordner „" + ordner +
        "“ wurde kein Bibelbuch erkannt. Erwartet wird eine Textdatei je Buch mit dem deutschen "
        "Buchnamen im Dateinamen, z. B. „01 - Genesis.txt“ oder „Matthäus.txt“.");
  if (bibel.Titel.empty()) bibel.Titel = fs::path(ordner).lexically_normal().filename().string();
  // With a trailing slash, as in "/a/Bibel/", the normalised path has an empty filename; its
  // parent then supplies "Bibel".
  if (bibel.Titel.empty()) bibel.Titel = fs::path(ordner).lexically_normal().parent_path().filename().string();
  bibel.Rechte = rechte;
  if (bibel.Rechte.empty()) bibel.Rechte.push_back("Quelle: Textordner " + ordner);
  return {};
}

// "## Siehe [Text](Adresse)" loses the marks and the space, then the link becomes "Text
// (Adresse)". A "#" without a following space is kept.
std::string MarkdownAlsText(const std::string& zeile) {
  std::string z = zeile;
  // Ueberschrift: "# ", "## " ...
  std::size_t i = 0;
  while (i < z.size() && z[i] == '#') ++i;
  if (i > 0 && i < z.size() && z[i] == ' ') z.erase(0, i + 1);
  std::string r;
  // Bytes from 0x80 up count as word characters, so an underscore next to an umlaut is treated
  // like one next to a letter.
  auto wortzeichen = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); };
  for (std::size_t k = 0; k < z.size(); ++k) {
    const char c = z[k];
    if (c == '[') {
      // [Text](Adresse)
      const std::size_t zu = z.find("](", k);
      const std::size_t ende = zu == std::string::npos ? std::string::npos : z.find(')', zu);
      if (ende != std::string::npos) {
        // The link text is converted recursively to lose its emphasis marks, while the address is
        // copied unchanged because underscores and asterisks can belong to it.
        r += MarkdownAlsText(z.substr(k + 1, zu - k - 1)) + " (" + z.substr(zu + 2, ende - zu - 2) + ")";
        k = ende;
        continue;
      }
    }
    if (c == '*' || c == '`') continue;
    // "_" nur am Wortrand: in Namen wie "Menge_Bibel" bleibt es.
    if (c == '_' && !(k > 0 && wortzeichen(z[k - 1]) && k + 1 < z.size() && wortzeichen(z[k + 1]))) continue;
    r += c;
  }
  return r;
}

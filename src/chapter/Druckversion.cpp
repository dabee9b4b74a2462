#include "chapter/Druckversion.h"
#include "pages/Druckmaler.h"

#include "text/Felder.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <charconv>

namespace {

// Ein Zahlenfeld des Codes (Positionen ab 1); false, wenn es fehlt oder keine Zahl ist.
bool Zahlfeld(std::string_view code, std::size_t pos, int& wert) {
  if (code.size() < pos) return false;
  std::string_view feld = code.substr(pos - 1, 3);
  if (!feld.empty() && feld.front() == '+') feld.remove_prefix(1);
  if (feld.empty()) return false;
  const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
  return fehler == std::errc() && ende == feld.data() + feld.size();
}

// Trunc(groesse * 1.3) und Trunc(groesse * 1.2) ohne Gleitkomma-Rundungsfehler.
int Abstandsvorgabe(int groesse) { return groesse * 13 / 10; }
int Zeilenvorgabe(int groesse) { return groesse * 12 / 10; }

// Punkte -> Pixel der Seite: die Seite hat 96 dpi (wie der Bildschirm, fuer den die Masse der
// Seite gedacht sind); gerundet wie die Schrifthoehe eines Windows-Geraets mit 96 dpi.
int PunktNachPixel(int punkte) { return (punkte * 96 + 36) / 72; }

bool GleichOhneGross(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

Format FormatLesen(std::string_view code) {
  Format f;
  f.Art = std::string(code.substr(0, 3));
  if (code.size() > 3) {
    const std::string_view stil = code.substr(3, 3);
    static constexpr std::string_view kStile[] = {"FKU", "FKN", "FNU", "FNN", "NKU", "NKN", "NNU", "NNN"};
    for (std::string_view s : kStile) {
      if (stil == s) {
        f.Fett = s[0] == 'F';
        f.Kursiv = s[1] == 'K';
        f.Unterstrichen = s[2] == 'U';
      }
    }
  }
  int wert = 0;
  f.Schriftgroesse = Zahlfeld(code, 8, wert) ? std::clamp(wert, 6, 50) : 10;
  f.Einzug = Zahlfeld(code, 12, wert) ? std::max(wert, 0) : 10;
  f.Abstand = Zahlfeld(code, 16, wert) && wert >= f.Schriftgroesse ? wert : Abstandsvorgabe(f.Schriftgroesse);
  f.Zeilenhoehe = Zahlfeld(code, 20, wert) && wert >= 0 ? wert : Zeilenvorgabe(f.Schriftgroesse);
  if (code.size() > 22) f.Schriftname = std::string(code.substr(22));
  return f;
}

QString Seitenschrift(const std::string& name) {
  // Die Codes nennen Windows-Schriften; ihre laufweitengleichen Entsprechungen sind installiert,
  // damit der Blocksatz auf jedem Rechner gleich ausfaellt.
  if (name.empty() || GleichOhneGross(name, "Arial")) return QStringLiteral("Liberation Sans");
  if (GleichOhneGross(name, "Times New Roman")) return QStringLiteral("Liberation Serif");
  if (GleichOhneGross(name, "Courier New")) return QStringLiteral("Liberation Mono");
  return QString::fromStdString(name);
}

Druckversion::Druckversion() : messbild_(1, 1, QImage::Format_RGB32) { schrift_ = SchriftIndex(format_); }

int Druckversion::SchriftIndex(const Format& f) {
  const int pixel = PunktNachPixel(f.Schriftgroesse);
  std::string schluessel = f.Schriftname + '|' + std::to_string(pixel) + (f.Fett ? "F" : "N") +
                           (f.Kursiv ? "K" : "N") + (f.Unterstrichen ? "U" : "N");
  for (std::size_t i = 0; i < schriften_.size(); ++i)
    if (schriften_[i].Schluessel == schluessel) return static_cast<int>(i);
  Schriftdaten s;
  s.Font = QFont(Seitenschrift(f.Schriftname));
  s.Font.setPixelSize(pixel);
  s.Font.setBold(f.Fett);
  s.Font.setItalic(f.Kursiv);
  s.Font.setUnderline(f.Unterstrichen);
  // Ohne Hinting haengen die Breiten nicht von Bildschirm- oder Druckereinstellungen ab.
  s.Font.setHintingPreference(QFont::PreferNoHinting);
  s.Masse = std::make_unique<QFontMetrics>(s.Font, &messbild_);
  s.Oberlaenge = s.Masse->ascent();
  s.Hoehe = s.Masse->height();
  s.Schluessel = std::move(schluessel);
  schriften_.push_back(std::move(s));
  return static_cast<int>(schriften_.size() - 1);
}

void Druckversion::FormatInterpreter(std::string_view code) {
  format_ = FormatLesen(code);
  schrift_ = SchriftIndex(format_);
}

void Druckversion::BreiteMerken(const std::string& text, int breite) {
  schriften_[static_cast<std::size_t>(schrift_)].Breiten[text] = breite;
}

int Druckversion::Textbreite(int schrift, const std::string& text) {
  Schriftdaten& s = schriften_[static_cast<std::size_t>(schrift)];
  if (const auto it = s.Breiten.find(text); it != s.Breiten.end()) return it->second;
  const int b = s.Masse->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  s.Breiten.emplace(text, b);
  return b;
}

void Druckversion::NeueSeite() {
  ++letzteSeite_;
  if (letzteSeite_ > hoechsteSeite_) {
    seiten_.emplace_back();
    hoechsteSeite_ = letzteSeite_;
  } else {
    // Die Seite einer frueheren Druckversion wird wiederverwendet.
    seiten_[static_cast<std::size_t>(letzteSeite_)].Stuecke.clear();
  }
  AnzeigeSeite = letzteSeite_;
}

void Druckversion::Setzen(int x, int y, const std::string& text) {
  if (text.empty()) return;
  seiten_[static_cast<std::size_t>(letzteSeite_)].Stuecke.push_back({x, y, schrift_, text});
}

Druckversion::Zeilenergebnis Druckversion::ZeileMitRandausgleich(int n, int erstes, int y, int breite, int x) {
  if (breite <= 0) return {true, n};
  std::string mitLeer;
  const auto wort = [&](int j) -> const std::string& {
    if (j == erstes) return woerter_[static_cast<std::size_t>(j)];
    mitLeer.assign(1, ' ');
    mitLeer += woerter_[static_cast<std::size_t>(j)];
    return mitLeer;
  };

  // Messen, bis ein Wort nicht mehr passt oder der Absatz zu Ende ist.
  int w = 0, i = erstes - 1, letzteBreite = 0;
  bool fertig = false;
  for (;;) {
    if (i < n) {
      ++i;
      letzteBreite = Textbreite(wort(i));
      w += letzteBreite;
    } else {
      fertig = true;
    }
    if (fertig || w > breite) break;
  }

  if (fertig) {
    // Der Rest passt: linksbuendig.
    if (erstes > n) return {true, n};
    int pos = x;
    for (int j = erstes; j <= n; ++j) {
      const std::string& t = wort(j);
      Setzen(pos, y, t);
      pos += Textbreite(t);
    }
    return {true, n};
  }

  // Wort i passt nicht mehr: die Woerter davor auf die volle Breite verteilen; die r uebrigen
  // Pixel bekommen die r rechten Luecken, so endet das letzte Wort genau bei x + breite.
  w -= letzteBreite;
  int letztes = i - 1;
  const int g = letztes - erstes;
  int e = 0, r = 0;
  if (g > 0) {
    e = (breite - w) / g;
    r = (breite - w) - g * e;
  }
  Setzen(x, y, woerter_[static_cast<std::size_t>(erstes)]);
  int pos = x + Textbreite(woerter_[static_cast<std::size_t>(erstes)]);
  if (letztes < erstes) letztes = erstes;  // ein Wort breiter als die Zeile steht allein
  for (int j = erstes + 1; j <= letztes; ++j) {
    const std::string& t = wort(j);
    const int tb = Textbreite(t);
    const int plus = j > letztes - r ? e + 1 : e;
    Setzen(pos + plus, y, t);
    pos += plus + tb;
  }
  return {false, letztes};
}

void Druckversion::Rendern(const std::vector<std::string>& zeilen, const std::vector<std::string>& formate) {
  static const std::string kLeer;
  PosY = RandOben;
  letzteSeite_ = -1;
  NeueSeite();
  const int grenze = Seitenhoehe - RandOben;

  for (std::size_t a = 0; a < zeilen.size(); ++a) {
    const std::string& code = a < formate.size() ? formate[a] : kLeer;
    FelderErgebnis felder = FelderZerlegen(" ", zeilen[a], 1, MaxWoerter, true);
    int n = felder.Anzahl;
    for (int k = 1; k <= MaxWoerter; ++k) woerter_[static_cast<std::size_t>(k)] = std::move(felder.Felder[static_cast<std::size_t>(k)]);
    std::string rest = std::move(felder.Rest);

    FormatInterpreter(code);
    const int x = RandLinks + format_.Einzug;
    const int breite = Seitenbreite - RandRechts - x;
    PosY += format_.Abstand;
    const int s = format_.Schriftgroesse;
    const auto seitenwechsel = [&] {
      NeueSeite();
      FormatInterpreter(code);
      PosY = RandOben + s;
    };
    // Die erste Zeile eines Absatzes darf unter dem unteren Rand beginnen, aber nicht ueber die
    // Seite hinausragen: sonst fiele eine Ueberschrift nach einer vollen Seite aus dem Blatt.
    if (n > 0 && PosY + schriften_[static_cast<std::size_t>(schrift_)].Hoehe > Seitenhoehe) seitenwechsel();

    int erstes = 1;
    for (;;) {
      Zeilenergebnis z = ZeileMitRandausgleich(n, erstes, PosY, breite, x);
      // Endet das Feld der 300 Woerter, ist der Absatz erst mit leerem Rest fertig.
      const bool fertig = z.Fertig && rest.empty();
      if (!fertig) PosY += format_.Zeilenhoehe;
      if (PosY > grenze) seitenwechsel();
      if (fertig) break;
      if (!rest.empty() && z.Letztes > 200) {
        // Die noch nicht gesetzten Woerter nach vorn, den Rest dahinter zerlegen.
        int c = 0;
        for (int k = z.Letztes + 1; k <= MaxWoerter; ++k) {
          auto& w = woerter_[static_cast<std::size_t>(k)];
          if (w.empty()) continue;
          ++c;
          if (c != k) woerter_[static_cast<std::size_t>(c)] = std::move(w);
        }
        FelderErgebnis neu = FelderZerlegen(" ", rest, c + 1, MaxWoerter, true);
        for (int k = c + 1; k <= MaxWoerter; ++k)
          woerter_[static_cast<std::size_t>(k)] = std::move(neu.Felder[static_cast<std::size_t>(k)]);
        // Ein Rest nur aus Leerzeichen ergibt kein Feld; die vorgezogenen Woerter bleiben.
        n = std::max(neu.Anzahl, c);
        rest = std::move(neu.Rest);
        z.Letztes = 0;
      }
      erstes = z.Letztes + 1;
    }
  }
  AnzeigeSeite = letzteSeite_;
}

std::size_t Druckversion::Speicherbedarf() const {
  std::size_t bytes = seiten_.capacity() * sizeof(Druckseite);
  for (const Druckseite& s : seiten_) {
    bytes += s.Stuecke.capacity() * sizeof(Textstueck);
    for (const Textstueck& t : s.Stuecke)
      if (t.Text.capacity() > std::string().capacity()) bytes += t.Text.capacity() + 1;
  }
  return bytes;
}

std::string Druckversion::Bildtext() const {
  return "Bild " + std::to_string(AnzeigeSeite + 1) + " von " + std::to_string(letzteSeite_ + 1);
}

void Druckversion::SeiteZeichnen(QPainter& p, int seite, const QRectF& ziel) const {
  if (seite < 0 || seite > letzteSeite_) return;
  const double sx = ziel.width() / Seitenbreite, sy = ziel.height() / Seitenhoehe;
  // Skaliert (Drucker, Anzeige) mit achtfacher Schriftgroesse zeichnen: die Zeichenabstaende
  // innerhalb eines Wortes runden dann auf Achtelpixel der Seite statt auf ganze.
  const int k = sx == 1.0 && sy == 1.0 ? 1 : 8;
  p.save();
  p.translate(ziel.topLeft());
  p.scale(sx / k, sy / k);
  p.setPen(Qt::black);
  int schrift = -1;
  for (const Textstueck& t : seiten_[static_cast<std::size_t>(seite)].Stuecke) {
    if (t.Schrift != schrift) {
      schrift = t.Schrift;
      QFont f = schriften_[static_cast<std::size_t>(schrift)].Font;
      f.setPixelSize(f.pixelSize() * k);
      p.setFont(f);
    }
    p.drawText(QPointF(t.X * k, (t.Y + schriften_[static_cast<std::size_t>(schrift)].Oberlaenge) * k),
               QString::fromUtf8(t.Text.data(), static_cast<qsizetype>(t.Text.size())));
  }
  p.restore();
}

QImage Druckversion::Seitenbild(int seite) const {
  QImage bild(Seitenbreite, Seitenhoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  SeiteZeichnen(p, seite, QRectF(0, 0, Seitenbreite, Seitenhoehe));
  return bild;
}

bool Druckversion::Drucken(QPagedPaintDevice& geraet) const {
  Druckmaler maler;
  QPainter& p = *maler;
  if (!p.begin(&geraet)) return false;
  // Das bedruckbare Rechteck; das Seitenverhaeltnis wird wie beim Strecken nicht angeglichen.
  const QRectF ziel(0, 0, geraet.width(), geraet.height());
  for (int s = 0; s <= letzteSeite_; ++s) {
    if (s > 0 && !geraet.newPage()) return false;
    SeiteZeichnen(p, s, ziel);
  }
  return p.end();
}

/*
 * Draws the lines of the result list with the words that match the search highlighted. Uebernehmen
 * takes a snapshot of word field and search mode from the main window, and paint works from this
 * snapshot until the next call. Lines without a match, and header lines, go to the standard
 * drawing.
 */
#include "analysis/Ergebnismarkierung.h"

#include "app/Konkor.h"
#include "app/Listenfeld.h"
#include "search/Historie.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QStyle>

// The tail is ") " plus eight digits, ten bytes, and at least one byte must precede it. In "(3)
// 00000005" the last ten bytes are ") 00000005", so it counts as a header.
bool IstErgebnisKopfzeile(std::string_view z) {
  if (z.size() < 11 || z.substr(z.size() - 10, 2) != ") ") return false;
  for (const char c : z.substr(z.size() - 8))
    if (c < '0' || c > '9') return false;
  return true;
}

Suchmodus Hauptsuchart(const TKonkordanz& k) {
  Suchmodus modus;
  modus.Fragmente = k.WFragChB && k.WFragChB->isChecked();
  modus.GrossBeachten = k.GrKl && k.GrKl->isChecked();
  // A ticked but disabled box does not count.
  modus.Nummern = k.GrundNrChB && k.GrundNrChB->isEnabled() && k.GrundNrChB->isChecked();
  return modus;
}

Ergebnismarkierung::Ergebnismarkierung(TKonkordanz* k) : QStyledItemDelegate(k), k_(k) {}

void Ergebnismarkierung::Uebernehmen() {
  // Nach "Und" die Woerter aller Felder, die das Ergebnis gebaut haben, nicht nur des letzten.
  marker_ = k_->Wortfeldliste ? Wortfeldmarker(ErgebnisWortfeld(k_->Z(), k_->Wortfeldliste->Eintraege()), Hauptsuchart(*k_))
                              : Wortfeldmarker();
}

void Ergebnismarkierung::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  const QByteArray u = text.toUtf8();
  const std::string_view zeile(u.constData(), static_cast<std::size_t>(u.size()));
  std::vector<Textstelle> stellen;
  if (!marker_.Leer() && !IstErgebnisKopfzeile(zeile)) stellen = marker_.Stellen(zeile);
  if (stellen.empty()) {
    QStyledItemDelegate::paint(p, option, index);
    return;
  }
  // Hintergrund und Auswahl wie immer, dann der Text in Stuecken: die Treffer hinterlegt.
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  // With the text emptied, the style draws just background, selection and focus; the text follows
  // piecewise below.
  o.text.clear();
  const QWidget* w = option.widget;
  QStyle* stil = w ? w->style() : QApplication::style();
  stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
  const QRect r = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(2, 0, -2, 0);
  const QFontMetrics fm(o.font);
  const bool gewaehlt = option.state & QStyle::State_Selected;
  p->save();
  p->setFont(o.font);
  p->setClipRect(r);
  int x = r.left();
  std::size_t pos = 0;
  // Offsets are bytes of the UTF-8 text, hence the conversion per piece. Each piece moves x on by
  // its width, so pieces must be drawn from left to right.
  auto stueck = [&](std::size_t von, std::size_t bis, bool treffer) {
    if (bis <= von) return;
    const QString s = QString::fromUtf8(u.constData() + von, static_cast<qsizetype>(bis - von));
    const int breite = fm.horizontalAdvance(s);
    if (treffer) p->fillRect(QRect(x, r.top() + 1, breite, r.height() - 2), QColor(255, 236, 64));
    p->setPen(treffer ? QColor(0, 0, 160)
                      : o.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(QRect(x, r.top(), breite + 1, r.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, s);
    x += breite;
  };
  // Relies on matches in ascending order without overlap. A match at byte 5 of length 4 in a
  // 20-byte line gives the pieces 0-5, 5-9 and 9-20.
  for (const Textstelle& s : stellen) {
    stueck(pos, s.Anfang, false);
    stueck(s.Anfang, s.Anfang + s.Laenge, true);
    pos = s.Anfang + s.Laenge;
  }
  stueck(pos, u.size(), false);
  p->restore();
}

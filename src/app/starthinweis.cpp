/*
 * Draws the start picture with QPainter and shows it in a frameless window together with the start
 * values. EingangsbildZeichnen needs no image file and also supplies the window icon in main. The
 * constructor builds the labels, installs the window as their event filter and then calls
 * FormCreate, which fills in the texts from Zustand. A left click on the window itself, or a press
 * of any button on a label, closes it.
 */
#include "app/starthinweis.h"

#include "app/Steuerelemente.h"
#include "app/Fenster.h"
#include "app/Konkor.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace {
}  // namespace

QImage EingangsbildZeichnen() {
  QImage bild(213, 161, QImage::Format_RGB32);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // Morgenhimmel
  QLinearGradient himmel(0, 0, 0, 161);
  himmel.setColorAt(0.0, QColor(36, 60, 112));
  himmel.setColorAt(0.55, QColor(222, 150, 92));
  himmel.setColorAt(1.0, QColor(250, 226, 170));
  // The fill has to cover the whole image before anything else is drawn, because a QImage created
  // by size starts with uninitialised pixels.
  p.fillRect(bild.rect(), himmel);
  // Sonne mit Strahlen hinter dem Buch
  const QPointF sonne(106.5, 92);
  p.setPen(QPen(QColor(255, 240, 190, 150), 2));
  for (int i = 0; i < 19; ++i) {
    // The angle grows by 9 degrees per ray, from 9 at i = 0 through 90 (straight up) at i = 9 to
    // 171 at i = 18. The sine is negated because y grows downwards in the image.
    const double w = M_PI * (0.05 + 0.9 * i / 18.0);
    p.drawLine(sonne, sonne + QPointF(-std::cos(w) * 150, -std::sin(w) * 150));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 160));
  p.drawEllipse(sonne, 26, 26);
  // Offenes Buch
  QPainterPath links, rechts;
  // The pages mirror each other about x = 106.5: an x on the left becomes 213 - x on the right, so
  // 22 becomes 191 and 80 becomes 133. A change to one path needs its mirror image in the other.
  links.moveTo(106.5, 108);
  links.cubicTo(80, 96, 48, 98, 22, 106);
  links.lineTo(22, 150);
  links.cubicTo(48, 142, 80, 140, 106.5, 152);
  links.closeSubpath();
  rechts.moveTo(106.5, 108);
  rechts.cubicTo(133, 96, 165, 98, 191, 106);
  rechts.lineTo(191, 150);
  rechts.cubicTo(165, 142, 133, 140, 106.5, 152);
  rechts.closeSubpath();
  p.setBrush(QColor(252, 248, 236));
  p.setPen(QPen(QColor(110, 70, 40), 1.5));
  p.drawPath(links);
  p.drawPath(rechts);
  // Zeilen auf den Seiten
  p.setPen(QPen(QColor(150, 140, 120), 1));
  // Five lines per page, 7 pixels apart, with y from 114 to 142; each drops 3 pixels towards the
  // fold.
  for (int z = 0; z < 5; ++z) {
    const double y = 114 + z * 7;
    p.drawLine(QPointF(32, y + 1), QPointF(98, y + 4));
    p.drawLine(QPointF(115, y + 4), QPointF(181, y + 1));
  }
  // The painter has to let go of the image before it is returned.
  p.end();
  return bild;
}

TEingangsbild::TEingangsbild(Dialoge&) : QWidget(nullptr) {
  setObjectName(QStringLiteral("Eingangsbild"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(462, 349);
  setAutoFillBackground(true);

  UeberschriftLabel = new QLabel(this);
  UeberschriftLabel->setObjectName(QStringLiteral("UeberschriftLabel"));
  UeberschriftLabel->setText(QStringLiteral("Tessaril"));
  QFont f = UeberschriftLabel->font();
  f.setBold(true);
  f.setPixelSize(19);
  UeberschriftLabel->setFont(f);
  UeberschriftLabel->move(8, 10);
  UeberschriftLabel->adjustSize();

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 40, 213, 161);
  Image1->setPixmap(QPixmap::fromImage(EingangsbildZeichnen()));

  InfoLabel = new QLabel(this);
  InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
  InfoLabel->setWordWrap(true);
  InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  InfoLabel->setGeometry(242, 40, 212, 161);

  SHText = new QLabel(this);
  SHText->setObjectName(QStringLiteral("SHText"));
  SHText->setWordWrap(true);
  SHText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SHText->setGeometry(8, 213, 446, 130);

  // The labels cover much of the window and would otherwise receive the presses first; the filter
  // lets a click on them close it too.
  for (QLabel* l : {UeberschriftLabel, Image1, InfoLabel, SHText}) l->installEventFilter(this);
  FormCreate();
}

void TEingangsbild::FormCreate() {
  setWindowTitle(QStringLiteral("   Start der Tessaril      Version 1.2"));
  InfoLabel->setText(QString::fromUtf8(
      "Tessaril Version 1.2\n   \nErgänzungen:\nBibeltextkommentierung auch unter Windows Vista(R)\n"
      "Manuelle Eingabe der Kommentierung als Alternative für alle Betriebssysteme."));
  TKonkordanz* k = Fenster().Konkordanz;
  // Without a main window the function ends here: SHText stays empty and the window is not
  // centred.
  if (!k) return;
  const Zustand& z = k->Z();
  SHText->setText(Q("Ein einfacher Klick schließt diese Seite.\nStartwerte aus " + z.Einstellungsdatei.Dateiname() +
                    "\nBibelprogramm aus " + z.Programmverzeichnis + "\nBibeltext aus " + z.Bibelverzeichnis +
                    "\nProjektverzeichnis " + z.Projektverzeichnis + "\nAktives Projekt " + z.Projektname));
  // Mitte des Bildschirms
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TEingangsbild::FormClick() { close(); }
void TEingangsbild::InfoLabelClick() { close(); }
void TEingangsbild::UeberschriftLabelClick() { close(); }

void TEingangsbild::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) FormClick();
}

bool TEingangsbild::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(o, e);
  if (o == InfoLabel) InfoLabelClick();
  else if (o == UeberschriftLabel) UeberschriftLabelClick();
  else FormClick();
  // Returning true consumes the press, so it does not travel on to mousePressEvent of the window
  // and close it a second time.
  return true;
}

// Kleine Helfer der Fenster: Text an der Grenze zu Qt umwandeln und Steuerelemente mit ihrem
// Objektnamen anlegen (Tests finden sie ueber den Namen).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <string>

// Converts between UTF-8 std::string and QString, and creates named widgets. The three Neu
// overloads build on one another, from bare widget to geometry to text; Knopf and Beschriftung fix
// the type and add default sizes. A non-null eltern owns the new widget and deletes it.
inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

template <class T>
T* Neu(QWidget* eltern, const char* name) {
  T* w = new T(eltern);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

template <class T>
T* Neu(QWidget* eltern, const char* name, int x, int y, int b, int h) {
  T* w = Neu<T>(eltern, name);
  w->setGeometry(x, y, b, h);
  return w;
}

// T needs a setText that takes a QString, as QLabel and QPushButton have. The text is read as
// UTF-8, so umlauts are fine here, while the object name is read as Latin-1.
template <class T>
T* Neu(QWidget* eltern, const char* name, const char* text, int x, int y, int b, int h) {
  T* w = Neu<T>(eltern, name, x, y, b, h);
  w->setText(QString::fromUtf8(text));
  return w;
}

inline QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, int x, int y, int b = 160,
                          int h = 26, const char* hinweis = nullptr) {
  QPushButton* k = Neu<QPushButton>(eltern, name, text, x, y, b, h);
  if (hinweis) k->setToolTip(QString::fromUtf8(hinweis));
  return k;
}

inline QLabel* Beschriftung(QWidget* eltern, const char* name, const char* text, int x, int y, int b = 200,
                            int h = 20) {
  return Neu<QLabel>(eltern, name, text, x, y, b, h);
}

// Qts eigene Texte (Ja/Nein, Kontextmenue, Dateidialog) erscheinen deutsch.
#include "app/QtDialoge.h"
#include "app/Sprache.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ampersands marking the mnemonic stay in the text, so the expected strings below carry them too.
// A text without a tab comes back whole.
QStringList Aktionstexte(QMenu* m) {
  QStringList t;
  for (QAction* a : m->actions())
    if (!a->isSeparator()) t << a->text().section(QChar('\t'), 0, 0);  // ohne Tastenkuerzel
  return t;
}

}  // namespace

TEST(Sprache, JaNeinUndKontextmenuesSindDeutsch) {
  // Has to come before the first dialog or menu, because Qt looks its texts up while building
  // them.
  ASSERT_TRUE(DeutschEinrichten(*qApp));

  // Eine Bestaetigung: die Knoepfe lesen, dann "Nein" druecken.
  QStringList knoepfe;
  // Frage blocks in the modal loop of its box, so the click must be queued beforehand; the 0 ms
  // timer fires once that loop runs.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
    box->button(QMessageBox::No)->click();
  });
  QtDialoge dialoge;
  EXPECT_FALSE(dialoge.Frage("Weiter?"));
  EXPECT_TRUE(knoepfe.contains(QStringLiteral("&Ja"))) << knoepfe.join(',').toStdString();
  EXPECT_TRUE(knoepfe.contains(QStringLiteral("&Nein"))) << knoepfe.join(',').toStdString();

  // Die Frage mit drei Antworten: "Abbrechen" (auch die Escape-Taste) heisst Abbrechen.
  for (const bool escape : {false, true}) {
    // Without this, the names of the previous box would still be in the list and the count of 3
    // would fail.
    knoepfe.clear();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
      if (escape)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(dialoge.FrageMitAbbruch("Speichern?"), Antwort::Abbrechen);
    EXPECT_TRUE(knoepfe.contains(QStringLiteral("Abbrechen"))) << knoepfe.join(',').toStdString();
    EXPECT_EQ(knoepfe.size(), 3);
  }

  QLineEdit zeile;
  // Qt leaves deleting this menu to the caller. The pointer is declared after zeile, so the menu
  // goes before its parent widget does.
  std::unique_ptr<QMenu> m1(zeile.createStandardContextMenu());
  const QStringList t1 = Aktionstexte(m1.get());
  EXPECT_TRUE(t1.contains(QStringLiteral("&Rückgängig"))) << t1.join(',').toStdString();
  EXPECT_TRUE(t1.contains(QStringLiteral("&Kopieren"))) << t1.join(',').toStdString();
  EXPECT_TRUE(t1.contains(QStringLiteral("Einf&ügen"))) << t1.join(',').toStdString();
  QPlainTextEdit memo;
  std::unique_ptr<QMenu> m2(memo.createStandardContextMenu());
  EXPECT_TRUE(Aktionstexte(m2.get()).contains(QStringLiteral("&Kopieren")));

  // Qts eigener Dateidialog: Beschriftungen deutsch.
  QFileDialog datei;
  // A native dialog has no QLabel children to search; this option makes Qt build its own widgets.
  datei.setOption(QFileDialog::DontUseNativeDialog);
  QStringList beschriftungen;
  for (QLabel* l : datei.findChildren<QLabel*>()) beschriftungen << l->text();
  EXPECT_TRUE(beschriftungen.contains(QStringLiteral("Suchen in:"))) << beschriftungen.join(',').toStdString();
  // QLocale() is the default locale, which number and date formats follow, so it is checked apart
  // from the translated texts.
  EXPECT_EQ(QLocale().language(), QLocale::German);
}

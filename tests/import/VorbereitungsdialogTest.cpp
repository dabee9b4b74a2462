// Der Dialog "Bibeltext vorbereiten" mit gescripteten Dialogen: drei Quellen, Vorschlaege fuer
// Titel und Ziel, Fehler, Abbruch und die Uebernahme als Bibeltext ueber "Neuen Bibeltext
// einlesen".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>

#include <filesystem>

#include "import/Quellen.h"
#include "app/Steuerelemente.h"
#include "import/Vorbereitungsdialog.h"
#include "support/Fensterlauf.h"
#include "support/Netzlager.h"

#include <QComboBox>

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

void Klick(TBibVorbereiten& d, const char* name) {
  QPushButton* k = d.findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(k, nullptr) << name;
  QTest::mouseClick(k, Qt::LeftButton);
}

bool Warten(TBibVorbereiten& d) {
  return QTest::qWaitFor([&d] { return !d.Laeuft(); }, 60000);
}

// Alles, was nicht mit einem Punkt beginnt; Reste eines Laufs taeten es.
bool KeineReste(const std::string& ordner) {
  std::error_code f;
  for (const auto& e : fs::directory_iterator(ordner, f))
    if (e.path().filename().string().rfind('.', 0) == 0) return false;
  return true;
}

// Der Dialog fuer sich, mit gescripteten Dialogen und dem Arbeitsordner arbeit/.
struct Dialoglauf {
  explicit Dialoglauf(std::vector<SwordModul> module = {})
      : dialog(nullptr, dialoge, TESSARIL_VORBEREITEN, tmp / "arbeit", std::move(module)) {
    fs::create_directories(tmp / "arbeit");
    dialog.Uebernehmen = [this](const std::string& z) { uebernommen.push_back(z); };
  }
  TempOrdner tmp;
  SkriptDialoge dialoge;
  TBibVorbereiten dialog;
  std::vector<std::string> uebernommen;
};

// Setzt eine Umgebungsvariable fuer die Dauer des Objekts (der Importer erbt sie).
struct Umgebung {
  Umgebung(const char* n, const std::string& wert) : name(n), alt(qgetenv(n)), hatte(qEnvironmentVariableIsSet(n)) {
    qputenv(name, QByteArray::fromStdString(wert));
  }
  ~Umgebung() {
    if (hatte) qputenv(name, alt);
    else qunsetenv(name);
  }
  void Setzen(const std::string& wert) { qputenv(name, QByteArray::fromStdString(wert)); }
  const char* name;
  QByteArray alt;
  bool hatte;
};

}  // namespace

// Der ganze Weg: Knopf auf "Sonstiges", SWORD-Modul aus der Liste, Import, Uebernahme.
TEST(BibVorbereiten, SwordModulUeberDasHauptfenster) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  Fensterlauf l;
  const std::string mods = l.ordner / "sword";
  const std::string grund = SwordModulAnlegen(mods, TESSARIL_OSIS2MOD);
  ASSERT_TRUE(grund.empty()) << grund;
  qputenv("SWORD_PATH", QByteArray::fromStdString(mods));
  l.Starten();
  l.K()->VorbereitenProgramm = TESSARIL_VORBEREITEN;
  l.dialoge.Leeren();
  l.Klick("BibVorbereiten");
  qunsetenv("SWORD_PATH");
  auto* d = l.K()->findChild<TBibVorbereiten*>();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());

  const auto gefunden = d->SwordModule->findItems(QStringLiteral("Testbibel"), Qt::MatchExactly, 0);
  ASSERT_EQ(gefunden.size(), 1);
  EXPECT_EQ(gefunden[0]->text(1), QStringLiteral("Deutsch (de)"));
  EXPECT_EQ(gefunden[0]->text(2), QStringLiteral("Testbibel für Tessaril"));
  d->SwordModule->setCurrentItem(gefunden[0]);
  EXPECT_TRUE(d->QuelleSword->isChecked());
  const std::string ziel = l.ordner / "Testbibel";
  EXPECT_EQ(S(d->Zielordner->text()), ziel);
  EXPECT_EQ(S(d->Titel->text()), "Testbibel für Tessaril");

  l.dialoge.Antworten = {true};  // als Bibeltext uebernehmen
  Klick(*d, "StartBtn");
  ASSERT_TRUE(Warten(*d));
  EXPECT_EQ(d->Fortschritt->value(), 100);
  EXPECT_THAT(S(d->Bericht->toPlainText()), HasSubstr("Bibelverzeichnis geschrieben: " + ziel));
  EXPECT_THAT(Lesen(ziel + "/Rechte.txt"), ::testing::StartsWith("Testbibel für Tessaril\r\n"));
  EXPECT_THAT(l.dialoge.Texte(), Contains(HasSubstr("?Der Bibeltext wurde vorbereitet:\r" + ziel)));
  // Der Weg von "Neuen Bibeltext einlesen": Meldung, Einstellung, Beschriftung.
  EXPECT_THAT(l.dialoge.Texte(), Contains("Es wurde ein neues Bibelverzeichnis definiert.\r"
                                          "Bibelverzeichnis ist " + ziel + "\r"
                                          "Der neue Bibeltext wurde eingelesen."));
  EXPECT_EQ(l.Z().Bibelverzeichnis, ziel);
  EXPECT_THAT(Lesen(l.ordner / "Tessaril.ini"), HasSubstr("Bibel-Verzeichnis=" + ziel));
  EXPECT_EQ(S(l.K()->Label38->text()), "Bibelverzeichnis   " + ziel);
  EXPECT_TRUE(KeineReste(l.ordner.Pfad()));
  d->close();
#endif
}

TEST(BibVorbereiten, ZefaniaUndTextordnerUeberDieDateidialoge) {
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  // Ohne SWORD-Module ist die Zefania-Datei vorgewaehlt.
  EXPECT_TRUE(d.QuelleZefania->isChecked());
  ZefaniaAnlegen(t.tmp / "kleine bibel.xml");
  t.dialoge.Dateien = {DateiAuswahl{t.tmp / "kleine bibel.xml", 1}};
  Klick(d, "ZefaniaWaehlen");
  ASSERT_EQ(t.dialoge.Aufrufe.size(), 1u);
  EXPECT_EQ(t.dialoge.Aufrufe[0].Art, "oeffnen");
  EXPECT_EQ(t.dialoge.Aufrufe[0].Dialog.Titel, "Zefania-XML-Datei wählen");
  EXPECT_EQ(S(d.Zielordner->text()), t.tmp / "arbeit/kleine bibel");
  d.MitApokryphen->setChecked(true);
  t.dialoge.Antworten = {false};  // nicht uebernehmen
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  EXPECT_THAT(Lesen(t.tmp / "arbeit/kleine bibel/Buchnamen_lang.txt"), HasSubstr("Judit"));
  EXPECT_TRUE(t.uebernommen.empty());

  // Textordner; das Ziel waehlt der Anwender selbst und behaelt es beim Wechsel der Quelle.
  TextordnerAnlegen(t.tmp / "Menge");
  t.dialoge.Ordner = {t.tmp / "Menge", t.tmp / "arbeit/Eigene Bibel"};
  Klick(d, "TextordnerWaehlen");
  EXPECT_TRUE(d.QuelleText->isChecked());
  EXPECT_EQ(S(d.Zielordner->text()), t.tmp / "arbeit/Menge");
  Klick(d, "ZielWaehlen");
  d.QuelleZefania->setChecked(true);
  d.QuelleText->setChecked(true);
  EXPECT_EQ(S(d.Zielordner->text()), t.tmp / "arbeit/Eigene Bibel");
  d.Titel->setText(QStringLiteral("Kleine Bibel"));
  d.TextSprache->setCurrentIndex(d.TextSprache->findData(QStringLiteral("en")));
  t.dialoge.Antworten = {true};
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  EXPECT_EQ(Lesen(t.tmp / "arbeit/Eigene Bibel/Rechte.txt").substr(0, 12), "Kleine Bibel");
  EXPECT_EQ(Lesen(t.tmp / "arbeit/Eigene Bibel/Sprache.txt"), "en\r\n");
  EXPECT_THAT(t.uebernommen, ::testing::ElementsAre(t.tmp / "arbeit/Eigene Bibel"));
  EXPECT_TRUE(KeineReste(t.tmp / "arbeit"));
}

TEST(BibVorbereiten, FehlerUndAbbruchHinterlassenKeinenOrdner) {
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  QuelldateiSchreiben(t.tmp / "kaputt.xml", "<XMLBIBLE><BIBLEBOOK>");
  d.ZefaniaDatei->setText(Q(t.tmp / "kaputt.xml"));
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  ASSERT_FALSE(t.dialoge.Meldungen.empty());
  EXPECT_EQ(t.dialoge.Meldungen.back().Art, MeldungsArt::Warnung);
  EXPECT_THAT(t.dialoge.LetzterText(), HasSubstr("kein gültiges XML"));
  EXPECT_THAT(S(d.Bericht->toPlainText()), HasSubstr("Fehler: "));
  EXPECT_FALSE(fs::exists(t.tmp / "arbeit/kaputt"));

  // Abbrechen waehrend des Laufs, mit dem Knopf und durch Schliessen des Dialogs.
  TextordnerAnlegen(t.tmp / "quelle");
  d.Textordner->setText(Q(t.tmp / "quelle"));
  d.QuelleText->setChecked(true);
  for (const char* knopf : {"AbbrechenBtn", "SchliessenBtn"}) {
    t.dialoge.Leeren();
    Klick(d, "StartBtn");
    ASSERT_TRUE(d.Laeuft()) << knopf;
    EXPECT_TRUE(d.AbbrechenBtn->isEnabled());
    EXPECT_FALSE(d.StartBtn->isEnabled());
    Klick(d, knopf);
    EXPECT_FALSE(d.Laeuft()) << knopf;
    EXPECT_THAT(t.dialoge.Texte(), Contains("Das Vorbereiten wurde abgebrochen.\r"
                                            "Es wurde kein Bibelverzeichnis geschrieben."));
    EXPECT_FALSE(fs::exists(t.tmp / "arbeit/quelle")) << knopf;
    EXPECT_TRUE(KeineReste(t.tmp / "arbeit")) << knopf;
    EXPECT_TRUE(d.StartBtn->isEnabled());
  }
  EXPECT_TRUE(t.uebernommen.empty());
}

TEST(BibVorbereiten, UnvollstaendigeAngabenUndBelegteZiele) {
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  TextordnerAnlegen(t.tmp / "quelle");
  QuelldateiSchreiben(t.tmp / "arbeit/alt/Originaltext.txt", "alt\r\n");
  QuelldateiSchreiben(t.tmp / "arbeit/notizen/brief.txt", "Lieber …");
  const struct {
    QRadioButton* quelle;
    std::string pfad;
    std::string ziel;
    std::string meldung;
  } faelle[] = {
      {d.QuelleSword, "", "x", "Bitte ein SWORD-Modul auswählen."},
      {d.QuelleZefania, "", "x", "Bitte eine Zefania-XML-Datei wählen."},
      {d.QuelleText, "", "x", "Bitte einen Textordner wählen."},
      {d.QuelleText, t.tmp / "quelle", "  ", "Bitte einen Zielordner angeben."},
      // Ein vorhandener Bibeltext wird nur nach Rueckfrage ersetzt; hier sagt der Anwender nein.
      {d.QuelleText, t.tmp / "quelle", "alt", "?Der Zielordner „" + (t.tmp / "arbeit/alt") +
                                                  "“ enthält schon einen Bibeltext.\r"
                                                  "Soll er durch den neuen ersetzt werden?"},
      {d.QuelleText, t.tmp / "quelle", "notizen", "ist nicht leer und enthält keinen Bibeltext"},
  };
  for (const auto& f : faelle) {
    t.dialoge.Leeren();
    f.quelle->setChecked(true);
    d.ZefaniaDatei->setText(Q(f.pfad));
    d.Textordner->setText(Q(f.pfad));
    d.Zielordner->setText(Q(f.ziel));
    Klick(d, "StartBtn");
    EXPECT_FALSE(d.Laeuft()) << f.meldung;
    EXPECT_THAT(t.dialoge.LetzterText(), HasSubstr(f.meldung));
  }
  EXPECT_EQ(Lesen(t.tmp / "arbeit/alt/Originaltext.txt"), "alt\r\n");
  EXPECT_EQ(Lesen(t.tmp / "arbeit/notizen/brief.txt"), "Lieber …");

  // Mit Ja wird der alte Bibeltext ersetzt; der relative Zielordner gilt im Arbeitsordner.
  d.Zielordner->setText(QStringLiteral("alt"));
  t.dialoge.Antworten = {true, false};
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  EXPECT_NE(Lesen(t.tmp / "arbeit/alt/Originaltext.txt"), "alt\r\n");
  EXPECT_TRUE(KeineReste(t.tmp / "arbeit"));
}

// "Aus dem Netz": die Quelle kommt aus InstallMgr.conf eines HOME im Testordner und zeigt auf ein
// Lager auf 127.0.0.1. Bestaetigung, Liste nach Sprache, Holen und Vorbereiten, Abbrechen.
TEST(BibVorbereiten, AusDemNetz) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  const std::string grund = SwordLagerAnlegen(t.tmp / "lager", TESSARIL_OSIS2MOD);
  ASSERT_TRUE(grund.empty()) << grund;
  Netzlager lager(t.tmp / "lager");
  const std::string home = t.tmp / "home";
  QuelldateiSchreiben(home + "/.sword/InstallMgr/InstallMgr.conf",
                      "[General]\nPassiveFTP=true\n\n[Sources]\nHTTPSource=Testlager|127.0.0.1:" +
                          std::to_string(lager.Port()) + "|/|||testlager\n");
  Umgebung homeSetzen("HOME", home);
  // Bilder fuer den Blick darauf, nur wenn verlangt.
  const QByteArray bilder = qgetenv("TESSARIL_TEST_BILDER");
  auto bild = [&](const char* name) {
    if (!bilder.isEmpty()) d.grab().save(QString::fromUtf8(bilder) + "/" + name + ".png");
  };
  int gemerkt = 0;
  d.DrittanbieterGemerkt = [&] { ++gemerkt; };

  // Ohne Bestaetigung wird nichts geladen.
  d.QuelleNetz->setChecked(true);
  EXPECT_FALSE(d.Laeuft());
  EXPECT_THAT(t.dialoge.LetzterText(), HasSubstr("kommen von Dritten"));
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 0);
  EXPECT_EQ(lager.Anfragen(), 0);
  EXPECT_EQ(d.StartBtn->text(), QStringLiteral("Holen und vorbereiten"));

  t.dialoge.Antworten = {true};
  Klick(d, "NetzAktualisieren");
  ASSERT_TRUE(Warten(d));
  EXPECT_EQ(gemerkt, 1);
  EXPECT_TRUE(d.DrittanbieterBestaetigt);
  ASSERT_EQ(d.NetzQuelle->count(), 1);
  EXPECT_EQ(S(d.NetzQuelle->itemText(0)), "Testlager (" + lager.Adresse("/") + ")");
  // Deutsch zuerst; nur Bibeltexte; Gesperrtes ist markiert und nicht vorgewaehlt.
  ASSERT_EQ(d.NetzModule->topLevelItemCount(), 2);
  QTreeWidgetItem* deutsch = d.NetzModule->topLevelItem(0);
  EXPECT_EQ(S(deutsch->text(0)), "Deutsch (de) – 2");
  EXPECT_EQ(S(d.NetzModule->topLevelItem(1)->text(0)), "Englisch (en) – 1");
  ASSERT_EQ(deutsch->childCount(), 2);
  EXPECT_EQ(S(deutsch->child(0)->text(0)), "Gesperrt");
  EXPECT_EQ(S(deutsch->child(0)->text(2)), "gesperrt");
  ASSERT_EQ(d.NetzModule->currentItem(), deutsch->child(1));
  EXPECT_EQ(S(d.Zielordner->text()), t.tmp / "arbeit/Testbibel");
  EXPECT_EQ(S(d.Titel->text()), "Testbibel für Tessaril");
  EXPECT_THAT(S(d.NetzInfo->text()), HasSubstr("Lizenz: Public Domain"));
  bild("netz-liste");

  // Die englische Bibel zeigt ihre Groesse; das gesperrte Modul wird abgelehnt.
  d.NetzModule->setCurrentItem(d.NetzModule->topLevelItem(1)->child(0));
  EXPECT_THAT(S(d.NetzInfo->text()), HasSubstr("Größe: 2,4 MB"));
  d.NetzModule->setCurrentItem(deutsch->child(0));
  t.dialoge.Leeren();
  Klick(d, "StartBtn");
  EXPECT_FALSE(d.Laeuft());
  EXPECT_THAT(t.dialoge.LetzterText(), HasSubstr("Freischaltschlüssel"));

  d.NetzModule->setCurrentItem(deutsch->child(1));
  t.dialoge.Antworten = {true};  // als Bibeltext uebernehmen
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  const std::string ziel = t.tmp / "arbeit/Testbibel";
  EXPECT_EQ(d.Fortschritt->value(), 100);
  // Eingelesen wird sofort, nicht erst beim naechsten Start.
  EXPECT_THAT(t.dialoge.Texte(), Contains("?Der Bibeltext wurde vorbereitet:\r" + ziel +
                                          "\rSoll er jetzt als Bibeltext eingelesen werden?"));
  EXPECT_THAT(S(d.Bericht->toPlainText()), HasSubstr("Bibelverzeichnis geschrieben: " + ziel));
  EXPECT_THAT(Lesen(ziel + "/Rechte.txt"), ::testing::StartsWith("Testbibel für Tessaril\r\n"));
  EXPECT_THAT(t.uebernommen, ::testing::ElementsAre(ziel));
  EXPECT_TRUE(fs::exists(home + "/.sword/mods.d/testbibel.conf"));
  EXPECT_EQ(S(deutsch->child(1)->text(2)), "installiert");
  EXPECT_TRUE(KeineReste(t.tmp / "arbeit"));

  // Abbrechen, waehrend die Quelle mitten in einer Datei stehen bleibt.
  lager.AnhaltenNach(16);
  d.Zielordner->setText(Q(t.tmp / "arbeit/Zweite"));
  t.dialoge.Leeren();
  const int vorher = lager.Anfragen();
  Klick(d, "StartBtn");
  ASSERT_TRUE(d.Laeuft());
  ASSERT_TRUE(QTest::qWaitFor([&] { return lager.Anfragen() > vorher; }, 20000));
  QTest::qWait(300);
  bild("netz-laden");
  Klick(d, "AbbrechenBtn");
  EXPECT_FALSE(d.Laeuft());
  EXPECT_THAT(t.dialoge.Texte(), Contains("Das Vorbereiten wurde abgebrochen.\r"
                                          "Es wurde kein Bibelverzeichnis geschrieben."));
  EXPECT_FALSE(fs::exists(t.tmp / "arbeit/Zweite"));
  EXPECT_TRUE(KeineReste(t.tmp / "arbeit"));
  std::error_code f;
  for (const auto& e : fs::directory_iterator(home + "/.sword", f))
    EXPECT_NE(e.path().filename().string().rfind(".tessaril-holen", 0), 0u) << e.path();
#endif
}


// Eine Quelle, deren Modul einen fremden Datenordner nennt: der Dialog zeigt denselben deutschen
// Grund wie die Kommandozeile, und ~/Documents bleibt unberuehrt.
TEST(BibVorbereiten, AusDemNetzAbgelehnt) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  const std::string lagerOrdner = t.tmp / "lager";
  ASSERT_EQ(SwordLagerAnlegen(lagerOrdner, TESSARIL_OSIS2MOD), "");
  QuelldateiSchreiben(lagerOrdner + "/mods.d/testbibel.conf",
                      "[Testbibel]\nDataPath=../../../Documents/\nModDrv=RawText\nLang=de\nDescription=Testbibel\n");
  ASSERT_EQ(std::system(("cd '" + lagerOrdner + "' && tar czf mods.d.tar.gz mods.d").c_str()), 0);
  Netzlager lager(lagerOrdner);
  const std::string home = t.tmp / "home";
  QuelldateiSchreiben(home + "/Documents/brief.txt", "Lieber Freund\n");
  QuelldateiSchreiben(home + "/.sword/InstallMgr/InstallMgr.conf",
                      "[Sources]\nHTTPSource=Testlager|127.0.0.1:" + std::to_string(lager.Port()) + "|/|||testlager\n");
  Umgebung homeSetzen("HOME", home);
  t.dialoge.Antworten = {true};
  d.QuelleNetz->setChecked(true);
  ASSERT_TRUE(Warten(d));
  ASSERT_GE(d.NetzModule->topLevelItemCount(), 1);
  QTreeWidgetItem* deutsch = d.NetzModule->topLevelItem(0);
  ASSERT_EQ(deutsch->childCount(), 2);
  d.NetzModule->setCurrentItem(deutsch->child(1));
  t.dialoge.Leeren();
  Klick(d, "StartBtn");
  ASSERT_TRUE(Warten(d));
  EXPECT_THAT(t.dialoge.LetzterText(), HasSubstr("nennt den unzulässigen Datenordner „../../../Documents/“"));
  EXPECT_EQ(Lesen(home + "/Documents/brief.txt"), "Lieber Freund\n");
  EXPECT_FALSE(fs::exists(home + "/.sword/mods.d/testbibel.conf"));
  EXPECT_FALSE(fs::exists(t.tmp / "arbeit/Testbibel"));
#endif
}

// Ohne eingerichtete Quelle kommt die Liste der oeffentlichen Quellen (hier von 127.0.0.1);
// "Aktualisieren" laedt sie neu. Eine eingetippte Adresse, die antwortet, wird gemerkt und steht
// beim naechsten Mal in der Auswahl (ueber die Einstellungen des Hauptfensters).
TEST(BibVorbereiten, ListeDerQuellenUndEigeneAdressen) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  const std::string grund = SwordLagerAnlegen(t.tmp / "lager", TESSARIL_OSIS2MOD);
  ASSERT_TRUE(grund.empty()) << grund;
  Netzlager lager(t.tmp / "lager");
  Netzlager zweites(t.tmp / "lager");  // dasselbe Lager unter einer eigenen Adresse
  const std::string port = std::to_string(lager.Port());
  const std::string liste = t.tmp / "lager/liste/masterRepoList.conf";
  QuelldateiSchreiben(liste, "[Repos]\n1=HTTPSource=Testlager|127.0.0.1:" + port + "|/\n");
  Umgebung home("HOME", t.tmp / "home");
  Umgebung quellenliste("TESSARIL_QUELLENLISTE", lager.Adresse("/liste/masterRepoList.conf"));
  std::vector<std::vector<std::string>> gemerkt;
  d.EigeneQuellenGemerkt = [&](const std::vector<std::string>& a) { gemerkt.push_back(a); };
  const std::string alt = "http://127.0.0.1:1/alt";
  d.EigeneQuellenSetzen({alt});
  EXPECT_EQ(d.NetzQuelle->count(), 1);
  EXPECT_TRUE(d.NetzQuelle->currentText().isEmpty());

  d.DrittanbieterBestaetigt = true;
  d.QuelleNetz->setChecked(true);
  ASSERT_TRUE(Warten(d));
  ASSERT_EQ(d.NetzQuelle->count(), 2);
  EXPECT_EQ(S(d.NetzQuelle->itemText(0)), "Testlager (" + lager.Adresse("/") + ")");
  EXPECT_EQ(S(d.NetzQuelle->itemText(1)), alt);
  EXPECT_EQ(d.NetzQuelle->currentIndex(), 0);
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 2);

  // "Aktualisieren" laedt auch die Liste der Quellen neu; die Wahl bleibt.
  QuelldateiSchreiben(liste, "[Repos]\n1=HTTPSource=Testlager|127.0.0.1:" + port +
                                 "|/\n2=HTTPSource=Zweitlager|127.0.0.1:" + port + "|/zwei\n");
  Klick(d, "NetzAktualisieren");
  ASSERT_TRUE(Warten(d));
  ASSERT_EQ(d.NetzQuelle->count(), 3);
  EXPECT_EQ(S(d.NetzQuelle->itemText(1)), "Zweitlager (" + lager.Adresse("/zwei") + ")");
  EXPECT_EQ(d.NetzQuelle->currentIndex(), 0);
  EXPECT_TRUE(gemerkt.empty());

  // Eine eingetippte Adresse: ihre Module kommen, und sie wird gemerkt (zuletzt benutzte zuerst).
  const std::string neu = zweites.Adresse("/");
  d.NetzQuelle->setEditText(Q(neu));
  Klick(d, "NetzAktualisieren");
  ASSERT_TRUE(Warten(d));
  EXPECT_EQ(S(d.NetzQuelle->currentText()), neu);
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 2);
  EXPECT_EQ(gemerkt, (std::vector<std::vector<std::string>>{{neu, alt}}));
  EXPECT_EQ(d.NetzQuelle->count(), 4);

  // Antwortet die Liste der Quellen nicht: eine Warnung; die eingerichteten Quellen gelten weiter.
  quellenliste.Setzen("http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/l.conf");
  t.dialoge.Leeren();
  Klick(d, "NetzAktualisieren");
  ASSERT_TRUE(Warten(d));
  EXPECT_THAT(t.dialoge.Texte(), Contains(HasSubstr("ist nicht erreichbar")));
  EXPECT_EQ(d.NetzQuelle->count(), 4);
  EXPECT_EQ(S(d.NetzQuelle->currentText()), neu);
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 2);
  EXPECT_EQ(gemerkt.size(), 1u);  // schon vorn: nichts Neues zu merken

  // Ueber das Hauptfenster: die gemerkten Adressen stehen in Tessaril.ini und in der Auswahl.
  Fensterlauf l;
  DateiSchreiben(l.ordner / "Tessaril.ini", "[Netz]\r\nEigene Quellen=" + neu + " " + alt + "\r\n");
  l.Starten();
  l.K()->VorbereitenProgramm = TESSARIL_VORBEREITEN;
  l.Klick("BibVorbereiten");
  auto* d2 = l.K()->findChild<TBibVorbereiten*>();
  ASSERT_NE(d2, nullptr);
  EXPECT_EQ(d2->EigeneQuellen(), (std::vector<std::string>{neu, alt}));
  ASSERT_EQ(d2->NetzQuelle->count(), 2);
  EXPECT_EQ(S(d2->NetzQuelle->itemText(0)), neu);
  d2->EigeneQuellenGemerkt({alt});
  EXPECT_THAT(Lesen(l.ordner / "Tessaril.ini"), HasSubstr("Eigene Quellen=" + alt + "\r\n"));
  d2->close();
#endif
}

// Ohne eingerichtete Quellen und ohne Antwort der Liste der Quellen: eine eingegebene Adresse
// liefert ihre Module trotzdem; die Eingabetaste in der Adresszeile laedt sie, ohne zu holen.
TEST(BibVorbereiten, EingegebeneAdresseOhneListeDerQuellen) {
#ifndef TESSARIL_OSIS2MOD
  GTEST_SKIP() << "osis2mod nicht gefunden";
#else
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  const std::string grund = SwordLagerAnlegen(t.tmp / "lager", TESSARIL_OSIS2MOD);
  ASSERT_TRUE(grund.empty()) << grund;
  Netzlager lager(t.tmp / "lager");
  Umgebung home("HOME", t.tmp / "home");
  Umgebung quellenliste("TESSARIL_QUELLENLISTE",
                        "http://127.0.0.1:" + std::to_string(Netzlager::FreierPort()) + "/l.conf");
  d.DrittanbieterBestaetigt = true;
  d.QuelleNetz->setChecked(true);
  ASSERT_TRUE(Warten(d));
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 0);

  t.dialoge.Leeren();
  d.NetzQuelle->setEditText(Q(lager.Adresse("/")));
  Klick(d, "NetzAktualisieren");
  ASSERT_TRUE(Warten(d));
  EXPECT_THAT(t.dialoge.Texte(), Contains(HasSubstr("ist nicht erreichbar")));
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 2);

  d.NetzModule->clear();
  t.dialoge.Leeren();
  QKeyEvent eingabe(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(d.NetzQuelle, &eingabe);  // das Feld hat den Fokus, nicht seine Zeile
  ASSERT_TRUE(Warten(d));
  EXPECT_EQ(d.NetzModule->topLevelItemCount(), 2);
  EXPECT_TRUE(t.dialoge.Texte().empty());  // kein "Bitte ein Bibelmodul … auswählen"
  EXPECT_FALSE(std::filesystem::exists(t.tmp / "home/.sword/modules"));
#endif
}

// Auf einem Bildschirm von 1366 x 768 (abzueglich Rahmen und Leiste der Fensterverwaltung) ist der
// ganze Dialog zu sehen, mit den Knoepfen unten; nie hoeher als der Bildschirm.
TEST(BibVorbereiten, PasstAufKleineBildschirme) {
  Dialoglauf t;
  TBibVorbereiten& d = t.dialog;
  EXPECT_LE(d.minimumSizeHint().height(), 768 - 60);
  d.show();
  EXPECT_LE(d.frameGeometry().height(), d.screen()->availableGeometry().height());
  EXPECT_GE(d.height(), d.minimumSizeHint().height());
}

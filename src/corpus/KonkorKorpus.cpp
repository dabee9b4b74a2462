// Handler des Hauptfensters fuer Bibeltext, Bereichswahl und neuen Bibeltext. Die Logik steht im
// Kern (corpus/Laden, corpus/Bereich, corpus/NeuerBibeltext); hier werden nur Steuerelemente
// gelesen und geschrieben.
#include "app/Konkor.h"
#include "grundtext/Grundtextanalyse.h"

#include "analysis/Fundanalysefenster.h"
#include "app/Steuerelemente.h"
#include "app/Dialoge.h"
#include "app/Fenster.h"
#include "app/Listenfeld.h"
#include "chapter/Bibelkapitel.h"
#include "corpus/Bereich.h"
#include "corpus/Laden.h"
#include "corpus/NeuerBibeltext.h"
#include "pages/Druckbild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <new>

namespace {

// Auswahlliste -> Steuerelement, ohne Signale; Eintraege nur neu, wenn sie sich geaendert haben.
void Zeigen(QComboBox* c, const Auswahlliste& l) {
  // The blocker lives until the end of the function, so neither refilling the list nor setting the
  // index sends a signal to connected code.
  const QSignalBlocker sperre(c);
  bool gleich = c->count() == static_cast<int>(l.Items.size());
  // The counts are compared first, then the entries up to the first difference. With three entries
  // each and a different second one, gleich turns false at i = 1 and the third is not looked at.
  for (int i = 0; gleich && i < c->count(); ++i) gleich = S(c->itemText(i)) == l.Items[i];
  if (!gleich) {
    QStringList eintraege;
    eintraege.reserve(static_cast<qsizetype>(l.Items.size()));
    for (const auto& e : l.Items) eintraege << Q(e);
    c->clear();
    c->addItems(eintraege);
  }
  // This has to come after the refill, because clear and addItems change the current index
  // themselves. An index of -1 leaves the box without a selection.
  c->setCurrentIndex(l.ItemIndex);
}

// textChanged of both verse number fields leads to handlers that end in ModellZeigen and so come
// back here. Without the blocker, writing a number would start the next handler from within the
// first.
void Zeigen(QLineEdit* e, const std::string& text) {
  const QSignalBlocker sperre(e);
  if (S(e->text()) != text) e->setText(Q(text));
}

}  // namespace

// Steuerelemente -> Modell (die Auswahl, die der Benutzer eben getroffen hat).
static void ModellLesen(TKonkordanz& k) {
  // Only selected indices and the two texts are taken over. The entry lists go in the other
  // direction only, from the model to the boxes. An empty box reports -1, and that value goes into
  // the model as it is.
  Bereichsauswahl& m = *k.Bereich;
  m.BuchVon.ItemIndex = k.BuchVon->currentIndex();
  m.KapVon.ItemIndex = k.KapVon->currentIndex();
  m.VersVon.ItemIndex = k.VersVon->currentIndex();
  m.BuchBis.ItemIndex = k.BuchBis->currentIndex();
  m.KapBis.ItemIndex = k.KapBis->currentIndex();
  m.VersBis.ItemIndex = k.VersBis->currentIndex();
  m.BuchDE.ItemIndex = k.BuchDE->currentIndex();
  m.KapDE.ItemIndex = k.KapDE->currentIndex();
  m.Schnellwahl = k.Schnellwahl->currentIndex();
  m.VersNummer = S(k.VersNummer->text());
  m.VersNummerbis = S(k.VersNummerbis->text());
  // Die Reihenfolge gilt erst nach der ersten Aktivierung.
  m.OrdnungHalten = !k.Erstaktivierung;
}

static void ModellZeigen(TKonkordanz& k) {
  const Bereichsauswahl& m = *k.Bereich;
  Zeigen(k.BuchVon, m.BuchVon);
  Zeigen(k.KapVon, m.KapVon);
  Zeigen(k.VersVon, m.VersVon);
  Zeigen(k.BuchBis, m.BuchBis);
  Zeigen(k.KapBis, m.KapBis);
  Zeigen(k.VersBis, m.VersBis);
  Zeigen(k.BuchDE, m.BuchDE);
  Zeigen(k.KapDE, m.KapDE);
  Zeigen(k.VersNummer, m.VersNummer);
  Zeigen(k.VersNummerbis, m.VersNummerbis);
  // The entries of this box are fixed in KorpusAufbauen, so only the index is written. That is why
  // it needs its own blocker instead of a call to Zeigen.
  const QSignalBlocker sperre(k.Schnellwahl);
  k.Schnellwahl->setCurrentIndex(m.Schnellwahl);
}

// Fuehrt einen Handler des Modells mit der aktuellen Auswahl aus und zeigt das Ergebnis.
template <class F>
static void MitModell(TKonkordanz& k, F handler) {
  // Reading must come first, since the model does not yet know the click that led here. The
  // handler may then change lists and indices of other boxes, and the last step brings these to
  // the screen.
  ModellLesen(k);
  handler(*k.Bereich);
  ModellZeigen(k);
}

// Must run before KorpusLaden and the selection handlers, which all dereference Bereich. ArbBlatt,
// DirektGruppe and NeuBibTxt must already exist at this point.
void TKonkordanz::KorpusAufbauen() {
  Bereich = std::make_shared<Bereichsauswahl>(Z());

  // "Arbeit": Anfang und Ende des Bereichs, rechts daneben die Schnellwahl.
  QWidget* a = ArbBlatt;
  Beschriftung(a, "LabelVon", "Von", 8, 6, 36, 26);
  BuchVon = Neu<QComboBox>(a, "BuchVon", 48, 6, 230, 26);
  KapVon = Neu<QComboBox>(a, "KapVon", 284, 6, 64, 26);
  VersVon = Neu<QComboBox>(a, "VersVon", 354, 6, 64, 26);
  Beschriftung(a, "LabelVersNummer", "Versnummer", 428, 6, 80, 26);
  VersNummer = Neu<QLineEdit>(a, "VersNummer", 510, 6, 80, 26);
  Beschriftung(a, "LabelBis", "Bis", 8, 36, 36, 26);
  BuchBis = Neu<QComboBox>(a, "BuchBis", 48, 36, 230, 26);
  KapBis = Neu<QComboBox>(a, "KapBis", 284, 36, 64, 26);
  VersBis = Neu<QComboBox>(a, "VersBis", 354, 36, 64, 26);
  Beschriftung(a, "LabelVersNummerbis", "Versnummer", 428, 36, 80, 26);
  VersNummerbis = Neu<QLineEdit>(a, "VersNummerbis", 510, 36, 80, 26);
  // Read-only stops typing but not setText, so the model can still show its numbers here.
  VersNummer->setReadOnly(true);
  VersNummerbis->setReadOnly(true);
  Beschriftung(a, "LabelSchnellwahl", "Schnellwahl", 610, 6, 200, 26);
  Schnellwahl = Neu<QComboBox>(a, "Schnellwahl", 610, 36, 210, 26);
  // The entries follow the order of kSchnellwahl, so the index that ModellLesen passes to the
  // model is also the position in that table.
  for (const auto& e : kSchnellwahl) Schnellwahl->addItem(QString::fromUtf8(e.Titel));
  Schnellwahl->setCurrentIndex(0);
  for (QComboBox* c : {BuchVon, KapVon, VersVon, BuchBis, KapBis, VersBis, Schnellwahl})
    c->setMaxVisibleItems(30);

  // "Sonstiges": Buch und Kapitel fuer den Direkteinstieg.
  Beschriftung(DirektGruppe, "LabelBuchDE", "Buch", 10, 22, 40, 26);
  BuchDE = Neu<QComboBox>(DirektGruppe, "BuchDE", 50, 22, 230, 26);
  Beschriftung(DirektGruppe, "LabelKapDE", "Kapitel", 290, 22, 50, 26);
  KapDE = Neu<QComboBox>(DirektGruppe, "KapDE", 340, 22, 54, 26);
  BuchDE->setMaxVisibleItems(30);
  KapDE->setMaxVisibleItems(30);

  // activated comes only from a choice by the user, even when the same entry is chosen again.
  // Setting an index in code does not trigger it.
  connect(BuchVon, &QComboBox::activated, this, &TKonkordanz::BuchVonSelect);
  connect(BuchBis, &QComboBox::activated, this, &TKonkordanz::BuchBisSelect);
  connect(KapVon, &QComboBox::activated, this, &TKonkordanz::KapVonSelect);
  connect(KapDE, &QComboBox::activated, this, &TKonkordanz::KapVonSelect);
  connect(KapBis, &QComboBox::activated, this, &TKonkordanz::KapBisSelect);
  connect(VersVon, &QComboBox::activated, this, &TKonkordanz::VersVonSelect);
  connect(VersBis, &QComboBox::activated, this, &TKonkordanz::VersBisSelect);
  connect(VersNummer, &QLineEdit::textChanged, this, &TKonkordanz::VersNummerChange);
  connect(VersNummerbis, &QLineEdit::textChanged, this, &TKonkordanz::VersNummerbisChange);
  connect(Schnellwahl, &QComboBox::activated, this, &TKonkordanz::SchnellwahlSelect);
  connect(BuchDE, &QComboBox::activated, this, &TKonkordanz::BuchDESelect);
  connect(NeuBibTxt, &QPushButton::clicked, this, &TKonkordanz::NeuBibTxtClick);
}

// Fills Z().Bibel and the model through BibelLaden, then brings the check box, word list and
// selection boxes into line with them.
void TKonkordanz::KorpusLaden(bool rechtetext) {
  // BibelLaden sets the start book and the end book one after the other. ModellLesen sets this
  // flag again before the next handler runs.
  Bereich->OrdnungHalten = false;
  Ladeergebnis erg;
  try {
    erg = BibelLaden(Z(), Dlg(), Bereich.get(), rechtetext);
  } catch (const std::bad_alloc&) {
    // Ohne den ganzen Bibeltext laesst sich nicht arbeiten: Meldung, dann Ende mit Status 1, ohne
    // Einstellungen oder Suchwoerter zu schreiben (kein Schliessen des Fensters, das sie schriebe).
    Z().Bibel = Bibeldaten{};
    // Set before the message and the queued exit, so that it already holds for whatever runs in
    // between.
    SpeicherFehlt = true;
    Dlg().Fehlerbericht("Nicht genügend Speicher: Der Bibeltext aus " + Z().Bibelverzeichnis +
                        " lässt sich nicht laden. Tessaril wird beendet.");
    // Queued, because exit has no effect while the event loop is not yet running. The call waits
    // until the loop processes it.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    return;
  }
  // Strong-Nummern, wenn die Bibel sie hat; kaputte meldet das Programm und sucht ohne sie.
  if (std::string f; !GrundnummernBereitstellen(Z().Bibel, Z().Bibelverzeichnis, f))
    Dlg().Meldung(MeldungsArt::Warnung, "Die Grundtextnummern dieser Bibel lassen sich nicht verwenden: " + f);
  // The check box may be absent. Without numbers it is also unchecked, otherwise a tick set for an
  // earlier Bible would remain in a disabled box.
  if (GrundNrChB) {
    const bool mit = Z().Bibel.Grundnummern != nullptr;
    GrundNrChB->setEnabled(mit);
    if (!mit) GrundNrChB->setChecked(false);
    GrundNrChB->setToolTip(mit ? QStringLiteral("Die Einträge des Wortfelds sind Strong-Nummern wie G26 oder H157; "
                                                "gefunden werden die Verse mit einem Wort, das eine davon trägt.")
                               : QStringLiteral("Diese Bibel hat keine Grundtextnummern. Sie kommen beim Vorbereiten "
                                                "aus einem SWORD-Modul mit Strong-Nummern, etwa der King James Version."));
  }
  // If the word list could not be read, box and label keep their content. NeueBibelUebernehmen
  // therefore empties both beforehand.
  if (erg.WortlisteGelesen) {
    WortListBox->Fuellen(std::move(erg.WortlisteSortiert));
    // The count leaves out the information line: a Wortliste.txt of 5001 lines gives 5000 words.
    Label14->setText(Q(std::to_string(Z().Bibel.AnzWoerter) + " Wörter"));
  }
  // Not through MitModell: its ModellLesen would overwrite the freshly loaded selection with the
  // old indices of the boxes.
  ModellZeigen(*this);
}

void TKonkordanz::BuchVonSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.BuchVonSelect(); }); }
void TKonkordanz::BuchBisSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.BuchBisSelect(); }); }
void TKonkordanz::KapVonSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.KapVonSelect(); }); }
void TKonkordanz::KapBisSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.KapBisSelect(); }); }
void TKonkordanz::VersVonSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.VersVonSelect(); }); }
void TKonkordanz::VersBisSelect() { MitModell(*this, [](Bereichsauswahl& m) { m.VersBisSelect(); }); }
void TKonkordanz::VersNummerChange() {
  MitModell(*this, [](Bereichsauswahl& m) { m.VersNummerChange(); });
}
void TKonkordanz::VersNummerbisChange() {
  MitModell(*this, [](Bereichsauswahl& m) { m.VersNummerbisChange(); });
}
void TKonkordanz::BuchDESelect() { MitModell(*this, [](Bereichsauswahl& m) { m.BuchDESelect(); }); }

void TKonkordanz::SchnellwahlSelect() {
  bool gewaehlt = false;
  // MitModell drops the return value of the handler, so the result comes out through the captured
  // variable. The focus moves only after the new range is shown.
  MitModell(*this, [&gewaehlt](Bereichsauswahl& m) { gewaehlt = m.SchnellwahlSelect(); });
  if (gewaehlt) SuchBox->setFocus();
}

void TKonkordanz::NeuBibTxtClick() {
  const bool neu = NeuenBibeltextEinlesen(Z(), Dlg());
  // The labels are refreshed in either case, but the corpus is replaced only when the call reports
  // a new text.
  VerzeichnisLabelsSetzen();
  if (neu) NeueBibelUebernehmen();
}

void TKonkordanz::NeueBibelUebernehmen() {
  // Nichts von der alten Bibel darf bleiben: Verse, Buecher und Zaehlungen passten nicht zum
  // neuen Originaltext.
  Z().Bibel = Bibeldaten{};
  Z().BibKapVers = 0;
  WortListBox->Leeren();
  Label14->clear();
  KorpusLaden(false);
  // Fundstellen und Historie meinen Verse der alten Bibel.
  ErgebLLoeClick();
  // Each of these windows may not exist yet, hence the null checks.
  if (Fenster().Bibeltext) Fenster().Bibeltext->hide();
  if (Fenster().DrBild) Fenster().DrBild->NeueBibel();
  if (Fenster().Fundanalyse) Fenster().Fundanalyse->NeueBibel();
  // Die Informationszeile nannte sonst noch Suchergebnisse der alten Bibel.
  InfozeileSetzen("Der neue Bibeltext wurde eingelesen: " + Z().Bibelverzeichnis);
}

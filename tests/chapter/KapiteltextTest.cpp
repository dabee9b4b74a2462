// Kern des Kapitelfensters: Vers finden, Auswahllisten, Bereich, Aufbau des Textes.
#include "chapter/Kapiteltext.h"
#include "chapter/Hervorhebung.h"
#include "corpus/Bibeldaten.h"
#include "fixtures/Testbibel.h"
#include "Kapitelkorpus.h"

#include <gtest/gtest.h>

namespace {

using L = std::vector<std::string>;

class Kapiteltest : public ::testing::Test {
 protected:
  Kapitelkorpus k;
  Kapitelansicht a;
  const Bibeldaten& B() { return k.Z.Bibel; }
  void Aufbau(int32_t v, bool direkt = false) { a.BibKapMemoErz(B(), v, direkt); }
  // Absaetze ab dem dritten (nach Titel und Leerzeile).
  L Absaetze() const { return L(a.Text.Zeilen.begin() + 2, a.Text.Zeilen.end()); }
  L Arten() const {
    L arten;
    for (const std::string& f : a.Text.Formate) arten.push_back(f.substr(0, 3));
    return arten;
  }
  // Kommentar mit den Textzeilen auf Vers v.
  void Kommentar(int32_t v, const L& text) { a.Anm.KommentarAnhaengen(B(), 1, v, text); }
};

std::string V(int c, int v) { return TestVerstext(c, v); }

TEST_F(Kapiteltest, BuchDesVerses) {
  // Der erste Vers jedes Buches gehoert zu diesem Buch; der letzte Vers eines Buches auch.
  EXPECT_EQ(VersOrten(B(), 0).AktBuch, 1);
  EXPECT_EQ(VersOrten(B(), KapitelVers(1, 6, 8)).AktBuch, 1);
  const Kapitelort o = VersOrten(B(), KapitelVers(2, 1, 1));
  EXPECT_EQ(o.AktBuch, 2);
  EXPECT_EQ(o.AktKapitel, 1);
  EXPECT_EQ(o.AktVers, 1);
  EXPECT_EQ(VersOrten(B(), KapitelVers(2, 2, 5)).AktBuch, 2);

  Aufbau(KapitelVers(2, 1, 1));
  EXPECT_EQ(a.Text.Zeilen[0], "Exodus 1,1   bis   Exodus 1,2");
  EXPECT_EQ(a.BName, "Exodus");
}

TEST_F(Kapiteltest, AuswahlAusDerErgebnisliste) {
  const int32_t v = KapitelVers(1, 5, 7);
  Aufbau(v);
  EXPECT_EQ(a.KapvonCB, (Zahlenliste{1, 5, 5}));
  EXPECT_EQ(a.VersvonCB, (Zahlenliste{1, 7, 1}));
  EXPECT_EQ(a.KapbisCB, (Zahlenliste{5, 6, 5}));
  EXPECT_EQ(a.VersbisCB, (Zahlenliste{7, 20, 20}));
  EXPECT_EQ(a.VersbisCB.Eintraege().front(), "7");
  EXPECT_EQ(a.VersbisCB.Index(), 13);
  EXPECT_EQ(a.ErsterVers, KapitelVers(1, 5, 1));
  EXPECT_EQ(a.LetzterVers, KapitelVers(1, 5, 20));
  EXPECT_EQ(a.Label1, "Genesis 5, 7");
  EXPECT_EQ(a.Label2, V(5, 7));
  EXPECT_EQ(a.Bereichstitel, "Genesis 5,1   bis   Genesis 5,20");
  ASSERT_EQ(a.Verse.size(), 20u);
  EXPECT_EQ(a.Verse[0], "Genesis 5,1");
  EXPECT_EQ(a.Verse[19], "Genesis 5,20");
  EXPECT_FALSE(a.NeuesKapitel);

  // Ein Neuaufbau ohne neue Anfrage behaelt den Bereich.
  a.KapbisWahl(B(), 6);
  EXPECT_EQ(a.VersbisCB, (Zahlenliste{1, 8, 8}));
  a.KapvonWahl(B(), 4);
  EXPECT_EQ(a.VersvonCB, (Zahlenliste{1, 6, 1}));
  a.VersvonWahl(5);
  Aufbau(v);
  EXPECT_EQ(a.Bereichstitel, "Genesis 4,5   bis   Genesis 6,8");
  EXPECT_EQ(a.Verse.size(), 2u + 20u + 8u);
  EXPECT_EQ(a.KapvonCB.Index(), 3);
  // Zurueck auf das Kapitel des Verses: die Versliste endet bzw. beginnt beim Vers.
  a.KapvonWahl(B(), 5);
  EXPECT_EQ(a.VersvonCB, (Zahlenliste{1, 7, 1}));
  a.KapbisWahl(B(), 5);
  EXPECT_EQ(a.VersbisCB, (Zahlenliste{7, 20, 20}));
}

TEST_F(Kapiteltest, AuswahlImDirekteinstieg) {
  const int32_t v = KapitelVers(1, 2, 1);
  Aufbau(v, true);
  EXPECT_EQ(a.KapvonCB, (Zahlenliste{1, 6, 2}));
  EXPECT_EQ(a.VersvonCB, (Zahlenliste{1, 4, 1}));
  EXPECT_EQ(a.KapbisCB, (Zahlenliste{1, 6, 2}));
  EXPECT_EQ(a.VersbisCB, (Zahlenliste{1, 4, 4}));
  EXPECT_EQ(a.Label1, "Erster Vers ist Genesis 2, 1");

  // Ohne gefundenen Vers bietet auch das eigene Kapitel alle Verse an.
  a.KapvonWahl(B(), 2);
  EXPECT_EQ(a.VersvonCB, (Zahlenliste{1, 4, 1}));
  a.KapbisWahl(B(), 2);
  EXPECT_EQ(a.VersbisCB, (Zahlenliste{1, 4, 4}));
  // Anfang hinter dem Ende: kein Versabsatz, nur Titel und Leerzeile.
  a.KapvonWahl(B(), 5);
  a.VersvonWahl(3);
  Aufbau(v, true);
  EXPECT_EQ(a.Label1, "Erster Vers ist Genesis 5, 3");
  EXPECT_EQ(a.Label2, V(5, 3));
  EXPECT_EQ(a.Text.Zeilen, (L{"Genesis 5,3   bis   Genesis 2,4", "   "}));
  EXPECT_TRUE(a.Verse.empty());
}

TEST_F(Kapiteltest, VersnummernUndAbsaetze) {
  const int32_t v = KapitelVers(1, 3, 2);
  Aufbau(v);
  EXPECT_EQ(a.Text.Zeilen, (L{"Genesis 3,1   bis   Genesis 3,2", "   ", "(3,1) " + V(3, 1) + " (2) " + V(3, 2) + " "}));
  EXPECT_EQ(a.Text.Formate, (L{kCodeSUe, kCodeSUe, kCodeBib}));
  a.Optionen.Versnummern = false;
  a.Optionen.VerseAlsAbsaetze = true;
  Aufbau(v);
  EXPECT_EQ(Absaetze(), (L{V(3, 1) + " ", V(3, 2) + " "}));
  EXPECT_EQ(a.Text.Memo, a.Text.Zeilen);
}

TEST_F(Kapiteltest, FliesstextMitUeberschriftUndKommentar) {
  // Bereich 6,1 bis 6,8: Ueberschrift vor Vers 4, Kommentar nach Vers 6.
  const int32_t v = KapitelVers(1, 6, 1);
  a.Anm.UeberschriftAnhaengen(B(), 1, KapitelVers(1, 6, 4), "Neuer Abschnitt");
  Kommentar(KapitelVers(1, 6, 6), {"Kurz"});
  Aufbau(v);
  EXPECT_EQ(Arten(), (L{"SUe", "SUe", "Bib", "Ueb", "Bib", "Kom", "KoI", "Bib"}));
  const L abs = Absaetze();
  EXPECT_EQ(abs[0], "(6,1) " + V(6, 1) + " (2) " + V(6, 2) + " (3) " + V(6, 3) + " ");
  EXPECT_EQ(abs[1], "Neuer Abschnitt");
  EXPECT_EQ(abs[2].substr(0, 4), "(4) ");
  EXPECT_EQ(abs[3], "Kurz");
  EXPECT_EQ(abs[4], " ");
  EXPECT_EQ(abs[5], "(7) " + V(6, 7) + " (8) " + V(6, 8) + " ");
  // Memo: Leerzeile vor der Ueberschrift, "Kommentar" vor dem Kommentar.
  EXPECT_EQ(a.Text.Memo.size(), a.Text.Zeilen.size() + 2);
  EXPECT_EQ(a.Text.Memo[3], "   ");
  EXPECT_EQ(a.Text.Memo[6], "Kommentar");

  // "weglassen": ohne Anmerkungen fliesst der Text in einem Absatz.
  a.Optionen.Anmerkungen = false;
  Aufbau(v);
  EXPECT_EQ(Arten(), (L{"SUe", "SUe", "Bib"}));
  // Verse als Absaetze: die Ueberschrift vor Vers 4, der Kommentar nach Vers 6.
  a.Optionen.Anmerkungen = true;
  a.Optionen.VerseAlsAbsaetze = true;
  Aufbau(v);
  EXPECT_EQ(Arten(), (L{"SUe", "SUe", "Bib", "Bib", "Bib", "Ueb", "Bib", "Bib", "Bib", "Kom", "KoI", "Bib", "Bib"}));
}

TEST_F(Kapiteltest, Kommentarabsaetze) {
  struct Fall {
    L text;
    L zeilen;
    L arten;
    L memo;
  };
  const Fall faelle[] = {
      {{"Erster Satz", " geht weiter@", "Zweiter"},
       {"Erster Satz geht weiter", "Zweiter"},
       {"Kom", "KoE"},
       {"Kommentar", "Erster Satz geht weiter", "Zweiter", "   "}},
      {{"Kurz"}, {"Kurz", " "}, {"Kom", "KoI"}, {"Kommentar", "Kurz", " "}},
      {{"a", "b@", "\tc ", "d@", "e"}, {"a b", "c d", "e"}, {"Kom", "KoI", "KoE"},
       {"Kommentar", "a b", "c d", "e", "   "}},
      {{"Ende@"}, {"Ende", " "}, {"Kom", "KoI"}, {"Kommentar", "Ende", " "}},
  };
  for (const Fall& f : faelle) {
    Kapiteltext t;
    KommentarAbsaetze(f.text, 0, static_cast<int32_t>(f.text.size()) - 1, t);
    EXPECT_EQ(t.Zeilen, f.zeilen) << f.text[0];
    L arten;
    for (const std::string& c : t.Formate) arten.push_back(c.substr(0, 3));
    EXPECT_EQ(arten, f.arten) << f.text[0];
    EXPECT_EQ(t.Memo, f.memo) << f.text[0];
  }
}

TEST_F(Kapiteltest, HauptueberschriftUndAnmerkungenImText) {
  const int32_t v = KapitelVers(1, 1, 2);
  Aufbau(v);
  // "@" wird zur Aufforderung, die keine Hauptueberschrift ist.
  EXPECT_EQ(a.HUe, kHauptueberschriftHinweis);
  EXPECT_EQ(a.Text.Formate[0], kCodeSUe);
  a.HUe = "Schöpfung";
  Aufbau(v);
  EXPECT_EQ(a.Text.Zeilen[0], "Schöpfung");
  EXPECT_EQ(a.Text.Formate[0], kCodeHUe);

  // Zwei aktive Kommentare zum selben Vers: der spaetere gilt; ist er verborgen, der fruehere.
  Kommentar(v, {"fruehere"});
  Kommentar(v, {"spaetere"});
  // Nur Kopfzeilen: wird nie gefunden.
  Kommentar(KapitelVers(1, 1, 3), {});
  Aufbau(v);
  EXPECT_EQ(a.Anm.KommSchreiben(KapitelVers(1, 1, 3)).Gefunden, false);
  L komm;
  for (size_t i = 0; i < a.Text.Zeilen.size(); ++i)
    if (a.Text.Formate[i] == kCodeKom) komm.push_back(a.Text.Zeilen[i]);
  EXPECT_EQ(komm, (L{"spaetere"}));
  a.Anm.AktivSetzen(Anmerkungsart::Kommentar, 1, false);
  Aufbau(v);
  komm.clear();
  for (size_t i = 0; i < a.Text.Zeilen.size(); ++i)
    if (a.Text.Formate[i] == kCodeKom) komm.push_back(a.Text.Zeilen[i]);
  EXPECT_EQ(komm, (L{"fruehere"}));

  // Zeilen und Formate gleich lang; das Memo hat eine Zeile mehr je Kom, Ueb und KoE.
  a.Anm.UeberschriftAnhaengen(B(), 1, v, "Titel");
  Kommentar(KapitelVers(1, 1, 1), {"x@", "y"});
  Aufbau(v);
  size_t zusatz = 0;
  for (const std::string& f : a.Text.Formate) {
    const std::string art = f.substr(0, 3);
    zusatz += art == "Kom" || art == "Ueb" || art == "KoE";
  }
  EXPECT_EQ(a.Text.Zeilen.size(), a.Text.Formate.size());
  EXPECT_EQ(a.Text.Memo.size(), a.Text.Zeilen.size() + zusatz);
}

TEST(Hervorhebung, GanzeWoerterUndWortteile) {
  const std::string text = "Der Herr sprach: Herrlich, herrschen, HERR! Ärger ärgert.";
  auto stellen = [&](const L& feld, Suchmodus m) {
    L s;
    for (const Textstelle& t : Wortfeldmarker(feld, m).Stellen(text)) s.push_back(text.substr(t.Anfang, t.Laenge));
    return s;
  };
  EXPECT_EQ(stellen({"Herr", "Ärger"}, {}), (L{"Herr", "Ärger"}));
  EXPECT_EQ(stellen({"herr"}, {true, false}), (L{"Herr", "Herr", "herr", "HERR"}));
  EXPECT_EQ(stellen({"herr"}, {true, true}), (L{"herr"}));
  // Ohne Gross-/Kleinschreibung faltet jeder Buchstabe: "ärg" trifft "Ärger" und "ärgert".
  EXPECT_EQ(stellen({"rger", "Ärg"}, {true, false}), (L{"Ärger", "ärger"}));
  EXPECT_EQ(stellen({"ärg"}, {true, true}), (L{"ärg"}));
  EXPECT_TRUE(stellen({}, {}).empty());
  EXPECT_TRUE(stellen({""}, {true, false}).empty());
}

TEST(Hervorhebung, StellenImOriginalAuchWennDieFaltungDieLaengeAendert) {
  // ẞ (drei Bytes) faltet zu ß (zwei), das Kelvinzeichen (drei) zu k (eins): die Stellen zeigen
  // trotzdem auf die Zeichen des Originals.
  const std::string text = "DIE GROẞE \u212AUNDE, große Kunde";
  L s;
  for (const Textstelle& t : Wortfeldmarker({"große", "kunde"}, {true, false}).Stellen(text))
    s.push_back(text.substr(t.Anfang, t.Laenge));
  EXPECT_EQ(s, (L{"GROẞE", "\u212AUNDE", "große", "Kunde"}));
}

}  // namespace

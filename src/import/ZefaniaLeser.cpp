/*
 * Turns a Zefania XML Bible into an ImportBibel in one pass with a streaming reader. The main loop
 * reacts to start elements: a book opens the way for chapters, a chapter for verses, and the
 * pointers buch and kapitel carry that state. VersInhalt consumes a whole verse and hands back the
 * notes it removed, which are then counted with their address. Metadata is collected in info
 * during the pass and copied to the Bible after it. An XML error discards the books read so far.
 */
#include <QByteArray>
#include <QXmlStreamReader>
#include <map>

#include "corpus/Bibelsprache.h"
#include "import/Buchtabelle.h"
#include "import/Leser.h"
#include "text/Dateien.h"

namespace {

std::string Text(const QStringView v) { return v.toString().toStdString(); }

// Anmerkungen, Querverweise, Ueberschriften und Medien sind kein Verstext.
bool IstAnmerkung(const QStringView name) {
  return name == u"NOTE" || name == u"XREF" || name == u"MEDIA" || name == u"REMARK" ||
         name == u"PROLOG" || name == u"CAPTION";
}

// Wie der Bericht ein weggelassenes Element zaehlt; Medien haben keinen Text.
Auslassung ArtDerAnmerkung(const QStringView name) {
  // NOTE and REMARK reach the last return and count as footnotes. MEDIA does not get here, since
  // VersInhalt skips it beforehand.
  if (name == u"XREF") return Auslassung::Querverweis;
  if (name == u"CAPTION") return Auslassung::Ueberschrift;
  if (name == u"PROLOG") return Auslassung::AusserhalbDerVerse;
  return Auslassung::Fussnote;
}

// Liest den Inhalt eines VERS bis zu seinem Ende; Text von STYLE, GRAM, gr, SUP usw. bleibt,
// BR bricht die Zeile um.
std::string VersInhalt(QXmlStreamReader& xml, std::vector<Ausgelassenes>& weg) {
  std::string text;
  bool luecke = false;  // nach einer entfernten Anmerkung
  // The caller has already consumed the start tag of VERS, so the depth begins at 1 and the end
  // tag of VERS brings it to 0. Branches that consume a whole element must leave the depth alone,
  // because its end tag is gone as well.
  int tiefe = 1;
  while (tiefe > 0 && !xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        // Must come before IstAnmerkung, which also matches MEDIA; media is dropped without an
        // entry in the report.
        if (xml.name() == u"MEDIA") {
          xml.skipCurrentElement();
          luecke = true;
        } else if (IstAnmerkung(xml.name())) {
          const Auslassung art = ArtDerAnmerkung(xml.name());
          weg.push_back({art, xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString()});
          luecke = true;
        } else if (xml.name() == u"BR") {
          text += '\n';
          xml.skipCurrentElement();
        } else {
          // An unknown element is only counted for depth, so its text arrives as ordinary
          // characters and stays in the verse.
          ++tiefe;
        }
        break;
      case QXmlStreamReader::EndElement:
        --tiefe;
        break;
      case QXmlStreamReader::Characters: {
        std::string t = xml.text().toString().toStdString();
        // "Wort <NOTE/>." ergaebe "Wort ." - das Leerzeichen vor dem Satzzeichen faellt weg.
        if (luecke && !t.empty() && std::string(".,;:!?)").find(t[0]) != std::string::npos) {
          while (!text.empty() && text.back() == ' ') text.pop_back();
        }
        // The space rule applies to the first run of characters after a removed element. For "Wort
        // <NOTE/>." the text is "Wort ", the next run starts with ".", the space goes and "Wort."
        // results.
        luecke = false;
        text += t;
        break;
      }
      default:
        break;
    }
  }
  // On an XML error atEnd becomes true and a partial text is returned; the caller's check of
  // hasError then discards the books.
  return text;
}

// Accepts positive whole numbers with surrounding blanks: " 12 " gives 12, while "0", "-3", "3-4"
// and an empty attribute give false. On false zahl has been overwritten and must not be used.
bool ZahlLesen(const QStringView s, int& zahl) {
  bool ok = false;
  zahl = s.toString().trimmed().toInt(&ok);
  return ok && zahl > 0;
}

// Die Fehlertexte von Qt sind englisch.
std::string XmlFehlertext(const QXmlStreamReader& xml) {
  switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError: return "Die Datei endet mitten im XML";
    case QXmlStreamReader::UnexpectedElementError: return "Unerwartetes Element";
    case QXmlStreamReader::NotWellFormedError: return "Das XML ist nicht wohlgeformt";
    default: return "Das XML kann nicht gelesen werden";
  }
}

}  // namespace

ImportErgebnis ZefaniaLesen(const std::string& datei, const LeseOptionen& optionen,
                            ImportBibel& bibel) {
  // Ueber die Dateiregeln des Programms: nur gewoehnliche Dateien, deutsche Fehlertexte.
  std::string roh;
  if (const DateiErgebnis e = DateiLesen(datei, roh); !e)
    return ImportErgebnis::Fehlschlag("Die Zefania-Datei „" + datei + "“ kann nicht gelesen werden: " + e.Fehler);
  // fromRawData does not copy the bytes, so roh must stay alive and unchanged as long as the
  // reader is in use.
  QXmlStreamReader xml(QByteArray::fromRawData(roh.data(), static_cast<qsizetype>(roh.size())));
  std::map<std::string, std::string> info;
  bool wurzel = false;
  // Both point into vectors of bibel and are set anew directly after each push_back, since growth
  // can move the elements. Null means that no usable book or chapter is open.
  ImportBuch* buch = nullptr;
  ImportKapitel* kapitel = nullptr;
  std::string buchAnzeige;
  // Adresse fuer den Bericht, in der Schreibweise des Programms.
  auto wo = [&](int vers) {
    std::string a = std::string(BuchTabelle()[buch->Buch].KurzMPkt);
    if (kapitel) a += " " + std::to_string(kapitel->Kapitel);
    if (vers > 0) a += "," + std::to_string(vers);
    return a;
  };

  while (!xml.atEnd()) {
    // End tags are ignored here, so buch and kapitel keep their values until the next BIBLEBOOK or
    // CHAPTER.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (!wurzel) {
      if (name != u"XMLBIBLE")
        return ImportErgebnis::Fehlschlag("Die Datei „" + datei +
                                          "“ ist keine Zefania-XML-Bibel (Wurzelelement „" +
                                          Text(name) + "“ statt „XMLBIBLE“).");
      wurzel = true;
      const std::string titel = Text(xml.attributes().value(QStringLiteral("biblename")));
      if (!titel.empty()) info["biblename"] = titel;
      continue;
    }
    if (name == u"INFORMATION") {
      // Each child has to be consumed completely, so that readNextStartElement stops at the end of
      // INFORMATION.
      while (xml.readNextStartElement()) {
        const std::string schluessel = Text(xml.name());
        const std::string wert = ZeileBereinigen(xml.readElementText(
            QXmlStreamReader::IncludeChildElements).toStdString());
        // An empty element does not erase an earlier value; a later non-empty one replaces it.
        if (!wert.empty()) info[schluessel] = wert;
      }
      continue;
    }
    if (name == u"BIBLEBOOK") {
      // Fortschritt nach gelesenen Zeichen (bei UTF-8 etwas weniger als Bytes; fuer die Anzeige genug).
      optionen.Melden(static_cast<long>(xml.characterOffset()), static_cast<long>(roh.size()));
      // Reset before the checks, so a skipped book cannot leave the previous one open.
      buch = nullptr;
      kapitel = nullptr;
      int nummer = 0;
      const bool hatNummer = ZahlLesen(xml.attributes().value(QStringLiteral("bnumber")), nummer);
      const std::string bname = ZeileBereinigen(Text(xml.attributes().value(QStringLiteral("bname"))));
      // Numbers up to 66 take precedence over the name. With bnumber 70 the name is tried first
      // and the number only if the name is not found; without a number the name alone decides.
      int b = hatNummer && nummer <= 66 ? BuchNachZefania(nummer) : -1;
      if (b < 0 && !bname.empty()) b = BuchSuchen(bname);
      if (b < 0 && hatNummer) b = BuchNachZefania(nummer);
      buchAnzeige = bname.empty() ? "Nummer " + Text(xml.attributes().value(QStringLiteral("bnumber"))) : bname;
      if (b < 0) {
        bibel.Hinweise.push_back("Buch „" + buchAnzeige + "“ übergangen: nicht erkannt.");
        xml.skipCurrentElement();
        continue;
      }
      if (BuchTabelle()[b].Deuterokanonisch && !optionen.MitApokryphen) {
        bibel.Hinweise.push_back("Buch „" + buchAnzeige + "“ übergangen: deuterokanonisch " +
                                 "(aufnehmen mit --mit-apokryphen).");
        xml.skipCurrentElement();
        continue;
      }
      bibel.Buecher.push_back(ImportBuch{b, bname, {}});
      buch = &bibel.Buecher.back();
      continue;
    }
    if (name == u"CHAPTER" && buch) {
      int nummer = 0;
      if (!ZahlLesen(xml.attributes().value(QStringLiteral("cnumber")), nummer)) {
        bibel.Hinweise.push_back(buchAnzeige + ": Kapitel mit ungültiger Nummer „" +
                                 Text(xml.attributes().value(QStringLiteral("cnumber"))) + "“ übergangen.");
        // Without this, content up to the next valid chapter would be credited to the previous
        // one.
        kapitel = nullptr;
        xml.skipCurrentElement();
        continue;
      }
      buch->Kapitel.push_back(ImportKapitel{nummer, {}});
      kapitel = &buch->Kapitel.back();
      continue;
    }
    if (name == u"VERS" && kapitel) {
      int nummer = 0;
      // Hides the outer roh inside this branch; the reader still works on the outer buffer.
      const std::string roh = Text(xml.attributes().value(QStringLiteral("vnumber")));
      if (!ZahlLesen(xml.attributes().value(QStringLiteral("vnumber")), nummer)) {
        bibel.Hinweise.push_back(buchAnzeige + " " + std::to_string(kapitel->Kapitel) +
                                 ": Vers mit ungültiger Nummer „" + roh + "“ übergangen.");
        xml.skipCurrentElement();
        continue;
      }
      ImportVers vers{nummer, {}};
      std::vector<Ausgelassenes> weg;
      // VersInhalt fills weg, so the omissions can be counted only after this call.
      VersTextAnhaengen(vers, VersInhalt(xml, weg));
      for (const Ausgelassenes& w : weg) bibel.Ausgelassen.Zaehlen(w.Art, wo(nummer), w.Text);
      kapitel->Verse.push_back(std::move(vers));
      continue;
    }
    // Zwischen den Versen: Ueberschriften, Vorworte und Bemerkungen.
    if (buch && (name == u"CAPTION" || name == u"PROLOG" || name == u"REMARK" || name == u"NOTE" ||
                 name == u"XREF")) {
      // Here NOTE and XREF count as text outside the verses, unlike inside a verse, where
      // ArtDerAnmerkung gives them their own kinds.
      const Auslassung art = name == u"CAPTION" ? Auslassung::Ueberschrift : Auslassung::AusserhalbDerVerse;
      int vor = 0;  // eine Ueberschrift nennt den Vers, vor dem sie steht
      // The attribute belongs to the current start element and must be read before readElementText
      // moves the reader on. Without a valid vref the address ends with the chapter, or with the
      // book if none is open.
      if (!ZahlLesen(xml.attributes().value(QStringLiteral("vref")), vor)) vor = 0;
      const std::string adresse = wo(vor);
      bibel.Ausgelassen.Zaehlen(art, adresse, xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
      continue;
    }
  }
  if (xml.hasError()) {
    // The caller gets no half-read Bible; hints and counted omissions remain in bibel.
    bibel.Buecher.clear();
    return ImportErgebnis::Fehlschlag(
        "Die Zefania-Datei „" + datei + "“ ist kein gültiges XML (Zeile " +
        std::to_string(xml.lineNumber()) + ", Spalte " + std::to_string(xml.columnNumber()) +
        "): " + XmlFehlertext(xml) + ".");
  }
  if (!wurzel)
    return ImportErgebnis::Fehlschlag("Die Datei „" + datei + "“ enthält keine Zefania-XML-Bibel.");

  // A title already set in bibel wins, then the title element, then the biblename attribute. If
  // all are missing, the title stays empty.
  if (bibel.Titel.empty()) bibel.Titel = info.count("title") ? info["title"] : info["biblename"];
  if (info.count("language")) bibel.Sprache = SprachcodeNormalisieren(info["language"]);
  // This list fixes the order of the lines in Rechte, whatever the order in the file. Each key
  // also needs an entry in kTitel, because at throws for an unknown one.
  for (const char* k : {"description", "rights", "publisher", "contributors", "creator", "source",
                        "identifier", "date"}) {
    if (info.count(k)) {
      static const std::map<std::string, std::string> kTitel = {
          {"description", "Beschreibung"}, {"rights", "Rechte"},     {"publisher", "Herausgeber"},
          {"contributors", "Mitwirkende"}, {"creator", "Ersteller"}, {"source", "Quelle"},
          {"identifier", "Kennung"},       {"date", "Datum"}};
      bibel.Rechte.push_back(kTitel.at(k) + ": " + info[k]);
    }
  }
  bibel.Rechte.push_back("Quelle: Zefania-XML-Datei " + datei);
  return {};
}

// Feste Texte des Hauptfensters: Einfuehrung und die Erklaerungen der Informationstafel.
#pragma once

// Holds the fixed German texts that introduce the program and explain its use. Through inline
// constexpr several source files can include the header and share one definition of each constant.
// Adjacent literals are joined without a separator, so a piece that ends inside a sentence carries
// its own trailing space. Line breaks appear only where a text spells out \n; the breaks in the
// source have no effect.
inline constexpr const char* kEinfuehrung1 =
    "Tessaril sucht nicht nach einem einzelnen Wort, sondern nach einem Wortfeld: allen Wörtern, "
    "die zu einem Thema gehören.";
inline constexpr const char* kEinfuehrung2 =
    "Sammeln Sie aus der Wortliste der Bibel die passenden Wörter, stellen Sie daraus ein Wortfeld "
    "zusammen und suchen Sie es im gewählten Bereich der Bibel.";
// The last sentence points to the label "..." by its wording, so a change of that label has to be
// repeated here.
inline constexpr const char* kEinfuehrung3 =
    "Die Ergebnisse lassen sich verknüpfen, nach Büchern und Kapiteln zählen, drucken, speichern "
    "und im Bibeltext kommentieren.  Mehr dazu unter \"...\".";

inline constexpr const char* kLizenz =
    "Tessaril ist freie Software unter der GNU General Public License, Version 2 oder (nach Ihrer Wahl) "
    "jeder späteren, ohne jede Gewährleistung.";
// The path is plain text for the reader; no code here opens it.
inline constexpr const char* kLizenzHinweis =
    "Den Wortlaut der Lizenz enthält die Datei COPYING, im installierten Paket "
    "/usr/share/common-licenses/GPL-2.";

// Selection goes by contained letters, so step 2 with "lieb" also picks up "blieb", "blieben" and
// "geblieben". Step 3 drops these three through "blieb", which "geliebt" and "liebte" do not
// contain.
inline constexpr const char* kMehrInfo1 =
    "Arbeiten mit Wortfeldern\n"
    "\n"
    "Ein Begriff wie \"Liebe\" steht in der Bibel in vielen Formen: lieben, liebte, geliebt, "
    "Geliebte, lieblich, Nächstenliebe. Wer nur nach \"Liebe\" sucht, findet einen kleinen Teil "
    "der Stellen. Ein Wortfeld fasst alle Formen zusammen, die zum Thema gehören, und lässt "
    "die weg, die nur zufällig ähnlich aussehen (\"blieb\", \"geblieben\").\n"
    "\n"
    "So entsteht ein Wortfeld:\n"
    "1. Links steht die Wortliste der Bibel: jedes Wort des Bibeltextes einmal.\n"
    "2. Geben Sie einen Wortteil in das Suchfeld über der Teilwortfeldliste ein, zum Beispiel "
    "\"lieb\", und drücken Sie \"Neu\". Alle Wörter der Wortliste, die diesen Teil enthalten, "
    "stehen nun in der Teilwortfeldliste.\n"
    "3. Mit \"oder\" kommen weitere Wörter hinzu, mit \"und\" bleiben nur die, die auch einen "
    "zweiten Teil enthalten, mit \"nicht\" fallen Wörter heraus: \"blieb\" und \"nicht\" "
    "entfernt blieb, blieben und geblieben.\n"
    "4. \"--->\" übernimmt die Teilwortfeldliste in das Wortfeld. Einzelne Wörter lassen sich "
    "dort auch wieder entfernen.\n"
    "5. Geben Sie dem Wortfeld einen Namen; mit \"Name automatisch erzeugen\" setzt das "
    "Programm die Suchtexte zum Namen zusammen.\n";

// As described here, "Und" intersects and "-" subtracts: if verses 1, 2 and 3 are found and the
// second field occurs in 2 and 3, "Und" leaves 2 and 3, "-" leaves 1.
inline constexpr const char* kMehrInfo2 =
    "Suchen, verknüpfen, auswerten\n"
    "\n"
    "Wählen Sie auf der Seite \"Arbeit\" den Bereich der Bibel: Buch, Kapitel und Vers für "
    "Anfang und Ende, oder eine Schnellwahl wie \"Neues Testament\" oder \"Psalmen\".\n"
    "\n"
    "\"Neu ->\" sucht das Wortfeld im gewählten Bereich und schreibt jeden Vers, der ein Wort "
    "des Feldes enthält, in die Ergebnisliste. Mit einem zweiten Wortfeld verengt \"Und\" das "
    "Ergebnis auf die Verse, die auch dieses Feld enthalten; \"-\" entfernt die Verse, die es "
    "enthalten. Jeder Suchschritt wird in der Historie der Wortfelder festgehalten.\n"
    "\n"
    "Ein Klick auf einen gefundenen Vers öffnet sein Kapitel. Dort können Sie Kommentare und "
    "Überschriften anfügen, die in eigenen Dateien im Projektordner gespeichert werden.\n"
    "\n"
    "\"Buchstatistik\" zählt die Treffer je Bibelteil, Buch und Kapitel, absolut und bezogen "
    "auf die Zahl der Wörter, und zeigt sie als Tabelle und Balkendiagramm. Von dort aus "
    "lassen sich Druckseiten erzeugen, drucken und als Bilder speichern.\n"
    "\n"
    "Ergebnis und Wortfeld können Sie auf der Seite \"Sonstiges\" als HTML-Seite oder als "
    "Text speichern und später wieder laden.\n";

// The notes file named at the end lies in the folder that Zustand::Hilfeverzeichnis builds, so the
// text and that method have to agree.
inline constexpr const char* kMehrInfo3 =
    "Ein herkömmliches Suchbeispiel\n"
    "\n"
    "Eine gewöhnliche Konkordanz sucht ein Wort: \"Liebe\" findet nur die Verse, in denen genau "
    "dieses Wort steht. Mit Tessaril suchen Sie stattdessen das Wortfeld \"lieb\" ohne "
    "\"blieb\" und finden auch \"liebte\", \"geliebt\" und \"Geliebter\".\n"
    "\n"
    "Eigene Notizen\n"
    "\n"
    "Hier ist Platz für Ihre eigenen Notizen. Was Sie hier schreiben, wird in der Datei "
    "Hilfe/MI3.txt im Programmverzeichnis gespeichert und beim nächsten Öffnen wieder angezeigt.\n";

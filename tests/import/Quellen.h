// Kleine Quellen fuer die Tests des Vorbereitens: ein Textordner, eine Zefania-Datei und ein
// SWORD-Modul, das osis2mod zur Laufzeit baut.
#pragma once

#include <string>

// Datei samt Elternordnern schreiben.
void QuelldateiSchreiben(const std::string& pfad, const std::string& inhalt);

// Textordner mit 1. Mose (2 Kapitel, 3 Verse), Matthaeus (1 Vers), Tobit und zwei Nicht-Buechern.
void TextordnerAnlegen(const std::string& ordner);

// Zefania-Datei mit Psalm 1,1, Matthaeus 1,1-3 und Judit 1,1.
void ZefaniaAnlegen(const std::string& datei);

// SWORD-Modul "Testbibel" (Abkuerzung TB, Sprache de) mit 1. Mose 1,1-2, Psalm 23,1, Matthaeus
// 1,1 und Tobit 1,1 unter ordner/mods.d und ordner/modules. Leerer Rueckgabetext: gebaut;
// sonst der Grund, warum nicht (osis2mod fehlt oder scheitert).
std::string SwordModulAnlegen(const std::string& ordner, const std::string& osis2mod);

// Dasselbe Modul "Testbibel" mit eigenen Buechern: buecher sind die <div type="book"> des
// OSIS-Textes.
std::string SwordModulAusOsisAnlegen(const std::string& ordner, const std::string& osis2mod,
                                     const std::string& buecher);

// Ein SWORD-Modul in anderer Auszeichnung (quellart "ThML" oder "GBF") aus einer imp-Datei
// ("$$$Genesis 1:1" und darunter der Rohtext); die Moduldatei nennt keine Filter.
std::string SwordModulAusImpAnlegen(const std::string& ordner, const std::string& imp2vs,
                                    const std::string& name, const std::string& quellart,
                                    const std::string& imp);

// Ein SWORD-Lager fuer die Tests des Holens: die Testbibel, ein Kommentar, ein gesperrtes Modul
// und eine englische Bibel (nur ihre Moduldatei), dazu mods.d.tar.gz. Leer: gebaut.
std::string SwordLagerAnlegen(const std::string& ordner, const std::string& osis2mod);

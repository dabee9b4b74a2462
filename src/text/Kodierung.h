// Umwandlungen zwischen UTF-8, Windows-1252 ("ANSI") und HTML-Zeichenreferenzen.
// Alle Exporte benutzen diese Funktionen, damit derselbe Text ueberall dieselben Bytes ergibt.
#pragma once

#include <string>
#include <string_view>

// Nicht darstellbare Zeichen und fehlgeformte Folgen werden zu "?".
std::string Utf8NachAnsi(std::string_view utf8);
// Die fuenf unbelegten Bytes 0x81 0x8D 0x8F 0x90 0x9D werden zum gleichwertigen Codepunkt.
std::string AnsiNachUtf8(std::string_view ansi);
// Macht eine doppelte Kodierung rueckgaengig: UTF-8, das einmal als Windows-1252 gelesen und
// wieder als UTF-8 geschrieben wurde ("××”×‘" fuer "אהב"). Nur wenn jedes Zeichen ein Byte von
// Windows-1252 ist (die fuenf unbelegten als Steuerzeichen gleicher Nummer) und die Bytes
// gueltiges UTF-8 ausserhalb von ASCII ergeben; sonst bleibt der Text, wie er ist.
std::string DoppelteKodierungAufheben(std::string_view text);
// Windows-1252 mit &auml; ... &szlig; und &#Bytewert; fuer alle anderen Bytes ab 0x80.
// < > & und " bleiben unveraendert.
std::string Utf8NachHtml(std::string_view utf8);
// Ohne Gross-/Kleinschreibung vergleichbar: einfache Faltung jedes Zeichens (TextFalten).
std::string KleinSchreiben(std::string_view text);
// Maskiert & < > als &amp; &lt; &gt;. Jeder Text, der in eine HTML-Zelle oder -Ueberschrift
// geht, laeuft zuerst hierdurch, damit Benutzer- und Bibeltext kein Markup bilden kann.
std::string HtmlMaskieren(std::string_view text);

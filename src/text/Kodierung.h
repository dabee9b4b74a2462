// Umwandlungen zwischen UTF-8, Windows-1252 ("ANSI") und HTML-Zeichenreferenzen.
// Alle Exporte benutzen diese Funktionen, damit derselbe Text ueberall dieselben Bytes ergibt.
#pragma once

#include <string>
#include <string_view>

// Nicht darstellbare Zeichen und fehlgeformte Folgen werden zu "?".
std::string Utf8NachAnsi(std::string_view utf8);
// Die fuenf unbelegten Bytes 0x81 0x8D 0x8F 0x90 0x9D werden zum gleichwertigen Codepunkt.
std::string AnsiNachUtf8(std::string_view ansi);
// Windows-1252 mit &auml; ... &szlig; und &#Bytewert; fuer alle anderen Bytes ab 0x80.
// < > & und " bleiben unveraendert.
std::string Utf8NachHtml(std::string_view utf8);
// Ohne Gross-/Kleinschreibung vergleichbar: einfache Faltung jedes Zeichens (TextFalten).
std::string KleinSchreiben(std::string_view text);
// Maskiert & < > als &amp; &lt; &gt;. Jeder Text, der in eine HTML-Zelle oder -Ueberschrift
// geht, laeuft zuerst hierdurch, damit Benutzer- und Bibeltext kein Markup bilden kann.
std::string HtmlMaskieren(std::string_view text);

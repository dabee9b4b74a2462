#!/usr/bin/env bash
# Baut das Debian-Paket und prueft es: Dateiliste, Abhaengigkeiten, Menueeintrag, Symbole,
# Handbuchseiten und den Start aus dem Menue in einem leeren persoenlichen Ordner.
#   PaketTest.sh BUILDORDNER QUELLORDNER [gehaertet|ungehaertet]
set -euo pipefail
build="$1"
quelle="$2"
haertung="${3:-gehaertet}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

(cd "$build" && cpack -G DEB -B "$tmp/paket") > "$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$(ls "$tmp"/paket/tessaril_*_*.deb)"
liste="$(dpkg-deb -c "$deb" | awk '{print $6}')"

erwartet=(./usr/bin/tessaril ./usr/bin/tessaril-cli ./usr/bin/tessaril-vorbereiten ./usr/bin/tessaril-zeichnen ./usr/bin/tessaril-start
          ./usr/share/tessaril/arbeitsordner.sh ./usr/share/applications/tessaril.desktop
          ./usr/share/icons/hicolor/scalable/apps/tessaril.svg ./usr/share/doc/tessaril/README.md)
# Jedes Programm in /usr/bin hat eine Handbuchseite; dazu copyright und changelog.
for seite in tessaril tessaril-start tessaril-vorbereiten tessaril-zeichnen tessaril-cli tessaril-cli-pruefen \
             tessaril-cli-wortliste tessaril-cli-suche tessaril-cli-statistik tessaril-cli-kapitel tessaril-cli-seiten \
             tessaril-cli-vorbereiten tessaril-cli-analyse tessaril-cli-sinnverwandte tessaril-cli-holen \
             tessaril-cli-grundtext tessaril-cli-wiedergaben; do
  erwartet+=("./usr/share/man/man1/$seite.1.gz")
done
erwartet+=(./usr/share/doc/tessaril/copyright ./usr/share/doc/tessaril/changelog.gz)
for groesse in 16 22 24 32 48 64 128 256; do
  erwartet+=("./usr/share/icons/hicolor/${groesse}x${groesse}/apps/tessaril.png")
done
for h in "$quelle"/hilfe/*.txt; do erwartet+=("./usr/share/tessaril/hilfe/$(basename "$h")"); done
for f in "${erwartet[@]}"; do
  grep -qxF "$f" <<<"$liste" || falsch "Fehlt im Paket: $f"
done
# Nichts aus dem Bau- oder Testordner im Paket.
grep -E 'test|bench|\.a$|\.h$' <<<"$liste" && falsch "Fremde Dateien im Paket"

abh="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6printsupport6 libsword qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
  grep -q "$p" <<<"$abh" || falsch "Abhängigkeit fehlt: $p ($abh)"
done
empfohlen="$(dpkg-deb -f "$deb" Recommends)"
for p in sword-text-web sword-text-kjv sword-dict-strongs-greek sword-dict-strongs-hebrew mythes-de mythes-en-us; do
  grep -q "$p" <<<"$empfohlen" || falsch "Empfehlung $p fehlt"
done
# Empfohlen werden nur Daten; die Quellpakete der Thesauren brachten Programme mit.
for p in openthesaurus-de-text wordnet-base; do
  grep -q "$p" <<<"$empfohlen" && falsch "Empfehlung $p bringt Programme mit"
done
# libsword empfiehlt ein Bibelprogramm: das ist Tessaril selbst, sonst kaeme ein zweites mit.
[ "$(dpkg-deb -f "$deb" Provides)" = sword-frontend ] || falsch "Provides: sword-frontend fehlt"
grep -q '<.*@.*>' <<<"$(dpkg-deb -f "$deb" Maintainer)" || falsch "Maintainer ohne Adresse"

wurzel="$tmp/wurzel"
dpkg-deb -x "$deb" "$wurzel"
eintrag="$wurzel/usr/share/applications/tessaril.desktop"
desktop-file-validate "$eintrag" || falsch "desktop-file-validate lehnt den Menüeintrag ab"
for zeile in 'Exec=tessaril-start' 'Icon=tessaril' 'Categories=Education;Literature;'; do
  grep -qxF "$zeile" "$eintrag" || falsch "Menüeintrag ohne $zeile"
done
# PNG-Breite steht in den Bytes 16 bis 19 des Kopfes.
for groesse in 16 22 24 32 48 64 128 256; do
  png="$wurzel/usr/share/icons/hicolor/${groesse}x${groesse}/apps/tessaril.png"
  breite=$(( $(od -An -tu1 -j16 -N4 "$png" | awk '{print ($1*16777216)+($2*65536)+($3*256)+$4}') ))
  [ "$breite" -eq "$groesse" ] || falsch "Symbol ${groesse}x${groesse} ist $breite Pixel breit"
done
# Programme ausfuehrbar, alles andere nicht; die Programme ohne .comment (wie dh_strip).
while read -r rechte name; do
  case "$name" in
    ./usr/bin/*) [ "$rechte" = -rwxr-xr-x ] || falsch "$name hat die Rechte $rechte" ;;
    */) ;;
    *) [ "$rechte" = -rw-r--r-- ] || falsch "$name hat die Rechte $rechte" ;;
  esac
done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^[dl]/ {print $1, $6}')
# (Erst in eine Variable: grep -q endete sonst vor readelf, und pipefail werte das als Fehler.)
for p in tessaril tessaril-cli tessaril-vorbereiten tessaril-zeichnen; do
  kopf="$(LC_ALL=C readelf -SlWd "$wurzel/usr/bin/$p")"
  grep -q ' \.comment ' <<<"$kopf" && falsch "$p hat einen Abschnitt .comment"
  [ "$haertung" = gehaertet ] || continue
  grep -q 'BIND_NOW' <<<"$kopf" || falsch "$p ohne -z now"
  grep -q 'GNU_RELRO' <<<"$kopf" || falsch "$p ohne RELRO"
done
# Die Lizenz maschinenlesbar (DEP-5), mit Verweis auf den Wortlaut im System.
copyright="$wurzel/usr/share/doc/tessaril/copyright"
head -1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  falsch "copyright nicht im Format DEP-5"
grep -qx 'License: GPL-2+' "$copyright" || falsch "copyright nennt nicht GPL-2+"
grep -qF '/usr/share/common-licenses/GPL-2' "$copyright" || falsch "copyright verweist nicht auf den Wortlaut der GPL-2"
for seite in "$wurzel"/usr/share/man/man1/*.gz; do
  zcat "$seite" | grep -q '^\.SH BESCHREIBUNG' || falsch "Handbuchseite ohne BESCHREIBUNG: $seite"
done
zcat "$wurzel/usr/share/man/man1/tessaril-cli.1.gz" | grep -q 'ohne Argumente nennt alle Befehle' ||
  falsch "tessaril-cli(1) nennt nicht, wie man alle Befehle erfährt"

# Start aus dem Menue in einem leeren persoenlichen Ordner (ohne Bildschirm: nur einrichten).
mkdir "$tmp/home"
HOME="$tmp/home" "$wurzel/usr/bin/tessaril-start" --nur-einrichten > "$tmp/start.log" 2>&1 ||
  { cat "$tmp/start.log"; falsch "tessaril-start --nur-einrichten scheitert"; }
arbeit="$tmp/home/Tessaril"
[ -d "$arbeit/Projekt/Allgemein" ] || falsch "Projektordner fehlt"
for h in "$quelle"/hilfe/*.txt; do
  cmp -s "$h" "$arbeit/Hilfe/$(basename "$h")" || falsch "Hilfetext fehlt oder weicht ab: $(basename "$h")"
done
if [ -e /usr/share/sword/mods.d/engWEB2015eb.conf ]; then
  [ -s "$arbeit/Bibeltext/Originaltext.txt" ] || { cat "$tmp/start.log"; falsch "Bibeltext nicht vorbereitet"; }
  head -1 "$arbeit/Bibeltext/Rechte.txt" | grep -q 'World English Bible' || falsch "Rechte.txt ohne Titel"
  [ "$(tr -d '\r' < "$arbeit/Bibeltext/Sprache.txt")" = en ] || falsch "Sprache.txt der World English Bible nicht en"
else
  echo "Hinweis: Das SWORD-Modul WEB fehlt (sword-text-web); der Bibeltext wird nicht geprüft."
fi
if [ -e /usr/share/sword/mods.d/engKJV2006eb.conf ]; then
  [ -s "$arbeit/Vergleichsbibel/Grundtext.txt" ] || { cat "$tmp/start.log"; falsch "Vergleichsbibel nicht vorbereitet"; }
  head -1 "$arbeit/Vergleichsbibel/Rechte.txt" | grep -q 'King James Version' || falsch "Rechte.txt der Vergleichsbibel ohne Titel"
else
  echo "Hinweis: Das SWORD-Modul engKJV2006eb fehlt (sword-text-kjv); die Vergleichsbibel wird nicht geprüft."
fi
# Ein zweiter Start laesst Aenderungen des Anwenders stehen.
echo "Meine Fassung" > "$arbeit/Hilfe/ArbeitHilfe.txt"
HOME="$tmp/home" "$wurzel/usr/bin/tessaril-start" --nur-einrichten > "$tmp/start2.log" 2>&1 || falsch "zweiter Start scheitert"
[ "$(cat "$arbeit/Hilfe/ArbeitHilfe.txt")" = "Meine Fassung" ] || falsch "zweiter Start überschreibt einen Hilfetext"
HOME="$tmp/home" "$wurzel/usr/bin/tessaril-start" --falsch > /dev/null 2>&1 && falsch "unbekannte Option angenommen"
hilfe="$(HOME="$tmp/home" "$wurzel/usr/bin/tessaril-start" --help 2> "$tmp/hilfe.err")" || falsch "tessaril-start --help endet nicht mit 0"
[[ "$hilfe" == "Aufruf: tessaril-start"* && ! -s "$tmp/hilfe.err" ]] || falsch "tessaril-start --help schreibt den Aufruf nicht auf die Standardausgabe"

[ "$fehler" -eq 0 ] && echo "Paket in Ordnung: $(basename "$deb")"
exit "$fehler"

#!/usr/bin/env bash
# Tempo auf einem Bibelverzeichnis und seinen Vervielfachungen, ganzer Prozess gegen ganzen
# Prozess, abwechselnde Laeufe, Mediane:
#  1. tessaril-cli suche gegen ripgrep fuer Wortfelder aus 1, 10, 200 und 2000 Woertern in allen
#     drei Arten (ganze Woerter gegen rg -w -F, Fragmente gegen rg -i -F, Fragmente mit
#     Grossschreibung gegen rg -F, je auf Originaltext.txt);
#  2. Wachstum von pruefen, wortliste und suche (200 Woerter) von der einfachen zur vier- und
#     sechzehnfachen Bibel (Exponent 1 heisst: proportional) und Spitzenspeicher im Verhaeltnis
#     zur Groesse der gelesenen Dateien;
#  3. pruefen und wortliste gegen das blosse Lesen derselben Dateien mit einer memchr-Zeilenzaehlung;
#  4. Start des Programms tessaril bis zum gezeigten Hauptfenster mit gefuellter Wortliste gegen
#     ein schlichtes Qt-Programm (bench/minimalfenster), das dieselbe Wortliste.txt in eine
#     Listenansicht liest. Beide enden mit TESSARIL_STARTMESSUNG=1 nach dem ersten Zeichnen der
#     gefuellten Liste; Meldungen des Starts (der Rechtetext) bestaetigt der Messpunkt sofort.
#     Das Ziel gilt gegen die schlichte Fassung (QListWidget, ein Eintrag je Wort); zum Vergleich
#     steht darunter die Fassung mit Modell (QListView, gleich hohe Zeilen), ohne Ziel.
#     Unter Xvfb mit openbox (echtes xcb), sonst mit QT_QPA_PLATFORM=offscreen.
#   bench/tempo.sh BIBELVERZEICHNIS [build-Ordner] [Laeufe je Messung, Vorgabe 11]
# TEMPO_TEILE="suche wachstum lesen start" waehlt Teile aus (Vorgabe: alle vier).
# Die Vervielfachungen schreibt das Skript selbst: Buecher, Verse und Anzeigezeilen
# wiederholt, Versnummern und Zeilennummern fortgezaehlt; jedes Kapitel bleibt, wie es war.
set -euo pipefail
bibel="${1:?Aufruf: $0 BIBELVERZEICHNIS [build-Ordner] [Laeufe]}"
build="${2:-$(cd "$(dirname "$0")/.." && pwd)/build}"
laeufe="${3:-11}"
teile="${TEMPO_TEILE:-suche wachstum lesen start}"
teil() { [[ " $teile " == *" $1 "* ]]; }
hier="$(cd "$(dirname "$0")" && pwd)"
cli="$build/tessaril-cli"
[ -x "$cli" ] || { echo "$cli fehlt: erst bauen" >&2; exit 2; }
kommandozeile=0  # die Teile mit tessaril-cli
for t in suche wachstum lesen; do teil "$t" && kommandozeile=1; done
# Die Messwerkzeuge (ripgrep, time, Xvfb mit openbox) richtet dieselbe Paketliste ein wie
# ./starten, mit sudo, wenn noetig.
source "$hier/../skripte/pakete.sh"
pakete_einrichten "${PAKETE_MESSEN[@]}" || exit 2

arbeit=$(mktemp -d)
bildschirm=()  # Prozesse des Bildschirms fuer den Start-Teil, am Ende beendet
aufraeumen() {
  local p
  for p in "${bildschirm[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
[ "$kommandozeile" = 1 ] && cc -O2 -o "$arbeit/zeilenzaehler" "$hier/zeilenzaehler.c"

# ---- Vervielfachte Bibeln
vervielfachen() {  # QUELLE ZIEL FAKTOR
  local q="$1" z="$2" k="$3" verse anzeige f
  mkdir -p "$z"
  verse=$(wc -l < "$q/Originaltext.txt")
  anzeige=$(wc -l < "$q/TextMitAdressen_Text.txt")
  for f in "$q"/*.txt; do
    case "$(basename "$f")" in
      Wortliste.txt|GrWortliste.txt|Rechte.txt) cp "$f" "$z/" ;;  # dieselben Woerter
      VersListe_Nummer.txt) zaehlen "$f" "$k" "$verse" > "$z/$(basename "$f")" ;;
      TextMitAdressen_ZeileVon.txt|TextMitAdressen_ZeileBis.txt) zaehlen "$f" "$k" "$anzeige" > "$z/$(basename "$f")" ;;
      *) for _ in $(seq 1 "$k"); do cat "$f"; done > "$z/$(basename "$f")" ;;
    esac
  done
}
zaehlen() {  # DATEI FAKTOR VERSATZ: Zahlen je Kopie um VERSATZ weiter
  awk -v k="$2" -v d="$3" '{ z[NR] = $0 } END {
    for (c = 0; c < k; ++c) for (i = 1; i <= NR; ++i) {
      s = z[i]; cr = sub(/\r$/, "", s); printf "%d%s\n", s + c * d, cr ? "\r" : "" } }' "$1"
}
b1="$bibel"
b4="$arbeit/bibel4"
b16="$arbeit/bibel16"
if [ "$kommandozeile" = 1 ]; then
  vervielfachen "$b1" "$b4" 4
  vervielfachen "$b1" "$b16" 16
  for b in "$b4" "$b16"; do
    "$cli" pruefen "$b" > "$arbeit/pruefen.txt" 2>&1 || { echo "vervielfachte Bibel $b laedt nicht sauber:" >&2; tail -8 "$arbeit/pruefen.txt" >&2; exit 1; }
  done

  # ---- Wortfelder: jedes n-te Wort der Wortliste
  woerter=$(( $(wc -l < "$b1/Wortliste.txt") - 1 ))
  for n in 1 10 200 2000; do
    schritt=$(( woerter / n ))
    awk -v s="$schritt" -v n="$n" 'NR > 1 && (NR - 1) % s == int(s / 2) && ++k <= n' "$b1/Wortliste.txt" > "$arbeit/feld$n.ut8"
    tr -d '\r' < "$arbeit/feld$n.ut8" > "$arbeit/feld$n.txt"
    [ "$(wc -l < "$arbeit/feld$n.txt")" -eq "$n" ] || { echo "Wortfeld aus $n Woertern nicht gebildet" >&2; exit 1; }
  done
fi

# ---- Messen
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
messen() {  # Mikrosekunden eines Laufs
  local s e
  s=$(date +%s%N); "$@" >/dev/null 2>&1 || true; e=$(date +%s%N)
  echo $(( (e - s) / 1000 ))
}
# nebeneinander LAEUFE -- BEFEHL_A -- BEFEHL_B: setzt ma und mb (Mediane in Mikrosekunden).
nebeneinander() {
  local n="$1"; shift 2
  local a=() b=() befA=() befB=()
  while [ "$1" != "--" ]; do befA+=("$1"); shift; done
  shift
  befB=("$@")
  for _ in $(seq 1 "$n"); do
    a+=("$(messen "${befA[@]}")")
    b+=("$(messen "${befB[@]}")")
  done
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
}
verhaeltnis() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.2f", x / y }'; }
exponent() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { printf "%.2f", log(b / a) / log(f) }'; }
spitze() {  # Spitzenspeicher eines Laufs in KB
  /usr/bin/time -f '%M' -o "$arbeit/zeit" "$@" >/dev/null 2>&1 || true
  tail -1 "$arbeit/zeit"
}
groesse() { du -cbL "$@" | tail -1 | cut -f1; }  # Bytes
last=$(cut -d' ' -f1 /proc/loadavg)
echo "Bibel: $b1 ($(wc -l < "$b1/Originaltext.txt") Verse); $laeufe Laeufe je Messung; Last vorher: $last"
echo

teil suche && echo "== suche gegen ripgrep auf Originaltext.txt (Mediane, ganze Prozesse)"
teil suche && for art in ganz frag gross; do
  case "$art" in
    ganz) name="ganze Woerter / rg -w -F"; opt=(); rgopt=(-w) ;;
    frag) name="Fragmente / rg -i -F"; opt=(--fragmente); rgopt=(-i) ;;
    gross) name="Fragmente gross / rg -F"; opt=(--fragmente --gross); rgopt=() ;;
  esac
  for n in 1 10 200 2000; do
    nebeneinander "$laeufe" -- "$cli" suche "$b1" "$arbeit/feld$n.ut8" "${opt[@]}" -- \
      rg -c "${rgopt[@]}" -F -f "$arbeit/feld$n.txt" "$b1/Originaltext.txt"
    printf '%-26s %5d Woerter  tessaril %7d us  rg %7d us  Verhaeltnis %s\n' "$name" "$n" "$ma" "$mb" \
      "$(verhaeltnis "$ma" "$mb")"
  done
done
echo

teil wachstum && echo "== Wachstum 1x, 4x, 16x (Exponent 1 = proportional) und Spitzenspeicher / gelesene Dateien"
adressen=(TextMitAdressen_ZeileVon.txt TextMitAdressen_ZeileBis.txt TextMitAdressen_Buch.txt
  TextMitAdressen_Kapitel.txt TextMitAdressen_Vers.txt TextMitAdressen_Text.txt)
teil wachstum && for was in pruefen wortliste suche; do
  declare -A t=()
  zeile="$was"
  for k in 1 4 16; do
    b=$b1; [ "$k" = 4 ] && b=$b4; [ "$k" = 16 ] && b=$b16
    case "$was" in
      pruefen) bef=("$cli" pruefen "$b"); dateien=("$b"/*.txt) ;;
      wortliste) bef=("$cli" wortliste "$b"); dateien=("$b/Originaltext.txt") ;;
      suche) bef=("$cli" suche "$b" "$arbeit/feld200.ut8"); dateien=("$b/Originaltext.txt")
             for f in "${adressen[@]}"; do dateien+=("$b/$f"); done ;;
    esac
    # Die Zeitmessung wechselt mit dem Lesen derselben Dateien ab; das haelt die Seiten im Cache.
    nebeneinander "$laeufe" -- "${bef[@]}" -- "$arbeit/zeilenzaehler" "${dateien[@]}"
    t[$k]=$ma
    kb=$(spitze "${bef[@]}")
    bytes=$(groesse "${dateien[@]}")
    zeile+=$(printf '  %2dx %7d us Speicher %s' "$k" "$ma" "$(verhaeltnis $((kb * 1024)) "$bytes")")
  done
  echo "$zeile"
  echo "    Exponent 1x->4x $(exponent "${t[1]}" "${t[4]}" 4)  4x->16x $(exponent "${t[4]}" "${t[16]}" 4)  1x->16x $(exponent "${t[1]}" "${t[16]}" 16)"
  unset t
done
echo

teil lesen && echo "== pruefen und wortliste gegen memchr-Zeilenzaehlung derselben Dateien (Ziel <= 4 bzw. <= 8)"
teil lesen && for was in pruefen wortliste; do
  for k in 1 16; do
    b=$b1; [ "$k" = 16 ] && b=$b16
    if [ "$was" = pruefen ]; then bef=("$cli" pruefen "$b"); dateien=("$b"/*.txt)
    else bef=("$cli" wortliste "$b"); dateien=("$b/Originaltext.txt"); fi
    nebeneinander "$laeufe" -- "${bef[@]}" -- "$arbeit/zeilenzaehler" "${dateien[@]}"
    printf '%-10s %2dx  tessaril %7d us  Lesen %7d us  Verhaeltnis %s\n' "$was" "$k" "$ma" "$mb" "$(verhaeltnis "$ma" "$mb")"
  done
done
echo

# ---- Start des Programms: ein Bildschirm fuer echte Fenster
# Setzt bild (Beschreibung) und start_umgebung; 1, wenn kein Fenster gezeigt werden kann.
bildschirm_einrichten() {
  start_umgebung=(XDG_RUNTIME_DIR="$arbeit/laufzeit")
  mkdir -p -m 700 "$arbeit/laufzeit"
  if command -v Xvfb >/dev/null; then
    local nummer=""
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$arbeit/anzeige" >/dev/null 2>&1 &
    bildschirm+=($!)
    for _ in $(seq 1 100); do
      nummer=$(head -1 "$arbeit/anzeige" 2>/dev/null || true)
      [ -n "$nummer" ] && break
      sleep 0.05
    done
    if [ -n "$nummer" ]; then
      start_umgebung+=(DISPLAY=":$nummer" QT_QPA_PLATFORM=xcb)
      bild="Xvfb :$nummer"
      if command -v openbox >/dev/null; then
        DISPLAY=":$nummer" openbox >/dev/null 2>&1 &
        bildschirm+=($!)
        sleep 0.5
        bild+=" mit openbox"
      else
        bild+=" ohne Fensterverwaltung (openbox fehlt: apt-get install openbox)"
      fi
      return 0
    fi
    echo "Hinweis: Xvfb startet nicht; gemessen wird ohne Bildschirm (offscreen)." >&2
  else
    echo "Hinweis: Xvfb fehlt (apt-get install xvfb openbox); gemessen wird ohne Bildschirm (offscreen)." >&2
  fi
  start_umgebung+=(QT_QPA_PLATFORM=offscreen)
  bild="offscreen"
}

if teil start; then
  echo "== Start bis zum Hauptfenster mit gefuellter Wortliste gegen ein Qt-Minimalprogramm (Ziel <= 1.10)"
  # Beide laufen im Programmverzeichnis: alle Pfade absolut.
  minimal="$(cd "$build" && pwd)/bench/minimalfenster"
  tessaril="$(cd "$build" && pwd)/tessaril"
  bibel_abs="$(cd "$b1" && pwd)"
  if [ ! -x "$tessaril" ] || [ ! -x "$minimal" ]; then
    echo "Uebersprungen: $tessaril oder $minimal fehlt (bauen mit TESSARIL_BENCH=ON)."
  else
    # Das Programmverzeichnis: Tessaril.ini mit dem Bibelverzeichnis.
    programm="$arbeit/programm"
    mkdir -p "$programm"
    printf '[Verzeichnisse]\r\nBibel-Verzeichnis=%s\r\n' "$bibel_abs" > "$programm/Tessaril.ini"
    bildschirm_einrichten
    startA=(env -C "$programm" "${start_umgebung[@]}" TESSARIL_STARTMESSUNG=1 timeout 60 "$tessaril")
    startB=(env -C "$programm" "${start_umgebung[@]}" TESSARIL_STARTMESSUNG=1 timeout 60 "$minimal" "$bibel_abs")
    # Ein Lauf vorab: fuellt den Seitencache und zeigt, ob beide den Messpunkt erreichen.
    if ! "${startA[@]}" >"$arbeit/start.txt" 2>&1 || ! "${startB[@]}" >>"$arbeit/start.txt" 2>&1; then
      echo "Uebersprungen: ein Programm erreicht den Messpunkt nicht ($bild):"
      tail -5 "$arbeit/start.txt"
    else
      nebeneinander "$laeufe" -- "${startA[@]}" -- "${startB[@]}"
      printf 'Start (%s)  tessaril %7d us  Qt-Minimalprogramm %7d us  Verhaeltnis %s\n' "$bild" "$ma" "$mb" \
        "$(verhaeltnis "$ma" "$mb")"
      nebeneinander "$laeufe" -- "${startA[@]}" -- "${startB[@]}" --modell
      printf '  zum Vergleich, ohne Ziel:  tessaril %7d us  mit Modell (QListView) %7d us  Verhaeltnis %s\n' \
        "$ma" "$mb" "$(verhaeltnis "$ma" "$mb")"
    fi
  fi
  echo
fi
echo "Last nachher: $(cut -d' ' -f1 /proc/loadavg)"

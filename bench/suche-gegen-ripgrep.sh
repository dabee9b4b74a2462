#!/usr/bin/env bash
# Vergleicht "tessaril-cli suche" mit ripgrep auf demselben Bibelverzeichnis, ganzer Prozess gegen
# ganzen Prozess: ein Wortfeld aus 200 Woertern der Wortliste (jedes 170. Wort), Ausgabe nach
# /dev/null, Median von 21 abwechselnden Laeufen.
#   bench/suche-gegen-ripgrep.sh BIBELVERZEICHNIS [build-Ordner]
set -euo pipefail
bibel="${1:?Aufruf: $0 BIBELVERZEICHNIS [build-Ordner]}"
build="${2:-$(cd "$(dirname "$0")/.." && pwd)/build}"
command -v rg >/dev/null || { echo "ripgrep (rg) fehlt: apt-get install ripgrep" >&2; exit 2; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
awk 'NR>1 && NR%170==0' "$bibel/Wortliste.txt" | head -200 > "$arbeit/wortfeld.ut8"
tr -d '\r' < "$arbeit/wortfeld.ut8" > "$arbeit/woerter.txt"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
messen() {  # Mikrosekunden eines Laufs
  local s e
  s=$(date +%s%N); "$@" >/dev/null 2>&1 || true; e=$(date +%s%N)
  echo $(( (e - s) / 1000 ))
}
vergleich() {
  local name="$1" rgopt="$2"; shift 2
  local a=() b=()
  for _ in $(seq 1 21); do
    a+=("$(messen "$@")")
    b+=("$(messen rg -c $rgopt -F -f "$arbeit/woerter.txt" "$bibel/Originaltext.txt")")
  done
  local ma mb
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
  printf '%-32s tessaril %6d us   rg %6d us   Verhaeltnis %s\n' "$name" "$ma" "$mb" \
    "$(awk -v x="$ma" -v y="$mb" 'BEGIN {printf "%.2f", x / y}')"
}
vergleich "ganze Woerter (rg -F)" "" "$build/tessaril-cli" suche "$bibel" "$arbeit/wortfeld.ut8"
vergleich "Fragmente ohne Gross (rg -i -F)" "-i" "$build/tessaril-cli" suche "$bibel" "$arbeit/wortfeld.ut8" --fragmente

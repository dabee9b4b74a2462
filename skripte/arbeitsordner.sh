# Wird eingebunden (source), nicht ausgefuehrt.
# Richtet einen Arbeitsordner (Programmverzeichnis) ein; gemeinsam fuer ./starten und den
# Programmstart aus dem Menue (tessaril-start): Hilfetexte, Bibeltext (World English Bible) und
# Vergleichsbibel (King James Version mit Strong-Nummern).
#   arbeitsordner_einrichten ARBEITSORDNER HILFETEXTE TESSARIL_CLI
arbeitsordner_einrichten() {
  local arbeit="$1" hilfe="$2" cli="$3"
  mkdir -p "$arbeit/Hilfe" "$arbeit/Projekt/Allgemein" || return 1

  # Hilfetexte: nur fehlende Dateien kopieren, nie eine vom Anwender geaenderte ueberschreiben.
  if [ -d "$hilfe" ]; then
    local f
    for f in "$hilfe"/*.txt; do
      [ -e "$f" ] || continue
      [ -e "$arbeit/Hilfe/${f##*/}" ] || cp "$f" "$arbeit/Hilfe/" || return 1
    done
  fi

  # Bibeltext: beim ersten Einrichten aus dem SWORD-Modul der World English Bible vorbereiten.
  if [ ! -e "$arbeit/Bibeltext" ]; then
    if "$cli" vorbereiten --sword WEB --titel "World English Bible" "$arbeit/Bibeltext"; then
      echo "Bibeltext vorbereitet: $arbeit/Bibeltext"
    else
      echo "Hinweis: Der Bibeltext konnte nicht vorbereitet werden; Tessaril startet ohne Bibeltext." >&2
    fi
  elif [ ! -e "$arbeit/Bibeltext/Sprache.txt" ] &&
       [ "$(head -n 1 "$arbeit/Bibeltext/Rechte.txt" 2>/dev/null | tr -d '\r')" = "World English Bible" ]; then
    # Die hier frueher ohne Sprache.txt vorbereitete World English Bible gaelte sonst als deutsch
    # ("Sinnverwandte" naehme den deutschen Thesaurus).
    printf 'en\r\n' > "$arbeit/Bibeltext/Sprache.txt" || true
  fi

  # Vergleichsbibel: die King James Version mit Strong-Nummern (Grundtext.txt, Grundwoerter.txt),
  # durch die auch eine Bibel ohne Nummern zu ihren hebraeischen und griechischen Woertern kommt.
  if [ ! -e "$arbeit/Vergleichsbibel" ]; then
    if "$cli" vorbereiten --sword engKJV2006eb --titel "King James Version" "$arbeit/Vergleichsbibel"; then
      echo "Vergleichsbibel vorbereitet: $arbeit/Vergleichsbibel"
    else
      echo "Hinweis: Die Vergleichsbibel (King James Version) konnte nicht vorbereitet werden; Tessaril startet ohne sie." >&2
    fi
  fi
}

#!/usr/bin/env bash
# Installiert fehlende Debian-Pakete; wird von ./starten und ./pruefen eingebunden.
PAKETE=(cmake ninja-build g++ pkg-config ccache
        qt6-base-dev qt6-qpa-plugins libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev
        libsword-dev libsword-utils sword-text-web libcurl4-gnutls-dev
        # Modullisten der Quellen im Netz (mods.d.tar.gz) im Speicher auspacken und pruefen.
        libarchive-dev
        fonts-liberation2 qt6-translations-l10n
        # Zeichendaten aller Sprachen: Buchstaben, Grossbuchstaben, Faltung (text/Unicode).
        libicu-dev
        # Eine proportionale Schrift fuer die Oberflaeche: ohne sie nimmt fontconfig auf einem
        # Minimalsystem Liberation Mono fuer alles, und Knopfbeschriftungen werden abgeschnitten.
        fonts-dejavu-core
        # Thesauren fuer "Sinnverwandte": die von LibreOffice im Format MyThes, deutsch aus
        # OpenThesaurus, englisch aus WordNet; reine Daten, ohne die Programme der Quellpakete.
        mythes-de mythes-en-us
        # King James Version mit Strong-Nummern: Vergleichsbibel fuer den Grundtext und zweite
        # englische Bibel zum Ausprobieren des Vorbereitens (Gottesname, Fussnoten).
        sword-text-kjv
        # Strong-Woerterbuecher: Grundwort, Umschrift und Bedeutung jeder Nummer (Grundwoerter.txt);
        # zlib entpackt sie beim Vorbereiten.
        sword-dict-strongs-greek sword-dict-strongs-hebrew zlib1g-dev
        # Debian-Paket: dpkg-shlibdeps und file ermitteln die Abhaengigkeiten (cpack), der Test
        # prueft den Menueeintrag mit desktop-file-validate.
        dpkg-dev file desktop-file-utils)
# Nur fuer ./pruefen --gruendlich: clang mit den Laufzeiten von ASan, UBSan und libFuzzer
# (libclang-rt-14-dev).
PAKETE_GRUENDLICH=(clang libclang-rt-14-dev)
# Nur fuer bench/tempo.sh: ripgrep als Vergleichsmass, time fuer den Spitzenspeicher, Xvfb mit
# openbox fuer den Start des Programms an einem echten (unsichtbaren) Bildschirm.
PAKETE_MESSEN=(ripgrep time xvfb openbox)

# Weitere Paketnamen als Argumente werden mit eingerichtet.
pakete_einrichten() {
  local gewuenscht=("${PAKETE[@]}" "$@")
  # Eine Abfrage fuer alle Pakete: je Paket ein Aufruf kostete Sekunden bei jedem Start.
  local installiert=" " name status
  while read -r name status; do
    if [ "$status" = ii ]; then installiert+="$name "; fi
  done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${gewuenscht[@]}" 2>/dev/null)
  local fehlend=() p
  for p in "${gewuenscht[@]}"; do
    [[ "$installiert" == *" $p "* ]] || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1 || ! sudo -v; then
      echo "Fehler: Es fehlen Debian-Pakete: ${fehlend[*]}" >&2
      echo "Die Einrichtung muss sie installieren und braucht dafür Root-Rechte: Bitte als root" >&2
      echo "oder als Benutzer mit sudo-Rechten aufrufen, oder die Pakete von einem Verwalter" >&2
      echo "installieren lassen (apt-get install ${fehlend[*]})." >&2
      return 1
    fi
    # sudo setzt die Umgebung zurueck; env reicht DEBIAN_FRONTEND bis zu apt durch.
    sudo=(sudo env DEBIAN_FRONTEND=noninteractive)
  fi
  "${sudo[@]}" apt-get update -qq || return 1
  # Ohne Empfehlungen: libsword empfiehlt ein Bibelprogramm, das apt sonst samt Hunderten Paketen
  # mitbraechte; gebraucht wird nur, was oben steht.
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}" || return 1
}

#!/usr/bin/env bash
# Installiert fehlende Debian-Pakete; wird von ./starten und ./pruefen eingebunden.
PAKETE=(cmake ninja-build g++ pkg-config
        qt6-base-dev qt6-qpa-plugins libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev
        libsword-dev libsword-utils sword-text-web
        fonts-liberation2 qt6-translations-l10n)

pakete_einrichten() {
  local fehlend=()
  for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${fehlend[@]}" || return 1
}

#!/usr/bin/env bash
# Konfiguriert (einmal) und baut im Ordner build/; weitere Argumente sind Ziele.
bauen() {
  local wurzel="$1"
  shift
  local ziel="$wurzel/build"
  if [ ! -f "$ziel/build.ninja" ]; then
    cmake -S "$wurzel" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=Release || return 1
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$ziel" --target "$@" || return 1
  else
    cmake --build "$ziel" || return 1
  fi
}

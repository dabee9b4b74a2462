#!/usr/bin/env bash
# Konfiguriert (einmal) und baut im Ordner build/.
bauen() {
  local wurzel="$1"
  local ziel="$wurzel/build"
  if [ ! -f "$ziel/build.ninja" ]; then
    cmake -S "$wurzel" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=Release || return 1
  fi
  cmake --build "$ziel" || return 1
}

#!/usr/bin/env bash
# Konfiguriert (einmal) und baut im Ordner build/; weitere Argumente sind Ziele.
bauen() {
  local wurzel="$1"
  shift
  local ziel="$wurzel/build"
  # Mit ccache (wenn vorhanden) und Pfaden relativ zur Wurzel: ein frischer Klon an anderem Ort
  # baut aus dem Cache statt von vorn.
  export CCACHE_BASEDIR="$wurzel"
  if [ ! -f "$ziel/build.ninja" ]; then
    local starter=()
    command -v ccache >/dev/null 2>&1 && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$wurzel" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=Release "${starter[@]}" || return 1
  fi
  warnungen_als_fehler "$wurzel" "$ziel" || return 1
  # Gleich Ninja statt cmake --build: ist nichts zu tun, antwortet es in Millisekunden (es
  # konfiguriert auch selbst neu, wenn sich eine CMakeLists.txt geaendert hat).
  ninja -C "$ziel" "$@" || return 1
}

# Im CI (Umgebungsvariable CI, wie sie CI-Dienste setzen) baut jeder Bau mit -Werror, auch ein
# schon eingerichteter Ordner; ausserhalb bleibt die Einstellung, wie sie ist.
warnungen_als_fehler() {
  local wurzel="$1" ziel="$2"
  case "${CI:-}" in ""|0|false) return 0 ;; esac
  grep -qx 'TESSARIL_WERROR:BOOL=ON' "$ziel/CMakeCache.txt" 2>/dev/null && return 0
  cmake -S "$wurzel" -B "$ziel" -DTESSARIL_WERROR=ON >/dev/null || return 1
}

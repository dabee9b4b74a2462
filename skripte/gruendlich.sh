#!/usr/bin/env bash
# ./pruefen --gruendlich: baut alles mit clang, AddressSanitizer und UndefinedBehaviorSanitizer in
# build-gruendlich/, fuehrt alle Tests darunter aus und laesst jedes Fuzz-Ziel eine feste Zeit
# ueber seinen Startkorpus laufen. Jeder Fund bricht mit Status ungleich 0 ab.
FUZZ_SEKUNDEN=${FUZZ_SEKUNDEN:-30}

gruendlich() {
  local wurzel="$1"
  shift
  local ziel="$wurzel/build-gruendlich"
  export CCACHE_BASEDIR="$wurzel"  # wie in bauen.sh
  if [ ! -f "$ziel/build.ninja" ]; then
    local starter=()
    command -v ccache >/dev/null 2>&1 && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # -O1: schnell genug fuer die Tests, ohne die Bauzeit von -O3.
    cmake -S "$wurzel" -B "$ziel" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DTESSARIL_SANITIZER=ON -DTESSARIL_FUZZ=ON -DTESSARIL_BENCH=OFF "${starter[@]}" || return 1
  fi
  warnungen_als_fehler "$wurzel" "$ziel" || return 1
  cmake --build "$ziel" || return 1

  # Fehler sofort als Abbruch; kein Speicher wird zu std::bad_alloc wie ohne Sanitizer.
  # Lecks meldet ASan nicht: Qt und fontconfig behalten Puffer bis zum Prozessende.
  export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export QT_QPA_PLATFORM=offscreen
  # Laden.KeinSpeicherFuerEineDatei (8 TB auf dem Vorlesefaden) ueberspringt sich unter ASan
  # selbst (TESSARIL_SANITIZER): ein GTEST_FILTER hier ginge an Tests vorbei, die CTest mit einem
  # eigenen --gtest_filter startet.
  (cd "$ziel" && ctest --output-on-failure -j2 "$@") || return 1

  local arbeit
  arbeit="$(mktemp -d)"
  local fehler=0
  for programm in "$ziel"/tests/fuzz/fuzz_*; do
    local name="${programm##*/fuzz_}"
    echo "Fuzz-Ziel $name: ${FUZZ_SEKUNDEN} s"
    # Neue Eingaben landen im Arbeitsordner, der Startkorpus im Quellbaum bleibt unveraendert.
    mkdir -p "$arbeit/$name"
    if ! (cd "$arbeit" && TMPDIR="$arbeit" "$programm" -max_total_time="$FUZZ_SEKUNDEN" -timeout=10 -rss_limit_mb=4096 \
            -print_final_stats=1 "$arbeit/$name" "$wurzel/tests/fuzz/korpus/$name" \
            >"$arbeit/$name.log" 2>&1); then
      echo "Fehler: Fuzz-Ziel $name hat einen Fund:" >&2
      tail -n 60 "$arbeit/$name.log" >&2
      fehler=1
    else
      grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$arbeit/$name.log"
    fi
  done
  rm -rf "$arbeit"
  return $fehler
}

#!/usr/bin/env bash
# Builds and runs the benchmarks (build/bench/*.exe) under Wine on a virtual X display,
# in a Wine prefix of its own that is removed afterwards, one after the other so that
# they don't disturb each other's timings. Each prints its figures and its ratios.
# Usage: scripts/bench.sh [name...]   (default: every benchmark; e.g. bench_poll)
set -euo pipefail
cd "$(dirname "$0")/.."

names=()
if [ "$#" -gt 0 ]; then
  for name in "$@"; do names+=("${name%.exe}"); done
else
  # From the sources, so that a program left in build/ by a removed source doesn't run.
  for src in bench/*.cpp; do names+=("$(basename "$src" .cpp)"); done
fi
bash scripts/build.sh ZorLumvo "${names[@]}" >/dev/null
programs=()
for name in "${names[@]}"; do programs+=("build/bench/$name.exe"); done

. scripts/fresh-prefix.sh

zl_wine_env xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  . scripts/wine-desktop.sh
  bash scripts/wine-prefix.sh || exit 1
  for exe in "$@"; do
    echo "== $(basename "$exe" .exe)"
    # Each on a desktop of its own: what one left in the tray and on the desktop must not
    # meet the next (a window of the last one, gone, ended the next with an X error).
    zl_start_desktop || exit 1
    wine "$exe" || echo "($(basename "$exe") ended with $?)"
    wineserver -k >/dev/null 2>&1
    wait
  done
  true' _ "${programs[@]}"

if [ "$#" -eq 0 ]; then
  awk -v bytes="$(stat -c %s build/bin/ZorLumvo.exe)" 'BEGIN {
    mb = bytes / 1048576
    printf "== size\n%-52s %6.2f MB (target <= 4: %s)\n", "ZorLumvo.exe as built for users", mb, mb <= 4 ? "met" : "NOT met" }'
fi

#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite through ctest under Wine
# on a virtual X display, in a Wine prefix of its own that is removed afterwards, on one
# Wine desktop held for the whole run. Arguments go to ctest (e.g. -R trees_test). The
# exit status is ctest's; a prefix or a desktop that can't be made stops the run first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

. scripts/fresh-prefix.sh

jobs="${ZL_TEST_JOBS:-$(nproc)}"
# Each test's timeout is its TIMEOUT property (CMakeLists.txt). A test that ends with
# Wine's X error is run once more by the emulator (scripts/wine-run.sh), which notes it
# in ZL_RERUN_LOG; those notes (and one if the desktop went during the run) are shown
# after the run, and ctest's summary line again below them, so that it stays the last
# line. Nothing else is run twice.
export ZL_RERUN_LOG="$WINEPREFIX/reruns.log"
zl_wine_env xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u -o pipefail
  . scripts/wine-desktop.sh
  bash scripts/wine-prefix.sh || { echo "test: no Wine prefix, so no tests" >&2; exit 1; }
  zl_start_desktop || { echo "test: no Wine desktop, so no tests" >&2; wineserver -k; exit 1; }
  ctest --test-dir build --output-on-failure -j"$1" "${@:2}" | tee "$ZL_RERUN_LOG.ctest"
  rc=${PIPESTATUS[0]}
  kill -0 "$zl_desktop_pid" 2>/dev/null || echo "test: the Wine desktop ended during the run" >>"$ZL_RERUN_LOG"
  wineserver -k >/dev/null 2>&1
  if [ -s "$ZL_RERUN_LOG" ]; then
    echo
    cat "$ZL_RERUN_LOG"
    grep -E "^[0-9]+% tests passed" "$ZL_RERUN_LOG.ctest" || true
  fi
  exit $rc' _ "$jobs" "$@"

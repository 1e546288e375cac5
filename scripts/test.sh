#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite through ctest under Wine
# on a virtual X display, in a Wine prefix of its own that is removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

. scripts/fresh-prefix.sh

jobs="${ZL_TEST_JOBS:-$(nproc)}"
set +e
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  bash scripts/wine-prefix.sh
  # The X driver of Wine now and then ends a program with a BadWindow error of its own under
  # Xvfb (seen once in a few hundred runs, in tests that create and destroy many windows):
  # a test that fails is run once more, and its first failure stays in the log.
  ctest --test-dir build --output-on-failure --timeout 900 --repeat until-pass:2 -j"$1" "${@:2}"
  rc=$?
  wineserver -k >/dev/null 2>&1
  exit $rc' _ "$jobs" "$@"
rc=$?
exit $rc

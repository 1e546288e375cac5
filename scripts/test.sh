#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite through ctest under Wine
# on a virtual X display, in a Wine prefix of its own that is removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null

export WINEPREFIX="$(mktemp -d /tmp/zl-wine.XXXXXX)"
export WINEARCH=win64
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
cleanup() { wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"; }
trap cleanup EXIT

jobs="${ZL_TEST_JOBS:-$(nproc)}"
set +e
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  bash scripts/wine-prefix.sh
  ctest --test-dir build --output-on-failure --timeout 900 -j"$1" "${@:2}"
  rc=$?
  wineserver -k >/dev/null 2>&1
  exit $rc' _ "$jobs" "$@"
rc=$?
exit $rc

#!/usr/bin/env bash
# ctest's emulator: runs one Windows test program under Wine in the prefix that
# scripts/test.sh prepared (code page 936, no Gecko prompt, no debug noise).
#
# Wine's X driver now and then ends a program under Xvfb with an X error of its own
# (BadWindow, in tests that make and destroy many windows); Xlib prints it as "X Error of
# failed request" before it ends the process. A run that failed so is run once more,
# with a line that says so, and its output stays in the log above the second run's; the
# line and that output go to $ZL_RERUN_LOG too, which scripts/test.sh shows after the
# run (ctest shows nothing of a test that passed). Every other failure is the test's own.
. "$(dirname "$0")/wine-env.sh"
x_error='X Error of failed request'

output="$(mktemp /tmp/zl-test-output.XXXXXX)"
trap 'rm -f "$output"' EXIT

zl_wine_env wine "$@" 2>&1 | tee "$output"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ] && grep -qF "$x_error" "$output"; then
  note="re-run after Wine's X error: $(basename "$1" .exe)"
  echo "$note"
  if [ -n "${ZL_RERUN_LOG:-}" ]; then
    { echo "$note"; echo "-- its first run:"; cat "$output"; echo "--"; } >>"$ZL_RERUN_LOG"
  fi
  zl_wine_env wine "$@" 2>&1
  rc=$?
fi
exit "$rc"

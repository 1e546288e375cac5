#!/usr/bin/env bash
# ctest's emulator: runs one Windows test program under Wine in the prefix that
# scripts/test.sh prepared (code page 936, no Gecko prompt, no debug noise).
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"

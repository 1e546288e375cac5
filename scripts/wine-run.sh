#!/usr/bin/env bash
# ctest's emulator: runs one Windows test program under Wine in the prefix that
# scripts/test.sh prepared (code page 936, no Gecko prompt, no debug noise).
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
exec wine "$@"

#!/usr/bin/env bash
# Prepares a fresh Wine prefix in $WINEPREFIX: one default virtual desktop for every
# program, so the program under test, its tray and the test drivers meet on one desktop.
set -euo pipefail
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
wineboot -i >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
wineserver -w

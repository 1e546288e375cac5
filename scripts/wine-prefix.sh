#!/usr/bin/env bash
# Prepares a fresh Wine prefix in $WINEPREFIX: one default virtual desktop for every
# program, so the program under test, its tray and the test drivers meet on one desktop.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
wineboot -i >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
# Windows' 宋体 (SimSun) is not here: stand the monospaced face of WenQuanYi Micro Hei in for it, so
# text has the metrics the layout was drawn for (half-width blanks of 8 px at 16 px).
fs='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for name in 宋体 SimSun 新宋体 NSimSun; do
  wine reg add "$fs" /v "$name" /d "WenQuanYi Micro Hei Mono" /f >/dev/null 2>&1
done
# The caption buttons draw their symbols in Marlett, which this Wine does not find among
# its own fonts by itself: without it they show as "0 1 r".
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
wineserver -w

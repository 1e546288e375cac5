#!/usr/bin/env bash
# Prepares a fresh Wine prefix in $WINEPREFIX: one default virtual desktop for every
# program, so the program under test, its tray and the test drivers meet on one desktop.
# A step that fails stops it, with the step and the end of what it printed.
set -euo pipefail
here="$(dirname "$0")"
. "$here/wine-env.sh"
. "$here/wine-desktop.sh"

log="$(mktemp /tmp/zl-prefix-log.XXXXXX)"
trap 'rm -f "$log"' EXIT
step() {
  local what="$1"
  shift
  if ! zl_wine_env "$@" >"$log" 2>&1; then
    echo "wine-prefix: $what failed in $WINEPREFIX; it printed:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

step "wineboot -i" wineboot -i
# wineboot may end before the prefix is done: wait for its server, then look.
step "waiting for wineboot" wineserver -w
if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
  echo "wine-prefix: wineboot -i made no prefix in $WINEPREFIX" >&2
  exit 1
fi
step "setting the default desktop" wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "$zl_desktop" /f
step "setting its size" wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$zl_desktop" /d "$zl_desktop_size" /f
# Windows' 宋体 (SimSun) is not here: stand the monospaced face of WenQuanYi Micro Hei in for it, so
# text has the metrics the layout was drawn for (half-width blanks of 8 px at 16 px).
fs='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for name in 宋体 SimSun 新宋体 NSimSun; do
  step "substituting the font $name" wine reg add "$fs" /v "$name" /d "WenQuanYi Micro Hei Mono" /f
done
# The caption buttons draw their symbols in Marlett, which this Wine does not find among
# its own fonts by itself: without it they show as "0 1 r".
if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
  cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
step "waiting for the prefix's programs to end" wineserver -w

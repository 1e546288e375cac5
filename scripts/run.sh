#!/usr/bin/env bash
# Installs what is missing, builds the program (only it), and starts ZorLumvo under Wine,
# on the Wine desktop, which it starts first and ends with the program. Without an X
# display it starts one (Xvfb). The program keeps its files next to its executable, so it
# runs from a writable copy of itself in $ZL_APPDIR (default ~/ZorLumvo).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh ZorLumvo >/dev/null
appdir="${ZL_APPDIR:-$HOME/ZorLumvo}"
mkdir -p "$appdir"
cp build/bin/ZorLumvo.exe "$appdir/"
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-zorlumvo}"
. scripts/wine-env.sh
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  zl_wine_env bash scripts/wine-prefix.sh || { echo "run: no Wine prefix in $WINEPREFIX" >&2; exit 1; }
fi
echo "ZorLumvo runs from $appdir; its settings, lists and notes are written there."
on_desktop='
  . scripts/wine-desktop.sh
  zl_start_desktop || exit 1
  wine "$1"
  rc=$?
  zl_stop_desktop
  exit $rc'
if [ -n "${DISPLAY:-}" ]; then
  zl_wine_env bash -c "$on_desktop" _ "$appdir/ZorLumvo.exe"
else
  zl_wine_env xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$on_desktop" _ "$appdir/ZorLumvo.exe"
fi

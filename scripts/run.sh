#!/usr/bin/env bash
# Installs what is missing, builds, and starts ZorLumvo under Wine. Without an X
# display it starts one (Xvfb). The program keeps its files next to its executable,
# so it runs from a writable copy of itself in $ZL_APPDIR (default ~/ZorLumvo).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
appdir="${ZL_APPDIR:-$HOME/ZorLumvo}"
mkdir -p "$appdir"
cp build/bin/ZorLumvo.exe "$appdir/"
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-zorlumvo}"
. scripts/wine-env.sh
[ -d "$WINEPREFIX" ] || bash scripts/wine-prefix.sh
echo "ZorLumvo runs from $appdir; its settings, lists and notes are written there."
if [ -n "${DISPLAY:-}" ]; then
  exec wine "$appdir/ZorLumvo.exe"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" wine "$appdir/ZorLumvo.exe"
fi

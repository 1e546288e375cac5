#!/usr/bin/env bash
# Builds, then takes the README's picture of the main window: ZorLumvo.exe runs under
# Wine on a virtual display, from a temporary folder holding a small history of web
# pages, programs, files and folders, in a Wine prefix of its own.
# Usage: scripts/screenshot.sh [out.png]   (default: docs/main-window.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/main-window.png}"
bash scripts/build.sh ZorLumvo main_window_shot >/dev/null

. scripts/fresh-prefix.sh
appdir="$(mktemp -d /tmp/zl-shot.XXXXXX)"
trap 'zl_cleanup_prefix; rm -rf "$appdir"' EXIT
cp build/bin/ZorLumvo.exe build/tests/main_window_shot.exe "$appdir/"

# The history as the program writes it: code page 936, CR LF. The poll timer is off; the
# one poll of the first-run load finds nothing open in a fresh prefix, so the picture
# shows this history alone.
iconv -f UTF-8 -t CP936 <<'INI' | sed 's/$/\r/' >"$appdir/defualt.ini"
[default]
CbRefresh=0
[docs]
path0=http://news.example.com/today.html
name0=今日要闻 - 示例新闻网
date0=2024-05-06
doctype0=1
selected0=0
path1=http://news.example.com/tech/index.html
name1=科技频道 - 示例新闻网
date1=2024-05-06
doctype1=1
selected1=0
path2=https://mail.example.org/inbox
name2=收件箱 - 示例邮箱
date2=2024-05-07
doctype2=1
selected2=0
path3=C:\windows\notepad.exe
name3=无标题 - 记事本
date3=2024-05-07
doctype3=2
selected3=0
path4=C:\windows\regedit.exe
name4=注册表编辑器
date4=2024-05-07
doctype4=2
selected4=0
path5=C:\资料\2024年度报告.doc
name5=2024年度报告.doc
date5=2024-05-08
doctype5=3
selected5=0
path6=C:\资料\预算.xls
name6=预算.xls
date6=2024-05-08
doctype6=3
selected6=0
path7=D:\照片\旅行
name7=旅行
date7=2024-05-09
doctype7=3
selected7=0
INI
zl_wine_env xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  . scripts/wine-desktop.sh
  bash scripts/wine-prefix.sh || exit 1
  zl_start_desktop || exit 1
  (cd "$1" && wine main_window_shot.exe ZorLumvo.exe main-window.bmp)
  rc=$?
  wineserver -k >/dev/null 2>&1
  exit $rc' _ "$appdir"
mkdir -p "$(dirname "$out")"
convert "$appdir/main-window.bmp" "$out"
echo "screenshot: $out"

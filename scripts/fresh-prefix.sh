# Sourced by the scripts that run our programs under Wine: a Wine prefix of their own
# for this run, with the environment our programs need, removed again on exit.
export WINEPREFIX="$(mktemp -d /tmp/zl-wine.XXXXXX)"
export WINEARCH=win64
export LC_ALL=zh_CN.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
zl_cleanup_prefix() { wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"; }
trap zl_cleanup_prefix EXIT

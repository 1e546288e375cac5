# Sourced by the scripts that run our programs under Wine: a Wine prefix of their own
# for this run, with the environment our programs need, removed again on exit.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
export WINEPREFIX="$(mktemp -d /tmp/zl-wine.XXXXXX)"
zl_cleanup_prefix() { wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"; }
trap zl_cleanup_prefix EXIT

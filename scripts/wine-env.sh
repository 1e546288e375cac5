# Sourced by every script that runs our programs under Wine: the one place their
# environment is written. No debug noise; no Gecko prompt (mshtml) and no desktop menu
# entries; 64-bit prefixes.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
export WINEARCH=win64

# Code page 936 comes from the Chinese UTF-8 locale. It goes into the environment of the
# commands run through zl_wine_env, never into this shell's own: setup.sh may make the
# locale after this shell started; such a shell may be unable to switch to it, and bash
# then warns "setlocale: LC_ALL: cannot change locale".
zl_wine_env() { LC_ALL=zh_CN.UTF-8 "$@"; }

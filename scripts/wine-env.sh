# Sourced by every script that runs our programs under Wine: the one place their
# environment is written. Code page 936 comes from the Chinese UTF-8 locale; no debug
# noise; no Gecko prompt (mshtml) and no desktop menu entries; 64-bit prefixes.
export LC_ALL=zh_CN.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mshtml=d;winemenubuilder.exe=d"
export WINEARCH=win64

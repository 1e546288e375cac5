#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian machine, idempotently:
# the cross compiler, Wine and its own fonts (the symbols of the caption buttons), a virtual
# display and xwininfo (which tells when the Wine desktop is up), a CJK font, and the two
# libraries we cross-build for mingw (libjpeg-turbo from Debian's source package,
# GoogleTest from Debian's googletest sources). The libraries live in a cache folder
# outside the tree.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="${ZL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorlumvo}"
PREFIX="$CACHE/mingw64"
LOGS="$CACHE/logs"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# Runs one step with its output in $LOGS/<log>.log; when it fails, says which step it
# was and shows the end of that output, so the cause is seen and not a later error.
step() {
  local what="$1" log="$LOGS/$2.log"
  shift 2
  mkdir -p "$LOGS"
  if ! "$@" >"$log" 2>&1; then
    echo "setup: $what failed; the end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
          wine wine64 fonts-wine xvfb xauth x11-utils fonts-wqy-microhei cmake make dpkg-dev
          python3 python3-pil googletest imagemagick locales)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  step "apt-get update" apt-update $SUDO apt-get update
  step "installing the packages" apt-install \
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Wine takes code page 936 from LC_ALL=zh_CN.UTF-8; the locale itself must exist too,
# or file names and X text are converted with the wrong character set.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  step "making the zh_CN.UTF-8 locale" locale-gen $SUDO locale-gen
fi

# The libraries are built with the program's own toolchain file.
toolchain_flags=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release)
jobs="${ZL_BUILD_JOBS:-$(nproc)}"

mkdir -p "$CACHE"

# libjpeg-turbo, from Debian's source package. The deb-src entry is derived from the
# machine's own apt sources, so no host is written anywhere by us.
if [ ! -f "$PREFIX/lib/libjpeg.a" ]; then
  if ! ls "$CACHE"/libjpeg-turbo-*/CMakeLists.txt >/dev/null 2>&1; then
    if ! grep -rqs -E '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      src=/etc/apt/sources.list.d/zorlumvo-src.sources
      if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src" >/dev/null
      elif [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/zorlumvo-src.list >/dev/null
      fi
      step "apt-get update (with the source entries)" apt-update-src $SUDO apt-get update
    fi
    step "apt-get source libjpeg-turbo" jpeg-source bash -c 'cd "$1" && apt-get source libjpeg-turbo' _ "$CACHE"
  fi
  srcdir=$(ls -d "$CACHE"/libjpeg-turbo-*/ | head -n 1)
  step "configuring libjpeg-turbo" jpeg-configure cmake -S "$srcdir" -B "$CACHE/build-jpeg" "${toolchain_flags[@]}" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  step "building libjpeg-turbo" jpeg-build cmake --build "$CACHE/build-jpeg" -j"$jobs" --target jpeg-static
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp "$CACHE/build-jpeg/libjpeg.a" "$PREFIX/lib/libjpeg.a"
  cp "$srcdir/jpeglib.h" "$srcdir/jmorecfg.h" "$srcdir/jerror.h" "$CACHE/build-jpeg/jconfig.h" "$PREFIX/include/"
fi

# GoogleTest, from the sources Debian ships in /usr/src/googletest.
if [ ! -f "$PREFIX/lib/libgtest.a" ]; then
  step "configuring GoogleTest" gtest-configure cmake -S /usr/src/googletest -B "$CACHE/build-gtest" "${toolchain_flags[@]}" \
    -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF -DBUILD_SHARED_LIBS=OFF
  step "building GoogleTest" gtest-build cmake --build "$CACHE/build-gtest" -j"$jobs"
  step "installing GoogleTest" gtest-install cmake --install "$CACHE/build-gtest"
fi

echo "setup: ready ($PREFIX)"

#!/usr/bin/env bash
# Installs everything the build and the tests need on a Debian machine, idempotently:
# the cross compiler, Wine, a virtual display, a CJK font, and the two libraries we
# cross-build for mingw (libjpeg-turbo from Debian's source package, GoogleTest from
# Debian's googletest sources). The libraries live in a cache folder outside the tree.
set -euo pipefail

CACHE="${ZL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorlumvo}"
PREFIX="$CACHE/mingw64"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
          wine wine64 xvfb xauth fonts-wqy-microhei cmake make dpkg-dev
          python3 python3-pil googletest imagemagick locales)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
apt_updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  apt_updated=1
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Wine takes code page 936 from LC_ALL=zh_CN.UTF-8; the locale itself must exist too,
# or file names and X text are converted with the wrong character set.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'zh_CN.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

toolchain_flags=(-DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
  -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32 -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_BUILD_TYPE=Release)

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
      $SUDO apt-get update -qq
    fi
    (cd "$CACHE" && apt-get source -qq libjpeg-turbo >/dev/null 2>&1)
  fi
  srcdir=$(ls -d "$CACHE"/libjpeg-turbo-*/ | head -n 1)
  cmake -S "$srcdir" -B "$CACHE/build-jpeg" "${toolchain_flags[@]}" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF >/dev/null
  cmake --build "$CACHE/build-jpeg" -j"$(nproc)" --target jpeg-static >/dev/null
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  cp "$CACHE/build-jpeg/libjpeg.a" "$PREFIX/lib/libjpeg.a"
  cp "$srcdir/jpeglib.h" "$srcdir/jmorecfg.h" "$srcdir/jerror.h" "$CACHE/build-jpeg/jconfig.h" "$PREFIX/include/"
fi

# GoogleTest, from the sources Debian ships in /usr/src/googletest.
if [ ! -f "$PREFIX/lib/libgtest.a" ]; then
  cmake -S /usr/src/googletest -B "$CACHE/build-gtest" "${toolchain_flags[@]}" \
    -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF -DBUILD_SHARED_LIBS=OFF >/dev/null
  cmake --build "$CACHE/build-gtest" -j"$(nproc)" >/dev/null
  cmake --install "$CACHE/build-gtest" >/dev/null
fi

echo "setup: ready ($PREFIX)"

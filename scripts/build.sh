#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/: everything (program,
# tests, benchmarks), or only the targets named (e.g. ZorLumvo). The program lands in
# build/bin/ZorLumvo.exe.
# Usage: scripts/build.sh [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset mingw >/dev/null
targets=()
[ "$#" -eq 0 ] || targets=(--target "$@")
cmake --build build -j"${ZL_BUILD_JOBS:-$(nproc)}" "${targets[@]}"

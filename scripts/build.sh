#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything (program, tests,
# benchmarks) into build/. The program lands in build/bin/ZorLumvo.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset mingw >/dev/null
cmake --build build -j"${ZL_BUILD_JOBS:-$(nproc)}"

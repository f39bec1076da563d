#!/usr/bin/env bash
# Installs what is missing, builds Trukko with warnings as errors and runs every test.
# BUILD_DIR and CMAKE_ARGS choose another build (the sanitizer build of CI uses them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DTRUKKO_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds Trukko with warnings as errors and runs every test.
# The test build has its own folder (build-test), so it never reconfigures the build/ that
# tools/play.sh uses. BUILD_DIR and CMAKE_ARGS choose another build (CI's sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build="${BUILD_DIR:-build-test}"
cmake -S . -B "$build" -DTRUKKO_WERROR=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

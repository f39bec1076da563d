#!/usr/bin/env bash
# Installs what is missing, builds Trukko and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target trukko
exec ./build/trukko "$@"

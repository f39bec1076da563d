#!/usr/bin/env bash
# The browser version of Trukko.
#   bash tools/web.sh           builds build-web/ (the page, its manifest, icons and service
#                               worker, trukko.js, trukko.wasm and trukko.data, the packed
#                               assets, with precompressed copies) and prints the sizes
#   bash tools/web.sh --serve   builds, then serves build-web/ on http://127.0.0.1:8000
#                               (PORT sets another port) with the precompressed copies
#   bash tools/web.sh --test    builds, then plays it end to end in headless Chromium; says
#                               why and exits 0 when emscripten or Chromium cannot be had, or
#                               (with WEB_ONLY_CACHED=1, as CI runs it) when the WebAssembly
#                               libraries are not in the cache yet
# Installs what is missing with apt-get (tools/web/setup.sh). The libraries (SDL2 and its
# companions, FreeType) are built once from Debian's sources into ~/.cache/trukko-web.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
case "$mode" in "" | --serve | --test) ;; *)
  echo "usage: bash tools/web.sh [--serve | --test]" >&2
  exit 2
  ;;
esac

skip() {
  echo "web: browser test skipped: $1"
  exit 0
}

if ! bash tools/web/setup.sh $mode; then
  [ "$mode" = --test ] && skip "the browser tools cannot be installed"
  exit 1
fi
export NODE_PATH=/usr/share/nodejs

if [ "$mode" = --test ] && [ -n "${WEB_ONLY_CACHED:-}" ] && ! bash tools/web/libs.sh --cached; then
  skip "the WebAssembly libraries are not built yet (bash tools/web.sh builds them once)"
fi
start=$SECONDS
prefix=$(bash tools/web/libs.sh | tail -1) || {
  status=$?
  [ "$mode" = --test ] && [ $status -eq 3 ] && skip "the source packages cannot be fetched"
  exit $status
}

build=build-web-cmake
out=build-web
jobs="${JOBS:-$(nproc)}"
# One build of this folder at a time: a second run waits here (the lock ends with this script).
mkdir -p "$build"
exec 8>"$build/.lock"
if ! flock -n 8; then
  echo "web: another tools/web.sh is building $out; waiting for it"
  flock 8
fi
/usr/bin/python3 tools/web/stage_assets.py assets "$build"
# Libraries of another prefix: the configuration found its files there, so it starts afresh.
if [ "$(cat "$build/prefix" 2>/dev/null)" != "$prefix" ]; then
  rm -f "$build/CMakeCache.txt"
  echo "$prefix" >"$build/prefix"
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRUKKO_WEB_PREFIX="$prefix" \
  -DTRUKKO_WEB_ASSETS="$PWD/$build/assets" >/dev/null
cmake --build "$build" -j"$jobs"
bash tools/web/page.sh "$build" "$out"
echo "web: built in $((SECONDS - start)) s"

case "$mode" in
  --serve)
    port="${PORT:-8000}"
    echo "web: open http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec 8>&-  # serving does not keep other builds waiting
    exec /usr/bin/python3 tools/web/serve.py "$out" "$port"
    ;;
  --test)
    bash tools/web/lock_test.sh
    command -v chromium >/dev/null || skip "no chromium"
    /usr/bin/python3 tools/web/browser_test.py "$out"
    ;;
esac

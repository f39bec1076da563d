#!/usr/bin/env bash
# The browser version of Trukko.
#   bash tools/web.sh           builds build-web/ (the page, its manifest, icons and service
#                               worker, trukko.js, trukko.wasm, trukko.data with the title's
#                               assets, trukko-rest.js and trukko-rest.data with the rest,
#                               with precompressed copies) and prints the sizes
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
# The title's files go into trukko.data, which the game starts from; the rest into a second
# package, trukko-rest.data with its loader trukko-rest.js, which the page fetches after the
# first frame (remade only when the staged files change: each packing names itself anew).
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRUKKO_WEB_PREFIX="$prefix" \
  -DTRUKKO_WEB_ASSETS="$PWD/$build/packs/title" >/dev/null
cmake --build "$build" -j"$jobs"
if ! cmp -s "$build/packs/title.key" "$build/trukko-rest.key"; then
  rm -f "$build/trukko-rest.key"
  packager="$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py"
  (cd "$build" && /usr/bin/python3 "$packager" trukko-rest.data --preload packs/rest@/assets \
    --js-output=trukko-rest.js --no-node >/dev/null)
  cp "$build/packs/title.key" "$build/trukko-rest.key"
fi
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

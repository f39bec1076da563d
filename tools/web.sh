#!/usr/bin/env bash
# The browser version of Trukko.
#   bash tools/web.sh           builds build-web/ (index.html, trukko.js, trukko.wasm and
#                               trukko.data, the packed assets) and prints the download size
#   bash tools/web.sh --serve   builds, then serves build-web/ on http://127.0.0.1:8000
#                               (PORT sets another port)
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

if [ "$mode" = --test ] && [ -n "${WEB_ONLY_CACHED:-}" ] &&
  [ ! -f "$(bash tools/web/libs.sh --key)/.done" ]; then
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
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRUKKO_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$out"
cp "$build"/trukko.js "$build"/trukko.wasm "$build"/trukko.data "$out"/
size() { stat -c %s "$1"; }
sed -e "s/@WASM_SIZE@/$(size "$out"/trukko.wasm)/" -e "s/@DATA_SIZE@/$(size "$out"/trukko.data)/" \
  tools/web/index.html >"$out"/index.html

# What a visitor downloads, as stored and as gzip would send it.
raw=0
packed=0
for f in index.html trukko.js trukko.wasm trukko.data; do
  r=$(size "$out/$f")
  g=$(gzip -9 -c "$out/$f" | wc -c)
  printf "web: %-12s %9d bytes, %9d gzipped\n" "$f" "$r" "$g"
  raw=$((raw + r))
  packed=$((packed + g))
done
printf "web: download   %9d bytes, %9d gzipped (built in %d s)\n" "$raw" "$packed" $((SECONDS - start))

case "$mode" in
  --serve)
    port="${PORT:-8000}"
    echo "web: open http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port"
    ;;
  --test)
    limit=$((8 * 1024 * 1024))
    if [ $packed -gt $limit ]; then
      echo "web: FAILED: the download is $packed bytes gzipped, more than $limit"
      exit 1
    fi
    command -v chromium >/dev/null || skip "no chromium"
    /usr/bin/python3 tools/web/browser_test.py "$out"
    ;;
esac

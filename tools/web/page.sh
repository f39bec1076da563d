#!/usr/bin/env bash
# Writes the browser build's folder from what the WebAssembly build made:
#   bash tools/web/page.sh BUILD OUT
# OUT gets the page (index.html), its manifest, icons and upright picture, the service worker
# (sw.js, which names the build and the SHA-256 of every other file), trukko.js, trukko.wasm
# and trukko.data (the title's assets), trukko-rest.js and trukko-rest.data (the second
# package, the other scenes' assets); beside each file that compresses, NAME.gz (zopfli, else gzip -9) and NAME.br
# (brotli, when installed), which tools/web/serve.py sends to a browser that accepts them.
# Prints each file's size as stored and as sent. The folder is written beside and moved into
# place, so it never holds files of two builds.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="$1"
out="$2"
web=tools/web
part="$out.part"
rm -rf "$part"
mkdir -p "$part" "$build/packed"

size() { stat -c %s "$1"; }
digest() { sha256sum "$1" | cut -d' ' -f1; }

cp "$build"/trukko.js "$build"/trukko.wasm "$build"/trukko.data "$build"/trukko-rest.js \
  "$build"/trukko-rest.data "$part"/
cp "$web"/manifest.webmanifest "$web"/art/icon-192.png "$web"/art/icon-512.png "$web"/art/turn.svg \
  "$part"/
# The build's name: what every file but the page and the worker is made of, and the page's
# template.
id=$( (cd "$part" && sha256sum -- *; sha256sum "$OLDPWD/$web/index.html" | cut -d' ' -f1) |
  sha256sum | cut -c1-16)
sed -e "s/@WASM_SIZE@/$(size "$part"/trukko.wasm)/" -e "s/@DATA_SIZE@/$(size "$part"/trukko.data)/" \
  -e "s/@BUILD@/$id/" "$web"/index.html >"$part"/index.html

files="{"
sep=""
for f in "$part"/*; do
  files+="$sep\"$(basename "$f")\": \"$(digest "$f")\""
  sep=", "
done
files+="}"
sed -e "s/@BUILD@/$id/" -e "s|@FILES@|$files|" "$web"/sw.js >"$part"/sw.js

# Precompressed copies, kept by content in BUILD/packed so an unchanged file is not
# compressed again.
gz() {
  if command -v zopfli >/dev/null; then zopfli --i5 -c "$1"; else gzip -9 -n -c "$1"; fi
}
pack() {
  local f="$1" key
  key=$(digest "$f")
  if [ ! -f "$build/packed/$key.gz" ]; then
    gz "$f" >"$build/packed/$key.gz.part"
    mv "$build/packed/$key.gz.part" "$build/packed/$key.gz"
  fi
  cp "$build/packed/$key.gz" "$f.gz"
  if command -v brotli >/dev/null; then
    if [ ! -f "$build/packed/$key.br" ]; then
      brotli -q 11 -c "$f" >"$build/packed/$key.br.part"
      mv "$build/packed/$key.br.part" "$build/packed/$key.br"
    fi
    cp "$build/packed/$key.br" "$f.br"
  fi
}
raw=0 gzipped=0 brotlied=0
for f in index.html sw.js manifest.webmanifest turn.svg trukko.js trukko.wasm trukko.data \
  trukko-rest.js trukko-rest.data icon-192.png icon-512.png; do
  r=$(size "$part/$f") g=$r b=$r
  case "$f" in *.png) ;; *)
    pack "$part/$f"
    g=$(size "$part/$f.gz")
    [ -f "$part/$f.br" ] && b=$(size "$part/$f.br")
    ;;
  esac
  printf "web: %-20s %9d bytes, %9d gzipped, %9d brotli\n" "$f" "$r" "$g" "$b"
  raw=$((raw + r)) gzipped=$((gzipped + g)) brotlied=$((brotlied + b))
done
printf "web: %-20s %9d bytes, %9d gzipped, %9d brotli (build %s)\n" all "$raw" "$gzipped" \
  "$brotlied" "$id"
# Old compressed copies are of no more use once nothing names them.
find "$build/packed" -type f -mtime +1 -delete

rm -rf "$out"
mv "$part" "$out"

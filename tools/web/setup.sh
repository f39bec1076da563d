#!/usr/bin/env bash
# Installs what the browser build needs, only what is missing: emscripten, fontTools and the
# Vorbis tools (the lighter assets), zopfli and brotli (the compressed copies), the tools that
# unpack source packages, a deb-src entry for the machine's own Debian release, and with
# --test the headless browser and the WebSocket module its test drives it with.
# Exits 3 (saying why) when something cannot be installed.
set -euo pipefail
packages=(emscripten dpkg-dev cmake make nlohmann-json3-dev libstb-dev gzip python3 python3-fonttools
  vorbis-tools zopfli brotli)
[ "${1:-}" = "--test" ] && packages+=(chromium python3-websocket)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get source needs a deb-src entry; it is the deb entry of the same release.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "web: no $list to copy a deb-src entry from" >&2; exit 3; }
  echo "web: adding a deb-src entry ($list with Types: deb-src)"
  sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee /etc/apt/sources.list.d/trukko-src.sources >/dev/null
  $sudo apt-get update -qq || { echo "web: apt-get update failed" >&2; exit 3; }
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  [ -n "${updated:-}" ] || $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null ||
    { echo "web: cannot install ${missing[*]}" >&2; exit 3; }
fi

#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and FreeType for WebAssembly from Debian's
# source packages and installs them into a prefix in the cache, keyed by the emscripten version
# and each source package's version. A finished prefix is reused as it is. One build at a time:
# a second run waits for the cache's lock; a prefix counts as finished only once its `.done`
# has been moved into place, so an interrupted build is built again.
#   libs.sh            build what is missing, print the prefix (exit 3: a source package
#                      cannot be fetched)
#   libs.sh --key      print the prefix without building (it may not exist yet)
#   libs.sh --cached   exit 0 when the prefix is finished, 1 when it would have to be built
#   libs.sh --versions print what the prefix is built from (a finished prefix's .done holds it)
# Needs emscripten and a deb-src entry (tools/web/setup.sh). JOBS sets the parallel jobs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sources=(libsdl2 freetype libsdl2-image libsdl2-mixer libsdl2-ttf)
cache="${TRUKKO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trukko-web}"
jobs="${JOBS:-$(nproc)}"

# The versions the prefix is built from; the recipe (this script from "How the libraries are
# built" to where the prefix is marked finished) counts as one of them.
recipe=$(sed -n '/^# How the libraries are built/,/^mv "$prefix\/.done.part"/p' "$0" | sha1sum |
  cut -c1-12)
versions="emcc $(emcc -dumpversion) recipe $recipe"
for p in "${sources[@]}"; do
  v=$(apt-cache showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)
  [ -n "$v" ] || { echo "web: no source package $p (is deb-src set up?)" >&2; exit 1; }
  versions+=" $p $v"
done
key=$(echo "$versions" | sha1sum | cut -c1-16)
prefix="$cache/$key"
finished() { [ -s "$prefix/.done" ] && [ "$(cat "$prefix/.done")" = "$versions" ]; }
# A prefix of other versions may still serve another worktree: it goes after 30 days unused
# (using a prefix touches it), a build folder left by an interrupted run after a day.
sweep() {
  find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$key" ! -name "work-$key" \
    \( \( -name "work-*" -mmin +1440 \) -o \( ! -name "work-*" -mtime +30 \) \) \
    -exec rm -rf {} +
}
case "${1:-}" in
  --key)
    echo "$prefix"
    exit 0
    ;;
  --cached) finished && exit 0 || exit 1 ;;
  --versions)
    echo "$versions"
    exit 0
    ;;
esac
if finished; then
  touch "$prefix"
  echo "$prefix"
  exit 0
fi

# The lock lives as long as this script (file descriptor 9); the kernel drops it when the
# script ends, however it ends.
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "web: another build of the libraries is running; waiting for it" >&2
  flock 9
fi
# The run that held the lock may have built this very prefix.
if finished; then
  echo "$prefix"
  exit 0
fi

# How the libraries are built ------------------------------------------------------------------
work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
echo "web: building the libraries into $prefix ($versions)" >&2

# Fetches and unpacks a source package (with Debian's patches); prints its folder. Exits 3
# when the package cannot be fetched.
unpack() {
  mkdir -p "$work/$1"
  (cd "$work/$1" && { apt-get source -qq "$1" >/dev/null 2>&1 || apt-get source "$1" >&2; }) ||
    { echo "web: cannot fetch the source package $1" >&2; exit 3; }
  ls -d "$work/$1"/*/ | head -1
}

# Configures, builds and installs one CMake project for WebAssembly.
build() {
  local src="$1"
  shift
  emcmake cmake -S "$src" -B "$src/build-em" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$src/configure.log" 2>&1 ||
    { cat "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/build-em" -j"$jobs" >"$src/build.log" 2>&1 ||
    { tail -40 "$src/build.log" >&2; exit 1; }
  cmake --install "$src/build-em" >/dev/null
}

export NODE_PATH=/usr/share/nodejs
start=$SECONDS
declare -A src
for p in "${sources[@]}"; do src[$p]=$(unpack "$p"); done
# A texture as render target: WebGL makes every RGBA texture a complete colour attachment, and
# asking whether it is one makes the page wait for the GPU to finish all it was given (the
# first frame's uploads).
gles2="${src[libsdl2]}/src/render/opengles2/SDL_render_gles2.c"
sed -i 's/status = data->glCheckFramebufferStatus(GL_FRAMEBUFFER);/status = GL_FRAMEBUFFER_COMPLETE;/' \
  "$gles2"
grep -q "status = GL_FRAMEBUFFER_COMPLETE;" "$gles2" ||
  { echo "web: $gles2 changed: its framebuffer check is not where it was" >&2; exit 1; }
# Only what the page uses: no joysticks, haptics, sensors, power or HID devices, no offscreen
# or disk drivers; SDL's own UTF-8 conversions instead of the C library's iconv (whose tables
# for Asian encodings are 150 KB); and SDL's lean build, without the software renderer, its
# blend and line routines, YUV, RLE and the generated blitters (the page draws with WebGL, and
# its textures take the pictures' own pixel formats).
build "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF \
  -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_SYSTEM_ICONV=OFF \
  -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1
# FreeType with what the game's fonts need: TrueType outlines (sfnt, truetype), the
# auto-hinter (the page's fonts are cut without hinting instructions, so the bytecode
# interpreter never runs) and the anti-aliasing rasteriser; no other font formats, no
# compressed fonts, variations, colour layers, bitmaps or SVG glyphs.
ft="${src[freetype]}"
printf 'FT_USE_MODULE( %s )\n' "FT_Module_Class, autofit_module_class" \
  "FT_Driver_ClassRec, tt_driver_class" "FT_Module_Class, sfnt_module_class" \
  "FT_Renderer_Class, ft_smooth_renderer_class" >"$ft/include/freetype/config/ftmodule.h"
for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_MAC_FONTS \
  FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
  TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_BYTECODE_INTERPRETER \
  TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
  sed -i "s|^#define $option\b.*|/* #undef $option */|" "$ft/include/freetype/config/ftoption.h"
done
build "$ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build "${src[libsdl2-image]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=OFF \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build "${src[libsdl2-mixer]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
build "${src[libsdl2-ttf]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
echo "$versions" >"$prefix/.done.part"
mv "$prefix/.done.part" "$prefix/.done"
sweep
echo "web: libraries built in $((SECONDS - start)) s with $jobs jobs" >&2
rm -rf "$work"
echo "$prefix"

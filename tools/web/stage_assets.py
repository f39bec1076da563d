"""The assets the browser build packs, made lighter than the ones the native game reads:

  - the fonts cut to the glyphs the game can show (fontTools' subsetter, pyftsubset): every
    printable ASCII character (texts the code puts together: numbers, the gate's words) and
    every character of every text in the scenes, templates and settings;
  - the tunes (sounds/music) at a bitrate a phone's speaker needs: mono Ogg Vorbis at
    22050 Hz, quality 0 (about 30 kbit/s instead of 80);
  - everything else as it is, without the folders' notes (*.md).

    python3 tools/web/stage_assets.py ASSETS OUT

Writes OUT/assets only when its inputs changed (OUT/assets.key holds what it was made from);
it is built beside and moved into place, so an interrupted run leaves nothing a later run uses.
Needs python3-fonttools and vorbis-tools (tools/web/setup.sh installs them).
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys

TUNE_RATE = 22050
TUNE_QUALITY = 0


def texts(value):
    """Every string in a JSON value."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts(v)


def glyphs(assets):
    """The characters the game may draw: printable ASCII and every character of the data."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder, _, files in os.walk(assets):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for text in texts(json.load(f)):
                        chars.update(text)
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def inputs_key(assets):
    h = hashlib.sha1()
    with open(__file__, "rb") as f:
        h.update(f.read())
    for folder, dirs, files in sorted(os.walk(assets)):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            st = os.stat(path)
            h.update(("%s %d %d\n" % (os.path.relpath(path, assets), st.st_size,
                                      st.st_mtime_ns)).encode())
    return h.hexdigest()


def subset_font(src, dst, text):
    subprocess.run([sys.executable, "-m", "fontTools.subset", src, "--output-file=" + dst,
                    "--text=" + text, "--layout-features=*", "--no-hinting",
                    "--desubroutinize", "--drop-tables+=FFTM"], check=True)


def reencode_tune(src, dst):
    decoded = subprocess.run(["oggdec", "-Q", "-o", "-", src], check=True,
                             capture_output=True).stdout
    subprocess.run(["oggenc", "-Q", "-q", str(TUNE_QUALITY), "--resample", str(TUNE_RATE),
                    "-o", dst, "-"], input=decoded, check=True)


def stage(assets, staging):
    text = glyphs(assets)
    for folder, _, files in os.walk(assets):
        rel = os.path.relpath(folder, assets)
        os.makedirs(os.path.join(staging, rel), exist_ok=True)
        for name in files:
            src, dst = os.path.join(folder, name), os.path.join(staging, rel, name)
            if name.endswith(".md"):
                continue
            if name.endswith(".ttf"):
                subset_font(src, dst, text)
            elif rel == os.path.join("sounds", "music") and name.endswith(".ogg"):
                reencode_tune(src, dst)
            else:
                shutil.copy2(src, dst)
    return len(text)


def main():
    assets, out = sys.argv[1], sys.argv[2]
    final, key_file = os.path.join(out, "assets"), os.path.join(out, "assets.key")
    key = inputs_key(assets)
    if os.path.isdir(final) and os.path.exists(key_file) and open(key_file).read() == key:
        return
    staging = final + ".part"
    shutil.rmtree(staging, ignore_errors=True)
    if os.path.exists(key_file):
        os.remove(key_file)
    count = stage(assets, staging)
    shutil.rmtree(final, ignore_errors=True)
    os.replace(staging, final)
    with open(key_file + ".part", "w") as f:
        f.write(key)
    os.replace(key_file + ".part", key_file)
    print("web: assets staged: fonts cut to %d characters, tunes at %d Hz, quality %d"
          % (count, TUNE_RATE, TUNE_QUALITY))


if __name__ == "__main__":
    main()

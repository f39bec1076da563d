"""The assets the browser build packs, made lighter than the ones the native game reads:

  - the fonts cut to the glyphs the game can show (fontTools' subsetter, pyftsubset): every
    printable ASCII character (texts the code puts together: numbers, the gate's words) and
    every character of every text in the scenes, templates and settings;
  - the tunes (sounds/music) at a bitrate a phone's speaker needs: mono Ogg Vorbis at
    22050 Hz, quality 0 (about 30 kbit/s instead of 80);
  - everything else as it is, without the folders' notes (*.md);

split in two: OUT/packs/title, what the title menu needs (tools/web/title_set.py), packed into
trukko.data, the first package; OUT/packs/rest, the other scenes' files, packed into
trukko-rest.data, which the page fetches after the first frame.

    python3 tools/web/stage_assets.py ASSETS OUT

Writes OUT/packs only when its inputs changed (OUT/packs/title.key holds what it was made
from: the assets, these scripts and the code's texts); it is built beside and moved into place,
so an interrupted run leaves nothing a later run uses. Needs python3-fonttools and vorbis-tools
(tools/web/setup.sh installs them).
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from title_set import code_texts, texts, title_set  # noqa: E402

TUNE_RATE = 22050
TUNE_QUALITY = 0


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
    here = os.path.dirname(os.path.abspath(__file__))
    for script in ("stage_assets.py", "title_set.py"):
        with open(os.path.join(here, script), "rb") as f:
            h.update(f.read())
    h.update("\n".join(sorted(code_texts())).encode())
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


def split(staged, title, rest):
    """Moves the staged files into the title set and the rest."""
    first = set(title_set(staged))
    for folder, _, files in os.walk(staged):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), staged)
            dst = os.path.join(title if rel in first else rest, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            os.replace(os.path.join(staged, rel), dst)
    return len(first)


def main():
    assets, out = sys.argv[1], sys.argv[2]
    final = os.path.join(out, "packs")
    key_file = os.path.join(final, "title.key")
    key = inputs_key(assets)
    if os.path.exists(key_file) and open(key_file).read() == key:
        return
    staging = final + ".part"
    shutil.rmtree(staging, ignore_errors=True)
    count = stage(assets, os.path.join(staging, "all"))
    titled = split(os.path.join(staging, "all"), os.path.join(staging, "title"),
                   os.path.join(staging, "rest"))
    shutil.rmtree(os.path.join(staging, "all"))
    with open(os.path.join(staging, "title.key"), "w") as f:
        f.write(key)
    shutil.rmtree(final, ignore_errors=True)
    os.replace(staging, final)
    # The single folder of earlier builds.
    shutil.rmtree(os.path.join(out, "assets"), ignore_errors=True)
    if os.path.exists(os.path.join(out, "assets.key")):
        os.remove(os.path.join(out, "assets.key"))
    print("web: assets staged: fonts cut to %d characters, tunes at %d Hz, quality %d; "
          "%d files for the title, the rest in a second package" % (count, TUNE_RATE,
                                                                   TUNE_QUALITY, titled))


if __name__ == "__main__":
    main()

"""The title set: the asset files the title menu (scenes/Main.json) can show, play or load
without a scene change. The browser build packs them into its first package and the rest into a
second one that arrives after the first frame.

    python3 tools/web/title_set.py ASSETS            prints the title set, one path a line
    python3 tools/web/title_set.py ASSETS --copy OUT copies the title set into OUT
    python3 tools/web/title_set.py ASSETS --late     prints the files the title names and may
                                                     have after its first frame

The set is worked out, not listed:
  - every text in the title's data names what it may: scenes/Main.json, then every template,
    settings file, image, sound or font a text of a JSON file of the set names, and so on;
  - every text in the code outside the stations (the shell, the ads, the sounds, the effects,
    the platform), comments left out, names what it may too; a text in a header that only
    gives a constant its value (`kLetsPlay[] = "sounds/voice/lets_play"`) counts where a .cpp
    file of that code uses the constant;
  - the fonts and images/names.json, which every scene reads.
A text names a file when it is the file's path under ASSETS, an image name (images/NAME.svg or
.png, through images/names.json's prefixes), a sound path (NAME.ogg or .wav), a template name
(templates/NAME.json) or a font file (fonts/NAME). Scene names are not followed: another scene
is a scene change. What only the stations' code or other scenes name is left for the second
package.

Left out on purpose: the sounds only LATE_SOUNDS' templates name. The title loads them while
their files are on their way (the audio device gives such a clip its file when it arrives):
the title tune starts then, and the SoundManager's clips are played by the stations only,
which wait for the second package. In the browser nothing is heard before the first touch
anyway, and the tune is most of the title's bytes.
"""

import json
import os
import re
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TITLE_SCENE = "scenes/Main.json"
# The code that runs whatever the scene: everything but the stations (and the tests).
CODE_FOLDERS = ("app", "shell", "ads", "audio", "effects", "platform")
ALWAYS = ("images/names.json",)
ALWAYS_FOLDERS = ("fonts",)
# Templates of the title whose sounds may come after the first frame (see above).
LATE_SOUNDS = ("templates/BgSound.json", "templates/SoundManager.json")
SOUND_ENDINGS = (".ogg", ".wav")

STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
CONSTANT = re.compile(r'\b(k[A-Za-z0-9_]+)\s*(?:\[\s*\])?\s*=\s*"((?:[^"\\\n]|\\.)*)"')


def texts(value):
    """Every string in a JSON value, keys included."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts(v)


class Assets:
    def __init__(self, folder):
        self.folder = folder
        self.files = set()
        for parent, _, names in os.walk(folder):
            for name in names:
                self.files.add(os.path.relpath(os.path.join(parent, name), folder))
        self.prefixes = {}
        names_file = os.path.join(folder, "images", "names.json")
        if os.path.exists(names_file):
            with open(names_file, encoding="utf-8") as f:
                self.prefixes = json.load(f).get("prefixes", {})

    def image_file(self, name):
        best = max((p for p in self.prefixes if name.startswith(p)), key=len, default=None)
        return self.prefixes[best] + name[len(best):] if best is not None else name

    def named(self, text):
        """The asset files `text` names (scenes never)."""
        text = text.strip().lstrip("/")
        if not text or len(text) > 200:
            return set()
        image = "images/" + self.image_file(text)
        candidates = [text, image, image + ".svg", image + ".png", text + ".ogg", text + ".wav",
                      "templates/" + text + ".json", "fonts/" + text]
        return {c for c in candidates if c in self.files and not c.startswith("scenes/")}


def code_texts(root=ROOT):
    """The texts of the code outside the stations: literals of .cpp files, and the values of a
    header's constants that a .cpp file uses (other header texts as they stand)."""
    sources, headers = [], []
    for folder in CODE_FOLDERS:
        for parent, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                path = os.path.join(parent, name)
                if name.endswith(".cpp"):
                    sources.append(path)
                elif name.endswith(".h"):
                    headers.append(path)

    def code(path):
        with open(path, encoding="utf-8") as f:
            return COMMENT.sub("", f.read())

    cpp = {path: code(path) for path in sources}
    used = set(re.findall(r"\b(k[A-Za-z0-9_]+)\b", "\n".join(cpp.values())))
    out = set()
    for text in cpp.values():
        out.update(STRING.findall(text))
    for path in headers:
        text = code(path)
        constants = {m.start(2) - 1: m for m in CONSTANT.finditer(text)}
        for m in STRING.finditer(text):
            constant = constants.get(m.start())
            if constant is None or constant.group(1) in used:
                out.add(m.group(1))
    return out


def parameters(value, into):
    """Collects the values given to template parameters ({"parameters": {"image": ...}})."""
    if isinstance(value, dict):
        for k, v in value.items():
            if k == "parameters" and isinstance(v, dict):
                for name, given in v.items():
                    if isinstance(given, str):
                        into.setdefault(name, set()).add(given)
            parameters(v, into)
    elif isinstance(value, list):
        for v in value:
            parameters(v, into)


def filled(text, given):
    """`text` with its {parameter} places filled in every way the given values allow."""
    out = {text}
    for name, values in given.items():
        place = "{" + name + "}"
        out = {t.replace(place, v) for t in out for v in values} if place in text else out
    return out


def title_set(folder, root=ROOT):
    return sorted(work_out(folder, root)[0])


def late_set(folder, root=ROOT):
    """The sounds the title names that title_set leaves to the second package."""
    return sorted(work_out(folder, root)[1])


def work_out(folder, root):
    """The title set and the sounds of LATE_SOUNDS it leaves out."""
    assets = Assets(folder)
    late = set()
    found = {f for f in ALWAYS if f in assets.files}
    found.update(f for f in assets.files if f.split("/", 1)[0] in ALWAYS_FOLDERS)
    for text in code_texts(root):
        found.update(assets.named(text))
    # Every JSON file of the set, read until no text names a new file; a template's
    # {parameter} takes every value the set's files give that parameter.
    documents, given, grown = {}, {}, True
    while grown:
        grown = False
        for path in sorted(found | {TITLE_SCENE}):
            if path.endswith(".json") and path not in documents:
                with open(os.path.join(folder, path), encoding="utf-8") as f:
                    documents[path] = json.load(f)
                parameters(documents[path], given)
        for path, doc in documents.items():
            for text in texts(doc):
                for name in filled(text, given):
                    new = assets.named(name) - found
                    if path in LATE_SOUNDS:
                        late.update(f for f in new if f.endswith(SOUND_ENDINGS))
                        new = {f for f in new if not f.endswith(SOUND_ENDINGS)}
                    if new:
                        found.update(new)
                        grown = True
    found.add(TITLE_SCENE)
    return found, late - found


def main():
    folder = sys.argv[1]
    files = title_set(folder)
    if len(sys.argv) > 2 and sys.argv[2] == "--late":
        print("\n".join(late_set(folder)))
        return
    if len(sys.argv) > 3 and sys.argv[2] == "--copy":
        out = sys.argv[3]
        for f in files:
            os.makedirs(os.path.dirname(os.path.join(out, f)), exist_ok=True)
            shutil.copy2(os.path.join(folder, f), os.path.join(out, f))
    else:
        print("\n".join(files))


if __name__ == "__main__":
    main()

"""Preview pictures of a station from its layout JSON, drawn through SDL_image's nanosvg (the
game's rasteriser) by truckside_render.c: a `State` holds the layout's objects with
per-preview changes of place, parent, opacity, scale and turn; `render` draws it through a
camera; `sheet` tiles every image of a folder.
"""

import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
IMAGES = os.path.join(ROOT, "assets", "images")
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art_layout  # noqa: E402
import art_names  # noqa: E402


def load(layout_file):
    """The objects of a layout file in tools/art/ by name, and their names in table order."""
    doc = art_layout.load(layout_file)
    return {o["name"]: o for o in doc["objects"]}, [o["name"] for o in doc["objects"]]


def renderer(out):
    exe = os.path.join(out, "station_render")
    src = os.path.join(HERE, "truckside_render.c")
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
        subprocess.check_call(["gcc", src, "-o", exe] + flags + ["-lSDL2_image"])
    return exe


class State:
    """The scene's objects with per-preview changes of place, parent, opacity, scale and turn."""

    def __init__(self, table, order):
        self.t = {k: dict(v) for k, v in table.items()}
        self.order = order
        self.boxes = []  # (world centre x, y, w, h, rgb) debug outlines
        self.extras = []  # (order, image, x, y, w, h, alpha) loose pictures (particles)

    def set(self, name, pos=None, parent="keep", alpha=None, scale=None, turn=None):
        o = self.t[name]
        if parent != "keep":
            o["parent"] = parent
        if pos is not None:
            o["position"] = list(pos)
        if alpha is not None:
            o["colour"] = [1, 1, 1, alpha]
        if scale is not None:
            o["scale"] = [scale, scale, scale]
        if turn is not None:
            o["turn"] = turn
        return self

    # (art_layout is imported where it is used: this module is loaded from the station scripts,
    # which put tools/art on the path first)
    def world(self, name):
        import art_layout
        return art_layout.world_position(name, self.t)

    def drawn_size(self, name):
        """An object's sprite size in the world: its draw size times its world scale."""
        import art_layout
        (w, h), (sx, sy) = self.t[name]["size"], art_layout.world_scale(name, self.t)
        return w * sx, h * sy

    def visible(self, name):
        o = self.t[name]
        if o.get("scale") and min(o["scale"][:2]) == 0:
            return False
        if o.get("active") is False:
            return False
        return self.visible(o["parent"]) if o["parent"] else True

    def box(self, cx, cy, w, h, rgb):
        self.boxes.append((cx, cy, w, h, rgb))

    def extra(self, image, x, y, w, h, order, alpha=1.0):
        self.extras.append((order, image, x, y, w, h, alpha))

    def sprites(self):
        """(order, index, image, pivot world x, y, size, alpha, pivot, turn), in drawing order."""
        out = []
        for i, name in enumerate(self.order):
            o = self.t[name]
            if "image" not in o or not self.visible(name):
                continue
            a = o.get("colour", [1, 1, 1, 1])[3]
            if a <= 0:
                continue
            x, y, _ = self.world(name)
            import art_layout
            turn = o.get("turn", 0.0) + art_layout.world_turn(name, self.t)
            out.append((o["order"], i, o["image"], x, y, self.drawn_size(name), a,
                        tuple(o.get("pivot", (0.5, 0.5))), turn))
        for k, (order, image, x, y, w, h, a) in enumerate(self.extras):
            out.append((order, len(self.order) + k, image, x, y, (w, h), a, (0.5, 0.5), 0.0))
        return sorted(out)


def _turned_svg(path, w, h, pivot, turn, tmp):
    """A copy of the SVG at `path` drawn w x h px and turned `turn` degrees anticlockwise about
    its pivot; returns (file, width, height, pivot x, pivot y) in px of the new picture."""
    with open(path) as f:
        text = f.read()
    m = re.search(r"<svg[^>]*>", text)
    vw = float(re.search(r'width="([\d.]+)"', m.group(0)).group(1))
    vh = float(re.search(r'height="([\d.]+)"', m.group(0)).group(1))
    inner = text[m.end():text.rindex("</svg>")]
    px, py = pivot[0] * w, (1 - pivot[1]) * h
    a = math.radians(turn)
    corners = []
    for cx, cy in ((0, 0), (w, 0), (w, h), (0, h)):
        dx, dy = cx - px, cy - py
        corners.append((dx * math.cos(a) + dy * math.sin(a), -dx * math.sin(a) + dy * math.cos(a)))
    x0 = min(c[0] for c in corners)
    y0 = min(c[1] for c in corners)
    W = int(math.ceil(max(c[0] for c in corners) - x0))
    H = int(math.ceil(max(c[1] for c in corners) - y0))
    body = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g transform="translate(%.2f %.2f) rotate(%.3f) translate(%.2f %.2f) scale(%.5f %.5f)">%s</g></svg>'
            % (W, H, W, H, -x0, -y0, -turn, -px, -py, w / vw, h / vh, inner))
    with open(tmp, "w") as f:
        f.write(body)
    return tmp, W, H, -x0, -y0


def render(state, exe, out, file, cx, cy, size, height=900):
    ppu = height / (2.0 * size)
    width = int(round(height * 1.5))
    left, top = cx - size * 1.5, cy + size
    cmds = ["canvas %d %d 40 40 60" % (width, height)]
    for k, (_, _, image, x, y, (w, h), a, pivot, turn) in enumerate(state.sprites()):
        pw, ph = int(round(w * ppu)), int(round(h * ppu))
        path = art_names.svg_path(image)
        if turn:
            path, pw, ph, ox, oy = _turned_svg(path, pw, ph, pivot, turn,
                                               os.path.join(out, "turned_%d.svg" % k))
        else:
            ox, oy = pivot[0] * pw, (1 - pivot[1]) * ph
        px = int(round((x - left) * ppu - ox))
        py = int(round((top - y) * ppu - oy))
        cmds.append("img %s %d %d %d %d %.3f 0" % (path, px, py, pw, ph, a))
    for bx, by, w, h, rgb in state.boxes:
        px = int(round((bx - w / 2 - left) * ppu))
        py = int(round((top - (by + h / 2)) * ppu))
        cmds.append("rect %d %d %d %d %d %d %d 0.9 2" % (px, py, max(2, int(w * ppu)), max(2, int(h * ppu)), *rgb))
    cmds.append("save " + os.path.join(out, file))
    subprocess.run([exe], input="\n".join(cmds) + "\n", text=True, stderr=subprocess.DEVNULL)
    print(os.path.join(out, file))


def sheet(folder_name, out, file, skip=("bg_",)):
    """Every image of assets/images/<folder_name> tiled on one picture (needs ImageMagick)."""
    folder = os.path.join(IMAGES, folder_name)
    files = sorted(f for f in os.listdir(folder) if f.endswith(".svg") and not f.startswith(skip))
    exe = renderer(out)
    tiles = []
    for f in files:
        png = os.path.join(out, "img_" + f[:-4].replace(" ", "_") + ".png")
        with open(os.path.join(folder, f)) as fh:
            head = fh.read(300)
        w = float(head.split('width="')[1].split('"')[0])
        h = float(head.split('height="')[1].split('"')[0])
        k = min(1.0, 260.0 / max(w, h))
        cmds = "canvas %d %d 200 205 215\nimg %s 0 0 %d %d 1 0\nsave %s\n" % (
            int(w * k), int(h * k), os.path.join(folder, f), int(w * k), int(h * k), png)
        subprocess.run([exe], input=cmds, text=True, check=True)
        tiles.append(png)
    dest = os.path.join(out, file)
    subprocess.check_call(["montage"] + ["-label", "%t"] + tiles +
                          ["-tile", "10x", "-geometry", "+8+8", "-background", "#3a3a50",
                           "-fill", "white", dest])
    print(dest)


VIEW = (-7.5, -5.0, 7.5, 5.0)  # the world box the station camera shows (size 5, aspect 1.5)


def sprite_box(st, name):
    """World box (x0, y0, x1, y1) of an object's sprite, from its pivot and draw size."""
    o = st.t[name]
    x, y, _ = st.world(name)
    (w, h), (px, py) = st.drawn_size(name), o.get("pivot", (0.5, 0.5))
    return (x - px * w, y - py * h, x + (1 - px) * w, y + (1 - py) * h)


def inside(box, view=VIEW):
    """Whether the box (x0, y0, x1, y1) lies wholly in the view."""
    return box[0] >= view[0] - 1e-6 and box[1] >= view[1] - 1e-6 and box[2] <= view[2] + 1e-6 and box[3] <= view[3] + 1e-6


def outside(box, view=VIEW):
    """Whether the box lies wholly out of the view."""
    return box[2] <= view[0] or box[0] >= view[2] or box[3] <= view[1] or box[1] >= view[3]


def overlaps(a, b, tol=0.0):
    """Whether two boxes overlap by more than `tol` each way."""
    return a[0] < b[2] - tol and b[0] < a[2] - tol and a[1] < b[3] - tol and b[1] < a[3] - tol


def station(layout_file, folder, out, check, scenes, debug, sheet_skip=("bg_",)):
    """The common run of a station's previews: checks the layout, renders every phase of
    `scenes` (file name, State) and the debug view through the station camera, and a sheet of
    the station's image folder."""
    os.makedirs(out, exist_ok=True)
    table, order = load(layout_file)
    if check(table, order):
        print("some layout checks failed")
    exe = renderer(out)
    for file, st in scenes(table, order):
        render(st, exe, out, file, 0, 0, 5)
    render(debug(table, order), exe, out, "20_debug.png", 0, 0, 5)
    sheet(folder, out, "22_sheet.png", skip=sheet_skip)


class Checks:
    """Layout checks printed one a line, "ok" or "FAIL", counting the failures."""

    def __init__(self):
        self.fails = []

    def expect(self, ok, text):
        print(("ok    " if ok else "FAIL  ") + text)
        if not ok:
            self.fails.append(text)
        return ok

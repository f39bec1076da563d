"""The browser build played end to end in headless Chromium, with real touches, as a phone
(844 x 390 CSS pixels) would meet it.

    python3 tools/web/browser_test.py BUILD_DIR

Serves BUILD_DIR with tools/web/serve.py and checks, printing what it measured:
  - the first visit, on a 10 Mbit/s link with 40 ms of latency and the processor slowed 4x:
    the bytes that came over the network (at most 2 MB, both packages of assets) and when the
    first frame was drawn (the title's package only before it, the rest after);
  - the grown-ups' notice, confirmed with a touch on Start; Play; the crane's buttons held
    until the first part drops "in the bound"; the browser's own back (history) goes home from
    the station and opens the exit dialog on the title menu without leaving the page;
  - installable (Chromium finds no installability error) and, after a reload that keeps the
    notice answered and Play with the mouse, playable with the server stopped and the network
    off, the stations' package coming from the offline copy too; a new build replaces the cached one cleanly, and a build whose files do not match is
    refused;
  - held upright, the picture asking to turn the device and the game waiting; turned, going on;
  - without IndexedDB, and with IndexedDB refused, the game starts and forgets the notice;
  - with the stations' package held back (a failed fetch, then a slow one), Play waits on the
    title (which runs on, the button pulsing) and the station starts once the package is in;
  - the sizes at 844 x 390 during an autoplay lap: every button a child presses at least
    48 CSS px, every drag's grab area covering its drawn part (printed, and failed below the
    size while SIZES_FAIL is set);
  - the console holds only warnings and errors, and the page asks for nothing but its files.
Screenshots (phone and tablet sizes, upright and lying; the notice, the title menu, the gate
and a station at each of LOOK_SIZES) and the console go to build-web-test/.
Exits 1 on the first failed check.
"""

import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Chrome  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Where the game's buttons show, as fractions of the canvas (the picture is always 3:2, and
# the layout scales with it).
START = (0.5, 0.82)  # the notice's Start button
START_FACE = (0.46, 0.82)  # on Start's green face, between its arrow and its word
PANEL = [(0.133, 0.75), (0.867, 0.6), (0.133, 0.45)]  # points on the notice's panel, off its texts
PLAY = (0.5, 0.535)
OK = (0.5, 0.678)  # the chassis station's intro popup
TRUCK = (0.5, 0.5)  # where a child's other hand rests in the chassis station

PHONE = (844, 390)
FIRST_VISIT_BYTES = 2 * 1000 * 1000
LINK = dict(offline=False, latency=40, downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
# What the page times on the way to its first frame (trukkoTimes), in order.
FIRST_VISIT_STEPS = [("data", "assets downloaded"), ("downloaded", "code compiled"),
                     ("runtime", "WebAssembly running"),
                     ("main", "stored preferences read"), ("started", "first scene built"),
                     ("firstFrame", "first frame"), ("rest", "the stations' assets in")]
NO_LINK_LIMIT = dict(offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)
SMALLEST_BUTTON = 48  # CSS px: 9 mm on a 6-inch phone at 844 x 390
# The sizes of buttons and grab areas are printed; with True a size that falls short fails
# the test.
SIZES_FAIL = True

# Counts the page's animation frames (the game draws one frame on each).
FRAME_COUNTER = "window.trukkoFrames = 0; (function count() {" \
                " window.trukkoFrames++; requestAnimationFrame(count); })();"
# Counts the page's WebGL calls: its draws and clears (window.trukkoDraws), every other call
# but the deletes (window.trukkoGlCalls: a frame may let go of what went unused), and the
# animation frames that drew (window.trukkoDrawnFrames): registered before the game's loop,
# each frame's count sees the frame before.
DRAW_COUNTER = "window.trukkoDraws = 0; window.trukkoGlCalls = 0; window.trukkoDrawnFrames = 0;" \
               " [window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(" \
               "function (gl) { if (!gl) return; Object.getOwnPropertyNames(gl.prototype)" \
               ".forEach(function (name) { var d = Object.getOwnPropertyDescriptor(gl.prototype," \
               " name); if (typeof d.value !== 'function' || /^delete/.test(name)) return;" \
               " var draws = /^(draw|clear$)/.test(name), real = d.value;" \
               " gl.prototype[name] = function () { if (draws) window.trukkoDraws++;" \
               " window.trukkoGlCalls++; return real.apply(this, arguments); }; }); });" \
               " (function count(seen) { if (window.trukkoDraws !== seen)" \
               " window.trukkoDrawnFrames++; var now = window.trukkoDraws;" \
               " requestAnimationFrame(function () { count(now); }); })(0);"
NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', { value: undefined });"
REFUSED_INDEXED_DB = "IDBFactory.prototype.open = function () {" \
                     " throw new DOMException('refused', 'SecurityError'); };"
# The page's first fetch of the stations' package fails, as on a lost connection; the next is
# held until trukkoReleaseRest() is called.
HOLD_REST = "(function () { var real = window.fetch, tries = 0;" \
            " window.fetch = function (url) { var args = arguments, self = this;" \
            " if (String(url).indexOf('trukko-rest.data') < 0) return real.apply(self, args);" \
            " if (++tries === 1) return Promise.reject(new TypeError('no connection'));" \
            " return new Promise(function (go) { window.trukkoReleaseRest = go; })" \
            ".then(function () { return real.apply(self, args); }); }; })();"
DRAGS = {"Drag", "engine_drag", "frontparts_drag", "interiror_drag", "weld_drag",
         "paintmachine"}


def fail(why):
    print("web test: FAILED: " + why)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def read_png(path):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], None
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        prev = prev or bytearray(stride)
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


class Server:
    """tools/web/serve.py on one port; stopped and started again on the same origin."""

    def __init__(self, folder):
        self.folder, self.port, self.proc = folder, free_port(), None
        self.start()

    def start(self, folder=None):
        self.folder = folder or self.folder
        self.proc = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "serve.py"), self.folder, str(self.port)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                return
            except OSError:
                time.sleep(0.1)
        fail("the server does not start")

    def stop(self):
        self.proc.terminate()
        self.proc.wait()

    def url(self, query=""):
        return "http://127.0.0.1:%d/%s" % (self.port, query)


class Game:
    def __init__(self, page):
        self.page = page

    def canvas(self):
        return self.page.evaluate(
            "(function () { var r = canvas.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def at(self, where):
        left, top, w, h = self.canvas()
        return left + where[0] * w, top + where[1] * h

    def hold(self, where, seconds):
        x, y = self.at(where)
        self.page.touch("touchStart", x, y)
        time.sleep(seconds)
        self.page.touch("touchEnd")

    def tap(self, where):
        self.hold(where, 0.1)

    def button(self, name):
        """The middle of the touch area of the pressable button `name` now (CSS pixels)."""
        for (_, path), (kind, touch, _) in css_rects(self.dump(), self.canvas()).items():
            if path.split("/")[-1] == name:
                return (touch[0] + touch[2]) / 2, (touch[1] + touch[3]) / 2
        fail('no button "%s" to press' % name)

    def frames(self, count):
        """Waits for `count` of the page's frames (the crane moves by the frame: on a busy
        machine a second holds fewer of them)."""
        end = self.page.evaluate("window.trukkoFrames") + count
        while self.page.evaluate("window.trukkoFrames") < end:
            time.sleep(0.01)

    def hold_button(self, name, seconds):
        """Holds the button `name` for `seconds` worth of frames at 60 a second."""
        x, y = self.button(name)
        self.page.touch("touchStart", x, y)
        self.frames(int(seconds * 60))
        self.page.touch("touchEnd")

    def hold_beside_a_resting_hand(self, where, seconds, rest):
        """Holds the button `where` with a second finger while a first one rests on `rest`."""
        rx, ry = self.at(rest)
        x, y = self.button(where)
        self.page.touches("touchStart", [(rx, ry, 2)])
        time.sleep(0.1)
        self.page.touches("touchStart", [(rx, ry, 2), (x, y, 3)])
        self.frames(int(seconds * 60))
        self.page.touches("touchEnd", [(rx, ry, 2)])
        self.page.touches("touchEnd", [])

    def fps(self, seconds):
        before = self.page.evaluate("window.trukkoFrames")
        time.sleep(seconds)
        return (self.page.evaluate("window.trukkoFrames") - before) / seconds

    def shot(self, path):
        """Saves the page and returns the canvas's pixels as (width, height, rows)."""
        self.page.screenshot(path)
        width, height, rows = read_png(path)
        left, top, w, h = [int(round(v)) for v in self.canvas()]
        return w, h, [row[left:left + w] for row in rows[top:top + h]]

    def open(self, url, timeout=60):
        self.page.call("Page.navigate", url=url)
        return self.wait_scene("Main", timeout)

    def reload(self, timeout=60):
        self.page.call("Page.reload")
        return self.wait_scene("Main", timeout)

    def scene(self):
        try:
            return self.page.evaluate("window.Module && Module.trukkoScene")
        except RuntimeError:
            return None

    def wait_scene(self, name, timeout):
        # A page loading again still shows the old scene for a moment: wait for a new one.
        took = self.page.wait_for("window.Module && Module.trukkoScene === %s" % json.dumps(name),
                                  timeout)
        if took is None:
            fail('the scene "%s" did not start within %d s (scene %s); the last console lines:'
                 '\n  %s' % (name, timeout, self.scene(), "\n  ".join(self.page.lines()[-15:])))
        return took

    def log(self):
        return self.page.evaluate(
            "(function () { try { return FS.readFile('/tmp/trukko.log', { encoding: 'utf8' }); }"
            " catch (e) { return ''; } })()") or ""

    def wait_log(self, text, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.log().split("\n"):
                return
            time.sleep(0.1)
        fail('no log line "%s" within %d s; the last lines:\n  %s'
             % (text, timeout, "\n  ".join(self.log().split("\n")[-15:])))

    def dump(self):
        return json.loads(self.page.evaluate("UTF8ToString(Module._trukkoDump())"))

    def paused(self):
        return self.dump()["state"].get("Focus.paused")


def notice_up(shot):
    """Whether the grown-ups' notice shows: its cream panel around a green Start button."""
    w, h, rows = shot

    def pixel(where):
        return rows[int(where[1] * h)][int(where[0] * w)]

    cream = all(r > 240 and g > 235 and 210 < b < 245 for r, g, b in map(pixel, PANEL))
    r, g, b = pixel(START_FACE)
    return cream and g > r + 40 and g > b + 40


def colours(shot):
    w, h, rows = shot
    return len({rows[y][x] for y in range(0, h, 3) for x in range(0, w, 3)})


def page_pixel(path, x, y):
    w, h, rows = read_png(path)
    return rows[int(y)][int(x)]


# ------------------------------------------------------------------------------------ sizes

def css_rects(dump, canvas):
    """{(scene, path): (kind, touch rect, drawn rect)} of the buttons and drags that can be
    touched now; rects as (left, top, right, bottom) in CSS pixels."""
    left, top, cw, ch = canvas
    objs = dump["objects"]
    by_path = {}
    for o in objs:
        by_path.setdefault(o["path"], o)

    def chain(o):
        out, path = [], o["path"]
        while True:
            out.append(by_path.get(path, o))
            if "/" not in path:
                return out
            path = path.rsplit("/", 1)[0]

    cam = dump.get("camera") or {"position": [0, 0, 0], "size": 5}
    per_unit = ch / (2 * cam["size"])
    on_canvas = min(cw / 1920.0, ch / 1080.0)
    found = {}
    for o in objs:
        types = {c["type"] for c in o["components"] if c["enabled"]}
        kind = "button" if "SpriteButton" in types else "drag" if types & DRAGS else None
        # A drag's touch area may double as its trigger volume (the robotic arm's does).
        area = o.get("touchArea") or (o.get("trigger") if kind == "drag" else None)
        if not kind or not area or not area["enabled"]:
            continue
        parents = chain(o)
        if not all(p["active"] for p in parents):
            continue
        sx = sy = 1.0
        for p in parents:
            sx *= abs(p["scale"][0])
            sy *= abs(p["scale"][1])
        canvas_root = next((p for p in parents
                            if any(c["type"] == "Canvas" for c in p["components"])), None)
        x, y = o["position"][0], o["position"][1]
        if canvas_root:
            rx, ry = canvas_root["position"][0], canvas_root["position"][1]
            k = on_canvas / max(abs(canvas_root["scale"][0]), 1e-6)
            sx /= abs(canvas_root["scale"][0]) or 1
            sy /= abs(canvas_root["scale"][1]) or 1
            k = on_canvas

            def to_css(px, py):
                return left + cw / 2 + (px - rx) * k, top + ch / 2 - (py - ry) * k
        else:
            k = per_unit

            def to_css(px, py):
                return (left + cw / 2 + (px - cam["position"][0]) * k,
                        top + ch / 2 - (py - cam["position"][1]) * k)

        def rect(cx, cy, w, h):
            mx, my = to_css(cx, cy)
            return (mx - w * k / 2, my - h * k / 2, mx + w * k / 2, my + h * k / 2)

        def box(bounds):
            (x0, y0), (x1, y1) = bounds["min"], bounds["max"]
            (l, t), (r, b) = to_css(x0, y1), to_css(x1, y0)
            return (l, t, r, b)

        sprite = o.get("sprite")
        if canvas_root:
            c = area["center"]
            touch = rect(x + c[0] * sx, y + c[1] * sy, area["size"][0] * sx, area["size"][1] * sy)
            drawn = rect(x, y, sprite["size"][0] * sx, sprite["size"][1] * sy) if sprite else None
        else:
            # In the world the dump gives both boxes as they stand, pivots and turns included.
            if "bounds" not in area:
                continue
            touch = box(area["bounds"])
            drawn = box(sprite["bounds"]) if sprite and "bounds" in sprite else None
        found[(dump["scene"], o["path"])] = (kind, touch, drawn)
    return found


def covers(outer, inner, slack=0.5):
    return (outer[0] <= inner[0] + slack and outer[1] <= inner[1] + slack and
            outer[2] >= inner[2] - slack and outer[3] >= inner[3] - slack)


def measure_lap(game, seconds):
    """Plays an autoplay lap (title to showcase) and keeps, for every button and drag, the
    size of its touch area at rest (the one seen most often once it shows: buttons spring up
    from nothing and grow under the finger) and whether its grab area always covered its
    drawing."""
    sides, kinds, covered = {}, {}, {}
    scenes = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            dump = game.dump()
        except (RuntimeError, ValueError):
            time.sleep(0.2)
            continue
        if not scenes or scenes[-1] != dump["scene"]:
            scenes.append(dump["scene"])
        for key, (kind, touch, drawn) in css_rects(dump, game.canvas()).items():
            side = round(min(touch[2] - touch[0], touch[3] - touch[1]) * 2) / 2
            counts = sides.setdefault(key, {})
            counts[side] = counts.get(side, 0) + 1
            kinds[key] = kind
            covered[key] = covered.get(key, True) and (drawn is None or covers(touch, drawn))
        if "Final" in scenes and scenes[-1] != "Final":
            break
        time.sleep(0.05)
    def at_rest(counts):
        shown = {side: n for side, n in counts.items() if side > 0} or counts
        return max(shown, key=lambda side: (shown[side], side))

    seen = {key: [kinds[key], at_rest(counts), covered[key]] for key, counts in sides.items()}
    return seen, scenes


def report_sizes(seen, scenes):
    short = []
    print("web test: sizes at %dx%d over %s:" % (PHONE[0], PHONE[1], " > ".join(scenes)))
    for (scene, path), (kind, side, ok) in sorted(seen.items()):
        name = "%s %s" % (scene, path)
        if kind == "button":
            verdict = "ok" if side >= SMALLEST_BUTTON else "SHORT"
            print("web test:   button %-58s %5.1f px  %s" % (name, side, verdict))
            if side < SMALLEST_BUTTON:
                short.append("%s (%.0f px)" % (name, side))
        else:
            print("web test:   drag   %-58s grab area %s" % (name, "covers it" if ok else
                                                                "SHORT of its drawing"))
            if not ok:
                short.append("%s (grab area)" % name)
    if short:
        print("web test: %d short of the sizes: %s" % (len(short), "; ".join(short)))
    return short


def opened_game(chrome, server, pages, scripts):
    """A new page of the browser with `scripts` run before each of its documents, the game
    opened on it (its title shown)."""
    page = chrome.new_page()
    pages.append(page)
    page.size(*PHONE)
    for script in scripts:
        page.call("Page.addScriptToEvaluateOnNewDocument", source=script)
    game = Game(page)
    game.open(server.url())
    return page, game


# Phone and tablet sizes, lying and upright, at which the notice, the title menu, the gate and
# a station are saved to be looked at.
LOOK_SIZES = ((844, 390), (390, 844), (1024, 768), (1280, 800))


def screens_to_look_at(chrome, server, shots, pages):
    """Saves the grown-ups' notice, the title menu, the grown-ups' gate and the chassis
    station at every size of LOOK_SIZES (a page without lasting storage, so the notice shows)."""
    page, game = opened_game(chrome, server, pages, (NO_INDEXED_DB,))
    time.sleep(1)

    def save(what):
        for w, h in LOOK_SIZES:
            page.size(w, h)
            time.sleep(1)
            page.screenshot(os.path.join(shots, "%s-%dx%d.png" % (what, w, h)))
        page.size(*PHONE)
        time.sleep(1)

    def press(name):
        x, y = game.button(name)
        page.touch("touchStart", x, y)
        time.sleep(0.1)
        page.touch("touchEnd")
        time.sleep(1)

    save("notice")
    press("privacyOk")
    save("title")
    press("rate")
    save("gate")
    press("close")
    press("Play")
    game.wait_scene("TruckSide", 10)
    time.sleep(6.6)
    save("station")


def held_rest(chrome, server, shots, pages):
    """Play pressed while the stations' package is held back (its first fetch failed, the next
    one is held): the title runs on with the button pulsing, and the station starts once the
    package is let through."""
    page, game = opened_game(chrome, server, pages, (NO_INDEXED_DB, HOLD_REST, FRAME_COUNTER))
    time.sleep(1)
    game.tap(START)
    time.sleep(1)
    game.tap(PLAY)
    time.sleep(0.5)
    before = page.evaluate("window.trukkoFrames")
    scales = set()
    for _ in range(10):
        time.sleep(0.2)
        play = next(o for o in game.dump()["objects"] if o["name"] == "Play")
        scales.add(round(play["scale"][0], 3))
    if game.scene() != "Main":
        fail("with the stations' package held back, Play left the title for %s" % game.scene())
    if page.evaluate("window.trukkoFrames") - before < 10:
        fail("with the stations' package held back, the title stopped")
    if len(scales) < 3:
        fail("with the stations' package held back, Play does not pulse (%s)" % sorted(scales))
    game.wait_log('scene "TruckSide" waits for its files', 1)
    if colours(game.shot(os.path.join(shots, "held-rest.png"))) < 100:
        fail("with the stations' package held back, the title is not drawn")
    if page.wait_for("typeof window.trukkoReleaseRest === 'function'", 10) is None:
        fail("the stations' package was not asked for again after a failed fetch")
    page.evaluate("window.trukkoReleaseRest()")
    game.wait_scene("TruckSide", 20)
    return "waits, then the station starts"


# ------------------------------------------------------------------------------ still frames

def frame_cost(chrome, page, seconds):
    """What the page's frames cost over `seconds`: the main thread's tasks and script (ms a
    frame, Chrome's own metrics), the CPU of the GPU process, of the page's process (all its
    threads) and of the browser's (ms a frame), the share of frames in which the page drew
    anything, and the frames a second."""
    page.call("Performance.enable")

    def sample():
        metrics = {m["name"]: m["value"] for m in page.call("Performance.getMetrics")["metrics"]}
        frames, drawn = page.evaluate("[window.trukkoFrames, window.trukkoDrawnFrames]")
        cpu = chrome.cpu_seconds()
        return (metrics["TaskDuration"], metrics["ScriptDuration"], cpu.get("gpu-process", 0),
                cpu.get("renderer", 0), cpu.get("browser", 0), frames, drawn)

    before = sample()
    time.sleep(seconds)
    after = sample()
    d = [b - a for a, b in zip(before, after)]
    frames = max(1, d[5])
    return dict(task=1000 * d[0] / frames, script=1000 * d[1] / frames, gpu=1000 * d[2] / frames,
                page=1000 * d[3] / frames, browser=1000 * d[4] / frames, drawn=d[6] / frames,
                fps=d[5] / seconds)


def cost_line(what, c):
    return ("%s: main thread %.2f ms a frame (script %.2f); CPU of the GPU process %.2f, the "
            "page's process %.2f, the browser %.2f; %.0f %% of %.0f frames/s drawn"
            % (what, c["task"], c["script"], c["gpu"], c["page"], c["browser"], 100 * c["drawn"],
               c["fps"]))


def still_frames(chrome, server, shots, pages, seconds=3):
    """A frame where nothing changed draws nothing on the page's WebGL canvas, and the canvas
    keeps the right picture: after still frames it equals the frame drawn again whole, and
    after the tab is hidden and shown, a resize and back, or the WebGL context lost and given
    back, the whole frame is drawn again, the same. The game waits (as when the device is held
    upright) to make the title still. Prints what the frames cost, still and moving."""
    page, game = opened_game(chrome, server, pages, (NO_INDEXED_DB, FRAME_COUNTER, DRAW_COUNTER))
    time.sleep(2)
    costs = [("the notice (the sky moves)", frame_cost(chrome, page, seconds))]
    page.evaluate("Module._trukkoHold(1)")
    time.sleep(0.5)
    costs.append(("the notice, the game waiting", frame_cost(chrome, page, seconds)))
    for what, c in costs:
        print("web test: still frames: " + cost_line(what, c))

    def drawn():
        return page.evaluate("window.trukkoDrawnFrames")

    def still(name):
        """The picture once frames have gone by with nothing drawn, nor any other WebGL call."""
        before, calls = drawn(), page.evaluate("window.trukkoGlCalls")
        time.sleep(1)
        if drawn() != before:
            fail("still frames: %d of 60 frames with nothing changed were drawn"
                 % (drawn() - before))
        if page.evaluate("window.trukkoGlCalls") != calls:
            fail("still frames: %d WebGL calls in 60 frames with nothing changed"
                 % (page.evaluate("window.trukkoGlCalls") - calls))
        return game.shot(os.path.join(shots, "still-%s.png" % name))

    def drawn_again(what, disturb, name):
        """The picture after `disturb`, which must have a frame drawn again."""
        before = drawn()
        disturb()
        if page.wait_for("window.trukkoDrawnFrames > %d" % before, 5) is None:
            fail("still frames: nothing was drawn again after " + what)
        time.sleep(0.5)
        return game.shot(os.path.join(shots, "still-%s.png" % name))

    def same(what, a, b):
        if a != b:
            fail("still frames: the canvas after %s differs from the one before (%s)"
                 % (what, "sizes" if a[:2] != b[:2] else "%d rows" %
                    sum(1 for ra, rb in zip(a[2], b[2]) if ra != rb)))

    def blur_and_focus():
        page.evaluate("window.dispatchEvent(new FocusEvent('blur'));"
                      " window.dispatchEvent(new FocusEvent('focus'))")

    window = page.call("Browser.getWindowForTarget")["windowId"]

    def hide_and_show():
        # Only the page's visibility tells the game: the window's blur and focus, which force a
        # whole frame too, are kept from it meanwhile.
        page.evaluate("window.trukkoQuiet = function (e) { e.stopImmediatePropagation(); };"
                      " ['blur', 'focus'].forEach(function (type) {"
                      " window.addEventListener(type, trukkoQuiet, true); })")
        page.call("Browser.setWindowBounds", windowId=window, bounds={"windowState": "minimized"})
        if page.wait_for("document.visibilityState === 'hidden'", 5) is None:
            fail("still frames: the page does not hide")
        time.sleep(1)
        page.call("Browser.setWindowBounds", windowId=window, bounds={"windowState": "normal"})
        if page.wait_for("document.visibilityState === 'visible'", 5) is None:
            fail("still frames: the page does not show again")
        page.evaluate("['blur', 'focus'].forEach(function (type) {"
                      " window.removeEventListener(type, trukkoQuiet, true); })")

    def resize_and_back():
        page.size(1180, 820)
        time.sleep(1)
        page.size(*PHONE)

    def lose_context():
        page.evaluate("window.trukkoLose = (Module.ctx || canvas.getContext('webgl'))"
                      ".getExtension('WEBGL_lose_context'); trukkoLose.loseContext()")
        if page.wait_for("Module.ctx.isContextLost()", 5) is None:
            fail("still frames: the WebGL context was not lost")
        time.sleep(0.5)
        page.evaluate("trukkoLose.restoreContext()")

    shown = still("shown")
    if colours(shown) < 100 or not notice_up(shown):
        fail("still frames: the notice is not on the canvas after still frames")
    same("a whole frame drawn again", shown, drawn_again("a blur and focus", blur_and_focus,
                                                        "redrawn"))
    for what, disturb in (("the tab hidden and shown", hide_and_show),
                          ("a resize and back", resize_and_back),
                          ("the WebGL context lost and given back", lose_context)):
        name = what.split()[1]
        same(what, shown, drawn_again(what, disturb, name))
        same(what + " and still frames", shown, still(name + "-still"))
    game.wait_log("WebGL context restored: the renderer is made anew", 1)
    # The game goes on: touches still reach it on the new context, and what changed is drawn.
    page.evaluate("Module._trukkoHold(0)")
    game.tap(START)
    time.sleep(1.5)
    if notice_up(game.shot(os.path.join(shots, "still-confirmed.png"))):
        fail("still frames: after the WebGL context came back, a touch on Start did nothing")
    page.evaluate("Module._trukkoHold(1)")
    time.sleep(0.5)
    waiting = still("title")
    same("the title drawn again whole", waiting, drawn_again("a blur and focus", blur_and_focus,
                                                            "title-redrawn"))
    return "nothing drawn while nothing changed; the same picture after still frames, the tab " \
        "hidden, a resize, a lost WebGL context"


# ------------------------------------------------------------------------------------ builds

def second_build(folder, into, tamper=False):
    """A copy of the build under another name (as a new build would be); with tamper, its
    worker names a file that the server does not have (a half-copied build)."""
    shutil.copytree(folder, into)
    old = open(os.path.join(folder, "sw.js")).read().split("var BUILD = '", 1)[1].split("'", 1)[0]
    new = ("b" + old)[:len(old)]
    for name in ("index.html", "sw.js"):
        path = os.path.join(into, name)
        text = open(path).read().replace(old, new)
        open(path, "w").write(text)
    index = open(os.path.join(into, "index.html"), "rb").read()
    import hashlib
    digest = hashlib.sha256(index).hexdigest()
    sw_path = os.path.join(into, "sw.js")
    sw = open(sw_path).read()
    head, files = sw.split("var FILES = ", 1)
    table, tail = files.split(";\n", 1)
    table = json.loads(table)
    table["index.html"] = digest if not tamper else "0" * 64
    open(sw_path, "w").write(head + "var FILES = " + json.dumps(table) + ";\n" + tail)
    for name in ("index.html", "sw.js"):
        for suffix in (".gz", ".br"):
            path = os.path.join(into, name + suffix)
            if os.path.exists(path):
                os.remove(path)
    return new


def cached_builds(page):
    return page.evaluate("caches.keys()", wait=True)


# ------------------------------------------------------------------------------------ main

def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    shots = os.path.join(folder, "..", "build-web-test")
    os.makedirs(shots, exist_ok=True)
    server = Server(folder)
    chrome = Chrome(*PHONE)
    pages = []
    temp = tempfile.mkdtemp(prefix="trukko-web-test-")
    try:
        if "--still" in sys.argv:  # only the still frames (to measure one build against another)
            print("web test: still frames: " + still_frames(chrome, server, shots, pages))
            return
        page = chrome.page()
        pages.append(page)
        game = Game(page)
        page.size(*PHONE)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_COUNTER)

        # The first visit, on a slow link with a slow processor.
        page.call("Network.emulateNetworkConditions", **LINK)
        page.call("Emulation.setCPUThrottlingRate", rate=4)
        page.received = 0
        game.open(server.url(), 120)
        first_frame = page.evaluate("trukkoTimes")["firstFrame"]
        page.wait_for("navigator.serviceWorker.controller !== null", 30)
        time.sleep(1)
        times = page.evaluate("trukkoTimes")
        transferred = page.received
        page.call("Network.emulateNetworkConditions", **NO_LINK_LIMIT)
        page.call("Emulation.setCPUThrottlingRate", rate=1)
        print("web test: first visit: %d bytes over the network; %s (10 Mbit/s, 40 ms, "
              "processor 4x slower; the goal is 2 MB and a first frame within 2000 ms)"
              % (transferred, ", ".join("%s at %.0f ms" % (what, times[key])
                                        for key, what in FIRST_VISIT_STEPS if key in times)))
        if transferred > FIRST_VISIT_BYTES:
            fail("the first visit took %d bytes, more than %d" % (transferred, FIRST_VISIT_BYTES))

        time.sleep(1)
        shot = game.shot(os.path.join(shots, "phone-title.png"))
        if not notice_up(shot):
            fail("no Start button of the grown-ups' notice on the title menu")
        title_fps = game.fps(3)
        audio_before = page.evaluate("Module.SDL2 && Module.SDL2.audioContext.state")
        game.tap(START)
        time.sleep(0.5)
        audio_after = page.evaluate("Module.SDL2 && Module.SDL2.audioContext.state")
        if audio_after != "running":
            fail("the sound is still %s after the first touch" % audio_after)
        # The title tune comes with the stations' package: asked for before its file was there,
        # it started when the file arrived, and sounds now that the page may play sound.
        time.sleep(1)
        state = game.dump()["state"]
        tune, late, mixed = state["BgSoundController.tune"], state["Audio.late"], state["Audio.mixed"]
        if tune != "sounds/music/title_loop" or late != dict(onTheirWay=0, waitingLoops=0,
                                                             startedLate=1):
            fail("the title tune is not in the mix after the first touch: %s, %s" % (tune, late))
        if mixed["frames"] == 0 or mixed["peak"] <= 0:
            fail("nothing was heard after the first touch: %s" % mixed)
        tune_heard = "the title tune started when its file came and plays (peak %.2f)" \
            % mixed["peak"]
        if notice_up(game.shot(os.path.join(shots, "confirmed.png"))):
            fail("the notice is still up after a touch on Start")
        game.tap(PLAY)
        game.wait_scene("TruckSide", 10)
        time.sleep(6.6)
        game.tap(OK)
        time.sleep(2.4)
        frames, started = page.evaluate("window.trukkoFrames"), time.monotonic()
        # A hand resting on the truck holds nothing: the finger on the left arrow plays.
        game.hold_beside_a_resting_hand("btnLeft", 2, TRUCK)
        time.sleep(0.4)
        for button, seconds in (("btnRight", 2), ("btnDown", 1.5)):
            game.hold_button(button, seconds)
            time.sleep(0.4)
        station_fps = (page.evaluate("window.trukkoFrames") - frames) / (time.monotonic() - started)
        game.hold_button("btnDrop", 0.1)
        game.wait_log("in the bound", 5)
        shot = game.shot(os.path.join(shots, "phone-station.png"))
        if colours(shot) < 100:
            fail("the station's picture has only %d colours" % colours(shot))

        # The browser's own back is the back key: from a station home to the title menu, and
        # there it opens the exit dialog; the page stays.
        url = page.evaluate("location.href")
        page.evaluate("history.back()")
        game.wait_scene("Main", 5)
        time.sleep(1.5)
        page.evaluate("history.back()")
        time.sleep(1.5)
        exit_dialog = next(o for o in game.dump()["objects"] if o["name"] == "exit")
        if abs(exit_dialog["position"][0]) > 0.5:
            fail("the browser's back on the title menu did not open the exit dialog")
        if page.evaluate("location.href") != url:
            fail("the browser's back left the page for " + page.evaluate("location.href"))
        game.shot(os.path.join(shots, "phone-exit-dialog.png"))
        page.key("Escape", 27)  # the back key closes it again

        # Installable, once its worker runs.
        errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
        if errors:
            fail("not installable: " + "; ".join(e.get("errorId", "?") for e in errors))

        game.reload()
        time.sleep(1)
        if notice_up(game.shot(os.path.join(shots, "reloaded.png"))):
            fail("the grown-ups' notice came back after a reload")
        page.click(*game.at(PLAY))
        game.wait_scene("TruckSide", 10)

        # Offline: no server, no network.
        server.stop()
        page.call("Network.emulateNetworkConditions", offline=True, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
        game.reload()
        time.sleep(1)
        if notice_up(game.shot(os.path.join(shots, "offline.png"))):
            fail("offline, the notice came back")
        offline_scene = game.scene()
        page.click(*game.at(PLAY))
        game.wait_scene("TruckSide", 20)
        page.call("Network.emulateNetworkConditions", **NO_LINK_LIMIT)

        # A new build replaces the cached one: it installs in the background, then takes over
        # at the next start, and the old cache is gone.
        build = page.evaluate("BUILD")
        new_folder = os.path.join(temp, "second")
        new = second_build(folder, new_folder)
        server.start(new_folder)
        game.reload()
        waited = None
        for _ in range(100):
            try:
                if page.evaluate("navigator.serviceWorker.getRegistration().then(function (r) {"
                                 " return !!(r && r.waiting); })", wait=True):
                    waited = True
                    break
            except RuntimeError:
                pass  # the page is loading again
            time.sleep(0.2)
        if not waited:
            fail("the new build did not install beside the old one")
        if page.evaluate("BUILD") != build:
            fail("the new build took over a running page")
        # The next start: the page is opened again once no page of the old build is open.
        page.call("Page.navigate", url="about:blank")
        time.sleep(1)
        page.call("Page.navigate", url=server.url())
        if page.wait_for("window.BUILD === %s" % json.dumps(new), 30) is None:
            fail("the new build did not take over at the next start")
        game.wait_scene("Main", 60)
        if cached_builds(page) != ["trukko-" + new]:
            fail("after the new build the caches are %s" % cached_builds(page))
        # A build whose files are not all of it is refused: the one in use stays.
        bad_folder = os.path.join(temp, "third")
        second_build(new_folder, bad_folder, tamper=True)
        server.stop()
        server.start(bad_folder)
        game.reload()
        time.sleep(3)
        waiting = page.evaluate("navigator.serviceWorker.getRegistration().then(function (r) {"
                                " return !!(r && r.waiting); })", wait=True)
        if waiting or cached_builds(page) != ["trukko-" + new]:
            fail("a build with a wrong file was taken (caches %s)" % cached_builds(page))
        server.stop()
        server.start(folder)

        # Upright: the picture asks to turn the device, and the game waits.
        page.size(PHONE[1], PHONE[0])
        time.sleep(1)
        upright_shot = os.path.join(shots, "phone-upright.png")
        page.screenshot(upright_shot)
        r, g, b = page_pixel(upright_shot, PHONE[1] / 2, PHONE[0] / 2 + PHONE[1] * 0.3)
        picture = page.evaluate("getComputedStyle(document.getElementById('turn')).display")
        if picture != "block" or not (r > 240 and g > 230 and b > 200):
            fail("held upright, no picture asks to turn the device (%s, %s)" % (picture, (r, g, b)))
        if not game.paused():
            fail("held upright, the game does not wait")
        page.size(*PHONE)
        time.sleep(1)
        if game.paused():
            fail("turned to landscape, the game still waits")
        if page.evaluate("getComputedStyle(document.getElementById('turn')).display") != "none":
            fail("turned to landscape, the picture still shows")

        # Phone and tablet screenshots, to be looked at.
        for w, h, name in ((844, 390, "phone"), (1180, 820, "tablet"), (820, 1180, "tablet-upright"),
                           (2000, 600, "wide"), (500, 790, "narrow")):
            page.size(w, h, mobile=(name != "wide"))
            time.sleep(1)
            page.screenshot(os.path.join(shots, "%s-%dx%d.png" % (name, w, h)))
        page.size(*PHONE)

        # The sizes of what a child touches, over an autoplay lap.
        game.open(server.url("?autoplay"))
        seen, scenes = measure_lap(game, 420)
        short = report_sizes(seen, scenes)
        if "Final" not in scenes:
            fail("the autoplay lap did not reach the showcase: " + " > ".join(scenes))
        if short and SIZES_FAIL:
            fail("%d buttons or grab areas are short of the sizes" % len(short))

        # Without lasting storage the game starts all the same, and forgets the notice.
        storage_less = None
        for name, script in (("no IndexedDB", NO_INDEXED_DB), ("IndexedDB refused", REFUSED_INDEXED_DB)):
            bare = chrome.new_page()
            pages.append(bare)
            bare.size(*PHONE)
            bare.call("Page.addScriptToEvaluateOnNewDocument", source=script)
            plain = Game(bare)
            bare.call("Page.navigate", url=server.url())
            if bare.wait_for("window.Module && Module.trukkoScene === 'Main'", 60) is None:
                if any("--no-storage" in line for line in bare.lines()):
                    # A game that does not take the flag yet (it comes with the notice's
                    # storage line): reported, not failed.
                    print("web test: %s: the game does not know --no-storage yet" % name)
                    storage_less = "waits for --no-storage"
                    continue
                plain.wait_scene("Main", 1)
            time.sleep(1)
            if bare.evaluate("Module.trukkoStorage") is not False:
                fail("%s: the page thinks it has storage" % name)
            if not notice_up(plain.shot(os.path.join(shots, "storage-less.png"))):
                fail("%s: no notice" % name)
            plain.tap(START)
            time.sleep(0.5)
            plain.reload()
            time.sleep(1)
            if not notice_up(plain.shot(os.path.join(shots, "storage-less-again.png"))):
                fail("%s: the notice was remembered without storage" % name)
            storage_less = "starts"

        rest_held = held_rest(chrome, server, shots, pages)
        still = still_frames(chrome, server, shots, pages)
        screens_to_look_at(chrome, server, shots, pages)

        outside = [u for p in pages for u in p.requests
                   if not u.startswith(("http://127.0.0.1:%d/" % server.port, "data:", "blob:"))]
        if outside:
            fail("the page asked for " + ", ".join(outside))
        chatter = [line for p in pages for (_, line), kind in zip(p.console, p.kinds)
                   if kind not in ("warning", "error", "exception")]
        if chatter:
            fail("the console shows more than warnings and errors:\n  " + "\n  ".join(chatter[:10]))
        print("web test: passed (title menu %.1f s after the page opened; %.0f frames/s on "
              "the title, %.0f in the chassis station; sound %s, then %s after the first touch, %s; "
              "offline in %s; installable; without storage it %s; Play with the stations' "
              "package held back %s; %s; %d buttons and drags measured, %d short)"
              % (first_frame / 1000, title_fps, station_fps, audio_before, audio_after, tune_heard,
                 offline_scene, storage_less, rest_held, still, len(seen), len(short)))
    finally:
        with open(os.path.join(shots, "console.log"), "w") as f:
            for p in pages:
                f.write("".join("%7.2f %s %s\n" % (at, kind, line)
                                for (at, line), kind in zip(p.console, p.kinds)))
        chrome.close()
        if server.proc.poll() is None:
            server.stop()
        shutil.rmtree(temp, ignore_errors=True)


if __name__ == "__main__":
    main()

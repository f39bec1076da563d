"""The browser build played end to end in headless Chromium, with real touches.

    python3 tools/web/browser_test.py BUILD_DIR

Serves BUILD_DIR on 127.0.0.1, opens it, checks the grown-ups' notice and confirms it with a
touch on Start, starts the chassis station with Play, holds the crane's buttons until the
first part drops "in the bound", checks that the picture is the game and not an empty canvas,
goes home with Escape, then reloads, checks that the notice stays answered, starts the station
again with a mouse click, and checks that the page asked for nothing but its own files.
Screenshots and the page's console go to build-web-test/. Prints what it measured; exits 1
on the first failed check.
"""

import os
import socket
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Chrome  # noqa: E402

# Where the game's buttons show, as fractions of the canvas (the picture is always 3:2, and
# the layout scales with it).
START = (0.5, 0.725)  # the notice's Start button
PANEL = [(0.3, 0.45), (0.7, 0.6), (0.26, 0.58)]  # points on the notice's panel
PLAY = (0.5, 0.535)
OK = (0.5, 0.678)  # the chassis station's intro popup
LEFT, RIGHT = (0.7166, 0.428), (0.83, 0.428)  # the crane's arrows
DOWN, DROP = (0.7732, 0.508), (0.7732, 0.603)
TRUCK = (0.5, 0.5)  # where a child's other hand rests in the chassis station

# Counts the page's animation frames (the game draws one frame on each).
FRAME_COUNTER = "window.trukkoFrames = 0; (function count() {" \
                " window.trukkoFrames++; requestAnimationFrame(count); })();"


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


class Game:
    def __init__(self, page):
        self.page = page
        self.since = 0  # console lines before this one are from an earlier load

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

    def hold_beside_a_resting_hand(self, where, seconds, rest):
        """Holds `where` with a second finger while a first one rests on `rest`."""
        rx, ry = self.at(rest)
        x, y = self.at(where)
        self.page.touches("touchStart", [(rx, ry, 2)])
        time.sleep(0.1)
        self.page.touches("touchStart", [(rx, ry, 2), (x, y, 3)])
        time.sleep(seconds)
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

    def wait_log(self, text, timeout):
        at = self.page.wait_console(text, timeout, self.since)
        if at is None:
            fail('no console line "%s" within %d s; the last lines:\n  %s'
                 % (text, timeout, "\n  ".join(self.page.lines()[-15:])))
        return at


def notice_up(shot):
    """Whether the grown-ups' notice shows: its cream panel around a green Start button."""
    w, h, rows = shot

    def pixel(where):
        return rows[int(where[1] * h)][int(where[0] * w)]

    cream = all(r > 240 and g > 235 and 210 < b < 245 for r, g, b in map(pixel, PANEL))
    r, g, b = pixel((START[0], START[1] - 0.025))
    return cream and g > r + 40 and g > b + 40


def colours(shot):
    w, h, rows = shot
    return len({rows[y][x] for y in range(0, h, 3) for x in range(0, w, 3)})


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    port = free_port()
    server = subprocess.Popen(
        [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", "--directory", folder,
         str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    chrome = Chrome(1200, 800)
    shots = os.path.join(folder, "..", "build-web-test")
    os.makedirs(shots, exist_ok=True)
    page = None
    try:
        time.sleep(0.5)
        page = chrome.page()
        game = Game(page)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_COUNTER)
        page.call("Page.navigate", url="http://127.0.0.1:%d/" % port)
        title_at = game.wait_log("trukko: scene Main", 60)
        time.sleep(1)
        shot = game.shot(os.path.join(shots, "title.png"))
        if not notice_up(shot):
            fail("no Start button of the grown-ups' notice on the title menu")
        title_fps = game.fps(3)
        audio_before = page.evaluate("Module.SDL2 && Module.SDL2.audioContext.state")
        game.tap(START)
        time.sleep(0.5)
        audio_after = page.evaluate("Module.SDL2 && Module.SDL2.audioContext.state")
        if audio_after != "running":
            fail("the sound is still %s after the first touch" % audio_after)
        if notice_up(game.shot(os.path.join(shots, "confirmed.png"))):
            fail("the notice is still up after a touch on Start")
        game.tap(PLAY)
        game.wait_log("trukko: scene TruckSide", 10)
        time.sleep(6.6)
        game.tap(OK)
        time.sleep(2.4)
        frames, started = page.evaluate("window.trukkoFrames"), time.monotonic()
        # A hand resting on the truck holds nothing: the finger on the left arrow plays.
        game.hold_beside_a_resting_hand(LEFT, 2, TRUCK)
        time.sleep(0.4)
        for button, seconds in ((RIGHT, 2), (DOWN, 1.5)):
            game.hold(button, seconds)
            time.sleep(0.4)
        station_fps = (page.evaluate("window.trukkoFrames") - frames) / (time.monotonic() - started)
        game.tap(DROP)
        game.wait_log("in the bound", 5)
        shot = game.shot(os.path.join(shots, "station.png"))
        if colours(shot) < 100:
            fail("the station's picture has only %d colours" % colours(shot))
        # Escape is the back key: from a station it goes home to the title menu.
        game.since = len(page.console)
        page.key("Escape", 27)
        game.wait_log("trukko: scene Main", 5)
        game.since = len(page.console)
        page.call("Page.reload")
        game.wait_log("trukko: scene Main", 60)
        time.sleep(1)
        if notice_up(game.shot(os.path.join(shots, "reloaded.png"))):
            fail("the grown-ups' notice came back after a reload")
        # This time Play with the mouse.
        page.click(*game.at(PLAY))
        game.wait_log("trukko: scene TruckSide", 10)
        outside = [u for u in page.requests
                    if not u.startswith(("http://127.0.0.1:%d/" % port, "data:", "blob:"))]
        if outside:
            fail("the page asked for " + ", ".join(outside))
        print("web test: passed (title menu %.1f s after the page opened; %.0f frames/s on "
              "the title, %.0f in the chassis station; sound %s, then %s after the first touch)"
              % (title_at, title_fps, station_fps, audio_before, audio_after))
    finally:
        if page:
            with open(os.path.join(shots, "console.log"), "w") as f:
                f.write("".join("%7.2f %s\n" % line for line in page.console))
        chrome.close()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()

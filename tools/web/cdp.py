"""A headless Chromium driven through the DevTools protocol (one page, one WebSocket).

Chrome(width, height) starts the browser with its own profile; page() returns its page, whose
console lines (with the time they arrived) are kept in `console` (their kinds, "log",
"warning", "error", "exception", ..., in `kinds`), the URLs it requested in `requests` and the
bytes that came over the network for them in `received`.
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian: python3-websocket


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.replies = {}
        self.console = []  # (seconds since the page was opened, text), exceptions too
        self.requests = []  # the URL of every request the page made
        self.kinds = []  # the kind of each console line
        self.received = 0  # bytes over the network (compressed, headers included)
        self.opened = time.monotonic()
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                msg = json.loads(self.ws.recv())
            except Exception:
                return
            with self.lock:
                if "id" in msg:
                    self.replies[msg["id"]] = msg
                elif msg.get("method") == "Runtime.exceptionThrown":
                    details = msg["params"]["exceptionDetails"]
                    text = details.get("exception", {}).get("description", details.get("text"))
                    self.console.append((time.monotonic() - self.opened, "exception: " + text))
                    self.kinds.append("exception")
                elif msg.get("method") == "Network.requestWillBeSent":
                    self.requests.append(msg["params"]["request"]["url"])
                elif msg.get("method") == "Network.loadingFinished":
                    self.received += int(msg["params"].get("encodedDataLength", 0))
                elif msg.get("method") == "Runtime.consoleAPICalled":
                    args = msg["params"]["args"]
                    text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
                    self.console.append((time.monotonic() - self.opened, text))
                    self.kinds.append(msg["params"].get("type", "log"))
                self.lock.notify_all()

    def call(self, method, **params):
        """Sends a command and waits for its reply; raises on a protocol error."""
        with self.lock:
            self.next_id += 1
            mid = self.next_id
        self.ws.send(json.dumps({"id": mid, "method": method, "params": params}))
        with self.lock:
            if not self.lock.wait_for(lambda: mid in self.replies, timeout=60):
                raise RuntimeError(method + ": no reply")
            reply = self.replies.pop(mid)
        if "error" in reply:
            raise RuntimeError(method + ": " + reply["error"].get("message", ""))
        return reply.get("result", {})

    def evaluate(self, expression, wait=False):
        """The expression's value; with wait, the value of the promise it gives."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=wait)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout):
        """Waits until the expression is true; returns the seconds it took or None."""
        start = time.monotonic()
        while time.monotonic() - start < timeout:
            try:
                if self.evaluate(expression):
                    return time.monotonic() - start
            except RuntimeError:
                pass  # the page is loading again
            time.sleep(0.1)
        return None

    def size(self, width, height, mobile=True):
        """Emulates a device of width x height CSS pixels (a phone or tablet: touch, turned
        the way its shape says)."""
        portrait = height > width
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=mobile,
                  screenOrientation={"type": "portraitPrimary" if portrait else "landscapePrimary",
                                     "angle": 0 if portrait else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)

    def wait_console(self, text, timeout, since=0):
        """Waits for a console line equal to `text` (from line `since` on); returns its time
        or None."""
        deadline = time.monotonic() + timeout
        with self.lock:
            while True:
                for at, line in self.console[since:]:
                    if line == text:
                        return at
                left = deadline - time.monotonic()
                if left <= 0 or not self.lock.wait(timeout=left):
                    if time.monotonic() >= deadline:
                        return None

    def lines(self):
        with self.lock:
            return [line for _, line in self.console]

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def key(self, name, code):
        """Presses and releases a key (e.g. "Escape", 27)."""
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def click(self, x, y):
        """A left click with the mouse (CSS pixels)."""
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def touch(self, kind, x=None, y=None):
        """One touch event: kind is touchStart, touchMove or touchEnd (CSS pixels)."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def touches(self, kind, points):
        """A touch event with several fingers: points are the (x, y, id) still down after it."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for x, y, i in points])


class Chrome:
    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="trukko-chrome-")
        exe = shutil.which("chromium") or shutil.which("chromium-browser")
        self.proc = subprocess.Popen(
            [exe, "--headless", "--no-sandbox", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
             "--no-first-run", "--no-default-browser-check", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            time.sleep(0.1)
        self.port = int(open(port_file).read().split("\n")[0])

    def page(self):
        """The browser's first page."""
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % self.port) as r:
            targets = json.load(r)
        return self._open(next(t for t in targets if t["type"] == "page"))

    def new_page(self):
        """Another page (tab) of the same browser and profile."""
        request = urllib.request.Request("http://127.0.0.1:%d/json/new?about:blank" % self.port,
                                         method="PUT")
        with urllib.request.urlopen(request) as r:
            return self._open(json.load(r))

    def _open(self, target):
        page = Page(target["webSocketDebuggerUrl"])
        page.call("Runtime.enable")
        page.call("Page.enable")
        page.call("Network.enable")
        return page

    def cpu_seconds(self):
        """The CPU time (user and system, in seconds) each kind of the browser's processes has
        used so far: {"browser": ..., "gpu-process": ..., "renderer": ..., ...}."""
        parents, stats = {}, {}
        for name in os.listdir("/proc"):
            if not name.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % name) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                with open("/proc/%s/cmdline" % name, "rb") as f:
                    # Chromium writes its processes' titles over their arguments, as one string.
                    args = f.read().replace(b"\0", b" ").split()
            except OSError:
                continue
            parents[int(name)] = int(fields[1])
            kind = next((a[7:].decode() for a in args if a.startswith(b"--type=")), "browser")
            stats[int(name)] = (kind, (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK"))
        ours, found = {self.proc.pid}, True
        while found:
            found = False
            for pid, parent in parents.items():
                if parent in ours and pid not in ours:
                    ours.add(pid)
                    found = True
        used = {}
        for pid in ours:
            if pid in stats:
                kind, seconds = stats[pid]
                used[kind] = used.get(kind, 0) + seconds
        return used

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

"""Serves the browser build on 127.0.0.1, each file the way a web server for it should:

  - a file with a precompressed copy beside it (NAME.br, NAME.gz, written by tools/web.sh) is
    sent as that copy, with Content-Encoding, to a browser that accepts the encoding;
  - the right types (application/wasm lets the browser compile while it downloads; the
    manifest's own type);
  - every answer is to be checked again before reuse (Cache-Control: no-cache, with an ETag),
    so a new build is never hidden by the browser's cache, and an unchanged file costs a 304.

    python3 tools/web/serve.py FOLDER PORT
"""

import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        name = self.path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        path = os.path.join(self.folder, name)
        ext = os.path.splitext(name)[1]
        if ".." in name.split("/") or ext not in TYPES or not os.path.isfile(path):
            self.send_error(404)
            return
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding, sent = None, path
        for enc, suffix in ENCODINGS:
            if enc in accepted and os.path.isfile(path + suffix):
                encoding, sent = enc, path + suffix
                break
        st = os.stat(sent)
        etag = '"%x-%x-%s"' % (st.st_mtime_ns, st.st_size, encoding or "identity")
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[ext])
        self.send_header("Content-Length", str(st.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                while True:
                    chunk = f.read(1 << 16)
                    if not chunk:
                        break
                    self.wfile.write(chunk)


def main():
    Handler.folder = sys.argv[1]
    port = int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

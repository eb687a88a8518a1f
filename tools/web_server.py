#!/usr/bin/env python3
"""Serves the browser build's folder, and nothing outside it, over HTTP.

    python3 tools/web_server.py FOLDER [--host 127.0.0.1] [--port 8024]

Binds to 127.0.0.1 unless --host names another address (0.0.0.0 lets a phone
on the same network in). Each file goes out with the type a browser insists
on (application/wasm for streaming compilation, the manifest's own type),
gzip-compressed when the browser accepts it, and revalidated on every load so
a new build is never hidden behind an old copy. Prints the address once it
listens; --port 0 takes any free port."""
import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}
# What is sent gzip-compressed to a browser that accepts it (a PNG is compressed already).
COMPRESSED = (".html", ".js", ".css", ".json", ".webmanifest", ".wasm", ".data")
# Compressed once per file version and kept: the build's files do not change while served.
_packed = {}
_packed_lock = threading.Lock()


def packed(path, stamp):
    with _packed_lock:
        key = (path, stamp)
        if key not in _packed:
            with open(path, "rb") as f:
                _packed[key] = gzip.compress(f.read(), compresslevel=6)
        return _packed[key]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        # translate_path drops "..", so a request never leaves the folder.
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        if extension not in TYPES or not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        stat = os.stat(path)
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        compress = accepts_gzip and extension in COMPRESSED
        body = packed(path, stat.st_mtime_ns) if compress else None
        if body is None:
            with open(path, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return _Bytes(body)

    def log_message(self, format, *args):
        if os.environ.get("WEB_SERVER_LOG"):
            super().log_message(format, *args)


class _Bytes:
    """What send_head hands to copyfile: the body, already in memory."""

    def __init__(self, body):
        self.body = body

    def read(self, size=-1):
        body, self.body = self.body, b""
        return body

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build.")
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8024)
    options = parser.parse_args()
    if not os.path.isdir(options.folder):
        sys.exit(f"web_server: there is no folder {options.folder}; build the web preset first")
    folder = os.path.abspath(options.folder)

    def handler(*args, **kwargs):
        return Handler(*args, directory=folder, **kwargs)

    try:
        server = http.server.ThreadingHTTPServer((options.host, options.port), handler)
    except OSError as e:
        sys.exit(f"web_server: cannot listen on {options.host}:{options.port}: {e.strerror}")
    # Compressed before the first browser asks, so no page waits for it.
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.splitext(name)[1] in COMPRESSED and os.path.isfile(path):
            packed(path, os.stat(path).st_mtime_ns)
    host, port = server.server_address[:2]
    shown = "127.0.0.1" if host in ("0.0.0.0", "") else host
    print(f"http://{shown}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Serves the built web game (build/web/site) over HTTP for a browser on this machine or a phone
on the same network. Usage: serve.py DIR [--host HOST] [--port PORT]; port 0 takes a free one.
The first line printed is the address served. Files that compress (the module, scripts, the art
bundle, fonts) go gzipped to a browser that accepts it."""
import argparse
import email.utils
import functools
import gzip
import http.server
import os
import subprocess
import sys
import threading

# Already compressed: sent as they are.
STORED = (".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".gz", ".woff2")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".wav": "audio/wav",
        ".ogg": "audio/ogg",
        ".mp3": "audio/mpeg",
        ".bundle": "application/octet-stream",
        ".index": "application/octet-stream",
        ".json": "application/json",
    }

    # (path, size, mtime) -> gzipped bytes, made once per version of a file.
    gzipped = {}
    gzipped_lock = threading.Lock()

    def do_GET(self):
        if not self.send_gzipped(head_only=False):
            super().do_GET()

    def do_HEAD(self):
        if not self.send_gzipped(head_only=True):
            super().do_HEAD()

    def send_gzipped(self, head_only):
        """Sends the file gzipped when it is worth it and the browser accepts it; False otherwise."""
        if "gzip" not in self.headers.get("Accept-Encoding", ""):
            return False
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return False  # the base class redirects
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.lower().endswith(STORED):
            return False
        st = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        try:
            unchanged = since and email.utils.parsedate_to_datetime(since).timestamp() >= int(st.st_mtime)
        except (TypeError, ValueError):
            unchanged = False
        if unchanged:
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return True
        key = (path, st.st_size, st.st_mtime_ns)
        with self.gzipped_lock:
            body = self.gzipped.get(key)
        if body is None:
            with open(path, "rb") as f:
                body = gzip.compress(f.read(), compresslevel=9, mtime=0)
            with self.gzipped_lock:
                self.gzipped[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.end_headers()
        if not head_only:
            self.wfile.write(body)
        return True

    def send_response(self, code, message=None):
        self.sent_code, self.sent_length = code, 0
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword.lower() == "content-length":
            self.sent_length = int(value)
        super().send_header(keyword, value)

    def end_headers(self):
        if self.server.log_sizes:
            # For benchmarks: each response with the bytes of its body as sent.
            with self.gzipped_lock:
                sys.stdout.write(f"sent {self.command} {self.path} {self.sent_code} {self.sent_length}\n")
                sys.stdout.flush()
        # The service worker keeps the game for offline play; the browser's own cache would only
        # hide a new build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


def lan_addresses():
    """This machine's IPv4 addresses other than loopback, as the system lists them."""
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout
    except (OSError, subprocess.SubprocessError):
        return []
    return [a for a in out.split() if "." in a and not a.startswith("127.")]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--host", default="0.0.0.0")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--log-sizes", action="store_true", help="print a line per response: sent METHOD PATH STATUS BYTES")
    a = ap.parse_args()
    server = http.server.ThreadingHTTPServer((a.host, a.port), functools.partial(Handler, directory=a.dir))
    server.verbose = a.verbose
    server.log_sizes = a.log_sizes
    port = server.server_address[1]
    shown = "127.0.0.1" if a.host in ("0.0.0.0", "") else a.host
    print(f"http://{shown}:{port}/", flush=True)
    if a.host in ("0.0.0.0", ""):
        for ip in lan_addresses():
            print(f"http://{ip}:{port}/  (from a phone or tablet on the same network)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Serves the built web game (build/web/site) over HTTP for a browser on this machine or a phone
on the same network. Usage: serve.py DIR [--host HOST] [--port PORT]; port 0 takes a free one.
The first line printed is the address served."""
import argparse
import functools
import http.server
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".wav": "audio/wav",
        ".json": "application/json",
    }

    def end_headers(self):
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
    a = ap.parse_args()
    server = http.server.ThreadingHTTPServer((a.host, a.port), functools.partial(Handler, directory=a.dir))
    server.verbose = a.verbose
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

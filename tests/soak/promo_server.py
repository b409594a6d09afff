#!/usr/bin/env python3
"""A web server on 127.0.0.1 that answers the promotional picture request badly in every way
the test knows: prints its port, then serves until killed (or for at most five minutes). Every
answer lets any page read it (CORS), so a browser's page meets the bytes themselves."""
import http.server
import os
import socketserver
import struct
import sys
import threading
import time
import zlib


def png(width, height, rows=None):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    if rows is None:
        rows = b"".join(b"\0" + b"\xff\x80\x40\xff" * width for _ in range(height))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


GOOD = png(6, 4)
# A JPEG start of frame that claims 60000 x 60000 pixels.
HUGE_JPEG = (b"\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
             b"\xff\xc0\x00\x11\x08\xea\x60\xea\x60\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9")
SVG = b"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10'/></svg>"

# A PNG whose picture data chunk claims two gigabytes more than the file holds.
CHUNK_BEYOND_FILE = GOOD[:33] + struct.pack(">I", 0x7FFFFFF0) + b"IDAT" + GOOD[41:-12]
# Bytes of no format at all, the same on every run.
GARBAGE = bytes((i * 7919 + 13) % 251 for i in range(5000))

HERE = os.path.dirname(os.path.abspath(__file__))


def scan_bomb(repeats):
    """A 2048 x 2048 grey progressive JPEG whose last scan is repeated: every repeat is one more
    pass of the decoder over all 65536 blocks."""
    with open(os.path.join(HERE, "grey_2048_progressive.jpg"), "rb") as f:
        jpeg = f.read()
    last = jpeg.rfind(b"\xff\xda")
    return jpeg[:-2] + jpeg[last:-2] * repeats + b"\xff\xd9"


ANSWERS = {
    "/good.png": ("image/png", GOOD),
    "/not-an-image": ("text/html", b"<html><body>Our newest game!</body></html>"),
    "/truncated.png": ("image/png", GOOD[: len(GOOD) // 2]),
    "/huge.png": ("image/png", png(100000, 100000, rows=b"\0" * 64)),
    "/huge.jpg": ("image/jpeg", HUGE_JPEG),
    "/picture.svg": ("image/svg+xml", SVG),
    "/svg-named-png.png": ("image/png", SVG),
    "/scan-bomb.jpg": ("image/jpeg", scan_bomb(120000)),
    # Twice the side the game takes, all of it there: refused from the header, never decoded.
    "/4096.png": ("image/png", png(4096, 4096, rows=b"\0" * (4096 * 4 + 1) * 4096)),
    # The largest picture the game takes, 16 MB of pixels: the most decoding a picture may cost.
    "/2048.png": ("image/png", png(2048, 2048)),
    "/garbage.png": ("image/png", GARBAGE),
    "/chunk-beyond-file.png": ("image/png", CHUNK_BEYOND_FILE),
}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        try:
            self.answer()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as it should

    def send_response(self, code, message=None):
        super().send_response(code, message)
        self.send_header("Access-Control-Allow-Origin", "*")

    def answer(self):
        if self.path in ANSWERS:
            kind, body = ANSWERS[self.path]
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        elif self.path == "/to-file":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif self.path == "/redirect-loop":
            self.send_response(302)
            self.send_header("Location", "/redirect-loop")
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif self.path == "/length-too-long.png":
            # Announces more than it sends, then closes.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(GOOD) * 100))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(GOOD)
            self.close_connection = True
        elif self.path == "/length-too-short.png":
            # Announces the first 40 bytes of the good picture, and sends all of a large one after.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", "40")
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(GOOD[:40] + ANSWERS["/4096.png"][1])
            self.close_connection = True
        elif self.path == "/trickle.png":
            # A byte a second, for longer than any client should wait.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(GOOD)))
            self.end_headers()
            for b in GOOD * 10:
                self.wfile.write(bytes([b]))
                self.wfile.flush()
                time.sleep(1)
        elif self.path == "/two-gigabytes.png":
            # Announces two gigabytes, and sends them.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(2 * 1024 ** 3))
            self.end_headers()
            self.wfile.write(GOOD[:33])
            block = b"\0" * 65536
            for _ in range(32 * 1024):
                self.wfile.write(block)
        elif self.path == "/never.png":
            # Takes the request and never answers it, for longer than any client should wait.
            time.sleep(300)
        elif self.path == "/endless.png":
            # A body with no end and no length.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(GOOD[:33])
            block = b"\0" * 65536
            for _ in range(16 * 1024):  # a gigabyte at most
                self.wfile.write(block)
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
threading.Timer(300, server.shutdown).start()
server.serve_forever()

#!/usr/bin/env python3
"""Exits 1 unless the PNG shows her skin (a warm tone, red well above blue) at every point, and
not at any point written with a "!" before it (where something of hers lies over her skin).
  skin_at.py PHOTO [!]X,Y ...   (pixels of the PNG: 8-bit RGB or RGBA, not interlaced)"""
import struct
import sys
import zlib


def rows_of(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat, head = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + n
    w, h, depth, colour, _, _, interlace = head
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA without interlace is read here")
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            paeth = a if abs(p - a) <= min(abs(p - b), abs(p - c)) else (b if abs(p - b) <= abs(p - c) else c)
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth)[kind]) & 255
        rows.append(line)
        prev = line
    return rows, bpp


def main():
    rows, bpp = rows_of(sys.argv[1])
    bad = 0
    for point in sys.argv[2:]:
        wanted = not point.startswith("!")
        x, y = map(int, point.lstrip("!").split(","))
        r, g, b = rows[y][x * bpp:x * bpp + 3]
        if (r > g > b and r - b > 50) != wanted:
            print(f"{'no skin' if wanted else 'skin'} at {x},{y}: the colour there is ({r}, {g}, {b})")
            bad = 1
    sys.exit(bad)


if __name__ == "__main__":
    main()

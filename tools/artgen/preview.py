#!/usr/bin/env python3
"""Draws one frame of a symbol of the art pack into a PNG, for the artist's eye.

    python3 tools/artgen/preview.py SYMBOL FRAME out.png [--pack art] [--scale 1]

It nests the pack's SVG pictures as the manifest places them (tweens included) and lets
rsvg-convert (Debian package librsvg2-bin) draw the result. Child symbols show the frame they
would show when created (frame 1), or `--child NAME=FRAME` to pick another. This is only a
preview; the game's own renderer is what players see.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

PROPS = ("x", "y", "scaleX", "scaleY", "rotation", "alpha")


def span_props(s, frame):
    p = {"x": s.get("x", 0), "y": s.get("y", 0), "rotation": s.get("rotation", 0),
         "alpha": s.get("alpha", 1)}
    sc = s.get("scale", 1)
    p["scaleX"] = s.get("scaleX", sc)
    p["scaleY"] = s.get("scaleY", sc)
    keys = [dict(p, frame=s["frames"][0])]
    for k in s.get("keys", []):
        q = dict(keys[-1])
        q["frame"] = k["frame"]
        for name in PROPS:
            if name in k:
                q[name] = k[name]
        if "scale" in k:
            q["scaleX"] = q["scaleY"] = k["scale"]
        keys.append(q)
    if frame <= keys[0]["frame"]:
        return keys[0]
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame <= b["frame"]:
            t = (frame - a["frame"]) / max(1, b["frame"] - a["frame"])
            return {n: a[n] + (b[n] - a[n]) * t for n in PROPS}
    return keys[-1]


def picture_markup(pack_dir, path):
    with open(os.path.join(pack_dir, path)) as f:
        svg = f.read()
    vb = re.search(r'viewBox="([^"]+)"', svg).group(1).split()
    body = re.sub(r"^.*?<svg[^>]*>", "", svg, count=1, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body, flags=re.S)
    x, y, w, h = vb
    return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}" '
            f'overflow="visible">{body}</svg>')


def symbol_markup(manifest, pack_dir, name, frame, child_frames, depth=0):
    sym = manifest["symbols"][name]
    out = []
    for lay in sym["layers"]:
        for s in lay["spans"]:
            a, b = s["frames"]
            if not (a <= frame <= b) or s.get("visible", True) is False:
                continue
            p = span_props(s, frame)
            tr = (f'translate({p["x"]},{p["y"]}) rotate({p["rotation"]}) '
                  f'scale({p["scaleX"]},{p["scaleY"]})')
            if "picture" in s:
                inner = picture_markup(pack_dir, s["picture"])
            elif "symbol" in s:
                cf = child_frames.get(s.get("name", ""), 1)
                inner = symbol_markup(manifest, pack_dir, s["symbol"], cf, child_frames, depth + 1)
            else:
                t = s["text"]
                anchor = {"left": "start", "center": "middle", "right": "end"}[t.get("align", "left")]
                tx = {"start": 0, "middle": t.get("width", 0) / 2, "end": t.get("width", 0)}[anchor]
                inner = (f'<text x="{tx}" y="{t.get("size", 20)}" font-family="DejaVu Sans" '
                         f'font-size="{t.get("size", 20)}" fill="{t.get("colour", "#000")}" '
                         f'text-anchor="{anchor}" font-weight="{"bold" if t.get("bold") else "normal"}">'
                         f'{t.get("text", "")}</text>')
            out.append(f'<g transform="{tr}" opacity="{p["alpha"]}">{inner}</g>')
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("symbol")
    ap.add_argument("frame", type=int)
    ap.add_argument("out")
    ap.add_argument("--pack", default=os.path.join(os.path.dirname(__file__), "..", "..", "art"))
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--child", action="append", default=[], help="NAME=FRAME for a child clip")
    args = ap.parse_args()
    with open(os.path.join(args.pack, "manifest.json")) as f:
        manifest = json.load(f)
    child_frames = {c.split("=")[0]: int(c.split("=")[1]) for c in args.child}
    body = symbol_markup(manifest, args.pack, args.symbol, args.frame, child_frames)
    w, h = manifest["stage"]["width"], manifest["stage"]["height"]
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
           f'height="{h}"><rect width="{w}" height="{h}" fill="#ffffff"/>{body}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as tmp:
        tmp.write(doc)
    subprocess.run(["rsvg-convert", "-z", str(args.scale), "-o", args.out, tmp.name], check=True)
    os.unlink(tmp.name)


if __name__ == "__main__":
    sys.exit(main())

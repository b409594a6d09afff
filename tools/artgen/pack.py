"""Builds the default art pack (art/) from the drawing modules in this folder.

Each drawing module has a function `build(pack)` that adds its pictures and symbols. Modules
that put elements on the makeover screen (`Level_1`) add layers to a named slot of it with
`pack.contribute("Level_1", slot, layer)`; the module that draws `Level_1` lists the slots in its
layer order with `slot("name")`.

Run: python3 tools/artgen/build.py   (writes art/manifest.json and art/pictures/*.svg)
"""
import json
import os
import re
import shutil

PLUM = "#4A2545"


def span(frames, *, picture=None, symbol=None, text=None, name=None, **props):
    """One span of a layer. `frames` is (first, last) or a single frame number."""
    if isinstance(frames, int):
        frames = (frames, frames)
    s = {"frames": [int(frames[0]), int(frames[1])]}
    kinds = [k for k in (picture, symbol, text) if k is not None]
    assert len(kinds) == 1, "a span places exactly one of picture, symbol, text"
    if picture is not None:
        s["picture"] = picture
    if symbol is not None:
        s["symbol"] = symbol
    if text is not None:
        s["text"] = text
    if name is not None:
        s["name"] = name
    for k, v in props.items():
        if v is None:
            continue
        s[k] = v
    return s


def layer(name, *spans):
    return {"name": name, "spans": list(spans)}


def slot(name):
    """A place in a symbol's layer list where other modules' layers go."""
    return {"slot": name}


_SHAPE = re.compile(r'<(path|rect|circle|ellipse|polygon|polyline|line)\b([^>]*?)(/?)>')
_ATTR = re.compile(r'(?<=\s)([a-z-]+)="([^"]*)"')


def painted_opacity(body):
    """`body` with the opacity of each shape that is only filled or only stroked moved onto its
    fill or stroke: the same pixels, but librsvg draws a shape with an opacity of its own
    through a layer as large as the picture, a dear thing on a large picture. A shape that
    says no fill has one (its own or its group's); a picture with a stroke set on a group is left
    as it is, as its shapes may be stroked without saying so."""
    if re.search(r'<g\b[^>]*\sstroke="', body):
        return body
    def moved(m):
        tag, attrs, close = m.groups()
        a = dict(_ATTR.findall(attrs))
        if "opacity" not in a or any(k in a for k in ("filter", "mask", "clip-path")):
            return m.group(0)
        filled = tag != "line" and a.get("fill", "") != "none"
        stroked = a.get("stroke", "none") != "none"
        if filled == stroked:
            return m.group(0)
        key = "fill-opacity" if filled else "stroke-opacity"
        alpha = float(a["opacity"]) * float(a.get(key, 1))
        attrs = re.sub(r'\s(?:opacity|' + key + r')="[^"]*"', "", attrs)
        return f'<{tag}{attrs} {key}="{alpha:g}"{close}>'
    return _SHAPE.sub(moved, body)


class Pack:
    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.pictures = {}   # relative path -> svg text
        self.symbols = {}
        self.sounds = {}
        self.contributions = {}  # (symbol, slot) -> [layers]
        self.variants = {}  # variant name -> {picture: substitute picture}

    # Pictures ---------------------------------------------------------------------------------
    def picture(self, name, viewbox, body):
        """Adds pictures/<name>.svg. `viewbox` is (x, y, w, h) in the picture's own units, whose
        (0, 0) is the reference point; `body` is SVG markup. Returns the path for a span."""
        x, y, w, h = viewbox
        path = f"pictures/{name}.svg"
        assert path not in self.pictures, f"picture {name} drawn twice"
        self.pictures[path] = (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" '
            f'width="{w}" height="{h}">{painted_opacity(body)}</svg>\n')
        return path

    # Symbols ----------------------------------------------------------------------------------
    def symbol(self, name, frames, layers, stops=None):
        assert name not in self.symbols, f"symbol {name} defined twice"
        sym = {"frames": int(frames), "layers": list(layers)}
        if stops:
            sym["stops"] = sorted(set(int(f) for f in stops))
        self.symbols[name] = sym
        return name

    def sound(self, name, path):
        self.sounds[name] = path

    def contribute(self, symbol, slot_name, lay):
        self.contributions.setdefault((symbol, slot_name), []).append(lay)

    # Output -----------------------------------------------------------------------------------
    def _resolve_slots(self):
        used = set()
        for sname, sym in self.symbols.items():
            out = []
            for lay in sym["layers"]:
                if "slot" in lay:
                    key = (sname, lay["slot"])
                    used.add(key)
                    out.extend(self.contributions.get(key, []))
                else:
                    out.append(lay)
            sym["layers"] = out
        missing = set(self.contributions) - used
        assert not missing, f"layers contributed to slots nobody lists: {sorted(missing)}"

    def write(self):
        self._resolve_slots()
        pic_dir = os.path.join(self.out_dir, "pictures")
        if os.path.isdir(pic_dir):
            shutil.rmtree(pic_dir)
        os.makedirs(pic_dir)
        for path, svg in sorted(self.pictures.items()):
            os.makedirs(os.path.dirname(os.path.join(self.out_dir, path)), exist_ok=True)
            with open(os.path.join(self.out_dir, path), "w") as f:
                f.write(svg)
        manifest = {
            "format": 1,
            "stage": {"width": 800, "height": 480},
            "fps": 30,
            "root": "Main",
            "sounds": dict(sorted(self.sounds.items())),
            "symbols": dict(sorted(self.symbols.items())),
        }
        if self.variants:
            manifest["variants"] = {k: dict(sorted(v.items())) for k, v in sorted(self.variants.items())}
        with open(os.path.join(self.out_dir, "manifest.json"), "w") as f:
            json.dump(manifest, f, indent=1)
            f.write("\n")

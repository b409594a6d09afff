"""Cutting clothes to her figure, and painting them.

Every garment is drawn in her own coordinates at full size (character.py's figure lines), so
it sits on her exactly wherever the makeover screen places her. A garment is built from a few
shape generators (a bodice, sleeves along her arms, open jacket fronts) and painted with a
`Paint`: a base colour with its shade, and a pattern laid over it.
"""
import math
import re
from dataclasses import dataclass

import character as ch
from character import PLUM, WHITE, heart_path, ink, linear, mirror_x, smooth_run, star_path

# --- paint ---------------------------------------------------------------------------------------


@dataclass(frozen=True)
class Paint:
    base: str                   # the main colour
    shade: str                  # the colour it turns to at the bottom (a soft gradient)
    pattern: str = "plain"      # see PATTERNS
    ink: str = WHITE            # the pattern's colour
    size: float = 26            # the pattern's tile in her units
    ink2: str = None            # a second pattern colour, where the pattern has one


def _dots(p, s, c, c2):
    r = s * 0.16
    return (f'<circle cx="{s * 0.25}" cy="{s * 0.25}" r="{r:.1f}" fill="{c}"/>'
            f'<circle cx="{s * 0.75}" cy="{s * 0.75}" r="{r:.1f}" fill="{c2 or c}"/>')


def _polka(p, s, c, c2):
    return f'<circle cx="{s / 2}" cy="{s / 2}" r="{s * 0.28:.1f}" fill="{c}"/>'


def _stripes(p, s, c, c2):
    return f'<rect x="0" y="0" width="{s}" height="{s * 0.42:.1f}" fill="{c}"/>'


def _vstripes(p, s, c, c2):
    return (f'<rect x="0" y="0" width="{s * 0.3:.1f}" height="{s}" fill="{c}"/>'
            + (f'<rect x="{s * 0.55:.1f}" y="0" width="{s * 0.1:.1f}" height="{s}" fill="{c2}"/>'
               if c2 else ""))


def _diagonal(p, s, c, c2):
    return (f'<path d="M {-s * 0.25} {s * 0.25} L {s * 0.25} {-s * 0.25} M 0 {s} L {s} 0 '
            f'M {s * 0.75} {s * 1.25} L {s * 1.25} {s * 0.75}" stroke="{c}" '
            f'stroke-width="{s * 0.2:.1f}"/>')


def _checks(p, s, c, c2):
    return (f'<rect x="0" y="0" width="{s / 2}" height="{s}" fill="{c}" opacity="0.55"/>'
            f'<rect x="0" y="0" width="{s}" height="{s / 2}" fill="{c}" opacity="0.55"/>')


def _stars(p, s, c, c2):
    return (f'<path d="{star_path(s * 0.28, s * 0.3, s * 0.2)}" fill="{c}"/>'
            f'<path d="{star_path(s * 0.78, s * 0.8, s * 0.13)}" fill="{c2 or c}"/>')


def _hearts(p, s, c, c2):
    return (f'<path d="{heart_path(s * 0.27, s * 0.3, s * 0.14)}" fill="{c}"/>'
            f'<path d="{heart_path(s * 0.77, s * 0.8, s * 0.14)}" fill="{c2 or c}"/>')


def _flowers(p, s, c, c2):
    out = ""
    for cx, cy, r, col in ((s * 0.3, s * 0.3, s * 0.1, c), (s * 0.78, s * 0.8, s * 0.08, c2 or c)):
        for i in range(5):
            a = math.radians(i * 72 - 90)
            out += (f'<circle cx="{cx + r * math.cos(a):.1f}" cy="{cy + r * math.sin(a):.1f}" '
                    f'r="{r * 0.75:.1f}" fill="{col}"/>')
        out += f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r * 0.6:.1f}" fill="#FFD23F"/>'
    return out


def _zigzag(p, s, c, c2):
    return (f'<path d="M 0 {s * 0.35} L {s * 0.25} {s * 0.15} L {s * 0.5} {s * 0.35} '
            f'L {s * 0.75} {s * 0.15} L {s} {s * 0.35}" fill="none" stroke="{c}" '
            f'stroke-width="{s * 0.12:.1f}" stroke-linejoin="round"/>')


def _sparkles(p, s, c, c2):
    from character import sparkle_path
    return (f'<path d="{sparkle_path(s * 0.3, s * 0.3, s * 0.17)}" fill="{c}"/>'
            f'<circle cx="{s * 0.78}" cy="{s * 0.72}" r="{s * 0.05:.1f}" fill="{c2 or c}"/>')


def _quilt(p, s, c, c2):
    return (f'<path d="M 0 {s * 0.9} Q {s / 2} {s * 1.02} {s} {s * 0.9}" fill="none" '
            f'stroke="{c}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M {s * 0.2} {s * 0.3} Q {s * 0.4} {s * 0.2} {s * 0.5} {s * 0.35}" '
            f'fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
            f'opacity="0.5"/>')


def _knit(p, s, c, c2):
    return (f'<path d="M {s * 0.15} {s * 0.2} L {s * 0.5} {s * 0.8} L {s * 0.85} {s * 0.2}" '
            f'fill="none" stroke="{c}" stroke-width="2.2" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="0.7"/>')


def _denim(p, s, c, c2):
    return (f'<path d="M 0 {s * 0.3} L {s} {s * 0.3} M 0 {s * 0.8} L {s} {s * 0.8}" '
            f'stroke="{c}" stroke-width="1.2" opacity="0.35"/>')


def _rainbow(p, s, c, c2):
    cols = ("#FF6B8B", "#FFA94D", "#FFD23F", "#6BD88C", "#5BC0F8", "#B18CF2")
    h = s / len(cols)
    return "".join(f'<rect x="0" y="{i * h:.1f}" width="{s}" height="{h + 0.3:.1f}" fill="{col}"/>'
                   for i, col in enumerate(cols))


PATTERNS = {
    "dots": _dots, "polka": _polka, "stripes": _stripes, "vstripes": _vstripes,
    "diagonal": _diagonal, "checks": _checks, "stars": _stars, "hearts": _hearts,
    "flowers": _flowers, "zigzag": _zigzag, "sparkles": _sparkles, "quilt": _quilt,
    "knit": _knit, "denim": _denim, "rainbow": _rainbow,
}


def paint_defs(pid, paint):
    """The gradient and pattern a painted shape refers to, with ids made from `pid`."""
    out = linear(f"{pid}_g", [(0, paint.base), (1, paint.shade)])
    if paint.pattern != "plain":
        s = paint.size
        tile = PATTERNS[paint.pattern](pid, s, paint.ink, paint.ink2)
        out += (f'<pattern id="{pid}_p" patternUnits="userSpaceOnUse" width="{s}" '
                f'height="{s}">{tile}</pattern>')
    return out


_PATTERN = re.compile(r'<pattern id="([^"]+)" patternUnits="userSpaceOnUse" width="([0-9.]+)" '
                      r'height="([0-9.]+)">(.*?)</pattern>')


def widened_tiles(markup, scale, least):
    """`markup` with each pattern's tile made of n by n copies of it, so that the tile, drawn at
    `scale`, spans at least `least` units: the same stripes and spots, but on a picture drawn
    small (a control's little item) far fewer tiles, each of which costs librsvg a fill. The
    copies are a row of uses of the tile and a column of uses of the row: the same pixels as
    n by n copies written out, but librsvg reads a picture's elements one thread at a time, and
    a frame that shows many new pictures at once reads them all."""
    def wider(m):
        pid, w, h, tile = m.group(1), float(m.group(2)), float(m.group(3)), m.group(4)
        n = max(1, math.ceil(least / (min(w, h) * scale)))
        if n == 1:
            return m.group(0)
        row = (f'<g id="{pid}_tile">{tile}</g>'
               + "".join(f'<use href="#{pid}_tile" x="{i * w:g}"/>' for i in range(1, n)))
        rows = (f'<g id="{pid}_row">{row}</g>'
                + "".join(f'<use href="#{pid}_row" y="{j * h:g}"/>' for j in range(1, n)))
        return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{w * n:g}" '
                f'height="{h * n:g}">{rows}</pattern>')
    return _PATTERN.sub(wider, markup)


def painted(pid, d, paint, width=2.5, defs=True):
    """A shape filled with `paint` (its gradient, then its pattern) and outlined in plum."""
    out = f"<defs>{paint_defs(pid, paint)}</defs>" if defs else ""
    out += f'<path d="{d}" fill="url(#{pid}_g)"/>'
    if paint.pattern != "plain":
        out += f'<path d="{d}" fill="url(#{pid}_p)"/>'
    return out + f'<path d="{d}" fill="none" {ink(width)}/>'


def shine(d, width=5, opacity=0.45):
    """A soft white gleam along a line."""
    return (f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{width}" '
            f'stroke-linecap="round" opacity="{opacity}"/>')


def line(d, colour=PLUM, width=2.0, opacity=1.0, dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity}"{extra}/>')


def pts_path(points, closed=False):
    """Straight segments through points."""
    d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return d + (" Z" if closed else "")


# --- the arms: sleeves ---------------------------------------------------------------------------

def arm_band(side, t0, t1, extra, steps=10):
    """Outer and inner edges of a band along an arm, t0..t1 on its spine; `extra(t)` widens it
    beyond her skin. Both edges run from t0 to t1."""
    return ch.arm_edges(side, t0, t1, steps=steps, extra=extra)


def _cap(side, grow):
    """The shoulder's round, pushed out by `grow` (right side points mirrored for the left)."""
    cx, cy = ch.ARM_SPINE[0]
    out = []
    for x, y in ch.SHOULDER_CAP:
        dx, dy = x - cx, y - cy
        ln = math.hypot(dx, dy) or 1.0
        out.append((x + dx / ln * grow, y + dy / ln * grow))
    return out if side > 0 else mirror_x(out)


def puff_extra(t, t1, grow, puff, flare):
    """How far a sleeve stands off her arm at spine position t."""
    return grow + puff * math.sin(math.pi * min(1.0, t / t1)) + flare * (t / t1) ** 2


def sleeve(side, t1, grow=3.0, puff=0.0, flare=0.0):
    """A sleeve from her shoulder down to spine position t1 (0.3 a cap sleeve, 1 the wrist):
    `grow` its looseness, `puff` a swelling greatest in its middle, `flare` a widening towards
    the cuff. Returns the path and the cuff's outer and inner points."""
    def extra(t):
        return puff_extra(t, t1, grow, puff, flare)

    outer, _ = arm_band(side, 0.16, t1, extra)
    t_in = min(ch.ARMPIT_T, t1 - 0.02)
    _, inner = arm_band(side, t_in, t1, extra, steps=6)
    hole = list(ch.ARMHOLE) if side > 0 else mirror_x(ch.ARMHOLE)
    start = (hole[0][0], hole[0][1] - 1)
    run = [start] + _cap(side, grow * 0.6 + puff * 0.4)[1:] + outer[1:]
    d = (f"M {start[0]:.1f} {start[1]:.1f} " + smooth_run(run)
         + f" L {inner[-1][0]:.1f} {inner[-1][1]:.1f} " + smooth_run(inner[::-1])
         + " " + smooth_run([inner[0]] + hole[::-1][1:]) + " Z")
    return d, (outer[-1], inner[-1])


def cuff_band(side, t1, grow, depth=0.05, extra_grow=1.5):
    """A band round the end of a sleeve (outer and inner edge at t1 - depth .. t1)."""
    def extra(t):
        return grow + extra_grow

    outer, inner = arm_band(side, t1 - depth, t1, extra, steps=3)
    return pts_path(outer + inner[::-1], closed=True)


# --- the bodice of a top -------------------------------------------------------------------------

NECKLINES = {
    # right half, from the middle of the neckline up to where it meets the shoulder line
    "round": ((350, 322), (363, 318), (371, 310), (375, 302)),
    "scoop": ((350, 340), (365, 334), (373, 318), (377, 303)),
    "vee": ((350, 352), (362, 330), (376, 303)),
    "boat": ((350, 316), (374, 313), (398, 306)),
    "high": ((350, 300), (366, 298), (372, 292)),
    "square": ((350, 338), (374, 338), (376, 303)),
    "sweetheart": ((350, 330), (358, 340), (372, 334), (380, 318), (382, 304)),
}


def bodice_path(neck="round", hem_y=548, loose=2.0, flare=0.0, strap=None, hem="straight",
                waves=6):
    """A top's body from the neckline over the shoulders down to the hem. `loose` pushes its
    sides out, `flare` widens it towards the hem, `strap` (an x) makes it sleeveless with straps
    that end at that x on the shoulder, `hem` is straight, curved, wavy or points."""
    neck_pts = list(NECKLINES[neck])
    if neck == "square":
        right = neck_pts[:2]
        sharp_neck = True
    else:
        right, sharp_neck = neck_pts, neck == "vee"
    shoulder_end = (strap, 306 - (strap - 374) * 0.15) if strap else (400, 306)
    hole = [shoulder_end] + [p for p in ch.ARMHOLE[1:]]
    side = [(x + loose + flare * max(0.0, (y - 470) / 80.0), y) for x, y in ch.GARMENT_SIDE]
    side = [p for p in side if p[1] < hem_y - 4]
    hw = _half_width_at(hem_y) + loose + flare * max(0.0, (hem_y - 470) / 80.0)
    corner = (350 + hw, hem_y)
    body_r = hole + side + [corner]
    # neckline, centre to the shoulder
    d = f"M {right[0][0]:.1f} {right[0][1]:.1f} "
    if neck == "square":
        d += f"L {right[1][0]} {right[1][1]} L {neck_pts[2][0]} {neck_pts[2][1]} "
        top = neck_pts[2]
    elif sharp_neck:
        d += " ".join(f"L {x} {y}" for x, y in right[1:]) + " "
        top = right[-1]
    else:
        d += smooth_run(right) + " "
        top = right[-1]
    if top[0] < shoulder_end[0] - 2:
        d += f"L {shoulder_end[0]:.1f} {shoulder_end[1]:.1f} "
    d += smooth_run(body_r) + " "
    d += _hem_run(corner, hem_y, hem, waves)
    # the left half, mirrored, back up to the neckline
    left_body = mirror_x(body_r)[::-1]
    d += smooth_run(left_body) + " "
    lx = mirror_x([top])[0]
    if top[0] < shoulder_end[0] - 2:
        d += f"L {lx[0]:.1f} {lx[1]:.1f} "
    left_neck = mirror_x(right)[::-1]
    if neck == "square":
        d += f"L {700 - neck_pts[1][0]} {neck_pts[1][1]} L {right[0][0]} {right[0][1]} "
    elif sharp_neck:
        d += " ".join(f"L {x} {y}" for x, y in left_neck[1:]) + " "
    else:
        d += smooth_run(left_neck) + " "
    return d + "Z"


def _half_width_at(y):
    """Half the width of her top's sides at height y (linear between GARMENT_SIDE points)."""
    pts = ch.GARMENT_SIDE
    if y <= pts[0][1]:
        return pts[0][0] - 350
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0) - 350
    x0, y0 = pts[-2]
    x1, y1 = pts[-1]
    return x1 + (x1 - x0) * (y - y1) / (y1 - y0) - 350


def _hem_run(corner, hem_y, hem, waves):
    """The hem from the right corner to the left corner."""
    x0 = corner[0]
    x1 = 700 - x0
    if hem == "straight":
        return f"Q 350 {hem_y + 8} {x1:.1f} {hem_y} "
    if hem == "wavy":
        out, n = "", waves
        w = (x0 - x1) / n
        for i in range(n):
            a = x0 - i * w
            out += f"Q {a - w / 2:.1f} {hem_y + 14} {a - w:.1f} {hem_y} "
        return out
    if hem == "points":
        out, n = "", waves
        w = (x0 - x1) / n
        for i in range(n):
            a = x0 - i * w
            out += f"L {a - w / 2:.1f} {hem_y + 14} L {a - w:.1f} {hem_y} "
        return out
    if hem == "curved":   # a rounded hem, longer in the middle
        return f"C {x0 - 20:.1f} {hem_y + 26} {x1 + 20:.1f} {hem_y + 26} {x1:.1f} {hem_y} "
    raise ValueError(hem)


def hem_width(hem_y, loose, flare):
    """Half the width of a top at its hem."""
    return _half_width_at(hem_y) + loose + flare * max(0.0, (hem_y - 470) / 80.0)


# --- open fronts: jackets ------------------------------------------------------------------------

def panel_points(hem_y, loose, flare, gap, mid_y):
    """The right front panel of an open jacket: (outline run from the neck over the shoulder
    and down the side to the hem's corner, the front edge from the hem up to the neck)."""
    gt, gm, gb = gap
    top = (350 + max(gt, 22), 302)
    side = [(x + loose + flare * max(0.0, (y - 470) / 80.0), y) for x, y in ch.GARMENT_SIDE]
    side = [p for p in side if p[1] < hem_y - 4]
    corner = (350 + hem_width(hem_y, loose, flare), hem_y)
    outline = [top, (388, 302), (400, 305)] + list(ch.ARMHOLE[1:]) + side + [corner]
    front = [(350 + gb, hem_y + 8), (350 + gm, mid_y), top]
    return outline, front


def panel_path(side, hem_y, loose=7.0, flare=0.0, gap=(24, 16, 18), mid_y=420,
               round_front=False):
    """One front panel of an open jacket (side 1 her right as seen, -1 the other)."""
    outline, front = panel_points(hem_y, loose, flare, gap, mid_y)
    if side < 0:
        outline, front = mirror_x(outline), mirror_x(front)
    d = f"M {outline[0][0]:.1f} {outline[0][1]:.1f} " + smooth_run(outline) + " "
    (cx, cy), (bx, by) = outline[-1], front[0]
    d += f"Q {(cx + bx) / 2:.1f} {hem_y + 10:.1f} {bx:.1f} {by:.1f} "
    if round_front:
        d += smooth_run(front) + " Z"
    else:
        d += " ".join(f"L {x:.1f} {y:.1f}" for x, y in front[1:]) + " Z"
    return d

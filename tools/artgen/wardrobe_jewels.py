"""Necklaces: a chain, a cord or a string of beads round her neck, and a pendant at the front.

The string hangs from the sides of her neck (under her chin, which the face layer draws over
it) down to the front; `drop` is how low it reaches.
"""
import math

from character import PLUM, WHITE, YELLOW, heart_path, ink, star_path
import wardrobe_blooms as bl
import wardrobe_fit as fit
import wardrobe_trims as trim

GOLD, GOLD_DARK = "#FFD23F", "#E0A100"
SILVER = "#E3E6F0"


# Necklaces are drawn at her full size and worn in the wardrobe view at about half of it, so
# strings, beads and charms are drawn bold enough to read there.
CHARM_SCALE = 1.6
NECK_Y = 296          # where a string leaves the sides of her neck


def hang_points(drop, spread=20, n=24):
    """Points along the necklace from the left side of her neck to the right: out over her
    collarbones (`spread` wide) and down to `drop` in front."""
    pts = []
    for i in range(n + 1):
        a = math.pi * i / n
        x = 350 - math.cos(a) * (17 + spread * 2.6 * math.sin(a))
        y = NECK_Y + (drop - NECK_Y) * math.sin(a) ** 1.3
        pts.append((x, y))
    return pts


def string_markup(kind, drop, colours, spread=20, size=6.0):
    pts = hang_points(drop, spread)
    d = fit.pts_path(pts)
    if kind == "chain":
        c, = colours
        return fit.line(d, PLUM, 8) + fit.line(d, c, 4.6) + fit.line(d, WHITE, 1.6, 0.7, "3 7")
    if kind == "cord":
        c, = colours
        return fit.line(d, PLUM, 9.5) + fit.line(d, c, 6)
    if kind == "band":   # a choker
        c, = colours
        return fit.line(d, PLUM, 16) + fit.line(d, c, 11.5)
    if kind == "beads":
        size *= 1.45
        out = fit.line(d, PLUM, 3)
        dense = hang_points(drop, spread, 90)
        step = max(1, int(round(1.9 * size * 90 / _length(dense))))
        for j, (x, y) in enumerate(dense[::step]):
            c = colours[j % len(colours)]
            out += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size:.1f}" fill="{c}" {ink(2.2)}/>'
                    f'<circle cx="{x - size * 0.35:.1f}" cy="{y - size * 0.35:.1f}" '
                    f'r="{size * 0.3:.1f}" fill="{WHITE}" opacity="0.8"/>')
        return out
    if kind == "daisies":
        out = fit.line(d, "#3E9E52", 5)
        for j, (x, y) in enumerate(hang_points(drop, spread, 9)):
            out += bl.bloom(x, y, 12, 6, "round", (colours[j % len(colours)],), YELLOW,
                            centre_r=4, stroke=2)
        return out
    raise ValueError(kind)


def _length(pts):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))


def pendant(kind, x, y, colours):
    """A charm hanging at (x, y), its bail at the top."""
    c = colours[0]
    bail = f'<circle cx="{x}" cy="{y}" r="3.5" fill="none" {ink(2.2)}/>'
    if kind == "heart":
        return bail + (f'<path d="{heart_path(x, y + 16, 13)}" fill="{c}" {ink(2.2)}/>'
                       f'<path d="M {x - 8} {y + 10} Q {x - 7} {y + 5} {x - 2} {y + 6}" '
                       f'fill="none" '
                       f'stroke="{WHITE}" stroke-width="2.4" stroke-linecap="round"/>')
    if kind == "locket":
        return bail + (f'<path d="{heart_path(x, y + 17, 14)}" fill="{GOLD}" {ink(2.2)}/>'
                       f'<path d="{heart_path(x, y + 17, 8)}" fill="{c}" {ink(1.6)}/>')
    if kind == "star":
        return bail + (f'<path d="{star_path(x, y + 16, 15, 7)}" fill="{c}" {ink(2.2)}/>'
                       f'<circle cx="{x - 3}" cy="{y + 13}" r="2.5" fill="{WHITE}"/>')
    if kind == "moon":
        return bail + (f'<path d="M {x + 4} {y + 4} A 15 15 0 1 0 {x + 10} {y + 28} '
                       f'A 11 11 0 1 1 {x + 4} {y + 4} Z" fill="{c}" {ink(2.2)}/>'
                       f'<path d="{star_path(x + 12, y + 12, 5, 2.4)}" fill="{c}" {ink(1.4)}/>')
    if kind == "butterfly":
        c2 = colours[1]
        return bail + (
            f'<path d="M {x} {y + 14} C {x - 8} {y - 2} {x - 24} {y + 2} {x - 18} {y + 14} '
            f'C {x - 24} {y + 26} {x - 8} {y + 30} {x} {y + 16} Z" fill="{c}" {ink(2)}/>'
            f'<path d="M {x} {y + 14} C {x + 8} {y - 2} {x + 24} {y + 2} {x + 18} {y + 14} '
            f'C {x + 24} {y + 26} {x + 8} {y + 30} {x} {y + 16} Z" fill="{c}" {ink(2)}/>'
            f'<circle cx="{x - 11}" cy="{y + 10}" r="3" fill="{c2}"/>'
            f'<circle cx="{x + 11}" cy="{y + 10}" r="3" fill="{c2}"/>'
            f'<ellipse cx="{x}" cy="{y + 15}" rx="2.6" ry="8" fill="{PLUM}"/>')
    if kind == "crown":
        return bail + (f'<path d="M {x - 14} {y + 24} L {x - 16} {y + 6} L {x - 8} {y + 14} '
                       f'L {x} {y + 3} L {x + 8} {y + 14} L {x + 16} {y + 6} '
                       f'L {x + 14} {y + 24} Z" '
                       f'fill="{GOLD}" {ink(2.2)}/>'
                       f'<circle cx="{x}" cy="{y + 18}" r="3.2" fill="{c}" {ink(1.2)}/>'
                       f'<circle cx="{x - 8}" cy="{y + 19}" r="2.2" fill="{colours[1]}"/>'
                       f'<circle cx="{x + 8}" cy="{y + 19}" r="2.2" fill="{colours[1]}"/>')
    if kind == "cherries":
        return (fit.line(f"M {x} {y} Q {x - 2} {y + 10} {x - 9} {y + 20} M {x} {y} "
                         f"Q {x + 4} {y + 12} {x + 9} {y + 18}", "#3E9E52", 2.6)
                + bl.leaf(x, y, 12, -20)
                + "".join(f'<circle cx="{cx}" cy="{cy}" r="8" fill="{c}" {ink(2)}/>'
                          f'<circle cx="{cx - 3}" cy="{cy - 3}" r="2.2" fill="{WHITE}"/>'
                          for cx, cy in ((x - 9, y + 25), (x + 9, y + 23))))
    if kind == "bow":
        return trim.bow(x, y + 8, 14, c)
    if kind == "drop":
        return bail + (f'<path d="M {x} {y + 4} C {x + 14} {y + 20} {x + 12} {y + 34} {x} {y + 34} '
                       f'C {x - 12} {y + 34} {x - 14} {y + 20} {x} {y + 4} Z" fill="{c}" '
                       f'{ink(2.2)}/>'
                       f'<path d="M {x - 4} {y + 18} L {x - 6} {y + 26}" stroke="{WHITE}" '
                       f'stroke-width="3" stroke-linecap="round"/>')
    if kind == "shell":
        rays = "".join(f'<path d="M {x} {y + 28} L {x + 16 * math.cos(math.radians(a)):.1f} '
                       f'{y + 28 - 20 * math.sin(math.radians(a)):.1f}" stroke="{PLUM}" '
                       f'stroke-width="1.4" opacity="0.5"/>' for a in (40, 65, 90, 115, 140))
        return bail + (f'<path d="M {x - 16} {y + 22} C {x - 18} {y + 4} {x + 18} {y + 4} '
                       f'{x + 16} {y + 22} L {x + 4} {y + 30} L {x - 4} {y + 30} Z" '
                       f'fill="{c}" {ink(2.2)}/>' + rays
                       + f'<path d="{star_path(x + 20, y + 30, 8, 3.6)}" fill="{colours[1]}" '
                       f'{ink(1.6)}/>')
    if kind == "gem":
        return (f'<path d="M {x - 9} {y + 2} L {x + 9} {y + 2} L {x + 12} {y + 8} L {x} {y + 22} '
                f'L {x - 12} {y + 8} Z" fill="{c}" {ink(2)}/>'
                f'<path d="M {x - 12} {y + 8} L {x + 12} {y + 8} M {x - 4} {y + 2} L {x} {y + 8} '
                f'L {x + 4} {y + 2}" fill="none" {ink(1.2)}/>')
    if kind == "candy":
        return bail + (fit.line(f"M {x} {y + 4} L {x} {y + 14}", WHITE, 3)
                       + f'<circle cx="{x}" cy="{y + 24}" r="12" fill="{c}" {ink(2.2)}/>'
                       + f'<path d="M {x} {y + 24} m -7 0 a 7 7 0 1 1 7 7 a 4 4 0 1 1 -4 -4" '
                         f'fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>')
    if kind == "flower":
        return bail + bl.bloom(x, y + 14, 12, 5, "round", (c,), YELLOW, centre_r=4)
    raise ValueError(kind)


NECKLACES = [
    # pearls
    dict(string=("beads", 358, (WHITE, "#FFF3F8")), size=5.2),
    # a gold chain with a heart locket
    dict(string=("chain", 360, (GOLD,)), charm=("locket", ("#FF4D6D",))),
    # a silver chain with a yellow star
    dict(string=("chain", 364, (SILVER,)), charm=("star", (YELLOW,))),
    # big rainbow beads
    dict(string=("beads", 364, ("#FF5C8A", "#FFA94D", "#FFD23F", "#5CD68A", "#5BB8F8",
                               "#B18CF2")), size=7.5),
    # a daisy chain
    dict(string=("daisies", 362, (WHITE, "#FFD6E8"))),
    # a pink choker with a jewel
    dict(string=("band", 308, ("#FF8FC0",)), spread=3, charm=("gem", ("#9EE7FF",)), at=312),
    # a moon and a star on a gold chain
    dict(string=("chain", 368, (GOLD,)), charm=("moon", (GOLD,))),
    # sweet candy beads with a lollipop
    dict(string=("beads", 360, ("#FFB3D6", "#BDF5DE", "#FFF3A0", "#D3B8FF")), size=5.5,
         charm=("candy", ("#FF6FAE",))),
    # a butterfly on a lilac cord
    dict(string=("cord", 362, ("#C9A2FF",)), charm=("butterfly", ("#7FB8FF", "#FFD23F"))),
    # a little gold crown
    dict(string=("chain", 364, (GOLD,)), charm=("crown", ("#FF4D6D", "#7FE7E0"))),
    # cherries on a green cord
    dict(string=("cord", 356, ("#6BCB77",)), charm=("cherries", ("#FF3B5C",))),
    # long turquoise beads in two rows
    dict(string=("beads", 354, ("#2EC4B6", "#7FE7E0")), size=5,
         second=("beads", 406, ("#2EC4B6", "#FFFFFF")), spread2=28),
    # a pink ribbon with a bow
    dict(string=("cord", 354, ("#FF9EC7",)), charm=("bow", ("#FF6FAE",))),
    # a blue crystal drop on a silver chain
    dict(string=("chain", 362, (SILVER,)), charm=("drop", ("#5BB8F8",))),
    # a shell and a starfish on a cord
    dict(string=("cord", 360, ("#F7C99B",)), charm=("shell", ("#FFC2B3", "#FF9F43"))),
]


def necklace_markup(pid, index):
    n = NECKLACES[index]
    kind, drop, colours = n["string"]
    spread = n.get("spread", 20)
    out = ""
    if "second" in n:
        k2, d2, c2 = n["second"]
        out += string_markup(k2, d2, c2, n.get("spread2", 26), n.get("size", 6))
    out += string_markup(kind, drop, colours, spread, n.get("size", 6))
    if "charm" in n:
        ck, cc = n["charm"]
        y = n.get("at", drop)
        out += (f'<g transform="translate(350 {y}) scale({CHARM_SCALE}) translate(-350 {-y})">'
                + pendant(ck, 350, y, cc) + "</g>")
    return out


def necklace_box(index):
    n = NECKLACES[index]
    low = (max(n["string"][1], n.get("second", (0, 0))[1])
           + (40 * CHARM_SCALE + 6 if "charm" in n else 18))
    return (262, 280, 176, low - 280)


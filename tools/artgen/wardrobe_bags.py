"""Bags held in her right hand: a handle up into her fist, the bag hanging below it.

Her hand is drawn again over the handle (fingers only, no wrist line), so she grips it.
"""

import character as ch
from character import PLUM, SKIN, SKIN_SHADE, WHITE, YELLOW, heart_path, ink, smooth_run, star_path
import wardrobe_blooms as bl
import wardrobe_fit as fit
import wardrobe_trims as trim
from wardrobe_fit import Paint

GRIP = (489, 596)                    # where her fingers close round a handle
BX = 490                             # the bag's middle


def grip_markup():
    """Her fingers again, over the handle: the hand below the wrist, outlined but open at the
    top so no line crosses her wrist."""
    pts = [p for p in ch.hand_points(1) if p[1] >= 574]
    pts = [(pts[0][0], 574)] + pts + [(pts[-1][0], 574)]
    run = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} " + smooth_run(pts)
    return (f'<path d="{run} Z" fill="{SKIN}"/>'
            f'<path d="{run}" fill="none" {ink()}/>'
            f'<path d="M 488 590 L 489 602 M 496 588 L 496 600" fill="none" '
            f'{ink(1.8, SKIN_SHADE)}/>')


def handle(kind, top_y, half, colour):
    """A handle from the bag's top corners (BX +/- half, top_y) up into her grip."""
    gx, gy = GRIP
    if kind == "arch":
        d = (f"M {BX - half} {top_y} C {BX - half} {gy - 10} {gx - 10} {gy - 12} {gx} {gy - 12} "
             f"C {gx + 10} {gy - 12} {BX + half} {gy - 10} {BX + half} {top_y}")
        return fit.line(d, PLUM, 8) + fit.line(d, colour, 4.5)
    if kind == "strap":
        d = f"M {BX - half} {top_y} L {gx - 3} {gy - 6} M {BX + half} {top_y} L {gx + 3} {gy - 6}"
        return fit.line(d, PLUM, 8) + fit.line(d, colour, 4.5)
    if kind == "chain":
        d = f"M {BX - half} {top_y} L {gx} {gy - 8} L {BX + half} {top_y}"
        return (fit.line(d, PLUM, 5) + fit.line(d, YELLOW, 2.8)
                + fit.line(d, PLUM, 1.2, 0.6, "2 4"))
    if kind == "beads":
        out = ""
        for i in range(11):
            t = i / 10
            x = (1 - t) ** 2 * (BX - half) + 2 * (1 - t) * t * gx + t * t * (BX + half)
            y = (1 - t) ** 2 * top_y + 2 * (1 - t) * t * (gy - 34) + t * t * top_y
            out += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{colour}" {ink(1.5)}/>'
        return out
    raise ValueError(kind)


def body_path(kind, top, w, h):
    """The bag's body: its top middle at (BX, top), about w wide and h tall."""
    x0, x1, y0, y1 = BX - w / 2, BX + w / 2, top, top + h
    if kind == "box":
        return (f"M {x0 + 6} {y0} L {x1 - 6} {y0} Q {x1} {y0} {x1} {y0 + 6} L {x1 + 2} {y1 - 8} "
                f"Q {x1 + 2} {y1} {x1 - 8} {y1} L {x0 + 8} {y1} Q {x0 - 2} {y1} {x0 - 2} {y1 - 8} "
                f"L {x0} {y0 + 6} Q {x0} {y0} {x0 + 6} {y0} Z")
    if kind == "tote":
        return (f"M {x0 + 6} {y0} L {x1 - 6} {y0} L {x1 + 8} {y1 - 6} "
                f"Q {x1 + 8} {y1} {x1 + 2} {y1} "
                f"L {x0 - 2} {y1} Q {x0 - 8} {y1} {x0 - 8} {y1 - 6} Z")
    if kind == "bucket":
        return (f"M {x0} {y0} L {x1} {y0} L {x1 - 6} {y1 - 8} Q {BX} {y1 + 6} {x0 + 6} {y1 - 8} Z")
    if kind == "round":
        r = w / 2
        return (f"M {BX - r} {y0 + r} A {r} {r} 0 1 1 {BX + r} {y0 + r} "
                f"A {r} {r} 0 1 1 {BX - r} {y0 + r} Z")
    if kind == "heart":
        s = w / 2.3
        return heart_path(BX, y0 + h * 0.55, s).replace(" Z", "") + " Z"
    if kind == "moon":        # a half-moon purse, flat side up
        return (f"M {x0} {y0} L {x1} {y0} C {x1} {y0 + h * 1.2} {x0} {y0 + h * 1.2} {x0} {y0} Z")
    if kind == "star":
        return star_path(BX, y0 + h * 0.55, w / 2, w / 4.2)
    if kind == "strawberry":
        return (f"M {x0} {y0 + 8} C {x0 - 2} {y0 - 4} {x1 + 2} {y0 - 4} {x1} {y0 + 8} "
                f"C {x1} {y0 + h * 0.6} {BX + 8} {y1} {BX} {y1} "
                f"C {BX - 8} {y1} {x0} {y0 + h * 0.6} "
                f"{x0} {y0 + 8} Z")
    if kind == "shell":
        return (f"M {x0} {y1 - 10} C {x0 - 4} {y0 - 6} {x1 + 4} {y0 - 6} {x1} {y1 - 10} "
                f"L {BX + 8} {y1} L {BX - 8} {y1} Z")
    if kind == "cone":
        return (f"M {x0} {y0 + 20} L {x1} {y0 + 20} L {BX} {y1} Z")
    if kind == "envelope":
        return (f"M {x0} {y0} L {x1} {y0} L {x1} {y1} L {x0} {y1} Z")
    raise ValueError(kind)


def _trim(kind, a, top, w, h):
    x0, x1 = BX - w / 2, BX + w / 2
    if kind == "flap":
        colour, = a
        return (f'<path d="M {x0} {top + 2} L {x1} {top + 2} L {x1 - 2} {top + h * 0.38} '
                f'Q {BX} {top + h * 0.55} {x0 + 2} {top + h * 0.38} Z" fill="{colour}" {ink(2)}/>'
                f'<circle cx="{BX}" cy="{top + h * 0.46:.1f}" r="4.5" fill="{YELLOW}" {ink(1.6)}/>')
    if kind == "envelope_flap":
        colour, = a
        return (f'<path d="M {x0} {top} L {BX} {top + h * 0.6} L {x1} {top} Z" fill="{colour}" '
                f'{ink(2)}/>'
                f'<path d="{heart_path(BX, top + h * 0.52, 6)}" fill="#FF4D6D" {ink(1.5)}/>')
    if kind == "zip":
        return fit.line(f"M {x0 + 8} {top + 14} Q {BX} {top + 8} {x1 - 8} {top + 14}", PLUM, 2,
                        0.8, "3 3")
    if kind == "motif":
        m, dy, s, colour = a
        return trim.motif(m, BX, top + dy, s, colour)
    if kind == "bow":
        colour, dx, dy, s = a
        return trim.bow(BX + dx, top + dy, s, colour)
    if kind == "ears":       # a bunny's or a cat's ears on top
        colour, inner, pointed = a
        out = ""
        for k in (-1, 1):
            if pointed:
                d = (f"M {BX + k * 8} {top + 4} L {BX + k * 20} {top - 14} L {BX + k * 24} "
                     f"{top + 8} Z")
            else:
                d = (f"M {BX + k * 6} {top + 4} C {BX + k * 2} {top - 30} {BX + k * 18} {top - 30} "
                     f"{BX + k * 16} {top + 4} Z")
            out += f'<path d="{d}" fill="{colour}" {ink(2)}/>'
            out += (f'<path d="{d}" fill="{inner}" transform="translate({BX + k * 12} {top}) '
                    f'scale(0.5) translate({-(BX + k * 12)} {-top})"/>')
        return out
    if kind == "face":
        cy = top + h * 0.5
        return (f'<circle cx="{BX - 9}" cy="{cy}" r="2.8" fill="{PLUM}"/>'
                f'<circle cx="{BX + 9}" cy="{cy}" r="2.8" fill="{PLUM}"/>'
                f'<path d="M {BX - 4} {cy + 7} Q {BX} {cy + 10} {BX + 4} {cy + 7}" fill="none" '
                f'{ink(1.8)}/>'
                + "".join(f'<ellipse cx="{BX + k * 15}" cy="{cy + 7}" rx="4" ry="2.5" '
                          f'fill="#FF9EC7" opacity="0.8"/>' for k in (-1, 1))
                + (f'<path d="M {BX - 20} {cy + 2} L {BX - 28} {cy} M {BX + 20} {cy + 2} '
                   f'L {BX + 28} {cy}" fill="none" {ink(1.6)}/>' if a and a[0] else ""))
    if kind == "seeds":
        return "".join(f'<ellipse cx="{BX + dx}" cy="{top + dy}" rx="1.8" ry="2.8" '
                       f'fill="{YELLOW}"/>' for dx, dy in ((-14, 20), (0, 18), (14, 20), (-8, 32),
                                                          (8, 32), (-14, 42), (14, 42), (0, 46),
                                                          (0, 58)))
    if kind == "leaves":
        return (bl.leaf(BX, top + 4, 16, -150, "#6BCB77") + bl.leaf(BX, top + 4, 16, -30, "#6BCB77")
                + bl.leaf(BX, top + 4, 14, -90, "#57C27A"))
    if kind == "scoop":
        colour, = a
        return (f'<path d="M {x0 - 2} {top + 22} C {x0 - 8} {top + 8} {x0 + 4} {top - 8} {BX} '
                f'{top - 8} C {x1 - 4} {top - 8} {x1 + 8} {top + 8} {x1 + 2} {top + 22} '
                f'Q {BX + 10} '
                f'{top + 28} {BX} {top + 22} Q {BX - 10} {top + 28} {x0 - 2} {top + 22} Z" '
                f'fill="{colour}" {ink(2)}/>'
                f'<circle cx="{BX}" cy="{top - 10}" r="5" fill="#FF3B5C" {ink(1.6)}/>')
    if kind == "lines":      # the ribs of a shell, the weave of a basket
        colour, n = a
        return "".join(fit.line(f"M {BX} {top + h} L {BX + (i / (n - 1) * 2 - 1) * w * 0.45:.1f} "
                                f"{top + 6}", colour, 1.8, 0.6) for i in range(n))
    if kind == "blooms":
        return "".join(bl.bloom(BX + dx, top + dy, r, 5, "round", (c,), YELLOW, centre_r=r * 0.3,
                                stroke=1.6) for dx, dy, r, c in a)
    if kind == "stickers":
        return (f'<path d="{star_path(BX - 14, top + 20, 8, 3.8)}" fill="{YELLOW}" {ink(1.5)}/>'
                f'<path d="{heart_path(BX + 12, top + 30, 7)}" fill="#FF5C8A" {ink(1.5)}/>'
                f'<circle cx="{BX - 6}" cy="{top + 42}" r="5" fill="#7FE7E0" {ink(1.5)}/>')
    if kind == "clasp":
        return (f'<rect x="{BX - 6}" y="{top - 4}" width="12" height="8" rx="3" fill="{YELLOW}" '
                f'{ink(1.6)}/>')
    raise ValueError(kind)


P = Paint
# (paint, body kind, top, width, height, handle kind, handle colour, trims)
BAGS = [
    (P("#FF8FC0", "#F0609E"), "heart", 626, 64, 58, "arch", "#FF4F9A",
     (("clasp",),)),
    (P("#9ED8FF", "#6AB8F2"), "round", 624, 58, 58, "strap", "#4F9FE0",
     (("zip",), ("motif", "star", 32, 12, "#FFD23F"))),
    (P("#FFF1B8", "#FFE066", "flowers", "#FF7BA9", 20, "#7FB8FF"), "tote", 630, 56, 52,
     "strap", "#FF9F43", ()),
    (P("#FF6B6B", "#E04848"), "box", 628, 62, 46, "arch", "#C93A3A", (("flap", "#E04848"),)),
    (P("#A8F0D2", "#62D3AA", "dots", WHITE, 12), "bucket", 628, 58, 54, "strap", "#3FAE85",
     (("bow", "#FF8FC0", 0, 8, 9),)),
    (P("#C9A2FF", "#9460F0", "sparkles", WHITE, 14), "star", 616, 74, 70, "chain", YELLOW, ()),
    (P("#FFFFFF", "#EDE6F5"), "round", 630, 56, 56, "arch", "#FFB3CE",
     (("ears", WHITE, "#FFC2DC", False), ("face", False))),
    (P("#FF4D6D", "#E02F50"), "strawberry", 628, 58, 62, "arch", "#6BCB77",
     (("seeds",), ("leaves",))),
    (P("#F7C99B", "#E3A86F", "checks", "#C98B52", 10), "bucket", 632, 66, 48, "arch", "#C98B52",
     (("blooms", (-18, -2, 9, "#FF8FC0"), (2, -6, 10, WHITE), (20, -1, 8, "#FFD23F")),)),
    (P("#E7D4FF", "#C3A2FF"), "moon", 632, 66, 40, "beads", WHITE, (("clasp",),)),
    (P("#FFB067", "#FF8A3D"), "round", 628, 58, 58, "strap", "#FF8A3D",
     (("ears", "#FFB067", "#FFD0A0", True), ("face", True))),
    (P("#FFFFFF", "#FFFFFF", "rainbow", WHITE, 38), "envelope", 630, 66, 40, "chain", YELLOW,
     (("envelope_flap", "#FFFFFF"),)),
    (P("#7FE7E0", "#2EC4B6"), "shell", 630, 66, 50, "beads", "#FFC2DC", (("lines", PLUM, 7),)),
    (P("#F7C99B", "#E3A86F", "checks", "#D69A5E", 10), "cone", 628, 50, 70, "strap", "#FF8FC0",
     (("scoop", "#FFD6E8"),)),
    (P("#FFB3D6", "#FF8FC0"), "box", 626, 64, 50, "arch", "#B5744A", (("stickers",),)),
]


def bag_markup(pid, index, in_hand=True):
    paint, kind, top, w, h, hk, hc, trims = BAGS[index]
    out = f"<defs>{fit.paint_defs(pid, paint)}</defs>"
    hy = top + (18 if kind in ("round", "heart", "strawberry", "shell", "star") else 2)
    if kind == "cone":
        hy = top + 20
    half = w / 2 - (12 if kind in ("round", "heart", "star", "strawberry", "shell") else 8)
    if kind == "cone":
        half = w / 2 - 8
    out += handle(hk, hy, half, hc)
    out += fit.painted(pid, body_path(kind, top, w, h), paint, defs=False)
    out += fit.shine(f"M {BX - w / 2 + 10} {top + 16} Q {BX - w / 2 + 8} {top + h / 2} "
                     f"{BX - w / 2 + 14} {top + h * 0.7}", 4, 0.5)
    for t in trims:
        out += _trim(t[0], t[1:], top, w, h)
    if in_hand:
        out += grip_markup()
    return out


def bag_box(index):
    _, kind, top, w, h, *_ = BAGS[index]
    t = min(GRIP[1] - 24, top - 34)
    return (BX - w / 2 - 12, t, w + 24, top + h + 14 - t)


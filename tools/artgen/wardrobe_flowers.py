"""Flowers for her hair: single blooms by her parting, clusters, a crown, a headband, clips.

Each item is a list of parts placed in her coordinates on the hair: most sit on the right of her
crown (SIDE), the crown and the headband follow the top of her head (CROWN_ARC).
"""
import math

from character import PLUM, WHITE, YELLOW, ink
import wardrobe_blooms as bl
import wardrobe_fit as fit
import wardrobe_trims as trim

SIDE = (428, 80)                 # the spot above her right temple
OTHER_SIDE = (272, 80)
# The top of her head, left to right, where a crown or a headband lies.
CROWN_ARC = ((262, 132), (272, 96), (298, 66), (350, 54), (402, 66), (428, 96), (438, 132))


def _arc_points(n, inset=0.0):
    """n points spread along the crown arc (a smooth curve through CROWN_ARC)."""
    pts = []
    for i in range(n):
        f = i / (n - 1)
        a = math.radians(180 - 180 * f)
        # an ellipse that fits the arc's ends and its top
        pts.append((350 + (88 - inset) * math.cos(a) * 1.0, 132 - (78 - inset) * math.sin(a)))
    return pts


def _crown(colours, n=9, r=13):
    out = fit.line(fit.pts_path(_arc_points(24)), "#3E9E52", 5)
    pts = _arc_points(n)
    for i, (x, y) in enumerate(pts):
        if i % 2:
            out += bl.leaf(x, y, 16, -60 + 120 * i / (n - 1) - 90)
    for i, (x, y) in enumerate(pts):
        c = colours[i % len(colours)]
        out += bl.bloom(x, y, r if i % 2 == 0 else r * 0.8, 5, "round", (c,), YELLOW,
                        turn=i * 17)
    return out


def _headband(colour, flowers):
    pts = _arc_points(24, 2)
    d = fit.pts_path(pts)
    out = fit.line(d, PLUM, 14) + fit.line(d, colour, 10)
    for (i, c, r) in flowers:
        x, y = _arc_points(9, 2)[i]
        out += bl.bloom(x, y, r, 6, "round", (c,), YELLOW, turn=10 * i)
    return out


def _parts(parts):
    out = ""
    for kind, *a in parts:
        if kind == "bloom":
            (x, y), r, kw = a
            out += bl.bloom(x, y, r, **kw)
        elif kind == "leaf":
            (x, y), length, angle = a
            out += bl.leaf(x, y, length, angle)
        elif kind == "rose":
            (x, y), r, c, dark, light = a
            out += bl.rose(x, y, r, c, dark, light)
        elif kind == "star_bloom":
            (x, y), r, colours = a
            out += bl.star_bloom(x, y, r, colours)
        elif kind == "crown":
            out += _crown(*a)
        elif kind == "headband":
            out += _headband(*a)
        elif kind == "bow":
            (x, y), s, c = a
            out += trim.bow(x, y, s, c)
        elif kind == "stamen":    # the long stamen of a hibiscus or a lily
            (x, y), length, angle, c = a
            ex = x + length * math.cos(math.radians(angle))
            ey = y + length * math.sin(math.radians(angle))
            out += (fit.line(f"M {x} {y} L {ex:.1f} {ey:.1f}", PLUM, 5)
                    + fit.line(f"M {x} {y} L {ex:.1f} {ey:.1f}", c, 2.6)
                    + f'<circle cx="{ex:.1f}" cy="{ey:.1f}" r="4" fill="{YELLOW}" {ink(1.6)}/>')
        elif kind == "face":       # a pansy's dark middle
            (x, y), r, c = a
            out += (f'<path d="M {x} {y} L {x - r} {y - r * 0.5} Q {x} {y - r * 1.1} {x + r} '
                    f'{y - r * 0.5} Z" fill="{c}" opacity="0.8"/>')
        else:
            raise ValueError(kind)
    return out


SX, SY = SIDE
FLOWERS = [
    # a big pink hibiscus
    [("leaf", (SX + 10, SY + 8), 26, 30), ("leaf", (SX - 6, SY + 10), 24, 130),
     ("bloom", SIDE, 30, dict(petals=5, kind="wide", colours=("#FF6FAE",), centre="#FFD23F",
                              centre_r=6, turn=12)),
     ("stamen", SIDE, 24, -60, "#FF3D8B")],
    # a white daisy
    [("bloom", SIDE, 28, dict(petals=12, kind="long", colours=(WHITE,), centre=YELLOW,
                              centre_r=9, width=5, dots=True))],
    # a red rose with leaves
    [("leaf", (SX + 4, SY + 12), 26, 40), ("leaf", (SX - 4, SY + 12), 26, 140),
     ("rose", SIDE, 24, "#FF4D6D", "#B8183C", "#FF7A8F")],
    # a sunflower
    [("bloom", SIDE, 30, dict(petals=14, kind="pointed", colours=("#FFD23F", "#FFB800"),
                              centre="#8A5230", centre_r=12, width=6, dots=True))],
    # three cherry blossoms
    [("bloom", (SX - 16, SY + 8), 17, dict(petals=5, kind="notched", colours=("#FFC2DC",),
                                           centre="#FF6FAE", centre_r=4)),
     ("bloom", (SX + 16, SY + 14), 15, dict(petals=5, kind="notched", colours=("#FFD6E8",),
                                            centre="#FF6FAE", centre_r=4, turn=20)),
     ("bloom", (SX + 2, SY - 12), 18, dict(petals=5, kind="notched", colours=("#FFB3D1",),
                                           centre="#FF6FAE", centre_r=4, turn=8))],
    # a crown of little flowers
    [("crown", ("#FF8FC0", "#FFFFFF", "#FFD23F", "#B18CF2", "#7FD7FF"))],
    # a cluster of blue forget-me-nots
    [("leaf", (SX + 8, SY + 14), 20, 50)]
    + [("bloom", (SX + dx, SY + dy), 10, dict(petals=5, kind="round", colours=("#7FB8FF",),
                                              centre=YELLOW, centre_r=3, turn=dx * 3))
       for dx, dy in ((-14, -6), (4, -14), (16, 2), (-4, 8), (-20, 12), (10, 18), (20, -14))],
    # a purple pansy
    [("bloom", SIDE, 28, dict(petals=5, kind="wide", colours=("#9B5DE5", "#C49BFF", "#9B5DE5",
                                                              "#FFD23F", "#C49BFF"),
                              centre=YELLOW, centre_r=5, turn=36)),
     ("face", SIDE, 12, "#4A2545")],
    # a yellow daisy and a pink bow, on the other side
    [("bow", (OTHER_SIDE[0] + 8, OTHER_SIDE[1] + 18), 15, "#FF8FC0"),
     ("bloom", OTHER_SIDE, 24, dict(petals=10, kind="long", colours=("#FFE066",), centre="#FF8C42",
                                    centre_r=8, width=5))],
    # an orange lily
    [("leaf", (SX + 6, SY + 12), 28, 60),
     ("bloom", SIDE, 32, dict(petals=6, kind="pointed", colours=("#FF9F43", "#FFB86B"),
                              centre="#FF7A00", centre_r=5, width=10)),
     ("stamen", SIDE, 18, -100, "#C0392B"), ("stamen", SIDE, 18, -40, "#C0392B"),
     ("stamen", SIDE, 18, 20, "#C0392B")],
    # a mint headband with three flowers
    [("headband", "#7FE3B9", ((2, "#FF8FC0", 12), (4, "#FFFFFF", 14), (6, "#FFD23F", 12)))],
    # two little flower clips, one on each side
    [("bloom", OTHER_SIDE, 16, dict(petals=6, kind="round", colours=("#FF6FAE",), centre=WHITE,
                                    centre_r=5)),
     ("bloom", SIDE, 16, dict(petals=6, kind="round", colours=("#FF6FAE",), centre=WHITE,
                              centre_r=5))],
    # a lilac peony in layers
    [("leaf", (SX + 8, SY + 12), 24, 40), ("leaf", (SX - 8, SY + 12), 24, 140),
     ("bloom", SIDE, 30, dict(petals=8, kind="round", colours=("#E0C3FF", "#CDA5FF", "#B98CFF"),
                              centre="#F7E6FF", layers=3, centre_r=7))],
    # a red poppy
    [("bloom", SIDE, 28, dict(petals=4, kind="wide", colours=("#FF3B3B",), centre="#2B1526",
                              centre_r=8, turn=45, dots=True))],
    # a rainbow flower with a star
    [("star_bloom", SIDE, 28, ("#FF5C8A", "#FFA94D", "#FFD23F", "#5CD68A", "#5BB8F8",
                               "#B18CF2"))],
]


def flower_markup(pid, index):
    return _parts(FLOWERS[index])


def flower_box(index):
    kinds = {p[0] for p in FLOWERS[index]}
    if kinds & {"crown", "headband"}:
        return (248, 36, 204, 112)
    xs = [p[1][0] for p in FLOWERS[index] if isinstance(p[1], tuple)]
    if min(xs) < 350:
        return (240, 40, 220, 80) if max(xs) > 350 else (232, 40, 80, 80)
    return (SX - 40, SY - 40, 80, 80)


def icon_box(index):
    """The box of a flower's small picture: one of a pair of clips is enough."""
    spots = [p[1] for p in FLOWERS[index] if p[0] == "bloom"]
    if len(spots) == 2 and abs(spots[0][0] - spots[1][0]) > 100:
        return (SX - 26, SY - 26, 52, 52)
    return flower_box(index)


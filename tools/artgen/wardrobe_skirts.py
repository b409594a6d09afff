"""Skirts: one outline generator (waist to hem, in several silhouettes and hems) used for single
skirts, tiers and layered tulle."""
import math
from dataclasses import dataclass, field

from character import PLUM, WHITE, YELLOW, ink, mirror_x, smooth_run, star_path
import wardrobe_fit as fit
import wardrobe_trims as trim
from wardrobe_fit import Paint

WAIST_Y = 486           # where a skirt begins, under her top
WAIST_HW = 70.0


@dataclass(frozen=True)
class Skirt:
    paint: Paint
    hem_y: float = 660
    hem_hw: float = 112
    shape: str = "aline"          # aline, bubble, pencil
    hem: str = "curve"            # curve, wavy, zigzag, fluffy, scallop, slant
    layers: tuple = ()            # extra layers under it: ((hem_y, hem_hw, Paint), ...)
    pleats: int = 0               # fold lines from waist to hem
    trims: tuple = field(default_factory=tuple)


HIP_Y, HIP_HW = 548, 90.0     # wide enough here to hide her shorts
HANDS_Y, HANDS_HW = 614, 104.0  # above this, inside her hands so they stay in front


def profile(s):
    """(y, half width) points of the skirt's side from the waist to the hem."""
    h, top = s.hem_y, [(WAIST_Y, WAIST_HW), (HIP_Y, HIP_HW)]
    if s.shape == "pencil":
        pts = top + [(h, max(HIP_HW, s.hem_hw))]
    elif s.shape == "mermaid":
        pts = top + [(h - 90, HIP_HW), (h - 30, (HIP_HW + s.hem_hw) / 2 - 6), (h, s.hem_hw)]
    elif s.shape == "tutu":
        pts = top + [(min(600, h - 30), 100), (h - 12, s.hem_hw - 6), (h, s.hem_hw)]
    elif s.shape == "bubble":
        pts = top + [(600, 100), (h - 28, s.hem_hw), (h, s.hem_hw - 14)]
    else:   # a-line
        f = (HANDS_Y - HIP_Y) / (h - HIP_Y)
        pts = top + [(HANDS_Y, HIP_HW + (s.hem_hw - HIP_HW) * f), (h, s.hem_hw)]
    return [(y, min(w, HANDS_HW) if y <= HANDS_Y else w) for y, w in pts]


def half_width(y, s):
    """The skirt's half width at height y."""
    pts = profile(s)
    for (y0, w0), (y1, w1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return w0 + (w1 - w0) * (y - y0) / max(1e-6, y1 - y0)
    return pts[-1][1] if y > pts[-1][0] else pts[0][1]


def _hem(x0, hem_y, kind, n=7, left=None):
    """The hem from the right corner (x0, hem_y) to the left one (mirrored, or `left`)."""
    x1, y1 = left or (700 - x0, hem_y)
    w = (x0 - x1) / n
    if kind == "curve":
        return f"Q 350 {hem_y + 16} {x1:.1f} {y1:.1f} "
    if kind == "slant":
        return f"C {x0 - 60:.1f} {hem_y + 12} {x1 + 60:.1f} {y1 + 4:.1f} {x1:.1f} {y1:.1f} "
    out = ""
    for i in range(n):
        a = x0 - i * w
        sag = 6 * math.sin(math.pi * (i + 0.5) / n)
        if kind == "wavy":
            out += f"Q {a - w / 2:.1f} {hem_y + 18 + sag:.1f} {a - w:.1f} {hem_y + sag:.1f} "
        elif kind == "zigzag":
            out += f"L {a - w / 2:.1f} {hem_y + 16 + sag:.1f} L {a - w:.1f} {hem_y + sag:.1f} "
        elif kind in ("fluffy", "scallop"):
            out += (f"A {w / 2:.1f} {w / 2 * (0.8 if kind == 'fluffy' else 0.6):.1f} 0 0 1 "
                    f"{a - w:.1f} {hem_y + sag:.1f} ")
        else:
            raise ValueError(kind)
    return out


SLANT_RISE = 64       # how much shorter a wrap skirt is on her left


def skirt_path(s, hem_y=None, hem_hw=None):
    """One skirt outline; hem_y and hem_hw override the skirt's own (for its layers)."""
    if hem_y is not None:
        s = Skirt(s.paint, hem_y, hem_hw, s.shape, s.hem)
    right = [(350 + w, y) for y, w in profile(s)]
    d = f"M {700 - right[0][0]:.1f} {WAIST_Y} L {right[0][0]:.1f} {WAIST_Y} "
    d += smooth_run(right) + " "
    if s.hem == "slant":      # a wrap skirt, shorter on her right-hand side
        top = s.hem_y - SLANT_RISE
        left = [(700 - 350 - w, y) for y, w in profile(s) if y < top]
        corner = (350 - half_width(top, s), top)
        d += _hem(right[-1][0], s.hem_y, "slant", left=corner)
        left = [corner] + left[::-1]
    else:
        left = mirror_x(right)[::-1]
        d += _hem(right[-1][0], s.hem_y, s.hem, 9 if s.hem == "fluffy" else 7)
    return d + smooth_run(left) + " Z"


def _pleat_lines(s, n, colour=PLUM):
    out = ""
    for i in range(1, n):
        f = i / n * 2 - 1
        x0 = 350 + f * WAIST_HW * 0.9
        x1 = 350 + f * (half_width(s.hem_y, s) - 6)
        out += fit.line(f"M {x0:.1f} {WAIST_Y + 6} L {x1:.1f} {s.hem_y + 6}", colour, 2, 0.4)
    return out


def _trim(kind, args, s):
    if kind in ("buttons", "bow", "motif"):
        return trim.plain_trims()[kind](*args)
    if kind == "band":     # a ribbon along the hem
        colour, up = args
        y = s.hem_y - up
        hw0, hw1 = half_width(y - 8, s), half_width(y + 8, s)
        return (f'<path d="M {350 - hw0:.1f} {y - 8:.1f} Q 350 {y + 6:.1f} {350 + hw0:.1f} '
                f'{y - 8:.1f} L {350 + hw1:.1f} {y + 8:.1f} Q 350 {y + 22:.1f} {350 - hw1:.1f} '
                f'{y + 8:.1f} Z" fill="{colour}" {ink(2)}/>')
    if kind == "lace":
        colour, = args
        hw = half_width(s.hem_y, s)
        return trim.scallop_edge(350 - hw + 4, 350 + hw - 4, s.hem_y + 6, 8, colour)
    if kind == "pockets":
        colour, = args
        return "".join(trim.pocket(350 + k * 52, 590, 34, 30, colour, WHITE) for k in (-1, 1))
    if kind == "stitch":
        colour, = args
        hw = half_width(s.hem_y - 10, s)
        return fit.line(f"M {350 - hw + 6:.1f} {s.hem_y - 6} Q 350 {s.hem_y + 8} "
                        f"{350 + hw - 6:.1f} {s.hem_y - 6}", colour, 2.4, 0.9, "5 5")
    if kind == "sparkle":
        out = ""
        for x, y, r in args:
            out += f'<path d="{star_path(x, y, r, r * 0.45)}" fill="{YELLOW}" {ink(1.6)}/>'
        return out
    raise ValueError(kind)


def skirt_markup(pid, s, with_defs=True):
    out = ""
    if with_defs:
        defs = fit.paint_defs(pid, s.paint)
        for i, (_, _, p) in enumerate(s.layers):
            defs += fit.paint_defs(f"{pid}_l{i}", p)
        out += f"<defs>{defs}</defs>"
    for i, (hy, hhw, p) in enumerate(s.layers):
        out += fit.painted(f"{pid}_l{i}", skirt_path(s, hy, hhw), p, defs=False)
    d = skirt_path(s)
    out += fit.painted(pid, d, s.paint, defs=False)
    if s.pleats:
        out += _pleat_lines(s, s.pleats)
    out += fit.shine(f"M {350 - WAIST_HW + 10} 560 Q {350 - WAIST_HW - 2} 600 "
                     f"{350 - half_width(s.hem_y - 20, s) + 16:.1f} {s.hem_y - 20}", 6, 0.35)
    for kind, *args in s.trims:
        out += _trim(kind, args, s)
    return out


def skirt_box(s):
    hw = max([s.hem_hw] + [l[1] for l in s.layers]) + 6
    bottom = max([s.hem_y] + [l[0] for l in s.layers]) + 24
    return (350 - hw, 520, 2 * hw, bottom - 520)


P = Paint
TULLE = "#FFD6EA"
# The longest hems stay above the tallest boots (y 784), which are drawn over the skirts.
SKIRTS = [
    # a pink tutu in three layers, with stars
    Skirt(P("#FFB3D6", "#FF7FB8"), 632, 136, "tutu", "fluffy",
          layers=((652, 150, P("#FFE3F0", "#FFC2DE")), (642, 144, P(TULLE, "#FFA6CF"))),
          trims=(("sparkle", (312, 600, 7), (372, 612, 6), (402, 594, 5), (330, 620, 5)),)),
    # a denim mini with buttons and pockets
    Skirt(P("#7DAEF0", "#4F82D6", "denim", "#1F3C88", 8), 640, 106, "aline", "curve",
          trims=(("stitch", "#FFD23F"), ("pockets", "#6C9BE3"),
                 ("buttons", 350, 556, 620, 4, "#FFD23F"))),
    # a red tartan skirt with pleats and a zig-zag hem
    Skirt(P("#FF6B6B", "#E04848", "checks", "#FFD0D0", 30), 664, 116, "aline", "zigzag",
          pleats=8),
    # a yellow skater skirt with white polka dots
    Skirt(P("#FFE066", "#FFC83D", "polka", WHITE, 30), 650, 124, "aline", "wavy"),
    # a mint skirt in three tiers with lace
    Skirt(P("#BDF5DE", "#7FE0B8", "dots", WHITE, 20), 612, 102, "aline", "wavy",
          layers=((712, 132, P("#A5EFD0", "#5ED3A3")), (664, 118, P("#CCF7E6", "#8FE6C2")))),
    # a purple bubble skirt with stars
    Skirt(P("#C9A2FF", "#9460F0", "stars", "#FFF3A0", 30), 656, 112, "bubble", "curve",
          trims=(("band", "#FFF3A0", 4),)),
    # a long blue skirt with flowers
    Skirt(P("#B9E4FF", "#7CC4F5", "flowers", WHITE, 34, "#FF9EC7"), 762, 126, "aline", "wavy"),
    # a rainbow skirt
    Skirt(P("#FFFFFF", "#FFFFFF", "rainbow", WHITE, 96), 680, 120, "aline", "scallop"),
    # a navy pencil skirt with silver sparkles
    Skirt(P("#4B4FA8", "#2E2F78", "sparkles", "#E6F0FF", 28, "#FFE27A"), 706, 94, "pencil",
          "curve", trims=(("band", "#E6F0FF", 10),)),
    # an orange wrap skirt with a big bow
    Skirt(P("#FFB067", "#FF8A3D", "diagonal", "#FFD0A0", 26), 690, 118, "aline", "slant",
          trims=(("bow", 398, 570, 16, "#FF5C8A"),)),
    # a lilac princess skirt down to her ankles, with hearts
    Skirt(P("#E7D4FF", "#B58CF5", "hearts", "#FF8FC0", 34, WHITE), 752, 148, "tutu", "scallop",
          layers=((766, 158, P("#FFF0FA", "#F6C9E8")),),
          trims=(("band", "#FFD23F", 10),)),
    # a green gingham picnic skirt with a strawberry heart
    Skirt(P("#C9F5B5", "#8FDC6E", "checks", WHITE, 28), 660, 114, "aline", "curve",
          trims=(("band", "#FF6B8B", 8), ("motif", "heart", 380, 604, 12, "#FF6B8B"))),
    # a coral skirt with a scalloped hem and white lace
    Skirt(P("#FF9F8F", "#FF6F61", "plain"), 654, 120, "aline", "scallop",
          trims=(("lace", WHITE),)),
    # a turquoise mermaid skirt with scales
    Skirt(P("#7FE7E0", "#2EC4B6", "zigzag", "#C8FFF8", 22), 756, 128, "mermaid", "zigzag"),
    # a white skirt with pink hearts and a pink ribbon
    Skirt(P("#FFFFFF", "#F6EEF7", "hearts", "#FF9EC7", 26), 676, 118, "aline", "curve",
          pleats=6, trims=(("band", "#FF8FC0", 12), ("bow", 350, 664, 10, "#FF5C8A"))),
]


"""Shoes and boots: drawn on her right foot and mirrored onto the left one.

A shoe is an upper (low, or a boot shaft up her leg to `top`), a sole, and trimmings: laces,
straps, a toe cap, bows, fur, ribbons, wheels, ears.
"""
from dataclasses import dataclass, field

import character as ch
from character import PLUM, WHITE, YELLOW, heart_path, ink, smooth_run, star_path
import wardrobe_fit as fit
import wardrobe_trims as trim
from wardrobe_fit import Paint

FX, FY = ch.FOOT_CENTRES[1]          # the right foot
BOTTOM = ch.FIGURE_BOTTOM
LOW_TOP = 850                        # where a low shoe's opening lies


def _leg_x(edge, y):
    """x of a leg edge (LEG_OUTER or LEG_INNER points) at height y."""
    pts = sorted(edge, key=lambda p: p[1])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return pts[-1][0] if y > pts[-1][1] else pts[0][0]


@dataclass(frozen=True)
class Shoe:
    paint: Paint
    top: float = LOW_TOP             # the top of the shoe: LOW_TOP for shoes, higher for boots
    sole: str = WHITE
    toe: str = None                  # a toe cap colour
    trims: tuple = field(default_factory=tuple)
    loose: float = 4.0               # how far a boot shaft stands off her leg


def upper_path(s):
    """The shoe's upper, round the foot, up to the opening (or the shaft's top)."""
    top = s.top
    if top < LOW_TOP - 4:   # a boot: up the leg
        ox = [(_leg_x(ch.LEG_OUTER, y) + s.loose, y) for y in (top, (top + 846) / 2, 846)]
        ix = [(_leg_x(ch.LEG_INNER, y) - s.loose, y) for y in (846, (top + 846) / 2, top)]
        d = (f"M {ix[-1][0]:.1f} {top} Q {FX - 10} {top - 5} {ox[0][0]:.1f} {top} "
             + smooth_run(ox) + " ")
        d += (f"C {FX + 34} 852 {FX + 34} {BOTTOM + 2} {FX + 8} {BOTTOM + 2} "
              f"L {FX - 8} {BOTTOM + 2} C {FX - 34} {BOTTOM + 2} {FX - 34} 852 "
              f"{ix[0][0]:.1f} 846 " + smooth_run(ix) + " Z")
        return d
    return (f"M {FX - 24} {top} Q {FX - 6} {top + 6} {FX + 10} {top} "
            f"C {FX + 32} {top + 4} {FX + 36} {BOTTOM + 2} {FX + 8} {BOTTOM + 2} "
            f"L {FX - 8} {BOTTOM + 2} C {FX - 36} {BOTTOM + 2} {FX - 34} {top + 4} "
            f"{FX - 24} {top} Z")


def sole_path(h=7):
    return (f"M {FX - 33} {BOTTOM - 6} Q {FX} {BOTTOM + 2} {FX + 33} {BOTTOM - 6} "
            f"C {FX + 34} {BOTTOM + 2} {FX + 26} {BOTTOM + h} {FX + 8} {BOTTOM + h} "
            f"L {FX - 8} {BOTTOM + h} C {FX - 26} {BOTTOM + h} {FX - 34} {BOTTOM + 2} "
            f"{FX - 33} {BOTTOM - 6} Z")


def _trim(kind, args, s):
    if kind == "laces":
        colour, y0, y1 = args
        out = ""
        n = max(2, int((y1 - y0) / 9))
        for i in range(n):
            y = y0 + (y1 - y0) * i / max(1, n - 1)
            out += fit.line(f"M {FX - 9} {y:.1f} L {FX + 9} {y + 5:.1f} M {FX + 9} {y:.1f} "
                            f"L {FX - 9} {y + 5:.1f}", colour, 2.6)
        return out
    if kind == "tongue":
        colour, y0 = args
        return (f'<path d="M {FX - 12} {y0 + 4} Q {FX - 1} {y0 - 8} {FX + 12} {y0 + 4} '
                f'L {FX + 10} 872 L {FX - 10} 872 Z" fill="{colour}" {ink(2)}/>')
    if kind == "strap":       # a strap across the foot with a button
        colour, y = args
        return (f'<path d="M {FX - 30} {y} Q {FX} {y - 6} {FX + 30} {y} L {FX + 31} {y + 8} '
                f'Q {FX} {y + 2} {FX - 31} {y + 8} Z" fill="{colour}" {ink(2)}/>'
                f'<circle cx="{FX + 18}" cy="{y + 3}" r="3.5" fill="{YELLOW}" {ink(1.4)}/>')
    if kind == "ankle_strap":
        colour, = args
        y = 836
        lx, rx = _leg_x(ch.LEG_INNER, y) - 3, _leg_x(ch.LEG_OUTER, y) + 3
        return (f'<path d="M {lx:.1f} {y} Q {FX - 8} {y + 5} {rx:.1f} {y} L {rx:.1f} {y + 7} '
                f'Q {FX - 8} {y + 12} {lx:.1f} {y + 7} Z" fill="{colour}" {ink(2)}/>'
                f'<path d="M {FX - 6} {y + 8} L {FX - 4} 860" stroke="{colour}" '
                f'stroke-width="6"/>')
    if kind == "bow":
        colour, y, size = args
        return trim.bow(FX, y, size, colour)
    if kind == "heart":
        colour, y, size = args
        return f'<path d="{heart_path(FX, y, size)}" fill="{colour}" {ink(1.8)}/>'
    if kind == "star":
        colour, x, y, size = args
        return f'<path d="{star_path(x, y, size, size * 0.48)}" fill="{colour}" {ink(1.8)}/>'
    if kind == "fur":         # a fluffy cuff round the boot's top
        colour, = args
        y = s.top
        lx, rx = _leg_x(ch.LEG_INNER, y) - s.loose - 6, _leg_x(ch.LEG_OUTER, y) + s.loose + 6
        n = 5
        w = (rx - lx) / n
        d = f"M {lx:.1f} {y + 8} "
        for i in range(n):
            d += f"A {w / 2:.1f} {w / 2:.1f} 0 0 1 {lx + (i + 1) * w:.1f} {y + 8} "
        for i in range(n):
            d += f"A {w / 2:.1f} {w / 2:.1f} 0 0 1 {rx - (i + 1) * w:.1f} {y + 8} "
        return f'<path d="{d} Z" fill="{colour}" {ink(2)}/>'
    if kind == "ribbons":     # ballet ribbons crossing up her ankle
        colour, top = args
        out = ""
        ys = [848, 830, 812, top]
        for i, (a, b) in enumerate(zip(ys, ys[1:])):
            la, lb = _leg_x(ch.LEG_INNER, a) - 1, _leg_x(ch.LEG_INNER, b) - 1
            ra, rb = _leg_x(ch.LEG_OUTER, a) + 1, _leg_x(ch.LEG_OUTER, b) + 1
            d = f"M {la:.1f} {a} L {rb:.1f} {b}" if i % 2 == 0 else f"M {ra:.1f} {a} L {lb:.1f} {b}"
            out += fit.line(d, PLUM, 7) + fit.line(d, colour, 4)
        return out
    if kind == "wheels":
        colours = args
        out = (f'<rect x="{FX - 30}" y="{BOTTOM + 4}" width="60" height="8" rx="3" '
               f'fill="#B9B4C9" {ink(2)}/>')
        for i, c in enumerate(colours):
            x = FX - 20 + 40 * i
            out += (f'<circle cx="{x}" cy="{BOTTOM + 16}" r="9" fill="{c}" {ink(2)}/>'
                    f'<circle cx="{x}" cy="{BOTTOM + 16}" r="3" fill="{WHITE}" {ink(1.2)}/>')
        return out
    if kind == "ears":        # bunny slippers
        colour, inner = args
        out = ""
        for dx, rot in ((-12, -18), (12, 18)):
            out += (f'<g transform="rotate({rot} {FX + dx} 852)">'
                    f'<ellipse cx="{FX + dx}" cy="838" rx="7" ry="17" fill="{colour}" {ink(2)}/>'
                    f'<ellipse cx="{FX + dx}" cy="840" rx="3.5" ry="11" fill="{inner}"/></g>')
        return out
    if kind == "face":
        return (f'<circle cx="{FX - 8}" cy="864" r="2.6" fill="{PLUM}"/>'
                f'<circle cx="{FX + 8}" cy="864" r="2.6" fill="{PLUM}"/>'
                f'<path d="{heart_path(FX, 870, 3.2)}" fill="#FF7FAF"/>'
                f'<ellipse cx="{FX - 15}" cy="872" rx="4" ry="2.5" fill="#FF9EC7" opacity="0.7"/>'
                f'<ellipse cx="{FX + 15}" cy="872" rx="4" ry="2.5" fill="#FF9EC7" opacity="0.7"/>')
    if kind == "holes":       # jelly shoes
        colour, = args
        return "".join(f'<ellipse cx="{FX + dx}" cy="{y}" rx="4" ry="3" fill="{colour}" '
                       f'{ink(1.4)}/>' for dx, y in ((-16, 862), (0, 858), (16, 862),
                                                     (-8, 870), (8, 870)))
    if kind == "sandal":      # straps over the foot instead of an upper
        colour, flower = args
        out = ""
        for y in (856, 868):
            out += (f'<path d="M {FX - 31} {y} Q {FX} {y - 6} {FX + 31} {y} L {FX + 31} {y + 7} '
                    f'Q {FX} {y + 1} {FX - 31} {y + 7} Z" fill="{colour}" {ink(2)}/>')
        return out + trim.motif("flower", FX, 858, 8, flower)
    raise ValueError(kind)


def _one_shoe(pid, s):
    out = ""
    sandal = any(t[0] == "sandal" for t in s.trims)
    if not sandal:
        out += fit.painted(pid, upper_path(s), s.paint, defs=False)
        if s.toe:
            out += (f'<path d="M {FX - 30} 868 Q {FX} 856 {FX + 30} 868 C {FX + 30} {BOTTOM} '
                    f'{FX + 16} {BOTTOM + 1} {FX} {BOTTOM + 1} C {FX - 16} {BOTTOM + 1} '
                    f'{FX - 30} {BOTTOM} {FX - 30} 868 Z" fill="{s.toe}" {ink(2)}/>')
        out += fit.shine(f"M {FX - 22} {max(s.top + 10, 856)} Q {FX - 26} 866 {FX - 18} 874",
                         4, 0.6)
    out += f'<path d="{sole_path()}" fill="{s.sole}" {ink(2)}/>'
    for kind, *args in s.trims:
        out += _trim(kind, args, s)
    return out


def shoes_markup(pid, s, with_defs=True, pair_gap=None):
    """Both shoes: the right one drawn, the left its mirror image (on her feet, or `pair_gap`
    apart for a small picture of the pair)."""
    one = _one_shoe(pid, s)
    defs = f"<defs>{fit.paint_defs(pid, s.paint)}</defs>" if with_defs else ""
    axis = 700 if pair_gap is None else 2 * (FX - 34) - pair_gap
    return defs + one + f'<g transform="translate({axis} 0) scale(-1 1)">{one}</g>'


def pair_box(s, pair_gap):
    """The box of both shoes drawn `pair_gap` apart."""
    x, y, w, h = shoes_box(s)
    left = (2 * (FX - 34) - pair_gap) - (FX + 36)
    return (left - 4, y, FX + 40 - left, h)


def shoes_box(s):
    top = min(s.top - 12, 824)
    if any(t[0] == "ears" for t in s.trims):
        top = min(top, 816)
    return (268, top, 164, BOTTOM + 30 - top)


P = Paint
SHOES = [
    # pink trainers with white laces
    Shoe(P("#FF8FC0", "#F0609E"), 842, WHITE, WHITE, (("tongue", "#FFC2DC", 842),
                                                      ("laces", WHITE, 850, 866))),
    # red Mary Janes with a strap
    Shoe(P("#FF5A6E", "#D93650"), LOW_TOP + 4, "#8A2A3A", None, (("strap", "#D93650", 852),)),
    # golden party shoes with a bow
    Shoe(P("#FFE27A", "#F5B324", "sparkles", WHITE, 12), LOW_TOP, "#F5B324", None,
         (("bow", "#FF5C8A", 858, 8),)),
    # yellow rain boots with white dots
    Shoe(P("#FFE066", "#FFC300", "polka", WHITE, 16), 786, "#F29F05", None, (), 6),
    # brown riding boots with a star
    Shoe(P("#B5744A", "#8A5230"), 784, "#5E3520", None,
         (("star", YELLOW, FX + 8, 806, 8),), 4),
    # fluffy pink boots
    Shoe(P("#FFB3D6", "#FF8FC0", "hearts", WHITE, 14), 796, "#FF6FAE", None,
         (("fur", "#FFF0F7"),), 6),
    # blue high-tops with a star
    Shoe(P("#6FB7FF", "#3F8CE8"), 812, WHITE, WHITE, (("tongue", "#A9D4FF", 812),
                                                      ("laces", WHITE, 820, 866),
                                                      ("star", YELLOW, FX + 22, 836, 6)), 4),
    # pale pink ballet shoes with ribbons
    Shoe(P("#FFD6E6", "#FFB3CE"), LOW_TOP + 2, "#FFB3CE", None,
         (("ribbons", "#FF9EC7", 790), ("bow", "#FF9EC7", 854, 5))),
    # bunny slippers
    Shoe(P("#FFFFFF", "#F3E6F1"), 846, "#FFD6E6", None,
         (("ears", WHITE, "#FFB3CE"), ("face",))),
    # purple ankle boots with a heart
    Shoe(P("#B68CFF", "#8A5CE8"), 806, "#5B3A9E", None, (("heart", "#FF8FC0", 826, 7),), 4),
    # mint sandals with a flower
    Shoe(P("#8FE6C2", "#5ED3A3"), LOW_TOP, "#5ED3A3", None,
         (("sandal", "#8FE6C2", "#FF9EC7"), ("ankle_strap", "#8FE6C2"))),
    # roller skates
    Shoe(P("#FFFFFF", "#EDE6F5"), 800, "#FF8FC0", "#FF8FC0",
         (("laces", "#FF5C8A", 808, 858), ("wheels", "#FFD23F", "#2EC4B6")), 5),
    # turquoise jelly shoes
    Shoe(P("#7FE7E0", "#2EC4B6"), LOW_TOP, "#25A89C", None, (("holes", "#C8FFF8"),)),
    # lilac princess slippers with a heart jewel
    Shoe(P("#E7D4FF", "#C3A2FF", "sparkles", WHITE, 10), LOW_TOP + 2, "#C3A2FF", None,
         (("heart", "#FF5C8A", 864, 6),)),
    # rainbow trainers
    Shoe(P("#FFFFFF", "#FFFFFF", "rainbow", WHITE, 36), 840, WHITE, WHITE,
         (("laces", WHITE, 848, 866),)),
]


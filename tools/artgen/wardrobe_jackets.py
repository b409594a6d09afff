"""Jackets: two front panels open over her top, sleeves over her blouse's, trimmings along the
front edges; and a poncho."""
from dataclasses import dataclass, field

import character as ch
from character import PLUM, WHITE, ink, mirror_x, smooth_run
import wardrobe_fit as fit
import wardrobe_trims as trim
from wardrobe_fit import Paint

P = Paint


@dataclass(frozen=True)
class Jacket:
    paint: Paint
    hem_y: float = 560
    sleeve: tuple = (1.0, 10.0, 4.0, 0.0)   # as a top's; None for a sleeveless one
    sleeve_paint: Paint = None
    gap: tuple = (24, 16, 18)               # the open front's half width: neck, middle, hem
    mid_y: float = 420
    loose: float = 7.0
    flare: float = 0.0
    round_front: bool = False
    cuff: str = None
    shape: str = "jacket"                   # jacket or poncho
    trims: tuple = field(default_factory=tuple)


def _front_edge(j, side, inset=0.0):
    """Points down the front edge of a panel, neck to hem (for zips, buttons, fur)."""
    _, front = fit.panel_points(j.hem_y, j.loose, j.flare, j.gap, j.mid_y)
    pts = front[::-1]
    if side < 0:
        pts = mirror_x(pts)
    return [(x + side * inset, y) for x, y in pts]


def _along(pts, f):
    """The point a fraction f along a polyline."""
    lens = [((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(pts, pts[1:])]
    goal = f * sum(lens)
    for (a, b), ln in zip(zip(pts, pts[1:]), lens):
        if goal <= ln:
            t = goal / ln if ln else 0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        goal -= ln
    return pts[-1]


def _jacket_trim(kind, args, j):
    if kind == "lapels":     # folded collar flaps by the neck
        colour, = args
        out = ""
        for k in (1, -1):
            gt, gm = j.gap[0], j.gap[1]
            d = (f"M {350 + k * gt} 302 L {350 + k * (gt + 18)} 306 L {350 + k * (gt + 14)} 340 "
                 f"L {350 + k * (gm + 8)} {j.mid_y} L {350 + k * gm} {j.mid_y} Z")
            out += f'<path d="{d}" fill="{colour}" {ink(2.2)}/>'
        return out
    if kind == "collar":     # a stand-up collar round the back of the neck
        colour, = args
        return (f'<path d="M 322 306 C 320 290 330 282 336 282 L 364 282 C 370 282 380 290 378 306 '
                f'L 372 304 L 366 292 L 334 292 L 328 304 Z" fill="{colour}" {ink(2.2)}/>')
    if kind == "zip":
        colour, = args
        pts = _front_edge(j, 1, -3)
        return (fit.line(fit.pts_path(pts), PLUM, 6) + fit.line(fit.pts_path(pts), colour, 3)
                + f'<rect x="{pts[1][0] - 4:.1f}" y="{pts[1][1] - 4:.1f}" width="8" height="12" '
                  f'rx="2" fill="{colour}" {ink(1.6)}/>')
    if kind == "buttons":
        colour, n = args
        out = ""
        for i in range(n):
            x, y = _along(_front_edge(j, -1, -9), 0.3 + 0.6 * i / max(1, n - 1))
            out += trim.buttons(x, y, y, 1, colour, 4.5)
        return out
    if kind == "double_buttons":
        colour, = args
        out = ""
        for k in (1, -1):
            for i in range(3):
                x, y = _along(_front_edge(j, k, -10 * k), 0.35 + 0.25 * i)
                out += trim.buttons(x, y, y, 1, colour, 4.5)
        return out
    if kind == "toggles":
        colour, = args
        out = ""
        for i in range(3):
            x, y = _along(_front_edge(j, 1, -8), 0.25 + 0.25 * i)
            out += (f'<rect x="{x - 3:.1f}" y="{y - 8:.1f}" width="6" height="16" rx="3" '
                    f'fill="{colour}" {ink(1.6)}/>')
        return out
    if kind == "fur":        # a fluffy trim down the front edges and along the hem
        colour, = args
        out = ""
        for k in (1, -1):
            pts = _front_edge(j, k, -k * 2)
            d = fit.pts_path(pts)
            out += fit.line(d, PLUM, 15) + fit.line(d, colour, 11)
        hw = fit.hem_width(j.hem_y, j.loose, j.flare)
        for k in (1, -1):
            d = (f"M {350 + k * (j.gap[2] + 4)} {j.hem_y + 6} "
                 f"Q {350 + k * (hw / 2 + j.gap[2] / 2):.1f} {j.hem_y + 10} "
                 f"{350 + k * hw:.1f} {j.hem_y}")
            out += fit.line(d, PLUM, 15) + fit.line(d, colour, 11)
        return out
    if kind == "fur_cuffs":
        colour, = args
        t1, grow, puff, flare = j.sleeve
        out = ""
        for side in (1, -1):
            e = fit.puff_extra(t1, t1, grow, puff, flare)
            o, i = fit.arm_band(side, t1 - 0.02, t1 - 0.02, lambda t: e - 2, steps=1)
            out += (fit.line(f"M {o[0][0]:.1f} {o[0][1]:.1f} L {i[0][0]:.1f} {i[0][1]:.1f}",
                             PLUM, 15) +
                    fit.line(f"M {o[0][0]:.1f} {o[0][1]:.1f} L {i[0][0]:.1f} {i[0][1]:.1f}",
                             colour, 11))
        return out
    if kind == "pockets":
        colour, y = args
        return "".join(trim.pocket(350 + k * 50, y, 30, 24, colour, WHITE) for k in (1, -1))
    if kind == "flaps":      # pocket flaps on a blazer or a coat
        colour, y = args
        return "".join(f'<path d="M {350 + k * 34} {y} L {350 + k * 66} {y} L {350 + k * 64} '
                       f'{y + 10} Q {350 + k * 50} {y + 14} {350 + k * 36} {y + 10} Z" '
                       f'fill="{colour}" {ink(2)}/>' for k in (1, -1))
    if kind == "band":       # a knitted band along the hem
        colour, = args
        hw = fit.hem_width(j.hem_y, j.loose, j.flare)
        out = ""
        for k in (1, -1):
            x0, x1 = 350 + k * (j.gap[2] + 2), 350 + k * hw
            out += (f'<path d="M {x0:.1f} {j.hem_y - 6} L {x1:.1f} {j.hem_y - 12} '
                    f'L {x1:.1f} {j.hem_y} Q {(x0 + x1) / 2:.1f} {j.hem_y + 8} {x0:.1f} '
                    f'{j.hem_y + 8} Z" fill="{colour}" {ink(2)}/>')
        return out
    if kind == "sash":
        y, colour = args
        return trim.sash(y, fit.hem_width(y, j.loose, j.flare) + 2, colour, colour)
    if kind == "patch":
        return trim.motif(*args)
    if kind == "stitches":
        colour, = args
        out = ""
        for k in (1, -1):
            pts = _front_edge(j, k, -k * 6)
            out += fit.line(fit.pts_path(pts), colour, 2, 0.9, "5 4")
        return out
    if kind == "fringe":     # the fringe round a poncho's hem
        colour, = args
        out = ""
        for i in range(17):
            f = i / 16
            x = 350 + (f * 2 - 1) * 150
            y = _poncho_hem_y(x)
            out += fit.line(f"M {x:.1f} {y:.1f} L {x:.1f} {y + 16:.1f}", PLUM, 5)
            out += fit.line(f"M {x:.1f} {y:.1f} L {x:.1f} {y + 15:.1f}", colour, 2.6)
        return out
    if kind == "strings":
        colour, = args
        return (fit.line("M 338 310 Q 334 350 338 380 M 362 310 Q 366 350 362 380", colour, 3)
                + "".join(f'<circle cx="{x}" cy="382" r="4" fill="{colour}" {ink(1.6)}/>'
                          for x in (338, 362)))
    raise ValueError(kind)


def _poncho_hem_y(x):
    """A poncho's hem: a soft V from its corners (x 350 +/- 150) down to the middle."""
    f = abs(x - 350) / 150
    return 566 - 80 * f ** 1.3


def poncho_path():
    right = [(374, 300), (408, 310), (446, 340), (476, 390), (494, 450), (500, 486)]
    hem = [(350 + 150 * (1 - i / 8), _poncho_hem_y(350 + 150 * (1 - i / 8))) for i in range(9)]
    left = mirror_x(right)[::-1]
    hem_l = mirror_x(hem[:-1])[::-1]
    return (f"M 326 300 Q 350 318 374 300 " + smooth_run(right) + " "
            + smooth_run([right[-1]] + hem[1:]) + " " + smooth_run([hem[-1]] + hem_l[1:]) + " "
            + smooth_run([hem_l[-1]] + left[1:]) + " Z")


def jacket_markup(pid, j, with_defs=True):
    defs = fit.paint_defs(pid, j.paint)
    if j.sleeve_paint:
        defs += fit.paint_defs(f"{pid}_s", j.sleeve_paint)
    out = f"<defs>{defs}</defs>" if with_defs else ""
    if j.shape == "poncho":
        out += fit.painted(pid, poncho_path(), j.paint, defs=False)
        out += fit.shine("M 300 330 Q 268 360 256 420", 6, 0.35)
    else:
        if j.sleeve:
            t1, grow, puff, flare = j.sleeve
            sp, spid = (j.sleeve_paint, f"{pid}_s") if j.sleeve_paint else (j.paint, pid)
            for side in (1, -1):
                sd, _ = fit.sleeve(side, t1, grow, puff, flare)
                out += fit.painted(spid, sd, sp, defs=False)
                if j.cuff:
                    e = fit.puff_extra(t1, t1, grow, puff, flare)
                    out += (f'<path d="{fit.cuff_band(side, t1, e, 0.06)}" fill="{j.cuff}" '
                            f'{ink(2)}/>')
        for side in (1, -1):
            d = fit.panel_path(side, j.hem_y, j.loose, j.flare, j.gap, j.mid_y, j.round_front)
            out += fit.painted(pid, d, j.paint, defs=False)
        hw = fit.hem_width(j.hem_y, j.loose, j.flare)
        out += fit.shine(f"M {350 - hw + 14:.1f} {j.hem_y - 30} Q {350 - hw + 10:.1f} 420 "
                         f"{350 - hw + 20:.1f} 384", 6, 0.3)
    for kind, *args in j.trims:
        out += _jacket_trim(kind, args, j)
    return out


def jacket_box(j):
    if j.shape == "poncho":
        return (190, 290, 320, 300)
    t1 = j.sleeve[0] if j.sleeve else 0.3
    wx, _ = ch.bezier(ch.ARM_SPINE, t1)
    half = max(wx + 24 - 350, fit.hem_width(j.hem_y, j.loose, j.flare) + 8)
    return (350 - half, 280, 2 * half, j.hem_y + 30 - 280)


DENIM = P("#86B3F0", "#5A8BDB", "denim", "#24468F", 7)
# Fifteen jackets, open at the front so the blouse shows.
JACKETS = [
    # a denim jacket with a collar, pockets and stitching
    Jacket(DENIM, 552, cuff="#6C9BE3", trims=(("lapels", "#6C9BE3"), ("pockets", "#6C9BE3", 384),
                                              ("stitches", "#FFD23F"), ("band", "#6C9BE3"))),
    # a little pink bolero with puffed sleeves
    Jacket(P("#FF9FCB", "#FF70AE", "dots", WHITE, 18), 430, (0.4, 8, 8, 0), gap=(24, 34, 52),
           mid_y=380, round_front=True, loose=6),
    # a shiny plum biker jacket with a zip
    Jacket(P("#6B4A7A", "#3F2A4A"), 540, (1.0, 10, 3, 0), gap=(30, 20, 26), cuff="#3F2A4A",
           trims=(("lapels", "#553964"), ("zip", "#E6E6F0"))),
    # a long yellow raincoat with toggles
    Jacket(P("#FFE066", "#FFC300"), 646, (1.0, 11, 3, 2), gap=(22, 14, 20), flare=14,
           cuff="#FFC300", trims=(("collar", "#FFC300"), ("toggles", "#8A5230"),
                                  ("flaps", "#FFD23F", 520))),
    # a mint puffer with a high collar
    Jacket(P("#A8F0D2", "#5ED3A3", "quilt", "#3FAE85", 26), 566, (1.0, 12, 6, 0),
           gap=(20, 14, 14), loose=10, trims=(("collar", "#7FE3B9"), ("zip", WHITE))),
    # a lilac cardigan with hearts and buttons
    Jacket(P("#D7C2FF", "#B496F5", "hearts", "#FF8FC0", 24), 566, (1.0, 9, 2, 0),
           gap=(24, 16, 16), cuff="#B496F5", trims=(("band", "#B496F5"),
                                                   ("buttons", "#FF8FC0", 4))),
    # a red blazer with golden buttons
    Jacket(P("#FF6B6B", "#E04848"), 574, (1.0, 10, 2, 0), gap=(26, 20, 30), mid_y=430,
           trims=(("lapels", "#C93A3A"), ("flaps", "#C93A3A", 512),
                  ("buttons", "#FFD23F", 2))),
    # a fluffy white coat with pink fur
    Jacket(P("#FFF6FA", "#F6DDEB", "dots", "#FFD0E4", 14), 622, (1.0, 12, 6, 0),
           gap=(22, 16, 20), flare=10, trims=(("fur", "#FFC2DE"), ("fur_cuffs", "#FFC2DE"))),
    # a golden sequin jacket with short sleeves
    Jacket(P("#FFE27A", "#F5B324", "sparkles", WHITE, 18, "#FFF6BF"), 478, (0.5, 9, 5, 0),
           gap=(26, 26, 34), mid_y=400, round_front=True),
    # a long tan checked coat with a belt
    Jacket(P("#E3B98A", "#C9955E", "checks", "#9C5B3A", 34), 660, (1.0, 11, 2, 2),
           gap=(22, 12, 22), flare=16, cuff="#C9955E",
           trims=(("lapels", "#C9955E"), ("sash", 482, "#9C5B3A"))),
    # a sky-blue kimono with flowers and wide sleeves
    Jacket(P("#BFE6FF", "#86CBF5", "flowers", "#FF9EC7", 32, WHITE), 600, (0.72, 10, 0, 20),
           gap=(20, 22, 30), cuff="#FF9EC7", trims=(("sash", 480, "#FF9EC7"),)),
    # a navy varsity jacket with white sleeves and a star
    Jacket(P("#4D5FC8", "#2F3C93"), 556, (1.0, 10, 3, 0), P("#FFFFFF", "#E8E4F2"),
           gap=(22, 16, 16), cuff="#FF5C8A",
           trims=(("band", "#FF5C8A"), ("patch", "star", 390, 380, 16, "#FFD23F"),
                  ("buttons", WHITE, 4))),
    # a rainbow poncho with a fringe
    Jacket(P("#FFFFFF", "#FFFFFF", "rainbow", WHITE, 90), shape="poncho",
           trims=(("fringe", "#FFD23F"),)),
    # a pink puffer vest
    Jacket(P("#FFB3D6", "#FF7FB8", "quilt", "#E0559A", 26), 556, None, gap=(20, 14, 14),
           loose=10, trims=(("collar", "#FF9FCB"), ("zip", WHITE))),
    # a lime hoodie jacket with strings
    Jacket(P("#C6F27A", "#98DB3F"), 560, (1.0, 10, 3, 0), gap=(22, 12, 12), cuff="#7CC62E",
           trims=(("band", "#7CC62E"), ("zip", WHITE), ("strings", WHITE),
                  ("collar", "#A8E65A"))),
]


"""Blouses: a bodice and two sleeves cut to her figure, painted, with trimmings."""
from dataclasses import dataclass, field

import character as ch
from character import HOT_PINK, PLUM, WHITE, YELLOW, ink, mirror_x, smooth_run
import wardrobe_fit as fit
import wardrobe_trims as trim
from wardrobe_fit import Paint


@dataclass(frozen=True)
class Top:
    paint: Paint
    neck: str = "round"
    sleeve: tuple = (0.42, 3.0, 0.0, 0.0)   # spine position of the cuff, looseness, puff, flare
    strap: float = None                     # sleeveless, with straps ending at this x
    hem_y: float = 548
    hem: str = "straight"
    loose: float = 2.0
    flare: float = 0.0
    cuff: str = None                        # a band colour round the cuffs
    trims: tuple = field(default_factory=tuple)


def _trim_markup(kind, args, top):
    plain = trim.plain_trims()
    if kind in plain:
        return plain[kind](*args)
    if kind == "sash":
        y, colour, bow_colour = args
        return trim.sash(y, fit.hem_width(y, top.loose, top.flare) + 1, colour, bow_colour)
    if kind == "lace":
        colour, = args
        hw = fit.hem_width(top.hem_y, top.loose, top.flare)
        return trim.scallop_edge(350 - hw + 2, 350 + hw - 2, top.hem_y + 3, 7, colour)
    if kind == "neckband":
        colour, = args
        d = fit.NECKLINES[top.neck]
        pts = list(mirror_x(d))[::-1] + list(d)[1:]
        return (fit.line(fit.pts_path(pts) if top.neck == "vee" else
                         f"M {pts[0][0]} {pts[0][1]} " + smooth_run(pts), PLUM, 9)
                + fit.line(fit.pts_path(pts) if top.neck == "vee" else
                           f"M {pts[0][0]} {pts[0][1]} " + smooth_run(pts), colour, 5))
    if kind == "hood_strings":
        colour, = args
        return (fit.line("M 340 326 Q 336 360 340 384 M 360 326 Q 364 360 360 384", colour, 3)
                + "".join(f'<circle cx="{x}" cy="386" r="4" fill="{colour}" {ink(1.6)}/>'
                          for x in (340, 360)))
    if kind == "pouch":
        colour, = args
        return (f'<path d="M 306 470 L 318 430 L 382 430 L 394 470 Q 350 476 306 470 Z" '
                f'fill="{colour}" {ink(2.2)}/>')
    raise ValueError(kind)


def top_markup(pid, top, with_defs=True):
    """A blouse or jacket body with its sleeves, in her coordinates."""
    d = fit.bodice_path(top.neck, top.hem_y, top.loose, top.flare, top.strap, top.hem)
    out = fit.painted(pid, d, top.paint, defs=with_defs)
    hw = fit.hem_width(top.hem_y, top.loose, top.flare)
    out += fit.shine(f"M {350 - hw + 16:.1f} {top.hem_y - 40} Q {350 - hw + 12:.1f} 420 "
                     f"{350 - hw + 22:.1f} 386", 6, 0.3)
    if top.sleeve and not top.strap:
        t1, grow, puff, flare = top.sleeve
        for side in (1, -1):
            sd, _ = fit.sleeve(side, t1, grow, puff, flare)
            out += fit.painted(pid, sd, top.paint, defs=False)
            if top.cuff:
                band = fit.cuff_band(side, t1, fit.puff_extra(t1, t1, grow, puff, flare))
                out += f'<path d="{band}" fill="{top.cuff}" {ink(2)}/>'
    for kind, *args in top.trims:
        out += _trim_markup(kind, args, top)
    return out


def top_box(top):
    """The part of her coordinates a top covers (x, y, w, h), for its small picture."""
    if top.sleeve and not top.strap:
        wx, _ = ch.bezier(ch.ARM_SPINE, top.sleeve[0])
        half = max(wx + 20 - 350, fit.hem_width(top.hem_y, top.loose, top.flare) + 6)
    else:
        half = fit.hem_width(top.hem_y, top.loose, top.flare) + 6
    bottom = top.hem_y + 26
    return (350 - half, 290, 2 * half, bottom - 290)


P = Paint
# Fifteen blouses, each its own colour, cut and print.
BLOUSES = [
    # a pink tee with a big heart
    Top(P("#FF8FC0", "#F2619F"), "round", (0.40, 3, 0, 0), cuff="#FFFFFF",
        trims=(("motif", "heart", 350, 424, 30, WHITE, "#FFC2DC"),)),
    # sky-blue puff sleeves, white polka dots and a round collar
    Top(P("#9ED8FF", "#6AB8F2", "polka", WHITE, 30), "round", (0.36, 4, 9, 0),
        trims=(("peter_pan", WHITE, 321),)),
    # a sunny strappy top with little flowers and a wavy hem
    Top(P("#FFE27A", "#FFC93C", "flowers", "#FF7BA9", 30, WHITE), "scoop", None, strap=392,
        hem="wavy", hem_y=544),
    # lilac long sleeves with golden stars
    Top(P("#D3B8FF", "#A985F0", "stars", YELLOW, 34, WHITE), "round", (1.0, 3, 0, 0),
        cuff="#FFE27A"),
    # a mint peplum top with dots and a bow
    Top(P("#A8F0D2", "#62D3AA", "dots", WHITE, 22), "square", (0.33, 3, 3, 0), hem_y=552,
        loose=2, flare=26, hem="wavy", trims=(("sash", 478, "#FF8FC0", "#FF8FC0"),)),
    # a red and white sailor top
    Top(P("#FFFFFF", "#F1ECF7", "stripes", "#FF5A6E", 26), "vee", (0.66, 4, 0, 2),
        trims=(("sailor", "#4D6FD8", WHITE, 318), ("bow", 350, 352, 11, "#FF5A6E"))),
    # a rainbow jumper with a high neck
    Top(P("#FFFFFF", "#FFFFFF", "rainbow", WHITE, 60), "high", (1.0, 5, 0, 0),
        cuff="#B18CF2", loose=4, trims=(("neckband", "#B18CF2"),)),
    # a white blouse with lace and big soft sleeves
    Top(P("#FFFFFF", "#F3EAF6", "dots", "#F7D2E6", 16), "round", (1.0, 4, 8, 0),
        cuff="#FFC2DC", trims=(("lace", "#FFE2EF"), ("bow", 350, 326, 12, HOT_PINK))),
    # a turquoise zig-zag top with flutter sleeves
    Top(P("#6FE3DA", "#2EC4B6", "zigzag", WHITE, 28), "vee", (0.38, 3, 0, 10),
        trims=(("neckband", WHITE),)),
    # a sparkly purple party top on straps, with a pointed hem
    Top(P("#C77DFF", "#8A4FE0", "sparkles", "#FFF3B0", 30, WHITE), "sweetheart", None,
        strap=394, hem="points", hem_y=540, trims=(("bow", 350, 340, 9, "#FFD23F"),)),
    # an orange gingham shirt with a collar and buttons
    Top(P("#FFC38A", "#FF9F4A", "checks", WHITE, 24), "round", (0.42, 4, 0, 0), hem="curved",
        hem_y=540, trims=(("shirt_collar", WHITE, 318), ("buttons", 350, 344, 520, 5, "#FF6B8B"))),
    # a peach crop top with hearts and puffy sleeves
    Top(P("#FFD0C2", "#FFAE99", "hearts", "#FF5C8A", 28), "scoop", (0.34, 4, 10, 0),
        hem_y=506, hem="curved", trims=()),
    # a cosy cream jumper with a knit pattern and a pink pocket
    Top(P("#FFF1DC", "#F3D9B6", "knit", "#D9A66B", 18), "round", (1.0, 6, 2, 3),
        cuff="#FF8FC0", loose=5, trims=(("neckband", "#FF8FC0"),
                                       ("pocket", 372, 432, 30, 28, "#FF8FC0"))),
    # a green top with a big flower and ruffle cap sleeves
    Top(P("#B6F27A", "#7ED957"), "boat", (0.32, 5, 4, 6), hem="wavy",
        trims=(("motif", "flower", 350, 428, 30, "#FF9EC7"),)),
    # a starry night top: deep blue with white stars and a rainbow
    Top(P("#5B6CFF", "#3A3FBF", "stars", WHITE, 30, "#FFE27A"), "round", (0.66, 4, 4, 0),
        cuff="#FFE27A", trims=(("motif", "rainbow", 350, 440, 34, WHITE),)),
]

"""The six hairstyles of the hairstyle stage, drawn in stage units on the character's head.

Each hairstyle is a back part (the hair beside and behind her head, cut away where her face and
neck are, so it lies behind them) and a front part (the crown and the fringe, over her forehead).
From these come every picture the hair colour panel needs: the hair itself, its outline for the
paint mask, its painting area and the lines and highlights drawn over the paint.
"""
import math

from character import FACE_OUTLINE_PATH, HAIR, HAIR_DARK, HAIR_LIGHT, WHITE, ink

ROSE = "#FF5FA2"
ROSE_LIGHT = "#FFB3D4"

# Her face and neck: the back hair never covers them.
NECK_PATH = "M 330 250 L 370 250 L 372 350 L 328 350 Z"
# The box every hairstyle picture is drawn in (stage units).
HAIR_VIEWBOX = (200, -10, 330, 440)


def _fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def scallop(points, bulge=1):
    """A path through `points` made of round arcs, one per pair of points. With bulge 1 each arc
    turns clockwise on screen: outwards for a path that goes round clockwise, downwards for one
    that runs right to left; bulge -1 turns the other way."""
    x0, y0 = points[0]
    out = [f"M {_fmt(x0)} {_fmt(y0)}"]
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        r = math.hypot(bx - ax, by - ay) * 0.56
        out.append(f"A {_fmt(r)} {_fmt(r)} 0 0 {1 if bulge > 0 else 0} {_fmt(bx)} {_fmt(by)}")
    return " ".join(out)


def ellipse_points(cx, cy, rx, ry, a0, a1, n):
    """n + 1 points on an ellipse from angle a0 to a1 (degrees, clockwise on screen)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _bezier(p, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                 for a, b, c, d in zip(*p))


def _face_right():
    """The right half of her face outline, forehead to chin: its first two cubic pieces."""
    n = [float(v) for v in FACE_OUTLINE_PATH.replace("M", " ").replace("C", " ").split()[:14]]
    pts = list(zip(n[0::2], n[1::2]))
    return [tuple(pts[0:4]), tuple(pts[3:7])]


_FACE_RIGHT = _face_right()


def face_edge(y, side=1, inset=0.0):
    """The point of her face outline at height y on the right (side 1) or left (-1), moved
    `inset` units towards the middle."""
    for seg in _FACE_RIGHT:
        lo, hi = 0.0, 1.0
        if not seg[0][1] <= y <= seg[3][1]:
            continue
        for _ in range(40):
            mid = (lo + hi) / 2
            if _bezier(seg, mid)[1] < y:
                lo = mid
            else:
                hi = mid
        x = _bezier(seg, lo)[0] - inset
        return (350 + side * (x - 350), y)
    raise ValueError(y)


def face_edge_path(y0, y1, side, inset, steps=6):
    """' L x y' pieces along her face edge from height y0 to y1."""
    pts = (face_edge(y0 + (y1 - y0) * i / steps, side, inset) for i in range(steps + 1))
    return "".join(f" L {_fmt(x)} {_fmt(y)}" for x, y in pts)


# --- the six styles ----------------------------------------------------------------------------
# Each style: back and front (lists of closed paths), lines (strand lines, drawn over the paint),
# shine (white highlights: (path, width, opacity)), extras (markup of bows and ties, over the paint).

def _long_straight():
    dome = "C 236 80 280 30 350 30 C 420 30 464 80 464 156"
    back = ("M 236 156 " + dome + " L 467 300 L 472 398 Q 458 406 446 397 "
            "Q 433 408 418 398 Q 413 350 410 300 L 404 262 L 380 170 L 320 170 L 296 262 "
            "L 290 300 Q 287 350 282 398 Q 267 408 254 397 Q 242 406 228 398 L 233 300 Z")
    # the crown and a fringe swept to her left, with a lock in front of each cheek
    front = ("M 236 156 " + dome + " L 464 196 C 456 226 440 250 420 272"
             + face_edge_path(250, 160, 1, 4, 5) +
             " C 424 132 412 116 394 114 C 368 112 338 122 314 136 C 296 146 284 158 278 174"
             + face_edge_path(190, 250, -1, 4, 4) + " L 280 272 C 260 250 244 226 236 196 Z")
    lines = ("M 316 36 C 356 50 392 76 410 112 M 300 44 C 326 70 346 96 358 118 "
             "M 286 56 C 294 90 290 124 280 156 M 252 210 L 256 300 L 260 380 "
             "M 448 210 L 446 300 L 444 380 M 270 280 L 272 360 M 430 280 L 428 360 "
             "M 448 120 C 454 160 452 200 440 236 M 252 120 C 246 160 248 200 260 236")
    shine = [("M 330 52 C 362 56 392 74 408 98", 6, 0.45), ("M 290 62 C 300 54 310 48 320 46", 4, 0.6),
             ("M 246 250 L 248 320", 5, 0.35), ("M 454 250 L 456 320", 5, 0.35)]
    return dict(back=[back], front=[front], lines=lines, shine=shine, extras="")


def _bob():
    dome = "C 234 86 276 32 350 32 C 424 32 466 86 464 170"
    back = ("M 236 170 " + dome + " C 464 222 468 256 460 282 "
            "C 450 300 424 302 406 290 L 400 258 L 300 258 L 294 290 "
            "C 276 302 250 300 240 282 C 232 256 236 222 236 170 Z")
    # a blunt fringe just above her brows, cut with two little notches
    front = ("M 236 170 " + dome + " C 464 200 458 236 446 262 C 440 272 430 272 424 262"
             + face_edge_path(240, 150, 1, 5, 5) +
             " L 424 136 L 402 138 L 396 132 L 378 140 L 340 140 L 330 133 L 322 140 L 276 136"
             + face_edge_path(150, 240, -1, 5, 5) +
             " L 276 262 C 270 272 260 272 254 262 C 242 236 236 200 236 170 Z")
    lines = ("M 350 36 L 350 60 M 320 42 C 310 80 306 110 310 136 M 382 42 C 392 80 396 110 392 136 "
             "M 286 60 C 270 96 268 120 270 150 M 414 60 C 430 96 432 120 430 150 "
             "M 252 190 C 250 230 254 260 262 280 M 448 190 C 450 230 446 260 438 280 "
             "M 350 76 L 352 138")
    shine = [("M 290 72 C 318 52 382 52 410 72", 7, 0.4), ("M 298 66 L 314 58", 4, 0.7),
             ("M 246 204 C 246 232 250 252 256 266", 5, 0.35)]
    return dict(back=[back], front=[front], lines=lines, shine=shine, extras="")


SCRUNCHIE_AT = (412, 52)


def _ponytail():
    # pulled back off her face into a tail that springs out to her left and falls to her shoulder
    tail = ("M 400 48 C 448 14 516 36 514 116 C 512 176 496 232 482 276 C 476 296 466 312 452 320 "
            "C 458 300 460 284 458 266 C 450 288 440 300 426 306 C 440 284 448 262 452 240 "
            "C 446 256 436 266 424 272 C 446 224 462 180 462 140 C 462 102 444 78 416 68 Z")
    cap = ("M 262 204 C 244 150 252 94 292 62 C 320 40 380 36 414 58 C 448 82 458 140 440 204 "
           "C 436 210 430 210 428 204" + face_edge_path(190, 132, 1, 4, 3) +
           " C 414 108 386 92 350 92 C 314 92 286 108 272 132" + face_edge_path(132, 190, -1, 4, 3) +
           " L 272 204 C 270 210 264 210 262 204 Z")
    lines = ("M 300 104 C 330 76 370 62 404 54 M 330 94 C 360 74 384 62 406 56 "
             "M 276 140 C 296 104 356 72 402 60 M 424 140 C 428 104 420 80 412 66 "
             "M 440 56 C 488 76 496 150 476 236 M 462 96 C 480 150 474 214 452 276")
    shine = [("M 296 92 C 320 70 350 62 380 60", 6, 0.45),
             ("M 490 92 C 500 124 498 156 490 188", 5, 0.4)]
    sx, sy = SCRUNCHIE_AT
    extras = (f'<g transform="rotate(-30 {sx} {sy})">'
              f'<ellipse cx="{sx}" cy="{sy}" rx="18" ry="12" fill="{ROSE}" {ink(2.4)}/>'
              f'<path d="M {sx - 12} {sy - 4} Q {sx} {sy - 11} {sx + 12} {sy - 4}" fill="none" '
              f'stroke="{ROSE_LIGHT}" stroke-width="3" stroke-linecap="round"/>'
              f'<path d="M {sx - 6} {sy - 10} L {sx - 5} {sy + 10} M {sx + 6} {sy - 10} '
              f'L {sx + 5} {sy + 10}" fill="none" {ink(1.6)}/></g>')
    return dict(back=[tail], front=[cap], lines=lines, shine=shine, extras=extras)


def _curls():
    # one cloud of curls round her head: a bumpy outside, a curly fringe and her face inside
    ring = ellipse_points(350, 174, 120, 134, 122, 418, 13)
    outer = scallop(ring, 1)
    fringe_pts = [(428, 178), (424, 146), (404, 126), (378, 126), (350, 120), (322, 126),
                  (296, 126), (276, 146), (272, 178)]
    fringe = scallop(fringe_pts, 1)
    (ex, ey), (sx, sy) = ring[-1], ring[0]
    cloud = (outer + f" L {_fmt(ex - 16)} {_fmt(ey - 10)}" + face_edge_path(262, 178, 1, 3, 5)
             + " " + fringe[fringe.index("A"):] + face_edge_path(178, 262, -1, 3, 5)
             + f" L {_fmt(sx + 16)} {_fmt(sy - 10)} Z")
    spirals = ""
    for i, (x, y) in enumerate(ring[:-1]):
        nx, ny = ring[i + 1]
        mx, my = (x + nx) / 2, (y + ny) / 2
        dx, dy = mx - 350, my - 174
        d = math.hypot(dx, dy)
        cx, cy = mx - dx / d * 2, my - dy / d * 2
        spirals += (f"M {_fmt(cx - 8)} {_fmt(cy)} C {_fmt(cx - 8)} {_fmt(cy - 10)} {_fmt(cx + 9)} "
                    f"{_fmt(cy - 10)} {_fmt(cx + 8)} {_fmt(cy + 1)} C {_fmt(cx + 7)} {_fmt(cy + 8)} "
                    f"{_fmt(cx - 3)} {_fmt(cy + 8)} {_fmt(cx - 2)} {_fmt(cy + 1)} ")
    for (x, y), (nx, ny) in zip(fringe_pts[1:-1], fringe_pts[2:]):
        cx, cy = (x + nx) / 2, (y + ny) / 2 - 2
        spirals += (f"M {_fmt(cx - 6)} {_fmt(cy - 2)} C {_fmt(cx - 4)} {_fmt(cy + 8)} {_fmt(cx + 8)} "
                    f"{_fmt(cy + 6)} {_fmt(cx + 6)} {_fmt(cy - 3)} ")
    for cx, cy in ((300, 80), (350, 70), (400, 80), (326, 100), (376, 100), (258, 150),
                   (442, 150), (250, 220), (450, 220)):
        spirals += (f"M {cx - 8} {cy} C {cx - 8} {cy - 10} {cx + 9} {cy - 10} {cx + 8} {cy + 1} "
                    f"C {cx + 7} {cy + 8} {cx - 3} {cy + 8} {cx - 2} {cy + 1} ")
    shine = [("M 298 60 C 318 48 342 44 364 46", 6, 0.45), ("M 394 54 C 406 58 416 66 422 74", 5, 0.4)]
    return dict(back=[], front=[cloud], lines=spirals, shine=shine, extras="")


BUN = (350, 40, 30)


def _bun():
    bx, by, br = BUN
    bun = scallop(ellipse_points(bx, by, br, br * 0.9, 150, 390, 6), 1) + " Z"
    cap = ("M 262 204 C 244 150 252 96 292 66 C 318 48 382 48 408 66 C 448 96 456 150 438 204 "
           "C 434 210 428 210 426 204" + face_edge_path(190, 134, 1, 4, 3) +
           " C 410 108 384 94 350 94 C 316 94 290 108 274 134" + face_edge_path(134, 190, -1, 4, 3) +
           " L 274 204 C 272 210 266 210 262 204 Z")
    # a wavy strand by each ear
    wisps = ("M 268 196 C 258 212 270 226 260 244 C 256 250 262 254 266 248 C 276 232 266 218 276 204 Z "
             "M 432 196 C 442 212 430 226 440 244 C 444 250 438 254 434 248 C 424 232 434 218 424 204 Z")
    lines = (f"M {bx - 20} {by + 2} C {bx - 18} {by - 18} {bx + 18} {by - 18} {bx + 16} {by} "
             f"C {bx + 14} {by + 12} {bx - 4} {by + 12} {bx - 4} {by + 2} "
             "M 350 94 L 350 70 M 318 98 C 324 84 334 76 342 70 M 382 98 C 376 84 366 76 358 70 "
             "M 290 116 C 300 96 320 82 338 72 M 410 116 C 400 96 380 82 362 72")
    shine = [("M 300 90 C 316 76 332 70 344 68", 6, 0.45),
             (f"M {bx - 16} {by - 12} Q {bx - 6} {by - 22} {bx + 8} {by - 20}", 5, 0.6)]
    extras = (f'<path d="M {bx - 26} {by + 20} Q {bx} {by + 32} {bx + 26} {by + 20} '
              f'L {bx + 24} {by + 29} Q {bx} {by + 41} {bx - 24} {by + 29} Z" fill="{ROSE}" {ink(2.2)}/>'
              f'<path d="M {bx - 18} {by + 29} Q {bx} {by + 36} {bx + 18} {by + 29}" fill="none" '
              f'stroke="{ROSE_LIGHT}" stroke-width="2.5" stroke-linecap="round"/>')
    return dict(back=[bun], front=[cap, wisps], lines=lines, shine=shine, extras=extras)


def _braid(cx, top, bottom, lean):
    """One braid hanging from (cx, top): scalloped sides, slanted seams, a tassel below the tie.
    Returns the braid's outline, the tassel's, the seams and the tie's markup."""
    n = 6
    h = (bottom - top) / n
    w = 19

    def centre(y):
        return cx + lean * (y - top) / (bottom - top)

    left = [(centre(top + i * h) - w, top + i * h) for i in range(n + 1)]
    right = ([(centre(top) + w, top)]
             + [(centre(top + (i + 0.5) * h) + w, top + (i + 0.5) * h) for i in range(n)]
             + [(centre(bottom) + w, bottom)])
    down = scallop(right, 1)
    up = scallop(list(reversed(left)), 1)
    outline = down + " " + "L " + up[2:] + " Z"
    seams = ""
    for i in range(1, n):
        (lx, ly), (rx, ry) = left[i], right[i + 1]
        seams += (f"M {_fmt(lx + 3)} {_fmt(ly)} Q {_fmt((lx + rx) / 2)} {_fmt((ly + ry) / 2 + 5)} "
                  f"{_fmt(rx - 3)} {_fmt(ry)} ")
    ex, ey = centre(bottom), bottom
    tassel = (f"M {_fmt(ex - 9)} {_fmt(ey - 4)} C {_fmt(ex - 15)} {_fmt(ey + 12)} {_fmt(ex - 17)} "
              f"{_fmt(ey + 24)} {_fmt(ex - 12)} {_fmt(ey + 32)} L {_fmt(ex - 4)} {_fmt(ey + 26)} "
              f"L {_fmt(ex + 2)} {_fmt(ey + 34)} L {_fmt(ex + 8)} {_fmt(ey + 26)} L {_fmt(ex + 14)} "
              f"{_fmt(ey + 32)} C {_fmt(ex + 18)} {_fmt(ey + 22)} {_fmt(ex + 15)} {_fmt(ey + 12)} "
              f"{_fmt(ex + 9)} {_fmt(ey - 4)} Z")
    tie = (f'<path d="M {_fmt(ex)} {_fmt(ey + 2)} C {_fmt(ex - 10)} {_fmt(ey - 14)} {_fmt(ex - 26)} '
           f'{_fmt(ey - 8)} {_fmt(ex - 22)} {_fmt(ey + 4)} C {_fmt(ex - 20)} {_fmt(ey + 14)} '
           f'{_fmt(ex - 8)} {_fmt(ey + 10)} {_fmt(ex)} {_fmt(ey + 2)} Z '
           f'M {_fmt(ex)} {_fmt(ey + 2)} C {_fmt(ex + 10)} {_fmt(ey - 14)} {_fmt(ex + 26)} '
           f'{_fmt(ey - 8)} {_fmt(ex + 22)} {_fmt(ey + 4)} C {_fmt(ex + 20)} {_fmt(ey + 14)} '
           f'{_fmt(ex + 8)} {_fmt(ey + 10)} {_fmt(ex)} {_fmt(ey + 2)} Z" fill="{ROSE}" {ink(2.2)}/>'
           f'<circle cx="{_fmt(ex)}" cy="{_fmt(ey + 2)}" r="5" fill="{ROSE_LIGHT}" {ink(2)}/>')
    return outline, tassel, seams, tie


def _braids():
    lb, lt, ls, ltie = _braid(262, 200, 356, -6)
    rb, rt, rs, rtie = _braid(438, 200, 356, 6)
    back = ("M 238 160 C 238 84 280 34 350 34 C 420 34 462 84 462 160 C 462 200 456 226 440 246 "
            "L 260 246 C 244 226 238 200 238 160 Z")
    # a middle parting; the hair comes down over her temples and gathers into each braid
    front = ("M 238 160 C 238 84 280 34 350 34 C 420 34 462 84 462 160 C 462 196 458 220 446 240 "
             "C 440 250 432 250 426 240" + face_edge_path(220, 134, 1, 4, 4) +
             " C 408 110 382 100 353 98 L 350 64 L 347 98 C 318 100 292 110 276 134"
             + face_edge_path(134, 220, -1, 4, 4) +
             " L 274 240 C 268 250 260 250 254 240 C 242 220 238 196 238 160 Z")
    lines = ("M 350 40 L 350 64 M 340 100 C 310 102 290 120 282 160 M 360 100 C 390 102 410 120 418 160 "
             "M 330 46 C 300 56 266 100 258 170 M 370 46 C 400 56 434 100 442 170 " + ls + rs)
    shine = [("M 296 70 C 312 54 330 46 342 44", 6, 0.45), ("M 358 44 C 372 46 390 54 404 70", 6, 0.45)]
    return dict(back=[back, lt, rt, lb, rb], front=[front], lines=lines, shine=shine,
                extras=ltie + rtie)


# Hairstyles 1 to 6, in the order of their buttons.
STYLES = [_long_straight(), _bob(), _ponytail(), _curls(), _bun(), _braids()]


# --- markup -------------------------------------------------------------------------------------
def behind_mask(pid, style=None):
    """A mask that keeps what lies beside her head and cuts away her face and neck (and, given
    a style, the front of that style's hair too: what the front hides of the back)."""
    front = "" if style is None else "".join(
        f'<path d="{d}" fill="#000000"/>' for d in style["front"])
    return (f'<mask id="{pid}_behind" maskUnits="userSpaceOnUse" x="0" y="-40" width="800" '
            f'height="560"><rect x="0" y="-40" width="800" height="560" fill="{WHITE}"/>'
            f'<path d="{FACE_OUTLINE_PATH}" fill="#000000"/>'
            f'<path d="{NECK_PATH}" fill="#000000"/>{front}</mask>')


def _shapes(style, pid, attrs):
    back = "".join(f'<path d="{d}" {attrs}/>' for d in style["back"])
    front = "".join(f'<path d="{d}" {attrs}/>' for d in style["front"])
    return f'<g mask="url(#{pid}_behind)">{back}</g>{front}'


def hair_markup(style, pid):
    """The hair as it shows unpainted: filled and outlined. Its light and shade come from the
    form drawn over the paint (`form_markup`), so painted and unpainted hair have the same."""
    fill = (f'<radialGradient id="{pid}_fill" gradientUnits="userSpaceOnUse" cx="350" cy="70" '
            f'r="300"><stop offset="0" stop-color="{HAIR_LIGHT}"/>'
            f'<stop offset="0.5" stop-color="{HAIR}"/></radialGradient>')
    defs = fill + behind_mask(pid)
    return (f"<defs>{defs}</defs>"
            + _shapes(style, pid, f'fill="url(#{pid}_fill)" {ink(2.8)}'))


def mask_markup(style, pid, grow=0.0):
    """The hair's exact outline in full paint; `grow` widens it (painting areas)."""
    attrs = 'fill="#FF00FF"'
    if grow:
        attrs += f' stroke="#FF00FF" stroke-width="{grow * 2}" stroke-linejoin="round"'
    return f"<defs>{behind_mask(pid)}</defs>" + _shapes(style, pid, attrs)


def form_gradient(pid):
    """Light on the crown fading to a deep shade at the ends, in see-through white and
    brown-plum, so that it shapes the hair in any colour; one gradient over the whole head."""
    return (f'<radialGradient id="{pid}_form" gradientUnits="userSpaceOnUse" cx="350" cy="80" '
            f'r="250"><stop offset="0" stop-color="{WHITE}" stop-opacity="0.24"/>'
            f'<stop offset="0.25" stop-color="{WHITE}" stop-opacity="0"/>'
            f'<stop offset="0.45" stop-color="#3A1420" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#3A1420" stop-opacity="0.5"/></radialGradient>')


def over_markup(style, pid):
    """Drawn over the paint: light and shade, the outline, strand lines, soft white shine, bows
    and ties."""
    form = _shapes(style, pid, f'fill="url(#{pid}_form)"')
    outline = _shapes(style, pid, f'fill="none" {ink(2.8)}')
    lines = (f'<path d="{style["lines"]}" fill="none" stroke="{HAIR_DARK}" stroke-width="2.4" '
             f'stroke-linecap="round" stroke-linejoin="round" opacity="0.45"/>')
    shine = "".join(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{w}" '
                    f'stroke-linecap="round" opacity="{o}"/>' for d, w, o in style["shine"])
    return (f"<defs>{behind_mask(pid, style)}{form_gradient(pid)}</defs>" + form + lines
            + outline + shine + style["extras"])


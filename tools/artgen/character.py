"""The character: body, face, eyes (`ochi`), washed hair (`par`) and its sway (`anim_par`).

Every picture here is drawn in stage units (800 x 480) with its reference point at the stage's
origin, so the character's layers sit where they belong when placed at (0, 0), and the outlines
below can be reused as masks and hit areas by the stages that paint on her.

The palette and the few SVG helpers at the top are shared by the other screen modules.
"""
import math

from pack import PLUM, layer, slot, span

# --- palette and helpers shared by the screens -------------------------------------------------
PINK = "#FFC8DD"
PEACH = "#FFDAB9"
LILAC = "#D9C6F0"
MINT = "#BDEBD6"
CREAM = "#FFF4E8"
HOT_PINK = "#FF4F9A"
PURPLE = "#9B5DE5"
TURQUOISE = "#2EC4B6"
YELLOW = "#FFD23F"
ORANGE = "#FF8C42"
GREEN = "#4CC75A"
WHITE = "#FFFFFF"


def ink(width=2.5, colour=PLUM):
    """Attributes of the plum outline every shape wears."""
    return (f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def radial(gid, stops, cx="45%", cy="35%", r="70%"):
    """A radial gradient; `stops` is [(offset 0..1, colour), ...]."""
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}'
            f'</linearGradient>')


def star_path(cx, cy, r_out, r_in=None, points=5, turn=-90.0):
    """A chunky star; draw it with round joins so its tips look soft."""
    r_in = r_out * 0.5 if r_in is None else r_in
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def sparkle_path(cx, cy, r, waist=0.18):
    """A four-pointed twinkle with curved sides."""
    w = r * waist
    return (f"M {cx} {cy - r} Q {cx + w} {cy - w} {cx + r} {cy} Q {cx + w} {cy + w} {cx} {cy + r} "
            f"Q {cx - w} {cy + w} {cx - r} {cy} Q {cx - w} {cy - w} {cx} {cy - r} Z")


def rays_path(cx, cy, count, step, width, reach):
    """`count` wedges from (cx, cy), one every `step` degrees, each `width` degrees wide."""
    d = ""
    for i in range(count):
        a0, a1 = math.radians(i * step), math.radians(i * step + width)
        d += (f"M {cx} {cy} L {cx + reach * math.cos(a0):.0f} {cy + reach * math.sin(a0):.0f} "
              f"L {cx + reach * math.cos(a1):.0f} {cy + reach * math.sin(a1):.0f} Z ")
    return d


def shine(d, width, opacity):
    """A white highlight along the path d, with round ends."""
    return (f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{width}" stroke-linecap="round" '
            f'opacity="{opacity}"/>')


def heart_path(cx, cy, s):
    """A heart about 2s wide, its dip at (cx, cy - 0.35s)."""
    return (f"M {cx} {cy + s} C {cx - 1.4 * s} {cy + 0.1 * s} {cx - 1.1 * s} {cy - 1.1 * s} "
            f"{cx} {cy - 0.35 * s} C {cx + 1.1 * s} {cy - 1.1 * s} {cx + 1.4 * s} {cy + 0.1 * s} "
            f"{cx} {cy + s} Z")


def frame_range(frames):
    """(first, last) from a range, a (first, last) pair or one frame number."""
    if isinstance(frames, range):
        return frames[0], frames[-1]
    if isinstance(frames, int):
        return frames, frames
    return int(frames[0]), int(frames[1])


# --- the character's geometry (stage units) -----------------------------------------------------
SKIN = "#E8AD86"
SKIN_LIGHT = "#F6CBA8"
SKIN_SHADE = "#CF8E69"
HAIR = "#8A5233"
HAIR_DARK = "#66391F"
HAIR_LIGHT = "#B77B4E"
LIP = "#E57A8C"
IRIS = ("#C58A52", "#8A5230", "#4E2A1A")   # light, mid and rim of the iris
HAIR_TEXTURE = "straight"                  # or wavy, curly, coily (see hair_texture_markup)

HEAD_CENTRE = (350, 190)           # middle of the face skin
FACE_CENTRE = HEAD_CENTRE
HAIR_CENTRE = (350, 120)           # middle of the hair's hit area
EYE_CENTRES = ((314, 198), (386, 198))
LIPS_CENTRE = (350, 256)

# The face skin, forehead to chin; the makeup mask has exactly this outline.
FACE_OUTLINE_PATH = (
    "M 350 84 C 402 84 433 118 433 176 C 433 238 398 291 350 291 "
    "C 302 291 267 238 267 176 C 267 118 298 84 350 84 Z")

# The lips with a small smile; the lipstick mask has exactly this outline.
LIPS_OUTLINE_PATH = (
    "M 327 251 C 333 244 340 242 345 244 Q 350 247 355 244 C 360 242 367 244 373 251 "
    "C 367 263 357 267 350 267 C 343 267 333 263 327 251 Z")

# The washed hair (the picture of `par`): crown, messy fringe and two side locks cut off at
# y 232; the lock ends below that line belong to `anim_par`, so that they can sway.
HAIR_OUTLINE_PATH = (
    "M 240 232 L 239 215 C 236 190 236 170 238 158 C 239 108 262 66 300 47 "
    "C 328 33 374 32 404 46 C 442 64 462 106 462 158 C 464 170 464 190 461 215 L 460 232 "
    "L 419 232 L 419 215 C 422 200 424 185 423 162 "
    "C 418 150 412 140 406 126 Q 400 146 382 152 Q 380 134 366 124 "
    "Q 358 146 337 150 Q 334 132 320 122 Q 310 142 290 148 Q 292 136 290 128 "
    "C 282 140 277 150 277 162 C 276 185 278 200 281 215 L 281 232 Z")

# The lock ends of `anim_par`, around their pivots (LOCK_PIVOTS); each path is open at the top,
# where it joins the lock of `par` and takes over its outline.
LOCK_PIVOTS = ((260, 222), (440, 222))
LOCK_END_LEFT = ("M 21 -4 L 21 8 C 20 30 10 50 -12 66 C -12 58 -14 54 -17 46 "
                 "C -21 30 -21 14 -20 -4")
LOCK_END_RIGHT = ("M -21 -4 L -21 8 C -20 30 -10 50 12 66 C 12 58 14 54 17 46 "
                  "C 21 30 21 14 20 -4")
# The whole hair as she first shows it: `par` and the lock ends at rest.
HAIR_BOX = (236, 8, 228, 282)

# The hair's hit area: the crown and the top of the locks, kept above the eyes so that rubbing
# the face does not count as rubbing the hair.
HAIR_AREA_PATH = (
    "M 240 200 C 236 150 248 90 300 50 C 330 32 372 32 404 46 C 452 70 466 140 460 200 "
    "C 440 190 428 170 420 150 C 400 138 380 130 350 130 C 320 130 300 138 280 150 "
    "C 272 170 260 190 240 200 Z")

CHARACTER_BOX = (234, 8, 232, 482)    # x, y, w, h of everything she draws

# Her top, neckline to the bottom of the stage (sleeves aside): clothes can cover exactly this.
TORSO_OUTLINE_PATH = (
    "M 326 302 Q 350 330 374 302 C 400 305 420 312 432 324 C 440 340 436 380 432 420 "
    "L 434 490 L 266 490 L 268 420 C 264 380 260 340 268 324 C 280 312 300 305 326 302 Z")

# The strands that sway in `anim_par`: (name, root x, root y, sway degrees, path around the root,
# fill or None for a line). Paths are open where they grow out of the hair.
HAIR_TUFT = "#A0663F"
SWAY_STRANDS = [
    ("lock_l", LOCK_PIVOTS[0][0], LOCK_PIVOTS[0][1], 5, LOCK_END_LEFT, HAIR_DARK),
    ("lock_r", LOCK_PIVOTS[1][0], LOCK_PIVOTS[1][1], 5, LOCK_END_RIGHT, HAIR_DARK),
    ("tuft_a", 352, 38, 12, "M -9 3 C -12 -12 -2 -26 14 -30 C 8 -20 8 -10 9 2", HAIR_TUFT),
    ("tuft_b", 381, 41, 10, "M -6 2 C -2 -8 8 -16 20 -16 C 12 -10 8 -2 7 5", HAIR_TUFT),
    ("tuft_c", 319, 44, 9, "M 7 1 C 2 -8 -8 -14 -20 -12 C -12 -6 -8 0 -6 6", HAIR_TUFT),
    ("fly_l", 250, 112, 8, "M 0 0 C -10 -4 -16 -14 -12 -22 C -8 -28 0 -24 -4 -18", None),
    ("fly_r", 452, 118, 8, "M 0 0 C 10 -6 18 -14 14 -22", None),
]
SWAY_FRAMES = 24


# --- her whole figure ---------------------------------------------------------------------------
# The makeover screen shows only her head and shoulders until the wardrobe stages, where she
# stands whole (see WARDROBE_VIEW); below the stage's edge her figure goes on down to her feet.
# The clothes of the wardrobe are drawn on these lines, so they fit her exactly.
FIGURE_BOTTOM = 882                 # the soles of her feet; right-side points mirror at x 350
# The right arm's spine (a cubic Bezier from the shoulder joint to the wrist) and its half
# widths there; the left arm mirrors it.
ARM_SPINE = ((416, 336), (442, 352), (466, 452), (486, 560))
ARM_HALF_WIDTH = (18.0, 12.5)
HAND_CENTRE = (490, 586)            # right hand, hanging by her side
# The right side of her torso, shoulder tip to hip (the arm lies in front of its top part).
TORSO_SIDE = ((432, 324), (436, 352), (432, 410), (424, 470), (426, 510), (432, 546))
# The right leg's outer edge (hip to ankle) and inner edge (ankle up to the crotch).
LEG_OUTER = ((432, 546), (430, 600), (420, 660), (412, 726), (406, 790), (402, 840))
LEG_INNER = ((372, 840), (366, 790), (362, 726), (360, 670), (356, 620), (350, 600))
KNEE_Y = 726
ANKLE_Y = 840
FOOT_CENTRES = ((306, 864), (394, 864))


def mirror_x(points, axis=350):
    """The same points on her other side."""
    return [(2 * axis - x, y) for x, y in points]


def bezier(p, t):
    """A point of a cubic Bezier given as four points."""
    u = 1 - t
    return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
            u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])


def smooth_run(points, closed=False, tension=1.0):
    """Path segments ("C ...") through `points` (Catmull-Rom), from the first point on; the
    caller writes the "M" (or joins the run to what came before)."""
    pts = list(points)
    n = len(pts)
    out = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        out.append(f"C {c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}")
    return " ".join(out)


def smooth_path(points, closed=True):
    """A smooth closed (or open) path through `points`."""
    x, y = points[0]
    return f"M {x:.1f} {y:.1f} " + smooth_run(points, closed) + (" Z" if closed else "")


def arm_edges(side, t0=0.0, t1=1.0, grow=0.0, steps=10, extra=None):
    """The outer and inner edges of an arm (side 1 her right as seen, -1 the other) between
    spine positions t0 and t1, widened by `grow` and by `extra(t)` where given:
    ([outer...], [inner...]), both running from t0 to t1."""
    spine = ARM_SPINE if side > 0 else mirror_x(ARM_SPINE)
    outer, inner = [], []
    for i in range(steps + 1):
        t = t0 + (t1 - t0) * i / steps
        x, y = bezier(spine, t)
        ax, ay = bezier(spine, max(0.0, t - 0.01))
        bx, by = bezier(spine, min(1.0, t + 0.01))
        ln = math.hypot(bx - ax, by - ay) or 1.0
        nx, ny = side * (by - ay) / ln, -side * (bx - ax) / ln    # away from her body
        w = (ARM_HALF_WIDTH[0] + (ARM_HALF_WIDTH[1] - ARM_HALF_WIDTH[0]) * t + grow
             + (extra(t) if extra else 0.0))
        outer.append((x + nx * w, y + ny * w))
        inner.append((x - nx * w, y - ny * w))
    return outer, inner


# Where her sleeveless vest, and any sleeveless top, leaves the arm free: from the shoulder line
# down to the armpit, which lies on the arm's inner edge (right side).
ARMHOLE = ((400, 306), (406, 332), (414, 356), (424, 377))
ARMPIT_T = 0.3                      # the arm's spine position at the armpit
# The shoulder's round, from the end of the armhole's top over the tip onto the arm.
SHOULDER_CAP = ((400, 306), (420, 311), (435, 323))
# The sides of a top that lies over her arms' inner edges (right side), armpit to hip.
GARMENT_SIDE = ((424, 377), (430, 398), (432, 430), (426, 470), (428, 510), (434, 546))


def hand_points(side):
    """The outline of a relaxed hand from the outer side of the wrist round the fingertips and
    the thumb to the inner side of the wrist (right hand; side -1 for the left one)."""
    pts = [(499, 563), (505, 580), (503, 597), (495, 608), (483, 609), (475, 599),
           (471, 591), (463, 587), (460, 577), (466, 569), (474, 564)]
    return pts if side > 0 else mirror_x(pts)


def arm_path(side):
    """One arm with its hand, from the shoulder's round down to the fingertips and back up the
    inner edge to the armpit and along the armhole."""
    outer, _ = arm_edges(side, 0.16, 1.0)
    _, inner = arm_edges(side, ARMPIT_T, 1.0)
    cap, hole, hand = list(SHOULDER_CAP), list(ARMHOLE), hand_points(side)
    if side < 0:
        cap, hole = mirror_x(cap), mirror_x(hole)
    run = cap + outer[1:] + hand
    return (f"M {run[0][0]:.1f} {run[0][1]:.1f} " + smooth_run(run)
            + " " + smooth_run([hand[-1]] + inner[::-1][1:]) + " "
            + smooth_run([inner[0]] + hole[::-1][1:]) + " Z")


def _figure_markup(p):
    """Her body from the neck down to her feet, in plain white underclothes; `p` prefixes the
    ids of the picture it goes into."""
    defs = (linear(f"{p}_vest", [(0, WHITE), (1, "#EFE8F4")])
            + linear(f"{p}_shorts", [(0, "#FFF7FB"), (1, "#F3E6F1")]))
    # legs, from behind the shorts down to the socks
    legs = ""
    for k in (1, -1):
        outer, inner = list(LEG_OUTER), list(LEG_INNER)
        if k < 0:
            outer, inner = mirror_x(outer), mirror_x(inner)
        d = (f"M {outer[0][0]} {outer[0][1]} " + smooth_run(outer)
             + f" L {inner[0][0]} {inner[0][1]} " + smooth_run(inner) + " Z")
        kx = 350 + k * 37
        legs += (f'<path d="{d}" fill="{SKIN}" {ink()}/>'
                 f'<path d="M {kx - k * 8} 640 Q {kx - k * 12} 700 {kx - k * 8} 760" fill="none" '
                 f'stroke="{SKIN_LIGHT}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                 f'<path d="M {kx - 8} {KNEE_Y - 2} Q {kx} {KNEE_Y + 4} {kx + 8} {KNEE_Y - 2}" '
                 f'fill="none" {ink(2, SKIN_SHADE)}/>')
    # little white socks with a pink band, and her feet in them
    feet = ""
    for k, (fx, fy) in zip((-1, 1), FOOT_CENTRES):
        lo, hi = sorted((350 + k * 22, 350 + k * 52))
        foot = (f"M {lo + 1} {ANKLE_Y - 22} L {lo - 1} {fy - 6} "
                f"C {fx - 30} {fy - 4} {fx - 30} {FIGURE_BOTTOM} {fx - 8} {FIGURE_BOTTOM} "
                f"L {fx + 8} {FIGURE_BOTTOM} C {fx + 30} {FIGURE_BOTTOM} {fx + 30} {fy - 4} "
                f"{hi + 1} {fy - 6} L {hi - 1} {ANKLE_Y - 22} Z")
        feet += (f'<path d="{foot}" fill="{WHITE}" {ink()}/>'
                 f'<path d="M {lo + 1} {ANKLE_Y - 14} L {hi - 1} {ANKLE_Y - 14}" fill="none" '
                 f'stroke="{HOT_PINK}" stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M {fx - 14} {FIGURE_BOTTOM - 8} Q {fx} {FIGURE_BOTTOM - 3} '
                 f'{fx + 14} {FIGURE_BOTTOM - 8}" fill="none" stroke="#E6DDEB" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    # the shorts: waist, hips and the two leg openings
    shorts = ("M 286 486 L 414 486 C 424 506 432 526 434 548 C 436 572 436 592 436 610 "
              "Q 396 622 354 618 L 350 604 L 346 618 Q 304 622 264 610 "
              "C 264 592 264 572 266 548 C 268 526 276 506 286 486 Z")
    shorts_svg = (f'<path d="{shorts}" fill="url(#{p}_shorts)" {ink()}/>'
                  f'<path d="M 350 550 L 350 602" fill="none" {ink(2, "#D9C6E0")}/>')
    # neck, shoulders and chest, hidden below the vest's hem
    side = list(TORSO_SIDE[:4])
    torso = ("M 326 302 Q 350 330 374 302 C 400 305 420 312 432 324 "
             + smooth_run(side) + f" L {700 - side[-1][0]} {side[-1][1]} "
             + smooth_run(mirror_x(side)[::-1]) + " C 280 312 300 305 326 302 Z")
    neck = (f'<path d="M 332 262 L 332 318 Q 350 330 368 318 L 368 262 Z" fill="{SKIN}" '
            f'{ink()}/>'
            f'<path d="M 333 284 Q 350 302 367 284 L 367 296 Q 350 310 333 296 Z" '
            f'fill="{SKIN_SHADE}" opacity="0.55"/>')
    # the vest: a scooped neck, two straps and a straight hem over the shorts
    right = [(390, 305)] + list(ARMHOLE[1:]) + list(GARMENT_SIDE[1:])
    vest = ("M 328 320 C 332 352 368 352 372 320 L 372 304 "
            + smooth_run([(372, 304)] + right)
            + " Q 350 558 266 546 " + smooth_run(mirror_x(right)[::-1]) + " L 328 304 Z")
    # no trim round the neckline: it read as a necklace of her own under the ones she wears
    vest_svg = f'<path d="{vest}" fill="url(#{p}_vest)" {ink()}/>'
    # arms along her sides, in front of her torso, with their hands
    arms = ""
    for k in (1, -1):
        hx = 350 + k * (HAND_CENTRE[0] - 350)
        shine, _ = arm_edges(k, 0.22, 0.86, grow=-12, steps=6)
        arms += (f'<path d="{arm_path(k)}" fill="{SKIN}" {ink()}/>'
                 f'<path d="{smooth_path(shine, closed=False)}" fill="none" '
                 f'stroke="{SKIN_LIGHT}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                 f'<path d="M {hx - k * 2} 592 L {hx - k * 1} 604 M {hx + k * 6} 590 '
                 f'L {hx + k * 6} 602" fill="none" {ink(1.8, SKIN_SHADE)}/>')
    return (f"<defs>{defs}</defs>{legs}{feet}{shorts_svg}"
            f'<path d="{torso}" fill="{SKIN}" {ink()}/>{neck}{vest_svg}{arms}')


# The picture of her whole figure: (x, y, w, h) around everything `_figure_markup` draws.
FIGURE_BODY_BOX = (190, 245, 320, 645)


# Where `char_bust` cuts her off: the bottom edge of the stage when she sits at (0, 0).
BUST_BOTTOM = 478


def _body(pack):
    pic = pack.picture("char_body", FIGURE_BODY_BOX, _figure_markup("char_body"))
    pack.symbol("char_body", 1, [layer("body", span(1, picture=pic))])
    # her head-and-shoulders portrait (for frames that must not show her legs)
    x, y, w, _ = FIGURE_BODY_BOX
    bust = (f'<defs><clipPath id="char_bust_cut"><rect x="{x}" y="{y}" width="{w}" '
            f'height="{BUST_BOTTOM - y}"/></clipPath></defs>'
            f'<g clip-path="url(#char_bust_cut)">{_figure_markup("char_bust")}</g>')
    pic = pack.picture("char_bust", (x, y, w, BUST_BOTTOM - y), bust)
    pack.symbol("char_bust", 1, [layer("body", span(1, picture=pic))])


# She breathes while she sits for the treatments: her shoulders rise a little, hold and settle.
BREATH_LOOP = 120
BREATH_RISE = 1.6


def _breathing_body(pack):
    """Her body, breathing slowly: a looping idle clip for the stages where she sits (dressed
    and standing on the wardrobe stages, she keeps still, so that her clothes stay on her)."""
    return pack.symbol("idle_breath", BREATH_LOOP, [layer("body", span(
        (1, BREATH_LOOP), picture="pictures/char_body.svg", y=0,
        keys=[{"frame": 40, "y": -BREATH_RISE}, {"frame": 52, "y": -BREATH_RISE},
              {"frame": 96, "y": 0}]))])


def _body_spans(fr, place):
    """The body over the frames `fr` of the makeover screen: breathing before the wardrobe
    stages, still from the first of them on."""
    first, last = fr
    if last < WARDROBE_FIRST_FRAME:
        return [span(fr, symbol="idle_breath", name="corp")]
    if first >= WARDROBE_FIRST_FRAME:
        return [span(fr, symbol="char_body", name="corp", **place)]
    return [span((first, WARDROBE_FIRST_FRAME - 1), symbol="idle_breath", name="corp"),
            span((WARDROBE_FIRST_FRAME, last), symbol="char_body", name="corp", **WARDROBE_VIEW)]


def _face(pack):
    defs = radial("char_face_skin", [(0, SKIN_LIGHT), (0.65, SKIN), (1, SKIN_SHADE)],
                  cx="50%", cy="45%", r="62%")
    (lx, ey), (rx, _) = EYE_CENTRES
    body = (
        f'<path d="{FACE_OUTLINE_PATH}" fill="url(#char_face_skin)" {ink(2.8)}/>'
        # rosy cheeks
        f'<ellipse cx="{lx - 12}" cy="{ey + 40}" rx="17" ry="10" fill="#FF8FA3" opacity="0.45"/>'
        f'<ellipse cx="{rx + 12}" cy="{ey + 40}" rx="17" ry="10" fill="#FF8FA3" opacity="0.45"/>'
        # brows
        f'<path d="M {lx - 16} {ey - 32} Q {lx} {ey - 42} {lx + 15} {ey - 35}" fill="none" '
        f'stroke="{HAIR_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
        f'<path d="M {rx + 16} {ey - 32} Q {rx} {ey - 42} {rx - 15} {ey - 35}" fill="none" '
        f'stroke="{HAIR_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
        # nose
        f'<path d="M 345 228 Q 350 233 355 228" fill="none" {ink(2.5, SKIN_SHADE)}/>'
        f'<ellipse cx="348" cy="222" rx="3" ry="2" fill="{WHITE}" opacity="0.5"/>'
        # lips, with the smile line and a shine
        f'<path d="{LIPS_OUTLINE_PATH}" fill="{LIP}" {ink(2.3)}/>'
        f'<path d="M 330 251.5 Q 350 258 370 251.5" fill="none" {ink(2)}/>'
        + shine("M 343 261 Q 350 263.5 357 261", 2.5, 0.6))
    pic = pack.picture("char_face", (262, 79, 176, 217), f"<defs>{defs}</defs>{body}")
    pack.symbol("char_face", 1, [layer("face", span(1, picture=pic))])


def eye_open_markup(cx, cy, gid):
    """One big open eye; `gid` names the iris gradient defined by the caller."""
    return (
        f'<ellipse cx="{cx}" cy="{cy}" rx="20" ry="24" fill="{WHITE}" {ink(2.5)}/>'
        f'<circle cx="{cx + 1}" cy="{cy + 4}" r="15" fill="url(#{gid})"/>'
        f'<circle cx="{cx + 1}" cy="{cy + 4}" r="7.5" fill="#2B1526"/>'
        f'<circle cx="{cx + 7}" cy="{cy - 3}" r="5.5" fill="{WHITE}"/>'
        f'<circle cx="{cx - 5}" cy="{cy + 11}" r="2.6" fill="{WHITE}" opacity="0.9"/>'
        # the upper lid line and two lashes flicking outwards
        f'<path d="M {cx - 21} {cy - 4} Q {cx - 18} {cy - 26} {cx} {cy - 25} '
        f'Q {cx + 18} {cy - 26} {cx + 21} {cy - 4}" fill="none" {ink(4.5)}/>')


def _lashes(cx, cy, side):
    """Two lashes at the outer corner; side -1 for the left eye, +1 for the right."""
    x0 = cx + side * 19
    return (f'<path d="M {x0} {cy - 10} l {side * 8} -5 M {x0 - side * 2} {cy - 17} '
            f'l {side * 7} -8" fill="none" {ink(3)}/>')


def _ochi(pack):
    (lx, ly), (rx, ry) = EYE_CENTRES
    iris = radial("ochi_open_iris", [(0, IRIS[0]), (0.6, IRIS[1]), (1, IRIS[2])],
                  cx="50%", cy="60%", r="60%")
    open_eyes = (f"<defs>{iris}</defs>"
                 + eye_open_markup(lx, ly, "ochi_open_iris") + _lashes(lx, ly, -1)
                 + eye_open_markup(rx, ry, "ochi_open_iris") + _lashes(rx, ry, 1))
    happy = ""
    for cx, cy, side in ((lx, ly, -1), (rx, ry, 1)):
        happy += (f'<path d="M {cx - 18} {cy + 6} Q {cx} {cy - 16} {cx + 18} {cy + 6}" '
                  f'fill="none" {ink(5)}/>'
                  f'<path d="M {cx + side * 17} {cy + 2} l {side * 8} -4" fill="none" {ink(3)}/>')
    blinking = _blinking_eyes(pack, open_eyes)
    happy_pop = _happy_eyes(pack, happy)
    pack.symbol("ochi", 2, [layer("eyes", span(1, symbol=blinking, name="blink"),
                                  span(2, symbol=happy_pop))],
                stops=[1, 2])


def _wave(x, y0, y1, amp=5.0, step=12.0):
    """A wavy line straight down from (x, y0) to y1."""
    out, y, k = f"M {x:.1f} {y0:.1f}", y0, 1
    while y < y1:
        ny = min(y1, y + step)
        out += f" Q {x + k * amp:.1f} {(y + ny) / 2:.1f} {x:.1f} {ny:.1f}"
        y, k = ny, -k
    return out


def _texture_points(spacing, seed):
    """Points over the hair's box in offset rows, a little jittered; clipped to the hair later."""
    x0, y0, w, h = HAIR_BOX
    pts, row = [], 0
    y = y0 + 24
    while y < 234:
        x = x0 + (spacing / 2 if row % 2 else 0) + 4
        while x < x0 + w:
            j = math.sin(x * 12.9898 + y * 78.233 + seed) * 43758.5453
            j = j - math.floor(j)
            pts.append((x + (j - 0.5) * spacing * 0.4, y + (j - 0.5) * spacing * 0.3))
            x += spacing
        y += spacing * 0.85
        row += 1
    return pts


def hair_texture_markup(strands, pid):
    """The lines that show what her hair is like: straight (the strand lines `strands`), wavy,
    curly or coily, kept inside the hair's outline so every mask drawn on it still fits."""
    line = f'fill="none" stroke="{HAIR_DARK}" stroke-linecap="round" stroke-linejoin="round"'
    if HAIR_TEXTURE == "straight":
        return (f'<path d="{strands}" fill="none" stroke="{HAIR_DARK}" stroke-width="2.5" '
                f'stroke-linecap="round" opacity="0.55"/>')
    if HAIR_TEXTURE == "wavy":
        marks = " ".join([_wave(300, 58, 128), _wave(332, 44, 124), _wave(366, 42, 126),
                          _wave(400, 54, 128), _wave(258, 118, 228, 6, 16),
                          _wave(442, 118, 228, 6, 16), _wave(270, 150, 226, 4, 14),
                          _wave(430, 150, 226, 4, 14)])
        art = (f'<path d="{marks}" {line} stroke-width="2.6" opacity="0.6"/>'
               f'<path d="{marks}" fill="none" stroke="{HAIR_LIGHT}" stroke-width="1.6" '
               f'stroke-linecap="round" opacity="0.7" transform="translate(3 1)"/>')
    elif HAIR_TEXTURE == "curly":
        curls = " ".join(f"M {x - 5:.1f} {y + 3:.1f} C {x - 8:.1f} {y - 6:.1f} {x + 7:.1f} "
                         f"{y - 8:.1f} {x + 6:.1f} {y:.1f} C {x + 5:.1f} {y + 6:.1f} "
                         f"{x - 3:.1f} {y + 6:.1f} {x - 1:.1f} {y - 1:.1f}"
                         for x, y in _texture_points(21, 1.0))
        art = (f'<path d="{curls}" {line} stroke-width="2.4" opacity="0.62"/>'
               f'<path d="{curls}" fill="none" stroke="{HAIR_LIGHT}" stroke-width="1.4" '
               f'stroke-linecap="round" opacity="0.55" transform="translate(-2 -2)"/>')
    else:  # coily: small tight rings all over
        rings = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3.4"/>'
                        for x, y in _texture_points(13, 2.0))
        art = (f'<g {line} stroke-width="2.1" opacity="0.6">{rings}</g>'
               f'<g fill="none" stroke="{HAIR_LIGHT}" stroke-width="1.2" opacity="0.5" '
               f'transform="translate(-1.5 -1.5)">{rings}</g>')
    return (f'<clipPath id="{pid}_texture"><path d="{HAIR_OUTLINE_PATH}"/></clipPath>'
            f'<g clip-path="url(#{pid}_texture)">{art}</g>')


# She blinks twice in five seconds, once doubly: the frames of the loop where her eyes are shut.
BLINK_LOOP = 150
BLINKS = (62, 128, 136)


def _blinking_eyes(pack, open_eyes):
    """Her open eyes, squeezed shut onto the eye line for a moment now and then: the face's
    own skin shows where they close, whatever her skin, and a lash line marks the shut lids.
    A looping idle clip; returns its symbol."""
    (lx, line), (rx, _) = EYE_CENTRES
    pic = pack.picture("ochi_open", (284, -34, 132, 68),
                       f'<g transform="translate(0 {-line})">{open_eyes}</g>')
    shut = "".join(f'<path d="M {cx - 21} 0 Q {cx} 9 {cx + 21} 0" fill="none" {ink(4)}/>'
                   f'<path d="M {cx + side * 20} 1 l {side * 7} 4" fill="none" {ink(3)}/>'
                   for cx, side in ((lx, -1), (rx, 1)))
    shut_pic = pack.picture("ochi_shut", (284, -8, 132, 20), shut)
    keys, lids = [], []
    for f in BLINKS:
        keys += [{"frame": f - 2, "scaleY": 1}, {"frame": f, "scaleY": 0.02},
                 {"frame": f + 2, "scaleY": 1}]
        lids.append(span((f - 1, f + 1), picture=shut_pic, y=line))
    return pack.symbol("idle_blink", BLINK_LOOP, [
        layer("eyes", span((1, BLINK_LOOP), picture=pic, y=line, keys=keys)),
        layer("lids", *lids)])


def _happy_eyes(pack, happy):
    """Her eyes squeezed into happy arcs, popping up with a little hop when they appear.
    Returns the symbol; it rests on its last frame."""
    line = EYE_CENTRES[0][1]
    pic = pack.picture("ochi_happy", (-66, -34, 132, 68),
                       f'<g transform="translate(-350 {-line})">{happy}</g>')
    last = 9
    return pack.symbol("ochi_happy_pop", last, [layer("eyes", span(
        (1, last), picture=pic, x=350, y=line, scale=0.6,
        keys=[{"frame": 4, "y": line - 5, "scale": 1.15}, {"frame": last, "y": line, "scale": 1}]))],
        stops=[last])


# Her smile when she is happy: the smile line curves deeper, the corners of her mouth turn up
# and her cheeks lift. It is drawn over the lips, so whatever lipstick she wears stays seen.
SMILE_CENTRE = (350, 250)


def _smile(pack):
    """The smile that pops onto her face while her eyes are happy: frame 1 shows nothing,
    frame 2 pops the smile up (it rests on its last frame). Returns the symbol."""
    (lx, ey), (rx, _) = EYE_CENTRES
    cx, cy = SMILE_CENTRE
    art = ""
    for x, side in ((lx - 10, -1), (rx + 10, 1)):
        art += (f'<ellipse cx="{x}" cy="{ey + 35}" rx="15" ry="8.5" fill="#FF8FA3" opacity="0.5"/>'
                f'<ellipse cx="{x + side * 4}" cy="{ey + 32}" rx="4" ry="2.2" fill="{WHITE}" opacity="0.55"/>')
    art += (f'<path d="M 329 251.5 Q 350 263 371 251.5" fill="none" {ink(2.4)}/>'
            f'<path d="M 328 252 Q 323.5 251.5 322.5 246.5 M 372 252 Q 376.5 251.5 377.5 246.5" '
            f'fill="none" {ink(2.4)}/>')
    pic = pack.picture("zambet", (262 - cx, 220 - cy, 176, 50),
                       f'<g transform="translate({-cx} {-cy})">{art}</g>')
    last = 7
    pop = pack.symbol("zambet_pop", last, [layer("smile", span(
        (1, last), picture=pic, x=cx, y=cy, scale=0.7,
        keys=[{"frame": 3, "scale": 1.1}, {"frame": last, "scale": 1}]))], stops=[last])
    return pack.symbol("zambet", 2, [layer("smile", span(2, symbol=pop))], stops=[1, 2])


def _par(pack):
    defs = radial("char_par_fill", [(0, HAIR_LIGHT), (0.55, HAIR), (1, HAIR_DARK)],
                  cx="50%", cy="25%", r="75%")
    strands = (
        "M 300 60 C 288 90 282 120 290 128 M 330 44 C 322 70 320 100 320 122 "
        "M 366 40 C 368 70 368 100 366 124 M 400 54 C 410 80 410 110 406 126 "
        "M 258 120 C 250 160 250 200 256 228 M 442 120 C 450 160 450 200 444 228")
    body = (
        f'<path d="{HAIR_OUTLINE_PATH}" fill="url(#char_par_fill)" {ink(2.8)}/>'
        + hair_texture_markup(strands, "char_par") +
        # the shine of freshly washed hair
        shine("M 292 82 C 316 62 384 62 408 82", 7, 0.35)
        + shine("M 300 78 C 306 72 312 68 318 66", 4, 0.7))
    pic = pack.picture("char_par", (232, 26, 236, 248), f"<defs>{defs}</defs>{body}")
    pack.symbol("char_par", 1, [layer("hair", span(1, picture=pic))])


def _anim_par(pack):
    """Loose strands that rest on frame 1 and sway through frames 2..24 back to rest."""
    layers = []
    last = SWAY_FRAMES
    q = (last - 2) / 4.0
    for i, (name, x, y, deg, d, fill) in enumerate(SWAY_STRANDS):
        if fill is None:
            art = f'<path d="{d}" fill="none" {ink(2.3)}/>'
        else:
            art = f'<path d="{d}" fill="{fill}" {ink(2.6)}/>'
        if name.startswith("lock"):
            # a lighter strand down the middle of the lock end
            side = -1 if name == "lock_l" else 1
            art += (f'<path d="M {-side * 2} 0 C {-side * 2} 24 {side * 2} 40 {side * 8} 52" '
                    f'fill="none" stroke="{HAIR}" stroke-width="3" stroke-linecap="round"/>')
        pic = pack.picture(f"char_anim_par_{name}", (-30, -36, 60, 108), art)
        sign = 1 if i % 2 == 0 else -1
        # a swing one way, back, the other way and back to rest on the last frame
        keys = [{"frame": 2, "rotation": 0}]
        for k, r in ((1, deg), (2, 0), (3, -deg), (4, 0)):
            keys.append({"frame": min(last, int(round(2 + k * q))), "rotation": sign * r})
        layers.append(layer(name, span((1, last), picture=pic, x=x, y=y, keys=keys)))
    pack.symbol("char_anim_par", last, layers, stops=[1])


# On the makeover screen the wardrobe stages (frames 9 to 16) show her whole figure, smaller:
# every layer that belongs to the character (body, face, eyes, hair, paint panels, clothes
# holders) moves and shrinks the same way, by the same tween keys.
WARDROBE_FIRST_FRAME = 9
WARDROBE_VIEW = {"x": 135.5, "y": 10, "scale": 0.47}


def figure_keys(frames):
    """Tween keys for a span of the makeover screen over `frames` (first, last) that belongs to
    the character, so it takes the wardrobe view from frame 9 on. Empty when the span lies
    entirely before or after the change."""
    first, last = frame_range(frames)
    if first >= WARDROBE_FIRST_FRAME or last < WARDROBE_FIRST_FRAME:
        return None
    return [{"frame": WARDROBE_FIRST_FRAME - 1, "x": 0, "y": 0, "scale": 1},
            dict(WARDROBE_VIEW, frame=WARDROBE_FIRST_FRAME)]


def figure_place(frames):
    """Span properties for a character layer of the makeover screen over `frames`."""
    first, _ = frame_range(frames)
    if first >= WARDROBE_FIRST_FRAME:
        return dict(WARDROBE_VIEW)
    keys = figure_keys(frames)
    return {"keys": keys} if keys else {}


def character_layers(frames, x=None, y=None, scale=None, wardrobe_view=False):
    """The character's layers (body, face, ochi, par, anim_par) over `frames` of a screen.
    `wardrobe_view` (the makeover screen) adds the move to her whole figure from frame 9."""
    fr = frame_range(frames)
    place = {"x": x, "y": y, "scale": scale}
    if wardrobe_view:
        place = figure_place(fr)
    body = [layer("body", span(fr, symbol="char_body", **place))]
    if wardrobe_view:
        body = [layer("body", *_body_spans(fr, place))]
        body.append(slot("on_body"))  # clothes, between the body and the head
    if wardrobe_view:
        hair = makeover_hair_layers()
    else:
        hair = [layer("par", span(fr, symbol="char_par", name="par", **place)),
                layer("anim_par", span(fr, symbol="char_anim_par", name="anim_par", **place))]
    face = [layer("face", span(fr, symbol="char_face", name="fata", **place))]
    if wardrobe_view:
        # the makeup lies on her face and under her eyes, so that shut eyes show it on the lids
        face.append(slot("on_face"))
        eyes = layer("ochi", span(fr, symbol="ochi", name="ochi", pointer=False, **place))
    else:
        eyes = layer("ochi", span(fr, symbol="ochi", name="ochi", **place))
    return body + face + [eyes] + hair


# The makeover screen's stages that show `par` and `anim_par`: the wash works on her messy hair
# (stage 1) and leaves it washed (stage 2); from the hub on the hair colour panel shows her hair.
WASH_STAGE, WASHED_STAGE = 1, 2


def makeover_hair_layers():
    """`par` and `anim_par` of the makeover screen: messy on the wash stage, washed after it,
    and gone once the hair colour panel takes over, so nothing of them shows round a hairstyle."""
    return [
        layer("par", span(WASH_STAGE, symbol="char_par", name="par"),
              span(WASHED_STAGE, symbol="char_par_washed", name="par")),
        layer("anim_par", span(WASH_STAGE, symbol="char_anim_par", name="anim_par"),
              span(WASHED_STAGE, symbol="char_anim_par_washed", name="anim_par")),
    ]


def build(pack):
    _body(pack)
    _breathing_body(pack)
    _face(pack)
    _ochi(pack)
    _smile(pack)
    _par(pack)
    _anim_par(pack)

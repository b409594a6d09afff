"""Stage 2 (face care): the two creams and their brush, the 26 dabs on her face, the towel, the
eye cream, the two products and their baskets, the timer and the head towel.

The dabs, the timer's cucumber slices and the head towel lie on her face and hair, so they are
drawn in stage units; the tools are drawn around their own reference points on the tray.
"""
import math
import random

from character import (EYE_CENTRES, HOT_PINK, PURPLE, TURQUOISE, WHITE, YELLOW, heart_path,
                       ink, linear, radial, sparkle_path)
from hairwash import cloud
from pack import PLUM, layer, span
from shell import tweened

STAGE = 2

# Where the tools rest on the tray (their centres).
CREAM1_AT = (580, 120)
CREAM2_AT = (660, 120)
TOWEL_AT = (740, 120)
EYE_CREAM_AT = (580, 230)
PRODUCT1_AT = (660, 230)
PRODUCT2_AT = (740, 230)
BOWL_AT = (664, 330)  # apart from the box, so a product on the wrong basket never touches its own
BOX_AT = (752, 396)
HEAD_TOWEL_AT = (660, 230)   # under the cucumbers, seen once they are in their bowl
TIMER_AT = (740, 230)        # where the lemons stood; the timer runs once they are in their box
# The brush waits off the stage, unseen: the first cream takes it to the finger without showing
# it, so it must not be hidden.
BRUSH_PARKED = (880, 560)
PAD_RADIUS = 38

FACE_AT = (350, 190)

# The dabs: 13 for each cream, on the skin between fringe, eyes, lips and chin, about 34 apart
# so that each one needs its own stroke of the brush.
CREAM_SPOTS = [(313, 150), (373, 159), (407, 165), (341, 169), (289, 174), (352, 201),
               (331, 228), (404, 230), (367, 231), (295, 232), (387, 259), (316, 261),
               (357, 276)]
MASK_SPOTS = [(358, 152), (393, 153), (292, 156), (326, 163), (413, 186), (352, 185),
              (412, 219), (288, 220), (348, 219), (385, 240), (309, 244), (374, 272),
              (330, 273)]

WHITE_CREAM = ("#FFFFFF", "#EEE6F5", "#BFAFD3")     # top, bottom, edge
GREEN_MASK = ("#E4FAC8", "#A3E086", "#5FAE58")
TOWEL = "#FFE3A3"
TOWEL_DARK = "#FFD07A"
TOWEL_EDGE = "#E9B558"
CUCUMBER_RIND, CUCUMBER_FLESH, CUCUMBER_SEED = "#3E9B4F", "#D3F2A6", "#F4FFE4"
LEMON, LEMON_PALE = "#FFD23F", "#FFF4B8"


def rel(point, origin):
    return point[0] - origin[0], point[1] - origin[1]


def soft_pad(x, y, r=PAD_RADIUS):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" fill-opacity="0.6" '
            f'stroke="#F2C4DA" stroke-width="2.5"/>')


def twinkle(r):
    return (f'<path d="{sparkle_path(0, 0, r)}" fill="{WHITE}" {ink(1.8)}/>'
            f'<circle r="{r * 0.22:.1f}" fill="{YELLOW}"/>')


# The dabs and the brush ----------------------------------------------------------------------

def dab_pictures(pack, tag, colours, count=3):
    """A few soft dollops about 26 across, each with a little peak and a shine."""
    top, bottom, edge = colours
    rng = random.Random(tag)
    pics = []
    for k in range(count):
        circles = [(0, 1, 10.5)]
        for i in range(3):
            a = math.radians(i * 120 + rng.uniform(-20, 20) + k * 40)
            circles.append((6.5 * math.cos(a), 1 + 5.5 * math.sin(a), rng.uniform(5.5, 6.5)))
        peak = (f'<path d="M -4 -5 Q -2 -12 4 -10 Q 1 -8 2 -5" fill="{top}" stroke="{edge}" '
                f'stroke-width="1.6" stroke-linejoin="round"/>'
                f'<path d="M -5 4 Q 0 7 6 3" fill="none" stroke="{edge}" stroke-width="1.4" '
                f'stroke-linecap="round" opacity="0.5"/>')
        pid = f"facecare_{tag}_dab{k + 1}"
        box, body = cloud(pid, circles, top, bottom, edge, peak)
        x, y, w, h = box
        pics.append(pack.picture(pid, (x, y - 6, w, h + 6), body))
    return [pack.symbol(f"facecare_{tag}_dab{k + 1}", 1, [layer("dab", span(1, picture=p))])
            for k, p in enumerate(pics)]


def brush_tip(pack):
    """`vopsea_pensula`: the cream on the brush, white on frame 1 and green on frame 2."""
    pics = []
    for name, (top, bottom, edge) in (("white", WHITE_CREAM), ("green", GREEN_MASK)):
        pid = f"facecare_brush_cream_{name}"
        box, body = cloud(pid, [(0, 0, 7.5), (-4, 3, 5), (4, 3.5, 5), (1, -5, 4.5)],
                          top, bottom, edge)
        pics.append(pack.picture(pid, box, body))
    return pack.symbol("facecare_brush_cream", 2, [
        layer("cream", span(1, picture=pics[0]), span(2, picture=pics[1]))], stops=[1, 2])


def brush(pack):
    """A round soft brush whose tip is at (0, 0), the handle rising to the upper right."""
    pid = "facecare_brush"
    bristles = "".join(
        f'<path d="M {14 + dx} {-14 + dy} L {3 + dx * 0.6} {-3 + dy * 0.6}" stroke="#F77FB4" '
        f'stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>'
        for dx, dy in ((-6, -2), (-2, 2), (3, 5), (-8, 4), (2, -6)))
    body = (
        f'<defs>{radial(pid + "_head", [(0, "#FFE4F0"), (1, "#FF9CC8")], cx="35%", cy="65%")}'
        f'{linear(pid + "_handle", [(0, "#B18BF0"), (1, PURPLE)], x2=1, y2=0)}'
        f'{linear(pid + "_band", [(0, "#FFF0A6"), (1, "#F5B324")])}</defs>'
        # the handle, along the diagonal
        f'<path d="M 30 -30 L 66 -66" stroke="{PLUM}" stroke-width="15" stroke-linecap="round"/>'
        f'<path d="M 30 -30 L 66 -66" stroke="url(#{pid}_handle)" stroke-width="9.5" '
        f'stroke-linecap="round"/>'
        f'<path d="M 40 -44 L 60 -64" stroke="{WHITE}" stroke-width="2.5" stroke-linecap="round" '
        f'opacity="0.6"/>'
        f'<path d="{heart_path(64, -64, 4)}" fill="{HOT_PINK}" transform="rotate(45 64 -64)"/>'
        # the metal band
        f'<path d="M 17 -31 L 31 -17 L 37 -23 L 23 -37 Z" fill="url(#{pid}_band)" {ink(2.4)}/>'
        # the soft round head
        f'<ellipse cx="10" cy="-10" rx="19" ry="15" transform="rotate(-45 10 -10)" '
        f'fill="url(#{pid}_head)" {ink(2.6)}/>' + bristles +
        f'<path d="M 2 -16 Q 6 -22 14 -24" fill="none" stroke="{WHITE}" stroke-width="3" '
        f'stroke-linecap="round" opacity="0.8"/>')
    pic = pack.picture(pid, (-22, -80, 104, 104), body)
    tip = brush_tip(pack)
    return pack.symbol("facecare_brush", 1, [
        layer("brush", span(1, picture=pic)),
        layer("cream", span(1, symbol=tip, name="vopsea_pensula")),
    ])


# The cream pots -------------------------------------------------------------------------------

def cream_pot(pid, lid, jar, cream, label):
    """An open jar heaped with cream, its lid leaning behind it."""
    top, bottom, edge = cream
    mound = ("M -23 -4 C -26 -15 -14 -20 -8 -18 C -8 -27 3 -31 8 -26 C 14 -29 20 -21 15 -16 "
             "C 23 -16 27 -9 23 -4 Z")
    return (
        f'<defs>{linear(pid + "_jar", [(0, jar[0]), (1, jar[1])], x2=1, y2=0)}'
        f'{linear(pid + "_lid", [(0, lid[0]), (1, lid[1])])}'
        f'{linear(pid + "_cream", [(0, top), (1, bottom)])}</defs>'
        f'<ellipse cx="0" cy="30" rx="30" ry="5" fill="{PLUM}" opacity="0.18"/>'
        # the lid, leaning on the back of the jar
        f'<g transform="translate(16 -20) rotate(28)">'
        f'<rect x="-20" y="-8" width="40" height="15" rx="6" fill="url(#{pid}_lid)" {ink(2.4)}/>'
        f'<path d="M -13 -3 L 13 -3" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
        f'opacity="0.6"/></g>'
        # the jar
        f'<path d="M -26 -5 L -26 19 Q -26 28 -17 28 L 17 28 Q 26 28 26 19 L 26 -5 Z" '
        f'fill="url(#{pid}_jar)" {ink(2.6)}/>'
        f'<ellipse cx="0" cy="11" rx="15" ry="10" fill="{WHITE}" {ink(2)}/>' + label +
        f'<path d="M -20 0 L -20 20" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
        f'opacity="0.6"/>'
        # the cream heaped over the rim
        f'<ellipse cx="0" cy="-5" rx="26" ry="6" fill="url(#{pid}_cream)" {ink(2.4)}/>'
        f'<path d="{mound}" fill="url(#{pid}_cream)" stroke="{edge}" stroke-width="2.2" '
        f'stroke-linejoin="round"/>'
        f'<path d="M -16 -10 Q -6 -16 6 -13 M -2 -21 Q 4 -25 9 -22" fill="none" stroke="{edge}" '
        f'stroke-width="1.8" stroke-linecap="round" opacity="0.7"/>'
        f'<path d="M -18 -8 Q -17 -13 -12 -15" fill="none" stroke="{WHITE}" stroke-width="3" '
        f'stroke-linecap="round"/>')


def cucumber_slice(r):
    """A round cucumber slice seen from above, centred on (0, 0)."""
    seeds = ""
    for a in range(0, 360, 60):
        x, y = r * 0.42 * math.cos(math.radians(a)), r * 0.42 * math.sin(math.radians(a))
        seeds += (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{r * 0.09:.1f}" ry="{r * 0.16:.1f}" '
                  f'transform="rotate({a + 90} {x:.1f} {y:.1f})" fill="{CUCUMBER_SEED}" '
                  f'stroke="#9CCB6E" stroke-width="0.8"/>')
    return (f'<circle r="{r}" fill="{CUCUMBER_RIND}" {ink(2.2)}/>'
            f'<circle r="{r * 0.82:.1f}" fill="#A6DD7C"/>'
            f'<circle r="{r * 0.72:.1f}" fill="{CUCUMBER_FLESH}"/>' + seeds +
            f'<path d="M {-r * 0.5:.1f} {-r * 0.45:.1f} Q {-r * 0.2:.1f} {-r * 0.68:.1f} '
            f'{r * 0.12:.1f} {-r * 0.62:.1f}" fill="none" stroke="{WHITE}" '
            f'stroke-width="{max(1.5, r * 0.1):.1f}" stroke-linecap="round" opacity="0.8"/>')


def lemon_slice(r):
    segs = "".join(
        f'<path d="M 0 0 L {r * 0.7 * math.cos(math.radians(a)):.1f} '
        f'{r * 0.7 * math.sin(math.radians(a)):.1f}" stroke="{WHITE}" stroke-width="1.6" '
        f'stroke-linecap="round"/>' for a in range(0, 360, 45))
    return (f'<circle r="{r}" fill="{LEMON}" {ink(2)}/>'
            f'<circle r="{r * 0.8:.1f}" fill="{LEMON_PALE}"/>'
            f'<circle r="{r * 0.68:.1f}" fill="#FFE56B"/>' + segs)


def draw_creams(pack):
    heart = f'<path d="{heart_path(0, 11, 6)}" fill="{HOT_PINK}"/>'
    c1 = pack.picture("facecare_cream1", (-36, -40, 72, 76), cream_pot(
        "facecare_cream1", (HOT_PINK, "#D63A7E"), ("#FFFFFF", "#FFD3E6"), WHITE_CREAM, heart))
    leaf = f'<g transform="translate(0 11)">{cucumber_slice(7)}</g>'
    c2 = pack.picture("facecare_cream2", (-36, -40, 72, 76), cream_pot(
        "facecare_cream2", ("#5FE0D2", TURQUOISE), ("#E6FFF4", "#A9E8CF"), GREEN_MASK, leaf))
    return (pack.symbol("facecare_cream1", 1, [layer("pot", span(1, picture=c1))]),
            pack.symbol("facecare_cream2", 1, [layer("pot", span(1, picture=c2))]))


# The towel --------------------------------------------------------------------------------------

def towel_stripes(x0, x1, ys, w=3.5):
    return "".join(f'<path d="M {x0} {y} L {x1} {y}" stroke="{HOT_PINK}" stroke-width="{w}"/>'
                   for y in ys)


def folded_towel():
    """Two folds of a striped towel, stacked, about 70 x 56: rounded folds on the left, the
    fringed ends on the right."""
    def fold(x0, y0, w, h, fill):
        x1 = x0 + w
        shape = (f"M {x0 + h / 2} {y0} L {x1} {y0} L {x1} {y0 + h} L {x0 + h / 2} {y0 + h} "
                 f"A {h / 2} {h / 2} 0 0 1 {x0 + h / 2} {y0}")
        fringe = "".join(f'<path d="M {x1} {y} l 5 0" {ink(2.2, TOWEL_EDGE)}/>'
                         for y in range(int(y0 + 3), int(y0 + h - 1), 5))
        return (fringe + f'<path d="{shape} Z" fill="{fill}" {ink(2.6)}/>'
                f'<path d="M {x1 - 13} {y0 + 1.5} L {x1 - 13} {y0 + h - 1.5} M {x1 - 7} {y0 + 1.5} '
                f'L {x1 - 7} {y0 + h - 1.5}" stroke="{HOT_PINK}" stroke-width="3.5"/>'
                f'<path d="M {x0 + h / 2} {y0 + h * 0.28} A {h * 0.28} {h * 0.28} 0 0 0 '
                f'{x0 + h / 2} {y0 + h * 0.84}" fill="none" {ink(2, TOWEL_EDGE)}/>'
                f'<path d="{shape} Z" fill="none" {ink(2.6)}/>')
    return (
        f'<ellipse cx="0" cy="26" rx="34" ry="5" fill="{PLUM}" opacity="0.18"/>'
        + fold(-34, 3, 64, 22, TOWEL_DARK) + fold(-30, -21, 60, 24, TOWEL) +
        f'<path d="M -16 -16 Q 0 -19 16 -17" fill="none" stroke="{WHITE}" stroke-width="3.5" '
        f'stroke-linecap="round" opacity="0.8"/>'
        f'<path d="{heart_path(4, -9, 5)}" fill="{HOT_PINK}" {ink(1.4)}/>')


def open_towel():
    """The towel opened out, about 160 x 128, centred on (0, 0)."""
    fringe = "".join(f'<path d="M {x} {s * 64} l 0 {s * 8}" {ink(2.4, TOWEL_EDGE)}/>'
                     for x in range(-70, 71, 10) for s in (-1, 1))
    return (
        fringe +
        f'<path d="M -78 -64 Q 0 -58 78 -64 Q 84 0 78 64 Q 0 58 -78 64 Q -84 0 -78 -64 Z" '
        f'fill="{TOWEL}" {ink(3)}/>'
        + towel_stripes(-79, 79, (-46, -38, 38, 46), 5) +
        f'<path d="M -78 -64 Q 0 -58 78 -64 Q 84 0 78 64 Q 0 58 -78 64 Q -84 0 -78 -64 Z" '
        f'fill="none" {ink(3)}/>'
        f'<path d="M -40 -16 Q 0 -8 40 -16 M -50 14 Q 0 22 50 14" fill="none" '
        f'stroke="{TOWEL_EDGE}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>'
        f'<path d="{heart_path(0, 0, 9)}" fill="{HOT_PINK}" {ink(2)}/>'
        f'<path d="M -62 -28 Q -60 -10 -62 6" fill="none" stroke="{WHITE}" stroke-width="4" '
        f'stroke-linecap="round" opacity="0.7"/>')


def draw_towel(pack):
    """`prosop1_232`: the folded towel hops up, opens, pats her face, folds and lands again."""
    folded = pack.picture("facecare_towel_folded", (-38, -28, 76, 62), folded_towel())
    opened = pack.picture("facecare_towel_open", (-86, -76, 172, 152), open_towel())
    shine = pack.picture("facecare_towel_twinkle", (-14, -14, 28, 28), twinkle(12))
    last = 80
    fx, fy = rel(FACE_AT, TOWEL_AT)
    lift = (-24, -16)
    layers = [
        layer("folded",
              span((1, 12), picture=folded, **tweened((1, 12), [
                  (1, {"x": 0, "y": 0, "scale": 1.0, "rotation": 0, "alpha": 1.0}),
                  (6, {"y": -12, "scale": 1.12, "rotation": -8}),
                  (12, {"x": lift[0], "y": lift[1], "scale": 0.7, "alpha": 0.0})])),
              span((68, last), picture=folded, **tweened((68, last), [
                  (68, {"x": lift[0], "y": lift[1], "scale": 0.7, "rotation": 8, "alpha": 0.0}),
                  (73, {"x": 0, "y": -12, "scale": 1.12, "alpha": 1.0}),
                  (77, {"y": 0, "scale": 0.94, "rotation": 0}),
                  (last, {"scale": 1.0})])))]
    # The open towel: it opens out sideways, flies over, pats five times and flies back.
    keys = [(9, {"x": lift[0], "y": lift[1], "scaleX": 0.2, "scaleY": 0.35, "rotation": 0,
                 "alpha": 0.0}),
            (13, {"scaleX": 0.5, "scaleY": 0.45, "alpha": 1.0}),
            (24, {"x": fx, "y": fy - 10, "scaleX": 1.0, "scaleY": 1.0, "rotation": -6})]
    pats = [(-18, -22), (20, -18), (-20, 30), (22, 32), (0, 6)]
    f = 24
    for px, py in pats:
        keys += [(f + 3, {"x": fx + px, "y": fy + py, "scaleY": 0.9, "rotation": px * 0.2}),
                 (f + 6, {"y": fy + py - 8, "scaleY": 1.0})]
        f += 6
    keys += [(58, {"x": fx, "y": fy - 30, "rotation": 4}),
             (66, {"x": lift[0], "y": lift[1], "scaleX": 0.5, "scaleY": 0.45, "rotation": 8}),
             (70, {"scaleX": 0.2, "scaleY": 0.35, "alpha": 0.0})]
    layers.append(layer("open", span((9, 70), picture=opened, **tweened((9, 70), keys))))
    # Her skin twinkles, clean and dry, once the towel lifts off.
    for k, (dx, dy, t) in enumerate(((-44, -20, 60), (40, 10, 63), (-10, 52, 66))):
        F = (t, t + 14)
        layers.append(layer(f"twinkle{k + 1}", span(F, picture=shine, **tweened(F, [
            (t, {"x": fx + dx, "y": fy + dy, "scale": 0.1, "rotation": 0}),
            (t + 6, {"scale": 1.2, "rotation": 45}),
            (t + 14, {"scale": 0.0, "rotation": 90})]))))
    pack.symbol("prosop1_232", last, layers)


# The eye cream ----------------------------------------------------------------------------------

TUBE_REST_TILT = 35     # degrees clockwise: the tube leans to the right, its nozzle at the bottom
TUBE_CENTRE = 42        # from the nozzle's tip to the middle of the tube


def tube_markup(pid):
    """The eye-cream tube standing on its nozzle, whose tip is the reference point."""
    return (
        f'<defs>{linear(pid + "_g", [(0, "#F2FFFA"), (1, "#9FE3CF")], x2=1, y2=0)}</defs>'
        f'<path d="M -4 -1 Q 0 2 4 -1 L 7 -14 L -7 -14 Z" fill="{PURPLE}" {ink(2.2)}/>'
        f'<path d="M -8 -13 L 8 -13 L 16 -24 L -16 -24 Z" fill="#D9C6F0" {ink(2.2)}/>'
        f'<path d="M -16 -24 L -16 -74 L 16 -74 L 16 -24 Z" fill="url(#{pid}_g)" {ink(2.6)}/>'
        f'<rect x="-18" y="-84" width="36" height="11" rx="3" fill="#D9F7EE" {ink(2.4)}/>'
        f'<path d="M -12 -84 L -12 -73 M -6 -84 L -6 -73 M 0 -84 L 0 -73 M 6 -84 L 6 -73 '
        f'M 12 -84 L 12 -73" stroke="{PLUM}" stroke-width="1.2" opacity="0.45"/>'
        f'<rect x="-12" y="-64" width="24" height="32" rx="6" fill="{WHITE}" {ink(1.8)}/>'
        # a sleepy eye with a twinkle under it: cream for under the eyes
        f'<path d="M -7 -52 Q 0 -45 7 -52" fill="none" {ink(2.2)}/>'
        f'<path d="M -5 -48 l -2 3 M 0 -46 l 0 3.5 M 5 -48 l 2 3" fill="none" {ink(1.4)}/>'
        f'<path d="{sparkle_path(0, -38, 5)}" fill="{TURQUOISE}"/>'
        f'<path d="M -11 -30 L -11 -68" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
        f'opacity="0.55"/>')


def tube_rest():
    """Where the nozzle goes so that the middle of the leaning tube is on the reference point."""
    a = math.radians(TUBE_REST_TILT)
    return (-TUBE_CENTRE * math.sin(a), TUBE_CENTRE * math.cos(a))


def draw_eye_cream(pack):
    """`Symbol34_253`: the tube dabs three pearls under each eye, which melt into a soft glow."""
    pid = "facecare_eye_tube"
    tube = pack.picture(pid, (-22, -90, 44, 94), tube_markup(pid))
    pearl = pack.picture("facecare_eye_pearl", (-7, -7, 14, 14),
                         f'<circle r="6" fill="#FFF9F0" stroke="#C9B2E6" stroke-width="1.6"/>'
                         f'<circle cx="-2" cy="-2" r="1.8" fill="{WHITE}"/>')
    glow = pack.picture("facecare_eye_glow", (-28, -12, 56, 24), (
        '<defs><radialGradient id="facecare_eye_glow_g" cx="50%" cy="50%" r="50%">'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
        '<stop offset="0.6" stop-color="#FFF3FA" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="#FFF3FA" stop-opacity="0"/></radialGradient></defs>'
        '<path d="M -24 -4 Q 0 14 24 -4 Q 0 6 -24 -4 Z" fill="url(#facecare_eye_glow_g)"/>'
        '<ellipse cx="0" cy="2" rx="24" ry="8" fill="url(#facecare_eye_glow_g)"/>'))
    shine = pack.picture("facecare_eye_twinkle", (-12, -12, 24, 24), twinkle(10))
    pad = pack.picture("facecare_eye_tube_pad", (-36, -36, 72, 72),
                       '<circle r="34" fill="#FF00FF"/>')

    last = 114
    rx0, ry0 = tube_rest()
    rest = {"x": round(rx0, 1), "y": round(ry0, 1), "rotation": TUBE_REST_TILT, "scale": 1.0}
    eyes = [rel((ex, ey + 31), EYE_CREAM_AT) for ex, ey in EYE_CENTRES]
    tilt = 28
    keys = [(1, dict(rest)), (4, {"y": rest["y"] - 10, "scale": 1.08}),
            (18, {"x": eyes[0][0] - 10, "y": eyes[0][1] - 10, "rotation": tilt, "scale": 1.0})]
    dabs = []           # (frame of the touch, x, y) of every dab
    f = 18
    for ex, ey in eyes:
        for dx in (-10, 0, 10):
            keys += [(f + 3, {"x": ex + dx, "y": ey}), (f + 7, {"x": ex + dx, "y": ey - 8})]
            dabs.append((f + 3, ex + dx, ey))
            f += 8
        if len(dabs) == 3:
            keys.append((f + 8, {"x": eyes[1][0] - 10, "y": eyes[1][1] - 10}))
            f += 8
    keys += [(f + 16, {"x": rest["x"], "y": rest["y"] - 12, "rotation": TUBE_REST_TILT,
                       "scale": 1.08}),
             (f + 22, {"y": rest["y"], "scale": 0.94}), (f + 26, {"scale": 1.0}), (last, {})]
    layers = [layer("press area", span(1, picture=pad, alpha=0), span(last, picture=pad, alpha=0))]
    for k, (t, x, y) in enumerate(dabs):
        F = (t, 100)
        layers.append(layer(f"pearl{k + 1}", span(F, picture=pearl, **tweened(F, [
            (t, {"x": x, "y": y + 2, "scale": 0.3, "alpha": 1.0}), (t + 3, {"scale": 1.1}),
            (80, {"scale": 1.0}), (92, {"scale": 1.6, "alpha": 0.0})]))))
    for k, (ex, ey) in enumerate(eyes):
        F = (82, 112)
        layers.append(layer(f"glow{k + 1}", span(F, picture=glow, **tweened(F, [
            (82, {"x": ex, "y": ey, "scale": 0.6, "alpha": 0.0}),
            (90, {"scale": 1.0, "alpha": 1.0}), (102, {}), (112, {"alpha": 0.0})]))))
        for j, (dx, dy, t) in enumerate(((-14, -4, 88 + k * 4), (14, 2, 94 + k * 4))):
            F = (t, t + 12)
            layers.append(layer(f"twinkle{k + 1}{j + 1}", span(F, picture=shine, **tweened(F, [
                (t, {"x": ex + dx, "y": ey + dy, "scale": 0.1, "rotation": 0}),
                (t + 5, {"scale": 1.0, "rotation": 45}),
                (t + 12, {"scale": 0.0, "rotation": 90})]))))
    layers.append(layer("tube", span((1, last), picture=tube, **tweened((1, last), keys))))
    pack.symbol("Symbol34_253", last, layers)


# The products and their baskets -----------------------------------------------------------------

def saucer_of_cucumbers():
    """`produs1`: three cucumber slices on a little blue saucer, about 80 x 60."""
    slices = "".join(f'<g transform="translate({x} {y}) scale(1 0.82)">{cucumber_slice(15)}</g>'
                     for x, y in ((-19, 2), (19, 2), (0, -8)))
    return (
        f'<ellipse cx="0" cy="22" rx="38" ry="7" fill="{PLUM}" opacity="0.18"/>'
        f'<ellipse cx="0" cy="12" rx="38" ry="16" fill="#BFE4FB" {ink(2.6)}/>'
        f'<ellipse cx="0" cy="10" rx="27" ry="10" fill="#E3F4FF" stroke="#8CC6EA" '
        f'stroke-width="2"/>' + slices +
        f'<path d="M -30 18 Q 0 28 30 18" fill="none" stroke="{WHITE}" stroke-width="3" '
        f'stroke-linecap="round" opacity="0.7"/>')


def jar_of_lemons(pid):
    """`produs2`: a glass jar of lemon slices with a yellow gingham lid, about 54 x 66."""
    checks = "".join(f'<rect x="{x}" y="-33" width="5" height="12" fill="{WHITE}" opacity="0.5"/>'
                     for x in range(-22, 22, 10))
    inside = "".join(f'<g transform="translate({x} {y}) rotate({r})">{lemon_slice(10)}</g>'
                     for x, y, r in ((-8, 16, 0), (9, 12, 20), (-6, -4, 40), (10, -8, 10),
                                     (0, 4, 30)))
    return (
        f'<defs><clipPath id="{pid}_in"><rect x="-21" y="-18" width="42" height="46" rx="10"/>'
        f'</clipPath></defs>'
        f'<ellipse cx="0" cy="31" rx="28" ry="5" fill="{PLUM}" opacity="0.18"/>'
        f'<rect x="-23" y="-20" width="46" height="50" rx="12" fill="#E8F8FF" {ink(2.6)}/>'
        f'<g clip-path="url(#{pid}_in)">{inside}</g>'
        f'<rect x="-23" y="-20" width="46" height="50" rx="12" fill="#FFFFFF" opacity="0.15"/>'
        f'<path d="M -16 -10 L -16 16" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
        f'opacity="0.85"/>'
        f'<rect x="-23" y="-20" width="46" height="50" rx="12" fill="none" {ink(2.6)}/>'
        f'<rect x="-26" y="-34" width="52" height="14" rx="5" fill="{LEMON}" {ink(2.6)}/>'
        + checks +
        f'<rect x="-26" y="-34" width="52" height="14" rx="5" fill="none" {ink(2.6)}/>')


def draw_products(pack):
    p1 = pack.picture("facecare_cucumbers", (-42, -30, 84, 62), saucer_of_cucumbers())
    p2 = pack.picture("facecare_lemons", (-30, -38, 60, 76), jar_of_lemons("facecare_lemons"))
    return (pack.symbol("facecare_cucumbers", 1, [layer("look", span(1, picture=p1))]),
            pack.symbol("facecare_lemons", 1, [layer("look", span(1, picture=p2))]))


def basket_glow(pid, r, colour):
    return (f'<defs><radialGradient id="{pid}_glow" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0.45" stop-color="{colour}" stop-opacity="0.85"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="0" cy="0" r="{r}" fill="url(#{pid}_glow)"/>'
            f'<path d="{sparkle_path(-r * 0.72, -r * 0.55, 8)}" fill="{WHITE}" {ink(1.5)}/>'
            f'<path d="{sparkle_path(r * 0.75, -r * 0.45, 6)}" fill="{WHITE}" {ink(1.5)}/>')


def basket_under(pid, state, paint, glow_r, glow_colour):
    """What lies under a basket: its paint (`pid`_g, top to bottom), the glow while it waits
    (state 2) and its shadow."""
    glow = basket_glow(pid, glow_r, glow_colour) if state == 2 else ""
    return (f'<defs>{linear(pid + "_g", [(0, paint[0]), (1, paint[1])])}</defs>' + glow +
            f'<ellipse cx="0" cy="27" rx="34" ry="5" fill="{PLUM}" opacity="0.18"/>')


def bowl_markup(pid, state):
    """The green bowl for the cucumbers: 1 at rest, 2 glowing and waiting, 3 filled."""
    filled = ""
    if state == 3:
        filled = "".join(f'<g transform="translate({x} {y}) rotate({r}) scale(1 0.8)">'
                         f'{cucumber_slice(12)}</g>'
                         for x, y, r in ((-16, -12, -20), (16, -12, 20), (0, -18, 0)))
        filled += (f'<path d="{heart_path(0, -38, 7)}" fill="{HOT_PINK}" {ink(1.8)}/>')
    rim_y = -8 if state != 2 else -10
    return (
        basket_under(pid, state, ("#8FE08C", "#3FAF5A"), 50, "#FFF38A") +
        f'<ellipse cx="0" cy="{rim_y}" rx="38" ry="10" fill="#2E7D43" {ink(2.6)}/>' + filled +
        f'<path d="M -38 {rim_y} Q -36 26 0 26 Q 36 26 38 {rim_y} Q 0 {rim_y + 14} -38 {rim_y} Z" '
        f'fill="url(#{pid}_g)" {ink(2.6)}/>'
        f'<g transform="translate(0 10)">{cucumber_slice(9)}</g>'
        f'<path d="M -28 2 Q -26 14 -16 20" fill="none" stroke="{WHITE}" stroke-width="3.5" '
        f'stroke-linecap="round" opacity="0.6"/>')


def box_markup(pid, state):
    """The yellow box for the lemons: 1 closed, 2 open and glowing, 3 the jar inside."""
    lid_closed = (f'<rect x="-34" y="-18" width="68" height="12" rx="4" fill="#FFE066" {ink(2.6)}/>'
                  f'<rect x="-8" y="-22" width="16" height="6" rx="3" fill="{HOT_PINK}" {ink(2)}/>')
    lid_open = (f'<path d="M -27 -15 L 27 -15 L 23 -42 L -23 -42 Z" fill="#F5C842" {ink(2.6)}/>'
                f'<path d="M -18 -36 L 18 -36" stroke="{WHITE}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.5"/>'
                f'<path d="M -32 -6 L 32 -6 L 27 -15 L -27 -15 Z" fill="#B9791A" {ink(2.4)}/>')
    jar = ""
    if state == 3:
        jar = (f'<g transform="translate(0 -16) scale(0.62)">{jar_of_lemons(pid + "_jar")}</g>'
               f'<path d="{heart_path(22, -46, 7)}" fill="{HOT_PINK}" {ink(1.8)}/>')
    inside = ""
    return (
        basket_under(pid, state, ("#FFE98A", "#F5B324"), 48, "#FFF7B0")
        + (lid_open if state != 1 else "") + inside + jar +
        f'<path d="M -32 -6 L 32 -6 L 29 24 Q 29 27 26 27 L -26 27 Q -29 27 -29 24 Z" '
        f'fill="url(#{pid}_g)" {ink(2.6)}/>'
        f'<path d="M -30 4 L 30 4" stroke="#E39A1C" stroke-width="2" opacity="0.6"/>'
        f'<g transform="translate(0 13)">{lemon_slice(9)}</g>'
        f'<path d="M -24 0 L -23 20" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
        f'opacity="0.6"/>'
        + (lid_closed if state == 1 else ""))


def draw_baskets(pack):
    out = []
    for name, markup in (("facecare_bowl", bowl_markup), ("facecare_box", box_markup)):
        pics = [pack.picture(f"{name}_{s}", (-56, -58, 112, 92), markup(f"{name}_{s}", s))
                for s in (1, 2, 3)]
        out.append(pack.symbol(name, 3, [layer("look", *[span(s, picture=pics[s - 1])
                                                         for s in (1, 2, 3)])],
                               stops=[1, 2, 3]))
    return out


# The timer --------------------------------------------------------------------------------------

GLASS = ("M -17 -34 C -17 -12 -4 -6 -3 0 C -4 6 -17 12 -17 34 L 17 34 C 17 12 4 6 3 0 "
         "C 4 -6 17 -12 17 -34 Z")
SAND = "#FF8FC2"
SAND_LEVELS = 12


def sand_markup(pid, left):
    """The sand with `left` (0..1) of it still in the upper bulb, clipped to the glass."""
    top = -2 - 26 * left                 # the surface of the sand above the neck
    pile = 28 * (1 - left)               # the height of the heap below
    out = f'<defs><clipPath id="{pid}_glass"><path d="{GLASS}"/></clipPath></defs>'
    out += f'<g clip-path="url(#{pid}_glass)">'
    if left > 0:
        out += (f'<path d="M -20 {top:.1f} Q 0 {top + 3:.1f} 20 {top:.1f} L 20 0 L -20 0 Z" '
                f'fill="{SAND}"/>')
    if pile > 0:
        out += (f'<path d="M -20 34 L -20 {34 - pile * 0.45:.1f} Q 0 {34 - pile * 1.5:.1f} 20 '
                f'{34 - pile * 0.45:.1f} L 20 34 Z" fill="{SAND}"/>')
    return out + "</g>"


def hourglass_parts():
    """(the glass behind the sand, the frame in front of it)."""
    glass = f'<path d="{GLASS}" fill="#E8F7FF"/>'
    frame = (
        f'<path d="{GLASS}" fill="none" {ink(2.4)}/>'
        f'<path d="M -12 -28 C -12 -16 -6 -10 -4 -6" fill="none" stroke="{WHITE}" '
        f'stroke-width="3" stroke-linecap="round" opacity="0.85"/>'
        f'<path d="M -22 -36 L -22 36 M 22 -36 L 22 36" {ink(6)}/>'
        f'<path d="M -22 -36 L -22 36 M 22 -36 L 22 36" stroke="#E3A86F" stroke-width="2.5"/>'
        f'<rect x="-28" y="-44" width="56" height="11" rx="5" fill="#F7C99B" {ink(2.4)}/>'
        f'<rect x="-28" y="33" width="56" height="11" rx="5" fill="#F7C99B" {ink(2.4)}/>'
        f'<path d="{heart_path(0, -39, 3.5)}" fill="{HOT_PINK}"/>'
        f'<path d="{heart_path(0, 38, 3.5)}" fill="{HOT_PINK}"/>')
    return glass, frame


def draw_timer(pack):
    """`Symbol207_260`: the hourglass turns over and its sand runs down while she rests with
    cucumber slices on her eyes and little hearts float up; a tick shows when it is done."""
    last = 150
    box = (-34, -50, 68, 100)
    glass, frame = hourglass_parts()
    rest = pack.picture("facecare_timer_rest", box, glass + sand_markup("facecare_timer_rest", 0)
                        + frame)
    glass_pic = pack.picture("facecare_timer_glass", box, glass)
    frame_pic = pack.picture("facecare_timer_frame", box, frame)
    sands = [pack.picture(f"facecare_timer_sand{k}", box,
                          sand_markup(f"facecare_timer_sand{k}", 1 - k / SAND_LEVELS))
             for k in range(SAND_LEVELS + 1)]
    streams = [pack.picture(f"facecare_timer_stream{k + 1}", (-4, -2, 8, 38),
                            f'<path d="M 0 0 L 0 34" stroke="{SAND}" stroke-width="2.5" '
                            f'stroke-dasharray="4 3" stroke-dashoffset="{k * 3.5}"/>')
                 for k in range(2)]
    slice_pic = pack.picture("facecare_timer_slice", (-32, -32, 64, 64), cucumber_slice(28))
    heart = pack.picture("facecare_timer_heart", (-14, -14, 28, 28),
                         f'<path d="{heart_path(0, 0, 10)}" fill="#FF86BA" {ink(2)}/>')
    tick = pack.picture("facecare_timer_tick", (-18, -18, 36, 36),
                        f'<circle r="15" fill="#4CC75A" {ink(2.4)}/>'
                        f'<path d="M -7 0 L -2 6 L 8 -6" fill="none" stroke="{WHITE}" '
                        f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')

    flip_end, run_start, run_end = 9, 10, 142
    layers = [
        # at rest on frames 1 and 150; turned over on frames 2..9
        layer("at rest",
              span((1, flip_end), picture=rest, **tweened((1, flip_end), [
                  (1, {"y": 0, "rotation": 0, "scale": 1.0}),
                  (4, {"y": -10, "rotation": 60, "scale": 1.1}),
                  (flip_end, {"y": 0, "rotation": 180, "scale": 1.0})])),
              span(last, picture=rest)),
        layer("glass", span((run_start, last - 1), picture=glass_pic))]
    step = (run_end - run_start) / SAND_LEVELS
    layers.append(layer("sand", *[
        span((run_start + round(k * step), run_start + round((k + 1) * step) - 1), picture=p)
        for k, p in enumerate(sands[:-1])], span((run_end, last - 1), picture=sands[-1])))
    layers.append(layer("stream", *[
        span(f, picture=streams[f % 2]) for f in range(run_start, run_end + 2)]))
    layers.append(layer("frame", span((run_start, last - 1), picture=frame_pic)))
    layers.append(layer("done", span((run_end + 2, last), picture=tick, **tweened(
        (run_end + 2, last), [(run_end + 2, {"x": 24, "y": -38, "scale": 0.1}),
                              (run_end + 6, {"scale": 1.25}), (last, {"scale": 1.0})]))))
    # on her eyes
    F = (2, last - 1)
    for k, eye in enumerate(EYE_CENTRES):
        ex, ey = rel(eye, TIMER_AT)
        layers.append(layer(f"slice{k + 1}", span(F, picture=slice_pic, **tweened(F, [
            (2, {"x": ex, "y": ey - 30, "scale": 0.0, "rotation": -30}),
            (6 + k * 2, {"y": ey - 4, "scale": 1.15, "rotation": 0}),
            (10 + k * 2, {"y": ey, "scale": 1.0}),
            (run_end - 4 + k * 2, {}),
            (run_end + k * 2, {"y": ey - 6, "scale": 1.12}),
            (run_end + 4 + k * 2, {"y": ey - 24, "scale": 0.0, "rotation": 30})]))))
    # the hearts of a happy rest, floating up beside her head
    hx, hy = rel((452, 150), TIMER_AT)
    for k in range(3):
        spans = []
        for c in range(3):
            t = 14 + c * 38 + k * 11
            G = (t, t + 30)
            spans.append(span(G, picture=heart, **tweened(G, [
                (t, {"x": hx + k * 6, "y": hy, "scale": 0.3, "alpha": 0.0, "rotation": -15}),
                (t + 6, {"x": hx + k * 6 + 6, "y": hy - 12, "scale": 0.8, "alpha": 1.0}),
                (t + 18, {"x": hx + k * 6 - 4, "y": hy - 34, "rotation": 15}),
                (t + 30, {"x": hx + k * 6 + 8, "y": hy - 56, "scale": 1.1, "alpha": 0.0})])))
        layers.append(layer(f"heart{k + 1}", *spans))
    pack.symbol("Symbol207_260", last, layers)


# The head towel -----------------------------------------------------------------------------------

def rolled_towel():
    """`prosop_btn2`: a towel rolled up, seen from the side, about 58 x 34; small enough to hide
    under the cucumbers' saucer until they are gone."""
    return (
        f'<ellipse cx="0" cy="23" rx="29" ry="4" fill="{PLUM}" opacity="0.18"/>'
        f'<rect x="-27" y="-10" width="46" height="32" rx="12" fill="{TOWEL}" {ink(2.6)}/>'
        + towel_stripes(-25, 17, (1, 11), 4) +
        f'<rect x="-27" y="-10" width="46" height="32" rx="12" fill="none" {ink(2.6)}/>'
        f'<ellipse cx="19" cy="6" rx="9" ry="16" fill="{TOWEL_DARK}" {ink(2.6)}/>'
        f'<path d="M 19 -2 C 25 -2 25 13 19 13 C 15 13 15 3 19 3 C 22 3 22 8 19 8" fill="none" '
        f'{ink(2)}/>'
        f'<path d="M -19 -4 Q -6 -7 8 -6" fill="none" stroke="{WHITE}" stroke-width="3.5" '
        f'stroke-linecap="round" opacity="0.8"/>')


TURBAN = ("M 256 184 C 240 150 240 92 266 56 C 292 10 408 10 434 56 C 460 92 460 150 444 184 "
          "C 426 150 396 126 350 124 C 304 126 274 150 256 184 Z")
TURBAN_CENTRE = (350, 104)


def turban_markup():
    """The towel wrapped into a turban, in stage units around TURBAN_CENTRE."""
    cx, cy = TURBAN_CENTRE
    folds = (f'<path d="M 262 120 C 300 70 380 52 440 76 M 252 152 C 300 96 390 84 448 116 '
             f'M 300 40 C 340 60 380 100 396 128" fill="none" stroke="{TOWEL_EDGE}" '
             f'stroke-width="3" stroke-linecap="round"/>')
    stripes = (f'<path d="M 258 136 C 300 84 386 70 446 98" fill="none" stroke="{HOT_PINK}" '
               f'stroke-width="4.5" stroke-linecap="round"/>')
    band = (f'<path d="M 256 184 C 274 150 304 126 350 124 C 396 126 426 150 444 184 '
            f'C 428 164 398 144 350 142 C 302 144 272 164 256 184 Z" fill="{TOWEL_DARK}" '
            f'{ink(2.4)}/>')
    knot = (f'<path d="M 376 60 C 380 36 420 30 428 48 C 434 62 416 74 398 70 C 388 68 378 66 '
            f'376 60 Z" fill="{TOWEL_DARK}" {ink(2.4)}/>'
            f'<path d="M 392 58 C 396 46 412 44 414 52" fill="none" {ink(2)}/>')
    body = (f'<path d="{TURBAN}" fill="{TOWEL}" {ink(3)}/>' + folds + stripes + band + knot +
            f'<path d="M 278 84 C 290 62 312 48 334 42" fill="none" stroke="{WHITE}" '
            f'stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    return f'<g transform="translate({-cx} {-cy})">{body}</g>'


def draw_head_towel(pack):
    """`__353`: nothing on frame 1; the towel flies up from the tray, opens over her head and
    wraps into a turban by frame 20."""
    last = 20
    flat = pack.picture("facecare_head_towel_flat", (-86, -76, 172, 152), open_towel())
    turban = pack.picture("facecare_turban", (-112, -90, 224, 180), turban_markup())
    tx, ty = TURBAN_CENTRE
    sx, sy = HEAD_TOWEL_AT
    layers = [
        layer("flying towel", span((2, 12), picture=flat, **tweened((2, 12), [
            (2, {"x": sx, "y": sy, "scaleX": 0.3, "scaleY": 0.3, "rotation": -30, "alpha": 1.0}),
            (8, {"x": tx + 10, "y": ty - 40, "scaleX": 1.2, "scaleY": 0.9, "rotation": 6}),
            (11, {"x": tx, "y": ty - 10, "scaleX": 1.3, "scaleY": 0.6, "rotation": 0}),
            (12, {"alpha": 0.0})]))),
        layer("turban", span((10, last), picture=turban, **tweened((10, last), [
            (10, {"x": tx, "y": ty - 14, "scaleX": 1.15, "scaleY": 0.5, "rotation": -8,
                  "alpha": 0.0}),
            (12, {"alpha": 1.0}),
            (15, {"y": ty + 4, "scaleX": 0.94, "scaleY": 1.08, "rotation": 5}),
            (18, {"y": ty - 2, "scaleX": 1.03, "scaleY": 0.97, "rotation": -2}),
            (last, {"y": ty, "scaleX": 1.0, "scaleY": 1.0, "rotation": 0})]))),
    ]
    pack.symbol("__353", last, layers)


# Assembly -----------------------------------------------------------------------------------------

def build(pack):
    cream_dabs = dab_pictures(pack, "cream", WHITE_CREAM)
    mask_dabs = dab_pictures(pack, "mask", GREEN_MASK)
    cursor_pensula = brush(pack)
    cream1, cream2 = draw_creams(pack)
    draw_towel(pack)
    draw_eye_cream(pack)
    product1, product2 = draw_products(pack)
    bowl, box = draw_baskets(pack)
    draw_timer(pack)
    roll = pack.picture("facecare_head_towel_roll", (-34, -24, 68, 52), rolled_towel())
    roll_area = pack.picture("facecare_head_towel_area", (-32, -30, 64, 60),
                             '<circle cy="2" r="30" fill="#FF00FF"/>')
    head_towel = pack.symbol("facecare_head_towel_roll", 1, [
        layer("press area", span(1, picture=roll_area, alpha=0)),
        layer("look", span(1, picture=roll))])
    draw_head_towel(pack)
    pads = pack.picture("facecare_tool_pads", (536, 76, 252, 200), "".join(
        soft_pad(*p) for p in (CREAM1_AT, CREAM2_AT, TOWEL_AT, EYE_CREAM_AT, PRODUCT1_AT,
                               PRODUCT2_AT)))
    if "Level_1" not in pack.symbols:
        print("facecare: Level_1 is not drawn yet; stage 2's elements are not placed")
        return

    def put(slot_name, lay):
        pack.contribute("Level_1", slot_name, lay)

    def at(point):
        return {"x": point[0], "y": point[1]}

    # On her hair: the head towel, which shows nothing until it is played.
    put("on_character", layer("head towel", span(STAGE, symbol="__353", name="prosop_cap",
                                                  pointer=False)))
    # On her face: the dabs of both creams, which the game shows one by one.
    for tag, spots, dabs in (("crema_pct", CREAM_SPOTS, cream_dabs),
                             ("crema2_pct", MASK_SPOTS, mask_dabs)):
        for i, spot in enumerate(spots):
            put("stage_progress", layer(f"{tag}{i + 1}", span(
                STAGE, symbol=dabs[i % len(dabs)], name=f"{tag}{i + 1}", **at(spot))))
    # The tray: pads, baskets, the tools, and the products on top so that a dragged one stays
    # above everything it passes.
    put("stage_tools", layer("face care pads", span(STAGE, picture=pads)))
    put("stage_tools", layer("bowl", span(STAGE, symbol=bowl, name="produs1_cos", **at(BOWL_AT))))
    put("stage_tools", layer("box", span(STAGE, symbol=box, name="produs2_cos", **at(BOX_AT))))
    put("stage_tools", layer("white cream", span(STAGE, symbol=cream1, name="crema1_btn",
                                                 **at(CREAM1_AT))))
    put("stage_tools", layer("green mask", span(STAGE, symbol=cream2, name="crema2_btn",
                                                **at(CREAM2_AT))))
    put("stage_tools", layer("head towel roll", span(STAGE, symbol=head_towel,
                                                     name="prosop_btn2", **at(HEAD_TOWEL_AT))))
    put("stage_tools", layer("timer", span((1, STAGE), symbol="Symbol207_260", name="timer_anim",
                                           pointer=False, **at(TIMER_AT))))
    put("stage_tools", layer("eye cream", span(STAGE, symbol="Symbol34_253",
                                               name="crema_cearcane", **at(EYE_CREAM_AT))))
    put("stage_tools", layer("towel", span(STAGE, symbol="prosop1_232", name="prosop_btn",
                                           **at(TOWEL_AT))))
    put("stage_tools", layer("cucumbers", span(STAGE, symbol=product1, name="produs1",
                                               **at(PRODUCT1_AT))))
    put("stage_tools", layer("lemons", span(STAGE, symbol=product2, name="produs2",
                                            **at(PRODUCT2_AT))))
    # The brush in hand: off the stage until the game hands it out, never in the way of a press.
    put("followers", layer("cream brush", span(STAGE, symbol=cursor_pensula,
                                               name="cursor_pensula", pointer=False,
                                               **at(BRUSH_PARKED))))

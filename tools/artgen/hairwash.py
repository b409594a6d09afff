"""Stage 1 (hair wash): the bottles, the shower and the dryer, the applicator tip, and the
progress clips that lie on the hair (foam, conditioner, rinsing, drying).

The progress clips are drawn in stage units and placed at (0, 0) on `Level_1`, so they lie on
the hair that character.py draws. The foam and conditioner clips hand over to their rinse clips:
the last frame of a build-up clip is empty and the first frame of its rinse clip is the full cap,
because the game shows the rinse clip over the build-up clip, which stays on its last frame.
"""
import math
import random

from character import HAIR, HAIR_AREA_PATH, HAIR_DARK, HAIR_LIGHT, HAIR_OUTLINE_PATH
from pack import PLUM, layer, span
from shell import outline, sparkle_shape, tweened

WHITE = "#FFFFFF"
FOAM_EDGE = "#BBA9D6"
CREAM_TOP, CREAM_BOTTOM, CREAM_EDGE = "#FFE6F2", "#F5B0D3", "#D07DAE"
WATER, WATER_EDGE = "#C9ECFF", "#4FA3DC"

SHAMPOO_AT = (590, 200)
CONDITIONER_AT = (690, 200)
SHOWER_AT = (590, 330)
DRYER_AT = (690, 330)
PAD_RADIUS = 46


# Drawing helpers -------------------------------------------------------------------------------

def cloud(pid, circles, top, bottom, edge, extra=""):
    """Overlapping discs with one outline around their union, lit from the upper left."""
    xs = [c[0] - c[2] for c in circles] + [c[0] + c[2] for c in circles]
    ys = [c[1] - c[2] for c in circles] + [c[1] + c[2] for c in circles]
    box = (math.floor(min(xs)) - 4, math.floor(min(ys)) - 4,
           math.ceil(max(xs) - min(xs)) + 8, math.ceil(max(ys) - min(ys)) + 8)
    under = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r + 2.5:.1f}" fill="{edge}"/>'
                    for x, y, r in circles)
    over = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="url(#{pid}_g)"/>'
                   for x, y, r in circles)
    x, y, r = max(circles, key=lambda c: c[2])
    shine = (f'<path d="M{x - r * 0.6:.1f},{y - r * 0.1:.1f} Q{x - r * 0.55:.1f},{y - r * 0.6:.1f} '
             f'{x - r * 0.05:.1f},{y - r * 0.65:.1f}" fill="none" stroke="{WHITE}" '
             f'stroke-width="{max(2.0, r * 0.14):.1f}" stroke-linecap="round" opacity="0.9"/>')
    body = (f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0.3" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>{under}{over}{shine}{extra}')
    return box, body


def foam_circles(rng, r):
    circles = [(0.0, 0.0, r)]
    for i in range(5):
        a = math.radians(i * 72 + rng.uniform(-20, 20))
        d = r * rng.uniform(0.55, 0.75)
        circles.append((d * math.cos(a), d * math.sin(a) * 0.8, r * rng.uniform(0.45, 0.65)))
    return circles


def bubble_rings(rng, r, colour):
    out = []
    for _ in range(3):
        a = rng.uniform(0, 2 * math.pi)
        d = r * rng.uniform(0.1, 0.6)
        out.append(f'<circle cx="{d * math.cos(a):.1f}" cy="{d * math.sin(a):.1f}" '
                   f'r="{rng.uniform(2.5, 5):.1f}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
    return "".join(out)


def drop_markup(length=14, width=9):
    """A water drop pointing up, its round end at the reference point."""
    w = width / 2
    return (f'<path d="M0,{-length} C{w * 0.5},{-length * 0.45} {w},{-w * 0.2} {w},{w * 0.2} '
            f'A{w},{w} 0 0 1 {-w},{w * 0.2} C{-w},{-w * 0.2} {-w * 0.5},{-length * 0.45} 0,{-length}Z" '
            f'fill="{WATER}" stroke="{WATER_EDGE}" stroke-width="2" stroke-linejoin="round"/>'
            f'<circle cx="{-w * 0.35:.1f}" cy="{-w * 0.1:.1f}" r="{w * 0.3:.1f}" fill="{WHITE}"/>')


def clamp01(v):
    return max(0.0, min(1.0, v))


# Progress clips --------------------------------------------------------------------------------

# The cap of foam or conditioner: (x, y, radius) of each puff, row by row over the crown, the
# fringe and the tops of the side locks, so that together they cover the hair.
CAP_SPOTS = [(320, 52, 18), (352, 46, 19), (384, 52, 18),
             (284, 80, 23), (318, 74, 24), (352, 70, 25), (388, 74, 24), (422, 82, 23),
             (262, 110, 22), (298, 104, 23), (336, 100, 23), (372, 100, 23), (408, 104, 23),
             (440, 112, 22),
             (302, 128, 16), (350, 124, 17), (398, 128, 16),
             (254, 142, 20), (446, 142, 20), (256, 174, 19), (444, 174, 19), (260, 206, 17),
             (440, 206, 17)]


def spread_order(seed):
    """The order in which the spots fill in: from the top of the head outwards, a little mixed."""
    rng = random.Random(seed)
    return sorted(range(len(CAP_SPOTS)), key=lambda i: math.hypot(CAP_SPOTS[i][0] - 350,
                                                                   CAP_SPOTS[i][1] - 80)
                  + rng.uniform(-25, 25))


FOAM_BUBBLES = [(290, 40, 5), (410, 36, 6), (262, 74, 4), (440, 66, 5), (232, 120, 5),
                (470, 118, 4), (322, 24, 4), (384, 22, 5), (352, 20, 3), (234, 160, 4),
                (468, 160, 5), (300, 96, 4), (398, 92, 4), (352, 90, 5)]
WET_DROPS = [(300, 70), (352, 52), (404, 72), (270, 120), (432, 118), (330, 104), (378, 100),
             (256, 168), (448, 166), (312, 136), (392, 138), (352, 124)]
PUFF_SCALE = 1.06     # the puffs' size on the full cap


def draw_cap_pictures(pack, kind):
    """One picture per spot of the cap: foam puffs or conditioner dollops."""
    rng = random.Random(kind)
    pics = []
    for i, (_, _, r) in enumerate(CAP_SPOTS):
        if kind == "foam":
            pid = f"wash_foam_puff{i + 1}"
            box, body = cloud(pid, foam_circles(rng, r), WHITE, "#EEF0FB", FOAM_EDGE,
                              bubble_rings(rng, r, "#CFC3E6"))
            pics.append(pack.picture(pid, box, body))
            continue
        pid = f"wash_cream_dollop{i + 1}"
        tip_x = rng.uniform(-3, 3)
        circles = [(0, 4, r), (-r * 0.62, 8, r * 0.64), (r * 0.62, 8, r * 0.64),
                   (tip_x, -r * 0.45, r * 0.62)]
        swirl = (f'<path d="M{-r * 0.7:.1f},{r * 0.35:.1f} Q0,{-r * 0.05:.1f} {r * 0.7:.1f},'
                 f'{r * 0.35:.1f} M{tip_x - r * 0.35:.1f},{-r * 0.3:.1f} Q{tip_x:.1f},'
                 f'{-r * 0.7:.1f} {tip_x + r * 0.4:.1f},{-r * 0.4:.1f}" fill="none" '
                 f'stroke="{CREAM_EDGE}" stroke-width="2" stroke-linecap="round" opacity="0.55"/>'
                 f'<path d="M{tip_x - 4:.1f},{-r * 0.95:.1f} Q{tip_x + 2:.1f},{-r * 1.35:.1f} '
                 f'{tip_x + 7:.1f},{-r * 1.2:.1f} Q{tip_x + 4:.1f},{-r * 0.95:.1f} '
                 f'{tip_x + 4:.1f},{-r * 0.85:.1f}Z" fill="{CREAM_TOP}" stroke="{CREAM_EDGE}" '
                 f'stroke-width="2" stroke-linejoin="round"/>')
        box, body = cloud(pid, circles, CREAM_TOP, CREAM_BOTTOM, CREAM_EDGE, swirl)
        x, y, w, h = box
        pics.append(pack.picture(pid, (x, y - 10, w, h + 10), body))
    return pics


def build_up_layers(pics, order, first_few, last):
    """Layers of a cap that builds up over frames 1..last: the spots pop in one after another
    (in `order`) and the first few are there, small, from frame 1."""
    F = (1, last)
    layers = []
    n = len(order)
    for rank, i in enumerate(order):
        x, y, _ = CAP_SPOTS[i]
        if rank < first_few:
            keys = [(1, {"x": x, "y": y, "scale": 0.35, "alpha": 1.0}),
                    (10 + 6 * rank, {"scale": 0.8}), (24 + 6 * rank, {"scale": 1.0})]
        else:
            t = 6 + round((rank - first_few) * (last - 24) / (n - first_few))
            keys = [(1, {"x": x, "y": y, "scale": 0.0, "alpha": 0.0}), (t, {}),
                    (t + 8, {"scale": 1.12, "alpha": 1.0}), (t + 12, {"scale": 1.0})]
        keys += [(max(keys[-1][0] + 1, last - 10), {"scale": 1.0}), (last, {"scale": PUFF_SCALE})]
        layers.append(layer(f"spot{i + 1}", span(F, picture=pics[i], **tweened(F, keys))))
    return layers


def rinse_layers(pics, order, start, end, tag):
    """Layers of a full cap (as the build-up leaves it, in the same stacking order) washed away
    between `start` and `end`: the spots slide down, shrink and fade, the top of the head first."""
    F = (1, end)
    n = len(order)
    by_height = sorted(order, key=lambda i: CAP_SPOTS[i][1])
    layers = []
    for i in order:
        x, y, _ = CAP_SPOTS[i]
        t = start + round(by_height.index(i) * (end - start - 16) / max(1, n - 1))
        keys = [(1, {"x": x, "y": y, "scale": PUFF_SCALE, "alpha": 1.0}), (t, {}),
                (t + 8, {"y": y + 10, "scale": 0.7, "alpha": 0.8}),
                (t + 15, {"y": y + 22, "scale": 0.25, "alpha": 0.0})]
        layers.append(layer(f"{tag}{i + 1}", span(F, picture=pics[i], **tweened(F, keys))))
    return layers


def drip_layers(pic, spots, start, end, count, tag):
    """Drips that run down from the cap's lower spots while it is rinsed."""
    lows = sorted(spots, key=lambda s: -s[1])[:count]
    out = []
    for k, (x, y, r) in enumerate(lows):
        t = start + round(k * (end - start - 14) / max(1, count - 1))
        F = (1, end)
        keys = [(1, {"x": x + 4, "y": y + r * 0.6, "scale": 0.0, "alpha": 0.0}), (t, {}),
                (t + 3, {"scale": 1.0, "alpha": 1.0}), (t + 13, {"y": y + r * 0.6 + 36, "alpha": 0.0})]
        out.append(layer(f"{tag}{k + 1}", span(F, picture=pic, **tweened(F, keys))))
    return out


def draw_foam_clips(pack):
    pics = draw_cap_pictures(pack, "foam")
    order = spread_order("foam")
    bubble = pack.picture("wash_foam_bubble", (-8, -8, 16, 16), (
        f'<circle r="6" fill="{WHITE}" fill-opacity="0.7" stroke="{FOAM_EDGE}" stroke-width="1.5"/>'
        f'<circle cx="-2" cy="-2" r="1.6" fill="{WHITE}"/>'))
    # Build-up: 88 frames; frame 88 hands over to the rinse clip (see the module's note).
    layers = build_up_layers(pics, order, 3, 87)
    for k, (x, y, r) in enumerate(FOAM_BUBBLES):
        t = 8 + k * 5
        layers.append(layer(f"bubble{k + 1}", span((1, 87), picture=bubble, **tweened(
            (1, 87), [(1, {"x": x, "y": y, "scale": 0.0}), (t, {}), (t + 5, {"scale": r / 5})]))))
    pack.symbol("Fill_barHand1_222", 88, layers)

    # Rinse: frame 1 is the full cap, gone by frame 59; frames 60 and 61 are clean hair.
    drip = pack.picture("wash_foam_drip", (-8, -16, 16, 24), (
        f'<path d="M0,-13 C3,-6 6,-2 6,2 A6,6 0 0 1 -6,2 C-6,-2 -3,-6 0,-13Z" fill="{WHITE}" '
        f'stroke="{FOAM_EDGE}" stroke-width="1.5"/>'))
    layers = rinse_layers(pics, order, 2, 59, "puff")
    for k, (x, y, r) in enumerate(FOAM_BUBBLES):
        layers.append(layer(f"bubble{k + 1}", span((1, 59), picture=bubble, **tweened(
            (1, 59), [(1, {"x": x, "y": y, "scale": r / 5, "alpha": 1.0}), (2 + k, {}),
                      (8 + k, {"y": y - 10, "scale": r / 3, "alpha": 0.0})]))))
    layers += drip_layers(drip, CAP_SPOTS, 6, 59, 8, "drip")
    pack.symbol("Symbol155_216", 61, layers)


def wet_layers(drop, sheen, appear, wet, dry_start, dry_end):
    """The wet look: drops that gather between `appear` and `wet`, then run off and fade between
    `dry_start` and `dry_end`, and a shine on the hair that comes and goes with them."""
    F = (1, dry_end)
    out = [layer("sheen", span(F, picture=sheen, **tweened(
        F, [(1, {"alpha": 0.0}), (appear + 8, {}), (wet - 2, {"alpha": 0.85}), (dry_start + 4, {}),
            (dry_end - 2, {"alpha": 0.0})])))]
    n = len(WET_DROPS)
    for k, (x, y) in enumerate(WET_DROPS):
        t = appear + round(k * (wet - appear - 8) / (n - 1))
        d = dry_start + round(k * (dry_end - dry_start - 14) / (n - 1))
        keys = [(1, {"x": x, "y": y, "scale": 0.0, "alpha": 0.0}), (t, {}),
                (t + 5, {"scale": 1.2, "alpha": 1.0}), (t + 8, {"scale": 1.0}), (d, {}),
                (d + 12, {"y": y + 12, "scale": 0.5, "alpha": 0.0})]
        out.append(layer(f"drop{k + 1}", span(F, picture=drop, **tweened(F, keys))))
    return out


def draw_wet_pictures(pack):
    drop = pack.picture("wash_water_drop", (-7, -16, 14, 22), drop_markup())
    sheen = pack.picture("wash_wet_sheen", (232, 26, 236, 220), (
        '<g fill="none" stroke-linecap="round">'
        f'<path d="M286,74 C312,52 388,50 414,74" stroke="{WHITE}" stroke-width="9" opacity="0.55"/>'
        f'<path d="M258,120 C250,150 252,186 262,214 M442,120 C450,150 448,186 438,214" '
        f'stroke="#DDF3FF" stroke-width="6" opacity="0.6"/>'
        f'<path d="M320,90 C326,80 336,74 348,72 M372,80 C384,82 396,88 402,98" '
        f'stroke="#E9F8FF" stroke-width="5" opacity="0.8"/></g>'))
    return drop, sheen


def draw_conditioner_clips(pack):
    pics = draw_cap_pictures(pack, "cream")
    order = spread_order("cream")
    pack.symbol("Fill_barHand1copy_229", 88, build_up_layers(pics, order, 2, 87))
    # Rinse (1..65), then the water dries off (66..126); frame 126 shows nothing.
    drop, sheen = draw_wet_pictures(pack)
    layers = rinse_layers(pics, order, 3, 63, "dollop")
    layers += wet_layers(drop, sheen, 8, 64, 67, 125)
    pack.symbol("Symbol165_227", 126, layers)


def draw_drying_clip(pack):
    """The washed hair comes up smooth and shiny over the messy hair, while damp dark strands
    fade and twinkles pop up."""
    F = (1, 82)
    smooth = [layer("washed hair", span(F, symbol="char_par_washed", **tweened(
                  F, [(1, {"alpha": 0.0}), (8, {}), (70, {"alpha": 1.0})]))),
              layer("washed locks", span(F, symbol="char_anim_par_washed", **tweened(
                  F, [(1, {"alpha": 0.0}), (8, {}), (70, {"alpha": 1.0})])))]
    streaks = [
        "M300,58 C288,90 282,118 290,132", "M332,42 C322,72 320,102 322,126",
        "M368,40 C370,72 370,102 368,126", "M402,54 C412,82 412,112 408,128",
        "M258,118 C248,160 250,206 262,244 M442,118 C452,160 450,206 438,244"]
    layers = []
    for k, d in enumerate(streaks):
        pic = pack.picture(f"wash_damp_streak{k + 1}", (232, 26, 236, 230), (
            f'<path d="{d}" fill="none" stroke="{HAIR_DARK}" stroke-width="9" '
            f'stroke-linecap="round" opacity="0.8"/>'
            f'<path d="{d}" fill="none" stroke="#B8DFF2" stroke-width="2" stroke-linecap="round" '
            'opacity="0.6" transform="translate(3,0)"/>'))
        s = 3 + k * 11
        layers.append(layer(f"damp{k + 1}", span(F, picture=pic, **tweened(
            F, [(1, {"alpha": 1.0}), (s, {}), (s + 30, {"alpha": 0.0})]))))
    shines = [
        ("M292,80 C306,66 326,60 346,58", 7), ("M356,58 C378,60 396,66 408,80", 7),
        ("M252,134 C248,152 248,170 250,186 M448,134 C452,152 452,170 450,186", 5),
        ("M304,74 C308,70 312,68 318,66 M384,68 C390,70 394,72 398,76", 4)]
    for k, (d, w) in enumerate(shines):
        pic = pack.picture(f"wash_dry_shine{k + 1}", (232, 26, 236, 180), (
            f'<path d="{d}" fill="none" stroke="#FFE9C4" stroke-width="{w}" '
            'stroke-linecap="round"/>'))
        s = 12 + k * 14
        layers.append(layer(f"shine{k + 1}", span(F, picture=pic, **tweened(
            F, [(1, {"alpha": 0.0}), (s, {}), (s + 22, {"alpha": 0.9})]))))
    twinkle = pack.picture("wash_dry_twinkle", (-14, -14, 28, 28), sparkle_shape(12))
    for k, (x, y) in enumerate([(318, 62), (404, 92), (268, 150)]):
        s = 62 + k * 5
        layers.append(layer(f"twinkle{k + 1}", span(F, picture=twinkle, **tweened(
            F, [(1, {"x": x, "y": y, "scale": 0.0, "rotation": 0}), (s, {}),
                (s + 5, {"scale": 1.25, "rotation": 45}), (s + 9, {"scale": 0.9, "rotation": 90})]))))
    pack.symbol("Symbol166copy_213", 82, smooth + layers)


def draw_hit_area(pack):
    pic = pack.picture("wash_hair_target", (232, 26, 236, 180),
                       f'<path d="{HAIR_AREA_PATH}" fill="#FF00FF"/>')
    return pack.symbol("wash_hair_target", 1, [layer("area", span(1, picture=pic))])


# Bottles ----------------------------------------------------------------------------------------

def shampoo_bottle(pid):
    return (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#8FE8DA"/><stop offset="1" stop-color="#25B3A6"/>'
        '</linearGradient></defs>'
        f'<path d="M-4,-46 L-2,-57 H2 L4,-46Z" fill="#1C8C83" {outline(2.5)}/>'
        f'<rect x="-11" y="-47" width="22" height="17" rx="5" fill="#FF7BAC" {outline()}/>'
        f'<path d="M-24,-16 Q-24,-32 -8,-32 H8 Q24,-32 24,-16 V46 Q24,56 14,56 H-14 '
        f'Q-24,56 -24,46Z" fill="url(#{pid}_g)" {outline()}/>'
        f'<rect x="-17" y="-8" width="34" height="42" rx="8" fill="{WHITE}" {outline(2)}/>'
        f'<circle cx="-5" cy="16" r="8" fill="#D6F5FF" stroke="{WATER_EDGE}" stroke-width="2"/>'
        f'<circle cx="7" cy="8" r="5.5" fill="#D6F5FF" stroke="{WATER_EDGE}" stroke-width="2"/>'
        f'<circle cx="6" cy="23" r="4" fill="#D6F5FF" stroke="{WATER_EDGE}" stroke-width="2"/>'
        f'<circle cx="-7.5" cy="13" r="2" fill="{WHITE}"/>'
        '<path d="M-16,-18 V-26" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
        '<path d="M-18,-2 V46" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.35"/>')


def conditioner_bottle(pid):
    heart = "M0,28 C-16,18 -16,2 -8,2 C-4,2 -1,5 0,8 C1,5 4,2 8,2 C16,2 16,18 0,28Z"
    return (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#E6D2FF"/><stop offset="1" stop-color="#A97BE8"/>'
        '</linearGradient></defs>'
        f'<path d="M-4,-46 L-2,-57 H2 L4,-46Z" fill="#9B3E78" {outline(2.5)}/>'
        f'<path d="M-14,-32 V-44 Q-14,-49 -8,-49 H8 Q14,-49 14,-44 V-32Z" fill="#FF8FC2" {outline()}/>'
        f'<path d="M-12,-32 H12 Q28,-22 28,4 V40 Q28,56 12,56 H-12 Q-28,56 -28,40 V4 '
        f'Q-28,-22 -12,-32Z" fill="url(#{pid}_g)" {outline()}/>'
        f'<ellipse cx="0" cy="17" rx="19" ry="23" fill="{WHITE}" {outline(2)}/>'
        f'<path d="{heart}" fill="#FF7BAC" stroke="{CREAM_EDGE}" stroke-width="2" transform="translate(0,-1)"/>'
        '<path d="M-19,-14 Q-22,-4 -22,6" stroke="#FFFFFF" stroke-width="4" fill="none" '
        'stroke-linecap="round" opacity="0.7"/>')


def pour_keys(rest, tip_at, tilt, squeezes, back_at, settle_at, last):
    """Keys of a bottle that tips left, squeezes at each frame of `squeezes`, and stands up."""
    keys = [(1, {"x": 0, "y": 0, "rotation": 0, "scaleX": 1.0, "scaleY": 1.0}),
            (rest, {"scaleX": 1.06, "scaleY": 0.92}),
            (tip_at, {"x": -22, "y": -34, "rotation": tilt, "scaleX": 1.0, "scaleY": 1.0})]
    for f in squeezes:
        keys += [(f, {"scaleX": 1.0}), (f + 3, {"scaleX": 0.76}), (f + 8, {"scaleX": 1.0})]
    keys += [(back_at - 16, {"x": -22, "y": -34, "rotation": tilt}),
             (back_at, {"x": 0, "y": 0, "rotation": 0}),
             (back_at + 4, {"scaleX": 1.1, "scaleY": 0.88}),
             (settle_at, {"scaleX": 1.0, "scaleY": 1.0}), (last, {})]
    return keys


def nozzle_at(tilt):
    """Where the nozzle (0, -56) of a bottle tipped by `tilt` and moved by (-22, -34) lands."""
    a = math.radians(tilt)
    return -22 + 56 * math.sin(a), -34 - 56 * math.cos(a)


def puff_layers(pic, tilt, emits, travel, tag, last):
    nx, ny = nozzle_at(tilt)
    out = []
    for k, f in enumerate(emits):
        dx, dy = travel[k % len(travel)]
        F = (1, last)
        out.append(layer(f"{tag}{k + 1}", span(F, picture=pic, **tweened(F, [
            (1, {"x": nx, "y": ny, "scale": 0.0, "alpha": 0.0}), (f, {}),
            (f + 3, {"scale": 0.8, "alpha": 1.0}),
            (f + 12, {"x": nx + dx * 0.7, "y": ny + dy * 0.7, "scale": 1.5}),
            (f + 22, {"x": nx + dx, "y": ny + dy, "scale": 1.7, "alpha": 0.0})]))))
    return out


def draw_bottles(pack):
    shampoo = pack.picture("wash_shampoo_bottle", (-30, -60, 60, 120), shampoo_bottle("wash_shampoo_bottle"))
    rng = random.Random(7)
    box, body = cloud("wash_shampoo_puff", foam_circles(rng, 12), WHITE, "#EEF0FB", FOAM_EDGE)
    puff = pack.picture("wash_shampoo_puff", box, body)
    tilt = -112
    travel = [(-34, 26), (-44, 8), (-30, 40)]
    layers = [layer("bottle", span((1, 84), picture=shampoo, **tweened(
        (1, 84), pour_keys(5, 18, tilt, (22, 32, 42), 70, 80, 84))))]
    layers += puff_layers(puff, tilt, (24, 28, 34, 38, 44, 48), travel, "puff", 84)
    pack.symbol("sampon_239", 84, layers)

    cond = pack.picture("wash_conditioner_bottle", (-32, -60, 64, 120),
                        conditioner_bottle("wash_conditioner_bottle"))
    box, body = cloud("wash_conditioner_dollop", [(0, 2, 11), (-6, 5, 7), (6, 5, 7), (0, -5, 7)],
                      CREAM_TOP, CREAM_BOTTOM, CREAM_EDGE)
    dollop = pack.picture("wash_conditioner_dollop", box, body)
    layers = [layer("bottle", span((1, 127), picture=cond, **tweened(
        (1, 127), pour_keys(7, 26, tilt, (32, 48, 64, 80), 112, 122, 127))))]
    layers += puff_layers(dollop, tilt, (35, 40, 51, 56, 67, 72, 83, 88), travel, "dollop", 127)
    pack.symbol("Symbol159_242", 127, layers)


# Shower and dryer -------------------------------------------------------------------------------

SHOWER_TILT = 25          # degrees; the head sprays down and to the left
SHOWER_HEAD = (12, -42)   # the middle of the head's face in cursor_dush


def shower_markup(pid):
    """The shower head, its face's middle at (0, 0), spraying towards +y; the handle rises right."""
    holes = "".join(f'<circle cx="{x}" cy="1" r="1.8" fill="{PLUM}" opacity="0.55"/>'
                    for x in (-14, -7, 0, 7, 14))
    return (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="1" y2="1">'
        '<stop offset="0" stop-color="#D9F1FF"/><stop offset="1" stop-color="#63B7EC"/>'
        '</linearGradient></defs>'
        f'<path d="M2,-18 C8,-40 34,-52 56,-72" fill="none" stroke="{PLUM}" stroke-width="15" '
        'stroke-linecap="round"/>'
        f'<path d="M2,-18 C8,-40 34,-52 56,-72" fill="none" stroke="#FF8FC2" stroke-width="9" '
        'stroke-linecap="round"/>'
        f'<path d="M24,-46 C34,-52 42,-58 50,-66" fill="none" stroke="#FFFFFF" stroke-width="3" '
        'stroke-linecap="round" opacity="0.6"/>'
        f'<path d="M-23,1 Q-23,-20 0,-22 Q23,-20 23,1Z" fill="url(#{pid}_g)" {outline()}/>'
        f'<ellipse cx="0" cy="1" rx="23" ry="6" fill="#BFE5FB" {outline()}/>{holes}'
        '<path d="M-14,-9 Q-12,-16 -4,-18" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
        'stroke-linecap="round" opacity="0.8"/>')


def draw_water_jet(pack):
    """`apa_dush`: drops falling from the head's face to the reference point, in an 8-frame loop."""
    drop = pack.picture("wash_jet_drop", (-6, -16, 12, 22), drop_markup(13, 8))
    splash = pack.picture("wash_jet_splash", (-22, -12, 44, 18), (
        f'<path d="M-18,2 Q-14,-6 -10,-8 M-4,-2 Q0,-10 4,-2 M10,-8 Q14,-6 18,2" fill="none" '
        f'stroke="{WATER_EDGE}" stroke-width="2.5" stroke-linecap="round"/>'
        f'<ellipse cx="0" cy="3" rx="16" ry="3.5" fill="{WATER}" opacity="0.8"/>'))
    a = math.radians(SHOWER_TILT)
    down = (-math.sin(a), math.cos(a))       # the spray's direction
    across = (math.cos(a), math.sin(a))      # along the head's face
    length, gap = 48, 16
    layers = []
    for c, (off, phase) in enumerate(((-13, 0), (-4, 9), (5, 4), (14, 12))):
        for k in range(3):
            spans = []
            for f in range(1, 9):
                d = (phase + k * gap + (f - 1) * gap / 8) % length
                spans.append(span(f, picture=drop, rotation=SHOWER_TILT,
                                  x=round(SHOWER_HEAD[0] + across[0] * off + down[0] * d, 1),
                                  y=round(SHOWER_HEAD[1] + across[1] * off + down[1] * d, 1),
                                  alpha=round(clamp01(min(d / 6, (length - d) / 8)), 2)))
            layers.append(layer(f"drop{c + 1}{k + 1}", *spans))
    land = (SHOWER_HEAD[0] + down[0] * length, SHOWER_HEAD[1] + down[1] * length)
    layers.append(layer("splash", span((1, 8), picture=splash, **tweened((1, 8), [
        (1, {"x": round(land[0], 1), "y": round(land[1], 1), "scale": 0.8}),
        (4, {"scale": 1.1}), (8, {"scale": 0.85})]))))
    return pack.symbol("wash_water_jet", 8, layers)


def dryer_markup(pid, on):
    """The hair dryer, its nozzle's tip at (0, 0) pointing left, the handle below the barrel."""
    light = "#7CFF9A" if on else "#CFC6D4"
    vents = "".join(f'<path d="M{x},-12 V12" stroke="{PLUM}" stroke-width="2" stroke-linecap="round" '
                    'opacity="0.5"/>' for x in (82, 87))
    return (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#FFB0D2"/><stop offset="1" stop-color="#F04F93"/>'
        '</linearGradient></defs>'
        f'<path d="M48,14 L42,62 Q41,70 49,71 H56 Q63,70 63,62 L66,14Z" fill="#9B6BE0" {outline()}/>'
        f'<circle cx="54" cy="34" r="4.5" fill="{light}" stroke="{PLUM}" stroke-width="2"/>'
        f'<path d="M0,-10 L20,-17 V17 L0,10Z" fill="#C94C8B" {outline()}/>'
        f'<rect x="16" y="-23" width="62" height="46" rx="23" fill="url(#{pid}_g)" {outline()}/>'
        f'<path d="M76,-20 Q92,-20 92,0 Q92,20 76,20Z" fill="#D9C6F0" {outline()}/>{vents}'
        '<path d="M28,-14 Q44,-19 62,-15" fill="none" stroke="#FFFFFF" stroke-width="4" '
        'stroke-linecap="round" opacity="0.7"/>')


DRYER_NOZZLE = (22, -18)    # the nozzle's tip in cursor_feon
DRYER_TILT = -35


def draw_air_stream(pack):
    """`varf_feon`: warm air from the nozzle to the reference point, in an 8-frame loop."""
    a = math.radians(DRYER_TILT)
    blow = (-math.cos(a), -math.sin(a))   # the nozzle's direction, down and to the left
    across = (-blow[1], blow[0])
    cone = pack.picture("wash_air_cone", (-40, -40, 80, 80), (
        '<defs><radialGradient id="wash_air_cone_g" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="#FFF1F8" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#FFD6EA" stop-opacity="0"/></radialGradient></defs>'
        '<circle r="30" fill="url(#wash_air_cone_g)"/>'))
    whoosh = pack.picture("wash_air_whoosh", (-10, -16, 20, 32), (
        '<path d="M-3,-12 Q6,0 -3,12" fill="none" stroke="#F7A8CB" stroke-width="7" '
        'stroke-linecap="round"/>'
        '<path d="M-3,-12 Q6,0 -3,12" fill="none" stroke="#FFFFFF" stroke-width="3.5" '
        'stroke-linecap="round"/>'))
    rot = round(math.degrees(math.atan2(blow[1], blow[0])), 1)
    layers = [layer("warmth", span((1, 8), picture=cone, x=2, y=-2, **tweened((1, 8), [
        (1, {"scale": 0.9}), (4, {"scale": 1.05}), (8, {"scale": 0.92})])))]
    reach = 44      # from just past the nozzle to beyond the reference point
    for k, (off, phase) in enumerate(((0, 0), (0, 22), (-10, 11), (10, 33))):
        spans = []
        for f in range(1, 9):
            d = (phase + (f - 1) * reach / 8) % reach
            spans.append(span(f, picture=whoosh, rotation=rot, scale=round(0.6 + d / reach * 0.7, 2),
                              x=round(DRYER_NOZZLE[0] + blow[0] * (d + 4) + across[0] * off, 1),
                              y=round(DRYER_NOZZLE[1] + blow[1] * (d + 4) + across[1] * off, 1),
                              alpha=round(clamp01(min(d / 8, (reach - d) / 10)), 2)))
        layers.append(layer(f"whoosh{k + 1}", *spans))
    return pack.symbol("wash_air_stream", 8, layers)


def draw_tools(pack):
    jet = draw_water_jet(pack)
    shower = pack.picture("wash_shower_head", (-32, -84, 100, 100), shower_markup("wash_shower_head"))
    spray = pack.picture("wash_shower_spray", (-40, -60, 80, 80), (
        f'<path d="M{SHOWER_HEAD[0] - 20},{SHOWER_HEAD[1] - 8} L{SHOWER_HEAD[0] + 22},{SHOWER_HEAD[1] + 12} '
        f'L8,12 L-26,-2Z" fill="#CFEFFF" opacity="0.45"/>'))
    cursor_dush = pack.symbol("wash_shower_tool", 1, [
        layer("spray", span(1, picture=spray)),
        layer("water", span(1, symbol=jet, name="apa_dush")),
        layer("head", span(1, picture=shower, x=SHOWER_HEAD[0], y=SHOWER_HEAD[1],
                           rotation=SHOWER_TILT)),
    ])

    air = draw_air_stream(pack)
    off = pack.picture("wash_dryer_off", (-6, -26, 102, 100), dryer_markup("wash_dryer_off", False))
    on = pack.picture("wash_dryer_on", (-6, -26, 102, 100), dryer_markup("wash_dryer_on", True))
    place = {"x": DRYER_NOZZLE[0], "y": DRYER_NOZZLE[1], "rotation": DRYER_TILT}
    cursor_feon = pack.symbol("wash_dryer_tool", 2, [
        layer("air", span((1, 2), symbol=air, name="varf_feon", alpha=0.0,
                          keys=[{"frame": 2, "alpha": 1.0}])),
        layer("dryer", span(1, picture=off, **place), span(2, picture=on, **place)),
    ], stops=[1, 2])

    tip = pack.picture("wash_sponge_tip", (-24, -36, 60, 60), (
        '<defs><radialGradient id="wash_sponge_tip_g" cx="0.4" cy="0.35" r="0.7">'
        '<stop offset="0" stop-color="#FFF0A6"/><stop offset="1" stop-color="#FFBE3B"/>'
        '</radialGradient></defs>'
        f'<path d="M10,-10 L27,-27" stroke="{PLUM}" stroke-width="13" stroke-linecap="round"/>'
        '<path d="M10,-10 L27,-27" stroke="#2EC4B6" stroke-width="7" stroke-linecap="round"/>'
        f'<ellipse rx="20" ry="16" transform="rotate(-40)" fill="url(#wash_sponge_tip_g)" {outline()}/>'
        + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.4" ry="1.8" fill="#E09A1E" opacity="0.7"/>'
                  for x, y in ((-6, -6), (4, -2), (-2, 5), (8, -10), (-10, 2), (3, 9)))
        + f'<circle cx="-9" cy="10" r="6" fill="{WHITE}" stroke="{FOAM_EDGE}" stroke-width="1.5"/>'
          f'<circle cx="-14" cy="5" r="4" fill="{WHITE}" stroke="{FOAM_EDGE}" stroke-width="1.5"/>'
          f'<circle cx="-3" cy="13" r="4" fill="{WHITE}" stroke="{FOAM_EDGE}" stroke-width="1.5"/>'))
    varf = pack.symbol("wash_sponge", 1, [layer("tip", span(1, picture=tip))])

    # The buttons that hand out the shower and the dryer.
    shower_icon = pack.picture("wash_shower_icon", (-44, -44, 88, 88), (
        f'<g transform="translate(-12,-2) rotate({SHOWER_TILT}) scale(0.62)">'
        f'{shower_markup("wash_shower_icon")}</g>'
        + "".join(f'<g transform="translate({x},{y}) rotate({SHOWER_TILT})">{drop_markup(11, 7)}</g>'
                  for x, y in ((-24, 18), (-13, 21), (-2, 22), (-29, 33), (-17, 36), (-6, 37)))))
    # The whole round pad under a tool takes the press, not only the tool's own shape.
    hit_pad = pack.picture("wash_button_hit_pad", (-PAD_RADIUS, -PAD_RADIUS, 2 * PAD_RADIUS, 2 * PAD_RADIUS),
                           f'<circle r="{PAD_RADIUS}" fill="#FFFFFF"/>')
    pad_layer = layer("hit pad", span(1, picture=hit_pad, alpha=0))
    dush_btn = pack.symbol("wash_shower_button", 1, [pad_layer, layer("look", span(1, picture=shower_icon))])
    dryer_icon = pack.picture("wash_dryer_icon", (-44, -44, 88, 88), (
        f'<g transform="translate(-36,-18) scale(0.78)">{dryer_markup("wash_dryer_icon", False)}</g>'))
    feon_btn = pack.symbol("wash_dryer_button", 1, [pad_layer, layer("look", span(1, picture=dryer_icon))])
    for bottle in ("sampon_239", "Symbol159_242"):
        sym = pack.symbols[bottle]
        sym["layers"].insert(0, layer("hit pad", span((1, sym["frames"]), picture=hit_pad, alpha=0)))
    return cursor_dush, cursor_feon, varf, dush_btn, feon_btn


# The off-target hint ------------------------------------------------------------------------------

def draw_hint(pack):
    """The hair's outline glows and breathes, with two twinkles on it: "bring it back here"."""
    cx, cy = 350, 130
    glow = pack.picture("wash_hint_glow", (-120, -108, 240, 216), (
        f'<g transform="translate({-cx},{-cy})" fill="none" stroke-linejoin="round">'
        f'<path d="{HAIR_OUTLINE_PATH}" stroke="{PLUM}" stroke-width="12" opacity="0.25"/>'
        f'<path d="{HAIR_OUTLINE_PATH}" stroke="{WHITE}" stroke-width="8"/>'
        f'<path d="{HAIR_OUTLINE_PATH}" stroke="#FF4F9A" stroke-width="4" stroke-dasharray="12 8" '
        'stroke-linecap="round"/></g>'))
    twinkle = pack.picture("wash_hint_twinkle", (-14, -14, 28, 28), sparkle_shape(12))
    F = (1, 30)
    layers = [layer("glow", span(F, picture=glow, **tweened(F, [
        (1, {"x": cx, "y": cy, "scale": 1.0, "alpha": 1.0}), (15, {"scale": 1.04, "alpha": 0.45}),
        (30, {"scale": 1.0, "alpha": 1.0})])))]
    for k, ((x, y), t) in enumerate((((300, 47), 1), ((458, 150), 16))):
        keys = [(1, {"x": x, "y": y, "scale": 0.0 if t > 1 else 0.2, "rotation": 0})]
        if t > 1:
            keys.append((t, {"scale": 0.2}))
        keys += [(t + 6, {"scale": 1.2, "rotation": 45}), (t + 13, {"scale": 0.0, "rotation": 90})]
        layers.append(layer(f"twinkle{k + 1}", span(F, picture=twinkle, **tweened(F, keys))))
    return pack.symbol("wash_hint", 30, layers)


def draw_pads(pack):
    """Soft round places under the four tools, so the tray reads as one set."""
    def pad(x, y):
        return (f'<circle cx="{x}" cy="{y}" r="{PAD_RADIUS}" fill="#FFFFFF" fill-opacity="0.6" '
                f'stroke="#F2C4DA" stroke-width="2.5"/>')
    three = pack.picture("wash_tool_pads", (540, 150, 200, 230),
                         pad(*SHAMPOO_AT) + pad(*CONDITIONER_AT) + pad(*DRYER_AT))
    shower = pack.picture("wash_shower_pad", (540, 280, 100, 100), pad(*SHOWER_AT))
    return three, shower


# Assembly -------------------------------------------------------------------------------------------

def build(pack):
    draw_foam_clips(pack)
    draw_conditioner_clips(pack)
    draw_drying_clip(pack)
    target = draw_hit_area(pack)
    draw_bottles(pack)
    cursor_dush, cursor_feon, varf, dush_btn, feon_btn = draw_tools(pack)
    hint = draw_hint(pack)
    pads, shower_pad = draw_pads(pack)
    if "Level_1" not in pack.symbols:
        print("hairwash: Level_1 is not drawn yet; stage 1's elements are not placed")
        return

    def put(slot_name, lay):
        pack.contribute("Level_1", slot_name, lay)

    # On the hair, bottom to top.
    put("stage_progress", layer("foam", span(1, symbol="Fill_barHand1_222", name="spuma_par")))
    put("stage_progress", layer("foam rinse", span(1, symbol="Symbol155_216", name="spuma_anim")))
    put("stage_progress", layer("conditioner", span(1, symbol="Fill_barHand1copy_229", name="balsam_par")))
    # The drying look shows only while the dryer blows on the hair.
    put("stage_progress", layer("drying", span(1, symbol="Symbol166copy_213", name="uscat_par",
                                               visible=False)))
    put("stage_progress", layer("conditioner rinse", span(1, symbol="Symbol165_227", name="balsam_anim")))
    put("stage_progress", layer("hair target", span(1, symbol=target, name="hit_area", alpha=0)))
    # The tool tray.
    put("stage_tools", layer("tool pads", span(1, picture=pads)))
    put("stage_tools", layer("shower pad", span((1, 2), picture=shower_pad)))
    put("stage_tools", layer("shampoo", span(1, symbol="sampon_239", name="sampon_btn",
                                             x=SHAMPOO_AT[0], y=SHAMPOO_AT[1])))
    put("stage_tools", layer("conditioner bottle", span(1, symbol="Symbol159_242", name="balsam_btn",
                                                        x=CONDITIONER_AT[0], y=CONDITIONER_AT[1])))
    put("stage_tools", layer("shower button", span((1, 2), symbol=dush_btn, name="dush_btn",
                                                   x=SHOWER_AT[0], y=SHOWER_AT[1])))
    put("stage_tools", layer("dryer button", span(1, symbol=feon_btn, name="feon_btn",
                                                  x=DRYER_AT[0], y=DRYER_AT[1])))
    put("stage_tools", layer("off-target hint", span(1, symbol=hint, name="hint_spuma")))
    # Tools in hand: hidden until the game hands them out, and never in the way of a press.
    put("followers", layer("sponge", span(1, symbol=varf, name="varf", x=560, y=250,
                                          visible=False, pointer=False)))
    put("followers", layer("shower", span((1, 2), symbol=cursor_dush, name="cursor_dush",
                                          x=570, y=380, visible=False, pointer=False)))
    put("followers", layer("dryer", span(1, symbol=cursor_feon, name="cursor_feon",
                                         x=660, y=380, visible=False, pointer=False)))

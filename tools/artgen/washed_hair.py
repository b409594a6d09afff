"""Her hair after the wash: smooth, shiny and clean, with a soft rounded fringe and no tufts.

The hair wash (stage 1) works on her messy hair (`char_par` and its swaying tufts); from stage 2
on she wears this washed hair instead, and the hair colour panel shows it until a hairstyle is
chosen, so the hairstyles build on a clean, smooth head. Drawn in stage units like the rest of
the character.
"""
from pack import layer, span
from character import (HAIR, HAIR_DARK, HAIR_LIGHT, LOCK_PIVOTS, SWAY_FRAMES, WHITE, ink,
                       radial)

# The washed hair (the picture of `par` from stage 2 on): the crown and the side locks of the
# messy hair, with a fringe swept in one smooth curve instead of jagged tips.
WASHED_OUTLINE_PATH = (
    "M 240 232 L 239 215 C 236 190 236 170 238 158 C 239 108 262 66 300 47 "
    "C 328 33 374 32 404 46 C 442 64 462 106 462 158 C 464 170 464 190 461 215 L 460 232 "
    "L 419 232 L 419 215 C 422 200 424 185 423 162 "
    "C 421 148 414 136 404 128 C 390 142 368 148 344 146 C 322 144 300 140 286 132 "
    "C 280 142 277 152 277 162 C 276 185 278 200 281 215 L 281 232 Z")

# The lock ends below y 232, round at the tip, around their pivots (LOCK_PIVOTS).
WASHED_LOCK_LEFT = ("M 21 -4 L 21 8 C 21 34 16 52 2 62 C -8 68 -18 60 -19 46 "
                    "C -21 30 -21 14 -20 -4")
WASHED_LOCK_RIGHT = ("M -21 -4 L -21 8 C -21 34 -16 52 -2 62 C 8 68 18 60 19 46 "
                     "C 21 30 21 14 20 -4")
WASHED_LOCKS = (("lock_l", LOCK_PIVOTS[0], WASHED_LOCK_LEFT, -1),
                ("lock_r", LOCK_PIVOTS[1], WASHED_LOCK_RIGHT, 1))
WASHED_BOX = (232, 26, 236, 248)


def washed_shape():
    """The washed hair with its lock ends as one unfilled group of paths (for masks)."""
    parts = [f'<path d="{WASHED_OUTLINE_PATH}"/>']
    for _, (x, y), d, _ in WASHED_LOCKS:
        parts.append(f'<path d="{d}" transform="translate({x} {y})"/>')
    return "".join(parts)


def washed_markup(pid):
    """The washed hair: a glossy gradient, combed strands and a broad band of shine."""
    defs = radial(f"{pid}_fill", [(0, "#C98E5E"), (0.5, HAIR), (1, HAIR_DARK)],
                  cx="50%", cy="22%", r="78%")
    strands = (
        "M 304 58 C 290 86 286 112 292 134 M 332 44 C 326 72 326 104 332 142 "
        "M 368 40 C 370 70 372 100 368 144 M 402 52 C 414 78 416 104 410 130 "
        "M 258 120 C 250 160 250 200 256 228 M 442 120 C 450 160 450 200 444 228")
    return (f"<defs>{defs}</defs>"
            f'<path d="{WASHED_OUTLINE_PATH}" fill="url(#{pid}_fill)" {ink(2.8)}/>'
            f'<path d="{strands}" fill="none" stroke="{HAIR_DARK}" stroke-width="2.2" '
            f'stroke-linecap="round" opacity="0.4"/>'
            # the fringe's soft lower edge, combed to one side
            f'<path d="M 292 128 C 318 140 360 142 398 128" fill="none" stroke="{HAIR_LIGHT}" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
            # a broad band of shine over the crown, and a bright glint on it
            f'<path d="M 280 96 C 310 62 390 62 420 96" fill="none" stroke="{WHITE}" '
            f'stroke-width="11" stroke-linecap="round" opacity="0.4"/>'
            f'<path d="M 296 84 C 304 76 314 70 326 66" fill="none" stroke="{WHITE}" '
            f'stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            f'<path d="M 382 66 C 392 68 400 72 408 78" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="M 250 150 C 248 170 248 190 252 206 M 450 150 C 452 170 452 190 448 206" '
            f'fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
            f'opacity="0.35"/>')


def lock_markup(d, side):
    """One smooth lock end around its pivot, with a lighter strand down its middle."""
    return (f'<path d="{d}" fill="{HAIR_DARK}" {ink(2.6)}/>'
            f'<path d="M {-side * 2} 0 C {-side * 2} 24 {side * 1} 40 {side * 4} 54" '
            f'fill="none" stroke="{HAIR}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M {side * 8} 6 C {side * 9} 20 {side * 8} 32 {side * 5} 42" fill="none" '
            f'stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.3"/>')


def build(pack):
    pic = pack.picture("char_par_washed", WASHED_BOX, washed_markup("char_par_washed"))
    pack.symbol("char_par_washed", 1, [layer("hair", span(1, picture=pic))])
    # the lock ends sway like the messy ones while a tool works, and rest on frame 1
    last = SWAY_FRAMES
    q = (last - 2) / 4.0
    layers = []
    for i, (name, (x, y), d, side) in enumerate(WASHED_LOCKS):
        art = pack.picture(f"char_anim_par_washed_{name}", (-30, -36, 60, 108),
                           lock_markup(d, side))
        sign = 1 if i % 2 == 0 else -1
        keys = [{"frame": 2, "rotation": 0}]
        for k, r in ((1, 5), (2, 0), (3, -5), (4, 0)):
            keys.append({"frame": min(last, int(round(2 + k * q))), "rotation": sign * r})
        layers.append(layer(name, span((1, last), picture=art, x=x, y=y, keys=keys)))
    pack.symbol("char_anim_par_washed", last, layers, stops=[1])

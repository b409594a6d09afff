"""Her hair after the wash: smooth, shiny and clean, with a soft rounded fringe and no tufts.

The hair wash (stage 1) works on her messy hair (`char_par` and its swaying tufts); from stage 2
on she wears this washed hair instead, and the hair colour panel shows it until a hairstyle is
chosen, so the hairstyles build on a clean, smooth head. Drawn in stage units like the rest of
the character.
"""
from pack import layer, span
from character import (HAIR, HAIR_DARK, HAIR_LIGHT, LOCK_PIVOTS, SWAY_FRAMES, WHITE,
                       hair_texture_markup, ink, radial)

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
# Its outline without the straight cut at y 232, where the lock ends carry on.
WASHED_EDGE_PATH = (WASHED_OUTLINE_PATH.split(" L 419 232 ")[0] + " M 419 232 "
                    + WASHED_OUTLINE_PATH.split(" L 419 232 ")[1].replace(" Z", ""))
WASHED_BOX = (232, 26, 236, 248)
FORM_BOX = (226, 0, 248, 300)
FORM_PICTURE = "pictures/char_par_washed_form.svg"   # drawn by build(), over the paint


def washed_shape():
    """The washed hair with its lock ends as one unfilled group of paths (for masks)."""
    parts = [f'<path d="{WASHED_OUTLINE_PATH}"/>']
    for _, (x, y), d, _ in WASHED_LOCKS:
        parts.append(f'<path d="{d}" transform="translate({x} {y})"/>')
    return "".join(parts)


def form_gradient(gid, dx, dy):
    """Light on her crown fading to shade at the ends, see-through so it shapes hair of any
    colour; in the user space of a picture moved by (dx, dy), so pieces drawn apart match."""
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{350 - dx}" '
            f'cy="{80 - dy}" r="250"><stop offset="0" stop-color="{WHITE}" stop-opacity="0.2"/>'
            f'<stop offset="0.25" stop-color="{WHITE}" stop-opacity="0"/>'
            f'<stop offset="0.45" stop-color="#3A1420" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#3A1420" stop-opacity="0.5"/></radialGradient>')


def washed_base_markup(pid):
    """The washed hair's colour alone, the part that paint covers."""
    defs = radial(f"{pid}_fill", [(0, HAIR_LIGHT), (0.55, HAIR)], cx="50%", cy="22%", r="78%")
    return (f"<defs>{defs}</defs>"
            f'<path d="{WASHED_OUTLINE_PATH}" fill="url(#{pid}_fill)" {ink(2.8)}/>')


def washed_form_markup(pid):
    """What lies over the colour, and over any paint: light on the crown and shade at the ends,
    the strands of her hair's texture, a broad band of shine and the outline."""
    defs = form_gradient(f"{pid}_form", 0, 0)
    strands = (
        "M 304 58 C 290 86 286 112 292 134 M 332 44 C 326 72 326 104 332 142 "
        "M 368 40 C 370 70 372 100 368 144 M 402 52 C 414 78 416 104 410 130 "
        "M 258 120 C 250 160 250 200 256 228 M 442 120 C 450 160 450 200 444 228")
    # her hair's own texture (combed straight, wavy, curly or coily), inside the washed outline
    texture = (f'<clipPath id="{pid}_washed"><path d="{WASHED_OUTLINE_PATH}"/></clipPath>'
               f'<g clip-path="url(#{pid}_washed)">{hair_texture_markup(strands, pid)}</g>')
    return (f"<defs>{defs}</defs>"
            f'<path d="{WASHED_OUTLINE_PATH}" fill="url(#{pid}_form)"/>' + texture
            # the fringe's soft lower edge, combed to one side
            + f'<path d="M 292 128 C 318 140 360 142 398 128" fill="none" stroke="{WHITE}" '
              f'stroke-width="4" stroke-linecap="round" opacity="0.22"/>'
            # a broad band of shine over the crown, and a bright glint on it
            f'<path d="M 280 96 C 310 62 390 62 420 96" fill="none" stroke="{WHITE}" '
            f'stroke-width="11" stroke-linecap="round" opacity="0.4"/>'
            f'<path d="M 296 84 C 304 76 314 70 326 66" fill="none" stroke="{WHITE}" '
            f'stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
            f'<path d="M 382 66 C 392 68 400 72 408 78" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            f'<path d="M 250 150 C 248 170 248 190 252 206 M 450 150 C 452 170 452 190 448 206" '
            f'fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
            f'opacity="0.35"/>'
            f'<path d="{WASHED_EDGE_PATH}" fill="none" {ink(2.8)}/>')


def washed_markup(pid):
    """The washed hair as she wears it: its colour with its form over it."""
    return washed_base_markup(pid + "_base") + washed_form_markup(pid + "_form")


def locks_form_markup(pid):
    """The lock ends' shade, outlines and light strands at their pivots, to lie over paint."""
    out = ""
    for name, (x, y), d, side in WASHED_LOCKS:
        # below the crown's cut only, where the crown's own shade stops
        out += (f'<g transform="translate({x} {y})"><defs>{form_gradient(f"{pid}_{name}", x, y)}'
                f'<clipPath id="{pid}_{name}_below"><rect x="-40" y="{232 - y}" width="80" '
                f'height="120"/></clipPath></defs>'
                f'<path d="{d}" fill="url(#{pid}_{name})" clip-path="url(#{pid}_{name}_below)"/>'
                f'<path d="{d}" fill="none" {ink(2.6)}/>'
                f'<path d="M {side * 8} 6 C {side * 9} 20 {side * 8} 32 {side * 5} 42" '
                f'fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
                f'opacity="0.3"/></g>')
    return out


def lock_markup(d, side, x, y, pid, form=True):
    """One smooth lock end around its pivot (x, y), in the colour of the crown's ends, with a
    lighter strand down its middle; `form` adds its light and shade (left out where the form
    is drawn over paint instead)."""
    shade = (f'<defs>{form_gradient(pid, x, y)}</defs><path d="{d}" fill="url(#{pid})"/>'
             if form else "")
    return (f'<path d="{d}" fill="{HAIR}" {ink(2.6)}/>' + shade +
            f'<path d="M {-side * 2} 0 C {-side * 2} 24 {side * 1} 40 {side * 4} 54" '
            f'fill="none" stroke="{HAIR_LIGHT}" stroke-width="3" stroke-linecap="round" '
            f'opacity="0.6"/>'
            f'<path d="{d}" fill="none" {ink(2.6)}/>')


def build(pack):
    pic = pack.picture("char_par_washed", WASHED_BOX, washed_markup("char_par_washed"))
    pack.symbol("char_par_washed", 1, [layer("hair", span(1, picture=pic))])
    # the same hair in two parts for the hair colour panel: the colour under the paint, the
    # form over it
    base = pack.picture("char_par_washed_base", WASHED_BOX,
                        washed_base_markup("char_par_washed_base"))
    pack.symbol("char_par_washed_base", 1, [layer("hair", span(1, picture=base))])
    form = pack.picture("char_par_washed_form", FORM_BOX,
                        washed_form_markup("char_par_washed_form") + locks_form_markup("char_par_washed_form"))
    assert form == FORM_PICTURE
    # the lock ends sway like the messy ones while a tool works, and rest on frame 1
    last = SWAY_FRAMES
    q = (last - 2) / 4.0
    layers = []
    for i, (name, (x, y), d, side) in enumerate(WASHED_LOCKS):
        pid = f"char_anim_par_washed_{name}"
        art = pack.picture(pid, (-30, -36, 60, 108), lock_markup(d, side, x, y, pid))
        sign = 1 if i % 2 == 0 else -1
        keys = [{"frame": 2, "rotation": 0}]
        for k, r in ((1, 5), (2, 0), (3, -5), (4, 0)):
            keys.append({"frame": min(last, int(round(2 + k * q))), "rotation": sign * r})
        layers.append(layer(name, span((1, last), picture=art, x=x, y=y, keys=keys)))
    pack.symbol("char_anim_par_washed", last, layers, stops=[1])
    still = []
    for name, (x, y), d, side in WASHED_LOCKS:
        pid = f"char_anim_par_washed_base_{name}"
        art = pack.picture(pid, (-30, -36, 60, 108), lock_markup(d, side, x, y, pid, form=False))
        still.append(layer(name, span(1, picture=art, x=x, y=y)))
    pack.symbol("char_anim_par_washed_base", 1, still)

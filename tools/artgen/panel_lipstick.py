"""The lipstick panel `Symbol104_427`: the lips' painting area and mask, the lip textures and
their star, 21 lipsticks, 12 texture buttons with their "no texture" button, and the lipstick
that follows the finger.

Children, bottom to top (the game puts its paint layer right above `masca`):
hit_area, masca, lip lines, textura_ruj_holder, stea, suport, ruj1..21, reset_ruj,
suport_textura_ruj, textura_ruj1..12, reset_textura_ruj, cp, pensula.
The lipstick controls and the texture controls never show together, so they share the right.
"""
import math

from pack import layer, span
import panel_common as pc
import panel_lip_textures as tex
from character import (LIPS_CENTRE, LIPS_OUTLINE_PATH, PLUM, WHITE, YELLOW, ink, radial,
                       sparkle_path, star_path)
import screens

SYMBOL = "Symbol104_427"
COLOURS = [0xD10090, 0xE10100, 0x972200, 0x8A06D2, 0xAA00BA, 0x2820E7, 0xFF0000, 0x4326C7,
           0x006260, 0xFD32BF, 0xFFCD00, 0xBD0000, 0x009998, 0xB00073, 0xFFF700, 0xB522EC,
           0xFF49D4, 0xEA005B, 0xC11018, 0x4065FF, 0xBC00FF]
# four rows of four, then a step down to the reset sponge
LIPSTICK_CELLS = pc.SWATCH_CELLS[:19] + [pc.cell(1, 5), pc.cell(2, 5)]
LIPS_BOX = (322, 238, 56, 34)          # her lips, with room for the outline
AREA = (350, 255, 32, 20)              # the painting area: an oval a little larger than her lips
TEXTURE_R = 24
TEXTURE_CELLS = [(574 + 54 * c, 116 + 54 * r) for r in range(3) for c in range(4)]
NO_TEXTURE_AT = (601, 280)
NO_TEXTURE_R = 26
TIP_TURN = 35          # the lipstick in the hand leans this many degrees, its tip down-left
STAR_FRAMES = 14


# --- lipsticks -------------------------------------------------------------------------------
CASE, CASE_DARK = "#F1EAF8", "#B9AACD"


def _bullet(path, colour, edge, outline, shine, shine_width, join=""):
    """The coloured bullet of a lipstick: painted in `colour` with a deeper edge, inked, and lit by
    one white stroke along `shine`."""
    deep = pc.mix(colour, PLUM, 0.4)
    return (f'<path d="{path}" fill="{colour}" stroke="{deep}" stroke-width="{edge}"{join}/>'
            f'<path d="{path}" fill="none" {ink(outline)}/>'
            f'<path d="{shine}" stroke="{WHITE}" stroke-width="{shine_width}" stroke-linecap="round" '
            f'opacity="0.7"/>')


def tube_markup(colour, s=1.0):
    """A lipstick standing up, centred on (0, 0): a short silver case, a gold band and a tall
    slanted bullet in `colour`."""
    bullet = "M -7 -2 L -7 -14 L 7 -21 L 7 -2 Z"
    return (f'<g transform="scale({s})">'
            f'<rect x="-9" y="4" width="18" height="14" rx="3" fill="{CASE}" {ink(2.2)}/>'
            f'<path d="M 4 7 L 4 15" stroke="{CASE_DARK}" stroke-width="2.4" stroke-linecap="round"/>'
            + _bullet(bullet, colour, 1.8, 2, "M -3.5 -4 L -3.5 -13", 2.2, ' stroke-linejoin="round"') +
            f'<rect x="-10" y="-3" width="20" height="8" rx="2.5" fill="{pc.GOLD}" {ink(2)}/></g>')


def _lipstick_swatch_markup(pid, rgb):
    r = pc.SWATCH_R
    colour = pc.hexc(rgb)
    pad = radial(pid + "_pad", [(0, WHITE), (1, pc.mix(colour, WHITE, 0.72))], cx="35%", cy="30%")
    return (f"<defs>{pad}</defs>"
            f'<circle cx="0" cy="3" r="{r}" fill="{PLUM}" opacity="0.2"/>'
            f'<circle r="{r}" fill="url(#{pid}_pad)" {ink(2.4)}/>' + tube_markup(colour, 1.05))


def _lipstick_swatches(pack):
    return pc.swatch_symbols(pack, "lipstick_", COLOURS, _lipstick_swatch_markup, "lipstick")


def cursor_markup(colour):
    """The lipstick in the hand: the tip of its bullet at (0, 0), the case up and to the right."""
    bullet = "M -2 -30 L 14 -30 L 14 -15 Q 8 -4 1.5 -0.5 Q -2 1 -2 -3 Z"
    return (f'<g transform="rotate({TIP_TURN})">'
            + _bullet(bullet, colour, 2, 2.4, "M 2 -26 L 2 -8", 2.6) +
            f'<rect x="-4" y="-74" width="20" height="36" rx="4" fill="{CASE}" {ink(2.4)}/>'
            f'<path d="M 11 -68 L 11 -44" stroke="{CASE_DARK}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="-5" y="-39" width="22" height="10" rx="3" fill="{pc.GOLD}" {ink(2.4)}/></g>')


def _cursor(pack):
    box = (-8, -72, 62, 80)
    spans = []
    for i, rgb in enumerate(COLOURS, 1):
        pic = pack.picture(f"lipstick_cursor_{i}", box, cursor_markup(pc.hexc(rgb)))
        spans.append(span(i, picture=pic))
    cursor = pack.symbol("lipstick_cursor", len(COLOURS), [layer("lipstick", *spans)],
                         stops=range(1, len(COLOURS) + 1))
    return pack.symbol("lipstick_brush", 1, [
        layer("ruj_cursor", span(1, symbol=cursor, name="ruj_cursor"))])


# --- textures --------------------------------------------------------------------------------
def _lip_textures(pack):
    """Frame 1 shows no texture; frame k + 1 shows texture k on her lips."""
    spans = []
    for k in range(len(tex.NAMES)):
        pid = f"lip_texture_{k + 1}"
        clip = (f'<defs><clipPath id="{pid}_lips"><path d="{LIPS_OUTLINE_PATH}"/></clipPath></defs>')
        art = tex.texture_markup(k, pid, (326, 241, 48, 27))
        pic = pack.picture(pid, LIPS_BOX, clip + f'<g clip-path="url(#{pid}_lips)">{art}</g>')
        spans.append(span(k + 2, picture=pic))
    return pack.symbol("lip_textures", len(tex.NAMES) + 1, [layer("texture", *spans)],
                       stops=range(1, len(tex.NAMES) + 2))


def _texture_buttons(pack):
    r = TEXTURE_R
    box = (-r - 3, -r - 3, 2 * r + 6, 2 * r + 9)
    names = []
    for k in range(len(tex.NAMES)):
        pid = f"lip_texture_btn_{k + 1}"
        art = tex.texture_markup(k, pid, (-r, -r, 2 * r, 2 * r), s=1.7)
        body = (f"<defs>{radial(pid + '_base', [(0, '#FF8FB1'), (1, '#D93B6E')], cx='40%', cy='35%')}"
                f'<clipPath id="{pid}_disc"><circle r="{r - 1}"/></clipPath></defs>'
                f'<circle cx="0" cy="3" r="{r}" fill="{PLUM}" opacity="0.2"/>'
                f'<circle r="{r}" fill="url(#{pid}_base)"/>'
                f'<g clip-path="url(#{pid}_disc)">{art}</g>'
                f'<circle r="{r}" fill="none" {ink(2.6)}/>')
        pic = pack.picture(pid, box, body)
        names.append(pack.symbol(pid, 1, [layer("texture", span(1, picture=pic))]))
    return names


def plain_lips(s=1.0):
    d = ("M -16 0 C -12 -6 -6 -8 -2 -6 Q 0 -5 2 -6 C 6 -8 12 -6 16 0 "
         "C 12 8 5 10 0 10 C -5 10 -12 8 -16 0 Z")
    return (f'<g transform="scale({s})"><path d="{d}" fill="#E8607F" {ink(2.2)}/>'
            f'<path d="M -14 0.5 Q 0 4 14 0.5" fill="none" {ink(1.8)}/></g>')


def _no_texture_button(pack):
    """Plain lips with a crossed-out sparkle: "take the texture off"."""
    r = NO_TEXTURE_R
    name = "lip_texture_none"
    body = (screens.button_disc(name, r, WHITE, "#E6D8FA") + plain_lips(1.15)
            + f'<g transform="translate(11 -11)"><circle r="9" fill="{WHITE}" {ink(2)}/>'
            f'<path d="{sparkle_path(0, 0, 6)}" fill="{YELLOW}"/>'
            f'<path d="M -6 -6 L 6 6" stroke="#E53950" stroke-width="3" stroke-linecap="round"/>'
            f'<circle r="9" fill="none" stroke="#E53950" stroke-width="2.4"/></g>')
    pic = pack.picture(name, screens.disc_box(r), body)
    return pack.symbol(name, 1, [layer("look", span(1, picture=pic))])


def _star_burst(pack):
    """Stars popping out of her lips when a texture is put on; it rests on the empty frame 1."""
    star = pack.picture("lip_star", (-10, -10, 20, 20),
                        f'<path d="{star_path(0, 0, 8, 4)}" fill="{YELLOW}" {ink(1.6)}/>')
    twinkle = pack.picture("lip_twinkle", (-10, -10, 20, 20),
                           f'<path d="{sparkle_path(0, 0, 8)}" fill="{WHITE}" {ink(1.4)}/>')
    layers = []
    last = STAR_FRAMES
    for i in range(8):
        a = math.radians(-90 + i * 45 + (12 if i % 2 else 0))
        d = 44 if i % 2 == 0 else 34
        ex, ey = d * math.cos(a), d * 0.75 * math.sin(a)
        first = 2 + i % 2
        layers.append(layer(f"star{i + 1}", span(
            (first, last), picture=star if i % 2 == 0 else twinkle, x=0, y=0, scale=0.3,
            keys=[{"frame": first + 5, "x": round(ex * 0.75, 1), "y": round(ey * 0.75, 1),
                   "scale": 1.2, "rotation": 60},
                  {"frame": last, "x": round(ex, 1), "y": round(ey, 1), "scale": 0.4,
                   "rotation": 140, "alpha": 0}])))
    return pack.symbol("lip_star_burst", last, layers, stops=[1])


def _lip_lines():
    """The lips' outline and smile line, drawn again over the lipstick."""
    return (f'<path d="{LIPS_OUTLINE_PATH}" fill="none" {ink(2.3)}/>'
            f'<path d="M 330 251.5 Q 350 258 370 251.5" fill="none" {ink(2)}/>'
            f'<path d="M 343 261 Q 350 263.5 357 261" fill="none" stroke="{WHITE}" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.45"/>')


def build(pack):
    ax, ay, arx, ary = AREA
    # a symbol, not a bare picture: presses on a picture belong to the clip that holds it
    area = pack.symbol("lips_area", 1, [layer("area", span(1, picture=pack.picture(
        "lips_area", (ax - arx - 1, ay - ary - 1, 2 * arx + 2, 2 * ary + 2),
        f'<ellipse cx="{ax}" cy="{ay}" rx="{arx}" ry="{ary}" fill="#FF00FF"/>')))])
    mask = pack.picture("lips_mask", LIPS_BOX, f'<path d="{LIPS_OUTLINE_PATH}" fill="#FF00FF"/>')
    lines = pack.picture("lips_lines", LIPS_BOX, _lip_lines())
    textures = _lip_textures(pack)
    burst = _star_burst(pack)
    lipsticks = _lipstick_swatches(pack)
    stand_body, stand_box = pc.stand_markup(
        "lipstick_stand", pc.cell_boxes(LIPSTICK_CELLS) + [pc.RESET_BOX], "#F3E8FF", "#D9C2F5")
    stand = pack.picture("lipstick_stand", stand_box, stand_body)
    buttons = _texture_buttons(pack)
    tex_boxes = pc.cell_boxes(TEXTURE_CELLS, TEXTURE_R + 4) + pc.cell_boxes(
        [NO_TEXTURE_AT], NO_TEXTURE_R + 6)
    tstand_body, tstand_box = pc.stand_markup("lip_texture_stand", tex_boxes, "#DDF7EE", "#A9E6D2")
    tstand = pack.picture("lip_texture_stand", tstand_box, tstand_body)
    none = _no_texture_button(pack)
    reset = pc.reset_sponge(pack)
    brush = _cursor(pack)
    F = 1
    lx, ly = LIPS_CENTRE
    layers = [
        layer("hit_area", span(F, symbol=area, name="hit_area", alpha=0)),
        layer("masca", span(F, picture=mask, name="masca", alpha=0, pointer=False)),
        layer("lip lines", span(F, picture=lines, pointer=False)),
        layer("textura_ruj_holder", span(F, symbol=textures, name="textura_ruj_holder",
                                         pointer=False)),
        layer("stea", span(F, symbol=burst, name="stea", x=lx, y=ly, pointer=False)),
        layer("suport", span(F, picture=stand, name="suport")),
    ]
    for i, (sym, (x, y)) in enumerate(zip(lipsticks, LIPSTICK_CELLS), 1):
        layers.append(layer(f"ruj{i}", span(F, symbol=sym, name=f"ruj{i}", x=x, y=y)))
    layers += [
        layer("reset_ruj", span(F, symbol=reset, name="reset_ruj", x=pc.RESET_AT[0],
                                y=pc.RESET_AT[1])),
        layer("suport_textura_ruj", span(F, picture=tstand, name="suport_textura_ruj")),
    ]
    for i, (sym, (x, y)) in enumerate(zip(buttons, TEXTURE_CELLS), 1):
        layers.append(layer(f"textura_ruj{i}", span(F, symbol=sym, name=f"textura_ruj{i}",
                                                    x=x, y=y)))
    layers += [
        layer("reset_textura_ruj", span(F, symbol=none, name="reset_textura_ruj",
                                        x=NO_TEXTURE_AT[0], y=NO_TEXTURE_AT[1])),
        layer("cp", span(F, symbol=pc.colour_holder(pack), name="cp")),
        layer("pensula", span(F, symbol=brush, name="pensula", x=706, y=196, pointer=False)),
    ]
    pack.symbol(SYMBOL, 1, layers)
    return SYMBOL

"""The hair colour panel `Symbol210_509`: her hair in seven looks (the washed hair, then the six
hairstyles), the highlights, masks and painting areas that go with each look, 24 hair colours,
three brush sizes, the reset sponge and the wide hair-dye brush.

Children, bottom to top (the game puts its paint layer right above `peruca`):
peruca, lumini, masca, hit_area, suport, machiaj1..24, marime1..3, reset_hairstyle_holder, cp,
pensula. `peruca`, `lumini`, `masca` and `hit_area` share their frames: 1 the washed hair, k + 1
hairstyle k.
"""
from pack import layer, span
import panel_common as pc
import panel_hairstyles as hs
from character import PLUM, SKIN_LIGHT, WHITE, ink, radial
import washed_hair

SYMBOL = "Symbol210_509"
COLOURS = [0x101EB2, 0x0174E7, 0xFFFFFF, 0x5D3413, 0xFC1DB4, 0xA01EE0, 0x47EB6E, 0xFF5300,
           0xFF0000, 0x660000, 0xFF6B41, 0x04F8FF, 0xCE47FF, 0x9A1E33, 0x3C3C3C, 0xFD5F9A,
           0x24A4B6, 0xEE2225, 0xFFEF7B, 0xFFFF00, 0x004141, 0x543EA2, 0xF0175E, 0x1DE405]
LOOKS = 1 + len(hs.STYLES)
BRUSH_REST = (706, 196)
SIZE_DOTS = (3.5, 7, 12)       # the dot on each size button, small to large
WASHED_BOX = (226, 0, 248, 300)


def _looks(pack):
    """The symbols `peruca`, `lumini`, `masca` and `hit_area` (7 frames each)."""
    box = hs.HAIR_VIEWBOX
    stops = range(1, LOOKS + 1)
    # frame 1: her washed hair exactly as the character shows it after the wash
    hair = [layer("washed hair", span(1, symbol="char_par_washed_base")),
            layer("washed locks", span(1, symbol="char_anim_par_washed_base"))]
    washed = washed_hair.washed_shape()
    mask_spans = [span(1, picture=pack.picture(
        "hair_mask_1", WASHED_BOX, f'<g fill="#FF00FF">{washed}</g>'))]
    area_spans = [span(1, picture=pack.picture(
        "hair_area_1", WASHED_BOX, f'<g fill="#FF00FF">{washed}</g>'))]
    style_spans = []
    over_spans = [span(1, picture=washed_hair.FORM_PICTURE)]
    for k, style in enumerate(hs.STYLES, 2):
        style_spans.append(span(k, picture=pack.picture(
            f"hair_style_{k}", box, hs.hair_markup(style, f"hair_style_{k}"))))
        over_spans.append(span(k, picture=pack.picture(
            f"hair_lights_{k}", box, hs.over_markup(style, f"hair_lights_{k}"))))
        mask_spans.append(span(k, picture=pack.picture(
            f"hair_mask_{k}", box, hs.mask_markup(style, f"hair_mask_{k}"))))
        area_spans.append(span(k, picture=pack.picture(
            f"hair_area_{k}", box, hs.mask_markup(style, f"hair_area_{k}", grow=4))))
    hair.append(layer("hairstyles", *style_spans))
    return (pack.symbol("hair_looks", LOOKS, hair, stops=stops),
            pack.symbol("hair_lights", LOOKS, [layer("lights", *over_spans)], stops=stops),
            pack.symbol("hair_masks", LOOKS, [layer("mask", *mask_spans)], stops=stops),
            pack.symbol("hair_areas", LOOKS, [layer("area", *area_spans)], stops=stops))


# A little head of hair round a face: each swatch shows the hair in its colour.
WIG = ("M -15 13 C -19 -4 -13 -16 0 -16 C 13 -16 19 -4 15 13 C 13 15 10 15 9 12 "
       "C 10 4 10 -2 8 -5 C 3 -3 -3 -3 -8 -5 C -10 -2 -10 4 -9 12 C -10 15 -13 15 -15 13 Z")
WIG_FACE = "M -9 -6 C -10 8 -5 14 0 14 C 5 14 10 8 9 -6 Z"


def wig_swatch_markup(pid, colour):
    """A round card with a little head of hair in exactly `colour`."""
    r = pc.SWATCH_R
    return (f"<defs>{radial(pid + '_card', [(0, WHITE), (1, '#E4D8F4')], cx='35%', cy='30%')}</defs>"
            f'<circle cx="0" cy="3" r="{r}" fill="{PLUM}" opacity="0.2"/>'
            f'<circle r="{r}" fill="url(#{pid}_card)" {ink(2.4)}/>'
            f'<path d="{WIG_FACE}" fill="{SKIN_LIGHT}" {ink(1.8)}/>'
            f'<path d="{WIG}" fill="{colour}" {ink(2)}/>'
            f'<path d="M -8 -11 C -3 -14 3 -14 7 -12" fill="none" stroke="{WHITE}" '
            f'stroke-width="2.2" stroke-linecap="round" opacity="0.6"/>')


def _swatches(pack):
    return pc.swatch_symbols(pack, "hair_colour_", COLOURS,
                             lambda pid, rgb: wig_swatch_markup(pid, pc.hexc(rgb)), "colour")


def _size_markup(pid, dot):
    r = pc.SWATCH_R
    return (f"<defs>{radial(pid + '_face', [(0, WHITE), (1, '#FFE7C7')], cx='35%', cy='30%')}</defs>"
            f'<circle cx="0" cy="3" r="{r}" fill="{PLUM}" opacity="0.2"/>'
            f'<circle r="{r}" fill="url(#{pid}_face)" {ink(2.4)}/>'
            f'<circle r="{dot}" fill="{PLUM}"/>'
            f'<circle cx="{-dot * 0.35:.1f}" cy="{-dot * 0.35:.1f}" r="{dot * 0.3:.1f}" '
            f'fill="{WHITE}" opacity="0.6"/>')


def _sizes(pack):
    return pc.swatch_symbols(pack, "hair_size_", SIZE_DOTS, _size_markup, "size")


TURN = 28
BRISTLES = "M -20 7 Q 0 11 20 7 L 18 -12 L -18 -12 Z"


def _brush(pack):
    """A wide, flat dye brush; the middle of its bristles' edge is at (0, 0)."""
    box = (-26, -100, 86, 112)
    pid = "hair_brush_handle"
    handle = (f"<defs>{radial(pid + '_grip', [(0, '#B9F0E6'), (1, '#2EC4B6')], cx='30%', cy='30%')}"
              f"{radial(pid + '_metal', [(0, WHITE), (1, '#B9B2CC')], cx='30%', cy='40%')}</defs>"
              f'<g transform="rotate({TURN})">'
              f'<path d="M -3 -30 L 3 -30 L 2 -104 Q 0 -108 -2 -104 Z" fill="url(#{pid}_grip)" {ink(2.2)}/>'
              f'<path d="M -14 -22 L 14 -22 Q 10 -34 0 -36 Q -10 -34 -14 -22 Z" '
              f'fill="url(#{pid}_grip)" {ink(2.4)}/>'
              f'<rect x="-20" y="-24" width="40" height="13" rx="3" fill="url(#{pid}_metal)" {ink(2.4)}/>'
              f'<path d="M -16 -17 L 16 -17" stroke="#9C93B5" stroke-width="2"/></g>')
    tip = f'<g transform="rotate({TURN})"><path d="{BRISTLES}" fill="{WHITE}"/></g>'
    lines = (f'<g transform="rotate({TURN})"><path d="{BRISTLES}" fill="none" {ink(2.2)}/>'
             f'<path d="M -10 -8 L -10 4 M 0 -8 L 0 6 M 10 -8 L 10 4" stroke="{PLUM}" '
             f'stroke-width="1.4" stroke-linecap="round" opacity="0.35"/></g>')
    return pack.symbol("hair_brush", 1, [
        layer("handle", span(1, picture=pack.picture(pid, box, handle))),
        layer("tip", span(1, picture=pack.picture("hair_brush_tip", box, tip), name="varf_machiaj")),
        layer("tip lines", span(1, picture=pack.picture("hair_brush_tip_lines", box, lines))),
    ])


def build(pack):
    looks, lights, masks, areas = _looks(pack)
    swatches = _swatches(pack)
    sizes = _sizes(pack)
    stand_body, stand_box = pc.stand_markup(
        "hair_stand", pc.cell_boxes(pc.SWATCH_CELLS + pc.SIZE_CELLS) + [pc.RESET_BOX],
        "#FFF1DC", "#FFD2A6")
    stand = pack.picture("hair_stand", stand_box, stand_body)
    reset = pc.reset_sponge(pack)
    brush = _brush(pack)
    F = 1
    layers = [
        layer("peruca", span(F, symbol=looks, name="peruca", pointer=False)),
        layer("lumini", span(F, symbol=lights, name="lumini", pointer=False)),
        layer("masca", span(F, symbol=masks, name="masca", alpha=0, pointer=False)),
        layer("hit_area", span(F, symbol=areas, name="hit_area", alpha=0)),
        layer("suport", span(F, picture=stand, name="suport")),
    ]
    for i, (sym, (x, y)) in enumerate(zip(swatches, pc.SWATCH_CELLS), 1):
        layers.append(layer(f"machiaj{i}", span(F, symbol=sym, name=f"machiaj{i}", x=x, y=y)))
    for i, (sym, (x, y)) in enumerate(zip(sizes, pc.SIZE_CELLS), 1):
        layers.append(layer(f"marime{i}", span(F, symbol=sym, name=f"marime{i}", x=x, y=y)))
    layers += [
        layer("reset_hairstyle_holder", span(F, symbol=reset, name="reset_hairstyle_holder",
                                             x=pc.RESET_AT[0], y=pc.RESET_AT[1])),
        layer("cp", span(F, symbol=pc.colour_holder(pack), name="cp")),
        layer("pensula", span(F, symbol=brush, name="pensula", x=BRUSH_REST[0],
                              y=BRUSH_REST[1], pointer=False)),
    ]
    pack.symbol(SYMBOL, 1, layers)
    return SYMBOL

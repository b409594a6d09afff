"""The makeup panel `Symbol13copy_376`: the face painting area and its mask, 24 pots of colour
on a palette, the reset sponge and the makeup brush.

Children, bottom to top (the game puts its paint layer right above `hit_area`):
hit_area, masca, face form (shading and highlights), face lines, suport, machiaj1..24,
reset_machiaj, cp, pensula. The panel lies under her eyes (see `character_layers`).
"""
from pack import layer, span
import panel_common as pc
from character import (EYE_CENTRES, FACE_OUTLINE_PATH, HAIR_DARK, HAIR_OUTLINE_PATH,
                       LIPS_OUTLINE_PATH, PLUM, SKIN_SHADE, WHITE, ink, radial)
from washed_hair import WASHED_OUTLINE_PATH

SYMBOL = "Symbol13copy_376"
COLOURS = [0x101EB2, 0x0174E7, 0x06A6FC, 0x61E1FD, 0xFC1DB4, 0xA01EE0, 0x47EB6E, 0xFEEB60,
           0xFF0000, 0xFF7E7E, 0xFF6B41, 0x04F8FF, 0xCE47FF, 0x9A1E33, 0x3F65FF, 0xFD5F9A,
           0x24A4B6, 0xEE2225, 0xFFEF7B, 0xD0DEFF, 0xF3FF04, 0x543EA2, 0xF0175E, 0x1DE405]
BRUSH_REST = (706, 196)     # where the brush waits, hidden, away from the face
FACE_BOX = (262, 79, 176, 217)


def mask_path():
    """Her face skin with a hole where the mouth is (even-odd). Her eyes lie over the makeup,
    so paint round them shows on her lids when she shuts them."""
    return FACE_OUTLINE_PATH + " " + LIPS_OUTLINE_PATH


def face_lines_markup():
    """Her brows and nose, drawn again over the makeup so that paint never hides them."""
    (lx, ey), (rx, _) = EYE_CENTRES
    return (f'<path d="M {lx - 16} {ey - 32} Q {lx} {ey - 42} {lx + 15} {ey - 35}" fill="none" '
            f'stroke="{HAIR_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M {rx + 16} {ey - 32} Q {rx} {ey - 42} {rx - 15} {ey - 35}" fill="none" '
            f'stroke="{HAIR_DARK}" stroke-width="4.5" stroke-linecap="round"/>'
            f'<path d="M 345 228 Q 350 233 355 228" fill="none" {ink(2.5, SKIN_SHADE)}/>')


def face_form_markup(pid):
    """Her face's shading and highlights, drawn over the makeup so that paint keeps the form of
    the face: a soft shadow round the edge and under the chin, light on the forehead, the nose
    and the cheekbones, a touch of rosy cheek, and the outline again. Mostly see-through, in
    colours that suit any skin and any paint."""
    (lx, ey), (rx, _) = EYE_CENTRES
    defs = (f'<radialGradient id="{pid}_rim" gradientUnits="userSpaceOnUse" cx="350" cy="176" '
            f'r="112" gradientTransform="translate(350 176) scale(0.95 1.1) translate(-350 -176)">'
            f'<stop offset="0.55" stop-color="#5A2438" stop-opacity="0"/>'
            f'<stop offset="0.86" stop-color="#5A2438" stop-opacity="0.14"/>'
            f'<stop offset="1" stop-color="#5A2438" stop-opacity="0.32"/></radialGradient>'
            f'<radialGradient id="{pid}_glow" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="#FFF4E6" stop-opacity="0.3"/>'
            f'<stop offset="1" stop-color="#FFF4E6" stop-opacity="0"/></radialGradient>'
            f'<radialGradient id="{pid}_blush" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="#FF6F8E" stop-opacity="0.3"/>'
            f'<stop offset="1" stop-color="#FF6F8E" stop-opacity="0"/></radialGradient>'
            f'<clipPath id="{pid}_face"><path d="{FACE_OUTLINE_PATH}"/></clipPath>'
            # her own hair lies under this panel during the wash and the face care: the form
            # keeps off it (from the hub on the hairstyles lie over the panel)
            f'<mask id="{pid}_hair" maskUnits="userSpaceOnUse" x="250" y="60" width="200" '
            f'height="250"><rect x="250" y="60" width="200" height="250" fill="{WHITE}"/>'
            f'<path d="{HAIR_OUTLINE_PATH}" fill="#000000"/>'
            f'<path d="{WASHED_OUTLINE_PATH}" fill="#000000"/></mask>')
    return (f"<defs>{defs}</defs>"
            f'<g mask="url(#{pid}_hair)"><g clip-path="url(#{pid}_face)">'
            f'<path d="{FACE_OUTLINE_PATH}" fill="url(#{pid}_rim)"/>'
            f'<ellipse cx="350" cy="122" rx="44" ry="20" fill="url(#{pid}_glow)"/>'
            f'<ellipse cx="{lx - 14}" cy="{ey + 24}" rx="20" ry="12" fill="url(#{pid}_glow)"/>'
            f'<ellipse cx="{rx + 14}" cy="{ey + 24}" rx="20" ry="12" fill="url(#{pid}_glow)"/>'
            f'<ellipse cx="350" cy="284" rx="36" ry="10" fill="url(#{pid}_glow)" opacity="0.6"/>'
            f'<ellipse cx="{lx - 12}" cy="{ey + 40}" rx="22" ry="14" fill="url(#{pid}_blush)"/>'
            f'<ellipse cx="{rx + 12}" cy="{ey + 40}" rx="22" ry="14" fill="url(#{pid}_blush)"/>'
            # the nose's light and the soft shade beside it
            f'<path d="M 348 200 Q 346 212 347 222" fill="none" stroke="#FFF4E6" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.25"/>'
            f'<ellipse cx="348" cy="222" rx="3" ry="2" fill="{WHITE}" opacity="0.45"/>'
            f'</g>'
            f'<path d="{FACE_OUTLINE_PATH}" fill="none" {ink(2.8)}/></g>')


def pot_markup(pid, colour):
    """A round pot of powder, seen from above, in exactly `colour`."""
    r = pc.SWATCH_R
    deep = pc.mix(colour, PLUM, 0.35)
    return (f"<defs>{radial(pid + '_rim', [(0, WHITE), (1, pc.SILVER)], cx='35%', cy='30%')}</defs>"
            f'<circle cx="0" cy="3" r="{r}" fill="{PLUM}" opacity="0.2"/>'
            f'<circle r="{r}" fill="url(#{pid}_rim)" {ink(2.4)}/>'
            f'<circle r="{r - 5.5}" fill="{colour}" stroke="{deep}" stroke-width="1.6"/>'
            # the dab a brush left in the powder, and the shine of the pan
            f'<path d="M -7 3 C -4 8 5 8 8 2" fill="none" stroke="{deep}" stroke-width="2" '
            f'stroke-linecap="round" opacity="0.45"/>'
            f'<path d="M -9 -5 A 10 10 0 0 1 -1 -11" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" stroke-linecap="round" opacity="0.75"/>')


def _pots(pack):
    return pc.swatch_symbols(pack, "makeup_pot_", COLOURS, lambda pid, rgb: pot_markup(pid, pc.hexc(rgb)), "pot")


def brush_handle_markup(pid):
    """The makeup brush drawn upright, tip at (0, 0), turned so its handle leans up-right."""
    defs = (radial(pid + "_wood", [(0, "#FFB3D4"), (1, "#E0559A")], cx="30%", cy="30%")
            + radial(pid + "_metal", [(0, WHITE), (1, "#B9B2CC")], cx="30%", cy="40%"))
    return (f"<defs>{defs}</defs><g transform=\"rotate(32)\">"
            f'<path d="M -5 -40 L 5 -40 L 4 -94 Q 0 -100 -4 -94 Z" fill="url(#{pid}_wood)" {ink(2.4)}/>'
            f'<path d="M -2 -50 L -2 -86" stroke="{WHITE}" stroke-width="2" stroke-linecap="round" '
            f'opacity="0.7"/>'
            f'<path d="M -9 -22 L 9 -22 L 6 -42 L -6 -42 Z" fill="url(#{pid}_metal)" {ink(2.4)}/>'
            f'<path d="M -8 -29 L 8 -29" stroke="#9C93B5" stroke-width="2"/></g>')


BRISTLES = "M 0 4 C -11 2 -12 -12 -9 -23 L 9 -23 C 12 -12 11 2 0 4 Z"


def brush_tip_markup():
    """The bristles in pure white (the game colours them), round at the working end (0, 0)."""
    return f'<g transform="rotate(32)"><path d="{BRISTLES}" fill="{WHITE}"/></g>'


def brush_tip_lines_markup():
    """The bristles' outline and a shine, over the coloured tip."""
    return (f'<g transform="rotate(32)"><path d="{BRISTLES}" fill="none" {ink(2.2)}/>'
            f'<path d="M -5 -4 C -7 -10 -6 -16 -5 -20" fill="none" stroke="{WHITE}" '
            f'stroke-width="2.5" stroke-linecap="round" opacity="0.7"/></g>')


def _brush(pack):
    box = (-16, -94, 74, 104)
    handle = pack.picture("makeup_brush_handle", box, brush_handle_markup("makeup_brush_handle"))
    tip = pack.picture("makeup_brush_tip", box, brush_tip_markup())
    lines = pack.picture("makeup_brush_tip_lines", box, brush_tip_lines_markup())
    return pack.symbol("makeup_brush", 1, [
        layer("handle", span(1, picture=handle)),
        layer("tip", span(1, picture=tip, name="varf_machiaj")),
        layer("tip lines", span(1, picture=lines)),
    ])


def build(pack):
    pots = _pots(pack)
    # a symbol, not a bare picture: presses on a picture belong to the clip that holds it
    area = pack.symbol("makeup_face_area", 1, [layer("area", span(1, picture=pack.picture(
        "makeup_face_area", FACE_BOX, f'<path d="{FACE_OUTLINE_PATH}" fill="#FF00FF"/>')))])
    mask = pack.picture("makeup_face_mask", FACE_BOX,
                        f'<path d="{mask_path()}" fill="#FF00FF" fill-rule="evenodd"/>')
    lines = pack.picture("makeup_face_lines", FACE_BOX, face_lines_markup())
    form = pack.picture("makeup_face_form", FACE_BOX, face_form_markup("makeup_face_form"))
    stand_body, stand_box = pc.stand_markup("makeup_stand",
                                            pc.cell_boxes(pc.SWATCH_CELLS) + [pc.RESET_BOX],
                                            "#FFE0EE", "#FFB3D1")
    stand = pack.picture("makeup_stand", stand_box, stand_body)
    reset = pc.reset_sponge(pack)
    brush = _brush(pack)
    F = 1
    layers = [
        layer("hit_area", span(F, symbol=area, name="hit_area", alpha=0)),
        layer("masca", span(F, picture=mask, name="masca", alpha=0, pointer=False)),
        layer("face form", span(F, picture=form, pointer=False)),
        layer("face lines", span(F, picture=lines, pointer=False)),
        layer("suport", span(F, picture=stand, name="suport")),
    ]
    for i, (sym, (x, y)) in enumerate(zip(pots, pc.SWATCH_CELLS), 1):
        layers.append(layer(f"machiaj{i}", span(F, symbol=sym, name=f"machiaj{i}", x=x, y=y)))
    layers += [
        layer("reset_machiaj", span(F, symbol=reset, name="reset_machiaj",
                                    x=pc.RESET_AT[0], y=pc.RESET_AT[1])),
        layer("cp", span(F, symbol=pc.colour_holder(pack), name="cp")),
        layer("pensula", span(F, symbol=brush, name="pensula", x=BRUSH_REST[0], y=BRUSH_REST[1],
                              pointer=False)),
    ]
    pack.symbol(SYMBOL, 1, layers)
    return SYMBOL

"""The makeup hub's three buttons (stage 3) and the six round hairstyle buttons (stage 7)."""
from pack import layer, span
import panel_common as pc
import panel_hairstyles as hs
import panel_lipstick
import screens
from character import (EYE_CENTRES, FACE_OUTLINE_PATH, HOT_PINK, IRIS, LIP, LIPS_CENTRE,
                       LIPS_OUTLINE_PATH, PLUM, PURPLE, SKIN, SKIN_LIGHT, SKIN_SHADE, WHITE,
                       YELLOW, heart_path, ink, radial, sparkle_path, star_path)

HUB_R = 45
HUB_PLACES = {"machiaj_btn": (640, 140), "ruj_btn": (640, 245), "ruj_texturi": (640, 350)}
STYLE_R = 40
STYLE_PLACES = [(590, 130), (685, 130), (590, 225), (685, 225), (590, 320), (685, 320)]
STYLE_BACKS = ["#FFE3EF", "#E3F4FF", "#FFF4D6", "#E8FFE9", "#F1E6FF", "#FFE9DC"]


# --- the hub ---------------------------------------------------------------------------------
def makeup_icon():
    """A compact of blush with a fluffy brush leaning on it."""
    pans = "".join(f'<circle cx="{x}" cy="{y}" r="7.5" fill="{c}" {ink(1.8)}/>'
                   for x, y, c in ((-20, 6, "#FF8FB1"), (-6, 14, "#FFB36B"), (-22, 21, "#C79BFF")))
    brush = ('<g transform="translate(6 -4) rotate(40)">'
             f'<path d="M -3.5 0 L 3.5 0 L 2.5 34 Q 0 38 -2.5 34 Z" fill="{PURPLE}" {ink(2.2)}/>'
             f'<rect x="-5.5" y="-9" width="11" height="10" rx="2" fill="#E6E0F0" {ink(2.2)}/>'
             f'<path d="M -5 -9 C -14 -16 -12 -34 0 -36 C 12 -34 14 -16 5 -9 Z" fill="#FF8FB1" {ink(2.2)}/>'
             f'<path d="M -4 -16 C -6 -24 -4 -30 0 -32" fill="none" stroke="{WHITE}" '
             f'stroke-width="2.5" stroke-linecap="round" opacity="0.8"/></g>')
    return (f'<ellipse cx="-14" cy="13" rx="24" ry="19" fill="#FFF3F8" {ink(2.6)}/>'
            f'<ellipse cx="-14" cy="13" rx="19" ry="14.5" fill="#F6E1EC"/>' + pans + brush
            + f'<path d="{sparkle_path(24, 20, 7)}" fill="{WHITE}" {ink(1.5)}/>')


def lipstick_icon():
    return (f'<g transform="rotate(-12)">{panel_lipstick.tube_markup("#F0305A", 2.0)}</g>'
            f'<path d="{sparkle_path(24, -22, 7)}" fill="{WHITE}" {ink(1.5)}/>')


def lip_texture_icon(pid):
    """Big smiling lips sparkling with glitter, little hearts and stars: the lips' textures."""
    cx, cy = LIPS_CENTRE
    k = 1.3
    place = f"scale({k}) translate({-cx} {-cy + 2})"
    glitter = "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{r}" fill="{WHITE}"/>'
                      for dx, dy, r in ((-16, -3, 1.6), (-8, 6, 1.3), (2, -5, 1.2), (10, 7, 1.5),
                                        (17, -2, 1.2), (-2, 9, 1.1), (6, 1, 1.0)))
    charms = (f'<path d="{heart_path(cx - 10, cy + 1, 3.2)}" fill="#FFE3EF"/>'
              f'<path d="{star_path(cx + 9, cy - 2, 3.6, 1.6)}" fill="{YELLOW}"/>')
    return (f'<defs><clipPath id="{pid}_lips"><path d="{LIPS_OUTLINE_PATH}"/></clipPath></defs>'
            f'<g transform="{place}">'
            f'<path d="{LIPS_OUTLINE_PATH}" fill="#FF4F9A" {ink(1.6)}/>'
            f'<g clip-path="url(#{pid}_lips)">{glitter}{charms}'
            f'<path d="M {cx - 8} {cy + 7} Q {cx} {cy + 10} {cx + 8} {cy + 7}" fill="none" '
            f'stroke="{WHITE}" stroke-width="2" stroke-linecap="round" opacity="0.8"/></g>'
            f'<path d="M {cx - 20} {cy - 4.5} Q {cx} {cy + 2} {cx + 20} {cy - 4.5}" fill="none" '
            f'{ink(1.4)}/></g>'
            + pc.sparkles([(-26, -20, 9), (27, -16, 7), (24, 22, 6)], YELLOW))


def hub_buttons(pack):
    """[(name, symbol, (x, y))] of the three buttons that lead to the painting stages."""
    looks = {"machiaj_btn": ("hub_makeup", "#FFC2DE", HOT_PINK, makeup_icon()),
             "ruj_btn": ("hub_lipstick", "#FFC9B8", "#F0506E", lipstick_icon()),
             "ruj_texturi": ("hub_gloss", "#E9D8FF", PURPLE, lip_texture_icon("hub_gloss_icon"))}
    out = []
    for name, (pid, light, dark, icon) in looks.items():
        pic = pack.picture(pid, screens.disc_box(HUB_R, True),
                           screens.button_disc(pid, HUB_R, light, dark, hot=True)
                           + f'<g transform="scale(1.2)">{icon}</g>')
        out.append((name, pack.symbol(pid, 1, [layer("look", span(1, picture=pic))]),
                    HUB_PLACES[name]))
    return out


# --- the hairstyle buttons -------------------------------------------------------------------
def portrait_markup(style, pid):
    """Her head and shoulders with `style`, in stage units (to be scaled into a button): the
    customer's own skin, eyes, lips and hair colour, so each customer sees herself."""
    (lx, ey), (rx, _) = EYE_CENTRES
    skin = radial(pid + "_skin", [(0, SKIN_LIGHT), (1, SKIN)], cx="50%", cy="40%")
    eyes = "".join(f'<ellipse cx="{x}" cy="{ey}" rx="17" ry="21" fill="{WHITE}" {ink(4)}/>'
                   f'<circle cx="{x + 1}" cy="{ey + 4}" r="12" fill="{IRIS[1]}"/>'
                   f'<circle cx="{x + 6}" cy="{ey - 3}" r="5" fill="{WHITE}"/>' for x in (lx, rx))
    body = (f'<path d="M 250 480 C 250 330 290 300 350 300 C 410 300 450 330 450 480 Z" '
            f'fill="#8FE0D2" {ink(5)}/>'
            f'<path d="M 330 250 L 330 310 Q 350 324 370 310 L 370 250 Z" fill="url(#{pid}_skin)" {ink(5)}/>'
            f'<path d="{FACE_OUTLINE_PATH}" fill="url(#{pid}_skin)" {ink(5)}/>'
            f'<ellipse cx="{lx - 10}" cy="{ey + 40}" rx="16" ry="10" fill="#FF8FA3" opacity="0.5"/>'
            f'<ellipse cx="{rx + 10}" cy="{ey + 40}" rx="16" ry="10" fill="#FF8FA3" opacity="0.5"/>'
            + eyes
            + f'<path d="{LIPS_OUTLINE_PATH}" fill="{LIP}" {ink(4)}/>'
            f'<path d="M 345 228 Q 350 233 355 228" fill="none" {ink(4, SKIN_SHADE)}/>')
    hair = hs.hair_markup(style, pid + "_hair") + hs.over_markup(style, pid + "_lights")
    return f"<defs>{skin}</defs>" + body + hair


def hairstyle_buttons(pack):
    """[(name, symbol, (x, y))] of the six buttons that choose a hairstyle."""
    r = STYLE_R
    scale = 0.21
    out = []
    for k, style in enumerate(hs.STYLES):
        pid = f"hairstyle_btn_{k + 1}"
        inner = portrait_markup(style, pid)
        body = (f'<defs><clipPath id="{pid}_clip"><circle r="{r - 3}"/></clipPath></defs>'
                f'<circle cx="0" cy="4" r="{r}" fill="{PLUM}" opacity="0.22"/>'
                f'<circle r="{r}" fill="{STYLE_BACKS[k]}" {ink(3)}/>'
                f'<g clip-path="url(#{pid}_clip)"><g transform="translate(0 4) scale({scale}) '
                f'translate(-350 -180)">{inner}</g></g>'
                f'<circle r="{r - 1.5}" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.8"/>'
                f'<circle r="{r}" fill="none" {ink(3)}/>')
        pic = pack.picture(pid, screens.disc_box(r), body)
        out.append((f"hairstyle{k + 1}", pack.symbol(pid, 1, [layer("look", span(1, picture=pic))]),
                    STYLE_PLACES[k]))
    return out

"""The title screen (`SplashScreen`) and the level-selection screen (`LevelSelection`), and the
link buttons they share with the makeover screen (`Morebtn`, `yourLogoSmll`)."""
import math

from pack import PLUM, layer, span
import character as ch
from character import (GREEN, HOT_PINK, LILAC, MINT, ORANGE, PEACH, PINK, PURPLE, TURQUOISE,
                       WHITE, YELLOW, heart_path, ink, linear, radial, sparkle_path, star_path)

TITLE_SHIFT = -90           # the title screen shows the character a little to the left

# Where the title screen's controls sit (stage units, reference point = centre).
SPLASH_PLACES = {
    "playBtn": (590, 322),
    "Level_btn": (470, 336),
    "Morebtn": (712, 336),
    "yourLogoSmll": (52, 52),
    "privacy_policy": (50, 392),
}
LEVELS_PLACES = {
    "title_btn": (52, 52),
    "yourLogoSmll": (124, 52),
    "Morebtn": (672, 52),
    "album_btn": (590, 52),
}


# --- buttons ---------------------------------------------------------------------------------
def button_disc(gid, r, light, dark, hot=False):
    """A chunky round button face of radius r centred on (0, 0); `hot` adds a golden glow."""
    glow = ""
    if hot:
        glow = (f'<radialGradient id="{gid}_glow" cx="50%" cy="50%" r="50%">'
                f'<stop offset="0.6" stop-color="{YELLOW}"/>'
                f'<stop offset="1" stop-color="{YELLOW}" stop-opacity="0"/></radialGradient>')
    defs = radial(f"{gid}_face", [(0, light), (1, dark)], cx="40%", cy="30%", r="75%") + glow
    out = f"<defs>{defs}</defs>"
    if hot:
        out += f'<circle r="{r + 12}" fill="url(#{gid}_glow)"/>'
    out += (f'<ellipse cx="0" cy="{r * 0.12 + 3}" rx="{r}" ry="{r}" fill="{PLUM}" '
            f'opacity="0.22"/>'
            f'<circle r="{r}" fill="url(#{gid}_face)" {ink(3)}/>'
            f'<ellipse cx="{-r * 0.18}" cy="{-r * 0.5}" rx="{r * 0.55}" ry="{r * 0.26}" '
            f'fill="{WHITE}" opacity="0.45"/>')
    if hot:
        out += (f'<path d="{sparkle_path(r * 0.78, -r * 0.82, 9)}" fill="{WHITE}" {ink(1.5)}/>'
                f'<path d="{sparkle_path(-r * 0.9, r * 0.62, 6)}" fill="{WHITE}" {ink(1.5)}/>')
    return out


def disc_box(r, hot=False):
    m = r + (14 if hot else 6)
    return (-m, -m, 2 * m, 2 * m + 6)


def gamepad_icon(s=1.0):
    """A white gamepad with a yellow plus badge: "more games"."""
    body = ("M -20 -8 C -20 -15 -14 -17 -8 -14 L 8 -14 C 14 -17 20 -15 20 -8 L 23 8 "
            "C 24 16 16 19 11 13 L 7 8 L -7 8 L -11 13 C -16 19 -24 16 -23 8 Z")
    return (f'<g transform="scale({s})">'
            f'<path d="{body}" fill="{WHITE}" {ink(2.5)}/>'
            f'<path d="M -12 -5 L -12 3 M -16 -1 L -8 -1" fill="none" {ink(3)}/>'
            f'<circle cx="9" cy="-4" r="2.6" fill="{HOT_PINK}"/>'
            f'<circle cx="14" cy="1" r="2.6" fill="{TURQUOISE}"/>'
            f'<circle cx="17" cy="-17" r="8" fill="{YELLOW}" {ink(2.2)}/>'
            f'<path d="M 17 -21.5 L 17 -12.5 M 12.5 -17 L 21.5 -17" fill="none" {ink(2.6)}/>'
            f'</g>')


def star_face(r, wink=False):
    """The smiling star of our studio, Sparkle Studio."""
    eyes = (f'<circle cx="{-r * 0.22}" cy="{-r * 0.05}" r="{r * 0.09}" fill="{PLUM}"/>'
            if not wink else
            f'<path d="M {-r * 0.32} {-r * 0.02} Q {-r * 0.22} {-r * 0.14} {-r * 0.12} {-r * 0.02}" '
            f'fill="none" {ink(2.2)}/>')
    eyes += f'<circle cx="{r * 0.22}" cy="{-r * 0.05}" r="{r * 0.09}" fill="{PLUM}"/>'
    return (f'<path d="{star_path(0, 0, r, r * 0.55)}" fill="{YELLOW}" {ink(2.6)}/>'
            f'<path d="{star_path(0, 0, r * 0.7, r * 0.38)}" fill="#FFE680" opacity="0.7"/>'
            + eyes +
            f'<path d="M {-r * 0.2} {r * 0.14} Q 0 {r * 0.34} {r * 0.2} {r * 0.14}" fill="none" '
            f'{ink(2.2)}/>'
            f'<ellipse cx="{-r * 0.36}" cy="{r * 0.16}" rx="{r * 0.1}" ry="{r * 0.06}" '
            f'fill="{HOT_PINK}" opacity="0.5"/>'
            f'<ellipse cx="{r * 0.36}" cy="{r * 0.16}" rx="{r * 0.1}" ry="{r * 0.06}" '
            f'fill="{HOT_PINK}" opacity="0.5"/>')


def shared_buttons(pack):
    """`Morebtn`, `yourLogoSmll` (all three screens) and the home button; drawn once."""
    if "btn_more" in pack.symbols:
        return
    r = 30
    more1 = pack.picture("btn_more_1", disc_box(r),
                         button_disc("btn_more_1", r, "#FFB46B", ORANGE) + gamepad_icon(0.95))
    more2 = pack.picture("btn_more_2", disc_box(r + 2, True),
                         button_disc("btn_more_2", r + 2, "#FFD29B", "#FF9F55", hot=True)
                         + gamepad_icon(1.05))
    pack.symbol("btn_more", 2, [layer("look", span(1, picture=more1), span(2, picture=more2))],
                stops=[1, 2])
    logo1 = pack.picture("logo_small_1", disc_box(r),
                         button_disc("logo_small_1", r, "#F3E8FF", LILAC) + star_face(23))
    logo2 = pack.picture("logo_small_2", disc_box(r + 2, True),
                         button_disc("logo_small_2", r + 2, WHITE, "#E6D8FA", hot=True)
                         + f'<g transform="rotate(-10)">{star_face(26, wink=True)}</g>')
    pack.symbol("logo_small", 2, [layer("look", span(1, picture=logo1), span(2, picture=logo2))],
                stops=[1, 2])
    _home_button(pack)


# --- title screen ----------------------------------------------------------------------------
def _splash_background(pack):
    defs = (radial("splash_bg_sky", [(0, "#FFF1F6"), (0.55, PINK), (1, "#FFB3CF")],
                   cx="35%", cy="40%", r="80%")
            + radial("splash_bg_spot", [(0, "#FFFFFF"), (1, "#FFFFFF")], cx="50%", cy="50%")
            + linear("splash_bg_floor", [(0, "#E4D2FA"), (1, "#C9AEF2")]))
    rays = ""
    cx, cy = 260, 200
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        R = 700
        rays += (f'M {cx} {cy} L {cx + R * math.cos(a0):.0f} {cy + R * math.sin(a0):.0f} '
                 f'L {cx + R * math.cos(a1):.0f} {cy + R * math.sin(a1):.0f} Z ')
    dots = ""
    for x, y, r, c in ((470, 40, 26, PEACH), (760, 160, 34, LILAC), (40, 190, 22, MINT),
                       (700, 440, 40, PEACH), (120, 470, 30, LILAC), (520, 260, 14, WHITE),
                       (430, 420, 18, MINT), (770, 300, 12, WHITE)):
        dots += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.55"/>'
    hearts = ""
    for x, y, s, c in ((442, 108, 9, HOT_PINK), (760, 230, 8, PURPLE), (30, 300, 8, HOT_PINK),
                       (420, 250, 6, TURQUOISE)):
        hearts += f'<path d="{heart_path(x, y, s)}" fill="{c}" opacity="0.35"/>'
    twinkles = "".join(
        f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" opacity="0.85"/>'
        for x, y, r in ((420, 60, 10), (500, 400, 8), (30, 120, 9), (760, 390, 9)))
    body = (f"<defs>{defs}</defs>"
            f'<rect width="800" height="480" fill="url(#splash_bg_sky)"/>'
            f'<path d="{rays}" fill="{WHITE}" opacity="0.18"/>'
            + dots + hearts + twinkles +
            f'<path d="M 0 410 C 160 380 300 396 420 404 C 560 414 680 392 800 380 L 800 480 '
            f'L 0 480 Z" fill="url(#splash_bg_floor)" {ink(2.5)}/>'
            f'<ellipse cx="260" cy="230" rx="150" ry="170" fill="{WHITE}" opacity="0.35"/>')
    return pack.picture("splash_bg", (0, 0, 800, 480), body)


def _title_logo(pack):
    """The game's title as a pictogram: a hand mirror, a comb and a lipstick, with sparkles."""
    defs = (radial("title_logo_glass", [(0, "#FFFFFF"), (0.5, "#D6F3FF"), (1, "#9ED8F0")],
                   cx="35%", cy="30%", r="80%")
            + linear("title_logo_frame", [(0, "#FF8CC0"), (1, "#E0417F")])
            + linear("title_logo_gold", [(0, "#FFE27A"), (1, "#F2B02E")])
            + linear("title_logo_tube", [(0, "#B88CF0"), (1, "#7C45C8")], x2=1, y2=0))
    comb_teeth = "".join(f'<rect x="{-44 + i * 8}" y="-2" width="4.5" height="22" rx="2.2" '
                         f'fill="#7FE0CF" {ink(1.8)}/>' for i in range(11))
    comb = (f'<g transform="translate(-62 40) rotate(-35)">'
            + comb_teeth +
            f'<rect x="-50" y="-14" width="100" height="18" rx="9" fill="{TURQUOISE}" {ink(2.6)}/>'
            f'<path d="M -40 -9 L 30 -9" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
            f'opacity="0.6"/></g>')
    mirror = (
        f'<rect x="-13" y="62" width="26" height="70" rx="13" fill="url(#title_logo_frame)" '
        f'{ink(3)}/>'
        f'<circle cx="0" cy="140" r="9" fill="url(#title_logo_gold)" {ink(2.5)}/>'
        f'<circle cx="0" cy="0" r="74" fill="url(#title_logo_frame)" {ink(3)}/>'
        + "".join(f'<circle cx="{62 * math.cos(math.radians(a)):.1f}" '
                  f'cy="{62 * math.sin(math.radians(a)):.1f}" r="4" fill="{WHITE}" opacity="0.8"/>'
                  for a in range(0, 360, 30)) +
        f'<circle cx="0" cy="0" r="54" fill="url(#title_logo_glass)" {ink(3)}/>'
        f'<path d="M -34 -20 Q -30 -38 -12 -42" fill="none" stroke="{WHITE}" stroke-width="8" '
        f'stroke-linecap="round"/>'
        f'<circle cx="-38" cy="-4" r="4" fill="{WHITE}"/>'
        f'<path d="{heart_path(6, 8, 20)}" fill="{HOT_PINK}" {ink(2.6)}/>'
        f'<path d="M -2 -2 Q 2 -8 8 -6" fill="none" stroke="{WHITE}" stroke-width="3" '
        f'stroke-linecap="round" opacity="0.8"/>'
        # a little crown on top of the mirror
        f'<path d="M -26 -66 L -30 -96 L -14 -80 L 0 -102 L 14 -80 L 30 -96 L 26 -66 Z" '
        f'fill="url(#title_logo_gold)" {ink(3)}/>'
        f'<circle cx="0" cy="-102" r="5" fill="{HOT_PINK}" {ink(2)}/>'
        f'<circle cx="-30" cy="-96" r="4" fill="{TURQUOISE}" {ink(2)}/>'
        f'<circle cx="30" cy="-96" r="4" fill="{TURQUOISE}" {ink(2)}/>')
    lipstick = (
        f'<g transform="translate(88 48) rotate(18)">'
        f'<path d="M -13 -30 L -13 -52 C -13 -62 6 -72 13 -70 L 13 -30 Z" fill="{HOT_PINK}" '
        f'{ink(2.6)}/>'
        f'<path d="M 6 -64 L 6 -36" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
        f'opacity="0.6"/>'
        f'<rect x="-17" y="-32" width="34" height="20" rx="3" fill="url(#title_logo_gold)" '
        f'{ink(2.6)}/>'
        f'<rect x="-21" y="-14" width="42" height="56" rx="8" fill="url(#title_logo_tube)" '
        f'{ink(2.8)}/>'
        f'<path d="M -12 -6 L -12 32" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" '
        f'opacity="0.45"/>'
        f'<path d="{heart_path(3, 14, 7)}" fill="{PINK}" {ink(1.6)}/></g>')
    sparkles = "".join(
        f'<path d="{sparkle_path(x, y, r)}" fill="{c}" {ink(2)}/>'
        for x, y, r, c in ((-104, -56, 16, YELLOW), (100, -70, 20, YELLOW), (120, -20, 10, WHITE),
                           (-92, 96, 11, WHITE), (-120, 10, 9, PINK), (60, 112, 12, YELLOW)))
    body = f"<defs>{defs}</defs>" + comb + mirror + lipstick + sparkles
    return pack.picture("title_logo", (-135, -112, 270, 262), body)


def _title_character_extras(pack):
    """Decorative symbols for the named layers the title screen places on her."""
    cx = ch.HEAD_CENTRE[0]
    # a pink tutu at her waist, its hem a row of frills
    skirt = (f'<defs>{linear("deco_skirt_fill", [(0, "#FF9CC8"), (1, HOT_PINK)])}</defs>'
             f'<path d="M 270 418 Q {cx} 432 430 418 L 446 478 '
             + "".join(f"Q {446 - i * 24 - 12} 496 {446 - (i + 1) * 24} 478 " for i in range(8))
             + f'Z" fill="url(#deco_skirt_fill)" {ink(2.6)}/>'
             f'<rect x="268" y="410" width="164" height="16" rx="8" fill="{PURPLE}" {ink(2.4)}/>'
             f'<path d="{heart_path(cx, 418, 7)}" fill="{YELLOW}" {ink(1.8)}/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{WHITE}" opacity="0.8"/>'
                       for x, y in ((300, 450), (340, 462), (380, 446), (412, 464), (322, 474))))
    pic = pack.picture("deco_skirt", (248, 404, 204, 100), skirt)
    pack.symbol("deco_skirt", 1, [layer("skirt", span(1, picture=pic))])

    # blush and a touch of lilac eyeshadow
    (lx, ey), (rx, _) = ch.EYE_CENTRES
    blush = (f'<defs>{radial("deco_blush_cheek", [(0, "#FF5C8A"), (1, "#FF8FA3")], cx="50%", cy="50%", r="50%")}</defs>'
             f'<ellipse cx="{lx - 12}" cy="{ey + 40}" rx="18" ry="11" fill="url(#deco_blush_cheek)" '
             f'opacity="0.55"/>'
             f'<ellipse cx="{rx + 12}" cy="{ey + 40}" rx="18" ry="11" fill="url(#deco_blush_cheek)" '
             f'opacity="0.55"/>'
             f'<ellipse cx="{lx}" cy="{ey - 14}" rx="24" ry="16" fill="{PURPLE}" opacity="0.35"/>'
             f'<ellipse cx="{rx}" cy="{ey - 14}" rx="24" ry="16" fill="{PURPLE}" opacity="0.35"/>')
    pic = pack.picture("deco_blush", (280, 160, 140, 100), blush)
    pack.symbol("deco_blush", 1, [layer("blush", span(1, picture=pic))])

    # glossy lipstick exactly on her lips
    lips = (f'<path d="{ch.LIPS_OUTLINE_PATH}" fill="#F0307A" {ink(2.3)}/>'
            f'<path d="M 330 251.5 Q 350 258 370 251.5" fill="none" {ink(2)}/>'
            f'<path d="M 341 261 Q 350 264 359 261" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" stroke-linecap="round" opacity="0.75"/>')
    pic = pack.picture("deco_lips", (322, 238, 56, 34), lips)
    pack.symbol("deco_lips", 1, [layer("lips", span(1, picture=pic))])

    # a party hairstyle: her hair brushed smooth, with two bunches and pink bows
    hair = radial("deco_hairstyle_fill", [(0, ch.HAIR_LIGHT), (0.55, ch.HAIR), (1, ch.HAIR_DARK)],
                  cx="50%", cy="25%", r="75%")
    bunches = "".join(
        f'<path d="M {cx + k * 100} 150 C {cx + k * 140} 150 {cx + k * 150} 220 '
        f'{cx + k * 138} 280 C {cx + k * 130} 300 {cx + k * 118} 296 {cx + k * 122} 276 '
        f'C {cx + k * 124} 240 {cx + k * 112} 200 {cx + k * 96} 180 Z" '
        f'fill="url(#deco_hairstyle_fill)" {ink(2.8)}/>' for k in (-1, 1))
    crown = ("M 262 214 C 244 172 242 112 278 70 C 308 38 392 38 422 70 C 458 112 456 172 438 214 "
             "C 432 194 428 172 425 150 C 400 150 366 138 344 106 C 334 128 306 146 278 152 "
             "C 274 172 268 194 262 214 Z")
    bows = "".join(
        f'<g transform="translate({cx + k * 104} 150) rotate({k * 20})">'
        f'<path d="M 0 0 C -14 -18 -30 -12 -26 2 C -24 14 -12 12 0 0 C 12 12 24 14 26 2 '
        f'C 30 -12 14 -18 0 0 Z" fill="{HOT_PINK}" {ink(2.4)}/>'
        f'<circle r="6" fill="#FF86BA" {ink(2.2)}/></g>' for k in (-1, 1))
    style = (f"<defs>{hair}</defs>{bunches}"
             f'<path d="{crown}" fill="url(#deco_hairstyle_fill)" {ink(2.8)}/>'
             f'<path d="M 356 100 C 376 78 400 74 414 90 M 290 84 C 304 64 330 54 352 54" '
             f'fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.35"/>'
             + bows)
    pic = pack.picture("deco_hairstyle", (190, 36, 320, 272), style)   # room for both bunches
    pack.symbol("deco_hairstyle", 1, [layer("hairstyle", span(1, picture=pic))])


def little_head(x, y, r, skin, hair, bunches=False):
    """A small round head with big eyes, a smile and a cap of hair."""
    cap = (f"M {x - r * 1.08:.1f} {y + r * 0.2:.1f} C {x - r * 1.2:.1f} {y - r * 1.3:.1f} "
           f"{x + r * 1.2:.1f} {y - r * 1.3:.1f} {x + r * 1.08:.1f} {y + r * 0.2:.1f} "
           f"C {x + r * 0.6:.1f} {y - r * 0.45:.1f} {x - r * 0.2:.1f} {y - r * 0.55:.1f} "
           f"{x - r * 1.08:.1f} {y + r * 0.2:.1f} Z")
    tails = "".join(f'<circle cx="{x + k * r * 1.15:.1f}" cy="{y - r * 0.1:.1f}" r="{r * 0.42:.1f}" '
                    f'fill="{hair}" {ink(1.6)}/>' for k in (-1, 1)) if bunches else ""
    return (tails + f'<circle cx="{x}" cy="{y}" r="{r}" fill="{skin}" {ink(2)}/>'
            + "".join(f'<circle cx="{x + k * r * 0.38:.1f}" cy="{y + r * 0.12:.1f}" '
                      f'r="{r * 0.14:.1f}" fill="{PLUM}"/>' for k in (-1, 1))
            + f'<path d="M {x - r * 0.3:.1f} {y + r * 0.45:.1f} Q {x} {y + r * 0.7:.1f} '
              f'{x + r * 0.3:.1f} {y + r * 0.45:.1f}" fill="none" {ink(1.5)}/>'
            + f'<path d="{cap}" fill="{hair}" {ink(2)}/>')


def friends_icon():
    """Three friends side by side, the one in front a little bigger: whom to make over."""
    return (little_head(-15, -6, 11, "#C98A62", "#3A2418")
            + little_head(15, -6, 11, "#FAD7BE", "#F2B33D")
            + little_head(0, 10, 13, ch.SKIN, ch.HAIR, bunches=True)
            + f'<path d="{sparkle_path(22, 16, 6)}" fill="{YELLOW}" {ink(1.4)}/>')


def _splash_buttons(pack):
    r = 54
    tri = "M -14 -24 L 26 0 L -14 24 Z"
    play1 = pack.picture("btn_play_1", disc_box(r),
                         button_disc("btn_play_1", r, "#8CF08F", GREEN)
                         + f'<path d="{tri}" fill="{WHITE}" {ink(4)}/>')
    play2 = pack.picture("btn_play_2", disc_box(r + 4, True),
                         button_disc("btn_play_2", r + 4, "#B6FFA8", "#5FE06A", hot=True)
                         + f'<path d="{tri}" transform="scale(1.12)" fill="{WHITE}" {ink(4)}/>')
    pack.symbol("btn_play", 2, [layer("look", span(1, symbol="idle_play"), span(2, picture=play2))],
                stops=[1, 2])

    s = 34
    tiles = friends_icon()
    levels = (f'<defs>{radial("btn_levels_face", [(0, "#C9A3FF"), (1, PURPLE)], cx="40%", cy="30%")}</defs>'
              f'<rect x="{-s}" y="{-s + 4}" width="{2 * s}" height="{2 * s}" rx="18" fill="{PLUM}" '
              f'opacity="0.22"/>'
              f'<rect x="{-s}" y="{-s}" width="{2 * s}" height="{2 * s}" rx="18" '
              f'fill="url(#btn_levels_face)" {ink(3)}/>'
              f'<ellipse cx="-6" cy="-22" rx="18" ry="6" fill="{WHITE}" opacity="0.35"/>' + tiles)
    pic = pack.picture("btn_levels", (-s - 4, -s - 4, 2 * s + 8, 2 * s + 12), levels)
    pack.symbol("btn_levels", 1, [layer("look", span(1, picture=pic))])

    shield = ("M 0 -20 C 6 -15 12 -14 17 -14 C 17 4 11 14 0 20 C -11 14 -17 4 -17 -14 "
              "C -12 -14 -6 -15 0 -20 Z")
    priv = (button_disc("btn_privacy", 28, "#9FF0E6", TURQUOISE)
            + f'<path d="{shield}" fill="{WHITE}" {ink(2.6)}/>'
            f'<path d="M -5 -1 L -5 -5 C -5 -11 5 -11 5 -5 L 5 -1" fill="none" {ink(2.4)}/>'
            f'<rect x="-8" y="-2" width="16" height="12" rx="3" fill="{YELLOW}" {ink(2.2)}/>'
            f'<circle cx="0" cy="4" r="1.8" fill="{PLUM}"/>')
    pic = pack.picture("btn_privacy", disc_box(28), priv)
    pack.symbol("btn_privacy", 1, [layer("look", span(1, picture=pic))])


def _splash(pack):
    bg = _splash_background(pack)
    logo = _title_logo(pack)
    _title_character_extras(pack)
    _splash_buttons(pack)
    shared_buttons(pack)
    dx = TITLE_SHIFT
    c = ch.character_layers(1, x=dx)   # body, face, ochi, par, anim_par
    body, face, ochi = c[0], c[1], c[2]
    P = SPLASH_PLACES

    def btn(name, symbol):
        x, y = P[name]
        return layer(name, span(1, symbol=symbol, name=name, x=x, y=y))

    layers = [
        layer("background", span(1, picture=bg)),
        layer("title", span(1, symbol="idle_title_logo", x=598, y=160)),
        layer("twinkles", span(1, symbol="idle_title_twinkles", pointer=False)),
        body,
        layer("fuste_holder", span(1, symbol="deco_skirt", name="fuste_holder", x=dx)),
        face,
        layer("machiaj", span(1, symbol="deco_blush", name="machiaj", x=dx)),
        layer("ruj_holder", span(1, symbol="deco_lips", name="ruj_holder", x=dx)),
        ochi,
        layer("hairstyle_holder", span(1, symbol="deco_hairstyle", name="hairstyle_holder",
                                       x=dx)),
        btn("playBtn", "btn_play"),
        btn("Level_btn", "btn_levels"),
        btn("Morebtn", "btn_more"),
        btn("yourLogoSmll", "logo_small"),
        btn("privacy_policy", "btn_privacy"),
    ]
    pack.symbol("SplashScreen", 1, layers)


# --- level selection ---------------------------------------------------------------------------
def _levels_background(pack):
    defs = (linear("levels_bg_wall", [(0, "#F3EAFF"), (1, LILAC)])
            + linear("levels_bg_floor", [(0, MINT), (1, "#9FDDC4")]))
    checks = "".join(
        f'<rect x="{i * 80}" y="{j * 80}" width="80" height="80" fill="{WHITE}" opacity="0.25"/>'
        for i in range(10) for j in range(6) if (i + j) % 2 == 0)
    bunting = ""
    # nine pennants, ending clear of the album button at the right
    for i in range(9):
        x0 = 172 + i * 42
        y0 = 18 + 8 * math.sin(i * 0.55)
        colour = [HOT_PINK, YELLOW, TURQUOISE, PURPLE][i % 4]
        bunting += (f'<path d="M {x0} {y0:.1f} L {x0 + 40} {y0 + 3:.1f} L {x0 + 20} {y0 + 32:.1f} Z" '
                    f'fill="{colour}" {ink(2)}/>')
    body = (f"<defs>{defs}</defs>"
            f'<rect width="800" height="480" fill="url(#levels_bg_wall)"/>' + checks +
            f'<path d="M 164 18 Q 358 40 552 20" fill="none" {ink(2.5)}/>' + bunting +
            f'<path d="M 0 420 Q 400 400 800 420 L 800 480 L 0 480 Z" '
            f'fill="url(#levels_bg_floor)" {ink(2.5)}/>')
    return pack.picture("levels_bg", (0, 0, 800, 480), body)


CUSTOMER_TILE = (170, 268)   # width, height of a customer's tile
CUSTOMER_PLACES = [(118 + i * 188, 262) for i in range(4)]


def _tile_pictures(pack, w, h):
    back = (f'<defs>{radial("tile_customer_back_fill", [(0, "#FFF6FA"), (1, "#FFB3D4")], cy="40%")}</defs>'
            f'<rect x="{-w / 2}" y="{-h / 2 + 6}" width="{w}" height="{h}" rx="26" fill="{PLUM}" '
            f'opacity="0.22"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="26" '
            f'fill="url(#tile_customer_back_fill)"/>'
            + "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}"/>'
                      for x, y, r in ((-60, -100, 10), (62, -84, 8), (-66, 6, 7), (64, 16, 8))))
    band_y = h / 2 - 54
    front = (
        # the lower band hides the rest of her and shows the makeover's stars and a play badge
        f'<path d="M {-w / 2} {band_y} L {w / 2} {band_y} L {w / 2} {h / 2 - 26} '
        f'Q {w / 2} {h / 2} {w / 2 - 26} {h / 2} L {-w / 2 + 26} {h / 2} '
        f'Q {-w / 2} {h / 2} {-w / 2} {h / 2 - 26} Z" fill="{HOT_PINK}" {ink(3)}/>'
        f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="26" fill="none" {ink(5)}/>'
        f'<rect x="{-w / 2 + 6}" y="{-h / 2 + 6}" width="{w - 12}" height="{h - 12}" rx="21" '
        f'fill="none" stroke="{WHITE}" stroke-width="4" opacity="0.8"/>'
        + "".join(f'<path d="{star_path(x, band_y + 27, 10)}" fill="{YELLOW}" {ink(2)}/>'
                  for x in (-56, -28)) +
        button_disc("tile_customer_front_play", 24, "#8CF08F", GREEN).replace(
            "<defs>", f'<g transform="translate({w / 2 - 38} {band_y + 16})"><defs>', 1)
        + f'<path d="M -7 -11 L 12 0 L -7 11 Z" fill="{WHITE}" {ink(3)}/></g>')
    # the one chosen last wears a golden ring and a heart
    ring = (f'<rect x="{-w / 2 - 7}" y="{-h / 2 - 7}" width="{w + 14}" height="{h + 14}" rx="32" '
            f'fill="none" stroke="{YELLOW}" stroke-width="8"/>'
            f'<rect x="{-w / 2 - 11}" y="{-h / 2 - 11}" width="{w + 22}" height="{h + 22}" rx="36" '
            f'fill="none" {ink(2.5)}/>'
            f'<path d="{heart_path(-w / 2 + 10, -h / 2 + 12, 15)}" fill="{HOT_PINK}" {ink(2.6)}/>'
            f'<path d="{sparkle_path(w / 2 - 8, -h / 2 + 4, 12)}" fill="{WHITE}" {ink(1.8)}/>')
    m = 16
    return (pack.picture("tile_customer_back", (-w / 2 - 4, -h / 2 - 4, w + 8, h + 14), back),
            pack.picture("tile_customer_front", (-w / 2 - 6, -h / 2 - 6, w + 12, h + 16), front),
            pack.picture("tile_customer_chosen", (-w / 2 - m, -h / 2 - m - 14, w + 2 * m,
                                                  h + 2 * m + 14), ring))


def _customer_tile(pack):
    """A tile with a customer's portrait that starts her makeover; frame 2: the one chosen
    last. Each tile on the screen is drawn in its customer's look."""
    w, h = CUSTOMER_TILE
    back_pic, front_pic, ring_pic = _tile_pictures(pack, w, h)
    # her portrait, scaled into the tile around the middle of her head
    s = 0.46
    hx, hy = ch.HEAD_CENTRE
    px, py = -hx * s, -hy * s - 30
    portrait = [layer(f"portrait_{sym}", span((1, 2), symbol=sym, x=px, y=py, scale=s))
                for sym in ("char_bust", "char_face", "ochi", "char_par", "char_anim_par")]
    pack.symbol("tile_customer", 2, [layer("chosen", span(2, picture=ring_pic)),
                                     layer("back", span((1, 2), picture=back_pic))] + portrait
                + [layer("front", span((1, 2), picture=front_pic))], stops=[1, 2])


def _home_button(pack):
    r = 30
    house = ("M 0 -17 L 18 -1 L 12 -1 L 12 15 L -12 15 L -12 -1 L -18 -1 Z")
    pic = pack.picture("btn_home", disc_box(r),
                       button_disc("btn_home", r, "#FF9CC8", HOT_PINK)
                       + f'<path d="{house}" fill="{WHITE}" {ink(2.8)}/>'
                       f'<rect x="-4.5" y="4" width="9" height="11" rx="2" fill="{HOT_PINK}" '
                       f'{ink(2)}/>')
    pack.symbol("btn_home", 1, [layer("look", span(1, picture=pic))])


def _levels(pack):
    bg = _levels_background(pack)
    _customer_tile(pack)
    shared_buttons(pack)
    P = LEVELS_PLACES
    layers = [layer("background", span(1, picture=bg)),
              # twinkles come and go under the bunting and over the floor (see idle.py)
              layer("twinkles", span(1, symbol="idle_levels_twinkles", pointer=False))]
    for i, (x, y) in enumerate(CUSTOMER_PLACES):
        name = f"customer{i + 1}"
        layers.append(layer(name, span(1, symbol="tile_customer", name=name, x=x, y=y,
                                       variant=name)))
    for name, symbol in (("title_btn", "btn_home"), ("album_btn", "btn_album"),
                         ("yourLogoSmll", "logo_small"), ("Morebtn", "btn_more")):
        x, y = P[name]
        layers.append(layer(name, span(1, symbol=symbol, name=name, x=x, y=y)))
    pack.symbol("LevelSelection", 1, layers)


def build(pack):
    _splash(pack)
    _levels(pack)

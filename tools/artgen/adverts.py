"""The studio's own adverts, which the house advert client shows over the game where no other
advert client serves: a banner for our cake-baking game, two full-screen posters shown in turn
(our puppy-care game, then our cake-baking game) and a short rewarded "video" of our star.
Pictures only, no words: the countdown's digits and the little "Ad" mark are all there is to
read; a poster's only buttons are its close button and a "get the game" tag.
"""
import math

from character import (HOT_PINK, MINT, ORANGE, PINK, PURPLE, TURQUOISE, WHITE, YELLOW,
                       heart_path, ink, linear, radial, rays_path, sparkle_path,
                       star_path)
from pack import PLUM, layer, span
from screens import button_disc, disc_box, star_face

W, H = 800, 480
CLOSE_AT = (744, 56)
CLOSE_RADIUS = 28
COUNTDOWN_BOX = (704, 31, 80, 50)     # x, y, w, h: centred on the close button's place


def sparkles(points):
    return "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" {ink(1.6)}/>'
                   for x, y, r in points)


def stars(points, fill=YELLOW):
    return "".join(f'<path d="{star_path(x, y, r, r * 0.5)}" fill="{fill}" {ink(2)}/>'
                   for x, y, r in points)


def ad_mark(x, y):
    """The small "Ad" corner mark, its letters drawn as strokes, top-left corner at (x, y)."""
    return (f'<g transform="translate({x} {y})">'
            f'<rect width="24" height="14" rx="4" fill="{YELLOW}" {ink(1.6)}/>'
            f'<path d="M 4.5 11 L 8 3 L 11.5 11 M 5.8 8.2 L 10.2 8.2" fill="none" {ink(1.7)}/>'
            f'<circle cx="16.2" cy="8.3" r="2.7" fill="none" {ink(1.7)}/>'
            f'<path d="M 18.9 3 L 18.9 11" fill="none" {ink(1.7)}/></g>')


# Shared buttons ---------------------------------------------------------------------------------

def close_button(pack):
    """A round X button, 56 across, centred on its reference point."""
    r = CLOSE_RADIUS
    cross = "M -9 -9 L 9 9 M 9 -9 L -9 9"
    pic = pack.picture("house_close", disc_box(r),
                       button_disc("house_close", r, "#FFFFFF", "#D9C6F0")
                       + f'<path d="{cross}" stroke="{PLUM}" stroke-width="9" '
                       f'stroke-linecap="round"/>'
                       f'<path d="{cross}" stroke="{WHITE}" stroke-width="4.5" '
                       f'stroke-linecap="round"/>')
    return pack.symbol("house_close", 1, [layer("look", span(1, picture=pic))])


GET_AT = (668, 428)


def get_game_button(pack):
    """The poster's way to the game it shows: a white tag with a phone that has a heart on its
    screen and an arrow pointing into it, "get it". Not a play button: it does not look like
    any button of this game."""
    pid = "house_get_game"
    body = (f'<defs>{linear(pid + "_face", [(0, WHITE), (1, "#FFE7F1")])}</defs>'
            f'<rect x="-62" y="-30" width="124" height="66" rx="24" fill="{PLUM}" opacity="0.22"/>'
            f'<rect x="-62" y="-34" width="124" height="66" rx="24" fill="url(#{pid}_face)" '
            f'{ink(3.2)}/>' + get_game_marks()
            + sparkles(((50, -28, 8),)))
    pic = pack.picture(pid, (-66, -44, 132, 84), body)
    return pack.symbol(pid, 1, [layer("look", span(1, picture=pic))])


def get_game_marks():
    """The phone with a heart on its screen and the arrow into it, about 76 x 44 round (-6, 0)."""
    phone = (f'<rect x="-44" y="-20" width="26" height="42" rx="6" fill="{PURPLE}" {ink(2.8)}/>'
             f'<rect x="-40" y="-14" width="18" height="28" rx="3" fill="#FFF0F7"/>'
             f'<path d="{heart_path(-31, 1, 6)}" fill="{HOT_PINK}"/>')
    arrow = (f'<path d="M 10 -22 L 22 -22 L 22 -2 L 32 -2 L 16 16 L 0 -2 L 10 -2 Z" '
             f'fill="{YELLOW}" {ink(2.8)}/>'
             f'<path d="M 0 22 L 32 22" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>')
    return phone + arrow


# The banner ---------------------------------------------------------------------------------------

def cupcake(s=1.0):
    """A cupcake, about 40 tall at scale 1, its middle on (0, 0)."""
    wrapper = "M -14 2 L 14 2 L 10 20 L -10 20 Z"
    pleats = "".join(f'<path d="M {x} 3 L {x * 0.72:.1f} 19" stroke="#1E9C91" stroke-width="1.6"/>'
                     for x in (-7, 0, 7))
    frosting = ("M -17 3 C -22 -2 -18 -9 -12 -8 C -13 -15 -4 -17 0 -13 C 4 -19 14 -15 12 -8 "
                "C 19 -9 22 -1 17 3 Z")
    sprinkles = "".join(
        f'<rect x="{x}" y="{y}" width="5" height="2" rx="1" fill="{c}" '
        f'transform="rotate({r} {x + 2.5} {y + 1})"/>'
        for x, y, c, r in ((-11, -5, YELLOW, 30), (-3, -10, TURQUOISE, -20), (5, -6, PURPLE, 50),
                           (-6, -1, WHITE, -40), (9, -2, YELLOW, 10)))
    return (f'<g transform="scale({s})">'
            f'<path d="{wrapper}" fill="{TURQUOISE}" {ink(2.2)}/>' + pleats +
            f'<path d="{frosting}" fill="#FF9CC8" {ink(2.2)}/>' + sprinkles +
            f'<path d="M -11 -8 Q -8 -12 -3 -12" fill="none" stroke="{WHITE}" stroke-width="2" '
            f'stroke-linecap="round" opacity="0.8"/>'
            f'<path d="M 1 -16 Q 2 -22 6 -24" fill="none" {ink(1.8)}/>'
            f'<circle cx="0" cy="-17" r="4.5" fill="#EF5166" {ink(2)}/>'
            f'<circle cx="-1.5" cy="-18.5" r="1.3" fill="{WHITE}"/></g>')


def draw_banner(pack):
    pid = "house_banner"
    body = (
        f'<defs>{linear(pid + "_g", [(0, "#FFD3E6"), (1, "#FFE3C4")], x2=1, y2=0)}</defs>'
        f'<rect x="1.5" y="1.5" width="317" height="47" rx="12" fill="url(#{pid}_g)" {ink(3)}/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="{c}" opacity="0.5"/>'
                  for x, y, c in ((92, 12, HOT_PINK), (130, 38, TURQUOISE), (176, 10, PURPLE),
                                  (214, 40, ORANGE), (248, 12, HOT_PINK)))
        + f'<circle cx="52" cy="25" r="20" fill="{WHITE}" opacity="0.7"/>'
        + f'<g transform="translate(52 27)">{cupcake(1.0)}</g>'
        # a plate of more cupcakes and stars: "bake and decorate"
        + f'<g transform="translate(110 28)">{cupcake(0.62)}</g>'
        + f'<g transform="translate(138 28)">{cupcake(0.62)}</g>'
        + stars(((176, 25, 11), (204, 25, 11), (232, 25, 11)))
        + sparkles(((84, 12, 6), (160, 40, 5), (250, 10, 5), (28, 42, 4)))
        # the way to the game, as on the posters: not a play button like the game's own
        + f'<rect x="262" y="7" width="52" height="36" rx="12" fill="{WHITE}" {ink(2.4)}/>'
          f'<g transform="translate(288 25) scale(0.56) translate(6 0)">{get_game_marks()}</g>'
        + ad_mark(8, 6))
    pic = pack.picture(pid, (0, 0, 320, 50), body)
    pack.symbol("house_banner", 1, [layer("banner", span(1, picture=pic))])


# The full-screen poster --------------------------------------------------------------------

def puppy(pid):
    """A big happy puppy in a bubble bath, its middle on (0, 0), about 300 x 260."""
    ear = "M 0 -28 C 22 -30 30 0 24 34 C 20 50 4 50 -2 34 C -8 14 -10 -24 0 -28 Z"
    bubbles = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" {ink(2.4)}/>'
        f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.22:.1f}" '
        f'fill="#BDEBFF"/>'
        for x, y, r in ((-124, 22, 24), (-92, 14, 20), (-62, 24, 16), (92, 18, 22), (60, 26, 16),
                        (-144, -14, 11), (150, -10, 9), (-112, -24, 8), (30, 26, 12),
                        (-30, 28, 12)))
    paws = "".join(
        f'<g transform="translate({x} 30)"><ellipse rx="20" ry="13" fill="#E8B07A" {ink(3)}/>'
        f'<path d="M -7 -6 L -7 4 M 0 -8 L 0 4 M 7 -6 L 7 4" fill="none" {ink(2.2)}/></g>'
        for x in (-52, 52))
    return (
        f'<defs>{radial(pid + "_fur", [(0, "#F6CFA0"), (1, "#D9955A")], cy="30%")}'
        f'{linear(pid + "_tub", [(0, "#C9F2FF"), (1, "#6CC6F0")])}</defs>'
        # ears, head, muzzle
        f'<g transform="translate(-86 -84) rotate(30) scale(1.2)"><path d="{ear}" fill="#A86B3C" '
        f'{ink(3)}/></g>'
        f'<g transform="translate(86 -84) rotate(-30) scale(-1.2 1.2)"><path d="{ear}" '
        f'fill="#A86B3C" {ink(3)}/></g>'
        f'<ellipse cx="0" cy="-50" rx="84" ry="76" fill="url(#{pid}_fur)" {ink(4)}/>'
        f'<ellipse cx="34" cy="-82" rx="22" ry="18" fill="#FFF1DF" opacity="0.8"/>'
        f'<ellipse cx="0" cy="-18" rx="44" ry="32" fill="#FFF1DF" {ink(3)}/>'
        # eyes, nose, smile, tongue, cheeks
        + "".join(f'<circle cx="{k * 32}" cy="-62" r="11" fill="{PLUM}"/>'
                  f'<circle cx="{k * 32 + 4}" cy="-66" r="4" fill="{WHITE}"/>' for k in (-1, 1)) +
        f'<ellipse cx="0" cy="-32" rx="14" ry="10" fill="{PLUM}"/>'
        f'<ellipse cx="-4" cy="-35" rx="4" ry="2.5" fill="{WHITE}" opacity="0.7"/>'
        f'<path d="M -20 -14 Q -10 -4 0 -14 Q 10 -4 20 -14" fill="none" {ink(3.2)}/>'
        f'<path d="M -8 -10 Q -8 8 0 8 Q 8 8 8 -10 Q 0 -6 -8 -10 Z" fill="#FF7B93" {ink(2.6)}/>'
        f'<ellipse cx="-56" cy="-30" rx="13" ry="8" fill="{HOT_PINK}" opacity="0.35"/>'
        f'<ellipse cx="56" cy="-30" rx="13" ry="8" fill="{HOT_PINK}" opacity="0.35"/>'
        # a bubble on her head
        f'<circle cx="-30" cy="-128" r="16" fill="{WHITE}" {ink(2.6)}/>'
        f'<circle cx="-6" cy="-136" r="10" fill="{WHITE}" {ink(2.4)}/>'
        # the tub with its bubbles, and a rubber duck on the rim
        + bubbles +
        f'<path d="M -150 40 L 150 40 Q 146 110 100 116 L -100 116 Q -146 110 -150 40 Z" '
        f'fill="url(#{pid}_tub)" {ink(4)}/>'
        f'<rect x="-160" y="30" width="320" height="18" rx="9" fill="#E3F6FD" {ink(3.5)}/>' + paws +
        f'<path d="M -100 116 L -108 132 M 100 116 L 108 132" fill="none" {ink(6)}/>'
        f'<path d="{heart_path(0, 80, 14)}" fill="{HOT_PINK}" {ink(2.6)}/>'
        f'<path d="M -120 66 Q -118 90 -96 104" fill="none" stroke="{WHITE}" stroke-width="6" '
        f'stroke-linecap="round" opacity="0.6"/>'
        f'<g transform="translate(126 14)">'
        f'<path d="M -18 10 C -22 -4 -10 -10 0 -6 C 2 -20 20 -20 20 -6 C 20 0 16 4 12 6 '
        f'C 20 8 18 20 4 20 L -10 20 C -16 20 -18 16 -18 10 Z" fill="{YELLOW}" {ink(2.6)}/>'
        f'<path d="M 18 -8 L 28 -6 L 18 -2 Z" fill="{ORANGE}" {ink(2)}/>'
        f'<circle cx="11" cy="-10" r="2.5" fill="{PLUM}"/></g>')


def sun_rays(cx, cy, n, width, length=600):
    """A path of `n` rays, `width` degrees wide, from (cx, cy) out past the poster's edges."""
    return rays_path(cx, cy, n, 360 / n, width, length)


def _poster(pack, pid, body, symbol, name, close, get):
    """A full-screen poster: its picture in a white frame with the advert mark, and its buttons."""
    body += (f'<rect x="8" y="8" width="{W - 16}" height="{H - 16}" rx="30" fill="none" '
             f'stroke="{WHITE}" stroke-width="6" opacity="0.8"/>' + ad_mark(24, 22))
    pic = pack.picture(pid, (0, 0, W, H), body)
    pack.symbol(symbol, 1, [
        layer("poster", span(1, picture=pic, name=name)),
        layer("get", span(1, symbol=get, name="play_btn", x=GET_AT[0], y=GET_AT[1])),
        layer("close", span(1, symbol=close, name="close_btn", x=CLOSE_AT[0], y=CLOSE_AT[1])),
    ])


def draw_interstitial(pack, close, get):
    pid = "house_poster"
    cx, cy = 400, 214
    rays = sun_rays(cx, cy, 16, 11)
    paws = "".join(
        f'<g transform="translate({x} {y}) rotate({r})" opacity="0.35">'
        f'<ellipse cx="0" cy="4" rx="7" ry="5.5" fill="{PLUM}"/>'
        + "".join(f'<circle cx="{px}" cy="{py}" r="3" fill="{PLUM}"/>'
                  for px, py in ((-7, -4), (-2.5, -8), (2.5, -8), (7, -4))) + '</g>'
        for x, y, r in ((70, 420, -20), (110, 390, -10), (150, 418, 0), (650, 418, 10),
                        (690, 392, 20), (730, 420, 30)))
    body = (
        f'<defs>{linear(pid + "_sky", [(0, "#BDE9FF"), (1, "#E9F9FF")])}'
        f'{linear(pid + "_hill", [(0, "#B4ECC6"), (1, "#7FD69B")])}</defs>'
        f'<rect width="{W}" height="{H}" fill="url(#{pid}_sky)"/>'
        f'<path d="{rays}" fill="{WHITE}" opacity="0.35"/>'
        f'<path d="M 0 360 Q 200 320 400 344 Q 600 368 800 330 L 800 480 L 0 480 Z" '
        f'fill="url(#{pid}_hill)" {ink(3)}/>' + paws +
        f'<circle cx="{cx}" cy="{cy}" r="190" fill="{WHITE}" opacity="0.35"/>'
        + stars(((120, 110, 26), (690, 150, 22), (170, 260, 16), (640, 286, 18),
                 (250, 70, 12), (560, 60, 14)))
        + "".join(f'<path d="{heart_path(x, y, s)}" fill="{HOT_PINK}" {ink(2.2)}/>'
                  for x, y, s in ((84, 200, 14), (716, 234, 12), (300, 40, 9), (520, 30, 10)))
        + sparkles(((214, 160, 16), (596, 120, 18), (96, 300, 10), (712, 320, 12),
                    (400, 24, 12)))
        + f'<g transform="translate({cx} {cy + 20})">{puppy(pid + "_puppy")}</g>'
    )
    _poster(pack, pid, body, "house_interstitial", "puppy_poster", close, get)


def big_cake(pid):
    """A three-tier birthday cake on a stand, candles lit, its middle on (0, 0), about 300 x 300."""
    tiers = ((-110, 40, 220, 70, "#FFB3D4"), (-80, -20, 160, 62, "#FFF1C9"),
             (-52, -72, 104, 54, "#C9F2FF"))
    out = (f'<defs>{linear(pid + "_stand", [(0, "#FFFFFF"), (1, "#D9C6F0")])}</defs>'
           f'<ellipse cx="0" cy="118" rx="150" ry="22" fill="{PLUM}" opacity="0.2"/>'
           f'<path d="M -140 110 L 140 110 L 120 124 L -120 124 Z" fill="url(#{pid}_stand)" '
           f'{ink(3.5)}/>'
           f'<path d="M -20 124 L -30 150 L 30 150 L 20 124 Z" fill="url(#{pid}_stand)" '
           f'{ink(3.5)}/>')
    for x, y, w, h, c in tiers:
        drips = " ".join(f"Q {x + i * w / 8 + w / 16:.1f} {y + 30} {x + (i + 1) * w / 8:.1f} {y + 14}"
                         for i in range(8))
        out += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="{c}" {ink(3.5)}/>'
                f'<path d="M {x} {y + 14} {drips} L {x + w} {y + 8} Q {x + w} {y} {x + w - 14} {y} '
                f'L {x + 14} {y} Q {x} {y} {x} {y + 8} Z" fill="{WHITE}" {ink(3)}/>'
                + "".join(f'<circle cx="{x + w * (i + 0.5) / 5:.1f}" cy="{y + h - 14}" r="5" '
                          f'fill="{[HOT_PINK, YELLOW, TURQUOISE, PURPLE, ORANGE][i]}" {ink(1.8)}/>'
                          for i in range(5)))
    for k, x in enumerate((-30, 0, 30)):
        out += (f'<rect x="{x - 5}" y="-110" width="10" height="40" rx="4" '
                f'fill="{[HOT_PINK, TURQUOISE, YELLOW][k]}" {ink(2.4)}/>'
                f'<path d="M {x} -114 C {x - 9} -124 {x - 4} -136 {x} -144 C {x + 4} -136 {x + 9} '
                f'-124 {x} -114 Z" fill="{ORANGE}" {ink(2.2)}/>'
                f'<path d="M {x} -118 C {x - 3} -124 {x - 1} -130 {x} -133" fill="none" '
                f'stroke="{YELLOW}" stroke-width="3" stroke-linecap="round"/>')
    # a strawberry on top and the shine of the icing
    out += (f'<path d="M -40 -64 L -40 -30" stroke="{WHITE}" stroke-width="6" '
            f'stroke-linecap="round" opacity="0.7"/>'
            f'<path d="M -96 56 L -96 92" stroke="{WHITE}" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.6"/>'
            f'<path d="{heart_path(0, 72, 16)}" fill="{HOT_PINK}" {ink(2.6)}/>')
    return out


def draw_cake_interstitial(pack, close, get):
    """The second full-screen poster, for our cake-baking game: a birthday cake in a bakery
    full of cupcakes, stars and sprinkles."""
    pid = "house_poster_cake"
    cx, cy = 400, 250
    rays = sun_rays(cx, cy, 18, 10)
    sprinkles = "".join(
        f'<rect x="{x}" y="{y}" width="14" height="5" rx="2.5" fill="{c}" '
        f'transform="rotate({r} {x + 7} {y + 2.5})" {ink(1.4)}/>'
        for x, y, c, r in ((90, 90, TURQUOISE, 30), (200, 60, YELLOW, -20), (600, 70, PURPLE, 40),
                           (700, 120, HOT_PINK, -35), (120, 330, YELLOW, 15), (680, 300, MINT, -10),
                           (260, 150, HOT_PINK, 60), (540, 150, TURQUOISE, -50)))
    shelf = (f'<rect x="40" y="386" width="720" height="18" rx="8" fill="#F7C99B" {ink(3)}/>'
             f'<rect x="40" y="404" width="720" height="76" fill="#FFE3C4" {ink(3)}/>')
    cupcakes = "".join(f'<g transform="translate({x} {y})">{cupcake(s)}</g>'
                       for x, y, s in ((130, 350, 2.0), (230, 362, 1.5), (570, 362, 1.5),
                                       (670, 350, 2.0)))
    body = (
        f'<defs>{linear(pid + "_wall", [(0, "#FFE0EE"), (1, "#FFF4D6")])}</defs>'
        f'<rect width="{W}" height="{H}" fill="url(#{pid}_wall)"/>'
        f'<path d="{rays}" fill="{WHITE}" opacity="0.45"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}" opacity="0.35"/>'
                  for x, y, c in ((60, 200, HOT_PINK), (740, 220, TURQUOISE), (160, 250, PURPLE),
                                  (640, 240, ORANGE), (300, 40, YELLOW), (500, 30, HOT_PINK)))
        + shelf + sprinkles
        + f'<circle cx="{cx}" cy="{cy - 20}" r="180" fill="{WHITE}" opacity="0.4"/>'
        + f'<g transform="translate({cx} {cy})">{big_cake(pid + "_cake")}</g>'
        + cupcakes
        + stars(((110, 150, 22), (690, 180, 20), (220, 250, 14), (590, 90, 14)))
        + sparkles(((300, 100, 16), (520, 110, 14), (80, 300, 10), (730, 320, 12)))
    )
    _poster(pack, pid, body, "house_interstitial_cake", "cake_poster", close, get)


# The rewarded video ------------------------------------------------------------------------

def reward_badge(pack):
    """A big golden star badge with a gift in front of it, centred on its reference point."""
    pid = "house_reward_badge"
    rays = ""
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 14)
        rays += (f"M 0 0 L {170 * math.cos(a0):.0f} {170 * math.sin(a0):.0f} "
                 f"L {170 * math.cos(a1):.0f} {170 * math.sin(a1):.0f} Z ")
    gift = (
        f'<rect x="-46" y="-4" width="92" height="64" rx="8" fill="{HOT_PINK}" {ink(3.5)}/>'
        f'<rect x="-54" y="-24" width="108" height="26" rx="8" fill="#FF86BA" {ink(3.5)}/>'
        f'<rect x="-10" y="-24" width="20" height="84" fill="{YELLOW}" {ink(3)}/>'
        f'<path d="M 0 -24 C -12 -52 -50 -50 -40 -32 C -34 -22 -14 -24 0 -24 Z" '
        f'fill="{YELLOW}" {ink(3)}/>'
        f'<path d="M 0 -24 C 12 -52 50 -50 40 -32 C 34 -22 14 -24 0 -24 Z" '
        f'fill="{YELLOW}" {ink(3)}/>'
        f'<circle cx="0" cy="-25" r="8" fill="#FFB020" {ink(3)}/>'
        f'<path d="M -40 6 L -40 44" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
        f'opacity="0.5"/>')
    body = (
        f'<defs>{linear(pid + "_gold", [(0, "#FFE98A"), (1, "#F5B324")])}'
        f'<radialGradient id="{pid}_halo" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0.4" stop-color="#FFF6B0" stop-opacity="0.9"/>'
        f'<stop offset="1" stop-color="#FFF6B0" stop-opacity="0"/></radialGradient></defs>'
        f'<circle r="170" fill="url(#{pid}_halo)"/>'
        f'<path d="{rays}" fill="{WHITE}" opacity="0.45"/>'
        f'<path d="{star_path(0, -10, 128, 70)}" fill="{PLUM}" stroke="{PLUM}" stroke-width="22" '
        f'stroke-linejoin="round"/>'
        f'<path d="{star_path(0, -10, 128, 70)}" fill="url(#{pid}_gold)" stroke="url(#{pid}_gold)" '
        f'stroke-width="14" stroke-linejoin="round"/>'
        f'<path d="{star_path(0, -10, 86, 48)}" fill="#FFF1A6" opacity="0.6"/>'
        f'<g transform="translate(0 30)">{gift}</g>'
        + sparkles(((-120, -100, 20), (126, -70, 16), (-100, 110, 14), (116, 100, 18))))
    pic = pack.picture(pid, (-172, -172, 344, 344), body)
    return pack.symbol(pid, 1, [layer("look", span(1, picture=pic))])


PROGRESS_STEPS = 200   # the progress bar's frames after its first: from empty to full


def video_progress(pack, bar):
    """The video's progress bar over the track drawn at `bar` (x, y, w, h): frame 1 empty,
    frame PROGRESS_STEPS + 1 full. The yellow filling (a round cap and a body that stretches to
    the right) ends under the white knob, which covers its square end."""
    bx, by, bw, bh = bar
    r = bh / 2
    cap = pack.picture("house_video_fill_cap", (0, 0, bh, bh),
                       f'<rect width="{bh}" height="{bh}" rx="{r}" fill="{YELLOW}"/>')
    body = pack.picture("house_video_fill", (0, 0, bw - r, bh),
                        f'<rect width="{bw - r}" height="{bh}" fill="{YELLOW}"/>')
    knob = pack.picture("house_video_knob", (-13, -13, 26, 26),
                        f'<circle r="11" fill="{WHITE}" {ink(2.5)}/>')
    last = PROGRESS_STEPS + 1
    # the body starts a few units long, its end under the knob at the start of the track
    start = 0.01
    return pack.symbol("house_video_progress", last, [
        layer("cap", span((1, last), picture=cap, x=bx, y=by)),
        layer("fill", span((1, last), picture=body, name="progress_fill", x=bx + r, y=by,
                           scaleX=start, keys=[{"frame": last, "scaleX": 1}])),
        layer("knob", span((1, last), picture=knob, name="progress_knob", x=bx, y=by + r,
                           keys=[{"frame": last, "x": bx + bw}])),
    ], stops=[1])


def draw_rewarded(pack, close):
    pid = "house_video"
    star_at = (400, 196)
    curtain = ("M 0 0 L 150 0 C 130 120 150 260 110 440 C 80 430 40 436 0 440 Z")
    folds = "M 40 0 C 36 140 44 300 30 440 M 90 0 C 80 140 96 300 74 438"
    scallops = "".join(f'<path d="M {x} 0 Q {x + 25} 34 {x + 50} 0 Z" fill="#D63A7E" {ink(2.6)}/>'
                       for x in range(0, W, 50))
    confetti = "".join(
        f'<rect x="{x}" y="{y}" width="12" height="7" rx="3" fill="{c}" '
        f'transform="rotate({r} {x + 6} {y + 3})" {ink(1.5)}/>'
        for x, y, c, r in ((200, 110, YELLOW, 20), (590, 96, MINT, -30), (250, 260, TURQUOISE, 40),
                           (556, 250, PINK, 10), (300, 70, HOT_PINK, -20), (500, 160, YELLOW, 30)))
    sx, sy = star_at
    motion = (  # the hop it came from, and a bump where it will land
        f'<path d="M 176 366 Q 214 170 {sx - 110} {sy + 10}" fill="none" stroke="{WHITE}" '
        f'stroke-width="6" stroke-linecap="round" stroke-dasharray="2 16" opacity="0.8"/>'
        f'<path d="M {sx - 84} 356 l -16 -10 M {sx - 92} 368 l -20 0 M {sx + 84} 356 l 16 -10 '
        f'M {sx + 92} 368 l 20 0" fill="none" stroke="{WHITE}" stroke-width="5" '
        f'stroke-linecap="round" opacity="0.8"/>')
    bx, by, bw, bh = 150, 446, 500, 12
    body = (
        f'<defs>{linear(pid + "_wall", [(0, "#5B2E63"), (1, "#8A4A8F")])}'
        f'{linear(pid + "_floor", [(0, "#F7C99B"), (1, "#E3A86F")])}'
        f'{linear(pid + "_curtain", [(0, "#FF86BA"), (1, "#E0458C")], x2=1, y2=0)}'
        f'<radialGradient id="{pid}_spot" cx="50%" cy="50%" r="50%">'
        f'<stop offset="0" stop-color="#FFF6C9" stop-opacity="0.9"/>'
        f'<stop offset="1" stop-color="#FFF6C9" stop-opacity="0"/></radialGradient></defs>'
        f'<rect width="{W}" height="{H}" fill="url(#{pid}_wall)"/>'
        f'<path d="M 330 0 L 470 0 L 620 380 L 180 380 Z" fill="#FFF6C9" opacity="0.18"/>'
        f'<path d="M 60 360 L 740 360 L 800 430 L 0 430 Z" fill="url(#{pid}_floor)" {ink(3)}/>'
        f'<ellipse cx="{sx}" cy="372" rx="170" ry="26" fill="url(#{pid}_spot)"/>'
        f'<ellipse cx="{sx}" cy="372" rx="62" ry="12" fill="{PLUM}" opacity="0.3"/>'
        + confetti + motion +
        f'<g transform="translate({sx} {sy}) rotate(-8)">{star_face(96)}</g>'
        + sparkles(((sx - 130, sy - 70, 16), (sx + 140, sy - 40, 12), (sx + 110, sy + 90, 10)))
        # the curtains and the pelmet
        + f'<g><path d="{curtain}" fill="url(#{pid}_curtain)" {ink(3)}/>'
          f'<path d="{folds}" fill="none" stroke="#C2306F" stroke-width="3" opacity="0.6"/></g>'
        + f'<g transform="translate({W} 0) scale(-1 1)"><path d="{curtain}" '
          f'fill="url(#{pid}_curtain)" {ink(3)}/>'
          f'<path d="{folds}" fill="none" stroke="#C2306F" stroke-width="3" opacity="0.6"/></g>'
        + scallops +
        f'<rect x="0" y="-4" width="{W}" height="22" fill="#E0458C" {ink(3)}/>'
        # the player's strip: the empty track of the progress bar (its filling is drawn over)
        f'<rect x="0" y="430" width="{W}" height="50" fill="{PLUM}"/>'
        f'<path d="M 80 442 L 100 452 L 80 462 Z" fill="{WHITE}"/>'
        f'<rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="6" fill="#7A4E7D"/>'
        f'<path d="{star_path(700, 452, 13, 6.5)}" fill="{YELLOW}" {ink(2)}/>'
        # the round place of the countdown, top right
        f'<circle cx="{CLOSE_AT[0]}" cy="{CLOSE_AT[1]}" r="36" fill="{PLUM}" opacity="0.85"/>'
        f'<circle cx="{CLOSE_AT[0]}" cy="{CLOSE_AT[1]}" r="36" fill="none" stroke="{YELLOW}" '
        f'stroke-width="4" stroke-dasharray="10 7" stroke-linecap="round"/>'
        + ad_mark(22, 30))
    pic = pack.picture(pid, (0, 0, W, H), body)
    badge = reward_badge(pack)
    progress = video_progress(pack, (bx, by, bw, bh))
    x, y, w, h = COUNTDOWN_BOX
    pack.symbol("house_rewarded", 1, [
        layer("video", span(1, picture=pic)),
        layer("progress", span(1, symbol=progress, name="progress")),
        layer("countdown", span(1, name="countdown", x=x, y=y, text={
            "text": "5", "size": 40, "colour": WHITE, "width": w, "height": h,
            "align": "center", "bold": True})),
        layer("reward", span(1, symbol=badge, name="reward_badge", x=400, y=230)),
        layer("close", span(1, symbol=close, name="close_btn", x=CLOSE_AT[0], y=CLOSE_AT[1])),
    ])


def build(pack):
    close = close_button(pack)
    draw_banner(pack)
    get = get_game_button(pack)
    draw_interstitial(pack, close, get)
    draw_cake_interstitial(pack, close, get)
    draw_rewarded(pack, close)

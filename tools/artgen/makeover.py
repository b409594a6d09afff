"""The makeover screen `Level_1`: the salon, the character, the shared elements of the stages
(hints, stars, next/back/hand buttons), the buttons along the top edge and the advert overlays.

One frame per stage of the stage table; the game stops the screen on each. The stages' own layers are
contributed by other modules into the slots listed in `build`.
"""
import math

from pack import PLUM, layer, slot, span
import character as ch
import celebrate
import screens
import stages
from character import (GREEN, HOT_PINK, MINT, ORANGE, PINK, PURPLE, TURQUOISE, WHITE, YELLOW,
                       heart_path, ink, linear, radial, sparkle_path, star_path)

FRAMES = stages.COUNT
ALL = (1, FRAMES)

# Where the shared elements sit (stage units; each is centred on its reference point).
PLACES = {
    # along the top edge
    "Restart_btn": (46, 46), "rate_us_btn": (116, 46), "Morebtn": (610, 46), "yourLogoSmll": (680, 46),
    # the ways on and back
    "next1": (740, 380), "next_vopsea": (740, 380), "back1": (60, 380), "mana_mc": (740, 290),
    "Next_btn": (620, 240),
    # the stars
    "stea_fata": (350, 150), "stea1": (232, 84), "stea2": (472, 104), "stea3": (218, 300), "stea4": (484, 318),
}
MIRROR = (350, 178, 160, 162)     # the vanity mirror behind her: centre and radii

# The tools the hints point at (their centres), from the stages that draw them.
TOOLS = {
    "sampon_btn": (590, 200), "balsam_btn": (690, 200), "dush_btn": (590, 330),
    "feon_btn": (690, 330), "crema1_btn": (580, 120), "crema2_btn": (660, 120),
    "prosop_btn": (740, 120), "crema_cearcane": (580, 230), "produs1": (660, 230),
    "produs2": (740, 230), "produs1_cos": (670, 330), "produs2_cos": (750, 330),
    "prosop_btn2": (660, 230),
}


# --- the salon -------------------------------------------------------------------------------
def _background(pack):
    defs = (linear("salon_bg_wall", [(0, "#FFE9F0"), (1, "#FFD3DF")])
            + linear("salon_bg_floor", [(0, "#CDEFE0"), (1, "#A8E0C9")])
            + radial("salon_bg_glass", [(0, "#FFFFFF"), (0.6, "#E3F6FD"), (1, "#BFE6F5")],
                     cx="40%", cy="30%", r="75%")
            + linear("salon_bg_frame", [(0, "#FFB0D0"), (1, "#F277AC")])
            + linear("salon_bg_chair", [(0, "#C9A3FF"), (1, "#9B6FE0")])
            + linear("salon_bg_wood", [(0, "#F7C99B"), (1, "#E3A86F")]))
    stripes = "".join(f'<rect x="{x}" y="0" width="26" height="400" fill="{WHITE}" '
                      f'opacity="0.35"/>' for x in range(0, 800, 64))
    dots = "".join(f'<circle cx="{x + 32}" cy="{y}" r="3" fill="{HOT_PINK}" opacity="0.18"/>'
                   for x in range(0, 800, 64) for y in range(40, 400, 60))
    wall = (f'<rect width="800" height="480" fill="url(#salon_bg_wall)"/>' + stripes + dots
            + f'<rect x="0" y="392" width="800" height="14" fill="#FFB8CE" {ink(2.5)}/>'
            f'<path d="M 0 406 L 800 406 L 800 480 L 0 480 Z" fill="url(#salon_bg_floor)"/>'
            + "".join(f'<path d="M {x} 406 L {x - 40} 480" stroke="{WHITE}" stroke-width="3" '
                      f'opacity="0.5"/>' for x in range(60, 860, 90)))
    # the vanity mirror behind her, ringed with little bulbs
    mx, my, mrx, mry = MIRROR
    bulbs = ""
    for i in range(14):
        a = math.radians(-90 + i * 360 / 14)
        bx, by = mx + (mrx + 2) * math.cos(a), my + (mry + 2) * math.sin(a)
        bulbs += (f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="9" fill="#FFF7C2" {ink(2)}/>'
                  f'<circle cx="{bx - 2.5:.1f}" cy="{by - 2.5:.1f}" r="3" fill="{WHITE}"/>')
    mirror = (f'<ellipse cx="{mx}" cy="{my + 6}" rx="{mrx + 14}" ry="{mry + 14}" fill="{PLUM}" '
              f'opacity="0.15"/>'
              f'<ellipse cx="{mx}" cy="{my}" rx="{mrx + 14}" ry="{mry + 14}" '
              f'fill="url(#salon_bg_frame)" {ink(3)}/>'
              f'<ellipse cx="{mx}" cy="{my}" rx="{mrx - 10}" ry="{mry - 10}" '
              f'fill="url(#salon_bg_glass)" {ink(3)}/>'
              f'<path d="M 232 110 Q 252 60 300 38 M 236 150 Q 250 120 268 100" fill="none" '
              f'stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.8"/>'
              + bulbs)
    # the back of the salon chair, behind her shoulders
    chair = ('<path d="M 236 480 L 236 330 C 236 290 270 276 350 276 C 430 276 464 290 464 330 '
             'L 464 480 Z" fill="url(#salon_bg_chair)" ' + ink(3) + '/>'
             '<path d="M 256 470 L 256 334 C 256 304 282 294 350 294 C 418 294 444 304 444 334 '
             'L 444 470" fill="none" stroke="#B98CF0" stroke-width="4" stroke-linecap="round"/>')
    # a little shelf on the left wall with a plant and two bottles
    shelf = (
        f'<rect x="24" y="236" width="150" height="14" rx="5" fill="url(#salon_bg_wood)" {ink(2.5)}/>'
        f'<path d="M 44 250 L 52 268 L 60 250 M 138 250 L 146 268 L 154 250" fill="none" {ink(2.5)}/>'
        # plant
        f'<path d="M 60 206 C 44 190 40 172 48 160 C 60 172 64 190 62 206 Z" fill="#6FD08C" {ink(2)}/>'
        f'<path d="M 66 206 C 70 184 82 170 96 166 C 94 184 84 198 70 208 Z" fill="#57C27A" {ink(2)}/>'
        f'<path d="M 62 206 C 60 186 62 164 70 150 C 76 168 74 190 66 208 Z" fill="#8EE0A4" {ink(2)}/>'
        f'<path d="M 46 204 L 86 204 L 80 236 L 52 236 Z" fill="{ORANGE}" {ink(2.5)}/>'
        f'<rect x="43" y="200" width="46" height="9" rx="4" fill="#FFB46B" {ink(2.5)}/>'
        # perfume and a pump bottle
        f'<rect x="104" y="204" width="26" height="32" rx="8" fill="#C9F2FF" {ink(2.5)}/>'
        f'<rect x="112" y="194" width="10" height="11" rx="2" fill="{PURPLE}" {ink(2)}/>'
        f'<path d="M 110 212 L 110 226" stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>'
        f'<rect x="138" y="196" width="24" height="40" rx="6" fill="{PINK}" {ink(2.5)}/>'
        f'<path d="M 150 196 L 150 186 L 162 186" fill="none" {ink(3)}/>'
        f'<path d="{heart_path(150, 216, 6)}" fill="{HOT_PINK}"/>')
    # a soft board on the right where the stages put their tools
    board = (f'<rect x="536" y="84" width="252" height="318" rx="28" fill="{WHITE}" '
             f'opacity="0.45"/>'
             f'<rect x="536" y="84" width="252" height="318" rx="28" fill="none" '
             f'stroke="{WHITE}" stroke-width="4" stroke-dasharray="2 12" stroke-linecap="round"/>')
    body = f"<defs>{defs}</defs>" + wall + shelf + mirror + chair
    return (pack.picture("salon_bg", (0, 0, 800, 480), body),
            pack.picture("salon_board", (530, 78, 264, 330), board))


# --- buttons ---------------------------------------------------------------------------------
def _arrow_icon(direction=1, s=1.0):
    """A fat white arrow pointing right (direction 1) or left (-1)."""
    d = ("M -16 -7 L 2 -7 L 2 -18 L 22 0 L 2 18 L 2 7 L -16 7 Z")
    return (f'<path d="{d}" transform="scale({direction * s} {s})" fill="{WHITE}" {ink(3)}/>')


def _buttons(pack):
    r = 34
    box = screens.disc_box
    disc = screens.button_disc
    n1 = pack.picture("btn_next_1", box(r), disc("btn_next_1", r, "#B5E8B8", "#7CC983")
                      + _arrow_icon(1))
    n2 = pack.picture("btn_next_2", box(r + 3, True),
                      disc("btn_next_2", r + 3, "#8CF08F", GREEN, hot=True) + _arrow_icon(1, 1.1))
    pack.symbol("btn_next", 2, [layer("look", span(1, picture=n1), span(2, picture=n2))],
                stops=[1, 2])
    nv = pack.picture("btn_next_vopsea", box(r + 3, True),
                      disc("btn_next_vopsea", r + 3, "#8CF08F", GREEN, hot=True)
                      + _arrow_icon(1, 1.1))
    pack.symbol("btn_next_vopsea", 1, [layer("look", span(1, picture=nv))])
    b1 = pack.picture("btn_back_1", box(r), disc("btn_back_1", r, "#FFC79B", "#FFA05E")
                      + _arrow_icon(-1))
    b2 = pack.picture("btn_back_2", box(r + 3, True),
                      disc("btn_back_2", r + 3, "#FFB46B", ORANGE, hot=True) + _arrow_icon(-1, 1.1))
    pack.symbol("btn_back", 2, [layer("look", span(1, picture=b1), span(2, picture=b2))],
                stops=[1, 2])

    # the hand button: an open hand waving back to the hub
    hand = ("M -12 16 C -18 8 -22 -2 -20 -6 C -18 -9 -14 -7 -12 -2 L -12 -18 C -12 -23 -5 -23 -5 -18 "
            "L -5 -22 C -5 -27 2 -27 2 -22 L 2 -20 C 2 -25 9 -25 9 -20 L 9 -14 C 9 -19 16 -19 16 -14 "
            "L 16 6 C 16 14 10 20 2 20 L -4 20 C -8 20 -10 18 -12 16 Z")
    mana = pack.picture("btn_hand", box(r), disc("btn_hand", r, "#D7BBFF", PURPLE)
                        + f'<path d="{hand}" fill="{WHITE}" {ink(2.6)}/>'
                        f'<path d="M -20 -22 Q -26 -14 -24 -4 M 22 -22 Q 28 -14 26 -4" fill="none" '
                        f'stroke="{WHITE}" stroke-width="3" stroke-linecap="round"/>')
    pack.symbol("btn_hand", 1, [layer("look", span(1, picture=mana))])

    rate = pack.picture("btn_rate", box(30), disc("btn_rate", 30, "#FFC2DE", HOT_PINK)
                        + f'<path d="{star_path(0, 1, 19, 9)}" fill="{YELLOW}" {ink(2.6)}/>'
                        f'<path d="{star_path(0, 1, 10, 5)}" fill="#FFF1A6"/>'
                        f'<path d="{heart_path(17, -16, 6)}" fill="{WHITE}" {ink(1.8)}/>')
    pack.symbol("btn_rate", 1, [layer("look", span(1, picture=rate))])

    # the end-of-makeover button: a golden trophy on a big round button
    cup = ("M -22 -26 L 22 -26 C 22 -4 12 8 4 10 L 4 18 L 14 22 L 14 28 L -14 28 L -14 22 "
           "L -4 18 L -4 10 C -12 8 -22 -4 -22 -26 Z")
    fin = pack.picture("btn_finished", box(58, True),
                       disc("btn_finished", 58, "#FFB3D4", HOT_PINK, hot=True)
                       + f'<path d="M -22 -20 C -38 -20 -36 2 -14 4 M 22 -20 C 38 -20 36 2 14 4" '
                       f'fill="none" {ink(5)}/>'
                       f'<path d="M -22 -20 C -34 -20 -32 0 -14 2 M 22 -20 C 34 -20 32 0 14 2" '
                       f'fill="none" stroke="{YELLOW}" stroke-width="2.5"/>'
                       f'<path d="{cup}" transform="translate(0 -2)" fill="{YELLOW}" {ink(3)}/>'
                       f'<path d="{star_path(0, -12, 9, 4.5)}" fill="{WHITE}" {ink(1.8)}/>'
                       f'<path d="M -14 -20 C -14 -10 -10 -4 -6 0" fill="none" stroke="{WHITE}" '
                       f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    pack.symbol("btn_finished", 1, [layer("look", span(1, picture=fin))])



# --- hints -----------------------------------------------------------------------------------
def _bottle(top, bottom, cap, mark):
    """A small bottle in the colours of the stage's own bottle, with its mark on the front."""
    return (f'<linearGradient id="hint_bottle_{cap[1:]}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>'
            f'<rect x="-11" y="-9" width="22" height="27" rx="7" fill="url(#hint_bottle_{cap[1:]})" '
            f'{ink(2.2)}/>'
            f'<rect x="-5" y="-15" width="10" height="7" fill="{WHITE}" {ink(2)}/>'
            f'<rect x="-8" y="-21" width="16" height="7" rx="2.5" fill="{cap}" {ink(2)}/>'
            + mark)


# the shampoo's bubbles and the conditioner's heart, as on the bottles of the wash
SHAMPOO_MARK = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#D6F5FF" stroke="#4FA3DC" '
                       f'stroke-width="1.5"/>' for x, y, r in ((-3, 9, 4.5), (4, 3, 3), (4, 12, 2.2)))
CONDITIONER_MARK = f'<path d="{heart_path(0, 5, 5.5)}" fill="#FF7BAC" stroke="#D07DAE" stroke-width="1.5"/>'


def _shower_head(x, y, s=1.0):
    """The shower's round head tipped down to the left, its handle up to the right, at (x, y)."""
    holes = "".join(f'<circle cx="{hx}" cy="4" r="1.2" fill="#4FA3DC"/>' for hx in (-5, 0, 5))
    return (f'<g transform="translate({x} {y}) rotate(25) scale({s})">'
            f'<path d="M 3 -6 C 4 -12 9 -15 15 -15" fill="none" {ink(6)}/>'
            f'<path d="M 3 -6 C 4 -12 9 -15 15 -15" fill="none" stroke="#FF8FC2" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M -9 3 C -9 -9 9 -9 9 3 Z" fill="#BFE5FB" {ink(1.8)}/>{holes}</g>')


def _drops(points, colour="#3FA9F5"):
    return "".join(f'<path d="M {x} {y} q -3 5 0 7 q 3 -2 0 -7 Z" fill="{colour}" {ink(1.3)}/>'
                   for x, y in points)


def _little_head(x, y):
    """Her head in small: hair, face, eyes and a smile."""
    return (f'<path d="M {x - 13} {y + 6} C {x - 15} {y - 12} {x + 15} {y - 12} {x + 13} {y + 6} '
            f'L {x + 13} {y + 12} L {x - 13} {y + 12} Z" fill="#8A5233" {ink(1.8)}/>'
            f'<ellipse cx="{x}" cy="{y + 5}" rx="10" ry="11" fill="#E8AD86" {ink(1.8)}/>'
            f'<path d="M {x - 10} {y + 1} C {x - 6} {y - 6} {x + 6} {y - 6} {x + 10} {y + 1} '
            f'C {x + 8} {y - 9} {x - 8} {y - 9} {x - 10} {y + 1} Z" fill="#8A5233"/>'
            f'<circle cx="{x - 4}" cy="{y + 5}" r="1.6" fill="{PLUM}"/>'
            f'<circle cx="{x + 4}" cy="{y + 5}" r="1.6" fill="{PLUM}"/>'
            f'<path d="M {x - 3} {y + 10} Q {x} {y + 12.5} {x + 3} {y + 10}" fill="none" '
            f'{ink(1.4)}/>')


def _cream_brush(lid):
    """The cream brush with a dab of cream on its tip."""
    return (f'<g transform="rotate(40)">'
            f'<rect x="-3.5" y="-22" width="7" height="22" rx="3" fill="{PURPLE}" {ink(1.8)}/>'
            f'<rect x="-5" y="-2" width="10" height="6" fill="#D8D8E8" {ink(1.8)}/>'
            f'<path d="M -6 4 Q -7 16 0 20 Q 7 16 6 4 Z" fill="#FFF4E8" {ink(1.8)}/>'
            f'<path d="M -4 13 Q 0 21 4 13 Q 0 10 -4 13 Z" fill="{lid}"/></g>')


def _jar(lid):
    return (f'<rect x="-16" y="-6" width="32" height="20" rx="6" fill="{WHITE}" {ink(2.2)}/>'
            f'<rect x="-17" y="-14" width="34" height="10" rx="4" fill="{lid}" {ink(2.2)}/>'
            f'<path d="M -10 0 Q 0 6 10 0" fill="none" stroke="{lid}" stroke-width="3" '
            f'stroke-linecap="round"/>')


ICONS = {
    "shampoo": _bottle("#8FE8DA", "#25B3A6", "#FF7BAC", SHAMPOO_MARK),
    "conditioner": _bottle("#E6D2FF", "#A97BE8", "#FF8FC2", CONDITIONER_MARK),
    # the tool in her hand goes onto her head: the shower over her hair and face
    "shower_head": (_little_head(-6, 8) + _shower_head(4, -11, 0.95)
                    + _drops(((-10, -8), (-2, -7), (-15, -2)))),
    "brush": _cream_brush(HOT_PINK),
    "shower": (f'<path d="M -16 -18 L -6 -18" fill="none" {ink(5)}/>'
               f'<path d="M -8 -22 L 12 -22 L 16 -10 L -12 -10 Z" fill="#8FD8FF" {ink(2.2)}/>'
               + "".join(f'<path d="M {x} {y} q -3 5 0 7 q 3 -2 0 -7 Z" fill="#3FA9F5" {ink(1.5)}/>'
                         for x, y in ((-8, -4), (2, 0), (12, -4), (-3, 8), (8, 10)))),
    "dryer": (f'<rect x="-6" y="2" width="9" height="18" rx="3" fill="{TURQUOISE}" {ink(2.2)}/>'
              f'<rect x="2" y="-13" width="16" height="12" rx="3" fill="{TURQUOISE}" {ink(2.2)}/>'
              f'<circle cx="-3" cy="-7" r="11" fill="#7FE0CF" {ink(2.2)}/>'
              f'<circle cx="-3" cy="-7" r="4" fill="{WHITE}" {ink(1.6)}/>'
              f'<path d="M 20 -12 l 4 -2 M 21 -7 l 5 0 M 20 -2 l 4 2" fill="none" {ink(2)}/>'),
    "cream1": _jar(HOT_PINK),
    "cream2": _jar(TURQUOISE),
    "towel": (f'<rect x="-17" y="-12" width="34" height="24" rx="5" fill="#FFE3A3" {ink(2.2)}/>'
              f'<path d="M -17 -3 L 17 -3 M -17 4 L 17 4" stroke="{HOT_PINK}" stroke-width="3"/>'
              f'<rect x="-17" y="-12" width="34" height="24" rx="5" fill="none" {ink(2.2)}/>'),
    "eye_cream": (f'<g transform="rotate(-35)">'
                  f'<path d="M -16 -7 L 8 -9 L 8 9 L -16 7 Z" fill="#D9F7EE" {ink(2.2)}/>'
                  f'<rect x="8" y="-5" width="10" height="10" rx="2" fill="{PURPLE}" {ink(2)}/>'
                  f'<path d="M -12 0 L 2 0" stroke="{TURQUOISE}" stroke-width="3" '
                  f'stroke-linecap="round"/></g>'),
    "basket": (f'<path d="M -10 -6 Q 0 -24 10 -6" fill="none" {ink(3)}/>'
               f'<path d="M -18 -6 L 18 -6 L 13 16 L -13 16 Z" fill="#F7C99B" {ink(2.2)}/>'
               f'<path d="M -16 2 L 16 2 M -6 -6 L -5 16 M 6 -6 L 5 16" fill="none" '
               f'{ink(1.6)}/>'),
    "head_towel": (f'<path d="M -18 8 C -20 -10 -8 -20 2 -20 C 14 -20 20 -8 18 8 Z" '
                   f'fill="#FFE3A3" {ink(2.2)}/>'
                   f'<path d="M -18 8 L 18 8 L 16 14 L -16 14 Z" fill="#FFD07A" {ink(2.2)}/>'
                   f'<path d="M -6 -12 C 4 -10 8 -2 4 4" fill="none" stroke="{HOT_PINK}" '
                   f'stroke-width="3" stroke-linecap="round"/>'),
}


def _hint_pictures(pack):
    """The parts of the hint frames: a hand, a ring, an arrow, a rubbing zig-zag, icon bubbles."""
    hand = ("M -7 2 C -7 -4 7 -4 7 2 L 7 30 L 9 30 C 10 25 18 25 19 31 C 21 27 28 28 28 34 "
            "C 31 31 37 33 37 39 L 37 56 C 37 70 28 80 14 80 L 6 80 C -4 80 -10 74 -14 66 "
            "L -24 48 C -27 42 -22 37 -16 41 L -7 49 Z")
    pics = {
        "hand": pack.picture(
            "hint_hand", (-34, -22, 76, 108),
            f'<path d="{hand}" transform="translate(0 4)" fill="{PLUM}" opacity="0.25"/>'
            f'<path d="{hand}" fill="{WHITE}" {ink(3)}/>'
            f'<path d="M 9 31 L 9 42 M 19 31 L 19 44 M 28 35 L 28 46" fill="none" {ink(2.2)}/>'
            f'<path d="M 22 60 Q 24 70 14 74" fill="none" stroke="#FFD1E3" stroke-width="4" '
            f'stroke-linecap="round"/>'
            # tap marks around the fingertip
            f'<path d="M -14 -6 l -6 -5 M 0 -12 l 0 -7 M 14 -6 l 6 -5" fill="none" {ink(3, HOT_PINK)}/>'),
        "ring": pack.picture(
            "hint_ring", (-50, -50, 100, 100),
            f'<circle r="44" fill="none" stroke="{PLUM}" stroke-width="9" opacity="0.5"/>'
            f'<circle r="44" fill="none" stroke="{YELLOW}" stroke-width="6" '
            f'stroke-dasharray="14 9" stroke-linecap="round"/>'),
        # tip at (0, 0), pointing along +x, the body bending in from the left
        "arrow": pack.picture(
            "hint_arrow", (-66, -34, 84, 52),
            f'<path d="M -58 -24 Q -34 2 -12 0" fill="none" stroke="{PLUM}" stroke-width="13" '
            f'stroke-linecap="round"/>'
            f'<path d="M -58 -24 Q -34 2 -12 0" fill="none" stroke="{YELLOW}" stroke-width="7" '
            f'stroke-linecap="round"/>'
            f'<path d="M 2 0 L -16 -13 L -14 12 Z" fill="{YELLOW}" {ink(3)}/>'),
        "zigzag": pack.picture(
            "hint_zigzag", (-84, -40, 168, 80),
            f'<path d="M -62 -6 L -36 -24 L -16 18 L 6 -24 L 26 18 L 48 -12" fill="none" '
            f'stroke="{PLUM}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M -62 -6 L -36 -24 L -16 18 L 6 -24 L 26 18 L 48 -12" fill="none" '
            f'stroke="{YELLOW}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M 66 -24 L 40 -24 L 54 0 Z" fill="{YELLOW}" {ink(3)}/>'
            f'<path d="M -76 4 L -58 -20 L -50 8 Z" fill="{YELLOW}" {ink(3)}/>'),
    }
    for name, art in ICONS.items():
        pics["icon_" + name] = pack.picture(
            f"hint_icon_{name}", (-32, -32, 64, 68),
            f'<circle cx="0" cy="3" r="27" fill="{PLUM}" opacity="0.2"/>'
            f'<circle r="27" fill="{WHITE}" {ink(3)}/>'
            f'<circle r="22" fill="#FFF3F8"/>' + art)
    return pics


def _point_parts(tool, icon, below=False):
    """Ring, hand, arrow and icon bubble pointing at the tool at `tool` (centre)."""
    tx, ty = TOOLS[tool]
    sy = 1 if below else -1
    bx, by = tx - 104, ty + sy * 64          # icon bubble, up-left (or down-left) of the tool
    ax, ay = tx - 36, ty + sy * 22           # arrow tip, on the ring
    # the arrow's picture runs from its tail at (-58, -24) to its tip: turn that chord onto the
    # line from the bubble to the ring
    chord = math.degrees(math.atan2(24, 58)) * -sy
    ang = math.degrees(math.atan2(ay - by, ax - bx)) - chord
    return {
        "ring": dict(x=tx, y=ty),
        "arrow": dict(x=ax, y=ay, rotation=round(ang, 1), scaleY=-sy),
        "icon": dict(x=bx, y=by, icon=icon),
        "hand": dict(x=tx + 10, y=ty + 14, rotation=-25),
    }


def _hint_frames():
    """What each hint frame shows: {part: placement}."""
    f = {
        2: _point_parts("sampon_btn", "shampoo"),
        # a tool in hand, away from where it works: rub it over her head (the hair in the wash,
        # the face in the face care)
        3: {"zigzag": dict(x=350, y=160, rotation=90, scaleX=1.0, scaleY=0.8),
            "hand": dict(x=366, y=196, rotation=-30),
            "icon": dict(x=470, y=92, icon="shower_head")},
        4: _point_parts("dush_btn", "shower"),
        5: _point_parts("balsam_btn", "conditioner"),
        6: _point_parts("feon_btn", "dryer"),
        7: _point_parts("crema1_btn", "cream1", below=True),
        # the cream brush, or the second shower, over her face
        8: {"zigzag": dict(x=350, y=215, scale=0.8), "hand": dict(x=388, y=224, rotation=-30),
            "icon": dict(x=476, y=160, icon="brush"), "icon2": dict(x=476, y=226, icon="shower")},
        9: _point_parts("prosop_btn", "towel", below=True),
        10: _point_parts("crema_cearcane", "eye_cream"),
        # drag each product down into its basket
        11: {"arrow": dict(x=672, y=312, rotation=58, scale=1.1),
             "arrow2": dict(x=752, y=312, rotation=58, scale=1.1),
             "hand": dict(x=668, y=236, rotation=-15),
             "icon": dict(x=598, y=318, icon="basket")},
        12: _point_parts("crema2_btn", "cream2", below=True),
        13: _point_parts("prosop_btn2", "head_towel"),
    }
    return f


def _hint(pack):
    pics = _hint_pictures(pack)
    parts = ("ring", "zigzag", "arrow", "arrow2", "icon", "icon2", "hand")
    spans = {p: [] for p in parts}
    for frame, frame_parts in sorted(_hint_frames().items()):
        for part, place in frame_parts.items():
            place = dict(place)
            pic = pics["icon_" + place.pop("icon")] if part.startswith("icon") else \
                pics["arrow" if part == "arrow2" else part]
            spans[part].append(span(frame, picture=pic, **place))
    layers = [layer(p, *spans[p]) for p in parts if spans[p]]
    pack.symbol("hint", 13, layers, stops=range(1, 14))


# --- stars and sparkles ----------------------------------------------------------------------
def _fx_pictures(pack):
    star = pack.picture("fx_star", (-20, -20, 40, 40),
                        f'<path d="{star_path(0, 0, 16, 8)}" fill="{YELLOW}" {ink(2.4)}/>'
                        f'<path d="{star_path(-1, -1, 7, 3.5)}" fill="#FFF6BF"/>')
    pink = pack.picture("fx_star_pink", (-20, -20, 40, 40),
                        f'<path d="{star_path(0, 0, 14, 7)}" fill="#FF86BA" {ink(2.4)}/>'
                        f'<path d="{star_path(-1, -1, 6, 3)}" fill="#FFD6E8"/>')
    twinkle = pack.picture("fx_twinkle", (-24, -24, 48, 48),
                           f'<path d="{sparkle_path(0, 0, 20)}" fill="{WHITE}" {ink(2.2)}/>'
                           f'<circle r="4" fill="{YELLOW}"/>')
    flash = pack.picture("fx_flash", (-64, -64, 128, 128),
                         f'<radialGradient id="fx_flash_glow" cx="50%" cy="50%" r="50%">'
                         f'<stop offset="0" stop-color="{WHITE}"/>'
                         f'<stop offset="0.5" stop-color="#FFF3A0" stop-opacity="0.8"/>'
                         f'<stop offset="1" stop-color="#FFF3A0" stop-opacity="0"/>'
                         f'</radialGradient><circle r="62" fill="url(#fx_flash_glow)"/>')
    return star, pink, twinkle, flash


def _stea_fata(pack, pics):
    """A burst of stars from her face: frames 2..16, resting unseen on frame 1."""
    star, pink, twinkle, flash = pics
    last = 16
    layers = [layer("flash", span((2, 8), picture=flash, scale=0.3, alpha=1,
                                  keys=[{"frame": 5, "scale": 1.4, "alpha": 0.9},
                                        {"frame": 8, "scale": 1.8, "alpha": 0}]))]
    for i in range(10):
        a = math.radians(-90 + i * 36 + (8 if i % 2 else 0))
        rad = 150 if i % 2 == 0 else 115
        ex, ey = rad * math.cos(a), rad * 0.8 * math.sin(a)
        pic = [star, pink, twinkle][i % 3]
        first = 2 + (i % 2)
        layers.append(layer(f"star{i + 1}", span(
            (first, last), picture=pic, x=0, y=0, scale=0.3, rotation=0,
            keys=[{"frame": first + 5, "x": round(ex * 0.7, 1), "y": round(ey * 0.7, 1),
                   "scale": 1.25, "rotation": 90},
                  {"frame": 13, "x": round(ex * 0.92, 1), "y": round(ey * 0.92, 1), "alpha": 1},
                  {"frame": last, "x": round(ex, 1), "y": round(ey, 1), "scale": 0.5,
                   "rotation": 200, "alpha": 0}])))
    pack.symbol("star_burst", last, layers, stops=[1])


def _sparkle_clip(pack, pics, name, last, main, turn, mini):
    """A twinkle that pops up, turns and fades, with a few small ones around it."""
    star, pink, twinkle, flash = pics
    mid = (last + 2) // 2
    layers = [layer("twinkle", span((2, last), picture=main, scale=0.1, rotation=0,
                                    keys=[{"frame": mid, "scale": 1.8, "rotation": turn / 2},
                                          {"frame": last, "scale": 0.1, "rotation": turn,
                                           "alpha": 0}]))]
    for i, (dx, dy, start) in enumerate(mini):
        layers.append(layer(f"mini{i + 1}", span(
            (start, last), picture=twinkle, x=dx * 0.4, y=dy * 0.4, scale=0.1,
            keys=[{"frame": min(last, start + 4), "x": dx, "y": dy, "scale": 0.8},
                  {"frame": last, "x": dx * 1.3, "y": dy * 1.3, "scale": 0.2, "alpha": 0}])))
    pack.symbol(name, last, layers, stops=[1])


def _sparkles(pack, pics):
    star, pink, twinkle, flash = pics
    _sparkle_clip(pack, pics, "sparkle1", 14, twinkle, 90, [(-28, -18, 3), (24, 20, 5)])
    _sparkle_clip(pack, pics, "sparkle2", 13, star, 144, [(26, -22, 4), (-24, 16, 3),
                                                         (30, 26, 6)])
    _sparkle_clip(pack, pics, "sparkle3", 15, pink, -144, [(-26, 20, 3), (28, -14, 6)])
    _sparkle_clip(pack, pics, "sparkle4", 14, twinkle, -90, [(24, -26, 4), (-30, -8, 5),
                                                            (10, 30, 3)])


# --- overlays --------------------------------------------------------------------------------
def _overlays(pack):
    cx, cy = 400, 214
    rays = ch.rays_path(cx, cy, 18, 20, 10, 420)
    cup = ("M -62 -70 L 62 -70 C 62 -10 34 22 12 28 L 12 50 L 36 60 L 36 76 L -36 76 L -36 60 "
           "L -12 50 L -12 28 C -34 22 -62 -10 -62 -70 Z")
    # the trophy on its own, its foot at its reference point, so that it can hop and squash
    trophy_foot = (cx, cy - 28 + 76)
    trophy = (f'<g transform="translate(0 -76)">'
              f'<path d="M -60 -56 C -104 -56 -98 4 -36 10 M 60 -56 C 104 -56 98 4 36 10" '
              f'fill="none" {ink(14)}/>'
              f'<path d="M -60 -56 C -98 -56 -92 0 -36 6 M 60 -56 C 98 -56 92 0 36 6" '
              f'fill="none" stroke="{YELLOW}" stroke-width="7"/>'
              f'<path d="{cup}" fill="url(#level_complete_trophy_gold)" {ink(4)}/>'
              f'<path d="M -44 -60 C -44 -30 -30 -10 -16 0" fill="none" stroke="{WHITE}" '
              f'stroke-width="7" stroke-linecap="round" opacity="0.6"/>'
              f'<path d="{star_path(0, -26, 26, 12)}" fill="{WHITE}" {ink(3)}/>'
              f'<path d="{heart_path(0, -24, 8)}" fill="{HOT_PINK}"/></g>')
    ribbon = (
        f'<path d="M {cx - 200} {cy + 62} L {cx - 150} {cy + 62} L {cx - 150} {cy + 122} '
        f'L {cx - 200} {cy + 122} L {cx - 176} {cy + 92} Z" fill="#D63A7E" {ink(3.5)}/>'
        f'<path d="M {cx + 200} {cy + 62} L {cx + 150} {cy + 62} L {cx + 150} {cy + 122} '
        f'L {cx + 200} {cy + 122} L {cx + 176} {cy + 92} Z" fill="#D63A7E" {ink(3.5)}/>'
        f'<path d="M {cx - 165} {cy + 52} Q {cx} {cy + 30} {cx + 165} {cy + 52} L {cx + 165} '
        f'{cy + 112} Q {cx} {cy + 90} {cx - 165} {cy + 112} Z" fill="{HOT_PINK}" {ink(3.5)}/>'
        + "".join(f'<path d="{star_path(cx + dx, cy + 72 + 11 * (dx / 165) ** 2, r, r * 0.48)}" '
                  f'fill="{YELLOW}" {ink(3)}/>'
                  for dx, r in ((-96, 20), (0, 26), (96, 20))))
    sparkles = "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" {ink(2)}/>'
                       for x, y, r in ((248, 120, 18), (560, 110, 22), (230, 300, 12),
                                       (584, 280, 14), (400, 40, 14)))
    defs = (radial("level_complete_veil", [(0, "#6B3A66"), (1, PLUM)], cx="50%", cy="45%"))
    body = (f"<defs>{defs}</defs>"
            f'<rect width="800" height="480" fill="url(#level_complete_veil)" opacity="0.72"/>'
            f'<path d="{rays}" fill="{WHITE}" opacity="0.07"/>'
            f'<circle cx="{cx}" cy="{cy}" r="150" fill="{WHITE}" opacity="0.12"/>')
    pic = pack.picture("level_complete", (0, 0, 800, 480), body)
    cup_pic = pack.picture("level_complete_trophy", (-112, -152, 224, 160),
                           f'<defs>{linear("level_complete_trophy_gold", [(0, "#FFE98A"), (1, "#F5B324")])}'
                           f'</defs>' + trophy)
    front = pack.picture("level_complete_ribbon", (0, 0, 800, 480), ribbon + sparkles)
    # confetti rains behind the trophy, which hops on the ribbon
    pack.symbol("level_complete", 1, [
        layer("overlay", span(1, picture=pic)),
        layer("confetti", span(1, symbol="idle_confetti_rain", pointer=False)),
        layer("trophy", span(1, symbol=celebrate.trophy_bounce(pack, cup_pic, trophy_foot))),
        layer("ribbon", span(1, picture=front))])
    black = pack.picture("black_screen", (0, 0, 800, 480),
                         '<rect width="800" height="480" fill="#000000"/>')
    pack.symbol("black_screen", 1, [layer("black", span(1, picture=black))])




# --- the screen ------------------------------------------------------------------------------
def build(pack):
    screens.shared_buttons(pack)
    bg, board = _background(pack)
    _buttons(pack)
    _hint(pack)
    fx = _fx_pictures(pack)
    _stea_fata(pack, fx)
    _sparkles(pack, fx)
    _overlays(pack)
    P = PLACES

    def placed(name, symbol, frames=ALL, **extra):
        x, y = P.get(name, (0, 0))
        return layer(name, span(frames, symbol=symbol, name=name, x=x, y=y, **extra))

    layers = (
        [layer("background", span(ALL, picture=bg)),
         # the board for the tools, out of the photo of the finished look
         layer("tools_board", span(ALL, picture=board, name="tools_board", pointer=False)),
         layer("mirror_lights", span(ALL, symbol="idle_mirror_lights", name="mirror_lights", pointer=False)),
         layer("salon_twinkles", span(ALL, symbol="idle_salon_twinkles", pointer=False)),
         slot("behind_character")]
        + ch.character_layers(ALL, wardrobe_view=True)
        + [slot("on_character"),
           slot("stage_progress"),
           slot("stage_tools"),
           # shared elements of the stages
           # Each on the stages that use it; the stages show them when they are offered.
           layer("mana_mc",
                 span((4, 6), symbol="btn_hand", name="mana_mc", x=P["mana_mc"][0], y=P["mana_mc"][1]),
                 span(8, symbol="btn_hand", name="mana_mc", x=P["mana_mc"][0], y=P["mana_mc"][1])),
           placed("back1", "btn_back", frames=stages.wardrobe_span(), visible=False),
           placed("next1", "btn_next", frames=(3, stages.wardrobe_span()[1]), visible=False),
           placed("next_vopsea", "btn_next_vopsea", frames=(8, 8)),
           placed("stea1", "sparkle1", pointer=False),
           placed("stea2", "sparkle2", pointer=False),
           placed("stea3", "sparkle3", pointer=False),
           placed("stea4", "sparkle4", pointer=False),
           placed("stea_fata", "star_burst", pointer=False),
           layer("hint_mc", span(ALL, symbol="hint", name="hint_mc", pointer=False)),
           slot("followers"),
           # the buttons along the top edge, on every stage
           placed("Restart_btn", "btn_home"),
           placed("rate_us_btn", "btn_rate"),
           placed("Morebtn", "btn_more"),
           placed("yourLogoSmll", "logo_small"),
           placed("Next_btn", "btn_finished", frames=(FRAMES, FRAMES)),
           slot("popups"),  # the lock pop-up, above every control
           # the advert break's overlays
           # Shown only during an advert break.
           layer("level_complete_mc", span(ALL, symbol="level_complete",
                                           name="level_complete_mc", visible=False)),
           layer("ecran_negru", span(ALL, symbol="black_screen", name="ecran_negru",
                                     visible=False))])
    pack.symbol("Level_1", FRAMES, layers)

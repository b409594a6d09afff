"""Idle motion: small looping clips that keep every screen gently alive.

Every symbol here is named `idle_...`: the game rests such loops while a tool follows the
child's finger and lets them run on when it is put away. Each loop moves only a small part of
the screen (a pair of eyes, one bulb of the mirror, a button), so a screen that looks still
repaints only those parts. Her blinking is drawn with her eyes, in character.py.
"""
import math

from pack import PLUM, layer, span
from character import WHITE, YELLOW, ink, radial, sparkle_path
from makeover import MIRROR

# --- the mirror's lights ------------------------------------------------------------------------
BULBS = 14
BULB_STEP = 5                     # frames each bulb glows before the next takes over


def bulb_centres():
    mx, my, rx, ry = MIRROR
    rx, ry = rx + 2, ry + 2       # the bulbs sit on the frame, just outside the glass's rim
    return [(mx + rx * math.cos(math.radians(-90 + i * 360 / BULBS)),
             my + ry * math.sin(math.radians(-90 + i * 360 / BULBS))) for i in range(BULBS)]


def _mirror_lights(pack):
    """A glow that runs round the mirror's bulbs, two bulbs apart on opposite sides."""
    glow = pack.picture("idle_mirror_glow", (-17, -17, 34, 34),
                        radial("idle_mirror_glow_g", [(0, "#FFFFFF"), (0.35, "#FFF3A0"),
                                                      (1, "#FFE45C")], cx="50%", cy="50%",
                               r="50%")
                        .join(("<defs>", "</defs>"))
                        + f'<circle r="16" fill="url(#idle_mirror_glow_g)" opacity="0.9"/>'
                        + f'<circle r="9" fill="#FFF7C2" {ink(2)}/>'
                        + f'<circle cx="-2.5" cy="-2.5" r="3" fill="{WHITE}"/>')
    half = BULBS // 2
    loop = half * BULB_STEP
    layers = []
    for i, (x, y) in enumerate(bulb_centres()):
        # two glows run round opposite each other: bulbs i and i + 7 light up together
        first = 1 + (i % half) * BULB_STEP
        layers.append(layer(f"bulb{i + 1}", span((first, first + BULB_STEP - 1), picture=glow,
                                                 x=round(x, 1), y=round(y, 1))))
    pack.symbol("idle_mirror_lights", loop, layers)


# --- twinkles -----------------------------------------------------------------------------------
def twinkle_loop(pack, name, loop, places, colour=WHITE):
    """Twinkles that grow, turn and fade one after another at `places` [(x, y, size, start)]."""
    pic = pack.picture(f"{name}_twinkle", (-24, -24, 48, 48),
                       f'<path d="{sparkle_path(0, 0, 20)}" fill="{colour}" {ink(2)}/>'
                       f'<circle r="3.5" fill="{YELLOW}"/>')
    layers = []
    for i, (x, y, size, start) in enumerate(places):
        end = min(loop, start + 17)
        mid = start + (end - start) // 2
        layers.append(layer(f"twinkle{i + 1}", span(
            (start, end), picture=pic, x=x, y=y, scale=0.05, rotation=0,
            keys=[{"frame": mid, "scale": size, "rotation": 45},
                  {"frame": end, "scale": 0.05, "rotation": 90, "alpha": 0}])))
    pack.symbol(name, loop, layers)
    return name


# --- the title screen ---------------------------------------------------------------------------
def _title(pack):
    # The logo floats up and down. (Moves only: a picture that turns or grows is drawn anew.)
    pack.symbol("idle_title_logo", 90, [layer("logo", span(
        (1, 90), picture="pictures/title_logo.svg", y=0,
        keys=[{"frame": 45, "y": -8}, {"frame": 90, "y": 0}]))])
    # the play button hops now and then, a glow swelling round it, asking to be pressed
    glow = pack.picture("idle_play_glow", (-70, -70, 140, 140),
                        '<defs><radialGradient id="idle_play_glow_g" cx="50%" cy="50%" r="50%">'
                        '<stop offset="0.7" stop-color="#FFFFFF" stop-opacity="0.95"/>'
                        '<stop offset="1" stop-color="#C8FFB8" stop-opacity="0"/>'
                        '</radialGradient></defs>'
                        '<circle r="68" fill="url(#idle_play_glow_g)"/>')
    pack.symbol("idle_play", 50, [
        layer("glow", span((1, 50), picture=glow, alpha=0,
                           keys=[{"frame": 25, "alpha": 0.9}, {"frame": 50, "alpha": 0}])),
        layer("look", span((1, 50), picture="pictures/btn_play_1.svg", y=0,
                           keys=[{"frame": 30, "y": 0}, {"frame": 36, "y": -9},
                                 {"frame": 42, "y": 0}, {"frame": 45, "y": -3},
                                 {"frame": 48, "y": 0}]))])
    twinkle_loop(pack, "idle_title_twinkles", 80,
                 [(492, 104, 0.9, 1), (700, 90, 1.1, 21), (470, 260, 0.7, 41), (660, 272, 0.8, 61)])


def build(pack):
    _mirror_lights(pack)
    _title(pack)
    twinkle_loop(pack, "idle_salon_twinkles", 120,
                 [(262, 92, 0.8, 1), (452, 262, 0.7, 61)])
    # the level-selection screen: between the bunting and the tiles, and over the floor
    twinkle_loop(pack, "idle_levels_twinkles", 150,
                 [(300, 98, 0.9, 1), (150, 446, 1.0, 31), (560, 100, 0.9, 61),
                  (430, 452, 0.9, 91), (690, 442, 1.0, 121)])

"""Celebrations: confetti that falls over the trophy of the advert breaks and over the finished
look, the trophy's bounce, and the spotlight on her at the end of the makeover."""
import random

from pack import layer, span
from character import (HOT_PINK, MINT, ORANGE, PURPLE, TURQUOISE, WHITE, YELLOW, ink, linear,
                       radial, star_path)

CONFETTI_COLOURS = (YELLOW, HOT_PINK, MINT, PURPLE, TURQUOISE, ORANGE)
FINALE_STAGE = 16
CENTRE_ON_STAGE_16 = 300          # her middle in the wardrobe view of the makeover screen


def _confetti_pictures(pack):
    """Paper strips, dots and little stars in the game's colours."""
    pics = []
    for i, colour in enumerate(CONFETTI_COLOURS):
        pics.append(pack.picture(f"confetti_strip_{i}", (-12, -8, 24, 16),
                                 f'<rect x="-10" y="-5.5" width="20" height="11" rx="4" '
                                 f'fill="{colour}" {ink(1.5)}/>'))
        pics.append(pack.picture(f"confetti_dot_{i}", (-9, -9, 18, 18),
                                 f'<circle r="7" fill="{colour}" {ink(1.5)}/>'))
        pics.append(pack.picture(f"confetti_star_{i}", (-12, -12, 24, 24),
                                 f'<path d="{star_path(0, 0, 10, 4.8)}" fill="{colour}" '
                                 f'{ink(1.4)}/>'))
    return pics


def _piece(pic, x, drift, spin, top, bottom, first, last, t0, t1):
    """A span of one piece falling from fraction t0 to t1 of its way down over frames first..last."""
    y = lambda t: round(top + (bottom - top) * t, 1)          # noqa: E731
    xs = lambda t: round(x + drift * t, 1)                     # noqa: E731
    keys = [] if last == first else [{"frame": last, "x": xs(t1), "y": y(t1),
                                      "rotation": round(spin * t1, 1)}]
    return span((first, last), picture=pic, x=xs(t0), y=y(t0), rotation=round(spin * t0, 1),
                keys=keys)


def _pieces(seed, count, x_range, pics):
    rng = random.Random(seed)
    for i in range(count):
        yield (pics[rng.randrange(len(pics))], rng.uniform(*x_range), rng.uniform(-60, 60),
               rng.choice((-1, 1)) * rng.uniform(200, 600))


def confetti_rain(pack, name, loop, count, x_range, pics, seed, top=-20, bottom=500):
    """Confetti falling for ever: each piece falls once per loop, from its own moment on, so the
    rain never pauses. A looping idle clip (name it idle_...)."""
    rng = random.Random(seed + 1)
    layers = []
    for i, (pic, x, drift, spin) in enumerate(_pieces(seed, count, x_range, pics)):
        phase = rng.randrange(loop)                 # how far down it is on frame 1
        t = lambda f: ((f - 1 + phase) % loop) / loop   # noqa: E731
        wrap = loop - phase + 1                     # the frame where it is back at the top
        spans = []
        if wrap > 1:
            spans.append(_piece(pic, x, drift, spin, top, bottom, 1, wrap - 1, t(1), t(wrap - 1)))
        if wrap <= loop:
            spans.append(_piece(pic, x, drift, spin, top, bottom, wrap, loop, 0.0, t(loop)))
        layers.append(layer(f"piece{i + 1}", *spans))
    pack.symbol(name, loop, layers)
    return name


def confetti_burst(pack, name, frames, count, x_range, pics, seed, top=-20, bottom=500):
    """Confetti that falls once, the pieces let go one after another, and rests unseen on the
    clip's last frame."""
    rng = random.Random(seed + 2)
    fall = frames * 2 // 3
    layers = []
    for i, (pic, x, drift, spin) in enumerate(_pieces(seed, count, x_range, pics)):
        first = 1 + rng.randrange(frames - fall - 1)
        layers.append(layer(f"piece{i + 1}", _piece(pic, x, drift, spin, top, bottom, first,
                                                    first + fall, 0.0, 1.0)))
    pack.symbol(name, frames, layers, stops=[frames])
    return name


def trophy_bounce(pack, trophy_picture, base):
    """The trophy of the breaks hops and lands with a squash, again and again. `base` is the
    stage point under its foot, where the picture has its reference point."""
    bx, by = base
    loop = 45
    pack.symbol("idle_trophy_bounce", loop, [layer("trophy", span(
        (1, loop), picture=trophy_picture, x=bx, y=by, scaleX=1, scaleY=1,
        keys=[{"frame": 6, "y": by + 2, "scaleX": 1.06, "scaleY": 0.93},
              {"frame": 14, "y": by - 22, "scaleX": 0.97, "scaleY": 1.05},
              {"frame": 22, "y": by, "scaleX": 1.07, "scaleY": 0.92},
              {"frame": 27, "y": by, "scaleX": 1, "scaleY": 1}]))])
    return "idle_trophy_bounce"


def _spotlight(pack):
    """A soft beam from above onto her and a pool of light on the podium under her feet."""
    cx = CENTRE_ON_STAGE_16
    defs = (linear("finale_beam", [(0, "#FFFFFF"), (1, "#FFF6C8")])
            + radial("finale_pool", [(0, "#FFFBE0"), (1, "#FFF3B0")], cx="50%", cy="50%",
                     r="50%"))
    body = (f"<defs>{defs}</defs>"
            f'<path d="M {cx - 46} -10 L {cx + 46} -10 L {cx + 170} 420 L {cx - 170} 420 Z" '
            f'fill="url(#finale_beam)" opacity="0.5"/>'
            f'<path d="M {cx - 22} -10 L {cx + 22} -10 L {cx + 96} 420 L {cx - 96} 420 Z" '
            f'fill="{WHITE}" opacity="0.35"/>'
            f'<ellipse cx="{cx}" cy="418" rx="150" ry="30" fill="url(#finale_pool)" '
            f'opacity="0.55"/>')
    return pack.picture("finale_spotlight", (cx - 180, -10, 360, 460), body)


def build(pack):
    pics = _confetti_pictures(pack)
    # over the trophy of the advert breaks, all over the screen
    confetti_rain(pack, "idle_confetti_rain", 96, 40, (20, 780), pics, seed=7)
    # the finale: a shower of confetti over her as the finished look appears, the spotlight on her
    burst = confetti_burst(pack, "finale_confetti", 150, 44, (40, 620), pics, seed=11)
    pack.contribute("Level_1", "behind_character", layer(
        "finale spotlight", span(FINALE_STAGE, picture=_spotlight(pack), pointer=False)))
    pack.contribute("Level_1", "popups", layer(
        "finale_confetti", span(FINALE_STAGE, symbol=burst, name="finale_confetti",
                                pointer=False)))

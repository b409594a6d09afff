"""The twelve lip textures, drawn into any box: on her lips (the texture clip of the lipstick
panel) and on the round texture buttons. Each is a half-transparent overlay."""
import random

from character import WHITE, YELLOW, heart_path, sparkle_path, star_path

NAMES = ["gloss", "glitter", "stars", "hearts", "stripes", "sparkle", "pearl", "holographic",
         "dots", "wet", "flowers", "rainbow"]


def _f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def texture_markup(k, pid, box, s=1.0):
    """Texture k (0..11) filling `box` (x, y, w, h); `s` scales its little motifs. Gradients
    get ids starting with `pid`."""
    x0, y0, w, h = box
    cx, cy = x0 + w / 2, y0 + h / 2
    rng = random.Random(k * 31 + 7)

    def spots(n, margin=0.08):
        return [(x0 + w * rng.uniform(margin, 1 - margin), y0 + h * rng.uniform(margin, 1 - margin))
                for _ in range(n)]

    name = NAMES[k]
    if name == "gloss":
        return (f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.55"/>'
                f'<stop offset="0.5" stop-color="{WHITE}" stop-opacity="0.05"/>'
                f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0.4"/></linearGradient></defs>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#{pid}_g)"/>'
                f'<path d="M {_f(x0 + w * .22)} {_f(y0 + h * .34)} Q {_f(cx)} {_f(y0 + h * .12)} '
                f'{_f(x0 + w * .78)} {_f(y0 + h * .34)}" fill="none" stroke="{WHITE}" '
                f'stroke-width="{_f(2.6 * s)}" stroke-linecap="round" opacity="0.85"/>'
                f'<ellipse cx="{_f(cx + w * .05)}" cy="{_f(y0 + h * .78)}" rx="{_f(w * .16)}" '
                f'ry="{_f(h * .07)}" fill="{WHITE}" opacity="0.85"/>')
    if name == "glitter":
        cols = ["#FFE9A0", WHITE, "#FFC2E2", "#F5C542"]
        return "".join(f'<circle cx="{_f(x)}" cy="{_f(y)}" r="{_f(s * rng.uniform(0.55, 1.25))}" '
                       f'fill="{cols[i % 4]}" opacity="0.95"/>' for i, (x, y) in enumerate(spots(46)))
    if name == "stars":
        return "".join(f'<path d="{star_path(x, y, 3.4 * s * rng.uniform(0.8, 1.2), 1.6 * s)}" '
                       f'fill="{[WHITE, YELLOW][i % 2]}" opacity="0.95"/>'
                       for i, (x, y) in enumerate(spots(8, 0.14)))
    if name == "hearts":
        at = ((.27, .3), (.73, .3), (.4, .7), (.62, .72), (.16, .55), (.84, .55), (.5, .22))
        return "".join(f'<path d="{heart_path(x0 + w * a, y0 + h * b, 2.4 * s)}" '
                       f'fill="{[WHITE, "#FFB3D4"][i % 2]}" opacity="0.95"/>'
                       for i, (a, b) in enumerate(at))
    if name == "stripes":
        step = 7 * s
        lines = ""
        x = x0 - h
        while x < x0 + w + h:
            lines += f"M {_f(x)} {_f(y0 + h)} L {_f(x + h)} {_f(y0)} "
            x += step
        return (f'<path d="{lines}" fill="none" stroke="{WHITE}" stroke-width="{_f(2.6 * s)}" '
                f'opacity="0.5"/>')
    if name == "sparkle":
        return "".join(f'<path d="{sparkle_path(x, y, r * s)}" fill="{WHITE}" opacity="0.95"/>'
                       for x, y, r in ((x0 + w * .28, y0 + h * .35, 5.5), (x0 + w * .66, y0 + h * .62, 6.5),
                                       (x0 + w * .5, y0 + h * .2, 3.2), (x0 + w * .82, y0 + h * .3, 3.6),
                                       (x0 + w * .2, y0 + h * .72, 3.4)))
    if name == "pearl":
        return (f'<defs><radialGradient id="{pid}_g" cx="40%" cy="35%" r="65%">'
                f'<stop offset="0" stop-color="{WHITE}" stop-opacity="0.75"/>'
                f'<stop offset="0.5" stop-color="#F3E6FF" stop-opacity="0.4"/>'
                f'<stop offset="1" stop-color="#D9C6F0" stop-opacity="0.15"/></radialGradient></defs>'
                f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="url(#{pid}_g)"/>'
                + "".join(f'<circle cx="{_f(x)}" cy="{_f(y)}" r="{_f(1.5 * s)}" fill="{WHITE}" '
                          f'opacity="0.9"/>' for x, y in spots(6, 0.2)))
    if name == "holographic":
        stops = [("0", "#7DF9FF"), ("0.3", "#FF9BF0"), ("0.55", "#FFF59B"), ("0.8", "#9BFFCB"),
                 ("1", "#B59BFF")]
        return (f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="1" y2="1">'
                + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
                + f'</linearGradient></defs><rect x="{x0}" y="{y0}" width="{w}" height="{h}" '
                f'fill="url(#{pid}_g)" opacity="0.55"/>')
    if name == "dots":
        out = ""
        step = 7 * s
        row = 0
        y = y0 + step / 2
        while y < y0 + h:
            x = x0 + (step / 2 if row % 2 else step)
            while x < x0 + w:
                out += f'<circle cx="{_f(x)}" cy="{_f(y)}" r="{_f(1.7 * s)}" fill="{WHITE}" opacity="0.85"/>'
                x += step
            y += step * 0.85
            row += 1
        return out
    if name == "wet":
        drops = "".join(
            f'<path d="M {_f(x)} {_f(y - 3 * s)} Q {_f(x + 2 * s)} {_f(y)} {_f(x)} {_f(y + 1.6 * s)} '
            f'Q {_f(x - 2 * s)} {_f(y)} {_f(x)} {_f(y - 3 * s)} Z" fill="{WHITE}" opacity="0.9"/>'
            for x, y in ((x0 + w * .3, y0 + h * .7), (x0 + w * .62, y0 + h * .78),
                         (x0 + w * .78, y0 + h * .45)))
        streaks = "".join(
            f'<path d="M {_f(x0 + w * a)} {_f(y0 + h * .2)} L {_f(x0 + w * a - 1.5 * s)} {_f(y0 + h * .55)}" '
            f'stroke="{WHITE}" stroke-width="{_f(2.2 * s)}" stroke-linecap="round" opacity="0.75"/>'
            for a in (.35, .45, .6))
        return (f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{WHITE}" opacity="0.18"/>'
                + streaks + drops)
    if name == "flowers":
        out = ""
        for i, (x, y) in enumerate(((x0 + w * .27, y0 + h * .4), (x0 + w * .55, y0 + h * .3),
                                    (x0 + w * .77, y0 + h * .55), (x0 + w * .42, y0 + h * .72),
                                    (x0 + w * .15, y0 + h * .68))):
            r = 1.5 * s
            petals = "".join(f'<circle cx="{_f(x + r * 1.2 * c)}" cy="{_f(y + r * 1.2 * d)}" r="{_f(r)}"/>'
                             for c, d in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81),
                                          (-0.95, -0.31)))
            out += (f'<g fill="{[WHITE, "#FFD6EC"][i % 2]}" opacity="0.95">{petals}</g>'
                    f'<circle cx="{_f(x)}" cy="{_f(y)}" r="{_f(r * 0.8)}" fill="{YELLOW}"/>')
        return out
    if name == "rainbow":
        cols = ["#FF4D4D", "#FF9F40", "#FFE04D", "#5CD65C", "#4DA6FF", "#A64DFF"]
        bh = h / len(cols)
        return "".join(f'<rect x="{x0}" y="{_f(y0 + i * bh)}" width="{w}" height="{_f(bh + 0.3)}" '
                       f'fill="{c}" opacity="0.45"/>' for i, c in enumerate(cols))
    raise ValueError(k)

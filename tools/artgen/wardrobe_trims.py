"""Small trimmings shared by the clothes: bows, buttons, collars, lace, big prints, bands."""
import math

from character import PLUM, WHITE, YELLOW, heart_path, ink, star_path


def bow(cx, cy, s, colour, knot=None):
    """A ribbon bow about 2.6s wide."""
    knot = knot or colour
    return (f'<path d="M {cx} {cy} C {cx - s * 0.6} {cy - s * 0.9} {cx - s * 1.4} {cy - s * 0.8} '
            f'{cx - s * 1.3} {cy} C {cx - s * 1.4} {cy + s * 0.8} {cx - s * 0.6} {cy + s * 0.9} '
            f'{cx} {cy} Z M {cx} {cy} C {cx + s * 0.6} {cy - s * 0.9} {cx + s * 1.4} '
            f'{cy - s * 0.8} {cx + s * 1.3} {cy} C {cx + s * 1.4} {cy + s * 0.8} '
            f'{cx + s * 0.6} {cy + s * 0.9} {cx} {cy} Z" fill="{colour}" {ink(2)}/>'
            f'<path d="M {cx - s * 0.2} {cy + s * 0.2} L {cx - s * 0.7} {cy + s * 1.3} '
            f'L {cx - s * 0.3} {cy + s * 1.2} Z M {cx + s * 0.2} {cy + s * 0.2} '
            f'L {cx + s * 0.7} {cy + s * 1.3} L {cx + s * 0.3} {cy + s * 1.2} Z" '
            f'fill="{colour}" {ink(1.8)}/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{s * 0.32:.1f}" ry="{s * 0.38:.1f}" '
            f'fill="{knot}" {ink(1.8)}/>')


def buttons(x, y0, y1, n, colour, r=4.0):
    out = ""
    for i in range(n):
        y = y0 + (y1 - y0) * i / max(1, n - 1)
        out += (f'<circle cx="{x}" cy="{y:.1f}" r="{r}" fill="{colour}" {ink(1.6)}/>'
                f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.3:.1f}" '
                f'fill="{WHITE}" opacity="0.8"/>')
    return out


def peter_pan_collar(colour, y=320):
    """Two round collar flaps meeting at the front of the neck."""
    out = ""
    for k in (1, -1):
        d = (f"M 350 {y} C {350 + k * 4} {y + 18} {350 + k * 30} {y + 22} {350 + k * 40} "
             f"{y + 6} C {350 + k * 44} {y - 4} {350 + k * 36} {y - 16} {350 + k * 26} {y - 18} "
             f"C {350 + k * 22} {y - 8} {350 + k * 12} {y - 2} 350 {y} Z")
        out += f'<path d="{d}" fill="{colour}" {ink(2.2)}/>'
    return out


def shirt_collar(colour, y=318):
    """Two pointed shirt collar flaps."""
    out = ""
    for k in (1, -1):
        d = (f"M 350 {y} L {350 + k * 14} {y + 20} L {350 + k * 38} {y + 4} "
             f"L {350 + k * 28} {y - 18} Q {350 + k * 16} {y - 6} 350 {y} Z")
        out += f'<path d="{d}" fill="{colour}" {ink(2.2)}/>'
    return out


def sailor_collar(colour, stripe, y=318):
    out = ""
    for k in (1, -1):
        d = (f"M 350 {y + 34} L {350 + k * 28} {y - 16} L {350 + k * 58} {y - 8} "
             f"L {350 + k * 60} {y + 24} Z")
        out += (f'<path d="{d}" fill="{colour}" {ink(2.2)}/>'
                f'<path d="M {350 + k * 10} {y + 24} L {350 + k * 32} {y - 8} L {350 + k * 52} '
                f'{y - 2} L {350 + k * 54} {y + 18}" fill="none" stroke="{stripe}" '
                f'stroke-width="3" stroke-linecap="round"/>')
    return out


def scallop_edge(x0, x1, y, r, colour, down=True):
    """A row of little half-discs along y, hanging down (lace)."""
    n = max(1, int(round((x1 - x0) / (2 * r))))
    w = (x1 - x0) / n
    d = f"M {x0:.1f} {y:.1f} "
    for i in range(n):
        a = x0 + i * w
        d += f"A {w / 2:.1f} {w / 2:.1f} 0 0 {0 if down else 1} {a + w:.1f} {y:.1f} "
    d += "Z"
    dy = w * 0.22 if down else -w * 0.22
    holes = "".join(f'<circle cx="{x0 + (i + 0.5) * w:.1f}" cy="{y + dy:.1f}" '
                    f'r="{w * 0.1:.1f}" fill="{PLUM}" opacity="0.35"/>' for i in range(n))
    return f'<path d="{d}" fill="{colour}" {ink(1.8)}/>' + holes


def motif(kind, cx, cy, s, colour, edge=WHITE):
    """A big print on the front of a garment."""
    if kind == "heart":
        return (f'<path d="{heart_path(cx, cy, s)}" fill="{colour}" {ink(2.2)}/>'
                f'<path d="M {cx - s * 0.7} {cy - s * 0.3} Q {cx - s * 0.6} {cy - s * 0.7} '
                f'{cx - s * 0.25} {cy - s * 0.6}" fill="none" stroke="{edge}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.8"/>')
    if kind == "star":
        return (f'<path d="{star_path(cx, cy, s, s * 0.48)}" fill="{colour}" {ink(2.2)}/>'
                f'<path d="{star_path(cx, cy, s * 0.45, s * 0.22)}" fill="{edge}" opacity="0.6"/>')
    if kind == "flower":
        out = ""
        for i in range(6):
            a = math.radians(i * 60)
            out += (f'<ellipse cx="{cx + s * 0.55 * math.cos(a):.1f}" '
                    f'cy="{cy + s * 0.55 * math.sin(a):.1f}" rx="{s * 0.42:.1f}" '
                    f'ry="{s * 0.3:.1f}" transform="rotate({i * 60} '
                    f'{cx + s * 0.55 * math.cos(a):.1f} {cy + s * 0.55 * math.sin(a):.1f})" '
                    f'fill="{colour}" {ink(1.8)}/>')
        return out + f'<circle cx="{cx}" cy="{cy}" r="{s * 0.34:.1f}" fill="{YELLOW}" {ink(1.8)}/>'
    if kind == "rainbow":
        cols = ("#FF5C8A", "#FFA94D", "#FFD23F", "#5CD68A", "#5BB8F8")
        out = ""
        for i, c in enumerate(cols):
            r = s - i * s * 0.16
            out += (f'<path d="M {cx - r:.1f} {cy} A {r:.1f} {r:.1f} 0 0 1 {cx + r:.1f} {cy}" '
                    f'fill="none" stroke="{c}" stroke-width="{s * 0.16 + 0.5:.1f}"/>')
        return (out + f'<circle cx="{cx - s * 0.8:.1f}" cy="{cy + 2}" r="{s * 0.28:.1f}" '
                f'fill="{WHITE}" {ink(1.6)}/><circle cx="{cx + s * 0.8:.1f}" cy="{cy + 2}" '
                f'r="{s * 0.28:.1f}" fill="{WHITE}" {ink(1.6)}/>')
    if kind == "cat":
        return (f'<path d="M {cx - s * 0.8} {cy - s * 0.2} L {cx - s * 0.75} {cy - s} '
                f'L {cx - s * 0.3} {cy - s * 0.6} Q {cx} {cy - s * 0.7} {cx + s * 0.3} '
                f'{cy - s * 0.6} L {cx + s * 0.75} {cy - s} L {cx + s * 0.8} {cy - s * 0.2} '
                f'C {cx + s * 0.9} {cy + s * 0.6} {cx - s * 0.9} {cy + s * 0.6} {cx - s * 0.8} '
                f'{cy - s * 0.2} Z" fill="{colour}" {ink(2.2)}/>'
                f'<circle cx="{cx - s * 0.3:.1f}" cy="{cy - s * 0.1:.1f}" r="{s * 0.09:.1f}" '
                f'fill="{PLUM}"/><circle cx="{cx + s * 0.3:.1f}" cy="{cy - s * 0.1:.1f}" '
                f'r="{s * 0.09:.1f}" fill="{PLUM}"/>'
                f'<path d="M {cx - s * 0.1} {cy + s * 0.1} L {cx} {cy + s * 0.18} '
                f'L {cx + s * 0.1} {cy + s * 0.1}" fill="none" {ink(1.8)}/>')
    raise ValueError(kind)


def sash(y, hw, colour, bow_colour=None):
    """A band round her waist at height y, with a bow on the side."""
    d = (f"M {350 - hw} {y - 7} Q 350 {y - 3} {350 + hw} {y - 7} L {350 + hw} {y + 7} "
         f"Q 350 {y + 11} {350 - hw} {y + 7} Z")
    return f'<path d="{d}" fill="{colour}" {ink(2.2)}/>' + bow(350 + hw * 0.55, y + 2, 11,
                                                                bow_colour or colour)


def pocket(cx, cy, w, h, colour, trim=WHITE):
    return (f'<path d="M {cx - w / 2} {cy - h / 2} L {cx + w / 2} {cy - h / 2} L {cx + w / 2} '
            f'{cy + h / 2 - 6} Q {cx} {cy + h / 2 + 4} {cx - w / 2} {cy + h / 2 - 6} Z" '
            f'fill="{colour}" {ink(2)}/>'
            f'<path d="M {cx - w / 2 + 3} {cy - h / 2 + 5} L {cx + w / 2 - 3} {cy - h / 2 + 5}" '
            f'stroke="{trim}" stroke-width="2.5" stroke-dasharray="3 3"/>')


def plain_trims():
    """The trims drawn from their own arguments alone, by the name a garment gives them."""
    return {"bow": bow, "motif": motif, "buttons": buttons, "peter_pan": peter_pan_collar,
            "shirt_collar": shirt_collar, "sailor": sailor_collar, "pocket": pocket}

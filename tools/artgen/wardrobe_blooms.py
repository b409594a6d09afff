"""Flowers of many kinds from one generator: petals round a centre, in layers, with leaves."""
import math

from character import PLUM, WHITE, YELLOW, ink, star_path


def petal_path(kind, r, w):
    """One petal pointing up from the centre (0, 0), r long and about 2w wide."""
    if kind == "round":
        return (f"M 0 0 C {-w * 1.3:.1f} {-r * 0.3:.1f} {-w:.1f} {-r:.1f} 0 {-r:.1f} "
                f"C {w:.1f} {-r:.1f} {w * 1.3:.1f} {-r * 0.3:.1f} 0 0 Z")
    if kind == "pointed":
        return (f"M 0 0 C {-w * 1.2:.1f} {-r * 0.35:.1f} {-w * 0.6:.1f} {-r * 0.8:.1f} 0 {-r:.1f} "
                f"C {w * 0.6:.1f} {-r * 0.8:.1f} {w * 1.2:.1f} {-r * 0.35:.1f} 0 0 Z")
    if kind == "notched":     # a cherry blossom's petal
        return (f"M 0 0 C {-w * 1.4:.1f} {-r * 0.3:.1f} {-w * 1.1:.1f} {-r * 1.05:.1f} "
                f"{-w * 0.35:.1f} {-r:.1f} L 0 {-r * 0.82:.1f} L {w * 0.35:.1f} {-r:.1f} "
                f"C {w * 1.1:.1f} {-r * 1.05:.1f} {w * 1.4:.1f} {-r * 0.3:.1f} 0 0 Z")
    if kind == "wide":        # hibiscus, poppy, pansy
        return (f"M 0 0 C {-w * 1.6:.1f} {-r * 0.2:.1f} {-w * 1.5:.1f} {-r:.1f} 0 {-r:.1f} "
                f"C {w * 1.5:.1f} {-r:.1f} {w * 1.6:.1f} {-r * 0.2:.1f} 0 0 Z")
    if kind == "long":        # daisy, sunflower
        return (f"M 0 0 C {-w:.1f} {-r * 0.2:.1f} {-w:.1f} {-r:.1f} 0 {-r:.1f} "
                f"C {w:.1f} {-r:.1f} {w:.1f} {-r * 0.2:.1f} 0 0 Z")
    raise ValueError(kind)


def leaf(cx, cy, length, angle, colour="#6BCB77"):
    return (f'<g transform="translate({cx:.1f} {cy:.1f}) rotate({angle:.1f})">'
            f'<path d="M 0 0 C {length * 0.3:.1f} {-length * 0.32:.1f} {length * 0.75:.1f} '
            f'{-length * 0.3:.1f} {length:.1f} 0 C {length * 0.75:.1f} {length * 0.3:.1f} '
            f'{length * 0.3:.1f} {length * 0.32:.1f} 0 0 Z" fill="{colour}" {ink(2)}/>'
            f'<path d="M {length * 0.12:.1f} 0 L {length * 0.78:.1f} 0" stroke="#3E9E52" '
            f'stroke-width="1.6" stroke-linecap="round"/></g>')


def bloom(cx, cy, r, petals=5, kind="round", colours=("#FF8FC0",), centre=YELLOW,
          layers=1, turn=0.0, centre_r=None, width=None, stroke=2.0, dots=False):
    """A flower: `petals` petals of `kind` (their colours cycling through `colours`), in
    `layers` rings, each smaller and turned, round a centre disc."""
    out = ""
    for layer_i in range(layers):
        lr = r * (1 - 0.28 * layer_i)
        w = (width or math.pi * r / petals * 0.62) * (1 - 0.2 * layer_i)
        rot0 = turn + layer_i * 180.0 / petals
        for i in range(petals):
            c = colours[(i + layer_i) % len(colours)] if layer_i == 0 else \
                colours[min(len(colours) - 1, layer_i)]
            out += (f'<path d="{petal_path(kind, lr, w)}" '
                    f'transform="translate({cx:.1f} {cy:.1f}) '
                    f'rotate({rot0 + i * 360.0 / petals:.1f})" '
                    f'fill="{c}" {ink(stroke)}/>')
    cr = centre_r if centre_r is not None else r * 0.3
    if cr > 0:
        out += f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{cr:.1f}" fill="{centre}" {ink(stroke)}/>'
        if dots:
            for i in range(6):
                a = math.radians(i * 60 + 15)
                out += (f'<circle cx="{cx + cr * 0.55 * math.cos(a):.1f}" '
                        f'cy="{cy + cr * 0.55 * math.sin(a):.1f}" r="{cr * 0.12:.1f}" '
                        f'fill="{PLUM}" opacity="0.5"/>')
        out += (f'<circle cx="{cx - cr * 0.35:.1f}" cy="{cy - cr * 0.35:.1f}" '
                f'r="{cr * 0.3:.1f}" fill="{WHITE}" opacity="0.7"/>')
    return out


def rose(cx, cy, r, colour, dark, light):
    """A rose seen from above: a cup of petals and a spiral in the middle."""
    out = bloom(cx, cy, r, 5, "round", (colour,), colour, 1, 18, 0)
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.1f}" fill="{light}" {ink(2)}/>'
    out += (f'<path d="M {cx} {cy} m {-r * 0.1:.1f} 0 a {r * 0.12:.1f} {r * 0.12:.1f} 0 1 1 '
            f'{r * 0.22:.1f} {r * 0.05:.1f} a {r * 0.26:.1f} {r * 0.26:.1f} 0 1 1 {-r * 0.42:.1f} '
            f'{-r * 0.05:.1f} a {r * 0.4:.1f} {r * 0.4:.1f} 0 1 1 {r * 0.7:.1f} {r * 0.1:.1f}" '
            f'fill="none" stroke="{dark}" stroke-width="2.4" stroke-linecap="round"/>')
    return out


def star_bloom(cx, cy, r, colours):
    """A rainbow flower with a little star in the middle."""
    return (bloom(cx, cy, r, len(colours), "round", colours, YELLOW, 1, 0, r * 0.34)
            + f'<path d="{star_path(cx, cy, r * 0.26, r * 0.12)}" fill="{WHITE}" {ink(1.4)}/>')

"""What the three paint panels share: where their controls sit on the right of the stage, the
stands under them, the reset sponge, the empty colour holder and a few colour helpers.

Every panel lies at the stage's origin, so the places below are stage units. The controls keep
clear of the hand button (740, 290) and of the next button (740, 380).
"""
from pack import layer, span
import screens
from character import PLUM, WHITE, ink, sparkle_path

# The swatch grid: five columns, seven rows, 44 units apart; a swatch is a disc of radius 21.
COLS = (560, 604, 648, 692, 736)
ROWS = tuple(112 + 44 * i for i in range(7))
SWATCH_R = 21
# The picture box of every round swatch or button of the stands, with room for its shadow.
SWATCH_BOX = (-SWATCH_R - 3, -SWATCH_R - 3, 2 * SWATCH_R + 6, 2 * SWATCH_R + 9)


def cell(col, row):
    """Column 0..4 (A..E), row 0..6, as a stage point."""
    return COLS[col], ROWS[row]


# The 24 swatches of the makeup and hair colour panels in reading order: four columns on the
# first four rows, then three, so that the bottom right stays clear for the hand and next buttons.
SWATCH_CELLS = ([cell(c, r) for r in range(4) for c in range(4)]
                + [cell(c, r) for r in (4, 5) for c in range(3)]
                + [cell(0, 6), cell(1, 6)])
# The reset sponge of every paint panel, bottom right of the swatches.
RESET_AT = (652, 380)
RESET_R = 24
RESET_BOX = (RESET_AT[0], RESET_AT[1], RESET_R + 5)
# The hair colour panel's three brush sizes, in a column right of the swatches.
SIZE_CELLS = [cell(4, r) for r in range(3)]


def hexc(rgb):
    return f"#{rgb:06X}"


def mix(colour, other, t):
    """`colour` moved a fraction t towards `other` (both "#RRGGBB")."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def stand_markup(pid, boxes, top, bottom, radius=14):
    """A chunky stand under round controls: `boxes` (cx, cy, half) merge, row by row, into
    rounded bars that together make one shape with one outline, a soft shadow and a gradient.
    Returns the markup and its view box."""
    rows = {}
    for cx, cy, half in boxes:
        rows.setdefault(cy, []).append((cx, half))
    bars = []
    for cy, cells in rows.items():
        cells.sort()
        run = [cells[0]]
        for c in cells[1:]:
            (px, ph), (x, h) = run[-1], c
            if x - h <= px + ph + 1:
                run.append(c)
            else:
                bars.append((cy, run))
                run = [c]
        bars.append((cy, run))
    rects = []
    for cy, run in bars:
        half = max(h for _, h in run)
        x0 = run[0][0] - run[0][1]
        x1 = run[-1][0] + run[-1][1]
        rects.append((x0, cy - half, x1 - x0, 2 * half))
    x0 = min(r[0] for r in rects)
    y0 = min(r[1] for r in rects)
    x1 = max(r[0] + r[2] for r in rects)
    y1 = max(r[1] + r[3] for r in rects)

    def draw(attrs, dy=0, grow=0):
        return "".join(
            f'<rect x="{x - grow}" y="{y - grow + dy}" width="{w + 2 * grow}" '
            f'height="{h + 2 * grow}" rx="{radius + grow}" {attrs}/>' for x, y, w, h in rects)

    grad = (f'<linearGradient id="{pid}_top" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" '
            f'x2="0" y2="{y1}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return (f"<defs>{grad}</defs>"
            + draw(f'fill="{PLUM}" opacity="0.18"', dy=5)
            + draw(f'fill="{PLUM}"', grow=2.6)
            + draw(f'fill="url(#{pid}_top)"')), (x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 14)


def cell_boxes(cells, half=SWATCH_R + 5):
    return [(x, y, half) for x, y in cells]


def sponge_icon(s=1.0):
    """A yellow make-up sponge wiping, with a swish and bubbles: "wipe it all away"."""
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#E8B02E"/>'
                    for x, y, r in ((-7, -1, 2.2), (2, 3, 1.8), (7, -4, 2), (-2, -7, 1.6),
                                    (-8, 7, 1.6), (8, 6, 1.5)))
    return (f'<g transform="scale({s})">'
            f'<path d="M -17 14 C -22 2 -10 -16 6 -18 C 16 -19 22 -10 18 0 C 14 12 -6 20 -17 14 Z" '
            f'fill="#FFE27A" {ink(2.6)}/>' + holes +
            f'<path d="M -10 -12 C -4 -16 4 -16 8 -14" fill="none" stroke="{WHITE}" '
            f'stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="M -20 -18 C -26 -8 -26 6 -20 14" fill="none" stroke="{WHITE}" '
            f'stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="19" cy="14" r="4.5" fill="{WHITE}" {ink(1.8)}/>'
            f'<circle cx="12" cy="20" r="3" fill="{WHITE}" {ink(1.6)}/>'
            f'<path d="{sparkle_path(-18, -20, 6)}" fill="{WHITE}" {ink(1.4)}/></g>')


def reset_sponge(pack):
    """The reset button every paint panel uses: a sponge on a sky-blue disc."""
    name = "panel_reset"
    if name in pack.symbols:
        return name
    r = RESET_R
    pic = pack.picture(name, screens.disc_box(r),
                       screens.button_disc(name, r, "#CFEFFF", "#6CC3F0") + sponge_icon(0.85))
    return pack.symbol(name, 1, [layer("look", span(1, picture=pic))])


def colour_holder(pack):
    """The colour holder `cp`: the game keeps the colour in code, so it draws nothing."""
    name = "panel_colour_holder"
    if name not in pack.symbols:
        pack.symbol(name, 1, [])
    return name


def sparkles(spots, fill=WHITE, stroke=True):
    """Little four-pointed twinkles at (x, y, r)."""
    edge = ink(1.4) if stroke else ""
    return "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{fill}" {edge}/>' for x, y, r in spots)


GOLD = "#F5C542"
SILVER = "#DCD6EA"


def swatch_symbols(pack, prefix, values, markup, layer_name):
    """One one-frame symbol per value, named prefix1, prefix2, ...: markup(pid, value) draws it
    in SWATCH_BOX. Returns the symbol names in order."""
    names = []
    for i, value in enumerate(values, 1):
        pid = f"{prefix}{i}"
        pic = pack.picture(pid, SWATCH_BOX, markup(pid, value))
        names.append(pack.symbol(pid, 1, [layer(layer_name, span(1, picture=pic))]))
    return names

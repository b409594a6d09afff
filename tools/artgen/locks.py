"""The padlocks over premium items and the rewarded-video pop-up `popUnity`.

A lock is a cover with full paint laid over the premium controls of its stage (the last row of
the wardrobe grids, the last swatches of the paint panels, the last two hairstyles), with a
padlock and a little video sign on it: while it shows, presses there reach the lock, which
offers a video. The pop-up sits hidden above every control; its veil stops presses reaching
what lies under it.
"""
import math

from character import (GREEN, HOT_PINK, PLUM, WHITE, YELLOW, heart_path, ink, linear, radial,
                       sparkle_path, star_path)
from pack import layer, span
import screens
import stages
import wardrobe

# Where the paint panels put their swatches and the hairstyle buttons (their modules own
# these places; the numbers after them are the layout they are drawn with today).
try:
    import panel_common as _pc
    import panel_buttons as _pb
    import panel_lipstick as _pl
    SWATCHES = [(x, y, _pc.SWATCH_R) for x, y in _pc.SWATCH_CELLS]
    LIPSTICKS = [(x, y, _pc.SWATCH_R) for x, y in _pl.LIPSTICK_CELLS]
    STYLES = [(x, y, _pb.STYLE_R) for x, y in _pb.STYLE_PLACES]
except (ImportError, AttributeError):
    _ROWS = [112 + 44 * i for i in range(7)]
    SWATCHES = ([(560 + 44 * c, _ROWS[r], 21) for r in range(4) for c in range(4)]
                + [(560 + 44 * c, _ROWS[r], 21) for r in (4, 5) for c in range(3)]
                + [(560, _ROWS[6], 21), (604, _ROWS[6], 21)])
    LIPSTICKS = SWATCHES[:19] + [(604, _ROWS[5], 21), (648, _ROWS[5], 21)]
    STYLES = [(x, y, 40) for x, y in ((590, 130), (685, 130), (590, 225), (685, 225),
                                      (590, 320), (685, 320))]


def _last_rows(cells, rows):
    """The cells of the last `rows` rows of a grid."""
    ys = sorted({y for _, y, _ in cells})[-rows:]
    return [c for c in cells if c[1] in ys]


WARDROBE_ROW = [(x, wardrobe.GRID_ROWS[-1], wardrobe.BUTTON_R) for x in wardrobe.GRID_COLS]
# The cells each lock covers, where they are not the last row of a wardrobe grid.
COVERS = {
    "lock1": _last_rows(SWATCHES, 2),
    "lock222": _last_rows(LIPSTICKS, 1),
    "lockabc2": _last_rows(STYLES, 1),
    "lock333": _last_rows(SWATCHES, 2),
}
# lock name, the stage (frame of Level_1) and the cells it covers, from the stage table
LOCKS = [(r["lock"]["clip"], r["stage"], COVERS.get(r["lock"]["clip"], WARDROBE_ROW))
         for r in stages.ROWS if "lock" in r]
MARGIN = 7        # how far a cover reaches past the controls it covers


# --- the locks -----------------------------------------------------------------------------------

def _bars(cells):
    """One rounded bar per row of cells, in stage units: (x0, y0, x1, y1)."""
    rows = {}
    for x, y, r in cells:
        rows.setdefault(y, []).append((x, r))
    bars = []
    for y, row in sorted(rows.items()):
        r = max(rr for _, rr in row) + MARGIN
        bars.append((min(x for x, _ in row) - r, y - r, max(x for x, _ in row) + r, y + r))
    return bars


def padlock(cx, cy, s, open_=False, body="#FFC93C", shade="#F5A623", gid="lock"):
    """A chunky padlock, its body centred on (cx, cy), about 2s wide; an open one has its
    shackle lifted out of the body on its right leg and swung aside."""
    r, right = s * 0.55, cx + s * 0.55
    if open_:
        top, left_end = cy - s * 1.25, cy - s * 1.0
    else:
        top, left_end = cy - s * 0.75, cy - s * 0.3
    d = (f"M {right:.1f} {cy - s * 0.3:.1f} L {right:.1f} {top:.1f} "
         f"A {r:.1f} {r:.1f} 0 0 0 {cx - r:.1f} {top:.1f} L {cx - r:.1f} {left_end:.1f}")
    turn = f' transform="rotate(-24 {right:.1f} {cy - s * 0.3:.1f})"' if open_ else ""
    shackle = (f'<g{turn}><path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{s * 0.42:.1f}" '
               f'stroke-linecap="round"/><path d="{d}" fill="none" stroke="#D9DCE8" '
               f'stroke-width="{s * 0.22:.1f}" stroke-linecap="round"/></g>')
    return (f"<defs>{linear(gid + '_body', [(0, body), (1, shade)])}</defs>" + shackle
            + f'<rect x="{cx - s:.1f}" y="{cy - s * 0.3:.1f}" width="{2 * s:.1f}" '
              f'height="{s * 1.45:.1f}" rx="{s * 0.32:.1f}" fill="url(#{gid}_body)" {ink(2.8)}/>'
            + f'<circle cx="{cx}" cy="{cy + s * 0.3:.1f}" r="{s * 0.2:.1f}" fill="{PLUM}"/>'
            + f'<path d="M {cx} {cy + s * 0.36:.1f} L {cx} {cy + s * 0.7:.1f}" stroke="{PLUM}" '
              f'stroke-width="{s * 0.16:.1f}" stroke-linecap="round"/>'
            + f'<path d="M {cx - s * 0.7:.1f} {cy - s * 0.05:.1f} L {cx - s * 0.7:.1f} '
              f'{cy + s * 0.8:.1f}" stroke="{WHITE}" stroke-width="{s * 0.14:.1f}" '
              f'stroke-linecap="round" opacity="0.6"/>')


def video_sign(cx, cy, s, fill="#FF4F9A"):
    """A little video screen with a play triangle."""
    return (f'<rect x="{cx - s:.1f}" y="{cy - s * 0.72:.1f}" width="{2 * s:.1f}" '
            f'height="{s * 1.44:.1f}" rx="{s * 0.34:.1f}" fill="{fill}" {ink(2.4)}/>'
            f'<path d="M {cx - s * 0.3:.1f} {cy - s * 0.42:.1f} L {cx + s * 0.46:.1f} {cy} '
            f'L {cx - s * 0.3:.1f} {cy + s * 0.42:.1f} Z" fill="{WHITE}" {ink(1.6)}/>')


def _cover(pid, bars):
    """The cover: the bars joined into one shape with one plum outline, soft stripes on it."""
    def rects(extra=0):
        return "".join(f'<rect x="{x0 - extra:.1f}" y="{y0 - extra:.1f}" '
                       f'width="{x1 - x0 + 2 * extra:.1f}" height="{y1 - y0 + 2 * extra:.1f}" '
                       f'rx="{(y1 - y0) / 2 + extra:.1f}"/>' for x0, y0, x1, y1 in bars)

    def seams(extra=0):
        """Fill between the rows, from one row's middle to the next, so their rounded ends
        join in a straight edge where they line up."""
        out = ""
        for a, b in zip(bars, bars[1:]):
            r = min(a[3] - a[1], b[3] - b[1]) / 2
            x0, x1 = max(a[0], b[0]) - extra, min(a[2], b[2]) - r + extra
            ya, yb = (a[1] + a[3]) / 2, (b[1] + b[3]) / 2
            out += f'<rect x="{x0:.1f}" y="{ya:.1f}" width="{x1 - x0:.1f}" height="{yb - ya:.1f}"/>'
        return out

    y0 = min(b[1] for b in bars)
    y1 = max(b[3] for b in bars)
    # one gradient over the whole cover, so the bars and their seams match
    defs = (f'<linearGradient id="{pid}_fill" gradientUnits="userSpaceOnUse" x1="0" '
            f'y1="{y0}" x2="0" y2="{y1}"><stop offset="0" stop-color="#F7EEFF"/>'
            f'<stop offset="1" stop-color="#E2CCFF"/></linearGradient>'
            + f'<pattern id="{pid}_stripes" patternUnits="userSpaceOnUse" width="18" height="18" '
              f'patternTransform="rotate(35)"><rect width="8" height="18" fill="{WHITE}" '
              f'opacity="0.55"/></pattern>'
            + f'<clipPath id="{pid}_clip">{rects()}{seams()}</clipPath>')
    return (f"<defs>{defs}</defs>"
            f'<g fill="{PLUM}" opacity="0.22" transform="translate(0 4)">{rects()}{seams()}</g>'
            f'<g fill="{PLUM}">{rects(3)}{seams(3)}</g>'
            f'<g fill="url(#{pid}_fill)">{rects()}{seams()}</g>'
            f'<g clip-path="url(#{pid}_clip)"><rect x="0" y="{y0}" width="800" '
            f'height="{y1 - y0}" fill="url(#{pid}_stripes)"/></g>')


def _lock_picture(pack, name, cells):
    bars = _bars(cells)
    x0 = min(b[0] for b in bars) - 6
    y0 = min(b[1] for b in bars) - 6
    x1 = max(b[2] for b in bars) + 6
    y1 = max(b[3] for b in bars) + 10
    # the padlock on the widest bar, the video sign beside it
    main = max(bars, key=lambda b: b[2] - b[0])
    cx, cy = (main[0] + main[2]) / 2, (main[1] + main[3]) / 2
    s = min(20.0, (main[3] - main[1]) * 0.34)
    pid = f"lock_{name}"
    art = (_cover(pid, bars)
           + padlock(cx - s * 0.8, cy + s * 0.18, s, gid=pid)
           + video_sign(cx + s * 1.55, cy + s * 0.05, s * 0.78)
           + f'<path d="{sparkle_path(main[0] + 20, main[1] + 14, 7)}" fill="{WHITE}" {ink(1.4)}/>'
           + f'<path d="{sparkle_path(main[2] - 18, main[3] - 14, 6)}" fill="{WHITE}" '
             f'{ink(1.4)}/>')
    # drawn in stage units; the picture's reference point is the padlock, where it is placed
    body = f'<g transform="translate({-cx:.1f} {-cy:.1f})">{art}</g>'
    pic = pack.picture(pid, (x0 - cx, y0 - cy, x1 - x0, y1 - y0), body)
    return pic, (cx, cy)


def _locks(pack):
    for name, frame, cells in LOCKS:
        pic, (x, y) = _lock_picture(pack, name, cells)
        pack.symbol(f"lock_{name}", 1, [layer("look", span(1, picture=pic))])
        pack.contribute("Level_1", "stage_tools", layer(
            name, span(frame, symbol=f"lock_{name}", name=name, x=round(x, 1), y=round(y, 1))))


# --- the pop-up ----------------------------------------------------------------------------------

POP_AT = (400, 240)               # the pop-up's reference point: the middle of the stage
PANEL = (-215, -150, 430, 300)    # x, y, w, h around it
WATCH_AT = (0, 88)
CLOSE_AT = (196, -132)


def gift(cx, cy, s):
    """A present with a bow."""
    return (f'<rect x="{cx - s:.1f}" y="{cy - s * 0.45:.1f}" width="{2 * s:.1f}" '
            f'height="{s * 1.45:.1f}" rx="{s * 0.14:.1f}" fill="#FF6FAE" {ink(2.6)}/>'
            f'<rect x="{cx - s * 1.12:.1f}" y="{cy - s * 0.78:.1f}" width="{2.24 * s:.1f}" '
            f'height="{s * 0.42:.1f}" rx="{s * 0.1:.1f}" fill="#FF8FC0" {ink(2.6)}/>'
            f'<rect x="{cx - s * 0.18:.1f}" y="{cy - s * 0.78:.1f}" width="{s * 0.36:.1f}" '
            f'height="{s * 1.78:.1f}" fill="{YELLOW}" {ink(2)}/>'
            f'<path d="M {cx} {cy - s * 0.78:.1f} C {cx - s * 0.3:.1f} {cy - s * 1.3:.1f} '
            f'{cx - s * 0.9:.1f} {cy - s * 1.2:.1f} {cx - s * 0.6:.1f} {cy - s * 0.8:.1f} Z '
            f'M {cx} {cy - s * 0.78:.1f} C {cx + s * 0.3:.1f} {cy - s * 1.3:.1f} '
            f'{cx + s * 0.9:.1f} {cy - s * 1.2:.1f} {cx + s * 0.6:.1f} {cy - s * 0.8:.1f} Z" '
            f'fill="{YELLOW}" {ink(2.2)}/>')


def _pop_pictures(pack):
    veil = pack.picture("pop_veil", (-POP_AT[0], -POP_AT[1], 800, 480),
                        f'<rect x="{-POP_AT[0]}" y="{-POP_AT[1]}" width="800" height="480" '
                        f'fill="{PLUM}" opacity="0.55"/>')
    x, y, w, h = PANEL
    defs = radial("pop_panel_fill", [(0, "#FFFFFF"), (1, "#FFE3F0")], cx="50%", cy="30%",
                  r="80%")
    rays = "".join(
        f'<path d="M -80 -40 L {-80 + 90 * math.cos(math.radians(a)):.1f} '
        f'{-40 + 90 * math.sin(math.radians(a)):.1f}" stroke="#FFE48A" stroke-width="10" '
        f'stroke-linecap="round" opacity="0.55"/>' for a in range(0, 360, 30))
    art = (f"<defs>{defs}</defs>"
           f'<rect x="{x}" y="{y + 8}" width="{w}" height="{h}" rx="36" fill="{PLUM}" '
           f'opacity="0.3"/>'
           f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="36" fill="url(#pop_panel_fill)" '
           f'{ink(4)}/>'
           f'<rect x="{x + 10}" y="{y + 10}" width="{w - 20}" height="{h - 20}" rx="28" '
           f'fill="none" stroke="#FFB3D6" stroke-width="4" stroke-dasharray="2 12" '
           f'stroke-linecap="round"/>'
           # a video played ...
           + rays
           + f'<circle cx="-80" cy="-40" r="58" fill="#FFF3B0" opacity="0.7"/>'
           + video_sign(-80, -40, 44, "#FF4F9A")
           # ... opens the lock and brings a present
           + f'<path d="M -14 -40 L 22 -40" stroke="{PLUM}" stroke-width="12" '
             f'stroke-linecap="round"/><path d="M -14 -40 L 22 -40" stroke="{YELLOW}" '
             f'stroke-width="6" stroke-linecap="round"/>'
           + f'<path d="M 20 -54 L 38 -40 L 20 -26 Z" fill="{YELLOW}" {ink(3)}/>'
           + padlock(88, -24, 26, open_=True, gid="pop_panel_lock")
           + gift(146, -10, 26)
           + "".join(f'<path d="{sparkle_path(px, py, r)}" fill="{c}" {ink(1.6)}/>'
                     for px, py, r, c in ((-150, -104, 12, YELLOW), (60, -104, 10, WHITE),
                                          (176, -70, 9, YELLOW), (-170, 10, 8, WHITE),
                                          (120, 30, 8, WHITE)))
           + f'<path d="{star_path(-16, -100, 10, 5)}" fill="{YELLOW}" {ink(2)}/>'
           + f'<path d="{heart_path(180, 16, 9)}" fill="{HOT_PINK}" {ink(2)}/>')
    panel = pack.picture("pop_panel", (x - 6, y - 6, w + 12, h + 20), art)
    return veil, panel


def _pop_buttons(pack):
    # watch the video: a big green button with a play sign in a screen
    w, h = 190, 76
    face = radial("btn_watch_video_face", [(0, "#9BF59E"), (1, GREEN)], cx="40%", cy="30%",
                  r="80%")
    art = (f"<defs>{face}</defs>"
           f'<rect x="{-w / 2 - 10}" y="{-h / 2 - 10}" width="{w + 20}" height="{h + 20}" '
           f'rx="{h / 2 + 10}" fill="{YELLOW}" opacity="0.35"/>'
           f'<rect x="{-w / 2}" y="{-h / 2 + 5}" width="{w}" height="{h}" rx="{h / 2}" '
           f'fill="{PLUM}" opacity="0.25"/>'
           f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="{h / 2}" '
           f'fill="url(#btn_watch_video_face)" {ink(3.5)}/>'
           f'<ellipse cx="-20" cy="{-h / 2 + 16}" rx="64" ry="10" fill="{WHITE}" opacity="0.45"/>'
           f'<path d="M -22 -26 L 30 0 L -22 26 Z" fill="{WHITE}" {ink(3.5)}/>'
           f'<path d="{sparkle_path(w / 2 - 22, -h / 2 + 8, 10)}" fill="{WHITE}" {ink(1.6)}/>')
    watch = pack.picture("btn_watch_video", (-w / 2 - 12, -h / 2 - 12, w + 24, h + 26), art)
    pack.symbol("btn_watch_video", 1, [layer("look", span(1, picture=watch))])
    r = 26
    x_mark = ('<path d="M -9 -9 L 9 9 M 9 -9 L -9 9" stroke="{0}" stroke-width="{1}" '
              'stroke-linecap="round"/>')
    close = pack.picture("btn_close_pop", screens.disc_box(r),
                         screens.button_disc("btn_close_pop", r, "#FFB3C1", "#FF5C7A")
                         + x_mark.format(PLUM, 10) + x_mark.format(WHITE, 5))
    pack.symbol("btn_close_pop", 1, [layer("look", span(1, picture=close))])


def _pop(pack):
    veil, panel = _pop_pictures(pack)
    _pop_buttons(pack)
    pack.symbol("pop_312", 1, [
        layer("veil", span(1, picture=veil)),
        layer("panel", span(1, picture=panel)),
        layer("watchVideo", span(1, symbol="btn_watch_video", name="watchVideo",
                                 x=WATCH_AT[0], y=WATCH_AT[1])),
        layer("close", span(1, symbol="btn_close_pop", name="close", x=CLOSE_AT[0],
                            y=CLOSE_AT[1])),
    ])
    pack.contribute("Level_1", "popups", layer("popUnity", span(
        (1, 16), symbol="pop_312", name="popUnity", x=POP_AT[0], y=POP_AT[1], visible=False)))


def build(pack):
    _locks(pack)
    _pop(pack)

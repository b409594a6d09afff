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
# Beside the premium items, clear of every other control: where each lock shows its padlock
# badge with the stored unlock value (`nr_rec`) in its window.
PANEL_BADGE = (692, 332)            # the empty cell at the end of the paint panels' last rows
STYLE_BADGE = (637.5, 360)          # between and below the two premium hairstyles
WARDROBE_BADGE = (wardrobe.GRID_COLS[1], wardrobe.GRID_ROWS[-1] + 46)   # under the middle premium item
BADGES = {"lock1": PANEL_BADGE, "lock222": PANEL_BADGE, "lockabc2": STYLE_BADGE,
          "lock333": PANEL_BADGE}
# lock name, the stage (frame of Level_1), the cells it covers and its badge, from the stage
# table
LOCKS = [(r["lock"]["clip"], r["stage"], COVERS.get(r["lock"]["clip"], WARDROBE_ROW),
          BADGES.get(r["lock"]["clip"], WARDROBE_BADGE)) for r in stages.ROWS if "lock" in r]
NR_REC_STAGES = stages.lock_span()   # the game writes `nr_rec` on these stages' entries
MARGIN = 3        # how far a cover reaches past the control it covers
BADGE_R = 21      # the padlock badge's disc
WINDOW = (-9, -3, 18, 17)    # x, y, w, h of the badge's window, round its centre
DIGIT_SIZE = 14


# --- the locks -----------------------------------------------------------------------------------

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


STRIPE_TURN = 35      # degrees the cover's frost stripes lean
STRIPE_PITCH = 14     # from one stripe to the next
STRIPE_WIDTH = 6


def frost_stripes(x, y, r):
    """The cover's white stripes, each cut to the disc of radius r round (x, y), as one path of
    plain shapes (two straight sides and two arcs each): the stripes lie on one grid for every
    cover, leaning STRIPE_TURN degrees, and are cheap to draw at any scale."""
    c, s = math.cos(math.radians(STRIPE_TURN)), math.sin(math.radians(STRIPE_TURN))
    uc, vc = x * c + y * s, -x * s + y * c      # the centre across and along the stripes

    def at(u, v):
        return f"{u * c - v * s:.2f} {u * s + v * c:.2f}"

    parts = []
    for k in range(math.floor((uc - r) / STRIPE_PITCH), math.floor((uc + r) / STRIPE_PITCH) + 1):
        a = max(k * STRIPE_PITCH, uc - r)
        b = min(k * STRIPE_PITCH + STRIPE_WIDTH, uc + r)
        if b - a < 0.01:
            continue
        ha = math.sqrt(max(0.0, r * r - (a - uc) ** 2))
        hb = math.sqrt(max(0.0, r * r - (b - uc) ** 2))
        parts.append(f"M {at(a, vc - ha)} L {at(a, vc + ha)} A {r} {r} 0 0 0 {at(b, vc + hb)} "
                     f"L {at(b, vc - hb)} A {r} {r} 0 0 0 {at(a, vc - ha)} Z")
    return " ".join(parts)


def _item_cover(pid, x, y, r):
    """A frosted disc over one premium item, which shows through it, with a little padlock."""
    rr = r + MARGIN
    defs = (f'<radialGradient id="{pid}_frost" cx="40%" cy="30%" r="75%">'
            f'<stop offset="0" stop-color="#FBF6FF" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#D9C2FF" stop-opacity="0.8"/></radialGradient>')
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{x}" cy="{y}" r="{rr}" fill="url(#{pid}_frost)" {ink(3)}/>'
            f'<path d="{frost_stripes(x, y, rr - 1.5)}" fill="{WHITE}" fill-opacity="0.45"/>'
            + padlock(x + rr * 0.45, y + rr * 0.42, max(7.0, rr * 0.26), gid=pid + "_pad"))


def badge_back(pid, cx, cy):
    """The badge's golden disc."""
    return (f'<g transform="translate({cx} {cy})">'
            + screens.button_disc(pid, BADGE_R, "#FFF4C9", "#FFC93C") + "</g>")


def unlocked_badge_markup(pid, cx, cy):
    """What shows once the lock has gone: an open padlock round the window where `nr_rec`
    shows the unlock value, and a sparkle."""
    wx, wy, ww, wh = WINDOW
    return (badge_back(pid, cx, cy)
            + padlock(cx, cy + 2, 13, open_=True, body="#BDF5C0", shade="#7CD98A", gid=pid)
            + f'<rect x="{cx + wx}" y="{cy + wy}" width="{ww}" height="{wh}" rx="4" '
              f'fill="{WHITE}" {ink(2)}/>'
            + f'<path d="{sparkle_path(cx + 14, cy - 14, 6)}" fill="{WHITE}" {ink(1.4)}/>')


def locked_badge_markup(pid, cx, cy):
    """The lock's own badge: a closed padlock on a golden disc with a little video sign; its
    window is all but clear, so `nr_rec` below shows through it."""
    wx, wy, ww, wh = WINDOW
    cut = (f'<mask id="{pid}_window" maskUnits="userSpaceOnUse" x="{cx - 40}" y="{cy - 40}" '
           f'width="80" height="80"><rect x="{cx - 40}" y="{cy - 40}" width="80" height="80" '
           f'fill="{WHITE}"/><rect x="{cx + wx}" y="{cy + wy}" width="{ww}" height="{wh}" '
           f'rx="4" fill="#000000"/></mask>')
    return (f"<defs>{cut}</defs><g mask=\"url(#{pid}_window)\">"
            + badge_back(pid, cx, cy)
            + padlock(cx, cy + 2, 13, gid=pid)
            # a veil too faint to see, so that a press on the window still reaches the lock
            + f'</g><rect x="{cx + wx}" y="{cy + wy}" width="{ww}" height="{wh}" rx="4" '
              f'fill="{WHITE}" opacity="0.06" {ink(2)}/>'
            + video_sign(cx + 17, cy - 15, 7))


def _lock_picture(pack, name, cells, badge):
    """The lock's covers over its premium items and its badge, drawn in stage units; the
    picture's reference point is the badge, where the lock is placed."""
    pid = f"lock_{name}"
    bx, by = badge
    art = "".join(_item_cover(f"{pid}_{k}", x, y, r) for k, (x, y, r) in enumerate(cells))
    art += locked_badge_markup(pid + "_badge", bx, by)
    x0 = min([x - r for x, _, r in cells] + [bx - BADGE_R]) - MARGIN - 6
    y0 = min([y - r for _, y, r in cells] + [by - BADGE_R - 14]) - MARGIN - 6
    x1 = max([x + r for x, _, r in cells] + [bx + BADGE_R + 10]) + MARGIN + 6
    y1 = max([y + r for _, y, r in cells] + [by + BADGE_R]) + MARGIN + 10
    body = f'<g transform="translate({-bx:.1f} {-by:.1f})">{art}</g>'
    return pack.picture(pid, (x0 - bx, y0 - by, x1 - x0, y1 - y0), body)


def _stage_spans(frames_and_spots, make):
    """Spans for the lock stages: one per run of stages whose badge sits at the same place."""
    spans, run = [], None
    for frame, spot in frames_and_spots:
        if run and run[1] == frame - 1 and run[2] == spot:
            run = (run[0], frame, spot)
            continue
        if run:
            spans.append(make(run))
        run = (frame, frame, spot)
    spans.append(make(run))
    return spans


def _value_display(pack):
    """`nr_rec` in the window of the badges, and the unlocked badge under it: drawn below the
    locks, so they show through a lock's window, and alone once the lock has gone. On the lip
    texture stage, which has no lock, the value is kept unseen."""
    spots = {frame: badge for _, frame, _, badge in LOCKS}
    open_pics = {}
    for spot in sorted(set(spots.values())):
        pid = f"lock_open_badge_{len(open_pics) + 1}"
        open_pics[spot] = pack.picture(pid, (spot[0] - 26, spot[1] - 26, 52, 58),
                                       unlocked_badge_markup(pid, *spot))
    first, last = NR_REC_STAGES
    stages = [(f, spots.get(f)) for f in range(first, last + 1)]
    pack.contribute("Level_1", "stage_tools", layer("unlocked_badge", *_stage_spans(
        [(f, s) for f, s in stages if s], lambda r: span(r[:2], picture=open_pics[r[2]],
                                                         pointer=False))))
    wx, wy, ww, wh = WINDOW

    def text_span(run):
        first_frame, last_frame, spot = run
        x, y = spot if spot else PANEL_BADGE
        return span((first_frame, last_frame), name="nr_rec", x=x + wx, y=y + wy - 0.5,
                    pointer=False, visible=bool(spot), text={
                        "text": "0", "size": DIGIT_SIZE, "colour": PLUM, "width": ww,
                        "height": wh, "align": "center", "bold": True})

    pack.contribute("Level_1", "stage_tools",
                    layer("nr_rec", *_stage_spans(stages, text_span)))


def _locks(pack):
    _value_display(pack)
    for name, frame, cells, badge in LOCKS:
        pic = _lock_picture(pack, name, cells, badge)
        pack.symbol(f"lock_{name}", 1, [layer("look", span(1, picture=pic))])
        pack.contribute("Level_1", "stage_tools", layer(
            name, span(frame, symbol=f"lock_{name}", name=name, x=badge[0], y=badge[1])))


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

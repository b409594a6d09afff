"""The album (`Album`): the photos of the finished looks, big thumbnails six to a page, and one
shown large in the viewer; and the album button of the level-selection screen."""
from pack import PLUM, layer, span
from character import (HOT_PINK, LILAC, PURPLE, TURQUOISE, WHITE, YELLOW, heart_path, ink, radial,
                       sparkle_path, star_path)
from screens import button_disc, disc_box

THUMB = (142, 142)             # a photo on a page (photos are square, her in the middle)
# two rows under the title ribbon, the lower one clear of the advert banner (from y 430)
SLOT_PLACES = [(222 + c * 178, 172 + r * 170) for r in range(2) for c in range(3)]
LARGE = (340, 340)             # a photo in the viewer
# above the advert banner along the bottom edge (from y 430), which is drawn over every screen
LARGE_CENTRE = (400, 232)


def album_icon(s=1.0):
    """A plump photo book with a heart on its cover."""
    return (f'<g transform="scale({s})">'
            f'<rect x="-22" y="-18" width="44" height="36" rx="6" fill="{WHITE}" {ink(2.6)}/>'
            f'<rect x="-18" y="-22" width="40" height="38" rx="6" fill="{YELLOW}" {ink(2.6)}/>'
            f'<rect x="-18" y="-22" width="8" height="38" rx="3" fill="#FFB02E" {ink(2)}/>'
            f'<path d="{heart_path(6, -3, 8)}" fill="{HOT_PINK}" {ink(2)}/></g>')


def _album_button(pack):
    r = 34
    b1 = pack.picture("btn_album_1", disc_box(r),
                      button_disc("btn_album_1", r, "#FFE08A", "#FFB02E") + album_icon(1.0))
    b2 = pack.picture("btn_album_2", disc_box(r + 2, True),
                      button_disc("btn_album_2", r + 2, "#FFF0B8", "#FFC857", hot=True)
                      + album_icon(1.1))
    pack.symbol("btn_album", 2, [layer("look", span(1, picture=b1), span(2, picture=b2))],
                stops=[1, 2])


def _close_button(pack):
    r = 30
    cross = "M -11 -11 L 11 11 M 11 -11 L -11 11"
    pic = pack.picture("btn_close", disc_box(r),
                       button_disc("btn_close", r, "#FF9CC8", HOT_PINK)
                       + f'<path d="{cross}" fill="none" stroke="{PLUM}" stroke-width="10" '
                       f'stroke-linecap="round"/>'
                       f'<path d="{cross}" fill="none" stroke="{WHITE}" stroke-width="5.5" '
                       f'stroke-linecap="round"/>')
    pack.symbol("btn_close", 1, [layer("look", span(1, picture=pic))])


def _arrow_button(pack, name, turn):
    r = 26
    arrow = "M -8 -13 L 9 0 L -8 13 Z"
    pic = pack.picture(name, disc_box(r),
                       button_disc(name, r, "#C9A3FF", PURPLE)
                       + f'<path d="{arrow}" transform="rotate({turn})" fill="{WHITE}" '
                       f'{ink(3)}/>')
    pack.symbol(name, 1, [layer("look", span(1, picture=pic))])


def _mat(pid, w, h, pad):
    """A white photo mount round a photo of w x h centred on (0, 0); the photo area is empty."""
    W, H = w + 2 * pad, h + 2 * pad
    return (f'<rect x="{-W / 2}" y="{-H / 2 + 5}" width="{W}" height="{H}" rx="12" '
            f'fill="{PLUM}" opacity="0.22"/>'
            f'<rect x="{-W / 2}" y="{-H / 2}" width="{W}" height="{H}" rx="12" fill="{WHITE}" '
            f'{ink(3)}/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="4" fill="#F3EAFF" '
            f'stroke="#D9C6F0" stroke-width="2"/>')


def _slot(pack):
    """A page's place for one photo: its mount and, hidden, the box the photo is put in."""
    w, h = THUMB
    pad = 9
    mat = pack.picture("album_slot", (-w / 2 - pad - 3, -h / 2 - pad - 3, w + 2 * pad + 6,
                                      h + 2 * pad + 12), _mat("album_slot", w, h, pad))
    area = pack.picture("album_photo_area", (-w / 2, -h / 2, w, h),
                        f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#000"/>')
    # tape over two corners, drawn over the photo
    tape = "".join(
        f'<rect x="-16" y="-7" width="32" height="14" rx="3" fill="{c}" opacity="0.85" '
        f'transform="translate({x} {y}) rotate({a})"/>'
        for x, y, a, c in ((-w / 2 + 6, -h / 2 + 2, -35, "#FFD6E8"), (w / 2 - 6, -h / 2 + 2, 35, "#C9F2E6")))
    tape_pic = pack.picture("album_slot_tape", (-w / 2 - 20, -h / 2 - 18, w + 40, 40), tape)
    pack.symbol("album_slot", 1, [
        layer("mat", span(1, picture=mat)),
        layer("photo_area", span(1, picture=area, name="photo_area", alpha=0)),
        layer("tape", span(1, picture=tape_pic, pointer=False)),
    ])


def _viewer(pack):
    """One photo large over a dimmed page, with its own close button."""
    w, h = LARGE
    cx, cy = LARGE_CENTRE
    dim = pack.picture("album_viewer_dim", (0, 0, 800, 480),
                       f'<rect width="800" height="480" fill="{PLUM}" opacity="0.55"/>')
    pad = 10
    mat = pack.picture("album_viewer_mat", (-w / 2 - pad - 3, -h / 2 - pad - 3, w + 2 * pad + 6,
                                            h + 2 * pad + 12), _mat("album_viewer", w, h, pad))
    area = pack.picture("album_large_area", (-w / 2, -h / 2, w, h),
                        f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#000"/>')
    pack.symbol("album_viewer", 1, [
        layer("dim", span(1, picture=dim)),
        layer("mat", span(1, picture=mat, x=cx, y=cy)),
        layer("photo_area", span(1, picture=area, name="photo_area", x=cx, y=cy, alpha=0)),
        layer("viewer_close", span(1, symbol="btn_close", name="viewer_close",
                                   x=cx + w / 2 + 4, y=cy - h / 2 - 4)),
    ])


def _empty(pack):
    """No photo yet: an empty frame and a camera with a heart, waiting."""
    body = (f'<rect x="-120" y="-78" width="240" height="156" rx="16" fill="{WHITE}" '
            f'opacity="0.7" stroke="{PLUM}" stroke-width="4" stroke-dasharray="14 10"/>'
            f'<rect x="-46" y="-26" width="92" height="62" rx="14" fill="{TURQUOISE}" {ink(3)}/>'
            f'<rect x="-20" y="-38" width="40" height="16" rx="6" fill="{TURQUOISE}" {ink(3)}/>'
            f'<circle cx="0" cy="5" r="21" fill="{WHITE}" {ink(3)}/>'
            f'<path d="{heart_path(0, 3, 10)}" fill="{HOT_PINK}" {ink(2)}/>'
            f'<path d="{sparkle_path(70, -48, 14)}" fill="{YELLOW}" {ink(2)}/>'
            f'<path d="{sparkle_path(-72, 46, 10)}" fill="{WHITE}" {ink(2)}/>')
    pic = pack.picture("album_empty", (-126, -84, 252, 170), body)
    pack.symbol("album_empty", 1, [layer("look", span(1, picture=pic))])


def _background(pack):
    defs = radial("album_bg_fill", [(0, "#FFF6FB"), (1, LILAC)], cx="50%", cy="40%", r="80%")
    stars = "".join(f'<path d="{star_path(x, y, r)}" fill="{WHITE}" opacity="0.55"/>'
                    for x, y, r in ((130, 40, 10), (250, 452, 8), (560, 456, 9), (690, 96, 7),
                                    (40, 300, 8), (766, 400, 9)))
    body = (f"<defs>{defs}</defs>"
            f'<rect width="800" height="480" fill="url(#album_bg_fill)"/>' + stars +
            # the album's title: the book on a ribbon
            f'<path d="M 318 30 L 482 30 L 470 52 L 482 74 L 318 74 L 330 52 Z" fill="{HOT_PINK}" '
            f'{ink(3)}/>'
            f'<g transform="translate(400 52)">{album_icon(0.95)}</g>')
    return pack.picture("album_bg", (0, 0, 800, 480), body)


def build(pack):
    _album_button(pack)
    _close_button(pack)
    _arrow_button(pack, "btn_page_prev", 180)
    _arrow_button(pack, "btn_page_next", 0)
    _slot(pack)
    _viewer(pack)
    _empty(pack)
    layers = [layer("background", span(1, picture=_background(pack))),
              layer("album_empty", span(1, symbol="album_empty", name="album_empty", x=400,
                                        y=250))]
    for i, (x, y) in enumerate(SLOT_PLACES):
        layers.append(layer(f"photo{i + 1}", span(1, symbol="album_slot", name=f"photo{i + 1}",
                                                  x=x, y=y)))
    layers += [
        layer("page_prev", span(1, symbol="btn_page_prev", name="page_prev", x=88, y=254)),
        layer("page_next", span(1, symbol="btn_page_next", name="page_next", x=712, y=254)),
        layer("close_btn", span(1, symbol="btn_close", name="close_btn", x=52, y=52)),
        layer("viewer", span(1, symbol="album_viewer", name="viewer", visible=False)),
    ]
    pack.symbol("Album", 1, layers)

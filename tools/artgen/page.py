"""What the browser's page shows around the game: the picture that asks a player holding a
phone upright to turn it on its side. No words: an upright phone, a curved arrow, and the same
phone lying on its side with a smiling star on its screen."""
from character import HOT_PINK, LILAC, PINK, PLUM, WHITE, YELLOW, ink, sparkle_path, star_path


def _phone(w, h, screen):
    """A rounded phone of w x h centred on (0, 0), with `screen` drawn on its glass."""
    return (f'<rect x="{-w / 2 + 3}" y="{-h / 2 + 6}" width="{w}" height="{h}" rx="18" fill="{PLUM}" opacity="0.25"/>'
            f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="18" fill="{LILAC}" {ink(4)}/>'
            f'<rect x="{-w / 2 + 10}" y="{-h / 2 + 10}" width="{w - 20}" height="{h - 20}" rx="10" '
            f'fill="{WHITE}" {ink(2.5)}/>' + screen)


def _star_face(r):
    eyes = (f'<circle cx="{-r * 0.22:.1f}" cy="{-r * 0.08:.1f}" r="{r * 0.08:.1f}" fill="{PLUM}"/>'
            f'<circle cx="{r * 0.22:.1f}" cy="{-r * 0.08:.1f}" r="{r * 0.08:.1f}" fill="{PLUM}"/>')
    smile = (f'<path d="M {-r * 0.2:.1f} {r * 0.12:.1f} Q 0 {r * 0.32:.1f} {r * 0.2:.1f} {r * 0.12:.1f}" '
             f'fill="none" {ink(2.5)}/>')
    return f'<path d="{star_path(0, 0, r, r * 0.5)}" fill="{YELLOW}" {ink(3)}/>' + eyes + smile


def build(pack):
    upright = _phone(92, 160, "")
    lying = _phone(200, 114, _star_face(34))
    # A fat curved arrow from the upright phone over to the one on its side.
    arrow = (f'<path d="M -64 -78 Q 0 -150 70 -96" fill="none" stroke="{PLUM}" stroke-width="20" '
             'stroke-linecap="round"/>'
             f'<path d="M -64 -78 Q 0 -150 70 -96" fill="none" stroke="{HOT_PINK}" stroke-width="12" '
             'stroke-linecap="round"/>'
             f'<path d="M 52 -122 L 92 -84 L 40 -74 Z" fill="{HOT_PINK}" {ink(3.5)}/>')
    sparkles = "".join(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" {ink(2)}/>'
                       for x, y, r in ((-170, -110, 14), (200, -140, 12), (190, 110, 10), (-190, 120, 9)))
    body = (f'<circle cx="0" cy="0" r="230" fill="{PINK}" opacity="0.55"/>'
            f'<g transform="translate(-120 20) rotate(-8)">{upright}</g>'
            f'<g transform="translate(110 40)">{lying}</g>'
            + arrow + sparkles)
    pack.picture("page_turn_device", (-240, -240, 480, 480), body)

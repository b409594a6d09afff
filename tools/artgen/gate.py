"""The parental gate: a veil over the game and a card for grown-ups. The card asks in words for
three numbers (the game writes the question into its text field) and offers a keypad of the ten
digits; three dots fill as the numbers are tapped. It is the one place in the game with words:
a grown-up reads it at once, a child who cannot read the words cannot pass."""
from character import PLUM, WHITE, ink
from pack import layer, span
from screens import button_disc, disc_box

CARD = (180, 70, 440, 340)           # x, y, w, h of the card on the stage
KEY_W, KEY_H, KEY_GAP = 64, 58, 12
KEY_ROWS = ((1, 2, 3, 4, 5), (6, 7, 8, 9, 0))
KEYS_TOP = 266                       # the centre of the first row of keys
QUESTION_BOX = (200, 140, 400, 34)   # x, y, w, h of the question's text field
DOTS_Y = 206
CLOSE_AT = (588, 96)
KEY_FILL, KEY_SHADE = "#FFFFFF", "#FCD9E8"


def _key(pack, digit):
    """A chunky rounded key with its digit, centred on its reference point."""
    pid = f"gate_key{digit}"
    body = (f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{KEY_FILL}"/><stop offset="1" stop-color="{KEY_SHADE}"/>'
            '</linearGradient></defs>'
            f'<rect x="{-KEY_W / 2 + 2}" y="{-KEY_H / 2 + 5}" width="{KEY_W}" height="{KEY_H}" rx="16" '
            f'fill="{PLUM}" opacity="0.25"/>'
            f'<rect x="{-KEY_W / 2}" y="{-KEY_H / 2}" width="{KEY_W}" height="{KEY_H}" rx="16" '
            f'fill="url(#{pid}_g)" {ink(3)}/>'
            f'<text x="0" y="11" font-family="DejaVu Sans" font-weight="bold" font-size="30" '
            f'text-anchor="middle" fill="{PLUM}">{digit}</text>')
    pic = pack.picture(pid, (-KEY_W / 2 - 4, -KEY_H / 2 - 4, KEY_W + 10, KEY_H + 12), body)
    return pack.symbol(pid, 1, [layer("look", span(1, picture=pic))])


def _dots(pack):
    """Three dots, filled one by one as the numbers are tapped: frame n has n - 1 filled."""
    frames = []
    for filled in range(4):
        body = "".join(
            f'<circle cx="{(i - 1) * 30}" cy="0" r="9" fill="{"#E0559B" if i < filled else WHITE}" {ink(2.5)}/>'
            for i in range(3))
        frames.append(pack.picture(f"gate_dots_{filled}", (-44, -13, 88, 26), body))
    return pack.symbol("gate_dots", 4, [
        layer("dots", *[span(f, picture=pic) for f, pic in enumerate(frames, start=1)])],
        stops=[1, 2, 3, 4])


def _close(pack):
    r = 22
    cross = "M -7 -7 L 7 7 M 7 -7 L -7 7"
    pic = pack.picture("gate_close", disc_box(r),
                       button_disc("gate_close", r, "#FFFFFF", "#D9C6F0")
                       + f'<path d="{cross}" stroke="{PLUM}" stroke-width="8" stroke-linecap="round"/>'
                       + f'<path d="{cross}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>')
    return pack.symbol("gate_close", 1, [layer("look", span(1, picture=pic))])


def build(pack):
    veil = pack.picture("gate_veil", (0, 0, 800, 480),
                        f'<rect width="800" height="480" fill="{PLUM}" fill-opacity="0.72"/>')
    x, y, w, h = CARD
    card = pack.picture("gate_card", (x - 4, y - 4, w + 12, h + 14), (
        f'<rect x="{x + 4}" y="{y + 8}" width="{w}" height="{h}" rx="28" fill="{PLUM}" opacity="0.35"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="28" fill="#FFF4E8" {ink(3)}/>'
        f'<text x="400" y="{y + 46}" font-family="DejaVu Sans" font-weight="bold" font-size="24" '
        f'text-anchor="middle" fill="{PLUM}">For grown-ups</text>'))
    qx, qy, qw, qh = QUESTION_BOX
    keys = []
    for row, digits in enumerate(KEY_ROWS):
        for col, digit in enumerate(digits):
            kx = 400 + (col - 2) * (KEY_W + KEY_GAP)
            ky = KEYS_TOP + row * (KEY_H + KEY_GAP)
            keys.append(layer(f"key{digit}", span(1, symbol=_key(pack, digit), name=f"key{digit}", x=kx, y=ky)))
    pack.symbol("parental_gate", 1, [
        layer("veil", span(1, symbol=pack.symbol("gate_veil", 1, [layer("look", span(1, picture=veil))]),
                           name="veil")),
        layer("card", span(1, symbol=pack.symbol("gate_card", 1, [layer("look", span(1, picture=card))]),
                           name="card")),
        layer("question", span(1, name="question", x=qx, y=qy, pointer=False, text={
            "text": "", "size": 22, "colour": PLUM, "width": qw, "height": qh, "align": "center",
            "bold": False})),
        layer("entered", span(1, symbol=_dots(pack), name="entered", x=400, y=DOTS_Y)),
        *keys,
        layer("close", span(1, symbol=_close(pack), name="close_btn", x=CLOSE_AT[0], y=CLOSE_AT[1])),
    ])

"""The dressing corner of the wardrobe stages: a folding screen behind her, hiding the salon
chair, a round rug and a little podium she stands on. Stage units, placed at (0, 0)."""
from character import WHITE, heart_path, ink, linear, radial, sparkle_path, star_path

SCREEN = (184, 476, 146, 412)      # x0, x1, top, bottom of the folding screen
FEET_AT = (300, 424)               # where her feet stand in the wardrobe view


def _panel(pid, x0, x1, top, bottom, motif):
    mid = (x0 + x1) / 2
    frame = (f"M {x0} {bottom} L {x0} {top + 26} Q {x0} {top} {mid} {top - 10} "
             f"Q {x1} {top} {x1} {top + 26} L {x1} {bottom} Z")
    inner = (f"M {x0 + 10} {bottom - 10} L {x0 + 10} {top + 30} Q {x0 + 10} {top + 12} {mid} "
             f"{top + 2} Q {x1 - 10} {top + 12} {x1 - 10} {top + 30} L {x1 - 10} {bottom - 10} Z")
    out = (f'<path d="{frame}" fill="url(#{pid}_frame)" {ink(3)}/>'
           f'<path d="{inner}" fill="url(#{pid}_cloth)" {ink(2)}/>')
    for i, y in enumerate(range(int(top) + 44, int(bottom) - 20, 46)):
        x = mid + (12 if i % 2 else -12)
        if motif == "heart":
            out += f'<path d="{heart_path(x, y, 8)}" fill="#FFB3D6" opacity="0.9"/>'
        elif motif == "star":
            out += f'<path d="{star_path(x, y, 9, 4.2)}" fill="#FFE48A" opacity="0.95"/>'
        else:
            out += f'<path d="{sparkle_path(x, y, 9)}" fill="{WHITE}" opacity="0.95"/>'
    for fx in (x0 + 12, x1 - 12):     # little feet on the floor
        out += (f'<rect x="{fx - 6}" y="{bottom - 2}" width="12" height="8" rx="3" '
                f'fill="#B98CF0" {ink(2)}/>')
    return out


def corner_markup():
    pid = "wardrobe_corner"
    x0, x1, top, bottom = SCREEN
    w = (x1 - x0) / 3
    defs = (linear(f"{pid}_frame", [(0, "#D9C2FF"), (1, "#B58CF5")])
            + linear(f"{pid}_cloth", [(0, "#FFF6FB"), (1, "#FFE1EE")])
            + radial(f"{pid}_rug", [(0, "#FFD6E8"), (0.7, "#FFB3D6"), (1, "#FF9EC7")],
                     cx="50%", cy="45%", r="60%")
            + linear(f"{pid}_podium", [(0, "#FFF3B0"), (1, "#FFD23F")]))
    screen = "".join(_panel(pid, x0 + i * w, x0 + (i + 1) * w, top + (0 if i == 1 else 14),
                            bottom, ("heart", "star", "sparkle")[i]) for i in range(3))
    # the rug reaches forward over the floor, where the chair stood
    rug = (f'<ellipse cx="350" cy="446" rx="206" ry="44" fill="url(#{pid}_rug)" {ink(3)}/>'
           f'<ellipse cx="350" cy="446" rx="188" ry="34" fill="none" stroke="{WHITE}" '
           f'stroke-width="4" stroke-dasharray="3 10" stroke-linecap="round"/>')
    fx, fy = FEET_AT
    podium = (f'<path d="M {fx - 74} {fy} L {fx - 74} {fy + 10} A 74 15 0 0 0 {fx + 74} {fy + 10} '
              f'L {fx + 74} {fy} Z" fill="#F5B324" {ink(2.6)}/>'
              f'<ellipse cx="{fx}" cy="{fy}" rx="74" ry="15" fill="url(#{pid}_podium)" '
              f'{ink(2.6)}/>'
              f'<ellipse cx="{fx - 20}" cy="{fy - 4}" rx="30" ry="4" fill="{WHITE}" '
              f'opacity="0.6"/>')
    return f"<defs>{defs}</defs>{screen}{rug}{podium}"


def corner_box():
    return (140, 120, 420, 376)

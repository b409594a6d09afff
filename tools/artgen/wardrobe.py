"""The wardrobe stages (9 to 15): the seven clothes holders that dress her, the fifteen item
controls of each stage, the remove buttons for jackets and flowers, and the dressing corner
she stands in.

Every item is drawn once in her own coordinates (the wardrobe_* helpers) and used twice: worn,
in its holder's frame, and small, on its round control. Item k of a category is its holder's
frame k + 1; frame 1 shows nothing worn.
"""
from character import PLUM, WHITE, ink
import character as ch
import screens
import stages
import wardrobe_bags as bags
import wardrobe_corner as corner
import wardrobe_fit as fit
import wardrobe_flowers as flowers
import wardrobe_jackets as jackets
import wardrobe_jewels as jewels
import wardrobe_shoes as shoes
import wardrobe_skirts as skirts
import wardrobe_tops as tops
from pack import layer, span

FIRST, LAST = stages.wardrobe_span()[0], stages.COUNT  # the frames of Level_1 where she wears the holders

# The item controls: a 3 x 5 grid in the right third, clear of next1 at (740, 380) and of its box; the
# column on its right holds the remove buttons (and the skirt stage's sixteenth control).
GRID_COLS = (556, 615, 674)
GRID_ROWS = (108, 166, 224, 282, 340)
BUTTON_R = 27
SIDE_SPOT = (748, 108)
ICON_SIZE = 44                # the items' pictures on the controls fit in this square
ICON_CLIP = BUTTON_R - 3      # and are cut round to stay on the button
ICON_TILE = 8                 # the least size of a pattern's tile on a control
PASTELS = (("#FFF0F7", "#FFC7E0"), ("#EEF9FF", "#BFE5FF"), ("#F1FFEC", "#C9F2BC"),
           ("#FFFBE6", "#FFE7A3"), ("#F6F0FF", "#DCC9FF"))


def grid_spot(k):
    """Where item control k (1 to 15) sits: row by row, left to right."""
    return GRID_COLS[(k - 1) % 3], GRID_ROWS[(k - 1) // 3]


# One row per category: control name, holder, its slot on Level_1, its stage (from the stage
# table), how each item is drawn (pid, index -> markup), its box in her coordinates, the holder
# picture's box.
_stage = stages.wardrobe_stage
CATEGORIES = [
    ("fuste", "on_body", _stage("fuste"), lambda p, i: skirts.skirt_markup(p, skirts.SKIRTS[i]),
     lambda i: skirts.skirt_box(skirts.SKIRTS[i]), (170, 470, 360, 340)),
    ("pantofi", "on_body", _stage("pantofi"), lambda p, i: shoes.shoes_markup(p, shoes.SHOES[i]),
     lambda i: shoes.shoes_box(shoes.SHOES[i]), (250, 720, 200, 200)),
    ("bluze", "on_body", _stage("bluze"), lambda p, i: tops.top_markup(p, tops.BLOUSES[i]),
     lambda i: tops.top_box(tops.BLOUSES[i]), (170, 270, 360, 330)),
    ("lanturi", "on_body", _stage("lanturi"), jewels.necklace_markup, jewels.necklace_box,
     (250, 270, 200, 200)),
    ("geci", "on_body", _stage("geci"), lambda p, i: jackets.jacket_markup(p, jackets.JACKETS[i]),
     lambda i: jackets.jacket_box(jackets.JACKETS[i]), (160, 270, 380, 440)),
    ("genti", "on_body", _stage("genti"), lambda p, i: bags.bag_markup(p, i, in_hand=False),
     bags.bag_box, (400, 540, 180, 200)),
    ("flori", "on_character", _stage("flori"), flowers.flower_markup, flowers.flower_box,
     (220, 20, 260, 150)),
]
ITEMS = 15
# Drawn over whichever item the holder shows: her fingers round a bag's handle (one picture for
# every bag, so a customer's own hand is one small picture too).
OVER_ITEMS = {"genti": lambda pid: bags.grip_markup()}
# Where an item's small picture differs from the worn one: the two shoes side by side, one of a
# pair of flower clips.
ICON_DRAW = {
    "pantofi": lambda p, i: shoes.shoes_markup(p, shoes.SHOES[i], pair_gap=8),
}
ICON_BOX = {
    "pantofi": lambda i: shoes.pair_box(shoes.SHOES[i], pair_gap=8),
    "flori": flowers.icon_box,
}


def _icon(pid, markup, box, size=ICON_SIZE):
    """An item's picture shrunk into a square of `size` round (0, 0), cut to the button."""
    x, y, w, h = box
    s = size / max(w, h)
    cx, cy = x + w / 2, y + h / 2
    return (f'<defs><clipPath id="{pid}_clip"><circle r="{ICON_CLIP}"/></clipPath></defs>'
            f'<g clip-path="url(#{pid}_clip)"><g transform="scale({s:.4f}) '
            f'translate({-cx:.1f} {-cy:.1f})">{fit.widened_tiles(markup, s, ICON_TILE)}</g></g>')


def _control_picture(pack, pid, k, icon):
    light, dark = PASTELS[((k - 1) % 3 + (k - 1) // 3) % len(PASTELS)]
    return pack.picture(pid, screens.disc_box(BUTTON_R),
                        screens.button_disc(pid, BUTTON_R, light, dark) + icon)


def _category(pack, name, slot_name, frame, draw, box, holder_box):
    """The holder (16 frames, item k on frame k + 1) and the stage's fifteen controls."""
    spans = []
    for i in range(ITEMS):
        pid = f"wardrobe_{name}_{i + 1}"
        spans.append(span(i + 2, picture=pack.picture(pid, holder_box, draw(pid, i))))
        bid = f"{pid}_btn"
        icon = _icon(bid, ICON_DRAW.get(name, draw)(bid + "_icon", i), ICON_BOX.get(name, box)(i))
        btn = _control_picture(pack, bid, i + 1, icon)
        pack.symbol(f"btn_{name}{i + 1}", 1, [layer("look", span(1, picture=btn))])
    layers = [layer("item", *spans)]
    if name in OVER_ITEMS:
        pid = f"wardrobe_{name}_over"
        layers.append(layer("over", span((2, LAST), picture=pack.picture(pid, holder_box,
                                                                          OVER_ITEMS[name](pid)))))
    pack.symbol(f"holder_{name}", LAST, layers, stops=range(1, LAST + 1))
    pack.contribute("Level_1", slot_name, layer(
        f"{name}_holder", span((FIRST, LAST), symbol=f"holder_{name}", name=f"{name}_holder",
                               pointer=False, **ch.figure_place((FIRST, LAST)))))


def remove_markup(pid):
    """The one picture of every remove control: an empty hanger on a soft red disc, with a
    white cross on a red badge: "take it off"."""
    hook = "M 0 -15 C 0 -22 8 -22 8 -16 C 8 -12 1 -12 0 -8"
    hanger = "M 0 -8 L -20 6 C -23 8 -22 11 -18 11 L 18 11 C 22 11 23 8 20 6 Z"
    cross = "M -5 -5 L 5 5 M 5 -5 L -5 5"
    return (screens.button_disc(pid, BUTTON_R + 1, "#FFF4F4", "#FFB3B3")
            + f'<g transform="translate(-3 2)">'
              f'<path d="{hook}" fill="none" {ink(3.4)}/>'
              f'<path d="{hanger}" fill="{WHITE}" {ink(3)}/>'
              f'<path d="M -12 7 L 12 7" stroke="#F0E6EE" stroke-width="2.5" '
              f'stroke-linecap="round"/></g>'
            + f'<g transform="translate(13 -12)"><circle r="10" fill="#FF4D5E" {ink(2.4)}/>'
              f'<path d="{cross}" stroke="{WHITE}" stroke-width="3.4" stroke-linecap="round"/>'
              f'</g>')


def _side_controls(pack):
    """The remove buttons of the jacket and flower stages, which share one picture, and the
    skirt stage's sixteenth control, which takes no part in the game and so is kept unseen."""
    pid = "wardrobe_remove"
    pic = pack.picture(pid, screens.disc_box(BUTTON_R + 1), remove_markup(pid))
    pack.symbol("btn_remove", 1, [layer("look", span(1, picture=pic))])
    out = {"x_btn_sacou": "btn_remove", "x_btn_flori": "btn_remove"}
    pid = "wardrobe_fuste16"
    skirt = _icon(pid + "_icon", skirts.skirt_markup(pid + "_icon", skirts.SKIRTS[0]),
                  skirts.skirt_box(skirts.SKIRTS[0]), 34)
    pic = pack.picture(pid, (-30, -33, 60, 66), skirt)
    pack.symbol("btn_fuste16", 1, [layer("look", span(1, picture=pic))])
    out["fuste16"] = "btn_fuste16"
    return out


def _controls(pack, side):
    """The item controls, one layer per grid cell, each cell on the seven stages' frames."""
    frames = {name: frame for name, _, frame, *_ in CATEGORIES}
    for k in range(1, ITEMS + 1):
        x, y = grid_spot(k)
        spans = [span(frames[name], symbol=f"btn_{name}{k}", name=f"{name}{k}", x=x, y=y)
                 for name in sorted(frames, key=frames.get)]
        pack.contribute("Level_1", "stage_tools", layer(f"wardrobe_cell{k}", *spans))
    sx, sy = SIDE_SPOT
    pack.contribute("Level_1", "stage_tools", layer(
        "wardrobe_side",
        span(frames["fuste"], symbol=side["fuste16"], name="fuste16", x=sx, y=sy,
             visible=False),
        span(frames["geci"], symbol=side["x_btn_sacou"], name="x_btn_sacou", x=sx, y=sy),
        span(frames["flori"], symbol=side["x_btn_flori"], name="x_btn_flori", x=sx, y=sy)))


def _corner(pack):
    pic = pack.picture("wardrobe_corner", corner.corner_box(), corner.corner_markup())
    pack.contribute("Level_1", "behind_character", layer(
        "wardrobe_corner", span((FIRST, LAST), picture=pic, pointer=False)))


def build(pack):
    _corner(pack)
    for name, slot_name, frame, draw, box, holder_box in CATEGORIES:
        _category(pack, name, slot_name, frame, draw, box, holder_box)
    _controls(pack, _side_controls(pack))

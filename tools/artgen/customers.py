"""The four customers a child can choose: the same girl's outlines, with her own skin, hair,
hair texture and eyes.

customer1 is the art as the other modules draw it. Each other customer is that art drawn again
with her palette and hair texture in place of the first one's; every picture of the character
that comes out different becomes a substitute picture of her variant (see `variant_pictures`).
Outlines, masks and hit areas are not colours, so they stay shared and fit every customer.
"""
import importlib
import sys

from pack import Pack

# Names of the character's look in the drawing modules, and each customer's values for them.
# Colours are (light, mid, shade) where three go together.
CUSTOMERS = [
    {   # warm beige skin, brown straight hair, brown eyes: the art as drawn
        "name": "customer1",
    },
    {   # fair skin, golden wavy hair, blue eyes
        "name": "customer2",
        "SKIN": "#F7D3BA", "SKIN_LIGHT": "#FFE8D8", "SKIN_SHADE": "#E2AE92",
        "HAIR": "#E2AC44", "HAIR_DARK": "#A8731F", "HAIR_LIGHT": "#F7D27A", "HAIR_TUFT": "#EDBE5C",
        "IRIS": ("#9ED8F7", "#3E8ED6", "#1F4E8A"), "LIP": "#F08A9B", "HAIR_TEXTURE": "wavy",
    },
    {   # golden-brown skin, auburn curly hair, green eyes
        "name": "customer3",
        "SKIN": "#C98C5E", "SKIN_LIGHT": "#DDA87C", "SKIN_SHADE": "#A66C45",
        "HAIR": "#A3431F", "HAIR_DARK": "#6B2610", "HAIR_LIGHT": "#D0693B", "HAIR_TUFT": "#B8532B",
        "IRIS": ("#B5DB7A", "#5E9A3A", "#2F5420"), "LIP": "#D2606E", "HAIR_TEXTURE": "curly",
    },
    {   # deep brown skin, black coily hair, dark brown eyes
        "name": "customer4",
        "SKIN": "#7D4B2E", "SKIN_LIGHT": "#98633F", "SKIN_SHADE": "#5B3320",
        "HAIR": "#2E1D17", "HAIR_DARK": "#150B08", "HAIR_LIGHT": "#4E372D", "HAIR_TUFT": "#3A261E",
        "IRIS": ("#A8724A", "#633A20", "#2E190D"), "LIP": "#B4505E", "HAIR_TEXTURE": "coily",
    },
]

# The pictures that show her (and so change with the customer); the others show tools, clothes,
# buttons and swatches, and stay as they are for everyone.
HER_PICTURES = ("char_", "ochi_", "makeup_face_lines", "wardrobe_genti_", "hair_style_",
                "hair_lights_", "wash_damp_", "wash_dry_tuft", "deco_hairstyle")
# Buttons are the same for everyone, except those that show her: each hairstyle button is her
# own face with that hairstyle.
HER_BUTTONS = ("hairstyle_btn_",)


def is_hers(path):
    name = path[len("pictures/"):]
    if name.startswith(HER_BUTTONS):
        return True
    return any(name.startswith(p) for p in HER_PICTURES) and "_btn" not in name


def _swap(value, table):
    """`value` with every colour of the first customer replaced by the table's."""
    if isinstance(value, str):
        return table.get(value, value)
    if isinstance(value, tuple):
        return tuple(_swap(v, table) for v in value)
    if isinstance(value, list):
        return [_swap(v, table) for v in value]
    return value


def _dress(modules, customer, base):
    """Gives every drawing module the customer's look; returns what to put back."""
    colours = {}
    for key, value in customer.items():
        if key in base and isinstance(value, str) and value.startswith("#"):
            colours[base[key]] = value
        elif key == "IRIS":
            colours.update(zip(base["IRIS"], value))
    saved = []
    for m in modules:
        for gname, gvalue in list(vars(m).items()):
            if gname.startswith("__") or callable(gvalue) or type(gvalue).__name__ == "module":
                continue
            if gname in customer and gname != "name":
                new = customer[gname]
            elif isinstance(gvalue, (tuple, list)):
                new = _swap(gvalue, colours)
            else:
                continue
            if new != gvalue:
                saved.append((m, gname, gvalue))
                setattr(m, gname, new)
    return saved


def variant_pictures(folder, module_names, base_pictures):
    """Draws the art again for each customer after the first, with the drawing modules loaded
    from `folder`. Returns the manifest's variants and the substitute pictures:
    {variant: {picture: substitute}}, {path: svg}."""
    here = [m for m in list(sys.modules.values())
            if (getattr(m, "__file__", None) or "").startswith(folder)]
    character = importlib.import_module("character")
    base = {k: getattr(character, k) for k in CUSTOMERS[1] if k != "name"}
    variants = {CUSTOMERS[0]["name"]: {}}
    pictures = {}
    for customer in CUSTOMERS[1:]:
        saved = _dress(here, customer, base)
        try:
            rec = Pack(None)  # only its pictures are kept
            for name in module_names:
                importlib.import_module(name).build(rec)
        finally:
            for m, gname, gvalue in reversed(saved):
                setattr(m, gname, gvalue)
        looks = {}
        for path, svg in sorted(rec.pictures.items()):
            if not is_hers(path) or base_pictures.get(path) == svg:
                continue
            sub = f"pictures/{customer['name']}/{path[len('pictures/'):]}"
            pictures[sub] = svg
            looks[path] = sub
        variants[customer["name"]] = looks
    return variants, pictures

#!/usr/bin/env python3
"""Writes the default art pack into art/ from the drawing modules of this folder."""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pack import Pack  # noqa: E402
import customers  # noqa: E402

# Every drawing module, in no particular order: each adds its own symbols and pictures.
MODULES = [
    "shell",       # Main, the intro, the exit dialog, the music button
    "character",   # the character's layers, shared by the title and makeover screens
    "washed_hair", # her hair after the wash
    "screens",     # the title screen and the level-selection screen
    "album",       # the album of kept photos, and its button on the level-selection screen
    "makeover",    # Level_1: background, shared elements, persistent buttons, slots
    "idle",        # the looping idle motion of the screens: the mirror's lights, the title
    "hairwash",    # stage 1's tools and progress clips
    "facecare",    # stage 2's creams, points, towels, products and timer
    "adverts",     # the studio's own adverts, shown by the house advert client
    "panels",      # the makeup, lipstick and hair colour panels; the hub's buttons; hairstyles
    "wardrobe",    # the seven clothes categories with their holders and item controls
    "celebrate",   # confetti, the trophy's hop and the finale's spotlight
    "locks",       # the padlocks over premium items and the rewarded-video pop-up
    "gate",        # the parental gate in front of links
    "photo",       # the camera of the finished look
    "page",        # the browser page's own picture: turn the phone on its side
]

TOUCH_SOUNDS = ["tap", "tool", "squeeze", "water", "dryer", "brush", "swatch", "sparkle", "garment", "lock",
                "shutter", "towel"]


def main():
    out = os.path.join(os.path.dirname(os.path.dirname(HERE)), "art")
    pack = Pack(out)
    for name in MODULES:
        importlib.import_module(name).build(pack)
    pack.sound("BgMusic", "sounds/bgmusic.ogg")
    # the touch sounds of tools/music/make_sounds.py: sfx_WORD in sounds/WORD.ogg
    for word in TOUCH_SOUNDS:
        pack.sound(f"sfx_{word}", f"sounds/{word}.ogg")
    # the other customers: her pictures drawn again in their looks
    pack.variants, substitutes = customers.variant_pictures(
        HERE, [n for n in MODULES if os.path.exists(os.path.join(HERE, n + ".py"))], pack.pictures)
    pack.pictures.update(substitutes)
    pack.write()
    print(f"artgen: wrote {len(pack.symbols)} symbols and {len(pack.pictures)} pictures to {out}")


if __name__ == "__main__":
    main()

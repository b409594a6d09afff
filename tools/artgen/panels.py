"""The paint panels of the makeover screen and the buttons that lead to them: the makeup panel
`machiaj`, the lipstick panel `ruj_holder`, the hair colour panel `hairstyle_holder`, the makeup
hub's three buttons (stage 3) and the six hairstyle buttons (stage 7).

The panels lie over the character at the stage's origin and move with her into the wardrobe
view, so what was painted stays on her to the end of the makeover.
"""
from pack import layer, span
import character as ch
import panel_buttons
import panel_hair
import panel_lipstick
import panel_makeup

HUB_STAGE = 3
HAIRSTYLE_STAGE = 7
FRAMES = 16


def build(pack):
    makeup = panel_makeup.build(pack)
    lipstick = panel_lipstick.build(pack)
    hair = panel_hair.build(pack)
    hub = panel_buttons.hub_buttons(pack)
    styles = panel_buttons.hairstyle_buttons(pack)
    if "Level_1" not in pack.symbols:
        print("panels: Level_1 is not drawn yet; the panels are not placed")
        return

    def on_her(name, symbol, frames):
        return layer(name, span(frames, symbol=symbol, name=name, **ch.figure_place(frames)))

    pack.contribute("Level_1", "on_face", on_her("machiaj", makeup, (1, FRAMES)))
    pack.contribute("Level_1", "on_character", on_her("ruj_holder", lipstick, (1, FRAMES)))
    # her smile, over the lipstick
    pack.contribute("Level_1", "on_character", layer("zambet", span(
        (1, FRAMES), symbol="zambet", name="zambet", pointer=False, **ch.figure_place((1, FRAMES)))))
    # the washed hair `par` is hidden from the hub on, and this panel's hair takes its place
    pack.contribute("Level_1", "on_character",
                    on_her("hairstyle_holder", hair, (HUB_STAGE, FRAMES)))
    for name, symbol, (x, y) in hub:
        pack.contribute("Level_1", "stage_tools",
                        layer(name, span(HUB_STAGE, symbol=symbol, name=name, x=x, y=y)))
    for name, symbol, (x, y) in styles:
        pack.contribute("Level_1", "stage_tools",
                        layer(name, span(HAIRSTYLE_STAGE, symbol=symbol, name=name, x=x, y=y)))

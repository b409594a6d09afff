"""The camera of the finished look, the white blink of its photo and the little print of the
photo that flies into the corner, so the child sees it was kept."""
from character import HAIR, HOT_PINK, PLUM, SKIN, WHITE, heart_path, ink, linear
from pack import layer, span
import stages

CAMERA_AT = (740, 380)
FLASH_FRAMES = 7                 # the blink fades out over these
PRINT_FROM = (300, 220)          # the print comes out over her ...
PRINT_TO = (70, 402)             # ... and lands in the corner, where it stays


def build(pack):
    camera = pack.picture("photo_camera", (-34, -34, 68, 68), (
        '<defs><radialGradient id="photo_camera_g" cx="0.35" cy="0.3" r="0.8">'
        '<stop offset="0" stop-color="#7FE0F5"/><stop offset="1" stop-color="#2EA8D8"/></radialGradient></defs>'
        f'<circle r="31" fill="url(#photo_camera_g)" stroke="{PLUM}" stroke-width="3"/>'
        f'<rect x="-19" y="-10" width="38" height="26" rx="6" fill="{WHITE}" stroke="{PLUM}" stroke-width="2.5"/>'
        f'<rect x="-8" y="-16" width="16" height="8" rx="3" fill="{WHITE}" stroke="{PLUM}" stroke-width="2.5"/>'
        f'<circle cy="3" r="8" fill="#FFC8DD" stroke="{PLUM}" stroke-width="2.5"/>'
        f'<circle cx="-3" cy="0" r="2.5" fill="{WHITE}"/>'
        '<circle cx="13" cy="-5" r="2.5" fill="#FF4F9A"/>'))
    button = pack.symbol("photo_camera_button", 1, [layer("look", span(1, picture=camera))])
    white = pack.picture("photo_white", (0, 0, 800, 480), f'<rect width="800" height="480" fill="{WHITE}"/>')
    flash = pack.symbol("photo_white_flash", FLASH_FRAMES, [layer("white", span(
        (1, FLASH_FRAMES), picture=white, alpha=0.95, keys=[{"frame": FLASH_FRAMES, "alpha": 0}]))],
        stops=[FLASH_FRAMES])
    pack.contribute("Level_1", "popups", layer("photo_btn", span(stages.COUNT, symbol=button, name="photo_btn",
                                                               x=CAMERA_AT[0], y=CAMERA_AT[1])))
    pack.contribute("Level_1", "popups", layer("photo_flash", span(stages.COUNT, symbol=flash, name="photo_flash",
                                                                 visible=False, pointer=False)))
    pack.contribute("Level_1", "popups", layer("photo_thumb", span(stages.COUNT, symbol=_print_flying(pack),
                                                                 name="photo_thumb", pointer=False)))


def _print_flying(pack):
    """A photo print of her: it pops out over her, shrinks and flies into the corner, and rests
    there. Frame 1 shows nothing; the camera plays it from frame 2."""
    defs = linear("photo_print_sky", [(0, "#FFE3EF"), (1, "#E9D9FF")])
    girl = (f'<path d="M -22 54 C -22 28 22 28 22 54 Z" fill="{HOT_PINK}" {ink(2)}/>'
            f'<path d="M -19 10 C -24 -22 24 -22 19 10 L 19 24 L -19 24 Z" fill="{HAIR}" {ink(2)}/>'
            f'<ellipse cx="0" cy="8" rx="14" ry="16" fill="{SKIN}" {ink(2)}/>'
            f'<path d="M -14 2 C -8 -10 8 -10 14 2 C 12 -14 -12 -14 -14 2 Z" fill="{HAIR}"/>'
            f'<circle cx="-5" cy="8" r="2" fill="{PLUM}"/><circle cx="5" cy="8" r="2" fill="{PLUM}"/>'
            f'<path d="M -4 15 Q 0 18 4 15" fill="none" {ink(1.6)}/>')
    card = (f"<defs>{defs}</defs>"
            f'<rect x="-58" y="-66" width="116" height="140" rx="6" fill="{PLUM}" opacity="0.25"/>'
            f'<rect x="-60" y="-70" width="120" height="140" rx="6" fill="{WHITE}" {ink(3)}/>'
            f'<rect x="-50" y="-60" width="100" height="100" rx="3" fill="url(#photo_print_sky)" {ink(2)}/>'
            f'<g transform="translate(0 -20)">{girl}</g>'
            f'<path d="{heart_path(30, 56, 7)}" fill="{HOT_PINK}" {ink(1.8)}/>')
    pic = pack.picture("photo_print", (-64, -74, 128, 150), card)
    (fx, fy), (tx, ty) = PRINT_FROM, PRINT_TO
    last = 30
    return pack.symbol("photo_print_flying", last, [layer("print", span(
        (2, last), picture=pic, x=fx, y=fy, scale=0.6, alpha=0, rotation=0,
        keys=[{"frame": 6, "scale": 1.0, "alpha": 1, "rotation": 4},
              {"frame": 12, "x": fx, "y": fy, "scale": 1.0, "rotation": 4},
              {"frame": 26, "x": tx, "y": ty, "scale": 0.4, "rotation": -8},
              {"frame": 28, "scale": 0.46},
              {"frame": last, "scale": 0.42}]))],
        stops=[1, last])

"""The camera of the finished look, and the white blink of its photo."""
from character import PLUM, WHITE
from pack import layer, span

CAMERA_AT = (740, 380)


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
    flash = pack.symbol("photo_white_flash", 1, [layer("white", span(1, picture=white))])
    pack.contribute("Level_1", "popups", layer("photo_btn", span(16, symbol=button, name="photo_btn",
                                                               x=CAMERA_AT[0], y=CAMERA_AT[1])))
    pack.contribute("Level_1", "popups", layer("photo_flash", span(16, symbol=flash, name="photo_flash",
                                                                 visible=False, pointer=False)))

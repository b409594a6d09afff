"""The application shell's art: the root timeline `Main`, the studio intro, the music button and
the exit dialog."""
import math

from pack import PLUM, layer, span

W, H = 800, 480
INTRO_FRAMES = 301

PINK = "#FF8FB8"
ROSE = "#F2628F"
LILAC = "#C9B2F0"
VIOLET = "#9B7BE0"
PEACH = "#FFC9A8"
MINT = "#8EDDBE"
YELLOW = "#FFD54A"
GOLD = "#F5A623"
RED = "#EF5166"
GREEN = "#46BF6A"
SKY = "#7CC8F5"
WHITE = "#FFFFFF"
GREY = "#B7AEB8"



def outline(width=3):
    return f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def tweened(frames, keys, **fixed):
    """Span arguments for a tween: `keys` is [(frame, {prop: value}), ...], the first at the
    span's first frame. Every key repeats every animated property, so each key is complete."""
    first_frame, first = keys[0]
    assert first_frame == frames[0]
    props = dict(first)
    out = []
    for (prev, _), (f, k) in zip(keys, keys[1:]):
        assert prev < f <= frames[1], f"tween key {f} out of order or past frame {frames[1]}"
        props = dict(props, **k)
        out.append(dict(props, frame=f))
    return dict(fixed, keys=out, **first)


def star_points(r_out, r_in, cx=0.0, cy=0.0, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def chunky_star(pid, r_out, r_in, fill_top, fill_bottom):
    """A star with round tips: a wide plum stroke under a slightly narrower stroke of the fill."""
    pts = star_points(r_out, r_in)
    return (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{fill_top}"/><stop offset="1" stop-color="{fill_bottom}"/>'
        f'</linearGradient></defs>'
        f'<polygon points="{pts}" fill="{PLUM}" stroke="{PLUM}" stroke-width="20" '
        f'stroke-linejoin="round"/>'
        f'<polygon points="{pts}" fill="url(#{pid}_g)" stroke="url(#{pid}_g)" stroke-width="14" '
        f'stroke-linejoin="round"/>')


def sparkle_shape(r, fill=WHITE, stroke=GOLD):
    """A four-pointed twinkle centred on the reference point."""
    q = r * 0.28
    d = (f"M0,{-r} Q{q},{-q} {r},0 Q{q},{q} 0,{r} Q{-q},{q} {-r},0 Q{-q},{-q} 0,{-r}Z")
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="2.5" stroke-linejoin="round"/>'


# Background ------------------------------------------------------------------------------------

def draw_background(pack):
    pid = "main_bg"
    dots = []
    for i, (x, y, r, c) in enumerate([
            (70, 80, 46, PINK), (720, 400, 60, LILAC), (640, 70, 34, MINT), (130, 400, 38, PEACH),
            (400, 440, 28, LILAC), (250, 40, 22, MINT), (560, 250, 20, PINK), (40, 250, 26, LILAC),
            (770, 210, 30, PEACH)]):
        dots.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.35"/>')
    twinkles = "".join(
        f'<g transform="translate({x},{y})" opacity="0.55">{sparkle_shape(s, WHITE, "#F7B9CF")}</g>'
        for x, y, s in [(180, 140, 9), (610, 160, 11), (320, 420, 8), (700, 300, 7), (90, 320, 8),
                        (480, 60, 9)])
    body = (
        f'<defs><linearGradient id="{pid}_sky" x1="0" y1="0" x2="0.4" y2="1">'
        f'<stop offset="0" stop-color="#FFE3EE"/><stop offset="0.55" stop-color="#FBE6F5"/>'
        f'<stop offset="1" stop-color="#EADFFB"/></linearGradient>'
        f'<radialGradient id="{pid}_glow" cx="0.5" cy="0.45" r="0.55">'
        f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.75"/>'
        f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
        f'<rect width="{W}" height="{H}" fill="url(#{pid}_sky)"/>'
        f'{"".join(dots)}'
        f'<rect width="{W}" height="{H}" fill="url(#{pid}_glow)"/>{twinkles}')
    return pack.picture(pid, (0, 0, W, H), body)


# The studio intro ("Sparkle Studio") -----------------------------------------------------------

def draw_intro_pictures(pack):
    p = {}
    p["glow"] = pack.picture("intro_glow", (-230, -230, 460, 460), (
        '<defs><radialGradient id="intro_glow_g">'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
        '<stop offset="0.6" stop-color="#FFF4C9" stop-opacity="0.5"/>'
        '<stop offset="1" stop-color="#FFF4C9" stop-opacity="0"/></radialGradient></defs>'
        '<circle r="228" fill="url(#intro_glow_g)"/>'))
    p["badge"] = pack.picture("intro_badge", (-132, -132, 264, 264), (
        '<defs><radialGradient id="intro_badge_g" cx="0.4" cy="0.35" r="0.7">'
        f'<stop offset="0" stop-color="#F3E9FF"/><stop offset="1" stop-color="{LILAC}"/>'
        '</radialGradient></defs>'
        f'<circle r="126" fill="url(#intro_badge_g)" stroke="{PLUM}" stroke-width="3"/>'
        f'<circle r="112" fill="none" stroke="{WHITE}" stroke-width="5" stroke-dasharray="2 14" '
        'stroke-linecap="round" opacity="0.9"/>'))
    face = (
        f'<ellipse cx="-20" cy="-6" rx="8" ry="11" fill="{PLUM}"/>'
        f'<ellipse cx="20" cy="-6" rx="8" ry="11" fill="{PLUM}"/>'
        f'<circle cx="-17" cy="-10" r="3.2" fill="{WHITE}"/><circle cx="23" cy="-10" r="3.2" fill="{WHITE}"/>'
        f'<circle cx="-34" cy="12" r="8" fill="{ROSE}" opacity="0.45"/>'
        f'<circle cx="34" cy="12" r="8" fill="{ROSE}" opacity="0.45"/>'
        f'<path d="M-14,14 Q0,30 14,14" fill="none" {outline(4)}/>')
    p["star"] = pack.picture("intro_star", (-92, -92, 184, 176), (
        chunky_star("intro_star", 82, 40, "#FFE680", GOLD)
        + '<path d="M-30,-40 Q-20,-56 -6,-62" fill="none" stroke="#FFFFFF" stroke-width="6" '
          'stroke-linecap="round" opacity="0.7"/>' + face))
    teeth = "".join(f'<rect x="{x}" y="2" width="6" height="22" rx="3" fill="{PINK}" {outline(2)}/>' for x in range(-40, 40, 10))
    p["comb"] = pack.picture("intro_comb", (-52, -22, 104, 50), (
        f'{teeth}<rect x="-48" y="-16" width="96" height="22" rx="11" fill="{ROSE}" {outline()}/>'
        '<path d="M-38,-9 H20" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'))
    p["lipstick"] = pack.picture("intro_lipstick", (-22, -58, 44, 112), (
        '<defs><linearGradient id="intro_lipstick_g" x1="0" x2="1">'
        f'<stop offset="0" stop-color="#FFE08A"/><stop offset="1" stop-color="{GOLD}"/>'
        '</linearGradient></defs>'
        f'<path d="M-11,-8 V-40 Q-11,-54 11,-52 V-8 Z" fill="{RED}" {outline()}/>'
        '<path d="M-5,-14 V-38" stroke="#FFFFFF" stroke-width="3.5" stroke-linecap="round" opacity="0.6"/>'
        f'<rect x="-15" y="-10" width="30" height="16" rx="3" fill="url(#intro_lipstick_g)" {outline()}/>'
        f'<rect x="-18" y="4" width="36" height="46" rx="7" fill="{VIOLET}" {outline()}/>'
        '<path d="M-10,12 V42" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'))
    p["heart"] = pack.picture("intro_heart", (-34, -32, 68, 64), (
        f'<path d="M0,26 C-38,2 -32,-28 -14,-28 C-6,-28 -1,-22 0,-16 C1,-22 6,-28 14,-28 '
        f'C32,-28 38,2 0,26 Z" fill="{RED}" {outline()}/>'
        '<path d="M-20,-14 Q-19,-20 -13,-21" stroke="#FFFFFF" stroke-width="4" fill="none" '
        'stroke-linecap="round" opacity="0.8"/>'))
    p["sparkle"] = pack.picture("intro_sparkle", (-20, -20, 40, 40), sparkle_shape(17, "#FFFBEA"))
    p["name"] = pack.picture("intro_name", (-200, -40, 400, 64), (
        '<g font-family="DejaVu Sans" font-weight="bold" font-size="44" text-anchor="middle">'
        f'<text x="0" y="12" fill="none" stroke="{WHITE}" stroke-width="10" stroke-linejoin="round">'
        'Sparkle Studio</text>'
        f'<text x="0" y="12" fill="{ROSE}" stroke="{PLUM}" stroke-width="2">Sparkle Studio</text>'
        '</g>'))
    return p


def draw_intro(pack):
    p = draw_intro_pictures(pack)
    F = (1, INTRO_FRAMES)
    cx, cy = 400, 200
    layers = [
        layer("glow", span(F, picture=p["glow"], **tweened(
            F, [(1, {"x": cx, "y": cy + 10, "alpha": 0.0}), (24, {"alpha": 1.0})]))),
        layer("badge", span(F, picture=p["badge"], **tweened(
            F, [(1, {"x": cx, "y": cy, "scale": 0.05, "alpha": 0.0}),
                (16, {"scale": 1.12, "alpha": 1.0}), (23, {"scale": 0.95}), (29, {"scale": 1.0})]))),
        # The comb and the lipstick swing in from the sides and cross behind the star.
        layer("comb", span(F, picture=p["comb"], **tweened(
            F, [(1, {"x": -140, "y": 250, "rotation": -220}), (78, {}),
                (104, {"x": 290, "y": 262, "rotation": -34}), (110, {"x": 282, "rotation": -28}),
                (116, {"x": 286, "rotation": -30})]))),
        layer("lipstick", span(F, picture=p["lipstick"], **tweened(
            F, [(1, {"x": 940, "y": 250, "rotation": 220}), (92, {}),
                (118, {"x": 512, "y": 262, "rotation": 26}), (124, {"x": 520, "rotation": 20}),
                (130, {"x": 516, "rotation": 22})]))),
        # The star drops in, bounces twice with a squash, then sways gently at the end.
        layer("star", span(F, picture=p["star"], **tweened(
            F, [(1, {"x": cx, "y": -130, "scaleX": 1.0, "scaleY": 1.0, "rotation": 0}),
                (28, {}), (50, {"y": cy + 4}), (54, {"scaleX": 1.16, "scaleY": 0.84}),
                (62, {"y": cy - 50, "scaleX": 0.95, "scaleY": 1.06}), (70, {"y": cy + 4, "scaleX": 1.0, "scaleY": 1.0}),
                (73, {"scaleX": 1.08, "scaleY": 0.92}), (78, {"y": cy - 14, "scaleX": 1.0, "scaleY": 1.0}),
                (84, {"y": cy}), (226, {"rotation": 0}), (246, {"rotation": -6}),
                (266, {"rotation": 6}), (284, {"rotation": 0})]))),
        layer("heart", span(F, picture=p["heart"], **tweened(
            F, [(1, {"x": 492, "y": 100, "rotation": 16, "scale": 0.0, "alpha": 0.0}), (140, {}),
                (150, {"scale": 1.35, "alpha": 1.0}), (157, {"scale": 0.88}), (163, {"scale": 1.06}),
                (168, {"scale": 1.0}), (236, {}), (243, {"scale": 1.16}), (250, {"scale": 1.0}),
                (257, {"scale": 1.16}), (264, {"scale": 1.0})]))),
    ]
    # Twinkles: each pops in at its moment, twinkles once more later and stays for the final logo.
    twinkles = [((262, 206), 108, 0.8), ((528, 210), 126, 0.8), ((318, 112), 150, 1.0),
                ((404, 70), 172, 0.7), ((302, 318), 188, 0.75), ((500, 318), 204, 0.9),
                ((560, 150), 220, 0.6)]
    for i, ((x, y), t, s) in enumerate(twinkles):
        later = 250 + i * 6
        layers.append(layer(f"twinkle{i + 1}", span(F, picture=p["sparkle"], **tweened(
            F, [(1, {"x": x, "y": y, "scale": 0.0, "rotation": 0}), (t, {}),
                (t + 7, {"scale": s * 1.4, "rotation": 45}), (t + 14, {"scale": s, "rotation": 90}),
                (later, {}), (later + 6, {"scale": s * 0.4, "rotation": 135}),
                (later + 14, {"scale": s, "rotation": 180})]))))
    layers.append(layer("name", span(F, picture=p["name"], **tweened(
        F, [(1, {"x": cx, "y": 378, "scale": 0.6, "alpha": 0.0}), (176, {}),
            (192, {"scale": 1.08, "alpha": 1.0}), (200, {"scale": 1.0})]))))
    return pack.symbol("Symbol3copy11_1", INTRO_FRAMES, layers)


def draw_intro_link(pack):
    """The press area of the intro's link: an unseen disc over the logo."""
    pic = pack.picture("intro_link_area", (-160, -150, 320, 340),
                       f'<rect x="-160" y="-150" width="320" height="340" rx="60" fill="{WHITE}"/>')
    return pack.symbol("intro_link", 1, [layer("area", span(1, picture=pic))])


# Music button ------------------------------------------------------------------------------------

def note_shape(colour):
    return (f'<path d="M-6,11 V-15 L12,-19 V7" fill="none" stroke="{colour}" stroke-width="5" '
            'stroke-linejoin="round" stroke-linecap="round"/>'
            f'<ellipse cx="-11" cy="12" rx="7.5" ry="6" fill="{colour}" transform="rotate(-20 -11 12)"/>'
            f'<ellipse cx="7" cy="8" rx="7.5" ry="6" fill="{colour}" transform="rotate(-20 7 8)"/>')


def draw_music_button(pack):
    pics = []
    for pid, top, bottom, note, crossed in (("music_on", "#FFB3CF", ROSE, WHITE, False),
                                            ("music_off", "#E4DEE5", GREY, "#F4F1F5", True)):
        slash = (f'<path d="M-17,-17 L17,17" stroke="{WHITE}" stroke-width="10" stroke-linecap="round"/>'
                 f'<path d="M-17,-17 L17,17" stroke="{RED}" stroke-width="5" stroke-linecap="round"/>'
                 if crossed else "")
        pics.append(pack.picture(pid, (-32, -32, 64, 64), (
            f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient></defs>'
            f'<circle r="29" fill="url(#{pid}_g)" stroke="{PLUM}" stroke-width="3"/>'
            '<path d="M-18,-12 Q-10,-23 4,-24" stroke="#FFFFFF" stroke-width="4" fill="none" '
            'stroke-linecap="round" opacity="0.55"/>'
            f'{note_shape(note)}{slash}')))
    return pack.symbol("mc_sond", 2, [layer("look", span(1, picture=pics[0]), span(2, picture=pics[1]))],
                       stops=[1, 2])


# Exit dialog -------------------------------------------------------------------------------------

PANEL = (150, 44, 500, 376)   # x, y, w, h of the dialog's panel on the stage


def _top_down(pid, top, bottom):
    """A gradient from `top` to `bottom`, called {pid}_g."""
    return (f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            '</linearGradient></defs>')


def draw_round_button(pack, pid, top, bottom, mark):
    pic = pack.picture(pid, (-44, -44, 88, 88), (
        _top_down(pid, top, bottom) +
        f'<circle r="40" fill="url(#{pid}_g)" stroke="{PLUM}" stroke-width="3"/>'
        '<path d="M-24,-18 Q-12,-33 6,-34" stroke="#FFFFFF" stroke-width="5" fill="none" '
        'stroke-linecap="round" opacity="0.55"/>' + mark))
    return pack.symbol(pid, 1, [layer("look", span(1, picture=pic))])


def game_tile(pack, pid, top, bottom, icon):
    pic = pack.picture(pid, (-44, -44, 88, 88), (
        _top_down(pid, top, bottom) +
        f'<rect x="-40" y="-40" width="80" height="80" rx="18" fill="url(#{pid}_g)" {outline()}/>'
        f'<rect x="-33" y="-33" width="66" height="66" rx="13" fill="none" stroke="#FFFFFF" '
        'stroke-width="2" opacity="0.6"/>' + icon))
    return pack.symbol(pid, 1, [layer("look", span(1, picture=pic))])


def tile_icons():
    cake = (f'<rect x="-22" y="-2" width="44" height="24" rx="5" fill="#FFE3C2" {outline()}/>'
            f'<path d="M-22,4 Q-16,12 -10,4 Q-4,12 2,4 Q8,12 14,4 Q19,11 22,4 V-2 H-22Z" fill="{PINK}" {outline(2)}/>'
            f'<rect x="-14" y="-16" width="28" height="15" rx="4" fill="#FFF1F6" {outline()}/>'
            f'<rect x="-2" y="-28" width="4" height="12" rx="2" fill="{SKY}" {outline(2)}/>'
            f'<path d="M0,-38 Q5,-32 0,-29 Q-5,-32 0,-38Z" fill="{YELLOW}" stroke="{GOLD}" stroke-width="1.5"/>'
            f'<circle cx="-10" cy="12" r="2.5" fill="{RED}"/><circle cx="8" cy="14" r="2.5" fill="{VIOLET}"/>')
    puppy = (f'<ellipse cx="-22" cy="-6" rx="9" ry="17" fill="#A86B3C" {outline()} transform="rotate(18 -22 -6)"/>'
             f'<ellipse cx="22" cy="-6" rx="9" ry="17" fill="#A86B3C" {outline()} transform="rotate(-18 22 -6)"/>'
             f'<circle cx="0" cy="2" r="22" fill="#E8B07A" {outline()}/>'
             f'<ellipse cx="0" cy="12" rx="12" ry="9" fill="#FFF1DF"/>'
             f'<circle cx="-8" cy="-3" r="3.5" fill="{PLUM}"/><circle cx="8" cy="-3" r="3.5" fill="{PLUM}"/>'
             f'<ellipse cx="0" cy="7" rx="5" ry="3.5" fill="{PLUM}"/>'
             f'<path d="M-5,13 Q0,18 5,13" fill="none" stroke="{PLUM}" stroke-width="2" stroke-linecap="round"/>'
             f'<path d="M2,15 Q4,22 0,22" fill="{RED}" stroke="{PLUM}" stroke-width="1.5"/>')
    unicorn = (f'<path d="M-2,-20 L8,-40 L10,-18Z" fill="{YELLOW}" {outline(2)}/>'
               f'<path d="M-16,-18 Q-26,0 -18,22 L14,24 Q26,10 18,-10 Q6,-24 -16,-18Z" fill="#FFFFFF" {outline()}/>'
               f'<path d="M-16,-18 Q-30,-6 -26,14 Q-22,4 -20,-4 Q-18,8 -12,18 Q-12,0 -10,-12Z" fill="{PINK}" {outline(2)}/>'
               f'<path d="M-24,-6 Q-26,4 -22,10" stroke="{VIOLET}" stroke-width="3" fill="none" stroke-linecap="round"/>'
               f'<circle cx="6" cy="-2" r="3.5" fill="{PLUM}"/>'
               f'<ellipse cx="16" cy="14" rx="5" ry="4" fill="#FFD0E0"/>'
               f'<circle cx="10" cy="8" r="3" fill="{ROSE}" opacity="0.5"/>')
    car = (f'<path d="M-30,10 V0 Q-28,-6 -20,-7 L-12,-20 Q-10,-23 -6,-23 H12 Q16,-23 18,-20 L24,-7 Q30,-6 31,2 V10Z" fill="{RED}" {outline()}/>'
           f'<path d="M-9,-18 H-1 V-8 H-15Z M4,-18 H12 L18,-8 H4Z" fill="#D8F1FF" stroke="{PLUM}" stroke-width="2" stroke-linejoin="round"/>'
           f'<circle cx="-16" cy="12" r="8" fill="{PLUM}"/><circle cx="-16" cy="12" r="3.5" fill="#E8E2EA"/>'
           f'<circle cx="17" cy="12" r="8" fill="{PLUM}"/><circle cx="17" cy="12" r="3.5" fill="#E8E2EA"/>'
           f'<rect x="25" y="-3" width="6" height="4" rx="2" fill="{YELLOW}"/>')
    return [("exit_game_cake", "#FFD3E2", PINK, cake), ("exit_game_puppy", "#CFF3E4", MINT, puppy),
            ("exit_game_unicorn", "#E7DBFF", LILAC, unicorn), ("exit_game_car", "#D5EEFF", SKY, car)]


def draw_exit_panel(pack):
    x, y, w, h = PANEL
    pid = "exit_panel"
    door = (  # an open door with a path leading out of it, and a question bubble beside it
        f'<rect x="-36" y="-50" width="72" height="100" rx="8" fill="#FFF6D6" {outline()}/>'
        f'<path d="M-26,40 Q0,12 2,-40" fill="none" stroke="{MINT}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="10" cy="-28" r="6" fill="{YELLOW}"/>'
        f'<path d="M-36,-50 L-8,-40 V58 L-36,50Z" fill="#F49AB9" {outline()}/>'
        f'<circle cx="-16" cy="6" r="3.5" fill="{GOLD}" stroke="{PLUM}" stroke-width="1.5"/>'
        f'<rect x="-44" y="50" width="88" height="8" rx="4" fill="{LILAC}" {outline(2)}/>'
        f'<g transform="translate(78,-30)">'
        f'<path d="M-24,-20 Q-24,-34 -10,-34 H10 Q24,-34 24,-20 V0 Q24,12 10,12 H0 L-10,24 L-8,12 '
        f'Q-24,12 -24,0Z" fill="#FFFFFF" {outline()}/>'
        # a question mark drawn as a stroke and a dot
        f'<path d="M -8 -19 Q -8 -28 1 -28 Q 10 -28 10 -20 Q 10 -14 3 -11 Q 0 -9 0 -4" fill="none" '
        f'stroke="{VIOLET}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<circle cx="0" cy="4" r="3.6" fill="{VIOLET}"/></g>')
    body = (
        f'<defs><linearGradient id="{pid}_g" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="#FFF7FB"/><stop offset="1" stop-color="#FBE3EE"/>'
        '</linearGradient></defs>'
        f'<rect x="{x + 4}" y="{y + 8}" width="{w}" height="{h}" rx="34" fill="{PLUM}" opacity="0.35"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="34" fill="url(#{pid}_g)" '
        f'stroke="{PLUM}" stroke-width="4"/>'
        f'<rect x="{x + 12}" y="{y + 12}" width="{w - 24}" height="{h - 24}" rx="24" fill="none" '
        f'stroke="{PINK}" stroke-width="3" stroke-dasharray="10 8" opacity="0.7"/>'
        # The question is a picture: an open door with a path out and a question bubble.
        f'<g transform="translate(380,136) scale(1.25)">{door}</g>'
        f'<rect x="{x + 40}" y="318" width="{w - 80}" height="4" rx="2" fill="{LILAC}" opacity="0.8"/>')
    return pack.picture(pid, (0, 0, W, H), body)


def draw_exit_page(pack):
    veil = pack.picture("exit_veil", (0, 0, W, H),
                        f'<rect width="{W}" height="{H}" fill="{PLUM}" fill-opacity="0.62"/>')
    panel = draw_exit_panel(pack)
    check = (f'<path d="M-18,0 L-6,13 L19,-14" fill="none" stroke="{PLUM}" stroke-width="14" '
             'stroke-linecap="round" stroke-linejoin="round"/>'
             '<path d="M-18,0 L-6,13 L19,-14" fill="none" stroke="#FFFFFF" stroke-width="8" '
             'stroke-linecap="round" stroke-linejoin="round"/>')
    cross = (f'<path d="M-15,-15 L15,15 M15,-15 L-15,15" stroke="{PLUM}" stroke-width="14" '
             'stroke-linecap="round"/>'
             '<path d="M-15,-15 L15,15 M15,-15 L-15,15" stroke="#FFFFFF" stroke-width="8" '
             'stroke-linecap="round"/>')
    yes = draw_round_button(pack, "exit_yes", "#8BE3A2", GREEN, check)
    no = draw_round_button(pack, "exit_no", "#FF9AA8", RED, cross)
    spans = [span(1, symbol=yes, name="Yes_btn", x=320, y=264),
             span(1, symbol=no, name="No_btn", x=480, y=264)]
    tiles = [game_tile(pack, *t) for t in tile_icons()]
    buttons = [layer("answer", spans[0]), layer("stay", spans[1])]
    for i, sym in enumerate(tiles):
        buttons.append(layer(f"game{i + 1}", span(1, symbol=sym, name=f"moreGame{i + 1}",
                                                  x=250 + 100 * i, y=368, scale=0.8)))
    return pack.symbol("Exit_page", 1, [layer("veil", span(1, picture=veil)),
                                        layer("panel", span(1, picture=panel))] + buttons)


# Root timeline ---------------------------------------------------------------------------------

def build(pack):
    bg = draw_background(pack)
    intro = draw_intro(pack)
    link = draw_intro_link(pack)
    sond = draw_music_button(pack)
    draw_exit_page(pack)
    container = pack.symbol("screen_container", 1, [])
    pack.symbol("Main", 3, [
        layer("background", span((1, 3), picture=bg)),
        layer("intro", span(1, symbol=intro, name="intro")),
        layer("intro link", span(1, symbol=link, name="intro_2", x=400, y=220, alpha=0)),
        layer("screens", span(3, symbol=container, name="container")),
        layer("music", span(3, symbol=sond, name="songs_btn", x=756, y=44)),
    ])

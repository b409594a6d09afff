"""The parental gate: a veil over the game, a panel, and a small target to hold for three
seconds while a ring fills around it. A grown-up reads it at once; nothing on it invites a child
to wait there."""
import math

from character import PLUM, WHITE
from pack import layer, span

HOLD_FRAMES = 90  # three seconds at 30 frames a second
RING_R = 30


def _ring_arc(fraction):
    """An open arc of the ring, from the top clockwise, as a path."""
    if fraction <= 0:
        return ""
    if fraction >= 1:
        return f'<circle r="{RING_R}" fill="none" stroke="#4CC75A" stroke-width="8"/>'
    a = -math.pi / 2 + fraction * 2 * math.pi
    x, y = RING_R * math.cos(a), RING_R * math.sin(a)
    large = 1 if fraction > 0.5 else 0
    return (f'<path d="M 0 {-RING_R} A {RING_R} {RING_R} 0 {large} 1 {x:.2f} {y:.2f}" fill="none" '
            f'stroke="#4CC75A" stroke-width="8" stroke-linecap="round"/>')


def build(pack):
    veil = pack.picture("gate_veil", (0, 0, 800, 480),
                        f'<rect width="800" height="480" fill="{PLUM}" fill-opacity="0.72"/>')
    panel = pack.picture("gate_panel", (-190, -120, 380, 240), (
        f'<rect x="-180" y="-110" width="360" height="220" rx="28" fill="#FFF4E8" '
        f'stroke="{PLUM}" stroke-width="3"/>'
        # A small clock face and a hand: "hold here for a while".
        f'<g transform="translate(-110,-40)"><circle r="26" fill="{WHITE}" stroke="{PLUM}" stroke-width="3"/>'
        f'<path d="M0 0 L0 -16 M0 0 L12 6" stroke="{PLUM}" stroke-width="3" stroke-linecap="round"/></g>'
        f'<text x="20" y="-46" font-family="DejaVu Sans" font-size="17" fill="{PLUM}" '
        f'text-anchor="middle">For grown-ups:</text>'
        f'<text x="20" y="-22" font-family="DejaVu Sans" font-size="17" fill="{PLUM}" '
        f'text-anchor="middle">hold the circle for 3 seconds</text>'))
    frames = []
    for f in range(1, HOLD_FRAMES + 1):
        fraction = 0 if f == 1 else (f - 1) / (HOLD_FRAMES - 1)
        frames.append(pack.picture(f"gate_hold_{f}", (-40, -40, 80, 80), (
            f'<circle r="{RING_R + 6}" fill="{WHITE}" stroke="{PLUM}" stroke-width="3"/>'
            f'<circle r="{RING_R - 8}" fill="#FFC8DD" stroke="{PLUM}" stroke-width="2"/>'
            + _ring_arc(fraction))))
    target = pack.symbol("gate_hold_target", HOLD_FRAMES, [
        layer("ring", *[span(f, picture=pic) for f, pic in enumerate(frames, start=1)])],
        stops=[1, HOLD_FRAMES])
    pack.symbol("parental_gate", 1, [
        layer("veil", span(1, picture=veil)),
        layer("panel", span(1, picture=panel, x=400, y=240)),
        layer("target", span(1, symbol=target, name="hold_target", x=420, y=290)),
    ])

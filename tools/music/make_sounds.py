#!/usr/bin/env python3
"""Writes the game's short touch sounds into art/sounds/, one WAV per sound.

Every sound is a small recipe of the synthesiser's parts (tones, glides, filtered noise),
soft-edged and normalised to the same peak, so that none of them is louder or sharper than
the others. Each recipe draws its noise from its own seeded generator: the files are the
same on every run, and changing one recipe leaves the other sounds as they were.
"""
import math
import os
import random
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth  # noqa: E402
from synth import note_freq, samples_for  # noqa: E402

PEAK_DBFS = -6.0
OUT_DIR = os.path.join(os.path.dirname(os.path.dirname(HERE)), "art", "sounds")


# --- small building blocks -----------------------------------------------------------------

def blank(seconds):
    return [0.0] * samples_for(seconds)


def put(buf, sound, at, gain=1.0):
    synth.mix_into(buf, sound, samples_for(at), gain)


def chime(freq, length, decay):
    """A short struck bell: bright partials die first, the fundamental rings a little."""
    n = samples_for(length)
    tone = synth.additive(freq, n, [(1, 1.0), (2, 0.28), (3, 0.08), (4.2, 0.05)],
                          partial_decays=[decay * 1.3, decay * 0.5, decay * 0.25, decay * 0.15])
    return synth.shape(tone, synth.perc_env(n, 0.002, decay))


def droplet(freq, length, rise=1.8):
    """A water drop or bubble: a sine that glides up quickly and fades (the pitch of a
    bursting bubble rises)."""
    n = samples_for(length)
    return synth.shape(synth.sweep(freq, freq * rise, n), synth.perc_env(n, 0.002, length * 0.3))


def puff(rng, length, f0, f1, q, attack, decay):
    """A breath of air: noise through a band-pass that glides from f0 to f1."""
    n = samples_for(length)
    air = synth.swept_bandpass(synth.noise(n, rng), f0, f1, q)
    return synth.shape(air, synth.perc_env(n, attack, decay))


def held(n, attack, release, hold):
    """An envelope that rises, stays nearly level and lets go: for the longer noises."""
    return synth.adsr(n, attack, 0.3, 0.8, release, hold)


def flutter(rng, n, rate, depth):
    """A slow random wobble around 1, so that running water or air does not sound static."""
    wobble = synth.lowpass(synth.lowpass(synth.noise(n, rng), rate), rate)
    peak = max(abs(v) for v in wobble) or 1.0
    return [1.0 + depth * v / peak for v in wobble]


# --- the sounds ----------------------------------------------------------------------------

def tap(rng):
    """A round button tap: a tiny upward bubble glide with a soft wooden knock on top."""
    buf = blank(0.16)
    n = len(buf)
    pop = synth.sweep(480.0, 760.0, n, partials=((1, 1.0), (2, 0.12)))
    put(buf, synth.shape(pop, synth.perc_env(n, 0.002, 0.028)), 0.0)
    wood = synth.additive(1040.0, n, [(1, 1.0), (2.76, 0.3)], partial_decays=[0.025, 0.008])
    put(buf, synth.shape(wood, synth.perc_env(n, 0.0015, 0.02)), 0.0, 0.3)
    return buf


def tool(rng):
    """Picking up a tool: a light bloop that rises by more than an octave."""
    n = samples_for(0.32)
    tone = synth.sweep(330.0, 880.0, n, partials=((1, 1.0), (2, 0.22), (3, 0.05)))
    buf = synth.shape(tone, synth.adsr(n, 0.012, 0.12, 0.5, 0.1, 0.18))
    put(buf, chime(1760.0, 0.18, 0.05), 0.13, 0.12)
    return buf


def squeeze(rng):
    """A squeezed bottle: a puff of air, a wobbling squelch below it and a little bubble."""
    buf = blank(0.46)
    put(buf, synth.lowpass(puff(rng, 0.36, 500.0, 1400.0, 1.5, 0.03, 0.11), 3000.0), 0.0, 0.7)
    n = samples_for(0.3)
    freqs = []
    for i in range(n):
        t = i / synth.SAMPLE_RATE
        base = 180.0 * (320.0 / 180.0) ** (i / n)
        freqs.append(base * (1.0 + 0.18 * math.sin(synth.TAU * 26.0 * t)))
    squelch = synth.lowpass(synth.osc(freqs, ((1, 1.0), (2, 0.5), (3, 0.2))), 1500.0)
    put(buf, synth.shape(squelch, synth.perc_env(n, 0.015, 0.1)), 0.01, 0.9)
    put(buf, droplet(700.0, 0.05, 1.6), 0.28, 0.35)
    return buf


def water(rng):
    """A gentle shower splash: soft hiss that swells and fades, sprinkled with droplets."""
    n = samples_for(1.0)
    # rolled off above a few kHz: a shower heard from the next room, not a hiss
    hiss = synth.lowpass(synth.lowpass(synth.highpass(synth.noise(n, rng), 500.0), 2500.0),
                         3500.0)
    env = held(n, 0.08, 0.35, 0.62)
    wobble = flutter(rng, n, 12.0, 0.25)
    buf = [h * e * w * 0.6 for h, e, w in zip(hiss, env, wobble)]
    drops = blank(1.0)
    for _ in range(22):
        at = rng.uniform(0.02, 0.82)
        drop = droplet(rng.uniform(900.0, 2600.0), rng.uniform(0.02, 0.04), rng.uniform(1.5, 2.2))
        put(drops, drop, at, rng.uniform(0.12, 0.3))
    synth.mix_into(buf, synth.shape(drops, env), 0)
    return buf


def dryer(rng):
    """A hair-dryer whoosh: air that brightens as it blows, over a faint motor hum."""
    n = samples_for(1.0)
    env = held(n, 0.18, 0.3, 0.7)
    wobble = flutter(rng, n, 8.0, 0.15)
    air = synth.lowpass(synth.swept_bandpass(synth.noise(n, rng), 500.0, 1600.0, 0.7), 3500.0)
    body = synth.lowpass(synth.lowpass(synth.noise(n, rng), 700.0), 900.0)
    freqs = [175.0 + 6.0 * math.sin(synth.TAU * 5.0 * i / synth.SAMPLE_RATE)
             for i in range(n)]
    hum = synth.osc(freqs, ((1, 1.0), (2, 0.3)))
    return [(a * 1.0 + b * 1.6 + h * 0.05) * e * w
            for a, b, h, e, w in zip(air, body, hum, env, wobble)]


def brush(rng):
    """A brush stroke starting: a tiny, soft swish that rises."""
    return synth.lowpass(puff(rng, 0.2, 1800.0, 4200.0, 1.2, 0.03, 0.05), 5000.0)


def swatch(rng):
    """Choosing a colour: one bright little ding."""
    return chime(note_freq("E6"), 0.6, 0.2)


def sparkle(rng):
    """A finished step: a quick rising twinkle, C E G C, over a breath of shimmer."""
    buf = blank(0.9)
    for k, (name, gain) in enumerate([("C6", 0.6), ("E6", 0.65), ("G6", 0.72), ("C7", 0.8)]):
        put(buf, chime(note_freq(name), 0.62, 0.16), 0.07 * k, gain)
    n = samples_for(0.5)
    shimmer = synth.lowpass(synth.highpass(synth.noise(n, rng), 6000.0), 9000.0)
    put(buf, synth.shape(shimmer, synth.perc_env(n, 0.1, 0.12)), 0.1, 0.12)
    return synth.echo(buf, 0.09, [0.25])


def garment(rng):
    """A garment put on: a soft fabric fwip and a tiny chime as it settles."""
    buf = blank(0.5)
    put(buf, puff(rng, 0.16, 700.0, 3200.0, 1.4, 0.02, 0.04), 0.0, 0.9)
    put(buf, chime(note_freq("G6"), 0.4, 0.12), 0.09, 0.35)
    return buf


def lock(rng):
    """Touching a lock: two gentle boops, the second a third lower; friendly, not a buzzer."""
    buf = blank(0.4)
    for at, name in ((0.0, "E5"), (0.17, "C5")):
        f = note_freq(name)
        n = samples_for(0.17)
        bend = samples_for(0.03)
        freqs = [f * (1.0 + 0.06 * max(0.0, 1.0 - i / bend)) for i in range(n)]
        tone = synth.osc(freqs, ((1, 1.0), (2, 0.15), (3, 0.04)))
        put(buf, synth.shape(tone, synth.adsr(n, 0.008, 0.06, 0.6, 0.05, 0.09)), at)
    return buf


def shutter(rng):
    """A camera shutter: two soft clicks (open, close) joined by a short whoosh."""
    buf = blank(0.36)
    for at, gain in ((0.005, 1.0), (0.095, 0.8)):
        n = samples_for(0.04)
        tick = synth.bandpass(synth.noise(n, rng), 2800.0, 1.5)
        put(buf, synth.shape(tick, synth.perc_env(n, 0.0015, 0.008)), at, 1.2 * gain)
        knock = synth.sweep(600.0, 420.0, n)
        put(buf, synth.shape(knock, synth.perc_env(n, 0.0015, 0.015)), at, 0.5 * gain)
    put(buf, puff(rng, 0.22, 1200.0, 3500.0, 1.0, 0.04, 0.05), 0.03, 0.6)
    return synth.lowpass(buf, 6000.0)


def towel(rng):
    """A towel pat: two soft, muffled thumps, the second a little lighter."""
    buf = blank(0.46)
    for at, gain in ((0.0, 1.0), (0.2, 0.8)):
        n = samples_for(0.18)
        env = synth.perc_env(n, 0.006, 0.045)
        thud = synth.sweep(150.0, 75.0, n, partials=((1, 1.0), (2, 0.3)))
        cloth = synth.lowpass(synth.bandpass(synth.noise(n, rng), 500.0, 0.9), 900.0)
        put(buf, synth.shape([t * 0.6 + c * 2.0 for t, c in zip(thud, cloth)], env), at, gain)
    return buf


# file name -> (sound name in the pack, recipe): each sound's word names both, WORD.wav and sfx_WORD
RECIPES = [tap, tool, squeeze, water, dryer, brush, swatch, sparkle, garment, lock, shutter, towel]
SOUNDS = {f"{r.__name__}.wav": (f"sfx_{r.__name__}", r) for r in RECIPES}


def finish(buf):
    """Take out any drift below hearing, soften both ends and bring the peak to the common
    level."""
    return synth.normalise(synth.fade_edges(synth.highpass(buf, 30.0), 0.004, 0.008), PEAK_DBFS)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for file_name, (name, recipe) in SOUNDS.items():
        rng = random.Random(zlib.crc32(file_name.encode()))
        out = finish(recipe(rng))
        # The name keeps its .wav: it seeds the recipe's random numbers.
        base = file_name[:-len(".wav")]
        synth.write_sound(os.path.join(OUT_DIR, base), out, ogg_quality=4, mp3_kbps=48)
        print(f"make_sounds: {name:12} sounds/{base}.ogg {len(out) / synth.SAMPLE_RATE:.2f} s")


if __name__ == "__main__":
    main()

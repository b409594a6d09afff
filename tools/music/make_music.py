#!/usr/bin/env python3
"""Writes the game's background music, art/sounds/bgmusic.ogg (and .mp3), from the tune written below.

A cheerful loop in C major at 120 beats a minute, 16 bars of 4/4 (32 seconds): A A' B A''.
Every note is rendered onto a circular buffer one loop long, so the tails of the last bar
ring on into the first one exactly as they would when the game repeats the music: the loop
has no seam to click at.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth  # noqa: E402
from synth import note_freq, samples_for  # noqa: E402

BPM = 120
BEAT = 60.0 / BPM
BEATS_PER_BAR = 4
BARS = 16
PEAK_DBFS = -3.0
OUT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "art", "sounds", "bgmusic")

# One chord per bar or half bar: (chord, beats).
CHORDS = [
    # A: a question that ends on the dominant
    ("C", 4), ("Am", 4), ("F", 4), ("G", 4),
    # A': the same start, an answer that comes home
    ("C", 4), ("Am", 4), ("F", 2), ("G", 2), ("C", 4),
    # B: starts away from home and climbs back
    ("F", 4), ("G", 4), ("Em", 2), ("Am", 2), ("Dm", 2), ("G", 2),
    # A'': higher, and a turn on G7 that leads round to the start again
    ("C", 4), ("Am", 4), ("F", 2), ("G", 2), ("C", 2), ("G7", 2),
]

VOICINGS = {
    "C": ["G3", "C4", "E4"], "Am": ["A3", "C4", "E4"], "F": ["A3", "C4", "F4"],
    "G": ["G3", "B3", "D4"], "Em": ["G3", "B3", "E4"], "Dm": ["A3", "D4", "F4"],
    "G7": ["G3", "B3", "D4", "F4"],
}
# Root and fifth of each chord, for the bass.
BASS = {
    "C": ("C3", "G2"), "Am": ("A2", "E2"), "F": ("F2", "C3"), "G": ("G2", "D3"),
    "Em": ("E2", "B2"), "Dm": ("D3", "A2"), "G7": ("G2", "D3"),
}

# The tune: (note or None for a rest, beats), bar by bar.
MOTIF = [("C5", .5), ("E5", .5), ("G5", 1), ("G5", .5), ("A5", .5), ("G5", 1)]
MELODY = [
    # A
    *MOTIF,
    ("E5", 1), ("A5", 1), ("G5", .5), ("E5", .5), ("C5", 1),
    ("D5", .5), ("F5", .5), ("A5", 1), ("G5", .5), ("F5", .5), ("E5", .5), ("D5", .5),
    ("D5", 1.5), ("B4", .5), ("G4", 1), (None, 1),
    # A'
    *MOTIF,
    ("E5", 1), ("A5", 1), ("C6", 1), ("A5", 1),
    ("A5", .5), ("G5", .5), ("F5", 1), ("D5", .5), ("E5", .5), ("F5", .5), ("D5", .5),
    ("E5", .5), ("D5", .5), ("C5", 2), (None, 1),
    # B
    ("A5", 1.5), ("G5", .5), ("F5", 1), ("A5", 1),
    ("G5", 1.5), ("F5", .5), ("D5", 1), ("B4", 1),
    ("E5", 1), ("G5", 1), ("A5", 1), ("C6", 1),
    ("F5", 1), ("A5", 1), ("G5", 1), ("D5", .5), ("B4", .5),
    # A''
    *MOTIF,
    ("E5", 1), ("A5", 1), ("C6", 1.5), ("B5", .5),
    ("C6", 1), ("A5", 1), ("G5", 1), ("F5", .5), ("D5", .5),
    ("C5", 2), (None, 1), ("G4", .5), ("B4", .5),
]

# Which chord tone (low to high, the lowest again an octave up) each eighth of a bar plays.
ARPEGGIO = [0, 1, 2, 3, 2, 3, 2, 1]

SECTION_BARS = {"A": range(0, 4), "A'": range(4, 8), "B": range(8, 12), "A''": range(12, 16)}


def at(beat):
    return samples_for(beat * BEAT)


class Song:
    def __init__(self):
        self.buf = [0.0] * at(BARS * BEATS_PER_BAR)
        self._cache = {}

    def bus(self):
        return [0.0] * len(self.buf)

    def note(self, bus, instrument, name, beat, beats, gain, hold_fraction=0.92):
        key = (instrument.__name__, name, beats, hold_fraction)
        if key not in self._cache:
            self._cache[key] = instrument(note_freq(name), beats * BEAT * hold_fraction)
        synth.mix_into(bus, self._cache[key], at(beat), gain, wrap=True)

    def add(self, bus, gain=1.0):
        synth.mix_into(self.buf, bus, 0, gain)


def chord_spans():
    beat = 0.0
    for name, beats in CHORDS:
        yield name, beat, beats
        beat += beats


def bar_of(beat):
    return int(beat // BEATS_PER_BAR)


def render_melody(song):
    lead = song.bus()
    beat = 0.0
    for name, beats in MELODY:
        if name:
            song.note(lead, synth.flute, name, beat, beats, 0.50)
            # the last verse sparkles an octave up, the others chime in unison
            if bar_of(beat) in SECTION_BARS["A''"]:
                octave_up = name[:-1] + str(int(name[-1]) + 1)
                song.note(lead, synth.bell, octave_up, beat, beats, 0.10)
            else:
                song.note(lead, synth.bell, name, beat, beats, 0.16)
        beat += beats
    assert abs(beat - BARS * BEATS_PER_BAR) < 1e-9, "the tune must fill the loop exactly"
    # a soft echo a dotted eighth later widens the lead without blurring it
    song.add(synth.echo(lead, 0.75 * BEAT, [0.22, 0.09], wrap=True))


def render_harmony(song):
    beds, keys, low = song.bus(), song.bus(), song.bus()
    for chord, start, beats in chord_spans():
        for name in VOICINGS[chord]:
            song.note(beds, synth.pad, name, start, beats, 0.075, hold_fraction=0.97)
        root, fifth = BASS[chord]
        song.note(low, synth.bass, root, start, min(beats, 2), 0.42, hold_fraction=0.8)
        if beats == 4:
            song.note(low, synth.bass, fifth, start + 2, 2, 0.36, hold_fraction=0.8)
        in_b = bar_of(start) in SECTION_BARS["B"]
        if in_b:
            # the middle section ripples: the chord broken in eighths, up and down
            low_tone = VOICINGS[chord][0]
            tones = VOICINGS[chord][:3] + [low_tone[:-1] + str(int(low_tone[-1]) + 1)]
            for k, step in enumerate(ARPEGGIO[:int(beats * 2)]):
                song.note(keys, synth.marimba, tones[step], start + k * 0.5, 0.5, 0.17)
        else:
            # elsewhere the keys answer the bass on beats two and four
            for off in range(1, int(beats), 2):
                for name in VOICINGS[chord]:
                    song.note(keys, synth.marimba, name, start + off, 1, 0.11)
    song.add(beds)
    song.add(keys)
    song.add(low)


def render_drums(song, rng):
    kit = song.bus()
    kicks = [synth.kick(rng) for _ in range(2)]
    brushes = [synth.brush(rng) for _ in range(4)]
    grains = [synth.shaker(rng) for _ in range(8)]
    for bar in range(BARS):
        first = bar in SECTION_BARS["A"]  # the first verse is lighter: no kick
        for beat in range(BEATS_PER_BAR):
            b = bar * BEATS_PER_BAR + beat
            if not first and beat in (0, 2):
                synth.mix_into(kit, rng.choice(kicks), at(b), 0.45, wrap=True)
            if beat in (1, 3):
                synth.mix_into(kit, rng.choice(brushes), at(b), 0.16, wrap=True)
            for half in (0, 0.5):
                accent = 0.9 if half else 0.5
                accent *= rng.uniform(0.85, 1.1)
                synth.mix_into(kit, rng.choice(grains), at(b + half), 0.10 * accent, wrap=True)
    song.add(kit)


def main():
    rng = random.Random(20240611)
    song = Song()
    render_melody(song)
    render_harmony(song)
    render_drums(song, rng)
    out = synth.normalise(song.buf, PEAK_DBFS)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    synth.write_sound(OUT, out, ogg_quality=3, mp3_kbps=48)
    print(f"make_music: wrote {OUT}.ogg and .mp3 ({len(out) / synth.SAMPLE_RATE:.2f} s, "
          f"peak {PEAK_DBFS:.1f} dBFS)")


if __name__ == "__main__":
    main()

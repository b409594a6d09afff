"""A tiny synthesiser: oscillators, envelopes, filters and a few soft instruments.

Every function returns a plain list of floats in -1..1 at SAMPLE_RATE, so sounds can be
mixed, filtered and written with nothing but the standard library. The music tool uses it
for the background loop; the touch sounds of the game can be built from the same parts.
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

SAMPLE_RATE = 22050
TAU = 2.0 * math.pi

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'A4' -> 440.0; accepts sharps and flats: 'F#4', 'Bb3'."""
    letter, rest = name[0].upper(), name[1:]
    step = _NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def samples_for(seconds):
    return max(0, int(round(seconds * SAMPLE_RATE)))


# --- envelopes -----------------------------------------------------------------------------

def adsr(n, attack, decay, sustain, release, hold):
    """Attack-decay-sustain-release over n samples; the release starts after `hold` seconds.

    The curves are smooth (raised cosine attack, exponential decay and release) so that no
    note starts or stops with a click.
    """
    a, d, h = samples_for(attack), samples_for(decay), samples_for(hold)
    r = max(1, samples_for(release))
    out = [0.0] * n
    level = start = 0.0
    for i in range(n):
        if i >= h:
            if i == h:
                start = level
            level = start * math.exp(-6.0 * (i - h) / r)
        elif i < a:
            level = 0.5 - 0.5 * math.cos(math.pi * (i + 1) / a)
        else:
            t = (i - a) / max(1, d)
            level = sustain + (1.0 - sustain) * math.exp(-4.0 * t)
        out[i] = level
    # the last few samples fall to exactly zero
    tail = min(n, samples_for(0.004))
    for i in range(tail):
        out[n - tail + i] *= 1.0 - (i + 1) / tail
    return out


def perc_env(n, attack, decay):
    """A struck envelope: a short smooth rise, then an exponential fall (time constant `decay`)."""
    a = max(1, samples_for(attack))
    k = 1.0 / max(1, samples_for(decay))
    out = [0.0] * n
    for i in range(n):
        rise = 0.5 - 0.5 * math.cos(math.pi * min(1.0, (i + 1) / a))
        out[i] = rise * math.exp(-k * max(0, i - a))
    tail = min(n, samples_for(0.004))
    for i in range(tail):
        out[n - tail + i] *= 1.0 - (i + 1) / tail
    return out


# --- oscillators ---------------------------------------------------------------------------

def additive(freq, n, partials, vibrato_hz=0.0, vibrato_depth=0.0, vibrato_delay=0.0,
             partial_decays=None):
    """A sum of sine partials: partials is a list of (multiple of freq, amplitude).

    vibrato_depth is a fraction of the frequency, faded in after vibrato_delay seconds.
    partial_decays, if given, is a time constant in seconds per partial, so that bright
    upper partials can die away faster than the fundamental, as on a struck bar.
    """
    out = [0.0] * n
    phase = 0.0
    delay = samples_for(vibrato_delay)
    fade = max(1, samples_for(0.25))
    nyquist = SAMPLE_RATE / 2.0
    parts = [(m, amp) for m, amp in partials if m * freq < nyquist * 0.9]
    decays = None
    if partial_decays:
        decays = [math.exp(-1.0 / max(1, samples_for(partial_decays[j])))
                  for j in range(len(parts))]
    gains = [amp for _, amp in parts]
    for i in range(n):
        f = freq
        if vibrato_depth and i > delay:
            depth = vibrato_depth * min(1.0, (i - delay) / fade)
            f = freq * (1.0 + depth * math.sin(TAU * vibrato_hz * i / SAMPLE_RATE))
        phase += TAU * f / SAMPLE_RATE
        s = 0.0
        for j, (m, _) in enumerate(parts):
            s += gains[j] * math.sin(m * phase)
        if decays:
            for j in range(len(gains)):
                gains[j] *= decays[j]
        out[i] = s
    return out


def sweep(f0, f1, n, partials=((1, 1.0),)):
    """A tone gliding exponentially from f0 to f1 over n samples (pops, whooshes, kicks)."""
    out = [0.0] * n
    phase = 0.0
    ratio = f1 / f0
    for i in range(n):
        f = f0 * ratio ** (i / max(1, n - 1))
        phase += TAU * f / SAMPLE_RATE
        out[i] = sum(a * math.sin(m * phase) for m, a in partials)
    return out


def osc(freqs, partials=((1, 1.0),)):
    """A tone that follows a frequency per sample (wobbles, bends), one sample per entry."""
    out = [0.0] * len(freqs)
    phase = 0.0
    for i, f in enumerate(freqs):
        phase += TAU * f / SAMPLE_RATE
        out[i] = sum(a * math.sin(m * phase) for m, a in partials)
    return out


def noise(n, rng):
    """White noise from the given random.Random, so every run makes the same sound."""
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# --- filters -------------------------------------------------------------------------------

def lowpass(x, cutoff):
    """One-pole low-pass: softens noise and takes the edge off bright tones."""
    k = 1.0 - math.exp(-TAU * cutoff / SAMPLE_RATE)
    y, out = 0.0, [0.0] * len(x)
    for i, v in enumerate(x):
        y += k * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, centre, q):
    """Two-pole band-pass (constant peak gain), for the body of a noise sound."""
    w = TAU * centre / SAMPLE_RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def swept_bandpass(x, f0, f1, q):
    """The band-pass above with its centre gliding exponentially from f0 to f1: whooshes,
    swishes and the 'fwip' of cloth."""
    n = len(x)
    ratio = f1 / f0
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * n
    for i, v in enumerate(x):
        w = TAU * f0 * ratio ** (i / max(1, n - 1)) / SAMPLE_RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        y = (alpha * v - alpha * x2 + 2.0 * math.cos(w) * y1 - (1.0 - alpha) * y2) / a0
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def shape(x, env, gain=1.0):
    return [v * e * gain for v, e in zip(x, env)]


def fade_edges(x, fade_in=0.004, fade_out=0.006):
    """Raised-cosine fades at both ends, so a short sound can never start or stop on a click."""
    out = list(x)
    n = len(out)
    for length, at_start in ((samples_for(fade_in), True), (samples_for(fade_out), False)):
        length = min(length, n)
        for i in range(length):
            g = 0.5 - 0.5 * math.cos(math.pi * (i + 0.5) / length)
            out[i if at_start else n - 1 - i] *= g
    return out


# --- instruments ---------------------------------------------------------------------------
# Each takes a frequency and a held length in seconds and returns the note with its release.

def _held(freq, hold, partials, vibrato, attack, decay, sustain, release):
    """A held note: partials with a vibrato (rate, depth, delay), under an ADSR envelope."""
    n = samples_for(hold + release)
    rate, depth, delay = vibrato
    tone = additive(freq, n, partials, vibrato_hz=rate, vibrato_depth=depth, vibrato_delay=delay)
    return shape(tone, adsr(n, attack, decay, sustain, release, hold))


def flute(freq, hold):
    """A soft, pure lead: mostly fundamental, a touch of 2nd and 3rd, gentle vibrato."""
    return _held(freq, hold, [(1, 1.0), (2, 0.22), (3, 0.07), (4, 0.03)], (5.2, 0.004, 0.18),
                 0.025, 0.25, 0.72, 0.18)


def bell(freq, hold):
    """A music-box chime: a struck fundamental with quickly fading bright partials."""
    n = samples_for(min(hold, 0.6) + 0.9)
    tone = additive(freq, n, [(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08)],
                    partial_decays=[0.45, 0.18, 0.09, 0.05])
    return shape(tone, perc_env(n, 0.003, 0.4))


def marimba(freq, hold):
    """A soft wooden mallet: fundamental and a quickly dying 4th partial."""
    n = samples_for(0.55)
    tone = additive(freq, n, [(1, 1.0), (4, 0.25), (10, 0.04)],
                    partial_decays=[0.22, 0.04, 0.015])
    return shape(tone, perc_env(n, 0.004, 0.25))


def pad(freq, hold):
    """A warm, slow bed for the chords: near-triangle partials, a faint vibrato."""
    return _held(freq, hold, [(1, 1.0), (2, 0.08), (3, 0.11), (5, 0.04)], (4.3, 0.0015, 0.3),
                 0.18, 0.6, 0.65, 0.35)


def bass(freq, hold):
    """A round plucked bass: sine with a little 2nd and 3rd for presence on small speakers."""
    release = 0.08
    n = samples_for(hold + release)
    tone = additive(freq, n, [(1, 1.0), (2, 0.45), (3, 0.15)],
                    partial_decays=[1.2, 0.35, 0.2])
    return shape(tone, adsr(n, 0.008, 0.3, 0.55, release, hold))


def kick(rng):
    """A soft, low thump: a quick downward glide, no click."""
    n = samples_for(0.22)
    return shape(sweep(140.0, 48.0, n), perc_env(n, 0.004, 0.07))


def shaker(rng, accent=1.0):
    """A shaker grain: high-passed noise with a very short envelope."""
    n = samples_for(0.07)
    body = lowpass(highpass(noise(n, rng), 5000.0), 9000.0)
    return shape(body, perc_env(n, 0.006, 0.018), accent)


def brush(rng):
    """A brushed snare: band-passed noise with a longer, gentle tail."""
    n = samples_for(0.25)
    body = bandpass(noise(n, rng), 2400.0, 0.8)
    return shape(body, perc_env(n, 0.008, 0.07))


# --- mixing and output ---------------------------------------------------------------------

def mix_into(buf, sound, start, gain=1.0, wrap=False):
    """Add sound into buf from sample `start`; with wrap, what runs past the end continues at
    the beginning, so a loop sounds as if it had been playing before."""
    size = len(buf)
    for i, v in enumerate(sound):
        j = start + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += v * gain


def echo(buf, delay, gains, wrap=False):
    """A few decaying repeats of buf, each `delay` seconds after the last (no feedback)."""
    d = samples_for(delay)
    out = list(buf)
    for tap, g in enumerate(gains, start=1):
        mix_into(out, [v * g for v in buf], tap * d, wrap=wrap)
    return out


def normalise(buf, peak_dbfs):
    peak = max(abs(v) for v in buf) or 1.0
    scale = 10.0 ** (peak_dbfs / 20.0) / peak
    return [v * scale for v in buf]


def write_sound(base, buf, ogg_quality, mp3_kbps, rate=SAMPLE_RATE):
    """The compressed files the game plays: base.ogg (Ogg Vorbis, which the desktop and most
    browsers decode) and base.mp3 (for a browser that has no Vorbis decoder). Encoded by Debian's
    oggenc and lame from the same 16-bit samples, with a fixed stream serial: the same bytes on
    every run."""
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "sound.wav")
        write_wav(wav, buf, rate)
        subprocess.run(["oggenc", "--quiet", "--serial", "1", "--quality", str(ogg_quality),
                        "--output", base + ".ogg", wav], check=True)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", str(mp3_kbps), wav,
                        base + ".mp3"], check=True)


def write_wav(path, buf, rate=SAMPLE_RATE):
    """16-bit PCM mono; values are clipped to -1..1 first."""
    frames = struct.pack("<%dh" % len(buf),
                         *(int(round(max(-1.0, min(1.0, v)) * 32767)) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)

#!/usr/bin/env python3
"""Writes the game's sounds: the sound-effect clips, the enemy voices and the music loop.

Everything is synthesised (sine, saw and noise shaped by envelopes and one-pole filters) with a
fixed seed, so the files come out the same on every run. Each clip peaks at 0.15 of full scale:
the master volume multiplies the mix by 6. Run from anywhere:
python3 assets/sounds/tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
RATE = 22050
PEAK = 0.15
rng = random.Random(11)


# ---------------------------------------------------------------- building blocks

def n_of(seconds):
    return int(seconds * RATE)


def sine(freq_at, seconds, phase=0.0):
    """A sine whose frequency follows freq_at(t)."""
    out = []
    for i in range(n_of(seconds)):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        out.append(math.sin(phase))
    return out


def saw(freq_at, seconds):
    out, phase = [], 0.0
    for i in range(n_of(seconds)):
        phase = (phase + freq_at(i / RATE) / RATE) % 1.0
        out.append(2 * phase - 1)
    return out


def square(freq, seconds, duty=0.5):
    out, phase = [], 0.0
    for _ in range(n_of(seconds)):
        phase = (phase + freq / RATE) % 1.0
        out.append(1.0 if phase < duty else -1.0)
    return out


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(n_of(seconds))]


def lowpass(xs, cutoff):
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y, out = 0.0, []
    for x in xs:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(xs, cutoff):
    low = lowpass(xs, cutoff)
    return [x - l for x, l in zip(xs, low)]


def bandpass(xs, low, high):
    return lowpass(highpass(xs, low), high)


def envelope(xs, attack, decay_rate):
    """Linear attack, then exponential decay (per second)."""
    out = []
    for i, x in enumerate(xs):
        t = i / RATE
        g = t / attack if t < attack else math.exp(-decay_rate * (t - attack))
        out.append(x * g)
    return out


def fade_out(xs, seconds=0.01):
    n = min(len(xs), n_of(seconds))
    return xs[:-n] + [x * (n - i) / n for i, x in enumerate(xs[-n:])] if n else xs


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def gain(xs, g):
    return [x * g for x in xs]


def silence(seconds):
    return [0.0] * n_of(seconds)


def formants(xs, centres):
    """A rough vowel: band-passes around each centre, summed."""
    return mix(*[bandpass(xs, c * 0.7, c * 1.3) for c in centres])


def write(name, xs, peak=PEAK):
    xs = fade_out(xs)
    top = max(abs(x) for x in xs) or 1.0
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(x * scale * 32767))) for x in xs)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# ---------------------------------------------------------------- effects

def hit():
    thump = envelope(sine(lambda t: 140 - 260 * t, 0.2), 0.002, 25)
    slap = envelope(bandpass(noise(0.2), 400, 5000), 0.001, 45)
    return mix(thump, gain(slap, 0.8))


def death(start, end, seconds):
    """A falling cartoon glide with a wobble."""
    f = lambda t: start * (end / start) ** (t / seconds) * (1 + 0.04 * math.sin(2 * math.pi * 9 * t))
    tone = lowpass(saw(f, seconds), 2500)
    return [x * min(1.0, (seconds - i / RATE) / 0.15) for i, x in enumerate(tone)]


def voice(pitch_at, seconds, vowel, breath=0.15):
    src = mix(saw(pitch_at, seconds), gain(noise(seconds), breath))
    shaped = formants(src, vowel)
    return [x * math.sin(math.pi * min(1.0, i / n_of(seconds))) ** 0.6 for i, x in enumerate(shaped)]


VOWELS = {"a": (800, 1200), "o": (500, 900), "u": (350, 800), "e": (500, 1800), "i": (300, 2300)}


def ouch(base):
    return voice(lambda t: base * (1 + 0.6 * math.sin(math.pi * min(1, t / 0.3))), 0.3, VOWELS["a"])


def step():
    return envelope(lowpass(noise(0.09), 300), 0.003, 50)


def grab():
    return envelope(sine(lambda t: 300 + 1800 * t, 0.12), 0.005, 20)


def touch():
    return envelope(sine(lambda t: 900, 0.06), 0.001, 70)


def swoosh():
    seconds = 0.35
    air = bandpass(noise(seconds), 600, 3500)
    return [x * math.sin(math.pi * i / n_of(seconds)) ** 2 for i, x in enumerate(air)]


def shutter():
    click = envelope(highpass(noise(0.03), 2000), 0.0005, 150)
    return click + silence(0.05) + gain(click, 0.7)


def body_hit():
    thud = envelope(sine(lambda t: 90 - 100 * t, 0.25), 0.002, 16)
    crunch = envelope(lowpass(noise(0.25), 1200), 0.001, 30)
    return mix(thud, crunch)


def counter():
    f = 1320
    return mix(envelope(sine(lambda t: f, 0.7), 0.002, 6),
               gain(envelope(sine(lambda t: 2 * f, 0.7), 0.002, 9), 0.4),
               gain(envelope(sine(lambda t: 3 * f, 0.7), 0.002, 14), 0.2))


def shout(base, vowel):
    return voice(lambda t: base * (1.3 - 0.6 * t / 0.35), 0.35, VOWELS[vowel], breath=0.35)


# ---------------------------------------------------------------- enemy voices

def laugh(base, beats):
    out = []
    for k in range(beats):
        out += voice(lambda t: base * (1.1 - 0.2 * k / beats), 0.11, VOWELS["a"], breath=0.4)
        out += silence(0.05)
    return out


def enemy_voices():
    """Sixteen short voices: grunts, yelps, groans and laughs at different pitches."""
    shapes = []
    for k in range(16):
        base = 110 + 15 * k
        kind = k % 4
        if kind == 0:    # grunt
            shapes.append(voice(lambda t, b=base: b * (1 - 0.3 * t / 0.2), 0.2, VOWELS["u"], breath=0.3))
        elif kind == 1:  # yelp
            shapes.append(voice(lambda t, b=base: 2 * b * (1 + math.sin(math.pi * t / 0.25)), 0.25, VOWELS["e"]))
        elif kind == 2:  # groan
            shapes.append(voice(lambda t, b=base: b * (1.1 - 0.4 * t / 0.5), 0.5, VOWELS["o"]))
        else:            # laugh
            shapes.append(laugh(1.6 * base, 3 + k % 3))
    return shapes


# ---------------------------------------------------------------- music

def note_hz(semitones_from_a4):
    return 440 * 2 ** (semitones_from_a4 / 12)


def music():
    """Four bars at 120 beats a minute over a four-chord loop: bass, arpeggio and a soft hat."""
    beat = 0.5
    chords = [(-9, -5, -2), (-14, -10, -7), (-11, -7, -4), (-16, -12, -9)]  # C, G, A minor, F (around A4)
    bass, arp, hat = [], [], []
    for bar in range(4):
        root, third, fifth = chords[bar % 4]
        for b in range(4):
            bass += envelope(lowpass(square(note_hz(root - 24), beat, 0.3), 500), 0.005, 5)
            for half in range(2):
                tone = (root, third, fifth, third)[(2 * b + half) % 4]
                arp += gain(envelope(lowpass(square(note_hz(tone + 12), beat / 2, 0.25), 2500), 0.003, 9), 0.45)
            hat += gain(envelope(highpass(noise(beat / 2), 6000), 0.001, 60), 0.25) + silence(beat / 2)
    return mix(bass, arp, hat)


def main():
    write("hit.wav", hit())
    for i, (start, end) in enumerate([(700, 140), (560, 110), (840, 180)], 1):
        write("death_%d.wav" % i, death(start, end, 0.7))
    for i, base in enumerate([190, 230, 270], 1):
        write("ouch_%d.wav" % i, ouch(base))
    write("step.wav", step())
    write("grab.wav", grab())
    write("touch.wav", touch())
    write("swoosh.wav", swoosh())
    write("shutter.wav", shutter())
    write("body_hit.wav", body_hit())
    write("counter.wav", counter())
    for i, (base, vowel) in enumerate([(160, "a"), (200, "e"), (140, "o")], 1):
        write("attack_%d.wav" % i, shout(base, vowel))
    os.makedirs(os.path.join(OUT, "voices"), exist_ok=True)
    for i, v in enumerate(enemy_voices()):
        write(os.path.join("voices", "voice_%02d.wav" % i), v)
    write("music.wav", music())


if __name__ == "__main__":
    main()

"""The default sounds, for the glossy default look: soft, rounded tones
with a little sparkle. The wall a dry click, a damaged brick a glassy
two-note tink, steel a struck bar's inharmonic ring; "gameover.wav" ends on
a sagging, wobbling note.
"""
import numpy as np

from ..synth import (RATE, decay_env, fade_edges, midi_hz, noise, one_pole_lowpass, pulse, sine,
                     triangle)
from . import notes


def hit():
    n = int(RATE * 0.09)
    t = np.arange(n) / RATE
    # A quick upward chirp makes the blip sound like a tap, not a beep.
    freq = 1250.0 + 450.0 * np.clip(t / 0.012, 0.0, 1.0)
    tone = 0.7 * pulse(freq, n, duty=0.25) + 0.3 * sine(2 * freq, n)
    return fade_edges(0.45 * tone * decay_env(n, 0.07), fade_in=0.001, fade_out=0.005)


def game_over():
    phrase = [(76, 0.16), (74, 0.16), (72, 0.16), (69, 0.75)]  # E5 D5 C5 A4
    parts = []
    for i, (note, length) in enumerate(phrase):
        n = int(RATE * length)
        t = np.arange(n) / RATE
        freq = np.full(n, midi_hz(note))
        last = i == len(phrase) - 1
        if last:
            # The final note sags a fourth and wobbles as it dies.
            freq = midi_hz(note) * 2.0 ** ((-5.0 * np.clip((t - 0.15) / 0.5, 0, 1)
                                            + 0.25 * np.sin(2 * np.pi * 6 * t)) / 12.0)
        voice = 0.55 * pulse(freq, n, duty=0.5) + 0.45 * triangle(freq / 2, n)
        env = decay_env(n, length * (1.6 if last else 3.0))
        parts.append(fade_edges(voice * env, fade_in=0.004, fade_out=0.01))
    return 0.5 * np.concatenate(parts)


def paddle():
    n = int(RATE * 0.13)
    t = np.arange(n) / RATE
    # A soft rubbery bop: a low tone that bends up a little as it sounds.
    freq = 300.0 * 2.0 ** (3.0 / 12.0 * np.clip(t / 0.04, 0.0, 1.0))
    tone = 0.75 * triangle(freq, n) + 0.25 * sine(2 * freq, n)
    return fade_edges(0.5 * tone * decay_env(n, 0.12), fade_in=0.002, fade_out=0.01)


def wall():
    n = int(RATE * 0.05)
    # A dry click: a burst of dull noise over a short knock.
    knock = triangle(520.0, n) * decay_env(n, 0.03)
    click = one_pole_lowpass(noise(n, 11), 3000.0) * decay_env(n, 0.012)
    return fade_edges(0.3 * knock + 0.5 * click, fade_in=0.0005, fade_out=0.005)


def damage():
    # C6, then G6 over its tail: two glassy tinks.
    return 0.42 * notes([(84, 0.0, 0.08), (91, 0.045, 0.19)], 0.17,
                         lambda f, n: 0.6 * sine(f, n) + 0.25 * sine(2.76 * f, n)
                         + 0.15 * pulse(f, n, 0.125))


def brick_break():
    n = int(RATE * 0.22)
    t = np.arange(n) / RATE
    # Crumbling: rough noise that darkens, over a falling square thud.
    crumble = one_pole_lowpass(noise(n, 23), 2600.0) * decay_env(n, 0.16)
    crumble *= 0.6 + 0.4 * (np.sin(2 * np.pi * 45 * t) > 0)
    freq = 520.0 * 2.0 ** (-14.0 / 12.0 * np.clip(t / 0.12, 0.0, 1.0))
    thud = pulse(freq, n, 0.5) * decay_env(n, 0.12)
    return fade_edges(0.5 * crumble + 0.3 * thud, fade_in=0.001, fade_out=0.01)


def steel():
    n = int(RATE * 0.28)
    # Inharmonic partials, as a struck metal bar rings, the high ones dying first.
    tone = np.zeros(n)
    for ratio, level, seconds in ((1.0, 0.5, 0.26), (2.76, 0.25, 0.14), (5.4, 0.15, 0.07),
                                  (8.93, 0.1, 0.04)):
        tone += level * sine(1180.0 * ratio, n) * decay_env(n, seconds)
    return fade_edges(0.55 * tone, fade_in=0.0005, fade_out=0.01)


def powerup():
    # C5 E5 G5 C6, rising quickly, the top note left to ring.
    phrase = [(72, 0.0, 0.18), (76, 0.055, 0.18), (79, 0.11, 0.18), (84, 0.165, 0.25)]
    return 0.28 * notes(phrase, 0.42, lambda f, n: 0.6 * pulse(f, n, 0.25) + 0.4 * sine(2 * f, n))


def shot():
    n = int(RATE * 0.14)
    t = np.arange(n) / RATE
    freq = 1700.0 * np.exp(-t / 0.05) + 300.0
    return fade_edges(0.32 * pulse(freq, n, 0.3) * decay_env(n, 0.13), fade_in=0.001,
                      fade_out=0.01)


def lost():
    n = int(RATE * 0.7)
    t = np.arange(n) / RATE
    # A falling whistle with a wobble, fading into a low hum.
    freq = 880.0 * 2.0 ** (-30.0 / 12.0 * (t / 0.7) + 0.3 / 12.0 * np.sin(2 * np.pi * 7 * t))
    voice = 0.7 * triangle(freq, n) + 0.3 * sine(2 * freq, n)
    env = np.clip(t / 0.02, 0.0, 1.0) * np.exp(-2.2 * t)
    return fade_edges(0.5 * voice * env, fade_in=0.002, fade_out=0.05)


def cleared():
    # A little fanfare: three quick notes up, then a held major chord.
    phrase = [(67, 0.1), (72, 0.1), (76, 0.1)]  # G4 C5 E5
    parts = []
    for note, length in phrase:
        n = int(RATE * length)
        freq = midi_hz(note)
        voice = 0.6 * pulse(freq, n, 0.25) + 0.4 * triangle(freq, n)
        parts.append(fade_edges(voice * decay_env(n, 0.3), fade_in=0.002, fade_out=0.01))
    n = int(RATE * 0.8)
    chord = np.zeros(n)
    for note in (72, 76, 79, 84):  # C major, C5 to C6
        chord += pulse(midi_hz(note), n, 0.25) * 0.3 + triangle(midi_hz(note), n) * 0.2
    chord *= decay_env(n, 0.9)
    parts.append(fade_edges(0.55 * chord, fade_in=0.003, fade_out=0.15))
    return 0.45 * np.concatenate(parts)


SOUNDS = {
    "hit.wav": hit,
    "gameover.wav": game_over,
    "paddle.wav": paddle,
    "wall.wav": wall,
    "damage.wav": damage,
    "break.wav": brick_break,
    "steel.wav": steel,
    "powerup.wav": powerup,
    "shot.wav": shot,
    "lost.wav": lost,
    "cleared.wav": cleared,
}

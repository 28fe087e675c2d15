"""The neon skin's sounds: an analogue synthesiser's voices for its glowing
tubes. Detuned saws through a resonant filter that sweeps, FM bells and
zaps: the paddle a filtered "bwop", a wall a resonant tick, a damaged brick
two glassy FM tinks, a broken brick noise swept down through the filter,
steel a metallic FM ping, the shot a laser that falls with its filter.
"""
import numpy as np

from ..synth import (RATE, decay_env, fade_edges, midi_hz, noise, resonant_lowpass, saw, sine,
                     triangle)
from . import notes


def _times(n):
    return np.arange(n) / RATE


def _supersaw(freq, n, spread=0.007):
    """Three saws a little apart in pitch: the thick, slowly beating tone of
    a synthesiser's lead."""
    return (saw(freq * (1.0 - spread), n) + saw(freq, n) + saw(freq * (1.0 + spread), n)) / 3.0


def _fm(freq, n, ratio, index, index_seconds):
    """A sine bent by a second sine `ratio` times its pitch, the bending
    dying away: bright at the strike, pure as it rings."""
    carrier = 2.0 * np.pi * np.cumsum(np.broadcast_to(freq, (n,))) / RATE
    bend = index * decay_env(n, index_seconds) * np.sin(ratio * carrier)
    return np.sin(carrier + bend)


def _sweep(start_hz, end_hz, n, seconds):
    """A filter cutoff gliding exponentially from `start_hz`, all but at
    `end_hz` after `seconds`."""
    return end_hz + (start_hz - end_hz) * decay_env(n, seconds)


def hit():
    n = int(RATE * 0.09)
    # A bright FM blip that settles on a clean G6.
    tone = _fm(midi_hz(91), n, 2.0, 3.0, 0.03)
    return fade_edges(tone * decay_env(n, 0.07), fade_in=0.001, fade_out=0.005)


def game_over():
    phrase = [(76, 0.16), (74, 0.16), (72, 0.16), (69, 0.75)]  # E5 D5 C5 A4
    parts = []
    for i, (note, length) in enumerate(phrase):
        n = int(RATE * length)
        t = _times(n)
        freq = np.full(n, midi_hz(note))
        last = i == len(phrase) - 1
        if last:
            # The final note sags a fourth and wobbles while its filter closes.
            freq = midi_hz(note) * 2.0 ** ((-5.0 * np.clip((t - 0.15) / 0.5, 0, 1)
                                            + 0.25 * np.sin(2 * np.pi * 6 * t)) / 12.0)
            cutoff = _sweep(3000.0, 500.0, n, 0.9)
        else:
            cutoff = _sweep(4000.0, 1200.0, n, 0.12)
        voice = resonant_lowpass(_supersaw(freq, n) + 0.4 * sine(freq / 2, n), cutoff, 1.2)
        env = decay_env(n, length * (1.6 if last else 3.0))
        parts.append(fade_edges(voice * env, fade_in=0.004, fade_out=0.01))
    return np.concatenate(parts)


def paddle():
    n = int(RATE * 0.13)
    t = _times(n)
    # A rubbery "bwop": a low saw bending up while the filter snaps shut.
    freq = 220.0 * 2.0 ** (3.0 / 12.0 * np.clip(t / 0.04, 0.0, 1.0))
    tone = resonant_lowpass(saw(freq, n), _sweep(2400.0, 300.0, n, 0.07), 4.0)
    tone += 0.5 * sine(freq, n)
    return fade_edges(tone * decay_env(n, 0.12), fade_in=0.002, fade_out=0.01)


def wall():
    n = int(RATE * 0.05)
    # A resonant tick: a click of noise that makes the filter ring.
    ping = resonant_lowpass(noise(n, 31) * decay_env(n, 0.004), 2200.0, 12.0)
    knock = sine(660.0, n) * decay_env(n, 0.02)
    return fade_edges(ping / np.max(np.abs(ping)) * decay_env(n, 0.04) + 0.2 * knock,
                      fade_in=0.0005, fade_out=0.005)


def damage():
    # C6, then G6 over its tail: two glassy FM tinks.
    return notes([(84, 0.0, 0.08), (91, 0.045, 0.19)], 0.17,
                 lambda f, n: _fm(f, n, 3.5, 1.5, 0.04))


def brick_break():
    n = int(RATE * 0.22)
    t = _times(n)
    # Shattering: noise swept down through the resonant filter, over a saw
    # that falls with it.
    crash = resonant_lowpass(noise(n, 37), _sweep(7000.0, 250.0, n, 0.16), 3.0)
    freq = 440.0 * 2.0 ** (-14.0 / 12.0 * np.clip(t / 0.12, 0.0, 1.0))
    fall = resonant_lowpass(_supersaw(freq, n), _sweep(3000.0, 300.0, n, 0.15), 2.0)
    return fade_edges((0.7 * crash + 0.5 * fall) * decay_env(n, 0.2), fade_in=0.001,
                      fade_out=0.01)


def steel():
    n = int(RATE * 0.28)
    # FM at an inharmonic ratio rings like struck metal; a fifth above
    # shimmers and dies first.
    tone = _fm(1180.0, n, 1.41, 2.5, 0.08) * decay_env(n, 0.26)
    tone += 0.3 * _fm(1770.0, n, 1.41, 1.5, 0.05) * decay_env(n, 0.1)
    return fade_edges(tone, fade_in=0.0005, fade_out=0.01)


def powerup():
    # C5 E5 G5 C6, rising quickly while the filter opens, the top note left
    # to ring.
    phrase = [(72, 0.0, 0.18), (76, 0.055, 0.18), (79, 0.11, 0.18), (84, 0.165, 0.25)]
    n = int(RATE * 0.42)
    rising = notes(phrase, 0.42, lambda f, n: _supersaw(f, n) + 0.3 * triangle(2 * f, n))
    opening = 600.0 + 5400.0 * np.clip(_times(n) / 0.2, 0.0, 1.0)
    return resonant_lowpass(rising, opening, 2.5)


def shot():
    n = int(RATE * 0.14)
    t = _times(n)
    # A laser "pew": the pitch falls and the filter follows it down.
    freq = 1700.0 * np.exp(-t / 0.05) + 300.0
    zap = resonant_lowpass(saw(freq, n), 2.5 * freq, 5.0)
    return fade_edges(zap * decay_env(n, 0.13), fade_in=0.001, fade_out=0.01)


def lost():
    n = int(RATE * 0.7)
    t = _times(n)
    # A falling glide with a wobble, the filter closing on a low hum.
    freq = 880.0 * 2.0 ** (-30.0 / 12.0 * (t / 0.7) + 0.3 / 12.0 * np.sin(2 * np.pi * 7 * t))
    voice = resonant_lowpass(_supersaw(freq, n), _sweep(5000.0, 250.0, n, 0.6), 1.2)
    voice += 0.4 * sine(freq, n)
    env = np.clip(t / 0.02, 0.0, 1.0) * np.exp(-2.2 * t)
    return fade_edges(voice * env, fade_in=0.002, fade_out=0.05)


def cleared():
    # A little fanfare: three plucked notes up, then a held chord that opens.
    phrase = [(67, 0.1), (72, 0.1), (76, 0.1)]  # G4 C5 E5
    parts = []
    for note, length in phrase:
        n = int(RATE * length)
        pluck = resonant_lowpass(_supersaw(midi_hz(note), n), _sweep(5000.0, 700.0, n, 0.08), 3.0)
        parts.append(fade_edges(pluck * decay_env(n, 0.3), fade_in=0.002, fade_out=0.01))
    n = int(RATE * 0.8)
    chord = sum(_supersaw(midi_hz(note), n, 0.009) for note in (72, 76, 79, 84))  # C5 to C6
    opening = 800.0 + 4000.0 * np.clip(_times(n) / 0.3, 0.0, 1.0)
    chord = resonant_lowpass(chord, opening, 1.0) * decay_env(n, 0.9)
    parts.append(fade_edges(0.75 * chord, fade_in=0.003, fade_out=0.15))
    return np.concatenate(parts)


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

"""data/sounds/: the two effects, synthesised as 22050 Hz 16-bit mono WAV.

"hit.wav" plays on every contact between ball and brick, often several
times a second, so it is short and bright but not loud. "gameover.wav" is a
falling phrase that ends on a sagging, wobbling note.
"""
import os

import numpy as np

from .paths import SOUNDS, ensure
from .synth import RATE, decay_env, fade_edges, midi_hz, pulse, sine, triangle, write_wav


def hit():
    n = int(RATE * 0.09)
    t = np.arange(n) / RATE
    # A quick upward chirp makes the blip sound like a tap, not a beep.
    freq = 1250.0 + 450.0 * np.clip(t / 0.012, 0.0, 1.0)
    tone = 0.7 * pulse(freq, n, duty=0.25) + 0.3 * sine(2 * freq, n)
    return fade_edges(0.45 * tone * decay_env(n, 0.07), fade_in=0.001, fade_out=0.005)


def game_over():
    notes = [(76, 0.16), (74, 0.16), (72, 0.16), (69, 0.75)]  # E5 D5 C5 A4
    parts = []
    for i, (note, length) in enumerate(notes):
        n = int(RATE * length)
        t = np.arange(n) / RATE
        freq = np.full(n, midi_hz(note))
        last = i == len(notes) - 1
        if last:
            # The final note sags a fourth and wobbles as it dies.
            freq = midi_hz(note) * 2.0 ** ((-5.0 * np.clip((t - 0.15) / 0.5, 0, 1)
                                            + 0.25 * np.sin(2 * np.pi * 6 * t)) / 12.0)
        voice = 0.55 * pulse(freq, n, duty=0.5) + 0.45 * triangle(freq / 2, n)
        env = decay_env(n, length * (1.6 if last else 3.0))
        parts.append(fade_edges(voice * env, fade_in=0.004, fade_out=0.01))
    return 0.5 * np.concatenate(parts)


def generate():
    ensure(SOUNDS)
    write_wav(os.path.join(SOUNDS, "hit.wav"), hit())
    write_wav(os.path.join(SOUNDS, "gameover.wav"), game_over())

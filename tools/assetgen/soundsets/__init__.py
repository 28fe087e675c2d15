"""The effects' sound sets: the default one and one for each extra skin.

Every set has the same files (FILES), each the same event in the set's own
voice: "hit.wav" plays on every contact between ball and brick, often
several times a second, so it is short and bright but not loud;
"gameover.wav" is a falling phrase. The sounds of play each have their own
voice so that a player can tell them apart without looking: the paddle a
round low "bop", a wall a dry click, a damaged brick a two-note tink, a
broken brick a crunch, steel a bell-like ping, the shot a falling "pew".
Those come often and stay under 0.3 s. A caught power-up rises, a lost ball
falls away, a cleared level plays a short fanfare.

A skin's sound lasts as long as the default one, since the game times its
effects to them, and is brought to the default one's loudness when it is
written, so a skin changes the voices but not the balance. No sound reaches
full scale, so the mixer's channels add up without clipping.
"""
import numpy as np

from ..synth import RATE, decay_env, fade_edges, midi_hz

# The file names, as the game loads them.
FILES = ["hit.wav", "gameover.wav", "paddle.wav", "wall.wav", "damage.wav", "break.wav",
         "steel.wav", "powerup.wav", "shot.wav", "lost.wav", "cleared.wav"]


def notes(notes, seconds, voice):
    """Notes (midi note, start, decay seconds) of one voice, each rising over
    2 ms so that no onset clicks, summed over `seconds`."""
    n = int(RATE * seconds)
    out = np.zeros(n)
    for note, start, decay in notes:
        first = int(RATE * start)
        length = n - first
        attack = np.clip(np.arange(length) / (RATE * 0.002), 0.0, 1.0)
        out[first:] += voice(midi_hz(note), length) * attack * decay_env(length, decay)
    return fade_edges(out, fade_in=0.001, fade_out=0.01)


def loudness(sound, seconds=0.05):
    """The RMS level of the loudest `seconds` of a sound: how loud a short
    sound seems at its height."""
    n = min(len(sound), int(RATE * seconds))
    return np.sqrt(np.max(np.convolve(sound ** 2, np.ones(n) / n, "valid")))


def as_loud_as(sound, reference):
    return sound * (loudness(reference) / loudness(sound))

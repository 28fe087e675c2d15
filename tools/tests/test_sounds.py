"""The shipped sound sets, the default one and each skin's, are what the tool
makes today, and in every set each event keeps its shape: the sounds of
play that come often are short knocks that die away, the lost ball and the
shot fall, the game-over phrase falls, a caught power-up and the cleared
level's fanfare rise."""
import filecmp
import os
import tempfile
import unittest
import wave

import numpy as np

import media  # noqa: F401  first: puts the media tool on the path
from assetgen import paths, skins, sounds
from assetgen.soundsets import FILES
from assetgen.synth import RATE

SETS = {"default": (paths.SOUNDS, sounds.DEFAULT_SET)}
SETS.update({skin: (os.path.join(paths.SOUNDS, skin), voices)
             for skin, voices in sounds.SKIN_SETS.items()})


def read(path):
    with wave.open(path) as w:
        data = w.readframes(w.getnframes())
    return np.frombuffer(data, dtype="<i2").astype(np.float64) / 32768.0


def fundamental(sound, lowest=70.0, highest=3000.0):
    """The pitch (Hz) of a stretch of sound: the first period at which the
    sound nearly repeats (the cumulative mean normalised difference of the
    YIN method), so that a strong overtone is not taken for the note."""
    x = sound - sound.mean()
    width = len(x) // 2
    lags = np.arange(1, int(RATE / lowest) + 1)
    difference = np.array([np.sum((x[:width] - x[lag:lag + width]) ** 2) for lag in lags])
    normalised = difference * lags / np.maximum(np.cumsum(difference), 1e-12)
    first = int(RATE / highest)
    repeats = np.nonzero(normalised[first:] < 0.2)[0]
    i = first + (repeats[0] if len(repeats) else np.argmin(normalised[first:]))
    while i + 1 < len(normalised) and normalised[i + 1] < normalised[i]:
        i += 1
    return RATE / lags[i]


def pitch_at(sound, seconds, window=0.03):
    start = int(seconds * RATE)
    return fundamental(sound[start:start + int(window * RATE)])


def semitones(low, high):
    return 12.0 * np.log2(high / low)


class SoundSetsTest(unittest.TestCase):
    def test_every_skin_has_a_set(self):
        self.assertEqual(set(skins.EXTRA_SKINS), set(sounds.SKIN_SETS))
        folders = {name for name in os.listdir(paths.SOUNDS)
                   if os.path.isdir(os.path.join(paths.SOUNDS, name))}
        self.assertEqual(set(sounds.SKIN_SETS), folders)

    def test_each_set_is_what_the_tool_makes(self):
        with tempfile.TemporaryDirectory() as made:
            for name, (folder, voices) in SETS.items():
                with self.subTest(set=name):
                    sounds.write_set(os.path.join(made, name), voices)
                    same, different, missing = filecmp.cmpfiles(
                        folder, os.path.join(made, name), FILES, shallow=False)
                    self.assertEqual((sorted(FILES), [], []), (sorted(same), different, missing))


class ShapeTest(unittest.TestCase):
    """What makes each event recognisable, whatever the voice."""
    # The sounds of play that come often: loudest in their first 60 ms and
    # died down by their last tenth.
    KNOCKS = ["hit.wav", "paddle.wav", "wall.wav", "damage.wav", "break.wav", "steel.wav",
              "shot.wav"]
    # Sounds that glide or step in one direction: (file, an early moment, a
    # later one, the least change in semitones between them, negative for a
    # fall).
    GLIDES = [
        ("lost.wav", 0.03, 0.5, -12.0),
        ("shot.wav", 0.005, 0.08, -12.0),
        ("gameover.wav", 0.03, 0.95, -7.0),   # E5 down to a sagging A4
        ("powerup.wav", 0.01, 0.25, 10.0),    # C5 up to C6
        ("cleared.wav", 0.03, 0.23, 7.0),     # G4 C5 E5, before the chord
    ]

    @classmethod
    def setUpClass(cls):
        cls.sounds = {(name, file): read(os.path.join(folder, file))
                      for name, (folder, _) in SETS.items() for file in FILES}

    def test_knocks_strike_at_once_and_die_away(self):
        window = int(0.005 * RATE)
        for (name, file), sound in self.sounds.items():
            if file not in self.KNOCKS:
                continue
            with self.subTest(set=name, sound=file):
                level = np.sqrt(np.convolve(sound ** 2, np.ones(window) / window, "valid"))
                self.assertLess(np.argmax(level) / RATE, 0.06)
                tail = np.sqrt(np.mean(sound[-len(sound) // 10:] ** 2))
                self.assertLess(tail, level.max() * 10 ** (-12 / 20))

    def test_falls_fall_and_rises_rise(self):
        for name in SETS:
            for file, early, late, change in self.GLIDES:
                with self.subTest(set=name, sound=file):
                    sound = self.sounds[(name, file)]
                    moved = semitones(pitch_at(sound, early), pitch_at(sound, late))
                    if change < 0:
                        self.assertLess(moved, change)
                    else:
                        self.assertGreater(moved, change)


if __name__ == "__main__":
    unittest.main()

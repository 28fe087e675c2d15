"""Notes, scales, chords and a compact melody notation for the tracks.

Melodies are written as scale degrees so that a tune reads like a tune:
"0/4 2/4 4/6 2/2 |" is tonic, third and fifth in quarter and dotted notes.
A token is `degree/length`, the length in sixteenth notes. A degree may be
negative or above 6 (other octaves) and may carry "#" or "b". "r/4" is a
rest; "|" marks a bar line and is checked, so a miscounted bar fails loudly.
"""
from dataclasses import dataclass

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]

_PITCH = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_QUALITY = {
    "": [0, 4, 7],
    "m": [0, 3, 7],
    "maj7": [0, 4, 7, 11],
    "m7": [0, 3, 7, 10],
}


@dataclass
class Note:
    step: int      # start, in sixteenths from the phrase start
    length: int    # in sixteenths
    pitch: int     # MIDI note


def degree_pitch(key, scale, token, degree_shift=0):
    """MIDI pitch of a scale-degree token such as "4", "-1", "9" or "3#",
    moved `degree_shift` steps along the scale (a diatonic harmony)."""
    shift = 0
    while token and token[-1] in "#b":
        shift += 1 if token[-1] == "#" else -1
        token = token[:-1]
    degree = int(token) + degree_shift
    octave, index = divmod(degree, len(scale))
    return key + 12 * octave + scale[index] + shift


def melody(key, scale, text, degree_shift=0, steps_per_bar=16):
    """Parses the degree notation into notes; checks every bar's length."""
    notes, step, bar_start = [], 0, 0
    for token in text.split():
        if token == "|":
            if step - bar_start != steps_per_bar:
                raise ValueError(f"bar of {step - bar_start} sixteenths in: {text}")
            bar_start = step
            continue
        degree, length = token.split("/")
        length = int(length)
        if degree != "r":
            notes.append(Note(step, length, degree_pitch(key, scale, degree, degree_shift)))
        step += length
    if step != bar_start and step - bar_start != steps_per_bar:
        raise ValueError(f"last bar of {step - bar_start} sixteenths in: {text}")
    return notes


@dataclass
class Chord:
    root: int            # pitch class 0-11
    intervals: list

    def tones(self, low, count):
        """The chord's notes upwards from MIDI `low`, `count` of them."""
        pitches = sorted({self.root + i + 12 * octave
                          for i in self.intervals for octave in range(11)})
        return [p for p in pitches if p >= low][:count]

    def bass(self, low):
        """The root at or above MIDI `low`."""
        pitch = self.root
        while pitch < low:
            pitch += 12
        return pitch


def chord(symbol):
    """Parses "C", "F#m", "Bbmaj7", "Dm7" and the like."""
    root = _PITCH[symbol[0]]
    rest = symbol[1:]
    while rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return Chord(root % 12, list(_QUALITY[rest]))


def progression(text):
    """One chord per bar: "C G Am F"."""
    return [chord(symbol) for symbol in text.split()]

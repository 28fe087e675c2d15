"""Helpers that lay parts into a song bar by bar: drum grids, bass lines,
arpeggios, chords and written melodies.

Drum grids are 16 characters a bar, one per sixteenth: "x" a full hit,
"o" a softer one, "." nothing. Bass and arpeggio patterns pick chord tones
per sixteenth in the same way.
"""
from .theory import melody

STEPS = 16
_ACCENT = {"x": 1.0, "o": 0.55, "-": 0.3}


def drums(song, bar, grid, drum, gain=1.0, pan=0.0):
    """One bar of one drum from a 16-character grid; the drum is its own part."""
    if len(grid) != STEPS:
        raise ValueError(f"drum grid of {len(grid)} steps: {grid}")
    for step, mark in enumerate(grid):
        if mark in _ACCENT:
            song.hit(drum.name, drum, bar * STEPS + step, gain * _ACCENT[mark], pan)


def bass(song, bar, chord, pattern, voice, low, gain=1.0, bus="bass"):
    """One bar of bass: "R" root, "F" fifth, "O" octave, "3" third, "-"
    holds the previous note longer, "." rests."""
    root = chord.bass(low)
    third = root + chord.intervals[1]
    pitches = {"R": root, "F": root + 7, "O": root + 12, "3": third, "L": root - 12}
    step = 0
    while step < STEPS:
        mark = pattern[step]
        if mark in pitches:
            length = 1
            while step + length < STEPS and pattern[step + length] == "-":
                length += 1
            song.note(bus, voice, bar * STEPS + step, length, pitches[mark], gain)
            step += length
        else:
            step += 1


def arpeggio(song, bar, chord, order, voice, low, step_length=1, gain=1.0, pan=0.0,
             bus="arp"):
    """Chord tones from `low` upwards, in the index `order`, one per
    `step_length` sixteenths across the bar."""
    tones = chord.tones(low, max(order) + 1)
    for i, step in enumerate(range(0, STEPS, step_length)):
        song.note(bus, voice, bar * STEPS + step, step_length, tones[order[i % len(order)]],
                  gain, pan)


def chord_hits(song, bar, chord, rhythm, voice, low, count=3, gain=1.0, pan=0.0, bus="chords"):
    """The chord's lowest `count` tones from `low`, struck together on the
    rhythm's "x" steps and held through its "-" steps."""
    tones = chord.tones(low, count)
    step = 0
    while step < STEPS:
        if rhythm[step] in _ACCENT and rhythm[step] != "-":
            length = 1
            while step + length < STEPS and rhythm[step + length] == "-":
                length += 1
            song.chord(bus, voice, bar * STEPS + step, length, tones,
                       gain * _ACCENT[rhythm[step]] / count, pan)
            step += length
        else:
            step += 1


def tune(song, first_bar, key, scale, text, voice, gain=1.0, pan=0.0, bus="lead",
         degree_shift=0, transpose=0, legato=0.92):
    """A melody in degree notation (see theory) starting at `first_bar`,
    optionally moved along the scale (`degree_shift`) or by semitones."""
    for n in melody(key, scale, text, degree_shift):
        song.note(bus, voice, first_bar * STEPS + n.step, n.length, n.pitch + transpose,
                  gain, pan, legato)

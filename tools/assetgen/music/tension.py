"""tension.xm: a tense chase in D minor, 126 BPM.

A restless sixteenth-note string ostinato under an organ line whose
seventh rises to C sharp over the dominant, heartbeat kick, ticking hats and
a tom break. Form: intro 4, theme 8 over i-VI-iv-V, higher theme 8 over
i-VII-VI-V, tom break 4, theme 8 (32 bars).
"""
from . import instruments as ins
from .patterns import drums, tune
from .song import Song
from .theory import MINOR, progression

FILE = "tension.xm"
KEY = 62  # D4

LOW = progression("Dm Bb Gm A")
HIGH = progression("Dm C Bb A")

THEME = ("4/8 2/4 0/4 | 5/8 7/4 5/4 | 3/4 5/4 7/4 8/4 | 6#/8 4/8 | "
         "7/6 6/2 4/8 | 5/6 7/2 9/8 | 7/4 8/4 7/4 5/4 | 4/4 6#/4 8/8 |")
RISE = ("9/4 7/4 9/4 11/4 | 10/4 8/4 6/8 | 9/4 7/4 5/4 7/4 | 8/8 6#/8 | "
        "11/6 9/2 7/8 | 10/6 8/2 6/8 | 9/4 10/4 9/4 7/4 | 6#/4 8/4 11/8 |")

# Chord-tone indices for the ostinato: root, fifth and octave, pushing.
OSTINATO = [0, 0, 1, 0, 0, 2, 0, 1, 0, 0, 1, 0, 2, 1, 0, 1]

# The toms share the snare's channel (the snare rests in the break); the
# echo sounds in the lead's rests.
CHANNELS = [("lead", "lead echo"), ("strings",), ("pad",), ("kick",), ("hat",),
            ("snare", "tom 1", "tom 2", "tom 3"), ("crash",)]


def compose():
    song = Song(126, LOW * 3 + HIGH * 2 + LOW + LOW * 2)
    for bar, chord in enumerate(song.chords):
        in_break = 20 <= bar < 24
        root = chord.bass(38)
        tones = [root, root + chord.intervals[2], root + 12]
        for step, index in enumerate(OSTINATO):
            accent = 1.0 if step % 4 == 0 else 0.7
            song.note("strings", ins.STRINGS, bar * 16 + step, 1, tones[index],
                      0.3 * accent, pan=-0.2, legato=0.6)
        song.note("pad", ins.PAD, bar * 16, 16, root + 12 + chord.intervals[1], 0.12, pan=0.3)
        drums(song, bar, "x..x............" if bar < 4 else "x..x......x..x..", ins.KICK, 0.85)
        drums(song, bar, "o-o-x-o-o-o-x-o-", ins.HAT, 0.22, pan=0.35)
        if in_break:
            drums(song, bar, "x..x..x...x..x..", ins.TOMS[bar % 3], 0.55, pan=-0.3 + 0.3 * (bar % 3))
            drums(song, bar, "......x.......x.", ins.TOMS[(bar + 1) % 3], 0.45, pan=0.3)
        elif bar >= 4:
            drums(song, bar, "........x......." if bar % 4 != 3 else "........x...x.xx", ins.SNARE,
                  0.5)
        if bar in (4, 12, 24):
            drums(song, bar, "x...............", ins.CRASH, 0.4, pan=-0.25)
    tune(song, 4, KEY, MINOR, THEME, ins.ORGAN, gain=0.32)
    tune(song, 12, KEY, MINOR, RISE, ins.ORGAN, gain=0.3)
    tune(song, 24, KEY, MINOR, THEME, ins.ORGAN, gain=0.32)
    song.echo("lead", 3, 0.22, repeats=2)
    return song

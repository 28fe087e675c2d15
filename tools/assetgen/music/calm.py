"""calm.xm: a calm, warm piece in F major, 88 BPM with a gentle shuffle.

FM bell melody with a dotted echo over soft pads, a round sine bass, a
quiet bell arpeggio and a brushed kit of soft kick, rim and shaker.
Form: intro 4, theme 8 over I-vi-IV-V, middle 8 over ii-iii-IV-V, closing 4
(24 bars).
"""
from . import instruments as ins
from .patterns import arpeggio, bass, chord_hits, drums, tune
from .song import Song
from .theory import MAJOR, progression

FILE = "calm.xm"
KEY = 65  # F4

THEME_CHORDS = progression("Fmaj7 Dm7 Bbmaj7 C")
MIDDLE_CHORDS = progression("Gm7 Am7 Bbmaj7 C")

THEME = ("4/6 2/2 6/8 | 5/6 4/2 2/8 | 3/4 5/4 7/4 5/4 | 4/12 r/4 | "
         "4/6 2/2 6/6 7/2 | 9/6 7/2 5/8 | 7/4 5/4 3/4 2/4 | 1/6 2/2 1/8 |")
MIDDLE = ("5/8 3/4 1/4 | 2/8 4/4 6/4 | 7/8 5/4 3/4 | 4/12 r/4 | "
          "8/6 7/2 5/8 | 9/6 8/2 6/8 | 10/6 9/2 7/4 5/4 | 6/4 4/4 1/8 |")
CLOSING = "4/6 2/2 6/8 | 5/6 4/2 2/8 | 3/4 5/4 7/4 5/4 | 4/16 |"

# The pad's chords are one sample each; the lead's echo sounds in its rests.
CHANNELS = [("lead", "lead echo"), ("pad",), ("bass",), ("arp", "arp echo"), ("soft kick", "rim"),
            ("shaker",)]


def compose():
    song = Song(88, THEME_CHORDS * 3 + MIDDLE_CHORDS * 2 + THEME_CHORDS, swing=0.3)
    for bar, chord in enumerate(song.chords):
        chord_hits(song, bar, chord, "x---------------", ins.PAD, 53, count=4, gain=0.55,
                   bus="pad")
        bass(song, bar, chord, "R-------F-----R-", ins.SOFT_BASS, 36, gain=0.25)
        arpeggio(song, bar, chord, [0, 2, 1, 3, 2, 4, 3, 1], ins.BELL, 65, step_length=2,
                 gain=0.07, pan=-0.4, bus="arp")
        if 4 <= bar < 20:
            drums(song, bar, "x.........x.....", ins.SOFT_KICK, 0.6)
            drums(song, bar, "....x.......x...", ins.RIM, 0.25, pan=0.15)
            drums(song, bar, "o.x.o.x.o.x.o.x.", ins.SHAKER, 0.4, pan=0.4)
        else:
            drums(song, bar, "o.x.o.x.o.x.o.x.", ins.SHAKER, 0.25, pan=0.4)
    tune(song, 4, KEY, MAJOR, THEME, ins.BELL, gain=0.42, pan=0.1, legato=1.0)
    tune(song, 12, KEY, MAJOR, MIDDLE, ins.BELL, gain=0.42, pan=0.1, legato=1.0)
    tune(song, 20, KEY, MAJOR, CLOSING, ins.BELL, gain=0.34, pan=0.1, legato=1.0)
    song.echo("lead", 6, 0.35, repeats=4)
    song.echo("arp", 3, 0.3, repeats=3)
    return song

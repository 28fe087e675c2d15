"""sunny.xm: a bouncy shuffle in G major, 120 BPM.

Pulse lead over I-vi-IV-V, off-beat organ skanks, a walking bass and a
swung kit. Form: intro 4, tune 8, middle 8 over IV-V-iii-vi-ii-V-I, tune 8
(28 bars).
"""
from . import instruments as ins
from .patterns import bass, chord_hits, drums, tune
from .song import Song
from .theory import MAJOR, progression

FILE = "sunny.xm"
KEY = 67  # G4

VERSE = progression("G Em C D")
MIDDLE = progression("C D Bm Em Am D G G")

TUNE = ("4/3 4/1 2/2 4/2 7/4 4/4 | 5/3 5/1 4/2 2/2 0/4 2/4 | 3/3 3/1 5/2 7/2 5/4 3/4 | "
        "4/8 r/4 1/2 2/2 | 4/3 4/1 2/2 4/2 7/4 4/4 | 5/3 5/1 4/2 2/2 0/4 2/4 | "
        "3/3 3/1 5/2 7/2 5/4 3/4 | 6/4 8/4 4/8 |")
MIDDLE_TUNE = ("7/6 5/2 3/8 | 8/6 6/2 4/8 | 9/6 8/2 6/8 | 7/12 r/4 | "
               "8/4 7/4 8/4 10/4 | 11/4 10/4 8/4 6/4 | 7/12 r/4 | r/8 2/2 3/2 4/4 |")

# The organ's chords are one sample each; the echo sounds in the lead's
# rests; rim and hats share a channel.
CHANNELS = [("lead", "lead echo"), ("harmony",), ("chords",), ("bass",), ("kick",),
            ("rim", "open hat", "hat")]


def compose():
    song = Song(120, VERSE * 3 + MIDDLE + VERSE * 2, swing=0.33)
    for bar, chord in enumerate(song.chords):
        bass(song, bar, chord, "R---3---F---O---", ins.SOFT_BASS, 43, gain=0.28)
        chord_hits(song, bar, chord, "..x...x...x...x.", ins.ORGAN, 60, count=3, gain=0.45,
                   pan=-0.3)
        drums(song, bar, "x.......x.......", ins.KICK, 0.8)
        drums(song, bar, "....x.......x...", ins.RIM, 0.45, pan=0.1)
        drums(song, bar, "x.x.x.x.x.x.x.o.", ins.HAT, 0.3, pan=0.35)
        if bar % 4 == 3:
            drums(song, bar, "..............x.", ins.OPEN_HAT, 0.3, pan=0.35)
    tune(song, 4, KEY, MAJOR, TUNE, ins.CHIP_LEAD, gain=0.28)
    tune(song, 12, KEY, MAJOR, MIDDLE_TUNE, ins.CHIP_LEAD, gain=0.28)
    tune(song, 20, KEY, MAJOR, TUNE, ins.CHIP_LEAD, gain=0.28)
    tune(song, 20, KEY, MAJOR, TUNE, ins.BELL, gain=0.1, pan=0.4, degree_shift=-2, bus="harmony")
    song.echo("lead", 3, 0.2, repeats=2)
    return song

"""drive.xm: a driving minor-key rocker in A minor, 156 BPM.

Detuned saw lead over i-VI-III-VII, pumping saw bass, square power chords
and a busy kit. Form: intro 4, riff 8, riff 8 with octave doubling, climb
over iv-i-iv-V 8, arpeggio break 4, riff 8 (40 bars).
"""
from . import instruments as ins
from .patterns import arpeggio, bass, drums, tune
from .song import Song
from .theory import MINOR, progression

FILE = "drive.xm"
KEY = 69  # A4

VERSE = progression("Am F C G")
CLIMB = progression("Dm Am Dm E")
BREAK = progression("Am F C G")

RIFF = ("4/4 4/2 2/2 4/2 5/2 4/4 | 5/4 7/4 5/2 4/2 2/4 | 6/4 4/2 2/2 4/4 2/4 | "
        "3/4 1/2 -1/2 1/4 r/4 | 4/4 4/2 2/2 4/2 5/2 4/4 | 5/4 7/4 5/2 4/2 2/4 | "
        "6/4 4/2 2/2 4/4 2/4 | 6/4 3/2 6/2 8/8 |")
CLIMB_TUNE = ("7/6 5/2 3/4 5/4 | 4/6 2/2 0/4 2/4 | 5/6 7/2 10/4 7/4 | 8/4 6#/4 4/8 | "
              "7/6 5/2 3/4 5/4 | 4/6 2/2 0/4 2/4 | 5/4 3/4 5/4 7/4 | 6#/4 8/4 11/8 |")

KICK = "x.....x.x.....x."
SNARE = "....x.......x..."
HATS = "x.x.x.x.x.x.x.x."
STABS = "R--R--R-R--R--R-"

# The break's arpeggio and strings take the power chords' and the lead's
# channels while those rest; the echo sounds in the lead's rests.
CHANNELS = [("lead", "lead echo", "strings"), ("lead low",), ("chords", "arp"), ("bass",),
            ("kick",), ("snare",), ("hat",), ("crash",)]


def compose():
    song = Song(156, VERSE * 5 + CLIMB * 2 + BREAK + VERSE * 2)
    for bar, chord in enumerate(song.chords):
        in_break = 28 <= bar < 32
        bass(song, bar, chord, "RRRRRRRORRRRRROR" if bar % 2 else "RRRRRRRRRRRRRROF",
             ins.SAW_BASS, 33, gain=0.32)
        if not in_break:
            # Power chords stand on the root, so they go through the bass helper.
            bass(song, bar, chord, STABS, ins.POWER_CHORD, 45, gain=0.35, bus="chords")
        else:
            arpeggio(song, bar, chord, [0, 1, 2, 3, 4, 3, 2, 1], ins.CHIP_ARP, 64,
                     gain=0.2, pan=0.3)
            arpeggio(song, bar, chord, [0, 1, 2, 1], ins.STRINGS, 52, step_length=4,
                     gain=0.18, pan=-0.3, bus="strings")
        drums(song, bar, KICK, ins.KICK, 0.9)
        drums(song, bar, "....x.......x.xx" if bar % 4 == 3 else SNARE, ins.SNARE, 0.55)
        drums(song, bar, HATS, ins.HAT, 0.3, pan=0.35)
        if bar % 8 == 4 or bar == 0:
            drums(song, bar, "x...............", ins.CRASH, 0.45, pan=-0.25)
    tune(song, 4, KEY, MINOR, RIFF, ins.SAW_LEAD, gain=0.4)
    tune(song, 12, KEY, MINOR, RIFF, ins.SAW_LEAD, gain=0.4)
    tune(song, 12, KEY, MINOR, RIFF, ins.SAW_LEAD, gain=0.15, pan=0.5, transpose=-12,
         bus="lead low")
    tune(song, 20, KEY, MINOR, CLIMB_TUNE, ins.SAW_LEAD, gain=0.4)
    tune(song, 32, KEY, MINOR, RIFF, ins.SAW_LEAD, gain=0.4)
    song.echo("lead", 3, 0.2, repeats=2)
    return song

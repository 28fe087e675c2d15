"""groove.xm: an upbeat chiptune in C major, 144 BPM.

Pulse-wave hook over I-V-vi-IV, octave-bouncing triangle bass, 12.5 %
pulse arpeggios and noise drums. Form: intro 4, hook 8, hook with harmony 8,
bridge 8, break 4, hook 4 (36 bars, one minute); the last bar runs up into
the intro so the loop restarts mid-phrase.
"""
from . import instruments as ins
from .patterns import arpeggio, bass, drums, tune
from .song import Song
from .theory import MAJOR, progression

FILE = "groove.xm"
KEY = 72  # C5

VERSE = progression("C G Am F")
BRIDGE = progression("F G Em Am F G C C")
BREAK = progression("Am F G G")

HOOK = ("4/2 7/2 r/2 7/2 r/2 7/2 6/2 4/2 | 6/2 8/2 r/2 8/2 r/2 8/2 7/2 6/2 | "
        "5/2 7/2 r/2 7/2 r/2 9/2 7/2 5/2 | 5/4 4/2 3/2 5/8 |")
HOOK_END = ("4/2 7/2 r/2 7/2 r/2 7/2 6/2 4/2 | 6/2 8/2 r/2 8/2 r/2 8/2 7/2 6/2 | "
            "5/2 7/2 r/2 7/2 r/2 9/2 7/2 5/2 | 3/2 4/2 5/2 6/2 7/8 |")
BRIDGE_TUNE = ("5/6 4/2 3/4 5/4 | 4/6 3/2 1/4 4/4 | 6/6 5/2 4/4 2/4 | 5/12 r/4 | "
               "5/6 4/2 3/4 5/4 | 6/6 7/2 8/4 6/4 | 7/12 r/4 | r/8 2/2 3/2 4/2 6/2 |")

KICK = "x.......x.x....."
SNARE = "....x.......x..."
HATS = "x.o.x.o.x.o.x.o."
FILL = "....x.......xxxx"

# The harmony's channel carries the lead's echo where the harmony rests.
CHANNELS = [("lead",), ("harmony", "lead echo"), ("arp",), ("bass",), ("kick",), ("snare",),
            ("open hat", "hat"), ("crash",)]


def compose():
    song = Song(144, VERSE * 5 + BRIDGE + BREAK + VERSE)
    arp_order = [0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 4, 3, 2, 1]
    for bar, chord in enumerate(song.chords):
        in_break = 28 <= bar < 32
        bass(song, bar, chord, "R.O.R.O.R.O.R.OR" if not in_break else "R-------R-------",
             ins.TRI_BASS, 36, gain=0.4)
        arpeggio(song, bar, chord, arp_order, ins.CHIP_ARP, 60, gain=0.16, pan=-0.35)
        drums(song, bar, HATS, ins.HAT, 0.35, pan=0.3)
        if bar >= 2 and not in_break:
            drums(song, bar, KICK, ins.KICK, 0.9)
            drums(song, bar, FILL if bar % 8 == 7 else SNARE, ins.SNARE, 0.5)
            drums(song, bar, "..............o.", ins.OPEN_HAT, 0.3, pan=0.3)
        elif in_break:
            drums(song, bar, "x.......x.......", ins.KICK, 0.7)
            if bar == 31:
                drums(song, bar, "x.x.x.x.xxxxxxxx", ins.SNARE, 0.45)
        if bar in (4, 12, 20, 32):
            drums(song, bar, "x...............", ins.CRASH, 0.4, pan=-0.2)
    tune(song, 4, KEY, MAJOR, HOOK + " " + HOOK_END, ins.CHIP_LEAD, gain=0.3)
    tune(song, 12, KEY, MAJOR, HOOK + " " + HOOK_END, ins.CHIP_LEAD, gain=0.3)
    # The second pass gets a harmony a third below, panned apart.
    tune(song, 12, KEY, MAJOR, HOOK + " " + HOOK_END, ins.CHIP_ARP, gain=0.12, pan=0.4,
         degree_shift=-2, bus="harmony")
    tune(song, 20, KEY, MAJOR, BRIDGE_TUNE, ins.CHIP_LEAD, gain=0.3)
    tune(song, 32, KEY, MAJOR, HOOK_END, ins.CHIP_LEAD, gain=0.3)
    song.echo("lead", 3, 0.25, repeats=2)
    return song
